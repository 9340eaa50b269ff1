#include "engines/cProcessingPBTInterface.h"

#include "engines/mEngineCommon.h"

#include <cmath>

#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Control.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

cProcessingPBTInterface::cProcessingPBTInterface()
    : oStereonet(std::make_unique<cStereonet>()), oStereonetSH(std::make_unique<cStereonet>()),
      oStereonetAxes(std::make_unique<cStereonet>())
{
}

cProcessingPBTInterface::~cProcessingPBTInterface() = default;

void cProcessingPBTInterface::TransferForm(forms::Form& fForm, cProcessingSheetLink& link)
{
    fProcessingSheet = &fForm;
    mLink = &link;
}

// --- Settings ------------------------------------------------------------------------------------

void cProcessingPBTInterface::Options(const ProcessingOptionValues& o)
{
    mOptions = o;
    Reweigh(mInput, o.WeightingMode, o.Weighting);
    bWeighting = mInput.Weighting;
    intWeightingMode = mInput.WeightingMode;
    // The data held now weigh as a read with these settings would have them.
    if (mReadWith) mReadWith = CurrentReadSettings();
}

void cProcessingPBTInterface::Subsets(int i, int n)
{
    if (i >= 4) return;
    intSubsets.at(Slot(i, 3)) = n;
}

// --- Worksheet access ----------------------------------------------------------------------------

forms::Grid* cProcessingPBTInterface::Grid() const { return Ctl<forms::Grid>("DataNew"); }

PbtShownTexts PbtShownResults::Texts() const
{
    constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;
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
        t.Shmin = "0";
    }
    t.SHmaxSD = shown(SHmaxSD, 1);
    t.RegimeWords = RegimeWords;
    return t;
}

void cProcessingPBTInterface::ShowStatisticsReport(const std::string& text)
{
    mStatisticsReport = text;
    Caption("txtStatResults", 2, text);
}

void cProcessingPBTInterface::Caption(const char* name, int index, const std::string& text) const
{
    auto* c = Ctl<forms::Control>(name, index);
    if (auto* l = dynamic_cast<forms::Label*>(c))
        l->Caption(text);
    else if (auto* t = dynamic_cast<forms::TextBox*>(c))
        t->Text(text);
}

void cProcessingPBTInterface::ShowInitialCount(const std::string& text)
{
    mInitialCountBox = text;
    Caption("TxtPBT", 1, text);
}

void cProcessingPBTInterface::BackColor(const char* name, int index, int colour) const
{
    if (auto* c = Ctl<forms::Control>(name, index)) c->BackColor(static_cast<forms::Color>(colour));
}

void cProcessingPBTInterface::Enable(const char* name, bool enabled) const
{
    if (auto* c = Ctl<forms::Control>(name)) c->Enabled(enabled);
}

void cProcessingPBTInterface::SetCellBold(int row, int col, bool bold) const
{
    mEngineCommon::SetCellBold(Grid(), row, col, bold);
}

void cProcessingPBTInterface::RestoreCell(int row, int col) const { mEngineCommon::RestoreCell(Grid(), row, col); }
