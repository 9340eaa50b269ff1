// The File menu of the main frame: every road by which a data file gets into a new data
// worksheet (New, Open, the command line, dropped files, a stress-solution file), Close All,
// Print Setup and Exit.
#include <algorithm>
#include <cctype>
#include <exception>

#include "app/frmMDIOrvane.h"
#include "platform/forms/RuntimeError.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Application.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Menu.h"
#include "platform/services/Services.h"

namespace {
// Brings data files and blank sheets into new worksheets, and runs the other File commands. New,
// Open, command line, drop and export each take a sheet from NewDataSheet, hand it the frame's
// options and defaults, and show it. Functions ending in Steps do the work and let exceptions
// through; their callers turn these into a message box. Two checks are shared: the extension table
// decides what may open, and IsFileOpen keeps a path from opening twice and tells some callers
// whether an open succeeded. The current folder and file name kept by the frame follow what was
// opened last.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Explorer style, several files, file must exist, long names, no read-only box.
constexpr int kOpenFlags = vb::cdlOFNExplorer | vb::cdlOFNAllowMultiselect | vb::cdlOFNFileMustExist |
                           0x200000 | vb::cdlOFNHideReadOnly;

// The order of the entries is their filter index, counted from 1. The first ten have to stay in
// step with kOpenExtensions, and the eleventh, all Orvane files, is what an unknown extension
// falls back to.
const char* const kOpenFilter =
    "OVX (Orvane) (*.ovx)|*.ovx|"
    "Dat (DOS Orvane) (*.dat)|*.dat|"
    "Excel (*.xlsx;*.xls)|*.xlsx;*.xls|"
    "CSV (Comma delimited) (*.csv)|*.csv|"
    "Text (Tab delimited) (*.txt)|*.txt|"
    "SG2PS (Kessaly program) (*.rgf)|*.rgf|"
    "Orient (*.tsv)|*.tsv|"
    "Bln (Surfer) (*.bln)|*.bln|"
    "DXF (*.dxf)|*.dxf|"
    "KML (*.kml)|*.kml|"
    "All Orvane files (*.ovx;*.dat;*.xlsx;*.xls;*.csv;*.txt;*.rgf;*.tsv;*.bln;*.dxf;*.kml) "
    "|*.ovx;*.dat;*.xlsx;*.xls;*.csv;*.txt;*.rgf;*.tsv;*.bln;*.dxf;*.kml|"
    "All files (*.*)|*.*";
}  // namespace

std::string frmMDIOrvane::OpenDialogFilter() { return kOpenFilter; }

namespace {
// The data formats File > Open reads, in the order of its filter (a workbook is .xls or .xlsx):
// files dropped on the frame open by the same list.
const char* const kOpenExtensions[] = {".OVX", ".DAT", ".XLS", ".CSV", ".TXT",
                                       ".RGF", ".TSV", ".BLN", ".DXF", ".KML"};
constexpr int kOpenFormats = sizeof kOpenExtensions / sizeof kOpenExtensions[0];
}  // namespace

// Gives the 1-based place of the extension in the table: ".xlsx" becomes ".XLSX", is folded into
// ".XLS", is found at i = 2 and returns 3. An empty or unknown extension returns 11.
int frmMDIOrvane::OpenFilterIndexOf(const std::string& extension) {
  std::string ext = Upper(extension);
  if (ext == ".XLSX") ext = ".XLS";
  for (int i = 0; i < kOpenFormats; ++i)
    if (ext == kOpenExtensions[i]) return i + 1;
  return kOpenFormats + 1;
}

// Uses the fallback index as the refusal: ".kml" gives 10 and passes, ".png" gives 11 and does
// not.
bool frmMDIOrvane::OpensAsDataFile(const std::string& extension) {
  return OpenFilterIndexOf(extension) <= kOpenFormats;
}

// Compares the text of the path with the Tag that OpenFileSteps sets, so the same file spelled in
// another letter case counts as not open.
bool frmMDIOrvane::IsFileOpen(const std::string& path) const {
  for (frmOrvaneDataSheet* d : DataSheets())
    if (d->IsLoaded() && !d->HasNoFileOfItsOwn() && d->Tag() == path) return true;
  return false;
}

// Leaves out FilesInSubdirectory, FaultIDConstruction and the text size; a caller that needs them
// sets them itself.
void frmMDIOrvane::PushOptions(frmOrvaneDataSheet& sheet) const {
  sheet.AutoRefreshLimit(GeneralOptions.AutoRefreshLimit);
  sheet.HalfDiederAngleNeof(GeneralOptions.HalfDiederAngleNeof);
  sheet.NodeLabelDisplayDataSelected(GeneralOptions.NodeLabelDisplayDataSelected);
  sheet.AllowWarningMessages(GeneralOptions.AllowWarningMessages);
  sheet.AllowWarningMessages2(GeneralOptions.AllowWarningMessages2);
  sheet.AllowFloatingFrames(GeneralOptions.AllowFloatingFrames);
  sheet.UncertaintiesAfterOptim(GeneralOptions.UncertaintiesAfterOptim);
  sheet.ShowDialogCopyDataToClipboard(GeneralOptions.ShowDialogCopyDataToClipboard);
}

