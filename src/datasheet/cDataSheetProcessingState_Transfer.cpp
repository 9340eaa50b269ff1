// The data worksheet's way to its processing worksheet: the transfer of the data and the Tools
// commands that open the processing worksheet.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/StereoOptionValues.h"
#include "datasheet/cDataSheetProcessingState.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/Step.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/LongRun.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "engines/cProcessingStereoInterface.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingResultsOutputLink.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cProcessingTabDriverLink.h"

using namespace forms;
namespace pg = ProcessingGridColumns;

namespace {

// Error 384: a window that cannot be moved or sized in its state.
constexpr int kCannotMoveOrSize = 384;

void SetPointers(frmOrvaneProcessingSheet& ps, int pointer) {
  ps.MousePointer(pointer);
  ps.Ctl<TabStrip>("sstProcessing").MousePointer(pointer);
  ps.Ctl<Grid>("DataNew").MousePointer(pointer);
  ps.Ctl<TreeView>("tvwSubsetManager").MousePointer(pointer);
}

// A failure while the processing worksheet is loaded is reported with the loading's message
// (error 384, a window that cannot be moved, quietly).
void ReportLoadingFailure(frmOrvaneProcessingSheet* ps, const std::exception& e) {
  const auto* runtime = dynamic_cast<const RuntimeError*>(&e);
  const int number = runtime ? runtime->Number() : 0;
  if (number == kCannotMoveOrSize) return;
  if (ps) SetPointers(*ps, vbDefault);
  Services::MsgBox("Error when loading Processing Worksheet\nError " + std::to_string(number) + " : " + e.what(),
                   vb::vbExclamation, "Loading Processing Worksheet");
}

// Runs one step of the transfer: a step that fails is reported and the transfer goes on with
// the next one.
void Step(frmOrvaneProcessingSheet& ps, const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    ReportLoadingFailure(&ps, e);
  }
}

bool IsZeroOrEmptyIndex(const std::string& text) { return text.empty() || text == "0,0" || text == "0.0"; }

}  // namespace

