#pragma once
// What a data worksheet asks of the main frame that holds it. The main frame implements it and
// hands itself to every worksheet it creates; tests hand a fake.
#include <string>
#include <utility>
#include <vector>

class CommonDialog;
class cDataDigitizer;
class frmOrvaneDataSheet;

class cDataSheetFrameLink {
 public:
  virtual ~cDataSheetFrameLink() = default;

  // Size of the area that holds the child windows (twips).
  virtual int InnerWidth() const = 0;
  virtual int InnerHeight() const = 0;

  // The recent-files list: caption and path (tag) of every entry, entry 0 first. An empty list
  // is one entry with an empty caption.
  virtual std::vector<std::pair<std::string, std::string>> RecentFiles() const = 0;
  // Puts a path at the head of the recent-files list and mirrors it into every worksheet.
  virtual void AddRecentFile(const std::string& path) = 0;

  // The one common dialog of the program (what a use leaves in it stays for the next use).
  virtual CommonDialog& cdlOrvane() = 0;

  // Folder of the last opened or saved file, and the default data folder.
  virtual std::string CurrentFilePath() const = 0;
  virtual void CurrentFilePath(const std::string& folder) = 0;
  virtual std::string DefaultFilePath() const = 0;

  // File menu forwards.
  virtual void FileNew() = 0;
  virtual void FileOpen() = 0;
  virtual void FileCloseAll() = 0;
  virtual void FilePrintSetup() = 0;
  virtual void FileExit() = 0;
  virtual void RecentFileClick(int index) = 0;

  // Tools > General Options, Window and Help menu forwards.
  virtual void ToolsOptions() = 0;
  virtual void WindowArrange(int how) = 0;  // vbCascade, vbTileHorizontal, vbTileVertical
  virtual void WindowMinimizeAll() = 0;
  virtual void WindowMaximizeAll() = 0;
  virtual void HelpAbout() = 0;

  // The path under which a graphic is exported ("" when the user cancelled). For a series
  // (bSeries) the chosen name is the base of the files written, and the dialog asks nothing
  // about it: the series asks about the files it writes.
  virtual std::string FileNameForGraphicExport(const std::string& strCurrentFile,
                                               const std::string& strLabel, bool bWithCdl,
                                               bool bSeries = false) = 0;
  // The program's one stereonet image digitiser window (made at its first use).
  virtual cDataDigitizer& DataDigitizer() = 0;
  // A new data worksheet filled from the selection of the processing worksheet of source.
  virtual void ExportSelection(frmOrvaneDataSheet& source, bool bResults, int RotIndex) = 0;
};
