// The set of ids of an SVG document: each text once, whatever the table's growth, and empty
// again after Clear.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graphics/cSvgIdSet.h"

namespace {

TEST(SvgIdSet, EachTextOnceAcrossGrowthAndClear) {
  cSvgIdSet ids;
  EXPECT_FALSE(ids.Contains("a"));
  // Texts that share prefixes, lengths and (for the table) slots: a copy is refused, a text that
  // differs in one character or in length is new.
  struct Case {
    const char* id;
    bool added;
  } cases[] = {{"Data_1", true}, {"Data_1", false}, {"Data_10", true}, {"Data_", true},  {"", true},
               {"", false},      {"data_1", true},  {"Data_1 ", true}, {"Data_10", false}};
  for (const Case& c : cases) EXPECT_EQ(ids.Insert(c.id), c.added) << "'" << c.id << "'";
  EXPECT_EQ(ids.Size(), 6u);

  // Many more than the first table holds, each added once and then found; the earlier ones stay.
  std::set<std::string> expected = {"Data_1", "Data_10", "Data_", "", "data_1", "Data_1 "};
  for (int i = 0; i < 20000; ++i) {
    const std::string id = "GC_" + std::to_string(i * 7919 % 20011);
    EXPECT_EQ(ids.Insert(id), expected.insert(id).second) << id;
  }
  EXPECT_EQ(ids.Size(), expected.size());
  for (const std::string& id : expected) ASSERT_TRUE(ids.Contains(id)) << id;
  EXPECT_FALSE(ids.Contains("GC_20011"));

  ids.Clear();
  EXPECT_EQ(ids.Size(), 0u);
  EXPECT_FALSE(ids.Contains("Data_1"));
  EXPECT_TRUE(ids.Insert("Data_1"));
  ids.Reserve(100000);
  EXPECT_TRUE(ids.Contains("Data_1"));
  EXPECT_FALSE(ids.Insert("Data_1"));
}

}  // namespace
