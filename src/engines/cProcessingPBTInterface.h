#pragma once

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engines/mEngineCommon.h"
#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/PbtLabels.h"
#include "engines/cPbtEvaluation.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingPBTInterface_Values.h"
#include "geometry/StressTensor.h"
#include "engines/PbtSurfaces.h"
#include "engines/cProcessingRows.h"
#include "engines/cPbtTabDisplay.h"
#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/ExportSwitches.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

class cProcessingSheetLink;
class cStereonet;
namespace forms {
class PictureBox;
}

// The P-B-T kinematic axes engine of one processing worksheet. It reads the kinematic axes of
// the selected data from the worksheet's grid DataNew (columns 25 to 30), averages the p, b and
// t axes, tells clusters from girdles, turns the mean axes into three perpendicular stress axes,
// reads the stress ratio from how well each set is grouped, grades the estimate, measures the
// deviation of every datum, separates the data by that deviation and logs each estimate in the
// stress-solution file.
//
// The worksheet's controls are reached through the control model by their names and indexes
// (lblPBTValue, TxtPBT, CmdPbt, VScPBT, pctPBT ...), its own members through its link; a
// missing control is looked for and passed by, any other failure goes up to the command.
//
// Per-datum arrays run from 1 to nd (element 0 unused); arrays per axis set are indexed 1 (p
// axes or Sigma 1), 2 (b or Sigma 2) and 3 (t or Sigma 3).

class cProcessingPBTInterface {
  private:
    EngineSettings mSettings;
    ProcessingOptionValues mOptions;
    EngineRunContext mContext;
    // The data of the last transfer and the result of the last run, reached by their fields.
    PbtInput mInput;
    PbtResult mResult;
    // The data of the last finished run, and what the transfer before the current run found
    // bold in the result columns: a cancelled run puts them back.
    PbtInput mDoneInput;
    std::vector<std::pair<int, int>> mBoldCells;
    bool mBoldDeviationColumn = false;
    bool mRunCancelled = false;

public:
    // The worksheet's display settings, handed over whole before each run.
    void Settings(const EngineSettings& s) { mSettings = s; }
    const EngineSettings& Settings() const { return mSettings; }

    // Back colours that grade a value from best (1, "A") to worst (5, "E"); slot 0 unused.
    static constexpr const std::array<int, 6>& QualityColourScale = cPbtEvaluation::QualityColourScale;

    cProcessingPBTInterface();
    ~cProcessingPBTInterface();
    cProcessingPBTInterface(const cProcessingPBTInterface&) = delete;
    cProcessingPBTInterface& operator=(const cProcessingPBTInterface&) = delete;

    // The method options, handed over whole before each run: the weighting switch and mode
    // (the data of the last transfer are weighed again at once; a focal mechanism among them
    // makes the mode 2).
    void Options(const ProcessingOptionValues& o);
    const ProcessingOptionValues& Options() const { return mOptions; }
    // Where the files go and how far a run may go without asking, handed over before each run.
    void Context(const EngineRunContext& c) { mContext = c; }
    const EngineRunContext& Context() const { return mContext; }

    // ---- Values: intake, computation, presentation -------------------------------------------
    // The selected, shown rows of a processing grid that carry a kinematic axis, with the
    // weighting and colour settings, read into an input value (a number no integer holds beeps).
    PbtInput ReadInput(const cProcessingRows& rows) const;
    // Weighs the data of an input again: 1 with the switch off, else the weight factor w (mode
    // 0), w squared (1) or 10^w (2); other modes keep the weights. A focal mechanism among the
    // data stores mode 2 and weighs every datum by 10^w.
    static void Reweigh(PbtInput& in, int WeightingMode, bool Data);
    // The computation of a run (cPbtEvaluation), under the engine's names.
    static PbtResult Evaluate(const PbtInput& in, const PbtOptions& o, PbtResult previous = {})
    {
        return cPbtEvaluation::Evaluate(in, o, std::move(previous));
    }
    static void QualityRank(int nPlanes, int ntd, float sngDevMean, float CLw, float dtw, float Plen, float Slen,
                            std::string& QRwsm, std::string& QRtensor, int& meanDeviationColour)
    {
        cPbtEvaluation::QualityRank(nPlanes, ntd, sngDevMean, CLw, dtw, Plen, Slen, QRwsm, QRtensor,
                                    meanDeviationColour);
    }
    // Cluster or girdle test of one set of orientations with the run's limiting angle.
    static void ClusterTest(bool bPoles, int nData, std::span<const float> Or1, std::span<const float> Or2,
                            std::span<const float> weight, const PbtOptions& o, float& lApl, float& lAaz,
                            float& lAlen, float& lAKa, float& lAcca, float& lIpl, float& lIaz, float& lIlen,
                            float& lIKa, float& lIcca, int& lnIntersect, bool& lbCluster);
    // The orientation statistics text of the tab.
    static std::string StatisticsText(const PbtInput& in, const PbtResult& r, float limitAngle, bool meanCone = false);
    // Puts a result on the tab and into the grid's deviation columns.
    void WriteResult(const PbtInput& in, const PbtResult& r);
    // Keeps a result as the last run's and writes it with the data of the last transfer, as a
    // processing run leaves them: what the separation, the drawings and the solution line read.
    void PresentResult(PbtResult r)
    {
        mResult = std::move(r);
        WriteResult(mInput, mResult);
    }
    // The data of the last transfer and the result of the last run.
    const PbtInput& Input() const { return mInput; }
    const PbtResult& Result() const { return mResult; }

