#pragma once
// The data worksheet's side of its data files: a file read (a value made by the readers of
// cOrvaneDataSheetInterface, which touch no grid and show nothing) is applied here to the
// worksheet's grid, its property array and the node properties, solutions and minor groups
// (SubsetsAndSolutions) that a later save writes; its messages are shown here. A save from the grid asks here what the
// writer needs to be told (the decimal sign, whether to go on when the format cannot hold every
// row) and shows the failure the writer met.
//
// A read never leaves a half-read file behind: a failed read changes nothing and sets
// ErrorWhenReadingFile; a cancel during the grid fill takes the rows out again.
#include <string>

#include "fileformats/cOrvaneDataSheetInterface.h"

namespace forms {
class Grid;
}

class cDataSheetFileIO : public cOrvaneDataSheetInterface, public SubsetsAndSolutions {
 public:
  static constexpr int kPrimaryNodes = SubsetsAndSolutions::kPrimaryNodes;
  static constexpr int kSecondaryNodes = SubsetsAndSolutions::kSecondaryNodes;
  static constexpr int kMinorGroups = SubsetsAndSolutions::kMinorGroups;

  // Puts a read's rows and site texts in the grid and the property array (with RowsRead), and
  // its node properties, solutions and minor groups in this object; a failed read changes
  // nothing and sets ErrorWhenReadingFile.
  void ApplyRead(FileRead& read, SiteProperties& strProperties, forms::Grid& fgData, bool bAppend,
                 int RowStartInsertingFile);
  // The grid row the last applied read's first row landed on. An append whose landing row is an
  // empty data row (a new worksheet's) lands on it or just above it, not after it.
  int FirstRowRead() const { return firstRowRead_; }
  // Shows a read's messages under its title.
  static void ShowMessages(const FileRead& read);

  // --- a read in one step: (properties, grid, path, append, grid row to insert at) ------------
  // The file is read, applied and its messages shown. bAppend false: the file replaces the
  // worksheet's content and its site texts go to strProperties. bAppend true: its rows are added
  // at RowStartInsertingFile, or after the last data row when RowStartInsertingFile is not above
  // the grid's fixed rows.
  // The own delimited file (.ovx, .txt, .csv).
  void ReadDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                    const std::string& strOrvaneDataFile, bool bAppend, int RowStartInsertingFile);
  // The workbook layout (.xlsx, and legacy .xls).
  void ReadExcelOrvaneDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                               const std::string& strOrvaneDataFile, bool bAppend,
                               int RowStartInsertingFile);
  // The fixed-width file of the DOS generation (.dat).
  void ReadDatOrvaneDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                             const std::string& strOrvaneDataFile, bool bAppend,
                             int RowStartInsertingFile);
  // Other programs' files: SG2PS (.rgf), Orient (.tsv), and the polylines of Surfer blanking
  // (.bln), DXF and KML files as lineament rows.
  void ReadSG2PSDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                         const std::string& strOrvaneDataFile, bool bAppend,
                         int RowStartInsertingFile);
  void ReadOrientDataFile(SiteProperties& strProperties, forms::Grid& fgData,
                          const std::string& strOrvaneDataFile, bool bAppend,
                          int RowStartInsertingFile);
  void ReadBlnFile(SiteProperties& strProperties, forms::Grid& fgData,
                   const std::string& strOrvaneDataFile, bool bAppend, int RowStartInsertingFile);
  void ReadDXFFile(SiteProperties& strProperties, forms::Grid& fgData,
                   const std::string& strOrvaneDataFile, bool bAppend, int RowStartInsertingFile);
  void ReadKMLFile(SiteProperties& strProperties, forms::Grid& fgData,
                   const std::string& strOrvaneDataFile, bool bAppend, int RowStartInsertingFile);

  // --- a save of the worksheet's rows: (properties, rows, path); true when the file was written --
  // The writers of the base take the rows and the answers; these ask and tell with message boxes.
  using cOrvaneDataSheetInterface::SaveToDatFile;
  using cOrvaneDataSheetInterface::SaveToExcelFile;
  using cOrvaneDataSheetInterface::SaveToSG2PSFile;
  using cOrvaneDataSheetInterface::SaveToTSVFile;
  using cOrvaneDataSheetInterface::SaveToTXTCSVFile;
  // .ovx, .txt, .csv: a .txt or .csv save asks the decimal sign first (Cancel saves nothing).
  bool SaveToTXTCSVFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                        const std::string& strOrvaneDataFile);
  // Exchanges slots 7 and 8 of strProperties, as the workbook stores latitude first.
  bool SaveToExcelFile(SiteProperties& strProperties, const DataRowTexts& rows,
                       const std::string& strOrvaneDataFile);
  bool SaveToDatFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                     const std::string& strOrvaneDataFile);
  bool SaveToSG2PSFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                       const std::string& strOrvaneDataFile);
  bool SaveToTSVFile(const SiteProperties& strProperties, const DataRowTexts& rows,
                     const std::string& strOrvaneDataFile);

 private:
  void ReadAndApply(FileKind kind, SiteProperties& strProperties, forms::Grid& fgData,
                    const std::string& path, bool bAppend, int RowStartInsertingFile);
  void Apply(ParsedFile& file, SiteProperties& strProperties, forms::Grid& fgData, bool bAppend,
             int RowStartInsertingFile, bool skipEmptyLandingRow);
  // The highest lineament number among the grid's "Lin-n-..." Ids (0 when none).
  int LineamentNumberOffset(const forms::Grid& fgData) const;

  int firstRowRead_ = 0;
};
