/*
 * Checks that cFlexGridInitialize turns a bare grid into a worksheet with one numbered data row,
 * and that captions, column widths and header boxes follow the data type, the format and the
 * grid's size. The tests build a grid with Design or with the DataGrid fixture, change its state,
 * make the call and read the cells back. GridDataLabel has no row argument and works on the row
 * under the cursor, so the cursor is placed before the call. HeaderBoxes returns places and
 * captions computed from the grid as it stands, so it is called again after a change of size,
 * width or scroll position.
 */
#include <gtest/gtest.h>

#include "DataGridFixture.h"
#include "datasheet/cFlexGridInitialize.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

namespace {

using namespace DataGridColumns;

// A grid with the worksheet's design settings, before initialisation.
void Design(forms::Grid& g) {
  // The 20 rows differ from the 9 and 4 rows that initialisation leaves in the tests below, so
  // those counts cannot be left over from these settings.
  g.Cols(kCols);
  g.Rows(20);
  g.FixedRows(kFixedRows);
  g.FixedCols(kFixedCols);
}

// The row count is three header rows, one data row and the footer rows: 3 + 1 + 5 = 9. Row 3 is
// therefore the data row and rows 4 to 8 are the footer block.
TEST(cFlexGridInitialize, FreshGridWorkedValues) {
  forms::Grid g;
  Design(g);
  cFlexGridInitialize init;
  init.FooterRows(5);
  bool initializing = true;
  int enteredWhileInitializing = 0, entered = 0;
  // The handler captures the same variable that the call below receives by reference, so it sees
  // the flag as it stands at the moment of a move. A move made after the flag is cleared would
  // raise entered alone and break the equality checked below.
  g.EnterCell = [&] {
    ++entered;
    if (initializing) ++enteredWhileInitializing;
  };
  init.MSHFlexGrid_Initialize(g, false, false, initializing);
  EXPECT_FALSE(initializing);
  EXPECT_EQ(entered, enteredWhileInitializing) << "every move is made while bInitializing is True";
  EXPECT_EQ(g.Rows(), 9);
  EXPECT_EQ(g.TextMatrix(3, 0), "1");
  // In the data row the grey italic block runs from column 15 to column 46. Columns 14 and 47 are
  // its neighbours on either side and must still read 0 as background, which catches a block that
  // is one column too wide.
  for (int c = 15; c <= 46; ++c) {
    EXPECT_EQ(g.Format(3, c).back, 0xE0E0E0u) << c;
    EXPECT_TRUE(g.Format(3, c).italic) << c;
  }
  EXPECT_EQ(g.Format(3, 14).back, 0u);
  EXPECT_EQ(g.Format(3, 47).back, 0u);
  // Footer rows are grey from column 1 on, not from 15 as in the data row, and also end at 46.
  // Their first cell holds two spaces, so a comparison with an empty string does not match it.
  for (int r = 4; r <= 8; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), "  ") << r;
    EXPECT_EQ(g.Format(r, 1).back, 0xE0E0E0u) << r;
    EXPECT_EQ(g.Format(r, 46).back, 0xE0E0E0u) << r;
    EXPECT_EQ(g.Format(r, 47).back, 0u) << r;
  }
  // Whatever cells were visited during the formatting, the cursor has to end on the first data
  // cell.
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.RowHeight(0), 300);
  EXPECT_EQ(g.ColAlignment(1), forms::flexAlignLeftCenter);
  EXPECT_EQ(g.ColAlignment(14), forms::flexAlignLeftCenter);
  EXPECT_EQ(g.ColAlignment(30), forms::flexAlignCenterCenter);
  EXPECT_EQ(g.FillStyle(), forms::flexFillRepeat);
  EXPECT_EQ(g.AllowUserResizing(), forms::flexResizeColumns);
}

TEST(cFlexGridInitialize, WithoutFooterRowsTheGridHasFourRowsAndNoFooterBlock) {
  forms::Grid g;
  Design(g);
  cFlexGridInitialize init;
  // The flag starts as False here, unlike in the test above, and the layout still comes out right:
  // the caller does not have to set it beforehand.
  bool initializing = false;
  init.MSHFlexGrid_Initialize(g, false, false, initializing);
  // FooterRows was not set, so the count is 3 + 1 + 0 = 4 and row 3 is both the data row and the
  // last row.
  EXPECT_EQ(g.Rows(), 4);
  EXPECT_EQ(g.TextMatrix(3, 0), "1");
  EXPECT_TRUE(g.Format(3, 15).italic);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 1);
}

