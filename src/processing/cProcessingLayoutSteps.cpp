// The worksheet's layout steps: they run the layout rules (ProcessingSheetLayout) on a copy of
// the controls' geometry, apply it, and then do what the pass asks: the redraw of the shown tab,
// the floating boxes, the grid headers, the dialogs kept in front.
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
#include "processing/cProcessingLayoutSteps.h"
#include "processing/frmDialog_GraphicSize.h"
#include "engines/EngineSettings.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingLayoutStepsSheetLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cProcessingWorksheetLink.h"

namespace L = ProcessingSheetLayout;
using enum ProcessingDialogInFront;

namespace {

// The slot of the dialogs in front each floating box takes.
ProcessingDialogInFront Slot(L::Box box) {
  switch (box) {
    case L::Box::Dieder: return dlgDiederOptimisationSeparation;
    case L::Box::ShearOptim: return dlgShearOptimisationSeparation;
    case L::Box::Uncertainties: break;
  }
  return dlgUncertainties;
}

// The frame each floating box replaces.
forms::Frame& DockedFrame(const ProcessingSheetViews& views, L::Box box) {
  switch (box) {
    case L::Box::Dieder: return views.dieder.fraDiederDataOptimSep();
    case L::Box::ShearOptim: return views.shear.fraShearDataOptimSep(0);
    case L::Box::Uncertainties: break;
  }
  return views.shear.fraUncertainties();
}

// The section plane's bars after a layout of the tabs: dip 0-90 at 90, strike 0-360 at 0.
void ResetPlaneSectionBars(const ProcessingSheetViews& views, cProcessingSheetFlags& flags) {
  // The bars go back to their start with the layout while the section drawn stays: their handler
  // would take the start for a section the user asked for and draw it.
  forms::QuietGuard quiet(flags.bControlInitializing);
  auto& dip = views.rose.hscPlaneSection(0);
  auto& strike = views.rose.hscPlaneSection(1);
  dip.Min(0);
  dip.Max(90);
  dip.Value(90);
  dip.SmallChange(5);
  strike.Min(0);
  strike.Max(360);
  strike.Value(0);
  strike.SmallChange(5);
}

}  // namespace

cProcessingLayoutSteps::cProcessingLayoutSteps(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                                               cProcessingSheetLink& sheet, cProcessingLayoutStepsSheetLink& window,
                                               ProcessingEngines& engines, EngineSettings& display,
                                               cProcessingSheetFlags& flags, ProcessingDialogState& dialogs,
                                               ProcessingSheetSwitches& switches, ProcessingRunState& run,
                                               cProcessingSubsetTreeLink& tree,
                                               std::function<void(int tab)> optionsPageFollows)
    : views_(views), worksheet_(worksheet), sheet_(sheet), window_(window), engines_(engines), display_(display),
      flags_(flags), dialogs_(dialogs), switches_(switches), run_(run), tree_(tree), optionsPageFollows_(std::move(optionsPageFollows)) {}
cProcessingLayoutSteps::~cProcessingLayoutSteps() = default;

// ---- Layout passes ----------------------------------------------------------------------------

L::Window cProcessingLayoutSteps::LayoutWindow() const {
  // The rules speak of the outer size of a child window with a nominal frame; they are applied
  // to the inner size, so the window lays out alike whatever its frame measures.
  const cProcessingLayoutStepsSheetLink::Place place = window_.WindowPlace();
  return {place.innerWidth + forms::kNominalChildFrameWidth, place.innerHeight + forms::kNominalChildFrameHeight,
          place.state};
}

L::Options cProcessingLayoutSteps::LayoutOptions() const {
  L::Options o;
  o.bDrawStressSymbol = display_.Stress.DrawStressSymbol;
  o.bDrawAxisLegend = display_.Stress.DrawAxisLegend;
  o.bPlotHistogram = display_.Stress.PlotHistogram;
  o.bDrawStressInsert = display_.Stress.DrawStressInsert;
  o.bDisplayTitle = display_.Net.DisplayTitle;
  return o;
}

