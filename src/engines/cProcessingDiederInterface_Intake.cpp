// The intake of the right dihedron engine: the selected rows of the processing grid, with the
// weighting and colour settings, read into an input value.
#include "engines/cProcessingDiederInterface.h"

#include <algorithm>

#include "datamodel/GridColumns.h"
#include "engines/cDataWeights.h"
#include "engines/mEngineCommon.h"
#include "engines/SelectedRows.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"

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

} // namespace

DiederInput cProcessingDiederInterface::ReadInput(forms::Grid& grid) const
{
    forms::Grid* g = &grid;
    DiederInput in;
    in.Clear();
    in.Weighting = mIn.Weighting;
    auto& SelectedCount = in.SelectedCount;
    auto& LineamentCount = in.LineamentCount;
    auto& LineamentAzimuth = in.LineamentAzimuth;
    auto& LineamentLength = in.LineamentLength;
    auto& RowDatum = in.RowDatum;
    SelectedCount = 0;
    int n = 0;
    LineamentCount = 0;
    RowDatum.assign(static_cast<std::size_t>(std::max(g->Rows() - 1, 1)), 0);
    const auto sized = [&](auto& v, auto fill) { v.resize(static_cast<std::size_t>(n) + 1, fill); };
    int k = 0; // minor subset of the last datum coloured by subset
    for (const int r : SelectedRows(*g)) {
        if (!Numeric(g->TextMatrix(r, pg::colType))) continue;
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
        for (auto* v : {&in.DataKey, &in.DataRowIndex, &in.DataType, &in.ActivationCode, &in.PaxisPlunge,
                        &in.PaxisAzimuth, &in.BaxisPlunge, &in.BaxisAzimuth, &in.TaxisPlunge, &in.TaxisAzimuth,
                        &in.DataSHmax, &in.DataShmin, &in.DataColor})
            sized(*v, 0);
        for (auto* v : {&in.PlaneDip, &in.PlaneDipDir, &in.LinePlunge, &in.LineAzimuth, &in.PlaneStrike,
                        &in.WeightFactor, &in.DataWeight})
            sized(*v, 0.0f);
        for (auto* v : {&in.SenseCode, &in.ConfidenceCode, &in.DataRegime, &in.DataId}) sized(*v, std::string());
        const auto i = static_cast<std::size_t>(n);
        in.DataId[i] = g->TextMatrix(r, pg::colId);

        const std::string key = g->TextMatrix(r, pg::colRowKey);
        in.DataKey[i] = Numeric(key) ? IntegerOf(key) : 0;
        RowDatum[static_cast<std::size_t>(r)] = n;
        in.DataRowIndex[i] = r;

        // Colour: the subset's, or the one the worksheet marked the row with.
        int colour = 0;
        if (mSettings.Subsets.ColorBySubset) {
            const std::string index = g->TextMatrix(r, pg::colWorkingIndex);
            if (Numeric(index) && !index.empty() && index.back() >= '0' && index.back() <= '9')
                k = index.back() - '0';
            colour = mSettings.Subsets.Colors[static_cast<std::size_t>(k)];
        } else {
            colour = static_cast<int>(g->Format(r, 0).fore);
        }
        in.DataColor[i] = colour < 0 ? 0 : colour;

        in.DataType[i] = IntegerOf(type);
        in.PlaneDip[i] = in.PlaneDipDir[i] = in.LinePlunge[i] = in.LineAzimuth[i] = 0.0f;
        mEngineCommon::GridOrientation(g->TextMatrix(r, pg::colPlane), in.PlaneDip[i], in.PlaneDipDir[i]);
        mEngineCommon::GridOrientation(g->TextMatrix(r, pg::colLine), in.LinePlunge[i], in.LineAzimuth[i]);
        in.SenseCode[i] = code;
        in.ConfidenceCode[i] = g->TextMatrix(r, pg::colConfidence);
        in.WeightFactor[i] = mOrvaneMain::SingleFromString(g->TextMatrix(r, pg::colWeight));
        const float w = in.WeightFactor[i];
        in.DataWeight[i] = cDataWeights::Weight(w, intWeightingMode, mIn.Weighting, 0.0f);
        float strike = in.PlaneDipDir[i] + 90.0f;
        if (strike >= 360.0f) strike -= 360.0f;
        if (strike >= 180.0f) strike -= 180.0f;
        in.PlaneStrike[i] = strike;
        in.ActivationCode[i] = Numeric(g->TextMatrix(r, pg::colActivation)) ? IntegerOf(g->TextMatrix(r, pg::colActivation)) : 0;
        in.PaxisPlunge[i] = in.BaxisPlunge[i] = in.TaxisPlunge[i] = in.DataSHmax[i] = in.DataShmin[i] = -1;
        std::vector<int>* axes[] = {&in.PaxisPlunge, &in.PaxisAzimuth, &in.BaxisPlunge, &in.BaxisAzimuth,
                                    &in.TaxisPlunge, &in.TaxisAzimuth, &in.DataSHmax,   &in.DataShmin};
        for (int c = pg::colPPlunge; c <= pg::colShmin; ++c)
            if (Numeric(g->TextMatrix(r, c))) (*axes[c - pg::colPPlunge])[i] = IntegerOf(g->TextMatrix(r, c));
        in.DataRegime[i] = g->TextMatrix(r, pg::colRegimeCode);
    }
    return in;
}
