// The stress tensor controls of the optimisation tab as plain data: limits, derivations, the
// exchange of axes across regime bands, rotation steps and the order of the engine calls.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "processing/cStressTensorEditor.h"

namespace {

using Step = cStressTensorEditor::Step;

float Num(const std::string& t) { return mOrvaneMain::SingleFromString(t); }

DirectionCosines Axis(const std::string& text) {
  cOrvaneSub sub;
  float pl = 0, az = 0;
  DirectionCosines v{};
  sub.StdOrientVec(text, v, pl, az);
  return v;
}
// Folded into 0 to 90 degrees because an axis has no sense: 170 degrees between the two vectors
// means 180 - 170 = 10 degrees between the axes.
float Angle(const std::string& a, const std::string& b) {
  float angle = 0;
  cOrvaneSub().AngleVector(Axis(a), Axis(b), angle);
  return angle > 90.0f ? 180.0f - angle : angle;
}
float Plunge(const std::string& a) {
  float pl = 0, az = 0;
  cOrvaneSub().StdOrient(a, pl, az);
  return pl;
}

// An editor on a tensor, its fields handed to a real optimisation engine (with no worksheet),
// every other request recorded.
struct Bench {
  // Members are built in the order they stand here, so the comma is in force before the rest is
  // built and before the constructor parses texts such as "0,50".
  ScopedDecimalSeparator comma{","};
  // The editor works on this tensor, while the engine below has its own and gets only what the
  // hooks hand over. The checks compare the two.
  cProcessingCurrentTensor current;
  cProcessingShearInterface engine;
  std::vector<Step> steps;
  std::vector<std::string> pushes;  // the fields handed to the engine
  std::vector<std::string> messages;
  bool autoUpdate = true;
  bool applyShown = false;  // the Apply command
  // Built last because Hooks() captures this: the logs, flags and engine the hooks touch exist
  // before the editor can call them.
  cStressTensorEditor editor{current, Hooks()};

  // The Axis, Magnitude, Phi, R and RPrime hooks work alike: they log the field, give it to the
  // engine and answer with the engine's tensor. Run drops its int argument, so the tests can check
  // the order and number of steps but not what went with them.
  cStressTensorEditor::Hooks Hooks() {
    cStressTensorEditor::Hooks h;
    h.Axis = [this](std::size_t k, const std::optional<StressAxis>& axis, int decimals) -> const GivenStressTensor& {
      pushes.push_back("Sigma " + std::to_string(k + 1));
      engine.GiveAxis(k, axis, decimals);
      return engine.Tensor();
    };
    h.Magnitude = [this](std::size_t k, std::optional<float> value) -> const GivenStressTensor& {
      pushes.push_back("S" + std::to_string(k + 1));
      engine.GiveMagnitude(k, value);
      return engine.Tensor();
    };
    h.Phi = [this](const StressRatio& phi) -> const GivenStressTensor& {
      pushes.push_back("Phi");
      engine.GivePhi(phi);
      return engine.Tensor();
    };
    h.R = [this](const StressRatio& r) -> const GivenStressTensor& {
      pushes.push_back("R");
      engine.GiveR(r);
      return engine.Tensor();
    };
    h.RPrime = [this](const RegimeIndexValue& rPrime) -> const GivenStressTensor& {
      pushes.push_back("R'");
      engine.GiveRPrime(rPrime);
      return engine.Tensor();
    };
    h.Run = [this](Step s, int) { steps.push_back(s); };
    h.AutoUpdate = [this] { return autoUpdate; };
    h.ShowApply = [this](bool shown) { applyShown = shown; };
    h.UpdatePending = [] { return false; };
    h.Message = [this](const std::string&, const std::string& text) { messages.push_back(text); };
    return h;
  }

