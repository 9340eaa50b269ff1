// Creation, load, settings, close and end of the processing worksheet.
#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

#include "datasheet/cFlexGridInterface.h"
#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Peer.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/cProcessingGridEditor.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

using namespace processing_test;
namespace pg = ProcessingGridColumns;

namespace {

// A settings store that records every read (section, key, default).
struct RecordingStore : MemorySettingsStore {
  // GetSetting is const, so the log has to be mutable. Entries keep the order of the reads, and a
  // key read twice appears twice.
  mutable std::vector<std::array<std::string, 3>> reads;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) const override {
    // The read is logged before the lookup, so it counts whether or not the store holds the key.
    // The default logged is the one the caller passed, not the value returned.
    reads.push_back({section, key, def});
    return MemorySettingsStore::GetSetting(app, section, key, def);
  }
};

// Replaces the settings store and the message box for the length of one test. Members are
// destroyed in reverse order, so each guard ends before the object it was given. The store
// outlives every worksheet built inside a test, which lets a test store values with one worksheet
// and load them with the next.
class Lifecycle : public ::testing::Test {
 protected:
  RecordingStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  // Stores a value under the application name the worksheet reads. The worksheet reads its
  // settings while the fixture is built, so call this before constructing the
  // ProcessingSheetFixture that should see the value.
  void Put(const char* section, const char* key, const char* value) { store.SaveSetting("Orvane", section, key, value); }
};

// Builds one worksheet on an empty store, so every setting takes its default, then checks three
// things: how many reads each section got, which default text went with a key, and what the
// options and controls show as a result.
TEST_F(Lifecycle, ReadsEveryKeyWithItsDefault) {
  ProcessingSheetFixture fx;
  std::map<std::string, int> perSection;
  // Counts reads, not distinct keys: a key read a second time raises its section's total and fails
  // the exact counts below.
  for (auto& r : store.reads) ++perSection[r[0]];
  // Three keys at creation, then 102 processing keys and 80 graphic property keys.
  EXPECT_EQ(perSection["StereoOptions"], 17);
  // RoseView is read with the other method options (one key table with the options dialog).
  EXPECT_EQ(perSection["ProcessingOptions"], 3 + 83);
  EXPECT_EQ(perSection["ShearOptions"], 1);
  EXPECT_EQ(perSection["SubsetSelection"], 2);
  EXPECT_EQ(perSection["GraphicProperties"], 79);
  EXPECT_EQ(perSection["StereoProperties"], 1);
  // Finds the default passed at the first read of a key. The marker text keeps a key that was
  // never read apart from one read with an empty default.
  auto defaultOf = [&](const std::string& section, const std::string& key) {
    for (auto& r : store.reads)
      if (r[0] == section && r[1] == key) return r[2];
    return std::string("(not read)");
  };
  // Defaults are compared as the text handed to the store. Colours are decimal there: 12615680 is
  // 0xC08000, the value checked as CountingGridColor below, and 14737632 is 0xE0E0E0.
  struct Case { const char* section; const char* key; const char* def; };
  for (Case c : {Case{"StereoOptions", "Weighting", "True"}, {"StereoOptions", "CountingGridColor", "12615680"},
                 {"ProcessingOptions", "IndexRejectedData", "9"}, {"ProcessingOptions", "OptimFct", "5"},
                 {"ProcessingOptions", "FctRatio", "0.1"}, {"ShearOptions", "ShearFctMax", "30"},
                 {"SubsetSelection", "ColorByFrohlich", "False"}, {"ProcessingOptions", "PlotReferencePlane", "True"},
                 {"GraphicProperties", "lngPictureBGColor", "14737632"}, {"StereoProperties", "bNet_Ticks", "True"},
                 {"GraphicProperties", "sngGeatCircle_LineWidth", "0.7"},
                 {"GraphicProperties", "lngStressAxis_UncertaintyDotColor", "255"}})
    EXPECT_EQ(defaultOf(c.section, c.key), c.def) << c.key;
  auto& s = fx.sheet;
  EXPECT_TRUE(s.Options().Weighting);
  EXPECT_EQ(MisfitFunctionCode(s.Options().OptimFct), 5);
  EXPECT_EQ(s.Settings().Method.CountingGridColor, 0xC08000u);
  EXPECT_FLOAT_EQ(s.Options().FctRatio, 0.1f);
  EXPECT_EQ(s.GraphicLongs(2), 0x80FFFFu);
  EXPECT_FLOAT_EQ(s.GraphicSingles(10), 0.7f);
  EXPECT_TRUE(s.GraphicBooleans(3));
  EXPECT_EQ(s.Ctl<forms::TextBox>("txtShear", 1).Text(), "16.7");
  // The scroll bar holds whole numbers, so the angle shown as 16.7 in the text box stands at 17 on
  // the bar.
  EXPECT_EQ(s.Ctl<forms::HScrollBar>("hscShearPhi", 2).Value(), 17);
  EXPECT_EQ(s.Ctl<forms::Label>("lblShear", 17).Caption(), "Mean F5 +");
  // List positions count from 0 while the function codes count from 1, so code 5 is entry 4.
  EXPECT_EQ(s.Ctl<forms::ComboBox>("cboFct", 1).ListIndex(), 4);
  EXPECT_EQ(s.Ctl<forms::Frame>("fraProcessing", 8).Caption(), "Stereogram");
  EXPECT_TRUE(s.Ctl<forms::OptionButton>("optRose", 1).Value());
  EXPECT_TRUE(s.Ctl<forms::OptionButton>("optRose", 2).Value());
  EXPECT_EQ(s.Ctl<forms::Label>("lblRoses", 6).Caption(), "Bin size");
  EXPECT_FALSE(s.Ctl<forms::CheckBox>("chkRose", 4).Visible());
  EXPECT_FALSE(s.Flags().bControlInitializing);
}

