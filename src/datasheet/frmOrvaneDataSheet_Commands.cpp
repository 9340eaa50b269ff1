// The File commands (Save, Save As, Append or insert from a file), closing the worksheet, the
// data format conversion and the identifier reset.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetFile.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmDialog_DataFormatConversion.h"
#include "datasheet/frmDialog_DataIdInitialize.h"
#include "datasheet/frmDialog_NonComptaibleDataFormat.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/CommonDialog.h"
#include "platform/forms/RuntimeError.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Printer.h"
#include "platform/services/Services.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::string ErrorText(const std::exception& e) { return e.what(); }
}  // namespace

// --- Save -------------------------------------------------------------------------------------
bool frmOrvaneDataSheet::FileSave() {
  // A worksheet with no file of its own, or whose file has no writer here, saves through Save As.
  if (file_.NoFileOfItsOwn() || !HasWriter(file_.Path())) return FileSaveAs();
  const std::string written = SaveSteps(file_.Path());
  if (written.empty()) return false;
  if (written != file_.Path()) TakeNewPath(written);
  return true;
}

std::string frmOrvaneDataSheet::SaveSteps(const std::string& path) {
  try {
    Grid& grid = fgData();
    if (txtEdit().Visible()) {
      grid.Text(txtEdit().Text());
      grid.SetFocus();
    }
    if (grid.Rows() > grid.FixedRows() + intFooterRows + 1) {
      if (ValidateDataRows(grid.FixedRows(), LastDataRow())) {
        txtMsg().Text("All data validated");
      } else {
        int filled = 0;
        for (int c = colOr1A; c <= colOr2B && filled < 2; ++c)
          if (!grid.TextMatrix(LastDataRow(), c).empty()) ++filled;
        if (filled == 2 &&
            Services::MsgBox("Invalid data remaining in the database !\nSave anyway?",
                             vb::vbYesNo + vb::vbExclamation, "Saving data") != vb::vbYes)
          return "";
      }
    }
    std::string target = path;
    if (Upper(oFileName.GetFileExtension(path)) == ".DAT") {
      const int answer = Services::MsgBox(
          "Saving file in .DAT format will result in the loose of information\n"
          "Do you accept to save it into .OVX format?",
          vb::vbYesNo, "Converting .DAT file into .OVX");
      if (answer == vb::vbYes) {
        target = oFileName.GetFilePathName(path) + ".ovx";
        if (FileExists(target) &&
            Services::MsgBox(target + "  already exists.\nDo want to replace it ?", vb::vbYesNo,
                             "Saving file As") != vb::vbYes)
          return "";
      } else {
        const std::string format = txtProperties(15).Text();
        bool differs = false;
        for (int r = grid.FixedRows(); r <= LastDataRow() && !differs; ++r)
          if (!IsDeletedRow(grid, r) && grid.TextMatrix(r, colFormat) != format) differs = true;
        if (differs) {
          frmDialog_NonComptaibleDataFormat dlg;
          dlg.DataFormat = format;
          dlg.Show(vbModal);
          txtProperties(15).Text(dlg.DataFormat);
          if (dlg.Response == 6) {
            ConvertRowsDataFormat(dlg.DataFormat);
            return "";
          }
          if (dlg.Response != 5) return "";
        }
      }
    }
    return SaveData(target) ? target : "";
  } catch (const std::exception& e) {
    Services::MsgBox("Error while saving file " + path + "\nError number 0\nDescription " + ErrorText(e),
                     vb::vbExclamation, "Menu File Save");
    return "";
  }
}

