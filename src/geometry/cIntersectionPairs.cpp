#include "geometry/cIntersectionPairs.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The 512-bit conversions of GCC's headers start from a deliberately undefined register, which
// its flow analysis takes for an uninitialised value where they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#define ORVANE_PAIRS_AVX2 1
#endif

namespace {

// Products gathered before they are handed on; a block holds at most this many.
constexpr int kBlock = 1024;

struct Columns {
    const double *x, *y, *z;
    const float *vx, *vy, *vz;
    const double *dx = nullptr, *dy = nullptr, *dz = nullptr;
};

// The gathered products of the pairs of one axis, handed on when the buffer is full and at the
// end of the axis. A recording sink keeps every block of its axis instead, with where each ends,
// to hand them on later in the same blocks (HandOn).
struct Sink {
    std::vector<float> x, y, z;
    int n = 0;
    std::size_t base = 0;  // where the block being gathered starts (0 unless recording)
    bool recording = false;
    std::vector<std::size_t> ends;
    const std::function<void(const cIntersectionPairs::Block&)>* block = nullptr;
    Sink() : x(kBlock + 8), y(kBlock + 8), z(kBlock + 8) {}
    void Flush()
    {
        if (n > 0 && !recording) (*block)(cIntersectionPairs::Block{x.data(), y.data(), z.data(), n});
        if (n > 0 && recording) {
            base += static_cast<std::size_t>(n);
            ends.push_back(base);
            const std::size_t need = base + kBlock + 8;
            if (x.size() < need) {
                const std::size_t size = std::max(need, 2 * x.size());
                for (auto* v : {&x, &y, &z}) v->resize(size);
            }
        }
        n = 0;
    }
    void Record()
    {
        recording = true;
        base = 0;
        n = 0;
        ends.clear();
    }
    void HandOn(const std::function<void(const cIntersectionPairs::Block&)>& to) const
    {
        std::size_t start = 0;
        for (const std::size_t end : ends) {
            to(cIntersectionPairs::Block{x.data() + start, y.data() + start, z.data() + start,
                                         static_cast<int>(end - start)});
            start = end;
        }
    }
};

// One pair at a time: the cosine test, then the product of the single-precision cosines, as
// cOrvaneSub::vec makes it (identical axes give the zero vector). False when the pair does not
// count.
inline bool PairProduct(const Columns& c, int a, int b, double lo, double hi,
                        const std::function<bool(int, int)>& near, float& o1, float& o2, float& o3)
{
    const double d = std::fabs(c.x[a] * c.x[b] + c.y[a] * c.y[b] + c.z[a] * c.z[b]);
    if (!(d < lo)) {
        if (d > hi || !near(a, b)) return false;
    }
    o1 = o2 = o3 = 0.0f;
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
    return true;
}

inline void OnePair(const Columns& c, int a, int b, double lo, double hi, const std::function<bool(int, int)>& near,
                    Sink& s)
{
    float o1 = 0.0f, o2 = 0.0f, o3 = 0.0f;
    if (!PairProduct(c, a, b, lo, hi, near, o1, o2, o3)) return;
    const std::size_t at = s.base + static_cast<std::size_t>(s.n);
    s.x[at] = o1;
    s.y[at] = o2;
    s.z[at] = o3;
    ++s.n;
}

// A product added in the half-space of the reference, in pair order.
inline void AddSigned(const std::array<double, 3>& ref, float o1, float o2, float o3, cIntersectionPairs::Sum& sum)
{
    const double v1 = o1, v2 = o2, v3 = o3;
    const double sign = v1 * ref[0] + v2 * ref[1] + v3 * ref[2] < 0.0 ? -1.0 : 1.0;
    sum.x += sign * v1;
    sum.y += sign * v2;
    sum.z += sign * v3;
    ++sum.count;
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
// From b on (b - a - 1 a multiple of four: the groups of four start where they would from a + 1).
__attribute__((target("avx2"))) void PairsOfAxisAvx2(const Columns& c, int a, int b, int n, double lo, double hi,
                                                     const std::function<bool(int, int)>& near, Sink& s)
{
    const __m256d ax = _mm256_set1_pd(c.x[a]), ay = _mm256_set1_pd(c.y[a]), az = _mm256_set1_pd(c.z[a]);
    const __m256d a1 = _mm256_set1_pd(c.vx[a]), a2 = _mm256_set1_pd(c.vy[a]), a3 = _mm256_set1_pd(c.vz[a]);
    const __m128 f1 = _mm_set1_ps(c.vx[a]), f2 = _mm_set1_ps(c.vy[a]), f3 = _mm_set1_ps(c.vz[a]);
    const __m256d vlo = _mm256_set1_pd(lo), vhi = _mm256_set1_pd(hi);
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m128 zero = _mm_setzero_ps();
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
        const auto at = s.base + static_cast<std::size_t>(s.n);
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

// Sums in eight lanes of double, carried from one axis to the next: lane k takes the pairs k of
// the eight-pair steps.
struct SumLanes {
    alignas(64) double x[8] = {}, y[8] = {}, z[8] = {};
};

#define ORVANE_AVX2_INLINE __attribute__((target("avx2,fma"), always_inline)) inline

// The cosine test of four pairs from b against the unit axis (ax, ay, az): the masks of those
// that count (in) and of those that do not (out).
ORVANE_AVX2_INLINE void TestFour(const Columns& c, int b, __m256d ax, __m256d ay, __m256d az, __m256d lo,
                                 __m256d hi, __m256d& in, __m256d& out)
{
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d dot = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(ax, _mm256_loadu_pd(c.x + b)),
                                                    _mm256_mul_pd(ay, _mm256_loadu_pd(c.y + b))),
                                      _mm256_mul_pd(az, _mm256_loadu_pd(c.z + b)));
    const __m256d d = _mm256_and_pd(dot, absMask);
    in = _mm256_cmp_pd(d, lo, _CMP_LT_OQ);
    out = _mm256_cmp_pd(d, hi, _CMP_GT_OQ);
}

// The products of the axis (a1, a2, a3) with four axes from b, in double, rounded to single
// precision. The products of two single-precision values are exact in double, so a fused
// multiply-subtract rounds the difference once, as the subtraction of the two products does.
ORVANE_AVX2_INLINE void CrossFour(const Columns& c, int b, __m256d a1, __m256d a2, __m256d a3, __m128& o1,
                                  __m128& o2, __m128& o3)
{
    const __m256d b1 = _mm256_loadu_pd(c.dx + b), b2 = _mm256_loadu_pd(c.dy + b), b3 = _mm256_loadu_pd(c.dz + b);
    o1 = _mm256_cvtpd_ps(_mm256_fmsub_pd(a2, b3, _mm256_mul_pd(a3, b2)));
    o2 = _mm256_cvtpd_ps(_mm256_fmsub_pd(a3, b1, _mm256_mul_pd(a1, b3)));
    o3 = _mm256_cvtpd_ps(_mm256_fmsub_pd(a1, b2, _mm256_mul_pd(a2, b1)));
}

// Their lengths in double (the squares of single-precision values are exact, so fused
// multiply-adds round each sum once, as the additions do), rounded to single precision; a pair
// outside the mask in gets an infinite length, so that its quotients are 0.
ORVANE_AVX2_INLINE __m128 LengthFour(__m128 o1, __m128 o2, __m128 o3, __m256d in)
{
    const __m256d q1 = _mm256_cvtps_pd(o1), q2 = _mm256_cvtps_pd(o2), q3 = _mm256_cvtps_pd(o3);
    const __m256d len =
        _mm256_sqrt_pd(_mm256_fmadd_pd(q3, q3, _mm256_fmadd_pd(q2, q2, _mm256_mul_pd(q1, q1))));
    return _mm256_cvtpd_ps(_mm256_blendv_pd(_mm256_set1_pd(HUGE_VAL), len, in));
}

// Four unit products signed by the reference (r1, r2, r3) and added into the sums (those of
// the pairs that do not count are 0).
ORVANE_AVX2_INLINE void AddFour(__m128 o1, __m128 o2, __m128 o3, __m256d r1, __m256d r2, __m256d r3, __m256d& sx,
                                __m256d& sy, __m256d& sz)
{
    const __m256d signBit = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(0x8000000000000000ULL)));
    const __m256d v1 = _mm256_cvtps_pd(o1), v2 = _mm256_cvtps_pd(o2), v3 = _mm256_cvtps_pd(o3);
    const __m256d side =
        _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(v1, r1), _mm256_mul_pd(v2, r2)), _mm256_mul_pd(v3, r3));
    const __m256d flip = _mm256_and_pd(_mm256_cmp_pd(side, _mm256_setzero_pd(), _CMP_LT_OQ), signBit);
    sx = _mm256_add_pd(sx, _mm256_xor_pd(v1, flip));
    sy = _mm256_add_pd(sy, _mm256_xor_pd(v2, flip));
    sz = _mm256_add_pd(sz, _mm256_xor_pd(v3, flip));
}

