/*
 * Builds the index-choice window in its constructor and keeps each choice in a plain member as
 * soon as a control changes, so the events can be raised from members without reading the controls
 * again. Form_Load puts the choices back to their defaults on each loading, so values the owner
 * wants to keep must be set after it. Subsets is the single place that decides which rows show and
 * where everything below them lies. The flag bAssessed links the loading, the assess button and
 * the row buttons: it starts false, and the first assessment sets it and brings up the "Use"
 * buttons.
 */
#include "processing/frmDialog_StatAssessIndexes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "processing/LoadIndexCombo.h"

namespace {

constexpr int kFrameLeft = 120, kFrameWidth = 3135, kFrame5Top = 1410;
constexpr int kLabelLeft = 240, kLabelWidth = 900, kComboLeft = 1260, kComboWidth = 810;
constexpr int kUseLeft = 2190, kUseWidth = 810, kButtonHeight = 375, kGap = 100;

}  // namespace

frmDialog_StatAssessIndexes::frmDialog_StatAssessIndexes()
    : forms::Form("frmDialog_StatAssessIndexes"),
      Frame5(Add<forms::Frame>("Frame5")),
      cmdApplySeparation(Add<forms::CommandButton>("cmdApplySeparation")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
  Caption("Assess to Subset");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 3525, 5750);

  // Frame8(1) "Apply to Subsets" above Frame8(0) "Apply to Data".
  static const char* const kFrames[] = {"Apply to Data", "Apply to Subsets"};
  static const char* const kOptions[] = {"optApplyToDataSelection", "optApplyToSubsetSelection"};
  for (int f = 1; f >= 0; --f) {
    auto& frame = Add<forms::Frame>("Frame8", f);
    frame.Caption(kFrames[f]);
    frame.Move(kFrameLeft, f == 1 ? 60 : 735, kFrameWidth, 615);
    for (int i = 0; i <= 1; ++i) {
      auto& o = Add<forms::OptionButton>(kOptions[f], i);
      o.Container(&frame);
      o.Caption(i == 0 ? "Selected" : "All");
      o.Move(150 + 1500 * i, 255, 1335, 285);
      // Asks the "Selected" button for its state instead of using i, so a click on either button
      // of the pair gives the same result. kOptions is static, so the handler can still read it
      // after the constructor has returned.
      o.Click = [this, f] {
        const bool selected = Ctl<forms::OptionButton>(kOptions[f], 0).Value();
        (f == 0 ? bApplyToDataSelection : bApplyToSubsetSelection) = selected;
      };
    }
  }

  Frame5.Caption("Set minor Indexes");
  Frame5.Move(kFrameLeft, kFrame5Top, kFrameWidth, 3465);
  auto& head1 = Add<forms::Label>("Label1");
  head1.Container(&Frame5);
  head1.Caption("Subset");
  head1.Move(kLabelLeft, 270, kLabelWidth, 255);
  auto& head2 = Add<forms::Label>("Label2");
  head2.Container(&Frame5);
  head2.Caption(" Index");
  head2.Move(kComboLeft, 270, kComboWidth, 255);
  for (int k = 0; k <= 5; ++k) {
    auto& label = Add<forms::Label>("lblSubset", k);
    label.Container(&Frame5);
    label.Caption(k == 0 ? "Rejected" : std::to_string(k));
    auto& combo = Add<forms::ComboBox>("cmbSubsetIndex", k);
    combo.Container(&Frame5);
    combo.Style(2);
    // Every selection, by code or by the user, is the row's choice.
    combo.Click = [this, k] { intSubsetIndexes[static_cast<std::size_t>(k)] = IndexComboValue(cmbSubsetIndex(k)); };
    // The Rejected row gets no "Use" button, and its place depends on the number of rows shown, so
    // Subsets positions it. Loops over cmdUseSubset must therefore start at 1.
    if (k == 0) continue;
    label.Move(kLabelLeft, RowTop(k), kLabelWidth, kRowHeight);
    combo.Move(kComboLeft, RowTop(k), kComboWidth, kRowHeight);
    auto& use = Add<forms::CommandButton>("cmdUseSubset", k);
    use.Container(&Frame5);
    use.Caption("Use");
    use.Move(kUseLeft, RowTop(k), kUseWidth, kRowHeight);
    use.Visible(false);
    // Both values are read at the moment of the click, so a choice changed after the assessment is
    // the one sent, including -1 for "X".
    use.Click = [this, k] { UseSelectedSubset(intIndex, intSubsetIndexes[static_cast<std::size_t>(k)]); };
  }
  cmdApplySeparation.Container(&Frame5);
  cmdApplySeparation.Caption("Assess indexes");
  cmdApplySeparation.Click = [this] { cmdApplySeparation_Click(); };
  CancelButton.Caption("Close");
  CancelButton.Cancel(true);
  CancelButton.Click = [this] { UnloadForm(); };
  // Looks up the row controls by name, so it has to come after the loop that creates them.
  Subsets(5);

  Load = [this] { Form_Load(); };
  Unload = [this](int&) { FormUnloaded(); };
}

