#include "engines/cProcessingPBTInterface.h"

#include <algorithm>
#include <cmath>

#include "engines/cProcessingSheetLink.h"
#include "engines/mSHUncertainty.h"
#include "geometry/StressParameterArray.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"


namespace {

// A number in its shortest form with the locale's decimal sign.
std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

int WholeDegree(double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); }

}  // namespace

// --- Redraws ---------------------------------------------------------------------------------------

void cProcessingPBTInterface::FormResize(int Gr)
{
    if (Gr <= 0 || Gr == 4) PBTDrawPlot();
    if (Gr == -1 || (Gr >= 1 && Gr <= 3)) {
        if (bPlotSeparation)
            PBTDrawSeparation(intSeparationNet);
        else
            PBTDrawPBT(Gr);
    }
}

void cProcessingPBTInterface::PBTRedraw()
{
    PBTDrawPlot();
    PBTDrawPBT(-1);
    if (bPlotSeparation) PBTDrawSeparation(intSeparationNet);
}

// --- Data of the nets ------------------------------------------------------------------------------

int cProcessingPBTInterface::DatumColour(int i) const
{
    const auto d = static_cast<std::size_t>(i);
    if (bColorByFrohlich) {
        if (Ppl[d] == -1.0f || Bpl[d] == -1.0f || Tpl[d] == -1.0f) return 0;
        const auto share = [](float plunge) {
            const double s = std::sin(static_cast<double>(plunge) * 3.14159265358 / 180.0);
            return static_cast<float>(1.0 - s * s);
        };
        int colour = 0;
        cStereonet::FrohlichColor(share(Ppl[d]), share(Bpl[d]), share(Tpl[d]), colour);
        return colour;
    }
    if (bDataColorPalette) return DataColor[d];
    return 0;
}

const std::string& cProcessingPBTInterface::DatumId(int i) const
{
    static const std::string none;
    const auto d = static_cast<std::size_t>(i);
    return d < mInput.DataId.size() ? mInput.DataId[d] : none;
}

// --- Main net --------------------------------------------------------------------------------------

