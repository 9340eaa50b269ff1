// Members of the data-file interface object.
#include <gtest/gtest.h>

#include "DataFileTestSupport.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace testdata;

namespace {

// Checks the data-file object's own storage and its append position, without dialogs or damaged
// input. Solutions form a list that storing cuts or extends to end at the stored index, while node
// and subset entries have fixed index ranges that throw when left. The append test goes through a
// real file and grid.
TEST(DataSheetInterface, StoringASolutionKeepsTheSolutionsUpToItsIndex) {
  cDataSheetFileIO o;
  EXPECT_EQ(o.Solution(0), SolutionRecord{}) << "a fresh object holds no solution";
  o.Solution(3, {"three", "", "", "", "c3", ""});
  EXPECT_EQ(o.Solution(3).name, "three");
  o.Solution(1, {"one", "", "", "", "", ""});
  EXPECT_EQ(o.Solution(1).name, "one");
  // Storing at 1 leaves indexes 0 and 1, so index 3 now reads as an empty record, just as -1 does;
  // only storing at -1 throws.
  EXPECT_EQ(o.Solution(3), SolutionRecord{}) << "solutions above the index stored are dropped";
  EXPECT_EQ(o.Solutions().size(), 2u);
  EXPECT_EQ(o.Solution(-1), SolutionRecord{});
  EXPECT_THROW(o.Solution(-1, SolutionRecord{}), std::out_of_range);
}

TEST(DataSheetInterface, NodeAndGroupIndexesAreChecked) {
  cDataSheetFileIO o;
  // 999 is the last secondary node index, as 1000 throws below.
  o.SecondaryNodeLabel(999, "99.9");
  EXPECT_EQ(o.SecondaryNodeLabel(999), "99.9");
  EXPECT_THROW(o.PrimaryNodeLabel(100), std::out_of_range);
  EXPECT_THROW(o.SecondaryNodeLabel(1000, "x"), std::out_of_range);
  EXPECT_THROW(o.PrimaryNodeColor(-1, 0), std::out_of_range);
  EXPECT_THROW(o.SubsetLabel(10), std::out_of_range);
  EXPECT_THROW(o.SubsetSelect(10, true), std::out_of_range);
  EXPECT_FALSE(o.NodePropertiesExist());
  EXPECT_EQ(o.RowsRead(), 0);
  EXPECT_FALSE(o.ErrorWhenReadingFile());
}

TEST(DataSheetInterface, AppendBeyondTheDataRowsGoesAfterTheLastOne) {
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  ScratchFolder dir;
  const std::string path = dir.File("a.ovx");
  std::string text = "OVX (Tab delimited) Orvane Data File : \r\n\r\n";
  for (int k = 0; k < 20; ++k) text += "\r\n";
  text += "1\t11\t1\t45\t120\r\n";
  text += kEmptyBlocks;
  WriteAll(path, text);
  forms::Grid g;
  ShapeGrid(g, 2);
  SetRow(g, 3, {"a", "11", "1", "1", "2"});
  SetRow(g, 4, {"b", "11", "1", "1", "2"});
  cDataSheetFileIO o;
  o.FooterRows(kFooterRows);
  SiteProperties p;
  // Row 40 lies far past the data in rows 3 and 4, so the new row lands in 5.
  o.ReadDataFile(p, g, path, true, 40);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(g.TextMatrix(5, 1), "1");
  EXPECT_EQ(g.TextMatrix(6, 0), "  ");
}

}  // namespace