// The counted products of four pairs (the set bits of mask) packed onto the gathered ones.
ORVANE_AVX2_INLINE void KeepFour(__m128 o1, __m128 o2, __m128 o3, int mask, Sink& s)
{
    const __m128i pack = _mm_load_si128(reinterpret_cast<const __m128i*>(kPack.lanes[mask]));
    const auto at = static_cast<std::size_t>(s.n);
    _mm_storeu_ps(s.x.data() + at, _mm_permutevar_ps(o1, pack));
    _mm_storeu_ps(s.y.data() + at, _mm_permutevar_ps(o2, pack));
    _mm_storeu_ps(s.z.data() + at, _mm_permutevar_ps(o3, pack));
    s.n += __builtin_popcount(static_cast<unsigned>(mask));
}

// One pair at a time: its product, when it counts, into the serial sum (and the gathered ones).
template <bool Keep>
void SumOnePair(const Columns& c, int a, int b, double lo, double hi, const std::array<double, 3>& ref,
                const std::function<bool(int, int)>& near, cIntersectionPairs::Sum& serial, Sink& s)
{
    float o1 = 0.0f, o2 = 0.0f, o3 = 0.0f;
    if (!PairProduct(c, a, b, lo, hi, near, o1, o2, o3)) return;
    AddSigned(ref, o1, o2, o3, serial);
    if constexpr (Keep) {
        if (s.n >= kBlock) s.Flush();
        s.x[static_cast<std::size_t>(s.n)] = o1;
        s.y[static_cast<std::size_t>(s.n)] = o2;
        s.z[static_cast<std::size_t>(s.n)] = o3;
        ++s.n;
    }
}

