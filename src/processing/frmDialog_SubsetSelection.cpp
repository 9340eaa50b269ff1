/*
 * Runs a window of ten rows, one per minor subset 0 to 9, where labels, selection and colours are
 * edited and a stress tensor can be attached to a row. Labels and colours live in the controls;
 * selection, switches and tensors are held in members, which handlers compare with the controls to
 * tell a user's click from a value set by code. Apply copies the rows into arrays and hands them
 * out through ApplySubsetSelection. Tensors come from a frmLoadTensor list that steps from row to
 * row, or straight from the solution file, and leave through ApplyCurrentTensor.
 */
#include "processing/frmDialog_SubsetSelection.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engines/mOrvaneSolutionFile.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"
#include "processing/frmDialog_NodeEdition.h"
#include "processing/frmLoadTensor.h"

namespace {

// Everything inside the frame starts below the band of its caption (kTitle), so that neither the
// column headers nor the expand button hide "Select/ deselect minor subsets".
constexpr int kTitle = 120;
constexpr int kFrameLeft = 60, kFrameTop = 540, kFrameHeight = 4080 + kTitle, kWindowHeight = 5235 + kTitle;
// With kTitle at 120 the first row starts at 510 and row 9 at 2670, ending at 2910. That leaves 45
// before kRowA at 2955, so a larger pitch or height needs the lower rows moved as well.
constexpr int kRowTop = 390 + kTitle, kRowPitch = 240, kRowHeight = 240;
constexpr int kRowA = 2835 + kTitle, kRowB = 3180 + kTitle, kRowC = 3465 + kTitle, kRowD = 3735 + kTitle;
constexpr int kValueLeft = 5310;
const char* const kValueLabels[] = {"lblSigma1", "lblSigma2", "lblSigma3", "lblRpsd", "lblReps"};
// The widths add up to 2550, the width of the "Stress tensor parameters" heading above these
// columns. Headings and values both step through this table, which keeps them aligned; its order
// must match kValueLabels.
constexpr int kValueWidths[] = {570, 570, 570, 420, 420};

int RowTop(int i) { return kRowTop + kRowPitch * i; }
const char* TrueFalse(bool v) { return v ? "True" : "False"; }

// Puts a control into the frame and then positions it with coordinates meant inside that frame.
// The control is returned so that a caller can chain its caption or keep the reference.
template <class T>
T& Placed(forms::Form& f, T& c, forms::Frame& frame, int left, int top, int width, int height) {
  c.Container(&frame);
  c.Move(left, top, width, height);
  (void)f;
  return c;
}

}  // namespace

frmDialog_SubsetSelection::frmDialog_SubsetSelection()
    : forms::Form("frmDialog_SubsetSelection"),
      CloseButton(Add<forms::CommandButton>("CloseButton")),
      fraSelectDeselect(Add<forms::Frame>("fraSelectDeselect")),
      CmdSelect(Add<forms::CommandButton>("CmdSelect")),
      chkApplyImmediate(Add<forms::CheckBox>("chkApplyImmediate")),
      chkCheckMajorSubsetsAfterApply(Add<forms::CheckBox>("chkCheckMajorSubsetsAfterApply")),
      chkColorBySubset(Add<forms::CheckBox>("chkColorBySubset")),
      cmdApplySubsetSelection(Add<forms::CommandButton>("cmdApplySubsetSelection")),
      cmdLoadSubsetDefinition(Add<forms::CommandButton>("cmdLoadSubsetDefinition")),
      cboLoadSolutions(Add<forms::ComboBox>("cboLoadSolutions", 0)) {
  Caption("Subset selection");
  BorderStyle(4);
  ShowInTaskbar(false);
  Move(0, 0, kCollapsed + 360, kWindowHeight);

  CloseButton.Caption("Close");
  CloseButton.Move(2280, 105, 1090, 375);
  CloseButton.Click = [this] {
    TransferSubsetParameters();
    UnloadForm();
  };
  auto& major = Add<forms::Frame>("Frame8", 1);
  major.Caption("Apply to Major Subsets");
  major.Move(kFrameLeft, 0, 2130, kFrameTop);
  for (int i = 0; i <= 1; ++i) {
    auto& o = Add<forms::OptionButton>("optApplyToSubsetSelection", i);
    o.Container(&major);
    o.Caption(i == 0 ? "Selected" : "All");
    o.Move(i == 0 ? 105 : 1260, 225, i == 0 ? 1095 : 765, 255);
    // Both options share one handler without an index, because it reads the state of option 0 and
    // takes option 1 as its opposite.
    o.Click = [this] { optApplyToSubsetSelection_Click(); };
  }

  fraSelectDeselect.Caption("Select/ deselect minor subsets ");
  fraSelectDeselect.Move(kFrameLeft, kFrameTop, kCollapsed, kFrameHeight);
  BuildRows();
  BuildTensorPart();

  Load = [this] { Form_Load(); };
  Unload = [this](int&) { Form_Unload(); };
}

