#include "graphics/cRealTimeApply.h"

#include <utility>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/QuietGuard.h"

using namespace forms;

cRealTimeApply::cRealTimeApply(Form& form, bool& initialising, std::function<void()> apply)
    : form_(form), initialising_(initialising), apply_(std::move(apply)) {}

void cRealTimeApply::Wire() {
  form_.Ctl<CheckBox>("chkApplyImmediate").Click = [this] { chkApplyImmediate_Click(); };
  form_.Ctl<CommandButton>("cmdApply").Click = [this] {
    form_.Ctl<CommandButton>("cmdApply").Enabled(false);
    apply_();
  };
}

void cRealTimeApply::Start() {
  {
    QuietGuard quiet(initialising_);
    form_.Ctl<CheckBox>("chkApplyImmediate").Value(vbChecked);
  }
  immediate_ = true;
  form_.Ctl<CommandButton>("cmdApply").Enabled(false);
}

void cRealTimeApply::Changed() {
  if (immediate_) apply_();
  else form_.Ctl<CommandButton>("cmdApply").Enabled(true);
}

void cRealTimeApply::chkApplyImmediate_Click() {
  if (initialising_) return;
  auto& apply = form_.Ctl<CommandButton>("cmdApply");
  if (form_.Ctl<CheckBox>("chkApplyImmediate").Value() == vbChecked) {
    immediate_ = true;
    apply.Enabled(false);
    apply_();
  } else {
    immediate_ = false;
    apply.Enabled(true);
  }
}
