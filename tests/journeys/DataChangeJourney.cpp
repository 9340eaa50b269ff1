// What follows a change of the data the engines take in, through the real widgets: the initial
// count nT of the ratio n/nt starts anew with every change of the ticks (on whichever tab it was
// made), every place shows the same n and nT, and n never exceeds nT; the optimisation's mode
// list goes back to its full search after a change of data, so one press gives the tensor of the
// data now selected; Edit > Paste stress parameters stores the tensor it shows; a click re-reads
// the grid only when the data changed since the last intake.
//
// The fixture is the two-site example with each datum's subset set to the tensor that made it:
// minor index 1 for the normal-faulting tensor (sigma 1 vertical), 2 for the strike-slip one.
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QWidget>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "Journey.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

struct Vec {
  double x, y, z;
};
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Unit vector (east, north, up) of a line plunging downward.
Vec Line(double plunge, double azimuth) {
  const double p = plunge * M_PI / 180.0, a = azimuth * M_PI / 180.0;
  return {std::cos(p) * std::sin(a), std::cos(p) * std::cos(a), -std::sin(p)};
}
// The two tensors the example's data were made from (sigma 1 = 1, sigma 2 = R, sigma 3 = 0).
struct Tensor {
  Vec axes[3];
  double ratio;
  Vec Traction(const Vec& n) const {
    const double m[3] = {1.0, ratio, 0.0};
    Vec t{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      const double s = m[k] * Dot(axes[k], n);
      t.x += s * axes[k].x;
      t.y += s * axes[k].y;
      t.z += s * axes[k].z;
    }
    return t;
  }
  // Angle between a measured slip line and the shear stress the tensor resolves on its plane.
  double Misfit(double dip, double dipDirection, const Vec& slip) const {
    const double d = dip * M_PI / 180.0, dd = dipDirection * M_PI / 180.0;
    const Vec n{std::sin(d) * std::sin(dd), std::sin(d) * std::cos(dd), std::cos(d)};
    const Vec t = Traction(n);
    const double sn = Dot(t, n);
    const Vec tau{t.x - sn * n.x, t.y - sn * n.y, t.z - sn * n.z};
    const double c = std::fabs(Dot(tau, slip)) / std::sqrt(Dot(tau, tau));
    return std::acos(std::min(1.0, c)) * 180.0 / M_PI;
  }
};
const Tensor kNormal{{Line(88, 170), Line(1, 2), Line(2, 92)}, 0.4};
const Tensor kStrikeSlip{{Line(4, 132), Line(84, 260), Line(5, 42)}, 0.5};

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == sep) out.emplace_back();
    else out.back() += c;
  }
  return out;
}

