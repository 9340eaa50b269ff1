// Position of a datum in the Mohr diagram of a tensor: Mohr distance, failure point and
// fracture type.
#include "engines/cShearSearch.h"
#include "geometry/cOrvaneFunctions.h"
#include "engines/mShearKernel.h"

#include <cmath>

// Places the stress point (Nmag, Tmag) of one datum in the Mohr diagram, gets its distance and
// failure point from the kernel and sorts it into a type from 0 to 5. The type depends on
// closeness to the ends of the S1-S3 circle, on a tangent point and on the friction line.
void cShearSearch::MohrPositionWith(float frictionAngle, float cohesion,
                                                 int DataType, const std::string& code,
                                                 int activation, float S1, float S2, float S3,
                                                 float Nmag, float Tmag, float& MohrDistance,
                                                 int& type, float& Nfailure, float& Tfailure) {
  const float D = S1 - S3;
  // With S1 equal to S3 the circle is a point, so every output keeps its incoming value.
  if (D == 0.0f) return;
  // A datum of no measured kind keeps the distance it came with.
  float m1 = 0.0f;
  const mShearKernel::MohrKind kind = mShearKernel::MohrKindOf(DataType, code);
  const float distance = mShearKernel::MohrDistance(kind, activation, S1, S2, S3, Nmag, Tmag,
                                                    Nfailure, Tfailure, m1);
  if (kind != mShearKernel::MohrKind::None) MohrDistance = distance;
  // The rounding also reaches a distance that was kept from the caller.
  MohrDistance = mShearKernel::Round1(MohrDistance);

  float hybridN = 0, hybridT = 0;
  const float m3 =
      mShearKernel::NearestTangentPoint(S3, D / 2.0f, Nmag, Tmag, 70, 75, hybridN, hybridT);
  const double frictionLine =
      double(Nmag) * std::tan(cOrvaneFunctions().RAD(frictionAngle)) + double(cohesion);
  // The first match wins, so the order decides overlaps. For S1 100 and S3 20, D is 80: a point
  // within 8 of (20, 0) is type 4 even if it also lies under the friction line, and one within 12
  // of (100, 0) is type 5 unless an earlier test took it.
  if (mShearKernel::Distance(Nmag, Tmag, S3, 0.0f) < 0.1f * D)
    type = 4;
  else if (m3 < 0.05f * D)
    type = 3;
  else if (mShearKernel::Distance(Nmag, Tmag, S1, 0.0f) < 0.15f * D)
    type = 5;
  else if (double(Tmag) <= frictionLine)
    type = 0;
  else if (m1 <= 0.1f * D)
    type = 1;
  else
    type = 2;
}
