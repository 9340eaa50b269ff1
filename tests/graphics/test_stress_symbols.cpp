/*
 * Checks the arrows and the central mark that stand for a stress state. StressTensorType turns
 * three angles and R into a type, a label and three magnitudes; DrawStressArrowsLund uses the type
 * and magnitudes to choose pairs of arrows; DrawArrow draws one pair; DrawStressSymbol adds the
 * central mark and places the whole symbol. The tests go through these steps in that order, mostly
 * on SVG text, with EPS and the recorded picture where those outputs differ. Sigma 1, 2 and 3 get
 * plain red, green and blue, so a colour in the output tells which axis was used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "test_figure_support.h"

namespace {

// Lies outside the range -1 to 1 of the expected magnitudes, so a value left alone cannot be
// mistaken for a result.
constexpr float kUntouched = 9;

// One call of StressTensorType: three angles and R, then the label, type and magnitudes it must
// give.
struct TypeCase {
    float p1, p2, p3, R;
    const char* text;
    int type;
    float s1, s2, s3;  // kUntouched: the rule leaves the caller's value
};

TEST(StressTensorType, RulesInOrder) {
    const TypeCase cases[] = {
        {90, 0, 0, 0.5f, "Pure EXTENSIVE", 1, 1, 0, -1},
        {90, 0, 0, 0.25f, "Pure EXTENSIVE", 1, 1, -0.5f, -1},
        {90, 0, 0, 0.2499f, "Radial EXTENSIVE", 1, 1, 2 * 0.2499f - 1, -1},
        {90, 0, 0, 0.75f, "Pure EXTENSIVE", 1, 1, 0.25f, -1},
        {90, 0, 0, 0.7501f, "Strike-slip EXTENSIVE", 1, 1, (2 * 0.7501f - 1) / 2, -1},
        {0, 90, 0, 0.2f, "Compressional STRIKE-SLIP", 4, 1, 0, -0.7f},
        {0, 90, 0, 0.5f, "Pure STRIKE-SLIP", 4, 1, 0, -1},
        {0, 90, 0, 0.8f, "Extensional STRIKE-SLIP", 4, 0.7f, 0, -1},
        {0, 0, 90, 0.2f, "Strike-slip COMPRESSIVE", 7, 1, -0.3f, -1},
        {0, 0, 90, 0.6f, "Pure COMPRESSIVE", 7, 1, 0.2f, -1},
        {0, 0, 90, 0.9f, "radial COMPRESSIVE", 7, 1, 0.8f, -1},
        {0, 0, 0, 0.5f, "Strike-slip COMPRESSIVE", 7, 1, 0, -1},
        {20, 5, 10, 0.5f, "Oblique EXTENSIVE", 2, 1, 0, -1},
        {20, 10, 5, 0.5f, "Oblique TRANSTENSIVE", 3, 1, 0, -1},
        {10, 20, 20, 0.5f, "Oblique TRANSPRESSIVE", 5, 1, 0, -1},
        {10, 5, 20, 0.5f, "Oblique COMPRESSIVE", 6, 1, 0, -1},
        // Sigma 1 moderately steep, the others shallow.
        {40, 20, 10, 0.5f, "Oblique EXTENSIVE", 2, 1, 0, -1},
        {40, 20, 10, 0.2f, "Oblique EXTENSIVE", 2, 1, 0, -1},
        {40, 20, 10, 0.8f, "Oblique EXTENSIVE", 2, 1, 0, -1},
        {40, 20, 10, 0.1f, "Oblique EXTENSIVE", 1, 1, 0, -1},
        {40, 20, 10, 0.9f, "Oblique EXTENSIVE", 7, 1, -1, -1},
        {40, 10, 20, 0.5f, "Oblique UNDEFINED", 0, 1, 0, -1},
        // Sigma 3 moderately steep.
        {0, 0, 40, 0.5f, "Strike-slip EXTENSIVE", 1, 1, 0, -1},
        {10, 20, 40, 0.5f, "Oblique EXTENSIVE", 2, 1, 0, -1},
        {20, 10, 40, 0.5f, "Oblique COMPRESSIVE", 8, 1, -1, -1},
        {20, 10, 40, 0.4f, "Oblique COMPRESSIVE", 8, 1, 1, -1},
        {10, 45, 40, 0.5f, "Oblique TRANSPRESSIVE", 5, 1, 0, -1},
        {10, 40, 40, 0.5f, "Oblique COMPRESSIVE", 6, 1, 0, -1},
        {45, 40, 10, 0.5f, "Oblique EXTENSIVE", 2, 1, 0, -1},
        {40, 45, 10, 0.5f, "Oblique TRANSTENSIVE", 3, 1, 0, -1},
        {35.26f, 35.26f, 35.26f, 0.5f, "Oblique UNDEFINED", 0, kUntouched, kUntouched, kUntouched},
        {45, 20, 35, 0.5f, "Oblique EXTENSIVE", 0, kUntouched, 1, kUntouched},
        {45, 20, 35, 0.6f, "Oblique EXTENSIVE", 0, kUntouched, -1, kUntouched},
        {35, 20, 45, 0.5f, "Oblique COMPRESSIVE", 8, kUntouched, 1, kUntouched},
        {35, 20, 45, 0.4f, "Oblique COMPRESSIVE", 8, kUntouched, -1, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p1 << "/" << c.p2 << "/" << c.p3 << " R " << c.R);
        // Set anew for each row, so a value written for one row cannot satisfy the next. No row
        // expects type 99, so a type that was not written fails.
        float s1 = kUntouched, s2 = kUntouched, s3 = kUntouched;
        int type = 99;
        std::string text;
        cStereonet::StressTensorType(c.p1, c.p2, c.p3, c.R, s1, s2, s3, type, text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(type, c.type);
        EXPECT_NEAR(s1, c.s1, 1e-6);
        EXPECT_NEAR(s2, c.s2, 1e-6);
        EXPECT_NEAR(s3, c.s3, 1e-6);
    }
}

double Distance(const std::pair<double, double>& p, double cx, double cy) {
    return std::hypot(p.first - cx, p.second - cy);
}

// Arrows around a net at (250, 250), radius 150: base radius 162, unit 0.75 for a magnitude of 1.
TEST(StressArrows, InwardAndOutwardPairsWithOpposedIds) {
    // A positive magnitude points at the centre, a negative one away from it.
    for (float magnitude : {1.0f, -1.0f}) {
        SCOPED_TRACE(magnitude);
        Figure f(Export::SVG);
        f.net.ObjectID("arrow");
        // Direction 90 puts the first arrow to the right of the centre, on the line y = 250. The
        // last argument asks for no fill, so the colour appears as the stroke.
        f.net.DrawArrow(90, magnitude, false, false, 0xFF, false);
        const auto first = SvgWithId(f.net.NetSVGString(), "arrow");
        const auto opposed = SvgWithId(f.net.NetSVGString(), "arrow-opposed");
        ASSERT_EQ(first.size(), 1u);
        ASSERT_EQ(opposed.size(), 1u);
        EXPECT_EQ(first[0]["fill"], "none");
        EXPECT_EQ(first[0]["stroke"], "rgb(255,0,0)");
        const auto pts = PathPoints(first[0]["d"]);
        ASSERT_EQ(pts.size(), 7u);
        double nearest = 1e9, farthest = 0;
        std::pair<double, double> tip;
        for (const auto& p : pts) {
            const double d = Distance(p, 250, 250);
            nearest = std::min(nearest, d);
            // Keeps the farthest point together with its distance; it is the tip only for an
            // outward arrow, and a tail corner for an inward one.
            if (d > farthest) farthest = d, tip = p;
        }
        const double r0 = 162, u = 0.75;
        // Length of the arrow head: 15 * tan 40 is about 12.59. With 15 * sin 40, about 9.64, the
        // inward tip lies 2.94 inside r0, at about 159.06.
        const double head = 20 * u * std::tan(40 * M_PI / 180);
        if (magnitude > 0) {
            // Tip inside r0, pointing at the centre; the tail lies outside.
            EXPECT_NEAR(nearest, r0 - (head - 20 * u * std::sin(40 * M_PI / 180)), 0.01);
            // The farthest points are the tail corners, half a shaft width of 7.5 off the axis,
            // hence the hypot: 159.06 + 12.59 + 26.25 = 197.89 along the axis gives about 198.03.
            EXPECT_NEAR(farthest, std::hypot(r0 - (head - 20 * u * std::sin(40 * M_PI / 180)) + head + 35 * u, 10 * u),
                        0.05);
        } else {
            // Starting at r0, pointing away: its tip is the farthest point, east of the centre.
            EXPECT_GE(nearest, r0 - 0.01);
            // Shaft and head simply follow each other outwards: 162 + 26.25 + 12.59 is about
            // 200.84.
            EXPECT_NEAR(farthest, r0 + 35 * u + head, 0.01);
            EXPECT_NEAR(tip.second, 250, 0.01);
            EXPECT_GT(tip.first, 250);
        }
        // The opposed arrow mirrors the first through the centre.
        const auto mirrored = PathPoints(opposed[0]["d"]);
        ASSERT_EQ(mirrored.size(), 7u);
        // Points are compared index by index, so the opposed arrow must also keep the order of the
        // outline. With the centre at 250, the mirror of x is 500 - x.
        for (size_t i = 0; i < 7; ++i) {
            EXPECT_NEAR(mirrored[i].first, 500 - pts[i].first, 0.01);
            EXPECT_NEAR(mirrored[i].second, 500 - pts[i].second, 0.01);
        }
    }
}

// Not even an empty block may be written, although the last argument asks for filling.
TEST(StressArrows, ZeroMagnitudeDrawsNothing) {
    Figure f(Export::EPS);
    const std::string before = f.net.NetEpsString();
    f.net.DrawArrow(30, 0, false, false, 0xFF, true);
    EXPECT_EQ(f.net.NetEpsString(), before);
}

TEST(StressArrows, PostScriptStrokesInColourFifteenEvenWhenNotFilled) {
    Figure f(Export::EPS);
    const std::string before = f.net.NetEpsString();
    f.net.DrawArrow(30, -1, false, false, 0xFF0000, false);
    const auto lines = AppendedLines(before, f.net.NetEpsString());
    // Guards the end() - 7 below, which needs at least seven lines.
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "/box");
    EXPECT_EQ(lines[1], "    {newpath");
    const std::string added = f.net.NetEpsString().substr(before.size());
    // Two arrows, the first and its opposite, each with one moveto, six linetos for the other
    // points, and a closepath.
    EXPECT_EQ(CountOf(added, " moveto"), 2);
    EXPECT_EQ(CountOf(added, " lineto"), 12);
    EXPECT_EQ(CountOf(added, "      closepath"), 2);
    // The end of the second arrow's block. The fill takes the colour passed in, blue from the
    // highest byte, while the outline takes colour number 15, written as 15 / 256 = 0.0586 of red.
    const std::vector<std::string> tail(lines.end() - 7, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"    }def", "gsave", "/DeviceRGB setcolorspace 0 0 0.9961 setcolor",
                                              "box fill", "/DeviceRGB setcolorspace 0.0586 0 0 setcolor",
                                              "box stroke", "grestore"}));
}

TEST(StressArrows, PureExtensionShowsOnlyTheShminPair) {
    Figure f(Export::SVG);
    f.net.S1ArrowColor(0xFF);
    f.net.S2ArrowColor(0xFF00);
    f.net.S3ArrowColor(0xFF0000);
    f.net.GroupID("Stress");
    float s1 = 0, s2 = 0, s3 = 0;
    int type = 0;
    std::string text;
    cStereonet::StressTensorType(90, 0, 0, 0.5f, s1, s2, s3, type, text);
    // Starts at a value the type 1 branch does not produce, so the 1 checked below must come from
    // the call.
    float scm = 7;
    // With R 0.5 the second magnitude is 0, and an arrow of magnitude 0 draws nothing. That
    // removes the SHmax pair and leaves Shmin, which type 1 draws from the third magnitude.
    f.net.DrawStressArrowsLund(40, 130, s1, s2, s3, false, type, 0xFF0000, scm, false);
    EXPECT_EQ(scm, 1);
    const auto shmin = SvgWithId(f.net.NetSVGString(), "Stress_Shmin");
    ASSERT_EQ(shmin.size(), 1u);
    EXPECT_EQ(shmin[0]["fill"], "rgb(0,0,255)");  // Sigma 3 colour, filled
    EXPECT_EQ(shmin[0]["stroke"], "rgb(0,0,0)");
    EXPECT_EQ(SvgWithId(f.net.NetSVGString(), "Stress_Shmin-opposed").size(), 1u);
    EXPECT_EQ(CountOf(f.net.NetSVGString(), "SHmax"), 0);
}

// Types with a single pair use the current object id instead of names built from the group id, and
// do not write scm.
TEST(StressArrows, OneArrowTypesKeepTheScmAndTheIds) {
    Figure f(Export::SVG);
    f.net.ObjectID("keep");
    float scm = 7;
    f.net.DrawStressArrowsLund(40, 130, 1, 0, -1, false, 3, 0, scm, false);
    EXPECT_EQ(scm, 7);
    EXPECT_EQ(SvgWithId(f.net.NetSVGString(), "keep").size(), 1u);
    EXPECT_EQ(SvgWithId(f.net.NetSVGString(), "keep-opposed").size(), 1u);
}

// What DrawStressArrowsLund must draw for one type, with or without lateral projection.
struct PairCase {
    int type;
    bool lateral;
    std::vector<std::pair<std::string, int>> arrows;  // id and colour of each first arrow, in order
    bool filled;
    const char* comments;  // PostScript comments of the pairs
};

// Types 1, 4 and 7 draw two filled pairs named after the group; types 0, 2, 3, 5, 6 and 8 draw one
// unfilled pair with the object id; 9 draws nothing. Lateral projection changes the colour of the
// second pair: type 1 goes from Sigma 2 to Sigma 1, type 7 from Sigma 2 to Sigma 3.
TEST(StressArrows, PairsOfEachType) {
    const int s1 = 0xFF, s2 = 0xFF00, s3 = 0xFF0000;
    const PairCase cases[] = {
        {0, false, {{"x", s2}}, false, ""},
        {1, false, {{"G_Shmin", s3}, {"G_SHmax", s2}}, true, "% Sigma 3|% Sigma 2|"},
        {1, true, {{"G_Shmin", s3}, {"G_SHmax", s1}}, true, "% Sigma 3|% Sigma 1|"},
        {2, false, {{"x", s3}}, false, ""},
        {3, false, {{"x", s3}}, false, ""},
        {4, false, {{"G_SHmax", s1}, {"G_Shmin", s3}}, true, "% Sigma 1|% Sigma 3|"},
        {5, false, {{"x", s1}}, false, ""},
        {6, false, {{"x", s1}}, false, ""},
        {7, false, {{"G_SHmax", s1}, {"G_Shmin", s2}}, true, "% Sigma 1|% Sigma 2|"},
        {7, true, {{"G_SHmax", s1}, {"G_Shmin", s3}}, true, "% Sigma 1|% Sigma 3|"},
        {8, false, {{"x", s2}}, false, ""},
        {9, false, {}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << (c.lateral ? " lateral" : ""));
        for (Export e : {Export::SVG, Export::EPS}) {
            Figure f(e);
            f.net.S1ArrowColor(s1);
            f.net.S2ArrowColor(s2);
            f.net.S3ArrowColor(s3);
            f.net.LateralProjection(c.lateral);
            f.net.GroupID("G");
            f.net.ObjectID("x");
            float scm = 5;
            const std::string before = e == Export::SVG ? f.net.NetSVGString() : f.net.NetEpsString();
            // The magnitudes are all different and none is zero, so no pair disappears and scm
            // shows which one was copied: the first for type 1, the second for type 4, the third
            // for type 7.
            f.net.DrawStressArrowsLund(20, 110, 1, 0.5f, -0.75f, false, c.type, 0, scm, false);
            if (e == Export::EPS) {
                // EPS carries no ids, so the axis comments, joined by "|", stand for the pairs and
                // their order. The remaining checks are for SVG only.
                std::string comments;
                for (const auto& line : AppendedLines(before, f.net.NetEpsString()))
                    if (line.rfind("% Sigma", 0) == 0) comments += line + "|";
                EXPECT_EQ(comments, c.comments);
                continue;
            }
            const std::string svg = f.net.NetSVGString().substr(before.size());
            std::vector<std::pair<std::string, int>> arrows;
            int opposed = 0;
            for (const auto& el : SvgElements(svg)) {
                if (el["id"].find("-opposed") != std::string::npos) {
                    ++opposed;
                    continue;
                }
                // A filled arrow has a black outline and shows its axis in the fill; an unfilled
                // one shows it in the stroke.
                const std::string color = c.filled ? el["fill"] : el["stroke"];
                // Turns the colour text back into its number. A colour of no axis adds nothing, so
                // it shows up as a missing entry in the comparison.
                for (int candidate : {s1, s2, s3})
                    if (color == cStereonet().NetSVGColor(candidate)) arrows.emplace_back(el["id"], candidate);
            }
            EXPECT_EQ(arrows, c.arrows);
            EXPECT_EQ(opposed, static_cast<int>(c.arrows.size()));
            const float expectedScm = c.type == 1 ? 1 : (c.type == 4 ? 0.5f : (c.type == 7 ? -0.75f : 5));
            EXPECT_EQ(scm, expectedScm);
        }
    }
}

// disc is true for a filled circle with a black outline, false for a ring in the given colour.
struct MarkCase { int type; bool defaultColor; bool disc; int color; };

// With default colouring, types 0 to 2 take the Sigma 1 colour, 3 to 5 Sigma 2 and 6 to 8 Sigma 3;
// without it they are black, grey and white. Types 1, 4 and 7 are discs either way, while 0 and 8
// change from ring to disc when default colouring is off.
TEST(StressSymbol, CentralMarkByTypeAndColouring) {
    const int s1 = 0xFF, s2 = 0xFF00, s3 = 0xFF0000;
    const MarkCase cases[] = {
        {0, true, false, s1}, {0, false, true, 0},         {1, true, true, s1},  {1, false, true, 0},
        {2, true, false, s1}, {2, false, false, 0},        {3, true, false, s2}, {3, false, false, 0xC0C0C0},
        {4, true, true, s2},  {4, false, true, 0xC0C0C0},  {5, true, false, s2}, {5, false, false, 0xC0C0C0},
        {6, true, false, s3}, {6, false, false, 0xFFFFFF}, {7, true, true, s3},  {7, false, true, 0xFFFFFF},
        {8, true, false, s3}, {8, false, true, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " default colour " << c.defaultColor);
        Figure f(Export::SVG);
        f.net.S1ArrowColor(s1);
        f.net.S2ArrowColor(s2);
        f.net.S3ArrowColor(s3);
        f.net.DefaultColor(c.defaultColor);
        f.net.DrawStressSymbol(30, 120, 1, 0, -1, true, c.type, 0xFF0000, 0, false);
        const auto mark = SvgWithId(f.net.NetSVGString(), "Central_Circle");
        ASSERT_EQ(mark.size(), 1u);
        // The symbol sits at (H / 6.5, H / 6.2) with radius H / 8 on a picture 500 high.
        EXPECT_NEAR(std::stod(mark[0]["cx"]), 500 / 6.5, 1e-3);
        EXPECT_NEAR(std::stod(mark[0]["cy"]), 500 / 6.2, 1e-3);
        // The symbol radius 62.5 over 40 gives a symbol size of 1.5625, and the mark is four times
        // that, 6.25.
        EXPECT_NEAR(std::stod(mark[0]["r"]), 4 * (500 / 8.0) / 40, 1e-3);
        const std::string color = cStereonet().NetSVGColor(c.color);
        if (c.disc) {
            EXPECT_EQ(mark[0]["fill"], color);
            EXPECT_EQ(mark[0]["stroke"], "rgb(0,0,0)");
        } else {
            EXPECT_EQ(mark[0]["fill"], "none");
            EXPECT_EQ(mark[0]["stroke"], color);
        }
        // The net's own centre and radius are back.
        EXPECT_EQ(f.net.NetCx(), 250);
        EXPECT_EQ(f.net.NetCy(), 250);
        EXPECT_EQ(f.net.NetRadius(), 150);
        // Unlike the centre and radius, the symbol size is not put back: it keeps the 1.5625
        // worked out for this symbol.
        EXPECT_NEAR(f.net.SymbolSize(), 500 / 8.0 / 40, 1e-6);
    }
}

TEST(StressSymbol, UnknownTypeDrawsNeitherArrowsNorMark) {
    Figure f(Export::SVG);
    f.net.DrawStressSymbol(30, 120, 1, 0, -1, true, 9, 0xFF0000, 0, true);
    EXPECT_EQ(CountOf(f.net.NetSVGString(), "Central_Circle"), 0);
    // Arrows would add paths, so a count of one proves there are none.
    EXPECT_EQ(CountOf(f.net.NetSVGString(), "<path"), 1);  // the picture's border only
}

TEST(StressSymbol, InsertUsesTheNetCircleAndMarkStaysCentredInLateralView) {
    // Centre (100, 120) and radius 80, away from the defaults, so a mark placed from the picture
    // height would be noticed.
    Figure f(Export::SVG, 100, 120, 80);
    // Rotations that are not neutral, set for both steps of the lateral projection; the mark must
    // still be at the centre.
    f.net.RotationData(0, 90, 60, 1);
    f.net.RotationData(0, 0, 30, 2);
    f.net.LateralProjection(true);
    f.net.DrawStressSymbol(30, 120, 1, 0, -1, true, 1, 0xFF0000, 0, true);
    const auto mark = SvgWithId(f.net.NetSVGString(), "Central_Circle");
    ASSERT_EQ(mark.size(), 1u);
    EXPECT_NEAR(std::stod(mark[0]["cx"]), 100, 1e-3);
    EXPECT_NEAR(std::stod(mark[0]["cy"]), 120, 1e-3);
    // The last argument true takes the net's own radius: 80 / 40 = 2.
    EXPECT_NEAR(f.net.SymbolSize(), 2, 1e-6);
}

TEST(StressSymbol, PictureArrowsAreFloodFilledWhenFilled) {
    Figure f;
    float scm = 0;
    // The second magnitude is 0, but type 4 draws its pairs from the first and third, so both
    // appear.
    f.net.DrawStressArrowsLund(0, 90, 1, 0, -1, false, 4, 0, scm, false);
    // Two filled pairs: four arrows, seven outline segments each, one fill each.
    EXPECT_EQ(f.picture.lines.size(), 28u);
    ASSERT_EQ(f.picture.fills.size(), 4u);
    // A flood fill spreads until it meets its border colour, so that colour must match the black
    // outline drawn before it.
    for (const auto& fill : f.picture.fills) EXPECT_EQ(fill.border, 0);
}

}  // namespace
