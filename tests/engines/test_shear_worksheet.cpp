// The optimisation engine on its processing worksheet: the tensor controls, the data intake, the
// result columns and labels, and the grid format.
#include "ShearSheetSupport.h"

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

using namespace shear_test;

namespace {

// Compiled texts of one plane: dip, dip direction, plunge, azimuth, sense.
processing_test::CompiledSet Set(const std::string& dip, const std::string& dir,
                                 const std::string& plunge = "", const std::string& azimuth = "",
                                 const std::string& slip = "") {
  // The sixth text stays empty and the seventh is "1" in every set made here, so the sets differ
  // just by the five texts passed in. A set made from dip and direction alone has an empty line
  // and sense.
  return {dip, dir, plunge, azimuth, slip, "", "1"};
}

// Backgrounds expected on the quality labels for classes 1, 2 and 5. No test below expects class 3
// or 4, so those two colours are not pinned here.
constexpr forms::Color kClass1 = 0xFFFF80, kClass2 = 0x80FF80, kClass5 = 0x8080FF;

// Faults of varied orientation (whole degrees), all normal-sense, with slip lines down-dip.
std::vector<DataRow> Faults(int n, const std::string& sense = "ND") {
  std::vector<DataRow> rows;
  for (int i = 0; i < n; ++i) {
    // Dips run from 20 to 79 and directions from 0 to 359: the first three faults are 20/000,
    // 27/037 and 34/074. As 37 and 360 share no factor, a direction comes back only after 360
    // faults, which keeps the set far from the parallel planes that the intake warns about.
    const int dip = 20 + (i * 7) % 60;
    const int dir = (i * 37) % 360;
    char d[8], a[8];
    // Zero padding gives two digits for the dip and three for the direction, so direction 37 is
    // written "037". Both fit the eight-character buffers with their terminating null.
    std::snprintf(d, sizeof d, "%02d", dip);
    std::snprintf(a, sizeof a, "%03d", dir);
    // The same two texts serve as plane and as line, which puts the slip line exactly down the dip
    // of its plane.
    rows.push_back(Fault("F" + std::to_string(i + 1), d, a, d, a, sense));
  }
  return rows;
}

}  // namespace

// ---- The current tensor and its controls ---------------------------------------------------------

TEST(ShearSheetTensor, EachFieldIsHeldToTheLimitsOfItsBox) {
  ShearSheet s;
  const ShearTensorState& t = s.engine.Tensor();
  // Gives an axis as typed text would. An empty text is passed on as no axis rather than parsed,
  // so the engine has to supply its own value; otherwise the parser also reports the decimals
  // typed, and the engine receives them with the axis.
  auto axis = [&](std::size_t k, const std::string& text) {
    int decimals = 0;
    std::optional<StressAxis> given;
    if (!text.empty()) given = stress_text::ParseAxis(text, &decimals);
    s.engine.GiveAxis(k, given, decimals);
  };
  // With no axis given, sigma 1 reads as vertical. The next field shows the padding of the text:
  // "5/7" comes back as "05/007".
  axis(0, "");
  EXPECT_EQ(t.AxisText(0), "90/000");
  axis(1, "5/7");
  EXPECT_EQ(t.AxisText(1), "05/007");

  // Sigma 1 goes in first because it bounds the fields after it.
  s.engine.GiveMagnitude(0, 100.0f);
  EXPECT_EQ(t.MagnitudeText(0), "100");
  // The steps build on one another, since a magnitude is limited by those already held. Sigma 2
  // typed as 120 is cut to sigma 1's 100; sigma 3 may equal sigma 2 at 100; it then drops to 99.9,
  // and sigma 2 given again at 100 stays as it is.
  for (auto [k, in, out] : {std::tuple{1u, "120", "100"}, std::tuple{2u, "100", "100"},
                            std::tuple{2u, "99.9", "99.9"}, std::tuple{1u, "100", "100"}}) {
    s.engine.GiveMagnitude(k, stress_text::ParseMagnitude(in));
    EXPECT_EQ(t.MagnitudeText(k), out) << k << " " << in;
  }

  s.engine.GiveR(stress_text::ParseRatio("0.5"));
  EXPECT_EQ(t.RText(), "0.50");
  // A text that is no number reads as R 0.
  s.engine.GiveR(stress_text::ParseRatio("abc"));
  EXPECT_EQ(t.RText(), "0.00");
  s.engine.GiveRPrime(stress_text::ParseRegimeIndex("2.75"));
  EXPECT_EQ(t.RPrimeText(), "2.75");
  // The regime index is cut to its upper limit of 3, whereas 2.75 just before passes unchanged.
  s.engine.GiveRPrime(stress_text::ParseRegimeIndex("3.5"));
  EXPECT_EQ(t.RPrimeText(), "3.00");
  s.engine.GivePhi(stress_text::ParseRatio("0.3"));
  EXPECT_EQ(t.PhiText(), "0.30");
  // An empty Phi stays empty instead of turning into zero on the spot. It becomes "0.00" when
  // FillRatios runs, so a caller can still tell "not given" from zero until then.
  s.engine.GivePhi(stress_text::ParseRatio(""));
  EXPECT_EQ(t.PhiText(), "");
  s.engine.FillRatios();
  EXPECT_EQ(t.PhiText(), "0.00");
}

