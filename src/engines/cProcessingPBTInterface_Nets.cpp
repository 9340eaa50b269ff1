#include "engines/cProcessingPBTInterface.h"

#include "engines/mSHUncertainty.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

namespace {

struct AxisNet {
    const char* title;
    const char* group;
    const char* suffix;
};
constexpr AxisNet kAxisNets[4] = {
    {"", "", ""}, {"p axis", "p-axis", "_p-axis"}, {"b axis", "b-axis", "_b-axis"}, {"t axis", "t-axis", "_t-axis"}};

}  // namespace

void cProcessingPBTInterface::PBTDrawPBT(int Gr)
{
    const bool vector = mExports.Any();
    // Without data the nets stay as they are; an export still receives empty nets.
    if (nd <= 0 && !vector) return;
    cStereonet& d = *oStereonetAxes;
    const auto handSwitches = [&] {
        d.SetExports(mExports);
    };
    handSwitches();
    d.FilePathName(mContext.FilePathName);
    d.GraphicFileName(mContext.GraphicFileName);
    const std::vector<float>* pls[] = {nullptr, &mInput.PPlunge, &mInput.BPlunge, &mInput.TPlunge};
    const std::vector<float>* azs[] = {nullptr, &mInput.PAzimuth, &mInput.BAzimuth, &mInput.TAzimuth};
    for (int i = 1; i <= 3; ++i) {
        if (Gr != -1 && Gr != i) continue;
        auto* pct = PbtPicture(i);
        if (!pct) continue;
        const AxisNet& v = kAxisNets[i];
        const auto s = static_cast<std::size_t>(i);
        // Each net starts and closes a text of its own.
        handSwitches();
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
            d.GraphicGroupOpening(std::string(v.group) + "_" + DatumId(j));
            if (solution) {
                d.ObjectID(d.GroupID() + v.suffix);
                d.PlotData("L", (*pls[i])[k], (*azs[i])[k], 3 + i, colour);
            }
            d.GraphicGroupClosing();
        }
        d.GraphicGroupClosing();
        const int overlay = mSettings.Stress.DefaultColor ? 255 : 0;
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
            if (!mResult.AxisCluster[s]) {
                pic.DrawWidth(2);
                d.GraphicDrawWidth(1.0f);
                if (mResult.AxisIpl[s] != 0.0f || mResult.AxisIaz[s] != 0.0f) {
                    pic.DrawStyle(2);
                    pic.DrawWidth(2);
                    d.GraphicDrawStyle(1);
                    d.GraphicDrawWidth(1.5f);
                    d.DrawGreatCircle("L", mResult.AxisIpl[s], mResult.AxisIaz[s], overlay, 90);
                    pic.DrawStyle(0);
                    pic.DrawWidth(1);
                    d.GraphicDrawStyle(0);
                }
            }
            d.GraphicGroupClosing();
        }
        d.DrawNetBorder(true, false);
        pic.AutoRedraw(false);
        cStereonet* drawers[] = {&d};
        const int slots[] = {i};
        mSHUncertainty::CloseTexts(mExports, drawers, slots,
                                   {strEPSgraphic, strDXFgraphic, strSVGgraphic});
    }
    if (auto* bar = mSurfaces.Progress) bar->Visible(false);
}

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
