// The worksheet's layout handlers and their wiring: each forwards to the layout steps
// (cProcessingLayoutSteps), which run the layout rules and apply them.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingLayoutSteps.h"

namespace L = ProcessingSheetLayout;

int frmOrvaneProcessingSheet::intRoseView() const { return layout_.intRoseView(); }
void frmOrvaneProcessingSheet::Form_Resize() { layout_.Form_Resize(); }
void frmOrvaneProcessingSheet::ResizeTabInterior(bool bRedraw) { layout_.ResizeTabInterior(bRedraw); }
void frmOrvaneProcessingSheet::RepositionLoadedFormsInFront() { layout_.RepositionLoadedFormsInFront(); }
void frmOrvaneProcessingSheet::RepositionOptionForm() { layout_.RepositionOptionForm(); }
void frmOrvaneProcessingSheet::fDialog_ProcessingGraphicOptions_ChangeTab(int index) {
  layout_.fDialog_ProcessingGraphicOptions_ChangeTab(index);
}
void frmOrvaneProcessingSheet::fDialog_DiederOptimisationSeparation_FormUnloaded() {
  layout_.CloseFloatingBox(L::Box::Dieder);
}
void frmOrvaneProcessingSheet::fDialog_ShearOptimisationSeparation_FormUnloaded() {
  layout_.CloseFloatingBox(L::Box::ShearOptim);
}
void frmOrvaneProcessingSheet::fDialog_Uncertainties_FormUnloaded() { layout_.CloseFloatingBox(L::Box::Uncertainties); }
frmDialog_GraphicSize& frmOrvaneProcessingSheet::GraphicSizeDialog() { return layout_.GraphicSizeDialog(); }
void frmOrvaneProcessingSheet::mnuGraphicsAsFullSize_Click() { layout_.mnuGraphicsAsFullSize_Click(); }
void frmOrvaneProcessingSheet::mnuGraphicAsCustomSize_Click() { layout_.mnuGraphicAsCustomSize_Click(); }
void frmOrvaneProcessingSheet::fDialog_GraphicSize_Apply(int intGraphicSize) {
  layout_.fDialog_GraphicSize_Apply(intGraphicSize);
}
void frmOrvaneProcessingSheet::fDialog_GraphicSize_FormUnload() { layout_.fDialog_GraphicSize_FormUnload(); }
void frmOrvaneProcessingSheet::mnuEditHideCol_Click() { layout_.mnuEditHideCol_Click(); }
void frmOrvaneProcessingSheet::mnuEditUnhideCols_Click() { layout_.mnuEditUnhideCols_Click(); }
void frmOrvaneProcessingSheet::cmdPBTMode_Click() { layout_.cmdPBTMode_Click(); }
void frmOrvaneProcessingSheet::mnuEditSwapNodeLabel_Click() { layout_.mnuEditSwapNodeLabel_Click(); }
void frmOrvaneProcessingSheet::fraData_MouseDown() { layout_.fraData_MouseDown(); }
void frmOrvaneProcessingSheet::fraData_MouseMove(float X, float Y) { layout_.fraData_MouseMove(X, Y); }
void frmOrvaneProcessingSheet::fraData_MouseUp() { layout_.fraData_MouseUp(); }
void frmOrvaneProcessingSheet::fraSubsetManager_MouseDown() { layout_.fraSubsetManager_MouseDown(); }
void frmOrvaneProcessingSheet::fraSubsetManager_MouseMove(float X, float Y) { layout_.fraSubsetManager_MouseMove(X, Y); }
void frmOrvaneProcessingSheet::fraSubsetManager_MouseUp() { layout_.fraSubsetManager_MouseUp(); }
void frmOrvaneProcessingSheet::fraProcessing_MouseDown(int Index) { layout_.fraProcessing_MouseDown(Index); }
void frmOrvaneProcessingSheet::fraProcessing_MouseMove(int Index, float X, float Y) {
  layout_.fraProcessing_MouseMove(Index, X, Y);
}
void frmOrvaneProcessingSheet::fraProcessing_MouseUp(int Index) { layout_.fraProcessing_MouseUp(Index); }

void frmOrvaneProcessingSheet::WireLayout() {
  frmDialog_GraphicSize& size = layout_.CreateGraphicSizeDialog();
  dialogs_.fDialogs[dlgGraphicSize] = &size;
  size.Apply = [this](int i) { fDialog_GraphicSize_Apply(i); };
  size.FormUnload = [this] { fDialog_GraphicSize_FormUnload(); };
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
