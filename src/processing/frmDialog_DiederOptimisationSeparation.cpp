/*
 * Shows a second set of the right dihedron tab's separation controls and keeps it in step with the
 * tab. An action here goes to the worksheet's matching control or command handler, and the
 * resulting texts, captions and bar position are copied back. TransferForm has to come first:
 * until it stores the worksheet, the commands, the bar, the switch and the count box hand nothing
 * on. Copying values in can raise the same events as a user's action, so the handlers of the bar
 * and the switch each have a check that stops the echo.
 */
#include "processing/frmDialog_DiederOptimisationSeparation.h"

#include <string>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingDiederCommandsLink.h"

namespace {

// Selects the whole text from position 0, so that in a box that takes typing the next key replaces
// it; an empty box gets a selection of length 0.
void SelectAll(forms::TextBox& box) {
  box.SelStart(0);
  box.SelLength(static_cast<int>(box.Text().size()));
}

// Makes one of the fixed captions, which share a control name and differ by index (18 to 25 here).
// The place counts from the frame's corner, as the frame is the label's container, and the label
// is returned so that the caller can set its alignment or automatic size.
forms::Label& AddLabel(forms::Form& f, forms::Frame& in, const char* name, int index, const char* caption, int l,
                       int t, int w, int h) {
  auto& label = f.Add<forms::Label>(name, index);
  label.Container(&in);
  label.Caption(caption);
  label.Move(l, t, w, h);
  return label;
}

}  // namespace

// The reference members are bound here to controls the form creates under these names, so each
// exists before CreateControls places it.
frmDialog_DiederOptimisationSeparation::frmDialog_DiederOptimisationSeparation()
    : forms::Form("frmDialog_DiederOptimisationSeparation"),
      fraDiederDataOptimSep(Add<forms::Frame>("fraDiederDataOptimSep")),
      chkRemove1by1(Add<forms::CheckBox>("chkRemove1by1")),
      vscCDTreshold(Add<forms::VScrollBar>("vscCDTreshold")),
      txtCDTreshold(Add<forms::TextBox>("txtCDTreshold")),
      lblDiederTresholdValue(Add<forms::Label>("lblDiederTresholdValue")),
      cmdDiederAutomaticSeparation(Add<forms::CommandButton>("cmdDiederAutomaticSeparation")),
      lblDiederCompatibleData(Add<forms::Label>("lblDiederCompatibleData")),
      lblDiederNonCompatibleData(Add<forms::Label>("lblDiederNonCompatibleData")),
      txtDiederDataInitialSubsetValue(Add<forms::TextBox>("txtDiederDataInitialSubsetValue")),
      cmdDiederPreviousSeparation(Add<forms::CommandButton>("cmdDiederPreviousSeparation")),
      lblDiederUsedDataRatio(Add<forms::Label>("lblDiederUsedDataRatio")),
      cmdDiederNextSeparation(Add<forms::CommandButton>("cmdDiederNextSeparation")),
      lblDiederDataAfterSeparationValue(Add<forms::Label>("lblDiederDataAfterSeparationValue")) {
  CreateControls();
}

