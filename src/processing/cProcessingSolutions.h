#pragma once
// The solutions of a processing worksheet and its list of stored tensors: the records (solution
// 0 is the current solution, 1 to Count() the named ones), the backup of their subsets texts
// taken before an index change, the valid-data counts the reports note, which record is selected
// and whether each processing step writes it, and the two windows that show them (the solution
// management window and the optimisation tab's list of stored tensors). The worksheet owns one
// and its handlers forward here; the part finds the worksheet's controls through their views and is
// handed the engines, the state and the other parts' links it uses. Made without a worksheet, it
// keeps the records alone.
#include "processing/ProcessingSheetViews.h"
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/StressTensor.h"
#include "datamodel/SolutionRecord.h"
#include "processing/cProcessingSolutionsLink.h"

class frmDialog_SolutionManagement;
class frmLoadTensor;
class cProcessingSheetLink;
class cProcessingSolutionsSheetLink;
class cProcessingWorksheetLink;
struct ProcessingEngines;
struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
struct ProcessingDialogState;
struct ProcessingSheetSwitches;
struct ProcessingRunState;
class cProcessingSubsetTreeLink;
class cProcessingSelection;
class cIndexColumnUndo;
class cProcessingMethodSettingsLink;
struct ProcessingDocument;
class cOptionFormPlacement;

class cProcessingSolutions final : public cProcessingSolutionsLink {
 public:
  cProcessingSolutions();
  // The other parts of the worksheet and what of it the records are applied to and taken from.
  struct Links {
    cProcessingSubsetTreeLink& tree;
    cIndexColumnUndo& indexUndo;
    cProcessingMethodSettingsLink& methodSettings;
    // The data file, whose name the windows show and beside which the tensors are stored.
    const ProcessingDocument& document;
    cOptionFormPlacement& placement;
    // The selection, whose count nT for the shown tab a recorded solution keeps.
    const cProcessingSelection& selection;
  };
  cProcessingSolutions(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                       cProcessingSheetLink& sheet, cProcessingSolutionsSheetLink& own, ProcessingEngines& engines,
                       EngineSettings& display, ProcessingOptionValues& options, cProcessingSheetFlags& flags,
                       ProcessingDialogState& dialogs, ProcessingSheetSwitches& switches, ProcessingRunState& run,
                       const Links& links);
  ~cProcessingSolutions();
  cProcessingSolutions(const cProcessingSolutions&) = delete;
  cProcessingSolutions& operator=(const cProcessingSolutions&) = delete;

  // Number of named solutions (records 1 to Count()).
  int Count() const override { return count_; }
  void Count(int n) override { count_ = n; }

  // The records as values (cProcessingSolutionsLink.h tells the rules).
  const std::vector<SolutionRecord>& List() const override { return records_; }
  void List(std::vector<SolutionRecord> records) override;
  const SolutionRecord& Solution(int i) const override;
  void Solution(int i, const SolutionRecord& record) override;
  int Add(const SolutionRecord& record) override;
  void Remove(int k) override;

  // The valid-data count a report replay noted for solution i (grows the counts to hold it).
  void ValidData(int i, const std::string& v) override;
  const std::string& ValidDataAt(int i) const override { return At(validData_, i); }
  // Record i as one line (its six texts joined by Tabs), to tell whether it changed.
  std::string RecordLine(int i) const;

  // How many valid-data counts and subsets backups are kept.
  int ValidDataCount() const { return static_cast<int>(validData_.size()); }
  int SubsetBackupCount() const { return static_cast<int>(subsetBackup_.size()); }

  // The first six characters of record k's parameters (its method tag).
  std::string Tag(int k) const;
  // The named solution (1 to Count()) called name; 0 when there is none.
  int Find(const std::string& name) const;

