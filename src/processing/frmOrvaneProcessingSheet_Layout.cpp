// The worksheet's layout: the thin steps that run the layout rules (ProcessingSheetLayout) on a
// copy of the controls' geometry, apply it, and then do what the pass asks: the redraw of the
// shown tab, the floating boxes, the grid headers, the dialogs kept in front.
#include <algorithm>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/ChildFrame.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/ComboBox.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace L = ProcessingSheetLayout;

namespace {

// The frame each floating box replaces, and the slot of the dialogs in front.
struct FloatingBoxInfo {
  const char* frame;
  int index;
  frmOrvaneProcessingSheet::DialogInFront slot;
};
FloatingBoxInfo Info(L::Box box) {
  switch (box) {
    case L::Box::Dieder:
      return {"fraDiederDataOptimSep", -1, frmOrvaneProcessingSheet::dlgDiederOptimisationSeparation};
    case L::Box::ShearOptim:
      return {"fraShearDataOptimSep", 0, frmOrvaneProcessingSheet::dlgShearOptimisationSeparation};
    case L::Box::Uncertainties: break;
  }
  return {"fraUncertainties", -1, frmOrvaneProcessingSheet::dlgUncertainties};
}

}  // namespace

// ---- Layout passes ----------------------------------------------------------------------------

L::Window frmOrvaneProcessingSheet::LayoutWindow() const {
  // The rules speak of the outer size of a child window with a nominal frame; they are applied
  // to the inner size, so the window lays out alike whatever its frame measures.
  return {ScaleWidth() + forms::kNominalChildFrameWidth,
          ScaleHeight() + forms::kNominalChildFrameHeight, WindowState()};
}

L::Options frmOrvaneProcessingSheet::LayoutOptions() const {
  L::Options o;
  o.bDrawStressSymbol = bDrawStressSymbol;
  o.bDrawAxisLegend = bDrawAxisLegend;
  o.bPlotHistogram = bPlotHistogram;
  o.bDrawStressInsert = bDrawStressInsert;
  o.bDisplayTitle = bDisplayTitle;
  return o;
}

int frmOrvaneProcessingSheet::intRoseView() const { return Ctl<forms::ComboBox>("cmbRosesView").ListIndex(); }

void frmOrvaneProcessingSheet::Form_Resize() {
  const L::Window w = LayoutWindow();
  LayoutState.FormInitialize = bFormInitialize;
  LayoutState.bAutoUpdate = flags.bAutoUpdate;
  L::Geometry g(*this);
  const L::PaneOutcome outcome = L::Panes(g, LayoutState, w);
  if (outcome == L::PaneOutcome::Minimised || outcome == L::PaneOutcome::SizeStored) return;
  L::TabPass pass;
  const bool tabs = outcome == L::PaneOutcome::TabInterior;
  {
    forms::QuietGuard quiet(flags.bControlInitializing);
    if (tabs) {
      L::Floating f;
      f.allow = bAllowFloatingFrames;
      for (int b = 0; b < 3; ++b)
        f.loaded[static_cast<std::size_t>(b)] = bDialogLoaded[Info(static_cast<L::Box>(b)).slot];
      pass = L::TabInterior(g, LayoutState, LayoutOptions(), CurrentTab(), intRoseView(), true, w, f);
    }
    L::PanesAfterTabs(g);
    g.Apply();
    if (tabs) {
      auto& dip = Ctl<forms::HScrollBar>("hscPlaneSection", 0);
      auto& strike = Ctl<forms::HScrollBar>("hscPlaneSection", 1);
      dip.Min(0);
      dip.Max(90);
      dip.Value(90);
      dip.SmallChange(5);
      strike.Min(0);
      strike.Max(360);
      strike.Value(0);
      strike.SmallChange(5);
    }
  }
  if (tabs) AfterTabPass(pass);
  ColumnHeaders();
  DrawStereoSubsetLegend();
  RepositionLoadedFormsInFront();
  L::StoreSize(LayoutState, w);
}

