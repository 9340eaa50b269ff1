// The processing worksheet's document side driven without a worksheet: a plain form with the
// processing controls stands for the window, reached through a fake of the narrow window link,
// with fakes of the data worksheet and of the parts it asks about modifications and boxes.
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingRowsView.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingDocument.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/NullSolutions.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cProcessingSheetLifecycle.h"
#include "processing/cProcessingSheetLifecycleSheetLink.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

// The window link answered from a plain form, as the worksheet answers it from itself.
struct FormWindow : cProcessingSheetLifecycleSheetLink {
  // Held by reference, so the form has to outlive this link; the fixture declares it earlier for
  // that reason.
  forms::Form& form;
  // Counts the calls to ShowWindow. The closing test sets it back to 0 before each answer, so it
  // reads 1 or 0 per case.
  int shown = 0;
  explicit FormWindow(forms::Form& f) : form(f) {}
  void TitleWindow(const std::string& caption, const std::string& path) override {
    form.Caption(caption);
    form.Tag(path);
  }
  std::string WindowCaption() const override { return form.Caption(); }
  void ShowWindow() override { ++shown; }
  void PlaceWindow(int left, int top, int width, int height) override { form.Move(left, top, width, height); }
  // Gives the highest index of the menu array, not a count: three items answer 2.
  int LastRecentFileItem() const override { return form.UBound("mnuRecentFiles"); }
  forms::Menu& AddRecentFileItem(int index) override { return form.LoadControl<forms::Menu>("mnuRecentFiles", index); }
  // Compares addresses, so another form with the same name or caption is not taken for the window.
  bool IsWindow(const forms::Form& f) const override { return &f == &form; }
};

// Answers with fixed values and writes the calls that matter for closing into the log it shares
// with the layout, so one list shows their order across both objects.
struct FakeDataSheet : cProcessingDataSheet {
  forms::Form form{"frmOrvaneDataSheet"};
  // Refers to a control that the form owns; the form must stay declared above it because members
  // are initialised in declaration order.
  forms::Grid& grid = form.Add<forms::Grid>("fgData");
  std::vector<std::pair<std::string, std::string>> recent;
  std::vector<std::string>& log;
  explicit FakeDataSheet(std::vector<std::string>& l) : log(l) {
    // Four rows with three fixed leave a single data row: FirstDataRow answers 3 and DataGridRows
    // answers 4.
    grid.Rows(4);
    grid.FixedRows(3);
  }
  std::string FilePathName() const override { return "/data/site.ovx"; }
  bool HasFileOfItsOwn() const override { return true; }
  bool Save() override {
    // No expected log contains this entry, so a save made on Cancel or on No would fail the
    // comparison.
    log.push_back("save");
    return true;
  }
  bool SaveAs() override { return true; }
  int DataGridRows() const override { return grid.Rows(); }
  int FirstDataRow() const override { return grid.FixedRows(); }
  std::function<std::string(int, int)> DataCells() const override {
    // The function captures this object and reads the grid when called, so it sees later edits but
    // must not be kept longer than the data worksheet.
    return [this](int row, int col) { return grid.TextMatrix(row, col); };
  }
  void CellText(int row, int col, const std::string& text) override { grid.TextMatrix(row, col, text); }
  // Records the flag as it stands at the moment of the call and leaves it unchanged. The entry
  // ending in 0 therefore shows that the flag was cleared before the data worksheet was told.
  void IndexModified(bool& changed) override { log.push_back(changed ? "index modified 1" : "index modified 0"); }
  void UpdateNodeProperties() override { log.push_back("node properties"); }
  void SubsetpropertiesChanged() override {}
  void ShowDataSheet() override {}
  void ExportSelection(bool, int) override {}
  bool Close() override {
    log.push_back("close data sheet");
    return true;
  }
  std::vector<std::pair<std::string, std::string>> RecentFiles() const override { return recent; }
  // Width and height differ so that swapping them would show up in the test.
  int FrameInnerWidth() const override { return 9000; }
  int FrameInnerHeight() const override { return 6000; }
};

