// The processing options shared by every loaded processing worksheet: the rejected-data index,
// the processing options dialog and its Apply, and the processing-option strings.
#include <algorithm>
#include <cctype>
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::ApplyIndexRejectedData() {
  const int r = intIndexRejectedData;
  const std::string text = std::to_string(r);
  const std::string caption = "&Reject current data (->" + text + ")";
  for (frmOrvaneProcessingSheet* target : LoadedProcessingSheets()) {
    frmOrvaneProcessingSheet& T = *target;
    T.intIndexRejectedData = r;
    T.Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Caption(caption);
    T.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(caption);
    if (T.oProcessingDiederInterface) {
      DiederOptions dieder = T.oProcessingDiederInterface->Options();
      dieder.IndexRejectedData = text;
      T.oProcessingDiederInterface->Options(dieder);
    }
    if (T.oProcessingShearInterface) T.oProcessingShearInterface->IndexRejectedData = text;
    if (T.oProcessingPBTInterface) T.oProcessingPBTInterface->IndexRejectedData(text);
    T.IndexRejectedDataToOptionsDialog();
    Services::settings().SaveSetting("Orvane", "ProcessingOptions", "IndexRejectedData", text);
    // Subset nodes of the rejected minor index: unchecked and red; every other subset white.
    for (forms::TreeNode* node : T.Ctl<forms::TreeView>("tvwSubsetManager").Nodes()) {
      const std::string& key = node->Key();
      if (key.rfind("Subset", 0) != 0) continue;
      const bool rejected = !key.empty() && key.back() == text.back();
      if (rejected) node->Checked(false);
      node->BackColor(rejected ? 0x0000FFu : 0xFFFFFFu);
    }
  }
}

// ---- The processing options dialog ------------------------------------------------------------

namespace {

std::string Flag(bool v) { return v ? "-1" : "0"; }
std::string Number(float v) { return mOrvaneMain::SingleToLocaleString(v); }

// "Processing Options - [name.ext]" with the extension in lower case.
std::string OptionsCaption(const std::string& path) {
  cOrvaneFileName names;
  std::string ext = names.GetFileExtension(path);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return "Processing Options - [" + names.GetFileName(path) + ext + "]";
}

}  // namespace

void frmOrvaneProcessingSheet::WireProcessingOptions() {
  fDialog_ProcessingOptions = std::make_unique<frmDialog_ProcessingOptions>();
  frmDialog_ProcessingOptions& d = *fDialog_ProcessingOptions;
  d.Apply = [this](bool bMohr) { fDialog_ProcessingOptions_Apply(bMohr); };
  d.ChangeTab = [this](int page) { fDialog_ProcessingOptions_ChangeTab(page); };
  d.FormUnloaded = [this] { fDialog_ProcessingOptions_FormUnloaded(); };
  fDialogs[dlgProcessingOptions] = &d;
  ProcessingOptionsOptionTab = [this](int tab) { fDialog_ProcessingOptions->OptionTab(tab); };
  Ctl<forms::Menu>("mnuDataProcessingOptions").Click = [this] { mnuDataProcessingOptions_Click(); };
  WirePBTPictures();
  WireWeighting();
}

void frmOrvaneProcessingSheet::IndexRejectedDataToOptionsDialog() {
  if (bDialogLoaded[dlgProcessingOptions]) fDialog_ProcessingOptions->IndexRejectedData(intIndexRejectedData);
}

void frmOrvaneProcessingSheet::FrictionCohesionChanged() {
  if (bDialogLoaded[dlgProcessingOptions]) {
    fDialog_ProcessingOptions->ShearIFA(sngShearIFA);
    fDialog_ProcessingOptions->ShearCOH(sngShearCOH);
  }
  SetProcessingOptionsStrings();
}

