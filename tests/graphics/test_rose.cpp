/*
 * Draws rose diagrams and reads petals, polygon vertices and circle labels back from the EPS or
 * SVG text, or from the calls a picture recorded. The binning and moving-average tests go through
 * DrawRose, which turns raw values into class percentages and returns the largest one; the picture
 * and frequency-circle tests hand finished percentages to Rose. Values, weights and percentages
 * are all stored from index 1, with an unused element 0. The expected numbers rest on a net
 * centred at (250, 250) with radius 150, and the largest percentage reaches that radius. Settings
 * such as bin size, aperture and rose type are made before the drawing call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "geometry/ScopedDecimalSeparator.h"
#include "test_figure_support.h"

namespace {

// Angles run counterclockwise from east as in PostScript, so azimuth a becomes 90 - a, and the
// start of a petal is the larger azimuth.
struct Petal { double radius, start, end; };

// The petals of the first PostScript flavour: "X Y radius A1 A2 arc" after each petal's moveto.
std::vector<Petal> EpsPetals(const std::string& eps) {
    std::vector<Petal> out;
    // The centre is matched but not captured; the three groups are radius, start and end. The line
    // break and the six spaces tie the match to the layout of the petal lines, so a change of
    // indentation there would make every petal vanish from the result. The static object is
    // compiled once.
    static const std::regex arc(R"(\r\n      [-\d.]+ [-\d.]+ ([-\d.]+) ([-\d.]+) ([-\d.]+) arc)");
    for (auto it = std::sregex_iterator(eps.begin(), eps.end(), arc); it != std::sregex_iterator(); ++it)
        out.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return out;
}

struct BinnedCase {
    const char* name;
    int kind, binSize;
    bool projection;
    std::vector<float> values;
    float freqMax;
    std::vector<Petal> petals;  // radius and math angles in degrees
};

TEST(RoseBinning, ClassesPercentagesAndPetals) {
    // A value on a class limit belongs to the class that starts there: 30 goes to 30 to 40, drawn
    // from 50 to 60. Axial data count twice, once on each side, so a single value gives 50
    // percent, and 200, 200, 30 give 2 of 6, or 33.3. A value beyond 360 is left out of the total
    // too, so 45 and 361 give 100 percent. With shares of 20 and 80 percent the short petal is 150
    // * 20 / 80 = 37.5 long, or 150 * sqrt(0.25) = 75 when equal-area.
    const BinnedCase cases[] = {
        {"axial strike mirrored", 1, 2, false, {15}, 50, {{150, 70, 80}, {150, 250, 260}}},
        {"axial direction of 180 or more folded", 1, 2, false, {190}, 50, {{150, 70, 80}, {150, 250, 260}}},
        {"axial 200, 200, 30 counted as 20, 20, 30", 1, 2, false, {200, 200, 30}, 100.0f / 3,
         {{150, 60, 70}, {75, 50, 60}, {150, 240, 250}, {75, 230, 240}}},
        {"axial 360 folded to 0", 1, 3, false, {360}, 50, {{150, 70, 90}, {150, 250, 270}}},
        {"zero counted in class 1", 1, 3, false, {0}, 50, {{150, 70, 90}, {150, 250, 270}}},
        {"directions, 360 counted as north", 2, 2, false, {0, 45, 45, 359.9f, 360}, 40,
         {{150, 80, 90}, {150, 40, 50}, {75, 90, 100}}},
        {"directions beyond 360 not counted", 2, 2, false, {45, 361}, 100, {{150, 40, 50}}},
        {"linear petal lengths", 2, 2, false, {5, 100, 100, 100, 100}, 80, {{37.5, 80, 90}, {150, 340, 350}}},
        {"equal-area petal lengths", 2, 2, true, {5, 100, 100, 100, 100}, 80, {{75, 80, 90}, {150, 340, 350}}},
        {"quarter rose of dips", 3, 2, false, {30}, 100, {{150, 325, 330}}},
        {"half rose of apparent dips", 4, 3, false, {170}, 100, {{150, 180, 190}}},
        {"unknown bin size", 2, 7, false, {30}, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f(Export::EPS);
        f.net.RoseBinSize(c.binSize);
        f.net.RoseProjection(c.projection);
        // Element 0 is a filler. The count passed to DrawRose is that of the case's own values and
        // leaves it out.
        std::vector<float> values{0}, weights{0};
        for (float v : c.values) {
            values.push_back(v);
            weights.push_back(1);
        }
        // A copy of the text so far, so that only what DrawRose appends is examined.
        const std::string before = f.net.NetEpsString();
        // Starts at a value no case expects, so the 0 of the unknown bin size must have been
        // written by DrawRose.
        float freqMax = -1;
        f.net.DrawRose(static_cast<int>(c.values.size()), values, weights, 0xFF, true, c.kind, freqMax);
        EXPECT_NEAR(freqMax, c.freqMax, 1e-4);
        const std::string added = f.net.NetEpsString().substr(before.size());
        const auto petals = EpsPetals(added);
        // Stops the test before the loop could index past the shorter list.
        ASSERT_EQ(petals.size(), c.petals.size());
        for (size_t i = 0; i < petals.size(); ++i) {
            EXPECT_NEAR(petals[i].radius, c.petals[i].radius, 1e-3);
            EXPECT_NEAR(petals[i].start, c.petals[i].start, 1e-3);
            EXPECT_NEAR(petals[i].end, c.petals[i].end, 1e-3);
        }
        if (c.freqMax == 0) {
            // Nothing drawn, no group opened, and no stray grestore.
            EXPECT_EQ(added, "");
        } else {
            EXPECT_EQ(CountOf(added, "% Rose-diagram"), 1);
        }
    }
}

TEST(RoseBinning, ZeroSettingsTakeTheirDefaults) {
    Figure f(Export::SVG);
    std::vector<float> values{0, 10}, weights{0, 1};
    float freqMax = 0;
    f.net.DrawRose(1, values, weights, 0xFF, true, 2, freqMax);
    // None of the three settings is made above. Reading them back shows that the defaults are
    // stored in the net and not just used for this drawing.
    EXPECT_EQ(f.net.RoseBinSize(), 2);
    EXPECT_EQ(f.net.RoseAperture(), 5);
    EXPECT_FLOAT_EQ(f.net.RoseWeightingFactor(), 0.8f);
}

// The radius of each vertex of the moving-average polygon (vertex k at azimuth k).
std::vector<double> PolygonRadii(const std::string& svg, float cx, float cy) {
    const auto polygon = SvgWithId(svg, "Moving-average_plot");
    if (polygon.empty()) return {};
    // The leading 0 shifts the vertices so that index k is vertex k; a full rose yields 361
    // entries.
    std::vector<double> radii{0};
    for (const auto& p : PathPoints(polygon[0]["d"])) radii.push_back(std::hypot(p.first - cx, p.second - cy));
    return radii;
}

TEST(RoseMovingAverage, WindowsWrapAndWeigh) {
    struct Case { const char* name; float value; bool weighting; std::vector<std::pair<int, double>> radii; };
    // The value 100 falls in class 101, and a window of five reaches it from classes 99 to 103.
    // The value 1.5 falls in class 2, which the windows of classes 360 and 1 to 4 include.
    const Case cases[] = {
        {"plain mean of five classes", 100, false, {{99, 150}, {101, 150}, {103, 150}, {98, 0}, {104, 0}}},
        {"window wraps through north", 1.5f, false, {{360, 150}, {1, 150}, {4, 150}, {5, 0}, {359, 0}}},
        {"neighbours weigh 0.8 and 0.64", 100, true, {{101, 150}, {100, 120}, {102, 120}, {99, 96}, {98, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f(Export::SVG);
        f.net.RoseType(true);
        f.net.RoseAperture(5);
        f.net.RoseMovingAverageWeighting(c.weighting);
        f.net.RoseWeightingFactor(0.8f);
        std::vector<float> values{0, c.value}, weights{0, 1};
        float freqMax = 0;
        f.net.DrawRose(1, values, weights, 0xFF, false, 2, freqMax);
        // Unweighted, one class of 100 percent spread over five gives 20. Weighted, the divisor is
        // 1 + 2 * 0.8 + 2 * 0.64 = 3.88. The radii are relative to that peak, hence 150 * 0.8 =
        // 120 and 150 * 0.64 = 96.
        EXPECT_NEAR(freqMax, c.weighting ? 100 / 3.88 : 20, 1e-3);
        const auto radii = PolygonRadii(f.net.NetSVGString(), 250, 250);
        ASSERT_EQ(radii.size(), 361u);
        for (const auto& [k, r] : c.radii) EXPECT_NEAR(radii[k], r, 1e-3) << "vertex " << k;
    }
}

TEST(RoseMovingAverage, QuarterRoseClosesAtTheCentreAndAloneKeepsItsFill) {
    Figure f(Export::SVG);
    f.net.RoseType(true);
    f.net.RoseAperture(3);
    std::vector<float> values{0, 45}, weights{0, 1};
    float freqMax = 0;
    f.net.DrawRose(1, values, weights, 0xFF, true, 3, freqMax);
    const auto polygon = SvgWithId(f.net.NetSVGString(), "Moving-average_plot");
    ASSERT_EQ(polygon.size(), 1u);
    const auto pts = PathPoints(polygon[0]["d"]);
    // 90 one-degree classes and a last point at the centre.
    ASSERT_EQ(pts.size(), 91u);
    EXPECT_NEAR(pts[90].first, 250, 1e-4);
    EXPECT_NEAR(pts[90].second, 250, 1e-4);
    // Class 46 (45 to 46) at azimuth 90 + 46, at the full radius.
    EXPECT_NEAR(std::hypot(pts[45].first - 250, pts[45].second - 250), 150, 1e-3);
    // The arguments are x and negated y, because picture y grows downwards; this yields the
    // azimuth clockwise from north.
    EXPECT_NEAR(std::atan2(pts[45].first - 250, -(pts[45].second - 250)) * 180 / M_PI, 136, 1e-3);
    // Drawn alone without its outline switch, the rose is exported filled, unoutlined.
    EXPECT_EQ(polygon[0]["stroke"], "none");
    // The colour 0xFF has red in its lowest byte.
    EXPECT_EQ(polygon[0]["fill"], "rgb(255,0,0)");
}

TEST(RosePicture, SmallPetalsSkippedAndMovingAverageThinnedForManySubsets) {
    {
        Figure f;
        f.net.RoseBinSize(1);
        std::vector<float> freq(73, 0.0f);
        freq[1] = 100;  // radius 150
        freq[2] = 10;   // radius 15: too small for a 5 degree petal
        freq[3] = 14;   // radius 21
        // 72 classes of 5 degrees. The 100 at the end is the percentage drawn at the full radius,
        // so a class of 14 gets 150 * 14 / 100 = 21.
        f.net.Rose(72, 5, freq, 0xFF, true, 2, 100);
        EXPECT_EQ(f.picture.circles.size(), 2u);
        EXPECT_EQ(f.picture.fills.size(), 2u);
    }
    for (int subsets : {1, 4}) {
        Figure f;
        f.net.RoseType(true);
        f.net.RoseAperture(1);
        f.net.nRoseSubsets(subsets);
        std::vector<float> freq(361, 0.0f);
        for (int k = 10; k <= 30; ++k) freq[k] = 50;
        f.net.Rose(360, 1, freq, 0xFF, false, 2, 50);
        // Over 360 classes this is two lines per class for one subset and a single line per class
        // for four, which are also thinner and unfilled.
        EXPECT_EQ(f.picture.lines.size(), subsets < 4 ? 720u : 360u) << subsets;
        EXPECT_EQ(f.picture.lines.front().width, subsets < 4 ? 2 : 1);
        EXPECT_EQ(f.picture.fills.empty(), subsets >= 4) << subsets;
    }
}

// Frequency circles: the labels of each circle in the SVG text, in order.
std::vector<std::string> CircleLabels(const std::string& svg) {
    std::vector<std::string> out;
    // The slice runs from the group to the end of the SVG text, so any text element written after
    // the group would be returned as a label too.
    const auto start = svg.find("<g id= \"Frequency_lines\">");
    if (start == std::string::npos) return out;
    for (const auto& e : SvgElements(svg.substr(start)))
        if (e.tag == "text") out.push_back(e.text);
    return out;
}

TEST(RoseFrequencyCircles, StepsAndLabels) {
    // Fixes the separator so that the expected labels do not depend on the locale of the machine.
    ScopedDecimalSeparator dot(".");
    struct Case { const char* name; bool movingAverage; int kind; float frMax; std::vector<std::string> labels; };
    // Circles stand at multiples of a step and end at the last multiple not above the maximum: 25
    // with step 4 ends at 24, 1.9 with step 0.2 at 1.8. The step depends on the kind and rose type
    // as well as on the maximum. Moving averages of kind 2 keep the trailing zero in "1.0", while
    // those of kinds 3 and 4 write "1".
    const Case cases[] = {
        {"binned, above 21", false, 2, 25, {"4", "8", "12", "16", "20", "24"}},
        {"binned, 21", false, 2, 21, {"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}},
        {"binned, 6", false, 1, 6, {"1", "2", "3", "4", "5", "6"}},
        {"moving average, 1.9", true, 4, 1.9f, {"0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8"}},
        {"moving average, kind 2", true, 2, 12,
         {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0", "11.0", "12.0"}},
        {"moving average, kind 3", true, 3, 3, {"0.5", "1", "1.5", "2", "2.5", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f(Export::SVG);
        f.net.RoseFrequencyLines(true);
        f.net.RoseType(c.movingAverage);
        std::vector<float> freq(361, 0.0f);
        // A single class carries the maximum; the labels follow from the last argument of Rose.
        freq[5] = c.frMax;
        f.net.Rose(c.kind == 2 ? 360 : 180, 1, freq, 0xFF, true, c.kind, c.frMax);
        EXPECT_EQ(CircleLabels(f.net.NetSVGString()), c.labels);
    }
    {
        SCOPED_TRACE("locale decimal comma");
        // Overrides the dot inside this block.
        ScopedDecimalSeparator comma(",");
        Figure f(Export::SVG);
        f.net.RoseFrequencyLines(true);
        f.net.RoseType(true);
        std::vector<float> freq(361, 0.0f);
        freq[5] = 2;
        f.net.Rose(360, 1, freq, 0xFF, true, 2, 2);
        EXPECT_EQ(CircleLabels(f.net.NetSVGString()).front(), "0,2");
    }
}

TEST(RoseFrequencyCircles, NoCirclesForSubsetRoses) {
    Figure f(Export::SVG);
    f.net.RoseFrequencyLines(true);
    // The subset setting must win although the frequency lines are switched on.
    f.net.RoseBySubset(true);
    std::vector<float> freq(37, 0.0f);
    freq[2] = 30;
    f.net.Rose(36, 10, freq, 0xFF, true, 2, 30);
    EXPECT_EQ(CountOf(f.net.NetSVGString(), "Frequency_lines"), 0);
}

TEST(RoseFrequencyCircles, OuterCircleLeavesAGapAroundNorthForItsLabel) {
    struct Case { bool movingAverage, projection; double gap; };
    const Case cases[] = {{false, false, 5}, {true, true, 10}, {true, false, 5}};
    for (const auto& c : cases) {
        Figure f(Export::SVG);
        f.net.RoseFrequencyLines(true);
        f.net.RoseType(c.movingAverage);
        f.net.RoseProjection(c.projection);
        std::vector<float> freq(361, 0.0f);
        // The maximum of 4 is itself a multiple of the step, so the outermost circle falls on the
        // net radius.
        freq[5] = 4;
        f.net.Rose(36, 10, freq, 0xFF, true, 2, 4);
        const std::string svg = f.net.NetSVGString();
        // The last arc is the circle at the largest percentage, on the net radius.
        const auto at = svg.rfind(" d=\"M") + 1;
        ASSERT_NE(at, std::string::npos);
        // Skips the four characters up to and including M. The circle is written as an arc and not
        // as straight segments, so the start point is the only one read.
        const auto start = PathPoints(svg.substr(at + 4, svg.find('\r', at) - at - 4));
        ASSERT_EQ(start.size(), 1u) << svg.substr(at, 200);
        const double azimuth = std::atan2(start[0].first - 250, -(start[0].second - 250)) * 180 / M_PI;
        EXPECT_NEAR(std::hypot(start[0].first - 250, start[0].second - 250), 150, 1e-3);
        // The arc begins where the gap ends, so the azimuth of its start is the gap east of north
        // in degrees.
        EXPECT_NEAR(azimuth, c.gap, 1e-3) << c.movingAverage << c.projection;
    }
}

}  // namespace
