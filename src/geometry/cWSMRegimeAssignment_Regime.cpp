// Stress regime of P, B and T axes: regime code, R', tensor type and horizontal stresses.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

namespace {

// Whole degrees of a value, halves to even; values beyond any angle are held within int range.
int WholeDegrees(double value) {
  // Taken out first because std::clamp passes NaN through, and converting NaN to int is undefined.
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(mOrvaneMain::RoundHalfEven(std::clamp(value, -1e9, 1e9)));
}

// Whole number of an axis text read as the locale reads numbers (either decimal sign),
// halves to even. The empty text gives nothing; any other text that is no number throws.
bool WholeNumberOf(const std::string& text, int& out) {
  // On false, out has not been written, which is how a setter keeps the field's earlier value.
  if (text.empty()) return false;
  if (!mOrvaneMain::IsNumericText(text))
    throw std::invalid_argument("not a number: \"" + text + "\"");
  out = WholeDegrees(mOrvaneMain::SingleFromString(text));
  return true;
}

// Fixed R' of a code, shown "0,5" and the like with the locale's decimal sign.
RegimeIndexValue FixedIndex(const char* whole, const char* tenth) {
  // The digits are joined as whole tenths before dividing, so "2" and "5" give 25 / 10 = 2.5, and
  // RegimeIndexValue::Text gets the 25 back by rounding.
  return RegimeIndexValue::Fixed(static_cast<float>(std::atoi(whole) * 10 + std::atoi(tenth)) / 10.0f);
}

// R' of a regime code: fixed per code, or from R and the plunges P, B and T of the axes. An
// oblique undefined regime (UF) counts as an oblique extensive one; other codes have none fixed.
RegimeIndexValue RegimeIndexOfCode(const std::string& c, bool useR, float r, int P, int B, int T) {
  const bool transtensive = c == "NS" || c == "UF";
  if (!useR) {
    if (c == "NF") return FixedIndex("0", "5");
    if (transtensive) return FixedIndex("1", "0");
    if (c == "SS") return FixedIndex("1", "5");
    if (c == "TS") return FixedIndex("2", "0");
    if (c == "TF") return FixedIndex("2", "5");
    return {};
  }
  // NF keeps this starting value, and so would a code not listed below; callers must sort out
  // codes that have no index.
  float rp = r;
  // The oblique codes switch to the strike-slip formula once B is steeper than their own axis: NS
  // with P 40, B 45 and r 0.3 gives 1.7, with B 35 it gives 0.3.
  if (c == "SS") rp = 2.0f - r;
  else if (c == "TF") rp = 2.0f + r;
  else if (transtensive) rp = B > P ? 2.0f - r : r;
  else if (c == "TS") rp = B > T ? 2.0f - r : 2.0f + r;
  return RegimeIndexValue::FromR(rp);
}

// An axis number in a caller's notation.
std::string AxisText(float value, AxisNotation notation) {
  // The setters round the text made here once more. 44.50004 becomes 45 under WholeDegrees, but
  // DotDecimal writes "44.5", which is then read as 44.
  switch (notation) {
    case AxisNotation::WholeDegrees:
      return std::to_string(static_cast<int>(mOrvaneMain::RoundHalfEven(double(value), 0)));
    case AxisNotation::DotDecimal: return mOrvaneMain::SingleToDotString(value);
    case AxisNotation::LocaleDecimal: break;
  }
  return mOrvaneMain::SingleToLocaleString(value);
}

// An angle brought to 0 or more by adding 180 once.
int Above0(int angle) { return angle < 0 ? angle + 180 : angle; }

}  // namespace

