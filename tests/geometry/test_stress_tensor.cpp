#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <cmath>
#include <optional>
#include <string>

#include "SeparatorTest.h"
#include "geometry/StressTensor.h"
#include "geometry/GivenStressTensor.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

namespace {

// The stored layout: axes in columns 1-6, 9-14, 17-22, R in 25-28, Phi in 31-34.
const std::string kStored = "80/120  05/010  09/280  0.50  0.20";

class StressTensorText : public SeparatorTest {
 protected:
  static std::string Axis(const StressTensor& t, int k) {
    return stress_text::Axis(t.Axes[static_cast<std::size_t>(k)], t.AxisDecimals);
  }
  static std::string Mag(const StressTensor& t, int k) {
    return stress_text::Magnitude(t.Magnitude[static_cast<std::size_t>(k)]);
  }
};

TEST_P(StressTensorText, ReadsStoredLayout) {
  const StressTensor t = stress_text::ParseSolutionPart(kStored);
  EXPECT_EQ(Axis(t, 0), "80/120");
  EXPECT_EQ(Axis(t, 1), "05/010");
  EXPECT_EQ(Axis(t, 2), "09/280");
  EXPECT_FLOAT_EQ(t.Axes[0].Plunge, 80.0f);
  EXPECT_FLOAT_EQ(t.Axes[0].Azimuth, 120.0f);
  // The unit vector of 80/120 points down.
  EXPECT_LT(t.Axes[0].Unit[2], -0.98f);
  EXPECT_EQ(Mag(t, 0), "100");
  EXPECT_EQ(Mag(t, 1), "60");
  EXPECT_EQ(Mag(t, 2), "20");
  EXPECT_EQ(stress_text::Magnitude(t.MeanStress), "60");
  EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,20"));
  EXPECT_EQ(stress_text::Ratio(t.R), Local("0,50"));
  EXPECT_FLOAT_EQ(*t.R.Value, 0.5f);
  EXPECT_EQ(t.RPrime.Text(), Local("0,5"));
  EXPECT_EQ(t.SHmax, std::nullopt);
}

TEST_P(StressTensorText, ReadsShiftedAxes) {
  for (const std::string& text : {std::string("80/120 05/010 09/280    0.50  0.20"),
                                  std::string(" 80/120 05/010  09/280  0.50  0.20")}) {
    const StressTensor t = stress_text::ParseSolutionPart(text);
    EXPECT_EQ(Axis(t, 0), "80/120") << text;
    EXPECT_EQ(Axis(t, 1), "05/010") << text;
    EXPECT_EQ(Axis(t, 2), "09/280") << text;
    EXPECT_EQ(stress_text::Ratio(t.R), Local("0,50")) << text;
  }
}

TEST_P(StressTensorText, MissingRatiosReadAsZero) {
  const StressTensor t = stress_text::ParseSolutionPart("80/120  05/010  09/280");
  EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,00"));
  EXPECT_EQ(stress_text::Ratio(t.R), Local("0,00"));
  EXPECT_EQ(Mag(t, 1), "0");
  EXPECT_EQ(Mag(t, 2), "0");
  EXPECT_EQ(stress_text::Magnitude(t.MeanStress), Local("33,33"));
}

TEST_P(StressTensorText, EmptyOrDamagedTextGivesDefaults) {
  for (const std::string& text :
       {std::string(), std::string("80/120  3O/300  09/280  0.50  0.20"),
        std::string("80-120  05/010  09/280  0.50  0.20"),
        std::string("80/1x0  05/010  09/280  0.50  0.20"), std::string("-"),
        std::string("--5"), std::string("1-2"), std::string("-N"), std::string("80/120")}) {
    const StressTensor t = stress_text::ParseSolutionPart(text);
    EXPECT_EQ(Axis(t, 0), "90/000") << text;
    EXPECT_EQ(Axis(t, 1), "00/090") << text;
    EXPECT_EQ(Axis(t, 2), "00/000") << text;
    EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,10")) << text;
    EXPECT_EQ(stress_text::Ratio(t.R), Local("0,50")) << text;
    EXPECT_EQ(Mag(t, 0), "100") << text;
    EXPECT_EQ(Mag(t, 1), "55") << text;
    EXPECT_EQ(Mag(t, 2), "10") << text;
    EXPECT_EQ(stress_text::Magnitude(t.MeanStress), "55") << text;
    EXPECT_EQ(t.RPrime.Text(), Local("0,5")) << text;
  }
}

TEST_P(StressTensorText, Sigma1AloneTakesTheBaseAxes) {
  const StressTensor base = stress_text::ParseSolutionPart("10/000  05/010  09/280  0.50  0.20");
  const StressTensor t = stress_text::ParseSolutionPart("80/120", &base);
  EXPECT_EQ(Axis(t, 0), "80/120");
  EXPECT_EQ(Axis(t, 1), "05/010");
  EXPECT_EQ(Axis(t, 2), "09/280");
  // Axes an engine computed are no base.
  StressTensor computed = base;
  computed.AxisDecimals = 3;
  EXPECT_EQ(Axis(stress_text::ParseSolutionPart("80/120", &computed), 0), "90/000");
}

TEST_P(StressTensorText, HoldsValuesInRange) {
  StressTensor t = stress_text::ParseSolutionPart("95/120  05/010  09/400  1.50  1.00");
  EXPECT_EQ(Axis(t, 0), "90/120");
  EXPECT_EQ(Axis(t, 2), "09/360");
  EXPECT_EQ(stress_text::Ratio(t.R), Local("1,00"));
  EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,99"));
  // Phi 0.99 and R 1: S3 = 99, S2 = S1.
  EXPECT_EQ(Mag(t, 2), "99");
  EXPECT_EQ(Mag(t, 1), "100");

  EXPECT_EQ(Axis(stress_text::ParseSolutionPart("-5/120  05/010  09/280  0.50  0.20"), 0),
            "00/120");

  t = stress_text::ParseSolutionPart("80/120  05/010  09/280  0.50  abcd");
  EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,00"));
  EXPECT_EQ(Mag(t, 2), "0");
  EXPECT_EQ(Mag(t, 1), "50");

  t = stress_text::ParseSolutionPart("80/120  05/010  09/280  -.50  0.20");
  EXPECT_EQ(stress_text::Ratio(t.R), Local("0,00"));
  EXPECT_EQ(Mag(t, 1), "20");
}

TEST_P(StressTensorText, RatiosWithEitherDecimalSign) {
  const StressTensor t = stress_text::ParseSolutionPart("80/120  05/010  09/280  0,25  0,35");
  // S3 = 35, S2 = 35 + 65 x 0.25 = 51.25, mean = 62.08.
  EXPECT_EQ(Mag(t, 2), "35");
  EXPECT_EQ(Mag(t, 1), Local("51,25"));
  EXPECT_EQ(stress_text::Magnitude(t.MeanStress), Local("62,08"));
  EXPECT_EQ(stress_text::Ratio(t.R), Local("0,25"));
}

TEST_P(StressTensorText, RegimeIndexFromAxes) {
  EXPECT_EQ(stress_text::ParseSolutionPart("10/120  80/010  05/280  0.50  0.20").RPrime.Text(),
            Local("1,5"));
  EXPECT_EQ(stress_text::ParseSolutionPart("10/120  05/010  75/280  0.50  0.20").RPrime.Text(),
            Local("2,5"));
  // Three inclined axes: no regime.
  EXPECT_EQ(stress_text::ParseSolutionPart("40/120  40/010  40/280  0.50  0.20").RPrime.Text(), "");
}

TEST_P(StressTensorText, DecimalLayout) {
  // Axes in columns 1-10, 13-22, 25-34; R in 37-40, Phi in 43-46.
  StressTensor t =
      stress_text::ParseDecimalSolutionPart("45.6/120.4  05.0/010.5  44.4/279.5  0.50  0.20");
  EXPECT_EQ(Axis(t, 0), "46/120");
  EXPECT_EQ(Axis(t, 1), "05/010");
  EXPECT_EQ(Axis(t, 2), "44/280");
  EXPECT_EQ(stress_text::Ratio(t.R), Local("0,50"));
  EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,20"));
  EXPECT_EQ(Mag(t, 1), "60");
  EXPECT_EQ(Mag(t, 2), "20");

  t = stress_text::ParseDecimalSolutionPart("80,0/120,0  05,0/010,0  09,0/280,0  0,50  1,00");
  EXPECT_EQ(Axis(t, 0), "80/120");
  EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,99"));
  EXPECT_EQ(t.RPrime.Text(), Local("0,5"));

  EXPECT_EQ(Axis(stress_text::ParseDecimalSolutionPart(
                     "95.0/370.0  05.0/010.0  09.0/280.0  0.50  0.20"),
                 0),
            "90/360");
  for (const std::string& text : {std::string(), std::string("80/120  05/010  09/280  0.50  0.20"),
                                  std::string("-"), std::string("-N")}) {
    t = stress_text::ParseDecimalSolutionPart(text);
    EXPECT_EQ(Axis(t, 0), "90/000") << text;
    EXPECT_EQ(Axis(t, 1), "00/090") << text;
    EXPECT_EQ(Axis(t, 2), "00/000") << text;
    EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,00")) << text;
    EXPECT_EQ(stress_text::Ratio(t.R), Local("0,50")) << text;
    EXPECT_EQ(Mag(t, 1), "50") << text;
    EXPECT_EQ(Mag(t, 2), "0") << text;
    EXPECT_EQ(stress_text::Magnitude(t.MeanStress), "50") << text;
  }
  // Either form by the slash in the third column.
  EXPECT_EQ(Axis(stress_text::ParseAnySolutionPart(kStored), 0), "80/120");
  EXPECT_EQ(Axis(stress_text::ParseAnySolutionPart("45.6/120.4  05.0/010.5  44.4/279.5  0.50  0.20"), 0),
            "46/120");
}

// A stored part read and written again is the same text, and a tensor written and read again is
// the same value.
TEST_P(StressTensorText, SolutionPartRoundTrip) {
  for (const std::string& part :
       {std::string("80/120  05/010  09/280  ") + Local("0,50  0,20"),
        std::string("00/000  90/360  00/090  ") + Local("1,00  0,00"),
        std::string("45/045  30/290  30/160  ") + Local("0,07  0,33")}) {
    const StressTensor t = stress_text::ParseSolutionPart(part);
    EXPECT_EQ(stress_text::SolutionPart(t), part);
    EXPECT_EQ(stress_text::ParseSolutionPart(stress_text::SolutionPart(t)), t) << part;
  }
}

// A tensor an engine computed is written with whole degrees (halves to even) and two decimals, as
// its own texts with three decimals would be.
TEST_P(StressTensorText, ComputedTensorPart) {
  StressTensor t;
  t.Axes = {StressAxis::FromAngles(79.5f, 120.4f), StressAxis::FromAngles(4.5f, 9.6f),
            StressAxis::FromAngles(9.0f, 279.5f)};
  t.AxisDecimals = 3;
  t.R = StressRatio::FromValue(0.4736842f);
  t.Phi = StressRatio::Fixed(0.0f, 1);
  EXPECT_EQ(Axis(t, 0), Local("79,500/120,400"));
  EXPECT_EQ(stress_text::Ratio(t.R), Local("0,4736842"));
  EXPECT_EQ(stress_text::Ratio(t.Phi), Local("0,0"));
  EXPECT_EQ(stress_text::SolutionPart(t), "79/120  04/010  09/279  " + Local("0,47  0,00"));
  // The two decimals come from the number, not from its seven-digit text: an R just above
  // 0.125 reads "0.125" as text, which would round to even ("0.12").
  t.R = StressRatio::FromValue(std::nextafter(std::nextafter(0.125f, 1.0f), 1.0f));
  EXPECT_EQ(stress_text::Ratio(t.R), Local("0,125"));
  EXPECT_EQ(stress_text::SolutionPart(t).substr(24, 4), Local("0,13"));
  t.R = StressRatio::FromValue(0.125f);
  EXPECT_EQ(stress_text::SolutionPart(t).substr(24, 4), Local("0,12"));
  // No R: the ratio columns stay empty.
  t.R = {};
  EXPECT_EQ(stress_text::Ratio(t.R), "");
}

// The line writes each angle from its number as the axis's text in its decimals would read back:
// a half of that text rounds down, a value just under a whole degree carries, a negative one
// keeps its sign only when it rounds away from zero, and an axis in its own decimals rounds from
// those. Each case is also written as the axis's text reformatted would be.
TEST_P(StressTensorText, SolutionPartAnglesAsTheirTextsReadBack) {
  struct Case {
    float plunge, azimuth;
    int decimals;
    std::optional<std::array<int, 2>> own;
    const char* expected;
  };
  const Case cases[] = {
      {80.5f, 120.5f, 1, {}, "80/120"},
      {81.5f, 121.5f, 3, {}, "81/121"},
      {81.49996f, 121.50004f, 3, {}, "81/121"},
      {89.9996f, 359.9996f, 3, {}, "90/360"},
      {89.4994f, 359.4996f, 3, {}, "89/359"},
      {45.4995f, 10.0005f, 3, {}, "45/010"},
      {-0.0004f, -0.0004f, 3, {}, "00/000"},
      {-5.5f, -0.6f, 1, {}, "-06/-001"},
      {12.25f, 270.75f, 0, {}, "12/271"},
      {12.25f, 270.75f, 2, std::array<int, 2>{1, 0}, "12/271"},
      {80.4f, 30.6f, 0, std::array<int, 2>{1, 1}, "80/031"},
      {95.5f, 400.5f, 1, {}, "95/400"},
  };
  cOrvaneFunctions f;
  for (const Case& c : cases) {
    StressTensor t;
    t.Axes = {StressAxis::FromAngles(c.plunge, c.azimuth), StressAxis::FromAngles(0, 0),
              StressAxis::FromAngles(0, 0)};
    t.Axes[0].OwnDecimals = c.own;
    t.AxisDecimals = c.decimals;
    const std::string first = stress_text::SolutionPart(t).substr(0, stress_text::SolutionPart(t).find(' '));
    EXPECT_EQ(first, c.expected) << c.plunge << "/" << c.azimuth << " in " << c.decimals;
    EXPECT_EQ(first, f.StringFormatORD(Axis(t, 0), 0)) << c.plunge << "/" << c.azimuth;
    for (int decimals : {1, 3})
      EXPECT_EQ(stress_text::AxisReadIn(t.Axes[0], t.AxisDecimals, decimals),
                f.StringFormatORD(Axis(t, 0), decimals))
          << c.plunge << "/" << c.azimuth << " to " << decimals;
  }
}

TEST_P(StressTensorText, RatioDecimals) {
  EXPECT_EQ(stress_text::RatioDecimals("0.50"), 2);
  EXPECT_EQ(stress_text::RatioDecimals("0,5"), 1);
  EXPECT_EQ(stress_text::RatioDecimals("1"), 0);
  EXPECT_EQ(stress_text::Ratio(StressRatio::Fixed(0.5f, 3)), Local("0,500"));
}

ORVANE_BOTH_SEPARATORS(StressTensorText);

TEST(StressRegimeCodes, RoundTrip) {
  for (StressRegime r : {StressRegime::NF, StressRegime::NS, StressRegime::SS, StressRegime::TS,
                         StressRegime::TF, StressRegime::UF, StressRegime::XF})
    EXPECT_EQ(StressRegimeOfCode(StressRegimeCode(r)), r);
  EXPECT_EQ(StressRegimeCode(StressRegime::None), "");
  EXPECT_EQ(StressRegimeOfCode("nf"), StressRegime::None);
}

TEST(Vec3, ConvertsWithDirectionCosines) {
  const DirectionCosines d = MakeDirectionCosines(0.25f, -0.5f, 0.75f);
  const Vec3 v = Vec3::From(d);
  EXPECT_EQ(v[0], 0.25f);
  EXPECT_EQ(v[1], -0.5f);
  EXPECT_EQ(v[2], 0.75f);
  EXPECT_EQ(v.Cosines(), d);
  EXPECT_FLOAT_EQ(vec::Dot(v, v), vec::Dot(d, d));
}

}  // namespace

