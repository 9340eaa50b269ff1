// FakeMessageBox: records every message and answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/MessageBox.h"

class FakeMessageBox : public MessageBox {
 public:
  struct Call {
    std::string prompt;
    int style = 0;
    std::string title;
  };

  int Show(const std::string& prompt, int style = 0, const std::string& title = "") override;

  // Answers given in order; when the script is empty, the responder (if set) answers, else the
  // default button of the style.
  void Script(std::initializer_list<int> answers) { script_.insert(script_.end(), answers); }
  void Answer(int answer) { script_.push_back(answer); }
  void Responder(std::function<int(const Call&)> f) { responder_ = std::move(f); }
  // A scripted answer that the style does not offer counts as a fault of the test script.
  bool ScriptMismatch() const { return mismatch_; }

  const std::vector<Call>& Calls() const { return calls_; }
  const Call& Last() const { return calls_.back(); }
  int Count() const { return static_cast<int>(calls_.size()); }
  int Pending() const { return static_cast<int>(script_.size()); }
  void Reset() { calls_.clear(); script_.clear(); mismatch_ = false; }

 private:
  std::vector<Call> calls_;
  std::deque<int> script_;
  std::function<int(const Call&)> responder_;
  bool mismatch_ = false;
};
