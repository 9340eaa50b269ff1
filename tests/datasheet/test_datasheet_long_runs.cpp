// Long reads and validations of the data worksheet report to the long-task service, and a
// Cancel there leaves the worksheet as it was: its grid, site texts, file binding, subset tree
// labels, modified flags, undo record and menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeLongTask.h"

using namespace forms;
using namespace DataGridColumns;
using datasheet_test::DataSheetFixture;

namespace {

// The reader test files of the file formats.
std::string ReaderFile(const std::string& name) {
  // Taken lexically: this folder of test data need not exist.
  const std::filesystem::path tests = std::filesystem::path(ORVANE_TEST_DATA).parent_path().parent_path();
  return (tests / "fileformats" / "data" / name).string();
}

struct SheetState {
  std::vector<std::string> cells;
  std::vector<std::string> site, nodes;
  std::string path, caption, tag, message, undoStep;
  bool saveVisible = false, noFile = false, newSheet = false, lineAdded = false;
  bool modified = false, modifiedSinceTransfer = false, appended = false, fileAppended = false;
  bool undoVisible = false;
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
  s.modified = ws.FlexGridInterface()->DataModifiedSinceLastSave();
  s.modifiedSinceTransfer = ws.FlexGridInterface()->DataModifiedSinceLastTransfer();
  s.appended = ws.FlexGridInterface()->DataAppend();
  s.fileAppended = ws.FileAppended();
  s.undoVisible = ws.Mnu("mnuEditUndo").Visible();
  s.undoStep = ws.UndoRecord().FileStep();
  // The labels the processing worksheet's subset tree is built from.
  for (int i = 0; i < 100; ++i) {
    s.nodes.push_back(ws.ProcessingState().PrimaryNodeLabel(i));
    for (int j = 0; j < 10; ++j) s.nodes.push_back(ws.ProcessingState().SecondaryNodeLabel(i * 10 + j));
  }
  return s;
}

class DataSheetLongRuns : public DataSheetFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  FakeLongTask task;
  ScopedService<LongTask> taskGuard{task};
  // Questions a read asks (the data group question of a file with compiled columns), each
  // answered OK.
  int questions = 0;
  forms::Application::ScopedModalLoop modalGuard{[this](forms::Form& f) {
    ++questions;
    if (auto* ok = dynamic_cast<forms::CommandButton*>(f.Find("cmdOK"))) ok->UserClick();
    if (f.Visible()) f.Hide();
  }};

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
      const int boxes = box.Count(), asked = questions;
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
      EXPECT_EQ(questions, asked) << "a cancel asks nothing";
      EXPECT_FALSE(ws->LoadingData());
      // The worksheet reads again afterwards.
      EXPECT_TRUE(ws->LoadData(file, true, 0));
      EXPECT_FALSE(ws->LoadCancelled());
      EXPECT_GT(ws->DataCount(), 6);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryReader, DataSheetLongRuns,
                         ::testing::Values("golden_Ovx.ovx", "typed_numbers.xlsx", "typed_numbers.xls", "faults.rgf",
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

TEST_F(DataSheetValidationRun, ACancelledPassGivesTheRowsTheirStatesBack) {
  auto ws = Sheet(FaultRows(300));
  Grid& g = ws->fgData();
  const int first = g.FixedRows(), last = ws->LastDataRow();
  ws->Mnu("mnuDataValidateData").UserClick();
  ASSERT_FALSE(ws->ValidationCancelled());
  // One row left unvalidated beside the valid ones: its state comes back as well.
  g.TextMatrix(first + 250, colRowState, "0");
  auto states = [&] {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r) out.push_back(g.TextMatrix(r, colRowState));
    return out;
  };
  const std::vector<std::string> before = states();
  ASSERT_EQ(before.front(), RowStateValid);
  const bool knownValid = ws->DataKnownValid();
  // Validate Data from the menu, cancelled at the 31st report: no box, one line, and the rows
  // as they were.
  const int boxes = box.Count();
  task.CancelAt(31);
  ws->Mnu("mnuDataValidateData").UserClick();
  ASSERT_FALSE(task.Tasks().empty());
  EXPECT_EQ(task.Tasks().back().name, "Data validation");
  EXPECT_EQ(task.Tasks().back().shares.size(), 31u) << "the pass did not stop at the cancel";
  EXPECT_TRUE(ws->ValidationCancelled());
  EXPECT_EQ(ws->txtMsg().Text(), "Data validation cancelled");
  EXPECT_EQ(box.Count(), boxes);
  EXPECT_EQ(states(), before);
  EXPECT_EQ(ws->DataKnownValid(), knownValid);
  EXPECT_FALSE(ws->ValidatingData());
  // Run again to its end: every row valid.
  ws->Mnu("mnuDataValidateData").UserClick();
  EXPECT_FALSE(ws->ValidationCancelled());
  EXPECT_TRUE(ws->DataKnownValid());
  for (int r = first; r <= last; ++r) EXPECT_EQ(g.TextMatrix(r, colRowState), RowStateValid) << r;
}

TEST_F(DataSheetValidationRun, ACancelledPassLeavesTheColumnsItCompiledAsTheyWere) {
  // Rows a cancelled read left uncompiled: a later pass cancelled midway writes their compiled
  // columns as it goes, and the cancel takes every cell back.
  auto ws = Sheet(FaultRows(300));
  Grid& g = ws->fgData();
  const int first = g.FixedRows(), last = ws->LastDataRow();
  for (int r = first + 20; r <= last; ++r) {
    for (int c = kFirstCompiledCol; c <= kLastCompiledCol; ++c) g.TextMatrix(r, c, "");
    g.TextMatrix(r, colRowState, "0");
  }
  auto cells = [&] {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r)
      for (int c = 0; c < g.Cols(); ++c) out.push_back(g.TextMatrix(r, c));
    return out;
  };
  const std::vector<std::string> before = cells();
  task.CancelAt(31);
  ws->Mnu("mnuDataValidateData").UserClick();
  ASSERT_TRUE(ws->ValidationCancelled());
  EXPECT_TRUE(cells() == before) << "the cancelled pass left cells it wrote";
  // Run to its end, the rows are compiled.
  ws->Mnu("mnuDataValidateData").UserClick();
  EXPECT_FALSE(ws->ValidationCancelled());
  EXPECT_NE(g.TextMatrix(last, kFirstCompiledCol), "");
}

}  // namespace
