/*
 * Keeps settings as a flat list of entries that each call searches from the front, comparing
 * application, section and key without regard to case. A save or a delete first adds a line to a
 * separate log, which records the request even when it changes no entry; reads leave no trace. A
 * save replaces a matching entry instead of adding another, so a name has at most one entry.
 */
#include "platform/services/MemorySettingsStore.h"

#include <algorithm>
#include <cctype>

namespace {
bool SameText(const std::string& a, const std::string& b) {
  // The sizes must be compared first: std::equal reads as many characters of b as a has.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // std::tolower is undefined for a negative char, hence the cast for bytes above 127.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string MemorySettingsStore::GetSetting(const std::string& app, const std::string& section,
                                            const std::string& key,
                                            const std::string& def) const {
  for (const Entry& e : entries_)
    if (SameText(e.app, app) && SameText(e.section, section) && SameText(e.key, key))
      return e.value;
  return def;
}

void MemorySettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                      const std::string& key, const std::string& value) {
  writes_.push_back(app + "/" + section + "/" + key + "=" + value);
  for (Entry& e : entries_)
    if (SameText(e.app, app) && SameText(e.section, section) && SameText(e.key, key)) {
      // Only the value changes: the name keeps the spelling and the place of its first save.
      e.value = value;
      return;
    }
  entries_.push_back({app, section, key, value});
}

void MemorySettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                        const std::string& key) {
  // With an empty key the logged line ends in "/-", which marks the deletion of a whole section.
  writes_.push_back(app + "/" + section + "/" + key + "-");
  std::erase_if(entries_, [&](const Entry& e) {
    return SameText(e.app, app) && SameText(e.section, section) &&
           (key.empty() || SameText(e.key, key));
  });
}

std::vector<std::pair<std::string, std::string>> MemorySettingsStore::GetAllSettings(
    const std::string& app, const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Entry& e : entries_)
    if (SameText(e.app, app) && SameText(e.section, section)) out.emplace_back(e.key, e.value);
  return out;
}
