/*
 * Checks the DXF writer entity by entity: handles, colour numbers, line types, polylines, hatches,
 * texts, circles and the section frame. The drawing methods tested here return their entity as
 * text, in pairs of a group code line and a value line, and each piece starts with a line break,
 * so index 0 after SplitLines is empty. Lines, hatches and texts advance the drawer's handle as
 * they are written. Picture height, colours and handle seed are set through the probe where no
 * figure has been started.
 */
#include <gtest/gtest.h>

#include <vector>

#include "StereonetTestSupport.h"
#include "geometry/ScopedDecimalSeparator.h"

namespace {

// Only the last character counts in hexadecimal; the digits before it count in decimal. So 200999F
// turns its F into 0 and carries one into 200999, which gives 2010000. A handle with a lower-case
// letter, or with a letter before the last place, comes back unchanged, and so does an empty one.
TEST(DxfWriter, IncrementHandleSequence) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"200999F", "2010000"}, {"2010000", "2010001"}, {"2010008", "2010009"}, {"2010009", "201000A"},
        {"201000A", "201000B"}, {"201000E", "201000F"}, {"201000F", "2010010"}, {"19F", "200"},
        {"209", "20A"},         {"20F", "210"},         {"9F", "100"},         {"", ""},
        {"20a", "20a"},         {"20A0", "20A0"},
    };
    for (const auto& c : cases) EXPECT_EQ(cStereonet::IncrementHandle(c.in), c.out) << c.in;
}

TEST(DxfWriter, HandlesOfSuccessiveEntitiesFromTheHeaderSeed) {
    cStereonet s;
    cStereonetProbe::DXFHandle(s, "200999F");
    std::vector<std::string> handles;
    // The handle is advanced before it is used, so the seed itself is not given out. Sixteen
    // entities use up the last place from 0 to F, and the seventeenth shows the carry.
    for (int i = 0; i < 17; ++i) {
        const auto lines = SplitLines(s.LwLine(0, 0, 1, 1));
        // Index 4 is the value of group 5: an empty line, the entity pair and the group code come
        // before it.
        handles.push_back(lines[4]);
    }
    EXPECT_EQ(handles[0], "2010000");
    EXPECT_EQ(handles[9], "2010009");
    EXPECT_EQ(handles[10], "201000A");
    EXPECT_EQ(handles[15], "201000F");
    EXPECT_EQ(handles[16], "2010010");
}

TEST(DxfWriter, ColourTableRows) {
    cStereonet s;
    struct Row { int index, r, g, b; };
    // From 10 to 249 the tens choose the hue and the last digit the shade: 20 is 255, 63, 0 and
    // its odd neighbour 21 the paler 255, 159, 127, while 28 is dark. Numbers 0, 7 and 250 are all
    // black, which matters for the ties in the next test.
    const Row rows[] = {
        {0, 0, 0, 0},         {1, 255, 0, 0},       {2, 255, 255, 0},   {7, 0, 0, 0},       {8, 128, 128, 128},
        {9, 192, 195, 192},   {10, 255, 0, 0},      {11, 255, 127, 127}, {12, 165, 0, 0},    {13, 165, 82, 82},
        {20, 255, 63, 0},     {21, 255, 159, 127},  {28, 38, 9, 0},     {33, 165, 124, 82}, {50, 255, 255, 0},
        {60, 191, 255, 0},    {62, 124, 165, 0},    {123, 82, 165, 145}, {233, 165, 82, 124}, {249, 38, 19, 23},
        {250, 0, 0, 0},       {251, 45, 45, 45},    {254, 192, 192, 192}, {255, 255, 255, 255},
    };
    for (const auto& row : rows) {
        const auto e = s.DXFColorTableEntry(row.index);
        EXPECT_EQ(e[0], row.r) << row.index;
        EXPECT_EQ(e[1], row.g) << row.index;
        EXPECT_EQ(e[2], row.b) << row.index;
    }
}

TEST(DxfWriter, ColourNumberIsTheNearestEntryWithTiesToTheLowerNumber) {
    cStereonet s;
    struct Case { int color; const char* number; };
    // Black matches 0, 7 and 250 equally and gets 0; pure red matches 1 and 10 and gets 1.
    // 0xC0C0C0 gets 254, an exact match, because entry 9 has 195 for green.
    const Case cases[] = {
        {0x000000, "0"},   {0xFFFFFF, "255"}, {0x0000FF, "1"},   {0x808080, "8"},
        {0xC0C0C0, "254"}, {0x00FF00, "3"},   {0xFF0000, "5"},   {0x80FFFF, "51"},
        {static_cast<int>(0xFF0000FFu), "1"},  // the fourth byte plays no part
    };
    for (const auto& c : cases) EXPECT_EQ(s.DXFcolor(c.color), c.number) << std::hex << c.color;
}

