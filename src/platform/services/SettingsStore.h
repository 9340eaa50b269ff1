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

  // Batches: many keys of one application read, or written, in one pass over the store (one
  // open and one sync where the store has a file). The values come back in the order asked.
  struct Read {
    std::string section, key, def;
  };
  struct Write {
    std::string section, key, value;
  };
  virtual std::vector<std::string> GetSettings(const std::string& app,
                                               const std::vector<Read>& reads) const {
    std::vector<std::string> out;
    out.reserve(reads.size());
    for (const Read& r : reads) out.push_back(GetSetting(app, r.section, r.key, r.def));
    return out;
  }
  virtual void SaveSettings(const std::string& app, const std::vector<Write>& writes) {
    for (const Write& w : writes) SaveSetting(app, w.section, w.key, w.value);
  }
};
