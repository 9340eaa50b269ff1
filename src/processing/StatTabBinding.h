#pragma once
// The statistics engine as the statistics tab shows it: the grid, nets and progress bar it is
// handed (found here by their names, so the engine finds none), and what it tells written where
// the tab shows it: the counts of its intake with the switches and lists that apply to them, the
// panes' reports and their enabled state, the limiting-angle controls, the largest class of a
// background rose and the pane whose separation may be assessed.
#include "engines/StatSurfaces.h"

namespace forms {
class Form;
}
class cProcessingStatInterface;
class cProcessingSheetLink;

// The processing grid, the tab's nets pctStat(0) and (1) and the bar pgbProgress(3).
StatSurfaces StatTabSurfaces(forms::Form& sheet);
// Hands the engine its surfaces and link, and shows what it tells on the tab.
void BindStatEngine(cProcessingStatInterface& engine, forms::Form& sheet, cProcessingSheetLink& link);
