#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engines/mEngineCommon.h"
#include "engines/cDiederComputation.h"
#include "engines/EngineRunContext.h"
#include "engines/DiederLabels.h"
#include "engines/EngineSettings.h"
#include "engines/DiederSurfaces.h"
#include "engines/cProcessingRows.h"
#include "engines/cDiederTabDisplay.h"
#include "engines/cProcessingDiederInterface_Values.h"
#include "geometry/StressTensor.h"
#include "engines/mSHUncertainty.h"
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

// The right dihedron engine. This file holds its counting core: the counting grid loaded at
// creation, the counting of the compressional and extensional dihedra of every datum over
// that grid (node counts and counting deviations), the stress ratio from the counts and the
// quality rank of a solution. The worksheet side (data transfer, processing run, drawing)
// fills the per-datum arrays and the settings below and calls these members.

class cProcessingDiederInterface {
private:
    EngineSettings mSettings;
    // The data of the last intake and the result of the last run, reached by their fields.
    DiederInput mIn;
    DiederResult mOut;
    // What the worksheet handed over before the run: the counting and separation options, and
    // where the files go and how far a step goes without asking.
    DiederOptions mOptions;
    EngineRunContext mContext;

public:
    // The results the tab shows, as numbers (the results line and the reports take their texts).
    const DiederShownResults& ShownResults() const { return mShown; }
    // The worksheet's display settings, handed over whole before each run.
    void Settings(const EngineSettings& s) { mSettings = s; }
    const EngineSettings& Settings() const { return mSettings; }
    // Copies are not made: the engine owns its drawers and is tied to one worksheet.
    cProcessingDiederInterface(const cProcessingDiederInterface&) = delete;
    cProcessingDiederInterface& operator=(const cProcessingDiederInterface&) = delete;

    static constexpr int NodeCount = DiederNodeCount;

    // Back colours that grade a quality from best (1) to worst (5); slot 0 unused.
    static constexpr const std::array<int, 6>& QualityColourScale = cDiederComputation::QualityColourScale;

    // What the progress bar of the right dihedron tab offers the counting.
    using CountingProgress = cDiederComputation::CountingProgress;
    // Shows a counting's progress on a display for the guard's lifetime: the engine's pointer is
    // reset on every way out of the counting, an exception included, so it never outlives the
    // display it names.
    class CountingProgressGuard {
    public:
        CountingProgressGuard(CountingProgress*& slot, CountingProgress* display) : mSlot(slot) { mSlot = display; }
        ~CountingProgressGuard() { mSlot = nullptr; }
        CountingProgressGuard(const CountingProgressGuard&) = delete;
        CountingProgressGuard& operator=(const CountingProgressGuard&) = delete;

    private:
        CountingProgress*& mSlot;
    };

    // Back colours of the five labels the quality rank grades (unset: leave the label as it is).
    using QualityRankColours = DiederQualityColours;

    // The counting grid (node azimuths and plunges in radians, nodes 1 to 384), loaded once.
    using NodeGrid = cDiederComputation::NodeGrid;
    static const NodeGrid& CountingNodes() { return cDiederComputation::CountingNodes(); }

