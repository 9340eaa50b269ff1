/*
 * Records one job for each successful print, with the PDF path set at that moment; while Fail is
 * on, prints return false and record nothing.
 */
#include "platform/services/FakePrinter.h"

#include "platform/forms/Form.h"
#include "platform/forms/Picture.h"

bool FakePrinter::PrintPicture(const Picture& image) {
  if (fail_) return false;
  jobs_.push_back({image.Width(), image.Height(), pdfPath_, ""});
  return true;
}

bool FakePrinter::PrintForm(const forms::Form& form) {
  if (fail_) return false;
  Job job;
  job.pdfPath = pdfPath_;
  job.formName = form.Name();
  jobs_.push_back(job);
  return true;
}