std::string RegimeIndexValue::Text() const {
  switch (How) {
    case Kind::None: return std::string();
    case Kind::Fixed: {
      // 2.5 gives 25 tenths, written as 2, the decimal sign and 5. Splitting by / and % needs a
      // value that is not negative, which holds for the fixed codes.
      const long tenths = std::lround(Value * 10.0f);
      return std::to_string(tenths / 10) + mOrvaneMain::DecimalSeparator + std::to_string(tenths % 10);
    }
    case Kind::FromR: return mOrvaneMain::SingleToLocaleString(Value);
    case Kind::Typed: return cOrvaneFunctions{}.StringFormatDecimalFromSng(Value, 1, Decimals);
  }
  return std::string();
}

// Formatting and parsing again keeps the rounding of the shown digits. The parser takes "." and
// "," alike, and gives 0 for the empty text of None.
float RegimeIndexValue::ShownValue() const { return mOrvaneMain::SingleFromString(Text()); }

std::string RegimeAzimuthText(RegimeAzimuth azimuth) {
  if (!azimuth) return std::string();
  return cOrvaneFunctions{}.StringFormat(std::to_string(*azimuth), 3);
}

float RegimeAzimuthShown(RegimeAzimuth azimuth) { return mOrvaneMain::SingleFromString(RegimeAzimuthText(azimuth)); }

void cWSMRegimeAssignment::AxPpl(const std::string& text) { WholeNumberOf(text, mPpl); }
void cWSMRegimeAssignment::AxBpl(const std::string& text) { WholeNumberOf(text, mBpl); }
void cWSMRegimeAssignment::AxBaz(const std::string& text) { WholeNumberOf(text, mBaz); }
void cWSMRegimeAssignment::AxTpl(const std::string& text) { WholeNumberOf(text, mTpl); }
void cWSMRegimeAssignment::AxTaz(const std::string& text) { WholeNumberOf(text, mTaz); }

void cWSMRegimeAssignment::Axes(const RegimeAxisTexts& axes) {
  AxPpl(axes.Ppl);
  AxBpl(axes.Bpl);
  AxTpl(axes.Tpl);
  AxPaz(axes.Paz);
  AxBaz(axes.Baz);
  AxTaz(axes.Taz);
}

void cWSMRegimeAssignment::Axes(float Ppl, float Paz, float Bpl, float Baz, float Tpl, float Taz,
                                AxisNotation notation) {
  // The initialisers follow the member order of RegimeAxisTexts, plunge then azimuth for each
  // axis; two swapped entries would still compile.
  Axes(RegimeAxisTexts{AxisText(Ppl, notation), AxisText(Paz, notation), AxisText(Bpl, notation),
                       AxisText(Baz, notation), AxisText(Tpl, notation), AxisText(Taz, notation)});
}

void cWSMRegimeAssignment::AxPaz(const std::string& text) {
  // Read leniently as a leading number; a decimal comma is read as the decimal sign, so that the
  // locale text of an azimuth gives the same whole degrees under either separator.
  if (text.empty()) return;
  // LeadingNumber knows only "." as decimal sign, so without this step "45,7" would stop at 45
  // instead of giving 46. Unlike the other axis setters, a text with no leading number gives 0 and
  // does not throw.
  std::string dotted = mOrvaneMain::ToDotDecimal(text);
  mPaz = WholeDegrees(mOrvaneMain::LeadingNumber(dotted));
}

void cWSMRegimeAssignment::R(const std::string& text) {
  // This has to be asked first: SingleFromString returns 0 for an unreadable text, which would
  // overwrite mR.
  if (!mOrvaneMain::IsNumericText(text)) return;
  R(mOrvaneMain::SingleFromString(text));
}

void cWSMRegimeAssignment::R(float r) {
  // The index formulas rely on this range: 2 - R then stays within 1 to 2, and 2 + R within 2 to
  // 3.
  if (r < 0.0f) r = 0.0f;
  if (r > 1.0f) r = 1.0f;
  mR = r;
}

// Both assign methods clear the flag at the end of a full run, so it has to be set again before
// each assignment that should take R' from R.
void cWSMRegimeAssignment::useRvalue(bool value) { mUseRvalue = value; }

