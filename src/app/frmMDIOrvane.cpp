// The main frame's life: creation, loading with its settings, the closing question, unloading.
#include "app/frmMDIOrvane.h"
#include "datasheet/frmDialog_DataDigitize.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/frmDialog_About.h"
#include "app/frmDialog_GeneralOptions.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain_CNotation.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/InstanceHandOver.h"
#include "platform/forms/Screen.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Menu.h"
#include "platform/services/Services.h"
#include "platform/services/SystemFolders.h"

using forms::Menu;

namespace {
// A stored whole number as the platform converts it: digits with an optional sign and blanks
// around, a decimal part rounded half to even; false for any other text.
bool ParseInteger(const std::string& text, int& out) {
  double v = 0;
  if (!mOrvaneMain::NumericDouble(text, v)) return false;
  if (v < -2147483648.0 || v > 2147483647.0) return false;
  out = static_cast<int>(std::nearbyint(v));
  return true;
}

// A stored switch: "True"/"False" in any case, or a number (non-zero is true).
bool ParseSwitch(const std::string& text, bool& out) {
  std::string t;
  for (char c : text)
    if (c != ' ') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "true") return out = true, true;
  if (t == "false") return out = false, true;
  int n = 0;
  if (!ParseInteger(text, n)) return false;
  out = n != 0;
  return true;
}
}  // namespace

frmMDIOrvane::frmMDIOrvane() : Form("frmMDIOrvane") {
  CreateControls();
  WireEvents();
}

frmMDIOrvane::~frmMDIOrvane() {
  // The worksheets go first: they reach back to the frame while they are destroyed.
  sheets_.clear();
  fAbout_.reset();
}

Menu& frmMDIOrvane::Mnu(const std::string& name, int index) const { return Ctl<Menu>(name, index); }

void frmMDIOrvane::WireEvents() {
  Load = [this] { MDIForm_Load(); };
  QueryUnload = [this](int& cancel, int mode) { MDIForm_QueryUnload(cancel, mode); };
  Unload = [this](int& cancel) { MDIForm_Unload(cancel); };
  OLEDropMode(forms::vbOLEDropManual);
  OLEDragDrop = [this](const std::vector<std::string>& files) { MDIForm_OLEDragDrop(files); };

  Mnu("mnuFileNew").Click = [this] { mnuFileNew_Click(); };
  Mnu("mnuFileOpen").Click = [this] { mnuFileOpen_Click(); };
  Mnu("mnuFilePrintSetup").Click = [this] { mnuFilePrintSetup_Click(); };
  Mnu("mnuFileExit").Click = [this] { mnuFileExit_Click(); };
  Mnu("mnuToolsOptions").Click = [this] { mnuToolsOptions_Click(); };
  Mnu("mnuWindowCascade").Click = [this] { mnuWindowCascade_Click(); };
  Mnu("mnuWindowTileHorizontal").Click = [this] { mnuWindowTileHorizontal_Click(); };
  Mnu("mnuWindowTileVertical").Click = [this] { mnuWindowTileVertical_Click(); };
  Mnu("mnuWindowMinimizeAll").Click = [this] { mnuWindowMinimizeAll_Click(); };
  Mnu("mnuWindowMaximizeAll").Click = [this] { mnuWindowMaximizeAll_Click(); };
  Mnu("mnuHelpAboutOrvane").Click = [this] { mnuHelpAboutOrvane_Click(); };
  WireArray<Menu>("mnuRecentFiles", [this](Menu& m) {
    m.Click = [this, &m] { mnuRecentFiles_Click(m.Index()); };
  });
}

std::string frmMDIOrvane::ProgramFolder() const { return Services::systemFolders().DocumentsFolder(); }

void frmMDIOrvane::PlaceOnScreen(int screenWidth, int screenHeight) {
  if (WindowState() != forms::vbNormal) return;
  Width(static_cast<int>(0.95 * screenWidth));
  Left(screenWidth / 2 - Width() / 2);
  Height(static_cast<int>(0.9 * screenHeight));
  Top((screenHeight - Height()) / 2);
}

