// Applying the current tensor to every datum: resolved stresses, misfit, friction, tendencies,
// Mohr position, fracture type and function value; then the grid, the labels and the events.
#include "engines/cProcessingShearInterface.h"
#include "engines/mEngineControls.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"

#include <cmath>

namespace {

using mEngineControls::Reach;

bool TakesSlipTendency(const std::string& code) {
  static const char* const kCodes[] = {"MJ", "DJ", "SJ", "NJ", "IJ", "XX",
                                       "NX", "ND", "NS", "IX", "ID", "IS"};
  for (const char* c : kCodes)
    if (code == c) return true;
  return false;
}

}  // namespace

float cProcessingShearInterface::TsmaxOf(float s1, float s3) {
  const float r = (s1 - s3) / 2.0f;
  const float c = s3 + r;
  float best = 0.0f;
  cOrvaneFunctions functions;
  for (int degree = 0; degree <= 90; ++degree) {
    const double a = functions.RAD(static_cast<float>(degree));
    const double tau = r * std::sin(a);
    const double sigma = c - r * std::cos(a);
    if (sigma > 0.0 && tau / sigma > best) best = static_cast<float>(tau / sigma);
  }
  return best;
}

float cProcessingShearInterface::ConfidenceWeight(const std::string& confidence) {
  if (confidence == "C") return 1.0f;
  if (confidence == "P") return 0.75f;
  if (confidence == "S") return 0.5f;
  if (confidence == "X") return 0.25f;
  return 0.0f;
}

float cProcessingShearInterface::DataTypeWeight(int dataType, const std::string& code) {
  switch (dataType) {
    case 1: return 1.0f;
    case 2:
    case 3: return 0.5f;
    case 4:
      if (code == "XJ") return 0.0f;
      if (code == "MJ") return 0.25f;
      return 0.5f;
    case 5:
    case 6:
    case 7: return 0.75f;
    default: return 0.0f;
  }
}

void cProcessingShearInterface::ComputeDataVectors() {
  for (int i = 1; i <= ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (DatumWeight[k] == 0.0f) continue;
    oSub.FaultDataToDirectionCosines(PlaneDip[k], PlaneDipDirection[k], LinePlunge[k],
                                     LineAzimuth[k], SenseCode[k], PoleVector[k], SlipVector[k]);
  }
}

void cProcessingShearInterface::AssignStressRegime() {
  cWSMRegimeAssignment regime;
  auto step = [](auto&& work) { forms::TryStep(work); };
  step([&] {
    auto text = [](float v) { return mOrvaneMain::SingleToLocaleString(v); };
    regime.AxPpl(text(SigmaPlunge[1]));
    regime.AxBpl(text(SigmaPlunge[2]));
    regime.AxTpl(text(SigmaPlunge[3]));
    regime.AxPaz(text(SigmaAzimuth[1]));
    regime.AxBaz(text(SigmaAzimuth[2]));
    regime.AxTaz(text(SigmaAzimuth[3]));
    regime.R(strStressParameter[9]);
  });
  step([&] { regime.AssignRegimeFrohlich(); });
  step([&] {
    mShown.Caption("lblShearWSMRegimeValue", -1, regime.Regime());
    mShown.Caption("lblShearSHmaxValue", 0, regime.SHmax());
    mShown.Caption("lblShearShminValue", -1, regime.Shmin());
    mShown.ToolTip("lblShear", 15, regime.TensorTypeString());
    if (auto* l = Reach<forms::Label>(Sheet, "lblShearWSMRegimeValue")) l->Caption(regime.Regime());
    if (auto* l = Reach<forms::Label>(Sheet, "lblShearSHmaxValue", 0)) l->Caption(regime.SHmax());
    if (auto* l = Reach<forms::Label>(Sheet, "lblShearShminValue")) l->Caption(regime.Shmin());
    if (auto* l = Reach<forms::Label>(Sheet, "lblShear", 15))
      l->ToolTipText(regime.TensorTypeString());
  });
  step([&] {
    StressSHmax = mOrvaneMain::SingleFromString(regime.SHmax());
    StressShmin = mOrvaneMain::SingleFromString(regime.Shmin());
  });
}