// A whole tensor held at once gives what the fields given one by one give.
TEST(ShearSheetTensor, HeldTensorIsWhatTheEngineHoldsOnceGiven) {
  // A tensor with gaps and out-of-range fields: one axis of three, sigma 1 below 1, sigma 2 far
  // above sigma 1, no sigma 3, and R above 1. Each of these exercises a default or a limit,
  // checked by value at the end of the test.
  GivenStressTensor partial;
  partial.GiveAxis(1, "12/034");
  partial.Given.Magnitude = {std::optional<float>(0.5f), std::optional<float>(80.0f), std::nullopt};
  partial.Given.R = stress_text::ParseRatio("1.4");
  partial.Given.Phi = stress_text::ParseRatio("0.5");
  partial.Given.RPrime = stress_text::ParseRegimeIndex("1");
  GivenStressTensor full = partial;
  full.GiveAxis(0, "80/120");
  full.GiveAxis(2, "02/300");
  // Sigma 2 is above sigma 1 on purpose, so the complete tensor also needs limiting and both ways
  // of giving it must apply the same cut.
  full.Given.Magnitude = {100.0f, 120.0f, 100.0f};
  for (const GivenStressTensor& given : {GivenStressTensor{}, partial, full}) {
    // A new sheet for each tensor keeps the fields of the previous one from filling the gaps of
    // the next.
    ShearSheet s;
    s.engine.GiveTensor(given);
    const GivenStressTensor held = cProcessingShearInterface::HeldTensor(given);
    const ShearTensorState& t = s.engine.Tensor();
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(held.AxisText(k), t.AxisText(k)) << k;
      EXPECT_EQ(held.MagnitudeText(k), t.MagnitudeText(k)) << k;
    }
    EXPECT_EQ(held.PhiText(), t.PhiText());
    EXPECT_EQ(held.RText(), t.RText());
    EXPECT_EQ(held.RPrimeText(), t.RPrimeText());
  }
  // The loop above compares two results with each other and would pass if both were wrong in the
  // same way, so the partial tensor is also checked against fixed texts. Magnitudes 0.5, 80 and
  // none become 1, 1 and 0: sigma 1 is raised to 1, sigma 2 is cut to that 1, and sigma 3 defaults
  // to 0. R 1.4 is cut to 1.
  const GivenStressTensor held = cProcessingShearInterface::HeldTensor(partial);
  EXPECT_EQ(held.AxisText(0), "90/000");
  EXPECT_EQ(held.AxisText(2), "00/000");
  EXPECT_EQ(held.MagnitudeText(0), "1");
  EXPECT_EQ(held.MagnitudeText(1), "1");
  EXPECT_EQ(held.MagnitudeText(2), "0");
  EXPECT_EQ(held.RText(), "1.00");
  EXPECT_EQ(held.PhiText(), "0.50");
  EXPECT_EQ(held.RPrimeText(), "1.00");
}

// The engine takes each field as a value: no control of the worksheet moves.
TEST(ShearSheetTensor, TakingAFieldTouchesNoControl) {
  ShearSheet s;
  // Counts the Change events of all four scroll bars together. A bar moved by the engine would
  // raise one, even if its value were put back afterwards.
  int changes = 0;
  for (const char* name : {"hscShearR", "hscShearRPrime"})
    s.sheet.Ctl<forms::ScrollBar>(name).Change = [&] { ++changes; };
  for (int i = 0; i <= 1; ++i) s.sheet.Ctl<forms::ScrollBar>("hscShearPhi", i).Change = [&] { ++changes; };
  // The texts are read before any field is given, since the check is that they stay the same,
  // whatever they start as. The boxes count the axes from 1 and the engine from 0: box 1 belongs
  // to axis 0, and box 2 to magnitude 1.
  const std::string r = s.Box("txtShearRvalue").Text(), rPrime = s.Box("txtShearRPrimeValue").Text();
  const std::string axis = s.Box("txtShearSigmaOrient", 1).Text(), s2 = s.Box("txtShearSigmaMag", 2).Text();
  s.engine.GiveR(stress_text::ParseRatio("0.4"));
  s.engine.GivePhi(stress_text::ParseRatio("0.2"));
  s.engine.GiveRPrime(stress_text::ParseRegimeIndex("2.5"));
  s.engine.GiveAxis(0, StressAxis::FromAngles(45.0f, 100.0f), 0);
  s.engine.GiveMagnitude(1, 42.0f);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(s.Box("txtShearRvalue").Text(), r);
  EXPECT_EQ(s.Box("txtShearRPrimeValue").Text(), rPrime);
  EXPECT_EQ(s.Box("txtShearSigmaOrient", 1).Text(), axis);
  EXPECT_EQ(s.Box("txtShearSigmaMag", 2).Text(), s2);
  // Shows that the value did reach the engine; without this, an engine that ignored the calls
  // would pass as well.
  EXPECT_EQ(s.engine.Tensor().RText(), "0.40");
}

// ---- The grid format -----------------------------------------------------------------------------

