#pragma once

#include "geometry/DirectionCosines.h"
#include "geometry/StressParameterArray.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

#include <array>
#include <string>
#include <vector>

class cShearSheetLink;
class cShearCurveDisplay;

// The rotational optimisation engine: resolves a reduced stress tensor on each datum, scores the
// misfit with one of 13 optimisation functions, reads the optimum off search curves, grades the
// result and appends it to the stress-solution file.
//
// Per-datum arrays run from 1 to ne (slot 0 unused). Angles are degrees; vectors are
// DirectionCosines (east, north, up; indexed 1 to 3). Stresses are positive in compression.
class cProcessingShearInterface {
 public:
  cProcessingShearInterface();

  // ---- Counts and per-datum arrays, filled by the data intake -------------------------------
  int ne = 0;                 // number of data taken in
  int nSelectedData = 0;      // selected non-lineament rows
  float nLineaments = 0;      // selected lineament rows
  int nInitialData = 0;       // initial data count nT, written to the stress-solution file
  bool bFocalMechanisms = false;
  bool bDataTransferred = false;
  // Each allows one warning of the data intake; answering Cancel turns it off for good.
  bool bMsg_NoValidData = true, bMsgLess4ValidData = true, bMsgDispersionTooSmall = true;
  int ResetInitialDataNumber = 0;  // nT of the ratio n/nT; 0 takes the current number of data

  std::vector<int> DatumRowKey, DatumGridRow, DatumType;
  std::vector<float> PlaneDip, PlaneDipDirection, LinePlunge, LineAzimuth, PlaneStrike;
  std::vector<std::string> SenseCode, ConfidenceCode;
  std::vector<float> WeightFactor;
  std::vector<int> ActivationCode;
  std::vector<float> DatumWeight;
  std::vector<int> PAxisPlunge, PAxisAzimuth, BAxisPlunge, BAxisAzimuth, TAxisPlunge,
      TAxisAzimuth, SHmaxAzimuth, ShminAzimuth;
  std::vector<std::string> RegimeClass;
  std::vector<int> DatumColor;
  // Modelled slip sense of each datum under the current tensor, written by the processing of the
  // current tensor; read (never recomputed) when other tensors are evaluated.
  std::vector<std::string> ModelledSenseCode;
  // Written for every evaluated datum: fracture type 0-5 and the failure point of the Mohr plane.
  std::vector<int> FractureTypeCode;
  std::vector<float> FailureNmag, FailureTmag;
  std::vector<DirectionCosines> PoleVector, SlipVector;
  std::vector<float> SlipCode;  // signed code number of each datum (scratch of the evaluation)
  // Datum index held by each grid row (0 for none), the selected lineaments, and per row key the
  // working index before the last separation step (column 1) and that step's number (column 2).
  std::vector<int> GridRowDatum;
  std::vector<float> LineamentAzimuth, LineamentLength;
  std::vector<std::array<std::string, 3>> SeparationHistory;

  // Sizes every per-datum array to hold data 1 to n (entries kept; new ones 0 or empty).
  void ResizeData(int n);

  // ---- Settings --------------------------------------------------------------------------------
  std::string FilePathName;       // data file being processed; the solution file lies beside it
  bool TensorNoChange = false;    // the next SaveTensor appends nothing and clears it
  bool Smoothing = true;
  bool Symmetry = false;
  int OptimFunction = 0;          // 1 to 13
  float FctExp = 0;               // exponent e of the functions
  float FctMax = 0;               // maximum M of the functions
  int FctVariabilityPercent = 0;
  bool UncertaintiesAfterOptim = true;
  float ShearIFA = 0;             // initial friction angle (degrees)
  float ShearCOH = 0;             // cohesion
  float shearFctMax = 0;
  bool ShearHistoFunction = false;
  std::string IndexRejectedData;
  bool bMsg_DataSeparation = true;
  bool bWeighting = false;
  int WeightingMode = 0;
  float Tsmax = 0;                // largest shear/normal ratio of the sigma1-sigma3 circle

  // UseSlipSense: 0 general, 1 confidence C, 2 P, 3 S. Index outside 0-3 throws out_of_range.
  void SetUseSlipSense(int i, bool v);
  bool GetUseSlipSense(int i) const;

  // The ratio of the composite functions: FctRatio stores it; the ratio in force follows the
  // fault-treatment switches.
  void SetFctRatio(double v);
  double GetFctRatio() const { return dblFctRatio; }
  float RatioInForce() const { return sngFctRatioInForce; }
  void SetFaultsAsNISDJoint(bool v);
  bool GetFaultsAsNISDJoint() const { return bFaultsAsNISDJoint; }
  void SetFaultsAsMJoint(bool v);
  bool GetFaultsAsMJoint() const { return bFaultsAsMJoint; }

  // The current tensor (texts 1 to 11).
  StressParameterArray strStressParameter{};

  // Search state read by the curve analysis: drawings happen only in the final pass of the last
  // precision level.
  bool bFinalSearchPass = false;
  bool bLastPrecisionLevel = false;

  // Worksheet side of the engine and the curve drawing; either may be absent.
  cShearSheetLink* SheetLink = nullptr;
  cShearCurveDisplay* CurveDisplay = nullptr;

