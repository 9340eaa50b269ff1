/*
 * Asks for an identifier prefix and a start number, and records which of two operations the user
 * wants. Focus drives the choice: entering a box makes its frame the active one, and OK turns the
 * active frame into the answer. The box handlers copy edits into the fields while the user types,
 * and OK reads the relevant boxes once more before unloading. The opener fills in the prefix,
 * index and validation flag beforehand and reads them back with Response afterwards.
 */
#include "datasheet/frmDialog_DataIdInitialize.h"

#include <cmath>
#include <cstdlib>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {
// The value of a numeric text ("12", " 7", "1e3", "3,5" with the comma read as a decimal sign),
// rounded to a whole number; false for a text that is not a number.
bool NumericValue(const std::string& text, long& out) {
  double v = 0;
  // The range test comes before the rounding so that the result fits a 32-bit long. On failure out
  // is left alone, and callers rely on that to keep their earlier value.
  if (!mOrvaneMain::NumericDouble(text, v) || std::fabs(v) > 2147483647.0) return false;
  // In the default rounding mode halves go to the even neighbour: 3.5 gives 4, but 2.5 gives 2.
  out = std::lrint(v);
  return true;
}
}  // namespace

frmDialog_DataIdInitialize::frmDialog_DataIdInitialize() : Form("frmDialog_DataIdInitialize") {
  CreateControls();
  Ctl<CommandButton>("OKButton").Click = [this] { OKButton_Click(); };
  Ctl<CommandButton>("CancelButton").Click = [this] { CancelButton_Click(); };
  auto& index = Ctl<TextBox>("txtIdIndex");
  // The start number belongs to the renumbering frame, so entering this box selects frame 0. Its
  // text is selected as well, so that typing replaces it.
  index.GotFocus = [this, &index] {
    index.SelStart(0);
    index.SelLength(TextBox::CharCount(index.Text()));
    ActivateFrame(0);
    intActiveFrame = 0;
  };
  // Text that is not a number, such as a box emptied halfway through an edit, leaves the last good
  // number in lngIdIndex.
  index.Change = [this, &index] {
    long v = 0;
    if (NumericValue(index.Text(), v)) lngIdIndex = std::to_string(v);
  };
  // Shared by all three text boxes, so that Return in any of them acts as OK. The key is cleared
  // through the reference before the dialog closes.
  auto enter = [this](int& key, int) {
    if (key == vbKeyReturn) {
      key = 0;
      OKButton_Click();
    }
  };
  index.KeyDown = enter;
  for (int i = 0; i < 2; ++i) {
    auto& prefix = Ctl<TextBox>("txtIdPrefix", i);
    prefix.GotFocus = [this, i, &prefix] {
      intActiveFrame = i;
      ActivateFrame(i);
      prefix.SelStart(0);
      prefix.SelLength(TextBox::CharCount(prefix.Text()));
    };
    // Both prefix boxes write the same field, so it holds the latest edit from either until OK
    // reads the active one.
    prefix.Change = [this, &prefix] { strIdPrefix = prefix.Text(); };
    prefix.KeyDown = enter;
  }
  auto& check = Ctl<CheckBox>("chkValidateData");
  check.Click = [this, &check] { bValidateData = check.Value() == vbChecked; };
  Load = [this] { bFocusOnOpen = true; };
  Activate = [this] {
    // Later activations stop here; otherwise returning to the dialog would pull the focus out of
    // the box being edited.
    if (!bFocusOnOpen) return;
    bFocusOnOpen = false;
    Ctl<CommandButton>("OKButton").SetFocus();
  };
}