std::string cWSMRegimeAssignment::SHmax() const { return RegimeAzimuthText(mSHmax); }

std::string cWSMRegimeAssignment::Shmin() const { return RegimeAzimuthText(mShmin); }

std::string cWSMRegimeAssignment::Regime() const { return mRegime; }
std::string cWSMRegimeAssignment::RegimeIndex() const { return mRegimeIndex.Text(); }
int cWSMRegimeAssignment::TensorTypeIndex() const { return mTensorTypeIndex; }
std::string cWSMRegimeAssignment::TensorTypeString() const { return mTensorTypeString; }

// Works in stages: the plunges give the code, the code gives R' and the tensor type, and the
// horizontal stresses come last. The cases with only one axis given overwrite results of the
// earlier stages, so they must stay after them.
void cWSMRegimeAssignment::AssignRegimeFrohlich() {
  mRegimeIndex = {};
  // The first matching test below decides, so the order counts. P 50, B 30, T 24 fails P <= 30 and
  // is caught by the B and T test, giving NS because B > T; with B 24 and T 30 the same test gives
  // UF.
  const int P = mPpl, B = mBpl, T = mTpl;

  // Regime code by the plunges.
  if (P == 0 && B == 0 && T == 0) mRegime = "XF";
  else if (P >= 55) mRegime = "NF";
  else if (B >= 55) mRegime = "SS";
  else if (T >= 55) mRegime = "TF";
  else if (P <= 30 && T <= 30) mRegime = P > T ? "NS" : "TS";
  else if (B <= 30 && T <= 30) mRegime = B > T ? "NS" : "UF";
  else if (B <= 30 && P <= 30) mRegime = B > P ? "TS" : "UF";
  else if (B <= 30) mRegime = "UF";
  else if (P < 30) mRegime = "TS";
  else if (T < 30) mRegime = "NS";
  else mRegime = "XF";

  // R', fixed per code or from R.
  const std::string& c = mRegime;
  // XF is kept out here because RegimeIndexOfCode would hand back plain R for it when useRvalue is
  // set.
  mRegimeIndex = c == "XF" ? RegimeIndexValue{} : RegimeIndexOfCode(c, mUseRvalue, mR, P, B, T);

  // Tensor type.
  std::string cls, sub;
  if (c == "NF") {
    cls = "EXTENSIVE";
    // Both bounds are strict, so 0.25 and 0.75 themselves count as Pure. mR is used here even when
    // useRvalue is off.
    sub = mR < 0.25f ? "Radial" : (mR > 0.75f ? "Strike-slip" : "Pure");
    mTensorTypeIndex = 1;
  } else if (c == "SS") {
    cls = "STRIKE-SLIP";
    sub = mR < 0.3f ? "Compressional" : (mR > 0.7f ? "Extensional" : "Pure");
    mTensorTypeIndex = 4;
  } else if (c == "TF") {
    cls = "COMPRESSIVE";
    sub = mR < 0.25f ? "Strike-slip" : (mR > 0.75f ? "radial" : "Pure");
    mTensorTypeIndex = 7;
  } else if (c == "NS") {
    cls = B < P ? "EXTENSIVE" : "TRANSTENSIVE";
    sub = "Oblique";
    // P 50 with B 30 gives index 2; B equal to P already counts as TRANSTENSIVE with index 3.
    mTensorTypeIndex = B < P ? 2 : 3;
  } else if (c == "TS") {
    cls = T < B ? "TRANSPRESSIVE" : "COMPRESSIVE";
    sub = "Oblique";
    // A tie between T and B falls to COMPRESSIVE with index 6.
    mTensorTypeIndex = T < B ? 5 : 6;
  } else if (c == "UF") {
    cls = P > T ? "EXTENSIVE" : "COMPRESSIVE";
    sub = "Oblique";
    mTensorTypeIndex = P > T ? 0 : 8;
  }
  mTensorTypeString = sub + " " + cls;

  // Horizontal stresses, and the cases with missing axes.
  const bool pMissing = mPpl == 0 && mPaz == 0;
  // Zero plunge with zero azimuth is also what the fields start with. A horizontal axis due north
  // therefore reads as missing, while the same axis written with azimuth 180 does not.
  const bool bMissing = mBpl == 0 && mBaz == 0;
  const bool tMissing = mTpl == 0 && mTaz == 0;
  auto undefined = [this] {
    mRegime = "UF";
    mTensorTypeIndex = 0;
    mTensorTypeString = "Regime UNDEFINED";
  };
  // With all plunges 0 the tests above have already set XF and no index.
  if (pMissing && bMissing && tMissing) return;
  if (pMissing && bMissing) {
    if (mTpl >= 35) {
      undefined();
    } else {
      mRegime = "NS";
      mRegimeIndex = FixedIndex("1", "0");
      // SHmax lies at right angles to the lone T axis: azimuth 30 gives -60, brought to 120.
      mSHmax = Above0(mTaz - 90);
      mShmin = mTaz;
      mTensorTypeIndex = 3;
      mTensorTypeString = " TRANSTENSIVE";
    }
    return;
  }
  if (tMissing && bMissing) {
    if (mPpl >= 35) {
      undefined();
    } else {
      mRegime = "TS";
      mRegimeIndex = FixedIndex("2", "0");
      mSHmax = mPaz;
      mShmin = Above0(mPaz - 90);
      mTensorTypeIndex = 5;
      mTensorTypeString = " TRANSPRESSIVE";
    }
    return;
  }
  // B is not passed, since SH_Lund builds Sigma 2 from the other two axes; the ratio counts here
  // whatever useRvalue says.
  const float s = SH_Lund(mPpl, mPaz, mTpl, mTaz, mR);
  // Rounding to one decimal first can change the whole degree: 45.46 becomes 45.5 and then 46,
  // where a single rounding would give 45.
  const int sh = static_cast<int>(
      mOrvaneMain::RoundHalfEven(mOrvaneMain::RoundHalfEven(s, 1)));
  mSHmax = sh;
  mShmin = Above0(sh - 90);
  mUseRvalue = false;
}