TEST(cFlexGridInitialize, AFailingStepIsReportedAndTheNextStepRuns) {
  FakeMessageBox box;
  // The guard puts the fake in place of the message box service for the length of the test. It is
  // declared after box, so it is destroyed first and the service does not point at a dead object.
  ScopedService<MessageBox> guard(box);
  forms::Grid g;  // two columns only: the steps that address columns 15 to 46 fail
  g.Rows(5);
  cFlexGridInitialize init;
  init.FooterRows(1);
  bool initializing = false;
  init.MSHFlexGrid_Initialize(g, false, false, initializing);
  // Several steps may fail on so small a grid, so the test asks for at least one message and looks
  // only at the last.
  ASSERT_GE(box.Count(), 1);
  EXPECT_EQ(box.Last().title, "Module FlexGridInitialise_MSHFlexGrid_Initialize");
  // rfind with position 0 can match only at the start of the text, which makes this a prefix test.
  EXPECT_EQ(box.Last().prompt.rfind("Error ", 0), 0u);
  EXPECT_NE(box.Last().prompt.find(" : "), std::string::npos);
  // A failed step must not leave the flag set.
  EXPECT_FALSE(initializing);
  EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 0), "  ") << "the last step still ran";
}

TEST(cFlexGridInitialize, CommentsColumnWidth) {
  struct Case {
    // With show True the width is the grid width less 10200: 12000 gives 1800 and 20000 gives
    // 9800. For 9000 the difference is negative and the column gets 100 instead. With show False
    // the width is 1000 whatever the grid width.
    int gridWidth;
    bool show;
    int width;
  } cases[] = {{12000, true, 1800}, {12000, false, 1000}, {30000, false, 1000},
               {20000, true, 9800}, {9000, true, 100}};
  for (const Case& c : cases) {
    forms::Grid g;
    // The grid width has to be set before GridHeader runs, because the comments column is computed
    // from it at that moment.
    g.Width(c.gridWidth);
    ApplyLayout(g);
    cFlexGridInitialize().GridHeader(g, false, c.show);
    EXPECT_EQ(g.ColWidth(14), c.width) << c.gridWidth << " " << c.show;
  }
}

TEST(cFlexGridInitialize, GridHeaderRestoresWidthsAndCaptions) {
  testgrid::DataGrid d;
  // The changes go both ways: column 5, normally visible, is hidden, and column 32, normally
  // hidden, is opened. A reset that only widened or only hid columns would fail one of them.
  d.g.ColWidth(0, 600);
  d.g.ColWidth(5, 0);
  d.g.ColWidth(32, 700);
  d.g.TextMatrix(2, 4, "Strike");
  d.g.TextMatrix(2, 15, "Azim.");
  d.g.TextMatrix(1, 8, "Meca.");
  cFlexGridInitialize().GridHeader(d.g, false, false);
  for (int c = 0; c < kCols; ++c) {
    // Column 14 does not take its width from the layout table here, since GridHeader gives it 1000
    // when the last argument is False.
    const int expected = c == 14 ? 1000 : Column(c).width;
    EXPECT_EQ(d.g.ColWidth(c), expected) << c;
  }
  EXPECT_EQ(d.g.TextMatrix(2, 4), "Or1A");
  EXPECT_EQ(d.g.TextMatrix(2, 15), "Dip");
  EXPECT_EQ(d.g.TextMatrix(1, 8), "Slip");
  for (int c : {32, 36, 47, 48}) EXPECT_EQ(d.g.ColWidth(c), 0) << c;
}

// --- unit captions of the input columns ---------------------------------------------------------

