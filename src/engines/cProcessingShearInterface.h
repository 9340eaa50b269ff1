#pragma once

#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/mShearKernel.h"
#include "engines/mShearTrialKernel.h"
#include "geometry/DirectionCosines.h"
#include "geometry/StressParameterArray.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

#include "platform/forms/Event.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace forms {
class Form;
class Grid;
class PictureBox;
}  // namespace forms
class cProcessingSheetLink;
class cShearCurveDisplay;
class cStereonet;

// The rotational optimisation engine: resolves a reduced stress tensor on each datum, scores the
// misfit with one of 13 optimisation functions, reads the optimum off search curves, grades the
// result and appends it to the stress-solution file.
//
// Per-datum arrays run from 1 to ne (slot 0 unused). Angles are degrees; vectors are
// DirectionCosines (east, north, up; indexed 1 to 3). Stresses are positive in compression.
#include "engines/cProcessingShearInterface_Values.h"

class cProcessingShearInterface {
 private:
  EngineSettings mSettings = [] {
    EngineSettings s;
    s.Net.DisplayPBTaxes = true;  // drawn until the worksheet says otherwise
    return s;
  }();

 public:
  // The worksheet's display settings, handed over whole before each run. The read-only members
  // further down that refer into them are the names the drawing code reads.
  void Settings(const EngineSettings& s) { mSettings = s; }
  const EngineSettings& Settings() const { return mSettings; }
  // The method options (friction, cohesion, function, function shape, fault treatment, slip
  // senses, smoothing), the run context (files, refresh limit, warnings) and the optimisation's
  // display (modelled shear, histogram, tendencies), each handed over whole before a run and
  // kept in the members the optimisation reads.
  void Options(const ProcessingOptionValues& o);
  void Context(const EngineRunContext& c);
  void MethodDisplay(const MethodDisplaySettings& d);
  // What the engine holds, as the values that hand it over: Options(OptionsInForce()),
  // Context(Context()) and MethodDisplay(MethodDisplay()) change nothing. The method options the
  // optimisation does not take keep their defaults.
  ProcessingOptionValues OptionsInForce() const {
    ProcessingOptionValues o;
    o.ShearCOH = ShearCOH;
    o.ShearIFA = ShearIFA;
    o.ShearFctMax = shearFctMax;
    o.FctVariabilityPercent = FctVariabilityPercent;
    o.Smoothing = Smoothing;
    o.OptimFct = OptimFunction;
    o.FctMax = FctMax;
    o.FctExp = static_cast<int>(FctExp);
    o.FctRatio = static_cast<float>(dblFctRatio);
    o.FaultsAsNISDJoint = bFaultsAsNISDJoint;
    o.FaultsAsMJoint = bFaultsAsMJoint;
    o.UseSlipSense = bUseSlipSense;
    return o;
  }
  EngineRunContext Context() const {
    return {FilePathName, GraphicFileName, AutoRefreshLimit, AllowWarningMessages};
  }
  MethodDisplaySettings MethodDisplay() const {
    MethodDisplaySettings d;
    d.ModelledShearColor = static_cast<forms::Color>(ModelledShearColor);
    d.PlotShear = PlotShear;
    d.ShearHistoFunction = ShearHistoFunction;
    d.SlipTendency = SlipTendency;
    d.DilationTendency = DilationTendency;
    return d;
  }
  // Copies are not made: the members that refer into the settings would refer into the original.
  cProcessingShearInterface(const cProcessingShearInterface&) = delete;
  cProcessingShearInterface& operator=(const cProcessingShearInterface&) = delete;

  cProcessingShearInterface();

  // ---- Counts and per-datum arrays, filled by the data intake -------------------------------
  int ne = 0;                 // number of data taken in
  int nSelectedData = 0;      // selected non-lineament rows
  float nLineaments = 0;      // selected lineament rows
  int nInitialData = 0;       // initial data count nT, written to the stress-solution file
  bool bFocalMechanisms = false;
  bool bDataTransferred = false;
  // Each allows one warning of the data intake; answering Cancel turns it off for good.
  bool bMsg_NoValidData = true;
  int ResetInitialDataNumber = 0;  // nT of the ratio n/nT; 0 takes the current number of data

