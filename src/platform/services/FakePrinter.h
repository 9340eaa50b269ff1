// FakePrinter: records what was printed; set-up answers from a flag.
#pragma once

#include <string>
#include <vector>

#include "platform/services/Printer.h"

class FakePrinter : public Printer {
 public:
  struct Job {
    int width = 0, height = 0;  // pixels of the printed image
    std::string pdfPath;        // "" for the printer
    std::string formName;       // the form printed with PrintForm, "" for a picture
  };
  bool ShowPrinter() override { ++setups_; return setupAnswer_; }
  bool PrintPicture(const Picture& image) override;
  bool PrintForm(const forms::Form& form) override;
  void OutputFileName(const std::string& pdfPath) override { pdfPath_ = pdfPath; }
  std::string OutputFileName() const override { return pdfPath_; }

  void SetupAnswer(bool ok) { setupAnswer_ = ok; }
  void Fail(bool fail) { fail_ = fail; }
  const std::vector<Job>& Jobs() const { return jobs_; }
  int Setups() const { return setups_; }

 private:
  std::vector<Job> jobs_;
  std::string pdfPath_;
  bool setupAnswer_ = true;
  bool fail_ = false;
  int setups_ = 0;
};
