// CommonDialog: one common dialog object that keeps its settings between uses, as the shared
// dialog of the main frame does: what a use leaves in it (file name, filter index, flags) stays
// for the next use unless that use sets it. It shows the stateless services (FileDialog,
// Printer, ColorDialog).
//
// After a confirmed open or save, FileName is the chosen path (the first one of a multiple
// selection; FileNames has them all), FileTitle its name without folder, FilterIndex the filter
// chosen. On cancel nothing changes, and with CancelError on the call throws
// forms::RuntimeError 32755, which the caller traps as the original did.
#pragma once

#include <string>
#include <vector>

#include "platform/services/FileDialog.h"

namespace vb {
// Flags of the open and save dialogs.
inline constexpr int cdlOFNReadOnly = 0x1, cdlOFNOverwritePrompt = 0x2, cdlOFNHideReadOnly = 0x4,
                     cdlOFNNoChangeDir = 0x8, cdlOFNAllowMultiselect = 0x200,
                     cdlOFNExtensionDifferent = 0x400, cdlOFNPathMustExist = 0x800,
                     cdlOFNFileMustExist = 0x1000, cdlOFNExplorer = 0x80000;
// Flags of the printer dialog.
inline constexpr int cdlPDPrintSetup = 0x40, cdlPDReturnDC = 0x100;
}  // namespace vb

class CommonDialog {
 public:
  const std::string& FileName() const { return fileName_; }
  void FileName(const std::string& v) { fileName_ = v; }
  std::string FileTitle() const;
  const std::vector<std::string>& FileNames() const { return fileNames_; }
  const std::string& Filter() const { return filter_; }
  void Filter(const std::string& v) { filter_ = v; }
  int FilterIndex() const { return filterIndex_; }
  void FilterIndex(int v) { filterIndex_ = v; }
  int Flags() const { return flags_; }
  void Flags(int v) { flags_ = v; }
  bool CancelError() const { return cancelError_; }
  void CancelError(bool v) { cancelError_ = v; }
  const std::string& DialogTitle() const { return title_; }
  void DialogTitle(const std::string& v) { title_ = v; }
  const std::string& InitDir() const { return initDir_; }
  void InitDir(const std::string& v) { initDir_ = v; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void DefaultExt(const std::string& v) { defaultExt_ = v; }
  int Color() const { return color_; }
  void Color(int v) { color_ = v; }

  // Each returns true when the user confirmed, false on cancel (or throws, see above).
  bool ShowOpen();
  bool ShowSave();
  bool ShowPrinter();
  bool ShowColor();

 private:
  bool Cancelled();
  // What the open and save dialogs are both given: the title, the filter and its index, the
  // file name, the folder and the default extension.
  FileDialogRequest Request() const;
  // A confirmed choice taken in (every file chosen, or the first only), or Cancelled().
  bool Take(const FileDialogResult& res, bool everyFile);
  std::string fileName_, filter_, title_, initDir_, defaultExt_;
  std::vector<std::string> fileNames_;
  int filterIndex_ = 0;
  int flags_ = 0;
  bool cancelError_ = false;
  int color_ = 0;
};
