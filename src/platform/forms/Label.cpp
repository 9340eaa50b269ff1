/*
 * Setters of the label; each passes its value to SetField with the kind of change.
 */
#include "platform/forms/Label.h"

namespace forms {

void Label::Caption(const std::string& v) {
  // Change follows only when SetField returns true.
  if (SetField(caption_, v, Prop::Caption)) Change();
}
void Label::Alignment(int v) { SetField(alignment_, v, Prop::State); }
void Label::AutoSize(bool v) { SetField(autoSize_, v, Prop::State); }
void Label::WordWrap(bool v) { SetField(wordWrap_, v, Prop::State); }
void Label::BorderStyle(int v) { SetField(borderStyle_, v, Prop::State); }
void Label::BackStyle(bool opaque) { SetField(opaque_, opaque, Prop::Colors); }

}  // namespace forms
