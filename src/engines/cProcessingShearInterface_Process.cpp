// Applying the current tensor to every datum: resolved stresses, misfit, friction, tendencies,
// Mohr position, fracture type and function value; then the grid, the labels and the events.
#include "engines/cProcessingShearInterface.h"
#include "engines/ShearLabels.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>
#include <string>
#include <utility>

void cProcessingShearInterface::AssignStressRegime() {
  cWSMRegimeAssignment regime;
  // An undetermined axis (NaN) leaves the axes and R at their start.
  if (cWSMRegimeAssignment::AxesKnown(mState.SigmaPlunge, mState.SigmaAzimuth)) {
    regime.Axes(mState.SigmaPlunge, mState.SigmaAzimuth, AxisNotation::LocaleDecimal);
    if (mState.Given.R.Value) regime.R(*mState.Given.R.Value);
  }
  regime.AssignRegimeFrohlich();
  {
    mState.mRun.SHmax = regime.SHmaxAzimuth();
    mState.mRun.Regime = StressRegimeOfCode(regime.Regime());
    mState.mRun.Shmin = regime.ShminAzimuth();
    mState.mRun.RegimeWords = regime.TensorTypeString();
    mState.mShownTexts.Regime = StressRegimeCode(mState.mRun.Regime);
    mState.mShownTexts.SHmax = RegimeAzimuthText(mState.mRun.SHmax);
    mState.mShownTexts.Shmin = RegimeAzimuthText(mState.mRun.Shmin);
    mState.mShownTexts.RegimeWords = mState.mRun.RegimeWords;
    if (mDisplay)
      mDisplay->ShowRegime(mState.mShownTexts.Regime, mState.mShownTexts.SHmax,
                           mState.mShownTexts.Shmin, mState.mShownTexts.RegimeWords);
  }
  mState.StressSHmax = mOrvaneMain::SingleFromString(regime.SHmax());
  mState.StressShmin = mOrvaneMain::SingleFromString(regime.Shmin());
}

void cProcessingShearInterface::RefreshStabilityCurves() {
  if (mState.SkipNextStabilityRefresh) {
    mState.SkipNextStabilityRefresh = false;
    return;
  }
  if (mState.mExports.Any()) return;
  if (mDisplay) mDisplay->ClearStabilityCurves();
  OptimCheck(-1, true);
}

