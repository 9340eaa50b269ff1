// Separation of fault-slip data by the stress they resolve (the separation dialog and its events)
// and of focal mechanisms into fault and auxiliary planes. Both read the optimisation engine's
// result values of the data it took in, never the grid's result columns.
#include "processing/cProcessingStressSeparation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engines/MisfitFunction.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/SubsetTicks.h"
#include "processing/frmDialog_FocalPlanes.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingStressSeparationSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/ShearRunParametersOf.h"

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

namespace {

// The first two titles are compared with run_.strActiveTitle in ShearResultShown, so they must
// match, letter for letter, the text stored there when results are put in the grid. If one side is
// reworded alone, the assessments that need that title are refused with a message. The other two
// are only captions of message boxes.
constexpr const char* kOptimisationTitle = "Optimisation Results (Resolved stress)";
constexpr const char* kAppliedTensorsTitle = "Function values";
constexpr const char* kSeparationTitle = "Process fault-slip data and separate into Subsets";
constexpr const char* kFocalTitle = "Process & separate Focal Mechanisms";

// Redraw of the grid off for a scope.
struct RedrawOff {
  // Redraw comes back on when the scope ends, also by an early return or an exception. The
  // destructor turns it on whatever it was before, so an inner scope would end the quiet of an
  // outer one.
  explicit RedrawOff(forms::Grid& g) : grid(g) { grid.Redraw(false); }
  ~RedrawOff() { grid.Redraw(true); }
  forms::Grid& grid;
};

// A value as the result column shows it (its decimals), so that a shown 30 counts as 30.
float Shown(float v, int decimals) {
  // Negative decimals mean the value is taken unrounded. With 1 decimal, 29.96 becomes 30.0 and is
  // then compared as the 30 the user reads in the column.
  return decimals < 0 ? v : static_cast<float>(mOrvaneMain::RoundHalfEven(v, decimals));
}

}  // namespace

// ---- The dialog -------------------------------------------------------------------------------------

cProcessingStressSeparation::cProcessingStressSeparation(const ProcessingSheetViews& views,
                                                         cProcessingWorksheetLink& worksheet,
                                                         cProcessingSheetLink& sheetLink,
                                                         cProcessingStressSeparationSheetLink& sheet,
                                                         ProcessingEngines& engines,
                                                         ProcessingOptionValues& options,
                                                         cProcessingSheetFlags& flags,
                                                         ProcessingDialogState& dialogs,
                                                         ProcessingSheetSwitches& switches,
                                                         ProcessingRunState& run, const Parts& parts)
    : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), sheet_(sheet), engines_(engines),
      options_(options), flags_(flags), dialogs_(dialogs), switches_(switches), run_(run),
      solutions_(parts.solutions), indexUndo_(parts.indexUndo), methodSettings_(parts.methodSettings),
      filePathName_(parts.filePathName), tree_(parts.tree) {}
cProcessingStressSeparation::~cProcessingStressSeparation() = default;

// Makes a fresh dialog and enters it in the table of dialogs as a plain pointer, while dialog_
// keeps the ownership. An earlier dialog is destroyed by the assignment, so the table entry has to
// be renewed in the same step. This must have run before the menu command and the dialog's events,
// which use dialog_ without testing it.
frmDialog_SeparateFSD& cProcessingStressSeparation::MakeDialog() {
  dialog_ = std::make_unique<frmDialog_SeparateFSD>();
  dialogs_.fDialogs[ProcessingDialogInFront::dlgSeparateFSD] = dialog_.get();
  return *dialog_;
}