TEST(ShearSheetGrid, ResultColumnTitlesAndEmptiedCells) {
  ShearSheet s;
  s.FillSelected(Faults(3));
  // Column titles stand in the last of the fixed rows.
  const int title = s.grid.FixedRows() - 1;
  // A marker in the result columns tells emptied cells from untouched ones. After the format,
  // columns 15 and 23 must be blank, while 24, 38 and 39 must still hold the "x".
  for (int r = s.FirstDataRow(); r < s.grid.Rows(); ++r)
    for (int c : {15, 19, 23, 24, 38, 39}) s.grid.TextMatrix(r, c, "x");
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::CompositeTendencyMax; });
  // Both tendencies are switched on to show which one wins: column 18 is titled for slip tendency
  // first, then for dilation tendency once slip is off, and for Phi when both are off.
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) {
    d.SlipTendency = true;
    d.DilationTendency = true;
  });
  s.engine.FormatGrid();
  EXPECT_EQ(s.Cell(title, 22), " F13");
  EXPECT_EQ(s.Cell(title, 18), "TsN");
  EXPECT_EQ(s.Cell(title, 38), "Nfailure");
  // Column 38 is hidden by a zero width, yet it keeps its title and its cell texts, so code may
  // still read from it.
  EXPECT_EQ(s.grid.ColWidth(38), 0);
  EXPECT_EQ(s.grid.ColWidth(24), 2000);
  for (int r = s.FirstDataRow(); r < s.grid.Rows(); ++r) {  // the footer row included
    EXPECT_EQ(s.Cell(r, 15), "");
    EXPECT_EQ(s.Cell(r, 23), "");
    EXPECT_EQ(s.Cell(r, 24), "x");
    EXPECT_EQ(s.Cell(r, 38), "x");
    EXPECT_EQ(s.Cell(r, 39), "x");
  }
  EXPECT_EQ(s.link.activeTitle, "Optimisation Results (Resolved stress)");
  EXPECT_EQ(s.link.calls.back(), "ColumnHeaders");
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) { d.SlipTendency = false; });
  s.engine.FormatGrid();
  EXPECT_EQ(s.Cell(title, 18), "TdN");
  ChangeMethodDisplay(s.engine, [&](MethodDisplaySettings& d) { d.DilationTendency = false; });
  s.engine.FormatGrid();
  EXPECT_EQ(s.Cell(title, 18), "Phi");
}

// A resize may arrive before the first data intake. It must then return without drawing or
// touching the pointer; after an intake the same call redraws the Mohr diagram, resets the pointer
// and disables the curve update button.
TEST(ShearSheetGrid, FormResizeBeforeAnyIntakeChangesNothing) {
  ShearSheet s;
  int mohr = 0;
  s.engine.DrawMohr = [&] { ++mohr; };
  // The pointer is set to a shape other than the default that a full resize leaves behind, so an
  // early reset would show.
  s.sheet.MousePointer(forms::vbArrow);
  s.engine.FormResize(s.grid.Row());
  EXPECT_EQ(mohr, 0);
  EXPECT_EQ(s.sheet.MousePointer(), forms::vbArrow);
  s.FillSelected(Faults(5));
  s.engine.TransferData(false, false);
  // Enabled by hand first, so that the resize has something to switch off and the check below
  // cannot pass on the button's starting state.
  s.sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled(true);
  s.engine.FormResize(s.grid.Row());
  // The count covers both the intake and the resize, so a second drawing from either of them would
  // fail here.
  EXPECT_EQ(mohr, 1);
  EXPECT_EQ(s.sheet.MousePointer(), forms::vbDefault);
  EXPECT_FALSE(s.sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled());
}

// ---- Data intake -----------------------------------------------------------------------------

TEST(ShearSheetIntake, CellsBecomeDatumValues) {
  ShearSheet s;
  // The rows sit on the edges of the ranges. Dip and plunge 0 are taken as 0.01 and dip 90 as
  // 89.99, which keeps planes and lines off exactly horizontal and vertical.
  DataRow a = Fault("A", "00", "045", "00", "045", "ND");
  DataRow b = Fault("B", "90", "300", "45", "030", "IS");
  DataRow c = Fault("C", "40", "090", "10", "175", "NS");
  // The lineament is counted apart and enters neither the selected nor the valid count; the joint,
  // having no slip line, is selected but not valid. Five rows thus give 4 selected, 3 valid and 1
  // lineament.
  DataRow lineament = MakeDataRow("L", "11", Set("123", "45"));
  DataRow joint = MakeDataRow("J", "4", Set("50", "010", "", "", "XJ"));
  s.FillSelected({a, b, c, lineament, joint});
  s.engine.TransferData(false, false);
  ASSERT_EQ(s.engine.Data().ne, 3);
  EXPECT_EQ(s.engine.Data().nSelectedData, 4);
  EXPECT_FLOAT_EQ(s.engine.Data().nLineaments, 1);
  EXPECT_FLOAT_EQ(s.engine.Data().LineamentAzimuth[1], 123);
  EXPECT_FLOAT_EQ(s.engine.Data().PlaneDip[1], 0.01f);
  EXPECT_FLOAT_EQ(s.engine.Data().PlaneDipDirection[1], 45);
  EXPECT_FLOAT_EQ(s.engine.Data().LinePlunge[1], 0.01f);
  // Strike is the dip direction plus 90, brought into 0 to 180: 45 gives 135, 300 gives 390 and so
  // 30, and 90 gives 180 and so 0.
  EXPECT_FLOAT_EQ(s.engine.Data().PlaneStrike[1], 135);
  EXPECT_FLOAT_EQ(s.engine.Data().PlaneDip[2], 89.99f);
  EXPECT_FLOAT_EQ(s.engine.Data().PlaneStrike[2], 30);
  EXPECT_FLOAT_EQ(s.engine.Data().PlaneStrike[3], 0);
  EXPECT_EQ(s.engine.Data().SenseCode[2], "IS");
  EXPECT_EQ(s.engine.Data().ConfidenceCode[1], "C");
  const int first = s.FirstDataRow();
  EXPECT_EQ(s.engine.Data().DatumGridRow[1], first);
  // The two index tables mirror each other: datum to grid row, and grid row to datum. Data are
  // numbered from 1, so 0 can mark a row without a datum, here the lineament's.
  EXPECT_EQ(s.engine.Data().GridRowDatum[static_cast<size_t>(first + 2)], 3);
  EXPECT_EQ(s.engine.Data().GridRowDatum[static_cast<size_t>(first + 3)], 0);
  EXPECT_EQ(s.Label("lblShearSelectedDataValue").Caption(), "4");
  EXPECT_EQ(s.Label("lblShearValidDataValue").Caption(), "3");
  // -1 marks an axis that was not given; 0 could not, being a valid plunge and azimuth.
  EXPECT_EQ(s.engine.Data().PAxisPlunge[1], -1);  // no kinematic axes in these rows
  EXPECT_EQ(s.engine.Data().SHmaxAzimuth[1], -1);
  // Vectors for every datum of non-zero weight.
  EXPECT_NE(s.engine.Data().PoleVector[3][3], 0.0f);
}

