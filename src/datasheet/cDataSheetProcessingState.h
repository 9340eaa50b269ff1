#pragma once
// The data worksheet's side of its processing worksheet: the processing worksheet itself (made
// with the worksheet, hidden) and the link it reaches its data worksheet through, whether it has
// been shown, the node properties of the subset tree, and the options the processing worksheet
// reads; and what opens it: the transfer of the data, the Tools commands, the handlers of its
// events. The worksheet's handlers forward here.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "datasheet/cDataSheetProcessingStateLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "datamodel/SolutionRecord.h"

class cDataSheetProcessingLink;
class LongRun;
class frmOrvaneProcessingSheet;

class cDataSheetProcessingState {
 public:
  explicit cDataSheetProcessingState(cDataSheetProcessingStateLink& ws);
  ~cDataSheetProcessingState();
  cDataSheetProcessingState(const cDataSheetProcessingState&) = delete;
  cDataSheetProcessingState& operator=(const cDataSheetProcessingState&) = delete;

  // The processing worksheet (none before Create, or after Release).
  frmOrvaneProcessingSheet* Sheet() const { return sheet_.get(); }
  // Makes the processing worksheet, a child window of the worksheet's frame; Ensure makes it when
  // there is none yet.
  void Create();
  frmOrvaneProcessingSheet& Ensure();
  // Destroys the processing worksheet first; it does not reach back into the worksheet meanwhile.
  void Release();
  // A fresh hidden processing worksheet in place of the one there was, as the worksheet's
  // loading makes it.
  void DiscardProcessingSheet();

  // Node properties of the subset tree: primary nodes 0..99, secondary nodes 0..999 (10 i + j).
  // Stored: the node's selection was read from the file or taken from the subset tree (a node
  // without one opens ticked when its subset is used).
  const std::string& PrimaryNodeLabel(int i) const { return primaryLabel_.at(Index(i)); }
  long PrimaryNodeColor(int i) const { return primaryColor_.at(Index(i)); }
  bool PrimaryNodeChecked(int i) const { return primaryChecked_.at(Index(i)); }
  bool PrimaryNodeStored(int i) const { return primaryStored_.at(Index(i)); }
  const std::string& SecondaryNodeLabel(int k) const { return secondaryLabel_.at(Index(k)); }
  long SecondaryNodeColor(int k) const { return secondaryColor_.at(Index(k)); }
  bool SecondaryNodeChecked(int k) const { return secondaryChecked_.at(Index(k)); }
  bool SecondaryNodeStored(int k) const { return secondaryStored_.at(Index(k)); }
  void PrimaryNodeLabel(int i, const std::string& v) { primaryLabel_.at(Index(i)) = v; }
  void PrimaryNodeColor(int i, long v) { primaryColor_.at(Index(i)) = v; }
  void PrimaryNodeChecked(int i, bool v) { primaryChecked_.at(Index(i)) = v; }
  void PrimaryNodeStored(int i, bool v) { primaryStored_.at(Index(i)) = v; }
  void SecondaryNodeLabel(int k, const std::string& v) { secondaryLabel_.at(Index(k)) = v; }
  void SecondaryNodeColor(int k, long v) { secondaryColor_.at(Index(k)) = v; }
  void SecondaryNodeChecked(int k, bool v) { secondaryChecked_.at(Index(k)) = v; }
  void SecondaryNodeStored(int k, bool v) { secondaryStored_.at(Index(k)) = v; }
  // Node properties were read from the file.
  bool NodePropertiesExist() const { return nodePropertiesExist_; }
  void NodePropertiesExist(bool v) { nodePropertiesExist_ = v; }
  // Every node property of another worksheet's state.
  void CopyNodeProperties(const cDataSheetProcessingState& from);

