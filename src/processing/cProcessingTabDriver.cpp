// The tab driver: the one pass that shows and recomputes a method tab, with the tensor handed on
// from the inversion tab left, the pending subset selection applied, the menus of the shown tab
// and the return to the data worksheet for tab 0; the choice of a tab from the Tools menu.
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/CheckBox.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingTab.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingTabDriver.h"
#include "processing/ProcessingDocument.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cStressTensorEditor.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingSolutionsLink.h"

namespace pg = ProcessingGridColumns;

namespace {

// The menu items the tab runs set, in the order of the table they follow.
enum MenuItem {
  SaveResultsGraphics, SaveResults, DisplayResults, CopyResults, Separator2, SeparateFocalPlanes,
  SeparateFSD, Optimize, Reject, Previous, Next, Separator5, ProcessingOptions, ExportResults,
  kMenuItems
};
using MenuOfView = forms::Menu& (cProcessingSheetView::*)() const;
constexpr MenuOfView kMenus[kMenuItems] = {
    &cProcessingSheetView::mnuFileSaveResultsGraphics, &cProcessingSheetView::mnuFileSaveResults,
    &cProcessingSheetView::mnuEditDisplayResults,      &cProcessingSheetView::mnuEditCopyResults,
    &cProcessingSheetView::mnuDataSeparator2,          &cProcessingSheetView::mnuDataSeparateFocalPlanes,
    &cProcessingSheetView::mnuDataSeparateFSD,         &cProcessingSheetView::mnuOptimize,
    &cProcessingSheetView::mnuReject,                  &cProcessingSheetView::mnuPrevious,
    &cProcessingSheetView::mnuNext,                    &cProcessingSheetView::mnuDataSeparator5,
    &cProcessingSheetView::mnuDataProcessingOptions,   &cProcessingSheetView::mnuFileExportResults};

// What a run does to one item: H hidden, S shown, E enabled only, D disabled only, SE shown and
// enabled, SD shown then disabled, K kept.
enum Set { H, S, E, D, SE, SD, K };
// Rows: tabs 1 to 9.
const Set kMenuTable[9][kMenuItems] = {
    /*1*/ {H, H, H, H, H, H, H, H, H, H, H, H, S, H},
    /*2*/ {H, H, H, H, H, H, H, H, H, H, H, S, S, H},
    /*3*/ {H, H, S, H, H, H, H, H, H, H, H, S, S, H},
    /*4*/ {S, S, S, S, S, H, H, H, S, SD, S, S, S, H},
    /*5*/ {S, S, S, S, S, H, H, H, S, SD, S, S, S, H},
    /*6*/ {S, S, S, S, S, E, E, S, S, S, S, S, S, S},
    /*7*/ {S, H, S, S, H, E, E, S, S, S, S, S, S, S},
    /*8*/ {S, H, S, S, S, D, SE, S, S, S, S, S, S, S},
    /*9*/ {H, S, H, H, S, D, D, H, H, H, H, H, H, K},
};

// The tab in front as the optimisation engine tells its tabs apart.
ShearTabInFront ShearTabOf(ProcessingTab tab) {
  switch (tab) {
    case ProcessingTab::Optimisation: return ShearTabInFront::Optimisation;
    case ProcessingTab::Stability: return ShearTabInFront::Stability;
    case ProcessingTab::MohrCircle: return ShearTabInFront::MohrCircle;
    default: return ShearTabInFront::Other;
  }
}

}  // namespace

void cProcessingTabDriver::Trace(const char* call) {
  if (tabRunTrace_) tabRunTrace_(call);
  Beat();
}

void cProcessingTabDriver::Beat() {
  if (tabRun_) tabRun_->CancelAsked();
}

namespace {

// The title of the progress window of a tab's run; none for the tabs that only show.
const char* TabRunTitle(ProcessingTab tab) {
  switch (tab) {
    case ProcessingTab::Stereonet: return "Stereonet";
    case ProcessingTab::PbtAxes: return "P-B-T";
    case ProcessingTab::RightDihedron: return "Right dihedron";
    case ProcessingTab::Optimisation:
    case ProcessingTab::Stability:
    case ProcessingTab::MohrCircle: return "Optimisation tab";
    default: return nullptr;
  }
}

}  // namespace

