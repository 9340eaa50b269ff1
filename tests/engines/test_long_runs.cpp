// The pair loops of the statistics and P-B-T runs report to the long-task service, and a Cancel
// there leaves the results, the grid, the nets and the data of the run before.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "DihedraSheetSupport.h"
#include "PBTSheetSupport.h"
#include "engines/cProcessingRowsView.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/mEngineCommon.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeLongTask.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/StatTabBinding.h"
#include "support/TempFolder.h"

namespace {

using processing_test::DataRow;
namespace pg = ProcessingGridColumns;

// Zero-pads to the two digits that the dip and plunge texts of the grid take. The value is neither
// folded nor clipped, so a number above 99 would come out longer; the callers here stay at 84 or
// below.
std::string Two(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", v);
  return b;
}
// Folds the value below 360 before padding, so callers can let an azimuth run on with the index:
// 10 + 39 * 37 = 1453 gives "013". A negative value would keep its sign, so callers pass none.
std::string Three(int v) {
  char b[8];
  std::snprintf(b, sizeof b, "%03d", v % 360);
  return b;
}

// Every text and bold mark of the grid.
std::vector<std::string> GridState(const forms::Grid& g) {
  // The cells go in row by row as one flat list with the bold mark appended to the text, so a
  // plain comparison of two lists also catches a change of format alone.
  std::vector<std::string> s;
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) s.push_back(g.TextMatrix(r, c) + (g.Format(r, c).bold ? "|b" : ""));
  return s;
}

// Samples every second point in both directions, about a quarter of the net, and keeps the low 24
// bits, so that two lists are compared by colour alone.
std::vector<unsigned> Pixels(::Picture& pic) {
  std::vector<unsigned> v;
  for (int x = 0; x < static_cast<int>(pic.ScaleWidth()); x += 2)
    for (int y = 0; y < static_cast<int>(pic.ScaleHeight()); y += 2) v.push_back(pic.Point(x, y) & 0xFFFFFF);
  return v;
}

// ---- P-B-T ------------------------------------------------------------------------------------

// n data whose axes scatter about three orthogonal directions.
std::vector<DataRow> ScatteredAxes(int n) {
  std::vector<DataRow> rows;
  for (int i = 0; i < n; ++i) {
    // 7 and 25 share no factor, so d takes all the values from 0 to 24 before it repeats. The
    // three plunges then lie at 60 to 84, 0 to 24 and 1 to 25 degrees: i = 1 gives d = 7 and the
    // texts 67/047, 07/107 and 18/193.
    const int d = (i * 7) % 25;
    rows.push_back(pbt_sheet::Datum("F" + std::to_string(i + 1),
                                    {Two(60 + d), Three(10 + i * 37), Two(d), Three(100 + d), Two(25 - d),
                                     Three(190 + i * 3)}));
  }
  return rows;
}