// Fills the existing dialog from the options, the grid selection and the solutions, and only then
// shows it modeless. Because everything is handed over again at each opening, changes made while
// the dialog was closed need no handling elsewhere.
void cProcessingStressSeparation::mnuDataSeparateFSD_Click() {
  frmDialog_SeparateFSD& d = *dialog_;
  d.MisfitFunction(MisfitFunctionName(options_.OptimFct));
  d.ShearCOH(options_.ShearCOH);
  d.shearFctMax(options_.ShearFctMax);
  d.ShearIFA(options_.ShearIFA);
  d.IndexRejectedData(std::to_string(options_.IndexRejectedData));
  d.FilePathName(filePathName_);
  d.FctVariabilityPercent(options_.FctVariabilityPercent);
  d.ZOrder(0);
  for (int i = 0; i <= 3; ++i) d.UseSlipSense(i, options_.UseSlipSense.at(static_cast<std::size_t>(i)));
  auto& grid = views_.sheet.DataNew();
  // True when the selection reaches below the row it starts from: Row 5 with RowSel 9 offers the
  // data selection, a single row (5 and 5) does not.
  d.ApplyToSelection(grid.RowSel() > grid.Row());
  d.nSolutions(solutions_.Count());
  // Solution 0 is the current one and 1 to Count are the stored ones, hence the inclusive bound:
  // with three stored solutions, four are handed over. The combo is loaded after this loop, once
  // the dialog has them.
  for (int i = 0; i <= solutions_.Count(); ++i) fDialog_SeparateFSD_RefreshSolution(i);
  d.LoadSolutionCombo();
  d.Show(forms::vbModeless);
  // CurrentSolutionChanged goes by this flag, so from here on the open dialog follows changes of
  // the current solution.
  dialogs_.bDialogLoaded[ProcessingDialogInFront::dlgSeparateFSD] = true;
  worksheet_.RepositionLoadedFormsInFront();
}

// Only the flag is cleared. The dialog object stays in dialog_, so the menu command can fill and
// show it again without making a new one.
void cProcessingStressSeparation::fDialog_SeparateFSD_FormUnloaded() {
  dialogs_.bDialogLoaded[ProcessingDialogInFront::dlgSeparateFSD] = false;
}

// Takes the dialog's settings into the options, shows friction and cohesion on the Mohr controls,
// saves the settings and then has the worksheet process the data. bMohr changes nothing but the
// argument given to sstProcessing_Click.
void cProcessingStressSeparation::fDialog_SeparateFSD_Apply(bool bMohr) {
  frmDialog_SeparateFSD& d = *dialog_;
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  {
    for (int i = 0; i <= 3; ++i) {
      options_.UseSlipSense.at(static_cast<std::size_t>(i)) = d.UseSlipSense(i);
    }
    HandShearParameters(e, options_, switches_);
  }
  options_.ShearCOH = d.ShearCOH();
  options_.ShearFctMax = d.shearFctMax();
  options_.ShearIFA = d.ShearIFA();
  options_.FctVariabilityPercent = d.FctVariabilityPercent();
  {
    // Box 1 holds the friction angle and box 2 the cohesion, written in the locale's number
    // format. Their bars are numbers 2 and 3 of hscShearPhi, one higher than the boxes.
    views_.shear.txtShear(1).Text(mOrvaneMain::SingleToLocaleString(options_.ShearIFA));
    views_.shear.txtShear(2).Text(mOrvaneMain::SingleToLocaleString(options_.ShearCOH));
    // The bars take whole numbers, so the value is rounded half to even for them alone: an angle
    // of 30.5 puts the bar at 30, while the option and the text box keep 30.5.
    methodSettings_.SetBarQuietly("hscShearPhi", 2, static_cast<int>(mOrvaneMain::RoundHalfEven(options_.ShearIFA)));
    methodSettings_.SetBarQuietly("hscShearPhi", 3, static_cast<int>(mOrvaneMain::RoundHalfEven(options_.ShearCOH)));
  }
  // Stored again under the separation's own names, as their declarations say.
  ProcessingOptionKeys::WriteSeparation(options_, Services::settings(), "Orvane");
  worksheet_.RepositionLoadedFormsInFront();
  worksheet_.sstProcessing_Click(bMohr ? -3 : 1);
  switches_.bIndexChanged = true;
  worksheet_.RepositionLoadedFormsInFront();
}

// Has the engine compute the function values of the subsets' tensors.
// fDialog_SeparateFSD_AssessIndexes reads them afterwards through LastResult and refuses to work
// unless that result is of the AppliedTensors kind.
void cProcessingStressSeparation::fDialog_SeparateFSD_ApplyTensors(int Subsets,
                                                               const std::vector<std::optional<StressTensor>>& SubsetStressPar) {
  engines_.oProcessingShearInterface->ApplyTensors(Subsets, SubsetStressPar);
}

