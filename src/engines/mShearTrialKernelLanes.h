// The trial loop of mShearTrialKernel for one vector width, included by mShearTrialKernel.cpp once
// per instruction set (no include guard on purpose): SHEAR_TRIAL_LANES is the number of doubles
// in a vector (2, 4), SHEAR_TRIAL_TARGET the target attribute of its functions. Only plain
// arrays and values cross into this code, so no inline function shared with the rest of the
// program is compiled for an instruction set the machine may lack.
//
// The arithmetic is that of mShearKernel, operation for operation and in the same order; a
// comparison gives a mask, and a datum takes its branch through a select.

namespace SHEAR_TRIAL_NAMESPACE {

constexpr int kLanes = SHEAR_TRIAL_LANES;
using V = double __attribute__((vector_size(8 * kLanes)));
using VF = float __attribute__((vector_size(4 * kLanes)));
using Mask = long long __attribute__((vector_size(8 * kLanes)));

SHEAR_TRIAL_TARGET inline V Splat(double v) { return V{} + v; }

SHEAR_TRIAL_TARGET inline V Sqrt(V x) {
#if SHEAR_TRIAL_LANES == 2
  return reinterpret_cast<V>(_mm_sqrt_pd(reinterpret_cast<__m128d>(x)));
#else
  return reinterpret_cast<V>(_mm256_sqrt_pd(reinterpret_cast<__m256d>(x)));
#endif
}

SHEAR_TRIAL_TARGET inline V Abs(V x) {
  return reinterpret_cast<V>(reinterpret_cast<Mask>(x) & (Mask{} + 0x7FFFFFFFFFFFFFFFLL));
}

// The double through single precision and back, as a static_cast<float> then a promotion.
SHEAR_TRIAL_TARGET inline V ThroughFloat(V x) {
  return __builtin_convertvector(__builtin_convertvector(x, VF), V);
}

// mShearKernel::NearestWhole for magnitudes below 2^52 (the caller checks the magnitude).
SHEAR_TRIAL_TARGET inline V NearestWhole(V x) {
  constexpr double kTwo52 = 4503599627370496.0;
  const V whole = (Abs(x) + Splat(kTwo52)) - Splat(kTwo52);
  const Mask sign =
      reinterpret_cast<Mask>(x) & (Mask{} + static_cast<long long>(0x8000000000000000ULL));
  return reinterpret_cast<V>(reinterpret_cast<Mask>(whole) | sign);
}

// mShearKernel::Round1 of float(F), with the lanes whose F is too large or not a number marked.
// The whole number n of tenths is below 2^24, so it is exact in single precision, and n / 10
// rounded once to single precision is the double quotient rounded to single precision: n / 10
// lies at least a twentieth of a single-precision step from any halfway point between two
// single-precision numbers, or on it exactly, where both round it the same way.
SHEAR_TRIAL_TARGET inline VF Round1(V F, Mask& bad) {
  const V tens = ThroughFloat(F) * Splat(10.0);
  bad |= !(Abs(tens) < Splat(16777216.0));
  return __builtin_convertvector(NearestWhole(tens), VF) / (VF{} + 10.0f);
}

// The arc cosine, |error| below 2e-8 rad (Abramowitz and Stegun 4.4.46), in double precision.
SHEAR_TRIAL_TARGET inline V ArcCosine(V x) {
  // The polynomial by pairs of terms (a short chain of dependent operations; the rounding
  // differs from the nested form's by far less than the polynomial's own error).
  const V a = Abs(x), a2 = a * a, a4 = a2 * a2;
  const V p01 = Splat(1.5707963050) + Splat(-0.2145988016) * a;
  const V p23 = Splat(0.0889789874) + Splat(-0.0501743046) * a;
  const V p45 = Splat(0.0308918810) + Splat(-0.0170881256) * a;
  const V p67 = Splat(0.0066700901) + Splat(-0.0012624911) * a;
  const V p = (p01 + p23 * a2) + (p45 + p67 * a2) * a4;
  const V r = Sqrt(Splat(1.0) - a) * p;
  return x < Splat(0.0) ? Splat(3.14159265358979323846) - r : r;
}

// sin(a/2) of the whole tenths a (0 where the tenths lie outside 0 to 1800 or are not a number;
// such a lane is marked unsure anyway).
SHEAR_TRIAL_TARGET inline V HalfSines(const double* table, V whole) {
  const Mask inRange = (whole >= Splat(0.0)) & (whole <= Splat(1800.0));
  const V index = inRange ? whole : Splat(0.0);
#if SHEAR_TRIAL_LANES == 2
  return V{inRange[0] ? table[static_cast<int>(index[0])] : 0.0,
           inRange[1] ? table[static_cast<int>(index[1])] : 0.0};
#else
  const __m128i k = _mm256_cvttpd_epi32(reinterpret_cast<__m256d>(index));
  return reinterpret_cast<V>(_mm256_mask_i32gather_pd(_mm256_setzero_pd(), table, k,
                                                      reinterpret_cast<__m256d>(inRange), 8));
#endif
}

// The values as single-precision numbers and the marks as bytes.
SHEAR_TRIAL_TARGET inline void Store(VF f, Mask bad, float* value, unsigned char* unsure) {
  std::memcpy(value, &f, sizeof f);
#if SHEAR_TRIAL_LANES == 2
  const int bits = _mm_movemask_pd(reinterpret_cast<__m128d>(bad));
#else
  const int bits = _mm256_movemask_pd(reinterpret_cast<__m256d>(bad));
#endif
  for (int lane = 0; lane < kLanes; ++lane) unsure[lane] = static_cast<unsigned char>((bits >> lane) & 1);
}

SHEAR_TRIAL_TARGET inline V Load(const double* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Tenths of a degree of the misfit angle of pole-angle data (PoleRule) from the tenths A of the
// angle between the pole and sigma 1 turned into its half-space.
SHEAR_TRIAL_TARGET inline V PoleMisfit(V rule, V A) {
  const V d = Splat(900.0) - A;
  V m = Splat(0.0);
  m = rule == Splat(double(PoleRule::Opposite)) ? Splat(1800.0) : m;
  m = rule == Splat(double(PoleRule::Tension)) ? d : m;
  m = rule == Splat(double(PoleRule::Compression)) ? A : m;
  m = rule == Splat(double(PoleRule::Axis)) ? (A >= Splat(900.0) ? Splat(1800.0) - A : A) : m;
  m = rule == Splat(double(PoleRule::Near30)) ? Abs(d - Splat(300.0)) : m;
  m = rule == Splat(double(PoleRule::Near45)) ? Abs(d - Splat(450.0)) : m;
  m = rule == Splat(double(PoleRule::Against))
          ? (d < Splat(600.0) ? d + Splat(1200.0) : Splat(2400.0) - d)
          : m;
  return m;
}

// The principal directions and deviatoric magnitudes of a trial, one value in every lane.
struct Frame {
  V Sx[3], Sy[3], Sz[3], dev[3];
  SHEAR_TRIAL_TARGET explicit Frame(const Params& t) {
    for (int i = 0; i < 3; ++i) {
      Sx[i] = Splat(t.S[i][0]);
      Sy[i] = Splat(t.S[i][1]);
      Sz[i] = Splat(t.S[i][2]);
      dev[i] = Splat(t.dev[i]);
    }
  }
};

// mShearKernel::Resolve: the shear vector and the normal stress (not yet clamped at 0), and the
// cosine c1 between the pole and sigma 1.
SHEAR_TRIAL_TARGET inline __attribute__((always_inline)) void Resolve(
    const Frame& f, V px, V py, V pz, V mean, V& sx, V& sy, V& sz, V& normal, V& c1) {
  constexpr double kAligned = 1e-6;
  sx = Splat(0.0);
  sy = sx;
  sz = sx;
  normal = mean;
  c1 = sx;
  for (int i = 0; i < 3; ++i) {
    const V c = px * f.Sx[i] + py * f.Sy[i] + pz * f.Sz[i];
    if (i == 0) c1 = c;
    const Mask aligned = Abs(c) <= Splat(kAligned);
    const Mask across = ~aligned & (Splat(1.0) - c * c <= Splat(kAligned * kAligned));
    const V k = (aligned | across) ? Splat(0.0) : f.dev[i] * c;
    sx += k * (c * px - f.Sx[i]);
    sy += k * (c * py - f.Sy[i]);
    sz += k * (c * pz - f.Sz[i]);
    normal += across ? f.dev[i] : (aligned ? Splat(0.0) : k * c);
  }
}

// The loop for one function (F1, F2 or F5), search mode and exponent (F5), over slip-angle data or
// pole-angle data (kPole).
template <MisfitFunction kFunction, bool kFull, bool kSquare, bool kPole>
SHEAR_TRIAL_TARGET void EvaluateAll(const Columns& col, const Params& t, bool turned, float* value,
                                    unsigned char* unsure) {
  const double turn = turned ? -1.0 : 1.0;
  const Frame frame(t);

  for (std::size_t b = 0; b < col.padded; b += kLanes) {
    const V px = Load(col.px + b) * turn;
    const V py = Load(col.py + b) * turn;
    const V pz = Load(col.pz + b);

    V sx, sy, sz, normal, c1;
    Resolve(frame, px, py, pz, Splat(t.mean), sx, sy, sz, normal, c1);
    const V size = Sqrt(sx * sx + sy * sy + sz * sz);
    const V Tmag = ThroughFloat(size);
    Mask bad{};
    V tenths;
    if constexpr (kPole) {
      // The angle between the pole and sigma 1 turned into the pole's half-space: its cosine is
      // |c1|. The datum-by-datum evaluation takes it from an arc tangent and works the misfit
      // out of it in single precision (a few roundings of 1e-5 tenths), within the guard.
      V cosine = Abs(c1);
      cosine = cosine > Splat(1.0) ? Splat(1.0) : cosine;
      tenths = PoleMisfit(Load(col.rule + b), ArcCosine(cosine) * Splat(t.tenthsPerRadian));
      // A misfit a hair below 0 rounds to a negative zero there: left to the caller.
      bad |= tenths < Splat(0.0);
    } else {
      const V lx = Load(col.lx + b) * turn;
      const V ly = Load(col.ly + b) * turn;
      const V lz = Load(col.lz + b);
      bad = Tmag == Splat(0.0);
      // The cosine of the angle between the shear and the slip line. The datum-by-datum
      // evaluation measures from the shear's unit vector rounded to single precision, which
      // turns the direction by less than 1.1e-7 rad; the guard covers that.
      V cosine = (sx * lx + sy * ly + sz * lz) / size;
      cosine = cosine > Splat(1.0) ? Splat(1.0) : cosine;
      cosine = cosine < Splat(-1.0) ? Splat(-1.0) : cosine;
      tenths = ArcCosine(cosine) * Splat(t.tenthsPerRadian);
      const Mask fold = Load(col.fold + b) != Splat(0.0);
      tenths = (fold & (tenths > Splat(900.0))) ? Splat(1800.0) - tenths : tenths;
      // The fold of an angle a hair above 180 degrees (pi here is not the converting value) is
      // no negative zero: the folded angle of the datum-by-datum evaluation is +0.
      tenths = tenths < Splat(0.0) ? Splat(0.0) : tenths;
    }
    const V whole = NearestWhole(tenths);
    bad |= !(Abs(tenths - whole) <= Splat(0.5 - t.guard));
    bad |= !((whole >= Splat(0.0)) & (whole <= Splat(1800.0)));

    V halfSine = Splat(0.0);
    if constexpr (kFunction != MisfitFunction::AlphaMin) halfSine = HalfSines(t.halfSines, whole);
    V F;
    if constexpr (kFunction == MisfitFunction::AlphaMin) {
      F = ThroughFloat(whole / Splat(10.0));
    } else if constexpr (kFunction == MisfitFunction::HalfAngleSineMin) {
      F = Splat(360.0) * halfSine * halfSine;
    } else {
      const V base = Splat(t.M) * (kSquare ? halfSine * halfSine : halfSine);
      if constexpr (kFull) {
        const V Nmag = normal < Splat(0.0) ? Splat(0.0) : ThroughFloat(normal);
        const V Nn = Splat(100.0) - (Splat(100.0) - Nmag) * Splat(100.0) / Splat(t.delta);
        const V Tn = Tmag * Splat(100.0) / Splat(t.delta);
        const V term = Nn - Tn + Splat(t.tangentOffset);
        F = Splat(1.0 - t.r) * base + Splat(t.r) * Splat(t.compositeScale) *
                                          (kSquare ? term * term : term);
        if constexpr (kPole) {
          // The points of the other joints: the Mohr term alone.
          const V kind = Load(col.term + b);
          V other = Splat(0.0);
          other = kind == Splat(double(MohrTerm::Sum)) ? Nn + Tn : other;
          other = kind == Splat(double(MohrTerm::Offsets))
                      ? Abs(Nn - Splat(5.0)) + Abs(Tn - Splat(20.0))
                      : other;
          other = kind == Splat(double(MohrTerm::Shear)) ? Tn : other;
          other = kind == Splat(double(MohrTerm::Opposed)) ? Splat(100.0) - Nn + Tn : other;
          other = Splat(t.compositeScale) * (kSquare ? other * other : other);
          F = kind == Splat(double(MohrTerm::Composite))
                  ? F
                  : (kind == Splat(double(MohrTerm::None)) ? Splat(0.0) : other);
        }
      } else {
        F = base;
        if constexpr (kPole)
          F = Load(col.term + b) == Splat(double(MohrTerm::Composite)) ? F : Splat(0.0);
      }
    }
    // F1 is a whole number of tenths up to 1800 in single precision already: rounding it to one
    // decimal again gives it back (its error times ten is below 1e-4), so that step is left out.
    VF Fd;
    if constexpr (kFunction != MisfitFunction::AlphaMin)
      Fd = Round1(F, bad);
    else
      Fd = __builtin_convertvector(F, VF);
    Store(Fd, bad, value + b, unsure + b);
  }
}

// A single-precision operation's result: the double result rounded to single precision and
// back. The operands being single-precision values, the sum, difference, product, quotient or
// square root so rounded is the single-precision operation's own result (double precision has
// more than twice the bits plus two).
SHEAR_TRIAL_TARGET inline V Single(V x) { return ThroughFloat(x); }

// The least distance (double) from (N, T) to the tangent points, the first of equal ones winning,
// and that point.
SHEAR_TRIAL_TARGET inline V NearestPoint(const TangentPoints& points, V N, V T, V& bestN,
                                         V& bestT) {
  V least2 = Splat(1e300);
  bestN = Splat(0.0);
  bestT = Splat(0.0);
  for (int k = 0; k < points.count; ++k) {
    const V pn = Splat(points.n[k]), pt = Splat(points.t[k]);
    const V dn = N - pn, dt = T - pt;
    const V d2 = dn * dn + dt * dt;
    const Mask nearer = d2 < least2;
    least2 = nearer ? d2 : least2;
    bestN = nearer ? pn : bestN;
    bestT = nearer ? pt : bestT;
  }
  return least2;
}

// mShearKernel::Distance.
SHEAR_TRIAL_TARGET inline V Distance(V n1, V t1, V n2, V t2) {
  const V dn = n1 - n2, dt = t1 - t2;
  return Single(Sqrt(dn * dn + dt * dt));
}

// A value on the circle's scale: x * 100 / D in single precision.
SHEAR_TRIAL_TARGET inline V Scaled(V x, V D) { return Single(Single(x * Splat(100.0)) / D); }

// F10 of each datum of a Mohr batch: the resolved stresses, the Mohr distance of the datum's
// kind rounded to one decimal.
SHEAR_TRIAL_TARGET void EvaluateMohr(const Columns& col, const Params& t, bool turned,
                                     float* value, unsigned char* unsure) {
  const double turn = turned ? -1.0 : 1.0;
  const Frame frame(t);
  const V D = Splat(t.D), hundred = Splat(100.0);
  for (std::size_t b = 0; b < col.padded; b += kLanes) {
    const V px = Load(col.px + b) * turn;
    const V py = Load(col.py + b) * turn;
    const V pz = Load(col.pz + b);
    V sx, sy, sz, normal, c1;
    Resolve(frame, px, py, pz, Splat(t.mean), sx, sy, sz, normal, c1);
    const V T = ThroughFloat(Sqrt(sx * sx + sy * sy + sz * sz));
    const V N = normal < Splat(0.0) ? Splat(0.0) : ThroughFloat(normal);
    const V kind = Load(col.mohr + b);
    Mask bad{};
    V distance = Splat(0.0);

    // Faults and shear joints: the distance to the nearest tangent point of 25 to 35 degrees,
    // and of a reactivated one to that point moved by a tenth of the diameter along the line
    // through it and the datum.
    const Mask fault = kind == Splat(double(mShearKernel::MohrKind::Fault));
    bool anyFault = false;
    for (int lane = 0; lane < kLanes; ++lane) anyFault |= fault[lane] != 0;
    if (anyFault) {
      V Nf, Tf;
      const V least = Single(Sqrt(NearestPoint(t.friction, N, T, Nf, Tf)));
      const Mask within = least < hundred;
      const V m1 = within ? least : hundred;
      const Mask again = fault & (Load(col.reactivated + b) != Splat(0.0));
      V moved = Splat(0.0);
      bool anyAgain = false;
      for (int lane = 0; lane < kLanes; ++lane) anyAgain |= again[lane] != 0;
      if (anyAgain) {
        // No tangent point within reach keeps the failure point the datum had: the caller's.
        bad |= again & ~within;
        const V s = T == Tf ? Splat(0.0) : Single(Single(N - Nf) / Single(T - Tf));
        const V secant = Sqrt(Splat(1.0) + s * s);
        const V dn = Single(Splat(t.tenthOfDiameter) * Single(s / secant));
        const V dt = Single(Splat(t.tenthOfDiameter) * Single(Splat(1.0) / secant));
        const Mask up = (s > Splat(0.0)) & (N >= Nf);
        const V Nm = up ? Single(Nf + dn) : Single(Nf - dn);
        const V Tm = up ? Single(Tf + dt) : Single(Tf - dt);
        moved = Scaled(Distance(N, T, Nm, Tm), D);
      }
      distance = fault ? (again ? moved : Scaled(m1, D)) : distance;
    }

    // The points of tension and compression joints: the distance to S3 or S1 on the axis.
    const Mask tension = kind == Splat(double(mShearKernel::MohrKind::TensionPoint));
    const Mask compression = kind == Splat(double(mShearKernel::MohrKind::CompressionPoint));
    const V pointN = tension ? Splat(t.S3) : hundred;
    const V toPoint = t.D > 0.0 ? Scaled(Distance(N, T, pointN, Splat(0.0)), D) : Splat(-1.0);
    distance = (tension | compression) ? toPoint : distance;

    // Hybrid joints: the nearest tangent point of 70 to 75 degrees; joints of unknown kind: the
    // nearer of the two smaller circles.
    const Mask hybrid = kind == Splat(double(mShearKernel::MohrKind::Hybrid));
    const Mask unknown = kind == Splat(double(mShearKernel::MohrKind::Unknown));
    bool anyOther = false;
    for (int lane = 0; lane < kLanes; ++lane) anyOther |= (hybrid[lane] | unknown[lane]) != 0;
    if (anyOther) {
      V Nh, Th;
      const V least = Single(Sqrt(NearestPoint(t.hybrid, N, T, Nh, Th)));
      const V mh = least < hundred ? least : hundred;
      distance = hybrid ? Scaled(mh, D) : distance;
      const V da = Single(Distance(N, T, Splat(t.centreA), Splat(0.0)) - Splat(t.radiusA));
      const V db = Single(Distance(N, T, Splat(t.centreB), Splat(0.0)) - Splat(t.radiusB));
      distance = unknown ? (da > db ? Scaled(db, D) : Scaled(da, D)) : distance;
    }
    // The distance is rounded to one decimal, and F10 that value again.
    const VF once = Round1(distance, bad);
    Store(Round1(__builtin_convertvector(once, V), bad), bad, value + b, unsure + b);
  }
}

template <bool kPole>
SHEAR_TRIAL_TARGET void EvaluateKind(const Columns& col, const Params& t, MisfitFunction function,
                                     bool full, bool square, bool turned, float* value,
                                     unsigned char* unsure) {
  using enum MisfitFunction;
  switch (function) {
    case AlphaMin: EvaluateAll<AlphaMin, true, true, kPole>(col, t, turned, value, unsure); break;
    case HalfAngleSineMin: EvaluateAll<HalfAngleSineMin, true, true, kPole>(col, t, turned, value, unsure); break;
    case CompositeSineMin:
      if (full && square)
        EvaluateAll<CompositeSineMin, true, true, kPole>(col, t, turned, value, unsure);
      else if (full)
        EvaluateAll<CompositeSineMin, true, false, kPole>(col, t, turned, value, unsure);
      else if (square)
        EvaluateAll<CompositeSineMin, false, true, kPole>(col, t, turned, value, unsure);
      else
        EvaluateAll<CompositeSineMin, false, false, kPole>(col, t, turned, value, unsure);
      break;
    default: break;
  }
}

SHEAR_TRIAL_TARGET void Evaluate(const Columns& col, const Params& t, bool poleAngle, MisfitFunction function,
                                 bool full, bool square, bool turned, float* value,
                                 unsigned char* unsure) {
  if (poleAngle)
    EvaluateKind<true>(col, t, function, full, square, turned, value, unsure);
  else
    EvaluateKind<false>(col, t, function, full, square, turned, value, unsure);
}

}  // namespace SHEAR_TRIAL_NAMESPACE
