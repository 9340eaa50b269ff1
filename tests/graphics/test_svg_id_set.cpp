// The set of ids given out in one SVG document.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/cSvgIdSet.h"

namespace {

TEST(SvgIdSet, EachIdIsTakenOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> ids;
        std::vector<bool> taken;
    } cases[] = {
        {"repeats", {"AP_F1", "AP_F1_2", "AP_F1", "AP_F1_2", "AP_F1_3"}, {true, true, false, false, true}},
        {"prefixes and case", {"A", "AB", "ab", "A", "", ""}, {true, true, true, false, true, false}},
        {"the same texts in other places", {"x_10", "x_1", "x_100", "x_1", "x_10"}, {true, true, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cSvgIdSet set;
        for (std::size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(set.Insert(c.ids[i]), c.taken[i]) << i;
        for (const auto& id : c.ids) EXPECT_TRUE(set.Contains(id));
        EXPECT_FALSE(set.Contains("not given"));
    }
}

// Far past the room reserved: the table grows and keeps every id, and a cleared set takes them
// again.
TEST(SvgIdSet, GrowsPastItsRoomAndClears) {
    cSvgIdSet set;
    EXPECT_FALSE(set.Contains("AP_F0"));
    set.Reserve(10);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < 20000; ++i) ASSERT_TRUE(set.Insert("AP_F" + std::to_string(i))) << i;
        for (int i = 0; i < 20000; ++i) ASSERT_FALSE(set.Insert("AP_F" + std::to_string(i))) << i;
        EXPECT_EQ(set.Size(), 20000u);
        EXPECT_FALSE(set.Contains("AP_F20000"));
        set.Clear();
        EXPECT_EQ(set.Size(), 0u);
        EXPECT_FALSE(set.Contains("AP_F1"));
    }
}

}  // namespace
