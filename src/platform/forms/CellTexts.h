#pragma once
// The texts of a grid's cells, stored compactly: eight bytes a cell, holding a text of up to
// seven bytes in place and a longer one as a reference into a pool of large blocks shared by all
// cells. A data worksheet of a million rows holds some fifty million cells, nearly all short
// numbers and codes; a std::string each (32 bytes, and a heap block past 15 characters) would
// make cells alone take gigabytes.
//
// A cell is a plain value (Cell): cells can be copied, swapped and rotated as values, and the
// pool keeps their long texts. A long text overwritten or cleared leaves its bytes in the pool
// as garbage; when the garbage outweighs the live texts the pool is rebuilt from the cells.
// Views returned by View stay valid until the next change of any cell.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/LargeBlockAllocator.h"

namespace forms {

class CellTexts {
public:
  // Bytes 0..6 hold a short text and byte 7 its length (0..7); a long text has byte 7 kLong and
  // bytes 0..5 its place in the pool (block number, offset in the block, three bytes each).
  struct Cell {
    std::array<unsigned char, 8> b{};
  };
  using Cells = std::vector<Cell, LargeBlockAllocator<Cell>>;

  std::size_t size() const { return cells_.size(); }
  // New cells are empty; cells cut off give their long texts back.
  void resize(std::size_t n);
  std::string_view View(std::size_t i) const { return View(cells_[i]); }
  std::string Text(std::size_t i) const { return std::string(View(i)); }
  bool Empty(std::size_t i) const { return cells_[i].b[7] == 0; }
  // Writes a text; false when it was already the cell's.
  bool Set(std::size_t i, std::string_view text);
  void Clear(std::size_t i) { Set(i, {}); }
  void ClearAll();

  // The cells themselves, to move, swap or rotate as values (their texts travel with them).
  Cells& Raw() { return cells_; }
  // Takes a new arrangement of these cells (each at most once; the others are given up).
  void Replace(Cells&& cells);
  std::string_view View(const Cell& c) const;

  // Bytes held: cells and pool.
  std::size_t BytesHeld() const;

private:
  static constexpr unsigned char kLong = 0x80;
  static constexpr std::size_t kShort = 7;
  static constexpr std::size_t kBlock = std::size_t{4} << 20;  // a pool block: 4 MB
  static constexpr std::size_t kMaxBlocks = std::size_t{1} << 24;

  // Forgets a cell's long text (counted as garbage).
  void Drop(const Cell& c);
  // Stores a long text in the pool and returns its cell.
  Cell Store(std::string_view text);
  // Rebuilds the pool from the live cells when garbage outweighs them.
  void Collect();

  struct Block {
    std::unique_ptr<char[]> data;
    std::size_t size = 0, used = 0;
  };
  Cells cells_;
  std::vector<Block> blocks_;
  std::size_t live_ = 0, garbage_ = 0;
};

}  // namespace forms