// Defined here, where frmLoadTensor is a complete type, which the owning pointer fLoadTensor needs
// in order to delete its object.
frmDialog_SubsetSelection::~frmDialog_SubsetSelection() = default;

void frmDialog_SubsetSelection::BuildRows() {
  forms::Frame& f = fraSelectDeselect;
  auto& h1 = Placed(*this, Add<forms::Label>("Label1"), f, 60, 150 + kTitle, 1020, 225);
  h1.Caption("Minor Subset");
  auto& h2 = Placed(*this, Add<forms::Label>("Label2"), f, 1140, 150 + kTitle, 1110, 225);
  h2.Caption("Subset Label");
  // The control index is the row and also the minor subset number, so index 3 is subset 3 in the
  // label, text, check and colour controls alike. The handlers capture i by value, as the loop
  // variable is gone when they run.
  for (int i = 0; i <= 9; ++i) {
    auto& n = Placed(*this, Add<forms::Label>("lblMinorSubset", i), f, 90, RowTop(i), 270, kRowHeight);
    n.Caption(std::to_string(i));
    auto& t = Placed(*this, Add<forms::TextBox>("txtMinorSubset", i), f, 390, RowTop(i), 1890, kRowHeight);
    t.MaxLength(30);
    auto& c = Placed(*this, Add<forms::CheckBox>("chkSelect", i), f, 2340, RowTop(i), 240, kRowHeight);
    c.Click = [this, i] { chkSelect_Click(i); };
    auto& b = Placed(*this, Add<forms::CommandButton>("cmdColorSubset", i), f, 2640, RowTop(i), 570, kRowHeight);
    b.BackColor(0);
    b.Click = [this, i] { cmdColorSubset_Click(i); };
  }
  Placed(*this, CmdSelect, f, 90, kRowA, 630, 315).Caption("All");
  CmdSelect.ToolTipText("Select/Deselect all minor subsets");
  CmdSelect.Click = [this] { CmdSelect_Click(); };
  Placed(*this, chkApplyImmediate, f, 810, kRowA + 15, 1260, 285).Caption("Immediate");
  chkApplyImmediate.ToolTipText("Apply selection immediately");
  // Checked before the Click handler is attached, so the handler does not run here. The Apply
  // button is therefore disabled separately below, to match the state that chkApplyImmediate_Click
  // would give.
  chkApplyImmediate.Value(vb::vbChecked);
  chkApplyImmediate.Click = [this] { chkApplyImmediate_Click(); };
  Placed(*this, cmdApplySubsetSelection, f, 2100, kRowA, 1110, 315).Caption("Apply");
  cmdApplySubsetSelection.ToolTipText("Apply subset selection");
  cmdApplySubsetSelection.Enabled(false);
  cmdApplySubsetSelection.Click = [this] { Apply(); };
  Placed(*this, chkCheckMajorSubsetsAfterApply, f, 90, kRowB, 3120, 255).Caption("Check major subsets after apply");
  // Takes the box as it shows: a value in force stays as it is.
  chkCheckMajorSubsetsAfterApply.Click = [this] {
    bCheckMajorSubsetsAfterApply = chkCheckMajorSubsetsAfterApply.Value() == vb::vbChecked;
  };
  Placed(*this, chkColorBySubset, f, 90, kRowC, 1680, 255).Caption("Color by subset");
  chkColorBySubset.Click = [this] { chkColorBySubset_Click(); };
  Placed(*this, cmdLoadSubsetDefinition, f, 90, kRowD, 2340, 315).Caption("Load Subset definition");
  cmdLoadSubsetDefinition.Click = [this] { cmdLoadSubsetDefinition_Click(); };
  for (int k = 0; k <= 1; ++k) {
    auto& e = Placed(*this, Add<forms::CommandButton>("cmdExpand", k), f, k == 0 ? 2880 : 4890, k == 0 ? 120 + kTitle : kRowA,
                     330, k == 0 ? 255 : 315);
    e.Caption(">");
    e.Click = [this, k] { cmdExpand_Click(k); };
  }
}

