/*
 * Tests whether the two measurements of a data row fit together and settles what happens when they
 * do not. A row that passes returns early and leaves answer untouched, so the caller has to preset
 * it to tell the cases apart. For a misfit the optional handlers are informed and, if
 * m_showValidationMessages is set, a modal dialog asks the user; the reply comes back in answer.
 * Without dialogs, a row that needs a decision gets "Cancel". The dialogs are shared instances, so
 * each use reloads one, fills its controls and only then shows it.
 */
#include <cmath>
#include <string>

#include "datamodel/cDataCompilation.h"
#include "datamodel/frmDialog_DataGroupValidation.h"
#include "datamodel/frmDialog_PitchUndefined.h"
#include "datamodel/mDataModelText.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"

using mDataModelText::IntText;

namespace {

// In the default rounding mode nearbyint sends ties to the even neighbour: 44.5 becomes 44 and
// 45.5 becomes 46.
long long RoundHalfEven(double v) { return static_cast<long long>(std::nearbyint(v)); }

// A whole number of degrees, rounded and padded with zeros to width digits ("05", "120").
std::string Degrees(cOrvaneFunctions& f, float v, int width) {
    return f.StringFormat(IntText(RoundHalfEven(v)), width);
}

// An orientation as the validation dialogs show it: dip or plunge of 2 digits, direction of 3
// ("05/120").
std::string OrientationText(cOrvaneFunctions& f, float a, float b) {
    return Degrees(f, a, 2) + "/" + Degrees(f, b, 3);
}

// The shared dialog, loaded afresh so that its controls are in their design state.
template <class Dialog>
Dialog& FreshDialog() {
    Dialog& dlg = Dialog::Instance();
    if (dlg.IsLoaded()) forms::Unload(dlg);
    forms::Load(dlg);
    return dlg;
}

// A modal Show returns only when the dialog has been closed or hidden. Callers therefore read
// Response right after this call, and everything the user should see has to be set before it.
template <class Dialog>
void ShowModal(Dialog& dlg) {
    dlg.Move(100, 500);
    dlg.Show(forms::vbModal);
}

// An angle of the diagnoses, cut (not rounded) to one decimal: it never reaches the limit it is
// compared with ("19.9" under 20, never "20").
std::string DiagnosisAngle(double a) {
    return mOrvaneMain::SingleToLocaleString(static_cast<float>(std::trunc(a * 10.0) / 10.0));
}

}  // namespace

