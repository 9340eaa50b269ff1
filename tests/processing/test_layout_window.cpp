// The worksheet's layout driven as a user drives it (window sizes, the dividers dragged with the
// mouse, the graphic size commands and dialog, the column commands, the dialogs kept in front),
// and the laid-out worksheet opened under the Qt backend.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/cProcessingLayoutSteps.h"
#include "support/CaptionFit.h"
#include "processing/ProcessingSheetLayout.h"

namespace {

using processing_test::ProcessingSheetFixture;

// The worksheet opened and filled: shown, then laid out once its opener clears FormInitialize.
struct Opened {
  ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  std::vector<int> redraws;
  Opened() {
    sheet.RedrawTab([this](int tab) { redraws.push_back(tab); });
    sheet.Show();
    sheet.FormInitialize(false);
    sheet.Form_Resize();
    redraws.clear();
  }
  forms::Control& C(const char* name, int index = -1) { return *sheet.Find(name, index); }
  void Tab(int t) { sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(t); }
  // A window of the design height, whose tab pages the worked values below are made for.
  void AtDesignHeight() {
    sheet.UserResize(sheet.Width(), ProcessingSheetLayout::kDesignWindowHeight - 400);
    redraws.clear();
  }
};

TEST(ProcessingSheetWindow, ResizingTheWindowLaysOutPanesAndTabs) {
  Opened o;
  o.Tab(1);
  o.sheet.UserResize(18000, 12000);
  const int inner = 18000 - 240;
  EXPECT_EQ(o.C("fraData").Width(), inner + 120 - 300);
  EXPECT_EQ(o.C("fraProcessing", 0).Left() + o.C("fraProcessing", 0).Width(), inner + 120 - 180);
  const int H = o.C("sstProcessing").Height();
  EXPECT_EQ(o.C("pctStereonet", 0).Top(), o.sheet.LayoutSteps().State().intGraphicMargin[1] + 480);
  EXPECT_EQ(o.C("pctStereonet", 1).Left(), o.C("fraProcessing", 1).Left() + 120);
  EXPECT_EQ(o.C("lblCoord", 15).Top(), H - 330);
  EXPECT_EQ(o.redraws, std::vector<int>{1});
  EXPECT_FALSE(o.sheet.Flags().bControlInitializing);

  // Above the design height a change of the height alone gives the tab pages their share: the
  // pictures grow or shrink with it and are drawn again.
  o.sheet.UserResize(18000, 9300);
  EXPECT_LT(o.C("sstProcessing").Height(), H);
  EXPECT_EQ(o.redraws, (std::vector<int>{1, 1}));
  // Below it, the data pane follows, no tab page changes, nothing redrawn.
  const int divider = o.C("fraProcessing", 1).Left();
  const int dataHeight = o.C("fraData").Height();
  o.sheet.UserResize(18000, 8300);
  EXPECT_EQ(o.C("fraData").Height(), dataHeight - 1000);
  EXPECT_EQ(o.C("fraProcessing", 1).Left(), divider);
  EXPECT_EQ(o.redraws, (std::vector<int>{1, 1}));
  EXPECT_FALSE(o.sheet.Flags().bControlInitializing);

  // Minimised: nothing moves and the size is kept.
  const int storedHeight = o.sheet.LayoutSteps().State().intFormHeight;
  o.sheet.UserWindowState(forms::vbMinimized);
  o.sheet.UserResize(9000, 5000);
  EXPECT_EQ(o.C("fraData").Height(), dataHeight - 1000);
  EXPECT_EQ(o.sheet.LayoutSteps().State().intFormHeight, storedHeight);
}

TEST(ProcessingSheetWindow, NarrowWindowShortensTheSolutionButtons) {
  Opened o;
  auto& record = o.sheet.Ctl<forms::CommandButton>("cmdSolution", 0);
  auto& update = o.sheet.Ctl<forms::CommandButton>("cmdSolution", 1);
  // The solution manager follows the subset manager's width (3200 once loaded): full captions.
  EXPECT_EQ(record.Caption(), "Record");
  // The subset manager dragged to 2600 wide: "Rec." and "Updt.".
  auto& subsets = o.C("fraSubsetManager");
  subsets.UserMouseMove(0, 0, 3130, 500);
  EXPECT_EQ(o.sheet.MousePointer(), forms::vbSizeWE);
  EXPECT_TRUE(o.C("LnLine", 1).Visible());
  subsets.UserMouseDown(1, 0, 3130, 500);
  subsets.UserMouseMove(1, 0, 2540, 500);
  subsets.UserMouseUp(1, 0, 2540, 500);
  EXPECT_EQ(subsets.Width(), 2600);
  EXPECT_EQ(record.Caption(), "Rec.");
  EXPECT_EQ(update.Caption(), "Updt.");
  EXPECT_EQ(o.C("fraProcessing", 0).Left(), 2600 + 120 + 120);
  EXPECT_EQ(o.sheet.Ctl<forms::Line>("LnLine", 1).X1(), 2565);
  EXPECT_FALSE(o.C("LnLine", 1).Visible());
  // Back to 2640: the full captions again.
  subsets.UserMouseMove(0, 0, 2530, 500);
  subsets.UserMouseDown(1, 0, 2530, 500);
  subsets.UserMouseMove(1, 0, 2580, 500);
  subsets.UserMouseUp(1, 0, 2580, 500);
  EXPECT_EQ(subsets.Width(), 2640);
  EXPECT_EQ(record.Caption(), "Record");
  EXPECT_EQ(update.Caption(), "Update");
}

TEST(ProcessingSheetWindow, DraggingTheDataDivider) {
  Opened o;
  o.Tab(5);
  auto& data = o.C("fraData");
  const int top = data.Top(), bottom = data.Top() + data.Height();
  data.UserMouseMove(0, 0, 500, 90);
  EXPECT_EQ(o.sheet.MousePointer(), forms::vbSizeNS);
  EXPECT_TRUE(o.C("LnLine", 0).Visible());
  data.UserMouseDown(1, 0, 500, 90);
  data.UserMouseMove(1, 0, 500, 90 - 1000);  // the pointer 1000 above the edge
  EXPECT_EQ(data.Top(), top - 1000);
  EXPECT_EQ(data.Top() + data.Height(), bottom);
  EXPECT_EQ(o.C("fraProcessing", 0).Height(), top - 1000);
  EXPECT_EQ(o.C("sstProcessing").Height(), top - 1000 - 240);
  EXPECT_TRUE(o.redraws.empty());  // no redraw while dragging
  data.UserMouseUp(1, 0, 500, 0);
  EXPECT_EQ(o.redraws, std::vector<int>{5});
  EXPECT_FALSE(o.C("LnLine", 0).Visible());
  // The count nets followed the new tab area.
  const int H = o.C("sstProcessing").Height();
  EXPECT_EQ(o.C("fraProcessing", 5).Height(), H - 720);

  // Up past 3350: the step that crosses is laid out; the next puts the top on 3350 and ends.
  data.UserMouseDown(1, 0, 500, 90);
  data.UserMouseMove(1, 0, 500, 90 - (data.Top() - 3300));
  EXPECT_EQ(data.Top(), 3300);
  data.UserMouseMove(1, 0, 500, -500);
  EXPECT_EQ(data.Top(), 3350);
  data.UserMouseMove(1, 0, 500, -500);  // the drag has ended: a hover test
  EXPECT_EQ(data.Top(), 3350);
  data.UserMouseUp(1, 0, 500, 0);
  EXPECT_EQ(o.redraws.back(), 5);
}

TEST(ProcessingSheetWindow, DraggingASideFrame) {
  Opened o;
  o.AtDesignHeight();
  o.Tab(1);
  auto& frame = o.C("fraProcessing", 1);
  const int left = frame.Left();
  // A press and release with up to two moves moves nothing and lays nothing out.
  frame.UserMouseMove(0, 0, 30, 1000);
  EXPECT_TRUE(o.C("ProcessingVLine", 1).Visible());
  frame.UserMouseDown(1, 0, 30, 1000);
  frame.UserMouseMove(1, 0, -500, 1000);
  frame.UserMouseMove(1, 0, -500, 1000);
  frame.UserMouseUp(1, 0, -500, 1000);
  EXPECT_EQ(frame.Left(), left);
  EXPECT_TRUE(o.redraws.empty());
  EXPECT_FALSE(o.C("ProcessingVLine", 1).Visible());
  // A drag: the third move jumps the frame to the pointer; the release lays the tab out.
  frame.UserMouseMove(0, 0, 30, 1000);
  frame.UserMouseDown(1, 0, 30, 1000);
  frame.UserMouseMove(1, 0, 0, 1000);
  frame.UserMouseMove(1, 0, 0, 1000);
  frame.UserMouseMove(1, 0, -1000, 1000);
  EXPECT_EQ(frame.Left(), left - 1000);
  frame.UserMouseUp(1, 0, 0, 1000);
  EXPECT_EQ(o.redraws, std::vector<int>{1});
  const int H = o.C("sstProcessing").Height();
  const int m = o.sheet.LayoutSteps().State().intGraphicMargin[1];
  EXPECT_EQ(o.C("pctStereonet", 0).Top(), m + 480);
  EXPECT_NEAR(o.C("pctStereonet", 0).Height(), H - 600 - 2 * m, 1);
  // Dragged right until the margin falls below 240: one more move ends the drag at 240.
  frame.UserMouseMove(0, 0, 30, 1000);
  frame.UserMouseDown(1, 0, 30, 1000);
  for (int i = 0; i < 3; ++i) frame.UserMouseMove(1, 0, 3000, 1000);
  frame.UserMouseMove(1, 0, 3000, 1000);
  EXPECT_EQ(o.sheet.LayoutSteps().State().intGraphicMargin[1], 240);
  EXPECT_FALSE(o.sheet.LayoutStepsPart().DraggingOptionFrameBorder());
  frame.UserMouseUp(1, 0, 0, 1000);
  EXPECT_EQ(o.C("pctStereonet", 0).Top(), 720);
}

TEST(ProcessingSheetWindow, GraphicSizeCommandsAndDialog) {
  Opened o;
  o.AtDesignHeight();
  o.Tab(2);
  auto& custom = o.sheet.Ctl<forms::Menu>("mnuGraphicAsCustomSize");
  custom.UserClick();
  frmDialog_GraphicSize& dialog = o.sheet.LayoutStepsPart().GraphicSizeDialog();
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.Caption(), "Graphic Size");
  EXPECT_TRUE(dialog.OptGraphicSize[3]->Value());
  EXPECT_TRUE(o.sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgGraphicSize));
  struct Case {
    int index, top, margin;
  };
  for (Case c : {Case{0, 4000, 120}, {4, 9000, 300}, {2, 6000, 200}}) {
    dialog.OptGraphicSize[static_cast<std::size_t>(c.index)]->UserClick();
    EXPECT_EQ(o.C("fraData").Top(), c.top);
    for (int t = 1; t <= 9; ++t) EXPECT_EQ(o.sheet.LayoutSteps().State().intGraphicMargin[static_cast<std::size_t>(t)], c.margin);
    EXPECT_EQ(o.C("pctRose", 0).Top(), c.margin + 480);
  }
  // "Graphics as Default Size" gives the layout of "Large (def.)".
  dialog.OptGraphicSize[3]->UserClick();
  const int roseLarge = o.C("pctRose", 0).Width();
  dialog.OptGraphicSize[1]->UserClick();
  o.sheet.Ctl<forms::Menu>("mnuGraphicsAsFullSize").UserClick();
  EXPECT_EQ(o.C("fraData").Top(), 6800);
  EXPECT_EQ(o.C("pctRose", 0).Width(), roseLarge);
  dialog.CancelButton.UserClick();
  EXPECT_FALSE(dialog.IsLoaded());
  EXPECT_FALSE(o.sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgGraphicSize));
}

