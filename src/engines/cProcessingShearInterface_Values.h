#pragma once
// The values the optimisation engine works on: what its intake reads from the selected grid rows
// (ShearInput), the options of the evaluation (ShearOptions) and what applying a tensor, or a set
// of stored tensors, gives (ShearResult). The writer puts a result into the result columns and
// labels; every later step (separation, saving, the Mohr diagram) takes the value, never a cell
// or a caption.
#include "engines/MisfitFunction.h"
#include "geometry/DirectionCosines.h"
#include "geometry/GivenStressTensor.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The data of one intake. Per-datum vectors run from index 1 to Count() (element 0 unused) and
// all have the same size.
struct ShearInput {
  std::vector<int> DataType;                // data type code, 1 to 12, as the grid holds it
  std::vector<float> PlaneDip;              // degrees, 0 to 90
  std::vector<float> PlaneDipDirection;     // degrees, 0 to 360
  std::vector<float> LinePlunge;            // degrees, 0 to 90: the slip line
  std::vector<float> LineAzimuth;           // degrees, 0 to 360
  std::vector<std::string> SenseCode;       // slip-sense or structure code ("N", "TJ", ...)
  std::vector<std::string> ConfidenceCode;  // "C", "P", "S", "X", or another text
  std::vector<int> ActivationCode;          // activation type code, 1 to 3
  std::vector<float> Weight;                // the weight used, dimensionless, >= 0 (0: left out)
  std::vector<int> BAxisPlunge;             // degrees, whole, 0 to 90; -1 when the grid has none
  std::vector<int> RowKey;                  // the row key of the datum, >= 1 (column of row keys)
  std::vector<int> GridRow;                 // the grid row of the datum, >= 1
  // Unit pole and slip vectors (east, north, up) of each datum, as the data compiler builds them.
  std::vector<DirectionCosines> Pole, Slip;
  // Fracture type and failure point each datum was left with by the last evaluation; kept where
  // this one finds none (equal sigma 1 and sigma 3).
  std::vector<int> FractureType;  // ShearFractureType code, 0 to 5
  std::vector<float> FailureNmag, FailureTmag;  // stress unit of the magnitudes, -100 to 100

  // The tensor to apply (none while the engine holds no axes), its axes (degrees, 1 to 3) and
  // unit vectors as the engine computes with them, magnitudes (0 to 100) and Tsmax (largest
  // shear/normal ratio of the sigma1-sigma3 circle of the magnitudes the worksheet shows, >= 0).
  std::optional<StressTensor> Tensor;
  std::array<float, 4> SigmaPlunge{}, SigmaAzimuth{};  // degrees, 0 to 90 and 0 to 360
  DirectionCosines Sigma1{}, Sigma2{}, Sigma3{};
  float S1mag = 0, S2mag = 0, S3mag = 0;  // stress unit of the magnitudes, -100 to 100
  float Tsmax = 0;  // dimensionless, >= 0
  // The count of data before any separation (nT, the tab's initial-data box), >= 0; focal
  // mechanisms among the data (their own quality rank).
  int InitialCount = 0;  // count, >= 0
  bool FocalMechanisms = false;

  int Count() const { return Weight.empty() ? 0 : static_cast<int>(Weight.size()) - 1; }
  // Sizes every per-datum vector to hold data 1 to n (entries kept; new ones 0 or empty).
  void Resize(int n);
};