  std::vector<int> DatumRowKey, DatumGridRow, DatumType;
  std::vector<float> PlaneDip, PlaneDipDirection, LinePlunge, LineAzimuth, PlaneStrike;
  std::vector<std::string> SenseCode, ConfidenceCode;
  std::vector<float> WeightFactor;
  std::vector<int> ActivationCode;
  std::vector<float> DatumWeight;
  // The grid's P and B axis plunges and SHmax azimuths (degrees, whole; -1 where the row has none).
  std::vector<int> PAxisPlunge, BAxisPlunge, SHmaxAzimuth;
  // Modelled slip sense of each datum under the current tensor, written by the processing of the
  // current tensor; read (never recomputed) when other tensors are evaluated.
  std::vector<std::string> ModelledSenseCode;
  // Written for every evaluated datum: fracture type 0-5 and the failure point of the Mohr plane.
  std::vector<int> FractureTypeCode;
  std::vector<float> FailureNmag, FailureTmag;
  std::vector<DirectionCosines> PoleVector, SlipVector;
  std::vector<float> SlipCode;  // signed code number of each datum (scratch of the evaluation)
  // Datum index held by each grid row (0 for none) and the selected lineaments.
  std::vector<int> GridRowDatum;
  std::vector<float> LineamentAzimuth, LineamentLength;

  // Sizes every per-datum array to hold data 1 to n (entries kept; new ones 0 or empty).
  void ResizeData(int n);

  // ---- Settings --------------------------------------------------------------------------------
  std::string FilePathName;       // data file being processed; the solution file lies beside it
  // With it set, the next SaveTensor appends nothing and clears it.
  void TensorNoChange(bool v) { bTensorNoChange = v; }
  bool TensorNoChange() const { return bTensorNoChange; }
  bool Smoothing = true;
  // The tab's virtual symmetry: F averaged with the datum turned half a turn about the vertical.
  void Symmetry(bool v) { bSymmetry = v; }
  bool Symmetry() const { return bSymmetry; }
  int OptimFunction = 0;          // 1 to 13
  float FctExp = 0;               // exponent e of the functions
  float FctMax = 0;               // maximum M of the functions
  int FctVariabilityPercent = 0;
  // The uncertainties are computed after each stability check of an optimisation.
  void UncertaintiesAfterOptim(bool v) { bUncertaintiesAfterOptim = v; }
  float ShearIFA = 0;             // initial friction angle (degrees)
  float ShearCOH = 0;             // cohesion
  float shearFctMax = 0;
  bool ShearHistoFunction = false;
  // The minor index a rejected datum takes ("0" to "9").
  void IndexRejectedData(const std::string& v) { strIndexRejectedData = v; }
  const std::string& IndexRejectedData() const { return strIndexRejectedData; }
  bool bMsg_DataSeparation = true;
  bool bWeighting = false;
  int WeightingMode = 0;  // as stored by Weighting (2 once focal mechanisms are present)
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

  // The curve drawing; may be absent.
  cShearCurveDisplay* CurveDisplay = nullptr;

  // ---- Display and processing settings pushed in by the worksheet ------------------------------
  // Set while a pending update runs before a separation step: the data intake draws nothing.
  void DesactivateShearProcessPlot(bool v) { bDesactivateShearProcessPlot = v; }
  // The method display values MethodDisplay hands over (the display settings themselves are
  // kept private under the names the drawing code reads).
  int ModelledShearColor = 0;
  bool PlotShear = false;
  bool SlipTendency = false, DilationTendency = false;
  // The vector export switches: the next drawings record their texts in that format.
  void EPS(bool v) { bEPS = v; }
  void DXF(bool v) { bDXF = v; }
  void EPS2(bool v) { bEPS2 = v; }
  void DXF2(bool v) { bDXF2 = v; }
  void SVG(bool v) { bSVG = v; }
  bool EPS() const { return bEPS; }
  bool DXF() const { return bDXF; }
  bool EPS2() const { return bEPS2; }
  bool DXF2() const { return bDXF2; }
  bool SVG() const { return bSVG; }

  // Weighting mode (0 factor, 1 factor squared, 2 ten to the factor) and switch; computes the
  // weight of every datum taken in. A focal mechanism among the data forces mode 2.
  void Weighting(int mode, bool v);

