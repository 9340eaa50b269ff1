// Function value of a trial tensor (the inner step of the optimisation searches) over 100, 1,000
// and 10,000 fault-slip data, beside minimal loops doing the same resolution and misfit angle: a
// scalar one in double precision and a vectorised one in single precision.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#if defined(__SSE__)
#include <immintrin.h>
#endif

namespace {

// Faults of varied orientation, each slipping along the resolved shear of a normal-regime tensor,
// with the codes a real set mixes (faults, joints, an undefined sense).
void Fill(cProcessingShearInterface& engine, int n) {
  cOrvaneSub sub;
  engine.Data().ne = n;
  engine.ResizeData(n);
  DirectionCosines S1{}, S2{}, S3{};
  sub.cart(80, 10, S1);
  sub.cart(0, 100, S2);
  sub.cart(10, 190, S3);
  const char* const extraCodes[] = {"TJ", "MJ", "XX", "CJ"};
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const float dip = 15.0f + static_cast<float>((i * 37) % 70);
    const float dipDirection = static_cast<float>((i * 83) % 360) + 0.5f;
    DirectionCosines dipLine{}, pole{}, direction{};
    sub.cart(dip, dipDirection, dipLine);
    sub.polevec(dipLine, pole);
    float T = 0, N = 0, plunge = 0, azimuth = 0;
    DirectionCosines a = S1, b = S2, c = S3;
    engine.Shear(pole, a, b, c, 100, 55, 10, direction, T, N);
    sub.circ(direction, plunge, azimuth);
    std::string code;
    sub.SlipFromVector(dip, dipDirection, direction, code);
    if (i % 10 == 0) code = extraCodes[(i / 10) % 4];
    engine.Data().DatumType[k] = code.back() == 'J' ? 4 : 1;
    engine.Data().SenseCode[k] = code;
    engine.Data().ConfidenceCode[k] = "C";
    engine.Data().ActivationCode[k] = 1 + i % 2;
    engine.Data().DatumWeight[k] = 1;
    engine.Data().BAxisPlunge[k] = 20;
    engine.Data().ModelledSenseCode[k] = "ND";
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code, engine.Data().PoleVector[k],
                                    engine.Data().SlipVector[k]);
  }
}

// The engine with its prepared trial data in view, so that the reference loops below start from
// the same data in the same order.
struct Engine : cProcessingShearInterface {
  using cShearSearch::TrialBatch;
  using cShearSearch::TrialData;
  using cShearSearch::TrialMohrBatch;
  using cShearSearch::TrialPoleBatch;
};

struct Setup {
  Engine engine;
  DirectionCosines S1{}, S2{}, S3{};
  Setup(int n, int function) {
    ChangeOptionValues(engine, [&](ProcessingOptionValues& o) {
      o.OptimFct = *MisfitFunctionOf(function);
      o.FctMax = 360;
      o.FctExp = 2;
    });
    engine.SetFctRatio(0.5);
    engine.Tensor().Tsmax = 1.423f;
    Fill(engine, n);
    cOrvaneSub sub;
    sub.cart(75, 20, S1);
    sub.cart(5, 115, S2);
    sub.cart(14, 206, S3);
  }
};

void Rates(benchmark::State& state, int n) {
  state.counters["ns_per_datum"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate |
                                                       benchmark::Counter::kInvert);
  state.counters["ns_per_tensor"] = benchmark::Counter(
      static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One trial of a search: the data prepared once, then the function value of one trial tensor.
void BM_TrialTensorValue(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, static_cast<int>(state.range(1)));
  s.engine.PrepareTrials();
  float F = 0.0f;
  for (auto _ : state) {
    s.engine.TrialValue(s.S1, s.S2, s.S3, 0.5f, 0.1f, 1, F);
    benchmark::DoNotOptimize(F);
  }
  Rates(state, n);
}

// The public single evaluation: preparation, the trial, and the fracture types of that tensor.
void BM_OptimisationCall(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, static_cast<int>(state.range(1)));
  std::vector<float> optim(2, 0.0f);
  for (auto _ : state) {
    s.engine.optimisation(1, s.S1, s.S2, s.S3, 0.5f, 0.1f, optim, 1);
    benchmark::DoNotOptimize(optim[1]);
  }
  Rates(state, n);
}

