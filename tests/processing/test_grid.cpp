// The processing grid as a fill writes it: one row per datum, two for the two-plane types,
// consecutive numbers without gaps for deleted rows, the link to the data row, the footer row.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/ScopedDecimalSeparator.h"
#include "engines/cProcessingRows.h"
#include "graphics/ColourContrast.h"
#include "graphics/cStereonet.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingGridEditor.h"

using namespace processing_test;
namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

namespace {

TEST(ProcessingGrid, TwoPlaneDataTakeTwoRowsWithSuffixesAndOneLink) {
  ProcessingSheetFixture fx;
  // The two lists are the two planes of one datum. The activations expected below, 3 and 6, equal
  // the planes' last values, 1 and 2, times the datum's closing 3.
  DataRow conj = MakeDataRow("F12", "2", {"60", "090", "30", "180", "N", "", "1"},
                             {"50", "270", "20", "000", "I", "", "2"}, "", "3");
  conj[dg::colIdSortKey] = "F00012";
  DataRow deleted = Fault("X", "10", "010", "05", "100", "N");
  // A row is marked as deleted through its number column; it stays in the data and is passed over
  // by the fill.
  deleted[dg::colNumber] = dg::IsDeleted;
  fx.Fill({Fault("F1", "30", "090", "20", "120", "N"), deleted, conj});
  auto& g = fx.grid;
  // Two heading rows, three rows for the data (one for F1, two for F12) and the footer.
  ASSERT_EQ(g.Rows(), 2 + 3 + 1);
  EXPECT_EQ(g.TextMatrix(2, pg::colId), "F1");
  EXPECT_EQ(g.TextMatrix(3, pg::colId), "F12-a");
  EXPECT_EQ(g.TextMatrix(4, pg::colId), "F12-b");
  EXPECT_EQ(g.TextMatrix(3, pg::colIdSortKey), "F00012-a");
  EXPECT_EQ(g.TextMatrix(4, pg::colIdSortKey), "F00012-b");
  for (int r = 2; r <= 4; ++r) {
    EXPECT_EQ(g.TextMatrix(r, pg::colNumber), std::to_string(r - 1));
    EXPECT_EQ(g.TextMatrix(r, pg::colRowKey), std::to_string(r - 1));
    EXPECT_EQ(g.TextMatrix(r, pg::colSelected), "False");
  }
  // The link counts rows of the data sheet, deleted ones included: F1 is row 3, the deleted datum
  // row 4 and F12 row 5. The numbers above skip the deleted datum, so a number cannot stand in for
  // a link.
  EXPECT_EQ(g.TextMatrix(2, pg::colLink), "3");
  EXPECT_EQ(g.TextMatrix(3, pg::colLink), "5");
  EXPECT_EQ(g.TextMatrix(4, pg::colLink), "5");
  EXPECT_EQ(g.TextMatrix(3, pg::colPlane), "60/090");
  EXPECT_EQ(g.TextMatrix(4, pg::colPlane), "50/270");
  EXPECT_EQ(g.TextMatrix(4, pg::colLine), "20/000");
  EXPECT_EQ(g.TextMatrix(3, pg::colActivation), "3");
  EXPECT_EQ(g.TextMatrix(4, pg::colActivation), "6");
  EXPECT_EQ(g.TextMatrix(5, pg::colSelected), pg::Footer);
  EXPECT_EQ(g.Format(2, pg::colWorkingIndex).back, pg::kEditableBackColor);
  EXPECT_EQ(g.Format(5, pg::colRegimeCode).back, pg::kGreyBackColor);
}

TEST(ProcessingGrid, TypesThatLackAnElementLeaveItsColumnEmpty) {
  ScopedDecimalSeparator dot(".");
  ProcessingSheetFixture fx;
  struct Case { const char* type; const char* plane; const char* line; };
  const Case cases[] = {{"4", "30/090", ""}, {"8", "", "20/120"}, {"11", "30", "090"}, {"12", "30", "090"},
                        {"1", "30/090", "20/120"}};
  std::vector<DataRow> rows;
  // Every row gets the same elements, so the differences between the columns come from the type
  // alone.
  for (const Case& c : cases) rows.push_back(MakeDataRow("D", c.type, {"30", "090", "20", "120", "N", "", "1"}));
  fx.Fill(rows);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // Each of these types takes a single row, so case i sits at row 2 + i; a two-plane type in the
    // table would break this.
    int r = 2 + static_cast<int>(i);
    EXPECT_EQ(fx.grid.TextMatrix(r, pg::colPlane), cases[i].plane) << cases[i].type;
    EXPECT_EQ(fx.grid.TextMatrix(r, pg::colLine), cases[i].line) << cases[i].type;
    EXPECT_EQ(fx.grid.TextMatrix(r, pg::colWorkingIndex), "0.1") << "one-character index held as 0.x";
  }
  // The captions of columns 5 and 6 follow row 2's type alone.
  EXPECT_EQ(fx.grid.TextMatrix(1, pg::colPlane), "Plane");
  // The order matters here: type 12 is in row 2 and sets the captions, although the fault in row 3
  // has a plane and a line.
  fx.Fill({MakeDataRow("L", "12", {"30", "15", "", "", "", "", "1"}), Fault("F", "1", "2", "3", "4", "N")});
  EXPECT_EQ(fx.grid.TextMatrix(1, pg::colPlane), "Azimuth");
  EXPECT_EQ(fx.grid.ColWidth(pg::colLine), 1000);
}

