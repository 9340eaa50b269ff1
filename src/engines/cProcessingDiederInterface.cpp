#include "engines/cProcessingDiederInterface.h"
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cGridData.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Step.h"

namespace pg = ProcessingGridColumns;

cProcessingDiederInterface::cProcessingDiederInterface()
    : oResultNet(std::make_unique<cStereonet>()), oInsertNet(std::make_unique<cStereonet>()),
      oSelNet{std::make_unique<cStereonet>(), std::make_unique<cStereonet>()}
{
    cGridData().LoadGrid(NodeAzimuth, NodePlunge);
}

cProcessingDiederInterface::~cProcessingDiederInterface() = default;

void cProcessingDiederInterface::TransferForm(forms::Form& fForm, cProcessingSheetLink& link)
{
    mForm = &fForm;
    mLink = &link;
}

// --- Worksheet access --------------------------------------------------------------------------


forms::Grid* cProcessingDiederInterface::Grid() const { return Ctl<forms::Grid>("DataNew"); }

forms::PictureBox* cProcessingDiederInterface::Picture(const char* name, int index) const
{
    return Ctl<forms::PictureBox>(name, index);
}

std::string* DiederShownResults::Field(const std::string& name, int index)
{
    auto at = [index](auto& list, int first) -> std::string* {
        const int i = index - first;
        return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
    };
    if (index == -1) {
        if (name == "lblDiederSelectedDataValue") return &SelectedData;
        if (name == "lblDiederValidDataValue") return &ValidData;
        if (name == "lblDiederDataAfterSeparationValue") return &DataAfterSeparation;
        if (name == "lblDiederRvalue") return &R;
        if (name == "lblDiederShminValue") return &Shmin;
        if (name == "lblDiederWSMRegimeValue") return &Regime;
        if (name == "lblDiederCDmean") return &CDmean;
        if (name == "lblDiederCDSD") return &CDSD;
        if (name == "lblDiederCDmax") return &CDmax;
        return nullptr;
    }
    if (name == "lblOrthogSigma") return at(Sigma, 1);
    if (name == "lblNbrPoints") return at(NbrPoints, 1);
    if (name == "lblCV") return at(CV, 1);
    if (name == "lblDiederQRValue") return at(Quality, 1);
    if (name == "lblDiederRPrimeValue") return index == 0 ? &RPrime : index == 1 ? &RPrimeSD : nullptr;
    if (name == "lblDiederSHmaxValue") return index == 0 ? &SHmax : index == 1 ? &SHmaxSD : nullptr;
    if (name == "lblDiederUncValue" && index % 3 == 0 && index >= 3 && index <= 9)
        return &AxisSD[static_cast<std::size_t>(index / 3 - 1)];
    return nullptr;
}

std::string cProcessingDiederInterface::Caption(const char* name, int index) const
{
    auto* c = Ctl<forms::Control>(name, index);
    if (auto* l = dynamic_cast<forms::Label*>(c)) return l->Caption();
    if (auto* t = dynamic_cast<forms::TextBox*>(c)) return t->Text();
    if (auto* f = dynamic_cast<forms::Frame*>(c)) return f->Caption();
    return std::string();
}

void cProcessingDiederInterface::Caption(const char* name, int index, const std::string& text) const
{
    if (std::string* field = mShown.Field(name, index)) *field = text;
    auto* c = Ctl<forms::Control>(name, index);
    if (auto* l = dynamic_cast<forms::Label*>(c))
        l->Caption(text);
    else if (auto* t = dynamic_cast<forms::TextBox*>(c))
        t->Text(text);
    else if (auto* f = dynamic_cast<forms::Frame*>(c))
        f->Caption(text);
}

void cProcessingDiederInterface::ShowInitialCount(const std::string& text)
{
    mInitialCountBox = text;
    Caption("txtDiederDataInitialSubsetValue", text);
}

void cProcessingDiederInterface::ShowThresholdFactor(const std::string& text)
{
    mThresholdFactorBox = text;
    Caption("txtCDTreshold", text);
}

void cProcessingDiederInterface::BackColor(const char* name, int index, int colour) const
{
    if (auto* c = Ctl<forms::Control>(name, index)) c->BackColor(static_cast<forms::Color>(colour));
}