// The options of the evaluation (the optimisation tab's switches).
struct ShearOptions {
  MisfitFunction Function = MisfitFunction::AlphaMin;  // the optimisation function
  float Exponent = 0;             // exponent e of the functions, dimensionless, 1 to 5
  float Maximum = 0;              // maximum M of the functions, function's unit, 0 to 360
  float Ratio = 0;                // ratio of the composite functions, dimensionless, 0 to 1
  bool FaultsAsNISDJoint = false; // faults judged as joints of their slip sense
  bool FaultsAsMJoint = false;    // ... and of no slip sense
  bool Weighting = false;         // the statistics weigh the data
  bool Smoothing = true;          // graded misfit of joints
  bool Symmetry = false;          // F averaged with the datum turned half a turn about the vertical
  std::array<bool, 4> UseSlipSense{};  // 0 general, 1 confidence C, 2 P, 3 S
  float FrictionAngle = 0;        // initial friction angle, degrees, 0 to 60
  float Cohesion = 0;             // stress unit of the magnitudes, 0 to 50
  float FunctionLimit = 0;        // largest F fitting a stored tensor, function's unit, >= 0
};

// Fracture types the Mohr position of a datum predicts, with the texts the grid shows.
enum ShearFractureType : int {
  kFractureUnknownJoint = 0,  // "U J"
  kFractureNormalFault = 1,   // "N F"
  kFractureReactivatedFault = 2,  // "R F"
  kFractureHybridJoint = 3,   // "H J"
  kFractureTensionJoint = 4,  // "T J"
  kFractureCompressionJoint = 5,  // "C J"
};
const char* ShearFractureText(int type);

// What one datum gives under the tensor of the result.
struct ShearDatumResult {
  // Grid row of the datum, >= 1 (follows it when the grid is sorted; 0 once its row key is gone).
  int GridRow = 0;
  int RowKey = 0;            // row key of the datum, >= 1
  bool Used = false;         // the datum has a weight (the others have no results)
  float Weight = 0;          // the weight used, dimensionless, >= 0
  float Alpha = 0;           // misfit angle, degrees 0 to 180, one decimal
  float Phi = 0;             // friction angle, degrees 0 to 90, one decimal
  float Nmag = 0, Tmag = 0;  // stresses on the plane, unit of the magnitudes, -100 to 100
  float FunctionValue = 0;   // F of the chosen function, function's unit, >= 0
  int FractureType = 0;      // ShearFractureType code, 0 to 5
  float MohrDistance = 0;    // stress unit of the magnitudes, >= -100, one decimal
  float SlipTendency = 0, DilationTendency = 0;  // dimensionless, 0 to 1
  float ResolvedShearPlunge = 0, ResolvedShearAzimuth = 0;  // degrees, 0 to 90 and 0 to 360
  std::string ModelledSense; // slip sense or joint code the tensor predicts
  bool MisfitShown = false;  // the datum has a misfit angle (ShowsMisfit of its type and code)
  bool Separated = false;    // moved out by a separation step since the run: its cells are empty
  float FailureNmag = 0, FailureTmag = 0;  // failure point, unit of the magnitudes, -100 to 100
  // Applied tensors: F under tensor k (1 to the count; element 0 unused), and the tensor of the
  // least F (1 to 5), 6 when even that F is above the function limit, 0 when not evaluated.
  // FunctionValue is then that least F (400 with no tensor), the fracture type and failure
  // point those the last tensor gave; the other members stay 0.
  std::vector<float> TensorValues;  // function's unit, >= 0
  int BestTensor = 0;  // index of the tensor, 0 to 6
};

enum class ShearResultKind {
  None,            // nothing applied since the last intake
  Optimisation,    // the current tensor applied to every datum
  AppliedTensors,  // stored tensors applied, each datum given its best one
};

