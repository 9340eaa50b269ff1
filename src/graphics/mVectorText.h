#pragma once
// Text helpers of the vector exports: how user texts are made safe inside PostScript strings,
// SVG content and attributes, comments and single-line values, and the general number text of
// document sizes.

#include <string>

namespace mVectorText {

// Inside a PostScript string "( ... )": backslash and both parentheses are escaped, and line
// breaks are written as the escapes \r and \n so that the string stays on one line.
std::string PsString(const std::string& text);

// Text content or attribute value of an SVG document: & < > " ' become entities; control
// characters that XML does not allow become blanks.
std::string SvgEscape(const std::string& text);

// The inside of an SVG comment: as SvgEscape, and no "--" (nor a final "-") may appear.
std::string SvgComment(const std::string& text);

// A value that must stay on one line (comments, DXF values): line breaks become blanks.
std::string OneLine(const std::string& text);

// The general number text of a 32-bit value: up to seven significant digits, "." as decimal
// sign, no decimal part for a whole number.
std::string GeneralNumber(float value);

// The text with its ASCII letters in upper case (plot types and codes).
std::string Upper(const std::string& text);

}  // namespace mVectorText
