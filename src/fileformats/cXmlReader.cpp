/*
 * Walks an XML text held in memory from front to back, one token per call of Next. The position
 * at_ only moves forward, and each call leaves its token's name, attributes or text in members
 * that the accessors read, so a caller takes what it needs before asking for the next token. The
 * reader keeps a reference to the string, which must outlive it. Nesting is not checked: an end
 * tag is reported whatever element it closes.
 */
#include "fileformats/cXmlReader.h"

#include "platform/forms/Utf8.h"

#include <cctype>
#include <cstdlib>

namespace {

void AppendUtf8(std::string& out, unsigned long cp) {
  // Zero, surrogates and values past the Unicode range are no characters, so "&#0;" gives U+FFFD
  // instead of a NUL inside the text.
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  utf8::Append(out, static_cast<char32_t>(cp));
}

// The named entities and character references ("&#x10FFFF;", with a few leading zeros) end
// within this many characters after the "&".
constexpr std::size_t kLongestReference = 32;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string cXmlReader::Local(const std::string& name) {
  const auto colon = name.find(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Decoded output is not scanned again, so "&amp;lt;" becomes the text "&lt;" and not "<".
std::string cXmlReader::DecodeEntities(const std::string& s) {
  if (s.find('&') == std::string::npos) return s;
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    // An entity or character reference is short: its ";" is looked for only a few characters
    // on, so that a text full of bare "&" is decoded in one pass.
    // A reference is "&", a name or "#" and digits, ";": the scan stops at the first other
    // character, so a bare "&" neither swallows what follows nor makes the decoding quadratic.
    std::size_t k = i + 1;
    while (k < s.size() && k <= i + kLongestReference &&
           (std::isalnum(static_cast<unsigned char>(s[k])) || s[k] == '#'))
      ++k;
    // At least one character must stand before the ";", so "&;" stays as it is.
    const std::size_t semi = k < s.size() && s[k] == ';' && k > i + 1 ? k : std::string::npos;
    if (semi == std::string::npos) {
      out += s[i];
      continue;
    }
    const std::string e = s.substr(i + 1, semi - i - 1);
    if (e == "amp") out += '&';
    else if (e == "lt") out += '<';
    else if (e == "gt") out += '>';
    else if (e == "quot") out += '"';
    else if (e == "apos") out += '\'';
    else if (e.size() > 1 && e[0] == '#') {
      const bool hex = e[1] == 'x' || e[1] == 'X';
      // "&#x41;" skips "#x" and reads 41 in base 16, "&#65;" skips "#" and reads base 10; both
      // give "A". A number too large for strtoul comes back as its maximum, which AppendUtf8
      // replaces.
      AppendUtf8(out, std::strtoul(e.c_str() + (hex ? 2 : 1), nullptr, hex ? 16 : 10));
    } else {
      // An unknown name is kept whole, with its "&" and ";".
      out += s.substr(i, semi - i + 1);
    }
    i = semi;
  }
  return out;
}

cXmlReader::Token cXmlReader::Next() {
  // The second half of an empty element: name_ still holds its name, and at_ is already past the
  // tag.
  if (pendingEnd_) {
    pendingEnd_ = false;
    attributes_.clear();
    return Token::EndElement;
  }
  while (at_ < xml_.size()) {
    // A comment or CDATA section splits a text into several tokens, and white space between tags
    // is a token too.
    if (xml_[at_] != '<') {
      const auto lt = xml_.find('<', at_);
      const std::size_t end = lt == std::string::npos ? xml_.size() : lt;
      text_ = DecodeEntities(xml_.substr(at_, end - at_));
      at_ = end;
      return Token::Text;
    }
    // Comments and CDATA are tested before the general "<!" case, which would stop at the first
    // ">" inside them.
    if (xml_.compare(at_, 4, "<!--") == 0) {
      const auto e = xml_.find("-->", at_);
      at_ = e == std::string::npos ? xml_.size() : e + 3;
      continue;
    }
    if (xml_.compare(at_, 9, "<![CDATA[") == 0) {
      const auto e = xml_.find("]]>", at_);
      const std::size_t end = e == std::string::npos ? xml_.size() : e;
      text_ = xml_.substr(at_ + 9, end - at_ - 9);
      at_ = e == std::string::npos ? xml_.size() : e + 3;
      return Token::Text;
    }
    if (xml_.compare(at_, 2, "<?") == 0 || xml_.compare(at_, 2, "<!") == 0) {
      const auto e = xml_.find('>', at_);
      at_ = e == std::string::npos ? xml_.size() : e + 1;
      continue;
    }
    const bool closing = at_ + 1 < xml_.size() && xml_[at_ + 1] == '/';
    std::size_t i = at_ + (closing ? 2 : 1);
    const std::size_t nameStart = i;
    while (i < xml_.size() && !IsSpace(xml_[i]) && xml_[i] != '>' && xml_[i] != '/') ++i;
    name_ = Local(xml_.substr(nameStart, i - nameStart));
    attributes_.clear();
    if (closing) {
      const auto e = xml_.find('>', i);
      at_ = e == std::string::npos ? xml_.size() : e + 1;
      if (e == std::string::npos) failed_ = true;
      return Token::EndElement;
    }
    // Attributes.
    while (true) {
      while (i < xml_.size() && IsSpace(xml_[i])) ++i;
      if (i >= xml_.size()) {
        failed_ = true;
        at_ = xml_.size();
        return Token::End;
      }
      if (xml_[i] == '>') {
        at_ = i + 1;
        return Token::StartElement;
      }
      if (xml_[i] == '/') {
        at_ = xml_.find('>', i);
        at_ = at_ == std::string::npos ? xml_.size() : at_ + 1;
        pendingEnd_ = true;
        return Token::StartElement;
      }
      const std::size_t an = i;
      while (i < xml_.size() && xml_[i] != '=' && !IsSpace(xml_[i]) && xml_[i] != '>') ++i;
      std::string attr = Local(xml_.substr(an, i - an));
      while (i < xml_.size() && IsSpace(xml_[i])) ++i;
      std::string value;
      if (i < xml_.size() && xml_[i] == '=') {
        ++i;
        while (i < xml_.size() && IsSpace(xml_[i])) ++i;
        if (i < xml_.size() && (xml_[i] == '"' || xml_[i] == '\'')) {
          // Only the same quote ends the value, so it may hold the other quote or a ">".
          const char q = xml_[i];
          const auto e = xml_.find(q, i + 1);
          if (e == std::string::npos) {
            failed_ = true;
            at_ = xml_.size();
            return Token::End;
          }
          value = DecodeEntities(xml_.substr(i + 1, e - i - 1));
          i = e + 1;
        }
      }
      attributes_.emplace_back(std::move(attr), std::move(value));
    }
  }
  return Token::End;
}

// Prefixes are gone by now, so of two attributes differing only in prefix the first is returned.
std::string cXmlReader::Attribute(const std::string& name) const {
  for (const auto& a : attributes_)
    if (a.first == name) return a.second;
  return std::string();
}

bool cXmlReader::HasAttribute(const std::string& name) const {
  for (const auto& a : attributes_)
    if (a.first == name) return true;
  return false;
}

// Call it right after a StartElement. For "<c>a<d>b</d></c>" depth goes 1, 2, 1, 0 and the result
// is "ab". The end tag is consumed and the attributes are replaced on the way, so read them first.
std::string cXmlReader::ReadElementText() {
  std::string text;
  int depth = 1;
  while (depth > 0) {
    switch (Next()) {
      case Token::StartElement: ++depth; break;
      case Token::EndElement: --depth; break;
      case Token::Text: text += text_; break;
      case Token::End: return text;
    }
  }
  return text;
}
