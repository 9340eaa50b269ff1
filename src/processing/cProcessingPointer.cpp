// The pictures of the stereonet, statistics, P-B-T, rose and rotation tabs: the marked picture
// and the copy target, the read-out while the left button is held on a net, the Graphics menu on
// the right button, the datum picked made the grid's current row on release with its data-detail
// line, the picking of nuclei on the statistics and P-B-T nets handed to the tab's controls, and
// the stereonet tab's images copied by a drag over them.
#include "processing/cProcessingPointer.h"

#include <string>

#include "engines/cProcessingRotationInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/Services.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingTabControlsLink.h"
#include "processing/ReadoutLabels.h"

namespace pg = ProcessingGridColumns;

namespace {
// Converts a control index for the at() calls on the flag arrays. A negative index becomes a huge
// unsigned value, which at() rejects by throwing instead of reading outside the array.
std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// The position is refreshed before the menu opens, so the enabling test reads closestDataRow after
// that call. Row 0 stands for no datum and leaves the menu item disabled.
void cProcessingPointer::GraphicsPopup(forms::PictureBox& picture, int Index, float X, float Y) {
  DisplayCursorPosition(picture, Index, X, Y);
  views_.sheet.mnuGraphicsSetMinorIndexTo9().Enabled(focus_.closestDataRow != 0);
  views_.sheet.PopupMenu(views_.sheet.mnuGraphics());
}

// ---- P-B-T tab ----------------------------------------------------------------------------------

const int& cProcessingPointer::CurrentPBTPicture() const { return focus_.currentPbtPicture; }
// Returned by reference, so a caller that keeps it sees later changes of the shared focus state
// and not a snapshot.
const int& cProcessingPointer::ClosestDataRow() const { return focus_.closestDataRow; }

// Records the current picture, then decides whether the subset caption, count list and button
// belong on screen. Picture 0 hides all three; the others show them only if the last press
// recorded by pctPBT_MouseDown was the left button.
void cProcessingPointer::pctPBT_GotFocus(int Index) {
  focus_.currentPbtPicture = Index;
  auto& caption = views_.pbt.lblPBTan(32);
  auto& count = views_.sheet.cmbStatSubsets(2);
  auto& assess = views_.sheet.cmdStatSubsets(2);
  if (Index == 0) {
    caption.Visible(false);
    count.Visible(false);
    assess.Visible(false);
    return;
  }
  // After a press of another button the current picture has changed, but the subset controls stay
  // as they were.
  if (intPBTLastButton != forms::vbLeftButton) return;
  assess.Visible(true);
  static const char* const kCaptions[] = {"", "p axis subsets", "b axis subsets", "t axis subsets"};
  // The caption and count are reset only when the axis picture changes, so coming back to the same
  // one keeps the count chosen there. The limit of 3 also keeps the index inside kCaptions, which
  // has entries 0 to 3.
  if (Index <= 3 && intPBTSubsetsCaption != Index) {
    intPBTSubsetsCaption = Index;
    caption.Caption(kCaptions[Index]);
    // An empty list has no entry 0 to select, hence the test.
    if (count.ListCount() > 0) count.ListIndex(0);
  }
  caption.Visible(true);
  count.Visible(true);
}

// Undoes the marks of pctPBT_MouseDown and swaps the labels back: the coordinates are hidden and
// the data-detail line returns.
void cProcessingPointer::pctPBT_LostFocus(int Index) {
  bPBTHasFocus.at(Slot(Index)) = false;
  views_.pbt.pctPBT(Index).Appearance(forms::vbFlat);
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::PbtAxes, false);
  DataDetailLabel(views_.sheet.Window(), ProcessingTab::PbtAxes).Visible(true);
}

