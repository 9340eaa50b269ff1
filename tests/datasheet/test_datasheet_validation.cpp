// The row validation pass, the Validate data command, Change Format, Reset Id, the half-dihedral
// angle and the worksheet's answers to the compiler's questions.
#include <gtest/gtest.h>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmDialog_DataFormatConversion.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"

using namespace forms;
using namespace DataGridColumns;
using datasheet_test::ChangeStereoOptions;
using datasheet_test::DataSheetFixture;
using datasheet_test::FaultRow;

namespace {

// Checks row validation and the commands built on it, working on worksheets filled from FaultRows
// or opened from a file. Data starts at grid row 3, so rows[i] of a test lands in grid row i + 3.
// A test writes cells directly, runs a pass, a menu command or a question handler, then reads back
// the row state, cell colours, compiled columns and message line. The box and beep recorders
// belong to the fixture and keep counting through a test, so box is reset before a step whose
// boxes are counted afresh.
class DataSheetValidation : public DataSheetFixture {};

TEST_F(DataSheetValidation, PassBasics) {
  // Eight rows fill grid rows 3 to 10. Inside a row the order is id, format, type, then the
  // orientation cells, so [3] is colOr1A and [4] is colOr1B. A dip of 95 exceeds 90 and a
  // direction of 400 exceeds 360, which makes two rows fail for different cells.
  auto rows = FaultRows(8);
  rows[1][3] = "95";  // grid row 4
  rows[5][4] = "400";  // grid row 8
  auto ws = Sheet(rows);
  Grid& g = ws->fgData();
  // firstRow 0 changes nothing.
  ws->Ctl<TextBox>("txtValidData", 1).Text("x");
  EXPECT_TRUE(ws->ValidateDataRows(0, 9));
  EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), "x");
  // Every failed row is marked, the cursor comes back, the range is clamped and swapped.
  g.Row(6);
  g.Col(2);
  // 40 lies past the last data row, so the pass covers rows 3 to 10. It returns false because of
  // rows 4 and 8 but does not end at the first failure: rows 5 and 10, which follow them, still
  // become valid.
  EXPECT_FALSE(ws->ValidateDataRows(40, 3));
  EXPECT_EQ(g.Format(4, colOr1A).back, 0xC0u);
  EXPECT_EQ(g.Format(8, colOr1B).back, 0xC0u);
  EXPECT_EQ(g.TextMatrix(5, colRowState), RowStateValid);
  EXPECT_EQ(g.TextMatrix(10, colRowState), RowStateValid) << "the last data row is validated";
  EXPECT_EQ(g.Row(), 6);
  EXPECT_EQ(g.Col(), 2);
  EXPECT_FALSE(ws->pgbDataProgress().Visible());
  // The box counts the data rows that are not deleted, failed ones included: 8 here, although two
  // of the eight did not pass.
  EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), "8");
  EXPECT_FALSE(ws->ValidatingData());
  EXPECT_FALSE(ws->SelChangeDisabled());
}

TEST_F(DataSheetValidation, DeletedRowsAreSkipped) {
  auto rows = FaultRows(4);
  rows[1][3] = "95";
  auto ws = Sheet(rows);
  // The mark in colNumber is what makes the pass skip the row, while the worksheet holds the
  // number of deleted rows separately, so the test sets both. Row 4 still has the dip 95; a true
  // result and an empty row state show it was not visited, and the count becomes 4 - 1 = 3.
  ws->fgData().TextMatrix(4, colNumber, IsDeleted);
  ws->DeletedRows(1);
  EXPECT_TRUE(ws->ValidateDataRows(3, 6));
  EXPECT_EQ(ws->fgData().TextMatrix(4, colRowState), "");
  EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), "3");
}

TEST_F(DataSheetValidation, OnlyAFullPassVouchesForTheData) {
  auto rows = FaultRows(12);
  rows[2][3] = "95";  // grid row 5
  auto ws = Sheet(rows);
  // The result speaks for the requested rows alone: 10 to 12 are good, so it is true, while row 5
  // with its dip of 95 remains unchecked. A caller that needs the whole sheet to be valid must ask
  // for row 3 to LastDataRow(), here 14.
  EXPECT_TRUE(ws->ValidateDataRows(10, 12));
  EXPECT_FALSE(ws->DataKnownValid()) << "rows 10 to 12 do not vouch for row 5";
  EXPECT_FALSE(ws->ValidateDataRows(3, ws->LastDataRow()));
  ws->fgData().TextMatrix(5, colOr1A, "45");
  EXPECT_TRUE(ws->ValidateDataRows(3, ws->LastDataRow()));
  EXPECT_TRUE(ws->DataKnownValid());
  // A pass right after returns at once: a compiled cell touched by hand stays as it is.
  ws->fgData().TextMatrix(5, colSet1Dip, "sentinel");
  // A real pass would compile row 5 again and overwrite the sentinel. That it survives also shows
  // that writing a compiled column such as colSet1Dip leaves the vouching in place, unlike writing
  // an input column such as colOr1A.
  EXPECT_TRUE(ws->ValidateDataRows(3, ws->LastDataRow()));
  EXPECT_EQ(ws->fgData().TextMatrix(5, colSet1Dip), "sentinel");
  // A change to an input cell withdraws the vouching.
  ws->fgData().TextMatrix(6, colOr1A, "99");
  EXPECT_FALSE(ws->DataKnownValid());
  EXPECT_FALSE(ws->ValidateDataRows(3, ws->LastDataRow()));
}

