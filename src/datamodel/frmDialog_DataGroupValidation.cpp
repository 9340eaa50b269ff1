/*
 * Builds and runs the question shown for a data row whose values do not agree. The constructor
 * creates the controls once and connects their events, Form_Load restores captions, visibility and
 * the default option, and Layout positions everything from the current client size. The buttons
 * and options pass the answer out through Response, and each button then unloads the form. Texts
 * and visibility meant for one question have to be set after the load, since the load resets them.
 */
#include "datamodel/frmDialog_DataGroupValidation.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"

namespace {
// Control indexes of the four rows from top to bottom; index 1 is not used. Loops take the
// position from k and the control from kRows[k], so k = 3 is control 4 on the last row.
constexpr int kRows[] = {0, 2, 3, 4};
constexpr int kWidth = 10500, kHeight = 3000;
}  // namespace

frmDialog_DataGroupValidation::frmDialog_DataGroupValidation()
    : forms::Form("frmDialog_DataGroupValidation"),
      Frame1(Add<forms::Frame>("Frame1")),
      cmdOK(Add<forms::CommandButton>("cmdOK")),
      cmdRetype(Add<forms::CommandButton>("cmdRetype")),
      cmdCancel(Add<forms::CommandButton>("cmdCancel")) {
    for (int i : kRows) {
        Add<forms::Label>("lblLabel", i).Container(&Frame1);
        Add<forms::Label>("lblData", i).Container(&Frame1);
    }
    for (int i = 0; i < 3; ++i) {
        auto& opt = Add<forms::OptionButton>("optSense", i);
        opt.Container(&Frame1);
        // The index is captured by value, so each handler keeps its own option after the loop
        // ends.
        opt.Click = [this, i] { optSense_Click(i); };
    }
    BorderStyle(3);
    ShowInTaskbar(false);
    // Never placed by code: the window opens centred over the main frame.
    Move(0, 0, kWidth, kHeight);
    // Agrees with option 0, which the load selects without recording an answer.
    Response = "X";
    Load = [this] { Form_Load(); };
    Resize = [this] { Layout(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdRetype.Click = [this] { cmdRetype_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

frmDialog_DataGroupValidation& frmDialog_DataGroupValidation::Instance() {
    // Created on the first call and kept until the program ends, which is what lets Response
    // outlast an unload.
    static frmDialog_DataGroupValidation instance;
    return instance;
}

// Valid indexes are those in kRows; the constructor adds no control with index 1.
forms::Label& frmDialog_DataGroupValidation::lblLabel(int index) const {
    return Ctl<forms::Label>("lblLabel", index);
}
forms::Label& frmDialog_DataGroupValidation::lblData(int index) const {
    return Ctl<forms::Label>("lblData", index);
}
forms::OptionButton& frmDialog_DataGroupValidation::optSense(int index) const {
    return Ctl<forms::OptionButton>("optSense", index);
}

void frmDialog_DataGroupValidation::Form_Load() {
    // The load puts the design choice back, which is no answer: Response keeps the last one.
    forms::QuietGuard quiet(m_loading);
    Caption("Data group validation ");
    // Room for the three buttons side by side and the frame's four rows.
    Width(kWidth);
    Height(kHeight);
    Frame1.Caption("Data ID");
    const char* labels[] = {"Data type:", "Input values:", "Angular distance:", "Proposed values:"};
    for (int k = 0; k < 4; ++k) {
        lblLabel(kRows[k]).Caption(labels[k]);
        lblLabel(kRows[k]).Visible(true);
        lblData(kRows[k]).Caption("");
        lblData(kRows[k]).BorderStyle(1);
        lblData(kRows[k]).Visible(true);
    }
    const char* senses[] = {"X (Unknown)", "N (Normal)", "I (Inverse)"};
    for (int i = 0; i < 3; ++i) {
        optSense(i).Caption(senses[i]);
        // The options start hidden because they occupy the same place as the last data box.
        optSense(i).Visible(false);
    }
    optSense(0).Value(true);
    cmdOK.Caption("OK");
    cmdOK.Visible(true);
    cmdOK.Default(true);
    cmdRetype.Caption("Retype");
    cmdRetype.Visible(true);
    cmdRetype.Default(false);
    cmdCancel.Caption("Cancel");
    cmdCancel.Visible(true);
    cmdCancel.Default(false);
    cmdCancel.Cancel(true);
    Layout();
}

void frmDialog_DataGroupValidation::Layout() {
    const int w = ScaleWidth();
    const int h = ScaleHeight();
    // Buttons wide enough for "Project slip line on plane"; the rows for the longest diagnosis.
    const int buttonH = 375, buttonW = 2400, gap = 120;
    // The three gaps are half a gap above the frame, one and a half between frame and buttons, and
    // one below the buttons.
    const int frameH = h - buttonH - 3 * gap;
    Frame1.Move(gap, gap / 2, w - 2 * gap, frameH > 0 ? frameH : 0);
    const int labelW = 1575;
    const int dataL = gap + labelW + gap;
    // Goes negative when the frame is narrower than the label column, so its uses below replace a
    // negative width with 0.
    const int dataW = Frame1.Width() - dataL - gap;
    for (int k = 0; k < 4; ++k) {
        // The rows start at 270, 630, 990 and 1350.
        const int top = 270 + k * 360;
        lblLabel(kRows[k]).Move(gap, top, labelW, 285);
        lblData(kRows[k]).Move(dataL, top, dataW > 0 ? dataW : 0, 285);
    }
    const int optW = (dataW > 0 ? dataW : 0) / 3;
    // The options split the data column of the last row into thirds, directly over lblData(4), so
    // only one of the two can be shown at a time.
    for (int i = 0; i < 3; ++i) optSense(i).Move(dataL + i * optW, 270 + 3 * 360, optW, 285);
    const int buttonsTop = h - buttonH - gap;
    // Buttons are placed from the right edge, each step being 2400 + 120 = 2520. Three of them
    // need a client width of 7560 before cmdOK would start left of the edge.
    cmdCancel.Move(w - gap - buttonW, buttonsTop, buttonW, buttonH);
    cmdRetype.Move(w - 2 * (gap + buttonW), buttonsTop, buttonW, buttonH);
    cmdOK.Move(w - 3 * (gap + buttonW), buttonsTop, buttonW, buttonH);
}

// The caption of cmdOK doubles as the mode of the dialog, so the text compared here must match the
// one put on the button exactly. The load sets it back to "OK".
void frmDialog_DataGroupValidation::cmdOK_Click() {
    // With the dip-slip choice the answer is the letter of the chosen option.
    if (cmdOK.Caption() != "Define Dip-slip component") Response = "OK";
    forms::Unload(*this);
}

void frmDialog_DataGroupValidation::cmdRetype_Click() {
    Response = "Retype";
    forms::Unload(*this);
}

void frmDialog_DataGroupValidation::cmdCancel_Click() {
    Response = "Cancel";
    forms::Unload(*this);
}

void frmDialog_DataGroupValidation::optSense_Click(int index) {
    // Form_Load selects option 0 while m_loading is set; without this test, a click raised by that
    // selection would replace the last answer with "X".
    if (m_loading) return;
    // Takes "N" from "N (Normal)", so each option caption must begin with the letter to be
    // returned.
    Response = optSense(index).Caption().substr(0, 1);
}
