// Lineaments from Surfer blanking, DXF and KML files, and what hostile files of these kinds do.
#include <gtest/gtest.h>

#include "support/CpuTime.h"

#include <cmath>

#include "ExchangeFileFixture.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"

using namespace testdata;

namespace {

using Lineaments = ExchangeFile;

// Cell(row, column) counts data rows from 1, so Cell(1, ...) is the row that SetRow and TextMatrix
// call 3. Columns 4 and 5 hold a segment's start, 6 and 7 its end, and column 14 the comment. A
// polyline of n vertices gives n - 1 rows, with Ids made of the polyline's number and the
// segment's number.
TEST_F(Lineaments, BlnFixtureRowsCommentsAndSiteTexts) {
  ScopedDecimalSeparator dot(".");
  ReadAs(ORVANE_TEST_DATA "/polylines.bln");
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-1-1", "Lin-1-2", "Lin-1-3", "Lin-1-4", "Lin-2-1",
                                             "Lin-2-2", "Lin-3-1"}));
  EXPECT_EQ(o.RowsRead(), 7);
  // The fixed cells of a lineament row.
  const std::vector<std::string> first = {"Lin-1-1", "11", "12", "0", "0", "10", "0", "", "P",
                                          "2,0",     "",   "",   "1,0", ""};
  // Column 1 is entry 0 of the list, hence c - 1. The weight and column 13 keep their decimal
  // comma although the separator is a dot here.
  for (int c = 1; c <= 14; ++c) EXPECT_EQ(Cell(1, c), first[static_cast<std::size_t>(c - 1)]) << c;
  // Row 4 is Lin-1-4; its end must repeat the start of row 1, which is 0, 0.
  EXPECT_EQ(Cell(4, 6), "0") << "the closed outline ends on its first vertex";
  EXPECT_EQ(Cell(4, 7), "0");
  EXPECT_EQ(Cell(5, 14), "north block") << "the header's fourth field, the vertex line has none";
  EXPECT_EQ(Cell(6, 14), "north block");
  EXPECT_EQ(Cell(7, 14), "roadold") << "commas after the third are dropped";
  EXPECT_EQ(Cell(7, 6), "123.4568");
  EXPECT_EQ(Cell(7, 7), "0.123457");
  // Value-initialised, so the comparison also demands that every slot not set below stays empty.
  SiteProperties expected{};
  expected[6] = "0";
  expected[12] = "Lineament";
  expected[14] = "Original data";
  expected[15] = "11";
  EXPECT_EQ(site, expected);
}

TEST_F(Lineaments, AppendContinuesTheNumberingOfTheGridsLineaments) {
  struct Case {
    std::vector<std::string> ids;
    int next;
  };
  // Each next is the number the first appended polyline must get: 12 is followed by 13. "Lin-7"
  // lacks the segment part and "Lin-abc-1" has no number, so neither counts and numbering begins
  // at 1.
  const Case cases[] = {
      {{"Lin-3-4", "Lin-12-1", "F1"}, 13},
      {{"Lin-7", "Fault-2"}, 1},
      {{"Lin-20-1", "Lin--2", "Lin-4-1"}, 5},  // an Id "Lin--" starts the count again
      {{"Lin-abc-1"}, 1},
  };
  for (const auto& c : cases) {
    // The grid is shaped anew for each case, because rows appended by the previous one would
    // otherwise take part in the count.
    ShapeGrid(g, static_cast<int>(c.ids.size()));
    for (std::size_t k = 0; k < c.ids.size(); ++k)
      SetRow(g, 3 + static_cast<int>(k), {c.ids[k], "11", "12", "0", "0", "1", "1"});
    site[2] = "kept";
    // Two polylines of one segment each: the rows land after the n existing ones, and the second
    // takes the number after the first.
    Read("two.bln", "2,1\r\n0,0\r\n1,1\r\n2,1\r\n5,5\r\n6,6\r\n", true);
    const int n = static_cast<int>(c.ids.size());
    EXPECT_EQ(Cell(n + 1, 1), "Lin-" + std::to_string(c.next) + "-1") << c.ids[0];
    EXPECT_EQ(Cell(n + 2, 1), "Lin-" + std::to_string(c.next + 1) + "-1") << c.ids[0];
    EXPECT_EQ(site[2], "kept") << "an append leaves the site texts";
  }
  // A one-vertex polyline spends its number.
  ShapeGrid(g, 1);
  Read("one.bln", "1,1\r\n0,0\r\n2,1\r\n0,0\r\n1,1\r\n");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-2-1"}));
}

