#include "platform/qt/QtApplication.h"
#include "platform/qt/QtFileDialog.h"

#include <QApplication>
#include <QFileInfo>

namespace {

QStringList NameFilters(const std::vector<FileFilter>& filters) {
  QStringList out;
  for (const FileFilter& f : filters) {
    QStringList patterns;
    for (const std::string& p : f.patterns) patterns << QString::fromStdString(p);
    // Qt reads the patterns from the last parenthesised group; the description is shown.
    out << QString::fromStdString(f.description) + " (" + patterns.join(' ') + ")";
  }
  return out;
}

std::string SuffixOf(const std::vector<FileFilter>& filters, int index) {
  if (index < 1 || index > static_cast<int>(filters.size())) return "";
  const std::string& p = filters[index - 1].patterns.front();
  const size_t dot = p.rfind('.');
  if (dot == std::string::npos) return "";
  const std::string ext = p.substr(dot + 1);
  return ext.find_first_of("*?") == std::string::npos ? ext : "";
}

}  // namespace

void QtFileDialog::Configure(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
  const std::vector<FileFilter> filters = ParseFilter(request.filter);
  const QStringList names = NameFilters(filters);
  dialog.setWindowTitle(QString::fromStdString(request.title));
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save) {
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
  } else if (request.multiSelect) {
    dialog.setFileMode(QFileDialog::ExistingFiles);
  } else {
    dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  if (!names.isEmpty()) {
    dialog.setNameFilters(names);
    const int index = std::clamp(request.filterIndex, 1, static_cast<int>(names.size()));
    dialog.selectNameFilter(names[index - 1]);
  }
  // The suffix added to a name typed without one follows the chosen filter.
  const std::string suffix =
      request.defaultExt.empty() ? SuffixOf(filters, request.filterIndex) : request.defaultExt;
  dialog.setDefaultSuffix(QString::fromStdString(suffix));
  if (save && request.defaultExt.empty()) {
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters, names](const QString& chosen) {
                       const int i = static_cast<int>(names.indexOf(chosen)) + 1;
                       dialog.setDefaultSuffix(QString::fromStdString(SuffixOf(filters, i)));
                     });
  }
  QString start = QString::fromStdString(request.initDir);
  if (!request.fileName.empty()) {
    const QFileInfo info(QString::fromStdString(request.fileName));
    if (info.isAbsolute()) {
      start = info.absolutePath();
    }
    if (!start.isEmpty()) dialog.setDirectory(start);
    dialog.selectFile(info.fileName());
  } else if (!start.isEmpty()) {
    dialog.setDirectory(start);
  }
}

FileDialogResult QtFileDialog::ResultOf(const QFileDialog& dialog, bool accepted,
                                        const FileDialogRequest& request) {
  FileDialogResult r;
  r.filterIndex = request.filterIndex;
  // With the patterns hidden, Qt names the chosen filter by its description alone.
  const QString chosen = dialog.selectedNameFilter();
  const std::vector<FileFilter> filters = ParseFilter(request.filter);
  for (size_t i = 0; i < filters.size(); ++i) {
    const QString names = NameFilters({filters[i]}).front();
    if (chosen == names || chosen == QString::fromStdString(filters[i].description).trimmed()) {
      r.filterIndex = static_cast<int>(i) + 1;
      break;
    }
  }
  if (!accepted) return r;
  for (const QString& f : dialog.selectedFiles()) r.files.push_back(f.toStdString());
  r.cancelled = r.files.empty();
  return r;
}

FileDialogResult QtFileDialog::Run(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(QtApplication::DialogParent());
  Configure(dialog, request, save);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  return ResultOf(dialog, accepted, request);
}

FileDialogResult QtFileDialog::ShowOpen(const FileDialogRequest& request) {
  return Run(request, false);
}

FileDialogResult QtFileDialog::ShowSave(const FileDialogRequest& request) {
  return Run(request, true);
}

FileDialogResult QtFileDialog::ShowFolder(const std::string& title, const std::string& initDir) {
  FileDialogResult r;
  const QString dir = QFileDialog::getExistingDirectory(
      QtApplication::DialogParent(), QString::fromStdString(title),
      QString::fromStdString(initDir));
  if (dir.isEmpty()) return r;
  r.cancelled = false;
  r.files.push_back(dir.toStdString());
  return r;
}
