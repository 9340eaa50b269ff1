// The right dihedron pictures: the result net and its insert, the counting nets of a datum, and
// the pick on the result net; checked in the exported texts, in real viewers and on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "DihedraSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/FakeBeep.h"
#include "platform/services/Services.h"

namespace {

using namespace dihedra_sheet;

std::vector<DataRow> Faults()
{
    return {Fault("F1", 60, 90, 60, 90, "NX"),  Fault("F2", 55, 270, 55, 270, "NX"),
            Fault("F3", 65, 80, 64, 70, "NX"),  Fault("F4", 50, 100, 49, 110, "NX"),
            Fault("F5", 70, 260, 69, 250, "NX"), Fault("F6", 58, 280, 57, 290, "NX"),
            Datum("J1", "4", 80, 90, 0, 0, "TJ"), Fault("F8", 52, 265, 52, 265, "NX")};
}

// Every layer of the result net switched on.
void ShowEverything(cProcessingDiederInterface& e)
{
    ChangeSettings(e, [&](EngineSettings& v) { v.Method.PlotGrid = true; });
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Stress.PlotHistogram = true;
      v.Net.PlotData = true;
      v.Net.DisplayGreatCircles = true;
      v.Net.DisplaySlipDirections = true;
      v.Net.DisplayPBTaxes = true;
      v.Net.DisplayPaxis = true;
      v.Net.DisplaySHmax = true;
      v.Stress.DrawStressAxis = true;
      v.Stress.DrawStressSymbol = true;
      v.Stress.DrawAxisLegend = true;
      v.Net.DisplayTitle = true;
      v.Net.DisplayDetails = true;
      v.Stress.InsertStressSymbol = 1;
    });
    ChangeSettings(e, [&](EngineSettings& v) { v.Method.CountingGridColor = 0x808080; });
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Graphics.Singles.at(3) = 1.5f;
    });
}

// Positions of names in a text, in order; -1 for one that is missing or out of order.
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

// The data and the counting net of one datum are named by the Ids taken in with them: an Id
// written in the grid since renames nothing until the next intake.
TEST(DihedraDrawing, DataAreNamedWithTheIdsOfTheIntake)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    ShowEverything(s.engine);
    s.Load(Faults(), true);
    for (int r = s.FirstDataRow(); r <= s.LastDataRow(); ++r) s.grid.TextMatrix(r, ProcessingGridColumns::colId, "Late");
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DiederDrawPlot();
    const std::string svg = s.engine.SVGgraphic(0);
    for (const char* id : {"\"AP_F1\"", "\"AP_J1\""}) EXPECT_NE(svg.find(id), std::string::npos) << id;
    EXPECT_EQ(svg.find("Late"), std::string::npos);
    s.engine.pctDiederCurrentCountingNet(s.RowOf(1));
    EXPECT_EQ(s.sheet.Ctl<forms::Frame>("fraProcessing", 5).Caption(), "Id: F1");
}

TEST(DihedraDrawing, SvgOfTheResultNetHoldsItsGroupsInOrder)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ShowEverything(s.engine);
    s.link.countInitialData = 8;
    s.Load(Faults(), true);
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DiederDrawPlot();
    const std::string svg = s.engine.SVGgraphic(0);
    std::string missing;
    EXPECT_TRUE(InOrder(svg,
                        {"\"Counting-grid\"", "Grid-point-1\"", "Grid-point-384\"", "\"Counting-Scale\"",
                         "\"Angelier_Plot\"", "\"AP_F1\"", "\"AP_J1\"", "\"PBT_axes\"", "\"SH_axes\"",
                         "\"Stress_axes\"", "\"Stress_symbol\"", "\"Stress-axis_legend\"", "Diagram_title",
                         "R. Dihedron", "\"Diagram_details\"", "Schmidt Lower", "No Weighting", "n/nt: 8/8",
                         "</svg>"},
                        missing))
        << "missing or out of order: " << missing;
    // The twelve-class legend.
    EXPECT_NE(svg.find(">100%<"), std::string::npos);
    EXPECT_NE(svg.find(">0%<"), std::string::npos);
    EXPECT_NE(svg.find(">90-99%<"), std::string::npos);
    EXPECT_NE(s.engine.SVGgraphic(1).find("\"Stress_symbol\""), std::string::npos);
    EXPECT_EQ(s.engine.EPSgraphic2(0), "");
    EXPECT_EQ(s.engine.DXFgraphic2(0), "");
    const viewer::Result r = viewer::Check(viewer::Kind::Svg, svg);
    EXPECT_TRUE(r.ok) << r.output;
}

