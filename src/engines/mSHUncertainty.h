#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "graphics/ExportSwitches.h"

class cStereonet;
class Picture;
namespace forms {
class ProgressBar;
}

// What the engines share to show how well SHmax is constrained: the SHmax statistics of a set
// of azimuths (trial tensors of the right dihedron, data of the P-B-T method), their plots on the
// result net and its insert, the horizontal stress arrows, the Frohlich triangle, and the closing
// of the vector texts of a figure.
namespace mSHUncertainty {

// The percentage of each 5-degree class (1-36 over 0-180, repeated as 37-72 for the whole
// circle), the centre of the modal class, and the mean and standard deviation of the azimuths
// brought within 80 degrees of the mode, rounded to 1 decimal.
struct SHStatistics {
    std::array<float, 73> Frequency{};  // percent per class 1 to 72, 0 to 100
    float Mode = 0, Mean = 0, SD = 0;  // azimuths and deviation, degrees, 0 to 360
};

// How the azimuths are folded. The right dihedron folds into 0..180 both ways and re-centres with
// two tests in sequence (a value from mode + 80 up to mode + 100 goes down and back up); the
// kinematic-axes method only takes 180 off values of 180 or more and re-centres with two tests
// that exclude each other (the same value ends 180 lower).
enum class Folding { RightDihedron, KinematicAxes };

// Statistics of the azimuths 1..n of SHmax (element 0 unused); none below one azimuth.
SHStatistics SHmaxStatistics(std::span<const float> SHmax, int n, Folding folding);

// The azimuth the insert's error arc is centred on: Shmin for the "Shmin" insert, and for the
// "SH-Sh" insert while R' is at most 1; SHmax otherwise.
float InsertArcCentre(int InsertStressSymbol, float SHMean, float RPrime);

// The SHmax histogram around the net (unless the net is seen in lateral projection) and the
// error bars one standard deviation either side of the mean, with their arc when the deviation
// is above 0.
void PlotSHHistogramAndErrorBars(cStereonet& net, const SHStatistics& st, bool bFrequencyBars,
                                 bool bLateralProjection, bool bStandardDeviation, int colour,
                                 int arcColour);

// The insert: the SHmax rose of kinds 6 ("Rose") and 7 ("Rose+SH") in group "SH_uncertainties"
// (the drawer's rose settings given back afterwards), then, with bInsertStandardDeviation, the
// error arc in group "SH_error_arcs".
struct RoseSettings {
    bool RoseType = false;
    int RoseBinSize = 0;  // class width code, 1 to 3
    bool RoseProjection = false;
};
void PlotInsertSH(cStereonet& insert, const SHStatistics& st, int InsertStressSymbol, float SHmax,
                  float RPrime, bool bInsertStandardDeviation, int arcColour,
                  const RoseSettings& restore);

// The three axes of each of n trials (1..n) in group "Uncertainty-axes", each trial in its group
// "Unc_" + i with the objects "S1-Unc_" + i, "S2-Unc_" + i, "S3-Unc_" + i; with bBeepFlatSigma1
// a trial whose Sigma 1 plunge is exactly 0 sounds the beep. The bar follows the trials.
struct TrialAxes {
    // Per trial 1 to n: plunges degrees 0 to 90, azimuths degrees 0 to below 360.
    std::span<const float> S1Pl, S1Az, S2Pl, S2Az, S3Pl, S3Az;
};
void PlotUncertaintyAxes(cStereonet& net, forms::ProgressBar* bar, int n, const TrialAxes& axes,
                         float lineWidth, std::array<int, 3> colours, bool bBeepFlatSigma1);

// The horizontal stress arrows of a solution; in lateral projection the solution's SHmax and
// Shmin seen along the projection (returned in SHmaxLateral and ShminLateral), with the arrow
// magnitudes in the order R' asks for.
struct Solution {
    std::span<const float> SigmaPl, SigmaAz;  // sigma 1 to 3, degrees, 0 to 90 and 0 to 360
    std::string R;                            // as text
    // SHmax and Shmin azimuths, degrees 0 to 360; magnitudes, stress unit, 0 to 100.
    float SHmax = 0, Shmin = 0, S1M = 0, S2M = 0, S3M = 0;
    int TensorType = 0;  // regime code, 0 to 7
};
void DrawStressArrows(cStereonet& net, const Solution& s, bool bLateralProjection, float RPrime,
                      float& SCM, float& SHmaxLateral, float& ShminLateral);

// The Frohlich triangle in group "Frohlich_Trigangle" with the point of each weighed datum 1..n
// (with bPlotData) and the point of the solution; persistent on the picture while it is drawn.
struct FrohlichData {
    int n = 0;  // count of data, >= 0
    std::function<bool(int)> Weighed;
    std::function<std::array<float, 3>(int)> Plunges;  // p, b, t
    std::function<int(int)> Colour;
};
void DrawFrohlich(cStereonet& net, ::Picture* pic, bool bPlotData, const FrohlichData& data,
                  bool bColorByFrohlich, bool bDataColorPalette, std::span<const float> SigmaPl);

// The vector text of each drawer, closed with the trailer of the first switch that is on (EPS,
// EPS2, DXF or DXF2, SVG), goes into its slot of the EPS, DXF or SVG texts; then that format is
// switched off on the drawers (DXF when the DXF switch is on, else DXF2). With bOneEpsTrailer the
// second EPS flavour takes the first flavour's trailer and both EPS switches are turned off.
// Nothing happens with every switch off.
struct Texts {
    std::span<std::string> EPS, DXF, SVG;
};
void CloseTexts(const ExportSwitches& sw, std::span<cStereonet* const> drawers, std::span<const int> slots,
                const Texts& out, bool bOneEpsTrailer = false);

}  // namespace mSHUncertainty
