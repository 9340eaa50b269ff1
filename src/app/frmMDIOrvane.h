#pragma once
// The main window: a multiple-document frame in which every data file opens in a data worksheet.
// It keeps the folders, the last file name, the general options, the defaults of new rows and
// site properties and the recent-files list for the whole run, reads them from the settings at
// load and writes its folders and list when it unloads. Its File, Tools, Window and Help menus
// are created by CreateControls; the worksheets reach it through cDataSheetFrameLink.
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GeneralOptionValues.h"
#include "datasheet/cDataSheetFrameLink.h"
#include "geometry/cOrvaneFileName.h"
#include "platform/forms/Form.h"
#include "platform/services/CommonDialog.h"

class frmOrvaneDataSheet;
class frmDialog_About;
class frmDialog_GeneralOptions;

namespace forms {
class Menu;
}

class frmDialog_DataDigitize;

class frmMDIOrvane : public forms::Form, public cDataSheetFrameLink {
 public:
  frmMDIOrvane();
  ~frmMDIOrvane() override;

  // The one function that creates every menu item of the window (the constructor calls it).
  void CreateControls();

  forms::Menu& Mnu(const std::string& name, int index = -1) const;

  // --- state kept for the whole run ------------------------------------------------------------
  std::string strProgramTitle = "Orvane";
  std::string strCurrentFilePath;
  std::string strDefaultFilePath;
  std::string strCurrentFileName;
  int intMaxRecentFiles = 10;
  // The data worksheet created last by New or by opening a file (never an exported one).
  frmOrvaneDataSheet* fOrvaneDataSheet = nullptr;
  int intNewDataSheetCount = 0;
  std::string strGraphicExtension;

  // The general options, read, shown and stored as their declarations say (GeneralOptionKeys).
  GeneralOptionValues GeneralOptions;
  // Defaults of the input columns 1 to 14 of a new row (slot 0 unused), and of the 16 site
  // properties of a new worksheet.
  std::array<std::string, 15> DefaultValues{};
  std::array<std::string, 16> DefaultProperties{};
  // The lock file that tells a second copy of the program that one runs already ("" for the
  // platform's default).
  static inline std::string strInstanceLockPath;
  // True when another copy ran: the frame unloaded at once, asking and storing nothing.
  bool bEndingAtOnce = false;
  static std::string InstanceLockPath();
  // Where the running copy listens for the files of a second start.
  static std::string HandOverSocketPath();
  // A second start: hands the command line's file to the running copy, or says how to open it.
  void HandOverToTheRunningCopy();
  // A file handed over by a second start: the frame comes to the front and opens it as one
  // named on the command line.
  void OpenHandedOverFile(const std::string& path);
  // True when the load found no stored settings (the general options then open at once).
  bool bFirstRun = false;


  // --- settings --------------------------------------------------------------------------------
  // Reads the options and defaults (the load's steps 6 to 8).
  void ReadSettings();
  void LoadRecentFilesSettings();
  void SaveRecentFilesSettings();
  // Builds the recent-files menu from the store.
  void BuildRecentFilesMenu();
  // The program's own folder as the defaults of the folders use it.
  std::string ProgramFolder() const;

  // Places the frame at 95 % x 90 % of the screen, centred (only when its state is normal).
  void PlaceOnScreen(int screenWidth, int screenHeight);

  // --- recent files ----------------------------------------------------------------------------
  void MenuItem_AddRecentFile(const std::string& strCurrentFile);
  void mnuRecentFiles_Click(int Index);

  // --- File menu -------------------------------------------------------------------------------
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileCloseAll_Click();
  void mnuFilePrintSetup_Click();
  void mnuFileExit_Click();
  // Opens a path named on the command line.
  void LaunchFileName(const std::string& path);
  // Files dropped on the frame, in the order of the drop.
  void MDIForm_OLEDragDrop(const std::vector<std::string>& files);
  // Whether a loaded data worksheet holds this path (exactly; a worksheet with no file of its
  // own holds none).
  bool IsFileOpen(const std::string& path) const;
  // The data worksheets loaded now, in load order.
  std::vector<frmOrvaneDataSheet*> DataSheets() const;
  // The open dialog's filter list and the filter index of an extension (".kml" 10, unknown 11).
  static std::string OpenDialogFilter();
  static int OpenFilterIndexOf(const std::string& extension);
  // True for the extensions of the data formats File > Open reads (any letter case).
  static bool OpensAsDataFile(const std::string& extension);
  // Runs when a data worksheet opened from a file is shown (the program entry closes the
  // welcome window through it).
  std::function<void()> onDataSheetShown;

