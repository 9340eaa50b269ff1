// The results text of the method tabs and the table of graphs, as pure functions of their values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "processing/ProcessingGraphs.h"
#include "processing/ResultsLine.h"

namespace {

// These tests format known values, cut the text back into lines and fields, and compare counts,
// positions and words, so they need no worksheet or engine. Filled supplies the values for one
// tab, ResultsText turns them into text, and Split takes that text apart. Split keeps empty
// pieces, so a text with n separators gives n + 1 pieces and column positions stay true; its
// separator must not be empty, or the search would never advance. The graph tests instead look up
// entries of the graph table and compare the file name suffixes and the export order.
std::vector<std::string> Split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (;;) {
    const std::size_t next = s.find(sep, at);
    out.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
    // The last piece is stored before returning, even when it is empty: "a\t" gives "a" and "",
    // which is how trailing tabs get counted.
    if (next == std::string::npos) return out;
    at = next + sep.size();
  }
}

// The options text is the one part chosen by tab; the rest is the same for all, so differences
// between two tabs' lines come from the formatter or the options.
ResultsLine::Values Filled(ProcessingTab tab) {
  ResultsLine::Values v;
  v.Tab = tab;
  // These nine texts become fields 0 to 8 of a results line, which puts the method name at index
  // 9.
  v.site = {"S12", "12.5°E", "45°N", "Loc", "Jurassic", "faults", "first run", "Current", "1,0 / 2,1"};
  ResultsLine::Inversion& m = v.inversion;
  m.n = "17";
  m.nt = "20";
  m.Axes = {"08/123", "81/300", "02/033"};
  m.R = "0.45";
  m.RPrime = "1.55";
  m.SHmax = "123";
  m.Shmin = "33";
  m.AxisSD = {"4.1", "5.2", "6.3"};
  m.RPrimeSD = "0.1";
  m.SHmaxSD = "3.2";
  m.Regime = "NS";
  m.RegimeWords = "Normal strike-slip";
  // Numbered texts let a shifted column show in a failure message which statistic landed there.
  for (std::size_t i = 0; i < m.Statistics.size(); ++i) m.Statistics[i] = "st" + std::to_string(i);
  m.Quality = {"0.85", "0.7", "0.9", "B", "0.5", "0.6", "A"};
  // The options carry their own tabs and so add several fields: 5 here, 7 for the right dihedron
  // and 18 for the optimisation. Taken from the expected 52, 54 and 65 value fields, each leaves
  // 47, so the options begin at index 47 on all three tabs.
  if (tab == ProcessingTab::PbtAxes) m.Options = "9\t-1\t1\t30\t0";
  if (tab == ProcessingTab::RightDihedron) m.Options = "9\t-1\t1\t-1\t\t0\t15";
  if (tab == ProcessingTab::Optimisation) m.Options = "9\t-1\t1\t-1\t0\t0\t30\t0\t5\t0.1\t2\t30\t10\t-1\t-1\t-1\t-1\t1";
  ResultsLine::Rotation& r = v.rotation;
  r.Count = "17";
  // The original axes are six separate texts, plunge then azimuth, while the rotated ones arrive
  // joined as "plunge/azimuth".
  r.OriginalAxes = {"8", "123", "81", "300", "2", "33"};
  r.RotatedAxes = {"10/130", "78/310", "05/040"};
  r.R = "0.5";
  r.OriginalRegimeWords = "Pure normal";
  r.R2Angle = "15";
  return v;
}

