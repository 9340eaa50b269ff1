// Compact cell texts: short texts in place, long ones pooled, the pool rebuilt when overwritten
// texts outweigh the live ones, cells kept by column up to where each was written; checked
// against plain strings.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/forms/CellTexts.h"

namespace {

using Texts = std::vector<std::vector<std::string>>;  // columns of slots

void ExpectSame(const forms::CellTexts& t, const Texts& m, std::size_t slots, int step) {
  ASSERT_EQ(t.Columns(), m.size()) << "step " << step;
  for (std::size_t c = 0; c < m.size(); ++c)
    for (std::size_t s = 0; s < slots; ++s) {
      const std::string& e = s < m[c].size() ? m[c][s] : std::string();
      ASSERT_EQ(t.View(c, s), e) << "step " << step << " cell " << c << "," << s;
      ASSERT_EQ(t.Empty(c, s), e.empty()) << "step " << step << " cell " << c << "," << s;
    }
}

// Texts around the in-place limit and the one-byte length limit of the pool, with every byte
// value (zeros included), long texts and one larger than a pool block, written over and over so
// that the pool is rebuilt many times; slots cleared and dropped, columns added and cut off.
TEST(CellTexts, EveryTextReadsBackAsWrittenThroughRewritesAndRebuilds) {
  std::mt19937 rng(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto text = [&](std::size_t n) {
    std::string s(n, '\0');
    for (char& ch : s) ch = static_cast<char>(pick(0, 255));
    return s;
  };
  forms::CellTexts t;
  t.Columns(5);
  Texts m(5, std::vector<std::string>(100));
  std::size_t slots = 100;
  for (int step = 0; step < 4000; ++step) {
    const auto c = static_cast<std::size_t>(pick(0, static_cast<int>(m.size()) - 1));
    const auto s = static_cast<std::size_t>(pick(0, static_cast<int>(slots) - 1));
    const int kind = pick(0, 999);
    std::string v;
    if (kind < 1)
      v = std::string(std::size_t{5} << 20, static_cast<char>(pick(0, 255)));  // larger than a pool block
    else if (kind < 400)
      v = text(static_cast<std::size_t>(pick(0, 9)));  // around the in-place limit
    else if (kind < 500)
      v = text(static_cast<std::size_t>(pick(250, 260)));  // around the one-byte length
    else
      v = text(static_cast<std::size_t>(pick(8, 600)));
    if (m[c].size() < slots) m[c].resize(slots);
    const bool changed = m[c][s] != v;
    EXPECT_EQ(t.Set(c, s, v), changed) << "step " << step;
    m[c][s] = v;
    if (step % 500 == 499) {
      ExpectSame(t, m, slots, step);
      const int what = pick(0, 2);
      if (what == 0) {  // slots from some point on dropped, then made again
        const auto from = static_cast<std::size_t>(pick(0, static_cast<int>(slots)));
        t.DropSlotsFrom(from);
        for (auto& col : m)
          if (col.size() > from) col.resize(from);
        slots = static_cast<std::size_t>(pick(50, 150));
      } else if (what == 1) {  // one slot emptied in every column
        const auto slot = static_cast<std::size_t>(pick(0, static_cast<int>(slots) - 1));
        t.ClearSlot(slot);
        for (auto& col : m)
          if (slot < col.size()) col[slot].clear();
      } else {  // columns cut off or added
        const auto n = static_cast<std::size_t>(pick(2, 7));
        t.Columns(n);
        m.resize(n);
      }
    }
  }
  ExpectSame(t, m, slots, -1);
  // The pool holds at most twice what the cells' long texts take, plus one block; the columns
  // at most twice the cells written (they grow by doubling).
  std::size_t live = 0, cells = 0;
  for (const auto& col : m) {
    for (const auto& s : col) live += s.size() > 7 ? s.size() + 5 : 0;
    cells += col.size();
  }
  EXPECT_LE(t.BytesHeld(), 2 * live + (std::size_t{4} << 20) + 2 * cells * 8 + 4096);
  t.ClearAll();
  for (auto& col : m) col.clear();
  ExpectSame(t, m, slots, -2);
  EXPECT_LE(t.BytesHeld(), 4096u);
}

TEST(CellTexts, ShortTextsTakeEightBytesACellAndNoPool) {
  forms::CellTexts t;
  t.Columns(1);
  for (std::size_t i = 0; i < 100000; ++i) t.Set(0, i, std::to_string(i % 10000000));
  // Eight bytes a cell, and a few bytes a chunk of a thousand.
  EXPECT_LE(t.BytesHeld(), 100000u * 8u + 100u * 64u + 4096u);
  EXPECT_EQ(t.View(0, 12345), "12345");
}

// A column holds cells only where it was written, by chunks of a thousand slots up to the last
// one written in each; the others read empty and cost nothing, whatever the slot asked for. A
// chunk holding one short text throughout holds it once.
TEST(CellTexts, ColumnsHoldCellsOnlyWhereTheyWereWritten) {
  forms::CellTexts t;
  t.Columns(5);
  t.Set(1, 0, "header");
  t.Set(2, 5000, "late and long enough to be pooled");
  t.Set(3, 10, "");  // an empty text writes nothing
  EXPECT_EQ(t.CellsHeld(0), 0u);
  EXPECT_EQ(t.CellsHeld(1), 1u);
  EXPECT_GE(t.CellsHeld(2), 1u);
  EXPECT_LE(t.CellsHeld(2), 1024u);
  EXPECT_EQ(t.CellsHeld(3), 0u);
  EXPECT_EQ(t.View(0, 1000000), "");
  EXPECT_TRUE(t.Empty(2, 4999));
  EXPECT_EQ(t.View(2, 5000), "late and long enough to be pooled");
  t.DropSlotsFrom(3000);
  EXPECT_EQ(t.CellsHeld(2), 0u);
  EXPECT_EQ(t.View(2, 5000), "");
  EXPECT_EQ(t.CellsHeld(1), 1u);

  // The same short text on 10,000 slots: a cell a chunk. One cell changed, then the slots cut
  // in a chunk's middle and made again: the changed cell and the cut ones read as they should.
  for (std::size_t s = 0; s < 10000; ++s) t.Set(4, s, "12");
  EXPECT_LE(t.CellsHeld(4), 10000u % 1024u);
  EXPECT_TRUE(t.Set(4, 2000, "P"));
  EXPECT_FALSE(t.Set(4, 2001, "12"));
  EXPECT_EQ(t.View(4, 2000), "P");
  EXPECT_EQ(t.View(4, 1999), "12");
  EXPECT_EQ(t.View(4, 2047), "12");
  t.DropSlotsFrom(1500);
  EXPECT_EQ(t.View(4, 1499), "12");
  for (std::size_t s : {1500u, 2000u, 2047u, 9999u}) EXPECT_EQ(t.View(4, s), "") << s;
  t.ClearSlot(100);
  EXPECT_EQ(t.View(4, 100), "");
  EXPECT_EQ(t.View(4, 101), "12");
}

// Columns move as wholes and keep their texts, long ones included.
TEST(CellTexts, ColumnsMovedKeepTheirTexts) {
  forms::CellTexts t;
  t.Columns(4);
  for (std::size_t c = 0; c < 4; ++c) {
    t.Set(c, 0, "c" + std::to_string(c));
    t.Set(c, 2, "a rather longer text of column " + std::to_string(c));
  }
  t.MoveColumn(0, 3);  // 1 2 3 0
  t.MoveColumn(3, 1);  // 1 0 2 3
  const std::size_t expected[] = {1, 0, 2, 3};
  for (std::size_t c = 0; c < 4; ++c) {
    EXPECT_EQ(t.View(c, 0), "c" + std::to_string(expected[c]));
    EXPECT_EQ(t.View(c, 1), "");
    EXPECT_EQ(t.View(c, 2), "a rather longer text of column " + std::to_string(expected[c]));
  }
}

}  // namespace
