/*
 * Runs the dialogs by passing the kept settings to the matching service and then either storing
 * the answer in the members or going through Cancelled(). Open and save share Request() for the
 * way in and Take() for the way out. The members are written only after a confirmed answer.
 */
#include "platform/services/CommonDialog.h"

#include "platform/forms/RuntimeError.h"
#include "platform/services/Services.h"

std::string CommonDialog::FileTitle() const {
  // Both separators count, so "a/b\c.txt" gives "c.txt"; a name without one is returned whole.
  const size_t slash = fileName_.find_last_of("/\\");
  return slash == std::string::npos ? fileName_ : fileName_.substr(slash + 1);
}

bool CommonDialog::Cancelled() {
  if (cancelError_) throw forms::RuntimeError(forms::RuntimeError::kCancel, "Cancel was selected.");
  return false;
}

FileDialogRequest CommonDialog::Request() const {
  FileDialogRequest r;
  r.title = title_;
  r.filter = filter_;
  // The member starts at 0, so an index nobody has set asks for filter 1.
  r.filterIndex = filterIndex_ > 0 ? filterIndex_ : 1;
  r.fileName = fileName_;
  r.initDir = initDir_;
  r.defaultExt = defaultExt_;
  return r;
}

bool CommonDialog::Take(const FileDialogResult& res, bool everyFile) {
  // No files counts as a cancel, which also keeps front() below off an empty list.
  if (res.cancelled || res.files.empty()) return Cancelled();
  fileNames_ = everyFile ? res.files : std::vector<std::string>{res.files.front()};
  fileName_ = res.files.front();
  filterIndex_ = res.filterIndex;
  return true;
}

bool CommonDialog::ShowOpen() {
  FileDialogRequest r = Request();
  r.multiSelect = (flags_ & vb::cdlOFNAllowMultiselect) != 0;
  r.fileMustExist = (flags_ & vb::cdlOFNFileMustExist) != 0;
  return Take(Services::fileDialog().ShowOpen(r), true);
}

bool CommonDialog::ShowSave() {
  FileDialogRequest r = Request();
  r.fileMustExist = false;
  r.overwritePrompt = (flags_ & vb::cdlOFNOverwritePrompt) != 0;
  return Take(Services::fileDialog().ShowSave(r), false);
}

bool CommonDialog::ShowPrinter() {
  if (!Services::printer().ShowPrinter()) return Cancelled();
  return true;
}

bool CommonDialog::ShowColor() {
  const std::optional<int> c = Services::colorDialog().Show(color_);
  if (!c) return Cancelled();
  color_ = *c;
  return true;
}
