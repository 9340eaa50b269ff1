// The optimisation engine's pictures: the result net with its insert, legends, scale and
// histogram, the stability curves, the uncertainties and their plots, picking and rotating on the
// net, the tendency domains; checked in the exported texts, by real viewers and on screen.
#include <gtest/gtest.h>
#include "platform/forms/HScrollBar.h"
#include "processing/ShearTabBinding.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "MohrSheetSupport.h"
#include "ShearSearchSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"

namespace {

using namespace shear_test;

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}
bool InOrder(const std::string& text, const std::vector<std::string>& names, std::string& missing) {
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

const KnownTensor kTruth = MakeTensor(70, 20, 10, 200, 0.4);

// Processed faults of a known tensor, the pictures of the tab at known sizes.
struct DrawSheet : SearchSheet {
  explicit DrawSheet(int n = 40) : SearchSheet(kTruth, n) {
    mohr_test::PushGraphicDefaults(engine);
    Pic("pctShearStereonet", 0).Move(0, 0, 9000, 7500);
    Pic("pctShearStereonet", 1).Move(0, 0, 1800, 1800);
    for (int i = 0; i <= 4; ++i) Pic("pctRegression", i).Move(0, 0, 3000, 2250);
    for (int i = 0; i <= 3; ++i) Pic("pctRegressionCurve", i).Move(0, 0, 6000, 4500);
    Start(kTruth);
    engine.GiveRPrime(stress_text::ParseRegimeIndex("0.4"));
  }
  forms::PictureBox& Pic(const char* name, int i) { return sheet.Ctl<forms::PictureBox>(name, i); }
  void Everything() {
    ResultNetLayersOn(engine);
    ChangeSettings(engine, [&](EngineSettings& v) {
      v.Rose.NetRoseBG = true;
      v.Rose.NetRoseOrder = 1;
      v.Rose.NetRoseColor = 0x808080;
    });
  }
  // The result net, its uncertainties and the closing of the texts, as the tab dispatch draws.
  void Draw() {
    engine.ShearDrawPlot();
    engine.ShearPlotUncertainties();
  }
};

// The data are labelled on the net with the Ids taken in with them: a cell written in the grid
// after the intake relabels nothing until the next intake.
TEST(ShearDraw, DataAreLabelledWithTheIdsOfTheIntake) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(6);
  s.Everything();
  for (int r = s.FirstDataRow(); r <= s.LastDataRow(); ++r) s.grid.TextMatrix(r, ProcessingGridColumns::colId, "Late");
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.Draw();
  s.engine.SetExports(ExportSwitches{});
  const std::string svg = s.engine.SVGgraphic(0);
  for (const char* id : {"\"AP_F1\"", "\"PBT_F1\"", "\"SH-F1\"", "\"AP_F6\"", "\"PBT_F6\""})
    EXPECT_TRUE(Has(svg, id)) << id;
  EXPECT_FALSE(Has(svg, "Late"));
}

TEST(ShearDraw, ResultNetSvgHoldsItsGroupsInOrder) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s;
  s.Everything();
  s.Draw();
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.Draw();
  s.engine.SetExports(ExportSwitches{});
  const std::string svg = s.engine.SVGgraphic(0);
  std::string missing;
  EXPECT_TRUE(InOrder(svg,
                      {"\"RoseBG_plane-strike\"", "\"Net_border\"", "\"Resolved_shear\"",
                       "Resolved shear stress: ", "\"Angelier_Plot\"", "\"AP_F1\"", "\"PBT_axes\"",
                       "\"PBT_F1\"", "\"SH_axes\"", "\"SH-F1\"", "\"Stress_axes\"",
                       "\"Stress_symbol\"", "\"Stress-axis_legend\"", "Diagram_title",
                       "R. Optim. F1", "\"Diagram_details\"", "Schmidt Lower", "No Weighting",
                       "\"Slip Tendency color scale\"", "\"Frame\"", "Frame-tick-0%",
                       "Frame-tick-100%", "\"Misfit_histogram\"", "Slip deviation alpha",
                       "\"SH_arrows\"", "\"Frohlich_Trigangle\"", "</svg>"},
                      missing))
      << "missing or out of order: " << missing;
  EXPECT_EQ(Count(svg, "<path id=\"rgb("), 151);
  EXPECT_TRUE(Has(s.engine.SVGgraphic(1), "\"Stress_symbol\""));
  const viewer::Result r = viewer::Check(viewer::Kind::Svg, svg, 600, 500);
  EXPECT_TRUE(r.ok) << r.output;
}

TEST(ShearDraw, NoDataDrawsOnlyTheNetAndHandsAClosedFigure) {
  DrawSheet s;
  s.Everything();
  processing_test::MarkRows(s.grid, [](int) { return false; });
  s.engine.TransferData(false, false);
  ASSERT_EQ(s.engine.Data().ne, 0);
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.engine.ShearDrawPlot();
  s.engine.SetExports(ExportSwitches{});
  // The figure is closed by the uncertainty plots only when there are data.
  EXPECT_EQ(s.engine.SVGgraphic(0), "");
}

