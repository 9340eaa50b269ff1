/*
 * Ties the right dihedron engine to its worksheet and turns its results into the texts shown.
 * TransferForm hands over the pictures, rows, display and link that the other members work
 * through; until then the writers of the tab and the grid members do nothing. Weighting and
 * RefreshDataRowIndex work on the data held in mIn, data 1 to ne, so they follow an intake.
 * DiederShownResults::Texts stands apart from the engine's state and formats only the values it
 * holds.
 */
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingRows.h"

#include <unordered_map>
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cGridData.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

namespace pg = ProcessingGridColumns;

cProcessingDiederInterface::cProcessingDiederInterface()
    : oResultNet(std::make_unique<cStereonet>()), oInsertNet(std::make_unique<cStereonet>()),
      oSelNet{std::make_unique<cStereonet>(), std::make_unique<cStereonet>()}
{
    // Fills the engine's own copy of the node directions, so the grid is ready before any data or
    // surfaces are handed over.
    cGridData().LoadGrid(NodeAzimuth, NodePlunge);
}

// Defaulted here rather than in the header, where cStereonet is only declared: the unique_ptr
// members need the complete type to delete their drawers.
cProcessingDiederInterface::~cProcessingDiederInterface() = default;

void cProcessingDiederInterface::TransferForm(const DiederSurfaces& surfaces, std::unique_ptr<cDiederTabDisplay> display,
                                              cProcessingSheetLink& link)
{
    mSurfaces = surfaces;
    mDisplay = std::move(display);
    // Only the address is kept, so the link must outlive the engine's use of it; the display, in
    // contrast, is owned from here on.
    mLink = &link;
}

// --- Worksheet access --------------------------------------------------------------------------


forms::PictureBox* cProcessingDiederInterface::StereonetPicture(int index) const
{
    // Slot throws std::out_of_range for an index other than 0 or 1, before a negative one could
    // turn into a huge unsigned subscript.
    return mSurfaces.Stereonet.at(Slot(index, 1));
}

forms::PictureBox* cProcessingDiederInterface::CountingNetPicture(int index) const
{
    return mSurfaces.CountingNet.at(Slot(index, 1));
}

DiederShownTexts DiederShownResults::Texts() const
{
    constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;
    // An unset value becomes an empty text, which keeps "not determined" apart from a true 0.
    const auto shown = [](const std::optional<float>& v, int decimals) {
        return v ? Shown(*v, decimals) : std::string();
    };
    const auto count = [](const std::optional<int>& v) { return v ? std::to_string(*v) : std::string(); };
    cOrvaneFunctions fn;
    DiederShownTexts t;
    t.SelectedData = count(SelectedCount);
    t.ValidData = count(ValidCount);
    t.DataAfterSeparation = count(CountAfterSeparation);
    for (std::size_t k = 0; k < 3; ++k) {
        // Without Axes the text keeps its default; with Axes held but not computed, an empty text
        // still goes through the formatter. The axis arrays count from 1, hence k + 1 for slot k.
        if (Axes)
            t.Sigma[k] = fn.StringFormatORD(
                Axes->Computed ? DiederAxisText(Axes->Pl[k + 1], Axes->Az[k + 1], Axes->Decimals) : std::string(), 0);
        t.AxisSD[k] = shown(AxisCone[k], 1);
        t.CV[k] = shown(CountAt[k], 1);
    }
    t.R = shown(R, 2);
    // A mean R' takes the place of the run's own R' when there is one; Shmin below follows the
    // same rule with its mean.
    t.RPrime = RPrimeMean ? Shown(*RPrimeMean, 2) : RPrime.Text();
    t.RPrimeSD = shown(RPrimeSD, 2);
    t.SHmax = RegimeAzimuthText(SHmax);
    t.SHmaxSD = shown(SHmaxSD, 1);
    t.Shmin = ShminMean ? Shown(*ShminMean, 1) : RegimeAzimuthText(Shmin);
    t.Regime = Regime;
    t.RegimeWords = RegimeWords;
    t.CDmean = shown(CDMean, 1);
    t.CDSD = shown(CDSD, 1);
    t.CDmax = shown(CDmax, 1);
    t.NbrPoints[0] = count(NodesSigma1);
    t.NbrPoints[2] = count(NodesSigma3);
    if (Quality) {
        const DiederShownQuality& q = *Quality;
        if (!q.Share) {
            t.Quality[0] = std::string(1, '0');
        } else {
            // Rounded before the comparison, so the cap acts on the value as shown: 1.004 becomes
            // 1.00 and is formatted as usual, while 1.02 stays above 1 and shows as "1".
            const double share = mOrvaneMain::RoundHalfEven(*q.Share, 2);
            t.Quality[0] = share > 1.0 ? "1" : Shown(share, 2);
        }
        t.Quality[1] = Shown(q.CLw, 2);
        t.Quality[2] = Shown(q.DTw, 2);
        t.Quality[3] = q.QRw;
        t.Quality[4] = Shown(q.Plen, 2);
        t.Quality[5] = Shown(q.Slen, 2);
        t.Quality[6] = q.QRt;
    }
    return t;
}