// The two blocks cover the two ways in which the initial data count is set: taken from the
// worksheet's own count, or from the valid data when the box still holds -1.
TEST(ShearSheetIntake, InitialCountRatioAndFirstIntake) {
  {  // a new count from the worksheet
    ShearSheet s;
    std::vector<DataRow> rows = Faults(40);
    // The last five rows become planes without a slip line, which are not valid data. That leaves
    // 35 of 40, hence the ratio of 87.5 %.
    for (int i = 35; i < 40; ++i) rows[static_cast<size_t>(i)] = Fault("X", "30", "090", "", "", "XJ");
    s.FillSelected(rows);
    s.link.countInitialData = 40;
    s.link.flags.bAutoUpdate = false;
    s.link.flags.bUpdate = false;
    s.engine.TransferData(true, true);
    EXPECT_EQ(s.Box("txtShear", 0).Text(), "40");
    EXPECT_EQ(s.Box("txtShear", 0).Tag(), "40");
    EXPECT_EQ(s.Label("lblShearUsedDataRatio", 0).Caption(), "87.5 %");
    EXPECT_EQ(s.Label("lblShearUsedDataRatio", 1).Caption(), "87.5 %");
    EXPECT_EQ(s.Label("lblShearDataAfterSeparationValue").Caption(), "35");
    EXPECT_EQ(s.engine.InitialDataReset(), 35);
    EXPECT_EQ(s.engine.Data().nInitialData, 40);
    EXPECT_TRUE(s.sheet.Ctl<forms::CommandButton>("cmdUpdate").Enabled());
  }
  {  // the first intake of the tab dispatch
    ScopedDecimalSeparator comma(",");
    ShearSheet s;
    s.FillSelected(Faults(6));
    // With -1 in the box the intake fills in the count itself. The handler records every text on
    // the way, so the order is pinned too: the box passes through "0" before it shows "6". Code
    // that listens to the box sees both changes.
    s.Box("txtShear", 0).Text("-1");
    // A marker: this intake writes the first ratio label, as "100" without a percent sign, and
    // must leave the second alone.
    s.Label("lblShearUsedDataRatio", 1).Caption("kept");
    std::vector<std::string> shown;
    s.Box("txtShear", 0).Change = [&] { shown.push_back(s.Box("txtShear", 0).Text()); };
    s.engine.TransferData(false, false);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "6"}));
    EXPECT_EQ(s.engine.InitialDataReset(), 6);
    EXPECT_EQ(s.Label("lblShearUsedDataRatio", 0).Caption(), "100");
    EXPECT_EQ(s.Label("lblShearUsedDataRatio", 1).Caption(), "kept");
    EXPECT_TRUE(s.sheet.Ctl<forms::CommandButton>("cmdShearNextSeparation", 1).Enabled());
  }
}

// Focal mechanisms are counted in nT as the selection counts them, like any other datum.
TEST(ShearSheetIntake, FocalMechanismsKeepTheSelectionsCountAndSwapTheMenus) {
  ShearSheet s;
  std::vector<DataRow> rows;
  // Each row carries two compiled sets, one for each plane of the mechanism, and both become data:
  // 6 rows give 12.
  for (int i = 0; i < 6; ++i)
    rows.push_back(MakeDataRow("M" + std::to_string(i), "6", Set("60", "090", "30", "010", "ND"),
                               Set("40", "200", "20", "330", "NS")));
  s.FillSelected(rows);
  s.link.countInitialData = 12;
  s.engine.TransferData(true, true);
  EXPECT_EQ(s.engine.Data().ne, 12);
  EXPECT_TRUE(s.engine.Data().bFocalMechanisms);
  EXPECT_EQ(s.Box("txtShear", 0).Text(), "12");
  EXPECT_TRUE(s.sheet.Ctl<forms::Menu>("mnuDataSeparateFocalPlanes").Visible());
  EXPECT_FALSE(s.sheet.Ctl<forms::Menu>("mnuDataSeparateFSD").Visible());
  // The count now differs from the 12 data present. The first text written must already be 13, so
  // the box may not pass through another number on its way, unlike the first intake tested above.
  s.link.countInitialData = 13;
  s.engine.InitialDataReset(0);
  std::vector<std::string> shown;
  s.Box("txtShear", 0).Change = [&] { shown.push_back(s.Box("txtShear", 0).Text()); };
  s.engine.TransferData(true, true);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "13");
  EXPECT_EQ(s.Box("txtShear", 0).Text(), "13");
}