void frmOrvaneDataSheet::TakeNewPath(const std::string& path) {
  const std::string oldTag = Tag();
  Mnu("mnuFileSave").Visible(true);
  for (Form* f : Application::Forms())
    if (f->Name() == "frmOrvaneProcessingSheet" && f->Tag() == oldTag)
      if (auto* ps = dynamic_cast<frmOrvaneProcessingSheet*>(f)) {
        if (Control* save = ps->Find("mnuFileSave")) save->Visible(true);
        ps->FilePathName(path);
      }
  FilePathName(path);
  file_.NoFileOfItsOwn(false);
  if (frame_) {
    frame_->CurrentFilePath(oFileName.GetFilePath(path));
    frame_->AddRecentFile(path);
  }
}

// --- Save As ------------------------------------------------------------------------------------
bool frmOrvaneDataSheet::FileSaveAs() {
  if (!frame_) return false;
  CommonDialog& cdl = frame_->cdlOrvane();
  std::string ext = oFileName.GetFileExtension(file_.Path());
  std::string proposed = file_.Path();
  if (oFileName.GetFileName(file_.Path()).substr(0, 10) == "Datasheet_" &&
      !txtProperties(1).Text().empty() && txtProperties(1).Text() != strDefaultOutcropCode)
    proposed = cDataSheetFile::SafeFileName(txtProperties(1).Text()) + ext;
  const std::string folder = oFileName.GetFilePath(proposed);
  cdl.InitDir(folder.empty() ? frame_->DefaultFilePath() : frame_->CurrentFilePath());
  cdl.DialogTitle("Saving Data File As");
  cdl.Filter(cDataSheetFile::SaveAsFilter());
  // A file without a writer here is proposed as the own data file.
  const std::string upper = Upper(ext);
  if (!HasWriter(file_.Path()) && upper != ".XLS" && upper != ".TSV" && upper != ".RGF") ext = ".ovx";
  cdl.DefaultExt(ext.empty() ? "" : ext.substr(1));
  if (!proposed.empty()) {
    cdl.FileName(proposed);
    if (const int index = cDataSheetFile::FilterIndexOf(Upper(ext))) cdl.FilterIndex(index);
    const bool rgf = Upper(ext) == ".RGF";
    Ctl<VScrollBar>("VScroll1").Enabled(!rgf);
    txtProperties(6).Enabled(!rgf);
  }
  cdl.CancelError(false);
  cdl.FileName(oFileName.GetFilePathName(cdl.FileName()));
  if (!cdl.ShowSave()) return false;
  try {
    const int index = cdl.FilterIndex();
    const std::string chosen = index >= 1 && index <= 7
                                   ? oFileName.GetFilePathName(cdl.FileName()) + cDataSheetFile::SaveAsExtension(index)
                                   : proposed;
    if (FileExists(chosen) &&
        Services::MsgBox(chosen + "  already exists.\nDo want to replace it ?", vb::vbYesNo,
                         "Saving file As") != vb::vbYes)
      return false;
    if (Upper(ext) != ".DAT" && Upper(oFileName.GetFileExtension(chosen)) == ".DAT" &&
        Services::MsgBox("This might cause some lost in the data\nDo you want to proceed?",
                         vb::vbYesNo + vb::vbExclamation,
                         "Saving data in Orvane for DOS format (*.dat)") != vb::vbYes)
      return false;
    if (!HasWriter(chosen)) {
      Services::MsgBox("Error while saving file as " + chosen +
                           "\nError number 0\nDescription This format cannot be written yet",
                       vb::vbExclamation, "Menu File SaveAs");
      return false;
    }
    // The worksheet takes the new name only once the file is written.
    const std::string written = SaveSteps(chosen);
    if (written.empty()) return false;
    TakeNewPath(written);
    return true;
  } catch (const std::exception& e) {
    Services::MsgBox("Error while saving file as " + file_.Path() + "\nError number 0\nDescription " +
                         ErrorText(e),
                     vb::vbExclamation, "Menu File SaveAs");
    return false;
  }
}

