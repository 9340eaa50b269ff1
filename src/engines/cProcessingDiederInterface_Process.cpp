#include "engines/cProcessingDiederInterface.h"
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/mOrvaneSolutionFile.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/ProgressBar.h"

namespace pg = ProcessingGridColumns;

namespace {

// A number rounded to the given decimals, in its shortest form with the decimal separator.
constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

// The progress bar of the tab as the counting sees it.
struct TabProgress : cProcessingDiederInterface::CountingProgress {
    forms::ProgressBar* bar;
    explicit TabProgress(forms::ProgressBar* b) : bar(b) {}
    bool Visible() const override { return bar && bar->Visible(); }
    void SetMin(float v) override { bar->Min(v); }
    void SetMax(float v) override { bar->Max(v); }
    void SetValue(float v) override { bar->Value(v); }
};

int ColourAtLeast(float value, float a, float b, float c, float d)
{
    return mEngineCommon::ColourAtLeast(cProcessingDiederInterface::QualityColourScale, value, a, b, c, d);
}

int ColourAtMost(float value, float a, float b, float c, float d)
{
    return mEngineCommon::ColourAtMost(cProcessingDiederInterface::QualityColourScale, value, a, b, c, d);
}

int ColourOfLetter(const std::string& letter)
{
    return mEngineCommon::ColourOfLetter(cProcessingDiederInterface::QualityColourScale, letter);
}

} // namespace

