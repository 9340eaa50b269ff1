#pragma once
// Arithmetic shared by the optimisation engine's processing of the current tensor and its trial
// evaluations, so that both give the same value for the same datum and tensor: vector angles,
// the resolved stress on a plane, the Mohr distance and the optimisation functions.
#include "engines/MisfitFunction.h"
#include "geometry/DirectionCosines.h"

#include <cmath>
#include <string>

namespace mShearKernel {

// The value of pi the geometry layer converts angles with.
constexpr double kPi = 3.14159265358;

// A vector normalised in double precision (the zero vector stays zero).
struct Unit {
  double x = 0, y = 0, z = 0;
};

inline Unit Normalised(const DirectionCosines& v) {
  const double a = v[1], b = v[2], c = v[3];
  const double l = std::sqrt(a * a + b * b + c * c);
  Unit u;
  if (l > 0.0) {
    u.x = a / l;
    u.y = b / l;
    u.z = c / l;
  }
  return u;
}

inline double Dot(const Unit& a, const Unit& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline Unit Negated(const Unit& a) { return Unit{-a.x, -a.y, -a.z}; }

// Angle in degrees (0 to 180, single precision) between two normalised vectors, computed as the
// general vector angle of the geometry layer does.
inline float AngleDeg(const Unit& a, const Unit& b) {
  if (a.x == -b.x && a.y == -b.y && a.z == -b.z) return 180.0f;
  const double d = Dot(a, b);
  if (d <= -1.0) return 180.0f;
  float radians = 0.0f;
  if (d > 1.0)
    radians = 0.0f;
  else if (d == 0.0)
    radians = 1.570796f;
  else
    radians = static_cast<float>(std::atan(std::sqrt(1.0 - d * d) / d));
  float angle = static_cast<float>(static_cast<double>(radians) / kPi * 180.0);
  if (angle < 0.0f) angle += 180.0f;
  return angle;
}

// True when a principal direction (normalised s, dot product d with the pole p) lies more than
// 90 degrees from the pole and is therefore turned into the pole's half-space.
inline bool Turns(double d, const Unit& p, const Unit& s) {
  if (d >= 0.0) return false;
  if (d < -1e-6) return true;
  return AngleDeg(p, s) > 90.0f;
}

// std::nearbyint under the default rounding (halves to the even neighbour) without the library
// call: adding and taking away 2^52 leaves a magnitude below 2^52 rounded to a whole number.
inline double NearestWhole(double x) {
  constexpr double kTwo52 = 4503599627370496.0;
  const double magnitude = std::fabs(x);
  if (!(magnitude < kTwo52)) return x;
  return std::copysign((magnitude + kTwo52) - kTwo52, x);
}

// One decimal, halves to the even neighbour.
inline float Round1(float v) { return static_cast<float>(NearestWhole(double(v) * 10.0) / 10.0); }

// Resolved stress on the plane of pole p under principal directions S[0..2] (normalised) with
// deviatoric magnitudes dev[i] = M_i - mean: the shear vector (movement of the block the pole
// points into), its size, the unit direction, and the normal stress (never below 0).
//   shear = sum_i dev_i c_i (c_i p - S_i),  normal = mean + sum_i dev_i c_i^2,  c_i = p . S_i
// Both are even in the sign of every S_i. A pole along or across a principal direction (to within
// the rounding of single-precision unit vectors) takes exactly no shear from it.
struct Resolved {
  double sx = 0, sy = 0, sz = 0;
  float Tmag = 0, Nmag = 0;
};

inline void Resolve(const Unit& p, const Unit (&S)[3], const float (&dev)[3], float mean,
                    Resolved& out) {
  double sx = 0, sy = 0, sz = 0, normal = mean;
  constexpr double kAligned = 1e-6;
  for (int i = 0; i < 3; ++i) {
    const double c = Dot(p, S[i]);
    if (std::fabs(c) <= kAligned) continue;
    if (1.0 - c * c <= kAligned * kAligned) {
      normal += dev[i];
      continue;
    }
    const double k = double(dev[i]) * c;
    sx += k * (c * p.x - S[i].x);
    sy += k * (c * p.y - S[i].y);
    sz += k * (c * p.z - S[i].z);
    normal += k * c;
  }
  out.sx = sx;
  out.sy = sy;
  out.sz = sz;
  out.Tmag = static_cast<float>(std::sqrt(sx * sx + sy * sy + sz * sz));
  out.Nmag = normal < 0.0 ? 0.0f : static_cast<float>(normal);
}

// The unit shear direction in single precision, zero when there is no shear.
inline DirectionCosines Direction(const Resolved& r) {
  DirectionCosines d{};
  if (r.Tmag == 0.0f) return d;
  const double t = std::sqrt(r.sx * r.sx + r.sy * r.sy + r.sz * r.sz);
  d[1] = static_cast<float>(r.sx / t);
  d[2] = static_cast<float>(r.sy / t);
  d[3] = static_cast<float>(r.sz / t);
  return d;
}

// Friction angle |atan(T/N)| in degrees, one decimal; 0 when N is 0.
inline float FrictionAngle(float Nmag, float Tmag) {
  if (Nmag == 0.0f) return 0.0f;
  return Round1(std::fabs(static_cast<float>(std::atan(double(Tmag) / double(Nmag)) / kPi * 180.0)));
}

// How a datum's Mohr distance is measured, from its data type and code.
enum class MohrKind : unsigned char { None, Fault, TensionPoint, CompressionPoint, Hybrid, Unknown };

inline MohrKind MohrKindOf(int DataType, const std::string& code) {
  const bool shearJoint = code == "MJ" || code == "NJ" || code == "IJ" || code == "DJ" ||
                          code == "SJ";
  if (DataType == 1 || DataType == 2 || DataType == 3 || DataType == 5 || DataType == 6 ||
      DataType == 7 || (DataType == 4 && shearJoint))
    return MohrKind::Fault;
  if (DataType != 4) return MohrKind::None;
  if (code == "TJ") return MohrKind::TensionPoint;
  if (code == "CJ" || code == "SA") return MohrKind::CompressionPoint;
  if (code == "HJ") return MohrKind::Hybrid;
  if (code == "UJ") return MohrKind::Unknown;
  return MohrKind::None;
}

// sin k and cos k of the whole angles 0 to 90 degrees, as single-precision values.
struct DegreeTable {
  float sine[91], cosine[91];
  DegreeTable() {
    for (int k = 0; k <= 90; ++k) {
      const double rad = static_cast<double>(static_cast<float>(k)) * kPi / 180.0;
      sine[k] = static_cast<float>(std::sin(rad));
      cosine[k] = static_cast<float>(std::cos(rad));
    }
  }
};

inline const DegreeTable& Degrees() {
  static const DegreeTable table;
  return table;
}

inline float Distance(float n1, float t1, float n2, float t2) {
  const double dn = double(n1) - n2, dt = double(t1) - t2;
  return static_cast<float>(std::sqrt(dn * dn + dt * dt));
}

// Least distance from (N, T) to the points of the S1-S3 circle where a line inclined at k
// degrees is tangent, k = first..last (the first of equal points wins); the nearest point goes
// to (nOut, tOut). 100 and the outputs untouched when every point lies 100 or more away.
inline float NearestTangentPoint(float S3, float r, float Nmag, float Tmag, int first, int last,
                                 float& nOut, float& tOut) {
  const DegreeTable& degrees = Degrees();
  const float centre = S3 + r;
  double least2 = 1e300;
  int best = -1;
  for (int k = first; k <= last; ++k) {
    const float n = centre - r * degrees.sine[k];
    const float t = r * degrees.cosine[k];
    const double dn = double(Nmag) - n, dt = double(Tmag) - t;
    const double d2 = dn * dn + dt * dt;
    if (d2 < least2) {
      least2 = d2;
      best = k;
    }
  }
  const float least = static_cast<float>(std::sqrt(least2));
  if (best < 0 || !(least < 100.0f)) return 100.0f;
  nOut = centre - r * degrees.sine[best];
  tOut = r * degrees.cosine[best];
  return least;
}

// Mohr distance (unrounded) of a datum of the given kind; updates the failure point (Nf, Tf) as
// the measure defines it and gives the distance m1 to the 25-35 degree tangent points. D = S1 - S3
// must not be 0. Kind None leaves the distance at 0.
inline float MohrDistance(MohrKind kind, int activation, float S1, float S2, float S3, float Nmag,
                          float Tmag, float& Nfailure, float& Tfailure, float& m1) {
  const float D = S1 - S3;
  const float r = D / 2.0f;
  const float u = D / 100.0f;
  float distance = 0.0f;
  m1 = NearestTangentPoint(S3, r, Nmag, Tmag, 25, 35, Nfailure, Tfailure);
  switch (kind) {
    case MohrKind::Fault:
      if (activation == 2) {
        // A reactivated fracture is measured to the failure point moved by 10% of the diameter
        // along the line through it and the datum.
        // The line's angle theta = atan(s): sin and cos from s itself.
        const float s = (Tmag == Tfailure) ? 0.0f : (Nmag - Nfailure) / (Tmag - Tfailure);
        const double secant = std::sqrt(1.0 + double(s) * double(s));
        const float dn = 10.0f * u * static_cast<float>(double(s) / secant);
        const float dt = 10.0f * u * static_cast<float>(1.0 / secant);
        if (s > 0.0f && Nmag >= Nfailure) {
          Nfailure += dn;
          Tfailure += dt;
        } else {
          Nfailure -= dn;
          Tfailure -= dt;
        }
        distance = Distance(Nmag, Tmag, Nfailure, Tfailure) * 100.0f / D;
      } else {
        distance = m1 * 100.0f / D;
      }
      break;
    case MohrKind::TensionPoint:
    case MohrKind::CompressionPoint:
      if (D > 0) {
        const float pointN = kind == MohrKind::TensionPoint ? S3 : S1;
        Tfailure = 0.0f;
        Nfailure = pointN;
        distance = Distance(Nmag, Tmag, pointN, 0.0f) * 100.0f / D;
      } else {
        distance = -1.0f;
      }
      break;
    case MohrKind::Hybrid:
      distance = NearestTangentPoint(S3, r, Nmag, Tmag, 70, 75, Nfailure, Tfailure) * 100.0f / D;
      break;
    case MohrKind::Unknown: {
      const float radiusA = (S2 - S3) / 2.0f, centreA = S3 + radiusA;
      const float radiusB = (S1 - S2) / 2.0f, centreB = S2 + radiusB;
      const float da = Distance(Nmag, Tmag, centreA, 0.0f) - radiusA;
      const float db = Distance(Nmag, Tmag, centreB, 0.0f) - radiusB;
      Tfailure = 0.0f;
      float rho = 0.0f;
      if (da > db) {
        distance = db * 100.0f / D;
        Nfailure = centreB;
        rho = radiusB;
      } else {
        distance = da * 100.0f / D;
        Nfailure = centreA;
        rho = radiusA;
      }
      const float s = Tmag == 0.0f ? 0.0f : (Nmag - Nfailure) / Tmag;
      const double theta = std::atan(double(s));
      Nfailure = Nfailure + rho * u * static_cast<float>(std::sin(theta));
      Tfailure = rho * u * static_cast<float>(std::cos(theta));
      break;
    }
    case MohrKind::None: break;
  }
  return distance;
}

// sin(a/2) of the misfit angles a = 0.0, 0.1, ... 180.0 degrees (as single-precision values), each
// computed exactly as HalfAngleSine computes it for any other angle.
struct HalfAngleSineTable {
  float angle[1801];
  double value[1801];
  static double Compute(float a) { return std::sin(double(a / 2.0f) * kPi / 180.0); }
  HalfAngleSineTable() {
    for (int k = 0; k <= 1800; ++k) {
      angle[k] = static_cast<float>(k / 10.0);
      value[k] = Compute(angle[k]);
    }
  }
};

inline const HalfAngleSineTable& HalfAngleSines() {
  static const HalfAngleSineTable table;
  return table;
}

// sin of half the angle a (degrees). The misfit angles are rounded to one decimal, so they are
// looked up; any other value is computed, with the same result either way.
inline double HalfAngleSine(float a) {
  if (a >= 0.0f && a <= 180.0f && !std::signbit(a)) {
    const HalfAngleSineTable& table = HalfAngleSines();
    const int k = static_cast<int>(double(a) * 10.0 + 0.5);
    if (table.angle[k] == a) return table.value[k];
  }
  return HalfAngleSineTable::Compute(a);
}

// A misfit angle rounded to one decimal as Round1 does, with sin of its half (the lookup by the
// whole number of tenths rather than by the rounded value).
inline float RoundedAngle(float a, double& halfSine) {
  const double tenths = NearestWhole(double(a) * 10.0);
  const float rounded = static_cast<float>(tenths / 10.0);
  if (tenths >= 0.0 && tenths <= 1800.0 && !std::signbit(rounded))
    halfSine = HalfAngleSines().value[static_cast<int>(tenths)];
  else
    halfSine = HalfAngleSineTable::Compute(rounded);
  return rounded;
}

// x^e; exact products for the exponents 1 and 2.
inline double Power(double x, double e) {
  if (e == 2.0) return x * x;
  if (e == 1.0) return x;
  return std::pow(x, e);
}

// The settings one optimisation function reads, fixed for a run of evaluations.
struct FunctionSettings {
  MisfitFunction Function = MisfitFunction::AlphaMin;
  bool composite = false;     // the function's base term: M * sin(Alpha/2)^e
  bool halfAngleSine = false; // the function reads sin(Alpha/2)
  double e = 0, M = 0, r = 0;
  double compositeScale = 0;  // M / 120.7106781^e (0 when that power is 0)
  bool faultsAsMJoint = false;
};

// 50*sqrt(2) - 50 and 50*sqrt(2) + 50: the tangent of slope 1 to the normalised sigma1-sigma3
// circle, and the value that scales the composite Mohr terms to M at the sigma1 point.
constexpr double kTangentOffset = 20.7106781;
constexpr double kTangentScale = 120.7106781;

inline FunctionSettings MakeFunctionSettings(MisfitFunction function, float FctExp, float FctMax,
                                             float ratio, bool faultsAsMJoint) {
  FunctionSettings s;
  s.Function = function;
  s.composite = IsCompositeFunction(function);
  s.halfAngleSine = FunctionInfo(function).readsHalfAngleSine;
  s.e = FctExp;
  s.M = FctMax;
  s.r = ratio;
  const double scalePower = Power(kTangentScale, s.e);
  s.compositeScale = scalePower == 0.0 ? 0.0 : s.M / scalePower;
  s.faultsAsMJoint = faultsAsMJoint;
  return s;
}

inline bool IsFaultOrShearJoint(int code) {
  return (code <= 12 && code >= -12) || (code >= 31 && code <= 35);
}

// A Mohr term raised to the exponent. The terms measure distances in the Mohr plane and are
// negative only by rounding (a point exactly on the tangent, a normal stress a hair below S3);
// with a fractional exponent such a value is taken as 0 so that it cannot turn into NaN.
inline double MohrPower(double term, double e) {
  if (term < 0.0 && e != std::floor(e)) term = 0.0;
  return Power(term, e);
}

// True when the function needs the friction angle, the Mohr distance, the tendency or the misfit
// angle.
constexpr bool NeedsFriction(MisfitFunction f) { return FunctionInfo(f).readsFriction; }
constexpr bool NeedsMohrDistance(MisfitFunction f) { return FunctionInfo(f).readsMohrDistance; }
constexpr bool NeedsTendency(MisfitFunction f) { return FunctionInfo(f).readsTendency; }
constexpr bool NeedsMisfit(MisfitFunction f) { return FunctionInfo(f).readsMisfitAngle; }

// The full value of F5: the angular base term and the Mohr term for faults and shear joints, the
// Mohr term alone for the points of the other joints.
inline double MohrComposite(const FunctionSettings& s, int code, float Tmag, float Nmag,
                            float S1Mag, float S3Mag, double base) {
  float delta = S1Mag - S3Mag;
  if (delta == 0.0f) delta = 0.00001f;
  const double Nn = 100.0 - (double(S1Mag) - Nmag) * 100.0 / delta;
  const double Tn = double(Tmag) * 100.0 / delta;
  const double a = s.compositeScale;
  if (IsFaultOrShearJoint(code))
    return (1.0 - s.r) * base + s.r * a * MohrPower(Nn - Tn + kTangentOffset, s.e);
  switch (code) {
    case 23: return a * MohrPower(Nn + Tn, s.e);
    case 25: return a * MohrPower(std::fabs(Nn - 5.0) + std::fabs(Tn - 20.0), s.e);
    case 36: return a * MohrPower(Tn, s.e);
    case -23:
    case -24: return a * MohrPower(100.0 - Nn + Tn, s.e);
    default: return 0.0;
  }
}

// F of one datum, one decimal, given sin(SlipDev / 2). searchmode 1 full function, 2 its angular
// part.
inline float FunctionValueOf(const FunctionSettings& s, int Ssense, float Tmag, float Nmag,
                             float S1Mag, float S3Mag, float SlipDev, double halfSine, float phi,
                             float MohrDistanceValue, float Tendency, int searchmode) {
  const double base = s.composite ? s.M * Power(halfSine, s.e) : 0.0;
  const int code = s.faultsAsMJoint ? 35 : Ssense;
  const bool full = searchmode != 2;

  double F = 0.0;
  using enum MisfitFunction;
  switch (s.Function) {
    case AlphaMin: F = SlipDev; break;
    case HalfAngleSineMin: F = 360.0 * halfSine * halfSine; break;
    case FrictionMax: F = full ? phi : 0.0; break;
    case ShearStressMax: F = full ? Tmag : 0.0; break;
    case CompositeSineMin:
      if (full)
        F = MohrComposite(s, code, Tmag, Nmag, S1Mag, S3Mag, base);
      else
        F = IsFaultOrShearJoint(code) ? base : 0.0;
      break;
    case FrictionMin: F = full ? phi : 0.0; break;
    case ShearStressMin: F = full ? Tmag : 0.0; break;
    case NormalStressMin: F = full ? Nmag : 0.0; break;
    case NormalStressMax: F = full ? Nmag : 0.0; break;
    case MohrDistanceMin: F = MohrDistanceValue; break;
    case CompositeMohrDistanceMin:
      if (!full && code <= 12 && code >= -12)
        F = base;
      else if (IsFaultOrShearJoint(code))
        F = (1.0 - s.r) * base + s.r * MohrDistanceValue;
      else
        F = MohrDistanceValue;
      break;
    case TendencyMax: F = (1.0 - double(Tendency)) * 100.0; break;
    case CompositeTendencyMax: F = (1.0 - s.r) * base + s.r * (1.0 - double(Tendency)) * 100.0; break;
  }
  return Round1(static_cast<float>(F));
}

// F of one datum, one decimal. searchmode 1 full function, 2 its angular part.
inline float FunctionValue(const FunctionSettings& s, int Ssense, float Tmag, float Nmag,
                           float S1Mag, float S3Mag, float SlipDev, float phi,
                           float MohrDistanceValue, float Tendency, int searchmode) {
  return FunctionValueOf(s, Ssense, Tmag, Nmag, S1Mag, S3Mag, SlipDev,
                         s.halfAngleSine ? HalfAngleSine(SlipDev) : 0.0, phi, MohrDistanceValue,
                         Tendency, searchmode);
}

}  // namespace mShearKernel
