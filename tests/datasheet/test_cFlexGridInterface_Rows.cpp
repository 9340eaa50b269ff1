// Row compilation, the relay of compilation questions, new rows and format conversion.
#include <gtest/gtest.h>

#include "DataGridFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

namespace {

using namespace DataGridColumns;
using testgrid::DataGrid;

// A controller set up for row validation, with callbacks that count or log what it reports. The
// callbacks capture this, so an instance must not be copied: the copy's callbacks would write into
// the original. Files start without FileUnlocked here, so a test that adds rows has to unlock them
// itself.
struct Controller {
  cFlexGridInterface fi;
  int refresh1 = 0, refresh2 = 0, lastRefreshRow = -1;
  // Each entry is a copy of the action text as it stood when the callback ran. The callbacks
  // receive that text by reference, so a test can replace one and answer by assigning to it, as
  // the Retype case in RelayOfCompilationQuestions does.
  std::vector<std::string> lineActions, orthoActions, senseActions;
  Controller() {
    fi.FooterRows(kFooterRows);
    fi.DataRowValidation(true);
    fi.RowNeedsValidation(true);
    fi.HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) fi.DefaultValues(i, FactoryDefaultValue(i));
    fi.RefreshNet1 = [this](int& r) {
      ++refresh1;
      lastRefreshRow = r;
    };
    fi.RefreshNet2 = [this] { ++refresh2; };
    fi.LineNotInPlane = [this](std::string& a, float&, float&) { lineActions.push_back(a); };
    fi.DataNotOrthogonal = [this](std::string& a, float&, float&, float&, float&) {
      orthoActions.push_back(a);
    };
    fi.SlipSenseUndefined = [this](std::string& a, std::string&) { senseActions.push_back(a); };
  }
  // Runs RowIsValid with the grid and message box of d. The column it reports is handed back
  // through invalid on success as well as on failure; -1 there means that RowIsValid reported
  // none. Force is on by default, so a row already compiled is compiled again unless the caller
  // passes false.
  bool Validate(DataGrid& d, int row, bool force = true, int* invalid = nullptr) {
    int pos = -1;
    const bool ok = fi.RowIsValid(d.g, row, pos, d.msg, force);
    if (invalid) *invalid = pos;
    return ok;
  }
};

// A type 1 row: plane dip/dip direction, slip line plunge/azimuth, sense.
int FaultRow(DataGrid& d, const std::string& id, const std::string& dip, const std::string& dir,
             const std::string& pl, const std::string& az, const std::string& sense,
             const std::string& type = "1", const std::string& format = "11") {
  // Fills columns 1 to 14 in the order of format 11, dip before dip direction and plunge before
  // azimuth. The arguments go into columns 4 to 7 as they stand, so another format needs them in
  // its own order. The result serves as the row index in later calls.
  return d.Add({id, format, type, dip, dir, pl, az, sense, "S", "2,0", "2", "2", "1,0", ""});
}

TEST(cFlexGridInterface, CompilesAFaultRow) {
  // The weight cells hold "2,0" and "1,0" in both passes, so the row has to compile from comma
  // decimals even while the separator is a point.
  for (const char* sep : {",", "."}) {
    ScopedDecimalSeparator scoped(sep);
    DataGrid d;
    Controller c;
    const int r1 = FaultRow(d, "F1", "60", "045", "60", "045", "N");
    const int r2 = FaultRow(d, "F2", "60", "120", "60", "120", "I");
    // The second net is refreshed on a forced validation when the current column is 8 or lower;
    // column 5 meets that condition for both rows.
    d.g.Col(5);
    ASSERT_TRUE(c.Validate(d, r1));
    ASSERT_TRUE(c.Validate(d, r2));
    EXPECT_EQ(d.Cell(r1, colRowState), "14");
    EXPECT_EQ(d.Cell(r1, 15), "60");
    EXPECT_EQ(d.Cell(r1, 16), "045");
    EXPECT_EQ(d.Cell(r1, 17), "60");
    EXPECT_EQ(d.Cell(r1, 18), "045");
    // Strike is dip direction minus 90, wrapped into the circle: 45 - 90 = -45, hence 315, and 120
    // - 90 = 30 for the second row. It is written without leading zeros, unlike the directions in
    // columns 16 and 18, which keep "045".
    EXPECT_EQ(d.Cell(r1, colPlane1Strike), "315");
    EXPECT_EQ(d.Cell(r1, colPlane1Dip), "60");
    // The slip line runs straight down the dip, so the rake is -90 for the normal sense N and +90
    // for the inverse sense I.
    EXPECT_EQ(d.Cell(r1, colPlane1Rake), "-90");
    EXPECT_EQ(d.Cell(r2, colPlane1Strike), "30");
    EXPECT_EQ(d.Cell(r2, colPlane1Rake), "90");
    // A type 1 row describes one plane, so the columns of a second plane stay empty.
    for (int col = colPlane2Strike; col <= colPlane2Pitch; ++col) EXPECT_EQ(d.Cell(r1, col), "");
    for (int col = 37; col <= 46; ++col) EXPECT_NE(d.Cell(r1, col), "") << col;
    EXPECT_EQ(d.Cell(r1, colRegimeCode), "NF");
    EXPECT_EQ(c.refresh1, 2);
    EXPECT_EQ(c.lastRefreshRow, r2);
    EXPECT_EQ(c.refresh2, 2) << "forced, with the current column at 8 or lower";
    EXPECT_FALSE(c.fi.RowNeedsValidation());
    // A second plane: type 5 (two focal planes).
    const int r5 = d.Add({"M1", "11", "5", "60", "045", "30", "225", "E", "S", "4,0", "2", "2", "1,0"});
    ASSERT_TRUE(c.Validate(d, r5));
    EXPECT_EQ(d.Cell(r5, colPlane1Strike), "315");
    EXPECT_EQ(d.Cell(r5, colPlane2Strike), "135");
  }
}