TEST(ProcessingSheetWindow, PBTModeButtonSwitchesTheArrangement) {
  Opened o;
  o.Tab(4);
  o.sheet.LayoutSteps().ResizeTabInterior(false);  // the tab's controls are shown by a pass on their tab
  o.redraws.clear();
  auto& mode = o.sheet.Ctl<forms::CommandButton>("cmdPBTMode");
  const int left = o.C("fraProcessing", 4).Left();
  mode.UserClick();
  EXPECT_EQ(mode.Caption(), "Normal Mode");
  EXPECT_TRUE(o.sheet.LayoutSteps().State().bPBTModeSeparate);
  const int H = o.C("sstProcessing").Height();
  EXPECT_EQ(o.C("fraProcessing", 4).Left(), 120);
  EXPECT_EQ(o.C("fraProcessing", 4).Top(), 2760);
  EXPECT_EQ(o.C("fraProcessing", 4).Height(), H - 3120);
  EXPECT_FALSE(o.C("fraPBT", 0).Visible());
  EXPECT_TRUE(o.C("txtStatResults", 2).Visible());
  EXPECT_FALSE(o.C("cmdStatSubsets", 2).Visible());  // no separation around nuclei yet
  EXPECT_EQ(o.redraws, std::vector<int>{4});
  // Back: the normal arrangement, the side frame right of the main net again.
  mode.UserClick();
  EXPECT_EQ(mode.Caption(), "Separation Mode");
  EXPECT_TRUE(o.C("fraPBT", 0).Visible());
  EXPECT_EQ(o.C("fraProcessing", 4).Left(), left);
  EXPECT_EQ(o.C("fraProcessing", 4).Top(), 360);
  EXPECT_FALSE(o.C("txtStatResults", 2).Visible());
  // After a separation around nuclei the subset controls come with the arrangement.
  o.sheet.PBTNucleiSeparationDone(true);
  mode.UserClick();
  EXPECT_TRUE(o.C("cmdStatSubsets", 2).Visible());
  EXPECT_TRUE(o.C("cmbStatSubsets", 2).Visible());
}

