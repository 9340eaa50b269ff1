#pragma once
// The ten tabs of the processing worksheet (sstProcessing), named after their captions, in the
// order of the tab control, and the one table that gives each its caption and the rules that
// depend on it. The control knows a tab by its index; the worksheet's code by this name: the index
// is turned into a tab where the control is read (frmOrvaneProcessingSheet::Tab) and back where a
// tab is shown. Nothing else tests a tab's index.
#include <array>
#include <cstddef>
#include <optional>

enum class ProcessingTab : int {
  DataSheet = 0,       // "&Data Sheet"
  Stereonet = 1,       // "Stereo&net"
  RoseDiagram = 2,     // "&Rose Diag."
  Statistics = 3,      // "&Statistics"
  PbtAxes = 4,         // "&P B T axes"
  RightDihedron = 5,   // "R. &Dihedr."
  Optimisation = 6,    // "R. &Optim."
  Stability = 7,       // "Sta&bility"
  MohrCircle = 8,      // "&Mohr Circ."
  Rotations = 9,       // "Ro&tations"
};

inline constexpr int kProcessingTabCount = 10;

// What the results line of a tab (copied, appended to the results file) holds beside the site.
enum class TabResults : unsigned char {
  None,       // no results line
  Inversion,  // a tensor of one of the three inversion methods
  Empty,      // the site and three empty fields (the tabs of the optimised tensor's checks)
  Rotation,   // the current and the rotated tensor, two lines
};

// One row of the table.
struct ProcessingTabInfo {
  ProcessingTab tab;
  const char* caption;       // the tab control, the results window's frame
  bool optimisationEngine;   // the tab shows a result of the optimisation engine
  TabResults results;        // what its results line holds
  const char* method;        // the results line's method field (inversion tabs)
};

// clang-format off
inline constexpr std::array<ProcessingTabInfo, kProcessingTabCount> kProcessingTabs = {{
  //  tab                            caption          optim. engine  results               method
  {ProcessingTab::DataSheet,     "&Data Sheet",  false, TabResults::None,      ""},
  {ProcessingTab::Stereonet,     "Stereo&net",   false, TabResults::None,      ""},
  {ProcessingTab::RoseDiagram,   "&Rose Diag.",  false, TabResults::None,      ""},
  {ProcessingTab::Statistics,    "&Statistics",  false, TabResults::None,      ""},
  {ProcessingTab::PbtAxes,       "&P B T axes",  false, TabResults::Inversion, "PBT"},
  {ProcessingTab::RightDihedron, "R. &Dihedr.",  false, TabResults::Inversion, "Dieder"},
  {ProcessingTab::Optimisation,  "R. &Optim.",   true,  TabResults::Inversion, "Rot.Optim."},
  {ProcessingTab::Stability,     "Sta&bility",   true,  TabResults::Empty,     ""},
  {ProcessingTab::MohrCircle,    "&Mohr Circ.",  true,  TabResults::Empty,     ""},
  {ProcessingTab::Rotations,     "Ro&tations",   false, TabResults::Rotation,  ""},
}};
// clang-format on

// The index of a tab in the tab control, 0 to 9.
constexpr int TabIndex(ProcessingTab t) { return static_cast<int>(t); }
// The tab of an index of the tab control; none outside 0 to 9.
constexpr std::optional<ProcessingTab> ProcessingTabOf(int index) {
  if (index < 0 || index >= kProcessingTabCount) return std::nullopt;
  return static_cast<ProcessingTab>(index);
}
// A tab's row of the table.
constexpr const ProcessingTabInfo& TabInfo(ProcessingTab t) {
  return kProcessingTabs[static_cast<std::size_t>(TabIndex(t))];
}
// The tabs of the optimisation engine: its own, the stability tab and the Mohr tab.
constexpr bool IsOptimisationTab(ProcessingTab t) { return TabInfo(t).optimisationEngine; }

static_assert([] {
  for (int k = 0; k < kProcessingTabCount; ++k)
    if (TabIndex(kProcessingTabs[static_cast<std::size_t>(k)].tab) != k) return false;
  return true;
}(), "the table lists the tabs in the order of the tab control");