class DataChangeJourney : public Journey {
 protected:
  // The example with minor indexes 1 (normal) and 2 (strike-slip), every subset ticked.
  std::string TaggedTwoSites() {
    std::ifstream in(std::string(ORVANE_EXAMPLES) + "/two-sites.ovx", std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    std::vector<std::string> lines;
    const std::string text = whole.str();
    for (std::size_t at = 0;;) {
      const std::size_t end = text.find("\r\n", at);
      lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
      if (end == std::string::npos) break;
      at = end + 2;
    }
    for (std::string& line : lines) {
      std::vector<std::string> f = Split(line, '\t');
      if (f.size() > 13 && f[0].size() == 3 && std::isdigit(static_cast<unsigned char>(f[0][0])) &&
          (f[12] == "1,0" || f[12] == "2,0")) {
        const Vec slip = Line(std::stod(f[5]), std::stod(f[6]));
        const double dip = std::stod(f[3]), dd = std::stod(f[4]);
        const bool normal = kNormal.Misfit(dip, dd, slip) < kStrikeSlip.Misfit(dip, dd, slip);
        f[12] = f[12].substr(0, 2) + (normal ? "1" : "2");
        ++tagged_[f[12]];
        line.clear();
        for (std::size_t k = 0; k < f.size(); ++k) line += (k ? "\t" : "") + f[k];
      } else if (line.rfind("Subset_0", 0) == 0 && (line.substr(8, 3) == "1,1" || line.substr(8, 3) == "1,2" ||
                                                    line.substr(8, 3) == "2,1" || line.substr(8, 3) == "2,2")) {
        line = line.substr(0, line.rfind('\t')) + "\t-1";
      }
    }
    const std::string path = Path("two-sites-tagged.ovx");
    std::ofstream out(path, std::ios::binary);
    for (std::size_t k = 0; k < lines.size(); ++k) out << (k ? "\r\n" : "") << lines[k];
    return path;
  }

  frmOrvaneProcessingSheet& Open(const std::string& path) {
    frmOrvaneProcessingSheet* p = &StartInProcessing(path);
    auto& tree = p->Ctl<forms::TreeView>("tvwSubsetManager");
    for (const char* set : {"Set1", "Set2"})
      if (tree.Exists(set) && !tree.Node(set)->Expanded()) ToggleExpand(*p, "tvwSubsetManager", set);
    Ticks(*p, {{"Root", true}, {"Set1", true}, {"Set2", true}, {"Subset1,1", true}, {"Subset1,2", true},
               {"Subset2,1", true}, {"Subset2,2", true}});
    return *p;
  }
  // The nodes ticked or unticked by clicks, in the order given; Update when it waits.
  void Ticks(frmOrvaneProcessingSheet& p, const std::vector<std::pair<std::string, bool>>& nodes, bool update = true) {
    for (const auto& [key, on] : nodes)
      if (NodeTicked(p, "tvwSubsetManager", key) != on) TickNode(p, "tvwSubsetManager", key);
    if (update) ApplyPendingUpdate(p);
  }
  void ApplyPendingUpdate(frmOrvaneProcessingSheet& p) {
    if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  }
  void ManualUpdate(frmOrvaneProcessingSheet& p) {
    if (p.Flags().bAutoUpdate) Click(p, "cmdAutoUpdate");
    ASSERT_FALSE(p.Flags().bAutoUpdate);
  }
  void AutomaticUpdate(frmOrvaneProcessingSheet& p) {
    if (!p.Flags().bAutoUpdate) Click(p, "cmdAutoUpdate");
    ASSERT_TRUE(p.Flags().bAutoUpdate);
  }
  static int Whole(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : -999;
  }
  // The lines of the stress-solution file beside the data file.
  std::vector<std::string> SolutionLines(const std::string& dataPath) {
    const std::string ovs = dataPath.substr(0, dataPath.rfind('.')) + ".ovs";
    std::vector<std::string> out;
    for (const std::string& l : Split(ReadFile(ovs), '\n')) {
      std::string line = l;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find(" # ") != std::string::npos && line.find("n=") != std::string::npos) out.push_back(line);
    }
    return out;
  }
  // Fields of a solution line: n, the tensor part (axes, R, Phi), what follows ">" up to " # ".
  struct SolutionLine {
    int n = -1;
    std::vector<std::string> tensor, results;
  };
  static SolutionLine Parse(const std::string& line) {
    SolutionLine s;
    s.n = std::atoi(line.c_str() + line.find("n=") + 2);
    const std::size_t lt = line.find('<'), gt = line.find('>'), hash = line.find(" # ");
    std::istringstream t(line.substr(lt + 1, gt - lt - 1)), r(line.substr(gt + 1, hash - gt - 1));
    for (std::string w; t >> w;) s.tensor.push_back(w);
    for (std::string w; r >> w;) s.results.push_back(w);
    return s;
  }
  std::map<std::string, int> tagged_;
};

}  // namespace

