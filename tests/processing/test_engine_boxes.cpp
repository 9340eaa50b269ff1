// The boxes the P-B-T, right dihedron and rotation engines compute with (initial-data counts,
// the separation factor, the rotation axes and angles) reach the worksheet's own engines as they
// change, whether set from code or typed; the engines never read them back from the controls.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"

namespace {

struct BoxCase {
    const char* name;
    int index;
    std::function<std::string(frmOrvaneProcessingSheet&)> engineCopy;
};

const BoxCase kBoxes[] = {
    {"TxtPBT", 1, [](frmOrvaneProcessingSheet& s) { return s.PBTEngine().InitialCountBox(); }},
    {"txtDiederDataInitialSubsetValue", -1,
     [](frmOrvaneProcessingSheet& s) { return s.DiederEngine().InitialCountBox(); }},
    {"txtCDTreshold", -1, [](frmOrvaneProcessingSheet& s) { return s.DiederEngine().ThresholdFactorBox(); }},
    {"txtRotationAxis", 0, [](frmOrvaneProcessingSheet& s) { return s.RotationEngine().AxisBox(0); }},
    {"txtRotationAxis", 1, [](frmOrvaneProcessingSheet& s) { return s.RotationEngine().AxisBox(1); }},
    {"txtRotationAxis", 2, [](frmOrvaneProcessingSheet& s) { return s.RotationEngine().AxisBox(2); }},
    {"txtRotationAngle", 0, [](frmOrvaneProcessingSheet& s) { return s.RotationEngine().AngleBox(0); }},
    {"txtRotationAngle", 1, [](frmOrvaneProcessingSheet& s) { return s.RotationEngine().AngleBox(1); }},
    {"txtRosesPlaneSection", 0, [](frmOrvaneProcessingSheet& s) { return s.RosesEngine().SectionBox(0); }},
    {"txtRosesPlaneSection", 1, [](frmOrvaneProcessingSheet& s) { return s.RosesEngine().SectionBox(1); }},
};

TEST(EngineBoxes, EachBoxReachesItsEngineAtLoadAndOnEveryChange)
{
    processing_test::ProcessingSheetFixture fx;
    for (const BoxCase& c : kBoxes) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ")");
        auto& box = fx.sheet.Ctl<forms::TextBox>(c.name, c.index);
        // As the box stood when the engines were made.
        EXPECT_EQ(c.engineCopy(fx.sheet), box.Text());
        box.Text("12");
        EXPECT_EQ(c.engineCopy(fx.sheet), "12");
        if (!box.Locked()) {  // typed: the factor box takes no typing
            box.UserSetText("40/120");
            EXPECT_EQ(c.engineCopy(fx.sheet), "40/120");
        }
        box.Text("");
        EXPECT_EQ(c.engineCopy(fx.sheet), "");
    }
}

// The "1 by 1" checks of the right dihedron (5), the optimisation (6) and the P-B-T (7) reach
// their engines as they change: from code, by a click, and quietly while the worksheet holds its
// own handlers back. Each engine takes only its own check.
TEST(EngineBoxes, TheOneByOneChecksReachTheirEngines)
{
    struct OneByOne {
        int index;
        std::function<bool(frmOrvaneProcessingSheet&)> engineCopy;
    };
    const OneByOne checks[] = {
        {5, [](frmOrvaneProcessingSheet& s) { return s.DiederEngine().SeparateOneByOne(); }},
        {6, [](frmOrvaneProcessingSheet& s) { return s.ShearEngine().SeparateOneByOne(); }},
        {7, [](frmOrvaneProcessingSheet& s) { return s.PBTEngine().SeparateOneByOne(); }},
    };
    for (const OneByOne& c : checks) {
        SCOPED_TRACE(c.index);
        processing_test::ProcessingSheetFixture fx;
        auto& check = fx.sheet.Ctl<forms::CheckBox>("chkSmoothing", c.index);
        EXPECT_EQ(c.engineCopy(fx.sheet), check.Value() == forms::vbChecked);
        check.Value(forms::vbUnchecked);
        check.Value(forms::vbChecked);
        EXPECT_TRUE(c.engineCopy(fx.sheet));
        for (const OneByOne& other : checks) {
            if (other.index == c.index) continue;
            const bool shown = fx.sheet.Ctl<forms::CheckBox>("chkSmoothing", other.index).Value() == forms::vbChecked;
            EXPECT_EQ(other.engineCopy(fx.sheet), shown) << other.index;
        }
        check.UserClick();
        EXPECT_FALSE(c.engineCopy(fx.sheet));
        check.Value(forms::vbChecked);
        EXPECT_TRUE(c.engineCopy(fx.sheet));
    }
}

