#pragma once
// What the subset tool windows (cProcessingSubsetWindows) ask of the worksheet beyond its views,
// its two common links and the other parts. The worksheet implements it for that part alone.
class cProcessingSubsetWindowsSheetLink {
 public:
  virtual ~cProcessingSubsetWindowsSheetLink() = default;

  // Working indexes changed while the automatic update is off: the tree shows the new sets, the
  // marks and counts at once, and the update of the tabs waits for "Update".
  virtual void ShowIndexChangeAwaitingUpdate() = 0;
};
