#pragma once
// A toolbar of buttons, numbered from 1 and also found by key.
// Button styles: tbrDefault, tbrCheck (Value 0/1 toggled by a click), tbrButtonGroup (pressing
// one releases the others of its group), tbrSeparator, tbrPlaceholder.
// A user click (UserClickButton) on an enabled, visible button updates Value by its style, then
// raises ButtonClick(index). Value set from code raises nothing.
// Button images: a button's Image names a picture of the toolbar's ImageList (by key or index).
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/ImageList.h"

namespace forms {

inline constexpr int tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3,
              tbrPlaceholder = 4;
inline constexpr int tbrUnpressed = 0, tbrPressed = 1;

struct ToolbarButton {
  std::string Key, Caption, ToolTipText, Tag;
  std::string Image;  // image name or index text, for the backend's image list
  int Style = tbrDefault;
  int Value = tbrUnpressed;
  bool Enabled = true, Visible = true;
};

class Toolbar : public Control {
public:
  const char* TypeName() const override { return "Toolbar"; }
  bool CanFocus() const override { return false; }

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  // Adds a button at the end (or at 1-based position index) and returns its index.
  int AddButton(const ToolbarButton& b, int index = -1);
  void RemoveButton(int index);
  // Button by 1-based index or by key; throws std::out_of_range when absent.
  const ToolbarButton& Button(int index) const;
  const ToolbarButton& Button(const std::string& key) const;
  int ButtonIndex(const std::string& key) const;  // 0 when absent

  void ButtonValue(int index, int value);
  void ButtonEnabled(int index, bool v);
  void ButtonVisible(int index, bool v);
  void ButtonCaption(int index, const std::string& v);
  void ButtonToolTipText(int index, const std::string& v);

  void ButtonImage(int index, const std::string& v);
  forms::ImageList* ImageList() const { return imageList_; }
  void ImageList(forms::ImageList* list);
  // The picture of a button's Image in the image list; nullptr for none.
  const ::Picture* ButtonPicture(int index) const;

  Event<int> ButtonClick;  // 1-based button index

  void UserClickButton(int index);
  void UserClickButton(const std::string& key) { UserClickButton(ButtonIndex(key)); }

private:
  ToolbarButton& At(int index);
  const ToolbarButton& At(int index) const;
  std::vector<ToolbarButton> buttons_;
  forms::ImageList* imageList_ = nullptr;
};

}  // namespace forms
