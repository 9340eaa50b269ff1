/*
 * Checks focal mechanism drawing: nodal planes derived from axes, the closed outline of the filled
 * ball, the flood fills used on screen, and the shaded activation field of a Mohr diagram. Tests
 * set up a Net, choose vector output or leave the recording picture active, draw, and then inspect
 * the text, the recorded fills or the outline point count. Axis and circle arrays are read from
 * index 1, so slot 0 is a filler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "StereonetTestSupport.h"

namespace {

// A net of radius 100 centred in a 300 by 300 picture. pic is declared before s, so it outlives
// the stereonet that draws on it.
struct Net {
    Net() {
        s.TransferPicture(&pic);
        s.NetRadius(100);
        s.NetCx(150);
        s.NetCy(150);
        cStereonetProbe::PCTScaleHeight(s, 300);
    }
    RecordingPicture pic{300, 300};
    cStereonet s;
};

// Counts one vertex per " L " plus the starting M point, which works because each path's data
// stands on a single line.
std::vector<int> PathVertexCounts(const std::string& svg) {
    std::vector<int> counts;
    for (const auto& line : SplitLines(svg))
        if (line.find("<path") != std::string::npos) counts.push_back(CountOf(line, " L ") + 1);
    return counts;
}

TEST(NodalPlanes, ThrustAxesGiveTwoPlanesStrikingNorthSouth) {
    cStereonet s;
    float d1, r1, d2, r2;
    cStereonetProbe::NodalPlanesFromAxes(s, 0, 90, 90, 0, d1, r1, d2, r2);
    EXPECT_NEAR(d1, 45, 0.01);
    EXPECT_NEAR(d2, 45, 0.01);
    // The order of the two planes is left open, so the directions are sorted before comparing.
    const float lo = std::min(r1, r2), hi = std::max(r1, r2);
    EXPECT_NEAR(lo, 90, 0.01);
    EXPECT_NEAR(hi, 270, 0.01);
}

TEST(BeachBall, ThrustOutlineWithDegenerateArcs) {
    Net n;
    n.s.SVG(true);
    // Axes 1 and 2 are horizontal and axis 3 is vertical. Both planes then meet the primitive at
    // the same two points, which shrinks the connecting arcs to two points each.
    const float pl[4] = {0, 0, 0, 90}, az[4] = {0, 90, 0, 0};
    n.s.DrawFocalMechanism(pl, az, false);
    const auto counts = PathVertexCounts(n.s.NetSVGString());
    ASSERT_EQ(counts.size(), 3u);        // the filled outline and the two nodal planes over it
    EXPECT_EQ(counts[0], 37 + 2 + 37 + 2);  // plane, arc of two points, plane, arc of two points
    // Entry 0 is what precedes the first element, so entry 1 is the filled outline and entry 2 the
    // first nodal plane.
    const auto first = SplitLines(n.s.NetSVGString())[1];
    EXPECT_NE(first.find(" Z\" stroke=\"none\" fill=\"rgb(0,0,255)\""), std::string::npos);
    EXPECT_NE(SplitLines(n.s.NetSVGString())[2].find("stroke=\"rgb(255,0,0)\""), std::string::npos);
}

TEST(BeachBall, EqualPlungesFollowThePrimitiveBetweenThePlanes) {
    Net n;
    n.s.EPS2(true);
    const float pl[4] = {0, 0, 90, 0}, az[4] = {0, 45, 0, 135};
    n.s.DrawFocalMechanism(pl, az, false);
    // Both nodal planes and two arcs of the primitive: more than the two half-circles.
    EXPECT_GT(cStereonetProbe::OutlinePointCount(n.s), 37 + 37 + 4);
    EXPECT_EQ(CountOf(n.s.NetEpsString(), "closepath"), 1);
}

TEST(BeachBall, AbsentBallAndInsertCircle) {
    Net n;
    n.s.SVG(true);
    const float zero[4] = {0, 0, 0, 0};
    n.s.DrawFocalMechanism(zero, zero, true);
    EXPECT_EQ(n.s.NetSVGString(), "");

    Net insert;
    insert.s.SVG(true);
    insert.s.GraphicBooleans(4, -1);
    const float pl[4] = {0, 10, 20, 65}, az[4] = {0, 30, 125, 250};
    insert.s.DrawFocalMechanism(pl, az, true);
    EXPECT_EQ(CountOf(insert.s.NetSVGString(), "<circle"), 1);
    EXPECT_NE(insert.s.NetSVGString().find("fill=\"rgb(255,255,128)\""), std::string::npos);

    const float short_[2] = {0, 1};
    // Two elements cannot supply axes 2 and 3, and the call must throw rather than read past the
    // end.
    EXPECT_THROW(n.s.DrawFocalMechanism(short_, short_, false), std::out_of_range);
}

TEST(BeachBall, ScreenSeedsOfAStrikeSlipBall) {
    Net n;
    const float pl[4] = {0, 0, 90, 0}, az[4] = {0, 45, 0, 135};
    n.s.DrawFocalMechanism(pl, az, false);
    ASSERT_EQ(n.pic.fills.size(), 2u);
    const double d = 3.14159265358 / 180;
    // Repeats the equal-area projection: plunge 0 lies on the primitive, 90 at the centre. Picture
    // y grows downwards, hence the minus. Plunge 45 at azimuth 315 gives r = 0.541 and the pixel
    // (112, 112).
    auto at = [&](float plunge, float azimuth, float& x, float& y) {
        const double r = std::sqrt(1 - std::sin(plunge * d));
        x = static_cast<float>(std::nearbyint(150 + 100 * r * std::sin(azimuth * d)));
        y = static_cast<float>(std::nearbyint(150 - 100 * r * std::cos(azimuth * d)));
    };
    float x, y;
    at(15, 135, x, y);  // axis 3, plunge raised to 15
    EXPECT_EQ(n.pic.fills[0].x, x);
    EXPECT_EQ(n.pic.fills[0].y, y);
    at(45, 315, x, y);  // half the axis-2 plunge, opposite axis 3
    EXPECT_EQ(n.pic.fills[1].x, x);
    EXPECT_EQ(n.pic.fills[1].y, y);
    EXPECT_EQ(n.pic.fills[0].border, 0);
    // Red sits in the low byte, so this is the same blue as rgb(0,0,255) in the SVG outline.
    EXPECT_EQ(n.pic.fills[0].fillColor, 0xFF0000);
}

TEST(BeachBall, QuadrantFillsByMechanismType) {
    for (const char* type : {"X", "XX", "", "Q"}) {
        Net n;
        n.s.FillBeachBallQuadrants(45, 90, 45, 270, type, 0xFF);
        EXPECT_TRUE(n.pic.fills.empty()) << type;
    }
    Net normal;
    // Dips of 60 and 30 in opposite directions keep the two planes at right angles, as nodal
    // planes must be.
    normal.s.FillBeachBallQuadrants(60, 90, 30, 270, "N", 0xFF);
    ASSERT_FALSE(normal.pic.fills.empty());
    EXPECT_EQ(normal.pic.fills[0].border, 0xFF);
    EXPECT_EQ(normal.pic.FillStyle(), vb::vbFSSolid);

    Net reverse;
    reverse.s.FillBeachBallQuadrants(60, 90, 30, 270, "R", 0xFF);
    ASSERT_FALSE(reverse.pic.fills.empty());
    // Normal and reverse fills start in opposite quadrants.
    EXPECT_FALSE(normal.pic.fills[0].x == reverse.pic.fills[0].x && normal.pic.fills[0].y == reverse.pic.fills[0].y);

    Net vector;
    vector.s.SVG(true);
    vector.s.FillBeachBallQuadrants(60, 90, 30, 270, "N", 0xFF);
    // The quadrants are flood fills on the picture, so vector output gets no text from this call.
    EXPECT_EQ(vector.s.NetSVGString(), "");
}

TEST(ActivationField, OnlyInVectorOutputAndWithTheFirstCircle) {
    const float delta[4] = {0, 1, 1, 1}, xi[2] = {0, 30}, yi[2] = {0, 100};
    // The circles fit together as in a Mohr diagram: circle 1 spans 50 to 150, circle 2 spans 50
    // to 90 and circle 3 spans 90 to 150.
    const float r[4] = {0, 50, 20, 30}, cx[4] = {0, 100, 70, 120};
    const float start[4] = {0, 270, 270, 270}, end[4] = {0, 360, 360, 360};
    Net screen;
    screen.s.DrawMohrActivationField(delta, xi, yi, xi, yi, xi, yi, r, cx, 100, start, end);
    EXPECT_TRUE(screen.pic.lines.empty() && screen.pic.circles.empty());

    Net none;
    none.s.SVG(true);
    // Circles 2 and 3 are switched on, yet without circle 1 nothing may be written.
    const float noFirst[4] = {0, 0, 1, 1};
    none.s.DrawMohrActivationField(noFirst, xi, yi, xi, yi, xi, yi, r, cx, 100, start, end);
    EXPECT_EQ(none.s.NetSVGString(), "");

    Net field;
    field.s.SVG(true);
    field.s.DrawMohrActivationField(delta, xi, yi, xi, yi, xi, yi, r, cx, 100, start, end);
    const std::string& t = field.s.NetSVGString();
    EXPECT_NE(t.find("<g id= \"Activation field\">"), std::string::npos);
    EXPECT_NE(t.find(" Z\" stroke=\"rgb(0,0,0)\" stroke-width=\"0.75\" fill=\"rgb(224,224,224)\""), std::string::npos);
    EXPECT_NE(t.find("d=\"M30 100 L "), std::string::npos);
    // The leading 1 is the start point (30, 100). The quarter arcs add 13 points for radii 30 and
    // 50, but 11 for radius 20.
    EXPECT_EQ(cStereonetProbe::OutlinePointCount(field.s), 1 + 13 + 11 + 13);  // circles 3, 2 and 1

    // xi takes the place of the radii; with two elements it has no entry for circles 2 and 3.
    EXPECT_THROW(field.s.DrawMohrActivationField(delta, xi, yi, xi, yi, xi, yi, xi, cx, 100, start, end),
                 std::out_of_range);
}

}  // namespace
