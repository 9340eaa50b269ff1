/*
 * Chooses between applying each change at once and waiting for the Apply button, according to
 * immediate_. Wire looks both controls up on the form, so they must have been added before it
 * runs.
 */
#include "graphics/cRealTimeApply.h"

#include <utility>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"

using namespace forms;

cRealTimeApply::cRealTimeApply(Form& form, std::function<void()> apply) : form_(form), apply_(std::move(apply)) {}

void cRealTimeApply::Wire() {
  form_.Ctl<CheckBox>("chkApplyImmediate").Click = [this] { chkApplyImmediate_Click(); };
  form_.Ctl<CommandButton>("cmdApply").Click = [this] {
    // Greyed before applying, so a change reported during the apply can light it again.
    form_.Ctl<CommandButton>("cmdApply").Enabled(false);
    apply_();
  };
}

void cRealTimeApply::Start() {
  // Real time is taken first: the box, ticked, finds it and applies nothing.
  immediate_ = true;
  form_.Ctl<CheckBox>("chkApplyImmediate").Value(vbChecked);
  form_.Ctl<CommandButton>("cmdApply").Enabled(false);
}

void cRealTimeApply::Changed() {
  if (immediate_) apply_();
  else form_.Ctl<CommandButton>("cmdApply").Enabled(true);
}

void cRealTimeApply::chkApplyImmediate_Click() {
  const bool ticked = form_.Ctl<CheckBox>("chkApplyImmediate").Value() == vbChecked;
  if (ticked == immediate_) return;
  auto& apply = form_.Ctl<CommandButton>("cmdApply");
  if (ticked) {
    immediate_ = true;
    apply.Enabled(false);
    apply_();
  } else {
    immediate_ = false;
    // Lit even when no change is waiting, since pending changes are not tracked.
    apply.Enabled(true);
  }
}
