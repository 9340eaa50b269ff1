// The worksheet's entries into its subset tree: the checked subsets for the engines, and the
// update chain that runs the worksheet's steps after a change of selection.
#include "processing/frmOrvaneProcessingSheet.h"
#include "engines/PendingWork.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TreeView.h"
#include "processing/cProcessingSubsetTree.h"

std::string frmOrvaneProcessingSheet::SubsetUsed(bool bForFileName) { return oSubsetTree.Used(bForFileName); }

void frmOrvaneProcessingSheet::UntickRejectedSubsets(const std::string& rejectedIndex) {
  if (rejectedIndex.empty()) return;
  for (forms::TreeNode* node : Ctl<forms::TreeView>("tvwSubsetManager").Nodes()) {
    const std::string& key = node->Key();
    if (key.rfind("Subset", 0) == 0 && key.back() == rejectedIndex.back()) node->Checked(false);
  }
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