TEST(ProcessingGrid, ARefillWithFewerRowsLeavesNoStaleDatumBeforeTheFooter) {
  ProcessingSheetFixture fx;
  fx.Fill({Fault("A", "1", "2", "3", "4", "N"), Fault("B", "1", "2", "3", "4", "N"), Fault("C", "1", "2", "3", "4", "N")});
  fx.Fill({Fault("A", "1", "2", "3", "4", "N")});
  // Two headings, one datum and the footer. Row 3 held datum B before, so its empty Id shows that
  // the old text was cleared when the footer took the row.
  EXPECT_EQ(fx.grid.Rows(), 4);
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), pg::Footer);
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colId), "");
  fx.Fill({});
  // With no data the footer follows the headings directly, at row 2.
  EXPECT_EQ(fx.grid.Rows(), 3);
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colSelected), pg::Footer);
}

}  // namespace

namespace {

TEST(ProcessingGrid, SortingKeepsEmptyKeysAndTheFooterLastAndTheCurrentDatum) {
  ProcessingSheetFixture fx;
  fx.Fill({Fault("B", "1", "2", "3", "4", "N"), Fault("A", "1", "2", "3", "4", "N"), Fault("C", "1", "2", "3", "4", "N"),
           Fault("D", "1", "2", "3", "4", "N")});
  auto& g = fx.grid;
  // Results of an engine in column 17; one datum without a result.
  const char* results[] = {"12.5", "3", "", "40"};
  // B gets 12.5, A 3, C nothing and D 40. Compared as text, "3" would rank above "12.5"; the
  // expected D, B, A therefore also shows that the values are compared as numbers.
  for (int r = 2; r <= 5; ++r) g.TextMatrix(r, 17, results[r - 2]);
  // One entry per grid row, with zeros for the two heading rows, so that the entry's index is the
  // row.
  fx.sheet.GridEditorPart().RowDataNumbers({0, 0, 1, 2, 3, 4});
  fx.sheet.GridEditorPart().EditRow(3);  // datum "A"
  g.Row(3);
  EXPECT_TRUE(fx.sheet.DataColSort(17)) << "the first sort is descending; the next one ascends";
  std::vector<std::string> ids;
  for (int r = 2; r <= 5; ++r) ids.push_back(g.TextMatrix(r, pg::colId));
  EXPECT_EQ(ids, (std::vector<std::string>{"D", "B", "A", "C"}));
  ids.clear();
  // The order is read again from the row objects, since sorting only the texts in the grid would
  // leave the two out of step.
  for (const ProcessingRow& row : pg::RowsOf(g).Rows()) ids.push_back(row.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"D", "B", "A", "C"})) << "the rows went in that order, the grid shows them";
  // Numbers belong to the position, not to the datum: D was filled in as the fourth and is number
  // 1 now that it comes first.
  EXPECT_EQ(pg::RowsOf(g).Row(2).Number, "1");
  EXPECT_EQ(g.TextMatrix(1, pg::colNumber), "N°");
  EXPECT_EQ(g.TextMatrix(6, pg::colSelected), pg::Footer);
  EXPECT_EQ(g.TextMatrix(2, pg::colNumber), "1");
  EXPECT_EQ(g.TextMatrix(5, pg::colNumber), "4");
  // A was in row 3 and the sort put it in row 4; both the grid's row and the edit row must follow
  // it.
  EXPECT_EQ(g.Row(), 4) << "datum A stays current";
  EXPECT_EQ(fx.sheet.GridEditorPart().EditRow(), 4);
  EXPECT_FALSE(fx.sheet.DataColSort(17));
  ids.clear();
  for (int r = 2; r <= 5; ++r) ids.push_back(g.TextMatrix(r, pg::colId));
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "D", "C"})) << "ascending, the empty key last";
  // The Id column sorts by its sort key.
  g.TextMatrix(2, pg::colIdSortKey, "Z");
  // Row 2 holds A after the ascending sort, and its key is now "Z". Sorting by the Id would put A
  // first, sorting by the key puts it last. The direction is set on the sort-key column, though
  // the sort is asked for on the Id column.
  fx.sheet.GridEditorPart().ColSortAscending(pg::colIdSortKey, true);
  fx.sheet.DataColSort(pg::colId);
  EXPECT_EQ(g.TextMatrix(5, pg::colId), "A");
}

