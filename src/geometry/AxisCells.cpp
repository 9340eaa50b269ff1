#include "geometry/AxisCells.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr double kPi = 3.14159265358979323846;
// The widest and narrowest rings: a cell stays small beside any limit worth testing, and
// identical axes do not make the rings narrower without end.
constexpr double kWidest = 0.1, kNarrowest = 1e-4;

axial::Vector Folded(const axial::Vector& v)
{
    const bool upper = v[2] > 0.0 || (v[2] == 0.0 && (v[1] > 0.0 || (v[1] == 0.0 && v[0] >= 0.0)));
    return upper ? v : axial::Vector{-v[0], -v[1], -v[2]};
}

// The cell of a folded unit vector with rings of the given width: its ring in the high bits,
// its place along the ring in the low ones.
std::uint64_t Key(const axial::Vector& v, double width)
{
    const double theta = std::acos(std::clamp(v[2], -1.0, 1.0));
    const int rings = std::max(1, static_cast<int>(std::ceil(kPi / 2.0 / width)));
    const int ring = std::clamp(static_cast<int>(theta / width), 0, rings - 1);
    const double middle = std::min((ring + 0.5) * width, kPi / 2.0);
    const int around = std::max(1, static_cast<int>(std::ceil(2.0 * kPi * std::sin(middle) / width)));
    const double phi = std::atan2(v[1], v[0]) + kPi;  // 0 to 2 pi
    const int place = std::clamp(static_cast<int>(phi / (2.0 * kPi) * around), 0, around - 1);
    return (static_cast<std::uint64_t>(ring) << 32) | static_cast<std::uint64_t>(place);
}

}  // namespace

AxisCells::AxisCells(const std::vector<axial::Vector>& units, int cells)
{
    const std::size_t n = units.size();
    std::vector<axial::Vector> folded(n);
    for (std::size_t i = 0; i < n; ++i) folded[i] = Folded(units[i]);
    cells = std::max(cells, 1);

    // The width: from the area of the hemisphere shared among the cells asked, then scaled by
    // the square root of the occupied cells over those asked (the cells of the area the data
    // cover go as the inverse square of the width) until they are within a factor 2.
    std::vector<std::uint64_t> keys(n), sorted;
    double width = std::clamp(std::sqrt(2.0 * kPi / cells), kNarrowest, kWidest);
    for (int attempt = 0;; ++attempt) {
        for (std::size_t i = 0; i < n; ++i) keys[i] = Key(folded[i], width);
        sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        const auto occupied =
            static_cast<double>(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
        const double ratio = occupied / cells;
        if (attempt >= 8 || (ratio >= 0.5 && ratio <= 2.0)) break;
        const double next = std::clamp(width * std::sqrt(ratio), kNarrowest, kWidest);
        if (next == width) break;
        width = next;
    }
    width_ = width;

    order_.resize(n);
    for (std::size_t i = 0; i < n; ++i) order_[i] = static_cast<int>(i);
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    for (std::size_t k = 0; k < n; ++k) {
        if (k == 0 || keys[static_cast<std::size_t>(order_[k])] != keys[static_cast<std::size_t>(order_[k - 1])])
            start_.push_back(static_cast<int>(k));
    }
    start_.push_back(static_cast<int>(n));

    const int count = static_cast<int>(start_.size()) - 1;
    for (int c = 0; c < count; ++c) {
        axial::Vector s{};
        for (int k = Begin(c); k < End(c); ++k) {
            const axial::Vector& v = folded[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])];
            for (int i = 0; i < 3; ++i) s[static_cast<std::size_t>(i)] += v[static_cast<std::size_t>(i)];
        }
        const double len = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
        const axial::Vector m{s[0] / len, s[1] / len, s[2] / len};
        double least = 1.0;
        for (int k = Begin(c); k < End(c); ++k) {
            const axial::Vector& v = folded[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])];
            least = std::min(least, std::fabs(v[0] * m[0] + v[1] * m[1] + v[2] * m[2]));
        }
        // A hair more than the rounding of the cosine near 1 can hide.
        const double r = std::acos(least) + 1e-7;
        mx_.push_back(m[0]);
        my_.push_back(m[1]);
        mz_.push_back(m[2]);
        radius_.push_back(r);
        cosRadius_.push_back(std::cos(r));
        sinRadius_.push_back(std::sin(r));
    }
}

AxisCells::Band::Band(double beyondAngle, double withinAngle)
    : beyond(beyondAngle), within(withinAngle), cosBeyond(std::cos(beyondAngle)), sinBeyond(std::sin(beyondAngle)),
      cosWithin(std::cos(withinAngle)), sinWithin(std::sin(withinAngle))
{
}

