// Long reads and validations of the data worksheet report to the long-task service, and a
// Cancel there leaves the worksheet as it was: its grid, site texts, file binding and menus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeLongTask.h"

using namespace forms;
using namespace DataGridColumns;
using datasheet_test::DataSheetFixture;

namespace {

// The reader test files of the file formats.
std::string ReaderFile(const std::string& name) {
  return std::string(ORVANE_TEST_DATA) + "/../../fileformats/data/" + name;
}

struct SheetState {
  std::vector<std::string> cells;
  std::vector<std::string> site;
  std::string path, caption, tag, message;
  bool saveVisible = false, noFile = false, newSheet = false, lineAdded = false;
  int rows = 0;
  bool operator==(const SheetState&) const = default;
};

SheetState State(frmOrvaneDataSheet& ws) {
  SheetState s;
  const Grid& g = ws.fgData();
  s.rows = g.Rows();
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) s.cells.push_back(g.TextMatrix(r, c));
  for (int i = 0; i < 16; ++i) s.site.push_back(ws.txtProperties(i).Text());
  s.path = ws.FilePathName();
  s.caption = ws.Caption();
  s.tag = ws.Tag();
  s.message = ws.txtMsg().Text();
  s.saveVisible = ws.Mnu("mnuFileSave").Visible();
  s.noFile = ws.HasNoFileOfItsOwn();
  s.newSheet = ws.NewDataSheet();
  s.lineAdded = ws.FlexGridInterface()->DataLineAddedSinceLastTransfer();
  return s;
}

class DataSheetLongRuns : public DataSheetFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  FakeLongTask task;
  ScopedService<LongTask> taskGuard{task};

  std::string File() const {
    const std::string name = GetParam();
    return name == std::string("own.dat") ? dat : ReaderFile(name);
  }
  void SetUp() override {
    DataSheetFixture::SetUp();
    mine = Path("mine.ovx");
    WriteFile(mine, FaultRows(6));
    // A DOS-era file written by the worksheet itself.
    dat = Path("own.dat");
    auto source = Open(mine);
    ASSERT_TRUE(source->SaveData(dat));
  }
  std::string mine, dat;
};

TEST_P(DataSheetLongRuns, ACancelledReadLeavesTheWorksheetAsItWas) {
  const std::string file = File();
  // A whole read reports rising shares under the file's name.
  {
    auto ws = NewSheet();
    forms::Load(*ws);
    EXPECT_TRUE(ws->LoadData(file, false, 0));
    const FakeLongTask::Task* read = nullptr;
    for (const auto& t : task.Tasks())
      if (t.name == "Reading data from file " + file) read = &t;
    ASSERT_NE(read, nullptr);
    ASSERT_GE(read->shares.size(), 2u);
    for (std::size_t k = 1; k < read->shares.size(); ++k) EXPECT_GT(read->shares[k], read->shares[k - 1]);
    EXPECT_FALSE(task.Open()) << "the task is closed after the read";
    EXPECT_FALSE(ws->LoadCancelled());
  }
  // Cancelled at the first report and at the second, into a worksheet holding its own file:
  // as the document and as rows inserted from the Edit menu.
  for (const bool append : {false, true}) {
    for (const int at : {1, 2}) {
      SCOPED_TRACE(std::string(append ? "insert" : "open") + ", cancelled at report " + std::to_string(at));
      auto ws = Open(mine);
      ws->Show();
      ws->fgData().Row(5);
      const SheetState before = State(*ws);
      const int boxes = box.Count();
      task.CancelAt(at);
      if (append) {
        files.Choose(file);
        ws->Mnu("mnuEditInsertDataFromFile").UserClick();
        EXPECT_FALSE(ws->FileAppended());
        EXPECT_EQ(ws->UndoRecord().FileStep(), "");
      } else {
        EXPECT_FALSE(ws->LoadData(file, false, 0));
      }
      EXPECT_TRUE(ws->LoadCancelled());
      EXPECT_FALSE(task.Open());
      EXPECT_TRUE(State(*ws) == before) << "the worksheet changed";
      EXPECT_EQ(box.Count(), boxes) << "a cancel says nothing";
      EXPECT_FALSE(ws->LoadingData());
      // The worksheet reads again afterwards.
      EXPECT_TRUE(ws->LoadData(file, true, 0));
      EXPECT_FALSE(ws->LoadCancelled());
      EXPECT_GT(ws->DataCount(), 6);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DataSheetLongRuns,
                         ::testing::Values("golden_Ovx.ovx", "typed_numbers.xlsx", "faults.rgf",
                                           "faults.tsv", "polylines.bln", "seed_entities.dxf",
                                           "polylines.kml", "own.dat"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& ch : name)
                             if (ch == '.' || ch == '_') ch = 'X';
                           return name;
                         });

class DataSheetValidationRun : public DataSheetFixture {
 protected:
  FakeLongTask task;
  ScopedService<LongTask> taskGuard{task};
};

TEST_F(DataSheetValidationRun, CancelStopsTheValidationBetweenRowsWithOneLine) {
  auto ws = Sheet(FaultRows(300));
  const Grid& g = ws->fgData();
  const int first = g.FixedRows(), last = ws->LastDataRow();
  // Validate Data from the menu, cancelled at the 31st report: the rows before the stop are
  // validated, the later ones are not; no box, one line.
  const int boxes = box.Count();
  task.CancelAt(31);
  ws->Mnu("mnuDataValidateData").UserClick();
  EXPECT_EQ(task.Tasks().back().name, "Data validation");
  EXPECT_TRUE(ws->ValidationCancelled());
  EXPECT_EQ(ws->txtMsg().Text(), "Data validation cancelled");
  EXPECT_EQ(box.Count(), boxes);
  EXPECT_FALSE(ws->DataKnownValid());
  int validated = 0;
  for (int r = first; r <= last; ++r)
    if (g.TextMatrix(r, colRowState) == RowStateValid) ++validated;
  EXPECT_GT(validated, 0);
  EXPECT_LT(validated, 300);
  for (int r = first + validated; r <= last; ++r) EXPECT_NE(g.TextMatrix(r, colRowState), RowStateValid) << r;
  EXPECT_FALSE(ws->ValidatingData());
  // Run again to its end: every row valid.
  ws->Mnu("mnuDataValidateData").UserClick();
  EXPECT_FALSE(ws->ValidationCancelled());
  EXPECT_TRUE(ws->DataKnownValid());
  for (int r = first; r <= last; ++r) EXPECT_EQ(g.TextMatrix(r, colRowState), RowStateValid) << r;
}

}  // namespace
