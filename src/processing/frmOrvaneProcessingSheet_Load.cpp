// Creation and load of the processing worksheet: initial state, lists of the option boxes,
// default stress parameters, solutions, settings.
#include "engines/MisfitFunction.h"
#include "engines/RoseView.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/ShearTabBinding.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"
#include "processing/DiederTabBinding.h"
#include "processing/MohrTabBinding.h"
#include "processing/PbtTabBinding.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/RoseTabBinding.h"
#include "processing/RotationTabBinding.h"
#include "processing/StatTabBinding.h"
#include "processing/StatSubsetLists.h"
#include "processing/StereoTabBinding.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/cProcessingGridEditor.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cProcessingTabDriverLink.h"
#include "processing/ShearRunParametersOf.h"

namespace {

// Takes a worksheet from its first flags to a filled window. InitializeState clears the state and
// reads stored options, Form_Load fills the controls and has CreateEngines make and bind the
// engines, and AfterLoad shows the options in menus and picture backgrounds. InitializeState has
// to come before Form_Load, because the index for rejected data that it reads is handed to the
// engines there. Engines, controls and dialogs share the state kept in the worksheet's members, so
// the order of steps matters throughout.
const char* const kAutoOptimModes[] = {"1     (Range 90° / 1.0)", "1 - 2 ", "1 - 3 ", "1 - 4 ",
                                       "2     (Range 20° / 0.2)", "2 - 3 ", "2 - 4 ", "3     (Range 10° / 0.1)",
                                       "3 - 4 ", "4     (Range 5° / 0.1)"};

}  // namespace

void frmOrvaneProcessingSheet::InitializeState() {
  switches_.bFormInitialize = true;
  flags.bAutoUpdate = false;  // manual update until the opener chooses the mode
  // Closing asks to save when the index, the solutions or the subset selection counts as modified,
  // so all three start cleared.
  switches_.bIndexChanged = false;
  Solutions().Modified(false);
  SubsetTree().SelectionModified(false);
  const std::string app = "Orvane";
  SettingsStore& store = Services::settings();
  using MS = cProcessingMethodSettings;
  ProcessingOptionKeys::Read(MethodOptions, *ProcessingOptionKeys::KeyOf("IndexRejectedData"), store, app);
  // The section and key names must stay equal to those Form_Terminate saves, or the choice is lost
  // between sessions. A setting not yet stored yields the text "False".
  MS::ReadBoolean(store.GetSetting(app, "ProcessingOptions", "SortResults", "False"), switches_.bSortResults, false);
  MS::ReadBoolean(store.GetSetting(app, "ProcessingOptions", "SortResultsAscending", "False"),
                  switches_.bSortResultsAscending, false);
  run_.strActiveTitle = "Results";
}

