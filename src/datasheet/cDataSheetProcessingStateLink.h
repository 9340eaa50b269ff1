#pragma once
// What the data worksheet's processing side asks of its worksheet: the rows to transfer and the
// validation before it, the site values and net options the processing worksheet starts from,
// the window it stands in for, and the Tools commands a first transfer shows. The worksheet
// implements it; tests hand a fake.
#include <functional>
#include <memory>
#include <string>

struct StereoOptionValues;
class cDataSheetProcessingLink;
class cFlexGridInterface;
class frmOrvaneProcessingSheet;
namespace forms {
class Form;
}  // namespace forms

class cDataSheetProcessingStateLink {
 public:
  virtual ~cDataSheetProcessingStateLink() = default;

  // The data rows (first to last), and a reader of their cells' texts (row, column) that holds
  // while the rows are not changed.
  virtual int FirstDataRow() const = 0;
  virtual int LastDataRow() const = 0;
  virtual std::function<std::string(int, int)> DataCells() const = 0;
  virtual cFlexGridInterface* GridController() const = 0;
  // What the processing worksheet holds as its data worksheet; a new processing worksheet, a
  // child window of the worksheet's frame.
  virtual std::unique_ptr<cDataSheetProcessingLink> MakeProcessingLink() = 0;
  virtual std::unique_ptr<frmOrvaneProcessingSheet> MakeProcessingSheet() const = 0;

  // The window: the tag (the file's path) its processing worksheets carry, its caption and
  // window state; another window moved onto it; the worksheet hidden.
  virtual const std::string& WorksheetTag() const = 0;
  virtual const std::string& WorksheetCaption() const = 0;
  virtual int WorksheetWindowState() const = 0;
  virtual void PlaceOver(forms::Form& other) const = 0;
  virtual void HideWorksheet() = 0;
  virtual void ShowWorksheet() = 0;

  // The File > Save command is shown (the file can be written in its own format).
  virtual bool SaveCommandShown() const = 0;
  // Site property i (1 the site id, 2 the location, 6 the declination, 7 longitude, 8 latitude,
  // 10 context, 12 structure) and the nets' display options.
  virtual std::string SiteProperty(int i) const = 0;
  virtual const StereoOptionValues& StereoOptions() const = 0;
  // File > Save; a file was appended or inserted since the load.
  virtual bool FileSave() = 0;
  virtual bool FileAppended() const = 0;

  // Row validation (Edit > Data Validation): whether it is on; switched on when it is off.
  virtual bool RowValidationOn() const = 0;
  virtual void SwitchRowValidationOn() = 0;
  virtual bool ValidateDataRows(int first, int last) = 0;
  // The nets' options and properties windows unloaded.
  virtual void UnloadNetDialogs() = 0;
  // The Tools menu's direct tab commands shown.
  virtual void ShowProcessingTabCommands() = 0;
};
