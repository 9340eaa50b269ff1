// The p, b and t axis nets, the limiting cones, the separation of an axis set around picked
// nuclei with its report and grid columns, and the separation net.
#include <gtest/gtest.h>

#include "PBTSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "graphics/cStereonet.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

namespace {

using namespace pbt_sheet;
namespace pg = ProcessingGridColumns;

// Picture boxes 1, 2 and 3 carry the p, b and t nets, the same numbers that SVGgraphic and
// EPSgraphic take.
forms::PictureBox& Pct(Sheet& s, int i) { return s.sheet.Ctl<forms::PictureBox>("pctPBT", i); }

// The worksheet's default line patterns and arrow sizes, as its settings push them.
void DefaultGraphics(cProcessingPBTInterface& e)
{
    ChangeSettings(e, [&](EngineSettings& v) {
        // Each pair is a slot and its value. Writing through at() makes a slot outside the array
        // throw instead of overwriting other memory.
        const int integers[][2] = {{0, 5}, {1, 2}, {2, 2}, {3, 5}, {7, 2}, {8, 15}, {9, 4}, {10, 30}, {11, 7}, {12, 10}};
        for (const auto& [slot, value] : integers) v.Graphics.Integers.at(static_cast<std::size_t>(slot)) = value;
        // The slot shares the float type of its value and is cast back to an index; whole numbers
        // this small are exact in a float.
        const float singles[][2] = {{1, 0.7f}, {3, 1.5f}, {7, 1}, {8, 0.7f}, {10, 0.7f}, {12, 3}, {13, 3}, {15, 1}, {30, 1}, {31, 2}};
        for (const auto& [slot, value] : singles) v.Graphics.Singles.at(static_cast<std::size_t>(slot)) = value;
    });
}

// Gives the five pictures fixed sizes, so that the drawing has a known area to work in: picture 0
// becomes 6000 by 4500, pictures 1 to 3 become 3000 by 3000 and picture 4 becomes 3000 by 1500.
void SizePictures(Sheet& s)
{
    DefaultGraphics(s.engine);
    for (int i = 0; i <= 4; ++i) {
        Pct(s, i).Width((i == 0 ? 400 : 200) * 15);
        Pct(s, i).Height((i == 0 ? 300 : i == 4 ? 100 : 200) * 15);
    }
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The length is compared first because text.size() - end.size() is unsigned: for a text shorter
// than the ending it would wrap round and compare would throw.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Finds the names one after the other, with any other text allowed between them. On failure
// "missing" holds the first name not found after its predecessor, even if it occurs earlier in the
// text; on success it is left untouched.
bool InOrder(const std::string& text, const std::vector<std::string>& names, std::string& missing)
{
    std::size_t at = 0;
    for (const std::string& n : names) {
        const std::size_t p = text.find(n, at);
        if (p == std::string::npos) {
            missing = n;
            return false;
        }
        // Continues behind the match, so a name listed twice needs two occurrences and matches
        // cannot overlap.
        at = p + n.size();
    }
    return true;
}

// Whether any pixel of the picture shows the colour.
bool Shows(forms::PictureBox& p, int colour)
{
    ::Picture& pic = p.Surface();
    // Steps by one scale unit in both directions and compares colours exactly, so a blended shade
    // of the colour does not count.
    for (float y = 0; y < pic.ScaleHeight(); y += 1)
        for (float x = 0; x < pic.ScaleWidth(); x += 1)
            if (pic.Point(x, y) == colour) return true;
    return false;
}

// Four complete data with the axes in the order p, b, t, each written as plunge/azimuth. In F1,
// for example, p at 80/090 and t at 10/270 are 90 degrees apart and b is horizontal.
std::vector<DataRow> Faults()
{
    return {Full("F1", "80/090", "00/000", "10/270"), Full("F2", "75/100", "05/005", "14/274"),
            Full("F3", "85/080", "02/178", "05/088"), Full("F4", "70/270", "04/180", "20/090")};
}

// Draws the same data twice, first only loaded and then processed, so that whatever appears in the
// second round alone depends on the results of ProcessPBT.
TEST(PBTAxisNets, GroupsTitleConeAndBorder)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    SizePictures(s);
    s.Load(Faults());
    // Before the processing the stress labels are empty: the datum groups hold no symbol and no
    // cone is drawn.
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPBT(-1);
    for (int i = 1; i <= 3; ++i) {
        const std::string svg = s.engine.SVGgraphic(i);
        const std::string g = i == 1 ? "p-axis" : i == 2 ? "b-axis" : "t-axis";
        // The group of the last datum proves that the loop over the data ran to its end, although
        // no symbol was drawn.
        EXPECT_TRUE(Has(svg, "<g id= \"" + g + "_F4\">")) << i;
        // An id with the net's name at both ends belongs to the symbol inside the datum's group,
        // not to the group itself.
        EXPECT_FALSE(Has(svg, g + "_F1_" + g)) << i;
        EXPECT_FALSE(Has(svg, "cone-angle")) << i;
    }
    s.engine.ProcessPBT();
    // The switches are set again for the second drawing, since the net's SVG flag is expected to
    // be off once a drawing has ended.
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPBT(-1);
    for (int i = 1; i <= 3; ++i) {
        const std::string svg = s.engine.SVGgraphic(i);
        const std::string g = i == 1 ? "p-axis" : i == 2 ? "b-axis" : "t-axis";
        const std::string title = i == 1 ? "p axis" : i == 2 ? "b axis" : "t axis";
        std::string missing;
        // The closing quote matters: "p-axis_F1" in quotes matches the datum's group only, while
        // the symbol's longer id is looked for separately after it.
        EXPECT_TRUE(InOrder(svg,
                            {"<g id= \"" + g + "\">", "\"" + g + "_F1\"", "\"" + g + "_F1_" + g + "\"",
                             "\"" + g + "_F4\"", ">" + title + "<", "\"" + g + " cone-angle\"", "</svg>"},
                            missing))
            << i << " " << missing;
        // Each net its own text, header and trailer.
        EXPECT_EQ(svg.rfind("<svg", 0) == 0 || svg.find("<svg") < 200, true) << i;
        // The first and the last closing tag are the same one, so neither another net nor the
        // earlier round has left its text in this one.
        EXPECT_EQ(svg.find("</svg>"), svg.rfind("</svg>"));
    }
    EXPECT_FALSE(s.engine.AxesNet().SVG());
    EXPECT_FALSE(Pct(s, 1).AutoRedraw());
}

TEST(PBTAxisNets, WhichNetsAreDrawn)
{
    struct Case {
        // The argument of PBTDrawPBT: -1 draws all three nets, 1 to 3 a single one, and 0 or 4
        // none.
        int gr;
        // Indexed by the net's number, so element 0 is a filler that the loop never reads.
        std::array<bool, 4> drawn;
    };
    const Case cases[] = {{-1, {false, true, true, true}}, {2, {false, false, true, false}},
                          {0, {false, false, false, false}}, {4, {false, false, false, false}}};
    for (const Case& c : cases) {
        // A new sheet for each case keeps texts and the bar's state from carrying over.
        Sheet s;
        SizePictures(s);
        s.Run(Faults());
        auto& bar = s.sheet.Ctl<forms::ProgressBar>("pgbProgress", 4);
        bar.Visible(true);
        // Starts from empty texts, so a text found afterwards can only come from the call under
        // test.
        s.engine.ClearGraphicTexts();
        s.engine.SetExports(ExportSwitches{.EPS = true});
        s.engine.PBTDrawPBT(c.gr);
        for (int i = 1; i <= 3; ++i) {
            const std::string& eps = s.engine.EPSgraphic(i);
            EXPECT_EQ(!eps.empty(), c.drawn[static_cast<std::size_t>(i)]) << c.gr << " " << i;
            if (!eps.empty()) {
                EXPECT_TRUE(EndsWith(eps, "showpage\r\n%%EndDocument")) << i;
            }
        }
        // With data present the bar is hidden even for 0 and 4, where no net is drawn.
        EXPECT_FALSE(bar.Visible()) << c.gr;
    }
    // No data and no export: the nets keep their picture and the bar stays.
    Sheet none;
    SizePictures(none);
    auto& bar = none.sheet.Ctl<forms::ProgressBar>("pgbProgress", 4);
    bar.Visible(true);
    none.engine.PBTDrawPBT(-1);
    EXPECT_TRUE(bar.Visible());
}

TEST(PBTAxisNets, ExcludedDataAndFrohlichColours)
{
    ScopedDecimalSeparator dot(".");
    Sheet s;
    SizePictures(s);
    s.Run({Full("F1", "80/090", "00/000", "10/270"), Full("F2", "75/100", "05/005", "14/274"),
           Full("F3", "85/080", "02/178", "05/088"),
           Datum("F4", {"70", "270", "", "", "20", "090"}), Full("F5", "70/270", "04/180", "20/090")});
    // This edit and the next change only the grid. TransferData has to read them into the engine
    // and ProcessPBT has to run again before the drawing can leave out F1 and F2.
    s.grid.TextMatrix(s.RowOf(1), pg::colActivation, "2");
    s.grid.TextMatrix(s.RowOf(2), pg::colRegimeCode, "U");
    s.engine.TransferData(false, false);
    s.engine.ProcessPBT();
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Subsets.ColorByFrohlich = true;
    });
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.PBTDrawPBT(1);
    const std::string svg = s.engine.SVGgraphic(1);
    // Looks for the datum's group id, so an excluded datum must not even leave an empty group
    // behind.
    EXPECT_FALSE(Has(svg, "p-axis_F1\""));
    EXPECT_FALSE(Has(svg, "p-axis_F2\""));
    EXPECT_TRUE(Has(svg, "p-axis_F3\""));
    // F4 lacks its b axis: drawn black; F5 in its Frohlich colour.
    const auto symbolOf = [&](const std::string& id) {
        // Cuts from the symbol's id to the next "/>", so that the colour found belongs to this
        // datum and not to a neighbour. An id that is not there gives an empty string.
        const auto at = svg.find("\"p-axis_" + id + "_p-axis\"");
        return at == std::string::npos ? std::string() : svg.substr(at, svg.find("/>", at) - at);
    };
    EXPECT_TRUE(Has(symbolOf("F4"), "rgb(0,0,0)")) << symbolOf("F4");
    EXPECT_FALSE(Has(symbolOf("F5"), "rgb(0,0,0)")) << symbolOf("F5");
}

