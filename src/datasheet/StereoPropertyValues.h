#pragma once
// The graphic properties of a data worksheet's two stereonets: slots 0 to 21 of the four graphic
// property arrays, 27 of them kept in the settings store under section "StereoProperties" (the
// net properties dialog writes them; the dialog and every worksheet read them). Three more slots
// follow edited ones: Longs 4 the net fill (Longs 2), Singles 5 and Longs 5 the net border
// (slot 3). One table gives each key, its array, slot and default; readers and writers use it.
#include <array>
#include <string>

class SettingsStore;

struct StereoPropertyValues {
  static constexpr int kSlots = 22;
  std::array<bool, kSlots> Booleans{};
  std::array<int, kSlots> Integers{};
  std::array<float, kSlots> Singles{};
  std::array<long, kSlots> Longs{};

  enum class Kind { Boolean, Integer, Single, Long };
  struct Key {
    const char* name;
    Kind kind;
    int slot;
    double defaultValue;  // 0/1 for a Boolean
  };
  static constexpr int kKeys = 27;
  static constexpr const char* kSection = "StereoProperties";
  // The keys in stored order.
  static const std::array<Key, kKeys>& Keys();

  // Reads the 27 keys (an absent key, or a Boolean, integer or colour text that does not read,
  // gives its default; a width is read in either decimal sign, a text that is not a number
  // reads 0), then mirrors the three follower slots. Other slots keep their values.
  void Read(const SettingsStore& store, const std::string& app);
  // Writes the 27 keys in stored order (widths with the process's decimal sign).
  void Write(SettingsStore& store, const std::string& app) const;
  // The 27 defaults and the three followers; other slots keep their values.
  void Reset();
  // Longs 4 = Longs 2; Singles 5 = Singles 3; Longs 5 = Longs 3.
  void Mirror();
};
