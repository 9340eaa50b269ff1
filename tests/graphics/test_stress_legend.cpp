#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "geometry/ScopedDecimalSeparator.h"
#include "StressLegendTensor.h"
#include "test_figure_support.h"

namespace {

StressTensor Tensor() { return LegendTensor(); }

std::vector<SvgElement> Texts(const std::string& svg) {
    std::vector<SvgElement> out;
    for (auto& e : SvgElements(svg))
        if (e.tag == "text") out.push_back(e);
    return out;
}

TEST(StressAxisLegend, LabelsOnly) {
    Figure f(Export::SVG);
    f.net.GraphicSingles(27, 1);  // Sigma symbol size
    f.net.GroupID("Legend");
    const std::string before = f.net.NetSVGString();
    f.net.DrawStressAxisLegend("CD", false, false, Tensor(), "12.34", "A", "B");
    const std::string svg = f.net.NetSVGString().substr(before.size());
    EXPECT_EQ(CountOf(svg, " Stress axis legend -->"), 1);
    const auto texts = Texts(svg);
    ASSERT_EQ(texts.size(), 3u);
    // SVG holds the Greek letter itself; a "Symbol" family would show a Latin "s".
    EXPECT_EQ(texts[0].text, "\xcf\x83" "1");
    EXPECT_EQ(texts[1].text, "\xcf\x83" "2");
    EXPECT_EQ(texts[2].text, "\xcf\x83" "3");
    EXPECT_EQ(texts[0]["font-family"], "sans-serif, Helvetica, Arial");
    EXPECT_EQ(svg.find("Symbol"), std::string::npos);
    // The three Sigma symbols come first: circle, triangle and square outlines.
    auto shapes = [&](const std::string& id) {
        int n = 0;
        for (const auto& e : SvgWithId(svg, id)) n += e.tag != "text";
        return n;
    };
    EXPECT_EQ(shapes("Legend_sigma-1-external-line"), 1);
    EXPECT_EQ(shapes("Legend_sigma-2-external-line"), 1);
    EXPECT_EQ(shapes("Legend_sigma-3-external-line"), 1);
}

struct LegendCase {
    const char* name;
    const char* separator;
    const char* misfitName;  // "" for a method without a misfit line
    bool focal;
    const char* misfit;
    const char* first;  // "" when the first line is left empty
    const char* second;
};

TEST(StressAxisLegend, FullLegendLines) {
    const LegendCase cases[] = {
        {"right dihedra, comma locale", ",", "CD", false, "12.34", "R: 0,50   CD: 12,3", "QRw: B  QRt: C"},
        {"P-B-T", ".", "AD", false, "7,06", "R: 0.50   AD: 7.1", "QRw: B  QRt: C"},
        {"optimisation, half to even", ".", "F11", false, "12.25", "R: 0.50   F11: 12.2", "QRw: B  QRt: C"},
        {"focal mechanisms", ".", "F3", true, "4", "R: 0.50   F3: 4", "QRfm: B"},
        {"other method", ".", "", false, "4", "", "QRw: B  QRt: C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedDecimalSeparator sep(c.separator);
        Figure f(Export::SVG);
        const std::string before = f.net.NetSVGString();
        f.net.DrawStressAxisLegend(c.misfitName, true, c.focal, Tensor(), c.misfit, "B", "C");
        const std::string svg = f.net.NetSVGString().substr(before.size());
        EXPECT_EQ(CountOf(svg, "Stress axis legend"), 0);
        std::vector<std::string> texts;
        for (const auto& t : Texts(svg)) texts.push_back(t.text);
        std::vector<std::string> expected{"05/120     ", "80/330     ", "08/210     ", "\xcf\x83" "1:", "\xcf\x83" "2:",
                                             "\xcf\x83" "3:"};
        if (*c.first) expected.push_back(c.first);
        expected.push_back(c.second);
        EXPECT_EQ(texts, expected);
    }
}

// The Sigma label of each format, its font and where the values beside it start.
TEST(StressAxisLegend, EachFormatWritesSigmaItsOwnWayAndTheValuesClearTheLabel) {
    // Picture 500 high: u = 500 / 430; the labels start at 30 u in a font H / 30 large.
    const double u = 500.0 / 430, large = 500.0 / 30;
    // Widths of "σ1:" in em: Symbol-Bold (PostScript metrics 603 + 500 + 278) and a sans-serif
    // bold face (sigma, digit and colon of Arial Bold).
    const double symbolEm = 1.381, sansEm = 0.62 + 0.556 + 0.333;
    {
        Figure f(Export::SVG);
        f.net.DrawStressAxisLegend("CD", true, false, Tensor(), "1", "A", "B");
        const auto texts = Texts(f.net.NetSVGString());
        ASSERT_GE(texts.size(), 8u);
        EXPECT_EQ(texts[3].text, "\xcf\x83" "1:");
        EXPECT_EQ(texts[3]["font-family"], "sans-serif, Helvetica, Arial");
        EXPECT_NEAR(std::stod(texts[3]["x"]), 30 * u, 1e-3);
        const double em = std::stod(texts[3]["font-size"]) * 4 / 3;  // points in user units
        EXPECT_GT(std::stod(texts[0]["x"]), 30 * u + sansEm * em) << "the values overlap the label";
        EXPECT_NEAR(std::stod(texts[6]["x"]), 5 * u, 1e-3);
    }
    {
        Figure f(Export::EPS);
        const std::string before = f.net.NetEpsString();
        f.net.DrawStressAxisLegend("CD", true, false, Tensor(), "1", "A", "B");
        const std::string eps = f.net.NetEpsString().substr(before.size());
        // EPS keeps its Symbol font, where "s" draws sigma.
        EXPECT_NE(eps.find("/Symbol-Bold\r\n"), std::string::npos);
        EXPECT_NE(eps.find("(s1:) show"), std::string::npos);
        static const std::regex moveto(R"(\r\n  ([-\d.]+) [-\d.]+ moveto\r\n  \(05/120)");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(eps, m, moveto));
        EXPECT_GT(std::stod(m[1]), 30 * u + symbolEm * large * 1.3) << "the values overlap the label";
    }
    {
        Figure f(Export::DXF);
        const std::string before = f.net.NetDXFString();
        f.net.DrawStressAxisLegend("CD", true, false, Tensor(), "1", "A", "B");
        const std::string dxf = f.net.NetDXFString().substr(before.size());
        EXPECT_NE(dxf.find("\\U+03C31:"), std::string::npos) << dxf;
        EXPECT_EQ(dxf.find("s1:"), std::string::npos);
        // The x of the first value: the group 10 of the text that holds "05/120".
        static const std::regex text(R"(  10\r?\n([-\d.]+)\r?\n(?:[^\n]*\n){6,12}05/120)");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(dxf, m, text)) << dxf;
        EXPECT_GT(std::stod(m[1]), 30 * u + sansEm * large / 0.716) << "the values overlap the label";
    }
}

