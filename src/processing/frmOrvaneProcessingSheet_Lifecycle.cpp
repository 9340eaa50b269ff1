// Write-back of the working indexes to the data worksheet, the close request and the end.
#include "datamodel/GridColumns.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/Application.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Step.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

void frmOrvaneProcessingSheet::WriteIndexesToDataSheet() {
  if (!DataSheet) return;
  auto& grid = Ctl<forms::Grid>("DataNew");
  cOrvaneFunctions functions;
  try {
    forms::Grid& data = DataSheet->DataGrid();
    for (int r = grid.FixedRows(); r <= grid.Rows() - 2; ++r) {
      if (grid.TextMatrix(r, pg::colSelected) == pg::Footer) continue;
      const std::string& link = grid.TextMatrix(r, pg::colLink);
      if (link.empty() || link.find_first_not_of("0123456789") != std::string::npos) continue;
      const int L = std::atoi(link.c_str());
      if (L < data.FixedRows() || L >= data.Rows()) continue;
      const std::string& id = grid.TextMatrix(r, pg::colId);
      const bool second = id.size() >= 2 && id.compare(id.size() - 2, 2, "-b") == 0;
      // The link must still name this datum: rows moved in the data worksheet since the fill
      // are not written into another datum's row.
      std::string base = id;
      if (id.size() >= 2 && (second || id.compare(id.size() - 2, 2, "-a") == 0) &&
          data.TextMatrix(L, dg::colId) != id)
        base = id.substr(0, id.size() - 2);
      if (data.TextMatrix(L, dg::colId) != base) continue;
      const int tmpCol = second ? dg::colSet2TempSubset : dg::colSet1TempSubset;
      const int workCol = second ? dg::colSet2WorkSubset : dg::colSet1WorkSubset;
      const std::string& tmp = grid.TextMatrix(r, pg::colTempIndex);
      if (tmp != data.TextMatrix(L, tmpCol)) data.TextMatrix(L, tmpCol, functions.IndexOut(tmp));
      const std::string& work = grid.TextMatrix(r, pg::colWorkingIndex);
      if (work != data.TextMatrix(L, workCol)) data.TextMatrix(L, workCol, functions.IndexOut(work));
    }
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);  // A cell that cannot be written is left as it was.
  }
  DataSheet->UpdateNodeProperties();
  if (bIndexChanged) {
    DataSheet->IndexModified(bIndexChanged);
    bIndexChanged = false;
  }
}

void frmOrvaneProcessingSheet::mnuFileSave_Click() { SaveThroughDataSheet(); }

bool frmOrvaneProcessingSheet::SaveThroughDataSheet() {
  WriteIndexesToDataSheet();
  if (!DataSheet) return false;
  const bool saved = DataSheet->HasFileOfItsOwn() ? DataSheet->Save() : DataSheet->SaveAs();
  // A failed or cancelled save keeps the worksheet modified, so closing asks again.
  if (saved) {
    bIndexChanged = false;
    solutions_.Modified(false);
    oSubsetTree.SelectionModified(false);
  }
  return saved;
}

void frmOrvaneProcessingSheet::mnuFileSaveAs_Click() {
  if (DataSheet) DataSheet->SaveAs();
}

void frmOrvaneProcessingSheet::Form_QueryUnload(int& cancel) {
  if (bIndexChanged || oSubsetTree.SelectionModified() || solutions_.Modified()) {
    const int answer = Services::MsgBox("Data has been modified, save file ?",
                                        vb::vbYesNoCancel | vb::vbExclamation, "Closing " + Caption());
    if (answer == vb::vbCancel) {
      cancel = 2;
      Visible(true);
      return;
    }
    if (answer == vb::vbYes) {
      bool saved = false;
      if (DataSheet) {
        WriteIndexesToDataSheet();
        saved = DataSheet->HasFileOfItsOwn() ? DataSheet->Save() : DataSheet->SaveAs();
      }
      if (!saved) {  // a failed or cancelled save keeps the worksheet and its flags
        cancel = 2;
        Visible(true);
        return;
      }
      bIndexChanged = false;
      solutions_.Modified(false);
      oSubsetTree.SelectionModified(false);
    } else {
      bIndexChanged = false;
      bool value = false;
      if (DataSheet) DataSheet->IndexModified(value);
    }
  }
  UnloadLoadedDialogs();
  WriteIndexesToDataSheet();
  // The first stored-tensor list of this worksheet's data file.
  UnloadFirstFormTagged("frmLoadTensor", strFilePathName);
  if (DataSheet) {
    cProcessingDataSheet* owner = DataSheet;
    owner->Close();
  }
  // The graphic options dialog the worksheet tagged with its path when it showed it.
  UnloadFirstFormTagged("frmDialog_ProcessingGraphicOptions", strFilePathName);
}

void frmOrvaneProcessingSheet::UnloadLoadedDialogs() {
  for (int i = 0; i < kDialogsInFront; ++i) {
    const auto d = static_cast<std::size_t>(i);
    if (!bDialogLoaded[d]) continue;
    switch (i) {
      // The floating boxes go through their own unload handling, which docks their frames again.
      case dlgDiederOptimisationSeparation: fDialog_DiederOptimisationSeparation_FormUnloaded(); break;
      case dlgShearOptimisationSeparation: fDialog_ShearOptimisationSeparation_FormUnloaded(); break;
      case dlgUncertainties: fDialog_Uncertainties_FormUnloaded(); break;
      default: {
        bDialogLoaded[d] = false;
        if (forms::Form* dialog = fDialogs[d]; dialog && dialog->IsLoaded()) dialog->UnloadForm();
        break;
      }
    }
  }
}

void frmOrvaneProcessingSheet::UnloadFirstFormTagged(const std::string& name, const std::string& tag) {
  for (forms::Form* f : forms::Application::Forms()) {
    if (f == this || f->Name() != name || f->Tag() != tag) continue;
    f->UnloadForm();
    return;
  }
}

void frmOrvaneProcessingSheet::Form_MouseMove() { RepositionLoadedFormsInFront(); }

void frmOrvaneProcessingSheet::Form_Terminate() {
  SettingsStore& store = Services::settings();
  const std::string app = "Orvane";
  store.SaveSetting(app, "ProcessingOptions", "IndexRejectedData", std::to_string(MethodOptions.IndexRejectedData));
  store.SaveSetting(app, "ProcessingOptions", "SortResults", gridEditor_.SortResults() ? "True" : "False");
  store.SaveSetting(app, "ProcessingOptions", "SortResultsAscending", gridEditor_.SortResultsAscending() ? "True" : "False");
  store.SaveSetting(app, "ProcessingOptions", "SlipTendency", Display.Method.SlipTendency ? "True" : "False");
}
