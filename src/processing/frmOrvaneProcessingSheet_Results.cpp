// The results output's menus and dialogs wired to the results output part
// (cProcessingResultsOutput), which handles them: the results and data copies to the clipboard,
// the site and subset dialog, the graphic export and copy, the results file, printing and the
// results window.
#include "platform/forms/Menu.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingResultsOutput.h"

void frmOrvaneProcessingSheet::WireResults() {
  results_.CreateDialogs();
  results_.ResultCommentsDialog().cmdOK = [&results = results_] { results.ResultCommentsOK(); };
  results_.CopyDataDialog().ApplyCopyData = [&results = results_](bool data, bool subsets) {
    results.ApplyCopyData(data, subsets);
  };
  auto menu = [this](const char* name, auto handler) {
    Ctl<forms::Menu>(name).Click = [&results = results_, handler] { (results.*handler)(); };
  };
  menu("mnuEditCopyResultsHeader", &cProcessingResultsOutput::CopyResultsWithHeader);
  menu("mnuEditCopyResultsNoHeader", &cProcessingResultsOutput::CopyResultsWithoutHeader);
  menu("mnuGraphicsCopyResultsNoHeader", &cProcessingResultsOutput::CopyResultsWithoutHeader);
  menu("mnuDataCopyData", &cProcessingResultsOutput::CopyData);
  menu("mnuDataExtractToFile", &cProcessingResultsOutput::ExtractToFile);
  menu("mnuGraphicsExport", &cProcessingResultsOutput::ExportShownGraphic);
  menu("mnuGraphicsExportAll", &cProcessingResultsOutput::ExportAll);
  menu("mnuGraphicsExportGraphicResults", &cProcessingResultsOutput::ExportGraphicResults);
  menu("mnuGraphicsSetMinorIndexTo9", &cProcessingResultsOutput::RejectCurrentData);
  menu("mnuEditCopy", &cProcessingResultsOutput::Copy);
  menu("mnuGraphicsCopyToClipboard", &cProcessingResultsOutput::CopyGraphicsToClipboard);
  menu("mnuFileSaveResults", &cProcessingResultsOutput::SaveResults);
  menu("mnuFileSaveResultsGraphics", &cProcessingResultsOutput::SaveResultsAndGraphics);
  menu("mnuGraphicsSaveOrvaneGraphics", &cProcessingResultsOutput::SaveOrvaneGraphics);
  menu("mnuFilePrint", &cProcessingResultsOutput::Print);
  menu("mnuEditDisplayResults", &cProcessingResultsOutput::DisplayResults);
  Ctl<forms::Menu>("mnuEditCopy").Shortcut("Ctrl+Ins");
}
