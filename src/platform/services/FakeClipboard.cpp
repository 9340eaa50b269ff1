/*
 * Holds either a text or an image in memory, since a successful put clears both before storing its
 * own. Puts first ask TakeTurn(); Clear() and the reads do not, so they work while busy.
 */
#include "platform/services/FakeClipboard.h"

#include "platform/forms/Picture.h"

// Both are defined here, where Picture is complete, because unique_ptr needs the full type to
// delete it.
FakeClipboard::FakeClipboard() = default;
FakeClipboard::~FakeClipboard() = default;

bool FakeClipboard::TakeTurn() {
  ++attempts_;
  // After BusyFor(2) two puts fail and the third succeeds.
  if (busy_ > 0) {
    --busy_;
    return false;
  }
  return true;
}

void FakeClipboard::Clear() {
  text_.clear();
  hasText_ = false;
  image_.reset();
}

bool FakeClipboard::SetText(const std::string& text) {
  if (!TakeTurn()) return false;
  Clear();
  text_ = text;
  hasText_ = true;
  return true;
}

std::string FakeClipboard::GetText() const { return hasText_ ? text_ : std::string(); }
bool FakeClipboard::HasText() const { return hasText_; }

bool FakeClipboard::SetImage(const Picture& picture) {
  if (!TakeTurn()) return false;
  Clear();
  image_ = picture.Clone();
  return true;
}

std::unique_ptr<Picture> FakeClipboard::GetImage() const {
  if (!image_) return nullptr;
  std::unique_ptr<Picture> copy = image_->Clone();
  copy->ScaleMode(vb::vbPixels);
  return copy;
}

bool FakeClipboard::HasImage() const { return image_ != nullptr; }
