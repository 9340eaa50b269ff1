// The Mohr diagram and the Mohr tab's stereonet: what the exported texts hold for known
// magnitudes, what real viewers make of every figure, and the activation fill on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MohrSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"

namespace {

using namespace mohr_test;

// The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}
bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// A fan of faults with stresses spread over the largest circle of 100/60/20.
std::vector<DataRow> Faults(int n) {
  std::vector<DataRow> rows;
  const char* codes[] = {"NX", "RX", "HJ", "TJ", "CJ", "UJ", "SX"};
  for (int i = 0; i < n; ++i) {
    DataRow d = Datum("F" + std::to_string(i + 1), "1", 20 + (i * 7) % 70, (i * 37) % 360,
                      10 + (i * 5) % 70, (i * 37 + 10) % 360, codes[i % 7],
                      std::to_string(1 + i % 3));
    rows.push_back(d);
  }
  return rows;
}
// Walks the upper half of the circle with centre 60 and radius 40, then scales both stresses by
// factors below 1 that vary with the index. For i = 45 the angle is 90 degrees: N = 60 * 0.89 =
// 53.4 and T = 40 * 0.835 = 33.4. The second pair is the other end of the failure line, 5 higher
// in shear.
std::vector<Stress> Stresses(int n) {
  std::vector<Stress> s;
  for (int i = 0; i < n; ++i) {
    const double th = 3.14159265358979 * (i % 90) / 90.0;
    const float N = static_cast<float>(60 - 40 * std::cos(th)) * (0.8f + 0.002f * (i % 100));
    const float T = static_cast<float>(40 * std::sin(th)) * (0.7f + 0.003f * (i % 100));
    s.push_back({N, T, N, T + 5});
  }
  return s;
}

// A Mohr sheet with a friction line and a fill colour already set. A test that needs another
// friction line changes the options again after construction and before it draws.
struct Diagram : MohrSheet {
  Diagram() {
    mohr_test::ChangeOptions(engine, [&](ProcessingOptionValues& o) { o.ShearIFA = 30; });
    mohr_test::ChangeOptions(engine, [&](ProcessingOptionValues& o) { o.ShearCOH = 5; });
    ChangeSettings(engine, [&](EngineSettings& v) { v.Method.MohrBackColor = 0xC0C0FF; });
  }
  // Draws the diagram afresh as SVG and returns its text. The switch has to be on while the figure
  // is initialised and drawn; it is cleared before returning, since a switch left on would affect
  // later screen work, and the finished text can still be read. "MohrTab" gives the large layout,
  // and the other tab name draws into the small picture of the optimisation tab.
  std::string Svg(const char* tab) {
    engine.SetExports(ExportSwitches{.SVG = true});
    if (std::string(tab) == "MohrTab")
      engine.InitialiseMohrPicture(tab, Picture("pctMohr"));
    else
      engine.InitialiseMohrPicture(tab, Picture("pctRegression", 4));
    engine.MohrDrawDiagram();
    engine.SetExports(ExportSwitches{});
    return engine.SVGgraphic(0);
  }
};

// A negative sigma 3 shifts the circles so that they start at zero, and the axis labels are scaled
// to match. The friction line and the activation area are left out in that case.
TEST(MohrDiagram, ShiftedCirclesForATensileSigma3HaveNoFrictionLine) {
  ScopedDecimalSeparator dot(".");
  Diagram s;
  s.Magnitudes(100, 40, -20);
  s.Load(Faults(3), Stresses(3));
  const std::string svg = s.Svg("MohrTab");
  // The shifted range is 100 + 20 = 120 over a largest magnitude of 100, so labels grow by 1.2:
  // the positions 20, 40, 60, 80 and 100 read 24, 48, 72, 96 and 120.
  for (const char* label : {">24<", ">48<", ">72<", ">96<", ">120<"})
    EXPECT_TRUE(Has(svg, label)) << label;
  EXPECT_TRUE(Has(svg, "\"Shear-stress_24\""));
  EXPECT_TRUE(Has(svg, "\"Mohr-Circles\""));
  EXPECT_FALSE(Has(svg, "Initial-friction-line"));
  // The name has to match the exported group letter for letter, as in the test with equal
  // magnitudes, where the same text is expected to be present; any other spelling would make this
  // check pass for nothing.
  EXPECT_FALSE(Has(svg, "Area of fault activationn"));
}

TEST(MohrDiagram, LabelsTakeTheLocaleSeparator) {
  ScopedDecimalSeparator comma(",");
  Diagram s;
  s.Magnitudes(40, 20, -10);
  s.Load(Faults(3), Stresses(3));
  const std::string svg = s.Svg("MohrTab");
  // With the shift, 100 diagram units stand for 50: the label at 20 reads 12.5 x 20 / 10 = 25,
  // at 60 it reads 75, and the shear labels 25, 50, 75 too.
  EXPECT_TRUE(Has(svg, ">25<"));
  // New magnitudes need no new intake: the data stay loaded and the next drawing takes up the
  // changed values.
  s.Magnitudes(30, 20, -3);
  const std::string shifted = s.Svg("MohrTab");
  // 33 / 30 x 100 = 110 diagram units; the label at 20 reads 22, at 40 reads 44, at 60 66.
  EXPECT_TRUE(Has(shifted, ">22<"));
  s.Magnitudes(30, 20, -3.3f);
  // 33.3 / 30 x 100 = 111: labels 22,2 (rounded to two decimals, locale sign).
  EXPECT_TRUE(Has(s.Svg("MohrTab"), ">22,2<"));
  EXPECT_TRUE(Has(svg, "\"Normal-stress_0\""));
}

// With three equal magnitudes the circles shrink to a point. The friction line and the group of
// the area are still written, but the group holds no filled field.
TEST(MohrDiagram, EqualMagnitudesGiveNoActivationArea) {
  Diagram s;
  s.Magnitudes(60, 60, 60);
  s.Load(Faults(3), Stresses(3));
  const std::string svg = s.Svg("MohrTab");
  EXPECT_TRUE(Has(svg, "\"Initial-friction-line\""));
  EXPECT_TRUE(Has(svg, "\"Area of fault activationn\""));
  EXPECT_FALSE(Has(svg, "Activation field"));
  // Drawing the same figure again must give the same number of paths, which shows that a new
  // export starts from an empty text and does not add to the last one.
  EXPECT_EQ(Count(svg, "<path"), Count(s.Svg("MohrTab"), "<path"));
}

TEST(MohrDiagram, TheSmallLayoutHasNoTitlesLegendOrScale) {
  Diagram s;
  s.Magnitudes(100, 60, 20);
  // Every option behind the missing parts is switched on, so their absence from the small figure
  // comes from the layout and not from the settings.
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.SlipTendency = true; });
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DisplayDataType = true; });
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DisplayDataTypeLegend = true; });
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Net.DisplayDetails = true;
  });
  s.Load(Faults(5), Stresses(5));
  const std::string small = s.Svg("OptimTab");
  const std::string large = s.Svg("MohrTab");
  for (const char* part : {"Shear stress magnitude (T)", "Normal stress magnitude (N)",
                           "Mohr-points-Legend", "Slip-tendency-Scale"}) {
    EXPECT_FALSE(Has(small, part)) << part;
    // The same settings do produce each part in the large layout, which proves that the names
    // searched for are right.
    EXPECT_TRUE(Has(large, part)) << part;
  }
  // The data points themselves remain in the small layout, down to the last of the five.
  EXPECT_TRUE(Has(small, "Mohr-Point-F5"));
}