void cProcessingDiederInterface::Enable(const char* name, bool enabled) const
{
    if (auto* c = Ctl<forms::Control>(name)) c->Enabled(enabled);
}

void cProcessingDiederInterface::MousePointers(int pointer) const
{
    if (!mForm) return;
    mForm->MousePointer(pointer);
    for (const char* name : {"sstProcessing", "DataNew", "tvwSubsetManager"})
        if (auto* c = Ctl<forms::Control>(name)) c->MousePointer(pointer);
}

std::string cProcessingDiederInterface::CellText(int row, int col) const
{
    forms::Grid* g = Grid();
    if (!g || row < 0 || row >= g->Rows() || col < 0 || col >= g->Cols()) return std::string();
    return g->TextMatrix(row, col);
}

void cProcessingDiederInterface::SetCellBold(int row, int col, bool bold) const
{
    mEngineCommon::SetCellBold(Grid(), row, col, bold);
}

void cProcessingDiederInterface::RestoreCell(int row, int col) const { mEngineCommon::RestoreCell(Grid(), row, col); }

// --- Settings ------------------------------------------------------------------------------------

void cProcessingDiederInterface::Weighting(int WeightingMode, bool Data)
{
    bWeighting = Data;
    intWeightingMode = WeightingMode;
    // Focal mechanisms are weighted exponentially, in the weights and in the stored mode.
    const bool focal = mEngineCommon::HasFocalMechanism(DataType, ne);
    if (focal) intWeightingMode = 2;
    mEngineCommon::Reweigh(DataWeight, WeightFactor, ne, focal ? 2 : WeightingMode, Data);
}

// --- Pictures and grid ---------------------------------------------------------------------------

void cProcessingDiederInterface::FormResize(int Gr)
{
    try {
        if (Gr <= 1) DiederDrawPlot();
        if (Gr >= 2 || Gr == -1) {
            if (forms::Grid* g = Grid()) pctDiederCurrentCountingNet(g->Row());
        }
    } catch (const std::exception& e) {
        // A redraw that cannot be done (a control or cell out of range) ends quietly.
        forms::SkipStepFailure(e);
    }
}

void cProcessingDiederInterface::FormatGrid()
{
    forms::Grid* g = Grid();
    if (!g) return;
    g->Redraw(false);
    g->ColWidth(pg::colCountingDeviation, 2000);
    for (int c = pg::colCountingDeviation + 1; c <= pg::colLastResult; ++c) g->ColWidth(c, 0);
    g->ColWidth(pg::colComments, 4000);
    g->ColWidth(pg::colNfailure, 0);
    g->ColWidth(pg::colTfailure, 0);
    if (g->FixedRows() >= 1) g->TextMatrix(g->FixedRows() - 1, pg::colCountingDeviation, "Counting Deviation (%)");
    if (mLink) {
        mLink->ActiveTitle("Dieder Results");
        mLink->ColumnHeaders();
    }
    for (int r = g->FixedRows(); r <= g->Rows() - 1; ++r) g->TextMatrix(r, pg::colCountingDeviation, "");
    g->Redraw(true);
}

void cProcessingDiederInterface::RefreshDataRowIndex()
{
    forms::Grid* g = Grid();
    if (!g) return;
    // The row map is made afresh, so no row keeps the datum of an earlier order.
    std::fill(RowDatum.begin(), RowDatum.end(), 0);
    for (int i = 1; i <= ne; ++i) {
        if (static_cast<std::size_t>(i) >= DataKey.size()) break;
        for (int j = g->FixedRows(); j <= g->Rows() - 1; ++j) {
            const std::string& key = g->TextMatrix(j, pg::colRowKey);
            if (!mOrvaneMain::IsNumericText(key)) continue;
            if (static_cast<int>(std::lround(mOrvaneMain::SingleFromString(key))) != DataKey[i]) continue;
            if (static_cast<std::size_t>(j) >= RowDatum.size()) RowDatum.resize(static_cast<std::size_t>(j) + 1, 0);
            RowDatum[static_cast<std::size_t>(j)] = i;
            DataRowIndex[static_cast<std::size_t>(i)] = j;
            break;
        }
    }
}
