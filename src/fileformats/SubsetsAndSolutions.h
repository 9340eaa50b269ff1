#pragma once
// What a data file holds beside its rows and site texts, as the worksheet gives it to a writer
// and takes it from a read: the subset tree's node properties (100 major nodes, 1000 minor ones
// numbered 10 * major + minor), the stored solutions (index 0 the current one) and the ten minor
// subset groups.
#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "datamodel/SolutionRecord.h"

class SubsetsAndSolutions {
 public:
  static constexpr int kPrimaryNodes = 100;
  static constexpr int kSecondaryNodes = 1000;
  static constexpr int kMinorGroups = 10;

  // Node properties; an index outside 0..99 (major) or 0..999 (minor, 10 * major + minor)
  // throws std::out_of_range.
  void PrimaryNodeLabel(int i, const std::string& v) { primaryLabel_.at(Check(i, 100)) = v; }
  const std::string& PrimaryNodeLabel(int i) const { return primaryLabel_.at(Check(i, 100)); }
  void PrimaryNodeColor(int i, int v) { primaryColor_.at(Check(i, 100)) = v; }
  int PrimaryNodeColor(int i) const { return primaryColor_.at(Check(i, 100)); }
  void PrimaryNodeChecked(int i, bool v) { primaryChecked_.at(Check(i, 100)) = v; }
  bool PrimaryNodeChecked(int i) const { return primaryChecked_.at(Check(i, 100)); }
  void SecondaryNodeLabel(int i, const std::string& v) { secondaryLabel_.at(Check(i, 1000)) = v; }
  const std::string& SecondaryNodeLabel(int i) const { return secondaryLabel_.at(Check(i, 1000)); }
  void SecondaryNodeColor(int i, int v) { secondaryColor_.at(Check(i, 1000)) = v; }
  int SecondaryNodeColor(int i) const { return secondaryColor_.at(Check(i, 1000)); }
  void SecondaryNodeChecked(int i, bool v) { secondaryChecked_.at(Check(i, 1000)) = v; }
  bool SecondaryNodeChecked(int i) const { return secondaryChecked_.at(Check(i, 1000)); }
  // The node's selection is a stored one: a read file had an entry giving it, or the worksheet
  // took it from its subset tree. A stored node is written even when it is unselected with no
  // label and colour 0, so that an unticked subset stays unticked after a save; a used subset
  // with no stored selection opens ticked.
  void PrimaryNodeStored(int i, bool v) { primaryStored_.at(Check(i, 100)) = v; }
  bool PrimaryNodeStored(int i) const { return primaryStored_.at(Check(i, 100)); }
  void SecondaryNodeStored(int i, bool v) { secondaryStored_.at(Check(i, 1000)) = v; }
  bool SecondaryNodeStored(int i) const { return secondaryStored_.at(Check(i, 1000)); }

  // Highest solution index; 0: only the current solution (index 0) is held.
  void nSolutions(int n) { nSolutions_ = n; }
  int nSolutions() const { return nSolutions_; }

  // Solution i, an empty one outside the list. Storing solution i keeps solutions 0..i (those
  // above are dropped); a negative index throws std::out_of_range.
  const SolutionRecord& Solution(int i) const;
  void Solution(int i, const SolutionRecord& record);
  // Every solution held, index 0 first; the whole list replaced.
  const std::vector<SolutionRecord>& Solutions() const { return solutions_; }
  void Solutions(std::vector<SolutionRecord> list) { solutions_ = std::move(list); }

  // Minor subset groups 0..9; another index throws std::out_of_range.
  void SubsetLabel(int j, const std::string& v) { subsetLabel_.at(Check(j, 10)) = v; }
  const std::string& SubsetLabel(int j) const { return subsetLabel_.at(Check(j, 10)); }
  void SubsetSelect(int j, bool v) { subsetSelect_.at(Check(j, 10)) = v; }
  bool SubsetSelect(int j) const { return subsetSelect_.at(Check(j, 10)); }
  void SubsetColor(int j, int v) { subsetColor_.at(Check(j, 10)) = v; }
  int SubsetColor(int j) const { return subsetColor_.at(Check(j, 10)); }

  // A read gave node entries.
  void NodePropertiesExist(bool v) { nodePropertiesExist_ = v; }
  bool NodePropertiesExist() const { return nodePropertiesExist_; }

 private:
  static int Check(int i, int n) {
    if (i < 0 || i >= n) throw std::out_of_range("subscript out of range");
    return i;
  }

  std::array<std::string, 100> primaryLabel_{};
  std::array<int, 100> primaryColor_{};
  std::array<bool, 100> primaryChecked_{};
  std::array<std::string, 1000> secondaryLabel_{};
  std::array<int, 1000> secondaryColor_{};
  std::array<bool, 1000> secondaryChecked_{};
  std::array<bool, 100> primaryStored_{};
  std::array<bool, 1000> secondaryStored_{};
  int nSolutions_ = 0;
  std::vector<SolutionRecord> solutions_;
  std::array<std::string, 10> subsetLabel_{};
  std::array<bool, 10> subsetSelect_{};
  std::array<int, 10> subsetColor_{};
  bool nodePropertiesExist_ = false;
};
