/*
 * Draws single data on the stereonets and finds the datum under a point. A grid row is turned into
 * a datum number through mIn.RowDatum, and that number indexes the one-based arrays of mIn; a row
 * without a datum draws nothing. One path fills the two small counting nets for a row, the other
 * marks the row in red on the result net. Picking runs the opposite way, from a point on the
 * result net to the nearest datum and its row, and ends by highlighting it. The display settings
 * govern both what is drawn and, for planes and axes, what can be picked.
 */
#include "engines/cProcessingDiederInterface.h"

#include <cmath>

#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

namespace {

// Colours hold red in the lowest byte, so this is pure red and not blue.
constexpr int kRed = 0x0000FF;

bool NoCountingNet(const std::string& code)
{
    return code.empty() || code == "XX" || code == "XJ" || code == "FA" || code == "BA" || code == "XA" ||
           code == "CD";
}

// Refuses all that NoCountingNet refuses and also BJ, FJ, IA and MA, so a datum with code IA gets
// its counting net but no highlight.
bool NoHighlight(const std::string& code)
{
    static const char* const codes[] = {"XX", "BJ", "FJ", "XJ", "XA", "FA", "IA", "BA", "MA", "CD"};
    if (code.empty()) return true;
    for (const char* c : codes)
        if (code == c) return true;
    return false;
}

} // namespace

