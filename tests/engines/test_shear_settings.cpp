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
  engine.Data().ne = static_cast<int>(data.size());
  engine.ResizeData(engine.Data().ne);
  size_t k = 1;
  for (const auto& [type, factor] : data) {
    engine.Data().DatumType[k] = type;
    engine.Data().WeightFactor[k] = factor;
    engine.Data().DatumWeight[k] = -7.0f;  // what an earlier weighting left
    ++k;
  }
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
    engine.Weighting(c.mode, c.on);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[1], c.weight) << c.mode << " " << c.on << " " << c.factor;
    EXPECT_EQ(engine.WeightingModeInForce(), c.mode);
  }
}

TEST(ShearWeighting, OneFocalMechanismForcesTenToTheFactorForEveryDatum) {
  for (int focal : {5, 6, 7}) {
    cProcessingShearInterface engine;
    Hold(engine, {{1, 2}, {4, 1}, {focal, 0}});
    engine.Weighting(0, true);
    EXPECT_EQ(engine.WeightingModeInForce(), 2);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[1], 100);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[2], 10);
    EXPECT_FLOAT_EQ(engine.Data().DatumWeight[3], 1);
  }
  cProcessingShearInterface none;
  none.Weighting(1, true);  // no data: only the mode and switch are stored
  EXPECT_EQ(none.WeightingModeInForce(), 1);
  EXPECT_TRUE(none.WeightingOn());
}

// What the engine holds, read as the values that hand it over and handed back, leaves it exactly
// as it was: on a fresh engine (whose defaults differ from the values' own) and on one whose ratio
// in force is not the stored ratio, as faults judged as joints keep it.
TEST(ShearSettings, HeldValuesHandedBackChangeNothing) {
  struct Held {
    ShearOptions evaluation;
    std::vector<std::string> keys;
    double ratio;
    EngineRunContext context;
    MethodDisplaySettings display;
  };
  const auto held = [](const cProcessingShearInterface& e) {
    Held h{e.Options(), {}, e.GetFctRatio(), e.Context(), e.MethodDisplay()};
    const ProcessingOptionValues o = e.OptionsInForce();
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
  };
  const auto handBack = [](cProcessingShearInterface& e) {
    e.Options(e.OptionsInForce());
    e.Context(e.Context());
    e.MethodDisplay(e.MethodDisplay());
  };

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
  set.Options(o);
  o.FctRatio = 0.7f;  // stored; the ratio in force stays 0.3 while faults count as joints
  set.Options(o);
  set.Context({"site.ovx", "site", 250, true});
  MethodDisplaySettings d;
  d.ModelledShearColor = 0xFF00FF;
  d.PlotShear = d.DilationTendency = true;
  set.MethodDisplay(d);
  const Held configured = held(set);
  ASSERT_FLOAT_EQ(configured.evaluation.Ratio, 0.3f);
  handBack(set);
  expectSame(held(set), configured);
}

TEST(ShearSettings, IndexesOutOfRangeStoreNothing) {
  cProcessingShearInterface engine;
  EXPECT_THROW(engine.SetUseSlipSense(4, true), std::out_of_range);
  EXPECT_THROW(engine.SubsetColor(10), std::out_of_range);
  EXPECT_THROW(engine.SubsetColor(-1), std::out_of_range);
  EXPECT_THROW(engine.GraphicBooleans(32), std::out_of_range);
  EXPECT_THROW(engine.GraphicSingles(-1), std::out_of_range);
  EXPECT_THROW(engine.EPSgraphic(7), std::out_of_range);
  EXPECT_THROW(engine.StressParameter(12), std::out_of_range);
  EXPECT_THROW(engine.S1coord(4), std::out_of_range);
  ChangeSettings(engine, [&](EngineSettings& v) {
    v.Subsets.Colors.at(9) = 0xFF;
    v.Graphics.Integers.at(31) = 70000;  // a 16-bit slot
  });
  EXPECT_EQ(engine.SubsetColor(9), 0xFF);
  EXPECT_EQ(engine.GraphicIntegers(31), static_cast<short>(70000));
  engine.EPSgraphic(6) = "never recorded";
  for (int i = 0; i <= 6; ++i) {
    EXPECT_EQ(engine.EPSgraphic2(i), "");
    EXPECT_EQ(engine.DXFgraphic2(i), "");
  }
  EXPECT_EQ(engine.Smag(0), 0.0f);
  EXPECT_EQ(engine.Smag(4), 0.0f);
  EXPECT_EQ(engine.S2coord(0), 0.0f);
}

// The setter's normalisation (the echo into the worksheet is tested with the worksheet).
TEST(ShearStressParameter, DefaultsClampsAndCompletion) {
  struct Case {
    const char* separator;
    int slot;
    const char* value;
    const char* returned;
    const char* held = nullptr;  // what the tensor shows when not the text returned
  } cases[] = {
      {".", 1, "", "90/000"},  {".", 2, "", "00/090"},  {".", 3, "", "00/000"},
      {".", 1, "45/120", "45/120"}, {".", 2, "80.4/030", "80.4/030"},
      {".", 4, "", "100"},     {".", 4, "0.5", "1"},    {".", 4, "-3", "1"},
      {".", 5, "", "50"},      {".", 6, "", "0"},       {".", 7, "", "0"},
      {".", 8, "", ""},        {".", 8, "1.5", "1.00"}, {".", 8, "-1", "0.00"},
      {",", 8, "-1", "0,00"},  {".", 9, "0.5", "0.50"}, {".", 9, "", "0.00"},
      // A text that is no number: the box keeps it, the tensor holds R 0.
      {".", 9, "abc", "abc0", "0"}, {".", 9, "0.25", "0.25"}, {",", 9, "0,5", "0,50"},
      // The spare field: the text is completed, the tensor keeps nothing.
      {".", 10, "", "0", ""},  {".", 11, "2.75", "2.75"}, {".", 11, "4", "3.00"},
      {".", 11, "-0.2", "0.00"}, {",", 11, "1,5", "1,50"},
  };
  for (const Case& c : cases) {
    ScopedDecimalSeparator separator(c.separator);
    cProcessingShearInterface engine;
    std::string value = c.value;
    engine.StressParameter(c.slot, value);
    EXPECT_EQ(value, c.returned) << c.slot << " '" << c.value << "'";
    // The tensor takes what the caller got back, so the tensor computed with is the one shown.
    EXPECT_EQ(engine.Tensor().FieldText(c.slot), c.held ? c.held : c.returned) << c.slot << " '" << c.value << "'";
  }
}

TEST(ShearStressParameter, RatioFollowsSlotNineAndEmptyRatiosReadZero) {
  cProcessingShearInterface engine;
  std::string value = "0.5";
  engine.StressParameter(9, value);
  EXPECT_FLOAT_EQ(engine.Tensor().sngR, 0.5f);
  value = "abc";
  engine.StressParameter(9, value);
  EXPECT_FLOAT_EQ(engine.Tensor().sngR, 0.0f);

  for (const char* separator : {".", ","}) {
    ScopedDecimalSeparator s(separator);
    cProcessingShearInterface fresh;
    const std::string zero = std::string("0") + separator + "00";
    EXPECT_EQ(fresh.StressParameter(8), zero);
    EXPECT_EQ(fresh.Tensor().FieldText(9), zero);
    EXPECT_EQ(fresh.StressParameter(7), "");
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
