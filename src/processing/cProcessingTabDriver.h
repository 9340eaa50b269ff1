#pragma once
// The processing worksheet's tab driver and its runs.
//
// The driver is the one pass that shows and recomputes a method tab: the tensor handed on from
// the inversion tab left, the row index table built when the grid was (re)filled, the pending
// subset selection applied, the menus of the shown tab, the return to the data worksheet for
// tab 0. Each tab run hands the worksheet's run context, method options and display settings to
// its engine and runs the engine as the command asks. The driver also fills the grid from the
// data worksheet's rows and tells the engine of the shown tab to read the grid again.
//
// The worksheet owns one and wires the tab control and the tab commands to it; the worksheet's
// other parts and the data worksheet reach it through cProcessingTabDriverLink. The driver reaches
// the worksheet's controls through its views, the worksheet through its two links, three other
// parts through theirs, the subset tree through the run state's notices, and the settings and
// engines it is handed.
#include "processing/ProcessingSheetViews.h"
#include <functional>
#include <string>

#include "platform/services/LongRun.h"
#include <vector>

#include "engines/EngineRunContext.h"
#include "engines/ObserverList.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingTabDriverLink.h"

class cProcessingWorksheetLink;
class cProcessingSheetLink;
struct ProcessingEngines;
struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
class cProcessingSelection;
class cProcessingSolutionsLink;
class cProcessingStressControlsLink;
class cProcessingLayoutStepsLink;
struct RotationPlotSettings;
struct ProcessingDocument;
struct MohrTensor;
namespace forms {
class Menu;
class PictureBox;
}  // namespace forms

