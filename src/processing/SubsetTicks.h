#pragma once
// Ticks of the subset tree set from code (the tree's own check handler does not run for them).

namespace forms {
class TreeView;
}

// In every set of the tree, minor subset minor (0 to 9) ticked and the set's other subsets
// unticked; set nodes keep their ticks.
void TickOnlyMinorSubset(forms::TreeView& tree, int minor);
