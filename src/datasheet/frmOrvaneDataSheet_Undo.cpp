// The data worksheet's one-level Undo: the undo part puts back its last recorded step.
#include "datasheet/frmOrvaneDataSheet.h"

void frmOrvaneDataSheet::mnuEditUndo_Click() { undo_.Undo(); }