TEST_F(DataSheetValidation, ValidationSwitchedOffValidatesNothing) {
  auto rows = FaultRows(3);
  rows[0][3] = "95";
  auto ws = Sheet(rows);
  ws->Mnu("mnuEditDataValidation").UserClick();
  EXPECT_FALSE(ws->DataValidation());
  EXPECT_EQ(ws->sbrDataSheet().PanelText(2), "Row Validation Off");
  // With validation off the pass reports true even though row 3 holds the dip 95, so true means
  // "nothing objected", not "checked". The count of data rows is still refreshed.
  EXPECT_TRUE(ws->ValidateDataRows(3, 5));
  EXPECT_EQ(ws->fgData().TextMatrix(4, colRowState), "");
  EXPECT_EQ(ws->fgData().TextMatrix(4, colSet1Dip), "") << "nothing compiled";
  EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), "3");
}

TEST_F(DataSheetValidation, AStopRequestOlderThanThePassIsIgnored) {
  auto ws = Sheet(FaultRows(5));
  // This is the flag a Cancel answer to a compiler question leaves set. The pass has to clear it
  // on starting; otherwise it would break off before row 7, the last of the five.
  ws->StopValidation(true);  // left from a question answered while editing
  EXPECT_TRUE(ws->ValidateDataRows(3, 7));
  EXPECT_EQ(ws->fgData().TextMatrix(7, colRowState), RowStateValid);
}

TEST_F(DataSheetValidation, FirstDrawingOfTheGlobalNetFollowsTheLimit) {
  // With the limit 500: a span of 500 rows is plotted, one of 501 gets the notice, unless the
  // global net shows tangent lineations.
  struct Case {
    // Number of data rows, one more than the span compared with the limit: 501 rows occupy grid
    // rows 3 to 503, and 503 - 3 = 500 is still plotted.
    int rows;
    bool tangent;
    frmOrvaneDataSheet::Net2Drawing drawing;
  };
  for (Case c : {Case{501, false, frmOrvaneDataSheet::Net2Drawing::Plotted},
                 Case{502, false, frmOrvaneDataSheet::Net2Drawing::TooManyData},
                 Case{502, true, frmOrvaneDataSheet::Net2Drawing::Plotted}}) {
    auto ws = Sheet(FaultRows(c.rows));
    // The option must be set before the pass, because the first drawing of the global net happens
    // during it.
    ChangeStereoOptions(*ws, [&](StereoOptionValues& o) { o.bGNetTangentLineation = c.tangent; });
    EXPECT_TRUE(ws->ValidateDataRows(3, ws->LastDataRow()));
    EXPECT_EQ(ws->Nets().LastGlobalDrawing(), c.drawing) << c.rows;
    // The net counts as drawn even when the notice stood in for the plot.
    EXPECT_TRUE(ws->GlobalNetDrawn());
  }
}

TEST_F(DataSheetValidation, ValidateDataCommandOnAllOrSelectedRows) {
  auto ws = Sheet(FaultRows(10));
  Grid& g = ws->fgData();
  // A lone current cell is not taken as a selection, so the command runs over all data. Further
  // down, rows 5 to 9 are selected and the message changes to match.
  g.Row(4);
  g.Col(3);
  ws->Mnu("mnuDataValidateData").UserClick();
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated");
  EXPECT_EQ(ws->UndoRecord().Action(), "DataValidation");
  EXPECT_TRUE(ws->Mnu("mnuEditUndo").Visible());
  g.Row(5);
  g.RowSel(9);
  ws->Mnu("mnuDataValidateData").UserClick();
  EXPECT_EQ(ws->txtMsg().Text(), "Selected data validated");
  // With an invalid row: beep, message line and box.
  g.TextMatrix(7, colOr1A, "95");
  g.Row(3);
  g.RowSel(3);
  box.Reset();
  ws->Mnu("mnuDataValidateData").UserClick();
  // The beep counter was not reset, so a count of one also proves that the two successful commands
  // before were silent.
  EXPECT_EQ(beep.Count(), 1);
  EXPECT_EQ(ws->txtMsg().Text(), "Invalid data remaining ! Check cells marked in red.");
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().style, vb::vbInformation);
  // Switched off, the command switches validation on first.
  ws->Mnu("mnuEditDataValidation").UserClick();
  ws->Mnu("mnuDataValidateData").UserClick();
  EXPECT_TRUE(ws->DataValidation());
  EXPECT_TRUE(ws->Mnu("mnuEditDataValidation").Checked());
}

