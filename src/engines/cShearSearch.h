#pragma once

#include <functional>

#include "engines/cProcessingShearInterface_Values.h"
#include "engines/ShearProgressBars.h"
#include "engines/mShearKernel.h"
#include "engines/mShearTrialKernel.h"

class cShearCurveDisplay;

// What the searches evaluate trial tensors with: the method options in force and Tsmax, the
// largest shear/normal ratio of the current tensor's sigma1-sigma3 circle (dimensionless, >= 0),
// which scales the slip tendency.
struct ShearSearchMethod {
  ShearOptions Options;
  float Tsmax = 0;
};

// The evaluation of tensors on the data taken in: a datum's resolved stress, misfit, Mohr
// position and function value, the pure evaluation of a whole input (Evaluate), the quality
// ranks, the function value of trial tensors and the rotation and ratio searches with the optimum
// of their curves. It holds no data of the engine: each search is handed the per-datum tables
// and the method it evaluates with, and keeps only what it prepared from them for its trials.
// A stability scan of a search is handed to the receiver the engine plugs in
// (StabilityReceiver).
class cShearSearch {
 public:
  cShearSearch() = default;
  cShearSearch(const cShearSearch&) = delete;
  cShearSearch& operator=(const cShearSearch&) = delete;

  // Optimum and stability range of a stability scan (curve intRotObject 1-3 rotations, 4 R, 5 R'):
  // the stability part of the engine takes them; without a receiver a scan ends with its curve.
  using StabilityScan = std::function<void(const std::vector<float>& X, const std::vector<float>& Y,
                                           int nn, float& X4optimY, float& optimY,
                                           int intRotObject, bool bAll)>;
  void StabilityReceiver(StabilityScan receiver) { mStabilityReceiver = std::move(receiver); }
  // The progress bars the searches move (none: they move none).
  void Progress(ShearProgressBars bars) { mBars = std::move(bars); }

  // Search state read by the curve analysis: the curves are drawn only in the final pass of the
  // last precision level (the searches set both; a caller that runs the curve analysis alone
  // sets them first).
  void SearchPass(bool finalPass, bool lastPrecisionLevel) {
    bFinalSearchPass = finalPass;
    bLastPrecisionLevel = lastPrecisionLevel;
  }
  // The receiver of the curve drawings; may be absent (null).
  bool FinalSearchPass() const { return bFinalSearchPass; }
  bool LastPrecisionLevel() const { return bLastPrecisionLevel; }
  void CurveReceiver(cShearCurveDisplay* display) { CurveDisplay = display; }
  cShearCurveDisplay* CurveReceiver() const { return CurveDisplay; }
  // Trial tensors evaluated by the searches since creation (count, >= 0).
  long long TrialsEvaluated() const { return TrialCount; }

  // Largest shear/normal ratio on the circle of s1 and s3, sampled at whole degrees.
  static float TsmaxOf(float s1, float s3);
  static float ConfidenceWeight(const std::string& confidence);
  static float DataTypeWeight(int dataType, const std::string& code);
  // Data type match of an observed datum and a predicted fracture type: 1 match, 2 partial, 3 no.
  static int DataTypeMatch(const std::string& code, int activation, int fractureType);
  // Applies the input's tensor to every datum of the input: the per-datum results, run totals and
  // statistics. Needs no form.
  static ShearResult Evaluate(const ShearInput& input, const ShearOptions& options);
  // A result number as the tab shows it: brought to its decimals, shortest text with the
  // locale's decimal sign.
  static std::string ResultNumberText(float value, int decimals);
  // Whether a datum has a misfit angle: a joint (type 4) only when it is a shear or hybrid joint
  // by its sense code; the grid's misfit cell of any other joint stays empty.
  static bool ShowsMisfit(int datumType, const std::string& senseCode);
  // Static forms of the per-datum steps, on the options given.
  static void ResolveOnPlane(const DirectionCosines& pole, DirectionCosines& S1,
                             DirectionCosines& S2, DirectionCosines& S3, float M1, float M2,
                             float M3, DirectionCosines& direction, float& Tmag, float& Nmag);
  static float MisfitAngleWith(const ShearOptions& o, const DirectionCosines& S1,
                               DirectionCosines& pole, const DirectionCosines& slip,
                               const DirectionCosines& direction, const std::string& code,
                               const std::string& ModelledSense, int BAxisPlungeValue,
                               const std::string& confidence, int activation);
  static float JointMisfitWith(bool smoothing, int outcome, int activation, float d);
  static void MohrPositionWith(float frictionAngle, float cohesion, int DataType,
                               const std::string& code, int activation, float S1, float S2,
                               float S3, float Nmag, float Tmag, float& MohrDistance, int& type,
                               float& Nfailure, float& Tfailure);
  static float FunctionValueWith(const ShearOptions& o, int Ssense, float Tmag, float Nmag,
                                 float S1Mag, float S3Mag, float SlipDev, float phi,
                                 float MohrDistance, float Tendency, int searchmode);

