#include "engines/cProcessingPBTInterface.h"
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"

namespace pg = ProcessingGridColumns;

namespace {

// A number rounded to the given decimals, in its shortest form with the decimal separator.
constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

float Rounded(double value, int decimals)
{
    return static_cast<float>(mOrvaneMain::RoundHalfEven(value, decimals));
}

// Blanks that follow a piece of the statistics text, by the length of its number.
std::string Pad(const std::string& text, std::initializer_list<int> blanksByLength)
{
    const std::size_t len = text.size();
    std::size_t i = 1;
    for (int blanks : blanksByLength) {
        if (len == i) return std::string(static_cast<std::size_t>(blanks), ' ');
        ++i;
    }
    return std::string();
}

int ColourAtLeast(float value, float a, float b, float c, float d)
{
    return mEngineCommon::ColourAtLeast(cProcessingPBTInterface::QualityColourScale, value, a, b, c, d);
}

int ColourAtMost(float value, float a, float b, float c, float d)
{
    return mEngineCommon::ColourAtMost(cProcessingPBTInterface::QualityColourScale, value, a, b, c, d);
}

int ColourOfLetter(const std::string& letter)
{
    return mEngineCommon::ColourOfLetter(cProcessingPBTInterface::QualityColourScale, letter);
}

// Weight of a confidence level; 0 for a code outside the table.
float ConfidenceWeight(const std::string& code)
{
    return code == "C" ? 1.0f : code == "P" ? 0.75f : code == "S" ? 0.5f : code == "X" ? 0.25f : 0.0f;
}

// Weight of a data type (joints by their code); 0 for a type outside 1 to 7.
float DataTypeWeight(float type, const std::string& code)
{
    if (type == 1.0f) return 1.0f;
    if (type == 2.0f || type == 3.0f) return 0.5f;
    if (type == 4.0f) {
        if (code == "TJ" || code == "CJ" || code == "SA") return 0.5f;
        if (code == "XJ") return 0.0f;
        return 0.25f;
    }
    if (type == 5.0f || type == 6.0f || type == 7.0f) return 0.75f;
    return 0.0f;
}

} // namespace

void cProcessingPBTInterface::ProcessPBT()
{
    if (nd <= 0) {
        Caption("txtStatResults", 2, "");
        return;
    }
    const auto size = static_cast<std::size_t>(nd) + 1;
    DevP.assign(size, 0.0f);
    DevB.assign(size, 0.0f);
    DevT.assign(size, 0.0f);
    DevMeanData.assign(size, 0.0f);

    if (auto* pct = Ctl<forms::PictureBox>("pctPBT", 0)) pctPBTInitialise(0, *pct, false);
    AxesDistributionType();
    AxisStatistics();
    StatisticsText();
    StressAxes();
    Deviations();
    DeviationColumns();
    BackColor("lblPBTValue", 31, ColourAtLeast(static_cast<float>(nd), 25.0f, 15.0f, 10.0f, 6.0f));
    StressRegime();
    QualityOfRun();
    SortResults();
    PBTCountSeparateData(false, true);
}

// Weighted mean axis of each set with its resultant length, concentration and cone angle.
void cProcessingPBTInterface::AxisStatistics()
{
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        DirectionCosines v{};
        if (nAxes[s] > 0) {
            oOrvaneSub.axisMean(nAxes[s], "L", AxisPl[s], AxisAz[s], AxisW[s], v, AxisRm[s], AxisKa[s],
                                AxisCone[s]);
        } else {
            AxisRm[s] = AxisKa[s] = AxisCone[s] = 0.0f;
        }
        SigmaVector[s] = v;
        oOrvaneSub.circ(v, MeanAxisPl[s], MeanAxisAz[s]);
    }
}

