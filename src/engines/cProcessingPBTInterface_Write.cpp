// The writer of a P-B-T processing run: puts a result value on the tab (lblPBTValue, the statistics
// text) and into the grid's deviation columns, by the controls' names and indexes. It reads no
// control back.
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/mEngineCommon.h"

#include "datamodel/GridColumns.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/PictureBox.h"

namespace pg = ProcessingGridColumns;

namespace {

// A short name for the rounding function; being a reference, it makes no second function.
constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

// Blanks that follow a piece of the statistics text, by the length of its number.
std::string Pad(const std::string& text, std::initializer_list<int> blanksByLength)
{
    // The position in the list is the length it applies to. With {7, 5, 3, 1}, "12" has two
    // characters and gets 5 blanks; an empty text or one longer than four characters gets none.
    const std::size_t len = text.size();
    std::size_t i = 1;
    for (int blanks : blanksByLength) {
        if (len == i) return std::string(static_cast<std::size_t>(blanks), ' ');
        ++i;
    }
    return std::string();
}

} // namespace

// Builds the report from its arguments alone and touches no control, one line for each axis set:
// count, mean axis, Rm, Ka, cone angle and distribution. WriteResult passes the text on to be
// shown.
std::string cProcessingPBTInterface::StatisticsText(const PbtInput& in, const PbtResult& r, float limitAngle,
                                                    bool meanCone)
{
    cOrvaneFunctions fn;
    // With "Use mean cone angle" each set of axes is counted within its own mean cone angle.
    std::string text = meanCone ? std::string("Limiting angle : mean cone angle of each set")
                                : "Limiting angle : " + mOrvaneMain::SingleToLocaleString(limitAngle) + "°";
    text += "\r\nOrientation statistics of kinematic axes";
    text += "\r\n N       Axes    Orient.   Rm    Ka    MCA    Distrib.";
    // The empty first name lets the set number 1 to 3 serve as the index here, as it does in the
    // result arrays.
    static const char* const names[] = {"", "p-axes  ", "b-axes  ", "t-axes   "};
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        std::string line = std::to_string(in.AxisCount[s]);
        // Each further digit costs two blanks: a count of 7 is followed by 7 blanks, 12 by 5 and
        // 123 by 3.
        line += Pad(line, {7, 5, 3, 1});
        line += names[k];
        line += fn.StringFormatDecimalFromSng(r.MeanAxisPl[s], 2, 0) + "/" +
                fn.StringFormatDecimalFromSng(r.MeanAxisAz[s], 3, 0) + "   ";
        // The padding goes by the finished text, decimal sign included: "0.85" has four characters
        // and gets 2 blanks, "0.853" has five and gets none.
        const std::string rm = Shown(r.AxisRm[s], 3);
        line += rm + Pad(rm, {7, 5, 4, 2});
        const std::string ka = Shown(r.AxisKa[s], 1);
        line += "  " + ka + Pad(ka, {6, 4, 2});
        const std::string mca = Shown(r.AxisCone[s], 1);
        line += "  " + mca + "°" + Pad(mca, {6, 4, 2});
        line += r.AxisCluster[s] ? "    Cluster" : "    Girdle";
        text += "\r\n" + line;
    }
    return text;
}

