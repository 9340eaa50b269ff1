// Separation by function value and applied tensors, on the processing worksheet.
#include "ShearSheetSupport.h"

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

using namespace shear_test;

namespace {

// Builds n distinct fault rows. The dip runs from 25 to 84 and the direction steps by 47 degrees,
// so i = 5 gives 80/235 with plunge 40. The same text serves as dip direction and trend, and the
// sense alternates between NS and ND.
std::vector<DataRow> Faults(int n) {
  std::vector<DataRow> rows;
  for (int i = 0; i < n; ++i) {
    char d[8], a[8], pl[8];
    const int dip = 25 + (i * 11) % 60, dir = (i * 47) % 360;
    std::snprintf(d, sizeof d, "%02d", dip);
    std::snprintf(a, sizeof a, "%03d", dir);
    std::snprintf(pl, sizeof pl, "%02d", dip / 2);
    rows.push_back(Fault("F" + std::to_string(i + 1), d, a, pl, a, i % 2 ? "ND" : "NS"));
  }
  return rows;
}

// Twelve data whose function values and misfits are those of a run the engine shows, with the
// statistics of that run.
struct Counted : ShearSheet {
  FakeMessageBox box;
  // Declared after the box it refers to, so the service is handed back before the box is
  // destroyed.
  ScopedService<MessageBox> boxGuard{box};
  std::vector<int> rows;
  ShearResult run;

  explicit Counted(const std::vector<float>& values) {
    FillSelected(Faults(static_cast<int>(values.size())));
    engine.TransferData(true, true);
    run.Kind = ShearResultKind::Optimisation;
    // Data are numbered from 1, so the run needs ne + 1 elements and element 0 stays unused. The
    // values and the rows vector count from 0, hence the shifts by one below.
    run.Data.resize(static_cast<size_t>(engine.Data().ne) + 1);
    for (int i = 1; i <= engine.Data().ne; ++i) {
      const int r = engine.Data().DatumGridRow[static_cast<size_t>(i)];
      rows.push_back(r);
      ShearDatumResult& d = run.Data[static_cast<size_t>(i)];
      d.GridRow = r;
      d.RowKey = engine.Data().DatumRowKey[static_cast<size_t>(i)];
      d.Used = true;
      d.Weight = 1;
      d.MisfitShown = true;
      d.FunctionValue = values[static_cast<size_t>(i - 1)];
      d.Alpha = 5;
      // The subset index takes the decimal sign in force at this moment. A test that wants "1,0"
      // must set the separator before it constructs this fixture.
      grid.TextMatrix(r, 14, "1" + mOrvaneMain::DecimalSeparator + "0");
    }
    ChangeMethodDisplay(engine, [&](MethodDisplaySettings& d) { d.ShearHistoFunction = true; });
    // Mean, deviation and maximum are handed in, not computed from the values. The thresholds in
    // the tests follow from 10, 4 and 31 whatever the twelve values are.
    FunctionStatistics(10, 4, 31);
  }
  // The run shown again with statistics of F, or of the misfit angle.
  void FunctionStatistics(float mean, float sd, float max) {
    // Position 0 holds the mean, 5 the standard deviation and 6 the maximum. The misfit angle uses
    // the same places for the first two but keeps its maximum in MaxAlpha.
    run.FunctionStats[0] = mean;
    run.FunctionStats[5] = sd;
    run.FunctionStats[6] = max;
    Show();
  }
  void MisfitStatistics(float mean, float sd, float max) {
    run.AlphaStats[0] = mean;
    run.AlphaStats[5] = sd;
    run.MaxAlpha = max;
    Show();
  }
  // Datum i (0 first) given another value; a datum moved out since is no longer in the run.
  void Function(size_t i, float value) { run.Data[i + 1].FunctionValue = value, Show(); }
  void Misfit(size_t i, float value) { run.Data[i + 1].Alpha = value, Show(); }
  // Does not present the run again by itself. The change is seen with the next Function, Misfit or
  // Show call.
  void Gone(size_t i) { run.Data[i + 1].Used = false; }
  void Show() { engine.PresentRun(run); }
  void OneByOne(bool ticked) { engine.SeparateOneByOne(ticked); }
};

// Chosen around the thresholds: 31 alone lies above 30.8, three values lie above 20.4 and six
// above 14. 20.4 and 30.8 are themselves in the list to test equality.
const std::vector<float> kTwelve = {3, 8, 12, 15, 20, 20.4f, 22, 30.8f, 31, 9, 10, 11};

}  // namespace

