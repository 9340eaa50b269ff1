// FileDialog: the common open, save and folder dialogs.
//
// Filters are given as "description|pattern|description|pattern", several patterns of one entry
// separated by ";" ("Data files (*.ovx)|*.ovx|All files (*.*)|*.*"); FilterIndex counts from 1.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

struct FileFilter {
  std::string description;
  std::vector<std::string> patterns;  // "*.ovx", "*.*"
};

struct FileDialogRequest {
  std::string title;        // DialogTitle
  std::string filter;       // "description|pattern|..."
  int filterIndex = 1;      // from 1
  std::string fileName;     // proposed name or path
  std::string initDir;      // starting folder
  std::string defaultExt;   // added on save when the name has no extension ("ovx", no dot)
  bool multiSelect = false;      // open only
  bool fileMustExist = true;     // open only
  bool overwritePrompt = true;   // save only
};

struct FileDialogResult {
  bool cancelled = true;
  std::vector<std::string> files;  // full paths; one unless multi-select
  int filterIndex = 1;             // the filter chosen, from 1
  // The first chosen path, or "" when cancelled.
  std::string fileName() const { return files.empty() ? std::string() : files.front(); }
};

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual FileDialogResult ShowOpen(const FileDialogRequest& request) = 0;
  virtual FileDialogResult ShowSave(const FileDialogRequest& request) = 0;
  // A folder; cancelled leaves files empty.
  virtual FileDialogResult ShowFolder(const std::string& title, const std::string& initDir) = 0;

  // Splits a "description|pattern|..." filter text. A trailing "|" is allowed; a description
  // without a pattern gets "*.*"; patterns are split at ";" and trimmed.
  static std::vector<FileFilter> ParseFilter(const std::string& filter);
  // True when name (without folder) matches one of the "*.ext" style patterns (case ignored).
  static bool MatchesFilter(const std::string& name, const FileFilter& filter);
  // The extension ("ovx", no dot) of the first pattern of filter index, "" for "*.*" or none.
  static std::string ExtensionOf(const std::string& filter, int filterIndex);
};

// Before a command writes files of its own naming (a series of exports, a report's pictures):
// when some of them exist already, one Yes/No question (warning icon, the given title) names
// them, the first five and how many more. True when none exists or the user answered Yes. A
// folder where one of the files is to go is no question: one message names it and the result is
// False, so that nothing of the command is written.
bool ConfirmReplacing(const std::vector<std::string>& paths, const std::string& title);
// As ConfirmReplacing, for a series whose files stand each on their own (graphic exports): the
// question has Yes, No and Cancel. Yes replaces the existing files, No keeps them (they go into
// kept) and the others are written, Cancel writes nothing. False when nothing of the series is to
// be written (Cancel, or a folder in the way).
bool ConfirmReplacingSeries(const std::vector<std::string>& paths, const std::string& title,
                            std::set<std::string>& kept);
// The title of a graphic export's questions and messages, naming the format written
// (".svg" gives "Saving Graphic to SVG File").
std::string GraphicFileTitle(const std::string& extension);
// True, after one message (the given title) naming it, when one of the paths is a folder.
bool FolderInTheWay(const std::vector<std::string>& paths, const std::string& title);