void cProcessingShearInterface::RefreshStabilityCurves() {
  if (SkipNextStabilityRefresh) {
    SkipNextStabilityRefresh = false;
    return;
  }
  if (EPS || EPS2 || DXF || DXF2 || SVG) return;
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

  if (ne == 0) ClearResultLabels();

  // The tensor: orthogonal axes, their vectors, the regime, the data vectors, the magnitudes.
  std::span<std::string> axes(strStressParameter);
  oSub.AxisOrthog(axes, axes, 1);
  for (int a = 1; a <= 3; ++a)
    oSub.StdOrient(strStressParameter[static_cast<size_t>(a)], SigmaPlunge[static_cast<size_t>(a)],
                   SigmaAzimuth[static_cast<size_t>(a)]);
  oSub.cart(SigmaPlunge[1], SigmaAzimuth[1], Sigma1);
  oSub.cart(SigmaPlunge[2], SigmaAzimuth[2], Sigma2);
  oSub.cart(SigmaPlunge[3], SigmaAzimuth[3], Sigma3);
  AssignStressRegime();
  ComputeDataVectors();
  const char* const kDefaults[8] = {"", "", "", "", "100", "50", "0", "0"};
  for (size_t s = 4; s <= 7; ++s)
    if (strStressParameter[s].empty()) strStressParameter[s] = kDefaults[s];
  S1mag = mOrvaneMain::SingleFromString(strStressParameter[4]);
  S2mag = mOrvaneMain::SingleFromString(strStressParameter[5]);
  S3mag = mOrvaneMain::SingleFromString(strStressParameter[6]);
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
    if (auto* box = Reach<forms::TextBox>(Sheet, "txtShearSigmaMag", 1))
      s1 = mOrvaneMain::SingleFromString(box->Text());
    if (auto* box = Reach<forms::TextBox>(Sheet, "txtShearSigmaMag", 3))
      s3 = mOrvaneMain::SingleFromString(box->Text());
    Tsmax = TsmaxOf(s1, s3);
  }
  // The planes sampled over the net for the tendency colouring of the drawing.
  if (SlipTendency || DilationTendency) TendencyDomains(Tsmax);

  for (int v = 1; v <= ne; ++v) {
    for (forms::ProgressBar* bar : bars) bar->Value(static_cast<float>(v));
    const size_t k = static_cast<size_t>(v);
    DirectionCosines p = PoleVector[k], s = SlipVector[k];
    const float w = DatumWeight[k];
    if (w == 0.0f) continue;
    const std::string& code = SenseCode[k];

    // Resolved shear direction as plunge and azimuth; a horizontal one is tipped to plunge 1.
    auto resolve = [&](const DirectionCosines& pole, DirectionCosines& t, float& T, float& N,
                       float& plunge, float& azimuth) {
      Shear(pole, Sigma1, Sigma2, Sigma3, S1mag, S2mag, S3mag, t, T, N);
      oSub.circ(t, plunge, azimuth);
      if (plunge == 0.0f) {
        plunge = 1.0f;
        oSub.cart(plunge, azimuth, t);
      }
    };
    DirectionCosines t{};
    resolve(p, t, Tmag[k], Nmag[k], ResolvedShearPlunge[k], ResolvedShearAzimuth[k]);
    oSub.SlipFromVector(PlaneDip[k], PlaneDipDirection[k], t, ModelledSenseCode[k]);
    DatumMisfit[k] = MisfitAngle(Sigma1, p, s, t, code, ModelledSenseCode[k], BAxisPlunge[k],
                                 ConfidenceCode[k], ActivationCode[k]);
    Frictionangle(Nmag[k], Tmag[k], DatumFrictionAngle[k]);
    DatumSlipTendency[k] =
        (Tsmax > 0.0f && Nmag[k] > 0.0f) ? Tmag[k] / Nmag[k] / Tsmax : 0.0f;
    DatumDilationTendency[k] =
        (S1mag - S3mag > 0.0f) ? (S1mag - Nmag[k]) / (S1mag - S3mag) : 0.0f;
    float tendency = 0.0f;
    if (code == "TJ")
      tendency = DatumDilationTendency[k];
    else if (TakesSlipTendency(code))
      tendency = DatumSlipTendency[k];

    MohrPosition(DatumType[k], code, ActivationCode[k], S1mag, S2mag, S3mag, Nmag[k], Tmag[k],
                 DatumMohrDistance[k], FractureTypeCode[k], FailureNmag[k], FailureTmag[k]);
    SumMohrDistance += w * DatumMohrDistance[k];
    switch (FractureTypeCode[k]) {
      case 3: ModelledSenseCode[k] = "HJ"; break;
      case 4: ModelledSenseCode[k] = "TJ"; break;
      case 5: ModelledSenseCode[k] = "CJ"; break;
      case 0: ModelledSenseCode[k] = "UJ"; break;
      default: break;
    }
    const int c = oFunctions.CODESLIP(code);
    SlipCode[k] = static_cast<float>(c);
    DatumFunctionValue[k] =
        OptimisationFunction(c, Tmag[k], Nmag[k], S1mag, S3mag, DatumMisfit[k],
                             DatumFrictionAngle[k], DatumMohrDistance[k], tendency, 1);

    if (Symmetry) {
      // The datum turned half a turn about the vertical axis.
      for (int comp = 1; comp <= 2; ++comp) {
        p[comp] = -PoleVector[k][comp];
        s[comp] = -SlipVector[k][comp];
      }
      p[3] = PoleVector[k][3];
      DirectionCosines t2{};
      float T2 = 0, N2 = 0, plunge2 = 0, azimuth2 = 0;
      resolve(p, t2, T2, N2, plunge2, azimuth2);
      std::string code2;
      oSub.SlipFromVector(PlaneDip[k], PlaneDipDirection[k], t2, code2);
      const float alpha2 = MisfitAngle(Sigma1, p, s, t2, code, code2, BAxisPlunge[k] + 180,
                                       ConfidenceCode[k], ActivationCode[k]);
      float phi2 = 0;
      Frictionangle(N2, T2, phi2);
      float distance2 = 0, failN = 0, failT = 0;
      int type2 = 0;
      MohrPosition(DatumType[k], code, ActivationCode[k], S1mag, S2mag, S3mag, N2, T2, distance2,
                   type2, failN, failT);
      const float F2 = OptimisationFunction(c, T2, N2, S1mag, S3mag, alpha2, phi2, distance2,
                                            tendency, 1);
      DatumFunctionValue[k] = (DatumFunctionValue[k] + F2) / 2.0f;
    }
    SumWeight += w;
    SumConfidence += w * ConfidenceWeight(ConfidenceCode[k]);
    SumDataType += w * DataTypeWeight(DatumType[k], code);
  }

  WriteResultColumns();
  WriteResultLabels();
  DrawMohr();
  ShearCountSeparateData(false, true);
  SortResults();
  if (forms::Grid* grid = Grid()) grid->Redraw(true);
}
