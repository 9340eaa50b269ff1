// FakeFileDialog: records every request and answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/services/FileDialog.h"

class FakeFileDialog : public FileDialog {
 public:
  enum class Kind { Open, Save, Folder };
  struct Call {
    Kind kind = Kind::Open;
    FileDialogRequest request;
  };

  FileDialogResult ShowOpen(const FileDialogRequest& request) override;
  FileDialogResult ShowSave(const FileDialogRequest& request) override;
  FileDialogResult ShowFolder(const std::string& title, const std::string& initDir) override;

  // Scripted answers, in order; an empty script cancels.
  // ChooseFilter 0 keeps the request's filter index.
  void Choose(const std::string& path, int filterIndex = 0);
  void ChooseMany(const std::vector<std::string>& paths, int filterIndex = 0);
  void Cancel();

  const std::vector<Call>& Calls() const { return calls_; }
  const Call& Last() const { return calls_.back(); }
  int Count() const { return static_cast<int>(calls_.size()); }

 private:
  FileDialogResult Next(Kind kind, const FileDialogRequest& request);
  struct Answer {
    bool cancel = true;
    std::vector<std::string> files;
    int filterIndex = 0;
  };
  std::vector<Call> calls_;
  std::deque<Answer> script_;
};
