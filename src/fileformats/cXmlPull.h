#pragma once
// A pull reader over expat for the XML members of a workbook: start tags with their
// attributes, end tags and text. Namespace prefixes are dropped from element and attribute
// names ("x:c" reads as "c", "r:id" as "id"). A document with a document type (and so with
// entity declarations of its own) is refused, as is one that is not well formed or ends early,
// or that has a text of more than 16 MB between two tags (a run of white space alone is held up
// to 64 KB, the rest dropped).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

struct XML_ParserStruct;

class cXmlPull {
 public:
  enum class Token { StartElement, EndElement, Text, End };

  // Gives up to `capacity` bytes of the document into `buffer`: their count, 0 at its end, -1
  // on a fault (the reader then fails).
  using Feed = std::function<long long(char* buffer, std::size_t capacity)>;

  // The document is read in place: it must outlive the reader.
  explicit cXmlPull(const std::string& xml);
  // The document is read in pieces as the tokens are asked for; none of it is held whole.
  explicit cXmlPull(Feed feed);
  cXmlPull(const cXmlPull&) = delete;
  cXmlPull& operator=(const cXmlPull&) = delete;
  ~cXmlPull();

  // Moves to the next token. An empty element (<a/>) gives a start and an end. After a fault
  // the reader gives End and Failed() is true.
  Token Next();
  const std::string& Name() const { return current_.name; }
  const std::string& Text() const { return current_.text; }
  // The value of an attribute of the current start element ("" when it has none).
  std::string Attribute(const std::string& name) const;
  bool HasAttribute(const std::string& name) const;
  // The text inside the current element up to its end (nested elements' texts joined).
  std::string ReadElementText();
  // True when the document was refused: malformed, truncated or with a document type.
  bool Failed() const { return failed_; }
  // How far into the document the reader is, in bytes (0 before the first token).
  std::size_t Position() const;

 private:
  struct Event {
    Token token = Token::End;
    std::string name, text;
    std::vector<std::pair<std::string, std::string>> attributes;
  };
  static void OnStart(void* self, const char* name, const char** attributes);
  static void OnEnd(void* self, const char* name);
  static void OnText(void* self, const char* text, int length);
  static void OnDoctype(void* self, const char*, const char*, const char*, int);

  void Create();
  Feed feed_;
  XML_ParserStruct* parser_ = nullptr;
  std::deque<Event> queue_;
  Event current_;
  bool started_ = false;
  bool suspended_ = false;
  bool blankText_ = true;
  bool blanksDropped_ = false;
  bool lastPiece_ = false;
  std::size_t fed_ = 0;
  bool finished_ = false;
  bool failed_ = false;
};
