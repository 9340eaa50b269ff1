/*
 * Draws the right-dihedron result figure, with its counting grid, data, axes, stress symbols and
 * legends, on screen or as EPS, DXF or SVG text. DiederDrawPlot leads the work and sets up the
 * result and insert drawers through pctDiederInitialise, which also records centre and radius in
 * NetGeometry. The mask, grid and scale helpers read that geometry, so set-up has to come before
 * them. Layers are painted one over another, which makes the order of calls part of the result.
 * The counting nets have a set-up of their own, and data and nodes are numbered from 1.
 */
#include "engines/DrawerSettings.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/mNetColourScale.h"

#include <cmath>

#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"

namespace {

// Colours keep red in the lowest byte and blue in the highest, the reverse of the usual RRGGBB
// notation.
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGrey = 0x808080;

// Drawing units of a number in shortest form (plain digits for whole numbers).
std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

} // namespace

// --- Net set-up -----------------------------------------------------------------------------------

void cProcessingDiederInterface::pctDiederInitialise(forms::PictureBox& pctNet, bool bInsert)
{
    // Slot 0 belongs to the result net and slot 1 to the insert; the same number indexes
    // NetGeometry.
    const int s = bInsert ? 1 : 0;
    ::Picture& pic = pctNet.Surface();
    // During an export the picture is neither cleared nor rescaled, so what the screen shows
    // survives while the drawer writes its text.
    if (!mExports.Any()) {
        pic.AutoRedraw(true);
        pctNet.BackColor(static_cast<forms::Color>(PictureBackColor()));
        pic.Cls();
        pic.ScaleMode(vb::vbPixels);
    }
    // Measured only after the scale mode is set to pixels, because the centre and radius are taken
    // straight from the scale width and height.
    NetGeometry[s] = InitialiseGeometry(pic.ScaleWidth(), pic.ScaleHeight(), bInsert);
    cStereonet& d = bInsert ? *oInsertNet : *oResultNet;
    d.TransferPicture(&pic);
    d.NetCx(NetGeometry[s].Cx);
    d.NetCy(NetGeometry[s].Cy);
    d.NetRadius(NetGeometry[s].Radius);
    HandNetSettings(d, mSettings);
    HandStressColours(d, mSettings);
    HandRoseSettings(d, mSettings);
    d.ColorByFrohlich(mSettings.Subsets.ColorByFrohlich);
    d.FrohlichBackColor(mSettings.Net.FrohlichBackColor);
    CopyGraphicSlots(d);
    d.InitialiseNetGraphic();
    // The insert gets no net here, since it carries only a stress symbol, focal mechanism or SH
    // figure.
    if (!bInsert) d.DrawNet(true, mSettings.Net.NetGrid, mSettings.Net.NetGridColor);
    // Symbols grow with the net at 4 percent of its radius: a radius of 200 gives size 8.
    d.SymbolSize(d.NetRadius() / 200.0f * 8.0f);
}

void cProcessingDiederInterface::pctDiederInitialiseSelNet(int n)
{
    forms::PictureBox* P = CountingNetPicture(n);
    if (!P || n < 0 || n > 1) return;
    // DiederPlotCountingGrid finds this radius again under the same number: it takes intNet = n +
    // 1 and draws with oSelNet[intNet - 1].
    const int s = n + 1;
    cStereonet& D = *oSelNet[static_cast<std::size_t>(n)];
    ::Picture& pic = P->Surface();
    if (!mExports.Any()) {
        pic.AutoRedraw(true);
        pic.Cls();
        P->BackColor(static_cast<forms::Color>(PictureBackColor()));
        pic.ScaleMode(vb::vbPixels);
    }
    NetGeometry[s] = SelNetGeometry(pic.ScaleWidth(), pic.ScaleHeight());
    D.NetCx(NetGeometry[s].Cx);
    D.NetCy(NetGeometry[s].Cy);
    D.NetRadius(NetGeometry[s].Radius);
    HandNetSettings(D, mSettings);
    D.TransferPicture(&pic);
    D.InitialiseNetGraphic();
    D.SymbolSize(NetGeometry[s].Radius / 30.0f);
    CopyGraphicSlots(D);
    // The export flags are handed over before the net and its border are drawn, so that both are
    // drawn with them set.
    D.SetExports(mExports);
    D.InitialiseNetGraphic();
    D.DrawNet(true, false, mSettings.Net.NetGridColor);
    D.DrawNetBorder(true, false);
}

