// Rotations: the rotation matrix about an axis, its application to vectors, axes, axis texts
// and fault data with their slip sense, and the slip code seen from an azimuth.
#include "geometry/cOrvaneSub.h"

#include "geometry/SlipCode.h"

#include <cmath>

namespace {

int SignOf(float v) { return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0); }

}  // namespace

void cOrvaneSub::RotationMatrix(const DirectionCosines& Rotax, float RotAngle,
                                RotationMatrixArray& rmat) {
  const double r1 = Rotax[1];
  const double r2 = Rotax[2];
  const double r3 = Rotax[3];
  const double theta = mFunctions.RAD(RotAngle);
  const double C = std::cos(theta);
  const double S = std::sin(theta);
  const double t = 1.0 - C;
  rmat = RotationMatrixArray{};
  rmat[1][1] = static_cast<float>(r1 * r1 * t + C);
  rmat[1][2] = static_cast<float>(r1 * r2 * t - r3 * S);
  rmat[1][3] = static_cast<float>(r1 * r3 * t + r2 * S);
  rmat[2][1] = static_cast<float>(r2 * r1 * t + r3 * S);
  rmat[2][2] = static_cast<float>(r2 * r2 * t + C);
  rmat[2][3] = static_cast<float>(r2 * r3 * t - r1 * S);
  rmat[3][1] = static_cast<float>(r3 * r1 * t - r2 * S);
  rmat[3][2] = static_cast<float>(r3 * r2 * t + r1 * S);
  rmat[3][3] = static_cast<float>(r3 * r3 * t + C);
}

void cOrvaneSub::RotationFunction(const RotationMatrixArray& rmat, const DirectionCosines& Ori,
                                  DirectionCosines& rOri) {
  DirectionCosines out{};
  for (int i = 1; i <= 3; ++i) {
    float sum = 0.0f;
    for (int j = 1; j <= 3; ++j) sum += rmat[i][j] * Ori[j];
    out[i] = sum;
  }
  rOri = out;
}

void cOrvaneSub::RotateAxis(float& Pl, float& Az, const RotationMatrixArray& rmat) {
  DirectionCosines v{};
  cart(Pl, Az, v);
  DirectionCosines w{};
  RotationFunction(rmat, v, w);
  circ(w, Pl, Az);
}

void cOrvaneSub::AxisRotation(const DirectionCosines& S1, const DirectionCosines& S2,
                              const DirectionCosines& S3, const DirectionCosines& Rotax,
                              float RotAngle, DirectionCosines& S1rot, DirectionCosines& S2rot,
                              DirectionCosines& S3rot) {
  if (RotAngle == 0.0f) {
    const DirectionCosines a = S1, b = S2, c = S3;
    S1rot = a;
    S2rot = b;
    S3rot = c;
    return;
  }
  RotationMatrixArray rmat{};
  RotationMatrix(Rotax, RotAngle, rmat);
  DirectionCosines a{}, b{}, c{};
  RotationFunction(rmat, S1, a);
  RotationFunction(rmat, S2, b);
  RotationFunction(rmat, S3, c);
  S1rot = a;
  S2rot = b;
  S3rot = c;
}

void cOrvaneSub::AxisRotation_Orthog(std::span<const std::string> AxIn, int RotationAxis,
                                     int RotationAngle, std::span<std::string> AxOut) {
  std::array<std::string, 4> in;
  for (std::size_t i = 1; i <= 3; ++i) in[i] = i < AxIn.size() ? AxIn[i] : std::string{};
  auto write = [&AxOut](std::size_t i, const std::string& text) {
    if (i < AxOut.size()) AxOut[i] = text;
  };
  if (RotationAngle == 0) {
    for (std::size_t i = 1; i <= 3; ++i) write(i, in[i]);
    return;
  }
  std::array<DirectionCosines, 4> axes{};
  for (std::size_t i = 1; i <= 3; ++i) {
    float pl = 0.0f, az = 0.0f;
    StdOrient(in[i], pl, az);
    if (pl == 0.0f) pl = 0.1f;
    cart(pl, az, axes[i]);
  }
  std::array<DirectionCosines, 4> rotated{};
  if (RotationAxis >= 1 && RotationAxis <= 3) {
    const DirectionCosines rotax = axes[static_cast<std::size_t>(RotationAxis)];
    AxisRotation(axes[1], axes[2], axes[3], rotax, static_cast<float>(RotationAngle), rotated[1],
                 rotated[2], rotated[3]);
  }
  for (std::size_t i = 1; i <= 3; ++i) {
    float pl = 0.0f, az = 0.0f;
    circ(rotated[i], pl, az);
    write(i, mFunctions.OUTDATA(0.0f, 0.0f, pl, az, 11, 2, 3));
  }
}

