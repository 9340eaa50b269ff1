/*
 * Measures a text by loading the control's font into a kept picture before each measure.
 */
#include "platform/forms/TextMeasure.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

// Defined here because destroying the unique_ptr needs the full Picture type, which the header
// only declares.
TextMeasure::TextMeasure() = default;
TextMeasure::~TextMeasure() = default;

float TextMeasure::Width(const Control& c, const std::string& text) {
  if (!picture_) {
    picture_ = CreatePicture(4, 4);
    picture_->ScaleMode(vb::vbTwips);
  }
  picture_->FontName(c.FontName());
  picture_->FontSize(c.FontSize());
  picture_->FontBold(c.FontBold());
  return picture_->TextWidth(text);
}

}  // namespace forms