TEST(ProcessingGrid, ResultsSortEndsInTheChosenOrder) {
  ProcessingSheetFixture fx;
  fx.Fill({Fault("B", "1", "2", "3", "4", "N"), Fault("A", "1", "2", "3", "4", "N")});
  fx.grid.TextMatrix(2, 15, "1");
  fx.grid.TextMatrix(3, 15, "2");
  fx.sheet.sstProcessingTabDesactivate(true);  // the tab shown, not run
  fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(5);
  fx.sheet.sstProcessingTabDesactivate(false);
  fx.sheet.GridEditorPart().SortResults(true);
  // Going back to ascending at the end shows that the order comes from the setting and is not
  // toggled by each call.
  for (bool ascending : {true, false, true}) {
    fx.sheet.GridEditorPart().SortResultsAscending(ascending);
    fx.sheet.GridEditor().SortResultsColumn();
    EXPECT_EQ(fx.grid.TextMatrix(2, 15), ascending ? "1" : "2");
  }
}

TEST(ProcessingGrid, FrohlichColourOfTheRegimeCodes) {
  ProcessingSheetFixture fx;
  // Builds a fault that differs from the others only in its three plunges and its regime code.
  auto row = [](const char* p, const char* b, const char* t, const char* reg) {
    DataRow d = Fault("F", "1", "2", "3", "4", "N");
    d[DataGridColumns::colPPlunge] = p;
    d[DataGridColumns::colBPlunge] = b;
    d[DataGridColumns::colTPlunge] = t;
    d[DataGridColumns::colRegimeCode] = reg;
    return d;
  };
  fx.Fill({row("44.5", "10", "45.5", "SS"), row("44", "10", "46", "SS"), row("80", "5", "5", "XF"),
           row("", "5", "5", "NF"), row("80", "5", "5", "NF")});
  // The current cell is put somewhere definite so that the checks after the colouring can tell
  // whether it was kept.
  fx.grid.Row(3);
  fx.grid.Col(7);
  fx.sheet.GridEditor().FrohlichColor();
  EXPECT_EQ(fx.grid.Row(), 3);
  EXPECT_EQ(fx.grid.Col(), 7);
  auto fmt = [&](int r) { return fx.grid.Format(r, pg::colRegimeCode); };
  EXPECT_EQ(fmt(2).fore, fmt(3).fore) << "44.5 -> 44 and 45.5 -> 46";
  EXPECT_TRUE(fmt(2).bold);
  EXPECT_EQ(fmt(4).fore, 0u);
  EXPECT_TRUE(fmt(4).bold) << "XF: black bold";
  EXPECT_EQ(fmt(5).fore, 0u);
  EXPECT_FALSE(fmt(5).bold) << "missing plunge: black normal";
  int expected = 0;
  // The squares are cut to float before the hue is computed. For a plunge of 80 degrees s is about
  // 0.970, for 5 degrees s5 is about 0.008, so the arguments below are about 0.030, 0.992 and
  // 0.992.
  const float s = static_cast<float>(std::pow(std::sin(80.0 * M_PI / 180.0), 2));
  const float s5 = static_cast<float>(std::pow(std::sin(5.0 * M_PI / 180.0), 2));
  cStereonet::FrohlichColor(1 - s, 1 - s5, 1 - s5, expected);
  // The class's own hue, darkened until it reads on the rows' grey: the triangle's yellow for
  // normal faults does not.
  EXPECT_LT(ColourContrast::Ratio(expected, static_cast<int>(pg::kGreyBackColor)), 4.5);
  // This is a real test of the darkening only because the plain hue was just shown to fall below
  // 4.5; a hue that already reads well would not exercise it.
  EXPECT_EQ(fmt(6).fore, static_cast<forms::Color>(ColourContrast::ReadableOn(expected, static_cast<int>(pg::kGreyBackColor))));
  for (int r = 2; r <= 6; ++r) {
    SCOPED_TRACE(r);
    const int fore = static_cast<int>(fmt(r).fore);
    EXPECT_GE(ColourContrast::Ratio(fore, static_cast<int>(pg::kGreyBackColor)), 4.5);
    // A row's background changes when it is selected while its text colour stays, so one colour
    // has to reach 4.5 on both.
    EXPECT_GE(ColourContrast::Ratio(fore, static_cast<int>(pg::kSelectedBackColor)), 4.5);
  }
  EXPECT_FALSE(fmt(7).bold) << "footer untouched";
}