void cProcessingDiederInterface::CopyGraphicSlots(cStereonet& d) const
{
    HandGraphicSlots(d, mSettings.Graphics, 29);
}

// Paints the picture outside the net circle of a slot in the picture background, row by row of
// pixels, whatever colours were drawn there (symbols that reach past the circle are cut).
void cProcessingDiederInterface::MaskOutsideNet(forms::PictureBox& pctNet, int slot) const
{
    ::Picture& pic = pctNet.Surface();
    const NetSlot& g = NetGeometry[static_cast<std::size_t>(slot)];
    const int colour = PictureBackColor();
    const float width = pic.ScaleWidth(), height = pic.ScaleHeight();
    const float keep = pic.DrawWidth();
    // A pen one pixel wide matches the row step of 1, so a strip covers its own row and does not
    // eat into the circle. The caller's width is put back at the end.
    pic.DrawWidth(1);
    for (float y = 0.0f; y <= height; y += 1.0f) {
        const float dy = y - g.Cy;
        // Half the chord of the circle at this row, squared. With radius 100 and a row 60 from the
        // centre it is 10000 - 3600 = 6400, so half is 80 and the strips stop 80 to the left and
        // right of Cx.
        const float r2 = g.Radius * g.Radius - dy * dy;
        // Rows above, below or just touching the circle have no chord and are painted across the
        // full width; this also keeps the square root away from negative values.
        if (r2 <= 0.0f) {
            pic.Line(0.0f, y, width, y, colour);
            continue;
        }
        const float half = std::sqrt(r2);
        // The limits 0 and width hold the strips inside the picture where the circle reaches past
        // its side.
        pic.Line(0.0f, y, std::max(0.0f, g.Cx - half), y, colour);
        pic.Line(std::min(width, g.Cx + half), y, width, y, colour);
    }
    pic.DrawWidth(keep);
}

// --- Result drawing -------------------------------------------------------------------------------

int cProcessingDiederInterface::DatumColour(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    if (mSettings.Subsets.ColorByFrohlich) {
        // A plunge of -1 marks an axis without a value. If one of the three is missing there is no
        // colour to mix, and the datum is drawn black.
        if (mIn.PaxisPlunge[k] != -1 && mIn.BaxisPlunge[k] != -1 && mIn.TaxisPlunge[k] != -1) {
            const auto part = [](int plunge) {
                const double s = std::sin(plunge * 3.14159265358979 / 180.0);
                // This is the squared cosine of the plunge: 0 degrees gives 1, 30 gives 0.75 and
                // 90 gives 0.
                return static_cast<float>(1.0 - s * s);
            };
            int colour = 0;
            cStereonet::FrohlichColor(part(mIn.PaxisPlunge[k]), part(mIn.BaxisPlunge[k]), part(mIn.TaxisPlunge[k]),
                                      colour);
            return colour;
        }
        return 0;
    }
    return mSettings.Net.DataColorPalette ? mIn.DataColor[k] : 0;
}

const std::string& cProcessingDiederInterface::DatumId(int i) const
{
    // The result is a reference, so the empty id for an index past the list needs an object that
    // outlives the call.
    static const std::string none;
    const auto d = static_cast<std::size_t>(i);
    return d < mIn.DataId.size() ? mIn.DataId[d] : none;
}

bool cProcessingDiederInterface::AxesShown(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    // UseAllData lifts only the activation test. A datum of zero weight or of regime "U" stays
    // hidden whatever that setting says.
    return mIn.DataWeight[k] != 0.0f &&
           (mIn.ActivationCode[k] == 0 || mIn.ActivationCode[k] == 1 || mSettings.Net.UseAllData) &&
           mIn.DataRegime[k] != "U";
}

