/*
 * A ScrollBar that differs from its base only in its type name.
 */
#pragma once
#include "platform/forms/ScrollBar.h"

namespace forms {

class HScrollBar : public ScrollBar {
public:
  const char* TypeName() const override { return "HScrollBar"; }
};

}  // namespace forms
