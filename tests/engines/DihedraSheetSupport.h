#pragma once
// The right dihedron engine on a headless processing worksheet made by the worksheet's own
// creation code, with DataNew filled as the fill does it.
#include <cstdio>
#include <string>
#include <vector>

#include "processing/ProcessingSheetFixture.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingDiederInterface.h"
#include "processing/DiederTabBinding.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"

namespace dihedra_sheet {

using processing_test::DataRow;

// Whole degrees as a user types them: two digits of dip or plunge, three of direction.
inline std::string Two(int v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}
inline std::string Three(int v)
{
    char b[8];
    std::snprintf(b, sizeof b, "%03d", v);
    return b;
}

inline DataRow Fault(const std::string& id, int dip, int dipDir, int plunge, int azimuth,
                     const std::string& sense, const std::string& index = "1")
{
    return processing_test::Fault(id, Two(dip), Three(dipDir), Two(plunge), Three(azimuth), sense,
                                  index);
}

// A datum of a given type, code and weight factor (type 4 planes have no line).
inline DataRow Datum(const std::string& id, const std::string& type, int dip, int dipDir,
                     int plunge, int azimuth, const std::string& code,
                     const std::string& weight = "1", const std::string& activation = "0")
{
    DataRow d = processing_test::MakeDataRow(
        id, type, {Two(dip), Three(dipDir), Two(plunge), Three(azimuth), code, "", "1"}, {}, "",
        activation);
    d[DataGridColumns::colWeight] = weight;
    return d;
}

struct Sheet : processing_test::ProcessingSheetFixture {
    cProcessingDiederInterface engine;
    forms::Label& Label(const char* name, int index = -1) { return sheet.Ctl<forms::Label>(name, index); }
    forms::TextBox& Box(const char* name) { return sheet.Ctl<forms::TextBox>(name); }
    std::string Caption(const char* name, int index = -1) { return Label(name, index).Caption(); }
    bool Enabled(const char* name) { return sheet.Find(name)->Enabled(); }

    Sheet()
    {
        BindDiederEngine(engine, sheet, link);
        // The initial-data and factor boxes are handed to this engine as the worksheet hands
        // them to its own.
        auto& initial = Box("txtDiederDataInitialSubsetValue");
        auto& factor = Box("txtCDTreshold");
        engine.InitialCountBox(initial.Text());
        engine.ThresholdFactorBox(factor.Text());
        initial.Change = [this, &initial] { engine.InitialCountBox(initial.Text()); };
        factor.Change = [this, &factor] { engine.ThresholdFactorBox(factor.Text()); };
    }

    // Fills, selects every data row and reads them in.
    void Load(const std::vector<DataRow>& rows, bool process = false)
    {
        FillSelected(rows);
        engine.TransferData(false, process);
    }
    // The grid row of datum i.
    int RowOf(int i) const { return engine.Input().DataRowIndex[static_cast<std::size_t>(i)]; }
    // The last run's result, changed, handed back whole as a processing run leaves it.
    template <class Change> void ChangeResult(Change change)
    {
        DiederResult r = engine.Result();
        change(r);
        engine.PresentResult(r);
    }
};

} // namespace dihedra_sheet
