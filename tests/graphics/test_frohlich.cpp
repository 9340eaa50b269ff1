/*
 * Checks the triangle diagram that accompanies a stereonet: its place and size, the contents of
 * its SVG, how three axis plunges become an offset inside it, and the colours of its dots. Tests
 * that read the centre, the height or a projected offset draw the triangle first. Output is
 * checked by parsing the SVG text, either whole or just the part appended since a saved copy. The
 * colour function is static and is tested without a figure.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "test_figure_support.h"

namespace {

// Red sits in the low byte and blue in the high one, so Rgb(0, 255, 255) is 0xFFFF00.
int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

TEST(FrohlichTriangle, SizeAndPlaceOnThePictureAndInAnInsert) {
    Figure wide(Export::SVG);  // 600 x 500
    wide.net.DrawFrohlichTriangle();
    // Half a side is an eighth of the picture height, 62.5, and b is a third of the triangle's
    // height, 36.08, so the expected height is 108.25.
    const float a = 500.0f / 8, b = std::sqrt(4 * a * a - a * a) / 3;
    EXPECT_NEAR(wide.net.FrohlichCx(), 0.89f * 600, 1e-3);
    EXPECT_NEAR(wide.net.FrohlichCy(), 0.89f * 500, 1e-3);
    EXPECT_NEAR(wide.net.FrohlichHeight(), 3 * b, 1e-3);

    Figure insert(Export::SVG, 80, 300, 50);
    insert.net.Insert(true);
    insert.net.DrawFrohlichTriangle();
    EXPECT_EQ(insert.net.FrohlichCx(), 80);
    EXPECT_EQ(insert.net.FrohlichCy(), 80);
    // For an insert the net radius 50 is half a side, which gives a height of 86.6.
    EXPECT_NEAR(insert.net.FrohlichHeight(), std::sqrt(3.0f) * 50, 1e-3);
}

TEST(FrohlichTriangle, OutlineLabelsAndDomains) {
    Figure f(Export::SVG);
    f.net.FrohlichBackColor(0x123456);
    f.net.ColorByFrohlich(true);
    f.net.DrawFrohlichTriangle();
    const std::string svg = f.net.NetSVGString();
    std::vector<std::string> labels;
    for (const auto& e : SvgElements(svg))
        if (e.tag == "text") labels.push_back(e.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"NF", "SS", "TF", "UF", "NS", "TS"}));
    // The triangle and the four domain outlines take the background colour.
    EXPECT_EQ(CountOf(svg, "fill=\"rgb(86,52,18)\""), 5);
    EXPECT_EQ(CountOf(svg, "<g id= \"Domain_circles\">"), 1);
    // Three open curves of ten points and the closed central triangle.
    int curves = 0, central = 0;
    for (const auto& e : SvgElements(svg)) {
        if (e.tag != "path") continue;
        const auto n = PathPoints(e["d"]).size();
        // Z closes an SVG path, so its absence tells an open domain curve from an outline.
        if (n == 10 && e["d"].find('Z') == std::string::npos) ++curves;
        if (n == 3 && e["d"].find('Z') != std::string::npos) ++central;
    }
    EXPECT_EQ(curves, 3);
    EXPECT_EQ(central, 2);  // the outline of the diagram and its central domain
}

TEST(FrohlichProjection, CornersAndCentre) {
    Figure f(Export::SVG);
    f.net.DrawFrohlichTriangle();
    const float L = f.net.FrohlichHeight();
    struct Case { float p, b, t, h, v; };
    // Offsets are fractions of the triangle height, h to the right and v upwards. In the last row
    // sin(35.26) squared is 1/3 for each axis, so no axis dominates and the point is the centre.
    const Case cases[] = {
        {90, 0, 0, -0.5753f, -0.3321f},
        {0, 90, 0, 0, 0.6667f},
        {0, 0, 90, 0.5753f, -0.3321f},
        {35.26f, 35.26f, 35.26f, 0, 0},
    };
    for (const auto& c : cases) {
        float h = 9, v = 9;
        f.net.FrohlichProjection(c.p, c.b, c.t, h, v);
        EXPECT_NEAR(h / L, c.h, 2e-4) << c.p << "/" << c.b << "/" << c.t;
        EXPECT_NEAR(v / L, c.v, 2e-4) << c.p << "/" << c.b << "/" << c.t;
    }
}

TEST(FrohlichProjection, MissingAxisLeavesTheOutputsAndPlotsNothing) {
    Figure f(Export::SVG);
    f.net.DrawFrohlichTriangle();
    // Two different start values show that neither output is touched when an axis is negative.
    float h = 9, v = 8;
    f.net.FrohlichProjection(-1, 30, 40, h, v);
    EXPECT_EQ(h, 9);
    EXPECT_EQ(v, 8);
    const std::string before = f.net.NetSVGString();
    f.net.PlotFrohlich(30, -1, 40, 0xFF, true, true, false);
    EXPECT_EQ(f.net.NetSVGString(), before);
}

TEST(FrohlichColor, PositionColours) {
    struct Case { float r, g, b; int color; };
    auto fraction = [](float plunge) {
        // The colour function is fed 1 - sin² of the plunge: 0 for a vertical axis and 1 for a
        // horizontal one.
        const double s = std::sin(plunge * M_PI / 180);
        return static_cast<float>(1 - s * s);
    };
    const Case cases[] = {
        {fraction(90), fraction(0), fraction(0), Rgb(255, 0, 255)},
        {fraction(0), fraction(90), fraction(0), Rgb(0, 255, 255)},
        {fraction(0), fraction(0), fraction(90), Rgb(0, 255, 255)},
        {0.5f, 0.5f, 0.5f, Rgb(100, 100, 100)},
        // Lead blue at 0.7: c = 153, 215 - (215/145)(215 - 153) = 123.07; red below green gets 255.
        {0.8f, 0.9f, 0.7f, Rgb(255, 51, 123)},
    };
    for (const auto& c : cases) {
        int color = -1;
        cStereonet::FrohlichColor(c.r, c.g, c.b, color);
        EXPECT_EQ(color, c.color) << c.r << " " << c.g << " " << c.b;
    }
}

TEST(PlotFrohlich, TensorDatumAndColouring) {
    Figure f(Export::SVG);
    f.net.DrawFrohlichTriangle();
    const std::string start = f.net.NetSVGString();
    f.net.PlotFrohlich(90, 0, 0, 0x00FF00, false, true, true);
    auto circles = [](const std::string& svg) {
        std::vector<SvgElement> out;
        for (auto& e : SvgElements(svg))
            if (e.tag == "circle") out.push_back(e);
        return out;
    };
    // Cutting off the earlier length relies on new elements being appended at the end of the text.
    auto tensor = circles(f.net.NetSVGString().substr(start.size()));
    ASSERT_EQ(tensor.size(), 2u);
    // With the last argument true, a red circle of radius 4 is written before the datum; in the
    // reverse order it would cover the smaller dot.
    EXPECT_EQ(tensor[0]["fill"], "rgb(255,0,0)");
    EXPECT_EQ(tensor[0]["r"], "4");
    EXPECT_EQ(tensor[1]["fill"], "rgb(0,255,0)");
    EXPECT_EQ(tensor[1]["r"], "2");
    float h = 0, v = 0;
    f.net.FrohlichProjection(90, 0, 0, h, v);
    EXPECT_NEAR(std::stod(tensor[1]["cx"]), f.net.FrohlichCx() + h, 1e-3);
    EXPECT_NEAR(std::stod(tensor[1]["cy"]), f.net.FrohlichCy() - v, 1e-3);

    struct Case { bool frohlich, palette; float p, b, t; const char* fill; };
    // The colour handed in, 0xFF0000, is blue. It shows when just the palette switch is on, black
    // replaces it when both are off, and the position colour wins when both are on.
    const Case cases[] = {
        {true, true, 90, 0, 0, "rgb(255,0,255)"},
        {true, true, 40, 40, 40, "rgb(100,100,100)"},
        {false, true, 90, 0, 0, "rgb(0,0,255)"},
        {false, false, 90, 0, 0, "rgb(0,0,0)"},
    };
    for (const auto& c : cases) {
        const std::string before = f.net.NetSVGString();
        f.net.PlotFrohlich(c.p, c.b, c.t, 0xFF0000, c.frohlich, c.palette, false);
        const auto dot = circles(f.net.NetSVGString().substr(before.size()));
        ASSERT_EQ(dot.size(), 1u);
        EXPECT_EQ(dot[0]["fill"], c.fill) << c.frohlich << c.palette << " " << c.p << "/" << c.b << "/" << c.t;
        EXPECT_EQ(dot[0]["r"], "1.5");
    }
}

}  // namespace