// Hands one solution to the dialog, 0 being the current one. Numbers outside 0 to Count are
// ignored, but the dialog itself must already exist.
void cProcessingStressSeparation::fDialog_SeparateFSD_RefreshSolution(int Solution) {
  if (Solution < 0 || Solution > solutions_.Count()) return;
  frmDialog_SeparateFSD& d = *dialog_;
  d.Solution(Solution, solutions_.Solution(Solution));
}

// Does nothing while the dialog is not made or not open, since opening it hands over all solutions
// anyway. The pointer is tested first because this can be called before MakeDialog. Solution 0 is
// renewed before the dialog is told, so that it finds the new values.
void cProcessingStressSeparation::CurrentSolutionChanged() {
  if (!dialog_ || !dialogs_.bDialogLoaded[ProcessingDialogInFront::dlgSeparateFSD]) return;
  fDialog_SeparateFSD_RefreshSolution(0);
  dialog_->CurrentSolutionChanged();
}

// The selection is not done here: the request goes to whoever listens to SubsetSelectionAsked.
void cProcessingStressSeparation::fDialog_SeparateFSD_SelectSubset() {
  run_.SubsetSelectionAsked.Tell();
}

// ---- Assessments ------------------------------------------------------------------------------------

bool cProcessingStressSeparation::ShearResultShown(const char* title, bool appliedTensors) {
  // Gate of the separations: true only if the results they read are also the ones the user sees.
  // The tab, the title of the results shown, the kind of the result and its size must all fit;
  // otherwise the user is told what to run first and the caller must change nothing.
  const cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  const std::string wanted = appliedTensors ? kAppliedTensorsTitle : kOptimisationTitle;
  const ProcessingTab tab = worksheet_.ActiveTab();
  // The engine keeps two results: LastRun for the optimisation and LastResult for the values of
  // the applied tensors. Callers must read the same one they had checked here.
  const ShearResult& result = appliedTensors ? e.LastResult() : e.LastRun();
  const ShearResultKind kind = appliedTensors ? ShearResultKind::AppliedTensors : ShearResultKind::Optimisation;
  // Data counts from 1 and its element 0 is unused, so ne data need at least ne + 1 elements: with
  // ne = 10 the size must be 11 or more.
  if (IsOptimisationTab(tab) && run_.strActiveTitle == wanted && e.Data().ne > 0 && result.Kind == kind &&
      result.Data.size() > std::size_t(e.Data().ne))
    return true;
  Services::MsgBox(appliedTensors
                       ? "Apply Stress first: the indexes are assessed on the function values of the applied "
                         "tensors, which the grid no longer shows."
                       : "Process the data on the Rotational Optimization tab first: this separation reads the "
                         "results of the rotational optimisation, which the grid does not show now.",
                   vb::vbExclamation, title);
  return false;
}

// Common loop of the three index assessments: for each datum of the result whose row passes
// rowTaken, minorOf gives the new minor index, and a negative one leaves the row as it is. Callers
// must have passed ShearResultShown first, because the undo step is taken here even if no row
// changes in the end.
void cProcessingStressSeparation::AssessDataRows(const ShearResult& result,
                                              const std::function<bool(int row)>& rowTaken,
                                              const std::function<int(const ShearDatumResult& datum)>& minorOf) {
  // Taken before the first write, so that one undo brings back the working indexes of the whole
  // command.
  indexUndo_.Take(pg::RowsOf(views_.sheet.DataNew()), pg::colWorkingIndex, "Undo separate into subsets");
  auto& grid = views_.sheet.DataNew();
  // Declared before the rows' Update, so it is destroyed after it: the batch of writes is finished
  // before the grid draws again.
  RedrawOff off(grid);
  cProcessingRows& rows = pg::RowsOf(grid);
  cProcessingRows::Update update(rows);
  // Starts at 1 because element 0 holds no datum.
  for (std::size_t d = 1; d < result.Data.size(); ++d) {
    // The lambda is called on the spot so that a return passes over one datum and the loop goes
    // on.
    [&] {
      // A datum whose row is gone since the run has row 0 and is passed over.
      const int r = result.Data[d].GridRow;
      // Holds has to be asked first, since rowTaken reads the row and may only be given one that
      // exists.
      if (!rows.Holds(r) || !rowTaken(r)) return;
      const int minor = minorOf(result.Data[d]);
      if (minor < 0) return;
      rows.Text(r, pg::colWorkingIndex, Rules::WithMinor(rows.Row(r).WorkingIndex, minor));
    }();
  }
}

