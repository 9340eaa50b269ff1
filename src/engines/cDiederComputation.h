#pragma once
// The computation of the right dihedron method on values: the counting of the dihedra over the
// node grid, the stress axes and R from the nodes of extreme count, the quality ranks, regime and
// solution of a run, with no form. The engine (cProcessingDiederInterface) hands its intake over
// and gives the result to its writer.
#include <array>
#include <span>
#include <string>

#include "engines/cProcessingDiederInterface_Values.h"

class cDiederComputation {
  public:
    static constexpr int NodeCount = DiederNodeCount;

    // Back colours that grade a quality from best (1) to worst (5); slot 0 unused.
    static constexpr std::array<int, 6> QualityColourScale = {0,        0xFFFF80, 0x80FF80,
                                                              0x80FFFF, 0x80C0FF, 0x8080FF};

    // What the progress bar of the right dihedron tab offers the counting. The counting never
    // shows or hides it; it sets the range and the value only while the bar is visible.
    // Going is asked after each block of nodes of each pass (pass 1 the counts, pass 2 the
    // deviations) with the share of that pass done, 0 to 1; false stops the counting, and
    // Stopped tells the run so.
    struct CountingProgress {
        virtual ~CountingProgress() = default;
        virtual bool Visible() const = 0;
        virtual void SetMin(float value) = 0;
        virtual void SetMax(float value) = 0;
        virtual void SetValue(float value) = 0;
        virtual bool Going(int /*pass*/, double /*share*/) { return true; }
        virtual bool Stopped() const { return false; }
    };

    // The counting grid: node azimuths and plunges in radians, nodes 1 to 384.
    struct NodeGrid {
        const std::array<float, NodeCount + 1>& Azimuth;
        const std::array<float, NodeCount + 1>& Plunge;
    };
    // The grid every engine loads at creation, loaded once.
    static const NodeGrid& CountingNodes();

    // A whole run on the data of an input: node counts, counting deviations and their
    // statistics, the stress axes from the nodes of extreme count, R, the quality ranks, the
    // regime, R', SHmax and Shmin, and the solution's slots. Touches no form; the progress, when
    // given, follows the counting. A counting stopped by the progress gives a result with
    // Stopped set and nothing else of worth.
    static DiederResult Compute(const DiederInput& in, const DiederOptions& options,
                                CountingProgress* progress = nullptr);

    // Counts the dihedra of data nStart to nEnd of an input over a grid.
    // Mode 1: Gcount(k), nodes 1..384, becomes the weighted mean of the data's values at node k
    // (100 extensional, 0 compressional, 50 undecided, 75 and 25 in smoothing bands), 0 when no
    // datum takes part. Mode 2: with Gcount given, CountDiff(i) becomes the mean over the nodes
    // of |Gcount(k) - v(i, k)| (0 for codes 20, 21 and 30, -999 for codes 0 and above 35, left as
    // it was for a datum of weight 0), and DiffGcount(k) the last difference formed at node k.
    // Any other mode only prepares the data. Index ranges an array does not hold are skipped.
    static void CountDihedra(const DiederInput& in, const DiederOptions& options,
                             const NodeGrid& grid, CountingProgress* progress,
                             std::span<float> Gcount, std::span<float> DiffGcount,
                             std::span<float> CountDiff, int mode, int nStart, int nEnd);

    // The stress ratio R = (S2 - S3)/(S1 - S3) from the node counts (percent, 0 to 100): C2 is
    // the count of the first node (in node order) whose azimuth-plunge distance from Sigma 2 is
    // below 7 degrees, else of the nearest node; C1 = Min and C3 = Max. Opls and Oazs hold
    // Sigma 1..3 in degrees. R is dimensionless, 0 to 1.
    static void Rdetermination(const NodeGrid& grid, std::span<const float> Opls,
                               std::span<const float> Oazs, std::span<const float> Gcount,
                               float Min, float Max, float& CountInt, float& R);

    // Quality ranks "A" (best) to "E" of a solution: QRw from the number and share of data, the
    // confidence and type weights and the counting results; QRt, never better than QRw, from
    // the dispersion of the planes and slip lines. CDSD and QI are accepted and not used.
    // Returns the back colours of the five graded labels.
    static DiederQualityColours QualityRank(int nPlanes, int ntd, float CDMean, float CDSD, float jmax,
                                            float jmin, float CountMax, float CountMin, float CLw,
                                            float dtw, float Plen, float Slen, std::string& QRwsm,
                                            std::string& QRt, float& QI);
};
