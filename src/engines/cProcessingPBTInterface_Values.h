#pragma once
// The values the P-B-T engine works on: what its intake reads from the selected grid rows and the
// method options (PbtInput), the options of a processing run (PbtOptions) and what a run gives
// (PbtResult). The writer puts a result on the tab and into the deviation columns; every later
// step (separation count, saving, drawing, the results line) takes the values, never a caption.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/DirectionCosines.h"
#include "geometry/StressTensor.h"
#include "geometry/cWSMRegimeAssignment.h"

// The data of one intake. Per-datum vectors run from index 1 to Count() (element 0 unused) and
// all have the same size.
struct PbtInput {
    std::vector<float> DataType;      // data type code, 1 to 12, as the grid holds it (whole numbers)
    std::vector<float> PlaneDip;      // degrees, 0 to 90 (whole)
    std::vector<float> PlaneDipDir;   // degrees, 0 to 360 (whole)
    std::vector<float> LinePlunge;    // degrees, 0 to 90 (whole): the slip line
    std::vector<float> LineAzimuth;   // degrees, 0 to 360 (whole)
    std::vector<float> PlaneStrike;   // degrees, 0 to 179: dip direction + 90, folded
    std::vector<std::string> SenseCode;      // slip-sense or structure code ("N", "TJ", ...)
    std::vector<std::string> ConfidenceCode; // "C", "P", "S", "X", or another text (weight 0)
    std::vector<std::string> RegimeCode;     // the datum's regime code ("NF", "U", ...)
    std::vector<std::string> DataId;         // the Id of the datum's row at the intake
    std::vector<std::string> DataKeyText;    // the row key as the grid held it at the intake
    std::vector<int> ActivationCode;  // activation type code, 0 to 3; 0 when the grid has none
    std::vector<float> WeightFactor;  // the grid's weight factor, dimensionless, >= 0, as typed
    std::vector<float> DataWeight;    // the weight used, dimensionless, >= 0 (0 leaves the datum out)
    std::vector<int> DataKey;         // the row key of the datum, >= 1 (grid column of row keys)
    std::vector<int> DataRowIndex;    // the grid row of the datum, >= 1 (kept up after sorts)
    std::vector<int> DataSubset;      // subset index of the datum, >= 0; not read by the method
    std::vector<int> DataColor;       // colour of the datum's symbols, 0 to 0xFFFFFF
    // Kinematic axes of the datum, whole degrees (plunge 0 to 90, azimuth 0 to 360); -1 when the
    // grid has none. SHmax and Shmin: azimuths, degrees 0 to 360, -1 none.
    std::vector<float> PPlunge, PAzimuth, BPlunge, BAzimuth, TPlunge, TAzimuth, SHmax, Shmin;
    std::vector<int> RowDatum;        // grid row -> datum index, 1 to Count() (0 none)

    // Axis lists of the data that have both plunge and azimuth of the axis, in datum order, with
    // their datum's weight and number: slot 1 p, 2 b, 3 t; entries 1 to AxisCount.
    std::array<int, 4> AxisCount{};
    std::array<std::vector<float>, 4> AxisPlunge, AxisAzimuth, AxisWeight;  // degrees; weight >= 0
    std::array<std::vector<int>, 4> AxisDatum;                              // 1 to Count()

    int SelectedCount = 0;            // count of selected shown rows, lineaments included, >= 0
    float LineamentCount = 0;         // count of selected lineaments (types 11, 12), >= 0
    std::vector<float> LineamentAzimuth, LineamentLength;  // degrees 0 to 360; length >= 0

    // Weighting switch and mode (0 factor, 1 squared, 2 exponential; a focal mechanism among the
    // data makes it 2). Off, every datum weighs 1.
    bool Weighting = false;
    int WeightingMode = 0;  // code, 0 to 2

    int Count() const { return DataWeight.empty() ? 0 : static_cast<int>(DataWeight.size()) - 1; }
    // Empties the per-datum vectors and the axis lists and gives each its unused element 0.
    void Clear();
};

// Options of a processing run.
struct PbtOptions {
    float LimitAngle = 30;         // degrees, 0 to 90: pairs closer than this are not intersected
    bool AutoLimitAngle = false;   // each set's own cone angle instead of LimitAngle
    // The count of data before any separation (nt, the tab's initial-data box); 0 none.
    int InitialCount = 0;  // count, >= 0
    std::string InitialCountText;  // that count as the box shows it (written into the solution file)
    // Progress of the intersection count of one axis set: started with the number of axes, then
    // told each axis reached. Optional.
    std::function<void(int)> ProgressStart, Progress;
    // Asked with the axis reached before each of its pairs; true stops the run (its result is
    // then to be dropped). Optional.
    std::function<bool(int)> Stop;
};

