// The right dihedron pictures: the result net and its insert, the counting nets of a datum, and
// the pick on the result net; checked in the exported texts, in real viewers and on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "DihedraSheetSupport.h"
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
    e.PlotGrid(true);
    e.PlotHistogram(true);
    e.PlotData(true);
    e.DisplayGreatCircles(true);
    e.DisplaySlipDirections(true);
    e.DisplayPBTaxes(true);
    e.DisplayPaxis(true);
    e.DisplaySHmax(true);
    e.DrawStressAxis(true);
    e.DrawStressSymbol(true);
    e.DrawAxisLegend(true);
    e.DisplayTitle(true);
    e.DisplayDetails(true);
    e.InsertStressSymbol(1);
    e.CountingGridColor(0x808080);
    e.GraphicSingles(3, 1.5f);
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

TEST(DihedraDrawing, SvgOfTheResultNetHoldsItsGroupsInOrder)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    s.engine.ConeAngle(15);
    ShowEverything(s.engine);
    s.link.countInitialData = 8;
    s.Load(Faults(), true);
    s.engine.SVG(true);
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
    s.engine.ConeAngle(15);
    s.engine.DisplayDetails(true);
    s.engine.Hemisphere(true);
    s.engine.PROJECTION(true);
    s.engine.Weighting(1, true);
    s.Load(Faults(), true);
    s.engine.EPS(true);
    s.engine.DiederDrawPlot();
    const std::string eps = s.engine.EPSgraphic(0);
    EXPECT_NE(eps.find("Wulf Upper"), std::string::npos);
    EXPECT_NE(eps.find("Weight Mode 2"), std::string::npos);
    EXPECT_NE(eps.find("%%EndDocument"), std::string::npos);
    const viewer::Result r = viewer::Check(viewer::Kind::Eps, eps);
    EXPECT_TRUE(r.ok) << r.output;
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
        ASSERT_EQ(s.engine.ne, n);
        s.engine.DXF(true);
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
    s.engine.ConeAngle(15);
    s.engine.DisplayGreatCircles(true);
    s.Load(Faults(), true);
    s.engine.SVG(true);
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
    s.engine.SVG(true);
    s.engine.pctDiederCurrentCountingNet(s.RowOf(7));
    EXPECT_NE(s.engine.SVGgraphic(2).find("\"Principal-plane\""), std::string::npos);
    EXPECT_EQ(s.engine.SVGgraphic(2).find("\"Auxilliary-plane\""), std::string::npos);

    // One datum alone: an empty differential net, closed with its border.
    Sheet single;
    single.Load({Fault("F1", 60, 90, 60, 90, "NX")}, true);
    single.engine.SVG(true);
    single.engine.pctDiederCurrentCountingNet(single.RowOf(1));
    const std::string diff = single.engine.SVGgraphic(3);
    EXPECT_EQ(diff.find("Grid-point"), std::string::npos);
    EXPECT_NE(diff.find("</svg>"), std::string::npos);
}

// Picture point of a lower-hemisphere line on the equal-area result net.
std::pair<float, float> PointOf(const cProcessingDiederInterface& e, float plunge, float azimuth)
{
    const auto& g = e.NetGeometry[0];
    const double d = 3.14159265358979 / 180.0, r = std::sqrt(1.0 - std::sin(plunge * d));
    return {static_cast<float>(g.Cx + g.Radius * r * std::sin(azimuth * d)),
            static_cast<float>(g.Cy - g.Radius * r * std::cos(azimuth * d))};
}

TEST(DihedraDrawing, ClosestDatumOnTheResultNet)
{
    Sheet s;
    s.engine.ConeAngle(15);
    s.engine.PlotData(true);
    s.engine.DisplayPoles(true);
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
    s.engine.PlotData(false);
    std::tie(x, y) = PointOf(s.engine, 50, 20);
    EXPECT_EQ(s.engine.ClosestDataRow(x, y, 2), 0);
    std::tie(x, y) = PointOf(s.engine, 30, 320);
    EXPECT_EQ(s.engine.ClosestDataRow(x, y, 2), s.RowOf(3));
}