  // A worksheet without records gets the current solution alone, with empty texts.
  void EnsureCurrent() override;
  // The current solution's name and subsets text (the subsets the tree uses).
  void Current(const std::string& usedSubsets) override;
  // A new named solution at the end, every text of it empty; returns its number.
  int Add() { return Add(SolutionRecord{}); }
  // The management window's records 1 to n replace the named ones (the current one stays);
  // renames, deletions and moves are changes of the data file.
  void Replace(int n, const std::function<SolutionRecord(int)>& record);
  // The five texts of record k become the current solution's; processParam, when given, stands
  // for its process parameters (those of the tab in front).
  void CopyToCurrent(int k, const std::string* processParam);
  // Record k written in place by a processing step: the records above it stay. The process
  // parameters and the initial data are written only when given.
  void Write(int k, const std::string& parameters, const std::string& subsets, const std::string* processParam,
             const std::string* initData);

  // The subsets texts of records 0 to Count() kept before an index change, and put back by its
  // undo (only while the backup is taken).
  void BackUpSubsets() override;
  bool SubsetsBackedUp() const override { return subsetsBackedUp_; }
  void ForgetSubsetBackup() override { subsetsBackedUp_ = false; }
  void RestoreSubsetBackup() override;
  // Rewrites the subsets text of record k (an index change followed); a change marks the
  // solutions modified. A rewrite that throws leaves the text as it was.
  void RewriteSubsets(int k, const std::function<std::string(const std::string&)>& rewrite) override;
  // Rewrites the process parameters of record k when it has any; a change marks them modified.
  void RewriteProcessParam(int k, const std::function<std::string(const std::string&)>& rewrite) override;

  // The selected record and the one selected before it (what "Undo Solution" goes back to).
  int Selected() const override { return current_; }
  int PreviousSelected() const { return previous_; }
  // The list's "Current solution" entry: record 0, each processing step writes it.
  void SelectCurrent();
  // A named solution chosen in the list: its record, written only on Update.
  void Select(int k);
  // Back to the record selected before.
  void SelectPrevious() { current_ = previous_; }
  // Whether each processing step writes the selected record.
  bool Recording() const { return recording_; }
  void Recording(bool v) { recording_ = v; }
  // Whether the records changed since the worksheet was read or saved.
  bool Modified() const override { return modified_; }
  void Modified(bool v) override { modified_ = v; }

  // While set, a tab change does not hand the tab's tensor on. The flag for a quiet guard.
  bool KeepTensorOnTabChange() const override { return keepTensorOnTabChange_; }
  bool& KeepTensorOnTabChangeFlag() override { return keepTensorOnTabChange_; }

  // The list of stored tensors: the open one, or nullptr.
  frmLoadTensor* StoredTensors() const { return storedTensors_.get(); }
  bool StoredTensorsLoaded() const { return storedTensorsLoaded_; }

  // ---- On the worksheet (cProcessingSolutions_List.cpp) ----------------------------------------
  // The solution list: entry 0 the current solution, 1 "Define a new solution", k + 1 solution k.
  void ListClick();
  // 0 Record, 1 Update or Stop (by the recording state), 2 Apply.
  void ButtonClick(int Index);
  // A processing step's result written into the selected record while recording: the method
  // tag and tensor of the tab in front, the used subsets, the tab's options and initial data.
  // The worksheet makes it follow the run state's StepEnded.
  void RecordStep();
  // The current solution's tensor made the one the shown tab holds, once the current solution is
  // recorded and while it is the record written; the windows that show it follow.
  void FollowCurrentTensor();
  // Re-checks the subset tree from the subsets text of solution index.
  void CheckSubsetsOf(int index);
  // Back to the solution applied before ("Undo Solution").
  void Undo() override;
  // The separation window's solution index chosen in the list and updated.
  void UpdateFromSeparation(int index) override;

