/*
 * Records each message, then answers from the script, else from the responder, else with the
 * style's default button.
 */
#include "platform/services/FakeMessageBox.h"

int FakeMessageBox::Show(const std::string& prompt, int style, const std::string& title) {
  calls_.push_back({prompt, style, title});
  if (!script_.empty()) {
    const int answer = script_.front();
    script_.pop_front();
    const vb::MsgBoxButtons b = vb::ButtonsOf(style);
    bool offered = false;
    for (int i = 0; i < b.count; ++i) offered = offered || b.answers[i] == answer;
    // The unoffered answer is still returned; the flag stays set until Reset().
    if (!offered) mismatch_ = true;
    return answer;
  }
  if (responder_) return responder_(calls_.back());
  return vb::DefaultAnswer(style);
}