TEST(cFlexGridInterface, AValidUnchangedRowIsNotExaminedAgain) {
  DataGrid d;
  Controller c;
  const int r = FaultRow(d, "F1", "60", "045", "60", "045", "N");
  ASSERT_TRUE(c.Validate(d, r));
  // No compilation produces this text, so whether it survives shows if the row was compiled again.
  d.g.TextMatrix(r, colPlane1Strike, "marker");
  c.refresh1 = 0;
  // The first validation cleared this flag. Setting it again shows that a row in state "14" is
  // skipped without force even when validation is requested, and that the skip clears the flag
  // too.
  c.fi.RowNeedsValidation(true);
  EXPECT_TRUE(c.Validate(d, r, false));
  EXPECT_EQ(d.Cell(r, colPlane1Strike), "marker");
  EXPECT_EQ(c.refresh1, 0);
  EXPECT_FALSE(c.fi.RowNeedsValidation());
  EXPECT_TRUE(c.Validate(d, r, true));
  EXPECT_EQ(d.Cell(r, colPlane1Strike), "315");
}

TEST(cFlexGridInterface, DeletedRowsAndRowsOutsideTheDataAreNotExamined) {
  DataGrid d;
  Controller c;
  const int r = FaultRow(d, "F1", "60", "045", "60", "045", "N");
  FaultRow(d, "F2", "60", "045", "60", "045", "N");
  d.MarkDeleted(r);
  // A deleted row counts as valid, so it cannot block the caller, but it gets no state and
  // triggers no refresh.
  EXPECT_TRUE(c.Validate(d, FirstDataRow(d.g)));
  EXPECT_EQ(d.Cell(FirstDataRow(d.g), colRowState), "");
  int pos = 0;
  // The last grid row is a footer row. It is refused with column 1 as the invalid column, where a
  // deleted row is accepted.
  EXPECT_FALSE(c.Validate(d, d.g.Rows() - 1, true, &pos));
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(c.refresh1, 0);
  // A header row is refused without touching its captions.
  EXPECT_FALSE(c.Validate(d, 2, true, &pos));
  EXPECT_EQ(d.Cell(2, colFormat), "Format");
  EXPECT_EQ(c.refresh1, 0);
  // Both switches off: nothing examined.
  c.fi.DataRowValidation(false);
  c.fi.RowNeedsValidation(false);
  // The last data row is the live F2, so it is the two switches and not a deletion that keep it
  // unexamined. They win even over force, and the answer is still true.
  EXPECT_TRUE(c.Validate(d, d.LastData()));
  EXPECT_EQ(d.Cell(d.LastData(), colRowState), "");
  EXPECT_EQ(c.refresh1, 0);
}

TEST(cFlexGridInterface, AnInvalidCellStopsTheRow) {
  // The last field tells whether the fault empties compiled columns: one in the identifier, the
  // type or an orientation (columns 1, 3, 5) does, one in column 9 or 13 leaves the compiled
  // values in place.
  struct Case {
    int col;
    const char* text;
    bool compiledEmptied;
  } cases[] = {{1, "", true}, {3, "13", true}, {5, "abc", true}, {9, "Q", false}, {13, "x", false}};
  for (const Case& k : cases) {
    DataGrid d;
    Controller c;
    const int r = FaultRow(d, "F1", "60", "045", "60", "045", "N");
    // Filling every compiled column first makes an emptied cell distinguishable from one that was
    // not touched.
    for (int col = 15; col <= 46; ++col) d.g.TextMatrix(r, col, "v");
    d.g.TextMatrix(r, k.col, k.text);
    int pos = 0;
    EXPECT_FALSE(c.Validate(d, r, true, &pos)) << k.col;
    EXPECT_EQ(pos, k.col);
    // The state of a refused row is the number of its first invalid column, so "14" marks a
    // complete row and a lower number tells where to resume.
    EXPECT_EQ(d.Cell(r, colRowState), std::to_string(k.col));
    // The net is refreshed for a refused row as well, so a row that has become invalid does not
    // keep its former drawing.
    EXPECT_EQ(c.refresh1, 1);
    for (int col = 15; col <= 46; ++col) {
      // Columns 20, 21, 27, 28 and 43 to 46 lie outside the emptied ranges and keep their text
      // whatever cell is at fault.
      const bool emptied = k.compiledEmptied && ((col >= 15 && col <= 19) ||
                                                 (col >= 22 && col <= 26) || (col >= 29 && col <= 42));
      EXPECT_EQ(d.Cell(r, col), emptied ? "" : "v") << k.col << " col " << col;
    }
    // Colours carry red in the low byte, so this value is pure red.
    EXPECT_EQ(d.msg.ForeColor(), 0x0000FFu);
  }
}

