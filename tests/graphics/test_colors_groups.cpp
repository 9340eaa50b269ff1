/*
 * Checks how the drawer spells colours for PostScript and SVG, and which group and comment lines
 * it adds to its export texts. Each test starts from its own cStereonet and flips the export
 * switches as it goes, because the switches on at the moment of a call decide which text grows.
 * The texts accumulate, so later checks within a test build on the earlier calls.
 */
#include <gtest/gtest.h>

#include "StereonetTestSupport.h"
#include "geometry/ScopedDecimalSeparator.h"

namespace {

TEST(ColourTexts, PostScriptComponentsDivideBy256HalvesToEven) {
    ScopedDecimalSeparator comma(",");
    cStereonet s;
    s.EPS(true);
    EXPECT_EQ(s.NetEpsColor(0xFFFFFF), "/DeviceRGB setcolorspace 0.9961 0.9961 0.9961 setcolor");
    // 8/256 = 0.03125 and 24/256 = 0.09375 lie exactly between two four-place values, and the even
    // last digit wins: 0.0312 goes down, 0.0938 goes up. The decimal point stays although a comma
    // is the separator in force.
    EXPECT_EQ(s.NetEpsColor(vb::RGB(8, 24, 40)), "/DeviceRGB setcolorspace 0.0312 0.0938 0.1562 setcolor");
    EXPECT_EQ(s.NetEpsColor(vb::RGB(200, 248, 1)), "/DeviceRGB setcolorspace 0.7812 0.9688 0.0039 setcolor");
    EXPECT_EQ(s.NetEpsColor(vb::RGB(127, 128, 0)), "/DeviceRGB setcolorspace 0.4961 0.5 0 setcolor");
    s.EPS(false);
    s.EPS2(true);
    EXPECT_EQ(s.NetEpsColor(0xFFFFFF), "0.9961 0.9961 0.9961 setrgbcolor");
    s.EPS2(false);
    s.SVG(true);
    EXPECT_EQ(s.NetEpsColor(0xFFFFFF), "");
}

TEST(ColourTexts, SvgUsesTheThreeLowBytes) {
    cStereonet s;
    EXPECT_EQ(s.NetSVGColor(255), "rgb(255,0,0)");
    EXPECT_EQ(s.NetSVGColor(vb::RGB(1, 2, 3)), "rgb(1,2,3)");
    EXPECT_EQ(s.NetSVGColor(static_cast<int>(0x80000005u)), "rgb(5,0,0)");
}

TEST(GraphicGroups, NestedSvgGroupsIndentByDepth) {
    cStereonet s;
    s.SVG(true);
    s.NetSVGString("");
    // The SVG figure start leaves four blanks of indentation.
    RecordingPicture pic(100, 100);
    s.TransferPicture(&pic);
    s.GraphicBooleans(0, 0);
    s.GraphicBooleans(1, 0);
    s.InitialiseNetGraphic();
    const std::string before = s.NetSVGString();
    s.GraphicGroupOpening("A");
    EXPECT_EQ(s.GroupID(), "A");
    s.GraphicGroupOpening("B");
    // Two blanks go with each closing, 6, 4, 2, 0, and then the indentation stays at 0 while the
    // tag is still written.
    s.GraphicGroupClosing();
    s.GraphicGroupClosing();
    s.GraphicGroupClosing();
    s.GraphicGroupClosing();
    s.GraphicGroupClosing();
    EXPECT_EQ(AppendedLines(before, s.NetSVGString()),
              (std::vector<std::string>{"    <g id= \"A\">", "      <g id= \"B\">", "      </g>", "    </g>", "  </g>",
                                        "</g>", "</g>"}));
    // Closing a group does not bring back the id of the one around it.
    EXPECT_EQ(s.GroupID(), "B");
}

TEST(GraphicGroups, CommentsInOtherFormats) {
    cStereonet s;
    s.GroupID("keep");
    s.EPS(true);
    s.DXF(true);
    // With both switches on, PostScript alone takes the comment.
    s.GraphicGroupOpening("Stress_axes");
    EXPECT_EQ(s.NetEpsString(), "\r\n% Stress_axes");
    EXPECT_EQ(s.NetDXFString(), "");
    EXPECT_EQ(s.GroupID(), "keep");
    s.EPS(false);
    s.GraphicGroupOpening("Legend");
    EXPECT_EQ(s.NetDXFString(), "\r\n999\r\nLegend");
    s.GraphicGroupClosing();
    s.DXF(false);
    s.EPS2(true);
    s.GraphicGroupOpening("Nothing");
    EXPECT_EQ(s.NetEpsString(), "\r\n% Stress_axes");
}

TEST(GraphicGroups, UserTextsCannotBreakOutOfTheirPlace) {
    cStereonet s;
    s.SVG(true);
    s.GraphicGroupOpening("a\"b<c>&'");
    // XML forbids two hyphens in a row inside a comment, hence the blank between them.
    s.GraphicComment("x -- y-");
    EXPECT_EQ(SplitLines(s.NetSVGString())[1], "<g id= \"a&quot;b&lt;c&gt;&amp;&apos;\">");
    EXPECT_EQ(SplitLines(s.NetSVGString())[2], "  <!-- x - - y-  -->");
    // A repeat takes its suffix and is escaped all the same; a plain id stands as it is.
    s.GraphicGroupOpening("a\"b<c>&'");
    s.GraphicGroupOpening("plain-id_1");
    EXPECT_EQ(SplitLines(s.NetSVGString())[3], "  <g id= \"a&quot;b&lt;c&gt;&amp;&apos;_2\">");
    EXPECT_EQ(SplitLines(s.NetSVGString())[4], "    <g id= \"plain-id_1\">");
    s.SVG(false);
    s.EPS(true);
    // A kept line break would end the PostScript comment and let showpage run as an operator.
    s.GraphicComment("first\nshowpage");
    EXPECT_EQ(s.NetEpsString(), "\r\n% first showpage");
}

}  // namespace
