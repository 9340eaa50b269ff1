#pragma once
// Small text helpers shared by the data-model classes.

#include <initializer_list>
#include <optional>
#include <string>

namespace mDataModelText {

// Lines joined with CR LF.
std::string JoinLines(std::initializer_list<std::string> lines);

// The process-wide decimal separator ("." or ",").
std::string Sep();

// A text made only of an optional leading "-" and decimal digits, read as an integer. No value
// for any other text ("", "-", "--5", "1-2", "-N") or when the number does not fit an int.
std::optional<int> StrictInteger(const std::string& text);
// The integer a text begins with, read as std::stoi reads it (leading blanks, a sign, the digits,
// anything after them ignored). No value when the text begins with no number or the number does
// not fit an int.
std::optional<int> LeadingInteger(const std::string& text);

// The shortest text of a single-precision value (at most seven significant digits, no trailing
// zeros) with the process-wide decimal separator.
std::string ShortestNumber(float value);

// Plain decimal text of a whole number.
std::string IntText(long long value);

// Whole-degree text of an azimuth, halves to even, folded into 0 to 359 (359.6 and 360 give
// "0"; azimuths never read 360).
std::string AzimuthText(double degrees);

// Upper-case of one ASCII character.
char Upper(char c);

}  // namespace mDataModelText
