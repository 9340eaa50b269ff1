// Numbers read and written under the user's locale: the windowing library puts the process under
// it at start-up, where the C library reads "1.5" as 1 and writes "1,5" if the decimal sign is a
// comma. Files, sorts, typed numbers and drawn labels give there what they give in the "C" locale.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ExchangeFileFixture.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneFunctions.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "support/CommaLocale.h"

using namespace testdata;

namespace {

class NumbersUnderACommaLocale : public ExchangeFile {
 protected:
  ScopedDecimalSeparator dot{"."};

  // The cells of every data row, a line each.
  std::string Rows() const {
    std::string out;
    for (int k = 1; k <= DataRows(); ++k) {
      for (int c = 1; c <= 14; ++c) out += Cell(k, c) + "|";
      out += "\n";
    }
    return out;
  }

  // The spreadsheet's own workbook with numbers typed as numbers (2.5, 1.5, 0.125, 45.25, -3.5),
  // read by the data worksheet's reader: the cells and the site texts.
  std::string TypedWorkbook() {
    ShapeGrid(g, 1);
    site = {};
    o.ReadExcelOrvaneDataFile(site, g, ORVANE_TEST_DATA "/typed_numbers.xlsx", false, 0);
    std::string out = o.ErrorWhenReadingFile() ? "failed\n" : Rows();
    for (const std::string& s : site) out += s + "|";
    return out;
  }

  // The lineaments of a KML file, their vertices in metres.
  std::string KmlLineaments() {
    ShapeGrid(g, 1);
    o.ReadKMLFile(site, g, ORVANE_TEST_DATA "/polylines.kml", false, 0);
    return o.ErrorWhenReadingFile() ? "failed" : Rows();
  }
};

// Every reader and writer that reaches the C library's conversions gives under a comma locale
// what it gives in the "C" locale: the texts given, or where there is no short text to give, what
// the "C" locale gave.
TEST_F(NumbersUnderACommaLocale, ReadersAndWritersGiveWhatTheyGiveInTheCLocale) {
  struct Row {
    const char* what;
    std::function<std::string()> give;
    const char* expected;  // nullptr: what the "C" locale gives
  };
  const Row rows[] = {
      {"a workbook's typed numbers", [&] { return TypedWorkbook(); }, nullptr},
      {"a KML file's vertices in metres", [&] { return KmlLineaments(); }, nullptr},
      {"a numeric sort of the grid",
       [] {
         forms::Grid grid;
         grid.Cols(1);
         grid.Rows(6);
         grid.FixedRows(1);
         const char* texts[] = {"10.5", "9.75", " 10.25 ", "-1.5e0", "2,5"};
         for (int r = 1; r <= 5; ++r) grid.TextMatrix(r, 0, texts[r - 1]);
         grid.Row(1);
         grid.Col(0);
         grid.Sort(forms::flexSortNumericAscending);
         std::string out;
         for (int r = 1; r <= 5; ++r) out += grid.TextMatrix(r, 0) + "|";
         return out;
       },
       "-1.5e0|2,5|9.75| 10.25 |10.5|"},
      {"a typed identifier index",
       [] {
         frmDialog_DataIdInitialize dlg;
         dlg.IdIndex(1);
         std::string out;
         for (const char* typed : {"12.6", "7,5", "1e3", "2.5x"}) {
           dlg.Ctl<forms::TextBox>("txtIdIndex").Text(typed);
           out += std::to_string(dlg.IdIndex()) + "|";
         }
         return out;
       },
       "13|8|1000|1000|"},
      {"a single in the platform's string form",
       [] {
         cOrvaneFunctions f;
         return f.SVALUE(0.5f) + "|" + f.SVALUE(-1234.567f) + "|" + f.SVALUE(1.5e-7f);
       },
       ".5|-1234.567|1.5E-07"},
      {"a fixed-width decimal and an identifier's sort key",
       [] {
         return cOrvaneFunctions().StringFormatDecimalFromSng(12.375f, 3, 2) + "|" +
                DataGridColumns::IdSortKey("F12,5") + "|" + DataGridColumns::IdSortKey("1e3");
       },
       nullptr},
      {"a vector drawing's number",
       [] {
         return mVectorText::GeneralNumber(3.25f) + "|" + mVectorText::GeneralNumber(-0.125f) + "|" +
                mVectorText::GeneralNumber(1.5e-7f);
       },
       "3.25|-0.125|1.5E-07"},
  };
  std::vector<std::string> inC;
  for (const Row& row : rows) {
    inC.push_back(row.give());
    if (row.expected) {
      EXPECT_EQ(inC.back(), row.expected) << row.what;
    }
  }

  ORVANE_UNDER_A_COMMA_LOCALE(comma);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].what);
    EXPECT_EQ(rows[i].give(), inC[i]);
  }
}

// A workbook holds its numbers with "." whatever the locale of its user: read under a comma
// locale, 2.5 stays 2.5 (the C library reads 2).
TEST_F(NumbersUnderACommaLocale, AWorkbooksNumbersImportWhole) {
  ORVANE_UNDER_A_COMMA_LOCALE(comma);
  o.ReadExcelOrvaneDataFile(site, g, ORVANE_TEST_DATA "/typed_numbers.xlsx", false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  ASSERT_EQ(o.RowsRead(), 3);
  EXPECT_EQ(Cell(1, 10), "2.5");
  EXPECT_EQ(Cell(1, 13), "1.5");
  EXPECT_EQ(Cell(3, 10), "0.125");
  EXPECT_EQ(site[8], "45.25");
  EXPECT_EQ(site[7], "-3.5");
}

}  // namespace