// The points of the diagram and the data of the net are named by the Ids taken in with them: an
// Id written in the grid since renames nothing until the next intake.
TEST(MohrDiagram, DataAreNamedWithTheIdsOfTheIntake) {
  Diagram s;
  s.Magnitudes(100, 60, 20);
  s.Load(Faults(3), Stresses(3));
  for (int r = s.FirstDataRow(); r <= s.LastDataRow(); ++r)
    s.grid.TextMatrix(r, ProcessingGridColumns::colId, "Late");
  // Drawn without a new transfer, so the names can come only from what the intake stored.
  const std::string diagram = s.Svg("MohrTab");
  s.engine.InitialiseStereoPicture(s.Picture("pctShearStereonet", 2));
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.engine.MohrDrawStereonet();
  s.engine.SetExports(ExportSwitches{});
  // Graphic 0 is the diagram and graphic 1 the stereonet; each keeps its own text.
  const std::string net = s.engine.SVGgraphic(1);
  for (const char* id : {"Mohr-Point-F1", "Mohr-Point-F3"}) EXPECT_TRUE(Has(diagram, id)) << id;
  for (const char* id : {"\"AP_F1\"", "\"AP_F3\""}) EXPECT_TRUE(Has(net, id)) << id;
  EXPECT_FALSE(Has(diagram, "Late"));
  EXPECT_FALSE(Has(net, "Late"));
}

