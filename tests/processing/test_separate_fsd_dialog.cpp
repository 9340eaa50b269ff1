// The stress-separation dialog driven as a user drives it: its parameter boxes, criteria, tensor
// rows and events, then shown by the Qt backend.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/frmLoadTensor.h"
#include "support/CaptionExceptions.h"
#include "support/CaptionFit.h"
#include "support/TempFolder.h"
#include "support/EditSolution.h"

namespace {

// The dialog opened as the worksheet opens it, every event written down in order.
struct Opened {
  // Declared before the dialog so that the dot is already in force when the dialog is built and
  // writes its number texts, and stays so until the dialog is destroyed.
  ScopedDecimalSeparator dot{"."};
  frmDialog_SeparateFSD d;
  std::vector<std::string> events;
  // A value of -1 means the matching event has not been raised, since the solution and row numbers
  // used by the tests start at 0.
  int refreshed = -1, updated = -1, appliedIndex = -1, appliedSolution = -1;
  std::vector<int> assessed;
  frmDialog_SeparateFSD::SubsetStressTable applied;

  // The handlers are attached first, so an event raised by the setup itself would be recorded too.
  // Several tests compare the whole list without clearing it and so rely on setting properties,
  // filling the lists and showing the dialog to raise nothing.
  explicit Opened(int nSolutions = 0, const std::string& rejected = "9") {
    // The flag becomes part of the recorded text: Apply(True) asks for the Mohr diagram alone,
    // Apply(False) for the full processing.
    d.Apply = [this](bool& mohr) { events.push_back(mohr ? "Apply(True)" : "Apply(False)"); };
    d.FormUnloaded = [this] { events.push_back("FormUnloaded"); };
    // The table arrives by reference, so a copy is kept for the checks made after the event has
    // returned.
    d.ApplyTensors = [this](int& n, frmDialog_SeparateFSD::SubsetStressTable& t) {
      events.push_back("ApplyTensors(" + std::to_string(n) + ")");
      applied = t;
    };
    d.AssessIndexes = [this](int&, std::vector<int>& idx) {
      events.push_back("AssessIndexes");
      assessed = idx;
    };
    // The row number and the solution number are kept apart, because a row may show any recorded
    // solution.
    d.ApplyCurrentTensor = [this](int& k, frmDialog_SeparateFSD::SubsetStressTable&, std::vector<int>&, int& s) {
      events.push_back("ApplyCurrentTensor");
      appliedIndex = k;
      appliedSolution = s;
    };
    d.RefreshSolution = [this](int& s) {
      events.push_back("RefreshSolution(" + std::to_string(s) + ")");
      refreshed = s;
    };
    d.UpdateSolutionInProcessingSheet = [this](int& s) {
      events.push_back("UpdateSolutionInProcessingSheet(" + std::to_string(s) + ")");
      updated = s;
    };
    d.MisfitFunction("F5");
    d.ShearCOH(0);
    d.shearFctMax(30);
    d.ShearIFA(16.7f);
    d.IndexRejectedData(rejected);
    d.FctVariabilityPercent(5);
    // Number 0 stands for all slip senses together and starts off; 1 to 3 are the single senses
    // and start ticked.
    for (int i = 0; i <= 3; ++i) d.UseSlipSense(i, i != 0);
    d.nSolutions(nSolutions);
    // Each text starts with the method, followed by three axes as plunge/azimuth and two ratios.
    // The method word reappears in brackets in the solution lists, the first axis in lblSigma1 and
    // the ratios in lblRpsd and lblReps.
    const char* const params[] = {"ROptim  85/123  03/271  04/001  0.50  0.10",
                                  "PBT     10/020  30/040  50/060  0.30  0.70",
                                  "Dieder  70/010  10/110  15/210  0.60  0.30"};
    const char* const names[] = {"Current solution", "first", "second"};
    // Solution 0 is the current one, so nSolutions of 2 fills entries 0, 1 and 2. The second limit
    // guards the three-element arrays: a test asking for 4 solutions leaves 3 and 4 as the dialog
    // made them.
    for (int i = 0; i <= nSolutions && i < 3; ++i) {
      d.Solution(i, {names[i], params[i], "", "", std::string("comment ") + names[i], ""});
    }
    // The lists are built from the solutions, so this has to follow the loop above.
    d.LoadSolutionCombo();
    d.Show();
  }
  forms::TextBox& Box(const char* name) { return d.Ctl<forms::TextBox>(name); }
  // Selecting the whole text first makes the typed characters replace it instead of being added to
  // it.
  void Type(forms::TextBox& box, const std::string& text) {
    box.UserSelect(0, static_cast<int>(box.Text().size()));
    box.UserType(text);
  }
  // The default index of -1 is for a control that stands alone; members of a control array are
  // asked for by their index.
  forms::CommandButton& Button(const char* name, int index = -1) { return d.Ctl<forms::CommandButton>(name, index); }
  forms::ComboBox& Combo(const char* name, int index = -1) { return d.Ctl<forms::ComboBox>(name, index); }
  std::string Value(const char* label, int row) { return d.Ctl<forms::Label>(label, row).Caption(); }
};

TEST(SeparateFSDDialog, TypingIsLimitedAndWaitsForEnterApplyOrOK) {
  Opened o;
  EXPECT_EQ(o.d.Caption(), "Process fault-slip data and separate into Subsets");
  EXPECT_FALSE(o.d.cmdApply.Enabled());
  // A typed 75 is cut to the largest friction angle, 60, and the property follows at once. Apply
  // becomes available, but nothing is applied until the user confirms.
  o.Type(o.d.txtShearIFA, "75");
  EXPECT_EQ(o.d.txtShearIFA.Text(), "60");
  EXPECT_EQ(o.d.ShearIFA(), 60.0f);
  EXPECT_TRUE(o.d.cmdApply.Enabled());
  EXPECT_TRUE(o.events.empty());
  o.Type(o.d.txtShearFctMax, "500");
  EXPECT_EQ(o.d.txtShearFctMax.Text(), "180");
  EXPECT_TRUE(o.events.empty());
  // Enter confirms: in Real Time friction and cohesion redraw the Mohr diagram only.
  struct Enter {
    const char* box;
    const char* event;
  };
  // Friction and cohesion expect the flag True, the two misfit limits False. The list is cleared
  // for each box so that exactly one event per Enter is proved.
  for (const Enter& e : {Enter{"txtShearCOH", "Apply(True)"}, Enter{"txtShearIFA", "Apply(True)"},
                         Enter{"txtShearFctMax", "Apply(False)"}, Enter{"txtMisfitAngleMax", "Apply(False)"}}) {
    o.events.clear();
    o.Box(e.box).UserType("\r");
    EXPECT_EQ(o.events, std::vector<std::string>{e.event}) << e.box;
  }
  // Without Real Time Enter only offers Apply; Apply and OK raise it once.
  o.d.chkApplyImmediate.UserClick();
  // Cleared after the click on the check box, so that the list holds just what the button and
  // Enter raise.
  o.events.clear();
  // The button raises the one Apply(False) seen below; the Enter that follows adds no event but
  // makes the button available again.
  o.d.cmdApply.UserClick();
  o.Box("txtShearCOH").UserType("\r");
  EXPECT_EQ(o.events, std::vector<std::string>{"Apply(False)"});
  EXPECT_TRUE(o.d.cmdApply.Enabled());
  o.d.cmdOK.UserClick();
  // OK applies first because the Enter above left a change waiting, and then closes. With nothing
  // waiting it raises FormUnloaded alone, as the closing test shows.
  EXPECT_EQ(o.events, (std::vector<std::string>{"Apply(False)", "Apply(False)", "FormUnloaded"}));
}

TEST(SeparateFSDDialog, PropertiesClampWhatTheOwnerSets) {
  Opened o;
  // The property allows up to 360, whereas typing into the box stops at 180; a change to one limit
  // does not carry over to the other.
  o.d.shearFctMax(500);
  EXPECT_EQ(o.d.txtShearFctMax.Text(), "360");
  o.d.shearFctMax(-2);
  EXPECT_EQ(o.d.txtShearFctMax.Text(), "0");
  o.d.ShearIFA(70);
  EXPECT_EQ(o.d.txtShearIFA.Text(), "60");
  o.d.ShearCOH(12.5f);
  EXPECT_EQ(o.d.txtShearCOH.Text(), "12.5");
  struct Percent {
    int set, value;
  };
  // Zero is a special case and becomes 10, while a negative value becomes 0 and anything above 20
  // becomes 20.
  for (const Percent& p : {Percent{0, 10}, Percent{7, 7}, Percent{25, 20}, Percent{-3, 0}}) {
    o.d.FctVariabilityPercent(p.set);
    // The property, the bar and the label show one value, so all three are compared after each
    // setting.
    EXPECT_EQ(o.d.FctVariabilityPercent(), p.value) << p.set;
    EXPECT_EQ(o.d.VscPercent.Value(), p.value);
    EXPECT_EQ(o.d.lblPercent.Caption(), std::to_string(p.value));
  }
  EXPECT_TRUE(o.events.empty());
  // Setting the slip senses from outside applies nothing; the user's choice does.
  o.d.UseSlipSense(0, true);
  // While all slip senses are in use the single check boxes are locked. The option chosen next
  // unlocks them, turns sense 0 off and, as a user's action in Real Time, applies once.
  EXPECT_FALSE(o.d.Ctl<forms::CheckBox>("chKUseSlipSense", 1).Enabled());
  EXPECT_TRUE(o.events.empty());
  o.d.Ctl<forms::OptionButton>("OptSlipSense", 1).UserClick();
  EXPECT_TRUE(o.d.Ctl<forms::CheckBox>("chKUseSlipSense", 1).Enabled());
  EXPECT_FALSE(o.d.UseSlipSense(0));
  EXPECT_EQ(o.events, std::vector<std::string>{"Apply(False)"});
}

// On screen: a slip sense, the percentage bar and a parameter box the user changes are taken, the
// first two applied at once in real time, the box offering Apply until Enter; the worksheet writing
// its values into the open window changes what the window shows and holds, and runs nothing.
TEST(SeparateFSDDialog, OnScreenTheUsersChangesActAndTheWorksheetsValuesRunNothing) {
  // The Qt forms are installed before the dialog is made, and the view is attached once it has
  // been shown.
  QtBackend::InstallForms();
  Opened o;
  QtFormView& view = QtBackend::Attach(o.d);
  // Pending changes are passed to the widgets and their events handled before a widget is handed
  // out, so a check never reads a state from before the last step.
  auto widget = [&](const forms::Control& c) {
    view.Sync();
    QApplication::processEvents();
    return view.ViewOf(c)->Widget();
  };
  // On the box of a check or an option, as a user clicks it.
  auto click = [&](const forms::Control& c) {
    QWidget* w = widget(c);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    QApplication::processEvents();
  };
  auto& sense2 = o.d.Ctl<forms::CheckBox>("chKUseSlipSense", 2);
  auto& allSenses = o.d.Ctl<forms::OptionButton>("OptSlipSense", 0);
  struct Case {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> events;
    bool applyOffered, sense2, allSenses;
    // A positive number is the exact percentage expected, 0 means unchanged by the step, and -1
    // means it must have changed, without saying to what.
    int percent;
    float friction;
  };
  // The cases run on one dialog and build on each other, so their order matters: the friction of
  // 20 written in the fifth is still expected in the eighth, and the 8 % lasts until the user
  // steps the bar. Inserting a case means checking the expected state of those after it.
  const Case cases[] = {
      {"the worksheet writes slip sense 2 off", [&] { o.d.UseSlipSense(2, false); }, {}, false, false, false, 5, 16.7f},
      {"the worksheet writes all slip senses", [&] { o.d.UseSlipSense(0, true); }, {}, false, false, true, 5, 16.7f},
      {"the worksheet writes the chosen slip senses", [&] { o.d.UseSlipSense(0, false); }, {}, false, false, false, 5, 16.7f},
      {"the worksheet writes 8 %", [&] { o.d.FctVariabilityPercent(8); }, {}, false, false, false, 8, 16.7f},
      {"the worksheet writes a friction of 20", [&] { o.d.ShearIFA(20); }, {}, false, false, false, 8, 20},
      {"the user ticks slip sense 2", [&] { click(sense2); }, {"Apply(False)"}, false, true, false, 8, 20},
      {"the user chooses all slip senses", [&] { click(allSenses); }, {"Apply(False)"}, false, true, true, 8, 20},
      {"the user steps the bar", [&] { QTest::keyClick(widget(o.d.VscPercent), Qt::Key_Down); }, {"Apply(False)"}, false, true, true, -1, 20},
      {"the user types a friction of 25",
       [&] {
         // The old "20" is selected so that the keys replace it. Typing raises no event and just
         // offers Apply, unlike the slip senses and the bar.
         o.d.txtShearIFA.UserSelect(0, static_cast<int>(o.d.txtShearIFA.Text().size()));
         QTest::keyClicks(widget(o.d.txtShearIFA), "25");
       },
       {}, true, true, true, 0, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    o.events.clear();
    // Taken before the step, because the cases marked 0 and -1 are judged against it.
    const int before = o.d.FctVariabilityPercent();
    c.act();
    QApplication::processEvents();
    EXPECT_EQ(o.events, c.events);
    EXPECT_EQ(o.d.cmdApply.Enabled(), c.applyOffered);
    EXPECT_EQ(o.d.UseSlipSense(2), c.sense2);
    // The dialog's own value and the real widget's tick are checked separately, as one could
    // change without the other.
    EXPECT_EQ(static_cast<QAbstractButton*>(widget(sense2))->isChecked(), c.sense2);
    EXPECT_EQ(o.d.UseSlipSense(0), c.allSenses);
    EXPECT_EQ(static_cast<QAbstractButton*>(widget(allSenses))->isChecked(), c.allSenses);
    if (c.percent > 0)
      EXPECT_EQ(o.d.FctVariabilityPercent(), c.percent);
    else if (c.percent < 0)
      EXPECT_NE(o.d.FctVariabilityPercent(), before) << "a step";
    else
      EXPECT_EQ(o.d.FctVariabilityPercent(), before) << "no step";
    // Whatever moved the percentage, the bar and its label must agree with the property.
    EXPECT_EQ(o.d.VscPercent.Value(), o.d.FctVariabilityPercent());
    EXPECT_EQ(o.d.lblPercent.Caption(), std::to_string(o.d.FctVariabilityPercent()));
    EXPECT_FLOAT_EQ(o.d.ShearIFA(), c.friction);
  }
  o.d.UnloadForm();
}

TEST(SeparateFSDDialog, ClosingRaisesFormUnloadedOnceWhicheverWay) {
  // Each way of closing gets a dialog of its own, since a dialog that has been closed can't be
  // closed a second time in another way.
  for (const char* way : {"cmdOK", "CmdCancel", "cmdClose", "close box"}) {
    Opened o;
    if (std::string(way) == "close box")
      o.d.UserClose();
    else
      o.Button(way).UserClick();
    // Comparing the whole list proves two things: the event is raised once, and no Apply comes
    // with it when nothing was changed.
    EXPECT_EQ(o.events, std::vector<std::string>{"FormUnloaded"}) << way;
    // The dialog object belongs to Opened and outlives its closing, so its state can still be
    // asked.
    EXPECT_FALSE(o.d.IsLoaded());
  }
}

TEST(SeparateFSDDialog, CriteriaAndIndexListsHandTheirChoicesOn) {
  Opened o;
  const char* const entries[] = {"Misfit function        F5", "Misfit Angle            Alpha",
                                 "Friction Angle         Phi", "Normal stress mag.  Nmag",
                                 "Shear stress mag.   Tmag"};
  ASSERT_EQ(o.d.cboSeparation.ListCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(o.d.cboSeparation.List(i), entries[i]);
  EXPECT_EQ(o.d.txtLimitValue.Text(), "30");
  EXPECT_EQ(o.d.MisfitIndex, (std::vector<int>{1, 2}));
  EXPECT_EQ(o.d.FractureTypeIndex, (std::vector<int>{0, 1, 2, 3, 4, 5, 0}));
  // The seventh entry is the index for rejected data, here 9 from the text given to Opened; the
  // first six are simply 0 to 5.
  EXPECT_EQ(o.d.subsetIndex, (std::vector<int>{0, 1, 2, 3, 4, 5, 9}));
  EXPECT_EQ(o.d.SSTab1.Tab(), 2);
  EXPECT_EQ(o.d.Label6.Caption(), "Apply only to selected subsets");
  EXPECT_FALSE(o.d.Frame8.Visible());

  // The misfit limit typed here is what the limit box takes over when the Alpha criterion is
  // chosen, so 25 must appear in both the text and the number.
  o.Type(o.d.txtMisfitAngleMax, "25");
  o.d.cboSeparation.UserSelect(1);
  EXPECT_EQ(o.d.lblLabel2.Caption(), "Set Minor Index to:    For data with Alpha ");
  EXPECT_EQ(o.d.txtLimitValue.Text(), "25");
  EXPECT_EQ(o.d.sngLimitValue, 25.0f);
  // Choosing the normal stress entry leaves the limit box alone, so the 7 typed for the criterion
  // before stays.
  o.Type(o.d.txtLimitValue, "7");
  o.d.cboSeparation.UserSelect(3);
  EXPECT_EQ(o.d.txtLimitValue.Text(), "7");

  // The first page shows the frame with the choice of data; the page the dialog opens on hides it
  // and names the selected subsets instead.
  o.d.SSTab1.UserSelectTab(0);
  EXPECT_EQ(o.d.Label6.Caption(), "Apply to");
  EXPECT_TRUE(o.d.Frame8.Visible());
  o.d.Ctl<forms::OptionButton>("optApplyToSubsetSelection", 1).UserClick();
  o.d.Ctl<forms::OptionButton>("optApplyToDataSelection", 0).UserClick();
  o.Combo("cmbMisfitIndex", 1).UserSelect(0);  // "X"
  // The starting values are the opposite of what is expected, so the checks fail if the event is
  // not raised.
  bool subsets = true, data = false;
  int parameter = -1;
  float limit = 0;
  std::vector<int> indexes;
  o.d.AssessMisfitResolvedStress = [&](bool& s, bool& dd, int& p, float& l, std::vector<int>& i) {
    subsets = s, data = dd, parameter = p, limit = l, indexes = i;
  };
  // Button 0 hands over the misfit choices, button 1 further down the fracture types.
  o.d.Ctl<forms::CommandButton>("cmdSetIndex", 0).UserClick();
  EXPECT_FALSE(subsets);
  EXPECT_TRUE(data);
  // The parameter is the position in the criteria list: entry 3 is the normal stress.
  EXPECT_EQ(parameter, 3);
  EXPECT_EQ(limit, 7.0f);
  // "X" is handed over as -1. It was chosen in the second list, so the first index keeps its 1.
  EXPECT_EQ(indexes, (std::vector<int>{1, -1}));

  // The list's number is the place in the result: entry 8, which reads "7", lands in place 3 and
  // the other places keep their first values.
  o.Combo("cmbFractureTypeIndex", 3).UserSelect(8);  // "7"
  o.d.AssessFractureType = [&](bool&, bool&, std::vector<int>& i) { indexes = i; };
  o.d.Ctl<forms::CommandButton>("cmdSetIndex", 1).UserClick();
  EXPECT_EQ(indexes, (std::vector<int>{0, 1, 2, 7, 4, 5, 0}));
}

TEST(SeparateFSDDialog, RowsFollowTheNumberOfSubsetsAndTheRecordedSolutions) {
  struct Case {
    int nSolutions, chosen, rows;
  };
  // The choice at position n asks for n + 1 subsets, but there are never more rows than the
  // recorded solutions plus the current one. Position 4 asks for 5 and gets 3 with two recorded;
  // position 2 without any recorded gets 1; position 1 asks for 2 and gets 2.
  for (const Case& c : {Case{0, 2, 1}, Case{2, 4, 3}, Case{2, 1, 2}}) {
    Opened o(c.nSolutions);
    o.d.cboSubsets.UserSelect(c.chosen);
    EXPECT_EQ(o.d.Subsets, c.rows) << c.nSolutions << " " << c.chosen;
    // The five rows of controls exist throughout and are shown or hidden, so the rows past the
    // limit are checked as well.
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(o.Button("cmdLoadTensor", k).Visible(), k <= c.rows) << k;
      EXPECT_EQ(o.Combo("cboLoadSolutions", k).Visible(), k <= c.rows) << k;
    }
  }
  Opened o(2, "7");
  // An entry is put together from the solution's number, its name and the method at the start of
  // its parameter text.
  EXPECT_EQ(o.Combo("cboLoadSolutions", 1).List(0), "0 - Current solution (ROptim)");
  EXPECT_EQ(o.Combo("cboLoadSolutions", 1).List(2), "2 - second (Dieder)");
  EXPECT_EQ(o.d.subsetIndex[6], 7);
  EXPECT_EQ(o.Value("lblSigma1", 1), "85/123");
  EXPECT_EQ(o.Value("lblRpsd", 1), "0.50");
  EXPECT_EQ(o.Value("lblReps", 1), "0.10");
  // Index 0 of these label arrays is the heading; the rows with values start at 1.
  for (auto [name, text] : {std::pair{"lblSigma1", "σ1"}, {"lblSigma2", "σ2"}, {"lblSigma3", "σ3"}, {"lblReps", "ψ"}})
    EXPECT_EQ(o.Value(name, 0), text);
  // Choosing a solution sends the worksheet that solution's number, then shows it.
  o.Combo("cboLoadSolutions", 1).UserSelect(2);
  EXPECT_EQ(o.refreshed, 2);
  EXPECT_EQ(o.Value("lblSigma1", 1), "70/010");
  EXPECT_EQ(o.Combo("cboLoadSolutions", 1).ToolTipText(), "comment second");
  // Update: the worksheet updates the row's solution before the row fetches it again.
  o.events.clear();
  o.Button("cmdUpdateTensor", 1).UserClick();
  // The order matters: fetching before the worksheet has updated the solution would show the old
  // values in the row.
  EXPECT_EQ(o.events, (std::vector<std::string>{"UpdateSolutionInProcessingSheet(2)", "RefreshSolution(2)"}));
}

TEST(SeparateFSDDialog, ApplyStressAssessAndApplyARow) {
  Opened o(2);
  // Position 2 gives three rows. Only the second is given another solution, so rows 1 and 3 keep
  // the current one and its axis 85/123.
  o.d.cboSubsets.UserSelect(2);
  o.Combo("cboLoadSolutions", 2).UserSelect(1);
  o.Combo("cboTensorIndex", 6).UserSelect(0);  // "X" for the data no tensor fits
  // Indexes can't be assessed before the stresses have been applied.
  EXPECT_FALSE(o.d.cmdAssessIndexes.Enabled());
  o.events.clear();
  o.d.cmdApplyStress.UserClick();
  // The table is filled by this event, so the test stops here if it did not come, before reading
  // the rows below.
  ASSERT_EQ(o.events, std::vector<std::string>{"ApplyTensors(3)"});
  // The table is read by row number, from 1, and axis 0 is the first of the three.
  EXPECT_EQ(stress_text::Axis(o.applied[1], 0), "85/123");
  EXPECT_EQ(stress_text::Axis(o.applied[2], 0), "10/020");
  EXPECT_EQ(stress_text::Axis(o.applied[3], 0), "85/123");
  EXPECT_TRUE(o.d.cmdAssessIndexes.Enabled());
  o.d.cmdAssessIndexes.UserClick();
  // The "X" chosen in list 6 arrives as -1 in the last place; the other places keep their numbers.
  EXPECT_EQ(o.assessed, (std::vector<int>{0, 1, 2, 3, 4, 5, -1}));
  // After assessing, both buttons are locked, and the rows change their role: "Load" becomes
  // "Apply" and the solution lists disappear.
  EXPECT_FALSE(o.d.cmdAssessIndexes.Enabled());
  EXPECT_FALSE(o.d.cmdApplyStress.Enabled());
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(o.Button("cmdLoadTensor", k).Caption(), "Apply");
    EXPECT_FALSE(o.Combo("cboLoadSolutions", k).Visible());
  }
  // The same button that loads a tensor now applies its row. It passes the row number 2 together
  // with the solution chosen there, 1, and makes the stresses available for applying again.
  o.Button("cmdLoadTensor", 2).UserClick();
  EXPECT_EQ(o.appliedIndex, 2);
  EXPECT_EQ(o.appliedSolution, 1);
  EXPECT_TRUE(o.d.cmdApplyStress.Enabled());
  // Another number of subsets brings the lists and "Load" back.
  o.d.cboSubsets.UserSelect(0);
  // A new choice of subsets undoes the change of role and empties the labels of rows no longer in
  // use.
  EXPECT_EQ(o.Button("cmdLoadTensor", 1).Caption(), "Load");
  EXPECT_TRUE(o.Combo("cboLoadSolutions", 1).Visible());
  EXPECT_EQ(o.Value("lblSigma1", 2), "");
}

TEST(SeparateFSDDialog, StoredTensorsFillRowsInTurnAndSurviveApplyStress) {
  const std::filesystem::path dir = testsupport::MakeTempFolder("separatefsd");
  {
    // Opened as binary so that the line ends are written exactly as given. The inner braces close
    // the file before the dialog reads it.
    std::ofstream out(dir / "site.ovs", std::ios::binary);
    out << "date line\r\n";
    for (const char* l : {"LABEL: one        n=  20 <80/100  05/200  08/300  0.40  0.20>  z # 1,0",
                          "LABEL: two        n=  20 <70/110  15/210  10/310  0.60  0.30>  z # 1,0",
                          "LABEL: three      n=  20 <60/120  25/220  15/320  0.70  0.40>  z # 1,0"})
      out << l << "\r\n";
  }
  // Four recorded solutions are needed to get four rows, although Opened fills in just the first
  // two and the current one.
  Opened o(4);
  // The worksheet's own path ends in .ovx; the tensors come from the .ovs file of the same name
  // beside it.
  o.d.FilePathName((dir / "site.ovx").string());
  o.d.cboSubsets.UserSelect(3);
  ASSERT_EQ(o.d.Subsets, 4);
  o.Button("cmdLoadTensor", 2).UserClick();
  frmLoadTensor* list = o.d.LoadTensorList();
  ASSERT_NE(list, nullptr);
  // The list has four entries for three tensors: the first tensor, 80/100, is entry 1.
  ASSERT_EQ(list->lstTensorSolutions.ListCount(), 4);
  EXPECT_EQ(list->CurrentIndex(), 2);
  // One list window serves all the rows. Each Apply fills the current row and moves on to the
  // next, so the window must stay the same and its index advance from 2 to 4; row 2 takes entry 1,
  // row 4 entry 3.
  for (int row = 2; row <= 4; ++row) {
    ASSERT_EQ(o.d.LoadTensorList(), list) << row;
    EXPECT_EQ(list->CurrentIndex(), row);
    list->lstTensorSolutions.UserSelect(row - 1);
    list->cmdApply.UserClick();
  }
  // The cycle ended: the list is closed, the next "Load" starts from row 1's pointer.
  EXPECT_EQ(o.d.LoadTensorList(), nullptr);
  // The row pointer is set back even though the cycle started at row 2.
  EXPECT_EQ(o.d.intNextTensorRow, 1);
  EXPECT_EQ(o.Value("lblSigma1", 2), "80/100");
  EXPECT_EQ(o.Value("lblSigma1", 4), "60/120");
  o.d.cmdApplyStress.UserClick();
  EXPECT_EQ(stress_text::Axis(o.applied[1], 0), "85/123");  // row 1 keeps its recorded solution
  EXPECT_EQ(stress_text::Axis(o.applied[2], 0), "80/100");
  EXPECT_EQ(stress_text::Axis(o.applied[3], 0), "70/110");
  // The loaded tensors must reach the table sent to the worksheet and not just the labels, so the
  // rows are compared again after applying.
  EXPECT_EQ(stress_text::Axis(o.applied[4], 0), "60/120");
  // A list left open closes with the dialog.
  o.Button("cmdLoadTensor", 1).UserClick();
  ASSERT_NE(o.d.LoadTensorList(), nullptr);
  o.d.cmdOK.UserClick();
  EXPECT_EQ(o.d.LoadTensorList(), nullptr);
  std::filesystem::remove_all(dir);
}

TEST(SeparateFSDDialog, OpensOnScreenWithoutOverlapsOrCutCaptionsOnEveryPage) {
  QtBackend::InstallForms();
  Opened o(2);
  QtFormView& view = QtBackend::Attach(o.d);
  // Every page is laid out and checked in turn, as controls on a hidden page have no visible
  // widget to measure.
  for (int t = 0; t < 3; ++t) {
    SCOPED_TRACE("page " + std::to_string(t));
    o.d.SSTab1.UserSelectTab(t);
    view.Sync();
    QApplication::processEvents();
    std::vector<forms::Control*> shown;
    // A control placed directly on the tab strip counts only if its page is the one shown; others
    // need just to be visible. The widget itself must be visible too, which leaves out controls
    // inside a hidden frame.
    for (forms::Control* c : o.d.Controls())
      if (c->Visible() && (!c->Container() || o.d.SSTab1.IsShown(*c) || c->Container() != &o.d.SSTab1))
        if (QtControlView* v = view.ViewOf(*c); v && v->Widget()->isVisible()) shown.push_back(c);
    // Without this the loops below would pass with nothing to compare if the choice above came out
    // empty.
    EXPECT_GT(shown.size(), 20u);
    for (size_t i = 0; i < shown.size(); ++i) {
      const QRect ri = view.ViewOf(*shown[i])->Widget()->geometry();
      const QWidget* parent = view.ViewOf(*shown[i])->Widget()->parentWidget();
      // A widget's geometry is given relative to its parent, so the parent's area is taken from
      // 0,0 with its size.
      EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(ri))
          << shown[i]->Name() << shown[i]->Index() << " " << ri.right() << "," << ri.bottom() << " in "
          << parent->width() << "x" << parent->height();
      // Starting at i + 1 compares each pair once. Widgets with different parents are passed over,
      // because their positions are measured from different corners.
      for (size_t j = i + 1; j < shown.size(); ++j) {
        if (view.ViewOf(*shown[j])->Widget()->parentWidget() != parent) continue;
        EXPECT_FALSE(ri.intersects(view.ViewOf(*shown[j])->Widget()->geometry()))
            << shown[i]->Name() << shown[i]->Index() << " / " << shown[j]->Name() << shown[j]->Index();
      }
    }
    // Captions listed as known exceptions are left out; any other that does not fit its control is
    // named in the failure.
    EXPECT_EQ(caption_fit::Misfits(o.d, caption_fit::kKnownExceptions), std::vector<std::string>{});
  }
  o.d.UnloadForm();
}

}  // namespace

