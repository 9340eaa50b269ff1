/*
 * Turns typed values, key presses and scroll bar moves into edits of one stress tensor, and keeps
 * the box texts, the bars and the engine in step with it. A Give call edits the shared tensor and
 * then calls the matching Push, which hands the value to the engine through a hook and shows the
 * engine's answer. R, R', Phi, the magnitudes and the axes depend on each other, so a change to
 * one runs through the others. Entry points open an Action, which loads the texts and bars from
 * the tensor at the outermost level. Work outside the editor, such as processing, drawing and
 * saving, is requested as a Step through Run.
 */
#include "processing/cStressTensorEditor.h"
#include "geometry/AzertyDigit.h"

#include <cmath>
#include <cstdio>

#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "processing/cShearTensorBoxes.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

float Num(const std::string& text) { return mOrvaneMain::SingleFromString(text); }
const std::string& Sep() { return mOrvaneMain::DecimalSeparator; }

// A derived value: seven significant digits, no trailing zeros, the locale's decimal sign.
std::string Text(float value) { return mOrvaneMain::SingleToLocaleString(value); }
// A shown value: rounded to two decimals first.
std::string Rounded(float value) {
  return mOrvaneMain::RoundedToLocaleString(value, 2);
}
// Fifteen significant digits.
std::string DoubleText(double value) {
  // The decimal point is replaced before the leading zero test, so that test needs to look for the
  // locale's sign alone: ".5" becomes ",5" and then "0,5" where the sign is a comma.
  std::string text = mOrvaneMain::DoubleAsDotText(value, 'g', 15);
  for (char& c : text)
    if (c == '.') c = Sep()[0];
  if (!text.empty() && text[0] == Sep()[0]) text = "0" + text;
  return text;
}
// Two-decimal completion: "1,5" -> "1,50", "2" -> "2,00".
std::string Complete(std::string text) {
  // Only the length decides, so this suits values from 0 to 9 with one digit before the sign. A
  // four-character text such as "0,25" comes back unchanged, and so does an empty one.
  if (text.size() == 3)
    text += "0";
  else if (text.size() == 1)
    text += Sep() + "00";
  return text;
}
std::string LeadingZero(std::string text) {
  if (!text.empty() && (text[0] == ',' || text[0] == '.')) text = "0" + text;
  return text;
}
int Position(const std::string& text) {
  // Bars count in hundredths, so "1,5" gives 150. Rounding matters because the single-precision
  // 0.29 times 100 falls just under 29, and a plain cast would yield 28.
  return static_cast<int>(mOrvaneMain::RoundHalfEven(double(Num(text)) * 100.0, 0));
}
std::string FromPosition(int position) { return Text(static_cast<float>(position) / 100.0f); }
int WholeNumber(float value) { return static_cast<int>(mOrvaneMain::RoundHalfEven(value, 0)); }

// The mode of cOrvaneSub::AxisOrthog that keeps an axis.
int OrthogMode(int kept) { return kept == 1 ? 1 : kept == 2 ? 4 : kept == 3 ? 5 : 0; }

// The French keyboard's top row read as digits, ":" as "/".
int MapKey(int key) { return key == ':' ? '/' : AzertyDigit(key); }

}  // namespace

cStressTensorEditor::cStressTensorEditor(cProcessingCurrentTensor& current, Hooks h)
    : Tensor(current), hooks(std::move(h)) {
  // R' 1.50 matches R 0.50 for a steepest second axis (2 - 0.5). These texts stand until the first
  // outermost Action loads the tensor's own.
  RText = "0" + Sep() + "50";
  RPrimeText = "1" + Sep() + "50";
  PhiText = {"0" + Sep() + "1", "0" + Sep() + "1"};
}

cStressTensorEditor::Action::Action(cStressTensorEditor& editor, bool fresh) : editor_(editor) {
  // Only the outermost Action loads: a nested load would overwrite texts the outer one has changed
  // but not yet stored. With fresh the load happens at any depth. The depth is counted in both
  // cases, because the increment comes first in the test.
  if (editor_.depth_++ == 0 || fresh) editor_.Load();
}

// Undoes the count on every way out of a method, early returns included; otherwise later actions
// would look nested and never load.
cStressTensorEditor::Action::~Action() { --editor_.depth_; }

void cStressTensorEditor::Load() {
  // OrientTag, the rotation angles, intLastRotationAxis and sngCurrentRPrime are not loaded here;
  // they carry over from one action to the next. Texts are held from index 1, while the tensor
  // counts axes from 0.
  const GivenStressTensor shown = cShearTensorBoxes::Shown(Current());
  for (std::size_t a = 1; a <= 3; ++a) {
    Orient[a] = cShearTensorBoxes::AxisText(shown, a - 1);
    Magnitude[a] = cShearTensorBoxes::MagnitudeText(shown, a - 1);
  }
  RText = cShearTensorBoxes::RText(shown);
  RPrimeText = cShearTensorBoxes::RPrimeText(shown);
  PhiText[0] = PhiText[1] = cShearTensorBoxes::PhiText(shown);
  // A bar stays where it is for a ratio that shows no number.
  auto bar = [](int& held, int position) {
    if (position >= 0) held = position;
  };
  bar(RBar, cShearTensorBoxes::RBar(shown));
  bar(RPrimeBar, cShearTensorBoxes::RPrimeBar(shown));
  bar(PhiBar[0], cShearTensorBoxes::PhiBar(shown));
  bar(PhiBar[1], cShearTensorBoxes::PhiBar(shown));
}

