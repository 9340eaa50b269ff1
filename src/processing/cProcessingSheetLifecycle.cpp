// The processing worksheet's document side: its path, the link to its data worksheet, the
// write-back of the working indexes, saving, the close request and the end.
#include "processing/cProcessingSheetLifecycle.h"

#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRows.h"
#include "geometry/cOrvaneFileName.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/Application.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/services/Services.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/TendencyKeys.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingSheetLifecycleSheetLink.h"
#include "processing/ProcessingSheetLayout.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/cFloatingBoxClosing.h"

namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

// The path kept here is also the Tag by which Form_QueryUnload finds the stored-tensor list and
// the graphic options dialog, so a form tagged with an earlier path is no longer matched after a
// change.
void cProcessingSheetLifecycle::FilePathName(const std::string& path) {
  document_.FilePathName = path;
  cOrvaneFileName names;
  window_.TitleWindow("Processing Worksheet - [" + names.GetFileName(path) + names.GetFileExtension(path) + "]",
                      path);
}

// Menu items are added when the list outgrows them and never removed; surplus ones are hidden.
// With items 0 to 4 and three recent files, items 0 to 2 are filled and shown, 3 and 4 hidden.
void cProcessingSheetLifecycle::MirrorRecentFiles() {
  // Without a data worksheet the list is empty; decltype only names the type and evaluates
  // nothing, so the null pointer is not followed.
  auto recent = document_.DataSheet ? document_.DataSheet->RecentFiles() : decltype(document_.DataSheet->RecentFiles()){};
  // One blank entry guarantees that recent[0] exists for the test below and that item 0 loses an
  // old caption.
  if (recent.empty()) recent.push_back({"", ""});
  // Starts after the highest item present, so a repeated call adds no duplicates. If the last item
  // is 0 and there are four files, items 1 to 3 are added and wired; items already there are not
  // wired here.
  for (int i = window_.LastRecentFileItem() + 1; i < static_cast<int>(recent.size()); ++i) {
    window_.AddRecentFileItem(i);
    WireRecentFile(i);
  }
  for (int i = 0; i < static_cast<int>(recent.size()); ++i) {
    auto& m = views_.sheet.mnuRecentFiles(i);
    m.Caption(recent[static_cast<size_t>(i)].first);
    m.Tag(recent[static_cast<size_t>(i)].second);
  }
  const bool any = !recent[0].first.empty();
  views_.sheet.mnuFileSep4().Visible(any);
  for (int i = 0; i <= window_.LastRecentFileItem(); ++i)
    views_.sheet.mnuRecentFiles(i).Visible(any && i < static_cast<int>(recent.size()));
}

void cProcessingSheetLifecycle::WireRecentFile(int index) {
  // The data worksheet is looked up at the click, not at wiring, so a later change of owner is
  // followed. The handler holds this object's address and must not be called after its end.
  views_.sheet.mnuRecentFiles(index).Click = [this, index] {
    if (document_.DataSheet) document_.DataSheet->RecentFileClick(index);
  };
}

void cProcessingSheetLifecycle::mnuWindowsAdjust_Click() {
  if (!document_.DataSheet) return;
  window_.PlaceWindow(0, 0, document_.DataSheet->FrameInnerWidth(), document_.DataSheet->FrameInnerHeight());
}

void cProcessingSheetLifecycle::WriteIndexesToDataSheet() {
  // The flag is passed as it stands, so callers clear bIndexChanged only after the write-back.
  if (document_.DataSheet) document_.WriteIndexesBack(pg::RowsOf(views_.sheet.DataNew()), switches_.bIndexChanged);
}

// Needs an attached data worksheet; both callers check for one first.
bool cProcessingSheetLifecycle::SaveDataSheet() {
  return document_.DataSheet->HasFileOfItsOwn() ? document_.DataSheet->Save() : document_.DataSheet->SaveAs();
}

bool cProcessingSheetLifecycle::SaveThroughDataSheet() {
  // The indexes must reach the data worksheet's rows before it saves, or the file would keep the
  // old ones.
  WriteIndexesToDataSheet();
  if (!document_.DataSheet) return false;
  const bool saved = SaveDataSheet();
  // A failed or cancelled save keeps the worksheet modified, so closing asks again.
  if (saved) {
    switches_.bIndexChanged = false;
    solutions_.Modified(false);
    tree_.SelectionModified(false);
  }
  return saved;
}

