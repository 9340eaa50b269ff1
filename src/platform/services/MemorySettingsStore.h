// MemorySettingsStore: settings kept in memory (tests, and the fallback with nothing installed).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/SettingsStore.h"

// Entries and log are separate: reading, saving and deleting work on the entries, and the log only
// grows.
class MemorySettingsStore : public SettingsStore {
 public:
  std::string GetSetting(const std::string& app, const std::string& section,
                         const std::string& key, const std::string& def = "") const override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void DeleteSetting(const std::string& app, const std::string& section,
                     const std::string& key = "") override;
  std::vector<std::pair<std::string, std::string>> GetAllSettings(
      const std::string& app, const std::string& section) const override;

  // Every write, in order, as "app/section/key=value" (deletions as "app/section/key-").
  const std::vector<std::string>& Writes() const { return writes_; }
  // Looks at the entries and not at the log: after one save and its deletion this is true, while
  // Writes() holds two lines.
  bool Empty() const { return entries_.empty(); }

 private:
  struct Entry {
    std::string app, section, key, value;
  };
  // In order of first save; a key deleted and saved again moves to the end.
  std::vector<Entry> entries_;
  // Spelled as the caller gave the names, even where the entry keeps an older spelling.
  std::vector<std::string> writes_;
};
