// The worksheet's handlers of the results output: the results and data copies to the clipboard,
// the site and subset dialog, the graphic export and copy, the results file, printing and the
// results window. Each forwards to the results output part (cProcessingResultsOutput); the
// wiring of the menus and the dialogs stays here.
#include "platform/forms/Menu.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingResultsOutput.h"

void frmOrvaneProcessingSheet::WireResults() {
  results_.CreateDialogs();
  results_.ResultCommentsDialog().cmdOK = [this] { fDialog_ResultComments_cmdOK(); };
  results_.CopyDataDialog().ApplyCopyData = [this](bool data, bool subsets) {
    fDialog_CopyDataToClipboard_ApplyCopyData(data, subsets);
  };
  auto menu = [this](const char* name, void (frmOrvaneProcessingSheet::*handler)()) {
    Ctl<forms::Menu>(name).Click = [this, handler] { (this->*handler)(); };
  };
  menu("mnuEditCopyResultsHeader", &frmOrvaneProcessingSheet::mnuEditCopyResultsHeader_Click);
  menu("mnuEditCopyResultsNoHeader", &frmOrvaneProcessingSheet::mnuEditCopyResultsNoHeader_Click);
  menu("mnuGraphicsCopyResultsNoHeader", &frmOrvaneProcessingSheet::mnuEditCopyResultsNoHeader_Click);
  menu("mnuDataCopyData", &frmOrvaneProcessingSheet::mnuDataCopyData_Click);
  menu("mnuDataExtractToFile", &frmOrvaneProcessingSheet::mnuDataExtractToFile_Click);
  menu("mnuGraphicsExport", &frmOrvaneProcessingSheet::mnuGraphicsExport_Click);
  menu("mnuGraphicsExportAll", &frmOrvaneProcessingSheet::mnuGraphicsExportAll_Click);
  menu("mnuGraphicsExportGraphicResults", &frmOrvaneProcessingSheet::mnuGraphicsExportGraphicResults_Click);
  menu("mnuGraphicsSetMinorIndexTo9", &frmOrvaneProcessingSheet::mnuGraphicsSetMinorIndexTo9_Click);
  menu("mnuEditCopy", &frmOrvaneProcessingSheet::mnuEditCopy_Click);
  menu("mnuGraphicsCopyToClipboard", &frmOrvaneProcessingSheet::mnuGraphicsCopyToClipboard_Click);
  menu("mnuFileSaveResults", &frmOrvaneProcessingSheet::mnuFileSaveResults_Click);
  menu("mnuFileSaveResultsGraphics", &frmOrvaneProcessingSheet::mnuFileSaveResultsGraphics_Click);
  menu("mnuGraphicsSaveOrvaneGraphics", &frmOrvaneProcessingSheet::mnuGraphicsSaveOrvaneGraphics_Click);
  menu("mnuFilePrint", &frmOrvaneProcessingSheet::mnuFilePrint_Click);
  menu("mnuEditDisplayResults", &frmOrvaneProcessingSheet::mnuEditDisplayResults_Click);
  Ctl<forms::Menu>("mnuEditCopy").Shortcut("Ctrl+Ins");
}

// ---- Results text and copies ----------------------------------------------------------------------

void frmOrvaneProcessingSheet::fDialog_ResultComments_cmdOK() { results_.ResultCommentsOK(); }
void frmOrvaneProcessingSheet::mnuEditCopyResultsHeader_Click() { results_.CopyResultsWithHeader(); }
void frmOrvaneProcessingSheet::mnuEditCopyResultsNoHeader_Click() { results_.CopyResultsWithoutHeader(); }
void frmOrvaneProcessingSheet::mnuDataCopyData_Click() { results_.CopyData(); }
void frmOrvaneProcessingSheet::fDialog_CopyDataToClipboard_ApplyCopyData(bool bApplyToDataSelection,
                                                                        bool bApplyToSubsetSelection) {
  results_.ApplyCopyData(bApplyToDataSelection, bApplyToSubsetSelection);
}
void frmOrvaneProcessingSheet::mnuDataExtractToFile_Click() { results_.ExtractToFile(); }

// ---- Graphic export and copy ----------------------------------------------------------------------

void frmOrvaneProcessingSheet::mnuGraphicsExport_Click() { results_.ExportShownGraphic(); }
void frmOrvaneProcessingSheet::mnuGraphicsExportAll_Click() { results_.ExportAll(); }
void frmOrvaneProcessingSheet::ExportAllGraphics(const std::string& strBasePath, const std::string& strExtension,
                                                 bool bStereogramOnly) {
  results_.ExportAllGraphics(strBasePath, strExtension, bStereogramOnly);
}
void frmOrvaneProcessingSheet::mnuGraphicsExportGraphicResults_Click() { results_.ExportGraphicResults(); }
void frmOrvaneProcessingSheet::mnuGraphics_Click() { DataNew_LeaveCell(); }
void frmOrvaneProcessingSheet::mnuGraphicsSetMinorIndexTo9_Click() { results_.RejectCurrentData(); }
void frmOrvaneProcessingSheet::mnuEditCopy_Click() { results_.Copy(); }
void frmOrvaneProcessingSheet::mnuGraphicsCopyToClipboard_Click() { results_.CopyGraphicsToClipboard(); }

// ---- Results file, printing, results window -----------------------------------------------------

void frmOrvaneProcessingSheet::mnuFileSaveResults_Click() { results_.SaveResults(); }
void frmOrvaneProcessingSheet::mnuFileSaveResultsGraphics_Click() { results_.SaveResultsAndGraphics(); }
void frmOrvaneProcessingSheet::mnuGraphicsSaveOrvaneGraphics_Click() { results_.SaveOrvaneGraphics(); }
void frmOrvaneProcessingSheet::mnuFilePrint_Click() { results_.Print(); }
void frmOrvaneProcessingSheet::mnuEditDisplayResults_Click() { results_.DisplayResults(); }
