/*
 * Checks the angle histogram drawn by AngleHist: how angles fall into twelve classes, how long the
 * bars become, and which ticks, labels and titles go with them. Most tests build a Histogram,
 * which draws at once into an SVG figure and keeps the text added by that call; its readers then
 * pick elements out by id. Bar lengths are compared in units of kU, where the fullest class
 * measures 200. Tests that need settings made before drawing, or the screen picture, use a Figure
 * directly.
 */
#include <gtest/gtest.h>

#include "geometry/ScopedDecimalSeparator.h"
#include "test_figure_support.h"

namespace {

// The histogram's picture is 500 high: u = 500 / 524.
constexpr double kU = 500.0 / 524;

struct Histogram {
    Figure f{Export::SVG};
    std::string svg;
    Histogram(std::vector<float> values, std::vector<float> weights, const std::string& kind = "SlipDev ",
              bool weighted = false) {
        // AngleHist reads its data from index 1, so both copies get an unused slot 0 and the count
        // passed is size() - 1: {10, 12, 47} becomes {0, 10, 12, 47} with count 3.
        values.insert(values.begin(), 0);
        weights.insert(weights.begin(), 0);
        const std::string before = f.net.NetSVGString();
        f.net.AngleHist(static_cast<int>(values.size()) - 1, values, weights, kind, weighted);
        svg = f.net.NetSVGString().substr(before.size());
    }
    std::string Text(const std::string& id) const {
        const auto e = SvgWithId(svg, id);
        // The marker keeps a missing element apart from one whose text is empty.
        return e.empty() ? "<none>" : e[0].text;
    }
    // Bar lengths in units of u, by class 1 to 12 (0 for an absent bar).
    std::vector<double> Bars() const {
        std::vector<double> out(13, 0.0);
        for (int i = 1; i <= 12; ++i) {
            const auto bar = SvgWithId(svg, "Bar-" + std::to_string(i));
            if (bar.empty()) continue;
            const auto pts = PathPoints(bar[0]["d"]);
            // The first two path points are taken as the ends of a horizontal edge, so their x
            // difference is the length.
            out[i] = (pts[1].first - pts[0].first) / kU;
        }
        return out;
    }
    // Takes each position from the id itself, X_tick-150 giving 150, in the order the elements
    // appear.
    std::vector<int> Ticks() const {
        std::vector<int> out;
        for (const auto& e : SvgElements(svg))
            if (e["id"].rfind("X_tick-", 0) == 0) out.push_back(std::stoi(e["id"].substr(7)));
        return out;
    }
    std::vector<std::string> ClassLabels() const {
        return {Text("Y_label-0"), Text("Y_label-1"), Text("Y_label-2")};
    }
};

std::vector<double> BarsAt(std::initializer_list<std::pair<int, double>> bars) {
    std::vector<double> out(13, 0.0);
    for (const auto& [i, length] : bars) out[i] = length;
    return out;
}

// Absent bars read as 0, so a bar in an unexpected class fails too.
void ExpectBars(const std::vector<double>& actual, const std::vector<double>& expected) {
    for (int i = 1; i <= 12; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-2) << "class " << i;
}

TEST(AngleHistogram, FiveDegreeClassesTicksAndLabels) {
    ScopedDecimalSeparator dot(".");
    Histogram h({10, 12, 47}, {1, 1, 1});
    // With a largest value of 47 the classes are 5 wide: 10 and 12 fall in class 3, 47 in class
    // 10. Two data fill the full 200, one gives 100.
    ExpectBars(h.Bars(), BarsAt({{3, 200}, {10, 100}}));
    EXPECT_EQ(h.Ticks(), (std::vector<int>{0, 50, 100, 150, 200}));
    EXPECT_EQ(h.Text("X_label-0"), "0");
    EXPECT_EQ(h.Text("X_label-FrMax"), "2");
    EXPECT_EQ(h.ClassLabels(), (std::vector<std::string>{"0", "30", "60"}));
    EXPECT_EQ(h.Text("X_axis-title"), "Number of data");
    EXPECT_EQ(h.Text("Y_axis-title"), "Slip deviation alpha");
    for (const char* group : {"X_axis", "X_ticks", "X_labels", "Y_axis", "Y_ticks", "Y_labels", "Frequency-bars"})
        EXPECT_EQ(CountOf(h.svg, std::string("<g id= \"") + group + "\">"), 1) << group;
    // Every vector bar is filled and outlined.
    const auto bar = SvgWithId(h.svg, "Bar-3");
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_NE(bar[0]["stroke"], "none");
    EXPECT_NE(bar[0]["fill"], "none");
}

TEST(AngleHistogram, TopOfTheDrawnRangeCountsInTheLastClass) {
    {
        SCOPED_TRACE("exactly 60: five degree classes");
        Histogram h({60, 60, 60, 10}, {1, 1, 1, 1});
        // 60 / 5 would lead to class 13, so the upper limit is counted in class 12. Three data
        // there make 200, the single 10 a third of that.
        ExpectBars(h.Bars(), BarsAt({{12, 200}, {3, 200.0 / 3}}));
        EXPECT_EQ(h.ClassLabels(), (std::vector<std::string>{"0", "30", "60"}));
    }
    {
        SCOPED_TRACE("exactly 180: fifteen degree classes");
        Histogram h({20, 180}, {1, 1});
        ExpectBars(h.Bars(), BarsAt({{2, 200}, {12, 200}}));
        EXPECT_EQ(h.ClassLabels(), (std::vector<std::string>{"0", "90", "180"}));
    }
    {
        SCOPED_TRACE("above 180: thirty degree classes");
        Histogram h({200, 360, 359}, {1, 1, 1});
        // 200 / 30 = 6.67 falls in class 7; 359 and 360 share class 12.
        ExpectBars(h.Bars(), BarsAt({{7, 100}, {12, 200}}));
        EXPECT_EQ(h.ClassLabels(), (std::vector<std::string>{"0", "180", "360"}));
    }
}

TEST(AngleHistogram, TickSpacingFollowsTheLargestClass) {
    struct Case { int count; int spacing; };
    // Spacings are whole numbers: 200 / 7 = 28.57 becomes 29, so the last tick is at 174 and not
    // at the end of the axis.
    const Case cases[] = {{12, 33}, {3, 22}, {1, 200}, {7, 29}};
    for (const auto& c : cases) {
        std::vector<float> values(c.count, 10.0f), weights(c.count, 1.0f);
        Histogram h(values, weights);
        std::vector<int> expected;
        for (int k = 0; k <= 200; k += c.spacing) expected.push_back(k);
        EXPECT_EQ(h.Ticks(), expected) << "largest class " << c.count;
        EXPECT_EQ(h.Text("X_label-FrMax"), std::to_string(c.count));
    }
}

TEST(AngleHistogram, WeightedSumsWithOneDecimal) {
    ScopedDecimalSeparator comma(",");
    Histogram h({10, 11, 70}, {0.25f, 0.5f, 0.25f}, "CountDev", true);
    EXPECT_EQ(h.Text("X_axis-title"), "Sum of Weights");
    // The largest class sums 0.25 + 0.5 = 0.75, shown with one decimal and the comma set above.
    EXPECT_EQ(h.Text("X_label-FrMax"), "0,8");
    EXPECT_EQ(h.Text("Y_axis-title"), "Counting deviation");
    // 70 exceeds 60, so classes are 15 wide: 10 and 11 share class 1, 70 lands in class 5 with
    // 0.25 / 0.75 of the full length.
    ExpectBars(h.Bars(), BarsAt({{1, 200}, {5, 200.0 / 3}}));
}

TEST(AngleHistogram, AxisTitleByKind) {
    struct Case { const char* kind; const char* title; };
    const Case cases[] = {{"SlipDev ", "Slip deviation alpha"},
                          {"Function F11", "Function F11"},
                          {"CountDev", "Counting deviation"},
                          {"PBTDev", "PBT deviation"}};
    for (const auto& c : cases) EXPECT_EQ(Histogram({5}, {1}, c.kind).Text("Y_axis-title"), c.title);
}

TEST(AngleHistogram, BarOutlineWidthNeverNegative) {
    struct Case { float setting; const char* width; };
    // A setting of 0.3 must already give 0, so the width is not a plain 0.45 multiple of the
    // setting, which would be 0.135.
    const Case cases[] = {{1, "0.45"}, {0.3f, "0"}, {-1, "0"}};
    for (const auto& c : cases) {
        Figure f(Export::SVG);
        f.net.GraphicSingles(16, c.setting);
        std::vector<float> values{0, 10}, weights{0, 1};
        f.net.AngleHist(1, values, weights, "PBTDev", false);
        const auto bar = SvgWithId(f.net.NetSVGString(), "Bar-3");
        ASSERT_EQ(bar.size(), 1u);
        EXPECT_EQ(bar[0]["stroke-width"], c.width) << c.setting;
    }
}

TEST(AngleHistogram, NothingWithoutCountedData) {
    // Three ways to have nothing to count: no data, weights that sum to zero, and a value below
    // the range.
    EXPECT_EQ(Histogram({}, {}).svg, "");
    EXPECT_EQ(Histogram({10, 20}, {0, 0}).svg, "");
    EXPECT_EQ(Histogram({-5}, {1}).svg, "");
}

TEST(AngleHistogram, PictureOutlinesBarsOnlyWhenAsked) {
    for (bool outline : {false, true}) {
        Figure f;
        f.net.GraphicBooleans(16, outline ? -1 : 0);
        f.net.GraphicLongs(16, 0xFF);
        f.net.GraphicLongs(17, 0xFF00);
        std::vector<float> values{0, 10, 50}, weights{0, 1, 1};
        f.net.AngleHist(2, values, weights, "PBTDev", false);
        int boxes = 0, outlines = 0;
        for (const auto& l : f.picture.lines) {
            if (!l.box) continue;
            ++boxes;
            if (l.color == 0xFF) ++outlines;
        }
        // 10 and 50 fill two classes. Each bar is one box, plus a second box in the outline colour
        // when outlines are on.
        EXPECT_EQ(boxes, outline ? 4 : 2);
        EXPECT_EQ(outlines, outline ? 2 : 0);
    }
}

}  // namespace
