// The P-B-T tab's pictures: the active graphic, the copy target, the read-out while the left
// button is held on a net, the Graphics menu on the right button, and the datum picked made the
// grid's current row on release.
#include <string>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

namespace {
// Converts a control index for the checked at() calls. A negative index turns into a huge value,
// which at() refuses instead of reading before the array.
std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// Each handler captures its index by value, since the loop variable is gone by the time an event
// arrives.
void frmOrvaneProcessingSheet::WirePBTPictures() {
  for (int i = 0; i <= 4; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctPBT", i);
    p.GotFocus = [this, i] { pctPBT_GotFocus(i); };
    p.LostFocus = [this, i] { pctPBT_LostFocus(i); };
    p.MouseDown = [this, i](int b, int s, float x, float y) { pctPBT_MouseDown(i, b, s, x, y); };
    p.MouseMove = [this, i](int b, int s, float x, float y) { pctPBT_MouseMove(i, b, s, x, y); };
    p.MouseUp = [this, i](int b, int s, float x, float y) { pctPBT_MouseUp(i, b, s, x, y); };
  }
  WirePbtControls();
  WireStatControls();
  WireLimitAngleControls();
  WireStereoRotationPictures();
  WireRoseControls();
}

// Shows the subset count controls that belong to the axis picture entered. Picture 0 has none, so
// they are hidden; for the others they appear only if the last button pressed on a P-B-T picture
// was the left one.
void frmOrvaneProcessingSheet::pctPBT_GotFocus(int Index) {
  intCurrentPBTPicture = Index;
  auto& caption = Ctl<forms::Label>("lblPBTan", 32);
  auto& count = Ctl<forms::ComboBox>("cmbStatSubsets", 2);
  auto& assess = Ctl<forms::CommandButton>("cmdStatSubsets", 2);
  if (Index == 0) {
    caption.Visible(false);
    count.Visible(false);
    assess.Visible(false);
    return;
  }
  if (intPBTLastButton != forms::vbLeftButton) return;
  assess.Visible(true);
  static const char* const kCaptions[] = {"", "p axis subsets", "b axis subsets", "t axis subsets"};
  // The list goes back to its first entry only when the axis changes, so coming back to the same
  // picture keeps the chosen count. The bound on Index keeps picture 4 from reading past the four
  // captions.
  if (Index <= 3 && caption.Caption() != kCaptions[Index]) {
    caption.Caption(kCaptions[Index]);
    if (count.ListCount() > 0) count.ListIndex(0);
  }
  caption.Visible(true);
  count.Visible(true);
}

void frmOrvaneProcessingSheet::pctPBT_LostFocus(int Index) {
  bPBTHasFocus.at(Slot(Index)) = false;
  Ctl<forms::PictureBox>("pctPBT", Index).Appearance(forms::vbFlat);
  for (int i = 20; i <= 23; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
  Ctl<forms::Label>("lblDataDetail", 4).Visible(true);
}

// Marks the picture as active and as the copy target for any button, then splits: left starts the
// read-out or a pick, right opens the Graphics menu.
void frmOrvaneProcessingSheet::pctPBT_MouseDown(int Index, int Button, int, float, float) {
  bPBTHasFocus.at(Slot(Index)) = true;
  Ctl<forms::PictureBox>("pctPBT", Index).Appearance(forms::vb3D);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  intPBTLastButton = Button;
  if (Button == forms::vbLeftButton) {
    // Picture 4 can be copied but has no read-out, so it never sets its press flag.
    if (Index == 4) return;
    bPBTMouseDown.at(Slot(Index)) = true;
    // While picking is on, a press on an axis net goes to the pick and the detail label stays as
    // it is. The press flag is already set and is cleared on release.
    if (Index >= 1 && Index <= 3 && PBTPicking.at(Slot(Index)).bPicking) {
      PbtNucleusPick(Index);
      return;
    }
    Ctl<forms::Label>("lblDataDetail", 4).Visible(false);
    for (int i = 20; i <= 23; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
  } else if (Button == forms::vbRightButton) {
    // Row 0 stands for no datum, so there is nothing to reject then.
    Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Enabled(IntClosestDataRow != 0);
    auto& results = Ctl<forms::Menu>("mnuGraphicsCopyResultsNoHeader");
    // The results entry is shown for this popup and hidden straight after it, which relies on
    // PopupMenu returning only once the menu has closed.
    results.Visible(true);
    PopupMenu(Ctl<forms::Menu>("mnuGraphics"));
    results.Visible(false);
  }
}

void frmOrvaneProcessingSheet::pctPBT_MouseMove(int Index, int, int, float X, float Y) {
  if (Index == 4) return;
  if (Index >= 1 && Index <= 3 && PBTPicking.at(Slot(Index)).bPicking) {
    PbtNucleusPreview(Index, X, Y);
    return;
  }
  auto& picture = Ctl<forms::PictureBox>("pctPBT", Index);
  DisplayCursorPosition(picture, Index, X, Y);
  // Both tests are needed: pctPBT_LostFocus flattens the picture but leaves the press flag set, so
  // the flag alone would bring the read-out back after the focus has gone.
  if (picture.Appearance() == forms::vb3D && bPBTMouseDown.at(Slot(Index))) {
    for (int i = 20; i <= 23; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
    Ctl<forms::Label>("lblDataDetail", 4).Visible(false);
  }
}

// Ends the read-out and makes the datum nearest the pointer the grid's current row. This happens
// for either button; only the repositioning of the forms asks for the left one.
void frmOrvaneProcessingSheet::pctPBT_MouseUp(int Index, int Button, int, float, float) {
  Ctl<forms::PictureBox>("pctPBT", Index).Appearance(forms::vbFlat);
  if (Index == 4) return;
  bPBTMouseDown.at(Slot(Index)) = false;
  for (int i = 0; i <= 3; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctPBT", i);
    // AutoRedraw goes off before Cls so that, as in classic Visual Basic, only the temporary
    // drawing is wiped and the stored image stays.
    p.AutoRedraw(false);
    p.Surface().Cls();
  }
  if (Button == forms::vbLeftButton) RepositionLoadedFormsInFront();
  for (int i = 20; i <= 23; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
  auto& grid = Ctl<forms::Grid>("DataNew");
  // Row 0 and rows past the end are refused: with Rows() at 10, rows 1 to 9 are taken. Otherwise
  // the current row stays, and the label below describes that one.
  if (IntClosestDataRow > 0 && IntClosestDataRow < grid.Rows()) grid.Row(IntClosestDataRow);
  const int r = grid.Row();
  const std::string text =
      grid.TextMatrix(r, pg::colRowKey) + "/ " + grid.TextMatrix(r, pg::colId) + ": " + grid.TextMatrix(r, pg::colComments);
  auto& detail = Ctl<forms::Label>("lblDataDetail", 4);
  detail.Caption(text);
  detail.ToolTipText(text);
  detail.Visible(true);
}
