#pragma once
// The rose tab's own settings (projection, kind, moving-average weighting, aperture, weighting
// factor and class width), each declared once: its key in the ProcessingOptions section, its
// kind, the value an absent or unreadable key gives and, for whole numbers, the range a stored one
// must keep, the worksheet's controls that show it and the keys stored with it. The worksheet's
// loader reads them through this table, the rose controls are bound from it and store through it.
#include <array>
#include <string>

#include "engines/RoseSettings.h"

class SettingsStore;

namespace RoseOptionKeys {

enum class Kind { Boolean, Integer, Single };
// How the worksheet's rose controls show a key and give it back. Options: the option buttons
// optRose meaning True (on) and False (off), one of each on the rose and stereonet tabs. Bar: the
// bars vscRoseStep at offset + step x value (whole), with the boxes txtRose beside them showing the
// value (text gives a box's text, empty to leave it; the key's stored text otherwise).
enum class SheetBind { None, Options, Bar };
struct SheetControls {
  SheetBind bind = SheetBind::None;
  std::array<int, 2> on{-1, -1}, off{-1, -1};
  std::array<int, 2> bars{-1, -1};
  int offset = 0, step = 1;
  std::array<int, 2> boxes{-1, -1};
  std::string (*text)(int value, int box) = nullptr;
};
struct Key {
  const char* name;
  Kind kind;
  bool RoseSettings::*flag;
  int RoseSettings::*integer;
  float RoseSettings::*single;
  double def;     // an absent or unreadable key
  int lo, hi;     // a stored whole number outside gives def
  SheetControls sheet{};
  int group = 0;  // a change by a control stores every key of its group (0: none)
};

constexpr int kKeys = 6;
const std::array<Key, kKeys>& Keys();
// The key of a name; throws std::out_of_range for none.
const Key& KeyOf(const std::string& name);

// The stored text of a key: "True"/"False", a whole number, a Single in the locale's notation.
std::string Text(const RoseSettings& r, const Key& k);
// Every key read; a Single stored with the other decimal sign is unreadable.
void Read(RoseSettings& r, const SettingsStore& store, const std::string& app);
// Every key of group stored from r, in table order.
void WriteGroup(const RoseSettings& r, SettingsStore& store, const std::string& app, int group);

// The position of a bar of k showing the value of r, and r given the value of a bar's position.
int BarPosition(const RoseSettings& r, const Key& k);
void FromBar(RoseSettings& r, const Key& k, int position);
// The text box `box` of k shows for r (empty: the box keeps its text).
std::string BoxText(const RoseSettings& r, const Key& k, int box);

}  // namespace RoseOptionKeys
