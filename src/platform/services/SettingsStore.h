// SettingsStore: the per-user store of text settings by application, section and key.
// Sections and keys are matched without regard to case.
#pragma once

#include <string>
#include <utility>
#include <vector>

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // The stored value, or def when there is none.
  virtual std::string GetSetting(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& def = "") const = 0;
  virtual void SaveSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) = 0;
  // Deletes one key, or the whole section when key is empty.
  virtual void DeleteSetting(const std::string& app, const std::string& section,
                             const std::string& key = "") = 0;
  // Every key and value of a section, in stored order.
  virtual std::vector<std::pair<std::string, std::string>> GetAllSettings(
      const std::string& app, const std::string& section) const = 0;
};