void cProcessingShearInterface::ProcessShear() {
  // A cancelled reading of the tab processes nothing; an open one reports the processing's steps.
  if (TabReadStopped()) return;
  const StepProgress progress = TabReadPart(0.15, 0.35);
  const auto going = [&](double share) { return !progress || progress(share); };
  const size_t size = static_cast<size_t>(mState.ne) + 1;
  for (std::vector<float>* v :
       {&mState.Nmag, &mState.Tmag, &mState.ResolvedShearPlunge, &mState.ResolvedShearAzimuth,
        &mState.DatumMisfit, &mState.DatumFrictionAngle, &mState.DatumSlipTendency,
        &mState.DatumDilationTendency, &mState.DatumMohrDistance, &mState.DatumFunctionValue})
    v->assign(size, 0.0f);
  mState.ModelledSenseCode.assign(size, std::string());
  if (mState.FractureTypeCode.size() < size) mState.FractureTypeCode.resize(size);
  if (mState.FailureNmag.size() < size) mState.FailureNmag.resize(size);
  if (mState.FailureTmag.size() < size) mState.FailureTmag.resize(size);
  if (mState.SlipCode.size() < size) mState.SlipCode.resize(size);
  mState.SumWeight = mState.SumConfidence = mState.SumDataType = mState.SumMohrDistance =
      mState.SumTypeMatch = 0.0f;
  mState.mRun = ShearResult{};
  mState.mLastApplied = false;

  if (mState.ne == 0) ClearResultLabels();

  // The tensor: orthogonal axes, their vectors, the regime, the data vectors, the magnitudes.
  std::array<StressAxis, 3> axes = mState.Axes();
  if (mState.oSub.AxisOrthog(axes, 1)) mState.GiveAxes(axes);
  for (size_t a = 1; a <= 3; ++a) {
    mState.SigmaPlunge[a] = axes[a - 1].StdPlunge();
    mState.SigmaAzimuth[a] = axes[a - 1].StdAzimuth();
  }
  mState.oSub.cart(mState.SigmaPlunge[1], mState.SigmaAzimuth[1], mState.Sigma1);
  mState.oSub.cart(mState.SigmaPlunge[2], mState.SigmaAzimuth[2], mState.Sigma2);
  mState.oSub.cart(mState.SigmaPlunge[3], mState.SigmaAzimuth[3], mState.Sigma3);
  AssignStressRegime();
  mState.ComputeDataVectors();
  constexpr float kDefaults[3] = {100.0f, 50.0f, 0.0f};
  for (size_t s = 0; s < 3; ++s)
    if (!mState.Given.Magnitude[s]) mState.Given.Magnitude[s] = kDefaults[s];
  if (!mState.Given.MeanStress) mState.Given.MeanStress = 0.0f;
  mState.S1mag = *mState.Given.Magnitude[0];
  mState.S2mag = *mState.Given.Magnitude[1];
  mState.S3mag = *mState.Given.Magnitude[2];
  if (mState.ne == 0) return;

  cShearTabDisplay* display = mDisplay;
  if (display) display->StartProgress(mState.ne);

  // Tsmax from the magnitudes of the tensor computed with.
  mState.Tsmax = cShearSearch::TsmaxOf(mState.S1mag, mState.S3mag);
  // The planes sampled over the net for the tendency colouring of the drawing.
  if (mState.SlipTendency || mState.DilationTendency) TendencyDomains(mState.Tsmax);

  // The evaluation runs on values; the per-datum tables and run totals the drawings and trials
  // read are then taken from the result.
  // The regime assigned above stays with the run.
  ShearResult regime;
  regime.SHmax = mState.mRun.SHmax;
  regime.Regime = mState.mRun.Regime;
  regime.Shmin = mState.mRun.Shmin;
  regime.RegimeWords = std::move(mState.mRun.RegimeWords);
  mState.mRun = cShearSearch::Evaluate(Input(), Options());
  if (!going(0.4)) return;
  mState.mRun.SHmax = regime.SHmax;
  mState.mRun.Regime = regime.Regime;
  mState.mRun.Shmin = regime.Shmin;
  mState.mRun.RegimeWords = std::move(regime.RegimeWords);
  if (display) display->EndProgress(mState.ne);
  mState.Sigma1 = mState.mRun.Sigma1;
  mState.Sigma2 = mState.mRun.Sigma2;
  mState.Sigma3 = mState.mRun.Sigma3;
  for (int v = 1; v <= mState.ne; ++v) {
    const size_t k = static_cast<size_t>(v);
    const ShearDatumResult& d = mState.mRun.Data[k];
    mState.FractureTypeCode[k] = d.FractureType;
    mState.FailureNmag[k] = d.FailureNmag;
    mState.FailureTmag[k] = d.FailureTmag;
    if (!d.Used) continue;
    mState.Nmag[k] = d.Nmag;
    mState.Tmag[k] = d.Tmag;
    mState.ResolvedShearPlunge[k] = d.ResolvedShearPlunge;
    mState.ResolvedShearAzimuth[k] = d.ResolvedShearAzimuth;
    mState.DatumMisfit[k] = d.Alpha;
    mState.DatumFrictionAngle[k] = d.Phi;
    mState.DatumSlipTendency[k] = d.SlipTendency;
    mState.DatumDilationTendency[k] = d.DilationTendency;
    mState.DatumMohrDistance[k] = d.MohrDistance;
    mState.DatumFunctionValue[k] = d.FunctionValue;
    mState.ModelledSenseCode[k] = d.ModelledSense;
    mState.SlipCode[k] = static_cast<float>(mState.oFunctions.CODESLIP(mState.SenseCode[k]));
  }
  mState.SumWeight = mState.mRun.SumWeight;
  mState.SumConfidence = mState.mRun.SumConfidence;
  mState.SumDataType = mState.mRun.SumDataType;
  mState.SumMohrDistance = mState.mRun.SumMohrDistance;

  if (!going(0.5)) return;
  // Writing a hundred thousand rows' result cells takes a while of its own: it reports too.
  WriteResultColumns(mState.mRun, [&going](double share) { return going(0.5 + 0.25 * share); });
  mState.mRun.SumTypeMatch = mState.SumTypeMatch;
  WriteResultLabels();
  if (!going(0.75)) return;
  DrawMohr();
  if (!going(0.9)) return;
  ShearCountSeparateData(false, true);
  SortResults();
}
