/*
 * Turns the codes, result values and typed texts of grid rows into new subset indexes. A
 * classifier reduces a row to an element number, Choice looks that element up in the caller's list
 * of minor digits, and WithMinor or Rejected writes the digit into the index text. Along this path
 * -1 means that the row keeps its index. Queries are prepared once by MakeQuery and then tested
 * row by row with Matches. Nothing is stored between calls, so the functions need no order beyond
 * passing on each other's results.
 */
#include "processing/cSubsetIndexRules.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/Utf8.h"

namespace {

// Compares with ASCII bounds instead of std::isdigit, so the bytes of accented UTF-8 letters,
// negative where char is signed, are simply no digits.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == ',' || c == '.'; }
const std::string& Sep() { return mOrvaneMain::DecimalSeparator; }

// The capital of a Latin letter (ASCII, Latin-1, Latin Extended-A); other code points unchanged.
unsigned Capital(unsigned cp) {
  if (cp >= 'a' && cp <= 'z') return cp - 32;
  // Must come after the a to z test: what is left below 0xE0 has no capital 32 places lower, for
  // example ß (0xDF).
  if (cp < 0xE0) return cp;
  if (cp <= 0xFE) return cp == 0xF7 ? cp : cp - 32;  // à..þ, not ÷
  if (cp == 0xFF) return 0x178;                      // ÿ
  // Capitals are even in this stretch, so an odd code point steps back by one: 0x101 becomes
  // 0x100. The next stretch has the parity reversed, which is why 0x138 is in neither range and
  // stays as it is.
  if (cp >= 0x100 && cp <= 0x137) return (cp & 1) ? cp - 1 : cp;  // Ā..ķ in pairs
  if (cp >= 0x139 && cp <= 0x148) return (cp & 1) ? cp : cp - 1;  // Ĺ..ň: capitals odd
  if (cp >= 0x14A && cp <= 0x177) return (cp & 1) ? cp - 1 : cp;  // Ŋ..ŷ
  if (cp == 0x17A || cp == 0x17C || cp == 0x17E) return cp - 1;   // ź ż ž
  return cp;
}

}  // namespace

// ---- Rows ---------------------------------------------------------------------------------------

cSubsetIndexRules::Range cSubsetIndexRules::RowsOf(int applyTo, int row, int rowSel, int firstData, int lastData) {
  if (applyTo != SelectedData) return {firstData, lastData};
  Range r{std::min(row, rowSel), std::max(row, rowSel)};
  // Clipping can empty the range: rows 1 to 2 with firstData 3 give first 3 and last 2, which
  // callers must read as no rows.
  r.first = std::max(r.first, firstData);
  r.last = std::min(r.last, lastData);
  return r;
}

bool cSubsetIndexRules::RowTaken(int applyTo, bool selected) {
  return applyTo != SelectedSubsets || selected;
}

// ---- Index texts --------------------------------------------------------------------------------

bool cSubsetIndexRules::IsSubsetIndex(const std::string& t) {
  // The length fixes where the separator must stand, so "1,23" fails: with four characters the
  // second one has to be a digit.
  if (t.size() == 3) return IsDigit(t[0]) && IsSeparator(t[1]) && IsDigit(t[2]);
  if (t.size() == 4) return IsDigit(t[0]) && IsDigit(t[1]) && IsSeparator(t[2]) && IsDigit(t[3]);
  return false;
}

