// The right dihedron pictures: the result net and its insert, the counting nets of a datum, and
// the pick on the result net; checked in the exported texts, in real viewers and on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "DihedraSheetSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "platform/forms/PictureBox.h"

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
}

} // namespace
