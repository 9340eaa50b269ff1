#pragma once
// The solution reports of a processing worksheet: the replay of a range of solutions with its
// graphics, database text and report, the report of one solution under the three inversion
// methods, and the writers of the text, HTML and word-processor reports. The texts and documents
// come from SolutionReports, built from values; this part gathers those values, asks the file
// name, runs the tabs and writes. The worksheet owns one and its handlers forward here; the part
// finds the worksheet's controls through their views and is handed the engines, the state and the
// other parts' links it uses.
#include "processing/ProcessingSheetViews.h"
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/StressTensor.h"

class cProcessingWorksheetLink;
struct ProcessingEngines;
struct ProcessingOptionValues;
struct ProcessingDialogState;
struct ProcessingRunState;
class cProcessingSolutionsLink;
class cProcessingResultsOutputLink;
struct ProcessingDocument;

namespace SolutionReports {
struct SolutionEntry;
}

class cProcessingReports final {
 public:
  using SolutionApply = std::function<void(int SelectedSolution)>;
  using GraphicsExport =
      std::function<void(const std::string& BasePath, const std::string& Extension, bool bStereogramOnly)>;

  cProcessingReports(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                     ProcessingEngines& engines, const ProcessingOptionValues& options,
                     ProcessingDialogState& dialogs, ProcessingRunState& run,
                     cProcessingSolutionsLink& solutions, cProcessingResultsOutputLink& results,
                     const ProcessingDocument& document);
  cProcessingReports(const cProcessingReports&) = delete;
  cProcessingReports& operator=(const cProcessingReports&) = delete;

  // Replays solutions StartSolution to EndSolution (both included) and reports them: one file
  // name asked, graphics exported per solution, the database text to the clipboard and the text
  // report, then the HTML (SVG chosen) or word-processor (BMP chosen) report of the range.
  void ApplyAllSolutions(int StartSolution, int EndSolution, bool bStereogramOnly);
  // Reports one solution under the three inversion methods.
  void ReportToWord(int SelectedSolution);
  // The writers; each shows its own failure (once) and its confirmation, and returns nothing.
  // Solution -1: all recorded solutions.
  void SolutionsToText(const std::string& FilePath, const std::string& Text, int Solution);
  void SolutionToHTML(const std::string& BasePath, int Solution);
  void AllSolutionsToHTML(const std::string& BasePath, int FirstSolution, int LastSolution);
  void SolutionToWord(const std::string& BasePath, int Solution);
  void AllSolutionsToWord(const std::string& BasePath, int FirstSolution, int LastSolution);

  // Recording doubles for tests and the benchmark; while unset the reports apply solutions and
  // export graphics for real (the worksheet holds the double of its tab runs).
  void ApplySolutionDouble(SolutionApply f) { applySolutionDouble_ = std::move(f); }
  void ExportAllGraphicsDouble(GraphicsExport f) { exportAllGraphicsDouble_ = std::move(f); }
  // How the worksheet marks the data its tree selects; the replay of all solutions gives the
  // user's selection back with it when it ends.
  void SelectionMarker(std::function<void()> f) { markSelection_ = std::move(f); }
  // Whether the worksheet's nets stand beside a wide graphic panel (its layout's state); the
  // reports' nets then hold the stress symbol inside the picture. False until it is given.
  void WideNets(std::function<bool()> f) { wideNets_ = std::move(f); }

 private:
  void ApplySolution(int solution);
  // The user's ticks, tab and tensor as they were before the replay, given back after it.
  void RestoreAfterReplay(const std::vector<std::pair<std::string, bool>>& ticks, int tab,
                          const std::optional<StressTensor>& tensor);
  void ExportGraphics(const std::string& BasePath, const std::string& Extension, bool bStereogramOnly);
  // Solutions 0 to nSolutions as the reports print them.
  std::vector<SolutionReports::SolutionEntry> SolutionEntries() const;

  // The values every HTML page and word-processor document prints.
  struct ReportInputs;
  ReportInputs GatherReportInputs() const;

  const ProcessingSheetViews& views_;

  std::function<void()> markSelection_;

  cProcessingWorksheetLink& worksheet_;

  ProcessingEngines& engines_;

  const ProcessingOptionValues& options_;

  ProcessingDialogState& dialogs_;

  ProcessingRunState& run_;

  cProcessingSolutionsLink& solutions_;

  cProcessingResultsOutputLink& results_;

  const ProcessingDocument& document_;


  std::function<bool()> wideNets_ = [] { return false; };
  SolutionApply applySolutionDouble_;
  GraphicsExport exportAllGraphicsDouble_;
};
