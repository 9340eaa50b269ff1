// Axis means, mean intersections, orthogonalisation of stress axes and class counts.
#include "geometry/cOrvaneSub.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "geometry/AxialSums.h"
#include "geometry/StressTensor.h"
#include "geometry/AxisCells.h"
#include "geometry/cIntersectionPairs.h"
#include "geometry/mOrvaneMain.h"

namespace {

// Mean resultant length: 1 when the resultant is as long as the weights add up to within the
// rounding of 32-bit unit vectors (identical data), and never above 1, so that its arc cosine,
// the cone angle, is 0 for identical data rather than a rounding residue.
float ResultantRatio(double length, double sum) {
  if (axial::NoSpread(sum, length)) return 1.0f;
  return static_cast<float>(std::min(length / sum, 1.0));
}

// Number of data that the arrays can hold (index 1 to n), never more than asked.
int Available(int n, std::initializer_list<std::size_t> sizes) {
  int usable = n;
  for (std::size_t s : sizes) usable = std::min(usable, static_cast<int>(s) - 1);
  return std::max(usable, 0);
}

// Kept, moved and derived axis of each priority option 1 to 6.
struct Priority {
  int kept, moved, derived;
};
constexpr Priority kPriorities[7] = {{0, 0, 0}, {1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                     {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};

// Whether two axes are at least the limit apart (axes have no sense, so 100 degrees count as
// 80), by the angle itself.
bool AtLeastLimitApart(cOrvaneSub& sub, const DirectionCosines& a, const DirectionCosines& b, float limit) {
  float angle = 0.0f;
  sub.AngleVector(a, b, angle);
  if (angle > 90.0f) angle = 180.0f - angle;
  return angle >= limit;
}

// The upper triangle of an orientation tensor, summed where it can stay in registers: the same
// additions, in the same order, as into an OrientationTensor, which takes it at the end by one
// AddMatrix (from zero, so to the bit).
struct TensorSums {
  double xx = 0.0, xy = 0.0, xz = 0.0, yy = 0.0, yz = 0.0, zz = 0.0;
  void AddMatrix(double a, double b, double c, double d, double e, double f) {
    xx += a;
    xy += b;
    xz += c;
    yy += d;
    yz += e;
    zz += f;
  }
};

// Adds to the tensor the outer products of the unit products u x b of the pairs whose sums of
// b bT / q are m: C M CT, C the matrix of the product with the axis u.
template <class Tensor>
void AddProductTensor(Tensor& kept, const axial::Vector& u, const cIntersectionPairs::AxisSums& m) {
  const double M[3][3] = {{m.xx, m.xy, m.xz}, {m.xy, m.yy, m.yz}, {m.xz, m.yz, m.zz}};
  const double C[3][3] = {{0.0, -u[2], u[1]}, {u[2], 0.0, -u[0]}, {-u[1], u[0], 0.0}};
  double CM[3][3] = {}, R[3][3] = {};
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) CM[r][k] += C[r][j] * M[j][k];
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) R[r][k] += CM[r][j] * C[k][j];
  kept.AddMatrix(R[0][0], R[0][1], R[0][2], R[1][1], R[1][2], R[2][2]);
}

// The occupied cells aimed at when the pairs are summed by cells: the pairs of cells stay a few
// million, and the cells small beside the band of angles whose pairs are visited one by one.
constexpr int kCells = 3000;

// The sums of IntersectionMean by cells (see there): the counted pairs of two cells beyond the
// limit by the product of the cells' mean axes, those of two cells on both sides one by one;
// both visits (the orientation tensor of the kept products, then the sum in the half-space of
// its principal axis) take the pairs cell by cell, and progress and Stop run between the cells,
// with the datum as far in the data as the members of the cells done.
cIntersectionPairs::Sum SumByCells(cOrvaneSub& sub, const cIntersectionPairs& axes, const std::vector<int>& datum,
                                   double cosLow, double cosHigh, float limit,
                                   const cOrvaneSub::IntersectionVisit& visit, int& reported, bool& stopped) {
  const std::size_t n = axes.Count();
  std::vector<axial::Vector> units(n);
  for (std::size_t i = 0; i < n; ++i) {
    const DirectionCosines v = axes.Axis(i);
    const double x = v[1], y = v[2], z = v[3];
    const double len = std::sqrt(x * x + y * y + z * z);
    units[i] = len > 0.0 ? axial::Vector{x / len, y / len, z / len} : axial::Vector{0.0, 0.0, 1.0};
  }
  const AxisCells cells(units, kCells);
  cIntersectionPairs sorted;
  sorted.Reserve(n);
  for (const int i : cells.Order()) sorted.Add(axes.Axis(static_cast<std::size_t>(i)));
  const std::function<bool(int, int)> near = [&](int a, int b) {
    return AtLeastLimitApart(sub, sorted.Axis(static_cast<std::size_t>(a)), sorted.Axis(static_cast<std::size_t>(b)),
                             limit);
  };
  // A pair counts for sure when its cosine is below cosLow, never when above cosHigh; the
  // angles are taken a little inside, wider than any rounding of the cosines.
  constexpr double slack = 1e-6;
  const AxisCells::Band band(std::acos(std::clamp(cosLow, -1.0, 1.0)) + slack,
                             std::acos(std::clamp(cosHigh, -1.0, 1.0)) - slack);
  const int count = cells.Count();
  std::vector<int> beyond, straddle;
  std::span<const int> beyondNow, straddleNow;  // the cells as related to the one visited
  const auto product = [&](int a, int b) {
    const axial::Vector p = cells.Mean(a), q = cells.Mean(b);
    const axial::Vector o = {p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]};
    const double len = std::sqrt(o[0] * o[0] + o[1] * o[1] + o[2] * o[2]);
    return axial::Vector{o[0] / len, o[1] / len, o[2] / len};
  };
  // The pairs of each member i of cell a with the later members of a and with the members of
  // the cells b on both sides of the limit from a, summed through their second axes
  // (cIntersectionPairs::SumAgainst). The member first meets each such cell b as cell meets
  // cell: all of b beyond the limit from i (the pairs count, with the direction of i x the mean
  // axis of b: one axis of weight the members of b in the sums), all within it (no pair
  // counts), else the pairs one by one. Neighbouring cells are runs of the sorted axes: a run of
  // such cells is taken at once.
  constexpr double kRight = 1.5707963267948966;
  std::vector<double> cosFar(static_cast<std::size_t>(count)), cosNear(static_cast<std::size_t>(count));
  for (int b = 0; b < count; ++b) {
    const double r = cells.Radius(b);
    cosFar[static_cast<std::size_t>(b)] = band.beyond + r <= kRight ? std::cos(band.beyond + r) : -1.0;
    cosNear[static_cast<std::size_t>(b)] = band.within - r >= 0.0 ? std::cos(band.within - r) : 2.0;
  }
  std::vector<std::pair<int, int>> runs;
  const auto againstStraddling = [&](int a, int i, const axial::Vector* ref, cIntersectionPairs::AxisSums& sums) {
    const axial::Vector u = sorted.Unit(static_cast<std::size_t>(i));
    axial::Vector side{};  // m.(ref x u) gives the side of u x m
    if (ref) side = {(*ref)[1] * u[2] - (*ref)[2] * u[1], (*ref)[2] * u[0] - (*ref)[0] * u[2],
                     (*ref)[0] * u[1] - (*ref)[1] * u[0]};
    runs.clear();
    for (const int b : straddleNow) {
      const auto kb = static_cast<std::size_t>(b);
      const axial::Vector m = cells.Mean(b);
      const double c = std::fabs(u[0] * m[0] + u[1] * m[1] + u[2] * m[2]);
      if (b != a && c <= cosFar[kb]) {
        const double q = 1.0 - c * c, w = cells.Members(b);
        sums.count += cells.Members(b);
        if (ref) {
          const double signedW = (m[0] * side[0] + m[1] * side[1] + m[2] * side[2] < 0.0 ? -w : w) / std::sqrt(q);
          sums.x += signedW * m[0];
          sums.y += signedW * m[1];
          sums.z += signedW * m[2];
        } else {
          const double wq = w / q;
          sums.xx += wq * m[0] * m[0];
          sums.xy += wq * m[0] * m[1];
          sums.xz += wq * m[0] * m[2];
          sums.yy += wq * m[1] * m[1];
          sums.yz += wq * m[1] * m[2];
          sums.zz += wq * m[2] * m[2];
        }
        continue;
      }
      if (b != a && c >= cosNear[kb]) continue;
      const int from = b == a ? i + 1 : cells.Begin(b);
      if (b != a && !runs.empty() && runs.back().second == cells.Begin(b))
        runs.back().second = cells.End(b);
      else
        runs.emplace_back(from, cells.End(b));
    }
    for (const auto& [from, to] : runs) sorted.SumAgainst(i, from, to, cosLow, cosHigh, near, ref, sums);
  };
  // The datum before whose pairs, as far as the cells done reach, the visit stands.
  const auto datumAt = [&](int a) { return datum[static_cast<std::size_t>(cells.Begin(a))]; };

