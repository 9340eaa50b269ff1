// The controller's properties, cell value validation, the identifier test and row colouring.
#include <gtest/gtest.h>

#include "DataGridFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/ScopedDecimalSeparator.h"

namespace {

using namespace DataGridColumns;
using testgrid::DataGrid;

TEST(cFlexGridInterface, Properties) {
  cFlexGridInterface fi;
  EXPECT_FALSE(fi.DataModifiedSinceLastSave());
  EXPECT_FALSE(fi.DataModifiedSinceLastTransfer());
  EXPECT_FALSE(fi.DataLineAddedSinceLastTransfer());
  EXPECT_FALSE(fi.DataValidated());
  // This default is the same grey that the row colouring test below expects in cells a data type
  // does not use.
  EXPECT_EQ(fi.InactiveCellColor(), 0xC8C8C8u);
  // The angle is held within 10 to 45, both ends included: 50 becomes 45 and 5 becomes 10, with no
  // error raised.
  for (auto [in, held] : {std::pair{50, 45}, {5, 10}, {30, 30}, {45, 45}, {10, 10}}) {
    fi.HalfDiederAngleNeof(in);
    EXPECT_EQ(fi.HalfDiederAngleNeof(), held) << in;
  }
  // East positive, west negative; a bare number is degrees east.
  for (auto [text, deg] : {std::pair{"", 0}, {"12W", -12}, {"7e", 7}, {"12", 12}, {"5w", -5},
                           {"3E", 3}, {"abc", 0}}) {
    // The direction letter may be in either case, and text without a number gives 0 instead of an
    // error.
    fi.Declination(text);
    EXPECT_EQ(fi.Declination(), deg) << text;
  }
  // Index 14, the comments column, is the highest one accepted. An index outside the range throws
  // and is not silently dropped.
  fi.DefaultValues(14, "c");
  EXPECT_EQ(fi.DefaultValues(14), "c");
  EXPECT_THROW(fi.DefaultValues(15, "x"), std::out_of_range);
  EXPECT_THROW(fi.DefaultValues(-1, "x"), std::out_of_range);
}

// One case of a cell rule: the row's type, format and kind (column 8), the column checked, the
// typed text, the text returned (with "," standing for the decimal separator) and the answer.
struct CellCase {
  const char* type;
  const char* format;
  const char* kind;
  // This text is passed on unchanged under both separators, while the expected text is localised.
  // A case such as "9,95" thus also covers a comma typed while the separator is a point.
  const char* in;
  const char* out;
  bool ok;
};

// Reads the separator in force at the time of the call, so it gives the right text only while the
// ScopedDecimalSeparator of the running pass is alive.
std::string Localised(std::string s) {
  for (char& c : s)
    if (c == ',') c = mOrvaneMain::DecimalSeparator[0];
  return s;
}

// Runs a table twice, once for each decimal separator. A case passes only if the returned text,
// the answer, the message label and the row's state cell agree with one another.
void RunCellTable(int column, std::initializer_list<CellCase> cases) {
  for (const char* sep : {",", "."}) {
    ScopedDecimalSeparator scoped(sep);
    for (const CellCase& c : cases) {
      // Grid and controller are new for each case, so a refusal recorded by one case cannot show
      // up in the next.
      DataGrid d;
      cFlexGridInterface fi;
      fi.FooterRows(kFooterRows);
      // Each column gets a default that names it, so a result such as "def9" proves that the typed
      // text was replaced by the default of the right column. Column 1 has an empty default.
      for (int i = 1; i <= 14; ++i) fi.DefaultValues(i, i == 1 ? "" : "def" + std::to_string(i));
      const int row = d.Add({"F1", c.format, c.type, "", "", "", "", c.kind});
      // The label starts with old text and an odd colour, so an accepted value has to clear the
      // one and reset the other to black.
      d.msg.Text("old");
      d.msg.ForeColor(0x123456);
      // The value is passed by reference and may come back changed even when it is accepted, for
      // example "45" as "045".
      std::string value = c.in;
      const bool ok = fi.CellValueIsValid(d.g, value, row, column, d.msg);
      const std::string where = std::string("column ") + std::to_string(column) + " type " +
                                c.type + " format " + c.format + " kind " + c.kind + " in \"" +
                                c.in + "\" sep " + sep;
      EXPECT_EQ(value, Localised(c.out)) << where;
      EXPECT_EQ(ok, c.ok) << where;
      if (ok) {
        EXPECT_EQ(d.msg.Text(), "") << where;
        EXPECT_EQ(d.msg.ForeColor(), 0x000000u) << where;
        // The state cell is empty for an accepted value; after a refusal it holds the number of
        // the refused column as text.
        EXPECT_EQ(d.Cell(row, colRowState), "") << where;
      } else {
        // The message names the row, the cell and why.
        EXPECT_EQ(d.msg.Text().rfind("Row F1, ", 0), 0u) << where << ": " << d.msg.Text();
        // The prefix "Row F1, " is 8 characters long, so the search for the colon starts behind
        // it, in the part that names the cell.
        EXPECT_NE(d.msg.Text().find(": ", 8), std::string::npos) << where << ": " << d.msg.Text();
        EXPECT_EQ(d.msg.Text(), fi.LastRefusal()) << where;
        EXPECT_EQ(d.msg.ForeColor(), 0x0000FFu) << where;
        EXPECT_EQ(d.Cell(row, colRowState), std::to_string(column)) << where;
      }
    }
  }
}

// Characters such as < > / : ? | and the double quote are removed, not refused, so "F1<2" is
// accepted as "F12". The emptiness test applies to what is left, which is why "<>" fails like an
// empty entry.
TEST(cFlexGridInterface, IdentifierCells) {
  RunCellTable(1, {
                      {"1", "11", "N", "F1<2", "F12", true},
                      {"1", "11", "N", "a/b:c?d>e|f\"g", "abcdefg", true},
                      {"1", "11", "N", "", "", false},
                      {"1", "11", "N", "<>", "", false},
                  });
}

// Both digits must lie between 1 and 4. A single valid digit is doubled, "3" to "33", but the
// answer is still False; a single 5 or a bad pair such as "15" brings back the default.
TEST(cFlexGridInterface, FormatCells) {
  RunCellTable(2, {
                      {"1", "11", "N", "3", "33", false},
                      {"1", "11", "N", "1", "11", false},
                      {"1", "11", "N", "24", "24", true},
                      {"1", "11", "N", "41", "41", true},
                      {"1", "11", "N", "15", "def2", false},
                      {"1", "11", "N", "51", "def2", false},
                      {"1", "11", "N", "5", "def2", false},
                      {"1", "11", "N", "abc", "def2", false},
                      {"1", "11", "N", "111", "def2", false},
                  });
}

// Whole numbers from 0 to 12 are accepted and stay as typed. "04" therefore keeps its leading
// zero, and code that compares the type as text will not take it for "4".
TEST(cFlexGridInterface, TypeCells) {
  RunCellTable(3, {
                      {"1", "11", "N", "13", "def3", false},
                      {"1", "11", "N", "0", "0", true},
                      {"1", "11", "N", "12", "12", true},
                      {"1", "11", "N", "04", "04", true},
                      {"1", "11", "N", "-1", "def3", false},
                      {"1", "11", "N", "x", "def3", false},
                      {"1", "11", "N", "40000", "def3", false},
                  });
}

// With format "11" column 4 holds the dip in two digits and column 5 the dip direction padded to
// three, so 45 becomes "045". Text that is no number is emptied here and not replaced by the
// default.
TEST(cFlexGridInterface, OrientationCells) {
  RunCellTable(4, {{"1", "11", "N", "35", "35", true}, {"1", "11", "N", "abc", "", false}});
  RunCellTable(5, {{"1", "11", "N", "45", "045", true}});
}

// The set of letters depends on the type, and only the first letter counts: "nx" gives N. Type 1
// turns t, l and r into I, S and D, while type 5 turns N and T into E and C. Line digit 4 empties
// the cell for types 1 and 6. Type 10 holds a ratio from 0 to 1 with two decimals: ".5" gives
// "0,50", "1,5" is emptied and "abc" leaves "0,50", the last two refused. Types 0 and 11 keep the
// text as typed.
TEST(cFlexGridInterface, SlipSenseCells) {
  RunCellTable(8, {
                      {"1", "11", "", "t", "I", true},
                      {"1", "11", "", "l", "S", true},
                      {"1", "11", "", "r", "D", true},
                      {"1", "11", "", "nx", "N", true},
                      {"1", "11", "", "f", "F", true},
                      {"1", "11", "", "Q", "def8", false},
                      {"1", "11", "", "", "def8", false},
                      {"1", "14", "", "N", "", true},
                      {"2", "11", "", "N", "", true},
                      {"7", "11", "", "N", "", true},
                      {"4", "11", "", "h", "H", true},
                      {"4", "11", "", "Q", "def8", false},
                      {"5", "11", "", "N", "E", true},
                      {"5", "11", "", "T", "C", true},
                      {"5", "11", "", "x", "X", true},
                      {"5", "11", "", "S", "def8", false},
                      {"6", "14", "", "N", "", true},
                      {"6", "11", "", "l", "L", true},
                      {"8", "11", "", "m", "M", true},
                      {"8", "11", "", "N", "def8", false},
                      {"10", "11", "", "1", "1,00", true},
                      {"10", "11", "", ".5", "0,50", true},
                      {"10", "11", "", ",25", "0,25", true},
                      {"10", "11", "", "0,5", "0,50", true},
                      {"10", "11", "", "1,5", "", false},
                      {"10", "11", "", "abc", "0,50", false},
                      {"10", "11", "", "", "def8", false},
                      {"11", "11", "", "anything", "anything", true},
                      {"0", "11", "", "Q", "Q", true},
                  });
}

// The answer depends on column 8. With kind N a typed x becomes S; with kind X, type 4 turns even
// a c into X. Type 2 does not follow the kind and gives S.
TEST(cFlexGridInterface, ConfidenceCells) {
  RunCellTable(9, {
                      {"1", "11", "N", "c", "C", true},
                      {"1", "11", "N", "x", "S", true},
                      {"1", "11", "X", "x", "X", true},
                      {"1", "11", "N", "Q", "def9", false},
                      {"4", "11", "X", "c", "X", true},
                      {"2", "11", "X", "X", "S", true},
                      {"11", "11", "", "long", "long", true},
                  });
}

// Digits typed without a separator take the last one as the decimal: "25" gives "2,5" and "10"
// gives "1,0", while a lone 7 gives "7,0". "9,95" comes back as "9,9", not "10,0". Type 5 has its
// own rule, which accepts "-1,5" but refuses "9,95".
TEST(cFlexGridInterface, WeightCells) {
  RunCellTable(10, {
                       {"1", "11", "N", "25", "2,5", true},
                       {"1", "11", "N", "7", "7,0", true},
                       {"1", "11", "N", "10", "1,0", true},
                       {"1", "11", "N", "9,95", "9,9", true},
                       {"1", "11", "N", "9.95", "9,9", true},
                       {"1", "11", "N", "1,", "1,0", true},
                       {"1", "11", "N", "100", "def10", false},
                       {"1", "11", "N", "", "def10", false},
                       {"1", "11", "N", "a", "def10", false},
                       {"1", "11", "N", "-1", "def10", false},
                       {"5", "11", "E", "9,95", "def10", false},
                       {"5", "11", "E", "-1,5", "-1,5", true},
                       {"5", "11", "E", "-1", "def10", false},
                       {"11", "11", "", "xyz", "xyz", true},
                   });
}

// For type 1 a typed 5 or 9 comes back as 3, while 8 brings back the default. Type 2 turns 0 into
// 1 and type 6 turns 1 into 2. For type 4 the kind decides: T empties the cell, even for a letter,
// and M gives 1 for 5 or for a letter.
TEST(cFlexGridInterface, ActivationCells) {
  RunCellTable(11, {
                       {"1", "11", "N", "8", "def11", false},
                       {"1", "11", "N", "9", "3", true},
                       {"1", "11", "N", "5", "3", true},
                       {"1", "11", "N", "2", "2", true},
                       {"1", "11", "N", "a", "def11", false},
                       {"2", "11", "", "0", "1", true},
                       {"6", "11", "N", "1", "2", true},
                       {"4", "11", "T", "2", "", true},
                       {"4", "11", "M", "5", "1", true},
                       {"4", "11", "M", "2", "2", true},
                       {"4", "11", "M", "a", "1", true},
                       {"4", "11", "T", "a", "", true},
                       {"8", "11", "S", "zz", "zz", true},
                   });
}

// Type 2 gives "0" whatever number is typed here, and types 4 and 8 empty the cell; these count as
// accepted. For type 1 a 2 is kept, while 5 and a letter bring back the default.
TEST(cFlexGridInterface, StriaeCells) {
  RunCellTable(12, {
                       {"2", "11", "", "3", "0", true},
                       {"4", "11", "T", "3", "", true},
                       {"8", "11", "S", "3", "", true},
                       {"1", "11", "N", "2", "2", true},
                       {"1", "11", "N", "5", "def12", false},
                       {"1", "11", "N", "x", "def12", false},
                   });
}

// As in the weight column, the last digit is the decimal if no separator is typed: "125" gives
// "12,5" and "12" gives "1,2". A typed separator prevents this, so "12," gives "12,0".
TEST(cFlexGridInterface, SubsetCells) {
  RunCellTable(13, {
                       {"1", "11", "N", "125", "12,5", true},
                       {"1", "11", "N", "12", "1,2", true},
                       {"1", "11", "N", "5", "5,0", true},
                       {"1", "11", "N", "12,", "12,0", true},
                       {"1", "11", "N", "1.5", "1,5", true},
                       {"1", "11", "N", "12,5", "12,5", true},
                       {"1", "11", "N", "100,5", "def13", false},
                       {"1", "11", "N", "a", "def13", false},
                       {"1", "11", "N", "", "def13", false},
                   });
  // Comments are free text: nothing is changed or refused.
  RunCellTable(14, {{"1", "11", "N", "any text", "any text", true}});
}

TEST(cFlexGridInterface, SortKeys) {
  // The digits after the prefix are padded to five places, so that F12 sorts as F00012. Longer
  // digit runs are cut to the first five, so K1234567 and K123456789012 share a key. A bare number
  // loses leading zeros but is not cut, and text that does not end in digits, such as A2B, gives
  // "0".
  const std::pair<const char*, const char*> cases[] = {
      {"F12", "F00012"}, {"12", "12"}, {"ABC", "0"}, {"A-5", "A-00005"}, {"K1234567", "K12345"},
      {"K17", "K00017"}, {"XX-001", "XX-00001"}, {"007", "7"}, {"A2B", "0"},
      {"K123456789012", "K12345"}, {"123456789012", "123456789012"}};
  for (auto [id, key] : cases) EXPECT_EQ(IdSortKey(id), key) << id;
  // The identifier rule writes the key of an accepted identifier.
  DataGrid d;
  cFlexGridInterface fi;
  // The identifier cell is empty, so the key written below can only come from the value passed in,
  // not from the grid.
  const int row = d.Add({"", "11", "1"});
  std::string v = "F12";
  EXPECT_TRUE(fi.CellValueIsValid(d.g, v, row, 1, d.msg));
  EXPECT_EQ(d.Cell(row, colIdSortKey), "F00012");
}

TEST(cFlexGridInterface, IdentifiersAreUniqueAmongLiveRows) {
  DataGrid d;
  cFlexGridInterface fi;
  fi.FooterRows(kFooterRows);
  // Duplicates are looked for only while this switch is on; the end of the test turns it off to
  // show the difference.
  fi.DataRowValidation(true);
  const int a = d.Add({"A", "11", "1"});
  const int b = d.Add({"B", "11", "1"});
  const int dead = d.Add({"B", "11", "1"});
  d.Add({"A", "11", "1"});  // the bottom data row counts
  d.MarkDeleted(dead);
  const int rowA = a + 1, rowB = b + 1;  // moved down by the deleted row
  EXPECT_EQ(d.Cell(rowA, colId), "A");
  // Row A and the bottom row hold the same identifier, so the test fails from both ends.
  EXPECT_FALSE(fi.IdIsUnique(d.g, rowA));
  EXPECT_FALSE(fi.IdIsUnique(d.g, d.LastData()));
  EXPECT_TRUE(fi.IdIsUnique(d.g, rowB)) << "a deleted row does not count";
  std::string v = "A";
  EXPECT_FALSE(fi.CellValueIsValid(d.g, v, rowB, 1, d.msg));
  // A duplicate is handled unlike other refusals: the text is not replaced by a default, yet the
  // state cell still records column 1.
  EXPECT_EQ(v, "A") << "the typed text stays";
  EXPECT_EQ(d.Cell(rowB, colRowState), "1");
  // The row already holds "B", and its own entry must not count as a duplicate.
  v = "B";
  EXPECT_TRUE(fi.CellValueIsValid(d.g, v, rowB, 1, d.msg));
  // The index follows edits of the grid.
  d.g.TextMatrix(d.LastData(), colId, "C");
  EXPECT_TRUE(fi.IdIsUnique(d.g, rowA));
  v = "C";
  EXPECT_FALSE(fi.CellValueIsValid(d.g, v, rowB, 1, d.msg));
  // With the switch off, "C" is accepted although the bottom row still holds it, and IdIsUnique
  // answers True even after a second "A" is put back.
  fi.DataRowValidation(false);
  EXPECT_TRUE(fi.CellValueIsValid(d.g, v, rowB, 1, d.msg));
  d.g.TextMatrix(d.LastData(), colId, "A");
  EXPECT_TRUE(fi.IdIsUnique(d.g, rowA));
}

TEST(cFlexGridInterface, RowColouringByDataType) {
  constexpr unsigned W = 0xFFFFFF, G = 0xC8C8C8;
  struct Case {
    const char* type;
    const char* format;
    const char* kind;
    // Grey and emptied are separate effects. Type 3 greys column 8 but keeps its text, while type
    // 10 empties columns 11 and 12 without greying them. For type 1 the line digit matters: "13"
    // greys column 7 and "14" columns 7 and 8. Type 4 without a kind greys nothing, and "04" or "
    // 4" matches no type.
    std::vector<int> grey;
    std::vector<int> emptied;
    int width;
  } cases[] = {
      {"1", "11", "N", {}, {}, 700},
      {"1", "13", "N", {7}, {}, 700},
      {"1", "14", "N", {7, 8}, {}, 700},
      {"2", "11", "N", {8}, {8}, 700},
      {"3", "11", "N", {8}, {}, 700},
      {"4", "11", "T", {6, 7, 11, 12}, {11, 12}, 700},
      {"4", "11", "M", {6, 7, 12}, {12}, 700},
      {"4", "11", "", {}, {}, 700},
      {"5", "11", "E", {}, {}, 700},
      {"6", "13", "N", {7}, {}, 700},
      {"7", "11", "N", {8}, {}, 700},
      {"8", "11", "S", {4, 5}, {}, 700},
      {"9", "11", "N", {8, 11, 12}, {8, 11, 12}, 700},
      {"10", "11", "0,5", {}, {11, 12}, 700},
      {"11", "11", "N", {6, 7, 8, 9, 10, 11, 12}, {6, 7, 8, 9, 10, 11, 12}, 1000},
      {"12", "11", "N", {8, 9, 10, 11, 12}, {8, 9, 10, 11, 12}, 1000},
      {"04", "11", "T", {}, {}, 700},
      {" 4", "11", "T", {}, {}, 700},
  };
  for (const Case& c : cases) {
    DataGrid d;
    cFlexGridInterface fi;
    // The input cells are filled, apart from the kind in one case, so an empty cell after the call
    // shows that SetBGColor cleared it.
    const int row = d.Add({"F1", c.format, c.type, "1", "2", "3", "4", c.kind, "S", "2,0", "2",
                           "2", "1,0", "note"});
    // Colouring leaves the cursor in the coloured row but must bring it back to the column it came
    // from, so the column is set to a known value first.
    d.g.Col(2);
    fi.SetBGColor(d.g, row);
    EXPECT_EQ(d.g.Row(), row);
    EXPECT_EQ(d.g.Col(), 2) << "the column is restored";
    for (int col = 1; col <= 14; ++col) {
      const bool grey = std::find(c.grey.begin(), c.grey.end(), col) != c.grey.end();
      const bool emptied = std::find(c.emptied.begin(), c.emptied.end(), col) != c.emptied.end();
      EXPECT_EQ(d.g.Format(row, col).back, grey ? G : W) << c.type << " " << c.kind << " col " << col;
      if (emptied) {
        EXPECT_EQ(d.Cell(row, col), "") << c.type << " col " << col;
      } else if (col != 9 && col != 11 && !(col == 8 && *c.kind == 0)) {
        EXPECT_NE(d.Cell(row, col), "") << c.type << " " << c.kind << " col " << col;
      }
    }
    // Columns 4 to 7 are widened from 700 to 1000 for types 11 and 12 only.
    for (int col = 4; col <= 7; ++col) EXPECT_EQ(d.g.ColWidth(col), c.width) << c.type;
  }
  // Codes the type implies.
  DataGrid d;
  cFlexGridInterface fi;
  // The rows start with codes that do not fit their type. Kind X turns the S in column 9 into X
  // for types 1 and 4. Type 2 empties column 8 and replaces the 3 in column 11 by 1.
  const int r1 = d.Add({"F1", "11", "1", "", "", "", "", "X", "S"});
  const int r2 = d.Add({"F2", "11", "2", "", "", "", "", "X", "S", "", "3"});
  const int r4 = d.Add({"F4", "11", "4", "", "", "", "", "X", "S"});
  for (int r : {r1, r2, r4}) fi.SetBGColor(d.g, r);
  EXPECT_EQ(d.Cell(r1, 9), "X");
  EXPECT_EQ(d.Cell(r2, 11), "1");
  EXPECT_EQ(d.Cell(r2, 8), "");
  EXPECT_EQ(d.Cell(r4, 9), "X");
}

}  // namespace
