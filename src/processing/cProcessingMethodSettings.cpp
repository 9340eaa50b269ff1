// The method settings of the worksheet: the rejected-data index shared by every loaded processing
// worksheet, the processing options dialog and its Apply, the processing-option strings, and the
// loading of the processing and display options from the settings store. A stored text that does
// not convert, or lies outside the field's range, gives the key's default and loading goes on.
#include "processing/cProcessingMethodSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engines/MisfitFunction.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

using Sheet = frmOrvaneProcessingSheet;

cProcessingMethodSettings::cProcessingMethodSettings(frmOrvaneProcessingSheet& sheet) : ws(sheet) {}
cProcessingMethodSettings::~cProcessingMethodSettings() = default;

frmDialog_ProcessingOptions& cProcessingMethodSettings::CreateProcessingOptionsDialog() {
  fDialog_ProcessingOptions = std::make_unique<frmDialog_ProcessingOptions>();
  return *fDialog_ProcessingOptions;
}

void cProcessingMethodSettings::ApplyIndexRejectedData() {
  const int r = ws.MethodOptions.IndexRejectedData;
  const std::string text = std::to_string(r);
  const std::string caption = "&Reject current data (->" + text + ")";
  for (frmOrvaneProcessingSheet* target : cProcessingGraphicOptions::LoadedProcessingSheets()) {
    frmOrvaneProcessingSheet& T = *target;
    T.MethodOptions.IndexRejectedData = r;
    T.Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Caption(caption);
    T.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(caption);
    if (T.oProcessingDiederInterface) {
      DiederOptions dieder = T.oProcessingDiederInterface->Options();
      dieder.IndexRejectedData = text;
      T.oProcessingDiederInterface->Options(dieder);
    }
    if (T.oProcessingShearInterface) T.oProcessingShearInterface->IndexRejectedData(text);
    if (T.oProcessingPBTInterface) T.oProcessingPBTInterface->IndexRejectedData(text);
    T.methodSettings_.IndexRejectedDataToOptionsDialog();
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

void cProcessingMethodSettings::IndexRejectedDataToOptionsDialog() {
  if (ws.bDialogLoaded[Sheet::dlgProcessingOptions]) fDialog_ProcessingOptions->IndexRejectedData(ws.MethodOptions.IndexRejectedData);
}

void cProcessingMethodSettings::FrictionCohesionChanged() {
  if (ws.bDialogLoaded[Sheet::dlgProcessingOptions]) {
    fDialog_ProcessingOptions->ShearIFA(ws.MethodOptions.ShearIFA);
    fDialog_ProcessingOptions->ShearCOH(ws.MethodOptions.ShearCOH);
  }
  SetProcessingOptionsStrings();
}

void cProcessingMethodSettings::mnuDataProcessingOptions_Click() {
  frmDialog_ProcessingOptions& d = *fDialog_ProcessingOptions;
  d.InitialiseControls();
  d.Tag(ws.FilePathName());
  d.Weighting(ws.MethodOptions.Weighting);
  d.WeightingMode(ws.MethodOptions.WeightingMode);
  d.IndexRejectedData(ws.MethodOptions.IndexRejectedData);
  d.RoseView(std::max(0, ws.intRoseView()));
  d.LimitAngle(ws.Display.Stat.LimitAngle);
  d.AutoLimitConeAngle(ws.Display.Stat.AutoLimitAngle);
  d.Smoothing(ws.MethodOptions.Smoothing);
  d.DiederConeAngle(ws.MethodOptions.DiederConeAngle);
  d.FaultsAsNISDJoint(ws.MethodOptions.FaultsAsNISDJoint);
  d.FaultsAsMJoint(ws.MethodOptions.FaultsAsMJoint);
  d.FctVariabilityPercent(ws.MethodOptions.FctVariabilityPercent);
  d.FctMax(ws.MethodOptions.FctMax);
  d.FctRatio(ws.MethodOptions.FctRatio);
  d.FctExp(ws.MethodOptions.FctExp);
  d.ShearIFA(ws.MethodOptions.ShearIFA);
  d.ShearCOH(ws.MethodOptions.ShearCOH);
  d.OptimFct(ws.MethodOptions.OptimFct);
  for (int i = 0; i <= 3; ++i) d.UseSlipSense(i, ws.MethodOptions.UseSlipSense[static_cast<std::size_t>(i)]);
  d.OptionTab(ws.CurrentTab());
  d.Show(forms::vbModeless);
  d.ZOrder(0);
  ws.bDialogLoaded[Sheet::dlgProcessingOptions] = true;
  d.Caption(OptionsCaption(ws.FilePathName()));
  ws.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::fDialog_ProcessingOptions_ChangeTab(int ActiveTab) {
  if (ActiveTab < 0 || ActiveTab > 4) return;
  ws.Ctl<forms::TabStrip>("sstProcessing").Tab(ActiveTab + 2);
}

void cProcessingMethodSettings::fDialog_ProcessingOptions_FormUnloaded() {
  ws.bDialogLoaded[Sheet::dlgProcessingOptions] = false;
}

void cProcessingMethodSettings::fDialog_ProcessingOptions_Apply(bool bMohr) {
  frmDialog_ProcessingOptions& d = *fDialog_ProcessingOptions;
  const ProcessingOptionValues& v = d.Values();
  const bool weighting = d.Weighting();
  // Every loaded worksheet takes the values and re-runs its tab, whatever tab it shows.
  for (frmOrvaneProcessingSheet* target : cProcessingGraphicOptions::LoadedProcessingSheets()) {
    frmOrvaneProcessingSheet& W = *target;
    if (W.MethodOptions.Weighting != weighting) {
      W.MethodOptions.Weighting = weighting;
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
    W.MethodOptions.WeightingMode = v.WeightingMode;
    if (W.MethodOptions.IndexRejectedData != v.IndexRejectedData) {
      W.MethodOptions.IndexRejectedData = v.IndexRejectedData;
      W.MethodSettings().ApplyIndexRejectedData();
    }
    W.Display.Stat.LimitAngle = v.LimitAngle;
    W.Display.Stat.AutoLimitAngle = v.AutoLimitConeAngle;
    {
      forms::QuietGuard quiet(W.methodSettings_.bLimitAngleQuiet);
      const int angle = static_cast<int>(mOrvaneMain::RoundHalfEven(W.Display.Stat.LimitAngle));
      for (int i = 0; i <= 1; ++i) W.methodSettings_.SetBarQuietly("VscLimitConeAngle", i, angle);
      for (int i = 0; i <= 1; ++i)
        W.Ctl<forms::TextBox>("txtStatLimitingConeAngle", i).Text(Number(W.Display.Stat.LimitAngle));
    }
    {
      forms::QuietGuard quiet(W.flags.bControlInitializing);
      for (int i = 0; i <= 1; ++i) W.Ctl<forms::CheckBox>("chkAutoLimitConeAngle", i).Value(W.Display.Stat.AutoLimitAngle ? 1 : 0);
      W.Ctl<forms::CheckBox>("chkWeighting", 2).Value(W.MethodOptions.Weighting ? 1 : 0);
      const int state = W.Ctl<forms::CheckBox>("chkWeighting", 2).Value();
      for (int i : {1, 3, 4, 5, 6}) W.Ctl<forms::CheckBox>("chkWeighting", i).Value(state);
    }
    const ProcessingTab tab = W.ActiveTab();
    if (tab == ProcessingTab::Statistics || tab == ProcessingTab::PbtAxes) {
      W.StatEngine().LimitAngle(W.Display.Stat.LimitAngle);
    } else if (tab == ProcessingTab::RightDihedron) {
      W.MethodOptions.Smoothing = v.Smoothing;
      W.MethodOptions.FaultsAsMJoint = v.FaultsAsMJoint;
      W.MethodOptions.DiederConeAngle = v.DiederConeAngle;
    } else if (IsOptimisationTab(tab)) {
      W.MethodOptions.Smoothing = v.Smoothing;
      W.MethodOptions.FaultsAsNISDJoint = v.FaultsAsNISDJoint;
      W.MethodOptions.FaultsAsMJoint = v.FaultsAsMJoint;
      W.MethodOptions.FctVariabilityPercent = v.FctVariabilityPercent;
      W.FctExp(v.FctExp);
      W.FctMax(v.FctMax);
      W.FctRatio(v.FctRatio);
      W.MethodOptions.ShearIFA = v.ShearIFA;
      W.MethodOptions.ShearCOH = v.ShearCOH;
      W.MethodOptions.OptimFct = v.OptimFct;
      {
        forms::QuietGuard quiet(W.flags.bControlInitializing);
        W.Ctl<forms::TextBox>("txtShear", 1).Text(Number(W.MethodOptions.ShearIFA));
        W.Ctl<forms::TextBox>("txtShear", 2).Text(Number(W.MethodOptions.ShearCOH));
      }
      // The bars follow quietly: the applied friction stays as it is (16.7 is not taken as 17).
      W.methodSettings_.SetBarQuietly("hscShearPhi", 2, static_cast<int>(mOrvaneMain::RoundHalfEven(W.MethodOptions.ShearIFA)));
      W.methodSettings_.SetBarQuietly("hscShearPhi", 3, static_cast<int>(mOrvaneMain::RoundHalfEven(W.MethodOptions.ShearCOH)));
      W.methodSettings_.ShowMisfitFunction(true, true);
      for (int i = 0; i <= 3; ++i) W.MethodOptions.UseSlipSense[static_cast<std::size_t>(i)] = d.UseSlipSense(i);
      W.oProcessingShearInterface->Options(W.MethodOptions);
    }
    W.MethodSettings().SetProcessingOptionsStrings();
    const bool autoUpdate = W.flags.bAutoUpdate;
    W.flags.bAutoUpdate = true;
    W.sstProcessing_Click(bMohr ? -3 : -4);
    W.flags.bAutoUpdate = autoUpdate;
    W.flags.bControlInitializing = false;
    W.RepositionLoadedFormsInFront();
  }
}

void cProcessingMethodSettings::SetProcessingOptionsStrings() {
  ws.strProcessingOptionsPBT.clear();
  ws.strProcessingOptionsDieder.clear();
  ws.strProcessingOptionsOptim.clear();
  ws.strCommonOptions = std::to_string(ws.MethodOptions.IndexRejectedData) + "\t" + Flag(ws.MethodOptions.Weighting) + "\t" + std::to_string(ws.MethodOptions.WeightingMode);
  const ProcessingTab tab = ws.ActiveTab();
  if (tab == ProcessingTab::PbtAxes) {
    ws.strProcessingOptionsPBT = ws.strCommonOptions + "\t" + Number(ws.Display.Stat.LimitAngle) + "\t" + Flag(ws.Display.Stat.AutoLimitAngle);
  } else if (tab == ProcessingTab::RightDihedron) {
    ws.strProcessingOptionsDieder = ws.strCommonOptions + "\t" + Flag(ws.MethodOptions.Smoothing) + "\t\t" + Flag(ws.MethodOptions.FaultsAsMJoint) + "\t" +
                                 std::to_string(ws.MethodOptions.DiederConeAngle);
  } else if (IsOptimisationTab(tab)) {
    const int symmetry = ws.Ctl<forms::CheckBox>("chkSymmetry").Value();
    ws.strProcessingOptionsOptim = ws.strCommonOptions;
    for (const std::string& f :
         {Flag(ws.MethodOptions.Smoothing), Flag(ws.MethodOptions.FaultsAsNISDJoint), Flag(ws.MethodOptions.FaultsAsMJoint), Number(ws.MethodOptions.ShearIFA), Number(ws.MethodOptions.ShearCOH),
          std::to_string(ws.MethodOptions.OptimFct), Number(ws.MethodOptions.FctRatio), std::to_string(ws.MethodOptions.FctExp), Number(ws.MethodOptions.FctMax),
          std::to_string(ws.MethodOptions.FctVariabilityPercent), Flag(ws.MethodOptions.UseSlipSense[0]), Flag(ws.MethodOptions.UseSlipSense[1]),
          Flag(ws.MethodOptions.UseSlipSense[2]), Flag(ws.MethodOptions.UseSlipSense[3]), std::to_string(symmetry)})
      ws.strProcessingOptionsOptim += "\t" + f;
  }
}

// The settings loaders of the processing worksheet: the processing and display options, and
// the graphic property arrays. A stored text that does not convert, or lies outside the field's
// range, gives the key's default and loading goes on.

std::string cProcessingMethodSettings::Get(const char* section, const char* key, const std::string& def) const {
  return Services::settings().GetSetting("Orvane", section, key, def);
}

void cProcessingMethodSettings::ReadBoolean(const std::string& text, bool& field, bool def) {
  field = GraphicOptionKeys::ReadBoolean(text, def);
}

void cProcessingMethodSettings::ReadInteger(const std::string& text, int& field, int def, int lo, int hi) {
  field = static_cast<int>(GraphicOptionKeys::ReadWhole(text, def, lo, hi));
}

void cProcessingMethodSettings::ReadLong(const std::string& text, forms::Color& field, forms::Color def) {
  field = static_cast<forms::Color>(GraphicOptionKeys::Read(GraphicOptionKeys::Kind::Colour, text, static_cast<long>(def)));
}

void cProcessingMethodSettings::ReadSingle(const std::string& text, float& field, float def) {
  // The locale's notation: a decimal sign other than the locale's does not convert.
  const char other = mOrvaneMain::DecimalSeparator == "," ? '.' : ',';
  if (!mOrvaneMain::IsNumericText(text) || text.find(other) != std::string::npos) {
    field = def;
    return;
  }
  field = mOrvaneMain::SingleFromString(text);
}

void cProcessingMethodSettings::LoadProcessingSettings() {
  forms::QuietGuard quiet(ws.flags.bControlInitializing);
  // The method options: one key table with the options dialog.
  ProcessingOptionValues options;
  options.Read(Services::settings(), "Orvane");
  ws.MethodOptions.Weighting = options.Weighting;
  // Every tab's Weighting box shows the option in force from the start.
  for (int i = 1; i <= 6; ++i)
    if (auto* box = dynamic_cast<forms::CheckBox*>(ws.Find("chkWeighting", i)))
      box->Value(ws.MethodOptions.Weighting ? vb::vbChecked : vb::vbUnchecked);
  ws.graphics_.LoadGraphicOptionSettings();
  ws.MethodOptions.Smoothing = options.Smoothing;
  ws.Display.Stat.LimitAngle = options.LimitAngle;
  ws.Display.Stat.IntersectionAngle = ws.Display.Stat.LimitAngle;
  ws.Display.Stat.AutoLimitAngle = options.AutoLimitConeAngle;
  // The limiting angle's boxes and bars show the angle read from the first display on.
  {
    forms::QuietGuard quiet(bLimitAngleQuiet);
    const int angle = static_cast<int>(mOrvaneMain::RoundHalfEven(ws.Display.Stat.LimitAngle));
    for (int i = 0; i <= 1; ++i) {
      SetBarQuietly("VscLimitConeAngle", i, angle);
      if (auto* box = dynamic_cast<forms::TextBox*>(ws.Find("txtStatLimitingConeAngle", i)))
        box->Text(Number(ws.Display.Stat.LimitAngle));
    }
  }
  ws.MethodOptions.IndexRejectedData = options.IndexRejectedData;
  ws.MethodOptions.DiederConeAngle = options.DiederConeAngle;
  ws.MethodOptions.FaultsAsMJoint = options.FaultsAsMJoint;
  ws.MethodOptions.FaultsAsNISDJoint = options.FaultsAsNISDJoint;
  ws.MethodOptions.FctVariabilityPercent = options.FctVariabilityPercent;
  ws.MethodOptions.UseSlipSense = options.UseSlipSense;
  ws.MethodOptions.FctRatio = options.FctRatio;
  ws.MethodOptions.FctExp = options.FctExp;
  ws.MethodOptions.FctMax = options.FctMax;
  ws.MethodOptions.ShearIFA = options.ShearIFA;
  ws.MethodOptions.ShearCOH = options.ShearCOH;
  // Friction and cohesion: the boxes show the values read; the bars are set quietly, so a value
  // between whole degrees (25.5) is kept.
  ws.Ctl<forms::TextBox>("txtShear", 1).Text(mOrvaneMain::SingleToLocaleString(ws.MethodOptions.ShearIFA));
  ws.Ctl<forms::TextBox>("txtShear", 2).Text(mOrvaneMain::SingleToLocaleString(ws.MethodOptions.ShearCOH));
  SetBarQuietly("hscShearPhi", 2, static_cast<int>(mOrvaneMain::RoundHalfEven(ws.MethodOptions.ShearIFA)));
  SetBarQuietly("hscShearPhi", 3, static_cast<int>(mOrvaneMain::RoundHalfEven(ws.MethodOptions.ShearCOH)));
  ws.MethodOptions.ShearFctMax = options.ShearFctMax;
  ws.MethodOptions.WeightingMode = options.WeightingMode;
  ws.MethodOptions.OptimFct = options.OptimFct;
  ShowMisfitFunction(false, true);
  ReadBoolean(Get("ProcessingOptions", "SlipTendency", "False"), ws.Display.Method.SlipTendency, false);
  ReadBoolean(Get("ProcessingOptions", "DilationTendency", "False"), ws.Display.Method.DilationTendency, false);
  {
    forms::QuietGuard smoothing(ws.flags.bDesactivatechkSmoothing_Click);
    ws.Ctl<forms::CheckBox>("chkSmoothing", 0).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Method.SlipTendency));
    ws.Ctl<forms::CheckBox>("chkSmoothing", 1).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Method.SlipTendency));
    ws.Ctl<forms::Frame>("fraProcessing", 8)
        .Caption(ws.Display.Method.SlipTendency ? "Slip Tendency" : ws.Display.Method.DilationTendency ? "Dilation Tendency" : "Stereogram");
  }
  ws.Ctl<forms::CheckBox>("chkRose", 2).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Rose.NetRoseBG));
  ReadBoolean(Get("ProcessingOptions", "RoseProjection", "True"), ws.Display.Rose.RoseProjection, true);
  ws.Ctl<forms::OptionButton>("optRose", ws.Display.Rose.RoseProjection ? 1 : 0).Value(true);
  ws.Ctl<forms::OptionButton>("optRose", ws.Display.Rose.RoseProjection ? 5 : 4).Value(true);
  ReadBoolean(Get("ProcessingOptions", "RoseType", "False"), ws.Display.Rose.RoseType, false);
  ApplyRoseType();
  ReadBoolean(Get("ProcessingOptions", "RoseMovingAverageWeighting", "False"), ws.Display.Rose.RoseMovingAverageWeighting, false);
  ws.Ctl<forms::CheckBox>("chkRose", 0).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Rose.RoseMovingAverageWeighting));
  ws.Ctl<forms::CheckBox>("chkRose", 1).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Rose.RoseMovingAverageWeighting));
  for (const char* name : {"txtRose", "vscRoseStep"})
    for (int i : {1, 3}) ws.Find(name, i)->Enabled(ws.Display.Rose.RoseMovingAverageWeighting);
  ReadInteger(Get("ProcessingOptions", "RoseAperture", "5"), ws.Display.Rose.RoseAperture, 5, 1, 35);
  SetBarQuietly("vscRoseStep", 0, 36 - ws.Display.Rose.RoseAperture);
  ReadSingle(Get("ProcessingOptions", "RoseWeightingFactor", mOrvaneMain::ToLocaleDecimal("0.9")), ws.Display.Rose.RoseWeightingFactor, 0.9f);
  SetBarQuietly("vscRoseStep", 1, static_cast<int>(mOrvaneMain::RoundHalfEven(170.0 - 100.0 * ws.Display.Rose.RoseWeightingFactor)));
  ReadInteger(Get("ProcessingOptions", "RoseBinSize", "1"), ws.Display.Rose.RoseBinSize, 1, 1, 3);
  SetBarQuietly("vscRoseStep", 4, 4 - ws.Display.Rose.RoseBinSize);
  // The boxes beside the bars show the values read, also where a bar kept its position.
  for (int bar : {0, 1, 4}) vscRoseStep_Change(bar);
  ws.Ctl<forms::CheckBox>("chkRose", 3).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Rose.RoseBySubset));
  ws.Ctl<forms::CheckBox>("chkRose", 4).Visible(ws.Display.Rose.RoseBySubset);
  ws.Ctl<forms::CommandButton>("cmdRoses_Section", 2).Visible(ws.Display.Rose.RoseBySubset);
  ws.Ctl<forms::CheckBox>("chkRose", 4).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Rose.RoseOrder));
  ws.Ctl<forms::CheckBox>("chkRose", 5).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Rose.NetRoseLineament));
  for (int i : {6, 8, 9, 10, 14, 17}) ws.Ctl<forms::CheckBox>("chkRose", i).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Subsets.ColorBySubset));
  for (int i : {7, 11, 12, 13, 15, 16}) ws.Ctl<forms::CheckBox>("chkRose", i).Value(mOrvaneMain::BooleanToCheckValue(ws.Display.Subsets.ColorByFrohlich));
  ws.flags.bControlInitializing = false;
}

