/*
 * Checks how horizontal stress is drawn on the net: frequency bars outside the border, the SHmax
 * and Shmin bars of the stress symbol, and the stress rose. A test builds a Figure for one output,
 * calls a drawing method of its net, then reads the result back from the SVG, EPS or DXF text or
 * from the lines the picture recorded. The text keeps growing and already holds output before the
 * first draw, so some tests save it beforehand and cut that part off. The expected coordinates
 * rest on the default net of a Figure, with centre (250, 250) and radius 150.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/cOrvaneFunctions.h"
#include "test_figure_support.h"

namespace {

// Distance from the fixed point (250, 250), so it gives a net radius only for a Figure whose
// centre was left at its default.
double Radius(const std::pair<double, double>& p) { return std::hypot(p.first - 250, p.second - 250); }

TEST(SHFrequency, BarsOutsideTheNetInVectorOutput) {
    Figure f(Export::SVG);
    f.net.ObjectID("bar");
    f.net.GraphicSingles(14, 1);
    // Entry 0 belongs to no class. The four classes start at entry 1 and hold 10, 32, 60 and 0;
    // the empty last one draws nothing, which is why three histogram comments are expected and not
    // four.
    std::vector<float> freq{0.4f, 10, 32, 60, 0};
    const std::string before = f.net.NetSVGString();
    f.net.DrawSHFreq(4, 10, freq, 0);
    EXPECT_EQ(freq[0], 0);  // below 0.5: cleared in the caller's array
    EXPECT_EQ(freq[1], 10);
    const std::string svg = f.net.NetSVGString().substr(before.size());
    EXPECT_EQ(CountOf(svg, "<!-- Histogram of errors -->"), 3);
    const auto paths = SvgWithId(svg, "bar");
    // Classes 1 and 2: two side lines and the open outline; class 3: one radial line.
    ASSERT_EQ(paths.size(), 7u);
    // Paths come class by class: 0 and 1 are the sides of class 1 and 2 its outline, 3 and 4 the
    // sides of class 2 and 5 its outline, and 6 the single line of class 3.
    const auto outline1 = PathPoints(paths[2]["d"]);
    ASSERT_EQ(outline1.size(), 4u);
    EXPECT_NEAR(Radius(outline1[0]), 150, 1e-3);
    // A bar starts on the border at 150 and rises by its frequency as a percentage of the radius:
    // 150 * 1.10 = 165 for 10, and 150 * 1.32 = 198 for 32 below.
    EXPECT_NEAR(Radius(outline1[1]), 165, 1e-3);
    EXPECT_NEAR(Radius(outline1[2]), 165, 1e-3);
    const auto outline2 = PathPoints(paths[5]["d"]);
    EXPECT_NEAR(Radius(outline2[1]), 198, 1e-3);
    // The frequency 60 does not lengthen this line: the rule of the other bars would give 150 *
    // 1.6 = 240, yet the line ends at 198.
    const auto radial = PathPoints(paths[6]["d"]);
    ASSERT_EQ(radial.size(), 2u);
    EXPECT_NEAR(Radius(radial[0]), 198, 1e-3);  // 1.32 R, at the upper class limit 30
    EXPECT_NEAR(Radius(radial[1]), 150, 1e-3);
    // Angles run clockwise from the top of the net, so x takes the sine: 250 + 150 * 0.5 = 325 at
    // 30 degrees.
    EXPECT_NEAR(radial[1].first, 250 + 150 * std::sin(30 * M_PI / 180), 1e-3);
    EXPECT_EQ(paths[6]["stroke-width"], "2.01");  // the bar width (1 + 0.01) plus 1
    EXPECT_EQ(paths[0]["stroke-width"], "1.01");
}

TEST(SHFrequency, PictureBarsWidenAboveForty) {
    Figure f;
    std::vector<float> freq{0, 10, 60};
    f.net.DrawSHFreq(2, 10, freq, 0);
    // Per drawn class: P1-P2, P3-P4, P2-P3, P1-P4, P4-P6, then the net border P1-P4, P4-P6.
    ASSERT_EQ(f.picture.lines.size(), 14u);
    // Seven lines are recorded per class, so index 2 is P2-P3 of the first class and 7 + 2 = 9 is
    // the same edge of the second.
    EXPECT_EQ(f.picture.lines[2].width, 1);  // outer edge of the class of 10
    EXPECT_EQ(f.picture.lines[9].width, 2);  // outer edge of the class of 60
}

// Input type and R', with the bars that must appear for them.
struct BarCase { int type; float rprime; bool shmax, shmin; };

TEST(StressSH, BarsChosenByTypeAndRprimeInEveryOutput) {
    const BarCase cases[] = {
        {5, 1.5f, true, true}, {5, 0.5f, false, true}, {5, 2.5f, true, false}, {5, 1.0f, false, true},
        {5, 2.0f, true, false}, {3, 0.5f, true, false}, {4, 2.5f, false, true}, {6, 1.5f, false, false},
        {7, 1.5f, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " R' " << c.rprime);
        {
            Figure f(Export::SVG);
            f.net.DrawStressSH(c.type, 30, c.rprime, true);
            const std::string svg = f.net.NetSVGString();
            EXPECT_EQ(SvgWithId(svg, "SHmax_bar").size(), c.shmax ? 1u : 0u);
            EXPECT_EQ(SvgWithId(svg, "Shmin_bar").size(), c.shmin ? 1u : 0u);
            // Shmin is drawn twice, a bar and a thinner core over it, so it has two ids here and
            // counts as two lines on the picture.
            EXPECT_EQ(SvgWithId(svg, "Shmin_bar-inner").size(), c.shmin ? 1u : 0u);
            EXPECT_EQ(SvgWithId(svg, "Central_Circle").size(), 1u);
        }
        {
            Figure f(Export::EPS);
            f.net.DrawStressSH(c.type, 30, c.rprime, true);
            EXPECT_EQ(CountOf(f.net.NetEpsString(), "5 setlinewidth\r\n      "), c.shmax ? 1 : 0);
            EXPECT_EQ(CountOf(f.net.NetEpsString(), "/box   % t axis"), c.shmin ? 1 : 0);
        }
        {
            Figure f;
            f.net.DrawStressSH(c.type, 30, c.rprime, true);
            // The central dot is not among the recorded lines; with both bars the count is 1 + 2 =
            // 3.
            EXPECT_EQ(f.picture.lines.size(), (c.shmax ? 1u : 0u) + (c.shmin ? 2u : 0u));
        }
    }
}

TEST(StressSH, BarsReachTheDxfText) {
    Figure f(Export::DXF);
    const std::string before = f.net.NetDXFString();
    f.net.DrawStressSH(5, 30, 1.5f, true);
    const std::string dxf = f.net.NetDXFString().substr(before.size());
    // Three bar lines (SHmax, Shmin and its white core) and the dot's outline.
    EXPECT_EQ(CountOf(dxf, "LWPOLYLINE"), 4);
    EXPECT_EQ(CountOf(dxf, "\r\n 62\r\n255\r\n"), 1);  // the white core
}

TEST(StressSH, BarRunsAlongSHmaxAndDotTakesTheRprimeColour) {
    Figure f(Export::SVG);
    f.net.DefaultColor(true);
    f.net.DrawStressSH(3, 30, 2.5f, true);
    const auto bar = SvgWithId(f.net.NetSVGString(), "SHmax_bar");
    ASSERT_EQ(bar.size(), 1u);
    const auto pts = PathPoints(bar[0]["d"]);
    ASSERT_EQ(pts.size(), 2u);
    // Half the bar is 0.98 * 150 = 147 long. At 30 degrees s is 73.5 and c about 127.3, so the bar
    // runs from (176.5, 377.3) to (323.5, 122.7); y grows downwards, which is why the first end
    // adds c.
    const double s = std::sin(30 * M_PI / 180) * 0.98 * 150, c = std::cos(30 * M_PI / 180) * 0.98 * 150;
    EXPECT_NEAR(pts[0].first, 250 - s, 1e-3);
    EXPECT_NEAR(pts[0].second, 250 + c, 1e-3);
    EXPECT_NEAR(pts[1].first, 250 + s, 1e-3);
    EXPECT_NEAR(pts[1].second, 250 - c, 1e-3);
    EXPECT_EQ(bar[0]["stroke"], "rgb(0,0,0)");
    const auto dot = SvgWithId(f.net.NetSVGString(), "Central_Circle");
    ASSERT_EQ(dot.size(), 1u);
    cOrvaneFunctions fn;
    EXPECT_EQ(dot[0]["fill"], cStereonet().NetSVGColor(fn.RprimeColor(2.5f)));
}

// The SHmax bar of the stress symbol and of the stress rose is one bar: across the small net at
// 0.98 of its radius, perpendicular to SHmax's angle on the picture, black and 5 wide, in every
// output; the stress symbol names it "SHmax_bar" in the vector outputs, the rose keeps its name.
TEST(StressRose, TheSymbolAndTheRoseDrawOneSHmaxBar) {
    // One way to draw the bar. The lambdas capture nothing, so they convert to the plain function
    // pointer; id is the element id the bar must carry in SVG.
    struct Caller {
        const char* what;
        void (*draw)(cStereonet&);
        const char* id;
    };
    const Caller callers[] = {
        {"stress symbol", [](cStereonet& n) { n.DrawStressSH(3, 30, 1.5f, true); }, "SHmax_bar"},
        {"stress rose",
         [](cStereonet& n) {
             // One entry more than the 18 classes, all zero, so no petals are drawn and the bar
             // can be checked by itself.
             std::vector<float> freq(19, 0.0f);
             n.DrawStressRose(5, 30, 1.5f, 18, 10, freq, true, true);
         },
         "x"},
    };
    // 120 is the SHmax angle 30 plus 90, which turns a clockwise angle from the top into a picture
    // angle from the x axis with y downwards. The first end is (176.5, 377.3), the same as in the
    // test of the symbol's bar above.
    const double a = 120 * M_PI / 180;
    const double x1 = 250 + 147 * std::cos(a), y1 = 250 + 147 * std::sin(a);
    const double x2 = 250 - 147 * std::cos(a), y2 = 250 - 147 * std::sin(a);
    for (const Caller& c : callers) {
        SCOPED_TRACE(c.what);
        {
            Figure f(Export::SVG);
            f.net.ObjectID("x");
            c.draw(f.net);
            int bars = 0;
            for (const auto& e : SvgElements(f.net.NetSVGString()))
                if (e["stroke-width"] == "5") {
                    ++bars;
                    EXPECT_EQ(e["id"], c.id);
                    const auto pts = PathPoints(e["d"]);
                    ASSERT_EQ(pts.size(), 2u);
                    EXPECT_NEAR(pts[0].first, x1, 1e-2);
                    EXPECT_NEAR(pts[0].second, y1, 1e-2);
                    EXPECT_NEAR(pts[1].first, x2, 1e-2);
                    EXPECT_NEAR(pts[1].second, y2, 1e-2);
                }
            EXPECT_EQ(bars, 1);
        }
        {
            Figure f(Export::EPS);
            c.draw(f.net);
            EXPECT_EQ(CountOf(f.net.NetEpsString(), "5 setlinewidth\r\n      "), 1);
        }
        {
            Figure f;
            c.draw(f.net);
            int bars = 0;
            // The rose records other lines too, so the bar is picked out by its width of 5.
            for (const auto& l : f.picture.lines)
                if (l.width == 5) {
                    ++bars;
                    EXPECT_EQ(l.color, 0);
                    EXPECT_NEAR(l.x1, x1, 1e-2);
                    EXPECT_NEAR(l.y1, y1, 1e-2);
                    EXPECT_NEAR(l.x2, x2, 1e-2);
                    EXPECT_NEAR(l.y2, y2, 1e-2);
                }
            EXPECT_EQ(bars, 1);
        }
    }
}

TEST(StressRose, RoseOfTheFrequenciesWithTheSHmaxLine) {
    Figure f(Export::SVG);
    f.net.ObjectID("x");
    std::vector<float> freq(19, 0.0f);
    freq[3] = 20;
    freq[4] = 40;
    f.net.DrawStressRose(5, 30, 1.5f, 18, 10, freq, true, true);
    const std::string svg = f.net.NetSVGString();
    int petals = 0;
    // Other elements share the id "Binned_plot"; a petal is recognised by the arc command in its
    // path data.
    for (const auto& e : SvgWithId(svg, "Binned_plot"))
        if (e["d"].find(" A ") != std::string::npos) ++petals;
    EXPECT_EQ(petals, 2);  // the two non-empty classes
    EXPECT_EQ(CountOf(svg, "<g id= \"Rose-diagram\">"), 1);
    // The SHmax line: the only element drawn 5 wide.
    int lines = 0;
    for (const auto& e : SvgElements(svg))
        if (e["stroke-width"] == "5") {
            ++lines;
            const auto pts = PathPoints(e["d"]);
            ASSERT_EQ(pts.size(), 2u);
            EXPECT_NEAR(Radius(pts[0]), 147, 1e-3);
        }
    EXPECT_EQ(lines, 1);
    // The R' dot comes last.
    const auto elements = SvgElements(svg);
    // Stops the test here if nothing was drawn, because back() on an empty vector is undefined.
    ASSERT_FALSE(elements.empty());
    EXPECT_EQ(elements.back().tag, "circle");
    cOrvaneFunctions fn;
    EXPECT_EQ(elements.back()["fill"], cStereonet().NetSVGColor(fn.RprimeGrey(1.5f)));
}

}  // namespace
