/*
 * Moves the net properties between four typed arrays and the settings store, with defaults for
 * first use. One table drives Reset, Read and Write: an entry's kind picks the array and the text
 * form, its slot the element. Reset and Read end with Mirror, because the follower slots have no
 * key of their own. Write saves just the keyed slots.
 */
#include "datasheet/StereoPropertyValues.h"

#include "datasheet/mStereoSettingText.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/SettingsStore.h"

namespace {
using V = StereoPropertyValues;
using K = V::Key;
using Kd = V::Kind;

// Gives a default in the same text form that Write stores, so Read can hand it to the store as the
// fallback and parse both alike. Integer and Long share the last case: 8454143 becomes "8454143"
// without decimals.
std::string DefaultText(const K& k) {
  switch (k.kind) {
    case Kd::Boolean: return k.defaultValue != 0 ? "True" : "False";
    case Kd::Single: return mOrvaneMain::SingleToLocaleString(static_cast<float>(k.defaultValue));
    default: return std::to_string(static_cast<long long>(k.defaultValue));
  }
}
}  // namespace

// A slot counts within its kind's array, so slot 3 stands here for a width, a colour and a Boolean
// without a clash. Two entries of the same kind must not share a slot, and each slot must stay
// below kSlots.
const std::array<K, V::kKeys>& StereoPropertyValues::Keys() {
  static const std::array<K, V::kKeys> keys = {{
      {"bPicture_Filled", Kd::Boolean, 0, 1},
      {"lngPictureBGColor", Kd::Long, 0, 14737632},
      {"bPicture_Border", Kd::Boolean, 1, 1},
      {"sngPicture_BorderLineWidth", Kd::Single, 1, 0.7},
      {"lngPicture_BorderLineColor", Kd::Long, 1, 0},
      {"bNet_CentralCross", Kd::Boolean, 5, 0},
      {"lngNet_FillColor", Kd::Long, 2, 8454143},
      {"sngNet_BorderLineWidth", Kd::Single, 3, 1.5},
      {"lngNet_BorderColor", Kd::Long, 3, 0},
      {"bNet_Ticks", Kd::Boolean, 3, 0},
      {"bSlipStriae_Filled", Kd::Boolean, 6, 0},
      {"sngSlipStriae_Width", Kd::Single, 6, 3},
      {"intSlipArrow_Scale", Kd::Integer, 7, 2},
      {"sngPBTAxes_LineWidth", Kd::Single, 7, 1},
      {"lngPBTAxes_LineColor", Kd::Long, 7, 8421504},
      {"intSlipArrow_LineLength", Kd::Integer, 8, 15},
      {"sngSlipArrow_LineWidth", Kd::Single, 8, 0.7},
      {"sngPole_Width", Kd::Single, 9, 3},
      {"sngGeatCircle_LineWidth", Kd::Single, 10, 0.7},
      {"intSlipArrow_Head", Kd::Integer, 9, 4},
      {"intSlipArrow_ApertureAngle", Kd::Integer, 10, 30},
      {"intSlipArrow_BarbLength", Kd::Integer, 11, 7},
      {"intSH_LineLong", Kd::Integer, 12, 10},
      {"sngSH_LineWidth", Kd::Single, 12, 3},
      {"sngFocalMec_LineWidth", Kd::Single, 20, 1},
      {"lngFocalMec_BorderColor", Kd::Long, 20, 255},
      {"lngFocalMec_FillColor", Kd::Long, 21, 16711680},
  }};
  return keys;
}

// The copies go one way, so a later change of slot 2 or 3 reaches the followers at the next call.
void StereoPropertyValues::Mirror() {
  Longs[4] = Longs[2];
  Singles[5] = Singles[3];
  Longs[5] = Longs[3];
}

void StereoPropertyValues::Reset() {
  for (const K& k : Keys()) {
    const auto s = static_cast<size_t>(k.slot);
    switch (k.kind) {
      case Kd::Boolean: Booleans[s] = k.defaultValue != 0; break;
      case Kd::Integer: Integers[s] = static_cast<int>(k.defaultValue); break;
      case Kd::Single: Singles[s] = static_cast<float>(k.defaultValue); break;
      case Kd::Long: Longs[s] = static_cast<long>(k.defaultValue); break;
    }
  }
  Mirror();
}

void StereoPropertyValues::Read(const SettingsStore& store, const std::string& app) {
  for (const K& k : Keys()) {
    const auto s = static_cast<size_t>(k.slot);
    const std::string text = store.GetSetting(app, kSection, k.name, DefaultText(k));
    switch (k.kind) {
      case Kd::Boolean: {
        // Preset to the default, which stays when the text cannot be read.
        bool v = k.defaultValue != 0;
        mStereoSettingText::ReadSwitch(text, v);
        Booleans[s] = v;
        break;
      }
      case Kd::Integer: {
        long long v = static_cast<long long>(k.defaultValue);
        // The limits are those of a signed 16-bit number, so the cast to int cannot lose digits.
        mStereoSettingText::ReadWhole(text, -32768, 32767, v);
        Integers[s] = static_cast<int>(v);
        break;
      }
      case Kd::Single: Singles[s] = mOrvaneMain::SingleFromString(text); break;
      case Kd::Long: {
        long long v = static_cast<long long>(k.defaultValue);
        // These limits are those of a signed 32-bit number, which a long can hold on every
        // platform.
        mStereoSettingText::ReadWhole(text, -2147483648LL, 2147483647LL, v);
        Longs[s] = static_cast<long>(v);
        break;
      }
    }
  }
  // Must follow the loop, since it copies slots that the loop has just filled.
  Mirror();
}

void StereoPropertyValues::Write(SettingsStore& store, const std::string& app) const {
  for (const K& k : Keys()) {
    const auto s = static_cast<size_t>(k.slot);
    std::string text;
    switch (k.kind) {
      case Kd::Boolean: text = Booleans[s] ? "True" : "False"; break;
      case Kd::Integer: text = std::to_string(Integers[s]); break;
      case Kd::Single: text = mOrvaneMain::SingleToLocaleString(Singles[s]); break;
      case Kd::Long: text = std::to_string(Longs[s]); break;
    }
    store.SaveSetting(app, kSection, k.name, text);
  }
}