struct ShearResult {
  ShearResultKind Kind = ShearResultKind::None;
  // The tensor applied (optimisation; none while the engine held no axes), its axes as the
  // engine computed with them (plunge, azimuth in degrees, 1 to 3), unit vectors and magnitudes
  // (0 to 100).
  std::optional<StressTensor> Tensor;
  std::array<float, 4> SigmaPlunge{}, SigmaAzimuth{};  // degrees, 0 to 90 and 0 to 360
  DirectionCosines Sigma1{}, Sigma2{}, Sigma3{};
  float S1mag = 0, S2mag = 0, S3mag = 0;  // stress unit of the magnitudes, -100 to 100
  float Tsmax = 0;  // largest T/N of the sigma1-sigma3 circle, dimensionless, >= 0
  // Applied tensors: the stored tensors in their order (none where a row held no tensor).
  std::vector<std::optional<StressTensor>> AppliedTensors;
  // Per datum 1 to Count() (element 0 unused).
  std::vector<ShearDatumResult> Data;
  // Run totals over the used data: weights, weight x confidence weight, weight x data-type
  // weight, weight x Mohr distance: weights dimensionless, Mohr distances the stress unit, >= 0.
  float SumWeight = 0, SumConfidence = 0, SumDataType = 0, SumMohrDistance = 0;
  // Weighted statistics as the tab shows them: slot 0 the mean, 5 the standard deviation, 6 the
  // largest of F, Alpha, Phi, Nmag and Tmag; MaxAlpha the largest misfit of all data.
  // In the members' units (F the function's, angles degrees, stresses the magnitudes'), >= -100.
  std::array<float, 7> FunctionStats{}, AlphaStats{}, PhiStats{}, NmagStats{}, TmagStats{};
  float MaxAlpha = 0;  // degrees, 0 to 180
  // Quality criteria: n/nT (0 when nT is 0), weighted confidence and data type (0 to 1, two
  // decimals), mean resultant lengths of planes and slip lines (0 to 1, two decimals); the ranks
  // "A" to "E" (QRfm "A" to "C") and the quality index.
  int InitialCount = 0;  // count of data before any separation, >= 0
  bool FocalMechanisms = false;
  float DataShare = 0, CLw = 0, DTw = 0, Plen = 0, Slen = 0;  // dimensionless, 0 to 1
  std::string QRw, QRt, QRfm;
  float QualityIndex = 0;  // dimensionless, >= 0, two decimals
  // The regime of the tensor and its uncertainties: the SHmax azimuth the regime assignment gives
  // (whole degrees, none explicit), and the standard deviations of SHmax (degrees, one decimal)
  // and of R' (two decimals) that the uncertainties of the tensor gave (0 until they are
  // processed for it).
  RegimeAzimuth SHmax;
  float SHmaxDeviation = 0, RPrimeDeviation = 0;  // degrees >= 0; R' dimensionless, 0 to 3
  // The rest of the regime assignment: the regime, the Shmin azimuth (none explicit) and the
  // regime in words.
  StressRegime Regime = StressRegime::None;
  RegimeAzimuth Shmin;
  std::string RegimeWords;
  // Sum of weight x data-type match of the used data (match 1, partial 2, none 3), as the result
  // columns grade each datum's observed type against the predicted fracture type.
  float SumTypeMatch = 0;  // weight units, >= 0

  int Count() const { return Data.empty() ? 0 : static_cast<int>(Data.size()) - 1; }
  // The datum shown on a grid row, or null.
  const ShearDatumResult* AtRow(int gridRow) const;
};

// Every text of the optimisation tab's result panel, formatted in one place (the engine's Texts
// for a result, its regime and uncertainty writers for the rest): the labels show these texts,
// and the results line, the text report and the solution records take them by name.
struct ShearResultTexts {
  std::string SelectedCount, ValidCount;              // rows selected; data used (n)
  std::string MisfitMean, MisfitSD, MisfitMax;        // misfit angle, degrees
  std::string FunctionMean, FunctionSD, FunctionMax;  // F of the chosen function
  std::string PhiMean, NmagMean, TmagMean;            // friction angle (degrees), stresses
  std::string MohrDistanceMean, TypeMatchMean;        // "" without a used datum
  // Quality: 1 n/nT, 2 CLw, 3 DTw, 4 QRw (QRfm with focal mechanisms), 5 Plen, 6 Slen, 7 QRt
  // ("" with focal mechanisms); element 0 unused. Element i is the text of the ShearQRLabel of
  // index i (QualitySlot). The titles of 4 and 7 follow the data.
  std::array<std::string, 8> Quality{};
  std::string QualityTitle4, QualityTitle7;
  // The regime assignment of the tensor: regime code, SHmax and Shmin azimuths, regime in words.
  std::string Regime, SHmax, Shmin, RegimeWords;
  // The uncertainties: standard deviations of SHmax (degrees) and R', "" while not computed for
  // the tensor shown; the cone angle (1 sigma, degrees) of each axis 1 to 3 last computed.
  std::string SHmaxDeviation, RPrimeDeviation;
  std::array<std::string, 4> AxisCone{};
};

