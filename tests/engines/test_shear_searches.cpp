// The automatic optimisation and its rotation and ratio searches on the processing worksheet,
// with data made from known tensors.
#include "ShearSearchSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/ListBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "support/TempFolder.h"

using namespace shear_test;
namespace fs = std::filesystem;

namespace {

const shear_test::Vec3 kOblique = Unit(shear_test::Vec3{0.4, -0.7, 0.59});

struct Update {
  std::string s1, s2, s3, r;
  float R = 0;
};

std::string LastLine(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty() && line != "\r") last = line;
  return last;
}

}  // namespace

// Normal, strike-slip and reverse tensors; started 20 degrees away about an oblique axis with R
// 0.5, the optimisation over levels 1 to 4 comes back to the truth.
TEST(ShearAutoOptim, FindsTheTensorTheDataWereMadeFrom) {
  ScopedDecimalSeparator dot(".");
  struct Case {
    const char* name;
    KnownTensor truth;
  } const cases[] = {
      {"normal", MakeTensor(80, 30, 2, 125, 0.3)},
      {"strike-slip", MakeTensor(5, 40, 3, 130, 0.5)},
      {"reverse", MakeTensor(4, 160, 85, 60, 0.7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchSheet s(c.truth);
    const fs::path dir = testsupport::MakeTempFolder("orvane-autooptim-");
    ChangeContext(s.engine, [&](EngineRunContext& context) {
      context.FilePathName = (dir / "site.ovx").string();
    });
    s.Start(c.truth.Turned(kOblique, 20.0));
    ASSERT_EQ(s.engine.Data().ne, 60);
    // The start is far from the truth.
    ASSERT_GT(LineAngle(s.Axis(1), c.truth.axis[0]), 10.0);

    std::vector<Update> updates;
    s.engine.UpdateStresses = [&](const GivenStressTensor& t, float R) {
      updates.push_back({t.AxisText(0), t.AxisText(1), t.AxisText(2), t.RText(), R});
    };
    s.engine.TensorNoChange(false);
    s.engine.AutoOptim(OptimObject::All, OptimLevels::L1To4, {});

    EXPECT_LT(LineAngle(s.Axis(1), c.truth.axis[0]), 3.0);
    EXPECT_LT(LineAngle(s.Axis(3), c.truth.axis[2]), 3.0);
    EXPECT_NEAR(mOrvaneMain::SingleFromString(s.engine.Tensor().RText()), c.truth.R, 0.05);
    EXPECT_NEAR(s.engine.Tensor().sngR, c.truth.R, 0.05);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].s1, s.engine.Tensor().AxisText(0));
    EXPECT_EQ(updates[0].s3, s.engine.Tensor().AxisText(2));
    EXPECT_EQ(updates[0].r, s.engine.Tensor().RText());

    // The solution line holds the optimised tensor.
    const std::string line = LastLine(dir / "site.ovs");
    const size_t open = line.find('<');
    ASSERT_NE(open, std::string::npos) << line;
    float p = 0, a = 0;
    cOrvaneSub sub;
    sub.StdOrient(line.substr(open + 1, 6), p, a);
    EXPECT_LT(LineAngle(LineOf(p, a), c.truth.axis[0]), 3.5) << line;
    sub.StdOrient(line.substr(open + 17, 6), p, a);
    EXPECT_LT(LineAngle(LineOf(p, a), c.truth.axis[2]), 3.5) << line;
    EXPECT_NEAR(mOrvaneMain::SingleFromString(line.substr(open + 25, 4)), c.truth.R, 0.05)
        << line;
    // The optimised tensor fits: the mean misfit shown is small.
    EXPECT_LT(mOrvaneMain::SingleFromString(s.Label("lblShearAlpha", 1).Caption()), 2.0f);
    fs::remove_all(dir);
  }
}