TEST(DihedraDrawing, WeightModeAndUpperHemisphereInTheDetails)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayDetails = true;
      v.Net.Hemisphere = true;
      v.Net.PROJECTION = true;
    });
    s.engine.Weighting(1, true);
    s.Load(Faults(), true);
    s.engine.SetExports(ExportSwitches{.EPS = true});
    s.engine.DiederDrawPlot();
    const std::string eps = s.engine.EPSgraphic(0);
    EXPECT_NE(eps.find("Wulf Upper"), std::string::npos);
    EXPECT_NE(eps.find("Weight Mode 2"), std::string::npos);
    EXPECT_NE(eps.find("%%EndDocument"), std::string::npos);
    const viewer::Result r = viewer::Check(viewer::Kind::Eps, eps);
    EXPECT_TRUE(r.ok) << r.output;
}

// Every graphic state saved is restored, in both PostScript flavours: the document's own save
// at the head is closed by its trailer.
TEST(DihedraDrawing, BothPostScriptFlavoursRestoreEverySavedState)
{
    const auto count = [](const std::string& text, const std::string& word) {
        int n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
        return n;
    };
    for (const bool second : {false, true}) {
        SCOPED_TRACE(second ? "second flavour" : "first flavour");
        Sheet s;
        ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeSettings(s.engine, [](EngineSettings& v) { v.Net.DisplayDetails = true; });
        s.Load(Faults(), true);
        s.engine.SetExports(second ? ExportSwitches{.EPS2 = true} : ExportSwitches{.EPS = true});
        s.engine.DiederDrawPlot();
        for (int e : {0, 1}) {
            const std::string eps = s.engine.EPSgraphic(e);
            ASSERT_FALSE(eps.empty()) << e;
            EXPECT_GE(count(eps, "gsave"), 1) << e;
            EXPECT_EQ(count(eps, "gsave"), count(eps, "grestore")) << e;
        }
        const viewer::Result r = viewer::Check(viewer::Kind::Eps, s.engine.EPSgraphic(0));
        EXPECT_TRUE(r.ok) << r.output;
    }
}

TEST(DihedraDrawing, EveryExportIsClosedAlsoWithOneOrNoDatum)
{
    for (int n : {0, 1}) {
        SCOPED_TRACE(n);
        Sheet s;
        ShowEverything(s.engine);
        std::vector<DataRow> rows = {Fault("F1", 60, 90, 60, 90, "NX")};
        if (n == 0) rows = {Fault("X1", 60, 90, 60, 90, "XX")};
        s.Load(rows, true);
        ASSERT_EQ(s.engine.DataCount(), n);
        s.engine.SetExports(ExportSwitches{.DXF = true});
        s.engine.DiederDrawPlot();
        const std::string dxf = s.engine.DXFgraphic(0);
        EXPECT_NE(dxf.find("ENDSEC\r\n  0\r\nEOF"), std::string::npos);
        EXPECT_EQ(dxf.find("Counting-grid") != std::string::npos, n == 1);
        const viewer::Result r = viewer::Check(viewer::Kind::Dxf, dxf);
        EXPECT_TRUE(r.ok) << r.output;
    }
}