void frmDialog_SubsetSelection::BuildTensorPart() {
  forms::Frame& f = fraSelectDeselect;
  Placed(*this, Add<forms::Label>("Label3"), f, 3330, 150 + kTitle, 1890, 225).Caption("   Define && Apply tensor");
  Placed(*this, Add<forms::Label>("lblStressTensor"), f, 3330, kRowA, 1500, 405).Caption("Subset StressTensor");
  Placed(*this, Add<forms::Label>("Label4"), f, kValueLeft, 150 + kTitle, 2550, 225).Caption("  Stress tensor parameters");
  const char* const headings[] = {"lblS1", "lblS2", "lblS3", "lblR", "lblReps"};
  const char* const captions[] = {"σ1", "σ2", "σ3", "R", "ψ"};
  int left = kValueLeft;
  for (int v = 0; v < 5; ++v) {
    // The fifth heading shares the name lblReps with the value labels of the rows, which take
    // indexes 0 to 9. It gets index 10 to stay clear of them; the other headings have names of
    // their own.
    auto& h = Add<forms::Label>(headings[v], v == 4 ? 10 : -1);
    Placed(*this, h, f, left, kRowA + 30, kValueWidths[v], 255).Caption(captions[v]);
    h.Alignment(2);
    // The columns start at 5310, 5880, 6450, 7020 and 7440, each start being the previous one plus
    // the previous width.
    left += kValueWidths[v];
  }
  for (int i = 0; i <= 9; ++i) {
    auto& load = Placed(*this, Add<forms::CommandButton>("cmdLoadTensor", i), f, 3330, RowTop(i), 600, kRowHeight);
    load.Caption("Load");
    load.Click = [this, i] { cmdLoadTensor_Click(i); };
    auto& update = Placed(*this, Add<forms::CommandButton>("cmdUpdateTensor", i), f, 3960, RowTop(i), 690, kRowHeight);
    update.Caption("Update");
    update.Click = [this, i] { cmdUpdateTensor_Click(i); };
    auto& apply = Placed(*this, Add<forms::CommandButton>("cmdApplyTensor", i), f, 4680, RowTop(i), 540, kRowHeight);
    apply.Caption("Apply");
    apply.Click = [this, i] { cmdApplyTensor_Click(i); };
    left = kValueLeft;
    for (int v = 0; v < 5; ++v) {
      auto& l = Placed(*this, Add<forms::Label>(kValueLabels[v], i), f, left, RowTop(i), kValueWidths[v], kRowHeight);
      l.Alignment(2);
      left += kValueWidths[v];
    }
  }
  Placed(*this, cboLoadSolutions, f, kValueLeft, kRowD, 2000, 315);
  cboLoadSolutions.Style(2);
  cboLoadSolutions.DropDown = [this] { cboLoadSolutions.Width(3000); };
  // A choice, or the list filled from code, gives the field back its own width.
  cboLoadSolutions.Click = [this] { cboLoadSolutions.Width(2000); };
}

// ---- Controls --------------------------------------------------------------------------------------

