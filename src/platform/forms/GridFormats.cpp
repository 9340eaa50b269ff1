#include "platform/forms/GridFormats.h"
#include "platform/forms/MoveElement.h"

namespace forms {

void GridFormats::Settle(Chunk& chunk) {
  if (chunk.cells.empty()) return;
  // Cells past `cells` hold base: one format throughout when every cell held is base, or when
  // the cells reach the chunk's end and all hold the same.
  const std::uint32_t one = chunk.cells.size() == kChunk ? chunk.cells.front() : chunk.base;
  if (std::any_of(chunk.cells.begin(), chunk.cells.end(), [one](std::uint32_t c) { return c != one; })) return;
  chunk.base = one;
  std::vector<std::uint32_t>().swap(chunk.cells);
}

void GridFormats::ClearSlot(std::size_t slot) {
  for (std::size_t c = 0; c < cols_.size(); ++c) Set(c, slot, 0);
}

void GridFormats::DropSlotsFrom(std::size_t from) {
  const std::size_t k = from / kChunk, at = from % kChunk;
  for (Column& column : cols_) {
    if (k >= column.size()) continue;
    if (at == 0) {
      column.resize(k);
      continue;
    }
    column.resize(k + 1);
    // The chunk keeps its first `at` cells; the others read the default again.
    Chunk& chunk = column[k];
    if (chunk.base != 0) {
      chunk.cells.resize(at, chunk.base);
      chunk.base = 0;
    } else if (chunk.cells.size() > at) {
      chunk.cells.resize(at);
    }
    Settle(chunk);
  }
}

void GridFormats::ClearAll() {
  for (Column& column : cols_) Column().swap(column);
}

void GridFormats::MoveColumn(std::size_t from, std::size_t to) { MoveElement(cols_, from, to); }

std::size_t GridFormats::BytesHeld() const {
  std::size_t bytes = cols_.capacity() * sizeof(Column);
  for (const Column& column : cols_) {
    bytes += column.capacity() * sizeof(Chunk);
    for (const Chunk& chunk : column) bytes += chunk.cells.capacity() * sizeof(std::uint32_t);
  }
  return bytes;
}

}  // namespace forms
