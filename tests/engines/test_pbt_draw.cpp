// The main P-B-T net and its insert: layers and their groups in order, colours, the lateral
// projection, annotations, the SHmax statistics and their plots, the closing of every export;
// the five pictures exported in the five flavours and checked in real viewers.
#include <gtest/gtest.h>

#include <regex>

#include "PBTSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/mSHUncertainty.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/ViewerChecks.h"
#include "graphics/cStereonet.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

namespace {

using namespace pbt_sheet;
namespace pg = ProcessingGridColumns;

forms::PictureBox& Pct(Sheet& s, int i) { return s.sheet.Ctl<forms::PictureBox>("pctPBT", i); }

// The pictures at sizes of the tab: main net 400 x 300, insert 200 x 100, axis nets 200 x 200.
// The worksheet's default line patterns and arrow sizes, as its settings push them.
void DefaultGraphics(cProcessingPBTInterface& e)
{
    ChangeSettings(e, [&](EngineSettings& v) {
        const int integers[][2] = {{0, 5}, {1, 2}, {2, 2}, {3, 5}, {7, 2}, {8, 15}, {9, 4}, {10, 30}, {11, 7}, {12, 10}};
        for (const auto& [slot, value] : integers) v.Graphics.Integers.at(static_cast<std::size_t>(slot)) = value;
        const float singles[][2] = {{1, 0.7f}, {3, 1.5f}, {7, 1}, {8, 0.7f}, {10, 0.7f}, {12, 3}, {13, 3}, {15, 1}, {30, 1}, {31, 2}};
        for (const auto& [slot, value] : singles) v.Graphics.Singles.at(static_cast<std::size_t>(slot)) = value;
    });
}

void SizePictures(Sheet& s)
{
    DefaultGraphics(s.engine);
    const int sizes[5][2] = {{400, 300}, {200, 200}, {200, 200}, {200, 200}, {200, 100}};
    for (int i = 0; i <= 4; ++i) {
        Pct(s, i).Width(sizes[i][0] * 15);
        Pct(s, i).Height(sizes[i][1] * 15);
    }
}

// Normal faults: p axes steep, b north-south, t east-west; SHmax 0 and Shmin 90 on each.
std::vector<DataRow> NormalFaults()
{
    return {Full("F1", "80/090", "00/000", "10/270"), Full("F2", "75/100", "05/005", "14/274"),
            Full("F3", "85/080", "02/178", "05/088"), Full("F4", "70/270", "04/180", "20/090")};
}

void SetCell(Sheet& s, int datum, int col, const std::string& text) { s.grid.TextMatrix(s.RowOf(datum), col, text); }

// Every layer of the main net switched on.
void ShowEverything(cProcessingPBTInterface& e)
{
    ChangeSettings(e, [&](EngineSettings& v) {
      for (bool* f : {&v.Net.PlotData, &v.Net.DisplayGreatCircles, &v.Net.DisplaySlipDirections,
                      &v.Net.DisplayPBTaxes, &v.Net.DisplayPaxis, &v.Net.DisplayBaxis,
                      &v.Net.DisplayTaxis, &v.Net.DisplaySHmax, &v.Net.DisplayShmin,
                      &v.Stress.DrawStressAxis, &v.Stress.DrawStressSymbol, &v.Stress.DrawAxisLegend,
                      &v.Stress.PlotHistogram, &v.Net.DisplayTitle, &v.Net.DisplayDetails,
                      &v.Net.Uncertainties, &v.Net.DistributionUncertainties, &v.Net.AxisUncertainties,
                      &v.Net.FrequencyBars, &v.Net.StandardDeviation, &v.Stress.InsertStandardDeviation,
                      &v.Stress.DrawStressArrows, &v.Net.DisplayFrohlichTriangle, &v.Rose.NetRoseBG})
        *f = true;
      v.Rose.NetRoseOrder = 1;
      v.Stress.InsertStressSymbol = 1;
      v.Graphics.Singles.at(3) = 1.5f;
      v.Graphics.Singles.at(7) = 1.0f;
      v.Graphics.Singles.at(15) = 1.0f;
      v.Graphics.Singles.at(30) = 1.0f;
      v.Graphics.Singles.at(31) = 2.0f;
    });
}

// A processed sheet of the normal faults, with their SHmax and Shmin.
struct Drawn : Sheet {
    explicit Drawn(bool everything = true)
    {
        SizePictures(*this);
        if (everything) ShowEverything(engine);
        Load(NormalFaults());
        for (int i = 1; i <= 4; ++i) {
            SetCell(*this, i, pg::colSHmax, i == 4 ? "2" : "0");
            SetCell(*this, i, pg::colShmin, i == 4 ? "92" : "90");
        }
        engine.TransferData(false, false);
        engine.ProcessPBT();
    }
};

// The ids of the groups of an SVG text, in order.
std::vector<std::string> Groups(const std::string& svg)
{
    std::vector<std::string> ids;
    static const std::regex group("<g id= \"([^\"]*)\">");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group); it != std::sregex_iterator(); ++it)
        ids.push_back((*it)[1]);
    return ids;
}

