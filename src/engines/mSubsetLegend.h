#pragma once
// The walk over the subset tree that every subset legend makes: which sets and minor subsets are
// listed, in tree order, and how many listed rows did not fit. A set is listed when it is checked
// and holds selected data; a minor subset when it is checked, holds selected data and belongs to
// the set listed last, a set without a colour of its own (a set with its own colour stands for
// all its minor subsets). The drawing of the rows is the caller's.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace forms {
class TreeNode;
}

// One node of the subset tree as a legend lists it, handed over by the worksheet.
struct SubsetLegendRow {
  std::string Key;       // "Set<i>" or "Subset<i>,<j>"; any other key is never listed
  std::string Text;      // the label shown in the tree
  bool Checked = false;  // ticked in the tree
  int Colour = 0;        // the node's colour, 0xBBGGRR; 0 or less: a set without its own colour
};

struct SubsetLegendEntry {
  const SubsetLegendRow* Row = nullptr;
  bool IsSet = false;
  int Major = 0;         // major subset index, 0 to 99
  int Minor = -1;        // minor subset index, 0 to 9; -1 for a set
  bool OwnColour = false;  // a set whose colour stands for its minor subsets
};

namespace mSubsetLegend {

// The major index of a key "Set<i>", the count index (major × 10 + minor) of a key
// "Subset<i>,<j>" (read as a number with either decimal sign); -1 for any other key.
int SetIndex(const std::string& key);
int SubsetCountIndex(const std::string& key);

// The tree's nodes in order, as the legends take them.
std::vector<SubsetLegendRow> Rows(const std::vector<forms::TreeNode*>& nodes);

// Visits rows in order; for each row that qualifies, fits() says whether it still has room:
// draw(entry) when it has, else the row is counted as not shown. Returns the rows not shown.
int Walk(const std::vector<SubsetLegendRow>& rows, const std::array<int, 100>& primaryCounts,
         const std::array<int, 1000>& secondaryCounts, const std::function<bool()>& fits,
         const std::function<void(const SubsetLegendEntry&)>& draw);

// The closing line for rows not shown: "1 more idem not shown", "N more items not shown".
std::string MoreLine(int notShown);

}  // namespace mSubsetLegend