// The yardstick: a minimal hand-written loop over the same data that resolves the shear of the
// same tensor on each plane and takes the angle to the slip line.
void BM_MinimalMisfitLoop(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, 1);
  std::vector<double> pole(3 * static_cast<size_t>(n)), slip(3 * static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) {
      pole[3 * static_cast<size_t>(i) + static_cast<size_t>(c)] =
          s.engine.Data().PoleVector[static_cast<size_t>(i) + 1][c + 1];
      slip[3 * static_cast<size_t>(i) + static_cast<size_t>(c)] =
          s.engine.Data().SlipVector[static_cast<size_t>(i) + 1][c + 1];
    }
  const double M[3] = {100.0, 55.0, 10.0};
  const DirectionCosines* axes[3] = {&s.S1, &s.S2, &s.S3};
  double S[3][3];
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 3; ++c) S[i][c] = (*axes[i])[c + 1];
  double mean = 0.0;
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
      const double* p = &pole[3 * static_cast<size_t>(i)];
      const double* l = &slip[3 * static_cast<size_t>(i)];
      double t[3] = {0, 0, 0};
      for (int a = 0; a < 3; ++a) {
        const double c = p[0] * S[a][0] + p[1] * S[a][1] + p[2] * S[a][2];
        for (int k = 0; k < 3; ++k) t[k] += M[a] * c * S[a][k];
      }
      const double sn = t[0] * p[0] + t[1] * p[1] + t[2] * p[2];
      const double tau[3] = {t[0] - sn * p[0], t[1] - sn * p[1], t[2] - sn * p[2]};
      const double size = std::sqrt(tau[0] * tau[0] + tau[1] * tau[1] + tau[2] * tau[2]);
      const double cosine = (tau[0] * l[0] + tau[1] * l[1] + tau[2] * l[2]) / size;
      sum += std::acos(std::clamp(cosine, -1.0, 1.0)) * 57.29577951308232;
    }
    benchmark::DoNotOptimize(sum);
    mean = sum / n;
  }
  Rates(state, n);
  state.counters["mean_deg"] = mean;  // the loops' agreement
}

// The vectorised yardstick: the same resolution and slip angle in single precision, the data laid
// out as structure of arrays and worked on four at a time (GCC vector extensions, SSE2), the angle
// from a polynomial arc cosine (absolute error below 7e-5 rad, Abramowitz and Stegun 4.4.45).
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int __attribute__((vector_size(16)));

Float4 Splat(float v) { return Float4{v, v, v, v}; }

Float4 SquareRoot(Float4 x) {
#if defined(__SSE__)
  return reinterpret_cast<Float4>(_mm_sqrt_ps(reinterpret_cast<__m128>(x)));
#else
  for (int k = 0; k < 4; ++k) x[k] = __builtin_sqrtf(x[k]);
  return x;
#endif
}

Float4 ArcCosine(Float4 x) {
  const Float4 a = x < Splat(0.0f) ? -x : x;  // |x|
  const Int4 negative = x < Splat(0.0f);
  Float4 p = Splat(-0.0187293f);
  p = p * a + Splat(0.0742610f);
  p = p * a + Splat(-0.2121144f);
  p = p * a + Splat(1.5707288f);
  Float4 root = Splat(1.0f) - a;
  root = root > Splat(0.0f) ? root : Splat(0.0f);
  const Float4 r = SquareRoot(root) * p;
  return negative ? Splat(3.14159265f) - r : r;
}