  // Index outside 0-9 (colours) or 0-31 (graphic arrays) throws std::out_of_range.
  int SubsetColor(int i) const;
  bool GraphicBooleans(int i) const;
  int GraphicIntegers(int i) const;
  float GraphicSingles(int i) const;
  int GraphicLongs(int i) const;

  // Vector texts recorded by the last drawing with the matching switch on: 0 result net, 1
  // stress-symbol insert, 2-4 stability curves about Sigma 1, 2, 3, 5 the curve of R. Index
  // outside 0-6 throws std::out_of_range. The second-flavour texts are never recorded.
  std::string EPSgraphic(int i) const;
  std::string DXFgraphic(int i) const;
  std::string SVGgraphic(int i) const;
  std::string EPSgraphic2(int i) const;
  std::string DXFgraphic2(int i) const;
  std::array<std::string, 7> strEPSgraphic{}, strDXFgraphic{}, strSVGgraphic{};

  // ---- The current tensor --------------------------------------------------------------------
  // Normalises value by slot (defaults, clamps, completion to two decimals), stores the result
  // in slot i and shows it in the tensor controls of the worksheet. Index outside 0-11 throws.
  void StressParameter(int i, std::string& value);
  // Slot i; reading slot 8 or 9 first gives empty slots 9 and 8 the text "0.00" ("0,00").
  std::string StressParameter(int i);
  // Component i (1 east, 2 north, 3 up; 0 gives 0) of the Sigma 1, 2, 3 unit vector; index
  // outside 0-3 throws. Smag(1..3) the magnitudes, any other index 0.
  float S1coord(int i) const;
  float S2coord(int i) const;
  float S3coord(int i) const;
  float Smag(int i) const;
  float sngR = 0;  // R of the current tensor
  DirectionCosines Sigma1{}, Sigma2{}, Sigma3{};
  float S1mag = 0, S2mag = 0, S3mag = 0;
  std::array<float, 4> SigmaPlunge{}, SigmaAzimuth{};
  bool SkipNextStabilityRefresh = false;

  // ---- Worksheet ------------------------------------------------------------------------------
  // Keeps the worksheet the engine reads and writes, and the link to its own members.
  void TransferForm(forms::Form& sheet, cProcessingSheetLink& link);
  // Redraws what the engine shows after a size change; nothing before the first data intake.
  void FormResize();
  // Redraws the graphic of the current tab for a graphic export.
  void DrawGraphic(int Gr, bool bAll);
  // Titles and widths of the result columns 15-23, 38, 39 (and 24); empties 15-23.
  void FormatGrid();

  // ---- Data intake ----------------------------------------------------------------------------
  void TransferData(bool bUpdateInitialDataNumber, bool bRecompute);
  void GetdataFromTable(bool bUpdateInitialDataNumber, bool bRecompute, int ni);
  // Re-links the data to their grid rows after the grid was sorted.
  void RefreshDataRowIndex();

  // ---- Applying the current tensor ------------------------------------------------------------
  void ProcessShear();
  // The data's pole and slip vectors (data of weight 0 keep theirs).
  void ComputeDataVectors();
  // Largest shear/normal ratio on the circle of s1 and s3, sampled at whole degrees.
  static float TsmaxOf(float s1, float s3);
  // Per-datum results of the last run (1 to ne).
  std::vector<float> Nmag, Tmag, DatumMisfit, DatumFunctionValue;
  // The texts the result panel shows now: what the results line, the text report and the
  // solution records take.
  const ShearResultTexts& ShownTexts() const { return mShownTexts; }
  // The panel's texts of a result: its statistics, criteria and ranks, and its regime (the
  // counts and the uncertainties are left empty: the intake and the uncertainties write them).
  static ShearResultTexts Texts(const ShearResult& result);
  // Run totals: weights, weight x confidence weight.
  float SumWeight = 0, SumConfidence = 0;
  // The two last computing steps of ProcessShear, from the per-datum results and run totals:
  // the result columns of the grid, then the statistics, criteria and ranks on the tab.
  // Without an argument they write the last result.
  void WriteResultColumns();
  void WriteResultLabels();
  void WriteResultColumns(const ShearResult& result);
  void WriteResultLabels(const ShearResult& result);
  // Keeps a result as the last run of the current tensor and writes it (columns and labels).
  void PresentRun(ShearResult run);
  static float ConfidenceWeight(const std::string& confidence);
  static float DataTypeWeight(int dataType, const std::string& code);
  // Data type match of an observed datum and a predicted fracture type: 1 match, 2 partial, 3 no.
  static int DataTypeMatch(const std::string& code, int activation, int fractureType);