// Item: the count nT of n/nt, on the optimisation tab, after ticks made with Update waiting and
// after ticks made on another tab; the net's header, the tab and the .ovs line agree.
TEST_F(DataChangeJourney, EveryChangeOfTheTicksStartsANewInitialCount) {
  const std::string path = TaggedTwoSites();
  ASSERT_EQ(tagged_.size(), 4u);
  const int site1 = tagged_["1,1"] + tagged_["1,2"], site2 = tagged_["2,1"] + tagged_["2,2"];
  frmOrvaneProcessingSheet& p = Open(path);
  cProcessingShearInterface& e = p.ShearEngine();
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  ASSERT_EQ(Whole(Text(p, "lblShearValidDataValue")), site1 + site2);
  EXPECT_EQ(Whole(Text(p, "txtShear", 0)), site1 + site2);

  // Update waiting: site 1 unticked, then subset 2,2; one Update applies both. The count is that
  // of the sets now ticked (site 2), not the count before.
  ManualUpdate(p);
  Ticks(p, {{"Set1", false}, {"Subset2,2", false}}, false);
  Click(p, "cmdUpdate");
  Settle(20);
  EXPECT_EQ(Whole(Text(p, "lblShearValidDataValue")), tagged_["2,1"]);
  EXPECT_EQ(Whole(Text(p, "txtShear", 0)), site2) << "nT kept from the earlier selection";
  EXPECT_DOUBLE_EQ(Text(p, "lblShearQRValue", 1).replace(',', '.').toDouble(),
                   std::round(100.0 * tagged_["2,1"] / site2) / 100.0);
  EXPECT_EQ(e.InitialCount().value_or(-2.0f), static_cast<float>(site2)) << "the net's header n/nt";

  // Ticks changed while another tab is shown: site 2 whole, then site 1 instead, on the stereonet
  // tab. Back on the optimisation tab the count is site 1's.
  AutomaticUpdate(p);
  Ticks(p, {{"Subset2,2", true}});
  EXPECT_EQ(Whole(Text(p, "txtShear", 0)), site2);
  ClickTab(p, "sstProcessing", 1);
  Settle(20);
  Ticks(p, {{"Set1", true}, {"Set2", false}});
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  EXPECT_EQ(Whole(Text(p, "lblShearValidDataValue")), site1);
  EXPECT_EQ(Whole(Text(p, "txtShear", 0)), site1) << "nT of the other site";
  EXPECT_EQ(Text(p, "lblShearQRValue", 1).replace(',', '.').toDouble(), 1.0);
  EXPECT_EQ(e.Data().ne, site1);
  EXPECT_EQ(e.InitialCount().value_or(-2.0f), static_cast<float>(site1));

  // The .ovs line of an optimisation names the same n and nT as the tab.
  Click(p, "cmdSigmaOptimize", 0);
  Settle(20);
  const std::vector<std::string> lines = SolutionLines(path);
  ASSERT_FALSE(lines.empty());
  const SolutionLine last = Parse(lines.back());
  EXPECT_EQ(last.n, site1);
  ASSERT_GE(last.results.size(), 6u) << lines.back();
  EXPECT_EQ(last.results.back(), std::to_string(site1)) << lines.back();
}

