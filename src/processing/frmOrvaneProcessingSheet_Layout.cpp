// The layout's controls (dividers, P-B-T mode, graphic size and column menus) wired to the layout
// steps (cProcessingLayoutSteps), which run the layout rules and apply them; the worksheet's own
// layout entries.
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cProcessingLayoutSteps.h"

namespace L = ProcessingSheetLayout;

// Binds the mouse, menu, button and resize events of the worksheet to the layout steps held in
// layout_, which do the actual work. WireLayout sets the handlers; most only pass on the event,
// with the control's index or the pointer position where the step needs it. The remaining handlers
// call RepositionLoadedFormsInFront or reset the pointer. The handlers refer to members of this
// worksheet, so they must not be called once it is destroyed.
void frmOrvaneProcessingSheet::Form_Resize() { layout_.Form_Resize(); }
cProcessingLayoutStepsLink& frmOrvaneProcessingSheet::LayoutSteps() { return layout_; }
const cProcessingLayoutStepsLink& frmOrvaneProcessingSheet::LayoutSteps() const { return layout_; }
void frmOrvaneProcessingSheet::RepositionLoadedFormsInFront() { layout_.RepositionLoadedFormsInFront(); }

void frmOrvaneProcessingSheet::WireLayout() {
  // The dialog is made first because its own handlers are set on the returned reference; the slot
  // in fDialogs receives just its address.
  frmDialog_GraphicSize& size = layout_.CreateGraphicSizeDialog();
  dialogs_.fDialogs[dlgGraphicSize] = &size;
  size.Apply = [&layout = layout_](int i) { layout.fDialog_GraphicSize_Apply(i); };
  size.FormUnload = [&layout = layout_] { layout.fDialog_GraphicSize_FormUnload(); };
  Resize = [this] { Form_Resize(); };
  Ctl<forms::Menu>("mnuGraphicsAsFullSize").Click = [&layout = layout_] { layout.mnuGraphicsAsFullSize_Click(); };
  Ctl<forms::Menu>("mnuGraphicAsCustomSize").Click = [&layout = layout_] { layout.mnuGraphicAsCustomSize_Click(); };
  Ctl<forms::Menu>("mnuEditHideCol").Click = [&layout = layout_] { layout.mnuEditHideCol_Click(); };
  Ctl<forms::Menu>("mnuEditUnhideCols").Click = [&layout = layout_] { layout.mnuEditUnhideCols_Click(); };
  Ctl<forms::Menu>("mnuEditSwapNodeLabel").Click = [&layout = layout_] { layout.mnuEditSwapNodeLabel_Click(); };
  Ctl<forms::CommandButton>("cmdPBTMode").Click = [&layout = layout_] { layout.cmdPBTMode_Click(); };
  auto& data = Ctl<forms::Frame>("fraData");
  // The button argument is dropped in all three handlers, so the layout steps can tell a drag from
  // a plain move only by the press and release calls around it.
  data.MouseDown = [&layout = layout_](int, int, float, float) { layout.fraData_MouseDown(); };
  data.MouseMove = [&layout = layout_](int, int, float X, float Y) { layout.fraData_MouseMove(X, Y); };
  data.MouseUp = [&layout = layout_](int, int, float, float) { layout.fraData_MouseUp(); };
  auto& subsets = Ctl<forms::Frame>("fraSubsetManager");
  subsets.MouseDown = [&layout = layout_](int, int, float, float) { layout.fraSubsetManager_MouseDown(); };
  subsets.MouseMove = [&layout = layout_](int, int, float X, float Y) { layout.fraSubsetManager_MouseMove(X, Y); };
  subsets.MouseUp = [&layout = layout_](int, int, float, float) { layout.fraSubsetManager_MouseUp(); };
  WireArray<forms::Frame>("fraProcessing", [this](forms::Frame& f) {
    // The index is copied into each handler, since the local is gone by the time an event arrives.
    const int i = f.Index();
    f.MouseDown = [&layout = layout_, i](int, int, float, float) { layout.fraProcessing_MouseDown(i); };
    f.MouseMove = [&layout = layout_, i](int, int, float X, float Y) { layout.fraProcessing_MouseMove(i, X, Y); };
    f.MouseUp = [&layout = layout_, i](int, int, float, float) { layout.fraProcessing_MouseUp(i); };
  });
  // One handler serves several frames; it takes the four mouse arguments to fit the event and
  // ignores them.
  auto front = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  Ctl<forms::Frame>("fraStereonet").MouseUp = front;
  WireArray<forms::Frame>("FraRose", [front](forms::Frame& f) { f.MouseUp = front; });
  Ctl<forms::Frame>("fraMohr").MouseDown = front;
  Ctl<forms::Frame>("fraOptimisation").MouseDown = front;
  WireArray<forms::Frame>("fraPBT", [front](forms::Frame& f) { f.MouseDown = front; });
  auto& sst = Ctl<forms::TabStrip>("sstProcessing");
  sst.MouseUp = front;
  // Passing over the tab strip gives the default pointer back, whatever shape was set before.
  sst.MouseMove = [this](int, int, float, float) { MousePointer(forms::vbDefault); };
}