void frmOrvaneProcessingSheet::ResizeTabInterior(bool bRedraw) {
  L::Geometry g(*this);
  L::TabPass pass;
  {
    forms::QuietGuard quiet(flags.bControlInitializing);
    LayoutState.FormInitialize = bFormInitialize;
    LayoutState.bAutoUpdate = flags.bAutoUpdate;
    L::Floating f;
    f.allow = bAllowFloatingFrames;
    for (int b = 0; b < 3; ++b)
      f.loaded[static_cast<std::size_t>(b)] = bDialogLoaded[Info(static_cast<L::Box>(b)).slot];
    pass = L::TabInterior(g, LayoutState, LayoutOptions(), CurrentTab(), intRoseView(), bRedraw, LayoutWindow(), f);
    g.Apply();
    auto& dip = Ctl<forms::HScrollBar>("hscPlaneSection", 0);
    auto& strike = Ctl<forms::HScrollBar>("hscPlaneSection", 1);
    dip.Min(0);
    dip.Max(90);
    dip.Value(90);
    dip.SmallChange(5);
    strike.Min(0);
    strike.Max(360);
    strike.Value(0);
    strike.SmallChange(5);
  }
  AfterTabPass(pass);
}

void frmOrvaneProcessingSheet::AfterTabPass(const L::TabPass& pass) {
  for (const L::BoxAction& a : pass.boxes) {
    if (a.kind == L::BoxAction::Close) CloseFloatingBox(a.box);
    else if (a.kind == L::BoxAction::Open) OpenFloatingBox(a.box);
    else if (forms::Form* box = floatingBoxes[static_cast<std::size_t>(a.box)].get()) box->ZOrder(0);
  }
  if (pass.endedEarly) return;
  if (pass.redraw) {
    const int tab = CurrentTab();
    if (RedrawTab) {
      RedrawTab(tab);
    } else if (tab == 2) {
      oProcessingRosesInterface->FormResize(-1);
    } else if (tab == 3) {
      oProcessingStatInterface->FormResize();
    } else if (tab == 4) {
      oProcessingPBTInterface->FormResize(-1);
    } else if (tab == 5) {
      oProcessingDiederInterface->FormResize(-1);
    } else if (tab >= 6 && tab <= 8) {
      oProcessingShearInterface->FormResize();
    } else if (tab == 1) {
      oProcessingStereoInterface->FormResize();
      DrawStereoSubsetLegend();
    } else if (tab == 9) {
      DrawStereoSubsetLegend();
      oProcessingRotationInterface->FormResize();
    }
  }
  RepositionLoadedFormsInFront();
}

// ---- Floating option boxes ------------------------------------------------------------------------

void frmOrvaneProcessingSheet::OpenFloatingBox(L::Box box) {
  const FloatingBoxInfo info = Info(box);
  auto& held = floatingBoxes[static_cast<std::size_t>(box)];
  if (!held && CreateFloatingBox) held = CreateFloatingBox(box);
  if (!held) return;  // no box to float into: the frame stays where it is
  forms::Form& dialog = *held;
  if (WindowState() == forms::vbNormal) {
    const forms::Form* main = MDIParent();
    const L::Point p =
        L::BoxPlace(box, main ? main->Left() : 0, main ? main->Top() : 0, Left(), dialog.Height());
    dialog.Move(p.x, p.y);
  }
  if (box == L::Box::Uncertainties) dialog.Caption("R.Optim Uncertainties");
  dialog.Unload = [this, box](int&) {
    if (box == L::Box::Dieder) fDialog_DiederOptimisationSeparation_FormUnloaded();
    else if (box == L::Box::ShearOptim) fDialog_ShearOptimisationSeparation_FormUnloaded();
    else fDialog_Uncertainties_FormUnloaded();
  };
  fDialogs[info.slot] = &dialog;
  bDialogLoaded[info.slot] = true;
  Ctl<forms::Frame>(info.frame, info.index).Visible(false);
  dialog.Show(forms::vbModeless);
}

void frmOrvaneProcessingSheet::CloseFloatingBox(L::Box box) {
  const FloatingBoxInfo info = Info(box);
  auto& held = floatingBoxes[static_cast<std::size_t>(box)];
  bDialogLoaded[info.slot] = false;
  fDialogs[info.slot] = nullptr;
  if (held) {
    std::unique_ptr<forms::Form> dialog = std::move(held);  // a re-entry from its Unload finds none
    dialog->Unload.Disconnect();
    if (dialog->IsLoaded()) dialog->UnloadForm();
    // Closed from its own unload, the box is still inside that unload: it is released later.
    closedFloatingBoxes[static_cast<std::size_t>(box)] = std::move(dialog);
  }
  Ctl<forms::Frame>(info.frame, info.index).Visible(true);
}

void frmOrvaneProcessingSheet::fDialog_DiederOptimisationSeparation_FormUnloaded() { CloseFloatingBox(L::Box::Dieder); }
void frmOrvaneProcessingSheet::fDialog_ShearOptimisationSeparation_FormUnloaded() {
  CloseFloatingBox(L::Box::ShearOptim);
}
void frmOrvaneProcessingSheet::fDialog_Uncertainties_FormUnloaded() { CloseFloatingBox(L::Box::Uncertainties); }