// The pairs of axis a with the axes from b on, eight at a time while eight remain before end,
// each product made as PairsOfAxisAvx2 makes it, then signed by the reference and added into
// eight lanes of double (no branch per pair). Pairs
// within the margin of the limit go one at a time into the serial sum. With Keep the counted
// products are also gathered into s in pair order. Answers the axis where it stopped: the few
// left before the last axis go one at a time (SumOnePair).
template <bool Keep>
__attribute__((target("avx2,fma"))) int SumPairsOfAxisAvx2(const Columns& c, int a, int b, int end, double lo,
                                                           double hi, const std::array<double, 3>& ref,
                                                           const std::function<bool(int, int)>& near,
                                                           SumLanes& lanes, cIntersectionPairs::Sum& serial, Sink& s)
{
    const __m256d ax = _mm256_set1_pd(c.x[a]), ay = _mm256_set1_pd(c.y[a]), az = _mm256_set1_pd(c.z[a]);
    const __m256d a1 = _mm256_set1_pd(c.vx[a]), a2 = _mm256_set1_pd(c.vy[a]), a3 = _mm256_set1_pd(c.vz[a]);
    const __m256d r1 = _mm256_set1_pd(ref[0]), r2 = _mm256_set1_pd(ref[1]), r3 = _mm256_set1_pd(ref[2]);
    const __m256d vlo = _mm256_set1_pd(lo), vhi = _mm256_set1_pd(hi);
    __m256d sxL = _mm256_load_pd(lanes.x), syL = _mm256_load_pd(lanes.y), szL = _mm256_load_pd(lanes.z);
    __m256d sxH = _mm256_load_pd(lanes.x + 4), syH = _mm256_load_pd(lanes.y + 4), szH = _mm256_load_pd(lanes.z + 4);
    long long counted = 0;
    for (; b + 8 <= end; b += 8) {
        __m256d inL, outL, inH, outH;
        TestFour(c, b, ax, ay, az, vlo, vhi, inL, outL);
        TestFour(c, b + 4, ax, ay, az, vlo, vhi, inH, outH);
        const int in = _mm256_movemask_pd(inL) | (_mm256_movemask_pd(inH) << 4);
        const int out = _mm256_movemask_pd(outL) | (_mm256_movemask_pd(outH) << 4);
        if ((in | out) != 0xFF) {
            // A cosine within the margin (or not a number): these eight pair by pair.
            for (int k = 0; k < 8; ++k) SumOnePair<Keep>(c, a, b + k, lo, hi, ref, near, serial, s);
            continue;
        }
        if (in == 0) continue;
        __m128 l1, l2, l3, h1, h2, h3;
        CrossFour(c, b, a1, a2, a3, l1, l2, l3);
        CrossFour(c, b + 4, a1, a2, a3, h1, h2, h3);
        // The division of a single-precision value by a single-precision length made in double
        // and rounded to single precision is the single-precision division: eight at once. A
        // counted pair here is more than a hair from parallel, so its length is never 0.
        const __m256 r = _mm256_set_m128(LengthFour(h1, h2, h3, inH), LengthFour(l1, l2, l3, inL));
        const __m256 o1 = _mm256_div_ps(_mm256_set_m128(h1, l1), r);
        const __m256 o2 = _mm256_div_ps(_mm256_set_m128(h2, l2), r);
        const __m256 o3 = _mm256_div_ps(_mm256_set_m128(h3, l3), r);
        const __m128 lo1 = _mm256_castps256_ps128(o1), lo2 = _mm256_castps256_ps128(o2),
                     lo3 = _mm256_castps256_ps128(o3);
        const __m128 hi1 = _mm256_extractf128_ps(o1, 1), hi2 = _mm256_extractf128_ps(o2, 1),
                     hi3 = _mm256_extractf128_ps(o3, 1);
        AddFour(lo1, lo2, lo3, r1, r2, r3, sxL, syL, szL);
        AddFour(hi1, hi2, hi3, r1, r2, r3, sxH, syH, szH);
        counted += __builtin_popcount(static_cast<unsigned>(in));
        if constexpr (Keep) {
            if (s.n > kBlock - 8) s.Flush();
            KeepFour(lo1, lo2, lo3, in & 0xF, s);
            KeepFour(hi1, hi2, hi3, in >> 4, s);
        }
    }
    _mm256_store_pd(lanes.x, sxL);
    _mm256_store_pd(lanes.y, syL);
    _mm256_store_pd(lanes.z, szL);
    _mm256_store_pd(lanes.x + 4, sxH);
    _mm256_store_pd(lanes.y + 4, syH);
    _mm256_store_pd(lanes.z + 4, szH);
    serial.count += counted;
    return b;
}

// The bound that lets the sense of a product be read before its division. The quotients of a
// product o (of length len, in double) by its single-precision length each carry a relative error
// under 2^-23 (the rounding of the length and their own), the dot products with the reference
// made in double in any order theirs under 2^-50; so the dot product of o with ref and that of
// the quotients with ref have the same sign whenever the former exceeds, in magnitude,
// 2^-23 |o| |ref| <= 2^-23 len (|r1| + |r2| + |r3|). Taken here eight times over.
inline double SureSide(const std::array<double, 3>& ref)
{
    return std::ldexp(std::fabs(ref[0]) + std::fabs(ref[1]) + std::fabs(ref[2]), -20);
}

// The same pairs, eight at a time in the 512-bit registers: every lane takes the operations the
// eight-pair step of SumPairsOfAxisAvx2 gives it, and the signed products go into the same eight
// lanes of the sums in the same order, so that the sums are the same to the bit. The masks of
// the comparisons take the place of the blends, and the sense of each product is read before its
// division (where SureSide allows, as nearly always) and put onto the divisor.
#define ORVANE_AVX512_TARGET __attribute__((target("avx512f,avx512vl,avx512dq,avx2,fma")))