TEST(DihedraDrawing, CountingNetsOfADatum)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayGreatCircles = true;
    });
    s.Load(Faults(), true);
    s.engine.SetExports(ExportSwitches{.SVG = true});
    // A fault: its plane and its auxiliary plane; the frame names its row.
    s.engine.pctDiederCurrentCountingNet(s.RowOf(1));
    EXPECT_EQ(s.sheet.Ctl<forms::Frame>("fraProcessing", 5).Caption(), "Id: F1");
    const std::string one = s.engine.SVGgraphic(2);
    std::string missing;
    EXPECT_TRUE(InOrder(one, {"\"Counting-grid\"", "Grid-point-384\"", "\"Principal-plane\"", "\"Auxilliary-plane\"",
                              "</svg>"},
                        missing))
        << missing;
    EXPECT_NE(s.engine.SVGgraphic(3).find("Grid-point-384\""), std::string::npos);
    // A tension joint (type 4): no auxiliary plane.
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.pctDiederCurrentCountingNet(s.RowOf(7));
    EXPECT_NE(s.engine.SVGgraphic(2).find("\"Principal-plane\""), std::string::npos);
    EXPECT_EQ(s.engine.SVGgraphic(2).find("\"Auxilliary-plane\""), std::string::npos);

    // One datum alone: an empty differential net, closed with its border.
    Sheet single;
    single.Load({Fault("F1", 60, 90, 60, 90, "NX")}, true);
    single.engine.SetExports(ExportSwitches{.SVG = true});
    single.engine.pctDiederCurrentCountingNet(single.RowOf(1));
    const std::string diff = single.engine.SVGgraphic(3);
    EXPECT_EQ(diff.find("Grid-point"), std::string::npos);
    EXPECT_NE(diff.find("</svg>"), std::string::npos);
}

// Picture point of a lower-hemisphere line on the equal-area result net.
std::pair<float, float> PointOf(const cProcessingDiederInterface& e, float plunge, float azimuth)
{
    const auto& g = e.NetGeometries()[0];
    const double d = 3.14159265358979 / 180.0, r = std::sqrt(1.0 - std::sin(plunge * d));
    return {static_cast<float>(g.Cx + g.Radius * r * std::sin(azimuth * d)),
            static_cast<float>(g.Cy - g.Radius * r * std::cos(azimuth * d))};
}

TEST(DihedraDrawing, ClosestDatumOnTheResultNet)
{
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.PlotData = true;
      v.Net.DisplayPoles = true;
    });
    s.Load({Fault("F1", 60, 90, 60, 90, "NX"), Fault("F2", 40, 200, 40, 200, "NX"),
            Datum("L1", "8", 0, 0, 30, 320, "SA"), Datum("B1", "4", 60, 90, 0, 0, "TJ")},
           true);
    s.engine.DiederDrawPlot();
    // The pole of F2 plunges 50 toward 020.
    auto [x, y] = PointOf(s.engine, 50, 20);
    EXPECT_EQ(s.engine.ClosestDataRow(x, y, 2), s.RowOf(2));
    // F1 and B1 share their pole (30 toward 270): the lower index wins.
    std::tie(x, y) = PointOf(s.engine, 30, 270);
    EXPECT_EQ(s.engine.ClosestDataRow(x, y, 2), s.RowOf(1));
    // 3 degrees away from every datum: none.
    std::tie(x, y) = PointOf(s.engine, 53, 20);
    EXPECT_EQ(s.engine.ClosestDataRow(x, y, 2), 0);
    // Outside the net circle: none (not the datum at the north rim).
    EXPECT_EQ(s.engine.ClosestDataRow(1, 1, 200), 0);
    // With the data not plotted only lines are found.
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.PlotData = false;
    });
    std::tie(x, y) = PointOf(s.engine, 50, 20);
    EXPECT_EQ(s.engine.ClosestDataRow(x, y, 2), 0);
    std::tie(x, y) = PointOf(s.engine, 30, 320);
    EXPECT_EQ(s.engine.ClosestDataRow(x, y, 2), s.RowOf(3));
}

