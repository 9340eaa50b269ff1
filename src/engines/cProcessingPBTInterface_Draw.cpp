/*
 * Draws the main stereonet of the PBT tab with its small insert, and picks the redraws needed
 * after a resize or a change of data. PBTDrawPlot works from the bottom layer up: roses, border,
 * data, axes, stress axes and uncertainty cones. It then hands over to MainNetAnnotations, which
 * adds the insert, symbols, legends, histogram and texts and ends with SHmaxFrequency. The second
 * stage relies on members the first has set, such as the tensor type, its three magnitudes and the
 * lateral labels. Screen drawing adapts sizes to crowding, while exports keep fixed sizes and
 * named groups.
 */
#include "engines/cProcessingPBTInterface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engines/NetCrowding.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mSHUncertainty.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"


namespace {

// A number in its shortest form with the locale's decimal sign.
std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

// Halves go to the even neighbour, so 59.5 and 60.5 both give 60. Opposite angles round to
// opposite values, which the paired rotations of the lateral view depend on.
int WholeDegree(double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); }

}  // namespace

// --- Redraws ---------------------------------------------------------------------------------------

void cProcessingPBTInterface::FormResize(int Gr)
{
    // Gr selects the nets: 0 or 4 redraws the main net alone, 1 to 3 the secondary nets alone, and
    // -1 both. While the separation plot is on, it takes the place of the secondary nets here.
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
    if (mSettings.Subsets.ColorByFrohlich) {
        // A plunge of -1 marks an axis without a value. One such axis is enough to fall back to
        // colour 0, since the colour needs all three shares.
        if (mInput.PPlunge[d] == -1.0f || mInput.BPlunge[d] == -1.0f || mInput.TPlunge[d] == -1.0f) return 0;
        // The share is 1 - sin², the squared cosine of the plunge: a horizontal axis gives 1, a
        // plunge of 30° gives 0.75 and a vertical axis gives 0.
        const auto share = [](float plunge) {
            const double s = std::sin(static_cast<double>(plunge) * 3.14159265358 / 180.0);
            return static_cast<float>(1.0 - s * s);
        };
        int colour = 0;
        cStereonet::FrohlichColor(share(mInput.PPlunge[d]), share(mInput.BPlunge[d]), share(mInput.TPlunge[d]), colour);
        return colour;
    }
    if (mSettings.Net.DataColorPalette) return mInput.DataColor[d];
    return 0;
}

const std::string& cProcessingPBTInterface::DatumId(int i) const
{
    // The result is a reference, so the empty fallback must be static to outlive the call.
    static const std::string none;
    const auto d = static_cast<std::size_t>(i);
    return d < mInput.DataId.size() ? mInput.DataId[d] : none;
}

// --- Main net --------------------------------------------------------------------------------------