// The window and its one frame with every control, places in twips. The places keep each
// control clear of its neighbours at the screen's resolution.
void frmDialog_DiederOptimisationSeparation::CreateControls() {
  Caption("Right Dihedron Dialog Box");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 3990, 1740);  // its title bar shows the whole title

  forms::Frame& fra = fraDiederDataOptimSep;
  // A doubled ampersand in a caption shows as one; a single one would mark an access key.
  fra.Caption("Data Separation && Dieder Processing");
  fra.FontName("MS Sans Serif");
  fra.Move(0, 0, 3855, 1695);

  auto& heading = AddLabel(*this, fra, "lblDieder", 18, "Threshold for rejecting data", 120, 270, 2100, 195);
  heading.AutoSize(true);
  heading.ToolTipText("Threshold for removing data");
  chkRemove1by1.Container(&fra);
  chkRemove1by1.Caption("1 by 1");
  chkRemove1by1.Alignment(forms::vbRightJustify);
  chkRemove1by1.Move(2280, 240, 1380, 255);

  AddLabel(*this, fra, "lblDieder", 19, "Mean C.D. +", 120, 525, 960, 255);
  vscCDTreshold.Container(&fra);
  vscCDTreshold.Move(1080, 495, 300, 280);
  // Starting range and position until CopyBar takes the tab's. They are set before the Change
  // handler is attached below, so they are not passed on as a user's move.
  vscCDTreshold.Min(0);
  vscCDTreshold.Max(40);
  vscCDTreshold.Value(30);
  txtCDTreshold.Container(&fra);
  txtCDTreshold.Move(1380, 495, 375, 285);
  // Locked against typing: the text comes from the tab through CopyCounts, and the threshold is
  // moved with the bar beside it.
  txtCDTreshold.Locked(true);
  txtCDTreshold.Alignment(forms::vbCenter);
  txtCDTreshold.Text("1");
  // The sigma of the symbol font, written as the letter itself.
  AddLabel(*this, fra, "lblDieder", 20, "\xcf\x83 = ", 1770, 500, 255, 255);
  lblDiederTresholdValue.Container(&fra);
  lblDiederTresholdValue.BorderStyle(1);
  lblDiederTresholdValue.Move(2040, 520, 615, 255);
  cmdDiederAutomaticSeparation.Container(&fra);
  cmdDiederAutomaticSeparation.Caption("Reject");
  cmdDiederAutomaticSeparation.ToolTipText(
      "Successive Tensor calculation and data separation until the first acceptable solution is reached");
  cmdDiederAutomaticSeparation.Move(2760, 520, 1000, 285);

  AddLabel(*this, fra, "lblDieder", 21, " Compatible", 120, 840, 900, 195).AutoSize(true);
  lblDiederCompatibleData.Container(&fra);
  lblDiederCompatibleData.BorderStyle(1);
  lblDiederCompatibleData.Alignment(forms::vbCenter);
  lblDiederCompatibleData.Move(1080, 840, 495, 255);
  AddLabel(*this, fra, "lblDieder", 22, "Non compatible", 1920, 840, 1200, 195).AutoSize(true);
  lblDiederNonCompatibleData.Container(&fra);
  lblDiederNonCompatibleData.BorderStyle(1);
  lblDiederNonCompatibleData.Alignment(forms::vbCenter);
  lblDiederNonCompatibleData.Move(3240, 840, 495, 255);

  AddLabel(*this, fra, "lblDieder", 23, "Initial subset", 120, 1125, 1000, 195).AutoSize(true);
  auto& used = AddLabel(*this, fra, "lblDieder", 24, "Used data", 1320, 1125, 900, 195);
  used.AutoSize(true);
  used.Alignment(forms::vbCenter);
  auto& last = AddLabel(*this, fra, "lblDieder", 25, "Final subset", 2520, 1125, 1215, 195);
  last.AutoSize(true);
  last.Alignment(forms::vbRightJustify);

  txtDiederDataInitialSubsetValue.Container(&fra);
  txtDiederDataInitialSubsetValue.Alignment(forms::vbCenter);
  txtDiederDataInitialSubsetValue.Move(120, 1320, 600, 285);
  // Shown until RefreshFromSheet copies the tab's count over it.
  txtDiederDataInitialSubsetValue.Text("-1");
  cmdDiederPreviousSeparation.Container(&fra);
  cmdDiederPreviousSeparation.Caption("Previous");
  cmdDiederPreviousSeparation.ToolTipText("Go back to the previous selection");
  cmdDiederPreviousSeparation.Move(720, 1320, 840, 285);
  lblDiederUsedDataRatio.Container(&fra);
  lblDiederUsedDataRatio.BorderStyle(1);
  lblDiederUsedDataRatio.Alignment(forms::vbCenter);
  lblDiederUsedDataRatio.Caption("0");
  lblDiederUsedDataRatio.Move(1560, 1320, 735, 285);
  cmdDiederNextSeparation.Container(&fra);
  cmdDiederNextSeparation.Caption("Next");
  cmdDiederNextSeparation.ToolTipText("Compute  the tensor then remove the non-compatible data");
  cmdDiederNextSeparation.Move(2295, 1320, 825, 285);
  lblDiederDataAfterSeparationValue.Container(&fra);
  lblDiederDataAfterSeparationValue.BorderStyle(1);
  lblDiederDataAfterSeparationValue.Alignment(forms::vbCenter);
  lblDiederDataAfterSeparationValue.Caption("0");
  lblDiederDataAfterSeparationValue.Move(3120, 1320, 615, 285);

  // Handlers: a control showing the tab's value acts on nothing; the commands go to the tab.
  txtCDTreshold.GotFocus = [this] { SelectAll(txtCDTreshold); };
  txtDiederDataInitialSubsetValue.GotFocus = [this] { SelectAll(txtDiederDataInitialSubsetValue); };
  // The three commands follow one pattern: without a worksheet they do nothing, otherwise the
  // tab's own handler runs first and RefreshFromSheet then copies what it may have changed. A
  // refresh before the call would show the old counts.
  cmdDiederAutomaticSeparation.Click = [this] {
    if (!fOwnerSheet) return;
    fOwnerSheet->DiederCommands().cmdDiederAutomaticSeparation_Click();
    RefreshFromSheet();
  };
  cmdDiederPreviousSeparation.Click = [this] {
    if (!fOwnerSheet) return;
    fOwnerSheet->DiederCommands().cmdDiederPreviousSeparation_Click();
    RefreshFromSheet();
  };
  cmdDiederNextSeparation.Click = [this] {
    if (!fOwnerSheet) return;
    fOwnerSheet->DiederCommands().cmdDiederNextSeparation_Click();
    RefreshFromSheet();
  };
  vscCDTreshold.Change = [this] { vscCDTreshold_Change(); };
  chkRemove1by1.Click = [this] { chkRemove1by1_Click(); };
  txtDiederDataInitialSubsetValue.KeyPress = [this](int& key) { txtDiederDataInitialSubsetValue_KeyPress(key); };
  // Passes the closing on to whoever listens and leaves the cancel argument alone, so this handler
  // does not hold the window open.
  QueryUnload = [this](int&, int) { FormUnloaded(); };
}