// Turns both elements into vectors, measures the angle between them and compares it with the range
// for dataType. Outside that range the four angle references receive a perpendicular proposal,
// unless the answer is "Cancel" or a type 3 pair is accepted as measured.
void cDataCompilation::CheckDataGroup(int dataType, float& v1a, float& v1b, float& v2a, float& v2b,
                                      std::string& answer) {
    // Types 7 and 10 hold two axes, which are lines already. The other types hold planes, which
    // are compared through their poles, because the angle between two planes equals the angle
    // between their poles.
    const bool planes = !(dataType == 7 || dataType == 10);
    DirectionCosines V1{}, V2{};
    m_sub->cart(v1a, v1b, V1);
    m_sub->cart(v2a, v2b, V2);
    if (planes) {
        m_sub->polevec(V1, V1);
        m_sub->polevec(V2, V2);
    }
    DirectionCosines B{}, P{}, T{}, SA{}, SB{};
    float rawAngle = 0.0f;
    m_sub->AxesPBTfpfp(V1, V2, B, P, T, SA, SB, rawAngle);
    // Rounding comes before the range test, so 87.6° counts as 88° and passes the default range.
    // Lines have no sense, so an obtuse angle is folded back: 100° becomes 80°.
    long long angle = RoundHalfEven(std::fabs(static_cast<double>(rawAngle)));
    if (angle > 90) angle = 180 - angle;

    int lower = 88, upper = 90;
    switch (dataType) {
    case 2: lower = 30; upper = 80; break;
    case 3:
        // The wide range equals the one in which the dialog below offers "Accept". A pair at 70°
        // is stopped by the narrow range, can be accepted there, and passes once the wide range
        // applies.
        if (m_dataRowValidation && !m_rowNeedsValidation) {
            lower = 7;
            upper = 80;
        } else {
            lower = 15;
            upper = 60;
        }
        break;
    case 9: lower = 3; upper = 60; break;
    default: break;  // 5, 7, 10
    }
    if (angle >= lower && angle <= upper) return;

    // Proposal: two elements 45° either side of P in the P-T plane, perpendicular to each other.
    DirectionCosines b{}, t{}, new1{}, new2{};
    m_sub->AxesPBTfps(T, P, 45.0f, b, new1, t);
    m_sub->AxesPBTfps(T, P, -45.0f, b, new2, t);
    // For plane types the proposal still consists of poles. They go through polevec again to
    // become dip vectors, from which circ can read dip and direction.
    if (planes) {
        m_sub->polevec(new1, new1);
        m_sub->polevec(new2, new2);
    }
    float NewDip1 = 0.0f, NewDir1 = 0.0f, NewDip2 = 0.0f, NewDir2 = 0.0f;
    m_sub->circ(new1, NewDip1, NewDir1);
    m_sub->circ(new2, NewDip2, NewDir2);

    // The handler hears of a misfit twice: first with "Reset" and the proposal, before anyone is
    // asked, and at the end with the final answer. After "Cancel" the second call does not happen.
    std::string action = "Reset";
    if (DataNotOrthogonal) DataNotOrthogonal(action, NewDip1, NewDir1, NewDip2, NewDir2);

    if (m_showValidationMessages) {
        // Cuts the decimals instead of rounding as OrientationText does: 45.9/120.7 is shown as
        // "45/120". The values written back to the caller keep their decimals.
        const auto fixText = [this](float a, float b2) {
            return m_functions->StringFormat(IntText(static_cast<long long>(std::trunc(a))), 2) + "/" +
                   m_functions->StringFormat(IntText(static_cast<long long>(std::trunc(b2))), 3);
        };
        std::string type0, name1, name2, newName1, newName2;
        bool proposalShown = false;
        switch (dataType) {
        case 2:
            type0 = "Two conjugated shear fractures";
            name1 = "Plane 1: ";
            name2 = "Plane 2: ";
            break;
        case 3:
            type0 = "Movement plane and Tension fracture";
            name1 = "Movement plane: ";
            name2 = "Tension fracture: ";
            break;
        case 5:
            type0 = "Focal mechanism (movement and auxilliary plane + type)";
            name1 = "Movement Plane: ";
            name2 = "Auxilliary Plane: ";
            newName1 = "New Movement Plane: ";
            newName2 = "New Auxilliary Plane: ";
            proposalShown = true;
            break;
        case 7:
            type0 = "Focal mechanism (p and t axes)";
            name1 = "p axis: ";
            name2 = "t axis: ";
            newName1 = "New p axis: ";
            newName2 = "New t axis: ";
            proposalShown = true;
            break;
        case 9:
            type0 = "Current direction (Bedding and Current planes)";
            name1 = "Bedding plane: ";
            name2 = "Current plane: ";
            break;
        default:  // 10
            type0 = "SH orientation (Sigma 1 and 3 axes)";
            name1 = "Sigma 1 axis: ";
            name2 = "Sigma 3 axis: ";
            newName1 = "New Sigma 1 axis: ";
            newName2 = "New Sigma 3 axis: ";
            proposalShown = true;
            break;
        }
        auto& dlg = FreshDialog<frmDialog_DataGroupValidation>();
        dlg.Caption("Data Group validation: Row n°" + IntText(m_activeRow));
        dlg.Frame1.Caption("Data ID: " + m_dataRowId);
        dlg.lblData(0).Caption(type0);
        dlg.lblData(2).Caption(name1 + fixText(v1a, v1b) + "  -  " + name2 + fixText(v2a, v2b));
        dlg.lblData(3).Caption("Dihedral angle: " + IntText(angle) + "°  (Must be between " +
                               IntText(lower) + " and " + IntText(upper) + "° !)");
        if (proposalShown) {
            dlg.lblData(4).Caption(newName1 + fixText(NewDip1, NewDir1) + "  -  " + newName2 +
                                   fixText(NewDip2, NewDir2));
            dlg.cmdOK.Caption("Orthogonalise");
        } else {
            dlg.lblData(4).Visible(false);
            if (dataType == 3) {
                dlg.cmdOK.Caption("Accept");
                // Acceptance has its own limits, wider than the narrow test range: 70° can be
                // accepted, 5° cannot.
                dlg.cmdOK.Visible(angle >= 7 && angle <= 80);
            } else {
                dlg.cmdOK.Visible(false);
            }
        }
        // The handler gets a copy of the row number, so it cannot change m_activeRow. It has to
        // run before ShowModal, which blocks until the user has answered.
        int row = m_activeRow;
        if (RefreshNet1) RefreshNet1(row);
        ShowModal(dlg);
        answer = dlg.Response;
    } else {
        // Nobody can be asked: the row is not compiled rather than silently rewritten.
        answer = "Cancel";
    }
    // Leaving here keeps the caller's four angles as measured.
    if (answer == "Cancel") return;
    if (dataType == 3 && answer == "OK") {
        // "Accept" keeps the measured pair: the orthogonal proposal is no shear plane and
        // tension fracture pair.
        NewDip1 = v1a;
        NewDir1 = v1b;
        NewDip2 = v2a;
        NewDir2 = v2b;
    }
    v1a = NewDip1;
    v1b = NewDir1;
    v2a = NewDip2;
    v2b = NewDir2;
    action = answer;
    if (DataNotOrthogonal) DataNotOrthogonal(action, NewDip1, NewDir1, NewDip2, NewDir2);
}