// The P-B-T tab: the count follows a change of site made on another tab, n never exceeds nT, and
// the share of used data and n/nt are of one nT.
TEST_F(DataChangeJourney, PbtCountsFollowTheSiteAndAgree) {
  const std::string path = TaggedTwoSites();
  const int site1 = tagged_["1,1"] + tagged_["1,2"], site2 = tagged_["2,1"] + tagged_["2,2"];
  ASSERT_NE(site1, site2);
  frmOrvaneProcessingSheet& p = Open(path);
  AutomaticUpdate(p);
  Ticks(p, {{"Set2", false}});
  ClickTab(p, "sstProcessing", 4);
  Settle(50);
  EXPECT_EQ(Whole(Text(p, "TxtPBT", 1)), site1);
  // Site 2 instead of site 1, chosen on the stereonet tab.
  ClickTab(p, "sstProcessing", 1);
  Settle(20);
  Ticks(p, {{"Set2", true}, {"Set1", false}});
  ClickTab(p, "sstProcessing", 4);
  Settle(50);
  const int n = Whole(Text(p, "lblPBTValue", 16));
  const int nT = Whole(Text(p, "TxtPBT", 1));
  EXPECT_EQ(n, site2);
  EXPECT_EQ(nT, site2) << "n/nt " << n << "/" << nT;
  EXPECT_LE(n, nT);
  EXPECT_EQ(Text(p, "lblPBTValue", 30), "100 %");
  EXPECT_EQ(Text(p, "lblPBTValue", 20).replace(',', '.').toDouble(), 1.0);
  // Subset 2,2 unticked on this tab: a new count; the ratio and n/nt agree.
  Ticks(p, {{"Subset2,2", false}});
  const int n2 = Whole(Text(p, "lblPBTValue", 16)), nT2 = Whole(Text(p, "TxtPBT", 1));
  ASSERT_GT(nT2, 0);
  EXPECT_LE(n2, nT2);
  const double share = std::round(1000.0 * n2 / nT2) / 10.0;
  EXPECT_EQ(Text(p, "lblPBTValue", 30).replace(',', '.'), QString::number(share) + " %");
}

// Item: after a change of selection one press of Optimize gives the tensor of the data now
// selected, although earlier runs moved the mode list on to its narrow levels.
TEST_F(DataChangeJourney, OnePressAfterAChangeOfSelectionFindsTheNewDataTensor) {
  const std::string path = TaggedTwoSites();
  frmOrvaneProcessingSheet& p = Open(path);
  AutomaticUpdate(p);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  auto& modes = p.Ctl<forms::ComboBox>("cmbAutoOptimMode");
  ASSERT_EQ(modes.ListIndex(), 2);
  // Strike-slip data of site 1, optimised twice: the list moves on to its narrow levels.
  Ticks(p, {{"Set2", false}, {"Subset1,1", false}});
  Click(p, "cmdSigmaOptimize", 0);
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_EQ(modes.ListIndex(), 9);
  EXPECT_LT(p.ShearEngine().Tensor().SigmaPlunge[1], 30.0f) << "sigma 1 of the strike-slip data";
  // The normal data of the same site instead: one press.
  Ticks(p, {{"Subset1,1", true}, {"Subset1,2", false}});
  Click(p, "cmdSigmaOptimize", 0);
  const float plunge = p.ShearEngine().Tensor().SigmaPlunge[1];
  EXPECT_GT(plunge, 70.0f) << "sigma 1 " << Text(p, "txtShearSigmaOrient", 1).toStdString();
  bool ok = false;
  const double misfit = Text(p, "lblShearAlpha", 1).replace(',', '.').toDouble(&ok);
  ASSERT_TRUE(ok) << Text(p, "lblShearAlpha", 1).toStdString();
  EXPECT_LT(misfit, 12.0);
  // Pressed again on the same data, the list moves on: the narrow levels refine that tensor.
  EXPECT_EQ(modes.ListIndex(), 6);
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_GT(p.ShearEngine().Tensor().SigmaPlunge[1], 70.0f);
  // A level the user picks stays the user's after a change of data.
  modes.ListIndex(4);
  Ticks(p, {{"Subset1,2", true}});
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_EQ(modes.ListIndex(), 4);
}

