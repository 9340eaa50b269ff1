/*
 * Keeps one fixed table of the graphs that can be exported and answers questions about it: All,
 * OfTab and ForExportAll hand out entries, and Suffix joins an entry with the worksheet's current
 * state into a file-name ending. The lists hold pointers into the table, which has static storage,
 * so they stay valid for the whole run and nobody frees them. Table order is the search order of
 * All and OfTab, while OrderAll decides the order of ForExportAll. Nothing here touches a control
 * or an engine, so the caller fills SuffixContext before asking for a suffix.
 */
#include "processing/ProcessingGraphs.h"

#include <algorithm>

namespace ProcessingGraphs {

namespace {

using E = Engine;
using D = Draw;
using V = Variant;

// Tab, picture, index, suffix alone, suffix in all, variant, engine, member, argument, text index,
// order in all, left out for nets only, copied.
const Graph kGraphs[] = {
    {1, "pctStereonet", 0, "_Stereo", "_Stereo", V::None, E::Stereo, D::StereoPlot, 0, 0, 0, false, true},
    {1, "pctStereonet", 1, "_Stereo_SubsetLegend", "_Stereo-SubsetLegend", V::None, E::Stereo, D::StereoLegend, 0, 1, 1, false, true},
    {1, "pctStereonet", 2, "_Frohlich", "_Frohlich", V::None, E::Stereo, D::StereoFrohlich, 0, 2, 2, false, false},

    {2, "pctRose", 0, "_Rose_", "_Rose-", V::RoseTag, E::Roses, D::RosesAll, -1, 0, 0, false, true},
    {2, "pctRose", 1, "_Rose_", "_Rose-", V::RoseTag, E::Roses, D::RosesAll, -1, 1, 1, false, true},
    {2, "pctRose", 2, "_Rose_", "_Rose-", V::RoseTag, E::Roses, D::RosesAll, -1, 2, 2, false, true},
    {2, "pctRose", 3, "_Rose_", "_Rose-", V::RoseTag, E::Roses, D::RosesAll, -1, 3, 3, false, true},
    {2, "pctRose", 4, "_Rose_", "_Rose-", V::RoseTag, E::Roses, D::RosesAll, -1, 4, 4, false, true},
    {2, "pctRose", 5, "_Rose_", "_Rose-", V::RoseTag, E::Roses, D::RosesAll, -1, 5, 5, false, true},

    {3, "pctStat", 0, "_Stat-Planes", "_Stat-Planes", V::StatSubsets, E::Stat, D::StatAll, 0, 0, 0, false, true},
    {3, "pctStat", 1, "_Stat-Lines", "_Stat-Lines", V::StatSubsets, E::Stat, D::StatAll, 0, 1, 1, false, true},

    {4, "pctPBT", 0, "_PBT", "_PBT", V::None, E::PBT, D::PBT, 0, 0, 0, false, true},
    {4, "pctPBT", 1, "_PBT-Paxes", "_PBT-Paxes", V::PBTSubsets, E::PBT, D::PBT, 1, 1, 1, true, true},
    {4, "pctPBT", 2, "_PBT-Baxes", "_PBT-Baxes", V::PBTSubsets, E::PBT, D::PBT, 2, 2, 2, true, true},
    {4, "pctPBT", 3, "_PBT-Taxes", "_PBT-Taxes", V::PBTSubsets, E::PBT, D::PBT, 3, 3, 3, true, true},
    {4, "pctPBT", 4, "_PBT-StressSymbol", "_PBT_StressSymbol", V::None, E::PBT, D::PBT, 4, 4, 4, false, true},

    {5, "pctDiederStereonet", 0, "_Dieder", "_Dieder", V::None, E::Dieder, D::Dieder, 0, 0, 0, false, true},
    {5, "pctDiederStereonet", 1, "_Dieder_StressSymbol", "_Dieder_StressSymbol", V::None, E::Dieder, D::Dieder, 1, 1, 2, false, true},
    {5, "pctDiederSelNet", 0, "_Dieder-CountNet_", "_Dieder-CountNet_", V::DatumId, E::Dieder, D::Dieder, 2, 2, 1, false, true},
    {5, "pctDiederSelNet", 1, "_Dieder-DiffNet_", "_Dieder-DiffNet_", V::DatumId, E::Dieder, D::Dieder, 3, 3, 3, false, true},

    {6, "pctShearStereonet", 0, "", "", V::Function, E::Shear, D::ShearGraphic, -1, 0, 0, false, true},
    {6, "pctShearStereonet", 1, "_StressSymbol", "_StressSymbol", V::Function, E::Shear, D::ShearGraphic, -1, 1, 1, false, true},
    {7, "pctRegressionCurve", 0, "_S1-Stability", "_S1-Stability", V::Function, E::Shear, D::ShearGraphic, 0, 2, 2, true, true},
    {7, "pctRegressionCurve", 1, "_S2-Stability", "_S2-Stability", V::Function, E::Shear, D::ShearGraphic, 1, 3, 3, true, true},
    {7, "pctRegressionCurve", 2, "_S3-Stability", "_S3-Stability", V::Function, E::Shear, D::ShearGraphic, 2, 4, 4, true, true},
    {7, "pctRegressionCurve", 3, "_S4-Stability", "_R-Stability", V::Function, E::Shear, D::ShearGraphic, 3, 5, 5, true, true},
    {8, "pctMohr", -1, "_Mohr", "_Mohr", V::Function, E::Mohr, D::MohrDiagram, 0, 0, 6, true, true},
    {8, "pctShearStereonet", 2, "_Mohr-Stereo", nullptr, V::Function, E::Mohr, D::MohrStereonet, 0, 1, 7, false, false},

    {9, "PctRotation", 0, "_Rotation-Before", "_Rotation-Before", V::None, E::Rotation, D::Rotation, 0, 0, 0, false, true},
    {9, "PctRotation", 1, "_Rotation-After", "_Rotation-After", V::None, E::Rotation, D::Rotation, 0, 1, 1, false, true},
    {9, "PctRotation", 2, "_Rotation-Before_StressSymbol", "_Rotation-Before_StressSymbol", V::None, E::Rotation, D::Rotation, 0, 2, 2, false, true},
    {9, "PctRotation", 3, "_Rotation-After_StressSymbol", "_Rotation-After_StressSymbol", V::None, E::Rotation, D::Rotation, 0, 3, 3, false, true},
};

// Tabs 6 to 8 write their graphs together.
int GroupOf(int tab) { return tab >= 6 && tab <= 8 ? 6 : tab; }

}  // namespace

std::span<const Graph> All() { return kGraphs; }

// Tabs 6, 7 and 8 stay apart here, unlike in ForExportAll: tab 8 gives just the Mohr diagram and
// the Mohr stereonet. A tab that no row names needs no check, since nothing matches it.
std::vector<const Graph*> OfTab(int tab) {
  std::vector<const Graph*> out;
  for (const Graph& g : kGraphs)
    if (g.Tab == tab) out.push_back(&g);
  return out;
}

std::vector<const Graph*> ForExportAll(int tab, bool stereogramOnly) {
  std::vector<const Graph*> out;
  if (tab < 1 || tab > 9) return out;
  // Both tab numbers pass through GroupOf, so 6, 7 and 8 select the same rows. A null SuffixAll
  // drops the Mohr stereonet. For tab 7 this leaves seven graphs, or with stereogramOnly just the
  // two of tab 6.
  for (const Graph& g : kGraphs)
    if (GroupOf(g.Tab) == GroupOf(tab) && g.SuffixAll && !(stereogramOnly && g.LeftOutStereogramOnly))
      out.push_back(&g);
  // Tab 5 is where file order departs from table order: its rows carry 0, 2, 1, 3, so the count
  // net comes before the stress symbol. Rows with equal OrderAll would keep their table order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Graph* a, const Graph* b) { return a->OrderAll < b->OrderAll; });
  return out;
}

std::string Suffix(const Graph& g, bool all, const SuffixContext& ctx) {
  // A graph with no suffix for the export of all falls back to its own one, so no string is built
  // from a null SuffixAll.
  std::string s = all && g.SuffixAll ? g.SuffixAll : g.Suffix;
  switch (g.Kind) {
    case Variant::None:
      break;
    case Variant::StatSubsets:
      // Index doubles as the position in StatSubsets, and the check keeps it inside the two
      // elements. With the second switch on, the lines graph gives "_Stat-LinesSubsets".
      if (g.Index >= 0 && g.Index < 2 && ctx.StatSubsets[g.Index]) s += "Subsets";
      break;
    case Variant::PBTSubsets:
      if (ctx.PBTSeparation) s += "Subsets";
      break;
    case Variant::RoseTag:
      s += ctx.RoseTag;
      break;
    case Variant::DatumId:
      s += ctx.DatumId;
      break;
    case Variant::Function:
      // This variant puts text in front instead of behind. With Function "F5" the Mohr diagram
      // gives "_ROptim-F5_Mohr", and the first graph of tab 6, whose fixed part is empty, gives
      // "_ROptim-F5".
      s = "_ROptim-" + ctx.Function + s;
      break;
  }
  return s;
}

}  // namespace ProcessingGraphs