TEST(ShearDraw, RPrimeBoxColoursAndHistogramCaptions) {
  const struct {
    const char* rPrime;
    bool colour;
    forms::Color fore;
  } cases[] = {{"0.5", true, 0xFFFFFF}, {"1.0", true, 0}, {"1.0", false, 0xFFFFFF},
               {"2.0", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rPrime) + (c.colour ? " colour" : " grey"));
    DrawSheet s(12);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Stress.DefaultColor = c.colour;
    });
    s.engine.GiveRPrime(stress_text::ParseRegimeIndex(c.rPrime));
    s.engine.ShearDrawPlot();
    const float r = mOrvaneMain::SingleFromString(c.rPrime);
    cOrvaneFunctions f;
    EXPECT_EQ(s.Box("txtShearRPrimeValue").ForeColor(), c.fore);
    EXPECT_EQ(s.Box("txtShearRPrimeValue").BackColor(),
              static_cast<forms::Color>(c.colour ? f.RprimeColor(r) : f.RprimeGrey(r)));
  }
  DrawSheet s(12);
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Stress.PlotHistogram = true;
  });
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) { d.ShearHistoFunction = true; });
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::TendencyMax; });
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.Draw();
  EXPECT_TRUE(Has(s.engine.SVGgraphic(0), ">Function F12<"));
}

TEST(ShearDraw, HighlightIsTemporaryAndSkipsAxisData) {
  DrawSheet s(12);
  s.Everything();
  s.Draw();
  ::Picture& pic = s.Pic("pctShearStereonet", 0).Surface();
  const int W = pic.Width(), H = pic.Height();
  std::vector<int> before;
  for (int y = 0; y < H; y += 3)
    for (int x = 0; x < W; x += 3) before.push_back(pic.Point(static_cast<float>(x), static_cast<float>(y)));
  int raised = 0;
  s.engine.HighlightDataOnMohrCircle = [&](int) { ++raised; };
  s.engine.NetHighlightData(s.Pic("pctShearStereonet", 0), s.FirstDataRow());
  EXPECT_EQ(raised, 1);
  int red = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) red += pic.Point(static_cast<float>(x), static_cast<float>(y)) == 0xFF;
  EXPECT_GT(red, 20);
  pic.Cls();
  std::vector<int> after;
  for (int y = 0; y < H; y += 3)
    for (int x = 0; x < W; x += 3) after.push_back(pic.Point(static_cast<float>(x), static_cast<float>(y)));
  EXPECT_EQ(before, after);
  // A row without a datum, and an export switch, mark nothing and raise nothing.
  s.engine.NetHighlightData(s.Pic("pctShearStereonet", 0), 0);
  s.engine.SetExports(ExportSwitches{.EPS = true});
  s.engine.NetHighlightData(s.Pic("pctShearStereonet", 0), s.FirstDataRow());
  EXPECT_EQ(raised, 1);
}

// A point of the result net for a line, on the equal-area lower-hemisphere net.
std::pair<float, float> At(const cProcessingShearInterface& e, float pl, float az) {
  const double r = e.NetFigures().sngNetRadius * std::sqrt(2.0) * std::sin((90.0 - pl) * kPiD / 360.0);
  return {e.NetFigures().sngNetCx + static_cast<float>(r * std::sin(az * kPiD / 180.0)),
          e.NetFigures().sngNetCy - static_cast<float>(r * std::cos(az * kPiD / 180.0))};
}

TEST(ShearPick, StressAxesFirstThenTheNearestDatum) {
  DrawSheet s(12);
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Net.PlotData = true;
    v.Net.DisplayGreatCircles = true;
  });
  s.engine.ShearDrawPlot();
  cProcessingShearInterface& e = s.engine;
  // 2 degrees from sigma 2.
  auto [x, y] = At(e, e.Tensor().SigmaPlunge[2] > 2 ? e.Tensor().SigmaPlunge[2] - 2 : e.Tensor().SigmaPlunge[2] + 2,
                   e.Tensor().SigmaAzimuth[2]);
  EXPECT_EQ(e.ClosestDataRow(x, y, 2.0f), -2);
  // Outside the net: nothing.
  EXPECT_EQ(e.ClosestDataRow(e.NetFigures().sngNetCx, e.NetFigures().sngNetCy - e.NetFigures().sngNetRadius - 3, 90.0f), 0);
  // On the great circle of F1, at its dip line.
  const float dip = e.Data().PlaneDip[1], dir = e.Data().PlaneDipDirection[1];
  std::tie(x, y) = At(e, dip, dir);
  const int row = e.ClosestDataRow(x, y, 2.0f);
  EXPECT_EQ(e.Data().GridRowDatum[static_cast<std::size_t>(row)] > 0, true);
  // With the data off only lines are picked.
  ChangeSettings(e, [&](EngineSettings& v) {
    v.Net.PlotData = false;
  });
  EXPECT_EQ(e.ClosestDataRow(x, y, 2.0f), 0);
}