// One complete run sets the reference. The same engine then runs twice with a smaller selection
// and is cancelled, and what it shows and holds is compared with the reference. The last run, to
// its end, proves that the smaller selection does give another result, so that equal values after
// a Cancel mean something.
TEST(PBTLongRun, ACancelledRunKeepsTheResultsTheGridAndTheDataOfTheRunBefore) {
  // The order of these locals matters: they are destroyed in reverse, so the fake service stays in
  // place until the sheet and its engine are gone.
  FakeLongTask task;
  ScopedService<LongTask> taskGuard(task);
  const auto dir = testsupport::MakeTempFolder("pbt_long_");
  pbt_sheet::Sheet s;
  // A folder of its own lets the test ask later whether a solution file site.ovs has appeared
  // beside the data file.
  pbt_sheet::ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = (dir / "site.ovx").string(); });
  s.Run(ScatteredAxes(40));
  ASSERT_FALSE(s.engine.RunCancelled());
  ASSERT_FALSE(task.Tasks().empty());
  EXPECT_EQ(task.Tasks().back().name, "P-B-T");
  // The Cancel at report 70 further down counts on runs of this length; a run with fewer reports
  // would end before it was reached.
  EXPECT_GT(task.Tasks().back().shares.size(), 70u) << "each set's pair loop reports";
  EXPECT_FALSE(task.Open());
  const std::string stat = s.Stat();
  std::vector<std::string> labels;
  for (int i = 1; i <= 29; ++i) labels.push_back(s.Value(i));
  const TensorTexts parameters = TextsOf(s.engine.Solution());
  // An empty text here would let the comparisons below succeed without a solution to compare.
  ASSERT_FALSE(parameters.RPrime.empty());

  // Ten data leave the selection and the run is cancelled in its first set and in its last.
  for (const int at : {1, 70}) {
    SCOPED_TRACE("cancelled at report " + std::to_string(at));
    // Selects the first 30 of the 40 data rows. The state of the grid is taken after this step, so
    // the changed marks are not mistaken for something the run wrote.
    processing_test::MarkRows(s.grid, [&](int r) { return r < s.FirstDataRow() + 30; });
    const auto grid = GridState(s.grid);
    // The transfer takes in thirty data, so the count of 40 expected after the Cancel shows that
    // this intake does not outlive the cancelled run.
    s.engine.TransferData(false, false);
    task.CancelAt(at);
    s.engine.ProcessPBT();
    EXPECT_TRUE(s.engine.RunCancelled());
    EXPECT_FALSE(task.Open());
    EXPECT_FALSE(task.Tasks().back().noWayBackAfter) << "a cancelled run passed its point of no return";
    EXPECT_EQ(s.Stat(), stat);
    // The values are numbered from 1 and the saved labels from 0, hence the i - 1.
    for (int i = 1; i <= 29; ++i) EXPECT_EQ(s.Value(i), labels[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(TextsOf(s.engine.Solution()), parameters);
    EXPECT_EQ(s.engine.DataCount(), 40) << "the data of the run before";
    EXPECT_EQ(s.Value(31), "40");
    EXPECT_TRUE(GridState(s.grid) == grid) << "the grid changed";
    // No solution line for a cancelled run.
    EXPECT_TRUE(s.engine.SaveTensor());
    // The save answers true even though it has nothing to store, so the absent file is the real
    // proof.
    EXPECT_FALSE(std::filesystem::exists(dir / "site.ovs"));
    // Selects every row again, so the second round starts from the same selection as the first.
    processing_test::MarkRows(s.grid, [](int) { return true; });
  }

  // Run to its end, the thirty data give their own result.
  processing_test::MarkRows(s.grid, [&](int r) { return r < s.FirstDataRow() + 30; });
  s.engine.TransferData(false, false);
  s.engine.ProcessPBT();
  EXPECT_FALSE(s.engine.RunCancelled());
  // Its writing, once computed, can no longer be given back: the window drops its Cancel then.
  ASSERT_TRUE(task.Tasks().back().noWayBackAfter);
  // The share at the point of no return equals the last share reported, so no progress beyond it
  // is announced once Cancel is gone.
  EXPECT_EQ(*task.Tasks().back().noWayBackAfter, task.Tasks().back().shares.back());
  EXPECT_EQ(s.engine.DataCount(), 30);
  EXPECT_NE(s.Stat(), stat);
  std::filesystem::remove_all(dir);
}

// ---- Right dihedron ---------------------------------------------------------------------------

TEST(DiederLongRun, ACancelledCountingKeepsTheResultsTheGridAndTheDataOfTheRunBefore) {
  // Follows the same scheme as the P-B-T test: a full run as reference, two cancelled runs on
  // thirty data, then one to its end. Here the grid also holds counting deviations and a bold
  // mark, which a cancelled run must leave alone.
  FakeLongTask task;
  ScopedService<LongTask> taskGuard(task);
  const auto dir = testsupport::MakeTempFolder("dieder_long_");
  dihedra_sheet::Sheet s;
  ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = (dir / "site.ovx").string(); });
  std::vector<DataRow> rows;
  for (int i = 0; i < 40; ++i) {
    // The slip azimuth is the dip direction plus 90, along the strike, and d / 5 is a whole-number
    // division that keeps the plunge at 0 to 4. For i = 1, d = 7: plane 67/037, slip 01/127.
    const int d = (i * 7) % 25;
    rows.push_back(dihedra_sheet::Fault("F" + std::to_string(i + 1), 60 + d, (i * 37) % 360, d / 5,
                                        (i * 37 + 90) % 360, i % 2 ? "D" : "S"));
  }
  s.Load(rows);
  s.engine.ProcessDieder();
  s.engine.DiederCountSeparateData(false, true);
  ASSERT_FALSE(s.engine.RunCancelled());
  ASSERT_FALSE(task.Tasks().empty());
  EXPECT_EQ(task.Tasks().back().name, "Right dihedron");
  // The later Cancel at report 8 needs a run at least that long.
  EXPECT_GE(task.Tasks().back().shares.size(), 10u) << "both passes report by blocks of nodes";
  EXPECT_FALSE(task.Open());
  namespace pg = ProcessingGridColumns;
  // A deviation marked bold, as a separation marks those above the threshold.
  mEngineCommon::SetCellBold(cProcessingRowsView::RowsOf(s.grid), s.RowOf(3), pg::colCountingDeviation, true);
  // Taken with every row selected and the bold mark set; the loop below restores the selection, so
  // this state must come back after it.
  const auto grid = GridState(s.grid);
  // The run's axes, ratio, count and mean deviation.
  const auto tensor = [&] {
    // Reads the engine's current result at each call, so the same lambda gives the reference text
    // and the texts after each run. Numbers are compared as std::to_string writes them, to six
    // decimals.
    const DiederResult& r = s.engine.Result();
    std::string t = std::to_string(r.n) + "|" + std::to_string(r.R) + "|" + std::to_string(r.CDMean);
    for (int k = 1; k <= 3; ++k) t += "|" + std::to_string(r.AxisPl[k]) + "/" + std::to_string(r.AxisAz[k]);
    return t;
  };
  const std::string before = tensor();
  const std::string cdMean = s.Caption("lblDiederCDmean"), valid = s.Caption("lblDiederValidDataValue");
  // A copy, not a reference: it has to keep the tables of the first run while the engine goes on
  // working.
  const DiederResult result = s.engine.Result();

  // Ten data leave the selection; the run is cancelled in its first pass and in its second.
  for (const int at : {1, 8}) {
    SCOPED_TRACE("cancelled at report " + std::to_string(at));
    processing_test::MarkRows(s.grid, [&](int r) { return r < s.FirstDataRow() + 30; });
    // Compared within the round, with thirty rows selected, whereas the state saved before the
    // loop belongs to the full selection.
    const auto marked = GridState(s.grid);
    s.engine.TransferData(false, false);
    task.CancelAt(at);
    s.engine.ProcessDieder();
    EXPECT_TRUE(s.engine.RunCancelled());
    EXPECT_FALSE(task.Open());
    EXPECT_FALSE(task.Tasks().back().noWayBackAfter) << "a cancelled run passed its point of no return";
    EXPECT_EQ(s.engine.DataCount(), 40) << "the data of the run before";
    EXPECT_EQ(tensor(), before);
    EXPECT_EQ(s.Caption("lblDiederCDmean"), cdMean);
    EXPECT_EQ(s.Caption("lblDiederValidDataValue"), valid);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole table.
    EXPECT_TRUE(s.engine.Result().CountingDeviation == result.CountingDeviation);
    EXPECT_TRUE(s.engine.Result().Gcount == result.Gcount);
    EXPECT_TRUE(GridState(s.grid) == marked) << "the grid (its deviations and bold marks) changed";
    EXPECT_TRUE(s.engine.SaveTensor());
    EXPECT_FALSE(std::filesystem::exists(dir / "site.ovs")) << "a cancelled run stored a solution";
    processing_test::MarkRows(s.grid, [](int) { return true; });
  }
  EXPECT_TRUE(GridState(s.grid) == grid);

  // Run to its end, the thirty data give their own result.
  processing_test::MarkRows(s.grid, [&](int r) { return r < s.FirstDataRow() + 30; });
  s.engine.TransferData(false, false);
  s.engine.ProcessDieder();
  EXPECT_FALSE(s.engine.RunCancelled());
  // Its writing, once computed, can no longer be given back: the window drops its Cancel then.
  ASSERT_TRUE(task.Tasks().back().noWayBackAfter);
  EXPECT_EQ(*task.Tasks().back().noWayBackAfter, task.Tasks().back().shares.back());
  EXPECT_EQ(s.engine.DataCount(), 30);
  EXPECT_NE(tensor(), before);
  std::filesystem::remove_all(dir);
}