TEST(cFlexGridInterface, WithRowValidationOffNothingIsCompiledAndStoredIndexesStay) {
  DataGrid d;
  Controller c;
  // RowNeedsValidation stays on from the Controller, so the row is still examined; with both
  // switches off it would be passed over and its old compiled cells would remain.
  c.fi.DataRowValidation(false);
  const int r = FaultRow(d, "F1", "60", "045", "60", "045", "N");
  for (int col = 15; col <= 46; ++col) d.g.TextMatrix(r, col, "v");
  d.g.TextMatrix(r, colIdSortKey, "F00001");
  EXPECT_TRUE(c.Validate(d, r));
  for (int col = 15; col <= 46; ++col) {
    // These six columns survive the clearing; the rest of 15 to 46 is emptied because nothing is
    // compiled to replace it.
    const bool kept = col == 15 || col == 16 || col == 20 || col == 21 || col == 27 || col == 28;
    EXPECT_EQ(d.Cell(r, col), kept ? "v" : "") << col;
  }
  // The call returned true, yet the row does not get "14". A caller must not take a true result as
  // proof that the row has been compiled.
  EXPECT_EQ(d.Cell(r, colRowState), "") << "examined again next time";
  EXPECT_EQ(d.Cell(r, colIdSortKey), "F00001");
}

TEST(cFlexGridInterface, RegimeOfLinesAndPlanesAlone) {
  // For a line (type 8) the plunge decides: 25 gives SHmax along its azimuth and index 2,5, while
  // 45 and 70 give no direction and 1,5 and 0,5. For a plane (type 4) the pole counts: dip 55
  // towards 100 has a pole plunging 35 towards 280, which becomes Shmin for kind T and SHmax for
  // kind C. At dip 40 the pole plunges 50 and no direction is written.
  struct Case {
    const char* type;
    const char* or1a;
    const char* or1b;
    const char* or2a;
    const char* or2b;
    const char* kind;
    const char* shmax;
    const char* shmin;
    const char* index;  // "," stands for the separator
    const char* code;
  } cases[] = {
      {"8", "", "", "25", "100", "S", "100", "", "2,5", "SA"},
      {"8", "", "", "45", "100", "S", "", "", "1,5", "SA"},
      {"8", "", "", "70", "100", "S", "", "", "0,5", "SA"},
      {"4", "55", "100", "", "", "T", "", "280", "1,0", "TJ"},
      {"4", "40", "100", "", "", "T", "", "", "", "TJ"},
      {"04", "40", "100", "", "", "T", "", "", "", "TJ"},
      {"4", "55", "100", "", "", "C", "280", "", "2,0", "CJ"},
  };
  for (const char* sep : {",", "."}) {
    ScopedDecimalSeparator scoped(sep);
    for (const Case& k : cases) {
      DataGrid d;
      Controller c;
      const int r = d.Add({"L1", "11", k.type, k.or1a, k.or1b, k.or2a, k.or2b, k.kind, "S", "2,0",
                           "2", "2", "1,0"});
      ASSERT_TRUE(c.Validate(d, r)) << k.type << k.kind << " " << d.msg.Text();
      std::string index = k.index;
      // The table writes the index with a comma, but the controller writes it with the separator
      // in force, so the expected text is adapted before comparing.
      for (char& ch : index)
        if (ch == ',') ch = sep[0];
      EXPECT_EQ(d.Cell(r, colSHmax), k.shmax) << k.type << " " << k.or2a;
      EXPECT_EQ(d.Cell(r, colShmin), k.shmin) << k.type << " " << k.or1a;
      EXPECT_EQ(d.Cell(r, colRegimeIndex), index) << k.type << " " << k.or2a << k.or1a;
      EXPECT_EQ(d.Cell(r, colRegimeCode), k.code) << k.type;
      if (std::string(k.type) == "8") {
        // The line itself is taken as the P axis: its compiled plunge in column 17 and its azimuth
        // reappear in the P columns.
        EXPECT_EQ(d.Cell(r, colPPlunge), d.Cell(r, 17));
        EXPECT_EQ(d.Cell(r, colPAzimuth), "100");
      } else {
        // A plane alone: strike and dip, no rake or pitch ("04" counts as type 4).
        EXPECT_EQ(d.Cell(r, colPlane1Strike), "10");
        EXPECT_EQ(d.Cell(r, colPlane1Rake), "");
        EXPECT_EQ(d.Cell(r, colPlane1Pitch), "");
      }
    }
  }
}

TEST(cFlexGridInterface, ConjugatePlanesAndTensionFracturesGetActivationOne) {
  for (const char* type : {"2", "3"}) {
    DataGrid d;
    Controller c;
    // Columns 11 and 12 are typed as 2 and 0, so the 1 expected as activation must come from the
    // validation itself.
    const int r = d.Add({"C1", "11", type, "60", "090", "60", "270", "", "S", "2,0", "2", "0", "1,0"});
    // The result is ignored on purpose of the check below: activation is looked at whether or not
    // the row is accepted.
    c.Validate(d, r);
    EXPECT_EQ(d.Cell(r, colActivation), "1") << type;
    if (std::string(type) == "2") {
      for (int col = colPlane2Strike; col <= colPlane2Pitch; ++col) EXPECT_EQ(d.Cell(r, col), "") << col;
    }
  }
}

