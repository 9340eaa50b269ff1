// The processing worksheet's control inventory: every control of the worksheet's design exists
// once, of its kind, in its container and on its tab page; the design places no two shown
// controls over each other; the window opens under the Qt backend.
#include <gtest/gtest.h>

#include <QWidget>
#include <set>

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/ReadoutLabels.h"

using namespace processing_test;

namespace {

// One row covers a run of a control array's indexes. An array designed with a gap takes several
// rows: chkSmoothing has 0 to 3 and 5 to 7, so index 4 is never looked up from the table.
struct Expect {
  const char* name;
  // Both ends are included. An array that holds just index 0 is written 0, 0 (txtFunctionStep) and
  // not -1, -1, because the number goes to Find as it stands.
  int lo, hi;  // -1, -1: a single control
  // Compared as text with the control's TypeName(), so the spelling and case must match exactly.
  const char* kind;
};

// The worksheet's control inventory as designed (kind, name, indexes).
const Expect kInventory[] = {
    {"cboFct", 0, 1, "ComboBox"}, {"cboSolutions", -1, -1, "ComboBox"},
    {"chkAutoLimitConeAngle", 0, 1, "CheckBox"}, {"chkRose", 0, 17, "CheckBox"},
    {"chkSmoothing", 0, 3, "CheckBox"}, {"chkSmoothing", 5, 7, "CheckBox"}, {"chkStat", 0, 1, "CheckBox"},
    {"chkSymmetry", -1, -1, "CheckBox"}, {"chkWeighting", 1, 6, "CheckBox"},
    {"cmbAutoOptimMode", -1, -1, "ComboBox"}, {"cmbRosesView", -1, -1, "ComboBox"},
    {"cmbStatSubsets", 0, 2, "ComboBox"}, {"cmdAutoUpdate", -1, -1, "CommandButton"},
    {"cmdDiederAutomaticSeparation", -1, -1, "CommandButton"},
    {"cmdDiederNextSeparation", -1, -1, "CommandButton"},
    {"cmdDiederPreviousSeparation", -1, -1, "CommandButton"}, {"CmdPbt", 0, 2, "CommandButton"},
    {"cmdPBTMode", -1, -1, "CommandButton"}, {"cmdRegressionApplyTensor", -1, -1, "CommandButton"},
    {"cmdRoses_Section", 0, 2, "CommandButton"}, {"cmdRotOptim_ApplyTensor", -1, -1, "CommandButton"},
    {"cmdRotOptim_LoadTensor", -1, -1, "CommandButton"}, {"cmdRotOptim_MarkTensor", -1, -1, "CommandButton"},
    {"cmdShearNextSeparation", 0, 1, "CommandButton"}, {"cmdShearPreviousSeparation", 0, 1, "CommandButton"},
    {"cmdShearRegressionCurvesUpdate", 0, 2, "CommandButton"}, {"cmdShearSeparate", -1, -1, "CommandButton"},
    {"cmdSigmaOptimize", 0, 21, "CommandButton"}, {"cmdSolution", 0, 2, "CommandButton"},
    {"cmdStatSubsets", 0, 2, "CommandButton"}, {"cmdUpdate", -1, -1, "CommandButton"},
    {"DataNew", -1, -1, "Grid"}, {"fraData", -1, -1, "Frame"}, {"fraDiederDataOptimSep", -1, -1, "Frame"},
    {"fraDiederResults", -1, -1, "Frame"}, {"fraMohr", -1, -1, "Frame"}, {"fraOptimisation", -1, -1, "Frame"},
    {"fraPBT", 0, 1, "Frame"}, {"fraProcessing", 0, 2, "Frame"}, {"fraProcessing", 4, 9, "Frame"},
    {"FraRose", 0, 5, "Frame"}, {"fraRotation", 0, 1, "Frame"}, {"fraRotationalOptimisation", -1, -1, "Frame"},
    {"fraShearDataOptimSep", 0, 0, "Frame"}, {"fraSolutionManager", -1, -1, "Frame"},
    {"fraStatistics", -1, -1, "Frame"}, {"fraStereonet", -1, -1, "Frame"},
    {"fraStressTensorParameters", -1, -1, "Frame"}, {"fraSubsetManager", -1, -1, "Frame"},
    {"fraUncertainties", -1, -1, "Frame"}, {"hscPlaneSection", 0, 1, "HScrollBar"},
    {"hscRotationAngle", 0, 1, "HScrollBar"}, {"hscShearAxisRotationAngle", 1, 3, "HScrollBar"},
    {"hscShearPhi", 0, 3, "HScrollBar"}, {"hscShearR", -1, -1, "HScrollBar"},
    {"hscShearRPrime", -1, -1, "HScrollBar"}, {"lblCA", 1, 1, "Label"}, {"lblCA", 3, 3, "Label"},
    {"lblCoord", 0, 31, "Label"}, {"lblCV", 1, 3, "Label"}, {"lblDataDetail", 1, 8, "Label"},
    {"lblDieder", 0, 1, "Label"}, {"lblDieder", 18, 25, "Label"}, {"lblDiederCDmax", -1, -1, "Label"},
    {"lblDiederCDmean", -1, -1, "Label"}, {"lblDiederCDSD", -1, -1, "Label"},
    {"lblDiederCompatibleData", -1, -1, "Label"}, {"lblDiederDataAfterSeparationValue", -1, -1, "Label"},
    {"lblDiederNonCompatibleData", -1, -1, "Label"}, {"lblDiederQRValue", 1, 7, "Label"},
    {"lblDiederRPrimeValue", 0, 1, "Label"}, {"lblDiederRvalue", -1, -1, "Label"},
    {"lblDiederSelectedDataValue", -1, -1, "Label"}, {"lblDiederSHmaxValue", 0, 1, "Label"},
    {"lblDiederShminValue", -1, -1, "Label"}, {"lblDiederStressTensorType", -1, -1, "Label"},
    {"lblDiederTresholdValue", -1, -1, "Label"}, {"lblDiederUncValue", 1, 15, "Label"},
    {"lblDiederUsedDataRatio", -1, -1, "Label"}, {"lblDiederValidDataValue", -1, -1, "Label"},
    {"lblDiederWSMRegimeValue", -1, -1, "Label"}, {"lblFunctionTreshold", -1, -1, "Label"},
    {"lblMohrInitialDataValue", -1, -1, "Label"}, {"lblMohrSelectedDataValue", -1, -1, "Label"},
    {"lblNbrPoints", 1, 1, "Label"}, {"lblNbrPoints", 3, 3, "Label"}, {"lblOrthogSigma", 1, 3, "Label"},
    {"lblPBTan", 32, 32, "Label"}, {"lblPBTValue", 0, 39, "Label"}, {"lblRawSigma", 1, 3, "Label"},
    {"lblRoses", 11, 12, "Label"}, {"lblRosesSelectedDataValue", -1, -1, "Label"},
    {"lblRotation", 1, 29, "Label"}, {"lblShear", 0, 63, "Label"}, {"lblShearAlpha", 1, 5, "Label"},
    {"lblShearCompatibleData", -1, -1, "Label"}, {"lblShearDataAfterSeparationValue", -1, -1, "Label"},
    {"lblShearNonCompatibleData", -1, -1, "Label"}, {"lblShearQRValue", 1, 7, "Label"},
    {"lblShearSelectedDataValue", -1, -1, "Label"}, {"lblShearSHmaxValue", 0, 1, "Label"},
    {"lblShearShminValue", -1, -1, "Label"}, {"lblShearUncValue", 0, 10, "Label"},
    {"lblShearUncValue", 12, 18, "Label"}, {"lblShearUncValue", 20, 20, "Label"},
    {"lblShearUsedDataRatio", 0, 1, "Label"}, {"lblShearValidDataValue", -1, -1, "Label"},
    {"lblShearWSMRegimeValue", -1, -1, "Label"}, {"lblStat", 2, 2, "Label"},
    {"lblStatNucleus", 0, 1, "Label"}, {"lblStatSelectedDataValue", 0, 2, "Label"},
    {"lblStereo", 0, 1, "Label"}, {"LnLine", 0, 1, "Line"}, {"lstOptimResults", -1, -1, "ListBox"},
    {"optRose", 0, 7, "OptionButton"}, {"pctDiederSelNet", 0, 1, "PictureBox"},
    {"pctDiederStereonet", 0, 1, "PictureBox"}, {"pctMohr", -1, -1, "PictureBox"},
    {"pctPBT", 0, 4, "PictureBox"}, {"pctRegression", 0, 4, "PictureBox"},
    {"pctRegressionCurve", 0, 3, "PictureBox"}, {"pctRose", 0, 5, "PictureBox"},
    {"PctRotation", 0, 3, "PictureBox"}, {"pctShearStereonet", 0, 2, "PictureBox"},
    {"pctStat", 0, 1, "PictureBox"}, {"pctStereonet", 0, 2, "PictureBox"},
    {"pgbProgress", 1, 9, "ProgressBar"}, {"PgbSolutionProcessing", -1, -1, "ProgressBar"},
    {"ProcessingVLine", 1, 2, "Line"}, {"ProcessingVLine", 4, 9, "Line"},
    {"sstProcessing", -1, -1, "TabStrip"}, {"tvwSubsetManager", -1, -1, "TreeView"},
    {"txtCDTreshold", -1, -1, "TextBox"}, {"txtDiederDataInitialSubsetValue", -1, -1, "TextBox"},
    {"TxtEdit", -1, -1, "TextBox"}, {"txtFGHeader", 0, 6, "TextBox"}, {"txtFunctionStep", 0, 0, "TextBox"},
    {"TxtPBT", 0, 1, "TextBox"}, {"txtPBTLimAngle", -1, -1, "TextBox"}, {"txtRose", 0, 7, "TextBox"},
    {"txtRosesPlaneSection", 0, 1, "TextBox"}, {"txtRotationAngle", 0, 1, "TextBox"},
    {"txtRotationAxis", 0, 2, "TextBox"}, {"txtShear", 0, 2, "TextBox"}, {"txtShearPhiValue", 0, 1, "TextBox"},
    {"txtShearRPrimeValue", -1, -1, "TextBox"}, {"txtShearRvalue", -1, -1, "TextBox"},
    {"txtShearSigmaMag", 1, 3, "TextBox"}, {"txtShearSigmaOrient", 1, 3, "TextBox"},
    {"txtShearSigmaRotAngle", 1, 3, "TextBox"}, {"txtSolutionProcessing", -1, -1, "TextBox"},
    {"txtStatLimitingConeAngle", 0, 1, "TextBox"}, {"txtStatResults", 0, 2, "TextBox"},
    {"vscCDTreshold", -1, -1, "VScrollBar"}, {"vscFunctionStep", 0, 0, "VScrollBar"},
    {"VscLimitConeAngle", 0, 1, "VScrollBar"}, {"VScPBT", -1, -1, "VScrollBar"},
    {"vscRoseStep", 0, 5, "VScrollBar"},
    // menu items
    {"mnuFileSave", -1, -1, "Menu"}, {"mnuFileSaveAs", -1, -1, "Menu"}, {"mnuFileSep4", -1, -1, "Menu"},
    {"mnuRecentFiles", 0, 0, "Menu"}, {"mnuEditUndo", -1, -1, "Menu"}, {"mnuEditSep0", -1, -1, "Menu"},
    {"mnuEditPaste", -1, -1, "Menu"}, {"mnuEditPasteStressParameters", -1, -1, "Menu"},
    {"mnuEditSwapNodeLabel", -1, -1, "Menu"}, {"mnuEditSep2", -1, -1, "Menu"}, {"mnuEdittvwNode", -1, -1, "Menu"},
    {"mnuViewShowNonSelectedSubsets", -1, -1, "Menu"}, {"mnuViewHighlightSelectedSubsets", -1, -1, "Menu"},
    {"munViewSortResults", -1, -1, "Menu"}, {"mnuViewSortResultsAscending", -1, -1, "Menu"},
    {"mnuData", -1, -1, "Menu"}, {"mnuDataSetMinorIndexTo9", -1, -1, "Menu"},
    {"mnuGraphicsSetMinorIndexTo9", -1, -1, "Menu"}, {"mnuDataSeparateFSD", -1, -1, "Menu"},
    {"mnuDataSeparateFocalPlanes", -1, -1, "Menu"}, {"mnuOptimize", -1, -1, "Menu"}, {"mnuReject", -1, -1, "Menu"},
    {"mnuNext", -1, -1, "Menu"}, {"mnuPrevious", -1, -1, "Menu"}, {"mnuToolsTab", 1, 9, "Menu"},
    {"mnuToolsDataWorksheet", -1, -1, "Menu"}, {"mnuGraphicsAsFullSize", -1, -1, "Menu"},
    {"mnuGraphicOptions", -1, -1, "Menu"}, {"mnuGraphicProperties", -1, -1, "Menu"},
    {"mnuHelpAboutOrvane", -1, -1, "Menu"}, {"mnuWindowsAdjust", -1, -1, "Menu"},
};

// Works in two passes. The first counts what the form holds and rejects a name and index used
// twice; the second looks up each table row and compares its kind. A control that stands on the
// form but not in the table fails neither pass, so a new control needs its row added by hand.
TEST(ProcessingSheetInventory, EveryNamedControlExistsOnceWithItsKind) {
  ProcessingSheetFixture fx;
  // The key needs the index as well as the name, since the elements of a control array share one
  // name.
  std::map<std::pair<std::string, int>, int> seen;
  for (forms::Control* c : fx.sheet.Controls()) ++seen[{c->Name(), c->Index()}];
  for (const auto& [key, n] : seen) EXPECT_EQ(n, 1) << key.first << "(" << key.second << ")";
  int checked = 0;
  for (const Expect& e : kInventory) {
    // A row with -1, -1 runs once with i = -1; {"chkRose", 0, 17} runs 18 times. A row whose hi
    // were below its lo would run no times and check nothing.
    for (int i = e.lo; i <= (e.lo < 0 ? -1 : e.hi); ++i) {
      SCOPED_TRACE(std::string(e.name) + "(" + std::to_string(i) + ")");
      forms::Control* c = fx.sheet.Find(e.name, i);
      // This must be an ASSERT because the next line dereferences c. It ends the whole test, so
      // the first control not found hides the result of the rows after it; the trace above names
      // that control.
      ASSERT_NE(c, nullptr);
      EXPECT_STREQ(c->TypeName(), e.kind);
      ++checked;
    }
  }
  // A floor on the number of lookups, so that a table emptied or cut down by an edit cannot pass
  // just because its loop had little to do.
  EXPECT_GT(checked, 550);
  // Arrays designed with a gap keep it.
  EXPECT_EQ(fx.sheet.Find("fraProcessing", 3), nullptr);
  EXPECT_EQ(fx.sheet.Find("ProcessingVLine", 3), nullptr);
  EXPECT_EQ(fx.sheet.Find("chkSmoothing", 4), nullptr);
  // The table has rows 0 to 10, 12 to 18 and 20 for this array, which leaves 11 and 19. The loop
  // above would not notice a control added at either index, as it asks for listed indexes alone.
  EXPECT_EQ(fx.sheet.Find("lblShearUncValue", 11), nullptr);
  EXPECT_EQ(fx.sheet.Find("lblShearUncValue", 19), nullptr);
}

// Spot checks on a sheet built by the fixture: who contains whom, on which tab page, with what
// text and at what place. Kinds and completeness are left to the table test, so an entry here
// needs to be a telling example rather than a full list.
TEST(ProcessingSheetInventory, ContainersPagesAndCaptionsFollowTheDesign) {
  ProcessingSheetFixture fx;
  auto& f = fx.sheet;
  // The result of Find is dereferenced at once, here and in the two lambdas like it, so each name
  // and index passed in must exist on the sheet; a wrong one crashes the test instead of failing
  // an expectation.
  auto container = [&](const char* n, int i = -1) { return f.Find(n, i)->Container(); };
  auto page = [&](const char* n, int i = -1) { return f.Find(n, i)->ContainerTab(); };
  auto& sst = f.Ctl<forms::TabStrip>("sstProcessing");
  EXPECT_EQ(container("sstProcessing"), f.Find("fraProcessing", 0));
  EXPECT_EQ(container("DataNew"), f.Find("fraData"));
  EXPECT_EQ(container("tvwSubsetManager"), f.Find("fraSubsetManager"));
  EXPECT_EQ(container("cmdSigmaOptimize", 12), f.Find("fraSubsetManager"));
  EXPECT_EQ(container("cboSolutions"), f.Find("fraSolutionManager"));
  EXPECT_EQ(container("pctPBT", 2), f.Find("fraProcessing", 4));
  EXPECT_EQ(container("pctDiederSelNet", 1), f.Find("fraProcessing", 5));
  EXPECT_EQ(container("pctShearStereonet", 2), f.Find("fraProcessing", 8));
  EXPECT_EQ(container("hscPlaneSection", 1), f.Find("FraRose", 1));
  EXPECT_EQ(container("vscCDTreshold"), f.Find("fraDiederDataOptimSep"));
  EXPECT_EQ(container("lstOptimResults"), f.Find("fraOptimisation"));
  struct P { const char* name; int index, page; };
  // These controls sit directly on the tab strip, so their container is the strip itself and the
  // page tells them apart. Pages count from 0 in the order of the captions below: pctMohr is on
  // page 8, and tabs[8] is "&Mohr Circ.". An index of -1 marks a control that is not in an array.
  for (P p : {P{"pctStereonet", 0, 1}, P{"pctRose", 5, 2}, P{"pctStat", 1, 3}, P{"pctPBT", 0, 4},
              P{"pctDiederStereonet", 0, 5}, P{"pctShearStereonet", 0, 6}, P{"pctRegressionCurve", 3, 7},
              P{"pctMohr", -1, 8}, P{"PctRotation", 1, 9}, P{"fraProcessing", 6, 6}}) {
    EXPECT_EQ(container(p.name, p.index), &sst) << p.name;
    EXPECT_EQ(page(p.name, p.index), p.page) << p.name;
  }
  EXPECT_EQ(sst.Tabs(), 10);
  // The ampersand belongs to the stored caption and marks the access key, the letter after it, so
  // the texts are compared with it in place.
  const char* tabs[] = {"&Data Sheet", "Stereo&net", "&Rose Diag.", "&Statistics", "&P B T axes",
                        "R. &Dihedr.", "R. &Optim.", "Sta&bility", "&Mohr Circ.", "Ro&tations"};
  for (int t = 0; t < 10; ++t) EXPECT_EQ(sst.TabCaption(t), tabs[t]);
  // The space at each end is part of the caption, and the comparison is exact.
  EXPECT_EQ(f.Ctl<forms::Frame>("fraSubsetManager").Caption(), " Subset Manager ");
  EXPECT_EQ(f.Ctl<forms::CommandButton>("cmdSigmaOptimize", 21).Caption(), "9");
  EXPECT_EQ(f.Ctl<forms::CommandButton>("CmdPbt", 0).Caption(), "Auto Reject");
  EXPECT_EQ(f.Ctl<forms::Label>("lblCoord", 26).Caption(), "Id:");
  // The menu index follows the tab number: item 7 names the stability tab, which is tab 7, and
  // item 9 has the key F9.
  EXPECT_EQ(f.Ctl<forms::Menu>("mnuToolsTab", 7).Caption(), "Sta&bility Curves");
  EXPECT_EQ(f.Ctl<forms::Menu>("mnuToolsTab", 9).Shortcut(), "F9");
  // Neither this item nor mnuHelpTopics has a row in the table, so these two lines are the place
  // where their state is pinned.
  EXPECT_FALSE(f.Ctl<forms::Menu>("mnuFilePrint").Visible());
  EXPECT_FALSE(f.Ctl<forms::Menu>("mnuHelpTopics").Enabled());
  // Design placements of the panes.
  auto box = [&](const char* n, int i = -1) {
    auto* c = f.Find(n, i);
    // The order is left, top, width, height. Comparing the four as one array makes a failure print
    // the whole box and not just the first number that differs.
    return std::array<int, 4>{c->Left(), c->Top(), c->Width(), c->Height()};
  };
  EXPECT_EQ(box("fraSubsetManager"), (std::array<int, 4>{120, 1440, 3200, 5415})) << "widened for long labels";
  EXPECT_EQ(box("sstProcessing"), (std::array<int, 4>{120, 120, 11775, 6735}));
  // Places count from the corner of the control's own container, so boxes with different
  // containers cannot be compared directly: sstProcessing lies at 120, 120 inside
  // fraProcessing(0), while this frame's 120, 6960 counts from another corner.
  EXPECT_EQ(box("fraData"), (std::array<int, 4>{120, 6960, 12975, 3975}));
  EXPECT_EQ(box("cmdSigmaOptimize", 14), (std::array<int, 4>{600, 4680, 255, 255}));
  EXPECT_EQ(box("pctMohr"), (std::array<int, 4>{4320, 960, 5055, 5655}));
}

// Overlap of more than one pixel (15 twips): the design's neighbours share their border pixel.
bool Overlap(const forms::Control& a, const forms::Control& b) {
  // The nearer right edge less the farther left edge: the width both controls share, negative when
  // they stand apart. A control at 0 that is 255 wide and a neighbour at 240 give 255 - 240 = 15,
  // the one shared pixel still allowed.
  const int w = std::min(a.Left() + a.Width(), b.Left() + b.Width()) - std::max(a.Left(), b.Left());
  const int h = std::min(a.Top() + a.Height(), b.Top() + b.Height()) - std::max(a.Top(), b.Top());
  // Both directions must exceed the limit. Two buttons side by side in a row share their full
  // height, but their shared width is 15 or less, so they do not count as overlapping.
  return w > 15 && h > 15;
}

// Controls the design lays over another on purpose: the stress-symbol insets over their nets,
// and the statistics tab's read-out row, which the layout moves below the shortened panes.
bool MeantToOverlap(const forms::Control& a, const forms::Control& b) {
  // Built once, at the first call, and looked up by name and index, so the other elements of these
  // arrays are still checked: pctDiederStereonet(1) is exempt, pctDiederStereonet(0) is not.
  static const std::set<std::pair<std::string, int>> over = {
      {"pctDiederStereonet", 1}, {"pctShearStereonet", 1}, {"PctRotation", 2}, {"PctRotation", 3},
      {"lblCoord", 16}, {"lblCoord", 17}, {"lblCoord", 18}, {"lblCoord", 19}};
  if (a.Name() == "txtFGHeader" || b.Name() == "txtFGHeader") return true;  // laid over the grid
  // One listed control is enough to excuse the pair. An entry in the set therefore switches off
  // the check of that control against all its neighbours, not just against the one it is meant to
  // cover.
  return over.count({a.Name(), a.Index()}) || over.count({b.Name(), b.Index()});
}

// The read-out labels the pointer and the grid address by tab stand on that tab's page: each
// block opens with its " Coord." caption; every tab, the stability tab too, has its own line.
TEST(ProcessingSheetInventory, ReadoutLabelsStandOnTheirTabsPages) {
  ProcessingSheetFixture fx;
  auto& f = fx.sheet;
  auto& sst = f.Ctl<forms::TabStrip>("sstProcessing");
  // Starts at 1 because the data sheet, tab 0, is checked by itself after the loop.
  for (int t = 1; t < kProcessingTabCount; ++t) {
    const ProcessingTab tab = *ProcessingTabOf(t);
    SCOPED_TRACE(t);
    const ProcessingTab page = tab;
    forms::Label& line = DataDetailLabel(f, tab);
    EXPECT_EQ(line.Container(), &sst);
    EXPECT_EQ(line.ContainerTab(), TabIndex(page));
    const std::optional<CoordReadout> block = CoordReadoutOf(tab);
    // Worked out here and not taken from CoordReadoutOf, so the two must agree. Giving the rose
    // diagram or the stability tab a block means changing this line too.
    const bool hasBlock = tab != ProcessingTab::RoseDiagram && tab != ProcessingTab::Stability;
    ASSERT_EQ(block.has_value(), hasBlock);
    // Placed after the checks of the data-detail line, so the two tabs without a block still have
    // that line checked.
    if (!block) continue;
    EXPECT_EQ(CoordLabel(f, block->First).Caption(), " Coord.");
    // First and Last are both label indexes within the block, so Last is included. A block whose
    // range ran into the next tab's labels would fail on the page number.
    for (int i = block->First; i <= block->Last; ++i) {
      EXPECT_EQ(CoordLabel(f, i).Container(), &sst) << i;
      EXPECT_EQ(CoordLabel(f, i).ContainerTab(), t) << i;
    }
    // The value label starts empty, while the caption label of the datum already carries its text
    // from the design.
    EXPECT_EQ(CoordLabel(f, block->Coord).Caption(), "");
    EXPECT_NE(CoordLabel(f, block->DatumCaption).Caption(), "");
  }
  EXPECT_EQ(DataDetailIndex(ProcessingTab::DataSheet), 0);
  // Relies on each rotation read-out having its caption at the index just before it; renumbering
  // the labels has to keep such pairs adjacent.
  EXPECT_EQ(CoordLabel(f, kRotationOriginalReadout - 1).Caption(), "Orig.:");
  EXPECT_EQ(CoordLabel(f, kRotationRotatedReadout - 1).Caption(), "Rotated :");
}

TEST(ProcessingSheetInventory, NoTwoShownControlsOverlapOnAnyTab) {
  // The design as the creation function gives it (the load then widens the subset manager for
  // the long node labels, and the layout moves the panes).
  forms::Form design("frmOrvaneProcessingSheet");
  CreateProcessingSheetControls(design);
  std::vector<forms::Control*> shown;
  // Controls hidden in the design are left out, so one that is shown later by code is not covered
  // by this check.
  for (forms::Control* c : design.Controls())
    if (c->Visible() && !dynamic_cast<forms::Menu*>(c) && !dynamic_cast<forms::Line*>(c)) shown.push_back(c);
  int pairs = 0;
  // The inner loop starts at i + 1, so each pair is met once and no control is compared with
  // itself: four controls give six pairs.
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      forms::Control& a = *shown[i];
      forms::Control& b = *shown[j];
      // Only siblings on the same page are compared. Pages of the tab strip lie over one another
      // by nature, and places measured in different containers have no common origin.
      if (a.Container() != b.Container() || a.ContainerTab() != b.ContainerTab()) continue;
      // Counted before the exemptions, so the total shows that siblings were found and paired, not
      // how many pairs were measured.
      ++pairs;
      if (MeantToOverlap(a, b)) continue;
      EXPECT_FALSE(Overlap(a, b)) << a.Name() << "(" << a.Index() << ") and " << b.Name() << "(" << b.Index()
                                  << ")";
    }
  // If the containers or pages were not set up as expected, few pairs would pass the sibling test
  // and the loop would succeed without comparing much; this floor catches that.
  EXPECT_GT(pairs, 1000);
}

TEST(ProcessingSheetInventory, OpensUnderTheQtBackend) {
  QtBackend::InstallForms();
  ProcessingSheetFixture fx;
  // Chosen before the form is shown. Page 5 holds pctDiederStereonet(0) and page 8 holds pctMohr,
  // so the first should be on screen and the second not.
  fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(5);
  fx.sheet.Show();
  QtFormView& view = QtBackend::Attach(fx.sheet);
  QtControlView* net = view.ViewOf(fx.sheet.Ctl<forms::PictureBox>("pctDiederStereonet", 0));
  ASSERT_NE(net, nullptr);
  // QWidget::isVisible is true only when the widget's ancestors are shown too, so this also proves
  // that the window and the page around the net are up.
  EXPECT_TRUE(net->Widget()->isVisible());
  // The picture has a widget although its page is not in front; what is checked is that choosing
  // another tab keeps it off the screen.
  EXPECT_FALSE(view.ViewOf(fx.sheet.Ctl<forms::PictureBox>("pctMohr"))->Widget()->isVisible());
  fx.sheet.UnloadForm();
}

}  // namespace
