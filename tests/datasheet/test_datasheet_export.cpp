// The export of a processing worksheet's selection into a new data worksheet: one row per
// selected datum as typed (declination taken off again), the site values, node properties and
// solutions, validated; the solutions handed over to the new worksheet's processing worksheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataSheetFixture.h"
#include "datasheet/DataGridColumns.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutionsLink.h"

using namespace forms;
namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

namespace datasheet_test {
namespace {

// Builds the fourteen cells of one data row in the order of the grid's columns 1 to 14. The
// comment cell is "c " plus the identifier, so a test can tell which source row an exported row
// came from.
std::vector<std::string> Row(const std::string& id, const std::string& type, const std::string& a1,
                             const std::string& b1, const std::string& a2, const std::string& b2,
                             const std::string& sense) {
  return {id, "11", type, a1, b1, a2, b2, sense, "S", "2,0", "2", "2", "1,0", "c " + id};
}

// Source gives a worksheet that has been read, validated and transferred; SelectAll then marks
// rows of its processing grid, and each test exports them into a second worksheet made with
// NewSheet.
class SelectionExport : public DataSheetFixture {
 protected:
  // A source worksheet read from a file with the magnetic north given (so nothing is modified
  // since it was read), validated and transferred.
  std::unique_ptr<frmOrvaneDataSheet> Source(const std::vector<std::vector<std::string>>& rows,
                                             const std::string& north) {
    // The path is the same at each call, so a later Source overwrites the file of an earlier one.
    // The file has to be written before Open reads it.
    const std::string path = Path("site.ovx");
    WriteFile(path, rows, "11", north);
    auto ws = Open(path);
    ws->Show();
    // Messages of the opening are dropped here, so a count taken after Source covers the transfer
    // alone.
    box.Reset();
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    return ws;
  }
  static Grid& DataNew(frmOrvaneDataSheet& ws) { return ws.ProcessingSheet()->Ctl<Grid>("DataNew"); }
  // selected[k] belongs to grid row k + 2, and the last row of the grid is left out. The vector
  // needs an entry for each data row, since the index is not checked: six entries serve rows 2 to
  // 7.
  static void SelectAll(frmOrvaneDataSheet& ws, const std::vector<bool>& selected) {
    Grid& g = DataNew(ws);
    for (int r = 2; r <= g.Rows() - 2; ++r)
      g.TextMatrix(r, pg::colSelected, selected[static_cast<std::size_t>(r - 2)] ? "True" : "False");
  }
};

TEST_F(SelectionExport, DirectionsLoseTheDeclinationTheCompilationAdded) {
  struct Case { const char* north; const char* typed; const char* compiled; const char* exported; };
  // With 5W the typed 008 compiles to 8 - 5 = 003; with 5E the typed 358 gives 363, which wraps
  // round to 003; without a north 045 stays 045. The export has to give back the typed figure, not
  // the compiled one.
  const Case cases[] = {{"5W", "008", "003", "8"}, {"5E", "358", "003", "358"}, {"", "045", "045", "45"}};
  for (const Case& c : cases) {
    auto ws = Source({Row("F1", "1", "45", c.typed, "45", c.typed, "N")}, c.north);
    // Checked on the source first: were the declination not applied here, the export would have
    // nothing to take off and the test would prove little.
    ASSERT_EQ(ws->fgData().TextMatrix(3, dg::colSet1DipDir), c.compiled) << c.north;
    SelectAll(*ws, {true});
    auto target = NewSheet();
    target->Show();
    ws->ExportSelection(*target, false, 0);
    Grid& t = target->fgData();
    // Written as a whole number; the validation gives it its three digits.
    EXPECT_EQ(std::stoi(t.TextMatrix(3, dg::colOr1B)), std::stoi(c.exported)) << c.north;
    EXPECT_EQ(std::stoi(t.TextMatrix(3, dg::colOr2B)), std::stoi(c.exported)) << c.north;
    EXPECT_EQ(t.TextMatrix(3, dg::colRowState), dg::RowStateValid) << c.north;
    // The target gets 003 from 008 only if the north came over with the rows; without it the
    // direction would compile to 008.
    EXPECT_EQ(t.TextMatrix(3, dg::colSet1DipDir), c.compiled) << "compiles back to the same direction";
  }
}

TEST_F(SelectionExport, SelectedRowsOfEveryKindBecomeValidRows) {
  // Five source rows give six rows in the processing grid, because C3, of type 2, is split into
  // two, the first of them C3-a on row 4.
  auto ws = Source({Row("F1", "1", "45", "095", "45", "095", "N"), Row("F2", "1", "45", "095", "45", "095", "N"),
                    Row("C3", "2", "60", "095", "50", "275", ""), Row("L4", "11", "123", "45", "", "", ""),
                    Row("P5", "4", "30", "205", "", "", "")},
                   "5W");
  // The streamed prompt is evaluated only when the assertion fails, so Calls()[0] is not touched
  // while the list is empty.
  ASSERT_EQ(box.Count(), 0) << box.Calls()[0].prompt;
  Grid& g = DataNew(*ws);
  ASSERT_EQ(g.TextMatrix(4, pg::colId), "C3-a");
  // Grid row 3, which is F2, is the one left out; both halves of C3 are selected.
  SelectAll(*ws, {true, false, true, true, true, true});
  ws->txtProperties(1).Text("Quarry 12");
  ws->ProcessingState().PrimaryNodeLabel(3, "North wall");
  ws->ProcessingState().SecondaryNodeChecked(31, true);
  frmOrvaneProcessingSheet& ps = *ws->ProcessingSheet();
  ps.Solutions().Count(2);
  // Entry 0 is a filler that keeps the arrays in step with the solution numbers, which start at 1
  // because slot 0 is the current solution.
  const char* names[] = {"", "First", "Second"};
  const char* parameters[] = {"", "PBT001 rest", "OPT002 rest"};
  for (int i = 1; i <= 2; ++i) {
    ps.Solutions().Solution(i, {names[i], parameters[i], "1,0", "4", i == 2 ? "kept" : "", ""});
  }

  auto target = NewSheet();
  target->Show();
  box.Reset();
  ws->ExportSelection(*target, false, 0);
  EXPECT_EQ(box.Count(), 0) << "every row valid";
  Grid& t = target->fgData();
  struct Expect { const char* number; const char* id; const char* type; const char* a1; const char* b1; const char* a2; const char* b2; };
  // The rows are numbered afresh from 1, so C3, third in the source, becomes 2, and its two halves
  // come out as one row with both orientations. The line and the single plane leave the second
  // orientation empty.
  const Expect rows[] = {{"1", "F1", "1", "45", "095", "45", "095"},
                         {"2", "C3", "2", "60", "095", "50", "275"},
                         {"3", "L4", "11", "123", "45", "", ""},
                         {"4", "P5", "4", "30", "205", "", ""}};
  for (int i = 0; i < 4; ++i) {
    const int r = 3 + i;
    const Expect& e = rows[i];
    EXPECT_EQ(t.TextMatrix(r, dg::colNumber), e.number) << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colId), e.id) << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colFormat), "11") << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colType), e.type) << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colOr1A), e.a1) << r;
    // Compared as numbers, so that 095 and 95 are equal. An empty cell becomes -1 and fails the
    // comparison, where std::stoi would throw on an empty string.
    EXPECT_EQ(t.TextMatrix(r, dg::colOr1B).empty() ? -1 : std::stoi(t.TextMatrix(r, dg::colOr1B)), std::stoi(e.b1)) << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colOr2A), e.a2) << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colOr2B), e.b2) << r;
    // The source rows were all written with the same subset, so the working index of the first one
    // serves for the four exported rows.
    EXPECT_EQ(t.TextMatrix(r, dg::colSubsetInput), g.TextMatrix(2, pg::colWorkingIndex)) << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colComments), std::string("c ") + e.id) << r;
    EXPECT_EQ(t.TextMatrix(r, dg::colRowState), dg::RowStateValid) << r;
  }
  EXPECT_EQ(t.TextMatrix(3, dg::colSlipSense), "N");
  // Four rows from row 3 end at row 6, so the footer must stand on row 7.
  EXPECT_EQ(t.TextMatrix(7, 0), dg::FooterMark) << "nothing more";
  EXPECT_EQ(target->txtProperties(1).Text(), "Quarry 12");
  EXPECT_EQ(target->txtProperties(6).Text(), "5W");
  EXPECT_EQ(target->ProcessingState().PrimaryNodeLabel(3), "North wall");
  EXPECT_TRUE(target->ProcessingState().SecondaryNodeChecked(31));
  // The first focus on the new grid kept the first row's identifier (F1 above).
  Toolbar& tb = target->tbrDataSheet();
  EXPECT_TRUE(tb.Button("ProcessingSheet").Enabled);
  // The solutions, without the current one.
  frmOrvaneProcessingSheet& tps = *target->ProcessingSheet();
  EXPECT_EQ(tps.Solutions().Count(), 2);
  EXPECT_EQ(tps.Solutions().Solution(0).name, "");
  EXPECT_EQ(tps.Solutions().Solution(2).comment, "kept");
  auto& list = tps.Ctl<ComboBox>("cboSolutions");
  // Two fixed entries come before the two solutions. A label is made of the number, the name and
  // the first six characters of the parameters, so "PBT001 rest" shows as PBT001.
  ASSERT_EQ(list.ListCount(), 4);
  EXPECT_EQ(list.List(0), "Current solution");
  EXPECT_EQ(list.List(1), "Define a new solution");
  EXPECT_EQ(list.List(2), "1 - First (PBT001)");
  EXPECT_EQ(list.List(3), "2 - Second (OPT002)");
  EXPECT_EQ(list.ListIndex(), 0);
}