// Mixes unusable texts with unusual but valid ones. Each unusable value must fall back to its own
// default without stopping the load, so values stored beside it still have to arrive.
TEST_F(Lifecycle, StoredValuesThatDoNotConvertGiveTheirDefaults) {
  // The separator has to be in force before the worksheet is built, because the stored numbers are
  // converted during construction.
  ScopedDecimalSeparator comma(",");
  Put("StereoOptions", "Weighting", "Yes");
  // This text is a number but out of range: the function list ends at F13, so 14 gives the default
  // 5, the same result as a text that is no number.
  Put("ProcessingOptions", "OptimFct", "14");
  Put("ProcessingOptions", "LimitAngle", "wide");
  Put("ProcessingOptions", "ShearIFA", "25,5");
  Put("ProcessingOptions", "SlipTendency", "tRUE");
  Put("ProcessingOptions", "DilationTendency", "1");
  Put("GraphicProperties", "bPicture_Filled", "maybe");
  Put("GraphicProperties", "lngNet_FillColor", "65280");
  // Under a comma separator both spellings of a fraction must load: "1,5" here and "1.5" on the
  // next line each give 1.5.
  Put("GraphicProperties", "sngNet_BorderLineWidth", "1,5");
  Put("GraphicProperties", "sngSmallNet_BorderLineWidth", "1.5");
  Put("STEREOOPTIONS", "hemisphere", "True");
  ProcessingSheetFixture fx;
  auto& s = fx.sheet;
  EXPECT_TRUE(s.Options().Weighting);
  EXPECT_EQ(MisfitFunctionCode(s.Options().OptimFct), 5);
  EXPECT_EQ(s.Ctl<forms::Label>("lblShear", 57).Caption(), "F5");
  EXPECT_FLOAT_EQ(s.Settings().Stat.LimitAngle, 30.0f);
  EXPECT_FLOAT_EQ(s.Settings().Stat.IntersectionAngle, 30.0f);
  EXPECT_FLOAT_EQ(s.Options().ShearIFA, 25.5f) << "kept; the bar is set quietly";
  // The option keeps 25.5 while the whole-number bar goes to 26. Setting the bar must not raise
  // its change handling, or the rounded 26 would replace the stored fraction.
  EXPECT_EQ(s.Ctl<forms::HScrollBar>("hscShearPhi", 2).Value(), 26);
  EXPECT_TRUE(s.Settings().Method.SlipTendency);
  EXPECT_EQ(s.Ctl<forms::Frame>("fraProcessing", 8).Caption(), "Slip Tendency");
  EXPECT_TRUE(s.GraphicBooleans(0)) << "default, and loading went on";
  // The stored decimal 65280 is 0xFF00. It is read after an unusable value in the same section,
  // which shows that one bad key does not end the reading.
  EXPECT_EQ(s.GraphicLongs(2), 0xFF00u);
  EXPECT_FLOAT_EQ(s.GraphicSingles(3), 1.5f);
  EXPECT_FLOAT_EQ(s.GraphicSingles(5), 1.5f);
  EXPECT_TRUE(s.Settings().Net.Hemisphere) << "sections and keys match without regard to case";
}

