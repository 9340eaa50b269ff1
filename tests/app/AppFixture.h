#pragma once
// The services every main-frame test installs: memory settings, scripted message boxes and file
// dialogs, a documents folder; forms loaded by a test are unloaded at its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/frmMDIOrvane.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/FakeSystemFolders.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "support/TempFolder.h"

class AppFixture : public ::testing::Test {
 protected:
  AppFixture()
      : settingsGuard(settings), boxGuard(box), dialogGuard(dialog),
        previousFolders(Services::Install(&folders)) {
    folders.documents = "/home/user/Documents";
    dir = testsupport::MakeTempFolder("orvane_app_");
    frmMDIOrvane::strInstanceLockPath = (dir / "instance.lock").string();
  }
  ~AppFixture() override {
    Services::Install(previousFolders);
    forms::App::ReleaseInstanceLock();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // A file in the test's folder with the given content.
  std::string File(const std::string& name, const std::string& content = "") {
    const auto p = dir / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  // A copy of the example data file under another name.
  std::string Sample(const std::string& name) {
    const auto p = dir / name;
    std::filesystem::create_directories(p.parent_path());
    static const std::filesystem::path source = std::filesystem::path(ORVANE_EXAMPLES) / "sample.ovx";
    std::filesystem::copy_file(source, p, std::filesystem::copy_options::overwrite_existing);
    return p.string();
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  void Store(const std::string& section, const std::string& key, const std::string& value) {
    settings.SaveSetting("Orvane", section, key, value);
  }
  std::string Stored(const std::string& section, const std::string& key) const {
    return settings.GetSetting("Orvane", section, key, "<none>");
  }

  MemorySettingsStore settings;
  FakeMessageBox box;
  FakeFileDialog dialog;
  FakeSystemFolders folders;
  ScopedService<SettingsStore> settingsGuard;
  ScopedService<MessageBox> boxGuard;
  ScopedService<FileDialog> dialogGuard;
  // A modal window nobody else answers is closed, as a user closes it (the general options open
  // by themselves on a first run).
  forms::Application::ScopedModalLoop closeModal{[](forms::Form& f) { f.UnloadForm(); }};
  SystemFolders* previousFolders;
  std::filesystem::path dir;
};
