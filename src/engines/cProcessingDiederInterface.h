#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

// The right dihedron engine. This file holds its counting core: the counting grid loaded at
// creation, the counting of the compressional and extensional dihedra of every datum over
// that grid (node counts and counting deviations), the stress ratio from the counts and the
// quality rank of a solution. The worksheet side (data transfer, processing run, drawing)
// fills the per-datum arrays and the settings below and calls these members.
class cProcessingDiederInterface {
public:
    static constexpr int NodeCount = 384;

    // Back colours that grade a quality from best (1) to worst (5); slot 0 unused.
    static constexpr std::array<int, 6> QualityColourScale = {0,        0xFFFF80, 0x80FF80,
                                                              0x80FFFF, 0x80C0FF, 0x8080FF};

    // What the progress bar of the right dihedron tab offers the counting. The counting never
    // shows or hides it; it sets the range and the value only while the bar is visible.
    struct CountingProgress {
        virtual ~CountingProgress() = default;
        virtual bool Visible() const = 0;
        virtual void SetMin(float value) = 0;
        virtual void SetMax(float value) = 0;
        virtual void SetValue(float value) = 0;
    };

    // Back colours of the five labels the quality rank grades (unset: leave the label as it is).
    struct QualityRankColours {
        std::optional<int> CDmean;     // lblDiederCDmean
        std::optional<int> CV1;        // lblCV(1), the count at Sigma 1
        std::optional<int> NbrPoints1; // lblNbrPoints(1), the nodes at Sigma 1
        std::optional<int> CV3;        // lblCV(3), the count at Sigma 3
        std::optional<int> NbrPoints3; // lblNbrPoints(3), the nodes at Sigma 3
    };

    cProcessingDiederInterface();

    // --- Plain arithmetic of the drawings, the separation and the uncertainties ---------------

    // Centre and radius of a net, in the units of its picture.
    struct NetSlot {
        float Cx = 0, Cy = 0, Radius = 0;
    };
    // The result net (bInsert false) or the stress-symbol insert (true) of a picture of the
    // given scale size: a wide or tall picture keeps its net right of the middle.
    static NetSlot InitialiseGeometry(float scaleWidth, float scaleHeight, bool bInsert);
    // A counting net of one datum (the width alone sets the radius).
    static NetSlot SelNetGeometry(float scaleWidth, float scaleHeight);

    // Class 0 to 11 of a node count in the counting-grid drawing; the count is held to 0..100
    // in place.
    static int CountClass(float& count);

    // The threshold factor k that puts the separation threshold just below the largest counting
    // deviation ("1 by 1") or halfway to it; 0 without spread.
    static float DefaultThresholdFactor(float CDmax, float CDMean, float CDSD, bool bOneByOne);
    // The working index of a rejected row: its major part with the rejected minor index
    // ("12,3" gives "12,9"). Empty for an index of 2 characters or fewer, which is not changed.
    static std::string RejectedIndex(const std::string& index, const std::string& rejected);
    // The working index an undo puts back: a one-character index gains the decimal separator
    // and "0" ("1" gives "1,0" or "1.0").
    static std::string RestoredIndex(const std::string& stored);

    // Whether a Sigma 1 and a Sigma 3 candidate node, at the given angle apart, make a pair of
    // trial tensors.
    static bool QualifyingPair(float angle) { return angle > 88.0f && angle < 92.0f; }
    // The SHmax statistics of the trial tensors (azimuths 1..n, whole degrees): the percentage
    // of each 5-degree class (1-36 over 0-180, repeated as 37-72), the modal class centre, and the
    // mean and standard deviation about the mode, rounded to 1 decimal.
    struct SHStatistics {
        std::array<float, 73> Frequency{};
        float Mode = 0, Mean = 0, SD = 0;
    };
    SHStatistics SHmaxStatistics(std::span<const int> SHmax, int n);
    // The azimuth the insert's error arc is centred on: Shmin for the "Shmin" insert, and for the
    // "SH-Sh" insert while R' is at most 1; SHmax otherwise.
    static float InsertArcCentre(int InsertStressSymbol, float SHMean, float RPrime);