TEST(ProcessingSheetWindow, ShortSubsetLabelsNarrowTheLeftColumn) {
  Opened o;
  EXPECT_FALSE(o.sheet.Ctl<forms::Menu>("mnuEditSwapNodeLabel").Visible());
  o.sheet.Ctl<forms::Menu>("mnuEditSwapNodeLabel").Click();
  EXPECT_EQ(o.C("fraSubsetManager").Width(), 2700);
  EXPECT_EQ(o.sheet.Ctl<forms::Line>("LnLine", 1).X1(), 2665);
  EXPECT_EQ(o.C("fraSolutionManager").Width(), 2700);
  EXPECT_EQ(o.C("fraProcessing", 0).Left(), 120 + 2700 + 120);
  o.sheet.Ctl<forms::Menu>("mnuEditSwapNodeLabel").Click();
  EXPECT_EQ(o.C("fraSubsetManager").Width(), 3200);
  EXPECT_EQ(o.C("fraProcessing", 0).Left(), 120 + 3200 + 120);
}

// Records the order in which forms are brought to the front.
struct FrontRecorder : forms::FormPeer {
  std::vector<std::string>* order;
  explicit FrontRecorder(std::vector<std::string>* o) : order(o) {}
  void Changed(forms::Form& f, forms::Prop what) override {
    if (what == forms::Prop::ZOrder && f.LastZOrder() == 0) order->push_back(f.Name());
  }
};

