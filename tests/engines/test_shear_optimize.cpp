// The automatic optimisation as an algorithm: rows made from a known tensor, the options handed
// over as a value and a start tensor given to the engine's own tensor, with no worksheet (no form,
// grid, link or display). The run it returns holds the tensor the rows were made from.
#include "ShearSearchSupport.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "geometry/ScopedDecimalSeparator.h"

#include <gtest/gtest.h>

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

// The start tensor: the truth turned about an oblique axis, sigma 1 100, sigma 3 10, R 0.5.
StressTensor StartFrom(const KnownTensor& t) {
  StressTensor start;
  for (std::size_t k = 0; k < 3; ++k) start.Axes[k] = stress_text::ParseAxis(AxisText(t.axis[k]));
  start.Magnitude = {100.0f, std::nullopt, 10.0f};
  start.Phi = StressRatio::Fixed(0.1f, 2);
  start.R = StressRatio::Fixed(0.5f, 2);
  return start;
}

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
    cProcessingShearInterface engine;
    ChangeOptionValues(engine, [](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
    ChangeOptionValues(engine, [](ProcessingOptionValues& o) { o.UseSlipSense = {true, true, true, true}; });
    const KnownTensor start = c.truth.Turned(kOblique, 20.0);
    engine.Tensor().GiveTensor(StartFrom(start));
    ASSERT_GT(LineAngle(LineOf(stress_text::ParseAxis(AxisText(start.axis[0])).Plunge,
                               stress_text::ParseAxis(AxisText(start.axis[0])).Azimuth),
                        c.truth.axis[0]),
              10.0);

    const std::optional<ShearResult> run = engine.Optimize(rows, 0, 3);
    ASSERT_TRUE(run.has_value());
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
  cProcessingShearInterface engine;
  ChangeOptionValues(engine, [](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
  engine.Tensor().GiveTensor(StartFrom(truth));
  EXPECT_FALSE(engine.Optimize(rows, 0, 0).has_value());
  EXPECT_EQ(engine.Data().ne, 3);
  rows.Mark(rows.FirstRow() + 3, true);
  EXPECT_TRUE(engine.Optimize(rows, 0, 0).has_value());
  EXPECT_EQ(engine.Data().ne, 4);
}
