// Long reads report their progress and can be cancelled: every reader calls the progress
// function as it goes through its file, and a cancel stops it with ReadCancelled before it has
// changed the grid, the site texts or the interface's members.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DataFileTestSupport.h"
#include "ExchangeFileFixture.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"

using namespace testdata;

namespace {

struct GridState {
  int rows = 0;
  std::vector<std::string> cells;
  SiteProperties site;
  int rowsRead = 0;
  bool operator==(const GridState&) const = default;
};

struct Reader {
  const char* file;
  void (cDataSheetFileIO::*read)(SiteProperties&, forms::Grid&, const std::string&, bool, int);
};

class ReadCancel : public ExchangeFile, public ::testing::WithParamInterface<Reader> {
 protected:
  GridState State() const {
    GridState s;
    s.rows = g.Rows();
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) s.cells.push_back(g.TextMatrix(r, c));
    s.site = site;
    s.rowsRead = o.RowsRead();
    return s;
  }
  void ReadIt(bool append) {
    std::string path = ORVANE_TEST_DATA;
    path += '/';
    path += GetParam().file;
    (o.*GetParam().read)(site, g, path, append, 0);
  }
};

TEST_P(ReadCancel, ProgressRisesToTheEndAndACancelChangesNothing) {
  // A full read: shares from 0 upwards, each once, none above 1.
  std::vector<double> shares;
  o.OnProgress([&](double share) {
    shares.push_back(share);
    return true;
  });
  ReadIt(false);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  ASSERT_GT(o.RowsRead(), 0);
  ASSERT_FALSE(shares.empty());
  EXPECT_GE(shares.front(), 0.0);
  for (std::size_t k = 1; k < shares.size(); ++k) EXPECT_GT(shares[k], shares[k - 1]);
  EXPECT_LE(shares.back(), 1.0);
  // The rows going into the grid report the later half, up to the whole.
  const auto fill = std::find_if(shares.begin(), shares.end(), [](double share) { return share > 0.5; });
  ASSERT_NE(fill, shares.end());
  EXPECT_EQ(shares.back(), 1.0);
  const auto firstFill = static_cast<std::size_t>(fill - shares.begin());

  // Cancelled half-way, into the worksheet just read (fresh and appended), cancelled at once,
  // and cancelled while the rows go into the grid (at the first and the last report there).
  for (const bool append : {false, true}) {
    for (const std::size_t at : {shares.size() / 2, std::size_t{0}, firstFill, shares.size() - 1}) {
      SCOPED_TRACE(std::string(append ? "append" : "fresh") + " cancelled at call " + std::to_string(at));
      const GridState before = State();
      std::size_t calls = 0;
      o.OnProgress([&](double) { return calls++ < at; });
      EXPECT_THROW(ReadIt(append), cDataSheetFileIO::ReadCancelled);
      EXPECT_EQ(calls, at + 1);
      EXPECT_TRUE(State() == before) << "the worksheet changed";
    }
  }
  // A report comes while the rows are going into the grid (the grid holds some of them
  // already), and a cancel there takes them out again.
  {
    const GridState before = State();
    bool filling = false;
    o.OnProgress([&](double) {
      filling = g.Rows() != before.rows;
      return !filling;
    });
    EXPECT_THROW(ReadIt(true), cDataSheetFileIO::ReadCancelled);
    EXPECT_TRUE(filling) << "no report while the grid filled";
    EXPECT_TRUE(State() == before) << "the worksheet changed";
  }
  // The interface reads again afterwards.
  o.OnProgress([](double) { return true; });
  ReadIt(true);
  EXPECT_FALSE(o.ErrorWhenReadingFile());
}

INSTANTIATE_TEST_SUITE_P(
    EveryLongRead, ReadCancel,
    ::testing::Values(Reader{"golden_Ovx.ovx", &cDataSheetFileIO::ReadDataFile},
                      Reader{"typed_numbers.xlsx", &cDataSheetFileIO::ReadExcelOrvaneDataFile},
                      Reader{"typed_numbers.xls", &cDataSheetFileIO::ReadExcelOrvaneDataFile},
                      Reader{"faults.rgf", &cDataSheetFileIO::ReadSG2PSDataFile},
                      Reader{"faults.tsv", &cDataSheetFileIO::ReadOrientDataFile},
                      Reader{"polylines.bln", &cDataSheetFileIO::ReadBlnFile},
                      Reader{"seed_entities.dxf", &cDataSheetFileIO::ReadDXFFile},
                      Reader{"polylines.kml", &cDataSheetFileIO::ReadKMLFile}),
    [](const ::testing::TestParamInfo<Reader>& info) {
      std::string name = info.param.file;
      for (char& ch : name)
        if (ch == '.' || ch == '_') ch = 'X';
      return name;
    });

}  // namespace