TEST(ProcessingSheetWindow, DialogsKeptInFrontInTheirOrder) {
  Opened o;
  std::vector<std::string> order;
  FrontRecorder recorder(&order);
  forms::Form options("frmDialog_ProcessingGraphicOptions"), selection("frmDialog_SubsetSelection");
  options.Peer(&recorder);
  selection.Peer(&recorder);
  o.sheet.LayoutStepsPart().GraphicSizeDialog().Peer(&recorder);
  o.sheet.AttachDialog(frmOrvaneProcessingSheet::dlgProcessingGraphicOptions, &options, true);
  o.sheet.AttachDialog(frmOrvaneProcessingSheet::dlgSubsetSelection, &selection, true);
  o.sheet.Ctl<forms::Menu>("mnuGraphicAsCustomSize").UserClick();
  EXPECT_EQ(order, (std::vector<std::string>{"frmDialog_ProcessingGraphicOptions", "frmDialog_SubsetSelection",
                                             "frmDialog_GraphicSize"}));
  // Clicks on the frames and the tab control raise them; nothing while a solution is applied.
  o.Tab(8);
  order.clear();
  o.C("fraMohr").UserMouseDown(1, 0, 10, 10);
  EXPECT_EQ(order.size(), 3u);
  o.sheet.ApplyingSolution(true);
  order.clear();
  o.C("sstProcessing").UserMouseUp(1, 0, 10, 10);
  EXPECT_TRUE(order.empty());
  o.sheet.ApplyingSolution(false);
  // Closed: no longer raised.
  o.sheet.LayoutStepsPart().GraphicSizeDialog().CancelButton.UserClick();
  order.clear();
  o.sheet.RepositionLoadedFormsInFront();
  EXPECT_EQ(order, (std::vector<std::string>{"frmDialog_ProcessingGraphicOptions", "frmDialog_SubsetSelection"}));

  // The graphic options turn to the tab's page; tab 7's page 5 does not turn the worksheet.
  auto& pages = options.Add<forms::TabStrip>("SSTabStereogramOptions");
  pages.Tabs(8);
  pages.Click = [&](int) { o.sheet.LayoutStepsPart().fDialog_ProcessingGraphicOptions_ChangeTab(pages.Tab()); };
  for (auto [tab, page] : {std::pair{7, 5}, {8, 6}, {3, 2}}) {
    o.Tab(tab);
    o.sheet.LayoutSteps().RepositionOptionForm();
    EXPECT_EQ(pages.Tab(), page);
    EXPECT_EQ(o.sheet.CurrentTab(), tab);
  }
  o.sheet.LayoutStepsPart().GraphicSizeDialog().Peer(nullptr);
  options.Peer(nullptr);
  selection.Peer(nullptr);
}

