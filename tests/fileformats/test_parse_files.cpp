// Every reader in two steps: the file becomes a value (its rows, site texts and what the user is
// to be told) without a grid or a message box, and the worksheet applies that value. The value
// applied gives the grid a one-step read gives, and a file a reader refuses gives its message
// and nothing to apply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExchangeFileFixture.h"
#include "datasheet/cDataSheetFileIO.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "platform/forms/Grid.h"

using namespace testdata;

namespace {

struct Format {
  const char* file;       // in the test data folder
  const char* extension;  // as the worksheet hands it over
  void (cDataSheetFileIO::*read)(SiteProperties&, forms::Grid&, const std::string&, bool, int);
};

std::vector<std::string> Cells(const forms::Grid& g) {
  std::vector<std::string> cells;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) cells.push_back(g.TextMatrix(r, c));
  return cells;
}

class ParseFiles : public ExchangeFile, public ::testing::WithParamInterface<Format> {
 protected:
  std::string Data() const { return std::string(ORVANE_TEST_DATA) + '/' + GetParam().file; }
};

TEST_P(ParseFiles, TheValueAppliedIsWhatAOneStepReadGives) {
  for (const bool append : {false, true}) {
    SCOPED_TRACE(append ? "appended" : "fresh");
    // The one-step read, into a grid of its own (appended to a first read of the same file).
    forms::Grid expected;
    ShapeGrid(expected, 1);
    cDataSheetFileIO one;
    one.FooterRows(kFooterRows);
    SiteProperties oneSite{};
    if (append) (one.*GetParam().read)(oneSite, expected, Data(), false, 0);
    (one.*GetParam().read)(oneSite, expected, Data(), append, 0);
    ASSERT_FALSE(one.ErrorWhenReadingFile());

    // The same in two steps.
    forms::Grid grid;
    ShapeGrid(grid, 1);
    cDataSheetFileIO two;
    two.FooterRows(kFooterRows);
    SiteProperties twoSite{};
    if (append) (two.*GetParam().read)(twoSite, grid, Data(), false, 0);
    const std::vector<std::string> before = Cells(grid);
    const std::size_t boxes = box.Calls().size();
    std::optional<cDataSheetFileIO::FileRead> read =
        two.ParseFile(GetParam().extension, {twoSite, append, grid.Cols()}, Data());
    ASSERT_TRUE(read.has_value());
    ASSERT_FALSE(read->Failed());
    EXPECT_EQ(Cells(grid), before) << "the reader touched the grid";
    EXPECT_EQ(box.Calls().size(), boxes) << "the reader showed a message";
    // The node properties and solutions travel in the value: a fresh read applies them as they
    // are there.
    const auto& value = *read->file;
    if (!append) {
      for (const auto& node : value.nodes)
        EXPECT_EQ(node.primary ? one.PrimaryNodeLabel(node.index) : one.SecondaryNodeLabel(node.index),
                  node.label);
      if (value.solutionsRead && !value.solutions.empty()) {
        EXPECT_EQ(one.nSolutions() + 1, static_cast<int>(value.solutions.size()));
        EXPECT_EQ(one.Solution(one.nSolutions()).name, value.solutions.back().name);
      }
    }
    two.ApplyRead(*read, twoSite, grid, append, 0);
    EXPECT_FALSE(two.ErrorWhenReadingFile());
    EXPECT_EQ(two.RowsRead(), one.RowsRead());
    EXPECT_EQ(Cells(grid), Cells(expected));
    EXPECT_EQ(twoSite, oneSite);
    EXPECT_EQ(two.nSolutions(), one.nSolutions());
    EXPECT_EQ(two.NodePropertiesExist(), one.NodePropertiesExist());
    for (int i = 0; i < cDataSheetFileIO::kPrimaryNodes; ++i) {
      EXPECT_EQ(two.PrimaryNodeLabel(i), one.PrimaryNodeLabel(i)) << i;
      EXPECT_EQ(two.PrimaryNodeStored(i), one.PrimaryNodeStored(i)) << i;
    }
    for (int i = 0; i <= one.nSolutions(); ++i) {
      EXPECT_EQ(two.Solution(i).name, one.Solution(i).name) << i;
      EXPECT_EQ(two.Solution(i).processParam, one.Solution(i).processParam) << i;
    }
  }
}

TEST_P(ParseFiles, ARefusedFileGivesItsMessageAndNothingToApply) {
  (o.*GetParam().read)(site, g, Data(), false, 0);
  ASSERT_GT(o.RowsRead(), 0);
  const std::vector<std::string> before = Cells(g);
  const SiteProperties siteBefore = site;
  const std::size_t boxes = box.Calls().size();

  const std::string junk = Put(std::string("junk") + GetParam().extension, std::string("\x01\x02 no data\r\n", 12));
  std::optional<cDataSheetFileIO::FileRead> read =
      o.ParseFile(GetParam().extension, {site, false, g.Cols()}, junk);
  ASSERT_TRUE(read.has_value());
  EXPECT_TRUE(read->Failed());
  ASSERT_EQ(read->messages.size(), 1u) << "an error comes alone";
  EXPECT_FALSE(read->messages[0].empty());
  EXPECT_EQ(box.Calls().size(), boxes) << "the reader showed a message";
  o.ApplyRead(*read, site, g, false, 0);
  EXPECT_TRUE(o.ErrorWhenReadingFile());
  EXPECT_EQ(o.RowsRead(), 0);
  EXPECT_EQ(Cells(g), before);
  EXPECT_EQ(site, siteBefore);

  // The one-step read shows that message, once.
  (o.*GetParam().read)(site, g, junk, false, 0);
  ASSERT_EQ(box.Calls().size(), boxes + 1);
  EXPECT_EQ(box.Calls().back().prompt, read->messages[0]);
}

INSTANTIATE_TEST_SUITE_P(
    EveryReader, ParseFiles,
    ::testing::Values(Format{"golden_Ovx.ovx", ".OVX", &cDataSheetFileIO::ReadDataFile},
                      Format{"golden_CsvSemicolon.csv", ".CSV", &cDataSheetFileIO::ReadDataFile},
                      Format{"golden_TxtDot.txt", ".TXT", &cDataSheetFileIO::ReadDataFile},
                      Format{"typed_numbers.xlsx", ".XLSX", &cDataSheetFileIO::ReadExcelOrvaneDataFile},
                      Format{"typed_numbers.xls", ".XLS", &cDataSheetFileIO::ReadExcelOrvaneDataFile},
                      Format{"faults.rgf", ".RGF", &cDataSheetFileIO::ReadSG2PSDataFile},
                      Format{"faults.tsv", ".TSV", &cDataSheetFileIO::ReadOrientDataFile},
                      Format{"polylines.bln", ".BLN", &cDataSheetFileIO::ReadBlnFile},
                      Format{"seed_entities.dxf", ".DXF", &cDataSheetFileIO::ReadDXFFile},
                      Format{"polylines.kml", ".KML", &cDataSheetFileIO::ReadKMLFile}),
    [](const ::testing::TestParamInfo<Format>& info) {
      std::string name = info.param.file;
      for (char& ch : name)
        if (ch == '.' || ch == '_') ch = 'X';
      return name;
    });

TEST(ParseFile, AnExtensionWithoutAReaderGivesNothing) {
  cDataSheetFileIO o;
  EXPECT_FALSE(o.ParseFile(".PDF", {}, "/nonexistent.pdf").has_value());
  EXPECT_FALSE(o.ParseFile("", {}, "/nonexistent").has_value());
}

}  // namespace