void frmMDIOrvane::MDIForm_Load() {
  if (!forms::App::AcquireInstanceLock(InstanceLockPath())) {
    bEndingAtOnce = true;
    HandOverToTheRunningCopy();
    UnloadForm(forms::vbFormCode);
    return;
  }
  PlaceOnScreen(forms::Screen::Width(), forms::Screen::Height());
  Caption(strProgramTitle + "  Version : " + std::to_string(forms::App::Major()) + "." +
          std::to_string(forms::App::Minor()) + "." + std::to_string(forms::App::Revision()));
  Show();
  intNewDataSheetCount = 0;
  intMaxRecentFiles = 10;
  fDialog_GeneralOptions = std::make_unique<frmDialog_GeneralOptions>(this);
  fDialog_GeneralOptions->ApplyOptions = [this] { fDialog_GeneralOptions_ApplyOptions(); };
  ReadSettings();
  BuildRecentFilesMenu();
  mnuWindowCascade_Click();
  if (bFirstRun) {
    // The general options open once per settings folder: the folder is stored now, not only when
    // the program ends, so a program that is killed (or whose first file left no folder) does not
    // take the next start for a first one.
    Services::settings().SaveSetting(strProgramTitle, "Startup", "OrvanePath", strCurrentFilePath);
    mnuToolsOptions_Click();
  }
}

std::string frmMDIOrvane::InstanceLockPath() {
  return strInstanceLockPath.empty() ? forms::App::DefaultLockPath() : strInstanceLockPath;
}

std::string frmMDIOrvane::HandOverSocketPath() {
  return forms::InstanceHandOver::SocketPathFor(InstanceLockPath());
}

void frmMDIOrvane::HandOverToTheRunningCopy() {
  // The file named on the command line opens in the running copy, as a desktop program hands a
  // file to its running instance; this copy then ends without a word.
  const std::string file = mOrvaneMain::AbsolutePath(mOrvaneMain::CommandLinePath(forms::App::Command()));
  if (file.empty()) {
    Services::MsgBox(strProgramTitle + " is already running.", vb::vbInformation, strProgramTitle);
    return;
  }
  if (forms::InstanceHandOver::Send(HandOverSocketPath(), file)) return;
  Services::MsgBox(strProgramTitle + " is already running and did not take the file\r\n" + file +
                       "\r\nOpen it there with File > Open.",
                   vb::vbInformation, strProgramTitle);
}

void frmMDIOrvane::OpenHandedOverFile(const std::string& path) {
  if (WindowState() == forms::vbMinimized) WindowState(forms::vbNormal);
  ZOrder(0);
  LaunchFileName(path);
}

