/*
 * Builds the processing options window and keeps the option values in v_ in step with the controls
 * that show them. The option table from ProcessingOptionKeys drives both directions: ShowOption
 * writes a value from v_ into its controls, and the handlers set by BindOption bring a user's
 * change back through Taken or Entered. These store the value, refresh the option's other controls
 * and then either raise Apply or light the Apply button, depending on bRealTime. Controls must be
 * created before the events are wired, because the wiring finds them by name and index. Handlers
 * compare against v_, bRealTime or pageShown_ first, so that changes made by the code itself are
 * not mistaken for the user's.
 */
#include "processing/frmDialog_ProcessingOptions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/MisfitFunction.h"
#include "engines/RoseView.h"
#include "geometry/AzertyDigit.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/ProcessingTab.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"

namespace {

// Application name passed to both Read and Write of the settings. The two have to agree, or saved
// options would not be found again on loading.
const char* const kApp = "Orvane";

// The table handles option values as doubles, while list entries, scroll bars and whole-number
// texts need an int. Both the display and the comparison in the bar handler round through here, so
// they reach the same result.
int Rounded(double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); }
// The caption an option declares.
const char* Declared(const char* name) { return ProcessingOptionKeys::KeyOf(name)->caption; }
int Check(bool v) { return v ? 1 : 0; }

}  // namespace

frmDialog_ProcessingOptions::frmDialog_ProcessingOptions() : forms::Form("frmDialog_ProcessingOptions") {
  // The order is fixed: WireEvents looks up controls that CreateControls makes. Showing the
  // options last is harmless although the handlers are attached by then, since a control that
  // reports the value v_ already holds is ignored.
  CreateControls();
  WireEvents();
  // The controls show the options from the start.
  InitialiseSettings();
}

