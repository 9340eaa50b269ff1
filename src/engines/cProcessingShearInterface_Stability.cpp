// The engine and its stability part: the scans and curves of the current tensor, and the
// uncertainties computed from their ranges, kept as the run's and shown on the tab.
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/PictureBox.h"

#include <cmath>

namespace {

// Recomputes the stability curves of the current tensor and derives its uncertainties. OptimCheck
// refreshes the axes and data vectors in mState, has mStability compute the curves, then either
// runs ProcessUncertainties or marks the uncertainties as out of date. ProcessUncertainties stores
// the deviations in the run and their texts in mShownTexts, then passes them to the drawing, the
// log and the display.
float Round2(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)); }

}  // namespace

ShearStabilityScanInputs cProcessingShearInterface::ScanInputs() const {
  return {mState.OptimFct, mState.FctVariabilityPercent, mState.Given.RPrime.ShownValue(),
          mState.mExports.EPS || mState.mExports.DXF};
}

void cProcessingShearInterface::OptimCheck(int Gr, bool bAll) {
  (void)Gr;  // every curve is recomputed whichever graphic is exported
  // Element 0 stays zero so that axes 1 to 3 keep their own numbers, while Axes() counts from 0.
  std::array<DirectionCosines, 4> S{};
  const std::array<StressAxis, 3> axes = mState.Axes();
  for (size_t i = 1; i <= 3; ++i) {
    mState.SigmaPlunge[i] = axes[i - 1].StdPlunge();
    mState.SigmaAzimuth[i] = axes[i - 1].StdAzimuth();
    mState.oSub.cart(mState.SigmaPlunge[i], mState.SigmaAzimuth[i], S[i]);
  }
  // The curves use ratios at two decimals, so 0.346 enters as 0.35, and a missing ratio as 0. The
  // stored tensor is not changed.
  auto read = [](const StressRatio& ratio) { return ratio.Value ? Round2(*ratio.Value) : 0.0f; };
  const float Phi = read(mState.Given.Phi);
  const float R = read(mState.Given.R);
  mState.ComputeDataVectors();
  mStability.StabilityCurves(mState.Data(), {mState.Options(), mState.Tsmax}, S, R, Phi, bAll);

  // On the other tabs the work ends with the curves; the uncertainties and their mark stay as they
  // were.
  const ShearTabInFront tab = mStability.TabInFront();
  if (tab != ShearTabInFront::Optimisation && tab != ShearTabInFront::MohrCircle) return;
  if (mState.UncertaintiesAfterOptim()) {
    ProcessUncertainties();
    UncertaintiesOutOfDate(false);
  } else {
    if (forms::PictureBox* net = mControls.Net) {
      net->AutoRedraw(true);
      mDrawing.DrawStressArrowsOnNet();
      net->AutoRedraw(false);
    }
    UncertaintiesOutOfDate(true);
  }
}

void cProcessingShearInterface::ProcessUncertainties() {
  if (mState.ne == 0) return;
  const std::array<StressAxis, 3> axes = mState.Axes();
  for (std::size_t k = 1; k <= 3; ++k) {
    mState.SigmaPlunge[k] = axes[k - 1].StdPlunge();
    mState.SigmaAzimuth[k] = axes[k - 1].StdAzimuth();
  }
  // The deviations are taken about the current tensor and the SHmax of the run, so mRun must
  // already hold the regime of that tensor.
  const ShearUncertainties u = mStability.Uncertainties({mState.Tensor(), mState.mRun.SHmax});
  mState.mRun.SHmaxDeviation = u.SHmaxSD;
  mState.mRun.RPrimeDeviation = u.RPrimeDeviation;
  mState.mShownTexts.SHmaxDeviation = u.Texts.SHmaxDeviation;
  mState.mShownTexts.RPrimeDeviation = u.Texts.RPrimeDeviation;
  // The row table counts from 0 and AxisCone from 1: axis 1 takes its text from row 0.
  for (std::size_t k = 1; k <= 3; ++k) mState.mShownTexts.AxisCone[k] = u.Texts.Cell(kShearUncertaintyAxisRows[k - 1].Cone);
  mDrawing.Uncertainties(u);
  mStability.LogUncertainties(u);
  if (mDisplay) mDisplay->ShowUncertainties(u.Texts);
  ShearPlotUncertainties();
  mStability.HideProgress();
}

void cProcessingShearInterface::ShearPlotUncertainties() {
  const std::optional<std::string> mean = mDrawing.ShearPlotUncertainties();
  if (mean && mDisplay) mDisplay->ShowSHmaxMean(*mean);
}

// Clears the two deviation texts only; the cone texts and the deviations stored in mRun keep their
// last values.
void cProcessingShearInterface::ClearUncertainties() {
  mDrawing.ClearUncertainties();
  mState.mShownTexts.SHmaxDeviation.clear();
  mState.mShownTexts.RPrimeDeviation.clear();
  if (mDisplay) mDisplay->ShowDeviations("", "");
}
