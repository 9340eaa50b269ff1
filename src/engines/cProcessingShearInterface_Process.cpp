// Applying the current tensor to every datum: resolved stresses, misfit, friction, tendencies,
// Mohr position, fracture type and function value; then the grid, the labels and the events.
#include "engines/cProcessingShearInterface.h"
#include "engines/ShearLabels.h"
#include "engines/mEngineControls.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

using mEngineControls::Reach;

}  // namespace

void cProcessingShearInterface::AssignStressRegime() {
  cWSMRegimeAssignment regime;
  // An undetermined axis (NaN) leaves the axes and R at their start.
  if (cWSMRegimeAssignment::AxesKnown(SigmaPlunge, SigmaAzimuth)) {
    regime.Axes(SigmaPlunge, SigmaAzimuth, AxisNotation::LocaleDecimal);
    if (Given.R.Value) regime.R(*Given.R.Value);
  }
  regime.AssignRegimeFrohlich();
  {
    mRun.SHmax = regime.SHmaxAzimuth();
    mRun.Regime = StressRegimeOfCode(regime.Regime());
    mRun.Shmin = regime.ShminAzimuth();
    mRun.RegimeWords = regime.TensorTypeString();
    mShownTexts.Regime = StressRegimeCode(mRun.Regime);
    mShownTexts.SHmax = RegimeAzimuthText(mRun.SHmax);
    mShownTexts.Shmin = RegimeAzimuthText(mRun.Shmin);
    mShownTexts.RegimeWords = mRun.RegimeWords;
    if (auto* l = Reach<forms::Label>(Sheet, "lblShearWSMRegimeValue")) l->Caption(mShownTexts.Regime);
    if (auto* l = GroupLabel(Sheet, ShearSHmaxLabel::Azimuth)) l->Caption(mShownTexts.SHmax);
    if (auto* l = Reach<forms::Label>(Sheet, "lblShearShminValue")) l->Caption(mShownTexts.Shmin);
    if (auto* l = GroupLabel(Sheet, ShearLabel::RegimeTitle)) l->ToolTipText(mShownTexts.RegimeWords);
  }
  StressSHmax = mOrvaneMain::SingleFromString(regime.SHmax());
  StressShmin = mOrvaneMain::SingleFromString(regime.Shmin());
}

void cProcessingShearInterface::RefreshStabilityCurves() {
  if (SkipNextStabilityRefresh) {
    SkipNextStabilityRefresh = false;
    return;
  }
  if (mExports.Any()) return;
  for (const char* name : {"pctRegression", "pctRegressionCurve"})
    for (int i = 0; i <= 3; ++i)
      if (auto* p = Reach<forms::PictureBox>(Sheet, name, i)) {
        const bool persistent = p->AutoRedraw();
        p->AutoRedraw(true);
        p->Surface().Cls();
        p->AutoRedraw(persistent);
      }
  OptimCheck(-1, true);
}

