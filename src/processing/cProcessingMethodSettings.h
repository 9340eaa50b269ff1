#pragma once
// The processing worksheet's method settings: the processing options (the rejected-data index
// shared by every loaded processing worksheet, the options dialog and its Apply, the processing-
// option strings), the weighting boxes of the method tabs, the limiting cone angle of the
// statistics and P-B-T tabs, the rose parameters and options, the misfit-function lists and the
// update buttons, the loading of the processing and display options from the settings store, and
// the settings the worksheet's opener sets (warnings, text size, declination, update and weighting
// modes, the misfit function's parameters).
// The values themselves stay in the worksheet's display settings and method options (held once);
// this part keeps the options dialog. The worksheet owns one
// and wires its controls here; the other parts, the data worksheet and the frame reach it through
// cProcessingMethodSettingsLink. The part reaches the worksheet's controls through its views, the
// worksheet through its links.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/Constants.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/RoseBoxKeys.h"
#include "processing/RoseOptionKeys.h"
#include "processing/cProcessingMethodSettingsLink.h"

namespace forms {
class OptionButton;
class ScrollBar;
class TextBox;
class VScrollBar;
}
class frmDialog_ProcessingOptions;
struct ProcessingSheetViews;
class cProcessingWorksheetLink;
class cProcessingSheetLink;
class cProcessingMethodSettingsSheetLink;
class cProcessingLayoutStepsLink;
struct ProcessingEngines;
struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingRunState;
struct ProcessingPictureFocus;
class cProcessingSubsetTreeLink;

class cProcessingMethodSettings final : public cProcessingMethodSettingsLink {
 public:
  cProcessingMethodSettings(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                            cProcessingSheetLink& sheet, cProcessingMethodSettingsSheetLink& sheetLink,
                            ProcessingEngines& engines,
                            EngineSettings& display, ProcessingOptionValues& options,
                            cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
                            ProcessingSheetSwitches& switches, ProcessingRunState& run,
                            ProcessingPictureFocus& focus, cProcessingSubsetTreeLink& tree,
                            std::array<std::string, 2>& statSeparationText, const std::string& filePathName,
                            cProcessingLayoutStepsLink& layout, std::function<void()> colourBySubsetChanged,
                            std::function<void()> drawStereoSubsetLegend,
                            std::function<void(int command)> runTabCommand);
  ~cProcessingMethodSettings() override;
  cProcessingMethodSettings(const cProcessingMethodSettings&) = delete;
  cProcessingMethodSettings& operator=(const cProcessingMethodSettings&) = delete;

  // ---- Processing options (cProcessingMethodSettings.cpp) --------------------------------------
  // The worksheet's own options dialog, made when the worksheet is wired.
  frmDialog_ProcessingOptions& CreateProcessingOptionsDialog();
  // The worksheet's own options dialog (made when the worksheet is wired).
  frmDialog_ProcessingOptions& ProcessingOptionsDialog() { return *fDialog_ProcessingOptions; }
  void ShowOptionsInDialog() override;
  // Spreads this worksheet's rejected-data index to every loaded processing worksheet.
  void ApplyIndexRejectedData() override;
  // This worksheet takes rejected-data index r: its options, reject commands, engines, open
  // options dialog and subset tree, and the settings.
  void TakeIndexRejectedData(int r);
  void IndexRejectedDataToOptionsDialog();
  void FrictionCohesionChanged() override;
  void mnuDataProcessingOptions_Click();
  void fDialog_ProcessingOptions_Apply(bool bMohr);
  // This worksheet takes the values of the options dialog d and re-runs the tab it shows.
  void TakeProcessingOptions(frmDialog_ProcessingOptions& d, bool bMohr);
  void fDialog_ProcessingOptions_ChangeTab(int ActiveTab);
  // The open options window turns to the page of worksheet tab `tab`.
  void ProcessingOptionsPageFollows(int tab);
  void fDialog_ProcessingOptions_FormUnloaded();
  void SetProcessingOptionsStrings() override;

  // ---- Settings loaders (cProcessingMethodSettings.cpp) ----------------------------------------
  void LoadProcessingSettings();
  void ApplyRoseType();
  // A bar set from code: a value outside its range leaves it where it is; the bar's handler,
  // finding the position of the value in force, changes nothing. The bars so set are
  // hscShearPhi's; another name sets nothing.
  void SetBarQuietly(const char* name, int index, int value) override;
  // Shows the misfit function of the method options wherever the worksheet names it: the
  // function labels of the optimisation and Mohr tabs, the grid's function column (gridHeader,
  // when the grid has that row and column) and both function lists (lists; a list already on the
  // function raises no Click). Whether the lists' Click runs is the caller's: set its quiet flag.
  void ShowMisfitFunction(bool gridHeader, bool lists) override;
  static void ReadBoolean(const std::string& text, bool& field, bool def);

  // ---- Settings set by the worksheet's opener (cProcessingMethodSettings_Properties.cpp) --------
  void AllowWarningMessages(bool v) override;
  void DisplayTextSize(int code) override;
  // Empty text: 0; otherwise the declination of the text (east positive, whole degrees).
  void MagneticDeclination(const std::string& text) override;
  // Switches the update mode (through cmdAutoUpdate Click) when the value differs.
  void AutoUpdate(bool v) override;
  void WeightingMode(int mode) override;
  // Clamped to 1..5; handed to the optimisation engine.
  void FctExp(int v) override;
  void FctMax(float v) override;
  // Clamped to 0..1 (anything not 0 or more gives 0); handed to the optimisation engine.
  void FctRatio(float v) override;

