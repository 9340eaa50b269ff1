#pragma once
// ControlsKept: what the controls of a form show, kept to be put back after a run that was
// cancelled half-way: each control's visibility, enabled state, colours, tool tip and tag, the
// captions of the labels, the texts of the text boxes, and the images of the picture boxes named
// (their displayed image, pixel for pixel, with their scale and AutoRedraw). PutBack sets only
// what differs, so a text box raises Change only where the run changed its text.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

class Form;
class PictureBox;

class ControlsKept {
 public:
  // Keeps the controls of form; of the picture boxes, those whose name is in pictures.
  ControlsKept(const Form& form, const std::vector<std::string>& pictures);
  void PutBack() const;

 private:
  struct Kept {
    Control* control = nullptr;
    bool visible = false, enabled = false;
    Color fore = 0, back = 0;
    std::string toolTip, tag, text;
  };
  struct KeptImage {
    PictureBox* box = nullptr;
    std::unique_ptr<::Picture> image;
  };
  std::vector<Kept> controls_;
  std::vector<KeptImage> images_;
};

}  // namespace forms
