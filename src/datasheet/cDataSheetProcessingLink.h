/*
 * Implements the abstract cProcessingDataSheet over a reference to one data worksheet, so that the
 * processing side can call the worksheet without knowing its form class. The data worksheet must
 * outlive the link, which neither owns it nor can tell when it is gone.
 */
#pragma once
// The data worksheet as its processing worksheet sees it: the processing worksheet holds this
// link in its DataSheet and reaches its data worksheet through nothing else.
#include <string>

#include "processing/cProcessingDataSheet.h"

class frmOrvaneDataSheet;

class cDataSheetProcessingLink : public cProcessingDataSheet {
 public:
  explicit cDataSheetProcessingLink(frmOrvaneDataSheet& dataSheet) : ds_(dataSheet) {}

  std::string FilePathName() const override;
  bool HasFileOfItsOwn() const override;
  bool Save() override;
  bool SaveAs() override;
  int DataGridRows() const override;
  int FirstDataRow() const override;
  std::function<std::string(int, int)> DataCells() const override;
  void CellText(int row, int col, const std::string& text) override;
  void IndexModified(bool& bIndexChanged) override;
  void UpdateNodeProperties() override;
  void SubsetpropertiesChanged() override;
  void ShowDataSheet() override;
  void ShowDataSheetInPlaceOf(const forms::Form& processingSheet) override;
  void ExportSelection(bool bResults, int RotIndex) override;
  bool Close() override;
  void FileNew() override;
  void FileOpen() override;
  void FileCloseAll() override;
  void FilePrintSetup() override;
  void FileExit() override;
  std::vector<std::pair<std::string, std::string>> RecentFiles() const override;
  void RecentFileClick(int index) override;
  void ToolsOptions() override;
  void WindowArrange(int how) override;
  void WindowMinimizeAll() override;
  void WindowMaximizeAll() override;
  void HelpAbout() override;
  int FrameInnerWidth() const override;
  int FrameInnerHeight() const override;
  // A default argument follows the static type of the call, so this bSeries default serves calls
  // made on this class; a call through the base class uses the default declared there.
  std::string FileNameForGraphicExport(const std::string& strCurrentFile, const std::string& strLabel,
                                       bool bWithCdl, bool bSeries = false) override;
  CommonDialog* cdlOrvane() override;

 private:
  // Bound at construction and not changeable afterwards: one link serves one data worksheet for
  // its whole life.
  frmOrvaneDataSheet& ds_;
};
