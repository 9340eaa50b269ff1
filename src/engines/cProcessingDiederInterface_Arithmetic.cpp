/*
 * Holds the small calculations that the right-dihedron nets and counts rest on: net placement,
 * percentage classes, a threshold factor and SHmax statistics.
 */
#include "engines/cProcessingDiederInterface.h"

#include <cmath>

#include "geometry/mOrvaneMain.h"

cProcessingDiederInterface::NetSlot
cProcessingDiederInterface::InitialiseGeometry(float scaleWidth, float scaleHeight, bool bInsert)
{
    NetSlot s;
    // A picture that is not square has its net moved right by a tenth of the width: 600 wide puts
    // the centre at 360, not 300.
    s.Cx = scaleWidth == scaleHeight ? scaleWidth / 2.0f : scaleWidth / 2.0f + scaleWidth / 10.0f;
    s.Cy = scaleHeight / 2.0f;
    if (bInsert)
        s.Radius = 0.85f * s.Cy;
    else
        s.Radius = 0.74f * (s.Cx > s.Cy ? s.Cy : s.Cx);
    return s;
}

cProcessingDiederInterface::NetSlot cProcessingDiederInterface::SelNetGeometry(float scaleWidth,
                                                                               float scaleHeight)
{
    NetSlot s;
    s.Cx = scaleWidth / 2.0f;
    s.Cy = scaleHeight / 2.0f;
    s.Radius = 0.9f * s.Cx;
    return s;
}

int cProcessingDiederInterface::CountClass(float& count)
{
    if (!(count > 0.0f)) {
        count = 0.0f;
        return 0;
    }
    if (count >= 100.0f) {
        count = 100.0f;
        return 11;
    }
    // Each upper bound stays in the lower class: 10 gives floor(1.9) = 1 and 11 gives 2. Values
    // under 1 fall into class 0.
    return static_cast<int>(std::floor((count + 9.0f) / 10.0f));
}

float cProcessingDiederInterface::DefaultThresholdFactor(float CDmax, float CDMean, float CDSD,
                                                         bool bOneByOne)
{
    if (!(CDSD > 0.0f)) return 0.0f;
    const float z = bOneByOne ? (CDmax - CDMean) / CDSD : (CDmax - CDMean) / (2.0f * CDSD);
    // Taking 0.05 off first makes the rounding lean downwards: 2.18 becomes 2.13 and then 2.1.
    return static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<double>(z) - 0.05, 1));
}

cProcessingDiederInterface::SHStatistics
cProcessingDiederInterface::SHmaxStatistics(std::span<const int> SHmax, int n)
{
    const std::vector<float> values(SHmax.begin(), SHmax.end());
    return mSHUncertainty::SHmaxStatistics(values, n, mSHUncertainty::Folding::RightDihedron);
}