  // S1, S2, S3, R, Phi as the boxes and the tensor hold them, with the axes of a normal regime.
  Bench(const std::string& s1 = "100", const std::string& s2 = "50", const std::string& s3 = "0",
        const std::string& r = "0,50", const std::string& phi = "0,00") {
    // With Sigma 1 vertical R' equals R, which is why the text r serves for both below.
    SetAxes("90,000/000,000", "00,000/000,000", "00,000/090,000");
    current.Edit([&](GivenStressTensor& t) {
      t.Given.Magnitude = {stress_text::ParseMagnitude(s1), stress_text::ParseMagnitude(s2),
                           stress_text::ParseMagnitude(s3)};
    });
    // R goes through the editor so that its box text is set too; the other values go straight into
    // the tensor. Nothing checks that they agree: 100, 50, 10 is used with R 0,50 although (50 -
    // 10) / (100 - 10) is 0,44.
    editor.SetRText(r);
    current.Edit([&](GivenStressTensor& t) { t.Given.Phi = stress_text::ParseRatio(phi); });
    current.Edit([&](GivenStressTensor& t) { t.Given.RPrime = stress_text::ParseRegimeIndex(r); });
    // The editor compares a new R' with this remembered one to decide which axes to exchange, so
    // it has to match the R' just written into the tensor.
    editor.sngCurrentRPrime = Num(r);
  }
  // The tensor counts the axes from 0, the editor's boxes and Tags from 1. The Tags are read back
  // from the tensor, so both hold the same text.
  void SetAxes(const std::string& a1, const std::string& a2, const std::string& a3) {
    current.Edit([&](GivenStressTensor& t) {
      t.GiveAxis(0, a1);
      t.GiveAxis(1, a2);
      t.GiveAxis(2, a3);
    });
    for (std::size_t a = 1; a <= 3; ++a) editor.OrientTag[a] = current.Given().AxisText(a - 1);
  }
  // The axis boxes as they show the current tensor.
  cStressTensorEditor::AxisTexts Boxes() const {
    cOrvaneFunctions f;
    cStressTensorEditor::AxisTexts boxes{};
    for (std::size_t a = 1; a <= 3; ++a) boxes[a] = f.StringFormatORD(current.Given().AxisText(a - 1), 0);
    return boxes;
  }
  int Count(Step s) const { return static_cast<int>(std::count(steps.begin(), steps.end(), s)); }
  // Keys typed into an emptied ratio box; the R box gives each text it shows.
  void Type(int box, const std::string& text) {
    // Plays the text box: it grows by the key the editor returns, not the one pressed, and 0 adds
    // nothing. "1.5" thus becomes "1", "1," and "1,5", and box 0 hands each of these to SetRText
    // in turn.
    std::string typed;
    for (char c : text) {
      const int key = editor.RatioKeyPress(box, static_cast<unsigned char>(c), typed);
      if (key == 0) continue;
      typed += static_cast<char>(key);
      if (box == 0) editor.SetRText(typed);
    }
  }
};

// ---- Axes ------------------------------------------------------------------------------------

TEST(StressTensorEditorAxes, TypedAxisIsKeptAndTheOthersAreMadeOrthogonal) {
  struct Case { int kept; std::string typed; std::string shown; };
  // Plunge and azimuth are rounded to whole degrees, 45.6/123.4 to 46/123. An azimuth of 359.6 is
  // shown as 360, not as 000.
  const Case cases[] = {{1, "45.6/123.4", "46/123"}, {2, "30/200", "30/200"}, {3, "10/359.6", "10/360"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Bench b;
    b.editor.SetRText("0,30");
    cStressTensorEditor::AxisTexts boxes = b.Boxes();
    boxes[static_cast<std::size_t>(c.kept)] = c.typed;
    for (char ch : std::string("1")) b.editor.OrientKeyPress(c.kept, ch, boxes);  // a digit shows Apply
    EXPECT_TRUE(b.applyShown);
    EXPECT_EQ(b.editor.intEditedSigmaAxis, c.kept);
    EXPECT_EQ(b.editor.OrientKeyPress(c.kept, 13, boxes), 0);
    const auto k = static_cast<std::size_t>(c.kept);
    // The box keeps the typed axis in whole degrees; the tensor holds it with three decimals.
    EXPECT_EQ(b.editor.Orient[k], c.shown);
    // The tensor keeps the rounded axis, not the typed one, so box and tensor agree.
    EXPECT_NEAR(Angle(b.current.Given().AxisText(k - 1), c.shown), 0.0f, 0.01f);
    EXPECT_EQ(b.engine.Tensor().AxisText(k - 1), c.shown);
    EXPECT_FALSE(b.applyShown);
    EXPECT_NEAR(Angle(b.current.Given().AxisText(0), b.current.Given().AxisText(1)), 90.0f, 0.01f);
    EXPECT_NEAR(Angle(b.current.Given().AxisText(1), b.current.Given().AxisText(2)), 90.0f, 0.01f);
    EXPECT_NEAR(Angle(b.current.Given().AxisText(2), b.current.Given().AxisText(0)), 90.0f, 0.01f);
    for (std::size_t a = 1; a <= 3; ++a) {
      if (a == k) continue;
      // Whole degrees in the box, three decimals in the Tag.
      EXPECT_EQ(b.editor.OrientTag[a], b.current.Given().AxisText(a - 1));
      // Two digits of plunge and three of azimuth, each with three decimals: "05,000/100,000" has
      // 14 characters.
      EXPECT_EQ(b.editor.OrientTag[a].size(), 14u) << b.editor.OrientTag[a];
      EXPECT_EQ(b.editor.Orient[a], cOrvaneFunctions().StringFormatORD(b.current.Given().AxisText(a - 1), 0));
      EXPECT_EQ(b.engine.Tensor().AxisText(a - 1), b.current.Given().AxisText(a - 1));
    }
    // Processed, stored and drawn, then the stability check.
    const std::vector<Step> tail(b.steps.end() - 5, b.steps.end());
    EXPECT_EQ(tail, (std::vector<Step>{Step::Process, Step::SaveTensor, Step::DrawPlot,
                                       Step::EnableUncertainties, Step::StabilityCheck}));
  }
}

// R' comes from R and the axis with the largest plunge: R for Sigma 1, 2 - R for Sigma 2, 2 + R
// for Sigma 3. R 0,3 therefore gives 0,30, 1,70 or 2,30, written with two decimals.
TEST(StressTensorEditorAxes, RPrimeFollowsTheSteepestAxis) {
  struct Case { std::string a1, a2, a3, r, rPrime; };
  const Case cases[] = {
      {"90/000", "00/000", "00/090", "0,3", "0,30"},
      {"00/000", "90/000", "00/090", "0,3", "1,70"},
      {"00/000", "00/090", "90/000", "0,3", "2,30"},
      {"00/090", "00/000", "90/000", "0,50", "2,50"},
      {"00/000", "90/000", "00/090", "1,00", "1,00"},
      {"45/000", "45/180", "00/090", "0,25", "0,25"},  // a tie goes to Sigma 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a1 + " " + c.a2 + " " + c.a3 + " R " + c.r);
    Bench b;
    b.editor.SetRText(c.r);
    EXPECT_EQ(b.editor.RPrimeOf(c.a1, c.a2, c.a3), c.rPrime);
  }
}

// A refusal gives one message and leaves the tensor, the engine, the steps and the Apply command
// as they were.
TEST(StressTensorEditorAxes, AxesThatCannotBeMadeOrthogonalAreRefusedUnchanged) {
  struct Case { std::string a1, a2, a3; int kept; };
  const Case cases[] = {
      {"80/000", "70/010", "60/350", 1},  // all three within 45 degrees
      {"30/100", "30/100", "00/010", 1},  // the kept axis and the next coincide
      {"00/010", "30/100", "30/100", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a1 + " " + c.a2 + " " + c.a3);
    Bench b;
    const GivenStressTensor before = b.current.Given();
    b.applyShown = true;
    // A variable, because the kept axis is passed by reference and may be changed by the call.
    // Slot 0 of the texts is empty as the boxes count from 1.
    int kept = c.kept;
    EXPECT_FALSE(b.editor.ApplySigmaOrientations(kept, {"", c.a1, c.a2, c.a3}));
    ASSERT_EQ(b.messages.size(), 1u);
    EXPECT_NE(b.messages[0].find("orthogonal"), std::string::npos);
    EXPECT_EQ(b.current.Given(), before);
    EXPECT_TRUE(b.pushes.empty());
    EXPECT_TRUE(b.steps.empty());
    EXPECT_TRUE(b.applyShown);
  }
}

// A kept axis of 0 is taken as 3 and written back to the caller's variable; Sigma 3 then keeps its
// exact value.
TEST(StressTensorEditorAxes, KeptAxisZeroIsSigmaThree) {
  Bench b;
  int kept = 0;
  ASSERT_TRUE(b.editor.ApplySigmaOrientations(kept, {"", "80/010", "10/190", "05/100"}));
  EXPECT_EQ(kept, 3);
  EXPECT_EQ(b.current.Given().AxisText(2), "05,000/100,000");
}

// The second argument of RotationStep is the new position of the bar, not an increment: 5 and then
// 10 leave Sigma 1 and Sigma 3 10 degrees from the start, not 15. Sigma 2, the turning axis,
// stays.
TEST(StressTensorEditorAxes, ArrowClicksTurnTheTensorAboutTheAxis) {
  Bench b;
  const GivenStressTensor start = b.current.Given();
  b.editor.RotationStep(2, 5);
  b.editor.RotationStep(2, 10);
  EXPECT_EQ(b.editor.RotationText[2], "10");
  EXPECT_EQ(b.editor.RotationTag[2], "10");
  // (A horizontal axis is rotated as plunging 0.1 degree.)
  EXPECT_NEAR(Angle(b.current.Given().AxisText(0), start.AxisText(0)), 10.0f, 0.15f);
  EXPECT_NEAR(Angle(b.current.Given().AxisText(2), start.AxisText(2)), 10.0f, 0.15f);
  EXPECT_NEAR(Angle(b.current.Given().AxisText(1), start.AxisText(1)), 0.0f, 0.05f);
  // Each step reprocesses and redraws, and never stores the tensor.
  EXPECT_EQ(b.Count(Step::Process), 2);
  EXPECT_EQ(b.Count(Step::SaveTensor), 0);
  // Each step blanks all four stability curves: they belong to the tensor before it.
  EXPECT_EQ(b.Count(Step::ClearAxisStability), 6);
  // Each step clears three axis curves and one R curve, which makes 6 and 2 after two steps.
  EXPECT_EQ(b.Count(Step::ClearRStability), 2);
  EXPECT_EQ(b.editor.intLastRotationAxis, 2);
}

// Angles are held within -90 to 90 and a text that is no number counts as 0, for which nothing is
// reprocessed. Sigma 1 is at right angles to the turning Sigma 3, so the angle it moves equals the
// turn; Angle() folds -90 to 90.
TEST(StressTensorEditorAxes, TypedRotationAngleIsLimitedAndAppliedFromTheRememberedAngle) {
  struct Case { std::string typed; int bar; std::string shown; float turned; };
  const Case cases[] = {{"120", 90, "90", 90.0f}, {"-95", -90, "-90", 90.0f}, {"30", 30, "30", 30.0f},
                        {"0", 0, "0", 0.0f}, {"abc", 0, "0", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Bench b;
    const GivenStressTensor start = b.current.Given();
    b.editor.RotationAngleShown(3, c.typed);
    EXPECT_EQ(b.editor.RotationAngleKeyPress(3, 13), 0);
    EXPECT_EQ(b.editor.RotationBar[3], c.bar);
    EXPECT_EQ(b.editor.RotationText[3], c.shown);
    EXPECT_NEAR(Angle(b.current.Given().AxisText(0), start.AxisText(0)), c.turned, 0.05f);
    EXPECT_EQ(b.Count(Step::Process), c.turned == 0.0f ? 0 : 1);
  }
}

// Ending a rotation makes the turned position the new start: the tensor agrees with the Tags, and
// the bar, text and remembered angle of the axis return to 0.
TEST(StressTensorEditorAxes, EndOfARotationAdoptsTheTagsAndResetsTheAxis) {
  Bench b;
  b.editor.RotationStep(1, 20);
  b.editor.EndAxisRotation(1);
  EXPECT_EQ(b.Count(Step::RotationEnded), 1);
  EXPECT_EQ(b.editor.RotationBar[1], 0);
  EXPECT_EQ(b.editor.RotationText[1], "0");
  EXPECT_EQ(b.editor.RotationTag[1], "0");
  EXPECT_EQ(b.current.Given().AxisText(1), b.editor.OrientTag[2]);
  EXPECT_EQ(b.current.Given().AxisText(2), b.editor.OrientTag[3]);
  // A typed angle after the reset turns by the typed angle.
  const GivenStressTensor start = b.current.Given();
  // A typed angle is applied as the difference from the remembered one. Were 20 still remembered,
  // 15 would turn the axes back by 5 degrees.
  b.editor.RotationAngleShown(1, "15");
  b.editor.ApplyRotationAngle(1);
  EXPECT_NEAR(Angle(b.current.Given().AxisText(1), start.AxisText(1)), 15.0f, 0.05f);
}

// Each row holds a key and what the four filters return for it; 0 swallows the key. A point
// becomes the decimal comma in the orientation and ratio boxes and is refused in the others. Only
// the orientation box turns 233 into '2' and ':' into '/'.
TEST(StressTensorEditorAxes, KeyFilters) {
  Bench b;
  struct Case { int key, orient, angle, magnitude, ratio; };
  const Case cases[] = {
      {'5', '5', '5', '5', '5'},   {'/', '/', '/', '/', '/'},  {8, 8, 8, 8, 8},
      {'.', ',', 0, 0, ','},       {'-', 0, '-', 0, '-'},      {'a', 0, 0, 0, 0},
      {233, '2', 0, 0, 0},         {':', '/', 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(b.editor.OrientKeyPress(1, c.key, b.Boxes()), c.orient);
    EXPECT_EQ(b.editor.RotationAngleKeyPress(1, c.key), c.angle);
    EXPECT_EQ(b.editor.MagnitudeKeyPress(1, c.key, "100"), c.magnitude);
    EXPECT_EQ(b.editor.RatioKeyPress(0, c.key, "0,50"), c.ratio);
  }
  // A key that passes in a ratio box forgets the edited axis.
  b.editor.intEditedSigmaAxis = 2;
  b.editor.RatioKeyPress(1, '1', "0,50");
  EXPECT_EQ(b.editor.intEditedSigmaAxis, 0);
}

// ---- Magnitudes --------------------------------------------------------------------------------

TEST(StressTensorEditorMagnitudes, LimitsOrderAndDerivations) {
  // The columns are the state before, the box and its typed text, then the box texts, R text and
  // bar, and S3 as the tensor holds it afterwards.
  struct Case {
    const char* name;
    std::string s1, s2, s3, r, phi;
    int box;
    std::string typed;
    std::string b1, b2, b3, rText;
    int rBar;
    std::string s3Held;
  };
  // S3 60 is held to the old S2 of 50, then S2 becomes 50 + 0,5 * (100 - 50) = 75. S2 10 under S3
  // 30 pulls S3 down to 10, so R is 0. With S1 = S3 the quotient for R would be 0 / 0, and R stays
  // 0,40. S1 0 is raised to 1, which gives S2 0,5.
  const Case cases[] = {
      {"S1 above 100", "100", "50", "0", "0,50", "0,00", 1, "150", "100", "50", "0", "0,50", 50, "0"},
      {"S2 above S1", "80", "40", "0", "0,50", "0,00", 2, "90", "80", "80", "0", "1", 100, "0"},
      {"S3 above S2", "100", "50", "0", "0,50", "0,00", 3, "60", "100", "75", "50", "0,50", 50, "50"},
      {"S2 below S3", "100", "50", "30", "0,29", "0,30", 2, "10", "100", "10", "10", "0", 0, "10"},
      {"S1 = S3", "100", "100", "100", "0,40", "1,00", 2, "100", "100", "100", "100", "0,40", 40, "100"},
      {"S1 below 1", "100", "0", "0", "0,50", "0,00", 1, "0", "1", "0,5", "0", "0,50", 50, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b(c.s1, c.s2, c.s3, c.r, c.phi);
    EXPECT_EQ(b.editor.MagnitudeKeyPress(c.box, 13, c.typed), 0);
    EXPECT_EQ(b.editor.Magnitude[1], c.b1);
    EXPECT_EQ(b.editor.Magnitude[2], c.b2);
    EXPECT_EQ(b.editor.Magnitude[3], c.b3);
    EXPECT_EQ(b.editor.RText, c.rText);
    EXPECT_EQ(b.current.Given().RText(), b.editor.RText);
    EXPECT_EQ(b.editor.RBar, c.rBar);
    EXPECT_EQ(b.current.Given().MagnitudeText(2), c.s3Held);
    // The engine never holds S2 below S3.
    EXPECT_GE(Num(b.engine.Tensor().MagnitudeText(1)), Num(b.engine.Tensor().MagnitudeText(2)));
    EXPECT_EQ(b.steps.back(), c.box == 2 ? Step::EnableUncertainties : Step::DrawPlot);
  }
}

// Phi is S3 / S1. The typed 60 is limited to 50, so 50 / 100 = 0,50 goes to both Phi boxes and
// bars. R is held, so S2 has to move.
TEST(StressTensorEditorMagnitudes, S3SetsPhiWhoseBarsRecomputeS2) {
  Bench b("100", "50", "0", "0,5", "0,00");
  b.editor.ApplySigmaMagnitude(3, "60");
  EXPECT_EQ(b.editor.PhiText[0], "0,50");
  EXPECT_EQ(b.editor.PhiText[1], "0,50");
  EXPECT_EQ(b.editor.PhiBar[0], 50);
  EXPECT_EQ(b.editor.PhiBar[1], 50);
  EXPECT_EQ(b.editor.Magnitude[2], "75");
  EXPECT_EQ(b.current.Given().MagnitudeText(1), "75");
  EXPECT_EQ(Num(b.editor.RText), 0.5f);
}

// S3 follows first, 0,10 * 80 = 8, and S2 is computed from it: 8 + 0,50 * (80 - 8) = 44.
TEST(StressTensorEditorMagnitudes, S1KeepsRAndPhi) {
  Bench b("100", "55", "10", "0,50", "0,10");
  b.editor.ApplySigmaMagnitude(1, "80");
  EXPECT_EQ(b.current.Given().MagnitudeText(0), "80");
  EXPECT_EQ(b.current.Given().MagnitudeText(2), "8");
  EXPECT_EQ(b.current.Given().MagnitudeText(1), "44");
  EXPECT_EQ(b.editor.Magnitude[3], "8");
  EXPECT_EQ(b.editor.Magnitude[2], "44");
}

// ---- Ratios ------------------------------------------------------------------------------------

TEST(StressTensorEditorRatios, RBoxIsLimitedAsTyped) {
  Bench b;
  b.Type(0, "1.5");
  EXPECT_EQ(b.editor.RText, "1,00");
  EXPECT_EQ(b.current.Given().RText(), "1,00");
}

// The bar counts hundredths, so 40 is R 0,40 and S2 becomes 10 + 0,40 * (100 - 10) = 46. A bar
// move does not store the tensor.
TEST(StressTensorEditorRatios, RBarWithSigmaOneSteepest) {
  Bench b("100", "50", "10", "0,50", "0,10");
  b.editor.RBarChanged(40);
  EXPECT_EQ(b.editor.RText, "0,40");
  EXPECT_EQ(b.editor.RPrimeText, "0,40");
  EXPECT_EQ(b.editor.RPrimeBar, 40);
  EXPECT_EQ(b.current.Given().RPrimeText(), "0,40");
  EXPECT_EQ(Num(b.current.Given().MagnitudeText(1)), 10.0f + 0.4f * 90.0f);
  EXPECT_EQ(b.Count(Step::SaveTensor), 0);
}

// R' is limited to 3. Going from 1,5 to 3 crosses the limit at 2 and exchanges Sigma 2 and Sigma
// 3; a second exchange would put them back. Above 2, R is R' - 2 = 1,00, which lifts S2 to S1.
TEST(StressTensorEditorRatios, RPrimeAboveThreeExchangesSigmaTwoAndThreeOnce) {
  Bench b("100", "50", "0", "0,50", "0,00");
  b.SetAxes("00,000/000,000", "90,000/000,000", "00,000/090,000");
  b.current.Edit([](GivenStressTensor& t) { t.Given.RPrime = stress_text::ParseRegimeIndex("1,50"); });
  b.editor.sngCurrentRPrime = 1.5f;
  b.editor.RatioKeyPress(1, 13, "3,7");
  EXPECT_EQ(b.editor.RPrimeText, "3,00");
  EXPECT_EQ(b.editor.RPrimeBar, 300);
  EXPECT_EQ(b.editor.RText, "1,00");
  EXPECT_EQ(b.editor.Magnitude[2], "100");
  EXPECT_EQ(b.current.Given().AxisText(1), "00,000/090,000");
  EXPECT_EQ(b.current.Given().AxisText(2), "90,000/000,000");
  EXPECT_EQ(b.editor.Orient[3], "90/000");
  EXPECT_FLOAT_EQ(b.editor.sngCurrentRPrime, 3.0f);
  EXPECT_EQ(b.steps.back(), Step::StabilityCheck);
}

// An action starts from the tensor as it stands, also when another part changed it since the
// editor's last action (an applied solution, say).
TEST(StressTensorEditorRatios, ABarMovedStartsFromTheTensorAsItStands) {
  Bench b("100", "50", "0", "0,50", "0,00");
  b.editor.RBarChanged(40);
  // Written past the editor. The next bar move has to use 80 and 20, so S2 = 20 + 0,25 * (80 - 20)
  // = 35; the old 100 and 0 would give 25.
  b.current.Edit([](GivenStressTensor& t) {
    t.Given.Magnitude = {stress_text::ParseMagnitude("80"), stress_text::ParseMagnitude("50"),
                         stress_text::ParseMagnitude("20")};
  });
  b.editor.RBarChanged(25);
  EXPECT_EQ(b.editor.Magnitude[1], "80");
  EXPECT_EQ(b.current.Given().MagnitudeText(1), "35");
}

// Between 1 and 2, R is 2 - R': going from 0,90 to 1,10 leaves R at 0,90 and only the axes change
// places. Crossing 1 again restores them.
TEST(StressTensorEditorRatios, RPrimeBarAcrossOneExchangesSigmaOneAndTwo) {
  Bench b("100", "50", "0", "0,90", "0,00");
  b.editor.RPrimeBarChanged(110);
  EXPECT_FLOAT_EQ(Num(b.editor.RText), 0.9f);
  EXPECT_EQ(b.current.Given().AxisText(0), "00,000/000,000");
  EXPECT_EQ(b.current.Given().AxisText(1), "90,000/000,000");
  b.editor.RPrimeBarChanged(90);
  EXPECT_EQ(b.current.Given().AxisText(0), "90,000/000,000");
  EXPECT_EQ(b.current.Given().AxisText(1), "00,000/000,000");
}

TEST(StressTensorEditorRatios, RPrimeAcrossBothLimitsMakesBothExchanges) {
  // Normal to thrust: Sigma 3 ends vertical; thrust to normal: Sigma 1 does.
  Bench b("100", "50", "0", "0,50", "0,00");
  // The limits are crossed in order: Sigma 1 and 2 exchange, then Sigma 2 and 3, which carries the
  // vertical axis to Sigma 3. The way back needs the reverse order; exchanging 1 and 2 first would
  // leave Sigma 1 horizontal.
  b.editor.ApplyRPrimeValue("2,5");
  EXPECT_FLOAT_EQ(Num(b.editor.RText), 0.5f);
  EXPECT_EQ(Plunge(b.current.Given().AxisText(2)), 90.0f);
  EXPECT_EQ(b.editor.RPrimeOf(b.current.Given().AxisText(0), b.current.Given().AxisText(1), b.current.Given().AxisText(2)), "2,50");
  b.editor.ApplyRPrimeValue("0,5");
  EXPECT_EQ(Plunge(b.current.Given().AxisText(0)), 90.0f);
  EXPECT_EQ(b.current.Given().AxisText(1), "00,000/000,000");
  EXPECT_EQ(b.current.Given().AxisText(2), "00,000/090,000");
}

// Sigma 3 is vertical here, so R' is 2 + 0,3 = 2,30 and its bar stands at 230. The remembered R'
// follows, so that the next R' move starts from the right band.
TEST(StressTensorEditorRatios, RBoxEnterSetsRPrimeFromTheSteepestAxis) {
  Bench b("100", "50", "0", "0,3", "0,00");
  b.SetAxes("00,000/000,000", "00,000/090,000", "90,000/000,000");
  b.editor.RatioKeyPress(0, 13, "0,3");
  EXPECT_EQ(b.editor.RPrimeText, "2,30");
  EXPECT_EQ(b.current.Given().RPrimeText(), "2,30");
  EXPECT_EQ(b.editor.RPrimeBar, 230);
  EXPECT_FLOAT_EQ(b.editor.sngCurrentRPrime, 2.3f);
}

// Enter holds Phi at 0,95. Leaving the box allows 1,00, but S3 then stops at 99, one below S1. S2
// follows from R: for S3 95 it is 95 + 0,5 * 5 = 97,5.
TEST(StressTensorEditorRatios, PhiBoxLimits) {
  struct Case { std::string typed; bool enter; std::string shown; float s3; };
  const Case cases[] = {{"0,97", true, "0,95", 95.0f}, {"1", false, "1,00", 99.0f},
                        {"0,2", false, "0,20", 20.0f}, {"-1", false, "0,00", 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Bench b("100", "50", "10", "0,50", "0,10");
    if (c.enter)
      b.editor.RatioKeyPress(2, 13, c.typed);
    else
      b.editor.PhiBoxLeave(0, c.typed);
    EXPECT_EQ(b.editor.PhiText[0], c.shown);
    EXPECT_FLOAT_EQ(Num(b.current.Given().MagnitudeText(2)), c.s3);
    EXPECT_FLOAT_EQ(Num(b.editor.Magnitude[3]), c.s3);
    EXPECT_FLOAT_EQ(Num(b.current.Given().MagnitudeText(1)), c.s3 + 0.5f * (100.0f - c.s3));
  }
}

// Dragging already changes the tensor and the other Phi bar, but only the release stores, also
// when its value equals the last dragged one.
TEST(StressTensorEditorRatios, DraggingAPhiBarStoresNothingReleasingStoresOnce) {
  Bench b("100", "50", "10", "0,50", "0,10");
  b.editor.PhiBarScroll(0, 20);
  b.editor.PhiBarScroll(0, 30);
  EXPECT_EQ(b.Count(Step::SaveTensor), 0);
  EXPECT_EQ(b.editor.PhiBar[1], 30);
  EXPECT_EQ(b.editor.PhiText[1], "0,30");
  EXPECT_EQ(b.current.Given().MagnitudeText(2), "30");
  b.editor.PhiBarChanged(0, 30);
  EXPECT_EQ(b.Count(Step::SaveTensor), 1);
}

// ---- UpdateStresses ------------------------------------------

TEST(StressTensorEditorSettings, UpdateStressesShowsTheOptimisedTensor) {
  Bench b("100", "50", "10", "0,50", "0,10");
  // Above the limit on purpose: the ratio is passed by reference, cut to 1 and handed back.
  float rRatio = 1.2f;
  // Only axes and R are given. Phi and S3 stay as the editor had them, and S2 is recomputed from
  // the limited R: 10 + 1 * (100 - 10) = 100.
  GivenStressTensor optimised;
  optimised.GiveAxis(0, "10,000/020,000");
  optimised.GiveAxis(1, "80,000/200,000");
  optimised.GiveAxis(2, "00,000/110,000");
  optimised.Given.R = stress_text::ParseRatio("1,2");
  b.editor.UpdateStresses(optimised, rRatio);
  EXPECT_FLOAT_EQ(rRatio, 1.0f);
  EXPECT_EQ(b.editor.RBar, 100);
  EXPECT_EQ(b.editor.RText, "1,00");
  EXPECT_EQ(b.current.Given().RText(), "1,00");
  EXPECT_EQ(b.editor.Orient[1], "10/020");
  EXPECT_EQ(b.editor.OrientTag[2], "80,000/200,000");
  EXPECT_EQ(b.editor.PhiText[0], "0,10");
  EXPECT_EQ(b.current.Given().MagnitudeText(2), "10");
  EXPECT_EQ(b.current.Given().MagnitudeText(1), "100");
}

}  // namespace