// A row's solution list shows the current solution's entry whole in its field; a name longer than
// the field shows whole in the list when it opens, and in the list's tool tip before the comment.
TEST(SeparateFSDDialog, LongSolutionNamesShowWholeInTheToolTipAndTheOpenedList) {
  QtBackend::InstallForms();
  const std::string longName = "Second phase of extension along the northern border fault";
  struct Case {
    std::string name, comment, tip;
  };
  // A name that fits leaves the tool tip to the comment alone. A long one puts the whole entry
  // first and the comment on a second line, and with no comment there must be no empty line left
  // behind.
  const Case cases[] = {
      {"second", "comment second", "comment second"},
      {longName, "comment second", "2 - " + longName + " (Dieder)\ncomment second"},
      {longName, "", "2 - " + longName + " (Dieder)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + " / " + c.comment);
    Opened o(2);
    // Only the name and comment change, so solution 2 keeps its Dieder parameters, and with them
    // the method in brackets and the axis 70/010 checked below.
    EditSolution(o.d, 2, [&c](SolutionRecord& r) {
      r.name = c.name;
      r.comment = c.comment;
    });
    // The lists were already filled when Opened was made, so they are built again to take in the
    // new name.
    o.d.LoadSolutionCombo();
    QtFormView& view = QtBackend::Attach(o.d);
    o.d.SSTab1.UserSelectTab(2);
    view.Sync();
    QApplication::processEvents();
    auto* box = qobject_cast<QComboBox*>(view.ViewOf(o.Combo("cboLoadSolutions", 1))->Widget());
    ASSERT_NE(box, nullptr);
    // Chosen in the real list, as a user chooses it.
    box->showPopup();
    QApplication::processEvents();
    // Measured in the font of the opened list itself, since that is where the whole entry has to
    // fit.
    const int widest = box->view()->fontMetrics().horizontalAdvance(QString::fromStdString("2 - " + c.name + " (Dieder)"));
    EXPECT_GE(box->view()->width(), widest);
    box->hidePopup();
    // With the list closed again, each Down key moves the choice by one, from entry 0 to entry 2.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(o.Combo("cboLoadSolutions", 1).ListIndex(), 2);
    EXPECT_EQ(o.refreshed, 2);
    EXPECT_EQ(o.Value("lblSigma1", 1), "70/010");
    EXPECT_EQ(o.Combo("cboLoadSolutions", 1).ToolTipText(), c.tip);
    // The current solution's entry stays whole in the field whatever the other names.
    o.Combo("cboLoadSolutions", 1).UserSelect(0);
    view.Sync();
    QApplication::processEvents();
    // A long name may be cut in the closed field, so misfits as such are allowed here; what must
    // not appear among them is the current solution's entry, known by its method ROptim.
    for (const std::string& m : caption_fit::Misfits(o.d))
      EXPECT_EQ(m.find("(ROptim)"), std::string::npos) << m;
    // Going back to the short entry must also take the long name out of the tool tip.
    EXPECT_EQ(o.Combo("cboLoadSolutions", 1).ToolTipText(), "comment Current solution");
    o.d.UnloadForm();
  }
}
