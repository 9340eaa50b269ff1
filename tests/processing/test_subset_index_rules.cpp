// The rules over row texts that index changes follow, by tables, without a form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/RejectedSubsets.h"
#include "processing/cSubsetIndexRules.h"

namespace {

using R = cSubsetIndexRules;

TEST(SubsetIndexRules, RowsOfAChoiceTakeEitherOrderAndStopAtTheLastDataRow) {
  struct Case {
    int applyTo, row, rowSel;
    int first, last;
  };
  // Data rows 2 to 10, the footer at 11.
  const Case cases[] = {
      {0, 4, 7, 4, 7},  {0, 7, 4, 4, 7},   {0, 5, 11, 5, 10}, {0, 11, 5, 5, 10},
      {0, 6, 6, 6, 6},  {0, 1, 3, 2, 3},   {1, 4, 7, 2, 10},  {2, 7, 4, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.applyTo) + " " + std::to_string(c.row) + "-" + std::to_string(c.rowSel));
    // With applyTo 0 the two ends are put in order and cut to the data rows, so 11 and 5 give 5 to
    // 10, and 1 and 3 give 2 to 3. With 1 or 2 the two selected rows have no say and the whole of
    // 2 to 10 comes back.
    const R::Range r = R::RowsOf(c.applyTo, c.row, c.rowSel, 2, 10);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.last, c.last);
  }
  // Choice 1 alone depends on the flag. Its range from RowsOf is as wide as that of choice 2, so
  // this check is what narrows it to the flagged rows.
  EXPECT_TRUE(R::RowTaken(0, false));
  EXPECT_TRUE(R::RowTaken(2, false));
  EXPECT_TRUE(R::RowTaken(1, true));
  EXPECT_FALSE(R::RowTaken(1, false));
}

