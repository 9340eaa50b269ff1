// The re-run entry point by tab, the Tools menu's choice of a tab, the paste of stress
// parameters, and the Mohr diagrams kept in step with the optimisation and the current datum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../engines/ShearSearchSupport.h"
#include "datasheet/DataGridColumns.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingShearCommands.h"
#include "processing/cProcessingTabDriver.h"

namespace {

namespace pg = ProcessingGridColumns;

// Members are built from top to bottom and destroyed in reverse, so the settings store, message
// box and clipboard guards enclose the whole life of the sheet held by fx. Declaring fx above them
// would build the sheet outside the guards.
class Sheet : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  FakeClipboard clipboard;
  ScopedService<Clipboard> clipboardGuard{clipboard};
  processing_test::ProcessingSheetFixture fx;
  // A reference into fx, so it has to stay declared after it.
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  std::vector<std::string> trace;

  Sheet() {
    sheet.Show();
    // The hook is set after the sheet is shown, so calls made by that first display are not
    // recorded. Tests that read the trace clear it just before the action they watch.
    sheet.TabDriverPart().TabRunTrace([this](const std::string& call) { trace.push_back(call); });
  }
  forms::TabStrip& Tabs() { return sheet.Ctl<forms::TabStrip>("sstProcessing"); }
  // Changes the tab from code with the sheet's flag raised, and lowers the flag at once, so that
  // later tab changes in the same test run with it down.
  void Show(int tab) {
    sheet.sstProcessingTabDesactivate(true);
    Tabs().Tab(tab);
    sheet.sstProcessingTabDesactivate(false);
  }
  // Fills the grid with n selected faults made from one fixed tensor. The n given here is the
  // number the tests later expect as the data count, for example 12.
  void Faults(int n) {
    fx.FillSelected(shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), n));
  }
  forms::TextBox& Box(const char* name, int index = -1) { return sheet.Ctl<forms::TextBox>(name, index); }
};

// ---- Re-run and Tools menu ----------------------------------------------------------------------

TEST_F(Sheet, ReRunOfTheOptimisationTabsRenewsTheCountOrKeepsIt) {
  ScopedDecimalSeparator dot(".");
  Faults(12);
  cProcessingShearInterface& e = sheet.ShearEngine();
  // Six passes on one sheet. The engine is set up afresh in each, because the previous
  // TransferData has overwritten part of its state.
  for (int tab : {6, 7, 8})
    for (bool renew : {true, false}) {
      SCOPED_TRACE(std::to_string(tab) + (renew ? " True" : " False"));
      Show(tab);
      // 99 cannot be mistaken for the 12 faults in the grid, so the value read at the end tells a
      // renewed count from a kept one.
      e.InitialDataReset(99);
      ChangeContext(e, [](EngineRunContext& c) { c.AutoRefreshLimit = 1; });
      ChangeSettings(e, [&](EngineSettings& v) {
        v.Net.Declination = 0;
      });
      sheet.AutoRefreshLimit(321);
      // Engine and sheet now differ in both values: limit 1 against 321, declination 0 against 7.
      // Whatever the engine holds after the run shows which side it came from.
      ChangeSettings(sheet, [&](EngineSettings& v) { v.Net.Declination = 7; });
      // The two modes hand over different things. With true the engine ends with limit 321,
      // declination 0 and count 12: context and count renewed, settings kept. With false it ends
      // with 1, 7 and 99: settings passed on, context and count kept.
      EXPECT_TRUE(sheet.TransferData(renew));
      EXPECT_EQ(e.Parameters().Context.AutoRefreshLimit, renew ? 321 : 1);
      EXPECT_EQ(e.Parameters().Settings.Net.Declination, renew ? 0 : 7);
      EXPECT_EQ(e.InitialDataReset(), renew ? 12 : 99) << "the count of this run, or the one kept";
    }
}

TEST_F(Sheet, TheFunctionKeysShowATabThroughTheTabDriver) {
  ScopedDecimalSeparator dot(".");
  Faults(12);
  Show(6);
  // Drops whatever the setup above recorded, so a non-empty trace can only come from the menu
  // click.
  trace.clear();
  sheet.Ctl<forms::Menu>("mnuToolsTab", 7).UserClick();  // F7
  EXPECT_EQ(Tabs().Tab(), 7);
  EXPECT_FALSE(trace.empty()) << "the driver ran";
  trace.clear();
  sheet.Ctl<forms::Menu>("mnuToolsTab", 7).UserClick();
  EXPECT_TRUE(trace.empty()) << "the tab shown already: nothing";
  EXPECT_EQ(sheet.Ctl<forms::Menu>("mnuToolsTab", 7).Shortcut(), "F7");
}

