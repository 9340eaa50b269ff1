#pragma once
// The 73 graphic options of the processing worksheet (what each graph shows): name, type,
// settings section and key, the value an absent key loads, the value Reset sets, the controls of
// the graphic options dialog that show it and how a change by the user applies. One table, read
// by the worksheet's loader and hand-over and by the graphic options dialog, whose controls it
// shows and takes back. Values are held as the dialog's properties hold them: Booleans -1 (True) or 0, colours
// RGB, integers as they are.
#include <array>
#include <optional>
#include <string>
#include <vector>

class SettingsStore;

namespace GraphicOptionKeys {

enum class Kind { Boolean, Integer, Colour };
// Check: ticked is True; Option: this button chosen is True, its pair (1 - index) False; List:
// entry k is k + 1; Colour: the button's back colour.
enum class Bind { None, Check, Option, List, Colour };
struct Control {
  Bind bind = Bind::None;
  const char* name = nullptr;
  int index = -1;
};
// A change by the user applies by the "Real time" rule, at once, or at once with "Apply" lit
// first.
enum class Applies { ByRule, AtOnce, AtOnceLit };

struct Option {
  const char* name;     // the dialog's property
  const char* section;  // StereoOptions or ProcessingOptions
  const char* key;
  Kind kind;
  long load;                  // an absent key
  std::optional<long> reset;  // nothing: Reset keeps the value
  std::array<Control, 4> controls{};  // every control showing it (twins on several pages)
  Applies applies = Applies::ByRule;
  bool resizes = false;  // a change lays the window out again
};

constexpr int kCount = 73;
constexpr long kTrue = -1;

// In the order of the save: the StereoOptions keys, then the ProcessingOptions keys.
const std::array<Option, kCount>& Options();
// Position of an option in the table by its name (exact spelling), -1 for none.
int IndexOf(const std::string& name);

using Values = std::array<long, kCount>;

// The 73 options from the store (absent keys give the load column), straight into the values.
void Load(Values& v, const SettingsStore& store, const char* app = "Orvane");
// The 73 options to the store, in table order, in one batch.
void Save(const Values& v, SettingsStore& store, const char* app = "Orvane");
// The reset column; the twelve options without one keep their values.
void Reset(Values& v);
// The load column.
Values Defaults();

// The settings text of a value ("True"/"False", a decimal number) and back. A text that does not
// convert gives def.
std::string Text(Kind kind, long value);
long Read(Kind kind, const std::string& text, long def);
// A Boolean text: "True" or "False" in any case, or a number (not 0 is True).
bool ReadBoolean(const std::string& text, bool def);
// A whole number (halves to even) within lo..hi, else def.
long ReadWhole(const std::string& text, long def, long lo, long hi);

}  // namespace GraphicOptionKeys