// Whether the names occur in the text in this order; the first one missing or out of order.
bool InOrder(const std::string& text, const std::vector<std::string>& names, std::string& missing)
{
    std::size_t at = 0;
    for (const std::string& n : names) {
        const std::size_t p = text.find(n, at);
        if (p == std::string::npos) {
            missing = n;
            return false;
        }
        at = p + n.size();
    }
    return true;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The x of an SVG text element.
std::string TextX(const std::string& svg, const std::string& text)
{
    const std::regex element("<text id=\\s*\"[^\"]*\" x=\\s*\"([^\"]*)\"[^>]*>" + text + "</text>");
    std::smatch m;
    return std::regex_search(svg, m, element) ? m[1].str() : std::string("(none)");
}

// The data are named by the Ids and row keys taken in with them: cells written in the grid since
// rename nothing until the next intake.
TEST(PBTDraw, DataAreNamedWithTheIdsOfTheIntake)
{
    ScopedDecimalSeparator dot(".");
    Drawn s;
    Weigh(s.engine, 1, true);
    for (int r = s.FirstDataRow(); r <= s.LastDataRow(); ++r) {
        s.grid.TextMatrix(r, pg::colId, "Late");
        s.grid.TextMatrix(r, pg::colRowKey, "999");
    }
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPlot();
    const std::string svg = s.engine.SVGgraphic(0);
    for (const char* id : {"\"AP_F1\"", "\"AP_F4\"", "\"PBT_F1\"", "\"PBT_F1_p-axis\"", "Data ID: 1", "Data ID: 4"})
        EXPECT_TRUE(Has(svg, id)) << id;
    EXPECT_FALSE(Has(svg, "Late"));
    EXPECT_FALSE(Has(svg, "Data ID: 999"));
}

TEST(PBTDraw, MainNetGroupsInTheirOrder)
{
    ScopedDecimalSeparator dot(".");
    Drawn s;
    Weigh(s.engine, 1, true);
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPlot();
    const std::string svg = s.engine.SVGgraphic(0);
    std::string missing;
    EXPECT_TRUE(InOrder(svg,
                        {"\"RoseBG_plane-strike\"", "\"Angelier_Plot\"", "\"AP_F1\"", "\"AP_F4\"", "\"PBT_axes\"",
                         "\"PBT_F1\"", "\"PBT_F1_p-axis\"", "\"PBT_F1_b-axis\"", "\"PBT_F1_t-axis\"", "\"PBT_F4\"",
                         "\"SH_axes\"", "\"PBT_F1_2\"", "\"Stress_axes\"", "\"Uncertainties_Cone_angle\"",
                         "\"Stress_symbol\"", "\"Stress-axis_legend\"", "\"Misfit_histogram\"", "\"Diagram_title\"",
                         ">PBT axes<", "\"Diagram_details\"", ">Schmidt Lower<", ">Weight Mode 2<", ">n/nt: 4/4<",
                         "\"Uncertainty-axes\"", "\"Unc_1\"", "\"Unc_4\"",
                         "\"SH_uncertainties_histogram\"", "\"SHmax_error-bars\"", "\"SH_arrows\"",
                         "\"Frohlich_Trigangle\"", "</svg>"},
                        missing))
        << "missing or out of order: " << missing;
    // The comment of each datum names its own row.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Has(svg, "Data ID: " + s.Cell(i, pg::colRowKey))) << i;
    EXPECT_FALSE(Has(svg, "\"Subset_legend\""));
    EXPECT_FALSE(Has(svg, "\"Lateral_Projection\""));
    // The insert: the stress symbol of kind 1, then the rose group (empty for kind 1) and the arc.
    EXPECT_TRUE(InOrder(s.engine.SVGgraphic(4), {"\"Stress_symbol\"", "\"SH_uncertainties\"", "\"SH_error_arcs\"", "</svg>"},
                        missing))
        << missing;
    EXPECT_EQ(s.engine.EPSgraphic2(0), "");
    // The drawers' switches are off again, the engine's stay.
    EXPECT_FALSE(s.engine.MainNet().SVG());
    EXPECT_FALSE(s.engine.InsertNet().SVG());
    EXPECT_TRUE(s.engine.Exports().SVG);
}

TEST(PBTDraw, GoldenGroupOrderOfASmallFixture)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    SizePictures(s);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.PlotData = true;
      v.Net.DisplayPBTaxes = true;
      v.Net.DisplayPaxis = true;
      v.Stress.DrawStressAxis = true;
      v.Net.DisplayTitle = true;
      v.Stress.DrawStressArrows = true;
      v.Net.DisplayFrohlichTriangle = true;
      v.Stress.InsertStressSymbol = 3;
    });
    s.Load({Full("F1", "80/090", "00/000", "10/270"), Full("F2", "75/100", "05/005", "14/274")});
    for (int i = 1; i <= 2; ++i) SetCell(s, i, pg::colSHmax, "0");
    s.engine.TransferData(false, false);
    s.engine.ProcessPBT();
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPlot();
    s.engine.PBTDrawPBT(-1);
    const std::vector<std::vector<std::string>> expected = {
        {"Angelier_Plot", "AP_F1", "AP_F2", "PBT_axes", "PBT_F1", "PBT_F2", "SH_axes", "PBT_F1_2", "PBT_F2_2",
         "Stress_axes", "Diagram_title", "SH_arrows", "Frohlich_Trigangle"},
        {"p-axis", "p-axis_F1", "p-axis_F2", "p-axis cone-angle"},
        {"b-axis", "b-axis_F1", "b-axis_F2", "b-axis cone-angle"},
        {"t-axis", "t-axis_F1", "t-axis_F2", "t-axis cone-angle"},
        {"Stress_symbol", "SH_uncertainties"}};
    for (int p = 0; p <= 4; ++p) {
        const std::vector<std::string> groups = Groups(s.engine.SVGgraphic(p));
        // The drawer's own groups of the empty net and its border come first and last.
        std::vector<std::string> ours;
        for (const std::string& g : groups)
            if (std::find(expected[static_cast<std::size_t>(p)].begin(), expected[static_cast<std::size_t>(p)].end(),
                          g) != expected[static_cast<std::size_t>(p)].end())
                ours.push_back(g);
        EXPECT_EQ(ours, expected[static_cast<std::size_t>(p)]) << "picture " << p;
        ASSERT_FALSE(groups.empty()) << p;
    }
}