TEST(cFlexGridInterface, LineamentsGetAzimuthAndLength) {
  DataGrid d;
  Controller c;
  // Columns 6 to 12 are blank and the row is still valid, so a lineament needs neither a second
  // orientation nor the cells that other types fill there.
  const int r = d.Add({"Q1", "11", "11", "45", "120", "", "", "", "", "", "", "", "1,0"});
  for (int col = 15; col <= 46; ++col) d.g.TextMatrix(r, col, "v");
  ASSERT_TRUE(c.Validate(d, r)) << d.msg.Text();
  EXPECT_EQ(d.Cell(r, 15), "45");
  EXPECT_EQ(d.Cell(r, 16), "120");
  for (int col : {17, 19, 22, 27, 28, 30, 38}) EXPECT_EQ(d.Cell(r, col), "") << col;
  // These cells keep their former text. Columns 39 and 42 are among them, although a refused row
  // has both emptied, so the two clearing ranges differ.
  for (int col : {20, 21, 39, 42, 43, 46}) EXPECT_EQ(d.Cell(r, col), "v") << col;
  EXPECT_EQ(d.Cell(r, colRowState), "14");
}

// --- the relay of compilation questions ---------------------------------------------------------

TEST(cFlexGridInterface, RelayOfCompilationQuestions) {
  // Halves go to the even neighbour: 34.5 becomes 34 and 35.5 becomes 36. Rounding halves up would
  // give 35 in the first case.
  EXPECT_EQ(cFlexGridInterface::WholeDegreeText(34.5f), "34");
  EXPECT_EQ(cFlexGridInterface::WholeDegreeText(35.5f), "36");
  EXPECT_EQ(cFlexGridInterface::WholeDegreeText(7.2f), "7");
  {
    // A line 5 degrees off its plane is projected without a question.
    DataGrid d;
    Controller c;
    const int r = FaultRow(d, "F1", "60", "045", "55", "045", "N");
    // Set beforehand so that the check below proves that validation clears an old request.
    c.fi.RetypeRequested(true);
    ASSERT_TRUE(c.Validate(d, r));
    EXPECT_EQ(c.lineActions, (std::vector<std::string>{"OK"}));
    EXPECT_FALSE(c.fi.RetypeRequested());
    // The plunge of 55 is replaced by 60: along the dip direction 045, a line lying in the plane
    // plunges as steeply as the plane dips.
    EXPECT_EQ(d.Cell(r, 17), "60");
  }
  {
    // 20 degrees off, nobody to ask: announced, then not compiled.
    DataGrid d;
    Controller c;
    const int r = FaultRow(d, "F1", "60", "045", "40", "045", "N");
    c.Validate(d, r);
    // "Reset" announces the question and the second entry carries its outcome, so a handler must
    // expect two calls for one question. The projection above reports a lone "OK".
    EXPECT_EQ(c.lineActions, (std::vector<std::string>{"Reset", "Cancel"}));
    EXPECT_TRUE(c.fi.RetypeRequested());
  }
  {
    // A strike-slip sense on a dip-slip line, cancelled: the slip code is undefined.
    DataGrid d;
    Controller c;
    // The line runs down the dip, where only a normal or inverse sense fits; S contradicts it.
    // This question is reported once, without a "Reset" before it.
    const int r = FaultRow(d, "F1", "60", "045", "60", "045", "S");
    c.Validate(d, r);
    EXPECT_EQ(c.senseActions, (std::vector<std::string>{"Cancel"}));
    EXPECT_EQ(d.Cell(r, colSet1Slip), "XX");
  }
  {
    // Two focal planes that are not orthogonal; the worksheet answers Retype.
    DataGrid d;
    Controller c;
    // The action is logged before it is overwritten, so the log shows what the controller sent and
    // not the answer given back through the reference.
    c.fi.DataNotOrthogonal = [&](std::string& a, float&, float&, float&, float&) {
      c.orthoActions.push_back(a);
      a = "Retype";
    };
    // With opposite dip directions, orthogonal planes need dips adding up to 90; 60 + 60 = 120
    // misses that by 30 degrees.
    const int r = d.Add({"M1", "11", "5", "60", "045", "60", "225", "E", "S", "4,0", "2", "2", "1,0"});
    c.Validate(d, r);
    // An empty list must end the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(c.orthoActions.empty());
    EXPECT_EQ(c.orthoActions.front(), "Reset");
    EXPECT_TRUE(c.fi.RetypeRequested());
  }
}

// --- new rows -----------------------------------------------------------------------------------