// --- Append or insert ---------------------------------------------------------------------------
void frmOrvaneDataSheet::AppendDataFromFile(int RowStartInsertingFile) {
  if (!frame_) return;
  std::string path;
  try {
    CommonDialog& cdl = frame_->cdlOrvane();
    cdl.InitDir(frame_->CurrentFilePath() + "/");
    cdl.Filter(cDataSheetFile::AppendFilter());
    cdl.Flags(4100);
    cdl.CancelError(false);
    cdl.DialogTitle("Appending Orvane file to existing data");
    if (!cdl.ShowOpen()) return;
    path = cdl.FileName();
  } catch (const std::exception& e) {
    Services::MsgBox("Error while Appending/Inserting file\n" + ErrorText(e));
    return;
  }
  const std::string name = oFileName.GetFileName(path) + oFileName.GetFileExtension(path);
  if (!LoadData(path, true, RowStartInsertingFile)) return;
  Caption(Caption() + "[" + name + "]");
  file_.Appended(true);
  undo_.RecordAppendedFile(fgData().Row(), oDataSheetInterface->RowsRead());
  Mnu("mnuEditUndo").Visible(true);
  oFlexGridInterface->DataAppend(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount()));
}

// --- closing ------------------------------------------------------------------------------------
void frmOrvaneDataSheet::Form_QueryUnload(int& Cancel, int) {
  // The digitiser this worksheet opened closes first, asking about its waiting data.
  if (fDataDigitize && !fDataDigitize->CloseFor(*this)) {
    Cancel = 2;
    return;
  }
  if (!oFlexGridInterface || !oFlexGridInterface->DataModifiedSinceLastSave()) return;
  const int answer = Services::MsgBox("Data has been modified, save file ?",
                                      vb::vbYesNoCancel + vb::vbExclamation, "Closing " + Caption());
  if (answer == vb::vbCancel) {
    Cancel = 2;
    return;
  }
  if (answer != vb::vbYes) return;
  const bool saved = (file_.NoFileOfItsOwn() || !HasWriter(file_.Path())) ? FileSaveAs()
                                                                      : SaveData(file_.Path());
  // A save that wrote nothing keeps the worksheet open and modified.
  if (!saved) Cancel = 2;
}

void frmOrvaneDataSheet::Form_Unload(int&) {
  if (fDataDigitize) fDataDigitize->CloseFor(*this);
  fDataDigitize = nullptr;
  UnloadNetDialogs();
  if (fDialog_DataFormatConversion && fDialog_DataFormatConversion->IsLoaded())
    fDialog_DataFormatConversion->UnloadForm();
  if (fOrvaneProcessingSheet && fOrvaneProcessingSheet->IsLoaded()) fOrvaneProcessingSheet->UnloadForm();
}

// --- Change Format ------------------------------------------------------------------------------
void frmOrvaneDataSheet::mnuDataFormatConversion_Click() {
  Grid& grid = fgData();
  UndoRecordAllRows("FormatConversion");
  if (!bDataValidation) mnuEditDataValidation_Click();
  oFlexGridInterface->RowNeedsValidation(true);
  frmDialog_DataFormatConversion& dlg = *fDialog_DataFormatConversion;
  dlg.DataFormat = strDefaultValues[2];
  dlg.Caption(std::string("Converting data format") +
              (grid.RowSel() == grid.Row() ? " (All data)" : " (Selected data only)"));
  if (dlg.IsLoaded()) dlg.UnloadForm();
  dlg.Show(vbModeless);
}