void AxisCells::Relate(int a, const Band& band, std::vector<int>& beyond, std::vector<int>& straddle) const
{
    beyond.clear();
    straddle.clear();
    const auto ka = static_cast<std::size_t>(a);
    const double ax = mx_[ka], ay = my_[ka], az = mz_[ka];
    const double ra = radius_[ka], ca = cosRadius_[ka], sa = sinRadius_[ka];
    const int count = Count();
    // Members of the two cells lie between d - (ra + rb) and d + (ra + rb) apart, d the angle
    // between the cells' mean axes (the axial angle obeys the triangle inequality); compared by
    // cosines, d >= t being cos d <= cos t for t up to 90 degrees.
    const auto relate = [&](int b, bool beyondOk, bool within) {
        if (b != a && beyondOk)
            beyond.push_back(b);
        else if (!within)
            straddle.push_back(b);
    };
    const auto one = [&](int b) {
        const auto kb = static_cast<std::size_t>(b);
        const double cosD = std::min(std::fabs(ax * mx_[kb] + ay * my_[kb] + az * mz_[kb]), 1.0);
        const double r = ra + radius_[kb];
        const double cosR = ca * cosRadius_[kb] - sa * sinRadius_[kb];  // cos(ra + rb)
        const double sinR = sa * cosRadius_[kb] + ca * sinRadius_[kb];
        relate(b,
               band.beyond + r <= kPi / 2.0 &&
                   cosD <= band.cosBeyond * cosR - band.sinBeyond * sinR,  // d - r >= beyond
               band.within >= kPi / 2.0 ||
                   (band.within - r >= 0.0 && cosD >= band.cosWithin * cosR + band.sinWithin * sinR));  // d + r <= within
    };
    int b = a;
    if (b < count) one(b++);
#if defined(__SSE2__)
    // Two cells at a time: the same operations, each rounded as one at a time.
    const __m128d vax = _mm_set1_pd(ax), vay = _mm_set1_pd(ay), vaz = _mm_set1_pd(az);
    const __m128d vra = _mm_set1_pd(ra), vca = _mm_set1_pd(ca), vsa = _mm_set1_pd(sa);
    const __m128d unit = _mm_set1_pd(1.0), absMask = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    const __m128d right = _mm_set1_pd(kPi / 2.0), zero = _mm_setzero_pd();
    const __m128d beyondAngle = _mm_set1_pd(band.beyond), withinAngle = _mm_set1_pd(band.within);
    const __m128d cb = _mm_set1_pd(band.cosBeyond), sb = _mm_set1_pd(band.sinBeyond);
    const __m128d cw = _mm_set1_pd(band.cosWithin), sw = _mm_set1_pd(band.sinWithin);
    const bool allWithin = band.within >= kPi / 2.0;
    for (; b + 2 <= count; b += 2) {
        const auto kb = static_cast<std::size_t>(b);
        const __m128d dot = _mm_add_pd(_mm_add_pd(_mm_mul_pd(vax, _mm_loadu_pd(&mx_[kb])),
                                                  _mm_mul_pd(vay, _mm_loadu_pd(&my_[kb]))),
                                       _mm_mul_pd(vaz, _mm_loadu_pd(&mz_[kb])));
        const __m128d cosD = _mm_min_pd(_mm_and_pd(dot, absMask), unit);
        const __m128d r = _mm_add_pd(vra, _mm_loadu_pd(&radius_[kb]));
        const __m128d cr = _mm_loadu_pd(&cosRadius_[kb]), sr = _mm_loadu_pd(&sinRadius_[kb]);
        const __m128d cosR = _mm_sub_pd(_mm_mul_pd(vca, cr), _mm_mul_pd(vsa, sr));
        const __m128d sinR = _mm_add_pd(_mm_mul_pd(vsa, cr), _mm_mul_pd(vca, sr));
        const int beyondOk = _mm_movemask_pd(
            _mm_and_pd(_mm_cmple_pd(_mm_add_pd(beyondAngle, r), right),
                       _mm_cmple_pd(cosD, _mm_sub_pd(_mm_mul_pd(cb, cosR), _mm_mul_pd(sb, sinR)))));
        const int within = allWithin ? 3
                                     : _mm_movemask_pd(_mm_and_pd(
                                           _mm_cmpge_pd(_mm_sub_pd(withinAngle, r), zero),
                                           _mm_cmpge_pd(cosD, _mm_add_pd(_mm_mul_pd(cw, cosR), _mm_mul_pd(sw, sinR)))));
        relate(b, (beyondOk & 1) != 0, (within & 1) != 0);
        relate(b + 1, (beyondOk & 2) != 0, (within & 2) != 0);
    }
#endif
    for (; b < count; ++b) one(b);
}
