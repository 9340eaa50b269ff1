#pragma once
// What the other parts of a processing worksheet, its data worksheet and the main frame ask of
// the worksheet's subset tree (cProcessingSubsetTree implements it). They include this header
// only; the tree's own header is for the part itself, the worksheet file that wires it and the
// tests.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/Constants.h"

class cProcessingSubsetTreeLink {
 public:
  virtual ~cProcessingSubsetTreeLink() = default;

  // ---- Node properties: sets 0 to 99, subsets 0 to 999 (10 x set + minor); minor subsets 0 to 9.
  // Each index outside its range throws std::out_of_range.
  virtual void PrimaryNodeLabel(int i, const std::string& v) = 0;
  virtual void PrimaryNodeColor(int i, forms::Color v) = 0;
  virtual void PrimaryNodeChecked(int i, bool v) = 0;
  virtual void PrimaryNodeStored(int i, bool v) = 0;
  virtual void SecondaryNodeLabel(int k, const std::string& v) = 0;
  virtual void SecondaryNodeColor(int k, forms::Color v) = 0;
  virtual void SecondaryNodeChecked(int k, bool v) = 0;
  virtual void SecondaryNodeStored(int k, bool v) = 0;
  virtual const std::string& SubsetLabel(int j) const = 0;
  virtual void SubsetLabel(int j, const std::string& v) = 0;
  virtual bool SubsetSelect(int j) const = 0;
  virtual void SubsetSelect(int j, bool v) = 0;
  virtual const std::array<std::string, 10>& SubsetLabelArray() const = 0;
  virtual const std::array<bool, 10>& SubsetSelectArray() const = 0;
  // The minor subsets the selection uses: ticked under a ticked set in some set.
  virtual std::array<bool, 10> MinorSubsetsSelected() const = 0;

  // ---- Switches and flags ---------------------------------------------------------------------
  // The stored node properties are taken by the tree (the data file gave them).
  virtual void NodePropertiesExist(bool v) = 0;
  // Node texts with the counts of selected data.
  virtual void NodeLabelDisplayDataSelected(bool v) = 0;
  // Long node texts ("i label") or short ones ("Prim.Sset i"); long when the worksheet loads.
  virtual bool LongNodeLabel() const = 0;
  virtual void LongNodeLabel(bool v) = 0;
  // The selection of subsets changed since the worksheet was last saved.
  virtual bool SelectionModified() const = 0;
  virtual void SelectionModified(bool v) = 0;
  // The last check changed a set or the root: the engines recount their initial data.
  virtual bool InitialDataNumberChanged() const = 0;
  virtual void InitialDataNumberChanged(bool v) = 0;

  // ---- The tree -------------------------------------------------------------------------------
  // The sets that have come into use get their nodes (existing nodes are left alone).
  virtual void Update() = 0;
  // Rebuilt from the grid's working indexes with the stored node properties.
  virtual void Fill() = 0;
  // The optimisation tab's minor-subset buttons show the minor subsets' switches and labels.
  virtual void SetMinorGroupButtons() = 0;
  // The tree's checks follow an arbitrary index change (action as the index change dialog's);
  // usedBefore: the subsets list of the current solution before the change.
  virtual void MoveChecks(int action, const std::string& OldIndex, const std::string& NewIndex,
                          const std::vector<std::string>& usedBefore) = 0;
  // A set is shown ticked only while one of its subsets is.
  virtual void UntickSetsWithoutTickedSubsets() = 0;
  // The undo record of the tree's checks, taken when a command moves them.
  virtual void RecordChecksForUndo() = 0;
  virtual void RestoreChecksOfUndo() = 0;
  // Another undo copy was taken: the record no longer answers it.
  virtual void DropChecksUndo() = 0;
};
