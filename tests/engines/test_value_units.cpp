// Every public numeric member of the values the engines take and give states its unit and its
// range where it is declared, in a comment on its line or on the line just above: a reader of a
// result never has to guess whether an angle is a plunge or a dip, in degrees or radians, or
// whether a ratio runs 0 to 1 or 0 to 3. The check reads the headers themselves, so a member
// added later without its unit fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The code of a line without its // comment and string literals; the comment goes to `comment`.
std::string SplitComment(const std::string& line, std::string& comment) {
  std::string code;
  comment.clear();
  bool inString = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
      code += "\"\"";
      continue;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') {
      comment = line.substr(i + 2);
      break;
    }
    code += c;
  }
  return code;
}

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// The type of a declaration: its words up to the first name, templates kept whole.
std::string DeclaredType(const std::string& decl) {
  static const std::regex qualifier(R"(^(const|mutable|unsigned|signed|long|short|inline)$)");
  std::string type, word;
  int angle = 0;
  for (const char c : decl) {
    if (c == '<') ++angle;
    if (c == '>') --angle;
    if (angle == 0 && (c == ' ' || c == '\t' || c == '=' || c == ';' || c == '{' || c == ',' || c == '[')) {
      if (!word.empty()) {
        type += (type.empty() ? "" : " ") + word;
        // A qualifier or an integer size word is followed by more of the type.
        const bool more = std::regex_match(word, qualifier);
        word.clear();
        if (!more) return type;
      }
      if (c != ' ' && c != '\t') return type;
      continue;
    }
    word += c;
  }
  return type;
}

bool NumericType(const std::string& type) {
  static const std::regex numeric(
      R"(\b(float|double|int|long|short|unsigned|size_t|u?int(8|16|32|64)_t|Color)\b)");
  return std::regex_search(type, numeric);
}

// A comment that names a unit (or says the value has none) and a range.
bool StatesUnitAndRange(const std::string& comment) {
  static const std::regex unit(
      R"(degree|radian|dimensionless|per ?cent|count|code|index|indices|\brows?\b|column|\bkeys?\b|colou?r|BGR|twips|pixels|\bunits?\b|slot|seconds)",
      std::regex::icase);
  static const std::regex range(
      R"((-?\d[\d.]*\s+(to|or)\s+(below\s+)?[-\w(])|([<>]=?\s*-?\d))", std::regex::icase);
  return std::regex_search(comment, unit) && std::regex_search(comment, range);
}

// The public numeric members of the structs and classes of a header that state no unit and
// range, as "Type::declaration (line n)".
std::vector<std::string> UndocumentedMembers(const std::string& text) {
  struct Scope {
    std::string name;
    int bodyDepth;
    bool isPublic;
  };
  static const std::regex opens(R"(^\s*(template\s*<[^>]*>\s*)?(struct|class)\s+(\w+)[^;]*\{)");
  static const std::regex access(R"(^\s*(public|private|protected)\s*:)");
  static const std::regex notMember(R"(^\s*(static|using|typedef|friend|enum|template|struct|class|return)\b)");

  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
  }
  std::vector<std::string> code(lines.size()), comments(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) code[i] = SplitComment(lines[i], comments[i]);

  std::vector<std::string> missing;
  std::vector<Scope> scopes;
  int depth = 0;
  bool blockComment = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string c = code[i];
    // Block comments are not used in these headers for members; skip them whole.
    if (blockComment) {
      if (c.find("*/") != std::string::npos) blockComment = false;
      continue;
    }
    if (c.find("/*") != std::string::npos && c.find("*/") == std::string::npos) {
      blockComment = true;
      continue;
    }
    std::smatch m;
    const int depthBefore = depth;
    if (std::regex_search(c, m, opens)) {
      scopes.push_back({m[3].str(), depthBefore + 1, m[2].str() == "struct"});
    } else if (!scopes.empty() && depthBefore == scopes.back().bodyDepth) {
      if (std::regex_search(c, m, access)) {
        scopes.back().isPublic = m[1].str() == "public";
      } else if (scopes.back().isPublic && !Trim(c).empty() && !std::regex_search(c, notMember)) {
        // A declaration: from this line to its ';' at this depth.
        std::string decl = c;
        std::size_t last = i;
        while (decl.find(';') == std::string::npos && decl.find('{') == std::string::npos &&
               last + 1 < lines.size())
          decl += " " + code[++last];
        // Functions, and pointers (texts, members of another value) are not numbers.
        const bool function = decl.find('(') != std::string::npos;
        const bool pointer = decl.find('*') != std::string::npos;
        if (!function && !pointer && NumericType(DeclaredType(Trim(decl)))) {
          const bool above = i > 0 && Trim(code[i - 1]).empty() && StatesUnitAndRange(comments[i - 1]);
          const bool own = StatesUnitAndRange(comments[i]) || StatesUnitAndRange(comments[last]);
          if (!above && !own)
            missing.push_back(scopes.back().name + "::" + Trim(decl) + " (line " + std::to_string(i + 1) + ")");
        }
      }
    }
    for (const char ch : c) {
      if (ch == '{') ++depth;
      if (ch == '}') {
        --depth;
        if (!scopes.empty() && depth < scopes.back().bodyDepth) scopes.pop_back();
      }
    }
  }
  return missing;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += "  " + x + "\n";
  return s;
}