    // ==== The computation (cDiederComputation), under the engine's names ======================
    static DiederResult Compute(const DiederInput& in, const DiederOptions& options,
                                CountingProgress* progress = nullptr)
    {
        return cDiederComputation::Compute(in, options, progress);
    }
    static void CountDihedra(const DiederInput& in, const DiederOptions& options,
                             const NodeGrid& grid, CountingProgress* progress,
                             std::span<float> Gcount, std::span<float> DiffGcount,
                             std::span<float> CountDiff, int mode, int nStart, int nEnd)
    {
        cDiederComputation::CountDihedra(in, options, grid, progress, Gcount, DiffGcount, CountDiff, mode,
                                         nStart, nEnd);
    }
    static void Rdetermination(const NodeGrid& grid, std::span<const float> Opls,
                               std::span<const float> Oazs, std::span<const float> Gcount,
                               float Min, float Max, float& CountInt, float& R)
    {
        cDiederComputation::Rdetermination(grid, Opls, Oazs, Gcount, Min, Max, CountInt, R);
    }
    // The values of the last intake and of the last run.
    const DiederInput& Input() const { return mIn; }
    // Takes an input value as the intake leaves one: the data, their weights and the weighting
    // switch the counting goes by.
    void Input(DiederInput in)
    {
        mIn = std::move(in);
        ne = mIn.Count();
    }
    const DiederResult& Result() const { return mOut; }
    // Keeps a result as the last run's and writes it, as a processing run leaves them: the
    // solution's slots, the regime's directions, the tab and the results column, which the
    // separation, the drawings and the solution line then read.
    void PresentResult(DiederResult r);
    // The worksheet's method options, handed over whole before each run: the counting's and the
    // separation's options are built from them (DiederOptions::From). A counting on its own may
    // be handed its options directly.
    void Options(const ProcessingOptionValues& v) { mOptions = DiederOptions::From(v); }
    void Options(const DiederOptions& o) { mOptions = o; }
    const DiederOptions& Options() const { return mOptions; }
    // Where the run's files go and how far it goes without asking, handed over before each run.
    void Context(const EngineRunContext& c) { mContext = c; }
    const EngineRunContext& Context() const { return mContext; }
    // Separation counts of the threshold shown: data above it, and the others.
    int NonCompatibleCount() const { return intNonCompatible; }
    int CompatibleCount() const { return intCompatible; }
    // The writer of the separation counts: the values, then the two labels.
    void WriteSeparationCounts(int nonCompatible, int compatible);
    // Valid data of the intake as the tab shows them (set when no initial count is kept).
    int ValidCount() const { return intShownValid; }

    cProcessingDiederInterface();

    // --- Plain arithmetic of the drawings, the separation and the uncertainties ---------------

    // Centre and radius of a net, in the units of its picture.
    struct NetSlot {
        float Cx = 0, Cy = 0, Radius = 0;
    };
    // The result net (bInsert false) or the stress-symbol insert (true) of a picture of the
    // given scale size: a wide or tall picture keeps its net right of the middle.
    static NetSlot InitialiseGeometry(float scaleWidth, float scaleHeight, bool bInsert);
    // A counting net of one datum (the width alone sets the radius).
    static NetSlot SelNetGeometry(float scaleWidth, float scaleHeight);

    // Class 0 to 11 of a node count in the counting-grid drawing; the count is held to 0..100
    // in place.
    static int CountClass(float& count);

    // The threshold factor k that puts the separation threshold just below the largest counting
    // deviation ("1 by 1") or halfway to it; 0 without spread.
    static float DefaultThresholdFactor(float CDmax, float CDMean, float CDSD, bool bOneByOne);

    // Whether a Sigma 1 and a Sigma 3 candidate node, at the given angle apart, make a pair of
    // trial tensors.
    static bool QualifyingPair(float angle) { return angle > 88.0f && angle < 92.0f; }
    // The SHmax statistics of the trial tensors (azimuths 1..n, whole degrees): the percentage
    // of each 5-degree class (1-36 over 0-180, repeated as 37-72), the modal class centre, and the
    // mean and standard deviation about the mode, rounded to 1 decimal.
    using SHStatistics = mSHUncertainty::SHStatistics;
    SHStatistics SHmaxStatistics(std::span<const int> SHmax, int n);
    // The azimuth the insert's error arc is centred on: Shmin for the "Shmin" insert, and for the
    // "SH-Sh" insert while R' is at most 1; SHmax otherwise.
    static float InsertArcCentre(int InsertStressSymbol, float SHMean, float RPrime)
    {
        return mSHUncertainty::InsertArcCentre(InsertStressSymbol, SHMean, RPrime);
    }

    // The counting (cDiederComputation::CountDihedra) of data nStart to nEnd of the last intake
    // over the engine's grid, with its options and progress bar.
    void GcalcNew(std::span<float> Gcount, std::span<float> DiffGcount, std::span<float> CountDiff,
                  int mode, int nStart, int nEnd);

    // The stress ratio (cDiederComputation::Rdetermination) over the engine's grid.
    void Rdetermination(std::span<const float> Opls, std::span<const float> Oazs,
                        std::span<const float> Gcount, float Min, float Max, float& CountInt,
                        float& R);

