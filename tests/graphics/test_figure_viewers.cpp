/*
 * Draws a set of figures in the four export formats and lets external viewers read the results.
 * Register objects fill the list of cases during static initialisation, before any test runs.
 * SetUpTestSuite then draws the cases of the selected tests, puts each document into one shared
 * batch and runs that batch once. The tests draw nothing themselves: each looks up its figures by
 * a name prefix and checks the stored results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

#include "ViewerChecks.h"
#include "StressLegendTensor.h"
#include "test_figure_support.h"

namespace {

// Export::None is left out because it yields no document to read.
const Export kFormats[] = {Export::EPS, Export::EPS2, Export::SVG, Export::DXF};

std::string Document(Figure& f, Export e) {
    switch (e) {
        case Export::EPS: return viewer::EpsFirstFlavourDocument(f.net.NetEpsString());
        case Export::EPS2: return viewer::EpsSecondFlavourDocument(f.net.NetEpsString());
        case Export::SVG: return viewer::SvgDocument(f.net.NetSVGString());
        case Export::DXF: return viewer::DxfDocument(f.net.NetDXFString());
        default: return std::string();
    }
}

// True when every gsave of a PostScript text is closed by a grestore and no grestore comes
// without its gsave.
bool GsaveBalanced(const std::string& text) {
    // The depth may not fall below zero on the way, so "grestore gsave" fails although the counts
    // agree. Only whole words count, and a word inside a comment counts as well.
    int depth = 0;
    std::string token;
    // The loop goes one step past the end and takes a blank there, so that a last word without a
    // separator behind it is still counted.
    for (size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
            if (token == "gsave") ++depth;
            if (token == "grestore" && --depth < 0) return false;
            token.clear();
        } else {
            token += c;
        }
    }
    return depth == 0;
}

viewer::Kind KindOf(Export e) {
    return e == Export::SVG ? viewer::Kind::Svg : e == Export::DXF ? viewer::Kind::Dxf : viewer::Kind::Eps;
}

// One figure drawn in every export format.
struct FigureCase {
    // Must equal the name of the TEST_F exactly, otherwise SetUpTestSuite skips the figure.
    std::string test;  // the test that looks at it
    std::string name;
    std::function<void(cStereonet&)> draw;
};

std::vector<FigureCase>& Cases() {
    // A local static is created at the first call, so the list exists for whichever Register
    // object comes first.
    static std::vector<FigureCase> cases;
    return cases;
}

// Every figure of this file in every format goes through the viewers in one batch, so that each
// viewer starts once or a few times for the whole suite; each test then looks at its figures.
class FigureViewers : public ::testing::Test {
protected:
    struct Checked {
        std::string name;
        Export format;
        bool gsaveBalanced;
        // Position in the batch, through which the viewer's result is found after the run.
        size_t index;
    };

    static void SetUpTestSuite() {
        // Both stores start empty, so a repeated run of the suite does not mix old indices with a
        // new batch.
        batch_ = std::make_unique<viewer::Batch>();
        checked_.clear();
        // Only the figures of the tests that run (ctest runs each test in its own process).
        std::set<std::string> running;
        const auto* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
        for (int i = 0; suite && i < suite->total_test_count(); ++i)
            if (suite->GetTestInfo(i)->should_run()) running.insert(suite->GetTestInfo(i)->name());
        for (const auto& c : Cases()) {
            // Drawing and viewing are spared for figures whose test is filtered out.
            if (!running.count(c.test)) continue;
            for (Export e : kFormats) {
                Figure f(e);
                f.net.GraphicLongs(0, 0xFFFFFF);  // on white, as the program's settings have it
                // The constructor of Figure has already started the document with the default
                // colours. It is started again so that the background is written in the white just
                // set.
                f.net.InitialiseNetGraphic();
                f.net.PCTHeightScale(2.16f);
                f.net.GraphicBooleans(4, -1);  // small nets filled
                f.net.GraphicBooleans(15, -1);
                f.net.GraphicBooleans(16, -1);
                f.net.GraphicBooleans(18, -1);
                f.net.GraphicLongs(18, 0x404040);
                f.net.GraphicSingles(27, 1);
                f.net.S1ArrowColor(0xFF);
                f.net.S2ArrowColor(0xFF00);
                f.net.S3ArrowColor(0xFF0000);
                f.net.DefaultColor(true);
                // The header leaves a gsave open on purpose, for the trailer to close. Only the
                // text added after this length belongs to the figure and has to balance by itself.
                const size_t before = e == Export::EPS || e == Export::EPS2 ? f.net.NetEpsString().size() : 0;
                c.draw(f.net);
                const bool balanced = e == Export::EPS || e == Export::EPS2
                                          ? GsaveBalanced(f.net.NetEpsString().substr(before))
                                          : true;
                // The document is taken while the drawer still exists, as f ends with this round.
                // 600 and 500 are the size of the picture in Figure.
                checked_.push_back({c.name, e, balanced, batch_->Add(KindOf(e), Document(f, e), 600, 500)});
            }
        }
        // Results can be read only after this call, which is why it comes after all figures have
        // been added.
        batch_->Run();
    }
    static void TearDownTestSuite() { batch_.reset(); }

    // Every format of the figures whose name starts with the prefix is read by its viewer.
    static void ExpectViewersAccept(const std::string& prefix) {
        int figures = 0;
        for (const auto& c : checked_) {
            // For "rose: " this lets through 8 figures in 4 formats, 32 entries.
            if (c.name.rfind(prefix, 0) != 0) continue;
            ++figures;
            const char* format = ExportName(c.format);
            EXPECT_TRUE(c.gsaveBalanced) << c.name << " in " << format
                                         << " leaves a gsave open or restores one it never saved";
            const auto& result = (*batch_)[c.index];
            EXPECT_TRUE(result.ok) << c.name << " in " << format << ":\n" << result.output;
        }
        // Without this check a mistyped prefix would match nothing and the test would pass without
        // looking at a figure.
        EXPECT_GT(figures, 0) << prefix;
    }

    static std::unique_ptr<viewer::Batch> batch_;
    static std::vector<Checked> checked_;
};

std::unique_ptr<viewer::Batch> FigureViewers::batch_;
std::vector<FigureViewers::Checked> FigureViewers::checked_;

// Registers a figure before the suite starts.
struct Register {
    Register(const std::string& test, const std::string& name, std::function<void(cStereonet&)> draw) {
        // The object keeps nothing itself; its constructor is there for this one entry in the
        // list.
        Cases().push_back({test, name, std::move(draw)});
    }
};

const Register kStressSymbolsAndArrows("StressSymbolsAndArrows", "stress symbols", [](cStereonet& s) {
    s.GroupID("Stress");
    float scm = 0;
    for (int type : {0, 1, 4, 7}) {
        // Declared inside the loop so that each type starts from the same three values.
        float s1 = 1, s2 = 0.5f, s3 = -1;
        s.DrawStressArrowsLund(30 + 10.0f * type, 120 + 10.0f * type, s1, s2, s3, false, type, 0, scm, false);
    }
    for (int type = 0; type <= 8; ++type) s.DrawStressSymbol(40, 130, 1, -0.5f, -1, true, type, 0xFF0000, 0, false);
    // Type 4 once more, this time with a positive middle value and the last flag on.
    s.DrawStressSymbol(40, 130, 1, 0.5f, -1, true, 4, 0xFF0000, 0, true);
});

const Register kSHmaxDrawings("SHmaxDrawings", "SHmax drawings", [](cStereonet& s) {
    // 37 slots for a count of 36: index 0 stays unused, as in the arrays of the DXF writer. The
    // filled ones range from 0.3 to 45 and the rest are zero.
    std::vector<float> freq(37, 0.0f);
    freq[3] = 12;
    freq[4] = 45;
    freq[5] = 0.3f;
    freq[20] = 25;
    s.GraphicGroupOpening("SH_uncertainties_histogram");
    s.DrawSHFreq(36, 10, freq, 0);
    s.GraphicGroupClosing();
    s.DrawStressSH(5, 35, 1.5f, true);
    // The smaller radius is meant for the rose alone, so it is set after the other two drawings.
    s.NetRadius(60);
    s.DrawStressRose(5, 35, 1.5f, 36, 10, freq, true, true);
});

const Register kFrohlichTriangle("FrohlichTriangle", "Frohlich triangle", [](cStereonet& s) {
    s.GraphicGroupOpening("Frohlich");
    s.DrawFrohlichTriangle();
    s.PlotFrohlich(80, 5, 9, 0xFF, true, true, false);
    s.PlotFrohlich(20, 30, 52, 0xFF, false, true, false);
    s.PlotFrohlich(40, 40, 40, 0xFF, true, true, true);
    s.GraphicGroupClosing();
});

// Roses of both kinds of binning and all four kinds.
const bool kRoses = [] {
    for (bool movingAverage : {false, true}) {
        for (int kind = 1; kind <= 4; ++kind) {
            const std::string name = std::string("rose: ") + (movingAverage ? "moving-average" : "binned") +
                                     " of kind " + std::to_string(kind);
            // The drawing runs long after the loop has ended, so movingAverage and kind must be
            // captured by value.
            Register("Roses", name, [=](cStereonet& s) {
                s.RoseType(movingAverage);
                s.RoseFrequencyLines(true);
                s.RoseProjection(kind % 2 == 0);
                // Index 0 is filler again, and the 40 data follow from index 1.
                std::vector<float> values{0}, weights{0};
                for (int i = 1; i <= 40; ++i) {
                    // Steps of 37 scatter the directions without repeating one: 37, 74, 111 and so
                    // on, with i = 5 wrapping from 185 to 5. Kind 3 wraps at 90, so 111 becomes
                    // 21.
                    values.push_back(static_cast<float>((i * 37) % (kind == 3 ? 90 : 180)));
                    weights.push_back(1);
                }
                float freqMax = 0;
                s.DrawRose(40, values, weights, 0x8080FF, kind != 2, kind, freqMax);
            });
        }
    }
    return true;
}();

const Register kDeviationHistogramAndLegend("DeviationHistogramAndLegend", "histogram and legend", [](cStereonet& s) {
    // Seven data after the filler, with 12 present twice under the weights 0.5 and 1.
    std::vector<float> values{0, 3, 7, 12, 12, 25, 41, 60}, weights{0, 1, 1, 0.5f, 1, 1, 1, 1};
    s.AngleHist(7, values, weights, "SlipDev ", true);
    const StressTensor p = LegendTensor();
    s.GraphicGroupOpening("Stress-axis_legend");
    s.DrawStressAxisLegend("F11", true, false, p, "12.3", "A", "B");
    // The same legend with the two flags exchanged, so both variants are read by the viewers.
    s.DrawStressAxisLegend("F11", false, true, p, "12.3", "A", "B");
    s.GraphicGroupClosing();
});

const Register kSingleData("SingleData", "single data", [](cStereonet& s) {
    s.GroupID("Data");
    s.NetDisplayPoles(true);
    s.GraphicSingles(9, 3);
    // Type 1 is given both pairs of angles, type 4 only the first, and types 6 and 9 only the
    // second; the unused ones are 0.
    s.NetPlotData(1, 50, 120, 40, 160, "NS", 0xFF);
    s.NetPlotData(4, 30, 200, 0, 0, "XX", 0xFF00);
    s.NetPlotData(6, 0, 0, 30, 80, "BA", 0xFF0000);
    s.NetPlotData(9, 0, 0, 10, 250, "CD", 0x808080);
});

// The test name selects what is drawn and the prefix what is checked, so a new figure needs both
// to agree with its Register entry.
TEST_F(FigureViewers, StressSymbolsAndArrows) { ExpectViewersAccept("stress symbols"); }
TEST_F(FigureViewers, SHmaxDrawings) { ExpectViewersAccept("SHmax drawings"); }
TEST_F(FigureViewers, FrohlichTriangle) { ExpectViewersAccept("Frohlich triangle"); }
TEST_F(FigureViewers, Roses) { ExpectViewersAccept("rose: "); }
TEST_F(FigureViewers, DeviationHistogramAndLegend) { ExpectViewersAccept("histogram and legend"); }
TEST_F(FigureViewers, SingleData) { ExpectViewersAccept("single data"); }

}  // namespace
