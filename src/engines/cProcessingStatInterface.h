#pragma once
// The engine of the statistics tab of a processing worksheet. Two panes: pane 0 the planes (or
// the lineaments while "Lineaments" is ticked), pane 1 the lines (or the SHmax directions). It
// reads the selected rows (intake → StatInput), computes each pane's mean orientation, mean
// intersection and cluster-or-girdle character or its separation around picked nuclei
// (→ StatResult), and writes reports, grid columns 15 to 20 and both panes' nets from the result.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engines/StatSurfaces.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingStatInterface_Data.h"
#include "engines/cTabEngineSettings.h"
#include "graphics/ExportSwitches.h"
#include "platform/forms/Event.h"

class LongRun;

class cProcessingSheetLink;
class cStereonet;
class cOrvaneSub;
class cOrvaneStat;
namespace forms {
class PictureBox;
}  // namespace forms

// The statistics tab's own choices the engine computes and draws with, as the tab shows them. The
// worksheet hands them over when it makes the engine and on every change, even one made while its
// handlers are held back; the engine itself sets Lineaments when an intake decides it.
struct StatTabChoices {
  // Each pane's subset list (cmbStatSubsets(0), (1)) as its ListIndex: 0 a distribution, 1 to 4
  // a separation around 2 to 5 nuclei, -1 while the list is empty.
  std::array<int, 2> SubsetList{0, 0};
  bool PlaneFromLines = false;  // "Plane from lines" ticked (chkStat(0)): the lines' pane reports no plane
  bool Lineaments = false;      // "Lineaments" ticked (chkStat(1)): the planes' pane shows the lineaments
  // The mean cone angle boxes (chkAutoLimitConeAngle(0), (1)): while either is ticked, a typed
  // limiting angle leaves the panes' active angles as they are.
  std::array<bool, 2> MeanConeAngle{false, false};
};

class cProcessingStatInterface : public cTabEngineSettings {
 public:
  cProcessingStatInterface();
  ~cProcessingStatInterface();
  cProcessingStatInterface(const cProcessingStatInterface&) = delete;
  cProcessingStatInterface& operator=(const cProcessingStatInterface&) = delete;

  // The grid, nets and progress the worksheet's view hands over, and the worksheet's link.
  void TransferForm(const StatSurfaces& surfaces, cProcessingSheetLink& link);
  const StatSurfaces& Surfaces() const { return mSurfaces; }

  // What the tab shows, told as it changes:
  // each intake's lists, with whether the planes' pane shows the lineaments as it decided;
  forms::Event<const StatInput&, bool> DataTaken;
  // whether the limiting-angle controls of the planes' pane apply (not to one or two data);
  forms::Event<bool> LimitControlsEnabled;
  // whether a pane (0, 1) has data to show;
  forms::Event<int, bool> PaneEnabled;
  // the report a pane shows under its net (see ResultsText);
  forms::Event<int, const std::string&> ResultsShown;
  // the largest class (percent) of the background rose of the planes (true) or the lineaments;
  forms::Event<bool, float> RoseMaximumShown;
  // the pane whose separation was processed last.
  forms::Event<int> SeparationProcessed;

  // The weighting mode (0 weight = factor, 1 its square, 2 ten to its power) and switch the
  // plane and line lists were last weighed with; the method options handed over may differ
  // until they are applied.
  int WeightingMode() const { return intWeightingMode; }
  bool Weighting() const { return bWeighting; }
  // Whether the handed method options weigh as the lists were last weighed.
  bool WeightingAsComputed() const {
    return bWeighting == mMethodOptions.Weighting && intWeightingMode == mMethodOptions.WeightingMode;
  }
  // Takes the handed weighting mode and switch, then weighs the plane and line lists again.
  void ApplyWeighting();
  // The pane (0 planes, 1 lines) processed last.
  int CurrentIndex() const { return intCurrentIndex; }
  int DisplayTextSize() const { return mSettings.Net.DisplayTextSize; }

