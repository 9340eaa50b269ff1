/*
 * Matches nodes by their key, not by their caption, and only ever unticks; an empty index returns
 * before the tree is looked at.
 */
#include "processing/RejectedSubsets.h"

#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/cSubsetIndexRules.h"

void UntickRejectedSubsets(forms::TreeView& tree, const std::string& rejectedIndex) {
  if (rejectedIndex.empty()) return;
  for (forms::TreeNode* node : tree.Nodes()) {
    const std::string& key = node->Key();
    if (key.rfind("Subset", 0) == 0 && cSubsetIndexRules::MinorPart(key) == rejectedIndex) node->Checked(false);
  }
}
