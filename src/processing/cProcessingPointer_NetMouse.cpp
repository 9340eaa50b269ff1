// The mouse on the optimisation tab's pictures and the Mohr tab's diagram and net: the active
// picture, the read-out while a button is held, picking a datum within 2 degrees (2 stress units
// on the Mohr diagram), and the axis drag on the result net: a move within 3 degrees of a stress
// axis grabs it, further moves turn the tensor about one of the other two axes, and the release
// commits the rotation through the axis's rotation bar and EndAxisRotation.
#include "processing/cProcessingPointer.h"
#include "engines/PendingWork.h"

#include <cmath>
#include <string>

#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingStressControlsLink.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/ReadoutLabels.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr int kInsert = 1;

// Removes the temporary marks of a picture and leaves its drawing.
void ClearMarks(forms::PictureBox& picture) {
  picture.AutoRedraw(false);
  picture.Surface().Cls();
}

}  // namespace

void cProcessingPointer::RaisePicture(forms::PictureBox& picture, bool raised) {
  picture.Appearance(raised ? 1 : 0);
}

// ---- The optimisation pictures ---------------------------------------------------------------------------

void cProcessingPointer::pctShearStereonet_GotFocus(int Index) {
  if (Index < 0 || Index > 2) return;
  bShearStereonetHasFocus[static_cast<std::size_t>(Index)] = true;
  RaisePicture(views_.shear.pctShearStereonet(Index), true);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
}

void cProcessingPointer::pctShearStereonet_LostFocus(int Index) {
  if (Index < 0 || Index > 2) return;
  bShearStereonetHasFocus[static_cast<std::size_t>(Index)] = false;
  RaisePicture(views_.shear.pctShearStereonet(Index), false);
  auto& picture = views_.shear.pctShearStereonet(Index);
  picture.Refresh();
  if (Index != 0) return;
  // The grid's current datum is marked again (and on the Mohr diagrams).
  auto& grid = views_.sheet.DataNew();
  engines_.oProcessingShearInterface->NetHighlightData(picture, grid.Row());
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Optimisation, false);
  DataDetailLabel(views_.sheet.Window(), ProcessingTab::Optimisation).Visible(true);
}

void cProcessingPointer::pctShearStereonet_MouseDown(int Index, int Button, int, float, float) {
  if (Index < 0 || Index > 2) return;
  bShearStereonetHasFocus[static_cast<std::size_t>(Index)] = true;
  RaisePicture(views_.shear.pctShearStereonet(Index), true);
  if (Button == forms::vbLeftButton) {
    if (Index == 0) {
      bShearStereonetMouseDown = true;
      ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Optimisation, true);
    } else if (Index == 2) {
      bMohrStereonetMouseDown = true;
    }
    if (forms::Label* detail = views_.sheet.lblDataDetailIfPresent(DataDetailIndex(worksheet_.ActiveTab())))
      detail->Visible(false);
    ShowCoordReadout(views_.sheet.Window(), ProcessingTab::MohrCircle, true);
  } else if (Button == forms::vbRightButton) {
    views_.sheet.mnuGraphicsSetMinorIndexTo9().Enabled(focus_.closestDataRow != 0);
    views_.sheet.PopupGraphicsMenuWithResults();
  }
}

void cProcessingPointer::pctShearStereonet_MouseMove(int Index, int, int, float X, float Y) {
  // Over the stress insert nothing is shown.
  if (Index == kInsert) return;
  DisplayCursorPosition(views_.shear.pctShearStereonet(Index), Index == 0 ? 0 : 2, X, Y);
}

