#pragma once
// The reduced stress tensor as a value: its three principal axes, magnitudes, the ratios R and
// Phi, the regime index R' and the regime with its horizontal stress azimuths. Text exists only at
// the edges: the stored solution line (".ovs"), labels and reports format a tensor with the
// functions below and read one back with their parsers.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "geometry/Vec3.h"
#include "geometry/cWSMRegimeAssignment.h"

// One principal axis: plunge and azimuth as given (degrees) and its unit vector.
struct StressAxis {
  float Plunge = 0;   // degrees, 0 to 90, downward
  float Azimuth = 0;  // degrees, 0 to 360
  Vec3 Unit;          // unit vector (east, north, up) of plunge and azimuth
  // The decimals of the plunge and of the azimuth for an axis given in its own precision (a
  // typed "80.4/030" beside "80/010" or beside an engine's "80.000/120.000"); none for an axis
  // in the tensor's AxisDecimals.
  std::optional<std::array<int, 2>> OwnDecimals;

  static StressAxis FromAngles(float plunge, float azimuth);
  // The axis an engine writes in the given decimals, as its text reads back (an undetermined
  // angle is written as 0), keeping those decimals as its own.
  static StressAxis Written(float plunge, float azimuth, int decimals);
  // The angles as the engines compute with them: the plunge held to 0..90, an azimuth outside
  // 0..360 (360 itself included) taken as 0.
  float StdPlunge() const;
  float StdAzimuth() const;
  bool operator==(const StressAxis&) const = default;
};

// A ratio (R or Phi, dimensionless, 0 to 1) with the decimals it was given to: a fixed count
// ("0.50" read from a stored line) or Computed for a value written in its own shortest form
// ("0.4736842"). No value is "none".
struct StressRatio {
  static constexpr int Computed = -1;
  std::optional<float> Value;
  int Decimals = Computed;

  static StressRatio Fixed(float value, int decimals) { return {value, decimals}; }
  static StressRatio FromValue(float value) { return {value, Computed}; }
  bool operator==(const StressRatio&) const = default;
};

// The stress regime of a tensor by its axes (the codes of the regime assignment).
enum class StressRegime { None, NF, NS, SS, TS, TF, UF, XF };
// "NF", "NS", ...; "" for None.
std::string StressRegimeCode(StressRegime regime);
// The regime of a code; None for "" or any other text.
StressRegime StressRegimeOfCode(const std::string& code);

struct StressTensor {
  // Sigma 1, 2 and 3 (index 0 to 2).
  std::array<StressAxis, 3> Axes{};
  // Decimals the axes were given to: 0 whole degrees (a stored line, a typed axis), 3 for the
  // axes an engine computed. Their text keeps this precision ("80/120", "80.000/120.000").
  int AxisDecimals = 0;
  // S1, S2, S3 and the mean stress, stress unit (S1 100 when given), none when not given.
  std::array<std::optional<float>, 3> Magnitude{};
  std::optional<float> MeanStress;
  StressRatio Phi, R;
  RegimeIndexValue RPrime;     // R', dimensionless 0 to 3, none explicit
  StressRegime Regime = StressRegime::None;
  RegimeAzimuth SHmax, Shmin;  // whole degrees 0 to 180, none explicit

  bool operator==(const StressTensor& o) const;
};

namespace stress_text {

// A value as its text with the given decimals reads back (halves to even): the number a tensor
// keeps for an axis its engine gives with that many decimals.
float Rounded(float value, int decimals);

// An axis "PP/AAA" with the process-wide decimal sign, in the axis's own decimals when it has
// them, else in the given (the tensor's) decimals.
std::string Axis(const StressAxis& axis, int decimals);
// Axis k (0 to 2) of a tensor as its labels show it ("" for no tensor).
inline std::string Axis(const StressTensor& t, std::size_t k) { return Axis(t.Axes[k], t.AxisDecimals); }
inline std::string Axis(const std::optional<StressTensor>& t, std::size_t k) { return t ? Axis(*t, k) : std::string(); }
// An axis "PP/AAA" in the given decimals as its text in its own decimals (or the tensor's
// axisDecimals) reads back: each angle first rounded to the decimals it has, then its fraction
// on its own (halves to even, a half of the text so rounding down).
std::string AxisReadIn(const StressAxis& axis, int axisDecimals, int decimals);
// A ratio in its own form: the fixed decimals, or the shortest text of a computed value; "" for
// none.
std::string Ratio(const StressRatio& ratio);
// A magnitude as the locale writes the float ("" for none).
std::string Magnitude(const std::optional<float>& value);
// The decimals a ratio text was given with ("0.50" 2, "1" 0).
int RatioDecimals(const std::string& text);

// An axis text ("PP/AAA", as typed or stored): the angles as the text gives them, not held to a
// range; decimals (when given) is raised to the most either angle has. Angles given in different
// decimals ("80.4/030") are kept as the axis's own decimals.
StressAxis ParseAxis(const std::string& text, int* decimals = nullptr);
// The axes of a tensor from their texts, each in the decimals its text has: AxisDecimals is the
// most any angle has, an axis with fewer keeps its own, so the labels give the texts back.
void ParseAxes(StressTensor& t, const std::array<std::string, 3>& texts);
// The tensor's AxisDecimals made the most any axis has, and the own decimals of each axis in
// just those decimals dropped: axes given each in their own decimals (as ParseAxes gives them).
void SettleAxisDecimals(StressTensor& t);
// A magnitude text as the locale writes it; "" is none.
std::optional<float> ParseMagnitude(const std::string& text);
// A ratio text in the decimals it was given with; "" is none.
StressRatio ParseRatio(const std::string& text);
// An R' text: one decimal is the value of a regime code, a value's own shortest text one from R,
// other decimals ("1.50") are kept as given; "" is none.
RegimeIndexValue ParseRegimeIndex(const std::string& text);

// The stored line's tensor part: three axes "PP/AAA" two blanks apart, R and Phi with two
// decimals (34 characters; R and Phi left out when none).
std::string SolutionPart(const StressTensor& t);
// Reads a tensor part back (axes in columns 1-6, 9-14, 17-22, with Sigma 1 or the other axes
// shifted by a column; R in 25-28, Phi in 31-34): a damaged or empty part gives the default
// tensor 90/000, 00/090, 00/000, R 0.50, Phi 0.10. Axes are held to 0..90 and 0..360, R and Phi
// to 0..1, a Phi of 1 becomes 0.99, a ratio that is no number 0.00. The magnitudes follow from R
// and Phi (S1 100) and R' from the plunges and R.
StressTensor ParseSolutionPart(const std::string& part);
// The same for a part that may hold Sigma 1 alone: Sigma 2 and 3 are then the base's when there
// is one with whole-degree axes, else the part is damaged.
StressTensor ParseSolutionPart(const std::string& part, const StressTensor* base);
inline StressTensor ParseSolutionPart(const std::string& part, const std::optional<StressTensor>& base) {
  return ParseSolutionPart(part, base ? &*base : nullptr);
}
// The older form with decimal axes ("80.0/120.0" in columns 1-10, 13-22, 25-34, R in 37-40,
// Phi in 43-46), axes rounded to whole degrees; the default tensor has Phi 0.00.
StressTensor ParseDecimalSolutionPart(const std::string& part);
// A solution line's tensor part in either form, told apart by the slash in its third column.
StressTensor ParseAnySolutionPart(const std::string& part);

}  // namespace stress_text
