#pragma once
// Steps the right dihedron and the P-B-T engines take alike on their worksheet: the weight of one
// result cell of the rows, when the rows were last taken in, the quality
// colours of the result labels, the weights of the data, and the subsets of a separation step.
#include <array>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "engines/cDataWeights.h"
#include "engines/cProcessingRows.h"
#include "platform/forms/Constants.h"

class cStereonet;
class cProcessingSheetLink;
namespace forms {
class Form;
}  // namespace forms

namespace mEngineCommon {

// A whole number of a numeric text (halves to even); false, leaving value as it was, when the
// text is no number or no 32-bit integer holds it.
bool WholeNumber(std::string_view text, float& value);
// The two angles of a six-character orientation text of the grid ("30/120"): the first two
// characters and characters 4 to 6, each as a whole number when it reads as one and left as it
// is when it does not. False, and nothing written, for a text of another length. failed, when
// given, counts the parts that read as numbers but hold no 32-bit whole number.
bool Orientation(std::string_view text, float& first, float& second, int* failed = nullptr);
// Orientation of a plane or line the engines compute on: a first angle of 0 becomes 0.01 and
// one of 90 becomes 89.99.
bool GridOrientation(std::string_view text, float& first, float& second, int* failed = nullptr);
// Strike of a plane from its dip direction (dip direction + 90), folded into 0 to below 180: the
// strike the rose, stereonet and rotation intakes give a plane.
float StrikeOfDipDirection(float dipDirection);

// When an engine last took the worksheet's rows in: their intake revision of that moment
// (cProcessingRows::IntakeRevision: it moves on every change of what an intake reads, never on
// the result columns the engines write).
class IntakeStamp {
 public:
  // An intake has just read the rows.
  void Take(const cProcessingRows& rows) {
    revision_ = rows.IntakeRevision();
    taken_ = true;
    ++count_;
  }
  bool Taken() const { return taken_; }
  // Nothing the intake reads changed since the last one.
  bool Current(const cProcessingRows& rows) const { return taken_ && revision_ == rows.IntakeRevision(); }
  unsigned long long Revision() const { return revision_; }
  // Intakes so far.
  int Count() const { return count_; }

 private:
  unsigned long long revision_ = 0;
  bool taken_ = false;
  int count_ = 0;
};

// The settings an engine's grid intake reads its data with: weighting and its mode, colour by
// subset and the subsets' colours. Data held that were read with other settings are read again.
struct ReadSettings {
  bool Weighting = false;
  int WeightingMode = 0;
  bool ColorBySubset = false;
  std::array<forms::Color, 10> Colors{};
  bool operator==(const ReadSettings&) const = default;
};

// A result cell of the rows bold or not; nothing for a cell that is no result cell of a row (or
// without rows).
void SetCellBold(cProcessingRows* rows, int row, int col, bool bold);
// Takes the bold marks off result columns first to last of every row; the cells that had one.
std::vector<std::pair<int, int>> TakeOffBold(cProcessingRows* rows, int first, int last);

// Entries 1 (best) to 5 of a quality colour scale: by the first limit the value reaches (a
// falling series), by the first limit it stays under (a rising series), or by a rank letter A-D.
int ColourAtLeast(const std::array<int, 6>& scale, float value, float a, float b, float c, float d);
int ColourAtMost(const std::array<int, 6>& scale, float value, float a, float b, float c, float d);
int ColourOfLetter(const std::array<int, 6>& scale, const std::string& letter);

// Whether data 1..n hold a focal mechanism (types 5 to 7), which weighs every datum exponentially.
template <class T>
bool HasFocalMechanism(const std::vector<T>& types, int n)
{
    for (int i = 1; i <= n && static_cast<std::size_t>(i) < types.size(); ++i) {
        const T t = types[static_cast<std::size_t>(i)];
        if (t == T(5) || t == T(6) || t == T(7)) return true;
    }
    return false;
}
// Weighs data 1..n from their factors again (see cDataWeights::Weight).
void Reweigh(std::vector<float>& weights, const std::vector<float>& factors, int n, int mode, bool bWeighting);

// A separation step would move the selected data into the subset they are in: a selected
// datum's working index already has the rejected-data minor index. The step is then refused before it changes
// anything; the user is told once while bWarn holds (Cancel clears it).
bool RefuseSeparationIntoSelected(const cProcessingRows* rows, const std::string& rejectedIndex, bool& bWarn);
// After a separation step or its undoing: the worksheet marks the selected data again and shows
// its subsets.
void ShowSubsetsAfterSeparation(cProcessingSheetLink* link);

// One datum on a data net, in a group of its own: its tangent lineation (tangent, "TL_" id) or
// its plot of the kind plotType ("AP_" id), with the sense sense.
void PlotDatum(cStereonet& net, bool tangent, int plotType, float dip, float dipDir, float plunge, float azimuth,
               const std::string& sense, int colour, const std::string& id);
// The p, b and t axes of a datum (plunge and azimuth each) in the group group, those shown only.
void PlotPbtAxes(cStereonet& net, const std::string& group, const std::array<float, 6>& axes,
                 const std::array<bool, 3>& shown, int colour);

// What a separation step records of each row it moves, by the row's key: entry 1 the working
// index before the step, entry 2 the step's number (entry 0 unused).
using SeparationHistory = std::vector<std::array<std::string, 3>>;
// The working index a separated datum takes: its minor index replaced by the rejected data's;
// "" for an index of two characters or fewer, which is kept.
std::string RejectedIndex(const std::string& index, const std::string& rejected);
// The working index an undone step gives back: a one-character index with its minor index 0.
std::string RestoredIndex(const std::string& stored);
// Row r of a separation step (step, 1 and more): its index and the step are recorded in history
// under its key, and it takes the rejected index. An index already in the rejected subset is
// kept, and said once a pass (saidThisPass) while warn holds; Cancel clears warn. False for an
// index of two characters or fewer: recorded, neither changed nor re-formatted.
bool SeparateRow(cProcessingRows& rows, int r, int step, const std::string& rejectedIndex, SeparationHistory& history,
                 bool& warn, bool& saidThisPass);
// Undoes separation step step: every row it recorded takes its index back and the step's records
// go.
void UndoSeparationStep(cProcessingRows& rows, int step, SeparationHistory& history);

// The pass of a separation step over the rows, or of its count (separate false), in result column
// col: a row that passes the threshold (passes(r)) is counted and marked bold, or in a step
// separated (see SeparateRow) and its mark taken off; every other row loses its mark. The grid
// shows the pass once. The count of marked rows (0 in a step).
template <class Passes>
int SeparationPass(cProcessingRows& rows, int col, bool separate, int step, const std::string& rejectedIndex,
                   SeparationHistory& history, bool& warn, Passes&& passes)
{
    const cProcessingRows::Update update(rows);
    int count = 0;
    bool saidThisPass = false;
    for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
        if (!passes(r)) {
            SetCellBold(&rows, r, col, false);
            continue;
        }
        if (!separate) {
            ++count;
            SetCellBold(&rows, r, col, true);
            continue;
        }
        // An index of two characters or fewer is recorded, neither changed nor re-formatted.
        if (!SeparateRow(rows, r, step, rejectedIndex, history, warn, saidThisPass)) continue;
        SetCellBold(&rows, r, col, false);
    }
    return count;
}

}  // namespace mEngineCommon
