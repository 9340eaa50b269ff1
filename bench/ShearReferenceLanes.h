// The reference loops of bench_shear.cpp at one vector width, in single precision, the data laid
// out as structure of arrays and worked on ORVANE_REFERENCE_LANES at a time (GCC vector
// extensions): included once at 4 lanes (128-bit vectors) and once at 8 (256-bit, compiled for
// AVX2), each in the namespace ORVANE_REFERENCE_NAMESPACE, so that each loop can run at the width
// the trial kernel itself uses on the machine.
// (No include guard: included once per width.)

namespace ORVANE_REFERENCE_NAMESPACE {

// The vectorised yardstick: the same resolution and slip angle in single precision, the data laid
// out as structure of arrays and worked on four at a time (GCC vector extensions, SSE2), the angle
// from a polynomial arc cosine (absolute error below 7e-5 rad, Abramowitz and Stegun 4.4.45).
constexpr int kLanes = ORVANE_REFERENCE_LANES;
using FloatV = float __attribute__((vector_size(4 * ORVANE_REFERENCE_LANES)));
using IntV = int __attribute__((vector_size(4 * ORVANE_REFERENCE_LANES)));
// Blocks of lanes, on 64-byte boundaries whatever the standard allocator's own alignment.
using Blocks = std::vector<FloatV, AlignedAllocator<FloatV>>;

inline FloatV Splat(float v) { return FloatV{} + v; }

inline FloatV SquareRoot(FloatV x) {
#if ORVANE_REFERENCE_LANES == 8
  return reinterpret_cast<FloatV>(_mm256_sqrt_ps(reinterpret_cast<__m256>(x)));
#else
  return reinterpret_cast<FloatV>(_mm_sqrt_ps(reinterpret_cast<__m128>(x)));
#endif
}

inline float LaneSum(FloatV x) {
  float s = 0.0f;
  for (int k = 0; k < kLanes; ++k) s += x[k];
  return s;
}

inline FloatV ArcCosine(FloatV x) {
  const FloatV a = x < Splat(0.0f) ? -x : x;  // |x|
  const IntV negative = x < Splat(0.0f);
  FloatV p = Splat(-0.0187293f);
  p = p * a + Splat(0.0742610f);
  p = p * a + Splat(-0.2121144f);
  p = p * a + Splat(1.5707288f);
  FloatV root = Splat(1.0f) - a;
  root = root > Splat(0.0f) ? root : Splat(0.0f);
  const FloatV r = SquareRoot(root) * p;
  return negative ? Splat(3.14159265f) - r : r;
}

// ---- References of the same arithmetic as the trial of F1, F5 and F10 ----------------------
// Minimal loops a reader would write for each function's weighted sum over the data, in single
// precision, four data at a time (structure of arrays, selects instead of branches), from the
// data the trial prepares (the same data in the same groups, each datum's weight, rule and kind
// read from it) and the same trial tensor (R 0.5, Phi 0.1). Left out against the trial: the
// double precision, the exact handling of a pole along or across a principal direction, the
// marks of the data near a half tenth that the trial evaluates again the datum-by-datum way,
// and the datum loop that gathers the values by the data's order.

// Data of one group as four-lane blocks; padding lanes weigh 0.
struct Group {
  Blocks px, py, pz, lx, ly, lz, fold, code, extra, weight;
  size_t blocks = 0;
  // From a batch of the trial: code and extra from the columns given (pole-angle data: the rule
  // and the Mohr term; Mohr data: the kind and whether reactivated), weights by place.
  Group(const mShearTrialKernel::SlipBatch& batch, const std::vector<double>* codes,
        const std::vector<double>* second, const std::vector<float>& weights) {
    blocks = (batch.count + kLanes - 1) / kLanes;
    for (auto* v : {&px, &py, &pz, &lx, &ly, &lz, &fold, &code, &extra, &weight})
      v->assign(blocks, Splat(0.0f));
    for (size_t i = 0; i < blocks * kLanes; ++i) {
      const size_t b = i / kLanes, k = i % kLanes;
      const size_t j = i < batch.count ? i : batch.px.size() - 1;  // a padding datum
      px[b][k] = static_cast<float>(batch.px[j]);
      py[b][k] = static_cast<float>(batch.py[j]);
      pz[b][k] = static_cast<float>(batch.pz[j]);
      lx[b][k] = static_cast<float>(batch.lx[j]);
      ly[b][k] = static_cast<float>(batch.ly[j]);
      lz[b][k] = static_cast<float>(batch.lz[j]);
      fold[b][k] = static_cast<float>(batch.fold[j]);
      if (codes) code[b][k] = static_cast<float>((*codes)[j]);
      if (second) extra[b][k] = static_cast<float>((*second)[j]);
      weight[b][k] = i < batch.count ? weights[i] : 0.0f;
    }
  }
};

// The weights of a batch's data by their place in it.
inline std::vector<float> BatchWeights(const cShearSearch& search, const mShearTrialKernel::SlipBatch& batch) {
  std::vector<float> w(batch.count, 0.0f);
  for (size_t i = 0; i < search.TrialData.size(); ++i)
    if (batch.slot[i] >= 0) w[static_cast<size_t>(batch.slot[i])] = search.TrialData[i].weight;
  return w;
}

// The trial tensor of BM_TrialTensorValue in single precision.
struct Trial {
  float S[3][3], dev[3], mean, S2, S3;
  explicit Trial(const Setup& s) {
    S3 = 100.0f * 0.1f;
    S2 = S3 + (100.0f - S3) * 0.5f;
    mean = (100.0f + S2 + S3) / 3.0f;
    dev[0] = 100.0f - mean;
    dev[1] = S2 - mean;
    dev[2] = S3 - mean;
    const DirectionCosines* axes[3] = {&s.S1, &s.S2, &s.S3};
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) S[a][c] = (*axes[a])[c + 1];
  }
};