void cProcessingPBTInterface::PBTDrawPlot()
{
    cStereonet& net = *oStereonet;
    cStereonet& ins = *oStereonetSH;
    for (cStereonet* d : {&net, &ins}) {
        d->SetExports(mExports);
    }
    ins.Insert(true);
    for (cStereonet* d : {&net, &ins}) {
        d->FilePathName(strFilePathName);
        d->GraphicFileName(strGraphicFileName);
    }
    auto* pct = Ctl<forms::PictureBox>("pctPBT", 0);
    if (!pct) return;
    ::Picture& pic = pct->Surface();
    pctPBTInitialise(0, *pct, false);
    pic.DrawWidth(1);
    net.SymbolSize(net.NetRadius() / 30.0f);

    auto* bar = Ctl<forms::ProgressBar>("pgbProgress", 4);
    const auto progress = [bar](float v) {
        if (bar) bar->Value(std::clamp(v, bar->Min(), bar->Max()));
    };
    if (bar) {
        bar->Visible(true);
        bar->Min(0);
        if (nd > 0) bar->Max(static_cast<float>(nd));
    }

    // Lateral projection: the net seen along SHmax, or along Shmin for R' below 1.5.
    strLateralLeft.clear();
    strLateralRight.clear();
    net.LateralProjection(bLateralProjection);
    if (bLateralProjection) {
        const float rPrime = sngRPrimeShown;
        const float az = rPrime < 1.5f ? sngShmin : sngSHmax;
        net.RotationData(90, 0, WholeDegree(90.0 - static_cast<double>(az)), 1);
        net.RotationData(0, 90, -90, 2);
        strLateralRight = "N" + Plain(az) + "°E";
        strLateralLeft = "N" + Plain(az + 180.0f) + "°E";
        net.RotationData(0, 90, 90, 3);
        net.RotationData(90, 0, WholeDegree(-(90.0 - static_cast<double>(az))), 4);
    }

    if (!bLateralProjection) {
        const auto strikeRose = [&] {
            float freqMax = 1.0f;
            net.GraphicGroupOpening("RoseBG_plane-strike");
            net.DrawRose(nd, Strike, Weight, lngNetRoseColor, bRoseAlone, 1, freqMax);
            net.GraphicGroupClosing();
        };
        if (intNetRoseOrder == 2 && nd >= 1 && bNetRoseBG) strikeRose();
        if (sngLineamentCount > 0.0f && bNetRoseLineament) {
            float freqMax = 1.0f;
            net.GraphicGroupOpening("RoseBG_lineaments");
            net.DrawRose(static_cast<int>(sngLineamentCount), LineamentAz, LineamentLen, lngNetRoseLineamentColor,
                         bRoseAlone, 1, freqMax);
            net.GraphicGroupClosing();
        }
        if (intNetRoseOrder == 1 && nd >= 1 && bNetRoseBG) strikeRose();
    }

    net.GraphicLineColor(GraphicLongArray[3]);
    net.GraphicDrawWidth(GraphicSingleArray[3]);
    net.DrawNetBorder(true, false);

    if (nd <= 0) {
        if (bar) bar->Visible(false);
        // An export still receives complete figures: the empty net and an empty insert.
        if (mExports.Any()) {
            if (auto* insert = Ctl<forms::PictureBox>("pctPBT", 4)) pctPBTInitialise(4, *insert, true);
            sngNetCx = net.NetCx();
            sngNetCy = net.NetCy();
            sngNetRadius = net.NetRadius();
            cStereonet* drawers[] = {&net, &ins};
            const int slots[] = {0, 4};
            mSHUncertainty::CloseTexts(mExports, drawers, slots,
                                       {strEPSgraphic, strDXFgraphic, strSVGgraphic});
        }
        return;
    }

    if (bPlotData) {
        net.GraphicGroupOpening(bTangentLineation ? "Tangent_lineations" : "Angelier_Plot");
        net.NetDisplayPoles(bDisplayPoles);
        net.NetDisplayGreatCircles(bDisplayGreatCircles);
        net.NetDisplaySlipDirections(bDisplaySlipDirections);
        for (int i = 1; i <= nd; ++i) {
            const auto d = static_cast<std::size_t>(i);
            if (Weight[d] == 0.0f) continue;
            progress(static_cast<float>(i));
            // The comment names the row of the datum drawn.
            if (d < mInput.DataKeyText.size()) net.GraphicComment("Data ID: " + mInput.DataKeyText[d]);
            const int c = DatumColour(i);
            const std::string id = DatumId(i);
            if (DatumType[d] < 8.0f && bTangentLineation) {
                net.GraphicGroupOpening("TL_" + id);
                int symbol = 1;
                net.plotTangent(Dip[d], DipDir[d], Plunge[d], Azimuth[d], Sense[d], symbol, c);
            } else {
                net.GraphicGroupOpening("AP_" + id);
                net.NetPlotData(WholeDegree(DatumType[d]), Dip[d], DipDir[d], Plunge[d], Azimuth[d], Sense[d], c);
            }
            net.GraphicGroupClosing();
        }
        net.GraphicGroupClosing();
    }

    if (bDisplayPBTaxes) {
        net.GraphicGroupOpening("PBT_axes");
        pic.FillStyle(1);
        pic.DrawWidth(2);
        net.SymbolSize(net.NetRadius() / 30.0f);
        for (int i = 1; i <= nd; ++i) {
            if (!OnAxisNets(i)) continue;
            const auto d = static_cast<std::size_t>(i);
            progress(static_cast<float>(i));
            const int c = DatumColour(i);
            net.GraphicDrawWidth(GraphicSingleArray[7]);
            net.GraphicGroupOpening("PBT_" + DatumId(i));
            net.ObjectID(net.GroupID() + "_p-axis");
            if (bDisplayPaxis) net.PlotData("L", Ppl[d], Paz[d], 4, c);
            net.ObjectID(net.GroupID() + "_b-axis");
            if (bDisplayBaxis) net.PlotData("L", Bpl[d], Baz[d], 5, c);
            net.ObjectID(net.GroupID() + "_t-axis");
            if (bDisplayTaxis) net.PlotData("L", Tpl[d], Taz[d], 6, c);
            net.GraphicGroupClosing();
        }
        net.GraphicGroupClosing();
        net.GraphicGroupOpening("SH_axes");
        for (int i = 1; i <= nd; ++i) {
            if (!OnAxisNets(i)) continue;
            const auto d = static_cast<std::size_t>(i);
            progress(static_cast<float>(i));
            net.GraphicGroupOpening("PBT_" + DatumId(i));
            const int c = DatumColour(i);
            net.GraphicDrawWidth(GraphicSingleArray[7]);
            if (bDisplaySHmax) net.plotSH("max", SHmaxAz[d], c);
            if (bDisplayShmin) net.plotSH("min", ShminAz[d], c);
            net.GraphicGroupClosing();
        }
        pic.DrawWidth(1);
        net.GraphicGroupClosing();
    }

    if (bar) bar->Max(100);
    progress(10);
    const int overlay = bDefaultColor ? 0xFF : 0;
    if (bDrawStressAxis) {
        net.GraphicGroupOpening("Stress_axes");
        for (int k = 1; k <= 3; ++k)
            if (mResult.SigmaShown[static_cast<std::size_t>(k)])
                net.PlotData("L", SigmaPl[static_cast<std::size_t>(k)], SigmaAz[static_cast<std::size_t>(k)], 6 + k,
                             overlay);
        net.GraphicGroupClosing();
    }
    progress(20);

    std::string typeName;
    if (intMissingAxisSets == 0) {
        cStereonet::StressTensorType(SigmaPl[1], SigmaPl[2], SigmaPl[3], sngR, sngS1M, sngS2M, sngS3M, intTensorType,
                                     typeName);
        mShown.RegimeWords = typeName;
        if (auto* l = GroupLabel(fProcessingSheet, PbtValueLabel::RegimeTitle)) l->ToolTipText(mShown.Texts().RegimeWords);
    } else {
        const float rPrime = mResult.RPrimeIndex.ShownValue();
        const float s1 = rPrime <= 1.0f ? 90.0f : 0.0f;
        const float s2 = rPrime > 1.0f && rPrime <= 2.0f ? 90.0f : 0.0f;
        const float s3 = rPrime > 2.0f ? 90.0f : 0.0f;
        cStereonet::StressTensorType(s1, s2, s3, sngR, sngS1M, sngS2M, sngS3M, intTensorType, typeName);
    }
    progress(30);

    if (bUncertainties && bDistributionUncertainties) {
        net.GraphicGroupOpening("Uncertainties_Cone_angle");
        net.SymbolSize(static_cast<float>(pct->Height()) / 1500.0f);
        net.GraphicDrawWidth(GraphicSingleArray[30]);
        for (std::size_t k = 1; k <= 3; ++k) {
            net.DrawSmallCircle("L", MeanAxisPl[k], MeanAxisAz[k], GraphicLongArray[30], AxisCone[k]);
            net.PlotData("L", MeanAxisPl[k], MeanAxisAz[k], 20 + WholeDegree(GraphicSingleArray[31]),
                         GraphicLongArray[31]);
        }
        net.SymbolSize(net.NetRadius() / 30.0f);
        net.GraphicGroupClosing();
    }
    progress(40);
    MainNetAnnotations();
}

