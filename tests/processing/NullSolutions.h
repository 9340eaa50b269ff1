/*
 * Stands in for the solutions link where a part needs one but no stored solutions. Counts and
 * indexes read as 0, lists and texts as empty, and changes to records, subsets and backups are
 * dropped. Only the two switches remember what is written to them, and a test can set or read them
 * directly as public fields.
 */
#pragma once
// A solutions link with no records that keeps only its two switches (modified, keep the tensor on
// a change of tab), for the tests of a part that is handed one.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "processing/cProcessingSolutionsLink.h"

// A declaration is enough, as the class is only named in a reference return type.
class frmDialog_SolutionManagement;

namespace processing_test {

struct NullSolutions : cProcessingSolutionsLink {
  bool modified = false;
  bool keep = false;
  // These three are members because the functions below return references to them, which stay
  // valid as long as this object lives.
  std::string none;
  std::vector<SolutionRecord> empty;
  SolutionRecord noRecord;
  int Count() const override { return 0; }
  void Count(int) override {}
  void ValidData(int, const std::string&) override {}
  const std::vector<SolutionRecord>& List() const override { return empty; }
  void List(std::vector<SolutionRecord>) override {}
  // Whatever the index, the same blank record comes back.
  const SolutionRecord& Solution(int) const override { return noRecord; }
  void Solution(int, const SolutionRecord&) override {}
  int Add(const SolutionRecord&) override { return 0; }
  void Remove(int) override {}
  const std::string& ValidDataAt(int) const override { return none; }
  void EnsureCurrent() override {}
  void Current(const std::string&) override {}
  void BackUpSubsets() override {}
  bool SubsetsBackedUp() const override { return false; }
  void ForgetSubsetBackup() override {}
  void RestoreSubsetBackup() override {}
  void RewriteSubsets(int, const std::function<std::string(const std::string&)>&) override {}
  void RewriteProcessParam(int, const std::function<std::string(const std::string&)>&) override {}
  int Selected() const override { return 0; }
  bool Modified() const override { return modified; }
  void Modified(bool v) override { modified = v; }
  bool KeepTensorOnTabChange() const override { return keep; }
  // Hands out the field itself, so a write through the reference shows in KeepTensorOnTabChange.
  bool& KeepTensorOnTabChangeFlag() override { return keep; }
  void Undo() override {}
  void UpdateFromSeparation(int) override {}
  // There is no window to refer to, so a call ends in an exception.
  frmDialog_SolutionManagement& ManagementWindow() override { throw std::logic_error("no management window"); }
  void ApplyFromManagement(int, bool) override {}
  void PushSubsetsToManagement(int) override {}
};

}  // namespace processing_test
