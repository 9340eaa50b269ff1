/*
 * Turns subset tree nodes into the rows of a legend and decides which are drawn. Rows copies the
 * nodes into plain records, and Walk parses their keys into indices that look up the selected
 * counts. Walk hands qualifying rows to the caller's callbacks, and the count it returns feeds
 * MoreLine.
 */
#include "engines/mSubsetLegend.h"

#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/TreeNode.h"

namespace mSubsetLegend {

int SetIndex(const std::string& key) {
  if (key.rfind("Set", 0) != 0) return -1;
  const std::string rest = key.substr(3);
  if (!mOrvaneMain::IsNumericText(rest)) return -1;
  const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(rest));
  // The range test comes before the cast, so an accepted index always fits the 100 primary counts.
  return v >= 0 && v <= 99 ? static_cast<int>(v) : -1;
}

int SubsetCountIndex(const std::string& key) {
  if (key.rfind("Subset", 0) != 0) return -1;
  const std::string rest = key.substr(6);
  if (!mOrvaneMain::IsNumericText(rest)) return -1;
  // Rounding absorbs the single-precision error: "Subset3,4" reads as about 3.4000001, times ten
  // is 34.000001, giving 34.
  const double v = mOrvaneMain::RoundHalfEven(static_cast<double>(mOrvaneMain::SingleFromString(rest)) * 10.0);
  return v >= 0 && v <= 999 ? static_cast<int>(v) : -1;
}

std::vector<SubsetLegendRow> Rows(const std::vector<forms::TreeNode*>& nodes) {
  std::vector<SubsetLegendRow> rows;
  rows.reserve(nodes.size());
  for (const forms::TreeNode* n : nodes)
    rows.push_back({n->Key(), n->Text(), n->Checked(), static_cast<int>(n->ForeColor())});
  return rows;
}

int Walk(const std::vector<SubsetLegendRow>& rows, const std::array<int, 100>& primaryCounts,
         const std::array<int, 1000>& secondaryCounts, const std::function<bool()>& fits,
         const std::function<void(const SubsetLegendEntry&)>& draw) {
  int notShown = 0;
  int currentSet = -1;
  for (const SubsetLegendRow& n : rows) {
    const std::string& key = n.Key;
    SubsetLegendEntry e;
    // The entry points into the caller's rows, so it is valid only while they live.
    e.Row = &n;
    if (key.rfind("Set", 0) == 0) {
      const int i = SetIndex(key);
      if (i < 0 || !n.Checked || primaryCounts[static_cast<std::size_t>(i)] <= 0) continue;
      if (!fits()) {
        ++notShown;
        continue;
      }
      const auto c = static_cast<long long>(n.Colour);
      e.IsSet = true;
      e.Major = i;
      e.OwnColour = c > 0;
      // With -1 no later minor subset matches, since k / 10 is never negative.
      currentSet = e.OwnColour ? -1 : i;
      draw(e);
    } else if (key.rfind("Subset", 0) == 0) {
      const int k = SubsetCountIndex(key);
      // For k = 34 the current set must be 3.
      if (k < 0 || k / 10 != currentSet || !n.Checked || secondaryCounts[static_cast<std::size_t>(k)] <= 0)
        continue;
      if (!fits()) {
        ++notShown;
        continue;
      }
      e.Major = k / 10;
      e.Minor = k % 10;
      draw(e);
    }
  }
  return notShown;
}

std::string MoreLine(int notShown) {
  // A count of 0 gives "0 more items not shown".
  return notShown == 1 ? "1 more idem not shown" : std::to_string(notShown) + " more items not shown";
}

}  // namespace mSubsetLegend
