#pragma once
// The fixed labels of a small window (the About and welcome windows), as a table: each label's
// name, place and first caption.
#include <span>

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

struct LabelSpec {
  const char* name;
  int left, top, width, height;
  const char* caption;
};

// Adds one label to the form for each row, placed and captioned as the row says.
inline void AddLabels(forms::Form& form, std::span<const LabelSpec> labels) {
  for (const LabelSpec& s : labels) {
    forms::Label& l = form.Add<forms::Label>(s.name);
    l.Move(s.left, s.top, s.width, s.height);
    l.Caption(s.caption);
  }
}
