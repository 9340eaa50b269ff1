#pragma once
// The ten tabs of the processing worksheet (sstProcessing), named after their captions, in the
// order of the tab control. The control knows a tab by its index; the worksheet's code by this
// name: the index is turned into a tab where the control is read (frmOrvaneProcessingSheet::Tab)
// and back where a tab is shown.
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

// The index of a tab in the tab control, 0 to 9.
constexpr int TabIndex(ProcessingTab t) { return static_cast<int>(t); }
// The tabs of the optimisation engine: its own, the stability tab and the Mohr tab.
constexpr bool IsOptimisationTab(ProcessingTab t) {
  return t == ProcessingTab::Optimisation || t == ProcessingTab::Stability || t == ProcessingTab::MohrCircle;
}
// The tab of an index of the tab control; none outside 0 to 9.
constexpr std::optional<ProcessingTab> ProcessingTabOf(int index) {
  if (index < 0 || index >= kProcessingTabCount) return std::nullopt;
  return static_cast<ProcessingTab>(index);
}
