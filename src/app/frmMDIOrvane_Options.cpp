// The general options: the dialog opened filled with the main window's values, and their return
// into the main window, the settings and the open worksheets.
#include <string>

#include "app/GeneralOptionKeys.h"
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

// Each pair holds an index into DefaultProperties, kept as text and turned into a number by
// std::stoi when saving, and the settings key it is stored under: {"6", "MagneticN"} stores
// DefaultProperties[6] as MagneticN. The first part must therefore be a plain number from 0 to 15.
// The properties missing from this table still reach the open data worksheets, but ApplyOptions
// does not write them to the settings.
constexpr const char* kPropertyKeys[][2] = {{"0", "ProjectCode"},     {"1", "PrefixOutcropCode"},
                                            {"2", "AreaDescription"}, {"3", "Geologist"},
                                            {"6", "MagneticN"},       {"15", "DataFormat"}};

}  // namespace

// Only fills the dialog and shows it. Nothing is read back after the modal Show returns: accepted
// values come home through fDialog_GeneralOptions_ApplyOptions, so a value added here needs its
// counterpart there.
void frmMDIOrvane::mnuToolsOptions_Click() {
  if (!fDialog_GeneralOptions) return;  // the frame is not loaded
  frmDialog_GeneralOptions& d = *fDialog_GeneralOptions;
  forms::Load(d);
  for (int i = 0; i <= 15; ++i) d.DefaultProperties(i, DefaultProperties[static_cast<std::size_t>(i)]);
  // The default values count from 1 to 14 while the properties count from 0 to 15. The loops in
  // ApplyOptions use the same bounds, so they have to change together.
  for (int i = 1; i <= 14; ++i) d.DefaultValues(i, DefaultValues[static_cast<std::size_t>(i)]);
  d.DefaultDataPath(strDefaultFilePath);
  d.ShowValues(GeneralOptions);
  d.Show(forms::vbModal);
}

// Works in three steps whose order matters: the settings and the worksheets are both fed from the
// main window's members, not from the dialog, so those members must be refreshed first. The dialog
// must exist when this runs, as it is dereferenced at once.
void frmMDIOrvane::fDialog_GeneralOptions_ApplyOptions() {
  frmDialog_GeneralOptions& d = *fDialog_GeneralOptions;
  // 1. Back into the main window.
  for (int i = 0; i <= 15; ++i) DefaultProperties[static_cast<std::size_t>(i)] = d.DefaultProperties(i);
  for (int i = 1; i <= 14; ++i) DefaultValues[static_cast<std::size_t>(i)] = d.DefaultValues(i);
  strDefaultFilePath = d.DefaultDataPath();
  GeneralOptions = d.Values();
  // Kept for step 3, where it decides whether the data worksheets are given the angle at all.
  const bool angleChanged = d.HalfDiederAngleChange();

  // 2. Into the settings.
  SettingsStore& store = Services::settings();
  const std::string& app = strProgramTitle;
  store.SaveSetting(app, "Startup", "DefaultDataPath", strDefaultFilePath);
  GeneralOptionKeys::Write(GeneralOptions, store, app);
  for (const auto& key : kPropertyKeys)
    store.SaveSetting(app, "GeneralOptions", key[1], DefaultProperties[static_cast<std::size_t>(std::stoi(key[0]))]);
  // The number in the key is the array index itself, so DefaultValues[3] is stored as Value3 and
  // there is no Value0.
  for (int i = 1; i <= 14; ++i)
    store.SaveSetting(app, "DefaultValues", "Value" + std::to_string(i), DefaultValues[static_cast<std::size_t>(i)]);

  // 3. Into every open worksheet, hidden ones included, in the order of the window list.
  auto toProcessing = [this](frmOrvaneProcessingSheet& p) {
    // Shared by both passes below, so a processing worksheet gets the same options whichever way
    // it is found. Some of them go through the objects behind MethodSettings() and ResultsOutput()
    // instead of the worksheet itself.
    p.AutoRefreshLimit(GeneralOptions.AutoRefreshLimit);
    p.MethodSettings().AllowWarningMessages(GeneralOptions.AllowWarningMessages);
    p.AllowWarningMessages2(GeneralOptions.AllowWarningMessages2);
    p.AllowFloatingFrames(GeneralOptions.AllowFloatingFrames);
    p.UncertaintiesAfterOptim(GeneralOptions.UncertaintiesAfterOptim);
    p.ResultsOutput().ShowDialogCopyDataToClipboard(GeneralOptions.ShowDialogCopyDataToClipboard);
    // Setting the size lays the worksheet out again: only when it changes.
    if (p.DisplayTextSize() != GeneralOptions.DisplayTextSize)
      p.MethodSettings().DisplayTextSize(GeneralOptions.DisplayTextSize);
  };
  // Remembers the processing worksheets served from the window list, so that the second pass,
  // which goes through the data worksheets, does not apply the options to them again.
  std::vector<frmOrvaneProcessingSheet*> reached;
  for (forms::Form* f : forms::Application::Forms()) {
    // The concrete type decides what a window receives: data worksheets also take the default
    // properties and values, processing worksheets only the options in toProcessing, and other
    // windows match neither cast and are left alone.
    if (auto* sheet = dynamic_cast<frmOrvaneDataSheet*>(f)) {
      for (int i = 0; i <= 15; ++i) sheet->DefaultProperties(i, DefaultProperties[static_cast<std::size_t>(i)]);
      for (int i = 1; i <= 14; ++i) sheet->DefaultValues(i, DefaultValues[static_cast<std::size_t>(i)]);
      sheet->FilesInSubdirectory(GeneralOptions.FilesInSubdirectory);
      sheet->FaultIDConstruction(GeneralOptions.FaultIDConstruction);
      sheet->AutoRefreshLimit(GeneralOptions.AutoRefreshLimit);
      // Unlike the other options, which are passed on at each apply, the angle is sent only when
      // the dialog reports that it changed.
      if (angleChanged) sheet->HalfDiederAngleNeof(GeneralOptions.HalfDiederAngleNeof);
      sheet->NodeLabelDisplayDataSelected(GeneralOptions.NodeLabelDisplayDataSelected);
      sheet->AllowWarningMessages(GeneralOptions.AllowWarningMessages);
      sheet->AllowWarningMessages2(GeneralOptions.AllowWarningMessages2);
      sheet->AllowFloatingFrames(GeneralOptions.AllowFloatingFrames);
      sheet->UncertaintiesAfterOptim(GeneralOptions.UncertaintiesAfterOptim);
      sheet->ShowDialogCopyDataToClipboard(GeneralOptions.ShowDialogCopyDataToClipboard);
      sheet->DisplayTextSize(GeneralOptions.DisplayTextSize);
    } else if (auto* processing = dynamic_cast<frmOrvaneProcessingSheet*>(f)) {
      toProcessing(*processing);
      reached.push_back(processing);
    }
  }
  // A processing worksheet made by its data worksheet but never loaded is brought up to date too.
  for (frmOrvaneDataSheet* sheet : DataSheets()) {
    // Null when the data worksheet has no processing worksheet; there is then nothing to update.
    frmOrvaneProcessingSheet* processing = sheet->ProcessingSheet();
    if (!processing) continue;
    bool done = false;
    // Compares pointers, not contents. If the window list already gave worksheet A and this data
    // worksheet also points to A, done becomes true and A is skipped.
    for (auto* p : reached) done = done || p == processing;
    if (!done) toProcessing(*processing);
  }
}