TEST(DxfWriter, LineTypeNames) {
    cStereonet s;
    EXPECT_EQ(s.DXFlstyle(0), "CONTINUOUS");
    EXPECT_EQ(s.DXFlstyle(1), "DOT");
    EXPECT_EQ(s.DXFlstyle(2), "DASHED");
    // A number without a line type of its own falls back to the solid line.
    EXPECT_EQ(s.DXFlstyle(7), "CONTINUOUS");
}

TEST(DxfWriter, LwLineLayout) {
    ScopedDecimalSeparator comma(",");
    cStereonet s;
    s.PCTHeightScale(2);
    cStereonetProbe::PCTScaleHeight(s, 300);
    cStereonetProbe::DXFHandle(s, "200999F");
    s.GraphicDrawStyle(2);
    cStereonetProbe::CurrentLineColor(s, 255);
    cStereonetProbe::CurrentLineWidth(s, 1.5f);
    const std::string text = s.LwLine(10.5f, 20, 110.123456f, 300);
    // The width is divided by the height scale, 1.5 / 2 = 0.75. Each y is turned over against the
    // picture height of 300, so 20 becomes 280 and 300 becomes 0. Coordinates are rounded to four
    // places, and the comma in force must not show up in them.
    EXPECT_EQ(text,
              "\r\n  0\r\nLWPOLYLINE\r\n  5\r\n2010000\r\n100\r\nAcDbEntity\r\n100\r\nAcDbPolyline\r\n  8\r\nGSLAYER"
              "\r\n  6\r\nDASHED"
              "\r\n 62\r\n1\r\n 43\r\n0.75\r\n 90\r\n2\r\n 70\r\n128\r\n 10\r\n10.5\r\n 20\r\n280\r\n 10\r\n110.1235"
              "\r\n 20\r\n0");
}

TEST(DxfWriter, LwPolylineLayoutAndClosedFlag) {
    cStereonet s;
    cStereonetProbe::PCTScaleHeight(s, 100);
    cStereonetProbe::DXFHandle(s, "200999F");
    // The arrays count from 1, so the values at index 0 are filler: the first vertex written is x
    // = 1, y = 100 - 10 = 90.
    const std::vector<float> x{0, 1, 2, 3}, y{0, 10, 20, 30};
    EXPECT_EQ(s.LwPolyline(x, y, 3, true),
              "\r\n  0\r\nLWPOLYLINE\r\n  5\r\n2010000\r\n100\r\nAcDbEntity\r\n100\r\nAcDbPolyline\r\n  8\r\nGSLAYER"
              "\r\n  6\r\nCONTINUOUS\r\n 62\r\n0\r\n 43\r\n0.5\r\n 90\r\n3\r\n 70\r\n129\r\n 10\r\n1\r\n 20\r\n90"
              "\r\n 10\r\n2\r\n 20\r\n80\r\n 10\r\n3\r\n 20\r\n70");
    EXPECT_NE(s.LwPolyline(x, y, 3, false).find("\r\n 70\r\n128\r\n"), std::string::npos);
}

TEST(DxfWriter, LwPolylineNeverReadsPastTheArrays) {
    cStereonet s;
    const std::vector<float> x{0, 1, 2}, y{0, 1, 2};
    // Three slots without the filler leave two points, so a request for 50 is cut to 2. Group 90
    // has to agree with the vertices that follow it.
    const auto lines = SplitLines(s.LwPolyline(x, y, 50, false));
    EXPECT_EQ(lines[18], "2");  // the vertex count is what the arrays hold
}

TEST(DxfWriter, LwHatchLayout) {
    cStereonet s;
    cStereonetProbe::PCTScaleHeight(s, 100);
    cStereonetProbe::DXFHandle(s, "200999F");
    cStereonetProbe::CurrentFillColor(s, 0xFF0000);
    const std::vector<float> x{0, 0, 10, 10}, y{0, 0, 0, 10};
    // Three points give three edges, because the last edge runs from (10, 90) back to the first
    // point (0, 100). The blue fill 0xFF0000 becomes colour number 5.
    EXPECT_EQ(s.LwHatch(x, y, 3),
              "\r\n  0\r\nHATCH\r\n  5\r\n2010000\r\n100\r\nAcDbEntity\r\n100\r\nAcDbHatch\r\n  8\r\nGSLAYER"
              "\r\n 62\r\n5\r\n 10\r\n0\r\n 20\r\n0\r\n 30\r\n0\r\n210\r\n0\r\n220\r\n0\r\n230\r\n1\r\n  2\r\nSOLID"
              "\r\n 70\r\n1\r\n 71\r\n0\r\n 91\r\n1\r\n 92\r\n1\r\n 93\r\n3"
              "\r\n 72\r\n1\r\n 10\r\n0\r\n 20\r\n100\r\n 11\r\n10\r\n 21\r\n100"
              "\r\n 72\r\n1\r\n 10\r\n10\r\n 20\r\n100\r\n 11\r\n10\r\n 21\r\n90"
              "\r\n 72\r\n1\r\n 10\r\n10\r\n 20\r\n90\r\n 11\r\n0\r\n 21\r\n100"
              "\r\n 97\r\n0\r\n 75\r\n0\r\n 76\r\n1\r\n 98\r\n1\r\n 10\r\n0\r\n 20\r\n0");
}