TEST(cFlexGridInterface, IncrementIdContinuesTheSeriesOfThePreviousId) {
  // The last id sets the series and the highest number in it is continued: F1, F7, F3 gives F8,
  // while G9 is ignored after F2. Leading zeros are dropped, so XX-010 leads to XX-11, but the
  // sort key pads the number to five digits. Plain numbers get no padding, and a last id without a
  // number, such as AB, continues the plain numbers or starts at 1.
  struct Case {
    std::vector<std::string> ids;
    const char* id;
    const char* key;
  } cases[] = {
      {{"XX-001", "XX-002", "XX-010"}, "XX-11", "XX-00011"},
      {{"F1", "F7", "F3"}, "F8", "F00008"},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}, "13", "13"},
      {{"F1", "G9", "F2"}, "F3", "F00003"},
      {{"4", "AB"}, "5", "5"},
      {{"AB"}, "1", "1"},
  };
  for (const Case& k : cases) {
    DataGrid d;
    Controller c;
    c.fi.FileUnlocked(true);
    for (const std::string& id : k.ids) d.Add({id, "11", "1"});
    d.g.Row(d.LastData());
    c.fi.AddDataRow(d.g, d.msg);
    EXPECT_EQ(d.Cell(d.LastData(), colId), k.id) << k.ids.back();
    EXPECT_EQ(d.Cell(d.LastData(), colIdSortKey), k.key) << k.ids.back();
  }
}

TEST(cFlexGridInterface, AddDataRow) {
  DataGrid d;
  Controller c;
  const int above = d.Add({"F1", "21", "4", "30", "100", "", "", "T", "C", "5,0", "", "", "2,0", "n"});
  d.Add({"F2", "13", "1", "30", "100", "20", "N", "N", "S", "3,0", "2", "1", "2,0", "note"});
  // The deleted row differs from F2 in nearly every cell, so copying from the wrong row would show
  // in the values expected below.
  d.MarkDeleted(above);
  c.fi.AddDataRow(d.g, d.msg);
  EXPECT_EQ(d.LastData(), FirstDataRow(d.g) + 1) << "a locked file adds nothing";
  c.fi.FileUnlocked(true);
  d.g.Row(d.LastData());
  c.fi.AddDataRow(d.g, d.msg);
  const int row = d.LastData();
  EXPECT_EQ(row, FirstDataRow(d.g) + 2);
  // The deleted row still occupies a grid row but is not numbered: F2 is 1 and the new row 2,
  // although it is the third data row.
  EXPECT_EQ(d.Cell(row, colNumber), "2");
  EXPECT_EQ(d.Cell(row, colId), "F3");
  // Format, type and columns 8 to 13 are taken over from the row above; orientations and comment
  // start empty. State "3" is the type column, where the cursor is also placed, so entry resumes
  // there.
  const std::vector<std::pair<int, std::string>> expect = {
      {2, "13"}, {3, "1"}, {4, ""}, {7, ""}, {8, "N"}, {9, "S"}, {10, "3,0"}, {11, "2"},
      {12, "1"}, {13, "2,0"}, {14, ""}, {47, "3"}};
  for (const auto& [col, v] : expect) EXPECT_EQ(d.Cell(row, col), v) << col;
  EXPECT_EQ(d.Cell(row - 1, 14), "note") << "the row above keeps its contents";
  for (int col = 15; col < kCols; ++col) EXPECT_EQ(d.g.Format(row, col).back, kCompiledBackColor);
  EXPECT_EQ(d.g.Format(row, 7).back, 0xC8C8C8u) << "format 13 of type 1: no fourth orientation";
  EXPECT_EQ(d.g.Row(), row);
  EXPECT_EQ(d.g.Col(), colType);
  EXPECT_TRUE(c.fi.DataLineAddedSinceLastTransfer());
  EXPECT_TRUE(c.fi.NewRowPending());
  EXPECT_TRUE(c.fi.RowNeedsValidation());
  EXPECT_TRUE(c.fi.AtLastDataRow());
  EXPECT_EQ(c.lastRefreshRow, row);
  d.ExpectRowInvariants();
}

TEST(cFlexGridInterface, AddDataRowWidensTheNumberColumn) {
  DataGrid d;
  Controller c;
  c.fi.FileUnlocked(true);
  d.Add({"F1", "11", "1"});
  // Inserting at Rows() - kFooterRows puts each blank row just above the footer. With the first
  // row this makes 986 data rows, and 8 header and footer rows bring the total to 994.
  for (int i = 0; i < 985; ++i) d.g.AddItem("", d.g.Rows() - kFooterRows);
  // The rows were inserted blank, past the helper that fills a row, so their numbers have to be
  // written before AddDataRow continues them.
  d.Renumber();
  d.g.Row(d.LastData());
  EXPECT_EQ(d.g.Rows(), 994);
  c.fi.AddDataRow(d.g, d.msg);
  EXPECT_EQ(d.g.ColWidth(0), 500);
}

// --- format conversion --------------------------------------------------------------------------

