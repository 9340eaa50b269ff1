// The options the worksheet shows in its own controls besides the options window (the weighting
// boxes of the method tabs, the misfit-function lists, the mean cone angle switches, the limiting
// cone angle's bars and boxes), bound from their declarations (ProcessingOptionKeys): a control
// shows the worksheet's value, gives it back when the user changes it, and a control that finds
// the value it already shows changes nothing, so showing a value from code needs no guard. What
// follows a change is the option's own.
#include <algorithm>
#include <string>

#include "engines/cProcessingStatInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/cProcessingWorksheetLink.h"

namespace {

using ProcessingOptionKeys::Bind;

bool Declared(const ProcessingOptionKeys::Key& k, const char* name) { return std::string(k.name) == name; }

int StateOf(forms::Control& c, Bind bind) {
  if (bind == Bind::List) return static_cast<forms::ComboBox&>(c).ListIndex();
  return static_cast<forms::CheckBox&>(c).Value();
}

int Rounded(double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); }

// The position of a bar showing v.
int BarPosition(const ProcessingOptionKeys::Key& k, double v) { return Rounded(v * k.scale); }

}  // namespace

double cProcessingMethodSettings::SheetValue(const Key& k) const {
  // The worksheet holds the limiting cone angle and its mean cone angle switch with the
  // statistics settings the engines take.
  if (Declared(k, "AutoLimitConeAngle")) return display_.Stat.AutoLimitAngle ? 1 : 0;
  if (Declared(k, "LimitAngle")) return display_.Stat.LimitAngle;
  return ProcessingOptionKeys::Number(options_, k);
}

void cProcessingMethodSettings::SheetValue(const Key& k, double v) {
  if (Declared(k, "AutoLimitConeAngle")) {
    display_.Stat.AutoLimitAngle = v != 0;
  } else if (Declared(k, "LimitAngle")) {
    ProcessingOptionValues held;
    ProcessingOptionKeys::Number(held, k, v);  // brought into the key's range
    display_.Stat.LimitAngle = held.LimitAngle;
  } else {
    ProcessingOptionKeys::Number(options_, k, v);
  }
}

void cProcessingMethodSettings::BindSheetOptions() {
  forms::Form& sheet = views_.sheet.Window();
  for (const Key& k : ProcessingOptionKeys::Keys()) {
    for (const ProcessingOptionKeys::SheetControls& controls : k.sheet) {
      for (int i = controls.first; i <= controls.last; ++i) {
        forms::Control* c = sheet.Find(controls.name, i);
        if (!c) continue;
        switch (controls.bind) {
          case Bind::List: static_cast<forms::ComboBox*>(c)->Click = [this, &k, i] { SheetOptionClick(k, i); }; break;
          case Bind::Check: static_cast<forms::CheckBox*>(c)->Click = [this, &k, i] { SheetOptionClick(k, i); }; break;
          case Bind::Bar: {
            auto* bar = static_cast<forms::ScrollBar*>(c);
            bar->Change = [this, &k, bar, i] { SheetBarChange(k, *bar, i); };
            break;
          }
          case Bind::EntryBox: {
            auto* box = static_cast<forms::TextBox*>(c);
            box->KeyPress = [this, &k, box, i](int& key) { SheetEntryKeyPress(k, *box, i, key); };
            break;
          }
          default: break;
        }
      }
    }
  }
}

void cProcessingMethodSettings::ShowSheetOption(const Key& k) {
  forms::Form& sheet = views_.sheet.Window();
  const double v = SheetValue(k);
  for (const ProcessingOptionKeys::SheetControls& controls : k.sheet) {
    for (int i = controls.first; i <= controls.last; ++i) {
      forms::Control* c = sheet.Find(controls.name, i);
      if (!c) continue;
      switch (controls.bind) {
        case Bind::List: {
          auto& list = static_cast<forms::ComboBox&>(*c);
          if (const int state = ProcessingOptionKeys::ControlState(k, v); state < list.ListCount()) list.ListIndex(state);
          break;
        }
        case Bind::Check: static_cast<forms::CheckBox&>(*c).Value(ProcessingOptionKeys::ControlState(k, v)); break;
        case Bind::Bar: {
          // A value beyond the bar's range leaves the bar where it is.
          auto& bar = static_cast<forms::ScrollBar&>(*c);
          const int at = BarPosition(k, v);
          if (at >= std::min(bar.Min(), bar.Max()) && at <= std::max(bar.Min(), bar.Max())) bar.Value(at);
          break;
        }
        case Bind::EntryBox: static_cast<forms::TextBox&>(*c).Text(mOrvaneMain::SingleToLocaleString(static_cast<float>(v))); break;
        default: break;
      }
    }
  }
  if (Declared(k, "OptimFct")) FollowMisfitFunction();
  else if (Declared(k, "AutoLimitConeAngle")) FollowAutoLimitConeAngle();
}

