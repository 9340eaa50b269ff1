// The bundled sample data file: made by the writer from the site below, and read back.
#include <gtest/gtest.h>

#include <set>

#include "datasheet/GridRowTexts.h"
#include "DataFileTestSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace testdata;

namespace {

// Builds one fixed site in a grid, writes it out as a data file and holds the result against the
// bundled sample, then reads that bundled sample back. kRows supplies the grid rows, and
// BuildSample adds the tree nodes and the site properties. The first test compares the written
// text with the file at kSamplePath, or rewrites that file on request. The second reads the same
// file into fresh objects and checks values that BuildSample put in, so a change to the table or
// to BuildSample needs the bundled file made again.
struct SampleRow {
  const char* type;
  const char* or1a;
  const char* or1b;
  const char* or2a;
  const char* or2b;
  const char* sense;
  const char* confidence;
  const char* weight;
  const char* comment;
};

// A normal-faulting site (Sigma 1 vertical, Sigma 3 east-west) with strike-slip faults,
// conjugate planes, joints, bedding, focal mechanisms and lines, in data format 11 (planes as
// dip and dip direction, lines as plunge and azimuth).
const SampleRow kRows[] = {
    {"1", "62", "096", "56", "058", "N", "C", "2,0", "quarry wall, calcite steps"},
    {"1", "61", "075", "55", "038", "N", "C", "2,0", ""},
    {"1", "51", "268", "49", "245", "N", "P", "2,0", ""},
    {"1", "52", "265", "52", "257", "N", "C", "3,0", "fresh striae"},
    {"1", "51", "085", "49", "062", "N", "S", "1,0", ""},
    {"1", "68", "083", "66", "108", "N", "C", "2,0", ""},
    {"1", "51", "079", "47", "109", "N", "P", "2,0", "slickenfibres"},
    {"1", "63", "091", "61", "070", "N", "C", "2,0", ""},
    {"1", "68", "265", "68", "265", "N", "C", "2,0", ""},
    {"1", "53", "267", "53", "259", "N", "P", "2,0", ""},
    {"1", "67", "095", "63", "061", "N", "C", "2,0", "dip 67\xC2\xB0, clear"},
    {"1", "69", "263", "68", "249", "N", "S", "1,0", ""},
    {"1", "60", "265", "57", "293", "N", "C", "2,0", ""},
    {"1", "61", "276", "61", "276", "N", "C", "2,0", ""},
    {"1", "72", "087", "71", "071", "N", "P", "2,0", ""},
    {"1", "66", "081", "62", "114", "N", "C", "2,0", "fault zone, 2 m"},
    {"1", "85", "125", "10", "036", "D", "C", "2,0", "strike-slip, younger"},
    {"1", "78", "305", "12", "218", "S", "P", "2,0", ""},
    {"1", "82", "035", "12", "123", "D", "C", "2,0", ""},
    {"1", "75", "215", "14", "129", "S", "S", "1,0", "r\xC3\xA9" "activated"},
    {"2", "60", "090", "58", "270", "X", "C", "2,0", "conjugate set"},
    {"2", "55", "100", "62", "275", "X", "P", "2,0", ""},
    {"2", "65", "085", "60", "265", "X", "C", "2,0", ""},
    {"3", "60", "090", "85", "095", "N", "P", "2,0", "shear with tension gash"},
    {"4", "85", "095", "", "", "T", "C", "2,0", "joint"},
    {"4", "88", "270", "", "", "T", "C", "2,0", "joint"},
    {"4", "80", "100", "", "", "T", "P", "2,0", "joint, filled"},
    {"4", "86", "275", "", "", "T", "C", "2,0", "joint"},
    {"4", "12", "350", "", "", "B", "C", "2,0", "bedding"},
    {"5", "60", "090", "30", "270", "N", "C", "2,0", "event A"},
    {"5", "55", "275", "35", "095", "N", "P", "2,0", "event B"},
    {"6", "58", "088", "58", "088", "N", "C", "2,0", "event C"},
    {"7", "85", "090", "05", "270", "X", "C", "2,0", "event D, P and T"},
    {"7", "80", "010", "10", "190", "X", "P", "2,0", "event E, P and T"},
    {"8", "", "", "10", "005", "F", "C", "2,0", "fold axis"},
    {"8", "", "", "08", "185", "F", "P", "2,0", "fold axis"},
    {"8", "", "", "12", "010", "F", "C", "2,0", "crenulation"},
    {"8", "", "", "82", "100", "S", "C", "2,0", "stylolite columns"},
};
// Taken from the table, so a new row reaches both the grid's size and the row count expected on
// reading back.
constexpr int kSampleRows = sizeof kRows / sizeof kRows[0];

// Data rows start at grid row 3, so entry k stands in row 3 + k: the first of the 38 entries in
// row 3, the last in row 40. The fourteen texts given to SetRow fill columns 1 to 14, which is why
// the reading test finds the type in column 3 and the comment in column 14.
void BuildSample(forms::Grid& g, cDataSheetFileIO& o, SiteProperties& p) {
  ShapeGrid(g, kSampleRows);
  for (int k = 0; k < kSampleRows; ++k) {
    const SampleRow& s = kRows[k];
    std::string id = std::to_string(k + 1);
    // Pads to three digits: k = 0 gives "001", k = 37 gives "038". The subtraction is unsigned, so
    // the table must stay below 1000 rows.
    id = std::string(3 - id.size(), '0') + id;
    // Compiled columns are left to the worksheet's validation (row state 0: from the start).
    SetRow(g, 3 + k, {id, "11", s.type, s.or1a, s.or1b, s.or2a, s.or2b, s.sense, s.confidence,
                      s.weight, "2", "2", "1,0", s.comment});
    g.TextMatrix(3 + k, 47, "0");
  }
  o.PrimaryNodeLabel(1, "Sample site");
  o.PrimaryNodeChecked(1, true);
  o.PrimaryNodeStored(1, true);
  // Every subset of the site's set has its entry; the used one is selected.
  for (int j = 0; j <= 9; ++j) o.SecondaryNodeStored(10 + j, true);
  o.SecondaryNodeChecked(10, true);
  p[0] = "ORV-SAMPLE";
  p[1] = "VAL-12";
  // The literal is split after \xA9 because a hex escape takes in every hex digit that follows,
  // and the next letter, e, is one.
  p[2] = "Vall\xC3\xA9" "e de l'Arve";
  p[3] = "A. Martin";
  p[4] = "14/06/2025";
  p[5] = "20/06/2025";
  p[6] = "1E";
  p[7] = "6.6321";
  // Typed with a point, unlike the comma numbers in the rows; read back under a decimal comma it
  // becomes "45,9237".
  p[8] = "45.9237";
  p[9] = "good";
  p[10] = "Upper Jurassic";
  p[11] = "limestone";
  p[12] = "normal fault zone";
  p[13] = "Oligocene";
  p[14] = "30";
  p[15] = "11";
}

const std::string kSamplePath = std::string(ORVANE_EXAMPLES) + "/sample.ovx";

TEST(SampleFile, IsWhatTheWriterMakesOfTheSampleSite) {
  ScratchFolder dir;
  forms::Grid g;
  cDataSheetFileIO o;
  SiteProperties p;
  BuildSample(g, o, p);
  const std::string path = dir.File("sample.ovx");
  ASSERT_TRUE(o.SaveToTXTCSVFile(p, GridRowTexts(g), path));
  std::string text = ReadAll(path);
  // The title names the path written; the bundled file names itself.
  text.replace(text.find(path), path.size(), "sample.ovx");
  // With the variable set, the bundled file is overwritten first, so the comparison below then
  // reads back the text just written.
  if (std::getenv("ORVANE_UPDATE_GOLDEN")) WriteAll(kSamplePath, text);
  EXPECT_EQ(text, ReadAll(kSamplePath));
}

TEST(SampleFile, ReadsBackWithEveryMainDataType) {
  ScopedDecimalSeparator sep{","};
  FakeMessageBox box;
  ScopedService<MessageBox> guard{box};
  forms::Grid g;
  // Shaped for a single data row, so the sample's 38 rows depend on the read making room for them.
  ShapeGrid(g, 1);
  cDataSheetFileIO o;
  SiteProperties p;
  o.ReadDataFile(p, g, kSamplePath, false, 0);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(box.Count(), 0);
  // Fatal on a mismatch, because the loop and the last-row check below index the grid by this
  // count.
  ASSERT_EQ(o.RowsRead(), kSampleRows);
  std::set<std::string> types;
  for (int r = 3; r < 3 + kSampleRows; ++r) types.insert(g.TextMatrix(r, 3));
  // Comparing whole sets catches a missing type as well as an unexpected one.
  EXPECT_EQ(types, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(g.TextMatrix(3, 1), "001");
  EXPECT_EQ(g.TextMatrix(3 + kSampleRows - 1, 14), "stylolite columns");
  EXPECT_EQ(p[2], "Vall\xC3\xA9" "e de l'Arve");
  EXPECT_EQ(p[8], "45,9237") << "a plain-number latitude takes the system's decimal sign";
  EXPECT_EQ(p[15], "11");
  EXPECT_TRUE(o.PrimaryNodeChecked(1));
  EXPECT_TRUE(o.SecondaryNodeStored(10));
  EXPECT_TRUE(o.SecondaryNodeChecked(10)) << "the used subset is stored selected";
  EXPECT_TRUE(o.SecondaryNodeStored(15));
  EXPECT_FALSE(o.SecondaryNodeChecked(15));
  // BuildSample stores only nodes 10 to 19, so the first node past them must stay unset.
  EXPECT_FALSE(o.SecondaryNodeStored(20));
}

}  // namespace
