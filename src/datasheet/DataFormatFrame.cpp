/*
 * Builds the planes and lines lists shared by the format dialogs and reads the choice back. Add
 * and Chosen are linked only by the control names cboPlanes and cboLines, and the lists are left
 * empty for the caller to fill.
 */
#include "datasheet/DataFormatFrame.h"

#include <string>
#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace DataFormatFrame {

void Add(Form& form, const char* caption, const Geometry& g) {
  auto& frame = form.Add<Frame>("Frame1");
  frame.Caption(caption);
  frame.Move(g.left, g.top, g.width, g.height);
  // Positions are relative to the frame, since both controls are placed inside it.
  auto column = [&](int n, const char* title, int captionLeft, int captionWidth, const char* list, int left,
                    int width) {
    auto& l = form.Add<Label>("Label" + std::to_string(n));
    l.Container(&frame);
    l.Caption(title);
    l.Move(captionLeft, g.captionTop, captionWidth, 240);
    auto& c = form.Add<ComboBox>(list);
    c.Container(&frame);
    c.Style(2);
    c.Move(left, 480, width, 315);
  };
  column(1, "Planes", 360, g.planesCaptionWidth, "cboPlanes", 120, g.planesWidth);
  column(2, "Lines", g.linesCaptionLeft, g.linesCaptionWidth, "cboLines", g.linesLeft, g.linesWidth);
}

std::string Chosen(const Form& form) {
  auto first = [&](const char* name) -> std::string {
    const auto& c = form.Ctl<ComboBox>(name);
    if (c.ListIndex() < 0) return "";
    return TextBox::CharSubstr(c.List(c.ListIndex()), 0, 1);
  };
  // Entries beginning with 3 and 1 give "31"; a result shorter than two characters means a list
  // has no selection or an empty entry.
  return first("cboPlanes") + first("cboLines");
}

}  // namespace DataFormatFrame
