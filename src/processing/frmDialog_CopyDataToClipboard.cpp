/*
 * Builds a small dialog that asks whether a copy takes the selected cells and subsets or all of
 * them, and hands the two answers out through one event. Each option click writes one of two
 * flags, and OK passes both flags on before the form unloads. A caller can preset either flag,
 * which loads the form first.
 */
#include "processing/frmDialog_CopyDataToClipboard.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"

frmDialog_CopyDataToClipboard::frmDialog_CopyDataToClipboard()
    : forms::Form("frmDialog_CopyDataToClipboard"),
      OKButton(Add<forms::CommandButton>("OKButton")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Copy Data to Clipboard");
  BorderStyle(3);
  ShowInTaskbar(false);
  // Large enough for the design's frames and buttons inside the window's frame and caption.
  Move(0, 0, 3750, 2940);  // wide enough for its title
  const char* const frames[] = {"Apply to Data", "Apply to Subsets"};
  const char* const options[] = {"optApplyToDataSelection", "optApplyToSubsetSelection"};
  // Each pass builds one question: k = 0 for the data, k = 1 for the subsets. The frames step down
  // by 720, so the second starts at 120 + 720 = 840, which is 120 below the end of the first.
  for (int k = 0; k < 2; ++k) {
    auto& frame = Add<forms::Frame>("Frame8", k);
    frame.Caption(frames[k]);
    frame.Move(120, 120 + 720 * k, 3255, 600);
    auto& selected = Add<forms::OptionButton>(options[k], 0);
    selected.Container(&frame);
    selected.Caption("Selected");
    selected.Move(240, 240, 1215, 255);
    auto& all = Add<forms::OptionButton>(options[k], 1);
    all.Container(&frame);
    all.Caption("All");
    all.Move(1560, 240, 615, 255);
    // Both buttons of a frame share a handler that reads "Selected", so a click on "All" stores
    // false.
    for (forms::OptionButton* b : {&selected, &all})
      b->Click = [this, k, &selected] {
        (k == 0 ? bApplyToDataSelection : bApplyToSubsetSelection) = selected.Value();
      };
  }
  OKButton.Caption("OK");
  OKButton.Default(true);
  OKButton.Move(120, 1560, 3255, 300);
  CancelButton.Caption("Cancel");
  CancelButton.Cancel(true);
  CancelButton.Move(120, 1920, 3255, 300);
  OKButton.Click = [this] {
    ApplyCopyData(bApplyToDataSelection, bApplyToSubsetSelection);
    UnloadForm();
  };
  CancelButton.Click = [this] { UnloadForm(); };
  Load = [this] { Form_Load(); };
}

void frmDialog_CopyDataToClipboard::Form_Load() {
  // The design state: "All" in both frames.
  Ctl<forms::OptionButton>("optApplyToDataSelection", 1).Value(true);
  Ctl<forms::OptionButton>("optApplyToSubsetSelection", 1).Value(true);
}

void frmDialog_CopyDataToClipboard::ApplyToDataSelection(bool v) {
  // Loaded first because Form_Load chooses "All"; loading after the choice below would undo it.
  LoadForm();
  if (v) Ctl<forms::OptionButton>("optApplyToDataSelection", 0).Value(true);
  bApplyToDataSelection = v;
}

void frmDialog_CopyDataToClipboard::ApplyToSubsetSelection(bool v) {
  LoadForm();
  if (v) Ctl<forms::OptionButton>("optApplyToSubsetSelection", 0).Value(true);
  bApplyToSubsetSelection = v;
}