TEST(PBTDraw, RPrimeLabelColours)
{
    ScopedDecimalSeparator dot(".");
    struct Case {
        const char* rPrime;
        bool defaultColour;
        unsigned fore;
    };
    const Case cases[] = {{"1.49", false, 0xFFFFFF}, {"1.50", false, 0},   {"0.74", true, 0xFFFFFF},
                          {"0.75", true, 0},         {"2.25", true, 0},    {"2.26", true, 0xFFFFFF},
                          {"x", false, 0xFFFFFF}};
    Drawn s(false);
    for (const Case& c : cases) {
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Stress.DefaultColor = c.defaultColour;
        });
        s.ChangeResult([&](PbtResult& r) {
            r.RegimeAssigned = true;
            r.RPrime = mOrvaneMain::SingleFromString(c.rPrime);
            r.RPrimeIndex = RegimeIndexValue::FromR(r.RPrime);
        });
        s.engine.PBTDrawPlot();
        EXPECT_EQ(s.Label(18).ForeColor(), c.fore) << c.rPrime;
        cOrvaneFunctions f;
        const float r = mOrvaneMain::SingleFromString(c.rPrime);
        EXPECT_EQ(s.Label(18).BackColor(),
                  static_cast<forms::Color>(c.defaultColour ? f.RprimeColor(r) : f.RprimeGrey(r)))
            << c.rPrime;
    }
}

TEST(PBTDraw, LateralProjectionTakesShminBelowOnePointFive)
{
    ScopedDecimalSeparator dot(".");
    struct Case {
        const char* rPrime;
        const char* right;
        const char* left;
    };
    const Case cases[] = {{"1.2", "N30°E", "N210°E"}, {"1.5", "N120°E", "N300°E"}};
    for (const Case& c : cases) {
        Drawn s(false);
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Net.LateralProjection = true;
        });
        s.ChangeResult([&](PbtResult& r) {
            r.SHmax = 120;
            r.Shmin = 30;
            r.RegimeAssigned = true;
            r.RPrime = mOrvaneMain::SingleFromString(c.rPrime);
            r.RPrimeIndex = RegimeIndexValue::FromR(r.RPrime);
        });
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.PBTDrawPlot();
        EXPECT_EQ(s.engine.LateralRight(), c.right) << c.rPrime;
        EXPECT_EQ(s.engine.LateralLeft(), c.left) << c.rPrime;
        EXPECT_TRUE(s.engine.MainNet().LateralProjection());
        // Title and details off: only the lateral group carries the captions.
        const std::string svg = s.engine.SVGgraphic(0);
        std::string missing;
        EXPECT_TRUE(InOrder(svg, {"\"Lateral_Projection\"", ">Lateral Projection<", std::string(">") + c.left + "<",
                                  std::string(">") + c.right + "<"},
                            missing))
            << missing;
        EXPECT_FALSE(Has(svg, "Diagram_details"));
    }
}

