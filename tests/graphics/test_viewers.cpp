#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include "StereonetTestSupport.h"
#include "ViewerChecks.h"
#include "StressLegendTensor.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"

namespace {

enum class Format { Eps, Eps2, Svg, Dxf };

// Texts of a site and a legend as users type them: accents, a degree sign, an em dash, and
// characters that neither Latin-1 nor Windows-1252 holds.
const char* const kSiteName = "Vallée de l’Ubaye — pendage 35°";
const char* const kQuality = "Qualité écart 12°";
const char* const kOutsideCodePage = "σ1 ≥ σ2";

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
    s.GraphicComment(kSiteName);
    s.GraphicDrawText(20, 60, kSiteName, 12, 0, 20);
    s.GraphicDrawText(20, 80, kOutsideCodePage, 12, 0, 30);
    // The full stress-axis legend, whose quality line carries accents and a degree sign.
    const StressTensor p = LegendTensor();
    s.DrawStressAxisLegend("F11", true, false, p, "12.3", kQuality, "B");
    s.DrawNetBorder(true, false);

    switch (format) {
        case Format::Eps: return viewer::EpsFirstFlavourDocument(s.NetEpsString());
        case Format::Eps2: return viewer::EpsSecondFlavourDocument(s.NetEpsString());
        case Format::Svg: return viewer::SvgDocument(s.NetSVGString());
        case Format::Dxf: return viewer::DxfDocument(s.NetDXFString());
    }
    return {};
}

// Depth of gsave over a PostScript text; -1 as soon as a grestore comes without its gsave.
int GsaveDepth(const std::string& text) {
    int depth = 0;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (word == "gsave") ++depth;
        if (word == "grestore" && --depth < 0) return -1;
    }
    return depth;
}

TEST(Viewers, GhostscriptRendersBothPostScriptFlavoursWithTheirTexts) {
    viewer::Batch batch;
    batch.ExtractTexts(true);
    const std::string first = DrawFigure(Format::Eps, 300), second = DrawFigure(Format::Eps2, 300);
    batch.Add(viewer::Kind::Eps, first, 600, 500);
    batch.Add(viewer::Kind::Eps, second, 600, 500);
    batch.Run();
    for (size_t i = 0; i < batch.size(); ++i) {
        const char* flavour = i == 0 ? "first flavour" : "second flavour";
        EXPECT_TRUE(batch[i].ok) << flavour << ":\n" << batch[i].output;
        // A figure, not a page of background: well over a tenth of it is drawn.
        EXPECT_GT(batch[i].image.DrawnShare(), 0.1) << flavour;
        // The texts come back as typed; what no 8-bit code page holds becomes "?".
        for (const char* typed : {kSiteName, kQuality, "Label (a) <b> & \\c \"d\""})
            EXPECT_NE(batch[i].text.find(typed), std::string::npos) << flavour << " lacks " << typed << " in:\n"
                                                                    << batch[i].text;
        EXPECT_NE(batch[i].text.find("?1 ? ?2"), std::string::npos) << flavour << ":\n" << batch[i].text;
    }
    // Every gsave of the first flavour, its header's included, is closed by the owner's trailer.
    EXPECT_EQ(GsaveDepth(first), 0);
    // So is every gsave of the second flavour, by its own trailer.
    EXPECT_EQ(GsaveDepth(second), 0);
    for (const std::string& doc : {first, second}) {
        EXPECT_EQ(doc.find("selectfont\r\n  ("), std::string::npos);
        EXPECT_NE(doc.find("%%LanguageLevel: 2"), std::string::npos);
        for (char c : doc) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "PostScript text is 7-bit";
    }
}