// Loads the worksheet once with a point and once with a comma as separator. Formatted texts must
// follow the separator while the number behind them stays the same: R reads "0.50" or "0,50", and
// RPrime is 0.5 both times.
TEST_F(Lifecycle, LoadFillsTheListsTheSolutionsAndTheStressParameters) {
  for (const char* sep : {".", ","}) {
    ScopedDecimalSeparator scoped(sep);
    ProcessingSheetFixture fx;
    auto& s = fx.sheet;
    const bool dot = std::string(sep) == ".";
    EXPECT_EQ(s.CurrentTensor().AxisText(0), dot ? "90.0/000.0" : "90,0/000,0");
    EXPECT_EQ(s.CurrentTensor().MagnitudeText(1), dot ? "60.4" : "60,4");
    EXPECT_EQ(s.CurrentTensor().RText(), dot ? "0.50" : "0,50");
    // Whole magnitudes carry no decimals, so these texts are the same under either separator.
    EXPECT_EQ(s.CurrentTensor().MagnitudeText(0), "100");
    EXPECT_EQ(s.CurrentTensor().MagnitudeText(2), "10");
    EXPECT_EQ(s.CurrentTensor().MeanStressText(), "0");
    EXPECT_FLOAT_EQ(s.RPrime(), 0.5f);
    auto& mode = s.Ctl<forms::ComboBox>("cmbAutoOptimMode");
    ASSERT_EQ(mode.ListCount(), 10);
    // The trailing blank belongs to the list entry; a comparison with the trimmed text would fail.
    EXPECT_EQ(mode.Text(), "1 - 3 ");
    EXPECT_EQ(mode.List(0), "1     (Range 90° / 1.0)");
    EXPECT_EQ(s.Ctl<forms::ComboBox>("cmbRosesView").List(1), "2 - Planes & lines: Roses & Pitch + Rake");
    EXPECT_EQ(s.Ctl<forms::ComboBox>("cmbRosesView").ListIndex(), 0);
    EXPECT_EQ(s.Ctl<forms::ComboBox>("cmbStatSubsets", 2).Text(), "1");
    // Entry 12 is F13, again one less than the code. The two function lists differ in wording:
    // this one holds the bare code, the other adds a description.
    EXPECT_EQ(s.Ctl<forms::ComboBox>("cboFct", 0).List(12), "F13");
    EXPECT_EQ(s.Ctl<forms::ComboBox>("cboFct", 1).List(9), "F10:Mohr Distance MIN ");
    EXPECT_EQ(s.Ctl<forms::ComboBox>("cboSolutions").Text(), "Current solution");
    EXPECT_FALSE(s.Ctl<forms::CommandButton>("cmdSolution", 0).Visible());
    EXPECT_FALSE(s.Ctl<forms::CommandButton>("cmdSolution", 1).Visible());
    EXPECT_EQ(s.Solutions().Solution(0).name, "Current solution");
    EXPECT_EQ(s.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(), "&Reject current data (->9)");
    EXPECT_FALSE(s.Ctl<forms::Menu>("mnuViewSortResultsAscending").Visible());
    EXPECT_FALSE(s.Ctl<forms::Menu>("munViewSortResults").Checked());
    EXPECT_FALSE(s.Ctl<forms::Menu>("mnuEditUndo").Visible());
    EXPECT_EQ(s.Ctl<forms::PictureBox>("pctRegressionCurve", 3).BackColor(), 0xE0E0E0u);
  }
  // These values are stored only after the loop, so the worksheets above load with defaults. The
  // one built next must show them in its picture colour, its sort menu and its reject captions.
  Put("GraphicProperties", "bPicture_Filled", "False");
  Put("ProcessingOptions", "SortResults", "True");
  Put("ProcessingOptions", "IndexRejectedData", "8");
  ProcessingSheetFixture fx;
  EXPECT_EQ(fx.sheet.Ctl<forms::PictureBox>("pctMohr").BackColor(), 0xFFFFFFu);
  EXPECT_TRUE(fx.sheet.Ctl<forms::Menu>("munViewSortResults").Checked());
  EXPECT_TRUE(fx.sheet.Ctl<forms::Menu>("mnuViewSortResultsAscending").Visible());
  EXPECT_EQ(fx.sheet.Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Caption(), "&Reject current data (->8)");
}

// The data worksheet's side, recording what the processing worksheet asks of it.
struct FakeDataSheet : cProcessingDataSheet {
  // The form owns the grid and the member below is a reference into it, so the form must stay
  // declared first. With 3 fixed rows the first datum sits in row 3.
  forms::Form form{"frmOrvaneDataSheet"};
  forms::Grid& grid = form.Add<forms::Grid>("fgData");
  // These steer the fake: ownFile decides whether the caller should choose Save or SaveAs, and
  // saveResult is what either of them reports back.
  bool ownFile = true, saveResult = true;
  // The calls in the order received. The closing and write-back tests compare the whole list, so
  // an extra, missing or swapped call fails them.
  std::vector<std::string> calls;
  FakeDataSheet() {
    grid.Cols(DataGridColumns::kCols);
    grid.Rows(10);
    grid.FixedRows(3);
  }
  std::string FilePathName() const override { return "/d/site.ovx"; }
  bool HasFileOfItsOwn() const override { return ownFile; }
  bool Save() override { calls.push_back("Save"); return saveResult; }
  bool SaveAs() override { calls.push_back("SaveAs"); return saveResult; }
  int DataGridRows() const override { return grid.Rows(); }
  int FirstDataRow() const override { return grid.FixedRows(); }
  // The returned function reads the live grid through this object, so it sees later edits and must
  // not be used after the fake is gone.
  std::function<std::string(int, int)> DataCells() const override {
    return [this](int row, int col) { return grid.TextMatrix(row, col); };
  }
  void CellText(int row, int col, const std::string& text) override { grid.TextMatrix(row, col, text); }
  // The flag comes by reference, but the fake only logs its value and leaves the caller's variable
  // as it was.
  void IndexModified(bool& b) override { calls.push_back(std::string("IndexModified(") + (b ? "True" : "False") + ")"); }
  void UpdateNodeProperties() override { calls.push_back("UpdateNodeProperties"); }
  void SubsetpropertiesChanged() override { calls.push_back("SubsetpropertiesChanged"); }
  void ShowDataSheet() override { calls.push_back("ShowDataSheet"); }
  void ExportSelection(bool, int) override { calls.push_back("ExportSelection"); }
  bool Close() override { calls.push_back("Close"); return true; }
};

