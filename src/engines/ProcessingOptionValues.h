#pragma once
// The method options of the processing worksheets: weighting, rejected-data index, rose view,
// limiting cone angle, right dihedron and rotational optimisation options. The options dialog
// holds one value, the worksheet reads the same keys when it loads: one table gives each key,
// its section, its default and its range, and every reader and writer goes through it.
#include <array>
#include <string>

class SettingsStore;

struct ProcessingOptionValues {
  bool Weighting = true;
  int WeightingMode = 1;  // 0 arithmetic, 1 square, 2 exponential
  int IndexRejectedData = 9;
  int RoseView = 0;
  float LimitAngle = 30;
  bool AutoLimitConeAngle = false;
  bool Smoothing = false;
  int DiederConeAngle = 15;
  bool FaultsAsMJoint = false;
  bool FaultsAsNISDJoint = false;
  int FctVariabilityPercent = 10;
  std::array<bool, 4> UseSlipSense{true, true, true, true};  // all, certain, possible, supposed
  float FctMax = 360;
  float FctRatio = 0.1f;
  int FctExp = 2;
  float ShearIFA = 16.7f;
  float ShearCOH = 0;
  int OptimFct = 5;
  // The separation's maximum function value: read from ShearOptions, written to ProcessingOptions
  // only, so that an unset value never reaches the separation.
  float ShearFctMax = 30;

  // Choice: an entry of a list (a stored number outside the list is of the wrong kind);
  // Integer and Single values are brought into their scroll bar's range.
  enum class Kind { Boolean, Choice, Integer, Single };
  struct Key {
    const char* readSection;
    const char* writeSection;
    const char* name;
    Kind kind;
    bool ProcessingOptionValues::*flag;
    int ProcessingOptionValues::*integer;
    float ProcessingOptionValues::*single;
    int slipSense;  // 0-3 for the slip-sense flags (flag is then nullptr), else -1
    double def, lo, hi;
  };
  static constexpr int kKeys = 22;
  // The keys in the order they are written.
  static const std::array<Key, kKeys>& Keys();

  // Every key read (an absent key or a text of the wrong kind gives the default; numbers read
  // with either decimal sign, and those shown by a bar are brought into its range).
  void Read(const SettingsStore& store, const std::string& app);
  // Every key written in table order (Booleans "True"/"False", Singles in the locale's notation).
  void Write(SettingsStore& store, const std::string& app) const;
  // Every option to its default.
  void Reset() { *this = ProcessingOptionValues{}; }

  // The stored text of one key.
  std::string Text(const Key& k) const;
  // One key taken from a stored text (false when the text is of the wrong kind: nothing changes).
  bool Take(const Key& k, const std::string& text);
};
