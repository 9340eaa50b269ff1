// Quality ranks of the optimised tensor and fit statistics of the processed data.
#include "engines/cProcessingShearInterface.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

namespace {

// Pins the thresholds behind the quality ranks and index of a tensor, and the weighted statistics
// computed over the processed data. Rank passes one set of inputs to the engine and gathers its
// four outputs, so the table tests can vary one criterion at a time. The statistics tests call
// FractureSelection directly with arrays whose index 0 is a placeholder, and read the mean at
// index 0, the deviation at 5 and the maximum at 6 of each result.
struct Ranks {
  std::string QRw, QRt, QRfm;
  float QI = -1;
};

// The default dispersions of 0.5 are low enough not to lower the tensor rank, which lets tests of
// the other outputs leave them out.
Ranks Rank(int n, int nT, float misfit, float CLw, float dtw, float Plen = 0.5f,
           float Slen = 0.5f) {
  cProcessingShearInterface engine;
  Ranks r;
  cShearSearch::QualityRank(n, nT, misfit, CLw, dtw, Plen, Slen, r.QRw, r.QRt, r.QRfm, r.QI);
  return r;
}

}  // namespace

// The weakest criterion decides the rank. Most rows sit on a limit or just past it: 25 data give A
// and 24 give B, a misfit of 9.0 gives A and 9.1 gives B. A perfect score elsewhere does not
// compensate, as 100 data with misfit 18.1 still give E.
TEST(ShearQuality, WsmRankTable) {
  struct Case {
    int n, nT;
    float misfit, CLw, dtw;
    const char* QRw;
  } cases[] = {
      {25, 40, 9.0f, 0.7f, 0.9f, "A"},    {24, 40, 9.0f, 0.7f, 0.9f, "B"},
      {25, 40, 9.1f, 0.7f, 0.9f, "B"},    {25, 0, 9.0f, 0.7f, 0.9f, "A"},   // nT 0: ratio 1
      {25, 42, 9.0f, 0.7f, 0.9f, "B"},    // ratio 0.595
      {15, 37, 12.0f, 0.55f, 0.75f, "B"}, {10, 33, 15.0f, 0.4f, 0.5f, "C"},
      {6, 40, 18.0f, 0.25f, 0.25f, "D"},  {6, 41, 18.0f, 0.25f, 0.25f, "E"},
      {100, 100, 18.1f, 1.0f, 1.0f, "E"}, {5, 5, 1.0f, 1.0f, 1.0f, "E"},
      {30, 30, 5.0f, 0.69f, 1.0f, "B"},   {30, 30, 5.0f, 1.0f, 0.2f, "E"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Rank(c.n, c.nT, c.misfit, c.CLw, c.dtw).QRw, c.QRw)
        << c.n << "/" << c.nT << " misfit " << c.misfit;
}

// The count ratio, confidence and data type inputs are all 1 here, so the first rank depends on
// count and misfit alone. Dispersions can then only lower it: 0.8 turns A into B, while 0.1 leaves
// a D at D.
TEST(ShearQuality, TensorRankNeverBetterThanWsmRank) {
  struct Case {
    int n;
    float misfit, Plen, Slen;
    const char* QRw;
    const char* QRt;
  } cases[] = {
      {30, 5.0f, 0.5f, 0.5f, "A", "A"},   {30, 5.0f, 0.8f, 0.5f, "A", "B"},
      {30, 5.0f, 0.5f, 0.9f, "A", "C"},   {30, 5.0f, 0.95f, 0.95f, "A", "D"},
      {30, 5.0f, 0.96f, 0.5f, "A", "E"},  {10, 15.0f, 0.5f, 0.5f, "C", "C"},
      {6, 18.0f, 0.1f, 0.1f, "D", "D"},   {4, 18.0f, 0.1f, 0.1f, "E", "E"},
  };
  for (const Case& c : cases) {
    const Ranks r = Rank(c.n, c.n, c.misfit, 1.0f, 1.0f, c.Plen, c.Slen);
    EXPECT_EQ(r.QRw, c.QRw) << c.n;
    EXPECT_EQ(r.QRt, c.QRt) << c.n << " " << c.Plen << " " << c.Slen;
  }
}

// Count and misfit both limit this rank: 14 data instead of 15 lose the A, and 30 data with misfit
// 20.1 fall to C.
TEST(ShearQuality, FocalMechanismRank) {
  struct Case {
    int n;
    float misfit;
    const char* QRfm;
  } cases[] = {{15, 12.0f, "A"}, {14, 12.0f, "B"}, {10, 10.0f, "B"},
               {8, 20.0f, "B"},  {7, 10.0f, "C"},  {30, 20.1f, "C"}};
  for (const Case& c : cases) EXPECT_EQ(Rank(c.n, 0, c.misfit, 1, 1).QRfm, c.QRfm) << c.n;
}

TEST(ShearQuality, QualityIndex) {
  // A misfit of zero must give an index of 0 although the misfit is the divisor in the formula.
  EXPECT_FLOAT_EQ(Rank(10, 0, 0.0f, 1, 1, 0, 0).QI, 0.0f);
  // atan(1) = 45 degrees, ratio 1: 45 * 100 / 45.
  EXPECT_FLOAT_EQ(Rank(10, 0, 45.0f, 1, 1, 0, 0).QI, 100.0f);
  // Halved by the ratio, the confidence, the data types and each dispersion: 3.125 to even.
  EXPECT_FLOAT_EQ(Rank(10, 20, 45.0f, 0.5f, 0.5f, 0.5f, 0.5f).QI, 3.12f);
}

TEST(ShearFitStatistics, WeightedMeansDeviationsAndMaxima) {
  cProcessingShearInterface engine;
  // Datum 2 weighs three times datum 1, so the mean misfit is (10 * 1 + 20 * 3) / 4 = 17.5; the
  // other means follow the same way.
  const std::vector<float> F{0, 4, 8}, misfit{0, 10, 20}, w{0, 1, 3}, phi{0, 30, 40},
      tau{0, 2, 6}, N{0, 10, 30}, T{0, 20, 40};
  std::array<float, 7> Fm{}, Sm{}, Taum{}, Phim{}, Nm{}, Tm{};
  cShearSearch::FractureSelection(2, F, misfit, w, phi, tau, N, T, Fm, Sm, Taum, Phim, Nm, Tm, true);
  EXPECT_FLOAT_EQ(Sm[0], 17.5f);
  EXPECT_FLOAT_EQ(Fm[0], 7.0f);
  EXPECT_FLOAT_EQ(Phim[0], 37.5f);
  EXPECT_FLOAT_EQ(Taum[0], 5.0f);
  EXPECT_FLOAT_EQ(Nm[0], 25.0f);
  EXPECT_FLOAT_EQ(Tm[0], 35.0f);
  EXPECT_FLOAT_EQ(Sm[6], 20.0f);
  EXPECT_FLOAT_EQ(Fm[6], 8.0f);
  EXPECT_GT(Sm[5], 0.0f);

  // The last argument turns the weights off. The mean becomes 15 and the deviation sqrt((25 + 25)
  // / 1) = 7.071, which shows a divisor of n - 1.
  cShearSearch::FractureSelection(2, F, misfit, w, phi, tau, N, T, Fm, Sm, Taum, Phim, Nm, Tm, false);
  EXPECT_FLOAT_EQ(Sm[0], 15.0f);
  EXPECT_NEAR(Sm[5], 7.0710678f, 1e-4);
}

TEST(ShearFitStatistics, MissingValuesAndSingleDatum) {
  cProcessingShearInterface engine;
  // The value -999 marks a missing misfit. It has to be left out of the count as well as the sum:
  // the two remaining values of 12 then give mean 12, deviation 0 and maximum 12.
  const std::vector<float> misfit{0, 12, -999, 12}, ones{0, 1, 1, 1};
  std::array<float, 7> Fm{}, Sm{}, Taum{}, Phim{}, Nm{}, Tm{};
  cShearSearch::FractureSelection(3, ones, misfit, ones, ones, ones, ones, ones, Fm, Sm, Taum, Phim, Nm,
                           Tm, false);
  EXPECT_FLOAT_EQ(Sm[0], 12.0f);
  EXPECT_FLOAT_EQ(Sm[5], 0.0f);
  EXPECT_FLOAT_EQ(Sm[6], 12.0f);

  // A single datum leaves the misfit statistics as the caller set them, so distinct starting
  // values reveal any write.
  std::array<float, 7> untouched{1, 2, 3, 4, 5, 6, 7};
  std::array<float, 7> S1 = untouched;
  cShearSearch::FractureSelection(1, ones, misfit, ones, ones, ones, ones, ones, Fm, S1, Taum, Phim, Nm,
                           Tm, false);
  EXPECT_EQ(S1, untouched);
}

TEST(ShearFitStatistics, ShortArrayIsReportedAndItsStepSkipped) {
  FakeMessageBox box;
  ScopedService<MessageBox> guard(box);
  cProcessingShearInterface engine;
  // The phi array ends at index 1 although two data are announced, which makes its step fail.
  const std::vector<float> misfit{0, 10, 20}, ones{0, 1, 1}, shortPhi{0, 30};
  std::array<float, 7> Fm{}, Sm{}, Taum{}, Phim{}, Nm{}, Tm{};
  // This preset value survives only if the phi step stores no mean.
  Phim[0] = -1;
  cShearSearch::FractureSelection(2, ones, misfit, ones, shortPhi, ones, ones, ones, Fm, Sm, Taum, Phim,
                           Nm, Tm, false);
  EXPECT_FLOAT_EQ(Phim[0], -1.0f);
  EXPECT_FLOAT_EQ(Sm[0], 15.0f);  // the next steps still run
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().title, "Module Shear, FractureSelection");
  // Only the start of the message is compared, so the rest of its text may change.
  EXPECT_EQ(box.Last().prompt.substr(0, 29), "Error when selecting fracture");
  EXPECT_EQ(box.Last().style, vb::vbExclamation);
}
