#include "engines/cProcessingDiederInterface.h"
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/mOrvaneSolutionFile.h"
#include "engines/cProcessingSheetLink.h"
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
    MousePointers(forms::vbHourglass);
    auto* bar = Ctl<forms::ProgressBar>("pgbProgress", 5);
    if (bar) bar->Visible(true);
    TabProgress progress(bar);

    // Intake of the initial count as the box holds it now, then the run on the values.
    mIn.InitialCountText = InitialCountText();
    mIn.InitialCount = static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(mIn.InitialCountText)));
    PresentResult(Compute(mIn, Options(), bar ? &progress : nullptr));

    // Separation count at the default factor of these statistics.
    DiederCountSeparateData(false, true);

    // No datum is incompatible when one node is compressional and one extensional for all.
    if (CountMin == 0.0f && CountMax == 100.0f) {
        Enable("cmdDiederAutomaticSeparation", false);
        Enable("mnuReject", false);
    }
    MousePointers(forms::vbDefault);

    // R' label colours.
    if (auto* l = Ctl<forms::Label>("lblDiederRPrimeValue", 0)) {
        const float rPrime = sngShownRPrime.value_or(0.0f);
        l->BackColor(static_cast<forms::Color>(oFunctions.RprimeColor(rPrime)));
        l->ForeColor(rPrime < 0.75f || rPrime > 2.25f ? 0xFFFFFFu : 0u);
    }

    SortResults();
    MousePointers(forms::vbDefault);
}

void cProcessingDiederInterface::PresentResult(DiederResult r)
{
    if (r.RegimeAssigned) {
        SHmaxAzimuth = r.SHmax;
        ShminAzimuth = r.Shmin;
        mSolutionRPrime = r.RPrimeIndex;
    }
    mOut = std::move(r);
    WriteResult(mOut);
}

void cProcessingDiederInterface::WriteResult(const DiederResult& r)
{
    const int n = r.n;
    Caption("lblDiederCDmax", Shown(r.CDmax, 1));

    // Counting-deviation column of the grid.
    if (forms::Grid* g = Grid()) {
        const int keepRow = g->Row(), keepCol = g->Col();
        for (int row = g->FixedRows(); row <= g->Rows() - 2; ++row) {
            g->TextMatrix(row, pg::colCountingDeviation, "");
            g->TextMatrix(row, pg::colFirstResult + 1, "");
        }
        for (int i = 1; i <= n; ++i) {
            const int row = DataRowIndex[static_cast<std::size_t>(i)];
            if (row < g->FixedRows() || row >= g->Rows()) continue;
            if (DataWeight[static_cast<std::size_t>(i)] == 0.0f) {
                g->TextMatrix(row, pg::colCountingDeviation, "");
                SetCellBold(row, pg::colCountingDeviation, false);
            } else {
                g->TextMatrix(row, pg::colCountingDeviation,
                              Shown(r.CountingDeviation[static_cast<std::size_t>(i)], 2));
            }
        }
        RestoreCell(keepRow, keepCol);
    }

    const QualityRankColours& colours = r.Colours;
    if (colours.CDmean) BackColor("lblDiederCDmean", -1, *colours.CDmean);
    if (colours.CV1) BackColor("lblCV", 1, *colours.CV1);
    if (colours.NbrPoints1) BackColor("lblNbrPoints", 1, *colours.NbrPoints1);
    if (colours.CV3) BackColor("lblCV", 3, *colours.CV3);
    if (colours.NbrPoints3) BackColor("lblNbrPoints", 3, *colours.NbrPoints3);

    // Captions.
    if (r.InitialCount == 0) {
        Caption("lblDiederQRValue", 1, "0");
        BackColor("lblDiederQRValue", 1, static_cast<int>(forms::vbButtonFace));
    } else {
        const double shown = mOrvaneMain::RoundHalfEven(r.DataShare, 2);
        Caption("lblDiederQRValue", 1, shown > 1.0 ? "1" : Shown(shown, 2));
        BackColor("lblDiederQRValue", 1, ColourAtLeast(static_cast<float>(r.DataShare), 0.6f, 0.4f, 0.3f, 0.15f));
    }
    Caption("lblDiederQRValue", 2, Shown(r.CLw, 2));
    Caption("lblDiederQRValue", 3, Shown(r.DTw, 2));
    Caption("lblDiederQRValue", 4, r.QRw);
    Caption("lblDiederQRValue", 5, Shown(r.Plen, 2));
    Caption("lblDiederQRValue", 6, Shown(r.Slen, 2));
    Caption("lblDiederQRValue", 7, r.QRt);
    for (int k = 1; k <= 3; ++k) {
        Caption("lblRawSigma", k, oFunctions.StringFormatORD(r.RawAxisText(k), 0));
        Caption("lblOrthogSigma", k, oFunctions.StringFormatORD(r.AxisText(k), 0));
    }
    Caption("lblNbrPoints", 1, std::to_string(r.jmin));
    Caption("lblNbrPoints", 3, std::to_string(r.jmax));
    Caption("lblCV", 1, Shown(r.CountMin, 1));
    Caption("lblCV", 2, Shown(r.CountInt, 1));
    Caption("lblCV", 3, Shown(r.CountMax, 1));
    Caption("lblCA", 1, Shown(r.ConeSigma1, 1));
    Caption("lblCA", 3, Shown(r.ConeSigma3, 1));
    Caption("lblDiederRvalue", Shown(r.R, 2));
    Caption("lblDiederCDmean", r.CDMeanText());
    Caption("lblDiederCDSD", Shown(r.CDSD, 1));

    BackColor("lblDiederQRValue", 2, ColourAtLeast(r.CLw, 0.7f, 0.55f, 0.4f, 0.25f));
    BackColor("lblDiederQRValue", 3, ColourAtLeast(r.DTw, 0.9f, 0.75f, 0.5f, 0.25f));
    BackColor("lblDiederQRValue", 4, ColourOfLetter(r.QRw));
    BackColor("lblDiederQRValue", 7, ColourOfLetter(r.QRt));
    BackColor("lblDiederQRValue", 5, ColourAtMost(r.Plen, 0.75f, 0.85f, 0.92f, 0.95f));
    BackColor("lblDiederQRValue", 6, ColourAtMost(r.Slen, 0.75f, 0.85f, 0.92f, 0.95f));
    BackColor("lblDiederDataAfterSeparationValue", -1,
              ColourAtLeast(static_cast<float>(n), 25.0f, 15.0f, 10.0f, 6.0f));

    if (r.RegimeAssigned) {
        Caption("lblDiederWSMRegimeValue", r.Regime);
        strShownSHmax = r.SHmaxText();
        Caption("lblDiederSHmaxValue", 0, r.SHmaxText());
        Caption("lblDiederShminValue", r.ShminText());
        sngShownRPrime = r.RPrime;
        Caption("lblDiederRPrimeValue", 0, r.RPrimeText());
    }
}

bool cProcessingDiederInterface::SaveTensor()
{
    mOrvaneSolutionFile::DeviationResults results;
    results.Mean = CDMean;
    results.SD = CDSD;
    results.QRw = mOut.QRw;
    results.QRt = mOut.QRt;
    results.nT = InitialCountText();
    results.Subsets = mLink ? mLink->SubsetUsed(false) : std::string();
    StressParameterArray sp = StressPar();
    return mOrvaneSolutionFile::SaveDiederTensor(strFilePathName, ne, sp, results);
}
