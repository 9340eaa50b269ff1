// Every control the engines and the worksheet's own code name exists in the worksheet's creation
// function: the sources are read as they stand, every quoted control name is taken with the
// index written after it, and each is looked up on a form built by CreateProcessingSheetControls.
// A control renamed on one side only fails here, whether or not a test drives the code naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "platform/forms/Form.h"
#include "processing/ProcessingSheetControls.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = fs::path(ORVANE_EXAMPLES).parent_path() / "src";

// The code of a source file without its comments (string and character literals kept whole).
std::string WithoutComments(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      const std::size_t start = i;
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
      out.append(text, start, i - start + 1);
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      out += '\n';
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      const std::size_t end = text.find("*/", i + 2);
      i = end == std::string::npos ? text.size() : end + 1;
    } else {
      out += c;
    }
  }
  return out;
}

struct Use {
  std::string file;
  std::string name;
  std::optional<int> index;  // written as a number after the name; otherwise any element
};

// Control names of the worksheet are spelled with these kind prefixes.
const std::regex kUse(
    R"re("((?:lbl|Lbl|mnu|mun|fra|Fra|pct|Pct|txt|Txt|cmd|Cmd|chk|hsc|vsc|Vsc|VSc|pgb|Pgb|sst|cmb|cbo|tvw|opt|lst|Ln)[A-Z_][A-Za-z0-9_]*|DataNew)"(\s*,\s*(-?[0-9]+)\s*[,)])?)re");

std::vector<Use> UsesIn(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string code = WithoutComments(ss.str());
  std::vector<Use> uses;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kUse); it != std::sregex_iterator(); ++it) {
    Use u{file.filename().string(), (*it)[1].str(), std::nullopt};
    if ((*it)[3].matched) u.index = std::stoi((*it)[3].str());
    uses.push_back(u);
  }
  return uses;
}

// The classes of the parts the worksheet owns: those its header holds by reference (`cProcessingX& x_;`).
std::vector<std::string> WorksheetParts() {
  std::ifstream in(kSource / "processing" / "frmOrvaneProcessingSheet.h", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string code = WithoutComments(ss.str());
  static const std::regex kPart(R"re((cProcessing[A-Za-z0-9_]*)&\s+[a-z][A-Za-z0-9]*_\s*;)re");
  std::vector<std::string> parts;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), kPart); it != std::sregex_iterator(); ++it)
    parts.push_back((*it)[1].str());
  // All seventeen are found, so that a change of the header cannot leave the parts unread.
  EXPECT_EQ(parts.size(), 17u);
  return parts;
}

// The engines (all of src/engines), the worksheet's own files, the views its parts find their
// controls through (cProcessingSheetView.h and one c<Tab>TabView.h a tab), the control arrays of
// the engines' label groups (TabLabels.h) and the files of the parts it owns (a part's files are
// named after its class), tab runs included.
std::vector<fs::path> ScannedFiles() {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(kSource / "engines"))
    if (e.path().extension() == ".cpp" || e.path().extension() == ".h") files.push_back(e.path());
  const std::vector<std::string> parts = WorksheetParts();
  for (const auto& e : fs::directory_iterator(kSource / "processing")) {
    const std::string name = e.path().filename().string();
    const std::string stem = e.path().stem().string();
    bool part = false;
    for (const std::string& p : parts) part = part || stem == p || stem.rfind(p + "_", 0) == 0;
    const bool view = stem.rfind("c", 0) == 0 && stem.ends_with("View");
    // The control arrays of the label groups the engines name.
    const bool labels = name == "TabLabels.h";
    if (name.rfind("frmOrvaneProcessingSheet", 0) == 0 || part || view || labels) files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ProcessingSheetControlNames, EveryNameTheEnginesAndTheWorksheetUseIsCreated) {
  forms::Form design("frmOrvaneProcessingSheet");
  CreateProcessingSheetControls(design);

  const auto files = ScannedFiles();
  ASSERT_GT(files.size(), 60u) << "the sources were not found under " << kSource;
  std::set<std::string> names;
  std::set<std::pair<std::string, int>> indexed;
  bool viewsRead = false;
  for (const fs::path& f : files) {
    for (const Use& u : UsesIn(f)) {
      if (u.file == "cProcessingSheetView.h") viewsRead = true;
      names.insert(u.name);
      if (u.index) {
        indexed.insert({u.name, *u.index});
        EXPECT_NE(design.Find(u.name, *u.index), nullptr)
            << u.file << " names " << u.name << "(" << *u.index << "), which the worksheet does not create";
      } else {
        EXPECT_FALSE(design.Find(u.name) == nullptr && design.ArrayElements(u.name).empty())
            << u.file << " names " << u.name << ", which the worksheet does not create";
      }
    }
  }
  // The reading itself is checked: it must find the views and the well-known controls, so that
  // a scanner that finds nothing cannot pass.
  EXPECT_TRUE(viewsRead);
  EXPECT_GT(names.size(), 200u);
  EXPECT_GT(indexed.size(), 400u);
  for (const auto& known : std::vector<std::pair<std::string, int>>{
           {"lblDiederQRValue", 4}, {"lblShear", 58}, {"pctPBT", 4}, {"pgbProgress", 8}})
    EXPECT_TRUE(indexed.count(known)) << known.first << "(" << known.second << ") was not read";
  for (const char* known : {"DataNew", "tvwSubsetManager", "sstProcessing", "pctMohr"})
    EXPECT_TRUE(names.count(known)) << known << " was not read";
}

TEST(ProcessingSheetControlNames, ReadsNamesAndIndexesButNotComments) {
  const fs::path file = fs::temp_directory_path() / "orvane_control_names_probe.cpp";
  {
    std::ofstream out(file, std::ios::binary);
    out << "// Ctl<Label>(\"lblInComment\", 1)\n"
           "/* \"lblInBlock\" */ auto* a = Ctl<forms::Label>(\"lblShear\", 58);\n"
           "Caption(\"lblPBTValue\", 32, \"txtThirdArgument\");\n"
           "Reach<forms::Grid>(sheet, \"DataNew\"); Picture(\"pctDieder\", k);\n"
           "MsgBox(\"Error when \\\"lblQuoted\\\"\");\n";
  }
  const auto uses = UsesIn(file);
  fs::remove(file);
  std::vector<std::string> got;
  for (const Use& u : uses) got.push_back(u.name + (u.index ? "(" + std::to_string(*u.index) + ")" : ""));
  EXPECT_EQ(got, (std::vector<std::string>{"lblShear(58)", "lblPBTValue(32)", "txtThirdArgument", "DataNew",
                                           "pctDieder"}));
}

}  // namespace
