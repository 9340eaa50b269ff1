/*
 * Divides the p, b or t axes into up to five subsets around nuclei and shows the outcome as a text
 * report, a net and grid columns. PBTPlotNucleus stores and draws one nucleus; ProcessSeparation
 * reads the stored nuclei, has cOrvaneStat attribute the axes, and spreads the result over
 * mInput.DataSubset and the Sep and Subset arrays. These must be filled before PBTDrawSeparation
 * and SeparationToGrid run, because both read them instead of taking arguments. Set numbers,
 * nuclei and data count from 1.
 */
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"

#include <optional>
#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneStat.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

namespace pg = ProcessingGridColumns;

namespace {

std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

const char* const kSetNames[4] = {"", "p", "b", "t"};

// Blanks that line up the report's columns after a number text of the given length.
std::string Fill(std::size_t length, std::initializer_list<int> blanks)
{
    // The list is indexed by text length less one: with {7, 5, 3, 1} a count of "12" gets 5
    // blanks. An empty text, or one longer than the list, gets none.
    const auto* b = blanks.begin();
    return length >= 1 && length <= blanks.size() ? std::string(static_cast<std::size_t>(b[length - 1]), ' ')
                                                  : std::string();
}

}  // namespace

// --- Nuclei and the separation ---------------------------------------------------------------------

void cProcessingPBTInterface::PBTPlotNucleus(int set, int n, float plunge, float azimuth)
{
    if (set < 1 || set > 3 || n < 1 || n > 5) return;
    const auto s = static_cast<std::size_t>(set), k = static_cast<std::size_t>(n);
    // The number given last becomes the set's nucleus count, so nuclei must come in rising order:
    // 3 followed by 2 would leave ProcessSeparation with two.
    intSubsets[s] = n;
    NucleusPl[k][s] = plunge;
    NucleusAz[k][s] = azimuth;
    // The nucleus is already stored here, so a set whose picture is missing can still be
    // separated.
    auto* pct = PbtPicture(set);
    if (!pct) return;
    ::Picture& pic = pct->Surface();
    pic.AutoRedraw(true);
    pic.DrawWidth(1);
    cStereonet& d = *oStereonetAxes;
    d.TransferPicture(&pic);
    d.SymbolSize(sngAxisNetRadius / 25.0f);
    d.PlotData("L", plunge, azimuth, 11, mSettings.Stress.DefaultColor ? 255 : 0x808080);
    DrawLimitingCone(set, "L", plunge, azimuth, 0xFF0000);
    pic.AutoRedraw(false);
}

// Turns the nuclei of one set into subsets: gathers them, separates the axes, maps the attribution
// back to the data, then reports, draws and fills the grid. A set without nuclei is left alone and
// earlier results stay.
void cProcessingPBTInterface::ProcessSeparation(int Index)
{
    if (Index < 1 || Index > 3) return;
    const auto set = static_cast<std::size_t>(Index);
    const int nuclei = intSubsets[set];
    if (nuclei < 1 || nuclei > 5) return;
    intSeparationIndex = Index;
    std::vector<float> pl(static_cast<std::size_t>(nuclei) + 1, 0.0f), az(pl.size(), 0.0f);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(nuclei); ++i) {
        pl[i] = NucleusPl[i][set];
        az[i] = NucleusAz[i][set];
    }
    // The automatic limit is the cone already computed for this set in mResult; otherwise the one
    // angle from the settings applies.
    const float L = mSettings.Stat.AutoLimitAngle ? mResult.AxisCone[set] : mSettings.Stat.LimitAngle;

    // The compact list holds the data that have the set's axis; its attribution goes back to them.
    std::vector<int> attribution;
    std::vector<float> meanPl, meanAz, rm, ka, cone, count;
    cOrvaneStat stat;
    stat.SeparateIntoSubsets(mInput.AxisCount[set], "L", mInput.AxisPlunge[set], mInput.AxisAzimuth[set], attribution,
                             nuclei, pl, az, L, meanPl, meanAz, rm, ka, cone, count);
    if (mInput.DataSubset.size() < static_cast<std::size_t>(nd) + 1)
        mInput.DataSubset.resize(static_cast<std::size_t>(nd) + 1, 0);
    // Data without this set's axis are not in the compact list, so they must read 0 and not a
    // subset from an earlier run.
    std::fill(mInput.DataSubset.begin(), mInput.DataSubset.end(), 0);
    for (int k = 1; k <= mInput.AxisCount[set]; ++k) {
        // If the third axis of the list belongs to datum 5, AxisDatum gives e = 5 and
        // DataSubset[5] takes attribution[3].
        const auto e = static_cast<std::size_t>(mInput.AxisDatum[set][static_cast<std::size_t>(k)]);
        if (e < mInput.DataSubset.size() && static_cast<std::size_t>(k) < attribution.size())
            mInput.DataSubset[e] = attribution[static_cast<std::size_t>(k)];
    }
    const auto at = [](const std::vector<float>& v, std::size_t i) { return i < v.size() ? v[i] : 0.0f; };
    // Two nuclei after an earlier four must not leave means 3 and 4 behind; a count of 0 also
    // keeps PBTDrawSeparation from drawing them.
    SepMeanPl.fill(0.0f);
    SepMeanAz.fill(0.0f);
    SepCone.fill(0.0f);
    SepCount.fill(0.0f);
    SepCount[0] = at(count, 0);

    const std::string nl = "\r\n";
    std::string report = std::string("Separation of ") + kSetNames[set] + " axes, limiting angle : " + Plain(L) + "°";
    report += nl + "Subset   N       Estim.     Calcul.    Rm     Ka    MCA";
    static const char* const marks[6] = {"", "(+)", "(x)", "(o)", "(^)", "([])"};
    for (std::size_t i = 1; i <= static_cast<std::size_t>(nuclei); ++i) {
        SepMeanPl[i] = at(meanPl, i);
        SepMeanAz[i] = at(meanAz, i);
        SepCone[i] = at(cone, i);
        SepCount[i] = at(count, i);
        // A two-member subset has the cone of 90 degrees (within the rounding of the arc cosine).
        if (std::fabs(SepCone[i] - 90.0f) < 1e-3f) SepCone[i] = 0.0f;
        // The Sep arrays hold the last separation whatever its set, while these keep one column
        // per set, so separating b leaves the values of p.
        SubsetMeanPl[i][set] = SepMeanPl[i];
        SubsetMeanAz[i][set] = SepMeanAz[i];
        SubsetCone[i][set] = SepCone[i];
        SubsetKa[i][set] = at(ka, i);
        SubsetRm[i][set] = at(rm, i);
        SubsetCount[i][set] = SepCount[i];
        const std::string n = Plain(SepCount[i]);
        std::string line = std::string(marks[i]) + " " + std::to_string(i) + " :      " + n + Fill(n.size(), {7, 5, 3, 1}) +
                           oOrvaneFunctions.StringFormatDecimalFromSng(pl[i], 2, 0) + "/" +
                           oOrvaneFunctions.StringFormatDecimalFromSng(az[i], 3, 0);
        // An empty subset has no mean, so its line ends after the count and the nucleus.
        if (SepCount[i] > 0.0f) {
            const std::string rmText = Plain(at(rm, i));
            const std::string kaText = Plain(static_cast<float>(mOrvaneMain::RoundHalfEven(at(ka, i), 1)));
            line += "   " + oOrvaneFunctions.StringFormatDecimalFromSng(SepMeanPl[i], 2, 0) + "/" +
                    oOrvaneFunctions.StringFormatDecimalFromSng(SepMeanAz[i], 3, 0);
            line += "  " + Plain(static_cast<float>(mOrvaneMain::RoundHalfEven(at(rm, i), 2))) +
                    Fill(rmText.size(), {6, 4, 2});
            line += "  " + kaText + Fill(kaText.size(), {6, 4, 2});
            line += "  " + Plain(static_cast<float>(mOrvaneMain::RoundHalfEven(SepCone[i], 1)));
        }
        report += nl + line;
    }
    report += nl + "(.)  0 :      " + Plain(SepCount[0]) + "        Non-attributed data";
    ShowStatisticsReport(report);

    bPlotSeparation = true;
    intSeparationNet = Index;
    PBTDrawSeparation(Index);
    SeparationToGrid(Index);
}