TEST(ProcessingSheetWindow, UnhideAllColumnsPlacesTheGroupHeaders) {
  Opened o;
  o.Tab(4);
  auto& grid = o.sheet.Ctl<forms::Grid>("DataNew");
  grid.ColWidth(3, 0);
  o.sheet.Ctl<forms::Menu>("mnuEditUnhideCols").UserClick();
  EXPECT_EQ(grid.ColWidth(3), 2000);
  EXPECT_EQ(grid.ColWidth(15), 0);
  auto& id = o.sheet.Ctl<forms::TextBox>("txtFGHeader", 0);
  auto& compiled = o.sheet.Ctl<forms::TextBox>("txtFGHeader", 1);
  EXPECT_EQ(id.Left(), grid.Left() + 50);
  EXPECT_EQ(id.Width(), 2975);
  EXPECT_EQ(compiled.Left(), grid.Left() + 3025);
  EXPECT_EQ(compiled.Width(), 3375);
  EXPECT_FALSE(o.sheet.Ctl<forms::TextBox>("txtFGHeader", 3).Visible());  // results at width 0
  EXPECT_EQ(o.sheet.ActiveTitle(), "Results");
  o.Tab(5);
  o.sheet.Ctl<forms::Menu>("mnuEditUnhideCols").UserClick();
  EXPECT_EQ(grid.ColWidth(16), 3000);
  EXPECT_EQ(grid.ColWidth(17), 0);
  EXPECT_TRUE(o.sheet.Ctl<forms::TextBox>("txtFGHeader", 3).Visible());
  // Hide Column(s): the selected columns go to width 0 and the boxes follow.
  grid.Col(5);
  grid.ColSel(11);
  o.sheet.Ctl<forms::Menu>("mnuEditHideCol").UserClick();
  EXPECT_EQ(grid.ColWidth(7), 0);
  EXPECT_FALSE(compiled.Visible());
}

