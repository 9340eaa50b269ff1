// What the worksheet asks of the engine of the current tab.
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Step.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"

int frmOrvaneProcessingSheet::CurrentTab() const { return Ctl<forms::TabStrip>("sstProcessing").Tab(); }

bool frmOrvaneProcessingSheet::TransferData(bool bUpdateInitialDataNumber) {
  // The engine of the shown tab reads the selected rows again and processes them: True takes the
  // count of this run as the new initial data number, False keeps it and hands the declination
  // first.
  const int tab = CurrentTab();
  const bool b = bUpdateInitialDataNumber;
  auto declination = [this](auto& engine) {
    EngineSettings s = engine.Settings();
    s.Net.Declination = intDeclination;
    engine.Settings(s);
  };
  if (tab == 4 && oProcessingPBTInterface) {
    cProcessingPBTInterface& e = *oProcessingPBTInterface;
    if (b) e.ResetInitialDataNumber(0);
    else declination(e);
    e.TransferData(b, true);
    e.ProcessPBT();
    e.PBTDrawPlot();
    e.PBTDrawPBT(-1);
    e.SaveTensor();
  } else if (tab == 5 && oProcessingDiederInterface) {
    cProcessingDiederInterface& e = *oProcessingDiederInterface;
    if (b) e.ResetInitialDataNumber(0);
    else declination(e);
    e.TransferData(b, true);
    e.DiederDrawPlot();
  } else if (tab >= 6 && tab <= 8 && oProcessingShearInterface) {
    cProcessingShearInterface& e = *oProcessingShearInterface;
    if (b) {
      e.ResetInitialDataNumber = 0;
      e.AutoRefreshLimit = intAutoRefreshLimit;
    } else {
      declination(e);
    }
    e.TransferData(b, true);
  } else if (tab == 1 && oProcessingStereoInterface) {
    if (!b) declination(*oProcessingStereoInterface);
    oProcessingStereoInterface->TransferData();
  } else if (tab == 2 && oProcessingRosesInterface) {
    if (!b) declination(*oProcessingRosesInterface);
    oProcessingRosesInterface->TransferData(true);
  } else if (tab == 3 && oProcessingStatInterface) {
    // Its transfer ends by processing both panes.
    if (!b) declination(*oProcessingStatInterface);
    oProcessingStatInterface->TransferData();
  } else if (tab == 9 && oProcessingRotationInterface) {
    if (!b) declination(*oProcessingRotationInterface);
    oProcessingRotationInterface->TransferData(true);
  }
  RepositionLoadedFormsInFront();
  return true;
}

void frmOrvaneProcessingSheet::SolutionRecording() {
  auto& list = Ctl<forms::ComboBox>("cboSolutions");
  if (list.ListIndex() == 0) bRecordingSolution = true;
  if (!bRecordingSolution) return;
  const int k = intCurrentSolution;
  const int entry = k == 0 ? 0 : k + 1;
  const int tab = CurrentTab();
  std::string tag, suffix;
  StressParameterArray sp = CurrentStressParameters;
  const std::string* processParam = nullptr;
  std::string initData;
  bool hasInitData = false;
  if (tab == 4 && oProcessingPBTInterface) {
    tag = "PBT   ";
    suffix = " (PBT)   ";
    for (int i : {1, 2, 3, 8, 9}) sp[static_cast<std::size_t>(i)] = oProcessingPBTInterface->StressParameter(i);
    processParam = &strProcessingOptionsPBT;
    initData = Ctl<forms::TextBox>("TxtPBT", 1).Text();
    hasInitData = true;
  } else if (tab == 5 && oProcessingDiederInterface) {
    tag = "Dieder";
    suffix = " (Dieder)";
    for (int i : {1, 2, 3, 8, 9}) sp[static_cast<std::size_t>(i)] = oProcessingDiederInterface->StressParameter(i);
    processParam = &strProcessingOptionsDieder;
    initData = Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue").Text();
    hasInitData = true;
  } else if (tab >= 6 && tab <= 8 && oProcessingShearInterface) {
    tag = "ROptim";
    suffix = " (ROptim)";
    for (int i : {1, 2, 3, 8, 9}) sp[static_cast<std::size_t>(i)] = oProcessingShearInterface->StressParameter(i);
    processParam = &strProcessingOptionsOptim;
    initData = Ctl<forms::TextBox>("txtShear", 0).Text();
    hasInitData = true;
  } else if (tab == 1) {
    tag = "Stereo";
    suffix = " (Stereo)";
  } else if (tab == 2) {
    tag = "Rose  ";
    suffix = " (Rose)  ";
  } else if (tab == 3) {
    tag = "Stat  ";
    suffix = " (Stat)  ";
  } else {
    tag = "Other ";
    suffix = " (Other )";
  }
  cOrvaneFunctions functions;
  auto axis = [&](int i) { return functions.StringFormatORD(sp[static_cast<std::size_t>(i)], 0); };
  auto ratio = [&](int i) { return functions.StringFormatDecimalFromStr(sp[static_cast<std::size_t>(i)], 1, 2); };
  const std::string text = tag + ": " + axis(1) + "  " + axis(2) + "  " + axis(3) + "  " + ratio(9) + "  " + ratio(8);
  // The list entry loses its old suffix and takes the new one.
  if (entry < list.ListCount()) {
    std::string item = list.List(entry);
    if (item.size() >= 8 && item[item.size() - 8] == '(') item.erase(item.size() - 9);
    list.List(entry, item + suffix);
  }
  // The record is written in place: the solutions above it stay.
  auto put = [k](std::vector<std::string>& a, const std::string& v) {
    if (a.size() <= static_cast<std::size_t>(k)) a.resize(static_cast<std::size_t>(k) + 1);
    a[static_cast<std::size_t>(k)] = v;
  };
  put(SolutionParameterTexts, text);
  put(SolutionSubsetTexts, SubsetUsed(false));
  if (SolutionSubsetBackup.size() < SolutionSubsetTexts.size()) SolutionSubsetBackup.resize(SolutionSubsetTexts.size());
  if (processParam) put(SolutionProcessParamTexts, *processParam);
  if (hasInitData) put(SolutionInitDataTexts, initData);
  auto& apply = Ctl<forms::CommandButton>("cmdSolution", 2);
  apply.Visible(true);
  apply.Enabled(true);
}

void frmOrvaneProcessingSheet::RefreshDataRowIndexOfEngines() {
  // Each engine that holds data finds its rows again by their keys; one that fails is skipped.
  const std::function<void()> steps[] = {
      [this] { oProcessingStereoInterface->RefreshDataRowIndex(); },
      [this] { oProcessingRosesInterface->RefreshDataRowIndex(); },
      [this] { oProcessingStatInterface->RefreshDataRowIndex(); },
      [this] { oProcessingPBTInterface->RefreshDataRowIndex(); },
      [this] { oProcessingDiederInterface->RefreshDataRowIndex(); },
      [this] { oProcessingShearInterface->RefreshDataRowIndex(); },
      [this] { oProcessingMohrInterface->RefreshDataRowIndex(); },
      [this] { oProcessingRotationInterface->RefreshDataRowIndex(); },
  };
  for (const auto& step : steps) {
    try {
      step();
    } catch (const std::exception& e) {
      forms::SkipStepFailure(e);
    }
  }
}