// The data the optimisation engine took in from the selected grid rows and the per-datum results
// of its last run, as its parts work on them. Per-datum vectors run from 1 to ne (element 0
// unused); Resize sizes those of the intake.
struct ShearDataTables {
  int ne = 0;                     // count of data taken in, >= 0
  int nSelectedData = 0;          // count of selected non-lineament rows, >= 0
  float nLineaments = 0;          // count of selected lineament rows, >= 0
  int nInitialData = 0;           // initial data count nT of the stress-solution file, >= 0
  bool bFocalMechanisms = false;  // focal mechanisms among the data
  bool bDataTransferred = false;  // data were taken in at least once
  std::vector<int> DatumRowKey;   // row key of each datum, >= 1
  std::vector<int> DatumGridRow;  // grid row of each datum, >= 1
  std::vector<std::string> DatumId;  // the Id column's text of each datum, as taken in
  std::vector<int> DatumType;     // data type code, 1 to 12
  std::vector<float> PlaneDip;           // degrees, 0 to 90
  std::vector<float> PlaneDipDirection;  // degrees, 0 to 360
  std::vector<float> LinePlunge;         // degrees, 0 to 90: the slip line
  std::vector<float> LineAzimuth;        // degrees, 0 to 360
  std::vector<float> PlaneStrike;        // degrees, 0 to 360
  std::vector<std::string> SenseCode, ConfidenceCode;  // slip-sense code; confidence "C" to "X"
  std::vector<float> WeightFactor;  // weight factor of the row, dimensionless, >= 0
  std::vector<int> ActivationCode;  // activation type code, 1 to 3
  std::vector<float> DatumWeight;   // the weight used, dimensionless, >= 0 (0: left out)
  // The grid's kinematic axes and SHmax/Shmin azimuths: degrees, whole, plunges 0 to 90 and
  // azimuths 0 to 360; -1 where the row has none.
  std::vector<int> PAxisPlunge, BAxisPlunge, SHmaxAzimuth;
  // T plunge degrees 0 to 90; P, B, T and Shmin azimuths degrees 0 to 360 (-1: none).
  std::vector<int> PAxisAzimuth, BAxisAzimuth, TAxisPlunge, TAxisAzimuth, ShminAzimuth;
  std::vector<std::string> RegimeClass;  // regime code of the row ("NF", "SS", ...)
  std::vector<int> DatumColor;  // colour of the datum, red + 256 green + 65536 blue, >= 0
  // Modelled slip sense of each datum under the current tensor, written by the processing of the
  // current tensor; read (never recomputed) when other tensors are evaluated.
  std::vector<std::string> ModelledSenseCode;
  std::vector<int> FractureTypeCode;  // ShearFractureType code, 0 to 5, of every evaluated datum
  // Failure point of the Mohr plane: stress unit of the magnitudes, -100 to 100.
  std::vector<float> FailureNmag, FailureTmag;
  std::vector<DirectionCosines> PoleVector, SlipVector;  // unit vectors (east, north, up)
  std::vector<float> SlipCode;  // signed code of each datum (CODESLIP), -24 to 40 (scratch)
  std::vector<int> GridRowDatum;  // datum index held by each grid row, 0 to ne (0 for none)
  // The selected lineaments: azimuth in degrees, 0 to 360; length in the data's unit, >= 0.
  std::vector<float> LineamentAzimuth, LineamentLength;

