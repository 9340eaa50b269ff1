// The processing worksheet's own option controls through the real widgets: the weighting boxes,
// the misfit-function lists, the mean cone angle switches, the tendency boxes and the rose
// controls. A click reaches the option, its twin controls and the engine's parameters; the rose
// controls store their option at once, the others with the options window's "OK && Save"; and a
// worksheet opened again on the file shows what was stored.
#include <cmath>

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "Journey.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "processing/cProcessingSolutions.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class SheetOptionsJourney : public Journey {
 protected:
  bool Ticked(const forms::Form& f, const char* name, int index) const {
    auto* box = qobject_cast<QAbstractButton*>(Widget(f, name, index));
    if (!box) ADD_FAILURE() << name << "(" << index << ") is no button";
    return box && box->isChecked();
  }
  std::string Stored(const char* section, const char* key) const {
    return Services::settings().GetSetting("Orvane", section, key, "absent");
  }
  void CloseAllAndReopen(const std::string& file) {
    OnModal("", [this](QWidget* box) { ClickButton(box, "No"); });
    const auto questions = ModalsSeen().size();
    ChooseMenu({"File", "Close All"});
    Settle(50);
    if (ModalsSeen().size() == questions) ForgetModalSteps();
    ASSERT_TRUE(DataSheets().empty());
    AnswerOpen(file);
    ChooseMenu({"File", "Open"});
    Settle(50);
    ASSERT_EQ(DataSheets().size(), 1u);
    ChooseMenu({"Tools", "Processing Worksheet"});
    Settle(50);
  }
  void ShowTab(frmOrvaneProcessingSheet& p, int tab) {
    ClickTab(p, "sstProcessing", tab);
    Settle(50);
  }
  // The file dialog answered with path and its Open button.
  void AnswerOpen(const std::string& path) {
    OnModal("", [path](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
      d->selectFile(QString::fromStdString(path));
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&') == "Open") {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no Open button";
    });
  }
};

