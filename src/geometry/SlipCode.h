#pragma once
// The slip code of a slip line on its plane, from what is known of the line.
#include <string>

namespace SlipCode {

// The two-letter code of a slip line on the plane of dip sngDip and dip direction sngDir, from
// the vertical component of the slip vector (slipUp: up positive) and its azimuth, as
// cOrvaneSub::SlipFromVector reads them from the vector.
std::string OfSlipLine(float sngDip, float sngDir, float slipUp, float slipAzimuth);

}  // namespace SlipCode