// Lays out the grid, makes the engines, then fills the lists and loads the settings. The engines
// precede the lists because StatSubsetLists::Show is given them, and the settings come last so
// that they meet filled controls.
void frmOrvaneProcessingSheet::Form_Load() {
  // The controls are filled here before any data or solution is in force: the handlers that
  // read this flag (the solution list, the stress boxes, the section bars) take none of it.
  forms::QuietGuard quiet(flags.bControlInitializing);
  SubsetTree().LongNodeLabel(true);
  Ctl<forms::Menu>("mnuEditSep2").Visible(false);
  Ctl<forms::Menu>("mnuEdittvwNode").Visible(false);
  Lifecycle().MirrorRecentFiles();
  auto& subsets = Ctl<forms::Frame>("fraSubsetManager");
  subsets.Width(3200);
  auto& line = Ctl<forms::Line>("LnLine", 1);
  // Equal X values at both ends make the line vertical, at 3200 - 35 = 3165, just inside the right
  // edge of the frame. A new frame width has to be changed here too.
  line.X1(3200 - 35);
  line.X2(3200 - 35);

  auto& grid = Ctl<forms::Grid>("DataNew");
  ProcessingGridColumns::ApplyLayout(grid);
  gridEditor_.EditCol(14);
  // Column -1 addresses all columns at once, so this call must precede the two that set columns 24
  // and 3 to the left; placed after them it would centre those again.
  grid.ColAlignment(-1, forms::flexAlignCenterCenter);
  grid.ColAlignment(24, forms::flexAlignLeftCenter);
  grid.ColAlignment(3, forms::flexAlignLeftCenter);
  grid.AllowUserResizing(forms::flexResizeColumns);
  grid.Row(grid.FixedRows());
  grid.Col(grid.FixedCols());

  // The engine pointers are dereferenced from here on, so nothing that uses an engine may move
  // above this call.
  CreateEngines();
  graphics_.CreateGraphicDialogs();
  CreateSeparationDialog();
  engines_.oProcessingShearInterface->TensorNoChange(true);
  const std::string rejected = std::to_string(MethodOptions.IndexRejectedData);
  {
    // The options are fetched whole, changed in one field and handed back, so the other fields
    // keep the values they had.
    DiederOptions dieder = engines_.oProcessingDiederInterface->Options();
    dieder.IndexRejectedData = rejected;
    engines_.oProcessingDiederInterface->Options(dieder);
  }
  HandShearParameters(*engines_.oProcessingShearInterface, MethodOptions, switches_);
  engines_.oProcessingPBTInterface->IndexRejectedData(rejected);

  auto& sst = Ctl<forms::TabStrip>("sstProcessing");
  {
    // The window opens on its first tab without running it: no data have been handed over yet.
    forms::QuietGuard tabs(switches_.bSstProcessingTabDesactivate);
    // The inner block limits the guard to these two tab changes; it ends before the default stress
    // parameters are set.
    sst.Tab(0);
    sst.Tab(1);
  }

  // Default stress parameters.
  run_.CurrentTensor.GiveDefault();
  // Read from the tensor after GiveDefault, so that the separate R' value agrees with the default
  // tensor; the two lines cannot be swapped.
  run_.sngRPrime = run_.CurrentTensor.Given().Given.RPrime.ShownValue();

  auto& mode = Ctl<forms::ComboBox>("cmbAutoOptimMode");
  mode.Clear();
  for (const char* t : kAutoOptimModes) mode.AddItem(t);
  // Positions count from zero, so 2 selects "1 - 3 ". Inserting a text earlier in kAutoOptimModes
  // would shift this default.
  mode.ListIndex(2);
  auto& views = Ctl<forms::ComboBox>("cmbRosesView");
  views.Clear();
  for (const RoseViewInfo& v : kRoseViews) views.AddItem(v.caption);
  views.ListIndex(0);
  for (int i = 0; i <= 2; ++i) {
    auto& box = Ctl<forms::ComboBox>("cmbStatSubsets", i);
    box.Clear();
    // The text n goes to position n - 1: position 0 shows 1 and position 4 shows 5. Code reading
    // the list index has to add one to get the number.
    for (int n = 1; n <= 5; ++n) box.AddItem(std::to_string(n), n - 1);
    StatSubsetLists::Show(engines_, box, i, 0);
  }
  auto& fct0 = Ctl<forms::ComboBox>("cboFct", 0);
  auto& fct1 = Ctl<forms::ComboBox>("cboFct", 1);
  fct0.Clear();
  fct1.Clear();
  // One loop fills both lists, so the same position means the same misfit function in each, shown
  // by name in the first and by caption in the second.
  for (const MisfitFunctionInfo& f : kMisfitFunctions) {
    fct0.AddItem(f.name);
    fct1.AddItem(f.caption);
  }

  // Solutions: a worksheet created afresh starts with the current solution only; one whose
  // window is loaded again keeps the solutions its data worksheet handed it.
  Solutions().EnsureCurrent();
  auto& solutions = Ctl<forms::ComboBox>("cboSolutions");
  solutions.Clear();
  solutions.AddItem("Current solution", 0);
  solutions.AddItem("Define a new solution", 1);
  solutions.ListIndex(0);
  Ctl<forms::CommandButton>("cmdSolution", 0).Visible(false);
  Ctl<forms::CommandButton>("cmdSolution", 1).Visible(false);

  // The graphic options first: the method settings show the rose and colouring switches they hold.
  graphics_.LoadGraphicOptionSettings();
  methodSettings_.LoadProcessingSettings();
  graphics_.LoadGraphicPropertiesSettings();
}

