/*
 * Checks the symbols that PlotData, PlotAxis, PlotSymbol and plotSH place on a net, in SVG, EPS,
 * DXF and on the screen picture. Each test sets up a Net, switches on one text format or none, and
 * plots with a symbol code or axis kind. With no format on, the drawing arrives in pic as recorded
 * circles, points, lines and fills; otherwise it is read from the net's output string. Many checks
 * compare exact text, so spacing and line order in the output matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StereonetTestSupport.h"
#include "geometry/mOrvaneMain.h"

namespace {

// The default centre is (0, 0), so SVG coordinates are plain offsets from the net's centre. The
// height of 400 shows up in PostScript, where y runs upward: y = 20 is written as 380. pic comes
// before s so that it outlives the object drawing into it.
struct Net {
    explicit Net(float radius = 100, float cx = 0, float cy = 0) {
        s.TransferPicture(&pic);
        s.NetRadius(radius);
        s.NetCx(cx);
        s.NetCy(cy);
        cStereonetProbe::PCTScaleHeight(s, 400);
    }
    RecordingPicture pic{400, 400};
    cStereonet s;
};

float Attr(const std::string& t, const std::string& name) {
    // The leading space keeps a short name such as r from matching the end of a longer attribute
    // name. The 3 skips that space, the equals sign and the quote. A missing attribute gives NAN,
    // which fails every near or equal comparison.
    const auto pos = t.find(" " + name + "=\"");
    return pos == std::string::npos ? NAN : std::stof(t.substr(pos + name.size() + 3));
}

TEST(PlotData, MissingDatumDrawsNothing) {
    Net n;
    n.s.SVG(true);
    n.s.EPS(false);
    // A dip of -1 marks the datum as missing, whatever the direction says.
    n.s.PlotData("L", -1, 120, 4, 0);
    EXPECT_EQ(n.s.NetSVGString(), "");
}

TEST(PlotData, PoleOfAPlaneAsOpenCircle) {
    Net n;
    n.s.SVG(true);
    n.s.PlotData("P", 30, 120, 4, 0xFF);
    const std::string& t = n.s.NetSVGString();
    // The pole of plane 30/120 has trend 300 and plunge 60, so its radius is 100 * sqrt(1 - 0.866)
    // = 36.60. Then x = 36.60 * sin(300) = -31.70 and y = -36.60 * cos(300) = -18.30.
    EXPECT_NEAR(Attr(t, "cx"), -31.70, 0.005);
    EXPECT_NEAR(Attr(t, "cy"), -18.30, 0.005);
    EXPECT_NEAR(Attr(t, "r"), 100.0f / 15, 1e-3);
    EXPECT_NE(t.find("fill=\"none\""), std::string::npos);
}

TEST(PlotData, SymbolSizesAndDots) {
    Net cross(150);
    cross.s.SVG(true);
    // A plunge of 90 lands on the centre, so only the symbol's own size remains: 150 / 15 = 10 on
    // each side.
    cross.s.PlotData("L", 90, 0, 2, 0);
    EXPECT_NE(cross.s.NetSVGString().find("d=\"M-10 0 L 10 0\""), std::string::npos);
    EXPECT_NE(cross.s.NetSVGString().find("d=\"M0 -10 L 0 10\""), std::string::npos);

    Net dot;
    dot.s.SVG(true);
    dot.s.PCTHeightScale(2);
    dot.s.GroupID("Data");
    dot.s.ObjectID("_x");
    dot.s.PlotData("L", 90, 0, 25, 0);
    EXPECT_FLOAT_EQ(Attr(dot.s.NetSVGString(), "r"), 2.5f);
    // After drawing, ObjectID holds the group name joined to the id set before the call.
    EXPECT_EQ(dot.s.ObjectID(), "Data_x");

    for (int code : {61, 81}) {
        Net n;
        n.s.SVG(true);
        n.s.PlotData("L", 90, 0, code, 0);
        EXPECT_EQ(n.s.NetSVGString().find("<circle"), std::string::npos) << code;
        EXPECT_NE(n.s.NetSVGString().find("<path"), std::string::npos) << code;
    }
}

TEST(PlotData, ScreenAndVectorFormsDiffer) {
    Net screen;
    screen.s.PlotData("L", 90, 0, 1, 9);
    ASSERT_EQ(screen.pic.circles.size(), 1u);
    EXPECT_EQ(screen.pic.circles[0].fillStyle, vb::vbFSSolid);
    screen.s.PlotData("L", 90, 0, 0, 9);
    EXPECT_EQ(screen.pic.points.size(), 1u);
    screen.s.PlotData("L", 90, 0, 10, 9);
    // The size is 1 after three plots, so codes 1 and 0 caused no flood fill and only code 10 did.
    // Its border is the datum's colour, which has to match the outline for the fill to stop there.
    ASSERT_EQ(screen.pic.fills.size(), 1u);
    EXPECT_EQ(screen.pic.fills[0].border, 9);

    Net vector;
    vector.s.SVG(true);
    vector.s.PlotData("L", 90, 0, 1, 9);
    vector.s.PlotData("L", 90, 0, 10, 9);
    vector.s.PlotData("L", 90, 0, 16, 9);
    vector.s.PlotData("L", 90, 0, -3, 9);
    // Half the symbol size is 100 / 15 / 2 = 3.33. The four codes together must leave just this
    // one horizontal stroke, so the whole string is compared, including the space after
    // stroke-dasharray=.
    const float half = 100.0f / 15 / 2;
    EXPECT_EQ(vector.s.NetSVGString(),
              "\r\n<path id=\"\" d=\"M" + mOrvaneMain::SingleToDotString(-half) + " 0 L " +
                  mOrvaneMain::SingleToDotString(half) +
                  " 0\" stroke=\"rgb(9,0,0)\" stroke-width=\"0.5\" stroke-dasharray= \"none\"/>");
    EXPECT_TRUE(vector.pic.fills.empty());
}

TEST(PlotAxis, SymbolOfEachAxisKind) {
    // Each mark is a piece of text typical of the symbol expected for that kind, not its full
    // output.
    const struct { const char* kind; const char* mark; } cases[] = {
        {"F", "stroke=\"none\" fill="}, {"B", " Z\" stroke="}, {"M", "id=\"-2\""}, {"I", "id=\"-2\""},
        {"S", "_empty-triangle"},     {"X", "<circle"},
    };
    for (const auto& c : cases) {
        Net n;
        n.s.SVG(true);
        n.s.PlotAxis(c.kind, 40, 100, 0);
        EXPECT_NE(n.s.NetSVGString().find(c.mark), std::string::npos) << c.kind;
        EXPECT_EQ(n.pic.DrawWidth(), 1) << c.kind;  // the picture's width is restored
    }
    // Kinds are matched by exact case: F draws but f does not, and an empty kind draws nothing.
    for (const char* kind : {"f", "C", ""}) {
        Net n;
        n.s.SVG(true);
        n.s.PlotAxis(kind, 40, 100, 0);
        EXPECT_EQ(n.s.NetSVGString(), "") << kind;
    }
}

TEST(PlotSymbol, StressMarksAlwaysDrawTheirOuterShape) {
    Net n;
    n.s.SVG(true);
    n.s.GroupID("Stress");
    n.s.GraphicSingles(27, 2);
    float x = 50, y = 60;
    // Neither of the two options switched on for the second net is set here, so the outer shape
    // must be the only element written.
    n.s.PlotSymbol(x, y, 3, 8, 0);
    EXPECT_EQ(n.s.ObjectID(), "Stress_sigma-2-external-line");
    EXPECT_EQ(CountOf(n.s.NetSVGString(), "<path"), 1);
    EXPECT_EQ(CountOf(n.s.NetSVGString(), "<circle"), 0);

    Net all;
    all.s.SVG(true);
    all.s.GroupID("Stress");
    all.s.GraphicBooleans(27, -1);
    all.s.GraphicBooleans(28, -1);
    all.s.GraphicSingles(27, 1);
    all.s.PlotSymbol(x, y, 3, 7, 0);
    const std::string& t = all.s.NetSVGString();
    EXPECT_NE(t.find("id=\"Stress_sigma-1-center\""), std::string::npos);
    EXPECT_NE(t.find("id=\"Stress_sigma-1-center-border\""), std::string::npos);
    // Attr returns the first match, so the text is cut at the outer shape to skip the r of any
    // element before it. The expected radius is 2 * 3 * 1.01 = 6.06.
    EXPECT_NEAR(Attr(t.substr(t.find("external-line")), "r"), 2 * 3 * 1.01f, 1e-4);
}

TEST(PlotSymbol, CrossesInThePostScriptFlavours) {
    Net eps;
    eps.s.EPS(true);
    float x = 10, y = 20;
    eps.s.PlotSymbol(x, y, 2, 3, 0);
    // For centre (10, 20) and size 2, x runs from 8 to 12 and y is 400 - 20 = 380 plus or minus 2.
    // Both diagonals share one path and are stroked once.
    EXPECT_EQ(AppendedLines("", eps.s.NetEpsString()),
              (std::vector<std::string>{"/box   %Inclined cross", "    {newpath", "      8 382 moveto",
                                        "      12 378 lineto", "      8 378 moveto", "      12 382 lineto",
                                        "      closepath", "    }def", "gsave", "box stroke", "grestore"}));
    Net eps2;
    eps2.s.EPS2(true);
    eps2.s.ObjectID("c");
    eps2.s.PlotSymbol(x, y, 2, 2, 0);
    // In this flavour each bar of the cross is a path of its own, and the second one leaves its -2
    // suffix in ObjectID.
    EXPECT_EQ(CountOf(eps2.s.NetEpsString(), "newpath"), 2);
    EXPECT_EQ(eps2.s.ObjectID(), "c-2");
}

// An SHmax or Shmin bar in PostScript is two segment pairs, each defined and stroked as the
// crosses are, in a graphics state of its own: the bar in the datum's colour, then its core
// named width first.
TEST(PlotSymbol, StressBarsInPostScriptAreTwoSegmentBoxes) {
    struct Case {
        const char* axis;
        const char* coreColour;
    };
    const Case cases[] = {{"max", "/DeviceRGB setcolorspace 0 0 0 setcolor"},
                          {"min", "/DeviceRGB setcolorspace 0.9961 0.9961 0.9961 setcolor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        Net eps;
        eps.s.EPS(true);
        eps.s.plotSH(c.axis, 30, 0x0000FF);
        const auto lines = AppendedLines("", eps.s.NetEpsString());
        // Two blocks of 13 lines: eight define the box, then come gsave, two lines of style, the
        // stroke and grestore. The second block starts at index 13.
        ASSERT_EQ(lines.size(), 26u);
        for (const std::size_t at : {std::size_t{0}, std::size_t{13}}) {
            EXPECT_EQ(lines[at], at == 0 ? "/box   % SH" : "/box   % SH-opposite direction");
            EXPECT_EQ(lines[at + 1], "    {newpath");
            EXPECT_NE(lines[at + 2].find(" moveto"), std::string::npos);
            EXPECT_NE(lines[at + 3].find(" lineto"), std::string::npos);
            EXPECT_NE(lines[at + 4].find(" moveto"), std::string::npos);
            EXPECT_NE(lines[at + 5].find(" lineto"), std::string::npos);
            EXPECT_EQ(lines[at + 6], "      closepath");
            EXPECT_EQ(lines[at + 7], "    }def");
            EXPECT_EQ(lines[at + 8], "gsave");
            EXPECT_EQ(lines[at + 11], "box stroke");
            EXPECT_EQ(lines[at + 12], "grestore");
        }
        // Full red is written as 0.9961, which is 255 / 256 to four places. In the first block the
        // colour is at 9 and the width at 10; the second reverses them, with the width at 22 and
        // the colour at 23.
        EXPECT_EQ(lines[9], "/DeviceRGB setcolorspace 0.9961 0 0 setcolor");
        EXPECT_NE(lines[10].find(" setlinewidth"), std::string::npos);
        EXPECT_NE(lines[22].find(" setlinewidth"), std::string::npos);
        EXPECT_EQ(lines[23], c.coreColour);
    }
}

TEST(PlotSymbol, DotsPerFormat) {
    Net eps;
    eps.s.EPS(true);
    float x = 10, y = 20;
    eps.s.PlotSymbol(x, y, 3, 1, 0);
    // The dot is a segment from a point to itself, so its visible size comes from the pen and not
    // from the path. The line width must be back at 1 afterwards.
    EXPECT_EQ(AppendedLines("", eps.s.NetEpsString()),
              (std::vector<std::string>{"  10 380 moveto", "  10 380 lineto stroke"}));
    EXPECT_EQ(eps.s.CurrentLineWidth(), 1.0f);
    Net dxf;
    dxf.s.DXF(true);
    dxf.s.PlotSymbol(x, y, 3, 1, 0);
    EXPECT_EQ(CountOf(dxf.s.NetDXFString(), "HATCH"), 1);
    EXPECT_EQ(CountOf(dxf.s.NetDXFString(), "LWPOLYLINE"), 0);
}

TEST(PlotSymbol, ScreenFillsOfSolidShapes) {
    Net n;
    float x = 50, y = 60;
    n.s.PlotSymbol(x, y, 3, 15, 7);
    ASSERT_EQ(n.pic.fills.size(), 1u);
    EXPECT_EQ(n.pic.fills[0].border, 7);
    EXPECT_EQ(n.pic.fills[0].fillColor, 7);
    // The solid style used for filling must not stay behind, or later outlines on the same picture
    // would be filled too.
    EXPECT_EQ(n.pic.FillStyle(), vb::vbFSTransparent);
    n.s.PlotSymbol(x, y, 3, 16, 7);
    // Calling back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(n.pic.lines.empty());
    EXPECT_TRUE(n.pic.lines.back().box);
}

}  // namespace