// Shear vector, normal stress and the cosine to sigma 1: sum of dev_a c_a (c_a p - S_a),
// mean + sum of dev_a c_a^2, c_a = p . S_a.
struct Stress {
  FloatV sx, sy, sz, normal, c1;
};
inline Stress ResolveOn(const Trial& t, FloatV px, FloatV py, FloatV pz) {
  Stress r{Splat(0.0f), Splat(0.0f), Splat(0.0f), Splat(t.mean), Splat(0.0f)};
  for (int a = 0; a < 3; ++a) {
    const FloatV c = px * t.S[a][0] + py * t.S[a][1] + pz * t.S[a][2];
    if (a == 0) r.c1 = c;
    const FloatV k = c * t.dev[a];
    r.sx += k * (c * px - t.S[a][0]);
    r.sy += k * (c * py - t.S[a][1]);
    r.sz += k * (c * pz - t.S[a][2]);
    r.normal += k * c;
  }
  return r;
}

inline FloatV Abs4(FloatV x) { return x < Splat(0.0f) ? -x : x; }

// Nearest whole number (|x| below 2^22).
inline FloatV Whole(FloatV x) { return (x + Splat(12582912.0f)) - Splat(12582912.0f); }

// The misfit angle in tenths of a degree, rounded: slip-angle data from the angle between the
// shear and the slip line (obtuse ones folded where the datum says so); pole-angle data from the
// angle a between the pole and sigma 1 by the datum's rule (the trial's PoleRule).
inline FloatV SlipTenths(const Group& g, size_t b, const Stress& r) {
  const FloatV size = SquareRoot(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
  FloatV cosine = (r.sx * g.lx[b] + r.sy * g.ly[b] + r.sz * g.lz[b]) / size;
  cosine = cosine > Splat(1.0f) ? Splat(1.0f) : cosine;
  cosine = cosine < Splat(-1.0f) ? Splat(-1.0f) : cosine;
  FloatV tenths = ArcCosine(cosine) * Splat(572.9578f);
  tenths = (g.fold[b] != Splat(0.0f)) & (tenths > Splat(900.0f)) ? Splat(1800.0f) - tenths : tenths;
  return Whole(tenths);
}

inline FloatV PoleTenths(const Group& g, size_t b, const Stress& r) {
  using mShearTrialKernel::PoleRule;
  FloatV cosine = Abs4(r.c1);
  cosine = cosine > Splat(1.0f) ? Splat(1.0f) : cosine;
  const FloatV A = ArcCosine(cosine) * Splat(572.9578f), d = Splat(900.0f) - A;
  const FloatV rule = g.code[b];
  FloatV m = Splat(0.0f);
  m = rule == Splat(float(PoleRule::Opposite)) ? Splat(1800.0f) : m;
  m = rule == Splat(float(PoleRule::Tension)) ? d : m;
  m = rule == Splat(float(PoleRule::Compression)) ? A : m;
  m = rule == Splat(float(PoleRule::Axis)) ? (A >= Splat(900.0f) ? Splat(1800.0f) - A : A) : m;
  m = rule == Splat(float(PoleRule::Near30)) ? Abs4(d - Splat(300.0f)) : m;
  m = rule == Splat(float(PoleRule::Near45)) ? Abs4(d - Splat(450.0f)) : m;
  m = rule == Splat(float(PoleRule::Against))
          ? (d < Splat(600.0f) ? d + Splat(1200.0f) : Splat(2400.0f) - d)
          : m;
  return Whole(m);
}

// sin^2(a/2) of the angles 0.0 to 180.0 by tenths, looked up lane by lane.
struct HalfSineSquares {
  float v[1801];
  HalfSineSquares() {
    for (int k = 0; k <= 1800; ++k) {
      const double h = std::sin(k / 20.0 * 3.14159265358979 / 180.0);
      v[k] = static_cast<float>(h * h);
    }
  }
  FloatV operator()(FloatV tenths) const {
    FloatV c = tenths < Splat(0.0f) ? Splat(0.0f) : tenths;
    c = c > Splat(1800.0f) ? Splat(1800.0f) : c;
    const IntV k = __builtin_convertvector(c, IntV);
    FloatV r{};
    for (int i = 0; i < kLanes; ++i) r[i] = v[k[i]];
    return r;
  }
};

// One decimal.
inline FloatV OneDecimal(FloatV x) { return Whole(x * Splat(10.0f)) / Splat(10.0f); }

// F1: the rounded misfit angle in degrees.
inline float ReferenceF1(const Group& slip, const Group& pole, const Trial& t) {
  FloatV sum = Splat(0.0f);
  for (size_t b = 0; b < slip.blocks; ++b) {
    const Stress r = ResolveOn(t, slip.px[b], slip.py[b], slip.pz[b]);
    sum += SlipTenths(slip, b, r) / Splat(10.0f) * slip.weight[b];
  }
  for (size_t b = 0; b < pole.blocks; ++b) {
    const Stress r = ResolveOn(t, pole.px[b], pole.py[b], pole.pz[b]);
    sum += PoleTenths(pole, b, r) / Splat(10.0f) * pole.weight[b];
  }
  return LaneSum(sum);
}

// F5 (exponent 2, the full function): M sin^2(a/2) of the rounded misfit a, blended by the ratio
// r with the Mohr term of the normalised stresses Nn = 100 - (100 - N) 100 / (100 - S3),
// Tn = T 100 / (100 - S3) for faults and shear joints, the Mohr term of the datum's kind alone
// for the other joints (the trial's MohrTerm), each rounded to one decimal.
struct F5Constants {
  float M = 360.0f, r = 0.5f, scale, delta;
  explicit F5Constants(const Trial& t)
      : scale(static_cast<float>(360.0 / (120.7106781 * 120.7106781))), delta(100.0f - t.S3) {}
};

inline FloatV MohrTerms(const F5Constants& k, const Stress& r, FloatV& Nn, FloatV& Tn) {
  const FloatV T = SquareRoot(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
  const FloatV N = r.normal < Splat(0.0f) ? Splat(0.0f) : r.normal;
  Nn = Splat(100.0f) - (Splat(100.0f) - N) * Splat(100.0f) / Splat(k.delta);
  Tn = T * Splat(100.0f) / Splat(k.delta);
  const FloatV term = Nn - Tn + Splat(20.7106781f);
  return term * term;
}

inline float ReferenceF5(const Group& slip, const Group& pole, const Trial& t,
                  const HalfSineSquares& halfSine) {
  using mShearTrialKernel::MohrTerm;
  const F5Constants k(t);
  const FloatV angular = Splat((1.0f - k.r) * k.M), mohr = Splat(k.r * k.scale);
  FloatV sum = Splat(0.0f);
  for (size_t b = 0; b < slip.blocks; ++b) {
    const Stress r = ResolveOn(t, slip.px[b], slip.py[b], slip.pz[b]);
    FloatV Nn, Tn;
    const FloatV F = angular * halfSine(SlipTenths(slip, b, r)) + mohr * MohrTerms(k, r, Nn, Tn);
    sum += OneDecimal(F) * slip.weight[b];
  }
  for (size_t b = 0; b < pole.blocks; ++b) {
    const Stress r = ResolveOn(t, pole.px[b], pole.py[b], pole.pz[b]);
    FloatV Nn, Tn;
    const FloatV composite =
        angular * halfSine(PoleTenths(pole, b, r)) + mohr * MohrTerms(k, r, Nn, Tn);
    const FloatV kind = pole.extra[b];
    FloatV other = Splat(0.0f);
    other = kind == Splat(float(MohrTerm::Sum)) ? Nn + Tn : other;
    other = kind == Splat(float(MohrTerm::Offsets))
                ? Abs4(Nn - Splat(5.0f)) + Abs4(Tn - Splat(20.0f))
                : other;
    other = kind == Splat(float(MohrTerm::Shear)) ? Tn : other;
    other = kind == Splat(float(MohrTerm::Opposed)) ? Splat(100.0f) - Nn + Tn : other;
    other = other * other * Splat(k.scale);
    const FloatV F = kind == Splat(float(MohrTerm::Composite)) ? composite : other;
    sum += OneDecimal(F) * pole.weight[b];
  }
  return LaneSum(sum);
}

// F10: the Mohr distance (in hundredths of S1 - S3) rounded to one decimal: faults and shear
// joints to the nearest of the 11 tangent points of 25 to 35 degrees, a reactivated one to that
// point moved by a tenth of the diameter along the line through it and the datum; tension and
// compression joints to S3 or S1 on the axis. (Hybrid and unknown joints, absent from these
// data, are left out: the trial skips their terms in every block without them.)
inline float ReferenceF10(const Group& all, const Trial& t) {
  const float D = 100.0f - t.S3, radius = D / 2.0f, centre = t.S3 + radius;
  float pn[11], pt[11];
  for (int k = 0; k < 11; ++k) {
    const double a = (25 + k) * 3.14159265358979 / 180.0;
    pn[k] = centre - radius * static_cast<float>(std::sin(a));
    pt[k] = radius * static_cast<float>(std::cos(a));
  }
  const FloatV scale = Splat(100.0f / D), tenth = Splat(D / 10.0f);
  const float fault = float(mShearKernel::MohrKind::Fault);
  const float tension = float(mShearKernel::MohrKind::TensionPoint);
  const float compression = float(mShearKernel::MohrKind::CompressionPoint);
  FloatV sum = Splat(0.0f);
  for (size_t b = 0; b < all.blocks; ++b) {
    const Stress r = ResolveOn(t, all.px[b], all.py[b], all.pz[b]);
    const FloatV T = SquareRoot(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
    const FloatV N = r.normal < Splat(0.0f) ? Splat(0.0f) : r.normal;
    FloatV least = Splat(1e30f), Nf = Splat(0.0f), Tf = Splat(0.0f);
    for (int k = 0; k < 11; ++k) {
      const FloatV dn = N - pn[k], dt = T - pt[k], d2 = dn * dn + dt * dt;
      const IntV nearer = d2 < least;
      least = nearer ? d2 : least;
      Nf = nearer ? Splat(pn[k]) : Nf;
      Tf = nearer ? Splat(pt[k]) : Tf;
    }
    const FloatV s = T == Tf ? Splat(0.0f) : (N - Nf) / (T - Tf);
    const FloatV secant = SquareRoot(Splat(1.0f) + s * s);
    const FloatV dn = tenth * s / secant, dt = tenth / secant;
    const IntV up = (s > Splat(0.0f)) & (N >= Nf);
    const FloatV mn = up ? N - Nf - dn : N - Nf + dn, mt = up ? T - Tf - dt : T - Tf + dt;
    const FloatV moved = SquareRoot(mn * mn + mt * mt);
    const FloatV kind = all.code[b];
    const FloatV pointN = kind == Splat(tension) ? Splat(t.S3) : Splat(100.0f);
    const FloatV toPoint = SquareRoot((N - pointN) * (N - pointN) + T * T);
    FloatV distance = Splat(0.0f);
    distance = kind == Splat(fault)
                   ? (all.extra[b] != Splat(0.0f) ? moved : SquareRoot(least))
                   : distance;
    distance = (kind == Splat(tension)) | (kind == Splat(compression)) ? toPoint : distance;
    sum += OneDecimal(distance * scale) * all.weight[b];
  }
  return LaneSum(sum);
}


// The minimal misfit loop: the resolution and slip angle of every datum, summed in degrees.
class MisfitLoop final : public MisfitReference {
 public:
  explicit MisfitLoop(Setup& s, int n) {
    blocks_ = (static_cast<size_t>(n) + kLanes - 1) / kLanes;
    for (auto* v : {&px_, &py_, &pz_, &lx_, &ly_, &lz_, &live_}) v->assign(blocks_, Splat(0.0f));
    for (int i = 0; i < n; ++i) {
      const size_t b = static_cast<size_t>(i) / kLanes, k = static_cast<size_t>(i) % kLanes;
      const DirectionCosines& p = s.data.PoleVector[static_cast<size_t>(i) + 1];
      const DirectionCosines& l = s.data.SlipVector[static_cast<size_t>(i) + 1];
      px_[b][k] = p[1];
      py_[b][k] = p[2];
      pz_[b][k] = p[3];
      lx_[b][k] = l[1];
      ly_[b][k] = l[2];
      lz_[b][k] = l[3];
      live_[b][k] = 1.0f;
    }
    // Padding lanes get a harmless plane (a pole with shear on it) and weight 0.
    for (size_t i = static_cast<size_t>(n); i < blocks_ * kLanes; ++i) {
      px_[i / kLanes][i % kLanes] = 0.6f;
      pz_[i / kLanes][i % kLanes] = 0.8f;
      lx_[i / kLanes][i % kLanes] = 1.0f;
    }
    const DirectionCosines* axes[3] = {&s.S1, &s.S2, &s.S3};
    for (int a = 0; a < 3; ++a)
      for (int c = 0; c < 3; ++c) S_[a][c] = (*axes[a])[c + 1];
  }
  int Lanes() const override { return kLanes; }
  float Sum() const override {
    const float M[3] = {100.0f, 55.0f, 10.0f};
    FloatV sum = Splat(0.0f);
    for (size_t b = 0; b < blocks_; ++b) {
      FloatV tx = Splat(0.0f), ty = tx, tz = tx;
      for (int a = 0; a < 3; ++a) {
        const FloatV c = (px_[b] * S_[a][0] + py_[b] * S_[a][1] + pz_[b] * S_[a][2]) * M[a];
        tx += c * S_[a][0];
        ty += c * S_[a][1];
        tz += c * S_[a][2];
      }
      const FloatV sn = tx * px_[b] + ty * py_[b] + tz * pz_[b];
      const FloatV ux = tx - sn * px_[b], uy = ty - sn * py_[b], uz = tz - sn * pz_[b];
      const FloatV size = SquareRoot(ux * ux + uy * uy + uz * uz);
      FloatV cosine = (ux * lx_[b] + uy * ly_[b] + uz * lz_[b]) / size;
      cosine = cosine > Splat(1.0f) ? Splat(1.0f) : cosine;
      cosine = cosine < Splat(-1.0f) ? Splat(-1.0f) : cosine;
      sum += ArcCosine(cosine) * Splat(57.29578f) * live_[b];
    }
    return LaneSum(sum);
  }

 private:
  size_t blocks_ = 0;
  Blocks px_, py_, pz_, lx_, ly_, lz_, live_;
  float S_[3][3];
};

// The references of F1, F5 and F10 on the trial's prepared data.
class TrialLoops final : public TrialReference {
 public:
  explicit TrialLoops(const Setup& s)
      : slip_(s.search.TrialBatch, nullptr, nullptr,
              BatchWeights(s.search, s.search.TrialBatch)),
        pole_(s.search.TrialPoleBatch, &s.search.TrialPoleBatch.rule,
              &s.search.TrialPoleBatch.term,
              BatchWeights(s.search, s.search.TrialPoleBatch)),
        all_(s.search.TrialMohrBatch, &s.search.TrialMohrBatch.mohr,
             &s.search.TrialMohrBatch.reactivated,
             BatchWeights(s.search, s.search.TrialMohrBatch)),
        t_(s) {}
  int Lanes() const override { return kLanes; }
  float Sum(int function) const override {
    return function == 1   ? ReferenceF1(slip_, pole_, t_)
           : function == 5 ? ReferenceF5(slip_, pole_, t_, halfSine_)
                           : ReferenceF10(all_, t_);
  }

 private:
  Group slip_, pole_, all_;
  Trial t_;
  HalfSineSquares halfSine_;
};

}  // namespace ORVANE_REFERENCE_NAMESPACE
