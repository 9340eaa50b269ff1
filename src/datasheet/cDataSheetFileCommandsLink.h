#pragma once
// What the data worksheet's file commands (Save, Save As, Append, the closing question, the
// reading and writing of a data file, the export of a processing selection into a new worksheet)
// ask of a worksheet: its rows, read and written a range at a time, the grid's cursor, a file
// read put in, the texts of the boxes that show the rows, its file state and
// window, the status line and the lock, the nets' options, the undo record an append fills, and
// its processing side. The worksheet implements it; tests hand a fake.
#include <array>
#include <string>
#include <vector>

#include "datamodel/SolutionRecord.h"
#include "datasheet/DataSheetCellText.h"
#include "fileformats/cOrvaneDataSheetInterface.h"
#include "platform/services/LongRun.h"

struct StereoOptionValues;
class cDataSheetFile;
class cDataSheetFileIO;
class cDataSheetFrameLink;
class cDataSheetProcessingState;
class cDataSheetUndo;
class cFlexGridInterface;

class cDataSheetFileCommandsLink {
 public:
  virtual ~cDataSheetFileCommandsLink() = default;

  // --- the rows and the boxes that show them ------------------------------------------------
  // The grid's rows (the header and footer included) and columns, its first and last data rows.
  virtual int GridRows() const = 0;
  virtual int GridCols() const = 0;
  virtual int FirstDataRow() const = 0;
  virtual int LastDataRow() const = 0;
  // The cells of rows first..last, every column, row by row (none for a row outside the grid);
  // the cells of one column of those rows.
  virtual std::vector<std::vector<std::string>> RowsCells(int first, int last) const = 0;
  virtual std::vector<std::string> ColumnCells(int col, int first, int last) const = 0;
  // The cells written, in order.
  virtual void WriteCells(const std::vector<DataSheetCellText>& cells) = 0;
  // An empty data row inserted at row (numbered as the data row it is), its compiled columns
  // shown grey and italic; the rows' colours following their cells.
  virtual void InsertDataRow(int row) = 0;
  virtual void RecolourRows(const std::vector<int>& rows) = 0;
  // The grid's cursor: its row and column; moved to another row (the selection that row).
  virtual int CursorRow() const = 0;
  virtual void CursorRow(int row) = 0;
  virtual int CursorCol() const = 0;
  // The width of the row number column (twips).
  virtual void RowNumberColumnWidth(int twips) = 0;
  // A file read put in by io (cDataSheetFileIO::ApplyRead): its rows into the grid, in place of
  // the worksheet's rows or, when append, added at rowStart (after the last data row when
  // rowStart is not below the fixed rows); its site texts into site (not in an append). A cancel
  // (ReadCancelled) leaves the grid and site as they were; a failed read changes nothing.
  virtual void ApplyRead(cDataSheetFileIO& io, cOrvaneDataSheetInterface::FileRead& read, SiteProperties& site,
                         bool append, int rowStart) = 0;
  virtual int DataCount() const = 0;
  virtual int FooterRows() const = 0;
  virtual void DeletedRows(int n) = 0;
  virtual cFlexGridInterface* GridController() const = 0;
  // The value box's text set; a cell being edited takes the cell editor's text (the grid the
  // focus); row rewritten in the data format (its input columns from its compiled ones).
  virtual void FormulaText(const std::string& text) = 0;
  virtual void CommitCellEdit() = 0;
  virtual void RewriteRowInFormat(int row, const std::string& format) = 0;
  // The message line shows text, in colour when one is given.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowMessage(const std::string& text, int colour) = 0;
  // Site property i (0..15; 1 the site id, 6 the declination, 15 the data format), set; every
  // site property set (the boxes' change events held as during the load).
  virtual std::string SiteProperty(int i) const = 0;
  virtual void SiteProperty(int i, const std::string& text) = 0;
  virtual void SetSiteProperties(const std::array<std::string, 16>& properties) = 0;
  // The default value i (2: the data format) and the project code of a new worksheet.
  virtual const std::string& DefaultValues(int i) const = 0;
  virtual const std::string& DefaultOutcropCode() const = 0;