TEST_F(DataSheetValidation, ChangeFormatThroughItsDialog) {
  auto ws = Sheet(FaultRows(4));
  ASSERT_TRUE(ws->ValidateDataRows(3, 6));
  ws->DefaultValues(2, "23");
  ws->fgData().Row(4);
  ws->Mnu("mnuDataFormatConversion").UserClick();
  frmDialog_DataFormatConversion& dlg = *ws->FormatConversionDialog();
  ASSERT_TRUE(dlg.Visible());
  EXPECT_EQ(dlg.Caption(), "Converting data format (All data)");
  // The dialog opens on the default format "23": each digit is one more than the list index, so
  // planes stand at 1 and lines at 2. Choosing indexes 1 and 0 below therefore asks for "21".
  EXPECT_EQ(dlg.cboPlanes().ListIndex(), 1);
  EXPECT_EQ(dlg.cboLines().ListIndex(), 2);
  dlg.cboPlanes().UserSelect(1);
  dlg.cboLines().UserSelect(0);
  dlg.Ctl<CommandButton>("ApplyButton").UserClick();
  EXPECT_TRUE(dlg.IsLoaded());
  const Grid& g = ws->fgData();
  for (int r = 3; r <= 6; ++r) {
    EXPECT_EQ(g.TextMatrix(r, colFormat), "21") << r;
    EXPECT_EQ(g.TextMatrix(r, colOr1A), "090") << r;  // dip direction first
    EXPECT_EQ(g.TextMatrix(r, colOr1B), "45") << r;
  }
  // Converting all data also changes the worksheet's own format, kept in txtProperties(15).
  // Converting a selection leaves it alone, as the conversion rules test checks.
  EXPECT_EQ(ws->txtProperties(15).Text(), "21");
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated and converted");
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastTransfer());
  EXPECT_EQ(g.TextMatrix(3, colSet1Dip), "45") << "compiled columns stay";
  dlg.Ctl<CommandButton>("CancelButton").UserClick();
  EXPECT_FALSE(dlg.IsLoaded());
}

TEST_F(DataSheetValidation, ConversionRules) {
  auto rows = FaultRows(7);
  rows[1][7] = "X";  // grid row 4: rake without sense becomes pitch
  rows[2] = {"T1", "11", "4", "80", "010", "", "", "S", "S", "2,0", "2", "2", "1,0", ""};
  auto ws = Sheet(rows);
  ASSERT_TRUE(ws->ValidateDataRows(3, 9));
  Grid& g = ws->fgData();
  g.TextMatrix(6, colNumber, IsDeleted);
  const std::string deletedFormat = g.TextMatrix(6, colFormat);
  g.Row(3);
  g.RowSel(6);
  // Format 14 writes the line as a rake whose sign carries a fault's sense. Row 3 can do that, so
  // its sense cell is emptied. Row 4 has the sense X, which no sign can express, so it falls back
  // to 13. Row 5 is of type 4 and keeps its S in the column. Row 6 is deleted and stays untouched.
  ws->ConvertRowsDataFormat("14");
  EXPECT_EQ(g.TextMatrix(3, colFormat), "14");
  EXPECT_EQ(g.TextMatrix(3, colSlipSense), "");
  EXPECT_EQ(g.TextMatrix(4, colFormat), "13");
  EXPECT_EQ(g.TextMatrix(5, colSlipSense), "S");
  EXPECT_EQ(g.TextMatrix(6, colFormat), deletedFormat);
  EXPECT_EQ(g.TextMatrix(7, colFormat), "11") << "outside the selection";
  EXPECT_EQ(ws->txtMsg().Text(), "Selected data validated and converted");
  EXPECT_EQ(ws->txtProperties(15).Text(), "11") << "a selection leaves the worksheet's format";
  box.Reset();
  ws->ConvertRowsDataFormat("00");
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "Invalid Output data format");
  EXPECT_EQ(box.Last().title, "Conversion of data format");
  EXPECT_EQ(g.TextMatrix(7, colFormat), "11");
  ws->ConvertRowsDataFormat("71");
  EXPECT_EQ(g.TextMatrix(7, colFormat), "11");
}