TEST(SubsetIndexRules, ANewMinorKeepsTheMajorAndWritesTheSeparatorOfTheLocale) {
  struct Case {
    const char* sep;
    const char* index;
    int minor;
    const char* expected;
  };
  // Either separator is read, but the one in force is written: 12.3 under a comma becomes 12,4.
  // The major survives only in a well-formed index. An empty text, a missing or second separator,
  // letters or a three-digit major all fall back to major 0, so 123,4 gives 0.2. A minor of -1
  // means no change and returns the index as it stood.
  const Case cases[] = {
      {",", "12,3", 5, "12,5"}, {",", "0,0", 5, "0,5"},  {".", "12,3", 4, "12.4"}, {",", "12.3", 4, "12,4"},
      {",", "4,1", 7, "4,7"},   {",", "4,1", -1, "4,1"}, {",", "", 3, "0,3"},      {",", "7", 3, "0,3"},
      {",", "abc", 3, "0,3"},   {".", "123,4", 2, "0.2"}, {",", "1,2,3", 2, "0,2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sep) + " " + c.index + " " + std::to_string(c.minor));
    // The guard needs a name. An unnamed temporary would be destroyed at the end of its own
    // statement, before WithMinor runs.
    ScopedDecimalSeparator sep(c.sep);
    EXPECT_EQ(R::WithMinor(c.index, c.minor), c.expected);
  }
}

TEST(SubsetIndexRules, RejectionKeepsTheStoredSeparatorAndMendsMalformedIndexes) {
  struct Case {
    const char* sep;
    const char* index;
    int minor;
    const char* expected;
    bool already;
  };
  // Unlike WithMinor, a well-formed index keeps its own separator: 1.3 under a comma becomes 1.9,
  // not 1,9. Only a malformed index is rebuilt, with major 0 and the separator in force, so an
  // empty text under a dot gives 0.8. Minor 0 is a real rejected index here, not a sign for none.
  const Case cases[] = {
      {",", "12,3", 9, "12,9", false}, {",", "1,3", 9, "1,9", false}, {",", "1.3", 9, "1.9", false},
      {",", "12,9", 9, "12,9", true},  {",", "1,9", 9, "1,9", true},  {",", "", 9, "0,9", false},
      {".", "", 8, "0.8", false},      {",", "12345", 9, "0,9", false}, {",", "ab", 9, "0,9", false},
      {",", "1,3", 0, "1,0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sep) + " '" + c.index + "'");
    ScopedDecimalSeparator sep(c.sep);
    EXPECT_EQ(R::AlreadyRejected(c.index, c.minor), c.already);
    // Rejected is compared only for rows that AlreadyRejected turns down; in the rows marked true
    // the expected text is not checked.
    if (!c.already) {
      EXPECT_EQ(R::Rejected(c.index, c.minor), c.expected);
    }
  }
}

TEST(SubsetIndexRules, KinematicClassesAreWholeCodesWithTheirAliases) {
  using K = R::KinematicArray;
  struct Case {
    const char* code;
    K array;
    int element;
  };
  // Codes match whole and in capitals: a trailing space or small letters give None with element 0.
  // Several codes may share an element, as U and UF share Fault 6. Elements count from 1 within
  // each array, so an element means nothing without its array and both are compared.
  const Case cases[] = {
      {"NF", K::Fault, 1}, {"NS", K::Fault, 2}, {"SS", K::Fault, 3}, {"TS", K::Fault, 4}, {"TF", K::Fault, 5},
      {"U", K::Fault, 6},  {"UF", K::Fault, 6}, {"BJ", K::Plane, 1}, {"BP", K::Plane, 1}, {"FP", K::Plane, 2},
      {"TJ", K::Plane, 3}, {"MJ", K::Plane, 4}, {"NJ", K::Plane, 4}, {"IJ", K::Plane, 4}, {"DJ", K::Plane, 4},
      {"SJ", K::Plane, 4}, {"CJ", K::Plane, 5}, {"HJ", K::Plane, 6}, {"UJ", K::Plane, 7}, {"XJ", K::Plane, 7},
      {"FA", K::Line, 1},  {"IA", K::Line, 2},  {"BA", K::Line, 3},  {"LA", K::Line, 4},  {"SA", K::Line, 5},
      {"SP", K::Line, 5},  {"UA", K::Line, 6},  {"XA", K::Line, 6},
      // No class: kept.
      {"XF", K::None, 0},  {"", K::None, 0},    {"nf", K::None, 0},  {"uj", K::None, 0},  {"NF ", K::None, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.code + "'");
    const R::KinematicClass k = R::KinematicOf(c.code);
    EXPECT_EQ(k.array, c.array);
    EXPECT_EQ(k.element, c.element);
  }
}

TEST(SubsetIndexRules, CodeClassesOfTheFiveSeparations) {
  const char* const senses[] = {"NX", "ND", "NS", "XD", "XS", "ID", "IS", "IX", "XX"};
  // The position in the list is itself the expectation: NX at 0 must give class 1 and XX at 8
  // class 9. Sorting or inserting codes changes what is tested. The same holds for the confidence
  // levels below. In both, 0 means no class.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(R::SlipSenseOf(senses[k]), k + 1) << senses[k];
  for (const char* none : {"E", "C", "TJ", "", "xx", "nx"}) EXPECT_EQ(R::SlipSenseOf(none), 0) << none;
  const char* const levels[] = {"C", "P", "S", "X"};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(R::ConfidenceLevelOf(levels[k]), k + 1) << levels[k];
  for (const char* none : {"c", "", "CP"}) EXPECT_EQ(R::ConfidenceLevelOf(none), 0) << none;

  struct Weight {
    const char* text;
    int cls;
  };
  // The class is the leading digit, without rounding or reading the whole number: 0,5 gives 0 and
  // 12 gives 1. A text that does not begin with a digit gives -1, which keeps it apart from the
  // valid class 0.
  for (const Weight& w : {Weight{"9,9", 9}, {"9.9", 9}, {"2,0", 2}, {"0,5", 0}, {"12", 1}, {"", -1}, {"-1", -1}, {",5", -1}})
    EXPECT_EQ(R::WeightOf(w.text), w.cls) << w.text;
  struct Code {
    const char* text;
    int value;
  };
  for (const Code& c : {Code{"2", 2}, {"4", 4}, {"7", 7}, {"0", 0}, {"", -1}, {"a", -1}, {"-1", -1}})
    EXPECT_EQ(R::CodeValueOf(c.text), c.value) << c.text;

  // An element of -1, or a class beyond the array, leaves the row.
  const std::vector<int> striae{0, 1, 2, 3, 4};
  // The code is a position in the list counted from 0, so "4" picks the fifth element. The -1 that
  // CodeValueOf returns for an unreadable text may be passed straight on, as Choice answers it
  // with -1 too.
  EXPECT_EQ(R::Choice(striae, R::CodeValueOf("4")), 4);
  EXPECT_EQ(R::Choice(striae, R::CodeValueOf("7")), -1);
  EXPECT_EQ(R::Choice({-1, 5}, 1), 5);
  EXPECT_EQ(R::Choice({-1, 5}, 0), -1);
  EXPECT_EQ(R::Choice({-1, 5}, -1), -1);
}

TEST(SubsetIndexRules, QueriesFindWordsInsideLongerWordsAndFoldAccentedCapitals) {
  struct Case {
    int object;
    const char* query;
    bool matchCase;
    const char* text;
    bool matches;
  };
  // AnyWords and AllWords cut the query at commas and spaces and look for each word anywhere in
  // the text, so south is found in southern. ExactPhrase keeps the query in one piece, and a comma
  // in the text between its words breaks the match. Without matchCase, capitals are folded in the
  // query and the text alike, accented ones included.
  const Case cases[] = {
      {R::AnyWords, "north,south", false, "Fault plane, North side", true},
      {R::AnyWords, "north,south", false, "southern block", true},
      {R::AnyWords, "north,south", false, "east wall", false},
      {R::AnyWords, "Fault", true, "fault zone", false},
      {R::AnyWords, "Fault", false, "fault zone", true},
      {R::ExactPhrase, "fault zone", false, "big fault zone", true},
      {R::ExactPhrase, "fault zone", false, "fault, zone", false},
      {R::ExactPhrase, "fault zone", false, "fault", false},
      {R::AllWords, "fault zone", false, "zone of the fault", true},
      {R::AllWords, "fault zone", false, "fault", false},
      {R::AllWords, "fault,,zone", false, "zone of the fault", true},   // empty words passed over
      {R::AllWords, " fault ", false, "fault", true},
      {R::AllWords, " , ", false, "fault", false},                      // no word: nothing matches
      {R::AnyWords, ",,", false, "fault", false},
      {R::AllWords, "fault", false, "", false},                         // an empty text never matches
      {R::AnyWords, "RÉACTIVATED", false, "plan réactivated", true},
      {R::AnyWords, "réactivated", false, "PLAN RÉACTIVATED", true},
      {R::AnyWords, "RÉACTIVATED", true, "plan réactivated", false},
      {R::AnyWords, "ÇA", false, "ça", true},
      {R::AnyWords, "ŒIL", false, "œil", true},
      {R::AllWords, "a b c d e f g h i j k l", false, "abcdefghijkl", true},  // no word limit
      {R::AnyWords, "F1/2-b", false, "id f1/2-b", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.query) + " in '" + c.text + "'");
    EXPECT_EQ(R::Matches(R::MakeQuery(c.object, c.query, c.matchCase), c.text), c.matches);
  }
  // The split keeps empty words, here one at each end, so it is the matching that has to pass over
  // them. An empty word is contained in every text and would otherwise make a query such as ",,"
  // match everything.
  EXPECT_EQ(R::QueryWords(",a b,"), (std::vector<std::string>{"", "a", "b", ""}));
  // A fixed distance between small and capital letters is not enough: à (E0) less 20 hex is À
  // (C0), but ÿ (FF) less 20 would be ß (DF), while its capital Ÿ lies at 178. Characters without
  // a capital, such as the euro sign, pass through.
  EXPECT_EQ(R::UpperCase("àéîõüÿ ĳ ž abc €"), "ÀÉÎÕÜŸ Ĳ Ž ABC €");
}

TEST(SubsetIndexRules, ArbitraryActionsOnAWorkingIndex) {
  struct Case {
    int action;
    const char* oldIndex;
    const char* newIndex;
    const char* working;
    bool selected;
    const char* expected;  // nullptr: kept
  };
  // Action 0 changes the major and keeps the minor, 1 gives selected rows a whole new index, 2
  // swaps one whole index for another, 3 sets the minor of rows with a given major, and 4 swaps
  // one minor for another. Numbers are compared whole: old major 1 takes 1,3 but neither 11,3 nor
  // 21,3. "Any" lifts the condition in 3 and 4, so under action 4 even an empty index becomes 0,7.
  // The selected flag counts for action 1 only.
  const Case cases[] = {
      {0, "1", "12", "1,3", false, "12,3"},   {0, "1", "12", "11,3", false, nullptr},
      {0, "1", "12", "21,3", true, nullptr},  {0, "1", "12", "1.3", false, "12,3"},
      {1, "", "4,0", "1,0", true, "4,0"},     {1, "", "4,0", "1,0", false, nullptr},
      {2, "1,2", "5,1", "1,2", false, "5,1"}, {2, "1,2", "5,1", "1.2", false, "5,1"},
      {2, "1.2", "5,1", "1,2", false, "5,1"}, {2, "1,2", "5,1", "11,2", false, nullptr},
      {3, "Any", "5", "12,3", false, "12,5"}, {3, "Any", "5", "1,0", false, "1,5"},
      {3, "12", "5", "12,3", false, "12,5"},  {3, "12", "5", "2,3", false, nullptr},
      {4, "2", "7", "3,2", false, "3,7"},     {4, "2", "7", "3,7", false, nullptr},
      {4, "Any", "7", "3,4", false, "3,7"},   {4, "Any", "7", "", false, "0,7"},
  };
  ScopedDecimalSeparator comma(",");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " " + c.oldIndex + "->" + c.newIndex + " on " + c.working);
    const auto out = R::ArbitraryRow(c.action, c.oldIndex, c.newIndex, c.working, c.selected);
    if (c.expected) {
      // ASSERT leaves the test at once, which matters because the next line dereferences the
      // optional.
      ASSERT_TRUE(out.has_value());
      EXPECT_EQ(*out, c.expected);
    } else {
      EXPECT_FALSE(out.has_value());
    }
  }
  // The comma guard is still alive, and this later one takes over from it. The index is read with
  // a comma and written with a dot. Locals are destroyed in reverse order, so the dot guard goes
  // first.
  ScopedDecimalSeparator dot(".");
  EXPECT_EQ(*R::ArbitraryRow(0, "1", "12", "1,3", false), "12.3");
}