template <bool Keep>
ORVANE_AVX512_TARGET int SumPairsOfAxisAvx512(const Columns& c, int a, int b, int end, double lo, double hi,
                                              const std::array<double, 3>& ref,
                                              const std::function<bool(int, int)>& near, SumLanes& lanes,
                                              cIntersectionPairs::Sum& serial, Sink& s)
{
    const double *cx = c.x, *cy = c.y, *cz = c.z, *dx = c.dx, *dy = c.dy, *dz = c.dz;
    const __m512d ax = _mm512_set1_pd(cx[a]), ay = _mm512_set1_pd(cy[a]), az = _mm512_set1_pd(cz[a]);
    const __m512d a1 = _mm512_set1_pd(dx[a]), a2 = _mm512_set1_pd(dy[a]), a3 = _mm512_set1_pd(dz[a]);
    const __m512d r1 = _mm512_set1_pd(ref[0]), r2 = _mm512_set1_pd(ref[1]), r3 = _mm512_set1_pd(ref[2]);
    const __m512d vlo = _mm512_set1_pd(lo), vhi = _mm512_set1_pd(hi);
    const __m512d zero = _mm512_setzero_pd();
    const __m512d signBit = _mm512_castsi512_pd(_mm512_set1_epi64(static_cast<long long>(0x8000000000000000ULL)));
    const __m256 signBitF = _mm256_castsi256_ps(_mm256_set1_epi32(static_cast<int>(0x80000000u)));
    const __m512d sure = _mm512_set1_pd(SureSide(ref));
    __m512d sx = _mm512_load_pd(lanes.x), sy = _mm512_load_pd(lanes.y), sz = _mm512_load_pd(lanes.z);
    long long counted = 0;
    for (; b + 8 <= end; b += 8) {
        const __m512d dot = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(ax, _mm512_loadu_pd(cx + b)),
                                                        _mm512_mul_pd(ay, _mm512_loadu_pd(cy + b))),
                                          _mm512_mul_pd(az, _mm512_loadu_pd(cz + b)));
        const __m512d d = _mm512_abs_pd(dot);
        const __mmask8 in = _mm512_cmp_pd_mask(d, vlo, _CMP_LT_OQ);
        const __mmask8 out = _mm512_cmp_pd_mask(d, vhi, _CMP_GT_OQ);
        if (static_cast<unsigned>(in | out) != 0xFFu) {
            // A cosine within the margin (or not a number): these eight pair by pair.
            for (int k = 0; k < 8; ++k) SumOnePair<Keep>(c, a, b + k, lo, hi, ref, near, serial, s);
            continue;
        }
        if (in == 0) continue;
        const __m512d b1 = _mm512_loadu_pd(dx + b), b2 = _mm512_loadu_pd(dy + b), b3 = _mm512_loadu_pd(dz + b);
        const __m256 o1 = _mm512_cvtpd_ps(_mm512_fmsub_pd(a2, b3, _mm512_mul_pd(a3, b2)));
        const __m256 o2 = _mm512_cvtpd_ps(_mm512_fmsub_pd(a3, b1, _mm512_mul_pd(a1, b3)));
        const __m256 o3 = _mm512_cvtpd_ps(_mm512_fmsub_pd(a1, b2, _mm512_mul_pd(a2, b1)));
        const __m512d q1 = _mm512_cvtps_pd(o1), q2 = _mm512_cvtps_pd(o2), q3 = _mm512_cvtps_pd(o3);
        const __m512d len =
            _mm512_sqrt_pd(_mm512_fmadd_pd(q3, q3, _mm512_fmadd_pd(q2, q2, _mm512_mul_pd(q1, q1))));
        // The pairs that do not count take no part from here on: their quotients are never added.
        const __m256 r = _mm512_cvtpd_ps(len);
        // The side of the reference each quotient lies on, read from the product before its
        // division where that is far enough from the reference's plane (see SureSide).
        const __m512d early = _mm512_fmadd_pd(q3, r3, _mm512_fmadd_pd(q2, r2, _mm512_mul_pd(q1, r1)));
        __mmask8 flip = _mm512_cmp_pd_mask(early, zero, _CMP_LT_OQ);
        const bool unsure =
            _mm512_mask_cmp_pd_mask(in, _mm512_abs_pd(early), _mm512_mul_pd(len, sure), _CMP_LE_OQ) != 0;
        if (Keep || unsure) {
            const __m256 n1 = _mm256_div_ps(o1, r), n2 = _mm256_div_ps(o2, r), n3 = _mm256_div_ps(o3, r);
            const __m512d v1 = _mm512_cvtps_pd(n1), v2 = _mm512_cvtps_pd(n2), v3 = _mm512_cvtps_pd(n3);
            if (unsure) {
                const __m512d side = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(v1, r1), _mm512_mul_pd(v2, r2)),
                                                   _mm512_mul_pd(v3, r3));
                flip = _mm512_cmp_pd_mask(side, zero, _CMP_LT_OQ);
            }
            sx = _mm512_mask_add_pd(sx, in, sx, _mm512_mask_xor_pd(v1, flip, v1, signBit));
            sy = _mm512_mask_add_pd(sy, in, sy, _mm512_mask_xor_pd(v2, flip, v2, signBit));
            sz = _mm512_mask_add_pd(sz, in, sz, _mm512_mask_xor_pd(v3, flip, v3, signBit));
            if constexpr (Keep) {
                const int kept = __builtin_popcount(static_cast<unsigned>(in));
                if (s.n > kBlock - 8) s.Flush();
                const auto at = static_cast<std::size_t>(s.n);
                _mm256_storeu_ps(s.x.data() + at, _mm256_maskz_compress_ps(in, n1));
                _mm256_storeu_ps(s.y.data() + at, _mm256_maskz_compress_ps(in, n2));
                _mm256_storeu_ps(s.z.data() + at, _mm256_maskz_compress_ps(in, n3));
                s.n += kept;
            }
        } else {
            // Divided by the length with its sign turned, a quotient comes out turned.
            const __m256 rs = _mm256_mask_xor_ps(r, flip, r, signBitF);
            sx = _mm512_mask_add_pd(sx, in, sx, _mm512_cvtps_pd(_mm256_div_ps(o1, rs)));
            sy = _mm512_mask_add_pd(sy, in, sy, _mm512_cvtps_pd(_mm256_div_ps(o2, rs)));
            sz = _mm512_mask_add_pd(sz, in, sz, _mm512_cvtps_pd(_mm256_div_ps(o3, rs)));
        }
        counted += __builtin_popcount(static_cast<unsigned>(in));
    }
    _mm512_store_pd(lanes.x, sx);
    _mm512_store_pd(lanes.y, sy);
    _mm512_store_pd(lanes.z, sz);
    serial.count += counted;
    return b;
}