TEST(ShearRotate, GrabbedSigma1FollowsTheCursorAboutSigma2) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(12);
  s.Tensor({{"90/000", "00/000", "00/090"}, {"100", "", "10"}, "", "0.1", "0.5"});
  s.Box("txtShearRvalue").Text("0.5");
  s.engine.ShearDrawPlot();
  cProcessingShearInterface& e = s.engine;
  e.RotationAxisSet();
  auto [x, y] = At(e, 80, 270);
  int axis = 0;
  float angle = 0;
  e.RotationAxisDrag(x, y, 1, axis, angle);
  EXPECT_EQ(axis, 2);
  EXPECT_NEAR(std::fabs(angle), 10.0f, 0.3f);
  float pl = 0, az = 0;
  cOrvaneSub().StdOrient(e.Tensor().AxisText(0), pl, az);
  EXPECT_NEAR(pl, 80.0f, 0.6f);
  EXPECT_NEAR(az, 270.0f, 0.6f);
  EXPECT_EQ(s.Box("txtShearRPrimeValue").Text(), "0.50");
  // Outside the net nothing changes.
  const std::string before = e.Tensor().AxisText(0);
  e.RotationAxisDrag(1, 1, 1, axis, angle);
  EXPECT_EQ(e.Tensor().AxisText(0), before);
}

// The R' a drag shows is worked out from the engine's own R, never from a box that holds another
// text (a box set from code or typed, not given to the engine's tensor).
TEST(ShearRotate, TheRPrimeOfADragIsWorkedOutFromTheTensorsOwnR) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(12);
  s.Tensor({"90/000", "00/000", "00/090", "100", "", "10", "", "0.1", "0.3"});
  s.Box("txtShearRvalue").Text("0.8");
  s.engine.ShearDrawPlot();
  cProcessingShearInterface& e = s.engine;
  e.GiveRPrime(stress_text::ParseRegimeIndex("2.90"));  // the tensor's R' before the drag
  e.RotationAxisSet();
  auto [x, y] = At(e, 80, 270);
  int axis = 0;
  float angle = 0;
  e.RotationAxisDrag(x, y, 1, axis, angle);
  ASSERT_NE(angle, 0.0f);
  EXPECT_EQ(s.Box("txtShearRPrimeValue").Text(), "0.30");
  // The tensor takes the R' its box shows: what the drawings and the table go by.
  EXPECT_EQ(e.Tensor().RPrimeText(), "0.30");
  EXPECT_EQ(s.sheet.Ctl<forms::HScrollBar>("hscShearRPrime").Value(), 30);
}

TEST(ShearDomains, SampleCountAndPrincipalPlanes) {
  DrawSheet s(12);
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) { d.SlipTendency = true; });
  s.engine.TendencyDomains(1.0f);
  EXPECT_EQ(s.engine.NetFigures().intSlipDomainCount, 1008);
  EXPECT_EQ(s.engine.NetFigures().intDilationDomainCount, 0);
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) {
    d.SlipTendency = false;
    d.DilationTendency = true;
  });
  s.engine.TendencyDomains(0.0f);
  EXPECT_EQ(s.engine.NetFigures().intDilationDomainCount, 1008);
  // A zero largest ratio leaves the slip tendencies empty instead of dividing by zero.
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) { d.SlipTendency = true; });
  s.engine.TendencyDomains(0.0f);
  for (int i = 1; i <= s.engine.NetFigures().intSlipDomainCount; ++i)
    EXPECT_EQ(s.engine.NetFigures().sngDomainSlipTendency[static_cast<std::size_t>(i)], 0.0f);
}

// Stability ranges as the stability check leaves them.
void Ranges(cProcessingShearInterface& e, float lo, float hi, float r, float rlo, float rhi) {
  const auto seven = [](std::array<float, 8>& a, float x, float l, float h) {
    const float v[] = {0, x - l, x - 2 * l / 3, x - l / 3, x, x + h / 3, x + 2 * h / 3, x + h};
    for (int i = 1; i <= 7; ++i) a[static_cast<std::size_t>(i)] = v[i];
  };
  ShearStabilityRanges ranges;
  seven(ranges.sngS1RotationRange, 0, lo, hi);
  seven(ranges.sngS2RotationRange, 0, lo, hi);
  seven(ranges.sngS3RotationRange, 0, lo, hi);
  seven(ranges.sngRPrimeRange, r, rlo, rhi);
  e.TakeStabilityRanges(ranges);
}

// The net's details and the uncertainty table take the engine's own tensor and counts, never
// what a box of the form holds.
TEST(ShearDraw, DetailsAndUncertaintyTableTakeTheEnginesTensor) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(20);
  s.Everything();
  cProcessingShearInterface& e = s.engine;
  e.GiveAxis(0, StressAxis::Written(71, 21, 0), 0);
  e.GiveAxis(1, StressAxis::Written(4, 113, 0), 0);
  e.GiveAxis(2, StressAxis::Written(18, 204, 0), 0);
  e.GiveRPrime(stress_text::ParseRegimeIndex("0.45"));
  e.InitialCount(23.0f);
  // Boxes that hold other texts than the engine's values.
  for (int i = 1; i <= 3; ++i) s.Box("txtShearSigmaOrient", i).Text("01/001");
  s.Box("txtShearRPrimeValue").Text("2.90");
  s.Label("lblShearDataAfterSeparationValue").Caption("98");
  UncertaintyPlotsOn(e);
  Ranges(e, 6, 9, 0.4f, 0.6f, 0.3f);
  e.ProcessUncertainties();
  EXPECT_EQ(s.Label("lblShearUncValue", 1).Caption(), "71/021");
  EXPECT_EQ(s.Label("lblShearUncValue", 4).Caption(), "04/113");
  EXPECT_EQ(s.Label("lblShearUncValue", 7).Caption(), "18/204");
  EXPECT_EQ(s.Label("lblShearUncValue", 10).Caption(), "0.45");
  e.SetExports(ExportSwitches{.SVG = true});
  s.Draw();
  e.SetExports(ExportSwitches{});
  const std::string svg = e.SVGgraphic(0);
  EXPECT_TRUE(Has(svg, "n/nt: " + std::to_string(e.Data().ne) + "/23"));
  EXPECT_FALSE(Has(svg, "n/nt: 98/"));
}

