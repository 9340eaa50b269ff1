#pragma once
// The method options of the processing worksheets: weighting, rejected-data index, rose view,
// limiting cone angle, right dihedron and rotational optimisation options. The options dialog
// holds one value, the worksheet reads the same keys when it loads: one table gives each key,
// its section, its default and its range, and every reader and writer goes through it.
#include <array>
#include <string>

#include "engines/MisfitFunction.h"
#include "engines/RoseView.h"

class SettingsStore;

struct ProcessingOptionValues {
  bool Weighting = true;
  int WeightingMode = 1;  // code, 0 to 2: arithmetic, square, exponential
  int IndexRejectedData = 9;  // minor index of a rejected datum, 0 to 9
  ::RoseView RoseView = ::RoseView::PlanesLinesStereonets;  // stored as its code, 0 to 7
  float LimitAngle = 30;  // limiting cone angle, degrees, 0 to 90
  bool AutoLimitConeAngle = false;
  bool Smoothing = false;
  int DiederConeAngle = 15;  // half width of the undecided bands, degrees, 0 to 30
  bool FaultsAsMJoint = false;
  bool FaultsAsNISDJoint = false;
  int FctVariabilityPercent = 10;  // percent, 5 to 20
  std::array<bool, 4> UseSlipSense{true, true, true, true};  // all, certain, possible, supposed
  float FctMax = 360;  // maximum M of the functions, degrees, 0 to 360
  float FctRatio = 0.1f;  // ratio of the composite functions, dimensionless, 0 to 1
  int FctExp = 2;  // exponent e of the functions, dimensionless, 1 to 5
  float ShearIFA = 16.7f;  // initial friction angle, degrees, 0 to 60
  float ShearCOH = 0;  // cohesion, in the unit of the magnitudes (sigma 1 100), 0 to 50
  MisfitFunction OptimFct = MisfitFunction::CompositeSineMin;  // stored as its code, 1 to 13
  // The separation's maximum function value: read from ShearOptions, written to ProcessingOptions
  // only, so that an unset value never reaches the separation. The function's unit, >= 0.
  float ShearFctMax = 30;

  // Choice: an entry of a list (a stored number outside the list is of the wrong kind), kept as a
  // number or, for the misfit function and the rose view, as their value stored by its code;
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
    MisfitFunction ProcessingOptionValues::*function;
    ::RoseView ProcessingOptionValues::*view;
    int slipSense;  // slip-sense flag index, 0 to 3 (flag is then nullptr), else -1
    double def, lo, hi;  // default and range, in the key's unit; 0 or 1 for Booleans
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
