#pragma once
// The data worksheet's one road to its data files.
//
// A reader makes one value of its file (ParseFile): the data rows, the 16 site texts, the
// subset-tree node properties, the stored solutions, the ten minor subset groups and what the
// user is to be told. It touches no grid, shows nothing and keeps nothing of the file in this
// object; the data worksheet (cDataSheetFileIO) applies the value and shows the messages. A
// writer takes the site texts, the rows as texts (DataRowTexts) and, where its format holds them,
// the node properties, solutions and groups (SubsetsAndSolutions), all handed in.
//
// Readers never leave a half-read file behind: the whole file is decoded and checked first, and
// a read that fails gives its message and nothing to apply.
//
// Writers return true when the file was written. They build the whole file first and replace the
// target only when it is complete (temporary file in the same folder, then rename), so a failed
// or cancelled save leaves the old file as it was. The decimal sign comes chosen; whether to go
// on with rows a format cannot hold is asked through the SaveFeedback before anything is
// touched (a "no" returns false without a failure), which also receives the failure met.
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
#include "fileformats/SubsetsAndSolutions.h"
#include "geometry/cOrvaneFunctions.h"

class DataRowTexts;
class LineamentPolylines;

// The 16 site texts, slots 0 to 15 (7 longitude, 8 latitude).
using SiteProperties = std::array<std::string, 16>;

class cOrvaneDataSheetInterface {
 public:
  static constexpr int kPrimaryNodes = SubsetsAndSolutions::kPrimaryNodes;
  static constexpr int kSecondaryNodes = SubsetsAndSolutions::kSecondaryNodes;
  static constexpr int kMinorGroups = SubsetsAndSolutions::kMinorGroups;

  // The footer rows that end the rows a writer is given (the worksheet's blank rows after its
  // data), and that a read's rows land above.
  void FooterRows(int n) { footerRows_ = n; }
  int FooterRows() const { return footerRows_; }

  // --- facts about the last read ---------------------------------------------------------------
  int RowsRead() const { return rowsRead_; }
  bool ErrorWhenReadingFile() const { return errorWhenReadingFile_; }

  // --- progress of a long read ---------------------------------------------------------------
  // A reader going through its file calls the progress function with the share done (0 to 1),
  // at most once a percent. The function returning false cancels the read: the reader stops and
  // throws ReadCancelled before it has changed anything. Without a function a read is never cancelled.
  using ProgressFunction = std::function<bool(double)>;
  struct ReadCancelled {};
  void OnProgress(ProgressFunction f) { progress_ = std::move(f); }

  // --- writers: (properties, rows, [subset nodes, solutions and groups,] path, feedback); true
  // when the file was written ---------------------------------------------------------------
  // A writer asks its feedback before anything is written when the format cannot hold all of
  // the rows (a "no" returns false with no failure), and gives it the failure it met.
  // The own delimited file: .ovx holds the texts as the rows hold them; .txt and .csv hold the
  // decimal sign chosen (a .csv with a comma is delimited by semicolons, with a dot by commas).
  enum class DecimalSign { AsHeld, Comma, Dot };
  bool SaveToTXTCSVFile(const SiteProperties& strProperties, const DataRowTexts& fgData,
                        const SubsetsAndSolutions& blocks, const std::string& strOrvaneDataFile,
                        DecimalSign sign, SaveFeedback& feedback);
  // Exchanges slots 7 and 8 of strProperties, as the workbook stores latitude first.
  bool SaveToExcelFile(SiteProperties& strProperties, const DataRowTexts& fgData,
                       const SubsetsAndSolutions& blocks, const std::string& strOrvaneDataFile,
                       SaveFeedback& feedback);
  bool SaveToDatFile(const SiteProperties& strProperties, const DataRowTexts& fgData,
                     const SubsetsAndSolutions& blocks, const std::string& strOrvaneDataFile,
                     SaveFeedback& feedback);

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
