#pragma once
// An image list: pictures numbered from 1 and found by key, for the buttons of a toolbar
// (Toolbar::ImageList). It is never shown itself.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

class ImageList : public Control {
public:
  ImageList() = default;
  ImageList(const ImageList& other);
  const char* TypeName() const override { return "ImageList"; }
  bool CanFocus() const override { return false; }

  int Count() const { return static_cast<int>(images_.size()); }
  // Adds a picture at the end and returns its index. A key in use throws std::invalid_argument.
  int Add(const std::string& key, std::shared_ptr<const ::Picture> picture);
  // Adds an image file (forms::RuntimeError as LoadPicture).
  int AddFile(const std::string& key, const std::string& path);
  // By 1-based index, by key, or by an index written as text ("3"); nullptr when absent.
  const ::Picture* Image(int index) const;
  const ::Picture* Image(const std::string& keyOrIndex) const;
  void Clear();

private:
  struct Entry {
    std::string key;
    std::shared_ptr<const ::Picture> picture;
  };
  std::vector<Entry> images_;
};

}  // namespace forms
