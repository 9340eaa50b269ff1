#pragma once
// "Process fault-slip data and separate into Subsets": the processing worksheet's modeless tool
// window for the optimisation's parameters (slip-sense use, maximum function value, misfit angle,
// friction, cohesion, function variability) and three separations of fault-slip data by the
// stress they resolve: a limit on one result value, the fracture type, and up to five applied
// tensors. It computes nothing on the data; it raises events to its owner, which rewrites the
// working indexes and runs the engine.
//
// The object lives as long as its worksheet; its window is loaded by the first property setter
// that writes into a control and is closed by OK, Cancel, "Close" or the close box, each raising
// FormUnloaded once. Closing keeps the parameters, the recorded-solution copies and the tensor
// rows; loading resets the controls, the index lists and Real Time.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "datamodel/SolutionRecord.h"
#include "geometry/StressTensor.h"
#include "platform/forms/Event.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextMeasure.h"

class cOrvaneSub;
class frmLoadTensor;

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TabStrip;
class TextBox;
class VScrollBar;
}  // namespace forms

class frmDialog_SeparateFSD : public forms::Form {
 public:
  // Tensor rows 0 to 5 (1 to 5 used), none until a row is given one.
  using SubsetStressTable = std::vector<std::optional<StressTensor>>;

  frmDialog_SeparateFSD();
  ~frmDialog_SeparateFSD() override;

  // ---- Properties set by the owner ------------------------------------------------------------
  void ApplyToSelection(bool v);
  bool ApplyToSelection() const { return bApplyToSelection; }
  void FilePathName(const std::string& v) { strFilePathName = v; }
  const std::string& FilePathName() const { return strFilePathName; }
  // Read when the window loads (the first entry of the criterion list).
  void MisfitFunction(const std::string& v) { strMisfitFunction = v; }
  // A digit "0" to "9": selects it in the rejected-data row's list.
  void IndexRejectedData(const std::string& v);
  const std::string& IndexRejectedData() const { return strIndexRejectedData; }
  // Clamped 0 to 360 (negative or not a number 0), written into "Max. Fct val. ".
  void shearFctMax(float v);
  float shearFctMax() const { return sngShearFctMax; }
  void ShearIFA(float v);  // 0 to 60
  float ShearIFA() const { return sngShearIFA; }
  void ShearCOH(float v);  // 0 to 50
  float ShearCOH() const { return sngShearCOH; }
  void UseSlipSense(int i, bool v);
  bool UseSlipSense(int i) const;
  // Clamped to the scroll bar's 0 to 20; 0 gives 10.
  void FctVariabilityPercent(int v);
  int FctVariabilityPercent() const { return intFctVariabilityPercent; }
  void nSolutions(int n);
  int nSolutions() const { return intSolutions; }
  // Solution i of the copy (0 to nSolutions(), which sizes it) replaced; another index is left
  // alone. Read back, an index outside the copy gives an empty record.
  void Solution(int i, const SolutionRecord& record);
  const SolutionRecord& Solution(int i) const;
  // Fills the five rows' solution lists from the solution copies.
  // The worksheet's current solution (solution 0) changed: the lists' first entry and the rows
  // that show it take its new texts and tensor; nothing is raised and no step button changes.
  void CurrentSolutionChanged();
  void LoadSolutionCombo();

  // ---- Events, in declaration order (the owner reads the arguments) ---------------------------
  forms::Event<bool&> Apply;  // bMohr
  forms::Event<> FormUnloaded;
  forms::Event<int&, SubsetStressTable&> ApplyTensors;
  forms::Event<int&, std::vector<int>&> AssessIndexes;
  forms::Event<int&, SubsetStressTable&, std::vector<int>&, int&> ApplyCurrentTensor;
  forms::Event<bool&, bool&, std::vector<int>&> AssessFractureType;
  forms::Event<bool&, bool&, int&, float&, std::vector<int>&> AssessMisfitResolvedStress;
  forms::Event<int&> RefreshSolution;
  forms::Event<int&> UpdateSolutionInProcessingSheet;
  forms::Event<> SelectSubset;

