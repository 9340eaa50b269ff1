#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Process-wide number texts: the decimal sign and the conversions between
// numbers and texts in the locale's notation.
namespace mOrvaneMain {

// The process-wide decimal sign, "," or ".". Set once at start-up from the
// locale; tests may set it (see ScopedDecimalSeparator).
extern std::string DecimalSeparator;

// Number of a text in which "." and "," are both read as the decimal sign
// (blanks around it, an optional sign, digits with at most one decimal sign,
// an optional exponent); 0 for any other text.
float SingleFromString(std::string_view text);
// Whether the text is a number of a 32-bit float (IsNumericText), with that number
// (SingleFromString) in value when it is: the text is read once.
bool NumericSingle(std::string_view text, float& value);
// The same reading in double precision: whether the text is such a number that a double holds,
// with that number in value when it is; value is left alone otherwise. It never reads the
// process's locale (the windowing library puts the process under the user's, where the C library
// would read "1.5" as 1).
bool NumericDouble(std::string_view text, double& value);
// The value as printf writes it with "%.<precision><conversion>" in the "C" locale, whatever the
// process's locale: conversion 'f', 'e', 'E', 'g' or 'G' ("%.6f" of 1.5 is "1.500000", "%.15g"
// of 0.1 is "0.1"). For file formats, and for texts that put the decimal sign in themselves.
std::string DoubleAsDotText(double value, char conversion, int precision);
// The same number in double precision (coordinates that a 32-bit float cannot hold to the metre).
double DoubleFromString(const std::string& text);
// The whole number of a text as SingleFromString reads it, halves to the even neighbour ("2.5"
// is 2, "3,5" is 4, "abc" is 0); a number beyond the range of an int gives the nearest end of it.
int IntegerFromString(std::string_view text);
// Every "." and "," becomes DecimalSeparator.
std::string ToLocaleDecimal(const std::string& text);
// Every "," becomes ".".
std::string ToDotDecimal(const std::string& text);
// Every Tab becomes ",".
std::string TabToComma(const std::string& text);
// Normalises a typed subset index to major, separator, minor (125 -> 12,5).
std::string FormatSubsetIndex(const std::string& text);
// 1 for true, else 0.
int BooleanToCheckValue(bool value);
// True only for 1 (a ticked box).
bool CheckValueToBoolean(int value);
// The value rounded to 4 decimals in its shortest form with "." as decimal
// sign, whatever DecimalSeparator is (12.3457, 0.5, -3.25, 100).
std::string SingleToDotString(float value);
// The same text written into text (room for kSingleTextSize characters, no
// terminating zero); answers its length. For writers of many numbers.
constexpr std::size_t kSingleTextSize = 32;
std::size_t SingleToDotChars(float value, char* text);

// Helpers shared by the geometry classes.

// True when the text reads as a number with "." or "," as decimal sign
// (the grammar of SingleFromString).
bool IsNumericText(std::string_view text);
// The leading number of a text as the platform's leading-number conversion
// reads it: leading blanks skipped, the longest numeric prefix with "." as
// the only decimal sign, the rest ignored; 0 when there is none.
double LeadingNumber(const std::string& text);
// Shortest text of a 32-bit float (at most seven significant digits, no
// trailing zeros, "0" before the decimal sign below 1, exponent form for very
// large or small values) with DecimalSeparator as decimal sign.
std::string SingleToLocaleString(float value);
// Rounds to the given number of decimals, halves to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);
// A shown number: the value rounded to the given decimals (halves to even), then written as
// SingleToLocaleString writes it, so a computed 0.070000008 shows "0.07" with 2 decimals.
std::string RoundedToLocaleString(double value, int decimals);

} // namespace mOrvaneMain
