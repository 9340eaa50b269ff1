#include "processing/SolutionReports.h"

#include <stdexcept>

namespace SolutionReports {

namespace {
[[noreturn]] void NotBuilt() { throw std::logic_error("not built yet"); }
}  // namespace

bool MethodOfTag(const std::string&, Method&) { NotBuilt(); }
MethodMarks MarksOfRange(const std::vector<SolutionEntry>&, int, int) { NotBuilt(); }
std::string HeaderLine(Method, bool) { NotBuilt(); }
std::string AllSolutionsHeader(const MethodMarks&) { NotBuilt(); }
void AppendResultLine(std::string&, int, const std::string&) { NotBuilt(); }
std::string AllSolutionsText(const std::string&, const std::string&) { NotBuilt(); }
std::string OneSolutionText(const std::string&, const std::string&, const std::string&) { NotBuilt(); }
std::string TextReport(const TextReportInput&) { NotBuilt(); }
std::string SolutionHtmlPage(const ReportContext&, int, const SolutionEntry&, const std::string&) {
  NotBuilt();
}
std::string AllSolutionsHtmlPage(const ReportContext&, int, int, int, const std::vector<SolutionEntry>&,
                                 const std::string&, const std::function<void(int)>&) {
  NotBuilt();
}
OdtWriter::Document SolutionWordDocument(const ReportContext&, int, const SolutionEntry&,
                                         const std::string&) {
  NotBuilt();
}
OdtWriter::Document AllSolutionsWordDocument(const ReportContext&, int, int, int,
                                             const std::vector<SolutionEntry>&, const std::string&,
                                             const std::function<void(int)>&) {
  NotBuilt();
}

}  // namespace SolutionReports
