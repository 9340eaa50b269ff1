// The worksheet's side of the subset-selection dialog and the minor-subset buttons: a selection
// applied to the tree, the minor-subset parameters taken over, and a stored tensor made current.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../engines/ShearSearchSupport.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cStressTensorEditor.h"
#include "processing/cProcessingSubsetWindows.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cProcessingTabDriver.h"

namespace {

namespace pg = ProcessingGridColumns;

class SubsetSelection : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  processing_test::ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  std::vector<std::string> trace;

  SubsetSelection() {
    sheet.Show();
    sheet.TabDriverPart().TabRunTrace([this](const std::string& call) { trace.push_back(call); });
  }
  void Show(int tab) {
    sheet.sstProcessingTabDesactivate(true);
    sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(tab);
    sheet.sstProcessingTabDesactivate(false);
  }
  forms::TextBox& Box(const char* name, int index = -1) { return sheet.Ctl<forms::TextBox>(name, index); }
};

// A table of ten tensors that differ in every field: minor subset i has Sigma 1 horizontal towards
// 10 (i + 1), Sigma 2 vertical, Sigma 3 horizontal across.
// The tensor the tab's texts give field by field.
std::optional<StressTensor> TensorOfTexts(const TensorTexts& texts) {
  GivenStressTensor t;
  GiveTexts(t, texts);
  return t.Value();
}

frmOrvaneProcessingSheet::SubsetTensorTable TensorTable() {
  frmOrvaneProcessingSheet::SubsetTensorTable t{};
  auto az = [](int a) {
    std::string s = std::to_string(a);
    return std::string(3 - s.size(), '0') + s;
  };
  for (int i = 0; i <= 9; ++i) {
    const std::string d = std::to_string(i);
    t[static_cast<std::size_t>(i)] = TensorOfTexts({{"00/" + az(10 * (i + 1)), "90/000", "00/" + az(10 * (i + 1) + 90)},
                                                    {"10" + d, "6" + d, "1" + d},
                                                    "4" + d,
                                                    "0.3" + d,
                                                    "0.5" + d,
                                                    "1." + std::to_string(50 - i)});
  }
  return t;
}

TEST_F(SubsetSelection, ATensorBecomesCurrentFieldByField) {
  ScopedDecimalSeparator dot(".");
  fx.FillSelected(shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 12));
  Show(6);
  // S1 shown below the S2 to come: handed over field by field, S2 is held under the new S1 (103),
  // not under the S1 shown before.
  {
    std::optional<StressTensor> low = sheet.CurrentTensor().Value();
    ASSERT_TRUE(low.has_value());
    low->Magnitude[0] = 40.0f;
    sheet.SubsetWindows().ApplyCurrentTensor(low);
  }
  ASSERT_EQ(Box("txtShearSigmaMag", 1).Text(), "40");
  const auto table = TensorTable();
  trace.clear();
  sheet.SubsetWindows().ApplyCurrentTensor(table[3]);
  EXPECT_EQ(TextsOf(sheet.CurrentTensor()), TextsOf(table[3]));
  cProcessingShearInterface& e = sheet.ShearEngine();
  e.FillRatios();
  EXPECT_EQ(TextsOf(e.Tensor()), TextsOf(table[3]));
  EXPECT_EQ(Box("txtShearSigmaOrient", 1).Text(), "00/040");
  EXPECT_EQ(Box("txtShearSigmaMag", 1).Text(), "103");
  EXPECT_EQ(Box("txtShearSigmaMag", 2).Text(), "63");
  EXPECT_EQ(Box("txtShearRvalue").Text(), "0.53");
  EXPECT_EQ(sheet.Ctl<forms::ScrollBar>("hscShearR").Value(), 53);
  // Sigma 2 vertical: R' is 2 - R.
  EXPECT_FLOAT_EQ(sheet.StressControls().CurrentRPrime(), 1.47f);
  EXPECT_TRUE(trace.empty()) << "nothing is processed";
  // A later edit starts from this tensor: an R entered keeps its axes and its S1.
  const std::string sigma1 = sheet.CurrentTensor().AxisText(0);
  auto& r = Box("txtShearRvalue");
  r.Text("0.5");
  r.UserKeyPress(13);
  EXPECT_EQ(sheet.CurrentTensor().RText(), "0.50");
  EXPECT_EQ(sheet.CurrentTensor().AxisText(0), sigma1);
  EXPECT_EQ(Box("txtShearSigmaOrient", 1).Text(), "00/040");
  EXPECT_EQ(Box("txtShearSigmaMag", 1).Text(), "103");
}

TEST_F(SubsetSelection, TheDialogsTensorRequestReReadsAndChecksTheStability) {
  ScopedDecimalSeparator dot(".");
  fx.FillSelected(shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 12));
  Show(6);
  const auto table = TensorTable();
  trace.clear();
  ChangeSettings(sheet, [&](EngineSettings& v) { v.Net.Declination = 7; });
  sheet.SubsetWindowsPart().fDialog_SubsetSelection_ApplyCurrentTensor(7, table);
  cProcessingShearInterface& e = sheet.ShearEngine();
  // The grid re-read (the declination is handed over on a re-read that keeps the count), then
  // the stability check with this tensor.
  EXPECT_EQ(e.Parameters().Settings.Net.Declination, 7);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "Shear.OptimCheck"), trace.end());
  EXPECT_EQ(sheet.CurrentTensor().MagnitudeText(0), TextsOf(table[7]).Magnitudes[0]);
  EXPECT_EQ(mOrvaneMain::SingleFromString(sheet.CurrentTensor().AxisText(0).substr(sheet.CurrentTensor().AxisText(0).find('/') + 1)),
            80.0f);
  EXPECT_EQ(box.Count(), 0);
}

}  // namespace