  // The first visit keeps how the cells relate, so that the second takes them as they were.
  std::vector<int> beyondAll, straddleAll;
  std::vector<std::size_t> beyondFrom(1, 0), straddleFrom(1, 0);
  // Room for every pair of cells at once: what the visit does not fill is never touched, and
  // the lists are not copied as they grow.
  const std::size_t cellPairs = static_cast<std::size_t>(count) * static_cast<std::size_t>(count + 1) / 2;
  beyondAll.reserve(cellPairs);
  straddleAll.reserve(cellPairs);
  beyondFrom.reserve(static_cast<std::size_t>(count) + 1);
  straddleFrom.reserve(static_cast<std::size_t>(count) + 1);
  const auto relate = [&](int a) {
    const auto ka = static_cast<std::size_t>(a);
    if (ka + 1 < beyondFrom.size()) {
      beyondNow = std::span<const int>(beyondAll).subspan(beyondFrom[ka], beyondFrom[ka + 1] - beyondFrom[ka]);
      straddleNow =
          std::span<const int>(straddleAll).subspan(straddleFrom[ka], straddleFrom[ka + 1] - straddleFrom[ka]);
      return;
    }
    cells.Relate(a, band, beyond, straddle);
    beyondNow = beyond;
    straddleNow = straddle;
  };

