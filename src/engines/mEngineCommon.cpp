/*
 * Reads angles from grid texts, picks quality colours, reweighs data, draws single data on a net
 * and moves rows between subsets in separation steps. The functions keep no state: rows, weights,
 * history and warning flags belong to the caller and are changed through references or pointers.
 * SeparateRow files a row's index and step number under the row's key, and UndoSeparationStep
 * finds them again by the same number, so both need the same history. RejectedIndex and
 * RestoredIndex build the index texts that these two write.
 */
#include "engines/mEngineCommon.h"

#include <algorithm>
#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/services/Services.h"

namespace mEngineCommon {

// Each fold subtracts once, which is enough for dip directions of 0 to 360: 300 gives 390, then
// 30; 120 gives 210, then 30; 45 gives 135.
float StrikeOfDipDirection(float dipDirection)
{
    float strike = dipDirection + 90.0f;
    if (strike >= 360.0f) strike -= 360.0f;
    if (strike >= 180.0f) strike -= 180.0f;
    return strike;
}

// Works on a local number so that value stays untouched on failure. Halves go to the even
// neighbour: 2.5 becomes 2 and 3.5 becomes 4.
bool WholeNumber(std::string_view text, float& value)
{
    float number = 0.0f;
    if (!mOrvaneMain::NumericSingle(text, number)) return false;
    const double v = mOrvaneMain::RoundHalfEven(number);
    // Written as a negated "less than" so that NaN, for which every comparison is false, is
    // refused along with numbers that are too large.
    if (!(std::fabs(v) < 2147483647.0)) return false;
    value = static_cast<float>(v);
    return true;
}

// Only the length decides the result; the third character is skipped unchecked. True therefore
// does not mean that both angles were written, and the caller must give them starting values.
bool Orientation(std::string_view text, float& first, float& second, int* failed)
{
    if (text.size() != 6) return false;
    const std::string_view parts[2] = {text.substr(0, 2), text.substr(3, 3)};
    float* angles[2] = {&first, &second};
    // The second test runs only after WholeNumber has failed, so a part that is plain text leaves
    // its angle alone without being counted in failed.
    for (int k = 0; k < 2; ++k)
        if (!WholeNumber(parts[k], *angles[k]) && failed && mOrvaneMain::IsNumericText(parts[k])) ++*failed;
    return true;
}

bool GridOrientation(std::string_view text, float& first, float& second, int* failed)
{
    if (!Orientation(text, first, second, failed)) return false;
    // Exact comparison works because angles read here are whole numbers. An angle that could not
    // be read keeps the caller's value, and that value is shifted too if it is 0 or 90.
    if (first == 0.0f) first = 0.01f;
    else if (first == 90.0f) first = 89.99f;
    return true;
}

void SetCellBold(cProcessingRows* rows, int row, int col, bool bold)
{
    if (!rows || !rows->Holds(row) || col < ProcessingGridColumns::colFirstResult ||
        col > ProcessingGridColumns::colLastResult)
        return;
    rows->Bold(row, col, bold);
}

// The range is cut to the result columns first, so a range wholly outside them gives an empty
// list. The pairs are row, then column, in the order SetCellBold takes them.
std::vector<std::pair<int, int>> TakeOffBold(cProcessingRows* rows, int first, int last)
{
    std::vector<std::pair<int, int>> bold;
    if (!rows) return bold;
    first = std::max(first, ProcessingGridColumns::colFirstResult);
    last = std::min(last, ProcessingGridColumns::colLastResult);
    for (int r = rows->FirstRow(); r <= rows->LastRow(); ++r)
        for (int c = first; c <= last; ++c) {
            if (!rows->Result(r, c).Look.Bold) continue;
            bold.emplace_back(r, c);
            rows->Bold(r, c, false);
        }
    return bold;
}

// The limits must fall from a to d, since the first one reached wins. With limits 40, 30, 20, 10 a
// value of 30 takes entry 2 and a value of 5 takes entry 5; entry 0 is not used.
int ColourAtLeast(const std::array<int, 6>& q, float value, float a, float b, float c, float d)
{
    return value >= a ? q[1] : value >= b ? q[2] : value >= c ? q[3] : value >= d ? q[4] : q[5];
}

// Here the limits must rise from a to d, and a value equal to a limit still gets the better entry.
int ColourAtMost(const std::array<int, 6>& q, float value, float a, float b, float c, float d)
{
    return value <= a ? q[1] : value <= b ? q[2] : value <= c ? q[3] : value <= d ? q[4] : q[5];
}

// Any other text, including an empty one or a lower-case letter, falls to entry 5.
int ColourOfLetter(const std::array<int, 6>& q, const std::string& letter)
{
    return letter == "A" ? q[1] : letter == "B" ? q[2] : letter == "C" ? q[3] : letter == "D" ? q[4] : q[5];
}

// Entry 0 is left alone, and n may exceed the vector. A datum without a factor is weighed with
// factor 0, and its present weight is passed along as the last argument.
void Reweigh(std::vector<float>& weights, const std::vector<float>& factors, int n, int mode, bool bWeighting)
{
    for (int i = 1; i <= n && static_cast<std::size_t>(i) < weights.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float w = k < factors.size() ? factors[k] : 0.0f;
        weights[k] = cDataWeights::Weight(w, mode, bWeighting, weights[k]);
    }
}

// The early return for an empty rejectedIndex also keeps back() below from being called on an
// empty string.
bool RefuseSeparationIntoSelected(const cProcessingRows* rows, const std::string& rejectedIndex, bool& bWarn)
{
    if (!rows || rejectedIndex.empty()) return false;
    // A selected datum whose working index already ends in the rejected minor index.
    bool clash = false;
    for (const int r : rows->SelectedRows()) {
        const std::string& index = rows->Row(r).WorkingIndex;
        // Only last characters are compared: "1.2" clashes with a rejected index "2". Indices of
        // two characters or fewer cannot clash, as RejectedIndex gives them no rejected index.
        clash = clash || (index.size() > 2 && index.back() == rejectedIndex.back());
    }
    if (!clash) return false;
    // bWarn governs the message alone; the step is refused whatever the answer and even when
    // nothing is shown.
    if (bWarn &&
        Services::MsgBox("Minor Index for rejected data is the same as for the data selected !\r\n"
                         "No separation will be performed.\r\n"
                         "To deactivate this message, press Cancel",
                         vb::vbOKCancel, "Data separation") == vb::vbCancel)
        bWarn = false;
    return true;
}

void ShowSubsetsAfterSeparation(cProcessingSheetLink* link)
{
    if (!link) return;
    link->MarkSelectedData(false);
    link->ShowNonSelectedSubsets();
    link->HighlightSelectedSubsets();
}

void PlotDatum(cStereonet& net, bool tangent, int plotType, float dip, float dipDir, float plunge, float azimuth,
               const std::string& sense, int colour, const std::string& id) {
  if (tangent) {
    net.GraphicGroupOpening("TL_" + id);
    int symbol = 1;
    net.plotTangent(dip, dipDir, plunge, azimuth, sense, symbol, colour);
  } else {
    net.GraphicGroupOpening("AP_" + id);
    net.NetPlotData(plotType, dip, dipDir, plunge, azimuth, sense, colour);
  }
  net.GraphicGroupClosing();
}

void PlotPbtAxes(cStereonet& net, const std::string& group, const std::array<float, 6>& axes,
                 const std::array<bool, 3>& shown, int colour) {
  static constexpr const char* kNames[] = {"_p-axis", "_b-axis", "_t-axis"};
  net.GraphicGroupOpening(group);
  for (std::size_t a = 0; a < 3; ++a) {
    // The object name is set for a hidden axis too, but only shown axes are plotted. For the t
    // axis, a is 2, so entries 4 and 5 are its plunge and azimuth and 6 is the number passed on.
    net.ObjectID(net.GroupID() + kNames[a]);
    if (shown[a]) net.PlotData("L", axes[2 * a], axes[2 * a + 1], 4 + static_cast<int>(a), colour);
  }
  net.GraphicGroupClosing();
}

// Replaces just the last character: "1.2" with rejected "9" becomes "1.9".
std::string RejectedIndex(const std::string& index, const std::string& rejected) {
  if (index.size() <= 2) return std::string();
  return index.substr(0, index.size() - 1) + rejected;
}

// With a point as separator "1" becomes "1.0", which is again long enough for RejectedIndex to
// work on.
std::string RestoredIndex(const std::string& stored) {
  if (stored.size() == 1) return stored + mOrvaneMain::DecimalSeparator + "0";
  return stored;
}

namespace {

// The row key of row r, or -1 when it holds none.
int RowKey(const cProcessingRows& rows, int r) { return rows.Holds(r) && rows.Row(r).Key >= 1 ? rows.Row(r).Key : -1; }

}  // namespace

bool SeparateRow(cProcessingRows& rows, int r, int step, const std::string& rejectedIndex, SeparationHistory& history,
                 bool& warn, bool& saidThisPass) {
  // The copy holds the index from before the step, which the history needs once the cell has been
  // rewritten.
  const std::string index = rows.Row(r).WorkingIndex;
  const int key = RowKey(rows, r);
  if (key >= 0) {
    const auto k = static_cast<std::size_t>(key);
    // The key serves directly as the position in history, so the vector grows to key + 1 entries;
    // keys in between get empty records.
    if (k >= history.size()) history.resize(k + 1);
    history[k][1] = index;
    history[k][2] = std::to_string(step);
  }
  const std::string rejected = RejectedIndex(index, rejectedIndex);
  if (rejected.empty()) return false;
  // An index already in the rejected subset still ends in true, so SeparationPass takes the bold
  // mark off that row as well.
  if (rejected != index) {
    rows.Text(r, ProcessingGridColumns::colWorkingIndex, rejected);
  } else if (warn && !saidThisPass) {
    saidThisPass = true;
    const int answer = Services::MsgBox(
        "Minor Index for rejected data is the same as for the data selected !\r\n"
        "No separation will be performed.\r\n"
        "To deactivate this message, press Cancel",
        vb::vbOKCancel, "Data separation");
    if (answer == vb::vbCancel) warn = false;
  }
  return true;
}

void UndoSeparationStep(cProcessingRows& rows, int step, SeparationHistory& history) {
  const std::string number = std::to_string(step);
  for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
    const int key = RowKey(rows, r);
    // Rows without a key, or with a key beyond the history, were never recorded and keep their
    // index.
    if (key < 0 || static_cast<std::size_t>(key) >= history.size()) continue;
    auto& record = history[static_cast<std::size_t>(key)];
    if (record[2] != number) continue;
    rows.Text(r, ProcessingGridColumns::colWorkingIndex, RestoredIndex(record[1]));
    // The step is undone: its records go.
    record[1].clear();
    // An empty number matches no step, so undoing the same number twice does not overwrite the
    // row's index a second time.
    record[2].clear();
  }
}

}  // namespace mEngineCommon