// The pairs of PairsOfAxisAvx2, eight at a time in the 512-bit registers: every pair takes the
// same operations, and each half of eight is gathered as that function gathers its group of four
// (the buffer handed on at the same places), so that every block is the same to the bit.
// The eight-pair steps from b (b - a - 1 a multiple of eight) that end by end; answers where
// they stopped.
ORVANE_AVX512_TARGET int PairsOfAxisAvx512(const Columns& c, int a, int b, int end, double lo, double hi,
                                           const std::function<bool(int, int)>& near, Sink& s)
{
    const double *cx = c.x, *cy = c.y, *cz = c.z, *dx = c.dx, *dy = c.dy, *dz = c.dz;
    const __m512d ax = _mm512_set1_pd(cx[a]), ay = _mm512_set1_pd(cy[a]), az = _mm512_set1_pd(cz[a]);
    const __m512d a1 = _mm512_set1_pd(dx[a]), a2 = _mm512_set1_pd(dy[a]), a3 = _mm512_set1_pd(dz[a]);
    const __m256 f1 = _mm256_set1_ps(c.vx[a]), f2 = _mm256_set1_ps(c.vy[a]), f3 = _mm256_set1_ps(c.vz[a]);
    const __m512d vlo = _mm512_set1_pd(lo), vhi = _mm512_set1_pd(hi);
    const __m256 zero = _mm256_setzero_ps();
    for (; b + 8 <= end; b += 8) {
        const __m512d dot = _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(ax, _mm512_loadu_pd(cx + b)),
                                                        _mm512_mul_pd(ay, _mm512_loadu_pd(cy + b))),
                                          _mm512_mul_pd(az, _mm512_loadu_pd(cz + b)));
        const __m512d d = _mm512_abs_pd(dot);
        const unsigned in = _mm512_cmp_pd_mask(d, vlo, _CMP_LT_OQ);
        const unsigned decided = in | _mm512_cmp_pd_mask(d, vhi, _CMP_GT_OQ);
        __m256 o1 = zero, o2 = zero, o3 = zero;
        if (in != 0) {
            const __m512d b1 = _mm512_loadu_pd(dx + b), b2 = _mm512_loadu_pd(dy + b), b3 = _mm512_loadu_pd(dz + b);
            o1 = _mm512_cvtpd_ps(_mm512_sub_pd(_mm512_mul_pd(a2, b3), _mm512_mul_pd(a3, b2)));
            o2 = _mm512_cvtpd_ps(_mm512_sub_pd(_mm512_mul_pd(a3, b1), _mm512_mul_pd(a1, b3)));
            o3 = _mm512_cvtpd_ps(_mm512_sub_pd(_mm512_mul_pd(a1, b2), _mm512_mul_pd(a2, b1)));
            const __m512d q1 = _mm512_cvtps_pd(o1), q2 = _mm512_cvtps_pd(o2), q3 = _mm512_cvtps_pd(o3);
            const __m256 r = _mm512_cvtpd_ps(_mm512_sqrt_pd(
                _mm512_add_pd(_mm512_add_pd(_mm512_mul_pd(q1, q1), _mm512_mul_pd(q2, q2)), _mm512_mul_pd(q3, q3))));
            const __mmask8 divide = _mm256_cmp_ps_mask(r, zero, _CMP_NEQ_UQ);
            o1 = _mm256_mask_div_ps(o1, divide, o1, r);
            o2 = _mm256_mask_div_ps(o2, divide, o2, r);
            o3 = _mm256_mask_div_ps(o3, divide, o3, r);
            const __mmask8 same = _mm256_cmp_ps_mask(f1, _mm256_loadu_ps(c.vx + b), _CMP_EQ_OQ) &
                                  _mm256_cmp_ps_mask(f2, _mm256_loadu_ps(c.vy + b), _CMP_EQ_OQ) &
                                  _mm256_cmp_ps_mask(f3, _mm256_loadu_ps(c.vz + b), _CMP_EQ_OQ);
            o1 = _mm256_mask_mov_ps(o1, same, zero);
            o2 = _mm256_mask_mov_ps(o2, same, zero);
            o3 = _mm256_mask_mov_ps(o3, same, zero);
        }
        for (int half = 0; half < 2; ++half) {
            if (s.n > kBlock - 4) s.Flush();
            const int shift = 4 * half;
            if (((decided >> shift) & 0xFu) != 0xFu) {
                // A cosine within the margin (or not a number): these four pair by pair.
                for (int k = 0; k < 4; ++k) OnePair(c, a, b + shift + k, lo, hi, near, s);
                continue;
            }
            const auto keep = static_cast<__mmask8>((in >> shift) & 0xFu);
            if (keep == 0) continue;
            const __m128 h1 = half == 0 ? _mm256_castps256_ps128(o1) : _mm256_extractf128_ps(o1, 1);
            const __m128 h2 = half == 0 ? _mm256_castps256_ps128(o2) : _mm256_extractf128_ps(o2, 1);
            const __m128 h3 = half == 0 ? _mm256_castps256_ps128(o3) : _mm256_extractf128_ps(o3, 1);
            const auto at = s.base + static_cast<std::size_t>(s.n);
            _mm_storeu_ps(s.x.data() + at, _mm_maskz_compress_ps(keep, h1));
            _mm_storeu_ps(s.y.data() + at, _mm_maskz_compress_ps(keep, h2));
            _mm_storeu_ps(s.z.data() + at, _mm_maskz_compress_ps(keep, h3));
            s.n += __builtin_popcount(static_cast<unsigned>(keep));
        }
    }
    return b;
}

