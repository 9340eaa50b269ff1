#include "processing/SeparationRefusal.h"

#include <new>
#include <stdexcept>
#include <string>

#include "platform/forms/Constants.h"
#include "platform/forms/RuntimeError.h"
#include "platform/services/Services.h"

namespace SeparationRefusal {

namespace {

// The platform's number of a failure: its own when it carries one, else the nearest of the
// platform's (subscript out of range, out of memory, invalid call).
int ErrorNumber(const std::exception& e) {
  if (const auto* r = dynamic_cast<const forms::RuntimeError*>(&e)) return r->Number();
  if (dynamic_cast<const std::out_of_range*>(&e)) return 9;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;
  return 5;
}

}  // namespace

void ReportFailure(const char* title, const std::exception& e) {
  Services::MsgBox("Error when processing separation\r\nError N\xc2\xb0 " + std::to_string(ErrorNumber(e)) +
                       ":  " + e.what(),
                   vb::vbExclamation, title);
}

bool Refused(const char* title, const std::function<bool()>& refuses) {
  try {
    return refuses();
  } catch (const std::exception& e) {
    ReportFailure(title, e);
    return true;
  }
}

}  // namespace SeparationRefusal
