/*
 * Connects the P-B-T engine to its worksheet and turns its results into the texts the tab shows.
 * TransferForm hands over the pictures, the display and the link that other members use. Options
 * stores the method settings and weighs the held data again at once. Texts formats the numbers of
 * a result without touching the tab. The small display members pass values on and do nothing on
 * the tab while no display is set.
 */
#include "engines/cProcessingPBTInterface.h"

#include "engines/mEngineCommon.h"

#include <cmath>

#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Control.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

cProcessingPBTInterface::cProcessingPBTInterface()
    : oStereonet(std::make_unique<cStereonet>()), oStereonetSH(std::make_unique<cStereonet>()),
      oStereonetAxes(std::make_unique<cStereonet>())
{
}

cProcessingPBTInterface::~cProcessingPBTInterface() = default;

// The engine takes ownership of the display and destroys the one it held before. The link is kept
// only as a pointer, so the worksheet's link must outlive its use here.
void cProcessingPBTInterface::TransferForm(const PbtSurfaces& surfaces, std::unique_ptr<cPbtTabDisplay> display,
                                           cProcessingSheetLink& link)
{
    mSurfaces = surfaces;
    mDisplay = std::move(display);
    mLink = &link;
}

// --- Settings ------------------------------------------------------------------------------------

void cProcessingPBTInterface::Options(const ProcessingOptionValues& o)
{
    mOptions = o;
    Reweigh(mInput, o.WeightingMode, o.Weighting);
    // The weighting is copied back from mInput and not from the options, because Reweigh can
    // replace the mode, as it does with a focal mechanism among the data.
    bWeighting = mInput.Weighting;
    intWeightingMode = mInput.WeightingMode;
    // The data held now weigh as a read with these settings would have them.
    if (mReadWith) mReadWith = CurrentReadSettings();
}

void cProcessingPBTInterface::Subsets(int i, int n)
{
    // A set number of 4 or more is dropped silently, while a negative one gets through to Slot,
    // which throws.
    if (i >= 4) return;
    intSubsets.at(Slot(i, 3)) = n;
}

// --- Worksheet access ----------------------------------------------------------------------------

forms::PictureBox* cProcessingPBTInterface::PbtPicture(int index) const
{
    if (index < 0 || index > 4) throw std::out_of_range("subscript out of range");
    return mSurfaces.Pictures[static_cast<std::size_t>(index)];
}

PbtShownTexts PbtShownResults::Texts() const
{
    constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;
    // A value that is not present gives an empty text, so a missing statistic differs from one
    // that is 0.
    const auto shown = [](const std::optional<float>& v, int decimals) {
        return v ? Shown(*v, decimals) : std::string();
    };
    cOrvaneFunctions fn;
    PbtShownTexts t;
    if (n) t.n = std::to_string(*n);
    for (std::size_t k = 0; k < 3; ++k) {
        if (const auto& a = Sigma[k])
            t.Sigma[k] = fn.StringFormatDecimalFromSng(a->Plunge, 2, 0) + "/" +
                         fn.StringFormatDecimalFromSng(a->Azimuth, 3, 0);
        t.AxisSD[k] = shown(AxisCone[k], ConeDecimals);
    }
    t.DevMean = shown(DevMean, 1);
    t.DevSD = shown(DevSD, 1);
    t.DevMax = shown(DevMax, 1);
    if (R) t.R = mOrvaneMain::SingleToLocaleString(*R);
    if (Quality) {
        const PbtShownQuality& q = *Quality;
        t.Quality = {Shown(q.Share, 2), Shown(q.CLw, 2), Shown(q.DTw, 2), q.QRw,
                     Shown(q.Plen, 2), Shown(q.Slen, 2), q.QRt};
    }
    if (Regime) {
        t.Regime = Regime->Code;
        t.SHmax = RegimeAzimuthText(Regime->SHmax);
        t.Shmin = RegimeAzimuthText(Regime->Shmin);
        t.RPrime = Regime->RPrime.Text();
    } else if (Cleared) {
        // After a clearing without a regime only this text becomes "0", while the other regime
        // texts stay empty. A regime that is present takes precedence over Cleared.
        t.Shmin = "0";
    }
    t.SHmaxSD = shown(SHmaxSD, 1);
    t.RegimeWords = RegimeWords;
    return t;
}

void cProcessingPBTInterface::ShowStatisticsReport(const std::string& text)
{
    // The text is kept before it is shown, so StatisticsReport() returns it even without a
    // display.
    mStatisticsReport = text;
    if (mDisplay) mDisplay->ShowStatisticsReport(text);
}

void cProcessingPBTInterface::Caption(PbtValueLabel label, const std::string& text) const
{
    if (mDisplay) mDisplay->ShowValue(label, text);
}

void cProcessingPBTInterface::ShowInitialCount(const std::string& text)
{
    // The engine computes with this copy, so it is set whether or not a display can show the text.
    mInitialCountBox = text;
    if (mDisplay) mDisplay->ShowInitialCount(text);
}

void cProcessingPBTInterface::BackColor(PbtValueLabel label, int colour) const
{
    if (mDisplay) mDisplay->ColourValue(label, colour);
}

void cProcessingPBTInterface::SetCellBold(int row, int col, bool bold) const
{
    mEngineCommon::SetCellBold(mSurfaces.Rows, row, col, bold);
}