TEST(PBTAxisNets, GirdleCircleOnlyWithAGirdleAxis)
{
    Sheet s;
    SizePictures(s);
    s.Run(Faults());
    for (bool axis : {true, false}) {
        // Overwrites the finished result for the b axes: no cluster, and an axis of either 10/120
        // or 0/0. The 0/0 pair counts as having no girdle axis.
        s.ChangeResult([&](PbtResult& r) {
            r.AxisCluster[2] = false;
            r.AxisIpl[2] = axis ? 10.0f : 0.0f;
            r.AxisIaz[2] = axis ? 120.0f : 0.0f;
        });
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.PBTDrawPBT(2);
        const std::string svg = s.engine.SVGgraphic(2);
        const auto cone = svg.find("\"b-axis cone-angle\"");
        // Stops the test here, because substr would throw on a position of npos.
        ASSERT_NE(cone, std::string::npos);
        // Keeps only the cone's group, so dashed lines elsewhere in the net cannot satisfy the
        // check.
        const std::string group = svg.substr(cone, svg.find("</g>", cone) - cone);
        // The small circle and the girdle's great circle are dotted lines (stroke-dasharray).
        EXPECT_EQ(Has(group, "stroke-dasharray= \"2"), axis) << group;
    }
}

TEST(PBTAxisNets, LimitingConeOnThePictureAsked)
{
    Sheet s;
    SizePictures(s);
    s.Run(Faults());
    s.engine.PBTDrawPBT(-1);
    // Points the net at picture 3 on purpose: DrawLimitingCone must switch to picture 2 by its own
    // argument instead of using the picture set last.
    s.engine.AxesNet().TransferPicture(&Pct(s, 3).Surface());
    s.engine.DrawLimitingCone(2, "L", 60, 90, 0xFF0000);
    EXPECT_TRUE(Shows(Pct(s, 2), 0xFF0000));
    EXPECT_FALSE(Shows(Pct(s, 3), 0xFF0000));
    // Cleared with the picture: it is no part of the net's image.
    Pct(s, 2).Surface().Cls();
    EXPECT_FALSE(Shows(Pct(s, 2), 0xFF0000));
}

