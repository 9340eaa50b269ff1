#pragma once
// What the processing worksheet's runs leave for the parts that record, report and show them: the
// current tensor, the processing-option strings of the method tabs, the graphic file name and the
// results' title.
#include <optional>
#include <string>

#include "engines/ObserverList.h"
#include "geometry/StressTensor.h"
#include "processing/cProcessingCurrentTensor.h"

// What the solution management window asks the reports for: solutions FirstSolution to
// LastSolution (both included) replayed and reported, their graphics the stereogram alone when
// StereogramOnly; or, with Solution given, that one solution reported under the three inversion
// methods.
struct SolutionReportRequest {
  int FirstSolution = 0;
  int LastSolution = 0;
  bool StereogramOnly = false;
  std::optional<int> Solution;
};

struct ProcessingRunState {
  // The processing-option strings of the P-B-T, right-dihedron and optimisation tabs.
  std::string strProcessingOptionsPBT, strProcessingOptionsDieder, strProcessingOptionsOptim;
  std::string strCommonOptions;  // the options head of the tab runs (the tabs' strings above)
  std::string strGraphicFileName;
  // The current tensor, field by field as the tabs, the engines and the solutions gave it; its
  // observers are told of each change.
  cProcessingCurrentTensor CurrentTensor;
  // The stress ratio R' of the current tensor as loaded (dimensionless, 0 to 1).
  float sngRPrime = 0;
  std::string strActiveTitle = "Results";
  // Told when the shown tab holds a new result: a run of the tab ended, or one of its commands (an
  // optimisation, a separation) computed another. The results window observes it.
  ObserverList<> Result;
  // What an optimisation tab's run has just done, told at that point of the run so that the
  // views it leaves behind follow: the tensor processed again (the Mohr diagrams show it), a move
  // between the optimisation, Mohr and stability tabs counted, the tab shown to its end.
  // Told when a command changed the data or the tensor the optimisation works on (working indexes
  // written and the data taken in again, a tensor applied, the stress controls' tensor edited or
  // rotated): the stability curves are computed again for them.
  ObserverList<> ShearInputChanged;
  // Told with the text the optimisation tab's initial-data box (nT) shows, each time it changes,
  // typed or set: the floating separation box shows the same.
  ObserverList<const std::string&> ShearInitialDataShown;
  // Told when the optimisation's separation was counted again for another one-by-one mode: the
  // floating separation box shows the tab's step bar, threshold, counts and mode again.
  ObserverList<> ShearSeparationRecounted;
  // Told when a results line or a graphic export is to read the optimisation's stability curves
  // and uncertainties while they are out of date (for an export, once the user agreed): they are
  // computed again first.
  ObserverList<> StabilityCheckAsked;
  // Told when a command set the worksheet's rejected-data index (the processing options' value):
  // the menus, the engines, the options dialog, the stored setting and the tree of every loaded
  // worksheet show it.
  ObserverList<> RejectedIndexChanged;
  // Told when the limiting cone angle or its automatic switch was set from the statistics tab's
  // own controls and the engines hold it: the tab's two panes are run again at it.
  ObserverList<> StatLimitAngleChanged;
  // Told when the grid's editor wrote working indexes that the worksheet takes at once (automatic
  // update), before the rows are marked again: the subset tree gives the sets that came into use
  // their nodes.
  ObserverList<> WorkingIndexesEdited;
  // Told when a tab run takes the grid's working indexes into use, before it marks the rows again:
  // with true once the grid was filled anew (the subset tree is built again from it), with false
  // when they may have changed since the last run (the tree gives the sets that came into use
  // their nodes).
  ObserverList<bool> WorkingIndexesTaken;
  // Told when a command offers the choice of subsets (the rose tab's subset button, the stress
  // separation window's): the subset selection window opens as Data > Select Subsets opens it.
  ObserverList<> SubsetSelectionAsked;
  // Told with the colouring by subset the subset selection window handed back: an open graphic
  // options dialog shows it.
  ObserverList<bool> SubsetColouringTaken;
  // Told when a processing step ended (a tab run, a tick that updates the tab, an optimisation, a
  // separation): the solutions write it into the selected record while recording.
  ObserverList<> StepEnded;
  // Told when a tensor (all its fields; none for none) is applied as the current one: a stored
  // solution, a stored tensor or a subset's tensor. The current tensor takes it, and the
  // optimisation engine and the stress controls' editor follow.
  ObserverList<const std::optional<StressTensor>&> TensorApplied;
  // Told when a layout pass gave the pictures of the tab in front (its index) new sizes: the tab
  // is drawn again at them from the results it holds.
  ObserverList<int> PicturesResized;
  // Told when the worksheet was laid out anew for its size: the stereonet's subset legend is
  // drawn again in the box laid out for it.
  ObserverList<> SheetLaidOut;
  // Told when the stereonet was drawn again outside a run of its tab (a picture exported): its
  // subset legend is drawn again beside it.
  ObserverList<> StereonetRedrawn;
  // Told with each engine call the stress controls and the optimisation tab's commands make, by
  // name, before it is made: the tab driver traces it with its own runs' calls (tests and
  // diagnostics follow the trace; a long run answers a cancel between calls).
  ObserverList<const char*> EngineCall;
  // Told when the solution management window asks for a report of its solutions: the reports
  // make it.
  ObserverList<const SolutionReportRequest&> SolutionsReportAsked;
  enum class ShearRunPoint { TensorProcessed, MovedBetweenTabs, Shown };
  ObserverList<ShearRunPoint> ShearRun;
};
