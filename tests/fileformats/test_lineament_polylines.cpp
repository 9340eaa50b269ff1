// Polylines held compactly between the read of a lineament file and the making of its rows:
// every polyline, comment and coordinate reads back as its cells show it, whatever the lengths
// of the texts and wherever a block of the store ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fileformats/LineamentPolylines.h"
#include "fileformats/mOrvaneDataFileText.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"

namespace {

// A coordinate as its cell shows it, from the text read.
std::string Shown(const std::string& text, bool rounded) {
  if (rounded) return mOrvaneDataFileText::RoundedNumberText(text, 6, "0");
  if (text.empty()) return "0";
  if (!mOrvaneMain::IsNumericText(text)) return text;
  return mOrvaneMain::SingleToLocaleString(mOrvaneMain::SingleFromString(text));
}

struct Polyline {
  bool rounded;
  std::string comment;
  std::vector<std::pair<std::string, std::string>> vertices;  // as read
  std::vector<std::string> shown;                             // x, y of each vertex, as shown
};

TEST(LineamentPolylines, EveryPolylineReadsBackAsItsCellsShowIt) {
  ScopedDecimalSeparator dot(".");
  const std::string comment300(300, 'c');        // past the one-byte length
  const std::string comment2mb(2u << 20, 'm');   // larger than a block of the store
  std::vector<Polyline> lines = {
      {false, "", {{"0", "0"}, {"3", "4"}}, {"0", "0", "3", "4"}},
      {false, "a line", {{"12.1234567", "-1.5"}, {"500012.3", "4500012.3"}}, {"12.12346", "-1.5"}},
      {false, "", {{"", "abc"}, {"1e3", "x1"}}, {"0", "abc"}},
      {true, comment300, {{"0.12345678", "2"}, {"", "3"}, {"1", "not a number"}}, {"0.123457"}},
      {false, "one vertex", {{"7", "8"}}, {"7", "8"}},
      {false, "", {}, {}},
      {true, comment2mb, {{"1", "2"}, {"3", "4"}}, {}},
  };
  // Enough lines to fill several blocks, so that texts begin in a block after the one before.
  for (int i = 0; i < 60000; ++i) {
    const std::string x = std::to_string(i) + ".25", y = "-" + std::to_string(i);
    lines.push_back({i % 2 == 0, "line " + std::to_string(i), {{x, y}, {y, x}}, {}});
  }
  // The texts the cases above do not spell out, as the reader shows them.
  for (Polyline& p : lines)
    for (std::size_t k = p.shown.size(); k < 2 * p.vertices.size(); ++k)
      p.shown.push_back(Shown(k % 2 == 0 ? p.vertices[k / 2].first : p.vertices[k / 2].second, p.rounded));
  LineamentPolylines store;
  std::size_t segments = 0;
  for (const Polyline& p : lines) {
    store.Begin(p.rounded, p.comment);
    for (const auto& [x, y] : p.vertices) store.Vertex(x, y);
    if (p.vertices.size() > 1) segments += p.vertices.size() - 1;
  }
  EXPECT_EQ(store.size(), lines.size());
  EXPECT_EQ(store.Segments(), segments);
  LineamentPolylines::Cursor cursor(store);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    ASSERT_TRUE(cursor.Next()) << k;
    ASSERT_EQ(cursor.Comment(), lines[k].comment) << k;
    ASSERT_EQ(cursor.Vertices(), lines[k].vertices.size()) << k;
    for (std::size_t c = 0; c < lines[k].shown.size(); ++c) ASSERT_EQ(cursor.Coordinate(), lines[k].shown[c]) << k << " " << c;
  }
  EXPECT_FALSE(cursor.Next());
}

}  // namespace
