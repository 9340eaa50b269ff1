#pragma once
// What the document side of a processing worksheet (cProcessingSheetLifecycle) asks of the
// worksheet's window: its caption and Tag, its place in the main frame, the File menu's items of
// the recent files, and telling it apart from the other windows it closes. The worksheet
// implements it for that part alone.
#include <string>

namespace forms {
class Form;
class Menu;
}  // namespace forms

class cProcessingSheetLifecycleSheetLink {
 public:
  virtual ~cProcessingSheetLifecycleSheetLink() = default;

  // The window titled for the data file it shows; the Tag holds the file's path.
  virtual void TitleWindow(const std::string& caption, const std::string& path) = 0;
  // The window's title, as the close question names it.
  virtual std::string WindowCaption() const = 0;
  // The window shown again, as a cancelled close leaves it.
  virtual void ShowWindow() = 0;
  // The window placed and sized in its frame (twips).
  virtual void PlaceWindow(int left, int top, int width, int height) = 0;
  // The File menu's recent-file items: the highest index there is, and one more added at index.
  virtual int LastRecentFileItem() const = 0;
  virtual forms::Menu& AddRecentFileItem(int index) = 0;
  // Whether a form is this worksheet's own window (its close leaves that one to the caller).
  virtual bool IsWindow(const forms::Form& form) const = 0;
};
