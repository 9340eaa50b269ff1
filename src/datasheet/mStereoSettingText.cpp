/*
 * Parses setting texts into a switch or a bounded whole number, assigning the output only after
 * the text is accepted.
 */
#include "datasheet/mStereoSettingText.h"

#include <cerrno>
#include <cstdlib>

namespace mStereoSettingText {

bool ReadSwitch(const std::string& text, bool& out) {
  std::string t;
  for (char ch : text) t += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
  if (t == "true" || t == "-1" || t == "1") return out = true, true;
  if (t == "false" || t == "0") return out = false, true;
  return false;
}

bool ReadWhole(const std::string& text, long long low, long long high, long long& out) {
  // strtoll gives 0 for an empty text with end at the terminator, so it would otherwise pass as
  // zero.
  if (text.empty()) return false;
  // strtoll never clears errno, so a stale error would reject a good number.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // An overflowing text comes back clamped to the long long limits, which the range may include;
  // only errno tells.
  if (errno != 0 || *end != '\0' || v < low || v > high) return false;
  out = v;
  return true;
}

}  // namespace mStereoSettingText
