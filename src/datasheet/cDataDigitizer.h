#pragma once
// What a data worksheet uses of the stereonet image digitiser window: the settings it hands over
// before showing it, the rows the window writes into the worksheet's grid, and bringing it to the
// front. The digitiser window implements it; the main frame holds the one window of the program.
//
// The worksheet that showed the window last is its opener: it alone receives the window's events
// (cDataDigitizerOpener), and the window's settings are the ones it handed over.
#include <string>

namespace forms {
class Grid;
}

// The events of the digitiser window, received by the worksheet that opened it last.
class cDataDigitizerOpener {
 public:
  virtual ~cDataDigitizerOpener() = default;
  // The user transfers the digitised data: the receiver answers with
  // TransferDigitizedDataToDataSheet on its grid (bAtBottom: before the footer rows, else after
  // the current row).
  virtual void fDataDigitize_TransferDigitizedData(bool bAtBottom) = 0;
  // Right after: the grid rows written (startRow may be greater than endRow).
  virtual void fDataDigitize_TransferCompleted(int& startRow, int& endRow) = 0;
  // The window is closing (it never refuses).
  virtual void fDataDigitize_FormUnloaded() = 0;
};

class cDataDigitizer {
 public:
  virtual ~cDataDigitizer() = default;
  // Settings of the rows produced, set before showing (see the window for their meaning).
  virtual void MagneticDeclination(const std::string& text) = 0;
  virtual void Hemisphere(bool v) = 0;
  virtual void PROJECTION(bool v) = 0;
  virtual void DataFormat(const std::string& format) = 0;
  virtual void DefaultValues(int index, const std::string& value) = 0;
  virtual void FaultIDConstruction(bool v) = 0;
  virtual void OutcropCode(const std::string& code) = 0;
  virtual void InitId(int v) = 0;
  virtual void FooterRows(int v) = 0;
  // Shows the window modeless in front of the others; opener receives its events from now on.
  virtual void ShowFor(cDataDigitizerOpener& opener) = 0;
  // The opener is closing: when it is the window's opener, the window closes (asking first what
  // to do with data not yet transferred); false when the user cancelled. A worksheet that is no
  // longer the opener is forgotten and true returned.
  virtual bool CloseFor(cDataDigitizerOpener& opener) = 0;
  // Writes one new data row per digitised item into grid: below the last data row when bAtBottom
  // is true, at the grid's current row otherwise.
  virtual void TransferDigitizedDataToDataSheet(forms::Grid& grid, bool bAtBottom) = 0;
  // Brings the digitiser window in front of the other windows.
  virtual void BringToFront() = 0;
};
