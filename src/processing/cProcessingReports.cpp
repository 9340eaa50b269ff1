// The solution reports of the processing worksheet: the replay of a range of solutions, the
// report of one solution under the three inversion methods, and the writers of the text, HTML
// and word-processor reports. The texts and documents come from SolutionReports, built from
// values; this file gathers those values, asks the file name, runs the tabs and writes.
#include "processing/cProcessingReports.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engines/MisfitFunction.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "fileformats/OdtWriter.h"
#include "fileformats/mTextFile.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Clock.h"
#include "platform/services/FileDialog.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/SolutionReports.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingResultsOutputLink.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"
#include "processing/ProcessingDocument.h"
#include "processing/cProcessingSolutionsLink.h"

namespace sr = SolutionReports;

namespace {

const char* const kCrLf = "\r\n";

// Creates the folder a file is to be written in when it is missing; false with a description.
bool MakeFolderOf(const std::string& path, int& errorNumber, std::string& error) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) return true;
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) return true;
  std::filesystem::create_directories(folder, ec);
  if (!ec && std::filesystem::is_directory(folder)) return true;
  errorNumber = ec ? ec.value() : 0;
  error = "the folder " + folder.string() + " could not be created" + (ec ? ": " + ec.message() : std::string());
  return false;
}

// Writes a whole file in place of path (creating its folder first); false with a description.
bool WriteReportFile(const std::string& path, const std::string& bytes, int& errorNumber, std::string& error) {
  return MakeFolderOf(path, errorNumber, error) && mTextFile::WriteAtomically(path, bytes, errorNumber, error);
}

std::string ErrorText(int errorNumber, const std::string& error) {
  return std::string(kCrLf) + "Error " + std::to_string(errorNumber) + " " + error;
}

}  // namespace

cProcessingReports::cProcessingReports(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                                       ProcessingEngines& engines, const ProcessingOptionValues& options,
                                       ProcessingDialogState& dialogs,
                                       ProcessingRunState& run, cProcessingSolutionsLink& solutions,
                                       cProcessingResultsOutputLink& results, const ProcessingDocument& document)
    : views_(views), worksheet_(worksheet), engines_(engines), options_(options), dialogs_(dialogs),
      run_(run), solutions_(solutions), results_(results), document_(document) {}

// ---- Steps the reports take on the worksheet -----------------------------------------------------

std::vector<sr::SolutionEntry> cProcessingReports::SolutionEntries() const {
  std::vector<sr::SolutionEntry> entries;
  const cProcessingSolutionsLink& s = solutions_;
  for (int i = 0; i <= s.Count(); ++i) {
    const SolutionRecord& r = s.Solution(i);
    entries.push_back({r.name, r.parameters, r.subsets, r.comment, s.ValidDataAt(i)});
  }
  return entries;
}

void cProcessingReports::ApplySolution(int solution) {
  if (applySolutionDouble_)
    applySolutionDouble_(solution);
  else
    solutions_.ApplyFromManagement(solution, false);
}

void cProcessingReports::ExportGraphics(const std::string& BasePath, const std::string& Extension,
                                        bool bStereogramOnly) {
  if (exportAllGraphicsDouble_)
    exportAllGraphicsDouble_(BasePath, Extension, bStereogramOnly);
  else
    results_.ExportAllGraphics(BasePath, Extension, bStereogramOnly);
}

namespace {

// The chosen path's graphic extension: ".svg" for an SVG file (in any letter case), else ".bmp".
std::string GraphicExtensionOf(const std::string& path) {
  return cOrvaneFileName().GetFileExtension(path) == ".svg" ? ".svg" : ".bmp";
}

// The report files a run writes beside its graphics: the text report and, by the graphics'
// type, the HTML page or the word-processor document. `all` for the replay of a range.
std::vector<std::string> ReportFilesOf(const std::string& base, const std::string& extension, bool all) {
  if (all)
    return {base + "_AllSolutions_Report.txt",
            extension == ".svg" ? base + "_AllSolutions_Report.html" : base + "_AllSolutions_Report.odt"};
  return {base + "_Report.txt", extension == ".svg" ? base + "_Report.html" : base + "_Report.odt"};
}

}  // namespace

// ---- Replay of a range of solutions ---------------------------------------------------------------