std::vector<std::string> SvgIds(const std::string& svg) {
    std::vector<std::string> ids;
    static const std::regex id(R"re(\sid\s*=\s*"([^"]*)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator(); ++it)
        ids.push_back((*it)[1]);
    return ids;
}

TEST(Viewers, RsvgRendersTheSvgDocumentWithUniqueIds) {
    const std::string doc = DrawFigure(Format::Svg, 300);
    const auto r = viewer::Check(viewer::Kind::Svg, doc, 600, 500);
    EXPECT_TRUE(r.ok) << r.output;
    EXPECT_GT(r.image.DrawnShare(), 0.1);
    std::map<std::string, int> seen;
    for (const auto& id : SvgIds(doc)) ++seen[id];
    EXPECT_GT(seen.size(), 300u);
    for (const auto& [id, n] : seen) EXPECT_EQ(n, 1) << "id \"" << id << "\"";
    // A first use keeps its id; repeats take the next free suffix.
    EXPECT_EQ(seen.count("_datum-0"), 1u);
    EXPECT_EQ(seen.count("_datum-0_2"), 1u);
    EXPECT_NE(doc.find(kSiteName), std::string::npos);  // SVG is UTF-8
}

TEST(Viewers, EzdxfReadsTheDxfDocumentWithoutRepairAndGivesBackItsTexts) {
    const std::string doc = DrawFigure(Format::Dxf, 300);
    const auto r = viewer::Check(viewer::Kind::Dxf, doc);
    EXPECT_TRUE(r.ok) << r.output;
    EXPECT_GT(r.entities, 300);
    for (const char* typed : {kSiteName, kQuality, kOutsideCodePage, "Label (a) <b> & \\c \"d\""}) {
        bool found = false;
        for (const auto& t : r.texts) found = found || t.find(typed) != std::string::npos;
        EXPECT_TRUE(found) << typed;
    }
    EXPECT_NE(doc.find("$DWGCODEPAGE\r\n  3\r\nANSI_1252"), std::string::npos);
}

TEST(Viewers, BrokenOrBlankDocumentsAreRejected) {
    // The checks themselves must fail on broken input, on a blank page and on a page of the
    // wrong size, and pass a small drawing of the right size.
    const std::string blank = "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 60 50\r\n%%EndComments\r\nshowpage";
    const std::string drawn = "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 60 50\r\n%%EndComments\r\n"
                              "10 10 20 20 rectfill showpage";
    struct Case {
        viewer::Kind kind;
        std::string document;
        int width, height;
        bool accepted;
    };
    const Case cases[] = {
        {viewer::Kind::Eps, "%!PS-Adobe-3.0 EPSF-3.0\r\n( unbalanced show", 0, 0, false},
        {viewer::Kind::Eps, blank, 60, 50, false},
        {viewer::Kind::Eps, drawn, 60, 50, true},
        {viewer::Kind::Eps, drawn, 600, 500, false},
        {viewer::Kind::Svg, "<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>", 0, 0, false},
        {viewer::Kind::Svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"50\"><g/></svg>", 60, 50,
         false},
        {viewer::Kind::Svg,
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"60\" height=\"50\"><rect width=\"9\" height=\"9\"/></svg>",
         60, 50, true},
        {viewer::Kind::Dxf, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE", 0, 0, false},
    };
    viewer::Batch batch;
    for (const auto& c : cases) batch.Add(c.kind, c.document, c.width, c.height);
    batch.Run();
    for (size_t i = 0; i < batch.size(); ++i)
        EXPECT_EQ(batch[i].ok, cases[i].accepted) << cases[i].document << "\n" << batch[i].output;
}

TEST(Viewers, OneBrokenDocumentDoesNotFailTheOthersOfItsBatch) {
    viewer::Batch batch;
    const std::string drawn = "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 60 50\r\n%%EndComments\r\n"
                              "10 10 20 20 rectfill showpage";
    batch.Add(viewer::Kind::Eps, drawn, 60, 50);
    batch.Add(viewer::Kind::Eps, "%!PS-Adobe-3.0 EPSF-3.0\r\n%%BoundingBox: 0 0 60 50\r\nnosuchoperator", 60, 50);
    batch.Add(viewer::Kind::Eps, drawn, 60, 50);
    batch.Run();
    EXPECT_TRUE(batch[0].ok) << batch[0].output;
    EXPECT_FALSE(batch[1].ok);
    EXPECT_TRUE(batch[2].ok) << batch[2].output;
}

}  // namespace
