#pragma once
// The thirteen functions the rotational optimisation minimises or maximises, by their codes 1 to
// 13 (the order of the function lists, the stored option OptimFct, the solution files), and the
// one table that gives each its captions and the rules that depend on it: every list, label and
// rule reads the table, none tests a function's code.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

enum class MisfitFunction : int {
  AlphaMin = 1,                    // F1: misfit angle Alpha
  HalfAngleSineMin = 2,            // F2: sin^2(Alpha/2)
  FrictionMax = 3,                 // F3: friction angle
  ShearStressMax = 4,              // F4: shear stress
  CompositeSineMin = 5,            // F5: composite with sin^2(Alpha/2)
  FrictionMin = 6,                 // F6: friction angle
  ShearStressMin = 7,              // F7: shear stress
  NormalStressMin = 8,             // F8: normal stress
  NormalStressMax = 9,             // F9: normal stress
  MohrDistanceMin = 10,            // F10: Mohr distance
  CompositeMohrDistanceMin = 11,   // F11: composite with the Mohr distance
  TendencyMax = 12,                // F12: slip or dilation tendency
  CompositeTendencyMax = 13,       // F13: composite with the slip or dilation tendency
};

inline constexpr int kMisfitFunctionCount = 13;

// Which part of a function the ratio search's angular pass evaluates: none of it, the whole
// function (it is an angle), or its angular term for the faults only (the composites of the
// angle with a Mohr term).
enum class AngularPart : unsigned char { None, Whole, OfFaults };

// One row of the table.
struct MisfitFunctionInfo {
  MisfitFunction function;
  const char* name;          // "F5": labels, the grid's header, reports, exports
  const char* caption;       // the worksheet's lists
  const char* shortCaption;  // the options dialog's list
  const char* description;   // the worksheet list's tip
  bool maximised;            // the best tensor has the largest mean
  bool composite;            // weighs two terms by the ratio r
  bool readsMisfitAngle;     // reads the misfit angle Alpha (the slip-sense search applies)
  bool readsHalfAngleSine;   // reads sin(Alpha/2)
  bool readsFriction;        // reads the friction angle
  bool readsMohrDistance;    // reads the Mohr distance
  bool readsTendency;        // reads the slip or dilation tendency
  AngularPart angularPart;   // what the ratio search's angular pass evaluates
  bool startsAtHalfRatio;    // the automatic optimisation's first run starts at R = 0.5
};

