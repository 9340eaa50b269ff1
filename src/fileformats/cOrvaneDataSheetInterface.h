#pragma once
// The data worksheet's one road to its data files.
//
// A reader makes one value of its file (ParseFile): the data rows, the 16 site texts, the
// subset-tree node properties, the stored solutions, the ten minor subset groups and what the
// user is to be told. It touches no grid, shows nothing and keeps nothing of the file in this
// object; the data worksheet (cDataSheetFileIO) applies the value and shows the messages. Before a
// save the worksheet fills this object's members (node properties, solutions, groups) and a fresh
// property array, and a writer takes them from there.
//
// Readers never leave a half-read file behind: the whole file is decoded and checked first, and
// a read that fails gives its message and nothing to apply.
//
// Writers return true when the file was written. They build the whole file first and replace the
// target only when it is complete (temporary file in the same folder, then rename), so a failed
// or cancelled save leaves the old file as it was. Questions (decimal sign, rows that a format
// cannot hold) come before anything is touched, and can be cancelled (the writer then returns
// false without a message).
//
// Grid columns are those of the data worksheet's grid: 0 the row number or "IsDeleted", 1 to 47
// the stored columns (1 Id, 2 format, 3 type, 4 to 7 the input orientations, ... 47 RowState),
// 48 the hidden sort key, which files do not hold.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/cOrvaneFileName.h"
#include "fileformats/SaveFeedback.h"
#include "geometry/cOrvaneFunctions.h"

class DataRowTexts;
class LineamentPolylines;

// The 16 site texts, slots 0 to 15 (7 longitude, 8 latitude).
using SiteProperties = std::array<std::string, 16>;

class cOrvaneDataSheetInterface {
 public:
  static constexpr int kPrimaryNodes = 100;
  static constexpr int kSecondaryNodes = 1000;
  static constexpr int kMinorGroups = 10;

  // --- members set by the worksheet before a save and by the readers ------------------------
  void FooterRows(int n) { footerRows_ = n; }
  int FooterRows() const { return footerRows_; }

  // Node properties; an index outside 0..99 (major) or 0..999 (minor, 10 * major + minor)
  // throws std::out_of_range.
  void PrimaryNodeLabel(int i, const std::string& v) { primaryLabel_.at(Check(i, 100)) = v; }
  const std::string& PrimaryNodeLabel(int i) const { return primaryLabel_.at(Check(i, 100)); }
  void PrimaryNodeColor(int i, int v) { primaryColor_.at(Check(i, 100)) = v; }
  int PrimaryNodeColor(int i) const { return primaryColor_.at(Check(i, 100)); }
  void PrimaryNodeChecked(int i, bool v) { primaryChecked_.at(Check(i, 100)) = v; }
  bool PrimaryNodeChecked(int i) const { return primaryChecked_.at(Check(i, 100)); }
  void SecondaryNodeLabel(int i, const std::string& v) { secondaryLabel_.at(Check(i, 1000)) = v; }
  const std::string& SecondaryNodeLabel(int i) const { return secondaryLabel_.at(Check(i, 1000)); }
  void SecondaryNodeColor(int i, int v) { secondaryColor_.at(Check(i, 1000)) = v; }
  int SecondaryNodeColor(int i) const { return secondaryColor_.at(Check(i, 1000)); }
  void SecondaryNodeChecked(int i, bool v) { secondaryChecked_.at(Check(i, 1000)) = v; }
  bool SecondaryNodeChecked(int i) const { return secondaryChecked_.at(Check(i, 1000)); }
  // The node's selection is a stored one: a read file had an entry giving it, or the worksheet
  // took it from its subset tree. A stored node is written even when it is unselected with no
  // label and colour 0, so that an unticked subset stays unticked after a save; a used subset
  // with no stored selection opens ticked.
  void PrimaryNodeStored(int i, bool v) { primaryStored_.at(Check(i, 100)) = v; }
  bool PrimaryNodeStored(int i) const { return primaryStored_.at(Check(i, 100)); }
  void SecondaryNodeStored(int i, bool v) { secondaryStored_.at(Check(i, 1000)) = v; }
  bool SecondaryNodeStored(int i) const { return secondaryStored_.at(Check(i, 1000)); }

  // Highest solution index; 0: only the current solution (index 0) is held.
  void nSolutions(int n) { nSolutions_ = n; }
  int nSolutions() const { return nSolutions_; }

