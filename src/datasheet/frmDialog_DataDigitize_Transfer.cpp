// The digitiser's hand-over of its results rows to the data worksheet that opened it last.
#include <algorithm>

#include "datasheet/frmDialog_DataDigitize.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

using namespace forms;

void frmDialog_DataDigitize::TransferResults(bool bAtBottom) {
  // Stays set while the opener works, so that DeleteResultsRow does not redraw the net for each
  // row it takes away.
  bTransferring = true;
  if (opener_) opener_->fDataDigitize_TransferDigitizedData(bAtBottom);
  Ctl<CommandButton>("cmdTransferData", 0).Enabled(false);
  Ctl<CommandButton>("cmdTransferData", 1).Enabled(false);
  Ctl<CommandButton>("cmdInvertSlipSense").Enabled(false);
  Ctl<Menu>("MnuDataInvertSlipSense").Enabled(false);
  // Has to follow the transfer call, because TransferDigitizedDataToDataSheet is what sets the two
  // row numbers passed here.
  if (opener_) opener_->fDataDigitize_TransferCompleted(lngTransferStartRow, lngTransferEndRow);
  bTransferring = false;
  Ctl<CommandButton>("cmdDefaultValues").Visible(true);
  Ctl<Label>("lblDataFormat").Visible(false);
  Ctl<Label>("lblDataFormatValue").Visible(false);
  SetStatus("Data transferred to worksheet");
  intUntransferredCount = 0;
  ZOrder(0);
}

// Copies the results from the bottom row upward, so the lowest one lands highest in the sheet. If
// the anchor row 10 is blank, the lowest result goes into row 10 and the one above it is inserted
// as row 11.
void frmDialog_DataDigitize::TransferDigitizedDataToDataSheet(Grid& grid, bool bAtBottom) {
  Grid& results = Results();
  const int dataRows = results.Rows() - results.FixedRows();
  // With 20 rows and 3 footer rows the bottom anchor is 20 - 3 - 1 = 16, the last row above the
  // footer.
  int anchor = bAtBottom ? grid.Rows() - intFooterRows - 1 : grid.Row();
  // An insert among the header or footer rows goes above the footer rows.
  const int lastAboveFooter = grid.Rows() - intFooterRows - 1;
  if (!bAtBottom && (anchor > lastAboveFooter || anchor < grid.FixedRows())) anchor = lastAboveFooter;
  lngTransferStartRow = anchor;
  grid.Redraw(false);
  int T = anchor;
  for (int r = results.Rows() - 1; r >= results.FixedRows(); --r) {
    const std::string type = results.TextMatrix(r, 1);
    // Skips the blank row that the results grid keeps when it has no data.
    if (type.empty()) continue;
    ++T;
    const int prev = T - 1;
    // A row whose columns 4 to 6 are blank is filled instead of pushed down, so T steps back to
    // it. Otherwise a new row goes in at T.
    if (prev >= grid.FixedRows() && grid.TextMatrix(prev, 4).empty() && grid.TextMatrix(prev, 5).empty() &&
        grid.TextMatrix(prev, 6).empty()) {
      T = prev;
    } else {
      grid.AddItem(std::to_string(T - 2), T);
    }
    // The sheet gets 4 for 4P, but TransferSlipSense below still receives the unchanged type.
    const std::string written = type == "4P" ? "4" : type;
    const std::string cells[] = {results.TextMatrix(r, 0),
                                 strDataFormat,
                                 written,
                                 results.TextMatrix(r, 2),
                                 results.TextMatrix(r, 3),
                                 results.TextMatrix(r, 4),
                                 results.TextMatrix(r, 5),
                                 mDigitizer::TransferSlipSense(results.TextMatrix(r, 6), type),
                                 strDefaultValues[9],
                                 strDefaultValues[10],
                                 written == "8" ? "0" : strDefaultValues[11],
                                 written == "1" ? strDefaultValues[12] : "0",
                                 strDefaultValues[13],
                                 results.TextMatrix(r, 7)};
    // Sheet column c takes cells[c - 1], so the order of the array is the order of columns 1 to
    // 14.
    for (int c = 1; c <= 14; ++c) grid.TextMatrix(T, c, cells[c - 1]);
  }
  // Worked out after the inserts, which have changed the number of rows.
  lngTransferEndRow = grid.Rows() - intFooterRows - 1;
  // The count was taken before the loop, as each call shortens the grid. Of three rows, two are
  // removed and the last is blanked.
  for (int i = 0; i < dataRows; ++i) DeleteResultsRow();
  const int col = grid.Col();
  const int fill = grid.FillStyle();
  const int shadeFrom = std::max(lngTransferStartRow, grid.FixedRows());
  if (lngTransferEndRow >= shadeFrom) {
    // Row and Col come before RowSel and ColSel, as setting the current cell would collapse the
    // selection. The shading begins at column 15, just after the 14 written ones.
    grid.Row(shadeFrom);
    grid.Col(15);
    grid.RowSel(lngTransferEndRow);
    grid.ColSel(grid.Cols() - 1);
    grid.FillStyle(flexFillRepeat);
    grid.CellBackColor(0xE0E0E0);
    grid.CellFontItalic(true);
    grid.FillStyle(fill);
  }
  if (lngTransferEndRow >= grid.FixedRows()) grid.Row(lngTransferEndRow);
  grid.Col(col);
  grid.Redraw(true);
}
