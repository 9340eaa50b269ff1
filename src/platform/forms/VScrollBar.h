/*
 * A ScrollBar that differs only in its type name.
 */
#pragma once
#include "platform/forms/ScrollBar.h"

namespace forms {

class VScrollBar : public ScrollBar {
public:
  const char* TypeName() const override { return "VScrollBar"; }
};

}  // namespace forms
