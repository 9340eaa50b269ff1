#pragma once
// The computation of the P-B-T method on values: from the data of an intake and the options of a
// run to the result of the run, with no form. The engine (cProcessingPBTInterface) hands its
// intake over and gives the result to its writer.
#include <array>
#include <string>

#include "engines/cProcessingPBTInterface_Values.h"

class cPbtEvaluation {
  public:
    // Back colours that grade a value from best (1, "A") to worst (5, "E"); slot 0 unused.
    static constexpr std::array<int, 6> QualityColourScale = {0,        0xFFFF80, 0x80FF80,
                                                              0x80FFFF, 0x80C0FF, 0x8080FF};

    // A processing run on values: cluster test, mean axes, stress axes and R, per-datum
    // deviations, regime, quality. What a run cannot determine (the cluster test of a set with no
    // axes, a regime that cannot be assigned, R without three or one sets) stays as in `previous`.
    static PbtResult Evaluate(const PbtInput& in, const PbtOptions& o, PbtResult previous = {});
    // Ranks "A" (best) to "E" of the data (QRwsm) and of the tensor (QRtensor), and the back colour
    // of the mean deviation. nPlanes and ntd are counts (>= 0; ntd 0 counts as all data kept),
    // sngDevMean in degrees (0 to 90), CLw, dtw, Plen and Slen dimensionless (0 to 1).
    static void QualityRank(int nPlanes, int ntd, float sngDevMean, float CLw, float dtw, float Plen, float Slen,
                            std::string& QRwsm, std::string& QRtensor, int& meanDeviationColour);
    // With all three axis sets present: which axis is kept (and which made perpendicular to it)
    // in the orthogonalisation, opt 1 to 6, and R read from the resultant lengths of the sets
    // (each 0 to 1), within 0 to 1.
    static void OrthogonalisationOfSets(float RmP, float RmB, float RmT, int& opt, float& R);
};
