/*
 * Reads the grid's taken rows into mInput and brings the tab's counts, buttons and drawings in
 * line with them. TransferData leads: it keeps the held input while InputCurrent finds rows and
 * settings unchanged, otherwise ReadInput builds a new one and mIntake notes the rows it came
 * from. The lists of data and axes are indexed from 1, and RowDatum leads from a grid row to its
 * datum, 0 meaning none. nd and the pick vectors have to follow whenever mInput is replaced, by a
 * transfer or by TakeInput.
 */
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"

#include <optional>
#include <climits>
#include <cmath>
#include <unordered_map>

#include "datamodel/GridColumns.h"
#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/Services.h"

namespace pg = ProcessingGridColumns;

namespace {

bool Numeric(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

// The whole number of a numeric text (halves to even) into value. A number that no integer
// holds fails as the statement it belongs to: the computer beeps and value keeps its content.
bool WholeNumberOf(float number, float& value)
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double v = mOrvaneMain::RoundHalfEven(number);
    // The range test is negated as a whole so that a NaN, which fails both comparisons, is refused
    // too.
    if (!(v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX))) {
        Services::beep().Sound();
        return false;
    }
    // The number came in as a float, so its rounded value fits one exactly, and the range test
    // keeps a later cast to int defined.
    value = static_cast<float>(v);
    return true;
}

bool WholeNumber(const std::string& text, float& value)
{
    return WholeNumberOf(mOrvaneMain::SingleFromString(text), value);
}

// Whether the text is numeric and, when it is, its whole number into value as WholeNumber
// gives it: the text is read once.
bool NumericWhole(const std::string& text, float& value)
{
    float number = 0.0f;
    if (!mOrvaneMain::NumericSingle(text, number)) return false;
    // A number beyond the integer range still returns true: after the beep, value keeps what the
    // caller had put there.
    WholeNumberOf(number, value);
    return true;
}

// The grid's orientation text; a part that no integer holds beeps, as WholeNumber does.
void Orientation(const std::string& text, float& dip, float& direction)
{
    // failed comes back as a count, so a text with two failing parts beeps twice.
    int failed = 0;
    mEngineCommon::GridOrientation(text, dip, direction, &failed);
    for (; failed > 0; --failed) Services::beep().Sound();
}

constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

} // namespace

void cProcessingPBTInterface::FormatGrid()
{
    cProcessingRows* rows = Rows();
    if (!rows) return;
    rows->Lay(ColumnLayout()
                  .Width(pg::colPbtDeviation, pg::colTDeviation, 950)
                  .Hide(pg::colTDeviation + 1, pg::colLastResult)
                  .Width(pg::colComments, 4000)
                  .Hide(pg::colNfailure)
                  .Hide(pg::colTfailure));
    const cProcessingRows::Update update(*rows);  // the grid shows the columns once
    rows->Title(pg::colPbtDeviation, "PBT Dev.");
    rows->Title(pg::colPDeviation, "p axis - S1");
    rows->Title(pg::colBDeviation, "b axis - S2");
    rows->Title(pg::colTDeviation, "t axis - S3");
    if (mLink) {
        mLink->ActiveTitle("PBT Results (Angular deviations)");
        mLink->ColumnHeaders();
    }
    rows->ClearResults(pg::colPbtDeviation, pg::colTDeviation);
    // The deviations were just emptied; while this is false, PBTCountSeparateData judges no row.
    bDeviationColumn = false;
}

