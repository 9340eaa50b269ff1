// The data worksheet's way to its processing worksheet: the transfer of the data, the Tools
// commands that open the processing worksheet and the handlers of its events.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetProcessingLink.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/Step.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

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
                   vb::vbExclamation, "Loading Processing Workshhet");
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

void frmOrvaneDataSheet::CreateProcessingSheet() {
  if (!processingLink_) processingLink_ = std::make_unique<cDataSheetProcessingLink>(*this);
  // A child window of the same frame, whose menus it shows while it is active.
  fOrvaneProcessingSheet = std::make_unique<frmOrvaneProcessingSheet>(MDIParent());
  fOrvaneProcessingSheet->DataSheet = processingLink_.get();
  fOrvaneProcessingSheet->MirrorRecentFiles();
  bProcessingSheetCreated = true;
}

void frmOrvaneDataSheet::HandNodePropertiesToProcessingSheet() {
  frmOrvaneProcessingSheet& ps = *fOrvaneProcessingSheet;
  ps.NodePropertiesExist(bNodePropertiesExist);
  for (int i = 0; i < 100; ++i) {
    ps.PrimaryNodeLabel(i, PrimaryNodeLabel[i]);
    ps.PrimaryNodeColor(i, static_cast<Color>(PrimaryNodeColor[i]));
    ps.PrimaryNodeChecked(i, PrimaryNodeChecked[i]);
    ps.PrimaryNodeStored(i, PrimaryNodeStored[i]);
    for (int j = 0; j < 10; ++j) {
      const int k = 10 * i + j;
      ps.SecondaryNodeLabel(k, SecondaryNodeLabel[k]);
      ps.SecondaryNodeColor(k, static_cast<Color>(SecondaryNodeColor[k]));
      ps.SecondaryNodeChecked(k, SecondaryNodeChecked[k]);
      ps.SecondaryNodeStored(k, SecondaryNodeStored[k]);
    }
  }
  ps.FillTreeView();
}

