#pragma once

#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingShearInterface_Values.h"
#include "geometry/DirectionCosines.h"
#include "geometry/StressParameterArray.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"

#include "platform/forms/Event.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace forms {
class Form;
class Grid;
class PictureBox;
}  // namespace forms
class cProcessingSheetLink;

// What the parts of the rotational optimisation engine share: the display settings and method
// options handed over by the worksheet, the data taken in, the current tensor, the per-datum
// results of the last run and the worksheet the engine writes to. The evaluation and searches
// (cShearSearch), the drawing (cShearDrawing), the stability checks and uncertainties
// (cShearStability) and the engine that talks to the worksheet (cProcessingShearInterface) are
// built on it in that order, each reaching only the parts below it.
//
// Per-datum arrays run from 1 to ne (slot 0 unused). Angles are degrees; vectors are
// DirectionCosines (east, north, up; indexed 1 to 3). Stresses are positive in compression.
class cShearState {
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
  cShearState(const cShearState&) = delete;
  cShearState& operator=(const cShearState&) = delete;

  cShearState();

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
  float sngR = 0;  // R of the current tensor
  DirectionCosines Sigma1{}, Sigma2{}, Sigma3{};
  float S1mag = 0, S2mag = 0, S3mag = 0;
  std::array<float, 4> SigmaPlunge{}, SigmaAzimuth{};
  bool SkipNextStabilityRefresh = false;

  // The data's pole and slip vectors (data of weight 0 keep theirs).
  void ComputeDataVectors();
  // Per-datum results of the last run (1 to ne).
  std::vector<float> Nmag, Tmag, DatumMisfit, DatumFunctionValue;
  // The texts the result panel shows now: what the results line, the text report and the
  // solution records take.
  const ShearResultTexts& ShownTexts() const { return mShownTexts; }
  // Run totals: weights, weight x confidence weight.
  float SumWeight = 0, SumConfidence = 0;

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
  // Where the texts of the tab's tensor and count boxes come from: the worksheet hands the reader
  // of its boxes; an engine without one takes the tensor's own values (ShearShownTensor).
  void ShownTensorSource(std::function<ShearShownTensor()> source) {
    mShownTensorSource = std::move(source);
  }
  ShearShownTensor ShownTensor() const {
    return mShownTensorSource ? mShownTensorSource() : ShearShownTensor{};
  }

  // ---- Events ---------------------------------------------------------------------------------
  forms::Event<const std::string&, const std::string&, const std::string&, const std::string&,
               float>
      UpdateStresses;
  forms::Event<> SortResults;
  forms::Event<> DrawMohr;
  forms::Event<int> RefreshMohr;
  forms::Event<int> HighlightDataOnMohrCircle;

 protected:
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
  ShearResult mRun, mApplied;
  ShearResultTexts mShownTexts;
  bool mLastApplied = false;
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
  forms::Grid* Grid() const;
  // Weights of data 1..ne by the stored switch and mode.
  void ComputeWeights();
};
