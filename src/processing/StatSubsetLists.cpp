/*
 * Keeps each subset list's box and the engine that owns its choice in step, and tells a change
 * made by code from one made by the user. Show stores the entry in the engine before moving the
 * box, so a following Taken finds both equal and returns false.
 */
#include "processing/StatSubsetLists.h"

#include <cstddef>

#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "platform/forms/ComboBox.h"
#include "processing/ProcessingEngines.h"

namespace StatSubsetLists {

// The P-B-T engine counts from 1: its 3 is entry 2 here, and its 0 gives -1, a box without
// selection. Hence -2, not -1, for a missing engine or unknown list.
int Held(const ProcessingEngines& engines, int list) {
  if (list == 2) return engines.oProcessingPBTInterface ? engines.oProcessingPBTInterface->AxisSubsets() - 1 : -2;
  if (list < 0 || list > 1 || !engines.oProcessingStatInterface) return -2;
  return engines.oProcessingStatInterface->TabChoices().SubsetList[static_cast<std::size_t>(list)];
}

void Hand(ProcessingEngines& engines, int list, int entry) {
  if (list == 2) {
    if (engines.oProcessingPBTInterface) engines.oProcessingPBTInterface->AxisSubsets(entry + 1);
    return;
  }
  if (list < 0 || list > 1 || !engines.oProcessingStatInterface) return;
  // The choices are read and handed back whole, so the other pane's entry survives.
  StatTabChoices choices = engines.oProcessingStatInterface->TabChoices();
  choices.SubsetList[static_cast<std::size_t>(list)] = entry;
  engines.oProcessingStatInterface->TabChoices(choices);
}

void Show(ProcessingEngines& engines, forms::ComboBox& box, int list, int entry) {
  // Entry 3 in a list of 3 is past the end: engine and box both stay as they are.
  if (box.ListCount() <= entry) return;
  Hand(engines, list, entry);
  box.ListIndex(entry);
}

bool Taken(ProcessingEngines& engines, const forms::ComboBox& box, int list) {
  const int held = Held(engines, list);
  if (held == -2 || held == box.ListIndex()) return false;
  Hand(engines, list, box.ListIndex());
  return true;
}

}  // namespace StatSubsetLists
