#pragma once
// The graphic options dialog of the processing worksheet: a modeless window in which the user
// chooses what the worksheet's graphs show (the 73 options of GraphicOptionKeys), with one page
// of its tab control SSTabStereogramOptions per graph-bearing tab. A change reaches every open
// processing worksheet through Apply, at once while "Real time" is ticked (and is then saved),
// otherwise when the user presses "Apply". Load, Reset and the colour presets work on the
// dialog's own values; the worksheets take them with the next Apply.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Form.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/cProcessingGraphicDialogs.h"

class frmDialog_ProcessingGraphicOptions : public forms::Form, public cProcessingGraphicOptionsDialog {
 public:
  frmDialog_ProcessingGraphicOptions();

  // The one function that creates every control of the window.
  void CreateControls();

  // The options by name (std::out_of_range for another name). The setters store only, except
  // ColorBySubset and ColorByFrohlich (their boxes follow; True clears the other) and
  // RoseBySubset ("Rose order inverse" shown while True).
  void Option(const std::string& name, long value) override;
  long Option(const std::string& name) const override;
  const GraphicOptionKeys::Values& Values() const { return values_; }
  void ProcessingTab(int tab) override { intProcessingTab = tab; }
  void OptionTab(int page) override;
  void Desactivate(bool v) override { bDesactivate = v; }
  void InitialiseControls() override;
  forms::Form& Window() override { return *this; }

  void SaveGraphicOptionsSettings();
  void LoadGraphicOptionsSettings();
  void ResetGraphicOptions();

  // Inner width of the main window (twips), by which the window places itself when it loads.
  std::function<int()> MainInnerWidth;
  bool ApplyImmediate() const { return bApplyImmediate; }

 private:
  long& V(const char* name);
  bool B(const char* name) const;
  void SetB(const char* name, bool v);
  void WireEvents();
  void Form_Load();
  void Form_Resize();
  // Raise Apply, then save.
  void ApplyStep();
  // In real time the apply step, otherwise "Apply" lit.
  void ApplyRule();
  void EnableApplyAndApply();
  void ShowColorButtons();
  void EnableFaultSlipOptions(bool enabled);
  void EnableKinematicAxesOptions(bool enabled);
  void EnableBackgroundColours();
  void SetBox(const char* name, int index, bool checked);
  bool Checked(const char* name, int index = -1) const;
  void SSTab_Click();
  void cmdColor_Click(int index);
  void chkApplyImmediate_Click();
  void ColourPreset(int preset);
  void cmdOK_Click();
  void cmdApply_Click();
  void LoadOrReset(bool load);
  // Option i (its position in the table) shown in every control bound to it but except, and
  // taken back from the control source when the user changes it to v.
  void BindOption(int i);
  void ShowOption(int i, const forms::Control* except = nullptr);
  void Taken(int i, long v, const forms::Control& source);
  void Follow(const std::string& name);
  void Took(const std::string& name, const forms::Control& source);

  GraphicOptionKeys::Values values_ = GraphicOptionKeys::Defaults();
  // The value each option's controls show (nothing before they first show it).
  std::array<std::optional<long>, GraphicOptionKeys::kCount> shown_{};
  int intProcessingTab = 1;
  bool bApplyImmediate = true;
  bool bDesactivate = false;
  // The controls under the tab strip at their designed places: they follow the window's bottom
  // edge, the right column (Real time and the buttons) its right edge too.
  struct Anchored {
    forms::Control* control;
    int left, top;
    bool right;
  };
  std::vector<Anchored> anchored_;
};