namespace {

class StressFieldTexts : public SeparatorTest {};

// The tab's texts of a tensor, fields 1 to 11 (0 unused), as its labels show them and as the
// tensor takes them field by field.
using Texts = std::array<std::string, 12>;

Texts FieldTextsOf(const std::optional<StressTensor>& t) {
  const TensorTexts named = TextsOf(t);
  return {"",          named.Axes[0],       named.Axes[1], named.Axes[2], named.Magnitudes[0], named.Magnitudes[1],
          named.Magnitudes[2], named.MeanStress, named.Phi,     named.R,       "",                  named.RPrime};
}

std::optional<StressTensor> TensorOfTexts(const Texts& texts) {
  GivenStressTensor given;
  GiveTexts(given,
            {{texts[1], texts[2], texts[3]}, {texts[4], texts[5], texts[6]}, texts[7], texts[8], texts[9], texts[11]});
  return given.Value();
}

// The texts of a tensor read back give the same texts: an engine's axes keep their decimals, the
// ratios theirs, R' its kind.
TEST_P(StressFieldTexts, RoundTrip) {
  StressTensor computed;
  computed.Axes = {StressAxis::FromAngles(79.5f, 120.25f), StressAxis::FromAngles(4.5f, 9.625f),
                   StressAxis::FromAngles(9.0f, 279.5f)};
  computed.AxisDecimals = 3;
  computed.Magnitude = {100.0f, 47.36842f, 0.0f};
  computed.MeanStress = 49.12281f;
  computed.Phi = StressRatio::Fixed(0.0f, 1);
  computed.R = StressRatio::FromValue(0.4736842f);
  computed.RPrime = RegimeIndexValue::FromR(1.5263158f);
  for (const StressTensor& t : {computed, stress_text::ParseSolutionPart(kStored),
                                stress_text::ParseSolutionPart("10/120  80/010  05/280  0.50  0.20")}) {
    const Texts texts = FieldTextsOf(t);
    const std::optional<StressTensor> back = TensorOfTexts(texts);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(FieldTextsOf(*back), texts) << texts[1];
  }
  const Texts texts = FieldTextsOf(computed);
  EXPECT_EQ(texts[1], Local("79,500/120,250"));
  EXPECT_EQ(texts[8], Local("0,0"));
  EXPECT_EQ(texts[9], Local("0,4736842"));
  EXPECT_EQ(texts[10], "");
  EXPECT_EQ(texts[11], Local("1,526316"));
  // R' of a regime code keeps its one decimal.
  EXPECT_EQ(FieldTextsOf(stress_text::ParseSolutionPart("10/120  80/010  05/280  0.50  0.20"))[11],
            Local("1,5"));
}

TEST_P(StressFieldTexts, NoTensor) {
  EXPECT_EQ(FieldTextsOf(std::optional<StressTensor>{}), Texts{});
  EXPECT_FALSE(TensorOfTexts(Texts{}).has_value());
}

// Reading a part over a tensor keeps Sigma 2 and 3 of whole-degree axes when it holds Sigma 1 alone.
TEST_P(StressFieldTexts, ReadSolutionPartOverATensor) {
  const std::optional<StressTensor> base = stress_text::ParseSolutionPart(kStored);
  const Texts texts = FieldTextsOf(stress_text::ParseSolutionPart("30/200", base));
  EXPECT_EQ(texts[1], "30/200");
  EXPECT_EQ(texts[2], "05/010");
  EXPECT_EQ(texts[3], "09/280");
  const std::optional<StressTensor> none;
  EXPECT_EQ(FieldTextsOf(stress_text::ParseSolutionPart("30/200", none))[1], "90/000");
  const Texts fresh =
      FieldTextsOf(stress_text::ParseDecimalSolutionPart("45.6/120.4  05.0/010.5  44.4/279.5  0.50  0.20"));
  EXPECT_EQ(fresh[1], "46/120");
  EXPECT_EQ(fresh[9], Local("0,50"));
}

// A label's text read back gives the same text: an axis keeps its decimals (the most either
// angle has), a ratio the decimals it was typed with.
TEST_P(StressFieldTexts, FieldTextsRoundTrip) {
  const struct {
    const char* text;
    int decimals;
    float plunge, azimuth;
  } axes[] = {
      {"80/120", 0, 80.0f, 120.0f},
      {"05/010", 0, 5.0f, 10.0f},
      {"79,500/120,250", 3, 79.5f, 120.25f},
      {"00,0/090,0", 1, 0.0f, 90.0f},
  };
  for (const auto& c : axes) {
    const std::string text = Local(c.text);
    int decimals = 0;
    const StressAxis axis = stress_text::ParseAxis(text, &decimals);
    EXPECT_EQ(decimals, c.decimals) << text;
    EXPECT_FLOAT_EQ(axis.Plunge, c.plunge) << text;
    EXPECT_FLOAT_EQ(axis.Azimuth, c.azimuth) << text;
    EXPECT_EQ(stress_text::Axis(axis, decimals), text);
  }
  // Mixed decimals count as the most, and the axis keeps its own: the text comes back as given.
  int decimals = 0;
  const StressAxis mixed = stress_text::ParseAxis(Local("80,4/030"), &decimals);
  EXPECT_EQ(decimals, 1);
  EXPECT_EQ(stress_text::Axis(mixed, decimals), Local("80,4/030"));
  EXPECT_EQ(stress_text::Axis(mixed, 3), Local("80,4/030"));

  for (const char* typed : {"0,50", "0,3", "1", "0,125", "0,00"}) {
    const std::string text = Local(typed);
    EXPECT_EQ(stress_text::Ratio(stress_text::ParseRatio(text)), text);
  }
  EXPECT_FALSE(stress_text::ParseRatio("").Value.has_value());

  // Every field of a tensor comes back from its text.
  const StressTensor t = stress_text::ParseSolutionPart(kStored);
  EXPECT_EQ(TextsOf(std::optional<StressTensor>{}), TensorTexts{});
  StressTensor back;
  int backDecimals = 0;
  for (std::size_t k = 0; k < 3; ++k) back.Axes[k] = stress_text::ParseAxis(stress_text::Axis(t, k), &backDecimals);
  back.AxisDecimals = backDecimals;
  back.R = stress_text::ParseRatio(stress_text::Ratio(t.R));
  back.Phi = stress_text::ParseRatio(stress_text::Ratio(t.Phi));
  EXPECT_EQ(stress_text::SolutionPart(back), stress_text::SolutionPart(t));
  EXPECT_EQ(back.Axes, t.Axes);
  EXPECT_EQ(back.R, t.R);
}

// Every text the tab's boxes and the engines write into the current tensor comes back from the
// value byte for byte: axes in their own decimals, ratios and R' in the decimals they were typed
// or completed with, magnitudes as the locale writes them.
TEST_P(StressFieldTexts, WrittenTextsComeBackFromTheValue) {
  const std::array<std::array<const char*, 12>, 5> rows{{
      {"", "80,4/030", "80/010", "00/100", "100", "50", "0", "50", "0,10", "0,50", "", "0,50"},
      {"", "79,500/120,250", "04,500/009,625", "09,000/279,500", "100", "47,36842", "0", "49,12281",
       "0", "0,4736842", "", "1,526316"},
      {"", "90/000", "00/090", "00/000", "100", "60", "20", "60", "0,2", "0,473684", "", "1,50"},
      {"", "05/010", "80/120", "09/280", "1", "1", "1", "", "1", "1,00", "", "2,00"},
      {"", "00,0/090,0", "90,0/000,0", "00,0/000,0", "", "", "", "", "", "0,3", "", "1,7"},
  }};
  for (const auto& row : rows) {
    Texts texts{};
    for (std::size_t k = 0; k < 12; ++k) texts[k] = Local(row[k]);
    const std::optional<StressTensor> t = TensorOfTexts(texts);
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(FieldTextsOf(*t), texts) << texts[1];
  }
  // R' kinds: a regime code's one decimal, a value from R, one completed to two decimals.
  EXPECT_EQ(stress_text::ParseRegimeIndex(Local("1,5")).How, RegimeIndexValue::Kind::Fixed);
  EXPECT_EQ(stress_text::ParseRegimeIndex(Local("1,526316")).How, RegimeIndexValue::Kind::FromR);
  EXPECT_EQ(stress_text::ParseRegimeIndex(Local("1,50")).How, RegimeIndexValue::Kind::Typed);
  EXPECT_FLOAT_EQ(stress_text::ParseRegimeIndex(Local("1,50")).ShownValue(), 1.5f);
  EXPECT_FALSE(stress_text::ParseRegimeIndex("").Shown());
}

// Axes of a tensor given in different decimals (typed, rotated, computed) come back from the
// tensor's labels as they were given, and the stored line takes them as before.
TEST_P(StressFieldTexts, AxesInTheirOwnDecimals) {
  const struct {
    std::array<const char*, 3> axes;
    int most;
    const char* part;  // the stored line's axes
  } cases[] = {
      {{"80,4/030", "80/010", "00/100"}, 1, "80/030  80/010  00/100"},
      {{"79,500/120,250", "05/010", "09/280"}, 3, "79/120  05/010  09/280"},
      {{"05/010", "79,500/120,250", "09,0/280,00"}, 3, "05/010  79/120  09/280"},
      {{"80/120", "05/010", "09/280"}, 0, "80/120  05/010  09/280"},
      {{"80,000/120,000", "05,000/010,000", "09,000/280,000"}, 3, "80/120  05/010  09/280"},
  };
  for (const auto& c : cases) {
    const std::array<std::string, 3> texts{Local(c.axes[0]), Local(c.axes[1]), Local(c.axes[2])};
    StressTensor t;
    stress_text::ParseAxes(t, texts);
    EXPECT_EQ(t.AxisDecimals, c.most) << texts[0];
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(stress_text::Axis(t, k), texts[k]) << k;
    t.R = StressRatio::Fixed(0.5f, 2);
    t.Phi = StressRatio::Fixed(0.2f, 2);
    EXPECT_EQ(stress_text::SolutionPart(t).substr(0, 22), c.part) << texts[0];
    // Read back from the labels, the tensor is the same value.
    StressTensor back;
    stress_text::ParseAxes(back, {stress_text::Axis(t, 0), stress_text::Axis(t, 1), stress_text::Axis(t, 2)});
    EXPECT_EQ(back.Axes, t.Axes) << texts[0];
    EXPECT_EQ(back.AxisDecimals, t.AxisDecimals) << texts[0];
  }
}

// The axes orthogonalised as values are what the same axes as texts give: the texts written
// come back from the values, and the engines compute with the same angles.
TEST_P(StressFieldTexts, OrthogonalAxesAsValuesAndAsTexts) {
  const std::array<const char*, 3> cases[] = {
      {"80/010", "78/012", "81/008"},                      // near-parallel: the defaults
      {"90/000", "00/090", "00/000"},                      // orthogonal: left as given
      {"80,4/030", "10/190", "00/100"},                    // made orthogonal
      {"80/010", "", "00/100"},                            // sigma 2 not given
      {"79,500/120,250", "05/010", "09,0/280,00"},         // mixed decimals
      {"95/400", "10/190", "00/100"},                      // out of range: held as read
  };
  for (int opt : {1, 6}) {
    for (const auto& c : cases) {
      std::array<std::string, 4> texts{"", Local(c[0]), Local(c[1]), Local(c[2])};
      std::array<StressAxis, 3> axes;
      for (std::size_t k = 0; k < 3; ++k) {
        int decimals = 0;
        axes[k] = stress_text::ParseAxis(texts[k + 1], &decimals);
        if (!axes[k].OwnDecimals) axes[k].OwnDecimals = std::array<int, 2>{decimals, decimals};
      }
      const std::array<std::string, 4> given = texts;
      cOrvaneSub sub;
      sub.AxisOrthog(texts, texts, opt);
      const bool written = sub.AxisOrthog(axes, opt);
      EXPECT_EQ(written, texts != given) << c[0];
      for (std::size_t k = 0; k < 3; ++k) {
        if (written || !given[k + 1].empty()) {
          EXPECT_EQ(stress_text::Axis(axes[k], 0), texts[k + 1]) << c[0] << " " << k;
        }
        float pl = 0, az = 0;
        sub.StdOrient(texts[k + 1], pl, az);
        EXPECT_FLOAT_EQ(axes[k].StdPlunge(), pl) << c[0] << " " << k;
        EXPECT_FLOAT_EQ(axes[k].StdAzimuth(), az) << c[0] << " " << k;
      }
    }
  }
}

// Axes each given in its own decimals settle to the tensor the same texts read together give.
TEST_P(StressFieldTexts, AxesGivenOneByOneSettle) {
  const std::array<const char*, 3> cases[] = {
      {"80,4/030", "80/010", "00/100"},
      {"79,500/120,250", "05/010", "09,0/280,00"},
      {"80/120", "05/010", "09/280"},
      {"80,000/120,000", "05,000/010,000", "09,000/280,000"},
  };
  for (const auto& c : cases) {
    const std::array<std::string, 3> texts{Local(c[0]), Local(c[1]), Local(c[2])};
    StressTensor together, oneByOne;
    stress_text::ParseAxes(together, texts);
    for (std::size_t k = 0; k < 3; ++k) {
      int decimals = 0;
      oneByOne.Axes[k] = stress_text::ParseAxis(texts[k], &decimals);
      if (!oneByOne.Axes[k].OwnDecimals) oneByOne.Axes[k].OwnDecimals = std::array<int, 2>{decimals, decimals};
    }
    stress_text::SettleAxisDecimals(oneByOne);
    EXPECT_EQ(oneByOne, together) << texts[0];
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(stress_text::Axis(oneByOne, k), texts[k]);
  }
}

ORVANE_BOTH_SEPARATORS(StressFieldTexts);

}  // namespace

