/*
 * Asks how the two planes of a focal mechanism are to be told apart and which minor indexes the
 * fault plane, the auxiliary plane and the excluded mechanisms receive. Form_Load sets the
 * defaults, the controls' handlers turn each choice into a field, and the button that closes the
 * form leaves its name in Response. The rejected-data index has to be handed over before the form
 * loads, because loading reads it. A newly picked index that equals the one shown in either of the
 * other two boxes is refused with a warning.
 */
#include "processing/frmDialog_FocalPlanes.h"

#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

frmDialog_FocalPlanes::frmDialog_FocalPlanes()
    : forms::Form("frmDialog_FocalPlanes"),
      Frame1(Add<forms::Frame>("Frame1")),
      Label1(Add<forms::Label>("Label1")),
      cboSeparation(Add<forms::ComboBox>("cboSeparation")),
      Label2(Add<forms::Label>("Label2")),
      Label3(Add<forms::Label>("Label3")),
      cmbMovPlane(Add<forms::ComboBox>("cmbMovPlane")),
      Label4(Add<forms::Label>("Label4")),
      cmbAuxPlane(Add<forms::ComboBox>("cmbAuxPlane")),
      Frame2(Add<forms::Frame>("Frame2")),
      Label5(Add<forms::Label>("Label5")),
      txtFunctionLimit(Add<forms::TextBox>("txtFunctionLimit")),
      Label6(Add<forms::Label>("Label6")),
      cmbMechanismExclusion(Add<forms::ComboBox>("cmbMechanismExclusion")),
      OKButton(Add<forms::CommandButton>("OKButton")),
      CancelButton(Add<forms::CommandButton>("CancelButton")) {
    // Positions in Layout count from the container, so the controls are put into their frames
    // before it runs.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label1, &cboSeparation, &Label2, &Label3, &cmbMovPlane, &Label4, &cmbAuxPlane})
        c->Container(&Frame1);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &Label5, &txtFunctionLimit, &Label6, &cmbMechanismExclusion})
        c->Container(&Frame2);
    Caption("Process & separate Focal Mechanisms");
    BorderStyle(3);
    ShowInTaskbar(false);
    Move(1200, 1200, 5520, 4320);
    Frame1.Caption("Focal plane discrimination");
    Label1.Caption("Separate focal planes on");
    Label2.Caption("Set Minor Index to:");
    Label3.Caption("Fault plane");
    Label4.Caption("Auxilliary plane");
    Frame2.Caption("Focal mechanism exclusion");
    Label5.Caption(
        "When both focal plane from the same mechanisms present a misfit function  > than");
    Label5.WordWrap(true);
    Label6.Caption("Send them to Minor Index ");
    // Style 2 is the list that accepts a pick but no typing, so a box shows one of its own entries
    // or none.
    for (forms::ComboBox* box : {&cboSeparation, &cmbMovPlane, &cmbAuxPlane, &cmbMechanismExclusion})
        box->Style(2);
    cboSeparation.AddItem("Misfit function");
    cboSeparation.AddItem("Friction Angle");
    // The limit counts the decimal separator too: "150" and "2.5" fit, "12.5" does not.
    txtFunctionLimit.MaxLength(3);
    OKButton.Caption("OK");
    OKButton.Default(true);
    CancelButton.Caption("Cancel");
    CancelButton.Cancel(true);
    Layout();

    // Handlers are attached last, so nothing set while the form is built reaches them. The three
    // index lists stay empty until Form_Load fills them.
    Load = [this] { Form_Load(); };
    cboSeparation.Click = [this] { cboSeparation_Click(); };
    cmbMovPlane.Click = [this] { cmbMovPlane_Click(); };
    cmbAuxPlane.Click = [this] { cmbAuxPlane_Click(); };
    cmbMechanismExclusion.Click = [this] { cmbMechanismExclusion_Click(); };
    txtFunctionLimit.Change = [this] { txtFunctionLimit_Change(); };
    txtFunctionLimit.KeyPress = [this](int& k) { txtFunctionLimit_KeyPress(k); };
    txtFunctionLimit.MouseDown = [this](int, int, float, float) { txtFunctionLimit_MouseDown(); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
}