// Control names and indexes have to match those in the option table, since binding and showing
// look controls up by them. The local helpers create a control, put it in its container and place
// it; a null container means the window itself, and page matters where the container is the tab
// strip.
void frmDialog_ProcessingOptions::CreateControls() {
  Caption("Processing Options");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 7200, 7320);
  auto label = [this](const char* name, int index, forms::Control* in, int page, const char* caption, int l, int t,
                      int w, int h = 255) -> forms::Label& {
    auto& c = Add<forms::Label>(name, index);
    c.Container(in, page);
    c.Caption(caption);
    c.Move(l, t, w, h);
    return c;
  };
  auto frame = [this](const char* name, int index, forms::Control* in, int page, const char* caption, int l, int t,
                      int w, int h) -> forms::Frame& {
    auto& c = Add<forms::Frame>(name, index);
    c.Container(in, page);
    c.Caption(caption);
    c.Move(l, t, w, h);
    return c;
  };
  auto check = [this](const char* name, int index, forms::Control* in, const char* caption, int l, int t,
                      int w) -> forms::CheckBox& {
    auto& c = Add<forms::CheckBox>(name, index);
    c.Container(in);
    c.Caption(caption);
    c.Move(l, t, w, 255);
    return c;
  };
  auto text = [this](const char* name, int index, forms::Control* in, int l, int t, int w) -> forms::TextBox& {
    auto& c = Add<forms::TextBox>(name, index);
    c.Container(in);
    c.Move(l, t, w, 315);
    return c;
  };
  auto bar = [this](const char* name, int index, forms::Control* in, int l, int t, int lo, int hi, int small,
                    int large) -> forms::VScrollBar& {
    auto& c = Add<forms::VScrollBar>(name, index);
    c.Container(in);
    c.Move(l, t, 255, 375);
    // Every bar here steps the number beside it: its top end is the larger number, so that
    // the up arrow counts up.
    c.Min(hi);
    // Min and Max are swapped on purpose, so a bar for 0 to 90 has Min 90 and Max 0. Code that
    // needs the range must sort the two, as SetBar does.
    c.Max(lo);
    c.SmallChange(small);
    c.LargeChange(large);
    return c;
  };
  auto combo = [this](const char* name, forms::Control* in, int l, int t, int w) -> forms::ComboBox& {
    auto& c = Add<forms::ComboBox>(name);
    c.Container(in);
    c.Style(2);
    c.Move(l, t, w, 315);
    return c;
  };

  // Above the pages.
  auto& rejected = frame("fraRejectedData", -1, nullptr, -1, "Rejected Data", 120, 60, 1920, 735);
  label("lblRejectedIndex", -1, &rejected, -1, Declared("IndexRejectedData"), 120, 330, 1020);
  combo("cmbRejectedIndex", &rejected, 1200, 285, 600);
  // Room for the longest weighting mode, "3 - Exponential (* 10^weight)", in its list's box.
  auto& weighting = frame("fraWeighting", -1, nullptr, -1, "Weighting", 2160, 60, 4680, 735);
  check("chkWeighting", -1, &weighting, Declared("Weighting"), 120, 315, 1260);
  label("lblWeightingMode", -1, &weighting, -1, Declared("WeightingMode"), 1440, 330, 540);
  combo("cboWM", &weighting, 2040, 285, 2580);

  auto& sst = Add<forms::TabStrip>("SSTabOptions");
  sst.Move(120, 900, 6720, 5220);
  sst.Tabs(5);
  sst.TabsPerRow(5);
  static const char* const kPages[] = {"Roses", "Stat", "PBT", "R. Dieder", "R. Optim"};
  for (int p = 0; p < 5; ++p) sst.TabCaption(p, kPages[p]);

  // Page 0: rose diagrams.
  auto& rose = frame("FraRose", 0, &sst, 0, "Definition of rose diagrams", 120, 480, 5280, 840);
  label("lblRosesView", -1, &rose, -1, Declared("RoseView"), 120, 360, 660);
  combo("cmbRosesView", &rose, 840, 315, 4320);
  auto& section = frame("FraRose", 1, &sst, 0, "Calculation of apparent dip along a section plane", 120, 1440, 5280,
                        840);
  section.Visible(false);

  // Pages 1 and 2: the limiting angle, twice.
  for (int i = 0; i <= 1; ++i) {
    // The same set of controls is built for page 1 (index 0) and page 2 (index 1). ShowRules
    // enables or disables both sets together.
    auto& f = frame("fraLimitAngle", i, &sst, 1 + i, "Intersecting angle and half cone", 120, 480, 5280, 1260);
    if (i == 0) {
      auto& caption = text("txtPBTLimAngle", 0, &f, 120, 315, 2280);
      caption.Text("Limit. intersect. angle");
      caption.Locked(true);
      caption.BorderStyle(0);
    } else {
      label("lblLimitConeAngle", -1, &f, -1, Declared("LimitAngle"), 120, 345, 2280);
    }
    text("txtStatLimitingConeAngle", i, &f, 2520, 315, 600).MaxLength(2);
    bar("VscLimitConeAngle", i, &f, 3150, 285, 0, 90, 1, 1);
    check("chkAutoLimitConeAngle", i, &f, Declared("AutoLimitConeAngle"), 120, 795, 3000);
  }

  // Page 3: right dihedron.
  auto& dieder = frame("fraDieder", -1, &sst, 3, "Fault behaviour", 120, 480, 5280, 1620);
  // The chkSmoothing and vscFunctionStep indexes are spread over two pages: boxes 0 and 4 and bar
  // 3 belong here, the others to page 4. ShowRules relies on this when it greys out ranges of
  // indexes, so renumbering one control affects the other page's rules.
  check("chkSmoothing", 0, &dieder, Declared("Smoothing"), 120, 330, 3600);
  check("chkSmoothing", 4, &dieder, Declared("FaultsAsMJoint"), 120, 690, 3600);
  label("lblConeAngle", -1, &dieder, -1, Declared("DiederConeAngle"), 120, 1110, 1320);
  text("txtFunctionStep", 3, &dieder, 1500, 1080, 600).Locked(true);
  bar("vscFunctionStep", 3, &dieder, 2130, 1050, 0, 30, 1, 5);

  // Page 4: rotational optimisation.
  auto& mech = frame("fraMechanical", -1, &sst, 4, "Mechanical parameters", 120, 480, 2520, 1260);
  label("lblShearIFA", -1, &mech, -1, Declared("ShearIFA"), 120, 360, 1380);
  auto& ifa = text("txtShearIFA", -1, &mech, 1560, 315, 780);
  ifa.MaxLength(4);
  ifa.ToolTipText("Initial Friction Angle (degree)");
  label("lblShearCOH", -1, &mech, -1, Declared("ShearCOH"), 120, 780, 1380);
  text("txtShearCOH", -1, &mech, 1560, 735, 780).MaxLength(4);

  auto& senses = frame("fraSlipSense", -1, &sst, 4, "Use slip senses", 2760, 480, 2640, 1260);
  // The first button stands for a non-zero option value and the second for zero, which is how
  // ShowOption picks the one to select.
  const char* const kSenseOptions[] = {Declared("UseSlipSense"), "Confidence"};
  for (int i = 0; i <= 1; ++i) {
    auto& o = Add<forms::OptionButton>("OptSlipSense", i);
    o.Container(&senses);
    o.Caption(kSenseOptions[i]);
    o.Move(120 + 1140 * i, 315, i == 0 ? 1020 : 1380, 255);
  }
  check("chKUseSlipSense", 1, &senses, Declared("UseSlipSenseC"), 120, 645, 1200);
  check("chKUseSlipSense", 2, &senses, Declared("UseSlipSenseP"), 1380, 645, 1200);
  check("chKUseSlipSense", 3, &senses, Declared("UseSlipSenseS"), 120, 945, 1320);

  auto& misfit = frame("fraMisfit", -1, &sst, 4, "Misfit function", 120, 1860, 5280, 2280);
  label("lblFct", -1, &misfit, -1, Declared("OptimFct"), 120, 345, 480);
  combo("cmbShearFunction", &misfit, 660, 300, 2880);
  check("chkSmoothing", 1, &misfit, "Function Smoothing", 120, 720, 2640);
  // Starts hidden; ShowRules makes it visible while FaultsAsNISDJoint is set.
  check("chkSmoothing", 3, &misfit, "Faults as MJ", 2880, 720, 2280).Visible(false);
  check("chkSmoothing", 2, &misfit, Declared("FaultsAsNISDJoint"), 120, 1020, 4200);
  label("lblMisfitFct", 0, &misfit, -1, Declared("FctMax"), 120, 1410, 1500);
  text("txtFunctionStep", 0, &misfit, 1680, 1365, 660).Locked(true);
  bar("vscFunctionStep", 0, &misfit, 2370, 1335, 0, 360, 10, 30);
  label("lblMisfitFct", 2, &misfit, -1, Declared("FctExp"), 2760, 1410, 1740);
  text("txtFunctionStep", 2, &misfit, 4500, 1365, 420).Locked(true);
  bar("vscFunctionStep", 2, &misfit, 4950, 1335, 1, 5, 1, 1);
  label("lblMisfitFct", 1, &misfit, -1, Declared("FctRatio"), 120, 1830, 1500);
  text("txtFunctionStep", 1, &misfit, 1680, 1785, 660).Locked(true);
  bar("vscFunctionStep", 1, &misfit, 2370, 1755, 0, 100, 5, 10);
  label("lblMisfitFct", 3, &misfit, -1, "Composite", 2760, 1830, 1740);

  auto& unc = frame("fraUncertainties", -1, &sst, 4, "Uncertainties", 120, 4260, 5280, 780);
  label("lblVariability", -1, &unc, -1, Declared("FctVariabilityPercent"), 120, 375, 2040);
  label("lblPercent", -1, &unc, -1, "10", 2220, 375, 420);
  bar("VscPercent", -1, &unc, 2700, 315, 5, 20, 5, 5);
  label("lblPercentSign", -1, &unc, -1, "%", 3030, 375, 300);

  // Below the pages.
  auto& realTime = check("chkApplyImmediate", -1, nullptr, "Real time", 120, 6300, 1260);
  // Ticked before WireEvents has attached the Click handler, so this raises no Apply.
  realTime.Value(1);
  realTime.ToolTipText("Apply changes immediately");
  // The doubled ampersand in the last caption displays as one; a single one would mark an access
  // key.
  static const char* const kButtons[][2] = {
      {"cmdApply", "Apply"}, {"cmdLoad", "Load"}, {"cmdReset", "Reset"}, {"cmdOK", "OK && Save"}};
  for (int i = 0; i < 4; ++i) {
    auto& b = Add<forms::CommandButton>(kButtons[i][0]);
    b.Caption(kButtons[i][1]);
    b.Move(1440 + 1080 * i, 6240, 1020, 375);
  }
  // Nothing is waiting to be applied yet. The button's enabled state doubles as the "change
  // pending" mark that OK reads.
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
  Ctl<forms::CommandButton>("cmdReset").ToolTipText("Reset default values");
  sst.Tab(4);
  // The lists hold the entries their options declare.
  for (const Key& k : ProcessingOptionKeys::Keys())
    if (k.entries && k.controls[0].bind == ProcessingOptionKeys::Bind::List) {
      // The lists must be filled before the options are first shown, because ShowOption selects an
      // entry only if its number is below the list's count.
      auto& list = Cbo(k.controls[0].name);
      for (const std::string& entry : k.entries()) list.AddItem(entry);
    }
}

