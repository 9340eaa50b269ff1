#pragma once
// The formats of a grid's cells, as indexes into the grid's palette of formats (0 the default),
// kept by column and, within a column, by chunks of slots (the grid's row slots). A chunk whose
// cells share one format holds that format alone; a chunk whose cells differ holds an index a
// cell, up to the last cell that differs from the chunk's own format. Chunks past a column's end
// hold the default. So a column coloured as a whole (the compiled columns of a worksheet) costs a
// few bytes per thousand rows, and a column never formatted costs nothing; per-cell formats cost
// four bytes a cell only in the chunks where they differ.
//
// Every slot past the grid's last one reads the default: the grid writes only its own slots, and
// DropSlotsFrom resets the slots it cuts off.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace forms {

class GridFormats {
public:
  std::size_t Columns() const { return cols_.size(); }
  // New columns hold the default format.
  void Columns(std::size_t n) { cols_.resize(n); }

  std::uint32_t Get(std::size_t col, std::size_t slot) const {
    const Column& column = cols_[col];
    const std::size_t k = slot / kChunk;
    if (k >= column.size()) return 0;
    const Chunk& chunk = column[k];
    const std::size_t at = slot % kChunk;
    return at < chunk.cells.size() ? chunk.cells[at] : chunk.base;
  }

  // Gives each cell of slots first..last of column col the index map(its index); true when any
  // changed. map is asked once per chunk of one format, else once per cell.
  template <class Map>
  bool Modify(std::size_t col, std::size_t first, std::size_t last, Map&& map);
  // Sets one cell.
  bool Set(std::size_t col, std::size_t slot, std::uint32_t index) {
    return Modify(col, slot, slot, [index](std::uint32_t) { return index; });
  }
  // Resets the cells of a slot in every column to the default.
  void ClearSlot(std::size_t slot);
  // Resets the cells of slot `from` and every later one, giving back the chunks past it.
  void DropSlotsFrom(std::size_t from);
  // Resets every cell; the columns give back their chunks.
  void ClearAll();
  // Moves a column to position `to`, the columns between shifting by one.
  void MoveColumn(std::size_t from, std::size_t to);

  // Bytes held by the chunks.
  std::size_t BytesHeld() const;

  static constexpr std::size_t kChunk = 1024;  // slots a chunk

private:
  struct Chunk {
    std::uint32_t base = 0;              // the format of the cells past `cells`
    std::vector<std::uint32_t> cells;    // the first cells, where they differ
  };
  using Column = std::vector<Chunk>;

  // Gives a chunk whose cells all hold one format that format alone.
  static void Settle(Chunk& chunk);

  std::vector<Column> cols_;
};

template <class Map>
bool GridFormats::Modify(std::size_t col, std::size_t first, std::size_t last, Map&& map) {
  Column& column = cols_[col];
  bool changed = false;
  for (std::size_t k = first / kChunk; k <= last / kChunk; ++k) {
    const std::size_t lo = std::max(first, k * kChunk) - k * kChunk;
    const std::size_t hi = std::min(last, k * kChunk + kChunk - 1) - k * kChunk;
    if (k >= column.size()) {
      // Past the column's end: default cells, which stay so unless map changes the default.
      if (map(std::uint32_t{0}) == 0) continue;
      column.resize(k + 1);
    }
    Chunk& chunk = column[k];
    if (lo == 0 && hi == kChunk - 1) {
      // The whole chunk: the cells held one by one, the rest through the chunk's own format.
      for (std::uint32_t& cell : chunk.cells) {
        const std::uint32_t to = map(cell);
        changed |= to != cell;
        cell = to;
      }
      const std::uint32_t base = map(chunk.base);
      changed |= base != chunk.base;
      chunk.base = base;
      Settle(chunk);
      continue;
    }
    for (std::size_t at = lo; at <= hi; ++at) {
      const std::uint32_t from = at < chunk.cells.size() ? chunk.cells[at] : chunk.base;
      const std::uint32_t to = map(from);
      if (to == from) continue;
      if (at >= chunk.cells.size()) chunk.cells.resize(at + 1, chunk.base);
      chunk.cells[at] = to;
      changed = true;
    }
    // A chunk filled cell by cell to its end, or written over all the cells it holds apart, may
    // hold one format throughout.
    if (hi == kChunk - 1 || (lo == 0 && hi + 1 >= chunk.cells.size())) Settle(chunk);
  }
  return changed;
}

}  // namespace forms