// bUpdateInitialDataNumber lets the grid's count become the initial number when no separation
// sequence is under way; the separation steps pass false, so the number they started from stands.
// bRereadUnchanged forces a read even if the held input is still current.
void cProcessingPBTInterface::TransferData(bool bUpdateInitialDataNumber, bool /*bRecompute*/, bool bRereadUnchanged)
{
    if (!mSurfaces.Rows) return;
    // The data are read afresh: the deviations of the earlier data no longer stand for a row.
    mBoldDeviationColumn = bDeviationColumn;
    // The old flag is saved first because CancelRun puts it back together with the bold cells.
    bDeviationColumn = false;
    if (mLink) mLink->Refresh();
    cProcessingRows& rows = mSurfaces.Rows->Current();

    // Preparation: the result columns lose their bold marks (kept for a cancelled run).
    std::optional<cProcessingRows::Update> update(std::in_place, rows);  // the grid shows the intake once
    mBoldCells = mEngineCommon::TakeOffBold(&rows, pg::colFirstResult, pg::colFirstResult + 4);

    const int initialCount = mLink ? mLink->CountInitialData(false) : 0;
    // Data the grid still holds as they were read are not read again.
    const bool reread = bRereadUnchanged || !InputCurrent();
    if (reread) {
        mReadWith = CurrentReadSettings();
        mInput = ReadInput(rows);
    }
    nd = mInput.Count();
    // The mode may come back changed: a focal mechanism among the data makes it 2 whatever was
    // set, and the tab has to follow.
    intWeightingMode = mInput.WeightingMode;
    const int rowsSeen = mInput.SelectedCount;
    ComputePickVectors();

    // Initial data number of a separation sequence.
    if (lngInitialDataNumber == 0) {
        // A box holding -1 asks for the count just as the flag does. If neither applies,
        // lngInitialDataNumber stays 0.
        if (bUpdateInitialDataNumber || mOrvaneMain::SingleFromString(mInitialCountBox) == -1.0f) {
            ShowInitialCount(std::to_string(initialCount));
            lngInitialDataNumber = initialCount;
        }
        // The rows in grid numbering, the footer's included.
        const auto gridRows = static_cast<std::size_t>(std::max(rows.LastRow() + 2, 1));
        // The history is enlarged here but not cut, so entries that an undo needs survive a
        // shorter grid.
        if (IndexHistory.size() < gridRows) IndexHistory.resize(gridRows);
        // These two counts are taken here only if lngInitialDataNumber was 0 on entry. During a
        // separation they keep the numbers the sequence began with, while ProcessedCount follows
        // nd.
        intShownSelected = rowsSeen;
        intShownValid = nd;
        Caption(PbtValueLabel::SelectedCount, std::to_string(rowsSeen));
        mShown.n = nd;
        Caption(PbtValueLabel::ValidCount, mShown.Texts().n);
    }
    Caption(PbtValueLabel::ProcessedCount, std::to_string(nd));
    if (nd > 0) {
        // n never exceeds nT: a count kept from a smaller selection gives way to the data now used.
        float shownInitial = 0.0f;
        if (Numeric(mInitialCountBox) && WholeNumber(mInitialCountBox, shownInitial) &&
            static_cast<float>(nd) > shownInitial) {
            // With 40 data and a box showing 25, both the box and the stored number become 40.
            lngInitialDataNumber = nd;
            ShowInitialCount(std::to_string(nd));
        }
    }
    // The share of the initial data, from the count the box shows once it is settled: the same nT
    // as the quality criterion n/nt and the net's header.
    {
        const std::string& box = mInitialCountBox;
        float initial = 0.0f;
        // A box that holds no number, or 0, leaves the ratio as it was, which also keeps zero out
        // of the division. 30 data of an initial 40 give 75 percent.
        if (Numeric(box) && WholeNumber(box, initial) && initial != 0.0f)
            Caption(PbtValueLabel::DataRatio, Shown(static_cast<double>(nd) / initial * 100.0, 1) + " %");
    }

    if (nd > 0) {
        const bool several = nd > 1;
        if (mDisplay) {
            mDisplay->EnableNextSeparation(several);
            mDisplay->EnableAutomaticSeparation(several);
        }
        for (int p = 0; p <= 3; ++p)
            if (auto* pct = PbtPicture(p)) pctPBTInitialise(p, *pct, false);
    } else {
        // The First test stands last in the chain, so it is asked only when the message would
        // otherwise appear.
        if (mContext.AllowWarningMessages && intShownSelected > 0 && intShownValid == 0 && bMsg_NoValidData &&
            cNoValidDataWarnings::First(rows)) {
            const int answer = Services::MsgBox("No valid data selected out of " + std::to_string(intShownSelected) +
                                                    " selected.\r\nTo deactivate this message, press Cancel",
                                                vb::vbOKCancel, "Transferring data to PBT");
            if (answer == vb::vbCancel) bMsg_NoValidData = false;
        }
        if (bUpdateInitialDataNumber) ShowInitialCount("0");
        if (mDisplay) {
            mDisplay->EnableAutomaticSeparation(false);
            mDisplay->EnableNextSeparation(false);
        }
        // ClearTab sets intShownSelected and intShownValid to 0, so it has to come after the
        // message that tests and prints them.
        ClearTab();
        PBTDrawPlot();
        for (int p = 1; p <= 4; ++p)
            if (auto* pct = PbtPicture(p)) {
                pct->AutoRedraw(true);
                pct->Surface().Cls();
            }
    }

    update.reset();
    // Only a fresh read is noted; when the held input was kept, the earlier note still matches the
    // rows.
    if (reread) mIntake.Take(rows);
}

