// The grid classes on the data worksheet's own controls: the header boxes txtFGHeader(0..21)
// over fgData, and the cell editor txtEdit that a new row fills.
#include <gtest/gtest.h>

#include "FakeDataSheetFrame.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

namespace {

using namespace DataGridColumns;

// The members are built in the order written and destroyed in reverse, so the settings store
// exists before the guard that registers it and is released only after that guard. The frame comes
// last because a worksheet built on it may already ask for the settings service.
class GridOnWorksheet : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings{store};
  FakeDataSheetFrame frame;
};

TEST_F(GridOnWorksheet, ColumnHeadersCaptionAndPlaceTheHeaderBoxes) {
  frmOrvaneDataSheet ws(&frame);
  forms::Grid& g = ws.fgData();
  const int row = FirstDataRow(g);
  g.TextMatrix(row, colType, "7");
  g.Row(row);
  cFlexGridInitialize().ColumnHeaders(ws);
  // The expected layout is computed from the same grid after ColumnHeaders has run, so the loop
  // proves that the controls received the computed values. Whether the values themselves are right
  // is left to the fixed texts further down.
  const auto boxes = cFlexGridInitialize::HeaderBoxes(g);
  int shown = 0;
  for (int b = 0; b < cFlexGridInitialize::kHeaderBoxes; ++b) {
    const auto& box = ws.Ctl<forms::TextBox>("txtFGHeader", b);
    EXPECT_TRUE(box.Locked()) << b;
    EXPECT_EQ(box.Visible(), boxes[b].visible) << b;
    if (boxes[b].caption) {
      EXPECT_EQ(box.Text(), *boxes[b].caption) << b;
    }
    if (boxes[b].move) {
      ++shown;
      EXPECT_EQ(box.Left(), boxes[b].left) << b;
      EXPECT_EQ(box.Top(), boxes[b].top) << b;
      EXPECT_EQ(box.Width(), boxes[b].width) << b;
      EXPECT_EQ(box.Height(), boxes[b].height) << b;
    }
  }
  EXPECT_GT(shown, 3);
  EXPECT_TRUE(ws.Ctl<forms::TextBox>("txtFGHeader", 0).Visible());
  // Entry b - 9 belongs to box b, so the table covers boxes 9 to 15. The null entry at index 4
  // leaves box 13 unchecked.
  const char* const type7[] = {"P Axis", "T Axis", "Focal plane 1", "Slip Line 1", nullptr,
                               "Focal plane 2", "Slip Line 2"};
  for (int b = 9; b <= 15; ++b) {
    if (type7[b - 9]) {
      EXPECT_EQ(ws.Ctl<forms::TextBox>("txtFGHeader", b).Text(), type7[b - 9]) << b;
    }
  }
  EXPECT_EQ(g.TextMatrix(2, 23), "Dip-Dir.");
  EXPECT_EQ(g.TextMatrix(2, 16), "Dip-Dir");
  EXPECT_EQ(g.TextMatrix(1, 26), "Slip");

  // A row without a type: boxes 9 to 11 keep their captions, the second set is emptied.
  g.TextMatrix(row, colType, "");
  // The same worksheet is used again on purpose: the texts of type 7 are still in the boxes and
  // header cells, so a caption that is merely skipped instead of emptied would show up here.
  cFlexGridInitialize().ColumnHeaders(ws);
  EXPECT_EQ(ws.Ctl<forms::TextBox>("txtFGHeader", 9).Text(), "P Axis");
  EXPECT_EQ(ws.Ctl<forms::TextBox>("txtFGHeader", 11).Text(), "Focal plane 1");
  EXPECT_EQ(ws.Ctl<forms::TextBox>("txtFGHeader", 12).Text(), "Slip Line");
  EXPECT_EQ(ws.Ctl<forms::TextBox>("txtFGHeader", 14).Text(), "");
  EXPECT_EQ(g.TextMatrix(2, 23), "");
}

TEST_F(GridOnWorksheet, ANewRowPutsItsTypeIntoTheCellEditor) {
  frmOrvaneDataSheet ws(&frame);
  forms::Grid& g = ws.fgData();
  cFlexGridInterface fi;
  fi.TransferForm(ws);
  fi.FooterRows(kFooterRows);
  fi.FileUnlocked(true);
  const int row = FirstDataRow(g);
  g.TextMatrix(row, colId, "T1");
  g.TextMatrix(row, colType, "5");
  // AddDataRow gets no row number, so the current row must be set first. From T1 the new row's ID
  // counts on to T2, and its type 5 has to appear in the editor.
  g.Row(row);
  fi.AddDataRow(g, ws.txtMsg());
  EXPECT_EQ(g.TextMatrix(row + 1, colId), "T2");
  EXPECT_EQ(ws.txtEdit().Text(), "5");
}

}  // namespace
