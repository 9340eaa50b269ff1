#include "geometry/mOrvaneMain.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <stdlib.h>
#include <string_view>
#include <vector>

namespace mOrvaneMain {

std::string DecimalSeparator = ".";

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Parses blanks, an optional sign, digits with at most one decimal sign
// (either "." or ","), an optional exponent and blanks; gives the text in C
// notation or nothing when the text does not have that form.
bool NormaliseNumber(std::string_view text, std::string& out)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    out.clear();
    while (i < n && IsBlank(text[i]))
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            out += '-';
        ++i;
    }
    std::size_t digits = 0;
    bool decimal = false;
    while (i < n) {
        const char c = text[i];
        if (IsDigit(c)) {
            out += c;
            ++digits;
        } else if (c == '.' || c == ',') {
            if (decimal)
                return false;
            decimal = true;
            out += '.';
        } else {
            break;
        }
        ++i;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            out += text[i++];
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            out += text[i++];
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    while (i < n && IsBlank(text[i]))
        ++i;
    return i == n;
}

// The value of a normalised number (C notation, as NormaliseNumber gives it), correctly
// rounded, whatever the process's locale (the windowing library takes the user's at start-up,
// where strtod would stop at the "." of "12.5" under a comma locale): std::from_chars reads it
// without allocating; whatever it does not take whole (a value beyond the range of a double, or
// one that underflows) goes to strtod in the C locale, which says what such a text is worth.
double NormalisedValue(const std::string& normalised)
{
    double value = 0.0;
    const char* end = normalised.data() + normalised.size();
    const auto [ptr, ec] = std::from_chars(normalised.data(), end, value);
    if (ec == std::errc() && ptr == end)
        return value;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? strtod_l(normalised.c_str(), nullptr, c) : std::strtod(normalised.c_str(), nullptr);
}

// Splits UTF-8 text into characters (each a run of bytes) so that counting
// and cutting never splits a multi-byte character.
std::vector<std::string> Characters(const std::string& text)
{
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        if (i + len > text.size())
            len = text.size() - i;
        chars.push_back(text.substr(i, len));
        i += len;
    }
    return chars;
}

// The text with every from character made a to character.
std::string Replaced(const std::string& text, char from, char to)
{
    std::string out = text;
    for (char& c : out)
        if (c == from)
            c = to;
    return out;
}

} // namespace

