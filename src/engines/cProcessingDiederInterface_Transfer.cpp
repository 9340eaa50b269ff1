#include "engines/cProcessingDiederInterface.h"
#include "engines/mEngineCommon.h"

#include <cmath>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

namespace pg = ProcessingGridColumns;

namespace {

bool Numeric(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

int IntegerOf(const std::string& text)
{
    return static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(text)));
}

// Whether a slip-sense or structure code makes a datum of the method.
bool CountableCode(const std::string& code)
{
    if (code.empty()) return false;
    if (code.back() == 'J') {
        static const char* const joints[] = {"TJ", "CJ", "NJ", "DJ", "IJ", "SJ", "MJ"};
        for (const char* j : joints)
            if (code == j) return true;
        return false;
    }
    return code != "FA" && code != "BA" && code != "XA" && code != "XX" && code != "CD";
}

// Dip (or plunge) and direction of an orientation text "DD/AAA"; both 0 unless the text has
// 6 characters; 0 and 90 become 0.01 and 89.99.
void Orientation(const std::string& text, float& dip, float& direction)
{
    dip = 0.0f;
    direction = 0.0f;
    if (text.size() != 6) return;
    const std::string d = text.substr(0, 2), a = text.substr(3, 3);
    if (Numeric(d)) dip = static_cast<float>(IntegerOf(d));
    if (Numeric(a)) direction = static_cast<float>(IntegerOf(a));
    if (dip == 0.0f) dip = 0.01f;
    if (dip == 90.0f) dip = 89.99f;
}

} // namespace