// Each case fixes the user's answer, whether the data has its own file and whether saving
// succeeds, then compares the exact calls. Yes writes the indexes back before saving, and a failed
// save stops there: no Close, and the worksheet stays open. No skips the write-back and tells the
// data worksheet that nothing changed. Cancel makes no call at all.
TEST_F(Lifecycle, ClosingAsksOnlyWhenModifiedAndFollowsTheAnswer) {
  struct Case { int answer; bool ownFile, saves, closed; std::vector<std::string> calls; };
  const Case cases[] = {
      {vb::vbCancel, true, true, false, {}},
      {vb::vbNo, true, true, true, {"IndexModified(False)", "UpdateNodeProperties", "Close"}},
      {vb::vbYes, true, true, true, {"UpdateNodeProperties", "IndexModified(True)", "Save", "UpdateNodeProperties", "Close"}},
      {vb::vbYes, false, true, true, {"UpdateNodeProperties", "IndexModified(True)", "SaveAs", "UpdateNodeProperties", "Close"}},
      {vb::vbYes, true, false, false, {"UpdateNodeProperties", "IndexModified(True)", "Save"}},
  };
  for (const Case& c : cases) {
    ProcessingSheetFixture fx;
    FakeDataSheet data;
    data.ownFile = c.ownFile;
    data.saveResult = c.saves;
    fx.sheet.Lifecycle().DataSheet(&data);
    fx.sheet.Caption("Processing Worksheet - [site.ovx]");
    fx.sheet.Show();
    // Marks the worksheet as modified; without it the close asks nothing, as the last part of the
    // test shows.
    fx.sheet.IndexChanged(true);
    box.Reset();
    // The answer is queued first because the question is asked and answered inside UnloadForm.
    box.Answer(c.answer);
    const bool closed = fx.sheet.UnloadForm(forms::vbFormControlMenu);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, "Data has been modified, save file ?");
    EXPECT_EQ(box.Last().title, "Closing Processing Worksheet - [site.ovx]");
    EXPECT_EQ(closed, c.closed) << c.answer;
    EXPECT_EQ(data.calls, c.calls) << c.answer;
    if (!c.closed) {
      EXPECT_TRUE(fx.sheet.Visible());
      // After Cancel the flag must still be set. After a failed save the write-back has already
      // cleared it, as the write-back test shows, so that case is let through.
      EXPECT_TRUE(fx.sheet.IndexChanged() || !c.saves) << "flags kept";
    }
  }
  ProcessingSheetFixture fx;
  FakeDataSheet data;
  fx.sheet.Lifecycle().DataSheet(&data);
  fx.sheet.Show();
  box.Reset();
  EXPECT_TRUE(fx.sheet.UnloadForm());
  EXPECT_EQ(box.Count(), 0) << "nothing modified: no question";
}

// Closing is checked through one shared list to which every form adds its name when it unloads.
// Dialogs are attached in an order other than the expected one, so the result shows the
// worksheet's own order and not that of registration.
TEST_F(Lifecycle, ClosingUnloadsTheToolDialogsThenTheTensorListTheDataWorksheetAndTheOptionsDialog) {
  using S = frmOrvaneProcessingSheet;
  // Declared before the data sheet, the worksheet and the forms, because their handlers write to
  // it and it must outlive them.
  std::vector<std::string> order;
  struct OrderedDataSheet : FakeDataSheet {
    std::vector<std::string>* order = nullptr;
    // Logs under the form's name in the shared list, so the data worksheet's place among the
    // dialogs can be checked, then lets the base fake record the call as usual.
    bool Close() override {
      order->push_back("frmOrvaneDataSheet");
      return FakeDataSheet::Close();
    }
  } data;
  data.order = &order;
  ProcessingSheetFixture fx;
  fx.sheet.Lifecycle().DataSheet(&data);
  fx.sheet.Lifecycle().FilePathName("/d/site.ovx");
  fx.sheet.Show();
  // The handler keeps references to the form and to the list, so both must live until the form is
  // unloaded. Show comes after the handler is set, which leaves no loaded form untracked.
  auto track = [&](forms::Form& f) {
    f.Unload = [&order, &f](int&) { order.push_back(f.Name()); };
    f.Show(forms::vbModeless);
  };
  // Loaded tool dialogs, registered out of their order; one registered but not loaded.
  forms::Form management("frmDialog_SolutionManagement"), properties("frmDialog_GraphicProperties"),
      selection("frmDialog_SubsetSelection"), separation("frmDialog_SeparateFSD");
  // The flag passed on attaching, not the form's real state, decides whether closing touches a
  // dialog. The separation form is shown like the others but attached as not loaded, so it must
  // survive.
  for (auto [slot, form] : {std::pair{S::dlgSolutionManagement, &management}, {S::dlgGraphicProperties, &properties},
                            {S::dlgSubsetSelection, &selection}, {S::dlgSeparateFSD, &separation}}) {
    track(*form);
    fx.sheet.AttachDialog(slot, form, slot != S::dlgSeparateFSD);
  }
  // Two stored-tensor lists of this file and one of another; the graphic options dialog by its tag.
  forms::Form other("frmLoadTensor"), first("frmLoadTensor"), second("frmLoadTensor"),
      options("frmDialog_ProcessingGraphicOptions");
  // The tag carries the path of the file a form belongs to. This list is shown before the two of
  // this file, so a search by name alone would close it and fail the checks below.
  other.Tag("/d/elsewhere.ovx");
  for (forms::Form* f : {&other, &first, &second, &options}) {
    if (f != &other) f->Tag("/d/site.ovx");
    track(*f);
  }
  box.Reset();
  EXPECT_TRUE(fx.sheet.UnloadForm());
  EXPECT_EQ(order, (std::vector<std::string>{"frmDialog_GraphicProperties", "frmDialog_SubsetSelection",
                                             "frmDialog_SolutionManagement", "frmLoadTensor", "frmOrvaneDataSheet",
                                             "frmDialog_ProcessingGraphicOptions"}));
  EXPECT_FALSE(first.IsLoaded());
  EXPECT_TRUE(second.IsLoaded()) << "only the first list of the file";
  EXPECT_TRUE(other.IsLoaded());
  EXPECT_TRUE(separation.IsLoaded()) << "not flagged as loaded";
  for (int i = 0; i < S::kDialogsInFront; ++i) EXPECT_FALSE(fx.sheet.DialogLoaded(i)) << i;
  // These three were meant to survive the close. Their handlers add to the list as well, so they
  // are unloaded only after the order has been compared.
  for (forms::Form* f : {&other, &second, &separation}) f->UnloadForm();
}

