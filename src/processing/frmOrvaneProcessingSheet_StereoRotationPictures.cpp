// The pictures of the stereonet and rotation tabs: the active graphic, the copy target, the
// read-out while the left button is held on a net, the Graphics menu on the right button, the
// data-detail line after release, and the stereonet tab's images copied by a drag over them.
#include <string>

#include "engines/cProcessingRotationInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

namespace {
std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// Drag-over is wired for the stereonet pictures only. Each handler captures its index by value,
// since one method serves the whole control array.
void frmOrvaneProcessingSheet::WireStereoRotationPictures() {
  for (int i = 0; i <= 2; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctStereonet", i);
    p.DragOver = [this, i](forms::Control&, float, float, int) { pctStereonet_DragOver(i); };
    p.LostFocus = [this, i] { pctStereonet_LostFocus(i); };
    p.MouseDown = [this, i](int b, int s, float x, float y) { pctStereonet_MouseDown(i, b, s, x, y); };
    p.MouseMove = [this, i](int b, int s, float x, float y) { pctStereonet_MouseMove(i, b, s, x, y); };
    p.MouseUp = [this, i](int b, int s, float x, float y) { pctStereonet_MouseUp(i, b, s, x, y); };
  }
  for (int i = 0; i <= 3; ++i) {
    auto& p = Ctl<forms::PictureBox>("PctRotation", i);
    p.LostFocus = [this, i] { PctRotation_LostFocus(i); };
    p.MouseDown = [this, i](int b, int s, float x, float y) { PctRotation_MouseDown(i, b, s, x, y); };
    p.MouseMove = [this, i](int b, int s, float x, float y) { PctRotation_MouseMove(i, b, s, x, y); };
    p.MouseUp = [this, i](int b, int s, float x, float y) { PctRotation_MouseUp(i, b, s, x, y); };
  }
}

// Describes the grid's current row, so that row must be set beforehand. Key 12, id A3 and comment
// "fault" give "12/ A3: fault".
std::string frmOrvaneProcessingSheet::DataDetailText() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  const int r = grid.Row();
  return grid.TextMatrix(r, pg::colRowKey) + "/ " + grid.TextMatrix(r, pg::colId) + ": " +
         grid.TextMatrix(r, pg::colComments);
}

// Index picks the label: 5 belongs to the stereonet tab and 8 to the rotation tab. The tool tip
// repeats the caption.
void frmOrvaneProcessingSheet::ShowDataDetailLine(int Index) {
  const std::string text = DataDetailText();
  auto& detail = Ctl<forms::Label>("lblDataDetail", Index);
  detail.Caption(text);
  detail.ToolTipText(text);
  detail.Visible(true);
}

void frmOrvaneProcessingSheet::GraphicsPopup(forms::PictureBox& picture, int Index, float X, float Y) {
  // The position is shown first and IntClosestDataRow is tested afterwards; 0 means no row, and
  // the menu entry is then disabled. The popup comes last, once the entry has its state.
  DisplayCursorPosition(picture, Index, X, Y);
  Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Enabled(IntClosestDataRow != 0);
  PopupMenu(Ctl<forms::Menu>("mnuGraphics"));
}

// ---- Stereonet tab ------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::pctStereonet_DragOver(int Index) {
  // Runs on every drag-over event and replaces whatever the clipboard held, so the picture dragged
  // over last is the one that stays.
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetImage(Ctl<forms::PictureBox>("pctStereonet", Index).Surface());
}