  // ---- State of the criteria and the tensor rows ------------------------------------------------
  bool bApplyToSubsetSelection = true;
  int intSeparationParameter = 0;
  float sngLimitValue = 0;
  std::vector<int> MisfitIndex = std::vector<int>(2, -1);
  std::vector<int> FractureTypeIndex = std::vector<int>(7, 0);
  bool bApplyImmediate = true;
  int Subsets = 1;
  SubsetStressTable SubsetStressPar = SubsetStressTable(6);
  std::vector<int> subsetIndex = std::vector<int>(7, 0);
  std::array<int, 6> intSelectedSolution{};
  // Where each row's tensor came from: a recorded solution (rebuilt by "Apply Stress") or the
  // list of stored tensors (kept).
  enum class TensorSource { Solution, StoredTensor };
  std::array<TensorSource, 6> RowSource{};
  int intNextTensorRow = 0;
  // The list of stored tensors while it is open (made by the row buttons).
  frmLoadTensor* LoadTensorList() const { return fLoadTensor.get(); }
  // Makes the list of stored tensors for the row buttons (a test hands in its own).
  std::function<std::unique_ptr<frmLoadTensor>()> CreateLoadTensor;

  // ---- Controls the owner and tests reach by name ---------------------------------------------
  forms::TabStrip& SSTab1;
  forms::TextBox& txtShearFctMax;
  forms::TextBox& txtMisfitAngleMax;
  forms::TextBox& txtShearIFA;
  forms::TextBox& txtShearCOH;
  forms::TextBox& txtLimitValue;
  forms::VScrollBar& VscPercent;
  forms::Label& lblPercent;
  forms::CheckBox& chkApplyImmediate;
  forms::CommandButton& cmdApply;
  forms::CommandButton& cmdOK;
  forms::CommandButton& CmdCancel;
  forms::CommandButton& cmdSelectSubset;
  forms::CommandButton& cmdClose;
  forms::CommandButton& cmdApplyStress;
  forms::CommandButton& cmdAssessIndexes;
  forms::ComboBox& cboSeparation;
  forms::ComboBox& cboSubsets;
  forms::Label& lblLabel2;
  forms::Label& Label6;
  forms::Frame& Frame8;
  forms::Frame& Frame9;

  // ---- Handlers (the controls' events; tests call some directly) ------------------------------
  void cmdLoadTensor_Click(int k);
  void cmdUpdateTensor_Click(int k);
  void cboLoadSolutions_Click(int k);
  // Row k shows solution s of the copy (its tensor, tooltips); false when the row is not in use.
  bool ShowRowSolution(int k, int s);
  void fLoadTensor_ApplyNewTensor(int Index);
  void fLoadTensor_SetToNothing();

 private:
  void Build();
  void BuildTensorTab(forms::Frame& page);
  void Form_Load();
  void Form_Resize();
  void EnsureLoaded();
  void Closing();
  void ApplyRule();
  void ParameterChange(forms::TextBox& box, float hi, float* property);
  void ParameterKeyPress(forms::TextBox& box, int& KeyAscii, float* property, bool mohrOnEnter);
  void SelectAll(forms::TextBox& box);
  void SlipSenseOption_Click();
  void chKUseSlipSense_Click(int k);
  void VscPercent_Change();
  void cboSeparation_Click();
  void SSTab1_Click();
  void cboSubsets_Click();
  void cmdApplyStress_Click();
  void cmdAssessIndexes_Click();
  void cmdClose_Click();
  void Highlight(int k);
  void ShowRowTensor(int k);
  // Whether a list entry shows whole in the text field of a row's solution list.
  bool EntryFits(const forms::ComboBox& list, const std::string& entry);
  void CloseLoadTensor();
  // A parameter as its box shows it.
  static std::string Shown(float v);

  bool bApplyToSelection = false;
  std::string strFilePathName, strMisfitFunction, strIndexRejectedData = "9";
  float sngShearFctMax = 30, sngMisfitAngleMax = 30, sngShearIFA = 16.7f, sngShearCOH = 0;
  std::array<bool, 4> bUseSlipSense{false, true, true, true};
  int intFctVariabilityPercent = 5;
  int intSolutions = 0;
  std::vector<SolutionRecord> SolutionList = {SolutionRecord{}};
  bool bLoadingLists = false;
  bool bMohr = false;
  bool bUnloadRaised = false;
  std::unique_ptr<cOrvaneSub> oSub;
  std::unique_ptr<frmLoadTensor> fLoadTensor;
  // A list closed from its own unload lives on until that unload has returned.
  std::unique_ptr<frmLoadTensor> closedLoadTensor;
  forms::TextMeasure measure_;  // measures the entries of the solution lists
};