// Back colours of the labels the quality of a run grades.
struct PbtQualityColours {
    // Each a colour, 32-bit BGR, 0 to 0xFFFFFF.
    int DataCount = 0;        // lblPBTValue(31), the data processed; colour 0 to 0xFFFFFF
    int MeanDeviation = 0;    // lblPBTValue(13); colour 0 to 0xFFFFFF
    int Share = 0;            // lblPBTValue(20), n / nt; colour 0 to 0xFFFFFF
    int CLw = 0, DTw = 0;     // lblPBTValue(21), (22); colours 0 to 0xFFFFFF
    int QRw = 0, QRt = 0;     // lblPBTValue(23), (26); colours 0 to 0xFFFFFF
    int Plen = 0, Slen = 0;   // lblPBTValue(24), (25); colours 0 to 0xFFFFFF
};

// What a processing run gives. Arrays per axis set are indexed 1 (p axes or Sigma 1), 2 (b or
// Sigma 2) and 3 (t or Sigma 3); per-datum vectors run from 1 to n.
struct PbtResult {
    int n = 0;                                     // count of data processed, >= 0
    // Mean axis of each set (degrees), its resultant length (0 to 1), concentration, cone angle.
    std::array<float, 4> MeanAxisPl{}, MeanAxisAz{}, AxisRm{}, AxisKa{}, AxisCone{};
    // Cluster test of each set: the axial mean (A) and the intersection mean (I), each with plunge,
    // azimuth, length, concentration and cone angle (degrees, 1 or 2 decimals). A set without
    // axes keeps the test of the run before.
    // Plunge 0 to 90, azimuth 0 to 360 and cone in degrees; length 0 to 1, Ka >= 0 dimensionless.
    std::array<float, 4> AxisApl{}, AxisAaz{}, AxisAlen{}, AxisAKa{}, AxisAcca{};
    std::array<float, 4> AxisIpl{}, AxisIaz{}, AxisIlen{}, AxisIKa{}, AxisIcca{};  // as above: degrees, 0 to 360
    std::array<bool, 4> AxisCluster{};
    std::array<bool, 4> AxisPresent{};             // the set gave a mean axis
    int MissingAxisSets = 0;                       // count of sets without a mean axis, 0 to 3
    // The stress axes (degrees; unit vectors east, north, up, zero for none) and whether each is
    // shown (made perpendicular, or the mean axis of a lone set).
    std::array<float, 4> SigmaPl{}, SigmaAz{};  // degrees, plunge 0 to 90, azimuth 0 to 360
    std::array<DirectionCosines, 4> SigmaVector{};
    std::array<bool, 4> SigmaShown{};
    // The axis shown for each shown Sigma: the stress axis made perpendicular, or the mean axis
    // of a lone set (the writer shows it and each present mean axis as "PP/AAA").
    std::array<float, 4> ShownSigmaPl{}, ShownSigmaAz{};  // degrees, plunge 0 to 90, azimuth 0 to 360
    // Rm and cone decimals of the labels of each present set (2 and 1 with all sets, else 3, 2).
    int RmDecimals = 2, ConeDecimals = 1;  // count of decimals, 1 to 3
    bool Solved = false;                           // a run has made the stress axes (none before)
    float R = 0;                                   // stress ratio, dimensionless, 0 to 1
    bool RDetermined = false;                      // the run gave R (no R: no solution line)
    // Angle of each datum's axes from their stress axis (degrees 0 to 90, -1 none) and their mean.
    std::vector<float> DevP, DevB, DevT, DevMeanData;
    float DevMean = 0, DevSD = 0;                  // degrees, 0 to 90, 2 decimals (weighted mean, SD)
    float DevMax = 0;                              // degrees, 0 to 90, largest mean deviation
    // The regime of the stress axes; unset when the assignment failed (the regime shown stays).
    bool RegimeAssigned = false;
    std::string Regime;                            // regime code ("NF", "SS", ...)
    RegimeAzimuth SHmaxAzimuth, ShminAzimuth;      // whole degrees, -999 to 450; none before a regime
    RegimeIndexValue RPrimeIndex;                  // R', dimensionless, 0 to 3; none without R
    // The same as the tab shows them, the numbers the drawings go by.
    float SHmax = 0, Shmin = 0;                    // degrees, 0 to below 180
    float RPrime = 0;                              // R', dimensionless, 0 to 3 (0 when none)
    // Quality: weighted confidence and data type (0 to 1), resultant lengths of planes and
    // lines (0 to 1), n / nt limited to 1, the ranks "A" to "E".
    float CLw = 0, DTw = 0, Plen = 0, Slen = 0;  // dimensionless, 0 to 1
    double DataShare = 0;  // dimensionless, 0 to 1
    int InitialCount = 0;  // count of data before any separation, >= 0
    std::string QRw, QRt;
    PbtQualityColours Colours;

