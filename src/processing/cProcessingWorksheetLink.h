#pragma once
// What every part of the processing worksheet may ask of the worksheet itself, beyond its
// controls (the views, ProcessingSheetViews.h), the state handed to it and the other parts'
// links: the dialogs brought back in front, the tab shown, a fresh intake and the tab driver's
// entry. The worksheet implements it; a part that needs more of the worksheet is handed a link of
// its own.
enum class ProcessingTab : int;

class cProcessingWorksheetLink {
 public:
  virtual ~cProcessingWorksheetLink() = default;

  // Raises every loaded dialog of the worksheet in a fixed order.
  virtual void RepositionLoadedFormsInFront() = 0;
  // The tab shown: the tab control's index, 0 to 9, and the same as a tab.
  virtual int CurrentTab() const = 0;
  virtual ProcessingTab ActiveTab() const = 0;
  // Makes the engine of the current tab re-read the grid (see frmOrvaneProcessingSheet).
  virtual bool TransferData(bool bUpdateInitialDataNumber, bool bOnlyChangedData = false) = 0;
  // The one entry that shows and recomputes a tab (a tab left or a ProcessingTabCommand).
  virtual void sstProcessing_Click(int PreviousTab) = 0;
  // A tab run as an applied solution or a report makes it: the tab turned to, or run again when
  // it is in front already.
  virtual void RunTab(int tab) = 0;
};
