/*
 * Reads, stores and names the tendencies by walking one table, whose accessors reach the matching
 * field of the settings. A new tendency needs a row there and a matching kTendencies; table order
 * decides which one wins.
 */
#include "processing/TendencyKeys.h"

#include "engines/EngineSettings.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"

namespace TendencyKeys {

namespace {
constexpr const char* kSection = "ProcessingOptions";
}  // namespace

const std::array<Tendency, kTendencies>& Tendencies() {
  static const std::array<Tendency, kTendencies> tendencies{{
      {"SlipTendency", [](EngineSettings& s) -> bool& { return s.Method.SlipTendency; }, 0, 1, true, "Slip Tendency"},
      // Read, never stored: a dilation tendency drawn when the worksheet closes is not kept.
      {"DilationTendency", [](EngineSettings& s) -> bool& { return s.Method.DilationTendency; }, 2, 3, false,
       "Dilation Tendency"},
  }};
  return tendencies;
}

// Both ends of a box range count: index 3 finds the row with boxes 2 to 3, index 4 finds none.
const Tendency* OfBox(int index) {
  for (const Tendency& t : Tendencies())
    if (index >= t.firstBox && index <= t.lastBox) return &t;
  return nullptr;
}

// The accessor takes mutable settings so that Read can assign through it; the cast lets constant
// settings use it too.
bool Value(const EngineSettings& s, const Tendency& t) { return t.field(const_cast<EngineSettings&>(s)); }  // read only

void Read(EngineSettings& s, const SettingsStore& store, const std::string& app) {
  // One tendency at most is drawn: the first stored True, in table order.
  bool drawn = false;
  for (const Tendency& t : Tendencies()) {
    // Every field is assigned, so an old True is cleared. With both stored True, the first sets
    // drawn and the second becomes false without its key being read.
    t.field(s) = !drawn && GraphicOptionKeys::ReadBoolean(store.GetSetting(app, kSection, t.key, "False"), false);
    drawn = drawn || t.field(s);
  }
}

void Store(const EngineSettings& s, SettingsStore& store, const std::string& app) {
  for (const Tendency& t : Tendencies())
    if (t.storedOnClose) store.SaveSetting(app, kSection, t.key, Value(s, t) ? "True" : "False");
}

std::string Caption(const EngineSettings& s) {
  for (const Tendency& t : Tendencies())
    if (Value(s, t)) return t.caption;
  return "Stereogram";
}

}  // namespace TendencyKeys
