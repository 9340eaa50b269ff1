#pragma once
// The processing worksheet's own switches, set through its property interface and read by the
// parts that act on them.

struct ProcessingSheetSwitches {
  bool bFormInitialize = false;
  // The tab control's click is being made from code (the tab driver does not run).
  bool bSstProcessingTabDesactivate = false;
  // Count of data rows above which a change does not refresh the shown tab at once (rows, 0 or more).
  int intAutoRefreshLimit = 0;
  bool bAllowFloatingFrames = false, bAllowWarningMessages = false, bAllowWarningMessages2 = false;
  bool bUncertaintiesAfterOptim = false;
  // The optimisation tabs' virtual symmetry, as the tab's check box shows it.
  bool bSymmetry = false;
  // View > Sort Results and its Ascending switch: the grid's editor sorts by them, the worksheet
  // stores them when it ends.
  bool bSortResults = false, bSortResultsAscending = false;
  // The indexes changed since the last save (closing then asks to save).
  bool bIndexChanged = false;
  // A separation around picked nuclei has been completed in this worksheet.
  bool bPBTNucleiSeparationDone = false;
};
