#include "processing/frmOrvaneProcessingSheet.h"

#include <stdexcept>

#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cStressTensorEditor.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetIndexChange.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmDialog_SubsetIndexTransfer.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmDialog_Results.h"

frmOrvaneProcessingSheet::frmOrvaneProcessingSheet(forms::Form* mdiFrame)
    : forms::Form("frmOrvaneProcessingSheet") {
  if (mdiFrame) MDIParent(mdiFrame);
  CreateProcessingSheetControls(*this);
  Wire();
  WireHandlers();
  WireLayout();
  WireStressControls();
  WireTabs();
  WireDiederControls();
  WireRotationControls();
  WireTools();
  WireShearCommands();
  WireSolutions();
  WireProcessingOptions();
  WireResults();
  InitializeState();
  Load = [this] { Form_Load(); };
  LoadForm();
  AfterLoad();
}

void frmOrvaneProcessingSheet::Wire() {
  auto& tree = Ctl<forms::TreeView>("tvwSubsetManager");
  tree.NodeCheck = [this](forms::TreeNode& n) { tvwSubsetManager_NodeCheck(n); };
  tree.NodeClick = [this](forms::TreeNode& n) { tvwSubsetManager_NodeClick(n); };
  tree.DblClick = [this] { tvwSubsetManager_DblClick(); };
  tree.MouseDown = [this](int button, int, float, float) {
    if (button == forms::vbRightButton) oSubsetTree.RightButtonDown();
  };
  Ctl<forms::CommandButton>("cmdUpdate").Click = [this] { cmdUpdate_Click(); };
  QueryUnload = [this](int& cancel, int mode) {
    // The data worksheet asks the one question for the file they share: closing this worksheet
    // (vbFormOwner), it has asked already; the frame closing (vbFormMDIForm) asks it as well.
    // This worksheet's own question is left out then; its changes stay for the data worksheet
    // to see when the frame asks it after this one.
    const bool dataSheetAsks = mode == forms::vbFormOwner || (mode == forms::vbFormMDIForm && DataSheetLink());
    if (!dataSheetAsks) {
      Form_QueryUnload(cancel);
      return;
    }
    const bool index = bIndexChanged, selection = oSubsetTree.SelectionModified(), solutions = solutions_.Modified();
    bIndexChanged = false;
    oSubsetTree.SelectionModified(false);
    solutions_.Modified(false);
    Form_QueryUnload(cancel);
    if (mode == forms::vbFormMDIForm) {
      bIndexChanged = index;
      oSubsetTree.SelectionModified(selection);
      solutions_.Modified(solutions);
    }
  };
  MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
  Terminate = [this] { Form_Terminate(); };
  Ctl<forms::Menu>("mnuFileSave").Click = [this] { mnuFileSave_Click(); };
  Ctl<forms::Menu>("mnuFileSaveAs").Click = [this] { mnuFileSaveAs_Click(); };
  Ctl<forms::Menu>("mnuFileClose").Click = [this] { UnloadForm(); };
  // The main frame's commands, reached through the data worksheet; nothing of this worksheet is
  // touched after the call, which may close it.
  const auto forward = [this](const char* item, void (cProcessingDataSheet::*call)()) {
    Ctl<forms::Menu>(item).Click = [this, call] {
      if (cProcessingDataSheet* owner = DataSheetLink()) (owner->*call)();
    };
  };
  forward("mnuFileNew", &cProcessingDataSheet::FileNew);
  forward("mnuFileOpen", &cProcessingDataSheet::FileOpen);
  forward("mnuFileCloseAll", &cProcessingDataSheet::FileCloseAll);
  forward("mnuFilePrintSetup", &cProcessingDataSheet::FilePrintSetup);
  forward("mnuFileExit", &cProcessingDataSheet::FileExit);
  forward("mnuToolsOptions", &cProcessingDataSheet::ToolsOptions);
  forward("mnuWindowMinimizeAll", &cProcessingDataSheet::WindowMinimizeAll);
  forward("mnuWindowMaximizeAll", &cProcessingDataSheet::WindowMaximizeAll);
  forward("mnuHelpAboutOrvane", &cProcessingDataSheet::HelpAbout);
  for (auto [item, how] : {std::pair{"mnuWindowCascade", forms::vbCascade},
                           std::pair{"mnuWindowTileHorizontal", forms::vbTileHorizontal},
                           std::pair{"mnuWindowTileVertical", forms::vbTileVertical}})
    Ctl<forms::Menu>(item).Click = [this, how = how] {
      if (cProcessingDataSheet* owner = DataSheetLink()) owner->WindowArrange(how);
    };
  Ctl<forms::Menu>("mnuWindowsAdjust").Click = [this] { mnuWindowsAdjust_Click(); };
  WireRecentFile(0);
  Ctl<forms::CommandButton>("cmdAutoUpdate").Click = [this] { cmdAutoUpdate_Click(); };
  WireGrid();
  WireSubsets();
  WireSubsetWindows();
}

frmOrvaneProcessingSheet::~frmOrvaneProcessingSheet() {
  if (auto* grid = dynamic_cast<forms::Grid*>(Find("DataNew"))) cNoValidDataWarnings::Forget(*grid);
}

void frmOrvaneProcessingSheet::WireRecentFile(int index) {
  Ctl<forms::Menu>("mnuRecentFiles", index).Click = [this, index] {
    if (cProcessingDataSheet* owner = DataSheetLink()) owner->RecentFileClick(index);
  };
}