TEST_F(Lineaments, BlnFaultsAreReportedAtTheirLineAndReadNothing) {
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"2,1\r\n0,0\r\n1,1\r\nx,1\r\n0,0\r\n", "Line 4: the vertex count \"x\" is no whole number of 1 or more"},
      {"0,1\r\n0,0\r\n", "Line 1: the vertex count \"0\" is no whole number of 1 or more"},
      {"2,1\r\n0,0\r\n1,1\r\n\r\n3,1\r\n0,0\r\n\r\n1,1\r\n", "Line 5: the polyline announces 3 vertices, the file holds 2"},
      {"2000000000,1\r\n0,0\r\n", "Line 1: the polyline announces 2000000000 vertices, the file holds 1"},
  };
  for (const auto& c : cases) {
    ShapeGrid(g, 1);
    SetRow(g, 3, {"KEEP", "11", "1", "45", "090", "45", "090"});
    // Cleared for each case, so that the count of one message below belongs to this read alone.
    box.Reset();
    Read("bad.bln", c.file, true);
    EXPECT_TRUE(o.ErrorWhenReadingFile()) << c.file;
    EXPECT_EQ(o.RowsRead(), 0);
    ASSERT_EQ(box.Calls().size(), 1u) << c.file;
    EXPECT_EQ(box.Calls()[0].prompt, std::string("Error while reading BLN file\r\n") + c.message);
    EXPECT_EQ(DataRows(), 1);
    EXPECT_EQ(Cell(1, 1), "KEEP");
  }
}

TEST_F(Lineaments, BlnBlankLinesAndFieldsOfThePreviousPolyline) {
  // Blank lines anywhere are skipped; the comment of one polyline does not reach the next.
  Read("blank.bln", "2,1,a,first\n\n0,0\n  \n1,1\n2,1\n5,5\n6,6\n");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-1-1", "Lin-2-1"}));
  EXPECT_EQ(Cell(1, 14), "first");
  EXPECT_EQ(Cell(2, 14), "");
  // The second polyline starts at 5,5; a blank line taken for a vertex would have shifted this.
  EXPECT_EQ(Cell(2, 4), "5");
}

TEST_F(Lineaments, CoordinatesThatAreNoNumbersAreKept) {
  // The second vertex, "2,", has no y. Text that is no number passes into the cell unchanged, and
  // neither is treated as a fault.
  Read("abc.bln", "2,1\r\nabc,1\r\n2,\r\n");
  EXPECT_EQ(Cell(1, 4), "abc");
  EXPECT_EQ(Cell(1, 7), "0") << "an empty field is 0";
}

// Entities drawn by ezdxf: polylines of 4, 2 and 3 vertices.
const char* const kThreePolylines =
    "msp.add_lwpolyline([(0, 0), (1, 0), (1, 1), (0, 1)])\n"
    "msp.add_lwpolyline([(5, 5), (6, 6)], close=True)\n"
    "msp.add_lwpolyline([(10, 10), (11, 10), (12.1234567, 11)])\n";

TEST_F(Lineaments, DxfLightWeightPolylinesAndLinesInFileOrder) {
  ScopedDecimalSeparator dot(".");
  const std::string path =
      MakeDxf("r2000.dxf", "R2000",
              std::string(kThreePolylines) + "msp.add_line((0, 0), (3, 4))\nmsp.add_line((1, 1), (2, 2))\n"
              "b = doc.blocks.new('B')\nb.add_line((50, 50), (60, 60))\n"
              "msp.add_text('label')\n");
  ReadAs(path);
  ASSERT_FALSE(o.ErrorWhenReadingFile()) << (box.Calls().empty() ? "" : box.Calls()[0].prompt);
  // The open polyline of 4 vertices gives 3 rows, the closed one of 2 gives 1 and the one of 3
  // gives 2. The two LINEs bring the total to 8, leaving none for the block's line or the text.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-1-1", "Lin-1-2", "Lin-1-3", "Lin-2-1", "Lin-3-1",
                                             "Lin-3-2", "Lin-4-1", "Lin-5-1"}))
      << "no closing segment, each LINE a polyline of its own, blocks not read";
  // Row 6 is Lin-3-2, which ends at x = 12.1234567.
  EXPECT_EQ(Cell(6, 6), "12.12346") << "not rounded: seven significant digits";
  EXPECT_EQ(Cell(7, 6), "3");
  EXPECT_EQ(Cell(7, 7), "4");
}

