#include "fileformats/cXmlPull.h"

#include <expat.h>

#include <climits>

namespace {

std::string Local(const char* name) {
  std::string s(name);
  const auto colon = s.find(':');
  return colon == std::string::npos ? s : s.substr(colon + 1);
}

}  // namespace

cXmlPull::cXmlPull(const std::string& xml) : xml_(xml) {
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

void cXmlPull::OnText(void* self, const char* text, int length) {
  auto* r = static_cast<cXmlPull*>(self);
  if (r->queue_.empty() || r->queue_.back().token != Token::Text) {
    Event e;
    e.token = Token::Text;
    r->queue_.push_back(std::move(e));
  }
  r->queue_.back().text.append(text, static_cast<std::size_t>(length));
}

// A workbook member never has a document type; one that has may declare entities that swell.
void cXmlPull::OnDoctype(void* self, const char*, const char*, const char*, int) {
  XML_StopParser(static_cast<cXmlPull*>(self)->parser_, XML_FALSE);
}

cXmlPull::Token cXmlPull::Next() {
  // Text is only complete once the tag after it was seen.
  while (!finished_ && (queue_.empty() || (queue_.size() == 1 && queue_.front().token == Token::Text))) {
    XML_Status status;
    if (!started_) {
      started_ = true;
      status = xml_.size() > static_cast<std::size_t>(INT_MAX)
                   ? XML_STATUS_ERROR
                   : XML_Parse(parser_, xml_.data(), static_cast<int>(xml_.size()), XML_TRUE);
    } else {
      status = XML_ResumeParser(parser_);
    }
    if (status == XML_STATUS_ERROR) {
      failed_ = finished_ = true;
      queue_.clear();
    } else if (status == XML_STATUS_OK) {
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
  if (finished_) return xml_.size();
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
