// The Mohr diagram's computation: circles, failure envelope, tendencies of the data and the
// read-out of a point, on values alone.
#include "engines/cProcessingMohrInterface_Values.h"

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>

// A negative n is taken as 0, so each vector keeps at least element 0 and Count() returns 0. With
// n = 3 each vector gets 4 elements, the first of them unused.
void MohrInput::Resize(int n) {
  const auto size = static_cast<std::size_t>(n < 0 ? 0 : n) + 1;
  for (auto* v : {&Nmag, &Tmag, &FailureNmag, &FailureTmag, &Weight, &MohrDistance})
    v->resize(size, 0.0f);
  FractureType.resize(size, 0);
}

// Datum n is cleared first, so a null run leaves zeros instead of the stresses of an earlier run.
// The vectors must already reach n through Resize, as the index is not checked. Weight is left as
// it is.
void MohrInput::TakeStresses(int n, const ShearDatumResult* run) {
  const auto d = static_cast<std::size_t>(n);
  auto shown = [](float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 1)); };
  Nmag[d] = Tmag[d] = FailureNmag[d] = FailureTmag[d] = MohrDistance[d] = 0.0f;
  FractureType[d] = 0;
  if (!run) return;
  // A datum the run did not use keeps N and T at 0 but still gets its failure point, fracture type
  // and distance.
  if (run->Used) {
    Nmag[d] = shown(run->Nmag);
    Tmag[d] = shown(run->Tmag);
  }
  FailureNmag[d] = shown(run->FailureNmag);
  FailureTmag[d] = shown(run->FailureTmag);
  FractureType[d] = run->FractureType;
  MohrDistance[d] = run->MohrDistance;
}