// Change Format on the sample file keeps every row's code: only a fault's sense moves into the
// sign of a rake (or stays, in pitch notation, when no rake can carry it).
TEST_F(DataSheetValidation, ChangeFormatOnTheSampleKeepsEveryCode) {
  auto ws = Open(ORVANE_EXAMPLES "/sample.ovx");
  Grid& g = ws->fgData();
  const int last = ws->LastDataRow();
  // Holds the cells from colFormat to colSlipSense for each grid row, fixed rows included, so that
  // it can be indexed by grid row directly; a column is found at c - colFormat.
  std::vector<std::vector<std::string>> before;
  for (int r = 0; r <= last; ++r) {
    std::vector<std::string> row;
    for (int c = colFormat; c <= colSlipSense; ++c) row.push_back(g.TextMatrix(r, c));
    before.push_back(row);
  }
  auto sense = [&](int r) { return g.TextMatrix(r, colSlipSense); };
  auto type = [&](int r) { return std::atoi(g.TextMatrix(r, colType).c_str()); };
  int stylolite = 0;
  // Looks the row up by its id rather than by position. The assertions after it make sure the
  // sample still has the case the test is about, a row of type 8 with sense S, before anything is
  // converted.
  for (int r = 3; r <= last; ++r)
    if (g.TextMatrix(r, colId) == "038") stylolite = r;
  ASSERT_GT(stylolite, 0);
  ASSERT_EQ(sense(stylolite), "S");
  ASSERT_EQ(type(stylolite), 8);

  // The conversions are chained: each starts from the cells the previous one left, not from the
  // file. So 11 is reached from 14, with the senses then sitting in the rakes, and the last step
  // brings the sheet back to the file's format.
  for (const char* format : {"21", "33", "14", "11"}) {
    SCOPED_TRACE(format);
    box.Reset();
    g.Row(5);
    g.RowSel(5);
    ws->ConvertRowsDataFormat(format);
    EXPECT_EQ(box.Count(), 0);
    EXPECT_EQ(ws->txtMsg().Text(), "All data validated and converted");
    EXPECT_EQ(sense(stylolite), "S");
    for (int r = 3; r <= last; ++r) {
      const std::string& was = before[r][colSlipSense - colFormat];
      const int t = type(r);
      // Types 1 and 6 are the ones whose sense may move into a rake. For the other types the
      // letter in that column must survive each conversion unchanged, and the row must really take
      // the requested format.
      if (t != 1 && t != 6) {
        EXPECT_EQ(sense(r), was) << g.TextMatrix(r, colId);
        EXPECT_EQ(g.TextMatrix(r, colFormat), format) << g.TextMatrix(r, colId);
      } else if (std::string(format) == "14" && g.TextMatrix(r, colFormat) == "14") {
        EXPECT_EQ(sense(r), "") << g.TextMatrix(r, colId) << ": the rake carries the sense";
      } else if (std::string(format) == "14") {
        EXPECT_EQ(g.TextMatrix(r, colFormat), "13") << g.TextMatrix(r, colId);
        EXPECT_EQ(sense(r), was) << g.TextMatrix(r, colId) << ": no rake carries it";
      } else if (std::string(format) != "11") {
        EXPECT_EQ(sense(r), was) << g.TextMatrix(r, colId);
      } else {
        // Coming from 14 the sense cell may be empty, so it has to be filled again from the rake's
        // sign. The check asks for some sense, not for the same letter as in the file.
        EXPECT_FALSE(sense(r).empty()) << g.TextMatrix(r, colId) << ": read back from the rake";
      }
    }
  }
  // Back in the file's own format, every plane and line stands as it was read.
  for (int r = 3; r <= last; ++r) {
    // Types 1 and 6 are left out of the exact comparison. For the rest, four conversions in a row
    // must not shift a single digit from colFormat to colOr2B.
    if (type(r) == 1 || type(r) == 6) continue;
    for (int c = colFormat; c <= colOr2B; ++c) EXPECT_EQ(g.TextMatrix(r, c), before[r][c - colFormat]) << r << "," << c;
  }
}