// The P-B-T's list of subset counts (1 to 5) reaches its engine as it changes: from code, chosen
// by the user, and while the worksheet holds its handlers back.
TEST(EngineBoxes, TheAxisSubsetCountReachesThePBTEngine)
{
    processing_test::ProcessingSheetFixture fx;
    auto& list = fx.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 2);
    ASSERT_EQ(list.ListCount(), 5);
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(4);  // the list is on the P-B-T tab
    EXPECT_EQ(fx.sheet.PBTEngine().AxisSubsets(), list.ListIndex() + 1);
    enum class How { Code, User, HeldBack };
    struct Case {
        How how;
        int index, subsets;
    } const cases[] = {{How::Code, 2, 3}, {How::User, 4, 5}, {How::HeldBack, 1, 2}, {How::User, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        if (c.how == How::User) {
            list.UserSelect(c.index);
        } else if (c.how == How::Code) {
            list.ListIndex(c.index);
        } else {
            forms::QuietGuard quiet(fx.sheet.Flags().bControlInitializing);
            list.ListIndex(c.index);
        }
        ASSERT_EQ(list.ListIndex(), c.index);
        EXPECT_EQ(fx.sheet.PBTEngine().AxisSubsets(), c.subsets);
    }
}

// The tab in front reaches the optimisation engine as it changes: chosen by the user, set from
// code, and set while the worksheet holds its tab driver back. A redraw for an export follows the
// tab handed over: the Mohr tab refreshes its diagram, the optimisation tab only with everything,
// the other tabs never.
TEST(EngineBoxes, TheTabInFrontReachesTheOptimisationEngine)
{
    processing_test::ProcessingSheetFixture fx;
    cProcessingShearInterface& engine = fx.sheet.ShearEngine();
    auto& tabs = fx.sheet.Ctl<forms::TabStrip>("sstProcessing");
    ASSERT_EQ(tabs.Tab(), 1);
    EXPECT_EQ(engine.TabInFront(), ShearTabInFront::Other);
    int refreshes = 0;
    engine.RefreshMohr = [&](int) { ++refreshes; };
    enum class How { User, Code, HeldBack };
    struct Case {
        How how;
        int tab;
        ShearTabInFront inFront;
        bool all;
        int refreshes;
    } const cases[] = {
        {How::User, 8, ShearTabInFront::MohrCircle, false, 1},  {How::User, 6, ShearTabInFront::Optimisation, false, 0},
        {How::Code, 6, ShearTabInFront::Optimisation, true, 1},  {How::User, 3, ShearTabInFront::Other, true, 0},
        {How::HeldBack, 8, ShearTabInFront::MohrCircle, false, 1}, {How::Code, 7, ShearTabInFront::Stability, false, 0},
        {How::HeldBack, 5, ShearTabInFront::Other, true, 0},      {How::Code, 9, ShearTabInFront::Other, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.how == How::User ? " user" : c.how == How::Code ? " code" : " held back"));
        if (c.how == How::User) {
            tabs.UserSelectTab(c.tab);
        } else {
            fx.sheet.sstProcessingTabDesactivate(c.how == How::HeldBack);
            tabs.Tab(c.tab);
            fx.sheet.sstProcessingTabDesactivate(false);
        }
        ASSERT_EQ(tabs.Tab(), c.tab);
        EXPECT_EQ(engine.TabInFront(), c.inFront);
        refreshes = 0;
        engine.DrawGraphic(-1, c.all);
        EXPECT_EQ(refreshes, c.refreshes);
    }
}

// ---- The statistics and rotation tabs' choices -----------------------------------------------------

// The statistics tab's lists and switches as the worksheet shows them.
StatTabChoices StatChoicesShown(frmOrvaneProcessingSheet& s)
{
    StatTabChoices c;
    for (int i = 0; i <= 1; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        c.SubsetList[slot] = s.Ctl<forms::ComboBox>("cmbStatSubsets", i).ListIndex();
        c.MeanConeAngle[slot] = s.Ctl<forms::CheckBox>("chkAutoLimitConeAngle", i).Value() == forms::vbChecked;
    }
    c.PlaneFromLines = s.Ctl<forms::CheckBox>("chkStat", 0).Value() == forms::vbChecked;
    c.Lineaments = s.Ctl<forms::CheckBox>("chkStat", 1).Value() == forms::vbChecked;
    return c;
}