    // The quality ranks (cDiederComputation::QualityRank).
    static QualityRankColours QualityRank(int nPlanes, int ntd, float CDMean, float CDSD, float jmax,
                                          float jmin, float CountMax, float CountMin, float CLw,
                                          float dtw, float Plen, float Slen, std::string& QRwsm,
                                          std::string& QRt, float& QI)
    {
        return cDiederComputation::QualityRank(nPlanes, ntd, CDMean, CDSD, jmax, jmin, CountMax, CountMin, CLw,
                                               dtw, Plen, Slen, QRwsm, QRt, QI);
    }

    // ==== The worksheet side ===================================================================
    // The engine of the right dihedron tab of one processing worksheet. It reads the grid and
    // draws on the pictures it is handed (DiederSurfaces), tells what the tab shows to the display
    // it is handed (cDiederTabDisplay), and reaches the worksheet's own members through its link;
    // it looks no control up. Without surfaces or a display it draws and shows nothing.

    ~cProcessingDiederInterface();

    // What the engine works on (the grid, the tab's pictures, its progress bar), the display of
    // what it shows, and the link to its worksheet; every member that touches the worksheet
    // needs them.
    void TransferForm(const DiederSurfaces& surfaces, std::unique_ptr<cDiederTabDisplay> display,
                      cProcessingSheetLink& link);

    // Raised once near the end of every processing run; the worksheet re-sorts its grid.
    forms::Event<> SortResults;

    // State the worksheet sets between runs.
    void DiederStereonetHasFocus(int Index, bool v) { bStereonetHasFocus.at(Slot(Index, 1)) = v; }
    void DiederSelNetHasFocus(int Index, bool v) { bSelNetHasFocus.at(Slot(Index, 1)) = v; }
    void ResetInitialDataNumber(int v) { nT = v; }
    int ResetInitialDataNumber() const { return nT; }
    // The texts of the initial-data box (txtDiederDataInitialSubsetValue: the count of data
    // before any separation, nt, as typed or set; "-1" none yet) and of the separation factor
    // box (txtCDTreshold: k of the threshold CDmean + k CDSD), handed over by the worksheet
    // whenever they change.
    void InitialCountBox(const std::string& text) { mInitialCountBox = text; }
    const std::string& InitialCountBox() const { return mInitialCountBox; }
    void ThresholdFactorBox(const std::string& text) { mThresholdFactorBox = text; }
    const std::string& ThresholdFactorBox() const { return mThresholdFactorBox; }
    // Whether data are rejected one by one (the tab's "1 by 1" check, handed over as it changes):
    // the default factor then puts the threshold just below the largest deviation.
    void SeparateOneByOne(bool v) { mSeparateOneByOne = v; }
    bool SeparateOneByOne() const { return mSeparateOneByOne; }
    // Stores the weighting switch and mode; a focal mechanism among the data stores mode 2 and
    // weighs every datum by 10^w at once. Then sets the weight of every datum.
    void Weighting(int WeightingMode, bool Data);
    void AutomaticSeparation(bool v) { bAutomaticSeparation = v; }
    void DesactivateDiederProcessPlot(bool v) { bDesactivateDiederProcessPlot = v; }
    const std::string& IndexRejectedData() const { return mOptions.IndexRejectedData; }
    // Vector-export switches of the next drawing.
    void SetExports(const ExportSwitches& v) { mExports = v; }
    const ExportSwitches& Exports() const { return mExports; }

    // Texts of the last vector export of picture Index (0 result net, 1 stress-symbol insert,
    // 2 and 3 the counting nets); the "2" tables are never filled.
    const std::string& EPSgraphic(int Index) const { return strEPSgraphic.at(Slot(Index, 3)); }
    const std::string& DXFgraphic(int Index) const { return strDXFgraphic.at(Slot(Index, 3)); }
    const std::string& SVGgraphic(int Index) const { return strSVGgraphic.at(Slot(Index, 3)); }
    const std::string& EPSgraphic2(int Index) const { return strEmpty.at(Slot(Index, 3)); }
    const std::string& DXFgraphic2(int Index) const { return strEmpty.at(Slot(Index, 3)); }
    // The solution of the last run, with the R' of the last run that assigned a regime; none
    // without a run.
    std::optional<StressTensor> Solution() const { return StressPar(); }

    // Redraws picture Gr (0 result net, 1 insert, 2 and 3 the counting nets, -1 all); the
    // counting nets show the datum of currentRow, the grid row the worksheet shows as current.
    void FormResize(int Gr, int currentRow);
    // The results column of the grid: "Counting Deviation (%)" in column 15.
    void FormatGrid();
    // Maps the data to their grid rows again after the rows were sorted (by their row keys).
    void RefreshDataRowIndex();