void cStressTensorEditor::Run(Step step, int arg) {
  // A hook that is not set is skipped, so the editor also works with no surroundings attached.
  if (hooks.Run) hooks.Run(step, arg);
}

void cStressTensorEditor::SetAxis(int axis, const std::string& text) {
  // Changes the tensor alone; the engine learns of the axis through PushAxis or ShowAxis.
  Tensor.Edit([&](GivenStressTensor& t) { t.GiveAxis(static_cast<std::size_t>(axis - 1), text); });
}

void cStressTensorEditor::SetPhi(const std::string& text) {
  Tensor.Edit([&](GivenStressTensor& t) { t.Given.Phi = stress_text::ParseRatio(text); });
}

void cStressTensorEditor::SetR(const std::string& text) {
  Tensor.Edit([&](GivenStressTensor& t) { t.Given.R = stress_text::ParseRatio(text); });
}

void cStressTensorEditor::SetRPrime(const std::string& text) {
  Tensor.Edit([&](GivenStressTensor& t) { t.Given.RPrime = stress_text::ParseRegimeIndex(text); });
}

void cStressTensorEditor::PushAxis(int axis, const std::string& text) {
  // With a hook the box shows the axis as the engine answers it, without one the text as given. An
  // empty text reaches the engine as no axis. OrientTag is left alone, so a caller that needs it
  // current sets it itself.
  const auto a = static_cast<std::size_t>(axis);
  std::string shown = text;
  if (hooks.Axis) {
    std::optional<StressAxis> given;
    int decimals = 0;
    if (!text.empty()) given = stress_text::ParseAxis(text, &decimals);
    shown = hooks.Axis(a - 1, given, decimals).AxisText(a - 1);
  }
  Orient[a] = cOrvaneFunctions().StringFormatORD(shown, 0);
}

void cStressTensorEditor::PushMagnitude(int index, const std::string& text) {
  const auto i = static_cast<std::size_t>(index);
  if (!hooks.Magnitude) {
    Magnitude[i] = text;
    return;
  }
  const GivenStressTensor& held = hooks.Magnitude(i - 1, stress_text::ParseMagnitude(text));
  Magnitude[i] = held.MagnitudeText(i - 1);
  // The tensor holds the magnitude as the engine does (within the limits of its box).
  const std::optional<float> value = held.Given.Magnitude.at(i - 1);
  Tensor.Edit([&](GivenStressTensor& t) { t.Given.Magnitude.at(i - 1) = value; });
}

void cStressTensorEditor::PushPhi() {
  // What is sent is the tensor's Phi, not a box's text, so SetPhi has to come first. The engine's
  // answer goes back into the tensor before either box is filled.
  std::string text = Current().PhiText();
  if (hooks.Phi) {
    const StressRatio held = hooks.Phi(Current().Given.Phi).Given.Phi;
    Tensor.Edit([&](GivenStressTensor& t) { t.Given.Phi = held; });
    text = Current().PhiText();
  }
  PhiText[0] = PhiText[1] = text;
  if (mOrvaneMain::IsNumericText(text)) {
    // The Phi bars have no quiet flag: a bar that moves applies Phi at once.
    SetPhiBar(0, Position(text), false);
    SetPhiBar(1, Position(text), false);
  }
}

void cStressTensorEditor::PushR() {
  std::string text = Current().RText();
  // The answer passes through SetRText, which limits it to 0..1 and stores it in the tensor. The
  // bar moves quietly, since a loud move would run ApplyRValue, which calls PushR again.
  if (hooks.R) text = hooks.R(Current().Given.R).RText();
  SetRText(text);
  if (mOrvaneMain::IsNumericText(text)) SetRBar(Position(text), true);
}

void cStressTensorEditor::PushRPrime(const std::string& text) {
  RPrimeText = text;
  if (hooks.RPrime) {
    const RegimeIndexValue held = hooks.RPrime(stress_text::ParseRegimeIndex(text)).Given.RPrime;
    Tensor.Edit([&](GivenStressTensor& t) { t.Given.RPrime = held; });
    RPrimeText = Current().RPrimeText();
  }
  if (mOrvaneMain::IsNumericText(RPrimeText)) SetRPrimeBar(Position(RPrimeText), true);
}

void cStressTensorEditor::GiveAxis(int axis, const std::string& text) {
  SetAxis(axis, text);
  PushAxis(axis, text);
}

void cStressTensorEditor::GiveMagnitude(int index, const std::string& text) {
  const auto k = static_cast<std::size_t>(index - 1);
  Tensor.Edit([&](GivenStressTensor& t) { t.Given.Magnitude.at(k) = stress_text::ParseMagnitude(text); });
  PushMagnitude(index, text);
}

