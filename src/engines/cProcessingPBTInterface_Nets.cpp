/*
 * Draws the nets of the p, b and t axes in two forms: plain with the mean axis and its cone, and
 * with subset symbols, means, nuclei and a legend after a separation. Both forms share the one
 * drawer oStereonetAxes and run the same course for each net: export switches set, picture
 * initialised, data plotted, CloseAxisNet last. The drawer keeps its settings and open groups
 * between calls, so a net sets its own sizes and each group opening needs its closing. The
 * separated form reads what ProcessSeparation stored.
 */
#include "engines/cProcessingPBTInterface.h"

#include "engines/mSHUncertainty.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

namespace {

// The axis nets 1 (p), 2 (b) and 3 (t): title, group and object suffix, and the axes of the data
// they plot.
struct AxisNet {
    const char* title;
    const char* group;
    const char* suffix;
    // Pointers to members let the constant table name a column before there is any data;
    // (mInput.*v.plunge)[k] then reads it for datum k.
    std::vector<float> PbtInput::*plunge;
    std::vector<float> PbtInput::*azimuth;
};
// Entry 0 has null member pointers and must not be used; the loops start at 1.
constexpr AxisNet kAxisNets[4] = {{"", "", "", nullptr, nullptr},
                                  {"p axis", "p-axis", "_p-axis", &PbtInput::PPlunge, &PbtInput::PAzimuth},
                                  {"b axis", "b-axis", "_b-axis", &PbtInput::BPlunge, &PbtInput::BAzimuth},
                                  {"t axis", "t-axis", "_t-axis", &PbtInput::TPlunge, &PbtInput::TAzimuth}};

// The axis nets' drawer with the export switches and the files its texts are named after.
cStereonet& AxisNetDrawer(cStereonet& d, const ExportSwitches& exports, const EngineRunContext& context)
{
    d.SetExports(exports);
    d.FilePathName(context.FilePathName);
    d.GraphicFileName(context.GraphicFileName);
    return d;
}

// The last steps of axis net k: its border, the picture's persistent drawing ended and the
// vector texts closed into slot k (see mSHUncertainty::CloseTexts).
void CloseAxisNet(cStereonet& d, ::Picture& pic, int k, const ExportSwitches& exports,
                  const mSHUncertainty::Texts& texts, bool oneEpsTrailer)
{
    // The border comes while persistent drawing is still on and the text still open, so that it
    // lies over the data and is part of both.
    d.DrawNetBorder(true, false);
    pic.AutoRedraw(false);
    cStereonet* drawers[] = {&d};
    const int slots[] = {k};
    mSHUncertainty::CloseTexts(exports, drawers, slots, texts, oneEpsTrailer);
}

}  // namespace