TEST(cFlexGridInitialize, GridDataLabelByTypeAndFormat) {
  // Captions of row 2 of columns 4 to 7, then rows 1/2 of columns 8 and 10. "=" marks a cell
  // left as it was (the initial captions "Or1A" ... , "Slip"/"Sense", "Weight"/"Factor").
  struct Case {
    // The first format character is the plane digit, the second the line digit. For type 1, "34"
    // gives Strike and Dip+Dir. for the plane and Rake for the line; a rake fills one column, so
    // columns 7 and 8 lose their captions. For type 2 the first digit governs both pairs, so "21"
    // gives Dip-Dir, Dip twice. For type 7 the second digit does: "13" gives Azim., Plunge twice
    // and "11" Plunge, Azim. twice.
    const char* type;
    const char* format;
    const char* c4;
    const char* c5;
    const char* c6;
    const char* c7;
    const char* c8r1;
    const char* c8r2;
    const char* c10r1;
    // The type is matched as text. "07" is not "7", so even the column 10 captions, which the
    // other cases write, stay as they were.
    const char* c10r2;
  } cases[] = {
      {"1", "11", "Dip", "Dip-Dir", "Plunge", "Azim.", "Slip", "Sense", "Weight", "Factor"},
      {"1", "34", "Strike", "Dip+Dir.", "Rake", "", "", "", "Weight", "Factor"},
      {"1", "23", "Dip-Dir", "Dip", "Pitch/Trend", "", "Slip", "Sense", "Weight", "Factor"},
      {"2", "21", "Dip-Dir", "Dip", "Dip-Dir", "Dip", "Slip", "Calc.", "Weight", "Factor"},
      {"2", "33", "Strike", "Dip+Dir.", "Strike", "Dip+Dir.", "Slip", "Calc.", "Weight", "Factor"},
      {"3", "33", "Strike", "Dip+Dir", "Strike", "Dip+Dir", "Slip", "Calc.", "Weight", "Factor"},
      {"4", "31", "Strike", "Dip+Dir", "", "", "Fract.", "Type", "Weight", "Factor"},
      {"5", "31", "Strike", "Dip+Dir.", "Strike", "Dip+Dir", "Meca.", "Type", "Eq.", "Mag."},
      {"6", "42", "Strike", "Dip", "Azim.", "Plunge", "Slip", "Sense", "Eq.", "Mag."},
      {"7", "13", "Azim.", "Plunge", "Azim.", "Plunge", "Slip", "Calc.", "Eq.", "Mag."},
      {"7", "11", "Plunge", "Azim.", "Plunge", "Azim.", "Slip", "Calc.", "Eq.", "Mag."},
      {"8", "11", "", "", "Plunge", "Azim.", "Axis", "Type", "Weight", "Factor"},
      {"9", "11", "Dip", "Dip-Dir", "Dip", "Dip-Dir", "", "", "Weight", "Factor"},
      {"10", "12", "Azim.", "Plunge", "Azim.", "Plunge", "R", "Ratio", "Weight", "Factor"},
      {"11", "11", "Azim.", "Length", "", "", "=", "=", "Weight", "Factor"},
      {"12", "11", "X1", "Y1", "X2", "Y2", "=", "=", "Weight", "Factor"},
      // Without a numeric format the digit captions stay; the fixed cells are written.
      {"2", "", "=", "=", "=", "=", "Slip", "Calc.", "Weight", "Factor"},
      {"2", "ab", "=", "=", "=", "=", "Slip", "Calc.", "Weight", "Factor"},
      // A one-character format gives both digits its value: 5 selects no caption.
      {"1", "5", "=", "=", "=", "=", "=", "=", "Weight", "Factor"},
      {"5", "5", "=", "=", "=", "=", "Meca.", "Type", "Eq.", "Mag."},
      // A "-" is no digit: the plane digit is skipped, the line digit is read.
      {"1", "-1", "=", "=", "Plunge", "Azim.", "Slip", "Sense", "Weight", "Factor"},
      {"07", "11", "=", "=", "=", "=", "=", "=", "=", "="},
  };
  for (const Case& c : cases) {
    // A new grid for each case is needed, because captions written by the case before would make
    // the "=" cells fail.
    testgrid::DataGrid d;
    d.g.TextMatrix(1, 10, "w1");  // so that "=" is distinguishable for column 10
    d.g.TextMatrix(2, 10, "w2");
    d.g.TextMatrix(1, 8, "s1");
    d.g.TextMatrix(2, 8, "s2");
    // The values are identifier, format and type, in column order. The cursor then goes to the new
    // row, from which GridDataLabel reads the format and the type.
    const int row = d.Add({"F1", c.format, c.type});
    d.g.Row(row);
    cFlexGridInitialize().GridDataLabel(d.g);
    auto expect = [&](int r, int col, const char* want, const char* unchanged) {
      // The conversion to std::string makes this a comparison of characters; comparing the two
      // pointers would not tell whether the text is "=".
      EXPECT_EQ(d.g.TextMatrix(r, col), std::string(want) == "=" ? unchanged : want)
          << "type " << c.type << " format " << c.format << " row " << r << " col " << col;
    };
    expect(2, 4, c.c4, "Or1A");
    expect(2, 5, c.c5, "Or1B");
    expect(2, 6, c.c6, "Or2A");
    expect(2, 7, c.c7, "Or2B");
    expect(1, 8, c.c8r1, "s1");
    expect(2, 8, c.c8r2, "s2");
    expect(1, 10, c.c10r1, "w1");
    expect(2, 10, c.c10r2, "w2");
  }
}

