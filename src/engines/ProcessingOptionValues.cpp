#include "engines/ProcessingOptionValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "platform/services/SettingsStore.h"

namespace {
using V = ProcessingOptionValues;
using K = V::Kind;
constexpr const char* PO = "ProcessingOptions";

V::Key B(const char* name, bool V::*f, bool def, const char* section = PO) {
  return {section, section, name, K::Boolean, f, nullptr, nullptr, -1, def ? 1.0 : 0.0, 0, 1};
}
V::Key S(int i, const char* name) { return {PO, PO, name, K::Boolean, nullptr, nullptr, nullptr, i, 1, 0, 1}; }
V::Key I(const char* name, int V::*f, int def, int lo, int hi) {
  return {PO, PO, name, K::Integer, nullptr, f, nullptr, -1, double(def), double(lo), double(hi)};
}
V::Key C(const char* name, int V::*f, int def, int lo, int hi) {
  return {PO, PO, name, K::Choice, nullptr, f, nullptr, -1, double(def), double(lo), double(hi)};
}
V::Key F(const char* name, float V::*f, double def, double lo, double hi, const char* readSection = PO) {
  return {readSection, PO, name, K::Single, nullptr, nullptr, f, -1, def, lo, hi};
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

const std::array<V::Key, V::kKeys>& ProcessingOptionValues::Keys() {
  static const std::array<Key, kKeys> keys{
      B("Weighting", &V::Weighting, true, "StereoOptions"),
      C("RoseView", &V::RoseView, 0, 0, 7),
      F("LimitAngle", &V::LimitAngle, 30, 0, 90),
      B("AutoLimitConeAngle", &V::AutoLimitConeAngle, false),
      B("Smoothing", &V::Smoothing, false),
      C("IndexRejectedData", &V::IndexRejectedData, 9, 0, 9),
      I("DiederConeAngle", &V::DiederConeAngle, 15, 0, 30),
      B("FaultsAsMJoint", &V::FaultsAsMJoint, false),
      B("FaultsAsNISDJoint", &V::FaultsAsNISDJoint, false),
      I("FctVariabilityPercent", &V::FctVariabilityPercent, 10, 5, 20),
      S(0, "UseSlipSense"),
      S(1, "UseSlipSenseC"),
      S(2, "UseSlipSenseP"),
      S(3, "UseSlipSenseS"),
      F("FctRatio", &V::FctRatio, 0.1, 0, 1),
      I("FctExp", &V::FctExp, 2, 1, 5),
      F("FctMax", &V::FctMax, 360, 0, 360),
      F("ShearIFA", &V::ShearIFA, 16.7, 0, 60),
      F("ShearCOH", &V::ShearCOH, 0, 0, 50),
      C("WeightingMode", &V::WeightingMode, 1, 0, 2),
      C("OptimFct", &V::OptimFct, 5, 1, 13),
      F("ShearFctMax", &V::ShearFctMax, 30, 0, 1e30, "ShearOptions"),
  };
  return keys;
}

std::string ProcessingOptionValues::Text(const Key& k) const {
  switch (k.kind) {
    case K::Boolean: {
      const bool v = k.flag ? this->*k.flag : UseSlipSense.at(static_cast<std::size_t>(k.slipSense));
      return v ? "True" : "False";
    }
    case K::Choice:
    case K::Integer: return std::to_string(this->*k.integer);
    case K::Single: return mOrvaneMain::SingleToLocaleString(this->*k.single);
  }
  return {};
}

bool ProcessingOptionValues::Take(const Key& k, const std::string& text) {
  if (k.kind == K::Boolean) {
    const std::string t = Lower(text);
    bool v = false;
    if (t == "true") v = true;
    else if (t == "false") v = false;
    else if (mOrvaneMain::IsNumericText(text)) v = mOrvaneMain::SingleFromString(text) != 0.0f;
    else return false;
    if (k.flag) this->*k.flag = v;
    else UseSlipSense.at(static_cast<std::size_t>(k.slipSense)) = v;
    return true;
  }
  if (!mOrvaneMain::IsNumericText(text)) return false;
  const double read = mOrvaneMain::SingleFromString(text);
  if (k.kind == K::Choice && (read < k.lo || read > k.hi || read != std::floor(read))) return false;
  const double v = std::clamp(read, k.lo, k.hi);
  if (k.kind != K::Single) this->*k.integer = static_cast<int>(mOrvaneMain::RoundHalfEven(v));
  else this->*k.single = static_cast<float>(v);
  return true;
}

void ProcessingOptionValues::Read(const SettingsStore& store, const std::string& app) {
  const ProcessingOptionValues defaults;
  for (const Key& k : Keys()) {
    const std::string text = store.GetSetting(app, k.readSection, k.name, defaults.Text(k));
    if (!Take(k, text)) Take(k, defaults.Text(k));
  }
}

void ProcessingOptionValues::Write(SettingsStore& store, const std::string& app) const {
  for (const Key& k : Keys())
    store.SaveSetting(app, k.writeSection, k.name, Text(k));
}
