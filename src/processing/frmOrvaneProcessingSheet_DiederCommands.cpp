// The right dihedron tab's own controls wired to the right dihedron commands part
// (cProcessingDiederCommands), which handles them: the threshold bar, the enabling that follows
// the count of non-compatible data, the separation commands Next, Previous and Auto Reject, the
// initial data count, the shared one-by-one and tendency switches, the nets and the floating box.
#include <functional>
#include <memory>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmDialog_DiederOptimisationSeparation.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cProcessingDiederCommands.h"
#include "processing/cProcessingPointer.h"

namespace {

// A "1 by 1" check handed to the engine whose separation it governs: chkSmoothing(5) the right
// dihedron's, (6) the optimisation's, (7) the P-B-T's.
void HandOneByOne(ProcessingEngines& engines, int check, bool oneByOne) {
  if (check == 5 && engines.oProcessingDiederInterface) engines.oProcessingDiederInterface->SeparateOneByOne(oneByOne);
  if (check == 6 && engines.oProcessingShearInterface) engines.oProcessingShearInterface->SeparateOneByOne(oneByOne);
  if (check == 7 && engines.oProcessingPBTInterface) engines.oProcessingPBTInterface->SeparateOneByOne(oneByOne);
}

}  // namespace

void frmOrvaneProcessingSheet::WireDiederControls() {
  auto front = [this] { RepositionLoadedFormsInFront(); };
  auto frontMouse = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  auto selectAll = [](forms::TextBox& box) {
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
  };

  Ctl<forms::VScrollBar>("vscCDTreshold").Change = [&diederCommands = diederCommands_] {
    diederCommands.vscCDTreshold_Change();
  };
  Ctl<forms::Label>("lblDiederNonCompatibleData").Change = [&diederCommands = diederCommands_] {
    diederCommands.lblDiederNonCompatibleData_Change();
  };
  auto& next = Ctl<forms::CommandButton>("cmdDiederNextSeparation");
  next.Click = [&diederCommands = diederCommands_] { diederCommands.cmdDiederNextSeparation_Click(); };
  next.MouseUp = frontMouse;
  auto& previous = Ctl<forms::CommandButton>("cmdDiederPreviousSeparation");
  previous.Click = [&diederCommands = diederCommands_] { diederCommands.cmdDiederPreviousSeparation_Click(); };
  previous.MouseUp = frontMouse;
  auto& automatic = Ctl<forms::CommandButton>("cmdDiederAutomaticSeparation");
  automatic.Click = [&diederCommands = diederCommands_] { diederCommands.cmdDiederAutomaticSeparation_Click(); };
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
  initial.KeyPress = [&diederCommands = diederCommands_](int& key) {
    diederCommands.txtDiederDataInitialSubsetValue_KeyPress(key);
  };
  initial.Change = [this, &initial] {
    if (engines_.oProcessingDiederInterface) engines_.oProcessingDiederInterface->InitialCountBox(initial.Text());
  };
  auto& results = Ctl<forms::Frame>("fraDiederResults");
  results.Click = front;
  results.MouseUp = [this](int, int, float, float) {
    if (auto* box = diederCommands_.DiederOptimisationBox()) box->ZOrder(0);
  };
  for (int i : {0, 1, 2, 3})
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkSmoothing", i)))
      box->Click = [&diederCommands = diederCommands_, i] { diederCommands.chkSmoothing_Click(i); };
  // The "1 by 1" checks of the right dihedron (5), the optimisation (6) and the P-B-T (7) reach
  // their engines on every change, even one made quietly.
  for (int i : {5, 6, 7}) {
    if (auto* oneByOne = dynamic_cast<forms::CheckBox*>(Find("chkSmoothing", i))) {
      oneByOne->Click = [this, oneByOne, i] {
        HandOneByOne(engines_, i, oneByOne->Value() == forms::vbChecked);
        diederCommands_.chkSmoothing_Click(i);
      };
    }
  }
  for (int i = 0; i <= 1; ++i) {
    auto& net = Ctl<forms::PictureBox>("pctDiederStereonet", i);
    net.MouseDown = [&diederCommands = diederCommands_, i](int button, int, float X, float Y) {
      diederCommands.pctDiederStereonet_MouseDown(i, button, X, Y);
    };
    net.MouseMove = [&pointer = pointer_, i](int button, int shift, float X, float Y) {
      pointer.pctDiederStereonet_MouseMove(i, button, shift, X, Y);
    };
    net.MouseUp = [&diederCommands = diederCommands_, i](int button, int, float X, float Y) {
      diederCommands.pctDiederStereonet_MouseUp(i, button, X, Y);
    };
    net.LostFocus = [&diederCommands = diederCommands_, i] { diederCommands.pctDiederStereonet_LostFocus(i); };
    auto& sel = Ctl<forms::PictureBox>("pctDiederSelNet", i);
    sel.MouseDown = [&diederCommands = diederCommands_, i](int button, int, float, float) {
      diederCommands.pctDiederSelNet_MouseDown(i, button);
    };
    sel.MouseUp = [&diederCommands = diederCommands_, i](int button, int, float, float) {
      diederCommands.pctDiederSelNet_MouseUp(i, button);
    };
    sel.LostFocus = [&diederCommands = diederCommands_, i] { diederCommands.pctDiederSelNet_LostFocus(i); };
  }

  // The floating right dihedron box is made here, filled from this worksheet; other boxes are
  // left to the maker installed before.
  auto previousMaker = LayoutSteps().FloatingBoxMaker();
  LayoutSteps().FloatingBoxMaker([this, previousMaker](ProcessingSheetLayout::Box box) -> std::unique_ptr<forms::Form> {
    if (box != ProcessingSheetLayout::Box::Dieder) return previousMaker ? previousMaker(box) : nullptr;
    auto dialog = std::make_unique<frmDialog_DiederOptimisationSeparation>();
    dialog->TransferForm(*this);
    return dialog;
  });
}