void frmMDIOrvane::PushDefaults(frmOrvaneDataSheet& sheet) const {
  for (int i = 0; i <= 15; ++i) sheet.DefaultProperties(i, DefaultProperties[i]);
  for (int i = 1; i <= 14; ++i) sheet.DefaultValues(i, DefaultValues[i]);
}

std::string frmMDIOrvane::NewFilePath(const std::string& name) const {
  // Joined with a separator, so that the proposed path lies inside the folder.
  std::string folder = strCurrentFilePath;
  // An empty folder gets no separator, since a leading slash would point at the root. "data" and
  // "data/" both give "data/Datasheet_1.ovx".
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder + name;
}

void frmMDIOrvane::ReportUnexpected(const std::string& what, const std::exception& e, int icon,
                                    const std::string& title) {
  // Only a RuntimeError carries a number; any other exception is reported with 0 and its own text.
  const auto* runtime = dynamic_cast<const forms::RuntimeError*>(&e);
  Services::MsgBox(what + "\r\nError n\u00B0 " + std::to_string(runtime ? runtime->Number() : 0) + " " + e.what(),
                   vb::vbOKOnly + icon, title);
}

bool frmMDIOrvane::ReportMissingFile(int error, const char* title) {
  if (error == 76) {
    Services::MsgBox("Path not found !\r\nThe path might have been shifted to another location or removed",
                     vb::vbExclamation, title);
  } else if (error == 53) {
    Services::MsgBox("File not found !\r\nThe file might have been shifted to another location or removed",
                     vb::vbExclamation, title);
  } else {
    return false;
  }
  // The open dialog runs before the return, so true tells the caller that the user has already
  // been offered another file and that it should stop.
  mnuFileOpen_Click();
  return true;
}

void frmMDIOrvane::mnuFileNew_Click() {
  try {
    FileNewSteps();
  } catch (const std::exception& e) {
    ReportUnexpected("An unexpected error occurred while creating a new file!", e, vb::vbCritical,
                     "Creating a new file");
  }
}

void frmMDIOrvane::FileNewSteps() {
  frmOrvaneDataSheet& sheet = NewDataSheet();
  fOrvaneDataSheet = &sheet;
  // Exports advance the same counter, so a number used for a new sheet is not used again for an
  // export in the same run. The first sheet after the load is "Datasheet_1.ovx".
  ++intNewDataSheetCount;
  strCurrentFileName = "Datasheet_" + std::to_string(intNewDataSheetCount) + ".ovx";
  sheet.FilePathName(NewFilePath(strCurrentFileName));
  // The path set above is only a proposal; this mark keeps IsFileOpen from taking the sheet for an
  // open file.
  sheet.HasNoFileOfItsOwn(true);
  sheet.ShowSaveCommand(false);
  PushOptions(sheet);
  sheet.DisplayTextSize(GeneralOptions.DisplayTextSize);
  for (int i = 0; i <= 15; ++i) sheet.DefaultProperties(i, DefaultProperties[i]);
  sheet.InitialiseProperties();
  for (int i = 1; i <= 14; ++i) sheet.DefaultValues(i, DefaultValues[i]);
  sheet.FilesInSubdirectory(GeneralOptions.FilesInSubdirectory);
  sheet.FaultIDConstruction(GeneralOptions.FaultIDConstruction);
  sheet.Show();
  // A new worksheet is unlocked: rows are added at the bottom as the user types them.
  sheet.mnuEditUnLockFile_Click();
}

void frmMDIOrvane::mnuFileOpen_Click() {
  try {
    OpenFileDialog();
  } catch (const std::exception& e) {
    // The dialog object is shared with the worksheets' Save As and Append, so the multi-select
    // flags must not stay behind when an exception cuts the open short.
    cdlOrvane_.Flags(vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly);
    ReportUnexpected("An unexpected error occurred while opening file!", e, vb::vbCritical, "Opening file");
  }
}