TEST(MohrDiagram, TendencyScaleBandTicksAndTitle) {
  ScopedDecimalSeparator dot(".");
  // Exactly one of the two tendencies is on in each round, so each title and scale is tested
  // alone.
  for (bool slip : {true, false}) {
    SCOPED_TRACE(slip);
    Diagram s;
    s.Magnitudes(100, 60, 20);
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.SlipTendency = slip; });
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DilationTendency = !slip; });
    // No data are loaded: the scale belongs to the figure and does not depend on any points.
    s.Load({}, {});
    const std::string svg = s.Svg("MohrTab");
    EXPECT_TRUE(Has(svg, slip ? "\"Slip-tendency-Scale\"" : "\"Dimation-tendency-Scale\""));
    EXPECT_TRUE(Has(svg, slip ? "Normalised Slip Tendency TsN" : "Normalised Dilation Tendency TdN"));
    // 250 strokes of the colour band, each named by its colour, and the six ticks.
    EXPECT_EQ(Count(svg, "<path id=\"rgb("), 250);
    // The closing quote is part of each pattern; without it "Frame-tick-0" would also be found
    // inside "Frame-tick-0.2".
    for (const char* t : {"Frame-tick-0\"", "Frame-tick-0.2\"", "Frame-tick-0.4\"",
                          "Frame-tick-0.6\"", "Frame-tick-0.8\"", "Frame-tick-1\""})
      EXPECT_TRUE(Has(svg, t)) << t;
    EXPECT_TRUE(Has(svg, "\"Frame-Border\""));
  }
}

TEST(MohrDiagram, PointColoursFollowTheTendencies) {
  Diagram s;
  s.Magnitudes(100, 60, 20);
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.SlipTendency = true; });
  s.Load(Faults(2), {{50, 20}, {0, 30}});
  // The second datum (no positive normal stress) repeats the colour of the first.
  const std::string svg = s.Svg("MohrTab");
  const std::size_t a = svg.find("Mohr-Point-F1"), b = svg.find("Mohr-Point-F2");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  // Cuts the text from the first "fill" after the given position up to the next closing
  // parenthesis, which takes in the rgb value of that point but not what follows it.
  const auto fill = [&](std::size_t at) {
    const std::size_t f = svg.find("fill", at);
    return svg.substr(f, svg.find(')', f) - f);
  };
  EXPECT_EQ(fill(a), fill(b));
  // Equal texts alone would prove little; this makes sure that what was compared does hold a
  // colour.
  EXPECT_NE(fill(a).find("rgb("), std::string::npos);
  // With no largest tendency the points are black while the band keeps its colours.
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.SlipTendency = false; });
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DilationTendency = false; });
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Net.DataColorPalette = false;
  });
  const std::string black = s.Svg("MohrTab");
  EXPECT_NE(fill(0).size(), 0u);
  const std::size_t p = black.find("Mohr-Point-F1");
  EXPECT_NE(black.find("rgb(0,0,0)", p), std::string::npos);
}