TEST(ProcessingSheetWindow, FloatingBoxesOpenAndDock) {
  Opened o;
  o.Tab(5);
  std::vector<forms::Form*> made;
  o.sheet.LayoutSteps().FloatingBoxMaker([&](ProcessingSheetLayout::Box) {
    auto box = std::make_unique<forms::Form>("frmDialog_DiederOptimisationSeparation");
    box->Move(0, 0, 3912, 1740);
    made.push_back(box.get());
    return box;
  });
  // Off (the default): no box, whatever the height.
  auto& size = o.sheet.LayoutStepsPart().GraphicSizeDialog();
  o.sheet.Ctl<forms::Menu>("mnuGraphicAsCustomSize").UserClick();
  size.OptGraphicSize[0]->UserClick();  // the data pane's top at 4000: a low tab area
  ASSERT_LT(o.C("fraDiederResults").Height(), 5160);
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(o.C("fraDiederDataOptimSep").Visible());
  o.sheet.AllowFloatingFrames(true);
  o.sheet.Move(500, 300);
  size.OptGraphicSize[1]->UserClick();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_TRUE(made[0]->Visible());
  EXPECT_FALSE(o.C("fraDiederDataOptimSep").Visible());
  EXPECT_EQ(made[0]->Left(), 500);
  EXPECT_EQ(made[0]->Top() + made[0]->Height(), 5550);
  // A further pass only raises it, where the user left it.
  made[0]->Move(2000, 2000);
  o.sheet.LayoutSteps().ResizeTabInterior(false);
  EXPECT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->Left(), 2000);
  // The user closes it: the frame docks again, and the next pass floats it out anew.
  made[0]->UserClose();
  EXPECT_TRUE(o.C("fraDiederDataOptimSep").Visible());
  EXPECT_FALSE(o.sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgDiederOptimisationSeparation));
  o.sheet.LayoutSteps().ResizeTabInterior(false);
  EXPECT_EQ(made.size(), 2u);
  // Tall enough again: docked.
  size.OptGraphicSize[4]->UserClick();
  EXPECT_GE(o.C("fraDiederResults").Height(), 5160);
  EXPECT_TRUE(o.C("fraDiederDataOptimSep").Visible());
  EXPECT_FALSE(o.sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgDiederOptimisationSeparation));
  size.CancelButton.UserClick();
}

// ---- Under the Qt backend ------------------------------------------------------------------------

// Pairs laid over one another on purpose: the stress-symbol insets over their nets (P-B-T, right
// dihedron, optimisation, rotations), the header boxes and the cell editor over the grid, the
// progress bar over the solution list (worksheet panes), the tendency switches and the Mohr tab's
// extra button over the graphic at a narrow divider (optimisation tab), the subset legend over the
// Frohlich triangle's column (stereonet tab), the datum-detail labels (shown after a pick, in the
// read-out row).
bool Allowed(const forms::Control& a, const forms::Control& b) {
  auto is = [&](const char* n1, int i1, const char* n2, int i2) {
    return (a.Name() == n1 && a.Index() == i1 && b.Name() == n2 && (i2 < -1 || b.Index() == i2)) ||
           (b.Name() == n1 && b.Index() == i1 && a.Name() == n2 && (i2 < -1 || a.Index() == i2));
  };
  if (is("pctStereonet", 1, "pctStereonet", 2)) return true;
  static const std::set<std::pair<std::string, int>> over = {
      {"pctPBT", 4},         {"pctDiederStereonet", 1}, {"pctShearStereonet", 1}, {"PctRotation", 2},
      {"PctRotation", 3},    {"PgbSolutionProcessing", -1}, {"TxtEdit", -1},       {"chkSmoothing", 0},
      {"chkSmoothing", 1},   {"chkSmoothing", 2},       {"chkSmoothing", 3},       {"chkRose", 10},
      {"chkRose", 13},       {"chkRose", 14},           {"chkRose", 15},           {"cmdShearRegressionCurvesUpdate", 2}};
  for (const forms::Control* c : {&a, &b}) {
    if (c->Name() == "txtFGHeader" || c->Name() == "lblDataDetail") return true;
    if (over.count({c->Name(), c->Index()})) return true;
  }
  return false;
}

