// QtFileDialog: the open, save and folder dialogs on QFileDialog.
#pragma once

#include <QFileDialog>

#include "platform/services/FileDialog.h"

class QtFileDialog : public FileDialog {
 public:
  FileDialogResult ShowOpen(const FileDialogRequest& request) override;
  FileDialogResult ShowSave(const FileDialogRequest& request) override;
  FileDialogResult ShowFolder(const std::string& title, const std::string& initDir) override;

  // Sets a dialog up for a request (filters, filter index, start folder and name, modes).
  static void Configure(QFileDialog& dialog, const FileDialogRequest& request, bool save);
  // What an accepted (or rejected) dialog answers.
  static FileDialogResult ResultOf(const QFileDialog& dialog, bool accepted,
                                   const FileDialogRequest& request);

 private:
  FileDialogResult Run(const FileDialogRequest& request, bool save);
};