// The magnitudes are first in order and the point is present, so its later absence is due to the
// new magnitudes and shows that nothing of the earlier figure is carried over.
TEST(MohrDiagram, UnorderedMagnitudesHandAnEmptyCompleteFigure) {
  Diagram s;
  s.Magnitudes(100, 60, 20);
  s.Load(Faults(3), Stresses(3));
  const std::string full = s.Svg("MohrTab");
  ASSERT_TRUE(Has(full, "Mohr-Point-F1"));
  // Sigma 1 of 50 lies below sigma 2 of 60, which breaks the descending order the drawing needs.
  s.Magnitudes(50, 60, 20);
  const std::string empty = s.Svg("MohrTab");
  EXPECT_FALSE(Has(empty, "Mohr-Point-F1"));
  EXPECT_FALSE(Has(empty, "Stress_axes"));
  EXPECT_TRUE(empty.ends_with("</svg>"));
  const viewer::Result r = viewer::Check(viewer::Kind::Svg, empty);
  // A figure without marks may be turned down by the viewer as blank, so that answer is accepted
  // as well as a plain success.
  EXPECT_TRUE(r.output.find("blank") != std::string::npos || r.ok) << r.output;
}

TEST(MohrDiagram, ActivationAreaIsFilledOnScreenOnlyAboveTheFrictionLine) {
  Diagram s;
  s.Magnitudes(100, 60, 20);
  mohr_test::ChangeOptions(s.engine, [&](ProcessingOptionValues& o) { o.ShearIFA = 0; });
  mohr_test::ChangeOptions(s.engine, [&](ProcessingOptionValues& o) { o.ShearCOH = 0; });
  // The one data point sits at normal stress 30 and shear 2, away from the places whose pixels are
  // read below.
  s.Load(Faults(1), {{30, 2}});
  s.engine.InitialiseMohrPicture("MohrTab", s.Picture("pctMohr"));
  s.engine.MohrDrawDiagram();
  ::Picture& pic = s.Picture("pctMohr").Surface();
  // A friction line on the axis: the region between the circles is filled, the region inside the
  // smaller circles is not.
  const float y = s.engine.YPlotM(30);
  // A corner pixel serves as the reference for an unfilled place, and the next check makes sure it
  // differs from the fill colour.
  const int background = pic.Point(2, 2);
  EXPECT_NE(background, 0xC0C0FF);
  // At 60, 30 the point is inside the largest circle (radius 40 about 60) and outside the smaller
  // ones: it lies about 36 from their centres at 40 and 80, and their radius is 20.
  EXPECT_EQ(pic.Point(s.engine.XPlotM(60), y), 0xC0C0FF);
  // 80, 5 is only 5 from the centre of a smaller circle, so it stays unfilled.
  EXPECT_EQ(pic.Point(s.engine.XPlotM(80), s.engine.YPlotM(5)), background);
  // 60, 45 lies above the largest circle, whose top is at 40.
  EXPECT_EQ(pic.Point(s.engine.XPlotM(60), s.engine.YPlotM(45)), background);
  // A friction line above the largest circle: no fill.
  mohr_test::ChangeOptions(s.engine, [&](ProcessingOptionValues& o) { o.ShearCOH = 50; });
  s.engine.MohrDrawDiagram();
  // With the angle still 0, the line now runs level at 50, above the circle's top of 40, so the
  // place that was filled before is empty.
  EXPECT_EQ(pic.Point(s.engine.XPlotM(60), y), background);
}

