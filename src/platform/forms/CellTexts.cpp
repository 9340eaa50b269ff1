/*
 * Stores grid texts as eight-byte cells, short ones in place and long ones in a shared pool of
 * blocks. Set replaces a cell, counts the old text as garbage through Drop, and puts a long new
 * one into the pool through Store. Settle folds a uniform chunk into its base text, and Collect
 * rebuilds the pool once garbage prevails. The live and garbage counters tie these together, so
 * code that discards cells must call Drop first and Collect last.
 */
#include "platform/forms/CellTexts.h"
#include "platform/forms/MoveElement.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace forms {

namespace {

// Low byte first: 0x010203 is held as 03 02 01. Three bytes reach 16777215, enough for the highest
// block number and for offsets within a 4 MB block.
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

// A text of 254 bytes takes 255 in the pool; one of 255 bytes takes 260, since the byte 255 is the
// marker for the wide form.
std::size_t PrefixSize(std::size_t n) { return n < kWideLength ? 1 : 5; }

std::string_view PooledText(const char* p) {
  const auto first = static_cast<unsigned char>(*p);
  if (first != kWideLength) return {p + 1, first};
  std::uint32_t n;
  // Copied rather than read through a pointer, because texts are packed and the length may be
  // unaligned.
  std::memcpy(&n, p + 1, sizeof n);
  return {p + 5, n};
}

}  // namespace

// A short text's view points into the cell itself, so it ends when the cell is overwritten or its
// vector moves.
std::string_view CellTexts::View(const Cell& c) const {
  if (c.b[7] != kLong) return {reinterpret_cast<const char*>(c.b.data()), c.b[7]};
  const Block& block = blocks_[Get3(c.b.data())];
  return PooledText(block.data.get() + Get3(c.b.data() + 3));
}

void CellTexts::Columns(std::size_t n) {
  for (std::size_t c = n; c < cols_.size(); ++c)
    for (const Chunk& chunk : cols_[c])
      for (const Cell& cell : chunk.cells) Drop(cell);
  cols_.resize(n);
  Collect();
}

// Only the counters change: a text of 20 bytes moves 21 from live to garbage. The caller must then
// overwrite or discard the cell, or it would be counted twice.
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
  // Only the last block is tried; room left at the end of earlier ones stays unused until a
  // rebuild.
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
  // Besides saving work, this keeps an empty text written to an untouched slot from creating
  // chunks.
  if (View(col, slot) == text) return false;
  Column& column = cols_[col];
  // Slot 2500 is cell 452 of chunk 2.
  const std::size_t k = slot / kChunk, at = slot % kChunk;
  if (k >= column.size()) column.resize(k + 1);
  Chunk& chunk = column[k];
  // Cells up to the written one are filled with the base text, so they read as before. In a chunk
  // folded to "1", writing "2" at cell 5 creates cells 0 to 4 as "1", while those from 6 on still
  // read the base.
  if (at >= chunk.cells.size()) {
    // Past the first chunk, a chunk written takes room for all its cells at once (rows are
    // mostly filled in order); the first grows as it is filled (a header row, a small grid).
    if (k > 0 && chunk.cells.capacity() == 0) chunk.cells.reserve(kChunk);
    if (at == chunk.cells.size())
      chunk.cells.push_back(chunk.base);
    else
      chunk.cells.resize(at + 1, chunk.base);
  }
  Cell& c = chunk.cells[at];
  Drop(c);
  if (text.size() <= kShort) {
    // Unused bytes stay zero, so equal short texts have equal cells, which Settle's comparison
    // relies on.
    Cell s;
    if (!text.empty()) std::memcpy(s.b.data(), text.data(), text.size());
    s.b[7] = static_cast<unsigned char>(text.size());
    c = s;
  } else {
    c = Store(text);
  }
  if (at == kChunk - 1) Settle(chunk);
  // Must follow the assignment, as a rebuild copies whatever the cells hold and would bring the
  // dropped text back as live.
  Collect();
  return true;
}

void CellTexts::Settle(Chunk& chunk) {
  // Written up to its last cell and holding one short text throughout: that text alone.
  const Cell first = chunk.cells.front();
  // A long text may not become the base: Drop and Collect are applied to the cells alone and would
  // miss it.
  if (chunk.cells.size() != kChunk || first.b[7] == kLong) return;
  for (const Cell& c : chunk.cells)
    if (c.b != first.b) return;
  chunk.base = first;
  // Swapping with an empty vector frees the memory, which clear() would keep.
  Cells().swap(chunk.cells);
}

void CellTexts::ClearSlot(std::size_t slot) {
  for (std::size_t c = 0; c < cols_.size(); ++c) Set(c, slot, {});
}

void CellTexts::DropSlotsFrom(std::size_t from) {
  const std::size_t k = from / kChunk, at = from % kChunk;
  for (Column& column : cols_) {
    if (k >= column.size()) continue;
    for (std::size_t j = k; j < column.size(); ++j) {
      const Chunk& chunk = column[j];
      // From slot 2500 on, chunk 2 is dropped from cell 452 and later chunks from cell 0.
      for (std::size_t i = j == k ? at : 0; i < chunk.cells.size(); ++i) Drop(chunk.cells[i]);
    }
    if (at == 0) {
      column.resize(k);
      continue;
    }
    // The chunk keeps its first `at` cells; the others read empty again.
    column.resize(k + 1);
    Chunk& chunk = column[k];
    if (chunk.base.b[7] != 0) {
      // This may also lengthen the vector: a folded chunk cut at 100 gets 100 cells of its text
      // before the base becomes empty.
      chunk.cells.resize(at, chunk.base);
      chunk.base = Cell{};
    } else if (chunk.cells.size() > at) {
      chunk.cells.resize(at);
    }
  }
  Collect();
}

void CellTexts::ClearAll() {
  // The number of columns stays; only their contents go.
  for (Column& column : cols_) Column().swap(column);
  blocks_.clear();
  live_ = garbage_ = 0;
}

void CellTexts::MoveColumn(std::size_t from, std::size_t to) { MoveElement(cols_, from, to); }

void CellTexts::Collect() {
  // Both limits must be passed: with 1 MB live, 3 MB of garbage waits for the 4 MB minimum; with 5
  // MB live, 6 MB starts a rebuild.
  if (garbage_ <= live_ || garbage_ < kBlock) return;
  if (live_ == 0) {
    blocks_.clear();
    garbage_ = 0;
    return;
  }
  std::vector<Block> old;
  // The old blocks must outlive the loop, since each text is copied out of them into new ones.
  // Store counts the live bytes afresh.
  old.swap(blocks_);
  live_ = garbage_ = 0;
  for (Column& column : cols_)
    for (Chunk& chunk : column)
      for (Cell& c : chunk.cells) {
        if (c.b[7] != kLong) continue;
        const Block& block = old[Get3(c.b.data())];
        c = Store(PooledText(block.data.get() + Get3(c.b.data() + 3)));
      }
}

std::size_t CellTexts::CellsHeld(std::size_t col) const {
  std::size_t n = 0;
  for (const Chunk& chunk : cols_[col]) n += chunk.cells.size();
  return n;
}

// Counts reserved capacity and whole blocks, not just the part in use.
std::size_t CellTexts::BytesHeld() const {
  std::size_t bytes = cols_.capacity() * sizeof(Column);
  for (const Column& column : cols_) {
    bytes += column.capacity() * sizeof(Chunk);
    for (const Chunk& chunk : column) bytes += chunk.cells.capacity() * sizeof(Cell);
  }
  for (const Block& b : blocks_) bytes += b.size;
  return bytes;
}

}  // namespace forms
