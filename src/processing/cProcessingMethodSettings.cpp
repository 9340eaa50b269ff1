// The method settings of the worksheet: the rejected-data index shared by every loaded processing
// worksheet, the processing options dialog and its Apply, the processing-option strings, and the
// loading of the processing and display options from the settings store. A stored text that does
// not convert, or lies outside the field's range, gives the key's default and loading goes on.
#include "processing/ProcessingOptionsStrings.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ShearRunParametersOf.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/cProcessingSubsetTreeLink.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "engines/MisfitFunction.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/ShearLabels.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingRowsView.h"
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
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/RoseOptionKeys.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/StatSubsetLists.h"
#include "processing/TendencyKeys.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cProcessingMethodSettingsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"

using enum ProcessingDialogInFront;

cProcessingMethodSettings::cProcessingMethodSettings(const ProcessingSheetViews& views,
                                                     cProcessingWorksheetLink& worksheet,
                                                     cProcessingSheetLink& sheet,
                                                     cProcessingMethodSettingsSheetLink& sheetLink,
                                                     ProcessingEngines& engines, EngineSettings& display,
                                                     ProcessingOptionValues& options,
                                                     cProcessingSheetFlags& flags,
                                                     ProcessingDialogState& dialogs,
                                                     ProcessingSheetSwitches& switches,
                                                     ProcessingRunState& run, ProcessingPictureFocus& focus,
                                                     cProcessingSubsetTreeLink& tree,
                                                     std::array<std::string, 2>& statSeparationText,
                                                     const std::string& filePathName,
                                                     cProcessingLayoutStepsLink& layout,
                                                     std::function<void()> colourBySubsetChanged,
                                                     std::function<void()> drawStereoSubsetLegend,
                                                     std::function<void(int command)> runTabCommand)
    : views_(views), worksheet_(worksheet), sheet_(sheet), sheetLink_(sheetLink), engines_(engines),
      display_(display), options_(options), flags_(flags), dialogs_(dialogs), switches_(switches), run_(run),
      focus_(focus), tree_(tree), statSeparationText_(statSeparationText),
      filePathName_(filePathName), layout_(layout), colourBySubsetChanged_(std::move(colourBySubsetChanged)), drawStereoSubsetLegend_(std::move(drawStereoSubsetLegend)),
      runTabCommand_(std::move(runTabCommand)) {}
cProcessingMethodSettings::~cProcessingMethodSettings() = default;

frmDialog_ProcessingOptions& cProcessingMethodSettings::CreateProcessingOptionsDialog() {
  fDialog_ProcessingOptions = std::make_unique<frmDialog_ProcessingOptions>();
  return *fDialog_ProcessingOptions;
}

void cProcessingMethodSettings::ApplyIndexRejectedData() {
  const int r = options_.IndexRejectedData;
  for (cProcessingMethodSettings* target : sheetLink_.LoadedMethodSettings()) target->TakeIndexRejectedData(r);
}

void cProcessingMethodSettings::TakeIndexRejectedData(int r) {
  const std::string text = std::to_string(r);
  const std::string caption = "&Reject current data (->" + text + ")";
  options_.IndexRejectedData = r;
  views_.sheet.mnuGraphicsSetMinorIndexTo9().Caption(caption);
  views_.sheet.mnuDataSetMinorIndexTo9().Caption(caption);
  if (engines_.oProcessingDiederInterface) {
    DiederOptions dieder = engines_.oProcessingDiederInterface->Options();
    dieder.IndexRejectedData = text;
    engines_.oProcessingDiederInterface->Options(dieder);
  }
  if (engines_.oProcessingShearInterface) HandShearParameters(*engines_.oProcessingShearInterface, options_, switches_);
  if (engines_.oProcessingPBTInterface) engines_.oProcessingPBTInterface->IndexRejectedData(text);
  IndexRejectedDataToOptionsDialog();
  // Stored where and as its declaration says.
  ProcessingOptionKeys::Write(options_, *ProcessingOptionKeys::KeyOf("IndexRejectedData"), Services::settings(), "Orvane");
  // Subset nodes of the rejected minor index: unchecked and red; every other subset white.
  bool unticked = false;
  for (forms::TreeNode* node : views_.sheet.tvwSubsetManager().Nodes()) {
    const std::string& key = node->Key();
    if (key.rfind("Subset", 0) != 0) continue;
    const bool rejected = !key.empty() && key.back() == text.back();
    if (rejected && node->Checked()) {
      node->Checked(false);
      unticked = true;
    }
    node->BackColor(rejected ? 0x0000FFu : 0xFFFFFFu);
  }
  // The data of the unticked subsets leave the selection at once, and the tab with them.
  if (unticked) {
    tree_.UntickSetsWithoutTickedSubsets();
    sheet_.MarkSelectedData(false);
    worksheet_.TransferData(true);
  }
}