void cProcessingLayoutSteps::ShowRoseView(::RoseView v) {
  // The list, finding the view held, draws nothing.
  shownRoseView_ = v;
  auto& list = views_.rose.cmbRosesView();
  if (RoseViewCode(v) < list.ListCount()) list.ListIndex(RoseViewCode(v));
}

void cProcessingLayoutSteps::Form_Resize() {
  const L::Window w = LayoutWindow();
  LayoutState.FormInitialize = switches_.bFormInitialize;
  LayoutState.bAutoUpdate = flags_.bAutoUpdate;
  L::Geometry g = window_.LayoutGeometry();
  const L::PaneOutcome outcome = L::Panes(g, LayoutState, w);
  if (outcome == L::PaneOutcome::Minimised || outcome == L::PaneOutcome::SizeStored) return;
  L::TabPass pass;
  const bool tabs = outcome == L::PaneOutcome::TabInterior;
  if (tabs) {
    L::Floating f;
    f.allow = switches_.bAllowFloatingFrames;
    for (int b = 0; b < 3; ++b)
      f.loaded[static_cast<std::size_t>(b)] = dialogs_.bDialogLoaded[Slot(static_cast<L::Box>(b))];
    pass = L::TabInterior(g, LayoutState, LayoutOptions(), worksheet_.CurrentTab(), ShownRoseView(), true, w, f);
  }
  L::PanesAfterTabs(g);
  g.Apply();
  if (tabs) ResetPlaneSectionBars(views_, flags_);
  if (tabs) AfterTabPass(pass, true);
  sheet_.ColumnHeaders();
  run_.SheetLaidOut.Tell();
  RepositionLoadedFormsInFront();
  L::StoreSize(LayoutState, w);
}

void cProcessingLayoutSteps::ResizeTabInterior(bool bRedraw) {
  L::Geometry g = window_.LayoutGeometry();
  L::TabPass pass;
  LayoutState.FormInitialize = switches_.bFormInitialize;
  LayoutState.bAutoUpdate = flags_.bAutoUpdate;
  L::Floating f;
  f.allow = switches_.bAllowFloatingFrames;
  for (int b = 0; b < 3; ++b)
    f.loaded[static_cast<std::size_t>(b)] = dialogs_.bDialogLoaded[Slot(static_cast<L::Box>(b))];
  pass = L::TabInterior(g, LayoutState, LayoutOptions(), worksheet_.CurrentTab(), ShownRoseView(), bRedraw, LayoutWindow(), f);
  g.Apply();
  ResetPlaneSectionBars(views_, flags_);
  AfterTabPass(pass);
}

bool cProcessingLayoutSteps::SubsetLegendNeeds(int twips) {
  if (twips == LayoutState.intSubsetLegendHeight) return false;
  LayoutState.intSubsetLegendHeight = twips;
  const auto& legend = views_.stereonet.pctStereonet(1);
  const int before = legend.Height();
  ResizeTabInterior(false);
  return legend.Height() != before;
}

void cProcessingLayoutSteps::AfterTabPass(const L::TabPass& pass, bool windowResized) {
  for (const L::BoxAction& a : pass.boxes) {
    if (a.kind == L::BoxAction::Close) CloseFloatingBox(a.box);
    else if (a.kind == L::BoxAction::Open) OpenFloatingBox(a.box);
    else if (forms::Form* box = floatingBoxes[static_cast<std::size_t>(a.box)].get()) box->ZOrder(0);
  }
  if (pass.endedEarly) return;
  if (pass.redraw) {
    const int tab = worksheet_.CurrentTab();
    // A window resize runs several passes; the pictures are drawn once for each size they take.
    const std::vector<int> sizes = window_.PictureSizes();
    if (!(windowResized && redrawnOnce_ && tab == redrawnTab_ && sizes == redrawnSizes_)) {
      redrawnTab_ = tab;
      redrawnSizes_ = sizes;
      redrawnOnce_ = true;
      run_.PicturesResized.Tell(tab);
    }
  }
  RepositionLoadedFormsInFront();
}

