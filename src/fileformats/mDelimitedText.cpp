#include "fileformats/mDelimitedText.h"

#include <algorithm>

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

namespace {

// Walks the fields of a line: sink.Char(c) for each character of a field's text, sink.End() at
// the end of each field.
template <class Sink>
void Scan(std::string_view line, char d, Sink& sink) {
  const bool quoting = d != '\t';
  std::size_t i = 0;
  bool atFieldStart = true;
  bool inQuotes = false;
  while (i < line.size()) {
    const char c = line[i];
    if (inQuotes) {
      if (c == '"') {
        if (i + 1 < line.size() && line[i + 1] == '"') {
          sink.Char('"');
          ++i;
        } else {
          inQuotes = false;
        }
      } else {
        sink.Char(c);
      }
    } else if (c == d) {
      sink.End();
      atFieldStart = true;
      ++i;
      continue;
    } else if (quoting && atFieldStart && c == '"') {
      inQuotes = true;
    } else if (!quoting) {
      // Without quoting a field runs to the next delimiter.
      const std::size_t stop = std::min(line.find(d, i), line.size());
      sink.Text(line.substr(i, stop - i));
      i = stop;
      continue;
    } else {
      sink.Char(c);
    }
    atFieldStart = false;
    ++i;
  }
  sink.End();
}

struct FieldSink {
  std::vector<std::string>& fields;
  std::size_t n = 0;
  std::string& Current() {
    if (n == fields.size()) fields.emplace_back();
    return fields[n];
  }
  void Char(char c) { Current() += c; }
  void Text(std::string_view t) { Current().append(t); }
  void End() {
    Current();
    ++n;
    if (n < fields.size()) fields[n].clear();
  }
};

struct CountSink {
  std::size_t n = 0;
  void Char(char) {}
  void Text(std::string_view) {}
  void End() { ++n; }
};

}  // namespace

void SplitInto(std::string_view line, char d, std::vector<std::string>& fields) {
  if (!fields.empty()) fields[0].clear();
  FieldSink sink{fields};
  Scan(line, d, sink);
  fields.resize(sink.n);
}

std::vector<std::string> Split(const std::string& line, char d) {
  std::vector<std::string> fields;
  SplitInto(line, d, fields);
  return fields;
}

std::size_t FieldCount(std::string_view line, char d) {
  if (d == '\t') return static_cast<std::size_t>(std::count(line.begin(), line.end(), d)) + 1;
  CountSink sink;
  Scan(line, d, sink);
  return sink.n;
}

std::vector<std::string> SplitBlockLine(const std::string& line, char d) {
  auto fields = Split(line, d);
  if (fields.size() > 1 && !line.empty() && line.back() == d && fields.back().empty())
    fields.pop_back();
  return fields;
}

}  // namespace mDelimitedText