// ---- The processing options dialog ------------------------------------------------------------

namespace {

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
  if (dialogs_.bDialogLoaded[dlgProcessingOptions]) fDialog_ProcessingOptions->IndexRejectedData(options_.IndexRejectedData);
}

void cProcessingMethodSettings::FrictionCohesionChanged() {
  if (dialogs_.bDialogLoaded[dlgProcessingOptions]) {
    fDialog_ProcessingOptions->ShearIFA(options_.ShearIFA);
    fDialog_ProcessingOptions->ShearCOH(options_.ShearCOH);
  }
  SetProcessingOptionsStrings();
}

ProcessingOptionValues cProcessingMethodSettings::ShownOptions() const {
  // The worksheet's options, with the rose view and the limiting angle it shows.
  ProcessingOptionValues shown = options_;
  shown.RoseView = layout_.ShownRoseView();
  shown.LimitAngle = display_.Stat.LimitAngle;
  shown.AutoLimitConeAngle = display_.Stat.AutoLimitAngle;
  return shown;
}

void cProcessingMethodSettings::ShowOptionsInDialog() {
  if (dialogs_.bDialogLoaded[dlgProcessingOptions]) fDialog_ProcessingOptions->ShowValues(ShownOptions());
}

void cProcessingMethodSettings::mnuDataProcessingOptions_Click() {
  frmDialog_ProcessingOptions& d = *fDialog_ProcessingOptions;
  d.InitialiseControls();
  d.Tag(filePathName_);
  d.ShowValues(ShownOptions());
  d.OptionTab(worksheet_.CurrentTab());
  d.Show(forms::vbModeless);
  d.ZOrder(0);
  dialogs_.bDialogLoaded[dlgProcessingOptions] = true;
  d.Caption(OptionsCaption(filePathName_));
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::fDialog_ProcessingOptions_ChangeTab(int ActiveTab) {
  if (ActiveTab < 0 || ActiveTab > 4) return;
  views_.sheet.sstProcessing().Tab(ActiveTab + 2);
}

void cProcessingMethodSettings::ProcessingOptionsPageFollows(int tab) {
  if (dialogs_.bDialogLoaded[dlgProcessingOptions]) fDialog_ProcessingOptions->OptionTab(tab);
}

void cProcessingMethodSettings::fDialog_ProcessingOptions_FormUnloaded() {
  dialogs_.bDialogLoaded[dlgProcessingOptions] = false;
}

void cProcessingMethodSettings::fDialog_ProcessingOptions_Apply(bool bMohr) {
  frmDialog_ProcessingOptions& d = *fDialog_ProcessingOptions;
  // Every loaded worksheet takes the values and re-runs its tab, whatever tab it shows.
  for (cProcessingMethodSettings* target : sheetLink_.LoadedMethodSettings()) target->TakeProcessingOptions(d, bMohr);
}

void cProcessingMethodSettings::TakeProcessingOptions(frmDialog_ProcessingOptions& d, bool bMohr) {
  const ProcessingOptionValues& v = d.Values();
  const bool weighting = d.Weighting();
  if (options_.Weighting != weighting) {
    options_.Weighting = weighting;
    // The panes go back to their whole sets, which the re-run below draws.
    for (int i = 0; i <= 1; ++i) StatSubsetLists::Show(engines_, views_.sheet.cmbStatSubsets(i), i, 0);
  }
  {
    // The rose tab shows the view chosen.
    layout_.ShowRoseView(v.RoseView);
  }
  // The options the worksheet's tab takes from the window, as their declarations say.
  const ProcessingTab tab = worksheet_.ActiveTab();
  for (const ProcessingOptionKeys::Key& k : ProcessingOptionKeys::Keys())
    if (ProcessingOptionKeys::TakenOnTab(k, tab == ProcessingTab::RightDihedron, IsOptimisationTab(tab)))
      ProcessingOptionKeys::Number(options_, k, ProcessingOptionKeys::Number(v, k));
  if (options_.IndexRejectedData != v.IndexRejectedData) {
    options_.IndexRejectedData = v.IndexRejectedData;
    ApplyIndexRejectedData();
  }
  display_.Stat.LimitAngle = v.LimitAngle;
  display_.Stat.AutoLimitAngle = v.AutoLimitConeAngle;
  ShowSheetOption(*ProcessingOptionKeys::KeyOf("LimitAngle"));
  ShowSheetOption(*ProcessingOptionKeys::KeyOf("AutoLimitConeAngle"));
  ShowSheetOption(*ProcessingOptionKeys::KeyOf("Weighting"));
  if (tab == ProcessingTab::Statistics || tab == ProcessingTab::PbtAxes) {
    engines_.oProcessingStatInterface->LimitAngle(display_.Stat.LimitAngle);
  } else if (IsOptimisationTab(tab)) {
    views_.shear.txtShear(1).Text(Number(options_.ShearIFA));
    views_.shear.txtShear(2).Text(Number(options_.ShearCOH));
    // The bars follow, finding the value in force: the applied friction stays as it is (16.7 is
    // not taken as 17).
    SetBarQuietly(views_.shear.hscShearPhi(2), static_cast<int>(mOrvaneMain::RoundHalfEven(options_.ShearIFA)));
    SetBarQuietly(views_.shear.hscShearPhi(3), static_cast<int>(mOrvaneMain::RoundHalfEven(options_.ShearCOH)));
    ShowMisfitFunction(true, true);
    HandShearParameters(*engines_.oProcessingShearInterface, options_, switches_);
  }
  SetProcessingOptionsStrings();
  const bool autoUpdate = flags_.bAutoUpdate;
  flags_.bAutoUpdate = true;
  worksheet_.sstProcessing_Click(bMohr ? -3 : -4);
  flags_.bAutoUpdate = autoUpdate;
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingMethodSettings::SetProcessingOptionsStrings() {
  WriteProcessingOptionsStrings(run_, worksheet_.ActiveTab(), options_, display_, switches_.bSymmetry);
}

// The settings loaders of the processing worksheet: the processing and display options, and
// the graphic property arrays. A stored text that does not convert, or lies outside the field's
// range, gives the key's default and loading goes on.

void cProcessingMethodSettings::ReadBoolean(const std::string& text, bool& field, bool def) {
  field = GraphicOptionKeys::ReadBoolean(text, def);
}

void cProcessingMethodSettings::LoadProcessingSettings() {
  // The method options: one key table with the options dialog.
  ProcessingOptionValues options;
  ProcessingOptionKeys::Read(options, Services::settings(), "Orvane");
  options_.Weighting = options.Weighting;
  options_.Smoothing = options.Smoothing;
  display_.Stat.LimitAngle = options.LimitAngle;
  display_.Stat.IntersectionAngle = display_.Stat.LimitAngle;
  display_.Stat.AutoLimitAngle = options.AutoLimitConeAngle;
  options_.IndexRejectedData = options.IndexRejectedData;
  options_.DiederConeAngle = options.DiederConeAngle;
  options_.FaultsAsMJoint = options.FaultsAsMJoint;
  options_.FaultsAsNISDJoint = options.FaultsAsNISDJoint;
  options_.FctVariabilityPercent = options.FctVariabilityPercent;
  options_.UseSlipSense = options.UseSlipSense;
  options_.FctRatio = options.FctRatio;
  options_.FctExp = options.FctExp;
  options_.FctMax = options.FctMax;
  options_.ShearIFA = options.ShearIFA;
  options_.ShearCOH = options.ShearCOH;
  // Friction and cohesion: the boxes show the values read; the bars are set quietly, so a value
  // between whole degrees (25.5) is kept.
  views_.shear.txtShear(1).Text(mOrvaneMain::SingleToLocaleString(options_.ShearIFA));
  views_.shear.txtShear(2).Text(mOrvaneMain::SingleToLocaleString(options_.ShearCOH));
  SetBarQuietly(views_.shear.hscShearPhi(2), static_cast<int>(mOrvaneMain::RoundHalfEven(options_.ShearIFA)));
  SetBarQuietly(views_.shear.hscShearPhi(3), static_cast<int>(mOrvaneMain::RoundHalfEven(options_.ShearCOH)));
  options_.ShearFctMax = options.ShearFctMax;
  options_.WeightingMode = options.WeightingMode;
  options_.OptimFct = options.OptimFct;
  ShowMisfitFunction(false, false);
  // Every declared control shows the option in force from the start: the weighting boxes of
  // every tab, the function lists, the mean cone angle switches, the limiting angle's boxes and
  // bars.
  ShowSheetOptions();
  // The tendencies, read as declared; their boxes show them and, finding the value they show, do
  // nothing.
  TendencyKeys::Read(display_, Services::settings(), "Orvane");
  for (const TendencyKeys::Tendency& t : TendencyKeys::Tendencies())
    for (int i = t.firstBox; i <= t.lastBox; ++i)
      views_.sheet.chkSmoothing(i).Value(mOrvaneMain::BooleanToCheckValue(TendencyKeys::Value(display_, t)));
  views_.sheet.fraProcessing(8).Caption(TendencyKeys::Caption(display_));
  // The rose tab's own settings, read as declared; the controls then show them.
  RoseOptionKeys::Read(display_.Rose, Services::settings(), "Orvane");
  // Its option buttons, bars and boxes show them (a bar that cannot show a value read keeps its
  // position and gives its value), and every rose and data-colour box its declared option.
  ShowRoseOptions();
  ApplyRoseType();
  ShowRoseBoxes();
  for (int i : {1, 3}) {
    views_.sheet.txtRose(i).Enabled(display_.Rose.RoseMovingAverageWeighting);
    views_.rose.vscRoseStep(i).Enabled(display_.Rose.RoseMovingAverageWeighting);
  }
  views_.sheet.chkRose(4).Visible(display_.Rose.RoseBySubset);
  views_.rose.cmdRoses_Section(2).Visible(display_.Rose.RoseBySubset);
}

void cProcessingMethodSettings::ShowMisfitFunction(bool gridHeader, bool lists) {
  const std::string f = MisfitFunctionName(options_.OptimFct);
  if (gridHeader)
    if (cProcessingRows* rows = cProcessingRowsView::RowsOf(views_.sheet.DataNew()))
      rows->Title(ProcessingGridColumns::colFunctionValue, f);
  auto title = [this](ShearLabel l) -> forms::Label& { return views_.shear.lblShear(LabelIndex(l)); };
  title(ShearLabel::FunctionTitle).Caption(f);
  title(ShearLabel::MohrTabFunctionTitle).Caption(f);
  title(ShearLabel::SeparationThresholdTitle).Caption("Mean " + f + " +");
  if (lists) ShowSheetOption(*ProcessingOptionKeys::KeyOf("OptimFct"));
}

void cProcessingMethodSettings::SetBarQuietly(const char* name, int index, int value) {
  const std::string_view bar = name;
  if (bar == "hscShearPhi") SetBarQuietly(views_.shear.hscShearPhi(index), value);
}

void cProcessingMethodSettings::SetBarQuietly(forms::ScrollBar& bar, int value) {
  const int lo = std::min(bar.Min(), bar.Max()), hi = std::max(bar.Min(), bar.Max());
  if (value < lo || value > hi) return;  // the bar keeps its position, the field its value
  // The bar's handler finds the position of the value in force and changes nothing.
  bar.Value(value);
}

void cProcessingMethodSettings::ApplyRoseType() {
  ShowRoseOption(RoseOptionKeys::KeyOf("RoseType"));
  for (int i : {6, 9}) views_.sheet.lblRoses(i).Caption(display_.Rose.RoseType ? "Aperture" : "Bin size");
  for (int i : {0, 1}) views_.sheet.chkRose(i).Enabled(display_.Rose.RoseType);
  // The aperture and weighting factor go with the moving average, the bin size with the classes.
  for (int i : {0, 2, 4, 5}) {
    const bool shown = (i < 4) == display_.Rose.RoseType;
    views_.sheet.txtRose(i).Visible(shown);
    views_.rose.vscRoseStep(i).Visible(shown);
  }
  if (!display_.Rose.RoseType)
    for (int i : {1, 3}) {
      views_.sheet.txtRose(i).Enabled(false);
      views_.rose.vscRoseStep(i).Enabled(false);
    }
}