// Only SelectionModified keeps what it is given; the other setters drop their arguments, and the
// getters answer with blank or false values.
struct FakeTree : cProcessingSubsetTreeLink {
  bool modified = false;
  std::string label;
  // The label and both arrays are members because the link returns them by reference and needs
  // storage that outlasts the call.
  std::array<std::string, 10> labels{};
  std::array<bool, 10> selects{};
  void PrimaryNodeLabel(int, const std::string&) override {}
  void PrimaryNodeColor(int, forms::Color) override {}
  void PrimaryNodeChecked(int, bool) override {}
  void PrimaryNodeStored(int, bool) override {}
  void SecondaryNodeLabel(int, const std::string&) override {}
  void SecondaryNodeColor(int, forms::Color) override {}
  void SecondaryNodeChecked(int, bool) override {}
  void SecondaryNodeStored(int, bool) override {}
  const std::string& SubsetLabel(int) const override { return label; }
  void SubsetLabel(int, const std::string&) override {}
  bool SubsetSelect(int) const override { return false; }
  void SubsetSelect(int, bool) override {}
  const std::array<std::string, 10>& SubsetLabelArray() const override { return labels; }
  const std::array<bool, 10>& SubsetSelectArray() const override { return selects; }
  std::array<bool, 10> MinorSubsetsSelected() const override { return selects; }
  void UntickSetsWithoutTickedSubsets() override {}
  void NodePropertiesExist(bool) override {}
  void NodeLabelDisplayDataSelected(bool) override {}
  bool LongNodeLabel() const override { return false; }
  void LongNodeLabel(bool) override {}
  bool SelectionModified() const override { return modified; }
  void SelectionModified(bool v) override { modified = v; }
  bool InitialDataNumberChanged() const override { return false; }
  void InitialDataNumberChanged(bool) override {}
  void Fill() override {}
  void Update() override {}
  void SetMinorGroupButtons() override {}
  void MoveChecks(int, const std::string&, const std::string&, const std::vector<std::string>&) override {}
  void RecordChecksForUndo() override {}
  void RestoreChecksOfUndo() override {}
  void DropChecksUndo() override {}
};

using FakeSolutions = processing_test::NullSolutions;

struct FakeLayout : cProcessingLayoutStepsLink {
  void Form_Resize() override {}
  std::vector<std::string>& log;
  ProcessingSheetLayout::State state;
  BoxMaker maker;
  explicit FakeLayout(std::vector<std::string>& l) : log(l) {}
  const ProcessingSheetLayout::State& State() const override { return state; }
  ::RoseView ShownRoseView() const override { return {}; }
  void ShowRoseView(::RoseView) override {}
  void TakeRoseView(::RoseView) override {}
  void ResizeTabInterior(bool) override {}
  bool SubsetLegendNeeds(int) override { return false; }
  void RepositionOptionForm() override {}
  void CloseFloatingBox(ProcessingSheetLayout::Box box) override {
    // Logs the box as its enum number; the closing test builds its expected text from the same
    // cast, so renumbering the enum breaks neither side.
    log.push_back("close box " + std::to_string(static_cast<int>(box)));
  }
  const BoxMaker& FloatingBoxMaker() const override { return maker; }
  void FloatingBoxMaker(BoxMaker make) override { maker = std::move(make); }
};

// Declaration order is construction order here: the form, its controls and the log come before the
// members that refer to them. Reordering the members can bind a reference to something not yet
// built.
class LifecyclePartLinks : public ::testing::Test {
 protected:
  FakeMessageBox box;
  // Declared after the box so that it is destroyed first, while the box it registered still
  // exists.
  ScopedService<MessageBox> boxGuard{box};
  forms::Form form{"frmOrvaneProcessingSheet"};
  // The comma expression runs the control creation as a member initialiser and then yields true.
  // It has to sit between the form and the rows view, which looks up the DataNew grid by name.
  bool made = (CreateProcessingSheetControls(form), true);
  // The grid is the view of the sheet's rows, as on the worksheet.
  cProcessingRows rows;
  cProcessingRowsView rowsView{rows, form.Ctl<forms::Grid>("DataNew")};
  ProcessingSheetViews views{form};
  FormWindow window{form};
  std::vector<std::string> log;
  FakeDataSheet dataSheet{log};
  FakeTree tree;
  FakeSolutions solutions;
  FakeLayout layout{log};
  EngineSettings display;
  ProcessingOptionValues options;
  ProcessingDialogState dialogs;
  ProcessingSheetSwitches switches;
  ProcessingDocument document;
  // Comes last so that it is built from finished members and destroyed before them.
  cProcessingSheetLifecycle lifecycle{views, window, document, display, options, dialogs, switches, tree, solutions,
                                      layout};
};

}  // namespace