float cWSMRegimeAssignment::SH_Lund(int Ppl, int Paz, int Tpl, int Taz, float sngR) {
  const double pi = 3.14159265358979;
  auto rad = [pi](int deg) { return static_cast<double>(deg) * pi / 180.0; };
  auto fcos = [](double a) { return static_cast<float>(std::cos(a)); };
  auto fsin = [](double a) { return static_cast<float>(std::sin(a)); };

  // Unit vectors with x towards azimuth 0, y towards azimuth 90 and z along the plunge.
  const float s1x = fcos(rad(Ppl)) * fcos(rad(Paz));
  const float s1y = fcos(rad(Ppl)) * fsin(rad(Paz));
  const float s1z = fsin(rad(Ppl));
  const float s3x = fcos(rad(Tpl)) * fcos(rad(Taz));
  const float s3y = fcos(rad(Tpl)) * fsin(rad(Taz));
  const float s3z = fsin(rad(Tpl));

  // Sigma 2 is the cross product of Sigma 3 and Sigma 1. Its z part is left out because only
  // horizontal parts enter D and N.
  const float s2x = s3y * s1z - s3z * s1y;
  const float s2y = s3z * s1x - s3x * s1z;

  const float oneMinusR = 1.0f - sngR;
  // Weight of Sigma 2 beside a weight of 1 for Sigma 1 and 0 for Sigma 3: at R 0 Sigma 2 drops
  // out, at R 1 it counts as much as Sigma 1.
  const float k = 1.0f - oneMinusR;
  const float D = (s1x * s1x - s1y * s1y) + k * (s2x * s2x - s2y * s2y);
  const float N = 2.0f * (s1x * s1y + k * s2x * s2y);

  double alpha = 0.0;
  // The horizontal normal stress varies with azimuth as D cos 2a + N sin 2a, so its extremes lie
  // where tan 2a = N / D. A D near 0 cannot be divided by and is handled apart.
  if (std::fabs(D) >= 1e-8) {
    alpha = 0.5 * std::atan(static_cast<double>(N) / static_cast<double>(D));
  } else {
    const float s2xy = s2x * s2y;
    const float s1xy = s1x * s1y;
    bool undefinedSH = false;
    // With D near 0, azimuth is undefined if N vanishes too, that is if s1xy + k * s2xy is 0. A
    // vertical Sigma 1 with R 0 ends here. The small s2xy is tested first because the other form
    // divides by it.
    if (std::fabs(s2xy) < 1e-8) undefinedSH = std::fabs(s1xy) < 1e-8;
    else undefinedSH = std::fabs(static_cast<double>(s1xy) / s2xy + k) < 1e-8;
    if (undefinedSH) return -999.0f;
    alpha = pi / 4.0;
  }
  // X is the second derivative at alpha; a positive one marks a minimum, and the maximum is 90
  // degrees away. Horizontal Sigma 1 at 120 and Sigma 3 at 30 give alpha 30 and X = 2, hence 120.
  const double X = -2.0 * D * std::cos(2.0 * alpha) - 2.0 * N * std::sin(2.0 * alpha);
  if (X > 0.0) alpha += pi / 2.0;
  if (alpha < 0.0) alpha += pi;
  // A tiny negative alpha has just become almost pi, so it is brought back to about 0 to keep the
  // result below 180.
  if (std::fabs(alpha - pi) < 1e-8 || alpha > pi) alpha -= pi;
  return mFunctions.DEG(static_cast<float>(alpha));
}

