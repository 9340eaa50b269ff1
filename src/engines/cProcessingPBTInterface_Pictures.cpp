/*
 * Sets up the pictures and their nets and ties the nets back to the data: cursor to orientation,
 * closest datum to grid row, and a highlight of that row. pctPBTInitialise prepares the picture,
 * then pctInitialiseStereoCoord derives centre and radius from it and keeps them in the sngNet and
 * sngAxisNet fields. NetCoordinates and ClosestDataRow read these fields, so a net has to be set
 * up before it can be picked. ClosestDataRow compares direction vectors that ComputePickVectors
 * prepared, and hands the row it finds to NetHighlightData.
 */
#include "engines/DrawerSettings.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingPBTInterface.h"

#include <climits>
#include <cmath>

#include "datamodel/GridColumns.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/PictureBox.h"

namespace pg = ProcessingGridColumns;

// --- Picture set-up ------------------------------------------------------------------------------

void cProcessingPBTInterface::pctPBTInitialise(int Index, forms::PictureBox& pctNet, bool bInsert)
{
    ::Picture& pic = pctNet.Surface();
    oStereonetAxes->TransferPicture(&pic);
    // While a vector text is made the picture keeps its image and its scale.
    if (!mExports.Any()) {
        // Persistent drawing and the back colour come before Cls, which clears to that colour; the
        // pixel scale has to stand before the next step reads the picture's size.
        pic.AutoRedraw(true);
        pctNet.BackColor(
            static_cast<forms::Color>(mSettings.Graphics.Booleans[0] != 0 ? mSettings.Graphics.Longs[0] : 0xFFFFFF));
        pic.Cls();
        pic.ScaleMode(vb::vbPixels);
    }
    pctInitialiseStereoCoord(Index, pctNet, bInsert);
}