// Fills the row of each datum with the angles from its axis to the subset means, then with its
// subset number.
void cProcessingPBTInterface::SeparationToGrid(int Index)
{
    cProcessingRows* rows = Rows();
    if (!rows || Index < 1 || Index > 3) return;
    const auto set = static_cast<std::size_t>(Index);
    const int n = mAxisSubsets;
    std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the distances once
    rows->ClearResults(pg::colFirstResult, pg::colAttributedSubset);
    ColumnLayout layout;
    // Columns beyond the number of subsets lose their title and get width 0, so a wider earlier
    // result does not show.
    for (int j = 1; j <= pg::kMaxDistanceSubsets; ++j) {
        rows->Title(pg::colSubsetDistanceBefore + j, j <= n ? "Sset " + std::to_string(j) : std::string());
        layout.Width(pg::colSubsetDistanceBefore + j, j <= n ? 700 : 0);
    }
    rows->Lay(layout.Width(pg::colAttributedSubset, 1600));
    rows->Title(pg::colAttributedSubset, "Attributed Subset");
    const std::vector<float>& pls = Index == 1 ? mInput.PPlunge : Index == 2 ? mInput.BPlunge : mInput.TPlunge;
    const std::vector<float>& azs = Index == 1 ? mInput.PAzimuth : Index == 2 ? mInput.BAzimuth : mInput.TAzimuth;
    for (int e = 1; e <= nd; ++e) {
        const auto d = static_cast<std::size_t>(e);
        const int row = mInput.DataRowIndex[d];
        if (!rows->Holds(row)) continue;
        // A datum without the set's axis has no distance to show.
        const bool axis = pls[d] >= 0.0f && azs[d] >= 0.0f;
        // Data of weight 0 get no distances, but their attributed subset is still written below.
        if (mInput.DataWeight[d] > 0.0f && axis) {
            for (int j = 1; j <= n; ++j) {
                const auto k = static_cast<std::size_t>(j);
                const float a =
                    oOrvaneSub.AngleOrientationData("L", pls[d], azs[d], "L", SubsetMeanPl[k][set], SubsetMeanAz[k][set]);
                const auto shown = static_cast<float>(mOrvaneMain::RoundHalfEven(a, 1));
                rows->Result(row, pg::colSubsetDistanceBefore + j, {Plain(shown), shown});
            }
        }
        const int subset = d < mInput.DataSubset.size() ? mInput.DataSubset[d] : 0;
        rows->Result(row, pg::colAttributedSubset, {std::to_string(subset), subset});
    }
    // Ends the batch before the title and headers are refreshed, not at the end of the function.
    update.reset();
    if (mLink) {
        mLink->ActiveTitle(std::string("Angular Distances (") + kSetNames[set] + " axes)");
        mLink->ColumnHeaders();
    }
}