// Records the forms brought to the front.
struct FrontRecorder : forms::FormPeer {
  std::vector<std::string> order;
  // Peers are told of every kind of change. Only a Z-order change with position 0, the front, is
  // kept, so moves, captions and sending to the back do not count.
  void Changed(forms::Form& f, forms::Prop what) override {
    if (what == forms::Prop::ZOrder && f.LastZOrder() == 0) order.push_back(f.Name());
  }
};

// The same dialog is attached twice, first as loaded and then as not loaded. The second pointer
// move must leave the recorder's list at one entry.
TEST_F(Lifecycle, ThePointerOverTheWorksheetBringsItsToolDialogsInFront) {
  ProcessingSheetFixture fx;
  FrontRecorder recorder;
  forms::Form selection("frmDialog_SubsetSelection");
  // The recorder is declared before the form because the form holds a pointer to it.
  selection.Peer(&recorder);
  fx.sheet.AttachDialog(frmOrvaneProcessingSheet::dlgSubsetSelection, &selection, true);
  fx.sheet.MouseMove(0, 0, 100, 100);
  EXPECT_EQ(recorder.order, std::vector<std::string>{"frmDialog_SubsetSelection"});
  fx.sheet.AttachDialog(frmOrvaneProcessingSheet::dlgSubsetSelection, &selection, false);
  fx.sheet.MouseMove(0, 0, 120, 100);
  EXPECT_EQ(recorder.order.size(), 1u) << "a closed dialog stays where it is";
}

// The three filled rows are grid rows 2 to 4: F1, then the two sets of C7. Each must land in the
// data row with the same identifier and in the columns of its set, so grid row 4 goes to data row
// 4, set 2.
TEST_F(Lifecycle, WriteBackGoesToTheLinkedRowsAndSetColumns) {
  ScopedDecimalSeparator comma(",");
  ProcessingSheetFixture fx;
  FakeDataSheet data;
  fx.sheet.Lifecycle().DataSheet(&data);
  fx.Fill({Fault("F1", "30", "090", "20", "120", "N", "1,0"),
           MakeDataRow("C7", "2", {"60", "090", "30", "180", "N", "", "1,0"}, {"50", "270", "20", "000", "I", "", "1,0"})});
  data.grid.TextMatrix(3, DataGridColumns::colId, "F1");
  data.grid.TextMatrix(4, DataGridColumns::colId, "C7");
  fx.grid.TextMatrix(2, pg::colWorkingIndex, "2,3");
  fx.grid.TextMatrix(3, pg::colWorkingIndex, "4");
  fx.grid.TextMatrix(4, pg::colWorkingIndex, "5,1");
  fx.grid.TextMatrix(4, pg::colTempIndex, "6,2");
  fx.sheet.IndexChanged(true);
  fx.sheet.Lifecycle().WriteIndexesToDataSheet();
  EXPECT_EQ(data.grid.TextMatrix(3, DataGridColumns::colSet1WorkSubset), "2,3");
  // An index without a subset part on the left is written with a zero there: "4" becomes "0,4".
  EXPECT_EQ(data.grid.TextMatrix(4, DataGridColumns::colSet1WorkSubset), "0,4");
  EXPECT_EQ(data.grid.TextMatrix(4, DataGridColumns::colSet2WorkSubset), "5,1");
  EXPECT_EQ(data.grid.TextMatrix(4, DataGridColumns::colSet2TempSubset), "6,2");
  EXPECT_EQ(data.calls, (std::vector<std::string>{"UpdateNodeProperties", "IndexModified(True)"}));
  // Writing back clears the worksheet's own flag; from here the change counts as the data
  // worksheet's, which was told through IndexModified(True).
  EXPECT_FALSE(fx.sheet.IndexChanged());
  // A row that no longer holds the datum is not written.
  data.grid.TextMatrix(3, DataGridColumns::colId, "Other");
  // A changed index makes the skipped write visible: had the row been matched by position only,
  // "9,9" would replace "2,3".
  fx.grid.TextMatrix(2, pg::colWorkingIndex, "9,9");
  fx.sheet.Lifecycle().WriteIndexesToDataSheet();
  EXPECT_EQ(data.grid.TextMatrix(3, DataGridColumns::colSet1WorkSubset), "2,3");
}

