/*
 * Checks where lines, great circles and small circles land on the net, by drawing them and reading
 * coordinates back from the SVG text or counting the lines a recording picture received. Apart
 * from the distance test, each test draws on fresh Net objects, so no state carries over between
 * cases. Projection, hemisphere and SVG output are switched on the net before the drawing call
 * they affect. Expected positions come from closed formulas, or from a second net whose SVG text
 * must be identical.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StereonetTestSupport.h"

namespace {

// The picture is declared ahead of the stereonet that receives its address, so it is constructed
// first and destroyed last.
struct Net {
    explicit Net(float radius = 100, float cx = 200, float cy = 150) {
        s.TransferPicture(&pic);
        s.NetRadius(radius);
        s.NetCx(cx);
        s.NetCy(cy);
        cStereonetProbe::PCTScaleHeight(s, 400);
    }
    RecordingPicture pic{400, 400};
    cStereonet s;
};

// Vertex counts of the SVG paths in a text, in order.
std::vector<int> PathVertexCounts(const std::string& svg) {
    std::vector<int> counts;
    // A path with one M and n L commands has n + 1 vertices. This works only while each path
    // element stands on a single line of the text.
    for (const auto& line : SplitLines(svg))
        if (line.find("<path") != std::string::npos) counts.push_back(CountOf(line, " L ") + 1);
    return counts;
}

// The points of the first SVG path.
std::vector<std::pair<float, float>> PathPoints(const std::string& svg) {
    std::vector<std::pair<float, float>> pts;
    const auto d = svg.find(" d=\"M");
    if (d == std::string::npos) return pts;
    // The search string is five characters long, so d + 5 is the first character after M, and the
    // slice ends before the closing quote.
    std::string path = svg.substr(d + 5, svg.find('"', d + 5) - d - 5);
    std::istringstream in(path);
    std::string tok;
    float x, y;
    in >> x >> y;
    pts.push_back({x, y});
    while (in >> tok && tok == "L" && in >> x >> y) pts.push_back({x, y});
    return pts;
}

TEST(Projection, DistancesOfBothNets) {
    cStereonet s;
    const double rad30 = 30 * 3.14159265358 / 180, rad90 = 90 * 3.14159265358 / 180;
    double r = 0;
    for (bool wulff : {false, true}) {
        s.PROJECTION(wulff);
        cStereonetProbe::ProjectionDistance(s, 0, r);
        EXPECT_NEAR(r, 1, 1e-12);
        cStereonetProbe::ProjectionDistance(s, rad90, r);
        // A rounding error of 1e-16 in a sine near 1 grows to about 1e-8 under the square root of
        // 1 - sin, hence a looser bound than at 0.
        EXPECT_NEAR(r, 0, 1e-6);
        // The stereographic net gives tan((90 - 30) / 2) = 0.5774 and the equal-area net sqrt(1 -
        // sin 30) = 0.7071. The negative angle must still land inside the unit circle.
        cStereonetProbe::ProjectionDistance(s, -rad30, r);
        EXPECT_NEAR(r, wulff ? 0.5774 : 0.7071, 1e-4);
    }
}

TEST(Projection, LinePositionsInBothNetsAndHemispheres) {
    // With radius 100 about (200, 150), a plunge of 30 lies 70.71 or 57.74 from the centre. The
    // upper hemisphere moves the point to the opposite side: 200 - 70.71 = 129.29.
    const struct { bool wulff, upper; float azimuth, x, y; } cases[] = {
        {false, false, 90, 270.71f, 150},    {true, false, 90, 257.74f, 150},
        {false, false, 0, 200, 150 - 70.71f}, {false, true, 90, 129.29f, 150},
    };
    for (const auto& c : cases) {
        Net n;
        n.s.PROJECTION(c.wulff);
        n.s.Hemisphere(c.upper);
        n.s.SVG(true);
        n.s.PlotData("L", 30, c.azimuth, 12, 0);
        const std::string& t = n.s.NetSVGString();
        const float cx = std::stof(t.substr(t.find("cx=\"") + 4));
        const float cy = std::stof(t.substr(t.find("cy=\"") + 4));
        EXPECT_NEAR(cx, c.x, 0.006) << c.wulff << c.upper << c.azimuth;
        EXPECT_NEAR(cy, c.y, 0.006) << c.wulff << c.upper << c.azimuth;
    }
}

TEST(GreatCircles, LoopPointsOnScreenAndInVectorOutput) {
    Net screen(150);
    screen.s.DrawGreatCircle("P", 30, 120, 5, 90);
    EXPECT_EQ(screen.pic.lines.size(), 18u);  // start point and 18 loop points
    EXPECT_EQ(cStereonetProbe::CircleStep(screen.s), 10);

    Net svg(150);
    svg.s.SVG(true);
    svg.s.DrawGreatCircle("P", 30, 120, 5, 90);
    // 36 segments over the half turn are 5 degrees each, twice as fine as on the screen.
    EXPECT_EQ(PathVertexCounts(svg.s.NetSVGString()), std::vector<int>{37});
}

TEST(GreatCircles, PlaneThroughItsDipLineAndTheLineForm) {
    Net n;
    n.s.SVG(true);
    n.s.DrawGreatCircle("P", 30, 120, 0, 90);
    const auto pts = PathPoints(n.s.NetSVGString());
    ASSERT_EQ(pts.size(), 37u);
    const double d = 3.14159265358 / 180;
    // The strike is 120 + 90 = 210. Picture y grows downwards, so the cosine is subtracted.
    EXPECT_NEAR(pts[0].first, 200 + 100 * std::sin(210 * d), 1e-3);  // on the primitive at the strike
    EXPECT_NEAR(pts[0].second, 150 - 100 * std::cos(210 * d), 1e-3);
    const double r30 = std::sqrt(1 - std::sin(30 * d));
    EXPECT_NEAR(pts[18].first, 200 + 100 * r30 * std::sin(120 * d), 0.01);  // phi = 180: the dip line
    EXPECT_NEAR(pts[18].second, 150 - 100 * r30 * std::cos(120 * d), 0.01);
    EXPECT_NEAR(std::hypot(pts.back().first - 200, pts.back().second - 150), 100, 0.5);  // near the strike end

    Net line;
    line.s.SVG(true);
    // The line is the pole of the plane above: plunge 90 - 30 = 60, azimuth 120 + 180 = 300.
    line.s.DrawGreatCircle("L", 60, 300, 0, 90);
    EXPECT_EQ(line.s.NetSVGString(), n.s.NetSVGString());
}

TEST(GreatCircles, HorizontalAndVerticalPlanesAreNudged) {
    const struct { float dip, nudged; } cases[] = {{0, 0.01f}, {90, 89.99f}};
    for (const auto& c : cases) {
        Net a, b;
        a.s.SVG(true);
        b.s.SVG(true);
        a.s.DrawGreatCircle("P", c.dip, 45, 0, 90);
        b.s.DrawGreatCircle("P", c.nudged, 45, 0, 90);
        EXPECT_EQ(a.s.NetSVGString(), b.s.NetSVGString());
        // Two empty texts would also compare equal.
        EXPECT_FALSE(a.s.NetSVGString().empty());
    }
}

TEST(GreatCircles, DottedPictureWithoutAKnownStepStillEnds) {
    Net n;
    n.pic.DrawStyle(vb::vbDot);  // dotted picture, solid line style, no circle drawn before
    n.s.DrawGreatCircle("P", 40, 100, 0, 90);
    // A step left at zero would never advance a loop over the angle.
    EXPECT_EQ(cStereonetProbe::CircleStep(n.s), 10);
    EXPECT_GT(n.pic.lines.size(), 10u);
}

TEST(SmallCircles, ConesAcrossAndInsideThePrimitive) {
    Net none;
    none.s.SVG(true);
    none.s.DrawSmallCircle("L", 10, 0, 0, 0);
    EXPECT_EQ(none.s.NetSVGString(), "");

    Net across;
    across.s.SVG(true);
    across.s.DrawSmallCircle("L", 10, 0, 0, 30);
    auto counts = PathVertexCounts(across.s.NetSVGString());
    std::sort(counts.begin(), counts.end());
    // The counts add up to 362, the length of the uncut cone below. About 215 of the 360 degrees
    // of this cone lie below the horizontal. The counts are sorted so that the order of the paths
    // does not matter.
    EXPECT_EQ(counts, (std::vector<int>{73, 74, 215}));

    Net inside;
    inside.s.SVG(true);
    inside.s.DrawSmallCircle("L", 60, 0, 0, 20);
    EXPECT_EQ(PathVertexCounts(inside.s.NetSVGString()), std::vector<int>{362});
}

TEST(SmallCircles, PoleOfAPlaneIsTheAxis) {
    Net plane, line;
    plane.s.SVG(true);
    line.s.SVG(true);
    // The pole of the plane 30/90 plunges 90 - 30 = 60 towards 270.
    plane.s.DrawSmallCircle("P", 30, 90, 0, 20);
    line.s.DrawSmallCircle("L", 60, 270, 0, 20);
    EXPECT_EQ(plane.s.NetSVGString(), line.s.NetSVGString());
}

TEST(Rotations, LateralProjectionRotatesPlottedData) {
    Net plain, rotated;
    plain.s.SVG(true);
    rotated.s.SVG(true);
    rotated.s.RotationData(90, 0, 90, 1);  // about the vertical: azimuths turn by 90 degrees
    rotated.s.RotationData(0, 90, 0, 2);   // no second rotation
    rotated.s.LateralProjection(true);
    plain.s.PlotData("L", 30, 0, 12, 0);
    rotated.s.PlotData("L", 30, 270, 12, 0);
    // One of the two senses of a quarter turn about the vertical brings 270 to 0 or 180.
    const std::string& t = rotated.s.NetSVGString();
    const float cx = std::stof(t.substr(t.find("cx=\"") + 4));
    EXPECT_NEAR(cx, 200, 0.01);
}

}  // namespace
