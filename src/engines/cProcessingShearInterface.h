#pragma once

#include "engines/ProgressFeedback.h"
#include "engines/ShearOptimisation.h"
#include "engines/cShearDrawing.h"
#include "engines/cShearStability.h"
#include "engines/cShearState.h"
#include "engines/cShearTabDisplay.h"
#include "engines/mEngineCommon.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/LongRun.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The rotational optimisation engine: takes the selected data in from the worksheet, applies the
// current tensor to them and writes the result columns and labels, separates the data by function
// value, applies stored tensors, runs the automatic optimisation and appends the result to the
// stress-solution file. It holds the state its parts share and the parts themselves: the
// evaluation and searches, the drawing and the stability checks, each working on that state.
class cProcessingRows;
struct ProcessingRow;

class cProcessingShearInterface {
 public:
  cProcessingShearInterface();
  // The parts refer to the state and to each other: an engine is not copied.
  cProcessingShearInterface(const cProcessingShearInterface&) = delete;
  cProcessingShearInterface& operator=(const cProcessingShearInterface&) = delete;

  // ---- The current tensor --------------------------------------------------------------------
  // Each field of the tensor held to the limits of its box and kept (the worksheet shows the
  // tensor; the engine touches no control). Axis k (0 to 2; another throws): none gives the default tensor's
  // (Sigma 1 vertical, Sigma 2 east, Sigma 3 north). Magnitude k: none gives 100, 50 or 0;
  // Sigma 1 at least 1, Sigma 2 at most and Sigma 3 below the Sigma 1 shown. Mean stress: none
  // gives 0. Phi and R held to 0..1 and R' to 0..3, shown with two decimals at least; R and R'
  // none give 0.00, Phi stays none.
  void GiveAxis(std::size_t k, const std::optional<StressAxis>& axis, int decimals = 0);
  void GiveAxis(std::size_t k, const GivenStressTensor& from);
  void GiveMagnitude(std::size_t k, std::optional<float> value);
  void GiveMeanStress(std::optional<float> value);
  void GivePhi(const StressRatio& phi);
  void GiveR(const StressRatio& r);
  void GiveRPrime(const RegimeIndexValue& rPrime);
  // Every field of a tensor, each as above.
  void GiveTensor(const GivenStressTensor& t);
  // Ratios not given taken as 0.00 (R and Phi), as a stored line writes them.
  void FillRatios();
  // The limits of the ratio boxes: a ratio held to 0..1 (none 0.00 when noneIsZero, else none)
  // and R' to 0..3 (none 0.00), either completed to two decimals when it shows fewer.
  static StressRatio HeldRatio(const StressRatio& ratio, bool noneIsZero);
  static RegimeIndexValue HeldRegimeIndex(const RegimeIndexValue& rPrime);
  // Magnitude k (0 to 2) held as above under a Sigma 1 (none: not held under one).
  static float HeldMagnitude(std::size_t k, std::optional<float> value, std::optional<float> sigma1);
  // A whole tensor as the engine holds it once given every field (GiveTensor): what its boxes show.
  static GivenStressTensor HeldTensor(const GivenStressTensor& t);
  // The current tensor as a value, empty ratios taken as 0.00 and kept (FillRatios); none before
  // a Sigma 1 is set.
  std::optional<StressTensor> RecordedTensor();
  // Component i (1 east, 2 north, 3 up; 0 gives 0) of the Sigma 1, 2, 3 unit vector; index
  // outside 0-3 throws. Smag(1..3) the magnitudes, any other index 0.
  float S1coord(int i) const;
  float S2coord(int i) const;
  float S3coord(int i) const;
  float Smag(int i) const;

  // ---- Worksheet ------------------------------------------------------------------------------
  // Keeps the worksheet, the controls of its optimisation tabs the engine's parts work on (found by
  // the worksheet's view of the tabs, processing/ShearTabBinding.h) and the link to its own
  // members.
  void TransferForm(forms::Form& sheet, const ShearSheetControls& controls, cProcessingSheetLink& link);
  // The view that shows what the engine gives on its tabs (none: nothing is shown). The view
  // outlives the engine's use of it.
  void Display(cShearTabDisplay* display) { mDisplay = display; }
  // Redraws what the engine shows after a size change, marking the datum of currentRow (the
  // grid row the worksheet shows as current); nothing before the first data intake.
  void FormResize(int currentRow);
  // Redraws the graphic of the current tab for a graphic export.
  void DrawGraphic(int Gr, bool bAll);
  // Titles and widths of the result columns 15-23, 38, 39 (and 24); empties 15-23.
  void FormatGrid();

