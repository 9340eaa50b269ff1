/*
 * Fills, shows and hides the coordinate and datum labels under the tabs' pictures. Detail lines
 * take their text from the current row of the grid "DataNew". The hint for an empty selection has
 * no flag of its own: a line's caption is compared with the hint's text, so the caption is the
 * shared state. Ordinary updates leave such a line alone until ShowNothingTickedHint is called
 * with false.
 */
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

namespace {

std::string DatumDetail(const forms::Grid& grid) { return ProcessingGridColumns::DatumDetail(grid, grid.Row()); }

}  // namespace

bool ShowsNothingTickedHint(const forms::Label& line) { return line.Caption() == kNothingTickedHint; }

void ShowNothingTickedHint(forms::Form& sheet, bool nothingTicked) {
  const std::string datum = nothingTicked ? std::string() : DatumDetail(sheet.Ctl<forms::Grid>("DataNew"));
  for (int i = 1; i <= kDataDetailLines; ++i) {
    forms::Label& line = sheet.Ctl<forms::Label>("lblDataDetail", i);
    if (nothingTicked) {
      line.Caption(kNothingTickedHint);
      line.ToolTipText(kNothingTickedHint);
      line.Visible(true);
    } else if (ShowsNothingTickedHint(line)) {
      line.Caption(datum);
      line.ToolTipText(datum);
    }
  }
}

void ShowDataDetail(forms::Form& sheet, ProcessingTab tab) {
  // Index 0 means the tab has no line, so no label is looked up.
  if (DataDetailIndex(tab) == 0) return;
  ShowDataDetail(DataDetailLabel(sheet, tab), sheet.Ctl<forms::Grid>("DataNew"));
}

void ShowDataDetail(forms::Label& line, const forms::Grid& grid) {
  if (ShowsNothingTickedHint(line)) {
    line.Visible(true);
    return;
  }
  const std::string text = DatumDetail(grid);
  line.Caption(text);
  line.ToolTipText(text);
  line.Visible(true);
}