std::atomic<cIntersectionPairs::Vectors> gLimit{cIntersectionPairs::Vectors::Widest};

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has && gLimit.load(std::memory_order_relaxed) != cIntersectionPairs::Vectors::Scalar;
}

bool HasAvx2Fma()
{
    static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return has && gLimit.load(std::memory_order_relaxed) != cIntersectionPairs::Vectors::Scalar;
}

bool HasAvx512()
{
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl") &&
                            __builtin_cpu_supports("avx512dq") && HasAvx2Fma();
    return has && gLimit.load(std::memory_order_relaxed) == cIntersectionPairs::Vectors::Widest;
}

// The pairs of axis a from b to end, eight at a time in the widest registers the processor has.
template <bool Keep>
int SumPairsOfAxis(bool wide, const Columns& c, int a, int b, int end, double lo, double hi,
                   const std::array<double, 3>& ref, const std::function<bool(int, int)>& near, SumLanes& lanes,
                   cIntersectionPairs::Sum& serial, Sink& s)
{
    return wide ? SumPairsOfAxisAvx512<Keep>(c, a, b, end, lo, hi, ref, near, lanes, serial, s)
                : SumPairsOfAxisAvx2<Keep>(c, a, b, end, lo, hi, ref, near, lanes, serial, s);
}
#endif

}  // namespace

void cIntersectionPairs::LimitVectors(Vectors widest)
{
#ifdef ORVANE_PAIRS_AVX2
    gLimit.store(widest, std::memory_order_relaxed);
#else
    (void)widest;
#endif
}

void cIntersectionPairs::Reserve(std::size_t n)
{
    for (auto* v : {&x_, &y_, &z_}) v->reserve(n);
    for (auto* v : {&vx_, &vy_, &vz_}) v->reserve(n);
    for (auto* v : {&dx_, &dy_, &dz_}) v->reserve(n);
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
    dx_.push_back(v[1]);
    dy_.push_back(v[2]);
    dz_.push_back(v[3]);
}

bool cIntersectionPairs::Visit(double cosLow, double cosHigh, const std::function<bool(int, int)>& near,
                               const std::function<bool(int)>& outer,
                               const std::function<void(const Block&)>& block) const
{
    const Columns c{x_.data(), y_.data(), z_.data(), vx_.data(), vy_.data(), vz_.data(),
                    dx_.data(), dy_.data(), dz_.data()};
    const int n = static_cast<int>(vx_.size());
    Sink s;
    s.block = &block;
#ifdef ORVANE_PAIRS_AVX2
    const bool wide = HasAvx512();
    constexpr int kTile = 8, kRun = 2048;
    std::array<Sink, kTile> own;
#endif
    for (int a = 0; a < n; ++a) {
        if (outer && !outer(a)) return false;
#ifdef ORVANE_PAIRS_AVX2
        if (wide) {
            // A few axes at a time against a run of others that stays in the cache, when the
            // axes are too many to stay there whole, each gathering its products whole; then
            // each hands them on in turn, in the blocks it would have handed on alone.
            const int a1 = std::min(a + kTile, n);
            int next[kTile];
            for (int t = a; t < a1; ++t) {
                own[static_cast<std::size_t>(t - a)].Record();
                next[t - a] = t + 1;
            }
            for (int end = (a / kRun + 1) * kRun;; end += kRun) {
                const int stop = std::min(end, n);
                for (int t = a; t < a1; ++t)
                    next[t - a] = PairsOfAxisAvx512(c, t, next[t - a], stop, cosLow, cosHigh, near,
                                                    own[static_cast<std::size_t>(t - a)]);
                if (stop == n) break;
            }
            for (int t = a; t < a1; ++t) {
                // outer(t) runs before the products of axis t are handed on, as alone.
                if (t > a && outer && !outer(t)) return false;
                Sink& o = own[static_cast<std::size_t>(t - a)];
                // A last group of four and the pairs after it as PairsOfAxisAvx2 takes them.
                PairsOfAxisAvx2(c, t, next[t - a], n, cosLow, cosHigh, near, o);
                o.Flush();
                o.HandOn(block);
            }
            a = a1 - 1;
            continue;
        }
        if (HasAvx2()) {
            PairsOfAxisAvx2(c, a, a + 1, n, cosLow, cosHigh, near, s);
            s.Flush();
            continue;
        }
#endif
        PairsOfAxis(c, a, n, cosLow, cosHigh, near, s);
        s.Flush();
    }
    return true;
}