std::string cSubsetIndexRules::CommaForm(const std::string& index) {
  std::string s = index;
  std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// Compares texts, not numbers: "12.3" equals "12,3", but "01,3" differs from "1,3". The length
// test spares the two copies when the answer is already clear.
bool cSubsetIndexRules::SameIndex(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CommaForm(a) == CommaForm(b);
}

// Cuts by position and doesn't check the form, so callers that need a real index test
// IsSubsetIndex first. "12,3" gives "12"; a single character gives an empty text.
std::string cSubsetIndexRules::MajorPart(const std::string& index) {
  return index.size() >= 2 ? index.substr(0, index.size() - 2) : std::string();
}

std::string cSubsetIndexRules::MinorPart(const std::string& index) {
  return index.empty() ? std::string() : index.substr(index.size() - 1);
}

std::string cSubsetIndexRules::WithMinor(const std::string& index, int minor) {
  // Tested before the form of the index, so a minor of -1 leaves even a malformed text untouched
  // instead of turning it into "0" and a digit.
  if (minor < 0 || minor > 9) return index;
  const std::string digit(1, static_cast<char>('0' + minor));
  if (!IsSubsetIndex(index)) return "0" + Sep() + digit;
  // The separator is written anew: with a comma as DecimalSeparator, "12.3" and minor 5 give
  // "12,5".
  return MajorPart(index) + Sep() + digit;
}

std::string cSubsetIndexRules::Rejected(const std::string& index, int minor) {
  // Unlike WithMinor, an out-of-range minor is not a sign to keep the index: it is clamped, 12 to
  // 9 and -1 to 0, so a digit is always written.
  const std::string digit(1, static_cast<char>('0' + std::clamp(minor, 0, 9)));
  if (!IsSubsetIndex(index)) return "0" + Sep() + digit;
  return index.substr(0, index.size() - 1) + digit;
}

bool cSubsetIndexRules::AlreadyRejected(const std::string& index, int minor) {
  return !index.empty() && index.back() == static_cast<char>('0' + minor);
}

// ---- Classes ------------------------------------------------------------------------------------

cSubsetIndexRules::KinematicClass cSubsetIndexRules::KinematicOf(const std::string& c) {
  struct Row {
    const char* code;
    KinematicArray array;
    int element;
  };
  using K = KinematicArray;
  // Several codes may share an element, as "U" and "UF" do, but no code appears twice, so the
  // order of the rows doesn't matter. Elements start at 1, which leaves 0 in the default result to
  // mean no class.
  static const Row kRows[] = {
      {"NF", K::Fault, 1}, {"NS", K::Fault, 2}, {"SS", K::Fault, 3}, {"TS", K::Fault, 4}, {"TF", K::Fault, 5},
      {"U", K::Fault, 6},  {"UF", K::Fault, 6}, {"BJ", K::Plane, 1}, {"BP", K::Plane, 1}, {"FJ", K::Plane, 2},
      {"FP", K::Plane, 2}, {"TJ", K::Plane, 3}, {"MJ", K::Plane, 4}, {"NJ", K::Plane, 4}, {"IJ", K::Plane, 4},
      {"DJ", K::Plane, 4}, {"SJ", K::Plane, 4}, {"CJ", K::Plane, 5}, {"HJ", K::Plane, 6}, {"UJ", K::Plane, 7},
      {"XJ", K::Plane, 7}, {"FA", K::Line, 1},  {"IA", K::Line, 2},  {"BA", K::Line, 3},  {"LA", K::Line, 4},
      {"SA", K::Line, 5},  {"SP", K::Line, 5},  {"UA", K::Line, 6},  {"XA", K::Line, 6}};
  for (const Row& r : kRows)
    if (c == r.code) return {r.array, r.element};
  return {};
}

int cSubsetIndexRules::SlipSenseOf(const std::string& code) {
  // The position in the table is the class, so "NS" gives 3. Reordering the codes would send rows
  // to other elements of the caller's index list.
  static const char* const kCodes[] = {"NX", "ND", "NS", "XD", "XS", "ID", "IS", "IX", "XX"};
  for (int k = 0; k < 9; ++k)
    if (code == kCodes[k]) return k + 1;
  return 0;
}

int cSubsetIndexRules::ConfidenceLevelOf(const std::string& code) {
  static const char* const kCodes[] = {"C", "P", "S", "X"};
  for (int k = 0; k < 4; ++k)
    if (code == kCodes[k]) return k + 1;
  return 0;
}

int cSubsetIndexRules::WeightOf(const std::string& weight) {
  return !weight.empty() && IsDigit(weight[0]) ? weight[0] - '0' : -1;
}

int cSubsetIndexRules::CodeValueOf(const std::string& code) {
  if (!mOrvaneMain::IsNumericText(code)) return -1;
  const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::DoubleFromString(code));
  // The range is checked on the double, before the conversion, because converting a number too
  // large for int is undefined behaviour.
  return v < 0 || v > 1000 ? -1 : static_cast<int>(v);
}

