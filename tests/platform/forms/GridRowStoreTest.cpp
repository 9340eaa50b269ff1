// Rows reach their cells through slots: a long run of row insertions, removals, resizes, sorts
// and moves, checked after each step against a plain model of the rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/forms/Grid.h"

namespace {

struct ModelRow {
  std::vector<std::string> text;
  std::vector<bool> bold;
  int height = forms::Grid::kDefaultRowHeight;
  long data = 0;
};

struct Model {
  int cols = 0;
  std::vector<ModelRow> rows;
  ModelRow Blank() const {
    ModelRow r;
    r.text.assign(static_cast<size_t>(cols), "");
    r.bold.assign(static_cast<size_t>(cols), false);
    return r;
  }
};

void ExpectSame(const forms::Grid& g, const Model& m, int step) {
  ASSERT_EQ(g.Rows(), static_cast<int>(m.rows.size())) << "step " << step;
  ASSERT_EQ(g.Cols(), m.cols) << "step " << step;
  for (int r = 0; r < g.Rows(); ++r) {
    const ModelRow& mr = m.rows[static_cast<size_t>(r)];
    ASSERT_EQ(g.RowHeight(r), mr.height) << "step " << step << " row " << r;
    ASSERT_EQ(g.RowData(r), mr.data) << "step " << step << " row " << r;
    for (int c = 0; c < g.Cols(); ++c) {
      ASSERT_EQ(g.TextMatrix(r, c), mr.text[static_cast<size_t>(c)])
          << "step " << step << " cell " << r << "," << c;
      ASSERT_EQ(g.Format(r, c).bold, mr.bold[static_cast<size_t>(c)])
          << "step " << step << " cell " << r << "," << c;
    }
  }
}

TEST(GridRowStore, EveryRowOperationKeepsEachRowWhole) {
  forms::Grid g;
  g.Cols(4);
  g.Rows(3);
  Model m;
  m.cols = 4;
  m.rows.assign(3, m.Blank());
  std::mt19937 rng(13);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  int serial = 0;

  for (int step = 0; step < 600; ++step) {
    const int rows = g.Rows(), fixed = g.FixedRows();
    const int op = pick(0, 11);
    if (op <= 2) {  // a row added somewhere, its texts given
      const int at = pick(fixed, rows);
      const std::string a = std::to_string(++serial), b = std::to_string(pick(0, 50));
      g.AddItem("n" + a + "\t" + b + "\tx" + a, at);
      ModelRow r = m.Blank();
      r.text[0] = "n" + a;
      if (m.cols > 1) r.text[1] = b;
      if (m.cols > 2) r.text[2] = "x" + a;
      m.rows.insert(m.rows.begin() + at, r);
    } else if (op == 3 && rows - 1 > fixed) {  // a row removed
      const int at = pick(fixed, rows - 1);
      g.RemoveItem(at);
      m.rows.erase(m.rows.begin() + at);
    } else if (op == 4) {  // rows cut off or added at the end
      const int n = std::max(fixed + 1, rows + pick(-4, 4));
      g.Rows(n);
      m.rows.resize(static_cast<size_t>(n), m.Blank());
    } else if (op == 5 && rows > fixed + 1) {  // sorted on column 1 (empty keys first)
      g.Row(fixed);
      g.Col(1);
      g.Sort(forms::flexSortGenericAscending);
      auto key = [](const ModelRow& r) {
        return r.text[1].empty() ? -1 : std::stoi(r.text[1]);
      };
      std::stable_sort(m.rows.begin() + fixed, m.rows.end(),
                       [&](const ModelRow& x, const ModelRow& y) { return key(x) < key(y); });
    } else if (op == 6 && rows > fixed + 1) {  // a row moved
      const int from = pick(fixed, rows - 1), to = pick(fixed, rows - 1);
      g.RowPosition(from, to);
      ModelRow moved = m.rows[static_cast<size_t>(from)];
      m.rows.erase(m.rows.begin() + from);
      m.rows.insert(m.rows.begin() + to, moved);
    } else if (op == 7 && step % 5 == 0) {  // columns added or cut off (at least the key column)
      const int n = std::max(3, m.cols + pick(-1, 2));
      g.Cols(n);
      m.cols = n;
      for (auto& r : m.rows) {
        r.text.resize(static_cast<size_t>(n));
        r.bold.resize(static_cast<size_t>(n), false);
      }
    } else if (op == 8 && m.cols > 3) {  // a column moved (not the key column)
      const int from = pick(2, m.cols - 1), to = pick(2, m.cols - 1);
      g.ColPosition(from, to);
      for (auto& r : m.rows) {
        const std::string t = r.text[static_cast<size_t>(from)];
        r.text.erase(r.text.begin() + from);
        r.text.insert(r.text.begin() + to, t);
        const bool b = r.bold[static_cast<size_t>(from)];
        r.bold.erase(r.bold.begin() + from);
        r.bold.insert(r.bold.begin() + to, b);
      }
    } else if (op == 9 && rows > fixed) {  // a cell written and made bold
      const int r = pick(fixed, rows - 1), c = pick(2, m.cols - 1);
      const std::string t = "t" + std::to_string(step) + " a text longer than fifteen";
      g.TextMatrix(r, c, t);
      g.Row(r);
      g.Col(c);
      g.CellFontBold(true);
      m.rows[static_cast<size_t>(r)].text[static_cast<size_t>(c)] = t;
      m.rows[static_cast<size_t>(r)].bold[static_cast<size_t>(c)] = true;
    } else if (op == 10 && rows > fixed) {  // height and row data
      const int r = pick(fixed, rows - 1);
      g.RowHeight(r, 100 + step);
      g.RowData(r, step);
      m.rows[static_cast<size_t>(r)].height = 100 + step;
      m.rows[static_cast<size_t>(r)].data = step;
    } else if (op == 11 && step % 50 == 0) {  // everything emptied
      g.Clear();
      for (auto& r : m.rows) {
        std::fill(r.text.begin(), r.text.end(), "");
        std::fill(r.bold.begin(), r.bold.end(), false);
      }
    }
    ExpectSame(g, m, step);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The rows made room for and given back before a file's rows are added one by one (as the data
// file reader does) hold nothing of what the rows cut off held.
TEST(GridRowStore, RoomMadeAndGivenBackLeavesNoOldTexts) {
  forms::Grid g;
  g.Cols(3);
  g.Rows(6);
  g.RowPosition(1, 4);  // the rows no longer lie in storage order
  for (int r = 1; r < 6; ++r) {
    g.TextMatrix(r, 1, "old" + std::to_string(r));
    g.TextMatrix(r, 2, "old text of row " + std::to_string(r));
  }
  g.Row(5);
  g.Col(2);
  g.CellFontBold(true);
  g.Rows(3);
  g.Rows(1000);
  g.Rows(3);
  for (int k = 0; k < 4; ++k) g.AddItem("new\tn" + std::to_string(k), 2);
  ASSERT_EQ(g.Rows(), 7);
  EXPECT_EQ(g.TextMatrix(1, 1), "old1");
  EXPECT_EQ(g.TextMatrix(6, 1), "old2");
  for (int r = 2; r < 6; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), "new") << r;
    EXPECT_EQ(g.TextMatrix(r, 1), "n" + std::to_string(5 - r)) << r;
    EXPECT_EQ(g.TextMatrix(r, 2), "") << r;
    EXPECT_FALSE(g.Format(r, 2).bold) << r;
  }
  g.Rows(10);
  for (int r = 7; r < 10; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(g.TextMatrix(r, c), "") << r << "," << c;
}

}  // namespace