void frmDialog_DataIdInitialize::CreateControls() {
  Caption("Data Id Initialization");
  BorderStyle(3);
  ShowInTaskbar(false);
  // 3216 x 2400 at design; the size keeps the buttons inside any caption and border.
  Move(0, 0, 3480, 3060);
  auto& ok = Add<CommandButton>("OKButton");
  ok.Caption("OK");
  ok.Move(120, 2040, 1455, 300);
  ok.TabIndex(0);
  auto& cancel = Add<CommandButton>("CancelButton");
  cancel.Caption("Cancel");
  cancel.Cancel(true);
  cancel.Move(1680, 2040, 1455, 300);
  cancel.TabIndex(1);
  auto& f0 = Add<forms::Frame>("FrmID", 0);
  f0.Caption("Re-number ID");
  f0.FontBold(true);
  f0.Move(120, 0, 3015, 975);
  f0.TabIndex(2);
  // The labels end before their boxes (the boxes start at 1440).
  auto& l0 = Add<Label>("lblPrefix", 0);
  l0.Container(&f0);
  l0.Caption("New ID Prefix");
  l0.Move(120, 240, 1275, 195);
  l0.TabIndex(3);
  auto& p0 = Add<TextBox>("txtIdPrefix", 0);
  p0.Container(&f0);
  p0.Move(1440, 240, 1455, 285);
  p0.TabIndex(4);
  auto& li = Add<Label>("lblIdIndex");
  li.Container(&f0);
  li.Caption("Starting ID Index");
  li.Move(120, 600, 1275, 195);
  li.TabIndex(5);
  auto& idx = Add<TextBox>("txtIdIndex");
  idx.Container(&f0);
  idx.Move(1440, 600, 1455, 285);
  idx.TabIndex(6);
  auto& f1 = Add<forms::Frame>("FrmID", 1);
  f1.Caption("Add prefix to existing ID");
  f1.Move(120, 1080, 3015, 615);
  f1.TabIndex(7);
  auto& p1 = Add<TextBox>("txtIdPrefix", 1);
  p1.Container(&f1);
  p1.Move(1440, 240, 1455, 285);
  p1.TabIndex(8);
  auto& l1 = Add<Label>("lblPrefix", 1);
  l1.Container(&f1);
  l1.Caption("New ID Prefix");
  l1.Move(120, 240, 1275, 195);
  l1.TabIndex(9);
  auto& chk = Add<CheckBox>("chkValidateData");
  chk.Caption("Validate data");
  chk.Alignment(vbRightJustify);
  chk.Move(120, 1740, 1575, 255);
  chk.TabIndex(10);
  chk.Value(vbChecked);
  // The Click handler is not wired yet while the controls are being created, so the field is set
  // by hand to match the ticked box.
  bValidateData = true;
}

// The bold caption is the user's only sign of which operation OK will choose. Callers set
// intActiveFrame themselves.
void frmDialog_DataIdInitialize::ActivateFrame(int index) {
  Ctl<forms::Frame>("FrmID", 0).FontBold(index == 0);
  Ctl<forms::Frame>("FrmID", 1).FontBold(index == 1);
}

void frmDialog_DataIdInitialize::IdPrefix(const std::string& v) {
  strIdPrefix = v;
  Ctl<TextBox>("txtIdPrefix", 0).Text(v);
  Ctl<TextBox>("txtIdPrefix", 1).Text(v);
  // Filling the boxes can run their Change handlers, which also write strIdPrefix, so the value is
  // set again at the end.
  strIdPrefix = v;
}

void frmDialog_DataIdInitialize::IdIndex(long v) {
  lngIdIndex = std::to_string(v);
  Ctl<TextBox>("txtIdIndex").Text(lngIdIndex);
}

// Gives 0 when lngIdIndex holds no usable number, which can happen because the member is public
// text.
long frmDialog_DataIdInitialize::IdIndex() const {
  long v = 0;
  NumericValue(lngIdIndex, v);
  return v;
}

void frmDialog_DataIdInitialize::validateData(bool v) {
  bValidateData = v;
  Ctl<CheckBox>("chkValidateData").Value(v ? vbChecked : vbUnchecked);
}

void frmDialog_DataIdInitialize::OKButton_Click() {
  // The two boxes may differ, and only the active frame's counts: with "A" in box 0, "B" in box 1
  // and frame 1 active, the answer is "AddPrefix" with "B".
  strIdPrefix = Ctl<TextBox>("txtIdPrefix", intActiveFrame).Text();
  if (intActiveFrame != 0) {
    strResponse = "AddPrefix";
  } else {
    long v = 0;
    // An unusable start number does not stop the dialog: the answer is still "ChangeID", with the
    // index held before.
    if (NumericValue(Ctl<TextBox>("txtIdIndex").Text(), v)) lngIdIndex = std::to_string(v);
    strResponse = "ChangeID";
  }
  UnloadForm();
}

void frmDialog_DataIdInitialize::CancelButton_Click() {
  // Edits already copied into the fields are not undone, so the opener has to check Response
  // before using them.
  strResponse = "Cancel";
  UnloadForm();
}