TEST(cFlexGridInterface, FormatConversionTakesTheDeclinationOffRotatedTypes) {
  struct Case {
    const char* type;
    const char* declination;
    const char* want4;
    const char* want5;
  } cases[] = {
      {"1", "10W", "15", "60"},  // format 21: dip direction, dip
      {"1", "10E", "355", "60"},
      {"1", "", "005", "60"},
      {"5", "10W", "005", "60"},
  };
  for (const Case& k : cases) {
    DataGrid d;
    Controller c;
    c.fi.Declination(k.declination);
    const int r = d.Add({"F1", "11", k.type, "60", "005", "60", "005", "N", "S", "2,0", "2", "2", "1,0"});
    // The compiled columns are filled by hand with state "14", so the conversion reads these
    // values and the declination has not been applied to them beforehand.
    for (auto [col, v] : {std::pair{15, "60"}, {16, "005"}, {17, "60"}, {18, "005"}, {19, "NF"},
                          {22, "30"}, {23, "185"}, {24, "30"}, {25, "185"}, {47, "14"}})
      d.g.TextMatrix(r, col, v);
    d.g.Row(r);
    forms::TextBox box;
    bool changed = true;
    EXPECT_TRUE(c.fi.DataFormatConversion(d.g, r, 2, "11", "21", box, changed));
    EXPECT_EQ(box.Text(), "21");
    // A west declination is added back and an east one subtracted: 5 + 10 = 15, and 5 - 10 = -5,
    // which wraps to 355. Type 5 is not rotated and keeps 5. Comparing as numbers leaves the zero
    // padding open.
    EXPECT_EQ(std::stoi(d.Cell(r, 4)), std::stoi(k.want4)) << k.type << " " << k.declination;
    EXPECT_EQ(d.Cell(r, 5), k.want5) << k.type << " " << k.declination;
  }
}

TEST(cFlexGridInterface, FormatConversionRefusalsAndKeptRows) {
  FakeMessageBox box;
  // Puts the fake in place of the message service for this scope, so a refusal is recorded instead
  // of waiting for a user.
  ScopedService<MessageBox> guard(box);
  DataGrid d;
  Controller c;
  const int r = d.Add({"F1", "11", "1", "60", "045", "60", "045", "N"});
  d.g.Row(r);
  forms::TextBox edit;
  bool changed = false;
  EXPECT_FALSE(c.fi.DataFormatConversion(d.g, r, 2, "11", "00", edit, changed));
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "Invalid Output data format");
  EXPECT_EQ(box.Last().title, "Conversion of data format");
  EXPECT_EQ(d.Cell(r, 4), "60");
  // A deleted row: "00" is still refused; any other format leaves it untouched.
  const int r2 = d.Add({"F2", "11", "1", "60", "045", "60", "045", "N"});
  d.MarkDeleted(r2);
  d.g.Row(FirstDataRow(d.g));
  // Row and column are passed as 0 from here on; the row converted is the one made current with
  // d.g.Row, so that call has to come first.
  EXPECT_FALSE(c.fi.DataFormatConversion(d.g, 0, 0, "11", "00", edit, changed));
  EXPECT_EQ(box.Count(), 2);
  EXPECT_TRUE(c.fi.DataFormatConversion(d.g, 0, 0, "11", "21", edit, changed));
  EXPECT_EQ(d.Cell(FirstDataRow(d.g), 4), "60");
  // Lineaments keep their input columns; type 10 keeps R.
  const int r11 = d.Add({"Q1", "11", "11", "45", "120", "", "", "x"});
  d.g.TextMatrix(r11, 15, "45");
  d.g.TextMatrix(r11, 16, "120");
  d.g.Row(r11);
  EXPECT_TRUE(c.fi.DataFormatConversion(d.g, 0, 0, "11", "22", edit, changed));
  EXPECT_EQ(d.Cell(r11, 4), "45");
  EXPECT_EQ(d.Cell(r11, 5), "120");
  EXPECT_EQ(d.Cell(r11, 8), "x");
  const int r10 = d.Add({"S1", "11", "10", "10", "020", "70", "200", "0,40"});
  // A type 10 row is read from columns 37, 38, 41 and 42. Format 22 puts the azimuth first, so
  // "020" moves into column 4, while column 8 holds the ratio R and not a sense letter.
  for (auto [col, v] : {std::pair{37, "10"}, {38, "020"}, {41, "70"}, {42, "200"}, {47, "14"}})
    d.g.TextMatrix(r10, col, v);
  d.g.Row(r10);
  EXPECT_TRUE(c.fi.DataFormatConversion(d.g, 0, 0, "11", "22", edit, changed));
  EXPECT_EQ(d.Cell(r10, 8), "0,40");
  EXPECT_EQ(d.Cell(r10, 4), "020");
}

TEST(cFlexGridInterface, AnOpenSlipSenseIsConvertedToPitchInsteadOfRake) {
  DataGrid d;
  Controller c;
  const int r = d.Add({"F1", "13", "1", "60", "045", "90", "X", "X"});
  for (auto [col, v] : {std::pair{15, "60"}, {16, "045"}, {17, "60"}, {18, "045"}, {19, "XX"},
                        {47, "14"}})
    d.g.TextMatrix(r, col, v);
  d.g.Row(r);
  forms::TextBox edit;
  bool changed = true;
  // With the sense open (X, compiled as XX) the requested format 14 is not used: the call
  // succeeds, but both the editor and the format cell say 13. A caller must read the format back
  // and not assume the one it asked for.
  EXPECT_TRUE(c.fi.DataFormatConversion(d.g, r, 2, "13", "14", edit, changed));
  EXPECT_EQ(edit.Text(), "13");
  EXPECT_EQ(d.Cell(r, colFormat), "13");
}