void cProcessingPBTInterface::PBTDrawPlot()
{
    cStereonet& net = *oStereonet;
    cStereonet& ins = *oStereonetSH;
    // Both drawers receive the export targets and file names before any drawing, because the
    // insert is drawn later, in MainNetAnnotations, within the same run.
    for (cStereonet* d : {&net, &ins}) {
        d->SetExports(mExports);
    }
    ins.Insert(true);
    for (cStereonet* d : {&net, &ins}) {
        d->FilePathName(mContext.FilePathName);
        d->GraphicFileName(mContext.GraphicFileName);
    }
    auto* pct = PbtPicture(0);
    // Without the main picture nothing can be drawn. The progress bar has not been shown yet at
    // this point, so it needs no hiding.
    if (!pct) return;
    ::Picture& pic = pct->Surface();
    pctPBTInitialise(0, *pct, false);
    pic.DrawWidth(1);
    // The base symbol size is a thirtieth of the net radius: a radius of 300 gives 10. The data
    // and axis layers set their own size later.
    net.SymbolSize(net.NetRadius() / 30.0f);

    auto* bar = mSurfaces.Progress;
    const auto progress = [bar](float v) {
        // Clamping keeps a value inside the bar's current range, which counts data at first and
        // percent later.
        if (bar) bar->Value(std::clamp(v, bar->Min(), bar->Max()));
    };
    if (bar) {
        bar->Visible(true);
        bar->Min(0);
        // An empty set keeps the earlier maximum, so the range does not collapse to zero width.
        if (nd > 0) bar->Max(static_cast<float>(nd));
    }

    // Lateral projection: the net seen along SHmax, or along Shmin for R' below 1.5.
    strLateralLeft.clear();
    strLateralRight.clear();
    net.LateralProjection(mSettings.Net.LateralProjection);
    if (mSettings.Net.LateralProjection) {
        const float rPrime = sngRPrimeShown;
        const float az = rPrime < 1.5f ? mResult.Shmin : mResult.SHmax;
        // Rotations 1 and 2 turn the net to the side view; 3 and 4 hold the same two turns with
        // opposite signs in reverse order. For an azimuth of 30 the angles are 60, -90, 90 and
        // -60. Change them as pairs, or the last two no longer undo the first two.
        net.RotationData(90, 0, WholeDegree(90.0 - static_cast<double>(az)), 1);
        net.RotationData(0, 90, -90, 2);
        strLateralRight = "N" + Plain(az) + "°E";
        strLateralLeft = "N" + Plain(az + 180.0f) + "°E";
        net.RotationData(0, 90, 90, 3);
        net.RotationData(90, 0, WholeDegree(-(90.0 - static_cast<double>(az))), 4);
    }

    if (!mSettings.Net.LateralProjection) {
        // The lambda lets the strike rose go on either side of the lineament rose: order 2 draws
        // it first, so it lies below, and order 1 draws it afterwards, on top. Both roses are left
        // out of a lateral projection.
        const auto strikeRose = [&] {
            float freqMax = 1.0f;
            net.GraphicGroupOpening("RoseBG_plane-strike");
            net.DrawRose(nd, mInput.PlaneStrike, mInput.DataWeight, mSettings.Rose.NetRoseColor, bRoseAlone, 1,
                         freqMax);
            net.GraphicGroupClosing();
        };
        if (mSettings.Rose.NetRoseOrder == 2 && nd >= 1 && mSettings.Rose.NetRoseBG) strikeRose();
        if (mInput.LineamentCount > 0.0f && mSettings.Rose.NetRoseLineament) {
            float freqMax = 1.0f;
            net.GraphicGroupOpening("RoseBG_lineaments");
            net.DrawRose(static_cast<int>(mInput.LineamentCount), mInput.LineamentAzimuth, mInput.LineamentLength,
                         mSettings.Rose.NetRoseLineamentColor, bRoseAlone, 1, freqMax);
            net.GraphicGroupClosing();
        }
        if (mSettings.Rose.NetRoseOrder == 1 && nd >= 1 && mSettings.Rose.NetRoseBG) strikeRose();
    }

    net.GraphicLineColor(mSettings.Graphics.Longs[3]);
    net.GraphicDrawWidth(mSettings.Graphics.Singles[3]);
    // The border follows the roses so that their fill cannot cover it.
    net.DrawNetBorder(true, false);

    if (nd <= 0) {
        if (bar) bar->Visible(false);
        // An export still receives complete figures: the empty net and an empty insert.
        if (mExports.Any()) {
            if (auto* insert = PbtPicture(4)) pctPBTInitialise(4, *insert, true);
            sngNetCx = net.NetCx();
            sngNetCy = net.NetCy();
            sngNetRadius = net.NetRadius();
            // The two arrays run in parallel: the main net belongs to picture slot 0 and the
            // insert to slot 4. Keep their order and length equal.
            cStereonet* drawers[] = {&net, &ins};
            const int slots[] = {0, 4};
            mSHUncertainty::CloseTexts(mExports, drawers, slots,
                                       {strEPSgraphic, strDXFgraphic, strSVGgraphic});
        }
        return;
    }

    // On the screen the symbols of a crowded net shrink so that each kind keeps its part of the
    // disc; an export keeps their stored size.
    int shown = 0, onAxisNets = 0;
    // The data arrays count from 1, here and in the loops below. These tallies use the same tests
    // as the drawing loops, so the symbol sizes match what is really plotted: data with non-zero
    // weight for the first, data accepted by OnAxisNets for the second.
    for (int i = 1; i <= nd; ++i) {
        shown += mInput.DataWeight[static_cast<std::size_t>(i)] != 0.0f;
        onAxisNets += OnAxisNets(i) ? 1 : 0;
    }
    const auto symbolSize = [&](int count) {
        if (mExports.Any()) return net.NetRadius() / 30.0f;
        return net_crowding::SymbolSize(net.NetRadius(), count, net_crowding::InkKinds(mSettings.Net));
    };

    if (mSettings.Net.PlotData) {
        net.GraphicGroupOpening(mSettings.Net.TangentLineation ? "Tangent_lineations" : "Angelier_Plot");
        net.SymbolSize(symbolSize(shown));
        if (!mExports.Any())
            net_crowding::BoundSlipArrows(net, mSettings.Graphics, shown, net_crowding::InkKinds(mSettings.Net));
        // The great circles of a crowded net are drawn first, in a light tint of each datum's
        // colour that lightens as they crowd further, below the poles, slip arrows and axes.
        float crowding = 0.0f;
        // Crowding stays 0 for exports, for tangent lineations and when great circles are switched
        // off, so the separate tinted pass runs only on screen and only above 1.
        if (!mExports.Any() && !mSettings.Net.TangentLineation && mSettings.Net.DisplayGreatCircles)
            crowding = net_crowding::Crowding(shown, mSettings.Graphics.Singles[10]);
        const bool tinted = crowding > 1.0f;
        if (tinted) {
            // The first pass shows great circles alone. The three display switches are set again
            // from the settings before the second pass, which must not inherit these values.
            net.NetDisplayPoles(false);
            net.NetDisplayGreatCircles(true);
            net.NetDisplaySlipDirections(false);
            for (int i = 1; i <= nd; ++i) {
                const auto d = static_cast<std::size_t>(i);
                if (mInput.DataWeight[d] == 0.0f) continue;
                const std::string& sense = mInput.SenseCode[d];
                // Data with sense code "CD" or a code ending in "A" get no tinted circle. The
                // empty test has to come first, because back() on an empty string is undefined.
                if (sense == "CD" || (!sense.empty() && sense.back() == 'A')) continue;
                net.NetPlotData(WholeDegree(mInput.DataType[d]), mInput.PlaneDip[d], mInput.PlaneDipDir[d],
                                mInput.LinePlunge[d], mInput.LineAzimuth[d], sense,
                                net_crowding::Tint(DatumColour(i), crowding));
            }
        }
        net.NetDisplayPoles(mSettings.Net.DisplayPoles);
        // Circles already drawn in the tinted pass are switched off here; drawn again in full
        // colour they would hide the tint and cover the symbols below.
        net.NetDisplayGreatCircles(mSettings.Net.DisplayGreatCircles && !tinted);
        net.NetDisplaySlipDirections(mSettings.Net.DisplaySlipDirections);
        for (int i = 1; i <= nd; ++i) {
            const auto d = static_cast<std::size_t>(i);
            if (mInput.DataWeight[d] == 0.0f) continue;
            progress(static_cast<float>(i));
            // The comment names the row of the datum drawn.
            if (d < mInput.DataKeyText.size()) net.GraphicComment("Data ID: " + mInput.DataKeyText[d]);
            // The tangent lineation form is used only for data types below 8; types from 8 upwards
            // are drawn the ordinary way even when that setting is on.
            mEngineCommon::PlotDatum(net, mInput.DataType[d] < 8.0f && mSettings.Net.TangentLineation,
                                     WholeDegree(mInput.DataType[d]), mInput.PlaneDip[d], mInput.PlaneDipDir[d],
                                     mInput.LinePlunge[d], mInput.LineAzimuth[d], mInput.SenseCode[d], DatumColour(i),
                                     DatumId(i));
        }
        net.GraphicGroupClosing();
    }

    if (mSettings.Net.DisplayPBTaxes) {
        net.GraphicGroupOpening("PBT_axes");
        pic.FillStyle(1);
        pic.DrawWidth(2);
        net.SymbolSize(symbolSize(onAxisNets));
        for (int i = 1; i <= nd; ++i) {
            if (!OnAxisNets(i)) continue;
            const auto d = static_cast<std::size_t>(i);
            progress(static_cast<float>(i));
            const int c = DatumColour(i);
            net.GraphicDrawWidth(mSettings.Graphics.Singles[7]);
            mEngineCommon::PlotPbtAxes(net, "PBT_" + DatumId(i),
                                       {mInput.PPlunge[d], mInput.PAzimuth[d], mInput.BPlunge[d], mInput.BAzimuth[d],
                                        mInput.TPlunge[d], mInput.TAzimuth[d]},
                                       {mSettings.Net.DisplayPaxis, mSettings.Net.DisplayBaxis, mSettings.Net.DisplayTaxis},
                                       c);
        }
        net.GraphicGroupClosing();
        net.GraphicGroupOpening("SH_axes");
        if (mExports.Any()) {
            // An export names each datum's bars.
            for (int i = 1; i <= nd; ++i) {
                if (!OnAxisNets(i)) continue;
                const auto d = static_cast<std::size_t>(i);
                progress(static_cast<float>(i));
                net.GraphicGroupOpening("PBT_" + DatumId(i));
                const int c = DatumColour(i);
                net.GraphicDrawWidth(mSettings.Graphics.Singles[7]);
                if (mSettings.Net.DisplaySHmax) net.plotSH("max", mInput.SHmax[d], c);
                if (mSettings.Net.DisplayShmin) net.plotSH("min", mInput.Shmin[d], c);
                net.GraphicGroupClosing();
            }
        } else {
            // On screen the bars are collected first, since their bounds depend on the total
            // number, which is known only after the loop.
            std::vector<cStereonet::SHBar> bars;
            bool any = false;
            for (int i = 1; i <= nd; ++i) {
                if (!OnAxisNets(i)) continue;
                const auto d = static_cast<std::size_t>(i);
                progress(static_cast<float>(i));
                any = true;
                const int c = DatumColour(i);
                if (mSettings.Net.DisplaySHmax) bars.push_back({true, mInput.SHmax[d], c});
                if (mSettings.Net.DisplayShmin) bars.push_back({false, mInput.Shmin[d], c});
            }
            // The line width changes only when at least one datum qualified, even if both kinds of
            // bar are switched off.
            if (any) net.GraphicDrawWidth(mSettings.Graphics.Singles[7]);
            // The bars of a crowded net keep within their share of the ring, as the symbols do
            // within the disc; each bar counts at both its ends.
            net_crowding::BoundShBars(net, mSettings.Graphics, 2 * static_cast<int>(bars.size()));
            net.plotSHBars(bars);
            // The bounds must stay in force until plotSHBars has run and be lifted before later
            // layers draw with the same net.
            net_crowding::RestoreShBars(net, mSettings.Graphics);
        }
        pic.DrawWidth(1);
        net.GraphicGroupClosing();
    }

    // From here the bar counts percent instead of data. The fixed steps from 10 to 100 continue in
    // MainNetAnnotations and need this maximum.
    if (bar) bar->Max(100);
    progress(10);
    const int overlay = mSettings.Stress.DefaultColor ? 0xFF : 0;
    if (mSettings.Stress.DrawStressAxis) {
        net.GraphicGroupOpening("Stress_axes");
        // The three stress axes use symbol numbers 7, 8 and 9, and an axis without a shown value
        // is skipped.
        for (int k = 1; k <= 3; ++k)
            if (mResult.SigmaShown[static_cast<std::size_t>(k)])
                net.PlotData("L", mResult.SigmaPl[static_cast<std::size_t>(k)],
                             mResult.SigmaAz[static_cast<std::size_t>(k)], 6 + k, overlay);
        net.GraphicGroupClosing();
    }
    progress(20);

    std::string typeName;
    // With all axes present, their plunges decide the tensor type and the regime words are
    // updated. The call also fills sngS1M to sngS3M and intTensorType, which the stress symbols
    // need later.
    if (mResult.MissingAxisSets == 0) {
        cStereonet::StressTensorType(mResult.SigmaPl[1], mResult.SigmaPl[2], mResult.SigmaPl[3], mResult.R, sngS1M,
                                     sngS2M, sngS3M, intTensorType, typeName);
        mShown.RegimeWords = typeName;
        if (mDisplay) mDisplay->ShowRegimeWords(mShown.Texts().RegimeWords);
    } else {
        // Without a full set of axes, R' stands in for the plunges by making one axis vertical:
        // 0.5 selects the first, 1.5 the second and 2.5 the third. The limits 1 and 2 belong to
        // the lower class. The regime words are left as they are.
        const float rPrime = mResult.RPrimeIndex.ShownValue();
        const float s1 = rPrime <= 1.0f ? 90.0f : 0.0f;
        const float s2 = rPrime > 1.0f && rPrime <= 2.0f ? 90.0f : 0.0f;
        const float s3 = rPrime > 2.0f ? 90.0f : 0.0f;
        cStereonet::StressTensorType(s1, s2, s3, mResult.R, sngS1M, sngS2M, sngS3M, intTensorType, typeName);
    }
    progress(30);

    if (mSettings.Net.Uncertainties && mSettings.Net.DistributionUncertainties) {
        net.GraphicGroupOpening("Uncertainties_Cone_angle");
        // The mean axis marks scale with the height of the picture control, not with the net: a
        // height of 7500 gives size 5. The radius-based size is put back after the loop.
        net.SymbolSize(static_cast<float>(pct->Height()) / 1500.0f);
        net.GraphicDrawWidth(mSettings.Graphics.Singles[30]);
        for (std::size_t k = 1; k <= 3; ++k) {
            net.DrawSmallCircle("L", mResult.MeanAxisPl[k], mResult.MeanAxisAz[k], mSettings.Graphics.Longs[30],
                                mResult.AxisCone[k]);
            net.PlotData("L", mResult.MeanAxisPl[k], mResult.MeanAxisAz[k],
                         20 + WholeDegree(mSettings.Graphics.Singles[31]), mSettings.Graphics.Longs[31]);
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
    auto* pct = PbtPicture(0);
    if (!pct) return;
    ::Picture& pic = pct->Surface();
    auto* bar = mSurfaces.Progress;
    const auto progress = [bar](float v) {
        if (bar) bar->Value(std::clamp(v, bar->Min(), bar->Max()));
    };
    const float rPrime = sngRPrimeShown;

    auto* insert = PbtPicture(4);
    // Equal SHmax and Shmin give no direction to draw, so the insert gets no symbol; the same test
    // guards the symbol at the main net.
    if (mResult.SHmax != mResult.Shmin && insert) {
        pctPBTInitialise(4, *insert, true);
        // The scale is relative to a height of 2000, so a control 4000 high gives 0.5. The test
        // prevents a division by zero for a collapsed picture.
        if (insert->Height() != 0) ins.PCTHeightScale(2000.0f / static_cast<float>(insert->Height()));
        ins.GraphicGroupOpening("Stress_symbol");
        // Mode 1 draws the stress symbol, 2 the focal mechanism and 3 to 5 the SH variants, which
        // receive the mode itself. Other values leave the group empty.
        if (mSettings.Stress.InsertStressSymbol == 1)
            ins.DrawStressSymbol(mResult.SHmax, mResult.Shmin, sngS1M, sngS2M, sngS3M, true, intTensorType, 0xFF0000,
                                 SCM, true);
        else if (mSettings.Stress.InsertStressSymbol == 2)
            ins.DrawFocalMechanism(mResult.SigmaPl, mResult.SigmaAz, true);
        else if (mSettings.Stress.InsertStressSymbol >= 3 && mSettings.Stress.InsertStressSymbol <= 5)
            ins.DrawStressSH(mSettings.Stress.InsertStressSymbol, mResult.SHmax, rPrime, true);
        ins.GraphicGroupClosing();
    } else if (insert && mExports.Any()) {
        // An export of the insert receives an empty figure rather than an earlier one.
        pctPBTInitialise(4, *insert, true);
    }
    progress(50);

    if (mDisplay) {
        // The second colour is chosen to contrast with the first. In the colour scale, R' of 0.5
        // gives 50 and takes 0xFFFFFF, while 1.5 gives 150 and takes 0; in the grey scale the
        // change comes at 150.
        const float hundredths = 100.0f * rPrime;
        if (mSettings.Stress.DefaultColor)
            mDisplay->ColourRPrime(oOrvaneFunctions.RprimeColor(rPrime),
                                   hundredths < 75.0f || hundredths > 225.0f ? 0xFFFFFFu : 0u);
        else
            mDisplay->ColourRPrime(oOrvaneFunctions.RprimeGrey(rPrime), hundredths < 150.0f ? 0xFFFFFFu : 0u);
    }

    // The net's centre and radius are kept in members; the path for an empty net stores them too
    // when it exports.
    sngNetCx = net.NetCx();
    sngNetCy = net.NetCy();
    sngNetRadius = net.NetRadius();
    progress(60);

    if (mSettings.Stress.DrawStressSymbol && nd > 0) {
        // The subset legend takes precedence over the stress symbol: when it is switched on, the
        // symbol is not drawn, even if no link exists to draw the legend.
        if (mSettings.Net.DrawSubsetlegend) {
            net.GraphicGroupOpening("Subset_legend");
            if (mLink)
                mLink->DrawSubsetlegend(*pct, mSettings.Stress.SubsetLegendHeightPercent());
            net.GraphicGroupClosing();
        } else if (mResult.SHmax != mResult.Shmin) {
            pic.DrawWidth(1);
            net.GraphicGroupOpening("Stress_symbol");
            net.DrawStressSymbol(mResult.SHmax, mResult.Shmin, sngS1M, sngS2M, sngS3M, true, intTensorType, 0xFF0000,
                                 SCM, false);
            net.GraphicGroupClosing();
        }
    }
    progress(70);

    if (mSettings.Stress.DrawAxisLegend) {
        net.GraphicGroupOpening("Stress-axis_legend");
        // The deviation is passed as text with one decimal, or as an empty string while it is not
        // to be shown.
        net.DrawStressAxisLegend(
            "AD", mSettings.Net.LegendFull, false, StressPar(),
            bDeviationShown ? mOrvaneMain::RoundedToLocaleString(mResult.DevMean, 1) : std::string(), strQRw, strQRt);
        net.GraphicGroupClosing();
    }
    progress(80);

    // The deviations exist once the data were processed.
    if (mSettings.Stress.PlotHistogram && mResult.DevMeanData.size() > static_cast<std::size_t>(nd)) {
        net.GraphicGroupOpening("Misfit_histogram");
        // Deviations are indexed from 1 to nd, hence the test for more than nd entries: 20 data
        // need at least 21.
        net.AngleHist(nd, mResult.DevMeanData, mInput.DataWeight, "PBTDev", bWeighting);
        net.GraphicGroupClosing();
    }

    const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
    // Text positions use a unit of 1/490 of the picture height and are mostly measured from the
    // right edge. At a height of 980 the unit is 2, so the title starts 970 to the left of that
    // edge.
    const float u = H / 490.0f;
    if (mExports.EPS) net.EPSDrawColor(0);
    progress(90);
    if (mSettings.Net.DisplayTitle) {
        net.GraphicGroupOpening("Diagram_title");
        net.ObjectID("Diagram_title");
        net.GraphicDrawText(W - 485.0f * u, 0.0f, "PBT axes", H / 30.0f, 0, 20);
        net.GraphicGroupClosing();
    }
    progress(100);
    // The side labels come from PBTDrawPlot, which clears them on each run and fills them only for
    // a lateral projection.
    const auto lateralCaptions = [&] {
        net.GraphicDrawText(W - 155.0f * u, H - 25.0f * u, "Lateral Projection", H / 40.0f, 0, 20);
        net.GraphicDrawText(0.23f * W, 55.0f * u, strLateralLeft, H / 25.0f, 0, 20);
        net.GraphicDrawText(W - 100.0f * u, 55.0f * u, strLateralRight, H / 25.0f, 0, 20);
    };
    if (mSettings.Net.DisplayDetails) {
        net.GraphicGroupOpening("Diagram_details");
        const float size = H / 40.0f;
        // The lines keep the spacing of their text at every size of the picture.
        // On screen each line ends inside the picture.
        const float t = net.TextUnit(u);
        // An export starts each line at a fixed offset from the right edge. On screen the start
        // depends on the text's width, with a margin of two text units kept at the right.
        const auto start = [&](const std::string& text) {
            return mExports.Any() ? W - 130.0f * u : net.TextStartBefore(W - 130.0f * t, W - 2.0f * t, text, size);
        };
        const std::string line1 = std::string(mSettings.Net.PROJECTION ? "Wulf" : "Schmidt") +
                                  (mSettings.Net.Hemisphere ? " Upper" : " Lower");
        // The weighting mode is stored from 0 but shown from 1, so mode 0 reads "Weight Mode 1".
        const std::string line2 = bWeighting ? "Weight Mode " + std::to_string(intWeightingMode + 1) : "No Weighting";
        net.GraphicDrawText(start(line1), 0.0f, line1, size, 0, 20);
        net.GraphicDrawText(start(line2), 20.0f * t, line2, size, 0, 20);
        // The counts grow to the left: the text ends inside the picture at any count.
        const std::string counts = "n/nt: " + std::to_string(nd) + "/" + mInitialCountBox;
        net.GraphicDrawText(net.TextStartBefore(W - 120.0f * t, W - 2.0f * t, counts, size), 40.0f * t, counts,
                            size, 0, 20);
        if (mSettings.Net.LateralProjection) lateralCaptions();
        net.GraphicGroupClosing();
    }
    if (mSettings.Net.LateralProjection) {
        net.GraphicGroupOpening("Lateral_Projection");
        lateralCaptions();
        net.GraphicGroupClosing();
    }

    // This follows the last drawing on the main picture; the frequency plot starts only after the
    // bar has been hidden.
    pic.AutoRedraw(false);
    if (bar) bar->Visible(false);
    SHmaxFrequency();
}
