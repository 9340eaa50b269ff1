#pragma once
// A group of labels on a processing tab (one control array) whose indices stand for the values
// they show. Each group is an enum class naming its labels by what they show; its control name
// comes from a specialisation of LabelGroupName next to the enum:
//
//   enum class PbtValueLabel : int { R = 17, ... };
//   template <> struct LabelGroupName<PbtValueLabel> { static constexpr const char* Name = "lblPBTValue"; };
//
// and a writer reaches the label with Ctl<forms::Label>(LabelName(label), LabelIndex(label)).
#include <type_traits>

template <class Group>
struct LabelGroupName;

// The control name of the group a label belongs to.
template <class Group>
constexpr const char* LabelName(Group) {
  return LabelGroupName<Group>::Name;
}

// The label's index in its control array, >= 0.
template <class Group>
constexpr int LabelIndex(Group label) {
  static_assert(std::is_enum_v<Group>);
  return static_cast<int>(label);
}
