#pragma once
// The values the right dihedron engine works on: what its intake reads from the selected grid
// rows and the settings (DiederInput), the options of the counting (DiederOptions) and what its
// computation gives (DiederResult). The writer puts a result on the tab; every later step
// (separation, saving, drawing) takes the values, never a caption.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "geometry/StressTensor.h"
#include "geometry/cWSMRegimeAssignment.h"

inline constexpr int DiederNodeCount = 384;

// The data of one intake. Per-datum vectors run from index 1 to Count() (element 0 unused) and
// all have the same size.
struct DiederInput {
    std::vector<float> PlaneDip;      // degrees, 0.01 to 89.99 (0 and 90 are moved in by 0.01)
    std::vector<float> PlaneDipDir;   // degrees, 0 to 359
    std::vector<float> LinePlunge;    // degrees, 0.01 to 89.99: the slip line, or the line of "SA"
    std::vector<float> LineAzimuth;   // degrees, 0 to 359
    std::vector<float> PlaneStrike;   // degrees, 0 to 179.99: dip direction + 90, folded
    std::vector<std::string> SenseCode;      // slip-sense or structure code ("N", "TJ", "SA", ...)
    std::vector<std::string> ConfidenceCode; // "C", "P", "S", "X", or another text (weight 0)
    std::vector<int> DataType;        // data type code, 1 to 10, as the grid holds it
    std::vector<int> ActivationCode;  // activation type code, 0 to 3; 1 widens the fault bands
    std::vector<float> WeightFactor;  // the grid's weight factor, dimensionless, >= 0, as typed
    std::vector<float> DataWeight;    // the weight used, dimensionless, >= 0 (0 leaves the datum out)
    std::vector<int> DataKey;         // the row key of the datum, >= 1 (grid column of row keys)
    std::vector<int> DataRowIndex;    // the grid row of the datum, >= 1 (kept up after sorts)
    std::vector<int> DataColor;       // colour of the datum's symbols, 0 to 0xFFFFFF
    // Kinematic axes, whole degrees (plunge 0 to 90, azimuth 0 to 360); -1 when the grid has none.
    std::vector<int> PaxisPlunge, PaxisAzimuth, BaxisPlunge, BaxisAzimuth, TaxisPlunge,
        TaxisAzimuth, DataSHmax, DataShmin;
    std::vector<std::string> DataRegime; // the datum's regime code ("NF", "U", ...)
    std::vector<std::string> DataId;     // the Id of the datum's row at the intake

    std::vector<int> RowDatum;        // grid row -> datum index, 1 to Count() (0 none)
    int SelectedCount = 0;            // count of selected rows, lineaments excepted, >= 0
    int LineamentCount = 0;           // count of selected lineaments (types 11, 12), >= 0
    std::vector<float> LineamentAzimuth, LineamentLength; // degrees 0 to 360; length >= 0

    // Weighting switch; off, every counted datum weighs 1.
    bool Weighting = false;
    // The count of data before any separation (nt, the tab's initial-data box), >= 0.
    int InitialCount = 0;
    // That count as the box shows it, written into the solution file as it stands.
    std::string InitialCountText;

    int Count() const { return DataWeight.empty() ? 0 : static_cast<int>(DataWeight.size()) - 1; }
    // Empties the per-datum vectors and gives each its unused element 0.
    void Clear();
};

struct ProcessingOptionValues;

// Options of the counting (the tab's switches) and of the separation.
struct DiederOptions {
    bool Smoothing = true;        // graded bands (75, 25) at the edges of the dihedra
    float ConeAngle = 0;          // degrees, 0 to 45: the half width of the undecided bands
    bool FaultsAsMJoint = false;  // faults counted as shear joints
    std::string IndexRejectedData = "9"; // minor index a rejected datum takes, "0" to "9"

    // The options as the worksheet's method options set them.
    static DiederOptions From(const ProcessingOptionValues& v);
};

// Back colours of the five labels the quality rank grades (unset: leave the label as it is).
struct DiederQualityColours {
    // Each a colour, 32-bit BGR, 0 to 0xFFFFFF.
    std::optional<int> CDmean;     // lblDiederCDmean, colour 0 to 0xFFFFFF
    std::optional<int> CV1;        // lblCV(1), the count at Sigma 1; colour 0 to 0xFFFFFF
    std::optional<int> NbrPoints1; // lblNbrPoints(1), nodes at Sigma 1; colour 0 to 0xFFFFFF
    std::optional<int> CV3;        // lblCV(3), the count at Sigma 3; colour 0 to 0xFFFFFF
    std::optional<int> NbrPoints3; // lblNbrPoints(3), nodes at Sigma 3; colour 0 to 0xFFFFFF
};