TEST(cFlexGridInitialize, GridDataLabelOnAHeaderRowChangesNothing) {
  testgrid::DataGrid d;
  d.Add({"F1", "34", "1"});
  // Row 2 is the last header row. With the cursor on the data row, type 1 and format "34" would
  // have written Strike into column 4 and emptied column 8.
  d.g.Row(2);
  cFlexGridInitialize().GridDataLabel(d.g);
  EXPECT_EQ(d.g.TextMatrix(2, 4), "Or1A");
  EXPECT_EQ(d.g.TextMatrix(2, 8), "Sense");
}

// --- header boxes -------------------------------------------------------------------------------

std::array<std::string, 22> Captions(const testgrid::DataGrid& d) {
  std::array<std::string, 22> out;
  const auto boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  // A box without a caption value keeps the label it has. The marker sets it apart from a box
  // whose caption is deliberately set to empty text.
  for (int b = 0; b < 22; ++b) out[b] = boxes[b].caption ? *boxes[b].caption : "<keep>";
  return out;
}

TEST(cFlexGridInitialize, HeaderBoxCaptionsByDataType) {
  struct Case {
    // Boxes 12, 14 and 15 get a caption even for an unknown type: Slip Line and two empty texts.
    // Boxes 9 to 11 are then left alone, as they are for "07" and " 4", because the type is
    // compared without trimming or conversion to a number. Types 3 and 8 leave box 11 alone too.
    const char* type;
    const char* b9;
    const char* b10;
    const char* b11;
    const char* b12;
    const char* b14;
    const char* b15;
  } cases[] = {
      {"1", "Fracture plane", "Slip Line", "Fault plane", "Slip Line", "", ""},
      {"2", "Shear Plane 1", "Shear Plane 2", "Conj. plane 1", "Slip Line 1", "Conj. plane 2", "Slip Line 2"},
      {"3", "Shear Plane", "Tension fracture", "<keep>", "Slip Line", "", ""},
      {"4", "Fracture plane", "Unused", "Fracture plane", "", "", ""},
      {"5", "Focal Plane 1", "Focal Plane 2", "Focal plane 1", "Slip Line 1", "Focal plane 2", "Slip Line 2"},
      {"6", "Focal Plane 1", "Slip Line 1", "Focal plane 1", "Slip Line 1", "Focal plane 2", "Slip Line 2"},
      {"7", "P Axis", "T Axis", "Focal plane 1", "Slip Line 1", "Focal plane 2", "Slip Line 2"},
      {"8", "Unused", "Line / Axis", "<keep>", "Line / Axis", "", ""},
      {"9", "Bedding plane", "Current plane", "Bedding plane", "Current direction", "Current plane", ""},
      {"10", "Sigma 1 Axis", "Sigma 3 Axis", "Focal plane 1", "Slip Line 1", "Focal plane 2", "Slip Line 2"},
      {"11", "Lineament", "Unused", "Lineament", "", "", ""},
      {"12", "Lineament Start", "Lineament End", "Lineament", "", "", ""},
      {"", "<keep>", "<keep>", "<keep>", "Slip Line", "", ""},
      {"07", "<keep>", "<keep>", "<keep>", "Slip Line", "", ""},
      {" 4", "<keep>", "<keep>", "<keep>", "Slip Line", "", ""},
  };
  for (const Case& c : cases) {
    testgrid::DataGrid d;
    d.g.Row(d.Add({"F1", "11", c.type}));
    const auto cap = Captions(d);
    EXPECT_EQ(cap[9], c.b9) << c.type;
    EXPECT_EQ(cap[10], c.b10) << c.type;
    EXPECT_EQ(cap[11], c.b11) << c.type;
    EXPECT_EQ(cap[12], c.b12) << c.type;
    EXPECT_EQ(cap[14], c.b14) << c.type;
    EXPECT_EQ(cap[15], c.b15) << c.type;
  }
  // No data row is added here, so the captions checked below have to be there without a data type
  // to choose them.
  testgrid::DataGrid d;
  const auto cap = Captions(d);
  // The two escaped bytes are the degree sign in UTF-8, and the leading line break moves the text
  // to the second line of the box.
  EXPECT_EQ(cap[0], "\r\nN\xC2\xB0");
  EXPECT_EQ(cap[5], "Planes in strike-dip-rake/pitch format");
  EXPECT_EQ(cap[13], "Subsets");
  EXPECT_EQ(cap[16], "Subsets");
  EXPECT_EQ(cap[17], "Plane 1");
  EXPECT_EQ(cap[21], "T");
}

