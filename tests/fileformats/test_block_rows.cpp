// The data worksheet hands its writers its rows a block at a time (BlockRowTexts over its rows'
// cells): every writer writes from them the very file it writes from the grid, and the golden
// files of the own format byte for byte, while no read asks for more than a block of rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DataFileTestSupport.h"
#include "SampleSite.h"
#include "datasheet/BlockRowTexts.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/GridRowTexts.h"
#include "fileformats/cWorkbookReader.h"
#include "geometry/ScopedDecimalSeparator.h"

using namespace testdata;

namespace {

// The rows of a grid read as the worksheet hands them, counting what was read.
struct CountedBlocks {
  const forms::Grid& grid;
  int reads = 0, rowsRead = 0, largestRead = 0;
  BlockRowTexts Rows(int blockRows) {
    return BlockRowTexts(grid.Rows(), grid.FixedRows(), grid.Cols(),
                         [this](int first, int last) {
                           std::vector<std::vector<std::string>> rows;
                           for (int r = first; r <= last; ++r) rows.push_back(DataGridColumns::RowCells(grid, r));
                           ++reads;
                           rowsRead += static_cast<int>(rows.size());
                           largestRead = std::max(largestRead, static_cast<int>(rows.size()));
                           return rows;
                         },
                         blockRows);
  }
};

// One writer: its extension, the golden file it must give (none: the grid's write is the
// reference) and the write of some rows to a path.
using Writer = std::function<bool(cDataSheetFileIO&, const DataRowTexts&, const std::string&)>;
struct Format {
  const char* name;
  const char* ext;
  const char* golden;
  Writer write;
};

SaveFeedback GoOn() { return {}; }

// A written file names its own path: the goldens hold "<PATH>" in its place.
std::string WithoutPath(std::string s, const std::string& path) {
  for (std::size_t at = s.find(path); at != std::string::npos; at = s.find(path, at + 6)) s.replace(at, path.size(), "<PATH>");
  return s;
}

bool Own(cDataSheetFileIO& o, const DataRowTexts& rows, const std::string& path,
         cOrvaneDataSheetInterface::DecimalSign sign) {
  SaveFeedback f = GoOn();
  return o.SaveToTXTCSVFile(SampleSite(), rows, o, path, sign, f);
}

const Format kFormats[] = {
    {"Ovx", ".ovx", "golden_Ovx.ovx",
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       return Own(o, r, p, cOrvaneDataSheetInterface::DecimalSign::AsHeld);
     }},
    {"TxtComma", ".txt", "golden_TxtComma.txt",
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       return Own(o, r, p, cOrvaneDataSheetInterface::DecimalSign::Comma);
     }},
    {"TxtDot", ".txt", "golden_TxtDot.txt",
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       return Own(o, r, p, cOrvaneDataSheetInterface::DecimalSign::Dot);
     }},
    {"CsvSemicolon", ".csv", "golden_CsvSemicolon.csv",
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       return Own(o, r, p, cOrvaneDataSheetInterface::DecimalSign::Comma);
     }},
    {"CsvComma", ".csv", "golden_CsvComma.csv",
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       return Own(o, r, p, cOrvaneDataSheetInterface::DecimalSign::Dot);
     }},
    {"Xlsx", ".xlsx", nullptr,
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       SiteProperties site = SampleSite();
       SaveFeedback f = GoOn();
       return o.SaveToExcelFile(site, r, o, p, f);
     }},
    {"Dat", ".dat", nullptr,
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       SiteProperties site = SampleSite();
       site[15] = "11";
       SaveFeedback f = GoOn();
       return o.SaveToDatFile(site, r, o, p, f);
     }},
    {"Rgf", ".rgf", nullptr,
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       SaveFeedback f = GoOn();
       return o.SaveToSG2PSFile(SampleSite(), r, p, f);
     }},
    {"Tsv", ".tsv", nullptr,
     [](cDataSheetFileIO& o, const DataRowTexts& r, const std::string& p) {
       SaveFeedback f = GoOn();
       return o.SaveToTSVFile(SampleSite(), r, p, f);
     }},
};

// What a file holds, to compare two writes: the bytes of a text file, the cells of a workbook
// (its package carries the time it was made).
std::string Content(const std::string& path) {
  if (std::filesystem::path(path).extension() != ".xlsx") return ReadAll(path);
  cWorkbookReader wb;
  std::string error, all;
  if (!wb.Open(path, error)) return "unreadable: " + error;
  for (const auto& sheet : wb.Sheets())
    for (int r = 1; r <= 60; ++r) {
      for (int c = 1; c <= 60; ++c) all += sheet.Text(r, c) + "|";
      all += "\n";
    }
  return all;
}

class BlockRows : public ::testing::TestWithParam<Format> {
 protected:
  ScopedDecimalSeparator sep{","};
  ScratchFolder dir;
};

TEST_P(BlockRows, WriteTheFileTheGridWrites) {
  const Format& f = GetParam();
  forms::Grid g;
  FillSampleGrid(g);
  // Blocks of 1, 2 and 3 rows: the sample's rows cross the blocks' edges at every place.
  for (int block : {1, 2, 3, DataGridColumns::kRowBlock}) {
    SCOPED_TRACE(block);
    cDataSheetFileIO fromGrid, fromBlocks;
    for (cDataSheetFileIO* o : {&fromGrid, &fromBlocks}) {
      FillSampleMembers(*o);
      o->FooterRows(kFooterRows);
    }
    // Both writes go to one path (some formats name their file inside).
    const std::string path = dir.File(std::string("site") + f.ext);
    ASSERT_TRUE(f.write(fromGrid, GridRowTexts(g), path));
    const std::string fromTheGrid = Content(path);
    CountedBlocks counted{g};
    ASSERT_TRUE(f.write(fromBlocks, counted.Rows(block), path));
    const std::string written = Content(path);
    EXPECT_GT(written.size(), 100u);
    EXPECT_TRUE(written == fromTheGrid) << "the file differs from the grid's";
    if (f.golden) {
      const std::string golden = ReadAll(std::string(ORVANE_TEST_DATA) + "/" + f.golden);
      EXPECT_TRUE(WithoutPath(ReadAll(path), path) == golden) << "the file differs from " << f.golden;
    }
    // No read asks for more than a block; a writer going down the rows reads each row a few
    // times at most (one pass to check, one to write), never the grid whole at once.
    EXPECT_LE(counted.largestRead, block);
    EXPECT_LE(counted.rowsRead, 3 * g.Rows());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, BlockRows, ::testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.name); });

// The reader gives what the grid holds, whatever order the rows are asked in, and nothing
// outside the grid.
TEST(BlockRowTexts, GivesEveryCellInAnyOrderAndNothingOutside) {
  forms::Grid g;
  FillSampleGrid(g);
  CountedBlocks counted{g};
  const BlockRowTexts rows = counted.Rows(2);
  EXPECT_EQ(rows.RowCount(), g.Rows());
  EXPECT_EQ(rows.FirstRow(), g.FixedRows());
  EXPECT_EQ(rows.ColumnCount(), g.Cols());
  for (int r : {7, 3, 4, 2, 0, g.Rows() - 1, 5, 6})
    for (int c = 0; c < g.Cols(); ++c) EXPECT_EQ(rows.Text(r, c), g.TextMatrix(r, c)) << r << "," << c;
  EXPECT_EQ(rows.Text(3, g.Cols()), "");
  EXPECT_EQ(rows.Text(g.Rows(), 1), "");
  EXPECT_LE(counted.largestRead, 2);
}

}  // namespace