  // The tensor of the kept products, held here while the cells are visited: the same additions
  // in the same order as into the tensor itself, which takes the sums at the end.
  TensorSums t;
  int stopAt = 0;
  for (int a = 0; a < count; ++a) {
    const int d = datumAt(a);
    if (visit.Stop && visit.Stop(d)) {
      stopAt = d;
      break;
    }
    cells.Relate(a, band, beyond, straddle);
    beyondAll.insert(beyondAll.end(), beyond.begin(), beyond.end());
    straddleAll.insert(straddleAll.end(), straddle.begin(), straddle.end());
    beyondFrom.push_back(beyondAll.size());
    straddleFrom.push_back(straddleAll.size());
    straddleNow = straddle;
    const double na = cells.Members(a);
    for (const int b : beyond) {
      const axial::Vector v = product(a, b);
      const double w = na * cells.Members(b);
      t.xx += w * v[0] * v[0];
      t.xy += w * v[0] * v[1];
      t.xz += w * v[0] * v[2];
      t.yy += w * v[1] * v[1];
      t.yz += w * v[1] * v[2];
      t.zz += w * v[2] * v[2];
    }
    if (straddle.empty()) continue;
    for (int i = cells.Begin(a); i < cells.End(a); ++i) {
      cIntersectionPairs::AxisSums m;
      againstStraddling(a, i, nullptr, m);
      AddProductTensor(t, sorted.Unit(static_cast<std::size_t>(i)), m);
    }
  }
  axial::OrientationTensor kept;
  kept.AddMatrix(t.xx, t.xy, t.xz, t.yy, t.yz, t.zz);
  const axial::Vector ref = kept.Axis(0);

