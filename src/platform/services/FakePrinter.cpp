#include "platform/services/FakePrinter.h"

#include "platform/forms/Picture.h"

bool FakePrinter::PrintPicture(const Picture& image) {
  if (fail_) return false;
  jobs_.push_back({image.Width(), image.Height(), pdfPath_});
  return true;
}