// Paints the whole figure in layers, from the counting grid at the bottom to the texts on top. It
// needs the solution in mOut and the data in mIn to be ready, with ne as the number of data.
// Without a result picture it does nothing.
void cProcessingDiederInterface::DiederDrawPlot()
{
    forms::PictureBox* pct = StereonetPicture(0);
    if (!pct) return;
    cStereonet& net = *oResultNet;
    cStereonet& ins = *oInsertNet;
    // Both drawers need the export flags before pctDiederInitialise, which already starts their
    // graphic and draws the net.
    for (cStereonet* d : {&net, &ins}) {
        d->SetExports(mExports);
    }
    ins.Insert(true);
    net.FilePathName(mContext.FilePathName);
    net.GraphicFileName(mContext.GraphicFileName);
    ins.GraphicFileName(mContext.GraphicFileName);

    // Lateral projection: the result seen along SHmax.
    std::string rightCaption, leftCaption;
    net.LateralProjection(mSettings.Net.LateralProjection);
    if (mSettings.Net.LateralProjection) {
        // The four rotations form two opposite pairs: with SHmaxAzimuth at 120 the first and
        // fourth carry -30 and 30, the second and third -90 and 90. They are set before the net is
        // initialised, because that step draws the grid.
        const auto whole = [](double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); };
        net.RotationData(90, 0, whole(90.0 - SHmaxAzimuth), 1);
        net.RotationData(0, 90, -90, 2);
        net.RotationData(0, 90, 90, 3);
        net.RotationData(90, 0, whole(SHmaxAzimuth - 90.0), 4);
        rightCaption = "N" + Plain(SHmaxAzimuth) + "°E";
        leftCaption = "N" + Plain(SHmaxAzimuth + 180.0f) + "°E";
    }

    pctDiederInitialise(*pct, false);
    ::Picture& pic = pct->Surface();
    const bool vector = mExports.Any();
    // With no data only the empty net and its border are drawn; grid, axes and symbols would have
    // nothing to show.
    if (ne <= 0) {
        net.GraphicLineColor(mSettings.Graphics.Longs[3]);
        net.GraphicDrawWidth(mSettings.Graphics.Singles[3]);
        net.DrawNetBorder(true, false);
        // An export always receives a complete (empty) figure.
        if (vector) CloseResultTexts();
        return;
    }
    // The counting nets are blanked with each new result, except when an export runs while the
    // result net has the focus, so exporting that figure leaves them as they are.
    if (!(bStereonetHasFocus[0] && vector)) {
        for (int k = 0; k <= 1; ++k) {
            if (forms::PictureBox* sel = CountingNetPicture(k)) {
                sel->BackColor(static_cast<forms::Color>(PictureBackColor()));
                // Setting the surface's back colour erases the kept drawing too, which a clear
                // with AutoRedraw off leaves (and the control ignores an unchanged colour).
                sel->Surface().BackColor(PictureBackColor());
                sel->Surface().Cls();
            }
        }
    }
    const float sh = pic.ScaleHeight(), sw = pic.ScaleWidth();
    // One unit is 1/490 of the picture height. Offsets given in units of u therefore keep their
    // proportions: at a height of 980, 100 units are 200 pixels.
    const float u = sh / 490.0f;

    // The grid goes first so that border, data and axes lie over its discs.
    if (mSettings.Method.PlotGrid) {
        net.GraphicGroupOpening("Counting-grid");
        DiederPlotCountingGrid(0, pct, mOut.Gcount);
        net.GraphicGroupClosing();
    }
    const auto border = [&] {
        net.GraphicLineColor(mSettings.Graphics.Longs[3]);
        net.GraphicDrawWidth(mSettings.Graphics.Singles[3]);
        net.DrawNetBorder(true, false);
    };
    border();
    // The mask cuts off discs that reach past the circle but also takes the outer part of the
    // border line, hence the second border. An export is not masked.
    if (!vector) {
        MaskOutsideNet(*pct, 0);
        border();
    }
    float lastTextSize = 0.0f;
    if (mSettings.Stress.PlotHistogram && mSettings.Method.DiederHisto) {
        net.GraphicGroupOpening("Misfit_histogram");
        net.AngleHist(ne, mOut.CountingDeviation, mIn.DataWeight, "CountDev", mIn.Weighting);
        net.GraphicGroupClosing();
    }
    if (mSettings.Stress.PlotHistogram && !mSettings.Method.DiederHisto) {
        net.GraphicGroupOpening("Counting-Scale");
        if (mSettings.Method.DiederColorScale) {
            DrawColourBar(u, sh);
            lastTextSize = sh / 40.0f;
        } else {
            // The scale computes its label heights for discs lying below the centre, so the
            // hemisphere is fixed while it is drawn. The user's choice is restored straight after,
            // before any data are plotted.
            net.Hemisphere(false);
            DiederPlotCountingScale(pct);
            net.Hemisphere(mSettings.Net.Hemisphere);
        }
        net.GraphicGroupClosing();
    }

    // The roses belong to the map view and are left out of the lateral projection.
    if (!mSettings.Net.LateralProjection) {
        float freqMax = 0.0f;
        // NetRoseOrder decides which rose covers the other: 2 draws the strikes before the
        // lineaments and so beneath them, 1 draws them afterwards and on top. With other values no
        // strike rose appears.
        const auto strikeRose = [&] {
            net.GraphicGroupOpening("RoseBG_plane-strike");
            net.DrawRose(ne, mIn.PlaneStrike, mIn.DataWeight, mSettings.Rose.NetRoseColor, false, 1, freqMax);
            net.GraphicGroupClosing();
        };
        if (mSettings.Rose.NetRoseOrder == 2 && mSettings.Rose.NetRoseBG) strikeRose();
        if (mIn.LineamentCount > 0 && mSettings.Rose.NetRoseLineament) {
            net.GraphicGroupOpening("RoseBG_lineaments");
            freqMax = 0.0f;
            net.DrawRose(mIn.LineamentCount, mIn.LineamentAzimuth, mIn.LineamentLength,
                         mSettings.Rose.NetRoseLineamentColor, false, 1, freqMax);
            net.GraphicGroupClosing();
        }
        if (mSettings.Rose.NetRoseOrder == 1 && mSettings.Rose.NetRoseBG) strikeRose();
    }

    auto* bar = mSurfaces.Progress;
    // The bar is optional, and its range changes from the data count to 100 on the way. Clamping
    // keeps every value inside the range in force.
    const auto progress = [&](float v) {
        if (bar) bar->Value(std::clamp(v, bar->Min(), bar->Max()));
    };
    if (bar) {
        bar->Visible(true);
        bar->Min(0);
        bar->Max(static_cast<float>(ne));
    }

    if (mSettings.Net.PlotData) {
        net.GraphicGroupOpening(mSettings.Net.TangentLineation ? "Tangent_lineations" : "Angelier_Plot");
        net.NetDisplayPoles(mSettings.Net.DisplayPoles);
        net.NetDisplayGreatCircles(mSettings.Net.DisplayGreatCircles);
        net.NetDisplaySlipDirections(mSettings.Net.DisplaySlipDirections);
        for (int i = 1; i <= ne; ++i) {
            const auto k = static_cast<std::size_t>(i);
            if (mIn.DataWeight[k] == 0.0f) continue;
            progress(static_cast<float>(i));
            // Tangent lineations are drawn only for data types below 8; the others keep their
            // normal plot even with the setting on.
            const bool tangent = mIn.DataType[k] < 8 && mSettings.Net.TangentLineation;
            // When faults are counted as joints, every datum is plotted as type 4, and a tangent
            // plot gets "XX" in place of its sense code, so no slip sense is passed on.
            mEngineCommon::PlotDatum(net, tangent, mOptions.FaultsAsMJoint ? 4 : mIn.DataType[k], mIn.PlaneDip[k],
                                     mIn.PlaneDipDir[k], mIn.LinePlunge[k], mIn.LineAzimuth[k],
                                     tangent && mOptions.FaultsAsMJoint ? "XX" : mIn.SenseCode[k], DatumColour(i),
                                     DatumId(i));
        }
        net.GraphicGroupClosing();
    }

    // P, B and T axes follow from a slip direction, which data treated as joints do not use; the
    // SH axes in this block are dropped with them.
    if (mSettings.Net.DisplayPBTaxes && !mOptions.FaultsAsMJoint) {
        net.GraphicGroupOpening("PBT_axes");
        pic.FillStyle(vb::vbFSTransparent);
        net.GraphicDrawWidth(mSettings.Graphics.Singles[7]);
        for (int i = 1; i <= ne; ++i) {
            if (!AxesShown(i)) continue;
            const auto k = static_cast<std::size_t>(i);
            progress(static_cast<float>(i));
            const auto f = [](int degrees) { return static_cast<float>(degrees); };
            mEngineCommon::PlotPbtAxes(net, DatumId(i),
                                       {f(mIn.PaxisPlunge[k]), f(mIn.PaxisAzimuth[k]), f(mIn.BaxisPlunge[k]),
                                        f(mIn.BaxisAzimuth[k]), f(mIn.TaxisPlunge[k]), f(mIn.TaxisAzimuth[k])},
                                       {mSettings.Net.DisplayPaxis, mSettings.Net.DisplayBaxis, mSettings.Net.DisplayTaxis},
                                       static_cast<int>(mSettings.Graphics.Longs[7]));
        }
        net.GraphicGroupClosing();

        net.GraphicGroupOpening("SH_axes");
        pic.FillStyle(vb::vbFSTransparent);
        net.GraphicDrawWidth(mSettings.Graphics.Singles[7]);
        for (int i = 1; i <= ne; ++i) {
            if (!AxesShown(i)) continue;
            const auto k = static_cast<std::size_t>(i);
            progress(static_cast<float>(i));
            net.GraphicGroupOpening(DatumId(i));
            const int colour = DatumColour(i);
            if (mSettings.Net.DisplaySHmax) net.plotSH("max", static_cast<float>(mIn.DataSHmax[k]), colour);
            if (mSettings.Net.DisplayShmin) net.plotSH("min", static_cast<float>(mIn.DataShmin[k]), colour);
            net.GraphicGroupClosing();
        }
        // The SH axes used their own line width; 1 is put back before the next layers.
        pic.DrawWidth(1);
        net.GraphicGroupClosing();
    }

    // From here on the bar counts percent of the remaining steps instead of data.
    if (bar) bar->Max(100);
    progress(10);
    const int axisColour = mSettings.Stress.DefaultColor ? kRed : 0;
    if (mSettings.Stress.DrawStressAxis) {
        net.GraphicGroupOpening("Stress_axes");
        // The three principal axes take symbol numbers 7, 8 and 9.
        for (int k = 1; k <= 3; ++k) net.PlotData("L", mOut.Opls[k], mOut.Oazs[k], 6 + k, axisColour);
        net.GraphicGroupClosing();
    }

    progress(20);
    // Has to come before the symbols and the regime words: intTensorType, strTensorType and the
    // three magnitudes are used by them further down.
    cStereonet::StressTensorType(mOut.Opls[1], mOut.Opls[2], mOut.Opls[3], mOut.R, sngS1M, sngS2M, sngS3M,
                                 intTensorType, strTensorType);
    mShown.RegimeWords = strTensorType;
    if (mDisplay) mDisplay->ShowRegimeWords(mShown.Texts().RegimeWords);

    progress(30);
    // R' of the solution (slot 11): the label may since show the mean R' of the trial tensors.
    const float rPrime = mSolutionRPrime.ShownValue();
    if (mDisplay) {
        // The second colour is white on the dark ends of the scale and black between them. In
        // colour, R' 0.5 gives 50 and so white, while 1.5 gives 150 and black; in grey, white is
        // used below 1.5.
        if (mSettings.Stress.DefaultColor)
            mDisplay->ColourRPrime(oFunctions.RprimeColor(rPrime),
                                   100.0f * rPrime < 75.0f || 100.0f * rPrime > 225.0f ? 0xFFFFFFu : 0u);
        else
            mDisplay->ColourRPrime(oFunctions.RprimeGrey(rPrime), 100.0f * rPrime < 150.0f ? 0xFFFFFFu : 0u);
    }

    progress(40);
    const auto stressSymbol = [&](cStereonet& d, bool bInsert) {
        d.DrawStressSymbol(SHmaxAzimuth, ShminAzimuth, sngS1M, sngS2M, sngS3M, true, intTensorType, kBlue,
                           sngSCM, bInsert);
    };
    // The insert is cleared and set up again even if InsertStressSymbol is outside 1 to 5; it then
    // stays empty. Without an insert picture the step is passed over.
    if (forms::PictureBox* insert = StereonetPicture(1)) {
        pctDiederInitialise(*insert, true);
        ins.GraphicGroupOpening("Stress_symbol");
        if (mSettings.Stress.InsertStressSymbol == 1)
            stressSymbol(ins, true);
        else if (mSettings.Stress.InsertStressSymbol == 2)
            ins.DrawFocalMechanism(mOut.Opls, mOut.Oazs, true);
        else if (mSettings.Stress.InsertStressSymbol >= 3 && mSettings.Stress.InsertStressSymbol <= 5)
            ins.DrawStressSH(mSettings.Stress.InsertStressSymbol, SHmaxAzimuth, rPrime, true);
        ins.GraphicGroupClosing();
    }

    progress(50);
    if (mSettings.Stress.DrawStressSymbol) {
        // The subset legend takes the place of the stress symbol, so only one of them is drawn.
        // The group is closed once for both branches, and without a link it stays empty.
        if (mSettings.Net.DrawSubsetlegend) {
            net.GraphicGroupOpening("Subset_legend");
            if (mLink)
                mLink->DrawSubsetlegend(*pct, mSettings.Stress.SubsetLegendHeightPercent());
        } else {
            pic.DrawWidth(1);
            net.GraphicGroupOpening("Stress_symbol");
            stressSymbol(net, false);
        }
        net.GraphicGroupClosing();
    }

    progress(60);
    if (mSettings.Stress.DrawAxisLegend) {
        net.GraphicGroupOpening("Stress-axis_legend");
        net.DrawStressAxisLegend("CD", mSettings.Net.LegendFull, false, StressPar(), mOut.CDMeanText(), mOut.QRw,
                                 mOut.QRt);
        net.GraphicGroupClosing();
    }

    // Line colour and, for EPS, the drawing colour go back to black so that the texts below do not
    // inherit the colour of the last symbol.
    net.GraphicLineColor(0);
    if (mExports.EPS) net.EPSDrawColor(0);

    progress(70);
    if (mSettings.Net.DisplayTitle) {
        lastTextSize = sh / 30.0f;
        net.ObjectID("Diagram_title");
        net.GraphicDrawText(sw - 485.0f * u, 0.0f, "R. Dihedron", lastTextSize, 0, 20);
    }
    progress(80);
    if (mSettings.Net.DisplayDetails) {
        net.GraphicGroupOpening("Diagram_details");
        lastTextSize = sh / 40.0f;
        // The lines keep the spacing of their text at every size of the picture.
        // On screen each line ends inside the picture.
        const float t = net.TextUnit(u);
        // An export uses the fixed start 130 units from the right edge. On screen TextStartBefore
        // also receives a limit 2 units inside that edge, to keep a wide text in the picture.
        const auto start = [&](const std::string& text) {
            return mExports.Any() ? sw - 130.0f * u
                                  : net.TextStartBefore(sw - 130.0f * t, sw - 2.0f * t, text, lastTextSize);
        };
        const std::string line1 = std::string(mSettings.Net.PROJECTION ? "Wulf" : "Schmidt") +
                                  (mSettings.Net.Hemisphere ? " Upper" : " Lower");
        // The weighting mode is stored from 0 and shown from 1.
        const std::string line2 =
            mIn.Weighting ? "Weight Mode " + std::to_string(intWeightingMode + 1) : "No Weighting";
        net.GraphicDrawText(start(line1), 0.0f, line1, lastTextSize, 0, 20);
        net.GraphicDrawText(start(line2), 20.0f * t, line2, lastTextSize, 0, 20);
        // The counts grow to the left: the text ends inside the picture at any count.
        const std::string counts = "n/nt: " + std::to_string(ne) + "/" + InitialCountText();
        net.GraphicDrawText(net.TextStartBefore(sw - 120.0f * t, sw - 2.0f * t, counts, lastTextSize), 40.0f * t,
                            counts, lastTextSize, 0, 20);
        net.GraphicGroupClosing();
    }
    progress(100);
    if (mSettings.Net.LateralProjection) {
        net.GraphicDrawText(sw - 155.0f * u, 465.0f * u, "Lateral Projection", lastTextSize, 0, 20);
        net.GraphicDrawText(0.23f * sw, 55.0f * u, leftCaption, sh / 25.0f, 0, 20);
        net.GraphicDrawText(sw - 100.0f * u, 55.0f * u, rightCaption, sh / 25.0f, 0, 20);
    }
    pic.AutoRedraw(false);
    if (bar) bar->Visible(false);

    // Uncertainties need more than one datum. With a single one the export texts are closed here
    // directly; on the other path this method leaves that step to come after DiederUncertainties
    // has been entered.
    if (ne > 1)
        DiederUncertainties(mOut.Gcount);
    else
        CloseResultTexts();
}

