#include "engines/mShearTrialKernel.h"

#include <cstring>
#include <immintrin.h>

namespace mShearTrialKernel {

namespace {

// The data columns and the trial as plain values for the loops below.
struct Columns {
  const double *px, *py, *pz, *lx, *ly, *lz, *fold, *rule, *term, *mohr, *reactivated;
  std::size_t padded;
};
// The points of the S1-S3 circle where a line inclined at k degrees is tangent, k = first..last,
// as NearestTangentPoint works them out (single precision).
struct TangentPoints {
  float n[11], t[11];
  int count;
};
struct Params {
  double S[3][3];
  double dev[3], mean;
  double tenthsPerRadian, guard;
  const double* halfSines;  // sin(a/2) of the angles 0.0 to 180.0 by tenths
  double M, r, compositeScale, delta, tangentOffset;
  // The Mohr distance: S1 - S3 and the single-precision values the distance of each kind is
  // measured with.
  double D, S2, S3, tenthOfDiameter, radiusA, centreA, radiusB, centreB;
  TangentPoints friction, hybrid;  // 25 to 35 and 70 to 75 degrees
};

TangentPoints MakeTangentPoints(float S3, float r, int first, int last) {
  const mShearKernel::DegreeTable& degrees = mShearKernel::Degrees();
  const float centre = S3 + r;
  TangentPoints p{};
  p.count = last - first + 1;
  for (int k = first; k <= last; ++k) {
    p.n[k - first] = centre - r * degrees.sine[k];
    p.t[k - first] = r * degrees.cosine[k];
  }
  return p;
}

}  // namespace

#define SHEAR_TRIAL_LANES 2
#define SHEAR_TRIAL_TARGET
#define SHEAR_TRIAL_NAMESPACE lanes2
#include "engines/mShearTrialKernelLanes.h"
#undef SHEAR_TRIAL_LANES
#undef SHEAR_TRIAL_TARGET
#undef SHEAR_TRIAL_NAMESPACE

#define SHEAR_TRIAL_LANES 4
#define SHEAR_TRIAL_TARGET __attribute__((target("avx2")))
#define SHEAR_TRIAL_NAMESPACE lanes4
#include "engines/mShearTrialKernelLanes.h"
#undef SHEAR_TRIAL_LANES
#undef SHEAR_TRIAL_TARGET
#undef SHEAR_TRIAL_NAMESPACE

void SlipBatch::Clear(bool poleAngleData) {
  for (auto* v : {&px, &py, &pz, &lx, &ly, &lz, &fold, &rule, &term, &mohr, &reactivated})
    v->clear();
  slot.clear();
  count = 0;
  poleAngle = poleAngleData;
  mohrDistance = false;
}

void SlipBatch::ClearMohr() {
  Clear(false);
  mohrDistance = true;
}

void SlipBatch::AddMohr(const mShearKernel::Unit& pole, mShearKernel::MohrKind kind,
                        int activation) {
  Add(pole, mShearKernel::Unit{}, false);
  mohr.push_back(static_cast<double>(kind));
  reactivated.push_back(activation == 2 ? 1.0 : 0.0);
}

void SlipBatch::Skip() { slot.push_back(-1); }

void SlipBatch::Add(const mShearKernel::Unit& pole, const mShearKernel::Unit& slip,
                    bool foldObtuse) {
  slot.push_back(static_cast<int>(count));
  px.push_back(pole.x);
  py.push_back(pole.y);
  pz.push_back(pole.z);
  lx.push_back(slip.x);
  ly.push_back(slip.y);
  lz.push_back(slip.z);
  fold.push_back(foldObtuse ? 1.0 : 0.0);
  ++count;
}

void SlipBatch::AddPole(const mShearKernel::Unit& pole, PoleRule r, MohrTerm t) {
  Add(pole, mShearKernel::Unit{}, false);
  rule.push_back(static_cast<double>(r));
  term.push_back(static_cast<double>(t));
}

MohrTerm MohrTermOf(int code) {
  if (mShearKernel::IsFaultOrShearJoint(code)) return MohrTerm::Composite;
  switch (code) {
    case 23: return MohrTerm::Sum;
    case 25: return MohrTerm::Offsets;
    case 36: return MohrTerm::Shear;
    case -23:
    case -24: return MohrTerm::Opposed;
    default: return MohrTerm::None;
  }
}

void SlipBatch::Finish() {
  // A padding lane: a plane with shear on it under any tensor that is not degenerate.
  while (px.size() % kPadding != 0) {
    px.push_back(0.6);
    py.push_back(0.0);
    pz.push_back(0.8);
    lx.push_back(1.0);
    ly.push_back(0.0);
    lz.push_back(0.0);
    fold.push_back(0.0);
    if (poleAngle) {
      rule.push_back(static_cast<double>(PoleRule::Zero));
      term.push_back(static_cast<double>(MohrTerm::None));
    }
    if (mohrDistance) {
      mohr.push_back(static_cast<double>(mShearKernel::MohrKind::None));
      reactivated.push_back(0.0);
    }
  }
  for (auto* v : {&value, &turnedValue}) v->assign(px.size(), 0.0f);
  for (auto* v : {&unsure, &turnedUnsure}) v->assign(px.size(), 0);
}

bool Handles(const mShearKernel::FunctionSettings& s) {
  using enum MisfitFunction;
  return s.Function == AlphaMin || s.Function == HalfAngleSineMin ||
         (s.Function == CompositeSineMin && (s.e == 1.0 || s.e == 2.0));
}

bool HandlesMohr(const mShearKernel::FunctionSettings& s) { return s.Function == MisfitFunction::MohrDistanceMin; }

bool HasFourLanes() {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  return avx2;
}

void Evaluate(const SlipBatch& batch, const TrialTensor& t, const mShearKernel::FunctionSettings& s,
              int searchmode, bool turned, float* value, unsigned char* unsure, int lanes) {
  const Columns col{batch.px.data(), batch.py.data(), batch.pz.data(), batch.lx.data(),
                    batch.ly.data(),  batch.lz.data(), batch.fold.data(), batch.rule.data(),
                    batch.term.data(), batch.mohr.data(), batch.reactivated.data(),
                    batch.px.size()};
  Params p{};
  for (int i = 0; i < 3; ++i) {
    p.S[i][0] = t.S[i].x;
    p.S[i][1] = t.S[i].y;
    p.S[i][2] = t.S[i].z;
    p.dev[i] = t.dev[i];
  }
  p.mean = t.mean;
  // Degrees times ten from radians, with the value of pi the angle function converts with.
  p.tenthsPerRadian = 1800.0 / mShearKernel::kPi;
  p.guard = kTenthsGuard;
  p.halfSines = mShearKernel::HalfAngleSines().value;
  p.M = s.M;
  p.r = s.r;
  p.compositeScale = s.compositeScale;
  // F5: the normalisation of the Mohr plane by S1 - S3.
  float delta = 100.0f - t.S3mag;
  if (delta == 0.0f) delta = 0.00001f;
  p.delta = delta;
  p.tangentOffset = mShearKernel::kTangentOffset;
  const bool full = searchmode != 2, square = s.e == 2.0;
  if (lanes == 0) lanes = HasFourLanes() ? 4 : 2;
  const bool four = lanes == 4 && HasFourLanes();
  if (batch.mohrDistance) {
    // The Mohr distance with S1 = 100, as MohrDistance measures it.
    const float S1 = 100.0f, S3 = t.S3mag, S2 = t.S2mag;
    const float D = S1 - S3;
    if (D == 0.0f) {
      // No circle: no distance is measured and every value is 0.
      std::memset(value, 0, batch.px.size() * sizeof(float));
      std::memset(unsure, 0, batch.px.size());
      return;
    }
    const float r = D / 2.0f, u = D / 100.0f;
    p.D = D;
    p.S2 = S2;
    p.S3 = S3;
    p.tenthOfDiameter = 10.0f * u;
    const float radiusA = (S2 - S3) / 2.0f, radiusB = (S1 - S2) / 2.0f;
    p.radiusA = radiusA;
    p.centreA = S3 + radiusA;
    p.radiusB = radiusB;
    p.centreB = S2 + radiusB;
    p.friction = MakeTangentPoints(S3, r, 25, 35);
    p.hybrid = MakeTangentPoints(S3, r, 70, 75);
    if (four)
      lanes4::EvaluateMohr(col, p, turned, value, unsure);
    else
      lanes2::EvaluateMohr(col, p, turned, value, unsure);
    return;
  }
  // Four doubles at a time where the processor has the instructions (the same arithmetic).
  if (four)
    lanes4::Evaluate(col, p, batch.poleAngle, s.Function, full, square, turned, value, unsure);
  else
    lanes2::Evaluate(col, p, batch.poleAngle, s.Function, full, square, turned, value, unsure);
}

}  // namespace mShearTrialKernel
