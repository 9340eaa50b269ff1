#include "engines/cProcessingPBTInterface.h"

#include <climits>
#include <cmath>

#include "datamodel/GridColumns.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"

namespace pg = ProcessingGridColumns;

// --- Picture set-up ------------------------------------------------------------------------------

void cProcessingPBTInterface::pctPBTInitialise(int Index, forms::PictureBox& pctNet, bool bInsert)
{
    ::Picture& pic = pctNet.Surface();
    oStereonetAxes->TransferPicture(&pic);
    // While a vector text is made the picture keeps its image and its scale.
    if (!mExports.Any()) {
        pic.AutoRedraw(true);
        pctNet.BackColor(static_cast<forms::Color>(GraphicBooleanArray[0] != 0 ? GraphicLongArray[0] : 0xFFFFFF));
        pic.Cls();
        pic.ScaleMode(vb::vbPixels);
    }
    pctInitialiseStereoCoord(Index, pctNet, bInsert);
}

void cProcessingPBTInterface::pctInitialiseStereoCoord(int Index, forms::PictureBox& pctNet, bool bInsert)
{
    ::Picture& pic = pctNet.Surface();
    const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
    const auto slots = [this](cStereonet& d, int last) {
        for (int k = 0; k <= last; ++k) {
            const auto s = static_cast<std::size_t>(k);
            d.GraphicBooleans(k, GraphicBooleanArray[s]);
            d.GraphicIntegers(k, GraphicIntegerArray[s]);
            d.GraphicSingles(k, GraphicSingleArray[s]);
            d.GraphicLongs(k, GraphicLongArray[s]);
        }
    };
    const float outerHeight = static_cast<float>(pctNet.Height());
    if (Index == 0 || Index == 4) {
        // A picture that is not square keeps its net right of the middle.
        sngNetCx = W == H ? W / 2.0f : W / 2.0f + 0.1f * W;
        sngNetCy = H / 2.0f;
        cStereonet* d = nullptr;
        if (bInsert) {
            sngNetRadius = 0.85f * sngNetCy;
            d = oStereonetSH.get();
        } else {
            sngNetRadius = 0.74f * (sngNetCx > sngNetCy ? sngNetCy : sngNetCx);
            d = oStereonet.get();
        }
        d->TransferPicture(&pic);
        d->NetCx(sngNetCx);
        d->NetCy(sngNetCy);
        d->NetRadius(sngNetRadius);
        d->MagneticDeclination(intDeclination);
        d->Hemisphere(bHemisphere);
        d->PROJECTION(bPROJECTION);
        d->S1ArrowColor(lngS1ArrowColor);
        d->S2ArrowColor(lngS2ArrowColor);
        d->S3ArrowColor(lngS3ArrowColor);
        d->DefaultColor(bDefaultColor);
        d->DisplayMagNorth(bDisplayMagNorth);
        d->RoseProjection(bRoseProjection);
        d->RoseType(bRoseType);
        d->RoseMovingAverageWeighting(bRoseMovingAverageWeighting);
        d->RoseBinSize(intRoseBinSize);
        d->RoseAperture(intRoseAperture);
        d->RoseWeightingFactor(sngRoseWeightingFactor);
        d->DisplayTextSize(intDisplayTextSize);
        d->ColorByFrohlich(bColorByFrohlich);
        d->FrohlichBackColor(lngFrohlichBackColor);
        slots(*d, 29);
        d->TransferPicture(&pic);
        if (outerHeight != 0.0f) d->PCTHeightScale(5400.0f / outerHeight);
        d->InitialiseNetGraphic();
        if (Index != 4) d->DrawNet(true, bNetGrid, lngNetGridColor);
        d->SymbolSize(8.0f * (d->NetRadius() / 200.0f));
        return;
    }
    cStereonet& d = *oStereonetAxes;
    d.TransferPicture(&pic);
    sngAxisNetCx = W / 2.0f;
    sngAxisNetCy = H / 2.0f;
    sngAxisNetRadius = 0.9f * sngAxisNetCx;  // the width alone sets the radius
    d.NetCx(sngAxisNetCx);
    d.NetCy(sngAxisNetCy);
    d.NetRadius(sngAxisNetRadius);
    d.MagneticDeclination(intDeclination);
    d.Hemisphere(bHemisphere);
    d.PROJECTION(bPROJECTION);
    d.DisplayMagNorth(bDisplayMagNorth);
    d.DisplayTextSize(intDisplayTextSize);
    d.ColorByFrohlich(false);
    slots(d, 26);
    d.TransferPicture(&pic);
    if (outerHeight != 0.0f) d.PCTHeightScale(4000.0f / outerHeight);
    d.InitialiseNetGraphic();
    d.DrawNet(true, bNetGrid, lngNetGridColor);
    d.SymbolSize(sngAxisNetRadius / 25.0f);
}

// --- Cursor read-out, pick and highlight ---------------------------------------------------------

