// What the optimisation tab's commands ask of the worksheet itself (cProcessingShearCommandsSheetLink).
#include "processing/frmDialog_Uncertainties.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::RefillUncertaintiesBox(frmDialog_Uncertainties& box) { box.TransferForm(*this); }
