#pragma once
// The texts of the solution reports, as pure functions of their inputs: the solution database
// text (header lines and result lines, tab-delimited), the plain-text report, the HTML pages of
// one solution and of a range of solutions, and the word-processor documents of the same two
// reports. Nothing here reads a form or a file, asks a question or chooses a file name: the
// worksheet gathers the inputs, calls these functions and writes what they return.
//
// Texts are UTF-8 inside. The database text and the text report are written as mTextFile::Encode
// encodes them (Windows-1252 when every character fits); the HTML pages always as UTF-8 (they
// declare it). Lines end in CR LF; no text ends with a line break unless said.
#include <functional>
#include <string>
#include <vector>

#include "fileformats/OdtWriter.h"

namespace SolutionReports {

// The site texts of the worksheet, as typed (SiteLong may be "°E" alone, SiteLat "°N" alone).
struct SiteTexts {
  std::string Id;         // SiteId
  std::string Long;       // SiteLong, longitude text
  std::string Lat;        // SiteLat, latitude text
  std::string Location;   // SiteLocation, area name
  std::string Context;    // SiteContext, stratigraphy
  std::string Structure;  // SiteStructure
};

// What the reports print of one recorded solution.
struct SolutionEntry {
  std::string Name;        // SolutionName
  std::string Parameters;  // SolutionParameters: method tag (6 characters), ": ", the tensor...
  std::string Subsets;     // SolutionSubsets, the subsets text as recorded
  std::string Comment;     // SolutionComment
  std::string ValidData;   // SolutionValidData, the count of valid data noted by the replay
};

// What every report page or document shows beside the solutions.
struct ReportContext {
  std::string DataFileName;  // the data file's name with its extension (no folder)
  SiteTexts Site;
  // The optimisation function label in force ("F" and the function number, "F5"), used in the
  // names of the optimisation graphics.
  std::string FunctionLabel;
  // The nets are drawn 1.33 times as wide as high beside a side panel
  // (LayoutState.bGraphicSidePanel); the stress symbol then stands inside the net picture.
  bool WideNets = false;
  // Today's date in the program's short date form, the date of the page.
  std::string Date;
};

// ---- Solution database text --------------------------------------------------------------

enum class Method { PBT, Dieder, ROptim };

// The method of a parameters text by its first six characters ("PBT   ", "Dieder", "ROptim");
// false for any other tag.
bool MethodOfTag(const std::string& parameters, Method& method);

// The methods of which at least one solution of the range first..last (both included) carries
// the tag; solutions[k] is solution k, numbers outside the list carry none. An empty range marks
// nothing.
struct MethodMarks {
  bool ROptim = false, Dieder = false, PBT = false;
};
MethodMarks MarksOfRange(const std::vector<SolutionEntry>& solutions, int first, int last);

// The header line of a method: site block (9 titles), method block (31), quality block (7) and
// the method's option titles, joined by Tabs. oneSolution: the titles of the one-solution text
// ("Timing" over the comment, "Method" over the method); else those of the all-solutions text
// ("Comment", and "ROptim", "Dieder" or "PBT").
std::string HeaderLine(Method method, bool oneSolution);

// The header lines H of the all-solutions text: one per marked method in the order
// optimisation, right dihedron, P-B-T; the right-dihedron and P-B-T lines each after CR LF, so
// that H begins with an empty line when no optimisation solution is marked. Empty for no mark.
std::string AllSolutionsHeader(const MethodMarks& marks);

// Adds the result line of solution `solution` to the result lines D of a replay, in ascending
// order: the line of solution 1 stands first without a line break before it when D is still
// empty; every other line follows CR LF (so a range from 3 gives a D that begins with CR LF,
// and a range from 0 keeps solution 0's line).
void AppendResultLine(std::string& lines, int solution, const std::string& line);

// The all-solutions database text T = H + CR LF + D.
std::string AllSolutionsText(const std::string& header, const std::string& lines);

// The one-solution database text, eight lines: empty, P-B-T header, P-B-T line, empty,
// right-dihedron header, its line, optimisation header, its line.
std::string OneSolutionText(const std::string& pbtLine, const std::string& diederLine,
                            const std::string& optimLine);

// ---- Text report -------------------------------------------------------------------------

struct TextReportInput {
  std::string DataFileName;  // the data file's name with its extension
  std::string Date;          // today's date in the short date form
  SiteTexts Site;
  int Solution = -1;         // the reported solution, -1 for all recorded solutions
  SolutionEntry Entry;       // the reported solution's name, subsets and comment (Solution >= 0)
  std::string Text;          // the solution database text
};

// The text report: the file and date line, the report line, an empty line, the site lines
// (labels padded to 21 characters, then a Tab; "°E " and "°N " kept around empty texts), the
// subsets and description lines for one solution, an empty line and the database text followed
// by CR LF. Encode it with mTextFile::Encode.
std::string TextReport(const TextReportInput& in);

// ---- HTML pages --------------------------------------------------------------------------
// Each page is UTF-8 with <meta charset="utf-8">, every text escaped (&, <, >, "), numbers
// written with "." whatever the locale, every element closed. Pictures are referred to by the
// file name beside the page, percent-encoded: basePath is the report's base path (a folder
// path and a name, or a bare name; "/" or "\" separate folders) and only its last part is used.

// The page of one solution: title, site table of five rows, table of the eight graphics of the
// three inversion methods (SVG). number is the solution's index (0 the current solution).
std::string SolutionHtmlPage(const ReportContext& ctx, int number, const SolutionEntry& solution,
                             const std::string& basePath);

// The pages of solutions first..last (both included) in one document, six solutions a page,
// each solution's net (and stress symbol when the nets are not wide) under the names the replay
// exported them with: basePath + "_Solution-" + k + the method suffix carried from cell to
// cell. solutions[k] is solution k; nSolutions the count of recorded solutions (the header of
// a one-solution range). progress, when set, is called with k before the cell of solution k.
std::string AllSolutionsHtmlPage(const ReportContext& ctx, int first, int last, int nSolutions,
                                 const std::vector<SolutionEntry>& solutions,
                                 const std::string& basePath,
                                 const std::function<void(int)>& progress = {});

// ---- Word-processor documents ------------------------------------------------------------
// The picture paths are full paths: basePath followed by each graphic's suffix and ".bmp".

// One solution: two centred headings, the five site and solution lines, a bordered table of
// four rows and two columns with the eight graphics.
OdtWriter::Document SolutionWordDocument(const ReportContext& ctx, int number,
                                         const SolutionEntry& solution,
                                         const std::string& basePath);

// Solutions first..last in groups of six, each group on its own page (a page break before each
// group but the first) with its headings, site lines and a table of up to three rows of two
// cells. progress as for AllSolutionsHtmlPage.
OdtWriter::Document AllSolutionsWordDocument(const ReportContext& ctx, int first, int last,
                                             int nSolutions,
                                             const std::vector<SolutionEntry>& solutions,
                                             const std::string& basePath,
                                             const std::function<void(int)>& progress = {});

}  // namespace SolutionReports
