#pragma once
// The processing worksheet's subset tree and the marking of the selected data.
//
// It holds what the tree shows of each node (label, colour, check, and whether a stored
// selection exists for it), the ten minor subsets' labels and switches, the counts of selected
// data by subset, and the flags of the tree's events. It builds and grows the tree from the grid's
// working indexes, marks the grid rows the checked nodes select, writes the node texts, reads the
// used subsets and draws the subset legend. It reaches the tree, the grid, the menus and the
// buttons through its worksheet's views, and leaves the rest of a selection change (engines
// re-read, solution recording) to the worksheet and the parts it reaches through their links.
#include "processing/ProcessingSheetViews.h"
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Constants.h"
#include "processing/cProcessingSelection.h"
#include "engines/ObserverList.h"
#include "processing/cProcessingSubsetTreeLink.h"

struct EngineSettings;
struct ProcessingOptionValues;
struct cProcessingSheetFlags;
class cProcessingGridEditorLink;
class cProcessingRows;
class cProcessingSheetLink;
class cProcessingWorksheetLink;

namespace forms {
class Grid;
class PictureBox;
class TreeNode;
}  // namespace forms

class cProcessingSubsetTree : public cProcessingSubsetTreeLink {
 public:
  // display and options: the worksheet's settings (subset colours, marker colour, palette) and
  // method options (the rejected-data minor index), read when used. selection: the worksheet's
  // selection value, which the tree publishes from its ticks and whose counts its nodes show.
  // stepEnded: told when a tick updated the tab (a processing step ended).
  cProcessingSubsetTree(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                        cProcessingSheetLink& sheetLink, const EngineSettings& display,
                        const ProcessingOptionValues& options, cProcessingSheetFlags& flags,
                        ObserverList<>& stepEnded, cProcessingGridEditorLink& gridEditor,
                        cProcessingSelection& selection);
  ~cProcessingSubsetTree() override;
  cProcessingSubsetTree(const cProcessingSubsetTree&) = delete;
  cProcessingSubsetTree& operator=(const cProcessingSubsetTree&) = delete;

  // ---- Node keys ----------------------------------------------------------------------------
  // Node number 10 x index (halves to even) of a working-index text; of a "Subset" key.
  static int NodeNumber(const std::string& workingIndex);
  static int SubsetNodeNumber(const std::string& key);

  // ---- Node properties: sets 0 to 99, subsets 0 to 999 (10 x set + minor); minor subsets 0 to 9.
  // Each index outside its range throws std::out_of_range.
  const std::string& PrimaryNodeLabel(int i) const { return PrimaryNodeLabels.at(At(i)); }
  void PrimaryNodeLabel(int i, const std::string& v) override { PrimaryNodeLabels.at(At(i)) = v; }
  forms::Color PrimaryNodeColor(int i) const { return PrimaryNodeColors.at(At(i)); }
  void PrimaryNodeColor(int i, forms::Color v) override { PrimaryNodeColors.at(At(i)) = v; }
  bool PrimaryNodeChecked(int i) const { return PrimaryNodeCheckeds.at(At(i)); }
  void PrimaryNodeChecked(int i, bool v) override { PrimaryNodeCheckeds.at(At(i)) = v; }
  bool PrimaryNodeStored(int i) const { return PrimaryNodeStoreds.at(At(i)); }
  void PrimaryNodeStored(int i, bool v) override { PrimaryNodeStoreds.at(At(i)) = v; }
  const std::string& SecondaryNodeLabel(int k) const { return SecondaryNodeLabels.at(At(k)); }
  void SecondaryNodeLabel(int k, const std::string& v) override { SecondaryNodeLabels.at(At(k)) = v; }
  forms::Color SecondaryNodeColor(int k) const { return SecondaryNodeColors.at(At(k)); }
  void SecondaryNodeColor(int k, forms::Color v) override { SecondaryNodeColors.at(At(k)) = v; }
  bool SecondaryNodeChecked(int k) const { return SecondaryNodeCheckeds.at(At(k)); }
  void SecondaryNodeChecked(int k, bool v) override { SecondaryNodeCheckeds.at(At(k)) = v; }
  bool SecondaryNodeStored(int k) const { return SecondaryNodeStoreds.at(At(k)); }
  void SecondaryNodeStored(int k, bool v) override { SecondaryNodeStoreds.at(At(k)) = v; }
  const std::string& SubsetLabel(int j) const override { return SubsetLabels.at(At(j)); }
  void SubsetLabel(int j, const std::string& v) override { SubsetLabels.at(At(j)) = v; }
  bool SubsetSelect(int j) const override { return SubsetSelects.at(At(j)); }
  void SubsetSelect(int j, bool v) override { SubsetSelects.at(At(j)) = v; }
  const std::array<std::string, 10>& SubsetLabelArray() const override { return SubsetLabels; }
  const std::array<bool, 10>& SubsetSelectArray() const override { return SubsetSelects; }
  std::array<bool, 10> MinorSubsetsSelected() const override;