// clang-format off
inline constexpr std::array<MisfitFunctionInfo, kMisfitFunctionCount> kMisfitFunctions = {{
  //  function                                   name   caption                             short caption               description                                                              max    comp   alpha  sine   frict  mohr   tend   angular part           R 0.5
  {MisfitFunction::AlphaMin,                 "F1",  "F1: Alpha\xC2\xB0 MIN ",          "F1: Alpha MIN ",         "Optimisation function F1: Alpha MIN ",                                  false, false, true,  false, false, false, false, AngularPart::Whole,    true},
  {MisfitFunction::HalfAngleSineMin,         "F2",  "F2: sin^2(Alpha/2) MIN ",         "F2: sin^2(Alpha/2) MIN ", "Optimisation function F2: sin^2(Alpha/2) MIN ",                         false, false, true,  true,  false, false, false, AngularPart::Whole,    true},
  {MisfitFunction::FrictionMax,              "F3",  "F3: Friction\xC2\xB0 MAX ",       "F3: Friction MAX ",      "Optimisation function F3: Friction MAX ",                               true,  false, false, false, true,  false, false, AngularPart::None,     false},
  {MisfitFunction::ShearStressMax,           "F4",  "F4: Shear stress MAX ",           "F4: Shear stress MAX ",  "Optimisation function F4: Shear stress MAX ",                           true,  false, false, false, false, false, false, AngularPart::None,     false},
  {MisfitFunction::CompositeSineMin,         "F5",  "F5: Composite MIN ",              "F5: Composite MIN ",     "Optimisation function F5: Composite with sin^2(Alpha/2) MIN ",          false, true,  true,  true,  false, false, false, AngularPart::OfFaults, true},
  {MisfitFunction::FrictionMin,              "F6",  "F6: Friction\xC2\xB0 MIN ",       "F6: Friction MIN ",      "Optimisation function F6: Friction MIN ",                               false, false, false, false, true,  false, false, AngularPart::None,     false},
  {MisfitFunction::ShearStressMin,           "F7",  "F7: Shear stress MIN ",           "F7: Shear stress MIN ",  "Optimisation function F7: Shear stress MIN ",                           false, false, false, false, false, false, false, AngularPart::None,     false},
  {MisfitFunction::NormalStressMin,          "F8",  "F8: Normal stress MIN ",          "F8: Normal stress MIN ", "Optimisation function F8: Normal stress MIN ",                          false, false, false, false, false, false, false, AngularPart::None,     false},
  {MisfitFunction::NormalStressMax,          "F9",  "F9: Normal stress MAX ",          "F9: Normal stress MAX ", "Optimisation function F9: Normal stress MAX ",                          true,  false, false, false, false, false, false, AngularPart::None,     false},
  {MisfitFunction::MohrDistanceMin,          "F10", "F10:Mohr Distance MIN ",          "F10:Mohr Distance MIN ", "Optimisation function F10: Mohr Distance MIN",                          false, false, false, false, false, true,  false, AngularPart::None,     true},
  {MisfitFunction::CompositeMohrDistanceMin, "F11", "F11:Composite M-Dist ",           "F11:Composite MD MIN ",  "Optimisation function F11: Composite with Mohr Distance MIN",           false, true,  true,  true,  false, true,  false, AngularPart::OfFaults, false},
  {MisfitFunction::TendencyMax,              "F12", "F12:S/T Tendency MAX ",           "F12:S/D Tendency MAX ",  "Optimisation function F12: Slip/dilation tendency MAX",                 false, false, false, false, false, false, true,  AngularPart::None,     false},
  {MisfitFunction::CompositeTendencyMax,     "F13", "F13:Composite S/D-T ",            "F13:Composite S/D-T ",   "Optimisation function F13: Composite with Slip/dilation tendency MAX",  false, true,  true,  true,  false, false, true,  AngularPart::None,     false},
}};
// clang-format on

// The code of a function, 1 to 13.
constexpr int MisfitFunctionCode(MisfitFunction f) { return static_cast<int>(f); }
// The function of a code; none outside 1 to 13.
constexpr std::optional<MisfitFunction> MisfitFunctionOf(int code) {
  if (code < 1 || code > kMisfitFunctionCount) return std::nullopt;
  return static_cast<MisfitFunction>(code);
}
// A function's row of the table.
constexpr const MisfitFunctionInfo& FunctionInfo(MisfitFunction f) {
  return kMisfitFunctions[static_cast<std::size_t>(MisfitFunctionCode(f) - 1)];
}
// The function at a position of the lists (0 to 12), and a function's position.
constexpr MisfitFunction MisfitFunctionAt(int listIndex) {
  return kMisfitFunctions[static_cast<std::size_t>(listIndex)].function;
}
constexpr int FunctionListIndex(MisfitFunction f) { return MisfitFunctionCode(f) - 1; }

constexpr bool IsMaximised(MisfitFunction f) { return FunctionInfo(f).maximised; }
constexpr bool IsCompositeFunction(MisfitFunction f) { return FunctionInfo(f).composite; }
// The name labels, the grid's header and the reports give a function: "F5".
inline std::string MisfitFunctionName(MisfitFunction f) { return FunctionInfo(f).name; }

static_assert([] {
  for (int k = 0; k < kMisfitFunctionCount; ++k)
    if (MisfitFunctionCode(kMisfitFunctions[static_cast<std::size_t>(k)].function) != k + 1) return false;
  return true;
}(), "the table lists the functions in the order of their codes");
