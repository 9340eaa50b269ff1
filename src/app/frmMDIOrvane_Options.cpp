// The general options: the dialog opened filled with the main window's values, and their return
// into the main window, the settings and the open worksheets.
#include <string>

#include "app/frmDialog_GeneralOptions.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Application.h"
#include "platform/forms/Constants.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingResultsOutputLink.h"

namespace {

constexpr const char* kPropertyKeys[][2] = {{"0", "ProjectCode"},     {"1", "PrefixOutcropCode"},
                                            {"2", "AreaDescription"}, {"3", "Geologist"},
                                            {"6", "MagneticN"},       {"15", "DataFormat"}};

std::string BooleanText(bool v) { return v ? "True" : "False"; }

}  // namespace

void frmMDIOrvane::mnuToolsOptions_Click() {
  if (!fDialog_GeneralOptions) return;  // the frame is not loaded
  frmDialog_GeneralOptions& d = *fDialog_GeneralOptions;
  forms::Load(d);
  for (int i = 0; i <= 15; ++i) d.DefaultProperties(i, DefaultProperties[static_cast<std::size_t>(i)]);
  for (int i = 1; i <= 14; ++i) d.DefaultValues(i, DefaultValues[static_cast<std::size_t>(i)]);
  d.DefaultDataPath(strDefaultFilePath);
  d.FilesInSubdirectory(FilesInSubdirectory);
  d.FaultIDConstruction(FaultIDConstruction);
  d.AutoRefreshLimit(AutoRefreshLimit);
  d.HalfDiederAngleNeof(HalfDiederAngleNeof);
  d.NodeLabelDisplayDataSelected(NodeLabelDisplayDataSelected);
  d.AllowWarningMessages(AllowWarningMessages);
  d.AllowWarningMessages2(AllowWarningMessages2);
  d.AllowFloatingFrames(AllowFloatingFrames);
  d.UncertaintiesAfterOptim(UncertaintiesAfterOptim);
  d.ShowDialogCopyDataToClipboard(ShowDialogCopyDataToClipboard);
  d.DisplayTextSize(DisplayTextSize);
  d.Show(forms::vbModal);
}