// Element 0 is an ordinary entry here, as LimitMinor needs it. Callers for which 0 means no class
// must stop it themselves, as BestTensorMinor and FractureTypeMinor do. A stored value outside 0
// to 9 also comes back as -1, so the result is one digit or keep.
int cSubsetIndexRules::Choice(const std::vector<int>& indexes, int element) {
  if (element < 0 || element >= static_cast<int>(indexes.size())) return -1;
  const int v = indexes[static_cast<std::size_t>(element)];
  return v >= 0 && v <= 9 ? v : -1;
}

// ---- Query --------------------------------------------------------------------------------------

std::string cSubsetIndexRules::UpperCase(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    // The loop counts on Next moving i past the character when it succeeds and leaving i in place
    // when it fails; the other branch then copies one byte and steps on itself.
    if (utf8::Next(text, i, cp)) {
      utf8::Append(out, Capital(static_cast<unsigned>(cp)));
    } else {
      out += text[i];  // a byte that is no UTF-8 keeps its place
      ++i;
    }
  }
  return out;
}

std::vector<std::string> cSubsetIndexRules::QueryWords(const std::string& query) {
  // Starts with one empty word, so the result is never empty and back() is valid from the first
  // character. "a, b" gives "a", "" and "b".
  std::vector<std::string> words(1);
  for (char c : query) {
    if (c == ' ' || c == ',')
      words.emplace_back();
    else
      words.back() += c;
  }
  return words;
}

cSubsetIndexRules::Query cSubsetIndexRules::MakeQuery(int object, const std::string& text, bool matchCase) {
  Query q;
  q.object = object;
  q.matchCase = matchCase;
  // Folded before it is split, so the words carry the same case as the phrase. Matches folds the
  // row text by the same flag; the two must stay in step or nothing accented or lower case would
  // be found.
  q.phrase = matchCase ? text : UpperCase(text);
  if (object != ExactPhrase)
    for (std::string& w : QueryWords(q.phrase))
      if (!w.empty()) q.words.push_back(std::move(w));
  return q;
}

bool cSubsetIndexRules::Matches(const Query& q, const std::string& rowText) {
  if (rowText.empty()) return false;
  const std::string text = q.matchCase ? rowText : UpperCase(rowText);
  // Finds parts of words too: the query word "art" matches a row holding "party".
  auto found = [&](const std::string& w) { return text.find(w) != std::string::npos; };
  switch (q.object) {
    case ExactPhrase: return !q.phrase.empty() && found(q.phrase);
    case AnyWords: return std::any_of(q.words.begin(), q.words.end(), found);
    // all_of is true for an empty list, so without the first test a query of only spaces and
    // commas would match every row with text. any_of is false for an empty list and needs no such
    // test.
    default: return !q.words.empty() && std::all_of(q.words.begin(), q.words.end(), found);
  }
}

// ---- Arbitrary change ---------------------------------------------------------------------------

std::optional<std::string> cSubsetIndexRules::ArbitraryRow(int action, const std::string& oldIndex,
                                                           const std::string& newIndex, const std::string& w,
                                                           bool selected) {
  switch (action) {
    case 0:
      // Majors are compared as text. With oldIndex "12" and newIndex "4", the row "12,3" becomes
      // "4,3" when the separator is a comma.
      if (MajorPart(w) == oldIndex) return newIndex + Sep() + MinorPart(w);
      return std::nullopt;
    case 1:
      if (selected) return newIndex;
      return std::nullopt;
    case 2:
      if (SameIndex(w, oldIndex)) return newIndex;
      return std::nullopt;
    case 3:
    case 4: {
      const bool any = oldIndex == "Any";
      // Action 3 picks rows by their major and action 4 by their minor, but both replace the
      // minor. The const reference keeps the temporary text alive to the end of the block.
      const std::string& part = action == 3 ? MajorPart(w) : MinorPart(w);
      if (!any && part != oldIndex) return std::nullopt;
      const int minor = NumberOf(newIndex);
      if (minor < 0 || minor > 9) return MajorPart(w) + Sep() + newIndex;
      return WithMinor(w, minor);
    }
    default: return std::nullopt;
  }
}