void cProcessingPBTInterface::NetCoordinates(int Index, float Xcoord, float Ycoord, float& Pl, float& Az)
{
    if (Index == 0)
        oStereonet->LineOrientation(sngNetCx, sngNetCy, sngNetRadius, Xcoord, Ycoord, Pl, Az);
    else
        oStereonetAxes->LineOrientation(sngAxisNetCx, sngAxisNetCy, sngAxisNetRadius, Xcoord, Ycoord, Pl, Az);
}

bool cProcessingPBTInterface::OnAxisNets(int i) const
{
    const auto d = static_cast<std::size_t>(i);
    return Weight[d] != 0.0f && (ActivType[d] < 2 || bUseAllData) && Regime[d] != "U";
}

cProcessingPBTInterface::PickVectors cProcessingPBTInterface::PickVectorsOf(int i) const
{
    const auto d = static_cast<std::size_t>(i);
    PickVectors v;
    cOrvaneSub sub;
    sub.cart(Dip[d], DipDir[d], v.pole);
    sub.polevec(v.pole, v.pole);
    sub.cart(Plunge[d], Azimuth[d], v.line);
    sub.cart(Ppl[d], Paz[d], v.axis[0]);
    sub.cart(Bpl[d], Baz[d], v.axis[1]);
    sub.cart(Tpl[d], Taz[d], v.axis[2]);
    return v;
}

void cProcessingPBTInterface::ComputePickVectors()
{
    DatumPickVectors.assign(static_cast<std::size_t>(std::max(nd, 0)) + 1, PickVectors{});
    for (int i = 1; i <= nd; ++i) DatumPickVectors[static_cast<std::size_t>(i)] = PickVectorsOf(i);
}

int cProcessingPBTInterface::ClosestDataRow(int Index, float Xcoord, float Ycoord, float TresholdDistance)
{
    // A point outside the net's circle, as an absent axis, finds nothing.
    const float cx = Index == 0 ? sngNetCx : sngAxisNetCx, cy = Index == 0 ? sngNetCy : sngAxisNetCy;
    const float radius = Index == 0 ? sngNetRadius : sngAxisNetRadius;
    if (std::hypot(Xcoord - cx, Ycoord - cy) > radius) return 0;
    float p = 0.0f, a = 0.0f;
    NetCoordinates(Index, Xcoord, Ycoord, p, a);
    if (p < 0.0f) return 0;
    DirectionCosines C{};
    oOrvaneSub.cart(p, a, C);
    float B = 90.0f;
    int k = 0;
    const auto angleTo = [&](const DirectionCosines& v) {
        float g = 0.0f;
        oOrvaneSub.AngleVector(C, v, g);
        return g;
    };
    // The vectors made at the transfer; computed here only when the data changed since.
    const bool cached = DatumPickVectors.size() == static_cast<std::size_t>(std::max(nd, 0)) + 1;
    const auto vectors = [&](int j) {
        return cached ? DatumPickVectors[static_cast<std::size_t>(j)] : PickVectorsOf(j);
    };
    // An axis exists when the transfer found both its cells; (0, 0) reads as none as well.
    const auto exists = [](float pl, float az) { return pl >= 0.0f && az >= 0.0f; };
    const auto present = [&](float pl, float az) { return exists(pl, az) && !(pl == 0.0f && az == 0.0f); };

    if (Index != 0) {
        if (Index < 1 || Index > 3) return 0;
        const std::vector<float>& pls = Index == 1 ? Ppl : Index == 2 ? Bpl : Tpl;
        const std::vector<float>& azs = Index == 1 ? Paz : Index == 2 ? Baz : Taz;
        for (int j = 1; j <= nd; ++j) {
            const auto d = static_cast<std::size_t>(j);
            if (!OnAxisNets(j) || !present(pls[d], azs[d])) continue;
            float g = angleTo(vectors(j).axis[Index - 1]);
            if (!(g < 180.0f)) continue;
            if (g < TresholdDistance && g < B) {
                B = g;
                k = j;
            }
        }
    } else {
        for (int j = 1; j <= nd; ++j) {
            const auto d = static_cast<std::size_t>(j);
            if (DatumType[d] == 8.0f) {
                if (Plunge[d] == 0.0f && Azimuth[d] == 0.0f) continue;
                const float g = std::fabs(angleTo(vectors(j).line));
                if (g < TresholdDistance && g < B) {
                    k = j;
                    break;  // a line datum within the tolerance ends the search
                }
                continue;
            }
            if (Dip[d] == 0.0f && DipDir[d] == 0.0f) continue;
            const PickVectors v = vectors(j);
            float alpha = 0.0f;
            oOrvaneSub.AngleVector(C, v.pole, alpha);
            float dist = 180.0f;
            if (bDisplayGreatCircles) dist = std::min(dist, bTangentLineation ? std::fabs(alpha) : std::fabs(90.0f - alpha));
            if (bDisplayPoles) dist = std::min(dist, std::fabs(alpha));
            if (bDisplayPBTaxes) {
                if (bDisplayPaxis && exists(Ppl[d], Paz[d])) dist = std::min(dist, angleTo(v.axis[0]));
                if (bDisplayBaxis && exists(Bpl[d], Baz[d])) dist = std::min(dist, angleTo(v.axis[1]));
                if (bDisplayTaxis && exists(Tpl[d], Taz[d])) dist = std::min(dist, angleTo(v.axis[2]));
            }
            if (bPlotData && dist < TresholdDistance && dist < B) {
                B = dist;
                k = j;
            }
        }
    }
    if (k == 0) return 0;
    forms::Grid* g = Grid();
    if (!g) return 0;
    for (int r = g->FixedRows(); r <= g->Rows() - 1; ++r) {
        const std::string& key = g->TextMatrix(r, pg::colRowKey);
        if (!mOrvaneMain::IsNumericText(key)) continue;
        const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(key));
        if (v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX) &&
            static_cast<int>(v) == DataRowKey[static_cast<std::size_t>(k)]) {
            NetHighlightData(Index, r);
            return r;
        }
    }
    return 0;
}

