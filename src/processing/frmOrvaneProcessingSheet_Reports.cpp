// The worksheet's handlers of the solution reports: the solution management window's replay of
// a range and its report of one solution, and the report writers. Each forwards to the reports
// part (cProcessingReports).
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingReports.h"

void frmOrvaneProcessingSheet::fDialog_SolutionManagement_ApplyAllSolutions(int StartSolution, int EndSolution,
                                                                          bool bStereogramOnly) {
  reports_.ApplyAllSolutions(StartSolution, EndSolution, bStereogramOnly);
}
void frmOrvaneProcessingSheet::fDialog_SolutionManagement_ReportToWord(int SelectedSolution) {
  reports_.ReportToWord(SelectedSolution);
}

void frmOrvaneProcessingSheet::ReportSolutionsToText(const std::string& FilePath, const std::string& Text,
                                                     int Solution) {
  reports_.SolutionsToText(FilePath, Text, Solution);
}
void frmOrvaneProcessingSheet::ReportSolutionToHTML(const std::string& BasePath, int Solution) {
  reports_.SolutionToHTML(BasePath, Solution);
}
void frmOrvaneProcessingSheet::ReportAllSolutionsToHTML(const std::string& BasePath, int FirstSolution,
                                                        int LastSolution) {
  reports_.AllSolutionsToHTML(BasePath, FirstSolution, LastSolution);
}
void frmOrvaneProcessingSheet::ReportSolutionToWord(const std::string& BasePath, int Solution) {
  reports_.SolutionToWord(BasePath, Solution);
}
void frmOrvaneProcessingSheet::ReportAllSolutionsToWord(const std::string& BasePath, int FirstSolution,
                                                        int LastSolution) {
  reports_.AllSolutionsToWord(BasePath, FirstSolution, LastSolution);
}

void frmOrvaneProcessingSheet::RunTabForReport(int tab) { reports_.RunTab(tab); }