TEST_F(SheetOptionsJourney, EachDeclaredControlTakesItsOptionAndTheWorksheetOpenedAgainShowsIt) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  const std::string file = p->Lifecycle().FilePathName();

  // The weighting, unticked or ticked on the rose tab: every tab's box and the rose engine follow.
  const bool weighted = !p->Options().Weighting;
  ShowTab(*p, 2);
  Click(*p, "chkWeighting", 2);
  Settle(20);
  EXPECT_EQ(p->Options().Weighting, weighted);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(Ticked(*p, "chkWeighting", i), weighted) << i;
  EXPECT_EQ(p->RosesEngine().Options().Weighting, weighted);

  // The misfit function, from the optimisation tab's list and back from the Mohr tab's.
  ShowTab(*p, 6);
  auto* functions = qobject_cast<QComboBox*>(Widget(*p, "cboFct", 0));
  ASSERT_NE(functions, nullptr);
  ASSERT_EQ(p->Options().OptimFct, MisfitFunction::CompositeSineMin);
  Key(Qt::Key_Down, Qt::NoModifier, functions);
  Settle(20);
  EXPECT_EQ(functions->currentText(), "F6");
  EXPECT_EQ(p->Options().OptimFct, MisfitFunction::FrictionMin);
  EXPECT_EQ(p->ShearEngine().Parameters().Options.OptimFct, MisfitFunction::FrictionMin);
  EXPECT_EQ(Text(*p, "cboFct", 1), "F6: Friction\xC2\xB0 MIN ");
  ShowTab(*p, 8);
  auto* mohrFunctions = qobject_cast<QComboBox*>(Widget(*p, "cboFct", 1));
  ASSERT_NE(mohrFunctions, nullptr);
  Key(Qt::Key_Down, Qt::NoModifier, mohrFunctions);
  Settle(20);
  EXPECT_EQ(p->Options().OptimFct, MisfitFunction::ShearStressMin);
  EXPECT_EQ(p->ShearEngine().Parameters().Options.OptimFct, MisfitFunction::ShearStressMin);
  EXPECT_EQ(Text(*p, "cboFct", 0), "F7");

  // The mean cone angle, switched on the statistics tab: the P-B-T tab's switch shows it, the
  // typed angle is off, and the statistics engine keeps the active angles.
  ShowTab(*p, 3);
  ASSERT_FALSE(p->Settings().Stat.AutoLimitAngle);
  Click(*p, "chkAutoLimitConeAngle", 0);
  Settle(20);
  EXPECT_TRUE(p->Settings().Stat.AutoLimitAngle);
  EXPECT_TRUE(Ticked(*p, "chkAutoLimitConeAngle", 1));
  EXPECT_FALSE(Widget(*p, "txtStatLimitingConeAngle", 0)->isEnabled());
  EXPECT_TRUE(p->StatEngine().TabChoices().MeanConeAngle[0]);
  EXPECT_TRUE(p->StatEngine().TabChoices().MeanConeAngle[1]);

  // The tendencies on the optimisation tab: one at most, both of its boxes ticked.
  ShowTab(*p, 6);
  Click(*p, "chkSmoothing", 0);
  Settle(20);
  EXPECT_TRUE(p->Settings().Method.SlipTendency);
  EXPECT_TRUE(p->Ctl<forms::CheckBox>("chkSmoothing", 1).Value() == forms::vbChecked);
  Click(*p, "chkSmoothing", 2);
  Settle(20);
  EXPECT_TRUE(p->Settings().Method.DilationTendency);
  EXPECT_FALSE(p->Settings().Method.SlipTendency);
  EXPECT_FALSE(Ticked(*p, "chkSmoothing", 0));
  EXPECT_EQ(Text(*p, "fraProcessing", 8), "Dilation Tendency");
  Click(*p, "chkSmoothing", 2);
  Settle(20);
  EXPECT_FALSE(p->Settings().Method.DilationTendency);
  EXPECT_EQ(Text(*p, "fraProcessing", 8), "Stereogram");

  // The rose controls: projection, kind, moving-average weighting and aperture, stored at once.
  ShowTab(*p, 2);
  ASSERT_TRUE(p->Settings().Rose.RoseProjection);
  Click(*p, "optRose", 0);
  Settle(20);
  EXPECT_FALSE(p->Settings().Rose.RoseProjection);
  EXPECT_TRUE(p->Ctl<forms::OptionButton>("optRose", 4).Value()) << "the twin follows";
  EXPECT_EQ(Stored("ProcessingOptions", "RoseProjection"), "False");
  Click(*p, "optRose", 3);
  Settle(20);
  EXPECT_TRUE(p->Settings().Rose.RoseType);
  EXPECT_EQ(Stored("ProcessingOptions", "RoseType"), "True");
  EXPECT_TRUE(Widget(*p, "txtRose", 0)->isVisible());
  Click(*p, "chkRose", 1);
  Settle(20);
  EXPECT_TRUE(p->Settings().Rose.RoseMovingAverageWeighting);
  EXPECT_TRUE(Ticked(*p, "chkRose", 0));
  EXPECT_EQ(Stored("ProcessingOptions", "RoseMovingAverageWeighting"), "True");
  const int aperture = p->Settings().Rose.RoseAperture;
  ClickScrollArrow(*p, "vscRoseStep", 0, true);
  Settle(20);
  const int narrower = p->Settings().Rose.RoseAperture;
  EXPECT_EQ(narrower, aperture - 1);
  EXPECT_EQ(Text(*p, "txtRose", 0).toStdString(), std::to_string(narrower));
  EXPECT_EQ(Text(*p, "txtRose", 2).toStdString(), std::to_string(narrower));
  EXPECT_EQ(p->Ctl<forms::VScrollBar>("vscRoseStep", 2).Value(), 36 - narrower);
  EXPECT_EQ(Stored("ProcessingOptions", "RoseAperture"), std::to_string(narrower));
  EXPECT_EQ(p->RosesEngine().Settings().Rose.RoseAperture, narrower);

  // The options window shows the worksheet's values and stores them.
  ChooseMenu({"Data", "Processing Options"});
  Settle(20);
  forms::Form& d = FormNamed("frmDialog_ProcessingOptions");
  EXPECT_EQ(d.Ctl<forms::CheckBox>("chkWeighting").Value() == forms::vbChecked, weighted);
  EXPECT_EQ(d.Ctl<forms::CheckBox>("chkAutoLimitConeAngle", 0).Value(), forms::vbChecked);
  Click(d, "cmdOK");
  Settle(20);
  EXPECT_EQ(Stored("StereoOptions", "Weighting"), weighted ? "True" : "False");
  EXPECT_EQ(Stored("ProcessingOptions", "OptimFct"), "7");
  EXPECT_EQ(Stored("ProcessingOptions", "AutoLimitConeAngle"), "True");

  // Closed and opened again: the worksheet shows every option as it was left.
  CloseAllAndReopen(file);
  p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Options().Weighting, weighted);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(p->Ctl<forms::CheckBox>("chkWeighting", i).Value() == 1, weighted) << i;
  EXPECT_EQ(p->Options().OptimFct, MisfitFunction::ShearStressMin);
  ShowTab(*p, 6);
  EXPECT_EQ(Text(*p, "cboFct", 0), "F7");
  EXPECT_EQ(p->ShearEngine().Parameters().Options.OptimFct, MisfitFunction::ShearStressMin);
  ShowTab(*p, 3);
  EXPECT_TRUE(p->Settings().Stat.AutoLimitAngle);
  EXPECT_TRUE(Ticked(*p, "chkAutoLimitConeAngle", 0));
  EXPECT_TRUE(Ticked(*p, "chkAutoLimitConeAngle", 1));
  ShowTab(*p, 2);
  EXPECT_TRUE(Ticked(*p, "optRose", 0));
  EXPECT_TRUE(Ticked(*p, "optRose", 3));
  EXPECT_TRUE(Ticked(*p, "chkRose", 1));
  EXPECT_EQ(p->Settings().Rose.RoseAperture, narrower);
  EXPECT_EQ(Text(*p, "txtRose", 0).toStdString(), std::to_string(narrower));
}