// Redraws the plain nets: -1 for Gr draws all three, 1 to 3 that net alone. The data axes, like
// the mean, appear only on a net marked in mResult.SigmaShown; otherwise the net keeps just its
// title and border.
void cProcessingPBTInterface::PBTDrawPBT(int Gr)
{
    const bool vector = mExports.Any();
    // Without data the nets stay as they are; an export still receives empty nets.
    if (nd <= 0 && !vector) return;
    cStereonet& d = AxisNetDrawer(*oStereonetAxes, mExports, mContext);
    for (int i = 1; i <= 3; ++i) {
        if (Gr != -1 && Gr != i) continue;
        auto* pct = PbtPicture(i);
        if (!pct) continue;
        const AxisNet& v = kAxisNets[i];
        const auto s = static_cast<std::size_t>(i);
        // Each net starts and closes a text of its own.
        d.SetExports(mExports);
        pctPBTInitialise(i, *pct, false);
        ::Picture& pic = pct->Surface();
        pic.FillStyle(1);
        d.GraphicDrawWidth(mSettings.Graphics.Singles[7]);
        d.SymbolSize(d.NetRadius() / 25.0f);
        const bool solution = mResult.SigmaShown[s];
        d.GraphicGroupOpening(v.group);
        for (int j = 1; j <= nd; ++j) {
            if (!OnAxisNets(j)) continue;
            const auto k = static_cast<std::size_t>(j);
            const int colour = DatumColour(j);
            // The object's ID below is built from GroupID, so the datum's group has to be open
            // first.
            d.GraphicGroupOpening(std::string(v.group) + "_" + DatumId(j));
            if (solution) {
                d.ObjectID(d.GroupID() + v.suffix);
                // The symbols are 4, 5 and 6 for p, b and t; NetHighlightData uses the same
                // numbers when it marks a datum.
                d.PlotData("L", (mInput.*v.plunge)[k], (mInput.*v.azimuth)[k], 3 + i, colour);
            }
            d.GraphicGroupClosing();
        }
        d.GraphicGroupClosing();
        const int overlay = mSettings.Stress.DefaultColor ? 255 : 0;
        // Text positions are given for a picture 430 high: at a height of 860, u is 2 and the
        // title starts at 10.
        const float H = pic.ScaleHeight(), u = H / 430.0f;
        d.GraphicDrawText(5.0f * u, 0.0f, v.title, H / 15.0f, 0, 20);
        if (solution) {
            d.GraphicGroupOpening(std::string(v.group) + " cone-angle");
            if (mResult.AxisCluster[s]) {
                pic.DrawWidth(1);
                d.GraphicDrawWidth(0.75f);
            }
            d.DrawSmallCircle("L", mResult.MeanAxisPl[s], mResult.MeanAxisAz[s], overlay, mResult.AxisCone[s]);
            pic.DrawWidth(3);
            d.GraphicDrawWidth(1.5f);
            d.SymbolSize(sngAxisNetRadius / 20.0f);
            d.PlotData("L", mResult.MeanAxisPl[s], mResult.MeanAxisAz[s], i + 3, overlay);
            // Axes that do not form a cluster also get a great circle, taken from AxisIpl and
            // AxisIaz. An orientation of (0, 0) counts as not given and leaves it out.
            if (!mResult.AxisCluster[s]) {
                pic.DrawWidth(2);
                d.GraphicDrawWidth(1.0f);
                if (mResult.AxisIpl[s] != 0.0f || mResult.AxisIaz[s] != 0.0f) {
                    pic.DrawStyle(2);
                    pic.DrawWidth(2);
                    d.GraphicDrawStyle(1);
                    d.GraphicDrawWidth(1.5f);
                    d.DrawGreatCircle("L", mResult.AxisIpl[s], mResult.AxisIaz[s], overlay, 90);
                    // Picture and vector text keep separate line styles, so both go back to 0; the
                    // circle's style would otherwise carry on to later lines.
                    pic.DrawStyle(0);
                    pic.DrawWidth(1);
                    d.GraphicDrawStyle(0);
                }
            }
            d.GraphicGroupClosing();
        }
        CloseAxisNet(d, pic, i, mExports, {strEPSgraphic, strDXFgraphic, strSVGgraphic}, false);
    }
    if (auto* bar = mSurfaces.Progress) bar->Visible(false);
}

// Marks an axis and draws its limiting cone on picture Index. PBTPlotNucleus centres the cone on a
// nucleus, PBTDrawSeparation on the mean of a subset.
void cProcessingPBTInterface::DrawLimitingCone(int Index, const std::string& PlotType, float PlConeAxis,
                                               float azConeAxis, int lngColor)
{
    auto* pct = PbtPicture(Index);
    if (!pct) return;
    cStereonet& d = *oStereonetAxes;
    ::Picture& pic = pct->Surface();
    d.TransferPicture(&pic);
    d.ObjectID(d.GroupID() + "_Cone-axis");
    d.PlotData(PlotType, PlConeAxis, azConeAxis, 11, lngColor);
    // The screen picture and the vector text number their line styles differently, so each gets
    // its own value.
    pic.DrawStyle(2);
    pic.DrawWidth(1);
    d.GraphicDrawStyle(1);
    d.GraphicDrawWidth(0.75f);
    d.GraphicGroupOpening(d.GroupID() + "_Cone-circle");
    // The main net has no axis set of its own: its cones take the limiting angle.
    const float angle = mSettings.Stat.AutoLimitAngle && Index >= 1 && Index <= 3
                            ? mResult.AxisCone[static_cast<std::size_t>(Index)]
                            : mSettings.Stat.LimitAngle;
    d.DrawSmallCircle(PlotType, PlConeAxis, azConeAxis, lngColor, angle);
    d.GraphicGroupClosing();
    d.GraphicDrawStyle(0);
}

// --- Separation net --------------------------------------------------------------------------------

