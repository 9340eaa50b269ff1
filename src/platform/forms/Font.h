#pragma once
#include <string>

namespace forms {

// The font of a form, control or grid cell.
struct Font {
  std::string Name = "MS Sans Serif";
  float Size = 8.25f;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const Font&) const = default;
};

}  // namespace forms
