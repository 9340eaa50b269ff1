// Printer: printer set-up and printing of an image (a picture or the image of a window).
#pragma once

#include <string>

class Picture;
namespace forms {
class Form;
}

class Printer {
 public:
  virtual ~Printer() = default;
  // The printer set-up dialog; false when cancelled.
  virtual bool ShowPrinter() = 0;
  // Prints the image scaled to fit the page, keeping its proportions. With a non-empty
  // output file set, writes a PDF there instead. Returns false on failure.
  virtual bool PrintPicture(const Picture& image) = 0;
  // Prints the image of a shown form's client area, as PrintPicture does; false when the form
  // has no window on screen or printing failed.
  virtual bool PrintForm(const forms::Form& form) = 0;
  // "" prints to the printer; a path makes the next prints go to that PDF file.
  virtual void OutputFileName(const std::string& pdfPath) = 0;
  virtual std::string OutputFileName() const = 0;
};
