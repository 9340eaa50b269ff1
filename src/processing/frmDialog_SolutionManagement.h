#pragma once
// The solution management window: the solutions of one processing worksheet as a table, one row
// per solution (row 1 the current solution). The user renames them, edits their initial data and
// comments, deletes and reorders them, hands the table back, applies one, or asks for reports.
//
// It works on its own copy of the records: the worksheet sets the count and the list of
// solutions and calls LoadSolutions; the hand-back (cmdUpdate) raises GetUpdatedSolutions, during
// which the worksheet reads the copy back. Closing unloads the controls and keeps the copy.
#include <string>
#include <utility>
#include <vector>

#include "datamodel/SolutionRecord.h"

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
  // The copy of the worksheet's solutions (entry 0 the current one), replaced whole and read
  // back; an entry past the end is an empty record.
  void Solutions(std::vector<SolutionRecord> list) { SolutionList = std::move(list); }
  const std::vector<SolutionRecord>& Solutions() const { return SolutionList; }
  SolutionRecord Solution(int i) const;
  // Fills the table from the copy (loading the window, hidden, when it is not loaded).
  void LoadSolutions();
  // The current solution (entry 0) as the worksheet now holds it: entry 0 of the copy and row 1
  // of a loaded table; the other entries and rows, and edits not handed back, stay.
  void CurrentSolution(const SolutionRecord& current);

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
  std::vector<SolutionRecord> SolutionList;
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
