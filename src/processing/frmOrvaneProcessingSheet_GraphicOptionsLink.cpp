// What the graphic options ask of the worksheet: the other loaded worksheets' options and the
// main frame's width.
#include "platform/forms/Application.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

std::vector<frmOrvaneProcessingSheet*> frmOrvaneProcessingSheet::LoadedSheets() {
  // Taken whole before any target is redrawn: windows closing during the pass change nothing.
  std::vector<frmOrvaneProcessingSheet*> sheets;
  for (forms::Form* f : forms::Application::Forms())
    if (f->Name() == "frmOrvaneProcessingSheet")
      if (auto* sheet = dynamic_cast<frmOrvaneProcessingSheet*>(f)) sheets.push_back(sheet);
  return sheets;
}

std::vector<cProcessingGraphicOptions*> frmOrvaneProcessingSheet::LoadedGraphicOptions() const {
  std::vector<cProcessingGraphicOptions*> parts;
  for (frmOrvaneProcessingSheet* sheet : LoadedSheets()) parts.push_back(&sheet->graphics_);
  return parts;
}

int frmOrvaneProcessingSheet::FrameInnerWidth() const { return MDIParent() ? MDIParent()->ScaleWidth() : 0; }