  // ---- Resolved stress and misfit of a datum -------------------------------------------------
  // Resolves the tensor (directions S1-S3, magnitudes M1-M3) on the plane of the given pole:
  // unit modelled shear direction (movement of the block the pole points into), Tmag and Nmag.
  // A principal direction more than 90 degrees from the pole is negated in place.
  void Shear(const DirectionCosines& pole, DirectionCosines& S1, DirectionCosines& S2,
             DirectionCosines& S3, float M1, float M2, float M3, DirectionCosines& direction,
             float& Tmag, float& Nmag);
  // phi = |atan(Tmag/Nmag)| in degrees, one decimal; 0 when Nmag is 0.
  void Frictionangle(float Nmag, float Tmag, float& phi);
  // Misfit angle (one decimal) between what the tensor predicts and what the datum records.
  // S1 must be the sigma1 vector as left by Shear for the same datum. For code "XA" the pole is
  // replaced by its own pole conversion.
  float MisfitAngle(const DirectionCosines& S1, DirectionCosines& pole,
                    const DirectionCosines& slip, const DirectionCosines& direction,
                    const std::string& code, const std::string& ModelledSense, int BAxisPlungeValue,
                    const std::string& confidence, int activation);
  // Misfit of a datum judged as a shear joint: d is the angle between sigma1 and the plane.
  float JointSlipMisfit(int activation, float d, const std::string& code,
                        const std::string& ModelledSense, int BAxisPlungeValue);

  // ---- Mohr distance and fracture type -------------------------------------------------------
  void MohrPosition(int DataType, const std::string& code, int activation, float S1, float S2,
                    float S3, float Nmag, float Tmag, float& MohrDistance, int& type,
                    float& Nfailure, float& Tfailure);

  // ---- Optimisation functions ----------------------------------------------------------------
  // F of the chosen function for one datum, one decimal. searchmode 1 full, 2 angular part.
  float OptimisationFunction(int Ssense, float Tmag, float Nmag, float S1Mag, float S3Mag,
                             float SlipDev, float phi, float MohrDistance, float Tendency,
                             int searchmode);
  // True for the functions the searches maximise (F3, F4, F9).
  static bool IsMaximised(int function);
  // Texts of function k (1-13) in the worksheet list, the options dialog and the description.
  static std::string FunctionListCaption(int k);
  static std::string FunctionOptionsCaption(int k);
  static std::string FunctionDescription(int k);

  // ---- Function value of a trial tensor ------------------------------------------------------
  // optim[l] = weighted mean of F over the usable data for the trial tensor (S1, S2, S3 unit
  // directions, R = Ratio, Phi = Reps). With no data optim[l] is left alone.
  void optimisation(int l, DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                    float Ratio, float Reps, std::vector<float>& optim, int searchmode);

  // ---- Quality ranks and fit statistics --------------------------------------------------------
  void QualityRank(int nPlanes, int ntd, float MeanMisfit, float CLw, float dtw, float Plen,
                   float Slen, std::string& QRwsm, std::string& QRtensor, std::string& QRfm,
                   float& QI);
  // Weighted means of the per-datum results (indexes 1 to n); slots 0, 5 and 6 of the outputs.
  void FractureSelection(int n, const std::vector<float>& Fct, const std::vector<float>& SlipDev,
                         const std::vector<float>& weights, const std::vector<float>& phi,
                         const std::vector<float>& Tau, const std::vector<float>& Nmag,
                         const std::vector<float>& Tmag, std::array<float, 7>& OptiFctM,
                         std::array<float, 7>& SlipDevM, std::array<float, 7>& TauM,
                         std::array<float, 7>& PhiM, std::array<float, 7>& NmagM,
                         std::array<float, 7>& TmagM, bool bWeightingSwitch);

  // ---- Curve optimum ---------------------------------------------------------------------------
  // Best sampled point of the curve X(1..nn), Y(1..nn); optimY rounded to 3 decimals.
  void FindOptimum(const std::vector<float>& X, const std::vector<float>& Y, int nn,
                   const std::string& strR, float& X4optimY, float& optimY, int intRotObject);
  // Least-squares polynomial fit of the curve, its best point kept only where no sampled point is
  // at least as good. Fewer than 4 points or a singular system leave the outputs untouched.
  void regression(const std::vector<float>& X, const std::vector<float>& Y, int nn,
                  const std::string& strR, float& X4optimY, float& optimY, int intRotObject);

  // ---- Stress-solution file --------------------------------------------------------------------
  // Appends the current tensor to the stress-solution file beside FilePathName. A label beginning
  // with "LABEL: " makes a labelled line carrying the comment. Returns false (and shows the
  // warning) when the file could not be written; a skipped save (TensorNoChange, no path) is not
  // a failure.
  bool SaveTensor(const std::string& label, const std::string& comment);

 private:
  cOrvaneFunctions oFunctions;
  cOrvaneSub oSub;

  std::array<bool, 4> bUseSlipSense{};
  double dblFctRatio = 0;
  float sngFctRatioInForce = 0;
  bool bFaultsAsNISDJoint = false;
  bool bFaultsAsMJoint = false;

  void DrawCurves(const std::vector<float>& X, const std::vector<float>& Y,
                  const std::vector<float>& Yx, int nn, int intRotObject, float X4optimY,
                  float optimY);
  // Shear, friction, misfit, Mohr position, tendency and F of datum i on the given pole and slip
  // vectors (copies); returns F.
  float EvaluateTrialDatum(int i, int c, DirectionCosines pole, DirectionCosines slip,
                           DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                           float S2mag, float S3mag, int searchmode);
};