// ---- Statistics -------------------------------------------------------------------------------

struct StatSheet : processing_test::ProcessingSheetFixture {
  // The base class is built before this member, so the sheet that owns the engine already exists
  // when the reference is bound.
  cProcessingStatInterface& engine = sheet.StatEngine();
  StatSheet() {
    ChangeSettings(engine, [&](EngineSettings& v) {
      v.Stat.PlotMeanAxis = v.Stat.PlotStatData = v.Stat.PlotIntersections = true;
      v.Stat.LimitAngle = 30;
    });
    // Both nets get the same fixed size before anything is drawn, so the pixel samples taken
    // before and after a run cover the same points.
    for (int p : {0, 1}) {
      Pic(p).Width(300 * 15);
      Pic(p).Height(220 * 15);
    }
  }
  forms::PictureBox& Pic(int p) { return sheet.Ctl<forms::PictureBox>("pctStat", p); }
  std::string Results(int p) { return sheet.Ctl<forms::TextBox>("txtStatResults", p).Text(); }
  // Fills the grid first, then binds the engine, hands it the limit angle from its settings and
  // formats the grid. The transfer comes last because it also runs the statistics: the tests read
  // results straight after it, with no separate call to process.
  void Load(const std::vector<DataRow>& rows) {
    FillSelected(rows);
    BindStatEngine(engine, sheet, link);
    engine.LimitAngle(engine.Settings().Stat.LimitAngle);
    engine.FormatGrid();
    engine.TransferData();
  }
};