void frmOrvaneProcessingSheet::mnuDataProcessingOptions_Click() {
  frmDialog_ProcessingOptions& d = *fDialog_ProcessingOptions;
  d.InitialiseControls();
  d.Tag(strFilePathName);
  d.Weighting(bWeighting);
  d.WeightingMode(intWeightingMode);
  d.IndexRejectedData(intIndexRejectedData);
  d.RoseView(std::max(0, intRoseView()));
  d.LimitAngle(sngLimitConeAngle);
  d.AutoLimitConeAngle(bAutoLimitConeAngle);
  d.Smoothing(bSmoothing);
  d.DiederConeAngle(intDiederConeAngle);
  d.FaultsAsNISDJoint(bFaultsAsNISDJoint);
  d.FaultsAsMJoint(bFaultsAsMJoint);
  d.FctVariabilityPercent(intFctVariabilityPercent);
  d.FctMax(sngFctMax);
  d.FctRatio(sngFctRatio);
  d.FctExp(intFctExp);
  d.ShearIFA(sngShearIFA);
  d.ShearCOH(sngShearCOH);
  d.OptimFct(intOptimFct);
  for (int i = 0; i <= 3; ++i) d.UseSlipSense(i, UseSlipSenses[static_cast<std::size_t>(i)]);
  d.OptionTab(CurrentTab());
  d.Show(forms::vbModeless);
  d.ZOrder(0);
  bDialogLoaded[dlgProcessingOptions] = true;
  d.Caption(OptionsCaption(strFilePathName));
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::fDialog_ProcessingOptions_ChangeTab(int ActiveTab) {
  if (ActiveTab < 0 || ActiveTab > 4) return;
  Ctl<forms::TabStrip>("sstProcessing").Tab(ActiveTab + 2);
}

void frmOrvaneProcessingSheet::fDialog_ProcessingOptions_FormUnloaded() {
  bDialogLoaded[dlgProcessingOptions] = false;
}

void frmOrvaneProcessingSheet::fDialog_ProcessingOptions_Apply(bool bMohr) {
  frmDialog_ProcessingOptions& d = *fDialog_ProcessingOptions;
  const ProcessingOptionValues& v = d.Values();
  const bool weighting = d.Weighting();
  // Every loaded worksheet takes the values and re-runs its tab, whatever tab it shows.
  for (frmOrvaneProcessingSheet* target : LoadedProcessingSheets()) {
    frmOrvaneProcessingSheet& W = *target;
    if (W.bWeighting != weighting) {
      W.bWeighting = weighting;
      forms::QuietGuard quiet(W.flags.bControlInitializing);
      for (int i = 0; i <= 1; ++i)
        if (auto* list = dynamic_cast<forms::ComboBox*>(W.Find("cmbStatSubsets", i)); list && list->ListCount() > 0)
          list->ListIndex(0);
    }
    {
      // The rose view lives in the rose tab's list.
      forms::QuietGuard quiet(W.flags.bControlInitializing);
      auto& views = W.Ctl<forms::ComboBox>("cmbRosesView");
      if (v.RoseView < views.ListCount()) views.ListIndex(v.RoseView);
    }
    W.intWeightingMode = v.WeightingMode;
    if (W.intIndexRejectedData != v.IndexRejectedData) {
      W.intIndexRejectedData = v.IndexRejectedData;
      W.ApplyIndexRejectedData();
    }
    W.sngLimitConeAngle = v.LimitAngle;
    W.bAutoLimitConeAngle = v.AutoLimitConeAngle;
    {
      forms::QuietGuard quiet(W.bLimitAngleQuiet);
      const int angle = static_cast<int>(mOrvaneMain::RoundHalfEven(W.sngLimitConeAngle));
      for (int i = 0; i <= 1; ++i) W.SetBarQuietly("VscLimitConeAngle", i, angle);
      for (int i = 0; i <= 1; ++i)
        W.Ctl<forms::TextBox>("txtStatLimitingConeAngle", i).Text(Number(W.sngLimitConeAngle));
    }
    {
      forms::QuietGuard quiet(W.flags.bControlInitializing);
      for (int i = 0; i <= 1; ++i) W.Ctl<forms::CheckBox>("chkAutoLimitConeAngle", i).Value(W.bAutoLimitConeAngle ? 1 : 0);
      W.Ctl<forms::CheckBox>("chkWeighting", 2).Value(W.bWeighting ? 1 : 0);
      const int state = W.Ctl<forms::CheckBox>("chkWeighting", 2).Value();
      for (int i : {1, 3, 4, 5, 6}) W.Ctl<forms::CheckBox>("chkWeighting", i).Value(state);
    }
    const int tab = W.CurrentTab();
    if (tab == 3 || tab == 4) {
      W.StatEngine().LimitAngle(W.sngLimitConeAngle);
    } else if (tab == 5) {
      W.bSmoothing = v.Smoothing;
      W.bFaultsAsMJoint = v.FaultsAsMJoint;
      W.intDiederConeAngle = v.DiederConeAngle;
    } else if (tab >= 6 && tab <= 8) {
      W.bSmoothing = v.Smoothing;
      W.bFaultsAsNISDJoint = v.FaultsAsNISDJoint;
      W.bFaultsAsMJoint = v.FaultsAsMJoint;
      W.intFctVariabilityPercent = v.FctVariabilityPercent;
      W.FctExp(v.FctExp);
      W.FctMax(v.FctMax);
      W.FctRatio(v.FctRatio);
      W.sngShearIFA = v.ShearIFA;
      W.sngShearCOH = v.ShearCOH;
      W.intOptimFct = v.OptimFct;
      {
        forms::QuietGuard quiet(W.flags.bControlInitializing);
        W.Ctl<forms::TextBox>("txtShear", 1).Text(Number(W.sngShearIFA));
        W.Ctl<forms::TextBox>("txtShear", 2).Text(Number(W.sngShearCOH));
      }
      // The bars follow quietly: the applied friction stays as it is (16.7 is not taken as 17).
      W.SetBarQuietly("hscShearPhi", 2, static_cast<int>(mOrvaneMain::RoundHalfEven(W.sngShearIFA)));
      W.SetBarQuietly("hscShearPhi", 3, static_cast<int>(mOrvaneMain::RoundHalfEven(W.sngShearCOH)));
      const std::string f = "F" + std::to_string(W.intOptimFct);
      auto& grid = W.Ctl<forms::Grid>("DataNew");
      if (grid.Rows() > 1 && grid.Cols() > ProcessingGridColumns::colFunctionValue)
        grid.TextMatrix(1, ProcessingGridColumns::colFunctionValue, f);
      W.Ctl<forms::Label>("lblShear", 57).Caption(f);
      W.Ctl<forms::Label>("lblShear", 17).Caption("Mean " + f + " +");
      for (int i = 0; i <= 1; ++i) W.Ctl<forms::ComboBox>("cboFct", i).ListIndex(W.intOptimFct - 1);
      for (int i = 0; i <= 3; ++i) W.UseSlipSenses[static_cast<std::size_t>(i)] = d.UseSlipSense(i);
      W.oProcessingShearInterface->Options(W.MethodOptions);
    }
    W.SetProcessingOptionsStrings();
    const bool autoUpdate = W.flags.bAutoUpdate;
    W.flags.bAutoUpdate = true;
    W.sstProcessing_Click(bMohr ? -3 : -4);
    W.flags.bAutoUpdate = autoUpdate;
    W.flags.bControlInitializing = false;
    W.RepositionLoadedFormsInFront();
  }
}

void frmOrvaneProcessingSheet::SetProcessingOptionsStrings() {
  strProcessingOptionsPBT.clear();
  strProcessingOptionsDieder.clear();
  strProcessingOptionsOptim.clear();
  strCommonOptions = std::to_string(intIndexRejectedData) + "\t" + Flag(bWeighting) + "\t" + std::to_string(intWeightingMode);
  const int tab = CurrentTab();
  if (tab == 4) {
    strProcessingOptionsPBT = strCommonOptions + "\t" + Number(sngLimitConeAngle) + "\t" + Flag(bAutoLimitConeAngle);
  } else if (tab == 5) {
    strProcessingOptionsDieder = strCommonOptions + "\t" + Flag(bSmoothing) + "\t\t" + Flag(bFaultsAsMJoint) + "\t" +
                                 std::to_string(intDiederConeAngle);
  } else if (tab >= 6 && tab <= 8) {
    const int symmetry = Ctl<forms::CheckBox>("chkSymmetry").Value();
    strProcessingOptionsOptim = strCommonOptions;
    for (const std::string& f :
         {Flag(bSmoothing), Flag(bFaultsAsNISDJoint), Flag(bFaultsAsMJoint), Number(sngShearIFA), Number(sngShearCOH),
          std::to_string(intOptimFct), Number(sngFctRatio), std::to_string(intFctExp), Number(sngFctMax),
          std::to_string(intFctVariabilityPercent), Flag(UseSlipSenses[0]), Flag(UseSlipSenses[1]),
          Flag(UseSlipSenses[2]), Flag(UseSlipSenses[3]), std::to_string(symmetry)})
      strProcessingOptionsOptim += "\t" + f;
  }
}