forms::Frame& frmDialog_StatAssessIndexes::ApplyFrame(int i) const { return Ctl<forms::Frame>("Frame8", i); }
forms::OptionButton& frmDialog_StatAssessIndexes::optApplyToDataSelection(int i) const {
  return Ctl<forms::OptionButton>("optApplyToDataSelection", i);
}
forms::OptionButton& frmDialog_StatAssessIndexes::optApplyToSubsetSelection(int i) const {
  return Ctl<forms::OptionButton>("optApplyToSubsetSelection", i);
}
forms::Label& frmDialog_StatAssessIndexes::lblSubset(int i) const { return Ctl<forms::Label>("lblSubset", i); }
forms::ComboBox& frmDialog_StatAssessIndexes::cmbSubsetIndex(int i) const {
  return Ctl<forms::ComboBox>("cmbSubsetIndex", i);
}
forms::CommandButton& frmDialog_StatAssessIndexes::cmdUseSubset(int i) const {
  return Ctl<forms::CommandButton>("cmdUseSubset", i);
}

void frmDialog_StatAssessIndexes::Form_Load() {
  bAssessed = false;
  intSubsetIndexes = {-1, 1, 2, 3, 4, 5, 0};
  for (int k = 0; k <= 5; ++k) {
    forms::ComboBox& combo = cmbSubsetIndex(k);
    combo.Clear();
    LoadIndexCombo(combo);
    // Item 0 is "X" and digit d is item d + 1, so row 3 starts on item 4, which is digit 3.
    int item = k + 1;
    if (k == 0) {
      // The rejected-data index preselects its digit; anything else "X".
      item = 0;
      const std::string& text = strIndexRejectedData;
      if (!text.empty() && mOrvaneMain::IsNumericText(text)) {
        // Rounds down to the whole part: "1.2" gives 1 and selects item 2, while "12.3" gives 12,
        // falls outside 0 to 9 and leaves "X".
        const double v = std::floor(mOrvaneMain::SingleFromString(text));
        if (v >= 0 && v <= 9) item = static_cast<int>(v) + 1;
      }
    }
    combo.ListIndex(item);
    // Reads the value back from the combo, so the array agrees with the screen whether or not
    // setting ListIndex ran the Click handler.
    intSubsetIndexes[static_cast<std::size_t>(k)] = IndexComboValue(combo);
  }
  ShowUseButtons(false);
  cmdApplySeparation.Enabled(true);
  optApplyToSubsetSelection(0).Value(true);
  bApplyToSubsetSelection = true;
  // Starts on "All" and overwrites an earlier ApplyToSelection, which is why the owner has to set
  // that after loading.
  optApplyToDataSelection(1).Value(true);
  bApplyToDataSelection = false;
}

void frmDialog_StatAssessIndexes::ApplyToSelection(bool v) {
  bApplyToDataSelection = v;
  optApplyToDataSelection(v ? 0 : 1).Value(true);
}

void frmDialog_StatAssessIndexes::Index(int v) {
  intIndex = v;
  if (v == 2) ShowUseButtons(false);
}

void frmDialog_StatAssessIndexes::Subsets(int n) {
  n = std::clamp(n, 1, 5);
  intSubsets = n;
  for (int k = 1; k <= 5; ++k) {
    lblSubset(k).Visible(k <= n);
    cmbSubsetIndex(k).Visible(k <= n);
    if (k > n) cmdUseSubset(k).Visible(false);
  }
  // Stacks the Rejected row, the assess button and the frame's bottom under the last visible row.
  // With n = 3, row 3 is at 1380, Rejected at 1380 + 315 + 100 = 1795, the button at 2210, the
  // frame is 2685 high and "Close" is at 1410 + 2685 + 60 = 4155.
  const int rejectedTop = RowTop(n) + kRowHeight + kGap;
  lblSubset(0).Move(kLabelLeft, rejectedTop, kLabelWidth, kRowHeight);
  cmbSubsetIndex(0).Move(kComboLeft, rejectedTop, kComboWidth, kRowHeight);
  const int assessTop = rejectedTop + kRowHeight + kGap;
  cmdApplySeparation.Move(kLabelLeft, assessTop, kUseLeft + kUseWidth - kLabelLeft, kButtonHeight);
  const int frameHeight = assessTop + kButtonHeight + kGap;
  Frame5.Height(frameHeight);
  const int closeTop = kFrame5Top + frameHeight + 60;
  CancelButton.Move(kFrameLeft + kFrameWidth - 1095, closeTop, 1095, kButtonHeight);
  // The client area ends a gap under "Close"; the window adds its own title bar and borders.
  Height(closeTop + kButtonHeight + kGap + (Height() - ScaleHeight()));
}

void frmDialog_StatAssessIndexes::ShowUseButtons(bool show) {
  // The test against intSubsets keeps the buttons of hidden rows hidden when the others appear.
  for (int k = 1; k <= 5; ++k) cmdUseSubset(k).Visible(show && k <= intSubsets);
}

void frmDialog_StatAssessIndexes::cmdApplySeparation_Click() {
  // Only Form_Load clears this flag, so a second assessment needs the window to be unloaded and
  // loaded again.
  if (bAssessed) return;
  ApplySeparation(bApplyToDataSelection, bApplyToSubsetSelection, intSubsetIndexes);
  bAssessed = true;
  ShowUseButtons(true);
  cmdApplySeparation.Enabled(false);
}
