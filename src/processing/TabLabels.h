#pragma once
// The control array of each label group the engines name (engines/LabelGroup.h), and the label of
// a member on the worksheet. Only the worksheet's views of its tabs, their presenters and the
// windows that copy a tab's labels look labels up this way.
#include <string>

#include "engines/DiederLabels.h"
#include "engines/LabelGroup.h"
#include "engines/PbtLabels.h"
#include "engines/RotationLabels.h"
#include "engines/ShearLabels.h"
#include "engines/StatLabels.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

template <class Group>
struct LabelGroupName;

template <>
struct LabelGroupName<StatCountLabel> {
  static constexpr const char* Name = "lblStatSelectedDataValue";
};
template <>
struct LabelGroupName<RotationLabel> {
  static constexpr const char* Name = "lblRotation";
};
template <>
struct LabelGroupName<PbtValueLabel> {
  static constexpr const char* Name = "lblPBTValue";
};
template <>
struct LabelGroupName<DiederQualityLabel> {
  static constexpr const char* Name = "lblDiederQRValue";
};
template <>
struct LabelGroupName<DiederUncertaintyLabel> {
  static constexpr const char* Name = "lblDiederUncValue";
};
template <>
struct LabelGroupName<DiederRPrimeLabel> {
  static constexpr const char* Name = "lblDiederRPrimeValue";
};
template <>
struct LabelGroupName<DiederSHmaxLabel> {
  static constexpr const char* Name = "lblDiederSHmaxValue";
};
template <>
struct LabelGroupName<ShearLabel> {
  static constexpr const char* Name = "lblShear";
};
template <>
struct LabelGroupName<ShearMisfitLabel> {
  static constexpr const char* Name = "lblShearAlpha";
};
template <>
struct LabelGroupName<ShearQRLabel> {
  static constexpr const char* Name = "lblShearQRValue";
};
template <>
struct LabelGroupName<ShearSHmaxLabel> {
  static constexpr const char* Name = "lblShearSHmaxValue";
};
template <>
struct LabelGroupName<ShearUsedDataLabel> {
  static constexpr const char* Name = "lblShearUsedDataRatio";
};
template <>
struct LabelGroupName<ShearUncertaintyLabel> {
  static constexpr const char* Name = "lblShearUncValue";
};

// The control name of the group a label belongs to.
template <class Group>
constexpr const char* LabelName(Group) {
  return LabelGroupName<Group>::Name;
}

// The label on a form; nullptr while there is none. A label the form does not have throws as
// forms::Form::Ctl does.
template <class Group>
forms::Label* GroupLabel(const forms::Form* sheet, Group label) {
  return sheet ? &sheet->Ctl<forms::Label>(LabelName(label), LabelIndex(label)) : nullptr;
}

// The label, or nullptr when there is no form or the form does not have it.
template <class Group>
forms::Label* FindGroupLabel(const forms::Form* sheet, Group label) {
  return sheet ? dynamic_cast<forms::Label*>(sheet->Find(LabelName(label), LabelIndex(label))) : nullptr;
}
