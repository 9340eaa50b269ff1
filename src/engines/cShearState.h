#pragma once

#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/ShearDrawingView.h"
#include "engines/ShearRunParameters.h"
#include "engines/cProcessingShearInterface_Values.h"
#include "geometry/DirectionCosines.h"
#include "geometry/StressTensor.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/ExportSwitches.h"

#include "platform/forms/Event.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace forms {
class Form;
class PictureBox;
}  // namespace forms
class cProcessingRows;
class cProcessingSheetLink;

// What the rotational optimisation engine keeps, as one value: the display settings and method
// options handed over by the worksheet, the data taken in, the current tensor, the per-datum
// results of the last run and the worksheet the engine writes to. The engine
// (cProcessingShearInterface) owns it and alone reads and writes its members; its parts are
// handed what they read: the evaluation and searches (cShearSearch) the data tables and the
// method, the drawing (cShearDrawing) a read-only view of what it draws (DrawingView), the
// stability checks and uncertainties (cShearStability) the values of each call.
//
// Per-datum arrays run from 1 to ne (slot 0 unused). Angles are degrees; vectors are
// DirectionCosines (east, north, up; indexed 1 to 3). Stresses are positive in compression.
class cShearState : private ShearDataTables, private ShearTensorState {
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
    o.OptimFct = OptimFct;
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
  // Every value a run reads of the worksheet, handed over whole: the settings, options and
  // context as above, the weighting (the weights of the data taken in computed again), the minor
  // index of rejected data, the symmetry and the uncertainties' switch. Parameters() gives back
  // what the engine holds: Parameters(Parameters()) changes nothing.
  void Parameters(const ShearRunParameters& p);
  ShearRunParameters Parameters() const;
  cShearState();

  // ---- The data taken in and the current tensor ------------------------------------------------
  // The intake's tables and the per-datum results of the last run; the current tensor. The engine
  // writes them through the mutable forms and hands them to its parts.
  const ShearDataTables& Data() const { return *this; }
  ShearDataTables& Data() { return *this; }
  const ShearTensorState& Tensor() const { return *this; }
  ShearTensorState& Tensor() { return *this; }
  // nT of the ratio n/nT the next intake takes (count, >= 0; 0 takes the current number of data).
  void InitialDataReset(int n) { ResetInitialDataNumber = n; }
  int InitialDataReset() const { return ResetInitialDataNumber; }
  // Sizes every per-datum array to hold data 1 to n (ShearDataTables::Resize).
  void ResizeData(int n) { Resize(n); }

  // ---- Settings --------------------------------------------------------------------------------
  // With it set, the next SaveTensor appends nothing and clears it.
  void TensorNoChange(bool v) { bTensorNoChange = v; }
  bool TensorNoChange() const { return bTensorNoChange; }
  // The tab's virtual symmetry: F averaged with the datum turned half a turn about the vertical.
  void Symmetry(bool v) { bSymmetry = v; }
  bool Symmetry() const { return bSymmetry; }
  // The uncertainties are computed after each stability check of an optimisation.
  void UncertaintiesAfterOptim(bool v) { bUncertaintiesAfterOptim = v; }
  bool UncertaintiesAfterOptim() const { return bUncertaintiesAfterOptim; }
  // The minor index a rejected datum takes ("0" to "9").
  void IndexRejectedData(const std::string& v) { strIndexRejectedData = v; }
  const std::string& IndexRejectedData() const { return strIndexRejectedData; }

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

  // ---- Display and processing settings pushed in by the worksheet ------------------------------
  // Set while a pending update runs before a separation step: the data intake draws nothing.
  void DesactivateShearProcessPlot(bool v) { bDesactivateShearProcessPlot = v; }
  // The vector export switches: the next drawings record their texts in that format.
  void SetExports(const ExportSwitches& v) { mExports = v; }
  const ExportSwitches& Exports() const { return mExports; }

  // Weighting mode (0 factor, 1 factor squared, 2 ten to the factor) and switch; computes the
  // weight of every datum taken in. A focal mechanism among the data forces mode 2.
  void Weighting(int mode, bool v);
  bool WeightingOn() const { return bWeighting; }
  int WeightingModeInForce() const { return WeightingMode; }
  // An exponent e of the functions between the whole numbers the method options hold
  // (dimensionless, 1 to 5); the next Options hands over a whole one again.
  void FunctionExponent(float e) { FctExp = e; }
  // Whether the next processing leaves the stability curves as they are (set by a search that
  // redrew them).
  bool SkipsNextStabilityRefresh() const { return SkipNextStabilityRefresh; }

  // Index outside 0-9 (colours) or 0-31 (graphic arrays) throws std::out_of_range.
  int SubsetColor(int i) const;
  bool GraphicBooleans(int i) const;
  int GraphicIntegers(int i) const;
  float GraphicSingles(int i) const;
  int GraphicLongs(int i) const;

  // The data's pole and slip vectors (data of weight 0 keep theirs).
  void ComputeDataVectors();
  // The texts the result panel shows now: what the results line, the text report and the
  // solution records take.
  const ShearResultTexts& ShownTexts() const { return mShownTexts; }