// What a counting run gives.
struct DiederResult {
    bool Valid = false;                        // false: no run since the last intake
    bool Stopped = false;                      // the counting was stopped before its end
    int n = 0;                                 // count of data counted (the input's), >= 0
    std::array<float, DiederNodeCount + 1> Gcount{}; // percent 0 to 100 at nodes 1 to 384
    std::vector<float> CountingDeviation;      // percent per datum 1 to n; -999 no counting code
    float CDMean = 0, CDSD = 0, CDmax = 0;     // deviation statistics, percent, 0 to 100
    float CountMin = 0, CountMax = 0;          // least, largest node count, percent, 0 to 100
    float CountInt = 0;                        // the count at Sigma 2, percent, 0 to 100
    int jmin = 0, jmax = 0;                    // count of nodes of least, largest count, 0 to 384
    std::vector<float> MinCountPlunge, MinCountAzimuth; // 1 to jmin, degrees
    std::vector<float> MaxCountPlunge, MaxCountAzimuth; // 1 to jmax, degrees
    float ConeSigma1 = 0, ConeSigma3 = 0;      // cones of the node means, degrees, 0 to 90
    // Sigma 1 to 3 (slots 1 to 3) from the node means, degrees (plunge 0 to 90, azimuth 0 to 360).
    std::array<float, 4> RawAxisPl{}, RawAxisAz{};  // degrees, plunge 0 to 90, azimuth 0 to 360
    // The same made orthogonal, as the orthogonalisation wrote them: degrees, plunge 0 to 90,
    // azimuth 0 to 360 (360 where it rounded up), with AxisDecimals decimals (3, or 1 where the
    // axes were too close to be made orthogonal and the vertical set stands in).
    std::array<float, 4> AxisPl{}, AxisAz{};  // degrees, plunge 0 to 90, azimuth 0 to 360
    int AxisDecimals = 3;                      // count of decimals, 1 or 3
    std::array<float, 4> Opls{}, Oazs{};       // the orthogonal axes as the computation reads them: degrees, azimuth 0 to below 360
    float R = 0;                               // (S2 - S3)/(S1 - S3), dimensionless, 0 to 1
    float CLw = 0, DTw = 0;                    // confidence, data type, dimensionless, 0 to 1
    float Plen = 0, Slen = 0;                  // resultant lengths, dimensionless, 0 to 1
    double DataShare = 0;                      // n / nt, dimensionless, 0 to 1 (0 when nt is 0)
    int InitialCount = 0;                      // nt, count of data before separation, >= 0
    std::string QRw, QRt;                      // quality ranks "A" to "E"
    DiederQualityColours Colours;
    // The regime of the axes; unset when the assignment failed (the shown regime stays).
    bool RegimeAssigned = false;
    std::string Regime;                        // regime code ("NF", "SS", ...)
    RegimeAzimuth SHmaxAzimuth, ShminAzimuth;  // whole degrees, -999 to 450; none before a regime
    RegimeIndexValue RPrimeIndex;              // R', dimensionless, 0 to 3
    // The same as the tab shows them, the numbers the drawings go by.
    float SHmax = 0, Shmin = 0;                // degrees, 0 to below 180
    float RPrime = 0;                          // R', dimensionless, 0 to 3

    // The texts the result is shown by, made here and nowhere else: the labels, the results line,
    // the reports, the solution records and the solution file take them.
    // The texts the tab shows for the statistics (empty without a run).
    std::string CDMeanText() const;
    // Sigma k (1 to 3) from the node means and made orthogonal, "PP.PPP/AAA.AAA" (the latter
    // "PP.P/AAA.P" with one decimal); "" without a run.
    std::string RawAxisText(int k) const;
    std::string AxisText(int k) const;
    // SHmax and Shmin, three digits ("045"), "" before a regime; R' ("1,5"), "" when none.
    std::string SHmaxText() const { return RegimeAzimuthText(SHmaxAzimuth); }
    std::string ShminText() const { return RegimeAzimuthText(ShminAzimuth); }
    std::string RPrimeText() const { return RPrimeIndex.Text(); }
    // The solution as a tensor: the orthogonal axes (AxisDecimals), the magnitudes 100, R x 100,
    // 0 and the mean (R x 100 + 100) / 3, Phi 0.00, R, and R' with the regime when it was
    // assigned; none without a run.
    std::optional<StressTensor> Tensor() const;
};

