#pragma once
// What the other parts of a processing worksheet ask of its solution reports
// (cProcessingReports implements it): the replay of a range of solutions, the report of one
// solution, and a tab run as the reports make it.

class cProcessingReportsLink {
 public:
  virtual ~cProcessingReportsLink() = default;

  // Replays solutions StartSolution to EndSolution (both included) and reports them: one file
  // name asked, graphics exported per solution, the database text to the clipboard and the text
  // report, then the HTML (SVG chosen) or word-processor (BMP chosen) report of the range.
  virtual void ApplyAllSolutions(int StartSolution, int EndSolution, bool bStereogramOnly) = 0;
  // Reports one solution under the three inversion methods.
  virtual void ReportToWord(int SelectedSolution) = 0;
  // Runs a tab as a change of tab, or as a re-run when it is in front already.
  virtual void RunTab(int tab) = 0;
};