TEST(MohrDiagram, HighlightIsATemporaryMarkAndFollowsTheRow) {
  Diagram s;
  s.Magnitudes(100, 60, 20);
  s.Load(Faults(2), {{50, 20, 60, 35}, {70, 10, 70, 10}});
  s.DrawAll();
  ::Picture& pic = s.Picture("pctMohr").Surface();
  // Halfway between the two ends of the first datum's failure line: (50 + 60) / 2 = 55 and (20 +
  // 35) / 2 = 27.5.
  const float x = s.engine.Xplot(55), y = s.engine.Yplot(27.5f);
  const int before = pic.Point(x, y);
  s.engine.NetHighlightData(nullptr, s.FirstDataRow());
  EXPECT_EQ(pic.Point(x, y), 0xFF);  // the dotted failure line runs through here
  EXPECT_EQ(pic.Point(s.engine.Xplot(50), s.engine.Yplot(20)), 0xFF);
  // Clearing removes the mark but not the figure, so the pixel goes back to the colour it had
  // before the highlight.
  pic.Cls();
  EXPECT_EQ(pic.Point(x, y), before);
  // A row that holds no datum marks nothing; an export switch blocks every mark.
  s.engine.NetHighlightData(nullptr, 0);
  s.engine.SetExports(ExportSwitches{.EPS = true});
  s.engine.NetHighlightData(nullptr, s.FirstDataRow());
  // One reading covers both calls: had either the empty row or the blocked highlight drawn a line,
  // this pixel would have changed.
  EXPECT_EQ(pic.Point(x, y), before);
}

// Two special cases of colouring run through the same checks. In the first, sigma 1 minus sigma 3
// is zero while dilation colours are on; in the second, colouring by Frohlich is on but no axes
// have been given, and the data come out black.
TEST(MohrStereonet, DataColoursAndGroups) {
  const struct {
    const char* name;
    bool dilation, frohlich, tangent;
    float s3;
  } cases[] = {{"dilation with equal sigma 1 and 3", true, false, false, 100},
               {"Frohlich without axes", false, true, true, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MohrSheet s;
    s.Magnitudes(100, 100, c.s3);
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DilationTendency = c.dilation; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Subsets.ColorByFrohlich = c.frohlich;
      v.Net.TangentLineation = c.tangent;
      v.Net.DisplayGreatCircles = true;
      v.Net.DisplaySlipDirections = true;
    });
    std::vector<DataRow> rows = Faults(3);
    rows.push_back(Datum("L1", "8", 0, 0, 30, 100, "LL"));
    // Takes the third fault out by its weight while its row and its stresses stay, so the four
    // stresses still match the four rows.
    rows[2][DataGridColumns::colWeight] = "0";
    s.Load(rows, Stresses(4));
    s.engine.InitialiseStereoPicture(s.Picture("pctShearStereonet", 2));
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.MohrDrawStereonet();
    const std::string svg = s.engine.SVGgraphic(1);
    // The prefix of a datum's group follows the plot type: TL_ for tangent lineations, AP_ for the
    // Angelier form.
    const std::string group = c.tangent ? "\"TL_F1\"" : "\"AP_F1\"";
    ASSERT_TRUE(Has(svg, group)) << svg.substr(0, 400);
    const std::size_t at = svg.find(group);
    const std::string colour = c.dilation ? "rgb(255,255,0)" : "rgb(0,0,0)";
    EXPECT_NE(svg.find(colour, at), std::string::npos);
    // The colour has to come before the group closes; a later match would belong to another datum.
    EXPECT_LT(svg.find(colour, at), svg.find("</g>", at));
    // Weight 0: no group; a line is drawn in the Angelier form inside the outer group.
    EXPECT_FALSE(Has(svg, "F3\""));
    EXPECT_TRUE(Has(svg, "\"AP_L1\""));
    EXPECT_TRUE(Has(svg, c.tangent ? "\"Tangent_lineations\"" : "\"Angelier_Plot\""));
  }
}