// The texts of the results the tab shows, as its labels show them: what the results line, the
// reports and the solution records take. Made only by DiederShownResults::Texts.
struct DiederShownTexts {
    std::string SelectedData;           // lblDiederSelectedDataValue
    std::string ValidData;              // lblDiederValidDataValue: n
    std::string DataAfterSeparation;    // lblDiederDataAfterSeparationValue
    std::array<std::string, 3> Sigma;   // lblOrthogSigma(1 to 3), "PP/AAA"
    std::string R;                      // lblDiederRvalue
    std::string RPrime, RPrimeSD;       // lblDiederRPrimeValue(0), (1)
    std::string SHmax, SHmaxSD;         // lblDiederSHmaxValue(0), (1)
    std::string Shmin;                  // lblDiederShminValue
    std::array<std::string, 3> AxisSD;  // lblDiederUncValue(3), (6), (9): cone angles of Sigma 1 to 3
    std::string Regime;                 // lblDiederWSMRegimeValue
    std::string RegimeWords;            // tool tip of lblDiederStressTensorType
    std::string CDmean, CDSD, CDmax;    // lblDiederCDmean, lblDiederCDSD, lblDiederCDmax
    std::array<std::string, 3> NbrPoints, CV;  // lblNbrPoints(1 to 3), lblCV(1 to 3)
    std::array<std::string, 7> Quality; // lblDiederQRValue(1 to 7)
};

// The orthogonal axes shown, as the orthogonalisation wrote them.
struct DiederShownAxes {
    bool Computed = false;              // false: written from a result without a run ("/" shown)
    std::array<float, 4> Pl{}, Az{};    // slots 1 to 3: degrees, plunge 0 to 90, azimuth 0 to 360
    int Decimals = 3;                   // count of decimals they were written with, 1 or 3
};

// The quality figures of the run shown.
struct DiederShownQuality {
    std::optional<double> Share;        // n / nt, dimensionless, 0 to 1 or above; none: nt is 0
    float CLw = 0, DTw = 0, Plen = 0, Slen = 0;  // dimensionless, 0 to 1
    std::string QRw, QRt;               // quality ranks "A" to "E"
};

// The results the tab shows, as numbers: the engine keeps it up as it writes its labels, and the
// labels, the results line, the reports and the solution records are all made of it by Texts(),
// so that nothing reads a result back from a control. An unset member is a label left blank.
struct DiederShownResults {
    std::optional<int> SelectedCount;          // count of selected data, >= 0
    std::optional<int> ValidCount;             // count of valid data (n), >= 0
    std::optional<int> CountAfterSeparation;   // count of data after separation, >= 0
    std::optional<DiederShownAxes> Axes;       // Sigma 1 to 3; none: not shown
    std::optional<float> R;                    // stress ratio, dimensionless, 0 to 1 (2 decimals)
    // R': the regime's index, or once the uncertainty trials ran, their mean and spread.
    RegimeIndexValue RPrime;                   // dimensionless, 0 to 3; none: not shown
    std::optional<float> RPrimeMean, RPrimeSD; // dimensionless, 0 to 3 (2 decimals)
    RegimeAzimuth SHmax;                       // whole degrees, -999 to 450; none: not shown
    std::optional<float> SHmaxSD;              // degrees, 0 to 90 (1 decimal)
    // Shmin: the regime's azimuth, or once the trials ran, the mean SHmax turned by 90 degrees.
    RegimeAzimuth Shmin;                       // whole degrees, -999 to 450; none: not shown
    std::optional<float> ShminMean;            // degrees, 0 to 270 (1 decimal)
    std::array<std::optional<float>, 3> AxisCone;  // cone angles of Sigma 1 to 3, degrees, 0 to 180
    std::string Regime;                        // regime code ("NF", "SS", ...), "" none
    std::string RegimeWords;                   // the regime in words, "" none
    std::optional<float> CDMean, CDSD, CDmax;  // counting deviation, percent, 0 to 100 (1 decimal)
    std::optional<int> NodesSigma1, NodesSigma3;  // count of nodes of least, largest count, 0 to 384
    std::array<std::optional<float>, 3> CountAt;  // node count at Sigma 1 to 3, percent, 0 to 100
    std::optional<DiederShownQuality> Quality;    // none before a run

    // The texts of the labels, with the locale's decimal sign.
    DiederShownTexts Texts() const;
};

// The text of an axis, "PP.PPP/AAA.AAA" with the decimals given.
std::string DiederAxisText(float plunge, float azimuth, int decimals);
