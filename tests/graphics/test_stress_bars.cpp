/*
 * Checks the short SHmax and Shmin bars that plotSH puts at the border of the net, the error arcs
 * of DrawSHerrorArc, and the SH directions of a lateral projection. The drawing tests use the
 * small Net fixture, switch on one or more outputs, draw, and compare the text or the recorded
 * lines. The last test needs no drawing and compares cStereonet with cWSMRegimeAssignment on the
 * same axes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StereonetTestSupport.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

namespace {

// A net of radius 100 centred at (150, 150) on a 300 by 300 picture, so expected positions can be
// worked out by hand.
struct Net {
    Net() {
        s.TransferPicture(&pic);
        s.NetRadius(100);
        s.NetCx(150);
        s.NetCy(150);
        // PostScript counts y from the bottom and needs this height: a point at y 45 is written as
        // 300 - 45 = 255.
        cStereonetProbe::PCTScaleHeight(s, 300);
    }
    // Declared before the net, which was handed its address, so the picture is destroyed after the
    // net.
    RecordingPicture pic{300, 300};
    cStereonet s;
};

TEST(StressBars, NoDirectionDrawsNothing) {
    Net n;
    n.s.SVG(true);
    // A direction of -1 means there is none; the next call has a valid direction but an unknown
    // axis name.
    n.s.plotSH("max", -1, 0xFF);
    n.s.plotSH("other", 30, 0xFF);
    EXPECT_EQ(n.s.NetSVGString(), "");
}

TEST(StressBars, VectorBarsAndCoresOnBothSides) {
    Net n;
    n.s.SVG(true);
    n.s.Hemisphere(true);  // plays no part
    n.s.plotSH("max", 90, 0xFF);
    // At 90 degrees the bar points right. It covers 3 to 13 units outside the border, from 150 +
    // 103 = 253 to 263, and the core is one unit shorter at each end. The "-2" paths mirror both
    // through the centre, at 47 and 37.
    EXPECT_EQ(AppendedLines("", n.s.NetSVGString()),
              (std::vector<std::string>{
                  "<path id=\"_SHmax\" d=\"M253 150 L 263 150\" stroke=\"rgb(255,0,0)\" stroke-width=\"4.7\" "
                  "stroke-dasharray= \"none\"/>",
                  "<path id=\"_SHmax-2\" d=\"M47 150 L 37 150\" stroke=\"rgb(255,0,0)\" stroke-width=\"4.7\" "
                  "stroke-dasharray= \"none\"/>",
                  "<path id=\"_SHmaxO\" d=\"M254 150 L 262 150\" stroke=\"rgb(0,0,0)\" stroke-width=\"2.8\" "
                  "stroke-dasharray= \"none\"/>",
                  "<path id=\"_SHmaxO-2\" d=\"M46 150 L 38 150\" stroke=\"rgb(0,0,0)\" stroke-width=\"2.8\" "
                  "stroke-dasharray= \"none\"/>"}));
    EXPECT_EQ(n.s.CurrentLineWidth(), 0.5f);  // restored

    Net err;
    err.s.DXF(true);
    err.s.SVG(true);
    err.s.plotSH("maxErr", 0, 0xFF00);
    EXPECT_EQ(CountOf(err.s.NetDXFString(), "LWPOLYLINE"), 2);  // red ticks, no core
    // Group 62 holds the DXF colour number, and 1 is red: the ticks ignore the green that was
    // passed.
    EXPECT_EQ(CountOf(err.s.NetDXFString(), "\r\n 62\r\n1\r\n"), 2);

    Net svgErr;
    svgErr.s.SVG(true);
    svgErr.s.plotSH("maxErr", 0, 0xFF00);
    // An error tick straddles the border instead of standing outside it: the border is at y 50,
    // and the tick runs from 45 to 55.
    EXPECT_NE(svgErr.s.NetSVGString().find("id=\"_SHmax\" d=\"M150 45 L 150 55\" stroke=\"rgb(255,0,0)\""),
              std::string::npos);
    EXPECT_NE(svgErr.s.NetSVGString().find("id=\"_SHmax-2\""), std::string::npos);
    EXPECT_EQ(CountOf(svgErr.s.NetSVGString(), "<path"), 2);
}

TEST(StressBars, ScreenWideLineWithCore) {
    const struct { const char* axis; int core; } cases[] = {
        {"max", 0}, {"min", 0xFFFFFF}, {"maxErr", 0xFF}, {"minErr", 0xFFFFFF}};
    for (const auto& c : cases) {
        Net n;
        n.pic.DrawWidth(3);
        n.s.plotSH(c.axis, 0, 0xFF);
        // The two coloured bars come first, one per side, then the two cores, so index 2 is the
        // first core.
        ASSERT_EQ(n.pic.lines.size(), 4u) << c.axis;
        EXPECT_EQ(n.pic.lines[0].color, 0xFF);
        EXPECT_EQ(n.pic.lines[0].width, 6);  // 3.01 + 3
        EXPECT_EQ(n.pic.lines[2].color, c.core) << c.axis;
        EXPECT_EQ(n.pic.lines[2].width, 3);
        EXPECT_EQ(n.pic.DrawWidth(), 3);  // restored
    }
    Net bar;
    bar.s.plotSH("max", 0, 0xFF);
    EXPECT_NEAR(bar.pic.lines[0].y1, 150 - 103, 1e-3);
    EXPECT_NEAR(bar.pic.lines[0].y2, 150 - 113, 1e-3);
}

TEST(StressBars, FirstPostScriptFlavourBlocks) {
    Net n;
    n.s.EPS(true);
    n.s.plotSH("maxErr", 0, 0xFF);
    const auto lines = AppendedLines("", n.s.NetEpsString());
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "/box   % SH");
    EXPECT_EQ(lines[2], "      150 255 moveto");
    EXPECT_EQ(lines[9], "/DeviceRGB setcolorspace 0.9961 0 0 setcolor");
    EXPECT_EQ(lines[10], "4.7 setlinewidth");  // width 3 plus 1.7
    EXPECT_EQ(lines[13], "/box   % SH-opposite direction");
    EXPECT_EQ(lines[22], "2.8 setlinewidth");
    EXPECT_EQ(lines[23], "/DeviceRGB setcolorspace 0.9961 0 0 setcolor");  // the core names its colour
    EXPECT_EQ(CountOf(n.s.NetEpsString(), "gsave"), CountOf(n.s.NetEpsString(), "grestore"));
}

// Directions run clockwise from north and PostScript arcs counterclockwise from east, so an angle
// becomes 90 minus the direction and the two limits swap. For 20 to 40 this gives 50 to 70, and
// 230 to 250 opposite. For 350 to 10, across north, it gives 80 and 90 - 350 + 360 = 100.
TEST(ErrorArcs, SecondArcOppositeTheFirst) {
    const struct { float lo, hi; const char* first; const char* second; } cases[] = {
        {20, 40, " 50 70 arc", " 230 250 arc"},
        {190, 230, " 220 260 arc", " 40 80 arc"},
        {170, 200, " 250 280 arc", " 70 100 arc"},
        {350, 10, " 80 100 arc", " 260 280 arc"},
    };
    for (const auto& c : cases) {
        Net n;
        n.s.EPS2(true);
        n.s.DrawSHerrorArc(c.lo, c.hi, 0xFF00FF);
        const auto lines = AppendedLines("", n.s.NetEpsString());
        std::vector<std::string> arcs;
        // Keeps only the two angles: the text is cut after the radius 100, leaving the space
        // before the first angle.
        for (const auto& l : lines)
            if (l.find(" arc") != std::string::npos) arcs.push_back(l.substr(l.find(" 100 ") + 4));
        ASSERT_EQ(arcs.size(), 2u) << c.lo;
        EXPECT_EQ(arcs[0], c.first) << c.lo;
        EXPECT_EQ(arcs[1], c.second) << c.lo;
        // The arc colour stays the current line colour after the call.
        EXPECT_EQ(n.s.CurrentLineColor(), 0xFF00FF);
    }
}

TEST(LateralStress, IdentityRotationsGiveTheUnrotatedDirections) {
    cStereonet s;
    // With these two rotations the lateral projection must change nothing, so the plain regime
    // assignment serves as the expected result.
    s.RotationData(90, 0, 0, 1);
    s.RotationData(0, 90, 0, 2);
    // -5 is no direction, so the last check shows that the call really wrote a result.
    float shmax = -5, shmin = -5;
    s.SHLateralProjection(10, 30, 5, 120, 79, 250, "0.5", shmax, shmin);
    cWSMRegimeAssignment regime;
    regime.AxPpl("10");
    regime.AxPaz("30");
    regime.AxBpl("5");
    regime.AxBaz("120");
    regime.AxTpl("79");
    regime.AxTaz("250");
    regime.R("0.5");
    regime.AssignRegimeFrohlich();
    EXPECT_EQ(shmax, mOrvaneMain::SingleFromString(regime.SHmax()));
    EXPECT_EQ(shmin, mOrvaneMain::SingleFromString(regime.Shmin()));
    EXPECT_NE(shmax, -5);
}

}  // namespace