TEST(ResultsText, FieldsAndLinesOfEachTab) {
  struct Case {
    ProcessingTab tab;
    std::size_t headerFields, valueFields;
  };
  for (Case c : {Case{ProcessingTab::PbtAxes, 52, 52}, Case{ProcessingTab::RightDihedron, 54, 54},
                 Case{ProcessingTab::Optimisation, 64, 65}, Case{ProcessingTab::Stability, 12, 12},
                 Case{ProcessingTab::MohrCircle, 12, 12}}) {
    const ResultsLine::Values v = Filled(c.tab);
    const std::string values = ResultsLine::ResultsText(v, false);
    const std::string both = ResultsLine::ResultsText(v, true);
    const std::vector<std::string> lines = Split(both, "\r\n");
    // This has to stop the test on failure, since lines[1] is read next.
    ASSERT_EQ(lines.size(), 2u) << TabIndex(c.tab);
    EXPECT_EQ(lines[1], values) << TabIndex(c.tab);
    // The lengths must add up to header, one line break of two characters and values, so nothing
    // may follow the values line.
    EXPECT_EQ(both.size(), lines[0].size() + 2 + values.size());
    EXPECT_EQ(Split(lines[0], "\t").size(), c.headerFields) << TabIndex(c.tab);
    EXPECT_EQ(Split(values, "\t").size(), c.valueFields) << TabIndex(c.tab);
    EXPECT_NE(both.back(), '\n');
    EXPECT_EQ(Split(values, "\t")[1], "12.5°E");
  }
  for (ProcessingTab tab : {ProcessingTab::DataSheet, ProcessingTab::Stereonet, ProcessingTab::RoseDiagram,
                            ProcessingTab::Statistics}) {
    // Tabs without a tensor result give an empty text even when a header is requested, not a
    // header alone.
    EXPECT_EQ(ResultsLine::ResultsText(Filled(tab), true), "") << TabIndex(tab);
    EXPECT_EQ(ResultsLine::ResultsText(Filled(tab), false), "") << TabIndex(tab);
  }
}

TEST(ResultsText, ColumnsLineUpAcrossTheInversionTabs) {
  const std::vector<std::string> header4 =
      Split(Split(ResultsLine::ResultsText(Filled(ProcessingTab::PbtAxes), true), "\r\n")[0], "\t");
  const std::vector<std::string> header5 =
      Split(Split(ResultsLine::ResultsText(Filled(ProcessingTab::RightDihedron), true), "\r\n")[0], "\t");
  const std::vector<std::string> header6 =
      Split(Split(ResultsLine::ResultsText(Filled(ProcessingTab::Optimisation), true), "\r\n")[0], "\t");
  // Fields 1 to 29 and 41 to 50 have the same words on the three tabs.
  for (std::size_t f : {0u, 8u, 9u, 12u, 17u, 28u, 40u, 46u, 47u, 49u}) {
    // The index counts from 0 but the failure message prints f + 1, matching the field numbers in
    // the comment above.
    EXPECT_EQ(header4[f], header5[f]) << f + 1;
    EXPECT_EQ(header4[f], header6[f]) << f + 1;
  }
  EXPECT_EQ(header4[9], "Method");
  EXPECT_EQ(header4[28], "Stress Regime");
  EXPECT_EQ(header4[40], "n/nt");
  EXPECT_EQ(header4[47], "IDrejected");
  EXPECT_EQ(header5[32], "C.Val.");
  // Index 51 is the fifth option, 47 + 4. It is empty in the header, and also in the values, where
  // the options text has two tabs in a row.
  EXPECT_EQ(header5[51], "");
  EXPECT_EQ(header6[39], "Aver. MohrDist");
  EXPECT_EQ(header6[53], "Initial_Frict.Angle");
  EXPECT_EQ(header6.back(), "UseSS-S");
  const std::vector<std::string> values5 =
      Split(ResultsLine::ResultsText(Filled(ProcessingTab::RightDihedron), false), "\t");
  // This column stays empty although Filled sets every statistic, so the right dihedron must not
  // borrow one of them for it.
  EXPECT_EQ(values5[32], "");
  EXPECT_EQ(values5[51], "");
  const std::vector<std::string> values6 =
      Split(ResultsLine::ResultsText(Filled(ProcessingTab::Optimisation), false), "\t");
  EXPECT_EQ(values6[9], "Rot.Optim.");
  // One axis text fills two fields: "08/123" becomes "08" and "123", keeping the leading zero.
  EXPECT_EQ(values6[12], "08");
  EXPECT_EQ(values6[13], "123");
  EXPECT_EQ(values6.back(), "1");
}

