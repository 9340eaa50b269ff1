#include "engines/mShearTrialKernel.h"

#include <cstring>
#include <emmintrin.h>

namespace mShearTrialKernel {

namespace {

using V = double __attribute__((vector_size(16)));
using VF = float __attribute__((vector_size(8)));
using Mask = long long __attribute__((vector_size(16)));

inline V Splat(double v) { return V{v, v}; }

inline V Sqrt(V x) { return reinterpret_cast<V>(_mm_sqrt_pd(reinterpret_cast<__m128d>(x))); }

inline V Abs(V x) {
  return reinterpret_cast<V>(reinterpret_cast<Mask>(x) & Mask{0x7FFFFFFFFFFFFFFFLL,
                                                               0x7FFFFFFFFFFFFFFFLL});
}

// The double through single precision and back, as a static_cast<float> then a promotion.
inline V ThroughFloat(V x) { return __builtin_convertvector(__builtin_convertvector(x, VF), V); }

// mShearKernel::NearestWhole for magnitudes below 2^52 (the caller checks the magnitude).
inline V NearestWhole(V x) {
  constexpr double kTwo52 = 4503599627370496.0;
  const V whole = (Abs(x) + Splat(kTwo52)) - Splat(kTwo52);
  const Mask sign = reinterpret_cast<Mask>(x) & Mask{static_cast<long long>(0x8000000000000000ULL),
                                                     static_cast<long long>(0x8000000000000000ULL)};
  return reinterpret_cast<V>(reinterpret_cast<Mask>(whole) | sign);
}

// mShearKernel::Round1 of float(F), with the lanes whose F is too large or not a number marked.
inline V Round1(V F, Mask& bad) {
  const V tens = ThroughFloat(F) * Splat(10.0);
  bad |= !(Abs(tens) < Splat(4503599627370496.0));
  return ThroughFloat(NearestWhole(tens) / Splat(10.0));
}

// The arc cosine, |error| below 2e-8 rad (Abramowitz and Stegun 4.4.46), in double precision.
inline V ArcCosine(V x) {
  const V a = Abs(x);
  V p = Splat(-0.0012624911);
  p = p * a + Splat(0.0066700901);
  p = p * a + Splat(-0.0170881256);
  p = p * a + Splat(0.0308918810);
  p = p * a + Splat(-0.0501743046);
  p = p * a + Splat(0.0889789874);
  p = p * a + Splat(-0.2145988016);
  p = p * a + Splat(1.5707963050);
  const V r = Sqrt(Splat(1.0) - a) * p;
  return x < Splat(0.0) ? Splat(3.14159265358979323846) - r : r;
}

}  // namespace

void SlipBatch::Clear() {
  for (auto* v : {&px, &py, &pz, &lx, &ly, &lz}) v->clear();
  fold.clear();
  slot.clear();
  count = 0;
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
  fold.push_back(foldObtuse ? 1 : 0);
  ++count;
}

void SlipBatch::Finish() {
  // A padding lane: a plane with shear on it under any tensor that is not degenerate.
  while (px.size() % 2 != 0) {
    px.push_back(0.6);
    py.push_back(0.0);
    pz.push_back(0.8);
    lx.push_back(1.0);
    ly.push_back(0.0);
    lz.push_back(0.0);
    fold.push_back(0);
  }
  for (auto* v : {&value, &turnedValue}) v->assign(px.size(), 0.0f);
  for (auto* v : {&unsure, &turnedUnsure}) v->assign(px.size(), 0);
}

bool Handles(const mShearKernel::FunctionSettings& s) {
  return s.function == 1 || s.function == 2 || (s.function == 5 && (s.e == 1.0 || s.e == 2.0));
}

namespace {

// The loop of Evaluate for one function (1, 2 or 5), search mode and exponent (F5).
template <int kFunction, bool kFull, bool kSquare>
void EvaluateAll(const SlipBatch& batch, const TrialTensor& t,
                 const mShearKernel::FunctionSettings& s, bool turned, float* value,
                 unsigned char* unsure) {
  using namespace mShearKernel;
  const std::size_t padded = batch.px.size();
  const double* tableValue = HalfAngleSines().value;
  const double turn = turned ? -1.0 : 1.0;
  constexpr double kAligned = 1e-6;
  const V Sx[3] = {Splat(t.S[0].x), Splat(t.S[1].x), Splat(t.S[2].x)};
  const V Sy[3] = {Splat(t.S[0].y), Splat(t.S[1].y), Splat(t.S[2].y)};
  const V Sz[3] = {Splat(t.S[0].z), Splat(t.S[1].z), Splat(t.S[2].z)};
  const V dev[3] = {Splat(t.dev[0]), Splat(t.dev[1]), Splat(t.dev[2])};
  // Degrees times ten from radians, with the value of pi the angle function converts with.
  const double tenthsPerRadian = 1800.0 / kPi;
  // F5: the normalisation of the Mohr plane by S1 - S3.
  float delta = 100.0f - t.S3mag;
  if (delta == 0.0f) delta = 0.00001f;

  for (std::size_t b = 0; b < padded; b += 2) {
    const V px = V{batch.px[b], batch.px[b + 1]} * turn;
    const V py = V{batch.py[b], batch.py[b + 1]} * turn;
    const V pz = V{batch.pz[b], batch.pz[b + 1]};
    const V lx = V{batch.lx[b], batch.lx[b + 1]} * turn;
    const V ly = V{batch.ly[b], batch.ly[b + 1]} * turn;
    const V lz = V{batch.lz[b], batch.lz[b + 1]};

    // Resolve: the shear vector and the normal stress.
    V sx = Splat(0.0), sy = sx, sz = sx, normal = Splat(t.mean);
    for (int i = 0; i < 3; ++i) {
      const V c = px * Sx[i] + py * Sy[i] + pz * Sz[i];
      const Mask aligned = Abs(c) <= Splat(kAligned);
      const Mask across = ~aligned & (Splat(1.0) - c * c <= Splat(kAligned * kAligned));
      const V k = (aligned | across) ? Splat(0.0) : dev[i] * c;
      sx += k * (c * px - Sx[i]);
      sy += k * (c * py - Sy[i]);
      sz += k * (c * pz - Sz[i]);
      normal += across ? dev[i] : (aligned ? Splat(0.0) : k * c);
    }
    const V size = Sqrt(sx * sx + sy * sy + sz * sz);
    const V Tmag = ThroughFloat(size);
    Mask bad = Tmag == Splat(0.0);

    // The unit shear direction in single precision, normalised again, against the slip line.
    const V ux = ThroughFloat(sx / size), uy = ThroughFloat(sy / size),
            uz = ThroughFloat(sz / size);
    const V length = Sqrt(ux * ux + uy * uy + uz * uz);
    V cosine = (ux * lx + uy * ly + uz * lz) / length;
    cosine = cosine > Splat(1.0) ? Splat(1.0) : cosine;
    cosine = cosine < Splat(-1.0) ? Splat(-1.0) : cosine;
    V tenths = ArcCosine(cosine) * Splat(tenthsPerRadian);
    const Mask fold = Mask{batch.fold[b], batch.fold[b + 1]} != Mask{0, 0};
    tenths = (fold & (tenths > Splat(900.0))) ? Splat(1800.0) - tenths : tenths;
    // The fold of an angle a hair above 180 degrees (pi here is not the converting value) is no
    // negative zero: the folded angle of the datum-by-datum evaluation is +0.
    tenths = tenths < Splat(0.0) ? Splat(0.0) : tenths;
    const V whole = NearestWhole(tenths);
    bad |= !(Abs(tenths - whole) <= Splat(0.5 - kTenthsGuard));
    bad |= !((whole >= Splat(0.0)) & (whole <= Splat(1800.0)));

    V halfSine{0.0, 0.0};
    if constexpr (kFunction != 1)
      for (int lane = 0; lane < 2; ++lane) {
        const double w = whole[lane];
        halfSine[lane] = (w >= 0.0 && w <= 1800.0) ? tableValue[static_cast<int>(w)] : 0.0;
      }

    V F;
    if constexpr (kFunction == 1) {
      F = ThroughFloat(whole / Splat(10.0));
    } else if constexpr (kFunction == 2) {
      F = Splat(360.0) * halfSine * halfSine;
    } else {
      const V base = Splat(s.M) * (kSquare ? halfSine * halfSine : halfSine);
      if constexpr (kFull) {
        const V Nmag = normal < Splat(0.0) ? Splat(0.0) : ThroughFloat(normal);
        const V Nn = Splat(100.0) - (Splat(100.0) - Nmag) * Splat(100.0) / Splat(delta);
        const V Tn = Tmag * Splat(100.0) / Splat(delta);
        const V term = Nn - Tn + Splat(kTangentOffset);
        F = Splat(1.0 - s.r) * base +
            Splat(s.r) * Splat(s.compositeScale) * (kSquare ? term * term : term);
      } else {
        F = base;
      }
    }
    const V Fd = Round1(F, bad);
    for (int lane = 0; lane < 2; ++lane) {
      value[b + static_cast<std::size_t>(lane)] = static_cast<float>(Fd[lane]);
      unsure[b + static_cast<std::size_t>(lane)] = bad[lane] != 0 ? 1 : 0;
    }
  }
}

}  // namespace

void Evaluate(const SlipBatch& batch, const TrialTensor& t, const mShearKernel::FunctionSettings& s,
              int searchmode, bool turned, float* value, unsigned char* unsure) {
  const bool full = searchmode != 2, square = s.e == 2.0;
  switch (s.function) {
    case 1: EvaluateAll<1, true, true>(batch, t, s, turned, value, unsure); break;
    case 2: EvaluateAll<2, true, true>(batch, t, s, turned, value, unsure); break;
    case 5:
      if (full && square)
        EvaluateAll<5, true, true>(batch, t, s, turned, value, unsure);
      else if (full)
        EvaluateAll<5, true, false>(batch, t, s, turned, value, unsure);
      else if (square)
        EvaluateAll<5, false, true>(batch, t, s, turned, value, unsure);
      else
        EvaluateAll<5, false, false>(batch, t, s, turned, value, unsure);
      break;
    default: break;
  }
}

}  // namespace mShearTrialKernel
