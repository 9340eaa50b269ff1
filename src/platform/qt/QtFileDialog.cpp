#include "platform/qt/QtApplication.h"
#include "platform/qt/QtFileDialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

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

QString SuffixOfName(const QString& name) {
  const QString file = QFileInfo(name).fileName();
  const qsizetype dot = file.lastIndexOf('.');
  return dot <= 0 ? QString() : file.mid(dot + 1);
}

// The extensions of a filter's patterns ("xlsx" of "*.xlsx"), the concrete ones only.
QStringList ExtensionsOf(const FileFilter& filter) {
  QStringList out;
  for (const std::string& p : filter.patterns) {
    const size_t dot = p.rfind('.');
    if (dot == std::string::npos) continue;
    const std::string ext = p.substr(dot + 1);
    if (!ext.empty() && ext.find_first_of("*?") == std::string::npos) out << QString::fromStdString(ext);
  }
  return out;
}

// A save dialog that writes what it asks about: the name it accepts carries the extension of
// the type chosen, and the overwrite question is asked about that name.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, std::vector<FileFilter> filters)
      : QFileDialog(parent), filters_(std::move(filters)) {}
  void accept() override {
    QtFileDialog::SettleSaveName(*this, filters_);
    QFileDialog::accept();
  }

 private:
  std::vector<FileFilter> filters_;
};

}  // namespace

QString QtFileDialog::SaveName(const QString& path, const std::vector<FileFilter>& filters, int& filterIndex) {
  if (filterIndex < 1 || filterIndex > static_cast<int>(filters.size())) return path;
  const QStringList chosen = ExtensionsOf(filters[static_cast<size_t>(filterIndex - 1)]);
  if (chosen.isEmpty()) return path;  // "All files": the name as typed
  const QString suffix = SuffixOfName(path);
  if (suffix.isEmpty()) return path + "." + chosen.front();
  if (suffix.compare(chosen.front(), Qt::CaseInsensitive) == 0) return path;
  // Another type's extension typed: that type is written.
  for (size_t i = 0; i < filters.size(); ++i) {
    const QStringList exts = ExtensionsOf(filters[i]);
    if (!exts.isEmpty() && suffix.compare(exts.front(), Qt::CaseInsensitive) == 0) {
      filterIndex = static_cast<int>(i) + 1;
      return path;
    }
  }
  // A second extension of the type chosen gives way to its first; any other text after a dot
  // stays part of the name.
  for (const QString& e : chosen)
    if (suffix.compare(e, Qt::CaseInsensitive) == 0) return path.left(path.size() - suffix.size()) + chosen.front();
  return path + "." + chosen.front();
}

int QtFileDialog::ChosenFilterIndex(const QFileDialog& dialog, const std::vector<FileFilter>& filters) {
  const QString chosen = dialog.selectedNameFilter();
  for (size_t i = 0; i < filters.size(); ++i) {
    const QString names = NameFilters({filters[i]}).front();
    if (chosen == names || chosen == QString::fromStdString(filters[i].description).trimmed())
      return static_cast<int>(i) + 1;
  }
  return 0;
}

void QtFileDialog::SettleSaveName(QFileDialog& dialog, const std::vector<FileFilter>& filters) {
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  if (!edit || edit->text().trimmed().isEmpty()) return;
  const QString typed = edit->text().trimmed();
  const QString path = QFileInfo(typed).isAbsolute() ? typed : dialog.directory().absoluteFilePath(typed);
  if (QFileInfo(path).isDir()) return;
  int index = ChosenFilterIndex(dialog, filters);
  const int before = index;
  const QString name = SaveName(path, filters, index);
  if (index != before) dialog.selectNameFilter(NameFilters({filters[static_cast<size_t>(index - 1)]}).front());
  // The name settled is the file written: a file of the folder that the box's completion
  // selected in the list while the name was typed ("stereo" selecting stereo.eps) would take
  // its place, so the lists' selection is cleared and the box shows the full name.
  for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
    if (view->selectionModel() && (view->objectName() == "listView" || view->objectName() == "treeView"))
      view->selectionModel()->clearSelection();
  if (const std::string ext = SuffixOf(filters, index); !ext.empty()) dialog.setDefaultSuffix(QString::fromStdString(ext));
  edit->setText(name);
}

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
  // The suffix added to a name typed without one follows the chosen filter; the default
  // extension of the request serves a filter that names no extension ("All files").
  auto suffixFor = [filters, defaultExt = request.defaultExt](int index) {
    const std::string ext = SuffixOf(filters, index);
    return QString::fromStdString(ext.empty() ? defaultExt : ext);
  };
  dialog.setDefaultSuffix(suffixFor(request.filterIndex));
  if (save) {
    // Another type chosen: the extension of the name shown changes with it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters, names, suffixFor](const QString& chosen) {
                       const int i = static_cast<int>(names.indexOf(chosen)) + 1;
                       dialog.setDefaultSuffix(suffixFor(i));
                       auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
                       const QStringList exts = i >= 1 ? ExtensionsOf(filters[static_cast<size_t>(i - 1)]) : QStringList();
                       if (!edit || exts.isEmpty()) return;
                       const QString text = edit->text();
                       const QString suffix = SuffixOfName(text);
                       for (const FileFilter& f : filters)
                         for (const QString& e : ExtensionsOf(f))
                           if (!suffix.isEmpty() && suffix.compare(e, Qt::CaseInsensitive) == 0) {
                             edit->setText(text.left(text.size() - suffix.size()) + exts.front());
                             return;
                           }
                     });
  }
  QString start = QString::fromStdString(request.initDir);
  if (!request.fileName.empty()) {
    const QFileInfo info(QString::fromStdString(request.fileName));
    if (info.isAbsolute()) {
      start = info.absolutePath();
    }
    if (!start.isEmpty()) dialog.setDirectory(start);
    QString name = info.fileName();
    if (save) {
      // The name proposed shows the extension of the type chosen, which is written: another
      // type's extension gives way to it.
      int index = std::clamp(request.filterIndex, 1, std::max(1, static_cast<int>(filters.size())));
      const int chosen = index;
      name = SaveName(name, filters, index);
      if (index != chosen) {
        const QString suffix = SuffixOfName(name);
        name = name.left(name.size() - suffix.size()) + QString::fromStdString(SuffixOf(filters, chosen));
      }
    }
    dialog.selectFile(name);
  } else if (!start.isEmpty()) {
    dialog.setDirectory(start);
  }
}

FileDialogResult QtFileDialog::ResultOf(const QFileDialog& dialog, bool accepted,
                                        const FileDialogRequest& request) {
  FileDialogResult r;
  r.filterIndex = request.filterIndex;
  // With the patterns hidden, Qt names the chosen filter by its description alone.
  if (const int chosen = ChosenFilterIndex(dialog, ParseFilter(request.filter))) r.filterIndex = chosen;
  if (!accepted) return r;
  for (const QString& f : dialog.selectedFiles()) r.files.push_back(f.toStdString());
  r.cancelled = r.files.empty();
  return r;
}

FileDialogResult QtFileDialog::Run(const FileDialogRequest& request, bool save) {
  SaveFileDialog saveDialog(QtApplication::DialogParent(), ParseFilter(request.filter));
  QFileDialog openDialog(QtApplication::DialogParent());
  QFileDialog& dialog = save ? static_cast<QFileDialog&>(saveDialog) : openDialog;
  // The save dialog's own accept settles the name before the overwrite question.
  if (save) dialog.setOption(QFileDialog::DontUseNativeDialog, true);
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