TEST(DihedraDrawing, ScreenNetIsMaskedOutsideTheCircle)
{
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.PlotGrid = true; });
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.CountingGridColor = 0x0000FF; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Graphics.Longs.at(3) = 0x00FF00;  // a border that is not black
    });
    s.Load(Faults(), true);
    s.engine.DiederDrawPlot();
    ::Picture& pic = s.sheet.Ctl<forms::PictureBox>("pctDiederStereonet", 0).Surface();
    const auto& g = s.engine.NetGeometries()[0];
    // Just outside the circle, every pixel has the picture's background.
    int inside = 0, outside = 0;
    for (int a = 0; a < 360; a += 5) {
        const double t = a * 3.14159265358979 / 180.0;
        const int colour = pic.Point(static_cast<float>(g.Cx + (g.Radius + 4) * std::sin(t)),
                                     static_cast<float>(g.Cy - (g.Radius + 4) * std::cos(t)));
        if (colour == -1) continue; // beyond the picture's edge
        ++outside;
        EXPECT_EQ(colour, 0xFFFFFF) << a;
        inside += pic.Point(static_cast<float>(g.Cx + (g.Radius - 8) * std::sin(t)),
                            static_cast<float>(g.Cy - (g.Radius - 8) * std::cos(t))) == 0x0000FF;
    }
    EXPECT_GT(outside, 36);
    EXPECT_GT(inside, 0); // grid discs are drawn inside

    // Over the whole picture: no pixel of the grid colour lies outside the circle, although the
    // discs of the nodes near the rim reach past it; right inside the rim they are drawn.
    int beyond = 0, rim = 0;
    for (int py = 0; py < pic.Height(); ++py)
        for (int px = 0; px < pic.Width(); ++px) {
            const float x = pic.FromPixelX(px + 0.5), y = pic.FromPixelY(py + 0.5);
            const double d = std::hypot(x - g.Cx, y - g.Cy);
            const int colour = pic.Point(x, y);
            if (d > g.Radius + 1.0) beyond += colour == 0x0000FF;
            if (d < g.Radius - 1.0 && d > g.Radius - 6.0) rim += colour == 0x0000FF;
        }
    EXPECT_EQ(beyond, 0);
    EXPECT_GT(rim, 0);
}

} // namespace

namespace {

using namespace dihedra_sheet;

// The candidate nodes of the extreme counts, handed back with the rest of a processing's result:
// Sigma 1 candidates (smallest count) and Sigma 3 candidates (largest count), as plunge/azimuth
// pairs.
void Candidates(Sheet& s, const std::vector<std::pair<float, float>>& s1,
                const std::vector<std::pair<float, float>>& s3)
{
    s.ChangeResult([&](DiederResult& r) {
        r.jmin = static_cast<int>(s1.size());
        r.jmax = static_cast<int>(s3.size());
        r.MinCountPlunge.assign(1, 0.0f);
        r.MinCountAzimuth.assign(1, 0.0f);
        r.MaxCountPlunge.assign(1, 0.0f);
        r.MaxCountAzimuth.assign(1, 0.0f);
        for (auto [p, a] : s1) {
            r.MinCountPlunge.push_back(p);
            r.MinCountAzimuth.push_back(a);
        }
        for (auto [p, a] : s3) {
            r.MaxCountPlunge.push_back(p);
            r.MaxCountAzimuth.push_back(a);
        }
    });
}

// Labels the statistics fill, pre-set so that a label left alone shows.
void MarkStatisticsLabels(Sheet& s)
{
    for (int k = 1; k <= 15; ++k) s.Label("lblDiederUncValue", k).Caption("x");
}

TEST(DihedraUncertainties, OnePairGivesTwoTensorsNoStatisticsYetArrowsTriangleAndClosing)
{
    ScopedDecimalSeparator dot(".");
    FakeBeep beep;
    ScopedService<Beep> guard(beep);
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Stress.DrawStressArrows = true;
      v.Net.DisplayFrohlichTriangle = true;
      v.Net.Uncertainties = true;
      v.Net.AxisUncertainties = true;
      v.Net.StandardDeviation = true;
    });
    s.Load(Faults(), true);
    MarkStatisticsLabels(s);
    // 80/090 and 10/270 stand 90 degrees apart; 45/090 is 35 degrees from the Sigma 1 candidate.
    Candidates(s, {{80, 90}}, {{10, 270}, {45, 90}});
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DiederDrawPlot();
    EXPECT_EQ(s.engine.UncertaintyCount(), 2);
    // The mean axes are the pair's first tensor, with no cone.
    EXPECT_EQ(s.Caption("lblDiederUncValue", 2), "80/090");
    EXPECT_EQ(s.Caption("lblDiederUncValue", 8), "10/270");
    for (int m = 1; m <= 3; ++m) EXPECT_FLOAT_EQ(s.engine.UncertaintyConeAngles()[static_cast<std::size_t>(m)], 0.0f) << m;
    EXPECT_EQ(s.Caption("lblDiederUncValue", 3), "0");
    // No statistics: items 10 and 12 to 15 emptied, item 11 untouched.
    for (int k : {10, 12, 13, 14, 15}) EXPECT_EQ(s.Caption("lblDiederUncValue", k), "") << k;
    EXPECT_EQ(s.Caption("lblDiederUncValue", 11), "x");
    const std::string svg = s.engine.SVGgraphic(0);
    std::string missing;
    EXPECT_TRUE(InOrder(svg, {"\"SH_arrows\"", "\"Frohlich_Trigangle\"", "</svg>"}, missing)) << missing;
    EXPECT_EQ(svg.find("\"Uncertainties\""), std::string::npos);
    EXPECT_EQ(svg.find("Unc_1"), std::string::npos);
    EXPECT_NE(s.engine.SVGgraphic(1).find("</svg>"), std::string::npos);
    EXPECT_EQ(beep.Count(), 0);
    const viewer::Result r = viewer::Check(viewer::Kind::Svg, svg);
    EXPECT_TRUE(r.ok) << r.output;
}