TEST(ShearAutoOptim, RotationOfSigma1AloneWithItsLogLine) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(75, 20, 5, 115, 0.5);
  SearchSheet s(truth);
  // The start: the truth turned by -12.5 degrees about its sigma 1, so the level-1 search finds
  // +12.5.
  s.Start(truth.Turned(truth.axis[0], -12.5));
  int processed = 0;
  s.engine.SortResults = [&] { ++processed; };
  const long long before = s.engine.Search().TrialsEvaluated();
  s.engine.AutoOptim(OptimObject::Sigma1, OptimLevels::L1, {});
  auto& log = s.sheet.Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_EQ(log.ListCount(), 3);
  EXPECT_EQ(log.List(0), "Rotation    <Sigma1 Sigma2 Sigma3 R> Fct F1");
  EXPECT_EQ(log.List(1), "Run 1");
  const std::string line = log.List(2);
  EXPECT_EQ(line.substr(0, 15), "Rot. S1: +12.5 ") << line;
  // The three axes each after two blanks, R, Phi as stored and F.
  ASSERT_GE(line.size(), 15u + 24u + 6u);
  EXPECT_EQ(line.substr(15, 2), "  ");
  EXPECT_EQ(line[19], '/');
  EXPECT_EQ(line.substr(39, 6), "  0.50") << line;
  EXPECT_EQ(line.substr(45, 2 + s.engine.Tensor().PhiText().size()),
            "  " + s.engine.Tensor().PhiText());
  EXPECT_EQ(s.engine.Search().TrialsEvaluated() - before, 73);  // one pass, sigma 1 only, no ratio search
  EXPECT_EQ(s.Box("txtShearSigmaRotAngle", 1).Text(), "12.5");
  EXPECT_EQ(processed, 0);  // the optimisation does not process the data itself
  EXPECT_LT(LineAngle(s.Axis(1), truth.axis[0]), 1.0);
  EXPECT_LT(LineAngle(s.Axis(2), truth.axis[1]), 2.0);
}

TEST(ShearAutoOptim, RatioOnlyWithAMaximisedFunctionSearchesNothingYetAppliesTheTensor) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(80, 30, 2, 125, 0.3);
  SearchSheet s(truth);
  s.Start(truth, "0.3");
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::FrictionMax; });
  int processed = 0;
  s.engine.SortResults = [&] { ++processed; };
  GivenStressTensor t = s.engine.Tensor();
  t.GiveAxis(0, "80.4/030");  // not orthogonal to the others
  s.engine.TakeTensor(t);
  s.engine.AutoOptim(OptimObject::Ratio, OptimLevels::L1To3, {});
  auto& log = s.sheet.Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_EQ(log.ListCount(), 4);
  EXPECT_EQ(log.List(0), "Rotation    <Sigma1 Sigma2 Sigma3 R> Fct F3");
  EXPECT_EQ(log.List(3), "Run 3");
  // Rewritten with three decimals and orthogonal.
  EXPECT_EQ(s.engine.Tensor().AxisText(0).find('.'), 2u) << s.engine.Tensor().AxisText(0);
  EXPECT_NEAR(std::fabs(Dot(s.Axis(1), s.Axis(3))), 0.0, 1e-3);
  EXPECT_EQ(s.Box("txtShearRvalue").Text(), "0.3");
  EXPECT_EQ(s.engine.Tensor().RText(), "0.3");
  EXPECT_EQ(processed, 1);
}

