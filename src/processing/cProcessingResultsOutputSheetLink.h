#pragma once
// What the results output asks of the worksheet's window itself, beyond its controls, its tab
// and its dialogs (cProcessingWorksheetLink): the worksheet implements it privately.

class cProcessingResultsOutputSheetLink {
 public:
  virtual ~cProcessingResultsOutputSheetLink() = default;

  // Shows the worksheet when it is hidden: the stereonet tab draws its graphs only on show, and
  // the export of every graph of that tab draws them first.
  virtual void ShowWorksheet() = 0;
  // Prints the worksheet's window as one job with the printer dialog's copies and orientation;
  // a failure is ignored.
  virtual void PrintWorksheet() = 0;
};