forms::CheckBox& frmDialog_ProcessingOptions::Chk(const char* name, int index) const {
  return Ctl<forms::CheckBox>(name, index);
}
forms::TextBox& frmDialog_ProcessingOptions::Txt(const char* name, int index) const {
  return Ctl<forms::TextBox>(name, index);
}
forms::VScrollBar& frmDialog_ProcessingOptions::Vsc(const char* name, int index) const {
  return Ctl<forms::VScrollBar>(name, index);
}
forms::ComboBox& frmDialog_ProcessingOptions::Cbo(const char* name) const { return Ctl<forms::ComboBox>(name); }

// ---- The options and their controls --------------------------------------------------------------

const frmDialog_ProcessingOptions::Key& frmDialog_ProcessingOptions::K(const char* name) const {
  // The lookup result is dereferenced without a test, so the name must be one that the table
  // holds.
  return *ProcessingOptionKeys::KeyOf(name);
}

// Gives the one text form of an option value: Singles in the locale's format, other kinds rounded
// to a whole number. The Change handler of a typed box compares against this text to recognise a
// value written by the code, so both must keep using the same form.
std::string frmDialog_ProcessingOptions::Shown(const Key& k, double v) const {
  if (k.kind == ProcessingOptionKeys::Kind::Single) return mOrvaneMain::SingleToLocaleString(static_cast<float>(v));
  return std::to_string(Rounded(v));
}

