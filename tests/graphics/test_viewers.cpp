#include <gtest/gtest.h>

#include <cmath>

#include "StereonetTestSupport.h"
#include "ViewerChecks.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"

namespace {

enum class Format { Eps, Eps2, Svg, Dxf };

// A full stereonet: grid, border with ticks, cross and magnetic north, a few hundred data of
// every kind, beach ball, slip arrows, tangent lineations, stress bars and their arcs, labels.
std::string DrawFigure(Format format, int dataCount) {
    FakeClock clock(DateTime{2024, 3, 5, 14, 7, 9});
    ScopedService<Clock> guard(clock);
    RecordingPicture pic(600, 500);
    cStereonet s;
    s.TransferPicture(&pic);
    s.PCTHeightScale(5400.0f / 500.0f * 0.2f);
    s.NetCx(300);
    s.NetCy(250);
    s.NetRadius(200);
    s.GraphicFileName("/tmp/figure (1) <&>.out");
    s.GraphicBooleans(2, -1);
    s.GraphicBooleans(3, -1);
    s.GraphicBooleans(5, -1);
    s.GraphicBooleans(27, -1);
    s.GraphicBooleans(28, -1);
    s.GraphicSingles(27, 1.5f);
    s.DisplayMagNorth(true);
    s.MagneticDeclination(-12);
    s.EPS(format == Format::Eps);
    s.EPS2(format == Format::Eps2);
    s.SVG(format == Format::Svg);
    s.DXF(format == Format::Dxf);
    s.InitialiseNetGraphic();
    s.GraphicComment("Net of \"site\" (1) -- <test>\n& more");

    s.DrawNet(true, true, vb::RGB(128, 128, 128));
    s.GraphicGroupOpening("Data");
    for (int i = 0; i < dataCount; ++i) {
        const float dip = static_cast<float>((i * 37) % 90);
        const float dir = static_cast<float>((i * 53) % 360);
        const int color = vb::RGB((i * 40) % 256, (i * 90) % 256, (i * 150) % 256);
        s.ObjectID("_datum-" + std::to_string(i));
        s.PlotData(i % 2 ? "P" : "L", dip, dir, (i % 3 == 0) ? 15 : (2 + i % 8), color);
        if (i % 25 == 0) s.DrawGreatCircle("P", dip, dir, color, 90);
        if (i % 40 == 0) s.DrawSmallCircle("L", dip, dir, color, 25);
    }
    const char* slips[] = {"NX", "IX", "XD", "XS", "ND", "IS", "XX", "SA", "FA"};
    for (int i = 0; i < 9; ++i) {
        int symbol = 3;
        s.plotStriae(60, 40.0f * i, 50, 40.0f * i + 20, slips[i], symbol, 0xFF);
        int tangent = i % 2 ? 201 : 3;
        s.plotTangent(30 + 5.0f * i, 40.0f * i, 25, 40.0f * i + 30, slips[i], tangent, 0xFF00);
    }
    for (int i = 0; i < 2; ++i) {
        s.GraphicIntegers(9, 2 + 2 * i);  // filled heads
        int symbol = 3;
        s.plotStriae(70, 200, 60, 190, i ? "XD" : "NX", symbol, 0xFF0000);
    }
    s.GraphicGroupClosing();
    const float pl[4] = {0, 10, 20, 65}, az[4] = {0, 30, 125, 250};
    s.DrawFocalMechanism(pl, az, false);
    s.plotSH("max", 35, 0xFF);
    s.plotSH("min", 125, 0xFF0000);
    s.plotSH("maxErr", 20, 0xFF);
    s.plotSH("minErr", 50, 0xFF);
    s.DrawSHerrorArc(20, 50, 0xFF00FF);
    s.DrawSHerrorArc(170, 250, 0xFF00FF);
    s.GraphicDrawSector(80, 80, 40, 10, 300, true);
    s.GraphicDrawArc(80, 420, 40, 0, 270, 0, true);
    s.GraphicDrawText(20, 20, "Label (a) <b> & \\c \"d\"", 12, 0, 21);
    s.GraphicDrawText(20, 40, "Other font", 12, 0, 12);
    s.DrawNetBorder(true, false);

    switch (format) {
        case Format::Eps: return viewer::EpsFirstFlavourDocument(s.NetEpsString());
        case Format::Eps2: return viewer::EpsSecondFlavourDocument(s.NetEpsString());
        case Format::Svg: return viewer::SvgDocument(s.NetSVGString());
        case Format::Dxf: return viewer::DxfDocument(s.NetDXFString());
    }
    return {};
}

TEST(Viewers, GhostscriptRendersBothPostScriptFlavours) {
    for (Format f : {Format::Eps, Format::Eps2}) {
        const std::string doc = DrawFigure(f, 300);
        const auto r = viewer::GhostscriptRenders(doc);
        EXPECT_TRUE(r.ok) << r.output;
        // The first flavour's trailer restores once more; the second flavour's header saves once more.
        EXPECT_EQ(CountOf(doc, "gsave") + (f == Format::Eps ? 1 : 0), CountOf(doc, "grestore") + (f == Format::Eps2 ? 1 : 0))
            << (f == Format::Eps ? "first flavour" : "second flavour");
        EXPECT_EQ(doc.find("selectfont\r\n  ("), std::string::npos);
    }
}

TEST(Viewers, RsvgRendersTheSvgDocument) {
    const auto r = viewer::RsvgRenders(DrawFigure(Format::Svg, 300));
    EXPECT_TRUE(r.ok) << r.output;
}

TEST(Viewers, EzdxfAuditFindsNoErrorInTheDxfDocument) {
    const auto r = viewer::EzdxfAudits(DrawFigure(Format::Dxf, 300));
    EXPECT_TRUE(r.ok) << r.output;
    EXPECT_NE(r.output.find("entities"), std::string::npos) << r.output;
}

TEST(Viewers, BrokenDocumentsAreRejected) {
    // The checks themselves must fail on broken input.
    EXPECT_FALSE(viewer::GhostscriptRenders("%!PS-Adobe-3.0 EPSF-3.0\r\n( unbalanced show").ok);
    EXPECT_FALSE(viewer::RsvgRenders("<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>").ok);
    EXPECT_FALSE(viewer::EzdxfAudits("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE").ok);
}

}  // namespace
