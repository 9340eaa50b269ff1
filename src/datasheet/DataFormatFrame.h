#pragma once
// The frame of the two format-conversion dialogs (Change Format, and the Save question for rows
// in another format): "Planes" over the list cboPlanes, "Lines" over the list cboLines. Each entry
// begins with its format digit; the chosen format is the plane digit then the line digit.
#include <string>

namespace forms {
class Form;
}

namespace DataFormatFrame {

// Where the frame and its two columns stand (twips; the columns inside the frame).
struct Geometry {
  int left = 0, top = 0, width = 0, height = 0;
  int captionTop = 0;
  int planesCaptionWidth = 0, planesWidth = 0;
  int linesCaptionLeft = 0, linesCaptionWidth = 0, linesLeft = 0, linesWidth = 0;
};

// Adds Frame1 with Label1, cboPlanes, Label2 and cboLines to the form.
void Add(forms::Form& form, const char* caption, const Geometry& g);

// The first character of each list's selected entry, planes then lines ("" for a list without
// a selection).
std::string Chosen(const forms::Form& form);

}  // namespace DataFormatFrame
