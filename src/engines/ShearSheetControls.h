#pragma once

#include "engines/ShearLabels.h"
#include "engines/ShearProgressBars.h"
#include "platform/forms/Label.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class cProcessingRows;
namespace forms {
class CommandButton;
class ListBox;
class PictureBox;
class TextBox;
}  // namespace forms

// The colours the R' box takes for the R' the result net was drawn with (red + 256 green +
// 65536 blue): what the drawing gives, the box shows.
struct ShearBoxColours {
  unsigned Back = 0, Fore = 0;
};

// The labels of the optimisation tab's groups that the engine's parts write, each at the index of
// its member in the group (null where the group has no such label).
struct ShearTabLabels {
  std::array<forms::Label*, 64> Shear{};
  std::array<forms::Label*, 2> SHmax{};
  std::array<forms::Label*, 21> Uncertainty{};

  forms::Label* Label(ShearLabel l) const { return At(Shear, l); }
  forms::Label* Label(ShearSHmaxLabel l) const { return At(SHmax, l); }
  forms::Label* Label(ShearUncertaintyLabel l) const { return At(Uncertainty, l); }
  // Writes the label's caption; nothing for a label not handed.
  template <class Group>
  void Caption(Group l, const std::string& text) const {
    if (forms::Label* label = Label(l)) label->Caption(text);
  }

 private:
  template <std::size_t N, class Group>
  static forms::Label* At(const std::array<forms::Label*, N>& labels, Group l) {
    const auto i = static_cast<std::size_t>(LabelIndex(l));
    return i < N ? labels[i] : nullptr;
  }
};

// The controls of its worksheet that the optimisation engine's parts draw on, move and fill,
// found by the worksheet's view of the optimisation tabs (processing/ShearTabBinding.h) and handed
// to the engine, which hands them to its parts: no part looks a control up. All null (the bars and
// lists empty) for an engine without a worksheet.
struct ShearSheetControls {
  cProcessingRows* Rows = nullptr;  // the worksheet's rows
  ShearProgressBars Bars;                     // the worksheet's progress bars 6 to 8
  forms::PictureBox* Net = nullptr;           // the result net
  forms::PictureBox* Insert = nullptr;        // the insert of the result net
  // The stability and range curves 1 to 4 (about Sigma 1, 2, 3 and of R) on the optimisation tab
  // and on the curves tab.
  std::array<forms::PictureBox*, 4> OptimCurves{}, RegressionCurves{};
  forms::TextBox* RPrimeBox = nullptr;        // the tab's R' box
  forms::ListBox* OptimResults = nullptr;     // the run log of the optimisation
  // The Uncertainties buttons of the optimisation and Stability tabs, which offer the curves and
  // uncertainties of a tensor they do not show yet.
  std::array<forms::CommandButton*, 2> UncertaintiesButtons{};
  ShearTabLabels Labels;
  // Every picture of the optimisation tabs and of the Mohr diagrams a reading of the tabs may
  // draw on, whose images a cancelled reading puts back.
  std::vector<forms::PictureBox*> TabPictures;

  // Shows the colours on the R' box (none: the box keeps its own).
  void ShowRPrimeColours(const std::optional<ShearBoxColours>& colours) const;
};