    // ---- Public values ----------------------------------------------------------------------
    // The results the tab shows, as numbers (the results line and the reports take their texts).
    const PbtShownResults& ShownResults() const { return mShown; }
    // Data taken by the last transfer.
    int DataCount() const { return nd; }
    // Takes data made elsewhere as a transfer leaves them (the count, and the vectors a pick
    // measures with); the tab and the result stay as they are.
    void TakeInput(PbtInput in);
    // The weighting in force (mode 2 with a focal mechanism among the data).
    int WeightingMode() const { return intWeightingMode; }
    // The warnings not yet shown: no valid data, the first separation step.
    bool NoValidDataWarning() const { return bMsg_NoValidData; }
    bool DataSeparationWarning() const { return bMsg_DataSeparation; }
    // The tab shows the deviation statistics of a run; the valid-data count it shows.
    bool DeviationShown() const { return bDeviationShown; }
    int ShownValidCount() const { return intShownValid; }
    // Degrees, 0 to 90: a datum's mean deviation above it is shown bold (40 at start).
    float BoldDeviationLimit() const { return sngBoldDeviationLimit; }
    void BoldDeviationLimit(float v) { sngBoldDeviationLimit = v; }

    // Raised once near the end of every processing run with data.
    forms::Event<> SortResults;

    // ---- Settings ---------------------------------------------------------------------------
    void DesactivatePBTProcessPlot(bool v) { bDesactivatePBTProcessPlot = v; }
    // The solution of the last run; none without a run.
    std::optional<StressTensor> Solution() const { return mResult.Tensor(); }
    // The factor k of the separation threshold DevMean + k DevSD (what TxtPBT(0) shows), >= 0.
    void ThresholdFactor(float k) { sngThresholdFactor = k; }
    // The text of the initial-data box (TxtPBT(1)), handed over by the worksheet whenever it
    // changes: the count of data before any separation (nt), as typed or set ("-1" none yet).
    void InitialCountBox(const std::string& text) { mInitialCountBox = text; }
    const std::string& InitialCountBox() const { return mInitialCountBox; }
    // The statistics report the tab shows (txtStatResults(2)), as the run, the separation or a
    // nucleus picking wrote it last; the results file and the clipboard take it from here.
    const std::string& StatisticsReport() const { return mStatisticsReport; }
    void ShowStatisticsReport(const std::string& text);
    // Whether data are rejected one by one (the tab's "1 by 1" check, handed over as it changes):
    // the largest factor then puts the threshold just below the largest deviation.
    void SeparateOneByOne(bool v) { mSeparateOneByOne = v; }
    bool SeparateOneByOne() const { return mSeparateOneByOne; }
    // The number of subsets the axis nets are separated into (the tab's list cmbStatSubsets(2)
    // holds 1 to 5), handed over as the list changes; kept within 1 to 5.
    void AxisSubsets(int n) { mAxisSubsets = std::clamp(n, 1, 5); }
    int AxisSubsets() const { return mAxisSubsets; }
    float ThresholdFactor() const { return sngThresholdFactor; }
    void AutomaticSeparation(bool v) { bAutomaticSeparation = v; }
    // The minor index given to rejected data (one character, "9" by default).
    void IndexRejectedData(const std::string& v) { strIndexRejectedData = v; }
    const std::string& IndexRejectedData() const { return strIndexRejectedData; }
    // Nuclei of axis set i (1 p, 2 b, 3 t); a set number of 4 or more is ignored.
    void Subsets(int i, int n);
    int Subsets(int i) const { return intSubsets.at(Slot(i, 3)); }
    void PlotSeparation(bool v) { bPlotSeparation = v; }
    bool PlotSeparation() const { return bPlotSeparation; }
    int SeparationIndex() const { return intSeparationIndex; }
    // Separation steps made since the sequence began (0 none).
    int SeparationStep() const { return intSeparationStep; }
    // Per row key: [1] the working index before the step that last reached the row, [2] that
    // step's number as text.
    const std::vector<std::array<std::string, 3>>& WorkingIndexHistory() const { return IndexHistory; }
    // The limiting angle of axis set i: its cone angle with AutoLimitAngle, else LimitAngle.
    float ActiveLimitAngle(int i) const
    {
        return mSettings.Stat.AutoLimitAngle ? mResult.AxisCone.at(Slot(i, 3)) : mSettings.Stat.LimitAngle;
    }
    // Vector-export switches of the next drawing.
    void SetExports(const ExportSwitches& v) { mExports = v; }
    const ExportSwitches& Exports() const { return mExports; }
    // The vector texts of picture i (0 main net, 1 to 3 axis nets, 4 insert) of the last
    // drawing; the "2" texts are never filled.
    const std::string& EPSgraphic(int i) const { return strEPSgraphic.at(Slot(i, 4)); }
    const std::string& DXFgraphic(int i) const { return strDXFgraphic.at(Slot(i, 4)); }
    const std::string& EPSgraphic2(int i) const { return strEPSgraphic2.at(Slot(i, 4)); }
    const std::string& DXFgraphic2(int i) const { return strDXFgraphic2.at(Slot(i, 4)); }
    const std::string& SVGgraphic(int i) const { return strSVGgraphic.at(Slot(i, 4)); }