void cProcessingDiederInterface::TransferData(bool bUpdateInitialDataNumber, bool bRecompute)
{
    forms::Grid* g = Grid();
    if (!mForm || !g) return;
    if (mLink) mLink->Refresh();
    MousePointers(forms::vbHourglass);

    g->Redraw(false);
    const int keepCol = g->Col(), keepRow = g->Row();
    // The CD columns lose their bold marks.
    for (int r = g->FixedRows(); r <= g->Rows() - 1; ++r)
        for (int c = pg::colFirstResult; c <= pg::colFirstResult + 4 && c < g->Cols(); ++c) SetCellBold(r, c, false);

    const int initialCount = mLink ? mLink->CountInitialData(false) : 0;

    SelectedCount = 0;
    int n = 0;
    LineamentCount = 0;
    RowDatum.assign(static_cast<std::size_t>(std::max(g->Rows() - 1, 1)), 0);
    const auto sized = [&](auto& v, auto fill) {
        if (v.size() < static_cast<std::size_t>(n) + 1) v.resize(static_cast<std::size_t>(n) + 1, fill);
    };
    int k = 0; // minor subset of the last datum coloured by subset
    for (int r = g->FixedRows(); r <= g->Rows() - 2; ++r) {
        if (g->TextMatrix(r, pg::colSelected) != "True" || !Numeric(g->TextMatrix(r, pg::colType))) continue;
        const std::string type = g->TextMatrix(r, pg::colType);
        if (type == "11" || type == "12") {
            ++LineamentCount;
            LineamentAzimuth.resize(static_cast<std::size_t>(LineamentCount) + 1, 0.0f);
            LineamentLength.resize(static_cast<std::size_t>(LineamentCount) + 1, 0.0f);
            const std::string az = g->TextMatrix(r, pg::colPlane), len = g->TextMatrix(r, pg::colLine);
            LineamentAzimuth[LineamentCount] = Numeric(az) ? mOrvaneMain::SingleFromString(az) : 0.0f;
            LineamentLength[LineamentCount] = Numeric(len) ? mOrvaneMain::SingleFromString(len) : 0.0f;
            continue;
        }
        ++SelectedCount;
        const std::string code = g->TextMatrix(r, pg::colSense);
        if (!CountableCode(code)) continue;
        ++n;
        for (auto* v : {&DataKey, &DataRowIndex, &DataType, &ActivationCode, &PaxisPlunge,
                        &PaxisAzimuth, &BaxisPlunge, &BaxisAzimuth, &TaxisPlunge, &TaxisAzimuth,
                        &DataSHmax, &DataShmin, &DataColor})
            sized(*v, 0);
        for (auto* v : {&PlaneDip, &PlaneDipDir, &LinePlunge, &LineAzimuth, &PlaneStrike,
                        &WeightFactor, &DataWeight, &CountingDeviation})
            sized(*v, 0.0f);
        for (auto* v : {&SenseCode, &ConfidenceCode, &DataRegime}) sized(*v, std::string());
        const auto i = static_cast<std::size_t>(n);

        const std::string key = g->TextMatrix(r, pg::colRowKey);
        DataKey[i] = Numeric(key) ? IntegerOf(key) : 0;
        RowDatum[static_cast<std::size_t>(r)] = n;
        DataRowIndex[i] = r;

        // Colour: the subset's, or the one the worksheet marked the row with.
        int colour = 0;
        if (bColorBySubset) {
            const std::string index = g->TextMatrix(r, pg::colWorkingIndex);
            if (Numeric(index) && !index.empty() && index.back() >= '0' && index.back() <= '9')
                k = index.back() - '0';
            colour = lngSubsetColor[static_cast<std::size_t>(k)];
        } else {
            colour = static_cast<int>(g->Format(r, 0).fore);
        }
        DataColor[i] = colour < 0 ? 0 : colour;

        DataType[i] = IntegerOf(type);
        Orientation(g->TextMatrix(r, pg::colPlane), PlaneDip[i], PlaneDipDir[i]);
        Orientation(g->TextMatrix(r, pg::colLine), LinePlunge[i], LineAzimuth[i]);
        SenseCode[i] = code;
        ConfidenceCode[i] = g->TextMatrix(r, pg::colConfidence);
        WeightFactor[i] = mOrvaneMain::SingleFromString(g->TextMatrix(r, pg::colWeight));
        const float w = WeightFactor[i];
        DataWeight[i] = cDataWeights::Weight(w, intWeightingMode, bWeighting, 0.0f);
        float strike = PlaneDipDir[i] + 90.0f;
        if (strike >= 360.0f) strike -= 360.0f;
        if (strike >= 180.0f) strike -= 180.0f;
        PlaneStrike[i] = strike;
        ActivationCode[i] = Numeric(g->TextMatrix(r, pg::colActivation)) ? IntegerOf(g->TextMatrix(r, pg::colActivation)) : 0;
        PaxisPlunge[i] = BaxisPlunge[i] = TaxisPlunge[i] = DataSHmax[i] = DataShmin[i] = -1;
        std::vector<int>* axes[] = {&PaxisPlunge, &PaxisAzimuth, &BaxisPlunge, &BaxisAzimuth,
                                    &TaxisPlunge, &TaxisAzimuth, &DataSHmax,   &DataShmin};
        for (int c = pg::colPPlunge; c <= pg::colShmin; ++c)
            if (Numeric(g->TextMatrix(r, c))) (*axes[c - pg::colPPlunge])[i] = IntegerOf(g->TextMatrix(r, c));
        DataRegime[i] = g->TextMatrix(r, pg::colRegimeCode);
        CountingDeviation[i] = 0.0f;
    }
    ne = n;

    if (nT == 0) {
        if (bUpdateInitialDataNumber ||
            mOrvaneMain::SingleFromString(Caption("txtDiederDataInitialSubsetValue")) == -1.0f) {
            Caption("txtDiederDataInitialSubsetValue", std::to_string(initialCount));
            nT = initialCount;
        }
        strSeparationUndo.resize(static_cast<std::size_t>(g->Rows()));
        Caption("lblDiederSelectedDataValue", std::to_string(SelectedCount));
        Caption("lblDiederValidDataValue", std::to_string(ne));
    }
    Caption("lblDiederDataAfterSeparationValue", std::to_string(ne));
    const std::string box = Caption("txtDiederDataInitialSubsetValue");
    if (Numeric(box) && IntegerOf(box) != 0)
        Caption("lblDiederUsedDataRatio",
                mOrvaneMain::SingleToLocaleString(static_cast<float>(
                    mOrvaneMain::RoundHalfEven(static_cast<double>(ne) / IntegerOf(box) * 100.0, 1))) +
                    " %");

    if (ne > 0) {
        if (mOrvaneMain::SingleFromString(Caption("lblDiederValidDataValue")) < static_cast<float>(nT)) {
            nT = ne;
            Caption("txtDiederDataInitialSubsetValue", std::to_string(nT));
        }
        const bool several = mOrvaneMain::SingleFromString(Caption("lblDiederDataAfterSeparationValue")) > 1.0f;
        for (const char* c : {"cmdDiederNextSeparation", "mnuNext", "cmdDiederAutomaticSeparation", "mnuReject"})
            Enable(c, several);
        if (forms::PictureBox* p = Picture("pctDiederStereonet", 0)) pctDiederInitialise(*p, false);
        if (bRecompute) {
            ProcessDieder();
        } else if (forms::PictureBox* p = Picture("pctDiederStereonet", 0)) {
            p->BackColor(forms::vbWindowBackground);
        }
    } else {
        if (bAllowWarningMessages && mOrvaneMain::SingleFromString(Caption("lblDiederSelectedDataValue")) > 0.0f &&
            mOrvaneMain::SingleFromString(Caption("lblDiederValidDataValue")) == 0.0f && bMsg_NoValidData) {
            const int answer = Services::MsgBox("No valid data selected out of " +
                                                    Caption("lblDiederSelectedDataValue") +
                                                    " selected.\r\nTo desactivate this message, press Cancel",
                                                vb::vbOKCancel, "Transfering data to Dieder");
            if (answer == vb::vbCancel) bMsg_NoValidData = false;
        }
        Caption("lblDiederSelectedDataValue", "0");
        Caption("lblDiederValidDataValue", "0");
        if (bUpdateInitialDataNumber) Caption("txtDiederDataInitialSubsetValue", "0");
        Caption("lblDiederUsedDataRatio", "0");
        Caption("lblDiederDataAfterSeparationValue", "0");
        for (const char* c : {"cmdDiederAutomaticSeparation", "mnuReject", "cmdDiederNextSeparation", "mnuNext"})
            Enable(c, false);
        ClearResultsPanel();
        DiederDrawPlot();
    }

    RestoreCell(keepRow, keepCol);
    g->Redraw(true);
    MousePointers(forms::vbDefault);
}

