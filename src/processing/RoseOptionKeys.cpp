/*
 * Converts the six rose settings between RoseSettings, the settings store and the worksheet's bars
 * and boxes, driven by one table of keys. The kind of a key says which of its three member
 * pointers is set, the other two being null, so code must look at the kind before it reads a
 * value. FromBar changes the settings only; storing them takes a separate call of WriteGroup.
 */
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

// Option buttons: those meaning True, those meaning False; stored with the other of group 1.
Key Buttons(Key k, std::array<int, 2> on, std::array<int, 2> off) {
  k.sheet.bind = SheetBind::Options;
  k.sheet.on = on;
  k.sheet.off = off;
  k.group = 1;
  return k;
}
// Bars at offset + step x value and their boxes; stored with the other of group 2.
Key Bars(Key k, std::array<int, 2> bars, int offset, int step, std::array<int, 2> boxes,
         std::string (*text)(int, int) = nullptr) {
  k.sheet.bind = SheetBind::Bar;
  k.sheet.bars = bars;
  k.sheet.offset = offset;
  k.sheet.step = step;
  k.sheet.boxes = boxes;
  k.sheet.text = text;
  k.group = 2;
  return k;
}
// The bin size's boxes: its classes on the rose tab, its width on the stereonet tab's.
std::string BinSizeText(int code, int box) {
  static const char* const kClasses[] = {"2.5 / 5", "  5 / 10", " 10 / 20"};
  static const char* const kWidths[] = {"5", "10", "20"};
  if (code < 1 || code > 3) return {};
  return box == 4 ? kClasses[code - 1] : kWidths[code - 1];
}

// Uses the same notation as Text, so that a default handed to the store is read back by the same
// conversion as a stored value.
std::string DefaultText(const Key& k) {
  switch (k.kind) {
    case Kind::Boolean: return k.def != 0 ? "True" : "False";
    case Kind::Integer: return std::to_string(static_cast<int>(k.def));
    case Kind::Single: return mOrvaneMain::SingleToLocaleString(static_cast<float>(k.def));
  }
  return {};
}
}  // namespace

// With offset 4 and step -1, bin size 1 puts its bar at 3 and bin size 3 at 1; aperture 5 gives 36
// - 5 = 31; factor 0.9 gives 170 - 90 = 80. RoseMovingAverageWeighting has no group or controls
// here, its check boxes being declared in RoseBoxKeys.
const std::array<Key, kKeys>& Keys() {
  static const std::array<Key, kKeys> keys{
      Buttons(B("RoseProjection", &R::RoseProjection, true), {1, 5}, {0, 4}),
      Buttons(B("RoseType", &R::RoseType, false), {3, 7}, {2, 6}),
      B("RoseMovingAverageWeighting", &R::RoseMovingAverageWeighting, false),
      Bars(I("RoseBinSize", &R::RoseBinSize, 1, 1, 3), {4, 5}, 4, -1, {4, 5}, BinSizeText),
      Bars(I("RoseAperture", &R::RoseAperture, 5, 1, 35), {0, 2}, 36, -1, {0, 2}),
      Bars(S("RoseWeightingFactor", &R::RoseWeightingFactor, 0.9), {1, 3}, 170, -100, {1, 3}),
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
        // With a decimal comma a stored "0.9" is refused and the default taken; with a decimal
        // point "0,9" is. SingleFromString is reached only by text that passed both tests.
        const bool readable = mOrvaneMain::IsNumericText(text) && text.find(other) == std::string::npos;
        r.*k.single = readable ? mOrvaneMain::SingleFromString(text) : static_cast<float>(k.def);
        break;
      }
    }
  }
}

void WriteGroup(const RoseSettings& r, SettingsStore& store, const std::string& app, int group) {
  // Group 1 holds the projection and the type, group 2 the bin size, aperture and weighting
  // factor.
  for (const Key& k : Keys())
    if (k.group == group) store.SaveSetting(app, PO, k.name, Text(r, k));
}

int BarPosition(const RoseSettings& r, const Key& k) {
  const double v = k.kind == Kind::Single ? static_cast<double>(r.*k.single) : r.*k.integer;
  // The factor is a Single, so 170 - 100 x 0.9 may miss 80 by a hair; rounding keeps the bar on
  // the right step where cutting could lose one.
  return static_cast<int>(mOrvaneMain::RoundHalfEven(k.sheet.offset + k.sheet.step * v));
}

void FromBar(RoseSettings& r, const Key& k, int position) {
  // Inverse of BarPosition: position 80 gives (80 - 170) / -100 = 0.9, position 31 gives (31 - 36)
  // / -1 = 5. The whole-number division is sure to be exact only while the step is 1 or -1, and no
  // step may be 0.
  if (k.kind == Kind::Single)
    r.*k.single = static_cast<float>(position - k.sheet.offset) / static_cast<float>(k.sheet.step);
  else
    r.*k.integer = (position - k.sheet.offset) / k.sheet.step;
}

std::string BoxText(const RoseSettings& r, const Key& k, int box) {
  // A key with a text function must be of Integer kind, since its value is read through the
  // integer pointer without a look at the kind.
  if (k.sheet.text) return k.sheet.text(r.*k.integer, box);
  return Text(r, k);
}

}  // namespace RoseOptionKeys