    // ---- Members of every engine -------------------------------------------------------------
    // What the engine works on (the grid, the tab's pictures, its progress bar), the display of
    // what it shows, and the link to its worksheet; every member that touches the worksheet
    // needs them. The engine looks no control up.
    void TransferForm(const PbtSurfaces& surfaces, std::unique_ptr<cPbtTabDisplay> display,
                      cProcessingSheetLink& link);
    // The result columns 15 to 18 of the grid, their widths and titles.
    void FormatGrid();
    // Reads the selected, shown rows of DataNew that carry a kinematic axis into the per-datum
    // arrays and the axis lists, counts them on the tab; warns and clears the tab when none.
    // With bRereadUnchanged false, data held that are still those of the grid (InputCurrent) are
    // kept instead of read again; everything else the intake does is done as after a read.
    void TransferData(bool bUpdateInitialDataNumber, bool bRecompute, bool bRereadUnchanged = true);
    // When the data were last read from the grid (Count: the reads so far), and whether the grid
    // still holds those data (nothing the intake reads changed since).
    const mEngineCommon::IntakeStamp& Intake() const { return mIntake; }
    bool IntakeCurrent() const;
    // The data held are those a read of the grid would give now: read from it, not replaced
    // since (a cancelled run's or handed-in data), the grid unchanged and the settings the read
    // uses (weighting, subset colours) the same.
    bool InputCurrent() const;
    // Maps the data to their grid rows again after a sort (by their row keys).
    void RefreshDataRowIndex();

