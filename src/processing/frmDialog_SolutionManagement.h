#pragma once
// The solution management window: the solutions of one processing worksheet as a table, one row
// per solution (row 1 the current solution). The user renames them, edits their initial data and
// comments, deletes and reorders them, hands the table back, applies one, or asks for reports.
//
// It works on its own copy of the records: the worksheet sets the count and the six lists
// through the properties (each list in ascending order of index) and calls LoadSolutions; the
// hand-back (cmdUpdate) raises GetUpdatedSolutions, during which the worksheet reads the copy
// back through the getters. Closing unloads the controls and keeps the copy.
#include <string>
#include <vector>

#include "platform/forms/Event.h"
#include "platform/forms/Form.h"

namespace forms {
class CheckBox;
class CommandButton;
class Frame;
class Grid;
class Label;
class TextBox;
}  // namespace forms

class frmDialog_SolutionManagement : public forms::Form {
 public:
  frmDialog_SolutionManagement();

  // ---- Properties -------------------------------------------------------------------------------
  int nSolutions() const { return intSolutions; }
  void nSolutions(int n) { intSolutions = n; }
  // A setter of entry i keeps entries 0 to i (dropping any above) and stores the text; a getter
  // past the end gives an empty text.
  void SolutionName(int i, const std::string& v) { Set(Names, i, v); }
  void SolutionParameters(int i, const std::string& v) { Set(Parameters, i, v); }
  void SolutionSubsets(int i, const std::string& v) { Set(Subsets, i, v); }
  void SolutionInitData(int i, const std::string& v) { Set(InitData, i, v); }
  void SolutionComment(int i, const std::string& v) { Set(Comments, i, v); }
  void SolutionProcessParam(int i, const std::string& v) { Set(ProcessParams, i, v); }
  std::string SolutionName(int i) const { return Get(Names, i); }
  std::string SolutionParameters(int i) const { return Get(Parameters, i); }
  std::string SolutionSubsets(int i) const { return Get(Subsets, i); }
  std::string SolutionInitData(int i) const { return Get(InitData, i); }
  std::string SolutionComment(int i) const { return Get(Comments, i); }
  std::string SolutionProcessParam(int i) const { return Get(ProcessParams, i); }
  // Fills the table from the copy (loading the window, hidden, when it is not loaded).
  void LoadSolutions();
  // The current solution (entry 0) as the worksheet now holds it: entry 0 of the copy and row 1
  // of a loaded table; the other entries and rows, and edits not handed back, stay.
  void CurrentSolution(const std::string& name, const std::string& parameters, const std::string& subsets,
                       const std::string& initData, const std::string& comment, const std::string& processParam);

  // ---- Events to the worksheet ------------------------------------------------------------------
  forms::Event<int, bool> ApplySolution;          // SelectedSolution, bUpdate
  forms::Event<> GetUpdatedSolutions;
  forms::Event<> RefreshSolutions;
  forms::Event<int, int, bool> ApplyAllSolutions;  // StartSolution, EndSolution, bStereogramOnly
  forms::Event<int> ReportToWord;                  // SelectedSolution
  // Raised once by every closing of the window.
  forms::Event<> FormUnloaded;

  // ---- Controls ---------------------------------------------------------------------------------
  forms::Frame& fraSolutions;
  forms::Grid& fgrSolutions;
  forms::TextBox& txtEdit;
  forms::Label& lblActionsSelected;  // Label1(0)
  forms::CommandButton& cmdDelete;
  forms::CommandButton& cmdDown;
  forms::CommandButton& cmdUp;
  forms::CommandButton& cmdApplySolution;
  forms::CommandButton& cmdApplyUpdateSolution;
  forms::CommandButton& cmdReportToWord;
  forms::Frame& FraReportAllSolutions;
  forms::CommandButton& cmdApplyAll;
  forms::CheckBox& chkStereogramOnly;
  forms::Label& lblActionsList;  // Label1(1)
  forms::CommandButton& cmdUpdate;
  forms::CommandButton& cmdUpdateClose;
  forms::CommandButton& cmdRefresh;
  forms::CommandButton& cmdCancel;

  bool bStereogramOnly = true;

 private:
  static void Set(std::vector<std::string>& a, int i, const std::string& v);
  static std::string Get(const std::vector<std::string>& a, int i);
  void Form_Load();
  void ResizeSolutionTable();
  void HighlightCurrentRow();
  void UnhighlightRow(int r);
  // Paints a block of cells without moving the current cell for good and without cell events.
  void Paint(int r1, int c1, int r2, int c2, forms::Color color);
  void WriteRow(int i);
  void LeaveStep();
  void EnterStep();
  void AfterCellChange();
  void PlaceEditor();
  void HideEditor();
  void MarkChanged();
  void HandBack();
  bool Editable(int row, int col) const;

  int intSolutions = 0;
  std::vector<std::string> Names, Parameters, Subsets, InitData, Comments, ProcessParams;
  // The processing parameters of the last fill, found through each row's RowData (the entry the
  // row showed), so that they follow their rows through deletions and moves.
  std::vector<std::string> FilledProcessParams;
  bool bCellChanged = false;
  int intRowLeft = 0;
  bool bPendingChanges = false;
  bool bResizing = false;
  // The window's size as the table's rows last set it: a size other than that is the user's,
  // and the table takes the room it gives.
  int intSetWidth = 0, intSetHeight = 0;
  bool bUserSized = false;
};
