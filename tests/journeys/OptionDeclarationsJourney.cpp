// Each kind of declared option through the real widgets: a change of its control reaches the
// option, the worksheet and the engine's parameters; "OK && Save" stores it under its key; a
// reopened window shows it, "Load" brings the stored value back and "Reset" the defaults. The
// general options the same way: their window's controls, the main window, the settings and the
// worksheets.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class OptionDeclarationsJourney : public Journey {
 protected:
  bool Ticked(const forms::Form& f, const char* name, int index = -1) const {
    if (auto* box = qobject_cast<QCheckBox*>(Widget(f, name, index))) return box->isChecked();
    if (auto* option = qobject_cast<QRadioButton*>(Widget(f, name, index))) return option->isChecked();
    ADD_FAILURE() << name << " is neither a check box nor an option button";
    return false;
  }
  QString Shown(const forms::Form& f, const char* name, int index = -1) const {
    if (auto* list = qobject_cast<QComboBox*>(Widget(f, name, index))) return list->currentText();
    if (auto* box = qobject_cast<QLineEdit*>(Widget(f, name, index))) return box->text();
    ADD_FAILURE() << name << " is neither a list nor a text box";
    return {};
  }
  std::string Stored(const char* section, const char* key) const {
    return Services::settings().GetSetting("Orvane", section, key, "absent");
  }
  // A click selects the box's text, so that typing replaces it; Enter then takes it.
  void TypeInto(const forms::Form& f, const char* name, int index, const QString& text) {
    QWidget* box = Widget(f, name, index);
    Click(box);
    Type(text, box);
    Key(Qt::Key_Return, Qt::NoModifier, box);
    Settle(20);
  }
};

TEST_F(OptionDeclarationsJourney, EachKindOfProcessingOptionFollowsItsControlIsStoredAndResets) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  cProcessingShearInterface& e = p->ShearEngine();
  ChooseMenu({"Data", "Processing Options"});
  forms::Form& d = FormNamed("frmDialog_ProcessingOptions");

  // A check box and its twin on the right dihedron's page.
  Click(d, "chkSmoothing", 1);
  EXPECT_TRUE(Ticked(d, "chkSmoothing", 0));
  EXPECT_TRUE(p->Options().Smoothing);
  EXPECT_TRUE(e.Parameters().Options.Smoothing);
  // A pair of option buttons.
  Click(d, "OptSlipSense", 1);
  EXPECT_FALSE(p->Options().UseSlipSense[0]);
  EXPECT_FALSE(e.Parameters().Options.UseSlipSense[0]);
  EXPECT_TRUE(Widget(d, "chKUseSlipSense", 2)->isEnabled());
  // A bar and the box beside it (the up arrow counts up).
  ClickScrollArrow(d, "vscFunctionStep", 2, true);
  EXPECT_EQ(Shown(d, "txtFunctionStep", 2), "3");
  EXPECT_EQ(p->Options().FctExp, 3);
  EXPECT_EQ(e.Parameters().Options.FctExp, 3);
  // A box taken as typed, applied by Enter.
  TypeInto(d, "txtShearIFA", -1, "25");
  EXPECT_FLOAT_EQ(p->Options().ShearIFA, 25.0f);
  EXPECT_FLOAT_EQ(e.Parameters().Options.ShearIFA, 25.0f);
  // A list, chosen with the keyboard.
  auto* functions = qobject_cast<QComboBox*>(Widget(d, "cmbShearFunction"));
  ASSERT_NE(functions, nullptr);
  Key(Qt::Key_Down, Qt::NoModifier, functions);
  Settle(20);
  EXPECT_EQ(functions->currentText(), "F6: Friction MIN ");
  EXPECT_EQ(p->Options().OptimFct, MisfitFunction::FrictionMin);
  EXPECT_EQ(e.Parameters().Options.OptimFct, MisfitFunction::FrictionMin);
  // A box taken on Enter, held in its range, on the statistics page (the worksheet follows).
  ClickTab(d, "SSTabOptions", 1);
  Settle(50);
  TypeInto(d, "txtStatLimitingConeAngle", 0, "95");
  EXPECT_EQ(Shown(d, "txtStatLimitingConeAngle", 0), "89");
  EXPECT_EQ(Shown(d, "txtStatLimitingConeAngle", 1), "89");
  EXPECT_EQ(d.Ctl<forms::VScrollBar>("VscLimitConeAngle", 1).Value(), 89);
  EXPECT_FLOAT_EQ(p->Settings().Stat.LimitAngle, 89.0f);

  Click(d, "cmdOK");
  Settle(20);
  EXPECT_EQ(FindForm("frmDialog_ProcessingOptions"), nullptr);
  struct Case { const char* key; const char* value; };
  for (Case k : {Case{"Smoothing", "True"}, Case{"UseSlipSense", "False"}, Case{"FctExp", "3"}, Case{"ShearIFA", "25"},
                 Case{"OptimFct", "6"}, Case{"LimitAngle", "89"}})
    EXPECT_EQ(Stored("ProcessingOptions", k.key), k.value) << k.key;

  // Reopened on the optimisation page: the controls show the worksheet's options.
  ChooseMenu({"Data", "Processing Options"});
  forms::Form& again = FormNamed("frmDialog_ProcessingOptions");
  ClickTab(again, "SSTabOptions", 4);
  Settle(50);
  EXPECT_TRUE(Ticked(again, "chkSmoothing", 1));
  EXPECT_TRUE(Ticked(again, "OptSlipSense", 1));
  EXPECT_EQ(Shown(again, "txtShearIFA"), "25");
  EXPECT_EQ(Shown(again, "cmbShearFunction"), "F6: Friction MIN ");
  EXPECT_EQ(Shown(again, "txtFunctionStep", 2), "3");
  // "Load" brings back what was stored over a change not saved.
  Click(again, "chKUseSlipSense", 2);
  EXPECT_FALSE(p->Options().UseSlipSense[2]);
  Click(again, "cmdLoad");
  Settle(20);
  EXPECT_TRUE(Ticked(again, "chKUseSlipSense", 2));
  EXPECT_TRUE(p->Options().UseSlipSense[2]);
  EXPECT_TRUE(e.Parameters().Options.UseSlipSense[2]);
  // "Reset": the declared defaults, in the controls, the worksheet and the engine.
  Click(again, "cmdReset");
  Settle(20);
  EXPECT_FALSE(Ticked(again, "chkSmoothing", 1));
  EXPECT_TRUE(Ticked(again, "OptSlipSense", 0));
  EXPECT_EQ(Shown(again, "txtShearIFA"), "16.7");
  EXPECT_EQ(Shown(again, "cmbShearFunction"), "F5: Composite MIN ");
  EXPECT_EQ(Shown(again, "txtFunctionStep", 2), "2");
  const ProcessingOptionValues defaults;
  EXPECT_EQ(p->Options().OptimFct, defaults.OptimFct);
  EXPECT_FLOAT_EQ(e.Parameters().Options.ShearIFA, defaults.ShearIFA);
  EXPECT_EQ(e.Parameters().Options.FctExp, defaults.FctExp);
  EXPECT_TRUE(e.Parameters().Options.UseSlipSense[0]);
  Click(again, "cmdOK");
  Settle(20);
}

