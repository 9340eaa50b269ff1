// The menus of the commands that rewrite working indexes (the index change and transfer dialogs,
// paste, rejection, the rejected-data index, the undo of an index copy) wired to the index commands
// part (cProcessingIndexCommands), which handles them.
#include "platform/forms/Menu.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingIndexCommands.h"

void frmOrvaneProcessingSheet::WireSubsets() {
  Ctl<forms::Menu>("mnuDataChangeSubsetIndex").Click = [&indexCommands = indexCommands_] {
    indexCommands.mnuDataChangeSubsetIndex_Click();
  };
  Ctl<forms::Menu>("mnuDataTransferSubsetIndex").Click = [&indexCommands = indexCommands_] {
    indexCommands.mnuDataTransferSubsetIndex_Click();
  };
  Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Click = [&indexCommands = indexCommands_] {
    indexCommands.mnuDataSetMinorIndexTo9_Click();
  };
  Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Click = [&indexCommands = indexCommands_] {
    indexCommands.mnuDataSetMinorIndexTo9_Click();
  };
  Ctl<forms::Menu>("mnuDataIndexRejectedData").Click = [&indexCommands = indexCommands_] {
    indexCommands.mnuDataIndexRejectedData_Click();
  };
  Ctl<forms::Menu>("mnuData").Click = [&indexCommands = indexCommands_] { indexCommands.mnuData_Click(); };
  Ctl<forms::Menu>("mnuEditPaste").Click = [&indexCommands = indexCommands_] { indexCommands.mnuEditPaste_Click(); };
  Ctl<forms::Menu>("mnuEditUndo").Click = [&indexCommands = indexCommands_] { indexCommands.mnuEditUndo_Click(); };
}

// ---- The undo record of the tree's checks -------------------------------------------------------------