TEST(cFlexGridInterface, StrikeSlipSenseIsKeptWhenTheConvertedCodeIsOpen) {
  DataGrid d;
  Controller c;
  // The line is horizontal towards 135, which is 045 + 90 and so along the strike: pure
  // strike-slip. The compiled code XX names no sense, so the typed D is the one source left for
  // column 8.
  const int r = d.Add({"F1", "11", "1", "60", "045", "00", "135", "D"});
  for (auto [col, v] : {std::pair{15, "60"}, {16, "045"}, {17, "00"}, {18, "135"}, {19, "XX"},
                        {47, "14"}})
    d.g.TextMatrix(r, col, v);
  d.g.Row(r);
  forms::TextBox edit;
  bool changed = false;
  EXPECT_TRUE(c.fi.DataFormatConversion(d.g, r, 2, "11", "21", edit, changed));
  EXPECT_EQ(edit.Text(), "") << "no format written when it did not change";
  EXPECT_EQ(d.Cell(r, 8), "D");
}

}  // namespace

namespace {

TEST(cFlexGridInterface, FormatConversionTakesEachTypeFromItsCompiledColumns) {
  struct Case {
    const char* type;
    std::vector<std::pair<int, const char*>> compiled;
    const char* format;
    std::vector<int> want;  // columns 4 to 7 as numbers
  } cases[] = {
      // P and T axes (not rotated), written azimuth first.
      {"7", {{37, "10"}, {38, "020"}, {41, "70"}, {42, "200"}}, "12", {20, 10, 200, 70}},
      // Bedding and current plane (set 2), not the derived current direction; rotated by -10W.
      {"9", {{15, "30"}, {16, "100"}, {17, "05"}, {18, "190"}, {22, "80"}, {23, "200"}}, "21",
       {110, 30, 210, 80}},
  };
  for (const Case& k : cases) {
    DataGrid d;
    Controller c;
    c.fi.Declination("10W");
    // The typed orientations 1 to 4 match none of the expected numbers, so a conversion that read
    // the input cells would fail here.
    const int r = d.Add({"F1", "11", k.type, "1", "2", "3", "4", "", "S", "2,0", "2", "2", "1,0"});
    for (auto [col, v] : k.compiled) d.g.TextMatrix(r, col, v);
    d.g.TextMatrix(r, colRowState, "14");
    d.g.Row(r);
    forms::TextBox edit;
    bool changed = false;
    ASSERT_TRUE(c.fi.DataFormatConversion(d.g, r, 2, "11", k.format, edit, changed));
    // Type 9 takes 30/100 and 80/200 and adds the 10 degrees west: 110, 30, 210, 80. Reading
    // columns 17 and 18 instead would give 200 and 5 for the second pair.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(std::stoi(d.Cell(r, 4 + i)), k.want[i]) << k.type << " col " << 4 + i;
  }
}

TEST(cFlexGridInterface, HorizontalStressesUseTheirRatio) {
  // The regime index of a type 10 row follows its R; other types use R 0.5.
  ScopedDecimalSeparator scoped(",");
  std::vector<std::string> index;
  for (const char* r : {"0,10", "0,90"}) {
    DataGrid d;
    Controller c;
    // The two axes have opposite azimuths and plunges adding up to 90, so they are perpendicular
    // and only R differs between the two passes.
    const int row = d.Add({"S1", "11", "10", "10", "020", "80", "200", r, "S", "2,0", "", "", "1,0"});
    ASSERT_TRUE(c.Validate(d, row)) << d.msg.Text();
    index.push_back(d.Cell(row, colRegimeIndex));
    EXPECT_EQ(d.Cell(row, 8), r);
  }
  // P 10/020, T 80/200: a thrust regime, R' = 2 + R.
  EXPECT_EQ(index[0], "2,1");
  EXPECT_EQ(index[1], "2,9");
}

}  // namespace

namespace {

// Acts as the user in the compiler's question dialogs: presses one button.
struct PressInDialogs {
  std::string button;
  int shown = 0;
  // Runs in place of a modal loop for as long as this object lives, so it must be created before
  // the call that opens a dialog. It uses button and shown through this: it is declared after them
  // so that they exist first, and the object must not be copied.
  forms::Application::ScopedModalLoop loop{[this](forms::Form& f) {
    ++shown;
    f.Ctl<forms::CommandButton>(button).UserClick();
  }};
};

TEST(cFlexGridInterface, RelayOfAnsweredQuestions) {
  struct Case {
    const char* button;
    std::vector<std::string> actions;
    bool retype;
  } cases[] = {
      {"cmdRetype", {"Reset", "Retype"}, true},
      {"cmdOK", {"Reset", "OK"}, false},
  };
  for (const Case& k : cases) {
    DataGrid d;
    Controller c;
    // Without this switch a line too far off its plane ends in "Cancel" and no dialog opens, as in
    // RelayOfCompilationQuestions.
    c.fi.ShowValidationMessages(true);
    std::vector<int> netRows;
    c.fi.DataCompilationRefreshNet1 = [&](int& r) { netRows.push_back(r); };
    PressInDialogs user{k.button};
    const int r = FaultRow(d, "F1", "60", "045", "45", "045", "N");  // 15 degrees off the plane
    c.Validate(d, r);
    EXPECT_EQ(user.shown, 1);
    EXPECT_EQ(c.lineActions, k.actions) << k.button;
    EXPECT_EQ(c.fi.RetypeRequested(), k.retype) << k.button;
    // One entry means one redraw per question, with the row being compiled.
    EXPECT_EQ(netRows, std::vector<int>{r}) << "the net is redrawn before the question";
  }
  // A pitch letter that does not fit its plane: the chosen direction reaches the worksheet.
  DataGrid d;
  Controller c;
  c.fi.ShowValidationMessages(true);
  std::vector<std::string> pitch;
  c.fi.DefinePitch = [&](std::string& angle, std::string& direction) {
    pitch = {angle, direction};
  };
  PressInDialogs user{"cmdOK"};
  // A plane dipping towards 090 strikes north-south, so a pitch can be counted from N or S, but
  // "45E" names neither. Pressing OK without choosing passes on 45 and N.
  const int r = d.Add({"P1", "13", "1", "60", "090", "45E", "", "N", "S", "2,0", "2", "2", "1,0"});
  c.Validate(d, r);
  EXPECT_EQ(user.shown, 1);
  EXPECT_EQ(pitch, (std::vector<std::string>{"45", "N"}));
}

}  // namespace