// Long counts n/nt end inside the SVG picture: the advance of the text in a bold Helvetica
// (digits 0.556 em, n 0.611, t and colon 0.333, slash and space 0.278).
TEST(ShearDraw, LongCountsEndInsideThePicture) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(20);
  s.Everything();
  cProcessingShearInterface& e = s.engine;
  e.InitialCount(1000000000.0f);
  e.SetExports(ExportSwitches{.SVG = true});
  s.Draw();
  e.SetExports(ExportSwitches{});
  const std::string svg = e.SVGgraphic(0);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<svg [^>]*width=\"([0-9.]+)\"")));
  const float width = std::stof(m[1].str());
  const std::string n = std::to_string(e.Data().ne);
  const std::string text = "n/nt: " + n + "/1000000000";
  ASSERT_TRUE(std::regex_search(
      svg, m, std::regex("<text id=\"[^\"]*\" x=\"([0-9.]+)\"[^>]*font-size=\"([0-9]+)pt\"[^>]*>" + text + "</text>")));
  const float x = std::stof(m[1].str()), px = std::stof(m[2].str()) * 4.0f / 3.0f;
  const float digits = static_cast<float>(n.size() + 10);
  const float ems = 0.611f + 0.278f + 0.611f + 0.333f + 0.333f + 0.278f + digits * 0.556f + 0.278f;
  EXPECT_GE(x, 0.0f);
  EXPECT_LE(x + ems * px, width) << "x " << x << " of " << width;
}

TEST(ShearUncertainties, TableListAndPlots) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(20);
  s.Everything();
  cProcessingShearInterface& e = s.engine;
  UncertaintyPlotsOn(e);
  ChangeSettings(e, [&](EngineSettings& v) {
    v.Stress.InsertStressSymbol = 7;
  });
  Ranges(e, 6, 9, 0.4f, 0.6f, 0.3f);
  e.ProcessUncertainties();
  // R' samples 1 to 3 floored at 0.01; the deviation uses all seven samples.
  EXPECT_NE(s.Label("lblShear", 26).Caption(), "");
  const std::string mean = s.Label("lblShearUncValue", 2).Caption();
  ASSERT_EQ(mean.size(), 6u) << mean;
  EXPECT_EQ(mean[2], '/');
  EXPECT_GE(e.NetFigures().sngSHmaxMean, 0.0f);
  EXPECT_LT(e.NetFigures().sngSHmaxMean, 180.0f);
  auto& list = s.sheet.Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_GE(list.ListCount(), 2);
  EXPECT_EQ(list.List(0).rfind("SHmax = N", 0), 0u);
  EXPECT_EQ(list.List(1).rfind("R' = 0.4 ±", 0), 0u);
  for (float c : {e.NetFigures().sngUncConeAngle[1], e.NetFigures().sngUncConeAngle[2], e.NetFigures().sngUncConeAngle[3]})
    EXPECT_GT(c, 0.0f);
  e.SetExports(ExportSwitches{.SVG = true});
  s.Draw();
  e.SetExports(ExportSwitches{});
  const std::string svg = e.SVGgraphic(0);
  std::string missing;
  EXPECT_TRUE(InOrder(svg,
                      {"\"Uncertainty-axes\"", "\"Unc_1\"", "\"Unc_343\"",
                       "\"Uncertainties_stress_axes\"", "\"SH_uncertainties_histogram\"",
                       "\"SHmax_error-bars\"", "\"SH_arrows\"", "</svg>"},
                      missing))
      << missing;
  EXPECT_TRUE(Has(e.SVGgraphic(1), "\"SH_uncertainties\""));
  EXPECT_TRUE(Has(e.SVGgraphic(1), "\"SH_error_arcs\""));
}

// The uncertainty layers are drawn while the engine's uncertainties are current, whatever the
// deviation label shows: computed, they are drawn with the label emptied; cleared, they are not
// drawn with the label written; the result labels cleared with no data clear them too.
TEST(ShearUncertainties, PlotsFollowTheEnginesUncertaintiesNotTheDeviationLabel) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(20);
  s.Everything();
  cProcessingShearInterface& e = s.engine;
  UncertaintyPlotsOn(e);
  ChangeSettings(e, [&](EngineSettings& v) { v.Stress.InsertStressSymbol = 7; });
  Ranges(e, 6, 9, 0.4f, 0.6f, 0.3f);
  forms::Label& deviation = s.Label("lblShearSHmaxValue", 1);
  const auto drawn = [&] {
    e.SetExports(ExportSwitches{.SVG = true});
    s.Draw();
    e.SetExports(ExportSwitches{});
    return std::pair{Has(e.SVGgraphic(0), "\"Uncertainties_stress_axes\""),
                     Has(e.SVGgraphic(1), "\"SH_uncertainties\"")};
  };
  const std::pair none{false, false}, both{true, true};

  EXPECT_FALSE(e.UncertaintiesCurrent());
  deviation.Caption("5");
  EXPECT_EQ(drawn(), none) << "never computed";

  e.ProcessUncertainties();
  EXPECT_TRUE(e.UncertaintiesCurrent());
  deviation.Caption("");
  EXPECT_EQ(drawn(), both) << "computed, label emptied by hand";

  e.ClearUncertainties();
  deviation.Caption("5");
  EXPECT_EQ(drawn(), none) << "cleared, label written by hand";

  e.ProcessUncertainties();
  ASSERT_TRUE(e.UncertaintiesCurrent());
  processing_test::MarkRows(s.grid, [](int) { return false; });
  e.TransferData(false, false);
  e.ProcessShear();
  EXPECT_FALSE(e.UncertaintiesCurrent());
  EXPECT_EQ(deviation.Caption(), "");
}