void frmDialog_ProcessingOptions::SetBar(forms::VScrollBar& bar, int value) {
  // The bounds are sorted first because these bars hold the larger number in Min. With Min 90 and
  // Max 0, a value of 120 puts the bar at 90; the option itself is not altered here.
  bar.Value(std::clamp(value, std::min(bar.Min(), bar.Max()), std::max(bar.Min(), bar.Max())));
}

// Stores and shows, but leaves raising Apply or lighting the button to the caller. The control
// passed as except is the one the user is working in; it is not rewritten, so its text and caret
// stay as they are.
void frmDialog_ProcessingOptions::SetOption(const Key& k, double v, const forms::Control* except) {
  ProcessingOptionKeys::Number(v_, k, v);
  ShowOption(k, except);
}

void frmDialog_ProcessingOptions::ShowOption(const Key& k, const forms::Control* except) {
  using Bind = ProcessingOptionKeys::Bind;
  // Read back from v_ rather than passed in, so the controls show what was actually stored.
  const double v = ProcessingOptionKeys::Number(v_, k);
  for (const ProcessingOptionKeys::Control& c : k.controls) {
    if (c.bind == Bind::None) continue;
    if (c.bind == Bind::OptionPair) {
      // Only the chosen button is set; selecting one option button of a group clears the other.
      Ctl<forms::OptionButton>(c.name, v != 0 ? c.index[0] : c.index[1]).Value(true);
      continue;
    }
    for (int index : c.index) {
      if (index == ProcessingOptionKeys::kNoTwin) continue;
      forms::Control& control = Ctl<forms::Control>(c.name, index);
      if (&control == except) continue;
      switch (c.bind) {
        case Bind::Check: static_cast<forms::CheckBox&>(control).Value(Check(v != 0)); break;
        case Bind::List: {
          auto& list = static_cast<forms::ComboBox&>(control);
          // List entries count from 0 while the option starts at its lowest value: with lo 1, an
          // option value of 3 selects entry 2. The list's Click handler adds lo back.
          const int entry = Rounded(v - k.lo);
          if (entry < list.ListCount()) list.ListIndex(entry);
          break;
        }
        // A bar holds whole numbers, so the option is multiplied by its scale: 0.5 with a scale of
        // 10 sits at 5. The Change handler divides by the same scale.
        case Bind::Bar: SetBar(static_cast<forms::VScrollBar&>(control), Rounded(v * k.scale)); break;
        case Bind::EntryBox:
        case Bind::TypedBox: static_cast<forms::TextBox&>(control).Text(Shown(k, v)); break;
        case Bind::Caption: static_cast<forms::Label&>(control).Caption(Shown(k, v)); break;
        default: break;
      }
    }
  }
  // Run after each option shown, since any of them may be one that the enabling of other controls
  // depends on.
  ShowRules();
}

