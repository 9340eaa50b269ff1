// The uncertainties of the optimised tensor from the stability ranges: the perturbed tensors,
// their axes, SHmax and R', and the table of the uncertainties on the optimisation tab.
#include "engines/cShearStability.h"

#include "geometry/mOrvaneMain.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ProgressBar.h"

#include <cmath>

namespace {


std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

float Round(double v, int decimals) {
  return static_cast<float>(mOrvaneMain::RoundHalfEven(v, decimals));
}

// The limits are tested from the largest down, so the order of the lines matters. With C = 12 the
// steps lie at 12, 6, 4 and 3: d = 7 takes the second colour and d = 2 the last. The tests are
// strict, so d = 12 still takes the second, and d = 0 with C = 0 the last.
forms::Color QualityColour(float d, float C) {
  if (d > C) return 0x8080FF;
  if (d > C / 2) return 0x80C0FF;
  if (d > C / 3) return 0x80FFFF;
  if (d > C / 4) return 0x80FF80;
  return 0xFFFF80;
}

}  // namespace

// Combines the seven entries of each rotation table into 343 perturbed tensors and crosses each
// with seven R' values, which gives 2401 SHmax samples. Means and deviations of these fill the
// result and its table of texts. The range tables must hold the ranges of this same tensor
// beforehand, from the stability scans or set by hand.
ShearUncertainties cShearStability::Uncertainties(const ShearUncertaintyInputs& in) {
  ShearUncertainties u;
  cWSMRegimeAssignment regime;
  DirectionCosines S[4];
  const std::array<StressAxis, 3> axes = in.Tensor.Axes();
  for (std::size_t k = 1; k <= 3; ++k)
    mSub.cart(axes[k - 1].StdPlunge(), axes[k - 1].StdAzimuth(), S[k]);
  // A copy is adjusted, so the stored range stays as the scan left it. The outer entries are held
  // within 0.01 and 2.99, while the central one is only rounded.
  std::array<float, 8> r = sngRPrimeRange;
  for (int i = 1; i <= 3; ++i) r[static_cast<std::size_t>(i)] = std::max(r[static_cast<std::size_t>(i)], 0.01f);
  r[4] = Round(r[4], 2);
  for (int i = 5; i <= 7; ++i) r[static_cast<std::size_t>(i)] = std::min(r[static_cast<std::size_t>(i)], 2.99f);
  u.RPrime = r[4];

  // The bars are used without a null test, so Controls must have handed them over first. They stay
  // visible at the end, until HideProgress.
  const ShearProgressBars& bars = mControls.Bars;
  for (auto* b : bars) {
    b->Visible(true);
    b->Min(0);
    b->Max(343);
  }

  // 344 is 7 x 7 x 7 tensors plus the unused slot 0, and 2402 is 343 x 7 samples plus slot 0.
  u.AxisPlunge.assign(344, {});
  u.AxisAzimuth.assign(344, {});
  u.SHmaxSamples.assign(2402, 0);
  int m = 0, n = 0;
  float c = 0;
  for (int i1 = 1; i1 <= 7; ++i1)
    for (int i2 = 1; i2 <= 7; ++i2)
      for (int i3 = 1; i3 <= 7; ++i3) {
        ++m;
        for (auto* b : bars) b->Value(static_cast<float>(i1 * i2 * i3));
        DirectionCosines A[4], B[4], C[4];
        // Each rotation starts from the axes the one before it produced and turns about an axis of
        // that turned set: S[1], then A[2], then B[3]. Rotations do not commute, so another order
        // would give other tensors.
        mSub.AxisRotation(S[1], S[2], S[3], S[1], sngS1RotationRange[static_cast<std::size_t>(i1)],
                          A[1], A[2], A[3]);
        mSub.AxisRotation(A[1], A[2], A[3], A[2], sngS2RotationRange[static_cast<std::size_t>(i2)],
                          B[1], B[2], B[3]);
        mSub.AxisRotation(B[1], B[2], B[3], B[3], sngS3RotationRange[static_cast<std::size_t>(i3)],
                          C[1], C[2], C[3]);
        std::array<float, 4> p{}, a{};
        for (std::size_t k = 1; k <= 3; ++k) mSub.circ(C[k], p[k], a[k]);
        // m runs through the combinations with i3 fastest: m = 49(i1 - 1) + 7(i2 - 1) + i3, so the
        // three central entries (4, 4, 4) are tensor 172.
        u.AxisPlunge[static_cast<std::size_t>(m)] = p;
        u.AxisAzimuth[static_cast<std::size_t>(m)] = a;
        // c records which axis plunges most steeply. The conversion of R' to R below needs only to
        // know whether it is the second.
        if (p[1] > p[2] && p[1] > p[3])
          c = 0.5f;
        else if (p[2] > p[1] && p[2] > p[3])
          c = 1.5f;
        else if (p[3] > p[1] && p[3] > p[2])
          c = 2.5f;
        // The axes are set once per tensor, and the seven ratios are then assigned against them.
        // Each ratio must be set before the regime is assigned, and SHmax read after that.
        regime.Axes(p, a, AxisNotation::WholeDegrees);
        for (int i4 = 1; i4 <= 7; ++i4) {
          ++n;
          const float rv = r[static_cast<std::size_t>(i4)];
          float R = rv;
          // R' is folded back to R: 0.4 stays 0.4 and 1.3 gives 0.7.
          if (rv >= 1 && rv < 2)
            R = 2 - rv;
          else if (rv >= 2)
            R = (c >= 1 && c < 2) ? 2 - rv : rv - 2;
          regime.R(mOrvaneMain::SingleToDotString(R));
          regime.AssignRegimeFrohlich();
          const std::string sh = regime.SHmax();
          // A text that is not a number leaves the sample at its initial 0, and it still counts
          // among the 2401.
          if (mOrvaneMain::IsNumericText(sh))
            u.SHmaxSamples[static_cast<std::size_t>(n)] =
                mOrvaneMain::IntegerFromString(sh);
        }
      }

  // SHmax histogram, mode, mean and deviation.
  u.SHClassNumber = 36;
  u.SHClassInterval = 5;
  std::vector<float> folded(2402, 0.0f), ones(2402, 1.0f);
  for (int i = 1; i <= 2401; ++i) {
    float v = static_cast<float>(u.SHmaxSamples[static_cast<std::size_t>(i)]);
    // 180 is the same axis as 0 and would fall beyond the last of the 36 classes of 5 degrees.
    if (v >= 180) v -= 180;
    folded[static_cast<std::size_t>(i)] = v;
  }
  std::vector<float> counts(37, 0.0f), norm(37, 0.0f);
  mSub.FrequencyDistribution(2401, folded, ones, 36, 5.0f, counts);
  float freqMax = 0;
  mSub.FrequencyNormalisation(36, counts, norm, freqMax);
  for (int k = 1; k <= 36; ++k) {
    // The second half repeats the first, since an axis points both ways: class 1 and class 37 hold
    // the same frequency.
    u.SHFrequency[static_cast<std::size_t>(k)] = norm[static_cast<std::size_t>(k)];
    u.SHFrequency[static_cast<std::size_t>(k + 36)] = norm[static_cast<std::size_t>(k)];
  }
  float best = 0, mode = 0;
  for (int k = 1; k <= 36; ++k)
    if (u.SHFrequency[static_cast<std::size_t>(k)] > best) {
      best = u.SHFrequency[static_cast<std::size_t>(k)];
      mode = 5.0f * static_cast<float>(k) - 2.5f;
    }
  std::vector<float> around(2402, 0.0f);
  for (int i = 1; i <= 2401; ++i) {
    float v = static_cast<float>(u.SHmaxSamples[static_cast<std::size_t>(i)]);
    // Samples are moved to within 90 degrees of the mode before averaging. With the mode at 2.5,
    // 178 becomes -2, so 178 and 2 average to 0 and not to 90.
    if (v >= mode + 90) v -= 180;
    else if (v < mode - 90) v += 180;
    around[static_cast<std::size_t>(i)] = v;
  }
  float mean = 0, sd = 0;
  mFunctions.StandartDev(2401, false, around, ones, mean, sd);
  u.SHmaxMean = Round(mean, 1);
  u.SHmaxSD = Round(sd, 1);
  // The move around the mode can carry the mean past either end: 181.3 becomes 1.3, and -0.8
  // becomes 179.2.
  if (u.SHmaxMean > 180) u.SHmaxMean -= 180;
  // SHmax is axial: the mean is kept in 0 to 180 for every text and label.
  if (u.SHmaxMean < 0) u.SHmaxMean += 180;
  ShearUncertaintyTexts& t = u.Texts;
  t.SHmaxDeviation = Plain(u.SHmaxSD);

  // R' deviation over all seven samples.
  float rMean = 0, dR = 0;
  // The seven values are the adjusted copy in r, not the stored range. The weights in ones are all
  // 1, and only the first few are needed here.
  mFunctions.StandartDev(7, false, r, ones, rMean, dR);
  u.RPrimeDeviation = Round(dR, 2);
  t.RPrimeDeviation = Plain(u.RPrimeDeviation);

  // Mean axes and the uncertainty table.
  std::vector<float> pl(344), az(344), w(344, 1.0f);
  for (std::size_t k = 1; k <= 3; ++k) {
    // Collects axis k of all the tensors into flat arrays for axisMean, with equal weights.
    for (std::size_t i = 1; i <= 343; ++i) {
      pl[i] = u.AxisPlunge[i][k];
      az[i] = u.AxisAzimuth[i][k];
    }
    DirectionCosines Vm{};
    float len = 0, ka = 0, cone = 0;
    mSub.axisMean(343, "L", pl, az, w, Vm, len, ka, cone);
    mSub.circ(Vm, u.MeanPlunge[k], u.MeanAzimuth[k]);
    u.ConeAngle[k] = cone;
    const StressAxis given = axes[k - 1];
    const float opl = given.StdPlunge(), oaz = given.StdAzimuth();
    const float dk = Round(
        mSub.AngleOrientationData("A", u.MeanPlunge[k], u.MeanAzimuth[k], "A", opl, oaz), 1);
    const ShearUncertaintyAxisRow& cells = kShearUncertaintyAxisRows[k - 1];
    // The table names each axis of the tensor as its box writes it.
    t.Cell(cells.Orientation) = mFunctions.StringFormatORD(in.Tensor.AxisText(k - 1), 0);
    t.Cell(cells.Mean) = mFunctions.StringFormatDecimalFromSng(u.MeanPlunge[k], 2, 0) + "/" +
                         mFunctions.StringFormatDecimalFromSng(u.MeanAzimuth[k], 3, 0);
    t.Cell(cells.Cone) = Plain(Round(cone, 1));
    t.Cell(cells.Angle) = Plain(dk);
    // The angle between mean and given axis is judged against the unrounded cone, while the cell
    // shows the cone to one decimal.
    t.Back(cells.Angle) = QualityColour(dk, cone);
  }
  // R' of the tensor as its box writes it.
  t.Cell(ShearUncertaintyLabel::RPrime) = in.Tensor.RPrimeText();
  // The deviations and the optimum's SHmax are those of the run of the optimised tensor.
  t.Cell(ShearUncertaintyLabel::RPrimeDeviation) = t.RPrimeDeviation;
  t.Cell(ShearUncertaintyLabel::SHmax) = RegimeAzimuthText(in.SHmax);
  t.Cell(ShearUncertaintyLabel::SHmaxMean) = Plain(u.SHmaxMean);
  t.Cell(ShearUncertaintyLabel::SHmaxDeviation) = t.SHmaxDeviation;
  // SHmax is axial: the difference of two directions in 0 to 180 is at most 90.
  float optimum = RegimeAzimuthShown(in.SHmax);
  // The double fmod also brings negative azimuths into range: -30 becomes 150, and 200 becomes 20.
  optimum = std::fmod(std::fmod(optimum, 180.0f) + 180.0f, 180.0f);
  const float diff = std::fabs(optimum - u.SHmaxMean);
  // The shorter way round is taken: 175 and 5 differ by 170 one way, so e is 10.
  const float e = Round(std::min(diff, 180.0f - diff), 1);
  t.Cell(ShearUncertaintyLabel::SHmaxDifference) = Plain(e);
  t.Back(ShearUncertaintyLabel::SHmaxDifference) = QualityColour(e, u.SHmaxSD);
  return u;
}