TEST(ResultsText, RotationTabGivesThreeLines) {
  const std::string text = ResultsLine::ResultsText(Filled(ProcessingTab::Rotations), true);
  const std::vector<std::string> lines = Split(text, "\r\n");
  ASSERT_EQ(lines.size(), 3u);
  for (int i : {0, 1}) {
    // The checks below index six characters from the end; on a shorter line the unsigned
    // subtraction would wrap around.
    ASSERT_GE(lines[static_cast<std::size_t>(i)].size(), 6u);
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].substr(lines[static_cast<std::size_t>(i)].size() - 5), "\t\t\t\t\t");
    // Together with the five tabs just checked, this makes the padding exactly five tabs, not at
    // least five.
    EXPECT_NE(lines[static_cast<std::size_t>(i)][lines[static_cast<std::size_t>(i)].size() - 6], '\t');
  }
  // Thirteen characters are the eight of "R2_Angle" plus the five padding tabs.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 13), "R2_Angle\t\t\t\t\t");
  EXPECT_EQ(Split(lines[1], "\t")[9], "Original tensor");
  EXPECT_EQ(Split(lines[2], "\t")[9], "Rotated tensor");
  EXPECT_EQ(Split(lines[2], "\t").size(), 30u);
  // The rotated line has no padding, so the angle is its 30th and last field.
  EXPECT_EQ(lines[2].substr(lines[2].size() - 3), "\t15");
  EXPECT_EQ(ResultsLine::ResultsText(Filled(ProcessingTab::Rotations), false), lines[1] + "\r\n" + lines[2]);
}

TEST(ResultsText, AxesAreCutByPosition) {
  struct Case {
    const char *text, *plunge, *azimuth;
  };
  // The cut takes the first two and the last three characters and does not look for the slash. So
  // "8/12" gives "8/" and "/12", "5" gives itself twice, and in "45°/090" the degree sign falls
  // between the two parts.
  for (Case c : {Case{"08/123", "08", "123"}, Case{"8/12", "8/", "/12"}, Case{"5", "5", "5"}, Case{"", "", ""},
                 Case{"45°/090", "45", "090"}}) {
    EXPECT_EQ(ResultsLine::PlungeOf(c.text), c.plunge) << c.text;
    EXPECT_EQ(ResultsLine::AzimuthOf(c.text), c.azimuth) << c.text;
  }
}

