/*
 * Checks how one row of typed orientation data is turned into compiled plane, line and axis texts.
 * Each row test fills a cDataCompilation, calls Compile with a type and an activation text, and
 * reads the result back as strings. Compile may call event handlers and open modal dialogs before
 * it returns, so the recorder of events and the scripted user must be in place before the call.
 * Empty result texts are the sign that a row was refused or cancelled. Later tests rebuild vectors
 * from the compiled texts, or start from a known stress tensor, and compare the geometry within
 * about a degree.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "datamodel/cDataCompilation.h"
#include "datamodel/cDataConversion.h"
#include "geometry/RakeCases.h"
#include "datamodel/frmDialog_DataGroupValidation.h"
#include "datamodel/frmDialog_PitchUndefined.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"

namespace {

using forms::Application;
using forms::CommandButton;
using forms::OptionButton;

// Keeps the events of a compilation in the order they came, each with its answer word where it has
// one, and the last numbers or texts handed over. Tests compare the whole log, so an extra,
// missing or reordered event fails them.
struct Events {
    std::vector<std::string> log;
    float dip1 = 0, dir1 = 0, dip2 = 0, dir2 = 0, plunge = 0, azimuth = 0;
    std::string newSense, pitchAngle, pitchDirection;
    int refreshedRow = -1;

    // The handlers capture this object's address, so it must stay where it is, and alive, for as
    // long as the compilation can raise events. They copy the reference arguments and write
    // nothing back, so the compilation goes on with its own values.
    void Attach(cDataCompilation& c) {
        c.DataNotOrthogonal = [this](std::string& a, float& d1, float& r1, float& d2, float& r2) {
            log.push_back("DataNotOrthogonal " + a);
            dip1 = d1;
            dir1 = r1;
            dip2 = d2;
            dir2 = r2;
        };
        c.LineNotInPlane = [this](std::string& a, float& pl, float& az) {
            log.push_back("LineNotInPlane " + a);
            plunge = pl;
            azimuth = az;
        };
        c.SlipSenseUndefined = [this](std::string& a, std::string& s) {
            log.push_back("SlipSenseUndefined " + a);
            newSense = s;
        };
        c.RefreshNet1 = [this](int& row) {
            log.push_back("RefreshNet1");
            refreshedRow = row;
        };
        c.DefinePitch = [this](std::string& angle, std::string& direction) {
            log.push_back("DefinePitch");
            pitchAngle = angle;
            pitchDirection = direction;
        };
    }
};

// The four typed columns, whose meaning depends on the row type: a plane and its line, two planes,
// two axes, or the x and y of two points. Columns a type does not use are left as empty texts.
struct Row {
    const char* a1;
    const char* b1;
    const char* a2;
    const char* b2;
};

// Sets the inputs before Compile. By default no dialog may be shown and no declination is added,
// so a test that expects a question must pass messages as true. The row number 7 and the id XX-005
// are fixed because the dialog tests look for them in captions.
void SetRow(cDataCompilation& c, const Row& r, const std::string& fullSlip = "", const std::string& slip = "",
            bool messages = false, int declination = 0) {
    c.Ori1A(r.a1);
    c.Ori1B(r.b1);
    c.Ori2A(r.a2);
    c.Ori2B(r.b2);
    c.Declination(declination);
    c.SingleSlip(slip);
    c.FullSlip1(fullSlip);
    c.ShowValidationMessages(messages);
    c.ActiveRow(7);
    c.DataRowId("XX-005");
    // Counts when the activation text is "1": P then lies 30° from the fault plane instead of 45°.
    c.HalfDiederAngleNeof(30);
}

using Set = std::array<std::string, 5>;
// The order is dip, dip direction, plunge, azimuth, sense. Later tests index into it: 1 and 3 are
// the directions, 4 is the sense code.
Set Set1(const cDataCompilation& c) {
    return {c.DataSet1Dip(), c.DataSet1Dir(), c.DataSet1Pl(), c.DataSet1Az(), c.DataSet1SS()};
}
Set Set2(const cDataCompilation& c) {
    return {c.DataSet2Dip(), c.DataSet2Dir(), c.DataSet2Pl(), c.DataSet2Az(), c.DataSet2SS()};
}
std::array<std::string, 6> Axes(const cDataCompilation& c) {
    return {c.AxPpl(), c.AxPaz(), c.AxBpl(), c.AxBaz(), c.AxTpl(), c.AxTaz()};
}
// Looks at both sets, the three axes and the lineament's azimuth and length, so a row that was
// refused but left a single text behind is still noticed.
bool AllEmpty(const cDataCompilation& c) {
    for (const auto& s : Set1(c)) if (!s.empty()) return false;
    for (const auto& s : Set2(c)) if (!s.empty()) return false;
    for (const auto& s : Axes(c)) if (!s.empty()) return false;
    return c.DataSetAz().empty() && c.DataSetLen().empty();
}

// A modal loop that acts as the user: records the dialog and runs the scripted action.
class ScriptedUser {
public:
    // The modal loop is replaced for as long as this object lives, so it must be created before
    // Compile and outlive it. Each dialog's caption is recorded before the action runs, and the
    // size of the list tells how many dialogs were opened.
    explicit ScriptedUser(std::function<void(forms::Form&)> act) : act_(std::move(act)) {}
    std::vector<std::string> captions;

private:
    std::function<void(forms::Form&)> act_;
    // Declared last on purpose: members are built in order and destroyed in reverse, so the loop
    // that uses captions and the action starts after both exist and is gone before either is.
    Application::ScopedModalLoop loop_{[this](forms::Form& f) {
        captions.push_back(f.Caption());
        act_(f);
    }};
};

// Whole-degree text of a value, zero-padded to width.
std::string Fixed(float v, int width) {
    // nearbyint rounds halves to even in the default rounding mode, as the compiled texts do: 44.5
    // gives 44 and 45.5 gives 46. Plain rounding up would disagree with them on halves.
    std::string t = std::to_string(static_cast<int>(std::nearbyint(v)));
    while (static_cast<int>(t.size()) < width) t = "0" + t;
    return t;
}

void Press(forms::Form& f, const char* button) { f.Ctl<CommandButton>(button).UserClick(); }
std::string Data(forms::Form& f, int i) { return f.Ctl<forms::Label>("lblData", i).Caption(); }

// The declination is added to the direction and the sum brought back into 0 to 359: 001 - 4 is -3,
// written 357, and 359 + 2 is 361, written 001.
TEST(RowCompilation, DeclinationOnCompassDirections) {
    struct Case { const char* type; Row row; int decl; const char* dir; };
    const Case cases[] = {
        {"4", {"30", "001", "", ""}, -4, "357"},
        {"4", {"30", "359", "", ""}, 2, "001"},
        {"4", {"30", "358", "", ""}, 2, "000"},  // north is 000, never 360
        // A declination of 10W is -10: the magnetic 015 is the compiled 005.
        {"4", {"30", "015", "", ""}, cOrvaneSub().MagneticDeclination("10W"), "005"},
        {"4", {"30", "015", "", ""}, cOrvaneSub().MagneticDeclination("5E"), "020"},
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, c.row, "BJ", "B", false, c.decl);
        comp.Compile(c.type, "3");
        EXPECT_EQ(comp.DataSet1Dir(), c.dir) << c.row.b1 << " + " << c.decl;
    }
    // Types measured without a compass keep their directions.
    cDataCompilation line;
    // Type 8 has a line and no plane, so it reads the second pair of columns and leaves dip and
    // direction empty. It does take the declination: 100 + 10 gives 110. The types that keep their
    // directions are the three that follow: 6, 7 and 11.
    SetRow(line, {"", "", "20", "100"}, "FA", "F", false, 10);
    line.Compile("8", "");
    EXPECT_EQ(Set1(line), (Set{"", "", "20", "110", "FA"}));
    cDataCompilation focal;
    SetRow(focal, {"60", "090", "60", "090"}, "NX", "N", false, 10);
    focal.Compile("6", "");
    EXPECT_EQ(focal.DataSet1Dir(), "090");
    cDataCompilation axes;
    SetRow(axes, {"10", "090", "79", "270"}, " ", "", false, 10);
    axes.Compile("7", "");
    EXPECT_EQ(axes.AxPaz(), "090");
    cDataCompilation lineament;
    // The azimuth 123.5 rounds to the even 124 and the length 42.5 to the even 42. Had the
    // declination of 10 been added, the azimuth would read 134.
    SetRow(lineament, {"123,5", "42,5", "", ""}, "", "", false, 10);
    lineament.Compile("11", "");
    EXPECT_EQ(lineament.DataSetAz(), "124");
    EXPECT_EQ(lineament.DataSetLen(), "42");
}

TEST(RowCompilation, VerticalFaultWorkedExample) {
    // Dip 90 becomes 89.99 (written 90); the dip direction and the slip-line azimuth get the
    // declination before the line is checked against the plane.
    cDataCompilation comp;
    Events ev;
    ev.Attach(comp);
    SetRow(comp, {"90", "045", "30", "120"}, "NS", "N", true, 2);
    std::string shown;
    ScriptedUser user{[&](forms::Form& f) {
        shown = Data(f, 2);
        Press(f, "cmdOK");
    }};
    comp.Compile("1", "2");
    EXPECT_EQ(shown, "Fault plane: 90/047  -  Slip line: 30/122");
    EXPECT_EQ(comp.DataSet1Dip(), "90");
    EXPECT_EQ(comp.DataSet1Dir(), "047");
    // The accepted projection is the compiled slip line.
    ASSERT_EQ(ev.log, (std::vector<std::string>{"LineNotInPlane Reset", "RefreshNet1",
                                                "LineNotInPlane OK"}));
    // The event carries the unrounded projection and the compilation writes whole degrees, so the
    // event's values are rounded here before the two are compared.
    EXPECT_EQ(comp.DataSet1Pl(), Fixed(ev.plunge, 2));
    EXPECT_EQ(comp.DataSet1Az(), Fixed(ev.azimuth, 3));
    // Guards against the typed line being compiled unprojected, which the comparison with the
    // event alone would not show if the event carried the typed line too.
    EXPECT_NE(comp.DataSet1Az(), "122");
}

// The azimuth is measured from the y axis towards x, and a lineament has no sense, so opposite
// ways give one value: from 5,0 to 0,0 points west but is written 90. Lengths keep four
// significant digits: the root of 100 x 100 + 1 is 100.005, written 100.
TEST(RowCompilation, LineamentsFromPoints) {
    struct Case { const char* sep; Row row; const char* az; const char* len; };
    const Case cases[] = {
        {",", {"0", "0", "10", "10"}, "45", "14,14"},
        {".", {"0", "0", "10", "10"}, "45", "14.14"},
        {",", {"3", "0", "3", "5"}, "0", "5"},
        {",", {"5", "0", "0", "0"}, "90", "5"},
        {",", {"0", "0", "60", "80"}, "36,9", "100"},
        {",", {"0", "0", "1,2", "0"}, "90", "1,2"},
        {",", {"0", "0", "0,3", "0,4"}, "36,9", "0,5"},
        {",", {"0", "0", "100", "1"}, "89,4", "100"},
    };
    for (const auto& c : cases) {
        // The separator applies to reading as well as writing, as in the typed "1,2" and the
        // resulting "14.14", so the guard has to be alive from SetRow until the texts have been
        // read.
        ScopedDecimalSeparator sep(c.sep);
        cDataCompilation comp;
        SetRow(comp, c.row);
        comp.Compile("12", "");
        EXPECT_EQ(comp.DataSetAz(), c.az) << c.row.a2 << "," << c.row.b2;
        EXPECT_EQ(comp.DataSetLen(), c.len) << c.row.a2 << "," << c.row.b2;
    }
}

// Projected coordinates near 5,000,000 m: a 32-bit float holds them only to half a metre,
// enough to turn a 20 m segment by degrees and change its length.
TEST(RowCompilation, LineamentsFromProjectedCoordinates) {
    // For the first row the differences are 11.8 and 15.9, so the length is 19.80, written 19.8.
    // Held as 32-bit floats the coordinates would become 5000000.5, 5000012 and 5000016, the
    // differences 11.5 and 15.5, and the length 19.3.
    struct Case { Row row; const char* az; const char* len; };
    const Case cases[] = {
        {{"5000000.3", "5000000.3", "5000012.1", "5000016.2"}, "36.6", "19.8"},
        {{"4999990.3", "5000123.7", "5000010.1", "5000123.7"}, "90", "19.8"},
        {{"712345.6", "4987654.3", "712347.7", "4987674.1"}, "6.1", "19.91"},
        {{"3456789.12", "5123456.78", "3456792.33", "5123452.51"}, "143.1", "5.342"},
        {{"5012345.4", "4999999.6", "5012357.1", "5000015.3"}, "36.7", "19.58"},
    };
    ScopedDecimalSeparator sep(".");
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, c.row);
        comp.Compile("12", "");
        EXPECT_EQ(comp.DataSetAz(), c.az) << c.row.a1 << "," << c.row.b1;
        EXPECT_EQ(comp.DataSetLen(), c.len) << c.row.a1 << "," << c.row.b1;
    }
}

// A type that is unknown, not a number or empty gives no results and no event, even though
// messages are on and the row itself is valid.
TEST(RowCompilation, TypeAndActivationTexts) {
    for (const char* type : {"13", "0", "abc", ""}) {
        cDataCompilation comp;
        Events ev;
        ev.Attach(comp);
        SetRow(comp, {"60", "090", "45", "090"}, "NX", "N", true);
        comp.Compile(type, "1");
        EXPECT_TRUE(AllEmpty(comp)) << type;
        EXPECT_TRUE(ev.log.empty()) << type;
    }
    // A normal dip-slip fault dipping 60: P is vertical at 30° (neoformed) and plunges 75 at 45°.
    struct Case { const char* activation; const char* pPlunge; };
    // Just the exact text "1" selects the neoformed angle; an empty text, a letter, 2 and 0 all
    // fall back to 45°. On a normal fault dipping 60, P plunges 60 + 30 = 90, or 60 + 45 = 105,
    // which is 75 on the opposite side.
    const Case cases[] = {{"1", "90"}, {"", "75"}, {"N", "75"}, {"2", "75"}, {"0", "75"}};
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, {"60", "090", "60", "090"}, "NX", "N");
        comp.Compile("1", c.activation);
        EXPECT_EQ(comp.AxPpl(), c.pPlunge) << "activation '" << c.activation << "'";
    }
}

TEST(RowCompilation, LineOffItsPlane) {
    // Plane 60/090; the slip line in the same azimuth is off the plane by 60 - plunge.
    struct Case { const char* type; const char* plunge; bool messages; const char* press;
                  // A null press means that no dialog is expected. Up to 5° off, the line is
                  // projected and reported with OK without a question, whether or not messages are
                  // on. At 15° and 25° the answer decides, and the log must start with Reset,
                  // followed by RefreshNet1 when a dialog is shown.
                  std::vector<std::string> log; bool compiled; const char* compiledPlunge; };
    const std::vector<Case> cases = {
        {"1", "59", true, nullptr, {"LineNotInPlane OK"}, true, "60"},
        {"1", "55", false, nullptr, {"LineNotInPlane OK"}, true, "60"},
        {"1", "45", true, "cmdOK",
         {"LineNotInPlane Reset", "RefreshNet1", "LineNotInPlane OK"}, true, "60"},
        {"1", "45", true, "cmdRetype",
         {"LineNotInPlane Reset", "RefreshNet1", "LineNotInPlane Retype"}, false, ""},
        {"1", "45", true, "cmdCancel",
         {"LineNotInPlane Reset", "RefreshNet1", "LineNotInPlane Cancel"}, false, ""},
        {"1", "35", true, "cmdRetype",
         {"LineNotInPlane Reset", "RefreshNet1", "LineNotInPlane Retype"}, false, ""},
        // Without messages nobody is asked: the row stays uncompiled, never silently projected.
        {"1", "45", false, nullptr, {"LineNotInPlane Reset", "LineNotInPlane Cancel"}, false, ""},
        {"1", "35", false, nullptr, {"LineNotInPlane Reset", "LineNotInPlane Cancel"}, false, ""},
        // A focal mechanism compiles the accepted projection; Retype ends it.
        {"6", "45", true, "cmdOK",
         {"LineNotInPlane Reset", "RefreshNet1", "LineNotInPlane OK"}, true, "60"},
        {"6", "45", true, "cmdRetype",
         {"LineNotInPlane Reset", "RefreshNet1", "LineNotInPlane Retype"}, false, ""},
        {"6", "45", false, nullptr, {"LineNotInPlane Reset", "LineNotInPlane Cancel"}, false, ""},
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        Events ev;
        ev.Attach(comp);
        SetRow(comp, {"60", "090", c.plunge, "090"}, "NX", "N", c.messages);
        int shown = 0;
        ScriptedUser user{[&](forms::Form& f) {
            ++shown;
            // An unexpected dialog is still answered, with Cancel, so the run goes on and the
            // count of dialogs shows the failure.
            Press(f, c.press ? c.press : "cmdCancel");
        }};
        comp.Compile(c.type, "3");
        // The shown count is checked apart from the log, since a small correction raises its OK
        // event without opening a dialog.
        EXPECT_EQ(shown, c.press ? 1 : 0) << c.type << " " << c.plunge;
        EXPECT_EQ(ev.log, c.log) << c.type << " " << c.plunge;
        if (c.compiled) {
            EXPECT_EQ(comp.DataSet1Pl(), c.compiledPlunge) << c.type << " " << c.plunge;
            EXPECT_EQ(comp.DataSet1Az(), "090");
        } else {
            EXPECT_TRUE(AllEmpty(comp)) << c.type << " " << c.plunge;
        }
    }
    // Half a degree off changes nothing and raises nothing.
    cDataCompilation comp;
    Events ev;
    ev.Attach(comp);
    // The line is 0.4° off its plane. Its plunge would be written 60 with or without a projection,
    // so it is the empty event log that proves the row was left alone.
    SetRow(comp, {"60", "090", "59,6", "090"}, "NX", "N", true);
    comp.Compile("1", "3");
    EXPECT_TRUE(ev.log.empty());
    EXPECT_EQ(comp.DataSet1Pl(), "60");
}

// The wording follows the angle off the plane: over 10° a projection is offered and is the default
// button, while over 20° that button is hidden and Retype becomes the default. For 40.01 the angle
// is 60 - 40.01 = 19.99, shown as 19.9, so the text never names the 20° limit while still offering
// the projection.
TEST(RowCompilation, LineDialogTexts) {
    struct Case { const char* plunge; const char* shown; const char* diagnosis; bool okShown; const char* defaultButton; };
    const Case cases[] = {
        {"45", "45", "Angle fault plane - slip line: 15°  (> 10°: correction necessary !)", true, "cmdOK"},
        {"35", "35", "Angle fault plane - slip line: 25°  (> 20°: retype data !)", false, "cmdRetype"},
        // An angle just under the limit is cut to one decimal, never rounded up to it.
        {"40,01", "40", "Angle fault plane - slip line: 19.9°  (> 10°: correction necessary !)", true, "cmdOK"},
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, {"60", "090", c.plunge, "090"}, "NX", "N", true);
        ScriptedUser user{[&](forms::Form& f) {
            // The 5 is the number in the id XX-005, not the active row 7.
            EXPECT_EQ(f.Caption(), "Data Group validation: Data n°5");
            EXPECT_EQ(f.Ctl<forms::Frame>("Frame1").Caption(), "Data ID: XX-005");
            EXPECT_EQ(Data(f, 0), "Fault plane with slip line and slip sense");
            EXPECT_EQ(Data(f, 2), std::string("Fault plane: 60/090  -  Slip line: ") + c.shown + "/090");
            EXPECT_EQ(Data(f, 4), "New Slip line: 60/090");
            EXPECT_EQ(Data(f, 3), c.diagnosis);
            auto& ok = f.Ctl<CommandButton>("cmdOK");
            EXPECT_EQ(ok.Visible(), c.okShown);
            if (c.okShown) {
                EXPECT_EQ(ok.Caption(), "Project slip line on plane");
            }
            EXPECT_TRUE(f.Ctl<CommandButton>(c.defaultButton).Default());
            Press(f, "cmdCancel");
        }};
        comp.Compile("1", "3");
        // The expectations above run inside the dialog. Without this count a compilation that
        // opened no dialog would pass with none of them checked.
        EXPECT_EQ(user.captions.size(), 1u);
    }
}

TEST(RowCompilation, DataGroupWindows) {
    // Two planes dipping d1 east and d2 west make a dihedral angle of 180 - (d1 + d2).
    struct Case { const char* type; Row row; bool rowValidation; bool needsValidation; bool asked; };
    // The angle is taken as the acute one: 60 and 35 give 180 - 95 = 85, and the axes 10 and 79
    // give 180 - 89 = 91, which counts as 89. The rows sit on or just beside the limits, so a
    // limit moved by a degree or two shows up here.
    const Case cases[] = {
        {"2", {"75", "090", "75", "270"}, false, false, false},  // 30
        {"2", {"50", "090", "50", "270"}, false, false, false},  // 80
        {"2", {"75", "090", "76", "270"}, false, false, true},   // 29
        {"3", {"85", "090", "85", "270"}, false, true, true},    // 10, window 15-60
        {"3", {"85", "090", "85", "270"}, true, false, false},   // 10, window 7-80
        {"3", {"85", "090", "85", "270"}, true, true, true},
        {"9", {"30", "090", "30", "270"}, false, false, false},  // 60
        {"9", {"89", "090", "89", "270"}, false, false, true},   // 2
        {"5", {"60", "090", "30", "270"}, false, false, false},  // 90
        {"5", {"60", "090", "35", "270"}, false, false, true},   // 85
        {"7", {"10", "090", "79", "270"}, false, false, false},  // 89
        {"10", {"10", "090", "75", "270"}, false, false, true},  // 85
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        Events ev;
        ev.Attach(comp);
        // Type 5 also needs E or C to tell extension from compression. Without one it would stay
        // empty even inside its window, and the check on empty results would fail for the wrong
        // reason.
        SetRow(comp, c.row, c.type == std::string("5") ? "E" : " ", "", true);
        // The three type 3 rows differ in these flags alone. The 10° angle passes when row
        // validation is on and the row is not flagged as needing validation; a flagged row is held
        // to the narrower window whether row validation is on or off.
        comp.DataRowValidation(c.rowValidation);
        comp.RowNeedsValidation(c.needsValidation);
        // Cancel ties the two checks together: a row that was asked about must end empty, and a
        // row inside its window must be compiled without a question.
        ScriptedUser user{[&](forms::Form& f) { Press(f, "cmdCancel"); }};
        comp.Compile(c.type, "");
        EXPECT_EQ(!user.captions.empty(), c.asked) << "type " << c.type << " " << c.row.a1 << "/" << c.row.a2;
        EXPECT_EQ(AllEmpty(comp), c.asked) << "type " << c.type;
    }
}

// The buttons depend on what can be done about the angle. A movement plane at 10° misses 15 to 60
// but may still be accepted, at 4° it may not, and a pair of axes at 85° can be made orthogonal,
// which is the one case here that shows a proposal.
TEST(RowCompilation, DataGroupDialogs) {
    struct Case { const char* type; Row row; const char* type0; const char* values; const char* angle;
                  bool okShown; const char* okCaption; bool proposalShown; };
    const Case cases[] = {
        {"2", {"75", "090", "76", "270"}, "Two conjugated shear fractures",
         "Plane 1: 75/090  -  Plane 2: 76/270", "Dihedral angle: 29°  (Must be between 30 and 80° !)",
         false, "OK", false},
        {"3", {"85", "090", "85", "270"}, "Movement plane and Tension fracture",
         "Movement plane: 85/090  -  Tension fracture: 85/270",
         "Dihedral angle: 10°  (Must be between 15 and 60° !)", true, "Accept", false},
        {"3", {"88", "090", "88", "270"}, "Movement plane and Tension fracture",
         "Movement plane: 88/090  -  Tension fracture: 88/270",
         "Dihedral angle: 4°  (Must be between 15 and 60° !)", false, "Accept", false},
        {"7", {"10", "090", "75", "270"}, "Focal mechanism (p and t axes)",
         "p axis: 10/090  -  t axis: 75/270", "Dihedral angle: 85°  (Must be between 88 and 90° !)",
         true, "Orthogonalise", true},
        {"9", {"89", "090", "89", "270"}, "Current direction (Bedding and Current planes)",
         "Bedding plane: 89/090  -  Current plane: 89/270",
         "Dihedral angle: 2°  (Must be between 3 and 60° !)", false, "OK", false},
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, c.row, " ", "", true);
        comp.RowNeedsValidation(true);
        // Set inside the dialog, so that a row which opens none fails instead of passing with its
        // expectations unchecked.
        bool seen = false;
        ScriptedUser user{[&](forms::Form& f) {
            seen = true;
            EXPECT_EQ(f.Caption(), "Data Group validation: Row n°7");
            EXPECT_EQ(Data(f, 0), c.type0);
            EXPECT_EQ(Data(f, 2), c.values);
            EXPECT_EQ(Data(f, 3), c.angle);
            auto& ok = f.Ctl<CommandButton>("cmdOK");
            EXPECT_EQ(ok.Visible(), c.okShown) << c.type;
            // The caption is checked for hidden buttons too, because the form prepares it for the
            // row type whether or not the button can be used.
            EXPECT_EQ(ok.Caption(), c.okCaption) << c.type;
            EXPECT_EQ(f.Ctl<forms::Label>("lblData", 4).Visible(), c.proposalShown) << c.type;
            EXPECT_TRUE(f.Ctl<CommandButton>("cmdRetype").Visible());
            Press(f, "cmdRetype");
        }};
        comp.Compile(c.type, "");
        EXPECT_TRUE(seen) << c.type;
    }
}

// Follows an accepted correction through: the event must carry a perpendicular pair, and that same
// pair must become the compiled P and T axes.
TEST(RowCompilation, OrthogonalisedAxes) {
    cDataCompilation comp;
    Events ev;
    ev.Attach(comp);
    SetRow(comp, {"10", "090", "75", "270"}, " ", "", true);
    ScriptedUser user{[&](forms::Form& f) { Press(f, "cmdOK"); }};
    comp.Compile("7", "");
    ASSERT_EQ(ev.log, (std::vector<std::string>{"DataNotOrthogonal Reset", "RefreshNet1",
                                                "DataNotOrthogonal OK"}));
    cOrvaneSub sub;
    // The "L" marks each orientation as a line rather than a plane; with planes the function would
    // measure a different angle.
    EXPECT_NEAR(sub.AngleOrientationData("L", ev.dip1, ev.dir1, "L", ev.dip2, ev.dir2), 90.0f, 0.05f);
    // Both new axes lie 45° either side of the bisector of the acute angle of the old pair.
    DirectionCosines a{}, b{}, bis{};
    sub.cart(10, 90, a);
    sub.cart(75, 270, b);
    // Both axes lie in the vertical east-west plane, 95° apart measured through the vertical, so
    // their acute angle is 85° and its bisector plunges 32.5 towards 270. The perpendicular pair
    // 45° either side of it is 12.5/090 and 77.5/270, so each typed axis is moved by 2.5°.
    sub.BissectingLine(a, b, bis);
    float bpl = 0, baz = 0;
    sub.circ(bis, bpl, baz);
    EXPECT_NEAR(sub.AngleOrientationData("L", ev.dip1, ev.dir1, "L", bpl, baz), 45.0f, 0.05f);
    EXPECT_NEAR(sub.AngleOrientationData("L", ev.dip2, ev.dir2, "L", bpl, baz), 45.0f, 0.05f);
    // The proposal is what is compiled.
    EXPECT_EQ(comp.AxPpl(), Fixed(ev.dip1, 2));
    EXPECT_EQ(comp.AxPaz(), Fixed(ev.dir1, 3));
    EXPECT_EQ(comp.AxTpl(), Fixed(ev.dip2, 2));
}

// At 180 - 160 = 20° the pair is below the 30° limit for type 2. With nobody to ask, the log holds
// Reset alone; a line off its plane adds a Cancel in the same situation.
TEST(RowCompilation, DataGroupWithoutMessagesStaysUncompiled) {
    cDataCompilation comp;
    Events ev;
    ev.Attach(comp);
    SetRow(comp, {"80", "090", "80", "270"}, " ", "", false);  // 20°
    comp.Compile("2", "");
    EXPECT_EQ(ev.log, (std::vector<std::string>{"DataNotOrthogonal Reset"}));
    EXPECT_TRUE(AllEmpty(comp));
}

TEST(RowCompilation, AcceptedTensionFractureKeepsItsPlanes) {
    cDataCompilation comp;
    Events ev;
    ev.Attach(comp);
    SetRow(comp, {"85", "090", "85", "270"}, " ", "", true);
    // Flags the row so that the 15 to 60° window applies and the 10° pair really raises the
    // question that is then accepted.
    comp.RowNeedsValidation(true);
    ScriptedUser user{[&](forms::Form& f) { Press(f, "cmdOK"); }};
    comp.Compile("3", "");
    EXPECT_EQ(ev.log.back(), "DataNotOrthogonal OK");
    EXPECT_EQ(comp.DataSet1Dip(), "85");
    EXPECT_EQ(comp.DataSet1Dir(), "090");
    // The second typed plane, the tension fracture, serves the calculation but is not stored as a
    // second set, even when the user accepts the row.
    EXPECT_EQ(Set2(comp), (Set{"", "", "", "", ""}));
}

// A negative marker in the azimuth column says that the pitch direction is still unknown: -93 and
// -94 ask for north or south, -91 and -92 for east or west. A null option presses OK straight away
// and so tests the preselected answer, N or E.
TEST(RowCompilation, PitchDirectionQuestion) {
    struct Case { const char* marker; bool messages; const char* option; const char* answer;
                  bool nsShown; bool ewShown; };
    const Case cases[] = {
        {"-93", true, nullptr, "N", true, false},
        {"-94", true, "optSense2", "S", true, false},
        {"-91", true, nullptr, "E", false, true},
        {"-92", true, "optSense4", "W", false, true},
        {"-92", true, "cmdCancel", "Cancel", false, true},
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        Events ev;
        ev.Attach(comp);
        SetRow(comp, {"60", "090", "45", c.marker}, "NX", "N", c.messages);
        ScriptedUser user{[&](forms::Form& f) {
            EXPECT_EQ(f.Caption(), "Pitch undefined: Data n°5");
            // Compares the beginning of the text only; what follows the pitch direction is left
            // open.
            EXPECT_TRUE(Data(f, 2).rfind("Fault plane: 60/090  -  Pitch angle: 45  -    Pitch direction: ", 0) == 0);
            EXPECT_EQ(f.Ctl<forms::Frame>("Frame2", 0).Visible(), c.nsShown);
            EXPECT_EQ(f.Ctl<OptionButton>("optSense", 1).Visible(), c.nsShown);
            EXPECT_EQ(f.Ctl<forms::Frame>("Frame2", 1).Visible(), c.ewShown);
            EXPECT_EQ(f.Ctl<OptionButton>("optSense", 4).Visible(), c.ewShown);
            const std::string opt = c.option ? c.option : "";
            if (opt == "optSense2") f.Ctl<OptionButton>("optSense", 2).UserClick();
            if (opt == "optSense4") f.Ctl<OptionButton>("optSense", 4).UserClick();
            Press(f, opt == "cmdCancel" ? "cmdCancel" : "cmdOK");
        }};
        comp.Compile("1", "3");
        EXPECT_EQ(user.captions.size(), 1u);
        EXPECT_EQ(ev.log, (std::vector<std::string>{"DefinePitch"}));
        EXPECT_EQ(ev.pitchAngle, "45");
        // A cancelled question raises the same event as an answered one, with the word Cancel in
        // place of a direction, so a handler must test for that word before using the text as a
        // direction.
        EXPECT_EQ(ev.pitchDirection, c.answer);
        // The answer leaves through the event and is not used in this run, so the row stays empty
        // even after OK.
        EXPECT_TRUE(AllEmpty(comp));
    }
    // Without messages: no question, no event, nothing compiled.
    cDataCompilation comp;
    Events ev;
    ev.Attach(comp);
    SetRow(comp, {"60", "090", "45", "-93"}, "NX", "N", false);
    comp.Compile("1", "3");
    EXPECT_TRUE(ev.log.empty());
    EXPECT_TRUE(AllEmpty(comp));
    // A focal mechanism is never compiled with the marker as its slip-line azimuth either.
    SetRow(comp, {"60", "090", "45", "-93"}, "NX", "N", false);
    comp.Compile("6", "3");
    EXPECT_TRUE(ev.log.empty());
    EXPECT_TRUE(AllEmpty(comp));
    // A marker that is no number ends the compilation without a question.
    SetRow(comp, {"60", "090", "45", "-9x"}, "NX", "N", true);
    comp.Compile("1", "3");
    EXPECT_TRUE(ev.log.empty());
}

// The question arises when a strike-slip sense, D or S, is given for a line almost straight down
// the dip, where a dip-slip sense is needed. The plunges keep the lines in the plane: tan 60 x cos
// 2 gives 60, and tan 60 x cos 30 gives 56.3, typed as 56, so no question about the line gets in
// the way.
TEST(RowCompilation, SlipSenseQuestion) {
    // Plane 60/090; a line in it 2° from the dip direction, and one 30° from it.
    struct Case { const char* az; const char* pl; const char* sense; bool asked; };
    const Case cases[] = {
        {"092", "60", "D", true}, {"092", "60", "S", true}, {"092", "60", "N", false},
        {"120", "56", "D", false},
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        Events ev;
        ev.Attach(comp);
        SetRow(comp, {"60", "090", c.pl, c.az}, "ND", c.sense, true);
        std::string text2, text3;
        ScriptedUser user{[&](forms::Form& f) {
            text2 = Data(f, 2);
            text3 = Data(f, 3);
            EXPECT_EQ(f.Ctl<CommandButton>("cmdOK").Caption(), "Define Dip-slip component");
            EXPECT_FALSE(f.Ctl<CommandButton>("cmdRetype").Visible());
            EXPECT_TRUE(f.Ctl<OptionButton>("optSense", 2).Visible());
            EXPECT_EQ(f.Ctl<forms::Label>("lblLabel", 4).Caption(), "Possible Dip-slip sense:");
            f.Ctl<OptionButton>("optSense", 2).UserClick();
            Press(f, "cmdOK");
        }};
        comp.Compile("1", "3");
        EXPECT_EQ(!user.captions.empty(), c.asked) << c.az << " " << c.sense;
        if (c.asked) {
            EXPECT_EQ(text2, std::string("Fault plane: 60/090   Slip line: 60/") + c.az +
                                 "   Slip sense - given: " + c.sense + "  compiled: ND");
            EXPECT_TRUE(text3.rfind("angle plane dip direction - slip line azimuth : 2", 0) == 0) << text3;
            // Only the last event is compared, since the answer is what matters here. Option 2 is
            // handed over as the sense I, and unlike an answered pitch question this one lets the
            // same run finish the compilation.
            EXPECT_EQ(ev.log.back(), "SlipSenseUndefined OK");
            EXPECT_EQ(ev.newSense, "I");
            EXPECT_EQ(comp.DataSet1Dip(), "60");
        } else {
            EXPECT_TRUE(ev.log.empty());
        }
    }
    // Without messages the row that needs the answer stays uncompiled.
    cDataCompilation comp;
    Events ev;
    ev.Attach(comp);
    SetRow(comp, {"60", "090", "60", "092"}, "ND", "D", false);
    comp.Compile("1", "3");
    // With messages off the log holds a lone Cancel, without the Reset that the other two checks
    // raise first.
    EXPECT_EQ(ev.log, (std::vector<std::string>{"SlipSenseUndefined Cancel"}));
    EXPECT_TRUE(AllEmpty(comp));
}

// Axes need a known slip sense. With XX the plane and line are compiled but the axes stay empty,
// while XN is enough, because its second letter gives the sense and P comes out at 75 as for NX.
TEST(CompiledSets, FaultAxesFollowTheSense) {
    cDataCompilation unknown;
    SetRow(unknown, {"60", "090", "60", "090"}, "XX", "X");
    unknown.Compile("1", "3");
    EXPECT_EQ(Set1(unknown), (Set{"60", "090", "60", "090", "XX"}));
    EXPECT_EQ(Set2(unknown), (Set{"", "", "", "", ""}));
    EXPECT_EQ(Axes(unknown), (std::array<std::string, 6>{"", "", "", "", "", ""}));

    cDataCompilation lastLetter;
    SetRow(lastLetter, {"60", "090", "60", "090"}, "XN", "N");
    lastLetter.Compile("1", "3");
    EXPECT_EQ(lastLetter.AxPpl(), "75");

    // A foliation with its lineation has no slip vector, so no kinematic axes.
    cDataCompilation foliation;
    SetRow(foliation, {"60", "090", "60", "090"}, "ML", "F");
    foliation.Compile("1", "3");
    EXPECT_EQ(Axes(foliation), (std::array<std::string, 6>{"", "", "", "", "", ""}));
    EXPECT_EQ(foliation.DataSet1SS(), "ML");

    cDataCompilation focal;
    SetRow(focal, {"60", "090", "60", "090"}, "NX", "N");
    focal.Compile("6", "3");
    EXPECT_EQ(focal.DataSet2Dip(), "30");
    EXPECT_EQ(focal.DataSet2Dir(), "270");
    EXPECT_EQ(focal.AxPpl(), "75");
}

// A plane without a line can give one axis at most, along its pole: T for the code TJ, P for CJ
// and none for NJ. The pole of 60/090 plunges 90 - 60 = 30 towards 270.
TEST(CompiledSets, PlanesAlone) {
    struct Case { const char* code; const char* dir; std::array<std::string, 6> axes; };
    const Case cases[] = {
        {"TJ", "090", {"", "", "", "", "30", "270"}},
        {"CJ", "090", {"30", "270", "", "", "", ""}},
        {"NJ", "090", {"", "", "", "", "", ""}},
        // The pole of a plane dipping due south points due north: azimuth 000, never 360.
        {"TJ", "180", {"", "", "", "", "30", "000"}},
        {"CJ", "180", {"30", "000", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, {"60", c.dir, "", ""}, c.code, "");
        comp.Compile("4", "");
        EXPECT_EQ(Axes(comp), c.axes) << c.code << " " << c.dir;
        EXPECT_EQ(Set1(comp), (Set{"60", c.dir, "", "", c.code}));
    }
}

// The halves 44.5 and 45.5 are exact in binary, so the pair tells rounding to even from rounding
// up, which would give 45 and 46. The wrap to 0 to 359 has to hold after rounding as well, or
// north would be written 360.
TEST(CompiledSets, WholeDegreesHalfToEven) {
    struct Case { const char* dip; const char* dir; int decl; const char* dipText; const char* dirText; };
    const Case cases[] = {
        {"44,5", "100", 0, "44", "100"},
        {"45,5", "100", 0, "46", "100"},
        {"30", "359,4", 1, "30", "000"},  // 360.4 wraps to 0.4
        {"30", "359", 1, "30", "000"},    // 360 is north, written 000
        {"0", "100", 0, "00", "100"},      // 0.01 is written 0
        {"90", "100", 0, "90", "100"},     // 89.99 is written 90
    };
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, {c.dip, c.dir, "", ""}, "XJ", "X", false, c.decl);
        comp.Compile("4", "");
        EXPECT_EQ(comp.DataSet1Dip(), c.dipText) << c.dip;
        EXPECT_EQ(comp.DataSet1Dir(), c.dirText) << c.dir;
    }
}

TEST(CompiledSets, FocalMechanismFromTwoPlanes) {
    struct Case { const char* code; bool pSteeper; char letter; };
    const Case cases[] = {{"E", true, 'N'}, {"C", false, 'I'}};
    for (const auto& c : cases) {
        cDataCompilation comp;
        SetRow(comp, {"60", "090", "30", "270"}, c.code, "");
        comp.Compile("5", "");
        // The texts are turned into numbers first, so that the plunges are compared by size and
        // not letter by letter.
        EXPECT_EQ(std::stoi(comp.AxPpl()) > std::stoi(comp.AxTpl()), c.pSteeper) << c.code;
        EXPECT_EQ(comp.DataSet1SS().at(0), c.letter) << c.code;
        EXPECT_EQ(comp.DataSet2SS().at(0), c.letter) << c.code;
    }
    // The two planes alone fit two opposite mechanisms. With a code other than E or C there is
    // nothing to choose between them, so the whole row is left empty.
    cDataCompilation unknown;
    SetRow(unknown, {"60", "090", "30", "270"}, "X", "");
    unknown.Compile("5", "");
    EXPECT_TRUE(AllEmpty(unknown));
}

TEST(CompiledSets, TensionFractureAndCurrentDirection) {
    cDataCompilation shear;
    SetRow(shear, {"60", "090", "80", "270"}, " ", "");  // 40°
    shear.Compile("3", "");
    EXPECT_EQ(shear.DataSet1Dip(), "60");
    EXPECT_FALSE(shear.DataSet1SS().empty());
    EXPECT_EQ(Set2(shear), (Set{"", "", "", "", ""}));
    EXPECT_FALSE(shear.AxPpl().empty());

    // With horizontal bedding the current direction is the current plane's own dip line.
    cDataCompilation current;
    // The horizontal bedding contributes no tilt, so the line in the first set is 30/120, the dip
    // line of the current plane. The second set keeps that plane without a line or a sense.
    SetRow(current, {"0", "000", "30", "120"}, " ", "");
    current.Compile("9", "");
    EXPECT_EQ(Set1(current), (Set{"00", "000", "30", "120", "CD"}));
    EXPECT_EQ(Set2(current), (Set{"30", "120", "", "", ""}));
}

// With P vertical and T horizontal the two planes must dip 45 each, and a vertical P means that
// both slip normally.
TEST(CompiledSets, AxesGiveTwoNodalPlanes) {
    cDataCompilation comp;
    SetRow(comp, {"90", "000", "00", "090"}, " ", "");
    comp.Compile("7", "");
    EXPECT_EQ(comp.AxPpl(), "90");
    EXPECT_EQ(comp.AxTaz(), "090");
    EXPECT_EQ(comp.DataSet1Dip(), "45");
    EXPECT_EQ(comp.DataSet2Dip(), "45");
    EXPECT_EQ(comp.DataSet1SS().at(0), 'N');
    EXPECT_EQ(comp.DataSet2SS().at(0), 'N');
}

// The nodal planes of a P and T pair, checked from first principles: each plane contains B,
// lies at 45 degrees to P and T, holds its slip line (the other plane's pole), and its slip
// vector, rebuilt from the compiled texts, puts P in the compressional quadrants
// (P along pole - slip, T along pole + slip).
TEST(CompiledSets, NodalPlanesFromPAndTAxes) {
    struct Case { const char* type; Row axes; };
    const Case cases[] = {
        {"7", {"00", "045", "00", "135"}},   // strike-slip, both axes horizontal
        {"7", {"00", "000", "00", "090"}},
        {"10", {"00", "100", "00", "010"}},  // an ordinary SHmax row
        {"7", {"30", "010", "60", "190"}},   // plunging, in one vertical plane
        {"7", {"00", "000", "40", "090"}},   // oblique
        {"7", {"30", "000", "00", "090"}},
        {"7", {"90", "000", "00", "090"}},   // vertical P: normal faults
        {"7", {"00", "090", "90", "000"}},   // vertical T: reverse faults
    };
    cOrvaneSub sub;
    const auto num = [](const std::string& t) { return std::stof(t); };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " P " << c.axes.a1 << "/" << c.axes.b1
                                          << " T " << c.axes.a2 << "/" << c.axes.b2);
        cDataCompilation comp;
        SetRow(comp, c.axes, " ", "");
        comp.Compile(c.type, "");
        DirectionCosines P{}, T{}, B{};
        sub.cart(num(c.axes.a1), num(c.axes.b1), P);
        sub.cart(num(c.axes.a2), num(c.axes.b2), T);
        // B is the cross product of P and T, the line in which the two nodal planes meet, so both
        // poles must be at right angles to it.
        sub.vec(P, T, B);
        const Set sets[2] = {Set1(comp), Set2(comp)};
        DirectionCosines poles[2]{}, slips[2]{};
        for (int k = 0; k < 2; ++k) {
            const Set& set = sets[k];
            SCOPED_TRACE(::testing::Message() << "plane " << set[0] << "/" << set[1] << " line " << set[2]
                                              << "/" << set[3] << " " << set[4]);
            for (int f : {1, 3}) EXPECT_NE(set[f], "360");
            // An assertion, because the slip vector is rebuilt from both letters of the code; with
            // a shorter text the checks after it would say nothing.
            ASSERT_EQ(set[4].size(), 2u);
            sub.FaultDataToDirectionCosines(num(set[0]), num(set[1]), num(set[2]), num(set[3]), set[4],
                                            poles[k], slips[k]);
            float angle = 0;
            sub.AngleVector(poles[k], B, angle);
            // One degree is allowed because the vectors come from texts in whole degrees, not from
            // the unrounded results.
            EXPECT_NEAR(angle, 90, 1.0) << "the plane contains B";
            sub.AngleVector(poles[k], P, angle);
            // An axis has no sense, and neither has a pole for this purpose, so 135 counts as 45.
            EXPECT_NEAR(std::min(angle, 180 - angle), 45, 1.0) << "45 degrees to P";
            sub.AngleVector(poles[k], T, angle);
            EXPECT_NEAR(std::min(angle, 180 - angle), 45, 1.0) << "45 degrees to T";
            sub.AngleVector(poles[k], slips[k], angle);
            EXPECT_NEAR(angle, 90, 1.0) << "the slip line lies in its plane";
            // With P along pole - slip the two products are about 0.71 and -0.71, so their product
            // is -0.5; for T it is +0.5. Turning an axis round flips both factors and leaves the
            // sign alone, so the check does not depend on which end of the axis is used.
            EXPECT_LT(vec::Dot(P, poles[k]) * vec::Dot(P, slips[k]), 0.0f) << "P compressional";
            EXPECT_GT(vec::Dot(T, poles[k]) * vec::Dot(T, slips[k]), 0.0f) << "T extensional";
        }
        float angle = 0;
        sub.AngleVector(poles[0], poles[1], angle);
        EXPECT_NEAR(angle, 90, 1.0) << "the nodal planes are perpendicular";
    }
}

// A strike-slip mechanism: two vertical planes, one dextral and one sinistral.
TEST(CompiledSets, StrikeSlipNodalPlanes) {
    cDataCompilation comp;
    SetRow(comp, {"00", "045", "00", "135"}, " ", "");
    comp.Compile("7", "");
    EXPECT_EQ(comp.DataSet1Dip(), "90");
    EXPECT_EQ(comp.DataSet2Dip(), "90");
    const std::string strikes[2] = {comp.DataSet1Dir(), comp.DataSet2Dir()};
    // A vertical plane may be written with either of two opposite dip directions, so both are
    // accepted, and the comparison modulo 180 then makes sure that these are two different planes.
    for (const auto& dir : strikes) EXPECT_TRUE(dir == "000" || dir == "180" || dir == "090" || dir == "270") << dir;
    EXPECT_NE(std::stoi(comp.DataSet1Dir()) % 180, std::stoi(comp.DataSet2Dir()) % 180);
    const char s1 = comp.DataSet1SS().at(1), s2 = comp.DataSet2SS().at(1);
    EXPECT_TRUE((s1 == 'D' && s2 == 'S') || (s1 == 'S' && s2 == 'D')) << s1 << s2;
    // The north-south plane is dextral under P towards NE.
    EXPECT_EQ(comp.DataSet1Dir() == "090" || comp.DataSet1Dir() == "270" ? s1 : s2, 'D');
}

// Rake rows on planes of every dip direction: converted to the standard form and compiled,
// they give the slip line and code the rake defines, and convert back to the rake.
TEST(CompiledSets, RakeRowsOnEveryDipDirection) {
    const auto padded = [](long long v, int width) {
        std::string t = std::to_string(v);
        while (static_cast<int>(t.size()) < width) t = "0" + t;
        return t;
    };
    for (const RakeCase& c : RakeCasesOnEveryDipDirection()) {
        if (c.rake == 0.0f) continue;  // no line: rake 0 reads as an undefined slip line
        SCOPED_TRACE(::testing::Message() << "dip direction " << c.dipDirection << ", rake " << c.rake);
        const std::string dirText = padded(static_cast<long long>(c.dipDirection), 3);
        cDataConversion conv;
        conv.DataType("1");
        conv.InDataFormat("14");
        conv.OutDataFormat("11");
        conv.Ori1A("60");
        conv.Ori1B(dirText);
        // In this format the rake stands where the plunge normally does and the azimuth column
        // stays empty. Convert replaces both columns with the plunge and azimuth of the slip line,
        // which are read back below.
        conv.Ori2A(std::to_string(static_cast<int>(c.rake)));
        conv.Ori2B("");
        conv.SingleSlip("");
        conv.Convert();
        float epl = 0, eaz = 0;
        ExpectedRakeLine(c, epl, eaz);
        const std::string plText = padded(std::llrint(epl), 2);
        // The modulo comes after the rounding, so that 359.6 becomes 360 and then 000.
        const std::string azText = padded(std::llrint(eaz) % 360, 3);
        // Asserted, because the compilation and the way back are both built on these texts.
        ASSERT_EQ(conv.Ori2A(), plText);
        ASSERT_EQ(conv.Ori2B(), azText);
        EXPECT_EQ(conv.FullSlip(), ExpectedRakeCode(c));

        cDataCompilation comp;
        SetRow(comp, {"60", dirText.c_str(), plText.c_str(), azText.c_str()}, conv.FullSlip(),
               conv.FullSlip().substr(0, 1));
        comp.Compile("1", "2");
        EXPECT_EQ(Set1(comp), (Set{"60", dirText, plText, azText, ExpectedRakeCode(c)}));

        // XX holds no sense, so the way back could not tell which of the two opposite slips, and
        // so which rake, was meant.
        if (ExpectedRakeCode(c) == "XX") continue;
        cDataConversion back;
        back.DataType("1");
        back.InDataFormat("11");
        back.OutDataFormat("14");
        back.Ori1A("60");
        back.Ori1B(dirText);
        back.Ori2A(plText);
        back.Ori2B(azText);
        // The sense column holds the code's letter that is not "X" (D for pure dextral slip).
        const std::string code = conv.FullSlip();
        // For XD the second letter is taken, giving D; for NX or ND the first, giving N.
        back.SingleSlip(code.substr(code[0] == 'X' ? 1 : 0, 1));
        back.Convert();
        ASSERT_FALSE(back.Ori2A().empty());
        // The remainder folds the difference into -180 to 180, so 181 and -179 count as equal. One
        // degree is allowed because the line went through whole-degree texts on the way.
        EXPECT_NEAR(std::remainder(std::stof(back.Ori2A()) - c.rake, 360.0f), 0.0f, 1.0f) << back.Ori2A();
    }
}

// ConvertType is called without a Compile before it, so it must work from the typed columns and
// the slip code alone. In the first two cases the planes fit together: 60 east and 60 west enclose
// 180 - 120 = 60°, which the vertical tension fracture halves.
TEST(CompiledSets, ConvertTypeRebuildsTheSecondPlane) {
    struct Case { int type; const char* dip; const char* dir; };
    // Normal fault 60/090 with its dip-slip line: the conjugate plane dips 60 west; the tension
    // fracture is vertical, striking north.
    const Case cases[] = {{2, "60", "270"}, {3, "90", "270"}, {4, "00", "000"}};
    for (const auto& c : cases) {
        cDataCompilation comp;
        comp.Ori1A("60");
        comp.Ori1B("090");
        comp.Ori2A("60");
        comp.Ori2B("090");
        comp.FullSlip1("NX");
        comp.ConvertType(c.type);
        EXPECT_EQ(comp.DataSet2Dip(), c.dip) << c.type;
        EXPECT_EQ(comp.DataSet2Dir(), c.dir) << c.type;
    }
}

namespace {

// A double couple made from a known stress tensor: its first nodal plane, the slip the tensor
// drives on it (along the resolved shear, compression positive), the auxiliary plane normal to
// that slip, and the P and T axes (P along pole - slip, T along pole + slip).
struct DoubleCouple {
    float dip1 = 0, dir1 = 0, plunge = 0, azimuth = 0, dip2 = 0, dir2 = 0;
    float ppl = 0, paz = 0, tpl = 0, taz = 0;
    std::string sense;  // of the first plane, from the slip vector
};

// Works out the mechanism by plain vector algebra, as a reference for the compiled texts. The
// plane must carry some shear, since the slip is divided by its own length; a plane at right
// angles to a principal axis would carry none.
DoubleCouple FromTensor(cOrvaneSub& sub, float dip, float dir, const DirectionCosines& s1,
                        const DirectionCosines& s2, float r) {
    DoubleCouple m;
    m.dip1 = dip;
    m.dir1 = dir;
    DirectionCosines n{};
    sub.cart(dip, dir, n);
    sub.polevec(n, n);
    // sigma = s1 s1' + R s2 s2' (sigma3 = 0, sigma1 = 1).
    const float a = vec::Dot(n, s1), b = vec::Dot(n, s2);
    DirectionCosines t{};
    // The components run from 1 to 3, so element 0 takes no part. This is the stress acting on the
    // plane; taking away its part along the pole in the next loop leaves the shear, whose sign is
    // turned because compression is positive.
    for (int i = 1; i <= 3; ++i) t[i] = a * s1[i] + r * b * s2[i];
    const float tn = vec::Dot(t, n);
    DirectionCosines slip{};
    for (int i = 1; i <= 3; ++i) slip[i] = -(t[i] - tn * n[i]);
    const float len = vec::Length(slip);
    for (int i = 1; i <= 3; ++i) slip[i] /= len;
    sub.circ(slip, m.plunge, m.azimuth);
    sub.SlipFromVector(dip, dir, slip, m.sense);
    // The slip line is the pole of the auxiliary plane, so a slip of 30/120 gives the plane
    // 60/300.
    m.dip2 = 90.0f - m.plunge;
    m.dir2 = std::fmod(m.azimuth + 180.0f, 360.0f);
    DirectionCosines P{}, T{};
    for (int i = 1; i <= 3; ++i) {
        // Pole and slip are perpendicular and of unit length, so their difference and sum are
        // perpendicular too and lie 45° from each of them.
        P[i] = n[i] - slip[i];
        T[i] = n[i] + slip[i];
    }
    sub.circ(P, m.ppl, m.paz);
    sub.circ(T, m.tpl, m.taz);
    return m;
}

std::string OneDecimal(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", static_cast<double>(v));
    return b;
}

}  // namespace

// Five double couples driven by one known tensor (sigma1 12/045, sigma3 10/138, R 0.5), each
// typed as two nodal planes with E or C (type 5), as a plane with its slip line (type 6) and as
// its P and T axes (type 7): every type gives each plane the sense the tensor drives on it.
TEST(CompiledSets, FocalMechanismSensesAgreeInEveryType) {
    cOrvaneSub sub;
    DirectionCosines s1{}, s2{}, s3{};
    sub.cart(12, 45, s1);
    sub.cart(10, 138, s3);
    const float d = vec::Dot(s1, s3);
    // The two typed axes are not quite perpendicular, about 90.8° apart. The part of sigma3 along
    // sigma1 is removed and the rest brought back to unit length, so that the cross product gives
    // a true third axis.
    for (int i = 1; i <= 3; ++i) s3[i] -= d * s1[i];
    const float l = vec::Length(s3);
    for (int i = 1; i <= 3; ++i) s3[i] /= l;
    sub.vec(s1, s3, s2);
    struct Event { float dip, dir; const char* sense; };
    const Event events[] = {{60, 0, "IS"}, {60, 100, "ND"}, {60, 40, "IS"}, {60, 120, "ND"}, {85, 150, "NS"}};
    // The set of a compiled row whose plane is dip/dir, by its texts.
    const auto planeOf = [](const Set& a, float dip, float dir) {
        const float ddip = std::fabs(std::stof(a[0]) - dip);
        // The added 540 keeps the argument of fmod positive and centres the difference on 180: a
        // text of 359 against a direction of 0 gives 899, then 179, then a difference of 1, so
        // directions on both sides of north still match.
        const float ddir = std::fabs(std::fmod(std::stof(a[1]) - dir + 540.0f, 360.0f) - 180.0f);
        return ddip <= 1.0f && ddir <= 1.0f;
    };
    for (const Event& e : events) {
        SCOPED_TRACE(::testing::Message() << "plane " << e.dip << "/" << e.dir);
        const DoubleCouple m = FromTensor(sub, e.dip, e.dir, s1, s2, 0.5f);
        // Checks the reference itself against the listed sense first, so that an error in the
        // tensor algebra is not taken for an error in the compilation.
        ASSERT_EQ(m.sense, e.sense) << "the tensor drives another sense";
        // The sense of the auxiliary plane, from the same slip seen on it (type 6 compiles it).
        cDataCompilation six;
        // The row holds pointers into temporary strings, which live until the end of this
        // statement. Keeping the row in a variable for a later call would leave the pointers
        // dangling.
        SetRow(six, {OneDecimal(m.dip1).c_str(), OneDecimal(m.dir1).c_str(), OneDecimal(m.plunge).c_str(),
                     OneDecimal(m.azimuth).c_str()}, m.sense, "");
        six.Compile("6", "");
        ASSERT_EQ(six.DataSet1SS(), e.sense);
        // Type 6 supplies the expected sense of the auxiliary plane for the types below, so the
        // test shows that the types agree on that plane rather than checking it against the
        // tensor.
        const std::string auxSense = six.DataSet2SS();
        ASSERT_EQ(auxSense.size(), 2u);

        cDataCompilation five;
        // E stands for the steeper P axis and C for the steeper T, the same rule that the test of
        // two typed planes checks.
        SetRow(five, {OneDecimal(m.dip1).c_str(), OneDecimal(m.dir1).c_str(), OneDecimal(m.dip2).c_str(),
                      OneDecimal(m.dir2).c_str()}, m.ppl > m.tpl ? "E" : "C", "");
        five.Compile("5", "");
        EXPECT_EQ(five.DataSet1SS(), e.sense) << "type 5, first plane";
        EXPECT_EQ(five.DataSet2SS(), auxSense) << "type 5, auxiliary plane";
        // The auxiliary plane typed first.
        cDataCompilation swapped;
        // The sense belongs to the plane and not to the column, so swapping the planes must swap
        // the two codes.
        SetRow(swapped, {OneDecimal(m.dip2).c_str(), OneDecimal(m.dir2).c_str(), OneDecimal(m.dip1).c_str(),
                         OneDecimal(m.dir1).c_str()}, m.ppl > m.tpl ? "E" : "C", "");
        swapped.Compile("5", "");
        EXPECT_EQ(swapped.DataSet1SS(), auxSense) << "type 5, auxiliary plane first";
        EXPECT_EQ(swapped.DataSet2SS(), e.sense) << "type 5, first plane second";

        cDataCompilation seven;
        SetRow(seven, {OneDecimal(m.ppl).c_str(), OneDecimal(m.paz).c_str(), OneDecimal(m.tpl).c_str(),
                       OneDecimal(m.taz).c_str()}, " ", "");
        seven.Compile("7", "");
        const Set a = Set1(seven), b = Set2(seven);
        ASSERT_TRUE(planeOf(a, m.dip1, m.dir1) || planeOf(b, m.dip1, m.dir1)) << a[0] << "/" << a[1] << " " << b[0] << "/" << b[1];
        // From two axes alone the compiler cannot know which plane was meant as the first, so the
        // sets are matched by orientation before their senses are compared.
        const bool firstIsA = planeOf(a, m.dip1, m.dir1);
        EXPECT_EQ((firstIsA ? a : b)[4], e.sense) << "type 7, first plane";
        EXPECT_EQ((firstIsA ? b : a)[4], auxSense) << "type 7, auxiliary plane";
    }
}

// The dialogs are shared instances, so what one use changes could show up in the next. Loading
// after an unload must bring back the designed captions and visibility, while the stored response
// has to survive a load.
TEST(Dialogs, DesignStateAndResponses) {
    auto& dlg = frmDialog_DataGroupValidation::Instance();
    dlg.Response = "Retype";
    forms::Load(dlg);
    EXPECT_EQ(dlg.Caption(), "Data group validation ");
    // Wide enough for its three buttons side by side and tall enough for the frame's four rows.
    EXPECT_EQ(dlg.Width(), 10500);
    EXPECT_EQ(dlg.Height(), 3000);
    EXPECT_EQ(dlg.lblLabel(3).Caption(), "Angular distance:");
    EXPECT_FALSE(dlg.optSense(0).Visible());
    EXPECT_TRUE(dlg.optSense(0).Value());
    EXPECT_TRUE(dlg.cmdOK.Default());
    // Loading does not touch the answer kept from the last use.
    EXPECT_EQ(dlg.Response, "Retype");
    // Imitates what a compilation does to the button, giving it another caption or hiding it, so
    // that the reload below has something to undo.
    dlg.cmdOK.Caption("Changed");
    dlg.cmdOK.Visible(false);
    forms::Unload(dlg);
    forms::Load(dlg);
    EXPECT_EQ(dlg.cmdOK.Caption(), "OK");
    EXPECT_TRUE(dlg.cmdOK.Visible());
    forms::Unload(dlg);

    auto& pitch = frmDialog_PitchUndefined::Instance();
    forms::Load(pitch);
    EXPECT_EQ(pitch.Caption(), "Pitch angle undefined");
    EXPECT_FALSE(pitch.lblLabel(1).Visible());
    EXPECT_FALSE(pitch.lblData(1).Visible());
    EXPECT_EQ(pitch.optSense(3).Caption(), "E (East)");
    // Options 1 and 3 can both be selected because the north-south and east-west choices are
    // separate groups. Either question therefore starts with a valid answer, and OK without a
    // click gives N or E.
    EXPECT_TRUE(pitch.optSense(1).Value());
    EXPECT_TRUE(pitch.optSense(3).Value());
    forms::Unload(pitch);
}

}  // namespace
