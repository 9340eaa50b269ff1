#include "processing/RoseOptionKeys.h"

#include <stdexcept>

#include "geometry/mOrvaneMain.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"

namespace RoseOptionKeys {

namespace {
constexpr const char* PO = "ProcessingOptions";
using R = RoseSettings;
Key B(const char* name, bool R::*f, bool def) { return {name, Kind::Boolean, f, nullptr, nullptr, def ? 1.0 : 0.0, 0, 1}; }
Key I(const char* name, int R::*f, int def, int lo, int hi) {
  return {name, Kind::Integer, nullptr, f, nullptr, static_cast<double>(def), lo, hi};
}
Key S(const char* name, float R::*f, double def) { return {name, Kind::Single, nullptr, nullptr, f, def, 0, 0}; }

std::string DefaultText(const Key& k) {
  switch (k.kind) {
    case Kind::Boolean: return k.def != 0 ? "True" : "False";
    case Kind::Integer: return std::to_string(static_cast<int>(k.def));
    case Kind::Single: return mOrvaneMain::SingleToLocaleString(static_cast<float>(k.def));
  }
  return {};
}
}  // namespace

const std::array<Key, kKeys>& Keys() {
  static const std::array<Key, kKeys> keys{
      B("RoseProjection", &R::RoseProjection, true),
      B("RoseType", &R::RoseType, false),
      B("RoseMovingAverageWeighting", &R::RoseMovingAverageWeighting, false),
      I("RoseAperture", &R::RoseAperture, 5, 1, 35),
      S("RoseWeightingFactor", &R::RoseWeightingFactor, 0.9),
      I("RoseBinSize", &R::RoseBinSize, 1, 1, 3),
  };
  return keys;
}

const Key& KeyOf(const std::string& name) {
  for (const Key& k : Keys())
    if (name == k.name) return k;
  throw std::out_of_range("no rose option " + name);
}

std::string Text(const RoseSettings& r, const Key& k) {
  switch (k.kind) {
    case Kind::Boolean: return r.*k.flag ? "True" : "False";
    case Kind::Integer: return std::to_string(r.*k.integer);
    case Kind::Single: return mOrvaneMain::SingleToLocaleString(r.*k.single);
  }
  return {};
}

void Read(RoseSettings& r, const SettingsStore& store, const std::string& app) {
  for (const Key& k : Keys()) {
    const std::string text = store.GetSetting(app, PO, k.name, DefaultText(k));
    switch (k.kind) {
      case Kind::Boolean: r.*k.flag = GraphicOptionKeys::ReadBoolean(text, k.def != 0); break;
      case Kind::Integer:
        r.*k.integer = static_cast<int>(GraphicOptionKeys::ReadWhole(text, static_cast<long>(k.def), k.lo, k.hi));
        break;
      case Kind::Single: {
        // The locale's notation: a decimal sign other than the locale's does not convert.
        const char other = mOrvaneMain::DecimalSeparator == "," ? '.' : ',';
        const bool readable = mOrvaneMain::IsNumericText(text) && text.find(other) == std::string::npos;
        r.*k.single = readable ? mOrvaneMain::SingleFromString(text) : static_cast<float>(k.def);
        break;
      }
    }
  }
}

void Write(const RoseSettings& r, SettingsStore& store, const std::string& app, std::initializer_list<const char*> names) {
  for (const char* name : names) store.SaveSetting(app, PO, name, Text(r, KeyOf(name)));
}

}  // namespace RoseOptionKeys