// The File menu's recent files are the main frame's, reached through the data worksheet: each
// entry, the ones loaded after the first included, opens its file there; without a data worksheet
// the list is hidden and a click does nothing.
TEST_F(Lifecycle, RecentFilesMirrorTheDataWorksheetsListAndOpenThroughIt) {
  struct RecentDataSheet : FakeDataSheet {
    // Each pair holds the caption first and the full path second; the menu entry takes them as
    // Caption and Tag.
    std::vector<std::pair<std::string, std::string>> recent;
    std::vector<int> opened;
    std::vector<std::pair<std::string, std::string>> RecentFiles() const override { return recent; }
    void RecentFileClick(int index) override { opened.push_back(index); }
  } data;
  data.recent = {{"a.ovx", "/d/a.ovx"}, {"b.dat", "/d/b.dat"}, {"c.xlsx", "/d/c.xlsx"}};
  ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& s = fx.sheet;
  s.Lifecycle().DataSheet(&data);
  s.Lifecycle().MirrorRecentFiles();
  ASSERT_EQ(s.UBound("mnuRecentFiles"), 2);
  EXPECT_TRUE(s.Ctl<forms::Menu>("mnuFileSep4").Visible());
  for (int i = 0; i <= 2; ++i) {
    const auto& m = s.Ctl<forms::Menu>("mnuRecentFiles", i);
    EXPECT_EQ(m.Caption(), data.recent[static_cast<std::size_t>(i)].first) << i;
    EXPECT_EQ(m.Tag(), data.recent[static_cast<std::size_t>(i)].second) << i;
    EXPECT_TRUE(m.Visible()) << i;
  }
  // Clicks the last entry before the first, so the indexes received prove that each entry passes
  // its own position and not a running count.
  s.Ctl<forms::Menu>("mnuRecentFiles", 2).UserClick();
  s.Ctl<forms::Menu>("mnuRecentFiles", 0).UserClick();
  EXPECT_EQ(data.opened, (std::vector<int>{2, 0}));

  // A shorter list hides the entries past its end; mirrored again, none is wired twice.
  data.recent.pop_back();
  // Mirroring a second time reuses the entries already loaded. Entry 2 is hidden, not removed, and
  // the single index received below shows that the handler was not attached again.
  s.Lifecycle().MirrorRecentFiles();
  EXPECT_TRUE(s.Ctl<forms::Menu>("mnuRecentFiles", 1).Visible());
  EXPECT_FALSE(s.Ctl<forms::Menu>("mnuRecentFiles", 2).Visible());
  data.opened.clear();
  s.Ctl<forms::Menu>("mnuRecentFiles", 1).UserClick();
  EXPECT_EQ(data.opened, (std::vector<int>{1}));

  // Detaching must hide every entry up to the upper bound, including the one hidden earlier, and
  // the separator with them.
  s.Lifecycle().DataSheet(nullptr);
  s.Lifecycle().MirrorRecentFiles();
  EXPECT_FALSE(s.Ctl<forms::Menu>("mnuFileSep4").Visible());
  for (int i = 0; i <= s.UBound("mnuRecentFiles"); ++i)
    EXPECT_FALSE(s.Ctl<forms::Menu>("mnuRecentFiles", i).Visible()) << i;
  data.opened.clear();
  s.Ctl<forms::Menu>("mnuRecentFiles", 1).Click();
  EXPECT_TRUE(data.opened.empty()) << "no data worksheet: the entry's handler opens nothing";
}
// The tendencies as declared: stored texts load into the settings the engines draw with, two
// boxes show each, a tick on one draws its tendency alone, and closing stores the slip tendency
// only (a drawn dilation tendency is not kept).
TEST_F(Lifecycle, EachTendencyLoadsIsShownByItsBoxesAndIsStoredAsDeclared) {
  // Gives the four boxes as one text, box 0 first. Boxes 0 and 1 show the slip tendency and boxes
  // 2 and 3 the dilation tendency, so "1100" is slip alone and "0011" dilation alone.
  const auto boxes = [](frmOrvaneProcessingSheet& s) {
    std::string ticks;
    for (int i = 0; i <= 3; ++i) ticks += s.Ctl<forms::CheckBox>("chkSmoothing", i).Value() == 1 ? '1' : '0';
    return ticks;
  };
  Put("ProcessingOptions", "DilationTendency", "True");
  {
    ProcessingSheetFixture fx;
    auto& s = fx.sheet;
    EXPECT_FALSE(s.Settings().Method.SlipTendency);
    EXPECT_TRUE(s.Settings().Method.DilationTendency);
    EXPECT_EQ(boxes(s), "0011");
    EXPECT_EQ(s.Ctl<forms::Frame>("fraProcessing", 8).Caption(), "Dilation Tendency");
    // Ticking one box must set its twin, clear the other pair, switch both settings and change the
    // frame's caption.
    s.Ctl<forms::CheckBox>("chkSmoothing", 1).Value(1);  // its Click, as a tick raises it
    EXPECT_TRUE(s.Settings().Method.SlipTendency);
    EXPECT_FALSE(s.Settings().Method.DilationTendency);
    EXPECT_EQ(boxes(s), "1100");
    EXPECT_EQ(s.Ctl<forms::Frame>("fraProcessing", 8).Caption(), "Slip Tendency");
    // Release is what stores the options. Dilation is off by now, so the "True" found below is the
    // text put in at the start and not one written here.
    fx.sheet.Release();
  }
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "SlipTendency", ""), "True");
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "DilationTendency", ""), "True") << "never stored";
  // Both stored True: the slip tendency, first declared, is drawn alone.
  ProcessingSheetFixture next;
  EXPECT_TRUE(next.sheet.Settings().Method.SlipTendency);
  EXPECT_FALSE(next.sheet.Settings().Method.DilationTendency);
  EXPECT_EQ(boxes(next.sheet), "1100");
}

TEST_F(Lifecycle, TerminateWritesFourKeys) {
  {
    ProcessingSheetFixture fx;
    // Changes one option and one sort flag away from their defaults, so the stored texts can only
    // match if the end writes the current state.
    ChangeOptions(fx.sheet, [&](ProcessingOptionValues& v) { v.IndexRejectedData = 8; });
    fx.sheet.GridEditorPart().SortResults(true);
    fx.sheet.Release();
  }
  // The empty default makes a key that was never written read as "", which differs from both
  // "True" and "False". The two "False" results below therefore prove a write too.
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "IndexRejectedData", ""), "8");
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "SortResults", ""), "True");
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "SortResultsAscending", ""), "False");
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "SlipTendency", ""), "False");
  ProcessingSheetFixture next;
  EXPECT_EQ(next.sheet.Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").Caption(), "&Reject current data (->8)");
}