namespace {

// The diagram as drawn: stresses and circles in percent of sigma 1, the envelope with the area
// of fault activation, and the Mohr domains.
void EvaluateDiagram(const MohrInput& in, MohrResult& r) {
  cOrvaneFunctions functions;
  const float S1 = in.Sigma1Mag, S3 = in.Sigma3Mag;
  float s1 = S1, s2 = in.Sigma2Mag, s3 = S3;
  // Adding -sigma 3 to all three stresses keeps their differences, so the circles keep their radii
  // and only move right. The division below still uses the unmoved sigma 1: 80 and -20 become 100
  // and 0, drawn as 125 and 0. Evaluate calls this only with sigma 1 not 0.
  if (S3 < 0) {
    s1 = S1 - S3;
    s2 = in.Sigma2Mag - S3;
    s3 = 0;
  }
  const float d1 = s1 * 100.0f / S1, d2 = s2 * 100.0f / S1, d3 = s3 * 100.0f / S1;
  const float c13 = d3 + (d1 - d3) / 2.0f, c12 = d2 + (d1 - d2) / 2.0f,
              c23 = d3 + (d2 - d3) / 2.0f;
  const float r13 = d1 - c13, r12 = d1 - c12, r23 = d2 - c23;
  r.DiagramStress = {d1, d2, d3};
  r.DiagramCircles = {MohrCircle{c13, r13}, MohrCircle{c12, r12}, MohrCircle{c23, r23}};

  r.ShowsActivation = S3 >= 0;
  if (r.ShowsActivation) {
    const double phi = functions.RAD(in.FrictionAngle);
    const float tanPhi = static_cast<float>(std::tan(phi));
    const float C = in.Cohesion;
    r.EnvelopeEnd = C + d1 * tanPhi;
    // The seed lies at 0.99 of the radius, so it falls inside the circle and not on its line. For
    // a centre of 60, a radius of 40 and 30 degrees it is N = 40.2, T = 34.3. Without cohesion the
    // envelope is at 23.2 there, below the seed, so the area is filled.
    r.FillSeedN = c13 - 0.99f * r13 * static_cast<float>(std::sin(phi));
    r.FillSeedT = 0.99f * r13 * static_cast<float>(std::cos(phi));
    r.FillsActivation = C + r.FillSeedN * tanPhi < r.FillSeedT;
    cOrvaneSub sub;
    for (std::size_t k = 0; k < 3; ++k) {
      const MohrCircle& circle = r.DiagramCircles[k];
      MohrActivationArc& a = r.Activation[k];
      std::array<float, 3> X{}, Y{};
      sub.IntersectingPoints(circle.Centre, 0, circle.Radius, tanPhi, C, a.Crossing, X, Y);
      if (a.Crossing > 0) {
        a.N = X;
        a.T = Y;
      } else {
        // With both shear stresses at 0 the angles below take their fallbacks, 270 and 90, which
        // span the whole upper half of the circle.
        X = {};
        Y = {};
      }
      // Angles are counted from the top of the circle, with 270 at its left end and 90 at its
      // right. A first crossing 30 left of the centre and 30 up gives 360 - 45 = 315.
      a.Start = Y[1] != 0 ? 360.0f - functions.DEG(std::atan((circle.Centre - X[1]) / Y[1]))
                          : 270.0f;
      a.End = Y[2] != 0 ? functions.DEG(std::atan((X[2] - circle.Centre) / Y[2])) : 90.0f;
    }
  }

  const float rho = (S1 - S3) / 2.0f, D = d1 - d3;
  // The angle is measured from the top of the outer circle towards sigma 3: 0 gives the top, 90
  // the sigma 3 end. Centres use the stresses as given, without the move for a negative sigma 3.
  const auto onCircle = [&](float deg, float radius, float start, float end) {
    const double t = functions.RAD(deg);
    return MohrDomainArc{rho + S3 - rho * static_cast<float>(std::sin(t)),
                         rho * static_cast<float>(std::cos(t)), radius, start, end, false, false};
  };
  const auto onAxis = [](float N, float radius, float start, float end, bool diagramUnits) {
    return MohrDomainArc{N, 0, radius, start, end, diagramUnits, true};
  };
  // Only the two arcs centred on c13 are flagged as diagram units, because c13 is already a
  // percentage while S1 and S3 are magnitudes.
  r.Domains = {onAxis(S3, D / 10.0f, 5, 90, false),
               onAxis(S1, D / 10.0f, 262, 355, false),
               onCircle(65, D / 20.0f, 387, 115.2f),
               onCircle(70, D / 20.0f, 102.6f, 198.9f),
               onAxis(c13, 0.9f * r13, 290, 295, true),
               onCircle(25, D / 10.0f, 70.2f, 154.8f),
               onCircle(35, D / 10.0f, 142.2f, 228.6f),
               onAxis(c13, 0.8f * r13, 325, 335, true)};
}

}  // namespace

namespace mMohr {

// The angle runs from the sigma 3 end to the top of the circle. The other quarter has the same
// shear stresses at higher normal stresses, so it cannot give a larger ratio. For 100 and 20 the
// best sample is at 48 degrees, about 0.894.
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
  // Sigma 1 of 0 is ruled out here because EvaluateDiagram divides by it. The tendencies below are
  // computed even when nothing can be drawn.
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
    // A datum with N at or below 0 keeps ratio 0 and its flag false, which tells it from a datum
    // whose ratio really is 0.
    if (in.Nmag[k] > 0) {
      r.SlipRatio[k] = in.Tmag[k] / in.Nmag[k];
      r.SlipRatioValid[k] = true;
    }
    if (r.DilationValid) r.DilationTendency[k] = (s1 - in.Nmag[k]) / (s1 - s3);
  }
  if (r.Drawable) EvaluateDiagram(in, r);
  return r;
}

MohrPointReading ReadPoint(float s1, float s3, float TsMax, float N, float T) {
  MohrPointReading p;
  const float R = (s1 - s3) / 2, C = s3 + R;
  // T = 0 is tested first, so the centre itself never leads to 0 / 0. The absolute value treats
  // points left and right of the centre alike. For stresses 100 and 20, the point (40, 20) is seen
  // at 45 degrees, so Tlim is 40 sin 45 = 28.3.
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