namespace {

class MinorSubsets : public SubsetSelection {
 protected:
  // Sets 1 and 2 with data in minors 0 and 3; set 2 unchecked.
  void Build() {
    fx.Fill({processing_test::Fault("A", "60", "090", "60", "090", "N", "1,0"),
             processing_test::Fault("B", "60", "090", "60", "090", "N", "1,3"),
             processing_test::Fault("C", "60", "090", "60", "090", "N", "2,0"),
             processing_test::Fault("D", "60", "090", "60", "090", "N", "2,3")});
    sheet.SubsetTree().Fill();
    Tree().Node("Set2")->Checked(false);
    sheet.MarkSelectedData(false);
  }
  forms::TreeView& Tree() { return sheet.Ctl<forms::TreeView>("tvwSubsetManager"); }
  bool Checked(const std::string& key) { return Tree().Node(key)->Checked(); }
};

TEST_F(MinorSubsets, SelectedLeavesUncheckedSetsAloneAndAllChecksEverySet) {
  ScopedDecimalSeparator comma(",");
  Build();
  std::array<bool, 10> select{};
  select[3] = true;
  struct Case {
    bool toSelection, checkMajors;
    bool set2, sub20, sub23;
  };
  for (const Case& c : {Case{true, true, false, true, true}, Case{false, true, true, false, true},
                        Case{false, false, false, false, true}}) {
    Build();
    sheet.SubsetWindows().fDialog_SubsetSelection_ApplySubsetSelection(c.toSelection, {}, select, {}, c.checkMajors);
    EXPECT_FALSE(Checked("Subset1,0"));
    EXPECT_TRUE(Checked("Subset1,3"));
    EXPECT_EQ(Checked("Set2"), c.set2);
    // An unticked set shows its subsets unticked (their ticks are held for when it comes back).
    EXPECT_EQ(Checked("Subset2,0"), c.set2 && c.sub20);
    EXPECT_EQ(Checked("Subset2,3"), c.set2 && c.sub23);
    // The marks follow the tree: row B (1,3) selected, row A (1,0) not.
    EXPECT_EQ(fx.grid.TextMatrix(pg::kFirstDataRow, pg::colSelected), "False");
    EXPECT_EQ(fx.grid.TextMatrix(pg::kFirstDataRow + 1, pg::colSelected), "True");
  }
}

TEST_F(MinorSubsets, TakingOverTheParametersRecoloursButtonsAndSwitchesTheColourMode) {
  ScopedDecimalSeparator comma(",");
  Build();
  ChangeSettings(sheet, [&](EngineSettings& v) { v.Subsets.ColorByFrohlich = true; });
  sheet.Ctl<forms::CheckBox>("chkRose", 7).Value(1);
  std::array<std::string, 10> labels{};
  std::array<bool, 10> selects{};
  std::array<forms::Color, 10> colors{};
  for (int i = 0; i <= 9; ++i) {
    labels[static_cast<std::size_t>(i)] = "group " + std::to_string(i);
    selects[static_cast<std::size_t>(i)] = i % 2 == 0;
    colors[static_cast<std::size_t>(i)] = 0x10101u * static_cast<unsigned>(i + 1);
  }
  sheet.SubsetWindowsPart().fDialog_SubsetSelection_TransferSubsetParameters(labels, selects, colors, true);
  EXPECT_TRUE(sheet.Settings().Subsets.ColorBySubset);
  EXPECT_FALSE(sheet.Settings().Subsets.ColorByFrohlich);
  EXPECT_EQ(sheet.Ctl<forms::CheckBox>("chkRose", 6).Value(), 1);
  EXPECT_EQ(sheet.Ctl<forms::CheckBox>("chkRose", 7).Value(), 0);
  auto& b2 = sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 14);
  auto& b3 = sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 15);
  EXPECT_EQ(b2.BackColor(), 0x30303u);
  EXPECT_EQ(b3.BackColor(), 0x80000000u) << "a minor subset not selected";
  EXPECT_EQ(b3.ToolTipText(), "group 3");
  EXPECT_EQ(sheet.SubsetTree().SubsetLabel(3), "group 3");
  EXPECT_EQ(sheet.StereoEngine().Settings().Subsets.Colors[4], 0x50505u);

  // A minor-subset button: its subset switched in every checked set, the grid re-read.
  sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 15).UserClick();
  EXPECT_TRUE(sheet.SubsetTree().SubsetSelect(3));
  EXPECT_TRUE(Checked("Subset1,3"));
  EXPECT_TRUE(Checked("Subset1,0"));
  EXPECT_FALSE(Checked("Subset1,1"));
  EXPECT_EQ(b3.BackColor(), 0x40404u);
  EXPECT_TRUE(sheet.MohrEngine().Settings().Subsets.ColorBySubset) << "the colour mode goes with the selection";
  sheet.SubsetWindowsPart().fDialog_SubsetSelection_FormUnloaded();
  EXPECT_FALSE(sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetSelection));
}

}  // namespace