TEST(PBTDraw, WhichDataHaveAxesAndRoses)
{
    ScopedDecimalSeparator dot(".");
    // Activation 2 has axes only with UseAllData; regime "U" never; weight 0 is not drawn at all.
    for (bool all : {false, true}) {
        Drawn s;
        SetCell(s, 1, pg::colActivation, "2");
        SetCell(s, 2, pg::colRegimeCode, "U");
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Net.UseAllData = all;
          v.Rose.NetRoseOrder = 0;
        });
        s.engine.TransferData(false, false);
        s.engine.ProcessPBT();
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.PBTDrawPlot();
        const std::string svg = s.engine.SVGgraphic(0);
        EXPECT_TRUE(Has(svg, "\"AP_F1\""));
        EXPECT_EQ(Has(svg, "\"PBT_F1\""), all);
        EXPECT_FALSE(Has(svg, "\"PBT_F2\""));
        EXPECT_TRUE(Has(svg, "\"PBT_F3\""));
        // NetRoseOrder 0 draws no strike rose.
        EXPECT_FALSE(Has(svg, "RoseBG_plane-strike"));
    }
}

TEST(PBTDraw, SubsetLegendTakesThePlaceOfTheStressSymbol)
{
    struct Case {
        bool axisLegend, histogram;
        int limit;
    };
    const Case cases[] = {{true, true, 32}, {false, true, 60}, {false, false, 100}};
    for (const Case& c : cases) {
        Drawn s(false);
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Stress.DrawStressSymbol = true;
          v.Net.DrawSubsetlegend = true;
          v.Stress.DrawAxisLegend = c.axisLegend;
          v.Stress.PlotHistogram = c.histogram;
        });
        s.link.calls.clear();
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.PBTDrawPlot();
        EXPECT_EQ(s.link.calls, std::vector<std::string>{"DrawSubsetlegend(pctPBT(0), " + std::to_string(c.limit) + ")"});
        const std::string svg = s.engine.SVGgraphic(0);
        EXPECT_TRUE(Has(svg, "\"Subset_legend\""));
        EXPECT_FALSE(Has(svg, "\"Stress_symbol\""));
    }
}

TEST(PBTDraw, TitleAndDetailsPlaces)
{
    ScopedDecimalSeparator dot(".");
    Drawn s(false);
    Pct(s, 0).Width(700 * 15);
    Pct(s, 0).Height(490 * 15);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayTitle = true;
      v.Net.DisplayDetails = true;
    });
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPlot();
    const std::string svg = s.engine.SVGgraphic(0);
    EXPECT_EQ(TextX(svg, "PBT axes"), "215");
    EXPECT_EQ(TextX(svg, "Schmidt Lower"), "570");
    EXPECT_EQ(TextX(svg, "No Weighting"), "570");
    EXPECT_EQ(TextX(svg, "n/nt: 4/4"), "580");
    // After the insert the main geometry is back: a pick on the main net reads the main net.
    EXPECT_FLOAT_EQ(s.engine.NetRadius(), s.engine.MainNet().NetRadius());
    EXPECT_FLOAT_EQ(s.engine.NetCx(), 0.6f * 700);
}

// The advance of a text in a bold Helvetica, in ems (the font metrics' widths of its characters;
// those not listed are taken as wide as an M).
float HelveticaBoldEms(const std::string& text)
{
    float ems = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') ems += 0.556f;
        else if (c == 'n') ems += 0.611f;
        else if (c == 't') ems += 0.333f;
        else if (c == ':') ems += 0.333f;
        else if (c == '/' || c == ' ') ems += 0.278f;
        else ems += 0.833f;
    }
    return ems;
}

// The counts n/nt end inside the picture in every export, up to a million initial data: the text
// grows to the left, as far as it must; a short one keeps its place.
TEST(PBTDraw, CountsEndInsideThePictureUpToAMillion)
{
    ScopedDecimalSeparator dot(".");
    enum class Moved { No, Yes, Either };
    struct Case {
        const char* initial;
        Moved moved;
    };
    for (const Case c : {Case{"4", Moved::No}, Case{"2000", Moved::Either}, Case{"1000000", Moved::Yes}}) {
        SCOPED_TRACE(c.initial);
        Drawn s(false);
        Pct(s, 0).Width(700 * 15);
        Pct(s, 0).Height(490 * 15);
        ChangeSettings(s.engine, [&](EngineSettings& v) { v.Net.DisplayDetails = true; });
        s.engine.InitialCountBox(c.initial);
        const std::string text = "n/nt: 4/" + std::string(c.initial);

        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.PBTDrawPlot();
        const std::string svg = s.engine.SVGgraphic(0);
        const std::regex element("<text id=\\s*\"[^\"]*\" x=\\s*\"([^\"]*)\"[^>]*font-size=\"([0-9]+)pt\"[^>]*>" +
                                 text + "</text>");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(svg, m, element)) << text;
        const float x = std::stof(m[1].str()), px = std::stof(m[2].str()) * 4.0f / 3.0f;
        EXPECT_GE(x, 0.0f);
        EXPECT_LE(x + HelveticaBoldEms(text) * px, 700.0f) << "svg x " << x;
        if (c.moved != Moved::Either) {
            EXPECT_EQ(x < 580.0f, c.moved == Moved::Yes) << "svg x " << x;
        }

        s.engine.SetExports(ExportSwitches{.EPS = true});
        s.engine.PBTDrawPlot();
        const std::string eps = s.engine.EPSgraphic(0);
        const std::regex shown("([0-9.]+) selectfont\\s+[^\\n]*\\n\\s*([0-9.]+) [0-9.-]+ moveto\\s+\\(" + text +
                               "\\) show");
        ASSERT_TRUE(std::regex_search(eps, m, shown)) << text;
        const float size = std::stof(m[1].str()), ex = std::stof(m[2].str());
        EXPECT_GE(ex, 0.0f);
        EXPECT_LE(ex + HelveticaBoldEms(text) * size, 700.0f) << "eps x " << ex;
    }
}

