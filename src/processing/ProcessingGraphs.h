#pragma once
// The graphs of the method tabs, in one table: which picture, the file-name suffix of the graph
// when it is exported alone and when every graph of its tab is exported, the drawing member that
// builds its vector text, the engine that holds the text and the text's index in that engine.
// The export of the shown graph, the export of all graphs and the copy of a graph all read it.
#include <span>
#include <string>
#include <vector>

namespace ProcessingGraphs {

// The engine that draws a graph and keeps its vector texts.
enum class Engine { Stereo, Roses, Stat, PBT, Dieder, Shear, Mohr, Rotation };

// The drawing member called with an export switch on, for the export of one graph.
enum class Draw {
  StereoPlot,      // stereonet engine: StereoDrawPlot
  StereoLegend,    // stereonet engine: DrawSubsetlegend(pctStereonet(1), 100, counts)
  StereoFrohlich,  // stereonet engine: DrawFrohlich
  RosesAll,        // rose engine: FormResize(-1)
  StatAll,         // statistics engine: FormResize
  PBT,             // P-B-T engine: FormResize(Arg)
  Dieder,          // right dihedron engine: FormResize(Arg)
  ShearGraphic,    // optimisation engine: DrawGraphic(Arg, False)
  MohrDiagram,     // Mohr engine: MohrDrawDiagram
  MohrStereonet,   // Mohr engine: MohrDrawStereonet
  Rotation,        // rotation engine: FormResize
};

// How the fixed part of a suffix is completed.
enum class Variant {
  None,
  StatSubsets,   // + "Subsets" when the pane's subset list (cmbStatSubsets(Index)) is not on 0
  PBTSubsets,    // + "Subsets" when the P-B-T engine plots the separation
  RoseTag,       // + the rose picture's Tag
  DatumId,       // + the identifier of the grid's current datum
  Function,      // "_ROptim-" + the optimisation function ("F5") in front of the fixed part
};

struct Graph {
  int Tab;                // the tab whose export of one graph takes it (1 to 9)
  const char* Picture;    // picture control name
  int Index;              // its index (-1: no control array)
  const char* Suffix;     // fixed part, export of one graph
  const char* SuffixAll;  // fixed part, export of all graphs (nullptr: not written there)
  Variant Kind;
  Engine Owner;
  Draw Member;
  int Arg;                // argument of the drawing member
  int TextIndex;          // graphic number of the engine's EPSgraphic, DXFgraphic, SVGgraphic
  int OrderAll;           // place in the export of all graphs of its group (ascending)
  bool LeftOutStereogramOnly;  // not written by an export of all graphs limited to the nets
  bool Copied;            // the copy of a marked graph takes it
};

// Every graph, in the order the export of one graph searches for the marked one.
std::span<const Graph> All();
// The graphs of a tab, in that search order (empty for tab 0 or past 9).
std::vector<const Graph*> OfTab(int tab);
// The graphs the export of all graphs writes for a tab, in its file order (tabs 6 to 8 share
// one list); stereogramOnly leaves out the axes, curve and Mohr graphs.
std::vector<const Graph*> ForExportAll(int tab, bool stereogramOnly);

// What completes a suffix.
struct SuffixContext {
  bool StatSubsets[2] = {false, false};  // cmbStatSubsets(0), (1) not on their first entry
  bool PBTSeparation = false;            // the P-B-T engine's PlotSeparation
  std::string RoseTag;                   // Tag of the rose picture
  std::string DatumId;                   // identifier of the current datum
  std::string Function;                  // caption of the optimisation function label ("F5")
};
// The file-name suffix of a graph, alone or in the export of all graphs.
std::string Suffix(const Graph& g, bool all, const SuffixContext& ctx);

}  // namespace ProcessingGraphs