// The checker itself, on small headers: what it must accept and what it must refuse.
TEST(ValueUnits, CheckerFindsMembersWithoutUnitOrRange) {
  struct Case {
    const char* what;
    const char* header;
    int missing;
  };
  const Case cases[] = {
      {"unit and range on the line", "struct A {\n  float Dip = 0;  // degrees, 0 to 90\n};\n", 0},
      {"unit and range on the line above",
       "struct A {\n  // plunge, degrees, 0 to 90, downward\n  std::array<float, 4> Pl{};\n};\n", 0},
      {"no comment", "struct A {\n  float Dip = 0;\n};\n", 1},
      {"a unit without a range", "struct A {\n  float Dip = 0;  // degrees\n};\n", 1},
      {"a range without a unit", "struct A {\n  double R = 0;  // 0 to 1\n};\n", 1},
      {"a comment two lines up does not count",
       "struct A {\n  // degrees, 0 to 90\n  float Dip = 0;\n  float Az = 0;\n};\n", 1},
      {"several names, one comment", "struct A {\n  float CLw = 0, DTw = 0;  // dimensionless, 0 to 1\n};\n", 0},
      {"a declaration over two lines, comment on the last",
       "struct A {\n  std::vector<int> P,\n      T;  // degrees, 0 to 90\n};\n", 0},
      {"Booleans, texts and functions need none",
       "struct A {\n  bool On = false;\n  std::string Text;\n  int Count() const { return 0; }\n"
       "  std::array<bool, 4> Flags{};\n};\n",
       0},
      {"vectors, arrays, optionals and colours are numeric",
       "struct A {\n  std::vector<float> W;\n  std::array<int, 3> K{};\n  std::optional<int> C;\n"
       "  forms::Color Back = 0;\n  long long Fore = 0;\n};\n",
       5},
      {"private members of a class need none",
       "class B {\n public:\n  std::vector<int> Keys;  // row keys, >= 1\n private:\n  int m_ = 0;\n};\n", 0},
      {"public members of a class do",
       "class B {\n public:\n  std::vector<int> Keys;\n};\n", 1},
      {"locals of an inline function are not members",
       "struct A {\n  int F() const {\n    int k = 0;\n    return k;\n  }\n};\n", 0},
      {"nested structs are checked", "struct A {\n  struct B {\n    float X = 0;\n  };\n};\n", 1},
      {"texts and member pointers are not numbers",
       "struct K {\n  const char* name;\n  int V::*integer;\n};\n", 0},
      {"static constants need none", "struct A {\n  static constexpr int kKeys = 22;\n};\n", 0},
  };
  for (const auto& c : cases) {
    const auto found = UndocumentedMembers(c.header);
    EXPECT_EQ(static_cast<int>(found.size()), c.missing) << c.what << "\n" << Joined(found);
  }
}

// The headers of the engines' input, option, settings and result values.
TEST(ValueUnits, EveryPublicNumericMemberStatesUnitAndRange) {
  namespace fs = std::filesystem;
  const fs::path src = fs::path(ORVANE_TEST_DATA) / ".." / ".." / ".." / "src";
  std::vector<fs::path> headers;
  for (const char* name :
       {"EngineRunContext.h", "EngineSettings.h", "GraphicArrays.h", "MethodDisplaySettings.h",
        "NetDisplaySettings.h", "ProcessingOptionValues.h", "RoseSettings.h", "StatDisplaySettings.h",
        "StressDisplaySettings.h", "SubsetColours.h", "cDataRowLinks.h", "cDataWeights.h",
        "mOrvaneSolutionFile.h", "mSHUncertainty.h", "mSubsetLegend.h"})
    headers.push_back(src / "engines" / name);
  headers.push_back(src / "geometry" / "AxialSums.h");
  for (const auto& entry : fs::directory_iterator(src / "engines")) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with("_Values.h") || name.ends_with("_Data.h")) headers.push_back(entry.path());
  }
  ASSERT_GE(headers.size(), 24u);

  for (const auto& h : headers) {
    std::ifstream in(h);
    ASSERT_TRUE(in) << h;
    std::stringstream text;
    text << in.rdbuf();
    const auto missing = UndocumentedMembers(text.str());
    EXPECT_TRUE(missing.empty()) << h.filename().string() << ": members without unit and range:\n"
                                 << Joined(missing);
  }
}

}  // namespace