// Stores the text without moving the exclusion box, so a call after loading does not show by
// itself. RejectedPosition decides at each use whether the text is a minor index.
void frmDialog_FocalPlanes::IndexRejectedData(const std::string& index) {
    m_IndexRejectedData = index;
}

// Turns the stored text into a list position, which equals the index because the lists run from 0
// to 9. "7" gives '7' - '0' = 7; an empty text, "12" or "x" gives 9.
int frmDialog_FocalPlanes::RejectedPosition() const {
    const std::string& index = m_IndexRejectedData;
    if (index.size() == 1 && index[0] >= '0' && index[0] <= '9') return index[0] - '0';
    return 9;
}

void frmDialog_FocalPlanes::Form_Load() {
    // The indexes handed back are set first: each box, shown them, finds its own and checks nothing.
    Response.clear();
    intSeparationParameter = 0;
    strIndexMovPlane = "1";
    strIndexAuxPlane = "2";
    // A rejected-data index that is not one of the ten minor indexes hands back the one shown.
    strIndexExclusion = std::to_string(RejectedPosition());
    for (forms::ComboBox* box : {&cmbMovPlane, &cmbAuxPlane, &cmbMechanismExclusion}) {
        // Emptied first, so that loading again does not append a second run of 0 to 9. Position i
        // must go on holding the text of i, since the Click handlers turn a stored text back into
        // a position.
        box->Clear();
        for (int i = 0; i <= 9; ++i) box->AddItem(std::to_string(i));
    }
    cboSeparation.ListIndex(0);
    cmbMovPlane.ListIndex(1);
    cmbAuxPlane.ListIndex(2);
    cmbMechanismExclusion.ListIndex(RejectedPosition());
    txtFunctionLimit.Text("30");
    // Set directly as well, so the limit is 30 even if the box already read "30" and raised no
    // Change.
    sngFunctionLimit = 30;
}

void frmDialog_FocalPlanes::Layout() {
    // Frame1 ends at 120 + 1575 = 1695 and Frame2 starts one gap lower, at 1815. The buttons end
    // at 4065 + 1215 = 5280, which is the frames' right edge (120 + 5160).
    const int gap = 120, labelH = 255, comboH = 315, comboW = 735;
    Frame1.Move(gap, gap, 5160, 1575);
    Label1.Move(gap, 300, 2415, labelH);
    cboSeparation.Move(2640, 270, 2400, comboH);
    Label2.Move(gap, 720, 2415, labelH);
    Label3.Move(gap, 1110, 1095, labelH);
    cmbMovPlane.Move(1275, 1080, comboW, comboH);
    Label4.Move(2640, 1110, 1455, labelH);
    cmbAuxPlane.Move(4200, 1080, comboW, comboH);
    Frame2.Move(gap, 1815, 5160, 1335);
    Label5.Move(gap, 270, 4215, 465);
    txtFunctionLimit.Move(4440, 300, 600, comboH);
    Label6.Move(gap, 870, 2415, labelH);
    cmbMechanismExclusion.Move(2640, 840, comboW, comboH);
    OKButton.Move(2760, 3300, 1215, 375);
    CancelButton.Move(4065, 3300, 1215, 375);
}

void frmDialog_FocalPlanes::cboSeparation_Click() {
    // 0 is the misfit function and 1 the friction angle, in the order in which the constructor
    // adds them; reordering the items would change the meaning of this value.
    intSeparationParameter = cboSeparation.ListIndex();
}

// Returns true when the choice was refused, and the caller must then leave its field alone. With
// the fault plane at 1 and the auxiliary plane at 2, picking 2 for the fault plane matches a, so
// the warning appears and the box goes back to accepted, here 1.
bool frmDialog_FocalPlanes::Conflicts(forms::ComboBox& box, forms::ComboBox& a,
                                      forms::ComboBox& b, const std::string& warning,
                                      int accepted) {
    const int chosen = box.ListIndex();
    if (chosen != a.ListIndex() && chosen != b.ListIndex()) return false;
    Services::MsgBox(warning, vb::vbExclamation, "Separation of focal planes");
    // The box is put back from its own Click; the index it goes back to is taken unchecked.
    forms::QuietGuard quiet(m_puttingBack);
    // This can raise the box's Click again inside the current one; the guard keeps that nested
    // call from checking and warning a second time.
    box.ListIndex(accepted);
    return true;
}