// Draws the net of the datum alone first, then the differential net. The first picture is
// required, while the second is skipped if it does not exist.
void cProcessingDiederInterface::pctDiederCurrentCountingNet(int DR)
{
    // The negative test must precede the cast, which would turn -1 into a huge index.
    if (!mSurfaces.Rows || DR < 0 || static_cast<std::size_t>(DR) >= mIn.RowDatum.size()) return;
    const int i = mIn.RowDatum[static_cast<std::size_t>(DR)];
    // A 0 marks a row that holds no datum, and the upper bound keeps k inside the datum arrays.
    if (i < 1 || i > ne) return;
    const auto k = static_cast<std::size_t>(i);
    // The caption names the datum drawn (row DR), whichever row is current.
    if (mDisplay) mDisplay->ShowCountingDatum(DatumId(i));

    // Individual counting net.
    forms::PictureBox* pct0 = CountingNetPicture(0);
    if (!pct0) return;
    // The net has to be initialised before oSelNet[0] is dereferenced below. Geometry slots run
    // one ahead of the small nets: oSelNet[0] goes with NetGeometry[1] and mask slot 1, since slot
    // 0 belongs to the result net.
    pctDiederInitialiseSelNet(0);
    ::Picture& pic0 = pct0->Surface();
    pic0.AutoRedraw(true);
    pic0.DrawWidth(1);
    cStereonet& d0 = *oSelNet[0];
    std::array<float, NodeCount + 1> single{}, diff{};
    std::vector<float> deviations(static_cast<std::size_t>(ne) + 1, 0.0f);
    const float radius1 = NetGeometry[1].Radius;
    const auto corners = [&](forms::PictureBox& pct, int slot) { MaskOutsideNet(pct, slot); };
    // For these codes the grid is plotted from the zeroed array and neither count nor datum is
    // drawn.
    if (NoCountingNet(mIn.SenseCode[k])) {
        pic0.FillStyle(vb::vbFSTransparent);
        DiederPlotCountingGrid(1, pct0, single);
    } else {
        // Giving i twice limits the count to this one datum; the result in single is what the grid
        // plot reads.
        GcalcNew(single, diff, deviations, 1, i, i);
        d0.GraphicGroupOpening("Counting-grid");
        DiederPlotCountingGrid(1, pct0, single);
        d0.GraphicGroupClosing();
        d0.GraphicLineColor(mSettings.Graphics.Longs[3]);
        d0.GraphicDrawWidth(mSettings.Graphics.Singles[3]);
        d0.DrawNetBorder(true, false);
        // Masking the area outside the circle can cover part of the border line, so the border is
        // drawn again afterwards. Exports skip the mask and keep the first border.
        if (!mExports.Any()) {
            corners(*pct0, 1);
            d0.DrawNetBorder(true, false);
        }
        pic0.FillStyle(vb::vbFSTransparent);

        // The datum itself in black, its auxiliary plane in grey.
        d0.NetDisplayPoles(mSettings.Net.DisplayPoles);
        d0.NetDisplayGreatCircles(mSettings.Net.DisplayGreatCircles);
        d0.NetDisplaySlipDirections(mSettings.Net.DisplaySlipDirections);
        // Sized from the radius, so the symbols keep their proportion when the net is resized.
        d0.SymbolSize(radius1 / 20.0f);
        pic0.DrawWidth(2);
        d0.GraphicDrawWidth(1.5f);
        d0.GraphicGroupOpening("Principal-plane");
        d0.NetPlotData(mIn.DataType[k], mIn.PlaneDip[k], mIn.PlaneDipDir[k], mIn.LinePlunge[k], mIn.LineAzimuth[k],
                       mIn.SenseCode[k], 0);
        d0.GraphicGroupClosing();
        const int type = mIn.DataType[k];
        // Type 4 and types from 8 upwards get no auxiliary plane.
        if (type == 1 || type == 2 || type == 3 || type == 5 || type == 6 || type == 7) {
            float dipa = 0, dira = 0, plungea = 0, azimutha = 0;
            std::string fslipm, fslipa;
            // Only the first letter of the sense code is passed. The auxiliary plane is then
            // plotted with the sense returned in fslipa, not with that of the datum.
            oSub.AuxilliaryPlaneFromMovementPlane(mIn.PlaneDip[k], mIn.PlaneDipDir[k], mIn.LinePlunge[k],
                                                  mIn.LineAzimuth[k], mIn.SenseCode[k].substr(0, 1), fslipm, dipa, dira,
                                                  plungea, azimutha, fslipa);
            d0.GraphicGroupOpening("Auxilliary-plane");
            d0.NetPlotData(type, dipa, dira, plungea, azimutha, fslipa, 0x808080);
            d0.GraphicGroupClosing();
        }
        pic0.DrawWidth(1);
        if (mSettings.Net.DisplayPBTaxes) {
            pic0.FillStyle(vb::vbFSTransparent);
            pic0.DrawWidth(2);
            if (AxesShown(i)) {
                d0.SymbolSize(radius1 / 20.0f);
                d0.GraphicGroupOpening("Kinematic");
                if (mSettings.Net.DisplayPaxis) d0.PlotData("L", mIn.PaxisPlunge[k], mIn.PaxisAzimuth[k], 4, 0);
                if (mSettings.Net.DisplayBaxis) d0.PlotData("L", mIn.BaxisPlunge[k], mIn.BaxisAzimuth[k], 5, 0);
                if (mSettings.Net.DisplayTaxis) d0.PlotData("L", mIn.TaxisPlunge[k], mIn.TaxisAzimuth[k], 6, 0);
                if (mSettings.Net.DisplaySHmax) d0.plotSH("max", static_cast<float>(mIn.DataSHmax[k]), 0);
                if (mSettings.Net.DisplayShmin) d0.plotSH("min", static_cast<float>(mIn.DataShmin[k]), 0);
                d0.GraphicGroupClosing();
            }
        }
    }
    pic0.AutoRedraw(false);
    CloseVectorTexts(d0, 2);

    // Differential counting net: how far the datum lies from the count of all data.
    forms::PictureBox* pct1 = CountingNetPicture(1);
    if (pct1) {
        pctDiederInitialiseSelNet(1);
        ::Picture& pic1 = pct1->Surface();
        pic1.AutoRedraw(true);
        pic1.DrawWidth(1);
        cStereonet& d1 = *oSelNet[1];
        // With a single datum the count of all data is the count of that datum, so there is no
        // difference to show and the net stays without a grid.
        if (ne >= 2) {
            std::array<float, NodeCount + 1> differences{};
            // mOut.Gcount must already hold the count of all data, so the main calculation has to
            // run before this method.
            GcalcNew(mOut.Gcount, differences, deviations, 2, i, i);
            DiederPlotCountingGrid(2, pct1, differences);
            d1.GraphicLineColor(mSettings.Graphics.Longs[3]);
            d1.GraphicDrawWidth(mSettings.Graphics.Singles[3]);
            d1.DrawNetBorder(true, false);
            if (!mExports.Any()) {
                corners(*pct1, 2);
                d1.DrawNetBorder(true, false);
            }
        }
        pic1.AutoRedraw(false);
        CloseVectorTexts(d1, 3);
    }
    if (auto* bar = mSurfaces.Progress) bar->Visible(false);
}

// --- The result net and the grid rows -----------------------------------------------------------