// Works out enabled and visible states afresh from v_ without looking at what changed, so it may
// be called at any time and in any order.
void frmDialog_ProcessingOptions::ShowRules() {
  Cbo("cboWM").Enabled(v_.Weighting);
  for (int i = 0; i <= 1; ++i) {
    // The angle can be set by hand only while the automatic angle is off.
    Txt("txtStatLimitingConeAngle", i).Enabled(!v_.AutoLimitConeAngle);
    Vsc("VscLimitConeAngle", i).Enabled(!v_.AutoLimitConeAngle);
  }
  Chk("chkSmoothing", 3).Visible(v_.FaultsAsNISDJoint);
  // Boxes 1 to 3 are greyed out while the first slip sense option is set; their own values in v_
  // are kept.
  for (int i = 1; i <= 3; ++i) Chk("chKUseSlipSense", i).Enabled(!v_.UseSlipSense[0]);
  // The step values, their labels and smoothing boxes 1 to 3 apply to composite misfit functions.
  // Index 3 of the steps and boxes 0 and 4 are left out because they belong to the right dihedron
  // page.
  const bool composite = IsCompositeFunction(v_.OptimFct);
  for (int i = 0; i <= 3; ++i) Ctl<forms::Label>("lblMisfitFct", i).Enabled(composite);
  for (int i = 0; i <= 2; ++i) {
    Vsc("vscFunctionStep", i).Enabled(composite);
    Txt("txtFunctionStep", i).Enabled(composite);
  }
  for (int i = 1; i <= 3; ++i) Chk("chkSmoothing", i).Enabled(composite);
}

void frmDialog_ProcessingOptions::Taken(const Key& k, double v, const forms::Control& source) {
  // This test also stops echoes: writing a value into an option's other controls can fire their
  // handlers, which arrive here with the value v_ already has.
  if (v == ProcessingOptionKeys::Number(v_, k)) return;  // the control shows the value it has
  SetOption(k, v, &source);
  // An option whose first control is a typed box lights Apply even in real time, so that a
  // half-typed number is not sent out. Enter then applies it through Entered.
  if (k.controls[0].bind == ProcessingOptionKeys::Bind::TypedBox) Ctl<forms::CommandButton>("cmdApply").Enabled(true);
  else Changed();
}

// Runs when Enter is pressed in a text box. Typed boxes have already passed their text on through
// Change, whereas entry boxes are read, checked and stored only here.
void frmDialog_ProcessingOptions::Entered(const Key& k, forms::TextBox& box) {
  if (k.controls[0].bind == ProcessingOptionKeys::Bind::TypedBox) {
    ProcessingOptionKeys::Number(v_, k, mOrvaneMain::SingleFromString(box.Text()));
    // This is the one place that raises Apply with true; the other callers in this class pass
    // false.
    if (bRealTime) Apply(true);
    else Ctl<forms::CommandButton>("cmdApply").Enabled(true);
    return;
  }
  // Text that is not a number leaves the option as it was and raises nothing.
  if (!mOrvaneMain::IsNumericText(box.Text())) return;
  const double typed = mOrvaneMain::SingleFromString(box.Text());
  // A number outside the entry limits is moved to the nearer one: with limits 1 and 90, typing 0
  // gives 1. The box is rewritten here because SetOption is told to skip it.
  const double held = std::clamp(typed, k.entryLo, k.entryHi);
  if (held != typed) box.Text(Shown(k, held));
  SetOption(k, k.wholeEntry ? Rounded(held) : held, &box);
  // Called even if the number equals the stored one, so pressing Enter again in real time applies
  // again.
  Changed();
}

