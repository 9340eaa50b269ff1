// The processing worksheet's parts and the references they hold to each other, read from their
// own files: a part refers to another when its header or sources name that part's class or its
// link (cProcessing<Part> or cProcessing<Part>Link) outside comments and texts. The graph is a
// ratchet: a part may keep the references listed here, never gain one, so that no new cycle can
// form; the counts are printed, and a reference cut is reported so its line can go.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kProcessing = fs::path(ORVANE_EXAMPLES).parent_path() / "src" / "processing";

// The parts the worksheet owns as members.
const std::vector<std::string> kParts = {
    "SubsetTree",     "Solutions",      "SheetLifecycle", "ResultsOutput", "Reports",          "GridEditor",
    "IndexCommands",  "TabDriver",      "StressControls", "LayoutSteps",   "GraphicOptions",   "MethodSettings",
    "ShearCommands",  "DiederCommands", "StressSeparation", "Pointer",     "TabControls",      "SubsetWindows"};

// The references each part may hold. A part that gains one fails; one cut is reported, and its
// name goes from this table, which lowers the ratchet below.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"SubsetTree", {"GridEditor"}},
    {"Solutions", {"MethodSettings", "SubsetTree"}},
    {"SheetLifecycle", {"Solutions", "SubsetTree"}},
    {"ResultsOutput", {"GridEditor", "Pointer", "Solutions"}},
    {"Reports", {"ResultsOutput", "Solutions"}},
    {"GridEditor", {}},
    {"IndexCommands", {"GridEditor", "Solutions", "SubsetTree"}},
    {"TabDriver", {"LayoutSteps", "Solutions", "StressControls"}},
    {"StressControls", {"MethodSettings"}},
    {"LayoutSteps", {"SubsetTree"}},
    {"GraphicOptions", {"LayoutSteps"}},
    {"MethodSettings", {"LayoutSteps", "SubsetTree"}},
    {"ShearCommands", {"StressControls"}},
    {"DiederCommands", {}},
    {"StressSeparation", {"MethodSettings", "Solutions", "SubsetTree"}},
    {"Pointer", {"GridEditor", "StressControls", "TabControls"}},
    {"TabControls", {"DiederCommands", "LayoutSteps"}},
    {"SubsetWindows", {"Solutions", "StressControls", "SubsetTree"}},
};
// The ratchet: references in all, and the parts of the largest cycle (parts that all reach each
// other). Both only go down; the parts form no cycle, so a reference that closes one fails. No
// part reaches more than three others.
constexpr int kMaxReferences = 33;
constexpr int kMaxLargestCycle = 0;
constexpr std::size_t kMaxReferencesOfAPart = 3;

// The identifiers of a C++ text, comments, texts and characters left out.
std::set<std::string> Identifiers(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  auto flush = [&] {
    if (!word.empty() && !std::isdigit(static_cast<unsigned char>(word[0]))) words.insert(word);
    word.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (c == '/' && next == '/') {
      flush();
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && next == '*') {
      flush();
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 1;
    } else if (c == '"' || c == '\'') {
      flush();
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      word += c;
    } else {
      flush();
    }
  }
  flush();
  return words;
}

