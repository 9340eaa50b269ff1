#include "platform/qt/QtSettingsStore.h"

#include <QSettings>

namespace {

// The stored spelling of name among names (compared without regard to case), or name itself.
QString Stored(const QStringList& names, const QString& name) {
  for (const QString& n : names)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
  return name;
}

// Slashes would nest groups in QSettings; a section or key is one level.
QString Level(const std::string& s) {
  QString q = QString::fromStdString(s);
  q.replace('/', '_');
  q.replace('\\', '_');
  return q;
}

}  // namespace

std::unique_ptr<QSettings> QtSettingsStore::Open() const {
  if (!folder_.isEmpty())
    return std::make_unique<QSettings>(folder_ + "/Orvane.ini", QSettings::IniFormat);
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, "Orvane",
                                     "Orvane");
}

// Enters the groups of an application and a section, each matched without regard to case.
void QtSettingsStore::Enter(QSettings& s, const std::string& app,
                            const std::string& section) const {
  s.beginGroup(Stored(s.childGroups(), Level(app.empty() ? std::string("Orvane") : app)));
  s.beginGroup(Stored(s.childGroups(), Level(section)));
}

std::string QtSettingsStore::GetSetting(const std::string& app, const std::string& section,
                                        const std::string& key, const std::string& def) const {
  auto s = Open();
  Enter(*s, app, section);
  const QVariant v = s->value(Stored(s->childKeys(), Level(key)));
  return v.isValid() ? v.toString().toStdString() : def;
}

void QtSettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                  const std::string& key, const std::string& value) {
  auto s = Open();
  Enter(*s, app, section);
  s->setValue(Stored(s->childKeys(), Level(key)), QString::fromStdString(value));
  s->endGroup();
  s->endGroup();
  s->sync();
}

void QtSettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                    const std::string& key) {
  auto s = Open();
  s->beginGroup(Stored(s->childGroups(), Level(app.empty() ? std::string("Orvane") : app)));
  const QString group = Stored(s->childGroups(), Level(section));
  if (key.empty()) {
    s->remove(group);
  } else {
    s->beginGroup(group);
    s->remove(Stored(s->childKeys(), Level(key)));
    s->endGroup();
  }
  s->endGroup();
  s->sync();
}

std::vector<std::pair<std::string, std::string>> QtSettingsStore::GetAllSettings(
    const std::string& app, const std::string& section) const {
  std::vector<std::pair<std::string, std::string>> out;
  auto s = Open();
  Enter(*s, app, section);
  for (const QString& k : s->childKeys())
    out.emplace_back(k.toStdString(), s->value(k).toString().toStdString());
  return out;
}

// One open of the file for the whole batch, the groups entered per key as GetSetting does.
std::vector<std::string> QtSettingsStore::GetSettings(const std::string& app,
                                                      const std::vector<Read>& reads) const {
  std::vector<std::string> out;
  out.reserve(reads.size());
  auto s = Open();
  for (const Read& r : reads) {
    Enter(*s, app, r.section);
    const QVariant v = s->value(Stored(s->childKeys(), Level(r.key)));
    out.push_back(v.isValid() ? v.toString().toStdString() : r.def);
    s->endGroup();
    s->endGroup();
  }
  return out;
}

// One open and one sync for the whole batch.
void QtSettingsStore::SaveSettings(const std::string& app, const std::vector<Write>& writes) {
  if (writes.empty()) return;
  auto s = Open();
  for (const Write& w : writes) {
    Enter(*s, app, w.section);
    s->setValue(Stored(s->childKeys(), Level(w.key)), QString::fromStdString(w.value));
    s->endGroup();
    s->endGroup();
  }
  s->sync();
}
