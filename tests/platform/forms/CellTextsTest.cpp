// Compact cell texts: short texts in place, long ones pooled, the pool rebuilt when overwritten
// texts outweigh the live ones; checked against plain strings.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/forms/CellTexts.h"

namespace {

void ExpectSame(const forms::CellTexts& t, const std::vector<std::string>& m, int step) {
  ASSERT_EQ(t.size(), m.size()) << "step " << step;
  for (std::size_t i = 0; i < m.size(); ++i) {
    ASSERT_EQ(t.View(i), m[i]) << "step " << step << " cell " << i;
    ASSERT_EQ(t.Empty(i), m[i].empty()) << "step " << step << " cell " << i;
  }
}

// Texts around the in-place limit, with every byte value (zeros included), long texts and one
// larger than a pool block, written over and over so that the pool is rebuilt many times.
TEST(CellTexts, EveryTextReadsBackAsWrittenThroughRewritesAndRebuilds) {
  std::mt19937 rng(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  auto text = [&](std::size_t n) {
    std::string s(n, '\0');
    for (char& ch : s) ch = static_cast<char>(pick(0, 255));
    return s;
  };
  forms::CellTexts t;
  std::vector<std::string> m;
  t.resize(500);
  m.assign(500, "");
  for (int step = 0; step < 4000; ++step) {
    const auto i = static_cast<std::size_t>(pick(0, static_cast<int>(m.size()) - 1));
    const int kind = pick(0, 999);
    std::string s;
    if (kind < 1)
      s = std::string(std::size_t{5} << 20, static_cast<char>(pick(0, 255)));  // larger than a pool block
    else if (kind < 500)
      s = text(static_cast<std::size_t>(pick(0, 9)));  // around the in-place limit
    else
      s = text(static_cast<std::size_t>(pick(8, 600)));
    const bool changed = m[i] != s;
    EXPECT_EQ(t.Set(i, s), changed) << "step " << step;
    m[i] = s;
    if (step % 1000 == 999) {
      ExpectSame(t, m, step);
      const std::size_t n = static_cast<std::size_t>(pick(300, 700));
      t.resize(n);
      m.resize(n);
    }
  }
  ExpectSame(t, m, -1);
  // The pool holds at most twice what the cells' long texts take, plus one block.
  std::size_t live = 0;
  for (const auto& s : m) live += s.size() > 7 ? s.size() + 4 : 0;
  EXPECT_LE(t.BytesHeld(), 2 * live + (std::size_t{4} << 20) + t.size() * 8 + 4096);
  t.ClearAll();
  for (auto& s : m) s.clear();
  ExpectSame(t, m, -2);
}

TEST(CellTexts, ShortTextsTakeEightBytesACellAndNoPool) {
  forms::CellTexts t;
  t.resize(100000);
  for (std::size_t i = 0; i < t.size(); ++i) t.Set(i, std::to_string(i % 10000000));
  EXPECT_LE(t.BytesHeld(), 100000u * 8u);
  EXPECT_EQ(t.View(12345), "12345");
}

// Cells move as values (rows sorted or rotated by the grid) and keep their texts.
TEST(CellTexts, CellsMovedAsValuesKeepTheirTexts) {
  forms::CellTexts t;
  t.resize(4);
  t.Set(0, "short");
  t.Set(1, "a rather longer text");
  t.Set(2, "");
  t.Set(3, "another long text here");
  std::swap(t.Raw()[0], t.Raw()[3]);
  std::swap(t.Raw()[1], t.Raw()[2]);
  EXPECT_EQ(t.View(0), "another long text here");
  EXPECT_EQ(t.View(1), "");
  EXPECT_EQ(t.View(2), "a rather longer text");
  EXPECT_EQ(t.View(3), "short");
  forms::CellTexts::Cells arranged(2);
  arranged[0] = t.Raw()[2];
  arranged[1] = t.Raw()[3];
  t.Replace(std::move(arranged));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.View(0), "a rather longer text");
  EXPECT_EQ(t.View(1), "short");
}

}  // namespace