// The parts a text refers to, the part itself left out.
std::set<std::string> ReferencesIn(const std::string& self, const std::string& text) {
  const std::set<std::string> words = Identifiers(text);
  std::set<std::string> refs;
  for (const std::string& other : kParts)
    if (other != self && (words.count("cProcessing" + other) || words.count("cProcessing" + other + "Link")))
      refs.insert(other);
  return refs;
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A part's own files: its header and its sources (cProcessing<Part>.cpp, cProcessing<Part>_*.cpp).
std::vector<fs::path> FilesOf(const std::string& part) {
  std::vector<fs::path> files;
  const std::string stem = "cProcessing" + part;
  for (const fs::directory_entry& e : fs::directory_iterator(kProcessing)) {
    const std::string name = e.path().filename().string();
    const bool own = name == stem + ".h" || name == stem + ".cpp" ||
                     (name.rfind(stem + "_", 0) == 0 && e.path().extension() == ".cpp");
    if (own) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

using Graph = std::map<std::string, std::set<std::string>>;

Graph ReadGraph() {
  Graph g;
  for (const std::string& part : kParts) {
    std::string text;
    for (const fs::path& f : FilesOf(part)) text += Read(f) + "\n";
    g[part] = ReferencesIn(part, text);
  }
  return g;
}

// The strongly connected groups of parts of more than one part, largest first.
std::vector<std::vector<std::string>> Cycles(const Graph& g) {
  std::map<std::string, int> index, low;
  std::vector<std::string> stack;
  std::set<std::string> onStack;
  std::vector<std::vector<std::string>> groups;
  int counter = 0;
  std::function<void(const std::string&)> visit = [&](const std::string& v) {
    index[v] = low[v] = counter++;
    stack.push_back(v);
    onStack.insert(v);
    for (const std::string& w : g.at(v)) {
      if (!index.count(w)) {
        visit(w);
        low[v] = std::min(low[v], low[w]);
      } else if (onStack.count(w)) {
        low[v] = std::min(low[v], index[w]);
      }
    }
    if (low[v] != index[v]) return;
    std::vector<std::string> group;
    std::string w;
    do {
      w = stack.back();
      stack.pop_back();
      onStack.erase(w);
      group.push_back(w);
    } while (w != v);
    if (group.size() > 1) {
      std::sort(group.begin(), group.end());
      groups.push_back(group);
    }
  };
  for (const auto& [part, refs] : g)
    if (!index.count(part)) visit(part);
  std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return groups;
}

int References(const Graph& g) {
  int n = 0;
  for (const auto& [part, refs] : g) n += static_cast<int>(refs.size());
  return n;
}

TEST(PartGraph, TheReaderCountsNamedPartsOutsideCommentsAndTexts) {
  const std::string text =
      "// cProcessingSolutionsLink in a comment\n"
      "/* cProcessingPointer */ const char* s = \"cProcessingReports\";\n"
      "class cProcessingSubsetTreeLink; cProcessingSubsetTreeLink& tree_;\n"
      "cProcessingSolutionsSheetLink& sheet_; cProcessingTabDriver* driver_; cProcessingGridEditor_x y;\n"
      "cProcessingMethodSettings& self_;\n";
  EXPECT_EQ(ReferencesIn("MethodSettings", text), (std::set<std::string>{"SubsetTree", "TabDriver"}));
  // Three parts that reach each other in a ring, and a fourth that only reaches into it.
  const Graph ring = {{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}};
  const auto cycles = Cycles(ring);
  ASSERT_EQ(cycles.size(), 1u);
  EXPECT_EQ(cycles[0], (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Cycles({{"a", {"b"}}, {"b", {}}}).empty());
}

TEST(PartGraph, NoPartGainsAReferenceAndNoCycleGrows) {
  for (const std::string& part : kParts) ASSERT_FALSE(FilesOf(part).empty()) << "no files of " << part;
  const Graph g = ReadGraph();
  std::cout << "parts' references to each other:\n";
  for (const std::string& part : kParts) {
    std::cout << "  " << part << " (" << g.at(part).size() << "):";
    for (const std::string& r : g.at(part)) std::cout << " " << r;
    std::cout << "\n";
  }
  const auto cycles = Cycles(g);
  const int largest = cycles.empty() ? 0 : static_cast<int>(cycles.front().size());
  std::cout << "references: " << References(g) << " (ratchet " << kMaxReferences << "), largest cycle: " << largest
            << " parts (ratchet " << kMaxLargestCycle << "), cycles: " << cycles.size() << "\n";
  for (const auto& cycle : cycles) {
    std::cout << "  cycle:";
    for (const std::string& part : cycle) std::cout << " " << part;
    std::cout << "\n";
  }
  for (const std::string& part : kParts) {
    const std::set<std::string>& allowed = kAllowed.at(part);
    for (const std::string& r : g.at(part))
      EXPECT_TRUE(allowed.count(r)) << part << " gained a reference to " << r;
    for (const std::string& r : allowed)
      if (!g.at(part).count(r)) std::cout << "  cut: " << part << " -> " << r << " (its line can go)\n";
  }
  for (const std::string& part : kParts)
    EXPECT_LE(g.at(part).size(), kMaxReferencesOfAPart) << part << " reaches more than three parts";
  EXPECT_LE(References(g), kMaxReferences);
  EXPECT_LE(largest, kMaxLargestCycle);
}

}  // namespace

// The seams: the interfaces a part's class or link inherits (other than a part's link), through
// which another part may call it without naming it. A seam is narrow: at most two methods, and it
// names no part. Each seam a part names other than its own is printed beside the part.
namespace seams {

// The bases each class of src/processing declares, read from the headers.
std::map<std::string, std::vector<std::string>> Bases() {
  std::map<std::string, std::vector<std::string>> bases;
  for (const fs::directory_entry& e : fs::directory_iterator(kProcessing)) {
    if (e.path().extension() != ".h") continue;
    const std::string text = Read(e.path());
    for (std::size_t at = text.find("class "); at != std::string::npos; at = text.find("class ", at + 6)) {
      const std::size_t end = text.find_first_of(";{", at);
      if (end == std::string::npos) break;
      const std::string head = text.substr(at + 6, end - at - 6);
      const std::size_t colon = head.find(':');
      if (text[end] != '{' || colon == std::string::npos) continue;
      std::istringstream names(head.substr(0, colon));
      std::string name;
      names >> name;
      std::string base;
      std::istringstream list(head.substr(colon + 1));
      while (std::getline(list, base, ',')) {
        std::istringstream words(base);
        std::string w, last;
        while (words >> w) last = w;
        if (!last.empty()) bases[name].push_back(last);
      }
    }
  }
  return bases;
}

// The interfaces a class reaches through its bases, itself left out.
void Inherited(const std::map<std::string, std::vector<std::string>>& bases, const std::string& cls,
               std::set<std::string>& out) {
  const auto it = bases.find(cls);
  if (it == bases.end()) return;
  for (const std::string& b : it->second)
    if (out.insert(b).second) Inherited(bases, b, out);
}

bool IsPartName(const std::string& w) {
  for (const std::string& p : kParts)
    if (w == "cProcessing" + p || w == "cProcessing" + p + "Link") return true;
  return false;
}

}  // namespace seams

namespace seams {

// The seams of each part: what its class inherits that is not a part's link, with the part that
// implements it.
std::map<std::string, std::string> Owners() {
  const auto bases = Bases();
  std::map<std::string, std::string> owner;
  for (const std::string& part : kParts) {
    std::set<std::string> inherited;
    Inherited(bases, "cProcessing" + part, inherited);
    for (const std::string& s : inherited)
      if (!IsPartName(s) && fs::exists(kProcessing / (s + ".h"))) owner[s] = part;
  }
  return owner;
}

// The parts' references with each seam a part names counted as a reference to the part that
// implements it: who may call whom, whatever the name it is called by.
Graph CallGraph() {
  Graph g = ReadGraph();
  const auto owner = Owners();
  for (const std::string& user : kParts) {
    std::string text;
    for (const fs::path& f : FilesOf(user)) text += Read(f) + "\n";
    const std::set<std::string> words = Identifiers(text);
    for (const auto& [seam, part] : owner)
      if (part != user && words.count(seam)) g[user].insert(part);
  }
  return g;
}

}  // namespace seams

// The ratchets of the call graph: its calls, its largest cycle and the most parts one part calls
// only go down.
constexpr int kMaxCalls = 40;
constexpr int kMaxLargestCallCycle = 0;
constexpr std::size_t kMaxCallsOfAPart = 3;

TEST(PartGraph, EverySeamBetweenPartsIsNarrow) {
  const std::map<std::string, std::string> owner = seams::Owners();
  ASSERT_FALSE(owner.empty()) << "the reader found no seam";
  for (const auto& [seam, part] : owner) {
    const std::string text = Read(kProcessing / (seam + ".h"));
    int methods = 0;
    for (std::size_t at = text.find("= 0;"); at != std::string::npos; at = text.find("= 0;", at + 1)) ++methods;
    EXPECT_LE(methods, 2) << seam << " (of " << part << ") is no narrow seam";
    EXPECT_TRUE(ReferencesIn(part, Read(kProcessing / (seam + ".h"))).empty()) << seam << " names a part";
  }
  std::cout << "seams (interface: part that implements it <- parts that use it):\n";
  for (const auto& [seam, part] : owner) {
    std::cout << "  " << seam << ": " << part << " <-";
    for (const std::string& user : kParts) {
      if (user == part) continue;
      std::string text;
      for (const fs::path& f : FilesOf(user)) text += Read(f) + "\n";
      if (Identifiers(text).count(seam)) std::cout << " " << user;
    }
    std::cout << "\n";
  }
}

TEST(PartGraph, TheCallsThroughSeamsFormNoLargerCycle) {
  const Graph g = seams::CallGraph();
  std::cout << "parts' calls to each other, through a seam or by name:\n";
  for (const std::string& part : kParts) {
    std::cout << "  " << part << " (" << g.at(part).size() << "):";
    for (const std::string& r : g.at(part)) std::cout << " " << r;
    std::cout << "\n";
  }
  const auto cycles = Cycles(g);
  const int largest = cycles.empty() ? 0 : static_cast<int>(cycles.front().size());
  std::cout << "calls: " << References(g) << " (ratchet " << kMaxCalls << "), largest cycle: " << largest
            << " parts (ratchet " << kMaxLargestCallCycle << "), cycles: " << cycles.size() << "\n";
  for (const auto& cycle : cycles) {
    std::cout << "  cycle:";
    for (const std::string& part : cycle) std::cout << " " << part;
    std::cout << "\n";
  }
  std::size_t most = 0;
  for (const auto& [part, calls] : g) most = std::max(most, calls.size());
  std::cout << "most parts one part calls: " << most << " (ratchet " << kMaxCallsOfAPart << ")\n";
  for (const auto& [part, calls] : g) EXPECT_LE(calls.size(), kMaxCallsOfAPart) << part << " calls more parts";
  EXPECT_LE(References(g), kMaxCalls);
  EXPECT_LE(largest, kMaxLargestCallCycle);
}