TEST(ShearAutoOptim, SearchesGivingZeroWriteNoLineAndLeaveTheTensor) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(75, 20, 5, 115, 0.3);
  SearchSheet s(truth, 20);
  s.Start(truth.Turned(kOblique, 20), "0.3");
  const shear_test::Vec3 a1 = s.Axis(1), a3 = s.Axis(3);
  // No datum carries weight: every search returns F = 0.
  ShearDataTables weightless = s.engine.Data();
  for (int i = 1; i <= weightless.ne; ++i) weightless.DatumWeight[static_cast<size_t>(i)] = 0;
  s.engine.TakeData(std::move(weightless));
  const long long before = s.engine.Search().TrialsEvaluated();
  s.engine.AutoOptim(OptimObject::All, OptimLevels::L1, {});
  auto& log = s.sheet.Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_EQ(log.ListCount(), 2);
  EXPECT_EQ(log.List(1), "Run 1");
  // Each axis was still searched after sigma 1 gave nothing, and the ratio.
  EXPECT_EQ(s.engine.Search().TrialsEvaluated() - before, 3 * 73 + 61);
  EXPECT_LT(LineAngle(s.Axis(1), a1), 0.01);
  EXPECT_LT(LineAngle(s.Axis(3), a3), 0.01);
  // F1 sets R to 0.5 before level 1; the ratio search gave nothing.
  EXPECT_EQ(s.engine.Tensor().RText(), "0.5");
}

TEST(ShearAutoOptim, EndOfRunControlsAndModeList) {
  ScopedDecimalSeparator comma(",");
  const KnownTensor truth = MakeTensor(75, 20, 5, 115, 0.5);
  SearchSheet s(truth, 30);
  auto& modes = s.sheet.Ctl<forms::ComboBox>("cmbAutoOptimMode");
  ASSERT_EQ(modes.ListCount(), 10);
  EXPECT_EQ(modes.List(0), "1     (Range 90\xC2\xB0 / 1.0)");
  EXPECT_EQ(modes.List(9), "4     (Range 5\xC2\xB0 / 0.1)");
  // The engine leaves the mode list as it finds it: moving it on is the worksheet's command.
  for (int before : {2, 6, 9, 0}) {
    s.Start(truth.Turned(kOblique, 5), "0,5");
    modes.ListIndex(before);
    auto& bar = s.sheet.Ctl<forms::HScrollBar>("hscShearRPrime");
    bar.Value(0);
    const std::string title = s.sheet.Ctl<forms::Frame>("fraProcessing", 6).Caption();
    s.engine.AutoOptim(OptimObject::Sigma2, OptimLevels::L4, {});
    EXPECT_EQ(modes.ListIndex(), before);
    // R' of the optimised axes and R, and the slider at R' x 100, shown through the worksheet's
    // current tensor.
    const float Rprime = mOrvaneMain::SingleFromString(s.Box("txtShearRPrimeValue").Text());
    EXPECT_NEAR(Rprime, 0.5f, 1e-6);
    EXPECT_EQ(s.engine.Tensor().RPrimeText(), s.Box("txtShearRPrimeValue").Text()) << "the tensor's own R'";
    EXPECT_EQ(bar.Value(), 50);
    // Slot 5 from slots 4, 6 and R, shown in the sigma 2 box.
    EXPECT_EQ(s.engine.Tensor().MagnitudeText(1), "55");
    EXPECT_EQ(s.Box("txtShearSigmaMag", 2).Text(), "55");
    EXPECT_TRUE(s.sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled());
    // The pane of curves keeps its one title (they are the stability curves still).
    EXPECT_EQ(s.sheet.Ctl<forms::Frame>("fraProcessing", 6).Caption(), title);
    EXPECT_TRUE(s.engine.SkipsNextStabilityRefresh());
    // Three decimals with the locale's sign.
    EXPECT_EQ(s.engine.Tensor().AxisText(1).find(','), 2u) << s.engine.Tensor().AxisText(1);
  }
}

