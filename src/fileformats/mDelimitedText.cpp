#include "fileformats/mDelimitedText.h"

namespace mDelimitedText {

std::string Field(const std::string& text, char d) {
  std::string s = text;
  for (char& c : s)
    if (c == '\r' || c == '\n' || (d == '\t' && c == '\t')) c = ' ';
  if (d == '\t') return s;
  if (s.find(d) == std::string::npos && s.find('"') == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  q += '"';
  return q;
}

std::vector<std::string> Split(const std::string& line, char d) {
  std::vector<std::string> fields;
  std::string cur;
  const bool quoting = d != '\t';
  std::size_t i = 0;
  bool atFieldStart = true;
  bool inQuotes = false;
  while (i < line.size()) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"') {
          cur += '"';
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        cur += c;
      }
    } else if (c == d) {
      fields.push_back(cur);
      cur.clear();
      atFieldStart = true;
      ++i;
      continue;
    } else if (quoting && atFieldStart && c == '"') {
      inQuotes = true;
    } else {
      cur += c;
    }
    atFieldStart = false;
    ++i;
  }
  fields.push_back(cur);
  return fields;
}

std::vector<std::string> SplitBlockLine(const std::string& line, char d) {
  auto fields = Split(line, d);
  if (fields.size() > 1 && !line.empty() && line.back() == d && fields.back().empty())
    fields.pop_back();
  return fields;
}

}  // namespace mDelimitedText