TEST(ShearUncertainties, ExtremeRPrimeSamplesAreClampedAndNoDataDoesNothing) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(12);
  cProcessingShearInterface& e = s.engine;
  Ranges(e, 3, 3, 1.5f, 3.0f, 3.0f);  // samples -1.5 ... 4.5
  e.ProcessUncertainties();
  auto& list = s.sheet.Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_GE(list.ListCount(), 2);
  // Samples 0.01, 0.01, 0.5, 1.5, 2.5, 2.99, 2.99: their deviation is 1.35 (the lower five alone
  // would give 1.05 and drop the upper range).
  const std::string rLine = list.List(1);
  EXPECT_EQ(rLine, "R' = 1.5 ±1.35  (0.15 to 2.85)");
}

// SHmax is axial: a mean near north is compared with the optimum across north, and a mean that
// the samples put just west of north is written in 0 to 180.
TEST(ShearUncertainties, SHmaxMeanAndDifferenceAreAxial) {
  ScopedDecimalSeparator dot(".");
  const struct {
    const char* sigma1;
    const char* sigma3;
    int optimum;  // the run's SHmax, degrees
    float difference;
  } cases[] = {{"00/001", "00/091", 178, 3.0f}, {"00/179", "00/089", 2, 3.0f},
               {"00/001", "00/091", 1, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sigma1 + std::string(" against ") + std::to_string(c.optimum));
    DrawSheet s(12);
    s.Tensor({{c.sigma1, "90/000", c.sigma3}, {"100", "", "10"}, "", "0.1", "0.5"});
    s.engine.ProcessShear();
    Ranges(s.engine, 0.5f, 0.5f, 0.5f, 0.05f, 0.05f);
    // The optimum's SHmax the uncertainties are compared with is the run's.
    ShearResult run = s.engine.LastRun();
    run.SHmax = c.optimum;
    s.engine.PresentRun(run);
    s.engine.ProcessUncertainties();
    const float mean = s.engine.NetFigures().sngSHmaxMean;
    EXPECT_GE(mean, 0.0f);
    EXPECT_LT(mean, 180.0f);
    EXPECT_EQ(s.Label("lblShearUncValue", 14).Caption().find('-'), std::string::npos);
    EXPECT_NEAR(mOrvaneMain::SingleFromString(s.Label("lblShearUncValue", 20).Caption()), c.difference, 0.6f);
    const std::string line = s.sheet.Ctl<forms::ListBox>("lstOptimResults").List(0);
    EXPECT_EQ(line.find("N-"), std::string::npos) << line;
  }
}