TEST(SubsetIndexRules, ArbitraryActionsOnASolutionsSubsetsList) {
  struct Case {
    int action;
    const char* oldIndex;
    const char* newIndex;
    const char* list;
    const char* expected;
  };
  // The list is cut at each slash, the action is applied part by part, and the result is joined
  // again with " / ", whatever the spacing was. A part is dropped only if it equals the whole list
  // built so far. Under action 1, 1,0 / 2,3 therefore shrinks to a single 4,0, but with 5,5
  // between them the second 4,0 stays. This is not a general removal of duplicates.
  const Case cases[] = {
      {0, "1", "12", "1,0 / 1,3 / 2,1", "12,0 / 12,3 / 2,1"},
      {0, "1", "12", "11,0 / 21,3", "11,0 / 21,3"},
      {1, "", "4,0", "1,0 / 2,3", "4,0"},
      {1, "", "4,0", "1,0 / 5,5 / 2,3", "4,0 / 5,5 / 4,0"},
      {2, "1,2", "5,1", "1,2 / 3,3", "5,1 / 3,3"},
      {2, "1.2", "5.1", "1,2 / 3,3", "5,1 / 3,3"},  // indexes typed with "." find the list's commas
      {4, "2", "7", "3,2 / 3,7", "3,7"},            // the second part equals the list built so far
      {4, "2", "7", "3,2 / 4,1 / 3,7", "3,7 / 4,1 / 3,7"},
      {4, "Any", "7", "3,2 / 4,1", "3,7 / 4,7"},
      {4, "2", "7", "", ""},
      {0, "1", "12", "1", "1"},                     // a part without a comma stays
      {4, "2", "7", "32", "32"},
      {0, "1", "12", "1,0/1,3", "12,0 / 12,3"},
  };
  // Subsets 1,0 and 2,3 selected.
  auto selected = [](const std::string& part) { return part == "1,0" || part == "2,3"; };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.action) + " " + c.list);
    // The predicate takes the place of the row's selected flag and is asked with the text of a
    // part.
    EXPECT_EQ(R::ArbitraryList(c.action, c.oldIndex, c.newIndex, c.list, selected), c.expected);
  }
  // All digits before the separator count, so 12,3 gives 12. A text without a number, such as
  // "Any", gives -1.
  EXPECT_EQ(R::NumberOf("12,3"), 12);
  EXPECT_EQ(R::NumberOf("7.1"), 7);
  EXPECT_EQ(R::NumberOf("Any"), -1);
  // The kind of separator makes no difference, but the whole index must agree: 2,3 is only the
  // tail of 12,3.
  EXPECT_TRUE(R::SameIndex("12,3", "12.3"));
  EXPECT_FALSE(R::SameIndex("12,3", "2,3"));
}