void cProcessingPBTInterface::PBTDrawSeparation(int Index)
{
    // All three nets are redrawn with the subset symbols of the one separated set, which shows
    // where a subset's data lie on the other axes; means, nuclei and cones go on net Index alone.
    if (Index < 1 || Index > 3) return;
    cStereonet& d = AxisNetDrawer(*oStereonetAxes, mExports, mContext);
    const auto subsetsShown = [this] { return mAxisSubsets; };
    auto* separated = PbtPicture(Index);
    for (int k = 1; k <= 3; ++k) {
        auto* pct = PbtPicture(k);
        if (!pct) continue;
        d.SetExports(mExports);
        pctPBTInitialise(k, *pct, false);
        ::Picture& pic = pct->Surface();
        const auto s = static_cast<std::size_t>(k);
        const AxisNet& v = kAxisNets[k];
        d.GraphicGroupOpening("PBT_axes");
        d.SymbolSize(d.NetRadius() / 25.0f);
        d.GraphicDrawWidth(0.75f);
        for (int i = 1; i <= nd; ++i) {
            if (!OnAxisNets(i)) continue;
            const auto e = static_cast<std::size_t>(i);
            const int subset = e < mInput.DataSubset.size() ? mInput.DataSubset[e] : 0;
            // The symbol is the subset number plus one, so subset 2 has symbol 3, and 14 marks
            // data attributed to none. The legend below uses the same j + 1 and has to follow a
            // change here.
            const int symbol = subset == 0 ? 14 : subset + 1;
            const int colour = DatumColour(i);
            const std::string group = "PBT_" + DatumId(i);
            d.GraphicGroupOpening(group);
            d.ObjectID(group + v.suffix);
            d.PlotData("L", (mInput.*v.plunge)[e], (mInput.*v.azimuth)[e], symbol, colour);
            d.GraphicGroupClosing();
        }
        d.GraphicGroupClosing();
        d.GraphicGroupOpening("Mean-Orientations");
        if (k == Index) {
            d.SymbolSize(0);
            const int n = subsetsShown();
            const int meanColour = mSettings.Stress.DefaultColor ? 255 : 0;
            for (int j = 1; j <= n; ++j) {
                const auto js = static_cast<std::size_t>(j);
                const std::string number = std::to_string(j);
                if (SepCount[js] > 0.0f) {
                    d.GraphicDrawWidth(1.5f);
                    d.ObjectID("Mean-axis-" + number);
                    d.PlotData("L", SepMeanPl[js], SepMeanAz[js], 11, meanColour);
                    d.GraphicDrawWidth(0.75f);
                    d.GraphicGroupOpening("Cone-small-circle-" + number);
                    d.DrawSmallCircle("L", SepMeanPl[js], SepMeanAz[js], meanColour, SepCone[js]);
                    d.GraphicGroupClosing();
                    d.GraphicGroupOpening("Limiting-angle-" + number);
                    DrawLimitingCone(k, "l", SepMeanPl[js], SepMeanAz[js], 0xFF0000);
                    d.GraphicGroupClosing();
                }
                d.GraphicDrawStyle(2);
                d.GraphicDrawWidth(0.75f);
                d.ObjectID("Nucleus-" + number);
                d.PlotData("L", NucleusPl[js][s], NucleusAz[js][s], 11, 0xFF0000);
                d.GraphicDrawStyle(0);
            }
        }
        d.GraphicGroupClosing();

        const float H = pic.ScaleHeight();
        // Small legend text is sized from the separated net on all three pictures; a picture's own
        // height serves when that net is missing.
        const float Hs = separated ? separated->Surface().ScaleHeight() : H;
        const float u = H / 430.0f;
        d.GraphicGroupOpening("Legend");
        d.ObjectID("Title");
        d.GraphicDrawText(315.0f * u, 0.0f, v.title, H / 17.0f, 0, 20);
        d.GraphicDrawText(5.0f * u, 0.0f, "Subsets", Hs / 35.0f, 0, 20);
        d.GraphicGroupOpening("Symbols");
        const int n = subsetsShown();
        const auto row = [&](int j, float x, int kind, const std::string& label) {
            d.GraphicDrawStyle(0);
            d.ObjectID("Symbol-" + std::to_string(j));
            // Rows lie 19 units apart: at a height of 860 u is 2, so row 3 has its symbol at (57 +
            // 14) * 2 = 142 and its label at (57 + 1) * 2 = 116.
            float sx = x * u, sy = (19.0f * static_cast<float>(j) + 14.0f) * u;
            d.PlotSymbol(sx, sy, H / 60.0f, kind, 0);
            d.ObjectID("Label-" + std::to_string(j));
            d.GraphicDrawText(25.0f * u, (19.0f * static_cast<float>(j) + 1.0f) * u, label, Hs / 35.0f, 0, 20);
        };
        for (int j = 1; j <= n; ++j) row(j, 12.0f, j + 1, std::to_string(j));
        // The row for non-attributed data follows the last subset and appears only when there are
        // such data; its symbol sits 2 units further left.
        if (SepCount[0] > 0.0f) row(n + 1, 10.0f, 1, "0");
        d.GraphicGroupClosing();
        d.GraphicGroupClosing();
        // Both flavours of EPS take the first flavour's trailer here.
        CloseAxisNet(d, pic, k, mExports, {strEPSgraphic, strDXFgraphic, strSVGgraphic}, true);
    }
}
