#pragma once
// Widths of texts as a control shows them: one small picture, made on first use, takes the
// control's font (name, size, bold) for each measure.
#include <memory>
#include <string>

class Picture;

namespace forms {

class Control;

class TextMeasure {
 public:
  TextMeasure();
  ~TextMeasure();
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  // The width of text in control c's font, in twips.
  float Width(const Control& c, const std::string& text);

 private:
  std::unique_ptr<Picture> picture_;
};

}  // namespace forms