// Every figure of the engine in every format goes through its viewer, with a sample of a few
// hundred data and every option on.
TEST(MohrViewers, EveryFigureInEveryFormatIsReadByItsViewer) {
  ScopedDecimalSeparator dot(".");
  // A fixed time keeps whatever the exports take from the clock service the same from run to run.
  FakeClock clock{DateTime{2026, 12, 14, 9, 30, 0}};
  ScopedService<Clock> clockGuard{clock};
  Diagram s;
  s.Magnitudes(100, 60, 20);
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.SlipTendency = true; });
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DisplayMohrDomains = true; });
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DisplayDataType = true; });
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.DisplayDataTypeLegend = true; });
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Net.DisplayDetails = true;
    v.Stress.DrawStressAxis = true;
    v.Stress.DrawStressArrows = true;
    v.Net.DisplayGreatCircles = true;
    v.Net.DisplayPoles = true;
    v.Net.DisplaySlipDirections = true;
  });
  // The three axes are at right angles to each other, and 0.5 agrees with the magnitudes: (60 -
  // 20) / (100 - 20).
  mohr_test::Axes(s.engine, "10/090", "80/270", "00/000", "0.5");
  const int n = 300;
  s.Load(Faults(n), Stresses(n));
  ASSERT_EQ(s.engine.DataCount(), n);
  // The screen figures first, as the worksheet draws them: the pictures take their pixel scale.
  s.DrawAll();
  // All the figures are gathered first and handed to the viewers in a single run; each Doc keeps
  // the index under which its result is found afterwards.
  viewer::Batch batch;
  struct Doc {
    std::string what;
    std::size_t index;
  };
  std::vector<Doc> docs;
  // EPS and EPS2 are separate switches, but both go to the same viewer and are read through the
  // same EPS text.
  const struct {
    viewer::Kind kind;
    ExportSwitches switches;
    const char* name;
  } formats[] = {{viewer::Kind::Eps, {.EPS = true}, "EPS"},
                 {viewer::Kind::Eps, {.EPS2 = true}, "EPS2"},
                 {viewer::Kind::Svg, {.SVG = true}, "SVG"},
                 {viewer::Kind::Dxf, {.DXF = true}, "DXF"}};
  for (const auto& f : formats) {
    s.engine.SetExports(f.switches);
    s.engine.InitialiseMohrPicture("MohrTab", s.Picture("pctMohr"));
    s.engine.MohrDrawDiagram();
    s.engine.InitialiseStereoPicture(s.Picture("pctShearStereonet", 2));
    s.engine.MohrDrawStereonet();
    // Both figures are finished by now, and their texts stay readable after the switches are
    // cleared.
    s.engine.SetExports(ExportSwitches{});
    for (int g = 0; g <= 1; ++g) {
      const std::string text = f.kind == viewer::Kind::Eps   ? s.engine.EPSgraphic(g)
                               : f.kind == viewer::Kind::Svg ? s.engine.SVGgraphic(g)
                                                             : s.engine.DXFgraphic(g);
      ASSERT_FALSE(text.empty()) << f.name << g;
      // The size expected of the viewer's picture: 600 by 400 for the diagram and 300 by 300 for
      // the stereonet. DXF is handed 0 by 0 instead.
      const int w = g == 0 ? 600 : 300, h = g == 0 ? 400 : 300;
      docs.push_back({std::string(f.name) + (g == 0 ? " diagram" : " stereonet"),
                      batch.Add(f.kind, text, f.kind == viewer::Kind::Dxf ? 0 : w,
                                f.kind == viewer::Kind::Dxf ? 0 : h)});
    }
  }
  // Requested before the batch runs, because the checks at the end look for titles in the texts
  // the viewers read back.
  batch.ExtractTexts(true);
  batch.Run();
  for (const Doc& d : docs) {
    const viewer::Result& r = batch[d.index];
    EXPECT_TRUE(r.ok) << d.what << ": " << r.output;
    if (d.what == "EPS diagram") {
      EXPECT_NE(r.text.find("Normal stress magnitude (N)"), std::string::npos);
    }
    if (d.what == "DXF diagram") {
      // DXF texts come back as separate entries, so the title has to equal one of them in full,
      // while the EPS check above searches within one running text.
      EXPECT_NE(std::find(r.texts.begin(), r.texts.end(), "Normalised Slip Tendency TsN"),
                r.texts.end());
    }
  }
}

}  // namespace