bool cIntersectionPairs::Accumulate(double cosLow, double cosHigh, const std::array<double, 3>& ref,
                                    const std::function<bool(int, int)>& near, const std::function<bool(int)>& outer,
                                    Sum& sum, const std::function<void(const Block&)>* block) const
{
#ifdef ORVANE_PAIRS_AVX2
    if (HasAvx2Fma()) {
        const bool wide = HasAvx512();
        const Columns c{x_.data(), y_.data(), z_.data(), vx_.data(), vy_.data(), vz_.data(),
                        dx_.data(), dy_.data(), dz_.data()};
        const int n = static_cast<int>(vx_.size());
        Sink s;
        s.block = block;
        // Each axis sums its pairs on its own, in the same order whether or not its products
        // are gathered, and is then added to the whole in the order of the axes.
        SumLanes lanes;
        Sum serial;
        const auto addAxis = [&](SumLanes& own, Sum& ownSerial) {
            for (int k = 0; k < 8; ++k) {
                lanes.x[k] += own.x[k];
                lanes.y[k] += own.y[k];
                lanes.z[k] += own.z[k];
            }
            serial.x += ownSerial.x;
            serial.y += ownSerial.y;
            serial.z += ownSerial.z;
            serial.count += ownSerial.count;
            own = SumLanes{};
            ownSerial = Sum{};
        };
        bool whole = true;
        if (block) {
            // In pair order, one axis after the other.
            SumLanes own;
            Sum ownSerial;
            for (int a = 0; a < n && whole; ++a) {
                whole = !outer || outer(a);
                if (!whole) break;
                int b = SumPairsOfAxis<true>(wide, c, a, a + 1, n, cosLow, cosHigh, ref, near, own, ownSerial, s);
                for (; b < n; ++b) SumOnePair<true>(c, a, b, cosLow, cosHigh, ref, near, ownSerial, s);
                s.Flush();
                addAxis(own, ownSerial);
            }
        } else {
            // A few axes at a time against a run of others that stays in the cache, when the
            // axes are too many to stay there whole; each axis takes the same pairs, eight at a
            // time, as it would alone.
            constexpr int kTile = 8, kRun = 2048;
            std::array<SumLanes, kTile> own;
            std::array<Sum, kTile> ownSerial;
            for (int a0 = 0; a0 < n && whole; a0 += kTile) {
                int a1 = std::min(a0 + kTile, n);
                for (int a = a0; a < a1; ++a)
                    if (outer && !outer(a)) {
                        a1 = a;
                        whole = false;
                        break;
                    }
                int next[kTile];
                for (int a = a0; a < a1; ++a) next[a - a0] = a + 1;
                for (int end = (a0 / kRun + 1) * kRun;; end += kRun) {
                    const int stop = std::min(end, n);
                    for (int a = a0; a < a1; ++a) {
                        const auto t = static_cast<std::size_t>(a - a0);
                        next[t] = SumPairsOfAxis<false>(wide, c, a, next[t], stop, cosLow, cosHigh, ref, near,
                                                        own[t], ownSerial[t], s);
                    }
                    if (stop == n) break;
                }
                for (int a = a0; a < a1; ++a) {
                    const auto t = static_cast<std::size_t>(a - a0);
                    for (int b = next[t]; b < n; ++b)
                        SumOnePair<false>(c, a, b, cosLow, cosHigh, ref, near, ownSerial[t], s);
                    addAxis(own[t], ownSerial[t]);
                }
            }
        }
        const auto total = [](const double* l) {
            return ((l[0] + l[4]) + (l[1] + l[5])) + ((l[2] + l[6]) + (l[3] + l[7]));
        };
        sum.x += total(lanes.x) + serial.x;
        sum.y += total(lanes.y) + serial.y;
        sum.z += total(lanes.z) + serial.z;
        sum.count += serial.count;
        return whole;
    }
#endif
    return Visit(cosLow, cosHigh, near, outer, [&](const Block& b) {
        for (int k = 0; k < b.count; ++k) AddSigned(ref, b.x[k], b.y[k], b.z[k], sum);
        if (block) (*block)(b);
    });
}