class cProcessingTabDriver : public cProcessingTabDriverLink {
 public:
  cProcessingTabDriver(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                       cProcessingSheetLink& sheetLink, ProcessingEngines& engines, EngineSettings& display,
                       ProcessingOptionValues& options, cProcessingSheetFlags& flags,
                       ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                       ProcessingRunState& run, const cProcessingSelection& selection,
                       cProcessingSolutionsLink& solutions,
                       cProcessingStressControlsLink& stressControls, cProcessingLayoutStepsLink& layout,
                       const RotationPlotSettings& rotationPlot, const ProcessingDocument& document)
      : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), engines_(engines), display_(display),
        options_(options), flags_(flags), dialogs_(dialogs), switches_(switches), run_(run),
        selection_(selection),
        solutions_(solutions), stressControls_(stressControls), layout_(layout), rotationPlot_(rotationPlot),
        document_(document) {}
  cProcessingTabDriver(const cProcessingTabDriver&) = delete;
  cProcessingTabDriver& operator=(const cProcessingTabDriver&) = delete;

  // ---- The driver (cProcessingTabDriver.cpp) ---------------------------------------------------
  // The one entry that shows and recomputes a tab: PreviousTab is the tab left (1 to 9) or a
  // ProcessingTabCommand (0 first display, -1 redraw, -2 grid refilled, -3 quick re-run, -4
  // processing options, -5 rose/colour/tendency option, -6 graphic options).
  void Run(int PreviousTab);
  // Indexes written back, the data worksheet shown in the worksheet's place, the floating boxes
  // and graphic dialogs closed, the worksheet hidden.
  void ReturnToDataSheet();
  // F1 to F9: the tab shown through the tab control (the driver runs on its click).
  void ChooseTab(int Index);
  // Every engine call of the tab runs, by name, before it is made (tests, diagnostics).
  void Trace(const char* call) override;
  // A report to the tab run's progress window between two steps (the window shows and reads
  // its Cancel there).
  void Beat();
  void TabRunTrace(std::function<void(const std::string& call)> trace) { tabRunTrace_ = std::move(trace); }
  // Row index (column 1) of each grid row when the table was last built (0 for fixed rows and
  // the footer).
  const std::vector<int>& GridRowIndex() const { return lngGridRowIndex; }

  // ---- The tab runs (cProcessingTabDriver_Runs.cpp, _ShearRuns.cpp) ----------------------------
  // The worksheet's settings into the optimisation engine; with a code of 0 or more the current
  // tensor too (completed from the stress-solution file first).
  void TransferShearSettings(int code);
  // Whether the optimisation engine has had the worksheet's settings since the worksheet loaded.
  bool ShearSettingsTransferred() const { return bShearSettingsTransferred; }
  // An incomplete current tensor is replaced by the last tensor of the stress-solution file.
  void TransferStressTensor();
  // The stress-solution file of the worksheet's data file; empty for a data worksheet without a
  // file of its own, which stores no tensor.
  std::string SolutionFilePath() const override;
  // What every engine is told before a run: the data file (empty for an engine that stores
  // tensors when the worksheet has no file of its own), graphic base name, refresh limit, warnings.
  EngineRunContext RunContext(bool storesTensors) const;
  // The stereonet tab's subset legend, drawn by its engine into pctStereonet(1) with the
  // worksheet's counts of selected data.
  void DrawStereoSubsetLegend() override;

  // ---- What the worksheet asks of the current tab's engine (cProcessingTabDriver_Dispatch.cpp) --
  // The engine of the shown tab re-reads the grid (with bOnlyChangedData, only when its data
  // changed since its last intake; otherwise it processes the data it holds).
  bool TransferData(bool bUpdateInitialDataNumber, bool bOnlyChangedData = false);
  // Each engine that holds data finds its rows again by their keys (the worksheet calls it when
  // its rows are reordered).
  void RefreshDataRowIndexOfEngines();
  // Writes the data rows firstRow..lastRow of the data worksheet into DataNew (deleted rows
  // skipped), then one footer row; surplus rows are removed; column 14 and the footer coloured.
  void WriteDataRows(int firstRow, int lastRow, const std::function<std::string(int r, int c)>& cell) override;

  // ---- The shown tab's result ------------------------------------------------------------------
  void ResultChanged() override { run_.Result.Tell(); }
  // Told after each run of a tab and each new result of its commands; the id forgets it.
  int ObserveResult(std::function<void()> observer) { return run_.Result.Add(std::move(observer)); }
  void ForgetResultObserver(int id) { run_.Result.Forget(id); }

 private:
  void ApplyLeavingStep(int PreviousTab);
  void BuildRowIndexTable(bool keep);
  void SetTabMenus(ProcessingTab tab, int code);
  void WipePicture(forms::PictureBox& picture);
  void RunStereonetTab(int code);
  void RunRoseTab(int code);
  void RunStatTab(int code);
  void RunPBTTab(int code);
  void RunDiederTab(int code);
  void RedrawAtNewSize(int tab) override;
  void RunShearTab(int code);
  // The axis boxes of the optimisation tab show the axes its engine holds.
  void ShowHeldAxes();
  void RunRotationTab(int code);
  void PushShearDisplaySettings();
  void PushMohrSettings();
  void RedrawMohrDiagrams();
  void SizeResultNet(forms::PictureBox& net);

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheetLink_;

  ProcessingEngines& engines_;

  EngineSettings& display_;

  ProcessingOptionValues& options_;

  cProcessingSheetFlags& flags_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  ProcessingRunState& run_;

  // The selection, whose counts of the last marking the stereonet's subset legend shows.
  const cProcessingSelection& selection_;

  cProcessingSolutionsLink& solutions_;

  cProcessingStressControlsLink& stressControls_;

  cProcessingLayoutStepsLink& layout_;

  // The rotation tab's two graphic options, as the graphic options set them.
  const RotationPlotSettings& rotationPlot_;

  const ProcessingDocument& document_;

  std::vector<int> lngGridRowIndex;
  int lngCurrentDataRow = 0;
  bool bShearSettingsTransferred = false;
  std::function<void(const std::string& call)> tabRunTrace_;
  // The progress window of the tab run under way (none for a tab that computes nothing): it
  // opens at the click, so that a run shows it a second after the click whichever of its steps
  // takes the time; each step traced reports to it.
  LongRun* tabRun_ = nullptr;
};
