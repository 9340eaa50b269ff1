#pragma once
// The one narrow interface through which a method engine reaches the members of its processing
// worksheet that are not controls. The worksheet implements it and hands itself to every engine.
//
// Engine convention
//   Every method engine is bound by the worksheet's view of its tab (processing/<Tab>TabBinding.h),
//   which finds the tab's controls there and hands them to the engine whole, with the link: the
//   grid, pictures and progress bars it draws on (engines/<Tab>Surfaces.h, the optimisation's
//   engines/ShearSheetControls.h), and a display it tells what to show (cPbtTabDisplay,
//   cDiederTabDisplay, cRotationTabDisplay, cShearTabDisplay), which the view implements. No engine
//   finds a control by its name; a label of a named group (engines/LabelGroup.h) is named by its
//   member, and the view alone knows the control array it is. The link serves everything below.
//
// Quiet flags
//   A control's handler acts only on a value other than the one in force, so code that shows a
//   value needs no flag. The few flags left keep a handler out of moves that carry no value to
//   compare or that the handler itself makes (a bar taking a new range through positions on the
//   way, a handler setting its own control back); each use says which. Code that sets one does it
//   with an RAII guard, so an early return never leaves it set:
//       { forms::QuietGuard quiet(link.Flags().bPBTvscTreshold_ChangeDesactivate);
//         bar.Max(n); bar.Value(v); }
#include <string>

namespace forms {
class PictureBox;
}

// The public flags of a processing worksheet that engines read or set.
struct cProcessingSheetFlags {
  // Automatic update of the subset selection is on (a tree change re-runs the tab at once).
  bool bAutoUpdate = true;
  // The pending subset selection has been applied; an engine's intake sets it back to False
  // after processing.
  bool bUpdate = true;
  // A change of the subset selection waits for the Update button (engines/PendingWork.h).
  bool bUpdatePending = false;
  // The optimisation's stability curves and uncertainties are not those of its current tensor
  // (engines/PendingWork.h). The buttons that offer them start enabled.
  bool bUncertaintiesOutOfDate = true;

  // Quiet flags. While set, the worksheet's handler of the named control does nothing.
  // While the worksheet loads or lays itself out: the focus moves it makes, the section bars it
  // puts back and the solution list it fills carry no user's value.
  bool bControlInitializing = false;
  bool bDiedervscTreshold_ChangeDesactivate = false;  // vscCDTreshold Change
  bool bShearvscTreshold_ChangeDesactivate = false;   // vscFunctionStep(0) Change
  bool bPBTvscTreshold_ChangeDesactivate = false;     // VScPBT Change
  bool bDesactivatehscShearAxisRotationAngle_Change = false;  // hscShearAxisRotationAngle Change
  bool bDesactivateAxisRotationAngleChange = false;   // hscRotationAngle Change (rotation tab)
};

class cProcessingSheetLink {
 public:
  virtual ~cProcessingSheetLink() = default;

  // The worksheet's public flags (quiet flags, automatic update, pending update).
  virtual cProcessingSheetFlags& Flags() = 0;

  // Re-marks column 2 of the processing grid from the check marks of the subset tree, colours
  // the first cell of each row, refreshes the node texts and the subset legend.
  virtual void MarkSelectedData(bool bUpdate) = 0;
  // Number of data rows whose major subset is ticked, counted by the rule of the current tab.
  virtual int CountInitialData(bool bSingleFocalPlane) = 0;
  // The ticked minor subsets of ticked sets ("1,0 / 1,2"; joined by "-" when bForFileName).
  virtual std::string SubsetUsed(bool bForFileName) = 0;

  // Title written over the grid's result columns by ColumnHeaders ("Results" when empty).
  virtual std::string ActiveTitle() const = 0;
  virtual void ActiveTitle(const std::string& title) = 0;
  // Rewrites the group header boxes over the visible grid columns.
  virtual void ColumnHeaders() = 0;

  // Row heights of the grid from the selection and the "Show non-selected subsets" item.
  virtual void ShowNonSelectedSubsets() = 0;
  // Back colours of the grid rows from the selection and the "Highlight selected subsets" item.
  virtual void HighlightSelectedSubsets() = 0;
  // Sorts the grid by a column, remaps every engine's rows; returns the column's next order.
  virtual bool DataColSort(int dataCol) = 0;
  // Draws the legend of the ticked subsets into a picture, within intMaxHeightPercent of its
  // height.
  virtual void DrawSubsetlegend(forms::PictureBox& pctLegend, int intMaxHeightPercent) = 0;

  // A separation step: unticks in the subset tree every minor subset whose index ends as the
  // rejected data's index does (nothing for an empty index).
  virtual void UntickRejectedSubsets(const std::string& rejectedIndex) = 0;

  // Repaints the worksheet (the engines' data intakes call it first).
  virtual void Refresh() = 0;
};