void frmOrvaneDataSheet::TransferDataToProcessingSheet(bool& bTransferred) {
  Grid& data = fgData();
  // The nets' option windows belong to the data worksheet and close as the processing one opens.
  UnloadNetDialogs();
  // Every data row must be valid.
  bool valid = false;
  try {
    valid = ValidateDataRows(data.FixedRows(), LastDataRow());
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);
    valid = false;
  }
  if (!valid) {
    Services::MsgBox("Invalid data remaining in the Data sheet", vb::vbExclamation,
                     "Transferring data to Processing sheet");
    bTransferred = false;
    return;
  }

  if (!bProcessingSheetCreated || !fOrvaneProcessingSheet) CreateProcessingSheet();
  frmOrvaneProcessingSheet& ps = *fOrvaneProcessingSheet;
  Grid& grid = ps.Ctl<Grid>("DataNew");
  cFlexGridInterface& io = *oFlexGridInterface;

  // Place: hidden, in the data worksheet's window state (and place once it has been shown).
  Step(ps, [&] {
    ps.Hide();
    ps.WindowState(WindowState());
    if (bProcessingSheetShown && ps.WindowState() == vbNormal) ps.Move(Left(), Top(), Width(), Height());
  });
  Step(ps, [&] {
    Hide();
    ps.ZOrder(0);
  });

  // Site values and settings, until the processing worksheet has been shown once.
  if (!bProcessingSheetShown) {
    Step(ps, [&] {
      ps.AutoRefreshLimit(intAutoRefreshLimit);
      SetPointers(ps, vbHourglass);
      ps.FilePathName(Tag());
      ps.Tag(Tag());
      ps.Ctl<forms::Menu>("mnuFileSave").Visible(Mnu("mnuFileSave").Visible());
      ps.Hemisphere(bHemisphere);
      ps.PROJECTION(bProjection);
      ps.MagneticDeclination(txtProperties(6).Text());
      ps.UncertaintiesAfterOptim(bUncertaintiesAfterOptim);
      ps.SiteId(txtProperties(1).Text());
      ps.SiteLong(txtProperties(7).Text());
      ps.SiteLat(txtProperties(8).Text());
      ps.SiteLocation(txtProperties(2).Text());
      ps.SiteContext(txtProperties(10).Text());
    });
  }
  const int rememberedRow = grid.Row();

  // First filling of the empty grid, or a refilling; the offer to save the data first.
  const bool firstFilling = grid.Rows() == grid.FixedRows() + 1;
  bool transferNeeded = false;
  auto offerToSave = [&](const std::string& text) {
    Step(ps, [&] {
      if (!io.DataModifiedSinceLastSave()) return;
      const int answer = Services::MsgBox(text, vb::vbYesNo + vb::vbExclamation,
                                          "Transferring " + Caption() + " to Processing Worksheet");
      if (answer == vb::vbYes) FileSave();
    });
  };
  if (firstFilling) {
    offerToSave("Data has been modified, save file before transferring?");
    Step(ps, [&] { ps.Ctl<TabStrip>("sstProcessing").Tab(1); });
    transferNeeded = true;
  } else if (io.DataModifiedSinceLastTransfer()) {
    offerToSave("Data has been modified, save file before transferring ?");
    transferNeeded = true;
    io.DataModifiedSinceLastTransfer(false);
  }

  const std::string zeroIndex = "0" + mOrvaneMain::DecimalSeparator + "0";
  // Working indexes: the undo copy, then the input index where the working index is empty.
  auto completeWorkingIndexes = [&] {
    for (int r = pg::kFirstDataRow; r < grid.Rows() - 1; ++r) {
      const std::string working = grid.TextMatrix(r, pg::colWorkingIndex);
      grid.TextMatrix(r, pg::colUndo, working);
      if (!oFunctions.IndexOut(working).empty()) continue;
      const std::string input = oFunctions.IndexOut(grid.TextMatrix(r, pg::colInputIndex));
      grid.TextMatrix(r, pg::colWorkingIndex, input.empty() ? zeroIndex : input);
    }
  };

  if (transferNeeded) {
    // The rows (every fill ends with its one footer row).
    Step(ps, [&] {
      ps.WriteDataRows(data.FixedRows(), LastDataRow(),
                       [&](int r, int c) { return data.TextMatrix(r, c); });
      io.DataLineAddedSinceLastTransfer(false);
    });
    if (firstFilling) {
      Step(ps, [&] {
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
      Step(ps, [&] { HandNodePropertiesToProcessingSheet(); });
    } else {
      Step(ps, [&] {
        if (file_.Appended()) HandNodePropertiesToProcessingSheet();
        else completeWorkingIndexes();
      });
      Step(ps, [&] {
        ps.MarkSelectedData(false);
        ps.ShowNonSelectedSubsets();
        ps.HighlightSelectedSubsets();
      });
    }
    Step(ps, [&] { ps.UpdateTreeView(); });
    if (io.DataAppend()) {
      // Appended rows: the current tab reads the grid again.
      Step(ps, [&] {
        ps.MarkSelectedData(false);
        ps.TransferData(true);
      });
      io.DataAppend(false);
    }
  }

  bTransferred = true;
  if (!bProcessingSheetShown) {
    Step(ps, [&] {
      const int rows = LastDataRow() - data.FixedRows() + 1;
      ps.AutoUpdate(rows <= intAutoRefreshLimit);
      SetPointers(ps, vbDefault);
    });
  }
  Step(ps, [&] { pg::WriteCaptions(grid); });
  Step(ps, [&] {
    ps.ActiveTitle("Results");
    ps.ColumnHeaders();
    if (rememberedRow < grid.Rows()) grid.Row(rememberedRow);
    ps.FrohlichColor();
  });
}

// --- Tools menu -----------------------------------------------------------------------------------
void frmOrvaneDataSheet::mnuToolsProcessingWorksheet_Click() {
  // A step that meets a control or a cell outside its range is skipped; any other failure is
  // reported as the loading's, and the command goes on.
  auto step = [this](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      if (!forms::IsStepFailure(e)) ReportLoadingFailure(fOrvaneProcessingSheet.get(), e);
    }
  };
  step([&] {
    if (!bDataValidation) mnuEditDataValidation_Click();
  });
  if (!bProcessingSheetCreated || !fOrvaneProcessingSheet) CreateProcessingSheet();
  frmOrvaneProcessingSheet& ps = *fOrvaneProcessingSheet;
  step([&] { ps.Caption("Processing Worksheet" + Caption().substr(std::min<std::size_t>(14, Caption().size()))); });
  bool bTransferred = false;
  TransferDataToProcessingSheet(bTransferred);
  if (bTransferred) {
    step([&] {
      ps.FormInitialize(true);
      ps.Hide();
    });
    step([&] {
      ps.NodeLabelDisplayDataSelected(bNodeLabelDisplayDataSelected);
      ps.AllowFloatingFrames(bAllowFloatingFrames);
      ps.AllowWarningMessages(bAllowWarningMessages);
      ps.AllowWarningMessages2(bAllowWarningMessages2);
      ps.intAutoRefreshLimit = intAutoRefreshLimit;
      ps.ShowDialogCopyDataToClipboard(bShowDialogCopyDataToClipboard);
      ps.DisplayTextSize(intDisplayTextSize);
    });
    step([&] {
      if (ps.WindowState() == vbNormal) ps.Move(Left(), Top(), Width(), Height());
    });
    step([&] {
      if (ps.CurrentTab() == 1) {
        ps.FormInitialize(false);
        ps.Resize();
      }
    });
    step([&] {
      // A later opening: the current tab reads the grid again and processes it; the first one
      // is the worksheet's first display.
      if (bProcessingSheetShown) ps.TransferData(false);
      else ps.sstProcessing_Click(0);
    });
    step([&] {
      ps.Show();
      Hide();
      bProcessingSheetShown = true;
      Grid& grid = ps.Ctl<Grid>("DataNew");
      if (grid.CanSetFocus()) grid.SetFocus();
      ps.FgHighlightRowNew();
    });
  }
  step([&] { ps.FormInitialize(false); });
  for (const char* item : {"mnuToolsSep0", "mnuToolsStereonet", "mnuToolsRoses", "mnuToolsStat", "mnuToolsPBT",
                           "mnuToolsRightDieder", "mnuToolsRotationalOptimisation", "mnuToolsRotations"})
    Mnu(item).Visible(true);
}