void frmOrvaneProcessingSheet::pctStereonet_LostFocus(int Index) {
  // The flag goes down with the focus, and the coordinate labels 12 to 15 are hidden along with
  // it.
  bStereonetHasFocus.at(Slot(Index)) = false;
  Ctl<forms::PictureBox>("pctStereonet", Index).Appearance(forms::vbFlat);
  for (int i = 12; i <= 15; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
}

void frmOrvaneProcessingSheet::pctStereonet_MouseDown(int Index, int Button, int, float X, float Y) {
  auto& picture = Ctl<forms::PictureBox>("pctStereonet", Index);
  bStereonetHasFocus.at(Slot(Index)) = true;
  picture.Appearance(forms::vb3D);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  auto& legend = Ctl<forms::PictureBox>("pctStereonet", 1);
  // Picture 1 comes to the front when it is the one pressed and goes to the back when another is,
  // so that it does not cover the net in use.
  legend.ZOrder(Index == 1 ? 0 : 1);
  if (Button == forms::vbLeftButton) {
    // Each net has its own mouse-down flag, and picture 1 sets neither. The detail line and the
    // coordinate labels swap places while the button is held; pctStereonet_MouseUp swaps them back
    // for pictures 0 and 2.
    if (Index == 0) bStereonetMouseDown = true;
    if (Index == 2) bFrohlichMouseDown = true;
    Ctl<forms::Label>("lblDataDetail", 5).Visible(false);
    for (int i = 12; i <= 15; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
  } else if (Button == forms::vbRightButton) {
    GraphicsPopup(picture, Index, X, Y);
  }
}

void frmOrvaneProcessingSheet::pctStereonet_MouseMove(int Index, int, int, float X, float Y) {
  auto& picture = Ctl<forms::PictureBox>("pctStereonet", Index);
  // Picture 1 has no cursor read-out.
  if (Index == 0 || Index == 2) DisplayCursorPosition(picture, Index, X, Y);
  // The 3D look doubles as the sign that the picture was pressed: MouseDown sets it, while
  // LostFocus and the release on a net take it away. Moving over a flat net still updates the
  // position but leaves the labels as they are.
  if (picture.Appearance() == forms::vb3D) {
    for (int i = 12; i <= 15; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
    Ctl<forms::Label>("lblDataDetail", 5).Visible(false);
  }
}

void frmOrvaneProcessingSheet::pctStereonet_MouseUp(int Index, int Button, int, float, float) {
  if (Index == 0 || Index == 2) {
    if (Index == 0) bStereonetMouseDown = false;
    if (Index == 2) bFrohlichMouseDown = false;
    auto& picture = Ctl<forms::PictureBox>("pctStereonet", Index);
    // AutoRedraw is turned off before Cls so that the clearing applies to what was drawn over the
    // net during the move, not to the net itself.
    picture.AutoRedraw(false);
    picture.Surface().Cls();
    picture.Appearance(forms::vbFlat);
    if (Button == forms::vbLeftButton) RepositionLoadedFormsInFront();
    Ctl<forms::Label>("lblDataDetail", 5).Visible(true);
    for (int i = 12; i <= 15; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
  }
  // Reached for picture 1 as well, where the detail line is the only thing refreshed on release
  // apart from the window order.
  ShowDataDetailLine(5);
  if (Button == forms::vbLeftButton) RepositionLoadedFormsInFront();
}

// ---- Rotation tab -------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::PctRotation_LostFocus(int Index) {
  bRotationHasFocus.at(Slot(Index)) = false;
  Ctl<forms::PictureBox>("PctRotation", Index).Appearance(forms::vbFlat);
}

void frmOrvaneProcessingSheet::PctRotation_MouseDown(int Index, int Button, int, float X, float Y) {
  auto& picture = Ctl<forms::PictureBox>("PctRotation", Index);
  bRotationHasFocus.at(Slot(Index)) = true;
  picture.Appearance(forms::vb3D);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  // Only pictures 0 and 1 have a read-out, so a left press on 2 or 3 just marks the picture
  // active. The right button opens the menu on all four.
  if (Button == forms::vbLeftButton && Index <= 1) {
    bRotationMouseDown.at(Slot(Index)) = true;
    for (int i = 24; i <= 31; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
  } else if (Button == forms::vbRightButton) {
    GraphicsPopup(picture, Index, X, Y);
  }
}

void frmOrvaneProcessingSheet::PctRotation_MouseMove(int Index, int, int, float X, float Y) {
  // Follows the cursor whether or not a button is down; pictures 2 and 3 are left out.
  if (Index <= 1) DisplayCursorPosition(Ctl<forms::PictureBox>("PctRotation", Index), Index, X, Y);
}

void frmOrvaneProcessingSheet::PctRotation_MouseUp(int Index, int Button, int, float, float) {
  // Both nets are flattened on any release, whichever picture it came from. Pictures 2 and 3 lose
  // their 3D look in PctRotation_LostFocus.
  for (int i = 0; i <= 1; ++i) Ctl<forms::PictureBox>("PctRotation", i).Appearance(forms::vbFlat);
  // Reset ahead of the return below, so that a release on picture 2 or 3 clears it too.
  oProcessingRotationInterface->DataHighlighted = false;
  if (Index > 1) return;
  bRotationMouseDown.at(Slot(Index)) = false;
  auto& picture = Ctl<forms::PictureBox>("PctRotation", Index);
  picture.AutoRedraw(false);
  picture.Surface().Cls();
  if (Button == forms::vbLeftButton) RepositionLoadedFormsInFront();
  for (int i = 24; i <= 31; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
  auto& grid = Ctl<forms::Grid>("DataNew");
  // The grid moves to the closest data row only if that row exists: with 10 rows, 9 is accepted,
  // while 0 and 10 leave the current row alone. This has to come before ShowDataDetailLine, which
  // describes the grid's current row.
  if (IntClosestDataRow > 0 && IntClosestDataRow < grid.Rows()) grid.Row(IntClosestDataRow);
  ShowDataDetailLine(8);
}