// Attaches the handlers that carry a user's change back into v_. They capture the table entry and
// the control by reference, so the entries must stay in place for as long as the window can raise
// events.
void frmDialog_ProcessingOptions::BindOption(const Key& k) {
  using Bind = ProcessingOptionKeys::Bind;
  for (const ProcessingOptionKeys::Control& c : k.controls) {
    if (c.bind == Bind::None) continue;
    for (int index : c.index) {
      if (index == ProcessingOptionKeys::kNoTwin) continue;
      switch (c.bind) {
        case Bind::Check: {
          auto& box = Chk(c.name, index);
          box.Click = [this, &k, &box] { Taken(k, box.Value() == 1 ? 1 : 0, box); };
          break;
        }
        case Bind::OptionPair: {
          auto& first = Ctl<forms::OptionButton>(c.name, c.index[0]);
          // Both buttons get a handler that reads the first one, so whichever is clicked, the
          // value is 1 if the first is selected and 0 otherwise.
          Ctl<forms::OptionButton>(c.name, index).Click = [this, &k, &first] { Taken(k, first.Value() ? 1 : 0, first); };
          break;
        }
        case Bind::List: {
          auto& list = Cbo(c.name);
          list.Click = [this, &k, &list] {
            // An index of -1 means that no entry is selected and is ignored.
            if (list.ListIndex() >= 0) Taken(k, list.ListIndex() + k.lo, list);
          };
          break;
        }
        case Bind::Bar: {
          auto& bar = Vsc(c.name, index);
          bar.Change = [this, &k, &bar] {
            // Compared in bar units, because the bar may show a rounded value. An option of 12.4
            // with scale 1 puts the bar at 12; without this test the resulting Change would
            // overwrite 12.4 with 12.
            if (bar.Value() == Rounded(ProcessingOptionKeys::Number(v_, k) * k.scale)) return;
            // A Single goes through the text its box shows, so that box and option agree.
            const double v = bar.Value() / k.scale;
            Taken(k, k.kind == ProcessingOptionKeys::Kind::Single ? mOrvaneMain::SingleFromString(Shown(k, v)) : v, bar);
          };
          break;
        }
        case Bind::TypedBox:
        case Bind::EntryBox: {
          auto& box = Txt(c.name, index);
          if (c.bind == Bind::TypedBox)
            box.Change = [this, &k, &box] {
              // The box shows the stored value, as after a write by ShowOption or by the last line
              // of this handler. Returning here keeps that rewrite from going round again.
              if (box.Text() == Shown(k, ProcessingOptionKeys::Number(v_, k))) return;
              const double typed = mOrvaneMain::SingleFromString(box.Text());
              Taken(k, typed, box);
              if (typed < k.lo || typed > k.hi) box.Text(Shown(k, ProcessingOptionKeys::Number(v_, k)));
            };
          box.KeyPress = [this, &k, &box](int& key) {
            // Converted first, so that the tests below work on the key that will really be
            // entered. Enter is swallowed by setting the key to 0, and characters with a code
            // above that of '9', letters among them, are dropped before the number filter sees the
            // rest.
            key = AzertyDigit(key);
            if (key == 13) {
              key = 0;
              Entered(k, box);
              return;
            }
            key = key > '9' ? 0 : cOrvaneSub().ManageKeyAsciiForSingles(key);
          };
          // A click selects the whole text, so that typing replaces the old number.
          box.MouseDown = [&box](int, int, float, float) {
            box.SelStart(0);
            box.SelLength(static_cast<int>(box.Text().size()));
          };
          break;
        }
        default: break;
      }
    }
  }
}

// ---- Properties -----------------------------------------------------------------------------------

