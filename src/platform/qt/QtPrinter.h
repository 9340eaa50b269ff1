// QtPrinter: printing of images on QPrinter; to a PDF file when an output file is set.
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
  std::unique_ptr<QPrinter> printer_;
  std::string pdfPath_;
};