// Grades the angle between line and plane. Below 1° nothing happens; from 1° to 10° the projected
// line is taken without asking; above 10° the user decides; above 20° projection is no longer
// offered. So 0.8° passes, 6° is corrected silently, 14° opens the dialog with OK and 25° opens it
// without. The arguments are copies, so the corrected line leaves through m_projPlunge,
// m_projAzimuth and the handler.
void cDataCompilation::CheckLineInPlane(int dataType, float dip, float dir, float plunge,
                                        float azimuth, std::string& answer) {
    float newPlunge = 0.0f, newAzimuth = 0.0f, misfit = 0.0f;
    m_sub->SetLineInPlane(dip, dir, plunge, azimuth, newPlunge, newAzimuth, misfit);
    // On this path m_projPlunge and m_projAzimuth keep what they held before, so they say nothing
    // about a line that fits.
    if (misfit < 1.0f) return;
    if (misfit <= 10.0f) {
        answer = "OK";
    } else {
        std::string action = "Reset";
        if (LineNotInPlane) LineNotInPlane(action, newPlunge, newAzimuth);
        if (m_showValidationMessages) {
            const auto text = [this](float a, float b) { return OrientationText(*m_functions, a, b); };
            auto& dlg = FreshDialog<frmDialog_DataGroupValidation>();
            // The number shown is two below the active row, so row 5 appears as data 3, whereas
            // CheckDataGroup shows the row number itself.
            dlg.Caption("Data Group validation: Data n°" + IntText(m_activeRow - 2));
            dlg.Frame1.Caption("Data ID: " + m_dataRowId);
            dlg.lblData(0).Caption(dataType == 6
                                       ? "Focal mechanism (movement plane, slip line, slip sense)"
                                       : "Fault plane with slip line and slip sense");
            dlg.lblData(2).Caption("Fault plane: " + text(dip, dir) + "  -  " + "Slip line: " +
                                   text(plunge, azimuth));
            dlg.lblData(4).Caption("New Slip line: " + text(newPlunge, newAzimuth));
            std::string diagnosis = "Angle fault plane - slip line: " + DiagnosisAngle(misfit);
            if (misfit > 20.0f) {
                diagnosis += "°  (> 20°: retype data !)";
                // With OK hidden, the default role moves to the retype button, so that the Enter
                // key still has a visible button to press.
                dlg.cmdOK.Visible(false);
                dlg.cmdOK.Default(false);
                dlg.cmdRetype.Default(true);
            } else {
                diagnosis += "°  (> 10°: correction necessary !)";
                dlg.cmdOK.Caption("Project slip line on plane");
                dlg.cmdOK.Default(true);
            }
            dlg.lblData(3).Caption(diagnosis);
            int row = m_activeRow;
            if (RefreshNet1) RefreshNet1(row);
            ShowModal(dlg);
            answer = dlg.Response;
        } else {
            // Nobody can be asked: the row is not compiled rather than silently projected.
            answer = "Cancel";
        }
    }
    // Stored for every misfit of 1° or more, even after "Cancel", and before the handler runs.
    // Whether the projected line may be used depends on answer alone.
    m_projPlunge = newPlunge;
    m_projAzimuth = newAzimuth;
    std::string action = answer;
    if (LineNotInPlane) LineNotInPlane(action, newPlunge, newAzimuth);
}

