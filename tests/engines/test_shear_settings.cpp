// Settings of the optimisation engine that carry logic, the current tensor's texts, and the
// pieces of the processing of the current tensor that need no worksheet.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "processing/ProcessingOptionKeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// An engine holding data of the given types and weight factors.
void Hold(cProcessingShearInterface& engine, std::initializer_list<std::pair<int, float>> data) {
  ShearDataTables d;
  d.ne = static_cast<int>(data.size());
  d.Resize(d.ne);
  size_t k = 1;
  for (const auto& [type, factor] : data) {
    d.DatumType[k] = type;
    d.WeightFactor[k] = factor;
    d.DatumWeight[k] = -7.0f;  // what an earlier weighting left
    ++k;
  }
  engine.TakeData(std::move(d));
}

// The weight of datum 1 as an intake (here the test) writes it.
void WriteWeight(cProcessingShearInterface& engine, float weight) {
  ShearDataTables d = engine.Data();
  d.DatumWeight[1] = weight;
  engine.TakeData(std::move(d));
}

// The weighting handed with the engine's parameters.
void Weigh(cProcessingShearInterface& engine, int mode, bool on) {
  ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
    o.WeightingMode = mode;
    o.Weighting = on;
  });
}

}  // namespace

TEST(ShearWeighting, ModesAndSwitch) {
  struct Case {
    int mode;
    bool on;
    float factor;
    float weight;
  } cases[] = {
      {0, true, 2, 2},    {1, true, 2, 4},    {2, true, 2, 100},  {0, true, 0, 0},
      {1, true, 0, 0},    {2, true, 0, 1},    {3, true, 2, -7},   {0, false, 2, 1},
      {2, false, 0.5, 1}, {2, true, 0.5, std::pow(10.0f, 0.5f)},
  };
  for (const Case& c : cases) {
    cProcessingShearInterface engine;
    Hold(engine, {{1, c.factor}});
    // The engine weighed otherwise before, so that the case is a change of the weighting.
    Weigh(engine, c.mode == 0 ? 1 : 0, !c.on);
    WriteWeight(engine, -7.0f);
    Weigh(engine, c.mode, c.on);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[1], c.weight) << c.mode << " " << c.on << " " << c.factor;
    EXPECT_EQ(engine.Parameters().Options.WeightingMode, c.mode);
    // Handed again unchanged, the weighting leaves the weights the intake (here the test) wrote.
    WriteWeight(engine, -5.0f);
    Weigh(engine, c.mode, c.on);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[1], -5.0f);
  }
}

TEST(ShearWeighting, OneFocalMechanismForcesTenToTheFactorForEveryDatum) {
  for (int focal : {5, 6, 7}) {
    cProcessingShearInterface engine;
    Hold(engine, {{1, 2}, {4, 1}, {focal, 0}});
    Weigh(engine, 0, true);
    EXPECT_EQ(engine.Parameters().Options.WeightingMode, 2);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[1], 100);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[2], 10);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[3], 1);
  }
  cProcessingShearInterface none;
  Weigh(none, 1, true);  // no data: only the mode and switch are stored
  EXPECT_EQ(none.Parameters().Options.WeightingMode, 1);
  EXPECT_TRUE(none.Parameters().Options.Weighting);
}

