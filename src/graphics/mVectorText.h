#pragma once
// Text helpers of the vector exports: how user texts are made safe inside PostScript strings,
// SVG content and attributes, comments and single-line values, and the general number text of
// document sizes.

#include <string>
#include <vector>

namespace mVectorText {

// Inside a PostScript string "( ... )": backslash and both parentheses are escaped, and line
// breaks are written as the escapes \r and \n so that the string stays on one line. Characters
// beyond ASCII are written as octal escapes of their Windows-1252 codes, which the fonts of the
// documents are re-encoded to (PsEncodingProlog); those that code page lacks become "?".
std::string PsString(const std::string& text);

// A PostScript comment or header value: one line, 7-bit; characters beyond ASCII become "?".
std::string PsComment(const std::string& text);

// The lines that define the Windows-1252 encoding vector and the procedure
// "/FontName OrvaneReencode", which re-encodes a font to it under its own name (once).
const std::vector<std::string>& PsEncodingProlog();

// The line that re-encodes a font before use, or an empty text for fonts that keep their own
// encoding (Symbol).
std::string PsReencodeLine(const std::string& fontName, const std::string& indent);

// A DXF value in the Windows-1252 code page the documents declare: one line; characters outside
// the code page are written as \U+XXXX, and those beyond 16 bits, like invalid bytes, as "?".
std::string DxfText(const std::string& text);

// Text content or attribute value of an SVG document: & < > " ' become entities; control
// characters that XML does not allow become blanks, and bytes that are not UTF-8 become "?".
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

// A text written for the Symbol font (whose Latin letters draw Greek ones: "s" is sigma) as the
// Greek letters themselves in UTF-8, for the formats that hold any character but know no Symbol
// font. Digits, signs and other characters stay as they are.
std::string SymbolToUnicode(const std::string& text);

}  // namespace mVectorText