// Indexes 0 and 4 set up a main net, or the one in oStereonetSH when bInsert is set; the others
// set up an axis net. Geometry and settings must reach the drawer before InitialiseNetGraphic and
// DrawNet use them.
void cProcessingPBTInterface::pctInitialiseStereoCoord(int Index, forms::PictureBox& pctNet, bool bInsert)
{
    ::Picture& pic = pctNet.Surface();
    const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
    // Copies the settings slots 0 to last; a main net takes 30 of them, an axis net 27.
    const auto slots = [this](cStereonet& d, int last) {
        for (int k = 0; k <= last; ++k) {
            const auto s = static_cast<std::size_t>(k);
            d.GraphicBooleans(k, mSettings.Graphics.Booleans[s]);
            d.GraphicIntegers(k, mSettings.Graphics.Integers[s]);
            d.GraphicSingles(k, mSettings.Graphics.Singles[s]);
            d.GraphicLongs(k, mSettings.Graphics.Longs[s]);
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
            // A picture of 500 by 400 has its centre at (300, 200), so the smaller coordinate
            // gives a radius of 0.74 * 200 = 148.
            sngNetRadius = 0.74f * (sngNetCx > sngNetCy ? sngNetCy : sngNetCx);
            d = oStereonet.get();
        }
        d->TransferPicture(&pic);
        d->NetCx(sngNetCx);
        d->NetCy(sngNetCy);
        d->NetRadius(sngNetRadius);
        HandNetSettings(*d, mSettings);
        HandStressColours(*d, mSettings);
        HandRoseSettings(*d, mSettings);
        d->ColorByFrohlich(mSettings.Subsets.ColorByFrohlich);
        d->FrohlichBackColor(mSettings.Net.FrohlichBackColor);
        slots(*d, 29);
        d->TransferPicture(&pic);
        // The scale is relative to a reference height, 5400 here and 4000 for the axis nets: an
        // outer height of 2700 gives 2. A height of 0 would divide by zero, so the scale is then
        // left as it was.
        if (outerHeight != 0.0f) d->PCTHeightScale(5400.0f / outerHeight);
        d->InitialiseNetGraphic();
        // Index 4 prepares the drawer but leaves the net itself undrawn.
        if (Index != 4) d->DrawNet(true, mSettings.Net.NetGrid, mSettings.Net.NetGridColor);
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
    HandNetSettings(d, mSettings);
    d.ColorByFrohlich(false);
    slots(d, 26);
    d.TransferPicture(&pic);
    if (outerHeight != 0.0f) d.PCTHeightScale(4000.0f / outerHeight);
    d.InitialiseNetGraphic();
    d.DrawNet(true, mSettings.Net.NetGrid, mSettings.Net.NetGridColor);
    d.SymbolSize(sngAxisNetRadius / 25.0f);
}

// --- Cursor read-out, pick and highlight ---------------------------------------------------------

void cProcessingPBTInterface::NetCoordinates(int Index, float Xcoord, float Ycoord, float& Pl, float& Az)
{
    // Each drawer is paired with the centre and radius stored for its net. ClosestDataRow takes a
    // negative Pl as no orientation.
    if (Index == 0)
        oStereonet->LineOrientation(sngNetCx, sngNetCy, sngNetRadius, Xcoord, Ycoord, Pl, Az);
    else
        oStereonetAxes->LineOrientation(sngAxisNetCx, sngAxisNetCy, sngAxisNetRadius, Xcoord, Ycoord, Pl, Az);
}

// Decides whether datum i belongs on the axis nets: it needs a weight other than 0, a regime other
// than "U", and an activation code below 2 unless all data are in use. Drawing, picking and
// highlighting on these nets share this test, so they agree on the data. i must lie in 1 to nd.
bool cProcessingPBTInterface::OnAxisNets(int i) const
{
    const auto d = static_cast<std::size_t>(i);
    return mInput.DataWeight[d] != 0.0f && (mInput.ActivationCode[d] < 2 || mSettings.Net.UseAllData) &&
           mInput.RegimeCode[d] != "U";
}

cProcessingPBTInterface::PickVectors cProcessingPBTInterface::PickVectorsOf(int i) const
{
    const auto d = static_cast<std::size_t>(i);
    PickVectors v;
    cOrvaneSub sub;
    sub.cart(mInput.PlaneDip[d], mInput.PlaneDipDir[d], v.pole);
    sub.polevec(v.pole, v.pole);
    sub.cart(mInput.LinePlunge[d], mInput.LineAzimuth[d], v.line);
    // An absent axis, stored as -1, still gets a vector here, which has no meaning; ClosestDataRow
    // therefore checks the cells before it uses one.
    sub.cart(mInput.PPlunge[d], mInput.PAzimuth[d], v.axis[0]);
    sub.cart(mInput.BPlunge[d], mInput.BAzimuth[d], v.axis[1]);
    sub.cart(mInput.TPlunge[d], mInput.TAzimuth[d], v.axis[2]);
    return v;
}

// Slot 0 is unused, which makes the size nd + 1. ClosestDataRow takes a matching size as a valid
// cache, so this has to run again after a change of data that keeps their number.
void cProcessingPBTInterface::ComputePickVectors()
{
    DatumPickVectors.assign(static_cast<std::size_t>(std::max(nd, 0)) + 1, PickVectors{});
    for (int i = 1; i <= nd; ++i) DatumPickVectors[static_cast<std::size_t>(i)] = PickVectorsOf(i);
}

// Returns the grid row of the datum nearest to the point, or 0, and highlights that row. The
// search compares angles in degrees between directions, not distances in pixels; the datum found
// is then turned into a row by its key.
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
    // No hit can be 90 degrees or more away, however large the threshold, and 0 in k means none.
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
        const std::vector<float>& pls = Index == 1 ? mInput.PPlunge : Index == 2 ? mInput.BPlunge : mInput.TPlunge;
        const std::vector<float>& azs = Index == 1 ? mInput.PAzimuth : Index == 2 ? mInput.BAzimuth : mInput.TAzimuth;
        for (int j = 1; j <= nd; ++j) {
            const auto d = static_cast<std::size_t>(j);
            if (!OnAxisNets(j) || !present(pls[d], azs[d])) continue;
            float g = angleTo(vectors(j).axis[Index - 1]);
            // The negated form also skips a NaN angle.
            if (!(g < 180.0f)) continue;
            // The strict comparison keeps the first of two equally close data.
            if (g < TresholdDistance && g < B) {
                B = g;
                k = j;
            }
        }
    } else {
        for (int j = 1; j <= nd; ++j) {
            const auto d = static_cast<std::size_t>(j);
            if (mInput.DataType[d] == 8.0f) {
                if (mInput.LinePlunge[d] == 0.0f && mInput.LineAzimuth[d] == 0.0f) continue;
                const float g = std::fabs(angleTo(vectors(j).line));
                if (g < TresholdDistance && g < B) {
                    k = j;
                    break;  // a line datum within the tolerance ends the search
                }
                continue;
            }
            if (mInput.PlaneDip[d] == 0.0f && mInput.PlaneDipDir[d] == 0.0f) continue;
            const PickVectors v = vectors(j);
            float alpha = 0.0f;
            oOrvaneSub.AngleVector(C, v.pole, alpha);
            // Starts beyond any hit: if none of the datum's elements is displayed, dist stays 180
            // and fails the test against B.
            float dist = 180.0f;
            // A point on a great circle is 90 degrees from its pole, so alpha = 87 means 3 degrees
            // from the circle. With tangent lineation the angle to the pole is itself the
            // distance.
            if (mSettings.Net.DisplayGreatCircles)
                dist = std::min(dist, mSettings.Net.TangentLineation ? std::fabs(alpha) : std::fabs(90.0f - alpha));
            if (mSettings.Net.DisplayPoles) dist = std::min(dist, std::fabs(alpha));
            if (mSettings.Net.DisplayPBTaxes) {
                if (mSettings.Net.DisplayPaxis && exists(mInput.PPlunge[d], mInput.PAzimuth[d]))
                    dist = std::min(dist, angleTo(v.axis[0]));
                if (mSettings.Net.DisplayBaxis && exists(mInput.BPlunge[d], mInput.BAzimuth[d]))
                    dist = std::min(dist, angleTo(v.axis[1]));
                if (mSettings.Net.DisplayTaxis && exists(mInput.TPlunge[d], mInput.TAzimuth[d]))
                    dist = std::min(dist, angleTo(v.axis[2]));
            }
            if (mSettings.Net.PlotData && dist < TresholdDistance && dist < B) {
                B = dist;
                k = j;
            }
        }
    }
    if (k == 0) return 0;
    const cProcessingRows* rows = Rows();
    if (!rows) return 0;
    // Rows are matched by key; a key below 1 never matches, and a datum without a matching row
    // gives 0.
    for (int r = rows->FirstRow(); r <= rows->LastRow(); ++r) {
        if (rows->Row(r).Key >= 1 && rows->Row(r).Key == mInput.DataKey[static_cast<std::size_t>(k)]) {
            NetHighlightData(Index, r);
            return r;
        }
    }
    return 0;
}