bool Overlap(const QRect& a, const QRect& b) {
  const QRect i = a.intersected(b);
  return i.width() > 1 && i.height() > 1;
}

TEST(ProcessingSheetOnScreen, NoControlsOverlapWithinAPaneOnAnyTabAtTwoSizes) {
  QtBackend::InstallForms();
  Opened o;
  QtFormView& view = QtBackend::Attach(o.sheet);
  const QString dir = QDir::current().absoluteFilePath("processing_layout_images");
  QDir().mkpath(dir);
  struct Size {
    const char* name;
    int width, height;
  };
  for (Size size : {Size{"design", 15600, 10545}, Size{"800x600", 12000, 9000}, Size{"large", 24000, 15000}}) {
    o.sheet.UserResize(size.width, size.height);
    for (int tab = 1; tab <= 9; ++tab) {
      o.Tab(tab);
      o.sheet.LayoutSteps().ResizeTabInterior(false);
      view.Sync();
      const QImage image = view.Window()->grab().toImage();
      EXPECT_FALSE(image.isNull());
      image.save(dir + QString("/%1_tab%2.png").arg(size.name).arg(tab));
      std::vector<forms::Control*> shown;
      for (forms::Control* c : o.sheet.Controls()) {
        if (dynamic_cast<forms::Menu*>(c) || dynamic_cast<forms::Line*>(c)) continue;
        QtControlView* v = view.ViewOf(*c);
        if (c->Visible() && v && v->Widget()->isVisible() && v->Widget()->width() > 0 && v->Widget()->height() > 0)
          shown.push_back(c);
      }
      for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
          forms::Control& a = *shown[i];
          forms::Control& b = *shown[j];
          if (a.Container() != b.Container() || a.ContainerTab() != b.ContainerTab() || Allowed(a, b)) continue;
          const QRect ra = view.ViewOf(a)->Widget()->geometry(), rb = view.ViewOf(b)->Widget()->geometry();
          EXPECT_FALSE(Overlap(ra, rb)) << size.name << " tab " << tab << ": " << a.Name() << "(" << a.Index()
                                        << ") and " << b.Name() << "(" << b.Index() << ")";
        }
    }
  }
  o.sheet.UnloadForm();
}

// The right dihedron tab's separation frame holds its last row (the initial subset and the
// used data) whole under the results, and the frame lies whole inside the results frame, at the
// design size and larger, the tab at its default height.
TEST(ProcessingSheetOnScreen, RightDihedronSeparationFrameIsWholeUnderTheResults) {
  QtBackend::InstallForms();
  Opened o;
  QtFormView& view = QtBackend::Attach(o.sheet);
  o.Tab(5);
  for (auto [width, height] : {std::pair{15600, 10545}, {19200, 11400}, {28800, 15600}}) {
    o.sheet.UserResize(width, height);
    o.sheet.LayoutSteps().ResizeTabInterior(false);
    view.Sync();
    ASSERT_TRUE(o.C("fraDiederDataOptimSep").Visible());
    std::vector<std::string> cut;
    for (const std::string& fault : caption_fit::Unreachable(o.sheet))
      for (const char* name : {"fraDiederDataOptimSep", "lblDieder(2", "txtDiederDataInitialSubsetValue",
                               "lblDiederUsedDataRatio", "lblDiederCompatibleData", "lblDiederNonCompatibleData",
                               "cmdDieder", "txtCDTreshold", "vscCDTreshold", "lblDiederTresholdValue"})
        if (fault.find(name) != std::string::npos) {
          cut.push_back(fault);
          break;
        }
    EXPECT_EQ(cut, std::vector<std::string>{}) << width << "x" << height;
  }
  o.sheet.UnloadForm();
}

