#include "processing/frmOrvaneProcessingSheet.h"

#include <cmath>
#include <stdexcept>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Step.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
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
  QueryUnload = [this](int& cancel, int) { Form_QueryUnload(cancel); };
  MouseMove = [this](int, int, float, float) { Form_MouseMove(); };
  Terminate = [this] { Form_Terminate(); };
  Ctl<forms::Menu>("mnuFileSave").Click = [this] { mnuFileSave_Click(); };
  Ctl<forms::Menu>("mnuFileSaveAs").Click = [this] { mnuFileSaveAs_Click(); };
  Ctl<forms::Menu>("mnuFileClose").Click = [this] { UnloadForm(); };
  // The main frame's commands, reached through the data worksheet; nothing of this worksheet is
  // touched after the call, which may close it.
  const auto forward = [this](const char* item, void (cProcessingDataSheet::*call)()) {
    Ctl<forms::Menu>(item).Click = [this, call] {
      if (DataSheet) (DataSheet->*call)();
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
      if (DataSheet) DataSheet->WindowArrange(how);
    };
  Ctl<forms::Menu>("mnuWindowsAdjust").Click = [this] { mnuWindowsAdjust_Click(); };
  WireRecentFile(0);
  Ctl<forms::CommandButton>("cmdAutoUpdate").Click = [this] { cmdAutoUpdate_Click(); };
  WireGrid();
  WireSubsets();
  WireSubsetWindows();
}

frmOrvaneProcessingSheet::~frmOrvaneProcessingSheet() = default;

void frmOrvaneProcessingSheet::WireRecentFile(int index) {
  Ctl<forms::Menu>("mnuRecentFiles", index).Click = [this, index] {
    if (DataSheet) DataSheet->RecentFileClick(index);
  };
}

void frmOrvaneProcessingSheet::MirrorRecentFiles() {
  auto recent = DataSheet ? DataSheet->RecentFiles() : decltype(DataSheet->RecentFiles()){};
  if (recent.empty()) recent.push_back({"", ""});
  for (int i = UBound("mnuRecentFiles") + 1; i < static_cast<int>(recent.size()); ++i) {
    LoadControl<forms::Menu>("mnuRecentFiles", i);
    WireRecentFile(i);
  }
  for (int i = 0; i < static_cast<int>(recent.size()); ++i) {
    auto& m = Ctl<forms::Menu>("mnuRecentFiles", i);
    m.Caption(recent[static_cast<size_t>(i)].first);
    m.Tag(recent[static_cast<size_t>(i)].second);
  }
  const bool any = !recent[0].first.empty();
  Ctl<forms::Menu>("mnuFileSep4").Visible(any);
  for (int i = 0; i <= UBound("mnuRecentFiles"); ++i)
    Ctl<forms::Menu>("mnuRecentFiles", i).Visible(any && i < static_cast<int>(recent.size()));
}

void frmOrvaneProcessingSheet::mnuWindowsAdjust_Click() {
  if (!DataSheet) return;
  Move(0, 0, DataSheet->FrameInnerWidth(), DataSheet->FrameInnerHeight());
}

// ---- Property interface -----------------------------------------------------------------------

void frmOrvaneProcessingSheet::FilePathName(const std::string& path) {
  strFilePathName = path;
  cOrvaneFileName names;
  Caption("Processing Worksheet - [" + names.GetFileName(path) + names.GetFileExtension(path) + "]");
  Tag(path);
}

void frmOrvaneProcessingSheet::AllowWarningMessages(bool v) {
  bAllowWarningMessages = v;
  // The P-B-T engine receives the switch when its tab is next configured.
  if (oProcessingDiederInterface) {
    EngineRunContext c = oProcessingDiederInterface->Context();
    c.AllowWarningMessages = v;
    oProcessingDiederInterface->Context(c);
  }
  if (oProcessingShearInterface) {
    EngineRunContext c = oProcessingShearInterface->Context();
    c.AllowWarningMessages = v;
    oProcessingShearInterface->Context(c);
  }
}