std::vector<std::string> cSubsetIndexRules::ListParts(const std::string& list) {
  // There is at least one part, and a slash at the end adds an empty one: "1,2 / 3,4" gives "1,2"
  // and "3,4".
  std::vector<std::string> parts(1);
  for (char c : list) {
    if (c == '/')
      parts.emplace_back();
    else if (c != ' ')
      parts.back() += c;
  }
  return parts;
}

std::string cSubsetIndexRules::ArbitraryList(int action, const std::string& oldIndex, const std::string& newIndex,
                                             const std::string& list,
                                             const std::function<bool(const std::string& part)>& partSelected) {
  // ListParts would give one empty part for an empty list, and action 2 with an empty oldIndex
  // would then fill it with newIndex.
  if (list.empty()) return list;
  std::string built;
  // A flag, not a test for an empty built text, so that an empty first part still counts as the
  // first and isn't overwritten by the second.
  bool first = true;
  for (std::string part : ListParts(list)) {
    if (action == 2) {
      if (SameIndex(part, oldIndex)) part = CommaForm(newIndex);
    } else if (action == 1) {
      if (partSelected && partSelected(part)) part = CommaForm(newIndex);
    } else if (action == 0 || action == 4) {
      const std::string c = CommaForm(part);
      const std::size_t comma = c.find(',');
      // A part without a separator can't be divided into major and minor and passes through
      // unchanged. With action 4, oldIndex "3" and newIndex "7", "12.3" becomes "12,7".
      if (comma != std::string::npos) {
        std::string major = c.substr(0, comma);
        std::string minor = c.substr(c.size() - 1);
        if (action == 0 && major == oldIndex) major = newIndex;
        if (action == 4 && (oldIndex == "Any" || minor == oldIndex)) minor = newIndex;
        part = major + "," + minor;
      }
    }
    if (first) {
      built = part;
      first = false;
    } else if (built != part) {
      built += " / " + part;
    }
  }
  return built;
}

int cSubsetIndexRules::NumberOf(const std::string& text) {
  if (!mOrvaneMain::IsNumericText(text)) return -1;
  // Rounds down, so negative numbers stay below 0 and callers can test them together with the -1
  // for no number.
  return static_cast<int>(std::floor(mOrvaneMain::DoubleFromString(text)));
}

// ---- Paste --------------------------------------------------------------------------------------

std::vector<std::string> cSubsetIndexRules::PastedIndexes(const std::string& clip) {
  std::string text = clip;
  // One final line break goes (CR LF, or LF alone as other programs here write it).
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    text.resize(text.size() - 2);
  else if (!text.empty() && text.back() == '\n')
    text.pop_back();
  std::vector<std::string> lines;
  // A clip holding just one line break gives no lines at all, not one empty line. Blank lines
  // further inside do give empty entries, which keeps later lines at their positions.
  if (text.empty()) return lines;
  lines.emplace_back();
  int field = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\t') {
      ++field;
    } else if (c == '\r' || (c == '\n' && (i == 0 || text[i - 1] != '\r'))) {
      lines.emplace_back();
      field = 0;
    } else if (c == '\n') {
      // The LF of a CR LF pair.
    } else if (field == 0) {
      lines.back() += c;
    }
  }
  return lines;
}

// ---- Classes from result values -------------------------------------------------------------

int cSubsetIndexRules::BestTensorMinor(int bestTensor, const std::vector<int>& subsetIndex) {
  // Stops 0, a datum not evaluated, before Choice would read it as the first element.
  if (bestTensor < 1) return -1;
  return Choice(subsetIndex, bestTensor);
}

int cSubsetIndexRules::LimitMinor(float value, float limit, const std::vector<int>& misfitIndex) {
  // Every comparison with NaN is false, so without this line a missing value would count as within
  // the limit and take element 0.
  if (std::isnan(value)) return -1;
  return Choice(misfitIndex, value > limit ? 1 : 0);
}

int cSubsetIndexRules::FractureTypeRow(int engineFractureType) {
  // Indexed by the engine's type and giving the dialog's row: type 4 gives row 3, while type 3
  // gives 0 and so has no row.
  static constexpr int kRow[6] = {5, 1, 2, 0, 3, 4};
  if (engineFractureType < 0 || engineFractureType > 5) return 0;
  return kRow[engineFractureType];
}