// Handles a pitch whose compass letter does not suit the strike of its plane. The code names the
// letter that was given, and the user picks one from the other pair: a given N or S is replaced by
// E or W, and the reverse. The result in answer is the new letter or "Cancel"; the plane itself is
// only displayed.
void cDataCompilation::CheckPitchDirection(float dip, float dir, float pitch, float code,
                                           std::string& answer) {
    std::string letter;
    // Exact comparison works here because small whole numbers are represented exactly in a float.
    // Any other code leaves letter empty.
    if (code == -91.0f) letter = "N";
    else if (code == -92.0f) letter = "S";
    else if (code == -93.0f) letter = "E";
    else if (code == -94.0f) letter = "W";

    // This return comes before the DefinePitch call, so without dialogs the handler is not told
    // about the row.
    if (!m_showValidationMessages) {
        answer = "Cancel";
        return;
    }
    auto& dlg = FreshDialog<frmDialog_PitchUndefined>();
    dlg.Caption("Pitch undefined: Data n°" + IntText(m_activeRow - 2));
    dlg.Frame1.Caption("Data ID: " + m_dataRowId);
    dlg.lblData(0).Caption("Fault plane with slip line and slip sense");
    dlg.lblData(2).Caption("Fault plane: " + OrientationText(*m_functions, dip, dir) + "  -  " + "Pitch angle: " +
                           Degrees(*m_functions, pitch, 2) + "  -  " + "  Pitch direction: " + letter);
    // Frame 0 goes with options 1 and 2, frame 1 with options 3 and 4 (1 + 2 * 1 = 3). Frame and
    // options are switched together so that no option shows without its frame.
    const auto showPair = [&dlg](int frame, bool visible) {
        dlg.Frame2(frame).Visible(visible);
        dlg.optSense(1 + 2 * frame).Visible(visible);
        dlg.optSense(2 + 2 * frame).Visible(visible);
    };
    if (letter == "N" || letter == "S") {
        dlg.lblData(3).Caption("Defined with N/S direction, should be defined with E/W direction");
        showPair(0, false);
        showPair(1, true);
        // Preset to a letter of the pair on offer, so that Response is a valid direction before
        // the user has chosen anything.
        dlg.Response = "E";
    } else if (letter == "E" || letter == "W") {
        dlg.lblData(3).Caption("Defined with E/W direction, should be defined with N/S direction");
        showPair(0, true);
        showPair(1, false);
        dlg.Response = "N";
    } else {
        // No letter to replace: there is nothing to choose, so OK gives no direction.
        dlg.Response = "Cancel";
    }
    ShowModal(dlg);
    answer = dlg.Response;
    // The handler is called for "Cancel" too, so it has to check newDirection before using it as a
    // letter.
    std::string pitchText = mOrvaneMain::SingleToLocaleString(pitch);
    std::string newDirection = answer;
    if (DefinePitch) DefinePitch(pitchText, newDirection);
}