// The limiting cone angle's bars and boxes and the rose and data-colour boxes, bound from their
// declarations: each click or typed angle reaches the option, every control showing it, the
// engines and the picture; the rose boxes store their keys at once, the angle goes with the
// options window's "OK && Save"; the worksheet opened again shows them.
TEST_F(SheetOptionsJourney, TheAngleAndRoseBoxesFollowTheirDeclarations) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  const std::string file = p->Lifecycle().FilePathName();

  // The statistics tab's bar, one step: both boxes, the P-B-T tab's bar and both engines follow.
  ShowTab(*p, 3);
  const float angle = p->Settings().Stat.LimitAngle;
  const int bar = p->Ctl<forms::VScrollBar>("VscLimitConeAngle", 0).Value();
  ClickScrollArrow(*p, "VscLimitConeAngle", 0, bar < 90);
  Settle(20);
  const float moved = p->Settings().Stat.LimitAngle;
  ASSERT_EQ(std::abs(moved - angle), 1.0f) << "one step of the bar";
  const std::string shown = std::to_string(static_cast<int>(moved));
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0).toStdString(), shown);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 1).toStdString(), shown);
  EXPECT_EQ(p->Ctl<forms::VScrollBar>("VscLimitConeAngle", 1).Value(), static_cast<int>(moved));
  EXPECT_EQ(p->PBTEngine().Settings().Stat.LimitAngle, moved);
  EXPECT_EQ(p->StatEngine().LimitAnglePlanes(), moved) << "the pane takes the angle as its active angle";

  // The P-B-T tab's box, typed beyond the range: Enter holds it at 89 everywhere.
  ShowTab(*p, 4);
  QWidget* box = Widget(*p, "txtStatLimitingConeAngle", 1);
  ASSERT_TRUE(box->isVisible());
  Click(box);
  Type("95", box);
  Key(Qt::Key_Return, Qt::NoModifier, box);
  Settle(20);
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 89.0f);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 1), "89");
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "89");
  EXPECT_EQ(p->Ctl<forms::VScrollBar>("VscLimitConeAngle", 0).Value(), 89);
  EXPECT_EQ(p->PBTEngine().Settings().Stat.LimitAngle, 89.0f);
  // A text that is no number changes nothing.
  Click(box);
  Type("a", box);
  Key(Qt::Key_Return, Qt::NoModifier, box);
  Settle(20);
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 89.0f);

  // The stereonet tab's rose background: drawn at once and stored.
  ShowTab(*p, 1);
  ASSERT_FALSE(p->Settings().Rose.NetRoseBG);
  const QImage plain = Grab(*p, "pctStereonet", 0);
  Click(*p, "chkRose", 2);
  Settle(20);
  EXPECT_TRUE(p->Settings().Rose.NetRoseBG);
  EXPECT_EQ(p->Settings().Rose.NetRoseOrder, 1);
  EXPECT_EQ(Stored("ProcessingOptions", "NetRoseBG"), "True");
  EXPECT_NE(Grab(*p, "pctStereonet", 0), plain) << "the rose is drawn behind the data";

  // The data colour by subset group: every colour box of the worksheet shows it; by Frohlich
  // type then clears it; both stored where the boxes store them.
  Click(*p, "chkRose", 6);
  Settle(20);
  EXPECT_TRUE(p->Settings().Subsets.ColorBySubset);
  for (int i : {6, 8, 9, 10, 14, 17}) EXPECT_EQ(p->Ctl<forms::CheckBox>("chkRose", i).Value(), forms::vbChecked) << i;
  EXPECT_EQ(Stored("StereoOptions", "ColorBySubset"), "True");
  Click(*p, "chkRose", 7);
  Settle(20);
  EXPECT_TRUE(p->Settings().Subsets.ColorByFrohlich);
  EXPECT_FALSE(p->Settings().Subsets.ColorBySubset);
  for (int i : {6, 8, 9, 10, 14, 17}) EXPECT_EQ(p->Ctl<forms::CheckBox>("chkRose", i).Value(), forms::vbUnchecked) << i;
  for (int i : {7, 11, 12, 13, 15, 16}) EXPECT_EQ(p->Ctl<forms::CheckBox>("chkRose", i).Value(), forms::vbChecked) << i;
  EXPECT_EQ(Stored("StereoOptions", "ColorBySubset"), "False");
  EXPECT_EQ(Stored("StereoOptions", "ColorByFrohlich"), "True");

  // The rose tab: by subset shows its order box; the order and the neighbour weighting (moving
  // average) follow, the weighting redraws the rose; each stored.
  ShowTab(*p, 2);
  Click(*p, "optRose", 3);
  Settle(20);
  ASSERT_TRUE(p->Settings().Rose.RoseType);
  ASSERT_FALSE(p->Settings().Rose.RoseMovingAverageWeighting);
  const QImage unweighted = Grab(*p, "pctRose", 0);
  Click(*p, "chkRose", 0);
  Settle(20);
  EXPECT_TRUE(p->Settings().Rose.RoseMovingAverageWeighting);
  EXPECT_TRUE(Ticked(*p, "chkRose", 1)) << "the twin follows";
  EXPECT_TRUE(Widget(*p, "txtRose", 1)->isEnabled());
  EXPECT_EQ(Stored("ProcessingOptions", "RoseMovingAverageWeighting"), "True");
  EXPECT_TRUE(p->RosesEngine().Settings().Rose.RoseMovingAverageWeighting);
  EXPECT_NE(Grab(*p, "pctRose", 0), unweighted) << "the weighted rose is drawn";
  ASSERT_FALSE(Widget(*p, "chkRose", 4)->isVisible());
  Click(*p, "chkRose", 3);
  Settle(20);
  EXPECT_TRUE(p->Settings().Rose.RoseBySubset);
  EXPECT_TRUE(Widget(*p, "chkRose", 4)->isVisible());
  EXPECT_EQ(Stored("ProcessingOptions", "RoseBySubset"), "True");
  Click(*p, "chkRose", 4);
  Settle(20);
  EXPECT_TRUE(p->Settings().Rose.RoseOrder);
  EXPECT_EQ(Stored("ProcessingOptions", "RoseOrder"), "True");
  EXPECT_TRUE(p->RosesEngine().Settings().Rose.RoseOrder);

  // The weighting factor's bar, one step: both boxes and the other bar show the factor, stored
  // with the other bars' values, and the rose is drawn with it.
  const float factor = p->Settings().Rose.RoseWeightingFactor;
  const int factorBar = p->Ctl<forms::VScrollBar>("vscRoseStep", 1).Value();
  const QImage before = Grab(*p, "pctRose", 0);
  ClickScrollArrow(*p, "vscRoseStep", 1, factorBar < 100);
  Settle(20);
  const float weighted = p->Settings().Rose.RoseWeightingFactor;
  EXPECT_NEAR(std::abs(weighted - factor), 0.01f, 1e-5f);
  const std::string factorText = Text(*p, "txtRose", 1).toStdString();
  EXPECT_EQ(factorText, mOrvaneMain::SingleToLocaleString(weighted));
  EXPECT_EQ(Text(*p, "txtRose", 3).toStdString(), factorText);
  EXPECT_EQ(p->Ctl<forms::VScrollBar>("vscRoseStep", 3).Value(), p->Ctl<forms::VScrollBar>("vscRoseStep", 1).Value());
  EXPECT_EQ(Stored("ProcessingOptions", "RoseWeightingFactor"), factorText);
  EXPECT_EQ(Stored("ProcessingOptions", "RoseAperture"), std::to_string(p->Settings().Rose.RoseAperture));
  EXPECT_FLOAT_EQ(p->RosesEngine().Settings().Rose.RoseWeightingFactor, weighted);
  EXPECT_NE(Grab(*p, "pctRose", 0), before);

  // Binned again: the bin size's bar gives its classes to both boxes.
  Click(*p, "optRose", 2);
  Settle(20);
  EXPECT_FALSE(p->Settings().Rose.RoseType);
  EXPECT_TRUE(Ticked(*p, "optRose", 6)) << "the twin follows";
  EXPECT_EQ(Stored("ProcessingOptions", "RoseType"), "False");
  const int bin = p->Settings().Rose.RoseBinSize;
  ClickScrollArrow(*p, "vscRoseStep", 4, bin > 1);
  Settle(20);
  const int binned = p->Settings().Rose.RoseBinSize;
  EXPECT_EQ(std::abs(binned - bin), 1);
  const char* const classes[] = {"2.5 / 5", "  5 / 10", " 10 / 20"};
  const char* const widths[] = {"5", "10", "20"};
  EXPECT_EQ(Text(*p, "txtRose", 4).toStdString(), classes[binned - 1]);
  EXPECT_EQ(Text(*p, "txtRose", 5).toStdString(), widths[binned - 1]);
  EXPECT_EQ(p->Ctl<forms::VScrollBar>("vscRoseStep", 5).Value(), 4 - binned);
  EXPECT_EQ(Stored("ProcessingOptions", "RoseBinSize"), std::to_string(binned));
  EXPECT_EQ(p->RosesEngine().Settings().Rose.RoseBinSize, binned);

  // The options window shows the angle and stores it.
  ChooseMenu({"Data", "Processing Options"});
  Settle(20);
  forms::Form& d = FormNamed("frmDialog_ProcessingOptions");
  EXPECT_EQ(d.Ctl<forms::VScrollBar>("VscLimitConeAngle", 0).Value(), 89);
  Click(d, "cmdOK");
  Settle(20);
  EXPECT_EQ(Stored("ProcessingOptions", "LimitAngle"), "89");

  CloseAllAndReopen(file);
  p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 89.0f);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "89");
  EXPECT_EQ(p->Ctl<forms::VScrollBar>("VscLimitConeAngle", 1).Value(), 89);
  EXPECT_TRUE(p->Settings().Rose.NetRoseBG);
  EXPECT_TRUE(p->Settings().Rose.RoseMovingAverageWeighting);
  EXPECT_TRUE(p->Settings().Rose.RoseBySubset);
  EXPECT_TRUE(p->Settings().Rose.RoseOrder);
  for (int i : {0, 1, 2, 3, 4}) EXPECT_EQ(p->Ctl<forms::CheckBox>("chkRose", i).Value(), forms::vbChecked) << i;
  EXPECT_FLOAT_EQ(p->Settings().Rose.RoseWeightingFactor, weighted);
  EXPECT_EQ(Text(*p, "txtRose", 3).toStdString(), factorText);
  EXPECT_EQ(p->Settings().Rose.RoseBinSize, binned);
  EXPECT_EQ(Text(*p, "txtRose", 4).toStdString(), classes[binned - 1]);
  EXPECT_TRUE(Ticked(*p, "optRose", 2));

  // The graphic options window's rose of lineaments reaches the stereonet tab's box declaring it.
  ShowTab(*p, 1);
  ASSERT_FALSE(p->Settings().Rose.NetRoseLineament);
  ChooseMenu({"Graphics", "Graphic Options"});
  Settle(50);
  forms::Form& graphics = FormNamed("frmDialog_ProcessingGraphicOptions");
  Click(graphics, "chkStereoBG", 2);
  Settle(20);
  EXPECT_TRUE(p->Settings().Rose.NetRoseLineament);
  EXPECT_EQ(p->Ctl<forms::CheckBox>("chkRose", 5).Value(), forms::vbChecked);
  EXPECT_EQ(p->Ctl<forms::CheckBox>("chkRose", 2).Value(), forms::vbChecked) << "the background rose stays";
}