    // The texts the result is shown by, made here and nowhere else: the labels, the results line,
    // the reports, the solution records and the solution file take them.
    // R with the locale's decimal sign, "" when the run gave none.
    std::string RText() const;
    // SHmax and Shmin, three digits ("045"), "" before a regime; R' ("1,5"), "" when none.
    std::string SHmaxText() const { return RegimeAzimuthText(SHmaxAzimuth); }
    std::string ShminText() const { return RegimeAzimuthText(ShminAzimuth); }
    std::string RPrimeText() const { return RPrimeIndex.Text(); }
    // The solution as a tensor: the stress axes (three decimals), the magnitudes 100, R x 100, 0
    // and the mean 0, Phi 0.0, R, R' and the regime when it was assigned. R and S2 are none when
    // the run gave no R; no tensor before a run.
    std::optional<StressTensor> Tensor() const;
};

// An axis as a tab shows it ("PP/AAA").
struct ShownAxis {
    float Plunge = 0;   // degrees, 0 to 90
    float Azimuth = 0;  // degrees, 0 to 360
};

// The texts of the results the tab shows, as its labels show them: what the results line, the
// reports and the solution records take. Made only by PbtShownResults::Texts.
struct PbtShownTexts {
    std::string n;                       // lblPBTValue(16): data processed
    std::array<std::string, 3> Sigma;    // (4) to (6): Sigma 1 to 3, "PP/AAA"
    std::string DevMean, DevSD, DevMax;  // (13) to (15): deviations, degrees
    std::string R, RPrime;               // (17), (18)
    std::array<std::string, 7> Quality;  // (20) to (26): n/nt, CLw, DTw, QRw, Plen, Slen, QRt
    std::string Regime, SHmax, Shmin;    // (32) to (34)
    std::string SHmaxSD, RPrimeSD;       // (35), (36)
    std::array<std::string, 3> AxisSD;   // (39), (38), (37): cone angles of Sigma 1 to 3
    std::string RegimeWords;             // tool tip of (19)
};

// The quality figures of the run shown.
struct PbtShownQuality {
    double Share = 0;                            // n / nt, dimensionless, 0 to 1
    float CLw = 0, DTw = 0, Plen = 0, Slen = 0;  // dimensionless, 0 to 1
    std::string QRw, QRt;                        // quality ranks "A" to "E"
};

// The regime shown, with its horizontal stresses and R'.
struct PbtShownRegime {
    std::string Code;                  // regime code ("NF", "SS", ...)
    RegimeAzimuth SHmax, Shmin;        // whole degrees, -999 to 450; none: no azimuth
    RegimeIndexValue RPrime;           // R', dimensionless, 0 to 3; none without R
};

// The results the tab shows, as numbers: the engine keeps it up as it writes its labels, and the
// labels, the results line, the reports and the solution records are all made of it by Texts(),
// so that nothing reads a result back from a control. An unset member is a label left blank.
struct PbtShownResults {
    bool Cleared = false;                        // the tab was cleared: Shmin shows "0" until a regime
    std::optional<int> n;                        // count of data processed, >= 0; none before an intake
    std::array<std::optional<ShownAxis>, 3> Sigma;  // Sigma 1 to 3; none: not shown
    std::optional<float> DevMean, DevSD, DevMax; // degrees, 0 to 90, shown with 1 decimal
    std::optional<float> R;                      // stress ratio, dimensionless, 0 to 1; none: no R
    std::optional<PbtShownQuality> Quality;      // none before a run
    std::optional<PbtShownRegime> Regime;        // none before a regime was assigned
    std::optional<float> SHmaxSD;                // degrees, 0 to 90, shown with 1 decimal
    std::array<std::optional<float>, 3> AxisCone;  // cone angles of Sigma 1 to 3, degrees, 0 to 180
    int ConeDecimals = 1;                        // count of decimals of the cone angles, 1 to 3
    std::string RegimeWords;                     // the regime in words, "" none

    // The texts of the labels, with the locale's decimal sign. The P-B-T method gives no spread
    // of R': RPrimeSD is always "".
    PbtShownTexts Texts() const;
};