// ---- Floating option boxes ------------------------------------------------------------------------

void cProcessingLayoutSteps::OpenFloatingBox(L::Box box) {
  const ProcessingDialogInFront slot = Slot(box);
  auto& held = floatingBoxes[static_cast<std::size_t>(box)];
  if (!held && createFloatingBox_) held = createFloatingBox_(box);
  if (!held) return;  // no box to float into: the frame stays where it is
  forms::Form& dialog = *held;
  if (const cProcessingLayoutStepsSheetLink::Place place = window_.WindowPlace(); place.state == forms::vbNormal) {
    const L::Point p = L::BoxPlace(box, place.frameLeft, place.frameTop, place.left, dialog.Height());
    dialog.Move(p.x, p.y);
  }
  if (box == L::Box::Uncertainties) dialog.Caption("R.Optim Uncertainties");
  dialog.Unload = [this, box](int&) {
    CloseFloatingBox(box);
  };
  dialogs_.fDialogs[slot] = &dialog;
  dialogs_.bDialogLoaded[slot] = true;
  DockedFrame(views_, box).Visible(false);
  dialog.Show(forms::vbModeless);
}

void cProcessingLayoutSteps::CloseFloatingBox(L::Box box) {
  const ProcessingDialogInFront slot = Slot(box);
  auto& held = floatingBoxes[static_cast<std::size_t>(box)];
  dialogs_.bDialogLoaded[slot] = false;
  dialogs_.fDialogs[slot] = nullptr;
  if (held) {
    std::unique_ptr<forms::Form> dialog = std::move(held);  // a re-entry from its Unload finds none
    dialog->Unload.Disconnect();
    if (dialog->IsLoaded()) dialog->UnloadForm();
    // Closed from its own unload, the box is still inside that unload: it is released later.
    closedFloatingBoxes[static_cast<std::size_t>(box)] = std::move(dialog);
  }
  DockedFrame(views_, box).Visible(true);
}

// ---- Dialogs in front -------------------------------------------------------------------------------

void cProcessingLayoutSteps::RepositionLoadedFormsInFront() {
  if (dialogs_.bApplyingSolution) return;
  for (int i = 0; i < kDialogsInFront; ++i)
    if (dialogs_.bDialogLoaded[static_cast<std::size_t>(i)] && dialogs_.fDialogs[static_cast<std::size_t>(i)])
      dialogs_.fDialogs[static_cast<std::size_t>(i)]->ZOrder(0);
}

void cProcessingLayoutSteps::RepositionOptionForm() {
  const int tab = worksheet_.CurrentTab();
  if (dialogs_.bDialogLoaded[dlgProcessingGraphicOptions] && dialogs_.fDialogs[dlgProcessingGraphicOptions]) {
    forms::Form& dialog = *dialogs_.fDialogs[dlgProcessingGraphicOptions];
    const int page = L::GraphicOptionsPage(tab);
    if (auto* pages = dynamic_cast<forms::TabStrip*>(dialog.Find("SSTabStereogramOptions"));
        pages && page >= 0 && page < pages->Tabs()) {
      // The page, finding the tab in front its own, turns nothing (tab 7 shares page 5 with tab 6).
      pages->Tab(page);
    }
    dialog.ZOrder(0);
  }
  optionsPageFollows_(tab);
}

void cProcessingLayoutSteps::fDialog_ProcessingGraphicOptions_ChangeTab(int index) {
  auto& sst = views_.sheet.sstProcessing();
  // The page of the tab in front shown again turns nothing.
  if (index == L::GraphicOptionsPage(sst.Tab())) return;
  if (index >= 0 && index <= 5) sst.Tab(index + 1);
  else if (index == 6 || index == 7) sst.Tab(index + 2);
}

// ---- Graphic size -------------------------------------------------------------------------------

frmDialog_GraphicSize& cProcessingLayoutSteps::CreateGraphicSizeDialog() {
  fDialog_GraphicSize = std::make_unique<frmDialog_GraphicSize>();
  return *fDialog_GraphicSize;
}