TEST(SmallNet, DrawnByItsSwitches) {
    struct Case { bool filled, line; const char* fill; bool drawn; };
    const Case cases[] = {{true, false, "rgb(255,255,0)", true},
                          {false, true, "none", true},
                          {true, true, "rgb(255,255,0)", true},
                          {false, false, "", false}};
    for (const auto& c : cases) {
        Figure f(Export::SVG);
        f.net.GraphicBooleans(4, c.filled ? -1 : 0);
        f.net.GraphicBooleans(7, c.line ? -1 : 0);
        f.net.GraphicLongs(4, 0xFFFF);
        f.net.GraphicLongs(5, 0xFF);
        f.net.GraphicSingles(5, 2);
        const std::string before = f.net.NetSVGString();
        f.net.DrawStressSH(6, 0, 1, true);  // the disc and the central dot only
        const auto circles = SvgElements(f.net.NetSVGString().substr(before.size()));
        ASSERT_EQ(circles.size(), c.drawn ? 2u : 1u);
        if (!c.drawn) continue;
        EXPECT_EQ(circles[0]["r"], "150");
        EXPECT_EQ(circles[0]["fill"], c.fill);
        EXPECT_EQ(circles[0]["stroke"], "rgb(255,0,0)");
        EXPECT_EQ(circles[0]["stroke-width"], "2.01");
    }
}

}  // namespace

namespace {

// On screen the orientations start after the widest Sigma label as the screen's font measures
// it: a font wider than the design's never draws a value under its label.
TEST(StressAxisLegend, ScreenValuesStartAfterTheirLabels) {
    for (const float charWidth : {0.0f, 0.5f, 1.0f}) {
        RecordingPicture pic{350, 430};
        pic.charWidth = charWidth;
        cStereonet net;
        net.TransferPicture(&pic);
        net.DrawStressAxisLegend("F5", true, false, Tensor(), "1.2", "A", "B");
        float labelsEnd = 0, valuesStart = 1e9f;
        for (const auto& p : pic.prints) {
            if (p.text.rfind("\xcf\x83", 0) == 0 && p.text.back() == ':') {  // "σ1:" drawn as the Greek letter
                pic.FontSize(p.size);
                labelsEnd = std::max(labelsEnd, p.x + pic.TextWidth(p.text));
            } else if (p.text.find('/') != std::string::npos) {
                valuesStart = std::min(valuesStart, p.x);
            }
        }
        ASSERT_GT(labelsEnd, 0) << charWidth;
        EXPECT_GT(valuesStart, labelsEnd) << charWidth;
        if (charWidth == 0) {
            EXPECT_FLOAT_EQ(valuesStart, 45.0f) << "the design's place when it fits";
        }
    }
}

}  // namespace
