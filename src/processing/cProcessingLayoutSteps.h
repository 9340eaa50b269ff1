#pragma once
// The processing worksheet's layout steps: the thin steps that run the layout rules
// (ProcessingSheetLayout) on a copy of the controls' geometry, apply it and do what a pass asks
// (the redraw of the shown tab, the floating option boxes, the grid headers, the dialogs kept in
// front); the graphic size, the hidden columns, the P-B-T arrangement, the subset labels' width
// and the dividers dragged with the mouse. It holds the layout state, the drag state, the floating
// boxes and the graphic size dialog. The worksheet owns one and wires its controls here; the other
// parts reach it through cProcessingLayoutStepsLink. The part reaches the worksheet's controls
// through its views, the window and the worksheet through its links.
#include <functional>
#include <array>
#include <memory>
#include <vector>

#include "processing/ProcessingSheetLayout.h"
#include "processing/cProcessingLayoutStepsLink.h"

class frmDialog_GraphicSize;
struct ProcessingSheetViews;
class cProcessingWorksheetLink;
class cProcessingSheetLink;
class cProcessingLayoutStepsSheetLink;
struct ProcessingEngines;
struct EngineSettings;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingRunState;
class cProcessingSubsetTreeLink;

namespace forms {
class Form;
}

class cProcessingLayoutSteps final : public cProcessingLayoutStepsLink {
 public:
  cProcessingLayoutSteps(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                         cProcessingSheetLink& sheet, cProcessingLayoutStepsSheetLink& window,
                         ProcessingEngines& engines, EngineSettings& display, cProcessingSheetFlags& flags,
                         ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches, ProcessingRunState& run,
                         cProcessingSubsetTreeLink& tree, std::function<void(int tab)> optionsPageFollows);
  ~cProcessingLayoutSteps() override;
  cProcessingLayoutSteps(const cProcessingLayoutSteps&) = delete;
  cProcessingLayoutSteps& operator=(const cProcessingLayoutSteps&) = delete;

  // The layout state the rules keep between passes (margins, side panel, P-B-T arrangement, the
  // last laid-out size).
  const ProcessingSheetLayout::State& State() const override { return LayoutState; }
  // A divider of a tab's side frame is being dragged.
  bool DraggingOptionFrameBorder() const { return bDragOptionFrameBorder; }

  // ---- Passes ----------------------------------------------------------------------------------
  ProcessingSheetLayout::Window LayoutWindow() const;
  ::RoseView ShownRoseView() const override { return shownRoseView_; }
  void ShowRoseView(::RoseView v) override;
  void TakeRoseView(::RoseView v) override { shownRoseView_ = v; }
  // The panes at the window's size, then the tab interiors, grid headers, legend and dialogs.
  void Form_Resize() override;
  // The nine tab interiors; bRedraw: the shown tab's engine redraws at the new size.
  void ResizeTabInterior(bool bRedraw) override;
  bool SubsetLegendNeeds(int twips) override;
  // Raises every loaded dialog of the worksheet in a fixed order (nothing while a solution is
  // applied); turns the option dialogs to the current tab's page.
  void RepositionLoadedFormsInFront();
  void RepositionOptionForm() override;
  void fDialog_ProcessingGraphicOptions_ChangeTab(int index);
  // The floating option boxes' unload (also called to close a box).
  void CloseFloatingBox(ProcessingSheetLayout::Box box) override;
  // Makes the floating box of the worksheet, filled from it; without one the frame stays docked.
  const BoxMaker& FloatingBoxMaker() const override { return createFloatingBox_; }
  void FloatingBoxMaker(BoxMaker make) override { createFloatingBox_ = std::move(make); }

  // ---- Graphic size, columns, P-B-T arrangement, subset labels ---------------------------------
  // The graphic size dialog, made when the worksheet is wired.
  frmDialog_GraphicSize& CreateGraphicSizeDialog();
  frmDialog_GraphicSize& GraphicSizeDialog() { return *fDialog_GraphicSize; }
  void mnuGraphicsAsFullSize_Click();
  void mnuGraphicAsCustomSize_Click();
  void fDialog_GraphicSize_Apply(int intGraphicSize);
  void fDialog_GraphicSize_FormUnload();
  void mnuEditHideCol_Click();
  void mnuEditUnhideCols_Click();
  void cmdPBTMode_Click();
  void mnuEditSwapNodeLabel_Click();

  // ---- Dividers (cProcessingLayoutSteps_Dividers.cpp) ------------------------------------------
  void fraData_MouseDown();
  void fraData_MouseMove(float X, float Y);
  void fraData_MouseUp();
  void fraSubsetManager_MouseDown();
  void fraSubsetManager_MouseMove(float X, float Y);
  void fraSubsetManager_MouseUp();
  void fraProcessing_MouseDown(int Index);
  void fraProcessing_MouseMove(int Index, float X, float Y);
  void fraProcessing_MouseUp(int Index);

 private:
  ::RoseView shownRoseView_ = ::RoseView::PlanesLinesStereonets;
  ProcessingSheetLayout::Options LayoutOptions() const;
  // The redraw a pass asks for: after a window resize once for each size the pictures take (the
  // passes of one resize that leave them as they are draw nothing).
  void AfterTabPass(const ProcessingSheetLayout::TabPass& pass, bool windowResized = false);
  void OpenFloatingBox(ProcessingSheetLayout::Box box);

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheet_;

  cProcessingLayoutStepsSheetLink& window_;

  ProcessingEngines& engines_;

  EngineSettings& display_;

  cProcessingSheetFlags& flags_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  ProcessingRunState& run_;

  cProcessingSubsetTreeLink& tree_;

  // Turns the open processing options window to the page of a tab (the method settings').
  std::function<void(int tab)> optionsPageFollows_;

  BoxMaker createFloatingBox_;
  // The tab and the pictures' sizes of the last redraw a pass made.
  bool redrawnOnce_ = false;
  int redrawnTab_ = 0;
  std::vector<int> redrawnSizes_;
  ProcessingSheetLayout::State LayoutState;
  int intFrameBorder = 0;
  bool bDragDataBorder = false, bDragSubsetManagerBorder = false, bDragOptionFrameBorder = false;
  int intDragMoveCount = 0;
  int intDragStartLeft = 0;
  int intPBTFrameLeft = 0;  // fraProcessing(4).Left when the separation arrangement was entered
  std::array<std::unique_ptr<forms::Form>, 3> floatingBoxes;
  // A box closed from its own unload lives on until that unload has returned.
  std::array<std::unique_ptr<forms::Form>, 3> closedFloatingBoxes;
  std::unique_ptr<frmDialog_GraphicSize> fDialog_GraphicSize;
};
