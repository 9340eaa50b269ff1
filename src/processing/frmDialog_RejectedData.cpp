#include "processing/frmDialog_RejectedData.h"

#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/services/Services.h"

namespace {

bool OneDigit(const std::string& t) { return t.size() == 1 && t[0] >= '0' && t[0] <= '9'; }

}  // namespace

frmDialog_RejectedData::frmDialog_RejectedData()
    : forms::Form("frmDialog_RejectedData"),
      Frame1(Add<forms::Frame>("Frame1")),
      Label2(Add<forms::Label>("Label2")),
      cmbRejectedIndex(Add<forms::ComboBox>("cmbRejectedIndex")),
      OKButton(Add<forms::CommandButton>("OKButton")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Minor Index for Rejected data");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 4335, 2535);
  Frame1.Caption("Define Minor Index");
  Frame1.Move(120, 60, 2760, 1935);
  Label2.Container(&Frame1);
  Label2.Caption("Set Minor Index to:");
  Label2.Move(120, 330, 1575, 255);
  cmbRejectedIndex.Container(&Frame1);
  cmbRejectedIndex.Move(1800, 285, 735, 315);
  static const char* const kBoxes[] = {"Apply to all solutions", "Apply to active solution"};
  for (int i = 0; i <= 1; ++i) {
    auto& box = Add<forms::CheckBox>("chkApplyToSolutions", i);
    box.Container(&Frame1);
    box.Caption(kBoxes[i]);
    box.Move(120, 840 + 420 * i, 2520, 315);
    box.Click = [this, i, &box] {
      (i == 0 ? bApplyToAllSolutions : bApplyToActiveSolution) = box.Value() == 1;
    };
  }
  OKButton.Caption("OK");
  OKButton.Default(true);
  OKButton.Move(3045, 165, 1095, 375);
  CancelButton.Caption("Cancel");
  CancelButton.Cancel(true);
  CancelButton.Move(3045, 645, 1095, 375);

  Load = [this] { Form_Load(); };
  cmbRejectedIndex.Click = [this] { strIndexRejectedData = cmbRejectedIndex.List(cmbRejectedIndex.ListIndex()); };
  cmbRejectedIndex.Change = [this] {
    // A typed digit selects its item; any other text waits for OK, which refuses it.
    strIndexRejectedData = cmbRejectedIndex.Text();
    if (OneDigit(strIndexRejectedData)) cmbRejectedIndex.ListIndex(strIndexRejectedData[0] - '0');
  };
  OKButton.Click = [this] { OKButton_Click(); };
  CancelButton.Click = [this] {
    strResponse = "Cancel";
    UnloadForm();
  };
}

forms::CheckBox& frmDialog_RejectedData::chkApplyToSolutions(int i) const {
  return Ctl<forms::CheckBox>("chkApplyToSolutions", i);
}

void frmDialog_RejectedData::Form_Load() {
  strResponse.clear();
  cmbRejectedIndex.Clear();
  for (int i = 0; i <= 9; ++i) cmbRejectedIndex.AddItem(std::to_string(i));
  int index = static_cast<int>(std::floor(mOrvaneMain::SingleFromString(strIndexRejectedData)));
  if (index < 0) index = 9;
  if (index > 9) index = 9;
  cmbRejectedIndex.ListIndex(index);
  chkApplyToSolutions(0).Value(bApplyToAllSolutions ? 1 : 0);
  chkApplyToSolutions(1).Value(bApplyToActiveSolution ? 1 : 0);
}

void frmDialog_RejectedData::OKButton_Click() {
  if (!OneDigit(strIndexRejectedData)) {
    Services::MsgBox("The minor index of rejected data is one digit, 0 to 9.", vb::vbExclamation,
                     "Minor Index for Rejected data");
    return;
  }
  strResponse = "OK";
  UnloadForm();
}