namespace {

TEST(cFlexGridInterface, AnUncompiledRowIsConvertedFromWhatWasTyped) {
  DataGrid d;
  Controller c;
  c.fi.Declination("10W");
  // Typed in format 11, never compiled: the compiled columns are empty.
  const int r = d.Add({"F1", "11", "1", "60", "045", "60", "045", "N", "S", "2,0", "2", "2", "1,0"});
  // Any state other than "14" marks the row as not compiled; here it makes the conversion take the
  // typed cells as its source.
  d.g.TextMatrix(r, colRowState, "7");
  d.g.Row(r);
  forms::TextBox edit;
  bool changed = false;
  ASSERT_TRUE(c.fi.DataFormatConversion(d.g, r, 2, "11", "22", edit, changed));
  // The direction stays 45 despite the declination of 10W. Typed values have not been corrected
  // yet, so taking the declination off would wrongly give 55.
  EXPECT_EQ(std::stoi(d.Cell(r, 4)), 45);
  EXPECT_EQ(std::stoi(d.Cell(r, 5)), 60);
  EXPECT_EQ(std::stoi(d.Cell(r, 6)), 45);
  EXPECT_EQ(std::stoi(d.Cell(r, 7)), 60);
  EXPECT_EQ(d.Cell(r, 8), "N");
  // Back again: what was typed.
  ASSERT_TRUE(c.fi.DataFormatConversion(d.g, r, 2, "22", "11", edit, changed));
  EXPECT_EQ(std::stoi(d.Cell(r, 4)), 60);
  EXPECT_EQ(std::stoi(d.Cell(r, 5)), 45);
}

}  // namespace

namespace {

TEST(cFlexGridInterface, ConjugatePlanesAreConvertedWithTheirSecondPlaneRebuilt) {
  // Both passes expect the same numbers: compiling applies the declination and converting takes it
  // off again, so 090 and 270 return unchanged with 10W as well.
  for (const char* decl : {"", "10W"}) {
    DataGrid d;
    Controller c;
    c.fi.Declination(decl);
    const int r = d.Add({"C1", "11", "2", "60", "090", "60", "270", "", "S", "2,0", "1", "0", "1,0"});
    // Compiled by the controller and not filled by hand, so the declination is really in the
    // compiled columns when the conversion reads them.
    ASSERT_TRUE(c.Validate(d, r)) << d.msg.Text();
    ASSERT_EQ(d.Cell(r, colRowState), "14");
    d.g.Row(r);
    forms::TextBox edit;
    bool changed = false;
    ASSERT_TRUE(c.fi.DataFormatConversion(d.g, r, 2, "11", "21", edit, changed));
    EXPECT_EQ(std::stoi(d.Cell(r, 4)), 90) << decl;
    EXPECT_EQ(std::stoi(d.Cell(r, 5)), 60) << decl;
    EXPECT_EQ(std::stoi(d.Cell(r, 6)), 270) << decl;
    EXPECT_EQ(std::stoi(d.Cell(r, 7)), 60) << decl;
  }
}

}  // namespace

namespace {

TEST(cFlexGridInterface, IdsOfDeletedRowsCountForTheNextNumber) {
  DataGrid d;
  Controller c;
  c.fi.FileUnlocked(true);
  d.Add({"F1", "11", "1"});
  const int nine = d.Add({"F9", "11", "1"});
  d.Add({"F2", "11", "1"});
  d.MarkDeleted(nine);
  d.g.Row(d.LastData());
  c.fi.AddDataRow(d.g, d.msg);
  // F9 is deleted but its number stays taken, so the next id is F10 and not F3. The row number
  // counts live rows: F1, F2 and the new one make 3.
  EXPECT_EQ(d.Cell(d.LastData(), colId), "F10");
  EXPECT_EQ(d.Cell(d.LastData(), colNumber), "3");
  d.ExpectRowInvariants();
}

}  // namespace