// The position is tested first because it is -1 when nothing is chosen, and there is no entry to
// read there.
bool frmDialog_FocalPlanes::Shows(const forms::ComboBox& box, const std::string& index) {
    return box.ListIndex() >= 0 && box.List(box.ListIndex()) == index;
}

void frmDialog_FocalPlanes::cmbMovPlane_Click() {
    // The index in force shown again checks nothing.
    if (Shows(cmbMovPlane, strIndexMovPlane)) return;
    // The field still holds the index in force before this click, so its number is the position to
    // go back to. Only a choice that gets past this test is stored below.
    if (!m_puttingBack && Conflicts(cmbMovPlane, cmbAuxPlane, cmbMechanismExclusion,
                  "Exclusion Index should be different from both Exclusion and Auxilliary plane "
                  "indexes",
                  std::stoi(strIndexMovPlane)))
        return;
    strIndexMovPlane = cmbMovPlane.List(cmbMovPlane.ListIndex());
}

void frmDialog_FocalPlanes::cmbAuxPlane_Click() {
    // The index in force shown again checks nothing.
    if (Shows(cmbAuxPlane, strIndexAuxPlane)) return;
    if (!m_puttingBack && Conflicts(cmbAuxPlane, cmbMovPlane, cmbMechanismExclusion,
                  "Exclusion Index should be different from both Exclusion and Movement plane "
                  "indexes",
                  std::stoi(strIndexAuxPlane)))
        return;
    strIndexAuxPlane = cmbAuxPlane.List(cmbAuxPlane.ListIndex());
}

void frmDialog_FocalPlanes::cmbMechanismExclusion_Click() {
    // The index in force shown again checks nothing.
    if (Shows(cmbMechanismExclusion, strIndexExclusion)) return;
    if (!m_puttingBack && Conflicts(cmbMechanismExclusion, cmbMovPlane, cmbAuxPlane,
                  "Exclusion Index should be different from both Auxilliary plane and Movement "
                  "plane indexes",
                  RejectedPosition()))
        return;
    // Stored as the entry's text, as for the other two boxes, so that Shows can compare it
    // directly at the next Click.
    strIndexExclusion = cmbMechanismExclusion.List(cmbMechanismExclusion.ListIndex());
}

// The box does not stay empty: deleting the last character puts 30 in at once. Other text is
// converted on each change, so the limit follows the typing without waiting for OK.
void frmDialog_FocalPlanes::txtFunctionLimit_Change() {
    if (txtFunctionLimit.Text().empty()) {
        txtFunctionLimit.Text("30");
        return;  // the change of the text back to "30" has set the limit
    }
    sngFunctionLimit = mOrvaneMain::SingleFromString(txtFunctionLimit.Text());
}

void frmDialog_FocalPlanes::txtFunctionLimit_KeyPress(int& KeyAscii) {
    // Point and comma both become the decimal separator in use, so either key can be pressed. The
    // cast keeps the key code from turning negative where char is signed.
    if (KeyAscii == '.' || KeyAscii == ',') {
        KeyAscii = static_cast<unsigned char>(mOrvaneMain::DecimalSeparator[0]);
        return;
    }
    // 8 is Backspace, which must pass or typed digits could not be deleted with it. Other keys are
    // set to 0, which drops them, so a letter or a minus sign has no effect.
    if (KeyAscii == 8 || (KeyAscii >= '0' && KeyAscii <= '9')) return;
    KeyAscii = 0;
}

void frmDialog_FocalPlanes::txtFunctionLimit_MouseDown() {
    // A click selects the whole text, so the next digit replaces the old limit instead of being
    // added to it.
    txtFunctionLimit.SelStart(0);
    txtFunctionLimit.SelLength(static_cast<int>(txtFunctionLimit.Text().size()));
}

void frmDialog_FocalPlanes::OKButton_Click() {
    // Set before the unload, so that code running as the form closes can already read it.
    // Form_Load cleared it, so closing by neither button leaves it empty.
    Response = "OK";
    forms::Unload(*this);
}

void frmDialog_FocalPlanes::CancelButton_Click() {
    // The choices made stay in their fields after Cancel, so a caller has to look at Response
    // before using them.
    Response = "Cancel";
    forms::Unload(*this);
}