void frmOrvaneProcessingSheet::DisplayTextSize(int code) {
  Display.Net.DisplayTextSize = code;
  cOrvaneFunctions functions;
  const float frameSize = static_cast<float>(functions.DisplayFontSize(code));
  static const std::pair<const char*, int> kFrames[] = {
      {"fraSolutionManager", -1}, {"fraRotationalOptimisation", -1}, {"fraStressTensorParameters", -1},
      {"fraShearDataOptimSep", 0}, {"fraUncertainties", -1},          {"fraDiederDataOptimSep", -1},
      {"fraPBT", 1},               {"fraMohr", -1},                    {"fraOptimisation", -1}};
  for (const auto& [name, index] : kFrames)
    if (forms::Control* c = Find(name, index)) c->FontSize(frameSize);
  // The engine of the shown tab takes the code at once; the others when their tab is next shown.
  auto textSize = [code](auto& engine) {
    EngineSettings s = engine.Settings();
    s.Net.DisplayTextSize = code;
    engine.Settings(s);
  };
  try {
    switch (CurrentTab()) {
      case 1:
        textSize(*oProcessingStereoInterface);
        oProcessingStereoInterface->FormResize();
        if (auto* legend = dynamic_cast<forms::PictureBox*>(Find("pctStereonet", 1))) {
          legend->AutoRedraw(true);
          legend->Surface().Cls();
          DrawStereoSubsetLegend();
          legend->AutoRedraw(false);
        }
        break;
      case 2:
        textSize(*oProcessingRosesInterface);
        oProcessingRosesInterface->FormResize(-1);
        break;
      case 3:
        textSize(*oProcessingStatInterface);
        oProcessingStatInterface->FormResize();
        break;
      case 4: textSize(*oProcessingPBTInterface); break;
      case 5:
        textSize(*oProcessingDiederInterface);
        oProcessingDiederInterface->FormResize(0);
        break;
      case 6:
      case 7:
        textSize(*oProcessingMohrInterface);
        textSize(*oProcessingShearInterface);
        oProcessingShearInterface->FormResize();
        break;
      case 8:
        textSize(*oProcessingMohrInterface);
        oProcessingMohrInterface->FormResize();
        break;
      case 9:
        textSize(*oProcessingRotationInterface);
        oProcessingRotationInterface->FormResize();
        break;
      default: break;
    }
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);  // An engine that cannot take the code is skipped.
  }
  const float factor = code == 2 ? 0.66667f : code == 1 ? 0.8f : 1.0f;
  for (auto* header : Array<forms::TextBox>("txtFGHeader")) header->FontSize(10.0f * factor);
}

void frmOrvaneProcessingSheet::MagneticDeclination(const std::string& text) {
  if (text.empty()) {
    Display.Net.Declination = 0;
    return;
  }
  cOrvaneSub sub;
  Display.Net.Declination = sub.MagneticDeclination(text);
}

void frmOrvaneProcessingSheet::AutoUpdate(bool v) {
  if (v == flags.bAutoUpdate) return;
  cmdAutoUpdate_Click();
}

void frmOrvaneProcessingSheet::WeightingMode(int mode) {
  MethodOptions.WeightingMode = mode;
  // The shown tab is processed again with the new weights.
  switch (CurrentTab()) {
    case 2: oProcessingRosesInterface->Options(MethodOptions); break;
    case 3:
      oProcessingStatInterface->Options(MethodOptions);
      oProcessingStatInterface->ApplyWeighting();
      break;
    case 4:
      oProcessingPBTInterface->Options(MethodOptions);
      oProcessingPBTInterface->ProcessPBT();
      oProcessingPBTInterface->SaveTensor();
      break;
    case 5:
      oProcessingDiederInterface->Weighting(MethodOptions.WeightingMode, MethodOptions.Weighting);
      oProcessingDiederInterface->ProcessDieder();
      oProcessingDiederInterface->DiederDrawPlot();
      oProcessingDiederInterface->SaveTensor();
      break;
    case 6:
    case 7:
    case 8:
      oProcessingShearInterface->Weighting(MethodOptions.WeightingMode, MethodOptions.Weighting);
      oProcessingShearInterface->ProcessShear();
      oProcessingShearInterface->SaveTensor("", "");
      break;
    default: break;
  }
}

void frmOrvaneProcessingSheet::FctExp(int v) {
  if (v <= 0) v = 1;
  if (v > 5) v = 5;
  MethodOptions.FctExp = v;
  oProcessingShearInterface->Options(MethodOptions);
}

void frmOrvaneProcessingSheet::FctMax(float v) {
  MethodOptions.FctMax = v;
  oProcessingShearInterface->Options(MethodOptions);
}

void frmOrvaneProcessingSheet::FctRatio(float v) {
  if (!(v >= 0)) v = 0;  // negative or not a number
  if (v > 1) v = 1;
  MethodOptions.FctRatio = v;
  oProcessingShearInterface->Options(MethodOptions);
}
