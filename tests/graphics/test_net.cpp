/*
 * Exercises the net itself: its fill, its grid of great and small circles, and its border with
 * cross, ticks and north letter. A test sets switches on a drawer, calls a drawing method, and
 * reads the SVG or DXF text or, when no vector format is switched on, the calls kept by the
 * recording picture. The first argument of DrawNet and DrawNetBorder tells the processing net from
 * the data-sheet net, and the second of DrawNetBorder marks an insert.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StereonetTestSupport.h"

namespace {

// The picture is declared before the drawer, so it is built first and destroyed last; the drawer
// is handed its address. The scale height has to match the picture height of 300.
struct Net {
    explicit Net(float radius = 100, float cx = 120, float cy = 120) {
        s.TransferPicture(&pic);
        s.NetRadius(radius);
        s.NetCx(cx);
        s.NetCy(cy);
        cStereonetProbe::PCTScaleHeight(s, 300);
    }
    RecordingPicture pic{300, 300};
    cStereonet s;
};

std::vector<std::string> Ids(const std::string& svg) {
    std::vector<std::string> ids;
    for (const auto& line : SplitLines(svg)) {
        const auto pos = line.find("id=\"");
        // Group lines are left out, so the list holds the ids of drawn elements in drawing order.
        if (pos != std::string::npos && line.find("<g id") == std::string::npos)
            ids.push_back(line.substr(pos + 4, line.find('"', pos + 4) - pos - 4));
    }
    return ids;
}

TEST(NetGrid, DataSheetNetIsAlwaysFilledAndNeverGridded) {
    Net n;
    n.s.SVG(true);
    n.s.DrawNet(false, true, 0x808080);
    const std::string& t = n.s.NetSVGString();
    EXPECT_NE(t.find("<g id= \"Stereonet_Fill\">"), std::string::npos);
    EXPECT_EQ(t.find("10deg_grid"), std::string::npos);
    EXPECT_EQ(Ids(t), std::vector<std::string>{"Stereonet_Fill_Net-BG"});

    Net processing;
    processing.s.SVG(true);
    processing.s.DrawNet(true, false, 0);
    EXPECT_EQ(processing.s.NetSVGString(), "");  // not filled, no grid
}

TEST(NetGrid, GridGroupsIdsAndStep) {
    Net n;
    n.s.SVG(true);
    n.s.DrawNet(true, true, 0x808080);
    const std::string& t = n.s.NetSVGString();
    const auto ids = Ids(t);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), "grid_great_circles_Net-GC-10");
    // Great circles every 10 degrees from 10 to 170 make 17.
    EXPECT_EQ(CountOf(t, "_Net-GC-"), 17);
    EXPECT_NE(t.find("id=\"grid_great_circles_Net-GC-170\""), std::string::npos);
    EXPECT_NE(t.find("id=\"grid_small_circles_Net-SC-90\""), std::string::npos);
    EXPECT_NE(t.find("stroke-dasharray= \"5,2\""), std::string::npos);
    EXPECT_EQ(cStereonetProbe::CircleStep(n.s), 5);  // dotted picture, dashed style
    // The grid is drawn dashed, so the pen has to be back at solid, style 0 and width 0.5, or
    // later lines would inherit the grid's pen.
    EXPECT_EQ(n.pic.DrawStyle(), vb::vbSolid);
    EXPECT_EQ(n.s.CurrentLineStyle(), 0);
    EXPECT_EQ(n.s.CurrentLineWidth(), 0.5f);
    const auto lines = SplitLines(t);
    // Element 0 is empty because the output begins with a line break.
    EXPECT_EQ(lines[1], "<g id= \"10deg_grid\">");
    EXPECT_EQ(lines[2], "  <g id= \"grid_great_circles\">");
    EXPECT_EQ(lines.back(), "</g>");
}

TEST(NetGrid, LateralProjectionKeepsOnlyTheSmallCircles) {
    Net n;
    n.s.SVG(true);
    n.s.RotationData(90, 0, 30, 1);
    n.s.RotationData(0, 90, 20, 2);
    n.s.LateralProjection(true);
    n.s.DrawNet(true, true, 0);
    EXPECT_EQ(CountOf(n.s.NetSVGString(), "_Net-GC-"), 0);
    EXPECT_EQ(CountOf(n.s.NetSVGString(), "<g id= \"grid_great_circles\">"), 1);
    for (int a = 10; a <= 90; a += 10)
        EXPECT_NE(n.s.NetSVGString().find("grid_small_circles_Net-SC-" + std::to_string(a) + "\""), std::string::npos);
}

TEST(NetGrid, BackGridGreatCircleStartsWithAOnePointPiece) {
    Net n;
    n.s.DXF(true);
    // A dotted picture together with dash style 2 is the state in which the grid is drawn, so a
    // single meridian can be tested here without DrawNet.
    n.pic.DrawStyle(vb::vbDot);
    n.s.GraphicDrawStyle(2);
    const std::string before = n.s.NetDXFString();
    n.s.DrawGreatCircle("P", 120, 270, 0, 90);  // a grid meridian dipping 60 west
    // The lone start point is handed over as a polyline of one point, which draws nothing;
    // the circle itself is one polyline.
    EXPECT_EQ(CountOf(n.s.NetDXFString(), "LWPOLYLINE"), 1);
}

TEST(NetGrid, ScreenDrawsTheBorderCircleOverTheGrid) {
    Net n;
    n.s.DrawNet(true, false, 0);
    ASSERT_EQ(n.pic.circles.size(), 1u);
    EXPECT_EQ(n.pic.circles[0].r, 100);
    EXPECT_EQ(n.pic.circles[0].width, 2);  // 1.5 rounds to 2
    // An opaque fill would cover the grid that was drawn before the circle.
    EXPECT_EQ(n.pic.circles[0].fillStyle, vb::vbFSTransparent);
}

TEST(NetBorder, IdsCrossTicksAndWidths) {
    Net n;
    n.s.SVG(true);
    n.s.GraphicBooleans(5, -1);
    n.s.GraphicBooleans(3, -1);
    n.s.DrawNetBorder(true, false);
    // The ids come in drawing order. The north tick is last, so its width, 1.5 + 1 = 2.5, is the
    // one left in the drawer for the check below.
    EXPECT_EQ(Ids(n.s.NetSVGString()),
              (std::vector<std::string>{"Net_border_circle", "Net_border_central-cross-NS", "Net_border_central-cross-EEW",
                                        "Net_border_East-tick", "Net_border_West-tick", "Net_border_South-tick",
                                        "Net_border_North-tick"}));
    EXPECT_FLOAT_EQ(n.s.CurrentLineWidth(), 2.5f);  // border width plus 1 for the north tick

    Net insert;
    insert.s.SVG(true);
    insert.s.GraphicBooleans(5, -1);  // the full-size switches do not apply to an insert
    insert.s.GraphicBooleans(3, -1);
    insert.s.DrawNetBorder(true, true);
    EXPECT_EQ(Ids(insert.s.NetSVGString()), std::vector<std::string>{"Net_border_circle"});
}

TEST(NetBorder, MagneticNorthOnScreen) {
    Net n;
    n.s.DisplayMagNorth(true);
    n.s.MagneticDeclination(-10);
    n.s.DrawNetBorder(true, false);
    ASSERT_EQ(n.pic.lines.size(), 1u);
    const auto& tick = n.pic.lines[0];
    // The tick lies 10 degrees west of north and runs from R to 1.12 R: x1 = 120 - 100 sin 10 =
    // 102.64, y1 = 120 - 100 cos 10 = 21.52, x2 = 120 - 112 sin 10 = 100.55.
    EXPECT_NEAR(tick.x1, 102.64, 0.005);
    EXPECT_NEAR(tick.y1, 21.52, 0.005);
    EXPECT_NEAR(tick.x2, 100.55, 0.005);
    EXPECT_NEAR(tick.y2, 9.70, 0.005);
    ASSERT_EQ(n.pic.prints.size(), 1u);
    EXPECT_EQ(n.pic.prints[0].text, "N");
    EXPECT_NEAR(n.pic.prints[0].x, 114.43, 0.005);  // beside the tick, 0.17 R east of it
    EXPECT_NEAR(n.pic.prints[0].y, 0, 0.005);  // placed at -10.98, moved inside the picture
    EXPECT_FLOAT_EQ(n.pic.prints[0].size, 300.0f / 25.0f);
}

// An SHmax bar pointing north lies along the north tick: the "N" stands east of the bar and of
// a stress arrow's head (0.1 R either side of the direction), whatever the bar's length.
TEST(NetBorder, TheNorthLetterStandsClearOfABarPointingNorth) {
    for (int length : {10, 30}) {
        Net n;
        n.s.DisplayMagNorth(true);
        n.s.DrawNetBorder(true, false);
        ASSERT_EQ(n.pic.prints.size(), 1u);
        const float letter = n.pic.prints[0].x;
        // Removes the north tick, so that the loop below looks at the bar's lines alone.
        n.pic.lines.clear();
        n.s.GraphicIntegers(12, length);
        n.s.plotSH("max", 0, 0xFF);
        ASSERT_FALSE(n.pic.lines.empty());
        for (const auto& l : n.pic.lines) {
            // A line's ink reaches half its width beyond its end points.
            const float east = std::max(l.x1, l.x2) + l.width / 2;
            EXPECT_GT(letter, east) << length;
        }
        EXPECT_GE(letter, 120 + 0.1f * 100) << length;  // clear of an arrow head along the tick
    }
}

TEST(NetBorder, MagneticNorthInVectorOutputAndWithoutLabel) {
    Net n;
    n.s.SVG(true);
    n.s.DisplayMagNorth(true);
    n.s.DrawNetBorder(true, false);
    const std::string& t = n.s.NetSVGString();
    EXPECT_NE(t.find("id=\"Net_border_Magnetic-North-tick\" d=\"M120 20 L 120 10\""), std::string::npos);  // 1.1 R
    EXPECT_NE(t.find("<text id=\"Mag-N\""), std::string::npos);

    for (bool processing : {false, true}) {
        Net m;
        m.s.SVG(true);
        m.s.DisplayMagNorth(true);
        // The second argument always equals processing, so the pairs are false/false, the
        // full-size data-sheet net, and true/true, an insert. Neither gets a letter.
        m.s.DrawNetBorder(processing, !processing ? false : true);
        EXPECT_EQ(m.s.NetSVGString().find("<text"), std::string::npos);
    }

    Net lateral;
    lateral.s.SVG(true);
    lateral.s.DisplayMagNorth(true);
    lateral.s.LateralProjection(true);
    // The same false/false pair does write text here: in lateral projection Up and Down are
    // labelled on the data-sheet net too.
    lateral.s.DrawNetBorder(false, false);
    EXPECT_NE(lateral.s.NetSVGString().find(">Up</text>"), std::string::npos);
    EXPECT_NE(lateral.s.NetSVGString().find(">Down</text>"), std::string::npos);
}

}  // namespace
