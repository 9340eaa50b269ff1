// The solution records a worksheet keeps, with no form: a new record, the management window's
// records taken back, the current solution copied from a named one, the subsets backup of an
// index change and its undo, and the rewrites that follow an index change.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "processing/cProcessingSolutions.h"
#include "support/EditSolution.h"

namespace {

// Three named solutions behind the current one, each text telling its record.
void Fill(cProcessingSolutions& s) {
  s.Count(3);
  for (int i = 0; i <= 3; ++i) {
    const std::string k = std::to_string(i);
    s.Solution(i, {"S" + k, "ROptim: " + k, k + ",0", "n" + k, "c" + k, "9\t" + k});
  }
}

TEST(SolutionRecords, ANewRecordStartsEmptyBehindTheOthers) {
  cProcessingSolutions s;
  Fill(s);
  s.Solution(4, {"", "", "stale", "", "", ""});  // an entry beyond the named ones, left by an earlier edit
  EXPECT_EQ(s.Add(), 4);
  EXPECT_EQ(s.Count(), 4);
  EXPECT_EQ(s.Solution(4).name, "");
  EXPECT_EQ(s.Solution(4).subsets, "");
  EXPECT_EQ(s.ValidDataCount(), 5);
  EXPECT_EQ(s.SubsetBackupCount(), 5);
  EXPECT_EQ(s.Solution(3).subsets, "3,0");
  EXPECT_EQ(s.Find("S2"), 2);
  EXPECT_EQ(s.Find("S0"), 0);  // the current solution is not a named one
}

TEST(SolutionRecords, TheManagementWindowsRecordsReplaceTheNamedOnes) {
  cProcessingSolutions s;
  Fill(s);
  const std::string before = s.RecordLine(2);
  s.Replace(2, [](int i) {
    const std::string k = std::to_string(i);
    return SolutionRecord{"N" + k, "PBT   : " + k, k + ",1", "m" + k, "d" + k, "7\t" + k};
  });
  EXPECT_TRUE(s.Modified());
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(s.List().size(), 3u);
  EXPECT_EQ(s.ValidDataCount(), 3);
  EXPECT_EQ(s.Solution(0).name, "S0");  // the current solution stays
  EXPECT_EQ(s.RecordLine(2), "N2\tPBT   : 2\t2,1\tm2\td2\t7\t2");
  EXPECT_NE(s.RecordLine(2), before);
  EXPECT_EQ(s.Tag(2), "PBT   ");
  EXPECT_EQ(s.Solution(3), SolutionRecord{});  // dropped
}

TEST(SolutionRecords, TheCurrentSolutionTakesANamedOnesTexts) {
  cProcessingSolutions s;
  Fill(s);
  const std::string optionsInFront = "0\t1";
  s.CopyToCurrent(2, &optionsInFront);
  EXPECT_EQ(s.Solution(0).name, "S0");
  EXPECT_EQ(s.RecordLine(0), "S0\tROptim: 2\t2,0\tn2\tc2\t0\t1");
  s.CopyToCurrent(1, nullptr);
  EXPECT_EQ(s.Solution(0).processParam, "9\t1");
}

TEST(SolutionRecords, AnIndexChangeIsUndoneFromTheBackupOnlyWhileItIsTaken) {
  cProcessingSolutions s;
  Fill(s);
  s.RestoreSubsetBackup();  // no backup taken: nothing to put back
  EXPECT_EQ(s.Solution(1).subsets, "1,0");
  s.BackUpSubsets();
  EXPECT_TRUE(s.SubsetsBackedUp());
  for (int k = 0; k <= 3; ++k) s.RewriteSubsets(k, [](const std::string& t) { return t + " / 9,9"; });
  EXPECT_EQ(s.Solution(3).subsets, "3,0 / 9,9");
  s.RestoreSubsetBackup();
  EXPECT_FALSE(s.SubsetsBackedUp());
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(s.Solution(k).subsets, std::to_string(k) + ",0") << k;
  s.BackUpSubsets();
  s.ForgetSubsetBackup();
  s.RewriteSubsets(1, [](const std::string&) { return std::string("5,5"); });
  s.RestoreSubsetBackup();
  EXPECT_EQ(s.Solution(1).subsets, "5,5");
}

TEST(SolutionRecords, ARewriteMarksTheSolutionsModifiedOnlyWhenATextChanges) {
  struct Case {
    const char* what;
    std::string (*rewrite)(const std::string&);
    const char* subsets;
    bool modified;
    bool fails;
  };
  // A rewrite that fails is not passed over: it goes up to the command, the text and the mark
  // left as they were.
  const Case cases[] = {
      {"changed", [](const std::string& t) { return t + "!"; }, "1,0!", true, false},
      {"same text", [](const std::string& t) { return t; }, "1,0", false, false},
      {"rewrite fails", [](const std::string&) -> std::string { throw std::out_of_range("index"); }, "1,0", false,
       true},
  };
  for (const Case& c : cases) {
    cProcessingSolutions s;
    Fill(s);
    if (c.fails)
      EXPECT_THROW(s.RewriteSubsets(1, c.rewrite), std::out_of_range) << c.what;
    else
      s.RewriteSubsets(1, c.rewrite);
    EXPECT_EQ(s.Solution(1).subsets, c.subsets) << c.what;
    EXPECT_EQ(s.Modified(), c.modified) << c.what;
  }
  // Process parameters: an empty text is left alone.
  cProcessingSolutions s;
  Fill(s);
  EditSolution(s, 2, [](SolutionRecord& r) { r.processParam.clear(); });
  s.RewriteProcessParam(2, [](const std::string& t) { return "6" + t; });
  s.RewriteProcessParam(7, [](const std::string& t) { return "6" + t; });  // no such record
  EXPECT_EQ(s.Solution(2).processParam, "");
  EXPECT_FALSE(s.Modified());
  s.RewriteProcessParam(1, [](const std::string& t) { return "6" + t.substr(1); });
  EXPECT_EQ(s.Solution(1).processParam, "6\t1");
  EXPECT_TRUE(s.Modified());
}

TEST(SolutionRecords, TheListIsHandedAndTakenAsValues) {
  cProcessingSolutions s;
  Fill(s);
  ASSERT_EQ(s.List().size(), 4u);
  const SolutionRecord two{"S2", "ROptim: 2", "2,0", "n2", "c2", "9\t2"};
  EXPECT_EQ(s.Solution(2), two);
  EXPECT_EQ(s.List()[2], two);
  EXPECT_EQ(s.Solution(4), SolutionRecord{});  // past the end
  EXPECT_EQ(s.Solution(-1), SolutionRecord{});
  EXPECT_THROW(s.Solution(-1, two), std::out_of_range);

  // A value replaces one record alone; one past the end grows the list to hold it.
  SolutionRecord changed = two;
  changed.comment = "faults of the north wall";
  s.Solution(1, changed);
  EXPECT_EQ(s.Solution(1), changed);
  EXPECT_EQ(s.Solution(3).name, "S3");
  s.Solution(5, two);
  EXPECT_EQ(s.List().size(), 6u);
  EXPECT_EQ(s.Solution(4), SolutionRecord{});

  // A new value goes behind the named ones, with no count of its own.
  cProcessingSolutions t;
  Fill(t);
  t.ValidData(4, "12");  // a count left from a record removed before
  EXPECT_EQ(t.Add(two), 4);
  EXPECT_EQ(t.Count(), 4);
  EXPECT_EQ(t.Solution(4), two);
  EXPECT_EQ(t.ValidDataAt(4), "");

  // The whole list replaced: the count follows it, the side texts are sized to it.
  t.List({SolutionRecord{"Current solution", "", "", "", "", ""}, two});
  EXPECT_EQ(t.Count(), 1);
  EXPECT_EQ(t.ValidDataCount(), 2);
  EXPECT_EQ(t.SubsetBackupCount(), 2);
  EXPECT_EQ(t.Solution(1), two);
  EXPECT_EQ(t.Solution(2), SolutionRecord{});
}

TEST(SolutionRecords, RemovingANamedSolutionMovesTheOnesBehindItUp) {
  struct Case {
    const char* what;
    int removed;
    std::vector<std::string> names;
    int selectedBefore, selectedAfter;
    bool modified;
  };
  const Case cases[] = {
      {"a middle one", 2, {"S0", "S1", "S3"}, 3, 2, true},
      {"the selected one", 2, {"S0", "S1", "S3"}, 2, 0, true},
      {"the last one", 3, {"S0", "S1", "S2"}, 1, 1, true},
      {"the current solution stays", 0, {"S0", "S1", "S2", "S3"}, 1, 1, false},
      {"no such solution", 4, {"S0", "S1", "S2", "S3"}, 1, 1, false},
  };
  for (const Case& c : cases) {
    cProcessingSolutions s;
    Fill(s);
    for (int i = 0; i <= 3; ++i) s.ValidData(i, "v" + std::to_string(i));
    s.Select(c.selectedBefore);
    s.Remove(c.removed);
    std::vector<std::string> names;
    for (const SolutionRecord& r : s.List()) names.push_back(r.name);
    EXPECT_EQ(names, c.names) << c.what;
    EXPECT_EQ(s.Count(), static_cast<int>(c.names.size()) - 1) << c.what;
    EXPECT_EQ(s.Selected(), c.selectedAfter) << c.what;
    EXPECT_EQ(s.Modified(), c.modified) << c.what;
    // Each record keeps its own texts and its own valid-data count.
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
      const std::string k = names[static_cast<std::size_t>(i)].substr(1);
      EXPECT_EQ(s.Solution(i).parameters, "ROptim: " + k) << c.what;
      EXPECT_EQ(s.ValidDataAt(i), "v" + k) << c.what;
    }
  }
}

}  // namespace