// The factor is the distance from mean to maximum in standard deviations, (31 - 10) / 4 = 5.25,
// shown as 5.2. The threshold is then 10 + 5.2 * 4 = 30.8. When not separating one by one, half
// the distance is taken: 2.6 and 10 + 2.6 * 4 = 20.4.
TEST(ShearSeparation, ThresholdAndCount) {
  struct Case {
    bool oneByOne;
    const char* k;
    int bar;
    const char* threshold;
    int incompatible;
  } cases[] = {{true, "5.2", 52, "30.8", 1}, {false, "2.6", 26, "20.4", 3}};
  for (const Case& c : cases) {
    Counted s(kTwelve);
    s.OneByOne(c.oneByOne);
    // The first argument tells whether data are moved or just counted, the second whether a new
    // factor is worked out from the statistics.
    s.engine.ShearCountSeparateData(false, true);
    EXPECT_EQ(s.Box("txtFunctionStep", 0).Text(), c.k);
    // The bar works in whole steps of a tenth, so its maximum is ten times the factor: 5.2 gives
    // 52.
    EXPECT_EQ(s.sheet.Ctl<forms::ScrollBar>("vscFunctionStep", 0).Max(), c.bar);
    EXPECT_EQ(s.Label("lblFunctionTreshold").Caption(), c.threshold);
    EXPECT_EQ(s.Label("lblShearNonCompatibleData").Caption(), std::to_string(c.incompatible));
    EXPECT_EQ(s.Label("lblShearCompatibleData").Caption(), std::to_string(12 - c.incompatible));
    // A value at the threshold is compatible; those above it are shown in bold.
    for (size_t i = 0; i < s.rows.size(); ++i) {
      // The caption is read back in single precision, as the values are. Compared with a double
      // 30.8, the float 30.8f would not count as equal and the boundary case would be lost.
      const bool above = kTwelve[i] > mOrvaneMain::SingleFromString(c.threshold);
      EXPECT_EQ(s.Bold(s.rows[i], 22), above) << i;
      EXPECT_EQ(s.Bold(s.rows[i], 17), above) << i;
    }
    // The flag must be down again once the bar has its new range and the call has returned.
    EXPECT_FALSE(s.link.flags.bShearvscTreshold_ChangeDesactivate);
  }
}

// A standard deviation of 0 cannot be divided by. The factor and the bar's maximum become 0 and
// the threshold falls back to the mean, 10.
TEST(ShearSeparation, NoSpreadAndTheShownFactor) {
  Counted s(kTwelve);
  s.FunctionStatistics(10, 0, 31);
  s.engine.ShearCountSeparateData(false, true);
  EXPECT_EQ(s.Box("txtFunctionStep", 0).Text(), "0");
  EXPECT_EQ(s.sheet.Ctl<forms::ScrollBar>("vscFunctionStep", 0).Max(), 0);
  EXPECT_EQ(s.Label("lblFunctionTreshold").Caption(), "10");
  // Without a new threshold the factor the step bar hands over is used.
  s.FunctionStatistics(10, 4, 31);
  // One deviation above the mean gives 10 + 1 * 4 = 14, with 15, 20, 20.4, 22, 30.8 and 31 above
  // it.
  s.engine.SeparationStepFactor(1);
  s.engine.ShearCountSeparateData(false, false);
  EXPECT_EQ(s.Label("lblFunctionTreshold").Caption(), "14");
  EXPECT_EQ(s.Label("lblShearNonCompatibleData").Caption(), "6");
  EXPECT_EQ(s.engine.Separation().NonCompatible, 6);
  EXPECT_EQ(s.engine.Separation().Threshold, 14.0f);
}