  // ---- Result values -------------------------------------------------------------------------
  // The input of the evaluation from the data taken in and the current tensor (its axes and
  // magnitudes as ProcessShear set them); the options from the tab's switches.
  ShearInput Input() const;
  ShearOptions Options() const;
  // Applies the input's tensor to every datum of the input: the per-datum results, run totals and
  // statistics. Needs no form.
  static ShearResult Evaluate(const ShearInput& input, const ShearOptions& options);
  // The last result: the current tensor applied (ProcessShear) or stored tensors applied
  // (ApplyTensors). Kind None until one of them ran after the data intake.
  const ShearResult& LastResult() const { return mLastApplied ? mApplied : mRun; }
  // The last run of the current tensor: what the result labels and columns show and a saved
  // tensor carries.
  const ShearResult& LastRun() const { return mRun; }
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

  // ---- Separation by function value -----------------------------------------------------------
  void ShearCountSeparateData(bool bSeparate, bool bUpdateTreshold);
  void ShearPreviousSeparation();
  int SeparationStep = 0;
  // Multiplier k of the standard deviation (one decimal) from the statistics of F.
  static float SeparationFactor(float mean, float SD, float maximum, bool oneByOne);
  // The separation works on the last run of the current tensor: the statistics and per-datum
  // values of the compared column (F when ShearHistoFunction, else the misfit angle), as the tab
  // shows them (statistics and misfits to one decimal; 0 where the cell is empty).
  struct SeparationStatistics {
    float Mean = 0, SD = 0, Maximum = 0;
  };
  static SeparationStatistics SeparationStatisticsOf(const ShearResult& run, bool function);
  static float SeparationValueOf(const ShearDatumResult* datum, bool function);
  // The factor k the step bar shows (one decimal, >= 0): the engine sets it with a new threshold,
  // the worksheet's bar hands the user's choice before a count.
  void SeparationStepFactor(float k) { mSeparationStepFactor = k; }
  float SeparationStepFactor() const { return mSeparationStepFactor; }
  // Threshold mean + k SD (two decimals) of the last count and the data above it (0 until a
  // count, and again when the results are cleared).
  float SeparationThreshold() const { return mSeparationThreshold; }
  static float SeparationThresholdOf(const SeparationStatistics& stats, float k);
  int NonCompatibleCount() const { return mNonCompatibleCount; }

  // ---- Applied tensors ------------------------------------------------------------------------
  // StressPar[k][slot] for tensors k = 1..Subsets (at most 5).
  void ApplyTensors(int Subsets, const std::vector<StressParameterArray>& StressPar);
  // The last ApplyTensors' best tensor of each datum (1 to ne): 1 to Subsets, 6 when none fits,
  // 0 when the datum was not evaluated.
  std::vector<int> AppliedTensorBest;

  // ---- Events ---------------------------------------------------------------------------------
  forms::Event<const std::string&, const std::string&, const std::string&, const std::string&,
               float>
      UpdateStresses;
  forms::Event<> SortResults;
  forms::Event<> DrawMohr;
  forms::Event<int> RefreshMohr;
  forms::Event<int> HighlightDataOnMohrCircle;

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
  // The comparison JointSlipMisfit makes, which does not depend on the tensor: 0 no misfit
  // ("XJ"), 1 observed and modelled sense agree (or "XX"), 2 they disagree.
  static int JointOutcome(const std::string& code, const std::string& ModelledSense,
                          int BAxisPlungeValue);
  float JointMisfitOf(int outcome, int activation, float d) const;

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
  // The same evaluation split for a search: PrepareTrials takes what does not change between
  // trials (codes, weights, classes, normalised vectors) from the per-datum tables once;
  // TrialValue then gives the weighted mean of F for one trial tensor without touching the
  // per-datum tables (false and F untouched when there are no data); FinishTrials writes the
  // fracture types and failure points of the given (the last) trial tensor.
  void PrepareTrials();
  bool TrialValue(DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3, float Ratio,
                  float Reps, int searchmode, float& F);
  void FinishTrials(const DirectionCosines& S1, const DirectionCosines& S2,
                    const DirectionCosines& S3, float Ratio, float Reps, int searchmode);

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
  // Best sampled point of the curve X(1..nn), Y(1..nn); optimY rounded to 3 decimals.
  void FindOptimum(const std::vector<float>& X, const std::vector<float>& Y, int nn,
                   const std::string& strR, float& X4optimY, float& optimY, int intRotObject);
  // Least-squares polynomial fit of the curve, its best point kept only where no sampled point is
  // at least as good. Fewer than 4 points or a singular system leave the outputs untouched.
  void regression(const std::vector<float>& X, const std::vector<float>& Y, int nn,
                  const std::string& strR, float& X4optimY, float& optimY, int intRotObject);

