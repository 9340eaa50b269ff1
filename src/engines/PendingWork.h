#pragma once
// Two kinds of work the user is left to ask for. Each is kept as a flag of the worksheet, which
// the commands read, and shown by buttons, which follow the flag and are never read back:
// - the Update button waits to process a change of the subset selection made while the
//   automatic update is off;
// - the Uncertainties buttons of the optimisation, Stability and Mohr tabs offer the stability
//   curves and uncertainties of a tensor they do not show yet.
#include <array>
#include <initializer_list>

#include "engines/cProcessingSheetLink.h"
#include "platform/forms/CommandButton.h"

inline void ShowUpdatePending(cProcessingSheetFlags& flags, forms::CommandButton* update, bool pending) {
  flags.bUpdatePending = pending;
  if (update) update->Enabled(pending);
}

inline void ShowUncertaintiesOutOfDate(cProcessingSheetFlags& flags,
                                       std::initializer_list<forms::CommandButton*> buttons, bool outOfDate) {
  flags.bUncertaintiesOutOfDate = outOfDate;
  for (forms::CommandButton* b : buttons)
    if (b) b->Enabled(outOfDate);
}

// The same from the optimisation engine, which reaches the flags through its link (none in tests
// that run it without a worksheet) and is handed the first two Uncertainties buttons (null without
// a worksheet).
inline void ShowUncertaintiesOutOfDate(cProcessingSheetLink* link, const std::array<forms::CommandButton*, 2>& buttons,
                                       bool outOfDate) {
  cProcessingSheetFlags unlinked;
  ShowUncertaintiesOutOfDate(link ? link->Flags() : unlinked, {buttons[0], buttons[1]}, outOfDate);
}