// Draws the datum of a grid row over the finished nets in the highlight colour 255, on the main
// net first and then on the axis nets.
void cProcessingPBTInterface::NetHighlightData(int /*Index*/, int HighlightedDataRow)
{
    if (mExports.EPS || mExports.DXF) return;
    const int a = HighlightedDataRow >= 0 && static_cast<std::size_t>(HighlightedDataRow) < mInput.RowDatum.size()
                      ? mInput.RowDatum[static_cast<std::size_t>(HighlightedDataRow)]
                      : 0;
    auto* main = PbtPicture(0);
    if (!main) return;
    // With persistent drawing off, the highlight stays out of the stored picture image, so a
    // refresh removes it.
    main->AutoRedraw(false);
    // A row holding no datum of the last transfer, or a datum of weight 0, draws nothing.
    const bool datum = a >= 1 && a <= nd;
    const auto d = static_cast<std::size_t>(datum ? a : 0);
    const bool weighed = datum && mInput.DataWeight[d] != 0.0f;
    cStereonet& net = *oStereonet;
    net.TransferPicture(&main->Surface());
    if (mSettings.Net.PlotData && weighed) {
        // Widened for the highlight; the widths from the settings are put back below, as the
        // drawer keeps them.
        net.GreatCircle_LineWidth = 2;
        net.SlipArrow_LineWidth(2);
        if (mInput.DataType[d] >= 8.0f || !mSettings.Net.TangentLineation) {
            net.NetPlotData(static_cast<int>(mOrvaneMain::RoundHalfEven(mInput.DataType[d])), mInput.PlaneDip[d],
                            mInput.PlaneDipDir[d], mInput.LinePlunge[d], mInput.LineAzimuth[d], mInput.SenseCode[d],
                            255);
        } else {
            int symbol = 1;
            net.plotTangent(mInput.PlaneDip[d], mInput.PlaneDipDir[d], mInput.LinePlunge[d], mInput.LineAzimuth[d],
                            mInput.SenseCode[d], symbol, 255);
        }
        net.SlipArrow_LineWidth(mSettings.Graphics.Singles[8]);
        net.GreatCircle_LineWidth = mSettings.Graphics.Singles[10];
    }
    const bool axes = datum && OnAxisNets(a);
    if (mSettings.Net.DisplayPBTaxes && axes) {
        net.SymbolSize(4);
        net.GraphicDrawWidth(2);
        net.SH_LineWidth(2);
        net.SymbolSize(net.NetRadius() / 30.0f);
        if (mSettings.Net.DisplayPaxis) net.PlotData("L", mInput.PPlunge[d], mInput.PAzimuth[d], 4, 255);
        if (mSettings.Net.DisplayBaxis) net.PlotData("L", mInput.BPlunge[d], mInput.BAzimuth[d], 5, 255);
        if (mSettings.Net.DisplayTaxis) net.PlotData("L", mInput.TPlunge[d], mInput.TAzimuth[d], 6, 255);
        if (mSettings.Net.DisplaySHmax) net.plotSH("max", mInput.SHmax[d], 255);
        if (mSettings.Net.DisplayShmin) net.plotSH("min", mInput.Shmin[d], 255);
        net.SH_LineWidth(mSettings.Graphics.Singles[12]);
    }
    main->Surface().DrawWidth(1);
    if (mSettings.Net.DisplayFrohlichTriangle && weighed)
        net.PlotFrohlich(mInput.PPlunge[d], mInput.BPlunge[d], mInput.TPlunge[d], 255, false, true, false);
    if (!axes) return;
    const std::vector<float>* pls[] = {nullptr, &mInput.PPlunge, &mInput.BPlunge, &mInput.TPlunge};
    const std::vector<float>* azs[] = {nullptr, &mInput.PAzimuth, &mInput.BAzimuth, &mInput.TAzimuth};
    for (int p = 1; p <= 3; ++p) {
        auto* pct = PbtPicture(p);
        if (!pct) continue;
        pct->AutoRedraw(false);
        pct->Surface().FillStyle(1);
        pct->Surface().DrawWidth(3);
    }
    // The mark is a little smaller than the regular symbol, which uses the radius over 25.
    oStereonetAxes->SymbolSize(oStereonetAxes->NetRadius() / 30.0f);
    for (int p = 1; p <= 3; ++p) {
        auto* pct = PbtPicture(p);
        if (!pct) continue;
        oStereonetAxes->TransferPicture(&pct->Surface());
        // An absent axis (-1) is not drawn.
        const float pl = (*pls[p])[d], az = (*azs[p])[d];
        if (pl >= 0.0f && az >= 0.0f) oStereonetAxes->PlotData("L", pl, az, 3 + p, 255);
    }
}

// Empties the export texts in every slot. The list deduces one pointer type, so an array added
// here must have the same type as the others.
void cProcessingPBTInterface::ClearGraphicTexts()
{
    for (auto* texts : {&strEPSgraphic, &strEPSgraphic2, &strDXFgraphic, &strDXFgraphic2, &strSVGgraphic})
        texts->fill("");
}