void cProcessingDiederInterface::DrawColourBar(float u, float scaleHeight)
{
    mNetColourScale::DrawRedToBlue(*oResultNet, oFunctions, u, 0.6f, "Counting scale", scaleHeight / 40.0f);
}

void cProcessingDiederInterface::DiederPlotCountingGrid(int intNet, forms::PictureBox* pctNet,
                                                        std::span<float> counts)
{
    // Number 0 means the result net, 1 and 2 the two counting nets; other numbers and an empty
    // data set draw nothing.
    if (ne <= 0 || intNet < 0 || intNet > 2) return;
    cStereonet& d = intNet == 0 ? *oResultNet : *oSelNet[static_cast<std::size_t>(intNet - 1)];
    const float r = NetGeometry[static_cast<std::size_t>(intNet)].Radius / 200.0f;
    auto* bar = mSurfaces.Progress;
    if (bar) {
        bar->Visible(true);
        bar->Min(0);
        bar->Max(384);
    }
    const float r2 = static_cast<float>(mOrvaneMain::RoundHalfEven(r, 2));
    // Element 0 of the counts is unused. A span shorter than the node list ends the loop early
    // instead of being read past its end.
    for (int n = 1; n <= NodeCount && static_cast<std::size_t>(n) < counts.size(); ++n) {
        if (bar) bar->Value(static_cast<float>(n));
        const float plunge = oFunctions.DEG(NodePlunge[n]);
        const float azimuth = oFunctions.DEG(NodeAzimuth[n]);
        // CountClass also limits the stored value to 0 to 100, so the caller's array may change.
        // The count is read after this call for that reason: the colour scale then gets a fraction
        // between 0 and 1.
        const int cls = CountClass(counts[static_cast<std::size_t>(n)]);
        const float count = counts[static_cast<std::size_t>(n)];
        int size, colour;
        if (mSettings.Method.DiederColorScale) {
            // On the colour scale all discs are equally large and the colour alone tells the
            // count.
            size = static_cast<int>(mOrvaneMain::RoundHalfEven(12.0f * r2 + 20.0f));
            colour = oFunctions.RedToBlueColor(count / 100.0f);
        } else {
            // Here the disc size tells the count. At radius 170, r2 is 0.85; a count of 45 is
            // class 5, so the size is 4.25 + 20, rounded to 24.
            size = static_cast<int>(mOrvaneMain::RoundHalfEven(cls * r2 + 20.0f));
            colour = mSettings.Method.CountingGridColor;
        }
        if (pctNet) pctNet->Surface().FillColor(colour);
        d.ObjectID("Grid-point-" + std::to_string(n));
        d.PlotData("L", plunge, azimuth, size, colour);
    }
}