  // The tab's choices (see StatTabChoices), handed over as they change.
  void TabChoices(const StatTabChoices& c) { mTab = c; }
  const StatTabChoices& TabChoices() const { return mTab; }

  // Stores the typed limiting angle; unless a mean-cone-angle box is ticked, each pane's active
  // angle becomes it (0 for a pane of one or two data) and the four limit-angle controls follow
  // the planes pane (disabled for one or two data).
  void LimitAngle(float v);
  float LimitAnglePlanes() const { return sngLimitAnglePlanes; }
  float LimitAngleLines() const { return sngLimitAngleLines; }
  // Nucleus count of a pane (0 or 1; another index throws std::out_of_range); 0 also forgets the
  // pane's separation.
  void Subsets(int index, int n);
  int Subsets(int index) const { return intSubsets.at(Pane(index)); }
  bool SeparationDone(int index) const { return bSeparationDone.at(Pane(index)); }
  float NucleusPl(int k, int p) const { return sngNucleusPl.at(Pane(p)).at(static_cast<std::size_t>(k)); }
  float NucleusAz(int k, int p) const { return sngNucleusAz.at(Pane(p)).at(static_cast<std::size_t>(k)); }

  // Vector-export switches of the next drawing.
  void SetExports(const ExportSwitches& v) { mExports = v; }
  const ExportSwitches& Exports() const { return mExports; }
  // The text of pane 0 or 1 made while a switch was on; another index throws std::out_of_range.
  // The second flavours have no texts of their own: always "".
  const std::string& EPSgraphic(int i) const { return strEPSGraphic.at(Pane(i)); }
  const std::string& DXFgraphic(int i) const { return strDXFGraphic.at(Pane(i)); }
  const std::string& SVGgraphic(int i) const { return strSVGGraphic.at(Pane(i)); }
  std::string EPSgraphic2(int i) const;
  std::string DXFgraphic2(int i) const;

  // Intake and grid.
  void FormatGrid();
  // Reads the selected rows, sets the tab's controls from the counts, resets both panes and
  // processes them.
  void TransferData();
  // Maps each list to its grid rows again after the worksheet sorted its grid.
  void RefreshDataRowIndex();
  // Redraws both panes (distribution or separation net by each pane's mode).
  void FormResize();

  // Distribution.
  void ProcessStatInitial(bool bReprocess);
  void ProcessStat(int Index, bool bReprocess);
  void ProcessDistribution(int Index);
  // The last run was cancelled from its progress window: results, grid and nets stay those of
  // the run before.
  bool RunCancelled() const { return mRunCancelled; }
  // Separation around the pane's nuclei.
  void ProcessSeparation(int index);

  // Nets: cursor to orientation, nuclei, highlight and picking.
  void StatNetCoordinates(int Index, float Xcoord, float Ycoord, float& Pl, float& Az);
  void NetCoordinates(int Index, float Xcoord, float Ycoord, float& Pl, float& Az) {
    StatNetCoordinates(Index, Xcoord, Ycoord, Pl, Az);
  }
  void StatPlotNucleus(int Index, int Subset, float PlConeAxis, float azConeAxis);
  void DrawLimitingCone(int Index, const std::string& PlotType, float PlConeAxis, float azConeAxis, int lngColor);
  void NetHighlightData(int Index, forms::PictureBox& picture, int HighlightedDataRow);
  int ClosestDataRow(int Index, float Xcoord, float Ycoord, float TresholdDistance);

  // The lists of the last intake and what was computed from them.
  const StatInput& Data() const { return mData; }
  const StatResult& Result() const { return mResult; }
  // The report pane 0 or 1 shows under its net (txtStatResults), as the engine or a nucleus
  // picking wrote it last; the results file and the clipboard take it from here.
  const std::string& ResultsText(int pane) const { return mResultsTexts.at(static_cast<std::size_t>(pane)); }
  void SetResults(int pane, const std::string& text);
  // The list pane 0 or 1 works on (pane 0: the planes, or the lineaments while they are shown);
  // each datum carries its subset of the pane's last separation and its grid row.
  const StatList& PaneData(int pane) const;
  // Takes lists made elsewhere, as an intake would leave them.
  void Data(StatInput in) { mData = std::move(in); }
  float NetCx() const { return sngNetXCenter; }
  float NetCy() const { return sngNetYCenter; }
  float NetRadius() const { return sngNetRadius; }