  // ---- Searches ----------------------------------------------------------------------------------
  // Automatic optimisation from the current tensor. OptimObject 0 all axes and the ratio, 1-3 one
  // axis, 4 the ratio; AutoOptimMode the entry 0-9 of the mode list (first and last level).
  void AutoOptim(int OptimObject, int AutoOptimMode);
  // Best rotation of the tensor about Rax (a copy of one of its axes): precision 1-4 the levels,
  // 0 the stability scan of the whole half-turn. Sdx the value there, Rotangl the angle.
  void RotationSearch(DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                      float Ratio, float Reps, DirectionCosines& Rax, int RotationPrecision,
                      float& Sdx, float& Rotangl, int intRotObject, bool bAll);
  // Best stress ratio for fixed axes: precision 2-4 R around OldRratio, 1 and 0 R' over 0 to 3.
  void RatioSearch(DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                   float OldRratio, float Reps, int RotationPrecision, float& Sdx,
                   float& OptimRatio, bool bAll);
  // Optimum and stability range of a stability scan (curve intRotObject 1-3 rotations, 4 R, 5 R').
  void StabilityCheck(const std::vector<float>& X, const std::vector<float>& Y, int nn,
                      const std::string& strR, float& X4optimY, float& optimY, int intRotObject,
                      bool bAll);
  // The four stability curves of the current tensor (which it leaves unchanged).
  void OptimCheck(int Gr, bool bAll);
  int intOptimResultsLine = 0;  // last line written to lstOptimResults
  // Seven-point stability ranges (1 to 7) of the rotations about sigma 1, 2, 3 and of R'.
  std::array<float, 8> sngS1RotationRange{}, sngS2RotationRange{}, sngS3RotationRange{},
      sngRPrimeRange{};
  long long TrialCount = 0;  // trial tensors evaluated by the searches since creation

