#pragma once
// The results output of a processing worksheet: the site and subset texts its results carry, the
// results text of the shown tab with its dialog of site and subset, the copies of results, data
// and graphics to the clipboard, the export of one or every graph of the tab, the results text
// file beside the data file, printing and the results window. The worksheet owns one and its
// handlers forward here; the part finds the worksheet's controls through their views and is handed
// the engines, the state and the other parts' links it uses.
#include "processing/ProcessingSheetViews.h"
#include <memory>
#include <string>

#include "processing/ProcessingTab.h"
#include "processing/cProcessingResultsOutputLink.h"

class frmDialog_CopyDataToClipboard;
class frmDialog_ResultComments;
class frmDialog_Results;
class cProcessingResultsOutputSheetLink;
class cProcessingSheetLink;
class cProcessingWorksheetLink;
struct ProcessingEngines;
struct ProcessingOptionValues;
struct ProcessingRunState;
struct ProcessingPictureFocus;
class cProcessingSolutionsLink;
class cProcessingGridEditorLink;
class cProcessingPointerLink;
struct ProcessingDocument;
class cProcessingSelection;

class cProcessingResultsOutput final : public cProcessingResultsOutputLink {
 public:
  cProcessingResultsOutput(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                           cProcessingSheetLink& sheet, cProcessingResultsOutputSheetLink& window,
                           ProcessingEngines& engines, ProcessingOptionValues& options, ProcessingRunState& run,
                           ProcessingPictureFocus& focus, cProcessingSolutionsLink& solutions,
                           cProcessingGridEditorLink& gridEditor, cProcessingPointerLink& pointer,
                           const ProcessingDocument& document, const cProcessingSelection& selection);
  ~cProcessingResultsOutput();
  cProcessingResultsOutput(const cProcessingResultsOutput&) = delete;
  cProcessingResultsOutput& operator=(const cProcessingResultsOutput&) = delete;

  // ---- Site and subset texts ----------------------------------------------------------------
  // The first five are set by the data worksheet's properties; structure and comment by the site
  // dialog alone (and the comment by a report replay, from each solution).
  const std::string& SiteId() const override { return strSiteId; }
  void SiteId(const std::string& v) override { strSiteId = v; }
  const std::string& SiteLong() const override { return strSiteLong; }
  void SiteLong(const std::string& v) override { strSiteLong = v; }
  const std::string& SiteLat() const override { return strSiteLat; }
  void SiteLat(const std::string& v) override { strSiteLat = v; }
  const std::string& SiteLocation() const override { return strSiteLocation; }
  void SiteLocation(const std::string& v) override { strSiteLocation = v; }
  const std::string& SiteContext() const override { return strSiteContext; }
  void SiteContext(const std::string& v) override { strSiteContext = v; }
  const std::string& SiteStructure() const override { return strSiteStructure; }
  void SiteStructure(const std::string& v) override { strSiteStructure = v; }
  // The site's own Structure property: taken over unless the user typed another structure in
  // the site dialog.
  void SiteStructureFromSite(const std::string& v) override {
    strSiteStructureOfSite = v;
    if (!bSiteStructureTyped) strSiteStructure = v;
  }
  const std::string& SiteComment() const override { return strSiteComment; }
  void SiteComment(const std::string& v) override { strSiteComment = v; }
  // Whether the copy of data asks first which rows and subsets (the general option).
  bool ShowDialogCopyDataToClipboard() const override { return bShowDialogCopyDataToClipboard; }
  void ShowDialogCopyDataToClipboard(bool v) override { bShowDialogCopyDataToClipboard = v; }
  // The site dialog was last closed with OK.
  bool ResultCommentsAccepted() const { return bResultCommentsAccepted; }

  // ---- The dialogs, made when the worksheet is wired --------------------------------------------
  void CreateDialogs();
  frmDialog_ResultComments& ResultCommentsDialog() { return *fDialog_ResultComments; }
  frmDialog_CopyDataToClipboard& CopyDataDialog() { return *fDialog_CopyDataToClipboard; }
  frmDialog_Results& ResultsDialog() { return *fDialog_Results; }

  // ---- Results text and copies (cProcessingResultsOutput.cpp) -------------------------------------
  // The results text of the shown tab (header line first when bclipHeader).
  std::string ResultsClipData(bool bclipHeader) override;
  // The site-and-subset dialog, modal, captioned by the asking command; its OK.
  void ShowResultComments(const std::string& action);
  void ResultCommentsOK();
  void CopyResultsWithHeader();
  void CopyResultsWithoutHeader();
  // Data > Copy Data: the rows asked for (or chosen by the selection) to the clipboard.
  void CopyData();
  void ApplyCopyData(bool bApplyToDataSelection, bool bApplyToSubsetSelection);
  void ExtractToFile();

  // ---- Graphic export and copy (cProcessingResultsOutput_Export.cpp) -----------------------------
  // The marked graph of the shown tab to a file; false after the failure message.
  bool ExportShownGraphic();
  // Every graph of the shown tab to files: a name asked; to base path + suffix + extension.
  void ExportAll();
  void ExportAllGraphics(const std::string& strBasePath, const std::string& strExtension, bool bStereogramOnly) override;
  void ExportGraphicResults();
  // The Graphics menu's Reject Current Data: the Data menu's item.
  void RejectCurrentData();
  // Edit > Copy: the working indexes of the grid, or the marked graphs of the shown tab.
  void Copy();
  void CopyGraphicsToClipboard();

  // ---- Results file, printing, results window (cProcessingResultsOutput_File.cpp) ---------------
  void SaveResults();
  void SaveResultsToFile();
  void SaveResultsAndGraphics();
  void SaveOrvaneGraphics();
  void Print();
  void DisplayResults();
  void FillResultsWindow();
  // The shown tab holds a new result: an open results window shows it.
  void ResultChanged();

 private:
  // The marked graphs of a tab to the clipboard; false when the clipboard was busy.
  bool CopyMarkedGraphics(ProcessingTab tab);

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheet_;

  cProcessingResultsOutputSheetLink& window_;

  ProcessingEngines& engines_;

  ProcessingOptionValues& options_;

  ProcessingRunState& run_;

  ProcessingPictureFocus& focus_;

  cProcessingSolutionsLink& solutions_;

  cProcessingGridEditorLink& gridEditor_;

  cProcessingPointerLink& pointer_;

  const ProcessingDocument& document_;

  // The worksheet's selection: the initial data count nT of the results is its count for the
  // shown tab.
  const cProcessingSelection& selection_;
  std::string strSiteId, strSiteLocation, strSiteLong, strSiteLat, strSiteContext;
  std::string strSiteStructure, strSiteComment;
  std::string strSiteStructureOfSite;
  bool bSiteStructureTyped = false;
  bool bShowDialogCopyDataToClipboard = false;
  bool bResultCommentsAccepted = false;
  std::unique_ptr<frmDialog_ResultComments> fDialog_ResultComments;
  std::unique_ptr<frmDialog_CopyDataToClipboard> fDialog_CopyDataToClipboard;
  std::unique_ptr<frmDialog_Results> fDialog_Results;
};
