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
  // The name a save writes for a typed path and the chosen filter (from 1): a name without
  // extension, or with one no filter names, gets the chosen type's; a typed extension of another
  // type chooses that type (filterIndex changes); with "All files" the name stays as typed.
  static QString SaveName(const QString& path, const std::vector<FileFilter>& filters, int& filterIndex);
  // The filter the dialog shows as chosen (from 1), 0 when none.
  static int ChosenFilterIndex(const QFileDialog& dialog, const std::vector<FileFilter>& filters);
  // Before a save dialog accepts: the name in its box and its chosen filter as SaveName gives
  // them, so that the overwrite question is asked about the file that will be written.
  static void SettleSaveName(QFileDialog& dialog, const std::vector<FileFilter>& filters);

 private:
  FileDialogResult Run(const FileDialogRequest& request, bool save);
};