  // Solution texts. A setter resizes its one array to exactly 0..i (entries above i are
  // dropped), then stores at i; a getter outside the array returns an empty text.
  void SolutionName(int i, const std::string& v) { Store(solutionName_, i, v); }
  std::string SolutionName(int i) const { return Fetch(solutionName_, i); }
  void SolutionParameters(int i, const std::string& v) { Store(solutionParameters_, i, v); }
  std::string SolutionParameters(int i) const { return Fetch(solutionParameters_, i); }
  void SolutionSubsets(int i, const std::string& v) { Store(solutionSubsets_, i, v); }
  std::string SolutionSubsets(int i) const { return Fetch(solutionSubsets_, i); }
  void SolutionInitData(int i, const std::string& v) { Store(solutionInitData_, i, v); }
  std::string SolutionInitData(int i) const { return Fetch(solutionInitData_, i); }
  void SolutionComment(int i, const std::string& v) { Store(solutionComment_, i, v); }
  std::string SolutionComment(int i) const { return Fetch(solutionComment_, i); }
  // Processing parameters, fields separated by Tab characters.
  void SolutionProcessParam(int i, const std::string& v) { Store(solutionProcessParam_, i, v); }
  std::string SolutionProcessParam(int i) const { return Fetch(solutionProcessParam_, i); }

  // Minor subset groups 0..9; another index throws std::out_of_range.
  void SubsetLabel(int j, const std::string& v) { subsetLabel_.at(Check(j, 10)) = v; }
  const std::string& SubsetLabel(int j) const { return subsetLabel_.at(Check(j, 10)); }
  void SubsetSelect(int j, bool v) { subsetSelect_.at(Check(j, 10)) = v; }
  bool SubsetSelect(int j) const { return subsetSelect_.at(Check(j, 10)); }
  void SubsetColor(int j, int v) { subsetColor_.at(Check(j, 10)) = v; }
  int SubsetColor(int j) const { return subsetColor_.at(Check(j, 10)); }

  // --- facts about the last read ---------------------------------------------------------------
  bool NodePropertiesExist() const { return nodePropertiesExist_; }
  int RowsRead() const { return rowsRead_; }
  bool ErrorWhenReadingFile() const { return errorWhenReadingFile_; }

  // --- progress of a long read ---------------------------------------------------------------
  // A reader going through its file calls the progress function with the share done (0 to 1),
  // at most once a percent. The function returning false cancels the read: the reader stops and
  // throws ReadCancelled before it has changed anything (grid, property array and members stay
  // as they were). Without a function a read is never cancelled.
  using ProgressFunction = std::function<bool(double)>;
  struct ReadCancelled {};
  void OnProgress(ProgressFunction f) { progress_ = std::move(f); }

  // --- writers: (properties, rows, path, feedback); true when the file was written -------------
  // A writer asks its feedback before anything is written when the format cannot hold all of
  // the rows (a "no" returns false with no failure), and gives it the failure it met.
  // The own delimited file: .ovx holds the texts as the rows hold them; .txt and .csv hold the
  // decimal sign chosen (a .csv with a comma is delimited by semicolons, with a dot by commas).
  enum class DecimalSign { AsHeld, Comma, Dot };
  bool SaveToTXTCSVFile(const SiteProperties& strProperties, const DataRowTexts& fgData,
                        const std::string& strOrvaneDataFile, DecimalSign sign,
                        SaveFeedback& feedback);
  // Exchanges slots 7 and 8 of strProperties, as the workbook stores latitude first.
  bool SaveToExcelFile(SiteProperties& strProperties, const DataRowTexts& fgData,
                       const std::string& strOrvaneDataFile, SaveFeedback& feedback);
  bool SaveToDatFile(const SiteProperties& strProperties, const DataRowTexts& fgData,
                     const std::string& strOrvaneDataFile, SaveFeedback& feedback);

  // Other programs' files. SG2PS (.rgf) and Orient (.tsv) data files are read and written; the
  // polylines of Surfer blanking (.bln), DXF and KML files are read as lineament rows (type 12),
  // one row per segment.
  // --- readers --------------------------------------------------------------------------------
  // The reader makes a value of the file (its rows, site texts, node properties, solutions and
  // minor groups, and what the user is to be told), touching no grid and showing nothing; the
  // data worksheet then applies it and shows the messages under the read's title.
  struct ParsedFile;
  struct FileRead {
    std::shared_ptr<ParsedFile> file;  // null when the file could not be read (nothing to apply)
    std::string title;                 // the title of the messages
    std::vector<std::string> messages; // in the order to show them; an error comes alone
    bool Failed() const { return !file; }
  };
  // What a read needs of the worksheet it reads into: the site texts it holds (a format keeps
  // some of them), whether the file's rows are added to its rows, and its grid's column count.
  struct ReadTarget {
    SiteProperties site{};
    bool append = false;
    int gridColumns = 0;
  };
  // The reader of a file by its upper-case extension (".OVX", ".TXT", ".CSV", ".XLS", ".XLSX",
  // ".DAT", ".RGF", ".TSV", ".BLN", ".DXF", ".KML"); nothing for another extension. Reports
  // progress and throws ReadCancelled on a cancel.
  std::optional<FileRead> ParseFile(const std::string& extension, const ReadTarget& target,
                                    const std::string& strOrvaneDataFile);
  // The SG2PS data file (.rgf).
  FileRead ParseSG2PSDataFile(const std::string& strOrvaneDataFile);
  // The readers by kind: the own delimited file (.ovx, .txt, .csv), the workbook (.xlsx, .xls),
  // the DOS file (.dat), Orient's (.tsv), SG2PS's (.rgf), and the lineament files (.bln, .dxf,
  // .kml).
  enum class FileKind { Own, Workbook, Dos, Orient, SG2PS, Bln, Dxf, Kml };
  FileRead Parse(FileKind kind, const ReadTarget& target, const std::string& strOrvaneDataFile);
  bool SaveToSG2PSFile(const SiteProperties& strProperties, const DataRowTexts& fgData,
                       const std::string& strOrvaneDataFile, SaveFeedback& feedback);
  bool SaveToTSVFile(const SiteProperties& strProperties, const DataRowTexts& fgData,
                     const std::string& strOrvaneDataFile, SaveFeedback& feedback);
  // A DXF group-code line without its blanks (" 10" is "10").
  static std::string ExtractDXFCode(const std::string& text);

