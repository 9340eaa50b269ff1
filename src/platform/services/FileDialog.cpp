/*
 * Reads filter strings and asks before existing files are replaced. ParseFilter() turns a filter
 * string into descriptions with patterns, which MatchesFilter() tests names against and
 * ExtensionOf() takes an extension from. The two confirm functions first turn down paths that are
 * folders, then gather the existing files and ask about them with a shared prompt. Paths are
 * compared as plain text, so two spellings of one file count as two.
 */
#include "platform/services/FileDialog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "platform/services/Services.h"

namespace {

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty string gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t p = s.find(sep, start);
    parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  return parts;
}

// Glob match with "*" and "?", case ignored.
bool Glob(const std::string& pattern, const std::string& text) {
  // star is the place of the last "*" and mark the text position it has swallowed up to. On a
  // mismatch that star takes one more character and matching resumes after it: "*.txt" on
  // "a.b.txt" fails at "b" after the first dot, then succeeds from the second. Characters are
  // compared exactly, so the caller must lower both sides first.
  size_t p = 0, t = 0, star = std::string::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (star != std::string::npos) {
      p = star + 1;
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

std::vector<FileFilter> FileDialog::ParseFilter(const std::string& filter) {
  std::vector<FileFilter> out;
  std::vector<std::string> parts = Split(filter, '|');
  // A "|" at the end leaves an empty last part, which would otherwise become a filter of its own.
  // An empty filter string ends up with no parts and so no filters.
  if (!parts.empty() && parts.back().empty()) parts.pop_back();
  // Parts go in pairs: "Text|*.txt;*.log" gives one filter "Text" with two patterns.
  for (size_t i = 0; i < parts.size(); i += 2) {
    FileFilter f;
    f.description = parts[i];
    if (i + 1 < parts.size()) {
      for (const std::string& p : Split(parts[i + 1], ';')) {
        const std::string t = Trim(p);
        if (!t.empty()) f.patterns.push_back(t);
      }
    }
    // Each filter leaves here with at least one pattern, which ExtensionOf() relies on when it
    // calls front().
    if (f.patterns.empty()) f.patterns.push_back("*.*");
    if (f.description.empty() && parts.size() == 1) continue;
    out.push_back(std::move(f));
  }
  return out;
}

bool FileDialog::MatchesFilter(const std::string& name, const FileFilter& filter) {
  // Without a slash, npos + 1 wraps to 0 and the whole name is taken.
  const std::string leaf = Lower(name.substr(name.find_last_of('/') + 1));
  for (const std::string& p : filter.patterns) {
    const std::string lp = Lower(p);
    // Decided before Glob(), where "*.*" would demand a dot and turn down a name such as "README".
    if (lp == "*.*" || lp == "*") return true;
    if (Glob(lp, leaf)) return true;
  }
  return false;
}

std::string FileDialog::ExtensionOf(const std::string& filter, int filterIndex) {
  const std::vector<FileFilter> filters = ParseFilter(filter);
  // The index counts from 1, hence the - 1 below; an index outside the list gives "".
  if (filterIndex < 1 || filterIndex > static_cast<int>(filters.size())) return "";
  const std::string& p = filters[filterIndex - 1].patterns.front();
  const size_t dot = p.rfind('.');
  if (dot == std::string::npos) return "";
  const std::string ext = p.substr(dot + 1);
  // A wildcard is no usable extension: "*.*" gives "", while "*.bmp;*.dib" gives "bmp" from its
  // first pattern.
  if (ext.find_first_of("*?") != std::string::npos) return "";
  return ext;
}

bool FolderInTheWay(const std::vector<std::string>& paths, const std::string& title) {
  for (const std::string& p : paths) {
    // With an error_code, a path that cannot be examined counts as no folder instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_directory(p, ec)) continue;
    Services::MsgBox(p + " is a folder: a file of that name cannot be written.\nNothing was written.",
                     vb::vbOKOnly | vb::vbExclamation, title);
    return true;
  }
  return false;
}

namespace {
std::vector<std::string> Existing(const std::vector<std::string>& paths) {
  std::vector<std::string> existing;
  std::set<std::string> seen;
  for (const std::string& p : paths) {
    std::error_code ec;
    // insert() reports whether the path is new, so a path given twice is listed and counted once.
    if (seen.insert(p).second && std::filesystem::exists(p, ec)) existing.push_back(p);
  }
  return existing;
}

std::string ReplacingPrompt(const std::vector<std::string>& existing) {
  std::string prompt;
  if (existing.size() == 1) {
    prompt = existing.front() + " already exists.\nDo you want to replace it?";
  } else {
    // Keeps the message box short: seven existing files show five names and "... and 2 more".
    constexpr std::size_t kNamed = 5;
    prompt = std::to_string(existing.size()) + " of the files to be written already exist:";
    for (std::size_t k = 0; k < existing.size() && k < kNamed; ++k) prompt += "\n" + existing[k];
    if (existing.size() > kNamed) prompt += "\n... and " + std::to_string(existing.size() - kNamed) + " more";
    prompt += "\nDo you want to replace them?";
  }
  return prompt;
}
}  // namespace

bool ConfirmReplacing(const std::vector<std::string>& paths, const std::string& title) {
  // A folder cannot be replaced by a file: no question, and nothing of the command is written.
  if (FolderInTheWay(paths, title)) return false;
  const std::vector<std::string> existing = Existing(paths);
  if (existing.empty()) return true;
  // The second button, No, is the default, so replacing needs a deliberate choice; any answer but
  // Yes is a refusal.
  return Services::MsgBox(ReplacingPrompt(existing), vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2,
                          title) == vb::vbYes;
}

bool ConfirmReplacingSeries(const std::vector<std::string>& paths, const std::string& title,
                            std::set<std::string>& kept) {
  // Emptied first, so kept holds nothing from an earlier call on the early returns.
  kept.clear();
  if (FolderInTheWay(paths, title)) return false;
  const std::vector<std::string> existing = Existing(paths);
  if (existing.empty()) return true;
  std::string prompt = ReplacingPrompt(existing);
  // The hint appears only when some distinct path does not exist yet; otherwise No would leave
  // nothing to write.
  if (existing.size() < std::set<std::string>(paths.begin(), paths.end()).size())
    prompt += existing.size() == 1 ? "\n(No keeps it and writes the other files; Cancel writes none.)"
                                   : "\n(No keeps them and writes the other files; Cancel writes none.)";
  const int answer =
      Services::MsgBox(prompt, vb::vbYesNoCancel | vb::vbExclamation | vb::vbDefaultButton2, title);
  if (answer == vb::vbYes) return true;
  if (answer != vb::vbNo) return false;
  kept.insert(existing.begin(), existing.end());
  // After No, true means that files remain to be written: with three distinct paths of which two
  // exist, kept has two and the series goes on. If all three exist the result is false, though
  // kept is filled.
  return kept.size() < std::set<std::string>(paths.begin(), paths.end()).size();
}

std::string GraphicFileTitle(const std::string& extension) {
  // ".png" and "png" both give "PNG"; an empty extension or a lone "." falls back to "BMP" below.
  std::string format = extension.empty() || extension[0] != '.' ? extension : extension.substr(1);
  for (char& c : format) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "Saving Graphic to " + (format.empty() ? std::string("BMP") : format) + " File";
}
