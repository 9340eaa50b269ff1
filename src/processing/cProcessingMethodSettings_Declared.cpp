// The options the worksheet shows in its own controls besides the options window (the weighting
// boxes of the method tabs, the misfit-function lists, the mean cone angle switches), bound from
// their declarations (ProcessingOptionKeys): a control shows the worksheet's value, gives it back
// when the user changes it, and a control that finds the value it already shows changes nothing,
// so showing a value from code needs no guard. What follows a change is the option's own.
#include <string>

#include "engines/cProcessingStatInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingMethodSettings.h"

namespace {

using ProcessingOptionKeys::Bind;

bool Declared(const ProcessingOptionKeys::Key& k, const char* name) { return std::string(k.name) == name; }

int StateOf(forms::Control& c, Bind bind) {
  if (bind == Bind::List) return static_cast<forms::ComboBox&>(c).ListIndex();
  return static_cast<forms::CheckBox&>(c).Value();
}

}  // namespace

double cProcessingMethodSettings::SheetValue(const Key& k) const {
  // The worksheet holds the mean cone angle switch with the statistics settings the engines take.
  if (Declared(k, "AutoLimitConeAngle")) return display_.Stat.AutoLimitAngle ? 1 : 0;
  return ProcessingOptionKeys::Number(options_, k);
}

void cProcessingMethodSettings::SheetValue(const Key& k, double v) {
  if (Declared(k, "AutoLimitConeAngle")) display_.Stat.AutoLimitAngle = v != 0;
  else ProcessingOptionKeys::Number(options_, k, v);
}

void cProcessingMethodSettings::BindSheetOptions() {
  forms::Form& sheet = views_.sheet.Window();
  for (const Key& k : ProcessingOptionKeys::Keys()) {
    if (k.sheet.bind == Bind::None) continue;
    for (int i = k.sheet.first; i <= k.sheet.last; ++i) {
      forms::Control* c = sheet.Find(k.sheet.name, i);
      if (!c) continue;
      if (k.sheet.bind == Bind::List)
        static_cast<forms::ComboBox*>(c)->Click = [this, &k, i] { SheetOptionClick(k, i); };
      else
        static_cast<forms::CheckBox*>(c)->Click = [this, &k, i] { SheetOptionClick(k, i); };
    }
  }
}

void cProcessingMethodSettings::ShowSheetOption(const Key& k) {
  forms::Form& sheet = views_.sheet.Window();
  const int state = ProcessingOptionKeys::ControlState(k, SheetValue(k));
  for (int i = k.sheet.first; i <= k.sheet.last; ++i) {
    forms::Control* c = sheet.Find(k.sheet.name, i);
    if (!c) continue;
    if (k.sheet.bind == Bind::List) {
      auto& list = static_cast<forms::ComboBox&>(*c);
      if (state < list.ListCount()) list.ListIndex(state);
    } else {
      static_cast<forms::CheckBox&>(*c).Value(state);
    }
  }
  if (Declared(k, "OptimFct")) FollowMisfitFunction();
  else if (Declared(k, "AutoLimitConeAngle")) FollowAutoLimitConeAngle();
}

void cProcessingMethodSettings::ShowSheetOptions() {
  for (const Key& k : ProcessingOptionKeys::Keys())
    if (k.sheet.bind != Bind::None) ShowSheetOption(k);
}

void cProcessingMethodSettings::SheetOptionClick(const Key& k, int index) {
  forms::Control* c = views_.sheet.Window().Find(k.sheet.name, index);
  if (!c) return;
  const std::optional<double> v = ProcessingOptionKeys::ValueOfState(k, StateOf(*c, k.sheet.bind));
  if (!v || *v == SheetValue(k)) return;  // the control shows the value in force
  SheetValue(k, *v);
  ShowSheetOption(k);
  if (Declared(k, "Weighting")) WeightingChanged(index);
  else if (Declared(k, "OptimFct")) MisfitFunctionChanged();
  else if (Declared(k, "AutoLimitConeAngle")) AutoLimitConeAngleChanged(index);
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
