#pragma once
// What the other parts of a processing worksheet, its data worksheet and the main frame ask of
// its document side (cProcessingSheetLifecycle implements it): the data worksheet it belongs to,
// the data file it shows, the recent files and the write-back of the working indexes.
#include <string>

class cProcessingDataSheet;

class cProcessingSheetLifecycleLink {
 public:
  virtual ~cProcessingSheetLifecycleLink() = default;

  // The owning data worksheet (not owned); nullptr while none is attached.
  virtual cProcessingDataSheet* DataSheet() const = 0;
  virtual void DataSheet(cProcessingDataSheet* owner) = 0;
  // Stores the path, sets the caption "Processing Worksheet - [name.ext]" and the Tag.
  virtual void FilePathName(const std::string& path) = 0;
  virtual const std::string& FilePathName() const = 0;

  // The File menu's recent files, copied from the main frame's when the worksheet loads.
  virtual void MirrorRecentFiles() = 0;
  // The indexes back into the data worksheet's rows (ProcessingDocument::WriteIndexesBack).
  virtual void WriteIndexesToDataSheet() = 0;
};
