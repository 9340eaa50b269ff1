#pragma once
// What a processing worksheet asks of its own data worksheet. The data worksheet's side (an
// adapter over frmOrvaneDataSheet, or a test double) implements it; the processing worksheet
// holds it in DataSheet and reaches its data worksheet through nothing else.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace forms {
class Form;
}

class CommonDialog;

class cProcessingDataSheet {
 public:
  virtual ~cProcessingDataSheet() = default;

  // The data worksheet's path (its Tag) and whether it has a file of its own; one without
  // (a new worksheet, an exported selection) is saved through Save As.
  virtual std::string FilePathName() const = 0;
  virtual bool HasFileOfItsOwn() const = 0;
  // Its Save and Save As commands; false when the save failed or the user cancelled it.
  virtual bool Save() = 0;
  virtual bool SaveAs() = 0;

  // Its data grid, where the working indexes are written back: its rows (the header included),
  // its first data row, a reader of its cells' texts (row, column) that holds while the rows are
  // not changed, and one cell's text written.
  virtual int DataGridRows() const = 0;
  virtual int FirstDataRow() const = 0;
  virtual std::function<std::string(int, int)> DataCells() const = 0;
  virtual void CellText(int row, int col, const std::string& text) = 0;

  // The worksheet's events, in declaration order, handled by the data worksheet at once.
  virtual void IndexModified(bool& bIndexChanged) = 0;
  virtual void UpdateNodeProperties() = 0;
  virtual void SubsetpropertiesChanged() = 0;

  // Shows the data worksheet again (the return from the processing worksheet).
  virtual void ShowDataSheet() = 0;
  // Shows the data worksheet in the place of its processing worksheet (a data worksheet that is
  // maximised or minimised keeps its state and position) and brings it to the front.
  virtual void ShowDataSheetInPlaceOf(const forms::Form& processingSheet) {
    (void)processingSheet;
    ShowDataSheet();
  }
  // A new data worksheet from the selection (with the results columns when bResults).
  virtual void ExportSelection(bool bResults, int RotIndex) = 0;
  // Closes the data worksheet through its own close sequence; false when that was cancelled.
  virtual bool Close() = 0;
  // The main frame's File commands, reached through the data worksheet (nothing without a frame).
  virtual void FileNew() {}
  virtual void FileOpen() {}
  virtual void FileCloseAll() {}
  virtual void FilePrintSetup() {}
  virtual void FileExit() {}
  // The main frame's recent files (caption and path, entry 0 first; empty without a frame) and
  // the opening of entry index.
  virtual std::vector<std::pair<std::string, std::string>> RecentFiles() const { return {}; }
  virtual void RecentFileClick(int index) { (void)index; }
  // The main frame's Tools > General Options, Window and Help commands.
  virtual void ToolsOptions() {}
  virtual void WindowArrange(int how) { (void)how; }  // vbCascade, vbTileHorizontal, vbTileVertical
  virtual void WindowMinimizeAll() {}
  virtual void WindowMaximizeAll() {}
  virtual void HelpAbout() {}
  // Size of the main frame's area for child windows (twips); 0 without a frame.
  virtual int FrameInnerWidth() const { return 0; }
  virtual int FrameInnerHeight() const { return 0; }
  // The main frame's graphic save dialog: the chosen path ("" when cancelled or without a frame);
  // its common dialog (nullptr without a frame) then holds the chosen type as FilterIndex.
  // For a series (bSeries) the chosen name is the base of the files written, and the dialog asks
  // nothing about it.
  virtual std::string FileNameForGraphicExport(const std::string& strCurrentFile, const std::string& strLabel,
                                               bool bWithCdl, bool bSeries = false) {
    (void)strCurrentFile, (void)strLabel, (void)bWithCdl, (void)bSeries;
    return "";
  }
  virtual CommonDialog* cdlOrvane() { return nullptr; }
};