// A line that runs almost straight down the dip cannot be mainly strike-slip, so sense "S" or "D"
// is questioned when the line lies within 5° of the dip direction. Other senses pass without a
// question.
void cDataCompilation::CheckSlipSense(int dataType, float dip, float dir, float plunge,
                                      float azimuth, const std::string& slipSense,
                                      std::string& answer) {
    // Acute angle between the strike and the slip line, as directions without sense.
    double d = std::fabs(static_cast<double>(dir) + 90.0 - static_cast<double>(azimuth));
    // The remainder drops opposite directions and the 360° wrap. For dir 350 and azimuth 172, 440
    // - 172 = 268 leaves 88, so b is 2° and the sense is questioned.
    d = std::fmod(d, 180.0);
    if (d > 90.0) d = 180.0 - d;
    const double b = 90.0 - d;
    if (!((slipSense == "S" || slipSense == "D") && b < 5.0)) return;

    std::string newSense;
    if (m_showValidationMessages) {
        const auto text = [this](float a, float b) { return OrientationText(*m_functions, a, b); };
        auto& dlg = FreshDialog<frmDialog_DataGroupValidation>();
        dlg.Caption("Data Group validation: Data n°" + IntText(m_activeRow - 2));
        dlg.Frame1.Caption("Data ID: " + m_dataRowId);
        const bool focal = (dataType == 6);
        dlg.lblData(0).Caption(focal ? "Focal mechanism (movement plane, slip line, slip sense)"
                                     : "Fault plane with slip line and slip sense");
        dlg.lblData(2).Caption(std::string(focal ? "Focal plane: " : "Fault plane: ") + text(dip, dir) +
                               "   " + "Slip line: " + text(plunge, azimuth) + "   " +
                               "Slip sense - given: " + slipSense + "  compiled: " + m_fullSlip1);
        dlg.lblData(3).Caption("angle plane dip direction - slip line azimuth : " + DiagnosisAngle(b) +
                               "°  ( < 5°: Only dip-slip allowed !)");
        dlg.lblData(4).Visible(false);
        dlg.lblLabel(4).Caption("Possible Dip-slip sense:");
        const char* senses[] = {"X (Unknown)", "N (Normal)", "I (Inverse)"};
        for (int i = 0; i < 3; ++i) {
            dlg.optSense(i).Caption(senses[i]);
            dlg.optSense(i).Visible(true);
        }
        dlg.cmdRetype.Visible(false);
        dlg.cmdOK.Caption("Define Dip-slip component");
        dlg.cmdOK.Default(true);
        int row = m_activeRow;
        if (RefreshNet1) RefreshNet1(row);
        // Set last before the dialog opens, so that the sense counts as unknown until the user
        // picks another one.
        dlg.Response = "X";
        ShowModal(dlg);
        answer = dlg.Response;
        // Response holds either a button word or a sense letter. A letter moves to newSense and
        // answer becomes "OK", so callers see the same words as from the other checks: "N" gives
        // newSense "N" and answer "OK".
        if (answer != "Retype" && answer != "Cancel") {
            newSense = answer;
            answer = "OK";
        }
    } else {
        // Nobody can be asked which dip-slip sense the line has: the row stays uncompiled.
        answer = "Cancel";
        ClearCompiled();
    }
    // newSense is filled only when answer is "OK"; after "Retype" or "Cancel" the handler gets an
    // empty text.
    if (SlipSenseUndefined) SlipSenseUndefined(answer, newSense);
}