TEST(SubsetIndexRules, PastedLinesGiveTheirFirstFields) {
  struct Case {
    const char* clip;
    std::vector<std::string> lines;
  };
  // Each line gives the text before its first tab. A line that begins with a tab gives an empty
  // entry rather than none, so the lines after it keep their places. One closing line break is
  // dropped, which is why a lone break gives no lines while a second one leaves an empty entry.
  const Case cases[] = {
      {"1,2\r\n3,4\r\n", {"1,2", "3,4"}},
      {"2,1\tabc", {"2,1"}},
      {"2,1\tabc\r\n5,5\t\tx\r\n", {"2,1", "5,5"}},
      {"1,2\n3,4\n", {"1,2", "3,4"}},          // line feeds alone end lines too
      {"1,2\r\n\r\n", {"1,2", ""}},            // one final line break only
      {"\r\n", {}},
      {"", {}},
      {"1,2\r3,4", {"1,2", "3,4"}},
      {"\t9,9", {""}},
  };
  for (const Case& c : cases) {
    // PrintToString writes tabs and line breaks as escapes, so the trace stays on one line. The
    // std::string is needed because a char pointer would be printed with its address as well.
    SCOPED_TRACE(testing::PrintToString(std::string(c.clip)));
    EXPECT_EQ(R::PastedIndexes(c.clip), c.lines);
  }
}

}  // namespace

