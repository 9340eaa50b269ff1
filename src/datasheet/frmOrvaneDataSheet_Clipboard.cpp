// The data worksheet's Cut, Copy, Copy All Properties and Paste: the handlers forward to the
// clipboard part.
#include "datasheet/cDataSheetClipboard.h"
#include "datasheet/frmOrvaneDataSheet.h"

void frmOrvaneDataSheet::mnuEditCopy_Click() { clipboard_.Copy(*this); }
void frmOrvaneDataSheet::mnuEditCut_Click() { clipboard_.Cut(*this); }
void frmOrvaneDataSheet::mnuEditCopyAllProperties_Click() { clipboard_.CopyAllProperties(*this); }
void frmOrvaneDataSheet::mnuEditPaste_Click() { clipboard_.Paste(*this); }
void frmOrvaneDataSheet::CopySelectionToClipboard() { clipboard_.CopySelection(*this); }
void frmOrvaneDataSheet::CutSelectionToClipboard() { clipboard_.CutSelection(*this); }
void frmOrvaneDataSheet::PasteClipboardText() { clipboard_.PasteClipboard(*this); }
void frmOrvaneDataSheet::ClearGridSelection() { cDataSheetClipboard::ClearSelection(fgData(), LastDataRow()); }