TEST_F(SelectionExport, NoSelectionKeepsTheEmptyRowAndResultsTakeTheirColumns) {
  auto ws = Source({Row("F1", "1", "45", "090", "45", "090", "N")}, "");
  // With nothing selected no datum is written, yet the node label below still has to reach the
  // target.
  SelectAll(*ws, {false});
  ws->ProcessingState().PrimaryNodeLabel(1, "Set one");
  auto target = NewSheet();
  target->Show();
  ws->ExportSelection(*target, false, 0);
  EXPECT_EQ(target->fgData().TextMatrix(3, dg::colId), "");
  EXPECT_EQ(target->fgData().TextMatrix(4, 0), dg::FooterMark);
  EXPECT_EQ(target->ProcessingState().PrimaryNodeLabel(1), "Set one");
  EXPECT_EQ(target->ProcessingSheet()->Solutions().Count(), 0);

  // Results: the resolved shear on the optimisation tab, the rotated data on the Rotations tab.
  SelectAll(*ws, {true});
  Grid& g = DataNew(*ws);
  // The tabs are only shown here: their runs would replace the results typed below.
  ws->ProcessingSheet()->sstProcessingTabDesactivate(true);
  auto& sst = ws->ProcessingSheet()->Ctl<TabStrip>("sstProcessing");
  struct Case { int tab, rot; const char* results[6]; const char* a1; const char* b1; const char* a2; const char* b2; const char* sense; };
  const Case cases[] = {
      {6, 0, {"45/090", "I", "12", "", "", ""}, "45", "090", "45", "090", "I"},
      {9, 1, {"40/100", "40/100", "N", "20/300", "20/300", "I"}, "40", "100", "40", "100", "N"},
      {9, 2, {"40/100", "40/100", "N", "20/300", "20/300", "I"}, "20", "300", "20", "300", "I"},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 6; ++i) g.TextMatrix(2, 15 + i, c.results[i]);
    // ExportSelection is not told the tab, so the strip has to be on it before the call.
    sst.Tab(c.tab);
    auto out = NewSheet();
    out->Show();
    ws->ExportSelection(*out, true, c.rot);
    Grid& t = out->fgData();
    EXPECT_EQ(t.TextMatrix(3, dg::colOr1A), c.a1) << c.tab << "/" << c.rot;
    EXPECT_EQ(t.TextMatrix(3, dg::colOr1B), c.b1) << c.tab << "/" << c.rot;
    EXPECT_EQ(t.TextMatrix(3, dg::colOr2A), c.a2) << c.tab << "/" << c.rot;
    EXPECT_EQ(t.TextMatrix(3, dg::colOr2B), c.b2) << c.tab << "/" << c.rot;
    EXPECT_EQ(t.TextMatrix(3, dg::colSlipSense), c.sense) << c.tab << "/" << c.rot;
  }
}

}  // namespace
}  // namespace datasheet_test
