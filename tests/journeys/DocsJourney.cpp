// What the README and the guides (docs/*.md) tell a user holds in the program: every example file
// they name opens in a data worksheet and, with its subsets ticked, draws on every method tab of
// its processing worksheet; the two-site sample's sites are the two sets of its subset tree; and
// every menu path they quote (`Menu > Item`) is a menu item of the program's windows.
#include <QRegularExpression>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace fs = std::filesystem;

const char* const kDocs[] = {"README.md", "docs/guide.md", "docs/developing.md"};

QString ReadDoc(const char* name) {
  std::ifstream in(fs::path(ORVANE_SOURCE_DIR) / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return QString::fromStdString(s.str());
}

// The files of examples/ the docs name, in the order first named.
std::vector<std::string> ExamplesNamedInDocs() {
  std::vector<std::string> names;
  static const QRegularExpression re("examples/([A-Za-z0-9_.-]+\\.(?:ovx|txt|csv))");
  for (const char* doc : kDocs)
    for (auto it = re.globalMatch(ReadDoc(doc)); it.hasNext();) {
      const std::string n = it.next().captured(1).toStdString();
      if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
  return names;
}

// The menu paths the docs quote: `A > B` or `A > B > C` in back quotes.
std::vector<QStringList> MenuPathsInDocs() {
  std::vector<QStringList> paths;
  static const QRegularExpression re("`([^`\\n>]+(?: > [^`\\n>]+)+)`");
  for (const char* doc : kDocs)
    for (auto it = re.globalMatch(ReadDoc(doc)); it.hasNext();) {
      QStringList path = it.next().captured(1).split(" > ");
      for (QString& s : path) s = s.trimmed();
      if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    }
  return paths;
}

// A menu caption as the user reads it: access-key marks dropped, "&&" read as "&".
QString Readable(const std::string& caption) {
  QString c = QString::fromStdString(caption);
  c.replace("&&", "\x01");
  c.remove('&');
  c.replace('\x01', '&');
  return c.trimmed();
}

// True when some form's menu tree holds the path.
bool MenuPathExists(const QStringList& path) {
  for (forms::Form* f : forms::Application::Forms()) {
    const forms::Menu* parent = nullptr;
    bool found = true;
    for (const QString& entry : path) {
      const forms::Menu* next = nullptr;
      for (forms::Menu* m : f->Menus(parent))
        if (Readable(m->Caption()) == entry) next = m;
      if (!next) {
        found = false;
        break;
      }
      parent = next;
    }
    if (found) return true;
  }
  return false;
}

struct TabPicture {
  int tab;
  const char* picture;
  int index;
};

// The main picture of each method tab.
constexpr TabPicture kTabPictures[] = {
    {1, "pctStereonet", 0},       {2, "pctRose", 0},           {3, "pctStat", 0},
    {4, "pctPBT", 0},             {5, "pctDiederStereonet", 0}, {6, "pctShearStereonet", 0},
    {7, "pctRegressionCurve", 0}, {8, "pctMohr", -1},          {9, "PctRotation", 0},
};

class DocsJourney : public Journey {};

class DocsExampleJourney : public Journey, public ::testing::WithParamInterface<std::string> {};

}  // namespace

TEST_F(DocsJourney, TheDocsNameBothExampleFilesAndTheyExist) {
  const std::vector<std::string> named = ExamplesNamedInDocs();
  EXPECT_NE(std::find(named.begin(), named.end(), "sample.ovx"), named.end());
  EXPECT_NE(std::find(named.begin(), named.end(), "two-sites.ovx"), named.end());
  for (const std::string& n : named) EXPECT_TRUE(fs::exists(fs::path(ORVANE_EXAMPLES) / n)) << n;
  // Every picture the docs show is in docs/img.
  static const QRegularExpression img("\\]\\(((?:docs/)?img/[A-Za-z0-9_.-]+\\.png)\\)");
  int pictures = 0;
  for (const char* doc : kDocs)
    for (auto it = img.globalMatch(ReadDoc(doc)); it.hasNext();) {
      std::string rel = it.next().captured(1).toStdString();
      if (rel.rfind("docs/", 0) != 0) rel = "docs/" + rel;
      EXPECT_TRUE(fs::exists(fs::path(ORVANE_SOURCE_DIR) / rel)) << rel;
      ++pictures;
    }
  EXPECT_GE(pictures, 10);
}

TEST_P(DocsExampleJourney, OpensInAWorksheetAndDrawsOnEveryTab) {
  const std::string name = GetParam();
  const std::string path = Path(name);
  fs::copy_file(fs::path(ORVANE_EXAMPLES) / name, path, fs::copy_options::overwrite_existing);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  // The import example holds five rows; the samples are larger.
  EXPECT_GE(DataSheets().front()->LastDataRow(), name == "five-faults.txt" ? 5 : 21);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  // Every set and its subset of index 0 ticked by clicks.
  auto& tree = p->Ctl<forms::TreeView>("tvwSubsetManager");
  std::vector<std::string> sets;
  for (forms::TreeNode* n : tree.Nodes())
    if (n->Key().rfind("Set", 0) == 0) sets.push_back(n->Key());
  if (!NodeTicked(*p, "tvwSubsetManager", "Root")) TickNode(*p, "tvwSubsetManager", "Root");
  for (const std::string& set : sets) {
    if (!NodeTicked(*p, "tvwSubsetManager", set)) TickNode(*p, "tvwSubsetManager", set);
    const std::string subset = "Subset" + set.substr(3) + ",0";
    if (tree.Exists(subset) && !NodeTicked(*p, "tvwSubsetManager", subset)) TickNode(*p, "tvwSubsetManager", subset);
  }
  if (Widget(*p, "cmdUpdate")->isVisible() && Widget(*p, "cmdUpdate")->isEnabled()) Click(*p, "cmdUpdate");

  if (name == "two-sites.ovx") {
    // Its two sites are its two sets, each holding data.
    ASSERT_EQ(sets, (std::vector<std::string>{"Set1", "Set2"}));
    EXPECT_GT(tree.Node("Set1")->Children(), 0);
    EXPECT_GT(tree.Node("Set2")->Children(), 0);
  }
  for (const TabPicture& t : kTabPictures) {
    SCOPED_TRACE("tab " + std::to_string(t.tab));
    ClickTab(*p, "sstProcessing", t.tab);
    Settle(50);
    EXPECT_GT(Colours(Grab(*p, t.picture, t.index)), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(NamedInTheDocs, DocsExampleJourney, ::testing::ValuesIn(ExamplesNamedInDocs()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string n;
                           for (char c : info.param) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

// Every file of the tree the docs quote in back quotes: paths below the tree's own folders, and
// bare source names (`cShearSearch.cpp`), found anywhere below the folders that hold code.
TEST_F(DocsJourney, EveryFileTheDocsQuoteExists) {
  static const QRegularExpression quoted("`([^`\\n ]+)`");
  static const QRegularExpression tree("^\\.?/?(src|tests|bench|scripts|docs|examples|fuzz|cmake|\\.ci)/");
  static const QRegularExpression source("^[A-Za-z0-9_]+\\.(cpp|h)$");
  const fs::path root(ORVANE_SOURCE_DIR);
  auto foundBelow = [&root](const std::string& leaf) {
    for (const char* dir : {"src", "tests", "bench", "fuzz"})
      for (const auto& e : fs::recursive_directory_iterator(root / dir))
        if (e.path().filename() == leaf) return true;
    return false;
  };
  int checked = 0;
  for (const char* doc : kDocs)
    for (auto it = quoted.globalMatch(ReadDoc(doc)); it.hasNext();) {
      const QString token = it.next().captured(1);
      if (token.contains('<') || token.contains('*') || token.contains('$') || token.contains("..."))
        continue;
      std::string t = token.toStdString();
      if (tree.match(token).hasMatch()) {
        if (t.rfind("./", 0) == 0) t = t.substr(2);
        EXPECT_TRUE(fs::exists(root / t)) << doc << ": " << t;
        ++checked;
      } else if (source.match(token).hasMatch()) {
        EXPECT_TRUE(foundBelow(t)) << doc << ": " << t;
        ++checked;
      }
    }
  EXPECT_GE(checked, 20);
  // The check can fail: a name no folder holds.
  EXPECT_FALSE(foundBelow("cNoSuchPart.cpp"));
}

// The folders and files of the tree the developers' guide draws in its first block: the first
// word of each line that names a place of the tree.
TEST_F(DocsJourney, EveryPlaceOfTheDrawnTreeExists) {
  const QString doc = ReadDoc("docs/developing.md");
  const qsizetype open = doc.indexOf("```");
  ASSERT_GE(open, 0) << "the guide draws its tree in a block";
  const qsizetype close = doc.indexOf("```", open + 3);
  ASSERT_GT(close, open);
  static const QRegularExpression place("^(src|tests|bench|fuzz|examples|docs|scripts)(/[A-Za-z0-9_./-]*)?$");
  int checked = 0;
  for (const QString& line : doc.mid(open + 3, close - open - 3).split('\n')) {
    const QString first = line.section(' ', 0, 0, QString::SectionSkipEmpty);
    if (line.startsWith(' ') || !place.match(first).hasMatch()) continue;
    EXPECT_TRUE(fs::exists(fs::path(ORVANE_SOURCE_DIR) / first.toStdString())) << first.toStdString();
    ++checked;
  }
  EXPECT_GE(checked, 15);
}

TEST_F(DocsJourney, EveryMenuPathTheDocsQuoteIsAMenuItem) {
  const std::vector<QStringList> paths = MenuPathsInDocs();
  ASSERT_GE(paths.size(), 10u) << "the docs quote menu paths as `Menu > Item`";
  // The main frame, a data worksheet and its processing worksheet: every window with menus.
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  ASSERT_NE(ProcessingSheet(), nullptr);
  for (const QStringList& path : paths) EXPECT_TRUE(MenuPathExists(path)) << path.join(" > ").toStdString();
  // The check can fail: a path no window has.
  EXPECT_FALSE(MenuPathExists({"File", "Open Sesame"}));
}