std::string ChoicesText(const StatTabChoices& c)
{
    return "lists " + std::to_string(c.SubsetList[0]) + "," + std::to_string(c.SubsetList[1]) + " plane from lines " +
           std::to_string(c.PlaneFromLines) + " lineaments " + std::to_string(c.Lineaments) + " mean cone " +
           std::to_string(c.MeanConeAngle[0]) + "," + std::to_string(c.MeanConeAngle[1]);
}

std::vector<processing_test::DataRow> FaultsAndLineaments()
{
    using processing_test::Fault;
    using processing_test::MakeDataRow;
    return {Fault("F1", "45", "120", "44", "140", "N"), Fault("F2", "50", "130", "48", "150", "N"),
            Fault("F3", "40", "110", "38", "100", "N"), Fault("F4", "60", "300", "10", "030", "N"),
            MakeDataRow("L1", "11", {"20", "10", "", "", "", "", "1"}),
            MakeDataRow("L2", "11", {"30", "20", "", "", "", "", "1"})};
}

// The statistics tab's subset lists, switches and mean cone angle boxes reach its engine as they
// change: from code, by the user, and while the worksheet holds the handler back (the lists while
// it sets its controls, the second mean cone box as it follows the first).
TEST(EngineBoxes, TheStatisticsTabChoicesReachTheStatisticsEngine)
{
    processing_test::ProcessingSheetFixture fx;
    fx.FillSelected(FaultsAndLineaments());
    fx.sheet.Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(3);  // the statistics tab
    cProcessingStatInterface& engine = fx.sheet.StatEngine();
    ASSERT_EQ(engine.Data().Lineaments.Count(), 2);
    ASSERT_TRUE(fx.sheet.Ctl<forms::CheckBox>("chkStat", 0).Visible());
    ASSERT_TRUE(fx.sheet.Ctl<forms::CheckBox>("chkStat", 1).Visible());
    EXPECT_EQ(ChoicesText(engine.TabChoices()), ChoicesText(StatChoicesShown(fx.sheet)));
    enum class How { Code, User, HeldBack };
    struct Case {
        const char* name;
        int index;
        How how;
        int value;  // the list's entry, or the check's value
    } const cases[] = {
        {"chkStat", 0, How::User, 1},              {"chkStat", 1, How::Code, 1},
        {"chkStat", 0, How::Code, 0},              {"chkStat", 1, How::User, 0},
        {"cmbStatSubsets", 0, How::Code, 2},       {"cmbStatSubsets", 1, How::User, 3},
        {"cmbStatSubsets", 0, How::HeldBack, 1},   {"cmbStatSubsets", 1, How::HeldBack, 0},
        {"chkAutoLimitConeAngle", 0, How::User, 1}, {"chkAutoLimitConeAngle", 1, How::Code, 0},
        {"cmbStatSubsets", 0, How::User, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.index) + ") to " + std::to_string(c.value));
        if (auto* list = dynamic_cast<forms::ComboBox*>(fx.sheet.Find(c.name, c.index))) {
            if (c.how == How::User) {
                list->UserSelect(c.value);
            } else if (c.how == How::Code) {
                list->ListIndex(c.value);
            } else {
                forms::QuietGuard quiet(fx.sheet.Flags().bControlInitializing);
                list->ListIndex(c.value);
            }
            ASSERT_EQ(list->ListIndex(), c.value);
        } else {
            auto& check = fx.sheet.Ctl<forms::CheckBox>(c.name, c.index);
            if (c.how == How::User) {
                ASSERT_NE(check.Value(), c.value);
                check.UserClick();
            } else {
                check.Value(c.value);
            }
            ASSERT_EQ(check.Value(), c.value);
        }
        EXPECT_EQ(ChoicesText(engine.TabChoices()), ChoicesText(StatChoicesShown(fx.sheet)));
    }
    // The second mean cone box, unticked, took the first along: both reached the engine.
    EXPECT_FALSE(engine.TabChoices().MeanConeAngle[0]);
    EXPECT_FALSE(engine.TabChoices().MeanConeAngle[1]);
}