void frmDialog_ProcessingOptions::Weighting(bool v) { SetOption(K("Weighting"), v ? 1 : 0); }
// The setters in this group store and show the value for calling code and raise no Apply of their
// own.
void frmDialog_ProcessingOptions::WeightingMode(int v) { SetOption(K("WeightingMode"), v); }
void frmDialog_ProcessingOptions::IndexRejectedData(int v) { SetOption(K("IndexRejectedData"), v); }
void frmDialog_ProcessingOptions::RoseView(::RoseView v) { SetOption(K("RoseView"), RoseViewCode(v)); }
void frmDialog_ProcessingOptions::LimitAngle(float v) { SetOption(K("LimitAngle"), v); }
void frmDialog_ProcessingOptions::AutoLimitConeAngle(bool v) { SetOption(K("AutoLimitConeAngle"), v ? 1 : 0); }
void frmDialog_ProcessingOptions::Smoothing(bool v) { SetOption(K("Smoothing"), v ? 1 : 0); }
void frmDialog_ProcessingOptions::FaultsAsNISDJoint(bool v) { SetOption(K("FaultsAsNISDJoint"), v ? 1 : 0); }
void frmDialog_ProcessingOptions::FaultsAsMJoint(bool v) { SetOption(K("FaultsAsMJoint"), v ? 1 : 0); }
void frmDialog_ProcessingOptions::DiederConeAngle(int v) { SetOption(K("DiederConeAngle"), v); }
void frmDialog_ProcessingOptions::FctExp(int v) { SetOption(K("FctExp"), v); }
void frmDialog_ProcessingOptions::FctMax(float v) { SetOption(K("FctMax"), v); }
void frmDialog_ProcessingOptions::FctRatio(float v) { SetOption(K("FctRatio"), v); }
void frmDialog_ProcessingOptions::FctVariabilityPercent(int v) { SetOption(K("FctVariabilityPercent"), v); }
void frmDialog_ProcessingOptions::OptimFct(MisfitFunction v) { SetOption(K("OptimFct"), MisfitFunctionCode(v)); }

// The index is matched against the table's slipSense field, so an index that no entry carries
// changes nothing. The getter below differs: at() throws for an index out of range, including a
// negative one, which the cast turns into a very large number.
void frmDialog_ProcessingOptions::UseSlipSense(int index, bool v) {
  for (const Key& k : ProcessingOptionKeys::Keys())
    if (k.slipSense == index) SetOption(k, v ? 1 : 0);
}

bool frmDialog_ProcessingOptions::UseSlipSense(int index) const {
  return v_.UseSlipSense.at(static_cast<std::size_t>(index));
}

void frmDialog_ProcessingOptions::ShowValues(const ProcessingOptionValues& v) {
  for (const Key& k : ProcessingOptionKeys::Keys())
    if (k.controls[0].bind != ProcessingOptionKeys::Bind::None) SetOption(k, ProcessingOptionKeys::Number(v, k));
  // Options without a control keep their value in v_. The button is put out last, as the displayed
  // values came from the caller and leave no user change to apply.
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
}

void frmDialog_ProcessingOptions::ShearIFA(float v) {
  SetOption(K("ShearIFA"), v);
  // Unlike setters such as FctMax, this one also puts out Apply, and with it the mark for any
  // other change still waiting.
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
}

void frmDialog_ProcessingOptions::ShearCOH(float v) {
  SetOption(K("ShearCOH"), v);
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
}

void frmDialog_ProcessingOptions::OptionTab(int worksheetTab) {
  const std::optional<ProcessingTab> tab = ProcessingTabOf(worksheetTab);
  // A number that is no known worksheet tab leaves the current page showing, as do the tabs that
  // fall to the default case below.
  if (!tab) return;
  int page = -1;
  switch (*tab) {
    case ProcessingTab::RoseDiagram: page = 0; break;
    case ProcessingTab::Statistics: page = 1; break;
    case ProcessingTab::PbtAxes: page = 2; break;
    case ProcessingTab::RightDihedron: page = 3; break;
    // These three worksheet tabs share the optimisation page.
    case ProcessingTab::Optimisation:
    case ProcessingTab::Stability:
    case ProcessingTab::MohrCircle: page = 4; break;
    default: return;
  }
  if (page == 0) Cbo("cmbRosesView").Enabled(true);
  ShowOptionTab(page);
}

void frmDialog_ProcessingOptions::ShowOptionTab(int page) {
  // Recorded before the strip is switched, so that its Click handler finds the page unchanged and
  // does not call ChangeTab. ChangeTab is thus kept for pages the user picks.
  pageShown_ = page;
  Ctl<forms::TabStrip>("SSTabOptions").Tab(page);
}

// ---- Methods ------------------------------------------------------------------------------------

void frmDialog_ProcessingOptions::InitialiseControls() {
  if (!IsLoaded()) LoadForm();
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
  // Set before the box is ticked; the box's Click handler then sees no difference and raises no
  // Apply.
  bRealTime = true;
  Chk("chkApplyImmediate").Value(1);
}