std::vector<DataRow> ScatteredFaults(int n) {
  std::vector<DataRow> rows;
  for (int i = 0; i < n; ++i) {
    const int d = (i * 11) % 50;
    rows.push_back(processing_test::Fault("F" + std::to_string(i + 1), Two(30 + d), Three(i * 29), Two(20 + d / 2),
                                          Three(i * 29 + 20), "N"));
  }
  return rows;
}

TEST(StatLongRun, ACancelledRunKeepsTheReportsTheGridTheNetsAndTheData) {
  FakeLongTask task;
  ScopedService<LongTask> taskGuard(task);
  StatSheet s;
  s.Load(ScatteredFaults(60));
  ASSERT_FALSE(s.engine.RunCancelled());
  ASSERT_FALSE(task.Tasks().empty());
  EXPECT_EQ(task.Tasks().back().name, "Statistics");
  // The second Cancel below falls at report 80, in the lines' loop, so the run has to be longer
  // than that.
  EXPECT_GT(task.Tasks().back().shares.size(), 80u) << "both panes' pair loops report";
  const std::string planes = s.Results(0), lines = s.Results(1);
  ASSERT_NE(planes.find("(n=60)"), std::string::npos) << planes;
  const auto pixels0 = Pixels(s.Pic(0).Surface()), pixels1 = Pixels(s.Pic(1).Surface());
  // Collects the two distance columns alone, so that the selection marks changed in the loop do
  // not enter the comparison.
  const auto distances = [&] {
    std::vector<std::string> v;
    for (int r = 0; r < s.grid.Rows(); ++r)
      for (int c : {pg::colStatPlaneDistance, pg::colStatLineDistance}) v.push_back(s.grid.TextMatrix(r, c));
    return v;
  };
  const auto written = distances();
  // Makes sure distances were written at all; otherwise the check would compare empty cells with
  // empty cells.
  ASSERT_FALSE(s.grid.TextMatrix(s.FirstDataRow(), pg::colStatPlaneDistance).empty());

  // Twenty data leave the selection; cancelled in the planes' pair loop and in the lines'.
  for (const int at : {2, 80}) {
    SCOPED_TRACE("cancelled at report " + std::to_string(at));
    processing_test::MarkRows(s.grid, [&](int r) { return r < s.FirstDataRow() + 40; });
    // Armed before the transfer, because for this engine the transfer itself starts the pair
    // loops.
    task.CancelAt(at);
    s.engine.TransferData();
    EXPECT_TRUE(s.engine.RunCancelled());
    EXPECT_FALSE(task.Open());
    EXPECT_EQ(s.Results(0), planes);
    EXPECT_EQ(s.Results(1), lines);
    EXPECT_EQ(s.engine.Data().Planes.Count(), 60) << "the data of the run before";
    EXPECT_GT(s.engine.Result().Panes[0].IntersectionCount, 0) << "the results of the run before";
    EXPECT_TRUE(distances() == written) << "the grid's distances changed";
    EXPECT_TRUE(Pixels(s.Pic(0).Surface()) == pixels0) << "the planes' net changed";
    EXPECT_TRUE(Pixels(s.Pic(1).Surface()) == pixels1) << "the lines' net changed";
    processing_test::MarkRows(s.grid, [](int) { return true; });
  }

  // Run to its end: the forty data give their own reports.
  processing_test::MarkRows(s.grid, [&](int r) { return r < s.FirstDataRow() + 40; });
  s.engine.TransferData();
  EXPECT_FALSE(s.engine.RunCancelled());
  // The count in the report's own text shows that the panes were rewritten, not just the data
  // replaced.
  EXPECT_NE(s.Results(0).find("(n=40)"), std::string::npos) << s.Results(0);
  EXPECT_EQ(s.engine.Data().Planes.Count(), 40);
}

}  // namespace