  // --- what the file commands read and hand over (the processing worksheet made) --------------
  // The processing worksheet is loaded and its indexes, subset selection or solutions changed
  // since the last save; its indexes written back into the rows.
  bool ChangedSinceSave() const;
  void WriteIndexesBack();
  // Its solutions: record 0 (the current solution) to the last named one; a text a record lacks
  // reads empty.
  std::vector<SolutionRecord> Solutions() const;
  // Its solutions replaced by records (record 0 first; none leaves no named solution), the
  // solutions list refilled when one is named.
  void TakeSolutions(const std::vector<SolutionRecord>& records);
  // Minor subset group i (0..9): its label, whether it is selected, its colour.
  std::string MinorGroupLabel(int i) const;
  bool MinorGroupSelected(int i) const;
  long MinorGroupColor(int i) const;
  void MinorGroup(int i, const std::string& label, bool selected, long color);

  // The Processing Worksheet command has shown the processing worksheet once.
  bool Shown() const { return shown_; }

  // The options handed to the processing worksheet (the setters pass the four switches on to the
  // processing worksheets that carry the worksheet's Tag).
  bool NodeLabelDisplayDataSelected() const { return bNodeLabelDisplayDataSelected; }
  void NodeLabelDisplayDataSelected(bool v);
  bool AllowFloatingFrames() const { return bAllowFloatingFrames; }
  void AllowFloatingFrames(bool v);
  bool AllowWarningMessages() const { return bAllowWarningMessages; }
  void AllowWarningMessages(bool v);
  bool AllowWarningMessages2() const { return bAllowWarningMessages2; }
  void AllowWarningMessages2(bool v);
  // Data count up to which the processing worksheet refreshes by itself (-1: none given yet).
  int AutoRefreshLimit() const { return intAutoRefreshLimit; }
  void AutoRefreshLimit(int v) { intAutoRefreshLimit = v; }
  bool UncertaintiesAfterOptim() const { return bUncertaintiesAfterOptim; }
  void UncertaintiesAfterOptim(bool v) { bUncertaintiesAfterOptim = v; }
  bool ShowDialogCopyDataToClipboard() const { return bShowDialogCopyDataToClipboard; }
  void ShowDialogCopyDataToClipboard(bool v) { bShowDialogCopyDataToClipboard = v; }
  int DisplayTextSize() const { return intDisplayTextSize; }
  void DisplayTextSize(int v) { intDisplayTextSize = v; }

  // --- what the worksheet's handlers forward to ----------------------------------------------
  // Makes the processing worksheet ready to be shown from the valid data rows (false, after a
  // message, when some row is invalid); it hides the worksheet and does not show that one.
  void TransferDataToProcessingSheet(bool& bTransferred);
  void HandNodePropertiesToProcessingSheet();
  // Tools > Processing Worksheet, and the direct tab commands.
  void ProcessingWorksheet();
  void OpenProcessingTab(int tab, bool bFocusGrid);
  // The processing worksheet's events.
  void IndexModified(bool& bIndexChanged);
  void SubsetpropertiesChanged();
  void UpdateNodeProperties();

 private:
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }

  cDataSheetProcessingStateLink& ws_;
  cOrvaneFunctions functions_;
  // What the processing worksheet holds as its data worksheet; it outlives the processing
  // worksheet.
  std::unique_ptr<cDataSheetProcessingLink> link_;
  std::unique_ptr<frmOrvaneProcessingSheet> sheet_;
  bool created_ = false;
  bool shown_ = false;
  // The progress run of the first opening while it lasts: each step of its filling reports to it.
  LongRun* openingRun_ = nullptr;

  std::array<std::string, 100> primaryLabel_{};
  std::array<long, 100> primaryColor_{};
  std::array<bool, 100> primaryChecked_{};
  std::array<bool, 100> primaryStored_{};
  std::array<std::string, 1000> secondaryLabel_{};
  std::array<long, 1000> secondaryColor_{};
  std::array<bool, 1000> secondaryChecked_{};
  std::array<bool, 1000> secondaryStored_{};
  bool nodePropertiesExist_ = false;

  bool bNodeLabelDisplayDataSelected = false, bAllowFloatingFrames = false;
  bool bAllowWarningMessages = false, bAllowWarningMessages2 = false;
  int intAutoRefreshLimit = 0;
  bool bUncertaintiesAfterOptim = false, bShowDialogCopyDataToClipboard = false;
  int intDisplayTextSize = 0;
};