  // ---- Result net, stability curves and uncertainties (drawing) --------------------------------
  // The result net with its insert, legends, tendency scale and misfit histogram.
  void ShearDrawPlot();
  // The uncertainty layers over the result net (only while the uncertainties are current), the
  // SH arrows and the Frohlich triangle; closes the exported texts of the net and the insert.
  void ShearPlotUncertainties();
  // Whether the uncertainties were computed for the tensor shown: set by ProcessUncertainties,
  // cleared with the result labels and by ClearUncertainties, which the worksheet calls where it
  // empties the deviation labels (a new optimisation, a separation step, a changed tensor). The
  // deviations the results line takes from the tab are emptied with them.
  bool UncertaintiesCurrent() const { return mUncertaintiesCurrent; }
  void ClearUncertainties();
  // Marks the datum of a grid row on the result net (temporary layer) and asks for its Mohr point.
  void NetHighlightData(forms::PictureBox& pctNet, int HighlightedDataRow);
  // Orientation of the line under a point of the result net.
  void NetCoordinates(float Xcoord, float Ycoord, float& Pl, float& Az);
  // -k for a point within 3 degrees of stress axis k, else the grid row of the nearest datum
  // (highlighted), else 0.
  int ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance);
  // The interactive rotation: the axes at the grab, then one drag step.
  void RotationAxisSet();
  void RotationAxisDrag(float Xcoord, float Ycoord, float AxisToRotate, int& RotationAxis,
                        float& RotationAngle);
  void DrawStressArrowsOnNet();
  void DrawFrohlich();
  // Slip or dilation tendency of the planes whose poles sample the net.
  void TendencyDomains(float TsmaxValue);
  // Uncertainties of the optimised tensor from the stability ranges.
  void ProcessUncertainties();
  // One stability or range curve on the optimisation tab ("OptimTab") or the curves tab.
  void RegressionGraphicDisplay(const std::vector<float>& XI, const std::vector<float>& YI,
                                const std::vector<float>& Yx, int nx, int intRotObject,
                                bool bOptimCheck, const std::string& DisplayTab, float X4optimY,
                                float optimY, float sngFctVarAmp,
                                float sngAntiClockRotUncertainty, float sngClockRotUncertainty,
                                float YvarLevel);
  // Where the texts of the tab's tensor and count boxes come from: the worksheet hands the reader
  // of its boxes; an engine without one takes the tensor's own values (ShearShownTensor).
  void ShownTensorSource(std::function<ShearShownTensor()> source) {
    mShownTensorSource = std::move(source);
  }
  ShearShownTensor ShownTensor() const {
    return mShownTensorSource ? mShownTensorSource() : ShearShownTensor{};
  }
  // The drawers of the result net, the insert and the curves (made on first use).
  cStereonet& NetStereonet();
  cStereonet& InsertStereonet();
  cStereonet& CurveStereonet();
  // Geometry of the result net from its last drawing; tensor-symbol magnitudes and type.
  float sngNetCx = 0, sngNetCy = 0, sngNetRadius = 0;
  float sngS1M = 0, sngS2M = 0, sngS3M = 0, sngSCM = 0;
  int intTensorType = 0;
  // Tendency domains (entries 1 to the count): their slip tendency.
  int intSlipDomainCount = 0, intDilationDomainCount = 0;
  std::vector<float> sngDomainSlipTendency;
  // Uncertainties: the mean SHmax (degrees, 0 to 180) and the cone angle of each axis 1 to 3
  // (degrees) of the perturbed tensors.
  float sngSHmaxMean = 0;
  std::array<float, 4> sngUncConeAngle{};

  // ---- Stress-solution file --------------------------------------------------------------------
  // Appends the current tensor to the stress-solution file beside FilePathName. A label beginning
  // with "LABEL: " makes a labelled line carrying the comment. Returns false (and shows the
  // warning) when the file could not be written; a skipped save (TensorNoChange, no path) is not
  // a failure.
  // The line carries the statistics and ranks of the last run (LastRun), or of the run given.
  bool SaveTensor(const std::string& label, const std::string& comment);
  bool SaveTensor(const ShearResult& run, const std::string& label, const std::string& comment);

 private:
  cOrvaneFunctions oFunctions;
  cOrvaneSub oSub;

  std::array<bool, 4> bUseSlipSense{};
  double dblFctRatio = 0;
  float sngFctRatioInForce = 0;
  bool bFaultsAsNISDJoint = false;
  bool bFaultsAsMJoint = false;
  // The intake's warnings about fewer than four valid data and a too small dispersion: each
  // allows one warning; answering Cancel turns it off for good.
  bool bMsgLess4ValidData = true, bMsgDispersionTooSmall = true;
  // The grid's kinematic axes, regime codes and colours of each datum (1 to ne).
  std::vector<int> PAxisAzimuth, BAxisAzimuth, TAxisPlunge, TAxisAzimuth, ShminAzimuth;
  std::vector<std::string> RegimeClass;
  std::vector<int> DatumColor;
  // Per row key the working index before the last separation step (column 1) and that step's
  // number (column 2).
  std::vector<std::array<std::string, 3>> SeparationHistory;
  // SHmax and Shmin azimuths of the current tensor (degrees) from its regime assignment.
  float StressSHmax = 0, StressShmin = 0;
  int InitialDataNumber = 0;  // nT of the ratio n/nT
  // Per-datum results of the last run (1 to ne) the drawings read.
  std::vector<float> ResolvedShearPlunge, ResolvedShearAzimuth, DatumFrictionAngle, DatumSlipTendency,
      DatumDilationTendency, DatumMohrDistance;
  // Run totals: weight x data-type weight, weight x Mohr distance, weight x data type match.
  float SumDataType = 0, SumMohrDistance = 0, SumTypeMatch = 0;
  // Lateral projection of the horizontal stresses and its side labels.
  float sngSHmaxLateral = 0, sngShminLateral = 0;
  std::string strLateralRight, strLateralLeft;
  // Tendency domains (entries 1 to the count).
  std::vector<float> sngDomainAzimuth, sngDomainPlunge, sngDomainTmag, sngDomainNmag,
      sngDomainDilationTendency;
  // Uncertainties: axes [m][k] of the 343 perturbed tensors, SHmax samples and histogram, means.
  std::vector<std::array<float, 4>> sngUncAxisPlunge, sngUncAxisAzimuth;
  std::vector<int> intSHmaxSamples;
  int intSHClassNumber = 0;
  float sngSHClassInterval = 0;
  std::array<float, 73> sngSHFrequency{};
  float sngSHmaxSD = 0;
  std::array<float, 4> sngUncMeanPlunge{}, sngUncMeanAzimuth{};
  // Axes recorded at the grab of an axis.
  std::array<std::string, 4> strRotationAxes{};
  std::array<float, 4> sngRotAxisPlunge{}, sngRotAxisAzimuth{};
  ShearResult mRun, mApplied;
  ShearResultTexts mShownTexts;
  bool mLastApplied = false;
  bool mUncertaintiesCurrent = false;
  bool bTensorNoChange = false;
  bool bSymmetry = false;
  bool bUncertaintiesAfterOptim = true;
  std::string strIndexRejectedData;
  bool bDesactivateShearProcessPlot = false;
  bool bEPS = false, bDXF = false, bEPS2 = false, bDXF2 = false, bSVG = false;
  // The run context's members the engine reads (Context hands them over).
  std::string GraphicFileName;
  int AutoRefreshLimit = 0;
  bool AllowWarningMessages = false;
  float mSeparationStepFactor = 0, mSeparationThreshold = 0;
  int mNonCompatibleCount = 0;

  // The display settings under the names the drawing code reads.
  const bool& NetRoseBG = mSettings.Rose.NetRoseBG;
  const forms::Color& NetRoseColor = mSettings.Rose.NetRoseColor;
  const bool& NetGrid = mSettings.Net.NetGrid;
  const forms::Color& NetGridColor = mSettings.Net.NetGridColor;
  const bool& Hemisphere = mSettings.Net.Hemisphere;
  const bool& PROJECTION = mSettings.Net.PROJECTION;
  const forms::Color& S1ArrowColor = mSettings.Stress.S1ArrowColor;
  const forms::Color& S2ArrowColor = mSettings.Stress.S2ArrowColor;
  const forms::Color& S3ArrowColor = mSettings.Stress.S3ArrowColor;
  const bool& DefaultColor = mSettings.Stress.DefaultColor;
  const int& Declination = mSettings.Net.Declination;
  const bool& TangentLineation = mSettings.Net.TangentLineation;
  const bool& DisplayPBTaxes = mSettings.Net.DisplayPBTaxes;
  const bool& DisplayPaxis = mSettings.Net.DisplayPaxis;
  const bool& DisplayBaxis = mSettings.Net.DisplayBaxis;
  const bool& DisplayTaxis = mSettings.Net.DisplayTaxis;
  const bool& DisplaySHmax = mSettings.Net.DisplaySHmax;
  const bool& DisplayShmin = mSettings.Net.DisplayShmin;
  const bool& DisplayPoles = mSettings.Net.DisplayPoles;
  const bool& DisplayGreatCircles = mSettings.Net.DisplayGreatCircles;
  const bool& DisplaySlipDirections = mSettings.Net.DisplaySlipDirections;
  const bool& PlotData = mSettings.Net.PlotData;
  const bool& DrawStressAxis = mSettings.Stress.DrawStressAxis;
  const bool& DrawStressArrows = mSettings.Stress.DrawStressArrows;
  const bool& DrawStressSymbol = mSettings.Stress.DrawStressSymbol;
  const bool& DrawAxisLegend = mSettings.Stress.DrawAxisLegend;
  const bool& PlotHistogram = mSettings.Stress.PlotHistogram;
  const bool& UseAllData = mSettings.Net.UseAllData;
  const bool& LegendFull = mSettings.Net.LegendFull;
  const bool& DisplayMagNorth = mSettings.Net.DisplayMagNorth;
  const bool& DataColorPalette = mSettings.Net.DataColorPalette;
  const bool& DrawSubsetlegend = mSettings.Net.DrawSubsetlegend;
  const bool& DisplayDetails = mSettings.Net.DisplayDetails;
  const bool& DisplayTitle = mSettings.Net.DisplayTitle;
  const bool& LateralProjection = mSettings.Net.LateralProjection;
  const bool& Uncertainties = mSettings.Net.Uncertainties;
  const bool& StandardDeviation = mSettings.Net.StandardDeviation;
  const bool& FrequencyBars = mSettings.Net.FrequencyBars;
  const bool& AxisUncertainties = mSettings.Net.AxisUncertainties;
  const bool& DistributionUncertainties = mSettings.Net.DistributionUncertainties;
  const int& InsertStressSymbol = mSettings.Stress.InsertStressSymbol;
  const bool& InsertStandardDeviation = mSettings.Stress.InsertStandardDeviation;
  const bool& RoseProjection = mSettings.Rose.RoseProjection;
  const bool& RoseType = mSettings.Rose.RoseType;
  const bool& RoseMovingAverageWeighting = mSettings.Rose.RoseMovingAverageWeighting;
  const int& RoseAperture = mSettings.Rose.RoseAperture;
  const float& RoseWeightingFactor = mSettings.Rose.RoseWeightingFactor;
  const int& RoseBinSize = mSettings.Rose.RoseBinSize;
  const forms::Color& NetRoseLineamentColor = mSettings.Rose.NetRoseLineamentColor;
  const bool& NetRoseLineament = mSettings.Rose.NetRoseLineament;
  const int& NetRoseOrder = mSettings.Rose.NetRoseOrder;
  const bool& ColorBySubset = mSettings.Subsets.ColorBySubset;
  const bool& ColorByFrohlich = mSettings.Subsets.ColorByFrohlich;
  const forms::Color& FrohlichBackColor = mSettings.Net.FrohlichBackColor;
  const bool& DisplayFrohlichTriangle = mSettings.Net.DisplayFrohlichTriangle;
  const int& DisplayTextSize = mSettings.Net.DisplayTextSize;
  const std::array<forms::Color, 10>& lngSubsetColor = mSettings.Subsets.Colors;
  const std::array<bool, 32>& bGraphicBooleans = mSettings.Graphics.Booleans;
  const std::array<int, 32>& intGraphicIntegers = mSettings.Graphics.Integers;
  const std::array<float, 32>& sngGraphicSingles = mSettings.Graphics.Singles;
  const std::array<forms::Color, 32>& lngGraphicLongs = mSettings.Graphics.Longs;

  forms::Form* Sheet = nullptr;
  cProcessingSheetLink* Link = nullptr;
  std::function<ShearShownTensor()> mShownTensorSource;
  std::shared_ptr<cStereonet> oNetStereonet, oInsertStereonet, oCurveStereonet;
  // The curve drawing the searches reach through CurveDisplay unless a test plugs in its own.
  std::shared_ptr<cShearCurveDisplay> oCurveDrawing;
  void InitialiseShearPicture(forms::PictureBox& pctNet, bool bInsert);
  int DatumDrawColour(int i);
  std::string DatumIdentifier(int i) const;
  bool AxesShown(int i) const;
  forms::PictureBox* SheetPicture(const char* name, int index) const;
  void CloseResultTexts();
  void AttachCurveDrawing();
  forms::Grid* Grid() const;
  // Weights of data 1..ne by the stored switch and mode.
  void ComputeWeights();
  void ClearResultLabels();
  void AssignStressRegime();
  void RefreshStabilityCurves();
  void ShowIntakeCounts(bool bUpdateInitialDataNumber, bool bRecompute, int ni);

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
  };
  std::vector<TrialDatum> TrialData;
  mShearTrialKernel::SlipBatch TrialBatch;  // the slip-angle data of TrialData
  bool TrialEvaluated(const TrialDatum& d, int searchmode) const;

  void DrawCurves(const std::vector<float>& X, const std::vector<float>& Y,
                  const std::vector<float>& Yx, int nn, int intRotObject, float X4optimY,
                  float optimY);
  // Shear, friction, misfit, Mohr position, tendency and F of datum i on the given pole and slip
  // vectors (copies); returns F.
  float EvaluateTrialDatum(int i, int c, DirectionCosines pole, DirectionCosines slip,
                           DirectionCosines& S1, DirectionCosines& S2, DirectionCosines& S3,
                           float S2mag, float S3mag, int searchmode);
};
