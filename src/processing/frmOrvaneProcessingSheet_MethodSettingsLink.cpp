// What the method settings ask of the worksheet: the other loaded worksheets' settings and the
// window shown.
#include "processing/cProcessingMethodSettings.h"
#include "processing/frmOrvaneProcessingSheet.h"

std::vector<cProcessingMethodSettings*> frmOrvaneProcessingSheet::LoadedMethodSettings() const {
  std::vector<cProcessingMethodSettings*> parts;
  for (frmOrvaneProcessingSheet* sheet : LoadedSheets()) parts.push_back(&sheet->methodSettings_);
  return parts;
}

void frmOrvaneProcessingSheet::ShowSheet() {
  if (!Visible()) Visible(true);
}