void cStressTensorEditor::GivePhi(const std::string& text) {
  // Edit before push: PushPhi reads the value back from the tensor and would otherwise send the
  // old one. GiveR depends on the same order.
  SetPhi(text);
  PushPhi();
}

void cStressTensorEditor::GiveR(const std::string& text) {
  SetR(text);
  PushR();
}

void cStressTensorEditor::GiveRPrime(const std::string& text) {
  SetRPrime(text);
  PushRPrime(text);
}

// ---- Axes -----------------------------------------------------------------------------------

std::string cStressTensorEditor::RPrimeOf(const std::string& a1, const std::string& a2,
                                          const std::string& a3) const {
  return RPrimeOf(a1, a2, a3, RText);
}

std::string cStressTensorEditor::RPrimeOf(const std::string& a1, const std::string& a2,
                                          const std::string& a3, const std::string& rText) {
  cOrvaneSub sub;
  float p1 = 0, p2 = 0, p3 = 0, az = 0;
  sub.StdOrient(a1, p1, az);
  sub.StdOrient(a2, p2, az);
  sub.StdOrient(a3, p3, az);
  const float r = Num(rText);
  std::string rp;
  // The steepest axis picks the regime band; on equal plunges the lower-numbered axis wins. With R
  // 0.30, R' is 0.30 when axis 1 is steepest, 1.70 when axis 2 is, and 2.30 when axis 3 is. The
  // azimuths are read but play no part.
  if (p1 >= p2 && p1 >= p3)
    rp = rText;
  else if (p2 >= p1 && p2 >= p3)
    rp = Text(2.0f - r);
  else
    rp = Text(r + 2.0f);
  return Complete(rp);
}

RegimeIndexValue cStressTensorEditor::RPrimeOf(const GivenStressTensor& t) {
  return stress_text::ParseRegimeIndex(RPrimeOf(t.AxisText(0), t.AxisText(1), t.AxisText(2), t.RText()));
}

void cStressTensorEditor::SetRPrimeFromAxes(const std::string& a1, const std::string& a2,
                                            const std::string& a3) {
  RPrimeText = RPrimeOf(a1, a2, a3);
  SetRPrime(RPrimeText);
  // Remembered so that ApplyRPrime compares the next R' with the band the axes are in now. A stale
  // value would make it exchange axes that already fit, or miss an exchange.
  sngCurrentRPrime = Num(RPrimeText);
  PushRPrime(RPrimeText);
  // The engine's echo has put the bar there already.
  SetRPrimeBar(Position(RPrimeText), true);
}

void cStressTensorEditor::ShowAxis(int axis, const std::string& text, bool push) {
  const auto a = static_cast<std::size_t>(axis);
  // The box gets the formatted text, the tag the text as given, which EndAxisRotation later writes
  // into the tensor. Neither the tensor nor the shown text takes up the engine's answer here,
  // unlike in PushAxis.
  Orient[a] = cOrvaneFunctions().StringFormatORD(text, 0);
  OrientTag[a] = text;
  if (push && hooks.Axis) {
    std::optional<StressAxis> given;
    int decimals = 0;
    if (!text.empty()) given = stress_text::ParseAxis(text, &decimals);
    hooks.Axis(a - 1, given, decimals);
  }
}

void cStressTensorEditor::Orthogonalise(int axis) {
  std::array<StressAxis, 3> axes = Tensor.Axes();
  // The tensor takes the axes only if AxisOrthog reports success. The other two are shown and sent
  // to the engine either way; the kept axis is not sent again.
  if (cOrvaneSub().AxisOrthog(axes, OrthogMode(axis))) Tensor.GiveAxes(axes);
  for (int a = 1; a <= 3; ++a)
    if (a != axis) ShowAxis(a, AxisText(a), true);
}