  // ---- Switches and flags ---------------------------------------------------------------------
  // The stored node properties are taken by the tree (the data file gave them).
  bool NodePropertiesExist() const { return bNodePropertiesExist; }
  void NodePropertiesExist(bool v) override { bNodePropertiesExist = v; }
  // Node texts with the counts of selected data.
  bool NodeLabelDisplayDataSelected() const { return bNodeLabelDisplayDataSelected; }
  void NodeLabelDisplayDataSelected(bool v) override { bNodeLabelDisplayDataSelected = v; }
  // Long node texts ("i label") or short ones ("Prim.Sset i"); long when the worksheet loads.
  bool LongNodeLabel() const override { return bLongNodeLabel; }
  void LongNodeLabel(bool v) override { bLongNodeLabel = v; }
  // The selection of subsets changed since the worksheet was last saved.
  bool SelectionModified() const override { return bSubsetSelectionModified; }
  void SelectionModified(bool v) override { bSubsetSelectionModified = v; }
  // The last check changed a set or the root: the engines recount their initial data.
  bool InitialDataNumberChanged() const override { return bInitialDataNumberChanged; }
  void InitialDataNumberChanged(bool v) override { bInitialDataNumberChanged = v; }
  // The right button went down on the tree: the next node click edits the node's properties.
  void RightButtonDown() { bTreeRightButton = true; }
  // The node last checked or clicked (nullptr before any).
  forms::TreeNode* ActiveNode() const { return activeNode; }

  // ---- Counts of the last marking -------------------------------------------------------------
  // Selected data by set (0 to 99) and by subset (0 to 999).

  // ---- The tree -------------------------------------------------------------------------------
  // Rebuilt from the grid's working indexes with the stored node properties.
  void Fill() override;
  // The sets that have come into use since get their nodes; existing nodes are left alone.
  void Update() override;
  // The checked subsets of checked sets, " / " between them ("-" for a file name).
  std::string Used(bool bForFileName) const;
  // The grid rows of checked subsets of checked sets marked "True" and coloured, the others
  // "False"; the counts; the node texts (when bUpdate or the counts are displayed).
  void Mark(bool bUpdate);
  // The rows of checked sets the current tab counts as initial data (the selection value's nT).
  int CountInitialData();
  // The selection value published from the tree's ticks and the grid's working indexes, a set
  // left ticked with none of its subsets ticked unticked first; the grid's marks are left to Mark.
  void Publish();
  // The subset legend of the selected data into pctLegend (intMaxHeightPercent of its height).
  void DrawLegend(forms::PictureBox& pctLegend, int intMaxHeightPercent) const;
  // The optimisation tab's minor-subset buttons show the minor subsets' switches and labels.
  void SetMinorGroupButtons() override;
  // The set node of a major with its ten subsets, placed among the sets by number.
  forms::TreeNode* AddSetNodeInOrder(int major);
  // The tree's checks follow an arbitrary index change (action as the index change dialog's);
  // usedBefore: the subsets list of the current solution before the change.
  void MoveChecks(int action, const std::string& OldIndex, const std::string& NewIndex,
                  const std::vector<std::string>& usedBefore) override;
  // A set is shown ticked only while one of its subsets is.
  void UntickSetsWithoutTickedSubsets() override;
  // The undo record of the tree's checks, taken when a command moves them.
  void RecordChecksForUndo() override;
  void RestoreChecksOfUndo() override;
  // Another undo copy was taken: the record no longer answers it.
  void DropChecksUndo() override { bUndoNodeChecks = false; }