// The View menu's results sort, as the user leaves it, is what the end stores and what the next
// worksheet's menu shows.
TEST_F(Lifecycle, TheViewMenusResultsSortIsStoredAtTheEndAndShownNextTime) {
  // Ascending without sorting is left out because the ascending entry is visible only while the
  // results sort is on.
  struct Case {
    bool sort, ascending;
  };
  for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::string(c.sort ? "sort" : "no sort") + (c.ascending ? " ascending" : ""));
    // The store is shared by all passes, so what the previous pass stored is reset here. Both menu
    // entries then start unticked and one click turns each on.
    store.SaveSetting("Orvane", "ProcessingOptions", "SortResults", "False");
    store.SaveSetting("Orvane", "ProcessingOptions", "SortResultsAscending", "False");
    {
      ProcessingSheetFixture fx;
      auto& sort = fx.sheet.Ctl<forms::Menu>("munViewSortResults");
      auto& ascending = fx.sheet.Ctl<forms::Menu>("mnuViewSortResultsAscending");
      // Sorting is clicked first since it brings up the ascending entry, which a user could not
      // reach before.
      if (c.sort) sort.UserClick();
      if (c.ascending) ascending.UserClick();
      fx.sheet.Release();
    }
    const auto text = [](bool v) { return std::string(v ? "True" : "False"); };
    EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "SortResults", ""), text(c.sort));
    EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "SortResultsAscending", ""), text(c.ascending));
    ProcessingSheetFixture next;
    EXPECT_EQ(next.sheet.Ctl<forms::Menu>("munViewSortResults").Checked(), c.sort);
    EXPECT_EQ(next.sheet.Ctl<forms::Menu>("mnuViewSortResultsAscending").Checked(), c.ascending);
    EXPECT_EQ(next.sheet.Ctl<forms::Menu>("mnuViewSortResultsAscending").Visible(), c.sort);
    next.sheet.Release();
  }
}

}  // namespace

// ---- File > Save and Save As on the sample ------------------------------------------------------------

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;
namespace dg = DataGridColumns;

// The sample in its processing worksheet with the three modifications a user makes: a datum
// rejected (Shift+Del), the subsets ticked, a solution defined.
class SaveOnSample : public SampleProcessingWindow {
 protected:
  std::string path, before, rejected;  // the file; the index of datum 001 before and after

  // Makes three separate changes, each with its own flag: the index, the subset selection and the
  // solutions. Later checks that a flag was cleared or kept only mean something because all three
  // are asserted as set here.
  void SetUp() override {
    SampleProcessingWindow::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    OpenSampleInProcessing();
    ASSERT_FALSE(HasFatalFailure());
    path = Path("sample.ovx");
    // Read before the rejection, so the tests can tell the file's old index from the new one.
    before = Index(*ws, "001");
    const int r = Row("001");
    // The row and the end of the selection are set to the same row, so the command acts on this
    // datum alone.
    Grid().Row(r);
    Grid().RowSel(r);
    ps->Ctl<forms::Menu>("mnuDataSetMinorIndexTo9").UserClick();
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(4);
    // The reply is queued ahead of the steps that start and stop the recording, because the
    // question is answered while they run.
    input.Answer("Kinematic");
    ps->Ctl<forms::ComboBox>("cboSolutions").UserSelect(1);
    ps->Ctl<forms::CommandButton>("cmdSolution", 1).UserClick();  // Stop
    ASSERT_EQ(ps->Solutions().Count(), 1);
    ASSERT_TRUE(ps->IndexChanged());
    ASSERT_TRUE(ps->SubsetTree().SelectionModified());
    ASSERT_TRUE(ps->Solutions().Modified());
    // Takes the new index from the grid instead of assuming its text. Comparing it with the
    // untouched datum 002 shows that the command changed only the selected row.
    rejected = Grid().TextMatrix(r, pg::colWorkingIndex);
    ASSERT_NE(rejected, Grid().TextMatrix(Row("002"), pg::colWorkingIndex));
    // Forgets messages counted during the preparation, so each test starts from zero.
    box.Reset();
  }

  int Row(const std::string& id) {
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r)
      if (Grid().TextMatrix(r, pg::colId) == id) return r;
    // A missing identifier fails the test but still returns a valid row, so the caller's grid
    // access stays in range.
    ADD_FAILURE() << id;
    return pg::kFirstDataRow;
  }
  // The working index of a datum in a data worksheet's grid.
  static std::string Index(frmOrvaneDataSheet& sheet, const std::string& id) {
    // Looks at the first row with the identifier and at set 1 only. A missing datum gives a text
    // that names it, which no real index equals, so the comparison fails with a readable message.
    forms::Grid& g = sheet.fgData();
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
      if (g.TextMatrix(r, dg::colId) == id) return g.TextMatrix(r, dg::colSet1WorkSubset);
    return "(no " + id + ")";
  }
  // The working index of a datum in a data file, as a data worksheet opening it reads it.
  std::string IndexInFile(const std::string& file, const std::string& id) {
    // Opens the file in a second data worksheet, so the answer comes from what was written to disk
    // and not from the worksheet under test.
    auto again = Open(file);
    return Index(*again, id);
  }
};

