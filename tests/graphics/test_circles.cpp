/*
 * Checks circles, arcs and sectors in each output: two PostScript flavours, DXF, SVG and the
 * screen picture. Every test draws on a fresh Drawer, selects a format by its flag, or none for
 * the screen, and compares the text or the recorded circles. Angles are given clockwise from
 * north, while PostScript, DXF and the screen need them counter-clockwise from east, so arcs there
 * run from the end angle back to the start. PostScript and DXF also flip y against the picture
 * height of 400.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StereonetTestSupport.h"

namespace {

// Sets the height to 400, from which document y follows: picture y 20 becomes 380. pic is declared
// first so that it outlives s.
struct Drawer {
    Drawer() {
        s.TransferPicture(&pic);
        cStereonetProbe::PCTScaleHeight(s, 400);
    }
    RecordingPicture pic{400, 400};
    cStereonet s;
};

// The vertex count (group 90) of the n-th LWPOLYLINE of a DXF text, counting from 0.
int PolylineVertices(const std::string& dxf, int n) {
    std::string::size_type at = 0;
    for (int i = 0; i <= n; ++i) {
        at = dxf.find("LWPOLYLINE", at);
        if (at == std::string::npos) return -1;
        // Steps past the ten letters of the name, so the next search finds a later entity and the
        // group 90 search starts inside this one.
        at += 10;
    }
    const auto pos = dxf.find("\r\n 90\r\n", at);
    // The matched group code with its line breaks is seven characters long; stoi then stops at the
    // end of the count's line.
    return std::stoi(dxf.substr(pos + 7));
}

// Relies on the fixed layout of the entity, where the first x value stands 20 lines below its
// name. Returns an empty string if the polyline is missing or too short.
std::string FirstPolylineX(const std::string& dxf) {
    const auto lines = SplitLines(dxf);
    const auto pos = std::find(lines.begin(), lines.end(), "LWPOLYLINE");
    if (pos == lines.end() || lines.end() - pos <= 20) return "";
    return *(pos + 20);
}

TEST(Circles, NothingForARadiusOfZeroOrBelow) {
    for (float r : {0.0f, -3.0f}) {
        Drawer d;
        // Modes 0 to 3 switch on one format and the others off; mode 4 leaves them off and so
        // reaches the screen picture.
        for (int mode = 0; mode < 5; ++mode) {
            d.s.EPS(mode == 0);
            d.s.EPS2(mode == 1);
            d.s.DXF(mode == 2);
            d.s.SVG(mode == 3);
            d.s.GraphicDrawCircle(10, 10, r, 0);
        }
        EXPECT_EQ(d.s.NetEpsString() + d.s.NetDXFString() + d.s.NetSVGString(), "");
        EXPECT_TRUE(d.pic.circles.empty());
    }
}

TEST(Circles, DxfPolygonsByRadius) {
    // Larger circles get finer steps: 10 degrees at radius 15, 8 at 30, 4 at 80 and 2 at 150.
    const struct { float radius; int vertices; } cases[] = {{30, 45}, {150, 180}, {80, 90}, {15, 36}};
    for (const auto& c : cases) {
        Drawer d;
        d.s.DXF(true);
        d.s.GraphicDrawCircle(200, 200, c.radius, 0);
        const std::string& t = d.s.NetDXFString();
        EXPECT_EQ(CountOf(t, "HATCH"), 1);
        EXPECT_EQ(PolylineVertices(t, 0), c.vertices) << c.radius;
        // Flag 129 is 128 plus 1, and the 1 marks the polyline as closed.
        EXPECT_NE(t.find(" 70\r\n129\r\n"), std::string::npos);
    }
}

TEST(Circles, PostScriptFlavoursAndSvgModes) {
    Drawer eps;
    eps.s.EPS(true);
    // Fill mode 0 fills and outlines, so the path is defined once as a procedure and used twice.
    eps.s.GraphicDrawCircle(10, 20, 5, 0);
    EXPECT_EQ(AppendedLines("", eps.s.NetEpsString()),
              (std::vector<std::string>{"/circle", "  {newpath", "      10 380 5 0 360 arc", "    closepath", "  }def",
                                        "gsave", "/DeviceRGB setcolorspace 0 0 0 setcolor", "circle fill",
                                        "0.5 setlinewidth", "/DeviceRGB setcolorspace 0 0 0 setcolor", "circle stroke",
                                        "grestore"}));
    Drawer eps2;
    eps2.s.EPS2(true);
    eps2.s.GraphicDrawCircle(10, 20, 5, 1);
    EXPECT_EQ(AppendedLines("", eps2.s.NetEpsString()),
              (std::vector<std::string>{"newpath 10  380 5 0 360 arc closepath", "  0.5 setlinewidth",
                                        "  0 0 0 setrgbcolor", "stroke"}));
    Drawer svg;
    svg.s.SVG(true);
    svg.s.GraphicDrawCircle(10, 20, 5, 2);
    // Mode 7 is no known fill mode and must add nothing, so the text holds just the mode 2 circle.
    svg.s.GraphicDrawCircle(10, 20, 5, 7);
    EXPECT_EQ(svg.s.NetSVGString(), "\r\n<circle id=\"\" cx=\"10\" cy=\"20\" r=\"5\" stroke=\"none\" fill=\"rgb(0,0,0)\" "
                                    "stroke-dasharray= \"none\" fill-opacity=\"1\"/>");
}

TEST(Circles, ScreenFillModes) {
    Drawer d;
    cStereonetProbe::CurrentLineColor(d.s, 1);
    cStereonetProbe::CurrentFillColor(d.s, 2);
    d.s.GraphicDrawCircle(5, 5, 3, 0);
    d.s.GraphicDrawCircle(5, 5, 3, 1);
    d.s.GraphicDrawCircle(5, 5, 3, 2);
    ASSERT_EQ(d.pic.circles.size(), 3u);
    EXPECT_EQ(d.pic.circles[0].fillStyle, vb::vbFSSolid);
    EXPECT_EQ(d.pic.circles[0].color, 1);
    EXPECT_EQ(d.pic.circles[1].fillStyle, vb::vbFSTransparent);
    // A fill without outline is still drawn with an edge on screen, so the edge takes the fill
    // colour.
    EXPECT_EQ(d.pic.circles[2].color, 2);
    EXPECT_EQ(d.pic.circles[2].fillColor, 2);
}

TEST(Arcs, KeptPointsRunFromTheEndBackToTheStart) {
    for (int format = 0; format < 2; ++format) {
        Drawer d;
        if (format == 0) d.s.EPS2(true); else d.s.SVG(true);
        // While points are kept, the arc goes to the point list and no text is written.
        cStereonetProbe::KeepCirclePoints(d.s, true);
        d.s.GraphicDrawArc(100, 100, 40, 0, 90, 0, false);
        EXPECT_EQ(d.s.NetEpsString() + d.s.NetSVGString(), "");
        // 13 points divide the quarter turn into 12 steps. The list counts from 1.
        ASSERT_EQ(cStereonetProbe::CirclePointCount(d.s), 13);
        EXPECT_NEAR(cStereonetProbe::CirclePointX(d.s, 1), 140, 1e-4);  // east
        EXPECT_NEAR(cStereonetProbe::CirclePointY(d.s, 1), 100, 1e-4);
        EXPECT_NEAR(cStereonetProbe::CirclePointX(d.s, 13), 100, 1e-4);  // north
        EXPECT_NEAR(cStereonetProbe::CirclePointY(d.s, 13), 60, 1e-4);
    }
}

TEST(Arcs, DxfArcIsAnOpenPolylineWithTheExactEnd) {
    Drawer d;
    d.s.DXF(true);
    d.s.GraphicDrawArc(200, 200, 150, 350, 380, 1, false);
    const std::string& t = d.s.NetDXFString();
    // Azimuths 350 to 380 become 100 down to 70 degrees. Steps of 2 degrees give 16 points, and
    // the exact end is appended as the 17th even though it coincides with the last step.
    EXPECT_EQ(PolylineVertices(t, 0), 17);
    EXPECT_NE(t.find(" 70\r\n128\r\n"), std::string::npos);
    const auto lines = SplitLines(t);
    // First vertex at 70 degrees, last two at 100 degrees (document y = 400 - picture y).
    const float x1 = std::stof(lines[22]), y1 = std::stof(lines[24]);
    EXPECT_NEAR(x1, 200 + 150 * std::cos(70 * M_PI / 180), 1e-3);
    EXPECT_NEAR(y1, 400 - (200 - 150 * std::sin(70 * M_PI / 180)), 1e-3);
    // Code and value lines alternate, so the last y is at the end, the last x two lines earlier,
    // and the previous vertex four lines before each.
    EXPECT_EQ(lines[lines.size() - 1], lines[lines.size() - 5]);
    EXPECT_EQ(lines[lines.size() - 3], lines[lines.size() - 7]);
}

TEST(Arcs, SvgArcOverHalfATurnIsTheLargeArc) {
    // The flags are rotation, large arc and sweep. The span decides, not the raw angles: 350 to
    // 380 is 30 degrees and small, 170 to 355 is 185 and large, and exactly 180 still counts as
    // small.
    const struct { float start, end; const char* flags; } cases[] = {
        {0, 270, " 0 1 1 "}, {0, 90, " 0 0 1 "}, {350, 380, " 0 0 1 "}, {170, 355, " 0 1 1 "}, {90, 270, " 0 0 1 "}};
    for (const auto& c : cases) {
        Drawer d;
        d.s.SVG(true);
        d.s.GraphicDrawArc(100, 100, 50, c.start, c.end, 1, false);
        const auto lines = AppendedLines("", d.s.NetSVGString());
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_NE(lines[2].find(std::string("A 50 50") + c.flags), std::string::npos) << c.start << " " << c.end;
        // The line ends the path data at once, since an arc not joined to the centre has no
        // closing line.
        EXPECT_EQ(lines[2].back(), '"');
    }
}

TEST(Arcs, SvgAndPostScriptLayouts) {
    Drawer svg;
    svg.s.SVG(true);
    svg.s.ObjectID("arc");
    svg.s.GraphicDrawArc(100, 100, 50, 0, 90, 0, true);
    // Azimuth 0 starts at the top (100, 50) and 90 ends at the right (150, 100); the line to the
    // centre closes the slice.
    EXPECT_EQ(AppendedLines("", svg.s.NetSVGString()),
              (std::vector<std::string>{"<path id=\"arc\"", "  d=\"M100 50", "     A 50 50 0 0 1 150 100",
                                        "     L 100 100 Z\"",
                                        "     stroke=\"rgb(0,0,0)\" stroke-width=\"0.5\" stroke-dasharray= \"none\" "
                                        "stroke-opacity=\"1\" fill=\"rgb(0,0,0)\" fill-opacity=\"1\"/>"}));
    Drawer eps2;
    eps2.s.EPS2(true);
    eps2.s.GraphicDrawArc(100, 100, 50, 0, 90, 1, true);
    // Starting with a moveto to the centre makes arc draw the first radius, and closepath adds the
    // second. East is written as 360 rather than 0.
    EXPECT_EQ(AppendedLines("", eps2.s.NetEpsString()),
              (std::vector<std::string>{"newpath", "100 300 moveto 100 300 50 360 90 arc", "    closepath",
                                        "0.5 setlinewidth", "0 0 0 setrgbcolor", "stroke"}));
    Drawer eps;
    eps.s.EPS(true);
    eps.s.GraphicDrawArc(100, 100, 50, 0, 90, 0, false);
    EXPECT_EQ(CountOf(eps.s.NetEpsString(), "gsave"), CountOf(eps.s.NetEpsString(), "grestore"));
    EXPECT_NE(eps.s.NetEpsString().find("      100 300 50 360 90 arc"), std::string::npos);
}

TEST(Arcs, ScreenArcGoesCounterClockwiseFromTheEndAngle) {
    Drawer d;
    d.s.GraphicDrawArc(100, 100, 50, 0, 90, 1, true);
    ASSERT_EQ(d.pic.circles.size(), 1u);
    // A negative angle makes the VB Circle method draw the radius to that end. East has to be 360
    // degrees, because 0 could not carry the sign.
    EXPECT_NEAR(*d.pic.circles[0].start, -2 * M_PI, 1e-5);  // -a(90) = -360 degrees
    EXPECT_NEAR(*d.pic.circles[0].end, -M_PI / 2, 1e-5);    // -a(0) = -90 degrees
}

TEST(Sectors, DxfVertices) {
    Drawer a;
    a.s.DXF(true);
    a.s.GraphicDrawSector(200, 200, 150, 0, 90, true);
    EXPECT_EQ(CountOf(a.s.NetDXFString(), "HATCH"), 1);
    EXPECT_EQ(PolylineVertices(a.s.NetDXFString(), 0), 25);
    EXPECT_EQ(FirstPolylineX(a.s.NetDXFString()), "200");  // the outline starts at the centre

    Drawer half;
    half.s.DXF(true);
    half.s.GraphicDrawSector(200, 200, 150, 90, 270, false);
    EXPECT_EQ(CountOf(half.s.NetDXFString(), "HATCH"), 0);
    // The ends of a half turn lie on one diameter, so the straight closing edge already passes
    // through the centre.
    EXPECT_NE(FirstPolylineX(half.s.NetDXFString()), "200");  // no centre vertex for a half turn
    Drawer quarter;
    quarter.s.DXF(true);
    quarter.s.GraphicDrawSector(200, 200, 150, 90, 180, false);
    EXPECT_EQ(FirstPolylineX(quarter.s.NetDXFString()), "200");
}

TEST(Sectors, OtherFormats) {
    Drawer svg;
    svg.s.SVG(true);
    svg.s.GraphicDrawSector(100, 100, 50, 0, 90, false);
    EXPECT_NE(svg.s.NetSVGString().find("fill=\"rgb(0,0,0)\" fill-opacity"), std::string::npos);
    EXPECT_NE(svg.s.NetSVGString().find(" Z\""), std::string::npos);

    Drawer eps;
    eps.s.EPS(true);
    // Sets red, held in the low byte. Colour parts are divided by 256, so 255 is written as 0.9961
    // and not as 1.
    eps.s.GraphicLongs(3, 0xFF);
    eps.s.GraphicDrawSector(100, 100, 50, 0, 90, false);
    const auto lines = AppendedLines("", eps.s.NetEpsString());
    // Counted from the back, because the stroke colour, the stroke and the restore are the final
    // three lines.
    EXPECT_EQ(lines[lines.size() - 3], "/DeviceRGB setcolorspace 0.9961 0 0 setcolor");
    EXPECT_EQ(lines[lines.size() - 2], "circle stroke");
    EXPECT_EQ(lines.back(), "grestore");
}

}  // namespace