// Brings the tree, the marks in the grid and the transferred data in line with working indexes
// just written. The tree comes first, as the new indexes may have made subsets it does not show
// yet, and the data are transferred last, when the marks are settled.
void cProcessingStressSeparation::RefreshAfterAssessment() {
  tree_.Update();
  sheetLink_.MarkSelectedData(false);
  sheetLink_.ShowNonSelectedSubsets();
  sheetLink_.HighlightSelectedSubsets();
  worksheet_.TransferData(false);
}

// Gives each selected datum the index chosen for the tensor that fits it best. It needs the
// function values of fDialog_SeparateFSD_ApplyTensors, not an optimisation run, and therefore
// checks and reads LastResult. The number of subsets is not needed, as subsetIndex holds the
// choice per tensor.
void cProcessingStressSeparation::fDialog_SeparateFSD_AssessIndexes(int /*Subsets*/, const std::vector<int>& subsetIndex) {
  if (!ShearResultShown(kSeparationTitle, true)) return;
  const cProcessingRows& rows = pg::RowsOf(views_.sheet.DataNew());
  AssessDataRows(engines_.oProcessingShearInterface->LastResult(),
                 [&](int r) { return rows.Row(r).Selected(); },
                 [&](const ShearDatumResult& d) { return Rules::BestTensorMinor(d.BestTensor, subsetIndex); });
  // The tree shows the new subsets and counts at once; without the automatic update the data
  // are processed again by "Update".
  if (flags_.bAutoUpdate) RefreshAfterAssessment();
  else sheet_.ShowIndexChangeInTree();
}

// Gives data a minor index by the fracture type the optimisation found. The two restrictions add
// up: with both set, a row must lie in the grid selection and also belong to a selected subset.
void cProcessingStressSeparation::fDialog_SeparateFSD_AssessFractureType(bool bApplyToSubsetSelection,
                                                                     bool bApplyToDataSelection,
                                                                     const std::vector<int>& FractureTypeIndex) {
  if (!ShearResultShown(kSeparationTitle, false)) return;
  auto& grid = views_.sheet.DataNew();
  // Without the restriction to the data selection, the range covers all data rows. It is fixed
  // once, before the writing starts.
  const Rules::Range range = Rules::RowsOf(bApplyToDataSelection ? Rules::SelectedData : Rules::AllData, grid.Row(),
                                           grid.RowSel(), pg::kFirstDataRow, pg::LastDataRow(grid));
  const cProcessingRows& rows = pg::RowsOf(grid);
  AssessDataRows(
      engines_.oProcessingShearInterface->LastRun(),
      [&](int r) {
        return r >= range.first && r <= range.last && (!bApplyToSubsetSelection || rows.Row(r).Selected());
      },
      [&](const ShearDatumResult& d) {
        // Data the optimisation did not use have no fracture type.
        if (!d.Used) return -1;
        // A negative result, as for the unused data above, keeps the datum's index.
        return Rules::FractureTypeMinor(d.FractureType, FractureTypeIndex);
      });
  RefreshAfterAssessment();
}