void cProcessingPBTInterface::StatisticsText()
{
    std::string text = "Limiting angle : " + mOrvaneMain::SingleToLocaleString(sngLimitAngle) + "°";
    text += "\r\nOrientation statistics of kinematic axes";
    text += "\r\n N       Axes    Orient.   Rm    Ka    MCA    Distrib.";
    static const char* const names[] = {"", "p-axes  ", "b-axes  ", "t-axes   "};
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        std::string line = std::to_string(nAxes[s]);
        line += Pad(line, {7, 5, 3, 1});
        line += names[k];
        line += oOrvaneFunctions.StringFormatDecimalFromSng(MeanAxisPl[s], 2, 0) + "/" +
                oOrvaneFunctions.StringFormatDecimalFromSng(MeanAxisAz[s], 3, 0) + "   ";
        const std::string rm = Shown(AxisRm[s], 3);
        line += rm + Pad(rm, {7, 5, 4, 2});
        const std::string ka = Shown(AxisKa[s], 1);
        line += "  " + ka + Pad(ka, {6, 4, 2});
        const std::string mca = Shown(AxisCone[s], 1);
        line += "  " + mca + "°" + Pad(mca, {6, 4, 2});
        line += bAxisCluster[s] ? "    Cluster" : "    Girdle";
        text += "\r\n" + line;
    }
    Caption("txtStatResults", 2, text);
}

void cProcessingPBTInterface::OrthogonalisationOfSets(float RmP, float RmB, float RmT, int& opt, float& R)
{
    // Ties fall to the later rows: the best grouped set is kept, R grows with how much better
    // the t set is grouped than the others and falls with the p set.
    const double Rp = mOrvaneMain::RoundHalfEven(
        0.5 - ((static_cast<double>(RmP) - (static_cast<double>(RmB) + RmT) / 2.0) / 3.0 * 5.0), 2);
    const double Rt = mOrvaneMain::RoundHalfEven(
        0.5 + ((static_cast<double>(RmT) - (static_cast<double>(RmB) + RmP) / 2.0) / 3.0 * 5.0), 2);
    double r = 0.5;
    if (RmP > RmB && RmP > RmT) {
        opt = RmB > RmT ? 1 : 2;
        r = Rp >= 0.0 ? Rp : 0.0;
    } else if (RmB > RmP && RmB > RmT) {
        opt = RmP > RmT ? 3 : 4;
    } else {
        opt = RmP > RmB ? 5 : 6;
        r = Rt > 1.0 ? 1.0 : Rt < 0.0 ? 0.0 : Rt;  // R is kept within 0 to 1
    }
    R = static_cast<float>(r);
}

