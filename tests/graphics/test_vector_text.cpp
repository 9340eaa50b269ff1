// How user texts enter the vector documents: PostScript strings in the Windows-1252 encoding the
// fonts are re-encoded to, DXF values in the declared code page, SVG in UTF-8 — never with broken
// bytes.
#include <gtest/gtest.h>

#include "graphics/mVectorText.h"

namespace {

TEST(VectorText, PostScriptStringsEscapeAndEncodeToWindows1252) {
    struct Case { const char* typed; const char* written; };
    const Case cases[] = {
        {"plain (a) \\ b", "plain \\(a\\) \\\\ b"},
        {"two\r\nlines", "two\\r\\nlines"},
        {"Vallée 35°", "Vall\\351e 35\\260"},
        {"a—b €", "a\\227b \\200"},      // em dash and euro: Windows-1252 only
        {"σ1 ≥ σ2", "?1 ? ?2"},          // no 8-bit code for them
        {"bad \xC3 byte \xFF", "bad ? byte ?"},  // not UTF-8
        {"\xC2\x81", "?"},               // a C1 control, unassigned in Windows-1252
    };
    for (const auto& c : cases) EXPECT_EQ(mVectorText::PsString(c.typed), c.written) << c.typed;
}

TEST(VectorText, PostScriptCommentsStaySevenBitOnOneLine) {
    EXPECT_EQ(mVectorText::PsComment("Site é\r\nshowpage"), "Site ?  showpage");
}

TEST(VectorText, EncodingPrologFillsTheUpperHalfAndSymbolFontsKeepTheirOwn) {
    const auto& prolog = mVectorText::PsEncodingProlog();
    int names = 0;
    for (size_t i = 2; i < prolog.size() && prolog[i] != "] putinterval"; ++i)
        for (char c : prolog[i]) names += c == '/';
    EXPECT_EQ(names, 128);
    EXPECT_EQ(mVectorText::PsReencodeLine("Helvetica-Bold", "  "), "  /Helvetica-Bold OrvaneReencode");
    EXPECT_EQ(mVectorText::PsReencodeLine("Symbol-Bold", "  "), "");
}

TEST(VectorText, DxfValuesInWindows1252WithUnicodeEscapes) {
    struct Case { const char* typed; std::string written; };
    const Case cases[] = {
        {"plain", "plain"},
        {"Vallée 35°", "Vall\xE9" "e 35\xB0"},
        {"a—b", "a\x97" "b"},
        {"σ1 ≥ σ2", "\\U+03C31 \\U+2265 \\U+03C32"},
        {"emoji \xF0\x9F\x98\x80", "emoji ?"},  // beyond 16 bits
        {"bad \xC3", "bad ?"},
        {"two\r\nlines", "two  lines"},
    };
    for (const auto& c : cases) EXPECT_EQ(mVectorText::DxfText(c.typed), c.written) << c.typed;
}

TEST(VectorText, SvgKeepsUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(mVectorText::SvgEscape("Vallée <35°> & σ"), "Vallée &lt;35°&gt; &amp; σ");
    EXPECT_EQ(mVectorText::SvgEscape("bad \xC3 \xFF"), "bad ? ?");
}

}  // namespace

TEST(VectorText, SymbolFontLettersBecomeTheGreekOnes) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {{"s1:", "\xcf\x83" "1:"},             // sigma
                          {"abg", "\xce\xb1\xce\xb2\xce\xb3"},  // alpha beta gamma
                          {"DS", "\xce\x94\xce\xa3"},             // Delta Sigma
                          {"12 : -/", "12 : -/"},                 // no letters: unchanged
                          {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(mVectorText::SymbolToUnicode(c.in), c.out) << c.in;
}