void cProcessingMethodSettings::ShowSheetOptions() {
  for (const Key& k : ProcessingOptionKeys::Keys())
    if (k.sheet[0].bind != Bind::None) ShowSheetOption(k);
}

void cProcessingMethodSettings::ShowDeclaredOption(const char* name) {
  if (const Key* k = ProcessingOptionKeys::KeyOf(name); k && k->sheet[0].bind != Bind::None) ShowSheetOption(*k);
}

void cProcessingMethodSettings::SheetOptionClick(const Key& k, int index) {
  const ProcessingOptionKeys::SheetControls& controls = k.sheet[0];
  forms::Control* c = views_.sheet.Window().Find(controls.name, index);
  if (!c) return;
  const std::optional<double> v = ProcessingOptionKeys::ValueOfState(k, StateOf(*c, controls.bind));
  if (!v || *v == SheetValue(k)) return;  // the control shows the value in force
  SheetValue(k, *v);
  ShowSheetOption(k);
  SheetOptionChanged(k, index);
}

void cProcessingMethodSettings::SheetBarChange(const Key& k, forms::ScrollBar& bar, int index) {
  // A bar moved to the position of the value in force (its twin, or a bar shown from code)
  // changes nothing.
  if (bar.Value() == BarPosition(k, SheetValue(k))) return;
  SheetValue(k, bar.Value() / k.scale);
  ShowSheetOption(k);
  SheetOptionChanged(k, index);
}

void cProcessingMethodSettings::SheetEntryKeyPress(const Key& k, forms::TextBox& box, int index, int& KeyAscii) {
  KeyAscii = cOrvaneSub().ManageKeyAsciiForSingles(KeyAscii);
  if (KeyAscii > '9') KeyAscii = 0;
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  // Enter takes a number, held in the entry range (whole where declared so), and runs what
  // follows even when the value stays; a text that is no number changes nothing.
  if (mOrvaneMain::IsNumericText(box.Text())) {
    const double typed = mOrvaneMain::SingleFromString(box.Text());
    const double held = std::clamp(k.wholeEntry ? Rounded(typed) : typed, k.entryLo, k.entryHi);
    SheetValue(k, k.wholeEntry ? Rounded(held) : held);
    ShowSheetOption(k);
    SheetOptionChanged(k, index);
    return;
  }
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::SheetOptionChanged(const Key& k, int index) {
  if (Declared(k, "Weighting")) WeightingChanged(index);
  else if (Declared(k, "OptimFct")) MisfitFunctionChanged();
  else if (Declared(k, "AutoLimitConeAngle")) AutoLimitConeAngleChanged(index);
  else if (Declared(k, "LimitAngle")) LimitAngleChanged(index);
}

void cProcessingMethodSettings::FollowAutoLimitConeAngle() {
  const bool automatic = display_.Stat.AutoLimitAngle;
  for (int i = 0; i <= 1; ++i) {
    views_.sheet.txtStatLimitingConeAngle(i).Enabled(!automatic);
    views_.sheet.VscLimitConeAngle(i).Enabled(!automatic);
  }
  // The statistics engine keeps the active angles while the switch is on; both panes show it.
  if (auto& stat = engines_.oProcessingStatInterface) {
    StatTabChoices choices = stat->TabChoices();
    choices.MeanConeAngle = {automatic, automatic};
    stat->TabChoices(choices);
  }
}