  // Splits an orientation field of a .dat line into the two grid cells of notation F
  // (element 1 a plane, 2 a line).
  std::array<std::string, 2> SplitDatOrientation(int F, const std::string& text, int element);

 protected:
  static int Check(int i, int n) {
    if (i < 0 || i >= n) throw std::out_of_range("subscript out of range");
    return i;
  }
  static void Store(std::vector<std::string>& a, int i, const std::string& v);
  static std::string Fetch(const std::vector<std::string>& a, int i);
  // The readers proper: each fills reading_ (the file read, or the failure to tell).
  void ParseOwnFile(const ReadTarget& target, const std::string& path);
  void ParseWorkbook(const ReadTarget& target, const std::string& path);
  void ParseDosFile(const ReadTarget& target, const std::string& path);
  void ParseOrientFile(const ReadTarget& target, const std::string& path);
  void ParseBln(const std::string& path);
  void ParseDXF(const std::string& path);
  void ParseKML(const std::string& path);
  // Runs a reader and gives what it read.
  template <class Reader>
  FileRead Parsing(const std::string& path, Reader reader);
  // The read under way: a reader keeps its file here, or reports its failure (ReadFailed).
  void Keep(ParsedFile&& file);
  FileRead reading_;
  void ReadFailed(const std::string& text, const std::string& title);
  // Reports that done of total units of the file are read, or of the rows are in the grid when
  // the worksheet applies a read (throws ReadCancelled on a cancel).
  void Progress(std::size_t done, std::size_t total);
  // Writes a data file's text in place of the file; a failure is given to the feedback with the
  // writer's own text (followed by the path) and title, and returned.
  static bool WriteTextFile(const std::string& path, const std::string& text,
                            const std::string& failureText, const std::string& title,
                            SaveFeedback& feedback);

  // Lineament readers: the polylines of a file (vertex coordinates as texts), turned into rows.
  class LineamentFile;
  struct Polyline {
    std::vector<std::array<std::string, 2>> vertices;
    bool rounded = true;   // coordinates rounded to 6 decimals
    std::string comment;   // the comment of every row of the polyline
  };
  // Splits a blanking-file line into the four fields kept across lines.
  static void SplitBlnLine(std::string_view line, std::array<std::string, 4>& fields);
  // Keeps the polylines as rows of one segment each, numbered on from the highest lineament of
  // the rows they are added to (ParsedFile::lineamentOffset).
  void KeepLineaments(std::vector<Polyline>&& polylines);
  void KeepLineaments(LineamentPolylines&& polylines);

  int footerRows_ = 0;
  std::array<std::string, 100> primaryLabel_{};
  std::array<int, 100> primaryColor_{};
  std::array<bool, 100> primaryChecked_{};
  std::array<std::string, 1000> secondaryLabel_{};
  std::array<int, 1000> secondaryColor_{};
  std::array<bool, 1000> secondaryChecked_{};
  std::array<bool, 100> primaryStored_{};
  std::array<bool, 1000> secondaryStored_{};
  int nSolutions_ = 0;
  std::vector<std::string> solutionName_, solutionParameters_, solutionSubsets_,
      solutionInitData_, solutionComment_, solutionProcessParam_;
  std::array<std::string, 10> subsetLabel_{};
  std::array<bool, 10> subsetSelect_{};
  std::array<int, 10> subsetColor_{};
  bool nodePropertiesExist_ = false;
  int rowsRead_ = 0;
  bool errorWhenReadingFile_ = false;
  ProgressFunction progress_;
  int progressPercent_ = -1;
  // The share of the whole read that Progress reports from and the share it covers: the file
  // first, then the grid fill (Apply).
  double progressFrom_ = 0.0;
  double progressSpan_ = kFileShare;
  static constexpr double kFileShare = 0.5;

  cOrvaneFunctions functions_;
  cOrvaneFileName fileName_;
};