TEST(DihedraUncertainties, TwoPairsGiveTheStatisticsAndTheirPlots)
{
    ScopedDecimalSeparator comma(",");
    FakeBeep beep;
    ScopedService<Beep> guard(beep);
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.Uncertainties = true;
      v.Net.AxisUncertainties = true;
      v.Net.StandardDeviation = true;
      v.Net.FrequencyBars = true;
      v.Net.DistributionUncertainties = true;
      v.Stress.InsertStressSymbol = 6;
      v.Stress.InsertStandardDeviation = true;
    });
    s.Load(Faults(), true);
    MarkStatisticsLabels(s);
    // Of the four pairs, 0/090 with 30/000 and 70/090 with 20/270 qualify (90 degrees); the
    // others stand 160 and 62 degrees apart. The flat Sigma 1 candidate sounds the beep.
    Candidates(s, {{0, 90}, {70, 90}}, {{30, 0}, {20, 270}});
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DiederDrawPlot();
    ASSERT_EQ(s.engine.UncertaintyCount(), 4);
    // First pass in i-then-j order with weight 1, second pass unweighted.
    EXPECT_FLOAT_EQ(s.engine.UncertaintyS1Plunges()[1], 0.0f);
    EXPECT_NEAR(s.engine.UncertaintyS1Plunges()[2], 70.0f, 1e-3);
    EXPECT_NEAR(s.engine.UncertaintyS3Plunges()[3], 30.0f, 1e-3);
    EXPECT_NEAR(s.engine.UncertaintyS3Plunges()[4], 20.0f, 1e-3);
    EXPECT_EQ(s.engine.UncertaintyWeights()[1] + s.engine.UncertaintyWeights()[2], 2.0f);
    EXPECT_EQ(s.engine.UncertaintyWeights()[3] + s.engine.UncertaintyWeights()[4], 0.0f);
    // The statistics, written with the locale's separator.
    const std::string mean = s.Caption("lblDiederUncValue", 14);
    EXPECT_FALSE(mean.empty());
    EXPECT_EQ(mean.find('.'), std::string::npos) << mean;
    EXPECT_EQ(s.Caption("lblDiederUncValue", 10), s.Caption("lblDiederRPrimeValue", 0));
    EXPECT_EQ(s.Caption("lblDiederUncValue", 12), s.Caption("lblDiederRPrimeValue", 1));
    EXPECT_EQ(s.Caption("lblDiederUncValue", 13), s.Caption("lblDiederSHmaxValue", 0));
    EXPECT_EQ(s.Caption("lblDiederUncValue", 15), s.Caption("lblDiederSHmaxValue", 1));
    EXPECT_EQ(s.Caption("lblDiederUncValue", 11), "x");
    EXPECT_GE(beep.Count(), 1);
    EXPECT_LE(beep.Count(), 2);
    const std::string svg = s.engine.SVGgraphic(0);
    std::string missing;
    EXPECT_TRUE(InOrder(svg,
                        {"\"Uncertainties\"", "\"SH_uncertainties_histogram\"", "\"SHmax_error-bars\"",
                         "\"Uncertainty-axes\"", "\"Unc_1\"", "\"Unc_4\"",
                         "\"Uncertainties_stress_axes\"", "</svg>"},
                        missing))
        << missing;
    EXPECT_EQ(svg.find("Unc_5"), std::string::npos);
    EXPECT_EQ(svg.find("Frohlich_Trigangle"), std::string::npos); // the triangle is off
    EXPECT_EQ(svg.find("SH_arrows"), std::string::npos);          // so are the arrows
    EXPECT_TRUE(InOrder(s.engine.SVGgraphic(1), {"\"SH_uncertainties\"", "\"SH_error_arcs\"", "</svg>"}, missing))
        << missing;
    viewer::Result r = viewer::Check(viewer::Kind::Svg, svg);
    EXPECT_TRUE(r.ok) << r.output;

    // EPS2 and DXF both on: only the EPS2 ending; the DXF tables stay empty.
    s.engine.SetExports(ExportSwitches{.EPS2 = true, .DXF = true});
    s.engine.DiederDrawPlot();
    for (int e : {0, 1}) {
        const std::string eps = s.engine.EPSgraphic(e);
        ASSERT_GE(eps.size(), 15u);
        EXPECT_EQ(eps.substr(eps.size() - 15), "showpage\r\n%%EOF") << e;
        EXPECT_EQ(eps.find("%%EndDocument"), std::string::npos) << e;
        EXPECT_EQ(s.engine.DXFgraphic(e), "") << e;
    }
    r = viewer::Check(viewer::Kind::Eps, s.engine.EPSgraphic(0));
    EXPECT_TRUE(r.ok) << r.output;
}

} // namespace

