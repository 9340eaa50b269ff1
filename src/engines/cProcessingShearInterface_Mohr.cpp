// Position of a datum in the Mohr diagram of a tensor: Mohr distance, failure point and
// fracture type.
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>

namespace {

// Places a datum, given by its normal and shear stress, in the Mohr diagram: it finds a failure
// point to measure against, gives the distance in percent of the sigma1-sigma3 diameter and
// classes the fracture. MohrPosition first searches the circle points for 25 to 35 degrees, then
// lets data type and code choose another reference where they call for one. The class is worked
// out afterwards from the stresses, whatever the data type.
float Distance(float n1, float t1, float n2, float t2) {
  const double dn = double(n1) - n2, dt = double(t1) - t2;
  return static_cast<float>(std::sqrt(dn * dn + dt * dt));
}

// sin k and cos k of the whole angles 0 to 90 degrees, as single-precision values.
struct DegreeTable {
  float sine[91], cosine[91];
  DegreeTable() {
    cOrvaneFunctions functions;
    // The index is the angle itself, and 90 is included, hence 91 entries.
    for (int k = 0; k <= 90; ++k) {
      const double rad = functions.RAD(static_cast<float>(k));
      sine[k] = static_cast<float>(std::sin(rad));
      cosine[k] = static_cast<float>(std::cos(rad));
    }
  }
};

const DegreeTable& Degrees() {
  // Built on the first call and shared from then on, so the searches need no sine or cosine calls
  // of their own.
  static const DegreeTable table;
  return table;
}

bool IsShearJointCode(const std::string& code) {
  return code == "MJ" || code == "NJ" || code == "IJ" || code == "DJ" || code == "SJ";
}

}  // namespace

void cProcessingShearInterface::MohrPosition(int DataType, const std::string& code,
                                             int activation, float S1, float S2, float S3,
                                             float Nmag, float Tmag, float& MohrDistance,
                                             int& type, float& Nfailure, float& Tfailure) {
  const float D = S1 - S3;
  // With equal S1 and S3 the circle shrinks to a point and the divisions by D would fail; all
  // outputs keep the caller's values.
  if (D == 0.0f) return;
  const float r = D / 2.0f;
  const float centre = S3 + r;
  const float u = D / 100.0f;

  // Point of the sigma1-sigma3 circle where a line inclined at k degrees is tangent.
  const DegreeTable& degrees = Degrees();
  auto circlePoint = [&](int k, float& n, float& t) {
    // With S1 = 100 and S3 = 0, k = 30 gives n = 50 - 25 = 25 and t = 43.3. k = 0 is the top of
    // the circle and k = 90 its S3 end.
    n = centre - r * degrees.sine[k];
    t = r * degrees.cosine[k];
  };
  // Least distance to the circle points k = first..last; the nearest point goes to (nOut, tOut).
  auto nearest = [&](int first, int last, float& nOut, float& tOut) {
    float least = 100.0f;
    for (int k = first; k <= last; ++k) {
      float n = 0, t = 0;
      circlePoint(k, n, t);
      const float dist = Distance(Nmag, Tmag, n, t);
      if (dist < least) {
        least = dist;
        nOut = n;
        tOut = t;
      }
    }
    return least;
  };

  // This point remains the result for types and codes that no branch below handles, and m1 is
  // needed again for the class.
  const float m1 = nearest(25, 35, Nfailure, Tfailure);

  const bool faultLike = DataType == 1 || DataType == 2 || DataType == 3 || DataType == 5 ||
                         DataType == 6 || DataType == 7 || (DataType == 4 && IsShearJointCode(code));
  if (faultLike) {
    if (activation == 2) {
      // A reactivated fracture is measured to the failure point moved by 10% of the diameter
      // along the line through it and the datum.
      const float s = (Tmag == Tfailure) ? 0.0f : (Nmag - Nfailure) / (Tmag - Tfailure);
      // s is normal over shear, so theta is measured from the shear axis: the sine goes with N and
      // the cosine with T. Equal shear stresses would divide by zero and take s = 0, which shifts
      // T alone.
      const double theta = std::atan(double(s));
      const float dn = 10.0f * u * static_cast<float>(std::sin(theta));
      const float dt = 10.0f * u * static_cast<float>(std::cos(theta));
      if (theta > 0 && Nmag >= Nfailure) {
        Nfailure += dn;
        Tfailure += dt;
      } else {
        Nfailure -= dn;
        Tfailure -= dt;
      }
      MohrDistance = Distance(Nmag, Tmag, Nfailure, Tfailure) * 100.0f / D;
    } else {
      MohrDistance = m1 * 100.0f / D;
    }
  } else if (DataType == 4 && (code == "TJ" || code == "CJ" || code == "SA")) {
    if (D > 0) {
      // TJ is measured to the S3 end of the circle, CJ and SA to the S1 end.
      const float pointN = code == "TJ" ? S3 : S1;
      Tfailure = 0.0f;
      Nfailure = pointN;
      MohrDistance = Distance(Nmag, Tmag, pointN, 0.0f) * 100.0f / D;
    } else {
      MohrDistance = -1.0f;
    }
  } else if (DataType == 4 && code == "HJ") {
    const float m2 = nearest(70, 75, Nfailure, Tfailure);
    MohrDistance = m2 * 100.0f / D;
  } else if (DataType == 4 && code == "UJ") {
    const float radiusA = (S2 - S3) / 2.0f, centreA = S3 + radiusA;
    const float radiusB = (S1 - S2) / 2.0f, centreB = S2 + radiusB;
    // Negative when the datum lies inside the circle. With S1 = 100, S2 = 40 and S3 = 0 the two
    // circles have radii 20 and 30 around 20 and 70.
    const float da = Distance(Nmag, Tmag, centreA, 0.0f) - radiusA;
    const float db = Distance(Nmag, Tmag, centreB, 0.0f) - radiusB;
    Tfailure = 0.0f;
    float rho = 0.0f;
    if (da > db) {
      MohrDistance = db * 100.0f / D;
      Nfailure = centreB;
      rho = radiusB;
    } else {
      MohrDistance = da * 100.0f / D;
      Nfailure = centreA;
      rho = radiusA;
    }
    const float s = Tmag == 0.0f ? 0.0f : (Nmag - Nfailure) / Tmag;
    const double theta = std::atan(double(s));
    Nfailure = Nfailure + rho * u * static_cast<float>(std::sin(theta));
    Tfailure = rho * u * static_cast<float>(std::cos(theta));
  }
  MohrDistance = static_cast<float>(mOrvaneMain::RoundHalfEven(MohrDistance, 1));

  // Separate outputs keep this search from overwriting the failure point already found.
  float hybridN = 0, hybridT = 0;
  const float m3 = nearest(70, 75, hybridN, hybridT);
  const double frictionLine =
      double(Nmag) * std::tan(oFunctions.RAD(ShearIFA)) + double(ShearCOH);
  // The first test that holds decides, so the order sets the priority. With S1 = 100 and S3 = 0, a
  // datum at N = 8, T = 0 lies within 10 of S3 and gets 4 without reaching the friction line test.
  if (Distance(Nmag, Tmag, S3, 0.0f) < 0.1f * D)
    type = 4;
  else if (m3 < 0.05f * D)
    type = 3;
  else if (Distance(Nmag, Tmag, S1, 0.0f) < 0.15f * D)
    type = 5;
  else if (double(Tmag) <= frictionLine)
    type = 0;
  else if (m1 <= 0.1f * D)
    type = 1;
  else
    type = 2;
}
