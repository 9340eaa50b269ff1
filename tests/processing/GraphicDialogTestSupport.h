#pragma once
// Services the graphic dialogs' tests install: a settings store that counts its batches and a
// colour dialog that fails.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/ColorDialog.h"
#include "platform/services/MemorySettingsStore.h"

namespace processing_test {

// Memory settings that count single writes and write batches.
struct CountingSettings : MemorySettingsStore {
  int batches = 0, batchWrites = 0;
  void SaveSettings(const std::string& app, const std::vector<Write>& writes) override {
    ++batches;
    batchWrites += static_cast<int>(writes.size());
    MemorySettingsStore::SaveSettings(app, writes);
  }
  std::string Stored(const std::string& section, const std::string& key) const {
    return GetSetting("Orvane", section, key, "(none)");
  }
};

struct FailingColorDialog : ColorDialog {
  std::optional<int> Show(int) override { throw std::runtime_error("no colour dialog"); }
};

}  // namespace processing_test
