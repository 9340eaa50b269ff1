#pragma once
// What the other parts of a processing worksheet ask of the worksheet's layout steps
// (cProcessingLayoutSteps implements it). They include this header only; the part's own header is
// for the part itself, the worksheet files that make and wire it and the tests.
#include <functional>
#include <memory>

#include "engines/RoseView.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cFloatingBoxClosing.h"
#include "processing/cOptionFormPlacement.h"

namespace forms {
class Form;
}

class cProcessingLayoutStepsLink : public cOptionFormPlacement, public cFloatingBoxClosing {
 public:
  virtual ~cProcessingLayoutStepsLink() = default;

  // The layout state the rules keep between passes (margins, side panel, P-B-T arrangement, the
  // last laid-out size).
  virtual const ProcessingSheetLayout::State& State() const = 0;
  // The rose tab's view: the list shows it, the layout and the rose engine read it. Show sets the
  // value, then the list, which finds the view held and draws nothing; Take keeps the view the
  // user chose on the list.
  virtual ::RoseView ShownRoseView() const = 0;
  virtual void ShowRoseView(::RoseView v) = 0;
  virtual void TakeRoseView(::RoseView v) = 0;
  // The panes at the window's size, then the tab interiors, grid headers, legend and dialogs.
  virtual void Form_Resize() = 0;
  // The nine tab interiors; bRedraw: the shown tab's engine redraws at the new size.
  virtual void ResizeTabInterior(bool bRedraw) = 0;
  // The stereonet tab's subset legend needs `twips` for its rows: the tab interiors are laid out
  // again when that changes. Whether the legend's box changed.
  virtual bool SubsetLegendNeeds(int twips) = 0;
  // Makes the floating box of the worksheet, filled from it; without one the frame stays docked.
  using BoxMaker = std::function<std::unique_ptr<forms::Form>(ProcessingSheetLayout::Box)>;
  virtual const BoxMaker& FloatingBoxMaker() const = 0;
  virtual void FloatingBoxMaker(BoxMaker make) = 0;
};