void cProcessingTabDriver::SetTabMenus(ProcessingTab tab, int code) {
  if (tab == ProcessingTab::DataSheet) return;
  for (int i = 0; i < kMenuItems; ++i) {
    forms::Menu* item = &(views_.sheet.*kMenus[i])();
    switch (kMenuTable[TabIndex(tab) - 1][i]) {
      case H: item->Visible(false); break;
      case S: item->Visible(true); break;
      case E: item->Enabled(true); break;
      case D: item->Enabled(false); break;
      case SE: item->Visible(true); item->Enabled(true); break;
      case SD: item->Visible(true); item->Enabled(false); break;
      case K: break;
    }
  }
  auto& reject = views_.sheet.mnuReject();
  auto& exportResults = views_.sheet.mnuFileExportResults();
  if (tab == ProcessingTab::PbtAxes || tab == ProcessingTab::RightDihedron) reject.Caption("AutoReject");
  if (IsOptimisationTab(tab)) {
    reject.Caption("Reject");
    exportResults.Caption("Export Resolved Shear");
    if (code == 4 || code == 5) {
      views_.sheet.mnuEditDisplayResults().Visible(false);
      views_.sheet.mnuEditCopyResults().Visible(false);
    }
  }
  if (tab == ProcessingTab::Rotations) exportResults.Caption("Export Rotated Data");
}

void cProcessingTabDriver::WipePicture(forms::PictureBox& picture) {
  picture.AutoRedraw(true);
  picture.BackColor(display_.Graphics.Booleans[0] ? display_.Graphics.Longs[0] : forms::Color{0xFFFFFF});
  picture.AutoRedraw(false);
}

void cProcessingTabDriver::BuildRowIndexTable(bool keep) {
  auto& grid = views_.sheet.DataNew();
  const std::size_t size = static_cast<std::size_t>(grid.Rows()) + 1;
  if (keep)
    lngGridRowIndex.resize(size);
  else
    lngGridRowIndex.assign(size, 0);
  const cProcessingRows& rows = ProcessingGridColumns::RowsOf(grid);
  for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
    // A row without a key keeps the entry it had.
    const int key = rows.Row(r).Key;
    if (key != 0) lngGridRowIndex[static_cast<std::size_t>(r)] = key;
  }
}