  // --- Tools, Window, Help ---------------------------------------------------------------------
  void mnuToolsOptions_Click();
  // Takes the options back from the dialog, saves them and brings the open worksheets up to date.
  void fDialog_GeneralOptions_ApplyOptions();
  frmDialog_GeneralOptions* GeneralOptionsDialog() const { return fDialog_GeneralOptions.get(); }
  void mnuWindowCascade_Click();
  void mnuWindowTileHorizontal_Click();
  void mnuWindowTileVertical_Click();
  void mnuWindowMinimizeAll_Click();
  void mnuWindowMaximizeAll_Click();
  void mnuHelpAboutOrvane_Click();
  frmDialog_About* AboutWindow() const { return fAbout_.get(); }

  // --- exports ---------------------------------------------------------------------------------
  std::string FileNameForGraphicExport(const std::string& strCurrentFile, const std::string& strLabel,
                                       bool bWithCdl, bool bSeries = false) override;
  // A new data worksheet filled by source (the last data worksheet created when not named).
  void ExportSelection(bool bResults, int RotIndex);
  void ExportSelection(frmOrvaneDataSheet& source, bool bResults, int RotIndex) override;
  cDataDigitizer& DataDigitizer() override;

  // --- cDataSheetFrameLink ---------------------------------------------------------------------
  int InnerWidth() const override { return ScaleWidth(); }
  int InnerHeight() const override { return ScaleHeight(); }
  std::vector<std::pair<std::string, std::string>> RecentFiles() const override;
  void AddRecentFile(const std::string& path) override { MenuItem_AddRecentFile(path); }
  // The one common dialog of the program: Open, Print Setup, graphic file names, the worksheets'
  // Save As and Append.
  CommonDialog& cdlOrvane() override { return cdlOrvane_; }
  std::string CurrentFilePath() const override { return strCurrentFilePath; }
  void CurrentFilePath(const std::string& folder) override { strCurrentFilePath = folder; }
  std::string DefaultFilePath() const override { return strDefaultFilePath; }
  void FileNew() override { mnuFileNew_Click(); }
  void FileOpen() override { mnuFileOpen_Click(); }
  void FileCloseAll() override { mnuFileCloseAll_Click(); }
  void FilePrintSetup() override { mnuFilePrintSetup_Click(); }
  void FileExit() override { mnuFileExit_Click(); }
  void RecentFileClick(int index) override { mnuRecentFiles_Click(index); }
  void ToolsOptions() override { mnuToolsOptions_Click(); }
  void WindowArrange(int how) override;
  void WindowMinimizeAll() override { mnuWindowMinimizeAll_Click(); }
  void WindowMaximizeAll() override { mnuWindowMaximizeAll_Click(); }
  void HelpAbout() override { mnuHelpAboutOrvane_Click(); }

 private:
  void WireEvents();
  void MDIForm_Load();
  void MDIForm_QueryUnload(int& Cancel, int UnloadMode);
  void MDIForm_Unload(int& Cancel);
  // A new data worksheet, child of this frame (worksheets closed before are released).
  frmOrvaneDataSheet& NewDataSheet();
  // Pushes the options and defaults into a worksheet, in the order of its road in.
  // Both return false only when the user cancelled the read: nothing was opened then.
  bool OpenFileInNewDataSheet(const std::string& path);
  void OpenFileDialog();
  void OpenOvsFile(const std::string& path);
  void PushOptions(frmOrvaneDataSheet& sheet) const;
  void PushDefaults(frmOrvaneDataSheet& sheet) const;
  // The path of a worksheet with no file of its own: the current folder, a separator, the name.
  std::string NewFilePath(const std::string& name) const;
  // Sets every window but the frame (and the graphic options window) to a state.
  void SetWindowStates(int state);
  // Opens a file or reports 53/76 from the test of its existence.
  static int FileAccessError(const std::string& path);
  // "Path not found !" (76) or "File not found !" (53) under title, then File > Open again; false
  // for any other error number.
  bool ReportMissingFile(int error, const char* title);
  // A failure no step foresaw: what, a line break, "Error n° ", its number and description.
  static void ReportUnexpected(const std::string& what, const std::exception& e, int icon,
                               const std::string& title);
  void FileNewSteps();
  bool OpenFileSteps(const std::string& path);
  void ExportSelectionSteps(frmOrvaneDataSheet* source, bool bResults, int RotIndex);

  cOrvaneFileName oFileName;
  CommonDialog cdlOrvane_;
  std::unique_ptr<frmDialog_About> fAbout_;
  // Held from the frame's load to its unload; its window is loaded at each showing.
  std::unique_ptr<frmDialog_GeneralOptions> fDialog_GeneralOptions;
  // The one digitiser window (outlives the worksheets, which may hold it).
  std::unique_ptr<frmDialog_DataDigitize> fDataDigitize_;
  std::vector<std::unique_ptr<frmOrvaneDataSheet>> sheets_;
};