void cDataSheetProcessingState::TransferDataToProcessingSheet(bool& bTransferred) {
  // The nets' option windows belong to the data worksheet and close as the processing one opens.
  ws_.UnloadNetDialogs();
  // Every data row must be valid.
  const bool valid = ws_.ValidateDataRows(ws_.FirstDataRow(), ws_.LastDataRow());
  if (!valid) {
    Services::MsgBox("Invalid data remaining in the Data sheet", vb::vbExclamation,
                     "Transferring data to Processing sheet");
    bTransferred = false;
    return;
  }

  if (!created_ || !sheet_) Create();
  frmOrvaneProcessingSheet& ps = *sheet_;
  // Once the offer to save is answered, the steps of a first opening keep its progress window
  // alive (and read its Cancel) between them: the filling of a large file takes seconds before
  // the first tab is drawn. No message waits for an answer behind the window before that.
  bool beats = false;
  const auto step = [&](const std::function<void()>& f) {
    Step(ps, f);
    if (beats && openingRun_) openingRun_->CancelAsked();
  };
  Grid& grid = ps.Ctl<Grid>("DataNew");
  cFlexGridInterface& io = *ws_.GridController();

  // Place: hidden, in the data worksheet's window state (and place once it has been shown).
  step([&] {
    ps.Hide();
    ps.WindowState(ws_.WorksheetWindowState());
    if (shown_ && ps.WindowState() == vbNormal) ws_.PlaceOver(ps);
  });
  step([&] {
    ws_.HideWorksheet();
    ps.ZOrder(0);
  });

  // Site values and settings, until the processing worksheet has been shown once.
  if (!shown_) {
    step([&] {
      ps.AutoRefreshLimit(intAutoRefreshLimit);
      SetPointers(ps, vbHourglass);
      ps.Lifecycle().FilePathName(ws_.WorksheetTag());
      ps.Tag(ws_.WorksheetTag());
      ps.Ctl<forms::Menu>("mnuFileSave").Visible(ws_.SaveCommandShown());
      ps.Hemisphere(ws_.StereoOptions().bHemisphere);
      ps.PROJECTION(ws_.StereoOptions().bProjection);
      ps.MethodSettings().MagneticDeclination(ws_.SiteProperty(6));
      ps.UncertaintiesAfterOptim(bUncertaintiesAfterOptim);
      ps.ResultsOutput().SiteId(ws_.SiteProperty(1));
      ps.ResultsOutput().SiteLong(ws_.SiteProperty(7));
      ps.ResultsOutput().SiteLat(ws_.SiteProperty(8));
      ps.ResultsOutput().SiteLocation(ws_.SiteProperty(2));
      ps.ResultsOutput().SiteContext(ws_.SiteProperty(10));
      ps.ResultsOutput().SiteStructureFromSite(ws_.SiteProperty(12));
    });
  }
  const int rememberedRow = grid.Row();

  // First filling of the empty grid, or a refilling; the offer to save the data first.
  const bool firstFilling = grid.Rows() == grid.FixedRows() + 1;
  bool transferNeeded = false;
  auto offerToSave = [&](const std::string& text) {
    step([&] {
      if (!io.DataModifiedSinceLastSave()) return;
      const int answer = Services::MsgBox(text, vb::vbYesNo + vb::vbExclamation,
                                          "Transferring " + ws_.WorksheetCaption() + " to Processing Worksheet");
      if (answer == vb::vbYes) ws_.FileSave();
    });
  };
  if (firstFilling) {
    offerToSave("Data has been modified, save file before transferring?");
    step([&] { ps.Ctl<TabStrip>("sstProcessing").Tab(TabIndex(ProcessingTab::Stereonet)); });
    transferNeeded = true;
  } else if (io.DataModifiedSinceLastTransfer()) {
    offerToSave("Data has been modified, save file before transferring ?");
    transferNeeded = true;
    io.DataModifiedSinceLastTransfer(false);
  }

  beats = true;

  const std::string zeroIndex = "0" + mOrvaneMain::DecimalSeparator + "0";
  // Working indexes: the undo copy, then the input index where the working index is empty.
  auto completeWorkingIndexes = [&] {
    for (int r = pg::kFirstDataRow; r < grid.Rows() - 1; ++r) {
      const std::string working = grid.TextMatrix(r, pg::colWorkingIndex);
      grid.TextMatrix(r, pg::colUndo, working);
      if (!functions_.IndexOut(working).empty()) continue;
      const std::string input = functions_.IndexOut(grid.TextMatrix(r, pg::colInputIndex));
      grid.TextMatrix(r, pg::colWorkingIndex, input.empty() ? zeroIndex : input);
    }
  };

  if (transferNeeded) {
    // The rows (every fill ends with its one footer row).
    step([&] {
      ps.TabDriver().WriteDataRows(ws_.FirstDataRow(), ws_.LastDataRow(), ws_.DataCells());
      io.DataLineAddedSinceLastTransfer(false);
    });
    if (firstFilling) {
      step([&] {
        bool present = false;
        for (int r = grid.FixedRows(); r < grid.Rows() && !present; ++r)
          present = !IsZeroOrEmptyIndex(grid.TextMatrix(r, pg::colWorkingIndex));
        if (present) {
          completeWorkingIndexes();
        } else {
          // The input index becomes the working index (the zero index where there is none).
          for (int r = pg::kFirstDataRow; r < grid.Rows() - 1; ++r) {
            grid.TextMatrix(r, pg::colUndo, grid.TextMatrix(r, pg::colWorkingIndex));
            const std::string input = grid.TextMatrix(r, pg::colInputIndex);
            grid.TextMatrix(r, pg::colWorkingIndex, input.empty() ? zeroIndex : input);
          }
        }
      });
      step([&] { HandNodePropertiesToProcessingSheet(); });
    } else {
      step([&] {
        if (ws_.FileAppended()) HandNodePropertiesToProcessingSheet();
        else completeWorkingIndexes();
      });
      step([&] {
        ps.MarkSelectedData(false);
        ps.ShowNonSelectedSubsets();
        ps.HighlightSelectedSubsets();
      });
    }
    step([&] { ps.SubsetTree().Update(); });
    if (io.DataAppend()) {
      // Appended rows: the current tab reads the grid again.
      step([&] {
        ps.MarkSelectedData(false);
        ps.TransferData(true);
      });
      io.DataAppend(false);
    }
  }

  bTransferred = true;
  if (!shown_) {
    step([&] {
      const int rows = ws_.LastDataRow() - ws_.FirstDataRow() + 1;
      const bool automatic = rows <= intAutoRefreshLimit;
      ps.MethodSettings().AutoUpdate(automatic);
      if (!automatic) {
        // Manual update (more rows than the automatic-refresh limit): the data the tree ticks
        // are selected all the same, as the automatic mode's first update selects them.
        ps.MarkSelectedData(false);
        ps.ShowNonSelectedSubsets();
        ps.HighlightSelectedSubsets();
      }
      SetPointers(ps, vbDefault);
    });
  }
  step([&] { pg::WriteCaptions(grid); });
  step([&] {
    ps.ActiveTitle("Results");
    ps.ColumnHeaders();
    if (rememberedRow < grid.Rows()) grid.Row(rememberedRow);
    ps.GridEditor().FrohlichColor();
  });
}

