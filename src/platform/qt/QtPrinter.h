// QtPrinter: printing of images on QPrinter; to a PDF file when an output file is set. The
// printer is made when the first print or the print dialog asks for it: making it asks the
// print server for the printers, which the start of the program has no need of.
#pragma once

#include <QImage>
#include <memory>

#include "platform/services/Printer.h"

class QPrinter;

class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  bool ShowPrinter() override;
  bool PrintPicture(const Picture& image) override;
  bool PrintForm(const forms::Form& form) override;
  void OutputFileName(const std::string& pdfPath) override { pdfPath_ = pdfPath; }
  std::string OutputFileName() const override { return pdfPath_; }

  // Prints a Qt image (a grabbed window, say) as PrintPicture does.
  bool PrintImage(const QImage& image);

 private:
  QPrinter& Device();
  std::unique_ptr<QPrinter> printer_;
  std::string pdfPath_;
};
