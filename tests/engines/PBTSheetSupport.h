#pragma once
// The P-B-T engine on a headless processing worksheet made by the worksheet's own creation
// code, with DataNew filled as the fill does it and a recording double as the worksheet's link.
#include <string>
#include <vector>

#include "engines/cProcessingPBTInterface.h"
#include "processing/PbtTabBinding.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"

namespace pbt_sheet {

using processing_test::DataRow;
using processing_test::MarkRows;

// The kinematic axes of a datum as the data worksheet holds them (plunge and azimuth texts).
struct Axes {
    std::string ppl, paz, bpl, baz, tpl, taz;
};

// A datum with its axes; a fault 45/090 with a slip line 45/090 unless told otherwise.
inline DataRow Datum(const std::string& id, const Axes& a, const std::string& type = "1",
                     const std::string& weight = "1", const std::string& index = "1",
                     const std::string& plane = "45/090", const std::string& line = "45/090",
                     const std::string& sense = "NX", const std::string& confidence = "C")
{
    namespace dg = DataGridColumns;
    const auto part = [](const std::string& t, bool first) {
        const auto slash = t.find('/');
        if (slash == std::string::npos) return first ? t : std::string();
        return first ? t.substr(0, slash) : t.substr(slash + 1);
    };
    DataRow d = processing_test::MakeDataRow(
        id, type, {part(plane, true), part(plane, false), part(line, true), part(line, false), sense, "", index});
    d[dg::colWeight] = weight;
    d[dg::colConfidence] = confidence;
    d[dg::colPPlunge] = a.ppl;
    d[dg::colPAzimuth] = a.paz;
    d[dg::colBPlunge] = a.bpl;
    d[dg::colBAzimuth] = a.baz;
    d[dg::colTPlunge] = a.tpl;
    d[dg::colTAzimuth] = a.taz;
    return d;
}

// The weighting handed to the engine as the worksheet hands its method options over.
inline void Weigh(cProcessingPBTInterface& e, int mode, bool on)
{
    ProcessingOptionValues o = e.Options();
    o.WeightingMode = mode;
    o.Weighting = on;
    e.Options(o);
}

// A changed copy of the engine's run context, handed back as the worksheet hands it over.
template <class Change> void ChangeContext(cProcessingPBTInterface& e, Change change)
{
    EngineRunContext c = e.Context();
    change(c);
    e.Context(c);
}

// A datum with all three axes.
inline DataRow Full(const std::string& id, const std::string& p, const std::string& b, const std::string& t,
                    const std::string& weight = "1")
{
    const auto pl = [](const std::string& s) { return s.substr(0, s.find('/')); };
    const auto az = [](const std::string& s) { return s.substr(s.find('/') + 1); };
    return Datum(id, {pl(p), az(p), pl(b), az(b), pl(t), az(t)}, "1", weight);
}

struct Sheet : processing_test::ProcessingSheetFixture {
    cProcessingPBTInterface engine;

    Sheet()
    {
        BindPbtEngine(engine, sheet, link);
        // The initial-data box is handed to this engine as the worksheet hands it to its own.
        auto& initial = Box(1);
        engine.InitialCountBox(initial.Text());
        initial.Change = [this, &initial] { engine.InitialCountBox(initial.Text()); };
    }

    forms::Label& Label(int index) { return sheet.Ctl<forms::Label>("lblPBTValue", index); }
    std::string Value(int index) { return Label(index).Caption(); }
    forms::TextBox& Box(int index) { return sheet.Ctl<forms::TextBox>("TxtPBT", index); }
    forms::CommandButton& Button(int index) { return sheet.Ctl<forms::CommandButton>("CmdPbt", index); }
    bool MenuEnabled(const char* name) { return sheet.Ctl<forms::Menu>(name).Enabled(); }
    std::string Stat() { return sheet.Ctl<forms::TextBox>("txtStatResults", 2).Text(); }

    // Fills, selects every data row and reads them in.
    void Load(const std::vector<DataRow>& rows)
    {
        FillSelected(rows);
        link.countInitialData = static_cast<int>(rows.size());
        engine.TransferData(false, false);
    }
    // Loads and processes.
    void Run(const std::vector<DataRow>& rows)
    {
        Load(rows);
        engine.ProcessPBT();
    }
    int RowOf(int i) const { return engine.Input().DataRowIndex[static_cast<std::size_t>(i)]; }
    // The last run's result, changed, handed back whole as a processing run leaves it: kept by
    // the engine and written to the tab and the deviation columns.
    template <class Change> void ChangeResult(Change change)
    {
        PbtResult r = engine.Result();
        change(r);
        engine.PresentResult(r);
    }
    std::string Cell(int i, int col) const { return grid.TextMatrix(RowOf(i), col); }
};

}  // namespace pbt_sheet