void frmMDIOrvane::OpenFileDialog() {
  CommonDialog& cdl = cdlOrvane_;
  cdl.Flags(kOpenFlags);
  cdl.DialogTitle("Opening Orvane data file");
  // While the current folder is still the program folder, the dialog starts in the default data
  // folder instead.
  cdl.InitDir(strCurrentFilePath != ProgramFolder() ? strCurrentFilePath : strDefaultFilePath + "/");
  cdl.Filter(kOpenFilter);
  if (!strCurrentFileName.empty()) {
    // With "site.csv" as the last file the dialog proposes "site" under filter 4.
    cdl.FileName(oFileName.GetFileName(strCurrentFileName));
    cdl.FilterIndex(OpenFilterIndexOf(oFileName.GetFileExtension(strCurrentFileName)));
  }
  cdl.CancelError(false);
  const bool chosen = cdl.ShowOpen();
  // Reset before the cancel test, so that both outcomes leave the shared dialog with its plain
  // flags.
  cdl.Flags(vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly);
  if (!chosen) return;
  const std::vector<std::string> files = cdl.FileNames();
  strCurrentFilePath = oFileName.GetFilePath(files.front());
  // A cancelled read gives false, which keeps that file off the recent list but does not stop the
  // files after it.
  for (const std::string& path : files)
    if (OpenFileInNewDataSheet(path)) MenuItem_AddRecentFile(path);
  strCurrentFileName = oFileName.GetFileNameExtension(files.back());
}

bool frmMDIOrvane::OpenFileInNewDataSheet(const std::string& path) {
  try {
    return OpenFileSteps(path);
  } catch (const std::exception& e) {
    ReportUnexpected("An unexpected error occurred while opening file!", e, vb::vbExclamation, "Opening file");
  }
  return true;
}

bool frmMDIOrvane::OpenFileSteps(const std::string& path) {
  // A file already open counts as success: no second sheet is made, and the current name and
  // folder stay as they were.
  if (IsFileOpen(path)) return true;
  frmOrvaneDataSheet* const previous = fOrvaneDataSheet;
  frmOrvaneDataSheet& sheet = NewDataSheet();
  fOrvaneDataSheet = &sheet;
  strCurrentFileName = oFileName.GetFileName(path) + oFileName.GetFileExtension(path);
  strCurrentFilePath = oFileName.GetFilePath(path);
  sheet.Caption("Data Worksheet - [" + strCurrentFileName + "]");
  // This is the key by which IsFileOpen finds the sheet later, so it holds the path exactly as
  // given.
  sheet.Tag(path);
  sheet.AutoRefreshLimit(GeneralOptions.AutoRefreshLimit);
  sheet.HalfDiederAngleNeof(GeneralOptions.HalfDiederAngleNeof);
  PushDefaults(sheet);
  sheet.FilesInSubdirectory(GeneralOptions.FilesInSubdirectory);
  sheet.FaultIDConstruction(GeneralOptions.FaultIDConstruction);
  PushOptions(sheet);
  sheet.DisplayTextSize(GeneralOptions.DisplayTextSize);
  // The options and defaults are already in place when the file is read. After a refusal the
  // unloaded sheet object stays in the frame's list until the next NewDataSheet releases it.
  if (!sheet.LoadData(path, false, 0)) {
    // A cancelled or refused open leaves no worksheet behind; the reader has said why.
    sheet.UnloadForm(forms::vbFormCode);
    fOrvaneDataSheet = previous;
    return false;
  }
  sheet.Show();
  if (onDataSheetShown) onDataSheetShown();
  return true;
}

void frmMDIOrvane::LaunchFileName(const std::string& path) {
  try {
    const std::string ext = Upper(oFileName.GetFileExtension(path));
    if (ext == ".OVS") {
      // A stress-solution file stands for its data file, as when it is dropped on the frame.
      OpenOvsFile(path);
      const std::string dataFile = oFileName.GetFilePathName(path) + ".ovx";
      // OpenOvsFile returns no result, so the data file is looked up among the open sheets: for
      // "run.ovs" that is "run.ovx".
      if (IsFileOpen(dataFile)) MenuItem_AddRecentFile(dataFile);
      return;
    }
    if (!OpensAsDataFile(ext)) {
      Services::MsgBox(path + "\r\nThis type of file cannot be opened. Orvane opens .ovx, .dat, .xlsx, .xls, "
                              ".csv, .txt, .rgf, .tsv, .bln, .dxf and .kml data files.",
                       vb::vbExclamation, "Opening file");
      return;
    }
    // Set here as well because OpenFileSteps returns early for a file already open and would leave
    // the old folder.
    strCurrentFilePath = oFileName.GetFilePath(path);
    // Calls the steps directly, so an exception skips the recent list and is reported by the
    // handler below.
    if (OpenFileSteps(path)) MenuItem_AddRecentFile(path);
  } catch (const std::exception& e) {
    cdlOrvane_.Flags(vb::cdlOFNFileMustExist | vb::cdlOFNHideReadOnly);
    ReportUnexpected("An unexpected error occurred while opening file!", e, vb::vbCritical,
                     "Opening file from the recent files list");
  }
}

