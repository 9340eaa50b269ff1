// The automatic optimisation as an algorithm: rows made from a known tensor, the parameters and
// the start tensor handed as values, with no worksheet (no form, grid, link or display) and no
// engine kept between calls. The run it returns holds the tensor the rows were made from; it tells
// its progress to the feedback it is handed, which may stop it.
#include "ShearSearchSupport.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace shear_test;

namespace {

const shear_test::Vec3 kOblique = Unit(shear_test::Vec3{0.4, -0.7, 0.59});

// The processing rows of data rows, every one selected, as the worksheet's rows hold them.
void Assign(cProcessingRows& rows, const std::vector<DataRow>& data) {
  namespace dg = DataGridColumns;
  std::vector<ProcessingRow> values;
  for (const DataRow& d : data) {
    ProcessingRow r;
    r.Key = static_cast<int>(values.size()) + 1;
    r.Number = std::to_string(r.Key);
    r.Mark = RowMark::Selected;
    r.Id = d[dg::colId];
    r.Type = d[dg::colType];
    r.Plane = d[dg::colSet1Dip] + "/" + d[dg::colSet1Dip + 1];
    r.Line = d[dg::colSet1Dip + 2] + "/" + d[dg::colSet1Dip + 3];
    r.Sense = d[dg::colSet1Dip + 4];
    r.Confidence = d[dg::colConfidence];
    r.Weight = d[dg::colWeight];
    r.Activation = d[dg::colActivation];
    r.WorkingIndex = "1";
    values.push_back(std::move(r));
  }
  rows.Assign(std::move(values));
}

// The parameters of the runs: the misfit angle minimised, every slip sense used.
ShearRunParameters AlphaMinParameters() {
  ShearRunParameters p;
  p.Options.OptimFct = MisfitFunction::AlphaMin;
  p.Options.UseSlipSense = {true, true, true, true};
  return p;
}

// The start tensor: the truth turned about an oblique axis, sigma 1 100, sigma 3 10, R 0.5.
StressTensor StartFrom(const KnownTensor& t) {
  StressTensor start;
  for (std::size_t k = 0; k < 3; ++k) start.Axes[k] = stress_text::ParseAxis(AxisText(t.axis[k]));
  start.Magnitude = {100.0f, std::nullopt, 10.0f};
  start.Phi = StressRatio::Fixed(0.1f, 2);
  start.R = StressRatio::Fixed(0.5f, 2);
  return start;
}

// A feedback that records what a run tells it and asks to stop at its k-th step (0: never).
struct Recorded {
  int starts = 0, finishes = 0, count = 0, stopAt = 0;
  std::vector<int> steps;
  ProgressFeedback Feedback() {
    ProgressFeedback f;
    f.OnStart = [this](int n) {
      ++starts;
      count = n;
    };
    f.OnStep = [this](int done) { steps.push_back(done); };
    f.OnFinish = [this] { ++finishes; };
    f.OnCancelAsked = [this] { return stopAt > 0 && static_cast<int>(steps.size()) >= stopAt; };
    return f;
  }
};

shear_test::Vec3 RunAxis(const ShearResult& run, std::size_t i) {
  return LineOf(run.SigmaPlunge[i], run.SigmaAzimuth[i]);
}

}  // namespace

