#include "engines/cProcessingPBTInterface.h"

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
    bool focal = false;
    for (int i = 1; i <= nd && static_cast<std::size_t>(i) < DatumType.size(); ++i) {
        const float t = DatumType[static_cast<std::size_t>(i)];
        if (t == 5.0f || t == 6.0f || t == 7.0f) focal = true;
    }
    // Focal mechanisms are weighted exponentially, in the stored mode and the weights alike.
    if (focal) intWeightingMode = 2;
    const int mode = focal ? 2 : WeightingMode;
    for (int i = 1; i <= nd && static_cast<std::size_t>(i) < Weight.size(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (!Data) {
            Weight[k] = 1.0f;
            continue;
        }
        const float w = k < WeightFactor.size() ? WeightFactor[k] : 0.0f;
        if (mode == 0)
            Weight[k] = w;
        else if (mode == 1)
            Weight[k] = w * w;
        else if (mode == 2)
            Weight[k] = static_cast<float>(std::pow(10.0, static_cast<double>(w)));
    }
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
    if (auto* l = Ctl<forms::Label>(name, index)) return l->Caption();
    if (auto* t = Ctl<forms::TextBox>(name, index)) return t->Text();
    return std::string();
}

void cProcessingPBTInterface::Caption(const char* name, int index, const std::string& text) const
{
    if (auto* l = Ctl<forms::Label>(name, index))
        l->Caption(text);
    else if (auto* t = Ctl<forms::TextBox>(name, index))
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
    forms::Grid* g = Grid();
    if (!g || row < 0 || row >= g->Rows() || col < 0 || col >= g->Cols()) return;
    if (g->Format(row, col).bold == bold) return;
    // A move made to format a cell is no user move: the grid's cell events stay quiet.
    const bool events = g->RaiseCellEventsFromCode();
    const int fill = g->FillStyle();
    g->RaiseCellEventsFromCode(false);
    g->FillStyle(forms::flexFillSingle);
    g->Row(row);
    g->Col(col);
    g->CellFontBold(bold);
    g->FillStyle(fill);
    g->RaiseCellEventsFromCode(events);
}

void cProcessingPBTInterface::RestoreCell(int row, int col) const
{
    forms::Grid* g = Grid();
    if (!g) return;
    const bool events = g->RaiseCellEventsFromCode();
    g->RaiseCellEventsFromCode(false);
    if (row >= 0 && row < g->Rows()) g->Row(row);
    if (col >= 0 && col < g->Cols()) g->Col(col);
    g->RaiseCellEventsFromCode(events);
}
