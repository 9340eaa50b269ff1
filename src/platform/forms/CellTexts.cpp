#include "platform/forms/CellTexts.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace forms {

namespace {

std::size_t Get3(const unsigned char* p) {
  return std::size_t{p[0]} | (std::size_t{p[1]} << 8) | (std::size_t{p[2]} << 16);
}

void Put3(unsigned char* p, std::size_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
  p[2] = static_cast<unsigned char>(v >> 16);
}

constexpr std::size_t kPrefix = 4;  // a long text's length, before its bytes in the pool

}  // namespace

std::string_view CellTexts::View(const Cell& c) const {
  if (c.b[7] != kLong) return {reinterpret_cast<const char*>(c.b.data()), c.b[7]};
  const Block& block = blocks_[Get3(c.b.data())];
  const char* p = block.data.get() + Get3(c.b.data() + 3);
  std::uint32_t n;
  std::memcpy(&n, p, kPrefix);
  return {p + kPrefix, n};
}

void CellTexts::resize(std::size_t n) {
  for (std::size_t i = n; i < cells_.size(); ++i) Drop(cells_[i]);
  cells_.resize(n);
  Collect();
}

void CellTexts::Drop(const Cell& c) {
  if (c.b[7] != kLong) return;
  const std::size_t n = View(c).size() + kPrefix;
  live_ -= n;
  garbage_ += n;
}

CellTexts::Cell CellTexts::Store(std::string_view text) {
  if (text.size() > 0xFFFFFFFFu) throw std::length_error("cell text longer than 4 GB");
  const std::size_t need = text.size() + kPrefix;
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < need) {
    if (blocks_.size() >= kMaxBlocks) throw std::length_error("cell text pool full");
    Block block;
    block.size = std::max(need, kBlock);
    block.data.reset(new char[block.size]);
    blocks_.push_back(std::move(block));
  }
  Block& block = blocks_.back();
  const std::size_t offset = block.used;
  const auto n = static_cast<std::uint32_t>(text.size());
  std::memcpy(block.data.get() + offset, &n, kPrefix);
  std::memcpy(block.data.get() + offset + kPrefix, text.data(), text.size());
  block.used += need;
  live_ += need;
  Cell c;
  Put3(c.b.data(), blocks_.size() - 1);
  Put3(c.b.data() + 3, offset);  // a block of more than 4 MB holds one text, at offset 0
  c.b[7] = kLong;
  return c;
}

bool CellTexts::Set(std::size_t i, std::string_view text) {
  Cell& c = cells_[i];
  if (View(c) == text) return false;
  Drop(c);
  if (text.size() <= kShort) {
    Cell s;
    if (!text.empty()) std::memcpy(s.b.data(), text.data(), text.size());
    s.b[7] = static_cast<unsigned char>(text.size());
    c = s;
  } else {
    c = Store(text);
  }
  Collect();
  return true;
}

void CellTexts::Replace(Cells&& cells) {
  cells_.swap(cells);
  Cells().swap(cells);
  std::size_t pooled = 0;
  for (const Block& b : blocks_) pooled += b.used;
  live_ = 0;
  for (const Cell& c : cells_)
    if (c.b[7] == kLong) live_ += View(c).size() + kPrefix;
  garbage_ = pooled - live_;
  Collect();
}

void CellTexts::ClearAll() {
  std::fill(cells_.begin(), cells_.end(), Cell{});
  blocks_.clear();
  live_ = garbage_ = 0;
}

void CellTexts::Collect() {
  if (garbage_ <= live_ || garbage_ < kBlock) return;
  if (live_ == 0) {
    blocks_.clear();
    garbage_ = 0;
    return;
  }
  std::vector<Block> old;
  old.swap(blocks_);
  live_ = garbage_ = 0;
  for (Cell& c : cells_) {
    if (c.b[7] != kLong) continue;
    const Block& block = old[Get3(c.b.data())];
    const char* p = block.data.get() + Get3(c.b.data() + 3);
    std::uint32_t n;
    std::memcpy(&n, p, kPrefix);
    c = Store({p + kPrefix, n});
  }
}

std::size_t CellTexts::BytesHeld() const {
  std::size_t bytes = cells_.capacity() * sizeof(Cell);
  for (const Block& b : blocks_) bytes += b.size;
  return bytes;
}

}  // namespace forms
