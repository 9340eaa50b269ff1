/*
 * Writes and reads the fields of delimited text. Field makes a text fit for one field, and the
 * splitting functions undo its quoting. Splitting and quoted counting share one walk, Scan, which
 * reports to a sink: FieldSink stores the texts, CountSink only counts. RecordLength comes before
 * them when a text holds several records, since it finds where a record ends even if quoted fields
 * contain line ends.
 */
#include "fileformats/mDelimitedText.h"

#include <algorithm>

namespace mDelimitedText {

std::string Field(const std::string& text, char d) {
  std::string s = text;
  for (char& c : s)
    if (c == '\r' || c == '\n' || (d == '\t' && c == '\t')) c = ' ';
  if (d == '\t') return s;
  if (s.find(d) == std::string::npos && s.find('"') == std::string::npos) return s;
  // With a comma as d, the text a "b", c becomes "a ""b"", c".
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  q += '"';
  return q;
}

namespace {

// True when the quote at line[open] is closed in the line (a doubled quote is one quote of the
// text): a quote never closed is a plain character.
bool Closes(std::string_view line, std::size_t open) {
  // The text "a""b" closes at its last quote, while "ab"" does not close: its final two quotes
  // count as one doubled quote.
  for (std::size_t k = open + 1; k < line.size(); ++k) {
    if (line[k] != '"') continue;
    if (k + 1 < line.size() && line[k + 1] == '"') {
      ++k;
      continue;
    }
    return true;
  }
  return false;
}

// Walks the fields of a line: sink.Char(c) for each character of a field's text, sink.End() at
// the end of each field.
template <class Sink>
void Scan(std::string_view line, char d, Sink& sink, bool quoting) {
  std::size_t i = 0;
  bool atFieldStart = true;
  bool inQuotes = false;
  while (i < line.size()) {
    const char c = line[i];
    // Tested before the delimiter, so that a delimiter inside quotes is text. After the closing
    // quote the field runs on to the next delimiter: "ab"c,d gives abc and d.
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
    } else if (quoting && atFieldStart && c == '"' && Closes(line, i)) {
      inQuotes = true;
    } else if (!quoting) {
      // Without quoting a field runs to the next delimiter.
      const std::size_t stop = std::min(line.find(d, i), line.size());
      // The piece is not empty, as the character at i is no delimiter, so the loop moves on at
      // least one character.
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

// Fills the caller's strings in place to reuse their memory. The string at n must be empty when
// its field begins: SplitInto clears the first one and End clears the one after.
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
    // Makes the entry for a field that received no characters.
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

void SplitInto(std::string_view line, char d, std::vector<std::string>& fields, bool quoting) {
  if (!fields.empty()) fields[0].clear();
  FieldSink sink{fields};
  Scan(line, d, sink, quoting);
  // Drops the strings left over from an earlier line with more fields.
  fields.resize(sink.n);
}

void SplitInto(std::string_view line, char d, std::vector<std::string>& fields) {
  SplitInto(line, d, fields, d != '\t');
}

std::vector<std::string> Split(const std::string& line, char d) {
  std::vector<std::string> fields;
  SplitInto(line, d, fields);
  return fields;
}

std::size_t FieldCount(std::string_view line, char d, bool quoting) {
  if (!quoting) return static_cast<std::size_t>(std::count(line.begin(), line.end(), d)) + 1;
  CountSink sink;
  Scan(line, d, sink, quoting);
  return sink.n;
}

std::size_t FieldCount(std::string_view line, char d) { return FieldCount(line, d, d != '\t'); }

std::vector<std::string> SplitBlockLine(const std::string& line, char d, bool quoting) {
  std::vector<std::string> fields;
  SplitInto(line, d, fields, quoting);
  // Removes one empty field at most: a,b, gives a and b, while a,b,, keeps one empty field after
  // them.
  if (fields.size() > 1 && !line.empty() && line.back() == d && fields.back().empty())
    fields.pop_back();
  return fields;
}

std::vector<std::string> SplitBlockLine(const std::string& line, char d) {
  return SplitBlockLine(line, d, d != '\t');
}

// The length leaves out the line end itself, so the caller must step over it. With quoting and a
// comma, a record "a, LF, b",c followed by LF has length 7 and breaks 1.
std::size_t RecordLength(std::string_view text, std::size_t from, char d, bool quoting,
                         std::size_t& breaks) {
  breaks = 0;
  auto plainEnd = [&] {
    std::size_t stop = from;
    while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n') ++stop;
    return stop - from;
  };
  if (!quoting) return plainEnd();
  bool atFieldStart = true;
  std::size_t inner = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') return i - from;
    if (c == d) {
      atFieldStart = true;
      continue;
    }
    if (c == '"' && atFieldStart) {
      // A quoted field: to its closing quote (a doubled quote is one quote of the text).
      std::size_t k = i + 1;
      inner = 0;
      for (; k < text.size(); ++k) {
        if (text[k] == '"') {
          if (k + 1 < text.size() && text[k + 1] == '"') {
            ++k;
            continue;
          }
          break;
        }
        // Counts CR LF once, at its LF; a CR counts only when no LF follows.
        if (text[k] == '\n' || (text[k] == '\r' && (k + 1 >= text.size() || text[k + 1] != '\n')))
          ++inner;
      }
      if (k >= text.size()) {
        // Never closed: the quote is a character like any other.
        breaks = 0;
        return plainEnd();
      }
      breaks += inner;
      // Resumes at the closing quote, which the loop's own step then passes.
      i = k;
    }
    atFieldStart = false;
  }
  return text.size() - from;
}

}  // namespace mDelimitedText