// Each warning has its own prompt and buttons, and Cancel silences it for later intakes. The
// optimisation commands stay disabled after Cancel, as the answer stops the message and not the
// condition behind it.
TEST(ShearSheetIntake, WarningsAndTheirCancel) {
  struct Case {
    std::vector<DataRow> rows;
    std::string prompt;
    int style;
  };
  // Twenty copies of one plane have poles that coincide, so the mean pole length is 1 and the cone
  // angle 0, the figures quoted in the prompt.
  const std::vector<DataRow> parallel(20, Fault("P", "40", "120", "40", "120", "ND"));
  std::vector<DataRow> joints(5, Fault("J", "40", "120", "", "", "XJ"));
  std::vector<DataRow> three = Faults(3);
  // The lineament makes a fourth row, yet the prompt must say "3 selected", since lineaments are
  // not part of that count.
  three.push_back(MakeDataRow("L", "11", Set("123", "45")));
  const Case cases[] = {
      {joints,
       "No valid data selected out of 5 selected.\r\nTo deactivate this message, press Cancel",
       vb::vbOKCancel},
      {three,
       "Less than 4 valid data out of 3 selected.\r\nOptimisation functions will be "
       "deactivated.\r\nTo deactivate this message, press Cancel",
       vb::vbOKCancel},
      {parallel,
       "Dispersion of planes is too small\r\nPlen= 1\r\nCone angle= 0\r\nAll selected data "
       "belong to the same family.\r\n<Yes> to proceed anyway\r\n<No> to deactivate "
       "Optimisation functions\r\n<Cancel> to deactivate this message",
       vb::vbYesNoCancel},
  };
  for (const Case& c : cases) {
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    ShearSheet s;
    ChangeContext(s.engine, [&](EngineRunContext& context) { context.AllowWarningMessages = true; });
    s.FillSelected(c.rows);
    // One answer is scripted for two intakes, and the count must still be 1 after the second.
    box.Script({vb::vbCancel});
    s.engine.TransferData(false, false);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, c.prompt);
    EXPECT_EQ(box.Last().title, "Transferring data to Rotational Optimisation");
    EXPECT_EQ(box.Last().style, c.style);
    EXPECT_FALSE(s.sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).Enabled());
    s.engine.TransferData(false, false);  // Cancel silenced it for the engine's life
    EXPECT_EQ(box.Count(), 1);
  }
  // Yes keeps the optimisation available for parallel planes, No does not.
  for (int answer : {vb::vbYes, vb::vbNo}) {
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    ShearSheet s;
    ChangeContext(s.engine, [&](EngineRunContext& c) { c.AllowWarningMessages = true; });
    s.FillSelected(parallel);
    box.Script({answer});
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 4).Enabled(),
              answer == vb::vbYes);
  }
  {  // no warnings allowed: parallel planes disable the commands silently
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    ShearSheet s;
    s.FillSelected(parallel);
    s.engine.TransferData(false, false);
    EXPECT_EQ(box.Count(), 0);
    EXPECT_FALSE(s.sheet.Ctl<forms::Menu>("mnuOptimize").Enabled());
  }
}

// Rows are present but none is selected. This differs from a selection without valid data: no
// message appears even though warnings are allowed, the counts read zero, the diagram is still
// redrawn once, and the intake still counts as done.
TEST(ShearSheetIntake, NoRowSelected) {
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  ShearSheet s;
  ChangeContext(s.engine, [&](EngineRunContext& c) { c.AllowWarningMessages = true; });
  s.Fill(Faults(4));
  int mohr = 0;
  s.engine.DrawMohr = [&] { ++mohr; };
  s.engine.TransferData(false, false);
  EXPECT_EQ(s.engine.Data().ne, 0);
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(mohr, 1);
  for (const char* name : {"lblShearSelectedDataValue", "lblShearDataAfterSeparationValue"})
    EXPECT_EQ(s.Label(name).Caption(), "0");
  EXPECT_EQ(s.Label("lblShearUsedDataRatio", 0).Caption(), "0");
  EXPECT_FALSE(s.sheet.Ctl<forms::CommandButton>("cmdShearSeparate").Enabled());
  EXPECT_FALSE(s.sheet.Ctl<forms::Menu>("mnuNext").Enabled());
  EXPECT_EQ(s.Label("lblShearCompatibleData").Caption(), "0");
  EXPECT_TRUE(s.engine.Data().bDataTransferred);
}

// After a sort the data keep their numbers and their order in the tables; what changes is the
// mapping to grid rows. The refresh has to follow the row move, or results would be written to the
// rows where the data used to be.
TEST(ShearSheetIntake, RowsRemappedAfterASort) {
  ShearSheet s;
  std::vector<DataRow> rows = Faults(4);
  rows[2] = Fault("J", "30", "090", "", "", "XJ");
  s.FillSelected(rows);
  s.engine.TransferData(false, false);
  // The joint in the third row is no datum, so datum 3 comes from the fourth row. Once that row
  // moves to the top, datum 1 is one row lower and the joint takes the bottom row.
  ASSERT_EQ(s.engine.Data().ne, 3);
  const int first = s.FirstDataRow();
  // The last row moves to the top; the plane-only row moves down by one.
  s.grid.RowPosition(first + 3, first);
  s.engine.RefreshDataRowIndex();
  EXPECT_EQ(s.engine.Data().DatumGridRow[3], first);
  EXPECT_EQ(s.engine.Data().DatumGridRow[1], first + 1);
  EXPECT_EQ(s.engine.Data().GridRowDatum[static_cast<size_t>(first)], 3);
  EXPECT_EQ(s.engine.Data().GridRowDatum[static_cast<size_t>(first + 3)], 0);  // the joint's row now
}

