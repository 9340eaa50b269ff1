#pragma once
// The rules over the texts of the processing grid's rows that every command rewriting working
// indexes follows: which rows an apply-to choice takes, how a new minor index replaces the old one,
// the class of a row for each separation criterion, the matching of a text query, the arbitrary
// changes of an index, of a solution's subsets list and of the subset tree's marks, the rejection
// of a row and the lines of a pasted index column. Pure functions of texts: no form, no grid.
//
// Index texts are SubsetIndex texts: a major index of one or two digits, a separator, one minor
// digit ("12,3"). Indexes written here use mOrvaneMain::DecimalSeparator; indexes read accept ","
// and "." alike, as do the comparisons of indexes with each other, with subset node keys and with
// the parts of solution subsets lists (those always carry a comma).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class cSubsetIndexRules {
 public:
  // ---- Rows of an apply-to choice -----------------------------------------------------------
  // 0 selected data, 1 selected subsets, 2 all data.
  enum ApplyTo { SelectedData = 0, SelectedSubsets = 1, AllData = 2 };
  struct Range {
    int first = 0, last = -1;  // empty when last < first
  };
  // Choice 0: Row to RowSel in either order, clipped to the data rows; 1 and 2: every data row.
  static Range RowsOf(int applyTo, int row, int rowSel, int firstData, int lastData);
  // A row of the range is treated unless choice 1 meets a row that is not selected.
  static bool RowTaken(int applyTo, bool selected);

  // ---- Index texts ---------------------------------------------------------------------------
  // Major of one or two digits, "," or ".", one minor digit.
  static bool IsSubsetIndex(const std::string& text);
  // The index with "." read as "," (node keys and solution lists carry commas).
  static std::string CommaForm(const std::string& index);
  // Two indexes alike but for their separator.
  static bool SameIndex(const std::string& a, const std::string& b);
  // Every character but the last two; the last character (empty texts give empty parts).
  static std::string MajorPart(const std::string& index);
  static std::string MinorPart(const std::string& index);
  // The new minor index of a row: -1 leaves the index; otherwise the major part, the
  // DecimalSeparator and the digit. A text that is no subset index becomes "0", the separator
  // and the digit.
  static std::string WithMinor(const std::string& index, int minor);
  // The reject command: the separator stored in the cell is kept (12,3 -> 12,9; 1.3 -> 1.9); a
  // text that is no subset index becomes "0", the DecimalSeparator and the digit.
  static std::string Rejected(const std::string& index, int minor);
  // The minor digit is already the rejected one.
  static bool AlreadyRejected(const std::string& index, int minor);

  // ---- Class of a row per criterion (0: no class, the row keeps its index) -----------------
  enum class KinematicArray { None, Plane, Fault, Line };
  struct KinematicClass {
    KinematicArray array = KinematicArray::None;
    int element = 0;
  };
  // Column 34 (regime or structure code), whole text, case kept.
  static KinematicClass KinematicOf(const std::string& code);
  // Column 7: "NX".."XX" give 1 to 9.
  static int SlipSenseOf(const std::string& code);
  // Column 8: "C", "P", "S", "X" give 1 to 4.
  static int ConfidenceLevelOf(const std::string& code);
  // Column 9: the digit the weight begins with; -1 when it begins with no digit.
  static int WeightOf(const std::string& weight);
  // Columns 10 and 11: the value of a numeric code; -1 when the text is no number.
  static int CodeValueOf(const std::string& code);
  // The element's minor index, or -1 when the class has no element or the element is -1.
  static int Choice(const std::vector<int>& indexes, int element);


  // ---- Classes from result values (stress-based and focal-plane separation) -----------------
  // Values come from the engines' result values, one entry per datum; a class gives an element
  // of the dialog's index array, and the row keeps its index when that element is -1 or missing.
  // Best tensor of the applied tensors: 1 to 5, 6 when none fits, 0 when the datum was not
  // evaluated (keeps its index).
  static int BestTensorMinor(int bestTensor, const std::vector<int>& subsetIndex);
  // A value against a limit: at or below gives element 0, above element 1; NaN keeps the index.
  static int LimitMinor(float value, float limit, const std::vector<int>& misfitIndex);
  // The dialog's fracture-type row of the optimisation's fracture type (0 "U J", 1 "N F",
  // 2 "R F", 3 "H J", 4 "T J", 5 "C J"): N F 1, R F 2, T J 3, C J 4, U J 5; the hybrid joint and
  // anything else 0 (no row).
  static int FractureTypeRow(int engineFractureType);
  static int FractureTypeMinor(int engineFractureType, const std::vector<int>& fractureTypeIndex);
  // The same over whole arrays (out[i] the minor of datum i, -1 keeps its index).
  static void BestTensorMinors(const std::vector<int>& bestTensor, const std::vector<int>& subsetIndex,
                               std::vector<int>& out);
  static void LimitMinors(const std::vector<float>& values, float limit, const std::vector<int>& misfitIndex,
                          std::vector<int>& out);
  static void FractureTypeMinors(const std::vector<int>& engineFractureType,
                                 const std::vector<int>& fractureTypeIndex, std::vector<int>& out);

  // Which plane of a focal mechanism is the fault plane: parameter 0 on the function values F
  // (both above the limit: both excluded; else the smaller, a on a tie), 1 on the friction
  // angles Phi (the larger, a on a tie; the limit plays no part); any other parameter: none.
  enum class FocalChoice { None, AFault, BFault, Excluded };
  static FocalChoice FocalPlanes(int parameter, float Fa, float Fb, float PhiA, float PhiB, float limit);
  // The twin of each "-a" identifier: for every entry i whose id ends in "-a", the first entry j
  // (lowest index) whose id is the same stem followed by "-b"; -1 otherwise. One pass with a map.
  static std::vector<int> FocalTwins(const std::vector<std::string>& ids);

  // ---- Text query ---------------------------------------------------------------------------
  enum QueryObject { AllWords = 0, AnyWords = 1, ExactPhrase = 2 };
  // Upper case of a UTF-8 text, accented Latin letters included.
  static std::string UpperCase(const std::string& text);
  // The words of a query: a space or a comma moves on to the next word; empty words are kept.
  static std::vector<std::string> QueryWords(const std::string& query);
  // A query prepared once for many rows (case folded unless matchCase).
  struct Query {
    int object = AllWords;
    bool matchCase = false;
    std::string phrase;
    std::vector<std::string> words;
  };
  static Query MakeQuery(int object, const std::string& text, bool matchCase);
  // An empty text never matches; empty words are passed over by both word queries (all the
  // words of an empty-only query: no match).
  static bool Matches(const Query& query, const std::string& text);

  // ---- Arbitrary index change ---------------------------------------------------------------
  // Action 0 major into major, 1 selected subsets into a full index, 2 full into full, 3 minors of
  // a major (or "Any") into a minor, 4 minor (or "Any") into minor.
  // The new working index of a row, or nothing when the row keeps it.
  static std::optional<std::string> ArbitraryRow(int action, const std::string& oldIndex,
                                                 const std::string& newIndex, const std::string& workingIndex,
                                                 bool selected);
  // A solution's subsets list rewritten (parts joined by " / "); partSelected tells, for action
  // 1, whether the part's set and subset carry their marks.
  static std::string ArbitraryList(int action, const std::string& oldIndex, const std::string& newIndex,
                                   const std::string& list,
                                   const std::function<bool(const std::string& part)>& partSelected);
  // The parts of a subsets list, spaces dropped.
  static std::vector<std::string> ListParts(const std::string& list);
  // The whole number of a text (12,3 -> 12); -1 when it is no number.
  static int NumberOf(const std::string& text);

  // ---- Paste --------------------------------------------------------------------------------
  // The first field of each line of a pasted text, in order: one final CR LF dropped, Tab ends a
  // line's first field, CR opens the next line, LF is ignored.
  static std::vector<std::string> PastedIndexes(const std::string& clip);

  // ---- Statistical subsets ------------------------------------------------------------------
  // The minor indexes chosen per statistical subset: element 0 for the data of no subset, 1 to 5
  // for subsets 1 to 5, element 6 belongs to no row (0); -1 leaves a datum's index.
  using StatSubsetIndexes = std::array<int, 7>;
  // A datum of a separation around nuclei: its grid row and its subset (0: in no subset).
  struct StatAssignment {
    int Row = 0;
    int Subset = 0;
  };
  // The minor index of a datum of subset n; -1 (keep) when the array has no element n or the
  // element is -1.
  static int StatSubsetMinor(const StatSubsetIndexes& indexes, int n);
  // Per grid row 0 to rows - 1, the minor index the row takes (-1: it keeps its index); rows that
  // hold no datum of the separation, or lie outside 0 to rows - 1, keep theirs.
  static std::vector<int> StatSubsetMinors(const std::vector<StatAssignment>& data,
                                           const StatSubsetIndexes& indexes, int rows);
};
