#pragma once
// The texts of a grid's cells, stored compactly: eight bytes a cell, holding a text of up to
// seven bytes in place and a longer one as a reference into a pool of large blocks shared by all
// cells. A data worksheet of a million rows has some fifty million cells, nearly all short
// numbers and codes or empty; a std::string each (32 bytes, and a heap block past 15
// characters) would make cells alone take gigabytes.
//
// Cells are kept by column and, within a column, by chunks of slots (the grid's row slots). A
// chunk holds its cells up to the last one written, the cells past it reading the chunk's own
// text (empty, or a short text every cell of the chunk held when its last cell was written);
// chunks past a column's end read empty. So a column never written costs nothing, one written in
// its first rows only (a header) costs those rows, and one holding the same short text on every
// row (a data type, a weight) costs a cell per thousand rows. A worksheet whose rows fill a dozen
// of its fifty columns holds at most a dozen cells a row.
//
// A long text overwritten or cleared leaves its bytes in the pool as garbage; when the garbage
// outweighs the live texts the pool is rebuilt from the cells. Views returned by View stay valid
// until the next change of any cell.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class CellTexts {
public:
  // Bytes 0..6 hold a short text and byte 7 its length (0..7); a long text has byte 7 kLong and
  // bytes 0..5 its place in the pool (block number, offset in the block, three bytes each).
  struct Cell {
    std::array<unsigned char, 8> b{};
  };
  using Cells = std::vector<Cell>;

  std::size_t Columns() const { return cols_.size(); }
  // New columns are empty; columns cut off give their long texts back.
  void Columns(std::size_t n);

  std::string_view View(std::size_t col, std::size_t slot) const { return View(At(col, slot)); }
  std::string Text(std::size_t col, std::size_t slot) const { return std::string(View(col, slot)); }
  bool Empty(std::size_t col, std::size_t slot) const { return At(col, slot).b[7] == 0; }
  // Writes a text; false when it was already the cell's.
  bool Set(std::size_t col, std::size_t slot, std::string_view text);
  // Empties the cells of a slot in every column.
  void ClearSlot(std::size_t slot);
  // Empties the cells of slot `from` and every later one, giving back what columns hold for them.
  void DropSlotsFrom(std::size_t from);
  // Empties every cell; the columns give back their cells.
  void ClearAll();
  // Moves a column to position `to`, the columns between shifting by one.
  void MoveColumn(std::size_t from, std::size_t to);

  // Cells column col holds one by one.
  std::size_t CellsHeld(std::size_t col) const;
  // Bytes held: cells and pool.
  std::size_t BytesHeld() const;

private:
  static constexpr unsigned char kLong = 0x80;
  static constexpr std::size_t kShort = 7;
  static constexpr std::size_t kBlock = std::size_t{4} << 20;  // a pool block: 4 MB
  static constexpr std::size_t kMaxBlocks = std::size_t{1} << 24;

  static constexpr std::size_t kChunk = 1024;  // slots a chunk

  struct Chunk {
    Cell base;    // the cells past `cells`: empty or a short text
    Cells cells;  // the first cells, up to the last one written
  };
  using Column = std::vector<Chunk>;

  const Cell& At(std::size_t col, std::size_t slot) const {
    static const Cell kEmpty{};
    const Column& column = cols_[col];
    const std::size_t k = slot / kChunk;
    if (k >= column.size()) return kEmpty;
    const Chunk& chunk = column[k];
    const std::size_t at = slot % kChunk;
    return at < chunk.cells.size() ? chunk.cells[at] : chunk.base;
  }
  // Gives a chunk whose cells all hold one short text that text alone.
  static void Settle(Chunk& chunk);
  std::string_view View(const Cell& c) const;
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
  std::vector<Column> cols_;
  std::vector<Block> blocks_;
  std::size_t live_ = 0, garbage_ = 0;
};

}  // namespace forms