  // Per-datum results of the last run (1 to ne): stresses on the plane (stress unit, -100 to
  // 100), misfit angle (degrees, 0 to 180), F (the function's unit, >= 0).
  std::vector<float> Nmag, Tmag, DatumMisfit, DatumFunctionValue;
  // Resolved shear direction (degrees, plunge 0 to 90, azimuth 0 to 360), friction angle
  // (degrees, 0 to 90), tendencies (dimensionless, 0 to 1), Mohr distance (stress unit, >= -100).
  std::vector<float> ResolvedShearPlunge, ResolvedShearAzimuth, DatumFrictionAngle,
      DatumSlipTendency, DatumDilationTendency, DatumMohrDistance;
  // Run totals over the used data (dimensionless weights, >= 0): weights, weight x confidence
  // weight, weight x data-type weight, weight x Mohr distance (stress unit), weight x type match.
  // Each a sum over the data of dimensionless weights (Mohr distance in stress units), >= 0.
  float SumWeight = 0, SumConfidence = 0, SumDataType = 0, SumMohrDistance = 0, SumTypeMatch = 0;

  // Sizes every per-datum array of the intake to hold data 1 to n (entries kept; new ones 0 or
  // empty); the results are sized by the run that writes them.
  void Resize(int n);
};

// The current tensor of the optimisation engine as its parts compute with it: the fields the tab
// and the engine gave (Value() is what shows or stores it) and the numbers computed from them.
struct ShearTensorState : GivenStressTensor {
  float sngR = 0;  // stress ratio R, dimensionless, 0 to 1
  DirectionCosines Sigma1{}, Sigma2{}, Sigma3{};  // unit vectors of the axes (east, north, up)
  float S1mag = 0, S2mag = 0, S3mag = 0;  // stress unit of the magnitudes, -100 to 100
  // Axes 1 to 3 (element 0 unused): plunge, degrees 0 to 90; azimuth, degrees 0 to 360.
  std::array<float, 4> SigmaPlunge{}, SigmaAzimuth{};
  float Tsmax = 0;  // largest shear/normal ratio of the sigma1-sigma3 circle, dimensionless, >= 0
};

// Seven-point stability ranges (entries 1 to 7, element 0 unused) of the optimised tensor, from
// its stability curves: rotations about sigma 1, 2 and 3 in degrees, -90 to 90, and R',
// dimensionless, 0 to 3.
struct ShearStabilityRanges {
  // Rotation angles about sigma 1, 2 and 3, degrees, -90 to 90.
  std::array<float, 8> sngS1RotationRange{}, sngS2RotationRange{}, sngS3RotationRange{};
  std::array<float, 8> sngRPrimeRange{};  // R', dimensionless, 0 to 3
};

// What the last drawings of the result net measured: the net's geometry, the tensor symbol, the
// tendency domains and the uncertainties shown on it.
struct ShearNetFigures {
  // Centre and radius of the net in the picture's user scale (twips, >= 0).
  float sngNetCx = 0, sngNetCy = 0, sngNetRadius = 0;
  // Signed relative magnitudes of the axes in the tensor symbol, dimensionless, -1.5 to 1.5,
  // and the scale the arrows were drawn at (dimensionless, >= 0).
  float sngS1M = 0, sngS2M = 0, sngS3M = 0, sngSCM = 0;
  int intTensorType = 0;  // tensor type code of the symbol, 0 to 8
  // Tendency domains (entries 1 to the count, counts >= 0): their slip tendency, 0 to 1.
  int intSlipDomainCount = 0, intDilationDomainCount = 0;
  std::vector<float> sngDomainSlipTendency;  // dimensionless, 0 to 1
  float sngSHmaxMean = 0;  // mean SHmax of the perturbed tensors, degrees, 0 to 180
  // Cone angle of each axis 1 to 3 of the perturbed tensors (element 0 unused), degrees, 0 to 90.
  std::array<float, 4> sngUncConeAngle{};
};