  cIntersectionPairs::Sum total;
  for (int a = 0; a < count; ++a) {
    const int d = datumAt(a);
    if (visit.Progress)
      while (reported < d) visit.Progress(++reported);
    stopped = stopAt > 0 ? d >= stopAt : visit.Stop && visit.Stop(d);
    if (stopped) break;
    relate(a);
    const double na = cells.Members(a);
    for (const int b : beyondNow) {
      const axial::Vector u = product(a, b);
      const double w = na * cells.Members(b);
      const double signedW = u[0] * ref[0] + u[1] * ref[1] + u[2] * ref[2] < 0.0 ? -w : w;
      total.x += signedW * u[0];
      total.y += signedW * u[1];
      total.z += signedW * u[2];
      total.count += static_cast<long long>(na) * cells.Members(b);
    }
    for (int i = cells.Begin(a); i < cells.End(a) && !straddleNow.empty(); ++i) {
      cIntersectionPairs::AxisSums m;
      againstStraddling(a, i, &ref, m);
      const axial::Vector u = sorted.Unit(static_cast<std::size_t>(i));
      total.x += u[1] * m.z - u[2] * m.y;
      total.y += u[2] * m.x - u[0] * m.z;
      total.z += u[0] * m.y - u[1] * m.x;
      total.count += m.count;
    }
  }
  return total;
}

}  // namespace

void cOrvaneSub::axisMean(int n, const std::string& DataType, std::span<const float> Pl,
                          std::span<const float> Az, std::span<const float> w,
                          DirectionCosines& Vm, float& Vlen, float& VKa, float& Vcca,
                          ZeroOrientation zero) {
  const bool planes = DataType == "P";
  if (n < 1) {
    VKa = 0.0f;
    Vm = DirectionCosines{};
    Vcca = 0.0f;
    return;
  }
  if (n == 1) {
    if (Pl.size() < 2 || Az.size() < 2) {
      Vm = DirectionCosines{};
      VKa = 0.0f;
      Vcca = 0.0f;
      return;
    }
    cart(Pl[1], Az[1], Vm);
    Vlen = 1.0f;
    VKa = 0.0f;
    Vcca = 0.0f;
    return;
  }
  const int m = Available(n, {Pl.size(), Az.size(), w.size()});
  // The axes that take part, with their weights; each is turned into the half-space of the
  // principal axis of their orientation tensor before it is added, so no order of the data
  // changes the mean.
  std::vector<DirectionCosines> axes;
  std::vector<double> weights;
  std::vector<float> azimuths;  // as given: a plane's dip direction
  axes.reserve(static_cast<std::size_t>(m));
  weights.reserve(static_cast<std::size_t>(m));
  azimuths.reserve(static_cast<std::size_t>(m));
  axial::OrientationTensor tensor;
  for (int j = 1; j <= m; ++j) {
    if (zero == ZeroOrientation::IsMissing && !(Pl[j] > 0.0f || Az[j] > 0.0f)) continue;
    DirectionCosines v{};
    cart(Pl[j], Az[j], v);
    if (planes) polevec(v, v);
    axes.push_back(v);
    weights.push_back(w[j]);
    azimuths.push_back(Az[j]);
    tensor.Add(v, w[j]);
  }
  axial::Resultant R(tensor.Axis(0));
  double sumW = 0.0, count = 0.0;
  for (std::size_t j = 0; j < axes.size(); ++j) {
    R.Add(axes[j], weights[j]);
    sumW += weights[j];
    if (weights[j] > 0.0) count += 1.0;
  }
  const double lenR = R.Length();
  Vm = axial::CanonicalUnit(R.Sum(), lenR);
  // A horizontal mean takes the sense most of the data point to, as measured (a sum that no
  // order changes); only on a tie does it keep the canonical one. Plunge 0 and azimuth 0 stand
  // for no axis: a north-south mean of data pointing south must not read 00/000.
  if (Vm[3] == 0.0f) {
    double towards = 0.0;
    for (std::size_t j = 0; j < axes.size(); ++j)
      towards += weights[j] * (static_cast<double>(axes[j][1]) * Vm[1] + static_cast<double>(axes[j][2]) * Vm[2]);
    if (towards < 0.0)
      for (int c = 1; c <= 2; ++c) Vm[c] = -Vm[c];
  }
  if (planes) {
    const DirectionCosines pole = Vm;
    polevec(pole, Vm);
    const bool vertical = Vm[1] == 0.0f && Vm[2] == 0.0f && Vm[3] != 0.0f;
    Vm = axial::VerticalPlaneKeepsItsDirection(pole, Vm);
    // A vertical plane has two dip directions; the mean takes the one most of its data have
    // (a weighted sum no order changes), so that identical data give themselves back.
    if (vertical) {
      double towards = 0.0;
      for (std::size_t j = 0; j < axes.size(); ++j) {
        const double a = static_cast<double>(azimuths[j]) * 3.14159265358979323846 / 180.0;
        towards += weights[j] * (std::sin(a) * Vm[1] + std::cos(a) * Vm[2]);
      }
      if (towards < 0.0)
        for (int c = 1; c <= 2; ++c) Vm[c] = -Vm[c];
    }
  }
  if (!axes.empty() && sumW > 0.0) Vlen = ResultantRatio(lenR, sumW);
  VKa = axial::Concentration(count, sumW, lenR);
  Vcca = mFunctions.DEG(mFunctions.ACOS(Vlen));
}

