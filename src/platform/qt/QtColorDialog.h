// QtColorDialog: the colour chooser on QColorDialog.
#pragma once

#include "platform/services/ColorDialog.h"

class QtColorDialog : public ColorDialog {
 public:
  std::optional<int> Show(int initial) override;
};