// Separates data at a limit value of one result: 0 is the function value, 1 the misfit angle, 2
// the tendency or Phi, 3 Nmag and 4 Tmag. Each datum is compared as its column shows it, so that
// the outcome agrees with what the user reads in the grid.
void cProcessingStressSeparation::fDialog_SeparateFSD_AssessMisfitResolvedStress(bool bApplyToSubsetSelection,
                                                                             bool bApplyToDataSelection,
                                                                             int intSeparationParameter,
                                                                             float sngLimitValue,
                                                                             const std::vector<int>& MisfitIndex) {
  if (!ShearResultShown(kSeparationTitle, false)) return;
  // The engine's own parameters are asked, not the options, because they decide what criterion 2
  // stands for.
  const cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  // The value of the criterion and the decimals its column shows.
  const MethodDisplaySettings shown = e.Parameters().Settings.Method;
  // Returns false for an unknown criterion. Decimals stay at -1 for the function value, which is
  // thus compared unrounded.
  const auto criterion = [&](const ShearDatumResult& d, float& value, int& decimals) {
    decimals = -1;
    switch (intSeparationParameter) {
      case 0: value = d.FunctionValue; return true;
      case 1: value = d.Alpha, decimals = 1; return true;
      case 2:
        // One criterion serves three quantities: slip tendency goes before dilation tendency, and
        // Phi is used when neither is set.
        value = shown.SlipTendency       ? d.SlipTendency
                : shown.DilationTendency ? d.DilationTendency
                                                     : d.Phi;
        decimals = 2;
        return true;
      case 3: value = d.Nmag, decimals = 1; return true;
      case 4: value = d.Tmag, decimals = 1; return true;
      default: return false;
    }
  };
  // Tested in the row filter, so an unknown criterion takes no row and leaves all indexes alone.
  const bool known = intSeparationParameter >= 0 && intSeparationParameter <= 4;
  auto& grid = views_.sheet.DataNew();
  const Rules::Range range = Rules::RowsOf(bApplyToDataSelection ? Rules::SelectedData : Rules::AllData, grid.Row(),
                                           grid.RowSel(), pg::kFirstDataRow, pg::LastDataRow(grid));
  const cProcessingRows& rows = pg::RowsOf(grid);
  AssessDataRows(
      e.LastRun(),
      [&](int r) {
        return known && r >= range.first && r <= range.last && (!bApplyToSubsetSelection || rows.Row(r).Selected());
      },
      [&](const ShearDatumResult& d) {
        // Data the optimisation did not use show no value, nor has a joint that is no shear or
        // hybrid joint a misfit angle: they keep their index.
        if (!d.Used) return -1;
        if (intSeparationParameter == 1 && !d.MisfitShown) return -1;
        float value = 0;
        int decimals = -1;
        if (!criterion(d, value, decimals)) return -1;
        // With a limit of 30, a misfit angle of 30.04 is rounded to 30.0 and falls where an exact
        // 30 falls, not above the limit.
        return Rules::LimitMinor(Shown(value, decimals), sngLimitValue, MisfitIndex);
      });
  RefreshAfterAssessment();
}

// Makes the tensor of one subset the current one, ticks the subset chosen for it and sets the
// solution list to match. Index counts from 1: a vector of four elements allows 1 to 3, and other
// values end the command before anything is changed.
void cProcessingStressSeparation::fDialog_SeparateFSD_ApplyCurrentTensor(
    int Index, const std::vector<std::optional<StressTensor>>& SubsetStressPar, const std::vector<int>& subsetIndex,
    int intSelectedSolution) {
  if (Index < 1 || static_cast<std::size_t>(Index) >= SubsetStressPar.size()) return;
  // The element is passed on as an optional, so a listener has to expect a subset without a
  // tensor.
  run_.TensorApplied.Tell(SubsetStressPar[static_cast<std::size_t>(Index)]);
  // "X" leaves the subset checks as they are.
  const int minor = Rules::Choice(subsetIndex, Index);
  if (minor >= 0) TickOnlyMinorSubset(views_.sheet.tvwSubsetManager(), minor);
  {
    auto& list = views_.sheet.cboSolutions();
    // Entry 0 stands for no stored solution, and the stored ones start at entry 2: solution 1 is
    // entry 2, solution 3 is entry 4. If the list is too short for the entry, its choice is left
    // as it was.
    const int entry = intSelectedSolution != 0 ? intSelectedSolution + 1 : 0;
    if (entry < list.ListCount()) list.ListIndex(entry);
  }
  RefreshAfterAssessment();
}

// ---- Focal mechanisms -----------------------------------------------------------------------------