// What the statistics engine computes and draws follows the choices handed over, never the
// controls: the lineaments or the planes in pane 0, the plane-from-lines report, the kind of net
// drawn, and the typed limiting angle held while a mean cone box is ticked. The intake's own
// decision (only lineaments: pane 0 shows them) is the engine's and the box's alike.
TEST(EngineBoxes, TheStatisticsEngineComputesWithTheChoicesHandedOver)
{
    processing_test::ProcessingSheetFixture fx;
    cProcessingStatInterface& engine = fx.sheet.StatEngine();
    for (int p : {0, 1}) {
        fx.sheet.Ctl<forms::PictureBox>("pctStat", p).Width(400 * 15);
        fx.sheet.Ctl<forms::PictureBox>("pctStat", p).Height(300 * 15);
    }
    EngineSettings settings = engine.Settings();
    settings.Net.DisplayTitle = settings.Net.DisplayDetails = true;
    engine.Settings(settings);
    auto& lineamentsBox = fx.sheet.Ctl<forms::CheckBox>("chkStat", 1);

    // The intake decides: lineaments alone fill pane 0, with planes beside them they do not.
    fx.FillSelected({processing_test::MakeDataRow("L1", "11", {"20", "10", "", "", "", "", "1"}),
                     processing_test::MakeDataRow("L2", "11", {"30", "20", "", "", "", "", "1"})});
    engine.TransferData();
    EXPECT_TRUE(engine.TabChoices().Lineaments);
    EXPECT_EQ(lineamentsBox.Value(), forms::vbChecked);
    EXPECT_EQ(&engine.PaneData(0), &engine.Data().Lineaments);
    fx.FillSelected(FaultsAndLineaments());
    engine.TransferData();
    EXPECT_FALSE(engine.TabChoices().Lineaments);
    EXPECT_EQ(lineamentsBox.Value(), forms::vbUnchecked);
    ASSERT_EQ(engine.Data().Planes.Count(), 4);
    ASSERT_EQ(engine.Data().Lineaments.Count(), 2);

    auto handed = [&](auto change) {
        StatTabChoices c = engine.TabChoices();
        change(c);
        engine.TabChoices(c);
    };
    // Lineaments handed over while the box stays unticked.
    handed([](StatTabChoices& c) { c.Lineaments = true; });
    EXPECT_EQ(&engine.PaneData(0), &engine.Data().Lineaments);
    handed([](StatTabChoices& c) { c.Lineaments = false; });
    EXPECT_EQ(&engine.PaneData(0), &engine.Data().Planes);

    // "Plane from lines": the lines' pane reports as the box ticked by the user makes it report.
    auto& planeFromLines = fx.sheet.Ctl<forms::CheckBox>("chkStat", 0);
    auto& linesReport = fx.sheet.Ctl<forms::TextBox>("txtStatResults", 1);
    const std::string meanReport = linesReport.Text();
    planeFromLines.UserClick();
    const std::string planeReport = linesReport.Text();
    ASSERT_NE(planeReport, meanReport);
    planeFromLines.UserClick();
    ASSERT_EQ(linesReport.Text(), meanReport);
    handed([](StatTabChoices& c) { c.PlaneFromLines = true; });
    engine.ProcessStat(1, true);
    EXPECT_EQ(linesReport.Text(), planeReport);
    handed([](StatTabChoices& c) { c.PlaneFromLines = false; });
    engine.ProcessStat(1, true);
    EXPECT_EQ(linesReport.Text(), meanReport);

    // The kind of net drawn follows the handed list: a distribution's legend or a separation's.
    auto svg = [&](int pane) {
        engine.SetExports(ExportSwitches{.SVG = true});
        engine.FormResize();
        engine.SetExports(ExportSwitches{});
        return engine.SVGgraphic(pane);
    };
    ASSERT_EQ(fx.sheet.Ctl<forms::ComboBox>("cmbStatSubsets", 0).ListIndex(), 0);
    EXPECT_NE(svg(0).find("Number of data"), std::string::npos);
    handed([](StatTabChoices& c) { c.SubsetList[0] = 1; });
    const std::string separation = svg(0);
    EXPECT_EQ(separation.find("Number of data"), std::string::npos);
    EXPECT_NE(separation.find("Data_number"), std::string::npos);
    handed([](StatTabChoices& c) { c.SubsetList[0] = 0; });

    // A ticked mean cone box (either) keeps the active angles when a limiting angle is typed.
    struct Cone {
        std::array<bool, 2> ticked;
        float planes;
    };
    engine.LimitAngle(25);
    ASSERT_FLOAT_EQ(engine.LimitAnglePlanes(), 25);
    for (const Cone& c : {Cone{{true, false}, 25}, Cone{{false, true}, 25}, Cone{{false, false}, 40}}) {
        SCOPED_TRACE(ChoicesText(engine.TabChoices()));
        handed([&](StatTabChoices& t) { t.MeanConeAngle = c.ticked; });
        engine.LimitAngle(40);
        EXPECT_FLOAT_EQ(engine.LimitAnglePlanes(), c.planes);
        engine.LimitAngle(25);
    }
}

