#pragma once
// The processing worksheet's document side: the data file it shows (its path, caption and Tag),
// its link to the data worksheet that owns it, and what goes through that link: the recent files,
// the window's fit to the main frame, the write-back of the working indexes, Save and Save As, the
// close (the "save?" question, the tool dialogs unloaded, the data worksheet closed) and the end
// of the worksheet. The worksheet owns one and its handlers forward here.
#include "processing/ProcessingSheetViews.h"
#include <string>

#include "processing/ProcessingDocument.h"
#include "processing/cProcessingSheetLifecycleLink.h"

class cProcessingDataSheet;
class cProcessingSheetLifecycleSheetLink;
struct EngineSettings;
struct ProcessingOptionValues;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
class cProcessingSubsetTreeLink;
class cProcessingSolutionsLink;
class cFloatingBoxClosing;

class cProcessingSheetLifecycle final : public cProcessingSheetLifecycleLink {
 public:
  // The document it keeps: the data worksheet and the data file that the other parts read.
  cProcessingSheetLifecycle(const ProcessingSheetViews& views, cProcessingSheetLifecycleSheetLink& window,
                            ProcessingDocument& document, EngineSettings& display, ProcessingOptionValues& options,
                            ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches,
                            cProcessingSubsetTreeLink& tree, cProcessingSolutionsLink& solutions,
                            cFloatingBoxClosing& floatingBoxes)
      : views_(views), window_(window), document_(document), display_(display), options_(options), dialogs_(dialogs),
        switches_(switches), tree_(tree), solutions_(solutions), floatingBoxes_(floatingBoxes) {}
  cProcessingSheetLifecycle(const cProcessingSheetLifecycle&) = delete;
  cProcessingSheetLifecycle& operator=(const cProcessingSheetLifecycle&) = delete;

  // The owning data worksheet (not owned); nullptr while none is attached.
  cProcessingDataSheet* DataSheet() const override { return document_.DataSheet; }
  void DataSheet(cProcessingDataSheet* owner) override { document_.DataSheet = owner; }
  // Stores the path, sets the caption "Processing Worksheet - [name.ext]" and the Tag.
  void FilePathName(const std::string& path) override;
  const std::string& FilePathName() const override { return document_.FilePathName; }

  // The File menu's recent files, copied from the main frame's when the worksheet loads.
  void MirrorRecentFiles() override;
  // Entry index of the File menu's recent files opens its file through the data worksheet.
  void WireRecentFile(int index);
  // Window > Adjust: the worksheet fills the main frame's area for child windows.
  void mnuWindowsAdjust_Click();

  // Copies the temporary and working indexes back into the data worksheet's rows, raises
  // UpdateNodeProperties and, when indexes changed, IndexModified.
  void WriteIndexesToDataSheet() override;
  // Save: write-back, then the data worksheet's Save (Save As without a file of its own); the
  // modification flags are cleared only when it saved.
  bool SaveThroughDataSheet();
  void mnuFileSaveAs_Click();

  // Close: asks to save a modified worksheet (Cancel, or a save that fails, keeps it open), then
  // unloads the tool dialogs and the stored-tensor list, writes the indexes back, closes the data
  // worksheet and unloads the graphic options dialog the worksheet showed.
  void Form_QueryUnload(int& cancel);
  // Every loaded tool dialog unloaded, in the order of their loaded flags.
  void UnloadLoadedDialogs();
  // The end: the processing options the worksheet keeps across sessions into the settings.
  void Form_Terminate();

 private:
  // The data worksheet's Save, or its Save As when it has no file of its own.
  bool SaveDataSheet();
  // Unloads the first loaded form (other than the worksheet) of that name and Tag.
  void UnloadFirstFormTagged(const std::string& name, const std::string& tag);

  const ProcessingSheetViews& views_;

  cProcessingSheetLifecycleSheetLink& window_;

  ProcessingDocument& document_;

  EngineSettings& display_;

  ProcessingOptionValues& options_;

  ProcessingDialogState& dialogs_;

  ProcessingSheetSwitches& switches_;

  cProcessingSubsetTreeLink& tree_;

  cProcessingSolutionsLink& solutions_;

  cFloatingBoxClosing& floatingBoxes_;
};