void frmMDIOrvane::fDialog_GeneralOptions_ApplyOptions() {
  frmDialog_GeneralOptions& d = *fDialog_GeneralOptions;
  // 1. Back into the main window.
  for (int i = 0; i <= 15; ++i) DefaultProperties[static_cast<std::size_t>(i)] = d.DefaultProperties(i);
  for (int i = 1; i <= 14; ++i) DefaultValues[static_cast<std::size_t>(i)] = d.DefaultValues(i);
  strDefaultFilePath = d.DefaultDataPath();
  FilesInSubdirectory = d.FilesInSubdirectory();
  FaultIDConstruction = d.FaultIDConstruction();
  AutoRefreshLimit = d.AutoRefreshLimit();
  HalfDiederAngleNeof = d.HalfDiederAngleNeof();
  NodeLabelDisplayDataSelected = d.NodeLabelDisplayDataSelected();
  AllowWarningMessages = d.AllowWarningMessages();
  AllowWarningMessages2 = d.AllowWarningMessages2();
  AllowFloatingFrames = d.AllowFloatingFrames();
  UncertaintiesAfterOptim = d.UncertaintiesAfterOptim();
  const bool angleChanged = d.HalfDiederAngleChange();
  ShowDialogCopyDataToClipboard = d.ShowDialogCopyDataToClipboard();
  DisplayTextSize = d.DisplayTextSize();

  // 2. Into the settings.
  SettingsStore& store = Services::settings();
  const std::string& app = strProgramTitle;
  store.SaveSetting(app, "Startup", "AutoRefreshLimit", std::to_string(AutoRefreshLimit));
  store.SaveSetting(app, "Startup", "HalfDiederAngleNeof", std::to_string(HalfDiederAngleNeof));
  store.SaveSetting(app, "Startup", "DefaultDataPath", strDefaultFilePath);
  const std::pair<const char*, bool> switches[] = {
      {"FilesInSubdirectory", FilesInSubdirectory},
      {"NodeLabelDisplayDataSelected", NodeLabelDisplayDataSelected},
      {"AllowWarningMessages", AllowWarningMessages},
      {"AllowWarningMessages2", AllowWarningMessages2},
      {"AllowFloatingFrames", AllowFloatingFrames},
      {"UncertaintiesAfterOptim", UncertaintiesAfterOptim},
      {"ShowDialogCopyDataToClipboard", ShowDialogCopyDataToClipboard},
  };
  for (const auto& [key, value] : switches) store.SaveSetting(app, "GeneralOptions", key, BooleanText(value));
  store.SaveSetting(app, "GeneralOptions", "DisplayTextSize", std::to_string(DisplayTextSize));
  store.SaveSetting(app, "GeneralOptions", "FaultIDConstruction", BooleanText(FaultIDConstruction));
  for (const auto& key : kPropertyKeys)
    store.SaveSetting(app, "GeneralOptions", key[1], DefaultProperties[static_cast<std::size_t>(std::stoi(key[0]))]);
  for (int i = 1; i <= 14; ++i)
    store.SaveSetting(app, "DefaultValues", "Value" + std::to_string(i), DefaultValues[static_cast<std::size_t>(i)]);

  // 3. Into every open worksheet, hidden ones included, in the order of the window list.
  auto toProcessing = [this](frmOrvaneProcessingSheet& p) {
    p.AutoRefreshLimit(AutoRefreshLimit);
    p.MethodSettings().AllowWarningMessages(AllowWarningMessages);
    p.AllowWarningMessages2(AllowWarningMessages2);
    p.AllowFloatingFrames(AllowFloatingFrames);
    p.UncertaintiesAfterOptim(UncertaintiesAfterOptim);
    p.ResultsOutput().ShowDialogCopyDataToClipboard(ShowDialogCopyDataToClipboard);
    // Setting the size lays the worksheet out again: only when it changes.
    if (p.DisplayTextSize() != DisplayTextSize) p.MethodSettings().DisplayTextSize(DisplayTextSize);
  };
  std::vector<frmOrvaneProcessingSheet*> reached;
  for (forms::Form* f : forms::Application::Forms()) {
    if (auto* sheet = dynamic_cast<frmOrvaneDataSheet*>(f)) {
      for (int i = 0; i <= 15; ++i) sheet->DefaultProperties(i, DefaultProperties[static_cast<std::size_t>(i)]);
      for (int i = 1; i <= 14; ++i) sheet->DefaultValues(i, DefaultValues[static_cast<std::size_t>(i)]);
      sheet->FilesInSubdirectory(FilesInSubdirectory);
      sheet->FaultIDConstruction(FaultIDConstruction);
      sheet->AutoRefreshLimit(AutoRefreshLimit);
      if (angleChanged) sheet->HalfDiederAngleNeof(HalfDiederAngleNeof);
      sheet->NodeLabelDisplayDataSelected(NodeLabelDisplayDataSelected);
      sheet->AllowWarningMessages(AllowWarningMessages);
      sheet->AllowWarningMessages2(AllowWarningMessages2);
      sheet->AllowFloatingFrames(AllowFloatingFrames);
      sheet->UncertaintiesAfterOptim(UncertaintiesAfterOptim);
      sheet->ShowDialogCopyDataToClipboard(ShowDialogCopyDataToClipboard);
      sheet->DisplayTextSize(DisplayTextSize);
    } else if (auto* processing = dynamic_cast<frmOrvaneProcessingSheet*>(f)) {
      toProcessing(*processing);
      reached.push_back(processing);
    }
  }
  // A processing worksheet made by its data worksheet but never loaded is brought up to date too.
  for (frmOrvaneDataSheet* sheet : DataSheets()) {
    frmOrvaneProcessingSheet* processing = sheet->ProcessingSheet();
    if (!processing) continue;
    bool done = false;
    for (auto* p : reached) done = done || p == processing;
    if (!done) toProcessing(*processing);
  }
}
