#pragma once
// The texts an engine's writer last showed in its result labels, kept as a value beside the
// labels: what the results line and the results report take, so that nothing reads a result back
// from a control. Keyed by the label's name and index (-1 for a label that is no array element).
#include <map>
#include <string>
#include <utility>

class cResultTexts {
 public:
  void Caption(const std::string& name, int index, const std::string& text) { captions_[{name, index}] = text; }
  void ToolTip(const std::string& name, int index, const std::string& text) { tips_[{name, index}] = text; }
  // "" for a label the writer never filled.
  std::string Caption(const std::string& name, int index = -1) const { return Find(captions_, name, index); }
  std::string ToolTip(const std::string& name, int index = -1) const { return Find(tips_, name, index); }

 private:
  using Texts = std::map<std::pair<std::string, int>, std::string>;
  static std::string Find(const Texts& t, const std::string& name, int index) {
    auto it = t.find({name, index});
    return it == t.end() ? std::string() : it->second;
  }
  Texts captions_, tips_;
};