TEST(PBTDraw, InsertKindSixLeavesTheStressSymbolGroupEmpty)
{
    Drawn s(false);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Stress.InsertStressSymbol = 6;
    });
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPlot();
    const std::string svg = s.engine.SVGgraphic(4);
    const auto open = svg.find("<g id= \"Stress_symbol\">");
    ASSERT_NE(open, std::string::npos);
    const auto close = svg.find("</g>", open);
    EXPECT_EQ(svg.substr(open, close - open).find('<', 1), std::string::npos) << svg.substr(open, close - open);
    // The rose is drawn in the SH_uncertainties group.
    EXPECT_TRUE(Has(svg, "\"SH_uncertainties\""));
}

// --- SHmax statistics ---------------------------------------------------------------------------

TEST(PBTDraw, SHmaxStatisticsOfTheData)
{
    using mSHUncertainty::Folding;
    struct Case {
        std::vector<float> sh;  // from element 1
        Folding folding;
        float mean, sd;
    };
    const Case cases[] = {
        // Equal classes: the mode is the first (2.5), 178 becomes -2.
        {{0, 2, 178}, Folding::KinematicAxes, 0, 2.8f},
        // 185 counts as 5.
        {{0, 185, 5}, Folding::KinematicAxes, 5, 0},
        // 92.5 is mode + 85: it ends at mode - 95 here, and keeps its value in the right dihedron.
        {{0, 5, 5, 5, 92.5f}, Folding::KinematicAxes, -18.1f, -1},
        {{0, 5, 5, 5, 92.5f}, Folding::RightDihedron, 26.9f, -1},
    };
    for (const Case& c : cases) {
        const auto st = mSHUncertainty::SHmaxStatistics(c.sh, static_cast<int>(c.sh.size()) - 1, c.folding);
        EXPECT_FLOAT_EQ(st.Mean, c.mean) << c.sh[1];
        if (c.sd >= 0) {
            EXPECT_FLOAT_EQ(st.SD, c.sd) << c.sh[1];
        }
    }
}

TEST(PBTDraw, SHmaxStatisticsOnTheTab)
{
    ScopedDecimalSeparator comma(",");
    Drawn s(false);
    // Data 1 and 2 have no SHmax: the others give the statistics, and only their axes are plotted.
    SetCell(s, 1, pg::colSHmax, "");
    SetCell(s, 2, pg::colSHmax, "");
    SetCell(s, 3, pg::colSHmax, "10");
    SetCell(s, 4, pg::colSHmax, "15");
    s.engine.TransferData(false, false);
    s.engine.ProcessPBT();
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.Uncertainties = true;
      v.Net.AxisUncertainties = true;
    });
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPlot();
    EXPECT_EQ(s.engine.SHDataCount(), 2);
    EXPECT_FLOAT_EQ(s.engine.SHMean(), 12.5f);
    EXPECT_EQ(s.Value(35), "3,5");
    const std::string svg = s.engine.SVGgraphic(0);
    EXPECT_TRUE(Has(svg, "\"Unc_2\""));
    EXPECT_FALSE(Has(svg, "\"Unc_3\""));
    // The arrows are off: their group is written all the same, empty.
    EXPECT_TRUE(Has(svg, "<g id= \"SH_arrows\">"));
    EXPECT_FALSE(Has(svg, "Frohlich_Trigangle"));
}

