/*
 * Sends the open, save and folder dialogs through Next(), which records the request and then takes
 * one scripted answer from the front of the queue. The request is recorded even when the answer is
 * a cancel.
 */
#include "platform/services/FakeFileDialog.h"

FileDialogResult FakeFileDialog::Next(Kind kind, const FileDialogRequest& request) {
  calls_.push_back({kind, request});
  FileDialogResult r;
  // Set before the early returns, so a cancel also reports the index it was asked with.
  r.filterIndex = request.filterIndex;
  if (script_.empty()) return r;
  Answer a = script_.front();
  script_.pop_front();
  if (a.cancel) return r;
  r.cancelled = false;
  r.files = a.files;
  // A request for a single file gets only the first of several scripted paths; folder calls are
  // not cut.
  if (!request.multiSelect && kind != Kind::Folder && r.files.size() > 1) r.files.resize(1);
  if (a.filterIndex > 0) r.filterIndex = a.filterIndex;
  return r;
}

FileDialogResult FakeFileDialog::ShowOpen(const FileDialogRequest& request) {
  return Next(Kind::Open, request);
}

FileDialogResult FakeFileDialog::ShowSave(const FileDialogRequest& request) {
  return Next(Kind::Save, request);
}

FileDialogResult FakeFileDialog::ShowFolder(const std::string& title, const std::string& initDir) {
  FileDialogRequest request;
  request.title = title;
  request.initDir = initDir;
  return Next(Kind::Folder, request);
}

void FakeFileDialog::Choose(const std::string& path, int filterIndex) {
  script_.push_back({false, {path}, filterIndex});
}

void FakeFileDialog::ChooseMany(const std::vector<std::string>& paths, int filterIndex) {
  script_.push_back({false, paths, filterIndex});
}

void FakeFileDialog::Cancel() { script_.push_back({true, {}, 0}); }
