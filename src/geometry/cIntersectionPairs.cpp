#include "geometry/cIntersectionPairs.h"

#include <cmath>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define ORVANE_PAIRS_AVX2 1
#endif

namespace {

// Products gathered before they are handed on; a block holds at most this many.
constexpr int kBlock = 1024;

struct Columns {
    const double *x, *y, *z;
    const float *vx, *vy, *vz;
};

// The gathered products of the pairs of one axis, handed on when the buffer is full and at the
// end of the axis.
struct Sink {
    std::vector<float> x, y, z;
    int n = 0;
    const std::function<void(const cIntersectionPairs::Block&)>* block = nullptr;
    Sink() : x(kBlock + 8), y(kBlock + 8), z(kBlock + 8) {}
    void Flush()
    {
        if (n > 0) (*block)(cIntersectionPairs::Block{x.data(), y.data(), z.data(), n});
        n = 0;
    }
};

// One pair at a time: the cosine test, then the product of the single-precision cosines, as
// cOrvaneSub::vec makes it (identical axes give the zero vector).
inline void OnePair(const Columns& c, int a, int b, double lo, double hi, const std::function<bool(int, int)>& near,
                    Sink& s)
{
    const double d = std::fabs(c.x[a] * c.x[b] + c.y[a] * c.y[b] + c.z[a] * c.z[b]);
    if (!(d < lo)) {
        if (d > hi || !near(a, b)) return;
    }
    float o1 = 0.0f, o2 = 0.0f, o3 = 0.0f;
    if (!(c.vx[a] == c.vx[b] && c.vy[a] == c.vy[b] && c.vz[a] == c.vz[b])) {
        const double a1 = c.vx[a], a2 = c.vy[a], a3 = c.vz[a];
        const double b1 = c.vx[b], b2 = c.vy[b], b3 = c.vz[b];
        o1 = static_cast<float>(a2 * b3 - a3 * b2);
        o2 = static_cast<float>(a3 * b1 - a1 * b3);
        o3 = static_cast<float>(a1 * b2 - a2 * b1);
        const double q1 = o1, q2 = o2, q3 = o3;
        const float r = static_cast<float>(std::sqrt(q1 * q1 + q2 * q2 + q3 * q3));
        if (r != 0.0f) {
            o1 = static_cast<float>(static_cast<double>(o1) / r);
            o2 = static_cast<float>(static_cast<double>(o2) / r);
            o3 = static_cast<float>(static_cast<double>(o3) / r);
        }
    }
    s.x[static_cast<std::size_t>(s.n)] = o1;
    s.y[static_cast<std::size_t>(s.n)] = o2;
    s.z[static_cast<std::size_t>(s.n)] = o3;
    ++s.n;
}

void PairsOfAxis(const Columns& c, int a, int n, double lo, double hi, const std::function<bool(int, int)>& near,
                 Sink& s)
{
    for (int b = a + 1; b < n; ++b) {
        if (s.n >= kBlock) s.Flush();
        OnePair(c, a, b, lo, hi, near, s);
    }
}

#ifdef ORVANE_PAIRS_AVX2
// Lanes of the set bits of a 4-bit mask moved to the front, for packing the counted products.
struct PackTable {
    alignas(16) std::int32_t lanes[16][4];
    PackTable()
    {
        for (int m = 0; m < 16; ++m) {
            int k = 0;
            for (int i = 0; i < 4; ++i)
                if (m & (1 << i)) lanes[m][k++] = i;
            while (k < 4) lanes[m][k++] = 0;
        }
    }
};
const PackTable kPack;

// Four pairs at a time with the same operations: the division of a single-precision value by a
// single-precision length made in double and rounded to single precision is the single-precision
// division, so it runs in single precision.
__attribute__((target("avx2"))) void PairsOfAxisAvx2(const Columns& c, int a, int n, double lo, double hi,
                                                     const std::function<bool(int, int)>& near, Sink& s)
{
    const __m256d ax = _mm256_set1_pd(c.x[a]), ay = _mm256_set1_pd(c.y[a]), az = _mm256_set1_pd(c.z[a]);
    const __m256d a1 = _mm256_set1_pd(c.vx[a]), a2 = _mm256_set1_pd(c.vy[a]), a3 = _mm256_set1_pd(c.vz[a]);
    const __m128 f1 = _mm_set1_ps(c.vx[a]), f2 = _mm_set1_ps(c.vy[a]), f3 = _mm_set1_ps(c.vz[a]);
    const __m256d vlo = _mm256_set1_pd(lo), vhi = _mm256_set1_pd(hi);
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m128 zero = _mm_setzero_ps();
    int b = a + 1;
    for (; b + 4 <= n; b += 4) {
        if (s.n > kBlock - 4) s.Flush();
        const __m256d dot = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(ax, _mm256_loadu_pd(c.x + b)),
                                                        _mm256_mul_pd(ay, _mm256_loadu_pd(c.y + b))),
                                          _mm256_mul_pd(az, _mm256_loadu_pd(c.z + b)));
        const __m256d d = _mm256_and_pd(dot, absMask);
        const int in = _mm256_movemask_pd(_mm256_cmp_pd(d, vlo, _CMP_LT_OQ));
        const int out = _mm256_movemask_pd(_mm256_cmp_pd(d, vhi, _CMP_GT_OQ));
        if ((in | out) != 0xF) {
            // A cosine within the margin (or not a number): these four pair by pair.
            for (int k = 0; k < 4; ++k) OnePair(c, a, b + k, lo, hi, near, s);
            continue;
        }
        if (in == 0) continue;
        const __m128 g1 = _mm_loadu_ps(c.vx + b), g2 = _mm_loadu_ps(c.vy + b), g3 = _mm_loadu_ps(c.vz + b);
        const __m256d b1 = _mm256_cvtps_pd(g1), b2 = _mm256_cvtps_pd(g2), b3 = _mm256_cvtps_pd(g3);
        __m128 o1 = _mm256_cvtpd_ps(_mm256_sub_pd(_mm256_mul_pd(a2, b3), _mm256_mul_pd(a3, b2)));
        __m128 o2 = _mm256_cvtpd_ps(_mm256_sub_pd(_mm256_mul_pd(a3, b1), _mm256_mul_pd(a1, b3)));
        __m128 o3 = _mm256_cvtpd_ps(_mm256_sub_pd(_mm256_mul_pd(a1, b2), _mm256_mul_pd(a2, b1)));
        const __m256d q1 = _mm256_cvtps_pd(o1), q2 = _mm256_cvtps_pd(o2), q3 = _mm256_cvtps_pd(o3);
        const __m128 r = _mm256_cvtpd_ps(_mm256_sqrt_pd(
            _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(q1, q1), _mm256_mul_pd(q2, q2)), _mm256_mul_pd(q3, q3))));
        const __m128 divide = _mm_cmpneq_ps(r, zero);
        o1 = _mm_blendv_ps(o1, _mm_div_ps(o1, r), divide);
        o2 = _mm_blendv_ps(o2, _mm_div_ps(o2, r), divide);
        o3 = _mm_blendv_ps(o3, _mm_div_ps(o3, r), divide);
        const __m128 same = _mm_and_ps(_mm_and_ps(_mm_cmpeq_ps(f1, g1), _mm_cmpeq_ps(f2, g2)), _mm_cmpeq_ps(f3, g3));
        o1 = _mm_andnot_ps(same, o1);
        o2 = _mm_andnot_ps(same, o2);
        o3 = _mm_andnot_ps(same, o3);
        const __m128i pack = _mm_load_si128(reinterpret_cast<const __m128i*>(kPack.lanes[in]));
        const auto at = static_cast<std::size_t>(s.n);
        _mm_storeu_ps(s.x.data() + at, _mm_permutevar_ps(o1, pack));
        _mm_storeu_ps(s.y.data() + at, _mm_permutevar_ps(o2, pack));
        _mm_storeu_ps(s.z.data() + at, _mm_permutevar_ps(o3, pack));
        s.n += __builtin_popcount(static_cast<unsigned>(in));
    }
    for (; b < n; ++b) {
        if (s.n >= kBlock) s.Flush();
        OnePair(c, a, b, lo, hi, near, s);
    }
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void cIntersectionPairs::Reserve(std::size_t n)
{
    for (auto* v : {&x_, &y_, &z_}) v->reserve(n);
    for (auto* v : {&vx_, &vy_, &vz_}) v->reserve(n);
}

