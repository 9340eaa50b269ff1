// FakeInputBox: records every question and answers from a script (an empty script cancels).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/services/InputBox.h"

class FakeInputBox : public InputBox {
 public:
  struct Call {
    std::string prompt, title, defaultText;
  };
  std::string Show(const std::string& prompt, const std::string& title = "",
                   const std::string& defaultText = "") override {
    calls_.push_back({prompt, title, defaultText});
    if (script_.empty()) return "";
    std::string answer = script_.front();
    script_.pop_front();
    return answer;
  }
  // The next answer typed and confirmed; Cancel answers "".
  void Answer(const std::string& text) { script_.push_back(text); }
  void Cancel() { script_.push_back(""); }
  const std::vector<Call>& Calls() const { return calls_; }
  int Count() const { return static_cast<int>(calls_.size()); }
  int Pending() const { return static_cast<int>(script_.size()); }

 private:
  std::vector<Call> calls_;
  std::deque<std::string> script_;
};