void cOrvaneSub::IntersectionMean(int n, const std::string& DataType, float sngAngleLimit,
                                  std::span<const float> Pl, std::span<const float> Az,
                                  std::span<const float> weight, DirectionCosines& Vm,
                                  float& Vlen, float& VKa, float& Vcca, int& ij) {
  IntersectionMean(n, DataType, sngAngleLimit, Pl, Az, weight, Vm, Vlen, VKa, Vcca, ij, IntersectionVisit{});
}

void cOrvaneSub::IntersectionMean(int n, const std::string& DataType, float sngAngleLimit,
                                  std::span<const float> Pl, std::span<const float> Az,
                                  std::span<const float> weight, DirectionCosines& Vm,
                                  float& Vlen, float& VKa, float& Vcca, int& ij,
                                  const IntersectionVisit& visit) {
  const bool planes = DataType == "P";
  const int m = n < 1 ? 0 : Available(n, {Pl.size(), Az.size(), weight.size()});

  // Every usable orientation once as a unit vector, in data order; the pair loop reads them as
  // columns. Progress still counts every datum.
  cIntersectionPairs axes;
  std::vector<int> datum;  // datum index of each usable axis
  axes.Reserve(static_cast<std::size_t>(m));
  datum.reserve(static_cast<std::size_t>(m));
  for (int j = 1; j <= m; ++j) {
    if (weight[j] == 0.0f) continue;
    DirectionCosines v{};
    cart(Pl[j], Az[j], v);
    if (planes) polevec(v, v);
    axes.Add(v);
    datum.push_back(j);
  }

  // A pair counts when its axes are at least the limiting angle apart (axes have no sense, so
  // 100 degrees count as 80). The cosine decides at once unless it lies within a margin of the
  // limit that covers the rounding of the angle many times; there the angle itself decides, so
  // a pair exactly at the limit counts as the angle says.
  const double cosLimit = std::cos(static_cast<double>(sngAngleLimit) * 3.14159265358979323846 / 180.0);
  constexpr double margin = 1e-5;
  const auto near = [&](int a, int b) {
    return AtLeastLimitApart(*this, axes.Axis(static_cast<std::size_t>(a)), axes.Axis(static_cast<std::size_t>(b)),
                             sngAngleLimit);
  };
  cIntersectionPairs::Sum total;
  int reported = 0;  // data whose progress has been reported
  bool stopped = false;
  if (!visit.Accepted && axes.Count() > static_cast<std::size_t>(std::max(visit.CellsAbove, 0))) {
    total = SumByCells(*this, axes, datum, cosLimit - margin, cosLimit + margin, sngAngleLimit, visit, reported,
                       stopped);
  } else {
    // Each intersection is turned into the half-space of the principal axis of the orientation
    // tensor of the intersections kept, summed in a first visit of the pairs, so that the mean
    // is theirs whichever pairs the limit leaves out and no order of the data changes it. The
    // tensor serves only for the sense of each intersection: it is summed axis by axis through
    // the second axes of the pairs (cIntersectionPairs::SumAgainst), without making the
    // products themselves.
    int stopAt = 0;  // the datum before whose pairs a Stop of the first visit ended it
    axial::OrientationTensor kept;
    const int count = static_cast<int>(axes.Count());
    for (int a = 0; a < count; ++a) {
      const int d = datum[static_cast<std::size_t>(a)];
      if (visit.Stop && visit.Stop(d)) {
        stopAt = d;
        break;
      }
      cIntersectionPairs::AxisSums m;
      axes.SumAgainst(a, a + 1, count, cosLimit - margin, cosLimit + margin, near, nullptr, m);
      AddProductTensor(kept, axes.Unit(static_cast<std::size_t>(a)), m);
    }
    const axial::Vector ref = kept.Axis(0);

    const auto outer = [&](int a) {
      const int d = datum[static_cast<std::size_t>(a)];
      if (visit.Progress)
        while (reported < d) visit.Progress(++reported);
      stopped = stopAt > 0 ? d >= stopAt : visit.Stop && visit.Stop(d);
      return !stopped;
    };

    // The resultant and the pair count are summed in double and 64 bits: a float sum stops
    // growing at 2^24 and the pairs of 70,000 data overflow an int. The sense of each product
    // comes from the reference alone (a product at right angles to it keeps its sign), so
    // the terms are independent of each other and of the order of the data.
    std::function<void(const cIntersectionPairs::Block&)> block;
    if (visit.Accepted)
      block = [&](const cIntersectionPairs::Block& b) {
        for (int k = 0; k < b.count; ++k) visit.Accepted(MakeDirectionCosines(b.x[k], b.y[k], b.z[k]));
      };
    axes.Accumulate(cosLimit - margin, cosLimit + margin, ref, near, outer, total, block ? &block : nullptr);
  }
  const long long pairs = total.count;
  const double S1 = total.x, S2 = total.y, S3 = total.z;
  if (visit.Progress && !stopped)
    while (reported < m) visit.Progress(++reported);
  ij = static_cast<int>(std::min<long long>(pairs, std::numeric_limits<int>::max()));
  const axial::Vector sum = {S1, S2, S3};
  const double lenS = std::sqrt(S1 * S1 + S2 * S2 + S3 * S3);
  Vm = axial::CanonicalUnit(sum, lenS);
  const auto count = static_cast<double>(pairs);
  Vlen = pairs > 0 ? ResultantRatio(lenS, count) : 0.0f;
  VKa = axial::Concentration(count, count, lenS);
  Vcca = mFunctions.DEG(mFunctions.ACOS(Vlen));
}

