#include "fileformats/cXmlPull.h"

#include <expat.h>

#include <algorithm>
#include <utility>

namespace {

std::string Local(const char* name) {
  std::string s(name);
  const auto colon = s.find(':');
  return colon == std::string::npos ? s : s.substr(colon + 1);
}

}  // namespace

cXmlPull::cXmlPull(const std::string& xml)
    : feed_([&xml, at = std::size_t{0}](char* buffer, std::size_t capacity) mutable -> long long {
        const std::size_t n = std::min(capacity, xml.size() - at);
        std::copy_n(xml.data() + at, n, buffer);
        at += n;
        return static_cast<long long>(n);
      }) {
  Create();
}

cXmlPull::cXmlPull(Feed feed) : feed_(std::move(feed)) { Create(); }

void cXmlPull::Create() {
  parser_ = XML_ParserCreate("UTF-8");
  if (!parser_) {
    failed_ = finished_ = true;
    return;
  }
  XML_SetUserData(parser_, this);
  XML_SetElementHandler(parser_, &cXmlPull::OnStart, &cXmlPull::OnEnd);
  XML_SetCharacterDataHandler(parser_, &cXmlPull::OnText);
  XML_SetStartDoctypeDeclHandler(parser_, &cXmlPull::OnDoctype);
}

cXmlPull::~cXmlPull() {
  if (parser_) XML_ParserFree(parser_);
}

// Each start and end tag suspends the parser, so that only a few tokens wait in the queue
// whatever the size of the document; texts between two tags are joined into one token.
void cXmlPull::OnStart(void* self, const char* name, const char** attributes) {
  auto* r = static_cast<cXmlPull*>(self);
  Event e;
  e.token = Token::StartElement;
  e.name = Local(name);
  for (const char** a = attributes; a[0]; a += 2) e.attributes.emplace_back(Local(a[0]), a[1]);
  r->queue_.push_back(std::move(e));
  XML_StopParser(r->parser_, XML_TRUE);
}

void cXmlPull::OnEnd(void* self, const char* name) {
  auto* r = static_cast<cXmlPull*>(self);
  Event e;
  e.token = Token::EndElement;
  e.name = Local(name);
  r->queue_.push_back(std::move(e));
  XML_StopParser(r->parser_, XML_TRUE);
}

// A text between two tags is held until the next tag, up to 16 MB: a longer one is refused.
// A run of white space alone is held up to 64 KB (a cell holds at most 32,767 characters) and
// the rest of it dropped, so that blanks, however many, cost nothing; text after such a run
// refuses the document.
void cXmlPull::OnText(void* self, const char* text, int length) {
  constexpr std::size_t kMostText = std::size_t{16} << 20, kMostBlanks = std::size_t{64} << 10;
  auto* r = static_cast<cXmlPull*>(self);
  if (r->queue_.empty() || r->queue_.back().token != Token::Text) {
    Event e;
    e.token = Token::Text;
    r->queue_.push_back(std::move(e));
    r->blankText_ = true;
    r->blanksDropped_ = false;
  }
  const std::size_t n = static_cast<std::size_t>(length);
  const bool blank = std::all_of(text, text + n, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  r->blankText_ = r->blankText_ && blank;
  std::string& held = r->queue_.back().text;
  if (r->blankText_ && held.size() + n > kMostBlanks) {
    r->blanksDropped_ = true;
    return;
  }
  if ((!r->blankText_ && r->blanksDropped_) || held.size() + n > kMostText) {
    XML_StopParser(r->parser_, XML_FALSE);
    return;
  }
  held.append(text, n);
}

// A workbook member never has a document type; one that has may declare entities that swell.
void cXmlPull::OnDoctype(void* self, const char*, const char*, const char*, int) {
  XML_StopParser(static_cast<cXmlPull*>(self)->parser_, XML_FALSE);
}

cXmlPull::Token cXmlPull::Next() {
  // Text is only complete once the tag after it was seen. The document goes to the parser a
  // piece at a time, into the parser's own buffer, which it keeps while it is suspended.
  constexpr int kPiece = 64 * 1024;
  while (!finished_ && (queue_.empty() || (queue_.size() == 1 && queue_.front().token == Token::Text))) {
    XML_Status status;
    if (suspended_) {
      status = XML_ResumeParser(parser_);
    } else {
      started_ = true;
      void* buffer = XML_GetBuffer(parser_, kPiece);
      const long long n = buffer ? feed_(static_cast<char*>(buffer), kPiece) : -1;
      if (n < 0) {
        failed_ = finished_ = true;
        queue_.clear();
        break;
      }
      fed_ += static_cast<std::size_t>(n);
      lastPiece_ = n == 0;
      status = XML_ParseBuffer(parser_, static_cast<int>(n), lastPiece_ ? XML_TRUE : XML_FALSE);
    }
    suspended_ = status == XML_STATUS_SUSPENDED;
    if (status == XML_STATUS_ERROR) {
      failed_ = finished_ = true;
      queue_.clear();
    } else if (status == XML_STATUS_OK && lastPiece_) {
      finished_ = true;
    }
  }
  if (queue_.empty()) {
    current_ = Event();
    return Token::End;
  }
  current_ = std::move(queue_.front());
  queue_.pop_front();
  return current_.token;
}

std::size_t cXmlPull::Position() const {
  if (!started_ || !parser_) return 0;
  if (finished_) return fed_;
  const XML_Index at = XML_GetCurrentByteIndex(parser_);
  return at > 0 ? static_cast<std::size_t>(at) : 0;
}

std::string cXmlPull::Attribute(const std::string& name) const {
  for (const auto& a : current_.attributes)
    if (a.first == name) return a.second;
  return std::string();
}

bool cXmlPull::HasAttribute(const std::string& name) const {
  for (const auto& a : current_.attributes)
    if (a.first == name) return true;
  return false;
}

std::string cXmlPull::ReadElementText() {
  std::string text;
  int depth = 1;
  while (depth > 0) {
    switch (Next()) {
      case Token::StartElement: ++depth; break;
      case Token::EndElement: --depth; break;
      case Token::Text: text += current_.text; break;
      case Token::End: return text;
    }
  }
  return text;
}