void frmOrvaneDataSheet::ConvertRowsDataFormat(const std::string& strFormat) {
  Grid& grid = fgData();
  int r = 0;
  try {
    const bool valid = strFormat.size() == 2 && strFormat[0] >= '1' && strFormat[0] <= '4' &&
                       strFormat[1] >= '1' && strFormat[1] <= '4';
    if (strFormat == "00") {
      Services::MsgBox("Invalid Output data format", vb::vbExclamation, "Conversion of data format");
    } else if (valid) {
      const bool whole = grid.RowSel() == grid.Row();
      int first = grid.FixedRows(), last = LastDataRow();
      if (!whole) {
        first = std::min(grid.Row(), grid.RowSel());
        last = std::min(std::max(grid.Row(), grid.RowSel()), LastDataRow());
      }
      grid.Redraw(false);
      cDataConversion& conv = *oConversion;
      // Rows that the requested format cannot hold are left as they were and named afterwards.
      std::vector<std::string> kept;
      for (r = first; r <= last; ++r) {
        if (IsDeletedRow(grid, r)) continue;
        const std::string rowFormat = grid.TextMatrix(r, colFormat);
        const std::string sense = grid.TextMatrix(r, colSlipSense);
        if (rowFormat.size() != 2 || rowFormat[0] < '1' || rowFormat[0] > '4' || rowFormat[1] < '1' ||
            rowFormat[1] > '4') {
          kept.push_back(grid.TextMatrix(r, colId));
          continue;
        }
        conv.OutDataFormat(strFormat);
        conv.InDataFormat(rowFormat);
        conv.DataType(grid.TextMatrix(r, colType));
        conv.Ori1A(grid.TextMatrix(r, colOr1A));
        conv.Ori1B(grid.TextMatrix(r, colOr1B));
        conv.Ori2A(grid.TextMatrix(r, colOr2A));
        conv.Ori2B(grid.TextMatrix(r, colOr2B));
        conv.SingleSlip(sense);
        conv.ConvertRow();
        if (!conv.KeepsRow()) {
          kept.push_back(grid.TextMatrix(r, colId));
          continue;
        }
        grid.TextMatrix(r, colFormat, conv.OutDataFormat());
        grid.TextMatrix(r, colOr1A, conv.Ori1A());
        grid.TextMatrix(r, colOr1B, conv.Ori1B());
        grid.TextMatrix(r, colOr2A, conv.Ori2A());
        grid.TextMatrix(r, colOr2B, conv.Ori2B());
        grid.TextMatrix(r, colSlipSense, conv.SenseCell(sense));
        oFlexGridInterface->SetBGColor(grid, r);
      }
      grid.Redraw(true);
      oValidation->DataFormat(grid.TextMatrix(grid.Row(), colFormat));
      oValidation->DataType(grid.TextMatrix(grid.Row(), colType));
      oValidation->DataCol(grid.Col());
      if (whole) {
        Ctl<ComboBox>("cboPlanes").ListIndex(strFormat[0] - '1');
        Ctl<ComboBox>("cboLines").ListIndex(strFormat[1] - '1');
      }
      if (kept.empty()) {
        txtMsg().Text(whole ? "All data validated and converted" : "Selected data validated and converted");
      } else {
        std::string ids;
        for (const std::string& id : kept) ids += (ids.empty() ? "" : ", ") + id;
        txtMsg().Text(std::to_string(kept.size()) + " data could not be converted and were left as they were");
        Services::MsgBox("These data cannot be written in format " + strFormat +
                             " and were left as they were:\n" + ids,
                         vb::vbExclamation, "Conversion of data format");
      }
      // The rows changed: both modification flags.
      oFlexGridInterface->DataModifiedSinceLastSave(true);
      oFlexGridInterface->DataModifiedSinceLastTransfer(true);
    }
    oFlexGridInitialize->GridDataLabel(grid);
    txtFormula().Text(grid.Text());
    Ctl<TextBox>("txtDataType").Text(oValidation->DataTypeDescription());
    Ctl<TextBox>("txtDataFormat").Text(oValidation->DataFormatDescription());
    Ctl<TextBox>("txtDataObject").Text(oValidation->DataObjectDescription());
    if (Visible()) grid.SetFocus();
  } catch (const std::exception& e) {
    grid.Redraw(true);
    Services::MsgBox("Error while converting format" + std::to_string(r) + "\nError number 0\nDescription " +
                         ErrorText(e),
                     vb::vbExclamation, "FrmOrvaneDataSheet");
  }
}