forms::OptionButton& frmDialog_SubsetSelection::optApplyToSubsetSelection(int i) const {
  return Ctl<forms::OptionButton>("optApplyToSubsetSelection", i);
}
forms::TextBox& frmDialog_SubsetSelection::txtMinorSubset(int i) const { return Ctl<forms::TextBox>("txtMinorSubset", i); }
forms::CheckBox& frmDialog_SubsetSelection::chkSelect(int i) const { return Ctl<forms::CheckBox>("chkSelect", i); }
forms::CommandButton& frmDialog_SubsetSelection::cmdColorSubset(int i) const {
  return Ctl<forms::CommandButton>("cmdColorSubset", i);
}
forms::CommandButton& frmDialog_SubsetSelection::cmdExpand(int i) const { return Ctl<forms::CommandButton>("cmdExpand", i); }
forms::CommandButton& frmDialog_SubsetSelection::cmdLoadTensor(int i) const {
  return Ctl<forms::CommandButton>("cmdLoadTensor", i);
}
forms::CommandButton& frmDialog_SubsetSelection::cmdUpdateTensor(int i) const {
  return Ctl<forms::CommandButton>("cmdUpdateTensor", i);
}
forms::CommandButton& frmDialog_SubsetSelection::cmdApplyTensor(int i) const {
  return Ctl<forms::CommandButton>("cmdApplyTensor", i);
}

// ---- Properties ------------------------------------------------------------------------------------

void frmDialog_SubsetSelection::SubsetLabel(int i, const std::string& v) { txtMinorSubset(i).Text(v); }
std::string frmDialog_SubsetSelection::SubsetLabel(int i) const { return txtMinorSubset(i).Text(); }

// The held selection is the one that counts; the check box follows it. An index outside the array
// throws std::out_of_range before the control is touched.
void frmDialog_SubsetSelection::SubsetSelect(int i, bool v) {
  // Held first: the check, finding the selection in force, applies nothing.
  bSelect.at(static_cast<std::size_t>(i)) = v;
  chkSelect(i).Value(mOrvaneMain::BooleanToCheckValue(v));
}
bool frmDialog_SubsetSelection::SubsetSelect(int i) const { return bSelect.at(static_cast<std::size_t>(i)); }

void frmDialog_SubsetSelection::SubsetColor(int i, long v) {
  // A negative value has no colour to show and becomes 0, so -1 gives a black button.
  cmdColorSubset(i).BackColor(static_cast<forms::Color>(v < 0 ? 0 : v));
}
forms::Color frmDialog_SubsetSelection::SubsetColor(int i) const { return cmdColorSubset(i).BackColor(); }

void frmDialog_SubsetSelection::ColorBySubset(bool v) {
  // Held first: the box, finding the colouring in force, stores and transfers nothing.
  bColorBySubset = v;
  chkColorBySubset.Value(v ? vb::vbChecked : vb::vbUnchecked);
}

void frmDialog_SubsetSelection::LoadSolutionCombo() {
  // With no solutions the combo is left as it was, neither cleared nor given its "Current
  // solution" entry.
  if (intSolutions <= 0) return;
  cboLoadSolutions.Clear();
  cboLoadSolutions.AddItem("Current solution");
  for (int j = 1; j <= intSolutions; ++j) {
    const auto s = static_cast<std::size_t>(j);
    // Solutions are numbered from 1, so position j in the combo is solution j and position 0 the
    // current one. A count larger than the list gives entries with an empty name instead of a read
    // past its end. With name "A" and parameters "0.5000 x", solution 2 reads "2 - A (0.5000)".
    const SolutionRecord entry = s < SolutionList.size() ? SolutionList[s] : SolutionRecord{};
    cboLoadSolutions.AddItem(std::to_string(j) + " - " + entry.name + " (" + entry.parameters.substr(0, 6) + ")");
  }
  cboLoadSolutions.ListIndex(0);
}

// ---- Loading and closing -----------------------------------------------------------------------------

void frmDialog_SubsetSelection::Form_Load() {
  cmdExpand(0).Caption(">");
  cmdExpand(1).Caption(">");
  // The window opens folded, but the second stage is already marked open. The first press of
  // button 0 therefore goes straight to the full width kExpanded, not to kButtons.
  bExpand = {false, true};
  PlaceFrame();
  SettingsStore& store = Services::settings();
  // The comparison is exact: a setting that is absent counts as true through the default, while a
  // stored text other than "True" counts as false. TrueFalse writes the matching words.
  bApplyToSubsetSelection = store.GetSetting("Orvane", "SubsetSelection", "ApplyToSubsetSelection", "True") == "True";
  bCheckMajorSubsetsAfterApply =
      store.GetSetting("Orvane", "SubsetSelection", "CheckMajorSubsetsAfterApply", "True") == "True";
  // The switches are held before they are shown: their handlers find them in force.
  optApplyToSubsetSelection(bApplyToSubsetSelection ? 0 : 1).Value(true);
  chkCheckMajorSubsetsAfterApply.Value(bCheckMajorSubsetsAfterApply ? vb::vbChecked : vb::vbUnchecked);
  // The check of major subsets can be changed only while the selection goes to all major subsets.
  // Its value is kept while the box is disabled and is still passed on by Apply.
  chkCheckMajorSubsetsAfterApply.Enabled(!bApplyToSubsetSelection);
}