// The stress axes from the mean axes, by how many sets are present and which is best grouped,
// and R from the resultant lengths.
void cProcessingPBTInterface::StressAxes()
{
    DirectionCosines& V1 = SigmaVector[1];
    DirectionCosines& V2 = SigmaVector[2];
    DirectionCosines& V3 = SigmaVector[3];
    bool bOrthog = false;
    bRDetermined = false;

    for (int k : {7, 8, 9, 10, 11, 12, 39, 38, 37}) Caption("lblPBTValue", k, "");
    intMissingAxisSets = 0;
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        if (MeanAxisPl[s] != 0.0f || MeanAxisAz[s] != 0.0f) {
            Caption("lblPBTValue", k,
                    oOrvaneFunctions.StringFormatDecimalFromSng(MeanAxisPl[s], 2, 0) + "/" +
                        oOrvaneFunctions.StringFormatDecimalFromSng(MeanAxisAz[s], 3, 0));
        } else {
            Caption("lblPBTValue", k, "");
            // A set with no mean axis (or one horizontal towards north) counts as missing.
            SigmaVector[s] = DirectionCosines{};
        }
    }
    bool present[4] = {false, false, false, false};
    for (int k = 1; k <= 3; ++k) {
        present[k] = !Caption("lblPBTValue", k).empty();
        if (!present[k]) ++intMissingAxisSets;
    }
    for (int k : {4, 5, 6}) Caption("lblPBTValue", k, "");

    const float RmP = AxisRm[1], RmB = AxisRm[2], RmT = AxisRm[3];
    // Labels of a present set: its Rm and its cone angle (twice).
    const auto setLabels = [&](int k, int rmDecimals, int coneDecimals) {
        const auto s = static_cast<std::size_t>(k);
        Caption("lblPBTValue", 6 + k, Shown(AxisRm[s], rmDecimals));
        Caption("lblPBTValue", 9 + k, Shown(AxisCone[s], coneDecimals));
        Caption("lblPBTValue", 40 - k, Shown(AxisCone[s], coneDecimals));
    };

    if (intMissingAxisSets == 0) {
        int opt = 0;
        OrthogonalisationOfSets(RmP, RmB, RmT, opt, sngR);
        oOrvaneSub.AxisOrthogVec(V1, V2, V3, opt, bOrthog);
        bRDetermined = true;
        for (int k = 1; k <= 3; ++k) setLabels(k, 2, 1);
    } else if (intMissingAxisSets == 1) {
        int opt = 0;
        if (!present[1])
            opt = RmB > RmT ? 4 : 6;
        else if (!present[2])
            opt = RmP > RmT ? 2 : 5;
        else
            opt = RmP > RmB ? 1 : 3;
        // The missing axis is the zero vector: the orthogonalisation makes it the normal of the
        // two present axes. No R is read from two sets.
        oOrvaneSub.AxisOrthogVec(V1, V2, V3, opt, bOrthog);
        for (int k = 1; k <= 3; ++k)
            if (present[k]) setLabels(k, 3, 2);
    } else if (intMissingAxisSets == 2) {
        if (present[1]) {
            Caption("lblPBTValue", 4, Caption("lblPBTValue", 1));
            float az = MeanAxisAz[1] + 90.0f;
            if (az > 360.0f) az -= 360.0f;
            oOrvaneSub.cart(0.0f, az, V2);
            oOrvaneSub.orthog(V1, V2, V3);
            oOrvaneSub.AxisOrthogVec(V1, V2, V3, 1, bOrthog);
            sngR = 0.0f;
            bRDetermined = true;
            setLabels(1, 3, 2);
        } else if (present[2]) {
            Caption("lblPBTValue", 5, Caption("lblPBTValue", 2));
            setLabels(2, 3, 2);
        } else {
            Caption("lblPBTValue", 6, Caption("lblPBTValue", 3));
            float az = MeanAxisAz[3] + 90.0f;
            if (az > 360.0f) az -= 360.0f;
            oOrvaneSub.cart(0.0f, az, V2);
            oOrvaneSub.orthog(V3, V2, V1);
            oOrvaneSub.AxisOrthogVec(V1, V2, V3, 6, bOrthog);
            sngR = 1.0f;
            bRDetermined = true;
            setLabels(3, 3, 2);
        }
    }

    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        oOrvaneSub.circ(SigmaVector[s], SigmaPl[s], SigmaAz[s]);
    }
    if (bOrthog)
        for (int k = 1; k <= 3; ++k) {
            const auto s = static_cast<std::size_t>(k);
            Caption("lblPBTValue", 3 + k,
                    oOrvaneFunctions.StringFormatDecimalFromSng(SigmaPl[s], 2, 0) + "/" +
                        oOrvaneFunctions.StringFormatDecimalFromSng(SigmaAz[s], 3, 0));
        }

    // The solution. A run that gives no R leaves R and what follows from it empty.
    const std::string rText = bRDetermined ? mOrvaneMain::SingleToLocaleString(sngR) : std::string();
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        StressPar[s] = oOrvaneFunctions.StringFormatDecimalFromSng(SigmaPl[s], 2, 3) + "/" +
                       oOrvaneFunctions.StringFormatDecimalFromSng(SigmaAz[s], 3, 3);
    }
    StressPar[4] = "100";
    StressPar[5] = bRDetermined ? mOrvaneMain::SingleToLocaleString(sngR * 100.0f) : std::string();
    StressPar[6] = "0";
    StressPar[7] = "0";
    StressPar[8] = "0" + mOrvaneMain::DecimalSeparator + "0";
    StressPar[9] = rText;
    if (!bRDetermined) StressPar[11].clear();
    Caption("lblPBTValue", 17, StressPar[9]);
}

