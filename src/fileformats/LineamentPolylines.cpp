#include "fileformats/LineamentPolylines.h"

#include <algorithm>
#include <cstring>

#include "fileformats/mOrvaneDataFileText.h"
#include "geometry/mOrvaneMain.h"

namespace {

// Before each text: its length below kNumber; kNumber: a float follows; kWide: a four-byte
// length follows.
constexpr unsigned char kNumber = 0xFE, kWide = 0xFF;
constexpr std::size_t kBlock = std::size_t{1} << 20;

}  // namespace

char* LineamentPolylines::Room(std::size_t bytes) {
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < bytes) {
    Block block;
    block.size = std::max(bytes, kBlock);
    block.data.reset(new char[block.size]);
    blocks_.push_back(std::move(block));
  }
  Block& block = blocks_.back();
  char* p = block.data.get() + block.used;
  block.used += bytes;
  return p;
}

void LineamentPolylines::Put(std::string_view text) {
  const bool wide = text.size() >= kNumber;
  char* p = Room(text.size() + (wide ? 5 : 1));
  if (wide) {
    const auto n = static_cast<std::uint32_t>(text.size());
    *p++ = static_cast<char>(kWide);
    std::memcpy(p, &n, sizeof n);
    p += sizeof n;
  } else {
    *p++ = static_cast<char>(text.size());
  }
  if (!text.empty()) std::memcpy(p, text.data(), text.size());
}

void LineamentPolylines::PutNumber(float value) {
  char* p = Room(1 + sizeof value);
  *p = static_cast<char>(kNumber);
  std::memcpy(p + 1, &value, sizeof value);
}

// Unrounded coordinates that read as numbers show as single-precision numbers: the number is held.
void LineamentPolylines::Coordinate(std::string_view text, bool rounded) {
  if (!rounded && !text.empty() && mOrvaneMain::IsNumericText(text))
    PutNumber(mOrvaneMain::SingleFromString(text));
  else
    Put(text);
}

void LineamentPolylines::Begin(bool rounded, std::string_view comment) {
  Record r;
  r.rounded = rounded;
  polylines_.push_back(r);
  Put(comment);
}

void LineamentPolylines::Vertex(std::string_view x, std::string_view y) {
  Record& r = polylines_.back();
  Coordinate(x, r.rounded);
  Coordinate(y, r.rounded);
  if (++r.vertices > 1) ++segments_;
}

std::string_view LineamentPolylines::Cursor::Text() {
  const Block* block = &lines_.blocks_[block_];
  if (at_ == block->used) {
    block = &lines_.blocks_[++block_];
    at_ = 0;
  }
  const char* p = block->data.get() + at_;
  const auto tag = static_cast<unsigned char>(*p);
  std::size_t head = 1, n = tag;
  if (tag == kNumber) {
    n = sizeof(float);
  } else if (tag == kWide) {
    std::uint32_t wide;
    std::memcpy(&wide, p + 1, sizeof wide);
    n = wide;
    head = 5;
  }
  at_ += head + n;
  return {p, head + n};  // with its tag
}

bool LineamentPolylines::Cursor::Next() {
  if (started_) {
    ++polyline_;
  } else {
    started_ = true;
  }
  if (polyline_ >= lines_.polylines_.size()) return false;
  const Record& r = lines_.polylines_[polyline_];
  vertices_ = r.vertices;
  rounded_ = r.rounded;
  const std::string_view comment = Text();
  comment_.assign(comment.substr(static_cast<unsigned char>(comment[0]) == kWide ? 5 : 1));
  return true;
}

// The text of one coordinate: at most seven significant digits with the reading system's
// decimal sign, rounded to 6 decimals first where asked. An empty text gives "0"; a text that is
// no number is kept as read, so that the row's validation marks it.
std::string LineamentPolylines::Cursor::Coordinate() {
  const std::string_view held = Text();
  const auto tag = static_cast<unsigned char>(held[0]);
  if (tag == kNumber) {
    float value;
    std::memcpy(&value, held.data() + 1, sizeof value);
    return mOrvaneMain::SingleToLocaleString(value);
  }
  const std::string text(held.substr(tag == kWide ? 5 : 1));
  if (!rounded_) return text.empty() ? std::string("0") : text;
  return mOrvaneDataFileText::RoundedNumberText(text, 6, "0");
}