    // Reads the selected rows of DataNew into the per-datum arrays (see the .cpp). With
    // bRereadUnchanged false, data held that are still those of the grid (InputCurrent) are kept
    // instead of read again; everything else the intake does is done as after a read.
    void TransferData(bool bUpdateInitialDataNumber, bool bRecompute, bool bRereadUnchanged = true);
    // When the data were last read from the grid (Count: the reads so far), and whether the grid
    // still holds those data (nothing the intake reads changed since).
    const mEngineCommon::IntakeStamp& Intake() const { return mIntake; }
    bool IntakeCurrent() const;
    // The data held are those a read of the grid would give now: read from it, the grid
    // unchanged since and the settings the read uses (weighting, subset colours) the same.
    bool InputCurrent() const;
    // Counts, derives the stress axes, R, R', the regime, the counting deviations and the
    // quality ranks, writes them on the tab and in the grid, and raises SortResults. The counting
    // reports to the long-task service; a cancelled run holds again the data, counts and results
    // of the last finished run and writes nothing.
    void ProcessDieder();
    bool RunCancelled() const { return mRunCancelled; }
    // Appends the solution to the stress-solution file beside the data file.
    bool SaveTensor();

    // Drawings: the result net and the insert; the set-up of a result picture; the counting
    // nets of the datum of grid row DR.
    void DiederDrawPlot();
    void pctDiederInitialise(forms::PictureBox& pctNet, bool bInsert);
    void pctDiederInitialiseSelNet(int n);
    void pctDiederCurrentCountingNet(int DR);
    void DiederPlotSHuncertainties();
    void DrawFrohlich();

    // The result net and the grid: the datum of a row drawn in red; the line at a point of the
    // net; the grid row of the datum nearest a point (0 when none lies within TresholdDistance).
    void NetHighlightData(forms::PictureBox& pctNet, int HighlightedDataRow);
    void NetCoordinates(float Xcoord, float Ycoord, float& Pl, float& Az);
    int ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance);

    // Separation by counting deviation and its undo.
    void DiederCountSeparateData(bool bSeparate, bool bUpdateTreshold);
    // A separation step into the subset the selected data are in is refused (told once while the
    // warning is on) before the command changes anything.
    bool RefusesSeparation();
    void DiederPreviousSeparation();

    // ---- State read by the worksheet and tests ------------------------------------------------
    // Valid data of the last transfer.
    int DataCount() const { return ne; }
    // The weighting mode in force (0 w, 1 w squared, 2 ten to the w).
    int WeightingMode() const { return intWeightingMode; }
    // The "no valid data" warning is still to be shown.
    bool NoValidDataWarning() const { return bMsg_NoValidData; }
    // The counting grid in radians, nodes 1 to 384, filled once at creation.
    const std::array<float, NodeCount + 1>& NodeAzimuths() const { return NodeAzimuth; }
    const std::array<float, NodeCount + 1>& NodePlunges() const { return NodePlunge; }
    // Shows a counting's progress on a display (null: none) while the guard lives.
    [[nodiscard]] CountingProgressGuard ShowCountingProgress(CountingProgress* display)
    {
        return CountingProgressGuard(pgbCountingProgress, display);
    }
    CountingProgress* CountingProgressShown() const { return pgbCountingProgress; }
    // The SHmax and Shmin azimuths of the last assigned regime, degrees 0 to 180.
    float RegimeSHmax() const { return SHmaxAzimuth; }
    float RegimeShmin() const { return ShminAzimuth; }
    // Centre and radius of the result net (0), the insert (1) and the counting nets (2), in the
    // units of their pictures, as last drawn.
    const std::array<NetSlot, 3>& NetGeometries() const { return NetGeometry; }
    // The trial tensors of the last uncertainty drawing (1 to UncertaintyCount()): their weights
    // and the plunges of their Sigma 1 and Sigma 3 (degrees); the cone angles of the axes 1 to 3
    // (degrees).
    int UncertaintyCount() const { return nUncertainties; }
    const std::vector<float>& UncertaintyWeights() const { return sngUncWeight; }
    const std::vector<float>& UncertaintyS1Plunges() const { return sngUncS1Plunge; }
    const std::vector<float>& UncertaintyS3Plunges() const { return sngUncS3Plunge; }
    const std::array<float, 4>& UncertaintyConeAngles() const { return sngUncConeAngle; }
    // Separation steps made since the sequence began (0 none).
    int SeparationStep() const { return intSeparationStep; }