// --- Separation around nuclei --------------------------------------------------------------------

// p axes: three at 30/120, two at 10/300, one far away (80/030), one datum without a p axis.
struct Separated : Sheet {
    // The data are numbered from 1 in this order, so N1 is datum 3, B1 is datum 5 and C1 is datum
    // 7; the tests below address them by these numbers.
    Separated()
    {
        SizePictures(*this);
        Run({Full("A1", "30/120", "00/030", "60/300"), Full("A2", "30/120", "00/030", "60/300"),
             Datum("N1", {"", "", "00", "030", "60", "300"}), Full("A3", "30/120", "00/030", "60/300"),
             Full("B1", "10/300", "00/030", "80/120"), Full("B2", "10/300", "00/030", "80/120"),
             Full("C1", "80/030", "10/120", "00/030")});
        engine.AxisSubsets(3);
        // Fixes the limit at 30 degrees, so that the attribution does not depend on a cone
        // computed from the data.
        ChangeSettings(engine, [&](EngineSettings& v) {
          v.Stat.LimitAngle = 30;
          v.Stat.AutoLimitAngle = false;
        });
    }
};

// The counts add up to six of the seven data: three A, two B, none at nucleus 3 and C1 left over,
// as it lies about 58 degrees or more from each nucleus. N1 has no p axis and is not counted at
// all.
TEST(PBTSeparation, ReportByteForByte)
{
    ScopedDecimalSeparator dot(".");
    Separated s;
    // The arguments are the axis set, the subset number, and the plunge and azimuth of the picked
    // nucleus.
    s.engine.PBTPlotNucleus(1, 1, 32, 118);
    s.engine.PBTPlotNucleus(1, 2, 12, 302);
    s.engine.PBTPlotNucleus(1, 3, 5, 210);
    s.engine.ProcessSeparation(1);
    EXPECT_EQ(s.Stat(),
              "Separation of p axes, limiting angle : 30°\r\n"
              "Subset   N       Estim.     Calcul.    Rm     Ka    MCA\r\n"
              "(+) 1 :      3       32/118   30/120  1        0        0\r\n"
              "(x) 2 :      2       12/302   10/300  0        0        0\r\n"
              "(o) 3 :      0       05/210\r\n"
              "(.)  0 :      1        Non-attributed data");
    EXPECT_TRUE(s.engine.PlotSeparation());
    EXPECT_EQ(s.engine.SeparationIndex(), 1);
    // The two-member cone of 90 is kept as 0.
    EXPECT_FLOAT_EQ(s.engine.SubsetCones()[2][1], 0.0f);
    // These arrays are indexed by subset first and axis set second, so [2][1] above is subset 2 of
    // the p axes.
    EXPECT_FLOAT_EQ(s.engine.SubsetCounts()[1][1], 3.0f);
}