TEST(PBTDraw, TwoAxisSetsMissingLeaveNoStaleStatistics)
{
    Drawn s(false);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.Uncertainties = true;
      v.Net.StandardDeviation = true;
    });
    s.engine.PBTDrawPlot();
    ASSERT_FALSE(s.Value(35).empty());
    // Only the b axes: two sets without a mean axis.
    std::vector<DataRow> rows;
    for (int i = 1; i <= 4; ++i)
        rows.push_back(Datum("B" + std::to_string(i), {"", "", std::to_string(i), std::to_string(10 * i), "", ""}));
    s.Load(rows);
    for (int i = 1; i <= 4; ++i) SetCell(s, i, pg::colSHmax, "30");
    s.engine.TransferData(false, false);
    s.engine.ProcessPBT();
    ASSERT_EQ(s.engine.Result().MissingAxisSets, 2);
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPlot();
    EXPECT_EQ(s.Value(35), "");
    EXPECT_EQ(s.engine.SHDataCount(), 0);
    const std::string svg = s.engine.SVGgraphic(0);
    EXPECT_FALSE(Has(svg, "SHmax_error-bars"));
    EXPECT_TRUE(Has(svg, "</svg>"));
}

// Every drawing with a switch on hands complete texts, also with no datum, one datum or no SHmax.
TEST(PBTDraw, EveryExportIsClosed)
{
    struct Case {
        int data;
        bool sh;
    };
    const Case cases[] = {{0, false}, {1, true}, {3, false}};
    viewer::Batch batch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        Sheet s;
        SizePictures(s);
        ShowEverything(s.engine);
        std::vector<DataRow> rows = NormalFaults();
        rows.resize(static_cast<std::size_t>(std::max(c.data, 1)));
        if (c.data == 0) rows = {Datum("X1", {"", "", "", "", "", ""})};
        s.Load(rows);
        ASSERT_EQ(s.engine.DataCount(), c.data);
        for (int i = 1; i <= c.data; ++i) SetCell(s, i, pg::colSHmax, c.sh ? "20" : "");
        s.engine.TransferData(false, false);
        s.engine.ProcessPBT();
        // An earlier figure must not be handed again.
        s.engine.ClearGraphicTexts();
        s.engine.SetExports(ExportSwitches{.DXF = true});
        s.engine.FormResize(-1);
        for (int p = 0; p <= 4; ++p) {
            const std::string dxf = s.engine.DXFgraphic(p);
            const std::string end = "ENDSEC\r\n  0\r\nEOF";
            EXPECT_TRUE(dxf.size() > end.size() && dxf.compare(dxf.size() - end.size(), end.size(), end) == 0) << p;
            EXPECT_NE(dxf, "") << p;
            // Without data the insert is an empty figure: nothing for a viewer to show.
            if (c.data > 0 || p != 4) batch.Add(viewer::Kind::Dxf, dxf);
        }
    }
    batch.Run();
    for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_TRUE(batch[i].ok) << i << ": " << batch[i].output;
}

TEST(PBTDraw, FormResizeRedrawsThePicturesAsked)
{
    struct Case {
        int gr;
        bool main, nets;
    };
    const Case cases[] = {{-1, true, true}, {0, true, false}, {4, true, false}, {2, false, true}, {5, false, false}};
    for (const Case& c : cases) {
        Drawn s(false);
        s.engine.ClearGraphicTexts();
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.FormResize(c.gr);
        EXPECT_EQ(!s.engine.SVGgraphic(0).empty(), c.main) << c.gr;
        EXPECT_EQ(!s.engine.SVGgraphic(2).empty(), c.nets) << c.gr;
        EXPECT_EQ(!s.engine.SVGgraphic(1).empty(), c.gr == -1) << c.gr;
    }
}

// The five pictures in the five flavours, as the worksheet's export makes them, in real viewers.
TEST(PBTDraw, ExportsOfTheFivePicturesPassTheViewers)
{
    ScopedDecimalSeparator dot(".");
    Drawn s;
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Stress.InsertStressSymbol = 7;
      v.Net.DataColorPalette = true;
    });
    // The tab is shown before it is exported: every picture has been drawn on screen.
    s.engine.PBTRedraw();
    EXPECT_TRUE(Pct(s, 4).Surface().ScaleMode() == vb::vbPixels);
    struct Flavour {
        const char* name;
        viewer::Kind kind;
        ExportSwitches on;
    };
    const Flavour flavours[] = {{"EPS", viewer::Kind::Eps, {.EPS = true}},
                                {"EPS2", viewer::Kind::Eps, {.EPS2 = true}},
                                {"DXF", viewer::Kind::Dxf, {.DXF = true}},
                                {"DXF2", viewer::Kind::Dxf, {.DXF2 = true}},
                                {"SVG", viewer::Kind::Svg, {.SVG = true}}};
    viewer::Batch batch;
    batch.ExtractTexts(true);
    std::vector<std::string> names;
    for (bool separation : {false, true}) {
        if (separation) {
            s.engine.AxisSubsets(2);
            ChangeSettings(s.engine, [&](EngineSettings& v) {
              v.Stat.LimitAngle = 40;
            });
            s.engine.PBTPlotNucleus(1, 1, 80, 90);
            s.engine.PBTPlotNucleus(1, 2, 70, 270);
            s.engine.ProcessSeparation(1);
        }
        for (const Flavour& f : flavours) {
            for (int p = separation ? 1 : 0; p <= (separation ? 3 : 4); ++p) {
                s.engine.SetExports(f.on);
                s.engine.FormResize(p);
                s.engine.SetExports(ExportSwitches{});
                const std::string text = f.kind == viewer::Kind::Svg   ? s.engine.SVGgraphic(p)
                                         : f.kind == viewer::Kind::Dxf ? s.engine.DXFgraphic(p)
                                                                       : s.engine.EPSgraphic(p);
                const int w = p == 0 ? 400 : 200, h = p == 0 ? 300 : p == 4 ? 100 : 200;
                batch.Add(f.kind, text, f.kind == viewer::Kind::Dxf ? 0 : w, f.kind == viewer::Kind::Dxf ? 0 : h);
                names.push_back(std::string(f.name) + " picture " + std::to_string(p) +
                                (separation ? " (separation)" : ""));
            }
        }
    }
    batch.Run();
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_TRUE(batch[i].ok) << names[i] << ": " << batch[i].output;
        if (names[i].rfind("DXF", 0) == 0 && names[i].find("picture 0") != std::string::npos && !names[i].empty()) {
            const auto& t = batch[i].texts;
            EXPECT_NE(std::find(t.begin(), t.end(), "PBT axes"), t.end()) << names[i];
        }
        if (names[i] == "EPS picture 1") {
            EXPECT_TRUE(Has(batch[i].text, "p axis")) << batch[i].text;
        }
    }
}