// A tensor given field by field takes the tab's texts field by field and gives each back byte for byte;
// its value shows the same texts, and an axis not given computes as 00/000 yet shows empty.
TEST(GivenStressTensor, FieldsComeBackAsGivenAndMakeTheValue) {
  const std::array<std::array<const char*, 12>, 4> rows{{
      {"", "80.4/030", "80/010", "00/100", "100", "50", "0", "50", "0.10", "0.50", "", "0.50"},
      {"", "79.500/120.250", "04.500/009.625", "09.000/279.500", "100", "47.36842", "0", "49.12281",
       "0", "0.4736842", "", "1.526316"},
      {"", "90.0/000.0", "00.0/000.0", "00.0/090.0", "", "", "", "", "", "0.3", "", "1.7"},
      {"", "80/010", "", "00/100", "", "", "", "", "", "0.5", "", ""},
  }};
  for (const char* separator : {".", ","}) {
    ScopedDecimalSeparator s(separator);
    auto local = [&](std::string text) {
      for (char& ch : text)
        if (ch == '.') ch = separator[0];
      return text;
    };
    for (const auto& row : rows) {
      GivenStressTensor state;
      EXPECT_FALSE(state.Value().has_value());
      const TensorTexts named{{local(row[1]), local(row[2]), local(row[3])},
                              {local(row[4]), local(row[5]), local(row[6])},
                              local(row[7]),
                              local(row[8]),
                              local(row[9]),
                              local(row[11])};
      GiveTexts(state, named);
      EXPECT_EQ(TextsOf(state), named);
      const std::optional<StressTensor> value = state.Value();
      ASSERT_TRUE(value.has_value());
      TensorTexts computed = named;
      for (std::string& axis : computed.Axes)
        if (axis.empty()) axis = "00/000";
      EXPECT_EQ(TextsOf(value), computed);
      // The value given back whole is the same tensor.
      GivenStressTensor copy;
      copy.GiveTensor(value);
      EXPECT_EQ(copy.Value(), value);
      EXPECT_EQ(stress_text::SolutionPart(*copy.Value()), stress_text::SolutionPart(*value));
    }
  }
  GivenStressTensor state;
  state.Given.R = stress_text::ParseRatio("0.5");
  EXPECT_FALSE(state.Value().has_value()) << "no tensor without sigma 1";
  state.GiveAxis(0, "80/010");
  state.GiveAxis(0, "");
  EXPECT_FALSE(state.Value().has_value());
  state.GiveTensor(std::nullopt);
  EXPECT_EQ(state.RText(), "");
}