bool cStressTensorEditor::ApplySigmaOrientations(int& kept, const AxisTexts& boxes, bool saveTensor) {
  // Both refusals come before the first edit, so a false return leaves the tensor, the engine and
  // the caller's kept axis as they were.
  const Action action(*this);
  cOrvaneSub sub;
  cOrvaneFunctions functions;
  // The typed axes, rounded to whole degrees.
  std::array<std::string, 4> typed{};
  std::array<DirectionCosines, 4> v{};
  for (std::size_t a = 1; a <= 3; ++a) {
    float pl = 0, az = 0;
    sub.StdOrient(boxes[a], pl, az);
    // The checks below use the rounded angles, the same ones that are stored, so what passes them
    // is what the tensor receives.
    const int p = WholeNumber(pl), z = WholeNumber(az);
    typed[a] = functions.StringFormat(std::to_string(p), 2) + "/" +
               functions.StringFormat(std::to_string(z), 3);
    sub.cart(static_cast<float>(p), static_cast<float>(z), v[a]);
  }
  // No axis chosen (0) means that Sigma 3 is kept.
  const int k = kept == 0 ? 3 : kept;
  // Axes that cannot be made orthogonal are refused before anything changes.
  auto folded = [&](std::size_t i, std::size_t j) {
    float angle = 0;
    sub.AngleVector(v[i], v[j], angle);
    // An axis has no sense of direction, so 170 degrees between two vectors counts as 10.
    return angle > 90.0f ? 180.0f - angle : angle;
  };
  const float a12 = folded(1, 2), a23 = folded(2, 3), a31 = folded(3, 1);
  // Refused only when all three pairs are this close; a single pair further apart than 45 degrees
  // lets the axes through to the next check.
  if (a12 <= 45.0f && a23 <= 45.0f && a31 <= 45.0f) {
    if (hooks.Message)
      hooks.Message("Stress Tensor",
                    "The three stress axes lie within 45° of each other: they cannot be made "
                    "orthogonal. Please type axes that are at least 45° apart.");
    return false;
  }
  // Axes already within 0.1 degree of orthogonal skip this check. Otherwise the kept axis is
  // tested against the following one (1 with 2, 2 with 3, 3 with 1), as two coinciding axes define
  // no plane. The cross product's length is the sine of their angle, so the limit is about 0.06
  // degree.
  if (k >= 1 && k <= 3 && !(a12 >= 89.9f && a23 >= 89.9f && a31 >= 89.9f)) {
    const std::size_t kk = static_cast<std::size_t>(k), next = kk % 3 + 1;
    DirectionCosines cross{};
    cross[1] = v[kk][2] * v[next][3] - v[kk][3] * v[next][2];
    cross[2] = v[kk][3] * v[next][1] - v[kk][1] * v[next][3];
    cross[3] = v[kk][1] * v[next][2] - v[kk][2] * v[next][1];
    if (std::sqrt(cross[1] * cross[1] + cross[2] * cross[2] + cross[3] * cross[3]) < 1e-3f) {
      if (hooks.Message)
        hooks.Message("Stress Tensor",
                      "Sigma " + std::to_string(k) + " and Sigma " + std::to_string(next) +
                          " have the same orientation: the stress axes cannot be made "
                          "orthogonal. Please type different axes.");
      return false;
    }
  }

  for (std::size_t a = 1; a <= 3; ++a) {
    Orient[a] = typed[a];
    GiveAxis(static_cast<int>(a), typed[a]);
  }
  kept = k;
  // A kept axis outside 1 to 3 has no mode: the axes stay as typed and R' is not derived again.
  if (OrthogMode(k) != 0) {
    Orthogonalise(k);
    SetRPrimeFromAxes(AxisText(1), AxisText(2), AxisText(3));
  }
  if (!AutoUpdate() && hooks.UpdatePending && hooks.UpdatePending()) Run(Step::RunUpdate);
  if (AutoUpdate()) {
    Run(Step::Process);
    if (saveTensor) Run(Step::SaveTensor);
    Run(Step::DrawPlot);
  }
  if (hooks.ShowApply) hooks.ShowApply(false);
  Run(Step::EnableUncertainties);
  Run(Step::StabilityCheck);
  return true;
}

void cStressTensorEditor::RotationStep(int index, int barValue) {
  const Action action(*this);
  if (index == 0) index = 3;
  if (index < 1 || index > 3) return;
  const auto i = static_cast<std::size_t>(index);
  RotationBar[i] = barValue;
  // Turning about another axis than last time first makes the tensor orthogonal around the new
  // one, and R' follows since the steepest axis may have changed.
  if (index != intLastRotationAxis) {
    Orthogonalise(index);
    SetRPrimeFromAxes(AxisText(1), AxisText(2), AxisText(3));
  }
  intLastRotationAxis = index;
  // The increment from the angle last applied (the remembered angle when the box holds no
  // number).
  const std::string& from = mOrvaneMain::IsNumericText(RotationText[i]) ? RotationText[i] : RotationTag[i];
  // The bar holds an absolute angle while the tensor has already been turned by the earlier steps,
  // so only the difference is applied: from 20 to a bar at 35 turns by 15.
  const int d = WholeNumber(static_cast<float>(RotationBar[i]) - Num(from));
  RotationText[i] = std::to_string(RotationBar[i]);
  const std::array<std::string, 4> axes{"", AxisText(1), AxisText(2), AxisText(3)};
  std::array<std::string, 4> result{};
  cOrvaneSub().AxisRotation_Orthog(axes, index, d, result);
  RotationTag[i] = RotationText[i];
  for (int a = 1; a <= 3; ++a) {
    if (a == index) continue;
    const auto s = static_cast<std::size_t>(a);
    ShowAxis(a, result[s], true);
    // The next step turns the tensor this step left, also when nothing is processed.
    SetAxis(a, result[s]);
  }
  // R is untouched by a turn, but another axis may now be the steepest, which moves R' to another
  // band.
  SetRPrimeFromAxes(result[1], result[2], result[3]);
  Run(Step::EnableUpdate);
  Run(Step::Process);
  Run(Step::DrawPlot);
  Run(Step::DrawArrows);
  Run(Step::DrawFrohlich);
  // Every curve belongs to the tensor before the step: a turn about one axis moves the other two.
  for (int a = 1; a <= 3; ++a) Run(Step::ClearAxisStability, a);
  Run(Step::ClearRStability);
  Run(Step::EnableUncertainties);
  Run(Step::SolutionRecording);
  Run(Step::ClearDeviationLabels);
}