// Normal, strike-slip and reverse tensors; started 20 degrees away, the optimisation over levels
// 1 to 4 (all axes and R) returns the truth: axes within 3 degrees, R within 0.05, and the mean
// misfit F of the slip lines (degrees, the function minimised) below 2.
TEST(ShearOptimize, WithoutAWorksheetReturnsTheTensorTheRowsWereMadeFrom) {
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
    cProcessingRows rows;
    Assign(rows, FaultsFrom(c.truth, 60));
    const KnownTensor start = c.truth.Turned(kOblique, 20.0);
    ASSERT_GT(LineAngle(LineOf(stress_text::ParseAxis(AxisText(start.axis[0])).Plunge,
                               stress_text::ParseAxis(AxisText(start.axis[0])).Azimuth),
                        c.truth.axis[0]),
              10.0);

    Recorded progress;
    const std::optional<ShearResult> run = cProcessingShearInterface::Optimize(
        rows, AlphaMinParameters(), StartFrom(start), OptimObject::All, OptimLevels::L1To4, progress.Feedback());
    ASSERT_TRUE(run.has_value());
    // The progress: four levels of twelve searches, told as it goes up, to its end.
    EXPECT_EQ(progress.starts, 1);
    EXPECT_EQ(progress.count, 48);
    ASSERT_FALSE(progress.steps.empty());
    EXPECT_TRUE(std::is_sorted(progress.steps.begin(), progress.steps.end()));
    EXPECT_EQ(progress.steps.back(), 48);
    EXPECT_EQ(progress.finishes, 1);
    EXPECT_EQ(run->Kind, ShearResultKind::Optimisation);
    EXPECT_EQ(run->Count(), 60);
    EXPECT_LT(LineAngle(RunAxis(*run, 1), c.truth.axis[0]), 3.0);
    EXPECT_LT(LineAngle(RunAxis(*run, 3), c.truth.axis[2]), 3.0);
    ASSERT_TRUE(run->Tensor.has_value());
    ASSERT_TRUE(run->Tensor->R.Value.has_value());
    EXPECT_NEAR(*run->Tensor->R.Value, c.truth.R, 0.05);
    EXPECT_LT(run->FunctionStats[0], 2.0f);
    EXPECT_LT(run->AlphaStats[0], 2.0f);
    // Every datum was used and fits.
    for (int k = 1; k <= run->Count(); ++k) {
      const ShearDatumResult& d = run->Data[static_cast<std::size_t>(k)];
      EXPECT_TRUE(d.Used) << k;
      EXPECT_LT(d.Alpha, 10.0f) << k;
    }
  }
}

// Fewer than four data give no run (the optimisation is off, as the tab says), and rows the
// selection does not mark are not taken in.
TEST(ShearOptimize, FewerThanFourMarkedDataGiveNoRun) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(80, 30, 2, 125, 0.3);
  cProcessingRows rows;
  Assign(rows, FaultsFrom(truth, 10));
  for (int r = rows.FirstRow() + 3; r <= rows.LastRow(); ++r) rows.Mark(r, false);
  const auto optimize = [&] { return cProcessingShearInterface::Optimize(rows, AlphaMinParameters(), StartFrom(truth), OptimObject::All,
                                               OptimLevels::L1, {});
  };
  EXPECT_FALSE(optimize().has_value());
  rows.Mark(rows.FirstRow() + 3, true);
  const std::optional<ShearResult> four = optimize();
  ASSERT_TRUE(four.has_value());
  EXPECT_EQ(four->Count(), 4);
}

// A run depends on its arguments alone: a run on other rows and with other parameters between
// two runs of the same arguments leaves the second equal to the first, datum by datum.
TEST(ShearOptimize, NothingIsKeptBetweenRuns) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(5, 40, 3, 130, 0.5), other = MakeTensor(80, 30, 2, 125, 0.3);
  cProcessingRows rows, otherRows;
  Assign(rows, FaultsFrom(truth, 30));
  Assign(otherRows, FaultsFrom(other, 45));
  const StressTensor start = StartFrom(truth.Turned(kOblique, 15.0));
  const std::optional<ShearResult> first = cProcessingShearInterface::Optimize(rows, AlphaMinParameters(), start, OptimObject::All,
                                                                                          OptimLevels::L1To3, {});
  ShearRunParameters otherParameters = AlphaMinParameters();
  otherParameters.Options.OptimFct = MisfitFunction::FrictionMin;
  otherParameters.Symmetry = true;
  ASSERT_TRUE(cProcessingShearInterface::Optimize(otherRows, otherParameters, StartFrom(other), OptimObject::All,
                                                  OptimLevels::L1To3, {})
                  .has_value());
  const std::optional<ShearResult> second = cProcessingShearInterface::Optimize(rows, AlphaMinParameters(), start, OptimObject::All,
                                                                                          OptimLevels::L1To3, {});
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  ASSERT_EQ(first->Count(), 30);
  ASSERT_EQ(second->Count(), first->Count());
  ASSERT_TRUE(first->Tensor.has_value() && second->Tensor.has_value());
  EXPECT_EQ(first->Tensor->R.Value, second->Tensor->R.Value);
  for (std::size_t a = 1; a <= 3; ++a) EXPECT_EQ(LineAngle(RunAxis(*first, a), RunAxis(*second, a)), 0.0) << a;
  EXPECT_EQ(first->FunctionStats, second->FunctionStats);
  for (int k = 1; k <= first->Count(); ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    EXPECT_EQ(first->Data[i].Alpha, second->Data[i].Alpha) << k;
    EXPECT_EQ(first->Data[i].FunctionValue, second->Data[i].FunctionValue) << k;
  }
}

