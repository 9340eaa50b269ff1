#pragma once
// A small pull reader for the XML members of a workbook: start tags with their attributes, end
// tags and text, with entities and character references decoded. Namespace prefixes are dropped
// from element and attribute names ("x:c" reads as "c", "r:id" as "id").
#include <string>
#include <utility>
#include <vector>

class cXmlReader {
 public:
  enum class Token { StartElement, EndElement, Text, End };

  explicit cXmlReader(const std::string& xml) : xml_(xml) {}
  // Moves to the next token. An empty element (<a/>) gives a start and an end.
  Token Next();
  const std::string& Name() const { return name_; }
  const std::string& Text() const { return text_; }
  // The value of an attribute of the current start element ("" when it has none).
  std::string Attribute(const std::string& name) const;
  bool HasAttribute(const std::string& name) const;
  // The text inside the current element up to its end (nested elements' texts joined).
  std::string ReadElementText();
  // True when the document was malformed where it was read.
  bool Failed() const { return failed_; }

 private:
  static std::string Local(const std::string& name);
  static std::string DecodeEntities(const std::string& s);
  const std::string& xml_;
  std::size_t at_ = 0;
  std::string name_, text_;
  std::vector<std::pair<std::string, std::string>> attributes_;
  bool pendingEnd_ = false;
  bool failed_ = false;
};