TEST(PBTSeparation, AutomaticLimitShownUnroundedWithTheLocaleSign)
{
    ScopedDecimalSeparator comma(",");
    Separated s;
    // The automatic limit for the t axes is read from this cone. Five decimals make any rounding
    // in the report visible.
    s.ChangeResult([](PbtResult& r) { r.AxisCone[3] = 23.45678f; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Stat.AutoLimitAngle = true;
    });
    s.engine.PBTPlotNucleus(3, 1, 60, 300);
    s.engine.PBTPlotNucleus(3, 2, 80, 120);
    s.engine.ProcessSeparation(3);
    // Compares the first line of the report only, up to its carriage return; the fixed limit of 30
    // must not appear there.
    EXPECT_EQ(s.Stat().substr(0, s.Stat().find('\r')), "Separation of t axes, limiting angle : 23,45678°");
    EXPECT_EQ(s.link.activeTitle, "Angular Distances (t axes)");
    // A set number out of range separates nothing.
    s.sheet.Ctl<forms::TextBox>("txtStatResults", 2).Text("kept");
    s.engine.ProcessSeparation(4);
    EXPECT_EQ(s.Stat(), "kept");
}

TEST(PBTSeparation, GridColumnsFollowTheirData)
{
    ScopedDecimalSeparator dot(".");
    Separated s;
    s.engine.PBTPlotNucleus(1, 1, 32, 118);
    s.engine.PBTPlotNucleus(1, 2, 12, 302);
    s.engine.PBTPlotNucleus(1, 3, 5, 210);
    // A weight 0 datum gets its subset but no distances.
    PbtInput in = s.engine.Input();
    in.DataWeight[5] = 0.0f;
    s.engine.TakeInput(std::move(in));
    // Forgets the calls made during the setup, so the list checked below holds only those of
    // ProcessSeparation.
    s.link.calls.clear();
    s.engine.ProcessSeparation(1);
    // The last of the fixed rows carries the column titles.
    const int header = s.grid.FixedRows() - 1;
    EXPECT_EQ(s.grid.TextMatrix(header, 15), "Sset 1");
    EXPECT_EQ(s.grid.TextMatrix(header, 17), "Sset 3");
    EXPECT_EQ(s.grid.TextMatrix(header, 18), "");
    EXPECT_EQ(s.grid.TextMatrix(header, 20), "Attributed Subset");
    EXPECT_EQ(s.grid.ColWidth(17), 700);
    EXPECT_EQ(s.grid.ColWidth(18), 0);
    EXPECT_EQ(s.grid.ColWidth(20), 1600);
    struct Row {
        int datum;
        const char* subset;
        const char* toFirst;
    };
    // N1 has no p axis: subset 0 and no distances; the list entries after it reach their own data.
    const Row rows[] = {{1, "1", "0"}, {3, "0", ""}, {4, "1", "0"}, {5, "2", ""}, {6, "2", "40"}, {7, "0", "60.5"}};
    for (const Row& r : rows) {
        EXPECT_EQ(s.Cell(r.datum, 20), r.subset) << r.datum;
        EXPECT_EQ(s.Cell(r.datum, 15), r.toFirst) << r.datum;
    }
    EXPECT_EQ(s.engine.Input().DataSubset[3], 0);
    // Comparing the whole list checks the order and also that each call was made just once.
    EXPECT_EQ(s.link.calls, (std::vector<std::string>{"ActiveTitle(Angular Distances (p axes))", "ColumnHeaders"}));
    // One subset shown: column 15 holds the distance to that subset's mean axis.
    s.engine.AxisSubsets(1);
    s.engine.ProcessSeparation(1);
    EXPECT_EQ(s.Cell(6, 15), "40");
    // The first run filled this column for subset 2, so going down to one subset has to clear it
    // and close its width.
    EXPECT_EQ(s.Cell(6, 16), "");
    EXPECT_EQ(s.grid.ColWidth(16), 0);
}