TEST(ProcessingGrid, GroupHeadersLieOverTheirVisibleColumns) {
  ProcessingSheetFixture fx;
  fx.Fill({Fault("A", "1", "2", "3", "4", "N")});
  // An empty title makes ColumnHeaders fall back to "Results".
  fx.sheet.ActiveTitle("");
  fx.sheet.ColumnHeaders();
  EXPECT_EQ(fx.sheet.ActiveTitle(), "Results");
  auto& data = fx.sheet.Ctl<forms::TextBox>("txtFGHeader", 0);
  EXPECT_EQ(data.Text(), "Data Id");
  EXPECT_TRUE(data.Locked());
  EXPECT_EQ(data.Left(), fx.grid.Left() + 50);
  EXPECT_EQ(data.Top(), fx.grid.Top() + 35);
  EXPECT_FALSE(fx.sheet.Ctl<forms::TextBox>("txtFGHeader", 3).Visible()) << "results columns hidden";
  fx.sheet.ActiveTitle("Dieder Results");
  // Giving a results column a width brings header 3 back, wide enough here for the whole title.
  fx.grid.ColWidth(15, 3000);
  fx.sheet.ColumnHeaders();
  EXPECT_EQ(fx.sheet.Ctl<forms::TextBox>("txtFGHeader", 3).Text(), "Dieder Results");
  // A results column too narrow for the title: a shorter form, the whole in the tool tip.
  fx.grid.ColWidth(15, 600);
  // The headers are laid out again only by this call; after a width change they must be asked to
  // follow.
  fx.sheet.ColumnHeaders();
  // Just the difference is checked, so the wording of the short form may change, while the tool
  // tip must keep the full title.
  EXPECT_NE(fx.sheet.Ctl<forms::TextBox>("txtFGHeader", 3).Text(), "Dieder Results");
  EXPECT_EQ(fx.sheet.Ctl<forms::TextBox>("txtFGHeader", 3).ToolTipText(), "Dieder Results");
}

}  // namespace
