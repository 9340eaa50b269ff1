/*
 * Pins down the drawing primitives: pen width and style, lines, polylines, texts and the central
 * cross. A call goes to a drawer set to EPS, EPS2, DXF or SVG, or to none of them, in which case
 * the picture records it, and the resulting text or record is compared. PostScript and DXF count y
 * from the bottom, so with a scale height of 100 a y of 10 is written as 90, while SVG keeps it.
 * Pen state lives in the drawer and carries over from one call to the next.
 */
#include <gtest/gtest.h>

#include "StereonetTestSupport.h"
#include "geometry/ScopedDecimalSeparator.h"

namespace {

// pic comes before s because s is handed its address: it is built first and destroyed last. The
// scale height equals the picture's 100, so flipped coordinates are simply 100 - y.
struct Drawer {
    Drawer() {
        s.TransferPicture(&pic);
        cStereonetProbe::PCTScaleHeight(s, 100);
    }
    RecordingPicture pic{200, 100};
    cStereonet s;
};

TEST(PenSetters, DrawWidthRoundsForThePictureAndWritesOnlyInTheFirstFlavour) {
    // The picture gets whole widths of at least 1: 0 and 0.4 both give 1, and 3 gives 4. The
    // drawer keeps the width exactly as handed in.
    const struct { float width, picture; } cases[] = {{0.7f, 1}, {1.5f, 2}, {3, 4}, {0.4f, 1}, {0, 1}};
    for (const auto& c : cases) {
        Drawer d;
        d.s.GraphicDrawWidth(c.width);
        EXPECT_EQ(d.pic.DrawWidth(), c.picture) << c.width;
        EXPECT_EQ(d.s.CurrentLineWidth(), c.width);
    }
    Drawer d;
    // A height scale of 2 halves the written width: 0.7 / 2 = 0.35.
    d.s.PCTHeightScale(2);
    // In the second flavour the setter writes nothing; setlinewidth goes out with the path
    // instead, as the line test below shows.
    d.s.EPS2(true);
    d.s.GraphicDrawWidth(0.7f);
    EXPECT_EQ(d.s.NetEpsString(), "");
    d.s.EPS(true);
    d.s.GraphicDrawWidth(0.7f);
    EXPECT_EQ(d.s.NetEpsString(), "\r\n0.35 setlinewidth");
}

TEST(PenSetters, LineStylesPerFormat) {
    Drawer d;
    d.s.EPS2(true);
    // Style 7 has no dash pattern, so four calls give three setdash lines, yet it is still stored
    // as the current style.
    for (int style : {0, 1, 2, 7}) d.s.GraphicDrawStyle(style);
    EXPECT_EQ(d.s.NetEpsString(), "\r\n[ ]  0  setdash\r\n[2  5]  0  setdash\r\n[5  2]  0  setdash");
    EXPECT_EQ(d.s.CurrentLineStyle(), 7);

    Drawer v;
    v.s.SVG(true);
    v.s.GraphicDrawStyle(2);
    v.s.GraphicDrawStyle(7);
    EXPECT_EQ(v.s.CurrentLineStyle(), 7);
    v.s.GraphicDrawLine(0, 0, 1, 1);
    // The dashes of style 2 stay in force, since 7 changed the stored number but not the pattern.
    EXPECT_NE(v.s.NetSVGString().find(" stroke-dasharray= \"5,2\"/>"), std::string::npos);

    Drawer screen;
    screen.s.GraphicDrawStyle(1);
    EXPECT_EQ(screen.pic.DrawStyle(), vb::vbDot);
    screen.s.GraphicDrawStyle(0);
    EXPECT_EQ(screen.pic.DrawStyle(), vb::vbSolid);
}

TEST(PenSetters, CommentsAndFontNames) {
    Drawer d;
    d.s.EPS2(true);
    d.s.GraphicComment("nothing in the second flavour");
    d.s.GraphicTextFontName(20);
    EXPECT_EQ(d.s.NetEpsString(), "");
    d.s.EPS(true);
    d.s.GraphicTextFontName(31);
    d.s.GraphicTextFontName(12);
    // Code 31 alone leaves a trace: 20 was sent to the second flavour, and 12 is not a listed
    // code. GraphicDrawText, in contrast, falls back to Helvetica for 12.
    EXPECT_EQ(d.s.NetEpsString(), "\r\n  /Times-Bold");
}

TEST(Lines, EachFormat) {
    // PostScript, SVG and DXF need a decimal point. With a comma as separator, numbers formatted
    // by locale would turn 1.5 into 1,5 and break the output.
    ScopedDecimalSeparator comma(",");
    Drawer eps;
    eps.s.EPS(true);
    eps.s.GraphicDrawLine(1.5f, 10, 20, 30);
    EXPECT_EQ(eps.s.NetEpsString(), "\r\n0.5 setlinewidth\r\n  1.5 90 moveto\r\n  20 70 lineto stroke");

    Drawer eps2;
    eps2.s.EPS2(true);
    cStereonetProbe::CurrentLineColor(eps2.s, 255);
    eps2.s.GraphicDrawLine(1.5f, 10, 20, 30);
    // PostScript colour parts are divided by 256, so 255 becomes 0.9961 and not 1. The empty first
    // string stems from the line break that opens the output.
    EXPECT_EQ(SplitLines(eps2.s.NetEpsString()),
              (std::vector<std::string>{"", "newpath", "  1.5 90 moveto", "  20 70 lineto", "  0.5 setlinewidth",
                                        "  0.9961 0 0 setrgbcolor", "stroke"}));

    Drawer svg;
    svg.s.SVG(true);
    svg.s.ObjectID("a<b");
    svg.s.GraphicDrawLine(1.5f, 10, 20, 30);
    EXPECT_EQ(svg.s.NetSVGString(), "\r\n<path id=\"a&lt;b\" d=\"M1.5 10 L 20 30\" stroke=\"rgb(0,0,0)\" "
                                    "stroke-width=\"0.5\" stroke-dasharray= \"none\"/>");

    Drawer dxf;
    dxf.s.DXF(true);
    dxf.s.GraphicDrawLine(1.5f, 10, 20, 30);
    EXPECT_EQ(dxf.s.NetDXFString().substr(0, 17), "\r\n  0\r\nLWPOLYLINE");

    Drawer screen;
    // Written straight into the drawer, bypassing the setters, so the recorded width and colour
    // can come from the drawer's stored pen alone.
    cStereonetProbe::CurrentLineWidth(screen.s, 2.5f);
    cStereonetProbe::CurrentLineColor(screen.s, 77);
    screen.s.GraphicDrawLine(1, 2, 3, 4);
    ASSERT_EQ(screen.pic.lines.size(), 1u);
    EXPECT_EQ(screen.pic.lines[0].color, 77);
    EXPECT_EQ(screen.pic.lines[0].width, 2);  // 2.5 to the even neighbour
}

TEST(Polylines, TwoVerticesAreASegmentWhateverTheFill) {
    // Element 0 is a filler: vertices are read from index 1, so a count of 2 means (1, 10) and (2,
    // 20).
    const std::vector<float> x{0, 1, 2}, y{0, 10, 20};
    Drawer eps;
    eps.s.EPS(true);
    // Two points enclose no area, so fill mode 2 and the closing flag are ignored and a stroked
    // segment comes out.
    eps.s.GraphicDrawPolyLine(x, y, 2, 2, true);
    EXPECT_EQ(AppendedLines("", eps.s.NetEpsString()),
              (std::vector<std::string>{"/DeviceRGB setcolorspace 0 0 0 setcolor", "0.5 setlinewidth",
                                        "  1 90 moveto", "  2 80 lineto stroke"}));
    Drawer svg;
    svg.s.SVG(true);
    svg.s.GraphicDrawPolyLine(x, y, 2, 2, false);
    EXPECT_EQ(svg.s.NetSVGString(), "\r\n<path d=\"M1 10 L 2 20\" stroke=\"rgb(0,0,0)\" stroke-width=\"0.5\" "
                                    "stroke-dasharray= \"none\"/>");
    Drawer dxf;
    dxf.s.DXF(true);
    dxf.s.GraphicDrawPolyLine(x, y, 2, 2, false);
    EXPECT_EQ(CountOf(dxf.s.NetDXFString(), "LWPOLYLINE"), 1);
    EXPECT_EQ(CountOf(dxf.s.NetDXFString(), "HATCH"), 0);
    Drawer none;
    none.s.SVG(true);
    // Fewer than two points write nothing at all.
    none.s.GraphicDrawPolyLine(x, y, 1, 0, false);
    none.s.GraphicDrawPolyLine(x, y, 0, 0, false);
    EXPECT_EQ(none.s.NetSVGString(), "");
}

TEST(Polylines, SvgFillModes) {
    const std::vector<float> x{0, 1, 2, 3}, y{0, 4, 5, 6};
    // Mode 0 strokes and fills, 1 strokes, 2 fills. The part left out is written as none, and its
    // opacity attribute is dropped.
    const struct { int mode; const char* tail; } cases[] = {
        {0, " stroke=\"rgb(255,0,0)\" stroke-width=\"0.5\" fill=\"rgb(0,0,255)\" stroke-dasharray= \"none\" "
            "stroke-opacity=\"1\" fill-opacity=\"1\"/>"},
        {1, " stroke=\"rgb(255,0,0)\" stroke-width=\"0.5\" fill=\"none\" stroke-dasharray= \"none\" "
            "stroke-opacity=\"1\"/>"},
        {2, " stroke=\"none\" fill=\"rgb(0,0,255)\" stroke-dasharray= \"none\" fill-opacity=\"1\"/>"},
    };
    for (const auto& c : cases) {
        Drawer d;
        d.s.SVG(true);
        d.s.ObjectID("p");
        d.s.GraphicLineColor(255);
        d.s.GraphicFillColor(0xFF0000);
        d.s.GraphicDrawPolyLine(x, y, 3, c.mode, true);
        EXPECT_EQ(d.s.NetSVGString(), std::string("\r\n<path id=\"p\" d=\"M1 4 L 2 5 L 3 6 Z\"") + c.tail) << c.mode;
    }
}

TEST(Polylines, PostScriptPathsAndPairedStates) {
    const std::vector<float> x{0, 1, 2, 3}, y{0, 4, 5, 6};
    Drawer eps2;
    eps2.s.EPS2(true);
    eps2.s.GraphicDrawPolyLine(x, y, 3, 1, true);
    EXPECT_EQ(SplitLines(eps2.s.NetEpsString())[4], "  3 94 lineto closepath");

    Drawer eps;
    eps.s.EPS(true);
    eps.s.GraphicDrawPolyLine(x, y, 3, 0, false);
    eps.s.GraphicDrawPolyLine(x, y, 3, 2, true);
    const std::string& t = eps.s.NetEpsString();
    // There is one gsave and grestore pair for each polyline; an unmatched gsave would leave its
    // state on the stack for whatever is drawn later. Mode 0 fills and strokes while mode 2 just
    // fills, hence two fills and one stroke, and the second polyline alone is closed.
    EXPECT_EQ(CountOf(t, "gsave"), 2);
    EXPECT_EQ(CountOf(t, "grestore"), 2);
    EXPECT_EQ(CountOf(t, "box fill"), 2);
    EXPECT_EQ(CountOf(t, "box stroke"), 1);
    EXPECT_EQ(CountOf(t, "closepath"), 1);
}

TEST(Polylines, ScreenDrawsOutlinesOnlyAndStaysInsideTheArrays) {
    Drawer d;
    const std::vector<float> x{0, 1, 2, 3}, y{0, 4, 5, 6};
    d.s.GraphicDrawPolyLine(x, y, 3, 2, true);
    // Mode 2 is fill without outline, yet the screen draws the outline: two sides and the closing
    // one.
    EXPECT_EQ(d.pic.lines.size(), 3u);
    Drawer e;
    // The count of 40 is cut to the three vertices the arrays hold after element 0, which leaves
    // two segments.
    e.s.GraphicDrawPolyLine(x, y, 40, 1, false);
    EXPECT_EQ(e.pic.lines.size(), 2u);
}

TEST(Texts, FontCodesPerFormat) {
    Drawer eps;
    eps.s.EPS(true);
    // Code 12 ends differently in each output: Helvetica in EPS, Calibri in EPS2, an empty family
    // in SVG, and on screen the font already set on the picture.
    eps.s.GraphicDrawText(10, 20, "a", 10, 0, 12);
    const auto lines = AppendedLines("", eps.s.NetEpsString());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  /Helvetica OrvaneReencode");  // re-encoded to Windows-1252 before use
    EXPECT_EQ(lines[1], "  /Helvetica");  // an unlisted code still names a font before selectfont
    EXPECT_EQ(lines[2], "  13 selectfont");

    Drawer eps2;
    eps2.s.EPS2(true);
    eps2.s.GraphicDrawText(10, 20, "a", 10, 0, 12);
    EXPECT_EQ(AppendedLines("", eps2.s.NetEpsString())[0], "/Calibri OrvaneReencode");
    EXPECT_EQ(AppendedLines("", eps2.s.NetEpsString())[1], "/Calibri findfont");

    Drawer symbol;  // the Symbol fonts keep their own encoding
    symbol.s.EPS(true);
    symbol.s.GraphicDrawText(10, 20, "s1", 10, 0, 41);
    EXPECT_EQ(AppendedLines("", symbol.s.NetEpsString())[0], "  /Symbol-Bold");

    Drawer svg;
    svg.s.SVG(true);
    svg.s.GraphicDrawText(10, 20, "a", 10, 0, 12);
    EXPECT_NE(svg.s.NetSVGString().find(" font-family=\"\" "), std::string::npos);

    Drawer screen;
    screen.pic.FontName("kept");
    screen.s.GraphicDrawText(10, 20, "a", 10, 5, 12);
    ASSERT_EQ(screen.pic.prints.size(), 1u);
    EXPECT_EQ(screen.pic.prints[0].font, "kept");
    screen.s.GraphicDrawText(10, 20, "b", 10, 5, 21);
    EXPECT_EQ(screen.pic.prints[1].font, "verdana");
    EXPECT_TRUE(screen.pic.prints[1].bold);
    // A Symbol-font text (sigma) is drawn on screen as the Greek letters in the family of the texts
    // beside it: no screen font is relied on to map Latin letters to Greek ones.
    for (const int code : {40, 41}) {
        screen.s.GraphicDrawText(10, 20, "s1:", 10, 5, code);
        // The literal is split because a hex escape swallows all hex digits that follow, so the 1
        // would be read as part of it. The letter s turns into sigma; the digit and the colon
        // stay.
        EXPECT_EQ(screen.pic.prints.back().text, "\xcf\x83" "1:");
        EXPECT_EQ(screen.pic.prints.back().font, "verdana");
        EXPECT_EQ(screen.pic.prints.back().bold, code == 41);
    }
}

TEST(Texts, BaselineSizeAndPlacement) {
    Drawer eps;
    eps.s.EPS(true);
    // The y handed in is the top of the text, while the vector formats place the baseline. For
    // size 10 that is 17 lower in EPS and SVG: 20 + 17 = 37 in SVG and 100 - 37 = 63 in EPS. DXF
    // uses 14.
    eps.s.GraphicDrawText(10, 20, "Mag", 10, 255, 20);
    EXPECT_EQ(AppendedLines("", eps.s.NetEpsString()),
              (std::vector<std::string>{"  /Helvetica OrvaneReencode", "  /Helvetica", "  13 selectfont",
                                        "/DeviceRGB setcolorspace 0.9961 0 0 setcolor",
                                        "  10 63 moveto", "  (Mag) show"}));
    Drawer eps2;
    eps2.s.EPS2(true);
    eps2.s.GraphicDrawText(10, 20, "Mag", 10, 255, 20);
    EXPECT_EQ(AppendedLines("", eps2.s.NetEpsString()),
              (std::vector<std::string>{"/Helvetica OrvaneReencode", "/Helvetica findfont", "  13 scalefont", "  setfont", "  newpath",
                                        "  0.9961 0 0 setrgbcolor", "  10 63 moveto", "  (Mag) show"}));
    Drawer svg;
    svg.s.SVG(true);
    svg.s.ObjectID("t");
    svg.s.GraphicDrawText(10, 20, "Mag", 10, 255, 20);
    EXPECT_EQ(svg.s.NetSVGString(),
              "\r\n<text id=\"t\" x=\"10\" y=\"37\" font-family=\"sans-serif, Helvetica, Arial\" font-size=\"11pt\" "
              "font-weight=\"bold\" stroke=\"none\" fill=\"rgb(255,0,0)\" text-anchor=\"left\">Mag</text>");
    Drawer dxf;
    dxf.s.DXF(true);
    dxf.s.GraphicDrawText(10, 20, "Mag", 10, 255, 20);
    EXPECT_EQ(cStereonetProbe::DXFTextColor(dxf.s), 255);
    EXPECT_NE(dxf.s.NetDXFString().find("  10\r\n10\r\n  20\r\n66\r\n"), std::string::npos);  // 100 - (20 + 10 + 4)

    Drawer screen;
    screen.s.DisplayTextSize(1);
    screen.s.GraphicDrawText(10, 20, "x", 10, 3, 20);
    ASSERT_EQ(screen.pic.prints.size(), 1u);
    EXPECT_FLOAT_EQ(screen.pic.prints[0].size, cStereonet::kLeastScreenTextSize) << "10 x 0.8, raised to the least";
    EXPECT_EQ(screen.pic.prints[0].x, 10);
    EXPECT_EQ(screen.pic.prints[0].y, 20);
    screen.s.GraphicDrawText(10, 20, "x", 0, 3, 20);
    // Size 0 is not raised to the least size but prints nothing, so the count stays at 1.
    EXPECT_EQ(screen.pic.prints.size(), 1u);
}

// On screen every text is whole inside its picture and at least as high as the read-outs' text:
// one across an edge is moved in (across the right edge, a pixel further for the ink a bold
// letter puts past its advance), one larger than the picture is left out; a picture too small
// for legible texts draws none. The vector texts keep the places they were given.
TEST(Texts, ScreenTextsLieWholeInsideThePictureAtALegibleSize) {
    const float least = cStereonet::kLeastScreenTextSize;
    const struct Case {
        const char* what;
        float x, y;
        std::string text;
        float size;  // as handed in; the screen shows 0.8 of it
        bool drawn;
        float size2, x2, y2;  // what the picture was given
    } cases[] = {
        {"inside", 20, 20, "90", 20, true, 16, 20, 20},
        {"across the right edge", 195, 20, "90", 20, true, 16, 200 - 2 * 16 - 1, 20},
        {"across the left and bottom edges", -5, 95, "180", 20, true, 16, 0, 100 - 1.5f * 16},
        {"above the top edge", 50, -11, "N", 20, true, 16, 50, 0},
        {"too small: raised", 20, 20, "90", 5, true, least, 20, 20},
        {"too small, at the edge: raised and moved in", 199, 99, "90", 5, true, least, 200 - 2 * least - 1, 100 - 1.5f * least},
        {"wider than the picture", 0, 0, "MaxFreq:14.02 of 2000 data", 20, false, 0, 0, 0},
        {"higher than the picture", 0, 0, "9", 100, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Drawer d;
        d.pic.charWidth = 1;
        d.pic.lineHeight = 1.5f;
        d.s.DisplayTextSize(1);
        d.s.GraphicDrawText(c.x, c.y, c.text, c.size, 0, 20);
        ASSERT_EQ(d.pic.prints.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        const auto& p = d.pic.prints[0];
        EXPECT_FLOAT_EQ(p.size, c.size2);
        EXPECT_FLOAT_EQ(p.x, c.x2);
        EXPECT_FLOAT_EQ(p.y, c.y2);
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + d.pic.TextWidth(p.text), 200.0f + 1e-3f);
        EXPECT_LE(p.y + d.pic.TextHeight(p.text), 100.0f + 1e-3f);
    }
    // The legibility of a size as the pictures ask it, and the texts switched off.
    Drawer d;
    d.s.DisplayTextSize(1);
    EXPECT_FALSE(d.s.ScreenTextLegible(10));  // 8 points
    EXPECT_TRUE(d.s.ScreenTextLegible(11));   // 8.8 points
    d.s.ScreenTexts(false);
    d.s.GraphicDrawText(20, 20, "90", 20, 0, 20);
    EXPECT_TRUE(d.pic.prints.empty());
    // The vector text keeps the place it was given, beyond the edge.
    Drawer svg;
    svg.s.SVG(true);
    svg.s.ObjectID("t");
    svg.s.GraphicDrawText(195, 20, "90", 20, 0, 20);
    EXPECT_NE(svg.s.NetSVGString().find("x=\"195\""), std::string::npos) << svg.s.NetSVGString();
}

TEST(Texts, UserTextsAreEscapedPerFormat) {
    const std::string text = "a(b)c\\d <&> \"q\"";
    Drawer eps;
    eps.s.EPS(true);
    eps.s.GraphicDrawText(0, 0, text, 10, 0, 20);
    EXPECT_EQ(AppendedLines("", eps.s.NetEpsString()).back(), "  (a\\(b\\)c\\\\d <&> \"q\") show");
    Drawer eps2;
    eps2.s.EPS2(true);
    // Unescaped, the closing parenthesis would end the string and showpage would run as an
    // operator. The line break is written as backslash n, which keeps the string on one output
    // line.
    eps2.s.GraphicDrawText(0, 0, "x)\nshowpage (", 10, 0, 20);
    EXPECT_EQ(AppendedLines("", eps2.s.NetEpsString()).back(), "  (x\\)\\nshowpage \\() show");
    Drawer svg;
    svg.s.SVG(true);
    svg.s.ObjectID("i\"d");
    svg.s.GraphicDrawText(0, 0, text, 10, 0, 20);
    const std::string& t = svg.s.NetSVGString();
    EXPECT_NE(t.find("<text id=\"i&quot;d\""), std::string::npos);
    EXPECT_NE(t.find(">a(b)c\\d &lt;&amp;&gt; &quot;q&quot;</text>"), std::string::npos);
}

TEST(Primitives, SecondDxfSwitchNeitherWritesNorPaints) {
    // With this switch alone, shapes and texts reach neither the strings nor the picture. Pen
    // state is still updated: a width of 3 arrives in the drawer as 3 and in the picture as 4.
    Drawer d;
    d.s.DXF2(true);
    const std::vector<float> x{0, 1, 2, 3}, y{0, 4, 5, 6};
    d.s.GraphicDrawLine(0, 0, 1, 1);
    d.s.GraphicDrawPolyLine(x, y, 3, 0, true);
    d.s.GraphicDrawText(0, 0, "t", 10, 0, 20);
    d.s.GraphicDrawCircle(5, 5, 3, 0);
    d.s.GraphicDrawArc(5, 5, 3, 0, 90, 0, false);
    d.s.GraphicDrawSector(5, 5, 3, 0, 90, true);
    d.s.GraphicDrawWidth(3);
    EXPECT_EQ(d.s.NetEpsString() + d.s.NetDXFString() + d.s.NetSVGString(), "");
    EXPECT_TRUE(d.pic.lines.empty() && d.pic.circles.empty() && d.pic.prints.empty());
    EXPECT_EQ(d.pic.DrawWidth(), 4);
    EXPECT_EQ(d.s.CurrentLineWidth(), 3);
}

TEST(Primitives, CentralCrossInTheFirstFlavourOnly) {
    Drawer d;
    d.s.EPS(true);
    // The centre is flipped to 100 - 40 = 60, and each arm reaches a tenth of the radius 20, that
    // is 2, to either side.
    d.s.GraphicDrawCentralCross(50, 40, 20);
    EXPECT_EQ(AppendedLines("", d.s.NetEpsString()),
              (std::vector<std::string>{"% Draw central cross", "  48 60 moveto", "  52 60 lineto stroke",
                                        "  50 58 moveto", "  50 62 lineto stroke"}));
}

}  // namespace