void cProcessingDiederInterface::NetHighlightData(forms::PictureBox& pctNet, int HighlightedDataRow)
{
    // Keeps the red mark out of exported drawings.
    if (mExports.Any()) return;
    if (HighlightedDataRow < 0 || static_cast<std::size_t>(HighlightedDataRow) >= mIn.RowDatum.size()) return;
    const int i = mIn.RowDatum[static_cast<std::size_t>(HighlightedDataRow)];
    if (i < 1 || i > ne) return;
    const auto k = static_cast<std::size_t>(i);
    ::Picture& pic = pctNet.Surface();
    // In the Visual Basic sense, drawing with AutoRedraw off goes onto the visible surface and not
    // into the stored image, so the highlight lies over the net without becoming part of it.
    pic.AutoRedraw(false);
    if (NoHighlight(mIn.SenseCode[k])) return;
    cStereonet& net = *oResultNet;
    // The wider lines are temporary. Both widths are set back from the settings after the plot, so
    // a return added in between would leave later drawing thick.
    net.GreatCircle_LineWidth = 2;
    net.SlipArrow_LineWidth(2);
    int symbol = 1;
    // With faults treated as joints, the tangent is plotted with XX in place of the datum's own
    // code, and the plane as type 4 whatever its real type. In both branches types from 8 upwards
    // skip the tangent.
    if (mOptions.FaultsAsMJoint) {
        if (mIn.DataType[k] < 8 && mSettings.Net.TangentLineation)
            net.plotTangent(mIn.PlaneDip[k], mIn.PlaneDipDir[k], mIn.LinePlunge[k], mIn.LineAzimuth[k], "XX", symbol,
                            kRed);
        else
            net.NetPlotData(4, mIn.PlaneDip[k], mIn.PlaneDipDir[k], mIn.LinePlunge[k], mIn.LineAzimuth[k],
                            mIn.SenseCode[k], kRed);
    } else {
        if (mIn.DataType[k] < 8 && mSettings.Net.TangentLineation)
            net.plotTangent(mIn.PlaneDip[k], mIn.PlaneDipDir[k], mIn.LinePlunge[k], mIn.LineAzimuth[k],
                            mIn.SenseCode[k], symbol, kRed);
        else
            net.NetPlotData(mIn.DataType[k], mIn.PlaneDip[k], mIn.PlaneDipDir[k], mIn.LinePlunge[k], mIn.LineAzimuth[k],
                            mIn.SenseCode[k], kRed);
    }
    net.SlipArrow_LineWidth(mSettings.Graphics.Singles[8]);
    net.GreatCircle_LineWidth = mSettings.Graphics.Singles[10];
    if (mSettings.Net.DisplayPBTaxes && !mOptions.FaultsAsMJoint) {
        if (AxesShown(i)) {
            net.GraphicDrawWidth(2);
            net.SH_LineWidth(2);
            net.SymbolSize(NetGeometry[0].Radius / 30.0f);
            // The numbers 4, 5 and 6 for P, B and T are those used on the counting net, which
            // keeps the axes alike on both.
            if (mSettings.Net.DisplayPaxis) net.PlotData("L", mIn.PaxisPlunge[k], mIn.PaxisAzimuth[k], 4, kRed);
            if (mSettings.Net.DisplayBaxis) net.PlotData("L", mIn.BaxisPlunge[k], mIn.BaxisAzimuth[k], 5, kRed);
            if (mSettings.Net.DisplayTaxis) net.PlotData("L", mIn.TaxisPlunge[k], mIn.TaxisAzimuth[k], 6, kRed);
            if (mSettings.Net.DisplaySHmax) net.plotSH("max", static_cast<float>(mIn.DataSHmax[k]), kRed);
            if (mSettings.Net.DisplayShmin) net.plotSH("min", static_cast<float>(mIn.DataShmin[k]), kRed);
            net.SH_LineWidth(mSettings.Graphics.Singles[12]);
        }
        net.SymbolSize(NetGeometry[0].Radius / 30.0f);
    }
    // A datum of zero weight is not marked in the triangle.
    if (mSettings.Net.DisplayFrohlichTriangle && mIn.DataWeight[k] != 0.0f)
        net.PlotFrohlich(static_cast<float>(mIn.PaxisPlunge[k]), static_cast<float>(mIn.BaxisPlunge[k]),
                         static_cast<float>(mIn.TaxisPlunge[k]), kRed, false, true, false);
    pic.DrawWidth(1);
}

// Turns a point of the picture into plunge and azimuth, using the centre and radius of slot 0, the
// result net.
void cProcessingDiederInterface::NetCoordinates(float Xcoord, float Ycoord, float& Pl, float& Az)
{
    oResultNet->LineOrientation(NetGeometry[0].Cx, NetGeometry[0].Cy, NetGeometry[0].Radius, Xcoord, Ycoord, Pl, Az);
}

