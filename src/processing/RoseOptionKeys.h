#pragma once
// The rose tab's own settings (projection, kind, moving-average weighting, aperture, weighting
// factor and class width), each declared once: its key in the ProcessingOptions section, its
// kind, the value an absent or unreadable key gives and, for whole numbers, the range a stored one
// must keep. The worksheet's loader reads them through this table and the rose controls store the
// value they set through it.
#include <array>
#include <initializer_list>
#include <string>

#include "engines/RoseSettings.h"

class SettingsStore;

namespace RoseOptionKeys {

enum class Kind { Boolean, Integer, Single };
struct Key {
  const char* name;
  Kind kind;
  bool RoseSettings::*flag;
  int RoseSettings::*integer;
  float RoseSettings::*single;
  double def;     // an absent or unreadable key
  int lo, hi;     // a stored whole number outside gives def
};

constexpr int kKeys = 6;
const std::array<Key, kKeys>& Keys();
// The key of a name; throws std::out_of_range for none.
const Key& KeyOf(const std::string& name);

// The stored text of a key: "True"/"False", a whole number, a Single in the locale's notation.
std::string Text(const RoseSettings& r, const Key& k);
// Every key read; a Single stored with the other decimal sign is unreadable.
void Read(RoseSettings& r, const SettingsStore& store, const std::string& app);
// The keys named stored from r, in the order given.
void Write(const RoseSettings& r, SettingsStore& store, const std::string& app, std::initializer_list<const char*> names);

}  // namespace RoseOptionKeys