void cStressTensorEditor::ApplyRotationAngle(int axis) {
  const Action action(*this);
  if (axis < 1 || axis > 3) return;
  const auto i = static_cast<std::size_t>(axis);
  // A text that is no number resets the box to 0 and turns nothing.
  if (!mOrvaneMain::IsNumericText(RotationText[i])) {
    RotationText[i] = "0";
    return;
  }
  float value = Num(RotationText[i]);
  if (value < -90.0f) {
    RotationText[i] = "-90";
    value = -90.0f;
  } else if (value > 90.0f) {
    RotationText[i] = "90";
    value = 90.0f;
  }
  const int a = WholeNumber(value);
  // The box goes back to the angle last applied because RotationStep reads its starting angle
  // there. With 10 applied and 30 typed, the turn is 20; leaving 30 in the box would make it 0.
  RotationText[i] = RotationTag[i];
  if (RotationBar[i] != a) RotationStep(axis, a);
}

void cStressTensorEditor::EndAxisRotation(int axis) {
  const Action action(*this);
  if (axis < 1 || axis > 3) return;
  // The tags hold the axes as the last step gave them, not as formatted for the boxes. An empty
  // tag means the axis was not shown yet, and the tensor keeps its own.
  for (std::size_t a = 1; a <= 3; ++a)
    if (!OrientTag[a].empty()) SetAxis(static_cast<int>(a), OrientTag[a]);
  Run(Step::EnableUpdate);
  ResetRotation(axis);
  Run(Step::RotationEnded);
}

void cStressTensorEditor::ResetRotation(int axis) {
  if (axis < 1 || axis > 3) return;
  const auto i = static_cast<std::size_t>(axis);
  // All three go to zero together so that the next turn counts from the present orientation. If
  // the box still held 30, moving the bar to 5 would turn by -25 instead of 5.
  RotationBar[i] = 0;
  RotationText[i] = "0";
  RotationTag[i] = "0";
}

void cStressTensorEditor::RotationAngleShown(int axis, const std::string& text) {
  if (axis < 1 || axis > 3) return;
  RotationText[static_cast<std::size_t>(axis)] = text;
}

int cStressTensorEditor::OrientKeyPress(int index, int key, const AxisTexts& boxes) {
  // The result is the character the box should take, 0 meaning none. The mapping comes first so
  // that the tests below see digits and "/" on a French keyboard too. Enter applies the axes with
  // the edited one kept.
  key = MapKey(key);
  if (key == kEnter) {
    int kept = index;
    ApplySigmaOrientations(kept, boxes);
    return 0;
  }
  if (key == kBackspace) return key;
  if (key == '.' || key == ',' || key == ';') return Sep()[0];
  if (key == '/' || (key >= '0' && key <= '9')) {
    if (hooks.ShowApply) hooks.ShowApply(true);
    intEditedSigmaAxis = index;
    return key;
  }
  return 0;
}

int cStressTensorEditor::RotationAngleKeyPress(int axis, int key) {
  if (key == kEnter) {
    ApplyRotationAngle(axis);
    return 0;
  }
  if (key == kBackspace || key == '-' || key == '/' || (key >= '0' && key <= '9')) return key;
  return 0;
}

// ---- Magnitudes and ratios ------------------------------------------------------------------

void cStressTensorEditor::S2FromR() {
  const float s1 = Num(Magnitude[1]), s3 = Num(Magnitude[3]);
  // S2 lies between S3 and S1 in proportion to R: S1 100, S3 20 and R 0.5 give 60. The magnitude
  // boxes must therefore be up to date before this is called.
  Magnitude[2] = Text(s3 + (s1 - s3) * Num(RText));
  GiveMagnitude(2, Magnitude[2]);
}