  // ---- Data intake ----------------------------------------------------------------------------
  void TransferData(bool bUpdateInitialDataNumber, bool bRecompute);
  void GetdataFromTable(bool bUpdateInitialDataNumber, bool bRecompute, int ni);
  // Re-links the data to their grid rows after the grid was sorted.
  void RefreshDataRowIndex();
  // nT, the count of data before any separation, as the worksheet holds it (its initial-data box:
  // written by the intake, set by the worksheet's commands or typed; -1 before any count),
  // handed over whenever it changes. None for an engine without a worksheet: no count is shown,
  // the evaluation judges n/nT by 0 and a saved line takes the intake's own count.
  void InitialCount(float nT) { mState.InitialCount(nT); }
  std::optional<float> InitialCount() const { return mState.InitialCount(); }
  // When the data were last taken in (every intake, the separation steps' own included).
  const mEngineCommon::IntakeStamp& Intake() const { return mIntake; }
  // Whether the data held are those the grid holds now (an intake was made and nothing it reads
  // changed since).
  bool IntakeCurrent() const;
  // What an intake asked to re-process does after reading the data, for data unchanged since the
  // last intake: the current tensor applied and drawn as the worksheet's update mode asks.
  void ProcessByUpdateMode();

  // ---- Applying the current tensor ------------------------------------------------------------
  void ProcessShear();

  // A reading of the tab that the user may cancel: BeginTabRead opens the progress window of the
  // tab's intake, processing and drawing of the result net, and keeps what the tab shows (the
  // data and result taken in before, the sheet's captions, texts, colours and command states, and
  // the tab's pictures). TransferData, ProcessShear and ShearDrawPlot report to it and stop once
  // the user asked to cancel. EndTabRead closes the window: true when the reading ran to its end;
  // after a Cancel, false, with the tab as it was kept (the kept result written to the grid
  // again, the Mohr diagrams drawn from it), and the next reading reads the grid again. A
  // reading begun inside an open one is part of it.
  void BeginTabRead();
  bool EndTabRead();
  // The reading of the tab for a scope: opened by the engine given (none for null), ended by
  // End or, failing that, at the end of the scope.
  class TabReading {
   public:
    explicit TabReading(cProcessingShearInterface* engine) : engine_(engine) {
      if (engine_) engine_->BeginTabRead();
    }
    ~TabReading() { End(); }
    TabReading(const TabReading&) = delete;
    TabReading& operator=(const TabReading&) = delete;
    // EndTabRead's answer (true without a reading).
    bool End() {
      cProcessingShearInterface* e = std::exchange(engine_, nullptr);
      return !e || e->EndTabRead();
    }

   private:
    cProcessingShearInterface* engine_;
  };
  // The panel's texts of a result: its statistics, criteria and ranks, and its regime (the
  // counts and the uncertainties are left empty: the intake and the uncertainties write them).
  static ShearResultTexts Texts(const ShearResult& result);
  // The two last computing steps of ProcessShear, from the per-datum results and run totals:
  // the result columns of the grid, then the statistics, criteria and ranks on the tab.
  // Without an argument they write the last result.
  void WriteResultColumns();
  void WriteResultLabels();
  void WriteResultColumns(const ShearResult& result, const StepProgress& progress = {});
  void WriteResultLabels(const ShearResult& result);
  // Keeps a result as the last run of the current tensor and writes it (columns and labels).
  void PresentRun(ShearResult run);

