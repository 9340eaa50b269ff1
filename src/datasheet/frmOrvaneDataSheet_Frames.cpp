// The Active Cell and Stereonets frames floating over the grid: dragged with the mouse while the
// Site properties frame is hidden, dropped anywhere on the window or on the controls that take a
// drop; and the small mouse behaviours of the same window.
#include "datasheet/DataSheetLayout.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Frame.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {

// Controls whose drop moves a floating frame (the window itself is wired apart).
constexpr const char* kDropTargets[] = {
    "fgData",     "tbrDataSheet", "sbrDataSheet",  "fraFormula",    "lblValue", "lblFSDType",
    "lblObject",  "lblFormat",    "txtFormula",    "txtDataType",   "txtDataObject",
    "txtDataFormat", "txtMsg",    "cmdFormulaClose", "fraStereonets", "pctNet1", "pctNet2",
    "cmdStereonetClose"};

}  // namespace

void frmOrvaneDataSheet::WireFloatingFrames() {
  DragDrop = [this](Control& source, float x, float y) { DropFrame(source, nullptr, x, y); };
  for (const char* name : kDropTargets) {
    Control* target = Find(name);
    if (!target) continue;
    target->DragDrop = [this, target](Control& source, float x, float y) {
      DropFrame(source, target, x, y);
    };
  }
  // A press on the frames or the format box brings the digitiser window in front.
  for (const char* name : {"fraFormula", "fraProperties", "fraStereonets", "txtDataFormat"})
    if (Control* c = Find(name))
      c->MouseDown = [this](int, int, float, float) { RepositionLoadedFormsOnTop(); };
  // No part of a header caption is ever shown selected.
  for (TextBox* header : Array<TextBox>("txtFGHeader")) {
    header->MouseMove = [header](int, int, float, float) { header->SelLength(0); };
    header->MouseUp = [header](int, int, float, float) { header->SelLength(0); };
  }
}

void frmOrvaneDataSheet::DropFrame(Control& source, const Control* target, float x, float y) {
  DataSheetLayout::Point p;
  if (!DataSheetLayout::DropPoint(*this, target, static_cast<int>(x), static_cast<int>(y), p))
    return;
  MoveFloatingFrame(source, p.x, p.y);
}

void frmOrvaneDataSheet::SetFramesDragMode(bool floating) {
  const int mode = floating ? vbAutomatic : vbManual;
  fraFormula().DragMode(mode);
  fraStereonets().DragMode(mode);
}