// ---- Processing the current tensor ---------------------------------------------------------------

TEST(ShearSheetProcess, EmptyMagnitudesDefaultsAndNoData) {
  ShearSheet s;
  s.Fill(Faults(3));
  GivenStressTensor t = s.engine.Tensor();
  // Clears the whole tensor first, so that the magnitudes are truly empty when the run starts and
  // just the axes and R are given.
  t.GiveTensor(std::nullopt);
  t.GiveAxis(0, "80/010");
  t.GiveAxis(1, "10/190");
  t.GiveAxis(2, "00/100");
  t.Given.R = stress_text::ParseRatio("0.5");
  s.engine.TakeTensor(t);
  // Old texts are planted in two result labels; a run without data has to replace them, or the
  // sheet would show figures from an earlier run.
  s.Label("lblShearAlpha", 1).Caption("old");
  s.Label("lblShearNonCompatibleData").Caption("4");
  s.Run();
  // Empty magnitudes are filled with 100 and 0 for sigma 1 and 3, and sigma 2 follows from R: 0 +
  // 0.5 * (100 - 0) = 50.
  EXPECT_EQ(s.engine.Tensor().MagnitudeText(0), "100");
  EXPECT_EQ(s.engine.Tensor().MagnitudeText(1), "50");
  EXPECT_EQ(s.engine.Tensor().MagnitudeText(2), "0");
  EXPECT_EQ(s.engine.Tensor().MeanStressText(), "0");
  EXPECT_FLOAT_EQ(s.engine.Smag(2), 50);
  EXPECT_EQ(s.Label("lblShearAlpha", 1).Caption(), "");
  EXPECT_EQ(s.Label("lblShearNonCompatibleData").Caption(), "0");
  EXPECT_NE(s.Label("lblShearWSMRegimeValue").Caption(), "");
  EXPECT_EQ(s.Cell(s.FirstDataRow(), 17), "");
}

// A datum of weight zero is passed over by the run: its result cells are blanked and its misfit is
// 0, but its stored fracture type and failure stress survive.
TEST(ShearSheetProcess, WeightZeroKeepsThePreviousFractureTypeAndEmptyCells) {
  ShearSheet s;
  std::vector<DataRow> rows = Faults(6);
  rows[1][DataGridColumns::colWeight] = "0";
  s.FillSelected(rows);
  s.Tensor({{"80/010", "10/190", "00/100"}, {"100", "50", "10"}, "", "0.1", "0.5"});
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.WeightingMode = 0; o.Weighting = true; });
  s.engine.FormatGrid();
  s.engine.TransferData(false, false);
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.WeightingMode = 0; o.Weighting = true; });
  // The tables are changed on a copy and handed back, planting values for datum 2 that the run
  // must leave as they are.
  ShearDataTables data = s.engine.Data();
  data.FractureTypeCode[2] = 5;
  data.FailureNmag[2] = 12.25f;
  s.engine.TakeData(std::move(data));
  s.engine.ProcessShear();
  const int r = s.engine.Data().DatumGridRow[2];
  EXPECT_EQ(s.engine.Data().FractureTypeCode[2], 5);
  for (int c = 15; c <= 23; ++c) EXPECT_EQ(s.Cell(r, c), "") << c;
  // 12.25 is exact in binary and lies halfway between two one-decimal texts; the tie goes to the
  // even digit, giving 12.2 and not 12.3.
  EXPECT_EQ(s.Cell(r, 38), "12.2");
  EXPECT_EQ(s.engine.Data().DatumMisfit[2], 0.0f);
  EXPECT_NE(s.Cell(s.engine.Data().DatumGridRow[1], 17), "");
}

TEST(ShearSheetProcess, TensionJointPredictedAndTsmaxFromTheBoxes) {
  ShearSheet s;
  // A vertical plane whose pole is sigma 3: its Mohr point is (S3, 0).
  s.FillSelected({MakeDataRow("T", "4", Set("89", "100", "", "", "TJ")), Fault("F", "60", "010", "60", "010", "ND")});
  s.Tensor({{"90/000", "00/010", "00/100"}, {"100", "55", "10"}, "", "0.1", "0.5"});
  s.Run();
  // The expected figure is the largest ratio of shear to normal stress that magnitudes 100 and 10
  // allow on a plane: (100 - 10) / (2 * sqrt(100 * 10)) = 45 / 31.62 = 1.4230.
  EXPECT_NEAR(s.engine.Tensor().Tsmax, 1.4230f, 5e-5f);
  EXPECT_EQ(s.engine.Data().FractureTypeCode[1], 4);
  const int r = s.engine.Data().DatumGridRow[1];
  EXPECT_EQ(s.Cell(r, 16), "TJ");
  EXPECT_EQ(s.Cell(r, 23), "T J");
  EXPECT_EQ(s.Fore(r, 23), 0x8000u);  // an observed tension joint predicted as one
  EXPECT_TRUE(s.Bold(r, 23));
  EXPECT_EQ(s.Cell(r, 17), "");  // a plane without slip line shows no misfit
}

