/*
 * Ticks one minor subset number throughout the tree, reaching subset nodes through their set's
 * key.
 */
#include "processing/SubsetTicks.h"

#include <string>

#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"

void TickOnlyMinorSubset(forms::TreeView& tree, int minor) {
  for (forms::TreeNode* n : tree.Nodes()) {
    const std::string& key = n->Key();
    if (key.rfind("Set", 0) != 0) continue;
    // "Set3" gives "3", hence "Subset3,0" to "Subset3,9"; absent subsets are skipped.
    const std::string major = key.substr(3);
    for (int i = 0; i <= 9; ++i)
      if (forms::TreeNode* sub = tree.Node("Subset" + major + "," + std::to_string(i))) sub->Checked(i == minor);
  }
}
