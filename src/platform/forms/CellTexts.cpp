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

// A long text's length goes before its bytes in the pool: one byte below 255, else a byte 255
// and four bytes.
constexpr unsigned char kWideLength = 0xFF;

std::size_t PrefixSize(std::size_t n) { return n < kWideLength ? 1 : 5; }

std::string_view PooledText(const char* p) {
  const auto first = static_cast<unsigned char>(*p);
  if (first != kWideLength) return {p + 1, first};
  std::uint32_t n;
  std::memcpy(&n, p + 1, sizeof n);
  return {p + 5, n};
}

}  // namespace

std::string_view CellTexts::View(const Cell& c) const {
  if (c.b[7] != kLong) return {reinterpret_cast<const char*>(c.b.data()), c.b[7]};
  const Block& block = blocks_[Get3(c.b.data())];
  return PooledText(block.data.get() + Get3(c.b.data() + 3));
}

void CellTexts::Columns(std::size_t n) {
  for (std::size_t c = n; c < cols_.size(); ++c)
    for (const Cell& cell : cols_[c]) Drop(cell);
  cols_.resize(n);
  Collect();
}

void CellTexts::Drop(const Cell& c) {
  if (c.b[7] != kLong) return;
  const std::size_t n = View(c).size();
  live_ -= n + PrefixSize(n);
  garbage_ += n + PrefixSize(n);
}

CellTexts::Cell CellTexts::Store(std::string_view text) {
  if (text.size() > 0xFFFFFFFFu) throw std::length_error("cell text longer than 4 GB");
  const std::size_t prefix = PrefixSize(text.size());
  const std::size_t need = text.size() + prefix;
  if (blocks_.empty() || blocks_.back().size - blocks_.back().used < need) {
    if (blocks_.size() >= kMaxBlocks) throw std::length_error("cell text pool full");
    Block block;
    block.size = std::max(need, kBlock);
    block.data.reset(new char[block.size]);
    blocks_.push_back(std::move(block));
  }
  Block& block = blocks_.back();
  const std::size_t offset = block.used;
  char* p = block.data.get() + offset;
  if (prefix == 1) {
    *p = static_cast<char>(text.size());
  } else {
    const auto n = static_cast<std::uint32_t>(text.size());
    *p = static_cast<char>(kWideLength);
    std::memcpy(p + 1, &n, sizeof n);
  }
  std::memcpy(p + prefix, text.data(), text.size());
  block.used += need;
  live_ += need;
  Cell c;
  Put3(c.b.data(), blocks_.size() - 1);
  Put3(c.b.data() + 3, offset);  // a block of more than 4 MB holds one text, at offset 0
  c.b[7] = kLong;
  return c;
}

bool CellTexts::Set(std::size_t col, std::size_t slot, std::string_view text) {
  Cells& cells = cols_[col];
  if (slot >= cells.size()) {
    if (text.empty()) return false;
    cells.resize(slot + 1);
  }
  Cell& c = cells[slot];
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

void CellTexts::ClearSlot(std::size_t slot) {
  for (Cells& cells : cols_) {
    if (slot >= cells.size()) continue;
    Drop(cells[slot]);
    cells[slot] = Cell{};
  }
  Collect();
}

void CellTexts::DropSlotsFrom(std::size_t from) {
  for (Cells& cells : cols_) {
    if (from >= cells.size()) continue;
    for (std::size_t s = from; s < cells.size(); ++s) Drop(cells[s]);
    cells.resize(from);
  }
  Collect();
}

void CellTexts::ClearAll() {
  for (Cells& cells : cols_) Cells().swap(cells);
  blocks_.clear();
  live_ = garbage_ = 0;
}

void CellTexts::MoveColumn(std::size_t from, std::size_t to) {
  if (from == to) return;
  const auto f = cols_.begin() + static_cast<std::ptrdiff_t>(from);
  const auto t = cols_.begin() + static_cast<std::ptrdiff_t>(to);
  if (from < to)
    std::rotate(f, f + 1, t + 1);
  else
    std::rotate(t, f, f + 1);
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
  for (Cells& cells : cols_)
    for (Cell& c : cells) {
      if (c.b[7] != kLong) continue;
      const Block& block = old[Get3(c.b.data())];
      c = Store(PooledText(block.data.get() + Get3(c.b.data() + 3)));
    }
}

std::size_t CellTexts::BytesHeld() const {
  std::size_t bytes = cols_.capacity() * sizeof(Cells);
  for (const Cells& cells : cols_) bytes += cells.capacity() * sizeof(Cell);
  for (const Block& b : blocks_) bytes += b.size;
  return bytes;
}

}  // namespace forms