bool cProcessingPBTInterface::IntakeCurrent() const
{
    const cProcessingRows* rows = Rows();
    return rows && mIntake.Current(*rows);
}

// Gathers what ReadInput uses from outside the rows, so that a change in one of these leads to a
// new read. A further setting used there has to be added here as well, or stale data would pass as
// current.
cProcessingPBTInterface::ReadSettings cProcessingPBTInterface::CurrentReadSettings() const
{
    return ReadSettings{bWeighting, intWeightingMode, mSettings.Subsets.ColorBySubset, mSettings.Subsets.Colors};
}

// mReadWith is tested before it is dereferenced because it may be empty: CancelRun and TakeInput
// reset it, which forces the next transfer to read the grid.
bool cProcessingPBTInterface::InputCurrent() const
{
    return mReadWith && *mReadWith == CurrentReadSettings() && IntakeCurrent();
}

// Builds an input from the rows without changing the tab's own state. A taken row becomes a
// lineament, a datum if it has a numeric axis cell, or only adds to SelectedCount.
PbtInput cProcessingPBTInterface::ReadInput(const cProcessingRows& rows) const
{
    PbtInput in;
    in.Clear();
    in.Weighting = bWeighting;
    in.WeightingMode = intWeightingMode;
    int n = 0;
    int lineaments = 0;
    // The rows in grid numbering, the footer's included.
    in.RowDatum.assign(static_cast<std::size_t>(std::max(rows.LastRow() + 1, 1)), 0);

    bool focal = false;
    // Carried from row to row: a row whose working index gives no digit takes the colour of the
    // last digit read, or of 0 at the start.
    int digit = 0;  // minor subset digit last read in this transfer
    for (const int r : TakenRows(rows)) {
        const ProcessingRow& v = rows.Row(r);
        ++in.SelectedCount;
        const std::string& type = v.Type;
        if (!Numeric(type)) continue;
        if (type == "11" || type == "12") {
            // A lineament is no datum: n does not advance and the row's RowDatum stays 0. An
            // azimuth or length that is not numeric is held as 0.
            ++lineaments;
            in.LineamentCount = static_cast<float>(lineaments);
            in.LineamentAzimuth.push_back(0.0f);
            in.LineamentLength.push_back(0.0f);
            const std::string& az = v.Plane;
            const std::string& len = v.Line;
            if (Numeric(az)) in.LineamentAzimuth.back() = mOrvaneMain::SingleFromString(az);
            if (Numeric(len)) in.LineamentLength.back() = mOrvaneMain::SingleFromString(len);
            continue;
        }
        bool anyAxis = false;
        for (int c = pg::colPPlunge; c <= pg::colTAzimuth; ++c)
            if (Numeric(v.CompiledAt(c))) anyAxis = true;
        // One numeric plunge or azimuth is enough to make a datum. Rows dropped here were already
        // counted as selected, which is how the selected and valid counts come to differ.
        if (!anyAxis) continue;

        ++n;
        // The per-datum lists grow in step, so that index n is valid in each. This relies on Clear
        // leaving one entry at index 0; a new list has to be added here too.
        for (auto* v : {&in.DataKey, &in.DataRowIndex, &in.ActivationCode, &in.DataSubset, &in.DataColor})
            v->push_back(0);
        for (auto* v : {&in.DataType, &in.PlaneDip, &in.PlaneDipDir, &in.LinePlunge, &in.LineAzimuth,
                        &in.PlaneStrike, &in.WeightFactor, &in.DataWeight, &in.PPlunge, &in.PAzimuth, &in.BPlunge,
                        &in.BAzimuth, &in.TPlunge, &in.TAzimuth, &in.SHmax, &in.Shmin})
            v->push_back(0.0f);
        for (auto* v : {&in.SenseCode, &in.ConfidenceCode, &in.RegimeCode}) v->push_back(std::string());
        const auto i = static_cast<std::size_t>(n);

        const std::string& key = cProcessingRows::TextOf(v, pg::colRowKey);
        in.DataKeyText.push_back(key);
        in.DataId.push_back(v.Id);
        // A key that is not numeric or exceeds the integer range leaves DataKey at 0, while
        // DataKeyText keeps the text as it is.
        if (float k = 0.0f, number = 0.0f; mOrvaneMain::NumericSingle(key, number) && WholeNumberOf(number, k))
            in.DataKey[i] = static_cast<int>(k);
        in.RowDatum[static_cast<std::size_t>(r)] = n;
        in.DataRowIndex[i] = r;

        // Colour: the subset's, or the text colour the worksheet gave the row's first cell.
        int colour = 0;
        if (mSettings.Subsets.ColorBySubset) {
            const std::string& index = v.WorkingIndex;
            // The last character of the index is the digit, so 12 gives colour 2.
            if (Numeric(index) && index.back() >= '0' && index.back() <= '9') digit = index.back() - '0';
            colour = mSettings.Subsets.Colors[static_cast<std::size_t>(digit)];
        } else {
            colour = static_cast<int>(v.NumberLook.Fore);
        }
        // A system colour such as vbButtonFace has its top bit set and reads as negative in an
        // int; it is replaced by 0, which is black.
        in.DataColor[i] = colour < 0 ? 0 : colour;

        WholeNumber(type, in.DataType[i]);
        // The types of focal mechanisms. WholeNumber left a whole value, so comparing floats for
        // equality is exact here.
        if (in.DataType[i] == 5.0f || in.DataType[i] == 6.0f || in.DataType[i] == 7.0f) focal = true;
        Orientation(v.Plane, in.PlaneDip[i], in.PlaneDipDir[i]);
        Orientation(v.Line, in.LinePlunge[i], in.LineAzimuth[i]);
        in.SenseCode[i] = v.Sense;
        in.ConfidenceCode[i] = v.Confidence;
        in.WeightFactor[i] = mOrvaneMain::SingleFromString(v.Weight);
        const float w = in.WeightFactor[i];
        // A weight of 3 gives 3 in mode 0, 9 in mode 1 and 1000 in mode 2. Without weighting each
        // datum counts 1; an unlisted mode leaves the 0 the entry started with.
        if (!in.Weighting)
            in.DataWeight[i] = 1.0f;
        else if (in.WeightingMode == 0)
            in.DataWeight[i] = w;
        else if (in.WeightingMode == 1)
            in.DataWeight[i] = w * w;
        else if (in.WeightingMode == 2)
            in.DataWeight[i] = static_cast<float>(std::pow(10.0, static_cast<double>(w)));
        // The strike lies 90 degrees on from the dip direction and is folded below 180, as a line
        // has no sense: 300 gives 390 and then 30, and 120 gives 210 and then also 30.
        float strike = in.PlaneDipDir[i] + 90.0f;
        if (strike >= 360.0f) strike -= 360.0f;
        if (strike >= 180.0f) strike -= 180.0f;
        in.PlaneStrike[i] = strike;

        // -1 marks an angle the row does not give, since 0 is a real plunge or azimuth. The reads
        // below overwrite it only where the cell is numeric.
        in.PPlunge[i] = in.BPlunge[i] = in.TPlunge[i] = in.SHmax[i] = in.Shmin[i] = in.PAzimuth[i] = in.BAzimuth[i] =
            in.TAzimuth[i] = -1.0f;
        float activation = 0.0f;
        float number = 0.0f;
        if (mOrvaneMain::NumericSingle(v.Activation, number) && WholeNumberOf(number, activation))
            in.ActivationCode[i] = static_cast<int>(activation);
        // The null at index 0 lets s run from 1 to 3 for P, B and T, in step with the axis lists.
        std::vector<float>* plunges[] = {nullptr, &in.PPlunge, &in.BPlunge, &in.TPlunge};
        std::vector<float>* azimuths[] = {nullptr, &in.PAzimuth, &in.BAzimuth, &in.TAzimuth};
        for (int s = 1; s <= 3; ++s) {
            const auto ss = static_cast<std::size_t>(s);
            // Plunge and azimuth columns alternate, hence the step of 2: s = 2 reads the B axis.
            const std::string& pl = v.CompiledAt(pg::colPPlunge + 2 * (s - 1));
            const std::string& az = v.CompiledAt(pg::colPAzimuth + 2 * (s - 1));
            const bool hasPl = NumericWhole(pl, (*plunges[ss])[i]);
            const bool hasAz = NumericWhole(az, (*azimuths[ss])[i]);
            // Only a complete pair becomes an axis, so the three counts may differ from each other
            // and from n. AxisDatum records which datum an axis belongs to.
            if (hasPl && hasAz) {
                ++in.AxisCount[ss];
                in.AxisPlunge[ss].push_back((*plunges[ss])[i]);
                in.AxisAzimuth[ss].push_back((*azimuths[ss])[i]);
                in.AxisWeight[ss].push_back(in.DataWeight[i]);
                in.AxisDatum[ss].push_back(n);
            }
        }
        NumericWhole(v.CompiledAt(pg::colSHmax), in.SHmax[i]);
        NumericWhole(v.CompiledAt(pg::colShmin), in.Shmin[i]);
        in.RegimeCode[i] = v.CompiledAt(pg::colRegimeCode);
    }
    // A focal mechanism among the data weighs every datum exponentially at once.
    if (focal && in.Weighting && in.WeightingMode != 2) Reweigh(in, 2, true);
    // The stored mode becomes 2 even with weighting off, where the weights stay 1; Reweigh stores
    // the same mode for such data.
    if (focal) in.WeightingMode = 2;
    return in;
}