// The worksheet is stored first because RefreshFromSheet returns at once without it. It is kept as
// a plain pointer that this form does not own, so the worksheet must stay alive as long as the
// controls here can be used.
void frmDialog_DiederOptimisationSeparation::TransferForm(frmOrvaneProcessingSheet& fForm) {
  fOwnerSheet = &fForm;
  // If setting the box raises Click, chkRemove1by1_Click finds both boxes equal and hands nothing
  // on.
  chkRemove1by1.Value(fForm.Ctl<forms::CheckBox>("chkSmoothing", 5).Value());
  RefreshFromSheet();
  // Copied only here: RefreshFromSheet leaves the button's enabled state as it was, so a later
  // change on the tab needs another TransferForm to show.
  cmdDiederAutomaticSeparation.Enabled(fForm.Ctl<forms::CommandButton>("cmdDiederAutomaticSeparation").Enabled());
}

// Reads through fOwnerSheet without a check, so callers must test it first, as both refresh
// methods do. The same holds for CopyBar.
void frmDialog_DiederOptimisationSeparation::CopyCounts() {
  const frmOrvaneProcessingSheet& s = *fOwnerSheet;
  txtCDTreshold.Text(s.Ctl<forms::TextBox>("txtCDTreshold").Text());
  lblDiederTresholdValue.Caption(s.Ctl<forms::Label>("lblDiederTresholdValue").Caption());
  lblDiederCompatibleData.Caption(s.Ctl<forms::Label>("lblDiederCompatibleData").Caption());
  lblDiederNonCompatibleData.Caption(s.Ctl<forms::Label>("lblDiederNonCompatibleData").Caption());
}

