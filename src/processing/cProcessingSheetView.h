#pragma once
// The processing worksheet's own controls outside the method tabs, and the control arrays
// that span several tabs: the grid, the subset manager, the solution manager, the panes, the
// menus and the shared switches.
//
// The one place where the worksheet's parts find these controls by their names. A view holds
// nothing but the worksheet it looks in; the controls are found when asked for.
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"

class cProcessingSheetView {
 public:
  explicit cProcessingSheetView(forms::Form& sheet) : sheet_(sheet) {}

  // The worksheet's window: its pointer, a pop-up menu over it, a repaint.
  int MousePointer() const { return sheet_.MousePointer(); }
  void MousePointer(int pointer) const { sheet_.MousePointer(pointer); }
  void PopupMenu(forms::Menu& menu) const { sheet_.PopupMenu(menu); }
  void PopupMenu(forms::Menu& menu, float x, float y) const { sheet_.PopupMenu(menu, 0, x, y); }
  // The graphics menu over a result picture, its "copy results" item shown for this pop-up only.
  void PopupGraphicsMenuWithResults() const {
    forms::Menu& results = mnuGraphicsCopyResultsNoHeader();
    results.Visible(true);
    PopupMenu(mnuGraphics());
    results.Visible(false);
  }
  void Repaint() const { sheet_.forms::Form::Refresh(); }
  // The window itself, for the helpers that find their own controls on it: the read-out labels
  // (ReadoutLabels.h) and the engines' TransferForm.
  forms::Form& Window() const { return sheet_; }