TEST_F(Lineaments, DxfPolylinesWithVerticesAndLineEndsOfBothKinds) {
  ScopedDecimalSeparator dot(".");
  const std::string body =
      "msp.add_polyline2d([(0, 0), (1, 0), (1, 1)])\n"
      "msp.add_polyline2d([(0.12345678, 2), (3, 4)])\n"
      "msp.add_line((7, 7), (8, 9))\n";
  const std::string path = MakeDxf("r12.dxf", "R12", body);
  const std::string lf = ReadAll(path);
  // The conversion below puts a CR before every LF, so a CR already present would be doubled and
  // the second pass would no longer test plain CR LF.
  ASSERT_EQ(lf.find('\r'), std::string::npos) << "ezdxf writes line feeds alone";
  std::string crlf;
  for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
  for (const auto& bytes : {lf, crlf}) {
    ShapeGrid(g, 1);
    Read("r12.dxf", bytes);
    ASSERT_FALSE(o.ErrorWhenReadingFile());
    EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-1-1", "Lin-1-2", "Lin-2-1", "Lin-3-1"}));
    // 0.12345678 rounded to 6 decimals is 0.123457; seven significant digits alone would have
    // given 0.1234568.
    EXPECT_EQ(Cell(3, 4), "0.123457") << "vertices of a POLYLINE are rounded to 6 decimals";
    EXPECT_EQ(Cell(4, 4), "7");
  }
}

TEST_F(Lineaments, DxfGroupCodesAlignedEitherWay) {
  // The codes 10 and 20 stand once with a leading blank and once without. Both spellings must be
  // understood to get the vertices 1,2 and 3,4, and so a single segment.
  const std::string entities =
      "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2\n 10\n1\n 20\n2\n10\n3\n20\n4\n0\nENDSEC\n0\nEOF\n";
  Read("aligned.dxf", entities);
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-1-1"}));
  EXPECT_EQ(Cell(1, 4), "1");
  EXPECT_EQ(Cell(1, 7), "4");
}

TEST_F(Lineaments, KmlListsBecomeMetresAndContinueTheNumbering) {
  ReadAs(ORVANE_TEST_DATA "/polylines.kml");
  ASSERT_FALSE(o.ErrorWhenReadingFile());
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-1-1", "Lin-1-2", "Lin-2-1"}));
  // 0.05 degrees of latitude northward.
  const auto [az, length] = Segment(3);
  EXPECT_NEAR(az, 0.0, 0.01);
  // The arc length R * angle in radians, about 5559.8 m, with a tolerance of 1 m.
  EXPECT_NEAR(length, 6371009.0 * 0.05 * 3.14159265358979 / 180, 1.0);

  ShapeGrid(g, 1);
  SetRow(g, 3, {"Lin-4-1", "11", "12", "0", "0", "1", "1"});
  ReadAs(ORVANE_TEST_DATA "/polylines.kml", true);
  EXPECT_EQ(Ids(), (std::vector<std::string>{"Lin-4-1", "Lin-5-1", "Lin-5-2", "Lin-6-1"}));
}

TEST_F(Lineaments, KmlSegmentKeepsItsStrikeAndLength) {
  // A 1 km segment striking 045 at 45 degrees north, on one line, prefixed, CR LF, no altitude.
  const double R = 6371009.0, pi = 3.14159265358979323846;
  // Half the length, 500 m, split equally between north and east: about 353.6 m each. The ends lie
  // that far on either side of 7 E, 45 N, so the whole segment spans 707.1 m each way and measures
  // 1000 m.
  const double half = 500.0 / std::sqrt(2.0);
  // A degree of longitude shrinks with the cosine of the latitude, so the eastward offset is
  // divided by cos 45; without that the strike would not be 045.
  const double dLat = half / R * 180 / pi, dLon = half / (R * std::cos(45 * pi / 180)) * 180 / pi;
  char coords[200];
  std::snprintf(coords, sizeof coords, "%.9f,%.9f %.9f,%.9f", 7 - dLon, 45 - dLat, 7 + dLon, 45 + dLat);
  Read("one.kml", std::string("<?xml version=\"1.0\"?>\r\n<k:kml xmlns:k=\"http://www.opengis.net/kml/2.2\">"
                              "<k:Placemark><k:LineString><k:coordinates>") +
                      coords + "</k:coordinates></k:LineString></k:Placemark></k:kml>\r\n");
  ASSERT_FALSE(o.ErrorWhenReadingFile()) << (box.Calls().empty() ? "" : box.Calls()[0].prompt);
  ASSERT_EQ(o.RowsRead(), 1);
  const auto [az, length] = Segment(1);
  // The tolerances, half a degree and 1 % of the length, leave room for the conversion from
  // degrees to metres.
  EXPECT_NEAR(az, 45.0, 0.5);
  EXPECT_NEAR(length, 1000.0, 10.0);
}