void frmDialog_DiederOptimisationSeparation::CopyBar() {
  // Taking the tab's range moves this bar through positions the tab does not hold; its handler
  // would hand each to the tab's bar, which recounts the separation at it. It stays out while the
  // range and position are copied.
  forms::QuietGuard copying(bCopyingBar);
  const auto& bar = fOwnerSheet->Ctl<forms::VScrollBar>("vscCDTreshold");
  // The range goes before the position: with this bar still at 0 to 40, a tab position of 60 in a
  // range of 0 to 100 would lie outside it.
  vscCDTreshold.Min(bar.Min());
  vscCDTreshold.Max(bar.Max());
  vscCDTreshold.Value(bar.Value());
}

// The full copy, made after a transfer or a command: the initial count, the ratio and the data
// left come on top of what RefreshThresholdFromSheet copies.
void frmDialog_DiederOptimisationSeparation::RefreshFromSheet() {
  if (!fOwnerSheet) return;
  const frmOrvaneProcessingSheet& s = *fOwnerSheet;
  CopyCounts();
  txtDiederDataInitialSubsetValue.Text(s.Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue").Text());
  lblDiederUsedDataRatio.Caption(s.Ctl<forms::Label>("lblDiederUsedDataRatio").Caption());
  lblDiederDataAfterSeparationValue.Caption(s.Ctl<forms::Label>("lblDiederDataAfterSeparationValue").Caption());
  CopyBar();
}

// The narrower copy for a changed threshold. It leaves the initial count box alone, so a number
// typed there and not yet entered is kept.
void frmDialog_DiederOptimisationSeparation::RefreshThresholdFromSheet() {
  if (!fOwnerSheet) return;
  CopyCounts();
  CopyBar();
}

// Hands a move of this bar to the tab. With the tab's range at 0 to 40, a move to 25 sets the
// tab's bar to 25, and the texts and counts then come back from there. The refresh ends by setting
// this bar again, and bCopyingBar makes that nested call return at once.
void frmDialog_DiederOptimisationSeparation::vscCDTreshold_Change() {
  if (bCopyingBar || !fOwnerSheet) return;
  // The tab's bar takes the position (and recounts); a position beyond the tab's range is
  // brought to its end, and this bar follows the tab's.
  fOwnerSheet->Ctl<forms::VScrollBar>("vscCDTreshold").Value(vscCDTreshold.Value());
  RefreshThresholdFromSheet();
}

void frmDialog_DiederOptimisationSeparation::chkRemove1by1_Click() {
  if (!fOwnerSheet) return;
  // The box showing the tab's switch was set from the tab: nothing to hand on.
  auto& tabBox = fOwnerSheet->Ctl<forms::CheckBox>("chkSmoothing", 5);
  if (chkRemove1by1.Value() == tabBox.Value()) return;
  // Setting the tab's box lets the tab react as if it had been switched there. When that resets
  // the scale, the worksheet calls RefreshThresholdFromSheet itself, so no copy is made here.
  tabBox.Value(chkRemove1by1.Value());
}

void frmDialog_DiederOptimisationSeparation::txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii) {
  if (!fOwnerSheet) return;
  auto& tabBox = fOwnerSheet->Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue");
  // The count typed here is the one applied.
  const bool enter = KeyAscii == 13;
  // The typed text has to reach the tab's box before the handler runs, which would otherwise work
  // with the old count. Typing 4 and 5 copies nothing; Enter then sends "45".
  if (enter) tabBox.Text(txtDiederDataInitialSubsetValue.Text());
  fOwnerSheet->DiederCommands().txtDiederDataInitialSubsetValue_KeyPress(KeyAscii);
  // Taken back from the tab, so this box shows the count as the handler left it, even if it
  // changed the number.
  if (enter) txtDiederDataInitialSubsetValue.Text(tabBox.Text());
  // These two are copied after any key, but not through RefreshFromSheet, which would overwrite a
  // half-typed count with the tab's text.
  lblDiederUsedDataRatio.Caption(fOwnerSheet->Ctl<forms::Label>("lblDiederUsedDataRatio").Caption());
  lblDiederDataAfterSeparationValue.Caption(
      fOwnerSheet->Ctl<forms::Label>("lblDiederDataAfterSeparationValue").Caption());
}
