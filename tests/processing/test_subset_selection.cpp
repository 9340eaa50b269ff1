// The worksheet's side of the subset-selection dialog and the minor-subset buttons: a selection
// applied to the tree, the minor-subset parameters taken over, and a stored tensor made current.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../engines/ShearSearchSupport.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cStressTensorEditor.h"

namespace {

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
    sheet.TabRunTrace = [this](const std::string& call) { trace.push_back(call); };
  }
  void Show(int tab) {
    sheet.sstProcessingTabDesactivate(true);
    sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(tab);
    sheet.sstProcessingTabDesactivate(false);
  }
  forms::TextBox& Box(const char* name, int index = -1) { return sheet.Ctl<forms::TextBox>(name, index); }
};

// A table of ten tensors that differ in every slot: minor subset i has Sigma 1 horizontal towards
// 10 (i + 1), Sigma 2 vertical, Sigma 3 horizontal across.
frmOrvaneProcessingSheet::SubsetTensorTable TensorTable() {
  frmOrvaneProcessingSheet::SubsetTensorTable t{};
  auto az = [](int a) {
    std::string s = std::to_string(a);
    return std::string(3 - s.size(), '0') + s;
  };
  for (int i = 0; i <= 9; ++i) {
    const std::string d = std::to_string(i);
    t[static_cast<std::size_t>(i)] = {"",       "00/" + az(10 * (i + 1)), "90/000",  "00/" + az(10 * (i + 1) + 90),
                                      "10" + d, "6" + d,                  "1" + d,   "4" + d,
                                      "0.3" + d, "0.5" + d,               "0",       "1.5" + d};
  }
  return t;
}

TEST_F(SubsetSelection, ATensorBecomesCurrentInSlotOrder) {
  ScopedDecimalSeparator dot(".");
  fx.FillSelected(shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 12));
  Show(6);
  // S1 shown below the S2 to come: handed over in slot order, S2 is held under the new S1 (103),
  // not under the S1 shown before.
  {
    StressParameterArray low = sheet.CurrentStressParameters;
    low[4] = "40";
    sheet.ApplyCurrentTensor(low);
  }
  ASSERT_EQ(Box("txtShearSigmaMag", 1).Text(), "40");
  const auto table = TensorTable();
  trace.clear();
  sheet.ApplyCurrentTensor(table[3]);
  EXPECT_EQ(sheet.CurrentStressParameters, table[3]);
  cProcessingShearInterface& e = sheet.ShearEngine();
  for (int k = 1; k <= 11; ++k) {
    EXPECT_EQ(e.StressParameter(k), table[3][static_cast<std::size_t>(k)]) << k;
  }
  EXPECT_EQ(Box("txtShearSigmaOrient", 1).Text(), "00/040");
  EXPECT_EQ(Box("txtShearSigmaMag", 1).Text(), "103");
  EXPECT_EQ(Box("txtShearSigmaMag", 2).Text(), "63");
  EXPECT_EQ(Box("txtShearRvalue").Text(), "0.53");
  EXPECT_EQ(sheet.Ctl<forms::ScrollBar>("hscShearR").Value(), 53);
  // The editor took the boxes over: a later edit starts from this tensor.
  EXPECT_EQ(sheet.StressEditor().Orient[1], "00/040");
  EXPECT_EQ(sheet.StressEditor().Magnitude[2], "63");
  EXPECT_FLOAT_EQ(sheet.sngCurrentRPrime(), 1.53f);
  EXPECT_TRUE(trace.empty()) << "nothing is processed";
}

TEST_F(SubsetSelection, TheDialogsTensorRequestReReadsAndChecksTheStability) {
  ScopedDecimalSeparator dot(".");
  fx.FillSelected(shear_test::FaultsFrom(shear_test::MakeTensor(80, 10, 5, 100, 0.4), 12));
  Show(6);
  const auto table = TensorTable();
  trace.clear();
  sheet.intDeclination = 7;
  sheet.fDialog_SubsetSelection_ApplyCurrentTensor(7, table);
  cProcessingShearInterface& e = sheet.ShearEngine();
  // The grid re-read (the declination is handed over on a re-read that keeps the count), then
  // the stability check with this tensor.
  EXPECT_EQ(e.Declination, 7);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "Shear.OptimCheck"), trace.end());
  EXPECT_EQ(sheet.CurrentStressParameters[4], table[7][4]);
  EXPECT_EQ(mOrvaneMain::SingleFromString(sheet.CurrentStressParameters[1].substr(sheet.CurrentStressParameters[1].find('/') + 1)),
            80.0f);
  EXPECT_EQ(box.Count(), 0);
}

}  // namespace