void cProcessingLayoutSteps::mnuGraphicsAsFullSize_Click() { fDialog_GraphicSize_Apply(L::kDefaultGraphicSize); }

void cProcessingLayoutSteps::mnuGraphicAsCustomSize_Click() {
  fDialog_GraphicSize->Show(forms::vbModeless);
  dialogs_.bDialogLoaded[dlgGraphicSize] = true;
  RepositionLoadedFormsInFront();
}

void cProcessingLayoutSteps::fDialog_GraphicSize_Apply(int intGraphicSize) {
  L::GraphicSize size{};
  if (L::GraphicSizePreset(intGraphicSize, size)) {
    views_.sheet.fraData().Top(size.dataTop);
    LayoutState.intDataTopGrowth = 0;  // the size is chosen for a window of design height
    for (int i = 1; i <= 9; ++i) LayoutState.intGraphicMargin[static_cast<std::size_t>(i)] = size.margin;
  }
  switches_.bFormInitialize = false;
  Form_Resize();
  RepositionLoadedFormsInFront();
}

void cProcessingLayoutSteps::fDialog_GraphicSize_FormUnload() { dialogs_.bDialogLoaded[dlgGraphicSize] = false; }

// ---- Column hiding ----------------------------------------------------------------------------------

void cProcessingLayoutSteps::mnuEditHideCol_Click() {
  // The selected columns go to width 0 and the selection collapses onto a neighbour column, as
  // the data grid's editor does it (the editor's library lies below this one in the program's
  // link order, which the benchmarks keep).
  auto& grid = views_.sheet.DataNew();
  const int col = grid.Col(), end = grid.ColSel();
  int newCol = col <= 1 ? end + 1 : col - 1;
  if (newCol >= grid.Cols()) newCol = 0;
  for (int c = col; c <= end; ++c) grid.ColWidth(c, 0);
  grid.RowSel(grid.Row());
  grid.Col(newCol);
  run_.strActiveTitle = "Results";
  sheet_.ColumnHeaders();
}

void cProcessingLayoutSteps::mnuEditUnhideCols_Click() {
  auto& grid = views_.sheet.DataNew();
  const auto widths = L::UnhiddenColumnWidths(worksheet_.CurrentTab());
  for (int c = 0; c < 36 && c < grid.Cols(); ++c) grid.ColWidth(c, widths[static_cast<std::size_t>(c)]);
  run_.strActiveTitle = "Results";
  sheet_.ColumnHeaders();
}

// ---- P-B-T arrangement and subset labels ----------------------------------------------------------

void cProcessingLayoutSteps::cmdPBTMode_Click() {
  bool& separate = LayoutState.bPBTModeSeparate;
  separate = !separate;
  auto& mode = views_.pbt.cmdPBTMode();
  auto& frame = views_.sheet.fraProcessing(4);
  if (!separate) {
    mode.Caption("Separation Mode");
    frame.Left(intPBTFrameLeft);
    views_.pbt.lblPBTan(32).Visible(false);
    views_.sheet.cmbStatSubsets(2).Visible(false);
    views_.sheet.cmdStatSubsets(2).Visible(false);
  } else {
    mode.Caption("Normal Mode");
    intPBTFrameLeft = frame.Left();
    if (switches_.bPBTNucleiSeparationDone) {
      views_.sheet.cmdStatSubsets(2).Visible(true);
      views_.pbt.lblPBTan(32).Visible(true);
      views_.sheet.cmbStatSubsets(2).Visible(true);
    }
  }
  ResizeTabInterior(true);
}

void cProcessingLayoutSteps::mnuEditSwapNodeLabel_Click() {
  tree_.LongNodeLabel(!tree_.LongNodeLabel());
  const int width = tree_.LongNodeLabel() ? 3200 : 2700;
  views_.sheet.fraSubsetManager().Width(width);
  auto& line = views_.sheet.LnLine(1);
  line.X1(width - 35);
  line.X2(width - 35);
  Form_Resize();
  sheet_.MarkSelectedData(false);
}