// What the engine holds, read as the values that hand it over and handed back, leaves it exactly
// as it was: on a fresh engine (whose defaults differ from the values' own) and on one whose ratio
// in force is not the stored ratio, as faults judged as joints keep it.
TEST(ShearSettings, HeldValuesHandedBackChangeNothing) {
  struct Held {
    ShearOptions evaluation;
    std::vector<std::string> keys;
    float ratio;
    EngineRunContext context;
    MethodDisplaySettings display;
    bool symmetry, uncertaintiesAfterOptim;
  };
  const auto held = [](const cProcessingShearInterface& e) {
    const ShearRunParameters p = e.Parameters();
    Held h{e.Options(), {}, p.Options.FctRatio, p.Context, p.Settings.Method, p.Symmetry, p.UncertaintiesAfterOptim};
    const ProcessingOptionValues& o = p.Options;
    for (const auto& k : ProcessingOptionKeys::Keys()) h.keys.push_back(ProcessingOptionKeys::Text(o, k));
    return h;
  };
  const auto expectSame = [](const Held& a, const Held& b) {
    const ShearOptions &x = a.evaluation, &y = b.evaluation;
    EXPECT_EQ(x.Function, y.Function);
    EXPECT_EQ(x.Exponent, y.Exponent);
    EXPECT_EQ(x.Maximum, y.Maximum);
    EXPECT_EQ(x.Ratio, y.Ratio);
    EXPECT_EQ(x.FaultsAsNISDJoint, y.FaultsAsNISDJoint);
    EXPECT_EQ(x.FaultsAsMJoint, y.FaultsAsMJoint);
    EXPECT_EQ(x.Weighting, y.Weighting);
    EXPECT_EQ(x.Smoothing, y.Smoothing);
    EXPECT_EQ(x.Symmetry, y.Symmetry);
    EXPECT_EQ(x.UseSlipSense, y.UseSlipSense);
    EXPECT_EQ(x.FrictionAngle, y.FrictionAngle);
    EXPECT_EQ(x.Cohesion, y.Cohesion);
    EXPECT_EQ(x.FunctionLimit, y.FunctionLimit);
    EXPECT_EQ(a.keys, b.keys);
    EXPECT_EQ(a.ratio, b.ratio);
    EXPECT_EQ(a.context.FilePathName, b.context.FilePathName);
    EXPECT_EQ(a.context.GraphicFileName, b.context.GraphicFileName);
    EXPECT_EQ(a.context.AutoRefreshLimit, b.context.AutoRefreshLimit);
    EXPECT_EQ(a.context.AllowWarningMessages, b.context.AllowWarningMessages);
    EXPECT_EQ(a.display.ModelledShearColor, b.display.ModelledShearColor);
    EXPECT_EQ(a.display.PlotShear, b.display.PlotShear);
    EXPECT_EQ(a.display.ShearHistoFunction, b.display.ShearHistoFunction);
    EXPECT_EQ(a.display.SlipTendency, b.display.SlipTendency);
    EXPECT_EQ(a.display.DilationTendency, b.display.DilationTendency);
    EXPECT_EQ(a.symmetry, b.symmetry);
    EXPECT_EQ(a.uncertaintiesAfterOptim, b.uncertaintiesAfterOptim);
  };
  const auto handBack = [](cProcessingShearInterface& e) { e.Parameters(e.Parameters()); };

  cProcessingShearInterface fresh;
  const Held before = held(fresh);
  EXPECT_TRUE(before.evaluation.Smoothing);  // the engine's default, unlike the options'
  handBack(fresh);
  expectSame(held(fresh), before);

  cProcessingShearInterface set;
  ProcessingOptionValues o;
  o.OptimFct = MisfitFunction::CompositeMohrDistanceMin;
  o.FctRatio = 0.3f;
  o.FaultsAsNISDJoint = true;
  o.UseSlipSense = {true, false, true, false};
  ChangeOptionValues(set, [&](ProcessingOptionValues& held) { held = o; });
  o.FctRatio = 0.7f;  // stored; the ratio in force stays 0.3 while faults count as joints
  ChangeOptionValues(set, [&](ProcessingOptionValues& held) { held = o; });
  ChangeContext(set, [](EngineRunContext& c) { c = {"site.ovx", "site", 250, true}; });
  ChangeMethodDisplay(set, [](MethodDisplaySettings& d) {
    d.ModelledShearColor = 0xFF00FF;
    d.PlotShear = d.DilationTendency = true;
  });
  ChangeShearParameters(set, [](ShearRunParameters& p) {
    p.Symmetry = true;
    p.UncertaintiesAfterOptim = false;
  });
  const Held configured = held(set);
  ASSERT_FLOAT_EQ(configured.evaluation.Ratio, 0.3f);
  handBack(set);
  expectSame(held(set), configured);
}