// Computes the weights of a held input anew from the WeightFactor kept for each datum, without
// reading the grid. Data is the switch for weighting, not a list.
void cProcessingPBTInterface::Reweigh(PbtInput& in, int WeightingMode, bool Data)
{
    in.Weighting = Data;
    in.WeightingMode = WeightingMode;
    // Focal mechanisms are weighted exponentially, in the stored mode and the weights alike.
    const int nd = in.Count();
    const bool focal = mEngineCommon::HasFocalMechanism(in.DataType, nd);
    if (focal) in.WeightingMode = 2;
    mEngineCommon::Reweigh(in.DataWeight, in.WeightFactor, nd, focal ? 2 : WeightingMode, Data);
    // The axis lists carry their datum's weight.
    for (int s = 1; s <= 3; ++s)
        for (int j = 1; j <= in.AxisCount[static_cast<std::size_t>(s)]; ++j) {
            const auto sj = static_cast<std::size_t>(s), jj = static_cast<std::size_t>(j);
            // An axis's place in its list is not its datum number: if datum 1 has no complete P
            // axis, the first P entry may belong to datum 2.
            const auto datum = static_cast<std::size_t>(in.AxisDatum[sj][jj]);
            if (datum < in.DataWeight.size()) in.AxisWeight[sj][jj] = in.DataWeight[datum];
        }
}

