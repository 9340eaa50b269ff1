// The worksheet's dividers: the data pane's top, the subset manager's right edge and each tab's
// side frame, shown on hover and dragged with the mouse.
#include "platform/forms/Frame.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/ProcessingSheetLayout.h"

namespace L = ProcessingSheetLayout;

namespace {

void ShowLine(forms::Form& f, const char* name, int index, bool v) {
  if (forms::Control* c = f.Find(name, index)) c->Visible(v);
}

}  // namespace

void cProcessingLayoutSteps::fraData_MouseDown() { bDragDataBorder = true; }

void cProcessingLayoutSteps::fraData_MouseMove(float X, float Y) {
  auto& data = views_.sheet.fraData();
  if (!bDragDataBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraData"}, data.Width(), X, Y);
    intFrameBorder = h.border;
    ws.MousePointer(h.pointer);
    if (h.border) ShowLine(ws, "LnLine", 0, true);
    else {
      ShowLine(ws, "LnLine", 0, false);
      ShowLine(ws, "LnLine", 1, false);
    }
    return;
  }
  if (data.Top() < 3350) {
    data.Top(3350);
    bDragDataBorder = false;
    return;
  }
  L::Geometry g(ws);
  if (!L::DragFrameBorder(g, LayoutState, {"fraData"}, X, Y, intFrameBorder, ws.CurrentTab())) {
    g.Apply();
    return;
  }
  L::DataDividerPanes(g);
  g.Apply();
  ws.MousePointer(forms::vbSizeNS);
  ResizeTabInterior(false);
}

void cProcessingLayoutSteps::fraData_MouseUp() {
  ws.MousePointer(forms::vbDefault);
  bDragDataBorder = false;
  ShowLine(ws, "LnLine", 0, false);
  ResizeTabInterior(true);
}

void cProcessingLayoutSteps::fraSubsetManager_MouseDown() { bDragSubsetManagerBorder = true; }

void cProcessingLayoutSteps::fraSubsetManager_MouseMove(float X, float Y) {
  auto& subsets = views_.sheet.fraSubsetManager();
  if (!bDragSubsetManagerBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraSubsetManager"}, subsets.Width(), X, Y);
    intFrameBorder = h.border;
    ws.MousePointer(h.pointer);
    if (h.border) ShowLine(ws, "LnLine", 1, true);
    else {
      ShowLine(ws, "LnLine", 0, false);
      ShowLine(ws, "LnLine", 1, false);
    }
    return;
  }
  L::Geometry g(ws);
  const int W = subsets.Width();
  if (W < 500) {
    g("fraSubsetManager").W(500);
    bDragSubsetManagerBorder = false;
  } else if (W > 5000) {
    g("fraSubsetManager").W(5000);
    bDragSubsetManagerBorder = false;
  } else if (L::DragFrameBorder(g, LayoutState, {"fraSubsetManager"}, X, Y, intFrameBorder, ws.CurrentTab())) {
    L::SubsetManagerPanes(g, LayoutWindow().width);
    ws.MousePointer(forms::vbSizeWE);
  }
  L::SubsetManagerEdge(g);
  g.Apply();
}

void cProcessingLayoutSteps::fraSubsetManager_MouseUp() {
  ws.MousePointer(forms::vbDefault);
  bDragSubsetManagerBorder = false;
  ShowLine(ws, "LnLine", 1, false);
  switches_.bFormInitialize = false;
}

void cProcessingLayoutSteps::fraProcessing_MouseDown(int Index) {
  if (Index == 0) return;
  bDragOptionFrameBorder = true;
  intDragMoveCount = 0;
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
    ws.MousePointer(h.pointer);
    if (h.border) ShowLine(ws, "ProcessingVLine", Index, true);
    else {
      ShowLine(ws, "LnLine", 0, false);
      ShowLine(ws, "LnLine", 1, false);
      ShowLine(ws, "ProcessingVLine", Index, false);
    }
    return;
  }
  if (intDragMoveCount <= 2) return;
  auto& margin = LayoutState.intGraphicMargin[static_cast<std::size_t>(Index)];
  if (margin < 240) {
    margin = 240;
    bDragOptionFrameBorder = false;
    return;
  }
  L::Geometry g(ws);
  const bool moved = L::DragFrameBorder(g, LayoutState, {"fraProcessing", Index}, X, Y, intFrameBorder, ws.CurrentTab());
  g.Apply();
  if (moved) ws.MousePointer(forms::vbSizeWE);
}

void cProcessingLayoutSteps::fraProcessing_MouseUp(int Index) {
  if (Index == 0) return;
  ws.MousePointer(forms::vbDefault);
  bDragOptionFrameBorder = false;
  ShowLine(ws, "ProcessingVLine", Index, false);
  if (views_.sheet.fraProcessing(Index).Left() != intDragStartLeft) ResizeTabInterior(true);
}
