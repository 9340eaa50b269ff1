#pragma once
// The worksheet's rose and data-colour check boxes (chkRose), each option declared once: the key
// it is stored under (declared with its section and kind in RoseOptionKeys or GraphicOptionKeys),
// where the worksheet holds it, the boxes that show it and whether a change by a box stores it.
// The boxes' handler, the worksheet's loader and the store go through this table.
#include <array>
#include <string>

struct EngineSettings;
class SettingsStore;

namespace RoseBoxKeys {

enum class Rule {
  Plain,     // a box finding the value in force changes nothing
  Colouring  // a data-colour box: a tick always takes, and ticking one colouring clears the other
};
struct Box {
  const char* key;
  bool& (*field)(EngineSettings&);
  std::array<int, 6> boxes;  // the chkRose indexes showing it, -1 past the last
  bool stored;               // stored, with every other so marked, when a box changes
  Rule rule = Rule::Plain;
};

constexpr int kBoxes = 8;
// In the order the stored keys are written.
const std::array<Box, kBoxes>& Boxes();
// The option chkRose(index) shows, nullptr for none.
const Box* BoxOf(int index);
bool Value(const EngineSettings& s, const Box& b);
// The data-colour boxes of the tabs (chkRose 8 and above) say whether the data are drawn in their
// colours: a tendency drawn on the nets takes their place, the colouring staying in force.
constexpr int kFirstTabColourBox = 8;
// What chkRose(index) shows for the settings s.
bool Shows(const EngineSettings& s, int index);
// Every key marked stored, in table order, "True" or "False" in the section its table declares.
void Store(const EngineSettings& s, SettingsStore& store, const std::string& app);

}  // namespace RoseBoxKeys
