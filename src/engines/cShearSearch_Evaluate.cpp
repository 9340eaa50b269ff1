// The evaluation of a tensor as values: the pure computation of the per-datum results and
// statistics, and the weights, matches and number texts it grades and shows them by.
#include "engines/cShearSearch.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/TextBox.h"

#include <algorithm>
#include <cmath>
#include <span>

bool cShearSearch::TakesSlipTendency(const std::string& code) {
  // MJ, DJ, SJ, NJ, IJ, XX, NX, ND, NS, IX, ID and IS (asked once per datum of every search).
  if (code.size() != 2) return false;
  const char a = code[0], b = code[1];
  if (b == 'J') return a == 'M' || a == 'D' || a == 'S' || a == 'N' || a == 'I';
  if (a == 'X') return b == 'X';
  return (a == 'N' || a == 'I') && (b == 'X' || b == 'D' || b == 'S');
}

ShearResult cShearSearch::Evaluate(const ShearInput& in, const ShearOptions& o) {
  cOrvaneSub sub;
  cOrvaneFunctions functions;
  ShearResult r;
  r.Kind = ShearResultKind::Optimisation;
  r.Tensor = in.Tensor;
  r.SigmaPlunge = in.SigmaPlunge;
  r.SigmaAzimuth = in.SigmaAzimuth;
  r.Sigma1 = in.Sigma1;
  r.Sigma2 = in.Sigma2;
  r.Sigma3 = in.Sigma3;
  r.S1mag = in.S1mag;
  r.S2mag = in.S2mag;
  r.S3mag = in.S3mag;
  r.Tsmax = in.Tsmax;
  const int n = in.Count();
  r.Data.assign(static_cast<size_t>(n) + 1, ShearDatumResult{});
  const float S1mag = in.S1mag, S2mag = in.S2mag, S3mag = in.S3mag, Tsmax = in.Tsmax;

  // Resolved shear direction as plunge and azimuth; a horizontal one is tipped to plunge 1. The
  // principal directions are turned into the half-space of each pole in turn.
  auto resolve = [&](const DirectionCosines& pole, DirectionCosines& t, float& T, float& N,
                     float& plunge, float& azimuth) {
    ResolveOnPlane(pole, r.Sigma1, r.Sigma2, r.Sigma3, S1mag, S2mag, S3mag, t, T, N);
    sub.circ(t, plunge, azimuth);
    if (plunge == 0.0f) {
      plunge = 1.0f;
      sub.cart(plunge, azimuth, t);
    }
  };

  for (int v = 1; v <= n; ++v) {
    const size_t k = static_cast<size_t>(v);
    ShearDatumResult& d = r.Data[k];
    d.GridRow = in.GridRow[k];
    d.RowKey = in.RowKey[k];
    d.Weight = in.Weight[k];
    d.FractureType = in.FractureType[k];
    d.FailureNmag = in.FailureNmag[k];
    d.FailureTmag = in.FailureTmag[k];
    const float w = in.Weight[k];
    if (w == 0.0f) continue;
    d.Used = true;
    DirectionCosines p = in.Pole[k], s = in.Slip[k];
    const std::string& code = in.SenseCode[k];
    d.MisfitShown = ShowsMisfit(in.DataType[k], code);

    DirectionCosines t{};
    resolve(p, t, d.Tmag, d.Nmag, d.ResolvedShearPlunge, d.ResolvedShearAzimuth);
    sub.SlipFromVector(in.PlaneDip[k], in.PlaneDipDirection[k], t, d.ModelledSense);
    d.Alpha = MisfitAngleWith(o, r.Sigma1, p, s, t, code, d.ModelledSense, in.BAxisPlunge[k],
                              in.ConfidenceCode[k], in.ActivationCode[k]);
    d.Phi = mShearKernel::FrictionAngle(d.Nmag, d.Tmag);
    d.SlipTendency = (Tsmax > 0.0f && d.Nmag > 0.0f) ? d.Tmag / d.Nmag / Tsmax : 0.0f;
    d.DilationTendency = (S1mag - S3mag > 0.0f) ? (S1mag - d.Nmag) / (S1mag - S3mag) : 0.0f;
    float tendency = 0.0f;
    if (code == "TJ")
      tendency = d.DilationTendency;
    else if (TakesSlipTendency(code))
      tendency = d.SlipTendency;

    MohrPositionWith(o.FrictionAngle, o.Cohesion, in.DataType[k], code, in.ActivationCode[k],
                     S1mag, S2mag, S3mag, d.Nmag, d.Tmag, d.MohrDistance, d.FractureType,
                     d.FailureNmag, d.FailureTmag);
    r.SumMohrDistance += w * d.MohrDistance;
    switch (d.FractureType) {
      case kFractureHybridJoint: d.ModelledSense = "HJ"; break;
      case kFractureTensionJoint: d.ModelledSense = "TJ"; break;
      case kFractureCompressionJoint: d.ModelledSense = "CJ"; break;
      case kFractureUnknownJoint: d.ModelledSense = "UJ"; break;
      default: break;
    }
    const int c = functions.CODESLIP(code);
    d.FunctionValue = FunctionValueWith(o, c, d.Tmag, d.Nmag, S1mag, S3mag, d.Alpha, d.Phi,
                                        d.MohrDistance, tendency, 1);

    if (o.Symmetry) {
      // The datum turned half a turn about the vertical axis.
      for (int comp = 1; comp <= 2; ++comp) {
        p[comp] = -in.Pole[k][comp];
        s[comp] = -in.Slip[k][comp];
      }
      p[3] = in.Pole[k][3];
      DirectionCosines t2{};
      float T2 = 0, N2 = 0, plunge2 = 0, azimuth2 = 0;
      resolve(p, t2, T2, N2, plunge2, azimuth2);
      std::string code2;
      sub.SlipFromVector(in.PlaneDip[k], in.PlaneDipDirection[k], t2, code2);
      const float alpha2 = MisfitAngleWith(o, r.Sigma1, p, s, t2, code, code2,
                                           in.BAxisPlunge[k] + 180, in.ConfidenceCode[k],
                                           in.ActivationCode[k]);
      const float phi2 = mShearKernel::FrictionAngle(N2, T2);
      float distance2 = 0, failN = 0, failT = 0;
      int type2 = 0;
      MohrPositionWith(o.FrictionAngle, o.Cohesion, in.DataType[k], code, in.ActivationCode[k],
                       S1mag, S2mag, S3mag, N2, T2, distance2, type2, failN, failT);
      const float F2 = FunctionValueWith(o, c, T2, N2, S1mag, S3mag, alpha2, phi2, distance2,
                                         tendency, 1);
      d.FunctionValue = (d.FunctionValue + F2) / 2.0f;
    }
    r.SumWeight += w;
    r.SumConfidence += w * ConfidenceWeight(in.ConfidenceCode[k]);
    r.SumDataType += w * DataTypeWeight(in.DataType[k], code);
  }

  // Weighted statistics of the results.
  if (n > 0) {
    const size_t size = static_cast<size_t>(n) + 1;
    std::vector<float> F(size), alpha(size), weight(size), phi(size), mohr(size), normal(size),
        shear(size);
    for (size_t k = 1; k < size; ++k) {
      const ShearDatumResult& d = r.Data[k];
      F[k] = d.FunctionValue;
      alpha[k] = d.Alpha;
      weight[k] = d.Weight;
      phi[k] = d.Phi;
      mohr[k] = d.MohrDistance;
      normal[k] = d.Nmag;
      shear[k] = d.Tmag;
      r.MaxAlpha = std::max(r.MaxAlpha, d.Alpha);
    }
    std::array<float, 7> mohrStats{};
    FractureSelection(n, F, alpha, weight, phi, mohr, normal, shear, r.FunctionStats,
                      r.AlphaStats, mohrStats, r.PhiStats, r.NmagStats, r.TmagStats, o.Weighting);
  }

  // Quality criteria and ranks.
  auto rounded2 = [](float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)); };
  const float W = r.SumWeight;
  r.CLw = W > 0.0f ? rounded2(r.SumConfidence / W) : 0.0f;
  r.DTw = W > 0.0f ? rounded2(r.SumDataType / W) : 0.0f;
  DirectionCosines mean{};
  float kappa = 0, cone = 0;
  sub.axisMean(n, "P", std::span<const float>(in.PlaneDip),
               std::span<const float>(in.PlaneDipDirection), std::span<const float>(in.Weight),
               mean, r.Plen, kappa, cone);
  sub.axisMean(n, "L", std::span<const float>(in.LinePlunge),
               std::span<const float>(in.LineAzimuth), std::span<const float>(in.Weight), mean,
               r.Slen, kappa, cone);
  r.Plen = rounded2(r.Plen);
  r.Slen = rounded2(r.Slen);
  r.InitialCount = in.InitialCount;
  r.FocalMechanisms = in.FocalMechanisms;
  r.DataShare = in.InitialCount != 0
                    ? static_cast<float>(n) / static_cast<float>(in.InitialCount)
                    : 0.0f;
  QualityRank(n, in.InitialCount, r.AlphaStats[0], r.CLw, r.DTw, r.Plen, r.Slen, r.QRw, r.QRt,
              r.QRfm, r.QualityIndex);
  return r;
}

