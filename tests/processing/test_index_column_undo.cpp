// The undo copy of an index column as a value: what a copy holds, where the Undo writes it back,
// and when its observers hear of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cIndexColumnUndo.h"

namespace {

namespace pg = ProcessingGridColumns;

cProcessingRows RowsOf(const std::vector<std::pair<std::string, std::string>>& tempAndWorking) {
  std::vector<ProcessingRow> rows(tempAndWorking.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].Key = static_cast<int>(i) + 1;
    rows[i].Mark = RowMark::Unselected;
    rows[i].TempIndex = tempAndWorking[i].first;
    rows[i].WorkingIndex = tempAndWorking[i].second;
  }
  cProcessingRows model;
  model.Assign(std::move(rows));
  return model;
}

std::vector<std::string> Column(const cProcessingRows& rows, int c) {
  std::vector<std::string> out;
  for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) out.push_back(rows.Text(r, c));
  return out;
}

// Each copy is of the column it was taken from and goes back there alone; the other index column
// keeps what was written into it meanwhile, and a row without a copy keeps its index.
TEST(IndexColumnUndo, TheUndoWritesTheCopyBackIntoTheColumnItCameFrom) {
  struct Case {
    int column, other;
  } cases[] = {{pg::colWorkingIndex, pg::colTempIndex}, {pg::colTempIndex, pg::colWorkingIndex}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    cProcessingRows rows = RowsOf({{"5,5", "1,0"}, {"6,6", "2,3"}, {"7,7", "3,1"}});
    cIndexColumnUndo undo;
    EXPECT_FALSE(undo.Held());
    const std::vector<std::string> before = Column(rows, c.column);
    undo.Take(rows, c.column, "Undo it");
    EXPECT_TRUE(undo.Held());
    EXPECT_EQ(undo.Column(), c.column);
    EXPECT_EQ(undo.Caption(), "Undo it");
    EXPECT_EQ(Column(rows, pg::colUndo), before);
    for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
      rows.Text(r, c.column, "9,9");
      rows.Text(r, c.other, "8,8");
    }
    rows.Text(rows.LastRow(), pg::colUndo, "");  // a row that holds no copy
    undo.Restore(rows);
    EXPECT_EQ(Column(rows, c.column), (std::vector<std::string>{before[0], before[1], "9,9"}));
    EXPECT_EQ(Column(rows, c.other), (std::vector<std::string>{"8,8", "8,8", "8,8"}));
    EXPECT_FALSE(undo.Held());
    EXPECT_EQ(undo.Column(), pg::colWorkingIndex);
  }
}

// The observers hear each copy with its caption once the rows hold it (as one change of them),
// the Undo tells them nothing, and one forgotten hears no more.
TEST(IndexColumnUndo, ObserversHearEachCopyOnceTheRowsHoldIt) {
  cProcessingRows rows = RowsOf({{"", "1,0"}, {"", "2,0"}});
  int rowChanges = 0;
  rows.Observe([&](const RowsChange& change) {
    ++rowChanges;
    EXPECT_EQ(change.FirstCol, pg::colUndo);
  });
  cIndexColumnUndo undo;
  std::vector<std::string> heard;
  const int id = undo.Observe([&](const std::string& caption) {
    heard.push_back(caption + " " + rows.Text(rows.FirstRow(), pg::colUndo) + " " + std::to_string(rowChanges));
  });
  undo.Take(rows, pg::colWorkingIndex, "Undo Paste");
  undo.Take(rows, pg::colWorkingIndex, "Undo Reject data");
  EXPECT_EQ(heard, (std::vector<std::string>{"Undo Paste 1,0 1", "Undo Reject data 1,0 1"}));
  undo.Forget(id);
  undo.Take(rows, pg::colWorkingIndex, "Undo Separation");
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(undo.Caption(), "Undo Separation");
}

}  // namespace