// Returns the grid row of the nearest datum, or 0 if none lies closer than the threshold, which is
// an angle in degrees. A successful pick also highlights the row.
int cProcessingDiederInterface::ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance)
{
    // Points outside the net circle pick nothing.
    const NetSlot& g = NetGeometry[0];
    const float dx = Xcoord - g.Cx, dy = Ycoord - g.Cy;
    // Comparing squares avoids a root, and a point exactly on the circle still counts: with radius
    // 100, offsets 60 and 80 give 10000, which is not greater. The negated test also rejects a
    // radius that is not a number.
    if (!(g.Radius > 0.0f) || dx * dx + dy * dy > g.Radius * g.Radius) return 0;
    float pl = 0, az = 0;
    NetCoordinates(Xcoord, Ycoord, pl, az);
    DirectionCosines v{};
    oSub.cart(pl, az, v);
    // Starting at 90 caps the search, so a larger threshold changes nothing. The strict
    // comparisons below let the lower-numbered datum win a tie.
    float best = 90.0f;
    int nearest = 0;
    const auto angleTo = [&](float plunge, float azimuth, bool pole) {
        DirectionCosines w{};
        oSub.cart(plunge, azimuth, w);
        // Planes are given by dip and dip direction, so the vector is replaced by the pole before
        // the angle is measured.
        if (pole) oSub.polevec(w, w);
        float a = 0;
        oSub.AngleVector(v, w, a);
        return a;
    };
    for (int i = 1; i <= ne; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // 180 is beyond reach of the tests below, so a datum with none of its elements displayed
        // cannot be picked.
        float d = 180.0f;
        // Type 8 is measured by its line alone, and the display settings are not consulted.
        if (mIn.DataType[k] == 8) {
            // Two zeros are taken as no reading, the state in which the intake leaves an empty
            // orientation.
            if (mIn.LinePlunge[k] == 0.0f && mIn.LineAzimuth[k] == 0.0f) continue;
            d = angleTo(mIn.LinePlunge[k], mIn.LineAzimuth[k], false);
            if (d < TresholdDistance && d < best) {
                best = d;
                nearest = i;
            }
            continue;
        }
        if (mIn.PlaneDip[k] == 0.0f && mIn.PlaneDipDir[k] == 0.0f) continue;
        // The distance to the great circle follows from the pole: a point 70 degrees from the pole
        // is 20 from the plane, and one at 90 lies on it. With tangent lineation the angle to the
        // pole itself is used.
        const float a = angleTo(mIn.PlaneDip[k], mIn.PlaneDipDir[k], true);
        float planeDistance = 180.0f;
        if (mSettings.Net.TangentLineation)
            planeDistance = a;
        else if (mSettings.Net.DisplayGreatCircles)
            planeDistance = std::fabs(90.0f - a);
        // From here d shrinks to the nearest element that is switched on; the plane distance takes
        // part only if great circles are displayed.
        if (mSettings.Net.DisplayGreatCircles && planeDistance < d) d = planeDistance;
        if (mSettings.Net.DisplayPoles && a < d) d = a;
        if (mSettings.Net.DisplayPBTaxes) {
            // Absent axes (plunge -1) are not there to be found.
            const auto axis = [&](bool shown, int plunge, int azimuth) {
                if (!shown || plunge == -1) return;
                const float t = angleTo(static_cast<float>(plunge), static_cast<float>(azimuth), false);
                if (t < d) d = t;
            };
            axis(mSettings.Net.DisplayPaxis, mIn.PaxisPlunge[k], mIn.PaxisAzimuth[k]);
            axis(mSettings.Net.DisplayBaxis, mIn.BaxisPlunge[k], mIn.BaxisAzimuth[k]);
            axis(mSettings.Net.DisplayTaxis, mIn.TaxisPlunge[k], mIn.TaxisAzimuth[k]);
        }
        if (mSettings.Net.PlotData && d < TresholdDistance && d < best) {
            best = d;
            nearest = i;
        }
    }
    if (nearest == 0) return 0;
    // Goes back from datum to grid row. NetHighlightData maps the row to the same datum again
    // through RowDatum, and the row is returned even if there is no picture to draw on.
    const int row = mIn.DataRowIndex[static_cast<std::size_t>(nearest)];
    if (forms::PictureBox* p = StereonetPicture(0)) NetHighlightData(*p, row);
    return row;
}