// A level-2 ratio search whose optimum falls below 0: the start holds sigma 2 and sigma 3
// exchanged, so the data's R 0.03 reads as R -0.03 along them. The search takes R 0.03, exchanges
// the two axes back and adds 100 to the change sum, so the level runs a second pass (mean change
// 25 above 10), which changes nothing and ends it.
TEST(ShearAutoOptim, Level2RatioBelowZeroExchangesSigma2AndSigma3) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(80, 30, 2, 125, 0.03);
  const shear_test::Vec3 A = truth.axis[0], B = truth.axis[1], C = truth.axis[2];
  struct Case {
    const char* name;
    KnownTensor start;
    int trials, ratioLines;
  } const cases[] = {
      {"sigma 2 and 3 exchanged", {{A, C, B}, 0.1}, 2 * 41, 2},
      {"in order", {{A, B, C}, 0.1}, 41, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchSheet s(truth);
    s.Start(c.start, "0.1");
    const long long before = s.engine.Search().TrialsEvaluated();
    s.engine.AutoOptim(OptimObject::Ratio, OptimLevels::L2, {});  // the ratio alone, level 2 only
    EXPECT_EQ(s.engine.Search().TrialsEvaluated() - before, c.trials);
    EXPECT_EQ(s.engine.Tensor().RText(), "0.03");
    EXPECT_FLOAT_EQ(s.engine.Tensor().sngR, 0.03f);
    EXPECT_LT(LineAngle(s.Axis(1), A), 1.0);
    EXPECT_LT(LineAngle(s.Axis(2), B), 1.0);
    EXPECT_LT(LineAngle(s.Axis(3), C), 1.0);
    auto& log = s.sheet.Ctl<forms::ListBox>("lstOptimResults");
    ASSERT_EQ(log.ListCount(), 2 + c.ratioLines);
    EXPECT_EQ(log.List(1), "Run 2");
    for (int i = 2; i < log.ListCount(); ++i) {
      EXPECT_EQ(log.List(i).substr(0, 9), "Ratio R: ") << log.List(i);
      EXPECT_EQ(log.List(i).substr(39, 6), "  0.03") << log.List(i);
    }
  }
}

TEST(ShearRotationSearch, ExtendsBeyondAnEndAtLevel4) {
  const KnownTensor truth = MakeTensor(75, 20, 5, 115, 0.5);
  for (double start : {-8.0, 8.0}) {
    SearchSheet s(truth);
    s.Start(truth.Turned(truth.axis[0], start));
    DirectionCosines S1{}, S2{}, S3{};
    s.EngineAxes(S1, S2, S3);
    SearchParts parts(s.engine, &s.recorder);
    DirectionCosines Rax = S1;
    parts.search.SearchPass(parts.search.FinalSearchPass(), true);
    s.recorder.curves.clear();
    const long long before = parts.search.TrialsEvaluated();
    float F = -1, angle = 0;
    ShearDataTables data = s.engine.Data();
    parts.search.RotationSearch(data, s.engine.SearchMethod(), S1, S2, S3, 0.5f, 0.1f, Rax, 4, F, angle, 1, false);
    EXPECT_EQ(parts.search.TrialsEvaluated() - before, 51);
    ASSERT_EQ(s.recorder.curves.size(), 2u);  // the final pass drawn on both tabs
    const auto& curve = s.recorder.curves[0];
    ASSERT_EQ(curve.nn, 51);
    const float sign = start < 0 ? 1.0f : -1.0f;
    const float offsets[10] = {1.5f, 3, 4.5f, 6, 7, 8, 9, 10, 11, 12.5f};
    for (int j = 0; j < 10; ++j) EXPECT_FLOAT_EQ(curve.X[41 + j], sign * (5 + offsets[j])) << j;
    EXPECT_NEAR(angle, -start, 1.01) << start;
    EXPECT_TRUE(parts.search.FinalSearchPass());
  }
}

