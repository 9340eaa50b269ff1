/*
 * Converts between texts and numbers for the data-model classes. The integer readers return no
 * value instead of throwing, so callers must test the result or have checked the text first. The
 * decimal helpers take their separator from mOrvaneMain.
 */
#include "datamodel/mDataModelText.h"

#include <cctype>
#include <cmath>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "geometry/mOrvaneMain.h"

namespace mDataModelText {

std::string JoinLines(std::initializer_list<std::string> lines) {
    std::string out;
    bool first = true;
    for (const auto& l : lines) {
        if (!first) out += "\r\n";
        out += l;
        first = false;
    }
    return out;
}

std::string Sep() { return mOrvaneMain::DecimalSeparator; }

std::optional<int> StrictInteger(const std::string& text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i >= text.size()) return std::nullopt;
    long long v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Stops the sum before a long long can overflow. The extra 1 lets "-2147483648" through;
        // the same digits without a minus fail the range test below.
        if (v > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::optional<int> LeadingInteger(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old ERANGE would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(begin, &end, 10);
    if (end == begin || errno == ERANGE || v < INT_MIN || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

std::string ShortestNumber(float value) { return mOrvaneMain::SingleToLocaleString(value); }

std::string IntText(long long value) { return std::to_string(value); }

std::string AzimuthText(double degrees) {
  if (!std::isfinite(degrees)) return "0";
  // Rounding comes before folding, so 359.6 becomes 360 and then 0; -45.2 becomes -45 and then
  // 315.
  double whole = std::fmod(std::nearbyint(degrees), 360.0);
  if (whole < 0.0) whole += 360.0;
  return std::to_string(static_cast<int>(whole));
}

// The cast is needed because toupper is undefined for negative values other than EOF.
char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace mDataModelText