// A feedback that asks to stop at the k-th step of the run stops it there: no result, no step told
// after the k-th, the report ended. The first step, one inside the searches and the last (the
// run's end, before the tensor found is applied) are each a place to stop. One object at a time
// counts the same steps: one axis or the ratio alone.
TEST(ShearOptimize, AFeedbackThatAsksToStopEndsTheRunWithNoResult) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(5, 40, 3, 130, 0.5);
  cProcessingRows rows;
  Assign(rows, FaultsFrom(truth, 30));
  const StressTensor start = StartFrom(truth.Turned(kOblique, 15.0));
  struct Case {
    const char* name;
    OptimObject object;
    OptimLevels levels;
  } const cases[] = {{"all", OptimObject::All, OptimLevels::L1To2},
                     {"sigma 2", OptimObject::Sigma2, OptimLevels::L2To3},
                     {"ratio", OptimObject::Ratio, OptimLevels::L3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorded whole;
    ASSERT_TRUE(cProcessingShearInterface::Optimize(rows, AlphaMinParameters(), start, c.object, c.levels,
                                                    whole.Feedback())
                    .has_value());
    const int steps = static_cast<int>(whole.steps.size());
    ASSERT_GE(steps, 3);
    EXPECT_EQ(whole.steps.back(), whole.count);
    for (const int k : {1, steps / 2, steps}) {
      SCOPED_TRACE("stop at step " + std::to_string(k));
      Recorded stopped;
      stopped.stopAt = k;
      EXPECT_FALSE(cProcessingShearInterface::Optimize(rows, AlphaMinParameters(), start, c.object, c.levels,
                                                       stopped.Feedback())
                       .has_value());
      EXPECT_EQ(static_cast<int>(stopped.steps.size()), k);
      EXPECT_EQ(stopped.starts, 1);
      EXPECT_EQ(stopped.finishes, 1);
    }
  }
}

// A run on its own writes nothing beside the data file its parameters name: the stress-solution
// line is the worksheet's, written when its tab runs.
TEST(ShearOptimize, ARunWritesNoSolutionFileBesideTheDataFileItsParametersName) {
  ScopedDecimalSeparator dot(".");
  const KnownTensor truth = MakeTensor(80, 30, 2, 125, 0.3);
  cProcessingRows rows;
  Assign(rows, FaultsFrom(truth, 20));
  const std::filesystem::path folder = testsupport::MakeTempFolder("orvane_optimize_");
  ShearRunParameters parameters = AlphaMinParameters();
  parameters.Context.FilePathName = (folder / "site.ovx").string();
  const std::optional<ShearResult> run = cProcessingShearInterface::Optimize(
      rows, parameters, StartFrom(truth.Turned(kOblique, 10.0)), OptimObject::All, OptimLevels::L1, {});
  ASSERT_TRUE(run.has_value());
  EXPECT_FALSE(std::filesystem::exists(mOrvaneSolutionFile::SolutionFilePath(parameters.Context.FilePathName)));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}
