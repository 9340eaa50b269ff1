#include "engines/cProcessingPBTInterface.h"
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

void cProcessingPBTInterface::Weighting(int WeightingMode, bool Data)
{
    bWeighting = Data;
    intWeightingMode = WeightingMode;
    // Focal mechanisms are weighted exponentially, in the stored mode and the weights alike.
    const bool focal = mEngineCommon::HasFocalMechanism(DatumType, nd);
    if (focal) intWeightingMode = 2;
    mEngineCommon::Reweigh(Weight, WeightFactor, nd, focal ? 2 : WeightingMode, Data);
    // The axis lists carry their datum's weight.
    for (int s = 1; s <= 3; ++s)
        for (int j = 1; j <= nAxes[static_cast<std::size_t>(s)]; ++j) {
            const auto sj = static_cast<std::size_t>(s), jj = static_cast<std::size_t>(j);
            const auto datum = static_cast<std::size_t>(AxisDatum[sj][jj]);
            if (datum < Weight.size()) AxisW[sj][jj] = Weight[datum];
        }
}

void cProcessingPBTInterface::Subsets(int i, int n)
{
    if (i >= 4) return;
    intSubsets.at(Slot(i, 3)) = n;
}

// --- Worksheet access ----------------------------------------------------------------------------

forms::Grid* cProcessingPBTInterface::Grid() const { return Ctl<forms::Grid>("DataNew"); }

std::string cProcessingPBTInterface::Caption(const char* name, int index) const
{
    auto* c = Ctl<forms::Control>(name, index);
    if (auto* l = dynamic_cast<forms::Label*>(c)) return l->Caption();
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) return t->Text();
    return std::string();
}

void cProcessingPBTInterface::Caption(const char* name, int index, const std::string& text) const
{
    mShown.Caption(name, index, text);
    auto* c = Ctl<forms::Control>(name, index);
    if (auto* l = dynamic_cast<forms::Label*>(c))
        l->Caption(text);
    else if (auto* t = dynamic_cast<forms::TextBox*>(c))
        t->Text(text);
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