void cShearStability::LogUncertainties(const ShearUncertainties& u) {
  forms::ListBox* list = mControls.OptimResults;
  if (!list) return;
  const auto insert = [&](const std::string& line) {
    // A line number beyond the end of the list is skipped without a message, though the counter
    // still moves on.
    if (intOptimResultsLine <= list->ListCount()) list->AddItem(line, intOptimResultsLine);
  };
  if (intOptimResultsLine > 0) ++intOptimResultsLine;
  // Sums of rounded values are rounded again: 0.25 - 0.18 is 0.07000001 as a Single.
  const auto one = [](double v) { return mOrvaneMain::RoundedToLocaleString(v, 1); };
  const auto two = [](double v) { return mOrvaneMain::RoundedToLocaleString(v, 2); };
  insert("SHmax = N" + Plain(u.SHmaxMean) + "°E ±" + Plain(u.SHmaxSD) + "  (" +
         one(u.SHmaxMean - u.SHmaxSD) + " to " + one(u.SHmaxMean + u.SHmaxSD) + ")");
  ++intOptimResultsLine;
  const float dR = u.RPrimeDeviation;
  insert("R' = " + two(u.RPrime) + " ±" + Plain(dR) + "  (" + two(u.RPrime - dR) + " to " +
         two(dR + u.RPrime) + ")");
}

void cShearStability::HideProgress() {
  for (auto* b : mControls.Bars) b->Visible(false);
}