namespace {

using namespace dihedra_sheet;

TEST(DihedraDrawing, RPrimeLabelColoursFollowTheSolutionNotTheMeanLabel)
{
    ScopedDecimalSeparator dot(".");
    struct Case {
        const char* rPrime;
        bool defaultColour;
        unsigned text; // fore colour of lblDiederRPrimeValue(0)
    } cases[] = {{"0.5", true, 0xFFFFFF}, {"2.5", true, 0xFFFFFF}, {"1.0", true, 0},  {"1.5", true, 0},
                 {"2.0", true, 0},        {"0.75", true, 0},       {"2.25", true, 0}, {"1.4", false, 0xFFFFFF},
                 {"1.5", false, 0}};
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    s.Load(Faults(), true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rPrime) + (c.defaultColour ? " colour" : " grey"));
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Stress.DefaultColor = c.defaultColour;
        });
        s.ChangeResult([&](DiederResult& r) {
            r.RegimeAssigned = true;
            r.RPrimeIndex = RegimeIndexValue::FromR(std::stof(c.rPrime));
        });
        // The label shows another value (as the mean R' of the trial tensors would).
        s.Label("lblDiederRPrimeValue", 0).Caption(std::string(c.rPrime) == "1.5" ? "0.5" : "1.5");
        s.engine.DiederDrawPlot();
        forms::Label& l = s.Label("lblDiederRPrimeValue", 0);
        EXPECT_EQ(static_cast<unsigned>(l.ForeColor()), c.text);
        cOrvaneFunctions f;
        const float r = std::stof(c.rPrime);
        EXPECT_EQ(static_cast<int>(l.BackColor()), c.defaultColour ? f.RprimeColor(r) : f.RprimeGrey(r));
    }
}