namespace {

// Acute angles between the three axes, as (a12, a23, a31).
template <class Sub>
std::array<float, 3> FoldedAngles(Sub& sub, const DirectionCosines& a1,
                                  const DirectionCosines& a2, const DirectionCosines& a3) {
  std::array<float, 3> out{};
  const DirectionCosines* pairs[3][2] = {{&a1, &a2}, {&a2, &a3}, {&a3, &a1}};
  for (int i = 0; i < 3; ++i) {
    float a = 0.0f;
    sub.AngleVector(*pairs[i][0], *pairs[i][1], a);
    out[static_cast<std::size_t>(i)] = a > 90.0f ? 180.0f - a : a;
  }
  return out;
}

bool AllAtMost(const std::array<float, 3>& a, float limit) {
  return a[0] <= limit && a[1] <= limit && a[2] <= limit;
}

bool AllAtLeast(const std::array<float, 3>& a, float limit) {
  return a[0] >= limit && a[1] >= limit && a[2] >= limit;
}

// What making three axes orthogonal does: axes all within 45° of each other give way to the
// vertical, north and east axes; axes already orthogonal (to a tenth of a degree) stay; others
// are made orthogonal in the order of priority opt (none for an opt out of 1 to 6).
enum class Orthogonalised { Defaults, Unchanged, Made };
Orthogonalised Orthogonalise(cOrvaneSub& sub, std::array<DirectionCosines, 4>& A, int opt) {
  const std::array<float, 3> angles = FoldedAngles(sub, A[1], A[2], A[3]);
  if (AllAtMost(angles, 45.0f)) return Orthogonalised::Defaults;
  if (AllAtLeast(angles, 89.9f)) return Orthogonalised::Unchanged;
  if (opt >= 1 && opt <= 6) {
    const Priority& p = kPriorities[opt];
    sub.vec(A[p.kept], A[p.moved], A[p.derived]);
    sub.vec(A[p.kept], A[p.derived], A[p.moved]);
  }
  return Orthogonalised::Made;
}

}  // namespace