void cProcessingDiederInterface::DiederPlotCountingScale(forms::PictureBox* pctNet)
{
    // The twelve labels match classes 0 to 11 of CountClass, so both have to change together.
    if (ne <= 0 || !pctNet) return;
    static const char* const labels[] = {"0%",     "1-10%",  "10-20%", "20-30%", "30-40%", "40-50%",
                                         "50-60%", "60-70%", "70-80%", "80-90%", "90-99%", "100%"};
    cStereonet& net = *oResultNet;
    ::Picture& pic = pctNet->Surface();
    // All distances of the scale derive from the net radius: 320 gives v = 2, a row spacing of 28
    // and a first centre at y = 240.
    const float v = NetGeometry[0].Radius / 160.0f;
    if (mExports.EPS) net.GraphicDrawWidth(1);
    for (int c = 0; c <= 11; ++c) {
        const int size = static_cast<int>(mOrvaneMain::RoundHalfEven(
            static_cast<float>(mOrvaneMain::RoundHalfEven(v * c, 2)) + 20.0f));
        const float textSize = pic.ScaleHeight() / 40.0f;
        const float cx = 15.0f * v, cy = (14.0f * c + 120.0f) * v;
        // PlotData places a disc relative to the net centre, so the centre itself is moved for
        // every row. Both coordinates must be restored after the loop, or later layers would land
        // beside the net.
        net.NetCx(cx);
        net.NetCy(cy);
        pic.FillColor(mSettings.Method.CountingGridColor);
        net.PlotData("L", 15.0f, 180.0f, size, mSettings.Method.CountingGridColor);
        // The disc lies straight below the centre, where the line plunging 15 degrees to 180
        // projects; the label's top is 5v above the disc's centre.
        float discY = cy;
        {
            // The angle from the vertical is 75 degrees. The disc then lies about 0.767 radii
            // below the centre in the equal-angle projection and 0.861 in the equal-area one.
            const double p = (90.0 - 15.0) * 3.14159265358979 / 180.0;
            const double rr = mSettings.Net.PROJECTION ? std::tan(p / 2.0) : std::sqrt(2.0) * std::sin(p / 2.0);
            discY = cy + static_cast<float>(rr * net.NetRadius());
        }
        net.GraphicDrawText(40.0f * v, discY - 5.0f * v, labels[c], textSize, 0, 20);
    }
    net.NetCx(NetGeometry[0].Cx);
    net.NetCy(NetGeometry[0].Cy);
}

