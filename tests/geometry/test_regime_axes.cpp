// The regime of axes handed over as numbers: each caller's notation (whole degrees, four decimals
// with ".", the locale's shortest text) is read back by the setters, so halves, values a hair
// below a half, negative zero and 89.99 must give the whole degrees that notation gives.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "SeparatorTest.h"
#include "geometry/cWSMRegimeAssignment.h"

namespace {

struct AxesCase {
  const char* what;
  AxisNotation notation;
  float ppl, paz, bpl, baz, tpl, taz;
  const char* r;
  bool useR;
  // What the engines show, with "," as separator in the index.
  const char* regime;
  const char* index;
  const char* shmax;
  const char* shmin;
  int typeIndex;
  const char* type;
};

class RegimeAxesTable : public ::testing::TestWithParam<std::tuple<std::string, AxesCase>> {};

TEST_P(RegimeAxesTable, ShowsWhatTheNotationReadsBack) {
  const std::string& sep = std::get<0>(GetParam());
  const AxesCase& c = std::get<1>(GetParam());
  ScopedDecimalSeparator scope(sep);
  const std::array<float, 4> pl{0, c.ppl, c.bpl, c.tpl}, az{0, c.paz, c.baz, c.taz};
  cWSMRegimeAssignment w;
  w.Axes(pl, az, c.notation);
  w.R(c.r);
  w.useRvalue(c.useR);
  w.AssignRegimeFrohlich();
  std::string index = c.index;
  for (char& ch : index)
    if (ch == ',') ch = sep[0];
  EXPECT_EQ(w.Regime(), c.regime) << c.what;
  EXPECT_EQ(w.RegimeIndex(), index) << c.what;
  EXPECT_EQ(w.SHmax(), c.shmax) << c.what;
  EXPECT_EQ(w.Shmin(), c.shmin) << c.what;
  EXPECT_EQ(w.TensorTypeIndex(), c.typeIndex) << c.what;
  EXPECT_EQ(w.TensorTypeString(), c.type) << c.what;
}

constexpr AxisNotation kWhole = AxisNotation::WholeDegrees;
constexpr AxisNotation kDot = AxisNotation::DotDecimal;
constexpr AxisNotation kLocale = AxisNotation::LocaleDecimal;

// A plunge a hair below 29.5 is 29 in whole degrees (P < 30: TS) but 30 once written with
// decimals (then XF); 29.49996 is 30 only with four decimals, where 44.50004 also reads 44.
const AxesCase kCases[] = {
    {"below a half, whole", kWhole, 29.499998f, 100.5f, 40, 10.5f, 40, 200.5f, "0,3", true,
     "TS", "2,3", "106", "016", 6, "Oblique COMPRESSIVE"},
    {"below a half, dot", kDot, 29.499998f, 100.5f, 40, 10.5f, 40, 200.5f, "0,3", true,
     "XF", "", "106", "016", 0, " "},
    {"below a half, locale", kLocale, 29.499998f, 100.5f, 40, 10.5f, 40, 200.5f, "0,3", true,
     "XF", "", "106", "016", 0, " "},
    {"four decimals, whole", kWhole, 29.49996f, 44.50004f, 30.5f, 300.49996f, 40.49996f, 180.5f,
     "0.6", true, "TS", "2,6", "062", "152", 6, "Oblique COMPRESSIVE"},
    {"four decimals, dot", kDot, 29.49996f, 44.50004f, 30.5f, 300.49996f, 40.49996f, 180.5f,
     "0.6", true, "UF", "0,6", "062", "152", 8, "Oblique COMPRESSIVE"},
    {"four decimals, locale", kLocale, 29.49996f, 44.50004f, 30.5f, 300.49996f, 40.49996f,
     180.5f, "0.6", true, "TS", "2,6", "062", "152", 6, "Oblique COMPRESSIVE"},
    {"halves to even, whole", kWhole, 54.5f, 10.5f, 20.5f, 280.5f, 29.5f, 190.5f, "0.3", false,
     "UF", "1,0", "010", "100", 0, "Oblique EXTENSIVE"},
    {"halves to even, dot", kDot, 54.5f, 10.5f, 20.5f, 280.5f, 29.5f, 190.5f, "0.3", false,
     "UF", "1,0", "010", "100", 0, "Oblique EXTENSIVE"},
    {"halves to even, locale", kLocale, 54.5f, 10.5f, 20.5f, 280.5f, 29.5f, 190.5f, "0.3", false,
     "UF", "1,0", "010", "100", 0, "Oblique EXTENSIVE"},
    {"odd halves up, dot", kDot, 55.5f, 10.5f, 20.5f, 280.5f, 30.5f, 190.5f, "0.3", true,
     "NF", "0,3", "010", "100", 1, "Pure EXTENSIVE"},
    {"negative zero and 89.99, whole", kWhole, -0.0f, -0.0f, 89.99f, 359.99f, -0.0f, 89.99f,
     "0.5", false, "SS", "1,5", "000", "090", 4, "Pure STRIKE-SLIP"},
    {"negative zero and 89.99, locale", kLocale, -0.0f, -0.0f, 89.99f, 359.99f, -0.0f, 89.99f,
     "0.5", false, "SS", "1,5", "000", "090", 4, "Pure STRIKE-SLIP"},
    {"steep P, dot", kDot, 89.99f, 359.5f, 0.01f, 89.5f, -0.0f, 179.5f, "0.8", true, "NF",
     "0,8", "090", "000", 1, "Strike-slip EXTENSIVE"},
    {"steep B, locale", kLocale, 24.5f, 89.5f, 55.49996f, 200.5f, 22.5f, 330.5f, "0.25", true,
     "SS", "1,75", "087", "177", 4, "Compressional STRIKE-SLIP"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RegimeAxesTable,
                         ::testing::Combine(::testing::Values(",", "."),
                                            ::testing::ValuesIn(kCases)));

// Axis texts as the data worksheet's compiled cells hold them: whole-degree digits or nothing.
class CompiledAxisTexts : public SeparatorTest {};

TEST_P(CompiledAxisTexts, EmptyTextsLeaveAxesUnset) {
  cWSMRegimeAssignment w;
  w.Axes({"05", "045", "", "", "80", "135"});
  w.R(Local("0,5"));
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "TF");
  EXPECT_EQ(w.RegimeIndex(), Local("2,5"));
  EXPECT_EQ(w.SHmax(), "046");
  EXPECT_EQ(w.Shmin(), "136");
}

TEST_P(CompiledAxisTexts, PlungesAreSetBeforeAzimuthsAndAFailureStopsThere) {
  // A run that goes on after a failed axis classes what was set up to it: both plunges before
  // the failing one, no azimuth.
  cWSMRegimeAssignment w;
  EXPECT_THROW(w.Axes({"20", "100", "20", "200", "NAN", "300"}), std::invalid_argument);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "NS");
  EXPECT_EQ(w.SHmax(), "000");
  EXPECT_EQ(w.Shmin(), "090");
}

ORVANE_BOTH_SEPARATORS(CompiledAxisTexts);

}  // namespace

// The regime is assigned only from axes that are all numbers: an undetermined axis (NaN) in any
// of slots 1 to 3 is no axis; slot 0 is not read.
TEST(RegimeAxesKnown, EveryAxisOfSlotsOneToThreeIsANumber) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::array<float, 4> plunge{nan, 10, 20, 60}, azimuth{nan, 30, 120, 250};
  EXPECT_TRUE(cWSMRegimeAssignment::AxesKnown(plunge, azimuth));
  for (std::size_t k = 1; k <= 3; ++k) {
    std::array<float, 4> p = plunge, a = azimuth;
    p[k] = nan;
    EXPECT_FALSE(cWSMRegimeAssignment::AxesKnown(p, azimuth)) << k;
    a[k] = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(cWSMRegimeAssignment::AxesKnown(plunge, a)) << k;
  }
}
