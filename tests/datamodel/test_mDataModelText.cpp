#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "datamodel/mDataModelText.h"

// The integer a cell text begins with, as the row-state and property-box readers take it: a text
// that begins with no number, or with one beyond an int, has none.
TEST(LeadingInteger, ReadsTheNumberATextBeginsWith) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"12", 12},         {" 7", 7},           {"+3", 3},   {"-4", -4}, {"9 rows", 9}, {"15abc", 15},
      {"", std::nullopt}, {"x1", std::nullopt}, {"-", std::nullopt},    {" ", std::nullopt},
      {"99999999999", std::nullopt},           {"-99999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(mDataModelText::LeadingInteger(c.text), c.expected) << '"' << c.text << '"';
}
