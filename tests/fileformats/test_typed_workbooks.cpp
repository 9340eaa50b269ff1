// Workbooks made by a spreadsheet program, numbers and dates typed as such (fixtures made by
// data/make_typed_workbooks.py): cells read as the user sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataFileTestSupport.h"
#include "fileformats/cWorkbookReader.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace testdata;

namespace {

struct Typed {
  const char* file;
  const char* sep;
};

class TypedWorkbook : public ::testing::TestWithParam<Typed> {
 protected:
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
};

TEST_P(TypedWorkbook, NumbersAndDatesReadAsTyped) {
  const Typed t = GetParam();
  ScopedDecimalSeparator sep{t.sep};
  // "a", the decimal sign, "b".
  const auto dec = [&t](const char* a, const char* b) {
    std::string text = a;
    text += t.sep;
    text += b;
    return text;
  };
  forms::Grid g;
  ShapeGrid(g, 1);
  cDataSheetFileIO o;
  SiteProperties p;
  std::string path = ORVANE_TEST_DATA;
  path += '/';
  path += t.file;
  o.ReadExcelOrvaneDataFile(p, g, path, false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(box.Count(), 0);
  ASSERT_EQ(o.RowsRead(), 3);

  // Numeric Ids get their three digits, not an exponent form.
  EXPECT_EQ(g.TextMatrix(3, 1), "010");
  EXPECT_EQ(g.TextMatrix(4, 1), "120");
  EXPECT_EQ(g.TextMatrix(5, 1), "F-7");
  const std::vector<std::string> first = {"010", "11", "1", "62", "96", "56", "58", "N",
                                          "C",   dec("2", "5"), "2", "2", dec("1", "5"),
                                          "06/12/2024"};
  std::vector<std::string> read;
  for (int c = 1; c <= 14; ++c) read.push_back(g.TextMatrix(3, c));
  EXPECT_EQ(read, first);
  EXPECT_EQ(g.TextMatrix(4, 5), "120");
  EXPECT_EQ(g.TextMatrix(4, 6), "5");
  EXPECT_EQ(g.TextMatrix(4, 10), dec("1", "0")) << "a whole weight keeps one decimal";
  EXPECT_EQ(g.TextMatrix(5, 10), dec("0", "125"));

  // Site texts: a number as typed, dates as the short date.
  EXPECT_EQ(p[0], "PRJ");
  EXPECT_EQ(p[1], "120");
  EXPECT_EQ(p[4], "06/12/2024");
  EXPECT_EQ(p[5], "31/01/2025");
  EXPECT_EQ(p[8], dec("45", "25"));
  EXPECT_EQ(p[7], dec("-3", "5"));
  EXPECT_EQ(p[14], "30");
  EXPECT_EQ(p[15], "11");

  // A colour typed as a number.
  EXPECT_TRUE(o.NodePropertiesExist());
  EXPECT_EQ(o.PrimaryNodeLabel(1), "green");
  EXPECT_EQ(o.PrimaryNodeColor(1), 65280);
  EXPECT_TRUE(o.PrimaryNodeChecked(1));
}

INSTANTIATE_TEST_SUITE_P(Files, TypedWorkbook,
                         ::testing::Values(Typed{"typed_numbers.xlsx", ","},
                                           Typed{"typed_numbers.xlsx", "."},
                                           Typed{"typed_numbers.xls", ","},
                                           Typed{"typed_numbers.xls", "."}),
                         [](const auto& info) {
                           return std::string(std::string(info.param.file).back() == 'x' ? "Xlsx" : "Xls") +
                                  (info.param.sep[0] == ',' ? "Comma" : "Dot");
                         });

TEST(WorkbookNumbers, ShortestFormWithoutExponent) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {{120, "120"},   {30, "30"},         {65280, "65280"},  {10, "10"},
                        {0, "0"},       {-3.5, "-3,5"},     {0.1, "0,1"},      {2.5, "2,5"},
                        {1e6, "1000000"}, {123456789012, "123456789012"}, {1.0 / 3, "0,3333333333333333"},
                        {1e-9, "1e-09"}};
  ScopedDecimalSeparator sep{","};
  for (const Case& c : cases) EXPECT_EQ(cWorkbookReader::NumberText(c.value), c.text) << c.value;
}

}  // namespace

// The workbook's own reading reports its progress and stops at a cancel, keeping no sheet; a
// later read of the same reader is whole again.
TEST(WorkbookProgress, SheetsReportRisingSharesAndACancelKeepsNothing) {
  for (const char* file : {"typed_numbers.xlsx", "typed_numbers.xls"}) {
    SCOPED_TRACE(file);
    std::string path = ORVANE_TEST_DATA;
    path += '/';
    path += file;
    cWorkbookReader w;
    std::string error;
    std::vector<double> shares;
    ASSERT_TRUE(w.Open(path, error, [&](double s) {
      shares.push_back(s);
      return true;
    })) << error;
    ASSERT_GE(shares.size(), 2u);
    for (std::size_t k = 1; k < shares.size(); ++k) EXPECT_GT(shares[k], shares[k - 1]);
    EXPECT_LE(shares.back(), 1.0);
    const std::size_t rows = w.Sheets().front().cells.size();
    ASSERT_GT(rows, 0u);

    for (const std::size_t at : {std::size_t{0}, shares.size() - 1}) {
      std::size_t calls = 0;
      EXPECT_FALSE(w.Open(path, error, [&](double) { return calls++ < at; }));
      EXPECT_TRUE(w.Cancelled());
      EXPECT_EQ(calls, at + 1) << "the reader went on after the cancel";
      EXPECT_TRUE(w.Sheets().empty());
    }
    ASSERT_TRUE(w.Open(path, error)) << error;
    EXPECT_FALSE(w.Cancelled());
    EXPECT_EQ(w.Sheets().front().cells.size(), rows);
  }
}
