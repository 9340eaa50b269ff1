#pragma once
// UTF-8 and Windows-1252 characters. Texts inside the program are UTF-8; Windows-1252 is the
// 8-bit code page of typed key codes and of the files other users' copies hold.
#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// Appends the UTF-8 form of a code point.
void Append(std::string& out, char32_t cp);

// Decodes the sequence at i (strict: no overlong forms, surrogates or values beyond Unicode) and
// moves i past it; false, with i unchanged, when the bytes at i are not valid UTF-8.
bool Next(std::string_view text, std::size_t& i, char32_t& cp);

// True when the whole text is valid UTF-8 (plain ASCII is passed over eight bytes at a time).
bool IsValid(std::string_view text);

// The character of a Windows-1252 byte. The five bytes the code page leaves unassigned stand for
// the control character of the same number.
char32_t FromWindows1252(unsigned char byte);

// The Windows-1252 byte of a character; -1 when the code page has none.
int ToWindows1252(char32_t cp);

}  // namespace utf8