// A file of more rows than the automatic-refresh limit opens under manual update: its data are
// selected as the tree ticks them all the same, and Update applies each later tick.
class OpeningAboveTheRefreshLimit : public SampleProcessingWindow {
 protected:
  // Data rows marked selected, and those the tree's ticks select.
  std::pair<int, int> MarkedAndTicked() {
    auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
    // A key with no node in the tree counts as unticked.
    auto ticked = [&](const std::string& key) { return tree.Node(key) && tree.Node(key)->Checked(); };
    int marked = 0, wanted = 0;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) {
      marked += Grid().TextMatrix(r, pg::colSelected) == "True";
      const std::string index = Grid().TextMatrix(r, pg::colWorkingIndex);
      // Indexes are read as major, point, minor, and only the first digit after the point names
      // the subset: "1.02" looks up "Set1" and "Subset1,0". A datum is wanted only if the root,
      // its set and its subset are all ticked.
      const std::string major = index.substr(0, index.find('.'));
      const std::string minor = index.substr(index.find('.') + 1, 1);
      wanted += ticked("Root") && ticked("Set" + major) && ticked("Subset" + major + "," + minor);
    }
    return {marked, wanted};
  }
};

TEST_F(OpeningAboveTheRefreshLimit, SelectsWhatTheTreeTicksAndUpdateAppliesTheTicks) {
  const std::string path = Path("sample.ovx");
  std::filesystem::copy_file(std::string(ORVANE_EXAMPLES) + "/sample.ovx", path);
  ws = Open(path);
  // The limit must be lowered before the processing worksheet is opened, since opening is when the
  // update mode is chosen.
  ws->AutoRefreshLimit(3);
  ws->Show();
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  ASSERT_EQ(box.Count(), 0) << box.Calls()[0].prompt;
  ps = ws->ProcessingSheet();
  ASSERT_TRUE(ps && ps->Visible());
  ASSERT_FALSE(ps->Flags().bAutoUpdate) << "the worksheet should open under manual update";
  const auto [marked, wanted] = MarkedAndTicked();
  // More than 3 wanted rows proves that the limit was really passed, and keeps the comparison
  // below from succeeding with nothing selected at all.
  EXPECT_GT(wanted, 3);
  EXPECT_EQ(marked, wanted) << "the grid does not select what the tree ticks";

  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  forms::TreeNode* subset = tree.Node("Subset1,0");
  ASSERT_TRUE(subset && subset->Checked());
  auto& update = ps->Ctl<forms::CommandButton>("cmdUpdate");
  // The first pass unticks the subset and the second ticks it again. Update must lower the number
  // of selected rows and then bring it back to at least the opening count.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    tree.UserToggleCheck(*subset);
    ASSERT_TRUE(update.Visible() && update.Enabled());
    update.UserClick();
    const auto [now, ticks] = MarkedAndTicked();
    EXPECT_EQ(now, ticks);
    EXPECT_EQ(now < marked, pass == 0);
  }
}

// Saves twice, first with the folder missing and then with it restored. The failed save must still
// write the index back but keep the subset and solution flags; the second must write the file and
// clear everything.
TEST_F(SaveOnSample, SaveWritesTheIndexesBackAndClearsTheFlagsOnlySaved) {
  // The file's folder is gone: the data worksheet reports the failure and everything stays
  // modified (the indexes written back are the data worksheet's modification now).
  std::filesystem::remove_all(dir);
  ps->Ctl<forms::Menu>("mnuFileSave").UserClick();
  EXPECT_GE(box.Count(), 1);
  EXPECT_EQ(Index(*ws, "001"), rejected) << "written back to the data worksheet";
  // IndexChanged is not checked at this point, because writing back hands the modification over to
  // this flag.
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
  EXPECT_TRUE(ps->SubsetTree().SelectionModified());
  EXPECT_TRUE(ps->Solutions().Modified());

  // The folder back: saved, the file holds the new index and nothing is modified.
  std::filesystem::create_directories(dir);
  box.Reset();
  // The indexes went back in the first attempt, so this save depends on the data worksheet still
  // knowing that it is modified.
  ps->Ctl<forms::Menu>("mnuFileSave").UserClick();
  EXPECT_EQ(box.Count(), 0) << box.Last().prompt;
  EXPECT_FALSE(ps->IndexChanged());
  EXPECT_FALSE(ps->SubsetTree().SelectionModified());
  EXPECT_FALSE(ps->Solutions().Modified());
  EXPECT_FALSE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
  EXPECT_EQ(IndexInFile(path, "001"), rejected);
  // Without this check, a rejection that changed nothing would let the comparison with the file
  // pass.
  EXPECT_NE(rejected, before);
}

// Unlike Save, and unlike answering Yes on closing, the menu's Save As does not write the indexes
// back first, so datum 001 has its old index in the copy and its new one only in the processing
// worksheet.
TEST_F(SaveOnSample, SaveAsGoesThroughTheDataWorksheetAndKeepsTheFlags) {
  // The chosen name is queued first because the file dialog is answered during the click.
  files.Choose(Path("copy.ovx"), 1);
  ps->Ctl<forms::Menu>("mnuFileSaveAs").UserClick();
  ASSERT_EQ(files.Count(), 1);
  EXPECT_EQ(files.Last().request.title, "Saving Data File As");
  EXPECT_EQ(box.Count(), 0) << box.Last().prompt;
  ASSERT_TRUE(std::filesystem::exists(Path("copy.ovx")));
  // No write-back first: the copy holds the index the data worksheet held; the worksheet stays
  // modified.
  EXPECT_EQ(IndexInFile(Path("copy.ovx"), "001"), before);
  EXPECT_TRUE(ps->IndexChanged());
  EXPECT_TRUE(ps->SubsetTree().SelectionModified());
  EXPECT_TRUE(ps->Solutions().Modified());
}

}  // namespace
}  // namespace datasheet_test