// ---- Dialogs in front -------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::RepositionLoadedFormsInFront() {
  if (bApplyingSolution) return;
  for (int i = 0; i < kDialogsInFront; ++i)
    if (bDialogLoaded[static_cast<std::size_t>(i)] && fDialogs[static_cast<std::size_t>(i)])
      fDialogs[static_cast<std::size_t>(i)]->ZOrder(0);
}

void frmOrvaneProcessingSheet::RepositionOptionForm() {
  const int tab = CurrentTab();
  if (bDialogLoaded[dlgProcessingGraphicOptions] && fDialogs[dlgProcessingGraphicOptions]) {
    forms::Form& dialog = *fDialogs[dlgProcessingGraphicOptions];
    const int page = L::GraphicOptionsPage(tab);
    if (auto* pages = dynamic_cast<forms::TabStrip*>(dialog.Find("SSTabStereogramOptions"));
        pages && page >= 0 && page < pages->Tabs()) {
      // Tab 7 shares page 5 with tab 6: the page change must not turn the worksheet to tab 6.
      forms::QuietGuard quiet(bIgnoreGraphicOptionsChangeTab, tab == 7);
      pages->Tab(page);
    }
    dialog.ZOrder(0);
  }
  if (bDialogLoaded[dlgProcessingOptions] && ProcessingOptionsOptionTab) ProcessingOptionsOptionTab(tab);
}

void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_ChangeTab(int index) {
  if (bIgnoreGraphicOptionsChangeTab) return;
  auto& sst = Ctl<forms::TabStrip>("sstProcessing");
  if (index >= 0 && index <= 5) sst.Tab(index + 1);
  else if (index == 6 || index == 7) sst.Tab(index + 2);
}

// ---- Graphic size -------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuGraphicsAsFullSize_Click() { fDialog_GraphicSize_Apply(L::kDefaultGraphicSize); }

void frmOrvaneProcessingSheet::mnuGraphicAsCustomSize_Click() {
  fDialog_GraphicSize->Show(forms::vbModeless);
  bDialogLoaded[dlgGraphicSize] = true;
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::fDialog_GraphicSize_Apply(int intGraphicSize) {
  L::GraphicSize size{};
  if (L::GraphicSizePreset(intGraphicSize, size)) {
    Ctl<forms::Frame>("fraData").Top(size.dataTop);
    for (int i = 1; i <= 9; ++i) LayoutState.intGraphicMargin[static_cast<std::size_t>(i)] = size.margin;
  }
  bFormInitialize = false;
  Form_Resize();
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::fDialog_GraphicSize_FormUnload() { bDialogLoaded[dlgGraphicSize] = false; }

// ---- Column hiding ----------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuEditHideCol_Click() {
  // The selected columns go to width 0 and the selection collapses onto a neighbour column, as
  // the data grid's editor does it (the editor's library lies below this one in the program's
  // link order, which the benchmarks keep).
  auto& grid = Ctl<forms::Grid>("DataNew");
  const int col = grid.Col(), end = grid.ColSel();
  int newCol = col <= 1 ? end + 1 : col - 1;
  if (newCol >= grid.Cols()) newCol = 0;
  for (int c = col; c <= end; ++c) grid.ColWidth(c, 0);
  grid.RowSel(grid.Row());
  grid.Col(newCol);
  strActiveTitle = "Results";
  ColumnHeaders();
}

void frmOrvaneProcessingSheet::mnuEditUnhideCols_Click() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  const auto widths = L::UnhiddenColumnWidths(CurrentTab());
  for (int c = 0; c < 36 && c < grid.Cols(); ++c) grid.ColWidth(c, widths[static_cast<std::size_t>(c)]);
  strActiveTitle = "Results";
  ColumnHeaders();
}

// ---- P-B-T arrangement and subset labels ----------------------------------------------------------

void frmOrvaneProcessingSheet::cmdPBTMode_Click() {
  bool& separate = LayoutState.bPBTModeSeparate;
  separate = !separate;
  auto& mode = Ctl<forms::CommandButton>("cmdPBTMode");
  auto& frame = Ctl<forms::Frame>("fraProcessing", 4);
  if (!separate) {
    mode.Caption("Separation Mode");
    frame.Left(intPBTFrameLeft);
    Find("lblPBTan", 32)->Visible(false);
    Find("cmbStatSubsets", 2)->Visible(false);
    Find("cmdStatSubsets", 2)->Visible(false);
  } else {
    mode.Caption("Normal Mode");
    intPBTFrameLeft = frame.Left();
    if (bPBTNucleiSeparationDone) {
      Find("cmdStatSubsets", 2)->Visible(true);
      Find("lblPBTan", 32)->Visible(true);
      Find("cmbStatSubsets", 2)->Visible(true);
    }
  }
  ResizeTabInterior(true);
}

