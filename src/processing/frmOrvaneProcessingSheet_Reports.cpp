// The solution reports are made by the reports part (cProcessingReports), which the solution
// management window calls through Reports(); the worksheet runs a tab for it.
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingReports.h"

void frmOrvaneProcessingSheet::RunTabForReport(int tab) { reports_.RunTab(tab); }