float cShearSearch::TsmaxOf(float s1, float s3) {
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

float cShearSearch::ConfidenceWeight(const std::string& confidence) {
  if (confidence == "C") return 1.0f;
  if (confidence == "P") return 0.75f;
  if (confidence == "S") return 0.5f;
  if (confidence == "X") return 0.25f;
  return 0.0f;
}

float cShearSearch::DataTypeWeight(int dataType, const std::string& code) {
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

bool cShearSearch::ShowsMisfit(int datumType, const std::string& senseCode) {
  if (datumType != 4) return true;
  return senseCode == "NJ" || senseCode == "IJ" || senseCode == "DJ" || senseCode == "SJ" || senseCode == "MJ" ||
         senseCode == "HJ";
}

std::string cShearSearch::ResultNumberText(float value, int decimals) {
  return mOrvaneMain::SingleToLocaleString(
      static_cast<float>(mOrvaneMain::RoundHalfEven(value, decimals)));
}

int cShearSearch::DataTypeMatch(const std::string& code, int activation, int fractureType) {
  const int f = fractureType;
  if (code == "HJ") return f == 3 ? 1 : (f == 2 || f == 4) ? 2 : 3;
  if (code == "TJ") return f == 4 ? 1 : f == 3 ? 2 : 3;
  if (code == "CJ") return f == 5 ? 1 : 3;
  if (code == "UJ") return f == 0 ? 1 : f == 5 ? 2 : 3;
  switch (activation) {
    case 1: return f == 1 ? 1 : f == 2 ? 2 : 3;
    case 2: return f == 2 ? 1 : (f == 1 || f == 3) ? 2 : 3;
    case 3: return (f == 1 || f == 2 || f == 3) ? 2 : 3;
    default: return 3;
  }
}