// Pins both bold limits at equality by writing a result with chosen values. Misfit turns bold
// above 30, so 30 is plain and 30.1 bold; friction turns bold below ShearIFA, so 30 is plain and
// 29.9 bold.
TEST(ShearSheetResults, BoldMisfitAndFriction) {
  ShearSheet s;
  s.FillSelected(Faults(4));
  s.engine.TransferData(false, false);
  ChangeOptionValues(s.engine, [&](ProcessingOptionValues& o) { o.ShearIFA = 30; });
  // The first entry is a filler, because data are numbered from 1.
  const float misfits[] = {0, 30.0f, 30.1f, 5};
  const float friction[] = {0, 30.0f, 29.9f, 31};
  s.engine.ProcessShear();
  // A copy of a real result is altered, so that everything but the two fields under test stays
  // consistent with the rows in the grid.
  ShearResult result = s.engine.LastResult();
  for (int i = 1; i <= 3; ++i) {
    result.Data[static_cast<size_t>(i)].Alpha = misfits[i];
    result.Data[static_cast<size_t>(i)].Phi = friction[i];
  }
  s.engine.WriteResultColumns(result);
  const int r1 = s.engine.Data().DatumGridRow[1], r2 = s.engine.Data().DatumGridRow[2],
            r3 = s.engine.Data().DatumGridRow[3];
  EXPECT_EQ(s.Cell(r1, 17), "30");
  EXPECT_FALSE(s.Bold(r1, 17));
  EXPECT_EQ(s.Cell(r2, 17), "30.1");
  EXPECT_TRUE(s.Bold(r2, 17));
  EXPECT_FALSE(s.Bold(r1, 18));  // equal to ShearIFA
  EXPECT_TRUE(s.Bold(r2, 18));
  EXPECT_FALSE(s.Bold(r3, 18));
  EXPECT_EQ(s.Cell(r2, 18), "29.9");
}

TEST(ShearSheetResults, CriteriaColoursAndRanks) {
  ShearSheet s;
  s.FillSelected(Faults(30));
  s.engine.TransferData(false, false);
  s.engine.ProcessShear();
  auto& ratio = s.Label("lblShearQRValue", 1);
  // The ratio is the valid data over the count in the box, with 1 as its ceiling: 30 / 40 = 0.75,
  // while 30 / 20 = 1.5 is shown as 1.
  for (auto [nT, shown] : {std::pair{"40", "0.75"}, std::pair{"20", "1"}}) {
    s.Box("txtShear", 0).Text(nT);
    s.engine.ProcessShear();
    EXPECT_EQ(ratio.Caption(), shown);
    EXPECT_EQ(ratio.BackColor(), kClass1);
  }
  // A count of zero must not be divided by; the label shows 0 and goes back to the plain button
  // colour instead of a class colour.
  s.Box("txtShear", 0).Text("0");
  s.engine.ProcessShear();
  EXPECT_EQ(ratio.Caption(), "0");
  EXPECT_EQ(ratio.BackColor(), forms::vbButtonFace);

  // The class limit belongs to the better class: 0.7 is still class 1, and 0.69 falls to class 2.
  for (auto [sum, colour] : {std::pair{0.7f, kClass1}, std::pair{0.69f, kClass2}}) {
    ShearResult result = s.engine.LastResult();
    result.CLw = sum;
    s.engine.WriteResultLabels(result);
    EXPECT_EQ(s.Label("lblShearQRValue", 2).BackColor(), colour) << sum;
  }
  EXPECT_EQ(s.Label("lblShear", 33).Caption(), "QRwsm");
  EXPECT_EQ(s.Label("lblShear", 36).Caption(), "QRt");
  EXPECT_EQ(s.Label("lblShear", 47).Caption(), s.Label("lblShear", 48).Caption());
  EXPECT_EQ(s.Label("lblShear", 58).Caption(), s.Label("lblShear", 63).Caption());
  EXPECT_EQ(s.Label("lblShearSelectedDataValue").BackColor(), kClass1);  // 30 data
}

// With focal mechanisms the misfit label has its own limit, 12 being the last value of class 1.
// One caption changes and the seventh quality label is emptied and hidden.
TEST(ShearSheetResults, FocalMechanismMisfitClasses) {
  ShearSheet s;
  s.FillSelected(Faults(14));
  s.engine.TransferData(false, false);
  s.engine.ProcessShear();
  for (auto [misfit, colour] : {std::pair{12.0f, kClass1}, std::pair{12.1f, kClass2}}) {
    ShearResult result = s.engine.LastResult();
    // The flag is set on the result itself, though the rows are plain faults: the labels follow
    // the result they are given and not the data held by the engine.
    result.FocalMechanisms = true;
    result.AlphaStats[0] = misfit;  // the weighted mean of equal misfits
    s.engine.WriteResultLabels(result);
    EXPECT_EQ(s.Label("lblShearAlpha", 1).BackColor(), colour) << misfit;
  }
  EXPECT_EQ(s.Label("lblShear", 33).Caption(), "QRfmf");
  EXPECT_EQ(s.Label("lblShearQRValue", 7).Caption(), "");
  EXPECT_FALSE(s.Label("lblShearQRValue", 7).Visible());
  EXPECT_EQ(s.Label("lblShearSelectedDataValue").BackColor(), kClass2);  // 14 data
  // The input is cut down on a copy and evaluated outside the engine, so its tables keep their 14
  // data. A length of 1 says nothing about spread when there is one datum, and it gets class 5.
  ShearInput one = s.engine.Input();  // one datum: Plen and Slen are 1
  one.Resize(1);
  s.engine.WriteResultLabels(cShearSearch::Evaluate(one, s.engine.Options()));
  EXPECT_EQ(s.Label("lblShearQRValue", 5).Caption(), "1");
  EXPECT_EQ(s.Label("lblShearQRValue", 5).BackColor(), kClass5);
}