// Makes and binds the engines in turn, connects their events between these steps, and finally
// hands over what the boxes hold. Assigning a new engine destroys the one from an earlier load, so
// no reference to an old engine may be kept across this call.
void frmOrvaneProcessingSheet::CreateEngines() {
  // Each engine is handed the worksheet right after it is made. A window loaded again after a
  // close (its data worksheet stayed open) gets engines of its own afresh.
  engines_.oProcessingStereoInterface = std::make_unique<cProcessingStereoInterface>();
  BindStereoEngine(*engines_.oProcessingStereoInterface, *this, *this);
  // The engine draws its legend through this callback, which holds a reference to the tab driver;
  // the driver must therefore outlive the engine's use of it.
  engines_.oProcessingStereoInterface->DrawSubsetLegend = [&tabDriver = TabDriver()] {
    tabDriver.DrawStereoSubsetLegend();
  };
  engines_.oProcessingStatInterface = std::make_unique<cProcessingStatInterface>();
  BindStatEngine(*engines_.oProcessingStatInterface, *this, *this);
  engines_.oProcessingPBTInterface = std::make_unique<cProcessingPBTInterface>();
  BindPbtEngine(*engines_.oProcessingPBTInterface, *this, *this);
  engines_.oProcessingRosesInterface = std::make_unique<cProcessingRosesInterface>();
  BindRosesEngine(*engines_.oProcessingRosesInterface, *this, *this);
  engines_.oProcessingDiederInterface = std::make_unique<cProcessingDiederInterface>();
  BindDiederEngine(*engines_.oProcessingDiederInterface, *this, *this);
  engines_.oProcessingShearInterface = std::make_unique<cProcessingShearInterface>();
  BindShearEngine(*engines_.oProcessingShearInterface, *this, *this);
  // Keep the connections in their places among the engines: a pointer not yet filled is null on a
  // first load, and on a later one still leads to the engine about to be replaced.
  stressControls_.ConnectEngineEvents();
  ConnectShearCommandEvents();
  engines_.oProcessingMohrInterface = std::make_unique<cProcessingMohrInterface>();
  BindMohrEngine(*engines_.oProcessingMohrInterface, *this, *this);
  ConnectSeparationEngineEvents();
  engines_.oProcessingRotationInterface = std::make_unique<cProcessingRotationInterface>();
  BindRotationEngine(*engines_.oProcessingRotationInterface, *this, *this);
  ConnectSortResultsEvents();
  // The boxes the engines compute with, as they stand; each change is handed over after this.
  engines_.oProcessingPBTInterface->InitialCountBox(Ctl<forms::TextBox>("TxtPBT", 1).Text());
  engines_.oProcessingDiederInterface->InitialCountBox(Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue").Text());
  // This count is converted to a number here, while the two engines above receive the text of
  // their boxes.
  engines_.oProcessingShearInterface->InitialCount(
      mOrvaneMain::SingleFromString(Ctl<forms::TextBox>("txtShear", 0).Text()));
  engines_.oProcessingDiederInterface->ThresholdFactorBox(Ctl<forms::TextBox>("txtCDTreshold").Text());
  for (int i = 0; i <= 2; ++i)
    engines_.oProcessingRotationInterface->AxisBox(i, Ctl<forms::TextBox>("txtRotationAxis", i).Text());
  for (int i = 0; i <= 1; ++i) {
    engines_.oProcessingRotationInterface->AngleBox(i, Ctl<forms::TextBox>("txtRotationAngle", i).Text());
    engines_.oProcessingRotationInterface->AngleBar(i, Ctl<forms::HScrollBar>("hscRotationAngle", i).Value());
  }
  for (int i = 0; i <= 1; ++i)
    engines_.oProcessingRosesInterface->SectionBox(i, Ctl<forms::TextBox>("txtRosesPlaneSection", i).Text());
  // Boxes 5, 6 and 7 belong to the dieder, shear and PBT engines in that order. Comparing with
  // vbChecked makes a greyed box count as off.
  engines_.oProcessingDiederInterface->SeparateOneByOne(Ctl<forms::CheckBox>("chkSmoothing", 5).Value() == forms::vbChecked);
  engines_.oProcessingShearInterface->SeparateOneByOne(Ctl<forms::CheckBox>("chkSmoothing", 6).Value() == forms::vbChecked);
  engines_.oProcessingPBTInterface->SeparateOneByOne(Ctl<forms::CheckBox>("chkSmoothing", 7).Value() == forms::vbChecked);
  // Position 0 stands for one subset, hence the added one: position 2 gives 3.
  engines_.oProcessingPBTInterface->AxisSubsets(Ctl<forms::ComboBox>("cmbStatSubsets", 2).ListIndex() + 1);
  {
    // The choices of both lists are gathered first and handed over in one call, so the engine
    // never holds a half-updated set.
    StatTabChoices stat;
    for (std::size_t i = 0; i <= 1; ++i) {
      const int k = static_cast<int>(i);
      stat.SubsetList[i] = Ctl<forms::ComboBox>("cmbStatSubsets", k).ListIndex();
      stat.MeanConeAngle[i] = Ctl<forms::CheckBox>("chkAutoLimitConeAngle", k).Value() == forms::vbChecked;
    }
    stat.PlaneFromLines = Ctl<forms::CheckBox>("chkStat", 0).Value() == forms::vbChecked;
    stat.Lineaments = Ctl<forms::CheckBox>("chkStat", 1).Value() == forms::vbChecked;
    engines_.oProcessingStatInterface->TabChoices(stat);
  }
}

void frmOrvaneProcessingSheet::AfterLoad() {
  // With a rejected index of 9 the caption ends in "(->9)"; the ampersand marks the access key.
  // Both menus get the same text.
  const std::string caption = "&Reject current data (->" + std::to_string(MethodOptions.IndexRejectedData) + ")";
  Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Caption(caption);
  Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(caption);
  Ctl<forms::Menu>("mnuViewSortResultsAscending").Checked(gridEditor_.SortResultsAscending());
  Ctl<forms::Menu>("munViewSortResults").Checked(gridEditor_.SortResults());
  // The ascending choice matters only while results are sorted, so its item is hidden otherwise.
  Ctl<forms::Menu>("mnuViewSortResultsAscending").Visible(gridEditor_.SortResults());
  for (const char* name : {"mnuEditPaste", "mnuEditUndo", "mnuEditSep0", "mnuEditPasteStressParameters"})
    Ctl<forms::Menu>(name).Visible(false);
  // The first graphic switch decides whether the chosen colour is used; when it is off, the
  // pictures turn white.
  const forms::Color back = Display.Graphics.Booleans[0] ? Display.Graphics.Longs[0] : 0xFFFFFFu;
  std::vector<forms::PictureBox*> pictures;
  for (int i = 0; i <= 2; ++i) pictures.push_back(&Ctl<forms::PictureBox>("pctShearStereonet", i));
  pictures.push_back(&Ctl<forms::PictureBox>("pctMohr"));
  for (int i = 0; i <= 4; ++i) pictures.push_back(&Ctl<forms::PictureBox>("pctRegression", i));
  for (int i = 0; i <= 3; ++i) pictures.push_back(&Ctl<forms::PictureBox>("pctRegressionCurve", i));
  for (forms::PictureBox* p : pictures) {
    // AutoRedraw is on while the colour is set, so the kept image takes it too, and is then
    // switched off again.
    p->AutoRedraw(true);
    p->BackColor(back);
    p->AutoRedraw(false);
  }
}
