#include "engines/cProcessingPBTInterface.h"

#include <string_view>
#include "engines/mEngineCommon.h"

#include <cmath>

#include "engines/cProcessingSheetLink.h"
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
}

void cProcessingPBTInterface::Subsets(int i, int n)
{
    if (i >= 4) return;
    intSubsets.at(Slot(i, 3)) = n;
}

// --- Worksheet access ----------------------------------------------------------------------------

forms::Grid* cProcessingPBTInterface::Grid() const { return Ctl<forms::Grid>("DataNew"); }

std::string* PbtShownResults::Field(int index)
{
    if (index >= 4 && index <= 6) return &Sigma[static_cast<std::size_t>(index - 4)];
    if (index >= 20 && index <= 26) return &Quality[static_cast<std::size_t>(index - 20)];
    if (index >= 37 && index <= 39) return &AxisSD[static_cast<std::size_t>(39 - index)];
    switch (index) {
        case 13: return &DevMean;
        case 14: return &DevSD;
        case 15: return &DevMax;
        case 16: return &n;
        case 17: return &R;
        case 18: return &RPrime;
        case 32: return &Regime;
        case 33: return &SHmax;
        case 34: return &Shmin;
        case 35: return &SHmaxSD;
        case 36: return &RPrimeSD;
        default: return nullptr;
    }
}

std::string cProcessingPBTInterface::Caption(const char* name, int index) const
{
    auto* c = Ctl<forms::Control>(name, index);
    if (auto* l = dynamic_cast<forms::Label*>(c)) return l->Caption();
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) return t->Text();
    return std::string();
}

void cProcessingPBTInterface::Caption(const char* name, int index, const std::string& text) const
{
    if (std::string_view(name) == "lblPBTValue")
        if (std::string* field = mShown.Field(index)) *field = text;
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