// A row the requested format cannot hold is named and left exactly as it was; the others are
// converted.
TEST_F(DataSheetValidation, RowsThatCannotBeConvertedAreReportedAndKept) {
  auto rows = FaultRows(4);
  rows[1][1] = "9x";                                                         // F2: no format
  rows[2] = {"L3", "11", "8", "", "", "??", "310", "S", "C", "2,0", "", "2", "1,0", ""};  // unreadable
  auto ws = Sheet(rows);
  Grid& g = ws->fgData();
  // Copies of grid rows 4 and 5 taken before the conversion, so that "left as it was" is compared
  // cell by cell, with the unreadable texts included.
  std::vector<std::string> f2, l3;
  for (int c = colFormat; c <= colSlipSense; ++c) {
    f2.push_back(g.TextMatrix(4, c));
    l3.push_back(g.TextMatrix(5, c));
  }
  g.Row(3);
  g.RowSel(3);
  ws->ConvertRowsDataFormat("21");
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().title, "Conversion of data format");
  // The box lists the ids of the refused rows in grid order, separated by commas; converted rows
  // such as F1 must not appear. The message line has to contain a 2, matching the two refused
  // rows.
  EXPECT_NE(box.Last().prompt.find("F2, L3"), std::string::npos) << box.Last().prompt;
  EXPECT_EQ(box.Last().prompt.find("F1"), std::string::npos);
  EXPECT_NE(ws->txtMsg().Text(), "All data validated and converted");
  EXPECT_NE(ws->txtMsg().Text().find('2'), std::string::npos) << ws->txtMsg().Text();
  for (int c = colFormat; c <= colSlipSense; ++c) {
    EXPECT_EQ(g.TextMatrix(4, c), f2[c - colFormat]) << c;
    EXPECT_EQ(g.TextMatrix(5, c), l3[c - colFormat]) << c;
  }
  // One good row lies before the refused ones and one after, so a refusal must not end the run.
  // The sense N stays in its column because format 21 has no rake to carry it.
  for (int r : {3, 6}) {
    EXPECT_EQ(g.TextMatrix(r, colFormat), "21");
    EXPECT_EQ(g.TextMatrix(r, colOr1A), "090");
    EXPECT_EQ(g.TextMatrix(r, colSlipSense), "N");
  }
}

// Adds a helper that drives the modal Reset Id dialog from inside a test, so the tests state just
// what the user does in it.
class DataSheetResetId : public DataSheetValidation {
 protected:
  // Runs Reset Id, answering the dialog with act and the confirmation with confirm.
  void Reset(frmOrvaneDataSheet& ws, std::function<void(frmDialog_DataIdInitialize&)> act,
             int confirm = vb::vbOK) {
    // The handler must be in place before the menu click, since the dialog is modal and the click
    // returns once it is closed. act has to close it, by OK, Cancel or Return. Casting to a
    // reference throws if some other form comes up, which fails the test.
    Application::ScopedModalLoop loop([&](Form& f) { act(dynamic_cast<frmDialog_DataIdInitialize&>(f)); });
    box.Reset();
    box.Answer(confirm);
    ws.Mnu("mnuDataResetDataId").UserClick();
  }
};

TEST_F(DataSheetResetId, RenumberEveryRowSkippingDeletedOnes) {
  auto ws = Sheet(FaultRows(3));
  ws->txtProperties(1).Text("SITE");
  Grid& g = ws->fgData();
  g.TextMatrix(4, colNumber, IsDeleted);
  Reset(*ws, [](frmDialog_DataIdInitialize& d) {
    // For all data the proposal is the site ID with index 1; the first row's own id, F1, is not
    // used.
    EXPECT_EQ(d.Ctl<TextBox>("txtIdPrefix", 0).Text(), "SITE");
    EXPECT_EQ(d.Ctl<TextBox>("txtIdIndex").Text(), "1");
    d.Ctl<TextBox>("txtIdPrefix", 0).UserClick();
    d.Ctl<TextBox>("txtIdPrefix", 0).UserSetText("BR");
    d.Ctl<CheckBox>("chkValidateData").UserClick();  // no validation afterwards
    d.Ctl<CommandButton>("OKButton").UserClick();
  });
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "You will affect Id's of all data\nDo you really want to ?");
  EXPECT_EQ(box.Last().title, "Resetting data ID");
  EXPECT_EQ(g.TextMatrix(3, colId), "BR-1");
  // The sort key pads the number to five digits so that text order equals numeric order: BR-00002
  // comes before BR-00010, whereas BR-2 would sort after BR-10. Deleted row 4 keeps F2 and uses up
  // no number, so row 5 becomes BR-2.
  EXPECT_EQ(g.TextMatrix(3, colIdSortKey), "BR-00001");
  EXPECT_EQ(g.TextMatrix(4, colId), "F2");
  EXPECT_EQ(g.TextMatrix(5, colId), "BR-2");
  EXPECT_EQ(g.TextMatrix(5, colIdSortKey), "BR-00002");
  EXPECT_EQ(ws->UndoRecord().Action(), "ResetId");
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
}