void cProcessingDiederInterface::Caption(DiederValue what, int index, const std::string& text) const
{
    if (mDisplay) mDisplay->ShowValue(what, index, text);
}

void cProcessingDiederInterface::ShowInitialCount(const std::string& text)
{
    // The copy is stored even without a display, since the engine reads the box's text from here
    // and not from the control.
    mInitialCountBox = text;
    if (mDisplay) mDisplay->ShowInitialCount(text);
}

void cProcessingDiederInterface::ShowThresholdFactor(const std::string& text)
{
    mThresholdFactorBox = text;
    if (mDisplay) mDisplay->ShowThresholdFactor(text);
}

void cProcessingDiederInterface::BackColor(DiederValue what, int index, int colour) const
{
    if (mDisplay) mDisplay->ColourValue(what, index, colour);
}

void cProcessingDiederInterface::Busy(bool busy) const
{
    if (mDisplay) mDisplay->Busy(busy);
}

void cProcessingDiederInterface::SetCellBold(int row, int col, bool bold) const
{
    mEngineCommon::SetCellBold(mSurfaces.Rows, row, col, bold);
}

// --- Settings ------------------------------------------------------------------------------------

void cProcessingDiederInterface::Weighting(int WeightingMode, bool Data)
{
    mIn.Weighting = Data;
    intWeightingMode = WeightingMode;
    // Focal mechanisms are weighted exponentially, in the weights and in the stored mode.
    const bool focal = mEngineCommon::HasFocalMechanism(mIn.DataType, ne);
    // A focal mechanism overrides the mode asked for: a call with mode 0 stores 2, and Reweigh
    // below is given 2 as well, so the stored mode and the weights agree.
    if (focal) intWeightingMode = 2;
    mEngineCommon::Reweigh(mIn.DataWeight, mIn.WeightFactor, ne, focal ? 2 : WeightingMode, Data);
    // The data held now weigh as a read with these settings would have them.
    if (mReadWith) mReadWith = CurrentReadSettings();
}

// --- Pictures and grid ---------------------------------------------------------------------------

void cProcessingDiederInterface::FormResize(int Gr, int currentRow)
{
    // Pictures 0 and 1 are drawn together by one call, and -1 passes both this test and the next,
    // which redraws everything.
    if (Gr <= 1) DiederDrawPlot();
    if (Gr >= 2 || Gr == -1) {
        // The nets of a row that holds no datum are not drawn: no earlier net's text stays to be
        // exported in their place.
        for (std::size_t s : {2u, 3u}) strEPSgraphic[s].clear(), strDXFgraphic[s].clear(), strSVGgraphic[s].clear();
        pctDiederCurrentCountingNet(currentRow);
    }
}

void cProcessingDiederInterface::FormatGrid()
{
    cProcessingRows* rows = Rows();
    // Without rows nothing is laid out, and the title and column headers of the worksheet are left
    // alone too.
    if (!rows) return;
    rows->Lay(ColumnLayout()
                  .Width(pg::colCountingDeviation, 2000)
                  .Hide(pg::colCountingDeviation + 1, pg::colLastResult)
                  .Width(pg::colComments, 4000)
                  .Hide(pg::colNfailure)
                  .Hide(pg::colTfailure));
    if (mLink) {
        mLink->ActiveTitle("Dieder Results");
        mLink->ColumnHeaders();
    }
    // Lives to the end of the function, so that the new title and the clearing of the column both
    // fall within one update.
    const cProcessingRows::Update update(*rows);
    rows->Title(pg::colCountingDeviation, "Counting Deviation (%)");
    rows->ClearResults(pg::colCountingDeviation, pg::colCountingDeviation);
}

void cProcessingDiederInterface::RefreshDataRowIndex()
{
    const cProcessingRows* rows = Rows();
    if (!rows) return;
    // The row map is made afresh, so no row keeps the datum of an earlier order.
    std::fill(mIn.RowDatum.begin(), mIn.RowDatum.end(), 0);
    // Built once for the whole pass, so each datum is found by a lookup instead of a search
    // through the rows. Where rows share a key, the first one stands for it.
    const std::unordered_map<int, int> firstRowOfKey = rows->FirstRowOfKey();
    for (int i = 1; i <= ne; ++i) {
        if (static_cast<std::size_t>(i) >= mIn.DataKey.size()) break;
        const auto found = firstRowOfKey.find(mIn.DataKey[static_cast<std::size_t>(i)]);
        // A datum whose key is on no row gets no entry in the row map, and its DataRowIndex stays
        // as it was.
        if (found == firstRowOfKey.end()) continue;
        const int j = found->second;
        // The map grows to reach the row, with 0 meaning no datum: row 12 in a map of 10 entries
        // makes it 13 long, and rows 10 and 11 hold 0 unless a later datum falls on them.
        if (static_cast<std::size_t>(j) >= mIn.RowDatum.size()) mIn.RowDatum.resize(static_cast<std::size_t>(j) + 1, 0);
        mIn.RowDatum[static_cast<std::size_t>(j)] = i;
        mIn.DataRowIndex[static_cast<std::size_t>(i)] = j;
    }
}
