// The stress-regime index R' of three axes.
#include "geometry/cOrvaneSub.h"

#include <algorithm>

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

// Picks R' by comparing the first output circ gives for each axis: the largest on S1 returns R, on
// S2 2 - R, otherwise 2 + R; ties go to the earlier axis.
float cOrvaneSub::RprimeCalculation(const DirectionCosines& S1, const DirectionCosines& S2,
                                    const DirectionCosines& S3, float R) {
  float p1 = 0.0f, p2 = 0.0f, p3 = 0.0f, az = 0.0f;
  circ(S1, p1, az);
  circ(S2, p2, az);
  circ(S3, p3, az);
  if (p1 >= p2 && p1 >= p3) return R;
  if (p2 >= p1 && p2 >= p3) return 2.0f - R;
  return 2.0f + R;
}
