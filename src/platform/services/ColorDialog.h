// ColorDialog: the common colour chooser.
#pragma once

#include <optional>

class ColorDialog {
 public:
  virtual ~ColorDialog() = default;
  // Shows the chooser starting at initial (red + 256 green + 65536 blue); nullopt on cancel.
  virtual std::optional<int> Show(int initial) = 0;
};