// The Mohr diagram is refreshed when its own tab 8 is in front, or from tab 6 when everything is
// asked for. Tabs 5 and 7 do not refresh it even then, and the index passed on is 8 in both cases.
TEST(ShearSheetGrid, GraphicExportRedrawsByTab) {
  ShearSheet s;
  std::vector<int> mohr;
  s.engine.RefreshMohr = [&](int index) { mohr.push_back(index); };
  struct Case {
    int tab;
    bool all;
    size_t refreshes;
  } cases[] = {{6, false, 0}, {6, true, 1}, {7, true, 0}, {8, false, 1}, {5, true, 0}};
  for (const Case& c : cases) {
    // The cases share one list, so it is emptied before each of them to count that case's calls
    // alone.
    mohr.clear();
    s.engine.TabInFront(TabInFrontOf(c.tab));
    s.engine.DrawGraphic(-1, c.all);
    EXPECT_EQ(mohr.size(), c.refreshes) << c.tab << " " << c.all;
    for (int index : mohr) EXPECT_EQ(index, 8);
  }
}

// The engine skips a control it cannot reach; every control it uses must be on the worksheet.
TEST(ShearSheetGrid, EveryControlTheEngineUsesIsOnTheWorksheet) {
  ShearSheet s;
  // A control that is missing would go unnoticed at run time, so this table has to grow with the
  // engine: add an entry when it starts to use another control. Index -1 stands for a control that
  // is not part of an indexed group.
  struct Entry {
    const char* name;
    std::vector<int> indexes;
    const char* kind;
  } entries[] = {
      {"lblShear", {15, 26, 33, 36, 47, 48, 52, 55, 58, 59, 60, 61, 63}, "Label"},
      {"lblShearAlpha", {1, 3, 5}, "Label"},
      {"lblShearQRValue", {1, 2, 3, 4, 5, 6, 7}, "Label"},
      {"lblShearSHmaxValue", {0, 1}, "Label"},
      {"lblShearUsedDataRatio", {0, 1}, "Label"},
      {"lblShearShminValue", {-1}, "Label"},
      {"lblShearWSMRegimeValue", {-1}, "Label"},
      {"lblShearCompatibleData", {-1}, "Label"},
      {"lblShearNonCompatibleData", {-1}, "Label"},
      {"lblFunctionTreshold", {-1}, "Label"},
      {"lblShearSelectedDataValue", {-1}, "Label"},
      {"lblShearValidDataValue", {-1}, "Label"},
      {"lblShearDataAfterSeparationValue", {-1}, "Label"},
      {"txtShear", {0}, "TextBox"},
      {"txtShearSigmaOrient", {1, 2, 3}, "TextBox"},
      {"txtShearSigmaMag", {1, 2, 3}, "TextBox"},
      {"txtShearPhiValue", {0, 1}, "TextBox"},
      {"txtShearRvalue", {-1}, "TextBox"},
      {"txtShearRPrimeValue", {-1}, "TextBox"},
      {"txtFunctionStep", {0}, "TextBox"},
      {"hscShearPhi", {0, 1}, "HScrollBar"},
      {"hscShearR", {-1}, "HScrollBar"},
      {"hscShearRPrime", {-1}, "HScrollBar"},
      {"vscFunctionStep", {0}, "VScrollBar"},
      {"chkSmoothing", {6}, "CheckBox"},
      {"cmdSigmaOptimize", {0, 1, 2, 3, 4}, "CommandButton"},
      {"cmdShearSeparate", {-1}, "CommandButton"},
      {"cmdShearNextSeparation", {0, 1}, "CommandButton"},
      {"cmdShearPreviousSeparation", {0, 1}, "CommandButton"},
      {"cmdShearRegressionCurvesUpdate", {0, 1}, "CommandButton"},
      {"cmdUpdate", {-1}, "CommandButton"},
      {"mnuOptimize", {-1}, "Menu"},
      {"mnuReject", {-1}, "Menu"},
      {"mnuNext", {-1}, "Menu"},
      {"mnuPrevious", {-1}, "Menu"},
      {"mnuDataSeparateFSD", {-1}, "Menu"},
      {"mnuDataSeparateFocalPlanes", {-1}, "Menu"},
      {"pgbProgress", {6, 7, 8}, "ProgressBar"},
      {"pctShearStereonet", {0, 1}, "PictureBox"},
      {"pctRegression", {0, 1, 2, 3, 4}, "PictureBox"},
      {"pctRegressionCurve", {0, 1, 2, 3}, "PictureBox"},
      {"pctMohr", {-1}, "PictureBox"},
      {"lstOptimResults", {-1}, "ListBox"},
      {"sstProcessing", {-1}, "TabStrip"},
      {"tvwSubsetManager", {-1}, "TreeView"},
      {"DataNew", {-1}, "Grid"},
  };
  for (const Entry& e : entries)
    for (int index : e.indexes) {
      forms::Control* c = s.sheet.Find(e.name, index);
      // Must stop the test here, because the next line reads the type through this pointer. The
      // type is checked as well, since a control of the right name but another kind would not
      // serve the engine.
      ASSERT_NE(c, nullptr) << e.name << "(" << index << ")";
      EXPECT_STREQ(c->TypeName(), e.kind) << e.name << "(" << index << ")";
    }
}
