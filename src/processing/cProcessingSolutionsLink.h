#pragma once
// What the other parts of a processing worksheet, its data worksheet and the main frame ask of
// its solutions (cProcessingSolutions implements it): the records (solution 0 is the current
// solution, 1 to Count() the named ones), the backup of their subsets texts taken around an index
// change, which record is selected, whether they changed, and the solution management window.
#include <functional>
#include <string>
#include <vector>

#include "datamodel/SolutionRecord.h"

class frmDialog_SolutionManagement;

class cProcessingSolutionsLink {
 public:
  virtual ~cProcessingSolutionsLink() = default;

  // Number of named solutions (records 1 to Count()).
  virtual int Count() const = 0;
  virtual void Count(int n) = 0;

  // The records as values: entry 0 the current solution, 1 to Count() the named ones.
  virtual const std::vector<SolutionRecord>& List() const = 0;
  // The whole list replaced (Count() follows it; an empty list leaves no record at all).
  virtual void List(std::vector<SolutionRecord> records) = 0;
  // Record i; an empty record past the end or for a negative index.
  virtual const SolutionRecord& Solution(int i) const = 0;
  // Record i replaced; the list grows to hold it. A negative index throws std::out_of_range.
  virtual void Solution(int i, const SolutionRecord& record) = 0;
  // A named solution added behind the others; returns its number.
  virtual int Add(const SolutionRecord& record) = 0;
  // Named solution k (1 to Count()) removed, those behind it moving up; the solutions are then
  // modified. Any other index is left alone.
  virtual void Remove(int k) = 0;

  // The valid-data count a report replay noted for solution i (grows the counts to hold it).
  virtual void ValidData(int i, const std::string& v) = 0;

  // The valid-data count noted for solution i; "" past the end or for a negative index.
  virtual const std::string& ValidDataAt(int i) const = 0;

  // A worksheet without records gets the current solution alone, with empty texts.
  virtual void EnsureCurrent() = 0;
  // The current solution's name and subsets text (the subsets the tree uses).
  virtual void Current(const std::string& usedSubsets) = 0;

  // The subsets texts of records 0 to Count() kept before an index change, and put back by its
  // undo (only while the backup is taken).
  virtual void BackUpSubsets() = 0;
  virtual bool SubsetsBackedUp() const = 0;
  virtual void ForgetSubsetBackup() = 0;
  virtual void RestoreSubsetBackup() = 0;
  // Rewrites the subsets text of record k (an index change followed); a change marks the
  // solutions modified. A rewrite that throws leaves the text as it was.
  virtual void RewriteSubsets(int k, const std::function<std::string(const std::string&)>& rewrite) = 0;
  // Rewrites the process parameters of record k when it has any; a change marks them modified.
  virtual void RewriteProcessParam(int k, const std::function<std::string(const std::string&)>& rewrite) = 0;

  // The selected record.
  virtual int Selected() const = 0;
  // Whether the records changed since the worksheet was read or saved.
  virtual bool Modified() const = 0;
  virtual void Modified(bool v) = 0;
  // While set, a tab change does not hand the tab's tensor on. The flag for a quiet guard.
  virtual bool KeepTensorOnTabChange() const = 0;
  virtual bool& KeepTensorOnTabChangeFlag() = 0;

  // Back to the solution applied before ("Undo Solution").
  virtual void Undo() = 0;
  // The separation window's solution index chosen in the list and updated.
  virtual void UpdateFromSeparation(int index) = 0;

  // The solution management window, made and wired at its first use.
  virtual frmDialog_SolutionManagement& ManagementWindow() = 0;
  // A solution applied from the window; bUpdate: it is then recorded into.
  virtual void ApplyFromManagement(int SelectedSolution, bool bUpdate) = 0;
  // The subsets texts, entries first to Count(), into the open window, which refills.
  virtual void PushSubsetsToManagement(int first) = 0;
};
