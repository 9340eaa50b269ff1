// Long reads and validations of the data worksheet report to the long-task service, and a
// Cancel there leaves the worksheet as it was: its grid, site texts, file binding, subset tree
// labels, modified flags, undo record and menus. So do the first opening of the processing
// worksheet (a Cancel leaves no processing worksheet filled or shown) and the reading of the
// optimisation tab (a Cancel leaves the tab showing the data and result it showed before).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeLongTask.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/StrikeSlipFile.h"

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

// ---- Opening the processing worksheet and reading the optimisation tab --------------------------

class ProcessingLongRuns : public DataSheetFixture {
 protected:
  FakeLongTask task;
  ScopedService<LongTask> taskGuard{task};

  // A shown worksheet opened on a file of n strike-slip faults.
  std::unique_ptr<frmOrvaneDataSheet> Faults(int n) {
    const std::string path = Path("faults.ovx");
    WriteFile(path, testsupport::StrikeSlipRows(n));
    auto ws = Open(path);
    ws->Show();
    box.Reset();
    return ws;
  }
  // The reports of the last task named name.
  const FakeLongTask::Task* Last(const std::string& name) const {
    const FakeLongTask::Task* found = nullptr;
    for (const auto& t : task.Tasks())
      if (t.name == name) found = &t;
    return found;
  }
};

TEST_F(ProcessingLongRuns, ACancelledFirstOpeningLeavesNoProcessingWorksheet) {
  // A whole opening: the filling, then the stereonet tab's reading and drawing report, rising.
  std::vector<double> shares;
  {
    auto ws = Faults(300);
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    const FakeLongTask::Task* opening = Last("Opening the processing worksheet");
    ASSERT_NE(opening, nullptr);
    shares = opening->shares;
    ASSERT_GE(shares.size(), 50u) << "the reading and the drawing report by the percent";
    for (std::size_t k = 1; k < shares.size(); ++k) EXPECT_GE(shares[k], shares[k - 1]);
    EXPECT_GE(shares.back(), 0.95);
    EXPECT_FALSE(task.Open());
    EXPECT_TRUE(ws->ProcessingSheet()->Visible());
  }
  // The first report past a share: after the filling, in the reading of the rows, in the drawing.
  const auto reportPast = [&](double share) {
    for (std::size_t k = 0; k < shares.size(); ++k)
      if (shares[k] > share) return static_cast<int>(k) + 1;
    return static_cast<int>(shares.size());
  };
  const struct {
    const char* where;
    int at;
  } cases[] = {{"after the filling", 1}, {"reading the rows", reportPast(0.3)}, {"drawing", reportPast(0.7)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("cancelled ") + c.where + ", at report " + std::to_string(c.at));
    auto ws = Faults(300);
    const SheetState before = State(*ws);
    const bool stereonetCommand = ws->Mnu("mnuToolsStereonet").Visible();
    const int boxes = box.Count();
    task.CancelAt(c.at);
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    EXPECT_FALSE(task.Open());
    EXPECT_TRUE(ws->Visible());
    EXPECT_FALSE(ws->ProcessingState().Shown());
    frmOrvaneProcessingSheet* ps = ws->ProcessingSheet();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->Visible());
    const Grid& grid = ps->Ctl<Grid>("DataNew");
    EXPECT_EQ(grid.Rows(), grid.FixedRows() + 1) << "a half-filled processing worksheet stayed";
    EXPECT_TRUE(State(*ws) == before) << "the data worksheet changed";
    EXPECT_EQ(ws->Mnu("mnuToolsStereonet").Visible(), stereonetCommand);
    EXPECT_EQ(box.Count(), boxes) << "a cancel says nothing";
    // The next opening fills and shows the processing worksheet.
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    ps = ws->ProcessingSheet();
    EXPECT_TRUE(ps->Visible());
    EXPECT_FALSE(ws->Visible());
    EXPECT_TRUE(ws->ProcessingState().Shown());
    EXPECT_EQ(ps->Ctl<Grid>("DataNew").Rows(), ps->Ctl<Grid>("DataNew").FixedRows() + 300 + 1);
    EXPECT_EQ(ps->StereoEngine().Input().DataCount(), 300);
  }
}

// What the optimisation tab shows: its engine's data and result, the grid's result columns, the
// net's pixels and the labels of the counts and of the result.
struct OptimisationTabState {
  int ne = 0;
  std::string result;
  std::vector<std::string> columns, labels;
  std::vector<unsigned> net;
  bool operator==(const OptimisationTabState&) const = default;
};