  cStereonet& StatNet(int i) const { return *oStatNet.at(Pane(i)); }

 private:
  ExportSwitches mExports;
  static std::size_t Pane(int i) { return static_cast<std::size_t>(i); }
  // The worksheet's rows as the user left them (nullptr: none handed).
  cProcessingRows* Rows() const { return mSurfaces.Rows ? &mSurfaces.Rows->Current() : nullptr; }
  // Pane 0 or 1's net; nullptr while the engine is not bound.
  forms::PictureBox* Picture(int pane) const;
  bool LineamentMode() const;
  int ListIndex(int pane) const;
  // The pane's list and what it is: planes (type "P"), lines or lineaments.
  StatList& PaneList(int pane);
  bool PanePlanes(int pane) const { return pane == 0 && !LineamentMode(); }
  int DataColour(const StatDatum& d) const;
  void SetLimitControls(bool enabled);
  void SetPaneEnabled(int pane, bool enabled);
  void WriteAngularDistances(int index);
  void WriteCells(const std::vector<StatCell>& cells);
  void ShowProgress(int max);
  // The pair loop of pane p's distribution into r, shown on the tab's bar and the run's progress
  // window; false when the user cancelled it (r is then to be dropped).
  bool ComputeDistribution(int p, StatPaneResult& r, LongRun& run);
  // Shows pane p's distribution, computed into its result: reports, net and grid columns.
  void PresentDistribution(int p);
  // Puts back the data and results of the last finished run and draws them again.
  void RestoreShownRun();
  void KeepShown();

  // Drawing.
  void InitialiseStatNet(int pane, forms::PictureBox& picture);
  void DrawStatisticsNet(int pane);
  void DrawSeparationNet(int pane);
  void HandSwitches(cStereonet& d);
  void CloseVectorText(int pane, cStereonet& d, bool separation);
  void DrawBackgroundRose(cStereonet& d, bool planes, bool writeMax);

  std::array<std::unique_ptr<cStereonet>, 2> oStatNet;
  std::unique_ptr<cOrvaneFunctions> oFunctions;
  std::unique_ptr<cOrvaneSub> oSub;
  std::unique_ptr<cOrvaneStat> oStat;
  StatSurfaces mSurfaces;
  cProcessingSheetLink* mLink = nullptr;
  int intWeightingMode = 0;
  bool bWeighting = false;
  int intCurrentIndex = 0;

  StatTabChoices mTab;
  StatInput mData;
  StatResult mResult;
  std::array<std::string, 2> mResultsTexts;
  // The data counts the intake showed (planes, lines, lineaments), as the nets' legends print them;
  // empty until the first intake.
  std::array<std::string, 3> mShownCounts{};
  // What the last finished run showed, for a cancelled run to put back.
  struct ShownRun {
    StatInput Data;
    StatResult Result;
    std::array<int, 2> Subsets{};
    std::array<bool, 2> SeparationDone{};
    float LimitPlanes = 0, LimitLines = 0;
  };
  std::optional<ShownRun> mShown;
  std::vector<std::pair<int, int>> mBoldCells;  // bold result cells the last intake cleared
  bool mRunCancelled = false;
  float sngLimitAnglePlanes = 0, sngLimitAngleLines = 0;
  std::array<int, 2> intSubsets{};
  std::array<bool, 2> bSeparationDone{};
  std::array<std::array<float, 6>, 2> sngNucleusPl{}, sngNucleusAz{};
  float sngNetXCenter = 0, sngNetYCenter = 0, sngNetRadius = 0;
  std::array<std::string, 2> strEPSGraphic, strDXFGraphic, strSVGGraphic;
};