bool IsNumericText(std::string_view text)
{
    std::string normalised;
    if (!NormaliseNumber(text, normalised))
        return false;
    const double value = NormalisedValue(normalised);
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

float SingleFromString(std::string_view text)
{
    std::string normalised;
    if (!NormaliseNumber(text, normalised))
        return 0.0f;
    const double value = NormalisedValue(normalised);
    // A number beyond the range of a 32-bit float is no number here.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return 0.0f;
    return static_cast<float>(value);
}

bool NumericSingle(std::string_view text, float& value)
{
    std::string normalised;
    if (!NormaliseNumber(text, normalised))
        return false;
    const double v = NormalisedValue(normalised);
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return false;
    value = static_cast<float>(v);
    return true;
}

double DoubleFromString(const std::string& text)
{
    double value = 0.0;
    return NumericDouble(text, value) ? value : 0.0;
}

int IntegerFromString(std::string_view text)
{
    const double value = RoundHalfEven(SingleFromString(text));
    if (value <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

bool NumericDouble(std::string_view text, double& value)
{
    std::string normalised;
    if (!NormaliseNumber(text, normalised))
        return false;
    const double v = NormalisedValue(normalised);
    if (!std::isfinite(v))
        return false;
    value = v;
    return true;
}

std::string ToLocaleDecimal(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '.' || c == ',')
            out += DecimalSeparator;
        else
            out += c;
    }
    return out;
}

std::string ToDotDecimal(const std::string& text)
{
    return Replaced(text, ',', '.');
}

std::string TabToComma(const std::string& text)
{
    return Replaced(text, '\t', ',');
}

std::string FormatSubsetIndex(const std::string& text)
{
    const std::string p = DecimalSeparator;
    const std::string s = ToLocaleDecimal(text);
    std::vector<std::string> c = Characters(s);
    if (c.empty())
        return s;
    if (c[0] == p)
        return "0" + p + "0";
    switch (c.size()) {
    case 1:
        return s + p + "0";
    case 2:
        if (c[1] == p)
            return s + "0";
        return c[0] + p + c[1];
    case 3:
        if (c[2] == p)
            return c[0] + c[1] + p + "0";
        if (c[1] == p)
            return s;
        return c[0] + c[1] + p + c[2];
    case 4: {
        if (c[3] == p)
            c = {c[0], c[1], p, "0"};
        if (c[2] == p)
            return c[0] + c[1] + c[2] + c[3];
        return c[0] + c[1] + p + c[2];
    }
    default:
        return s;
    }
}

int BooleanToCheckValue(bool value)
{
    return value ? 1 : 0;
}

bool CheckValueToBoolean(int value)
{
    return value == 1;
}

double RoundHalfEven(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (decimals <= 0)
        return std::nearbyint(value);
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double scale = decimals <= 8 ? kPowers[decimals] : std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (!std::isfinite(scaled))
        return value;
    return std::nearbyint(scaled) / scale;
}

namespace {

// Shortest text of a 32-bit float with "." as decimal sign: seven significant digits without
// trailing zeros, an exponent ("1E+07") below 1E-04 and from 1E+07 on, as printf's "%.7G" writes
// it in the "C" locale. Vector exports write a number per coordinate: std::to_chars gives the
// same digits several times faster than printf and never reads the locale.
std::size_t ShortestSingleChars(float value, char* text)
{
    if (value == 0.0f) {
        text[0] = '0';
        return 1;
    }
    // Fixed notation (1E-04 up to below 1E+07): the value times 10^(6 - exponent) is exact in a
    // double (24 bits of the float times 5^10 at most fit in 53), so rounding it to the nearest
    // whole number, halves to even, gives printf's seven digits.
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude >= 1e-4 && magnitude < 1e7) {
        static constexpr double kFloors[] = {1e-4, 1e-3, 1e-2, 1e-1, 1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
        int exponent = 6;  // a guess near 1E-04 or 1E-01, which doubles cannot hold: checked below
        while (exponent > -4 && magnitude < kFloors[exponent + 4])
            --exponent;
        const double scaled = magnitude * kPowers[6 - exponent];
        const double digits = std::nearbyint(scaled);
        if (scaled >= 1e6 && scaled < 1e7 && digits < 1e7) {
            char* p = text;
            if (value < 0)
                *p++ = '-';
            char seven[7];
            long n = static_cast<long>(digits);
            for (int i = 6; i >= 0; --i, n /= 10)
                seven[i] = static_cast<char>('0' + n % 10);
            int last = 6;  // the last significant digit: no trailing zeros after the point
            if (exponent >= 0) {
                for (int i = 0; i <= exponent; ++i)
                    *p++ = seven[i];
                while (last > exponent && seven[last] == '0')
                    --last;
                if (last > exponent) {
                    *p++ = '.';
                    for (int i = exponent + 1; i <= last; ++i)
                        *p++ = seven[i];
                }
            } else {
                while (seven[last] == '0')
                    --last;
                *p++ = '0';
                *p++ = '.';
                for (int i = -1; i > exponent; --i)
                    *p++ = '0';
                for (int i = 0; i <= last; ++i)
                    *p++ = seven[i];
            }
            return static_cast<std::size_t>(p - text);
        }
    }
    const auto end = std::to_chars(text, text + kSingleTextSize, static_cast<double>(value),
                                   std::chars_format::general, 7).ptr;
    for (char* c = text; c != end; ++c)
        if (*c >= 'a' && *c <= 'z')
            *c = static_cast<char>(*c - 'a' + 'A');
    return static_cast<std::size_t>(end - text);
}

std::string ShortestSingle(float value)
{
    char text[kSingleTextSize];
    return std::string(text, ShortestSingleChars(value, text));
}

} // namespace

std::string SingleToLocaleString(float value)
{
    std::string text = ShortestSingle(value);
    if (DecimalSeparator != ".") {
        const std::size_t dot = text.find('.');
        if (dot != std::string::npos)
            text.replace(dot, 1, DecimalSeparator);
    }
    return text;
}

std::string RoundedToLocaleString(double value, int decimals)
{
    return SingleToLocaleString(static_cast<float>(RoundHalfEven(value, decimals)));
}

std::string SingleToDotString(float value)
{
    char text[kSingleTextSize];
    return std::string(text, SingleToDotChars(value, text));
}

std::size_t SingleToDotChars(float value, char* text)
{
    const float rounded = static_cast<float>(RoundHalfEven(value, 4));
    return ShortestSingleChars(rounded, text);
}

std::string DoubleAsDotText(double value, char conversion, int precision)
{
    // std::to_chars with a precision writes what printf writes in the "C" locale, never reading
    // the process's locale. Room for the 309 digits of the largest double in fixed notation, a
    // sign, the point and the decimals.
    const bool upper = conversion == 'E' || conversion == 'G';
    const std::chars_format format = conversion == 'f'                     ? std::chars_format::fixed
                                     : conversion == 'e' || conversion == 'E' ? std::chars_format::scientific
                                                                              : std::chars_format::general;
    if (precision < 0)
        precision = 6;
    char small[64];
    std::string large;
    char* first = small;
    char* last = small + sizeof small;
    auto result = std::to_chars(first, last, value, format, precision);
    if (result.ec != std::errc()) {
        large.resize(static_cast<std::size_t>(precision) + 320);
        first = large.data();
        last = first + large.size();
        result = std::to_chars(first, last, value, format, precision);
    }
    if (upper)
        for (char* c = first; c != result.ptr; ++c)
            if (*c >= 'a' && *c <= 'z')
                *c = static_cast<char>(*c - 'a' + 'A');
    return std::string(first, result.ptr);
}

double LeadingNumber(const std::string& text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i]))
        ++i;
    std::string number;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    std::size_t digits = 0;
    bool decimal = false;
    while (i < n) {
        const char c = text[i];
        if (IsDigit(c)) {
            number += c;
            ++digits;
        } else if (c == '.' && !decimal) {
            decimal = true;
            number += c;
        } else {
            break;
        }
        ++i;
    }
    if (digits == 0)
        return 0.0;
    // An exponent counts only when digits follow it.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == '+' || text[j] == '-'))
            exponent += text[j++];
        std::size_t expDigits = 0;
        while (j < n && IsDigit(text[j])) {
            exponent += text[j++];
            ++expDigits;
        }
        if (expDigits > 0)
            number += exponent;
    }
    const double value = NormalisedValue(number);
    return std::isfinite(value) ? value : 0.0;
}

} // namespace mOrvaneMain
