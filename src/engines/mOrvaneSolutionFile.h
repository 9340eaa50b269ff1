#pragma once

#include "engines/MisfitFunction.h"
#include "geometry/StressTensor.h"

#include <string>
#include <vector>

// The stress-solution file (".ovs") kept beside each data file: a date line, a header line, then
// one fixed-width line per stored tensor. The inversion engines append to it; the list of stored
// tensors reads it back and can rewrite it.
//
// Every write goes through a temporary file in the same folder that replaces the file only when
// complete: a failure leaves the old file untouched and is returned with its description. Files
// are read as UTF-8 when valid and as Windows-1252 otherwise (any line end); they are written in
// Windows-1252 when every character fits, else in UTF-8, with CR LF line ends.
namespace mOrvaneSolutionFile {

// The header line written once at the top of a new file.
extern const std::string HeaderLine;

// The solution file of a data file: its path without an extension of at most four characters,
// then ".ovs". Empty for an empty path.
std::string SolutionFilePath(const std::string& dataFilePath);

// Today's date in the program's short date form, "dd/mm/yyyy" (from the clock service), the
// form its reports write.
std::string TodayText();

// First line of the file: its path, then "          Date of creation :" and the date, each at
// the next 14-character print zone.
std::string DateLine(const std::string& solutionPath, const std::string& dateText);

// No R and no Phi become 0.00.
void FillEmptyRatios(StressTensor& t);

// The 34-character tensor part: three axes PP/AAA, R and Phi with two decimals.
std::string ParameterPart(const StressTensor& t);

// Kind label of an optimisation line (18 characters): "LABEL: ..." when the label begins with
// "LABEL: ", else "Optimisation F" and the function number.
std::string OptimisationKindLabel(MisfitFunction function, const std::string& label);

// Texts of the result an optimisation line carries after the tensor.
struct OptimisationResults {
  std::string MeanFunction, MeanMisfit, MeanFriction, QRw, QRt;
  int nT = 0;  // count of data before any separation, >= 0
  std::string Subsets, Comment;
};
std::string OptimisationLine(const std::string& kindLabel, int n, const StressTensor& t,
                             const OptimisationResults& results);

// Lines of the right dihedron and P-B-T methods: mean and standard deviation of their deviations.
struct DeviationResults {
  float Mean = 0, SD = 0;  // deviation, degrees (right dihedron: percent), >= 0
  std::string QRw, QRt, nT, Subsets;
};
std::string DiederLine(int n, const StressTensor& t, const DeviationResults& results);
std::string PBTLine(int n, const StressTensor& t, const DeviationResults& results);
// True when Sigma 1 and Sigma 2 are both the undetermined axis "00.000/000.000" as an engine
// writes it.
bool IsUndeterminedTensor(const StressTensor& t);

// The writers of the right dihedron and P-B-T engines: nothing when both first axes are
// undetermined or the data file has no path; no R and no Phi are written as 0.00; then the line
// is appended to the solution file beside dataFilePath. A failure is returned (false) and shows
// nothing.
bool SaveDiederTensor(const std::string& dataFilePath, int n, const StressTensor& t,
                      const DeviationResults& results);
bool SavePBTTensor(const std::string& dataFilePath, int n, const StressTensor& t,
                   const DeviationResults& results);
// The same, with the description of a failure ("number : text") in error.
bool SavePBTTensor(const std::string& dataFilePath, int n, const StressTensor& t,
                   const DeviationResults& results, std::string& error);

// Plain number text with its sign position: " 12.35", " .5", "-2.5" ("." whatever the locale).
std::string PlainNumber(float value);

// A line brought to the current form (older kind labels rewritten).
std::string UpgradeLine(const std::string& line);
// Kind of a line in the current form: "Opt", "LAB", "Rig", "PBT", or empty (header, other).
std::string LineKind(const std::string& line);
// The tensor of a solution line (any form).
StressTensor ReadTensor(const std::string& line);

// The lines of a file (date line first). False when it cannot be read (lines left empty).
bool ReadLines(const std::string& path, std::vector<std::string>& lines);
// The last stored tensor (previous = false) or the one before it. A missing file gives the
// default axes 90/000, 00/090, 00/000, R 0.50, Phi 0.00 (the rest of t kept); returns false then.
bool LastTensor(const std::string& path, StressTensor& t, bool previous = false);

// Appends one solution line; a missing or empty file first receives the date and header lines.
bool AppendLine(const std::string& path, const std::string& line, const std::string& dateText,
                std::string& error);
// Replaces the content by a new date line and the given lines (no header line).
bool Rewrite(const std::string& path, const std::vector<std::string>& lines,
             const std::string& dateText, std::string& error);
// Rewrites the file without the entries at the given positions (0 = the first line after the
// date line); every other entry is kept, whatever a list currently shows.
bool RemoveEntries(const std::string& path, const std::vector<int>& positions,
                   const std::string& dateText, std::string& error);

}  // namespace mOrvaneSolutionFile