// Many rows are read and written back a block at a time: every row converted and renumbered,
// in order, across the blocks' seams.
TEST_F(DataSheetResetId, ManyRowsAreConvertedAndRenumberedEach) {
  constexpr int n = 600;
  auto ws = Sheet(FaultRows(n));
  // 600 rows occupy grid rows 3 to 602, hence n + 2 as the last one; row n + 3 is the footer
  // checked at the end.
  ASSERT_TRUE(ws->ValidateDataRows(3, n + 2));
  Grid& g = ws->fgData();
  g.Row(3);
  g.RowSel(3);
  ws->ConvertRowsDataFormat("14");
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated and converted");
  Reset(*ws, [](frmDialog_DataIdInitialize& d) {
    d.Ctl<TextBox>("txtIdPrefix", 0).UserClick();
    d.Ctl<TextBox>("txtIdPrefix", 0).UserSetText("BR");
    d.Ctl<CheckBox>("chkValidateData").UserClick();
    d.Ctl<CommandButton>("OKButton").UserClick();
  });
  // ASSERT ends the test at the first wrong row and k tells which it was, instead of reporting
  // hundreds of rows after one slip.
  for (int k = 0; k < n; ++k) {
    ASSERT_EQ(g.TextMatrix(3 + k, colFormat), "14") << k;
    ASSERT_EQ(g.TextMatrix(3 + k, colId), "BR-" + std::to_string(k + 1)) << k;
  }
  EXPECT_EQ(g.TextMatrix(n + 3, colId), "") << "the footer is left alone";
}

TEST_F(DataSheetResetId, ProposalsAndModes) {
  struct Case {
    const char* firstId;
    const char* prefix;
    const char* index;
  };
  // How the first selected id is split: KL-40 gives prefix and number at the hyphen; a bare 12
  // borrows the site ID as prefix; A12 has no hyphen, so just its number is taken; BR- has no
  // number and yields an empty prefix with 0.
  for (Case c : {Case{"KL-40", "KL", "40"}, Case{"12", "SITE", "12"}, Case{"A12", "", "12"},
                 Case{"BR-", "", "0"}}) {
    auto ws = Sheet(FaultRows(10));
    ws->txtProperties(1).Text("SITE");
    Grid& g = ws->fgData();
    g.TextMatrix(7, colId, c.firstId);
    // The selection is drawn upwards, from row 9 to row 7. The proposal must come from its top
    // row, 7, and numbering must run downwards from there: 40, 41, 42. Row 10 lies outside and
    // keeps F8.
    g.Row(9);
    g.RowSel(7);
    Reset(*ws, [&](frmDialog_DataIdInitialize& d) {
      EXPECT_EQ(d.Ctl<TextBox>("txtIdPrefix", 0).Text(), c.prefix) << c.firstId;
      EXPECT_EQ(d.Ctl<TextBox>("txtIdIndex").Text(), c.index) << c.firstId;
      d.Ctl<CommandButton>("OKButton").UserClick();
    });
    EXPECT_EQ(box.Count(), 0) << "a selection is not confirmed";
    if (std::string(c.firstId) == "KL-40") {
      EXPECT_EQ(g.TextMatrix(7, colId), "KL-40");
      EXPECT_EQ(g.TextMatrix(8, colId), "KL-41");
      EXPECT_EQ(g.TextMatrix(9, colId), "KL-42");
      EXPECT_EQ(g.TextMatrix(10, colId), "F8");
    }
  }
  // Add a prefix; an empty prefix; six digits.
  auto ws = Sheet(FaultRows(3));
  ws->fgData().TextMatrix(3, colId, "BR-7");
  ws->fgData().Row(3);
  ws->fgData().RowSel(4);
  Reset(*ws, [](frmDialog_DataIdInitialize& d) {
    // The second prefix box puts its text in front of the existing ids instead of renumbering:
    // BR-7 becomes N-BR-7. Return in the box applies it without a click on OK.
    auto& p1 = d.Ctl<TextBox>("txtIdPrefix", 1);
    p1.UserClick();
    p1.UserSetText("N");
    p1.UserKeyDown(vbKeyReturn);
  });
  EXPECT_EQ(ws->fgData().TextMatrix(3, colId), "N-BR-7");
  EXPECT_EQ(ws->fgData().TextMatrix(4, colId), "N-F2");
  EXPECT_EQ(ws->fgData().TextMatrix(5, colId), "F3");
  ws->fgData().Row(3);
  ws->fgData().RowSel(4);
  Reset(*ws, [](frmDialog_DataIdInitialize& d) {
    d.Ctl<TextBox>("txtIdPrefix", 0).UserClick();
    d.Ctl<TextBox>("txtIdPrefix", 0).UserSetText("");
    d.Ctl<TextBox>("txtIdIndex").UserClick();
    d.Ctl<TextBox>("txtIdIndex").UserSetText("123456");
    d.Ctl<CommandButton>("OKButton").UserClick();
  });
  // With an empty prefix the hyphen is dropped too, and the id is the bare number.
  EXPECT_EQ(ws->fgData().TextMatrix(3, colId), "123456");
  EXPECT_EQ(ws->fgData().TextMatrix(4, colId), "123457");
  EXPECT_EQ(ws->fgData().TextMatrix(3, colIdSortKey), "123456") << "a bare number is its own key";
  ws->fgData().Row(3);
  ws->fgData().RowSel(3);
  // Widening the selection over several columns makes one row count as a selection; with a lone
  // cell the command would address all data.
  ws->fgData().ColSel(5);
  Reset(*ws, [](frmDialog_DataIdInitialize& d) {
    d.Ctl<TextBox>("txtIdPrefix", 0).UserClick();
    d.Ctl<TextBox>("txtIdPrefix", 0).UserSetText("BR");
    d.Ctl<TextBox>("txtIdIndex").UserClick();
    d.Ctl<TextBox>("txtIdIndex").UserSetText("123456");
    d.Ctl<CommandButton>("OKButton").UserClick();
  });
  EXPECT_EQ(ws->fgData().TextMatrix(3, colId), "BR-123456");
  // Behind a prefix the key has room for five digits, so 123456 enters it as 12345, while the id
  // itself keeps all six.
  EXPECT_EQ(ws->fgData().TextMatrix(3, colIdSortKey), "BR-12345");
  // Cancel changes nothing; all rows refused at the confirmation change nothing either.
  const std::string before = ws->fgData().TextMatrix(5, colId);
  ws->fgData().Row(3);
  ws->fgData().RowSel(3);
  // Shrinks the selection to a single cell again, so that the command covers all data and asks for
  // confirmation. The first run is cancelled in the dialog, the second is accepted there and
  // refused at the confirmation.
  ws->fgData().ColSel(ws->fgData().Col());
  Reset(*ws, [](frmDialog_DataIdInitialize& d) { d.Ctl<CommandButton>("CancelButton").UserClick(); });
  Reset(*ws, [](frmDialog_DataIdInitialize& d) { d.Ctl<CommandButton>("OKButton").UserClick(); }, vb::vbCancel);
  EXPECT_EQ(ws->fgData().TextMatrix(5, colId), before);
}

