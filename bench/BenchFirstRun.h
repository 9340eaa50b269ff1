#pragma once
// The services of a first run of the program for the road benchmarks: no settings, a scripted
// message box and file dialog, the documents folder where the data file lies, the general
// options that open by themselves closed as the user closes them, and an instance lock of the
// benchmark's own. The folders installed before are put back at the end.
#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/frmMDIOrvane.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/FakeSystemFolders.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

class BenchFirstRun {
 public:
  // lockName: the start of the lock file's name, unique to the benchmark.
  BenchFirstRun(const std::filesystem::path& folder, const std::string& lockName)
      : previousFolders_(InstallFolders(folders_, folder)) {
    frmMDIOrvane::strInstanceLockPath = (folder / (lockName + std::to_string(getpid()) + ".lock")).string();
  }
  ~BenchFirstRun() { Services::Install(previousFolders_); }
  BenchFirstRun(const BenchFirstRun&) = delete;
  BenchFirstRun& operator=(const BenchFirstRun&) = delete;

  MemorySettingsStore settings;
  FakeMessageBox box;
  FakeFileDialog dialog;

 private:
  static SystemFolders* InstallFolders(FakeSystemFolders& folders, const std::filesystem::path& folder) {
    folders.documents = folder.string();
    return Services::Install(&folders);
  }
  FakeSystemFolders folders_;
  SystemFolders* previousFolders_;
  ScopedService<SettingsStore> settingsGuard_{settings};
  ScopedService<MessageBox> boxGuard_{box};
  ScopedService<FileDialog> dialogGuard_{dialog};
  forms::Application::ScopedModalLoop closeModal_{[](forms::Form& f) { f.UnloadForm(); }};
};
