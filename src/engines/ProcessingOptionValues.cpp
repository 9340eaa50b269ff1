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
  return {section, section, name, K::Boolean, f, nullptr, nullptr, nullptr, nullptr, -1, def ? 1.0 : 0.0, 0, 1};
}
V::Key S(int i, const char* name) { return {PO, PO, name, K::Boolean, nullptr, nullptr, nullptr, nullptr, nullptr, i, 1, 0, 1}; }
V::Key I(const char* name, int V::*f, int def, int lo, int hi) {
  return {PO, PO, name, K::Integer, nullptr, f, nullptr, nullptr, nullptr, -1, double(def), double(lo), double(hi)};
}
V::Key C(const char* name, int V::*f, int def, int lo, int hi) {
  return {PO, PO, name, K::Choice, nullptr, f, nullptr, nullptr, nullptr, -1, double(def), double(lo), double(hi)};
}
V::Key F(const char* name, float V::*f, double def, double lo, double hi, const char* readSection = PO) {
  return {readSection, PO, name, K::Single, nullptr, nullptr, f, nullptr, nullptr, -1, def, lo, hi};
}
// The misfit function and the rose view, stored by their codes over the whole table.
V::Key C(const char* name, MisfitFunction V::*f, MisfitFunction def) {
  return {PO, PO, name, K::Choice, nullptr, nullptr, nullptr, f, nullptr, -1, double(MisfitFunctionCode(def)),
          double(MisfitFunctionCode(kMisfitFunctions.front().function)),
          double(MisfitFunctionCode(kMisfitFunctions.back().function))};
}
V::Key C(const char* name, RoseView V::*f, RoseView def) {
  return {PO, PO, name, K::Choice, nullptr, nullptr, nullptr, nullptr, f, -1, double(RoseViewCode(def)),
          double(RoseViewCode(kRoseViews.front().view)), double(RoseViewCode(kRoseViews.back().view))};
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

const std::array<V::Key, V::kKeys>& ProcessingOptionValues::Keys() {
  static const std::array<Key, kKeys> keys{
      B("Weighting", &V::Weighting, true, "StereoOptions"),
      C("RoseView", &V::RoseView, RoseView::PlanesLinesStereonets),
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
      C("OptimFct", &V::OptimFct, MisfitFunction::CompositeSineMin),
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
      if (k.function) return std::to_string(MisfitFunctionCode(this->*k.function));
      if (k.view) return std::to_string(RoseViewCode(this->*k.view));
      return std::to_string(this->*k.integer);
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
  const int whole = static_cast<int>(mOrvaneMain::RoundHalfEven(v));
  if (k.kind == K::Single) this->*k.single = static_cast<float>(v);
  else if (k.function) this->*k.function = *MisfitFunctionOf(whole);
  else if (k.view) this->*k.view = *RoseViewOf(whole);
  else this->*k.integer = whole;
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
