// FakeClipboard: an in-process clipboard; it can be made busy for a number of attempts.
#pragma once

#include <memory>
#include <string>

#include "platform/services/Clipboard.h"

class FakeClipboard : public Clipboard {
 public:
  FakeClipboard();
  ~FakeClipboard() override;
  void Clear() override;
  bool SetText(const std::string& text) override;
  std::string GetText() const override;
  bool HasText() const override;
  bool SetImage(const Picture& picture) override;
  std::unique_ptr<Picture> GetImage() const override;
  bool HasImage() const override;

  // The next n attempts to put something fail as if another program held the clipboard.
  void BusyFor(int attempts) { busy_ = attempts; }
  int Attempts() const { return attempts_; }

 private:
  bool TakeTurn();
  std::string text_;
  bool hasText_ = false;
  std::unique_ptr<Picture> image_;
  int busy_ = 0;
  int attempts_ = 0;
};
