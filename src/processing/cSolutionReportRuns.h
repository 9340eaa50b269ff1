#pragma once
// The reports the solution management window asks for: solutions StartSolution to EndSolution
// (both included) replayed and reported, or one solution reported under the three inversion
// methods. The reports implement it; the solutions, which own that window, are handed it.
class cSolutionReportRuns {
 public:
  virtual ~cSolutionReportRuns() = default;

  virtual void ApplyAllSolutions(int StartSolution, int EndSolution, bool bStereogramOnly) = 0;
  virtual void ReportToWord(int SelectedSolution) = 0;
};
