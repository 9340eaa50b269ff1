#pragma once
// The data worksheet's file commands: Save and Save As with their questions, the offer to save on
// closing, Append or insert from a file, the reading of a data file into the worksheet and the
// writing of the worksheet to one, and a new worksheet filled from the selection of the
// processing worksheet. The path and the two file switches stay in the worksheet's
// cDataSheetFile; the worksheet's handlers forward here.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datasheet/cDataSheetFileCommandsLink.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneSub.h"

class cDataSheetFileIO;

class cDataSheetFileCommands {
 public:
  explicit cDataSheetFileCommands(cDataSheetFileCommandsLink& ws);
  ~cDataSheetFileCommands();
  cDataSheetFileCommands(const cDataSheetFileCommands&) = delete;
  cDataSheetFileCommands& operator=(const cDataSheetFileCommands&) = delete;

  // The Save and Save As commands; true when the file was written.
  bool FileSave();
  bool FileSaveAs();
  // Append or insert from a file at RowStartInsertingFile (0: after the last data row).
  void AppendDataFromFile(int RowStartInsertingFile);
  // The closing question: the modified data saved, or not, or the closing cancelled (Cancel 2).
  void QueryUnload(int& Cancel);

  // Reads a data file into the worksheet, or appends its rows; false when the reader failed or
  // the user cancelled the read (the worksheet then stays as it was).
  bool LoadData(const std::string& strFileName, bool bAppend, int RowStartInsertingFile);
  // Whether the last LoadData was cancelled.
  bool LoadCancelled() const { return loadCancelled_; }
  // Writes the worksheet to strFileName; true only after a real write.
  bool SaveData(const std::string& strFileName);
  // Whether the worksheet has a writer for a path's extension.
  bool HasWriter(const std::string& path) const;
  // The question asked before writing a file of another program's format (.tsv, .rgf): what that
  // format cannot hold; empty for the own formats.
  std::string ExchangeLossWarning(const std::string& path) const;

  // The footer rows the reader and the writer keep below the data rows.
  void FooterRows(int n);

  // Fills the new worksheet eDataSheet from the selected rows of the processing worksheet.
  void ExportSelection(cDataSheetFileCommandsLink& eDataSheet, bool bResults, int RotIndex);
  // The solutions (record 0 first) into the processing worksheet and its solution box.
  void TransferSolutions(const std::vector<SolutionRecord>& solutions);

 private:
  // The Save steps for path; returns the path written ("" when nothing was written). dosAccepted:
  // Save As has just asked about the DOS format and the user chose it, so that the DOS file is
  // written without asking whether to write the own format instead.
  std::string SaveSteps(const std::string& path, bool dosAccepted = false);
  // The data format most data rows hold ("" when no row has one): the input mode of a worksheet
  // whose file named none.
  std::string InputModeOfRows() const;
  // Takes the new path after a successful write: caption, Tag, processing worksheets, recent list.
  void TakeNewPath(const std::string& path);
  // The text of one cell of the worksheet ("" outside the grid).
  std::string Cell(int row, int col) const;
  // Calls each(row, text) for the cells of column col in rows first..last, read a block at a time;
  // stops when each answers false, and answers whether it went to the end.
  bool EachCellOfColumn(int col, int first, int last,
                        const std::function<bool(int, const std::string&)>& each) const;
  // Calls each(format) with the data format of each data row not deleted, in order, until it
  // answers false.
  void EachFormatOfRows(const std::function<bool(const std::string&)>& each) const;

  cDataSheetFileCommandsLink& ws_;
  // The reader and writer of the data files, and the path and declination helpers.
  std::unique_ptr<cDataSheetFileIO> io_;
  cOrvaneFileName fileName_;
  cOrvaneSub sub_;
  bool loadCancelled_ = false;
};
