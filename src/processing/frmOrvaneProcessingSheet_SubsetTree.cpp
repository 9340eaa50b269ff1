// The subset tree's handlers and the worksheet's entries into it: each forwards to the owned
// subset tree; the update chain runs the worksheet's steps after a change of selection.
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSubsetTree.h"

int frmOrvaneProcessingSheet::NodeNumber(const std::string& workingIndex) {
  return cProcessingSubsetTree::NodeNumber(workingIndex);
}

int frmOrvaneProcessingSheet::SubsetNodeNumber(const std::string& key) {
  return cProcessingSubsetTree::SubsetNodeNumber(key);
}

void frmOrvaneProcessingSheet::FillTreeView() { oSubsetTree.Fill(); }

void frmOrvaneProcessingSheet::UpdateTreeView() { oSubsetTree.Update(); }

std::string frmOrvaneProcessingSheet::SubsetUsed(bool bForFileName) { return oSubsetTree.Used(bForFileName); }




void frmOrvaneProcessingSheet::UpdateChain(bool bInitialDataNumber) {
  UpdateTreeView();
  MarkSelectedData(false);
  ShowNonSelectedSubsets();
  HighlightSelectedSubsets();
  TransferData(bInitialDataNumber);
  flags.bUpdate = true;
}