  // ---- Result values -------------------------------------------------------------------------
  // The input of the evaluation from the data taken in and the current tensor (its axes and
  // magnitudes as ProcessShear set them); the options from the tab's switches.
  ShearInput Input() const;
  ShearOptions Options() const;
  // The last result: the current tensor applied (ProcessShear) or stored tensors applied
  // (ApplyTensors). Kind None until one of them ran after the data intake.
  const ShearResult& LastResult() const { return mLastApplied ? mApplied : mRun; }
  // The last run of the current tensor: what the result labels and columns show and a saved
  // tensor carries.
  const ShearResult& LastRun() const { return mRun; }
  // nT of the ratio n/nT as the worksheet holds it (count, >= -1): none until handed over.
  void InitialCount(float nT) { mInitialCount = nT; }
  std::optional<float> InitialCount() const { return mInitialCount; }

  // What the drawing reads of the state, referring to it.
  ShearDrawingView DrawingView() const;
  // The worksheet's rows (none without a worksheet), handed by the engine; read as the user left
  // them.
  void Rows(cProcessingRows* rows) { mRows = rows; }
  cProcessingRows* Rows() const;
  // Weights of data 1..ne by the stored switch and mode.
  void ComputeWeights();

 private:
  // The values below are the engine's own: it reads and writes them, its parts are handed what
  // they read.
  friend class cProcessingShearInterface;
  // The method options and display values in force (Options, MethodDisplay and Weighting hand
  // them over; OptionsInForce and MethodDisplay give them back).
  std::string FilePathName;   // data file being processed; the solution file lies beside it
  bool Smoothing = true;      // graded misfit of joints
  MisfitFunction OptimFct = MisfitFunction::AlphaMin;  // the function the optimisation minimises or maximises
  float FctExp = 0;           // exponent e of the functions, dimensionless, 1 to 5
  float FctMax = 0;           // maximum M of the functions, function's unit, 0 to 360
  int FctVariabilityPercent = 0;  // variability of F taken as stable, percent, 0 to 100
  float ShearIFA = 0;         // initial friction angle, degrees, 0 to 60
  float ShearCOH = 0;         // cohesion, stress unit of the magnitudes, 0 to 50
  float shearFctMax = 0;      // largest F fitting a stored tensor, function's unit, >= 0
  bool ShearHistoFunction = false;  // the separation and histogram compare F (else the misfit)
  bool bMsg_DataSeparation = true;  // the separation may still warn (Cancel turns it off)
  int ModelledShearColor = 0;  // colour of the modelled shear, red + 256 green + 65536 blue
  bool PlotShear = false;      // the modelled shear is drawn on the net
  bool SlipTendency = false, DilationTendency = false;  // the tendency drawn on the net
  bool SkipNextStabilityRefresh = false;  // the next processing leaves the stability curves
  // Each allows one warning of the data intake; answering Cancel turns it off for good.
  bool bMsg_NoValidData = true;
  int ResetInitialDataNumber = 0;  // nT of the ratio n/nT, count >= 0; 0 the current count

  cOrvaneFunctions oFunctions;
  cOrvaneSub oSub;

  // The intake's warnings about fewer than four valid data and a too small dispersion: each
  // allows one warning; answering Cancel turns it off for good.
  bool bMsgLess4ValidData = true, bMsgDispersionTooSmall = true;
  // Per row key the working index before the last separation step (column 1) and that step's
  // number (column 2).
  std::vector<std::array<std::string, 3>> SeparationHistory;
  // SHmax and Shmin azimuths of the current tensor (degrees) from its regime assignment.
  float StressSHmax = 0, StressShmin = 0;
  ShearResult mRun, mApplied;
  ShearResultTexts mShownTexts;
  bool mLastApplied = false;
  bool bTensorNoChange = false;
  bool bSymmetry = false;
  std::string strIndexRejectedData;
  bool bDesactivateShearProcessPlot = false;
  ExportSwitches mExports;
  // The run context's members the engine reads (Context hands them over).
  std::string GraphicFileName;
  int AutoRefreshLimit = 0;
  bool AllowWarningMessages = false;
  float mSeparationStepFactor = 0, mSeparationThreshold = 0;
  int mNonCompatibleCount = 0;


  forms::Form* Sheet = nullptr;
  cProcessingSheetLink* Link = nullptr;
  bool bWeighting = false;    // the statistics weigh the data
  int WeightingMode = 0;      // 0 factor, 1 factor squared, 2 ten to the factor
  std::array<bool, 4> bUseSlipSense{};  // 0 general, 1 confidence C, 2 P, 3 S
  double dblFctRatio = 0;          // the ratio of the composite functions stored
  float sngFctRatioInForce = 0;    // and in force, dimensionless, 0 to 1
  bool bFaultsAsNISDJoint = false;  // faults judged as joints of their slip sense
  bool bFaultsAsMJoint = false;     // ... and of no slip sense
  bool bUncertaintiesAfterOptim = true;
  cProcessingRows* mRows = nullptr;
  std::optional<float> mInitialCount;
};