  // ---- Options declared with the worksheet's controls (cProcessingMethodSettings_Declared.cpp) ---
  // Every worksheet control an option's declaration names (ProcessingOptionKeys, SheetControls)
  // wired to give the option the user's choice: the weighting boxes, the misfit-function lists,
  // the mean cone angle switches and the limiting cone angle's bars and boxes (a box takes its
  // number on Enter).
  void BindSheetOptions();
  // The worksheet's value of every such option shown in its controls, with what follows it (the
  // controls enabled by it, the engine told); a control finding the value it shows does nothing.
  void ShowSheetOptions();
  void ShowDeclaredOption(const char* name) override;

  // ---- The limiting cone angle and the rose boxes (cProcessingMethodSettings_Controls.cpp) ----
  void txtRose_Change(int Index);
  void txtStatResults_GotFocus(int Index);
  void txtStatResults_LostFocus(int Index);

  // ---- Rose, misfit function, update (cProcessingMethodSettings_Handlers.cpp) ------------------
  // The rose tab's option buttons, bars and boxes wired as their options declare them
  // (RoseOptionKeys, RoseBoxKeys).
  void BindRoseControls();
  // The worksheet's rose controls show the rose settings.
  void ShowRoseOptions();
  // A rose or data-colour box clicked: the option it declares (RoseBoxKeys) takes its state and
  // the declared keys are stored.
  void chkRose_Click(int Index);
  void cmdAutoUpdate_Click();
  void cmdUpdate_Click() override;

 private:
  using Key = ProcessingOptionKeys::Key;
  // The options the window shows: the method options, with the rose view and the limiting angle
  // the worksheet shows.
  ProcessingOptionValues ShownOptions() const;
  // Where the worksheet holds a declared option: the method options, but for the mean cone
  // angle switch, held with the statistics settings.
  double SheetValue(const Key& k) const;
  void SheetValue(const Key& k, double v);
  void ShowSheetOption(const Key& k);
  // The user changed control index of k on the worksheet: a box or list, a bar, a box's key.
  void SheetOptionClick(const Key& k, int index);
  void SheetBarChange(const Key& k, forms::ScrollBar& bar, int index);
  void SheetEntryKeyPress(const Key& k, forms::TextBox& box, int index, int& KeyAscii);
  // What follows a change of k by the user at control index.
  void SheetOptionChanged(const Key& k, int index);
  // What follows a change by the user: the tab of the weighting box clicked runs again; the
  // optimisation runs with the new function; the statistics and P-B-T tabs with the new angle.
  void WeightingChanged(int Index);
  void MisfitFunctionChanged();
  void AutoLimitConeAngleChanged(int Index);
  void LimitAngleChanged(int Index);
  // What follows a value wherever it comes from.
  void FollowMisfitFunction();
  void FollowAutoLimitConeAngle();
  // The P-B-T running separation text gets the header of the current axis net with this angle.
  void RewritePbtSeparationHeader(float angle);
  void LimitAngleToEngines();
  // The tab of box, bar or switch Index runs again: the statistics panes (0) or the P-B-T
  // method, whose header then shows headerAngle (the angle when negative).
  void RerunLimitAngleTab(int Index, float headerAngle);
  void SetBarQuietly(forms::ScrollBar& bar, int value);
  // The controls of one declared rose setting show it; what follows a change by the user (the
  // option buttons, the bars), the settings of its group stored and the tab drawn again.
  void ShowRoseOption(const RoseOptionKeys::Key& k);
  void RoseButtonClick(const RoseOptionKeys::Key& k, forms::OptionButton& button, int Index);
  void RoseBarChange(const RoseOptionKeys::Key& k, forms::VScrollBar& bar);
  void RoseOptionChanged(const RoseOptionKeys::Key& k);
  // The rose kind's captions and the controls shown, enabled with it.
  void FollowRoseType();
  // The boxes of one declared rose or data-colour option, or of all, show its value.
  void ShowRoseBox(const RoseBoxKeys::Box& declared);
  void ShowRoseBoxes();

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheet_;

  cProcessingMethodSettingsSheetLink& sheetLink_;

  ProcessingEngines& engines_;

  EngineSettings& display_;

  ProcessingOptionValues& options_;

  cProcessingSheetFlags& flags_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  ProcessingRunState& run_;

  ProcessingPictureFocus& focus_;

  cProcessingSubsetTreeLink& tree_;

  // The running separation texts of the statistics panes (the P-B-T tab shares the first), as
  // the worksheet holds them for the tab controls and these settings.
  std::array<std::string, 2>& statSeparationText_;

  // The path of the worksheet's file, as the worksheet holds it.
  const std::string& filePathName_;

  cProcessingLayoutStepsLink& layout_;

  // Tells the open subset selection window the colouring by subset (the subset windows').
  std::function<void()> colourBySubsetChanged_;

  // Draws the stereonet tab's subset legend (the tab driver's).
  std::function<void()> drawStereoSubsetLegend_;

  std::function<void(int command)> runTabCommand_;
  std::unique_ptr<frmDialog_ProcessingOptions> fDialog_ProcessingOptions;
};