#include "platform/forms/ComboBox.h"
#include "processing/LoadIndexCombo.h"

namespace {

TEST(SubsetIndexRules, AnIndexListOffersXThenTheTenMinorIndexes) {
  forms::ComboBox list;
  list.Style(2);
  LoadIndexCombo(list);
  ASSERT_EQ(list.ListCount(), 11);
  EXPECT_EQ(list.List(0), "X");
  EXPECT_EQ(list.List(1), "0");
  EXPECT_EQ(list.List(10), "9");
  // X takes position 0, so a minor index sits one position further down: position 4 gives 3. No
  // selection and X both give -1.
  const std::pair<int, int> picks[] = {{-1, -1}, {0, -1}, {1, 0}, {4, 3}, {10, 9}};
  for (const auto& [position, index] : picks) {
    list.ListIndex(position);
    EXPECT_EQ(IndexComboValue(list), index) << position;
  }
}

}  // namespace

namespace {

using R = cSubsetIndexRules;

TEST(SubsetIndexRules, ResultValuesGiveTheMinorOfTheirClass) {
  // Applied tensors: element k for best tensor k, element 6 for none fitting; 0 (not evaluated)
  // and an element of -1 keep the index.
  const std::vector<int> subsetIndex{0, 1, 2, 3, 4, 5, 9};
  const std::vector<int> withX{0, 1, -1, 3, 4, 5, -1};
  struct Best {
    int best;
    const std::vector<int>* idx;
    int minor;
  };
  // The best tensor is used directly as the position in the list. 0 is turned away before the
  // lookup, although element 0 holds a usable 0, and 7 lies past the last element, 6.
  const Best best[] = {{2, &subsetIndex, 2}, {6, &subsetIndex, 9}, {0, &subsetIndex, -1}, {7, &subsetIndex, -1},
                       {2, &withX, -1},      {6, &withX, -1},      {1, &withX, 1}};
  for (const Best& c : best) EXPECT_EQ(R::BestTensorMinor(c.best, *c.idx), c.minor) << c.best;

  // A limit of 30: 30 is at or below (element 0), 30.01 above (element 1).
  const std::vector<int> misfit{1, 2};
  struct Limit {
    float value;
    int minor;
  };
  // NaN needs a test of its own: it compares false with any limit, so a plain "at or below, else
  // above" would put it in the upper class.
  const Limit limits[] = {{30.0f, 1}, {30.01f, 2}, {-5.0f, 1}, {1e6f, 2}, {std::nanf(""), -1}};
  for (const Limit& c : limits) EXPECT_EQ(R::LimitMinor(c.value, 30.0f, misfit), c.minor) << c.value;
  EXPECT_EQ(R::LimitMinor(31.0f, 30.0f, {1, -1}), -1);

  // Fracture types of the engine (0 "U J" .. 5 "C J") to the dialog's rows: N F 1, R F 2, T J 3,
  // C J 4, U J 5; the hybrid joint has no row.
  const int rows[] = {5, 1, 2, 0, 3, 4};
  for (int t = 0; t <= 5; ++t) EXPECT_EQ(R::FractureTypeRow(t), rows[t]) << t;
  EXPECT_EQ(R::FractureTypeRow(-1), 0);
  EXPECT_EQ(R::FractureTypeRow(6), 0);
  // The type goes first to a row and then to the element of that row: type 0 to row 5 to minor 3,
  // type 1 to row 1 to minor 7. Row 0 means no row and gives -1, not the 0 stored in element 0.
  const std::vector<int> fracture{0, 7, 6, 5, 4, 3, 0};
  EXPECT_EQ(R::FractureTypeMinor(1, fracture), 7);
  EXPECT_EQ(R::FractureTypeMinor(0, fracture), 3);
  EXPECT_EQ(R::FractureTypeMinor(3, fracture), -1);

  // One vector serves all three calls, so each must replace its contents and not append. The
  // results stay in step with the input, with -1 holding the place of a value that keeps its
  // index.
  std::vector<int> out;
  R::BestTensorMinors({2, 6, 0}, subsetIndex, out);
  EXPECT_EQ(out, (std::vector<int>{2, 9, -1}));
  R::LimitMinors({30.0f, 30.01f}, 30.0f, misfit, out);
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
  R::FractureTypeMinors({4, 3}, fracture, out);
  EXPECT_EQ(out, (std::vector<int>{5, -1}));
}

TEST(SubsetIndexRules, TheFaultPlaneOfAFocalMechanism) {
  using C = R::FocalChoice;
  struct Case {
    int parameter;
    float Fa, Fb, PhiA, PhiB;
    C choice;
  };
  // Parameter 0 takes the plane with the smaller F, then excludes the row if even that one is
  // above the limit: 35 and 20 give B, 31 and 40 are excluded, and exactly 30 still passes.
  // Parameter 1 takes the larger Phi and ignores F, so 99 does no harm. A tie goes to A in both.
  // Parameter 2 makes no choice.
  const Case cases[] = {
      {0, 35, 20, 0, 0, C::BFault},   {0, 31, 40, 0, 0, C::Excluded}, {0, 30, 30, 0, 0, C::AFault},
      {0, 30, 30.5f, 0, 0, C::AFault}, {0, 0, 0, 0, 0, C::AFault},    {1, 99, 0, 20, 20, C::AFault},
      {1, 0, 0, 10, 25, C::BFault},   {1, 50, 60, 25, 10, C::AFault}, {2, 10, 20, 1, 2, C::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(R::FocalPlanes(c.parameter, c.Fa, c.Fb, c.PhiA, c.PhiB, 30.0f), c.choice)
        << c.parameter << " " << c.Fa << "/" << c.Fb << " " << c.PhiA << "/" << c.PhiB;
}

TEST(SubsetIndexRules, FocalTwinsAreFoundByIdTheFirstFromTheTop) {
  const std::vector<std::string> ids{"M1-a", "M2-b", "M1-b", "M2-a", "M1-b", "M3-a", "X", "a", "-a", "-b"};
  // Only an id ending in -a points to a twin, the first row with the same stem and -b: M1-a finds
  // row 2, not the repeat in row 4. The twin may stand above, as M2-a in row 3 finds row 1. An
  // empty stem counts, so -a finds -b, while a bare a has no twin.
  const std::vector<int> twins = R::FocalTwins(ids);
  EXPECT_EQ(twins, (std::vector<int>{2, -1, -1, 1, -1, -1, -1, -1, 9, -1}));
}

// Every subset whose minor index is the rejected one is unticked, whatever its major index; sets,
// other subsets and an empty rejected index leave the ticks as they are.
TEST(SubsetIndexRules, TheSubsetsOfTheRejectedMinorIndexAreUnticked) {
  struct Case {
    std::string rejected;
    std::vector<bool> ticked;  // Set1, Subset1,2, Subset1,9, Set12, Subset12,9, Subset12,3
  };
  // A set keeps its tick when its own subset loses one: with 9 rejected, Subset1,9 and Subset12,9
  // go while Set1 and Set12 stay. No subset here has minor 0, so that row changes nothing.
  const Case cases[] = {
      {"9", {true, true, false, true, false, true}},
      {"3", {true, true, true, true, true, false}},
      {"0", {true, true, true, true, true, true}},
      {"", {true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("rejected " + c.rejected);
    // The tree is built anew for each case because unticking would carry over into the next one.
    forms::TreeView tree;
    tree.AddRoot("Set1", "1");
    tree.Add("Set1", forms::tvwChild, "Subset1,2", "1,2");
    tree.Add("Set1", forms::tvwChild, "Subset1,9", "1,9");
    tree.AddRoot("Set12", "12");
    tree.Add("Set12", forms::tvwChild, "Subset12,9", "12,9");
    tree.Add("Set12", forms::tvwChild, "Subset12,3", "12,3");
    // All nodes are ticked once the tree is complete, so a tick missing afterwards comes from
    // UntickRejectedSubsets.
    for (forms::TreeNode* n : tree.Nodes()) n->Checked(true);
    UntickRejectedSubsets(tree, c.rejected);
    std::vector<bool> ticked;
    // The comparison goes by position, so the nodes must be added in the order listed beside the
    // ticked field.
    for (const forms::TreeNode* n : tree.Nodes()) ticked.push_back(n->Checked());
    EXPECT_EQ(ticked, c.ticked);
  }
}

}  // namespace
