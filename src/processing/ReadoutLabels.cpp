#include "processing/ReadoutLabels.h"

#include <string>

#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "processing/ProcessingGridColumns.h"

forms::Label& CoordLabel(forms::Form& sheet, int index) { return sheet.Ctl<forms::Label>("lblCoord", index); }

forms::Label& DataDetailLabel(forms::Form& sheet, ProcessingTab tab) {
  return sheet.Ctl<forms::Label>("lblDataDetail", DataDetailIndex(tab));
}

void ShowCoordReadout(forms::Form& sheet, ProcessingTab tab, bool visible) {
  const std::optional<CoordReadout> block = CoordReadoutOf(tab);
  if (!block) return;
  for (int i = block->First; i <= block->Last; ++i) CoordLabel(sheet, i).Visible(visible);
}

void ShowDataDetail(forms::Form& sheet, ProcessingTab tab) {
  if (DataDetailIndex(tab) == 0) return;
  namespace pg = ProcessingGridColumns;
  auto& grid = sheet.Ctl<forms::Grid>("DataNew");
  const int r = grid.Row();
  const std::string text =
      grid.TextMatrix(r, pg::colRowKey) + "/ " + grid.TextMatrix(r, pg::colId) + ": " + grid.TextMatrix(r, pg::colComments);
  forms::Label& line = DataDetailLabel(sheet, tab);
  line.Caption(text);
  line.ToolTipText(text);
  line.Visible(true);
}