TEST(ShearRotationSearch, OptimumInsideAndLevel1EvaluateOnePass) {
  const KnownTensor truth = MakeTensor(75, 20, 5, 115, 0.5);
  SearchSheet s(truth);
  s.Start(truth.Turned(truth.axis[0], 2));
  DirectionCosines S1{}, S2{}, S3{};
  s.EngineAxes(S1, S2, S3);
  SearchParts parts(s.engine, &s.recorder);
  struct Case {
    int precision, trials;
    float first, last;
  } const cases[] = {{1, 73, -90, 90}, {2, 41, -20, 20}, {3, 41, -10, 10}, {4, 41, -5, 5}};
  for (const Case& c : cases) {
    DirectionCosines Rax = S1;
    const DirectionCosines keep1 = S1;
    parts.search.SearchPass(parts.search.FinalSearchPass(), true);
    s.recorder.curves.clear();
    const long long before = parts.search.TrialsEvaluated();
    float F = -1, angle = 0;
    ShearDataTables data = s.engine.Data();
    parts.search.RotationSearch(data, s.engine.SearchMethod(), S1, S2, S3, 0.5f, 0.1f, Rax, c.precision, F, angle, 1, false);
    EXPECT_EQ(parts.search.TrialsEvaluated() - before, c.trials) << c.precision;
    ASSERT_EQ(s.recorder.curves.size(), 2u);
    EXPECT_EQ(s.recorder.curves[0].X.front(), c.first);
    EXPECT_EQ(s.recorder.curves[0].X.back(), c.last);
    EXPECT_FALSE(s.recorder.curves[0].check);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(S1[k], keep1[k]);  // inputs untouched
  }
}

TEST(ShearRotationSearch, StabilityScanEndsAtExactly90) {
  const KnownTensor truth = MakeTensor(75, 20, 5, 115, 0.5);
  SearchSheet s(truth);
  s.Start(truth);
  DirectionCosines S1{}, S2{}, S3{};
  s.EngineAxes(S1, S2, S3);
  SearchParts parts(s.engine, &s.recorder);
  for (int axis = 1; axis <= 3; ++axis) {
    DirectionCosines* S[4] = {nullptr, &S1, &S2, &S3};
    DirectionCosines Rax = *S[axis];
    parts.search.SearchPass(parts.search.FinalSearchPass(), true);
    s.recorder.curves.clear();
    const long long before = parts.search.TrialsEvaluated();
    float F = -1, angle = 0;
    ShearDataTables data = s.engine.Data();
    parts.search.RotationSearch(data, s.engine.SearchMethod(), S1, S2, S3, 0.5f, 0.1f, Rax, 0, F, angle, axis, false);
    const long long trials = parts.search.TrialsEvaluated() - before;
    EXPECT_GE(trials, 37);
    EXPECT_LE(trials, 181);
    ASSERT_EQ(s.recorder.curves.size(), 2u);
    const auto& curve = s.recorder.curves[0];
    EXPECT_EQ(curve.nn, trials);
    EXPECT_TRUE(curve.check);
    EXPECT_EQ(curve.X.front(), -90.0f);
    EXPECT_EQ(curve.X.back(), 90.0f);
    EXPECT_LT(curve.X[curve.X.size() - 2], 90.0f);
    // Steps of 1, 2.5 or 5 degrees by the value before them.
    for (size_t k = 1; k + 1 < curve.X.size(); ++k) {
      const float y = curve.Y[k - 1];
      const float step = y > 120 ? 5.0f : (y > 70 ? 2.5f : 1.0f);
      EXPECT_FLOAT_EQ(curve.X[k] - curve.X[k - 1], step) << k;
    }
    EXPECT_NEAR(angle, 0.0f, 1.0f);  // the data were made from this tensor
  }
}