void cProcessingPBTInterface::NetHighlightData(int /*Index*/, int HighlightedDataRow)
{
    if (mExports.EPS || mExports.DXF) return;
    const int a = HighlightedDataRow >= 0 && static_cast<std::size_t>(HighlightedDataRow) < RowToData.size()
                      ? RowToData[static_cast<std::size_t>(HighlightedDataRow)]
                      : 0;
    auto* main = Ctl<forms::PictureBox>("pctPBT", 0);
    if (!main) return;
    main->AutoRedraw(false);
    // A row holding no datum of the last transfer, or a datum of weight 0, draws nothing.
    const bool datum = a >= 1 && a <= nd;
    const auto d = static_cast<std::size_t>(datum ? a : 0);
    const bool weighed = datum && Weight[d] != 0.0f;
    cStereonet& net = *oStereonet;
    net.TransferPicture(&main->Surface());
    if (bPlotData && weighed) {
        net.GreatCircle_LineWidth = 2;
        net.SlipArrow_LineWidth(2);
        if (DatumType[d] >= 8.0f || !bTangentLineation) {
            net.NetPlotData(static_cast<int>(mOrvaneMain::RoundHalfEven(DatumType[d])), Dip[d], DipDir[d], Plunge[d],
                            Azimuth[d], Sense[d], 255);
        } else {
            int symbol = 1;
            net.plotTangent(Dip[d], DipDir[d], Plunge[d], Azimuth[d], Sense[d], symbol, 255);
        }
        net.SlipArrow_LineWidth(GraphicSingleArray[8]);
        net.GreatCircle_LineWidth = GraphicSingleArray[10];
    }
    const bool axes = datum && OnAxisNets(a);
    if (bDisplayPBTaxes && axes) {
        net.SymbolSize(4);
        net.GraphicDrawWidth(2);
        net.SH_LineWidth(2);
        net.SymbolSize(net.NetRadius() / 30.0f);
        if (bDisplayPaxis) net.PlotData("L", Ppl[d], Paz[d], 4, 255);
        if (bDisplayBaxis) net.PlotData("L", Bpl[d], Baz[d], 5, 255);
        if (bDisplayTaxis) net.PlotData("L", Tpl[d], Taz[d], 6, 255);
        if (bDisplaySHmax) net.plotSH("max", SHmaxAz[d], 255);
        if (bDisplayShmin) net.plotSH("min", ShminAz[d], 255);
        net.SH_LineWidth(GraphicSingleArray[12]);
    }
    main->Surface().DrawWidth(1);
    if (bDisplayFrohlichTriangle && weighed) net.PlotFrohlich(Ppl[d], Bpl[d], Tpl[d], 255, false, true, false);
    if (!axes) return;
    const std::vector<float>* pls[] = {nullptr, &Ppl, &Bpl, &Tpl};
    const std::vector<float>* azs[] = {nullptr, &Paz, &Baz, &Taz};
    for (int p = 1; p <= 3; ++p) {
        auto* pct = Ctl<forms::PictureBox>("pctPBT", p);
        if (!pct) continue;
        pct->AutoRedraw(false);
        pct->Surface().FillStyle(1);
        pct->Surface().DrawWidth(3);
    }
    oStereonetAxes->SymbolSize(oStereonetAxes->NetRadius() / 30.0f);
    for (int p = 1; p <= 3; ++p) {
        auto* pct = Ctl<forms::PictureBox>("pctPBT", p);
        if (!pct) continue;
        oStereonetAxes->TransferPicture(&pct->Surface());
        // An absent axis (-1) is not drawn.
        const float pl = (*pls[p])[d], az = (*azs[p])[d];
        if (pl >= 0.0f && az >= 0.0f) oStereonetAxes->PlotData("L", pl, az, 3 + p, 255);
    }
}

void cProcessingPBTInterface::ClearGraphicTexts()
{
    for (auto* texts : {&strEPSgraphic, &strEPSgraphic2, &strDXFgraphic, &strDXFgraphic2, &strSVGgraphic})
        texts->fill("");
}