// Each label the results line, the reports and the solution records take, with its text as the
// shown results give it.
std::vector<std::pair<int, std::string>> KeptLabels(const PbtShownTexts& t)
{
    std::vector<std::pair<int, std::string>> kept = {
        {16, t.n},       {4, t.Sigma[0]},  {5, t.Sigma[1]},  {6, t.Sigma[2]},  {13, t.DevMean},
        {14, t.DevSD},   {15, t.DevMax},   {17, t.R},        {18, t.RPrime},   {32, t.Regime},
        {33, t.SHmax},   {34, t.Shmin},    {35, t.SHmaxSD},  {36, t.RPrimeSD}, {39, t.AxisSD[0]},
        {38, t.AxisSD[1]}, {37, t.AxisSD[2]}};
    for (int k = 0; k < 7; ++k) kept.push_back({20 + k, t.Quality[static_cast<std::size_t>(k)]});
    return kept;
}

// What the results line, the reports and the solution records take is what the tab shows: the
// texts of the shown results are those of the labels, the regime in words the tool tip of
// lblPBTValue(19), through a run, results that leave parts out, and a cleared tab.
TEST(PBTShownResults, TextsAreWhatTheLabelsShow)
{
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        Drawn s;
        s.engine.PBTDrawPlot();
        const auto same = [&s, sep](const char* state) {
            const PbtShownTexts t = s.engine.ShownResults().Texts();
            for (const auto& [index, text] : KeptLabels(t))
                EXPECT_EQ(text, s.Value(index)) << state << ", lblPBTValue(" << index << "), sign " << sep;
            EXPECT_EQ(t.RegimeWords, s.Label(19).ToolTipText()) << state;
            return t;
        };
        const PbtShownTexts run = same("run");
        EXPECT_EQ(run.n, "4");
        EXPECT_EQ(s.engine.ShownResults().n, 4);
        EXPECT_FALSE(run.Sigma[0].empty());
        EXPECT_FALSE(run.AxisSD[0].empty());
        EXPECT_FALSE(run.R.empty());
        EXPECT_FALSE(run.Quality[6].empty());
        EXPECT_FALSE(run.Regime.empty());
        EXPECT_FALSE(run.SHmaxSD.empty());
        EXPECT_FALSE(run.RegimeWords.empty());
        EXPECT_EQ(run.RPrimeSD, "");

        // Without R, without a regime (the shown one stays), with a set and a stress axis
        // missing, with other decimals and numbers.
        s.ChangeResult([](PbtResult& r) {
            r.RDetermined = false;
            r.RegimeAssigned = false;
            r.AxisPresent[2] = false;
            r.SigmaShown[3] = false;
            r.ConeDecimals = 2;
            r.DevMean = 12.25f;
            r.DevMax = 89.95f;
            r.DataShare = 0.005;
        });
        const PbtShownTexts partial = same("partial result");
        EXPECT_EQ(partial.R, "");
        EXPECT_EQ(partial.Regime, run.Regime);
        EXPECT_EQ(partial.AxisSD[1], "");
        EXPECT_EQ(partial.Sigma[2], "");
        EXPECT_FALSE(s.engine.ShownResults().R.has_value());
        // A regime assigned anew with other azimuths and R'.
        s.ChangeResult([](PbtResult& r) {
            r.RegimeAssigned = true;
            r.Regime = "TF";
            r.SHmaxAzimuth = 7;
            r.ShminAzimuth = -999;
            r.RPrimeIndex = RegimeIndexValue::FromR(2.4375f);
            r.MissingAxisSets = 3;
        });
        const PbtShownTexts regime = same("new regime");
        EXPECT_EQ(regime.SHmax, "007");
        EXPECT_EQ(regime.Shmin, "000");
        EXPECT_EQ(regime.AxisSD[0], "");

        // No valid data: the tab is cleared.
        processing_test::MarkRows(s.grid, [](int) { return false; });
        s.engine.TransferData(false, false);
        const PbtShownTexts cleared = same("cleared");
        EXPECT_EQ(cleared.n, "0");
        EXPECT_EQ(cleared.Shmin, "0");
        EXPECT_EQ(cleared.Sigma[0], "");
        EXPECT_EQ(cleared.RegimeWords, "");
        EXPECT_FALSE(s.engine.ShownResults().Quality.has_value());
    }
}

