/*
 * Prepares texts and numbers for the vector outputs: PostScript strings and comments, DXF texts,
 * and SVG content and comments. The functions hold no changing state, and each returns a new
 * string, apart from the fixed PostScript prolog. Most read UTF-8 character by character and
 * replace what the target cannot show. A PostScript text outside ASCII depends on the prolog and a
 * reencoding line for its font, because its codes follow Windows-1252.
 */
#include "graphics/mVectorText.h"

#include <cmath>
#include <cstdio>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/Utf8.h"

namespace mVectorText {

namespace {

// Calls f(code point) for each character of a UTF-8 text, with U+FFFD for each byte that does
// not start a valid sequence.
template <class F>
void ForEachCharacter(const std::string& text, F f) {
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t cp = 0;
        if (utf8::Next(text, i, cp)) {
            f(cp);
        } else {
            // Stepping over one byte after a failure makes the loop end on any input.
            ++i;
            f(char32_t{0xFFFD});
        }
    }
}

}  // namespace

// Gives the inside of a PostScript string; the enclosing parentheses are left to the caller.
// Backslash and parentheses are escaped because they have a meaning there.
std::string PsString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, [&](char32_t cp) {
        switch (cp) {
            case '\\': out += "\\\\"; return;
            case '(': out += "\\("; return;
            case ')': out += "\\)"; return;
            case '\r': out += "\\r"; return;
            case '\n': out += "\\n"; return;
            default: break;
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
            return;
        }
        const int code = utf8::ToWindows1252(cp);
        if (code < 0) {
            out += '?';
            return;
        }
        char buf[16];
        // Three octal digits are written in full, so a digit that follows in the text is not taken
        // into the code: é becomes \351.
        std::snprintf(buf, sizeof buf, "\\%03o", code);
        out += buf;
    });
    return out;
}

std::string PsComment(const std::string& text) {
    std::string out;
    // Line breaks go first, as one would end the comment and leave the rest to be run as
    // PostScript.
    ForEachCharacter(OneLine(text), [&](char32_t cp) { out += cp < 0x80 ? static_cast<char>(cp) : '?'; });
    return out;
}

// PostScript lines that define the encoding and the procedure OrvaneReencode. Codes below 128 keep
// StandardEncoding and the upper 128 get the Windows-1252 glyph names that PsString's octal codes
// refer to. The procedure leaves a font alone that already has this encoding; otherwise it
// redefines it under the same name from a copy without FID. The list is built once and returned by
// reference.
const std::vector<std::string>& PsEncodingProlog() {
    static const std::vector<std::string> lines{
        "/OrvaneEncoding StandardEncoding 256 array copy def",
        "OrvaneEncoding 128 [",
        "  /Euro /.notdef /quotesinglbase /florin /quotedblbase /ellipsis /dagger /daggerdbl",
        "  /circumflex /perthousand /Scaron /guilsinglleft /OE /.notdef /Zcaron /.notdef",
        "  /.notdef /quoteleft /quoteright /quotedblleft /quotedblright /bullet /endash /emdash",
        "  /tilde /trademark /scaron /guilsinglright /oe /.notdef /zcaron /Ydieresis",
        "  /space /exclamdown /cent /sterling /currency /yen /brokenbar /section",
        "  /dieresis /copyright /ordfeminine /guillemotleft /logicalnot /hyphen /registered /macron",
        "  /degree /plusminus /twosuperior /threesuperior /acute /mu /paragraph /periodcentered",
        "  /cedilla /onesuperior /ordmasculine /guillemotright /onequarter /onehalf /threequarters /questiondown",
        "  /Agrave /Aacute /Acircumflex /Atilde /Adieresis /Aring /AE /Ccedilla",
        "  /Egrave /Eacute /Ecircumflex /Edieresis /Igrave /Iacute /Icircumflex /Idieresis",
        "  /Eth /Ntilde /Ograve /Oacute /Ocircumflex /Otilde /Odieresis /multiply",
        "  /Oslash /Ugrave /Uacute /Ucircumflex /Udieresis /Yacute /Thorn /germandbls",
        "  /agrave /aacute /acircumflex /atilde /adieresis /aring /ae /ccedilla",
        "  /egrave /eacute /ecircumflex /edieresis /igrave /iacute /icircumflex /idieresis",
        "  /eth /ntilde /ograve /oacute /ocircumflex /otilde /odieresis /divide",
        "  /oslash /ugrave /uacute /ucircumflex /udieresis /yacute /thorn /ydieresis",
        "] putinterval",
        "/OrvaneReencode {",
        "  dup findfont dup /Encoding get OrvaneEncoding eq",
        "  { pop pop }",
        "  { dup length dict begin { 1 index /FID ne { def } { pop pop } ifelse } forall",
        "    /Encoding OrvaneEncoding def currentdict end definefont pop } ifelse",
        "} bind def"};
    return lines;
}

