/*
 * Passes the run's figures to QualityRank, which fills the two rank strings, and paints the mean
 * deviation label with the colour it hands back; two of the arguments go unused.
 */
#include "engines/cProcessingPBTInterface.h"

#include <algorithm>

void cProcessingPBTInterface::QualityRankPBT(int nPlanes, int ntd, float sngDevMean, float /*sngDevSD*/,
                                             float CLw, float dtw, float Plen, float Slen,
                                             std::string& QRwsm, std::string& QRtensor, float& /*QI*/)
{
    int colour = 0;
    QualityRank(nPlanes, ntd, sngDevMean, CLw, dtw, Plen, Slen, QRwsm, QRtensor, colour);
    BackColor(PbtValueLabel::DeviationMean, colour);
}