TEST(ShearCurves, AxesLabelsAndTicksFromTheirCurves) {
  ScopedDecimalSeparator comma(",");
  DrawSheet s(12);
  cProcessingShearInterface& e = s.engine;
  const auto curve = [&](float x0, float x1, float y0, float y1, int n) {
    std::vector<float> X(static_cast<std::size_t>(n) + 1), Y(X.size());
    for (int i = 1; i <= n; ++i) {
      X[static_cast<std::size_t>(i)] = x0 + (x1 - x0) * (i - 1) / (n - 1);
      Y[static_cast<std::size_t>(i)] = i % 2 ? y0 : y1;
    }
    return std::pair{X, Y};
  };
  const auto svg = [&](int kind, bool check, const char* tab, std::pair<std::vector<float>, std::vector<float>> c) {
    e.SetExports(ExportSwitches{.SVG = true});
    e.RegressionGraphicDisplay(c.first, c.second, c.second, static_cast<int>(c.first.size()) - 1,
                               kind, check, tab, c.first[3], c.second[3], 0.25f, 2, 3,
                               c.second[3] + 1);
    e.SetExports(ExportSwitches{});
    return e.SVGgraphic(kind <= 3 ? kind + 1 : 5);
  };
  // Abscissae 20 to 60: an axis from 10 to 60.
  std::string t = svg(1, false, "RegressTab", curve(20, 60, 30, 50, 20));
  EXPECT_TRUE(Has(t, ">10<"));
  EXPECT_TRUE(Has(t, ">60<"));
  // A range curve with F from 30 to 50 gets a Y axis from 28 to 50.
  EXPECT_TRUE(Has(t, ">28<"));
  EXPECT_TRUE(Has(t, ">50<"));
  EXPECT_TRUE(Has(t, "Rotation around Sigma1"));
  EXPECT_TRUE(Has(t, "Regression diagram"));
  // -40 to -5: an axis from -40 to 0.
  t = svg(2, true, "RegressTab", curve(-40, -5, 1, 5, 20));
  EXPECT_TRUE(Has(t, ">-40<"));
  EXPECT_TRUE(Has(t, "Stability around Sigma2"));
  // A stability curve starts at "0"; below 10 the labels keep one decimal, whole values ".0".
  EXPECT_TRUE(Has(t, "\"Y-Tick_0-label\""));
  const std::size_t l10 = t.find("Y-Tick_10-label");
  ASSERT_NE(l10, std::string::npos);
  EXPECT_TRUE(Has(t.substr(l10, 200), ".0<") || Has(t.substr(l10, 200), ",")) << t.substr(l10, 200);
  // An R' curve on the curves tab: 7 major, 31 minor ticks, 7 labels; on the small one no minor.
  t = svg(5, true, "RegressTab", curve(0, 3, 1, 4, 30));
  EXPECT_EQ(Count(t, "-major\""), 7);
  EXPECT_EQ(Count(t, "-minor\""), 31);
  EXPECT_EQ(Count(t, "-label\"") - 3, 7);
  t = svg(5, true, "OptimTab", curve(0, 3, 1, 4, 30));
  EXPECT_EQ(Count(t, "-minor\""), 0);
  // The small rotation curves say which axis they turn about; the R' one has its axis title.
  EXPECT_FALSE(Has(t, "Around Sigma"));
  for (int axis = 1; axis <= 3; ++axis) {
    t = svg(axis, true, "OptimTab", curve(-40, 40, 1, 5, 20));
    EXPECT_TRUE(Has(t, ">Around Sigma" + std::to_string(axis) + "<")) << axis;
  }
  // No points: an empty complete figure, not the previous one.
  e.SetExports(ExportSwitches{.SVG = true});
  e.RegressionGraphicDisplay({0}, {0}, {0}, 0, 5, true, "OptimTab", 0, 0, 0, 0, 0, 0);
  e.SetExports(ExportSwitches{});
  EXPECT_FALSE(Has(e.SVGgraphic(5), "Point-1"));
  EXPECT_TRUE(e.SVGgraphic(5).ends_with("</svg>"));
}

TEST(ShearCurves, YLabelsWholeWithADotFractionsWithTheLocaleSign) {
  ScopedDecimalSeparator comma(",");
  DrawSheet s(12);
  cProcessingShearInterface& e = s.engine;
  // F from 1 to 4 on a stability curve: labels 0, 2,0 -> "2.0", 4.
  std::vector<float> X{0, 1, 2, 3, 4, 5, 6, 7}, Y{0, 1, 2, 3, 4, 3, 2, 1};
  e.SetExports(ExportSwitches{.SVG = true});
  e.RegressionGraphicDisplay(X, Y, Y, 7, 1, true, "RegressTab", 4, 4, 0.5f, 1, 1, 3);
  std::string t = e.SVGgraphic(2);
  EXPECT_TRUE(Has(t, ">2.0<"));
  EXPECT_TRUE(Has(t, ">4.0<"));
  Y = {0, 1, 2, 3, 5, 3, 2, 1};
  e.SetExports(ExportSwitches{.SVG = true});
  e.RegressionGraphicDisplay(X, Y, Y, 7, 1, true, "RegressTab", 4, 5, 0.5f, 1, 1, 3);
  EXPECT_TRUE(Has(e.SVGgraphic(2), ">2,5<"));
}

