// The Mohr diagram's computation: circles, failure envelope, tendencies of the data and the
// read-out of a point, on values alone.
#include "engines/cProcessingMohrInterface_Values.h"

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>

void MohrInput::Resize(int n) {
  const auto size = static_cast<std::size_t>(n < 0 ? 0 : n) + 1;
  for (auto* v : {&Nmag, &Tmag, &FailureNmag, &FailureTmag, &Weight, &MohrDistance})
    v->resize(size, 0.0f);
  FractureType.resize(size, 0);
}

void MohrInput::TakeStresses(int n, const ShearDatumResult* run) {
  const auto d = static_cast<std::size_t>(n);
  auto shown = [](float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 1)); };
  Nmag[d] = Tmag[d] = FailureNmag[d] = FailureTmag[d] = MohrDistance[d] = 0.0f;
  FractureType[d] = 0;
  if (!run) return;
  if (run->Used) {
    Nmag[d] = shown(run->Nmag);
    Tmag[d] = shown(run->Tmag);
  }
  FailureNmag[d] = shown(run->FailureNmag);
  FailureTmag[d] = shown(run->FailureTmag);
  FractureType[d] = run->FractureType;
  MohrDistance[d] = run->MohrDistance;
}

namespace mMohr {

float TsMax(float sigma1, float sigma3) {
  cOrvaneFunctions functions;
  const float r = (sigma1 - sigma3) / 2.0f;
  float best = 0;
  for (int m = 0; m <= 90; ++m) {
    const double rad = functions.RAD(static_cast<float>(m));
    const float tau = static_cast<float>(r * std::sin(rad));
    const float sigma = static_cast<float>(sigma3 + r - r * std::cos(rad));
    if (sigma > 0 && tau / sigma > best) best = tau / sigma;
  }
  return best;
}

MohrResult Evaluate(const MohrInput& in) {
  MohrResult r;
  const float s1 = in.Sigma1Mag, s2 = in.Sigma2Mag, s3 = in.Sigma3Mag;
  r.Drawable = !(s1 == 0 || s1 < s2 || s2 < s3);
  const auto circle = [](float a, float b) { return MohrCircle{(a + b) / 2.0f, (a - b) / 2.0f}; };
  r.Circles = {circle(s1, s3), circle(s1, s2), circle(s2, s3)};
  r.EnvelopeSlope = static_cast<float>(std::tan(cOrvaneFunctions().RAD(in.FrictionAngle)));
  r.EnvelopeCohesion = in.Cohesion;
  r.TsMax = TsMax(s1, s3);
  const int n = in.Count();
  const auto size = static_cast<std::size_t>(n) + 1;
  r.SlipRatio.assign(size, 0.0f);
  r.SlipRatioValid.assign(size, false);
  r.DilationTendency.assign(size, 0.0f);
  r.DilationValid = s1 - s3 > 0;
  for (std::size_t k = 1; k < size; ++k) {
    if (in.Nmag[k] > 0) {
      r.SlipRatio[k] = in.Tmag[k] / in.Nmag[k];
      r.SlipRatioValid[k] = true;
    }
    if (r.DilationValid) r.DilationTendency[k] = (s1 - in.Nmag[k]) / (s1 - s3);
  }
  return r;
}

MohrPointReading ReadPoint(float s1, float s3, float TsMax, float N, float T) {
  MohrPointReading p;
  const float R = (s1 - s3) / 2, C = s3 + R;
  const float angle =
      T == 0 ? 0.0f : N == C ? (T > 0 ? 1.5707964f : 0.0f) : std::atan(T / std::fabs(C - N));
  p.Tlim = R * std::sin(angle);
  if (TsMax > 0 && N > 0) {
    p.TsN = T / N / TsMax;
    p.HasTsN = true;
  }
  if (s1 - s3 > 0) {
    p.TdN = (s1 - N) / (s1 - s3);
    p.HasTdN = true;
  }
  return p;
}

}  // namespace mMohr