// --- Reset Id -----------------------------------------------------------------------------------
void frmOrvaneDataSheet::mnuDataResetDataId_Click() {
  Grid& grid = fgData();
  try {
    undo_.RecordIds(grid, grid.FixedRows(), LastDataRow());
    Mnu("mnuEditUndo").Visible(true);
    Mnu("mnuEditSep1").Visible(true);

    int first = grid.FixedRows(), last = LastDataRow();
    std::string prefix = txtProperties(1).Text();
    long start = 1;
    if (!(grid.ColSel() == grid.Col() && grid.RowSel() == grid.Row())) {
      first = std::min(grid.Row(), grid.RowSel());
      last = std::min(std::max(grid.Row(), grid.RowSel()), LastDataRow());
      const std::string id = grid.TextMatrix(first, colId);
      size_t p = id.size();
      while (p > 0 && std::isdigit(static_cast<unsigned char>(id[p - 1]))) --p;
      if (p == id.size()) {
        prefix.clear();
        start = 0;
      } else {
        start = std::atol(id.substr(p, 9).c_str());
        prefix = p == 0 ? txtProperties(1).Text() : id.substr(0, p - 1);
      }
    }
    frmDialog_DataIdInitialize dlg;
    dlg.IdPrefix(prefix);
    dlg.IdIndex(start);
    dlg.validateData(bDataValidation);
    dlg.Show(vbModal);
    const std::string response = dlg.Response();
    if (response == "ChangeID") {
      prefix = dlg.strIdPrefix;
      start = dlg.IdIndex();
    } else if (response == "AddPrefix") {
      prefix = dlg.strIdPrefix;
    } else {
      return;
    }
    bool rewrite = true;
    if (first == grid.FixedRows() && last == LastDataRow())
      rewrite = Services::MsgBox("You will affect Id's of all data\nDo you really want to ?",
                                 vb::vbOKCancel + vb::vbExclamation, "Resetting data ID") == vb::vbOK;
    if (rewrite) {
      if (!prefix.empty()) prefix += "-";
      long n = start;
      for (int r = first; r <= last; ++r) {
        if (IsDeletedRow(grid, r)) continue;
        const std::string id = response == "ChangeID" ? prefix + std::to_string(n++)
                                                      : prefix + grid.TextMatrix(r, colId);
        grid.TextMatrix(r, colId, id);
        grid.TextMatrix(r, colIdSortKey, IdSortKey(id));
      }
      oFlexGridInterface->DataModifiedSinceLastSave(true);
      oFlexGridInterface->DataModifiedSinceLastTransfer(true);
    }
    if (dlg.validateData()) {
      bDataValid = false;
      ValidateDataRows(first, last);
    }
  } catch (const std::exception& e) {
    Services::MsgBox("Error while resetting data Id\n" + ErrorText(e), vb::vbExclamation,
                     "Resetting data ID");
  }
}

void frmOrvaneDataSheet::mnuFilePrint_Click() {
  if (!frame_) return;
  CommonDialog& cdl = frame_->cdlOrvane();
  try {
    cdl.Flags(vb::cdlPDReturnDC);
    cdl.CancelError(true);
    cdl.ShowPrinter();
    cdl.CancelError(false);
  } catch (const forms::RuntimeError& e) {
    cdl.CancelError(false);
    // Cancelling the printer dialog prints nothing and is no error.
    if (e.Number() != forms::RuntimeError::kCancel)
      Services::MsgBox("Error " + std::to_string(e.Number()) + " while printing \n" + e.Description(),
                       vb::vbExclamation, "Menu File Print");
    return;
  }
  // The printer takes the orientation and the number of copies chosen in its dialog and prints
  // the copies of the one job; a failure while printing is ignored.
  Services::printer().PrintForm(*this);
}
