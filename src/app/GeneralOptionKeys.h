#pragma once
// The general options, each declared once: its settings section and key, its kind, the range the
// options window holds it in, the caption the user reads beside it and the control of the window
// that shows it and gives it back. Its default is the main window's value (GeneralOptionValues{}).
// The main window's loader, the options window and the stored settings all go through this table.
#include <array>
#include <string>
#include <vector>

#include "app/GeneralOptionValues.h"

class SettingsStore;

namespace GeneralOptionKeys {

using V = GeneralOptionValues;

// Switch: stored "True"/"False" (a number reads as nonzero); Whole: stored as a whole number
// (either decimal sign, rounded); Choice: a code stored as a whole number.
enum class Kind { Switch, Whole, Choice };
// How the options window shows a value outside lo..hi: Held at the nearer limit, as the Default,
// or Kept as it is (a choice then shows no entry chosen).
enum class Beyond { Held, Default, Kept };
// The window's control: a check box (ticked is True), a number box (a number typed is taken as it
// is, no number gives the default) or a group of option buttons name(0)..name(n-1) (button i is
// code i).
enum class Bind { Check, NumberBox, OptionGroup };

struct Key {
  const char* section;
  const char* name;
  Kind kind;
  bool V::*flag;
  int V::*whole;
  double lo, hi;
  Beyond beyond;
  Bind bind;
  const char* control;
  // What the user reads beside the control (a check box's own caption, the label before a number
  // box), and a choice's entries (code 0 first), one option button each.
  const char* caption;
  std::vector<std::string> entries{};
};
constexpr int kKeys = 11;
// The keys in the order they are written.
const std::array<Key, kKeys>& Keys();
// The key of a name, nullptr for none.
const Key* KeyOf(const std::string& name);

// The value of one key as a number (switches 1 or 0) and one key set from a number.
int Number(const V& v, const Key& k);
void Number(V& v, const Key& k, int x);
// The value the options window holds for a value v of key k (Beyond).
int Shown(const Key& k, int v);
// The stored text of one key, and one key taken from a stored text (false when the text is of the
// wrong kind: nothing changes).
std::string Text(const V& v, const Key& k);
bool Take(V& v, const Key& k, const std::string& text);
// Every key read (an absent key or a text of the wrong kind gives the default) and every key
// written in table order.
void Read(V& v, const SettingsStore& store, const std::string& app);
void Write(const V& v, SettingsStore& store, const std::string& app);

}  // namespace GeneralOptionKeys