TEST(DihedraDrawing, ScreenNetIsMaskedOutsideTheCircle)
{
    Sheet s;
    s.engine.ConeAngle(15);
    s.engine.PlotGrid(true);
    s.engine.CountingGridColor(0x0000FF);
    s.engine.GraphicLongs(3, 0x00FF00); // a border that is not black
    s.Load(Faults(), true);
    s.engine.DiederDrawPlot();
    ::Picture& pic = s.sheet.Ctl<forms::PictureBox>("pctDiederStereonet", 0).Surface();
    const auto& g = s.engine.NetGeometry[0];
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

// The candidate nodes of the extreme counts, set by hand after a processing: Sigma 1 candidates
// (smallest count) and Sigma 3 candidates (largest count), as plunge/azimuth pairs.
void Candidates(cProcessingDiederInterface& e, const std::vector<std::pair<float, float>>& s1,
                const std::vector<std::pair<float, float>>& s3)
{
    e.jmin = static_cast<int>(s1.size());
    e.jmax = static_cast<int>(s3.size());
    e.MinCountPlunge.assign(1, 0.0f);
    e.MinCountAzimuth.assign(1, 0.0f);
    e.MaxCountPlunge.assign(1, 0.0f);
    e.MaxCountAzimuth.assign(1, 0.0f);
    for (auto [p, a] : s1) {
        e.MinCountPlunge.push_back(p);
        e.MinCountAzimuth.push_back(a);
    }
    for (auto [p, a] : s3) {
        e.MaxCountPlunge.push_back(p);
        e.MaxCountAzimuth.push_back(a);
    }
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
    s.engine.ConeAngle(15);
    s.engine.DrawStressArrows(true);
    s.engine.DisplayFrohlichTriangle(true);
    s.engine.Uncertainties(true);
    s.engine.AxisUncertainties(true);
    s.engine.StandardDeviation(true);
    s.Load(Faults(), true);
    MarkStatisticsLabels(s);
    // 80/090 and 10/270 stand 90 degrees apart; 45/090 is 35 degrees from the Sigma 1 candidate.
    Candidates(s.engine, {{80, 90}}, {{10, 270}, {45, 90}});
    s.engine.SVG(true);
    s.engine.DiederDrawPlot();
    EXPECT_EQ(s.engine.nUncertainties, 2);
    // The mean axes are the pair's first tensor, with no cone.
    EXPECT_EQ(s.Caption("lblDiederUncValue", 2), "80/090");
    EXPECT_EQ(s.Caption("lblDiederUncValue", 8), "10/270");
    for (int m = 1; m <= 3; ++m) EXPECT_FLOAT_EQ(s.engine.sngUncConeAngle[static_cast<std::size_t>(m)], 0.0f) << m;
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
    const viewer::Result r = viewer::RsvgRenders(svg);
    EXPECT_TRUE(r.ok) << r.output;
}

TEST(DihedraUncertainties, TwoPairsGiveTheStatisticsAndTheirPlots)
{
    ScopedDecimalSeparator comma(",");
    FakeBeep beep;
    ScopedService<Beep> guard(beep);
    Sheet s;
    s.engine.ConeAngle(15);
    s.engine.Uncertainties(true);
    s.engine.AxisUncertainties(true);
    s.engine.StandardDeviation(true);
    s.engine.FrequencyBars(true);
    s.engine.DistributionUncertainties(true);
    s.engine.InsertStressSymbol(6);
    s.engine.InsertStandardDeviation(true);
    s.Load(Faults(), true);
    MarkStatisticsLabels(s);
    // Of the four pairs, 0/090 with 30/000 and 70/090 with 20/270 qualify (90 degrees); the
    // others stand 160 and 62 degrees apart. The flat Sigma 1 candidate sounds the beep.
    Candidates(s.engine, {{0, 90}, {70, 90}}, {{30, 0}, {20, 270}});
    s.engine.SVG(true);
    s.engine.DiederDrawPlot();
    ASSERT_EQ(s.engine.nUncertainties, 4);
    // First pass in i-then-j order with weight 1, second pass unweighted.
    EXPECT_FLOAT_EQ(s.engine.sngUncS1Plunge[1], 0.0f);
    EXPECT_NEAR(s.engine.sngUncS1Plunge[2], 70.0f, 1e-3);
    EXPECT_NEAR(s.engine.sngUncS3Plunge[3], 30.0f, 1e-3);
    EXPECT_NEAR(s.engine.sngUncS3Plunge[4], 20.0f, 1e-3);
    EXPECT_EQ(s.engine.sngUncWeight[1] + s.engine.sngUncWeight[2], 2.0f);
    EXPECT_EQ(s.engine.sngUncWeight[3] + s.engine.sngUncWeight[4], 0.0f);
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
    viewer::Result r = viewer::RsvgRenders(svg);
    EXPECT_TRUE(r.ok) << r.output;

    // EPS2 and DXF both on: only the EPS2 ending; the DXF tables stay empty.
    s.engine.SVG(false);
    s.engine.EPS2(true);
    s.engine.DXF(true);
    s.engine.DiederDrawPlot();
    for (int e : {0, 1}) {
        const std::string eps = s.engine.EPSgraphic(e);
        ASSERT_GE(eps.size(), 15u);
        EXPECT_EQ(eps.substr(eps.size() - 15), "showpage\r\n%%EOF") << e;
        EXPECT_EQ(eps.find("%%EndDocument"), std::string::npos) << e;
        EXPECT_EQ(s.engine.DXFgraphic(e), "") << e;
    }
    r = viewer::GhostscriptRenders(s.engine.EPSgraphic(0));
    EXPECT_TRUE(r.ok) << r.output;
}

} // namespace