    // ---- P-B-T members ----------------------------------------------------------------------
    // One processing run: axis statistics, cluster test, stress axes and R, per-datum
    // deviations in the grid, regime, quality ranks, SortResults, and the separation count.
    // Past a second it shows a progress window; Cancel leaves the results, the grid and the
    // data of the run before (the drawings that follow draw them again; no solution line).
    void ProcessPBT();
    bool RunCancelled() const { return mRunCancelled; }
    // The initial data number of a separation sequence (0: the next transfer takes the count).
    void ResetInitialDataNumber(int v) { lngInitialDataNumber = v; }
    int ResetInitialDataNumber() const { return lngInitialDataNumber; }
    // Counts (and marks bold) the data at or above the threshold DevMean + k DevSD, or moves
    // them out of the selection (bSeparate); bUpdateTreshold first sets k to its largest
    // useful value.
    void PBTCountSeparateData(bool bSeparate, bool bUpdateTreshold);
    // A separation step into the subset the selected data are in is refused (told once while the
    // warning is on) before the command changes anything.
    bool RefusesSeparation();
    // The data at or above the threshold at the last count (what lblPBTValue(29) shows).
    int NonCompatibleCount() const { return intNonCompatibleCount; }
    // Undoes the last separation step.
    void PBTPreviousSeparation();
    // Ranks "A" (best) to "E" of the data (QRwsm) and of the tensor (QRtensor); colours the
    // mean-deviation label. DevSD and QI have no effect.
    void QualityRankPBT(int nPlanes, int ntd, float sngDevMean, float sngDevSD, float CLw,
                        float dtw, float Plen, float Slen, std::string& QRwsm,
                        std::string& QRtensor, float& QI);
    // Appends the estimate to the stress-solution file beside the data file; false when the
    // file could not be written (the warning has been shown).
    bool SaveTensor();
    // Cluster or girdle test of one set of orientations (planes by their poles with bPoles).
    void GirdleClusterDistribution(bool bPoles, int nData, std::span<const float> Or1,
                                   std::span<const float> Or2, std::span<const float> weight,
                                   float& lApl, float& lAaz, float& lAlen, float& lAKa,
                                   float& lAcca, float& lIpl, float& lIaz, float& lIlen,
                                   float& lIKa, float& lIcca, int& lnIntersect, bool& lbCluster);
    // Mean of the normals of every pair of usable orientations at least sngAngleLimit apart.
    // With no such pair the length is 0 and the cone angle 90.
    void IntersectionMean(int n, const std::string& DataType, float sngAngleLimit,
                          std::span<const float> Pl, std::span<const float> Az,
                          std::span<const float> weight, DirectionCosines& Vm, float& Vlen,
                          float& VKa, float& Vcca, int& ij);

    // ---- Pictures -----------------------------------------------------------------------------
    // Prepares picture Index of the tab (0 main net, 1 to 3 axis nets, 4 the insert with
    // bInsert): persistent drawing, back colour, cleared, pixel scale (left untouched while an
    // export switch is on), then its net.
    void pctPBTInitialise(int Index, forms::PictureBox& pctNet, bool bInsert);
    // The net's centre and radius from the picture's size, its drawer's settings, the start of
    // its vector text and the empty net.
    void pctInitialiseStereoCoord(int Index, forms::PictureBox& pctNet, bool bInsert);
    // The line under a point of picture Index (0 the main net, else the axis nets).
    void NetCoordinates(int Index, float Xcoord, float Ycoord, float& Pl, float& Az);
    // The grid row of the datum nearest a point of picture Index within TresholdDistance
    // degrees (0 when none), highlighted on the nets.
    int ClosestDataRow(int Index, float Xcoord, float Ycoord, float TresholdDistance);
    // Draws the datum of a grid row in red on the main net and its axes on the axis nets, on the
    // pictures' non-persistent layer. Index is not used.
    void NetHighlightData(int Index, int HighlightedDataRow);
    // Whether a datum is shown on the axis nets: weighed, activation below 2 (or every datum
    // with UseAllData), regime not "U".
    bool OnAxisNets(int i) const;
    // Redraws pictures: Gr 0 or below, or 4, the main net and its insert; -1 and 1 to 3 the axis
    // nets (the separation net while it is shown). Any other value draws nothing.
    void FormResize(int Gr);
    // The main net with its data, kinematic axes, stress axes, cones, insert and annotations, then
    // the SHmax statistics and their plots; with an export switch on its EPS, DXF or SVG text
    // (slot 0, the insert slot 4) instead of the picture.
    void PBTDrawPlot();
    // The main net, the three axis nets and, while it is shown, the separation net.
    void PBTRedraw();
    // The p, b and t axis nets (Gr -1 all three, 1 to 3 that net only, any other none).
    void PBTDrawPBT(int Gr);
    // An axis mark and a dotted small circle of the limiting angle (the set's cone angle with
    // AutoLimitAngle) about an axis, on picture Index.
    void DrawLimitingCone(int Index, const std::string& PlotType, float PlConeAxis, float azConeAxis,
                          int lngColor);
    // Keeps nucleus n of axis set `set` and draws it with its limiting cone on the set's net.
    void PBTPlotNucleus(int set, int n, float plunge, float azimuth);
    // Separates axis set Index (1 p, 2 b, 3 t) around its nuclei: the report, the separation net
    // and the distances and attributed subsets in the grid.
    void ProcessSeparation(int Index);
    // The SHmax uncertainty plots, the horizontal stress arrows, the Frohlich triangle and the
    // closing of the main net's and the insert's vector texts.
    void PBTPlotUncertainties();
    // The Frohlich triangle of the data and of the solution on the main net.
    void DrawFrohlich();