void cProcessingShearInterface::ProcessShear() {
  const size_t size = static_cast<size_t>(ne) + 1;
  for (std::vector<float>* v :
       {&Nmag, &Tmag, &ResolvedShearPlunge, &ResolvedShearAzimuth, &DatumMisfit,
        &DatumFrictionAngle, &DatumSlipTendency, &DatumDilationTendency, &DatumMohrDistance,
        &DatumFunctionValue})
    v->assign(size, 0.0f);
  ModelledSenseCode.assign(size, std::string());
  if (FractureTypeCode.size() < size) FractureTypeCode.resize(size);
  if (FailureNmag.size() < size) FailureNmag.resize(size);
  if (FailureTmag.size() < size) FailureTmag.resize(size);
  if (SlipCode.size() < size) SlipCode.resize(size);
  SumWeight = SumConfidence = SumDataType = SumMohrDistance = SumTypeMatch = 0.0f;
  mRun = ShearResult{};
  mLastApplied = false;

  if (ne == 0) ClearResultLabels();

  // The tensor: orthogonal axes, their vectors, the regime, the data vectors, the magnitudes.
  std::array<StressAxis, 3> axes = Axes();
  if (oSub.AxisOrthog(axes, 1)) GiveAxes(axes);
  for (size_t a = 1; a <= 3; ++a) {
    SigmaPlunge[a] = axes[a - 1].StdPlunge();
    SigmaAzimuth[a] = axes[a - 1].StdAzimuth();
  }
  oSub.cart(SigmaPlunge[1], SigmaAzimuth[1], Sigma1);
  oSub.cart(SigmaPlunge[2], SigmaAzimuth[2], Sigma2);
  oSub.cart(SigmaPlunge[3], SigmaAzimuth[3], Sigma3);
  AssignStressRegime();
  ComputeDataVectors();
  constexpr float kDefaults[3] = {100.0f, 50.0f, 0.0f};
  for (size_t s = 0; s < 3; ++s)
    if (!Given.Magnitude[s]) Given.Magnitude[s] = kDefaults[s];
  if (!Given.MeanStress) Given.MeanStress = 0.0f;
  S1mag = *Given.Magnitude[0];
  S2mag = *Given.Magnitude[1];
  S3mag = *Given.Magnitude[2];
  if (ne == 0) return;

  std::vector<forms::ProgressBar*> bars;
  for (int i = 6; i <= 8; ++i)
    if (auto* bar = Reach<forms::ProgressBar>(Sheet, "pgbProgress", i)) {
      bar->Visible(true);
      bar->Min(0);
      bar->Max(static_cast<float>(ne));
      bars.push_back(bar);
    }

  // Tsmax from the magnitudes the worksheet shows.
  {
    float s1 = S1mag, s3 = S3mag;
    const ShearShownTensor shown = ShownTensor();
    if (shown.Present) {
      s1 = mOrvaneMain::SingleFromString(shown.Magnitude[1]);
      s3 = mOrvaneMain::SingleFromString(shown.Magnitude[3]);
    }
    Tsmax = TsmaxOf(s1, s3);
  }
  // The planes sampled over the net for the tendency colouring of the drawing.
  if (SlipTendency || DilationTendency) TendencyDomains(Tsmax);

  // The evaluation runs on values; the per-datum tables and run totals the drawings and trials
  // read are then taken from the result.
  // The regime assigned above stays with the run.
  ShearResult regime;
  regime.SHmax = mRun.SHmax;
  regime.Regime = mRun.Regime;
  regime.Shmin = mRun.Shmin;
  regime.RegimeWords = std::move(mRun.RegimeWords);
  mRun = Evaluate(Input(), Options());
  mRun.SHmax = regime.SHmax;
  mRun.Regime = regime.Regime;
  mRun.Shmin = regime.Shmin;
  mRun.RegimeWords = std::move(regime.RegimeWords);
  for (forms::ProgressBar* bar : bars) bar->Value(static_cast<float>(ne));
  Sigma1 = mRun.Sigma1;
  Sigma2 = mRun.Sigma2;
  Sigma3 = mRun.Sigma3;
  for (int v = 1; v <= ne; ++v) {
    const size_t k = static_cast<size_t>(v);
    const ShearDatumResult& d = mRun.Data[k];
    FractureTypeCode[k] = d.FractureType;
    FailureNmag[k] = d.FailureNmag;
    FailureTmag[k] = d.FailureTmag;
    if (!d.Used) continue;
    Nmag[k] = d.Nmag;
    Tmag[k] = d.Tmag;
    ResolvedShearPlunge[k] = d.ResolvedShearPlunge;
    ResolvedShearAzimuth[k] = d.ResolvedShearAzimuth;
    DatumMisfit[k] = d.Alpha;
    DatumFrictionAngle[k] = d.Phi;
    DatumSlipTendency[k] = d.SlipTendency;
    DatumDilationTendency[k] = d.DilationTendency;
    DatumMohrDistance[k] = d.MohrDistance;
    DatumFunctionValue[k] = d.FunctionValue;
    ModelledSenseCode[k] = d.ModelledSense;
    SlipCode[k] = static_cast<float>(oFunctions.CODESLIP(SenseCode[k]));
  }
  SumWeight = mRun.SumWeight;
  SumConfidence = mRun.SumConfidence;
  SumDataType = mRun.SumDataType;
  SumMohrDistance = mRun.SumMohrDistance;

  WriteResultColumns();
  mRun.SumTypeMatch = SumTypeMatch;
  WriteResultLabels();
  DrawMohr();
  ShearCountSeparateData(false, true);
  SortResults();
  if (forms::Grid* grid = Grid()) grid->Redraw(true);
}