// --- Tools menu -----------------------------------------------------------------------------------
void cDataSheetProcessingState::ProcessingWorksheet() {
  // A step that meets a platform error (a focus refused) is skipped; any other failure is
  // reported as the loading's, and the command goes on.
  auto step = [this](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      if (!forms::IsStepFailure(e)) ReportLoadingFailure(sheet_.get(), e);
    }
  };
  step([&] {
    if (!ws_.RowValidationOn()) ws_.SwitchRowValidationOn();
  });
  if (!created_ || !sheet_) Create();
  frmOrvaneProcessingSheet& ps = *sheet_;
  step([&] { ps.Caption("Processing Worksheet" + ws_.WorksheetCaption().substr(std::min<std::size_t>(14, ws_.WorksheetCaption().size()))); });
  // The first opening fills the worksheet and draws its first tab under a progress window; a
  // Cancel there discards the half-filled worksheet and shows the data worksheet as it was.
  std::optional<LongRun> run;
  if (!shown_) run.emplace("Opening the processing worksheet");
  struct Clear {
    LongRun*& run;
    ~Clear() { run = nullptr; }
  } clear{openingRun_};
  openingRun_ = run ? &*run : nullptr;
  cFlexGridInterface& io = *ws_.GridController();
  const bool modifiedSinceTransfer = io.DataModifiedSinceLastTransfer();
  const bool lineAdded = io.DataLineAddedSinceLastTransfer(), append = io.DataAppend();
  bool bTransferred = false;
  TransferDataToProcessingSheet(bTransferred);
  if (run && bTransferred) run->Step(1, 5);
  const auto cancelled = [&] { return run && bTransferred && run->CancelAsked(); };
  if (bTransferred && !cancelled()) {
    step([&] {
      ps.FormInitialize(true);
      ps.Hide();
    });
    step([&] {
      ps.SubsetTree().NodeLabelDisplayDataSelected(bNodeLabelDisplayDataSelected);
      ps.AllowFloatingFrames(bAllowFloatingFrames);
      ps.MethodSettings().AllowWarningMessages(bAllowWarningMessages);
      ps.AllowWarningMessages2(bAllowWarningMessages2);
      ps.AutoRefreshLimit(intAutoRefreshLimit);
      ps.ResultsOutput().ShowDialogCopyDataToClipboard(bShowDialogCopyDataToClipboard);
      ps.MethodSettings().DisplayTextSize(intDisplayTextSize);
    });
    step([&] {
      // The worksheet shows in the data worksheet's place and window state (a child shown beside
      // a maximised one is maximised), so that its first drawing is made at the size it shows.
      if (ws_.WorksheetWindowState() == vbMaximized) ps.WindowState(vbMaximized);
      if (ps.WindowState() == vbNormal || ps.WindowState() == vbMaximized) ws_.PlaceOver(ps);
    });
    step([&] {
      if (ps.ActiveTab() == ProcessingTab::Stereonet) {
        ps.FormInitialize(false);
        ps.Resize();
      }
    });
    step([&] {
      // A later opening: the current tab reads the grid again and processes it; the first one
      // is the worksheet's first display, whose reading and drawing of the stereonet tab take
      // the rest of the run.
      if (shown_) {
        ps.TransferData(false);
        return;
      }
      struct Reports {
        cProcessingStereoInterface& stereo;
        ~Reports() { stereo.ReportTo({}); }
      } reports{ps.StereoEngine()};
      if (run) reports.stereo.ReportTo(PartOf(*run, 0.2, 1.0));
      ps.sstProcessing_Click(0);
    });
  }
  if (cancelled()) {
    openingRun_ = nullptr;
    run.reset();
    DiscardProcessingSheet();
    io.DataModifiedSinceLastTransfer(modifiedSinceTransfer);
    io.DataLineAddedSinceLastTransfer(lineAdded);
    io.DataAppend(append);
    ws_.ShowWorksheet();
    return;
  }
  if (bTransferred) {
    step([&] {
      ps.Show();
      ws_.HideWorksheet();
      shown_ = true;
      Grid& grid = ps.Ctl<Grid>("DataNew");
      if (grid.CanSetFocus()) grid.SetFocus();
      ps.GridEditor().FgHighlightRowNew();
    });
  }
  step([&] { ps.FormInitialize(false); });
  ws_.ShowProcessingTabCommands();
}

void cDataSheetProcessingState::OpenProcessingTab(int tab, bool bFocusGrid) {
  // The first step that fails ends the command.
  try {
    bool bTransferred = true;
    TransferDataToProcessingSheet(bTransferred);
    frmOrvaneProcessingSheet& ps = *sheet_;
    ps.SubsetTree().NodeLabelDisplayDataSelected(bNodeLabelDisplayDataSelected);
    ps.AllowFloatingFrames(bAllowFloatingFrames);
    ps.MethodSettings().AllowWarningMessages(bAllowWarningMessages);
    ps.AllowWarningMessages2(bAllowWarningMessages2);
    ps.AutoRefreshLimit(intAutoRefreshLimit);
    ps.Ctl<TabStrip>("sstProcessing").Tab(tab);
    ps.Show();
    if (bFocusGrid) ps.Ctl<Grid>("DataNew").SetFocus();
  } catch (const std::exception& e) {
    // A platform error (a focus refused) ends the opening quietly; any other failure is
    // reported as the loading's.
    if (!forms::IsStepFailure(e)) ReportLoadingFailure(sheet_.get(), e);
  }
}