TEST_F(Lineaments, HostileFilesGiveOneMessageAndReadNothingQuickly) {
  const std::string dxf =
      "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n10\n1\n20\n2\n10\n3\n20\n4\n0\nENDSEC\n0\nEOF\n";
  std::string bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE kml [\n<!ENTITY a \"aaaaaaaaaa\">\n";
  for (char c = 'b'; c <= 'k'; ++c)
    bomb += std::string("<!ENTITY ") + c + " \"" + std::string(10, '&') + "\">\n";
  bomb += "]>\n<kml><coordinates>&k;</coordinates></kml>\n";
  struct Case {
    const char* name;
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"cut.dxf", dxf.substr(0, dxf.size() - 8),
       "Error while reading DXF file\r\nLine 16: the file ends without its closing 0/EOF: it may be cut short"},
      {"novalue.dxf", dxf.substr(0, dxf.size() - 4),
       "Error while reading DXF file\r\nLine 17: the group code \"0\" has no value"},
      {"code.dxf", "0\nSECTION\nx\nENTITIES\n0\nEOF\n", "Error while reading DXF file\r\nLine 3: \"x\" is no group code"},
      {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0\x00\x01", 24),
       "Error while reading DXF file\r\nLine 1: a binary DXF file cannot be read; save the drawing as ASCII DXF"},
      {"cut.kml", "<kml><Placemark><coordinates>6.5,45.1 6.6,45.2</coordinates>",
       "Error while reading KML file\r\nLine 1: no element found"},
      {"bomb.kml", bomb, "Error while reading KML file\r\nLine 3: entity declarations are not accepted"},
      {"tuple.kml", "<kml><coordinates>\n6.5,45.1 6.6</coordinates></kml>",
       "Error while reading KML file\r\nLine 1: \"6.6\" is no longitude,latitude pair"},
      {"count.bln", "2000000000,1\r\n0,0\r\n",
       "Error while reading BLN file\r\nLine 1: the polyline announces 2000000000 vertices, the file holds 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeGrid(g, 1);
    SetRow(g, 3, {"KEEP", "11", "1", "45", "090", "45", "090"});
    box.Reset();
    // Processor time of this thread rather than elapsed time, so a busy machine does not fail the
    // limit of one second.
    const double start = testsupport::ThreadCpuSeconds();
    // Read without append, which would replace the grid's rows on success; the KEEP row must
    // survive because the read fails.
    Read(c.name, c.bytes);
    EXPECT_LT(testsupport::ThreadCpuSeconds() - start, 1.0);
    EXPECT_TRUE(o.ErrorWhenReadingFile());
    EXPECT_EQ(o.RowsRead(), 0);
    ASSERT_EQ(box.Calls().size(), 1u);
    EXPECT_EQ(box.Calls()[0].prompt, c.message);
    EXPECT_EQ(box.Calls()[0].title, "Reading data from file " + folder.File(c.name));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"KEEP"}));
  }
}

TEST_F(Lineaments, NulBytesLongLinesAndWindows1252Texts) {
  const std::string longLine(20 * 1024 * 1024, '7');
  // The explicit length, 16, keeps the NUL and what follows it; without it the string would end
  // after the "0" of the second line.
  const std::string nul("2,1\r\n0\0,0\r\n1,1\r\n", 16);
  for (const char* name : {"nul.bln", "nul.dxf", "nul.kml", "nul.rgf", "nul.tsv"}) {
    ShapeGrid(g, 1);
    Read(name, nul);  // whatever it gives, it does not crash
  }
  // One line of 20 MB goes to the reader each extension selects; getting through without a crash
  // is all that is asked, so nothing is compared.
  for (const char* name : {"long.bln", "long.dxf", "long.kml", "long.rgf", "long.tsv"}) {
    ShapeGrid(g, 1);
    Read(name, "x\r\n" + longLine + "\r\n");
  }
  // Windows-1252 "é" (0xE9) in a comment.
  ShapeGrid(g, 1);
  // The third field is left empty so that the text is the fourth, the one that becomes the
  // comment. The expected cell holds the same letter in UTF-8, two bytes instead of one.
  Read("latin.bln", "2,1,,Faille \xE9\r\n0,0\r\n1,1\r\n");
  EXPECT_EQ(Cell(1, 14), "Faille \xC3\xA9");
  ShapeGrid(g, 1);
  // Tab-separated, with the comment in the fifteenth field; it lands in column 14 like the BLN
  // comment and is converted in the same way.
  Read("latin.rgf", "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\t"
                   "DIP_DIR\tDIP\tL_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT\r\nF1\t\t\t\t\t\t\tSTRIAE\t10\t20\t30\t40\tN\t\tFaille \xE9\r\n");
  EXPECT_EQ(Cell(1, 14), "Faille \xC3\xA9");
}

}  // namespace