TEST(ShearSeparation, MisfitColumnIsComparedWithTheMisfitStatistics) {
  Counted s(kTwelve);
  // This switch decides which column is compared. Nine of the function values exceed the threshold
  // of 9 reached below, so a count of 0 shows that the misfit angles are used instead.
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) { d.ShearHistoFunction = false; });
  s.MisfitStatistics(5, 1, 9);
  s.Misfit(0, 8.5f);
  s.OneByOne(true);
  s.engine.ShearCountSeparateData(false, true);
  EXPECT_EQ(s.Label("lblFunctionTreshold").Caption(), "9");  // k = 4
  EXPECT_EQ(s.Label("lblShearNonCompatibleData").Caption(), "0");
  // The factor 4 is kept by the next call, so the threshold stays at 9 and 9.5 is the one misfit
  // above it.
  s.Misfit(1, 9.5f);
  s.engine.ShearCountSeparateData(false, false);
  EXPECT_EQ(s.Label("lblShearNonCompatibleData").Caption(), "1");
  EXPECT_TRUE(s.Bold(s.rows[1], 17));
  // A joint without a misfit angle shows none and is never above the threshold.
  s.run.Data[2].MisfitShown = false;
  // Data[2] is the datum that Misfit addresses as 1. Its angle of 30 is far above 9, so the count
  // of 0 can come just from MisfitShown being false.
  s.Misfit(1, 30);
  s.engine.ShearCountSeparateData(false, false);
  EXPECT_EQ(s.Label("lblShearNonCompatibleData").Caption(), "0");
}

// Runs three separation steps and undoes them in reverse order. The factor of 5.2 from the first
// step is kept by the later ones, so 30,8 is the threshold throughout and a datum is made to cross
// it by raising its value.
TEST(ShearSeparation, SeparateWarnOnceThenUndo) {
  // Must come before the fixture, whose constructor writes the subset indexes with the current
  // decimal sign.
  ScopedDecimalSeparator comma(",");
  Counted s(kTwelve);
  // The rejected index replaces the minor part, so a datum of subset 1,0 goes to 1,9.
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.IndexRejectedData = 9; });
  auto& tree = s.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  tree.Checkboxes(true);
  tree.AddRoot("Subset1,9", "1,9").Checked(true);
  tree.AddRoot("Subset1,0", "1,0").Checked(true);
  // Rows 8 and 9 lie above the threshold 30,8: one already in the rejected subset, one with a
  // one-character index; row 7 too when a second is already rejected.
  s.Function(7, 40);
  s.grid.TextMatrix(s.rows[7], 14, "1,9");
  s.grid.TextMatrix(s.rows[8], 14, "1");
  s.Function(6, 35);
  s.grid.TextMatrix(s.rows[6], 14, "2,9");
  s.OneByOne(true);
  s.box.Script({vb::vbOK});
  s.engine.ShearCountSeparateData(true, true);
  EXPECT_EQ(s.box.Count(), 1);  // once per call, though two data were already rejected
  EXPECT_EQ(s.box.Last().prompt,
            "Minor Index for rejected data is the same as for the data selected !\r\n"
            "No separation will be performed.\r\nTo deactivate this message, press Cancel");
  EXPECT_EQ(s.box.Last().title, "Data separation");
  EXPECT_EQ(s.engine.Separation().Steps, 1);
  // The subset that receives the rejected data is unticked, while the one being worked on stays
  // ticked.
  EXPECT_FALSE(tree.Node("Subset1,9")->Checked());
  EXPECT_TRUE(tree.Node("Subset1,0")->Checked());
  EXPECT_EQ(s.Cell(s.rows[8], 14), "1");
  EXPECT_EQ(s.Cell(s.rows[8], 22), "");
  EXPECT_EQ(s.Cell(s.rows[0], 14), "1,0");
  EXPECT_TRUE(s.sheet.Ctl<forms::CommandButton>("cmdShearPreviousSeparation", 1).Enabled());
  const std::vector<std::string> expected = {"MarkSelectedData(False)", "ShowNonSelectedSubsets",
                                             "HighlightSelectedSubsets"};
  const auto& calls = s.link.calls;
  // The search wants the three calls directly after one another and in this order, but lets other
  // calls come before and after them.
  EXPECT_NE(std::search(calls.begin(), calls.end(), expected.begin(), expected.end()),
            calls.end());

  // A second step moves a datum of 1,0; Cancel silences the warning for good.
  // Rows 6 and 8 were moved out (their cells emptied); row 7 kept its index.
  EXPECT_EQ(s.Cell(s.rows[6], 22), "");
  // The fixture keeps its own copy of the run, so data moved out must be marked here before
  // Function presents that run again.
  s.Gone(6);
  s.Gone(8);
  s.Function(2, 50);
  // Datum 7, with value 40 and index 1,9, is still in the run and above the threshold, so the
  // warning returns. After Cancel the third step meets the same datum without a message.
  s.box.Script({vb::vbCancel});
  s.engine.ShearCountSeparateData(true, false);
  EXPECT_EQ(s.Cell(s.rows[2], 14), "1,9");
  EXPECT_EQ(s.box.Count(), 2);
  EXPECT_FALSE(s.engine.Separation().WarningsOn);
  s.Gone(2);
  s.Function(3, 60);
  s.engine.ShearCountSeparateData(true, false);
  EXPECT_EQ(s.box.Count(), 2);
  EXPECT_EQ(s.engine.Separation().Steps, 3);

  // Undo takes back the latest step first: datum 3, then datum 2, then the data of the first step.
  s.engine.ShearPreviousSeparation();
  EXPECT_EQ(s.Cell(s.rows[3], 14), "1,0");
  s.engine.ShearPreviousSeparation();
  EXPECT_EQ(s.Cell(s.rows[2], 14), "1,0");
  s.engine.ShearPreviousSeparation();
  EXPECT_EQ(s.Cell(s.rows[8], 14), "1,0");  // a one-character index comes back completed
  // This datum was already in the rejected subset and was not moved, so undo has nothing to
  // restore for it.
  EXPECT_EQ(s.Cell(s.rows[7], 14), "1,9");
  EXPECT_EQ(s.Cell(s.rows[6], 14), "2,9");
  EXPECT_EQ(s.engine.Separation().Steps, 0);
  EXPECT_FALSE(s.sheet.Ctl<forms::CommandButton>("cmdShearPreviousSeparation", 0).Enabled());
  // The records of an undone step are gone: a new step 1 does not bring them back.
  s.grid.TextMatrix(s.rows[8], 14, "3,3");
  // With no steps left the call changes neither the cell nor the counter, which stays at 0.
  s.engine.ShearPreviousSeparation();
  EXPECT_EQ(s.Cell(s.rows[8], 14), "3,3");
  EXPECT_EQ(s.engine.Separation().Steps, 0);
}

