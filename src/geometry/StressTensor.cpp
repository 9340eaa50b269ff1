/*
 * Builds stress axes from angles and converts tensors to and from the texts of boxes and stored
 * solution lines. Text is cut into angles, which FromAngles turns into an axis holding both the
 * angles and their vector. Decimals live in two places, the tensor's AxisDecimals and an axis's
 * OwnDecimals, which wins where it is set; ParseAxes and SettleAxisDecimals keep the two in step.
 * Both solution line layouts are read by fixed columns and end in FinishParsedPart, which works
 * out magnitudes, mean stress and R' from Phi and R instead of reading them.
 */
#include "geometry/StressTensor.h"

#include <algorithm>
#include <cmath>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

StressAxis StressAxis::FromAngles(float plunge, float azimuth) {
  DirectionCosines d{};
  cOrvaneSub().cart(plunge, azimuth, d);
  return StressAxis{plunge, azimuth, Vec3::From(d), std::nullopt};
}

StressAxis StressAxis::Written(float plunge, float azimuth, int decimals) {
  auto written = [&](float angle) { return std::isfinite(angle) ? stress_text::Rounded(angle, decimals) : 0.0f; };
  // The vector is made from the rounded angles, so it agrees with the text: 45.26 in one decimal
  // gives the vector of 45.3. An angle that is not finite counts as 0.
  StressAxis axis = FromAngles(written(plunge), written(azimuth));
  axis.OwnDecimals = std::array<int, 2>{decimals, decimals};
  return axis;
}

float StressAxis::StdPlunge() const { return std::clamp(Plunge, 0.0f, 90.0f); }

// An azimuth out of range becomes 0 and is not wrapped: 370 gives 0, not 10.
float StressAxis::StdAzimuth() const { return Azimuth >= 360.0f || Azimuth < 0.0f ? 0.0f : Azimuth; }

namespace {

// Both lookups below read this one table, so a code and its regime cannot disagree. None has no
// entry: it gives the empty code, and an unknown code gives None.
constexpr std::array<std::pair<StressRegime, const char*>, 7> kRegimeCodes{{
    {StressRegime::NF, "NF"},
    {StressRegime::NS, "NS"},
    {StressRegime::SS, "SS"},
    {StressRegime::TS, "TS"},
    {StressRegime::TF, "TF"},
    {StressRegime::UF, "UF"},
    {StressRegime::XF, "XF"},
}};

}  // namespace

std::string StressRegimeCode(StressRegime regime) {
  for (const auto& [r, code] : kRegimeCodes)
    if (r == regime) return code;
  return "";
}

StressRegime StressRegimeOfCode(const std::string& code) {
  for (const auto& [r, c] : kRegimeCodes)
    if (code == c) return r;
  return StressRegime::None;
}

bool StressTensor::operator==(const StressTensor& o) const {
  auto sameIndex = [](const RegimeIndexValue& a, const RegimeIndexValue& b) {
    return a.How == b.How && a.Value == b.Value && a.Decimals == b.Decimals;
  };
  // Decimals count as well as values: the same axes with AxisDecimals 0 and 1 make unequal
  // tensors.
  return Axes == o.Axes && AxisDecimals == o.AxisDecimals && Magnitude == o.Magnitude &&
         MeanStress == o.MeanStress && Phi == o.Phi && R == o.R && sameIndex(RPrime, o.RPrime) &&
         Regime == o.Regime && SHmax == o.SHmax && Shmin == o.Shmin;
}

namespace stress_text {

namespace {

// Characters start..start+len-1 (counted from 1); missing characters are left out.
std::string Mid(const std::string& s, std::size_t start, std::size_t len) {
  // substr throws for a start past the end, and start - 1 would wrap round for 0. Answering both
  // with an empty text lets the parsers probe any column of a short line.
  if (start < 1 || start > s.size()) return {};
  return s.substr(start - 1, len);
}

std::string Right(const std::string& s, std::size_t len) {
  return s.size() <= len ? s : s.substr(s.size() - len);
}

bool Numeric(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

float Value(const std::string& text) { return mOrvaneMain::SingleFromString(text); }

// A stored ratio (R or Phi): 0 to 1 in the decimals it was written with; a text that is not a
// number, or below 0, becomes 0.00, one above 1 becomes 1.00.
StressRatio StoredRatio(const std::string& text) {
  if (!Numeric(text) || Value(text) < 0.0f) return StressRatio::Fixed(0.0f, 2);
  if (Value(text) > 1.0f) return StressRatio::Fixed(1.0f, 2);
  return StressRatio::Fixed(Value(text), RatioDecimals(text));
}

// The magnitudes from Phi and R (rounded to two decimals, as the tab shows them), then R' from
// the plunges and R.
void FillMagnitudesAndRegime(StressTensor& t, float phi) {
  const float r = t.R.Value.value_or(0.0f);
  // S1 is fixed at 100, Phi is S3 / S1 and R places S2 between S3 and S1. For Phi 0.1 and R 0.5,
  // S3 is 10, S2 is 10 + 90 * 0.5 = 55 and the mean is 165 / 3 = 55.
  const float s3 = 100.0f * phi;
  const float s2 = s3 + (100.0f - s3) * r;
  const float mean = (100.0f + s2 + s3) / 3.0f;
  // Rounding comes last, so the mean is taken from the unrounded S2 and S3.
  auto rounded = [](float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)); };
  t.Magnitude = {100.0f, rounded(s2), rounded(s3)};
  t.MeanStress = rounded(mean);