TEST(ProcessingSheetOnScreen, GraphicSizeDialogOpensWithoutOverlaps) {
  QtBackend::InstallForms();
  Opened o;
  o.sheet.Ctl<forms::Menu>("mnuGraphicAsCustomSize").UserClick();
  frmDialog_GraphicSize& d = o.sheet.LayoutStepsPart().GraphicSizeDialog();
  QtFormView& view = QtBackend::Attach(d);
  view.Sync();
  std::vector<forms::Control*> shown;
  for (forms::Control* c : d.Controls())
    if (c->Visible()) shown.push_back(c);
  EXPECT_EQ(shown.size(), 7u);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QRect ri = view.ViewOf(*shown[i])->Widget()->geometry();
    const QWidget* parent = view.ViewOf(*shown[i])->Widget()->parentWidget();
    EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(ri)) << shown[i]->Name();
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->Container() != shown[j]->Container()) continue;
      EXPECT_FALSE(ri.intersects(view.ViewOf(*shown[j])->Widget()->geometry()))
          << shown[i]->Name() << " / " << shown[j]->Name();
    }
  }
  d.CancelButton.UserClick();
}

}  // namespace

namespace {

// Every value of the P-B-T, right dihedron and optimisation results panels has a title on its
// row to its left, in its own frame: a value alone ("84/", "0.56") tells the user nothing.
TEST(ProcessingSheetWindow, EveryResultValueHasItsTitleOnItsRow) {
  Opened o;
  const std::set<std::string> values = {
      "lblPBTValue",          "lblRawSigma",           "lblOrthogSigma",          "lblNbrPoints",
      "lblCV",                "lblCA",                 "lblDiederRvalue",         "lblDiederRPrimeValue",
      "lblDiederCDmean",      "lblDiederCDSD",         "lblDiederCDmax",          "lblDiederWSMRegimeValue",
      "lblDiederSHmaxValue",  "lblDiederShminValue",   "lblDiederQRValue",        "lblDiederUncValue",
      "lblShearQRValue",      "lblShearSHmaxValue",    "lblShearShminValue",      "lblShearWSMRegimeValue"};
  const std::set<std::string> frames = {"fraPBT", "fraDiederResults", "fraRotationalOptimisation"};
  int checked = 0;
  for (forms::Control* c : o.sheet.Controls()) {
    auto* value = dynamic_cast<forms::Label*>(c);
    if (!value || !value->Visible() || !values.count(value->Name())) continue;
    if (value->Name() == "lblPBTValue" && value->Index() == 19) continue;  // the regime's title
    const forms::Control* box = value->Container();
    if (!box || !frames.count(box->Name())) continue;
    bool titled = false;
    for (forms::Control* t : o.sheet.Controls()) {
      auto* title = dynamic_cast<forms::Label*>(t);
      if (!title || title == value || !title->Visible() || title->Container() != box) continue;
      const bool regimeTitle = title->Name() == "lblPBTValue" && title->Index() == 19;
      if (title->Caption().empty() || (values.count(title->Name()) && !regimeTitle)) continue;
      if (title->Top() == value->Top() && title->Left() + title->Width() <= value->Left()) titled = true;
    }
    EXPECT_TRUE(titled) << value->Name() << "(" << value->Index() << ") has no title on its row";
    ++checked;
  }
  EXPECT_GT(checked, 60);
}

}  // namespace
