#pragma once
// What the processing worksheet's runs leave for the parts that record, report and show them: the
// current tensor, the processing-option strings of the method tabs, the graphic file name and the
// results' title.
#include <optional>
#include <string>

#include "engines/ObserverList.h"
#include "geometry/StressTensor.h"
#include "processing/cProcessingCurrentTensor.h"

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
  // written, a tensor applied) and the data were taken in again: the stability curves are computed
  // again for them.
  ObserverList<> ShearInputChanged;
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
  // Told with each engine call the stress controls and the optimisation tab's commands make, by
  // name, before it is made: the tab driver traces it with its own runs' calls (tests and
  // diagnostics follow the trace; a long run answers a cancel between calls).
  ObserverList<const char*> EngineCall;
  enum class ShearRunPoint { TensorProcessed, MovedBetweenTabs, Shown };
  ObserverList<ShearRunPoint> ShearRun;
};