TEST(DihedraUncertainties, ShminLabelIsTheMeanSHmaxTurnedBy90)
{
    ScopedDecimalSeparator dot(".");
    struct Case {
        int turn; // the data turned about the vertical, degrees
        std::vector<std::pair<float, float>> s1, s3;
        const char* shmin;
    } cases[] = {
        // Extension north-south, Sigma 3 toward north or south: SHmax east-west, mean 90,
        // Shmin 0 (not 180).
        {90, {{80, 0}, {70, 0}}, {{10, 180}, {20, 180}}, "0"},
        // Extension east-west: SHmax north-south, mean 0, Shmin 90.
        {0, {{80, 90}, {70, 90}}, {{10, 270}, {20, 270}}, "90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shmin);
        Sheet s;
        ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
        // Normal faults dipping both ways across the extension (the count at Sigma 2 lies
        // between the extremes, so R is neither 0 nor 1).
        std::vector<DataRow> rows;
        const int dirs[] = {90, 270, 80, 100, 260, 280, 95, 265};
        const int dips[] = {60, 55, 65, 50, 70, 58, 62, 52};
        for (int k = 0; k < 8; ++k) {
            const int dir = (dirs[k] - c.turn + 360) % 360;
            rows.push_back(Fault("F" + std::to_string(k), dips[k], dir, dips[k], dir, "NX"));
        }
        s.Load(rows, true);
        Candidates(s, c.s1, c.s3);
        s.engine.DiederDrawPlot();
        ASSERT_EQ(s.engine.UncertaintyCount(), 4);
        EXPECT_EQ(s.Caption("lblDiederShminValue"), c.shmin);
        EXPECT_EQ(s.Caption("lblDiederSHmaxValue", 1), "0"); // every tensor agrees
    }
}

TEST(DihedraUncertainties, ManyCandidatesRunInFullBeyondSixteenBits)
{
    // 128 candidates on each side, every pair qualifying: 2 * 128 * 128 = 32768 trial tensors.
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    s.Load(Faults(), true);
    Candidates(s, std::vector<std::pair<float, float>>(128, {80, 90}),
               std::vector<std::pair<float, float>>(128, {10, 270}));
    s.engine.DiederDrawPlot();
    EXPECT_EQ(s.engine.UncertaintyCount(), 32768);
    EXPECT_NEAR(s.engine.UncertaintyS3Plunges()[32768], 10.0f, 1e-3);
    EXPECT_FALSE(s.Caption("lblDiederUncValue", 14).empty());
}

// Every picture of the tab in every vector format, through the real viewers.
TEST(DihedraDrawing, EveryPictureInEveryFormatPassesTheViewers)
{
    for (int format = 0; format < 3; ++format) {
        SCOPED_TRACE(format);
        Sheet s;
        ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ShowEverything(s.engine);
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Stress.DrawStressArrows = true;
          v.Net.DisplayFrohlichTriangle = true;
          v.Net.Uncertainties = true;
          v.Net.StandardDeviation = true;
          v.Net.AxisUncertainties = true;
          v.Net.DistributionUncertainties = true;
          v.Stress.InsertStandardDeviation = true;
          v.Stress.InsertStressSymbol = 7;
        });
        s.Load(Faults(), true);
        Candidates(s, {{80, 0}, {70, 0}}, {{10, 180}, {20, 180}});
        const auto on = [&] {
            s.engine.SetExports(ExportSwitches{.EPS = format == 0, .DXF = format == 2, .SVG = format == 1});
        };
        on();
        s.engine.DiederDrawPlot();
        s.engine.pctDiederCurrentCountingNet(s.RowOf(1));
        for (int picture = 0; picture <= 3; ++picture) {
            SCOPED_TRACE(picture);
            viewer::Result r;
            if (format == 0)
                r = viewer::Check(viewer::Kind::Eps, s.engine.EPSgraphic(picture));
            else if (format == 1)
                r = viewer::Check(viewer::Kind::Svg, s.engine.SVGgraphic(picture));
            else
                r = viewer::Check(viewer::Kind::Dxf, s.engine.DXFgraphic(picture));
            EXPECT_TRUE(r.ok) << r.output;
        }
    }
}

TEST(DihedraDrawing, DifferentialNetOfOneDatumKeepsItsBorderUnderEpsAlone)
{
    Sheet s;
    s.Load({Fault("F1", 60, 90, 60, 90, "NX")}, true);
    s.engine.SetExports(ExportSwitches{.EPS = true});
    s.engine.pctDiederCurrentCountingNet(s.RowOf(1));
    const std::string diff = s.engine.EPSgraphic(3);
    EXPECT_NE(diff.find(" arc"), std::string::npos); // the net border
    EXPECT_EQ(diff.find("Grid-point"), std::string::npos);
    EXPECT_EQ(diff.substr(diff.size() - 13), "%%EndDocument");
}