  // ---- The windows (cProcessingSolutions_Windows.cpp) ------------------------------------------
  // The solution management window, made and wired at its first use.
  frmDialog_SolutionManagement& ManagementWindow() override;
  // Data > Manage Solutions: the window filled from the records and shown.
  void OpenManagement();
  // The records, entries 0 to Count(), into the window (which refills when shown).
  void RefreshManagement();
  // The window's records taken back after an edit in it.
  void TakeBackFromManagement();
  // A solution applied from the window; bUpdate: it is then recorded into.
  void ApplyFromManagement(int SelectedSolution, bool bUpdate) override;
  // The subsets texts, entries first to Count(), into the open window, which refills.
  void PushSubsetsToManagement(int first) override;
  // The optimisation tab's list of stored tensors ("Load") and its events.
  void ShowStoredTensors();
  void ApplyStoredTensor(int CurrentIndex);
  void StoredTensorsClosed();

 private:
  // What a processing step records of the tab in front: its method tag and list suffix, the
  // tensor it holds (the current tensor on a tab without one of its own), its options and its
  // initial data.
  struct ShownTab {
    std::string Tag, Suffix;
    std::optional<StressTensor> Tensor;
    const std::string* ProcessParam = nullptr;
    std::string InitData;
    bool HasInitData = false;
    bool Optimisation = false;
  };
  ShownTab ShownTabRecord() const;
  // The parameters text of a record: the tag and the stored line's tensor part.
  static std::string ParametersOf(const ShownTab& tab);
  // The list entry's method suffix.
  void ShowSuffix(int entry, const std::string& suffix);
  void DefineNew();
  void LayoutBelow();
  void ApplySelected();
  void RestoreOptions(int k, const std::string& tag);
  // The Edit menu's Undo no longer goes back to a solution: it offers the separation undo held, if any.
  void WithdrawSolutionUndo();
  // The nT box of the tab a solution of `tag` runs on, from the selection.
  void ShowInitialDataOf(const std::string& tag);
  // Record k becomes the current solution, shown in the list's first entry.
  void ShowCopyToCurrent(int k);
  void PushToManagement();
  // The current solution (record 0) into the open management window and separation dialog.
  void ShowCurrentInWindows();
  void RebuildList();
  frmLoadTensor& OpenStoredTensors();

  // Record i to be written: the records resized to 0..i; a negative index throws.
  SolutionRecord& Set(int i);
  static const std::string& At(const std::vector<std::string>& a, int i);
  // The valid-data counts and the subsets backup sized to the records.
  void SizeSideTexts();

  const ProcessingSheetViews* views_ = nullptr;
  cProcessingWorksheetLink* worksheet_ = nullptr;
  cProcessingSheetLink* sheet_ = nullptr;
  cProcessingSolutionsSheetLink* own_ = nullptr;
  ProcessingEngines* engines_ = nullptr;
  EngineSettings* display_ = nullptr;
  ProcessingOptionValues* options_ = nullptr;
  cProcessingSheetFlags* flags_ = nullptr;
  ProcessingDialogState* dialogs_ = nullptr;
  ProcessingSheetSwitches* switches_ = nullptr;
  ProcessingRunState* run_ = nullptr;
  cProcessingSubsetTreeLink* tree_ = nullptr;
  cIndexColumnUndo* indexUndo_ = nullptr;
  cProcessingMethodSettingsLink* methodSettings_ = nullptr;
  const ProcessingDocument* document_ = nullptr;
  cOptionFormPlacement* placement_ = nullptr;
  const cProcessingSelection* selection_ = nullptr;
  int count_ = 0;
  std::vector<SolutionRecord> records_;
  std::vector<std::string> subsetBackup_, validData_;
  bool subsetsBackedUp_ = false;
  int current_ = 0;
  int previous_ = 0;
  bool recording_ = true;
  bool modified_ = false;
  bool keepTensorOnTabChange_ = false;
  std::unique_ptr<frmDialog_SolutionManagement> management_;
  std::unique_ptr<frmLoadTensor> storedTensors_;
  std::unique_ptr<frmLoadTensor> closedStoredTensors_;
  bool storedTensorsLoaded_ = false;
};
