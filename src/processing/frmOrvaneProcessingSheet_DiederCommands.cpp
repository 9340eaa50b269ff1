// The worksheet's handlers of the right dihedron tab's own controls: the threshold bar, the
// enabling that follows the count of non-compatible data, the separation commands Next, Previous
// and Auto Reject, the initial data count, the shared one-by-one and tendency switches, the nets
// and the floating box. Each forwards to the right dihedron commands part
// (cProcessingDiederCommands); the wiring stays here.
#include <functional>
#include <memory>

#include "engines/cProcessingDiederInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmDialog_DiederOptimisationSeparation.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingDiederCommands.h"

frmDialog_DiederOptimisationSeparation* frmOrvaneProcessingSheet::fDialog_DiederOptimisationSeparation() const {
  return diederCommands_.DiederOptimisationBox();
}

void frmOrvaneProcessingSheet::WireDiederControls() {
  auto front = [this] { RepositionLoadedFormsInFront(); };
  auto frontMouse = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  auto selectAll = [](forms::TextBox& box) {
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
  };

  Ctl<forms::VScrollBar>("vscCDTreshold").Change = [this] { vscCDTreshold_Change(); };
  Ctl<forms::Label>("lblDiederNonCompatibleData").Change = [this] { lblDiederNonCompatibleData_Change(); };
  auto& next = Ctl<forms::CommandButton>("cmdDiederNextSeparation");
  next.Click = [this] { cmdDiederNextSeparation_Click(); };
  next.MouseUp = frontMouse;
  auto& previous = Ctl<forms::CommandButton>("cmdDiederPreviousSeparation");
  previous.Click = [this] { cmdDiederPreviousSeparation_Click(); };
  previous.MouseUp = frontMouse;
  auto& automatic = Ctl<forms::CommandButton>("cmdDiederAutomaticSeparation");
  automatic.Click = [this] { cmdDiederAutomaticSeparation_Click(); };
  automatic.MouseUp = frontMouse;
  auto& threshold = Ctl<forms::TextBox>("txtCDTreshold");
  threshold.Locked(true);
  threshold.GotFocus = [&threshold, selectAll] { selectAll(threshold); };
  threshold.MouseUp = frontMouse;
  // The engine separates and counts with the boxes' texts as they stand.
  threshold.Change = [this, &threshold] {
    if (engines_.oProcessingDiederInterface) engines_.oProcessingDiederInterface->ThresholdFactorBox(threshold.Text());
  };
  auto& initial = Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue");
  initial.GotFocus = [&initial, selectAll] { selectAll(initial); };
  initial.MouseUp = frontMouse;
  initial.KeyPress = [this](int& key) { txtDiederDataInitialSubsetValue_KeyPress(key); };
  initial.Change = [this, &initial] {
    if (engines_.oProcessingDiederInterface) engines_.oProcessingDiederInterface->InitialCountBox(initial.Text());
  };
  auto& results = Ctl<forms::Frame>("fraDiederResults");
  results.Click = front;
  results.MouseUp = [this](int, int, float, float) {
    if (auto* box = fDialog_DiederOptimisationSeparation()) box->ZOrder(0);
  };
  for (int i : {0, 1, 2, 3, 5, 6, 7})
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkSmoothing", i))) box->Click = [this, i] { chkSmoothing_Click(i); };
  for (int i = 0; i <= 1; ++i) {
    auto& net = Ctl<forms::PictureBox>("pctDiederStereonet", i);
    net.MouseDown = [this, i](int button, int, float X, float Y) { pctDiederStereonet_MouseDown(i, button, X, Y); };
    net.MouseMove = [this, i](int button, int, float X, float Y) { pctDiederStereonet_MouseMove(i, button, X, Y); };
    net.MouseUp = [this, i](int button, int, float X, float Y) { pctDiederStereonet_MouseUp(i, button, X, Y); };
    net.LostFocus = [this, i] { pctDiederStereonet_LostFocus(i); };
    auto& sel = Ctl<forms::PictureBox>("pctDiederSelNet", i);
    sel.MouseDown = [this, i](int button, int, float, float) { pctDiederSelNet_MouseDown(i, button); };
    sel.MouseUp = [this, i](int button, int, float, float) { pctDiederSelNet_MouseUp(i, button); };
    sel.LostFocus = [this, i] { pctDiederSelNet_LostFocus(i); };
  }

  // The floating right dihedron box is made here, filled from this worksheet; other boxes are
  // left to the maker installed before.
  auto previousMaker = createFloatingBox_;
  createFloatingBox_ = [this, previousMaker](ProcessingSheetLayout::Box box) -> std::unique_ptr<forms::Form> {
    if (box != ProcessingSheetLayout::Box::Dieder) return previousMaker ? previousMaker(box) : nullptr;
    auto dialog = std::make_unique<frmDialog_DiederOptimisationSeparation>();
    dialog->TransferForm(*this);
    return dialog;
  };
}

void frmOrvaneProcessingSheet::vscCDTreshold_Change() { diederCommands_.vscCDTreshold_Change(); }
void frmOrvaneProcessingSheet::lblDiederNonCompatibleData_Change() { diederCommands_.lblDiederNonCompatibleData_Change(); }
void frmOrvaneProcessingSheet::RunDiederSeparation(const char* title, const std::function<void()>& command) {
  diederCommands_.RunDiederSeparation(title, command);
}
void frmOrvaneProcessingSheet::cmdDiederNextSeparation_Click() { diederCommands_.cmdDiederNextSeparation_Click(); }
void frmOrvaneProcessingSheet::cmdDiederPreviousSeparation_Click() { diederCommands_.cmdDiederPreviousSeparation_Click(); }
void frmOrvaneProcessingSheet::cmdDiederAutomaticSeparation_Click() { diederCommands_.cmdDiederAutomaticSeparation_Click(); }
void frmOrvaneProcessingSheet::txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii) {
  diederCommands_.txtDiederDataInitialSubsetValue_KeyPress(KeyAscii);
}
void frmOrvaneProcessingSheet::chkSmoothing_Click(int Index) { diederCommands_.chkSmoothing_Click(Index); }
void frmOrvaneProcessingSheet::pctDiederStereonet_MouseDown(int Index, int Button, float X, float Y) {
  diederCommands_.pctDiederStereonet_MouseDown(Index, Button, X, Y);
}
void frmOrvaneProcessingSheet::pctDiederStereonet_MouseMove(int Index, int Button, float X, float Y) {
  diederCommands_.pctDiederStereonet_MouseMove(Index, Button, X, Y);
}
void frmOrvaneProcessingSheet::pctDiederStereonet_MouseUp(int Index, int Button, float X, float Y) {
  diederCommands_.pctDiederStereonet_MouseUp(Index, Button, X, Y);
}
void frmOrvaneProcessingSheet::pctDiederStereonet_LostFocus(int Index) { diederCommands_.pctDiederStereonet_LostFocus(Index); }
void frmOrvaneProcessingSheet::pctDiederSelNet_MouseDown(int Index, int Button) {
  diederCommands_.pctDiederSelNet_MouseDown(Index, Button);
}
void frmOrvaneProcessingSheet::pctDiederSelNet_MouseUp(int Index, int Button) {
  diederCommands_.pctDiederSelNet_MouseUp(Index, Button);
}
void frmOrvaneProcessingSheet::pctDiederSelNet_LostFocus(int Index) { diederCommands_.pctDiederSelNet_LostFocus(Index); }
