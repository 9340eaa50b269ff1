#pragma once
// The subsets of the rejected data: every subset node of the tree whose minor index is the
// rejected one ("Subset12,9" for "9") is unticked, so that what a separation or a reject command
// set apart is no longer taken in.
#include <string>

namespace forms {
class TreeView;
}

void UntickRejectedSubsets(forms::TreeView& tree, const std::string& rejectedIndex);