void cStressTensorEditor::ApplySigmaMagnitude(int index, const std::string& typed) {
  if (index < 1 || index > 3) return;
  const Action action(*this);
  const auto i = static_cast<std::size_t>(index);
  // The typed value wins and the others adapt: a new S1 keeps Phi and R and moves S3 and S2, a new
  // S2 changes R, and a new S3 changes Phi. The text is set after the Action, whose load would
  // replace it.
  Magnitude[i] = typed;
  const float value = Num(Magnitude[i]);
  if (value > 100.0f)
    Magnitude[i] = "100";
  else if (value < 0.0f)
    Magnitude[i] = "0";
  // S1 never drops below 1, which keeps the division by S1 for Phi meaningful.
  if (Num(Magnitude[1]) < 1.0f) Magnitude[1] = "1";
  bool s3Ordered = false;
  // Order S1 >= S2 >= S3 is restored downwards only. A typed S2 of 10 above an S3 of 20 pulls S3
  // down to 10, while a typed S2 above S1 is itself cut to S1.
  if (Num(Magnitude[1]) < Num(Magnitude[2])) Magnitude[2] = Magnitude[1];
  if (Num(Magnitude[2]) < Num(Magnitude[3])) {
    Magnitude[3] = Magnitude[2];
    s3Ordered = index != 3;
  }
  GiveMagnitude(index, Magnitude[i]);
  // S3 lowered to the typed S2 is stored too, so the engine never holds S2 below S3.
  if (index == 2 && s3Ordered) GiveMagnitude(3, Magnitude[3]);

  switch (index) {
    case 1: {
      // S3 comes first because S2 is built on the S3 the engine accepted. With S1 50, Phi 0.2 and
      // R 0.5, S3 becomes 10 and S2 10 + 40 * 0.5 = 30. The tensor gets the full value, the box
      // the rounded one.
      const float s1 = Num(Current().MagnitudeText(0));
      const float s3 = s1 * Num(Current().PhiText());
      GiveMagnitude(3, Text(s3));
      Magnitude[3] = Rounded(s3);
      const float s3Given = Num(Current().MagnitudeText(2));
      const float s2 = s3Given + (s1 - s3Given) * Num(Current().RText());
      GiveMagnitude(2, Text(s2));
      Magnitude[2] = Rounded(s2);
      break;
    }
    case 2: {
      const float s1 = Num(Magnitude[1]), s2 = Num(Magnitude[2]), s3 = Num(Magnitude[3]);
      // Equal S1 and S3 leave R undefined, so it keeps its value. Otherwise S1 100, S2 40 and S3
      // 20 give 20 / 80 = 0.25.
      if (s1 != s3) {
        const float r = (s2 - s3) / (s1 - s3);
        GiveR(LeadingZero(Text(r)));
        SetRText(LeadingZero(Rounded(r)));
      }
      break;
    }
    case 3: {
      const float s1 = Num(Magnitude[1]);
      if (s1 != 0.0f) {
        const float phi = Num(Magnitude[3]) / s1;
        GivePhi(LeadingZero(Text(phi)));
        PhiText[0] = LeadingZero(Rounded(phi));
        PhiText[1] = PhiText[0];
      }
      break;
    }
    default: break;
  }
  // Quiet, as a loud move would run ApplyRValue and work S2 out again from the bar's two-decimal
  // R.
  SetRBar(Position(RText), true);
  PushPhi();
  Run(Step::EnableUpdate);
  if (AutoUpdate()) {
    Run(Step::Process);
    Run(Step::SaveTensor);
  }
  Run(Step::DrawPlot);
  if (index == 2) {
    Run(Step::ClearRStability);
    Run(Step::EnableUncertainties);
  }
}

int cStressTensorEditor::MagnitudeKeyPress(int index, int key, const std::string& typed) {
  if (key == kEnter) {
    ApplySigmaMagnitude(index, typed);
    return 0;
  }
  if (key == kBackspace || key == '/' || (key >= '0' && key <= '9')) return key;
  return 0;
}

void cStressTensorEditor::SetRText(const std::string& text) {
  const Action action(*this);
  RText = text;
  // Limits R to 0..1 and stores it in the tensor; the engine hears of it only through PushR.
  const float r = Num(RText);
  if (r > 1.0f)
    RText = "1" + Sep() + "00";
  else if (r < 0.0f)
    RText = "0" + Sep() + "00";
  SetR(RText);
}

void cStressTensorEditor::ApplyRValue() {
  const Action action(*this);
  // The axes stay, so the new R gives an R' within the band they already define. With axis 2
  // steepest, R going from 0.3 to 0.4 takes R' from 1.7 to 1.6.
  RPrimeText = RPrimeOf(AxisText(1), AxisText(2), AxisText(3));
  SetRPrime(RPrimeText);
  sngCurrentRPrime = Num(RPrimeText);
  PushRPrime(RPrimeText);
  SetRPrimeBar(Position(RPrimeText), false);
  PushR();
  SetRBar(Position(RText), false);
  S2FromR();
  Run(Step::EnableUpdate);
  if (AutoUpdate()) {
    Run(Step::Process);
    // Given once more after processing, so that the tensor, the engine and the remembered R' all
    // end on the value held here.
    SetRPrime(RPrimeText);
    sngCurrentRPrime = Num(RPrimeText);
    PushRPrime(RPrimeText);
    Run(Step::DrawPlot);
    Run(Step::DrawFrohlich);
  }
}

void cStressTensorEditor::ExchangeAxes(int a, int b) {
  // Both texts are copied before either axis is written; reading the second one later would return
  // the axis just stored.
  const std::string toA = AxisText(b), toB = AxisText(a);
  SetAxis(a, toA);
  SetAxis(b, toB);
  ShowAxis(b, toB, false);
  ShowAxis(a, toA, false);
  PushAxis(a, toA);
  OrientTag[static_cast<std::size_t>(a)] = toA;
  PushAxis(b, toB);
  OrientTag[static_cast<std::size_t>(b)] = toB;
}

void cStressTensorEditor::ApplyRPrimeValue(const std::string& typed) {
  const Action action(*this);
  RPrimeText = typed;
  ApplyRPrime();
}

