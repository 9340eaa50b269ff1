/*
 * Keeps pictures in the order they were added, so an index is a place in the vector plus one.
 * Adding and clearing both notify Prop::Items.
 */
#include "platform/forms/ImageList.h"

#include <cctype>
#include <stdexcept>

namespace forms {

ImageList::ImageList(const ImageList& other) : Control(other), images_(other.images_) {}

int ImageList::Add(const std::string& key, std::shared_ptr<const ::Picture> picture) {
  // Empty keys are not compared, so many pictures may go without one.
  if (!key.empty())
    for (const Entry& e : images_)
      if (e.key == key) throw std::invalid_argument("image key " + key + " is already in use");
  images_.push_back({key, std::move(picture)});
  Notify(Prop::Items);
  return Count();
}

int ImageList::AddFile(const std::string& key, const std::string& path) {
  return Add(key, std::shared_ptr<const ::Picture>(::LoadPicture(path)));
}

const ::Picture* ImageList::Image(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return images_[static_cast<size_t>(index - 1)].picture.get();
}

const ::Picture* ImageList::Image(const std::string& keyOrIndex) const {
  if (keyOrIndex.empty()) return nullptr;
  // Keys come before numbers: a picture keyed "3" hides the third one from this lookup.
  for (const Entry& e : images_)
    if (e.key == keyOrIndex) return e.picture.get();
  for (char c : keyOrIndex)
    if (!std::isdigit(static_cast<unsigned char>(c))) return nullptr;
  // At most 8 digits reach stoi, which keeps the value within int.
  return keyOrIndex.size() < 9 ? Image(std::stoi(keyOrIndex)) : nullptr;
}

void ImageList::Clear() {
  images_.clear();
  Notify(Prop::Items);
}

}  // namespace forms
