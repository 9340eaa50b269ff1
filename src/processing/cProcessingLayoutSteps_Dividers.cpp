// The worksheet's dividers: the data pane's top, the subset manager's right edge and each tab's
// side frame, shown on hover and dragged with the mouse.
#include "platform/forms/Frame.h"
#include "platform/forms/Line.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/cProcessingLayoutStepsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"

namespace L = ProcessingSheetLayout;

namespace {

// A null line is skipped, so a caller can pass what ProcessingVLineIfPresent returns without
// testing it.
void ShowLine(forms::Line* line, bool v) {
  if (line) line->Visible(v);
}

}  // namespace

// The press only arms the drag; which border moves is the intFrameBorder that the last hover move
// left, a field the three kinds of frame share.
void cProcessingLayoutSteps::fraData_MouseDown() { bDragDataBorder = true; }

void cProcessingLayoutSteps::fraData_MouseMove(float X, float Y) {
  auto& data = views_.sheet.fraData();
  if (!bDragDataBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraData"}, data.Width(), X, Y);
    intFrameBorder = h.border;
    views_.sheet.MousePointer(h.pointer);
    if (h.border) ShowLine(&views_.sheet.LnLine(0), true);
    else {
      ShowLine(&views_.sheet.LnLine(0), false);
      ShowLine(&views_.sheet.LnLine(1), false);
    }
    return;
  }
  // Tests the top that earlier moves left: at 3340 the pane is put back to 3350 and the drag ends,
  // so further moves only hover until the next press.
  if (data.Top() < 3350) {
    data.Top(3350);
    bDragDataBorder = false;
    return;
  }
  // The rules work on a copy of the geometry; the controls keep their places until Apply.
  L::Geometry g = window_.LayoutGeometry();
  if (!L::DragFrameBorder(g, LayoutState, {"fraData"}, X, Y, intFrameBorder, worksheet_.CurrentTab())) {
    g.Apply();
    return;
  }
  L::DataDividerPanes(g);
  g.Apply();
  views_.sheet.MousePointer(forms::vbSizeNS);
  // Lays out the interiors without a redraw on each move; the release asks for that once.
  ResizeTabInterior(false);
}

void cProcessingLayoutSteps::fraData_MouseUp() {
  views_.sheet.MousePointer(forms::vbDefault);
  bDragDataBorder = false;
  ShowLine(&views_.sheet.LnLine(0), false);
  ResizeTabInterior(true);
}

void cProcessingLayoutSteps::fraSubsetManager_MouseDown() { bDragSubsetManagerBorder = true; }

void cProcessingLayoutSteps::fraSubsetManager_MouseMove(float X, float Y) {
  auto& subsets = views_.sheet.fraSubsetManager();
  if (!bDragSubsetManagerBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraSubsetManager"}, subsets.Width(), X, Y);
    intFrameBorder = h.border;
    views_.sheet.MousePointer(h.pointer);
    if (h.border) ShowLine(&views_.sheet.LnLine(1), true);
    else {
      ShowLine(&views_.sheet.LnLine(0), false);
      ShowLine(&views_.sheet.LnLine(1), false);
    }
    return;
  }
  L::Geometry g = window_.LayoutGeometry();
  // This is the width before the present move. A pane already at 5100 is set to 5000 and the drag
  // ends, while exactly 500 or 5000 can still be dragged.
  const int W = subsets.Width();
  if (W < 500) {
    g("fraSubsetManager").W(500);
    bDragSubsetManagerBorder = false;
  } else if (W > 5000) {
    g("fraSubsetManager").W(5000);
    bDragSubsetManagerBorder = false;
  } else if (L::DragFrameBorder(g, LayoutState, {"fraSubsetManager"}, X, Y, intFrameBorder, worksheet_.CurrentTab())) {
    L::SubsetManagerPanes(g, LayoutWindow().width);
    views_.sheet.MousePointer(forms::vbSizeWE);
  }
  // Runs after a limit was applied as well as after a move, so the edge is worked out from the
  // width the copy now holds.
  L::SubsetManagerEdge(g);
  g.Apply();
}

void cProcessingLayoutSteps::fraSubsetManager_MouseUp() {
  views_.sheet.MousePointer(forms::vbDefault);
  bDragSubsetManagerBorder = false;
  ShowLine(&views_.sheet.LnLine(1), false);
  switches_.bFormInitialize = false;
}

void cProcessingLayoutSteps::fraProcessing_MouseDown(int Index) {
  if (Index == 0) return;
  bDragOptionFrameBorder = true;
  intDragMoveCount = 0;
  // Kept for the release, which compares it with the frame's left edge then.
  intDragStartLeft = views_.sheet.fraProcessing(Index).Left();
}

void cProcessingLayoutSteps::fraProcessing_MouseMove(int Index, float X, float Y) {
  if (Index == 0) return;
  // The count only tells the first two moves after a press from the later ones.
  if (intDragMoveCount < 3) ++intDragMoveCount;
  auto& frame = views_.sheet.fraProcessing(Index);
  if (!bDragOptionFrameBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraProcessing", Index}, frame.Width(), X, Y);
    intFrameBorder = h.border;
    views_.sheet.MousePointer(h.pointer);
    if (h.border) ShowLine(views_.sheet.ProcessingVLineIfPresent(Index), true);
    else {
      ShowLine(&views_.sheet.LnLine(0), false);
      ShowLine(&views_.sheet.LnLine(1), false);
      ShowLine(views_.sheet.ProcessingVLineIfPresent(Index), false);
    }
    return;
  }
  // The press set the count to 0, so moves one and two stop here and the third is the first to
  // drag; a click with a slight wobble leaves the frame in place.
  if (intDragMoveCount <= 2) return;
  // A reference into the layout state, so the floor of 240 written below remains for later layout
  // passes. A margin of 200 becomes 240 and ends the drag without moving the frame in this call.
  auto& margin = LayoutState.intGraphicMargin[static_cast<std::size_t>(Index)];
  if (margin < 240) {
    margin = 240;
    bDragOptionFrameBorder = false;
    return;
  }
  L::Geometry g = window_.LayoutGeometry();
  const bool moved = L::DragFrameBorder(g, LayoutState, {"fraProcessing", Index}, X, Y, intFrameBorder, worksheet_.CurrentTab());
  g.Apply();
  if (moved) views_.sheet.MousePointer(forms::vbSizeWE);
}

void cProcessingLayoutSteps::fraProcessing_MouseUp(int Index) {
  if (Index == 0) return;
  views_.sheet.MousePointer(forms::vbDefault);
  bDragOptionFrameBorder = false;
  ShowLine(views_.sheet.ProcessingVLineIfPresent(Index), false);
  // A click, or a drag that ends where it began, costs no layout pass or redraw.
  if (views_.sheet.fraProcessing(Index).Left() != intDragStartLeft) ResizeTabInterior(true);
}