  cWSMRegimeAssignment regime;
  // R' needs the plunges alone: the azimuths stay 0, as a new assignment holds them.
  regime.Axes(t.Axes[0].Plunge, 0.0f, t.Axes[1].Plunge, 0.0f, t.Axes[2].Plunge, 0.0f,
              AxisNotation::LocaleDecimal);
  regime.R(r);
  // The plunges and R are set before the assignment, and the index is read only after it.
  regime.AssignRegimeFrohlich();
  t.RPrime = regime.RegimeIndexNumber();
}

void DefaultAxes(StressTensor& t) {
  // Three axes at right angles: Sigma 1 vertical, Sigma 2 horizontal to the east, Sigma 3
  // horizontal to the north.
  t.Axes = {StressAxis::FromAngles(90.0f, 0.0f), StressAxis::FromAngles(0.0f, 90.0f),
            StressAxis::FromAngles(0.0f, 0.0f)};
  t.AxisDecimals = 0;
}

}  // namespace

float Rounded(float value, int decimals) {
  return static_cast<float>(mOrvaneMain::RoundHalfEven(value, decimals));
}

std::string Axis(const StressAxis& axis, int decimals) {
  cOrvaneFunctions f;
  const std::array<int, 2> d = axis.OwnDecimals.value_or(std::array<int, 2>{decimals, decimals});
  return f.StringFormatDecimalFromSng(axis.Plunge, 2, d[0]) + "/" +
         f.StringFormatDecimalFromSng(axis.Azimuth, 3, d[1]);
}

std::string AxisReadIn(const StressAxis& axis, int axisDecimals, int decimals) {
  cOrvaneFunctions f;
  auto angle = [&](float value, int digits, int given) {
    // The angle is first held to the decimals it was given in, and only then written in the
    // decimals asked for.
    float shown = std::isfinite(value) ? Rounded(value, given) : 0.0f;
    // Negative zero compares equal to 0, so this assignment swaps it for plain zero.
    if (shown == 0.0f) shown = 0.0f;  // no "-0"
    return f.StringFormatDecimalFromRead(shown, digits, decimals);
  };
  const std::array<int, 2> d = axis.OwnDecimals.value_or(std::array<int, 2>{axisDecimals, axisDecimals});
  return angle(axis.Plunge, 2, d[0]) + "/" + angle(axis.Azimuth, 3, d[1]);
}

std::string Ratio(const StressRatio& ratio) {
  if (!ratio.Value) return "";
  // A computed ratio has no decimals of its own and is written as a plain number; the others keep
  // their fixed count.
  if (ratio.Decimals == StressRatio::Computed) return mOrvaneMain::SingleToLocaleString(*ratio.Value);
  return cOrvaneFunctions().StringFormatDecimalFromSng(*ratio.Value, 1, ratio.Decimals);
}

std::string Magnitude(const std::optional<float>& value) {
  return value ? mOrvaneMain::SingleToLocaleString(*value) : std::string();
}

