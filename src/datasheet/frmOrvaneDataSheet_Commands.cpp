// The File and Data commands: Save, Save As, Append or insert from a file, reading and writing
// the file and the export of a selection forward to the file part; the data format conversion
// and the identifier reset to the data part. Closing the worksheet and printing it.
#include "datasheet/cDataSheetDataCommands.h"
#include "datasheet/cDataSheetFileCommands.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "datasheet/cDataSheetProcessingState.h"
#include "datasheet/frmDialog_DataFormatConversion.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/RuntimeError.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Printer.h"
#include "platform/services/Services.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;

bool frmOrvaneDataSheet::FileSave() { return files_.FileSave(); }
bool frmOrvaneDataSheet::FileSaveAs() { return files_.FileSaveAs(); }
void frmOrvaneDataSheet::AppendDataFromFile(int RowStartInsertingFile) { files_.AppendDataFromFile(RowStartInsertingFile); }
bool frmOrvaneDataSheet::LoadData(const std::string& strFileName, bool bAppend, int RowStartInsertingFile) {
  return files_.LoadData(strFileName, bAppend, RowStartInsertingFile);
}

bool frmOrvaneDataSheet::LoadCancelled() const { return files_.LoadCancelled(); }
bool frmOrvaneDataSheet::SaveData(const std::string& strFileName) { return files_.SaveData(strFileName); }
void frmOrvaneDataSheet::ExportSelection(frmOrvaneDataSheet& eDataSheet, bool bResults, int RotIndex) {
  files_.ExportSelection(eDataSheet, bResults, RotIndex);
}
void frmOrvaneDataSheet::TransferSolutions(const std::vector<SolutionRecord>& solutions) {
  files_.TransferSolutions(solutions);
}

void frmOrvaneDataSheet::mnuDataFormatConversion_Click() { data_.FormatConversion(); }
void frmOrvaneDataSheet::ConvertRowsDataFormat(const std::string& strFormat) { data_.ConvertRowsDataFormat(strFormat); }
void frmOrvaneDataSheet::mnuDataResetDataId_Click() { data_.ResetDataId(); }

void frmOrvaneDataSheet::Form_QueryUnload(int& Cancel, int) {
  // The digitiser this worksheet opened closes first, asking about its waiting data.
  if (fDataDigitize && !fDataDigitize->CloseFor(*this)) {
    Cancel = 2;
    return;
  }
  files_.QueryUnload(Cancel);
}

void frmOrvaneDataSheet::Form_Unload(int&) {
  if (fDataDigitize) fDataDigitize->CloseFor(*this);
  fDataDigitize = nullptr;
  UnloadNetDialogs();
  if (fDialog_DataFormatConversion && fDialog_DataFormatConversion->IsLoaded())
    fDialog_DataFormatConversion->UnloadForm();
  if (frmOrvaneProcessingSheet* ps = processing_.Sheet(); ps && ps->IsLoaded()) ps->UnloadForm(vbFormOwner);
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

void frmOrvaneDataSheet::ShowFormatConversion(const std::string& caption) {
  frmDialog_DataFormatConversion& dlg = *fDialog_DataFormatConversion;
  dlg.DataFormat = DefaultValues(2);
  dlg.Caption(caption);
  if (dlg.IsLoaded()) dlg.UnloadForm();
  dlg.Show(vbModeless);
}
