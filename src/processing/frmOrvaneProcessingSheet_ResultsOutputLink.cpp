// What the results output asks of the worksheet's window: to be on show for a redraw of the
// stereonet tab, and to be printed.
#include "platform/services/Printer.h"
#include "platform/services/Services.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::ShowWorksheet() {
  if (!Visible()) Visible(true);
}

void frmOrvaneProcessingSheet::PrintWorksheet() { Services::printer().PrintForm(*this); }