    // Empties the vector texts of every picture.
    void ClearGraphicTexts();
    // Geometry of the main net (or the insert, until the main net's drawing restores it) and of
    // the axis nets, in picture units, as last drawn.
    float NetCx() const { return sngNetCx; }
    float NetCy() const { return sngNetCy; }
    float NetRadius() const { return sngNetRadius; }
    float AxisNetCx() const { return sngAxisNetCx; }
    float AxisNetCy() const { return sngAxisNetCy; }
    float AxisNetRadius() const { return sngAxisNetRadius; }
    // The captions of the lateral projection of the last main-net drawing.
    const std::string& LateralLeft() const { return strLateralLeft; }
    const std::string& LateralRight() const { return strLateralRight; }
    // The SHmax data of the last drawing: their count and mean azimuth (degrees, 0 to 180).
    int SHDataCount() const { return nSHData; }
    float SHMean() const { return sngSHMean; }
    // Separation around nuclei: nucleus i (1 to 5) of set s (1 to 3) at [i][s], degrees; per
    // subset and set after its separation, the cone angle (degrees) and the count of data.
    const std::array<std::array<float, 4>, 6>& NucleusPlunges() const { return NucleusPl; }
    const std::array<std::array<float, 4>, 6>& NucleusAzimuths() const { return NucleusAz; }
    const std::array<std::array<float, 4>, 6>& SubsetCones() const { return SubsetCone; }
    const std::array<std::array<float, 4>, 6>& SubsetCounts() const { return SubsetCount; }

    // The drawers of the main net, the insert and the axis nets.
    cStereonet& MainNet() const { return *oStereonet; }
    cStereonet& InsertNet() const { return *oStereonetSH; }
    cStereonet& AxesNet() const { return *oStereonetAxes; }

    static void OrthogonalisationOfSets(float RmP, float RmB, float RmT, int& opt, float& R)
    {
        cPbtEvaluation::OrthogonalisationOfSets(RmP, RmB, RmT, opt, R);
    }

private:
    // ---- State of the last transfer, run, separation and drawing --------------------------------
    int nd = 0;         // data taken by the last transfer
    bool bMsg_NoValidData = true;  // the "No valid data selected" warning is still shown

    // Separation around nuclei: nucleus i of set s at [i][s]; per subset of the set separated
    // last (0 = not attributed in SepCount); per subset and set after its separation.
    std::array<std::array<float, 4>, 6> NucleusPl{}, NucleusAz{};
    std::array<float, 6> SepMeanPl{}, SepMeanAz{}, SepCone{};
    std::array<float, 7> SepCount{};
    std::array<std::array<float, 4>, 6> SubsetMeanPl{}, SubsetMeanAz{}, SubsetCone{}, SubsetKa{}, SubsetRm{},
        SubsetCount{};
    // Stress symbol of the solution and the SHmax statistics of the data.
    float sngS1M = 0, sngS2M = 0, sngS3M = 0, SCM = 0;
    int intTensorType = 0;
    int nSHData = 0;
    std::vector<float> SHValues, SHWeights;
    std::array<float, 73> SHFrequency{};
    int intSHClassNumber = 0;
    float sngSHClassInterval = 0, sngSHMean = 0, sngSHSD = 0;
    float sngSHmaxLateral = 0, sngShminLateral = 0;
    // The captions of the lateral projection of the last main-net drawing.
    std::string strLateralLeft, strLateralRight;


    // Geometry of the main net (or the insert, until the main net's drawing restores it) and of
    // the axis nets, in picture units.
    float sngNetCx = 0, sngNetCy = 0, sngNetRadius = 0;
    float sngAxisNetCx = 0, sngAxisNetCy = 0, sngAxisNetRadius = 0;

    // ---- Solution and statistics of the last run (besides mResult) ----------------------------
    // The solution of the last run.
    std::optional<StressTensor> StressPar() const { return mResult.Tensor(); }
    // Values the tab shows, kept by the steps that write them; later steps take these, never a
    // caption: the quality ranks, the deviation statistics, R', the SHmax deviation, the counts.
    std::string strQRw, strQRt;
    bool bDeviationShown = false;     // lblPBTValue(13) and (15) hold the statistics
    float sngDevMaxShown = 0;         // lblPBTValue(15), 1 decimal
    float sngRPrimeShown = 0;         // lblPBTValue(18), 0 when empty
    bool bSHSDShown = false;          // lblPBTValue(35) holds the SHmax deviation
    bool bDeviationColumn = false;    // the grid's deviation column holds this run's values
    int intShownSelected = 0, intShownValid = 0; // lblPBTValue(0) and (16)
    float sngBoldDeviationLimit = 40;

