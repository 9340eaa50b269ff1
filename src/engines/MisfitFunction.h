#pragma once
// The thirteen functions the rotational optimisation minimises or maximises, by their codes 1 to
// 13 (the order of the function lists, the stored option OptimFct, the solution files), and the
// name the worksheet, the reports and the exports give a function ("F5").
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

// The code of a function, 1 to 13.
constexpr int MisfitFunctionCode(MisfitFunction f) { return static_cast<int>(f); }
// The function of a code; none outside 1 to 13.
constexpr std::optional<MisfitFunction> MisfitFunctionOf(int code) {
  if (code < 1 || code > kMisfitFunctionCount) return std::nullopt;
  return static_cast<MisfitFunction>(code);
}
// The composite functions, which weigh two terms by the ratio r.
constexpr bool IsCompositeFunction(MisfitFunction f) {
  return f == MisfitFunction::CompositeSineMin || f == MisfitFunction::CompositeMohrDistanceMin ||
         f == MisfitFunction::CompositeTendencyMax;
}
// The name of a function code as the labels, the grid's header and the reports show it: "F" and
// the code, whatever the code.
inline std::string MisfitFunctionName(int code) { return "F" + std::to_string(code); }