TEST_F(SheetOptionsJourney, ATendencyTakesThePlaceOfTheDataColoursOnTheTabsAndATickBringsThemBack) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  auto shows = [p](int i) { return p->Ctl<forms::CheckBox>("chkRose", i).Value() == forms::vbChecked; };

  // The optimisation tab's subset colour box: the colouring, every box declaring it, stored.
  ShowTab(*p, 6);
  ASSERT_FALSE(p->Settings().Subsets.ColorBySubset);
  Click(*p, "chkRose", 10);
  Settle(20);
  ASSERT_TRUE(p->Settings().Subsets.ColorBySubset);
  for (int i : {6, 8, 9, 10, 14, 17}) EXPECT_TRUE(shows(i)) << i;
  EXPECT_EQ(Stored("StereoOptions", "ColorBySubset"), "True");
  const QImage coloured = Grab(*p, "pctShearStereonet", 0);

  // The slip tendency takes the colours' place on the tabs: their boxes clear, the stereonet
  // tab's box and the stored colouring stay, and the net is drawn in the tendency's colours.
  Click(*p, "chkSmoothing", 0);
  Settle(20);
  EXPECT_TRUE(p->Settings().Method.SlipTendency);
  EXPECT_TRUE(p->Settings().Subsets.ColorBySubset);
  for (int i : {8, 9, 10, 14, 17}) EXPECT_FALSE(shows(i)) << i;
  EXPECT_TRUE(shows(6)) << "the stereonet tab's box shows the colouring in force";
  EXPECT_EQ(Stored("StereoOptions", "ColorBySubset"), "True");
  EXPECT_EQ(Text(*p, "fraProcessing", 8), "Slip Tendency");
  const QImage tendency = Grab(*p, "pctShearStereonet", 0);
  EXPECT_NE(tendency, coloured);

  // A graphic option applied meanwhile leaves the tendency and the cleared boxes as they are.
  ChooseMenu({"Graphics", "Graphic Options"});
  Settle(50);
  Click(FormNamed("frmDialog_ProcessingGraphicOptions"), "chkStereoBG", 2);
  Settle(20);
  EXPECT_TRUE(p->Settings().Method.SlipTendency);
  for (int i : {8, 9, 10, 14, 17}) EXPECT_FALSE(shows(i)) << i;

  // A tick on the tab's box brings the colours back and switches the tendency off.
  ShowTab(*p, 6);
  Click(*p, "chkRose", 10);
  Settle(20);
  EXPECT_FALSE(p->Settings().Method.SlipTendency);
  EXPECT_FALSE(Ticked(*p, "chkSmoothing", 0));
  EXPECT_TRUE(p->Settings().Subsets.ColorBySubset);
  for (int i : {6, 8, 9, 10, 14, 17}) EXPECT_TRUE(shows(i)) << i;
  EXPECT_EQ(Text(*p, "fraProcessing", 8), "Stereogram");
  EXPECT_NE(Grab(*p, "pctShearStereonet", 0), tendency) << "the colours are drawn again";

  // The dilation tendency switched on and off again: the boxes show the colouring once more.
  Click(*p, "chkSmoothing", 2);
  Settle(20);
  EXPECT_TRUE(p->Settings().Method.DilationTendency);
  EXPECT_FALSE(shows(10));
  Click(*p, "chkSmoothing", 2);
  Settle(20);
  EXPECT_FALSE(p->Settings().Method.DilationTendency);
  for (int i : {8, 9, 10, 14, 17}) EXPECT_TRUE(shows(i)) << i;

  // By class from the tab's box: the subset colouring clears; both stored.
  Click(*p, "chkRose", 13);
  Settle(20);
  EXPECT_TRUE(p->Settings().Subsets.ColorByFrohlich);
  EXPECT_FALSE(p->Settings().Subsets.ColorBySubset);
  for (int i : {7, 11, 12, 13, 15, 16}) EXPECT_TRUE(shows(i)) << i;
  for (int i : {6, 8, 9, 10, 14, 17}) EXPECT_FALSE(shows(i)) << i;
  EXPECT_EQ(Stored("StereoOptions", "ColorByFrohlich"), "True");
  EXPECT_EQ(Stored("StereoOptions", "ColorBySubset"), "False");
}