// Closes the vector texts of the result net (0) and the insert (1) and keeps them.
void cProcessingDiederInterface::CloseResultTexts()
{
    // The drawers and slot numbers are matched by position, so the two lists must keep the same
    // order.
    cStereonet* drawers[] = {oResultNet.get(), oInsertNet.get()};
    const int slots[] = {0, 1};
    mSHUncertainty::CloseTexts(mExports, drawers, slots,
                               {strEPSgraphic, strDXFgraphic, strSVGgraphic});
}

// Closes the vector text of one counting-net drawer into slot 2 or 3.
void cProcessingDiederInterface::CloseVectorTexts(cStereonet& d, int slot)
{
    const std::string nl = "\r\n";
    const auto s = static_cast<std::size_t>(slot);
    // Only the first format that is set gets closed, in the order EPS, EPS2, DXF, SVG. The flag is
    // then cleared on the drawer, while mExports keeps its own.
    if (mExports.EPS) {
        // This form ends as a document embedded in another one, whereas the EPS2 branch ends as a
        // file of its own with %%EOF.
        strEPSgraphic[s] = d.NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EndDocument";
        d.EPS(false);
    } else if (mExports.EPS2) {
        strEPSgraphic[s] = d.NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EOF";
        d.EPS2(false);
    } else if (mExports.DXF || mExports.DXF2) {
        // DXF is written in pairs of group code and value, so ENDSEC and EOF each need the line
        // with code 0 before them.
        strDXFgraphic[s] = d.NetDXFString() + nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
        d.DXF(false);
    } else if (mExports.SVG) {
        strSVGgraphic[s] = d.NetSVGString() + nl + "  </g>" + nl + "</svg>";
        d.SVG(false);
    }
}
