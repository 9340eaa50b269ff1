/*
 * Loads, resets and saves the stereonet display options through one table that ties each setting's
 * name to a member and its default. Read, Reset and Write all walk that table, so an option added
 * there is handled by all three. Switches are stored as "True" or "False", colours as decimal
 * numbers.
 */
#include "datasheet/StereoOptionValues.h"

#include "datasheet/mStereoSettingText.h"
#include "platform/services/SettingsStore.h"

namespace {
using V = StereoOptionValues;
using K = StereoOptionValues::Key;
// Exactly one of the two member pointers is set in an entry; a non-null flag is how the loops
// below tell a switch from a colour. A switch's default is held as 1 or 0.
constexpr K B(const char* n, bool V::*f, bool d) { return K{n, f, nullptr, d ? 1 : 0}; }
constexpr K C(const char* n, long V::*c, long d) { return K{n, nullptr, c, d}; }
}  // namespace

// The entries point to members, not to an object, so one table built on first use serves every
// instance. Its length must match kKeys: a missing entry would leave a blank key at the end that
// the loops still visit.
const std::array<K, V::kKeys>& StereoOptionValues::Keys() {
  static const std::array<K, V::kKeys> keys = {
      B("Projection", &V::bProjection, false),
      B("Hemisphere", &V::bHemisphere, false),
      C("S1ArrowColor", &V::lngS1ArrowColor, 0xFF0000),
      C("S2ArrowColor", &V::lngS2ArrowColor, 0x00FF00),
      C("S3ArrowColor", &V::lngS3ArrowColor, 0x0000FF),
      B("DefaultColor", &V::bDefaultColor, true),
      B("SNetGeyValueAsConfidenceLevel", &V::bSNetGeyValueAsConfidenceLevel, true),
      B("SNetLineWidthAsWeight", &V::bSNetLineWidthAsWeight, true),
      B("SNetDisplayPaxis", &V::bSNetDisplayPaxis, false),
      B("SNetDisplayBaxis", &V::bSNetDisplayBaxis, false),
      B("SNetDisplayTaxis", &V::bSNetDisplayTaxis, false),
      B("SNetDisplaySHmax", &V::bSNetDisplaySHmax, false),
      B("SNetDisplayShmin", &V::bSNetDisplayShmin, false),
      B("GNetDisplayData", &V::bGNetDisplayData, true),
      B("GNetTangentLineation", &V::bGNetTangentLineation, false),
      B("GNetDisplaySlipDirections", &V::bGNetDisplaySlipDirections, true),
      B("GNetDisplayGreatCircles", &V::bGNetDisplayGreatCircles, true),
      B("GNetDisplayPoles", &V::bGNetDisplayPoles, false),
      B("GNetDisplayPaxis", &V::bGNetDisplayPaxis, false),
      B("GNetDisplayBaxis", &V::bGNetDisplayBaxis, false),
      B("GNetDisplayTaxis", &V::bGNetDisplayTaxis, false),
      B("GNetDisplaySHmax", &V::bGNetDisplaySHmax, false),
      B("GNetDisplayShmin", &V::bGNetDisplayShmin, false),
      B("DisplayPTaxesInFocalMechanism", &V::bDisplayPTaxesInFocalMechanism, false),
      B("DisplaySlipDirectionInFocalMechanism", &V::bDisplaySlipDirectionInFocalMechanism, false),
      B("ScaleBeachBall", &V::bScaleBeachBall, true),
  };
  return keys;
}

void StereoOptionValues::Read(const SettingsStore& store, const std::string& app) {
  for (const K& k : Keys()) {
    // The default takes the same text form that Write saves, so it passes through the same
    // parsing; 0xFF0000 becomes "16711680".
    const std::string def = k.flag ? (k.defaultValue ? "True" : "False") : std::to_string(k.defaultValue);
    const std::string text = store.GetSetting(app, kSection, k.name, def);
    if (k.flag) {
      bool v = false;
      // Text that cannot be read leaves the member at its present value, not at the default; call
      // Reset first where defaults are wanted.
      if (mStereoSettingText::ReadSwitch(text, v)) this->*k.flag = v;
    } else {
      long long v = 0;
      // The limits are those of a signed 32-bit number, so the cast loses nothing even where long
      // has 32 bits.
      if (mStereoSettingText::ReadWhole(text, -2147483648LL, 2147483647LL, v))
        this->*k.colour = static_cast<long>(v);
    }
  }
}

void StereoOptionValues::Reset() {
  for (const K& k : Keys()) {
    if (k.flag) this->*k.flag = k.defaultValue != 0;
    else this->*k.colour = k.defaultValue;
  }
}

void StereoOptionValues::Write(SettingsStore& store, const std::string& app) const {
  for (const K& k : Keys())
    store.SaveSetting(app, kSection, k.name,
                      k.flag ? (this->*k.flag ? "True" : "False") : std::to_string(this->*k.colour));
}