void cProcessingSheetLifecycle::mnuFileSaveAs_Click() {
  if (document_.DataSheet) document_.DataSheet->SaveAs();
}

void cProcessingSheetLifecycle::Form_QueryUnload(int& cancel) {
  if (switches_.bIndexChanged || tree_.SelectionModified() || solutions_.Modified()) {
    const int answer = Services::MsgBox("Data has been modified, save file ?",
                                        vb::vbYesNoCancel | vb::vbExclamation, "Closing " + window_.WindowCaption());
    if (answer == vb::vbCancel) {
      cancel = 2;
      window_.ShowWindow();
      return;
    }
    if (answer == vb::vbYes) {
      // Stays false without a data worksheet, so a Yes that has nowhere to save also keeps the
      // worksheet open.
      bool saved = false;
      if (document_.DataSheet) {
        WriteIndexesToDataSheet();
        saved = SaveDataSheet();
      }
      if (!saved) {  // a failed or cancelled save keeps the worksheet and its flags
        cancel = 2;
        window_.ShowWindow();
        return;
      }
      switches_.bIndexChanged = false;
      solutions_.Modified(false);
      tree_.SelectionModified(false);
    } else {
      // No for the one file: its data worksheet, closed next, asks nothing more.
      switches_.bIndexChanged = false;
      solutions_.Modified(false);
      tree_.SelectionModified(false);
      bool value = false;
      if (document_.DataSheet) document_.DataSheet->IndexModified(value);
    }
  }
  UnloadLoadedDialogs();
  // Runs on each path that goes on to close, also after No; a raised bIndexChanged has been
  // cleared above by then.
  WriteIndexesToDataSheet();
  // The first stored-tensor list of this worksheet's data file.
  UnloadFirstFormTagged("frmLoadTensor", document_.FilePathName);
  if (document_.DataSheet) {
    cProcessingDataSheet* owner = document_.DataSheet;
    // The steps after this call still read document_ and window_, so this object has to outlive
    // the data worksheet's Close.
    owner->Close();
  }
  // The graphic options dialog the worksheet tagged with its path when it showed it.
  UnloadFirstFormTagged("frmDialog_ProcessingGraphicOptions", document_.FilePathName);
}

void cProcessingSheetLifecycle::UnloadLoadedDialogs() {
  for (int i = 0; i < kDialogsInFront; ++i) {
    const auto d = static_cast<std::size_t>(i);
    if (!dialogs_.bDialogLoaded[d]) continue;
    switch (i) {
      // The floating boxes go through their own unload handling, which docks their frames again.
      case dlgDiederOptimisationSeparation: floatingBoxes_.CloseFloatingBox(ProcessingSheetLayout::Box::Dieder); break;
      case dlgShearOptimisationSeparation: floatingBoxes_.CloseFloatingBox(ProcessingSheetLayout::Box::ShearOptim); break;
      case dlgUncertainties: floatingBoxes_.CloseFloatingBox(ProcessingSheetLayout::Box::Uncertainties); break;
      default: {
        // The flag drops before the unload, so code run by the unload already sees the dialog as
        // gone. A null or already unloaded dialog only loses its flag.
        dialogs_.bDialogLoaded[d] = false;
        if (forms::Form* dialog = dialogs_.fDialogs[d]; dialog && dialog->IsLoaded()) dialog->UnloadForm();
        break;
      }
    }
  }
}

void cProcessingSheetLifecycle::UnloadFirstFormTagged(const std::string& name, const std::string& tag) {
  for (forms::Form* f : forms::Application::Forms()) {
    if (window_.IsWindow(*f) || f->Name() != name || f->Tag() != tag) continue;
    f->UnloadForm();
    // Stops at the first match, so the walk does not continue over a list of forms that the unload
    // may have changed.
    return;
  }
}

void cProcessingSheetLifecycle::Form_Terminate() {
  SettingsStore& store = Services::settings();
  const std::string app = "Orvane";
  // KeyOf's result is dereferenced, so the name must be one it knows.
  ProcessingOptionKeys::Write(options_, *ProcessingOptionKeys::KeyOf("IndexRejectedData"), store, app);
  store.SaveSetting(app, "ProcessingOptions", "SortResults", switches_.bSortResults ? "True" : "False");
  store.SaveSetting(app, "ProcessingOptions", "SortResultsAscending", switches_.bSortResultsAscending ? "True" : "False");
  TendencyKeys::Store(display_, store, app);
}
