/*
 * Checks the marks that plotStriae and plotTangent draw for a slip line on a plane, as SVG or EPS
 * text and as calls on a recording picture. Each test builds a fresh Net, selects a text format or
 * leaves them off to draw on the screen picture, may set numbered style options, and plots one
 * datum per net. The result is read back from the net's output string or from the fills held by
 * pic. Arrow shapes go through PathPoints, and expected positions on the net come from the
 * equal-area radius sqrt(1 - sin(plunge)).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "StereonetTestSupport.h"

namespace {

// The net is centred at (150, 150) with radius 100, and the expected coordinates below are built
// on those numbers. pic is declared before s, so it is constructed first and destroyed last; s
// draws into it through the pointer passed in the constructor.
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

// The points of the SVG path whose id is given.
std::vector<std::pair<float, float>> PathPoints(const std::string& svg, const std::string& id) {
    std::vector<std::pair<float, float>> pts;
    const auto at = svg.find("id=\"" + id + "\" d=\"M");
    if (at == std::string::npos) return pts;
    // The 10 is the fixed part of the search text: 4 characters for id=" and 6 from the closing
    // quote through the M. Reading therefore starts at the first x.
    const auto start = at + id.size() + 10;
    std::istringstream in(svg.substr(start, svg.find('"', start) - start));
    float x, y;
    std::string tok;
    in >> x >> y;
    // The pair after M is point 0, and each "L x y" adds another. Any other token ends the loop,
    // so a closing Z adds no point. An id that is not found gives an empty vector, which is why
    // callers assert the size before indexing.
    pts.push_back({x, y});
    while (in >> tok && tok == "L" && in >> x >> y) pts.push_back({x, y});
    return pts;
}

TEST(Striae, MissingLineDrawsNothingAndKeepsTheSymbol) {
    Net n;
    n.s.EPS(true);
    int symbol = 3;
    // A line of 0, 0 counts as missing even though the plane 40, 90 is valid. The call must leave
    // before it writes the heading comment or changes the symbol.
    n.s.plotStriae(40, 90, 0, 0, "SA", symbol, 0);
    EXPECT_EQ(symbol, 3);
    EXPECT_EQ(n.s.NetEpsString(), "");
}

TEST(Striae, StructureCodesReplaceTheSymbol) {
    const struct { const char* code; int symbol; const char* id; } cases[] = {
        {"SA", 4, "_stylolith-peak-2"}, {"FA", 5, "_axis"}, {"XA", 6, "_axis"}};
    for (const auto& c : cases) {
        Net n;
        n.s.SVG(true);
        int symbol = 3;
        // The symbol is passed by reference: it goes in as 3 and comes back as the number
        // belonging to the structure code, which then decides the mark drawn in place of an arrow.
        n.s.plotStriae(40, 90, 30, 100, c.code, symbol, 0xFF);
        EXPECT_EQ(symbol, c.symbol) << c.code;
        EXPECT_NE(n.s.NetSVGString().find(std::string("id=\"") + c.id + "\""), std::string::npos) << c.code;
        EXPECT_EQ(n.s.NetSVGString().find("striae-arrow"), std::string::npos) << c.code;
    }
    Net eps;
    eps.s.EPS(true);
    int symbol = 3;
    eps.s.plotStriae(40, 90, 30, 100, "SA", symbol, 0xFF);
    const std::string& t = eps.s.NetEpsString();
    // The output opens with a line break, so index 0 is the empty text before it and the heading
    // is at index 1.
    EXPECT_EQ(SplitLines(t)[1], "% Draw striae");
    EXPECT_EQ(SplitLines(t)[2], "% Stylolite peak: Oblique cross in circle");
    EXPECT_EQ(CountOf(t, "gsave"), CountOf(t, "grestore"));
}

TEST(Striae, UnknownSymbolWritesOnlyTheComment) {
    Net n;
    n.s.EPS(true);
    int symbol = 9;
    n.s.plotStriae(40, 90, 30, 100, "NX", symbol, 0);
    // The heading is written before the symbol is looked at, so symbol 9 still leaves this one
    // line.
    EXPECT_EQ(n.s.NetEpsString(), "\r\n% Draw striae");
}

TEST(Striae, UndefinedSenseDrawsThePointCircleOnly) {
    Net n;
    n.s.SVG(true);
    // With this option on, the circle is filled in the datum's colour and outlined in black. With
    // it off, as in the second net, the outline takes the colour and the fill is white. Colour
    // 0xFF gives rgb(255,0,0) because red is the low byte.
    n.s.GraphicBooleans(6, -1);
    int symbol = 3;
    n.s.plotStriae(40, 90, 30, 100, "XX", symbol, 0xFF);
    const std::string& t = n.s.NetSVGString();
    EXPECT_EQ(CountOf(t, "<circle"), 1);
    EXPECT_EQ(CountOf(t, "<path"), 0);
    EXPECT_NE(t.find("stroke=\"rgb(0,0,0)\" stroke-width=\"0.5\" fill=\"rgb(255,0,0)\""), std::string::npos);

    Net open;
    open.s.SVG(true);
    open.s.plotStriae(40, 90, 30, 100, "XX", symbol, 0xFF);
    EXPECT_NE(open.s.NetSVGString().find("stroke=\"rgb(255,0,0)\" stroke-width=\"0.5\" fill=\"rgb(255,255,255)\""),
              std::string::npos);
}

TEST(Striae, StrikeSlipArrowsStartBesideTheSlipPoint) {
    Net n;
    n.s.SVG(true);
    n.s.GraphicSingles(6, 3);  // c = 3.01, offset 1.8 degrees on R = 100
    int symbol = 3;
    n.s.plotStriae(80, 90, 10, 0, "XD", symbol, 0);
    const auto first = PathPoints(n.s.NetSVGString(), "_striae-arrow-1");
    const auto second = PathPoints(n.s.NetSVGString(), "_striae-arrow-2");
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    // For plunge 10, r = sqrt(1 - 0.1736) = 0.909, which puts the slip point 90.9 north of the
    // centre. Turning it by 1.8 degrees either way moves x by about 2.86, to 152.86 and 147.14.
    const double d = 3.14159265358 / 180, r = std::sqrt(1 - std::sin(10 * d));
    EXPECT_NEAR(first[0].first, 150 + 100 * r * std::sin(1.8 * d), 1e-3);   // dextral: first at +off
    EXPECT_NEAR(second[0].first, 150 + 100 * r * std::sin(-1.8 * d), 1e-3);
    // Picture y grows downward, so a positive difference of 15 * 1.2 = 18 means south.
    EXPECT_NEAR(first[1].second - first[0].second, 15 * 1.2f, 1e-3);         // points back to the south
    EXPECT_NEAR(second[1].second - second[0].second, -15 * 1.2f, 1e-3);      // points north
}

TEST(Striae, ReverseArrowLiesOnTheOtherSide) {
    Net n;
    n.s.SVG(true);
    int symbol = 3;
    n.s.plotStriae(30, 90, 30, 90, "IX", symbol, 0);
    const auto pts = PathPoints(n.s.NetSVGString(), "_striae-arrow");
    ASSERT_EQ(pts.size(), 6u);
    const double d = 3.14159265358 / 180;
    // sqrt(1 - 0.5) * 100 = 70.71, so x0 = 220.71. The tip is expected at 202.71 and the tail at
    // 229.71, so the arrow points back to the centre.
    const float x0 = static_cast<float>(150 + 100 * std::sqrt(1 - std::sin(30 * d)));
    EXPECT_NEAR(pts[3].first, x0 - 18, 1e-3);  // tip: L k / P toward theta + 180
    EXPECT_NEAR(pts[0].first, x0 + 9, 1e-3);   // tail: L k / 2P toward theta
    EXPECT_NEAR(pts[3].second, 150, 1e-3);
}

TEST(Striae, ShaftLengthByHeadStyle) {
    // The f suffix keeps the cosine expression in float; a double here would be a narrowing
    // conversion, which brace initialisation rejects.
    const struct { int head; float shaft; } cases[] = {
        {1, 15}, {2, 12}, {3, 15 - 10 * std::cos(45 * 3.14159265358f / 180)}, {7, 0}};
    for (const auto& c : cases) {
        Net n;
        n.s.SVG(true);
        n.s.GraphicIntegers(9, c.head);
        int symbol = 3;
        n.s.plotStriae(30, 90, 30, 90, "NX", symbol, 0);
        const auto pts = PathPoints(n.s.NetSVGString(), "_striae-arrow");
        ASSERT_EQ(pts.size(), 6u) << c.head;
        // Taking x0 from the tail leaves the shaft length as the only thing measured. Scaled by
        // 1.2, the expected ends are 18, 14.4, 9.51 and 0 ahead of the point.
        const float x0 = pts[0].first - (-7.5f * 1.2f);  // the tail lies L/2 behind the point
        EXPECT_NEAR(pts[1].first - x0, c.shaft * 1.2f, 1e-3) << c.head;
    }
}

TEST(Striae, ScreenFillsHeadsOnlyAtSmallScales) {
    for (float scale : {1.0f, 2.25f}) {
        Net n;
        n.s.PCTHeightScale(scale);
        n.s.GraphicIntegers(9, 4);
        int symbol = 3;
        n.s.plotStriae(30, 90, 30, 90, "NX", symbol, 0xFF);
        // Head style 4 is flood-filled at scale 1 but not at 2.25, so 2.25 itself already belongs
        // to the unfilled side.
        EXPECT_EQ(n.pic.fills.size(), scale < 2.25f ? 1u : 0u) << scale;
        if (!n.pic.fills.empty()) {
            EXPECT_EQ(n.pic.fills[0].border, vb::RGB(1, 1, 1));
            EXPECT_EQ(n.pic.fills[0].fillColor, 0xFF);
        }
    }
}

// A head too small to have an inside of its own on screen is not flood-filled: a fill started
// beside it would run over the whole picture (a net of many small arrows turned black).
TEST(Striae, TinyHeadsAreNotFloodFilled) {
    struct Case {
        int length, barb;
        bool filled;
    };
    // 15 and 10 are the lengths the other tests get without setting them, so the first case shows
    // that filling works and the small ones that it is withheld. The scale stays at 1 because a
    // large scale would suppress the fill by itself.
    for (const Case c : {Case{15, 10, true}, Case{2, 1, false}, Case{1, 1, false}}) {
        for (const bool tangent : {false, true}) {
            Net n;
            n.s.PCTHeightScale(1.0f);
            n.s.GraphicIntegers(9, 4);
            n.s.GraphicIntegers(8, c.length);
            n.s.GraphicIntegers(11, c.barb);
            int symbol = 3;
            if (tangent)
                n.s.plotTangent(30, 90, 30, 90, "NX", symbol, 0xFF);
            else
                n.s.plotStriae(30, 90, 30, 90, "NX", symbol, 0xFF);
            EXPECT_EQ(n.pic.fills.size(), c.filled ? 1u : 0u) << c.length << " " << tangent;
        }
    }
}

TEST(Tangent, NothingForMissingPlanesJointsAndUndefinedSense) {
    // The rows are a zero dip, the joint code TJ and the undefined sense XX. Unlike plotStriae,
    // which draws a circle for XX, plotTangent must write nothing at all.
    const struct { float dip, dir; const char* sense; } cases[] = {{0, 0, "NX"}, {40, 90, "TJ"}, {40, 90, "XX"}};
    for (const auto& c : cases) {
        Net n;
        n.s.SVG(true);
        int symbol = 3;
        n.s.plotTangent(c.dip, c.dir, 30, 100, c.sense, symbol, 0);
        EXPECT_EQ(n.s.NetSVGString(), "") << c.sense;
    }
}

TEST(Tangent, ArrowAtThePoleAlongTheSlipLine) {
    Net n;
    n.s.SVG(true);
    int symbol = 3;
    n.s.plotTangent(40, 90, 40, 90, "NX", symbol, 0);
    const auto pts = PathPoints(n.s.NetSVGString(), "_tangent-lineation");
    ASSERT_EQ(pts.size(), 6u);
    const double d = 3.14159265358 / 180;
    // The pole of a plane dipping 40 plunges 50, so its radius is 100 * sqrt(1 - 0.766) = 48.37
    // and poleX = 101.63. The tail is then at 110.63 and the tip at 83.63.
    const float poleX = static_cast<float>(150 - 100 * std::sqrt(1 - std::sin(50 * d)));  // pole toward 270
    EXPECT_NEAR(pts[0].first, poleX + 9, 1e-3);  // trend 90: beta = 270, tail L/2 behind
    EXPECT_NEAR(pts[3].first, poleX - 18, 1e-3);
    EXPECT_NE(n.s.NetSVGString().find("id=\"_striae-center\""), std::string::npos);
    EXPECT_EQ(n.s.CurrentLineWidth(), 1);
}

// A slip arrow on its point and a tangent lineation on its pole are the same straight arrow: the
// tail L/2 behind the point, the tip L ahead of it, the barbs Bb behind the tip at the aperture angle either side of the shaft,
// by head style (the filled head shortens the shaft by its own cut).
TEST(Tangent, TheSlipArrowAndTheTangentLineationAreOneArrowShape) {
    struct Caller {
        const char* what;
        const char* id;
        float filledCut;
        void (*plot)(cStereonet&);
    };
    // Both data are chosen to give east-west arrows, since the checks below measure lengths along
    // x alone. The two callers differ in how much a filled head cuts from the shaft, 3 against 2.
    const Caller callers[] = {
        {"slip arrow", "_striae-arrow", 3,
         [](cStereonet& s) { int symbol = 3; s.plotStriae(30, 90, 30, 90, "NX", symbol, 0); }},
        {"tangent", "_tangent-lineation", 2,
         [](cStereonet& s) { int symbol = 3; s.plotTangent(40, 90, 40, 90, "NX", symbol, 0); }},
    };
    const float scale = 1.2f, L = 15, Bb = 10, A = 45 * 3.14159265358f / 180;
    for (const Caller& c : callers) {
        for (const int head : {1, 2, 3, 4}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", head " << head);
            Net n;
            n.s.SVG(true);
            n.s.GraphicIntegers(9, head);
            c.plot(n.s);
            const auto pts = PathPoints(n.s.NetSVGString(), c.id);
            ASSERT_EQ(pts.size(), 6u);
            // Point order in the path: 0 is the tail, 1 the shaft end, 2 and 4 the barbs, 3 the
            // tip.
            const auto [tailX, tailY] = pts[0];
            const auto [tipX, tipY] = pts[3];
            const float way = tipX > tailX ? 1.0f : -1.0f;  // both arrows lie east-west
            EXPECT_NEAR(std::fabs(tipX - tailX), 1.5f * L * scale, 1e-3);
            EXPECT_NEAR(tipY, tailY, 1e-3);
            // Styles 3 and 4 share the last branch, 15 - 7.07 = 7.93. Measured from the tail, that
            // is (7.5 + 7.93) * 1.2 = 18.51.
            const float shaft = head == 1 ? L : head == 2 ? L - c.filledCut : L - Bb * std::cos(A);
            EXPECT_NEAR((pts[1].first - tailX) * way, (L / 2 + shaft) * scale, 1e-3);
            for (const std::size_t barb : {std::size_t{2}, std::size_t{4}}) {
                EXPECT_NEAR((tipX - pts[barb].first) * way, Bb * std::cos(A) * scale, 1e-3) << barb;
                EXPECT_NEAR(std::fabs(pts[barb].second - tipY), Bb * std::sin(A) * scale, 1e-3) << barb;
            }
            // The loop compares absolute heights, so it would accept two barbs on the same side;
            // this line requires opposite signs.
            EXPECT_NEAR(pts[2].second - tipY, -(pts[4].second - tipY), 1e-3);
        }
    }
}

TEST(Tangent, ShallowPlanesUseTheTangentConstruction) {
    Net steep, shallow;
    steep.s.SVG(true);
    shallow.s.SVG(true);
    // Both nets get the same plane dipping 3 degrees, and only the symbol differs: 3 against 201.
    int symbol = 3, forced = 201;
    steep.s.plotTangent(3, 90, 2, 120, "NX", symbol, 0);
    shallow.s.plotTangent(3, 90, 2, 120, "NX", forced, 0);
    EXPECT_EQ(steep.s.NetSVGString(), shallow.s.NetSVGString());  // a dip below 5 always constructs
    // Two empty outputs would also compare equal, so the text must be shown to exist.
    EXPECT_FALSE(steep.s.NetSVGString().empty());
}

}  // namespace
