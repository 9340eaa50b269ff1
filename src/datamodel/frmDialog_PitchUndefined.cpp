/*
 * Asks for a new pitch direction through two pairs of options, N/S and E/W, each pair in its own
 * frame. The constructor creates and connects the controls, Form_Load restores their starting
 * state, and Layout places them from the client size. Clicking an option stores its letter in
 * Response at once; OK then merely closes the form, while Cancel overwrites the letter. The load
 * hides all four options, so the pair in question has to be shown after it.
 */
#include "datamodel/frmDialog_PitchUndefined.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"

frmDialog_PitchUndefined::frmDialog_PitchUndefined()
    : forms::Form("frmDialog_PitchUndefined"),
      Frame1(Add<forms::Frame>("Frame1")),
      cmdOK(Add<forms::CommandButton>("cmdOK")),
      cmdCancel(Add<forms::CommandButton>("cmdCancel")) {
    for (int i = 0; i <= 4; ++i) Add<forms::Label>("lblLabel", i).Container(&Frame1);
    for (int i = 0; i <= 3; ++i) Add<forms::Label>("lblData", i).Container(&Frame1);
    // A separate frame for each pair lets each keep its own selected option, as Form_Load relies
    // on. The index 1 + 2 * f + k puts options 1 and 2 in frame 0, and 3 and 4 in frame 1.
    for (int f = 0; f < 2; ++f) {
        auto& frame = Add<forms::Frame>("Frame2", f);
        frame.Container(&Frame1);
        for (int k = 0; k < 2; ++k) {
            const int i = 1 + 2 * f + k;
            auto& opt = Add<forms::OptionButton>("optSense", i);
            opt.Container(&frame);
            opt.Click = [this, i] { optSense_Click(i); };
        }
    }
    BorderStyle(3);
    ShowInTaskbar(false);
    // Form_Load sets the same width and height again, so a change of size has to be made in both
    // places.
    Move(100, 500, 7200, 2640);
    Load = [this] { Form_Load(); };
    Resize = [this] { Layout(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
}

frmDialog_PitchUndefined& frmDialog_PitchUndefined::Instance() {
    static frmDialog_PitchUndefined instance;
    return instance;
}

forms::Frame& frmDialog_PitchUndefined::Frame2(int index) const { return Ctl<forms::Frame>("Frame2", index); }
forms::Label& frmDialog_PitchUndefined::lblLabel(int index) const { return Ctl<forms::Label>("lblLabel", index); }
forms::Label& frmDialog_PitchUndefined::lblData(int index) const { return Ctl<forms::Label>("lblData", index); }
forms::OptionButton& frmDialog_PitchUndefined::optSense(int index) const {
    return Ctl<forms::OptionButton>("optSense", index);
}

void frmDialog_PitchUndefined::Form_Load() {
    // The load puts the design choice back, which is no answer: Response keeps the last one.
    forms::QuietGuard quiet(m_loading);
    Caption("Pitch angle undefined");
    Width(7200);
    Height(2640);
    Frame1.Caption("Data ID");
    const char* labels[] = {"Data type:", "New slip line:", "Input values:", "Pitch direction",
                            "Pitch direction:"};
    for (int i = 0; i <= 4; ++i) {
        lblLabel(i).Caption(labels[i]);
        // Row 1, the new slip line, starts hidden, as does its data box below.
        lblLabel(i).Visible(i != 1);
    }
    for (int i = 0; i <= 3; ++i) {
        lblData(i).Caption("");
        lblData(i).BorderStyle(1);
        lblData(i).Visible(i != 1);
    }
    // The empty first entry makes the array index equal the option index, which starts at 1.
    const char* senses[] = {"", "N (North)", "S (South)", "E (East)", "W (West)"};
    for (int i = 1; i <= 4; ++i) {
        optSense(i).Caption(senses[i]);
        optSense(i).Visible(false);
    }
    Frame2(0).Caption("");
    Frame2(1).Caption("");
    Frame2(0).Visible(true);
    Frame2(1).Visible(true);
    // One option is selected in each frame, so whichever pair is shown has a selection. Neither is
    // recorded in Response, because m_loading is set.
    optSense(1).Value(true);
    optSense(3).Value(true);
    cmdOK.Caption("OK");
    cmdOK.Default(true);
    cmdCancel.Caption("Cancel");
    cmdCancel.Cancel(true);
    Layout();
}

void frmDialog_PitchUndefined::Layout() {
    const int w = ScaleWidth();
    const int h = ScaleHeight();
    const int buttonH = 375, buttonW = 1215, gap = 120;
    const int frameH = h - buttonH - 3 * gap;
    Frame1.Move(gap, gap / 2, w - 2 * gap, frameH > 0 ? frameH : 0);
    const int labelW = 1575;
    const int dataL = gap + labelW + gap;
    // Limited to 0 here once, so the moves below can use the width directly.
    const int dataW = Frame1.Width() - dataL - gap > 0 ? Frame1.Width() - dataL - gap : 0;
    // Labels 0, 2, 3 and 4 fill the four rows, while data boxes 0, 2 and 3 fill the first three;
    // the fourth row belongs to the option frames. Label and box 1 go underneath, at 270 + 4 * 360
    // = 1710.
    const int rows[] = {0, 2, 3, 4};
    for (int k = 0; k < 4; ++k) lblLabel(rows[k]).Move(gap, 270 + k * 360, labelW, 285);
    lblLabel(1).Move(gap, 270 + 4 * 360, labelW, 285);
    lblData(0).Move(dataL, 270, dataW, 285);
    lblData(2).Move(dataL, 270 + 360, dataW, 285);
    lblData(3).Move(dataL, 270 + 2 * 360, dataW, 285);
    lblData(1).Move(dataL, 270 + 4 * 360, dataW, 285);
    // Both choice frames share the last row; only one is shown at a time.
    for (int f = 0; f < 2; ++f) {
        // The frame starts 90 above its row, at 1260, to make room for its border and the option
        // offset of 120. With a height of 405 it ends at 1665, clear of the row at 1710.
        Frame2(f).Move(dataL, 270 + 3 * 360 - 90, dataW, 405);
        optSense(1 + 2 * f).Move(gap, 120, 1575, 255);
        // The second option starts 1695 further right: the 1575 of the first plus a gap of 120.
        optSense(2 + 2 * f).Move(gap + 1695, 120, 1575, 255);
    }
    const int buttonsTop = h - buttonH - gap;
    // Placed from the right edge in steps of 1215 + 120 = 1335, with OK to the left of Cancel.
    cmdCancel.Move(w - gap - buttonW, buttonsTop, buttonW, buttonH);
    cmdOK.Move(w - 2 * (gap + buttonW), buttonsTop, buttonW, buttonH);
}

// Adds no answer of its own, since optSense_Click has already stored the letter of a clicked
// option.
void frmDialog_PitchUndefined::cmdOK_Click() { forms::Unload(*this); }

void frmDialog_PitchUndefined::cmdCancel_Click() {
    Response = "Cancel";
    forms::Unload(*this);
}

void frmDialog_PitchUndefined::optSense_Click(int index) {
    // The load selects option 1 and then option 3; without this test, clicks raised by those
    // selections would leave "E" in Response.
    if (m_loading) return;
    // The answer is the first character of the caption, "E" for "E (East)", so the captions must
    // keep their letter in front.
    Response = optSense(index).Caption().substr(0, 1);
}
