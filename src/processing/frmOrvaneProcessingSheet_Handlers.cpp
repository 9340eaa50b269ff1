// The worksheet's own controls that the core needs: the rose parameters and options, the
// misfit-function lists (wired to the method settings part), the View menu's subset display
// switches and the node edition.
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmDialog_NodeEdition.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSubsetTree.h"
#include "processing/cProcessingMethodSettings.h"

namespace pg = ProcessingGridColumns;

void frmOrvaneProcessingSheet::WireHandlers() {
  methodSettings_.BindRoseControls();
  Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets").Click = [this] {
    auto& item = Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets");
    item.Checked(!item.Checked());
    ShowNonSelectedSubsets();
  };
  Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets").Click = [this] {
    auto& item = Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets");
    item.Checked(!item.Checked());
    HighlightSelectedSubsets();
  };
  Ctl<forms::Menu>("mnuEdittvwNode").Click = [&tree = oSubsetTree] { tree.mnuEdittvwNode_Click(); };
  oSubsetTree.EditSetNode([](forms::TreeNode& setNode) {
    // One dialog for one edit: the set node and its ten subsets, shown modal.
    frmDialog_NodeEdition dialog;
    dialog.TransferNode(setNode, 0);
    int k = 1;
    for (forms::TreeNode* child : setNode.ChildList()) {
      if (k > 10) break;
      dialog.TransferNode(*child, k++);
    }
    dialog.Show(forms::vbModal);
    return dialog.Applied;
  });
}

void frmOrvaneProcessingSheet::RunTabCommand(int command) {
  // The tab driver runs with automatic update held on; the mode is given back afterwards.
  const bool remembered = flags.bAutoUpdate;
  flags.bAutoUpdate = true;
  if (sstProcessingCommand_) sstProcessingCommand_(command);
  flags.bAutoUpdate = remembered;
}