// The rotation bars' angles reach the rotation engine as they move: from code, dragged and
// stepped by the user, and while the worksheet holds its handler back; a rotation then shows the
// handed angle in its box.
TEST(EngineBoxes, TheRotationBarsReachTheRotationEngine)
{
    processing_test::ProcessingSheetFixture fx;
    cProcessingRotationInterface& engine = fx.sheet.RotationEngine();
    enum class How { Code, Drag, Step, HeldBack };
    struct Case {
        int bar;
        How how;
        int angle;
    } const cases[] = {{0, How::Code, 30}, {1, How::Drag, -45}, {0, How::Step, 35}, {1, How::HeldBack, 120},
                       {0, How::HeldBack, -180}, {0, How::Code, 200}};
    for (int i = 0; i <= 1; ++i) EXPECT_EQ(engine.AngleBar(i), fx.sheet.Ctl<forms::HScrollBar>("hscRotationAngle", i).Value());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bar) + " to " + std::to_string(c.angle));
        auto& bar = fx.sheet.Ctl<forms::HScrollBar>("hscRotationAngle", c.bar);
        switch (c.how) {
            case How::Code: bar.Value(c.angle); break;
            case How::Drag:
                bar.UserDragThumb(c.angle);
                EXPECT_EQ(engine.AngleBar(c.bar), c.angle) << "while dragged";
                bar.UserReleaseThumb();
                break;
            case How::Step: bar.UserLine(+1); break;
            case How::HeldBack: {
                forms::QuietGuard quiet(fx.sheet.Flags().bDesactivateAxisRotationAngleChange);
                bar.Value(c.angle);
                break;
            }
        }
        EXPECT_EQ(engine.AngleBar(c.bar), bar.Value());
        EXPECT_EQ(engine.AngleBar(1 - c.bar), fx.sheet.Ctl<forms::HScrollBar>("hscRotationAngle", 1 - c.bar).Value());
    }
    // Kept within the bar's range: 200 stands at 180.
    EXPECT_EQ(engine.AngleBar(0), 180);
    // The engine turns by the handed angle and shows it, whatever the bar shows.
    engine.AngleBar(1, 60);
    engine.ProcessRotation(1, false);
    EXPECT_EQ(fx.sheet.Ctl<forms::TextBox>("txtRotationAngle", 1).Text(), "60");
    EXPECT_THROW(engine.AngleBar(2, 0), std::out_of_range);
}

}  // namespace

// The optimisation engine's nT, the count of its initial-data box, reaches it as a number at load
// and on every change, set from code or typed; with a count in the box, the next evaluation judges
// n/nT by it and never reads the box.
TEST(EngineBoxes, TheInitialCountReachesTheOptimisationEngine)
{
    processing_test::ProcessingSheetFixture fx;
    cProcessingShearInterface& engine = fx.sheet.ShearEngine();
    auto& box = fx.sheet.Ctl<forms::TextBox>("txtShear", 0);
    ASSERT_EQ(box.Text(), "-1");
    EXPECT_EQ(engine.InitialCount(), std::optional<float>(-1.0f));
    const struct {
        const char* text;
        bool typed;
        float count;
    } cases[] = {{"12", false, 12.0f}, {"40", true, 40.0f}, {"", false, 0.0f}, {"7", true, 7.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.typed)
            box.UserSetText(c.text);
        else
            box.Text(c.text);
        EXPECT_EQ(engine.InitialCount(), std::optional<float>(c.count));
        EXPECT_EQ(engine.Input().InitialCount, static_cast<int>(c.count));
    }
}