// Item: Edit > Paste stress parameters stores one line, with the pasted tensor's own R and
// results as the tab then shows them.
TEST_F(DataChangeJourney, PastedStressParametersAreStoredAsShown) {
  const std::string path = TaggedTwoSites();
  frmOrvaneProcessingSheet& p = Open(path);
  AutomaticUpdate(p);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  Click(p, "cmdSigmaOptimize", 0);
  const std::size_t before = SolutionLines(path).size();
  const QString oldR = Text(p, "txtShearRvalue");
  const QString pastedR = oldR.startsWith("0.6") || oldR.startsWith("0,6") ? "0.3" : "0.6";
  QApplication::clipboard()->setText("4\t132\t84\t260\t5\t42\t" + pastedR);
  Click(Widget(p, "txtShearSigmaOrient", 1));
  ChooseMenu({"Edit", "Paste stress parameters"});
  Settle(20);
  const QString shownR = Text(p, "txtShearRvalue").replace(',', '.');
  EXPECT_EQ(shownR.toDouble(), pastedR.toDouble());
  const std::vector<std::string> lines = SolutionLines(path);
  ASSERT_EQ(lines.size(), before + 1) << "one line for the paste";
  const SolutionLine line = Parse(lines.back());
  ASSERT_GE(line.tensor.size(), 4u) << lines.back();
  EXPECT_EQ(line.tensor[0], "04/132") << lines.back();
  EXPECT_EQ(QString::fromStdString(line.tensor[3]).replace(',', '.').toDouble(), pastedR.toDouble()) << lines.back();
  ASSERT_GE(line.results.size(), 1u) << lines.back();
  EXPECT_EQ(QString::fromStdString(line.results[0]).replace(',', '.'), Text(p, "lblShear", 58).replace(',', '.'))
      << "the function's mean as the tab shows it: " << lines.back();
}

// A click re-reads the grid only when the data changed since the last intake: an Optimize after
// an edit of the tensor reads nothing; a tick and an index change each read once.
TEST_F(DataChangeJourney, AClickReReadsTheGridOnlyWhenTheDataChanged) {
  const std::string path = TaggedTwoSites();
  frmOrvaneProcessingSheet& p = Open(path);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  cProcessingShearInterface& e = p.ShearEngine();
  ManualUpdate(p);
  Click(p, "cmdSigmaOptimize", 0);

  // The ratio typed and entered: the Update button waits, the data are the same.
  QWidget* r = Widget(p, "txtShearRvalue");
  Click(r);
  Key(Qt::Key_End, Qt::NoModifier, r);
  for (int k = 0; k < 6; ++k) Key(Qt::Key_Backspace, Qt::NoModifier, r);
  Type("0.45", r);
  Key(Qt::Key_Return, Qt::NoModifier, r);
  Settle(20);
  int reads = e.Intake().Count();
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_EQ(e.Intake().Count(), reads) << "Optimize re-read unchanged data";
  const std::string tensor = Text(p, "txtShearSigmaOrient", 1).toStdString() + " " +
                             Text(p, "txtShearRvalue").toStdString();
  const QString misfit = Text(p, "lblShearAlpha", 1);
  // The same data read again give the same results for the same tensor.
  Ticks(p, {{"Subset2,2", false}});
  Ticks(p, {{"Subset2,2", true}});
  EXPECT_EQ(Text(p, "txtShearSigmaOrient", 1).toStdString() + " " + Text(p, "txtShearRvalue").toStdString(), tensor);
  EXPECT_EQ(Text(p, "lblShearAlpha", 1), misfit);

  // A tick waiting for Update: one read when Optimize applies it, none at the next press.
  Ticks(p, {{"Subset1,2", false}}, false);
  reads = e.Intake().Count();
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_EQ(e.Intake().Count(), reads + 1);
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_EQ(e.Intake().Count(), reads + 1);

  // An index change (a row rejected with Shift+Delete): one read in all.
  AutomaticUpdate(p);
  reads = e.Intake().Count();
  const auto& grid = p.Ctl<forms::Grid>("DataNew");
  int row = pg::kFirstDataRow;
  while (row < grid.Rows() - 1 && grid.TextMatrix(row, pg::colSelected) != "True") ++row;
  ClickCell(p, "DataNew", row, pg::colId);
  Key(Qt::Key_Delete, Qt::ShiftModifier, Table(p, "DataNew"));
  Settle(20);
  EXPECT_EQ(grid.TextMatrix(row, pg::colSelected), "False");
  EXPECT_EQ(e.Intake().Count(), reads + 1);
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_EQ(e.Intake().Count(), reads + 1);
}