void cProcessingPBTInterface::ClearTab()
{
    // The values the cleared labels showed go with them.
    strQRw.clear();
    strQRt.clear();
    bDeviationShown = false;
    sngDevMaxShown = 0.0f;
    sngRPrimeShown = 0.0f;
    bSHSDShown = false;
    intShownSelected = 0;
    intShownValid = 0;
    intNonCompatibleCount = 0;
    mResult.SigmaShown = {};
    mShown = PbtShownResults{};
    mShown.Cleared = true;
    mShown.n = 0;
    // The texts are taken after Cleared and n are set, so that they are those of an emptied tab.
    const PbtShownTexts shown = mShown.Texts();
    Caption(PbtValueLabel::SelectedCount, "0");
    // The results are emptied, the counts read none.
    const auto at = [](int k) { return static_cast<PbtValueLabel>(k); };
    // The loops walk label indices and so depend on the order of PbtValueLabel; a label inserted
    // between their ends is emptied with the others.
    const int first = LabelIndex(PbtValueLabel::PAxis), last = LabelIndex(PbtValueLabel::PAxisSD);
    for (int k = first; k <= LabelIndex(PbtValueLabel::Threshold); ++k) Caption(at(k), "");
    Caption(PbtValueLabel::ValidCount, shown.n);
    for (PbtValueLabel label : {PbtValueLabel::BelowThreshold, PbtValueLabel::AtOrAboveThreshold,
                                PbtValueLabel::DataRatio, PbtValueLabel::ProcessedCount})
        Caption(label, "0");
    for (int k = LabelIndex(PbtValueLabel::Regime); k <= last; ++k) Caption(at(k), "");
    Caption(PbtValueLabel::Shmin, shown.Shmin);
    for (int k = first; k <= last; ++k) BackColor(at(k), static_cast<int>(forms::vbButtonFace));
    if (mDisplay) mDisplay->ShowRegimeWords(shown.RegimeWords);
}