// Each box's text crosses into the tensor through one parser and back through one formatter: a
// text the tab writes comes back byte for byte, any other text comes back as the value it gave.
TEST(GivenStressTensor, EachFieldsTextRoundTripsThroughItsParserAndFormatter) {
  struct Case {
    const char* separator;
    const char* field;
    const char* text;
    const char* shown;  // the text given back
  };
  const Case cases[] = {
      {".", "axis", "80/010", "80/010"},
      {".", "axis", "80.4/030", "80.4/030"},
      {".", "axis", "79.500/120.250", "79.500/120.250"},
      {",", "axis", "79,500/120,250", "79,500/120,250"},
      {".", "axis", "5/7", "05/007"},
      {".", "axis", "95/400", "95/400"},  // no range held here: the engine holds it
      {".", "axis", "x/y", "00/000"},
      {".", "axis", "", ""},
      {".", "R", "0.50", "0.50"},
      {".", "R", "0.5", "0.5"},
      {".", "R", "1", "1"},
      {".", "R", "0.4736842", "0.4736842"},
      {",", "R", "0,03", "0,03"},
      {".", "R", "1.5", "1.5"},  // no limit held here: the engine holds it
      {".", "R", "abc", "0"},
      {".", "R", "", ""},
      {".", "R'", "1.5", "1.5"},
      {".", "R'", "1.50", "1.50"},
      {".", "R'", "1.526316", "1.526316"},
      {",", "R'", "2,75", "2,75"},
      {".", "R'", "", ""},
      {".", "S2", "60.4", "60.4"},
      {".", "S2", "47.36842", "47.36842"},
      {".", "S2", "", ""},
  };
  for (const Case& c : cases) {
    ScopedDecimalSeparator separator(c.separator);
    GivenStressTensor t;
    const std::string field = c.field;
    std::string shown;
    if (field == "axis") {
      t.GiveAxis(0, c.text);
      shown = t.AxisText(0);
    } else if (field == "R") {
      t.Given.R = stress_text::ParseRatio(c.text);
      shown = t.RText();
    } else if (field == "R'") {
      t.Given.RPrime = stress_text::ParseRegimeIndex(c.text);
      shown = t.RPrimeText();
    } else {
      t.Given.Magnitude[1] = stress_text::ParseMagnitude(c.text);
      shown = t.MagnitudeText(1);
    }
    EXPECT_EQ(shown, c.shown) << c.field << " '" << c.text << "'";
    // What a tensor copied box by box holds is what it shows.
    EXPECT_EQ(TextsOf(t.AsShown()), TextsOf(t)) << c.field << " '" << c.text << "'";
  }
}