void cProcessingDiederInterface::ClearResultsPanel()
{
    constexpr int face = static_cast<int>(forms::vbButtonFace);
    for (int k = 1; k <= 3; ++k) {
        Caption("lblRawSigma", k, "");
        Caption("lblCV", k, "");
        BackColor("lblCV", k, face);
        Caption("lblOrthogSigma", k, "");
        if (k != 2) {
            Caption("lblNbrPoints", k, "");
            BackColor("lblNbrPoints", k, face);
            Caption("lblCA", k, "");
        }
    }
    Caption("lblDiederRvalue", "");
    Caption("lblDiederRPrimeValue", 0, "");
    Caption("lblDiederRPrimeValue", 1, "");
    if (auto* l = Ctl<forms::Label>("lblDiederStressTensorType")) l->ToolTipText("");
    Caption("lblDiederCDmean", "");
    BackColor("lblDiederCDmean", -1, face);
    for (const char* c : {"lblDiederCDSD", "lblDiederCDmax", "lblDiederWSMRegimeValue", "lblDiederShminValue",
                          "lblDiederTresholdValue"})
        Caption(c, "");
    Caption("lblDiederSHmaxValue", 0, "");
    Caption("lblDiederSHmaxValue", 1, "");
    for (int k : {14, 2, 3, 5, 6, 8, 9}) Caption("lblDiederUncValue", k, "");
    for (int k = 1; k <= 7; ++k) {
        Caption("lblDiederQRValue", k, "");
        BackColor("lblDiederQRValue", k, face);
    }
    BackColor("lblDiederRPrimeValue", 0, face);
    Caption("lblDiederCompatibleData", "0");
    Caption("lblDiederNonCompatibleData", "0");
    Caption("lblDiederCompatibleData", "0");
    Caption("lblDiederUsedDataRatio", "0");
    Caption("lblDiederDataAfterSeparationValue", "0");
    BackColor("lblDiederDataAfterSeparationValue", -1, face);
}