int cSubsetIndexRules::FractureTypeMinor(int engineFractureType, const std::vector<int>& fractureTypeIndex) {
  const int row = FractureTypeRow(engineFractureType);
  return row == 0 ? -1 : Choice(fractureTypeIndex, row);
}

void cSubsetIndexRules::BestTensorMinors(const std::vector<int>& bestTensor, const std::vector<int>& subsetIndex,
                                         std::vector<int>& out) {
  // Sized to the input and overwritten, so out can be reused between calls and its entries stay
  // aligned with the data.
  out.resize(bestTensor.size());
  for (std::size_t i = 0; i < bestTensor.size(); ++i) out[i] = BestTensorMinor(bestTensor[i], subsetIndex);
}

void cSubsetIndexRules::LimitMinors(const std::vector<float>& values, float limit,
                                    const std::vector<int>& misfitIndex, std::vector<int>& out) {
  out.resize(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) out[i] = LimitMinor(values[i], limit, misfitIndex);
}

void cSubsetIndexRules::FractureTypeMinors(const std::vector<int>& engineFractureType,
                                           const std::vector<int>& fractureTypeIndex, std::vector<int>& out) {
  out.resize(engineFractureType.size());
  for (std::size_t i = 0; i < engineFractureType.size(); ++i)
    out[i] = FractureTypeMinor(engineFractureType[i], fractureTypeIndex);
}

cSubsetIndexRules::FocalChoice cSubsetIndexRules::FocalPlanes(int parameter, float Fa, float Fb, float PhiA,
                                                              float PhiB, float limit) {
  if (parameter == 0) {
    // Excluded only when both planes exceed the limit. With limit 0.5, values 0.9 and 0.2 give the
    // b plane, since the smaller one is still within it.
    if (Fa > limit && Fb > limit) return FocalChoice::Excluded;
    return Fa <= Fb ? FocalChoice::AFault : FocalChoice::BFault;
  }
  if (parameter == 1) return PhiA >= PhiB ? FocalChoice::AFault : FocalChoice::BFault;
  return FocalChoice::None;
}

std::vector<int> cSubsetIndexRules::FocalTwins(const std::vector<std::string>& ids) {
  auto endsWith = [](const std::string& id, const char* tail) {
    // The size test must come first: for a shorter id, size() - 2 wraps round and compare would
    // throw.
    return id.size() >= 2 && id.compare(id.size() - 2, 2, tail) == 0;
  };
  std::unordered_map<std::string, int> firstB;
  firstB.reserve(ids.size());
  // All "-b" ids are gathered before any lookup, so a twin may stand before or after its "-a".
  // emplace doesn't replace an existing key, which keeps the lowest index: "7-a", "7-b", "7-b"
  // give 1, -1, -1.
  for (std::size_t j = 0; j < ids.size(); ++j)
    if (endsWith(ids[j], "-b")) firstB.emplace(ids[j].substr(0, ids[j].size() - 2), static_cast<int>(j));
  std::vector<int> twins(ids.size(), -1);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (!endsWith(ids[i], "-a")) continue;
    const auto it = firstB.find(ids[i].substr(0, ids[i].size() - 2));
    if (it != firstB.end()) twins[i] = it->second;
  }
  return twins;
}

// ---- Statistical subsets ------------------------------------------------------------------------

int cSubsetIndexRules::StatSubsetMinor(const StatSubsetIndexes& indexes, int n) {
  if (n < 0 || n >= static_cast<int>(indexes.size())) return -1;
  const int minor = indexes[static_cast<std::size_t>(n)];
  return minor >= 0 && minor <= 9 ? minor : -1;
}

std::vector<int> cSubsetIndexRules::StatSubsetMinors(const std::vector<StatAssignment>& data,
                                                     const StatSubsetIndexes& indexes, int rows) {
  // A negative row count is raised to 0 first, since the conversion to size_t would turn it into
  // an enormous size.
  std::vector<int> minors(static_cast<std::size_t>(std::max(rows, 0)), -1);
  // When two data name the same row, the later one decides, even if its minor is -1.
  for (const StatAssignment& a : data)
    if (a.Row >= 0 && a.Row < rows) minors[static_cast<std::size_t>(a.Row)] = StatSubsetMinor(indexes, a.Subset);
  return minors;
}