// Angle of each axis of each datum from its stress axis; their mean per datum, and the mean,
// spread and largest value over the data.
void cProcessingPBTInterface::Deviations()
{
    double S = 0.0, W = 0.0;
    for (int i = 1; i <= nd; ++i) {
        const auto d = static_cast<std::size_t>(i);
        int count = 0;
        const auto axis = [&](float pl, float az, const DirectionCosines& sigma, float& dev) {
            if (pl >= 0.0f && az >= 0.0f) {
                DirectionCosines u{};
                oOrvaneSub.cart(pl, az, u);
                oOrvaneSub.AngleVector(sigma, u, dev);
                if (dev > 90.0f) dev = 180.0f - dev;
                DevMeanData[d] += dev;
                ++count;
            } else {
                dev = -1.0f;
            }
        };
        axis(Ppl[d], Paz[d], SigmaVector[1], DevP[d]);
        axis(Bpl[d], Baz[d], SigmaVector[2], DevB[d]);
        axis(Tpl[d], Taz[d], SigmaVector[3], DevT[d]);
        if (count > 0) DevMeanData[d] /= static_cast<float>(count);
        S += static_cast<double>(DevMeanData[d]) * Weight[d];
        W += Weight[d];
    }
    DevMean = W > 0.0 ? Rounded(S / W, 2) : Rounded(S, 2);
    Caption("lblPBTValue", 13, Shown(DevMean, 1));
    float mean = 0.0f, sd = 0.0f;
    oOrvaneFunctions.StandartDev(nd, bWeighting, DevMeanData, Weight, mean, sd);
    DevSD = Rounded(sd, 2);
    Caption("lblPBTValue", 14, Shown(DevSD, 1));
    const float devMax = oOrvaneFunctions.FINDMAX(DevMeanData, 1.0f, static_cast<float>(nd));
    bDeviationShown = true;
    sngDevMaxShown = static_cast<float>(mOrvaneMain::RoundHalfEven(devMax, 1));
    Caption("lblPBTValue", 15, Shown(devMax, 1));
}

void cProcessingPBTInterface::DeviationColumns()
{
    FormatGrid();
    forms::Grid* g = Grid();
    if (!g) return;
    g->Redraw(false);
    const int keepRow = g->Row(), keepCol = g->Col();
    bDeviationColumn = true;
    for (int i = 1; i <= nd; ++i) {
        const auto d = static_cast<std::size_t>(i);
        const int r = DataToRow[d];
        if (r < g->FixedRows() || r >= g->Rows()) continue;
        const bool weighed = Weight[d] != 0.0f;
        if (weighed) {
            g->TextMatrix(r, pg::colPbtDeviation, Shown(DevMeanData[d], 2));
            SetCellBold(r, pg::colPbtDeviation, DevMeanData[d] > sngBoldDeviationLimit);
        } else {
            g->TextMatrix(r, pg::colPbtDeviation, "");
            SetCellBold(r, pg::colPbtDeviation, false);
        }
        const float devs[] = {DevP[d], DevB[d], DevT[d]};
        for (int c = 0; c < 3; ++c)
            g->TextMatrix(r, pg::colPDeviation + c, weighed && devs[c] >= 0.0f ? Shown(devs[c], 2) : std::string());
    }
    RestoreCell(keepRow, keepCol);
    g->Redraw(true);
}

void cProcessingPBTInterface::StressRegime()
{
    cWSMRegimeAssignment regime;
    try {
        regime.AxPpl(mOrvaneMain::SingleToDotString(SigmaPl[1]));
        regime.AxBpl(mOrvaneMain::SingleToDotString(SigmaPl[2]));
        regime.AxTpl(mOrvaneMain::SingleToDotString(SigmaPl[3]));
        regime.AxPaz(mOrvaneMain::SingleToDotString(SigmaAz[1]));
        regime.AxBaz(mOrvaneMain::SingleToDotString(SigmaAz[2]));
        regime.AxTaz(mOrvaneMain::SingleToDotString(SigmaAz[3]));
        if (bRDetermined) regime.R(mOrvaneMain::SingleToDotString(sngR));
        regime.AssignRegimeFrohlich();
    } catch (const std::exception& e) {
        forms::SkipStepFailure(e);
        return;  // an axis that is no number leaves the regime as it was shown
    }
    Caption("lblPBTValue", 32, regime.Regime());
    Caption("lblPBTValue", 33, regime.SHmax());
    Caption("lblPBTValue", 34, regime.Shmin());
    sngSHmax = mOrvaneMain::SingleFromString(regime.SHmax());
    sngShmin = mOrvaneMain::SingleFromString(regime.Shmin());
    // R' goes with R: a run without R shows none.
    const std::string rPrime = bRDetermined ? regime.RegimeIndex() : std::string();
    sngRPrimeShown = mOrvaneMain::SingleFromString(rPrime);
    Caption("lblPBTValue", 18, rPrime);
    StressPar[11] = rPrime;
}