  // ---- Events of the tree (the worksheet's handlers forward here) ------------------------------
  void NodeCheck(forms::TreeNode& node);
  void DblClick();
  void NodeClick(forms::TreeNode& node);
  // A set node: the node-edition dialog; a subset node: the colour dialog. Then the update chain.
  void EditNodeProperties(forms::TreeNode& node);
  // Edit > Subset Properties: the properties of the selected node (not the root), then the marking.
  void mnuEdittvwNode_Click();
  // The node-edition dialog for a set node and its ten subsets (shown modal; true on Apply), set
  // by the worksheet when it wires its controls; without one a set node is left as it is.
  void EditSetNode(std::function<bool(forms::TreeNode& setNode)> edit) { editSetNode_ = std::move(edit); }

 private:
  static std::size_t At(int i) { return static_cast<std::size_t>(i); }
  void UsedNodes(std::array<bool, 100>& sets, std::vector<bool>& nodes) const;
  void WrongWorkingIndex(cProcessingRows& rows, int row) const;
  // The worksheet's rows, with the grid's edits taken.
  cProcessingRows& Rows() const;
  // The tree shows what is selected: the subsets of an unticked set, and the sets under an
  // unticked root, are shown unticked; their ticks are kept and come back with their set (root).
  void HideChecksOfUnselected();
  // A set ticked: its kept subsets come back, or, when they would select nothing, its subsets
  // that hold data (the rejected-data minor subset left out).
  void TickSetWithSubsets(forms::TreeNode& set);
  // Red for the rejected-data minor subset, white otherwise.
  void RejectedBackColor(forms::TreeNode& node) const;
  // The tree grown, the rows marked, shown and coloured, the tab's engine fed again.
  void UpdateChain(bool bInitialDataNumber);
  // The value of the tree's ticks over the grid's rows; rows with a wrong working index are left
  // out (the marking tells of them).
  cProcessingSelection::State SelectionOfTicks() const;
  // The nodes' bold marks, the sets' partly ticked look, and their texts with the value's counts
  // (when `write` or the counts are shown).
  void ShowCounts(bool write);

  const ProcessingSheetViews& views_;
  cProcessingWorksheetLink& worksheet_;
  cProcessingSheetLink& sheetLink_;
  const EngineSettings& display_;
  const ProcessingOptionValues& options_;
  cProcessingSheetFlags& flags_;
  ObserverList<>& stepEnded_;  // told when a tick ended a step
  cProcessingGridEditorLink& gridEditor_;
  cProcessingSelection& selection_;
  int selectionObserver_ = 0;

  std::array<std::string, 100> PrimaryNodeLabels{};
  std::array<forms::Color, 100> PrimaryNodeColors{};
  std::array<bool, 100> PrimaryNodeCheckeds{};
  std::array<bool, 100> PrimaryNodeStoreds{};
  std::array<std::string, 1000> SecondaryNodeLabels{};
  std::array<forms::Color, 1000> SecondaryNodeColors{};
  std::array<bool, 1000> SecondaryNodeCheckeds{};
  std::array<bool, 1000> SecondaryNodeStoreds{};
  std::array<std::string, 10> SubsetLabels{};
  std::array<bool, 10> SubsetSelects{};

  std::array<bool, 100> bSetNodeExists{};
  bool bNodePropertiesExist = false;
  bool bNodeLabelDisplayDataSelected = false;
  bool bLongNodeLabel = true;
  bool bSubsetSelectionModified = false;
  bool bInitialDataNumberChanged = false;
  bool bTreeRightButton = false;
  forms::TreeNode* activeNode = nullptr;
  // Ticks kept while their set, or the root, is unticked.
  std::array<std::array<bool, 10>, 100> HeldSubsetChecks{};
  std::array<bool, 100> bSubsetChecksHeld{};
  std::array<bool, 100> HeldSetChecks{};
  bool bSetChecksHeld = false;
  std::vector<std::pair<std::string, bool>> UndoNodeChecks;
  bool bUndoNodeChecks = false;
  std::function<bool(forms::TreeNode& setNode)> editSetNode_;
};
