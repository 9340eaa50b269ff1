#pragma once
// The subset lists of the statistics panes (cmbStatSubsets(0), (1)) and of the P-B-T axis nets
// (cmbStatSubsets(2)) show a choice the engines hold: the statistics engine's SubsetList of each
// pane (the list's entry) and the P-B-T engine's AxisSubsets (the entry + 1). The engine's choice
// is the value. Code that shows an entry hands it to the engine first; the list then finds the
// choice in force and runs nothing. A list showing another entry than its engine holds was changed
// by the user: the engine takes the entry and the tab follows it.
struct ProcessingEngines;

namespace forms {
class ComboBox;
}

namespace StatSubsetLists {

// The entry the engine holds for list (0 to 2); -2 while that engine is not made.
int Held(const ProcessingEngines& engines, int list);
// Hands the entry to the engine of list; nothing while that engine is not made.
void Hand(ProcessingEngines& engines, int list, int entry);
// Shows entry on box (the worksheet's cmbStatSubsets(list)) as the choice in force; an empty box
// shows nothing and its engine keeps its choice.
void Show(ProcessingEngines& engines, forms::ComboBox& box, int list, int entry);
// A change of box (cmbStatSubsets(list)) as the box tells it: true when the user chose another
// entry than the engine held, which the engine has taken; false when the box shows the choice in
// force (shown from code) and there is nothing to run.
bool Taken(ProcessingEngines& engines, const forms::ComboBox& box, int list);

}  // namespace StatSubsetLists
