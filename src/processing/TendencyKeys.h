#pragma once
// The tendency the method tabs' nets and data are coloured by, each declared once: its key (in
// ProcessingOptions), where the worksheet's settings hold it, the worksheet's check boxes that
// show it (chkSmoothing first to last) and whether closing the worksheet stores it. One tendency at
// most is drawn. The worksheet's loader, its boxes and its closing go through this table.
#include <array>
#include <string>

struct EngineSettings;
class SettingsStore;

namespace TendencyKeys {

struct Tendency {
  const char* key;
  bool& (*field)(EngineSettings&);
  int firstBox, lastBox;  // chkSmoothing(firstBox..lastBox)
  bool storedOnClose;
  const char* caption;  // the stereogram frame's title while it is drawn
};

constexpr int kTendencies = 2;
const std::array<Tendency, kTendencies>& Tendencies();
// The tendency chkSmoothing(index) shows, nullptr for none.
const Tendency* OfBox(int index);
bool Value(const EngineSettings& s, const Tendency& t);
// Every tendency read ("True"/"False" in any case, or a number; an absent key or any other text
// gives False); of two stored True, the first in table order is drawn.
void Read(EngineSettings& s, const SettingsStore& store, const std::string& app);
// The tendencies stored on closing, "True" or "False", in table order.
void Store(const EngineSettings& s, SettingsStore& store, const std::string& app);
// The stereogram frame's title: the tendency drawn, else "Stereogram".
std::string Caption(const EngineSettings& s);

}  // namespace TendencyKeys