// ---- Paste of stress parameters -----------------------------------------------------------------

TEST_F(Sheet, PastedStressParametersFillTheAxesAndR) {
  ScopedDecimalSeparator comma(",");
  Show(6);
  sheet.Flags().bAutoUpdate = false;
  // One clipboard text and the box texts expected after it. A null s3 is skipped just as a null s2
  // is.
  struct Case {
    const char* clip;
    const char* s1;
    const char* s2;  // nullptr: not checked (made orthogonal to Sigma 1)
    const char* s3;
    const char* r;   // nullptr: R unchanged
  };
  // Values may be parted by tabs alone or by line ends as well, and a trailing tab adds no value.
  // R is read with a comma or a point but shown with the comma. An R outside 0 to 1 ends at the
  // nearer limit: 1.5 gives 1,00 and -0.2 gives 0,00.
  const Case cases[] = {
      {"90\t000\r\n00\t090\r\n00\t000\r\n0,5", "90/000", "00/090", "00/000", "0,50"},  // entered as typed
      {"30\t120", "30/120", nullptr, nullptr, nullptr},
      {"30\t120\t", "30/120", nullptr, nullptr, nullptr},
      {"90\t000\t00\t090\t00\t000\t1.5", "90/000", "00/090", "00/000", "1,00"},
      {"90\t000\t00\t090\t00\t000\t-0.2", "90/000", "00/090", "00/000", "0,00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    Box("txtShearRvalue").Text("0,40");
    // Read back from the box instead of repeating the literal, so the "unchanged" cases compare
    // with what the box really showed.
    const std::string r = Box("txtShearRvalue").Text();
    clipboard.SetText(c.clip);
    // The command is offered while the Sigma 1 box has the focus.
    Box("txtShearSigmaOrient", 2).UserFocus();
    // Box 2 took the focus just before, so this is a real change of focus in every pass, not only
    // in the first.
    Box("txtShearSigmaOrient", 1).UserFocus();
    ASSERT_TRUE(sheet.Ctl<forms::Menu>("mnuEditPasteStressParameters").Visible());
    sheet.Ctl<forms::Menu>("mnuEditPasteStressParameters").UserClick();
    EXPECT_EQ(box.Count(), 0);
    EXPECT_EQ(Box("txtShearSigmaOrient", 1).Text(), c.s1);
    // Compares only the two plunge digits, "90" of "90/000"; the azimuth is checked through the
    // box text alone.
    EXPECT_EQ(sheet.CurrentTensor().AxisText(0).substr(0, 2), std::string(c.s1).substr(0, 2));
    if (c.s2) {
      EXPECT_EQ(Box("txtShearSigmaOrient", 2).Text(), c.s2);
    }
    if (c.s3) {
      EXPECT_EQ(Box("txtShearSigmaOrient", 3).Text(), c.s3);
    }
    EXPECT_EQ(Box("txtShearRvalue").Text(), c.r ? c.r : r);
    EXPECT_EQ(sheet.CurrentTensor().RText(), c.r ? c.r : r);
  }
}

// A pasted R is applied as a typed R entered with Return: S2 moves with it, in the box and in the
// tensor the engine runs on, exactly where the typed value puts it.
TEST_F(Sheet, APastedRIsAppliedAsATypedOne) {
  ScopedDecimalSeparator comma(",");
  Show(6);
  sheet.Flags().bAutoUpdate = false;
  // One value on each side of the 0,50 used as the starting point, so S2 has to move down in one
  // pass and up in the other.
  for (const char* r : {"0,2", "0,85"}) {
    SCOPED_TRACE(r);
    // Typed: the axes pasted alone, then R typed and entered.
    Box("txtShearRvalue").Text("0,50");
    // Return enters the text. The starting R must be applied, not merely shown, before the axes
    // are pasted.
    Box("txtShearRvalue").UserKeyPress(13);
    clipboard.SetText("90\t000\t00\t090\t00\t000");
    sheet.Ctl<forms::Menu>("mnuEditPasteStressParameters").Click();
    Box("txtShearRvalue").UserFocus();
    Box("txtShearRvalue").Text(r);
    Box("txtShearRvalue").UserKeyPress(13);
    const std::string typedS2 = Box("txtShearSigmaMag", 2).Text();
    // A copy, not a reference: the sheet's tensor changes again below, and the comparison needs
    // the typed state.
    const GivenStressTensor typed = sheet.CurrentTensor();
    const std::string typedEngine = sheet.ShearEngine().Tensor().MagnitudeText(1);

    Box("txtShearRvalue").Text("0,50");
    Box("txtShearRvalue").UserKeyPress(13);
    // Proves that going back to 0,50 moved S2 away from the typed result. Without this, the checks
    // below would pass even if the paste did nothing.
    ASSERT_NE(Box("txtShearSigmaMag", 2).Text(), typedS2);
    clipboard.SetText(std::string("90\t000\t00\t090\t00\t000\t") + r);
    sheet.Ctl<forms::Menu>("mnuEditPasteStressParameters").Click();
    EXPECT_EQ(Box("txtShearSigmaMag", 2).Text(), typedS2);
    EXPECT_EQ(sheet.CurrentTensor().MagnitudeText(1), typed.MagnitudeText(1));
    EXPECT_EQ(sheet.CurrentTensor().RText(), typed.RText());
    EXPECT_EQ(sheet.CurrentTensor().RPrimeText(), typed.RPrimeText());
    EXPECT_EQ(sheet.ShearEngine().Tensor().MagnitudeText(1), typedEngine);
  }
}

TEST_F(Sheet, AClipboardThatHoldsNoStressParametersChangesNothing) {
  ScopedDecimalSeparator comma(",");
  Show(6);
  sheet.Flags().bAutoUpdate = false;
  // A valid paste first, so the boxes hold a known orientation that a partly applied bad paste
  // would disturb.
  clipboard.SetText("60\t045");
  sheet.Ctl<forms::Menu>("mnuEditPasteStressParameters").Click();
  struct Case {
    const char* clip;
    bool message;
  };
  // The three texts without a tab are ignored silently. The three with tabs are refused with one
  // message: eight values where seven is the most, a value that is not a number, and an empty
  // field between two tabs.
  const Case cases[] = {{"45 135", false},
                        {"4", false},
                        {"", false},
                        {"90\t000\t00\t090\t00\t000\t0.5\t9", true},
                        {"30\tabc", true},
                        {"30\t\t120", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    box.Reset();
    const GivenStressTensor before = sheet.CurrentTensor();
    std::vector<std::string> boxes;
    // Boxes 1 to 3 go to indexes 0 to 2 and R to index 3, which is why the check below reads i - 1
    // and then 3.
    for (int i = 1; i <= 3; ++i) boxes.push_back(Box("txtShearSigmaOrient", i).Text());
    boxes.push_back(Box("txtShearRvalue").Text());
    clipboard.SetText(c.clip);
    sheet.Ctl<forms::Menu>("mnuEditPasteStressParameters").Click();
    EXPECT_EQ(box.Count(), c.message ? 1 : 0);
    EXPECT_EQ(sheet.CurrentTensor(), before);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Box("txtShearSigmaOrient", i).Text(), boxes[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(Box("txtShearRvalue").Text(), boxes[3]);
  }
}

// ---- Mohr diagrams ------------------------------------------------------------------------------

// Pixels of a colour (or, with other, of any other colour).
int Pixels(forms::PictureBox& p, int colour, bool other = false) {
  ::Picture& s = p.Surface();
  int n = 0;
  // The control's size is turned into a pixel count here; FromPixelX and FromPixelY then turn each
  // pixel back into the surface's own units for Point.
  const int w = static_cast<int>(p.Width() / 15), h = static_cast<int>(p.Height() / 15);
  for (int x = 0; x < w; x += 1)
    for (int y = 0; y < h; y += 1) n += (s.Point(s.FromPixelX(x), s.FromPixelY(y)) == colour) != other;
  return n;
}

int RedPixels(forms::PictureBox& p) {
  ::Picture& s = p.Surface();
  int n = 0;
  const int w = static_cast<int>(p.Width() / 15), h = static_cast<int>(p.Height() / 15);
  // Red sits in the low byte of these colours, so pure red is 0xFF. The match is exact, and
  // blended shades are not counted.
  for (int x = 0; x < w; x += 1)
    for (int y = 0; y < h; y += 1) n += s.Point(s.FromPixelX(x), s.FromPixelY(y)) == 0xFF;
  return n;
}

// The Mohr tab's diagram and net, hidden on the optimisation tab, are drawn as the tab comes up,
// with the tensor of the last optimisation.
TEST_F(Sheet, EveryOptimisationLeavesItsAxesInTheCurrentTensorAndTheMohrTabDrawn) {
  ScopedDecimalSeparator dot(".");
  Faults(12);
  Tabs().UserSelectTab(6);
  cProcessingShearInterface& e = sheet.ShearEngine();
  cProcessingMohrInterface& m = sheet.MohrEngine();
  sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).UserClick();
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(sheet.CurrentTensor().AxisText(k), e.Tensor().AxisText(k)) << k;
    // The Mohr engine's axes are formatted to text first, because the shear engine's are compared
    // as text.
    EXPECT_EQ(stress_text::Axis(m.Tensor().Axes[k], 0), e.Tensor().AxisText(k)) << k;
  }
  auto& mohr = sheet.Ctl<forms::PictureBox>("pctMohr");
  auto& net = sheet.Ctl<forms::PictureBox>("pctShearStereonet", 2);
  // Both pictures are wiped to plain white and checked to be empty, so any other colour found
  // after the tab change was drawn by it.
  for (forms::PictureBox* p : {&mohr, &net}) {
    p->Surface().AutoRedraw(true);
    p->Surface().BackColor(0xFFFFFF);
    p->Surface().Cls();
    ASSERT_EQ(Pixels(*p, 0xFFFFFF, true), 0);
  }
  Tabs().UserSelectTab(8);
  EXPECT_GT(Pixels(mohr, 0xFFFFFF, true), 0) << "the Mohr diagram was not drawn";
  EXPECT_GT(Pixels(net, 0xFFFFFF, true), 0) << "the Mohr tab's net was not drawn";
  EXPECT_EQ(m.MohrPicture(), &sheet.Ctl<forms::PictureBox>("pctMohr"));
  EXPECT_EQ(m.DisplayTab(), "MohrTab");
  EXPECT_EQ(m.StereoPicture(), &sheet.Ctl<forms::PictureBox>("pctShearStereonet", 2));
  EXPECT_EQ(m.DataCount(), 12);

  // The Mohr tab's redraw, whatever its index.
  m.InitialiseMohrPicture("OptimTab", sheet.Ctl<forms::PictureBox>("pctRegression", 4));
  // The engine was just pointed at the small diagram of another tab, so the redraw has to point it
  // back to pctMohr by itself, even when given 3.
  sheet.ShearCommandsPart().oProcessingShearInterface_RefreshMohr(3);
  EXPECT_EQ(m.MohrPicture(), &sheet.Ctl<forms::PictureBox>("pctMohr"));
}

TEST_F(Sheet, TheCurrentDatumIsMarkedOnTheMohrDiagramsOnlyWhenSelected) {
  ScopedDecimalSeparator dot(".");
  Faults(12);
  Tabs().UserSelectTab(6);
  auto& mohr = sheet.Ctl<forms::PictureBox>("pctMohr");
  auto& small = sheet.Ctl<forms::PictureBox>("pctRegression", 4);
  const int row = fx.FirstDataRow() + 2;
  // Counted before any mark is drawn; the last check on this diagram expects exactly this number
  // again.
  const int drawn = Pixels(mohr, 0xFFFFFF, true);
  ASSERT_GT(drawn, 0);
  fx.grid.Row(row);
  sheet.ShearCommandsPart().oProcessingShearInterface_HighlightDataOnMohrCircle();
  const int marked = RedPixels(mohr), markedSmall = RedPixels(small);
  EXPECT_GT(marked, 0);
  EXPECT_GT(markedSmall, 0);
  // Not selected: the marks are cleared and none is drawn.
  fx.grid.TextMatrix(row, pg::colSelected, "False");
  sheet.ShearCommandsPart().oProcessingShearInterface_HighlightDataOnMohrCircle();
  // Fewer red pixels, not zero, so the check also holds if the drawing has red of its own.
  EXPECT_LT(RedPixels(mohr), marked);
  EXPECT_LT(RedPixels(small), markedSmall);
  EXPECT_EQ(Pixels(mohr, 0xFFFFFF, true), drawn) << "the diagram stays, only the marks go";

  // The Mohr engine's pick marks the current datum on the result net.
  auto& net = sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0);
  // Selected again, since the part above left the row unticked and an unticked datum gets no mark.
  fx.grid.TextMatrix(row, pg::colSelected, "True");
  sheet.ShearCommandsPart().oProcessingMohrInterface_HighlightDataOnShearNet();
  const int onNet = RedPixels(net);
  EXPECT_GT(onNet, 0);
  fx.grid.TextMatrix(row, pg::colSelected, "False");
  sheet.ShearCommandsPart().oProcessingMohrInterface_HighlightDataOnShearNet();
  EXPECT_LT(RedPixels(net), onNet);
}

}  // namespace
