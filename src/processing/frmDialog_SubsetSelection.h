#pragma once
// "Subset selection": the modeless tool window of one processing worksheet that shows the ten
// minor subsets 0 to 9 as rows (label, selection check, colour) and applies that selection to the
// worksheet's subset tree, under every major set or only under the checked ones. It switches the
// colouring by subset, loads labels and colours from the user palette, and gives each row a stress
// tensor (chosen in the list of stored tensors or the last one stored) that "Apply" makes current
// with that row's minor subset alone selected.
//
// The worksheet creates the window once and keeps it; closing takes it off the screen with its
// state kept. Every effect goes through the events. A setter holds its value before it shows it,
// and a handler acts only on a value that differs from the one held (a change the user made).
// Every closing closes a list of stored tensors the window holds and raises FormUnloaded once.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datamodel/SolutionRecord.h"
#include "geometry/StressTensor.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

class frmLoadTensor;
namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TextBox;
}  // namespace forms

class frmDialog_SubsetSelection : public forms::Form {
 public:
  frmDialog_SubsetSelection();
  ~frmDialog_SubsetSelection() override;

  using Labels = std::array<std::string, 10>;
  using Selects = std::array<bool, 10>;
  using Colors = std::array<forms::Color, 10>;
  // The tensor of each row, none until one is loaded.
  using TensorTable = std::array<std::optional<StressTensor>, 10>;

  // ---- Properties -----------------------------------------------------------------------------
  void FilePathName(const std::string& v) { strFilePathName = v; }
  const std::string& FilePathName() const { return strFilePathName; }
  void nSolutions(int v) { intSolutions = v; }
  int nSolutions() const { return intSolutions; }
  // The worksheet's solutions (entry 0 the current one) the list offers, replaced whole.
  void Solutions(std::vector<SolutionRecord> list) { SolutionList = std::move(list); }
  void SubsetLabel(int i, const std::string& v);
  std::string SubsetLabel(int i) const;
  void SubsetSelect(int i, bool v);
  bool SubsetSelect(int i) const;
  // A negative colour shows and reads as 0 (black).
  void SubsetColor(int i, long v);
  forms::Color SubsetColor(int i) const;
  void ColorBySubset(bool v);
  bool ColorBySubset() const { return bColorBySubset; }
  bool ColorByFrohlich() const { return false; }
  bool ApplyToSubsetSelection() const { return bApplyToSubsetSelection; }
  bool CheckMajorSubsetsAfterApply() const { return bCheckMajorSubsetsAfterApply; }
  const TensorTable& RowTensors() const { return Tensors; }
  int CurrentTensorRow() const { return intCurrentTensorRow; }
  // The list of stored tensors the window holds, or nullptr.
  frmLoadTensor* HeldList() const { return fLoadTensor.get(); }
  // "Current solution", then "j - name (method)" per recorded solution; unchanged without any.
  void LoadSolutionCombo();

  // ---- Events, in declaration order ---------------------------------------------------------
  forms::Event<> FormUnloaded;
  forms::Event<> TransferSubsetParameters;
  forms::Event<bool, const Labels&, const Selects&, const Colors&, bool> ApplySubsetSelection;
  forms::Event<int, const TensorTable&> ApplyCurrentTensor;
  forms::Event<> TransferData;

  // ---- Controls -----------------------------------------------------------------------------
  forms::CommandButton& CloseButton;
  forms::Frame& fraSelectDeselect;
  forms::CommandButton& CmdSelect;
  forms::CheckBox& chkApplyImmediate;
  forms::CheckBox& chkCheckMajorSubsetsAfterApply;
  forms::CheckBox& chkColorBySubset;
  forms::CommandButton& cmdApplySubsetSelection;
  forms::CommandButton& cmdLoadSubsetDefinition;
  forms::ComboBox& cboLoadSolutions;
  forms::OptionButton& optApplyToSubsetSelection(int i) const;
  forms::TextBox& txtMinorSubset(int i) const;
  forms::CheckBox& chkSelect(int i) const;
  forms::CommandButton& cmdColorSubset(int i) const;
  forms::CommandButton& cmdExpand(int i) const;
  forms::CommandButton& cmdLoadTensor(int i) const;
  forms::CommandButton& cmdUpdateTensor(int i) const;
  forms::CommandButton& cmdApplyTensor(int i) const;

  // The frame widths of the three expansions.
  static constexpr int kCollapsed = 3310, kButtons = 5280, kExpanded = 7935;

 private:
  void BuildRows();
  void BuildTensorPart();
  void Form_Load();
  void Form_Unload();
  void Apply();
  void CmdSelect_Click();
  void chkSelect_Click(int i);
  void chkApplyImmediate_Click();
  void chkColorBySubset_Click();
  void optApplyToSubsetSelection_Click();
  void cmdColorSubset_Click(int i);
  void cmdLoadSubsetDefinition_Click();
  void cmdExpand_Click(int k);
  void PlaceFrame();
  void cmdLoadTensor_Click(int i);
  void cmdUpdateTensor_Click(int i);
  void cmdApplyTensor_Click(int i);
  void fLoadTensor_ApplyNewTensor(int index);
  void ReleaseList();
  void TakeTensor(int row, const std::optional<StressTensor>& tensor);
  void CopyRows();
  void SaveSwitches();

  std::string strFilePathName;
  int intSolutions = 0;
  std::vector<SolutionRecord> SolutionList;
  Labels strLabelCopy{};
  Selects bSelectCopy{};
  Colors lngColorCopy{};
  bool bApplyToSubsetSelection = true;
  bool bCheckMajorSubsetsAfterApply = true;
  bool bColorBySubset = false;
  bool bSelectAll = false;
  // The minor subsets selected, as the checks show them.
  Selects bSelect{};
  std::array<bool, 2> bExpand{false, true};
  TensorTable Tensors{};
  int intCurrentTensorRow = 0;
  std::unique_ptr<frmLoadTensor> fLoadTensor;
  // A list closed from its own unload lives on until that unload has returned.
  std::unique_ptr<frmLoadTensor> closedLoadTensor;
};