  // --- the file and the window ----------------------------------------------------------------
  virtual cDataSheetFile& FileState() = 0;
  // Binds the worksheet to path (its caption and tag follow).
  virtual void FilePathName(const std::string& path) = 0;
  virtual const std::string& WorksheetTag() const = 0;
  virtual void WorksheetTag(const std::string& tag) = 0;
  virtual const std::string& WorksheetCaption() const = 0;
  virtual void WorksheetCaption(const std::string& caption) = 0;
  virtual cDataSheetFrameLink* MainFrame() const = 0;
  virtual bool NewDataSheet() const = 0;
  virtual void NewDataSheet(bool v) = 0;
  virtual bool LoadingData() const = 0;
  virtual void LoadingData(bool v) = 0;
  // The File > Save command shown or not.
  virtual bool SaveCommandShown() const = 0;
  virtual void ShowSaveCommand(bool shown) = 0;
  // The declination box and spinner editable; the spinner's value.
  virtual void DeclinationEditable(bool editable) = 0;
  virtual void DeclinationSpinner(int value) = 0;
  // Status bar panel text; the valid data count box shows DataCount.
  virtual void StatusText(int panel, const std::string& text) = 0;
  virtual void ShowValidDataCount() = 0;
  // The file locked (menu, status bar, toolbar and grid controller).
  virtual void LockFile() = 0;
  virtual void ProcessingCommandEnabled(bool enabled) = 0;
  // The captions of the stereonet frame and of the Active Cell frame.
  virtual void CaptionFrames(const std::string& stereonets, const std::string& formula) = 0;
  // The grid's column header boxes and data label redrawn.
  virtual void RefreshColumnHeaders() = 0;
  virtual void RefreshGridDataLabel() = 0;

  // --- the nets -------------------------------------------------------------------------------
  virtual const StereoOptionValues& StereoOptions() const = 0;
  virtual void StereoOptions(const StereoOptionValues& v) = 0;
  // The global net draws tangent lineations (a large file).
  virtual void TangentLineationsOnGlobalNet() = 0;
  // The row net redrawn for row.
  virtual void RefreshRowNet(int row) = 0;
  // The global net drawn with the rows just read, unless the pass that validated them drew it.
  virtual void ShowReadRowsOnGlobalNet() = 0;

  // --- validation, conversion, undo -----------------------------------------------------------
  virtual bool ValidateDataRows(int first, int last) = 0;
  // The same pass reporting its rows to `validation` and the drawing of the global net that
  // follows it to `drawing`, each stopping when its step answers false.
  virtual bool ValidateDataRows(int first, int last, const StepProgress& validation,
                                const StepProgress& drawing) = 0;
  // What the user reads after a pass that left invalid rows (which rows and cells, and why).
  virtual std::string InvalidDataMessage() const = 0;
  virtual void ForgetValidity() = 0;
  virtual bool ValidationCancelled() const = 0;
  // Data > Validate Data on the whole worksheet.
  virtual void ValidateAllData() = 0;
  virtual void ConvertRowsDataFormat(const std::string& format) = 0;
  virtual cDataSheetUndo& UndoRecord() = 0;
  // The Undo item shown (its separator left as it is).
  virtual void ShowUndoItem() = 0;

  // --- the processing side --------------------------------------------------------------------
  virtual cDataSheetProcessingState& ProcessingState() = 0;
  // The worksheet was filled by an export from a processing selection.
  virtual void MarkExported() = 0;
  // The processing worksheet made when there is none, its solutions replaced by solutions
  // (record 0, the current solution, first; none leaves no named solution).
  virtual void TransferSolutions(const std::vector<SolutionRecord>& solutions) = 0;
};