  // ---- Resolved stress and misfit of a datum -------------------------------------------------
  // Resolves the tensor (directions S1-S3, magnitudes M1-M3) on the plane of the given pole:
  // unit modelled shear direction (movement of the block the pole points into), Tmag and Nmag.
  // A principal direction more than 90 degrees from the pole is negated in place.
  static void Shear(const DirectionCosines& pole, DirectionCosines& S1, DirectionCosines& S2,
                    DirectionCosines& S3, float M1, float M2, float M3,
                    DirectionCosines& direction, float& Tmag, float& Nmag) {
    ResolveOnPlane(pole, S1, S2, S3, M1, M2, M3, direction, Tmag, Nmag);
  }
  // phi = |atan(Tmag/Nmag)| in degrees, one decimal; 0 when Nmag is 0.
  static void Frictionangle(float Nmag, float Tmag, float& phi);
  // Misfit of a datum judged as a shear joint (d the angle between sigma1 and the plane) is
  // JointMisfitWith of the comparison JointOutcome makes, which does not depend on the tensor:
  // 0 no misfit ("XJ"), 1 observed and modelled sense agree (or "XX"), 2 they disagree.
  static int JointOutcome(const std::string& code, const std::string& ModelledSense,
                          int BAxisPlungeValue);

  // ---- Function value of a trial tensor ------------------------------------------------------
  // optim[l] = weighted mean of F over the usable data for the trial tensor (S1, S2, S3 unit
  // directions, R = Ratio, Phi = Reps). With no data optim[l] is left alone.
  void optimisation(ShearDataTables& data, const ShearSearchMethod& method, int l,
                    DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                    float Ratio, float Reps, std::vector<float>& optim, int searchmode);
  // The same evaluation split for a search: PrepareTrials takes what does not change between
  // trials (codes, weights, classes, normalised vectors) from the per-datum tables once and keeps
  // the method; TrialValue then gives the weighted mean of F for one trial tensor without touching
  // the per-datum tables (false and F untouched when there are no data); FinishTrials writes the
  // fracture types and failure points of the given (the last) trial tensor into the tables.
  void PrepareTrials(ShearDataTables& data, const ShearSearchMethod& method);
  bool TrialValue(DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3, float Ratio,
                  float Reps, int searchmode, float& F);
  void FinishTrials(ShearDataTables& data, const DirectionCosines& S1, const DirectionCosines& S2,
                    const DirectionCosines& S3, float Ratio, float Reps, int searchmode) const;

  // ---- Quality ranks and fit statistics --------------------------------------------------------
  static void QualityRank(int nPlanes, int ntd, float MeanMisfit, float CLw, float dtw,
                          float Plen, float Slen, std::string& QRwsm, std::string& QRtensor,
                          std::string& QRfm, float& QI);
  // Weighted means of the per-datum results (indexes 1 to n); slots 0, 5 and 6 of the outputs.
  static void FractureSelection(int n, const std::vector<float>& Fct,
                                const std::vector<float>& SlipDev,
                                const std::vector<float>& weights, const std::vector<float>& phi,
                                const std::vector<float>& Tau, const std::vector<float>& Nmag,
                                const std::vector<float>& Tmag, std::array<float, 7>& OptiFctM,
                                std::array<float, 7>& SlipDevM, std::array<float, 7>& TauM,
                                std::array<float, 7>& PhiM, std::array<float, 7>& NmagM,
                                std::array<float, 7>& TmagM, bool bWeightingSwitch);

  // ---- Curve optimum ---------------------------------------------------------------------------
  // Best sampled point of the curve X(1..nn), Y(1..nn) of the function given (its least or its
  // largest value); optimY rounded to 3 decimals.
  void FindOptimum(MisfitFunction function, const std::vector<float>& X,
                   const std::vector<float>& Y, int nn, float& X4optimY, float& optimY,
                   int intRotObject);
  // Least-squares polynomial fit of the curve, its best point kept only where no sampled point is
  // at least as good. Fewer than 4 points or a singular system leave the outputs untouched.
  void regression(MisfitFunction function, const std::vector<float>& X,
                  const std::vector<float>& Y, int nn, float& X4optimY, float& optimY,
                  int intRotObject);