// The texts of the shown results are those the labels were written with before the results were
// kept as numbers (the expressions below), over the ranges of each figure, with either sign.
TEST(PBTShownResults, NumbersGiveTheTextsTheLabelsWereWrittenWith)
{
    constexpr auto& Rounded = mOrvaneMain::RoundedToLocaleString;
    cOrvaneFunctions f;
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        EXPECT_EQ(PbtShownResults{}.Texts().n, "");
        EXPECT_EQ(PbtShownResults{}.Texts().Shmin, "");
        for (int n : {0, 1, 9, 10, 12345}) {
            PbtShownResults v;
            v.n = n;
            ASSERT_EQ(v.Texts().n, std::to_string(n));
        }
        for (int i = 0; i <= 9000; i += 7) {
            const float pl = static_cast<float>(i) / 100.0f, az = static_cast<float>(i) / 25.0f;
            const float dev = static_cast<float>(i) / 100.0f + 0.05f * static_cast<float>(i % 3);
            PbtShownResults v;
            v.Sigma[1] = ShownAxis{pl, az};
            v.DevMean = dev;
            v.DevSD = dev / 3.0f;
            v.DevMax = dev;
            v.SHmaxSD = dev;
            for (int d = 1; d <= 3; ++d) {
                v.ConeDecimals = d;
                v.AxisCone[2] = dev;
                ASSERT_EQ(v.Texts().AxisSD[2], Rounded(dev, d)) << dev;
            }
            const PbtShownTexts t = v.Texts();
            ASSERT_EQ(t.Sigma[1], f.StringFormatDecimalFromSng(pl, 2, 0) + "/" + f.StringFormatDecimalFromSng(az, 3, 0));
            ASSERT_EQ(t.DevMean, Rounded(dev, 1)) << dev;
            ASSERT_EQ(t.DevSD, Rounded(dev / 3.0f, 1)) << dev;
            ASSERT_EQ(t.DevMax, Rounded(dev, 1)) << dev;
            ASSERT_EQ(t.SHmaxSD, Rounded(dev, 1)) << dev;
        }
        for (int i = 0; i <= 1000; ++i) {
            const float x = static_cast<float>(i) / 1000.0f;
            PbtResult r;
            r.R = x;
            r.RDetermined = true;
            PbtShownResults v;
            v.R = x;
            v.Quality = PbtShownQuality{static_cast<double>(x) / 3.0, x, 1.0f - x, x / 2.0f, x, "A", "E"};
            const PbtShownTexts t = v.Texts();
            ASSERT_EQ(t.R, r.RText()) << x;
            const std::array<std::string, 7> former = {Rounded(static_cast<double>(x) / 3.0, 2), Rounded(x, 2),
                                                       Rounded(1.0f - x, 2), "A", Rounded(x / 2.0f, 2),
                                                       Rounded(x, 2), "E"};
            ASSERT_EQ(t.Quality, former) << x;
        }
        PbtResult unresolved;
        EXPECT_EQ(PbtShownResults{}.Texts().R, unresolved.RText());
        for (int a = -999; a <= 450; a += 3) {
            PbtResult r;
            r.SHmaxAzimuth = a;
            r.ShminAzimuth = a == 0 ? RegimeAzimuth{} : RegimeAzimuth{a / 2};
            r.RPrimeIndex = a % 2 ? RegimeIndexValue::FromR(static_cast<float>(a + 999) / 483.0f)
                                  : RegimeIndexValue::Fixed(static_cast<float>((a + 999) % 6) * 0.5f);
            PbtShownResults v;
            v.Regime = PbtShownRegime{"NS", r.SHmaxAzimuth, r.ShminAzimuth, r.RPrimeIndex};
            const PbtShownTexts t = v.Texts();
            ASSERT_EQ(t.Regime, "NS");
            ASSERT_EQ(t.SHmax, r.SHmaxText()) << a;
            ASSERT_EQ(t.Shmin, r.ShminText()) << a;
            ASSERT_EQ(t.RPrime, r.RPrimeText()) << a;
        }
    }
}

}  // namespace