void cProcessingPointer::pctShearStereonet_MouseUp(int Index, int Button, int, float, float) {
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  // A rotation dragged on the result net is committed through the rotation bar of its axis.
  if (intAxisToRotate > 0 && intRotationAxis > 0 && intRotationAxis <= 3 && sngRotationAngle > -90.0f &&
      sngRotationAngle < 90.0f) {
    const int axis = intRotationAxis;
    auto& bar = views_.shear.hscShearAxisRotationAngle(axis);
    // The bar steps the editor to the angle dragged; a bar already there (the drag moved it) is
    // given its Change, which steps once unless the editor holds that angle.
    bar.Value(static_cast<int>(mOrvaneMain::RoundHalfEven(sngRotationAngle)));
    bar.Change();
    stressControls_.EndAxisRotation(axis);
    intAxisToRotate = 0;
    sngRotationAngle = 0;
    ShowUncertaintiesOutOfDate(flags_, {&views_.shear.cmdShearRegressionCurvesUpdate(0), &views_.shear.cmdShearRegressionCurvesUpdate(1), &views_.shear.cmdShearRegressionCurvesUpdate(2)}, true);
    e.DrawStressArrowsOnNet();
  }
  RaisePicture(views_.shear.pctShearStereonet(Index), false);
  if (Index == kInsert) return;
  if (Index == 0) {
    bShearStereonetMouseDown = false;
    ClearMarks(views_.shear.pctShearStereonet(0));
  } else if (Index == 2) {
    bMohrStereonetMouseDown = false;
    ClearMarks(views_.shear.pctMohr());
    ClearMarks(views_.shear.pctShearStereonet(2));
  }
  if (Button == forms::vbLeftButton) worksheet_.RepositionLoadedFormsInFront();
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::Optimisation, false);
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::MohrCircle, false);
  auto& grid = views_.sheet.DataNew();
  if (focus_.closestDataRow > 0 && focus_.closestDataRow < grid.Rows()) grid.Row(focus_.closestDataRow);
  ShowDataDetail(views_.sheet.Window(), Index == 0 ? ProcessingTab::Optimisation : ProcessingTab::MohrCircle);
}

// ---- The Mohr diagram --------------------------------------------------------------------------------------

void cProcessingPointer::pctMohr_MouseDown(int Button, int, float, float) {
  bMohrHasFocus = true;
  RaisePicture(views_.shear.pctMohr(), true);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  bMohrMouseDown = true;
  if (forms::Label* detail = views_.sheet.lblDataDetailIfPresent(DataDetailIndex(worksheet_.ActiveTab())))
    detail->Visible(false);
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::MohrCircle, true);
  if (Button != forms::vbRightButton) return;
  views_.sheet.mnuGraphicsSetMinorIndexTo9().Enabled(focus_.closestDataRow != 0);
  views_.sheet.PopupGraphicsMenuWithResults();
}

void cProcessingPointer::pctMohr_MouseMove(int, int, float X, float Y) {
  DisplayCursorPosition(views_.shear.pctMohr(), 0, X, Y);
}

void cProcessingPointer::pctMohr_MouseUp(int Button, int, float, float) {
  bMohrMouseDown = false;
  ClearMarks(views_.shear.pctMohr());
  ClearMarks(views_.shear.pctShearStereonet(2));
  RaisePicture(views_.shear.pctMohr(), false);
  if (Button != forms::vbLeftButton) return;
  auto& grid = views_.sheet.DataNew();
  if (focus_.closestDataRow > 0 && focus_.closestDataRow < grid.Rows()) {
    gridEditor_.FgUnhighlightRow(grid.Row());
    grid.Row(focus_.closestDataRow);
    gridEditor_.FgHighlightRowNew();
    if (grid.CanSetFocus()) grid.SetFocus();
  }
  if (forms::Label* detail = views_.sheet.lblDataDetailIfPresent(DataDetailIndex(worksheet_.ActiveTab())))
    detail->Visible(true);
  worksheet_.RepositionLoadedFormsInFront();
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::MohrCircle, false);
}

void cProcessingPointer::pctMohr_LostFocus() {
  auto& mohr = views_.shear.pctMohr();
  ClearMarks(mohr);
  bMohrHasFocus = false;
  RaisePicture(views_.shear.pctMohr(), false);
  views_.shear.pctShearStereonet(0).Refresh();
  auto& grid = views_.sheet.DataNew();
  const MohrPointValues v = gridEditor_.MohrValuesOfRow(grid.Row());
  ShowCoordReadout(views_.sheet.Window(), ProcessingTab::MohrCircle, true);
  engines_.oProcessingMohrInterface->PlotMohrPoint(v.Nmag, v.Tmag, v.Wt, v.Fsense, v.Fact, 2.0f, 0xFF, false, 0, 0);
}
