// The recent-files list at the end of the File menus: loaded from the settings with the frame,
// stored when it unloads, a file opened goes to the top, and every worksheet mirrors it.
#include <filesystem>
#include <system_error>

#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Menu.h"
#include "platform/services/Services.h"

using forms::Menu;

namespace {
constexpr int kMostRecentFiles = 10;  // the menu never grows past this by additions
}  // namespace

void frmMDIOrvane::LoadRecentFilesSettings() {
  // Done by BuildRecentFilesMenu, which reads the store through this and compacts it.
  BuildRecentFilesMenu();
}

void frmMDIOrvane::BuildRecentFilesMenu() {
  SettingsStore& store = Services::settings();
  Mnu("mnuFileSep4").Visible(false);
  Mnu("mnuRecentFiles", 0).Visible(false);
  int maxNumber = 10;
  {
    const std::string text = store.GetSetting(strProgramTitle, "RecentFile", "MaxNumber", "10");
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end != text.c_str() && *end == '\0' && v >= 0 && v <= 1000) maxNumber = static_cast<int>(v);
  }
  intMaxRecentFiles = maxNumber;
  // A stored list with gaps (an empty pair between filled ones) is compacted: the entries keep
  // their order and the list has no empty entry between two files.
  std::vector<std::pair<std::string, std::string>> entries;
  for (int i = 0; i < intMaxRecentFiles; ++i) {
    const std::string caption = store.GetSetting(strProgramTitle, "RecentFile", "Caption" + std::to_string(i), "");
    const std::string tag = store.GetSetting(strProgramTitle, "RecentFile", "Tag" + std::to_string(i), "");
    if (caption.empty() || tag.empty()) continue;
    if (static_cast<int>(entries.size()) == kMostRecentFiles) break;
    entries.push_back({caption, tag});
  }
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    if (i > UBound("mnuRecentFiles")) LoadControl<Menu>("mnuRecentFiles", i);
    Menu& m = Mnu("mnuRecentFiles", i);
    m.Caption(entries[i].first);
    m.Tag(entries[i].second);
    m.Visible(true);
  }
  if (!Mnu("mnuRecentFiles", 0).Caption().empty()) Mnu("mnuFileSep4").Visible(true);
}

void frmMDIOrvane::SaveRecentFilesSettings() {
  SettingsStore& store = Services::settings();
  store.SaveSetting(strProgramTitle, "RecentFile", "MaxNumber", std::to_string(intMaxRecentFiles));
  for (int i = 0; i < intMaxRecentFiles && i <= UBound("mnuRecentFiles"); ++i) {
    const Menu& m = Mnu("mnuRecentFiles", i);
    store.SaveSetting(strProgramTitle, "RecentFile", "Caption" + std::to_string(i), m.Caption());
    store.SaveSetting(strProgramTitle, "RecentFile", "Tag" + std::to_string(i), m.Tag());
  }
}

std::vector<std::pair<std::string, std::string>> frmMDIOrvane::RecentFiles() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (int i = 0; i <= UBound("mnuRecentFiles"); ++i) {
    const Menu& m = Mnu("mnuRecentFiles", i);
    out.push_back({m.Caption(), m.Tag()});
  }
  return out;
}

void frmMDIOrvane::MenuItem_AddRecentFile(const std::string& strCurrentFile) {
  const std::string caption = oFileName.GetFileNameExtension(strCurrentFile);
  Menu& first = Mnu("mnuRecentFiles", 0);
  if (first.Caption().empty()) {
    first.Caption(caption);
    first.Tag(strCurrentFile);
    Mnu("mnuFileSep4").Visible(true);
    first.Visible(true);
  } else {
    const int last = UBound("mnuRecentFiles");
    int found = -1;
    // Paths compare exactly, as the open-twice test does.
    for (int i = 0; i <= last && found < 0; ++i)
      if (Mnu("mnuRecentFiles", i).Tag() == strCurrentFile) found = i;
    auto shiftDown = [this](int from) {
      for (int q = from; q >= 1; --q) {
        Mnu("mnuRecentFiles", q).Caption(Mnu("mnuRecentFiles", q - 1).Caption());
        Mnu("mnuRecentFiles", q).Tag(Mnu("mnuRecentFiles", q - 1).Tag());
      }
    };
    if (found >= 0) {
      const std::string keptCaption = Mnu("mnuRecentFiles", found).Caption();
      const std::string keptTag = Mnu("mnuRecentFiles", found).Tag();
      shiftDown(found);
      first.Caption(keptCaption);
      first.Tag(keptTag);
    } else {
      int top = last;
      if (last + 1 < kMostRecentFiles) {
        LoadControl<Menu>("mnuRecentFiles", last + 1).Visible(true);
        top = last + 1;
      }
      shiftDown(top);
      first.Caption(caption);
      first.Tag(strCurrentFile);
    }
  }
  // Mirror the list into every worksheet, the last loaded first.
  std::vector<frmOrvaneDataSheet*> sheets = DataSheets();
  for (auto it = sheets.rbegin(); it != sheets.rend(); ++it) (*it)->MirrorRecentFiles();
}

int frmMDIOrvane::FileAccessError(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path p(path);
  if (fs::is_regular_file(p, ec)) return 0;
  // 76 when the folder is missing, 53 when only the file is (or the path names a folder).
  const fs::path folder = p.parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) return 76;
  return 53;
}

void frmMDIOrvane::mnuRecentFiles_Click(int Index) {
  if (Index < 0 || Index > UBound("mnuRecentFiles")) return;
  const std::string path = Mnu("mnuRecentFiles", Index).Tag();
  if (IsFileOpen(path)) return;
  const char* title = "Opening file from the recent files list";
  if (ReportMissingFile(FileAccessError(path), title)) return;
  // The file opens as any other does; a cancelled or refused open leaves no worksheet behind.
  if (!OpenFileSteps(path)) return;
  MenuItem_AddRecentFile(path);
}