  // ---- Separation by function value -----------------------------------------------------------
  void ShearCountSeparateData(bool bSeparate, bool bUpdateTreshold);
  // A separation step into the subset the selected data are in is refused (told once while the
  // warning is on) before the command changes anything.
  bool RefusesSeparation() {
    return mEngineCommon::RefuseSeparationIntoSelected(mState.Rows(), mState.IndexRejectedData(), mState.bMsg_DataSeparation);
  }
  void ShearPreviousSeparation();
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
  void SeparationStepFactor(float k) { mState.mSeparationStepFactor = k; }
  // Whether data are rejected one by one (the worksheet's "1 by 1" check, handed over as it
  // changes): k then comes from the largest value rather than from the spread.
  void SeparateOneByOne(bool v) { mSeparateOneByOne = v; }
  bool SeparateOneByOne() const { return mSeparateOneByOne; }
  static float SeparationThresholdOf(const SeparationStatistics& stats, float k);
  // Where the separation stands, as one value: the factor k in force, the threshold mean + k SD
  // (two decimals) of the last count and the data above it (both 0 until a count, and again when
  // the results are cleared), the steps made since the last intake (>= 0) and whether a step may
  // still warn (answering Cancel to its warning turns it off).
  struct SeparationState {
    float StepFactor = 0, Threshold = 0;
    int NonCompatible = 0, Steps = 0;
    bool WarningsOn = true;
  };
  SeparationState Separation() const;

  // ---- Applied tensors ------------------------------------------------------------------------
  // The tensors k = 1..Subsets (at most 5; index 0 unused). A row without a tensor counts as axes
  // 00/000 with the R and Phi of the row before.
  void ApplyTensors(int Subsets, const std::vector<std::optional<StressTensor>>& StressPar);
  // The last ApplyTensors' best tensor of each datum (1 to ne): 1 to Subsets, 6 when none fits,
  // 0 when the datum was not evaluated.
  const std::vector<int>& BestAppliedTensors() const { return AppliedTensorBest; }

  // ---- Searches ----------------------------------------------------------------------------------
  // Automatic optimisation of the object given from the current tensor, over the levels given.
  // The feedback is told the searches done (their count from the start) and asked after each
  // whether to go on; a stop leaves the tensor, the results, the run log and the rotation curves
  // as they were. False when the run did not reach its end (or an object or levels outside their
  // lists).
  bool AutoOptim(OptimObject object, OptimLevels levels, const ProgressFeedback& feedback);
  // The automatic optimisation as an algorithm, with no worksheet and nothing kept between calls:
  // the rows the selection marks taken in by an engine of the call's own, run with the parameters
  // given from the start tensor (object, levels and feedback as for AutoOptim). The run of the
  // optimised tensor (its axes, R and the statistics of F), or none when fewer than 4 data were
  // taken in or the feedback stopped the run.
  static std::optional<ShearResult> Optimize(const cProcessingRows& rows, const ShearRunParameters& parameters,
                                             const StressTensor& start, OptimObject object, OptimLevels levels,
                                             const ProgressFeedback& feedback);
  // The interactive rotation: one drag step of the axis grabbed (RotationAxisSet).
  void RotationAxisDrag(float Xcoord, float Ycoord, float AxisToRotate, int& RotationAxis,
                        float& RotationAngle);

  // ---- Stress-solution file --------------------------------------------------------------------
  // Appends the current tensor to the stress-solution file beside FilePathName. A label beginning
  // with "LABEL: " makes a labelled line carrying the comment. Returns false (and shows the
  // warning) when the file could not be written; a skipped save (TensorNoChange, no path) is not
  // a failure.
  // The line carries the statistics and ranks of the last run (LastRun), or of the run given.
  bool SaveTensor(const std::string& label, const std::string& comment);
  bool SaveTensor(const ShearResult& run, const std::string& label, const std::string& comment);

  // ---- Events ---------------------------------------------------------------------------------
  // The optimised tensor (its axes and R) and R as a number.
  forms::Event<const GivenStressTensor&, float> UpdateStresses;
  forms::Event<> SortResults;
  forms::Event<> DrawMohr;
  forms::Event<int> RefreshMohr;
  forms::Event<int> HighlightDataOnMohrCircle;

