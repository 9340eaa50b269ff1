// FakeColorDialog: records the initial colours asked with and answers from a script.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/services/ColorDialog.h"

// Answers Show() with the scripted entries in the order they were queued, and with a cancel once
// they run out. A scripted cancel is a queued nullopt, so it uses up one entry just as a colour
// does.
class FakeColorDialog : public ColorDialog {
 public:
  std::optional<int> Show(int initial) override {
    calls_.push_back(initial);
    if (script_.empty()) return std::nullopt;
    // Copied out first, because pop_front() destroys the entry.
    std::optional<int> answer = script_.front();
    script_.pop_front();
    return answer;
  }
  void Choose(int color) { script_.push_back(color); }
  void Cancel() { script_.push_back(std::nullopt); }
  const std::vector<int>& Calls() const { return calls_; }

 private:
  std::vector<int> calls_;
  std::deque<std::optional<int>> script_;
};
