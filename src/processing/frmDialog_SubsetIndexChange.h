#pragma once
// "Change / Assess Subset Indexes in function of": the modeless dialog in which the user chooses
// how working indexes are re-indexed, by an arbitrary change or by one of seven criteria
// (kinematic type, slip sense, confidence level, weight, activation type, striae intensity, a text
// query). It changes no data: each Apply gathers the choices of its page and raises one event; the
// worksheet that owns the dialog carries the change out. Every unloading raises FormUnloaded.
#include <array>
#include <string>
#include <vector>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
class TabStrip;
class TextBox;
}  // namespace forms

class frmDialog_SubsetIndexChange : public forms::Form {
 public:
  frmDialog_SubsetIndexChange();

  // The apply-to choice: 0 selected data, 1 selected subsets, 2 all data; setting it checks its
  // option.
  void ApplyTo(int v);
  int ApplyTo() const { return intApplyTo; }

  // ---- Events, in declaration order ---------------------------------------------------------
  forms::Event<> FormUnloaded;
  forms::Event<int&, int&, std::string&, std::string&, std::array<bool, 2>&> ApplyArbitrarySeparation;
  forms::Event<int&, std::vector<int>&, std::vector<int>&, std::vector<int>&> ApplyKinematicSeparation;
  forms::Event<int&, std::vector<int>&> ApplySlipSenseSeparation;
  forms::Event<int&, std::vector<int>&> ApplyConfidenceLevelSeparation;
  forms::Event<int&, std::vector<int>&> ApplyWeightSeparation;
  forms::Event<int&, std::vector<int>&> ApplyActivationTypeSeparation;
  forms::Event<int&, std::vector<int>&> ApplyStriaeIntensitySeparation;
  forms::Event<int&, int&, int&, std::string&, bool&, std::vector<int>&> ApplyQuerySeparation;

  // ---- State ------------------------------------------------------------------------------------
  int ActionSelected = 2;
  std::string OldIndex, NewIndex;
  std::array<bool, 2> bApplyIndexChangeToSubsets{true, true};
  std::vector<int> PlaneIndex = std::vector<int>(8, -1), FaultIndex = std::vector<int>(7, -1),
                   LineIndex = std::vector<int>(7, -1), SlipSenseIndex = std::vector<int>(10, -1),
                   ConfidenceLevelIndex = std::vector<int>(5, -1), WeightIndex = std::vector<int>(10, -1),
                   ActivationTypeIndex = std::vector<int>(4, -1), StriaeIntensityIndex = std::vector<int>(5, -1),
                   QueryIndex = std::vector<int>(3, -1);

  // ---- Controls -----------------------------------------------------------------------------------
  forms::Frame& fraApplyTo;
  forms::TabStrip& SSTIndexChange;
  forms::CommandButton& CancelButton;
  forms::TextBox& txtQueryText;
  forms::ComboBox& cmbQueryObject;
  forms::ComboBox& cmbQueryTarget;
  forms::CheckBox& chkMatchCase;

  // The Apply button of a page (0 to 7), as the user presses it.
  void cmdApplySeparation_Click(int Index);
  void cmdApplyClose_Click(int Index);
  void cmdDesactivateAll_Click(int Index);

  // The criterion combos of a page, with the array each one writes.
  struct CriterionCombo {
    const char* name;
    int index;
    std::vector<int>* array;
  };
  std::vector<CriterionCombo> CombosOfPage(int page);

 private:
  int intApplyTo = 2;
  void Form_Load();
  void BuildArbitraryPage(forms::Frame& page);
  void BuildCriterionPage(int page, forms::Frame& frame);
  void BuildQueryPage(forms::Frame& frame);
  void FillMinorIndexCombo(forms::ComboBox& combo, std::vector<int>& array, int element, int preset);
  void SSTIndexChange_Click();
  void optArbitrarySubsetChange_Click(int Index);
  void IndexKeyPress(bool newIndex, int Index, int& KeyAscii);
  void ReadArbitraryIndexes();
};