  // ---- The parts' own calls, as the engine offers them ------------------------------------------
  // The state
  // Everything a run reads of the worksheet, handed whole (see ShearRunParameters) whenever the
  // worksheet changes one of them; what the engine holds, given back as one value.
  void Parameters(const ShearRunParameters& p) { mState.Parameters(p); }
  ShearRunParameters Parameters() const { return mState.Parameters(); }
  // The data taken in and the current tensor, as the parts compute with them.
  const ShearDataTables& Data() const { return mState.Data(); }
  const ShearTensorState& Tensor() const { return mState.Tensor(); }
  // Data made by hand (a test, a benchmark) taken in whole, as an intake leaves them: their
  // tables sized to their count (ShearDataTables::Resize) and filled.
  void TakeData(ShearDataTables data) { mState.Data() = std::move(data); }
  // A tensor taken as given, no field held to its box: the fields a stored line or a test gives
  // (see GiveTensor for the fields held as the tab's boxes hold them). What the parts computed
  // from the tensor before stays until the next processing.
  void TakeTensor(const GivenStressTensor& t) { static_cast<GivenStressTensor&>(mState.Tensor()) = t; }
  void InitialDataReset(int n) { mState.InitialDataReset(n); }
  int InitialDataReset() const { return mState.InitialDataReset(); }
  void TensorNoChange(bool v) { mState.TensorNoChange(v); }
  bool TensorNoChange() const { return mState.TensorNoChange(); }
  void DesactivateShearProcessPlot(bool v) { mState.DesactivateShearProcessPlot(v); }
  // The vector export switches every engine takes alike (the results output's exports).
  void SetExports(const ExportSwitches& v) { mState.SetExports(v); }
  const ExportSwitches& Exports() const { return mState.Exports(); }
  bool SkipsNextStabilityRefresh() const { return mState.SkipsNextStabilityRefresh(); }
  std::string EPSgraphic(int i) const { return mDrawing.EPSgraphic(i); }
  std::string DXFgraphic(int i) const { return mDrawing.DXFgraphic(i); }
  std::string SVGgraphic(int i) const { return mDrawing.SVGgraphic(i); }
  const ShearResultTexts& ShownTexts() const { return mState.ShownTexts(); }
  // The data and tensor of the next evaluation, with nT as the worksheet holds it.
  ShearInput Input() const {
    ShearInput in = mState.Input();
    if (const std::optional<float> nT = mState.InitialCount())
      in.InitialCount = static_cast<int>(mOrvaneMain::RoundHalfEven(double(*nT), 0));
    return in;
  }
  ShearOptions Options() const { return mState.Options(); }
  const ShearResult& LastResult() const { return mState.LastResult(); }
  const ShearResult& LastRun() const { return mState.LastRun(); }
  // The evaluation and searches
  // The method in force, with which the search (Search()) evaluates trials and searches on the
  // data taken in (Data()); the per-datum steps are the search's own (cShearSearch::...With),
  // handed Options() and the method options of Parameters().
  ShearSearchMethod SearchMethod() const { return {mState.Options(), mState.Tsmax}; }
  // The drawing
  // The view the searches draw their curves on (null: none). Given before the worksheet, it
  // stands in for the engine's own curve drawing, which the worksheet plugs in otherwise.
  void CurveDisplay(cShearCurveDisplay* display) { mSearch.CurveReceiver(display); }
  // Draws nothing for a cancelled reading of the tab.
  void ShearDrawPlot() {
    if (!TabReadStopped()) mControls.ShowRPrimeColours(mDrawing.ShearDrawPlot());
  }
  // The uncertainty layers over the result net (see cShearDrawing), the mean SHmax of its error
  // bars shown in the table.
  void ShearPlotUncertainties();
  bool UncertaintiesCurrent() const { return mDrawing.UncertaintiesCurrent(); }
  // The uncertainties no longer those of the tensor shown: the deviations the panel and the
  // results line show emptied.
  void ClearUncertainties();
  void NetHighlightData(forms::PictureBox& pctNet, int HighlightedDataRow) {
    mDrawing.NetHighlightData(pctNet, HighlightedDataRow);
  }
  void NetCoordinates(float Xcoord, float Ycoord, float& Pl, float& Az) {
    mDrawing.NetCoordinates(Xcoord, Ycoord, Pl, Az);
  }
  int ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance) {
    return mDrawing.ClosestDataRow(Xcoord, Ycoord, TresholdDistance);
  }
  void RotationAxisSet() { mDrawing.RotationAxisSet(); }
  void DrawStressArrowsOnNet() { mDrawing.DrawStressArrowsOnNet(); }
  void DrawFrohlich() { mDrawing.DrawFrohlich(); }
  void TendencyDomains(float TsmaxValue) { mDrawing.TendencyDomains(TsmaxValue); }
  void RegressionGraphicDisplay(const std::vector<float>& XI, const std::vector<float>& YI,
                                const std::vector<float>& Yx, int nx, int intRotObject,
                                bool bOptimCheck, const std::string& DisplayTab, float X4optimY,
                                float optimY, float sngFctVarAmp, float sngAntiClockRotUncertainty,
                                float sngClockRotUncertainty, float YvarLevel) {
    mDrawing.RegressionGraphicDisplay(XI, YI, Yx, nx, intRotObject, bOptimCheck, DisplayTab,
                                      X4optimY, optimY, sngFctVarAmp, sngAntiClockRotUncertainty,
                                      sngClockRotUncertainty, YvarLevel);
  }
  // What the last drawings of the result net measured (its geometry in picture units, the tensor
  // symbol, the tendency domains and the uncertainties).
  const ShearNetFigures& NetFigures() const { return mDrawing.NetFigures(); }
  // Figures made by hand (a test) taken whole, as a drawing leaves them: the next drawing that
  // reads them (the stress arrows) takes them.
  void TakeNetFigures(const ShearNetFigures& figures) { mDrawing.NetFigures() = figures; }
  // The stability checks and uncertainties
  // The four stability curves of the current tensor (which it leaves unchanged); on the
  // optimisation or Mohr tab, then the uncertainties (when they follow each check) or the stress
  // arrows, the Uncertainties buttons saying which.
  void OptimCheck(int Gr, bool bAll);
  // The stability ranges of the last checks; ranges made by hand (a test, a benchmark) taken
  // whole, as the checks leave them, before the uncertainties.
  const ShearStabilityRanges& StabilityRanges() const { return mStability.StabilityRanges(); }
  void TakeStabilityRanges(const ShearStabilityRanges& ranges) { mStability.StabilityRanges() = ranges; }
  // Uncertainties of the current tensor from the stability ranges: kept as the last run's,
  // logged, shown in the tab's table and drawn on the result net.
  void ProcessUncertainties();
  void TabInFront(ShearTabInFront tab) { mStability.TabInFront(tab); }
  ShearTabInFront TabInFront() const { return mStability.TabInFront(); }

  // The search, for a caller that reads its state (a test, a benchmark: its count of trials).
  const cShearSearch& Search() const { return mSearch; }

 private:
  cShearState mState;
  ShearSheetControls mControls;  // the worksheet's controls the parts work on
  cShearSearch mSearch;
  cShearDrawing mDrawing{mState.DrawingView(), mSearch};
  cShearStability mStability{mSearch};
  int SeparationStep = 0;  // separation steps since the last intake, >= 0
  bool mSeparateOneByOne = false;
  std::vector<int> AppliedTensorBest;  // see BestAppliedTensors: 0 to 6 per datum
  void ClearResultLabels();
  // Optimize on this engine: the rows taken in, the tensor held as the start.
  std::optional<ShearResult> OptimizeRows(const cProcessingRows& rows, OptimObject object, OptimLevels levels,
                                          const ProgressFeedback& feedback);
  // What a stability scan reads of the engine now.
  ShearStabilityScanInputs ScanInputs() const;
  void AssignStressRegime();
  void RefreshStabilityCurves();
  void ShowIntakeCounts(bool bUpdateInitialDataNumber, bool bRecompute, int ni);
  // An intake: the counts emptied, each row read (the grid row r it shows on, the colour of its
  // number when the data are not coloured by subset; true when it gave a datum), the vectors
  // sized and the counts' texts kept.
  void BeginIntake();
  bool TakeDatum(const ProcessingRow& row, int r, forms::Color rowColour);
  void EndIntake();
  mEngineCommon::IntakeStamp mIntake;
  cShearTabDisplay* mDisplay = nullptr;
  // Shows nT and keeps it (new: the count was just made).
  void ShowInitialCount(int nT, bool newCount);
  // The hourglass while busy, through the display.
  void Busy(bool busy) {
    if (mDisplay) mDisplay->Busy(busy);
  }
  // The Update button and the Uncertainties buttons follow their flags (kept by the worksheet).
  void UpdatePending();
  void UncertaintiesOutOfDate(bool outOfDate);
  struct TabRead;
  std::shared_ptr<TabRead> mTabRead;
  // The progress of part [from, to] of the open reading of the tab (none without one), and
  // whether the user asked to cancel it.
  StepProgress TabReadPart(double from, double to);
  bool TabReadStopped() const;
};
