/*
 * Covers reading orientations back off a net, and what NetPlotData draws. Picture points become
 * azimuths and plunges, and two lines become a plane. Besides fixed tables, two tests make round
 * trips: a line is plotted, its dot is found in the SVG by id, and the dot's coordinates go back
 * through the same drawer, because the reading depends on the projection and hemisphere set there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "test_figure_support.h"

namespace {

TEST(PointAzimuth, QuadrantsAndAxes) {
    struct Case { float x, y, azimuth; };
    // Azimuth runs clockwise from up and y grows downwards, so (100, 50) lies north of the centre
    // (100, 100). The centre has no direction and reads 0.
    const Case cases[] = {
        {100, 100, 0},   // the centre
        {100, 50, 0},    {150, 100, 90}, {100, 150, 180}, {50, 100, 270},
        {150, 50, 45},   {150, 150, 135}, {50, 150, 225},  {50, 50, 315},
    };
    for (const auto& c : cases) {
        float az = -1;
        cStereonet::PointAzimuth(100, 100, c.x, c.y, az);
        EXPECT_NEAR(az, c.azimuth, 1e-4) << c.x << "," << c.y;
    }
}

TEST(LineOrientation, EqualAreaLowerHemisphere) {
    struct Case { float x, y, plunge, azimuth; };
    // On an equal-area net (r / R)² = 1 - sin(plunge). At half a radius sin(plunge) = 1 - 0.25 =
    // 0.75, hence 48.59 degrees.
    const float asin75 = static_cast<float>(std::asin(0.75) * 180 / M_PI);
    const Case cases[] = {
        {200, 200, 90, 0},           // the centre
        {200, 150, asin75, 0},        // half a radius up: 48.59
        {300, 200, 0, 90},            // on the circle at the right
        {80, 200, 0, 0},              // 1.2 radii to the left: outside, reads 0/0
        {50, 200, 0, 270},            // 1.5 radii to the left: keeps its azimuth
        {250, 200, asin75, 90},
    };
    for (const auto& c : cases) {
        cStereonet s;
        float pl = -5, az = -5;
        s.LineOrientation(200, 200, 100, c.x, c.y, pl, az);
        EXPECT_NEAR(pl, c.plunge, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(az, c.azimuth, 1e-3) << c.x << "," << c.y;
    }
    EXPECT_NEAR(asin75, 48.59f, 0.01f);
}

TEST(LineOrientation, ZeroRadiusKeepsThePlunge) {
    cStereonet s;
    float pl = 33, az = 0;
    // Without a radius there is no scale for the distance, so the plunge is left alone; the
    // azimuth needs just the direction from the centre.
    s.LineOrientation(200, 200, 0, 250, 200, pl, az);
    EXPECT_EQ(pl, 33);
    EXPECT_NEAR(az, 90, 1e-4);
}

// A line plotted by the drawer itself is read back where it was plotted, on every kind of net.
TEST(LineOrientation, InvertsThePlotOfEveryProjectionAndHemisphere) {
    struct Line { float plunge, azimuth; };
    const Line lines[] = {{10, 30}, {45, 200}, {70, 315}, {1, 95}, {89, 10}};
    for (bool wulff : {false, true}) {
        for (bool upper : {false, true}) {
            for (const auto& l : lines) {
                SCOPED_TRACE(testing::Message() << (wulff ? "equal-angle " : "equal-area ")
                                                << (upper ? "upper " : "lower ") << l.plunge << "/" << l.azimuth);
                Figure f(Export::SVG, 250, 250, 150);
                f.net.PROJECTION(wulff);
                f.net.Hemisphere(upper);
                f.net.SymbolSize(1);
                f.net.ObjectID("probe");
                f.net.PlotData("L", l.plunge, l.azimuth, 13, 0);
                const auto dot = SvgWithId(f.net.NetSVGString(), "probe");
                ASSERT_EQ(dot.size(), 1u);
                float pl = 0, az = 0;
                f.net.LineOrientation(250, 250, 150, std::stof(dot[0]["cx"]), std::stof(dot[0]["cy"]), pl, az);
                EXPECT_NEAR(pl, l.plunge, 0.02);
                // Azimuth gets the wider tolerance because steep lines plot near the centre. On
                // the equal-area net a plunge of 89 lies 150 * sqrt(2) * sin(0.5 degrees) = 1.85
                // from it, where a coordinate error of 0.001 turns the azimuth by about 0.03
                // degrees.
                EXPECT_NEAR(az, l.azimuth, 0.05);
            }
        }
    }
}

TEST(PlaneOrientation, PlaneThroughTwoLines) {
    struct Case { float pl1, az1, pl2, az2, dip, dipDirection; };
    const Case cases[] = {
        {0, 0, 0, 90, 0, 0},       // two horizontal lines: the horizontal plane
        {0, 0, 30, 90, 30, 90},    // strike north, dipping east
        {0, 120, 40, 210, 40, 210},
        {20, 50, 20, 50, 0, 0},    // coincident lines
        {0, 90, 90, 0, 90, 0},     // a vertical plane striking east
    };
    for (const auto& c : cases) {
        cStereonet s;
        float dip = -1, dd = -1;
        s.PlaneOrientation(c.pl1, c.az1, c.pl2, c.az2, dip, dd);
        EXPECT_NEAR(dip, c.dip, 0.01) << c.pl1 << "/" << c.az1 << " " << c.pl2 << "/" << c.az2;
        // A vertical plane dips towards 0 as much as towards 180, so its dip direction is not
        // compared.
        if (c.dip < 89.9f) {
            EXPECT_NEAR(dd, c.dipDirection, 0.01);
        }
    }
}

// Two points of a drawn great circle give back its plane on an equal-angle upper-hemisphere net.
TEST(PlaneOrientation, ReadsAGreatCircleOffAnyNet) {
    for (bool wulff : {false, true}) {
        for (bool upper : {false, true}) {
            Figure f(Export::SVG, 250, 250, 150);
            f.net.PROJECTION(wulff);
            f.net.Hemisphere(upper);
            f.net.SymbolSize(1);
            // Two lines of the plane 50/120: its dip line and the line of pitch 20 from its strike 030.
            const double strike = 30 * M_PI / 180, dipDir = 120 * M_PI / 180, dipRad = 50 * M_PI / 180;
            const double pitch = 20 * M_PI / 180;
            // East and north parts of cos(pitch) * strike direction + sin(pitch) * dip line, here
            // 0.660 and 0.704.
            const double e = std::cos(pitch) * std::sin(strike) + std::sin(pitch) * std::cos(dipRad) * std::sin(dipDir);
            const double n = std::cos(pitch) * std::cos(strike) + std::sin(pitch) * std::cos(dipRad) * std::cos(dipDir);
            // The second line comes to about 15.19/43.17, its plunge being asin(0.766 * 0.342).
            // atan2 yields -180 to 180, and adding 360 before fmod brings that into the range from
            // 0 to 360.
            const float lines[2][2] = {
                {50, 120},
                {static_cast<float>(std::asin(std::sin(dipRad) * std::sin(pitch)) * 180 / M_PI),
                 static_cast<float>(std::fmod(std::atan2(e, n) * 180 / M_PI + 360, 360))}};
            float readPl[2] = {}, readAz[2] = {};
            for (int i = 0; i < 2; ++i) {
                // The ids must differ because both dots stay in the same SVG text.
                f.net.ObjectID("p" + std::to_string(i));
                f.net.PlotData("L", lines[i][0], lines[i][1], 13, 0);
                const auto dot = SvgWithId(f.net.NetSVGString(), "p" + std::to_string(i));
                ASSERT_EQ(dot.size(), 1u);
                f.net.LineOrientation(250, 250, 150, std::stof(dot[0]["cx"]), std::stof(dot[0]["cy"]), readPl[i],
                                      readAz[i]);
            }
            float dip = 0, dd = 0;
            f.net.PlaneOrientation(readPl[0], readAz[0], readPl[1], readAz[1], dip, dd);
            EXPECT_NEAR(dip, 50, 0.05) << wulff << upper;
            EXPECT_NEAR(dd, 120, 0.05) << wulff << upper;
        }
    }
}

struct PlotCase {
    int dataType;
    const char* code;
    bool circles, poles, slips;
    int greatCircles, pole, paleocurrent, axis, striae;  // expected element counts by id
};

TEST(NetPlotData, WhatIsDrawnByCodeAndSwitches) {
    // With NS the three switches decide what appears. CD, XA and BA give one symbol of their own
    // in place of circle, pole and slip line, even with all switches on.
    const PlotCase cases[] = {
        {1, "NS", true, true, true, 1, 1, 0, 0, 1},
        {4, "NS", true, true, true, 1, 1, 0, 0, 0},  // a plane alone never gets a slip line
        {1, "NS", false, false, true, 0, 0, 0, 0, 1},
        {1, "NS", true, false, false, 1, 0, 0, 0, 0},
        {1, "CD", true, true, true, 0, 0, 1, 0, 0},
        {6, "XA", true, true, true, 0, 0, 0, 1, 0},
        {6, "BA", true, true, true, 0, 0, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.dataType << " " << c.code << " " << c.circles << c.poles
                                        << c.slips);
        Figure f(Export::SVG);
        f.net.GroupID("D");
        f.net.SymbolSize(2);
        f.net.NetDisplayGreatCircles(c.circles);
        f.net.NetDisplayPoles(c.poles);
        f.net.NetDisplaySlipDirections(c.slips);
        f.net.GraphicSingles(10, 1);
        f.net.GraphicSingles(9, 3);
        const std::string before = f.net.NetSVGString();
        f.net.NetPlotData(c.dataType, 40, 100, 30, 140, c.code, 0xFF);
        const std::string svg = f.net.NetSVGString().substr(before.size());
        // Reduced to drawn or not drawn, so the number of elements one circle takes does not
        // matter. The pole is counted exactly.
        EXPECT_EQ(CountOf(svg, "id=\"D_greatcircle") > 0 ? 1 : 0, c.greatCircles);
        EXPECT_EQ(static_cast<int>(SvgWithId(svg, "D_pole").size()), c.pole);
        EXPECT_EQ(CountOf(svg, "id=\"D_paleocurrent") > 0 ? 1 : 0, c.paleocurrent);
        EXPECT_EQ(CountOf(svg, "id=\"D_axis") > 0 ? 1 : 0, c.axis);
        // Anything drawn beyond circle, pole, current and axis comes from the slip line.
        const int known = CountOf(svg, "id=\"D_greatcircle") + CountOf(svg, "id=\"D_pole") +
                          CountOf(svg, "id=\"D_paleocurrent") + CountOf(svg, "id=\"D_axis");
        const int all = CountOf(svg, "<path") + CountOf(svg, "<circle");
        // With circles and poles off, known is 0 and any path or circle counts as the slip line.
        // For type 4 both totals have to be equal.
        EXPECT_EQ(all > known ? 1 : 0, c.striae);
    }
}

}  // namespace