TEST(DihedraDrawing, ADatumWithoutCountingNetShowsTheEmptyGrid)
{
    Sheet s;
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayGreatCircles = true;
    });
    s.Load(Faults(), true);
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.pctDiederCurrentCountingNet(s.RowOf(2));
    ASSERT_NE(s.engine.SVGgraphic(2).find("Grid-point-"), std::string::npos);
    DiederInput in = s.engine.Input();
    in.SenseCode[2] = "XX"; // as an unknown sense reads
    s.engine.Input(std::move(in));
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.pctDiederCurrentCountingNet(s.RowOf(2));
    const std::string net = s.engine.SVGgraphic(2);
    // Every node at count 0 (class 0, a disc of radius 0), no plane; the net is closed.
    EXPECT_EQ(net.find("Grid-point-"), std::string::npos);
    EXPECT_EQ(net.find("Principal-plane"), std::string::npos);
    EXPECT_EQ(net.find("Auxilliary-plane"), std::string::npos);
    EXPECT_NE(net.find("Net_border"), std::string::npos);
    EXPECT_EQ(net.substr(net.size() - 6), "</svg>");
}

// The kinematic axes of a datum are drawn for activation types 0 and 1, or for every datum with
// all structures in use; a datum of regime "U" never shows them.
TEST(DihedraDrawing, KinematicAxesFollowTheActivationRule)
{
    namespace dg = DataGridColumns;
    const auto withAxes = [](DataRow d, const std::string& regime) {
        const char* cells[] = {"30", "090", "60", "000", "10", "270"};
        for (int k = 0; k < 6; ++k) d[static_cast<std::size_t>(dg::colPPlunge + k)] = cells[k];
        d[dg::colSHmax] = "0";
        d[dg::colShmin] = "90";
        d[dg::colRegimeCode] = regime;
        return d;
    };
    const std::vector<DataRow> rows = {
        withAxes(Datum("A0", "1", 60, 90, 60, 90, "NX", "1", "0"), "NF"),
        withAxes(Datum("A1", "1", 55, 270, 55, 270, "NX", "1", "1"), "NF"),
        withAxes(Datum("A2", "1", 65, 80, 64, 70, "NX", "1", "2"), "NF"),
        withAxes(Datum("A3", "1", 50, 100, 49, 110, "NX", "1", "3"), "NF"),
        withAxes(Datum("AU", "1", 70, 260, 69, 250, "NX", "1", "0"), "U"),
    };
    for (bool all : {false, true}) {
        SCOPED_TRACE(all);
        Sheet s;
        ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Net.DisplayPBTaxes = true;
          v.Net.DisplayPaxis = true;
          v.Net.DisplaySHmax = true;
          v.Net.UseAllData = all;
        });
        s.Load(rows, true);
        ASSERT_EQ(s.engine.DataCount(), 5);
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.DiederDrawPlot();
        const std::string svg = s.engine.SVGgraphic(0);
        const std::size_t from = svg.find("\"PBT_axes\""), to = svg.find("\"SH_axes\"");
        ASSERT_NE(from, std::string::npos);
        ASSERT_NE(to, std::string::npos);
        const std::string axes = svg.substr(from, to - from);
        for (const char* id : {"A0", "A1"}) EXPECT_NE(axes.find(std::string("\"") + id + "\""), std::string::npos) << id;
        for (const char* id : {"A2", "A3"})
            EXPECT_EQ(axes.find(std::string("\"") + id + "\"") != std::string::npos, all) << id;
        EXPECT_EQ(axes.find("\"AU\""), std::string::npos);
        // The counting net of a datum follows the same rule.
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.pctDiederCurrentCountingNet(s.RowOf(3));
        EXPECT_EQ(s.engine.SVGgraphic(2).find("\"Kinematic\"") != std::string::npos, all);
    }
}

} // namespace