TEST(PBTSeparation, SeparationNetSymbolsLegendAndExport)
{
    ScopedDecimalSeparator dot(".");
    Separated s;
    s.engine.PBTPlotNucleus(1, 1, 32, 118);
    s.engine.PBTPlotNucleus(1, 2, 12, 302);
    s.engine.PBTPlotNucleus(1, 3, 5, 210);
    // The export must be switched on before the separation, because ProcessSeparation draws the
    // three nets itself.
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.ProcessSeparation(1);
    const std::string p = s.engine.SVGgraphic(1), b = s.engine.SVGgraphic(2);
    std::string missing;
    // With three subsets, "Symbol-4" is the legend's extra row, labelled 0, for the data that
    // belong to none.
    EXPECT_TRUE(InOrder(p,
                        {"<g id= \"PBT_axes\">", "\"PBT_A1\"", "\"PBT_A1_p-axis\"", "\"PBT_C1\"",
                         "<g id= \"Mean-Orientations\">", "\"Mean-axis-1\"", "\"Cone-small-circle-1\"",
                         "\"Limiting-angle-1\"", "\"Nucleus-1\"", "\"Mean-axis-2\"", "\"Nucleus-3\"", "\"Legend\"",
                         ">p axis<", ">Subsets<", "\"Symbols\"", "\"Symbol-1\"", "\"Label-1\"", "\"Symbol-4\"",
                         ">0<", "</svg>"},
                        missing))
        << missing;
    // A subset without data shows its nucleus only.
    EXPECT_FALSE(Has(p, "Mean-axis-3"));
    // The other nets: data symbols and legend, an empty "Mean-Orientations" group.
    EXPECT_TRUE(Has(b, "<g id= \"Mean-Orientations\">"));
    EXPECT_FALSE(Has(b, "Mean-axis"));
    EXPECT_FALSE(Has(b, "Nucleus"));
    // N1 lacks only its p axis, so it must still appear in the net of the b axes.
    EXPECT_TRUE(Has(b, "\"PBT_N1_b-axis\""));
    EXPECT_TRUE(Has(b, ">b axis<"));
    // With every datum attributed there is no "0" row.
    Sheet all;
    SizePictures(all);
    all.Run({Full("A1", "30/120", "00/030", "60/300"), Full("A2", "31/121", "00/030", "60/300"),
             Full("B1", "10/300", "00/030", "80/120")});
    all.engine.AxisSubsets(2);
    ChangeSettings(all.engine, [&](EngineSettings& v) {
      v.Stat.LimitAngle = 30;
    });
    all.engine.PBTPlotNucleus(1, 1, 30, 120);
    all.engine.PBTPlotNucleus(1, 2, 10, 300);
    all.engine.SetExports(ExportSwitches{.SVG = true});
    all.engine.ProcessSeparation(1);
    // With two subsets the row for unattributed data would be the third symbol. All three data lie
    // close to a nucleus, so it must be absent.
    EXPECT_FALSE(Has(all.engine.SVGgraphic(1), "\"Symbol-3\""));
    EXPECT_TRUE(Has(all.engine.SVGgraphic(1), "\"Symbol-2\""));

    // The second EPS flavour keeps the separation net's trailer; the viewers read it.
    s.engine.SetExports(ExportSwitches{.EPS2 = true});
    // Resizing redraws the separation nets from the stored results, without a second
    // ProcessSeparation.
    s.engine.FormResize(1);
    viewer::Batch batch;
    for (int k = 1; k <= 3; ++k) {
        const std::string& eps = s.engine.EPSgraphic(k);
        // The ending includes the grestore, which the axis nets' own test does not ask for.
        EXPECT_TRUE(EndsWith(eps, "\r\ngrestore\r\nshowpage\r\n%%EndDocument")) << k;
        batch.Add(viewer::Kind::Eps, eps, 200, 200);
    }
    EXPECT_FALSE(s.engine.AxesNet().EPS2());
    // The three texts are collected first and go to the viewers in one run; the results are read
    // only after it.
    batch.Run();
    for (std::size_t i = 0; i < batch.size(); ++i) EXPECT_TRUE(batch[i].ok) << i << ": " << batch[i].output;
}

TEST(PBTSeparation, PickingANucleusLeavesTheMainGeometry)
{
    Separated s;
    s.engine.PBTDrawPlot();
    // Copies the geometry of the main plot before the pick, as drawing the nucleus works on a
    // different picture with a size of its own.
    const float cx = s.engine.NetCx(), r = s.engine.NetRadius();
    s.engine.PBTPlotNucleus(2, 1, 40, 30);
    EXPECT_EQ(s.engine.Subsets(2), 1);
    // Subset 1 of axis set 2, in the same index order as the cones and counts.
    EXPECT_FLOAT_EQ(s.engine.NucleusPlunges()[1][2], 40.0f);
    EXPECT_TRUE(Shows(Pct(s, 2), 0xFF0000));
    EXPECT_FLOAT_EQ(s.engine.NetCx(), cx);
    EXPECT_FLOAT_EQ(s.engine.NetRadius(), r);
    EXPECT_FALSE(Pct(s, 2).AutoRedraw());
}

}  // namespace
