#pragma once
// What the other parts of a processing worksheet ask of its solution reports
// (cProcessingReports implements it): the replay of a range of solutions, the report of one
// solution, and a tab run as the reports make it.
#include "processing/cSolutionReportRuns.h"
#include "processing/cTabRunCommand.h"

class cProcessingReportsLink : public cSolutionReportRuns, public cTabRunCommand {
 public:
  virtual ~cProcessingReportsLink() = default;

  // ApplyAllSolutions replays a range of solutions and reports them: one file name asked,
  // graphics exported per solution, the database text to the clipboard and the text report, then
  // the HTML (SVG chosen) or word-processor (BMP chosen) report of the range (cSolutionReportRuns).
  // RunTab runs a tab as a change of tab or as a re-run (cTabRunCommand).
};
