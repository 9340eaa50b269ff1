// The selection value: its observers are told once per change, never for a publication that
// changes nothing, once at the end of a batch, and each tab's nT counts its own rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "processing/cProcessingSelection.h"

namespace {

// The rejected index is part of the state, so two values with equal rows but different rejected
// indexes count as different.
cProcessingSelection::State WithRows(std::vector<int> rows, int rejected = 9) {
  cProcessingSelection::State s;
  s.Rows = std::move(rows);
  s.Rejected = rejected;
  return s;
}

TEST(SelectionValue, ObserversAreToldOncePerChange) {
  cProcessingSelection v;
  std::vector<int> seen;
  const int id = v.Observe([&](const cProcessingSelection& s) { seen.push_back(s.Selected()); });
  struct Step {
    const char* what;
    cProcessingSelection::State value;
    std::vector<int> told;  // the counts told so far
  };
  // The told lists are cumulative. Publishing {3, 4} twice adds nothing the second time, while
  // changing just the rejected index from 9 to 0 tells the observers again although the count
  // stays 2.
  const Step steps[] = {
      {"two rows", WithRows({3, 4}), {2}},
      {"the same again", WithRows({3, 4}), {2}},
      {"another rejected index", WithRows({3, 4}, 0), {2, 2}},
      {"one row", WithRows({3}, 0), {2, 2, 1}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    v.Publish(s.value);
    EXPECT_EQ(seen, s.told);
  }
  // Four values were published but three differed from the one before, and the revision counts
  // those.
  EXPECT_EQ(v.Revision(), 3);
  v.Forget(id);
  v.Publish(WithRows({}));
  EXPECT_EQ(seen.size(), 3u);
}

TEST(SelectionValue, ABatchTellsOnceWithTheLastValue) {
  cProcessingSelection v;
  std::vector<int> seen;
  v.Observe([&](const cProcessingSelection& s) { seen.push_back(s.Selected()); });
  {
    // The batch holds notices back until it is destroyed, so the inner braces decide when the
    // observer is told. Of the two values published it hears the last, with 3 rows.
    cProcessingSelection::Batch batch(v);
    v.Publish(WithRows({1}));
    v.Publish(WithRows({1, 2, 3}));
    EXPECT_TRUE(seen.empty());
  }
  EXPECT_EQ(seen, std::vector<int>{3});
  {
    cProcessingSelection::Batch batch(v);
    // This equals the value already in force, so closing the batch has nothing to tell.
    v.Publish(WithRows({1, 2, 3}));
  }
  EXPECT_EQ(seen.size(), 1u) << "a batch that changed nothing told its observers";
}

TEST(SelectionValue, AnObserverMayForgetItselfWhileTold) {
  cProcessingSelection v;
  int a = 0, b = 0, idA = 0;
  // The observer needs idA by reference, because the id is assigned after Observe returns.
  // Removing itself during the round must not make the second observer miss its call.
  idA = v.Observe([&](const cProcessingSelection&) {
    ++a;
    v.Forget(idA);
  });
  v.Observe([&](const cProcessingSelection&) { ++b; });
  v.Publish(WithRows({1}));
  v.Publish(WithRows({1, 2}));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST(SelectionValue, EachTabCountsItsOwnRowsOfTheTickedSets) {
  using C = cProcessingSelection::Counting;
  struct Case {
    const char* code;
    bool all, dieder, optim;
  };
  // The two narrower countings overlap without one containing the other: XJ and BJ count for the
  // right dihedron but not for the optimisation, XX the other way round. FA and an empty code
  // count just among all rows.
  const Case cases[] = {
      {"NF", true, true, true},  {"TJ", true, true, true},   {"XJ", true, true, false},
      {"BJ", true, true, false}, {"FA", true, false, false}, {"XX", true, false, true},
      {"", true, false, false},  {"SA", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(cProcessingSelection::Counted(C::AllRows, c.code), c.all);
    EXPECT_EQ(cProcessingSelection::Counted(C::RightDihedron, c.code), c.dieder);
    EXPECT_EQ(cProcessingSelection::Counted(C::Optimisation, c.code), c.optim);
  }
  // Tab 9 shows that a number without a counting of its own falls back to all rows.
  for (int tab : {1, 2, 3, 4, 9}) EXPECT_EQ(cProcessingSelection::CountingOfTab(tab), C::AllRows) << tab;
  EXPECT_EQ(cProcessingSelection::CountingOfTab(5), C::RightDihedron);
  // The stability and Mohr tabs show the optimisation's result and count as it does.
  for (int tab : {6, 7, 8}) EXPECT_EQ(cProcessingSelection::CountingOfTab(tab), C::Optimisation) << tab;
}

}  // namespace
