#pragma once
// The 26 display options of a data worksheet's two stereonets, kept in the settings store under
// section "StereoOptions" (the net options dialog writes them, every worksheet reads them when it
// loads). One table gives each key, its default and its field; readers and writers use it.
#include <array>
#include <string>

class SettingsStore;

struct StereoOptionValues {
  bool bProjection = false;
  bool bHemisphere = false;
  long lngS1ArrowColor = 0;
  long lngS2ArrowColor = 0;
  long lngS3ArrowColor = 0;
  bool bDefaultColor = false;
  bool bSNetGeyValueAsConfidenceLevel = false;
  bool bSNetLineWidthAsWeight = false;
  bool bSNetDisplayPaxis = false;
  bool bSNetDisplayBaxis = false;
  bool bSNetDisplayTaxis = false;
  bool bSNetDisplaySHmax = false;
  bool bSNetDisplayShmin = false;
  bool bGNetDisplayData = false;
  bool bGNetTangentLineation = false;
  bool bGNetDisplaySlipDirections = false;
  bool bGNetDisplayGreatCircles = false;
  bool bGNetDisplayPoles = false;
  bool bGNetDisplayPaxis = false;
  bool bGNetDisplayBaxis = false;
  bool bGNetDisplayTaxis = false;
  bool bGNetDisplaySHmax = false;
  bool bGNetDisplayShmin = false;
  bool bDisplayPTaxesInFocalMechanism = false;
  bool bDisplaySlipDirectionInFocalMechanism = false;
  bool bScaleBeachBall = false;

  // One key of section "StereoOptions": a Boolean (stored "True"/"False") or a colour (decimal).
  struct Key {
    const char* name;
    bool StereoOptionValues::*flag;  // nullptr for a colour
    long StereoOptionValues::*colour;
    long defaultValue;  // 0/1 for a Boolean
  };
  static constexpr int kKeys = 26;
  // The keys in stored order.
  static const std::array<Key, kKeys>& Keys();
  static constexpr const char* kSection = "StereoOptions";

  // Reads every key (absent keys give their defaults). A stored text that does not read as its
  // kind leaves the field as it was.
  void Read(const SettingsStore& store, const std::string& app);
  // Every field to its key's default (what Read gives on an empty store).
  void Reset();
  // Writes every key in stored order.
  void Write(SettingsStore& store, const std::string& app) const;
};