OptimisationTabState TabState(frmOrvaneProcessingSheet& ps) {
  namespace pg = ProcessingGridColumns;
  OptimisationTabState s;
  cProcessingShearInterface& e = ps.ShearEngine();
  s.ne = e.Data().ne;
  const ShearResult& r = e.LastRun();
  s.result = std::to_string(r.Count()) + "|" + e.ShownTexts().SelectedCount + "|" + e.ShownTexts().ValidCount;
  for (int k = 1; k <= r.Count(); ++k) s.result += "|" + std::to_string(r.Data[static_cast<std::size_t>(k)].Alpha);
  const Grid& g = ps.Ctl<Grid>("DataNew");
  for (int row = g.FixedRows(); row < g.Rows(); ++row)
    for (int c : {pg::colResolvedShear, pg::colModelledSense, pg::colMisfit})
      s.columns.push_back(g.TextMatrix(row, c) + (g.Format(row, c).bold ? "|b" : ""));
  for (forms::Control* c : ps.Controls())
    if (auto* l = dynamic_cast<forms::Label*>(c); l && l->Name().rfind("lblShear", 0) == 0)
      s.labels.push_back(l->Name() + "(" + std::to_string(l->Index()) + ")=" + l->Caption());
  ::Picture& pic = ps.Ctl<forms::PictureBox>("pctShearStereonet", 0).Surface();
  for (int x = 0; x < pic.Width(); x += 3)
    for (int y = 0; y < pic.Height(); y += 3)
      s.net.push_back(static_cast<unsigned>(pic.Point(pic.FromPixelX(x), pic.FromPixelY(y))) & 0xFFFFFFu);
  return s;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ProcessingLongRuns, ACancelledReadingOfTheOptimisationTabLeavesTheTabAsItWas) {
  namespace pg = ProcessingGridColumns;
  auto ws = Faults(200);
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  frmOrvaneProcessingSheet& ps = *ws->ProcessingSheet();
  auto& tabs = ps.Ctl<forms::TabStrip>("sstProcessing");
  Grid& grid = ps.Ctl<Grid>("DataNew");
  const auto select = [&](int count) {
    tabs.UserSelectTab(TabIndex(ProcessingTab::Stereonet));
    int n = 0;
    for (int r = grid.FixedRows(); r < grid.Rows() - 1; ++r)
      grid.TextMatrix(r, pg::colSelected, n++ < count ? "True" : "False");
  };
  const auto optimisationTab = [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::Optimisation)); };

  // A first reading cancelled in the drawing: no data taken in, no result written, nothing
  // drawn on the net, nothing stored; the next click reads.
  const std::string solutions = mOrvaneSolutionFile::SolutionFilePath(ws->FilePathName());
  {
    select(200);
    const OptimisationTabState empty = TabState(ps);
    task.CancelAt(40);
    optimisationTab();
    EXPECT_FALSE(task.Open());
    EXPECT_FALSE(ps.ShearEngine().Intake().Taken());
    const OptimisationTabState now = TabState(ps);
    EXPECT_EQ(now.ne, 0);
    EXPECT_EQ(now.result, empty.result);
    EXPECT_TRUE(now.columns == empty.columns) << "the cancelled first reading wrote results";
    EXPECT_EQ(std::set<unsigned>(now.net.begin(), now.net.end()).size(), 1u) << "the net keeps a drawing";
    EXPECT_FALSE(std::filesystem::exists(solutions)) << "a cancelled reading stored a tensor";
  }
  select(200);
  optimisationTab();
  const FakeLongTask::Task* reading = Last("Optimisation tab");
  ASSERT_NE(reading, nullptr);
  std::vector<double> shares = reading->shares;
  ASSERT_GE(shares.size(), 50u) << "the intake and the drawing report by the percent";
  for (std::size_t k = 1; k < shares.size(); ++k) EXPECT_GE(shares[k], shares[k - 1]);
  const OptimisationTabState shown = TabState(ps);
  ASSERT_EQ(shown.ne, 200);
  ASSERT_NE(shown.columns, std::vector<std::string>(shown.columns.size())) << "no result written";
  const std::string stored = FileText(solutions);

  // Half of the data leave the selection; the next reading is cancelled in the intake, in the
  // processing and in the drawing: the tab shows the 200 data and their result as before.
  const auto reportPast = [&](double share) {
    for (std::size_t k = 0; k < shares.size(); ++k)
      if (shares[k] > share) return static_cast<int>(k) + 1;
    return static_cast<int>(shares.size());
  };
  const struct {
    const char* where;
    int at;
  } cases[] = {{"intake", reportPast(0.05)}, {"processing", reportPast(0.2)}, {"drawing", reportPast(0.6)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("cancelled in the ") + c.where + ", at report " + std::to_string(c.at));
    select(100);
    const int boxes = box.Count();
    task.CancelAt(c.at);
    optimisationTab();
    EXPECT_FALSE(task.Open());
    const OptimisationTabState now = TabState(ps);
    EXPECT_EQ(now.ne, 200) << "the data of the reading before";
    EXPECT_EQ(now.result, shown.result);
    EXPECT_TRUE(now.columns == shown.columns) << "the grid's result columns changed";
    EXPECT_TRUE(now.labels == shown.labels) << "the tab's labels changed";
    EXPECT_TRUE(now.net == shown.net) << "the net changed";
    EXPECT_EQ(FileText(solutions), stored) << "a cancelled reading stored a tensor";
    EXPECT_EQ(box.Count(), boxes);
  }

  // Read to its end, the hundred data give their own result.
  select(100);
  optimisationTab();
  EXPECT_EQ(ps.ShearEngine().Data().ne, 100);
  EXPECT_NE(TabState(ps).result, shown.result);
}

}  // namespace