void cProcessingMethodSettings::ShowMisfitFunction(bool gridHeader, bool lists) {
  const int code = ws.MethodOptions.OptimFct;
  const std::string f = MisfitFunctionName(code);
  if (gridHeader) {
    auto& grid = ws.Ctl<forms::Grid>("DataNew");
    if (grid.Rows() > 1 && grid.Cols() > ProcessingGridColumns::colFunctionValue)
      grid.TextMatrix(1, ProcessingGridColumns::colFunctionValue, f);
  }
  ws.Ctl<forms::Label>("lblShear", 57).Caption(f);
  ws.Ctl<forms::Label>("lblShear", 62).Caption(f);
  ws.Ctl<forms::Label>("lblShear", 17).Caption("Mean " + f + " +");
  if (!lists) return;
  for (int i = 0; i <= 1; ++i) {
    auto& box = ws.Ctl<forms::ComboBox>("cboFct", i);
    if (code - 1 < box.ListCount()) box.ListIndex(code - 1);
  }
}

void cProcessingMethodSettings::SetBarQuietly(const char* name, int index, int value) {
  auto* bar = dynamic_cast<forms::ScrollBar*>(ws.Find(name, index));
  if (!bar) return;
  const int lo = std::min(bar->Min(), bar->Max()), hi = std::max(bar->Min(), bar->Max());
  if (value < lo || value > hi) return;  // the bar keeps its position, the field its value
  forms::QuietGuard quiet(ws.flags.bControlInitializing);
  bar->Value(value);
}

void cProcessingMethodSettings::ApplyRoseType() {
  ws.Ctl<forms::OptionButton>("optRose", ws.Display.Rose.RoseType ? 3 : 2).Value(true);
  ws.Ctl<forms::OptionButton>("optRose", ws.Display.Rose.RoseType ? 7 : 6).Value(true);
  for (int i : {6, 9}) ws.Ctl<forms::Label>("lblRoses", i).Caption(ws.Display.Rose.RoseType ? "Aperture" : "Bin size");
  for (int i : {0, 1}) ws.Ctl<forms::CheckBox>("chkRose", i).Enabled(ws.Display.Rose.RoseType);
  for (const char* name : {"txtRose", "vscRoseStep"}) {
    for (int i : {0, 2}) ws.Find(name, i)->Visible(ws.Display.Rose.RoseType);
    for (int i : {4, 5}) ws.Find(name, i)->Visible(!ws.Display.Rose.RoseType);
    if (!ws.Display.Rose.RoseType)
      for (int i : {1, 3}) ws.Find(name, i)->Enabled(false);
  }
}