std::string PsReencodeLine(const std::string& fontName, const std::string& indent) {
    // Fonts whose name starts with Symbol keep their own encoding, and the result is then empty.
    if (fontName.rfind("Symbol", 0) == 0) return std::string();
    return indent + "/" + fontName + " OrvaneReencode";
}

std::string DxfText(const std::string& text) {
    std::string out;
    ForEachCharacter(OneLine(text), [&](char32_t cp) {
        const int code = utf8::ToWindows1252(cp);
        if (code >= 0) {
            // Characters of Windows-1252 are written as their single byte, so the result is no
            // longer UTF-8.
            out += static_cast<char>(code);
        } else if (cp < 0x10000 && cp != 0xFFFD) {
            char buf[16];
            // Others up to U+FFFF take DXF's escape with four hex digits: α becomes \U+03B1.
            // Higher ones do not fit and turn into a question mark.
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
            out += buf;
        } else {
            out += '?';
        }
    });
    return out;
}

std::string SvgEscape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        char32_t cp = 0;
        if (!utf8::Next(text, i, cp)) {
            ++i;
            out += '?';
            continue;
        }
        if (cp >= 0x80) {
            // Next has moved i past the character, so the bytes from start to i are its whole
            // sequence and are copied unchanged.
            out.append(text, start, i - start);
            continue;
        }
        const char c = static_cast<char>(cp);
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default:
                // XML 1.0 allows no control characters below 0x20 except tab, line feed and
                // carriage return.
                if (u < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    out += ' ';
                else
                    out += c;
                break;
        }
    }
    return out;
}

// XML forbids two hyphens in a row inside a comment and a hyphen right before its end. The search
// starts again after each replacement, so three hyphens become "- --" and then "- - -".
std::string SvgComment(const std::string& text) {
    std::string out = SvgEscape(text);
    std::string::size_type pos;
    while ((pos = out.find("--")) != std::string::npos) out.replace(pos, 2, "- -");
    if (!out.empty() && out.back() == '-') out += ' ';
    return out;
}

// Each line break character becomes one space, so the length stays the same and CR LF gives two.
std::string OneLine(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// Writes up to seven significant digits without trailing zeros.
std::string GeneralNumber(float value) {
    // Negative zero compares equal as well and loses its sign.
    if (value == 0.0f) return "0";
    std::string text = mOrvaneMain::DoubleAsDotText(value, 'G', 7);
    const auto e = text.find('E');
    // The exponent is set aside so that its zeros are not trimmed: 1.500000E+10 becomes 1.5E+10.
    std::string mantissa = e == std::string::npos ? text : text.substr(0, e);
    const std::string exponent = e == std::string::npos ? std::string() : text.substr(e);
    // Only zeros after a decimal point may go; 100 has none and stays 100.
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    }
    return mantissa + exponent;
}

// Changes only ASCII letters, so the bytes of longer UTF-8 characters stay intact and the locale
// has no influence.
std::string Upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Turns text meant for the Symbol font into UTF-8 Greek, for output with an ordinary font.
// Anything but a Latin letter passes byte by byte unchanged.
std::string SymbolToUnicode(const std::string& text) {
    // The Greek letter each Latin letter of the Symbol font draws, a to z and A to Z.
    static const char32_t kLower[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι', U'ϕ', U'κ', U'λ', U'μ',
                                        U'ν', U'ο', U'π', U'θ', U'ρ', U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    static const char32_t kUpper[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι', U'ϑ', U'Κ', U'Λ', U'Μ',
                                        U'Ν', U'Ο', U'Π', U'Θ', U'Ρ', U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    std::string out;
    for (char c : text) {
        char32_t cp = 0;
        if (c >= 'a' && c <= 'z') cp = kLower[c - 'a'];
        else if (c >= 'A' && c <= 'Z') cp = kUpper[c - 'A'];
        if (cp == 0) {
            out += c;
            continue;
        }
        // Every letter of the tables lies between U+0370 and U+03FF: two bytes of UTF-8.
        out += static_cast<char>(0xC0 | (cp >> 6));
        // For α, U+03B1, the two bytes are 0xCE and 0xB1.
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

}  // namespace mVectorText