// Works in a fixed order: the numbers go into mShown first, Texts() then makes the strings once,
// and the labels are written from these. A result that is to appear in a label made by Texts()
// must therefore be in mShown before that call.
void cProcessingPBTInterface::WriteResult(const PbtInput& in, const PbtResult& r)
{
    for (int p = 0; p <= 3; ++p)
        if (auto* pct = PbtPicture(p)) pct->Visible(true);
    ShowStatisticsReport(StatisticsText(in, r, mSettings.Stat.LimitAngle, mSettings.Stat.AutoLimitAngle));

    // What the tab shows of this run, kept as numbers: the labels below are its texts.
    for (std::size_t k = 0; k < 3; ++k) {
        // mShown counts the sets from 0, the result from 1: Sigma 1 is slot 0 there and slot 1
        // here.
        const std::size_t s = k + 1;
        // Reset first, so that a Sigma shown by an earlier run does not stay when this run has
        // none.
        mShown.Sigma[k].reset();
        if (r.SigmaShown[s]) mShown.Sigma[k] = ShownAxis{r.ShownSigmaPl[s], r.ShownSigmaAz[s]};
        mShown.AxisCone[k].reset();
        if (r.MissingAxisSets <= 2 && r.AxisPresent[s]) mShown.AxisCone[k] = r.AxisCone[s];
    }
    mShown.ConeDecimals = r.ConeDecimals;
    mShown.R.reset();
    if (r.RDetermined) mShown.R = r.R;
    mShown.DevMean = r.DevMean;
    mShown.DevSD = r.DevSD;
    mShown.DevMax = r.DevMax;
    // There is no reset here, unlike for R: without an assignment the former regime stays in
    // mShown, just as its labels are left alone further down.
    if (r.RegimeAssigned) mShown.Regime = PbtShownRegime{r.Regime, r.SHmaxAzimuth, r.ShminAzimuth, r.RPrimeIndex};
    mShown.Quality = PbtShownQuality{r.DataShare, r.CLw, r.DTw, r.Plen, r.Slen, r.QRw, r.QRt};
    const PbtShownTexts shown = mShown.Texts();

    // Mean axes, their grouping, and the stress axes.
    for (const auto& set : {kPbtRmLabels, kPbtConeLabels, kPbtAxisSDLabels})
        for (PbtValueLabel label : set) Caption(label, "");
    // Two digits for the plunge and three for the azimuth: 5 and 40 give "05/040".
    const auto axisText = [this](float pl, float az) {
        return oOrvaneFunctions.StringFormatDecimalFromSng(pl, 2, 0) + "/" +
               oOrvaneFunctions.StringFormatDecimalFromSng(az, 3, 0);
    };
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        // Written for a missing set too, as a blank. The Rm, cone and spread labels are skipped
        // for such a set, which is why they are emptied beforehand.
        Caption(kPbtMeanAxisLabels[s - 1], r.AxisPresent[s] ? axisText(r.MeanAxisPl[s], r.MeanAxisAz[s]) : std::string());
    }
    // Emptied first, because the loop below writes only the Sigmas that are shown.
    for (PbtValueLabel label : kPbtSigmaLabels) Caption(label, "");
    if (r.MissingAxisSets <= 2)
        for (int k = 1; k <= 3; ++k) {
            const auto s = static_cast<std::size_t>(k);
            if (!r.AxisPresent[s]) continue;
            // The number of decimals comes with the result, since it depends on whether all sets
            // gave a mean axis.
            Caption(kPbtRmLabels[s - 1], Shown(r.AxisRm[s], r.RmDecimals));
            Caption(kPbtConeLabels[s - 1], Shown(r.AxisCone[s], r.ConeDecimals));
            Caption(kPbtAxisSDLabels[s - 1], shown.AxisSD[s - 1]);
        }
    for (int k = 1; k <= 3; ++k)
        if (r.SigmaShown[static_cast<std::size_t>(k)])
            Caption(kPbtSigmaLabels[static_cast<std::size_t>(k - 1)], shown.Sigma[static_cast<std::size_t>(k - 1)]);
    Caption(PbtValueLabel::R, shown.R);

    // Deviations.
    Caption(PbtValueLabel::DeviationMean, shown.DevMean);
    Caption(PbtValueLabel::DeviationSD, shown.DevSD);
    bDeviationShown = true;
    // Kept rounded to one decimal, the precision the label has, so that the stored number agrees
    // with the text shown.
    sngDevMaxShown = static_cast<float>(mOrvaneMain::RoundHalfEven(r.DevMax, 1));
    Caption(PbtValueLabel::DeviationMax, shown.DevMax);
    DeviationColumns(in, r);
    BackColor(PbtValueLabel::ProcessedCount, r.Colours.DataCount);

    // Regime.
    if (r.RegimeAssigned) {
        Caption(PbtValueLabel::Regime, shown.Regime);
        Caption(PbtValueLabel::SHmax, shown.SHmax);
        Caption(PbtValueLabel::Shmin, shown.Shmin);
        // Set only with an assigned regime, so the number the drawings use stays in step with the
        // R' label.
        sngRPrimeShown = r.RPrime;
        Caption(PbtValueLabel::RPrime, shown.RPrime);
    }

    // Quality.
    strQRw = r.QRw;
    strQRt = r.QRt;
    BackColor(PbtValueLabel::DeviationMean, r.Colours.MeanDeviation);
    // Goes by position: the labels must be in the order of PbtShownTexts::Quality, from n/nt to
    // QRt, and may not outnumber its seven texts.
    for (std::size_t k = 0; k < kPbtQualityLabels.size(); ++k) Caption(kPbtQualityLabels[k], shown.Quality[k]);
    const auto& c = r.Colours;
    BackColor(PbtValueLabel::Share, c.Share);
    BackColor(PbtValueLabel::CLw, c.CLw);
    BackColor(PbtValueLabel::DTw, c.DTw);
    BackColor(PbtValueLabel::QRw, c.QRw);
    BackColor(PbtValueLabel::Plen, c.Plen);
    BackColor(PbtValueLabel::Slen, c.Slen);
    BackColor(PbtValueLabel::QRt, c.QRt);
}

// Writes each datum's mean deviation and its p, b and t deviations into the grid row the datum
// came from. Data that weigh 0 get blank cells, which also removes the values of an earlier run.
void cProcessingPBTInterface::DeviationColumns(const PbtInput& in, const PbtResult& r)
{
    FormatGrid();
    cProcessingRows* rows = Rows();
    if (!rows) return;
    // Lives until the method returns, so all the cell changes below fall within one update.
    const cProcessingRows::Update update(*rows);  // the grid shows the columns once
    bDeviationColumn = true;
    for (int i = 1; i <= r.n; ++i) {
        const auto d = static_cast<std::size_t>(i);
        const int row = in.DataRowIndex[d];
        // The row index may name a row the grid does not hold; such a datum is passed over and the
        // others are still written.
        if (!rows->Holds(row)) continue;
        const bool weighed = in.DataWeight[d] != 0.0f;
        if (weighed) {
            // The cell gets both the rounded text and the full number. The bold test below uses
            // the full number as well, so 10.004 exceeds a limit of 10 although it shows two zero
            // decimals.
            rows->Result(row, pg::colPbtDeviation, {Shown(r.DevMeanData[d], 2), r.DevMeanData[d]});
            SetCellBold(row, pg::colPbtDeviation, r.DevMeanData[d] > sngBoldDeviationLimit);
        } else {
            rows->Result(row, pg::colPbtDeviation, {});
            // The bold face is taken off separately, as blanking the result is a different call
            // from setting the style.
            SetCellBold(row, pg::colPbtDeviation, false);
        }
        // The order p, b, t must match the three neighbouring columns that start at colPDeviation.
        // A deviation of -1 means none and leaves its cell blank.
        const float devs[] = {r.DevP[d], r.DevB[d], r.DevT[d]};
        for (int c = 0; c < 3; ++c)
            rows->Result(row, pg::colPDeviation + c,
                         weighed && devs[c] >= 0.0f ? ResultCell{Shown(devs[c], 2), devs[c]} : ResultCell{});
    }
}
