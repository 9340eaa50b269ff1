#pragma once
// What a processing worksheet asks of its own data worksheet. The data worksheet's side (an
// adapter over frmOrvaneDataSheet, or a test double) implements it; the processing worksheet
// holds it in DataSheet and reaches its data worksheet through nothing else.
#include <string>

namespace forms {
class Form;
class Grid;
}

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

  // Its data grid (fgData), where the working indexes are written back.
  virtual forms::Grid& DataGrid() = 0;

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
};