void frmDialog_SubsetSelection::Form_Unload() {
  // A list of stored tensors opened from here closes with the window.
  if (fLoadTensor) {
    // The plain pointer is taken first because unloading the list can raise SetToNothing, which
    // moves fLoadTensor away during the call. ReleaseList then finds a null pointer and does
    // nothing.
    frmLoadTensor* list = fLoadTensor.get();
    if (list->IsLoaded()) list->UnloadForm();
    ReleaseList();
  }
  // The parameters go out before FormUnloaded, so whoever reacts to the closing already has them.
  TransferSubsetParameters();
  FormUnloaded();
}

// ---- Applying the selection ---------------------------------------------------------------------------

void frmDialog_SubsetSelection::CopyRows() {
  // Fills the three arrays that ApplySubsetSelection passes on. It has to run after the last
  // change to a row and before the event, or the receiver gets the rows as they stood at the
  // previous copy.
  for (int i = 0; i <= 9; ++i) {
    const auto s = static_cast<std::size_t>(i);
    bSelectCopy[s] = SubsetSelect(i);
    strLabelCopy[s] = SubsetLabel(i);
    lngColorCopy[s] = SubsetColor(i);
  }
}

void frmDialog_SubsetSelection::SaveSwitches() {
  // Writes the two switches that Form_Load reads back. They are stored when a selection or tensor
  // is applied, so a switch changed without a later apply is not kept in the settings.
  Services::settings().SaveSettings(
      "Orvane", {{"SubsetSelection", "ApplyToSubsetSelection", TrueFalse(bApplyToSubsetSelection)},
                 {"SubsetSelection", "CheckMajorSubsetsAfterApply", TrueFalse(bCheckMajorSubsetsAfterApply)}});
}

// The rows are copied first, since the event below hands out the copies and not the controls. The
// data transfer follows the event, so it comes after the receiver has had the new selection.
void frmDialog_SubsetSelection::Apply() {
  CopyRows();
  TransferSubsetParameters();
  ApplySubsetSelection(bApplyToSubsetSelection, strLabelCopy, bSelectCopy, lngColorCopy, bCheckMajorSubsetsAfterApply);
  TransferData();
  SaveSwitches();
}

void frmDialog_SubsetSelection::chkSelect_Click(int i) {
  // A check showing the selection held was set from code: nothing to take or apply.
  const bool ticked = mOrvaneMain::CheckValueToBoolean(chkSelect(i).Value());
  // A user's click flips the box while bSelect still holds the old value, so the two differ and
  // the click is taken. After SubsetSelect(3, true) they already agree, and the call ends here;
  // without this test, setting ten rows from code could apply ten times.
  if (ticked == SubsetSelect(i)) return;
  bSelect.at(static_cast<std::size_t>(i)) = ticked;
  if (chkApplyImmediate.Value() == vb::vbChecked) Apply();
}

void frmDialog_SubsetSelection::CmdSelect_Click() {
  // Turns over the last all-or-none state without looking at the rows: if it was true, all ten are
  // cleared, even those ticked by hand since. It applies at once, whether or not "Immediate" is
  // checked.
  bSelectAll = !bSelectAll;
  // Every row is shown as selected or not; the selection is applied once, below.
  for (int i = 0; i <= 9; ++i) SubsetSelect(i, bSelectAll);
  Apply();
}

void frmDialog_SubsetSelection::chkApplyImmediate_Click() {
  // The button is of use only while clicks are not applied at once, so it is enabled exactly when
  // "Immediate" is unchecked. Changing the box applies nothing by itself.
  cmdApplySubsetSelection.Enabled(chkApplyImmediate.Value() != vb::vbChecked);
}