TEST(cFlexGridInitialize, CompiledUnitCaptionsByDataType) {
  // Row 2 of 15 to 18, rows 1/2 of 19, row 2 of 22 to 25, rows 1/2 of 26.
  struct Case {
    // Columns 22 to 26 carry the second set of captions. Type 7 fills the set, type 9 uses only 22
    // and 23, and the other types listed empty it. An unknown type, such as an empty text or the
    // heading "Type", gets the same captions as type 1.
    const char* type;
    std::vector<std::string> cells;
  } cases[] = {
      {"7", {"Dip", "Dip-Dir", "Plunge", "Azim.", "Slip", "Sense", "Dip", "Dip-Dir.", "Plunge", "Azim.", "Slip", "Sense"}},
      {"1", {"Dip", "Dip-Dir", "Plunge", "Azim.", "Slip", "Sense", "", "", "", "", "", ""}},
      {"4", {"Dip", "Dip-Dir", "Plunge", "Azim.", "Fract.", "Type", "", "", "", "", "", ""}},
      {"8", {"Dip", "Dip-Dir", "Plunge", "Azim.", "Axis", "Type", "", "", "", "", "", ""}},
      {"9", {"Dip", "Dip-Dir", "Plunge", "Azim.", "Data", "Type", "Dip", "Dip-Dir.", "", "", "", ""}},
      {"11", {"Azim.", "Length", "", "", "", "", "", "", "", "", "", ""}},
      {"12", {"Azim.", "Length", "", "", "", "", "", "", "", "", "", ""}},
      {"", {"Dip", "Dip-Dir", "Plunge", "Azim.", "Slip", "Sense", "", "", "", "", "", ""}},
      {"Type", {"Dip", "Dip-Dir", "Plunge", "Azim.", "Slip", "Sense", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    testgrid::DataGrid d;
    // Old text in these cells shows that captions a type does not use are overwritten with empty
    // text and not just skipped.
    for (int col : {22, 23, 24, 25}) d.g.TextMatrix(2, col, "stale");
    cFlexGridInitialize::WriteCompiledCaptions(d.g, c.type);
    const std::vector<std::string> got = {
        d.Cell(2, 15), d.Cell(2, 16), d.Cell(2, 17), d.Cell(2, 18), d.Cell(1, 19), d.Cell(2, 19),
        d.Cell(2, 22), d.Cell(2, 23), d.Cell(2, 24), d.Cell(2, 25), d.Cell(1, 26), d.Cell(2, 26)};
    EXPECT_EQ(got, c.cells) << c.type;
  }
}

TEST(cFlexGridInitialize, HeaderBoxPlaces) {
  testgrid::DataGrid d;
  d.g.Move(100, 200, 20000, 3000);  // 9 rows of 240 twips fit: no vertical scroll bar
  auto boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  // Box 0 over the fixed column, rows 0 to 2.
  EXPECT_TRUE(boxes[0].visible);
  EXPECT_TRUE(boxes[0].move);
  // A box starts 15 - 10 = 5 twips right of its column and is 25 twips narrower than its columns
  // and 20 lower than its rows. Box 0 therefore has left 150, top 235, width 375 and height 760.
  EXPECT_EQ(boxes[0].left, 100 + 45 + 15 - 10);
  EXPECT_EQ(boxes[0].top, 200 + 45 - 10);
  EXPECT_EQ(boxes[0].width, 400 - 15 - 10);
  EXPECT_EQ(boxes[0].height, 300 + 240 + 240 - 20);
  // Box 1 over columns 1 to 3 (1500 + 700 + 500), row 0.
  EXPECT_EQ(boxes[1].left, 100 + 450 + 15 - 10);
  EXPECT_EQ(boxes[1].width, 2700 - 15 - 10);
  EXPECT_EQ(boxes[1].height, 300 - 20);
  // Box 8 over the same columns, row 1.
  EXPECT_EQ(boxes[8].left, boxes[1].left);
  EXPECT_EQ(boxes[8].top, 200 + 300 + 45 - 10);
  EXPECT_EQ(boxes[8].height, 240 - 20);
  // Box 9 over columns 4 and 5.
  EXPECT_EQ(boxes[9].left, 100 + 450 + 2700 + 15 - 10);
  EXPECT_EQ(boxes[9].width, 1400 - 15 - 10);
  EXPECT_FALSE(boxes[17].visible) << "column 29 starts at 20100 twips";
  // Box 17 (plane 1: 29 to 32, 32 hidden): 750 + 700 + 700.
  d.g.Width(40000);
  boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  EXPECT_TRUE(boxes[17].visible);
  EXPECT_EQ(boxes[17].left, 100 + 450 + 19700 + 15 - 10);
  EXPECT_EQ(boxes[17].width, 2150 - 15 - 10);

  // A narrow grid: box 2 (columns 4 to 14) is cut at the grid's right edge, 260 twips short of
  // it when the rows overflow.
  d.g.Move(0, 0, 5000, 3000);
  boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  // Uncut, box 2 would be 7600 - 25 = 7575 twips wide. Here left2 is 3165, so the width is 5000 -
  // 3165 - 10 = 1825.
  const int left2 = 450 + 2700 + 15;
  EXPECT_EQ(boxes[2].width, 5000 - left2 - 10);
  EXPECT_FALSE(boxes[3].visible) << "columns 15 to 21 are off screen";
  // Nine rows of at least 240 twips need 2160 or more, which no longer fits into 2000. The width
  // drops by 260, from 1825 to 1565.
  d.g.Height(2000);
  boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  EXPECT_EQ(boxes[2].width, 5000 - left2 - 260 - 10);

  // Columns hidden by the user: the boxes after them keep their places over their columns; a box
  // whose columns are all hidden is hidden.
  d.g.Move(0, 0, 20000, 3000);
  // Without column 5, box 9 shrinks to 700 - 25 = 675 twips and box 10 moves 700 to the left, to
  // 3855.
  d.g.ColWidth(5, 0);
  boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  EXPECT_EQ(boxes[9].width, 700 - 15 - 10);
  EXPECT_EQ(boxes[10].left, 450 + 2700 + 700 + 15 - 10);
  // Box 10 covers columns 6 and 7, so nothing of it is left. Box 2 still runs from column 4 to 14
  // and shrinks to 5500 - 25 = 5475 twips.
  d.g.ColWidth(6, 0);
  d.g.ColWidth(7, 0);
  boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  EXPECT_FALSE(boxes[10].visible);
  EXPECT_EQ(boxes[2].left, 450 + 2700 + 15 - 10);
  EXPECT_EQ(boxes[2].width, 700 + 700 + 600 * 4 + 700 + 1000 - 15 - 10);
  // The three widths are put back so that the scrolled case below starts without hidden input
  // columns.
  for (int c : {5, 6, 7}) d.g.ColWidth(c, 700);

  // Scrolled to the right: the boxes of columns scrolled out are hidden, box 0 stays.
  d.g.Move(0, 0, 8000, 3000);
  // Column 20 now follows the fixed column directly. Of columns 15 to 21 only 20 and 21 remain for
  // box 3, which gives left 455 and width 1200 - 25 = 1175.
  d.g.LeftCol(20);
  boxes = cFlexGridInitialize::HeaderBoxes(d.g);
  EXPECT_TRUE(boxes[0].visible);
  for (int b : {1, 2, 8, 9, 10, 11, 12}) EXPECT_FALSE(boxes[b].visible) << b;
  EXPECT_TRUE(boxes[3].visible) << "columns 20 and 21 are on screen";
  EXPECT_EQ(boxes[3].left, 450 + 15 - 10);
  EXPECT_EQ(boxes[3].width, 1200 - 15 - 10);
  EXPECT_TRUE(boxes[13].visible);
  EXPECT_EQ(boxes[13].left, boxes[3].left);
}

}  // namespace