void frmOrvaneProcessingSheet::mnuEditSwapNodeLabel_Click() {
  oSubsetTree.LongNodeLabel(!oSubsetTree.LongNodeLabel());
  const int width = oSubsetTree.LongNodeLabel() ? 3200 : 2700;
  Ctl<forms::Frame>("fraSubsetManager").Width(width);
  auto& line = Ctl<forms::Line>("LnLine", 1);
  line.X1(width - 35);
  line.X2(width - 35);
  Form_Resize();
  MarkSelectedData(false);
}

// ---- Dividers -----------------------------------------------------------------------------------

namespace {

void ShowLine(forms::Form& f, const char* name, int index, bool v) {
  if (forms::Control* c = f.Find(name, index)) c->Visible(v);
}

}  // namespace

void frmOrvaneProcessingSheet::fraData_MouseDown() { bDragDataBorder = true; }

void frmOrvaneProcessingSheet::fraData_MouseMove(float X, float Y) {
  auto& data = Ctl<forms::Frame>("fraData");
  if (!bDragDataBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraData"}, data.Width(), X, Y);
    intFrameBorder = h.border;
    MousePointer(h.pointer);
    if (h.border) ShowLine(*this, "LnLine", 0, true);
    else {
      ShowLine(*this, "LnLine", 0, false);
      ShowLine(*this, "LnLine", 1, false);
    }
    return;
  }
  if (data.Top() < 3350) {
    data.Top(3350);
    bDragDataBorder = false;
    return;
  }
  L::Geometry g(*this);
  if (!L::DragFrameBorder(g, LayoutState, {"fraData"}, X, Y, intFrameBorder, CurrentTab())) {
    g.Apply();
    return;
  }
  L::DataDividerPanes(g);
  g.Apply();
  MousePointer(forms::vbSizeNS);
  ResizeTabInterior(false);
}

void frmOrvaneProcessingSheet::fraData_MouseUp() {
  MousePointer(forms::vbDefault);
  bDragDataBorder = false;
  ShowLine(*this, "LnLine", 0, false);
  ResizeTabInterior(true);
}

void frmOrvaneProcessingSheet::fraSubsetManager_MouseDown() { bDragSubsetManagerBorder = true; }

void frmOrvaneProcessingSheet::fraSubsetManager_MouseMove(float X, float Y) {
  auto& subsets = Ctl<forms::Frame>("fraSubsetManager");
  if (!bDragSubsetManagerBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraSubsetManager"}, subsets.Width(), X, Y);
    intFrameBorder = h.border;
    MousePointer(h.pointer);
    if (h.border) ShowLine(*this, "LnLine", 1, true);
    else {
      ShowLine(*this, "LnLine", 0, false);
      ShowLine(*this, "LnLine", 1, false);
    }
    return;
  }
  L::Geometry g(*this);
  const int W = subsets.Width();
  if (W < 500) {
    g("fraSubsetManager").W(500);
    bDragSubsetManagerBorder = false;
  } else if (W > 5000) {
    g("fraSubsetManager").W(5000);
    bDragSubsetManagerBorder = false;
  } else if (L::DragFrameBorder(g, LayoutState, {"fraSubsetManager"}, X, Y, intFrameBorder, CurrentTab())) {
    L::SubsetManagerPanes(g, LayoutWindow().width);
    MousePointer(forms::vbSizeWE);
  }
  L::SubsetManagerEdge(g);
  g.Apply();
}

void frmOrvaneProcessingSheet::fraSubsetManager_MouseUp() {
  MousePointer(forms::vbDefault);
  bDragSubsetManagerBorder = false;
  ShowLine(*this, "LnLine", 1, false);
  bFormInitialize = false;
}

void frmOrvaneProcessingSheet::fraProcessing_MouseDown(int Index) {
  if (Index == 0) return;
  bDragOptionFrameBorder = true;
  intDragMoveCount = 0;
  intDragStartLeft = Ctl<forms::Frame>("fraProcessing", Index).Left();
}