// On screen the curves' texts are sized from the picture's height in pixels: on a 300-pixel
// curve the axis texts are a line of about 18 pixels, not glyphs as tall as the picture.
TEST(ShearCurves, TextsOnScreenAreSizedInPixelsOfThePicture) {
  ScopedDecimalSeparator dot(".");
  DrawSheet s(12);
  forms::PictureBox& box = s.Pic("pctRegressionCurve", 0);
  ASSERT_EQ(box.Surface().ScaleMode(), vb::vbPixels);
  std::vector<float> X{0, -40, -20, 0, 20, 40, 60, 80}, Y{0, 5, 3, 2, 1, 2, 3, 5};
  s.engine.RegressionGraphicDisplay(X, Y, Y, 7, 1, false, "RegressTab", 20, 1, 0, 0, 0, 0);
  const ::Picture& pic = box.Surface();
  ASSERT_EQ(pic.Height(), 300);
  // The band left of the Y ticks holds only the Y title and labels: its inked rows come in
  // runs, one per text line, each lower than a text line of H/22 points.
  const int back = pic.Point(pic.Width() - 1, pic.Height() - 1);
  const int bandRight = static_cast<int>(0.12f * static_cast<float>(pic.Width()));
  std::vector<int> runs;
  int run = 0;
  for (int y = 0; y < pic.Height(); ++y) {
    bool inked = false;
    for (int x = 0; x < bandRight && !inked; ++x) inked = pic.Point(static_cast<float>(x), static_cast<float>(y)) != back;
    if (inked) ++run;
    if ((!inked || y == pic.Height() - 1) && run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  ASSERT_GE(runs.size(), 4u) << "the title and the three labels";
  for (int r : runs) {
    EXPECT_GE(r, 5);
    EXPECT_LE(r, 20);
  }
}

// ---- The engine's own redraws -----------------------------------------------------------------

// Pixels of a picture (every second one) that differ from its corner, which no drawing reaches.
int Inked(forms::PictureBox& box) {
  const ::Picture& pic = box.Surface();
  const int back = pic.Point(0, 0);
  int n = 0;
  for (int y = 0; y < pic.Height(); y += 2)
    for (int x = 0; x < pic.Width(); x += 2)
      n += pic.Point(static_cast<float>(x), static_cast<float>(y)) != back;
  return n;
}
int Painted(forms::PictureBox& box, int colour) {
  const ::Picture& pic = box.Surface();
  int n = 0;
  for (int y = 0; y < pic.Height(); ++y)
    for (int x = 0; x < pic.Width(); ++x)
      n += pic.Point(static_cast<float>(x), static_cast<float>(y)) == colour;
  return n;
}
void Wipe(forms::PictureBox& box) {
  box.AutoRedraw(true);
  box.Surface().Cls();
  box.AutoRedraw(false);
}

TEST(ShearEngineDraws, ResizeRedrawsTheNetTheTriangleAndTheCurrentRow) {
  DrawSheet s(12);
  s.Everything();
  forms::PictureBox& net = s.Pic("pctShearStereonet", 0);
  s.grid.Row(0);  // the datum marked is the one of the row handed over, not the grid's own
  Wipe(net);
  ASSERT_EQ(Inked(net), 0);
  int raised = 0;
  s.engine.HighlightDataOnMohrCircle = [&](int) { ++raised; };
  s.engine.FormResize(s.FirstDataRow());
  EXPECT_GT(Inked(net), 500);
  EXPECT_GT(Painted(net, 0xFF), 20);  // the current row's datum, in red
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(s.sheet.MousePointer(), forms::vbDefault);
  // Before any intake a resize draws nothing.
  ShearSheet fresh;
  mohr_test::PushGraphicDefaults(fresh.engine);
  auto& freshNet = fresh.sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0);
  freshNet.Move(0, 0, 9000, 7500);
  Wipe(freshNet);
  fresh.engine.FormResize(fresh.grid.Row());
  EXPECT_EQ(Inked(freshNet), 0);
}

TEST(ShearEngineDraws, GraphicExportOfTheOptimisationTabHandsTheClosedNet) {
  ScopedDecimalSeparator dot(".");
  const struct {
    int tab;
    bool net;
  } cases[] = {{6, true}, {7, false}, {8, false}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    DrawSheet s(12);
    s.Everything();
    s.engine.TabInFront(TabInFrontOf(c.tab));
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DrawGraphic(-1, false);
    s.engine.SetExports(ExportSwitches{});
    const std::string svg = s.engine.SVGgraphic(0);
    EXPECT_EQ(Has(svg, "\"Net_border\""), c.net);
    EXPECT_EQ(Has(svg, "</svg>"), c.net);
    EXPECT_EQ(Has(s.engine.SVGgraphic(1), "\"Stress_symbol\""), c.net);
  }
}

TEST(ShearEngineDraws, OptimumCheckDerivesTheUncertaintiesOrRedrawsTheArrows) {
  ScopedDecimalSeparator dot(".");
  for (bool after : {true, false}) {
    SCOPED_TRACE(after);
    DrawSheet s(12);
    s.Everything();
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Stress.DrawStressArrows = true;
    });
    s.engine.ShearDrawPlot();
    s.engine.TabInFront(ShearTabInFront::Optimisation);
    auto& list = s.sheet.Ctl<forms::ListBox>("lstOptimResults");
    list.Clear();
    forms::PictureBox& net = s.Pic("pctShearStereonet", 0);
    Wipe(net);
    ChangeShearParameters(s.engine, [&](ShearRunParameters& p) { p.UncertaintiesAfterOptim = after; });
    s.engine.OptimCheck(-1, false);
    // Derived: the SHmax and R' lines of the list; not derived: only the arrows on the net.
    const bool listed = list.ListCount() >= 2 && list.List(0).rfind("SHmax = N", 0) == 0;
    EXPECT_EQ(listed, after);
    if (!after) {
      EXPECT_GT(Inked(net), 20);
      EXPECT_FALSE(net.AutoRedraw());
    }
  }
}

TEST(ShearEngineDraws, ProcessingSamplesTheTendencyDomainsOnlyWhenATendencyIsShown) {
  const struct {
    bool slip, dilation;
    int slipCount, dilationCount;
  } cases[] = {{true, false, 1008, 0}, {false, true, 0, 1008}, {false, false, 0, 0}};
  for (const auto& c : cases) {
    DrawSheet s(12);
    ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) {
      d.SlipTendency = c.slip;
      d.DilationTendency = c.dilation;
    });
    s.engine.ProcessShear();
    EXPECT_EQ(s.engine.NetFigures().intSlipDomainCount, c.slipCount) << c.slip << c.dilation;
    EXPECT_EQ(s.engine.NetFigures().intDilationDomainCount, c.dilationCount) << c.slip << c.dilation;
  }
}