std::string cWSMRegimeAssignment::StressRegimeDetails(float Ppl, float Bpl, float Tpl,
                                                      float sngR) {
  // The bounds below are compared in double: a float 0.8 widens to slightly more than 0.8 and
  // passes R > 0.8, while a float 0.7 stays just under 0.7.
  const double R = sngR;
  std::string sub = "Oblique";
  std::string cls;
  if (Ppl >= 55.0f) {
    cls = "EXTENSIVE";
    sub = R < 0.25 ? "Radial" : (R > 0.75 ? "Strike-slip" : "Pure");
  } else if (Bpl >= 55.0f) {
    cls = "STRIKE-SLIP";
    sub = R < 0.3 ? "Compressional" : (R > 0.7 ? "Extensional" : "Pure");
  } else if (Tpl >= 55.0f) {
    cls = "COMPRESSIVE";
    sub = R < 0.25 ? "Strike-slip" : (R > 0.75 ? "radial" : "Pure");
  } else if (Ppl <= 30.0f && Tpl <= 30.0f) {
    if (Bpl == 0.0f && Tpl == 0.0f) {
      sub = "Strike-slip";
      cls = "COMPRESSIVE";
    } else if (Ppl > Tpl) {
      // Here and in the branch below, B is measured against the shallower of P and T: P 28, T 25
      // and B 50 give STRIKE-SLIP.
      cls = Bpl <= Tpl ? "EXTENSIVE" : "STRIKE-SLIP";
    } else {
      cls = Bpl >= Ppl ? "STRIKE-SLIP" : "COMPRESSIVE";
    }
  } else if (Bpl <= 30.0f && Tpl <= 30.0f) {
    cls = R < 0.2 ? "radial EXTENSIVE" : (R > 0.8 ? "radial COMPRESSIVE" : "");
  } else if (Bpl <= 30.0f && Ppl >= 30.0f) {
    cls = "UNDEFINED";
  } else if (Ppl < 30.0f) {
    // T is above 30 here, as smaller values were caught by earlier tests, so only B and T are left
    // to compare.
    cls = Bpl >= Tpl ? "STRIKE-SLIP" : "COMPRESSIVE";
  } else if (Tpl < 30.0f) {
    cls = Ppl >= Bpl ? "EXTENSIVE" : "STRIKE-SLIP";
  } else {
    cls = "UNDEFINED";
  }
  return sub + " " + cls;
}