TEST(DxfWriter, TextLayoutStylesAndRotation) {
    cStereonet s;
    cStereonetProbe::PCTScaleHeight(s, 100);
    cStereonetProbe::DXFHandle(s, "200999F");
    EXPECT_EQ(s.DXFtext(5, 10, "N", 20, 12, 45),
              "\r\n  0\r\nTEXT\r\n  5\r\n2010000\r\n100\r\nAcDbEntity\r\n100\r\nAcDbText\r\n  8\r\nTXTLAYER"
              "\r\n 62\r\n0\r\n  10\r\n5\r\n  20\r\n90\r\n  30\r\n0\r\n  40\r\n12\r\n  1\r\nN\r\n  50\r\n0"
              "\r\n  7\r\nARIAL\r\n  72\r\n0\r\n  73\r\n0");
    struct Case { int font; const char* style; };
    // A last digit of 1 asks for bold. Family 1 has no bold style of its own, so 11 takes
    // ARIAL_BOLD, and 12 falls back to STANDARD.
    const Case cases[] = {{10, "STANDARD"}, {11, "ARIAL_BOLD"}, {21, "ARIAL_BOLD"}, {41, "ARIAL_BOLD"},
                          {40, "ARIAL"},    {30, "TIMES"},      {31, "TIMES_BOLD"}, {12, "STANDARD"}};  // always a declared style
    for (const auto& c : cases) {
        const auto lines = SplitLines(s.DXFtext(0, 0, "x", c.font, 1, 0));
        EXPECT_EQ(lines[26], c.style) << c.font;
    }
}

TEST(DxfWriter, TextWithLineBreaksStaysOneValue) {
    cStereonet s;
    const auto lines = SplitLines(s.DXFtext(0, 0, "two\r\nlines", 20, 1, 0));
    // The carriage return and the line feed each become a blank. A kept line break would split the
    // value and shift every later pair of code and value.
    EXPECT_EQ(lines[22], "two  lines");
    EXPECT_EQ(lines[23], "  50");
}

TEST(DxfWriter, SectionStartAndEndOnlyWithDxfOn) {
    cStereonet s;
    s.NetDXFString("x");
    // Both calls must leave the text alone as long as DXF is off.
    s.DXFInitiateENTITIES();
    s.DXFTerminateEntitiesSection();
    EXPECT_EQ(s.NetDXFString(), "x");
    s.DXF(true);
    s.DXFInitiateENTITIES();
    s.DXFTerminateEntitiesSection();
    EXPECT_EQ(s.NetDXFString(), "x\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC");
}

TEST(DxfWriter, LineTypeTableAndUncalledWriters) {
    cStereonet s;
    EXPECT_EQ(s.DXFheader(), "");
    const std::string table = s.DXFtable();
    EXPECT_EQ(table.substr(0, 14), "  0\r\nSECTION\r\n");
    EXPECT_NE(table.find("DOT\r\n 70\r\n0\r\n  3\r\n. . . .\r\n 72\r\n65\r\n 73\r\n2\r\n 49\r\n2\r\n 49\r\n-5"),
              std::string::npos);
    EXPECT_NE(table.find("DASHED\r\n 70\r\n0\r\n  3\r\n_ _ _ _ _\r\n 72\r\n65\r\n 73\r\n2\r\n 49\r\n5\r\n 49\r\n-2"),
              std::string::npos);
    EXPECT_EQ(table.substr(table.size() - 11), "  0\r\nENDSEC");
    cStereonetProbe::PCTScaleHeight(s, 50);
    const std::string handle = s.DXFHandle();
    EXPECT_EQ(s.DXFcircle(10, 20, 5),
              "\r\n  0\r\nCIRCLE\r\n100\r\nAcDbEntity\r\n100\r\nAcDbCircle\r\n  8\r\nGSLAYER\r\n  6\r\nCONTINUOUS"
              "\r\n 62\r\n0\r\n  39\r\n0.5\r\n  2\r\nSOLID\r\n  10\r\n10\r\n  20\r\n30\r\n  30\r\n0.0\r\n  40\r\n5");
    // The circle carries no group 5, so it uses up no handle.
    EXPECT_EQ(s.DXFHandle(), handle);
}

}  // namespace