void cProcessingTabDriver::ApplyLeavingStep(int PreviousTab) {
  auto clearOptimisationPictures = [this] {
    for (int i = 0; i <= 2; ++i) WipePicture(views_.shear.pctShearStereonet(i));
    WipePicture(views_.shear.pctMohr());
    for (int i = 0; i <= 4; ++i) WipePicture(views_.shear.pctRegression(i));
    for (int i = 0; i <= 3; ++i) WipePicture(views_.shear.pctRegressionCurve(i));
  };
  // A method's solution hands on its axes, R and R' as its labels show them.
  auto handOn = [this](const std::optional<StressTensor>& solution) {
    if (dialogs_.bApplyingSolution || solutions_.KeepTensorOnTabChange() || !solution) return;
    GivenStressTensor handed;
    handed.GiveTensor(solution);
    handed = handed.AsShown();
    run_.CurrentTensor.Edit([&handed](GivenStressTensor& t) {
      for (std::size_t k = 0; k < 3; ++k) t.TakeAxis(k, handed);
      t.Given.R = handed.Given.R;
      t.Given.RPrime = handed.Given.RPrime;
    });
  };
  const std::optional<ProcessingTab> left = ProcessingTabOf(PreviousTab);
  if (!left) return;
  switch (*left) {
    case ProcessingTab::DataSheet: {
      // The tensor of the current solution: the axes, R and Phi behind the method tag.
      if (solutions_.Solution(0).parameters.size() < 9) break;
      cProcessingCurrentTensor& t = run_.CurrentTensor;
      const cProcessingCurrentTensor::Batch batch(t);
      t.GiveTensor(stress_text::ParseSolutionPart(solutions_.Solution(0).parameters.substr(8, 34), t.Value()));
      if (t.Given().RGiven()) t.Edit([](GivenStressTensor& g) { g.Given.RPrime = cStressTensorEditor::RPrimeOf(g); });
      break;
    }
    case ProcessingTab::PbtAxes:
      clearOptimisationPictures();
      handOn(engines_.oProcessingPBTInterface->Solution());
      for (forms::Control* c : std::initializer_list<forms::Control*>{
               &views_.pbt.txtPBTLimAngle(), &views_.sheet.VscLimitConeAngle(1),
               &views_.sheet.txtStatLimitingConeAngle(1), &views_.sheet.chkAutoLimitConeAngle(1)})
        c->Visible(false);
      break;
    case ProcessingTab::RightDihedron:
      clearOptimisationPictures();
      handOn(engines_.oProcessingDiederInterface->Solution());
      if (dialogs_.bDialogLoaded[dlgDiederOptimisationSeparation]) layout_.CloseFloatingBox(ProcessingSheetLayout::Box::Dieder);
      break;
    case ProcessingTab::Optimisation:
      if (cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
          !dialogs_.bApplyingSolution && !solutions_.KeepTensorOnTabChange() && e.Tensor().AxisGiven[0]) {
        // The tab's tensor as its boxes show it, ratios not given as 0.00.
        e.FillRatios();
        const GivenStressTensor held = e.Tensor().AsShown();
        run_.CurrentTensor.Edit([&held](GivenStressTensor& t) { t.TakeFields(held); });
      }
      break;
    default: break;
  }
}