TEST(ShearSettings, IndexesOutOfRangeStoreNothing) {
  cProcessingShearInterface engine;
  // The settings as the engine's state reads them for its drawing.
  cShearState state;
  EXPECT_THROW(state.SubsetColor(10), std::out_of_range);
  EXPECT_THROW(state.SubsetColor(-1), std::out_of_range);
  EXPECT_THROW(state.GraphicBooleans(32), std::out_of_range);
  EXPECT_THROW(state.GraphicSingles(-1), std::out_of_range);
  EXPECT_THROW(engine.EPSgraphic(7), std::out_of_range);
  EXPECT_THROW(engine.GiveAxis(3, std::nullopt), std::out_of_range);
  EXPECT_THROW(engine.GiveMagnitude(3, 1.0f), std::out_of_range);
  EXPECT_THROW(engine.S1coord(4), std::out_of_range);
  EngineSettings v = state.Settings();
  v.Subsets.Colors.at(9) = 0xFF;
  v.Graphics.Integers.at(31) = 70000;  // a 16-bit slot
  state.Settings(v);
  EXPECT_EQ(state.SubsetColor(9), 0xFF);
  EXPECT_EQ(state.GraphicIntegers(31), static_cast<short>(70000));
  engine.EPSgraphic(6) = "never recorded";
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(engine.EPSgraphic(i), "");
  EXPECT_EQ(engine.Smag(0), 0.0f);
  EXPECT_EQ(engine.Smag(4), 0.0f);
  EXPECT_EQ(engine.S2coord(0), 0.0f);
}

// The limits each field is held to (the echo into the worksheet is tested with the worksheet):
// each box text read by its field's parser, given to the engine, and shown back by its formatter.
enum class Box { Sigma1, Sigma2, Sigma3, S1, S2, S3, Mean, Phi, R, RPrime };

std::string GiveAndShow(cProcessingShearInterface& engine, Box box, const std::string& text) {
  const GivenStressTensor& t = engine.Tensor();
  switch (box) {
    case Box::Sigma1: case Box::Sigma2: case Box::Sigma3: {
      const auto k = static_cast<std::size_t>(box) - static_cast<std::size_t>(Box::Sigma1);
      std::optional<StressAxis> axis;
      int decimals = 0;
      if (!text.empty()) axis = stress_text::ParseAxis(text, &decimals);
      engine.GiveAxis(k, axis, decimals);
      return t.AxisText(k);
    }
    case Box::S1: case Box::S2: case Box::S3: {
      const auto k = static_cast<std::size_t>(box) - static_cast<std::size_t>(Box::S1);
      engine.GiveMagnitude(k, stress_text::ParseMagnitude(text));
      return t.MagnitudeText(k);
    }
    case Box::Mean: engine.GiveMeanStress(stress_text::ParseMagnitude(text)); return t.MeanStressText();
    case Box::Phi: engine.GivePhi(stress_text::ParseRatio(text)); return t.PhiText();
    case Box::R: engine.GiveR(stress_text::ParseRatio(text)); return t.RText();
    case Box::RPrime: engine.GiveRPrime(stress_text::ParseRegimeIndex(text)); return t.RPrimeText();
  }
  return {};
}