TEST_F(DataSheetValidation, HalfDihedralAngle) {
  auto fresh = NewSheet();
  // The angle is held between 10 and 45: 50 is stored as 45 and 5 as 10, and the grid interface
  // receives the limited value, not the one passed in.
  fresh->HalfDiederAngleNeof(50);
  EXPECT_EQ(fresh->HalfDiederAngleNeof(), 45);
  EXPECT_EQ(fresh->FlexGridInterface()->HalfDiederAngleNeof(), 45);
  fresh->HalfDiederAngleNeof(5);
  EXPECT_EQ(fresh->HalfDiederAngleNeof(), 10);
  EXPECT_FALSE(fresh->FlexGridInterface()->DataModifiedSinceLastSave()) << "a fresh worksheet only stores";
  const std::string path = Path("angle.ovx");
  WriteFile(path, FaultRows(4));
  auto ws = Open(path);
  // Clears both flags so that finding them set at the end can be put down to the angle alone.
  ws->FlexGridInterface()->DataModifiedSinceLastSave(false);
  ws->FlexGridInterface()->DataModifiedSinceLastTransfer(false);
  ws->fgData().TextMatrix(6, colSet1Dip, "sentinel");
  // Assigning the value it already has is enough to validate every row again. The sentinel sits in
  // the last data row, and it would survive if the pass returned early on data known to be valid.
  ws->HalfDiederAngleNeof(ws->HalfDiederAngleNeof());
  EXPECT_EQ(ws->fgData().TextMatrix(6, colSet1Dip), "45") << "every row validated again";
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastTransfer());
}

class DataSheetQuestions : public DataSheetValidation {};