void cProcessingTabDriver::Run(int PreviousTab) {
  // The optimisation engine draws for the tab in front; it learns of every change of tab, even
  // one made while the driver is held back.
  if (engines_.oProcessingShearInterface) engines_.oProcessingShearInterface->TabInFront(ShearTabOf(worksheet_.ActiveTab()));
  if (switches_.bSstProcessingTabDesactivate) return;
  if (dialogs_.bDialogLoaded[dlgShearOptimisationSeparation]) layout_.CloseFloatingBox(ProcessingSheetLayout::Box::ShearOptim);
  if (dialogs_.bDialogLoaded[dlgUncertainties]) layout_.CloseFloatingBox(ProcessingSheetLayout::Box::Uncertainties);

  // The run's progress window covers all of it; only the computing runs inside it can be
  // given back (the stereonet's transfer cannot).
  std::optional<LongRun> run;
  if (const char* title = TabRunTitle(worksheet_.ActiveTab()))
    run.emplace(title, worksheet_.ActiveTab() != ProcessingTab::Stereonet);
  struct Clear {
    LongRun*& run;
    ~Clear() { run = nullptr; }
  } clear{tabRun_};
  tabRun_ = run ? &*run : nullptr;

  if (PreviousTab == TabIndex(ProcessingTab::DataSheet)) BuildRowIndexTable(false);
  if (PreviousTab == -2) {
    BuildRowIndexTable(true);
    run_.WorkingIndexesTaken.Tell(true);
    sheetLink_.MarkSelectedData(false);
    sheetLink_.ShowNonSelectedSubsets();
    sheetLink_.HighlightSelectedSubsets();
  }
  ApplyLeavingStep(PreviousTab);
  Beat();

  auto& grid = views_.sheet.DataNew();
  if (grid.Rows() > grid.FixedRows()) {
    if (grid.Row() == 0) grid.Row(2);
    if (lngCurrentDataRow == 0) lngCurrentDataRow = 2;
  }

  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab >= ProcessingTab::RoseDiagram && !flags_.bUpdate) {
    if (tab == ProcessingTab::Optimisation) engines_.oProcessingShearInterface->TensorNoChange(true);
    run_.WorkingIndexesTaken.Tell(false);
    Beat();
    sheetLink_.MarkSelectedData(true);
    Beat();
    sheetLink_.ShowNonSelectedSubsets();
    sheetLink_.HighlightSelectedSubsets();
    flags_.bUpdate = true;
  }

  if (tab == ProcessingTab::DataSheet) {
    ReturnToDataSheet();
    {
      // The strip is set back from this run of its own Click: that Click must not run a tab again.
      forms::QuietGuard quiet(switches_.bSstProcessingTabDesactivate);
      auto& sst = views_.sheet.sstProcessing();
      if (PreviousTab >= 0 && PreviousTab < sst.Tabs()) sst.Tab(PreviousTab);
    }
  } else {
    if (forms::Frame* frame = views_.sheet.fraProcessingIfPresent(TabIndex(tab))) frame->Visible(true);
    run_.strCommonOptions = std::to_string(options_.IndexRejectedData) + "\t" + (options_.Weighting ? "-1" : "0") + "\t" +
                       std::to_string(options_.WeightingMode);
    if (tab >= ProcessingTab::RoseDiagram)
      views_.stereonet.pctStereonet(2).Visible(false);
    Beat();
    switch (tab) {
      case ProcessingTab::Stereonet: RunStereonetTab(PreviousTab); break;
      case ProcessingTab::RoseDiagram: RunRoseTab(PreviousTab); break;
      case ProcessingTab::Statistics: RunStatTab(PreviousTab); break;
      case ProcessingTab::PbtAxes: RunPBTTab(PreviousTab); break;
      case ProcessingTab::RightDihedron: RunDiederTab(PreviousTab); break;
      case ProcessingTab::Optimisation:
      case ProcessingTab::Stability:
      case ProcessingTab::MohrCircle: RunShearTab(PreviousTab); break;
      case ProcessingTab::Rotations: RunRotationTab(PreviousTab); break;
      default: break;
    }
    layout_.RepositionOptionForm();
    for (int i = 1; i <= 8; ++i)
      if (i != 3)
        views_.sheet.fraProcessing(i).Visible(TabIndex(tab) == i);
    views_.stereonet.pctStereonet(1).Visible(tab == ProcessingTab::Stereonet);
    views_.pbt.pctPBT(0).Visible(tab == ProcessingTab::PbtAxes);
    views_.pbt.cmdPBTMode().Visible(tab == ProcessingTab::PbtAxes);
  }
  if (grid.CanSetFocus()) grid.SetFocus();
  worksheet_.RepositionLoadedFormsInFront();
  if (tab != ProcessingTab::DataSheet) ResultChanged();
}

void cProcessingTabDriver::ReturnToDataSheet() {
  if (document_.DataSheet) document_.WriteIndexesBack(pg::RowsOf(views_.sheet.DataNew()), switches_.bIndexChanged);
  if (cProcessingDataSheet* owner = document_.DataSheet) {
    owner->SubsetpropertiesChanged();
    owner->ShowDataSheetInPlaceOf(views_.sheet.Window());
  }
  views_.sheet.Window().Visible(false);
  if (dialogs_.bDialogLoaded[dlgDiederOptimisationSeparation]) layout_.CloseFloatingBox(ProcessingSheetLayout::Box::Dieder);
  if (dialogs_.bDialogLoaded[dlgShearOptimisationSeparation]) layout_.CloseFloatingBox(ProcessingSheetLayout::Box::ShearOptim);
  if (dialogs_.bDialogLoaded[dlgUncertainties]) layout_.CloseFloatingBox(ProcessingSheetLayout::Box::Uncertainties);
  for (ProcessingDialogInFront d : {dlgGraphicProperties, dlgProcessingGraphicOptions}) {
    if (!dialogs_.bDialogLoaded[d]) continue;
    forms::Form* dialog = dialogs_.fDialogs[d];
    dialogs_.bDialogLoaded[d] = false;
    dialogs_.fDialogs[d] = nullptr;
    if (dialog && dialog->IsLoaded()) dialog->UnloadForm();
  }
}

void cProcessingTabDriver::ChooseTab(int Index) {
  // The tab control raises its click (and the driver runs) only when the tab changes.
  views_.sheet.sstProcessing().Tab(Index);
}
