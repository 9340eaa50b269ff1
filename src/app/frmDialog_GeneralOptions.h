#pragma once
// The general options dialog: the program-wide processing switches and limits, the default folder
// of data files, the location of working files, the default site properties of new data files,
// the default values of new data rows and the display text size, on five tabs. It keeps the
// values between showings; its window is loaded and filled by the opener before each showing and
// hands the edited values back only through its properties and the ApplyOptions event. It writes
// no settings; OK stores the default folder straight into the main window.
#include <array>
#include <memory>
#include <string>

#include "app/GeneralOptionKeys.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

class cDefaults;
class cOrvaneFunctions;
class cOrvaneSub;
class frmMDIOrvane;

namespace forms {
class CheckBox;
class ComboBox;
class TextBox;
}  // namespace forms

class frmDialog_GeneralOptions : public forms::Form {
 public:
  explicit frmDialog_GeneralOptions(frmMDIOrvane* mainWindow = nullptr);
  ~frmDialog_GeneralOptions() override;

  // The one function that creates every control of the window (the constructor calls it).
  void CreateControls();

  // --- properties ------------------------------------------------------------------------------
  const std::string& DefaultDataPath() const { return strDefaultDataPath; }
  void DefaultDataPath(const std::string& path);
  const std::string& DefaultProperties(int index) const;
  void DefaultProperties(int index, const std::string& text);
  // The code the controls of the value show (the stored text for 4 to 8, which have none).
  std::string DefaultValues(int index) const;
  void DefaultValues(int index, const std::string& text);
  // The general options it shows: each held as its declaration says (GeneralOptionKeys::Shown) and
  // shown by its declared control; the controls give the user's changes back into them.
  const GeneralOptionValues& Values() const { return values_; }
  void ShowValues(const GeneralOptionValues& values);
  bool HalfDiederAngleChange() const { return bHalfDiederAngleChange; }

  // The dialog's one event: OK (after the auto-refresh limit is taken from its box) and a click on
  // a display text option raise it; its handler reads the properties while the window is loaded.
  forms::Event<> ApplyOptions;

  // The declination text of a spinner position: west positive ("3W"), east negative ("7E"), "0".
  static std::string DeclinationText(int spinnerValue);

  // --- handlers (public so that the window's wiring and tests reach them by name) --------------
  void cmdOK_Click();
  void cmdCancel_Click();
  void cmdReset_Click();
  void cmdBrowse_Click();
  void optDisplayText_Click(int Index);

 private:
  void Form_Load();
  void WireEvents();
  void BindOptions();
  void ShowOption(const GeneralOptionKeys::Key& k);
  void OptionChosen(const GeneralOptionKeys::Key& k, int code);
  void ComboClicked(int index);
  static const char* CodeLabelOf(int index);
  forms::TextBox& Box(const char* name, int index = -1) const;
  forms::ComboBox& Combo(const char* name) const;

  frmMDIOrvane* main_;
  std::unique_ptr<cOrvaneFunctions> oFunctions;
  std::unique_ptr<cOrvaneSub> oSub;
  std::unique_ptr<cDefaults> oDefaults;

  std::array<std::string, 16> strDefaultProperties{};
  std::array<std::string, 15> strDefaultValues{};
  std::string strDefaultDataPath;
  GeneralOptionValues values_;
  bool bHalfDiederAngleChange = false;
};