void frmMDIOrvane::OpenOvsFile(const std::string& path) {
  const std::string dataFile = oFileName.GetFilePathName(path) + ".ovx";
  const char* title = "Opening Orvane .Ovs file";
  // The test is made on the .ovx file beside the stress-solution file; the .ovs file itself is not
  // read here.
  if (ReportMissingFile(FileAccessError(dataFile), title)) return;
  try {
    OpenFileSteps(dataFile);
  } catch (const std::exception& e) {
    ReportUnexpected("An unexpected error occurred while opening file!", e, vb::vbCritical, title);
  }
}

void frmMDIOrvane::MDIForm_OLEDragDrop(const std::vector<std::string>& files) {
  if (files.empty()) return;
  std::string lastOpened;
  // Files of other types are passed over without a message, unlike on the command line.
  for (const std::string& path : files) {
    const std::string ext = Upper(oFileName.GetFileExtension(path));
    if (OpensAsDataFile(ext)) {
      OpenFileInNewDataSheet(path);
      lastOpened = path;
    } else if (ext == ".OVS") {
      OpenOvsFile(path);
      const std::string dataFile = oFileName.GetFilePathName(path) + ".ovx";
      if (IsFileOpen(dataFile)) lastOpened = dataFile;
    }
  }
  // Only a file that was opened goes on the recent-files list.
  if (!lastOpened.empty() && IsFileOpen(lastOpened)) MenuItem_AddRecentFile(lastOpened);
}

void frmMDIOrvane::mnuFileCloseAll_Click() {
  // Walks a copy of the list from the last loaded form back, because unloading changes the set of
  // loaded forms. A form that refuses to unload stays open and the loop goes on.
  std::vector<forms::Form*> forms = forms::Application::Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
    if ((*it)->Name() == "frmMDIOrvane" || !(*it)->IsLoaded()) continue;
    if (!(*it)->UnloadForm(forms::vbFormCode)) continue;
  }
}

void frmMDIOrvane::mnuFilePrintSetup_Click() {
  // The printer set-up dialog; a cancel changes nothing and says nothing.
  cdlOrvane_.Flags(vb::cdlPDPrintSetup);
  cdlOrvane_.CancelError(false);
  cdlOrvane_.ShowPrinter();
}

void frmMDIOrvane::mnuFileExit_Click() {
  // The closing question and the storing of settings hang on the unload events, so nothing is
  // asked or saved here.
  UnloadForm(forms::vbFormCode);
}

void frmMDIOrvane::ExportSelection(bool bResults, int RotIndex) {
  try {
    // With no sheet created by New or by opening, the pointer is null and the export ends as an
    // empty worksheet.
    ExportSelectionSteps(fOrvaneDataSheet, bResults, RotIndex);
  } catch (const std::exception& e) {
    ReportUnexpected("An unexpected error occurred while saving data selection!", e, vb::vbCritical,
                     "Creating a new file");
  }
}

void frmMDIOrvane::ExportSelection(frmOrvaneDataSheet& source, bool bResults, int RotIndex) {
  try {
    ExportSelectionSteps(&source, bResults, RotIndex);
  } catch (const std::exception& e) {
    ReportUnexpected("An unexpected error occurred while saving data selection!", e, vb::vbCritical,
                     "Creating a new file");
  }
}

void frmMDIOrvane::ExportSelectionSteps(frmOrvaneDataSheet* source, bool bResults, int RotIndex) {
  ++intNewDataSheetCount;
  frmOrvaneDataSheet& sheet = NewDataSheet();
  // With "site.csv" as the current name and the counter at 3, the proposed file is "site_3.ovx" in
  // the current folder.
  sheet.FilePathName(NewFilePath(oFileName.GetFilePathName(strCurrentFileName) + "_" +
                                 std::to_string(intNewDataSheetCount) + ".ovx"));
  sheet.HasNoFileOfItsOwn(true);
  sheet.ShowSaveCommand(false);
  PushOptions(sheet);
  sheet.Show();
  PushDefaults(sheet);
  sheet.FilesInSubdirectory(GeneralOptions.FilesInSubdirectory);
  sheet.FaultIDConstruction(GeneralOptions.FaultIDConstruction);
  // The source fills it; a source closed since then leaves it empty.
  const std::vector<frmOrvaneDataSheet*> open = DataSheets();
  // The pointer is looked up among the open sheets before it is used, since NewDataSheet may have
  // released a source that was closed.
  if (source && std::find(open.begin(), open.end(), source) != open.end())
    source->ExportSelection(sheet, bResults, RotIndex);
  // Editable at once: its lock command shows it unlocked everywhere (mark, button, status, grid).
  sheet.mnuEditUnLockFile_Click();
}
