#pragma once

#include "engines/ShearProgressBars.h"

#include <array>
#include <optional>

namespace forms {
class Form;
class Grid;
class ListBox;
class PictureBox;
class TextBox;
}  // namespace forms

// The colours the R' box takes for the R' the result net was drawn with (red + 256 green +
// 65536 blue): what the drawing gives, the box shows.
struct ShearBoxColours {
  unsigned Back = 0, Fore = 0;
};

// The controls of its worksheet that the optimisation engine's parts draw on, move and fill,
// found by their names once, when the engine is given its worksheet, and handed to the parts: a
// part never looks a control up. All null (the bars empty) for an engine without a worksheet.
struct ShearSheetControls {
  forms::Grid* Grid = nullptr;                // the data grid
  ShearProgressBars Bars;                     // the worksheet's progress bars 6 to 8
  forms::PictureBox* Net = nullptr;           // the result net
  forms::PictureBox* Insert = nullptr;        // the insert of the result net
  // The stability and range curves 1 to 4 (about Sigma 1, 2, 3 and of R) on the optimisation tab
  // and on the curves tab.
  std::array<forms::PictureBox*, 4> OptimCurves{}, RegressionCurves{};
  forms::TextBox* RPrimeBox = nullptr;        // the tab's R' box
  forms::ListBox* OptimResults = nullptr;     // the run log of the optimisation

  // The controls of the worksheet given (a name it lacks throws std::out_of_range).
  static ShearSheetControls Of(forms::Form& sheet);
  // Shows the colours on the R' box (none: the box keeps its own).
  void ShowRPrimeColours(const std::optional<ShearBoxColours>& colours) const;
};
