/*
 * Builds a dialog with two groups of option buttons and mirrors the checked button of each group
 * in a plain int through the Click handlers. OK therefore passes on those ints without reading a
 * control. The transfer mode goes back to 0 at each load, whereas the apply-to choice stays in its
 * field and is shown again.
 */
#include "processing/frmDialog_SubsetIndexTransfer.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"

frmDialog_SubsetIndexTransfer::frmDialog_SubsetIndexTransfer()
    : forms::Form("frmDialog_SubsetIndexTransfer"),
      frmId(Add<forms::Frame>("frmId")),
      Frame1(Add<forms::Frame>("Frame1")),
      OKButton(Add<forms::CommandButton>("OKButton")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Transfer Subset Indexes");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 4260, 2850);
  frmId.Caption("Transfer Subset Indexes");
  frmId.Move(120, 60, 2700, 1335);
  static const char* const kModes[] = {"Input --> Working indexes", "Working --> Tmp indexes",
                                       "Tmp --> Working indexes"};
  for (int i = 0; i <= 2; ++i) {
    auto& o = Add<forms::OptionButton>("optTransferSubsetIndexes", i);
    o.Container(&frmId);
    o.Caption(kModes[i]);
    // Tops are 270, 600 and 930, so the last button ends at 1215, inside the frame height of 1335.
    o.Move(120, 270 + 330 * i, 2460, 285);
    o.Click = [this, i] { intSelection = i; };
  }
  Frame1.Caption("Apply to Data");
  Frame1.Move(120, 1500, 2700, 735);
  // The control index is the value stored in intApplyTo, not the position: "Selected" stands on
  // the left but is index 1.
  auto& selected = Add<forms::OptionButton>("OptApplyTo", 1);
  selected.Container(&Frame1);
  selected.Caption("Selected");
  selected.Move(120, 300, 1215, 285);
  auto& all = Add<forms::OptionButton>("OptApplyTo", 0);
  all.Container(&Frame1);
  all.Caption("All");
  all.Move(1440, 300, 1095, 285);
  for (int i = 0; i <= 1; ++i) Applies(i).Click = [this, i] { intApplyTo = i; };
  OKButton.Caption("OK");
  OKButton.Default(true);
  OKButton.Move(2985, 165, 1095, 375);
  CancelButton.Caption("Cancel");
  CancelButton.Cancel(true);
  CancelButton.Move(2985, 645, 1095, 375);

  Load = [this] {
    intSelection = 0;
    Transfer(0).Value(true);
    Applies(intApplyTo).Value(true);
  };
  OKButton.Click = [this] {
    // Raised before the unloading, while the dialog and its two choices are still in place.
    ApplyIndexChange(intSelection, intApplyTo);
    UnloadForm();
  };
  CancelButton.Click = [this] { UnloadForm(); };
}

forms::OptionButton& frmDialog_SubsetIndexTransfer::Transfer(int i) const {
  return Ctl<forms::OptionButton>("optTransferSubsetIndexes", i);
}
forms::OptionButton& frmDialog_SubsetIndexTransfer::Applies(int i) const {
  return Ctl<forms::OptionButton>("OptApplyTo", i);
}

void frmDialog_SubsetIndexTransfer::ApplyTo(int v) {
  // Any value other than 0 counts as the selected rows, so 2 or -1 becomes 1 and the control index
  // below exists.
  intApplyTo = v == 0 ? 0 : 1;
  Applies(intApplyTo).Value(true);
}