void frmMDIOrvane::ReadSettings() {
  SettingsStore& store = Services::settings();
  const std::string& app = strProgramTitle;
  auto get = [&](const char* section, const std::string& key, const std::string& def) {
    return store.GetSetting(app, section, key, def);
  };
  auto getInt = [&](const char* section, const char* key, const char* def, int& value) {
    int v = 0;
    if (ParseInteger(get(section, key, def), v)) value = v;
  };
  auto getSwitch = [&](const char* key, bool def, bool& value) {
    bool v = false;
    if (ParseSwitch(get("GeneralOptions", key, def ? "True" : "False"), v)) value = v;
  };

  bFirstRun = get("Startup", "OrvanePath", "Init") == "Init";
  // "Init" marks a first run, never a folder: the run starts in the program folder.
  strCurrentFilePath = bFirstRun ? ProgramFolder() : get("Startup", "OrvanePath", ProgramFolder());
  strCurrentFileName = get("Startup", "Filename", "");
  strDefaultFilePath = get("Startup", "DefaultDataPath", ProgramFolder());
  getInt("Startup", "AutoRefreshLimit", "500", AutoRefreshLimit);
  getInt("Startup", "HalfDiederAngleNeof", "30", HalfDiederAngleNeof);
  getSwitch("FilesInSubdirectory", true, FilesInSubdirectory);
  getSwitch("FaultIDConstruction", true, FaultIDConstruction);
  getSwitch("NodeLabelDisplayDataSelected", true, NodeLabelDisplayDataSelected);
  getSwitch("AllowFloatingFrames", false, AllowFloatingFrames);
  getSwitch("AllowWarningMessages", true, AllowWarningMessages);
  getSwitch("AllowWarningMessages2", true, AllowWarningMessages2);
  getSwitch("UncertaintiesAfterOptim", true, UncertaintiesAfterOptim);
  getSwitch("ShowDialogCopyDataToClipboard", false, ShowDialogCopyDataToClipboard);
  getInt("GeneralOptions", "DisplayTextSize", "0", DisplayTextSize);
  const std::pair<int, const char*> properties[] = {{0, "ProjectCode"}, {1, "PrefixOutcropCode"},
                                                    {2, "AreaDescription"}, {3, "Geologist"},
                                                    {6, "MagneticN"}, {15, "DataFormat"}};
  for (const auto& [slot, key] : properties)
    DefaultProperties[slot] = get("GeneralOptions", key, slot == 6 ? "0" : slot == 15 ? "11" : "");
  const char* valueDefaults[15] = {"", "", "11", "1", "", "", "", "", "X", "S", "2,0", "2", "2", "1,0", ""};
  for (int i = 1; i <= 14; ++i) {
    if (i >= 4 && i <= 8)
      DefaultValues[i] = valueDefaults[i];  // never read: the orientations and the slip sense
    else
      DefaultValues[i] = get("DefaultValues", "Value" + std::to_string(i), valueDefaults[i]);
  }
}

void frmMDIOrvane::MDIForm_QueryUnload(int& Cancel, int) {
  if (bEndingAtOnce) return;
  const int answer = Services::MsgBox("Are you sure you want to quit Orvane ? ",
                                      vb::vbOKCancel + vb::vbQuestion + vb::vbDefaultButton2,
                                      "Closing Orvane");
  if (answer != vb::vbOK) Cancel = 1;
}

void frmMDIOrvane::MDIForm_Unload(int&) {
  if (bEndingAtOnce) return;
  SettingsStore& store = Services::settings();
  if (!strCurrentFileName.empty()) store.SaveSetting(strProgramTitle, "Startup", "Filename", strCurrentFileName);
  if (!strCurrentFilePath.empty()) store.SaveSetting(strProgramTitle, "Startup", "OrvanePath", strCurrentFilePath);
  if (!strDefaultFilePath.empty())
    store.SaveSetting(strProgramTitle, "Startup", "DefaultDataPath", strDefaultFilePath);
  SaveRecentFilesSettings();
  // Every other window still loaded, the last loaded first.
  std::vector<forms::Form*> forms = forms::Application::Forms();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    if (*it != this && (*it)->IsLoaded()) (*it)->UnloadForm(forms::vbFormCode);
  fDialog_GeneralOptions.reset();
  // The program ends with its main window: hidden windows must not keep it running, holding
  // the lock that makes the next start end at once.
  forms::App::End();
}

std::vector<frmOrvaneDataSheet*> frmMDIOrvane::DataSheets() const {
  std::vector<frmOrvaneDataSheet*> out;
  for (forms::Form* f : forms::Application::Forms())
    if (auto* d = dynamic_cast<frmOrvaneDataSheet*>(f)) out.push_back(d);
  return out;
}

frmOrvaneDataSheet& frmMDIOrvane::NewDataSheet() {
  // Release the worksheets closed since (never the one in use by a caller up the stack: only
  // unloaded ones, which nothing refers to any more).
  std::erase_if(sheets_, [this](const std::unique_ptr<frmOrvaneDataSheet>& s) {
    if (s->IsLoaded()) return false;
    if (fOrvaneDataSheet == s.get()) fOrvaneDataSheet = nullptr;
    return true;
  });
  sheets_.push_back(std::make_unique<frmOrvaneDataSheet>(this, this));
  return *sheets_.back();
}