void frmOrvaneDataSheet::OpenProcessingTab(int tab, bool bFocusGrid) {
  // The first step that fails ends the command.
  try {
    bool bTransferred = true;
    TransferDataToProcessingSheet(bTransferred);
    frmOrvaneProcessingSheet& ps = *fOrvaneProcessingSheet;
    ps.NodeLabelDisplayDataSelected(bNodeLabelDisplayDataSelected);
    ps.AllowFloatingFrames(bAllowFloatingFrames);
    ps.AllowWarningMessages(bAllowWarningMessages);
    ps.AllowWarningMessages2(bAllowWarningMessages2);
    ps.intAutoRefreshLimit = intAutoRefreshLimit;
    ps.Ctl<TabStrip>("sstProcessing").Tab(tab);
    ps.Show();
    if (bFocusGrid) ps.Ctl<Grid>("DataNew").SetFocus();
  } catch (const std::exception& e) {
    // A control or a cell the opening meets outside its range ends it quietly; any other
    // failure is reported as the loading's.
    if (!forms::IsStepFailure(e)) ReportLoadingFailure(fOrvaneProcessingSheet.get(), e);
  }
}

void frmOrvaneDataSheet::mnuToolsStereonet_Click() { OpenProcessingTab(1, false); }
void frmOrvaneDataSheet::mnuToolsRoses_Click() { OpenProcessingTab(2, true); }
void frmOrvaneDataSheet::mnuToolsStat_Click() { OpenProcessingTab(3, true); }
void frmOrvaneDataSheet::mnuToolsPBT_Click() { OpenProcessingTab(4, true); }
void frmOrvaneDataSheet::mnuToolsRightDieder_Click() { OpenProcessingTab(5, true); }
void frmOrvaneDataSheet::mnuToolsRotationalOptimisation_Click() { OpenProcessingTab(6, true); }
void frmOrvaneDataSheet::mnuToolsRotations_Click() { OpenProcessingTab(9, true); }

// --- events of the processing worksheet -------------------------------------------------------------
void frmOrvaneDataSheet::fOrvaneProcessingSheet_IndexModified(bool& bIndexChanged) {
  if (oFlexGridInterface) oFlexGridInterface->DataModifiedSinceLastSave(bIndexChanged);
}

void frmOrvaneDataSheet::fOrvaneProcessingSheet_SubsetpropertiesChanged() {
  if (oFlexGridInterface) oFlexGridInterface->DataModifiedSinceLastSave(true);
}

void frmOrvaneDataSheet::fOrvaneProcessingSheet_UpdateNodeProperties() {
  PrimaryNodeLabel.fill("");
  PrimaryNodeColor.fill(0);
  PrimaryNodeChecked.fill(false);
  SecondaryNodeLabel.fill("");
  SecondaryNodeColor.fill(0);
  SecondaryNodeChecked.fill(false);
  PrimaryNodeStored.fill(false);
  SecondaryNodeStored.fill(false);
  if (!fOrvaneProcessingSheet) return;
  for (TreeNode* node : fOrvaneProcessingSheet->Ctl<TreeView>("tvwSubsetManager").Nodes()) {
    const std::string& key = node->Key();
    if (key.rfind("Subset", 0) == 0) {
      const long k = std::lround(mOrvaneMain::SingleFromString(key.substr(6)) * 10.0);
      if (k < 0 || k > 999) continue;
      SecondaryNodeLabel[static_cast<std::size_t>(k)] = node->Tag();
      SecondaryNodeColor[static_cast<std::size_t>(k)] = static_cast<long>(node->ForeColor());
      SecondaryNodeChecked[static_cast<std::size_t>(k)] = node->Checked();
      SecondaryNodeStored[static_cast<std::size_t>(k)] = true;
    } else if (key.rfind("Set", 0) == 0) {
      const long i = std::lround(mOrvaneMain::SingleFromString(key.substr(3)));
      if (i < 0 || i > 99) continue;
      PrimaryNodeLabel[static_cast<std::size_t>(i)] = node->Tag();
      PrimaryNodeColor[static_cast<std::size_t>(i)] = static_cast<long>(node->ForeColor());
      PrimaryNodeChecked[static_cast<std::size_t>(i)] = node->Checked();
      PrimaryNodeStored[static_cast<std::size_t>(i)] = true;
    }
  }
}