TEST_F(OptionDeclarationsJourney, EachKindOfGraphicOptionFollowsItsControlIsStoredAndResets) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  ChooseMenu({"Graphics", "Graphic Options"});
  Settle(50);
  forms::Form& d = FormNamed("frmDialog_ProcessingGraphicOptions");

  ASSERT_TRUE(p->Settings().Net.DisplayDetails);
  Click(d, "chkDisplayDetails");  // a check box
  Settle(20);
  EXPECT_FALSE(p->Settings().Net.DisplayDetails);
  Click(d, "optProjection", 1);  // an option button of a pair
  Settle(20);
  EXPECT_TRUE(p->Settings().Net.PROJECTION);
  auto* insert = qobject_cast<QComboBox*>(Widget(d, "cboInsert"));  // a list
  ASSERT_NE(insert, nullptr);
  ASSERT_EQ(insert->currentText(), "Arrows");
  Key(Qt::Key_Down, Qt::NoModifier, insert);
  Settle(20);
  EXPECT_EQ(insert->currentText(), "F.Mec.");
  EXPECT_EQ(p->Settings().Stress.InsertStressSymbol, 2);
  // Twins on three pages show the one option.
  ClickTab(d, "SSTabStereogramOptions", 3);
  Settle(50);
  const bool histogram = p->Settings().Stress.PlotHistogram;
  Click(d, "chkPBTDisplayControl", 6);
  Settle(20);
  EXPECT_NE(p->Settings().Stress.PlotHistogram, histogram);
  EXPECT_EQ(Ticked(d, "chkShearDisplayControl", 6), !histogram);
  EXPECT_EQ(Ticked(d, "chkDiederDisplayControl", 7), !histogram);

  Click(d, "cmdOK");
  Settle(20);
  EXPECT_EQ(Stored("ProcessingOptions", "DisplayDetails"), "False");
  EXPECT_EQ(Stored("StereoOptions", "Projection"), "True");
  EXPECT_EQ(Stored("ProcessingOptions", "InsertStressSymbol"), "2");

  ChooseMenu({"Graphics", "Graphic Options"});
  Settle(50);
  forms::Form& again = FormNamed("frmDialog_ProcessingGraphicOptions");
  EXPECT_FALSE(Ticked(again, "chkDisplayDetails"));
  EXPECT_TRUE(Ticked(again, "optProjection", 1));
  EXPECT_EQ(Shown(again, "cboInsert"), "F.Mec.");
  // "Load" brings back the stored value over a change neither applied nor saved.
  Click(again, "chkApplyImmediate");
  Click(again, "chkDisplayDetails");
  EXPECT_TRUE(Ticked(again, "chkDisplayDetails"));
  EXPECT_FALSE(p->Settings().Net.DisplayDetails);
  Click(again, "cmdLoad");
  Settle(20);
  EXPECT_FALSE(Ticked(again, "chkDisplayDetails"));
  EXPECT_FALSE(p->Settings().Net.DisplayDetails);
  // "Reset": the defaults, shown and applied.
  Click(again, "cmdReset");
  Settle(20);
  EXPECT_TRUE(Ticked(again, "chkDisplayDetails"));
  EXPECT_TRUE(Ticked(again, "optProjection", 0));
  EXPECT_EQ(Shown(again, "cboInsert"), "F.Mec.") << "Reset keeps the insert";
  EXPECT_TRUE(p->Settings().Net.DisplayDetails);
  EXPECT_FALSE(p->Settings().Net.PROJECTION);
  EXPECT_EQ(p->Settings().Stress.InsertStressSymbol, 2);
  Click(again, "cmdClose");
  Settle(20);
}