// Finds the data's rows again by key when the grid's order has changed, without reading their
// values again.
void cProcessingPBTInterface::RefreshDataRowIndex()
{
    const cProcessingRows* rows = Rows();
    if (!rows) return;
    // The row map is made afresh, so no row keeps the datum of an earlier order.
    mInput.RowDatum.assign(static_cast<std::size_t>(std::max(rows->LastRow() + 1, 1)), 0);
    const std::unordered_map<int, int> firstRowOfKey = rows->FirstRowOfKey();
    for (int i = 1; i <= nd && static_cast<std::size_t>(i) < mInput.DataKey.size(); ++i) {
        const auto found = firstRowOfKey.find(mInput.DataKey[static_cast<std::size_t>(i)]);
        // Only DataRowIndex keeps the old row. RowDatum was emptied, so no row leads to this datum
        // and a separation does not judge it.
        if (found == firstRowOfKey.end()) continue;  // a datum whose row is gone keeps its row
        const int row = found->second;
        if (static_cast<std::size_t>(row) >= mInput.RowDatum.size())
            mInput.RowDatum.resize(static_cast<std::size_t>(row) + 1, 0);
        mInput.RowDatum[static_cast<std::size_t>(row)] = i;
        mInput.DataRowIndex[static_cast<std::size_t>(i)] = row;
    }
}

// Replaces the held input with a ready-made one. Resetting mReadWith makes the next transfer read
// the grid instead of keeping these data as current.
void cProcessingPBTInterface::TakeInput(PbtInput in)
{
    mReadWith.reset();
    mInput = std::move(in);
    nd = mInput.Count();
    ComputePickVectors();
}