void cProcessingPBTInterface::QualityOfRun()
{
    // Diversity of the planes (by their poles) and of the slip lines.
    DirectionCosines mean{};
    float Plen = 0.0f, Slen = 0.0f, ka = 0.0f, cone = 0.0f;
    oOrvaneSub.axisMean(nd, "P", Dip, DipDir, Weight, mean, Plen, ka, cone);
    oOrvaneSub.axisMean(nd, "L", Plunge, Azimuth, Weight, mean, Slen, ka, cone);

    double C = 0.0, D = 0.0, Wt = 0.0;
    for (int i = 1; i <= nd; ++i) {
        const auto d = static_cast<std::size_t>(i);
        const double w = Weight[d];
        C += ConfidenceWeight(ConfLevel[d]) * w;
        D += DataTypeWeight(DatumType[d], Sense[d]) * w;
        Wt += w;
    }
    const float CLw = Wt > 0.0 ? Rounded(C / Wt, 2) : 0.0f;
    const float DTw = Wt > 0.0 ? Rounded(D / Wt, 2) : 0.0f;

    const std::string ntText = Caption("TxtPBT", 1);
    const bool ntNumeric = mOrvaneMain::IsNumericText(ntText);
    int nt = 0;
    if (ntNumeric) {
        const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(ntText));
        if (v >= -2147483648.0 && v <= 2147483647.0) nt = static_cast<int>(v);
    }

    std::string QRw, QRt;
    float QI = 0.0f;
    QualityRankPBT(nd, nt, DevMean, DevSD, CLw, DTw, Plen, Slen, QRw, QRt, QI);
    strQRw = QRw;
    strQRt = QRt;

    double shown = 0.0;
    if (nt != 0) {
        shown = mOrvaneMain::RoundHalfEven(static_cast<double>(nd) / nt, 2);
        if (shown > 1.0) shown = 1.0;
    }
    Caption("lblPBTValue", 20, Shown(shown, 2));
    Caption("lblPBTValue", 21, Shown(CLw, 2));
    Caption("lblPBTValue", 22, Shown(DTw, 2));
    Caption("lblPBTValue", 23, QRw);
    Caption("lblPBTValue", 24, Shown(Plen, 2));
    Caption("lblPBTValue", 25, Shown(Slen, 2));
    Caption("lblPBTValue", 26, QRt);

    if (nt == 0) {
        BackColor("lblPBTValue", 20, static_cast<int>(forms::vbButtonFace));
    } else {
        // The colour follows the share before it is limited to 1.
        const double share = static_cast<double>(nd) / nt;
        const auto& q = QualityColourScale;
        BackColor("lblPBTValue", 20,
                  share >= 0.6 ? q[1] : share >= 0.4 ? q[2] : share >= 0.3 ? q[3] : share >= 0.15 ? q[4] : q[5]);
    }
    BackColor("lblPBTValue", 21, ColourAtLeast(CLw, 0.7f, 0.55f, 0.4f, 0.25f));
    BackColor("lblPBTValue", 22, ColourAtLeast(DTw, 0.9f, 0.75f, 0.5f, 0.25f));
    BackColor("lblPBTValue", 23, ColourOfLetter(QRw));
    BackColor("lblPBTValue", 24, ColourAtMost(Plen, 0.75f, 0.85f, 0.92f, 0.95f));
    BackColor("lblPBTValue", 25, ColourAtMost(Slen, 0.75f, 0.85f, 0.92f, 0.95f));
    BackColor("lblPBTValue", 26, ColourOfLetter(QRt));
}