// Sorts by plunge ranges that leave gaps, and a set in a gap such as P 38, B 40, T 30 becomes UF.
// The tensor type is not written here, only in AssignRegimeFrohlich.
void cWSMRegimeAssignment::AssignRegimeWSM() {
  const int P = mPpl, B = mBpl, T = mTpl;
  const bool pMissing = mPpl == 0 && mPaz == 0;
  const bool bMissing = mBpl == 0 && mBaz == 0;
  const bool tMissing = mTpl == 0 && mTaz == 0;
  // SHmax and Shmin below 180: 180 is taken off at most twice.
  auto below180 = [](int a) {
    // Two steps are enough for azimuths up to 360: T azimuth 300 gives 390, then 210, then 30.
    for (int i = 0; i < 2 && a >= 180; ++i) a -= 180;
    return a;
  };
  auto setHorizontal = [&](int sh) {
    sh = below180(sh);
    mSHmax = sh;
    mShmin = below180(sh + 90);
  };
  auto setUndefined = [this] {
    mRegime = "UF";
    // Cleared so that azimuths of an earlier assignment do not stay beside UF.
    mSHmax.reset();
    mShmin.reset();
    mRegimeIndex = {};
  };

  if (pMissing && bMissing && !tMissing) {
    if (T < 35) {
      mRegime = "NS";
      mRegimeIndex = FixedIndex("1", "0");
      mSHmax = mTaz + 90;
      mShmin = mTaz;
    } else {
      setUndefined();
    }
    return;
  }
  if (tMissing && bMissing && !pMissing) {
    if (P < 35) {
      mRegime = "TS";
      mRegimeIndex = FixedIndex("2", "0");
      mSHmax = mPaz;
      mShmin = mPaz + 90;
    } else {
      setUndefined();
    }
    return;
  }

  int sh = 0;
  // The ranges overlap, so their order matters: P 10, B 50, T 10 fits both SS tests and takes its
  // azimuth from T by the first.
  if (P > 52 && T < 35) {
    mRegime = "NF";
    sh = mBaz;
  } else if (P >= 40 && P <= 52 && T < 20) {
    mRegime = "NS";
    sh = mTaz + 90;
  } else if (P < 40 && B > 45 && T < 20) {
    mRegime = "SS";
    sh = mTaz + 90;
  } else if (P < 20 && B > 45 && T < 40) {
    mRegime = "SS";
    // T is at least 20 here, or the test above would have matched, so the flatter P axis gives the
    // direction.
    sh = mPaz;
  } else if (P < 20 && T > 40 && T < 52) {
    mRegime = "TS";
    sh = mPaz;
  } else if (P < 35 && T > 52) {
    mRegime = "TF";
    sh = mPaz;
  } else {
    // Has to run before the lines below, since it also clears the index they set; when two axes
    // tie as steepest, the index stays empty.
    setUndefined();
    // R' of an undefined regime follows the strictly steepest axis, whatever useRvalue says.
    if (P > B && P > T) mRegimeIndex = RegimeIndexValue::FromR(mR);
    else if (B > P && B > T) mRegimeIndex = RegimeIndexValue::FromR(2.0f - mR);
    else if (T > P && T > B) mRegimeIndex = RegimeIndexValue::FromR(2.0f + mR);
    mUseRvalue = false;
    return;
  }
  setHorizontal(sh);
  const std::string& c = mRegime;
  mRegimeIndex = RegimeIndexOfCode(c, mUseRvalue, mR, P, B, T);
  mUseRvalue = false;
}