TEST(GraphTable, SuffixesAloneAndInAll) {
  using namespace ProcessingGraphs;
  SuffixContext ctx;
  ctx.Function = "F5";
  ctx.DatumId = "F12";
  ctx.RoseTag = "LinesAzimuth";
  auto find = [](const char* picture, int index) {
    for (const Graph& g : All())
      if (std::string(g.Picture) == picture && g.Index == index) return &g;
    // Both returns of the lambda must deduce the same type, hence the cast of the null pointer.
    return static_cast<const Graph*>(nullptr);
  };
  struct Case {
    const char* picture;
    int index;
    const char *alone, *all;
  };
  // One graph can have two suffixes, one when exported alone and one when exported with its whole
  // tab. Besides swapped hyphens and underscores, regression curve 3 is "S4" alone but "R" among
  // all.
  for (Case c : {Case{"pctStereonet", 1, "_Stereo_SubsetLegend", "_Stereo-SubsetLegend"},
                 Case{"pctPBT", 4, "_PBT-StressSymbol", "_PBT_StressSymbol"},
                 Case{"pctRegressionCurve", 3, "_ROptim-F5_S4-Stability", "_ROptim-F5_R-Stability"},
                 Case{"pctRegressionCurve", 0, "_ROptim-F5_S1-Stability", "_ROptim-F5_S1-Stability"},
                 Case{"pctRose", 2, "_Rose_LinesAzimuth", "_Rose-LinesAzimuth"},
                 Case{"pctDiederSelNet", 1, "_Dieder-DiffNet_F12", "_Dieder-DiffNet_F12"},
                 Case{"pctShearStereonet", 0, "_ROptim-F5", "_ROptim-F5"},
                 Case{"pctMohr", -1, "_ROptim-F5_Mohr", "_ROptim-F5_Mohr"}}) {
    const Graph* g = find(c.picture, c.index);
    ASSERT_TRUE(g) << c.picture;
    EXPECT_EQ(Suffix(*g, false, ctx), c.alone) << c.picture << c.index;
    EXPECT_EQ(Suffix(*g, true, ctx), c.all) << c.picture << c.index;
  }
  // Only entry 1 is switched on, so picture 0 must keep its plain suffix while picture 1 gains
  // "Subsets".
  ctx.StatSubsets[1] = true;
  ctx.PBTSeparation = true;
  EXPECT_EQ(Suffix(*find("pctStat", 0), false, ctx), "_Stat-Planes");
  EXPECT_EQ(Suffix(*find("pctStat", 1), false, ctx), "_Stat-LinesSubsets");
  EXPECT_EQ(Suffix(*find("pctPBT", 2), true, ctx), "_PBT-BaxesSubsets");
}

TEST(GraphTable, ExportAllListsAndOrders) {
  using namespace ProcessingGraphs;
  SuffixContext ctx;
  ctx.Function = "F5";
  ctx.DatumId = "X";
  auto names = [&ctx](int tab, bool only) {
    std::vector<std::string> out;
    // The suffix is asked for in its export-all form, so these lists check both the names and the
    // order of the files.
    for (const Graph* g : ForExportAll(tab, only)) out.push_back(Suffix(*g, true, ctx));
    return out;
  };
  EXPECT_EQ(names(1, false), (std::vector<std::string>{"_Stereo", "_Stereo-SubsetLegend", "_Frohlich"}));
  EXPECT_EQ(names(4, true), (std::vector<std::string>{"_PBT", "_PBT_StressSymbol"}));
  EXPECT_EQ(names(4, false).size(), 5u);
  EXPECT_EQ(names(5, false), (std::vector<std::string>{"_Dieder", "_Dieder-CountNet_X", "_Dieder_StressSymbol",
                                                       "_Dieder-DiffNet_X"}));
  // The three tabs share one export list: seven graphs ending with the Mohr diagram, without its
  // stereonet, or just the net and stress symbol when limited.
  for (int tab : {6, 7, 8}) {
    EXPECT_EQ(names(tab, true), (std::vector<std::string>{"_ROptim-F5", "_ROptim-F5_StressSymbol"}));
    const std::vector<std::string> all = names(tab, false);
    EXPECT_EQ(all.size(), 7u);
    EXPECT_EQ(all.back(), "_ROptim-F5_Mohr");
    EXPECT_EQ(std::count(all.begin(), all.end(), "_ROptim-F5_Mohr-Stereo"), 0);
  }
  EXPECT_EQ(names(9, false).size(), 4u);
  // Tab 0 has no graphs to export and must give an empty list rather than fail.
  EXPECT_TRUE(ForExportAll(0, false).empty());
  // The export of one graph searches the right dihedron's nets in their mark order.
  std::vector<std::string> order;
  for (const Graph* g : OfTab(5)) order.push_back(std::string(g->Picture) + std::to_string(g->Index));
  EXPECT_EQ(order, (std::vector<std::string>{"pctDiederStereonet0", "pctDiederStereonet1", "pctDiederSelNet0",
                                             "pctDiederSelNet1"}));
}

}  // namespace
