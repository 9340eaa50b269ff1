#pragma once
// A group of labels on a processing tab (one control array) whose indices stand for the values
// they show. Each group is an enum class naming its labels by what they show:
//
//   enum class PbtValueLabel : int { R = 17, ... };
//
// The engines name a label only by its member; which control array the group is, and so the
// label itself, is known to the worksheet's view of the tab alone (processing/TabLabels.h).
#include <type_traits>

// The label's index in its control array, >= 0.
template <class Group>
constexpr int LabelIndex(Group label) {
  static_assert(std::is_enum_v<Group>);
  return static_cast<int>(label);
}
