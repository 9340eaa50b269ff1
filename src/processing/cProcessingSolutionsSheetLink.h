#pragma once
// What the solutions ask of the worksheet beyond its controls, its tab, its dialogs and the other
// parts' links: the worksheet implements it privately.

class cProcessingSolutionsSheetLink {
 public:
  virtual ~cProcessingSolutionsSheetLink() = default;

  // The current solution changed: the stress separation dialog, when open, shows it.
  virtual void ShowCurrentSolutionInSeparation() = 0;
};
