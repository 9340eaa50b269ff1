#pragma once
// The graphic options of a data worksheet's two stereonets: a modeless dialog holding the 26
// display options (what the single-datum and the global net show, projection, hemisphere, sigma
// colours). Every change reaches the opener through Apply, at once in real-time mode, otherwise
// when the user presses "Apply". "OK && Save" stores the options in section "StereoOptions";
// "Load" reads them back, "Reset" gives the defaults. The dialog draws nothing itself.
//
// Every control is created by CreateControls (called by the constructor).
#include <functional>
#include <string>

#include "datasheet/StereoOptionValues.h"
#include "graphics/cRealTimeApply.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class CommandButton;
class OptionButton;
}  // namespace forms

class frmDialog_StereoOptions : public forms::Form {
 public:
  frmDialog_StereoOptions();

  // The one function that creates every control of the window.
  void CreateControls();

  // The 26 options: setting stores them (the controls follow only through InitialiseControls);
  // the dialog's handlers keep them up to date as the user works.
  void Options(const StereoOptionValues& v) { values_ = v; }
  const StereoOptionValues& Options() const { return values_; }
  // Sets every control from the options; raises nothing.
  void InitialiseControls();

  // Events, none with arguments.
  forms::Event<> Apply;
  forms::Event<> OK;
  forms::Event<> FormUnloaded;
  forms::Event<> GraphicProperties;

  // Inner width of the main window (twips), by which the window places itself when it loads.
  std::function<int()> MainInnerWidth;

  // Real-time mode: every change raises Apply at once.
  bool ApplyImmediate() const { return realTime_.Immediate(); }

  std::string strProgramTitle = "Orvane";

 private:
  void WireEvents();
  void Form_Load();
  void EnablingRules();
  void PaintColours();
  void cmdColor_Click(int index);
  void ColourSet(bool bDefault, long s1, long s2, long s3);
  void cmdOK_Click();
  void cmdLoad_Click();
  void cmdReset_Click();
  void SaveStereoOptionsSettings();
  forms::CheckBox& Chk(const char* name, int index = -1) const;
  forms::OptionButton& Opt(const char* name, int index) const;

  StereoOptionValues values_;
  // Held for the real-time road alone: the options' own clicks compare with values_ instead.
  bool bInitialising = false;
  cRealTimeApply realTime_{*this, [this] { Apply(); }};
};
