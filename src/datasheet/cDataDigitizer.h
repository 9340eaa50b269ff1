#pragma once
// What a data worksheet uses of the stereonet image digitiser window while it takes digitised
// rows: the window writes its rows into the worksheet's grid, and comes to the front when the
// worksheet is clicked. The digitiser window implements it.
namespace forms {
class Grid;
}

class cDataDigitizer {
 public:
  virtual ~cDataDigitizer() = default;
  // Writes one new data row per digitised item into grid: below the last data row when bAtBottom
  // is true, at the grid's current row otherwise.
  virtual void TransferDigitizedDataToDataSheet(forms::Grid& grid, bool bAtBottom) = 0;
  // Brings the digitiser window in front of the other windows.
  virtual void BringToFront() = 0;
};
