// What the worksheet's subset tool windows ask of it.
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::ShowIndexChangeAwaitingUpdate() { ShowIndexChangeInTree(); }