  forms::ComboBox& cboSolutions() const { return sheet_.Ctl<forms::ComboBox>("cboSolutions"); }
  forms::CheckBox& chkAutoLimitConeAngle(int i = -1) const {
    return sheet_.Ctl<forms::CheckBox>("chkAutoLimitConeAngle", i);
  }
  forms::CheckBox& chkRose(int i = -1) const { return sheet_.Ctl<forms::CheckBox>("chkRose", i); }
  // The check boxes of the array that the worksheet has (the array has gaps); nullptr elsewhere.
  forms::CheckBox* chkRoseIfPresent(int i) const {
    return dynamic_cast<forms::CheckBox*>(sheet_.Find("chkRose", i));
  }
  forms::CheckBox& chkSmoothing(int i = -1) const { return sheet_.Ctl<forms::CheckBox>("chkSmoothing", i); }
  forms::CheckBox& chkWeighting(int i = -1) const { return sheet_.Ctl<forms::CheckBox>("chkWeighting", i); }
  // The check box of that index when the array has one; nullptr otherwise.
  forms::CheckBox* chkWeightingIfPresent(int i) const {
    return dynamic_cast<forms::CheckBox*>(sheet_.Find("chkWeighting", i));
  }
  forms::ComboBox& cmbStatSubsets(int i = -1) const {
    return sheet_.Ctl<forms::ComboBox>("cmbStatSubsets", i);
  }
  forms::CommandButton& cmdAutoUpdate() const { return sheet_.Ctl<forms::CommandButton>("cmdAutoUpdate"); }
  forms::CommandButton& cmdSolution(int i = -1) const {
    return sheet_.Ctl<forms::CommandButton>("cmdSolution", i);
  }
  forms::CommandButton& cmdStatSubsets(int i = -1) const {
    return sheet_.Ctl<forms::CommandButton>("cmdStatSubsets", i);
  }
  forms::CommandButton& cmdUpdate() const { return sheet_.Ctl<forms::CommandButton>("cmdUpdate"); }
  forms::Grid& DataNew() const { return sheet_.Ctl<forms::Grid>("DataNew"); }
  forms::Frame& fraData() const { return sheet_.Ctl<forms::Frame>("fraData"); }
  forms::Frame& fraProcessing(int i = -1) const { return sheet_.Ctl<forms::Frame>("fraProcessing", i); }
  // The tab's right-hand frame; none for the statistics tab, which has no such frame.
  forms::Frame* fraProcessingIfPresent(int i) const {
    return dynamic_cast<forms::Frame*>(sheet_.Find("fraProcessing", i));
  }
  forms::Frame& fraSolutionManager() const { return sheet_.Ctl<forms::Frame>("fraSolutionManager"); }
  forms::Frame& fraSubsetManager() const { return sheet_.Ctl<forms::Frame>("fraSubsetManager"); }
  forms::Label& lblCoord(int i = -1) const { return sheet_.Ctl<forms::Label>("lblCoord", i); }
  // A graph's picture by the name and index the graphs table (ProcessingGraphs) gives it.
  forms::PictureBox& GraphPicture(const char* name, int i = -1) const {
    return sheet_.Ctl<forms::PictureBox>(name, i);
  }
  forms::Label& lblDataDetail(int i = -1) const { return sheet_.Ctl<forms::Label>("lblDataDetail", i); }
  // A tab's detail line; none for the data sheet's index 0.
  forms::Label* lblDataDetailIfPresent(int i) const {
    return dynamic_cast<forms::Label*>(sheet_.Find("lblDataDetail", i));
  }
  forms::Label& lblRoses(int i = -1) const { return sheet_.Ctl<forms::Label>("lblRoses", i); }
  forms::Line& LnLine(int i = -1) const { return sheet_.Ctl<forms::Line>("LnLine", i); }
  forms::Menu& mnuData() const { return sheet_.Ctl<forms::Menu>("mnuData"); }
  forms::Menu& mnuDataCopyData() const { return sheet_.Ctl<forms::Menu>("mnuDataCopyData"); }
  forms::Menu& mnuDataProcessingOptions() const { return sheet_.Ctl<forms::Menu>("mnuDataProcessingOptions"); }
  forms::Menu& mnuDataSeparateFocalPlanes() const {
    return sheet_.Ctl<forms::Menu>("mnuDataSeparateFocalPlanes");
  }
  forms::Menu& mnuDataSeparateFSD() const { return sheet_.Ctl<forms::Menu>("mnuDataSeparateFSD"); }
  forms::Menu& mnuDataSeparator2() const { return sheet_.Ctl<forms::Menu>("mnuDataSeparator2"); }
  forms::Menu& mnuDataSeparator5() const { return sheet_.Ctl<forms::Menu>("mnuDataSeparator5"); }
  forms::Menu& mnuDataSetMinorIndexTo9() const { return sheet_.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9"); }
  forms::Menu& mnuEditCopy() const { return sheet_.Ctl<forms::Menu>("mnuEditCopy"); }
  forms::Menu& mnuEditCopyResults() const { return sheet_.Ctl<forms::Menu>("mnuEditCopyResults"); }
  forms::Menu& mnuEditDisplayResults() const { return sheet_.Ctl<forms::Menu>("mnuEditDisplayResults"); }
  forms::Menu& mnuEditPaste() const { return sheet_.Ctl<forms::Menu>("mnuEditPaste"); }
  forms::Menu& mnuEditPasteStressParameters() const {
    return sheet_.Ctl<forms::Menu>("mnuEditPasteStressParameters");
  }
  forms::Menu& mnuEditSep0() const { return sheet_.Ctl<forms::Menu>("mnuEditSep0"); }
  forms::Menu& mnuEditSep2() const { return sheet_.Ctl<forms::Menu>("mnuEditSep2"); }
  forms::Menu& mnuEdittvwNode() const { return sheet_.Ctl<forms::Menu>("mnuEdittvwNode"); }
  forms::Menu& mnuEditUndo() const { return sheet_.Ctl<forms::Menu>("mnuEditUndo"); }
  forms::Menu& mnuFileExportResults() const { return sheet_.Ctl<forms::Menu>("mnuFileExportResults"); }
  forms::Menu& mnuFileSaveResults() const { return sheet_.Ctl<forms::Menu>("mnuFileSaveResults"); }
  forms::Menu& mnuFileSaveResultsGraphics() const {
    return sheet_.Ctl<forms::Menu>("mnuFileSaveResultsGraphics");
  }
  forms::Menu& mnuFileSep4() const { return sheet_.Ctl<forms::Menu>("mnuFileSep4"); }
  forms::Menu& mnuGraphics() const { return sheet_.Ctl<forms::Menu>("mnuGraphics"); }
  forms::Menu& mnuGraphicsCopyResultsNoHeader() const {
    return sheet_.Ctl<forms::Menu>("mnuGraphicsCopyResultsNoHeader");
  }
  forms::Menu& mnuGraphicsSetMinorIndexTo9() const {
    return sheet_.Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9");
  }
  forms::Menu& mnuNext() const { return sheet_.Ctl<forms::Menu>("mnuNext"); }
  forms::Menu& mnuOptimize() const { return sheet_.Ctl<forms::Menu>("mnuOptimize"); }
  forms::Menu& mnuPrevious() const { return sheet_.Ctl<forms::Menu>("mnuPrevious"); }
  forms::Menu& mnuRecentFiles(int i = -1) const { return sheet_.Ctl<forms::Menu>("mnuRecentFiles", i); }
  forms::Menu& mnuReject() const { return sheet_.Ctl<forms::Menu>("mnuReject"); }
  forms::Menu& mnuViewHighlightSelectedSubsets() const {
    return sheet_.Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets");
  }
  forms::Menu& mnuViewShowNonSelectedSubsets() const {
    return sheet_.Ctl<forms::Menu>("mnuViewShowNonSelectedSubsets");
  }
  forms::Menu& mnuViewSortResultsAscending() const {
    return sheet_.Ctl<forms::Menu>("mnuViewSortResultsAscending");
  }
  forms::Menu& munViewSortResults() const { return sheet_.Ctl<forms::Menu>("munViewSortResults"); }
  forms::ProgressBar& pgbProgress(int i = -1) const {
    return sheet_.Ctl<forms::ProgressBar>("pgbProgress", i);
  }
  forms::ProgressBar& PgbSolutionProcessing() const {
    return sheet_.Ctl<forms::ProgressBar>("PgbSolutionProcessing");
  }
  // The dividers' lines of the tabs' side frames (the statistics tab has none).
  forms::Line* ProcessingVLineIfPresent(int i) const {
    return dynamic_cast<forms::Line*>(sheet_.Find("ProcessingVLine", i));
  }
  forms::TabStrip& sstProcessing() const { return sheet_.Ctl<forms::TabStrip>("sstProcessing"); }
  forms::TreeView& tvwSubsetManager() const { return sheet_.Ctl<forms::TreeView>("tvwSubsetManager"); }
  forms::TextBox& TxtEdit() const { return sheet_.Ctl<forms::TextBox>("TxtEdit"); }
  forms::TextBox& txtFGHeader(int i = -1) const { return sheet_.Ctl<forms::TextBox>("txtFGHeader", i); }
  // Every grid header box.
  std::vector<forms::TextBox*> txtFGHeaders() const { return sheet_.Array<forms::TextBox>("txtFGHeader"); }
  forms::TextBox& txtRose(int i = -1) const { return sheet_.Ctl<forms::TextBox>("txtRose", i); }
  forms::TextBox& txtSolutionProcessing() const {
    return sheet_.Ctl<forms::TextBox>("txtSolutionProcessing");
  }
  forms::TextBox& txtStatLimitingConeAngle(int i = -1) const {
    return sheet_.Ctl<forms::TextBox>("txtStatLimitingConeAngle", i);
  }
  forms::TextBox& txtStatResults(int i = -1) const { return sheet_.Ctl<forms::TextBox>("txtStatResults", i); }
  forms::VScrollBar& VscLimitConeAngle(int i = -1) const {
    return sheet_.Ctl<forms::VScrollBar>("VscLimitConeAngle", i);
  }

 private:
  forms::Form& sheet_;
};