// Any button marks the picture and makes it the copy target. A left press then starts either a
// nucleus pick or a coordinate read-out, and a right press opens the Graphics menu. Picture 4 is
// marked but has no read-out.
void cProcessingPointer::pctPBT_MouseDown(int Index, int Button, int, float, float) {
  bPBTHasFocus.at(Slot(Index)) = true;
  views_.pbt.pctPBT(Index).Appearance(forms::vb3D);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  intPBTLastButton = Button;
  if (Button == forms::vbLeftButton) {
    if (Index == 4) return;
    bPBTMouseDown.at(Slot(Index)) = true;
    // While a pick is under way on an axis net, the press belongs to the tab's controls, and the
    // return keeps the coordinate read-out from replacing the data-detail line.
    if (Index >= 1 && Index <= 3 && tabControls_.PBTPicking(Index).bPicking) {
      tabControls_.PbtNucleusPick(Index);
      return;
    }
    DataDetailLabel(views_.sheet.Window(), ProcessingTab::PbtAxes).Visible(false);
    ShowCoordReadout(views_.sheet.Window(), ProcessingTab::PbtAxes, true);
  } else if (Button == forms::vbRightButton) {
    // No position is read here, so the menu item follows closestDataRow as it already stands.
    views_.sheet.mnuGraphicsSetMinorIndexTo9().Enabled(focus_.closestDataRow != 0);
    views_.sheet.PopupGraphicsMenuWithResults();
  }
}

// While picking, moves drive the nucleus preview and skip the position tracking. Otherwise the
// position is followed on every move, with or without a button held.
void cProcessingPointer::pctPBT_MouseMove(int Index, int, int, float X, float Y) {
  if (Index == 4) return;
  if (Index >= 1 && Index <= 3 && tabControls_.PBTPicking(Index).bPicking) {
    tabControls_.PbtNucleusPreview(Index, X, Y);
    return;
  }
  auto& picture = views_.pbt.pctPBT(Index);
  DisplayCursorPosition(picture, Index, X, Y);
  // Any button raises the picture, but only the left one sets the mouse-down flag; requiring both
  // keeps a right press from swapping the labels.
  if (picture.Appearance() == forms::vb3D && bPBTMouseDown.at(Slot(Index))) {
    ShowCoordReadout(views_.sheet.Window(), ProcessingTab::PbtAxes, true);
    DataDetailLabel(views_.sheet.Window(), ProcessingTab::PbtAxes).Visible(false);
  }
}

// Ends the press for any button, then makes the datum closest to the pointer the grid's current
// row and describes it in the data-detail line.
void cProcessingPointer::pctPBT_MouseUp(int Index, int Button, int, float, float) {
  views_.pbt.pctPBT(Index).Appearance(forms::vbFlat);
  if (Index == 4) return;
  bPBTMouseDown.at(Slot(Index)) = false;
  // All four nets are cleared, not only the one released. In the Visual Basic picture model,
  // clearing with AutoRedraw off removes temporary drawing and leaves the persistent image.
  for (int i = 0; i <= 3; ++i) {
    auto& p = views_.pbt.pctPBT(i);
    p.AutoRedraw(false);
    p.Surface().Cls();
  }
  if (Button == forms::vbLeftButton) worksheet_.RepositionLoadedFormsInFront();
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::PbtAxes, false);
  auto& grid = views_.sheet.DataNew();
  // Row 0 and rows past the end are refused: with 20 rows, only 1 to 19 are accepted. Otherwise
  // the grid keeps its row, and the detail text below describes that one.
  if (focus_.closestDataRow > 0 && focus_.closestDataRow < grid.Rows()) grid.Row(focus_.closestDataRow);
  const int r = grid.Row();
  const std::string text = pg::DatumDetail(grid, r);
  auto& detail = DataDetailLabel(views_.sheet.Window(), ProcessingTab::PbtAxes);
  detail.Caption(text);
  detail.ToolTipText(text);
  detail.Visible(true);
}

// ---- Stereonet tab ------------------------------------------------------------------------------

void cProcessingPointer::pctStereonet_DragOver(int Index) {
  // Each drag event over a picture replaces whatever the clipboard held with that picture's image.
  Clipboard& clip = Services::clipboard();
  clip.Clear();
  clip.SetImage(views_.stereonet.pctStereonet(Index).Surface());
}

void cProcessingPointer::pctStereonet_LostFocus(int Index) {
  bStereonetHasFocus.at(Slot(Index)) = false;
  views_.stereonet.pctStereonet(Index).Appearance(forms::vbFlat);
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Stereonet, false);
}