TEST_F(SheetOptionsJourney, APbtSolutionAppliedShowsItsWeightingInTheBoxes) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ShowTab(*p, 4);
  const bool weighed = Ticked(*p, "chkWeighting", 1);

  // A solution defined and recorded on the P-B-T tab keeps the weighting in force.
  OnModal("Definition of a new solution", [this](QWidget* w) { ClickButton(w, "OK"); });
  auto* combo = qobject_cast<QComboBox*>(Widget(*p, "cboSolutions"));
  ASSERT_NE(combo, nullptr);
  combo->setFocus();
  Key(Qt::Key_Down, Qt::NoModifier, combo);
  Settle(50);
  Click(*p, "cmdSolution", 1);
  Settle(20);
  ASSERT_NE(p->Solutions().Solution(1).processParam, "") << p->Solutions().Solution(1).parameters;

  // The weighting changed on the stereonet tab, then the solution applied: the boxes show its
  // weighting again, and a click on one changes it once more.
  ShowTab(*p, 1);
  Click(*p, "chkWeighting", 1);
  Settle(20);
  ASSERT_NE(Ticked(*p, "chkWeighting", 4), weighed);
  ShowTab(*p, 4);
  ASSERT_TRUE(Widget(*p, "cmdSolution", 2)->isVisible());
  Click(*p, "cmdSolution", 2);
  Settle(50);
  for (int i : {1, 4, 5}) EXPECT_EQ(Ticked(*p, "chkWeighting", i), weighed) << i;
  ShowTab(*p, 1);
  Click(*p, "chkWeighting", 1);
  Settle(20);
  for (int i : {1, 4, 5}) EXPECT_NE(Ticked(*p, "chkWeighting", i), weighed) << i;
}

}  // namespace