int RatioDecimals(const std::string& text) {
  // Either sign is accepted, whatever the locale. Counting stops at the first character that is
  // not a digit: "0.25" gives 2, "1," gives 0.
  const std::size_t sign = text.find_first_of(".,");
  if (sign == std::string::npos) return 0;
  int digits = 0;
  for (std::size_t i = sign + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
  return digits;
}

StressAxis ParseAxis(const std::string& text, int* decimals) {
  const std::size_t slash = text.find('/');
  // Without a slash the whole text is the plunge and the azimuth stays empty. Slashes after the
  // first are dropped: "10/0/30" has the azimuth "030".
  const std::string plunge = text.substr(0, slash);
  std::string azimuth;
  if (slash != std::string::npos)
    for (std::size_t i = slash + 1; i < text.size(); ++i)
      if (text[i] != '/') azimuth += text[i];
  const std::array<int, 2> own{RatioDecimals(plunge), RatioDecimals(azimuth)};
  // The incoming value takes part in the maximum, so the caller must set it first; the callers
  // here start from 0.
  if (decimals) *decimals = std::max({*decimals, own[0], own[1]});
  StressAxis axis =
      StressAxis::FromAngles(mOrvaneMain::SingleFromString(plunge), mOrvaneMain::SingleFromString(azimuth));
  // Only unequal counts are kept on the axis: "80.5/030" gets {1, 0}. Equal counts are reported
  // through decimals alone, and the caller has to apply them.
  if (own[0] != own[1]) axis.OwnDecimals = own;
  return axis;
}

void ParseAxes(StressTensor& t, const std::array<std::string, 3>& texts) {
  int most = 0;
  std::array<int, 3> given{};
  // The largest count is known only after all three texts are read, hence the second loop for the
  // axes' own decimals.
  for (std::size_t k = 0; k < 3; ++k) {
    int decimals = 0;
    t.Axes[k] = ParseAxis(texts[k], &decimals);
    given[k] = decimals;
    most = std::max(most, decimals);
  }
  t.AxisDecimals = most;
  // An axis in fewer decimals than the most keeps its own: "80/010" stays so beside "80.4/030".
  for (std::size_t k = 0; k < 3; ++k)
    if (!t.Axes[k].OwnDecimals && given[k] != most) t.Axes[k].OwnDecimals = std::array<int, 2>{given[k], given[k]};
}

void SettleAxisDecimals(StressTensor& t) {
  auto own = [&](const StressAxis& a) {
    return a.OwnDecimals.value_or(std::array<int, 2>{t.AxisDecimals, t.AxisDecimals});
  };
  int most = 0;
  for (const StressAxis& a : t.Axes) most = std::max({most, own(a)[0], own(a)[1]});
  for (StressAxis& a : t.Axes) {
    const std::array<int, 2> d = own(a);
    // An axis already at the common count needs none of its own. With counts {1, 1}, {0, 0} and
    // {1, 0} the common count is 1, the first axis loses its own and the other two keep theirs.
    a.OwnDecimals = d[0] == most && d[1] == most ? std::nullopt : std::optional<std::array<int, 2>>(d);
  }
  // This must follow the loop, since own() still reads the old AxisDecimals for axes without their
  // own.
  t.AxisDecimals = most;
}

RegimeIndexValue ParseRegimeIndex(const std::string& text) {
  if (text.empty()) return {};
  const float value = mOrvaneMain::SingleFromString(text);
  const int decimals = RatioDecimals(text);
  if (decimals == 1) return RegimeIndexValue::Fixed(value);
  // The text itself decides: if an index made by FromR would be written just like this, it is
  // taken as one; otherwise the typed decimals are kept.
  if (RegimeIndexValue::FromR(value).Text() == text) return RegimeIndexValue::FromR(value);
  return RegimeIndexValue::Typed(value, decimals);
}

std::optional<float> ParseMagnitude(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return mOrvaneMain::SingleFromString(text);
}

StressRatio ParseRatio(const std::string& text) {
  if (text.empty()) return {};
  // Unlike StoredRatio, this does not hold the number to the range 0 to 1.
  return StressRatio::Fixed(mOrvaneMain::SingleFromString(text), RatioDecimals(text));
}

std::string SolutionPart(const StressTensor& t) {
  cOrvaneFunctions f;
  auto ratio = [&](const StressRatio& r) {
    return r.Value ? f.StringFormatDecimalFromSng(*r.Value, 1, 2) : std::string();
  };
  // Each angle in whole degrees as the line has always written it.
  auto axis = [&](int k) { return AxisReadIn(t.Axes[static_cast<std::size_t>(k)], t.AxisDecimals, 0); };
  // With six characters to an axis and four to a ratio, the axes start at columns 1, 9 and 17, R
  // at 25 and Phi at 31, where ParseSolutionPart looks for them.
  return axis(0) + "  " + axis(1) + "  " + axis(2) + "  " + ratio(t.R) + "  " + ratio(t.Phi);
}

// The ratios and magnitudes of a parsed solution part: a damaged part takes the default axes, R
// 0.5 and the layout's default Phi; a Phi of 1 or more is held at 0.99.
static void FinishParsedPart(StressTensor& t, bool damaged, float defaultPhi, const std::string& rText,
                      const std::string& phiText) {
  float phi = defaultPhi;
  if (damaged) {
    DefaultAxes(t);
    t.Phi = StressRatio::Fixed(defaultPhi, 2);
    t.R = StressRatio::Fixed(0.5f, 2);
  } else {
    t.R = StoredRatio(rText);
    t.Phi = StoredRatio(phiText);
    phi = *t.Phi.Value;
    // At Phi 1, S3 would be 100 and S2 = 100 + 0 * R, so all three magnitudes would be equal
    // whatever R is.
    if (phi >= 1.0f) {
      t.Phi = StressRatio::Fixed(0.99f, 2);
      phi = 0.99f;
    }
  }
  // This comes last because it reads the axes and R settled above.
  FillMagnitudesAndRegime(t, phi);
}

StressTensor ParseSolutionPart(const std::string& text) { return ParseSolutionPart(text, nullptr); }

StressTensor ParseSolutionPart(const std::string& text, const StressTensor* base) {
  StressTensor t;
  bool damaged = text.empty();
  if (!damaged) {
    std::array<std::string, 3> slot;
    // The place of the slash tells where an axis starts: column 3 means a start at 1, column 4 a
    // start at 2. With neither, the six characters taken fail the slash check below.
    if (Mid(text, 3, 1) == "/") slot[0] = Mid(text, 1, 6);
    else if (Mid(text, 4, 1) == "/") slot[0] = Mid(text, 2, 6);
    else slot[0] = Mid(text, 1, 6);
    // A slash at column 10 means one space between the axes, at column 11 an axis starting at
    // column 9. With neither, the slot stays empty.
    if (Mid(text, 10, 1) == "/") slot[1] = Mid(text, 8, 6);
    else if (Mid(text, 11, 1) == "/") slot[1] = Mid(text, 9, 6);
    if (Mid(text, 17, 1) == "/") slot[2] = Mid(text, 15, 6);
    else if (Mid(text, 19, 1) == "/") slot[2] = Mid(text, 17, 6);

    for (std::size_t i = 0; i < 3 && !damaged; ++i) {
      // An empty slot takes the base's axis only if the base has AxisDecimals 0; otherwise it
      // fails the check below and the part is damaged.
      if (slot[i].empty() && base && base->AxisDecimals == 0) {
        t.Axes[i] = base->Axes[i];
        continue;
      }
      const std::string plunge = Mid(slot[i], 1, 2);
      const std::string azimuth = Right(slot[i], 3);
      if (Mid(slot[i], 3, 1) != "/" || !Numeric(plunge) || !Numeric(azimuth)) {
        // One bad axis spoils the whole part: FinishParsedPart then replaces the axes already read
        // and ignores the ratio texts.
        damaged = true;
        break;
      }
      t.Axes[i] = StressAxis::FromAngles(std::clamp(Value(plunge), 0.0f, 90.0f),
                                         std::clamp(Value(azimuth), 0.0f, 360.0f));
    }
  }

  FinishParsedPart(t, damaged, 0.1f, Mid(text, 25, 4), Mid(text, 31, 4));
  return t;
}

StressTensor ParseDecimalSolutionPart(const std::string& text) {
  StressTensor t;
  bool damaged = text.empty();
  if (!damaged) {
    for (std::size_t i = 0; i < 3 && !damaged; ++i) {
      // Each axis takes ten characters, as in "45.3/120.7", and two spaces, so the slots start at
      // columns 1, 13 and 25.
      const std::string slot = Mid(text, 1 + 12 * i, 10);
      const std::string plunge = Mid(slot, 1, 4);
      const std::string azimuth = Right(slot, 5);
      if (Mid(slot, 5, 1) != "/" || !Numeric(plunge) || !Numeric(azimuth)) {
        damaged = true;
        break;
      }
      // The decimals are read but not kept: "45.3/120.7" becomes 45/121. Rounding comes before the
      // limits are applied.
      const float pl = std::clamp(
          static_cast<float>(mOrvaneMain::RoundHalfEven(Value(plunge))), 0.0f, 90.0f);
      const float az = std::clamp(
          static_cast<float>(mOrvaneMain::RoundHalfEven(Value(azimuth))), 0.0f, 360.0f);
      t.Axes[i] = StressAxis::FromAngles(pl, az);
    }
  }

  // A damaged part has Phi 0 in this layout, not 0.1, which gives S3 0 and, with R 0.5, S2 50.
  FinishParsedPart(t, damaged, 0.0f, Mid(text, 37, 4), Mid(text, 43, 4));
  return t;
}

StressTensor ParseAnySolutionPart(const std::string& part) {
  // A slash as third character marks whole-degree plunges; the decimal layout has it fifth. The
  // lengths 34 and 46 are where Phi ends in each layout, so text after it is cut off.
  if (part.size() >= 3 && part[2] == '/') return ParseSolutionPart(part.substr(0, 34));
  return ParseDecimalSolutionPart(part.substr(0, std::min<std::size_t>(part.size(), 46)));
}

}  // namespace stress_text
