#pragma once

#include "geometry/cOrvaneFunctions.h"

#include <cmath>
#include <optional>
#include <string>

// How a caller writes axis numbers for the setters, which read texts: each notation rounds its
// own way, so the same numbers may come out as other whole degrees under another notation.
enum class AxisNotation {
    WholeDegrees,   // rounded to whole degrees first, halves to even
    DotDecimal,     // four decimals with "." (mOrvaneMain::SingleToDotString)
    LocaleDecimal,  // seven digits with the locale's sign (mOrvaneMain::SingleToLocaleString)
};

// The six axis texts of P (Sigma 1), B (Sigma 2) and T (Sigma 3), plunge then azimuth.
struct RegimeAxisTexts {
    std::string Ppl, Paz, Bpl, Baz, Tpl, Taz;
};

// The regime index R' an assignment gives: none, the fixed value of a regime code (shown with one
// decimal, "1,0"), or a value from R (shown as mOrvaneMain::SingleToLocaleString writes it); or
// one typed or completed in its own decimals ("1,50").
struct RegimeIndexValue {
  enum class Kind { None, Fixed, FromR, Typed };
  Kind How = Kind::None;
  float Value = 0;   // dimensionless, 0 to 3 (0 with None)
  int Decimals = 0;  // the decimals of a Typed value

  static RegimeIndexValue Fixed(float v) { return {Kind::Fixed, v, 0}; }
  static RegimeIndexValue FromR(float v) { return {Kind::FromR, v, 0}; }
  static RegimeIndexValue Typed(float v, int decimals) { return {Kind::Typed, v, decimals}; }
  bool Shown() const { return How != Kind::None; }
  // The text the tab shows, with the process-wide decimal sign ("" for none).
  std::string Text() const;
  // The value as that text gives it back (0 for none): what the steps that go by the shown R'
  // compute with.
  float ShownValue() const;
};

// A horizontal stress azimuth as an assignment gives it: whole degrees (-999 when the ratio leaves
// it undefined), or none.
using RegimeAzimuth = std::optional<int>;
// Its text: three digits ("045"; "000" for a negative value), "" for none.
std::string RegimeAzimuthText(RegimeAzimuth azimuth);
// Its value as that text gives it back: degrees, 0 to 999 (0 for none or a negative value).
float RegimeAzimuthShown(RegimeAzimuth azimuth);

// Stress regime of a set of P (Sigma 1), B (Sigma 2) and T (Sigma 3) axes:
// regime code, regime index R', tensor type and the azimuths of SHmax and
// Shmin. Set the six axes, R and useRvalue, call AssignRegimeFrohlich, then
// read the results.
class cWSMRegimeAssignment {
public:
    // Axis setters take number texts; the empty text leaves the field
    // unchanged; a non-empty text that is not a number throws
    // std::invalid_argument.
    void AxPpl(const std::string& text);
    void AxPaz(const std::string& text);
    void AxBpl(const std::string& text);
    void AxBaz(const std::string& text);
    void AxTpl(const std::string& text);
    void AxTaz(const std::string& text);
    // The six axes through the setters, plunges P, B, T first, then the azimuths: a text that is
    // no number throws there and leaves the axes after it as they were.
    void Axes(const RegimeAxisTexts& axes);
    // The same for numbers written in a notation.
    void Axes(float Ppl, float Paz, float Bpl, float Baz, float Tpl, float Taz,
              AxisNotation notation);
    // Plunges and azimuths held in slots 1 to 3 (P, B, T) of two arrays.
    template <class Angles>
    void Axes(const Angles& plunge, const Angles& azimuth, AxisNotation notation) {
        Axes(plunge[1], azimuth[1], plunge[2], azimuth[2], plunge[3], azimuth[3], notation);
    }
    // Whether the axes in slots 1 to 3 are all numbers (an undetermined axis is NaN): the only
    // axes the regime can be assigned from.
    template <class Angles>
    static bool AxesKnown(const Angles& plunge, const Angles& azimuth) {
        for (int k = 1; k <= 3; ++k)
            if (!std::isfinite(plunge[k]) || !std::isfinite(azimuth[k])) return false;
        return true;
    }
    // A numeric text sets R, held to 0..1; any other text is ignored.
    void R(const std::string& text);
    // R as a number, held to 0..1.
    void R(float r);
    void useRvalue(bool value);

    std::string SHmax() const;
    std::string Shmin() const;
    std::string Regime() const;
    std::string RegimeIndex() const;
    // The same as numbers.
    RegimeAzimuth SHmaxAzimuth() const { return mSHmax; }
    RegimeAzimuth ShminAzimuth() const { return mShmin; }
    RegimeIndexValue RegimeIndexNumber() const { return mRegimeIndex; }
    int TensorTypeIndex() const;
    std::string TensorTypeString() const;

    void AssignRegimeWSM();
    std::string StressRegimeDetails(float Ppl, float Bpl, float Tpl, float sngR);
    void AssignRegimeFrohlich();
    // SHmax azimuth (0 up to 180) from Sigma 1, Sigma 3 and R; -999 when
    // undefined.
    float SH_Lund(int Ppl, int Paz, int Tpl, int Taz, float sngR);

private:
    int mPpl = 0;
    int mPaz = 0;
    int mBpl = 0;
    int mBaz = 0;
    int mTpl = 0;
    int mTaz = 0;
    float mR = 0.0f;
    bool mUseRvalue = false;
    RegimeAzimuth mSHmax;
    RegimeAzimuth mShmin;
    std::string mRegime;
    RegimeIndexValue mRegimeIndex;
    int mTensorTypeIndex = 0;
    std::string mTensorTypeString;
    cOrvaneFunctions mFunctions;
};