// One long polyline of another program: the whole opening, from the read to the drawing of the
// global net, is one run reporting in every stretch, and a cancel in any stretch stops the opening.
TEST_F(DataSheetValidationRun, AHugePolylineReportsAndCancelsThroughTheWholeOpening) {
  constexpr int kVertices = 100000;
  const std::string dxf = Path("huge.dxf");
  {
    std::ofstream out(dxf, std::ios::binary);
    out << "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n" << kVertices << "\n";
    for (int i = 0; i < kVertices; ++i) out << "10\n" << i % 1000 << ".5\n20\n" << i / 1000 << ".25\n";
    out << "0\nENDSEC\n0\nEOF\n";
  }
  const std::string name = "Reading data from file " + dxf;
  // The stretches of the bar: the read, the counts and sort keys, the validation, the drawing.
  struct Stretch {
    const char* what;
    double from, to;
  };
  const std::vector<Stretch> stretches = {
      {"read", 0.0, 0.25}, {"counts", 0.25, 0.35}, {"validation", 0.35, 0.9}, {"drawing", 0.9, 1.0}};
  std::vector<double> shares;
  {
    auto ws = NewSheet();
    forms::Load(*ws);
    const std::size_t before = task.Tasks().size();
    const int boxes = box.Count();
    ASSERT_TRUE(ws->LoadData(dxf, false, 0));
    EXPECT_EQ(ws->DataCount(), kVertices - 1);
    EXPECT_EQ(box.Count(), boxes);
    ASSERT_EQ(task.Tasks().size(), before + 1) << "one window for the whole opening";
    const FakeLongTask::Task& run = task.Tasks().back();
    EXPECT_EQ(run.name, name);
    EXPECT_FALSE(task.Open());
    shares = run.shares;
    ASSERT_FALSE(shares.empty());
    for (std::size_t k = 1; k < shares.size(); ++k) EXPECT_GT(shares[k], shares[k - 1]) << "report " << k;
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    for (const Stretch& s : stretches) {
      const auto inside = std::count_if(shares.begin(), shares.end(),
                                        [&](double x) { return x > s.from + 0.005 && x < s.to - 0.005; });
      EXPECT_GE(inside, 5) << s.what << " reports throughout";
    }
  }
  for (const Stretch& s : stretches) {
    SCOPED_TRACE(s.what);
    auto ws = NewSheet();
    forms::Load(*ws);
    const std::string pathBefore = ws->FilePathName();
    const int boxes = box.Count();
    // The report half-way through the stretch answers cancel.
    const double middle = (s.from + s.to) / 2;
    const auto at = std::find_if(shares.begin(), shares.end(), [&](double x) { return x >= middle; });
    ASSERT_NE(at, shares.end());
    task.CancelAt(static_cast<int>(at - shares.begin()) + 1);
    EXPECT_FALSE(ws->LoadData(dxf, false, 0));
    EXPECT_TRUE(ws->LoadCancelled()) << "the caller drops the worksheet";
    EXPECT_FALSE(task.Open());
    EXPECT_EQ(box.Count(), boxes) << "a cancel says nothing";
    EXPECT_EQ(ws->FilePathName(), pathBefore) << "the worksheet is not bound to the file";
    EXPECT_FALSE(ws->LoadingData());
    EXPECT_LT(task.Tasks().back().shares.back(), s.to) << "stopped in its stretch";
    EXPECT_GE(task.Tasks().back().shares.back(), middle);
  }
}