void cOrvaneSub::AxisOrthog(std::span<const std::string> AxIn, std::span<std::string> AxOut,
                            int opt) {
  std::array<std::string, 4> in;
  for (std::size_t i = 1; i <= 3; ++i) in[i] = i < AxIn.size() ? AxIn[i] : std::string{};
  auto write = [&AxOut](std::size_t i, const std::string& text) {
    if (i < AxOut.size()) AxOut[i] = text;
  };

  std::array<DirectionCosines, 4> A{};
  for (std::size_t i = 1; i <= 3; ++i) {
    float pl = 0.0f, az = 0.0f;
    StdOrient(in[i], pl, az);
    cart(pl, az, A[i]);
  }
  const Orthogonalised done = Orthogonalise(*this, A, opt);
  if (done == Orthogonalised::Defaults) {
    const bool dot = mOrvaneMain::DecimalSeparator == ".";
    write(1, dot ? "90.0/000.0" : "90,0/000,0");
    write(2, dot ? "00.0/000.0" : "00,0/000,0");
    write(3, dot ? "00.0/090.0" : "00,0/090,0");
    return;
  }
  if (done == Orthogonalised::Unchanged) {
    for (std::size_t i = 1; i <= 3; ++i) write(i, in[i]);
    return;
  }
  for (std::size_t i = 1; i <= 3; ++i) {
    float pl = 0.0f, az = 0.0f;
    circ(A[i], pl, az);
    write(i, mFunctions.OUTDATA(0.0f, 0.0f, pl, az, 11, 2, 3));
  }
}

bool cOrvaneSub::AxisOrthog(std::array<StressAxis, 3>& axes, int opt) {
  std::array<DirectionCosines, 4> A{};
  for (std::size_t i = 1; i <= 3; ++i) cart(axes[i - 1].StdPlunge(), axes[i - 1].StdAzimuth(), A[i]);
  auto axis = StressAxis::Written;
  const Orthogonalised done = Orthogonalise(*this, A, opt);
  if (done == Orthogonalised::Defaults) {
    axes = {axis(90.0f, 0.0f, 1), axis(0.0f, 0.0f, 1), axis(0.0f, 90.0f, 1)};
    return true;
  }
  if (done == Orthogonalised::Unchanged) return false;
  for (std::size_t i = 1; i <= 3; ++i) {
    float pl = 0.0f, az = 0.0f;
    circ(A[i], pl, az);
    axes[i - 1] = axis(pl, az, 3);
  }
  return true;
}

