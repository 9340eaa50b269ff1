// Clipboard: texts and images.
#pragma once

#include <memory>
#include <string>

class Picture;

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Clear() = 0;
  // Puts a text (replacing what was there); false when the clipboard is busy.
  virtual bool SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;  // "" when it holds no text
  virtual bool HasText() const = 0;
  // Puts the displayed image of a picture; false when the clipboard is busy.
  virtual bool SetImage(const Picture& picture) = 0;
  // The image as a new picture (pixel scale), nullptr when it holds none.
  virtual std::unique_ptr<Picture> GetImage() const = 0;
  virtual bool HasImage() const = 0;
};