void cProcessingDiederInterface::ProcessDieder()
{
    if (ne <= 0) return;
    const int n = ne;
    MousePointers(forms::vbHourglass);
    auto* bar = Ctl<forms::ProgressBar>("pgbProgress", 5);
    if (bar) bar->Visible(true);

    // Counting: node counts, then the deviation of every datum from them.
    CountingDeviation.resize(static_cast<std::size_t>(n) + 1, 0.0f);
    std::array<float, NodeCount + 1> scratch{};
    {
        TabProgress progress(bar);
        const CountingProgressGuard counting(pgbCountingProgress, bar ? &progress : nullptr);
        GcalcNew(Gcount, scratch, CountingDeviation, 1, 1, n);
        GcalcNew(Gcount, scratch, CountingDeviation, 2, 1, n);
    }

    // Statistics of the deviations.
    oFunctions.StandartDev(n, true, CountingDeviation, DataWeight, CDMean, CDSD);
    Caption("lblDiederCDmax", Shown(oFunctions.FINDMAX(CountingDeviation, 1.0f, static_cast<float>(n)), 1));

    // Extreme counts, and the axes from the nodes that carry them.
    CountMin = 100.0f;
    CountMax = 0.0f;
    for (int g = 1; g <= NodeCount; ++g) {
        if (Gcount[g] >= CountMax) CountMax = Gcount[g];
        if (Gcount[g] <= CountMin) CountMin = Gcount[g];
    }
    std::array<float, 4> rawPl{}, rawAz{};
    float Rm1 = 0, Rm3 = 0, c1 = 0, c3 = 0;
    if (CountMax > CountMin) {
        // Every node of an extreme count enters its mean, each with weight 1.
        const auto collect = [&](float value, std::vector<float>& pl, std::vector<float>& az) {
            pl.assign(1, 0.0f);
            az.assign(1, 0.0f);
            for (int g = 1; g <= NodeCount; ++g) {
                if (Gcount[g] != value) continue;
                pl.push_back(oFunctions.DEG(NodePlunge[g]));
                az.push_back(oFunctions.DEG(NodeAzimuth[g]));
            }
            return static_cast<int>(pl.size()) - 1;
        };
        jmax = collect(CountMax, MaxCountPlunge, MaxCountAzimuth);
        std::vector<float> ones(NodeCount + 1, 1.0f);
        DirectionCosines T{}, P{}, B{};
        float ka = 0;
        oSub.axisMean(jmax, "L", MaxCountPlunge, MaxCountAzimuth, ones, T, Rm3, ka, c3);
        jmin = collect(CountMin, MinCountPlunge, MinCountAzimuth);
        oSub.axisMean(jmin, "L", MinCountPlunge, MinCountAzimuth, ones, P, Rm1, ka, c1);
        oSub.vec(P, T, B);
        oSub.circ(P, rawPl[1], rawAz[1]);
        oSub.circ(B, rawPl[2], rawAz[2]);
        oSub.circ(T, rawPl[3], rawAz[3]);
    }

    // Counting-deviation column of the grid.
    if (forms::Grid* g = Grid()) {
        const int keepRow = g->Row(), keepCol = g->Col();
        for (int r = g->FixedRows(); r <= g->Rows() - 2; ++r) {
            g->TextMatrix(r, pg::colCountingDeviation, "");
            g->TextMatrix(r, pg::colFirstResult + 1, "");
        }
        for (int i = 1; i <= n; ++i) {
            const int r = DataRowIndex[static_cast<std::size_t>(i)];
            if (r < g->FixedRows() || r >= g->Rows()) continue;
            if (DataWeight[static_cast<std::size_t>(i)] == 0.0f) {
                g->TextMatrix(r, pg::colCountingDeviation, "");
                SetCellBold(r, pg::colCountingDeviation, false);
            } else {
                g->TextMatrix(r, pg::colCountingDeviation, Shown(CountingDeviation[static_cast<std::size_t>(i)], 2));
            }
        }
        RestoreCell(keepRow, keepCol);
    }

    // Raw and orthogonal axes.
    std::array<std::string, 4> raw;
    for (int k = 1; k <= 3; ++k)
        raw[k] = oFunctions.StringFormatDecimalFromSng(rawPl[k], 2, 3) + "/" +
                 oFunctions.StringFormatDecimalFromSng(rawAz[k], 3, 3);
    std::array<std::string, 4> orthog;
    oSub.AxisOrthog(raw, orthog, Rm1 > Rm3 ? 1 : 6);
    for (int k = 1; k <= 3; ++k) {
        strStressParameters[k] = orthog[k];
        oSub.StdOrient(orthog[k], Opls[k], Oazs[k]);
    }

    // Stress ratio.
    Rdetermination(Opls, Oazs, Gcount, CountMin, CountMax, CountInt, R);

    // Dispersion of the planes and the slip lines.
    DirectionCosines mean{};
    float Plen = 0, Slen = 0, ka = 0, cone = 0;
    oSub.axisMean(n, "P", PlaneDip, PlaneDipDir, DataWeight, mean, Plen, ka, cone);
    oSub.axisMean(n, "L", LinePlunge, LineAzimuth, DataWeight, mean, Slen, ka, cone);

    // Weighted confidence and data type.
    double sw = 0, swCL = 0, swT = 0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double w = DataWeight[k];
        const std::string& cl = ConfidenceCode[k];
        const double wCL = cl == "C" ? 1.0 : cl == "P" ? 0.75 : cl == "S" ? 0.5 : cl == "X" ? 0.25 : 0.0;
        double wT = 0.0;
        switch (DataType[k]) {
        case 1: wT = 1.0; break;
        case 2:
        case 3: wT = 0.5; break;
        case 4: {
            const std::string& c = SenseCode[k];
            wT = (c == "TJ" || c == "CJ" || c == "SA") ? 0.5 : c == "XJ" ? 0.0 : 0.25;
            break;
        }
        case 5:
        case 6:
        case 7: wT = 0.75; break;
        default: wT = 0.0; break; // lines and other types carry no type weight
        }
        sw += w;
        swCL += wCL * w;
        swT += wT * w;
    }
    const float CLw = sw > 0 ? static_cast<float>(mOrvaneMain::RoundHalfEven(swCL / sw, 2)) : 0.0f;
    const float DTw = sw > 0 ? static_cast<float>(mOrvaneMain::RoundHalfEven(swT / sw, 2)) : 0.0f;

    // Quality ranks.
    const int initial = static_cast<int>(
        mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(Caption("txtDiederDataInitialSubsetValue"))));
    std::string QRw, QRt;
    float QI = 0;
    const QualityRankColours colours =
        QualityRank(n, initial, CDMean, CDSD, static_cast<float>(jmax), static_cast<float>(jmin),
                    CountMax, CountMin, CLw, DTw, Plen, Slen, QRw, QRt, QI);
    if (colours.CDmean) BackColor("lblDiederCDmean", -1, *colours.CDmean);
    if (colours.CV1) BackColor("lblCV", 1, *colours.CV1);
    if (colours.NbrPoints1) BackColor("lblNbrPoints", 1, *colours.NbrPoints1);
    if (colours.CV3) BackColor("lblCV", 3, *colours.CV3);
    if (colours.NbrPoints3) BackColor("lblNbrPoints", 3, *colours.NbrPoints3);

    // Captions.
    const double share = initial != 0 ? static_cast<double>(n) / initial : 0.0;
    if (initial == 0) {
        Caption("lblDiederQRValue", 1, "0");
        BackColor("lblDiederQRValue", 1, static_cast<int>(forms::vbButtonFace));
    } else {
        const double shown = mOrvaneMain::RoundHalfEven(share, 2);
        Caption("lblDiederQRValue", 1, shown > 1.0 ? "1" : Shown(shown, 2));
        BackColor("lblDiederQRValue", 1, ColourAtLeast(static_cast<float>(share), 0.6f, 0.4f, 0.3f, 0.15f));
    }
    Caption("lblDiederQRValue", 2, Shown(CLw, 2));
    Caption("lblDiederQRValue", 3, Shown(DTw, 2));
    Caption("lblDiederQRValue", 4, QRw);
    Caption("lblDiederQRValue", 5, Shown(Plen, 2));
    Caption("lblDiederQRValue", 6, Shown(Slen, 2));
    Caption("lblDiederQRValue", 7, QRt);
    for (int k = 1; k <= 3; ++k) {
        Caption("lblRawSigma", k, oFunctions.StringFormatORD(raw[k], 0));
        Caption("lblOrthogSigma", k, oFunctions.StringFormatORD(strStressParameters[k], 0));
    }
    Caption("lblNbrPoints", 1, std::to_string(jmin));
    Caption("lblNbrPoints", 3, std::to_string(jmax));
    Caption("lblCV", 1, Shown(CountMin, 1));
    Caption("lblCV", 2, Shown(CountInt, 1));
    Caption("lblCV", 3, Shown(CountMax, 1));
    Caption("lblCA", 1, Shown(c1, 1));
    Caption("lblCA", 3, Shown(c3, 1));
    Caption("lblDiederRvalue", Shown(R, 2));
    Caption("lblDiederCDmean", Shown(CDMean, 1));
    Caption("lblDiederCDSD", Shown(CDSD, 1));

    BackColor("lblDiederQRValue", 2, ColourAtLeast(CLw, 0.7f, 0.55f, 0.4f, 0.25f));
    BackColor("lblDiederQRValue", 3, ColourAtLeast(DTw, 0.9f, 0.75f, 0.5f, 0.25f));
    BackColor("lblDiederQRValue", 4, ColourOfLetter(QRw));
    BackColor("lblDiederQRValue", 7, ColourOfLetter(QRt));
    BackColor("lblDiederQRValue", 5, ColourAtMost(Plen, 0.75f, 0.85f, 0.92f, 0.95f));
    BackColor("lblDiederQRValue", 6, ColourAtMost(Slen, 0.75f, 0.85f, 0.92f, 0.95f));
    BackColor("lblDiederDataAfterSeparationValue", -1,
              ColourAtLeast(static_cast<float>(n), 25.0f, 15.0f, 10.0f, 6.0f));

    // Separation count at the default factor of these statistics.
    DiederCountSeparateData(false, true);

    // No datum is incompatible when one node is compressional and one extensional for all.
    if (CountMin == 0.0f && CountMax == 100.0f) {
        Enable("cmdDiederAutomaticSeparation", false);
        Enable("mnuReject", false);
    }

    // Stress regime, R', SHmax and Shmin.
    {
        cWSMRegimeAssignment regime;
        try {
            regime.AxPpl(mOrvaneMain::SingleToDotString(Opls[1]));
            regime.AxBpl(mOrvaneMain::SingleToDotString(Opls[2]));
            regime.AxTpl(mOrvaneMain::SingleToDotString(Opls[3]));
            regime.AxPaz(mOrvaneMain::SingleToDotString(Oazs[1]));
            regime.AxBaz(mOrvaneMain::SingleToDotString(Oazs[2]));
            regime.AxTaz(mOrvaneMain::SingleToDotString(Oazs[3]));
            regime.R(mOrvaneMain::SingleToDotString(R));
            regime.useRvalue(false);
            regime.AssignRegimeFrohlich();
            Caption("lblDiederWSMRegimeValue", regime.Regime());
            Caption("lblDiederSHmaxValue", 0, regime.SHmax());
            Caption("lblDiederShminValue", regime.Shmin());
            SHmaxAzimuth = mOrvaneMain::SingleFromString(regime.SHmax());
            ShminAzimuth = mOrvaneMain::SingleFromString(regime.Shmin());
            Caption("lblDiederRPrimeValue", 0, regime.RegimeIndex());
            strStressParameters[11] = regime.RegimeIndex();
        } catch (const std::exception&) {
            // An axis text that is no number leaves the regime as it was shown.
        }
    }
    MousePointers(forms::vbDefault);

    // The solution's magnitudes, Phi and R.
    strStressParameters[4] = "100";
    strStressParameters[5] = oFunctions.SVALUE(R * 100.0f);
    strStressParameters[6] = "0";
    strStressParameters[7] = oFunctions.SVALUE((R * 100.0f + 100.0f) / 3.0f);
    strStressParameters[8] = mOrvaneMain::DecimalSeparator == "." ? "0.00" : "0,00";
    strStressParameters[9] = mOrvaneMain::SingleToLocaleString(R);

    // R' label colours.
    if (auto* l = Ctl<forms::Label>("lblDiederRPrimeValue", 0)) {
        const float rPrime = mOrvaneMain::SingleFromString(l->Caption());
        l->BackColor(static_cast<forms::Color>(oFunctions.RprimeColor(rPrime)));
        l->ForeColor(rPrime < 0.75f || rPrime > 2.25f ? 0xFFFFFFu : 0u);
    }

    SortResults();
    MousePointers(forms::vbDefault);
}

bool cProcessingDiederInterface::SaveTensor()
{
    mOrvaneSolutionFile::DeviationResults results;
    results.Mean = CDMean;
    results.SD = CDSD;
    results.QRw = Caption("lblDiederQRValue", 4);
    results.QRt = Caption("lblDiederQRValue", 7);
    results.nT = Caption("txtDiederDataInitialSubsetValue");
    results.Subsets = mLink ? mLink->SubsetUsed(false) : std::string();
    StressParameterArray sp;
    for (std::size_t k = 0; k < sp.size(); ++k) sp[k] = strStressParameters[k];
    const bool saved = mOrvaneSolutionFile::SaveDiederTensor(strFilePathName, ne, sp, results);
    for (std::size_t k = 0; k < sp.size(); ++k) strStressParameters[k] = sp[k];
    return saved;
}