// Marks the picture for any button. A left press swaps the data-detail line for the coordinates,
// and a right press opens the Graphics menu through GraphicsPopup.
void cProcessingPointer::pctStereonet_MouseDown(int Index, int Button, int, float X, float Y) {
  auto& picture = views_.stereonet.pctStereonet(Index);
  bStereonetHasFocus.at(Slot(Index)) = true;
  picture.Appearance(forms::vb3D);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  auto& legend = views_.stereonet.pctStereonet(1);
  // Order 0 is the front and 1 the back, so pressing the legend raises it and pressing another
  // picture sends it behind.
  legend.ZOrder(Index == 1 ? 0 : 1);
  if (Button == forms::vbLeftButton) {
    // Pictures 0 and 2 each have their own hold flag, which pctStereonet_MouseUp clears; the
    // legend, picture 1, has none.
    if (Index == 0) bStereonetMouseDown = true;
    if (Index == 2) bFrohlichMouseDown = true;
    DataDetailLabel(views_.sheet.Window(), ProcessingTab::Stereonet).Visible(false);
    ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Stereonet, true);
  } else if (Button == forms::vbRightButton) {
    GraphicsPopup(picture, Index, X, Y);
  }
}

void cProcessingPointer::pctStereonet_MouseMove(int Index, int, int, float X, float Y) {
  auto& picture = views_.stereonet.pctStereonet(Index);
  if (Index == 0 || Index == 2) DisplayCursorPosition(picture, Index, X, Y);
  // The raised look given by pctStereonet_MouseDown stands for a press in progress, since the
  // release flattens pictures 0 and 2 again.
  if (picture.Appearance() == forms::vb3D) {
    ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Stereonet, true);
    DataDetailLabel(views_.sheet.Window(), ProcessingTab::Stereonet).Visible(false);
  }
}

// Only pictures 0 and 2 have a hold to end: flag, temporary drawing, raised look and coordinates.
// A release on the legend goes straight to refreshing the data-detail line.
void cProcessingPointer::pctStereonet_MouseUp(int Index, int Button, int, float, float) {
  if (Index == 0 || Index == 2) {
    if (Index == 0) bStereonetMouseDown = false;
    if (Index == 2) bFrohlichMouseDown = false;
    auto& picture = views_.stereonet.pctStereonet(Index);
    picture.AutoRedraw(false);
    picture.Surface().Cls();
    picture.Appearance(forms::vbFlat);
    if (Button == forms::vbLeftButton) worksheet_.RepositionLoadedFormsInFront();
    DataDetailLabel(views_.sheet.Window(), ProcessingTab::Stereonet).Visible(true);
    ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Stereonet, false);
  }
  ShowDataDetail(views_.sheet.Window(), ProcessingTab::Stereonet);
  if (Button == forms::vbLeftButton) worksheet_.RepositionLoadedFormsInFront();
}

// ---- Rotation tab -------------------------------------------------------------------------------

void cProcessingPointer::PctRotation_LostFocus(int Index) {
  bRotationHasFocus.at(Slot(Index)) = false;
  views_.rotation.PctRotation(Index).Appearance(forms::vbFlat);
}

// The read-out starts only for a left press on pictures 0 and 1, which also have the hold flags.
// The right-button menu opens on any picture.
void cProcessingPointer::PctRotation_MouseDown(int Index, int Button, int, float X, float Y) {
  auto& picture = views_.rotation.PctRotation(Index);
  bRotationHasFocus.at(Slot(Index)) = true;
  picture.Appearance(forms::vb3D);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (Button == forms::vbLeftButton && Index <= 1) {
    bRotationMouseDown.at(Slot(Index)) = true;
    ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Rotations, true);
  } else if (Button == forms::vbRightButton) {
    GraphicsPopup(picture, Index, X, Y);
  }
}

void cProcessingPointer::PctRotation_MouseMove(int Index, int, int, float X, float Y) {
  if (Index <= 1) DisplayCursorPosition(views_.rotation.PctRotation(Index), Index, X, Y);
}

// Both nets are flattened and the highlighting is switched off whichever picture is released.
// Pictures above 1 stop there, having no hold flag or temporary drawing to clear.
void cProcessingPointer::PctRotation_MouseUp(int Index, int Button, int, float, float) {
  for (int i = 0; i <= 1; ++i) views_.rotation.PctRotation(i).Appearance(forms::vbFlat);
  engines_.oProcessingRotationInterface->DataHighlighted(false);
  if (Index > 1) return;
  bRotationMouseDown.at(Slot(Index)) = false;
  auto& picture = views_.rotation.PctRotation(Index);
  picture.AutoRedraw(false);
  picture.Surface().Cls();
  if (Button == forms::vbLeftButton) worksheet_.RepositionLoadedFormsInFront();
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Rotations, false);
  auto& grid = views_.sheet.DataNew();
  // The row is moved before ShowDataDetail is called, so that the line can describe the datum just
  // picked. A closest row of 0 or beyond the grid leaves the selection alone.
  if (focus_.closestDataRow > 0 && focus_.closestDataRow < grid.Rows()) grid.Row(focus_.closestDataRow);
  ShowDataDetail(views_.sheet.Window(), ProcessingTab::Rotations);
}