void cOrvaneSub::AxisOrthogVec(DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                               int opt, bool& bOrthog) {
  const std::array<float, 3> angles = FoldedAngles(*this, S1, S2, S3);
  if (AllAtMost(angles, 45.0f)) {
    bOrthog = false;
    return;
  }
  bOrthog = true;
  if (AllAtLeast(angles, 89.9f) || opt < 1 || opt > 6) return;
  std::array<DirectionCosines*, 4> A{nullptr, &S1, &S2, &S3};
  const Priority& p = kPriorities[opt];
  vec(*A[p.kept], *A[p.moved], *A[p.derived]);
  vec(*A[p.kept], *A[p.derived], *A[p.moved]);
}

void cOrvaneSub::TwoAxisOrthogVec(DirectionCosines& S1, DirectionCosines& S2, int opt,
                                  bool& bOrthog) {
  float a = 0.0f;
  AngleVector(S1, S2, a);
  if (a > 90.0f) a = 180.0f - a;
  if (a <= 45.0f) {
    bOrthog = false;
    return;
  }
  bOrthog = true;
  DirectionCosines T{};
  if (opt == 1) {
    vec(S1, S2, T);
    vec(S1, T, S2);
  } else if (opt == 2) {
    vec(S2, S1, T);
    vec(T, S2, S1);
  }
}

void cOrvaneSub::FrequencyDistribution(int n, std::span<const float> Data,
                                       std::span<const float> weight, int cn, float ci,
                                       std::vector<float>& Frequencyclass) {
  if (cn < 0) cn = 0;
  const auto size = static_cast<std::size_t>(cn) + 1;
  if (Frequencyclass.size() < size) Frequencyclass.resize(size);
  std::fill(Frequencyclass.begin(), Frequencyclass.begin() + static_cast<std::ptrdiff_t>(size),
            0.0f);
  // Arrays shorter than n end the count quietly with the counts made so far.
  const int m = Available(n, {Data.size(), weight.size()});
  for (int j = 1; j <= m; ++j) {
    const float value = Data[j];
    if (value == 0.0f) {
      if (cn < 1) return;
      Frequencyclass[1] += weight[j];
      continue;
    }
    // The class is found by division, then checked against the class edges as they are
    // computed in single precision, so a value at an edge falls where the comparison puts it.
    const double q = static_cast<double>(value) / static_cast<double>(ci);
    if (!(q >= 0.0) || q > static_cast<double>(cn) + 1.0) continue;
    int k = static_cast<int>(q) + 1;
    float low = ci * static_cast<float>(k - 1), high = ci * static_cast<float>(k);
    // Rarely the division lands one class off the comparisons: step to the class that holds it.
    while (k > 1 && value < low) {
      --k;
      high = low;
      low = ci * static_cast<float>(k - 1);
    }
    while (k <= cn && !(value < high)) {
      ++k;
      low = high;
      high = ci * static_cast<float>(k);
    }
    if (k >= 1 && k <= cn && low <= value && value < high) Frequencyclass[static_cast<std::size_t>(k)] += weight[j];
  }
}

void cOrvaneSub::FrequencyNormalisation(int cn, std::span<const float> Frequency,
                                        std::vector<float>& norm, float& FreqMax) {
  FreqMax = 0.0f;
  const int m = Available(cn, {Frequency.size()});
  if (cn >= 0 && norm.size() < static_cast<std::size_t>(cn) + 1)
    norm.resize(static_cast<std::size_t>(cn) + 1);
  float total = 0.0f;
  for (int j = 1; j <= m; ++j) total += Frequency[j];
  if (!(total > 0.0f)) return;
  for (int j = 1; j <= m; ++j) {
    const float v = Frequency[j] * 100.0f / total;
    norm[static_cast<std::size_t>(j)] = v;
    if (j == 1 || v > FreqMax) FreqMax = v;
  }
}