// ---- Applied tensors ---------------------------------------------------------------------------

namespace {

// Takes the ratios as phi, then R. The result is optional because ApplyTensors accepts a list in
// which an entry may be empty.
std::optional<StressTensor> Slots(const char* s1, const char* s2, const char* s3, const char* phi,
                                  const char* R) {
  StressTensor t;
  t.Axes = {stress_text::ParseAxis(s1), stress_text::ParseAxis(s2), stress_text::ParseAxis(s3)};
  t.Phi = stress_text::ParseRatio(phi);
  t.R = stress_text::ParseRatio(R);
  return t;
}

const std::optional<StressTensor> kNormal = Slots("80/010", "10/190", "00/100", "0.1", "0.5");
// The normal tensor with its first and third axes exchanged, so the steep axis is now sigma 3 and
// the same faults get other function values.
const std::optional<StressTensor> kReverse = Slots("00/100", "10/190", "80/010", "0.2", "0.3");

}  // namespace

TEST(ShearApplyTensors, MarksValuesAndColumns) {
  ShearSheet s;
  std::vector<DataRow> rows = Faults(8);
  rows[3][DataGridColumns::colWeight] = "0";
  s.FillSelected(rows);
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
  s.engine.TransferData(false, false);
  // Mode 0 takes the weight factor itself as the weight, so the 0 entered for the fourth row
  // leaves that datum without weight.
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.WeightingMode = 0; o.Weighting = true; });
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.ShearFctMax = 180; });
  const int title = s.grid.FixedRows() - 1;

  // Tensors are numbered from 1, so element 0 is a placeholder. Giving the same tensor twice makes
  // a tie for every weighted datum.
  s.engine.ApplyTensors(2, {{}, kNormal, kNormal});
  EXPECT_EQ(s.Cell(title, 15), "Selection.");
  EXPECT_EQ(s.Cell(title, 16), "Solution 1");
  EXPECT_EQ(s.Cell(title, 17), "Solution 2");
  EXPECT_EQ(s.grid.ColWidth(15), 850);
  EXPECT_EQ(s.grid.ColWidth(17), 900);
  // Tensor n has its values in column 15 + n. The columns beyond the last tensor get width 0 and
  // so disappear from view.
  for (int c = 18; c <= 23; ++c) EXPECT_EQ(s.grid.ColWidth(c), 0) << c;
  EXPECT_EQ(s.link.activeTitle, "Function values");
  for (int i = 1; i <= s.engine.Data().ne; ++i) {
    const int r = s.engine.Data().DatumGridRow[static_cast<size_t>(i)];
    if (i == 4) {  // weight 0
      // A datum without weight is left blank; it is not marked 6 like a rejected one.
      for (int c = 15; c <= 17; ++c) EXPECT_EQ(s.Cell(r, c), "");
      continue;
    }
    EXPECT_EQ(s.Cell(r, 15), "1");  // a tie goes to the first tensor
    EXPECT_EQ(s.Cell(r, 16), s.Cell(r, 17));
  }

  // The best value is accepted up to the limit; above it the datum is rejected (6).
  s.engine.ApplyTensors(2, {{}, kReverse, kNormal});
  const int r = s.engine.Data().DatumGridRow[1];
  const float a = mOrvaneMain::SingleFromString(s.Cell(r, 16));
  const float b = mOrvaneMain::SingleFromString(s.Cell(r, 17));
  const std::string best = a <= b ? "1" : "2";
  // The limit is set to exactly the smaller value shown, which must still be accepted. Lowering it
  // by 0.1 afterwards turns the same datum into a rejected one.
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.ShearFctMax = std::min(a, b); });
  s.engine.ApplyTensors(2, {{}, kReverse, kNormal});
  EXPECT_EQ(s.Cell(r, 15), best);
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) {
    o.ShearFctMax = std::min(a, b) - 0.1f;
  });
  s.engine.ApplyTensors(2, {{}, kReverse, kNormal});
  EXPECT_EQ(s.Cell(r, 15), "6");
}