void cOrvaneSub::RotateData(float& Dip, float& Dir, float& Pl, float& Az, std::string& Sense,
                            const RotationMatrixArray& rmat) {
  const bool column = Sense == "SA";
  const bool noLine = !column && Pl == 0.0f && Az == 0.0f;

  DirectionCosines n{}, s{};
  FaultDataToDirectionCosines(Dip, Dir, Pl, Az, Sense, n, s);
  DirectionCosines nr{}, sr{};
  RotationFunction(rmat, n, nr);
  RotationFunction(rmat, s, sr);
  // (pole, slip) and (-pole, -slip) describe the same movement: read it with a downward pole.
  if (SignOf(nr[3]) + SignOf(n[3]) == 0) {
    for (int i = 1; i <= 3; ++i) sr[i] = -sr[i];
  }
  DirectionCosines dipLine{};
  polevec(nr, dipLine);
  circ(dipLine, Dip, Dir);
  // (The length is never below its larger component: most planes are settled without it.)
  if (std::fabs(dipLine[1]) < 1e-6f && std::fabs(dipLine[2]) < 1e-6f &&
      std::hypot(dipLine[1], dipLine[2]) < 1e-6f) {
    // A plane turned vertical: its dip line has no direction of its own, the pole has. The
    // plane dips away from its pole.
    float poleDip = 0.0f, poleDir = 0.0f;
    circ(nr, poleDip, poleDir);
    Dir = poleDir >= 180.0f ? poleDir - 180.0f : poleDir + 180.0f;
  }
  if (Dip == 90.0f) Dip = 89.99f;

  if (column) {
    // A stylolite column travels as the pole: the column itself is the rotated vector, and the
    // plane above is the one normal to it. The code stays.
    circ(nr, Pl, Az);
    if (Pl == 0.0f) Pl = 0.01f;
    return;
  }
  if (noLine) {
    // A datum without slip line keeps having none, and its code stays.
    Pl = 0.0f;
    Az = 0.0f;
    return;
  }
  circ(sr, Pl, Az);
  if (Pl == 0.0f) {
    // A horizontal slip line is tilted down along its own direction, which keeps its
    // strike-slip sense.
    Pl = 0.01f;
    cart(Pl, Az, sr);
    SlipFromVector(Dip, Dir, sr, Sense);
    return;
  }
  // The slip vector reads (Pl, Az): its code comes from them without reading it again.
  Sense = SlipCode::OfSlipLine(Dip, Dir, sr[3], Az);
}

void cOrvaneSub::AdaptSense(float Az, const std::string& SenseOr, bool bTangentLineation,
                            std::string& Sense) {
  if (Az == 0.0f || Az == 180.0f) return;
  const bool east = Az > 0.0f && Az < 180.0f;
  if (!bTangentLineation) {
    const char first = SenseOr.empty() ? '\0' : SenseOr[0];
    if (first == 'N') Sense = east ? "XD" : "XS";
    else if (first == 'I') Sense = east ? "XS" : "XD";
    else if (first == 'X') Sense = "XX";
    return;
  }
  struct Pair {
    const char* from;
    const char* eastTo;
    const char* westTo;
  };
  static constexpr Pair kTable[] = {
      {"NX", "XD", "XS"}, {"ND", "ND", "IS"}, {"NS", "ID", "NS"}, {"IX", "XS", "XD"},
      {"IS", "IS", "ND"}, {"ID", "NS", "ID"}, {"XD", "XX", "XX"}, {"XS", "XX", "XX"},
  };
  for (const Pair& p : kTable) {
    if (SenseOr == p.from) {
      Sense = east ? p.eastTo : p.westTo;
      return;
    }
  }
}