// ---- Statistics tab -----------------------------------------------------------------------------

void cProcessingPointer::pctStat_LostFocus(int Index) {
  bStatHasFocus.at(Slot(Index)) = false;
  views_.stat.pctStat(Index).Appearance(forms::vbFlat);
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Statistics, false);
}

// An active pick takes the press whichever button was used and returns early, so neither the hold
// flag nor the Graphics menu comes into play until picking ends.
void cProcessingPointer::pctStat_MouseDown(int Index, int Button, int, float X, float Y) {
  bStatHasFocus.at(Slot(Index)) = true;
  auto& net = views_.stat.pctStat(Index);
  net.Appearance(forms::vb3D);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (tabControls_.StatPicking(Index).bPicking) {
    tabControls_.StatNucleusPick(Index);
    return;
  }
  bStatMouseDown.at(Slot(Index)) = true;
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Statistics, true);
  if (Button == forms::vbRightButton) {
    // The position is refreshed first, so the menu item is enabled according to the datum under
    // this press and not an earlier move.
    DisplayCursorPosition(net, Index, X, Y);
    views_.sheet.mnuGraphicsSetMinorIndexTo9().Enabled(focus_.closestDataRow != 0);
    views_.sheet.PopupMenu(views_.sheet.mnuGraphics());
  }
}

void cProcessingPointer::pctStat_MouseMove(int Index, int, int, float X, float Y) {
  if (tabControls_.StatPicking(Index).bPicking) {
    tabControls_.StatNucleusPreview(Index, X, Y);
    return;
  }
  auto& net = views_.stat.pctStat(Index);
  // A disabled net gives no position, yet the read-out is still shown. No press is needed here,
  // unlike on the P-B-T nets.
  if (net.Enabled()) DisplayCursorPosition(net, Index, X, Y);
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Statistics, true);
}

// Clears the temporary drawing of both nets and hides the coordinates. Unlike the P-B-T and
// rotation releases, it leaves the grid's current row unchanged.
void cProcessingPointer::pctStat_MouseUp(int Index, int Button, int, float, float) {
  bStatMouseDown.at(Slot(Index)) = false;
  for (int i = 0; i <= 1; ++i) {
    auto& p = views_.stat.pctStat(i);
    p.AutoRedraw(false);
    p.Surface().Cls();
  }
  views_.stat.pctStat(Index).Appearance(forms::vbFlat);
  if (Button == forms::vbLeftButton) worksheet_.RepositionLoadedFormsInFront();
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Statistics, false);
}

// ---- Rose tab -----------------------------------------------------------------------------------

void cProcessingPointer::pctRose_MouseDown(int Index, int Button) {
  // The rose pictures are only marked and made the copy target; no coordinates are tracked, so the
  // menu opens without updating the item that depends on the closest datum.
  bRoseHasFocus.at(Slot(Index)) = true;
  views_.rose.pctRose(Index).Appearance(forms::vb3D);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (Button == forms::vbRightButton) views_.sheet.PopupMenu(views_.sheet.mnuGraphics());
}

// Takes back both marks set by pctRose_MouseDown, the focus flag and the raised look.
void cProcessingPointer::pctRose_LostFocus(int Index) {
  bRoseHasFocus.at(Slot(Index)) = false;
  views_.rose.pctRose(Index).Appearance(forms::vbFlat);
}

// ---- Right dihedron tab -------------------------------------------------------------------------

void cProcessingPointer::pctDiederStereonet_MouseMove(int Index, int, int, float X, float Y) {
  // Only picture 0 is tracked; moves over any other index are ignored.
  if (Index == 0) DisplayCursorPosition(views_.dieder.pctDiederStereonet(0), 0, X, Y);
}