void cIntersectionPairs::Add(const DirectionCosines& v)
{
    const double len = std::sqrt(static_cast<double>(v[1]) * v[1] + static_cast<double>(v[2]) * v[2] +
                                 static_cast<double>(v[3]) * v[3]);
    x_.push_back(len > 0.0 ? v[1] / len : 0.0);
    y_.push_back(len > 0.0 ? v[2] / len : 0.0);
    z_.push_back(len > 0.0 ? v[3] / len : 0.0);
    vx_.push_back(v[1]);
    vy_.push_back(v[2]);
    vz_.push_back(v[3]);
}

bool cIntersectionPairs::Visit(double cosLow, double cosHigh, const std::function<bool(int, int)>& near,
                               const std::function<bool(int)>& outer,
                               const std::function<void(const Block&)>& block) const
{
    const Columns c{x_.data(), y_.data(), z_.data(), vx_.data(), vy_.data(), vz_.data()};
    const int n = static_cast<int>(vx_.size());
    Sink s;
    s.block = &block;
    for (int a = 0; a < n; ++a) {
        if (outer && !outer(a)) return false;
#ifdef ORVANE_PAIRS_AVX2
        if (HasAvx2()) {
            PairsOfAxisAvx2(c, a, n, cosLow, cosHigh, near, s);
            s.Flush();
            continue;
        }
#endif
        PairsOfAxis(c, a, n, cosLow, cosHigh, near, s);
        s.Flush();
    }
    return true;
}
