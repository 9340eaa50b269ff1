// The intake of the right dihedron engine: the selected rows of the processing grid, with the
// weighting and colour settings, read into an input value.
#include "engines/cProcessingDiederInterface.h"

#include <algorithm>

#include "datamodel/GridColumns.h"
#include "engines/cDataWeights.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/TextBox.h"

namespace pg = ProcessingGridColumns;

namespace {

bool Numeric(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

// Whether a slip-sense or structure code makes a datum of the method.
bool CountableCode(const std::string& code)
{
    // An empty code must be turned away first, because back() on an empty string is undefined. A
    // code ending in J counts only if it is one of the seven listed, so TJ passes and XJ does not;
    // with another ending it counts unless the last line excludes it.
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

// Datum arrays are filled from index 1, with entry 0 as filler, so that 0 in RowDatum can mean a
// row without a datum. Only rows with a numeric type and a countable code become data.
DiederInput cProcessingDiederInterface::ReadInput(const cProcessingRows& rows) const
{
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
    // The rows in grid numbering, the footer's included.
    RowDatum.assign(static_cast<std::size_t>(std::max(rows.LastRow() + 1, 1)), 0);
    // Grows an array to hold datum n. The fill value goes only into the new entries, so the data
    // already read keep theirs.
    const auto sized = [&](auto& v, auto fill) { v.resize(static_cast<std::size_t>(n) + 1, fill); };
    int k = 0; // minor subset of the last datum coloured by subset
    for (const int r : TakenRows(rows)) {
        const ProcessingRow& v = rows.Row(r);
        if (!Numeric(v.Type)) continue;
        const std::string& type = v.Type;
        // Types 11 and 12 go to the lineament arrays and leave the loop here: they raise neither
        // SelectedCount nor n, and their RowDatum stays 0. A cell that is not numeric is stored as
        // 0.
        if (type == "11" || type == "12") {
            ++LineamentCount;
            LineamentAzimuth.resize(static_cast<std::size_t>(LineamentCount) + 1, 0.0f);
            LineamentLength.resize(static_cast<std::size_t>(LineamentCount) + 1, 0.0f);
            const std::string az = v.Plane, len = v.Line;
            LineamentAzimuth[LineamentCount] = Numeric(az) ? mOrvaneMain::SingleFromString(az) : 0.0f;
            LineamentLength[LineamentCount] = Numeric(len) ? mOrvaneMain::SingleFromString(len) : 0.0f;
            continue;
        }
        // Counted before the code is tested, so SelectedCount can exceed the number of data
        // stored.
        ++SelectedCount;
        const std::string& code = v.Sense;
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
        in.DataId[i] = v.Id;

        in.DataKey[i] = v.Key;
        // RowDatum and DataRowIndex are inverse maps between grid row and datum; picking and
        // highlighting on the nets need both to agree.
        RowDatum[static_cast<std::size_t>(r)] = n;
        in.DataRowIndex[i] = r;

        // Colour: the subset's, or the one the worksheet marked the row with.
        int colour = 0;
        if (mSettings.Subsets.ColorBySubset) {
            const std::string& index = v.WorkingIndex;
            // The last digit alone picks the colour, so index 12 gives subset 2. A row whose index
            // gives no digit keeps k from an earlier row, or 0 at the start. Colors is therefore
            // read at 0 to 9.
            if (Numeric(index) && !index.empty() && index.back() >= '0' && index.back() <= '9')
                k = index.back() - '0';
            colour = mSettings.Subsets.Colors[static_cast<std::size_t>(k)];
        } else {
            colour = static_cast<int>(v.NumberLook.Fore);
        }
        in.DataColor[i] = colour < 0 ? 0 : colour;

        in.DataType[i] = mOrvaneMain::IntegerFromString(type);
        in.PlaneDip[i] = in.PlaneDipDir[i] = in.LinePlunge[i] = in.LineAzimuth[i] = 0.0f;
        mEngineCommon::GridOrientation(v.Plane, in.PlaneDip[i], in.PlaneDipDir[i]);
        mEngineCommon::GridOrientation(v.Line, in.LinePlunge[i], in.LineAzimuth[i]);
        in.SenseCode[i] = code;
        in.ConfidenceCode[i] = v.Confidence;
        in.WeightFactor[i] = mOrvaneMain::SingleFromString(v.Weight);
        const float w = in.WeightFactor[i];
        in.DataWeight[i] = cDataWeights::Weight(w, intWeightingMode, mIn.Weighting, 0.0f);
        // The strike is the dip direction plus 90, folded into 0 up to but not including 180. A
        // dip direction of 300 gives 390, then 30; one of 200 gives 290, then 110.
        float strike = in.PlaneDipDir[i] + 90.0f;
        if (strike >= 360.0f) strike -= 360.0f;
        if (strike >= 180.0f) strike -= 180.0f;
        in.PlaneStrike[i] = strike;
        in.ActivationCode[i] = Numeric(v.Activation) ? mOrvaneMain::IntegerFromString(v.Activation) : 0;
        // A value of -1 marks an axis or direction as absent, since 0 is a valid plunge or
        // azimuth. Cells that are not numeric leave it in place below.
        in.PaxisPlunge[i] = in.BaxisPlunge[i] = in.TaxisPlunge[i] = in.DataSHmax[i] = in.DataShmin[i] = -1;
        // The order here must follow the grid columns from colPPlunge to colShmin, because the
        // offset of the column picks the array: colPPlunge + 2 lands in BaxisPlunge.
        std::vector<int>* axes[] = {&in.PaxisPlunge, &in.PaxisAzimuth, &in.BaxisPlunge, &in.BaxisAzimuth,
                                    &in.TaxisPlunge, &in.TaxisAzimuth, &in.DataSHmax,   &in.DataShmin};
        for (int c = pg::colPPlunge; c <= pg::colShmin; ++c)
            if (Numeric(v.CompiledAt(c))) (*axes[c - pg::colPPlunge])[i] = mOrvaneMain::IntegerFromString(v.CompiledAt(c));
        in.DataRegime[i] = v.CompiledAt(pg::colRegimeCode);
    }
    return in;
}