void cProcessingStressSeparation::mnuDataSeparateFocalPlanes_Click() {
  // The automatic update is off for the command and comes back on every way out.
  struct AutoUpdateOff {
    bool& flag;
    bool was;
    // The old value is saved before the flag is cleared. The destructor puts that value back
    // instead of simply setting true, so a user who had the automatic update off keeps it off.
    explicit AutoUpdateOff(bool& f) : flag(f), was(f) { flag = false; }
    ~AutoUpdateOff() { flag = was; }
  } off(flags_.bAutoUpdate);
  // Asked before the dialog opens, so the user does not fill it in for a command that cannot run.
  if (!ShearResultShown(kFocalTitle, false)) return;

  int parameter = 0;
  float limit = 30;
  std::string movPlane, auxPlane, exclusion;
  {
    auto dialog = std::make_unique<frmDialog_FocalPlanes>();
    dialog->IndexRejectedData(std::to_string(options_.IndexRejectedData));
    dialog->ZOrder(0);
    dialog->Show(forms::vbModal);
    // Any answer but OK leaves before the undo step is taken, so a cancelled command changes
    // nothing.
    if (dialog->Response != "OK") {
      dialog->Release();
      return;
    }
    // The answers are copied out before the dialog is released.
    parameter = dialog->intSeparationParameter;
    movPlane = dialog->strIndexMovPlane;
    auxPlane = dialog->strIndexAuxPlane;
    exclusion = dialog->strIndexExclusion;
    limit = dialog->sngFunctionLimit;
    dialog->Release();
  }
  // A text that is no number gives a negative index, which later means that the rows concerned
  // keep their index and no subset is ticked or unticked for it.
  const int fault = Rules::NumberOf(movPlane), aux = Rules::NumberOf(auxPlane), excluded = Rules::NumberOf(exclusion);
  // A datum whose working index is no number is reported at the end; a failure of the
  // program ends the command with its message and what failed.
  bool failed = false;
  try {
    indexUndo_.Take(pg::RowsOf(views_.sheet.DataNew()), pg::colWorkingIndex, "Undo Separate focal mechanisms");
    // This command changes ticks in the tree as well as indexes, so both are recorded before the
    // first change.
    tree_.RecordChecksForUndo();
    auto& grid = views_.sheet.DataNew();
    cProcessingRows& rows = pg::RowsOf(grid);
    const int first = rows.FirstRow(), last = rows.LastRow();
    const cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    // The optimisation's values of each row (none for a row it did not use, whose cells are empty).
    const ShearResult& run = e.LastRun();
    // Lookup from grid row to result, one slot for each row number up to the last. The pointers
    // lead into the engine's last run, so they may only be used until the data are processed
    // again; the max covers a grid without rows.
    std::vector<const ShearDatumResult*> atRow(static_cast<std::size_t>(std::max(0, last + 1)), nullptr);
    for (std::size_t k = 1; k < run.Data.size(); ++k) {
      const int r = run.Data[k].GridRow;
      if (run.Data[k].Used && r >= first && r <= last) atRow[static_cast<std::size_t>(r)] = &run.Data[k];
    }
    const MethodDisplaySettings shown = e.Parameters().Settings.Method;
    // F is taken as computed and Phi as its column shows it, with 2 decimals. A row without a
    // result gives 0 for both, so a plane the optimisation did not use still enters the comparison
    // with its twin.
    auto valuesOf = [&](int r, float& F, float& Phi) {
      F = Phi = 0;
      const ShearDatumResult* d = r >= 0 && static_cast<std::size_t>(r) < atRow.size() ? atRow[static_cast<std::size_t>(r)] : nullptr;
      if (!d) return;
      F = d->FunctionValue;
      Phi = Shown(shown.SlipTendency       ? d->SlipTendency
                  : shown.DilationTendency ? d->DilationTendency
                                           : d->Phi,
                  2);
    };
    std::vector<std::string> ids;
    ids.reserve(static_cast<std::size_t>(std::max(0, last - first + 1)));
    for (int r = first; r <= last; ++r) ids.push_back(rows.Row(r).Id);
    // Twins are positions in ids, not grid rows, and negative when a row has no partner. With
    // first = 2, a value of 1 means grid row 3.
    const std::vector<int> twins = Rules::FocalTwins(ids);
    // The selection marks before the command (step of the set marks).
    std::vector<char> selected(ids.size());
    // A copy of the marks as they stood at the start. Both the planes and the sets further down go
    // by it, so writing indexes cannot alter which data the command covers.
    for (int r = first; r <= last; ++r) selected[static_cast<std::size_t>(r - first)] = rows.Row(r).Selected();
    {
      RedrawOff redraw(grid);
      cProcessingRows::Update update(rows);
      for (int r = first; r <= last; ++r) {
        [&] {
          const std::size_t i = static_cast<std::size_t>(r - first);
          // Only the row itself must be selected and of a suitable type; its twin is written along
          // with it whatever its own mark.
          if (!selected[i] || twins[i] < 0) return;
          const std::string& type = rows.Row(r).Type;
          if (type != "5" && type != "6" && type != "7") return;
          // Turns the twin's position back into its grid row.
          const int b = first + twins[i];
          float Fa = 0, Fb = 0, PhiA = 0, PhiB = 0;
          valuesOf(r, Fa, PhiA);
          valuesOf(b, Fb, PhiB);
          int minorA = -1, minorB = -1;
          // A is the row of the loop and B its twin. If the rule makes no choice, both planes keep
          // their indexes.
          switch (Rules::FocalPlanes(parameter, Fa, Fb, PhiA, PhiB, limit)) {
            case Rules::FocalChoice::AFault: minorA = fault, minorB = aux; break;
            case Rules::FocalChoice::BFault: minorA = aux, minorB = fault; break;
            case Rules::FocalChoice::Excluded: minorA = minorB = excluded; break;
            case Rules::FocalChoice::None: return;
          }
          // If the exclusion was left without a number, minorA and minorB are negative for an
          // excluded pair and neither plane is written.
          if (minorA >= 0) rows.Text(r, pg::colWorkingIndex, Rules::Rejected(rows.Row(r).WorkingIndex, minorA));
          if (minorB >= 0) rows.Text(b, pg::colWorkingIndex, Rules::Rejected(rows.Row(b).WorkingIndex, minorB));
        }();
      }
    }
    // The sets of the selected data.
    std::array<bool, 100> sets{};
    // Runs after the planes are written and collects the major index of every selected datum. One
    // that is no number or lies above 99 is passed over and only remembered, so the other sets are
    // still handled.
    for (int r = first; r <= last; ++r) {
      if (!selected[static_cast<std::size_t>(r - first)]) continue;
      const int major = Rules::NumberOf(rows.Row(r).WorkingIndex);
      if (major < 0 || major > 99) {
        failed = true;
        continue;
      }
      sets[static_cast<std::size_t>(major)] = true;
    }
    [&] {
      auto& tree = views_.sheet.tvwSubsetManager();
      for (int major = 0; major <= 99; ++major) {
        // Sets the tree does not hold are passed over. For set 3 with fault 1 and auxiliary 2, the
        // nodes are "Subset3,0", "Subset3,1" and "Subset3,2", and only the second ends up ticked.
        if (!sets[static_cast<std::size_t>(major)] || !tree.Node("Set" + std::to_string(major))) continue;
        auto check = [&](int minor, bool on) {
          if (minor < 0) return;
          if (forms::TreeNode* n = tree.Node("Subset" + std::to_string(major) + "," + std::to_string(minor))) n->Checked(on);
        };
        // The order of the three calls matters when numbers coincide: a fault index of 0 ends
        // ticked because it comes after the clearing of 0, while the same number for both planes
        // ends unticked.
        check(0, false);
        check(fault, true);
        check(aux, false);
      }
    }();
    sheetLink_.MarkSelectedData(false);
    sheetLink_.ShowNonSelectedSubsets();
    sheetLink_.HighlightSelectedSubsets();
    worksheet_.TransferData(false);
    // Counted after the marks are renewed, so that the box shows the data now selected.
    views_.shear.txtShear(0).Text(std::to_string(sheetLink_.CountInitialData(true)));
  } catch (const std::exception& e) {
    Services::MsgBox(std::string("Error when defining focal planes\r\n") + e.what(), vb::vbExclamation,
                     "Procedure: mnuDataSeparateFocalPlanes");
    // Leaves before the check below, so at most one message is shown. What was written up to the
    // failure stays, and the undo steps taken at the start cover it.
    return;
  }
  // Comes last because such data do not stop the command: the planes, ticks and marks of the
  // others are already in place.
  if (failed)
    Services::MsgBox("Error when defining focal planes", vb::vbExclamation, "Procedure: mnuDataSeparateFocalPlanes");
}