TEST_F(DataSheetQuestions, LineNotInPlaneAnswers) {
  struct Case {
    const char* declination;
    float azimuth, plunge;
    const char* col6;
    const char* col7;
  };
  // The question brings a true azimuth, while the cell holds the compass reading: with 10E the 100
  // becomes 090, with 10W it becomes 110. Values are rounded and padded to two and three digits,
  // so 7.4 gives 07, and 359.6 gives 360 rather than wrapping to 000.
  for (Case c : {Case{"0W", 100.f, 20.f, "20", "100"}, Case{"10E", 100.f, 20.f, "20", "090"},
                 Case{"10W", 100.f, 20.f, "20", "110"}, Case{"0W", 359.6f, 7.4f, "07", "360"}}) {
    auto ws = Sheet(FaultRows(2));
    ws->txtProperties(6).Text(c.declination);
    Grid& g = ws->fgData();
    // No pass has run on this sheet, so the compiled plane is filled in by hand.
    g.TextMatrix(3, colSet1Dip, "45");
    g.TextMatrix(3, colSet1DipDir, "090");
    g.Row(3);
    std::string action = "OK";
    float plunge = c.plunge, azimuth = c.azimuth;
    // Plunge comes before azimuth in the call, the reverse of the order in Case. Both are floats,
    // so swapping them would still compile.
    ws->oFlexGridInterface_LineNotInPlane(action, plunge, azimuth);
    EXPECT_EQ(g.TextMatrix(3, colOr2A), c.col6) << c.declination << " " << c.azimuth;
    EXPECT_EQ(g.TextMatrix(3, colOr2B), c.col7) << c.declination << " " << c.azimuth;
    EXPECT_EQ(g.TextMatrix(3, colRowState), RowStateValid);
  }
  auto ws = Sheet(FaultRows(2));
  Grid& g = ws->fgData();
  ASSERT_TRUE(ws->ValidateDataRows(3, 4));
  g.Row(3);
  float p = 30, a = 100;
  std::string reset = "Reset";
  // Reset marks both line cells dark red and clears the compiled cells and the row state, but the
  // row keeps its number.
  ws->oFlexGridInterface_LineNotInPlane(reset, p, a);
  EXPECT_EQ(g.Format(3, colOr2A).back, 0xC0u);
  EXPECT_EQ(g.Format(3, colOr2B).back, 0xC0u);
  EXPECT_EQ(g.TextMatrix(3, colSet1Dip), "");
  EXPECT_EQ(g.TextMatrix(3, colRowState), "");
  EXPECT_EQ(g.TextMatrix(3, colNumber), "1");
  std::string retype = "Retype";
  ws->oFlexGridInterface_LineNotInPlane(retype, p, a);
  EXPECT_EQ(g.Col(), colOr2A);
  EXPECT_EQ(g.TextMatrix(3, colRowState), "5");
  std::string cancel = "Cancel";
  // Cancel gives the row up: the cursor goes to the slip sense column, the row is remembered as
  // cancelled and a stop is requested, which ends a running pass. Retype, by contrast, sends the
  // cursor back to the line's first cell.
  ws->oFlexGridInterface_LineNotInPlane(cancel, p, a);
  EXPECT_EQ(g.Col(), colSlipSense);
  EXPECT_EQ(g.TextMatrix(3, colRowState), "0");
  EXPECT_EQ(ws->CancelledRow(), 3);
  EXPECT_TRUE(ws->StopValidation());
}

TEST_F(DataSheetQuestions, OtherQuestions) {
  auto ws = Sheet(FaultRows(3));
  Grid& g = ws->fgData();
  ASSERT_TRUE(ws->ValidateDataRows(3, 5));
  g.Row(4);
  float d1 = 45, r1 = 90, d2 = 45, r2 = 90;
  std::string retype = "Retype";
  // This question concerns plane and line together, so all four orientation cells are coloured and
  // the cursor returns to the first. Retype uses bright red, 0xFF; Reset uses the darker 0xC0 that
  // failed cells get in a pass.
  ws->oFlexGridInterface_DataNotOrthogonal(retype, d1, r1, d2, r2);
  for (int c = colOr1A; c <= colOr2B; ++c) EXPECT_EQ(g.Format(4, c).back, 0xFFu) << c;
  EXPECT_EQ(g.TextMatrix(4, colRowState), "4");
  EXPECT_EQ(g.Col(), colOr1A);
  std::string reset = "Reset";
  ws->oFlexGridInterface_DataNotOrthogonal(reset, d1, r1, d2, r2);
  for (int c = colOr1A; c <= colOr2B; ++c) EXPECT_EQ(g.Format(4, c).back, 0xC0u) << c;
  EXPECT_EQ(g.TextMatrix(4, colSet1Dip), "");

  std::string cancel = "Cancel", sense = "";
  // Cancelling leaves the sense explicitly unknown, X in the input cell and XX in the compiled
  // column, rather than blank.
  ws->oFlexGridInterface_SlipSenseUndefined(cancel, sense);
  EXPECT_EQ(g.TextMatrix(4, colSlipSense), "X");
  EXPECT_EQ(g.TextMatrix(4, colSet1Slip), "XX");
  EXPECT_EQ(g.TextMatrix(4, colRowState), "0");

  g.Row(5);
  std::string angle = "40", dir = "Cancel";
  // Here the cancel arrives in the second argument, the direction, while the first still holds the
  // angle; the other handlers take it in their first argument.
  ws->oFlexGridInterface_DefinePitch(angle, dir);
  EXPECT_EQ(ws->txtMsg().Text(), "Undefined pitch");
  EXPECT_EQ(ws->txtMsg().ForeColor(), 0xC0u);
  EXPECT_EQ(g.Format(5, colOr2A).back, 0xC0u);
  EXPECT_EQ(g.TextMatrix(5, colRowState), "0");
}

}  // namespace