    // Public values of the engine.
    int ne = 0;        // number of valid data of the last transfer
    float CDSD = 0;    // standard deviation of the counting deviation
    float CDMean = 0;  // mean counting deviation
    float CountMin = 0; // smallest node count, percent
    float CountMax = 0; // largest node count, percent
    bool bMsg_NoValidData = true;

    // Per-datum data of the last transfer, indexes 1 to ne (element 0 unused). Dips and
    // plunges of exactly 0 and 90 are held as 0.01 and 89.99 by the transfer.
    std::vector<float> PlaneDip, PlaneDipDir;       // degrees
    std::vector<float> LinePlunge, LineAzimuth;     // degrees: slip line, or the line of "SA"
    std::vector<std::string> SenseCode;             // slip-sense or structure code text
    std::vector<int> ActivationCode;                // activation type; 1 widens fault bands
    std::vector<float> DataWeight;                  // weight; 0 leaves the datum out

    // Weighting switch and stored weighting mode (0 w, 1 w squared, 2 ten to the w). With the
    // switch off every counted datum weighs 1.
    bool bWeighting = false;
    int intWeightingMode = 0;

    // The counting grid in radians, nodes 1 to 384, filled once at creation.
    std::array<float, NodeCount + 1> NodeAzimuth{};
    std::array<float, NodeCount + 1> NodePlunge{};

    // Progress display of the counting (none when null).
    CountingProgress* pgbCountingProgress = nullptr;

    // Settings read by the counting.
    void Smoothing(bool value) { bSmoothing = value; }
    bool Smoothing() const { return bSmoothing; }
    void ConeAngle(float value) { sngConeAngle = value; }
    float ConeAngle() const { return sngConeAngle; }
    void FaultsAsMJoint(bool value) { bFaultsAsMJoint = value; }
    bool FaultsAsMJoint() const { return bFaultsAsMJoint; }

    // Counts the dihedra of data nStart to nEnd over the grid.
    // Mode 1: Gcount(k), nodes 1..384, becomes the weighted mean of the data's values at node k
    // (100 extensional, 0 compressional, 50 undecided, 75 and 25 in smoothing bands), 0 when no
    // datum takes part. Mode 2: with Gcount given, CountDiff(i) becomes the mean over the nodes
    // of |Gcount(k) - v(i, k)| (0 for codes 20, 21 and 30, -999 for codes 0 and above 35, left as
    // it was for a datum of weight 0), and DiffGcount(k) the last difference formed at node k.
    // Any other mode only prepares the data. Index ranges an array does not hold are skipped.
    void GcalcNew(std::span<float> Gcount, std::span<float> DiffGcount, std::span<float> CountDiff,
                  int mode, int nStart, int nEnd);

    // The stress ratio R = (S2 - S3)/(S1 - S3) from the node counts: C2 is the count of the first
    // node (in node order) whose azimuth-plunge distance from Sigma 2 is below 7 degrees, else
    // of the nearest node; C1 = Min and C3 = Max. Opls and Oazs hold Sigma 1..3 in degrees.
    void Rdetermination(std::span<const float> Opls, std::span<const float> Oazs,
                        std::span<const float> Gcount, float Min, float Max, float& CountInt,
                        float& R);

    // Quality ranks "A" (best) to "E" of a solution: QRw from the number and share of data, the
    // confidence and type weights and the counting results; QRt, never better than QRw, from
    // the dispersion of the planes and slip lines. CDSD and QI are accepted and not used.
    // Returns the back colours of the five graded labels.
    QualityRankColours QualityRank(int nPlanes, int ntd, float CDMean, float CDSD, float jmax,
                                   float jmin, float CountMax, float CountMin, float CLw,
                                   float dtw, float Plen, float Slen, std::string& QRwsm,
                                   std::string& QRt, float& QI);

private:
    bool bSmoothing = true;
    float sngConeAngle = 0;
    bool bFaultsAsMJoint = false;

    cOrvaneFunctions oFunctions;
    cOrvaneSub oSub;
};