void BM_MinimalMisfitLoopFloat4(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Setup s(n, 1);
  const size_t blocks = (static_cast<size_t>(n) + 3) / 4;
  std::vector<Float4> px(blocks), py(blocks), pz(blocks), lx(blocks), ly(blocks), lz(blocks),
      live(blocks);
  for (int i = 0; i < n; ++i) {
    const size_t b = static_cast<size_t>(i) / 4, k = static_cast<size_t>(i) % 4;
    const DirectionCosines& p = s.engine.Data().PoleVector[static_cast<size_t>(i) + 1];
    const DirectionCosines& l = s.engine.Data().SlipVector[static_cast<size_t>(i) + 1];
    px[b][k] = p[1];
    py[b][k] = p[2];
    pz[b][k] = p[3];
    lx[b][k] = l[1];
    ly[b][k] = l[2];
    lz[b][k] = l[3];
    live[b][k] = 1.0f;
  }
  // Padding lanes get a harmless plane (a pole with shear on it) and weight 0.
  for (size_t i = static_cast<size_t>(n); i < blocks * 4; ++i) {
    px[i / 4][i % 4] = 0.6f;
    pz[i / 4][i % 4] = 0.8f;
    lx[i / 4][i % 4] = 1.0f;
  }
  const float M[3] = {100.0f, 55.0f, 10.0f};
  const DirectionCosines* axes[3] = {&s.S1, &s.S2, &s.S3};
  double mean = 0.0;
  for (auto _ : state) {
    Float4 sum = Splat(0.0f);
    for (size_t b = 0; b < blocks; ++b) {
      Float4 tx = Splat(0.0f), ty = tx, tz = tx;
      for (int a = 0; a < 3; ++a) {
        const DirectionCosines& S = *axes[a];
        const Float4 c = (px[b] * S[1] + py[b] * S[2] + pz[b] * S[3]) * M[a];
        tx += c * S[1];
        ty += c * S[2];
        tz += c * S[3];
      }
      const Float4 sn = tx * px[b] + ty * py[b] + tz * pz[b];
      const Float4 ux = tx - sn * px[b], uy = ty - sn * py[b], uz = tz - sn * pz[b];
      const Float4 size = SquareRoot(ux * ux + uy * uy + uz * uz);
      Float4 cosine = (ux * lx[b] + uy * ly[b] + uz * lz[b]) / size;
      cosine = cosine > Splat(1.0f) ? Splat(1.0f) : cosine;
      cosine = cosine < Splat(-1.0f) ? Splat(-1.0f) : cosine;
      sum += ArcCosine(cosine) * Splat(57.29578f) * live[b];
    }
    float total = sum[0] + sum[1] + sum[2] + sum[3];
    benchmark::DoNotOptimize(total);
    mean = double(total) / n;
  }
  Rates(state, n);
  state.counters["mean_deg"] = mean;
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
  std::vector<Float4> px, py, pz, lx, ly, lz, fold, code, extra, weight;
  size_t blocks = 0;
  // From a batch of the trial: code and extra from the columns given (pole-angle data: the rule
  // and the Mohr term; Mohr data: the kind and whether reactivated), weights by place.
  Group(const mShearTrialKernel::SlipBatch& batch, const std::vector<double>* codes,
        const std::vector<double>* second, const std::vector<float>& weights) {
    blocks = (batch.count + 3) / 4;
    for (auto* v : {&px, &py, &pz, &lx, &ly, &lz, &fold, &code, &extra, &weight})
      v->assign(blocks, Splat(0.0f));
    for (size_t i = 0; i < blocks * 4; ++i) {
      const size_t b = i / 4, k = i % 4;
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
std::vector<float> BatchWeights(const Engine& e, const mShearTrialKernel::SlipBatch& batch) {
  std::vector<float> w(batch.count, 0.0f);
  for (size_t i = 0; i < e.TrialData.size(); ++i)
    if (batch.slot[i] >= 0) w[static_cast<size_t>(batch.slot[i])] = e.TrialData[i].weight;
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
  Float4 sx, sy, sz, normal, c1;
};
inline Stress ResolveOn(const Trial& t, Float4 px, Float4 py, Float4 pz) {
  Stress r{Splat(0.0f), Splat(0.0f), Splat(0.0f), Splat(t.mean), Splat(0.0f)};
  for (int a = 0; a < 3; ++a) {
    const Float4 c = px * t.S[a][0] + py * t.S[a][1] + pz * t.S[a][2];
    if (a == 0) r.c1 = c;
    const Float4 k = c * t.dev[a];
    r.sx += k * (c * px - t.S[a][0]);
    r.sy += k * (c * py - t.S[a][1]);
    r.sz += k * (c * pz - t.S[a][2]);
    r.normal += k * c;
  }
  return r;
}

Float4 Abs4(Float4 x) { return x < Splat(0.0f) ? -x : x; }

// Nearest whole number (|x| below 2^22).
Float4 Whole(Float4 x) { return (x + Splat(12582912.0f)) - Splat(12582912.0f); }

// The misfit angle in tenths of a degree, rounded: slip-angle data from the angle between the
// shear and the slip line (obtuse ones folded where the datum says so); pole-angle data from the
// angle a between the pole and sigma 1 by the datum's rule (the trial's PoleRule).
Float4 SlipTenths(const Group& g, size_t b, const Stress& r) {
  const Float4 size = SquareRoot(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
  Float4 cosine = (r.sx * g.lx[b] + r.sy * g.ly[b] + r.sz * g.lz[b]) / size;
  cosine = cosine > Splat(1.0f) ? Splat(1.0f) : cosine;
  cosine = cosine < Splat(-1.0f) ? Splat(-1.0f) : cosine;
  Float4 tenths = ArcCosine(cosine) * Splat(572.9578f);
  tenths = (g.fold[b] != Splat(0.0f)) & (tenths > Splat(900.0f)) ? Splat(1800.0f) - tenths : tenths;
  return Whole(tenths);
}

Float4 PoleTenths(const Group& g, size_t b, const Stress& r) {
  using mShearTrialKernel::PoleRule;
  Float4 cosine = Abs4(r.c1);
  cosine = cosine > Splat(1.0f) ? Splat(1.0f) : cosine;
  const Float4 A = ArcCosine(cosine) * Splat(572.9578f), d = Splat(900.0f) - A;
  const Float4 rule = g.code[b];
  Float4 m = Splat(0.0f);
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
  Float4 operator()(Float4 tenths) const {
    Float4 c = tenths < Splat(0.0f) ? Splat(0.0f) : tenths;
    c = c > Splat(1800.0f) ? Splat(1800.0f) : c;
    const Int4 k = __builtin_convertvector(c, Int4);
    return Float4{v[k[0]], v[k[1]], v[k[2]], v[k[3]]};
  }
};

// One decimal.
Float4 OneDecimal(Float4 x) { return Whole(x * Splat(10.0f)) / Splat(10.0f); }

// F1: the rounded misfit angle in degrees.
float ReferenceF1(const Group& slip, const Group& pole, const Trial& t) {
  Float4 sum = Splat(0.0f);
  for (size_t b = 0; b < slip.blocks; ++b) {
    const Stress r = ResolveOn(t, slip.px[b], slip.py[b], slip.pz[b]);
    sum += SlipTenths(slip, b, r) / Splat(10.0f) * slip.weight[b];
  }
  for (size_t b = 0; b < pole.blocks; ++b) {
    const Stress r = ResolveOn(t, pole.px[b], pole.py[b], pole.pz[b]);
    sum += PoleTenths(pole, b, r) / Splat(10.0f) * pole.weight[b];
  }
  return sum[0] + sum[1] + sum[2] + sum[3];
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

Float4 MohrTerms(const F5Constants& k, const Stress& r, Float4& Nn, Float4& Tn) {
  const Float4 T = SquareRoot(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
  const Float4 N = r.normal < Splat(0.0f) ? Splat(0.0f) : r.normal;
  Nn = Splat(100.0f) - (Splat(100.0f) - N) * Splat(100.0f) / Splat(k.delta);
  Tn = T * Splat(100.0f) / Splat(k.delta);
  const Float4 term = Nn - Tn + Splat(20.7106781f);
  return term * term;
}

float ReferenceF5(const Group& slip, const Group& pole, const Trial& t,
                  const HalfSineSquares& halfSine) {
  using mShearTrialKernel::MohrTerm;
  const F5Constants k(t);
  const Float4 angular = Splat((1.0f - k.r) * k.M), mohr = Splat(k.r * k.scale);
  Float4 sum = Splat(0.0f);
  for (size_t b = 0; b < slip.blocks; ++b) {
    const Stress r = ResolveOn(t, slip.px[b], slip.py[b], slip.pz[b]);
    Float4 Nn, Tn;
    const Float4 F = angular * halfSine(SlipTenths(slip, b, r)) + mohr * MohrTerms(k, r, Nn, Tn);
    sum += OneDecimal(F) * slip.weight[b];
  }
  for (size_t b = 0; b < pole.blocks; ++b) {
    const Stress r = ResolveOn(t, pole.px[b], pole.py[b], pole.pz[b]);
    Float4 Nn, Tn;
    const Float4 composite =
        angular * halfSine(PoleTenths(pole, b, r)) + mohr * MohrTerms(k, r, Nn, Tn);
    const Float4 kind = pole.extra[b];
    Float4 other = Splat(0.0f);
    other = kind == Splat(float(MohrTerm::Sum)) ? Nn + Tn : other;
    other = kind == Splat(float(MohrTerm::Offsets))
                ? Abs4(Nn - Splat(5.0f)) + Abs4(Tn - Splat(20.0f))
                : other;
    other = kind == Splat(float(MohrTerm::Shear)) ? Tn : other;
    other = kind == Splat(float(MohrTerm::Opposed)) ? Splat(100.0f) - Nn + Tn : other;
    other = other * other * Splat(k.scale);
    const Float4 F = kind == Splat(float(MohrTerm::Composite)) ? composite : other;
    sum += OneDecimal(F) * pole.weight[b];
  }
  return sum[0] + sum[1] + sum[2] + sum[3];
}

// F10: the Mohr distance (in hundredths of S1 - S3) rounded to one decimal: faults and shear
// joints to the nearest of the 11 tangent points of 25 to 35 degrees, a reactivated one to that
// point moved by a tenth of the diameter along the line through it and the datum; tension and
// compression joints to S3 or S1 on the axis. (Hybrid and unknown joints, absent from these
// data, are left out: the trial skips their terms in every block without them.)
float ReferenceF10(const Group& all, const Trial& t) {
  const float D = 100.0f - t.S3, radius = D / 2.0f, centre = t.S3 + radius;
  float pn[11], pt[11];
  for (int k = 0; k < 11; ++k) {
    const double a = (25 + k) * 3.14159265358979 / 180.0;
    pn[k] = centre - radius * static_cast<float>(std::sin(a));
    pt[k] = radius * static_cast<float>(std::cos(a));
  }
  const Float4 scale = Splat(100.0f / D), tenth = Splat(D / 10.0f);
  const float fault = float(mShearKernel::MohrKind::Fault);
  const float tension = float(mShearKernel::MohrKind::TensionPoint);
  const float compression = float(mShearKernel::MohrKind::CompressionPoint);
  Float4 sum = Splat(0.0f);
  for (size_t b = 0; b < all.blocks; ++b) {
    const Stress r = ResolveOn(t, all.px[b], all.py[b], all.pz[b]);
    const Float4 T = SquareRoot(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
    const Float4 N = r.normal < Splat(0.0f) ? Splat(0.0f) : r.normal;
    Float4 least = Splat(1e30f), Nf = Splat(0.0f), Tf = Splat(0.0f);
    for (int k = 0; k < 11; ++k) {
      const Float4 dn = N - pn[k], dt = T - pt[k], d2 = dn * dn + dt * dt;
      const Int4 nearer = d2 < least;
      least = nearer ? d2 : least;
      Nf = nearer ? Splat(pn[k]) : Nf;
      Tf = nearer ? Splat(pt[k]) : Tf;
    }
    const Float4 s = T == Tf ? Splat(0.0f) : (N - Nf) / (T - Tf);
    const Float4 secant = SquareRoot(Splat(1.0f) + s * s);
    const Float4 dn = tenth * s / secant, dt = tenth / secant;
    const Int4 up = (s > Splat(0.0f)) & (N >= Nf);
    const Float4 mn = up ? N - Nf - dn : N - Nf + dn, mt = up ? T - Tf - dt : T - Tf + dt;
    const Float4 moved = SquareRoot(mn * mn + mt * mt);
    const Float4 kind = all.code[b];
    const Float4 pointN = kind == Splat(tension) ? Splat(t.S3) : Splat(100.0f);
    const Float4 toPoint = SquareRoot((N - pointN) * (N - pointN) + T * T);
    Float4 distance = Splat(0.0f);
    distance = kind == Splat(fault)
                   ? (all.extra[b] != Splat(0.0f) ? moved : SquareRoot(least))
                   : distance;
    distance = (kind == Splat(tension)) | (kind == Splat(compression)) ? toPoint : distance;
    sum += OneDecimal(distance * scale) * all.weight[b];
  }
  return sum[0] + sum[1] + sum[2] + sum[3];
}

void BM_MinimalTrialLoopFloat4(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0)), function = static_cast<int>(state.range(1));
  Setup s(n, function);
  s.engine.PrepareTrials();
  const Engine& e = s.engine;
  const Group slip(e.TrialBatch, nullptr, nullptr, BatchWeights(e, e.TrialBatch));
  const Group pole(e.TrialPoleBatch, &e.TrialPoleBatch.rule, &e.TrialPoleBatch.term,
                   BatchWeights(e, e.TrialPoleBatch));
  const Group all(e.TrialMohrBatch, &e.TrialMohrBatch.mohr, &e.TrialMohrBatch.reactivated,
                  BatchWeights(e, e.TrialMohrBatch));
  float weights = 0.0f;
  for (const auto& d : e.TrialData) weights += d.weight;
  const Trial t(s);
  const HalfSineSquares halfSine;
  float F = 0.0f;
  for (auto _ : state) {
    const float sum = function == 1   ? ReferenceF1(slip, pole, t)
                      : function == 5 ? ReferenceF5(slip, pole, t, halfSine)
                                      : ReferenceF10(all, t);
    benchmark::DoNotOptimize(sum);
    F = sum / weights;
  }
  // The trial's F beside it (their agreement).
  float trialF = 0.0f;
  DirectionCosines a = s.S1, b = s.S2, c = s.S3;
  s.engine.TrialValue(a, b, c, 0.5f, 0.1f, 1, trialF);
  Rates(state, n);
  state.counters["F"] = F;
  state.counters["trial_F"] = trialF;
}

}  // namespace

BENCHMARK(BM_MinimalMisfitLoop)->Arg(100)->Arg(1000)->Arg(10000)->ArgNames({"data"})->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_MinimalMisfitLoopFloat4)->Arg(100)->Arg(1000)->Arg(10000)->ArgNames({"data"})->Unit(
    benchmark::kMicrosecond);
BENCHMARK(BM_MinimalTrialLoopFloat4)
    ->ArgsProduct({{100, 1000, 10000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrialTensorValue)
    ->ArgsProduct({{100, 1000, 10000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OptimisationCall)
    ->ArgsProduct({{1000}, {1, 5, 10}})
    ->ArgNames({"data", "F"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