void cStressTensorEditor::ApplyRPrime() {
  if (!mOrvaneMain::IsNumericText(RPrimeText)) return;
  float rp = Num(RPrimeText);
  if (rp > 3.0f) {
    RPrimeText = "3";
    rp = 3.0f;
    // Not quiet: if the bar was elsewhere, this runs ApplyRPrime completely for the limit before
    // the code here goes on with the same value.
    SetRPrimeBar(300, false);
  } else if (rp < 0.0f) {
    RPrimeText = "0";
    rp = 0.0f;
    SetRPrimeBar(0, false);
  }
  RPrimeText = Complete(RPrimeText);
  GiveRPrime(RPrimeText);
  SetRPrimeBar(WholeNumber(rp * 100.0f), false);

  // The inverse of RPrimeOf: R' 0.30, 1.70 and 2.30 all give R 0.30. Exactly 1 belongs to the
  // first band (R 1) and exactly 2 to the second (R 0). Rounding removes the stray digits of the
  // single-precision subtraction.
  if (rp > 2.0f)
    SetRText(Rounded(rp - 2.0f));
  else if (rp > 1.0f)
    SetRText(Rounded(2.0f - rp));
  else
    SetRText(RPrimeText);
  SetRText(Complete(RText));
  PushR();
  SetRBar(Position(RText), true);
  S2FromR();

  // A change of regime band exchanges the axes; crossing both limits makes both exchanges in
  // turn, so the steepest axis always follows R'.
  const float previous = sngCurrentRPrime;
  // From 0.5 to 2.5 the steepest orientation goes from axis 1 to 2 and then from 2 to 3. The way
  // back takes the reverse order, so the same move undone restores the axes.
  if (previous <= 1.0f && rp > 1.0f) ExchangeAxes(1, 2);
  if (previous <= 2.0f && rp > 2.0f) ExchangeAxes(2, 3);
  if (previous > 2.0f && rp <= 2.0f) ExchangeAxes(2, 3);
  if (previous > 1.0f && rp <= 1.0f) ExchangeAxes(1, 2);

  Run(Step::EnableUpdate);
  if (AutoUpdate()) {
    Run(Step::Process);
    Run(Step::DrawPlot);
    Run(Step::DrawFrohlich);
  }
  Run(Step::SolutionRecording);
  Run(Step::ClearDeviationLabels);
  sngCurrentRPrime = rp;
}

void cStressTensorEditor::ApplyPhiValue(int index) {
  if (index < 0 || index > 1) return;
  const Action action(*this);
  // Comes first since the engine's answer may replace the text read on the next line. It may also
  // move the Phi bars, which re-enters this method; that ends once the bars stand at the pushed
  // position.
  PushPhi();
  const float phi = Num(PhiText[static_cast<std::size_t>(index)]);
  const float s1 = Num(Magnitude[1]);
  // S3 follows from S1 and Phi, but at Phi 1 or more it is held just below S1: S1 50 gives 49.5.
  // This keeps S1 - S3 from vanishing, and S2FromR then places S2 between them at the same R.
  Magnitude[3] = phi >= 1.0f ? DoubleText(double(s1) * 0.99) : Text(s1 * phi);
  GiveMagnitude(3, Magnitude[3]);
  S2FromR();
  Run(Step::EnableUpdate);
  if (AutoUpdate()) {
    Run(Step::Process);
    Run(Step::DrawPlot);
    Run(Step::PlotUncertainties);
  }
}

int cStressTensorEditor::RatioKeyPress(int box, int key, const std::string& typed) {
  if (key == kEnter) {
    const Action action(*this);
    switch (box) {
      case 0: ApplyRValue(); break;
      case 1: ApplyRPrimeValue(typed); break;
      case 2:
      // Returns directly because PhiBoxEnter asks for the stability check itself; breaking out
      // would run it twice.
      case 3: PhiBoxEnter(box - 2, typed); return 0;
      default: return 0;
    }
    Run(Step::StabilityCheck, 1);
    return 0;
  }
  if (key == '.' || key == ',') key = Sep()[0];
  else if (key > '9') return 0;
  intEditedSigmaAxis = 0;
  return key;
}

void cStressTensorEditor::PhiBoxEnter(int index, const std::string& typed) {
  if (index < 0 || index > 1) return;
  const Action action(*this);
  std::string text = typed;
  // Enter caps Phi at 0.95, whereas leaving the box allows up to 1: a typed 0.97 becomes 0.95
  // here.
  if (Num(text) >= 0.95f) text = "0" + Sep() + "95";
  PhiBoxLeave(index, text);
  Run(Step::StabilityCheck, 1);
}

void cStressTensorEditor::PhiBoxLeave(int index, const std::string& typed) {
  if (index < 0 || index > 1) return;
  const Action action(*this);
  const auto i = static_cast<std::size_t>(index);
  PhiText[i] = typed;
  if (!mOrvaneMain::IsNumericText(PhiText[i])) return;
  const float phi = Num(PhiText[i]);
  if (phi > 1.0f)
    PhiText[i] = "1";
  else if (phi < 0.0f)
    PhiText[i] = "0";
  PhiText[i] = LeadingZero(Complete(PhiText[i]));
  SetRText(Complete(RText));
  // A bar that moves applies Phi by itself. The calls below are still needed for a text that
  // leaves the bar where it stands, as no change is reported then.
  SetPhiBar(index, Position(PhiText[i]), false);
  SetPhi(PhiText[i]);
  ApplyPhiValue(index);
  Run(Step::SolutionRecording);
}

