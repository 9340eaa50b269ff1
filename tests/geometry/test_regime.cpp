/*
 * Checks how stress axes given as plunge and azimuth texts are classed into a regime code, an
 * index R', horizontal stress azimuths and a tensor type. Most tests follow one path: SetAxes
 * fills a cWSMRegimeAssignment through its text setters, AssignRegimeFrohlich or AssignRegimeWSM
 * classes what is stored, and the getters are compared with expected texts. The object keeps state
 * between classings, so several tests reuse one on purpose to see what is carried over and what is
 * reset. Where an expected text holds a decimal mark, a ScopedDecimalSeparator is opened first.
 * Other tests call the underlying pieces directly: SH_Lund, StressRegimeDetails, the two
 * cOrvaneSub classings and the number-to-text helpers.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <cmath>
#include <string>
#include <tuple>

#include "SeparatorTest.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

namespace {

// The tables fill this by position, as plunge then azimuth for P, B and T. All six fields are
// strings, so a swapped pair still compiles and merely tests different axes.
struct Axes {
  std::string ppl, paz, bpl, baz, tpl, taz;
};

// Goes through the public text setters, so their parsing is under test as well. An empty text
// would leave the earlier value in a reused object. The flag has to be set again before each
// classing that wants R' from R, because classing clears it.
void SetAxes(cWSMRegimeAssignment& w, const Axes& a, const std::string& r, bool useR) {
  w.AxPpl(a.ppl);
  w.AxPaz(a.paz);
  w.AxBpl(a.bpl);
  w.AxBaz(a.baz);
  w.AxTpl(a.tpl);
  w.AxTaz(a.taz);
  w.R(r);
  w.useRvalue(useR);
}

struct RegimeCase {
  const char* what;
  Axes axes;
  const char* r;
  // True asks for R' computed from r, false for the value fixed per regime code; r is stored in
  // both cases and still affects the tensor type.
  bool useR;
  const char* regime;
  const char* index;  // with "," as separator
  const char* type;
  int typeIndex;
};


class RegimeTable : public ::testing::TestWithParam<std::tuple<RegimeCase, std::string>> {};

TEST_P(RegimeTable, ClassesAxes) {
  const auto& [c, sep] = GetParam();
  // Must come before the axes are set and the index is read, since reading numbers and writing the
  // index both happen under the chosen separator.
  ScopedDecimalSeparator scope(sep);
  cWSMRegimeAssignment w;
  SetAxes(w, c.axes, c.r, c.useR);
  w.AssignRegimeFrohlich();
  std::string index = c.index;
  // Lets one table row serve both separators: "2,5" stays as it is under "," and becomes "2.5"
  // under ".". Only the first character of sep is used, so sep must not be empty.
  for (char& ch : index)
    if (ch == ',') ch = sep[0];
  EXPECT_EQ(w.Regime(), c.regime) << c.what;
  EXPECT_EQ(w.RegimeIndex(), index) << c.what;
  EXPECT_EQ(w.TensorTypeString(), c.type) << c.what;
  EXPECT_EQ(w.TensorTypeIndex(), c.typeIndex) << c.what;
}

// With useR set, the rows show how R' follows from R: NF gives R itself (0.1 gives 0,1), SS gives
// 2 - R (0.8 gives 1,2) and TF gives 2 + R (0.8 gives 2,8). TS depends on B: above T it is 2 - R
// (0.3 gives 1,7), below T it is 2 + R (2,3). XF has an empty index and a type of one space. The
// last row mixes "," and "." in its inputs, so both marks must be read whichever separator is
// active.
const RegimeCase kRegimeCases[] = {
    {"NF fixed index", {"80", "10", "5", "100", "8", "280"}, "0.5", false, "NF", "0,5",
     "Pure EXTENSIVE", 1},
    {"NF index from R", {"80", "10", "5", "100", "8", "280"}, "0.1", true, "NF", "0,1",
     "Radial EXTENSIVE", 1},
    {"NF strike-slip subclass", {"80", "10", "5", "100", "8", "280"}, "0.9", false, "NF", "0,5",
     "Strike-slip EXTENSIVE", 1},
    {"SS from R", {"10", "10", "70", "120", "15", "280"}, "0.8", true, "SS", "1,2",
     "Extensional STRIKE-SLIP", 4},
    {"SS compressional", {"10", "10", "70", "120", "15", "280"}, "0.2", false, "SS", "1,5",
     "Compressional STRIKE-SLIP", 4},
    {"TF", {"20", "10", "25", "100", "58", "280"}, "0.5", false, "TF", "2,5", "Pure COMPRESSIVE",
     7},
    {"TF radial from R", {"20", "10", "25", "100", "58", "280"}, "0.8", true, "TF", "2,8",
     "radial COMPRESSIVE", 7},
    {"UF by rule 8", {"40", "10", "10", "100", "48", "280"}, "0.5", false, "UF", "1,0",
     "Oblique COMPRESSIVE", 8},
    {"UF extensive", {"48", "10", "10", "100", "40", "280"}, "0.5", false, "UF", "1,0",
     "Oblique EXTENSIVE", 0},
    {"NS rule 5", {"28", "10", "40", "100", "20", "280"}, "0.5", false, "NS", "1,0",
     "Oblique TRANSTENSIVE", 3},
    {"NS extensive, B below P", {"28", "10", "10", "100", "20", "280"}, "0.5", false, "NS", "1,0",
     "Oblique EXTENSIVE", 2},
    {"NS from R, B above P", {"28", "10", "40", "100", "20", "280"}, "0.3", true, "NS", "1,7",
     "Oblique TRANSTENSIVE", 3},
    {"TS rule 5", {"20", "10", "40", "100", "28", "280"}, "0.5", false, "TS", "2,0",
     "Oblique TRANSPRESSIVE", 5},
    {"TS from R, B above T", {"20", "10", "40", "100", "28", "280"}, "0.3", true, "TS", "1,7",
     "Oblique TRANSPRESSIVE", 5},
    {"TS from R, B below T", {"20", "10", "10", "100", "28", "280"}, "0.3", true, "TS", "2,3",
     "Oblique COMPRESSIVE", 6},
    {"XF, all inclined", {"38", "10", "38", "100", "38", "280"}, "0.5", false, "XF", "", " ", 0},
    {"only T, shallow", {"0", "0", "0", "0", "20", "45"}, "0.5", false, "NS", "1,0",
     " TRANSTENSIVE", 3},
    {"only T, steep", {"0", "0", "0", "0", "40", "45"}, "0.5", false, "UF", "1,0",
     "Regime UNDEFINED", 0},
    {"only P, shallow", {"10", "30", "0", "0", "0", "0"}, "0.5", false, "TS", "2,0",
     " TRANSPRESSIVE", 5},
    {"only P, steep", {"40", "30", "0", "0", "0", "0"}, "0.5", false, "UF", "1,0",
     "Regime UNDEFINED", 0},
    {"decimal plunge texts", {"79,6", "10", "5.4", "100", "8,2", "280"}, "0,5", false, "NF",
     "0,5", "Pure EXTENSIVE", 1},
};

// Combine pairs each row with both separators, so a new row adds two tests.
INSTANTIATE_TEST_SUITE_P(Cases, RegimeTable,
                         ::testing::Combine(::testing::ValuesIn(kRegimeCases),
                                            ::testing::Values(std::string(","),
                                                              std::string("."))));

// In both halves Sigma 1 is shallow, so SHmax follows the P azimuth and Shmin lies 90 degrees from
// it. The second tensor is the one SHLund.WorkedValues computes as 40.26, shown here as whole
// degrees in three digits, "040".
TEST(RegimeAssignment, HorizontalStressesFromSigma1AndSigma3) {
  cWSMRegimeAssignment w;
  SetAxes(w, {"10", "30", "20", "120", "70", "210"}, "0.5", false);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.SHmax(), "030");
  EXPECT_EQ(w.Shmin(), "120");

  SetAxes(w, {"5", "40", "78", "300", "10", "130"}, "0.3", false);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.SHmax(), "040");
  EXPECT_EQ(w.Shmin(), "130");
}

// An axis whose plunge and azimuth are both zero counts as absent. With only T at azimuth 45,
// SHmax is 45 + 90 = 135 and Shmin is 045; with only P at azimuth 30, SHmax is 030 and Shmin is
// 120.
TEST(RegimeAssignment, OnlyOneAxisGivesHorizontalStressesFromIt) {
  cWSMRegimeAssignment t;
  SetAxes(t, {"0", "0", "0", "0", "20", "45"}, "0.5", false);
  t.AssignRegimeFrohlich();
  EXPECT_EQ(t.SHmax(), "135");
  EXPECT_EQ(t.Shmin(), "045");

  cWSMRegimeAssignment p;
  SetAxes(p, {"10", "30", "0", "0", "0", "0"}, "0.5", false);
  p.AssignRegimeFrohlich();
  EXPECT_EQ(p.SHmax(), "030");
  EXPECT_EQ(p.Shmin(), "120");
}

// Classing without axes replaces the regime, index and type text but leaves the tensor type index
// and both azimuths as the previous classing set them. A caller that reuses an object must not
// take those three as results for the new input.
TEST(RegimeAssignment, NoAxesLeaveHorizontalStressesAndTensorIndex) {
  cWSMRegimeAssignment w;
  SetAxes(w, {"80", "10", "5", "100", "8", "280"}, "0.5", false);
  w.AssignRegimeFrohlich();
  const std::string shmax = w.SHmax(), shmin = w.Shmin();
  SetAxes(w, {"0", "0", "0", "0", "0", "0"}, "0.5", false);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "XF");
  EXPECT_EQ(w.RegimeIndex(), "");
  EXPECT_EQ(w.TensorTypeString(), " ");
  // Still the 1 of the NF tensor above; in the table, a fresh object classed as XF gives 0.
  EXPECT_EQ(w.TensorTypeIndex(), 1);
  EXPECT_EQ(w.SHmax(), shmax);
  EXPECT_EQ(w.Shmin(), shmin);
}

TEST(RegimeAssignment, UseRvalueIsResetAfterEachClassing) {
  ScopedDecimalSeparator scope(".");
  cWSMRegimeAssignment w;
  SetAxes(w, {"80", "10", "5", "100", "8", "280"}, "0.1", true);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.RegimeIndex(), "0.1");
  // Nothing is set between the two calls: axes and R are still stored, and only the flag has been
  // cleared. R' therefore falls from 0.1, taken from R, to the 0.5 fixed for NF.
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.RegimeIndex(), "0.5");
}

TEST(RegimeAssignment, SettersIgnoreEmptyAndRejectMalformedTexts) {
  ScopedDecimalSeparator scope(".");
  cWSMRegimeAssignment w;
  SetAxes(w, {"80", "10", "5", "100", "8", "280"}, "0.4", true);
  // Empty texts keep the fields; a non-numeric R keeps R.
  w.AxPpl("");
  w.AxPaz("");
  // If this text replaced R or reset it to zero, the index below would no longer be 0.4.
  w.R("abc");
  w.R("");
  w.useRvalue(true);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "NF");
  EXPECT_EQ(w.RegimeIndex(), "0.4");

  // These texts include some that start with a digit, such as "1-2" and "4 5"; reading just the
  // leading number and accepting it would fail the test.
  for (const char* bad : {"-", "--5", "1-2", "-N", "abc", "4 5"}) {
    // The setters differ on bad text: P plunge and T azimuth throw, while P azimuth and R return
    // quietly. Code that relies on an exception to detect bad input gets none from the last two.
    EXPECT_THROW(w.AxPpl(bad), std::invalid_argument) << bad;
    EXPECT_THROW(w.AxTaz(bad), std::invalid_argument) << bad;
    EXPECT_NO_THROW(w.AxPaz(bad)) << bad;
    EXPECT_NO_THROW(w.R(bad)) << bad;
  }
}

// The two signs lead to different regimes, NF for a hugely positive P plunge and TS for a hugely
// negative one. A conversion that wrapped around and lost the sign would therefore show up.
TEST(RegimeAssignment, HugeNumbersAreHeldNotOverflowed) {
  cWSMRegimeAssignment w;
  SetAxes(w, {"1e30", "1e30", "5", "100", "8", "280"}, "0.5", false);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "NF");
  SetAxes(w, {"-1e30", "10", "5", "100", "8", "280"}, "0.5", false);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "TS");
}

// For NF the index from R is R itself, so the limited value can be read directly: 1.7 becomes 1
// and -0.5 becomes 0. An index taken from R is written in its shortest form, "1", whereas a fixed
// one is written "1,0". Neither text here holds a decimal mark, so no separator is chosen.
TEST(RegimeAssignment, RIsHeldBetweenZeroAndOne) {
  cWSMRegimeAssignment w;
  SetAxes(w, {"80", "10", "5", "100", "8", "280"}, "1.7", true);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.RegimeIndex(), "1");
  SetAxes(w, {"80", "10", "5", "100", "8", "280"}, "-0.5", true);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.RegimeIndex(), "0");
}

TEST(RegimeAssignment, AzimuthTextsReadUnderBothSeparators) {
  for (const char* sep : {",", "."}) {
    ScopedDecimalSeparator scope(sep);
    // P azimuth 29.6 and T azimuth 209.6 round to 30 and 210.
    const std::string paz = std::string("29") + sep + "6";
    // Cutting off the decimals would give 29, and losing the mark would give 296; the expected
    // "030" rules out both.
    const std::string taz = std::string("209") + sep + "6";
    cWSMRegimeAssignment w;
    SetAxes(w, {"10", paz, "20", "120", "70", taz}, "0.5", false);
    w.AssignRegimeFrohlich();
    EXPECT_EQ(w.SHmax(), "030") << sep;
  }
}

// The regime's numbers and the texts made from them: the texts are those the assignment wrote
// before it kept numbers (fixed R' as whole, separator, tenth; R' from R as the locale writes a
// single; azimuths as three leading digits), and the shown values are those texts read back.
TEST(RegimeAssignment, NumbersGiveTheTextsTheAssignmentShows) {
  // Supplies StringFormat, the reference for the three-digit azimuth texts below.
  cOrvaneFunctions f;
  for (const char* sep : {",", "."}) {
    ScopedDecimalSeparator scope(sep);
    // Each value is a multiple of one half and so exact in a float, which is why the shown value
    // can be compared with plain equality.
    const struct {
      const char* whole;
      const char* tenth;
      float value;
    } fixed[] = {{"0", "5", 0.5f}, {"1", "0", 1.0f}, {"1", "5", 1.5f}, {"2", "0", 2.0f}, {"2", "5", 2.5f}};
    for (const auto& c : fixed) {
      const RegimeIndexValue v = RegimeIndexValue::Fixed(c.value);
      EXPECT_EQ(v.Text(), std::string(c.whole) + sep + c.tenth);
      EXPECT_EQ(v.ShownValue(), c.value);
    }
    // Covers 0 to 3, the span of R', in steps of a thousandth. The added 0 to 6e-7 moves many
    // values off the round thousandths, so texts with many digits are compared too. ASSERT stops
    // at the first mismatch instead of reporting thousands.
    for (int i = 0; i <= 3000; ++i) {
      const float r = static_cast<float>(i) / 3000.0f * 3.0f + 1e-7f * static_cast<float>(i % 7);
      const RegimeIndexValue v = RegimeIndexValue::FromR(r);
      ASSERT_EQ(v.Text(), mOrvaneMain::SingleToLocaleString(r)) << r;
      // The shown value must equal the text read back, not r itself, so that the number and the
      // text on display cannot disagree.
      ASSERT_EQ(v.ShownValue(), mOrvaneMain::SingleFromString(mOrvaneMain::SingleToLocaleString(r))) << r;
    }
    // A default-constructed index means that there is none: its text is empty and it reads back as
    // 0, so the number alone cannot tell it from a real 0.
    EXPECT_EQ(RegimeIndexValue{}.Text(), "");
    EXPECT_EQ(RegimeIndexValue{}.ShownValue(), 0.0f);
    for (int a = -999; a <= 999; ++a) {
      const std::string former = f.StringFormat(std::to_string(a), 3);
      ASSERT_EQ(RegimeAzimuthText(a), former) << a;
      ASSERT_EQ(RegimeAzimuthShown(a), mOrvaneMain::SingleFromString(former)) << a;
    }
    // -999 is what SH_Lund returns for an undefined direction. It is shown as "000", the same text
    // as north, while an azimuth that was never set gives an empty text.
    EXPECT_EQ(RegimeAzimuthText(-999), "000");
    EXPECT_EQ(RegimeAzimuthText(45), "045");
    EXPECT_EQ(RegimeAzimuthText(std::nullopt), "");
    EXPECT_EQ(RegimeAzimuthShown(std::nullopt), 0.0f);
  }
  // What an assignment keeps: no axes leave the azimuths unset; a classed tensor gives both and R'.
  cWSMRegimeAssignment none;
  none.AssignRegimeFrohlich();
  EXPECT_FALSE(none.SHmaxAzimuth().has_value());
  EXPECT_EQ(none.SHmax(), "");
  cWSMRegimeAssignment w;
  // 0.25 is exact in a float, so the stored number can be compared without a tolerance.
  SetAxes(w, {"80", "10", "5", "100", "8", "280"}, "0.25", true);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "NF");
  EXPECT_EQ(w.RegimeIndexNumber().How, RegimeIndexValue::Kind::FromR);
  EXPECT_EQ(w.RegimeIndexNumber().Value, 0.25f);
  // A lone T axis: SHmax across it, Shmin along it, R' fixed at 1.
  cWSMRegimeAssignment t;
  SetAxes(t, {"0", "0", "0", "0", "10", "100"}, "0.25", false);
  t.AssignRegimeFrohlich();
  // 100 + 90 = 190, and since a horizontal stress has no sense of direction it is reduced by 180
  // to 10.
  EXPECT_EQ(t.SHmaxAzimuth(), 10);
  EXPECT_EQ(t.ShminAzimuth(), 100);
  EXPECT_EQ(t.SHmax(), "010");
  EXPECT_EQ(t.Shmin(), "100");
  EXPECT_EQ(t.RegimeIndexNumber().How, RegimeIndexValue::Kind::Fixed);
  EXPECT_EQ(t.RegimeIndexNumber().Value, 1.0f);
}

// The arguments are plunge and azimuth of Sigma 1, plunge and azimuth of Sigma 3, then R. In the
// first case both axes lie in the vertical plane through 30 and 210, so SHmax falls exactly on 30.
// The second expected value is given to two decimals only, hence the tolerance of 5e-3.
TEST(SHLund, WorkedValues) {
  cWSMRegimeAssignment w;
  EXPECT_FLOAT_EQ(w.SH_Lund(10, 30, 70, 210, 0.5f), 30.0f);
  EXPECT_NEAR(w.SH_Lund(5, 40, 10, 130, 0.3f), 40.26f, 5e-3f);
}

TEST(SHLund, EqualHorizontalStressesGiveUndefined) {
  cWSMRegimeAssignment w;
  // Sigma 1 vertical and R = 0: Sigma 2 = Sigma 3, every horizontal direction alike.
  EXPECT_EQ(w.SH_Lund(90, 0, 0, 0, 0.0f), -999.0f);
  // With R = 1 instead, Sigma 2 (east when Sigma 3 is north) is SHmax.
  EXPECT_NEAR(w.SH_Lund(90, 0, 0, 0, 1.0f), 90.0f, 1e-3f);
  // The same undefined state reached through a classing: both azimuths show "000", the text made
  // from -999, rather than two directions 90 degrees apart.
  SetAxes(w, {"90", "0", "0", "0", "0", "90"}, "0", false);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.SHmax(), "000");
  EXPECT_EQ(w.Shmin(), "000");
}

TEST(SHLund, ResultStaysBelow180) {
  cWSMRegimeAssignment w;
  for (int paz = 0; paz < 360; paz += 15) {
    // Sigma 3 is horizontal and at right angles to Sigma 1, so the pair is a valid set of
    // principal axes at each step; the modulo keeps its azimuth below 360.
    const float s = w.SH_Lund(10, paz, 0, (paz + 90) % 360, 0.5f);
    // The small negative margin allows for rounding when the direction is north.
    EXPECT_GT(s, -1e-6f) << paz;
    EXPECT_LT(s, 180.0f) << paz;
    // SHmax lies along the azimuth of the shallow Sigma 1, modulo 180.
    const float expected = static_cast<float>(paz % 180);
    const float diff = std::fabs(s - expected);
    // Directions just below 180 and just above 0 are nearly the same axis. For paz = 180 the
    // expected value is 0, and a result of 179.9 is still right although the plain difference is
    // 179.9.
    EXPECT_TRUE(diff < 1.0f || diff > 179.0f) << paz << " gives " << s;
  }
}

struct DetailsCase {
  float p, b, t, r;
  const char* text;
};

class StressRegimeDetailsTable : public ::testing::TestWithParam<DetailsCase> {};

// Calls the naming function directly with numeric plunges and R, so neither the setters nor a
// previous classing play a part.
TEST_P(StressRegimeDetailsTable, Names) {
  const DetailsCase& c = GetParam();
  cWSMRegimeAssignment w;
  EXPECT_EQ(w.StressRegimeDetails(c.p, c.b, c.t, c.r), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StressRegimeDetailsTable,
    ::testing::Values(DetailsCase{80, 5, 8, 0.5f, "Pure EXTENSIVE"},
                      DetailsCase{80, 5, 8, 0.1f, "Radial EXTENSIVE"},
                      DetailsCase{80, 5, 8, 0.8f, "Strike-slip EXTENSIVE"},
                      DetailsCase{10, 70, 15, 0.8f, "Extensional STRIKE-SLIP"},
                      DetailsCase{10, 70, 15, 0.3f, "Pure STRIKE-SLIP"},
                      DetailsCase{10, 70, 15, 0.29f, "Compressional STRIKE-SLIP"},
                      DetailsCase{10, 20, 60, 0.9f, "radial COMPRESSIVE"},
                      DetailsCase{10, 20, 60, 0.1f, "Strike-slip COMPRESSIVE"},
                      DetailsCase{40, 20, 25, 0.5f, "Oblique "},
                      DetailsCase{40, 20, 25, 0.1f, "Oblique radial EXTENSIVE"},
                      DetailsCase{40, 20, 25, 0.9f, "Oblique radial COMPRESSIVE"},
                      DetailsCase{10, 20, 25, 0.5f, "Oblique STRIKE-SLIP"},
                      DetailsCase{10, 5, 25, 0.5f, "Oblique COMPRESSIVE"},
                      DetailsCase{25, 5, 10, 0.5f, "Oblique EXTENSIVE"},
                      DetailsCase{0, 0, 0, 0.5f, "Strike-slip COMPRESSIVE"},
                      DetailsCase{40, 20, 40, 0.5f, "Oblique UNDEFINED"},
                      DetailsCase{20, 40, 45, 0.5f, "Oblique COMPRESSIVE"},
                      DetailsCase{45, 40, 20, 0.5f, "Oblique EXTENSIVE"},
                      DetailsCase{35, 40, 45, 0.5f, "Oblique UNDEFINED"}));

struct FrohlichCase {
  int p, b, t;
  const char* code;
};

class FrohlichFromPlunges : public ::testing::TestWithParam<FrohlichCase> {};

TEST_P(FrohlichFromPlunges, Codes) {
  const FrohlichCase& c = GetParam();
  cOrvaneSub sub;
  // Starting from a text that is no regime code makes a call that leaves the output untouched
  // fail.
  std::string code = "old";
  sub.FrohlichRegimeFromPl(c.p, c.b, c.t, code);
  EXPECT_EQ(code, c.code);
}

// Several rows sit on either side of a limit: 38/30/38 is XF but 38/29/38 is UF, and 40/25/20 is
// NS but 40/20/25, with B below T, is UF. Swapping P and T turns NS into TS, as 30/50/20 and
// 20/50/30 show.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrohlichFromPlunges,
    ::testing::Values(FrohlichCase{0, 0, 0, "UF"}, FrohlichCase{80, 5, 8, "NF"},
                      FrohlichCase{10, 70, 15, "SS"}, FrohlichCase{20, 25, 58, "TF"},
                      FrohlichCase{30, 50, 20, "NS"}, FrohlichCase{20, 50, 30, "TS"},
                      FrohlichCase{40, 25, 20, "NS"}, FrohlichCase{40, 20, 25, "UF"},
                      FrohlichCase{20, 25, 40, "TS"}, FrohlichCase{25, 20, 40, "UF"},
                      FrohlichCase{40, 10, 48, "UF"}, FrohlichCase{38, 30, 38, "XF"},
                      FrohlichCase{38, 29, 38, "UF"}, FrohlichCase{29, 38, 38, "TS"},
                      FrohlichCase{38, 38, 29, "NS"}, FrohlichCase{38, 38, 38, "XF"}));

// For plunges 38/30/38 FrohlichRegimeFromPl gives XF, as the table above expects, while
// AssignRegimeFrohlich gives UF. The two routes are therefore not interchangeable at this limit.
TEST(FrohlichFromPlunges, ClassingGivesUndefinedWhereTheTriangleGivesNone) {
  // B exactly 30 between steeper P and T.
  cWSMRegimeAssignment w;
  SetAxes(w, {"38", "10", "30", "100", "38", "280"}, "0.5", false);
  w.AssignRegimeFrohlich();
  EXPECT_EQ(w.Regime(), "UF");
}

// The fields are fractions that run against the angle: 60/90 stands for 90 - 60 = 30 degrees, and
// the smallest fraction marks the steepest axis. That is why {0, 1, 1} is NF and {1, 1, 0} is TF.
struct DistanceCase {
  float p, b, t;
  const char* code;
};

class FrohlichFromDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(FrohlichFromDistance, Codes) {
  const DistanceCase& c = GetParam();
  cOrvaneSub sub;
  // As in the plunge test, a stale text reveals a call that writes no code.
  std::string code = "old";
  sub.FrohlichRegimeFromDistance(c.p, c.b, c.t, code);
  EXPECT_EQ(code, c.code);
}

// Angles are 90 - 90 x: x = 0 gives 90, x = 1 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrohlichFromDistance,
    ::testing::Values(DistanceCase{1, 1, 1, "UF"}, DistanceCase{0, 1, 1, "NF"},
                      DistanceCase{1, 0, 1, "SS"}, DistanceCase{1, 1, 0, "TF"},
                      // a = 30, c = 20: NS; a = 20, c = 30: TS.
                      DistanceCase{60.0f / 90, 0.5f, 70.0f / 90, "NS"},
                      DistanceCase{70.0f / 90, 0.5f, 60.0f / 90, "TS"},
                      // a = 40, b' = 30, c = 20: NS (b' > c).
                      DistanceCase{50.0f / 90, 60.0f / 90, 70.0f / 90, "NS"},
                      // all 36: no rule but the last.
                      DistanceCase{0.6f, 0.6f, 0.6f, "XF"},
                      // one angle of 33 (below 33.8), the others 40.
                      DistanceCase{57.0f / 90, 50.0f / 90, 50.0f / 90, "TS"},
                      DistanceCase{50.0f / 90, 50.0f / 90, 57.0f / 90, "NS"},
                      DistanceCase{50.0f / 90, 57.0f / 90, 50.0f / 90, "UF"}));

}  // namespace

namespace {

// Has no R or flag of its own, because the test uses one fixed R with the flag off for all rows.
struct WsmCase {
  Axes axes;
  const char* regime;
  const char* index;  // with "," as separator
  const char* shmax;
  const char* shmin;
};

// Both classings give a code the same R': fixed per code, or from R and the plunges, on tensors
// that the two class alike.
TEST(RegimeAssignment, BothClassingsGiveACodeTheSameIndex) {
  struct Case {
    Axes axes;
    const char* r;
    bool useR;
    const char* regime;
    const char* index;  // with "," as separator
  };
  // The rows come in pairs with the same axes and R, first with the fixed index and then with the
  // one from R. For SS and R = 0.2 that is 1,5 and then 2 - 0.2 = 1,8; for TS with T steeper than
  // B and R = 0.3 it is 2,0 and then 2 + 0.3 = 2,3.
  const Case cases[] = {
      {{"70", "10", "10", "200", "15", "290"}, "0.4", false, "NF", "0,5"},
      {{"70", "10", "10", "200", "15", "290"}, "0.4", true, "NF", "0,4"},
      {{"45", "10", "40", "200", "10", "290"}, "0.3", false, "NS", "1,0"},
      {{"45", "10", "40", "200", "10", "290"}, "0.3", true, "NS", "0,3"},
      {{"30", "10", "60", "200", "10", "100"}, "0.2", false, "SS", "1,5"},
      {{"30", "10", "60", "200", "10", "100"}, "0.2", true, "SS", "1,8"},
      {{"10", "10", "45", "100", "46", "280"}, "0.3", false, "TS", "2,0"},
      {{"10", "10", "45", "100", "46", "280"}, "0.3", true, "TS", "2,3"},
      {{"10", "10", "20", "100", "60", "280"}, "0.7", false, "TF", "2,5"},
      {{"10", "10", "20", "100", "60", "280"}, "0.7", true, "TF", "2,7"},
  };
  ScopedDecimalSeparator scope(",");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.regime) + (c.useR ? " from R" : " fixed"));
    // One object per classing, since a shared one would reach the second call with its flag
    // already cleared and with results left from the first.
    cWSMRegimeAssignment frohlich, wsm;
    SetAxes(frohlich, c.axes, c.r, c.useR);
    SetAxes(wsm, c.axes, c.r, c.useR);
    frohlich.AssignRegimeFrohlich();
    wsm.AssignRegimeWSM();
    EXPECT_EQ(frohlich.Regime(), c.regime);
    EXPECT_EQ(wsm.Regime(), c.regime);
    EXPECT_EQ(frohlich.RegimeIndex(), c.index);
    EXPECT_EQ(wsm.RegimeIndex(), c.index);
  }
}

class WorldStressMapClassing : public ::testing::TestWithParam<WsmCase> {};

TEST_P(WorldStressMapClassing, ClassesByTheClassicLimits) {
  const WsmCase& c = GetParam();
  ScopedDecimalSeparator scope(",");
  cWSMRegimeAssignment w;
  // R matters in spite of the flag being off: the undefined row takes R' from it, and with T
  // steepest that is 2 + 0.4 = 2,4. Changing this text means changing that row.
  SetAxes(w, c.axes, "0.4", false);
  w.AssignRegimeWSM();
  EXPECT_EQ(w.Regime(), c.regime);
  EXPECT_EQ(w.RegimeIndex(), c.index);
  EXPECT_EQ(w.SHmax(), c.shmax);
  EXPECT_EQ(w.Shmin(), c.shmin);
}

// Azimuths are reduced to below 180. For NF, B at 200 gives 020; for NS, T at 290 gives 290 + 90 =
// 380 and so 020; for TS and TF, P at 250 gives 070. Where there are horizontal stresses, Shmin is
// 90 degrees from SHmax.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldStressMapClassing,
    ::testing::Values(
        // NF: SHmax along B.
        WsmCase{{"70", "10", "10", "200", "15", "290"}, "NF", "0,5", "020", "110"},
        // NS: T azimuth + 90.
        WsmCase{{"45", "10", "40", "200", "10", "290"}, "NS", "1,0", "020", "110"},
        // SS by the first rule: T azimuth + 90; by the second: P azimuth.
        WsmCase{{"30", "10", "60", "200", "10", "100"}, "SS", "1,5", "010", "100"},
        WsmCase{{"10", "250", "50", "10", "35", "150"}, "SS", "1,5", "070", "160"},
        // TS and TF: P azimuth.
        WsmCase{{"10", "250", "40", "10", "45", "150"}, "TS", "2,0", "070", "160"},
        WsmCase{{"10", "250", "20", "10", "70", "150"}, "TF", "2,5", "070", "160"},
        // Undefined: no horizontal stresses; R' from the strictly steepest axis (T here).
        WsmCase{{"30", "250", "25", "10", "40", "150"}, "UF", "2,4", "", ""},
        // Only T or only P.
        WsmCase{{"0", "0", "0", "0", "20", "45"}, "NS", "1,0", "135", "045"},
        WsmCase{{"10", "30", "0", "0", "0", "0"}, "TS", "2,0", "030", "120"}));

}  // namespace
