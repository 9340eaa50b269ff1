// The data worksheet's Cut, Copy, Copy All Properties and Paste: the handlers forward to the
// clipboard part.
#include "datasheet/cDataSheetClipboard.h"
#include "datasheet/frmOrvaneDataSheet.h"

void frmOrvaneDataSheet::mnuEditCopy_Click() { clipboard_.Copy(); }
void frmOrvaneDataSheet::mnuEditCut_Click() { clipboard_.Cut(); }
void frmOrvaneDataSheet::mnuEditCopyAllProperties_Click() { clipboard_.CopyAllProperties(); }
void frmOrvaneDataSheet::mnuEditPaste_Click() { clipboard_.Paste(); }
void frmOrvaneDataSheet::CopySelectionToClipboard() { clipboard_.CopySelection(); }
void frmOrvaneDataSheet::CutSelectionToClipboard() { clipboard_.CutSelection(); }
void frmOrvaneDataSheet::PasteClipboardText() { clipboard_.PasteClipboard(); }
void frmOrvaneDataSheet::ClearGridSelection() { cDataSheetClipboard::ClearSelection(fgData(), LastDataRow()); }