void frmDialog_SubsetSelection::chkColorBySubset_Click() {
  // The box showing the colouring held was set from code: nothing to store or transfer.
  const bool ticked = chkColorBySubset.Value() == vb::vbChecked;
  if (ticked == bColorBySubset) return;
  bColorBySubset = ticked;
  // ColorByFrohlich is written as False whether this colouring is turned on or off, so a change
  // here never leaves both settings at True.
  Services::settings().SaveSettings("Orvane", {{"SubsetSelection", "ColorBySubset", TrueFalse(bColorBySubset)},
                                               {"SubsetSelection", "ColorByFrohlich", "False"}});
  // Colouring changes the colours only: the selection stays as it is.
  CopyRows();
  TransferSubsetParameters();
  TransferData();
}

void frmDialog_SubsetSelection::optApplyToSubsetSelection_Click() {
  // The option showing the choice held was set from code: nothing to take.
  if (optApplyToSubsetSelection(0).Value() == bApplyToSubsetSelection) return;
  bApplyToSubsetSelection = optApplyToSubsetSelection(0).Value();
  // The new choice is only held here; it reaches the receiver and the settings with the next
  // apply.
  chkCheckMajorSubsetsAfterApply.Enabled(!bApplyToSubsetSelection);
}

void frmDialog_SubsetSelection::cmdColorSubset_Click(int i) {
  forms::CommandButton& button = cmdColorSubset(i);
  // The button's BackColor is the store of the row's colour: the present colour goes to the
  // picker, the result comes back into the button, and CopyRows reads it from there.
  button.BackColor(static_cast<forms::Color>(frmDialog_NodeEdition::PickColor(static_cast<int>(button.BackColor()))));
  if (chkApplyImmediate.Value() == vb::vbChecked) Apply();
}

void frmDialog_SubsetSelection::cmdLoadSubsetDefinition_Click() {
  // Replaces the labels and colours of all ten rows but leaves the selection alone. Nothing is
  // applied, even with "Immediate" checked; the new values go out with the next copy of the rows.
  const auto palette = frmDialog_NodeEdition::UserPalette();
  for (int i = 0; i <= 9; ++i) {
    SubsetLabel(i, palette[static_cast<std::size_t>(i)].label);
    SubsetColor(i, palette[static_cast<std::size_t>(i)].color);
  }
}

// ---- Expanding ----------------------------------------------------------------------------------------

void frmDialog_SubsetSelection::cmdExpand_Click(int k) {
  // The two flags are independent. Folding the window with button 0 keeps the flag of button 1, so
  // reopening returns to the width it had before.
  bExpand[static_cast<std::size_t>(k)] = !bExpand[static_cast<std::size_t>(k)];
  PlaceFrame();
}

void frmDialog_SubsetSelection::PlaceFrame() {
  int width = kCollapsed;
  cmdExpand(0).Caption(bExpand[0] ? "<" : ">");
  // Button 1 matters only while the first stage is open. The width is kCollapsed with flag 0 off,
  // kButtons with flag 0 alone, and kExpanded with both on.
  if (bExpand[0]) {
    width = bExpand[1] ? kExpanded : kButtons;
    cmdExpand(1).Caption(bExpand[1] ? "<" : ">");
  }
  // Only a window in its normal state is resized. In another state the frame and window keep their
  // sizes, although the captions above already follow the flags.
  if (WindowState() != forms::vbNormal) return;
  fraSelectDeselect.Width(width);
  Move(Left(), Top(), width + 360, kWindowHeight);
}

// ---- Tensors --------------------------------------------------------------------------------------------

void frmDialog_SubsetSelection::TakeTensor(int row, const std::optional<StressTensor>& tensor) {
  // The row is an unchecked index, so callers must pass 0 to 9. An empty tensor is stored as
  // empty, which clears what the row held before, and its ratios are shown from a default
  // StressRatio.
  Tensors[static_cast<std::size_t>(row)] = tensor;
  // Sigma 1, 2, 3, R and Phi.
  const std::string values[] = {stress_text::Axis(tensor, 0), stress_text::Axis(tensor, 1), stress_text::Axis(tensor, 2),
                                stress_text::Ratio(tensor ? tensor->R : StressRatio{}),
                                stress_text::Ratio(tensor ? tensor->Phi : StressRatio{})};
  // The order of values must match kValueLabels, as position v picks both the label and its text.
  for (int v = 0; v < 5; ++v) Ctl<forms::Label>(kValueLabels[v], row).Caption(values[v]);
}

