// QtSettingsStore: settings in QSettings under the organisation "Orvane" (one INI file), grouped
// by application name and section. Application, section and key are matched without regard to
// case: a key written as "FileName" is found as "filename" and overwritten in place.
#pragma once

#include <QString>
#include <memory>

#include "platform/services/SettingsStore.h"

class QSettings;

class QtSettingsStore : public SettingsStore {
 public:
  // The user's settings.
  QtSettingsStore() = default;
  // Settings kept in the INI file Orvane.ini of a folder: for tests and tools.
  explicit QtSettingsStore(const std::string& folder) : folder_(QString::fromStdString(folder)) {}

  std::string GetSetting(const std::string& app, const std::string& section,
                         const std::string& key, const std::string& def = "") const override;
  void SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void DeleteSetting(const std::string& app, const std::string& section,
                     const std::string& key = "") override;
  std::vector<std::pair<std::string, std::string>> GetAllSettings(
      const std::string& app, const std::string& section) const override;
  std::vector<std::string> GetSettings(const std::string& app,
                                       const std::vector<Read>& reads) const override;
  void SaveSettings(const std::string& app, const std::vector<Write>& writes) override;

 private:
  std::unique_ptr<QSettings> Open() const;
  void Enter(QSettings& s, const std::string& app, const std::string& section) const;
  QString folder_;
};
