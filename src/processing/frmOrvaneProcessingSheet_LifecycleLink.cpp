// What the worksheet's document side asks of its window.
#include "platform/forms/Menu.h"
#include "processing/frmOrvaneProcessingSheet.h"

// Answers the document side's requests on the window by passing them to the form's own properties
// and its menu array; the path goes into Tag, by which forms can be looked up.
void frmOrvaneProcessingSheet::TitleWindow(const std::string& caption, const std::string& path) {
  Caption(caption);
  Tag(path);
}

std::string frmOrvaneProcessingSheet::WindowCaption() const { return Caption(); }

void frmOrvaneProcessingSheet::ShowWindow() { Visible(true); }

void frmOrvaneProcessingSheet::PlaceWindow(int left, int top, int width, int height) {
  Move(left, top, width, height);
}

int frmOrvaneProcessingSheet::LastRecentFileItem() const { return UBound("mnuRecentFiles"); }

forms::Menu& frmOrvaneProcessingSheet::AddRecentFileItem(int index) {
  return LoadControl<forms::Menu>("mnuRecentFiles", index);
}

// Compares addresses, so another worksheet with the same caption does not match.
bool frmOrvaneProcessingSheet::IsWindow(const forms::Form& form) const { return &form == this; }