void frmDialog_SubsetSelection::cmdLoadTensor_Click(int i) {
  // One list serves all rows. It is created and wired on first use, and again after ReleaseList
  // has let it go; otherwise the open list is just pointed at row i.
  if (!fLoadTensor) {
    fLoadTensor = std::make_unique<frmLoadTensor>();
    fLoadTensor->ApplyNewTensor = [this](int& index) { fLoadTensor_ApplyNewTensor(index); };
    fLoadTensor->SetToNothing = [this] { ReleaseList(); };
  }
  frmLoadTensor& list = *fLoadTensor;
  list.CurrentIndex(i);
  list.optTensorList[5]->Value(true);  // "Labelled Solutions"
  list.FilePathName(strFilePathName);
  // The list kind and the path are set before the filling, so the list is filled with both already
  // in place.
  list.FillTensorList();
  list.Show(forms::vbModeless);
}

void frmDialog_SubsetSelection::fLoadTensor_ApplyNewTensor(int index) {
  // Runs from inside the list's own event. An index outside 0 to 9 is dropped, since it would
  // reach past the rows in Tensors and the labels.
  if (!fLoadTensor || index < 0 || index > 9) return;
  intCurrentTensorRow = index;
  TakeTensor(index, fLoadTensor->Tensor());
  // After each tensor the list moves on to the next row: one taken for row 3 sets the list to row
  // 4. Row 9 has no successor, so the list closes and the current row returns to 0.
  if (index == 9) {
    intCurrentTensorRow = 0;
    fLoadTensor->UnloadForm();  // its unload releases it
    ReleaseList();
  } else {
    intCurrentTensorRow = index + 1;
    fLoadTensor->CurrentIndex(intCurrentTensorRow);
    fLoadTensor->ZOrder(0);
  }
  // The focus goes to the Load button of the row that is now current, but only if this window is
  // loaded and visible.
  if (IsLoaded() && Visible()) cmdLoadTensor(intCurrentTensorRow).SetFocus();
}

void frmDialog_SubsetSelection::ReleaseList() {
  // Moves the list aside instead of destroying it, because this can run within one of the list's
  // own events, where deletion would destroy the object and the running handler. The list put
  // aside earlier is destroyed when the next one replaces it. A null pointer leaves everything
  // unchanged.
  if (fLoadTensor) closedLoadTensor = std::move(fLoadTensor);
}

void frmDialog_SubsetSelection::cmdUpdateTensor_Click(int i) {
  // The last stored tensor, read straight from the stress-solution file (the default tensor when
  // there is none); a list this window holds stays as it is.
  StressTensor tensor;
  mOrvaneSolutionFile::LastTensor(mOrvaneSolutionFile::SolutionFilePath(strFilePathName), tensor);
  intCurrentTensorRow = i;
  // A plain StressTensor becomes a filled optional, so the row counts as having a tensor even when
  // it is the default one.
  TakeTensor(i, tensor);
}

void frmDialog_SubsetSelection::cmdApplyTensor_Click(int i) {
  // Set to true so that the toggle in CmdSelect_Click turns it to false: all rows are cleared and
  // that empty selection is applied. The flag stays false, so the next press of "All" selects
  // every row.
  bSelectAll = true;
  CmdSelect_Click();
  // Goes through the check box and not SubsetSelect, so chkSelect_Click sees a difference and
  // takes the row into bSelect. With "Immediate" checked it also applies there.
  chkSelect(i).Value(vb::vbChecked);
  // Copied and raised here in any case, because with "Immediate" unchecked the click above only
  // holds the selection. Row i must be the selection in force before its tensor is applied.
  CopyRows();
  ApplySubsetSelection(bApplyToSubsetSelection, strLabelCopy, bSelectCopy, lngColorCopy, bCheckMajorSubsetsAfterApply);
  // Hands over the row number with the whole table of tensors, whose entries are empty for rows
  // that were never given one.
  ApplyCurrentTensor(i, Tensors);
  SaveSwitches();
}