// A data file titles the window through its link; the File menu lists the data worksheet's
// recent files, adding the items it lacks and hiding the ones a shorter list leaves over; an
// empty list hides them all with their separator.
TEST_F(LifecyclePartLinks, TheWindowTitleAndTheRecentFilesGoThroughTheWindowLink) {
  lifecycle.FilePathName("/data/site.ovx");
  EXPECT_EQ(form.Caption(), "Processing Worksheet - [site.ovx]");
  EXPECT_EQ(form.Tag(), "/data/site.ovx");
  EXPECT_EQ(lifecycle.FilePathName(), "/data/site.ovx");

  lifecycle.DataSheet(&dataSheet);
  struct Case {
    std::vector<std::pair<std::string, std::string>> recent;
    int shown;
  };
  // The order counts, as every case works on the same form: three entries first create the items
  // up to index 2, then one entry and none leave items over to be hidden.
  const Case cases[] = {
      {{{"1 a.ovx", "/a.ovx"}, {"2 b.ovx", "/b.ovx"}, {"3 c.ovx", "/c.ovx"}}, 3},
      {{{"1 d.ovx", "/d.ovx"}}, 1},
      {{}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    dataSheet.recent = c.recent;
    lifecycle.MirrorRecentFiles();
    // Stays 2 for the shorter lists too, since surplus items are hidden and not unloaded.
    EXPECT_EQ(window.LastRecentFileItem(), 2);
    EXPECT_EQ(views.sheet.mnuFileSep4().Visible(), c.shown > 0);
    for (int i = 0; i <= 2; ++i) {
      // With one recent file, item 0 is visible and items 1 and 2 are not; caption and path are
      // compared for the visible ones only.
      EXPECT_EQ(views.sheet.mnuRecentFiles(i).Visible(), i < c.shown) << i;
      if (i < c.shown) {
        EXPECT_EQ(views.sheet.mnuRecentFiles(i).Caption(), c.recent[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(views.sheet.mnuRecentFiles(i).Tag(), c.recent[static_cast<std::size_t>(i)].second);
      }
    }
  }
  // The size expected below is the frame's inner size as the data worksheet reports it, applied to
  // the form through PlaceWindow.
  lifecycle.mnuWindowsAdjust_Click();
  EXPECT_EQ(form.Width(), 9000);
  EXPECT_EQ(form.Height(), 6000);
}

// Closing a modified worksheet asks once, naming the window: Cancel keeps it open and shown and
// touches nothing; No clears the modifications, tells the data worksheet so, closes the floating
// boxes through the layout and unloads the other tool dialogs, then closes the data worksheet.
TEST_F(LifecyclePartLinks, ClosingAModifiedWorksheetAsksByTheWindowTitle) {
  lifecycle.FilePathName("/data/site.ovx");
  lifecycle.DataSheet(&dataSheet);
  // Hides the fixture member of the same name within this test. It is loaded for real so that
  // IsLoaded can tell whether closing unloaded it.
  forms::Form options("frmDialog_ProcessingOptions");
  options.LoadForm();
  dialogs.fDialogs[dlgProcessingOptions] = &options;
  dialogs.bDialogLoaded[dlgProcessingOptions] = true;
  // Marked as loaded without a form of its own, because this box is closed through the layout and
  // shows up in the log as a "close box" entry.
  dialogs.bDialogLoaded[dlgUncertainties] = true;
  struct Case {
    int answer;
    int cancel;
    std::vector<std::string> log;
  };
  // Cancel must run first: No unloads the options dialog, and the loop does not load it again.
  const Case cases[] = {
      {vb::vbCancel, 2, {}},
      {vb::vbNo,
       0,
       {"index modified 0", "close box " + std::to_string(static_cast<int>(ProcessingSheetLayout::Box::Uncertainties)),
        "node properties", "close data sheet"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    log.clear();
    box.Reset();
    window.shown = 0;
    // Two modifications are set at once, yet a single question is expected. Both are set again for
    // each case because No clears them.
    switches.bIndexChanged = true;
    solutions.modified = true;
    box.Answer(c.answer);
    int cancel = 0;
    lifecycle.Form_QueryUnload(cancel);
    // Stops the test here if no box was shown, before the last one is read.
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().title, "Closing Processing Worksheet - [site.ovx]");
    EXPECT_EQ(cancel, c.cancel);
    EXPECT_EQ(log, c.log);
    // After Cancel every state below must still be true, after No every one must be false, so one
    // flag serves for all the checks.
    const bool cancelled = c.answer == vb::vbCancel;
    EXPECT_EQ(window.shown, cancelled ? 1 : 0);
    EXPECT_EQ(switches.bIndexChanged, cancelled);
    EXPECT_EQ(solutions.modified, cancelled);
    EXPECT_EQ(options.IsLoaded(), cancelled);
    EXPECT_EQ(dialogs.bDialogLoaded[dlgProcessingOptions], cancelled);
  }
}