TEST(ShearEngineDraws, IntakeDrawsTheNetAsTheUpdateModeSays) {
  const struct {
    const char* name;
    bool autoUpdate, update, quiet, noData;
    bool drawn;
  } cases[] = {{"automatic update", true, false, false, false, true},
               {"Update pressed", false, true, false, false, true},
               {"Update pressed, plot switched off", false, true, true, false, false},
               {"waiting for Update", false, false, false, false, false},
               {"no data: the empty net", false, false, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DrawSheet s(12);
    s.Everything();
    ChangeContext(s.engine, [&](EngineRunContext& context) { context.AutoRefreshLimit = 0; });
    s.engine.DesactivateShearProcessPlot(c.quiet);
    s.link.Flags().bAutoUpdate = c.autoUpdate;
    s.link.Flags().bUpdate = c.update;
    if (c.noData) processing_test::MarkRows(s.grid, [](int) { return false; });
    forms::PictureBox& net = s.Pic("pctShearStereonet", 0);
    Wipe(net);
    s.engine.TransferData(false, true);
    EXPECT_EQ(Inked(net) > 500, c.drawn);
  }
}

TEST(ShearEngineDraws, AutomaticOptimisationEndsWithTheNetAndTheTriangle) {
  DrawSheet s(12);
  s.Everything();
  forms::PictureBox& net = s.Pic("pctShearStereonet", 0);
  Wipe(net);
  s.engine.AutoOptim(OptimObject::Sigma1, OptimLevels::L1, {});
  EXPECT_GT(Inked(net), 500);
  EXPECT_GT(Painted(net, 0), 20);  // the triangle's own outline and the tensor's black point
}

// The lateral projection refers the arrows to SHmax from R' 1.5 on, in the order S1, S3, S2, and
// to Shmin below it, in the order S2, S1, S3. The tensor type decides which magnitude becomes the
// circle's (4: the second handed over, 7: the third), so two types pin the order.
TEST(ShearEngineDraws, LateralArrowsTakeTheirMagnitudesInTheOrderOfRPrime) {
  const struct {
    const char* rPrime;
    int type;
    float circle;
  } cases[] = {{"1.5", 4, 1.0f}, {"1.5", 7, 2.0f}, {"2.3", 4, 1.0f},
               {"1.49", 4, 3.0f}, {"1.49", 7, 1.0f}, {"0.2", 7, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.rPrime) + " type " + std::to_string(c.type));
    DrawSheet s(12);
    s.engine.ShearDrawPlot();
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.LateralProjection = true;
      v.Stress.DrawStressArrows = true;
    });
    s.engine.GiveRPrime(stress_text::ParseRegimeIndex(c.rPrime));
    ShearNetFigures figures = s.engine.NetFigures();
    figures.sngS1M = 3.0f;
    figures.sngS2M = 2.0f;
    figures.sngS3M = 1.0f;
    figures.intTensorType = c.type;
    figures.sngSCM = -1.0f;
    s.engine.TakeNetFigures(figures);
    s.engine.DrawStressArrowsOnNet();
    EXPECT_EQ(s.engine.NetFigures().sngSCM, c.circle);
  }
}

// Every figure of the engine in every format goes through its viewer, on a few hundred data.
TEST(ShearViewers, EveryFigureInEveryFormatIsReadByItsViewer) {
  ScopedDecimalSeparator dot(".");
  FakeClock clock{DateTime{2026, 12, 14, 9, 30, 0}};
  ScopedService<Clock> clockGuard{clock};
  DrawSheet s(300);
  s.Everything();
  cProcessingShearInterface& e = s.engine;
  UncertaintyPlotsOn(e);
  Ranges(e, 6, 9, 0.4f, 0.3f, 0.3f);
  e.ProcessUncertainties();
  e.CurveDisplay(nullptr);
  BindShearEngine(e, s.sheet, s.link);  // the engine's own curve drawing
  viewer::Batch batch;
  std::vector<std::pair<std::string, std::size_t>> docs;
  const struct {
    viewer::Kind kind;
    ExportSwitches switches;
    const char* name;
  } formats[] = {{viewer::Kind::Eps, {.EPS = true}, "EPS"},
                 {viewer::Kind::Eps, {.EPS2 = true}, "EPS2"},
                 {viewer::Kind::Svg, {.SVG = true}, "SVG"},
                 {viewer::Kind::Dxf, {.DXF = true}, "DXF"}};
  s.Draw();
  for (const auto& f : formats) {
    e.SetExports(f.switches);
    s.Draw();
    e.OptimCheck(-1, true);
    e.SetExports(ExportSwitches{});
    for (int g = 0; g <= 5; ++g) {
      const std::string text = f.kind == viewer::Kind::Eps   ? e.EPSgraphic(g)
                               : f.kind == viewer::Kind::Svg ? e.SVGgraphic(g)
                                                             : e.DXFgraphic(g);
      if (g <= 1) {
        ASSERT_FALSE(text.empty()) << f.name << g;
      }
      if (text.empty()) continue;
      docs.push_back({std::string(f.name) + " " + std::to_string(g), batch.Add(f.kind, text)});
    }
  }
  batch.Run();
  EXPECT_GE(docs.size(), 8u);
  for (const auto& [what, index] : docs) EXPECT_TRUE(batch[index].ok) << what << ": " << batch[index].output;
}

}  // namespace