TEST(ShearTensorFields, DefaultsClampsAndCompletion) {
  struct Case {
    const char* separator;
    Box box;
    const char* value;
    const char* shown;
  } cases[] = {
      {".", Box::Sigma1, "", "90/000"},  {".", Box::Sigma2, "", "00/090"},  {".", Box::Sigma3, "", "00/000"},
      {".", Box::Sigma1, "45/120", "45/120"}, {".", Box::Sigma2, "80.4/030", "80.4/030"},
      {".", Box::S1, "", "100"},     {".", Box::S1, "0.5", "1"},    {".", Box::S1, "-3", "1"},
      {".", Box::S2, "", "50"},      {".", Box::S3, "", "0"},       {".", Box::Mean, "", "0"},
      {".", Box::Phi, "", ""},        {".", Box::Phi, "1.5", "1.00"}, {".", Box::Phi, "-1", "0.00"},
      {",", Box::Phi, "-1", "0,00"},  {".", Box::R, "0.5", "0.50"}, {".", Box::R, "", "0.00"},
      // A text that is no number: R 0.
      {".", Box::R, "abc", "0.00"}, {".", Box::R, "0.25", "0.25"}, {",", Box::R, "0,5", "0,50"},
      {".", Box::R, "1", "1.00"}, {".", Box::R, "0.4736842", "0.4736842"},
      {".", Box::RPrime, "2.75", "2.75"}, {".", Box::RPrime, "4", "3.00"},
      {".", Box::RPrime, "-0.2", "0.00"}, {",", Box::RPrime, "1,5", "1,50"}, {".", Box::RPrime, "", "0.00"},
  };
  for (const Case& c : cases) {
    ScopedDecimalSeparator separator(c.separator);
    cProcessingShearInterface engine;
    EXPECT_EQ(GiveAndShow(engine, c.box, c.value), c.shown) << static_cast<int>(c.box) << " '" << c.value << "'";
  }
}

TEST(ShearTensorFields, RatioFollowsRAndEmptyRatiosReadZero) {
  cProcessingShearInterface engine;
  engine.GiveR(stress_text::ParseRatio("0.5"));
  EXPECT_FLOAT_EQ(engine.Tensor().sngR, 0.5f);
  engine.GiveR(stress_text::ParseRatio("abc"));
  EXPECT_FLOAT_EQ(engine.Tensor().sngR, 0.0f);

  for (const char* separator : {".", ","}) {
    ScopedDecimalSeparator s(separator);
    cProcessingShearInterface fresh;
    const std::string zero = std::string("0") + separator + "00";
    fresh.FillRatios();
    EXPECT_EQ(fresh.Tensor().PhiText(), zero);
    EXPECT_EQ(fresh.Tensor().RText(), zero);
    EXPECT_EQ(fresh.Tensor().MeanStressText(), "");
  }
}

TEST(ShearProcessing, TsmaxOfTheSigma1Sigma3Circle) {
  EXPECT_NEAR(cShearSearch::TsmaxOf(100, 10), 1.4230f, 5e-5f);
  EXPECT_NEAR(cShearSearch::TsmaxOf(100, 0), 114.59f, 0.01f);
  EXPECT_EQ(cShearSearch::TsmaxOf(50, 50), 0.0f);
  EXPECT_EQ(cShearSearch::TsmaxOf(10, 100), 0.0f);
}

TEST(ShearSeparation, FactorOfTheStandardDeviation) {
  EXPECT_FLOAT_EQ(cProcessingShearInterface::SeparationFactor(10, 4, 31, true), 5.2f);
  EXPECT_FLOAT_EQ(cProcessingShearInterface::SeparationFactor(10, 4, 31, false), 2.6f);
  EXPECT_FLOAT_EQ(cProcessingShearInterface::SeparationFactor(10, 0, 31, true), 0.0f);
  EXPECT_FLOAT_EQ(cProcessingShearInterface::SeparationFactor(10, -1, 31, false), 0.0f);
}

TEST(ShearResults, DataTypeMatchOfObservedAndPredictedFractures) {
  struct Case {
    const char* code;
    int activation;
    int match[6];  // by predicted type 0..5
  } cases[] = {
      {"HJ", 1, {3, 3, 2, 1, 2, 3}}, {"TJ", 2, {3, 3, 3, 2, 1, 3}},
      {"CJ", 1, {3, 3, 3, 3, 3, 1}}, {"UJ", 1, {1, 3, 3, 3, 3, 2}},
      {"ND", 1, {3, 1, 2, 3, 3, 3}}, {"ND", 2, {3, 2, 1, 2, 3, 3}},
      {"MJ", 3, {3, 2, 2, 2, 3, 3}}, {"ND", 0, {3, 3, 3, 3, 3, 3}},
  };
  for (const Case& c : cases)
    for (int f = 0; f <= 5; ++f)
      EXPECT_EQ(cShearSearch::DataTypeMatch(c.code, c.activation, f), c.match[f])
          << c.code << " " << c.activation << " " << f;
}