TEST(ShearApplyTensors, EmptyRatiosTakeThePreviousTensorsAndSymmetryKeepsTheVectors) {
  ShearSheet s;
  s.FillSelected(Faults(6));
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::HalfAngleSineMin; });
  s.engine.TransferData(false, false);
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.ShearFctMax = 400; });
  std::optional<StressTensor> second = kReverse;
  // With both ratios empty the second tensor has to take 0.2 and 0.3 from the one before it. The
  // third states the same numbers outright, so all three columns must agree.
  second->Phi = {};
  second->R = {};
  std::optional<StressTensor> third = kReverse;
  third->Phi = stress_text::ParseRatio("0.2");
  third->R = stress_text::ParseRatio("0.3");
  ChangeShearParameters(s.engine, [&](ShearRunParameters& p) { p.Symmetry = true; });
  // A copy taken before the call, compared exactly afterwards, shows that applying tensors with
  // symmetry on leaves the stored poles as they were.
  const std::vector<DirectionCosines> poles = s.engine.Data().PoleVector;
  s.engine.ApplyTensors(3, {{}, kReverse, second, third});
  for (int i = 1; i <= s.engine.Data().ne; ++i) {
    const int r = s.engine.Data().DatumGridRow[static_cast<size_t>(i)];
    EXPECT_EQ(s.Cell(r, 17), s.Cell(r, 16));
    EXPECT_EQ(s.Cell(r, 18), s.Cell(r, 16));
    // Without this check three blank cells would also pass as equal.
    EXPECT_NE(s.Cell(r, 16), "");
  }
  EXPECT_EQ(s.engine.Data().PoleVector, poles);
  // Without data nothing is written.
  ShearSheet empty;
  // The sheet is filled but no data are transferred, so the engine holds none and must leave the
  // marked cell alone.
  empty.Fill(Faults(2));
  empty.grid.TextMatrix(empty.FirstDataRow(), 15, "kept");
  empty.engine.ApplyTensors(1, {{}, kNormal});
  EXPECT_EQ(empty.Cell(empty.FirstDataRow(), 15), "kept");
}
