// The uncertainties of the optimised tensor from the stability ranges: the perturbed tensors,
// their axes, SHmax and R', and the table of the uncertainties on the optimisation tab.
#include "engines/cShearStability.h"
#include "engines/ShearLabels.h"

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/TextBox.h"
#include "engines/cProcessingSheetLink.h"

#include <cmath>

namespace {


std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

float Round(double v, int decimals) {
  return static_cast<float>(mOrvaneMain::RoundHalfEven(v, decimals));
}

int QualityColour(float d, float C) {
  if (d > C) return 0x8080FF;
  if (d > C / 2) return 0x80C0FF;
  if (d > C / 3) return 0x80FFFF;
  if (d > C / 4) return 0x80FF80;
  return 0xFFFF80;
}

}  // namespace

void cShearStability::ProcessUncertainties() {
  if (mState.ne == 0) return;
  cWSMRegimeAssignment regime;
  DirectionCosines S[4];
  const std::array<StressAxis, 3> axes = mState.Axes();
  for (std::size_t k = 1; k <= 3; ++k) {
    mState.SigmaPlunge[k] = axes[k - 1].StdPlunge();
    mState.SigmaAzimuth[k] = axes[k - 1].StdAzimuth();
    mState.oSub.cart(mState.SigmaPlunge[k], mState.SigmaAzimuth[k], S[k]);
  }
  std::array<float, 8> r = sngRPrimeRange;
  for (int i = 1; i <= 3; ++i) r[static_cast<std::size_t>(i)] = std::max(r[static_cast<std::size_t>(i)], 0.01f);
  r[4] = Round(r[4], 2);
  for (int i = 5; i <= 7; ++i) r[static_cast<std::size_t>(i)] = std::min(r[static_cast<std::size_t>(i)], 2.99f);

  const ShearProgressBars& bars = mControls.Bars;
  for (auto* b : bars) {
    b->Visible(true);
    b->Min(0);
    b->Max(343);
  }

  mDrawing.sngUncAxisPlunge.assign(344, {});
  mDrawing.sngUncAxisAzimuth.assign(344, {});
  mDrawing.intSHmaxSamples.assign(2402, 0);
  int m = 0, n = 0;
  float c = 0;
  for (int i1 = 1; i1 <= 7; ++i1)
    for (int i2 = 1; i2 <= 7; ++i2)
      for (int i3 = 1; i3 <= 7; ++i3) {
        ++m;
        for (auto* b : bars) b->Value(static_cast<float>(i1 * i2 * i3));
        DirectionCosines A[4], B[4], C[4];
        mState.oSub.AxisRotation(S[1], S[2], S[3], S[1],
                                 sngS1RotationRange[static_cast<std::size_t>(i1)], A[1], A[2],
                                 A[3]);
        mState.oSub.AxisRotation(A[1], A[2], A[3], A[2],
                                 sngS2RotationRange[static_cast<std::size_t>(i2)], B[1], B[2],
                                 B[3]);
        mState.oSub.AxisRotation(B[1], B[2], B[3], B[3],
                                 sngS3RotationRange[static_cast<std::size_t>(i3)], C[1], C[2],
                                 C[3]);
        std::array<float, 4> p{}, a{};
        for (std::size_t k = 1; k <= 3; ++k) mState.oSub.circ(C[k], p[k], a[k]);
        mDrawing.sngUncAxisPlunge[static_cast<std::size_t>(m)] = p;
        mDrawing.sngUncAxisAzimuth[static_cast<std::size_t>(m)] = a;
        if (p[1] > p[2] && p[1] > p[3])
          c = 0.5f;
        else if (p[2] > p[1] && p[2] > p[3])
          c = 1.5f;
        else if (p[3] > p[1] && p[3] > p[2])
          c = 2.5f;
        regime.Axes(p, a, AxisNotation::WholeDegrees);
        for (int i4 = 1; i4 <= 7; ++i4) {
          ++n;
          const float rv = r[static_cast<std::size_t>(i4)];
          float R = rv;
          if (rv >= 1 && rv < 2)
            R = 2 - rv;
          else if (rv >= 2)
            R = (c >= 1 && c < 2) ? 2 - rv : rv - 2;
          regime.R(mOrvaneMain::SingleToDotString(R));
          regime.AssignRegimeFrohlich();
          const std::string sh = regime.SHmax();
          if (mOrvaneMain::IsNumericText(sh))
            mDrawing.intSHmaxSamples[static_cast<std::size_t>(n)] =
                static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(sh)));
        }
      }

  // SHmax histogram, mode, mean and deviation.
  mDrawing.intSHClassNumber = 36;
  mDrawing.sngSHClassInterval = 5;
  std::vector<float> folded(2402, 0.0f), ones(2402, 1.0f);
  for (int i = 1; i <= 2401; ++i) {
    float v = static_cast<float>(mDrawing.intSHmaxSamples[static_cast<std::size_t>(i)]);
    if (v >= 180) v -= 180;
    folded[static_cast<std::size_t>(i)] = v;
  }
  std::vector<float> counts(37, 0.0f), norm(37, 0.0f);
  for (int k = 1; k <= 36; ++k)
    norm[static_cast<std::size_t>(k)] = mDrawing.sngSHFrequency[static_cast<std::size_t>(k)];
  mState.oSub.FrequencyDistribution(2401, folded, ones, 36, 5.0f, counts);
  float freqMax = 0;
  mState.oSub.FrequencyNormalisation(36, counts, norm, freqMax);
  for (int k = 1; k <= 36; ++k) {
    mDrawing.sngSHFrequency[static_cast<std::size_t>(k)] = norm[static_cast<std::size_t>(k)];
    mDrawing.sngSHFrequency[static_cast<std::size_t>(k + 36)] = norm[static_cast<std::size_t>(k)];
  }
  float best = 0, mode = 0;
  for (int k = 1; k <= 36; ++k)
    if (mDrawing.sngSHFrequency[static_cast<std::size_t>(k)] > best) {
      best = mDrawing.sngSHFrequency[static_cast<std::size_t>(k)];
      mode = 5.0f * static_cast<float>(k) - 2.5f;
    }
  std::vector<float> around(2402, 0.0f);
  for (int i = 1; i <= 2401; ++i) {
    float v = static_cast<float>(mDrawing.intSHmaxSamples[static_cast<std::size_t>(i)]);
    if (v >= mode + 90) v -= 180;
    else if (v < mode - 90) v += 180;
    around[static_cast<std::size_t>(i)] = v;
  }
  float mean = 0, sd = 0;
  mState.oFunctions.StandartDev(2401, false, around, ones, mean, sd);
  mDrawing.sngSHmaxMean = Round(mean, 1);
  mDrawing.sngSHmaxSD = Round(sd, 1);
  if (mDrawing.sngSHmaxMean > 180) mDrawing.sngSHmaxMean -= 180;
  // SHmax is axial: the mean is kept in 0 to 180 for every text and label.
  if (mDrawing.sngSHmaxMean < 0) mDrawing.sngSHmaxMean += 180;
  mState.mRun.SHmaxDeviation = mDrawing.sngSHmaxSD;
  mState.mShownTexts.SHmaxDeviation = Plain(mState.mRun.SHmaxDeviation);
  mControls.Labels.Caption(ShearSHmaxLabel::Deviation, mState.mShownTexts.SHmaxDeviation);
  mDrawing.mUncertaintiesCurrent = true;

  // R' deviation over all seven samples.
  float rMean = 0, dR = 0;
  mState.oFunctions.StandartDev(7, false, r, ones, rMean, dR);
  dR = Round(dR, 2);
  mState.mRun.RPrimeDeviation = dR;
  mState.mShownTexts.RPrimeDeviation = Plain(mState.mRun.RPrimeDeviation);
  mControls.Labels.Caption(ShearLabel::RPrimeDeviation, mState.mShownTexts.RPrimeDeviation);

  if (forms::ListBox* list = mControls.OptimResults) {
    const auto insert = [&](const std::string& line) {
      if (intOptimResultsLine <= list->ListCount()) list->AddItem(line, intOptimResultsLine);
    };
    if (intOptimResultsLine > 0) ++intOptimResultsLine;
    // Sums of rounded values are rounded again: 0.25 - 0.18 is 0.07000001 as a Single.
    const auto one = [](double v) { return mOrvaneMain::RoundedToLocaleString(v, 1); };
    const auto two = [](double v) { return mOrvaneMain::RoundedToLocaleString(v, 2); };
    insert("SHmax = N" + Plain(mDrawing.sngSHmaxMean) + "°E ±" + Plain(mDrawing.sngSHmaxSD) +
           "  (" + one(mDrawing.sngSHmaxMean - mDrawing.sngSHmaxSD) + " to " +
           one(mDrawing.sngSHmaxMean + mDrawing.sngSHmaxSD) + ")");
    ++intOptimResultsLine;
    insert("R' = " + two(r[4]) + " ±" + Plain(dR) + "  (" + two(r[4] - dR) + " to " +
           two(dR + r[4]) + ")");
  }

  // Mean axes and the uncertainty table.
  std::vector<float> pl(344), az(344), w(344, 1.0f);
  for (std::size_t k = 1; k <= 3; ++k) {
    for (std::size_t i = 1; i <= 343; ++i) {
      pl[i] = mDrawing.sngUncAxisPlunge[i][k];
      az[i] = mDrawing.sngUncAxisAzimuth[i][k];
    }
    DirectionCosines Vm{};
    float len = 0, ka = 0, cone = 0;
    mState.oSub.axisMean(343, "L", pl, az, w, Vm, len, ka, cone);
    mState.oSub.circ(Vm, mDrawing.sngUncMeanPlunge[k], mDrawing.sngUncMeanAzimuth[k]);
    mDrawing.sngUncConeAngle[k] = cone;
    const StressAxis given = mState.Axes()[k - 1];
    const float opl = given.StdPlunge(), oaz = given.StdAzimuth();
    const float dk =
        Round(mState.oSub.AngleOrientationData("A", mDrawing.sngUncMeanPlunge[k],
                                               mDrawing.sngUncMeanAzimuth[k], "A", opl, oaz),
              1);
    const ShearUncertaintyAxisRow& cells = kShearUncertaintyAxisRows[k - 1];
    // The table names each axis of the tensor as its box writes it.
    mControls.Labels.Caption(cells.Orientation, mState.oFunctions.StringFormatORD(mState.AxisText(k - 1), 0));
    mControls.Labels.Caption(cells.Mean,
                             mState.oFunctions.StringFormatDecimalFromSng(mDrawing.sngUncMeanPlunge[k], 2, 0) + "/" +
                                 mState.oFunctions.StringFormatDecimalFromSng(mDrawing.sngUncMeanAzimuth[k], 3, 0));
    mState.mShownTexts.AxisCone[k] = Plain(Round(cone, 1));
    mControls.Labels.Caption(cells.Cone, mState.mShownTexts.AxisCone[k]);
    mControls.Labels.Caption(cells.Angle, Plain(dk));
    if (auto* l = mControls.Labels.Label(cells.Angle))
      l->BackColor(static_cast<forms::Color>(QualityColour(dk, cone)));
  }
  // R' of the tensor as its box writes it.
  mControls.Labels.Caption(ShearUncertaintyLabel::RPrime, mState.RPrimeText());
  // The deviations and the optimum's SHmax are those of the run of the optimised tensor.
  const ShearResult& run = mState.LastRun();
  mControls.Labels.Caption(ShearUncertaintyLabel::RPrimeDeviation, Plain(run.RPrimeDeviation));
  mControls.Labels.Caption(ShearUncertaintyLabel::SHmax, RegimeAzimuthText(run.SHmax));
  mControls.Labels.Caption(ShearUncertaintyLabel::SHmaxMean, Plain(mDrawing.sngSHmaxMean));
  mControls.Labels.Caption(ShearUncertaintyLabel::SHmaxDeviation, Plain(run.SHmaxDeviation));
  // SHmax is axial: the difference of two directions in 0 to 180 is at most 90.
  float optimum = RegimeAzimuthShown(run.SHmax);
  optimum = std::fmod(std::fmod(optimum, 180.0f) + 180.0f, 180.0f);
  const float diff = std::fabs(optimum - mDrawing.sngSHmaxMean);
  const float e = Round(std::min(diff, 180.0f - diff), 1);
  constexpr ShearUncertaintyLabel difference = ShearUncertaintyLabel::SHmaxDifference;
  mControls.Labels.Caption(difference, Plain(e));
  if (auto* l = mControls.Labels.Label(difference))
    l->BackColor(static_cast<forms::Color>(QualityColour(e, mDrawing.sngSHmaxSD)));

  mDrawing.ShearPlotUncertainties();
  for (auto* b : bars) b->Visible(false);
}
