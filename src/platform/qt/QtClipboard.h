// QtClipboard: the system clipboard.
#pragma once

#include "platform/services/Clipboard.h"

// Offers text and picture exchange with the desktop through the Clipboard interface; GetImage
// passes ownership of its picture to the caller.
class QtClipboard : public Clipboard {
 public:
  void Clear() override;
  bool SetText(const std::string& text) override;
  std::string GetText() const override;
  bool HasText() const override;
  bool SetImage(const Picture& picture) override;
  std::unique_ptr<Picture> GetImage() const override;
  bool HasImage() const override;
};