void frmDialog_ProcessingOptions::InitialiseSettings() {
  // Brings the controls in line with v_ after it was changed directly, as Load and Reset do. It
  // does not alter the options.
  for (const Key& k : ProcessingOptionKeys::Keys()) ShowOption(k);
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
}

// Fills v_ only. The caller has to run InitialiseSettings afterwards for the controls to follow.
void frmDialog_ProcessingOptions::LoadProcessingOptionsSettings() { ProcessingOptionKeys::Read(v_, Services::settings(), kApp); }

void frmDialog_ProcessingOptions::SaveProcessingOptionsSettings() { ProcessingOptionKeys::Write(v_, Services::settings(), kApp); }

// ---- Events -------------------------------------------------------------------------------------

void frmDialog_ProcessingOptions::Changed() {
  // In real time the change goes out at once; otherwise it waits in v_, with the lit button as the
  // reminder.
  if (bRealTime) Apply(false);
  else Ctl<forms::CommandButton>("cmdApply").Enabled(true);
}

void frmDialog_ProcessingOptions::cmdApply_Click() {
  // Put out before Apply is raised, so that a change made while Apply is being handled can light
  // it again.
  Ctl<forms::CommandButton>("cmdApply").Enabled(false);
  Apply(false);
}

void frmDialog_ProcessingOptions::Form_Load() {
  // Left unplaced, the window opens centred over the main frame, clear of its menu bar.
  ShowOptionTab(4);
}

void frmDialog_ProcessingOptions::WireEvents() {
  Load = [this] { Form_Load(); };
  Unload = [this](int&) { FormUnloaded(); };
  // Esc closes the window as its close box does, from any of its controls or the window itself.
  KeyPreview(true);
  // With KeyPreview on, the window sees Esc before the control that has the focus. Setting the
  // code to 0 keeps the key from going further.
  KeyDown = [this](int& KeyCode, int) {
    if (KeyCode != forms::vbKeyEscape) return;
    KeyCode = 0;
    UserClose();
  };
  KeyPress = [this](int& KeyAscii) {
    // Esc may arrive as a KeyPress too. The IsLoaded test keeps a stroke whose KeyDown has already
    // closed the window from closing it a second time.
    if (KeyAscii != forms::vbKeyEscape || !IsLoaded()) return;
    KeyAscii = 0;
    UserClose();
  };

  for (const Key& k : ProcessingOptionKeys::Keys()) BindOption(k);

  auto& pages = Ctl<forms::TabStrip>("SSTabOptions");
  pages.Click = [this, &pages](int) {
    if (pages.Tab() == pageShown_) return;
    pageShown_ = pages.Tab();
    ChangeTab(pageShown_);
  };

  auto& realTime = Chk("chkApplyImmediate");
  realTime.Click = [this, &realTime] {
    const bool on = realTime.Value() == 1;
    // Nothing to do when the code ticked the box itself, as InitialiseControls does after setting
    // bRealTime.
    if (on == bRealTime) return;
    bRealTime = on;
    // Leaving real time lights Apply even with no change waiting. Returning to it puts the button
    // out and applies at once, which also sends changes made in the meantime.
    Ctl<forms::CommandButton>("cmdApply").Enabled(!on);
    if (on) Apply(false);
  };
  Ctl<forms::CommandButton>("cmdApply").Click = [this] { cmdApply_Click(); };
  // The order matters: the values are read into v_, then shown, then applied. Going through
  // cmdApply_Click raises Apply whether or not real time is on.
  Ctl<forms::CommandButton>("cmdLoad").Click = [this] {
    LoadProcessingOptionsSettings();
    InitialiseSettings();
    cmdApply_Click();
  };
  // Takes the same path as Load, but from the defaults. The handler does not save them itself; OK
  // does.
  Ctl<forms::CommandButton>("cmdReset").Click = [this] {
    v_.Reset();
    InitialiseSettings();
    cmdApply_Click();
  };
  Ctl<forms::CommandButton>("cmdOK").Click = [this] {
    SaveProcessingOptionsSettings();
    // The lit button means that something is still waiting, which can happen even in real time
    // when a typed number was not confirmed with Enter. It has to be applied before the window is
    // unloaded.
    if (Ctl<forms::CommandButton>("cmdApply").Enabled()) Apply(false);
    UnloadForm();
  };
}
