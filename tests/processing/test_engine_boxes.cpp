// The boxes the P-B-T, right dihedron and rotation engines compute with (initial-data counts,
// the separation factor, the rotation axes and angles) reach the worksheet's own engines as they
// change, whether set from code or typed; the engines never read them back from the controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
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
        {
            forms::QuietGuard quiet(fx.sheet.Flags().bDesactivatechkSmoothing_Click);
            check.Value(forms::vbChecked);
        }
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

}  // namespace