  // ---- Searches ----------------------------------------------------------------------------------
  // Best rotation of the tensor about Rax (a copy of one of its axes): precision 1-4 the levels,
  // 0 the stability scan of the whole half-turn. Sdx the value there, Rotangl the angle.
  // Both evaluate on the tables and with the method given and leave the fracture types and
  // failure points of the last trial in the tables.
  void RotationSearch(ShearDataTables& data, const ShearSearchMethod& method,
                      DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                      float Ratio, float Reps, DirectionCosines& Rax, int RotationPrecision,
                      float& Sdx, float& Rotangl, int intRotObject, bool bAll);
  // Best stress ratio for fixed axes: precision 2-4 R around OldRratio, 1 and 0 R' over 0 to 3.
  void RatioSearch(ShearDataTables& data, const ShearSearchMethod& method, DirectionCosines& S1,
                   DirectionCosines& S2, DirectionCosines& S3, float OldRratio, float Reps,
                   int RotationPrecision, float& Sdx, float& OptimRatio, bool bAll);

  // ---- What the trials prepared (a benchmark looks into them) ---------------------------------
  // A datum as the trial evaluation needs it (see PrepareTrials).
  struct TrialDatum {
    int index = 0;  // datum number
    int code = 0;   // signed code number
    int activation = 0;
    float weight = 0;
    float failureN = 0, failureT = 0;  // failure point before the trials
    mShearKernel::Unit pole, slip;
    bool slipZero = false;
    bool foldObtuse = false;        // a slip angle above 90 counts as its supplement
    unsigned char misfit = 0;       // 0 none, 1 slip angle, 2 joint, 3 tension, 4 compression,
                                    // 5 axis
    unsigned char jointOutcome = 0; // JointOutcome
    unsigned char mohr = 0;         // mShearKernel::MohrKind
    unsigned char tendency = 0;     // 0 none, 1 dilation, 2 slip
    unsigned char batch = 0;        // 0 none, 1 TrialBatch, 2 TrialPoleBatch
    int slot = 0;                   // the datum's place in that batch
  };
  std::vector<TrialDatum> TrialData;
  // Of each trial datum, in the same order, what a trial's sum reads when every datum counts:
  // its batch (as TrialDatum::batch), its place there and its weight, packed apart from the
  // rest, so that the sum of every trial runs through a few bytes a datum.
  std::vector<unsigned char> TrialSumBatch;
  std::vector<int> TrialSumSlot;
  std::vector<float> TrialSumWeight;
  mShearTrialKernel::SlipBatch TrialBatch;      // the slip-angle data of TrialData
  mShearTrialKernel::SlipBatch TrialPoleBatch;  // its data measured against sigma 1
  mShearTrialKernel::SlipBatch TrialMohrBatch;  // every datum of TrialData by its Mohr distance
  // Whether a datum of this sense code is measured by its slip tendency under the tendency rules.
  static bool TakesSlipTendency(const std::string& code);
  // Shear, friction, misfit, Mohr position, tendency and F of datum i of the tables on the given
  // pole and slip vectors (copies), with the method given; returns F. The datum's fracture type
  // and failure point are written into the tables.
  static float EvaluateTrialDatum(ShearDataTables& data, const ShearSearchMethod& method, int i,
                                  int c, DirectionCosines pole, DirectionCosines slip,
                                  DirectionCosines& S1, DirectionCosines& S2,
                                  DirectionCosines& S3, float S2mag, float S3mag,
                                  int searchmode);

 private:
  // Search state read by the curve analysis: drawings happen only in the final pass of the last
  // precision level.
  bool bFinalSearchPass = false;
  bool bLastPrecisionLevel = false;
  cShearCurveDisplay* CurveDisplay = nullptr;  // the curve drawing; may be absent
  long long TrialCount = 0;  // trial tensors evaluated by the searches since creation, >= 0
  StabilityScan mStabilityReceiver;
  ShearProgressBars mBars;
  // The method the trials prepared last evaluate with (PrepareTrials).
  ShearSearchMethod mMethod;
  int mDataCount = 0;  // data in the tables the trials were prepared from, >= 0
  static bool TrialEvaluated(const ShearOptions& o, const TrialDatum& d, int searchmode);
  static mShearTrialKernel::PoleRule PoleRuleOf(bool smoothing, const TrialDatum& d);
  void DrawCurves(const std::vector<float>& X, const std::vector<float>& Y,
                  const std::vector<float>& Yx, int nn, int intRotObject, float X4optimY,
                  float optimY);
  // Hands a stability scan to the receiver.
  void StabilityCheck(const std::vector<float>& X, const std::vector<float>& Y, int nn,
                      float& X4optimY, float& optimY, int intRotObject, bool bAll) {
    if (mStabilityReceiver) mStabilityReceiver(X, Y, nn, X4optimY, optimY, intRotObject, bAll);
  }
};