TEST(ShearRatioSearch, Level1ScansTheRegimes) {
  // The same three axis lines (A steep, B and C horizontal) in the three orders.
  const KnownTensor normal = MakeTensor(80, 30, 2, 125, 0.3);
  const shear_test::Vec3 A = normal.axis[0], B = normal.axis[1], C = normal.axis[2];
  struct Case {
    const char* name;
    KnownTensor truth;
    float Rprime;
  } const cases[] = {
      {"normal R 0.3", {{A, B, C}, 0.3}, 0.3f},
      {"strike-slip R 0.95", {{B, A, C}, 0.95}, 1.05f},
      {"thrust R 0.05", {{B, C, A}, 0.05}, 2.05f},
      {"thrust R 1", {{B, C, A}, 1.0}, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SearchSheet s(c.truth);
    s.Start(normal, "0.3");  // the axes in the normal order
    DirectionCosines S1{}, S2{}, S3{};
    s.EngineAxes(S1, S2, S3);
    SearchParts parts(s.engine, &s.recorder);
    parts.search.SearchPass(parts.search.FinalSearchPass(), true);
    s.recorder.curves.clear();
    const long long before = parts.search.TrialsEvaluated();
    float F = -1, ratio = -1;
    ShearDataTables data = s.engine.Data();
    parts.search.RatioSearch(data, s.engine.SearchMethod(), S1, S2, S3, 0.3f, 0.1f, 1, F, ratio, false);
    EXPECT_EQ(parts.search.TrialsEvaluated() - before, 61);
    EXPECT_FLOAT_EQ(ratio, c.Rprime);
    EXPECT_LT(F, 1.0f);  // the data hold whole degrees
    ASSERT_EQ(s.recorder.curves.size(), 2u);
    const auto& curve = s.recorder.curves[0];
    EXPECT_EQ(curve.object, 5);
    EXPECT_EQ(curve.X[21], 1.05f);
    EXPECT_EQ(curve.X[41], 2.05f);
    EXPECT_EQ(curve.X[60], 3.0f);
  }
}

TEST(ShearRatioSearch, StartsInTheNormalOrderWhateverTheInputOrder) {
  // Axes given in strike-slip order (sigma 2 steepest) with R 0.3, R' 1.7: the scan still finds
  // the data's R' 1.7.
  const KnownTensor normal = MakeTensor(80, 30, 2, 125, 0.3);
  const KnownTensor strike{{normal.axis[1], normal.axis[0], normal.axis[2]}, 0.3};
  SearchSheet s(strike);
  s.Start(strike, "0.3");
  DirectionCosines S1{}, S2{}, S3{};
  s.EngineAxes(S1, S2, S3);
  SearchParts parts(s.engine, &s.recorder);
  float F = -1, ratio = -1;
  ShearDataTables data = s.engine.Data();
  parts.search.RatioSearch(data, s.engine.SearchMethod(), S1, S2, S3, 0.3f, 0.1f, 1, F, ratio, false);
  EXPECT_FLOAT_EQ(ratio, 1.7f);
}

TEST(ShearRatioSearch, Level2WindowAroundASmallR) {
  const KnownTensor truth = MakeTensor(80, 30, 2, 125, 0.1);
  SearchSheet s(truth);
  s.Start(truth, "0.1");
  DirectionCosines S1{}, S2{}, S3{};
  s.EngineAxes(S1, S2, S3);
  SearchParts parts(s.engine, &s.recorder);
  parts.search.SearchPass(parts.search.FinalSearchPass(), true);
  struct Case {
    int precision, trials;
    float first, last;
  } const cases[] = {{2, 41, -0.1f, 0.3f}, {3, 21, 0.0f, 0.2f}, {4, 21, 0.0f, 0.2f}};
  for (const Case& c : cases) {
    s.recorder.curves.clear();
    const long long before = parts.search.TrialsEvaluated();
    float F = -1, ratio = -1;
    ShearDataTables data = s.engine.Data();
    parts.search.RatioSearch(data, s.engine.SearchMethod(), S1, S2, S3, 0.1f, 0.1f, c.precision, F, ratio, false);
    EXPECT_EQ(parts.search.TrialsEvaluated() - before, c.trials);
    ASSERT_EQ(s.recorder.curves.size(), 2u);
    EXPECT_EQ(s.recorder.curves[0].object, 4);
    EXPECT_NEAR(s.recorder.curves[0].X.front(), c.first, 1e-6);
    EXPECT_NEAR(s.recorder.curves[0].X.back(), c.last, 1e-6);
    EXPECT_NEAR(ratio, 0.1f, 0.011f);
  }
}

TEST(ShearRatioSearch, StabilityScanOfRPrimeEndsAtExactly3) {
  // No data: every value is 0, the steps stay at 0.01 and the scan reaching 3.00 evaluates 3
  // twice.
  ShearSheet s;
  CurveRecorder recorder;
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
  SearchParts parts(s.engine, &recorder);
  ShearDataTables data = s.engine.Data();
  data.ne = 0;
  parts.search.SearchPass(parts.search.FinalSearchPass(), true);
  DirectionCosines S1{}, S2{}, S3{};
  cOrvaneSub sub;
  sub.cart(90, 0, S1);
  sub.cart(0, 0, S2);
  sub.cart(0, 90, S3);
  const long long before = parts.search.TrialsEvaluated();
  float F = -1, ratio = -1;
  parts.search.RatioSearch(data, s.engine.SearchMethod(), S1, S2, S3, 0.5f, 0.1f, 0, F, ratio, false);
  EXPECT_EQ(parts.search.TrialsEvaluated() - before, 302);
  ASSERT_EQ(recorder.curves.size(), 2u);
  EXPECT_EQ(recorder.curves[0].X[300], 3.0f);
  EXPECT_EQ(recorder.curves[0].X[301], 3.0f);
  EXPECT_EQ(recorder.curves[0].X[100], 1.0f);
}

// Optimize clicked again and again on its own result never ends on a worse function value, for
// every function, on exact and on noisy data sets; the first run improves on its start.
TEST(ShearAutoOptim, RepeatedRunsNeverEndWorse) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor normal = MakeTensor(80, 30, 2, 125, 0.3);
  const KnownTensor strikeSlip = MakeTensor(5, 40, 3, 130, 0.5);
  const KnownTensor reverse = MakeTensor(4, 160, 85, 60, 0.7);
  struct Set {
    const char* name;
    KnownTensor truth;
    std::vector<DataRow> rows;
  };
  const Set sets[] = {
      {"exact normal", normal, FaultsFrom(normal, 38)},
      {"noisy normal", normal, NoisyFaultsFrom(normal, 40, 7, 25.0)},
      {"noisy strike-slip", strikeSlip, NoisyFaultsFrom(strikeSlip, 38, 11, 15.0)},
      {"very noisy reverse", reverse, NoisyFaultsFrom(reverse, 40, 23, 45.0)},
  };
  // The engine's own value of its current tensor, as the processing scores it.
  auto valueOf = [](SearchSheet& s) {
    DirectionCosines S1{}, S2{}, S3{};
    s.EngineAxes(S1, S2, S3);
    float F = 0;
    ShearDataTables data = s.engine.Data();
    cShearSearch search;
    search.PrepareTrials(data, s.engine.SearchMethod());
    search.TrialValue(S1, S2, S3, mOrvaneMain::SingleFromString(s.engine.Tensor().RText()),
                        mOrvaneMain::SingleFromString(s.engine.Tensor().PhiText()), 1, F);
    return F;
  };
  for (const Set& set : sets) {
    for (int function = 1; function <= 13; ++function) {
      SCOPED_TRACE(std::string(set.name) + " F" + std::to_string(function));
      SearchSheet s(set.rows);
      ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) {
        o.OptimFct = *MisfitFunctionOf(function);
        o.FctMax = 360;
        o.FctExp = 2;
      });
      ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.FctRatio = 0.4f; });
      s.Start(set.truth.Turned(kOblique, 25.0), "0.5");
      const bool maximised = IsMaximised(*MisfitFunctionOf(function));
      float before = valueOf(s);
      std::string shown = s.Label("lblShear", 58).Caption();
      for (int run = 1; run <= 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        s.engine.AutoOptim(OptimObject::All, OptimLevels::L1To4, {});
        const float after = valueOf(s);
        const std::string now = s.Label("lblShear", 58).Caption();
        const float a = mOrvaneMain::SingleFromString(now), b = mOrvaneMain::SingleFromString(shown);
        if (maximised) {
          EXPECT_GE(after, before);
          EXPECT_GE(a, b) << shown << " -> " << now;
        } else {
          EXPECT_LE(after, before);
          EXPECT_LE(a, b) << shown << " -> " << now;
        }
        before = after;
        shown = now;
      }
    }
  }
}