void cProcessingPBTInterface::MainNetAnnotations()
{
    cStereonet& net = *oStereonet;
    cStereonet& ins = *oStereonetSH;
    auto* pct = Ctl<forms::PictureBox>("pctPBT", 0);
    if (!pct) return;
    ::Picture& pic = pct->Surface();
    auto* bar = Ctl<forms::ProgressBar>("pgbProgress", 4);
    const auto progress = [bar](float v) {
        if (bar) bar->Value(std::clamp(v, bar->Min(), bar->Max()));
    };
    const float rPrime = sngRPrimeShown;

    auto* insert = Ctl<forms::PictureBox>("pctPBT", 4);
    if (sngSHmax != sngShmin && insert) {
        pctPBTInitialise(4, *insert, true);
        if (insert->Height() != 0) ins.PCTHeightScale(2000.0f / static_cast<float>(insert->Height()));
        ins.GraphicGroupOpening("Stress_symbol");
        if (intInsertStressSymbol == 1)
            ins.DrawStressSymbol(sngSHmax, sngShmin, sngS1M, sngS2M, sngS3M, true, intTensorType, 0xFF0000, SCM, true);
        else if (intInsertStressSymbol == 2)
            ins.DrawFocalMechanism(SigmaPl, SigmaAz, true);
        else if (intInsertStressSymbol >= 3 && intInsertStressSymbol <= 5)
            ins.DrawStressSH(intInsertStressSymbol, sngSHmax, rPrime, true);
        ins.GraphicGroupClosing();
    } else if (insert && mExports.Any()) {
        // An export of the insert receives an empty figure rather than an earlier one.
        pctPBTInitialise(4, *insert, true);
    }
    progress(50);

    if (auto* l = GroupLabel(fProcessingSheet, PbtValueLabel::RPrime)) {
        const float hundredths = 100.0f * rPrime;
        if (bDefaultColor) {
            l->BackColor(static_cast<forms::Color>(oOrvaneFunctions.RprimeColor(rPrime)));
            l->ForeColor(hundredths < 75.0f || hundredths > 225.0f ? 0xFFFFFFu : 0u);
        } else {
            l->BackColor(static_cast<forms::Color>(oOrvaneFunctions.RprimeGrey(rPrime)));
            l->ForeColor(hundredths < 150.0f ? 0xFFFFFFu : 0u);
        }
    }

    sngNetCx = net.NetCx();
    sngNetCy = net.NetCy();
    sngNetRadius = net.NetRadius();
    progress(60);

    if (bDrawStressSymbol && nd > 0) {
        if (bDrawSubsetlegend) {
            net.GraphicGroupOpening("Subset_legend");
            if (mLink) mLink->DrawSubsetlegend(*pct, bDrawAxisLegend ? 32 : bPlotHistogram ? 60 : 100);
            net.GraphicGroupClosing();
        } else if (sngSHmax != sngShmin) {
            pic.DrawWidth(1);
            net.GraphicGroupOpening("Stress_symbol");
            net.DrawStressSymbol(sngSHmax, sngShmin, sngS1M, sngS2M, sngS3M, true, intTensorType, 0xFF0000, SCM,
                                 false);
            net.GraphicGroupClosing();
        }
    }
    progress(70);

    if (bDrawAxisLegend) {
        net.GraphicGroupOpening("Stress-axis_legend");
        int method = 4;
        net.DrawStressAxisLegend(method, bLegendFull, false, nd, SlotTexts(StressPar()), 0, bDeviationShown ? mOrvaneMain::RoundedToLocaleString(DevMean, 1) : std::string(),
                                 strQRw, strQRt);
        net.GraphicGroupClosing();
    }
    progress(80);

    // The deviations exist once the data were processed.
    if (bPlotHistogram && DevMeanData.size() > static_cast<std::size_t>(nd)) {
        net.GraphicGroupOpening("Misfit_histogram");
        net.AngleHist(nd, DevMeanData, Weight, "PBTDev", bWeighting);
        net.GraphicGroupClosing();
    }

    const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
    const float u = H / 490.0f;
    if (mExports.EPS) net.EPSDrawColor(0);
    progress(90);
    if (bDisplayTitle) {
        net.GraphicGroupOpening("Diagram_title");
        net.ObjectID("Diagram_title");
        net.GraphicDrawText(W - 485.0f * u, 0.0f, "PBT axes", H / 30.0f, 0, 20);
        net.GraphicGroupClosing();
    }
    progress(100);
    const auto lateralCaptions = [&] {
        net.GraphicDrawText(W - 155.0f * u, H - 25.0f * u, "Lateral Projection", H / 40.0f, 0, 20);
        net.GraphicDrawText(0.23f * W, 55.0f * u, strLateralLeft, H / 25.0f, 0, 20);
        net.GraphicDrawText(W - 100.0f * u, 55.0f * u, strLateralRight, H / 25.0f, 0, 20);
    };
    if (bDisplayDetails) {
        net.GraphicGroupOpening("Diagram_details");
        const float size = H / 40.0f;
        net.GraphicDrawText(W - 130.0f * u, 0.0f,
                            std::string(bPROJECTION ? "Wulf" : "Schmidt") + (bHemisphere ? " Upper" : " Lower"), size,
                            0, 20);
        net.GraphicDrawText(W - 130.0f * u, 20.0f * u,
                            bWeighting ? "Weight Mode " + std::to_string(intWeightingMode + 1) : "No Weighting", size,
                            0, 20);
        net.GraphicDrawText(W - 120.0f * u, 40.0f * u,
                            "n/nt: " + std::to_string(nd) + "/" + mInitialCountBox, size, 0, 20);
        if (bLateralProjection) lateralCaptions();
        net.GraphicGroupClosing();
    }
    if (bLateralProjection) {
        net.GraphicGroupOpening("Lateral_Projection");
        lateralCaptions();
        net.GraphicGroupClosing();
    }

    pic.AutoRedraw(false);
    if (bar) bar->Visible(false);
    SHmaxFrequency();
}