void cProcessingReports::ApplyAllSolutions(int StartSolution, int EndSolution, bool bStereogramOnly) {
  cProcessingSolutionsLink& solutions = solutions_;
  const std::vector<sr::SolutionEntry> entries = SolutionEntries();
  const std::string header = sr::AllSolutionsHeader(sr::MarksOfRange(entries, StartSolution, EndSolution));
  Clipboard& clipboard = Services::clipboard();
  clipboard.Clear();
  clipboard.SetText(header);

  cProcessingDataSheet* owner = document_.DataSheet;
  const std::string chosen = owner ? owner->FileNameForGraphicExport(document_.FilePathName, "", true, true) : "";
  if (chosen.empty()) return;
  const std::string base = cOrvaneFileName().GetFilePathName(chosen);
  const std::string extension = GraphicExtensionOf(chosen);
  // The reports already there are replaced only when the user says so, before the replay.
  if (!ConfirmReplacing(ReportFilesOf(base, extension, true), "Reporting all solutions")) return;

  auto& progress = views_.sheet.PgbSolutionProcessing();
  auto& progressText = views_.sheet.txtSolutionProcessing();
  progress.Min(0);
  progress.Max(static_cast<float>(solutions.Count()));
  progress.Value(0);
  progress.Visible(true);
  progressText.Visible(true);
  frmDialog_SolutionManagement* window =
      dialogs_.bDialogLoaded[dlgSolutionManagement] ? &solutions.ManagementWindow() : nullptr;
  auto showWindow = [window](bool v) {
    if (window && window->IsLoaded()) window->Visible(v);
  };

  // The replay applies each solution: the user's selection, tab and tensor come back after it.
  std::vector<std::pair<std::string, bool>> ticks;
  for (const forms::TreeNode* n : views_.sheet.tvwSubsetManager().Nodes()) ticks.emplace_back(n->Key(), n->Checked());
  const int userTab = worksheet_.CurrentTab();
  const std::optional<StressTensor> userTensor = run_.CurrentTensor.Value();

  std::string lines;
  // Solutions whose replay failed: number, name and why; told once, after the replay.
  std::string failures;
  {
    // Set for the whole replay, also again after each apply (which clears it on its way out),
    // and cleared on every way out.
    struct Applying {
      bool& flag;
      explicit Applying(bool& f) : flag(f) { flag = true; }
      ~Applying() { flag = false; }
    } applying(dialogs_.bApplyingSolution);
    showWindow(false);
    for (int i = StartSolution; i <= EndSolution; ++i) {
      progressText.Text("Processing solution " + std::to_string(i) + " of " + std::to_string(solutions.Count()));
      // A solution that fails is passed over: the replay goes on with the next one, and the
      // user is told which ones are missing from the reports and why.
      try {
        if (mTextFile::CharCount(solutions.Solution(i).parameters) > 10) {
          ApplySolution(i);
          dialogs_.bApplyingSolution = true;
          results_.SiteComment(solutions.Solution(i).comment);
          std::string valid;
          bool counted = true;
          switch (worksheet_.ActiveTab()) {
            case ProcessingTab::PbtAxes: valid = engines_.oProcessingPBTInterface->ShownResults().Texts().n; break;
            case ProcessingTab::RightDihedron: valid = engines_.oProcessingDiederInterface->ShownResults().Texts().ValidData; break;
            case ProcessingTab::Optimisation: valid = engines_.oProcessingShearInterface->ShownTexts().ValidCount; break;
            default: counted = false; break;
          }
          // A solution whose subsets hold no valid datum now is reported as having none: its
          // line has no axes and it has no pictures.
          const bool none = counted && valid == "0";
          if (counted) solutions.ValidData(i, none ? "0" : valid);
          sr::AppendResultLine(lines, i, results_.ResultsClipData(false));
          if (!none) ExportGraphics(base + "_Solution-" + std::to_string(i), extension, bStereogramOnly);
        }
      } catch (const std::exception& e) {
        failures += std::string(kCrLf) + "Solution " + std::to_string(i) + " (" + solutions.Solution(i).name + "): " + e.what();
      }
      progress.Value(static_cast<float>(i));
    }
  }
  RestoreAfterReplay(ticks, userTab, userTensor);

  if (!failures.empty())
    Services::MsgBox("Error when reporting solutions: these solutions are left out of the reports" + failures,
                     vb::vbInformation, "Reporting all solutions");

  const std::string text = sr::AllSolutionsText(header, lines);
  clipboard.Clear();
  clipboard.SetText(text);
  SolutionsToText(base + "_AllSolutions_Report.txt", text, -1);
  showWindow(false);
  if (extension == ".svg") {
    progressText.Text("Reporting solutions to HTML");
    AllSolutionsToHTML(base, StartSolution, EndSolution);
  } else {
    progressText.Text("Reporting solutions to Word");
    AllSolutionsToWord(base, StartSolution, EndSolution);
  }
  progress.Visible(false);
  progressText.Visible(false);
  if (window && window->IsLoaded()) {
    window->Visible(true);
    window->Show(forms::vbModeless);
  }
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingReports::RestoreAfterReplay(const std::vector<std::pair<std::string, bool>>& ticks, int tab,
                                            const std::optional<StressTensor>& tensor) {
  if (!markSelection_) return;
  for (forms::TreeNode* n : views_.sheet.tvwSubsetManager().Nodes()) {
    const auto it = std::find_if(ticks.begin(), ticks.end(), [&](const auto& t) { return t.first == n->Key(); });
    n->Checked(it != ticks.end() && it->second);
  }
  markSelection_();
  if (const auto shown = ProcessingTabOf(tab); shown && IsOptimisationTab(*shown)) {
    // The user's tensor, kept by the tab's run as an applied solution's is.
    run_.TensorApplied.Tell(tensor);
    if (worksheet_.CurrentTab() == tab) {
      worksheet_.RunTab(tab);
    } else {
      // Turning to the tab is this command's: the tab left hands on no tensor over the user's.
      forms::QuietGuard keep(solutions_.KeepTensorOnTabChangeFlag());
      worksheet_.RunTab(tab);
    }
  } else {
    worksheet_.RunTab(tab);
  }
}

// ---- Report of one solution ------------------------------------------------------------------------

void cProcessingReports::ReportToWord(int SelectedSolution) {
  cProcessingSolutionsLink& solutions = solutions_;
  const int k = SelectedSolution;
  cProcessingDataSheet* owner = document_.DataSheet;
  const std::string chosen = owner ? owner->FileNameForGraphicExport(document_.FilePathName, "", true, true) : "";
  if (chosen.empty()) return;
  const std::string base = cOrvaneFileName().GetFilePathName(chosen);
  const std::string name =
      base + "_" + std::to_string(k) + "_" + cOrvaneFileName::SafeFileName(solutions.Solution(k).name);
  const std::string extension = GraphicExtensionOf(chosen);
  if (!ConfirmReplacing(ReportFilesOf(name, extension, false), "Reporting solution")) return;

  auto& list = views_.sheet.cboSolutions();
  const int entry = k == 0 ? 0 : k + 1;
  if (entry >= 0 && entry < list.ListCount()) list.ListIndex(entry);

  worksheet_.RunTab(4);
  ExportGraphics(name, extension, false);
  const std::string pbt = results_.ResultsClipData(false);

  worksheet_.RunTab(5);
  ExportGraphics(name, extension, false);
  const std::string dieder = results_.ResultsClipData(false);

  // The optimisation starts from the solution's own tensor, not from the right dihedron's.
  const std::string& parameters = solutions.Solution(k).parameters;
  run_.TensorApplied.Tell(stress_text::ParseSolutionPart(
      parameters.size() > 8 ? parameters.substr(8, 34) : std::string(), run_.CurrentTensor.Value()));
  {
    // Turning to the tab is this report's: the tab left hands on no tensor over the solution's.
    forms::QuietGuard keep(solutions.KeepTensorOnTabChangeFlag());
    worksheet_.RunTab(6);
  }
  ExportGraphics(name, extension, false);
  const std::string optim = results_.ResultsClipData(false);

  const std::string text = sr::OneSolutionText(pbt, dieder, optim);
  frmDialog_SolutionManagement* window =
      dialogs_.bDialogLoaded[dlgSolutionManagement] ? &solutions.ManagementWindow() : nullptr;
  const bool windowShown = window && window->IsLoaded() && window->Visible();
  if (windowShown) window->Visible(false);
  if (extension == ".svg")
    SolutionToHTML(name, k);
  else
    SolutionToWord(name, k);
  if (windowShown) window->Visible(true);
  Clipboard& clipboard = Services::clipboard();
  clipboard.Clear();
  clipboard.SetText(text);
  SolutionsToText(name + "_Report.txt", text, k);
}

// ---- Writers -------------------------------------------------------------------------------------

namespace {

sr::SiteTexts SiteOf(const cProcessingResultsOutputLink& site) {
  return {site.SiteId(), site.SiteLong(), site.SiteLat(), site.SiteLocation(), site.SiteContext(), site.SiteStructure()};
}

}  // namespace

void cProcessingReports::SolutionsToText(const std::string& FilePath, const std::string& Text, int Solution) {
  const cProcessingSolutionsLink& solutions = solutions_;
  if (FilePath.empty()) return;
  sr::TextReportInput in;
  in.DataFileName = cOrvaneFileName().GetFileNameExtension(document_.FilePathName);
  const DateTime now = Services::clock().Now();
  in.Date = ShortDateText(now.year, now.month, now.day);
  in.Site = SiteOf(results_);
  in.Solution = Solution;
  if (Solution >= 0 && Solution <= solutions.Count()) in.Entry = SolutionEntries()[static_cast<std::size_t>(Solution)];
  in.Text = Text;
  int number = 0;
  std::string error;
  // UTF-8, as the HTML page beside it: a report is read by people, never by a program.
  if (!WriteReportFile(FilePath, sr::TextReport(in), number, error))
    Services::MsgBox("Error when writing Solution(s) to Text file" + ErrorText(number, error), vb::vbInformation,
                     "Writing solution(s) to Text file");
}

struct cProcessingReports::ReportInputs {
  sr::ReportContext context;
  std::vector<sr::SolutionEntry> solutions;
};

cProcessingReports::ReportInputs cProcessingReports::GatherReportInputs() const {
  ReportInputs r;
  r.context.DataFileName = cOrvaneFileName().GetFileNameExtension(document_.FilePathName);
  r.context.Site = SiteOf(results_);
  r.context.FunctionLabel = MisfitFunctionName(options_.OptimFct);
  r.context.WideNets = wideNets_();
  const DateTime now = Services::clock().Now();
  r.context.Date = ShortDateText(now.year, now.month, now.day);
  r.solutions = SolutionEntries();
  return r;
}

void cProcessingReports::SolutionToHTML(const std::string& BasePath, int Solution) {
  if (BasePath.empty()) return;
  const ReportInputs in = GatherReportInputs();
  const sr::SolutionEntry entry =
      Solution >= 0 && static_cast<std::size_t>(Solution) < in.solutions.size() ? in.solutions[static_cast<std::size_t>(Solution)]
                                                                               : sr::SolutionEntry{};
  int number = 0;
  std::string error;
  const std::string title = "Reporting solution to HTML file";
  if (!WriteReportFile(BasePath + "_Report.html", sr::SolutionHtmlPage(in.context, Solution, entry, BasePath), number,
                       error)) {
    Services::MsgBox("Error when reporting Solution to HTML" + ErrorText(number, error), vb::vbInformation, title);
    return;
  }
  Services::MsgBox("Solution reported to HTML\r\nOpen the .html file in a web browser", vb::vbOKOnly, title);
}

void cProcessingReports::AllSolutionsToHTML(const std::string& BasePath, int FirstSolution, int LastSolution) {
  if (BasePath.empty()) return;
  const ReportInputs in = GatherReportInputs();
  auto& progress = views_.sheet.PgbSolutionProcessing();
  const std::string page =
      sr::AllSolutionsHtmlPage(in.context, FirstSolution, LastSolution, solutions_.Count(), in.solutions,
                               BasePath, [&progress](int k) { progress.Value(static_cast<float>(k)); });
  int number = 0;
  std::string error;
  if (!WriteReportFile(BasePath + "_AllSolutions_Report.html", page, number, error)) {
    Services::MsgBox("Error when reporting All solutions to HTML" + ErrorText(number, error), vb::vbInformation,
                     "Reporting solution to HTML file");
    return;
  }
  Services::MsgBox("All solutions reported to HTML", vb::vbOKOnly, "Reporting solutions to HTML file");
}

namespace {

// Writes a document (its folder created first) and confirms it, or shows the one failure.
void WriteWordReport(const std::string& path, const OdtWriter::Document& doc) {
  int number = 0;
  std::string error;
  const std::string title = "Reporting solution to Word file";
  if (!MakeFolderOf(path, number, error) || !OdtWriter::Write(path, doc, number, error)) {
    Services::MsgBox("Error when reporting Solution to Word" + ErrorText(number, error), vb::vbInformation, title);
    return;
  }
  Services::MsgBox("Solution reported to Word", vb::vbOKOnly, title);
}

}  // namespace

void cProcessingReports::SolutionToWord(const std::string& BasePath, int Solution) {
  if (BasePath.empty()) return;
  const ReportInputs in = GatherReportInputs();
  const sr::SolutionEntry entry =
      Solution >= 0 && static_cast<std::size_t>(Solution) < in.solutions.size() ? in.solutions[static_cast<std::size_t>(Solution)]
                                                                               : sr::SolutionEntry{};
  WriteWordReport(BasePath + "_Report.odt", sr::SolutionWordDocument(in.context, Solution, entry, BasePath));
}

void cProcessingReports::AllSolutionsToWord(const std::string& BasePath, int FirstSolution, int LastSolution) {
  if (BasePath.empty()) return;
  const ReportInputs in = GatherReportInputs();
  auto& progress = views_.sheet.PgbSolutionProcessing();
  WriteWordReport(BasePath + "_AllSolutions_Report.odt",
                  sr::AllSolutionsWordDocument(in.context, FirstSolution, LastSolution, solutions_.Count(),
                                               in.solutions, BasePath,
                                               [&progress](int k) { progress.Value(static_cast<float>(k)); }));
}
