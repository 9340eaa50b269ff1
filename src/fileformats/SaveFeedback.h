#pragma once
// What a writer asks and tells while it saves: before anything is written, whether to go on when
// the format cannot hold all of the rows as they are (the prompt says what is lost; no function
// goes on); after a failure, its description and title (the file was then left as it was).
#include <functional>
#include <string>

struct SaveFeedback {
  std::function<bool(const std::string& prompt, const std::string& title)> goOnDespite;
  std::string failure, failureTitle;

  bool GoOnDespite(const std::string& prompt, const std::string& title) const {
    return !goOnDespite || goOnDespite(prompt, title);
  }
  bool Failed(const std::string& text, const std::string& title) {
    failure = text;
    failureTitle = title;
    return false;
  }
};