private:
    // ---- State of the last transfer, run, separation and drawing ----------------------------
    int ne = 0;        // number of valid data of the last transfer
    bool bMsg_NoValidData = true;

    // Stored weighting mode (0 w, 1 w squared, 2 ten to the w); the switch is the input's
    // Weighting. With the switch off every counted datum weighs 1.
    int intWeightingMode = 0;

    // The counting grid in radians, nodes 1 to 384, filled once at creation.
    std::array<float, NodeCount + 1> NodeAzimuth{};
    std::array<float, NodeCount + 1> NodePlunge{};

    // Progress display of the counting (none when null).
    CountingProgress* pgbCountingProgress = nullptr;

    // --- Results of the last processing besides the result (mOut, see DiederResult) -----------
    float SHmaxAzimuth = 0, ShminAzimuth = 0; // degrees, of the last assigned regime
    // R' of the last run that assigned a regime (a run that could not keeps the one before).
    RegimeIndexValue mSolutionRPrime;
    // The solution: the last run's, with the R' above.
    std::optional<StressTensor> StressPar() const
    {
        std::optional<StressTensor> t = mOut.Tensor();
        if (t) t->RPrime = mSolutionRPrime;
        return t;
    }
    std::array<NetSlot, 3> NetGeometry{};

    // --- Uncertainties of the last result drawing ---------------------------------------------
    int nUncertainties = 0;
    std::vector<float> sngUncWeight, sngUncS1Plunge, sngUncS1Azimuth, sngUncS2Plunge,
        sngUncS2Azimuth, sngUncS3Plunge, sngUncS3Azimuth, sngUncRPrime;
    std::vector<int> lngUncSHmax;
    std::array<float, 4> sngUncAxisPlunge{}, sngUncAxisAzimuth{}, sngUncConeAngle{};
    SHStatistics SHStats;
    int intSeparationStep = 0;

    // An index of an indexed member, checked against its range (0 to last).
    static std::size_t Slot(int index, int last)
    {
        if (index < 0 || index > last) throw std::out_of_range("subscript out of range");
        return static_cast<std::size_t>(index);
    }
    // A value of the tab's result panel shown, and its back colour (nothing without a display).
    void Caption(DiederValue what, int index, const std::string& text) const;
    void Caption(DiederValue what, const std::string& text) const { Caption(what, -1, text); }
    void BackColor(DiederValue what, int index, int colour) const;
    // A value of the quality, uncertainty, R' or SHmax group by its label.
    static constexpr DiederValue GroupValue(DiederQualityLabel) { return DiederValue::Quality; }
    static constexpr DiederValue GroupValue(DiederUncertaintyLabel) { return DiederValue::Uncertainty; }
    static constexpr DiederValue GroupValue(DiederRPrimeLabel) { return DiederValue::RPrime; }
    static constexpr DiederValue GroupValue(DiederSHmaxLabel) { return DiederValue::SHmax; }
    template <class Group>
        requires std::is_enum_v<Group> && (!std::is_same_v<Group, DiederValue>)
    void Caption(Group label, const std::string& text) const { Caption(GroupValue(label), LabelIndex(label), text); }
    template <class Group>
        requires std::is_enum_v<Group> && (!std::is_same_v<Group, DiederValue>)
    void BackColor(Group label, int colour) const { BackColor(GroupValue(label), LabelIndex(label), colour); }
    void Busy(bool busy) const;
    // The worksheet's rows as the user left them (nullptr: none handed).
    cProcessingRows* Rows() const { return mSurfaces.Rows ? &mSurfaces.Rows->Current() : nullptr; }
    // The result net (0) or the stress-symbol insert (1), and the counting net 0 or 1.
    forms::PictureBox* StereonetPicture(int index) const;
    forms::PictureBox* CountingNetPicture(int index) const;
    // Sets the bold state of one grid cell, and puts the current cell back, without raising the
    // grid's cell events (moves made for formatting are no user moves).
    void SetCellBold(int row, int col, bool bold) const;
    int PictureBackColor() const { return mSettings.Graphics.Booleans[0] ? mSettings.Graphics.Longs[0] : 0xFFFFFF; }
    void ClearResultsPanel();
    // The intake: the selected rows of the grid, with the settings, as an input value.
    DiederInput ReadInput(const cProcessingRows& rows) const;
    // The tab's initial-data box, as typed.
    const std::string& InitialCountText() const { return mInitialCountBox; }
    // Set the initial-data box and the factor box with the copies the engine computes with.
    void ShowInitialCount(const std::string& text);
    void ShowThresholdFactor(const std::string& text);
    // The writer: a result on the tab's labels and the grid's results column.
    void WriteResult(const DiederResult& r);
    // The counting deviation of the datum of a grid row, as its cell shows it; 0 for none.
    float ShownDeviation(int row) const;
    void DiederUncertainties(std::span<const float> counts);
    void DiederPlotCountingGrid(int intNet, forms::PictureBox* pctNet, std::span<float> counts);
    void DiederPlotCountingScale(forms::PictureBox* pctNet);
    void CloseVectorTexts(cStereonet& drawer, int slot);
    void CloseResultTexts();
    void CopyGraphicSlots(cStereonet& drawer) const;
    void MaskOutsideNet(forms::PictureBox& pctNet, int slot) const;
    // Whether the kinematic axes of a datum are drawn: weighted, activation 0 or 1 (or every
    // datum with UseAllData), regime not "U".
    bool AxesShown(int i) const;
    void DrawColourBar(float u, float scaleHeight);
    int DatumColour(int i) const;
    const std::string& DatumId(int i) const;

    DiederSurfaces mSurfaces;
    std::unique_ptr<cDiederTabDisplay> mDisplay;
    cProcessingSheetLink* mLink = nullptr;
    std::unique_ptr<cStereonet> oResultNet, oInsertNet;
    std::array<std::unique_ptr<cStereonet>, 2> oSelNet;

    std::array<bool, 2> bStereonetHasFocus{}, bSelNetHasFocus{};
    int nT = 0;
    std::string mInitialCountBox = "-1";  // as txtDiederDataInitialSubsetValue first shows it
    std::string mThresholdFactorBox;      // as txtCDTreshold first shows it
    bool mSeparateOneByOne = false;       // as chkSmoothing(5) first shows it
    bool bAutomaticSeparation = false;
    bool bDesactivateDiederProcessPlot = false;
    ExportSwitches mExports;
    std::array<std::string, 4> strEPSgraphic, strDXFgraphic, strSVGgraphic, strEmpty;
    bool bMsgSameRejectedIndex = true;
    // Values the tab shows besides the result: the separation counts, the valid and selected
    // data counts of the last intake that set them, the uncertainties' R' and SHmax deviation.
    int intNonCompatible = 0, intCompatible = 0, intShownValid = 0, intShownSelected = 0;
    std::optional<float> sngShownRPrime;   // lblDiederRPrimeValue(0), unset when empty
    bool bShownSHmaxSD = false;            // lblDiederSHmaxValue(1) holds a deviation
    std::string strShownSHmax;             // lblDiederSHmaxValue(0)
    mEngineCommon::SeparationHistory strSeparationUndo;
    // Results kept for the drawing.
    float sngS1M = 0, sngS2M = 0, sngS3M = 0, sngSCM = 0;
    int intTensorType = 0;
    std::string strTensorType;


    cOrvaneFunctions oFunctions;
    cOrvaneSub oSub;
    DiederShownResults mShown;
    mEngineCommon::IntakeStamp mIntake;
    // The settings ReadInput used for the data held; none when they were not read from the grid.
    using ReadSettings = mEngineCommon::ReadSettings;
    ReadSettings CurrentReadSettings() const;
    std::optional<ReadSettings> mReadWith;
    // What the last finished run took in and showed beside its result, held again when a run is
    // cancelled; the bold marks of the grid the intake since took away.
    struct FinishedRun {
        DiederInput In;
        std::vector<float> Deviation;
        DiederShownResults Shown;
        int ShownSelected = 0, ShownValid = 0, InitialCount = 0;
        std::string InitialCountBox = "-1";
    };
    FinishedRun mFinished;
    std::vector<std::pair<int, int>> mBoldCells;
    bool mRunCancelled = false;
    void CancelRun();
};