void frmOrvaneProcessingSheet::fraProcessing_MouseMove(int Index, float X, float Y) {
  if (Index == 0) return;
  // The count only tells the first two moves after a press from the later ones.
  if (intDragMoveCount < 3) ++intDragMoveCount;
  auto& frame = Ctl<forms::Frame>("fraProcessing", Index);
  if (!bDragOptionFrameBorder) {
    const L::Hover h = L::DetectFrameBorder({"fraProcessing", Index}, frame.Width(), X, Y);
    intFrameBorder = h.border;
    MousePointer(h.pointer);
    if (h.border) ShowLine(*this, "ProcessingVLine", Index, true);
    else {
      ShowLine(*this, "LnLine", 0, false);
      ShowLine(*this, "LnLine", 1, false);
      ShowLine(*this, "ProcessingVLine", Index, false);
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
  L::Geometry g(*this);
  const bool moved = L::DragFrameBorder(g, LayoutState, {"fraProcessing", Index}, X, Y, intFrameBorder, CurrentTab());
  g.Apply();
  if (moved) MousePointer(forms::vbSizeWE);
}

void frmOrvaneProcessingSheet::fraProcessing_MouseUp(int Index) {
  if (Index == 0) return;
  MousePointer(forms::vbDefault);
  bDragOptionFrameBorder = false;
  ShowLine(*this, "ProcessingVLine", Index, false);
  if (Ctl<forms::Frame>("fraProcessing", Index).Left() != intDragStartLeft) ResizeTabInterior(true);
}

void frmOrvaneProcessingSheet::WireLayout() {
  fDialog_GraphicSize = std::make_unique<frmDialog_GraphicSize>();
  fDialogs[dlgGraphicSize] = fDialog_GraphicSize.get();
  fDialog_GraphicSize->Apply = [this](int i) { fDialog_GraphicSize_Apply(i); };
  fDialog_GraphicSize->FormUnload = [this] { fDialog_GraphicSize_FormUnload(); };
  Resize = [this] { Form_Resize(); };
  Ctl<forms::Menu>("mnuGraphicsAsFullSize").Click = [this] { mnuGraphicsAsFullSize_Click(); };
  Ctl<forms::Menu>("mnuGraphicAsCustomSize").Click = [this] { mnuGraphicAsCustomSize_Click(); };
  Ctl<forms::Menu>("mnuEditHideCol").Click = [this] { mnuEditHideCol_Click(); };
  Ctl<forms::Menu>("mnuEditUnhideCols").Click = [this] { mnuEditUnhideCols_Click(); };
  Ctl<forms::Menu>("mnuEditSwapNodeLabel").Click = [this] { mnuEditSwapNodeLabel_Click(); };
  Ctl<forms::CommandButton>("cmdPBTMode").Click = [this] { cmdPBTMode_Click(); };
  auto& data = Ctl<forms::Frame>("fraData");
  data.MouseDown = [this](int, int, float, float) { fraData_MouseDown(); };
  data.MouseMove = [this](int, int, float X, float Y) { fraData_MouseMove(X, Y); };
  data.MouseUp = [this](int, int, float, float) { fraData_MouseUp(); };
  auto& subsets = Ctl<forms::Frame>("fraSubsetManager");
  subsets.MouseDown = [this](int, int, float, float) { fraSubsetManager_MouseDown(); };
  subsets.MouseMove = [this](int, int, float X, float Y) { fraSubsetManager_MouseMove(X, Y); };
  subsets.MouseUp = [this](int, int, float, float) { fraSubsetManager_MouseUp(); };
  WireArray<forms::Frame>("fraProcessing", [this](forms::Frame& f) {
    const int i = f.Index();
    f.MouseDown = [this, i](int, int, float, float) { fraProcessing_MouseDown(i); };
    f.MouseMove = [this, i](int, int, float X, float Y) { fraProcessing_MouseMove(i, X, Y); };
    f.MouseUp = [this, i](int, int, float, float) { fraProcessing_MouseUp(i); };
  });
  auto front = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  Ctl<forms::Frame>("fraStereonet").MouseUp = front;
  WireArray<forms::Frame>("FraRose", [front](forms::Frame& f) { f.MouseUp = front; });
  Ctl<forms::Frame>("fraMohr").MouseDown = front;
  Ctl<forms::Frame>("fraOptimisation").MouseDown = front;
  WireArray<forms::Frame>("fraPBT", [front](forms::Frame& f) { f.MouseDown = front; });
  auto& sst = Ctl<forms::TabStrip>("sstProcessing");
  sst.MouseUp = front;
  sst.MouseMove = [this](int, int, float, float) { MousePointer(forms::vbDefault); };
}
