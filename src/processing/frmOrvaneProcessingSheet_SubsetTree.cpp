// The worksheet's entries into its subset tree: the checked subsets for the engines, and the
// update chain that runs the worksheet's steps after a change of selection.
#include "processing/frmOrvaneProcessingSheet.h"
#include "engines/PendingWork.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TreeView.h"
#include "processing/RejectedSubsets.h"
#include "processing/cProcessingSubsetTree.h"

std::string frmOrvaneProcessingSheet::SubsetUsed(bool bForFileName) { return oSubsetTree.Used(bForFileName); }

void frmOrvaneProcessingSheet::UntickRejectedSubsets(const std::string& rejectedIndex) {
  ::UntickRejectedSubsets(Ctl<forms::TreeView>("tvwSubsetManager"), rejectedIndex);
}




void frmOrvaneProcessingSheet::UpdateChain(bool bInitialDataNumber) {
  oSubsetTree.Update();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(bInitialDataNumber);
  flags.bUpdate = true;
}


void frmOrvaneProcessingSheet::ShowIndexChangeInTree() {
  oSubsetTree.Update();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  ShowUpdatePending(flags, &Ctl<forms::CommandButton>("cmdUpdate"), true);
}