namespace {

// One pair of SumAgainst: counted as PairProduct counts it, then its axis b added with its weight.
inline void SumOneAgainst(const Columns& c, int a, int b, double lo, double hi,
                          const std::function<bool(int, int)>& near, const std::array<double, 3>* side,
                          cIntersectionPairs::AxisSums& out)
{
    const double d = std::fabs(c.x[a] * c.x[b] + c.y[a] * c.y[b] + c.z[a] * c.z[b]);
    if (!(d < lo)) {
        if (d > hi || !near(a, b)) return;
    }
    ++out.count;
    const double q = 1.0 - d * d;
    if (!(q > 0.0)) return;  // parallel axes: a product of length 0
    const double bx = c.x[b], by = c.y[b], bz = c.z[b];
    if (side) {
        const double s = bx * (*side)[0] + by * (*side)[1] + bz * (*side)[2] < 0.0 ? -1.0 : 1.0;
        const double w = s / std::sqrt(q);
        out.x += w * bx;
        out.y += w * by;
        out.z += w * bz;
    } else {
        const double w = 1.0 / q;
        out.xx += w * bx * bx;
        out.xy += w * bx * by;
        out.xz += w * bx * bz;
        out.yy += w * by * by;
        out.yz += w * by * bz;
        out.zz += w * bz * bz;
    }
}

#ifdef ORVANE_PAIRS_AVX2
// Four pairs at a time; groups with a cosine within the margin go one pair at a time.
template <bool Tensor>
__attribute__((target("avx2,fma"))) void SumAgainstAvx2(const Columns& c, int a, int b, int end, double lo, double hi,
                                                        const std::function<bool(int, int)>& near,
                                                        const std::array<double, 3>* side,
                                                        cIntersectionPairs::AxisSums& out)
{
    const __m256d ax = _mm256_set1_pd(c.x[a]), ay = _mm256_set1_pd(c.y[a]), az = _mm256_set1_pd(c.z[a]);
    const __m256d vlo = _mm256_set1_pd(lo), vhi = _mm256_set1_pd(hi), one = _mm256_set1_pd(1.0);
    const __m256d zero = _mm256_setzero_pd();
    const __m256d absMask = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7fffffffffffffffLL));
    const __m256d signBit = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(0x8000000000000000ULL)));
    const __m256d s1 = _mm256_set1_pd(side ? (*side)[0] : 0.0), s2 = _mm256_set1_pd(side ? (*side)[1] : 0.0),
                  s3 = _mm256_set1_pd(side ? (*side)[2] : 0.0);
    __m256d xx = zero, xy = zero, xz = zero, yy = zero, yz = zero, zz = zero, sx = zero, sy = zero, sz = zero;
    long long counted = 0;
    for (; b + 4 <= end; b += 4) {
        const __m256d bx = _mm256_loadu_pd(c.x + b), by = _mm256_loadu_pd(c.y + b), bz = _mm256_loadu_pd(c.z + b);
        const __m256d dot = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(ax, bx), _mm256_mul_pd(ay, by)),
                                          _mm256_mul_pd(az, bz));
        const __m256d d = _mm256_and_pd(dot, absMask);
        const __m256d in = _mm256_cmp_pd(d, vlo, _CMP_LT_OQ);
        const int inMask = _mm256_movemask_pd(in);
        const int outMask = _mm256_movemask_pd(_mm256_cmp_pd(d, vhi, _CMP_GT_OQ));
        if ((inMask | outMask) != 0xF) {
            for (int k = 0; k < 4; ++k) SumOneAgainst(c, a, b + k, lo, hi, near, side, out);
            continue;
        }
        if (inMask == 0) continue;
        counted += __builtin_popcount(static_cast<unsigned>(inMask));
        const __m256d q = _mm256_fnmadd_pd(d, d, one);
        const __m256d use = _mm256_and_pd(in, _mm256_cmp_pd(q, zero, _CMP_GT_OQ));
        if constexpr (Tensor) {
            const __m256d w = _mm256_and_pd(_mm256_div_pd(one, q), use);
            const __m256d wx = _mm256_mul_pd(w, bx), wy = _mm256_mul_pd(w, by);
            xx = _mm256_fmadd_pd(wx, bx, xx);
            xy = _mm256_fmadd_pd(wx, by, xy);
            xz = _mm256_fmadd_pd(wx, bz, xz);
            yy = _mm256_fmadd_pd(wy, by, yy);
            yz = _mm256_fmadd_pd(wy, bz, yz);
            zz = _mm256_fmadd_pd(_mm256_mul_pd(w, bz), bz, zz);
        } else {
            const __m256d toward = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(bx, s1), _mm256_mul_pd(by, s2)),
                                                 _mm256_mul_pd(bz, s3));
            const __m256d flip = _mm256_and_pd(_mm256_cmp_pd(toward, zero, _CMP_LT_OQ), signBit);
            const __m256d w = _mm256_xor_pd(_mm256_and_pd(_mm256_div_pd(one, _mm256_sqrt_pd(q)), use), flip);
            sx = _mm256_fmadd_pd(w, bx, sx);
            sy = _mm256_fmadd_pd(w, by, sy);
            sz = _mm256_fmadd_pd(w, bz, sz);
        }
    }
    for (; b < end; ++b) SumOneAgainst(c, a, b, lo, hi, near, side, out);
    const auto total = [](__m256d v) __attribute__((target("avx2,fma"))) {
        alignas(32) double l[4];
        _mm256_store_pd(l, v);
        return (l[0] + l[1]) + (l[2] + l[3]);
    };
    out.xx += total(xx);
    out.xy += total(xy);
    out.xz += total(xz);
    out.yy += total(yy);
    out.yz += total(yz);
    out.zz += total(zz);
    out.x += total(sx);
    out.y += total(sy);
    out.z += total(sz);
    out.count += counted;
}
#endif

}  // namespace

void cIntersectionPairs::SumAgainst(int a, int b0, int b1, double cosLow, double cosHigh,
                                    const std::function<bool(int, int)>& near, const std::array<double, 3>* ref,
                                    AxisSums& out) const
{
    const Columns c{x_.data(), y_.data(), z_.data(), vx_.data(), vy_.data(), vz_.data(),
                    dx_.data(), dy_.data(), dz_.data()};
    // b.(ref x a) gives the side of a x b.
    std::array<double, 3> side{};
    if (ref) {
        const auto ia = static_cast<std::size_t>(a);
        const std::array<double, 3>& r = *ref;
        side = {r[1] * z_[ia] - r[2] * y_[ia], r[2] * x_[ia] - r[0] * z_[ia], r[0] * y_[ia] - r[1] * x_[ia]};
    }
    const std::array<double, 3>* sidePtr = ref ? &side : nullptr;
#ifdef ORVANE_PAIRS_AVX2
    if (HasAvx2Fma()) {
        if (ref)
            SumAgainstAvx2<false>(c, a, b0, b1, cosLow, cosHigh, near, sidePtr, out);
        else
            SumAgainstAvx2<true>(c, a, b0, b1, cosLow, cosHigh, near, sidePtr, out);
        return;
    }
#endif
    for (int b = b0; b < b1; ++b) SumOneAgainst(c, a, b, cosLow, cosHigh, near, sidePtr, out);
}
