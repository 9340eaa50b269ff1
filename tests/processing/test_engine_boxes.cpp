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
#include "platform/forms/QuietGuard.h"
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

// The optimisation's "1 by 1" check reaches its engine as it changes: from code, by a click, and
// quietly while the worksheet holds its own handlers back.
TEST(EngineBoxes, TheOneByOneCheckReachesTheOptimisationEngine)
{
    processing_test::ProcessingSheetFixture fx;
    auto& check = fx.sheet.Ctl<forms::CheckBox>("chkSmoothing", 6);
    EXPECT_EQ(fx.sheet.ShearEngine().SeparateOneByOne(), check.Value() == forms::vbChecked);
    check.Value(forms::vbChecked);
    EXPECT_TRUE(fx.sheet.ShearEngine().SeparateOneByOne());
    check.UserClick();
    EXPECT_FALSE(fx.sheet.ShearEngine().SeparateOneByOne());
    {
        forms::QuietGuard quiet(fx.sheet.Flags().bDesactivatechkSmoothing_Click);
        check.Value(forms::vbChecked);
    }
    EXPECT_TRUE(fx.sheet.ShearEngine().SeparateOneByOne());
}

}  // namespace