    // ---- Separation state --------------------------------------------------------------------
    // The initial-data box as it stood at the last run taken (the solution file writes it as typed).
    std::string mRunInitialCountText;
    int lngInitialDataNumber = 0;
    int intNonCompatibleCount = 0;
    float sngThresholdFactor = 1;  // as TxtPBT(0) first shows it
    std::string mInitialCountBox = "-1";  // as TxtPBT(1) first shows it
    std::string mStatisticsReport;
    bool mSeparateOneByOne = false;       // as chkSmoothing(7) first shows it
    int mAxisSubsets = 1;                 // 1 to 5, as cmbStatSubsets(2) first shows it
    // Sets the initial-data box and the copy of it the engine computes with.
    void ShowInitialCount(const std::string& text);
    std::string strIndexRejectedData = "9";
    int intSeparationStep = 0;
    bool bMsg_DataSeparation = true;
    // Per row key: [1] the working index before the step that last reached the row, [2] that
    // step's number as text.
    mEngineCommon::SeparationHistory IndexHistory;
    int intSeparationIndex = 0, intSeparationNet = 0;
    bool bPlotSeparation = false;
    std::array<int, 4> intSubsets{};

    // ---- Settings (stored as given) ----------------------------------------------------------
    // The weighting in force: as the options give it, the mode 2 with a focal mechanism.
    bool bWeighting = false;
    int intWeightingMode = 0;
    bool bDesactivatePBTProcessPlot = false;
    bool bAutomaticSeparation = false;
    ExportSwitches mExports;
    std::array<std::string, 5> strEPSgraphic, strEPSgraphic2, strDXFgraphic, strDXFgraphic2,
        strSVGgraphic;
    // Never set here; handed to the roses of the drawings.
    bool bRoseAlone = false, bSHRoseAlone = false;

    static std::size_t Slot(int index, int last)
    {
        if (index < 0 || index > last) throw std::out_of_range("subscript out of range");
        return static_cast<std::size_t>(index);
    }

    // Drawing steps.
    void SeparationToGrid(int Index);
    void PBTDrawSeparation(int Index);
    void SHmaxFrequency();
    void DrawSHArrowsLateral();
    void MainNetAnnotations();
    int DatumColour(int i) const;
    const std::string& DatumId(int i) const;

    // Steps of a processing run.
    PbtOptions ClusterOptions() const;
    PbtOptions RunOptions() const;
    void DeviationColumns(const PbtInput& in, const PbtResult& r);

    // Worksheet access.
    // The worksheet's rows as the user left them (nullptr: none handed).
    cProcessingRows* Rows() const { return mSurfaces.Rows ? &mSurfaces.Rows->Current() : nullptr; }
    // The result net (0), a set's net (1 to 3) or the stress-symbol insert (4); null without one.
    forms::PictureBox* PbtPicture(int index) const;
    // A value of the tab's result panel shown, and its back colour (nothing without a display).
    void Caption(PbtValueLabel label, const std::string& text) const;
    void BackColor(PbtValueLabel label, int colour) const;
    void SetCellBold(int row, int col, bool bold) const;
    void ClearTab();

    // Unit vectors of every datum's pole, line and p, b, t axes, made at the transfer for the
    // picking; entries 1 to nd. They are the vectors the pick would compute from the same angles.
    struct PickVectors {
        DirectionCosines pole{}, line{}, axis[3]{};
    };
    std::vector<PickVectors> DatumPickVectors;
    void ComputePickVectors();
    // A cancelled run: the data of the run before back, and the marks the transfer cleared.
    void CancelRun();
    PickVectors PickVectorsOf(int i) const;

    std::unique_ptr<cStereonet> oStereonet, oStereonetSH, oStereonetAxes;
    PbtSurfaces mSurfaces;
    std::unique_ptr<cPbtTabDisplay> mDisplay;
    cProcessingSheetLink* mLink = nullptr;
    cOrvaneFunctions oOrvaneFunctions;
    cOrvaneSub oOrvaneSub;
    PbtShownResults mShown;
    mEngineCommon::IntakeStamp mIntake;
    // The settings ReadInput used for the data held; none when they were not read from the grid.
    using ReadSettings = mEngineCommon::ReadSettings;
    ReadSettings CurrentReadSettings() const;
    std::optional<ReadSettings> mReadWith;
};