// Each kind of general option through the real widgets of its modal window: a check box, a number
// box and an option button reach the main window's options, the settings under their keys and the
// open worksheets; the window reopened shows them.
TEST_F(OptionDeclarationsJourney, EachKindOfGeneralOptionFollowsItsControlIsStoredAndReopens) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  ASSERT_TRUE(Frame().GeneralOptions.UncertaintiesAfterOptim);
  ASSERT_EQ(Frame().GeneralOptions.DisplayTextSize, 0);
  OnModal("General Options", [this](QWidget* w) {
    forms::Form& d = FormNamed("frmDialog_GeneralOptions");
    Click(d, "chkUncertaintiesAfterOptim");  // a check box
    EXPECT_FALSE(Ticked(d, "chkUncertaintiesAfterOptim"));
    QWidget* limit = Widget(d, "txtAutoRefreshLimit");  // a number box: a click selects its text
    Click(limit);
    Type("750", limit);
    Settle(20);
    EXPECT_EQ(Shown(d, "txtAutoRefreshLimit"), "750");
    ClickTab(d, "SSTab1", 1);
    Settle(20);
    Click(d, "chkFilesInSubdirectory");
    ClickButton(w, "OK");
  });
  ChooseMenu({"Tools", "General Options"});  // the worksheet's own Tools menu
  Settle(50);
  EXPECT_FALSE(Frame().GeneralOptions.UncertaintiesAfterOptim);
  EXPECT_EQ(Frame().GeneralOptions.AutoRefreshLimit, 750);
  EXPECT_FALSE(Frame().GeneralOptions.FilesInSubdirectory);
  EXPECT_EQ(Stored("GeneralOptions", "UncertaintiesAfterOptim"), "False");
  EXPECT_EQ(Stored("Startup", "AutoRefreshLimit"), "750");
  EXPECT_EQ(Stored("GeneralOptions", "FilesInSubdirectory"), "False");
  EXPECT_FALSE(p->UncertaintiesAfterOptim());
  EXPECT_EQ(p->AutoRefreshLimit(), 750);
  EXPECT_EQ(sheet.AutoRefreshLimit(), 750);

  // Reopened: the controls show the options in force; an option button of the display page
  // applies at once, the window still open.
  OnModal("General Options", [this](QWidget* w) {
    forms::Form& d = FormNamed("frmDialog_GeneralOptions");
    EXPECT_FALSE(Ticked(d, "chkUncertaintiesAfterOptim"));
    EXPECT_EQ(Shown(d, "txtAutoRefreshLimit"), "750");
    EXPECT_TRUE(Ticked(d, "optDisplayText", 0));
    ClickTab(d, "SSTab1", 4);
    Settle(20);
    Click(d, "optDisplayText", 1);
    Settle(20);
    EXPECT_EQ(Frame().GeneralOptions.DisplayTextSize, 1);
    EXPECT_EQ(Stored("GeneralOptions", "DisplayTextSize"), "1");
    ClickButton(w, "Cancel");
  });
  ChooseMenu({"Tools", "General Options"});  // the worksheet's own Tools menu
  Settle(50);
  EXPECT_EQ(Frame().GeneralOptions.DisplayTextSize, 1);
  EXPECT_EQ(p->DisplayTextSize(), 1);
}

}  // namespace