void cStressTensorEditor::SetRBar(int value, bool quiet) {
  const Action action(*this);
  if (value < 0 || value > 100) return;
  // Stopping at an unchanged position is what ends the loops between texts and bars that set each
  // other. A position out of range is ignored, not limited.
  if (RBar == value) return;
  RBar = value;
  if (!quiet) RBarChange();
}

void cStressTensorEditor::SetRPrimeBar(int value, bool quiet) {
  const Action action(*this);
  if (value < 0 || value > 300) return;
  if (RPrimeBar == value) return;
  RPrimeBar = value;
  if (!quiet) RPrimeBarChange();
}

void cStressTensorEditor::SetPhiBar(int index, int value, bool quiet) {
  if (index < 0 || index > 1) return;
  const Action action(*this);
  const auto i = static_cast<std::size_t>(index);
  if (value < 0 || value > 100) return;
  if (PhiBar[i] == value) return;
  PhiBar[i] = value;
  if (!quiet) PhiBarChange(index);
}

void cStressTensorEditor::RBarChange() {
  SetRText(FromPosition(RBar));
  ApplyRValue();
  Run(Step::DrawArrows);
  Run(Step::ClearRStability);
  Run(Step::EnableUncertainties);
  Run(Step::SolutionRecording);
  Run(Step::ClearDeviationLabels);
}

void cStressTensorEditor::RPrimeBarChange() {
  RPrimeText = FromPosition(RPrimeBar);
  ApplyRPrime();
  Run(Step::DrawArrows);
  Run(Step::ClearRStability);
  Run(Step::EnableUncertainties);
  Run(Step::SolutionRecording);
  Run(Step::ClearDeviationLabels);
}

void cStressTensorEditor::PhiBarChange(int index) {
  const auto i = static_cast<std::size_t>(index);
  // The other bar follows loudly and calls back here, but finds this bar already at the same
  // position and stops. Both bars agree afterwards, so the next line can read the first one for
  // either index.
  SetPhiBar(1 - index, PhiBar[i], false);
  PhiText[i] = FromPosition(PhiBar[0]);
  SetPhi(PhiText[i]);
  ApplyPhiValue(index);
  Run(Step::DrawArrows);
  // Dragging passes through many positions, so saving waits; BarLostFocus asks for it later.
  if (!bScrollInProgress) Run(Step::SaveTensor);
  Run(Step::SolutionRecording);
}

void cStressTensorEditor::RBarChanged(int value) {
  const Action action(*this);
  // Stored after the Action, whose load would put the bar back to the tensor's value. There is no
  // test for an unchanged position here, so the move is applied in any case.
  RBar = value;
  RBarChange();
}

void cStressTensorEditor::RPrimeBarChanged(int value) {
  const Action action(*this);
  RPrimeBar = value;
  RPrimeBarChange();
}

void cStressTensorEditor::PhiBarChanged(int index, int value) {
  if (index < 0 || index > 1) return;
  const Action action(*this);
  PhiBar[static_cast<std::size_t>(index)] = value;
  PhiBarChange(index);
}

void cStressTensorEditor::RBarScroll(int value) {
  bScrollInProgress = true;
  RBarChanged(value);
  bScrollInProgress = false;
}

void cStressTensorEditor::RPrimeBarScroll(int value) {
  bScrollInProgress = true;
  RPrimeBarChanged(value);
  bScrollInProgress = false;
}

void cStressTensorEditor::PhiBarScroll(int index, int value) {
  if (index < 0 || index > 1) return;
  bScrollInProgress = true;
  PhiBarChanged(index, value);
  bScrollInProgress = false;
}

void cStressTensorEditor::BarLostFocus() { Run(Step::SaveTensor); }

// ---- UpdateStresses ---------------------------------------------------------------------------

void cStressTensorEditor::UpdateStresses(const GivenStressTensor& optimised, float& rRatio) {
  // Loads even inside another action, so that the work starts from the tensor as it stands and not
  // from texts an outer step has left.
  const Action action(*this, true);
  for (std::size_t k = 0; k < 3; ++k) {
    // An axis the optimisation did not give is cleared, so no old orientation remains beside the
    // new ones.
    if (optimised.AxisGiven[k])
      Tensor.GiveAxis(k, optimised.Given.Axes[k], optimised.Given.AxisDecimals);
    else
      Tensor.Edit([k](GivenStressTensor& t) { t.ClearAxis(k); });
  }
  for (int a = 1; a <= 3; ++a) ShowAxis(a, AxisText(a), false);
  SetRText(optimised.RText());
  // The caller's ratio itself is limited to 0..1, so it sees the value the bar is set from. The
  // bar moves quietly because the R text has just been set from the optimised tensor.
  if (rRatio > 1.0f) rRatio = 1.0f;
  if (rRatio < 0.0f) rRatio = 0.0f;
  SetRBar(WholeNumber(rRatio * 100.0f), true);
  PhiText[0] = PhiText[1] = Current().PhiText();
  // Works out S3 and S2 again from the held S1, Phi and the new R, sends them to the engine and
  // requests the processing and drawing steps.
  ApplyPhiValue(0);
}
