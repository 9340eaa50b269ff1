// The optimisation and Mohr engines' exported figures pinned byte for byte on small fixtures, with
// the clock fixed: the result net, its insert, a stability curve, the R' curve, the Mohr diagram
// and the Mohr stereonet. ORVANE_UPDATE_GOLDEN=1 rewrites the files after a deliberate change;
// each test also names the texts that must appear as they stand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "MohrSheetSupport.h"
#include "processing/ShearTabBinding.h"
#include "ShearSearchSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"

namespace {

using namespace shear_test;

// Binary mode keeps carriage returns, so the comparison sees the exact bytes. A file that cannot
// be opened gives an empty string, which ExpectGolden reports as a failure.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares a text with its golden file; names the first differing line.
void ExpectGolden(const std::string& text, const std::string& name) {
  const std::string path = std::string(ORVANE_TEST_DATA) + "/golden_" + name;
  // getenv tests only whether the variable is set, so a value of 0 rewrites too. The temporary
  // stream is closed at the end of this statement; the read below therefore gets the new bytes.
  if (std::getenv("ORVANE_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
  const std::string golden = ReadAll(path);
  // A fatal assertion leaves only this helper, so the calling test goes on to its next figure.
  ASSERT_FALSE(golden.empty()) << path;
  if (text == golden) return;
  std::istringstream a(text), b(golden);
  std::string la, lb;
  int line = 1;
  while (std::getline(a, la) && std::getline(b, lb) && la == lb) ++line;
  ADD_FAILURE() << name << " differs from its golden file at line " << line << ":\n  made:   " << la
                << "\n  golden: " << lb;
}

bool Has(const std::string& text, const std::string& what) {
  return text.find(what) != std::string::npos;
}

// The length test has to come first: for a text shorter than the ending, the unsigned subtraction
// would wrap round and compare would throw.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Member order matters: the clock is built before the guard that is handed it and, as members are
// destroyed in reverse, outlives it. The decimal point is in force before a test body builds a
// NetSheet, which parses texts such as 0.4.
struct EngineGolden : ::testing::Test {
  ScopedDecimalSeparator dot{"."};
  FakeClock clock{DateTime{2026, 12, 14, 9, 30, 0}};
  ScopedService<Clock> clockGuard{clock};
};

// Six processed faults of a known tensor, every layer of the result net switched on.
struct NetSheet : SearchSheet {
  NetSheet() : SearchSheet(MakeTensor(70, 20, 10, 200, 0.4), 6) {
    engine.CurveDisplay(nullptr);
    BindShearEngine(engine, sheet, link);  // the engine's own curve drawing
    ChangeContext(engine, [&](EngineRunContext& c) { c.GraphicFileName = "site.svg"; });
    mohr_test::PushGraphicDefaults(engine);
    // Explicit sizes keep the drawings from depending on whatever size the controls start with.
    sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0).Move(0, 0, 6000, 4500);
    sheet.Ctl<forms::PictureBox>("pctShearStereonet", 1).Move(0, 0, 1500, 1500);
    for (int i = 0; i <= 4; ++i) sheet.Ctl<forms::PictureBox>("pctRegression", i).Move(0, 0, 3000, 2250);
    for (int i = 0; i <= 3; ++i)
      sheet.Ctl<forms::PictureBox>("pctRegressionCurve", i).Move(0, 0, 6000, 4500);
    ResultNetLayersOn(engine);
    UncertaintyPlotsOn(engine);
    Start(MakeTensor(70, 20, 10, 200, 0.4));
    // The same 0.4 as in both MakeTensor calls above; change the three together.
    engine.GiveRPrime(stress_text::ParseRegimeIndex("0.4"));
  }
};

// OptimCheck and ProcessUncertainties run first with no export switched on. The two drawing calls
// then run once for SVG, read from slot 0, and once for EPS, read from slot 1.
TEST_F(EngineGolden, ResultNetAndInsert) {
  NetSheet s;
  cProcessingShearInterface& e = s.engine;
  e.OptimCheck(-1, true);  // the stability ranges the uncertainties come from
  e.ProcessUncertainties();
  e.SetExports(ExportSwitches{.SVG = true});
  e.ShearDrawPlot();
  e.ShearPlotUncertainties();
  e.SetExports(ExportSwitches{});
  const std::string net = e.SVGgraphic(0);
  // These checks still count while the golden files are being rewritten, when ExpectGolden
  // compares the text with what it has just written.
  for (const char* text : {"\"Resolved_shear\"", "\"Uncertainty-axes\"", "\"Unc_1\"", "\"Unc_343\"",
                           "\"Frohlich_Trigangle\"", "R. Optim. F1", "Slip deviation alpha"})
    EXPECT_TRUE(Has(net, text)) << text;
  EXPECT_TRUE(EndsWith(net, "</svg>"));
  ExpectGolden(net, "shear_net.svg");
  e.SetExports(ExportSwitches{.EPS = true});
  e.ShearDrawPlot();
  e.ShearPlotUncertainties();
  e.SetExports(ExportSwitches{});
  // The fixture's clock, printed day first. With the real time the golden bytes would differ from
  // run to run.
  EXPECT_TRUE(Has(e.EPSgraphic(1), "%%CreationDate: 14/12/2026 09:30:00"));
  ExpectGolden(e.EPSgraphic(1), "shear_insert.eps");
}

// Here the curves are drawn by OptimCheck itself, so the switches must be on while it runs. The
// EPS2 pass gives the stability curve in slot 2, the SVG pass the ratio curve in slot 5.
TEST_F(EngineGolden, StabilityCurveAndRatioCurve) {
  NetSheet s;
  cProcessingShearInterface& e = s.engine;
  s.engine.TabInFront(ShearTabInFront::Stability);
  e.SetExports(ExportSwitches{.EPS2 = true});
  e.OptimCheck(-1, true);
  e.SetExports(ExportSwitches{});
  const std::string curve = e.EPSgraphic(2);
  // The carriage return belongs to the expected ending, so line ends in the golden files must not
  // be converted.
  EXPECT_TRUE(EndsWith(curve, "showpage\r\n%%EOF"));
  ExpectGolden(curve, "shear_curve_s1.eps");
  e.SetExports(ExportSwitches{.SVG = true});
  e.OptimCheck(-1, true);
  e.SetExports(ExportSwitches{});
  const std::string ratio = e.SVGgraphic(5);
  EXPECT_TRUE(Has(ratio, "<!-- Regression diagram -->"));
  ExpectGolden(ratio, "shear_curve_r.svg");
}

TEST_F(EngineGolden, MohrDiagramAndStereonet) {
  mohr_test::MohrSheet s;
  cProcessingMohrInterface& e = s.engine;
  mohr_test::ChangeContext(e, [](EngineRunContext& c) { c.GraphicFileName = "site.svg"; });
  mohr_test::ChangeOptions(e, [](ProcessingOptionValues& o) {
    o.ShearIFA = 30;
    o.ShearCOH = 5;
  });
  // Must agree with the ratio given to Axes below: (60 - 20) / (100 - 20) = 0.5.
  s.Magnitudes(100, 60, 20);
  ChangeSettings(e, [&](EngineSettings& v) {
    v.Method.DilationTendency = true;
    v.Method.DisplayMohrDomains = true;
    v.Method.DisplayDataType = true;
    v.Method.DisplayDataTypeLegend = true;
    v.Net.DisplayDetails = true;
    v.Stress.DrawStressAxis = true;
    v.Stress.DrawStressArrows = true;
    v.Net.DisplayGreatCircles = true;
    v.Net.DisplayPoles = true;
    v.Net.DisplaySlipDirections = true;
  });
  // The axes are perpendicular to each other: the first two share a vertical east-west plane with
  // plunges adding to 90 degrees, and the third is normal to that plane.
  mohr_test::Axes(e, "10/090", "80/270", "00/000", "0.5");
  const char* codes[] = {"NX", "RX", "HJ", "TJ", "CJ", "UJ"};
  std::vector<mohr_test::DataRow> rows;
  std::vector<mohr_test::Stress> stresses;
  for (int i = 0; i < 6; ++i) {
    // For i up to 5 the angles stay in range without wrapping: 20 to 75, 0 to 285, 10 to 45 and 10
    // to 295. The last text cycles through 1, 2 and 3.
    rows.push_back(mohr_test::Datum("F" + std::to_string(i + 1), "1", 20 + i * 11, i * 57,
                                    10 + i * 7, i * 57 + 10, codes[i], std::to_string(1 + i % 3)));
    // N runs from 25 to 85 and T through 8, 13, 18, 23, 8, 13, all inside the outer circle with
    // centre 60 and radius 40.
    const float N = 25.0f + 12.0f * static_cast<float>(i), T = 8.0f + 5.0f * static_cast<float>(i % 4);
    stresses.push_back({N, T, N, T + 5});
  }
  s.Load(rows, stresses);
  s.DrawAll();
  e.SetExports(ExportSwitches{.SVG = true});
  e.InitialiseMohrPicture("MohrTab", s.Picture("pctMohr"));
  e.MohrDrawDiagram();
  e.SetExports(ExportSwitches{});
  const std::string diagram = e.SVGgraphic(0);
  for (const char* text : {"Area of fault activationn", "Dimation-tendency-Scale", "Mohr-Point-",
                           "Shear stress magnitude (T)", "Normal stress magnitude (N)"})
    EXPECT_TRUE(Has(diagram, text)) << text;
  ExpectGolden(diagram, "mohr_diagram.svg");
  e.SetExports(ExportSwitches{.EPS = true});
  // The stereonet goes to another picture, which is initialised after the EPS switch is set and
  // before drawing.
  e.InitialiseStereoPicture(s.Picture("pctShearStereonet", 2));
  e.MohrDrawStereonet();
  e.SetExports(ExportSwitches{});
  ExpectGolden(e.EPSgraphic(1), "mohr_stereonet.eps");
}

}  // namespace
