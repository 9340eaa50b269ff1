#pragma once
// A group of labels on a processing tab (one control array) whose indices stand for the values
// they show. Each group is an enum class naming its labels by what they show; its control name
// comes from a specialisation of LabelGroupName next to the enum:
//
//   enum class PbtValueLabel : int { R = 17, ... };
//   template <> struct LabelGroupName<PbtValueLabel> { static constexpr const char* Name = "lblPBTValue"; };
//
// and a writer reaches the label with GroupLabel(sheet, PbtValueLabel::R).
#include <string>
#include <type_traits>

namespace forms {
class Label;
}  // namespace forms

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

// The label on a form or worksheet; nullptr while there is none. A label the form does not have
// throws as forms::Form::Ctl does.
template <class Group, class Sheet>
forms::Label* GroupLabel(Sheet* sheet, Group label) {
  return sheet ? &sheet->template Ctl<forms::Label>(LabelName(label), LabelIndex(label)) : nullptr;
}

// The label, or nullptr when there is no form or the form does not have it.
template <class Group, class Sheet>
forms::Label* FindGroupLabel(Sheet* sheet, Group label) {
  return sheet ? dynamic_cast<forms::Label*>(sheet->Find(LabelName(label), LabelIndex(label))) : nullptr;
}

// Writes the label's caption; nothing while there is no form.
template <class Group, class Sheet>
void SetGroupCaption(Sheet* sheet, Group label, const std::string& text) {
  if (auto* l = GroupLabel(sheet, label)) l->Caption(text);
}
