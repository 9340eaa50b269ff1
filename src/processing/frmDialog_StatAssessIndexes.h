#pragma once
// "Assess to Subset": the modeless tool window in which the user gives each statistical subset of
// a separation around nuclei (rows 1 to 5), and the data of no subset (the row "Rejected"), a
// minor index, or "X" to leave those data as they are. It computes nothing: "Assess indexes"
// raises ApplySeparation once per loading, a row's "Use" raises UseSelectedSubset, and every
// closing raises FormUnloaded; the worksheet that owns it does the work.
//
// Opening: the owner sets IndexRejectedData, loads the window when it is not loaded, then sets
// Index, Subsets and ApplyToSelection and shows it. Set on the open window, these apply to it; the
// row choices, the subsets option and the state of "Assess indexes" stay as they were.
#include <array>
#include <string>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class ComboBox;
class CommandButton;
class Frame;
class Label;
class OptionButton;
}  // namespace forms

class frmDialog_StatAssessIndexes : public forms::Form {
 public:
  frmDialog_StatAssessIndexes();

  // ---- Properties (set by the owner) --------------------------------------------------------
  // True: the selected grid rows only ("Selected"); false: every data row ("All").
  void ApplyToSelection(bool v);
  bool ApplyToSelection() const { return bApplyToDataSelection; }
  // 0 and 1 the statistics panes, 2 the P-B-T separation (which hides the five Use buttons).
  void Index(int v);
  int Index() const { return intIndex; }
  // The worksheet's rejected-data index as text; read when the window loads.
  void IndexRejectedData(const std::string& v) { strIndexRejectedData = v; }
  // The number of statistical subsets, 1 to 5: shows that many rows and lays the window out.
  void Subsets(int n);
  int Subsets() const { return intSubsets; }

  // Element 0 the Rejected row, 1 to 5 rows 1 to 5, 6 no row (0); -1 for "X" or no choice.
  const std::array<int, 7>& SubsetIndexes() const { return intSubsetIndexes; }
  bool ApplyToSubsetSelection() const { return bApplyToSubsetSelection; }

  // ---- Events, in declaration order ---------------------------------------------------------
  forms::Event<> FormUnloaded;
  forms::Event<bool, bool, std::array<int, 7>> ApplySeparation;  // data, subsets, indexes
  forms::Event<int, int> UseSelectedSubset;                       // Index, minor index

  forms::Frame& Frame5;
  forms::CommandButton& cmdApplySeparation;
  forms::CommandButton& CancelButton;
  forms::Frame& ApplyFrame(int i) const;  // Frame8(0) data, Frame8(1) subsets
  forms::OptionButton& optApplyToDataSelection(int i) const;
  forms::OptionButton& optApplyToSubsetSelection(int i) const;
  forms::Label& lblSubset(int i) const;
  forms::ComboBox& cmbSubsetIndex(int i) const;
  forms::CommandButton& cmdUseSubset(int i) const;

  // Row k's top inside "Set minor Indexes" (rows 1 to 5).
  static int RowTop(int k) { return 600 + (k - 1) * kRowPitch; }
  static constexpr int kRowPitch = 390, kRowHeight = 315;

 private:
  void Form_Load();
  void cmdApplySeparation_Click();
  void ShowUseButtons(bool show);

  std::string strIndexRejectedData;
  int intIndex = 0;
  int intSubsets = 5;
  bool bApplyToDataSelection = false;
  bool bApplyToSubsetSelection = true;
  bool bAssessed = false;
  std::array<int, 7> intSubsetIndexes{-1, 1, 2, 3, 4, 5, 0};
};
