// Loading a data file into the worksheet, saving it, and the File commands (Save, Save As,
// Append, closing), driven through the menus with the services faked.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/CommonDialog.h"
#include "platform/services/FakePrinter.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"

using namespace forms;
using namespace DataGridColumns;
using datasheet_test::DataSheetFixture;

namespace {

// Collects columns 1 to 14, the cells a file supplies, so entry k of the result is column k + 1.
// The row number in column 0 and the columns past 14 stay out of the comparison.
std::vector<std::string> Inputs(const Grid& g, int r) {
  std::vector<std::string> v;
  for (int c = 1; c <= 14; ++c) v.push_back(g.TextMatrix(r, c));
  return v;
}

// Read in binary so that line ends are compared as they are on disk. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DataSheetFile : public DataSheetFixture {};

TEST_F(DataSheetFile, LoadingASampleFillsTheWorksheetAndItsProcessingWorksheet) {
  const std::string sample = std::string(ORVANE_EXAMPLES) + "/sample.ovx";
  auto ws = Open(sample);
  EXPECT_EQ(ws->Caption(), "Data Worksheet - [sample.ovx]");
  EXPECT_EQ(ws->Tag(), sample);
  EXPECT_EQ(ws->sbrDataSheet().PanelText(1), "Locked");
  // The expected counts come from the worksheet itself, so the sample may gain or lose rows as
  // long as more than ten remain.
  EXPECT_EQ(ws->sbrDataSheet().PanelText(3), "Data:  " + std::to_string(ws->DataCount()));
  EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), std::to_string(ws->DataCount()));
  EXPECT_GT(ws->DataCount(), 10);
  EXPECT_TRUE(ws->Mnu("mnuToolsProcessingWorksheet").Enabled());
  EXPECT_TRUE(ws->tbrDataSheet().Button(7).Enabled);
  // A file opens locked, and the menu mark, the grid interface and the status bar's first panel
  // have to agree on it.
  EXPECT_FALSE(ws->Mnu("mnuEditUnLockFile").Checked());
  EXPECT_FALSE(ws->FlexGridInterface()->FileUnlocked());
  EXPECT_FALSE(ws->LoadingData());
  EXPECT_FALSE(ws->NewDataSheet());
  const frmOrvaneProcessingSheet& ps = *ws->ProcessingSheet();
  // The sample may hold no solution at all, so the list is looked at only when there is one.
  const int n = ps.Solutions().Count();
  EXPECT_EQ(ws->sbrDataSheet().PanelText(4), "Solutions: " + std::to_string(n));
  if (n > 0) {
    const auto& list = ps.Ctl<ComboBox>("cboSolutions");
    // The list holds two fixed entries before the solutions, so solution 1 is at index 2.
    ASSERT_EQ(list.ListCount(), n + 2);
    EXPECT_EQ(list.List(0), "Current solution");
    EXPECT_EQ(list.List(1), "Define a new solution");
    EXPECT_EQ(list.List(2), "1 - " + ps.Solutions().Solution(1).name + " (" + ps.Solutions().Solution(1).parameters.substr(0, 6) + ")");
    EXPECT_EQ(list.ListIndex(), 0);
  }
  // Every data row's sort key follows the one rule.
  const Grid& g = ws->fgData();
  for (int r = 3; r <= ws->LastDataRow(); ++r)
    EXPECT_EQ(g.TextMatrix(r, colIdSortKey), IdSortKey(g.TextMatrix(r, colId))) << r;
}

// Load, save and load again in every own format: the rows, the site properties and (where the
// format holds them) the solutions, subset groups and node properties come back.
TEST_F(DataSheetFile, RoundTripPerOwnFormat) {
  const std::string sample = std::string(ORVANE_EXAMPLES) + "/sample.ovx";
  auto first = Open(sample);
  // Known values are set for each kind of property before saving, so that the checks after
  // reloading do not depend on what the sample holds.
  first->ProcessingState().PrimaryNodeLabel(3, "set three");
  first->ProcessingState().PrimaryNodeColor(3, 255);
  first->ProcessingState().SecondaryNodeLabel(31, "sub 3,1");
  first->ProcessingState().SecondaryNodeChecked(31, true);
  first->ProcessingSheet()->SubsetTree().SubsetLabel(4, "group four");
  // The same source worksheet is saved in turn to each format and stays the reference, so a loss
  // in one format cannot carry over into the next.
  for (const char* ext : {".ovx", ".txt", ".csv", ".xlsx"}) {
    SCOPED_TRACE(ext);
    const std::string path = Path(std::string("round") + ext);
    ASSERT_TRUE(first->SaveData(path));
    EXPECT_FALSE(first->FlexGridInterface()->DataModifiedSinceLastSave());
    auto again = Open(path);
    // Stops here when the counts differ, since the loop below reads the rows of both worksheets up
    // to the last row of the first.
    ASSERT_EQ(again->DataCount(), first->DataCount());
    for (int r = 3; r <= first->LastDataRow(); ++r) EXPECT_EQ(Inputs(again->fgData(), r), Inputs(first->fgData(), r)) << r;
    for (int i = 0; i < 16; ++i) EXPECT_EQ(again->txtProperties(i).Text(), first->txtProperties(i).Text()) << i;
    const auto& a = *again->ProcessingSheet();
    const auto& b = *first->ProcessingSheet();
    ASSERT_EQ(a.Solutions().Count(), b.Solutions().Count());
    // Starts at 1, as slot 0 is the current solution and not one of those counted.
    for (int i = 1; i <= a.Solutions().Count(); ++i) {
      EXPECT_EQ(a.Solutions().Solution(i).name, b.Solutions().Solution(i).name);
      EXPECT_EQ(a.Solutions().Solution(i).parameters, b.Solutions().Solution(i).parameters);
    }
    if (std::string(ext) != ".xlsx") {  // the workbook has no room for the groups
      EXPECT_EQ(a.SubsetTree().SubsetLabel(4), "group four");
    }
    EXPECT_EQ(again->ProcessingState().PrimaryNodeLabel(3), "set three");
    EXPECT_EQ(again->ProcessingState().PrimaryNodeColor(3), 255);
    EXPECT_EQ(again->ProcessingState().SecondaryNodeLabel(31), "sub 3,1");
    EXPECT_TRUE(again->ProcessingState().SecondaryNodeChecked(31));
  }
  // The DOS file keeps the inputs of rows it can hold.
  const std::string src = Path("faults.ovx");
  // Plain fault rows are used in place of the sample, and only the type and the two orientations
  // are compared after the reload.
  WriteFile(src, FaultRows(5));
  auto faults = Open(src);
  const std::string dat = Path("round.dat");
  ASSERT_TRUE(faults->SaveData(dat));
  auto fromDat = Open(dat);
  ASSERT_EQ(fromDat->DataCount(), 5);
  for (int r = 3; r <= faults->LastDataRow(); ++r)
    for (int c : {colType, colOr1A, colOr1B, colOr2A, colOr2B})
      EXPECT_EQ(fromDat->fgData().TextMatrix(r, c), faults->fgData().TextMatrix(r, c)) << r << "," << c;
}

TEST_F(DataSheetFile, ABrokenFileLeavesTheWorksheetAsItWas) {
  const std::string bad = Path("missing.ovx");  // a file the reader cannot read
  auto ws = NewSheet();
  const std::string caption = ws->Caption();
  // A false result has to come with a message to the user and no trace in the worksheet: caption,
  // tag, path and lock panel are as before, and the loading flag is down again.
  EXPECT_FALSE(ws->LoadData(bad, false, 0));
  EXPECT_GE(box.Count(), 1) << "the reader tells the user";
  EXPECT_EQ(ws->Caption(), caption);
  EXPECT_EQ(ws->Tag(), "");
  EXPECT_EQ(ws->FilePathName(), "");
  EXPECT_FALSE(ws->LoadingData());
  EXPECT_EQ(ws->sbrDataSheet().PanelText(1), "");
}

TEST_F(DataSheetFile, ValidationFlagsAndCountsOfALoad) {
  // 201 data rows set the tangent-lineation display of the global net, 200 do not.
  for (int n : {200, 201}) {
    const std::string path = Path("n" + std::to_string(n) + ".ovx");
    WriteFile(path, FaultRows(n));
    auto ws = Open(path);
    EXPECT_EQ(ws->DataCount(), n);
    // The limit is exclusive: 200 rows leave the option off and 201 turn it on.
    EXPECT_EQ(ws->StereoOptions().bGNetTangentLineation, n > 200) << n;
    EXPECT_EQ(ws->txtMsg().Text(), "All data validated");
    EXPECT_EQ(ws->fgData().TextMatrix(3, colRowState), RowStateValid);
    EXPECT_TRUE(ws->DataKnownValid());
    EXPECT_EQ(ws->fgData().ColWidth(0), 400);
  }
}

TEST_F(DataSheetFile, InvalidRowsAreReportedAndMarked) {
  // rows[2] is the third row, F3, which lands on grid row 5 because data starts at row 3. Cell 3
  // of the vector is grid column 4, the first dip.
  auto rows = FaultRows(6);
  rows[2][3] = "95";  // a dip above 90
  const std::string path = Path("bad.ovx");
  WriteFile(path, rows);
  auto ws = Open(path);
  EXPECT_EQ(beep.Count(), 1);
  EXPECT_EQ(ws->txtMsg().Text(), "Invalid data remaining ! Check cells marked in red.");
  ASSERT_GE(box.Count(), 1);
  // The message names the row, the cell and why.
  EXPECT_EQ(box.Last().prompt,
            "Invalid data remaining in the database !\nPlease check invalid data (marked in bold red)\n\n"
            "Row F3, Dip: 95 is above 90");
  EXPECT_EQ(box.Last().title, "Data Validation");
  // The marking is on the dip cell alone, while the value stays readable so the user can correct
  // it.
  EXPECT_EQ(ws->fgData().Format(5, colOr1A).back, 0xC0u);
  EXPECT_EQ(ws->fgData().TextMatrix(5, colOr1A), "95") << "the dip read was erased";
  EXPECT_FALSE(ws->DataKnownValid());
}

// A text file whose optional columns (level, factor, activation, striae, subset) are left blank
// opens valid in one pass, each blank holding its column's default. Rows still invalid are named
// in the one message, with their cell and why.
TEST_F(DataSheetFile, BlankOptionalColumnsTakeTheirDefaultsInOnePass) {
  // The defaults are built with the separator the program is running with, so the test holds for a
  // comma as well as for a point.
  const std::string sep = mOrvaneMain::DecimalSeparator;
  const std::string expected[] = {"S", "2" + sep + "0", "2", "2", "1" + sep + "0"};
  auto rows = FaultRows(5);
  // Grid columns count from 1 and the vector from 0, hence the minus one when the five optional
  // cells are emptied.
  for (auto& row : rows)
    for (int c = colConfidence; c <= colSubsetInput; ++c) row[static_cast<size_t>(c - 1)] = "";
  const std::string blanks = Path("blanks.txt");
  WriteFile(blanks, rows);
  box.Reset();
  auto ws = Open(blanks);
  // Filling a blank must not raise a message, and the rows must be valid after this one opening,
  // without a second validation.
  EXPECT_EQ(box.Count(), 0) << (box.Count() ? box.Last().prompt : "");
  EXPECT_EQ(ws->txtMsg().Text(), "All data validated");
  EXPECT_TRUE(ws->DataKnownValid());
  for (int r = 3; r <= ws->LastDataRow(); ++r) {
    EXPECT_EQ(ws->fgData().TextMatrix(r, colRowState), RowStateValid) << r;
    for (int c = colConfidence; c <= colSubsetInput; ++c)
      EXPECT_EQ(ws->fgData().TextMatrix(r, c), expected[c - colConfidence]) << "row " << r << " column " << c;
  }

  // Two rows still wrong, and the blanks of the others filled all the same.
  rows[1][colOr1A - 1] = "95";
  // rows[1] and rows[3] are F2 and F4, on grid rows 4 and 6. That leaves 3, 5 and 7 as the rows
  // expected valid further down.
  rows[3][colConfidence - 1] = "Q";
  const std::string wrong = Path("wrong.txt");
  WriteFile(wrong, rows);
  box.Reset();
  auto other = Open(wrong);
  // Both faults have to come in a single message, one line for each row.
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt,
            "Invalid data remaining in the database !\nPlease check invalid data (marked in bold red)\n\n"
            "Row F2, Dip: 95 is above 90\nRow F4, Level: Q is not C, P, S or X");
  for (int r : {3, 5, 7}) EXPECT_EQ(other->fgData().TextMatrix(r, colRowState), RowStateValid) << r;
  // What was read stays, to be corrected in place.
  EXPECT_EQ(other->fgData().TextMatrix(4, colOr1A), "95");
  EXPECT_EQ(other->fgData().TextMatrix(6, colConfidence), "Q");
}

TEST_F(DataSheetFile, SavingAWorksheetWithOneRowAsksNothing) {
  const std::string path = Path("one.ovx");
  WriteFile(path, FaultRows(1));
  auto ws = Open(path);
  box.Reset();
  ws->fgData().TextMatrix(3, colComments, "changed");
  // The flag is raised by hand, so that finding it down after the save shows that the save cleared
  // it.
  ws->FlexGridInterface()->DataModifiedSinceLastSave(true);
  ws->Show();
  ws->Mnu("mnuFileSave").UserClick();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_FALSE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
  // The file is opened again in a second worksheet, because the first would show the changed text
  // even if nothing had been written.
  auto again = Open(path);
  EXPECT_EQ(again->fgData().TextMatrix(3, colComments), "changed");
}

TEST_F(DataSheetFile, InvalidRowsAskBeforeSavingOnlyWhenTheLastRowHasTwoOrientations) {
  struct Case {
    int filledOfLastRow;
    bool asked;
  };
  // The number is how many of the last row's four orientation cells stay filled. Row 4 is invalid
  // in all the cases, yet with 0 or 1 cells filled the save goes ahead unasked; from 2 cells on
  // the question comes.
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{4, true}}) {
    SCOPED_TRACE(c.filledOfLastRow);
    auto rows = FaultRows(4);
    rows[1][3] = "95";  // row 4 of the grid is invalid
    // The orientations are cells 3 to 6 of the vector. With two filled, cells 3 and 4 stay and 5
    // and 6 are emptied.
    for (int k = 0; k < 4; ++k)
      if (k >= c.filledOfLastRow) rows[3][3 + k] = "";
    const std::string path = Path("ask" + std::to_string(c.filledOfLastRow) + ".ovx");
    auto ws = Sheet(rows);
    // The path names a file that does not exist yet, so its presence after the click tells whether
    // the save took place.
    ws->FilePathName(path);
    box.Reset();
    box.Answer(vb::vbNo);
    ws->Mnu("mnuFileSave").UserClick();
    // The prompt is compared as well as the count, because other messages may come up and must not
    // pass for this question.
    const bool asked = box.Count() > 0 && box.Calls()[0].prompt == "Invalid data remaining in the database !\nSave anyway?";
    EXPECT_EQ(asked, c.asked);
    if (asked) {
      EXPECT_EQ(box.Calls()[0].title, "Saving data");
      EXPECT_EQ(box.Calls()[0].style, vb::vbYesNo + vb::vbExclamation);
    }
    EXPECT_EQ(std::filesystem::exists(path), !c.asked) << "No ends the save";
  }
}

TEST_F(DataSheetFile, AFailedSaveKeepsTheWorksheetModifiedAndOpen) {
  const std::string path = Path("keep.ovx");
  WriteFile(path, FaultRows(3));
  auto ws = Open(path);
  ws->Show();
  // Raised before the failing save, so the checks below can tell that the failure did not clear
  // it.
  ws->FlexGridInterface()->DataModifiedSinceLastSave(true);
  // The file's folder is gone: the writer fails and says so.
  std::filesystem::remove_all(dir);
  box.Reset();
  EXPECT_FALSE(ws->SaveData(path));
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
  box.Reset();
  // The close question gets Yes, which leads into the save; anything else that comes up, such as
  // the writer's complaint, gets OK.
  box.Responder([](const FakeMessageBox::Call& call) {
    return call.prompt == "Data has been modified, save file ?" ? vb::vbYes : vb::vbOK;
  });
  // A close whose save fails has to be called off, or the user's changes would be lost with the
  // window.
  EXPECT_FALSE(ws->UserClose());
  EXPECT_TRUE(ws->IsLoaded());
  EXPECT_EQ(box.Calls()[0].title, "Closing " + ws->Caption());
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
}

TEST_F(DataSheetFile, ClosingAsksOnlyWhenModifiedAndFollowsTheAnswer) {
  const std::string path = Path("close.ovx");
  WriteFile(path, FaultRows(3));
  {
    // Nothing has been modified since the opening, so the worksheet closes without a question.
    auto ws = Open(path);
    ws->Show();
    box.Reset();
    EXPECT_TRUE(ws->UserClose());
    EXPECT_EQ(box.Count(), 0);
  }
  {
    auto ws = Open(path);
    ws->Show();
    ws->FlexGridInterface()->DataModifiedSinceLastSave(true);
    box.Reset();
    // Cancel keeps both the data worksheet and its processing worksheet loaded and leaves the data
    // modified, so the next close asks again and gets the No below.
    box.Answer(vb::vbCancel);
    EXPECT_FALSE(ws->UserClose());
    EXPECT_TRUE(ws->IsLoaded());
    EXPECT_TRUE(ws->ProcessingSheet()->IsLoaded());
    box.Answer(vb::vbNo);
    EXPECT_TRUE(ws->UserClose());
    // The object outlives its unloaded form, so its processing worksheet can still be asked
    // whether it was unloaded along with it.
    EXPECT_FALSE(ws->ProcessingSheet()->IsLoaded());
  }
  {
    auto ws = Open(path);
    ws->Show();
    // The No of the block before wrote nothing. This text can be in the file only through the Yes
    // given here.
    ws->fgData().TextMatrix(3, colComments, "saved on close");
    ws->FlexGridInterface()->DataModifiedSinceLastSave(true);
    box.Reset();
    box.Answer(vb::vbYes);
    EXPECT_TRUE(ws->UserClose());
    EXPECT_EQ(files.Count(), 0) << "no file dialog for a worksheet with a file";
    auto again = Open(path);
    EXPECT_EQ(again->fgData().TextMatrix(3, colComments), "saved on close");
  }
}

TEST_F(DataSheetFile, SaveAsOffersTheFormatsWritesAndThenRenames) {
  const std::string path = Path("site.ovx");
  WriteFile(path, FaultRows(3));
  auto ws = Open(path);
  ws->Show();
  box.Reset();
  // The name ends in .ovx but the filter chosen is the third, Excel. The filter decides, so the
  // file written is copy.xlsx.
  files.Choose(Path("copy.ovx"), 3);
  ws->Mnu("mnuFileSaveAs").UserClick();
  ASSERT_EQ(files.Count(), 1);
  const auto& req = files.Last().request;
  EXPECT_EQ(req.title, "Saving Data File As");
  EXPECT_EQ(req.filter,
            "OVX (Orvane) (*.ovx)|*.ovx|Dat (DOS Orvane) (*.dat)|*.dat|Excel (Orvane Excel) (*.xlsx)|*.xlsx|"
            "CSV (Orvane Comma delimited) (*.csv)|*.csv|TXT (Orvane Tab delimited) (*.txt)|*.txt|"
            "TSV (Orient Tab delimited) (*.tsv)|*.tsv|SG2PS (Kessaly program) (*.rgf)|*.rgf|");
  EXPECT_EQ(req.filterIndex, 1);
  const std::string written = Path("copy.xlsx");
  EXPECT_TRUE(std::filesystem::exists(written));
  // The worksheet moves to the new file as a whole: path, tag, caption, recent files and the main
  // window's current folder.
  EXPECT_EQ(ws->FilePathName(), written);
  EXPECT_EQ(ws->Tag(), written);
  EXPECT_EQ(ws->Caption(), "Data Worksheet - [copy.xlsx]");
  EXPECT_EQ(frame.log.back(), "AddRecentFile " + written);
  // Both sides are normalised, so a different spelling of the same folder does not fail the test.
  EXPECT_EQ(std::filesystem::path(frame.currentFilePath).lexically_normal(),
            std::filesystem::path(dir.string() + "/").lexically_normal());

  // An existing file: No leaves everything as it was.
  files.Choose(path, 1);
  // site.ovx is the file opened at the start, so it exists and the question about replacing it
  // must come.
  box.Reset();
  box.Answer(vb::vbNo);
  ws->Mnu("mnuFileSaveAs").UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, path + "  already exists.\nDo you want to replace it?");
  EXPECT_EQ(box.Last().title, "Saving file As");
  EXPECT_EQ(ws->FilePathName(), written);
  // A folder of the name written: no question about replacing it, one message naming it, and
  // nothing written.
  std::filesystem::create_directory(Path("folder.ovx"));
  // The name is given without an extension; the first filter adds .ovx and so makes it the folder
  // just created.
  files.Choose(Path("folder"), 1);
  box.Reset();
  ws->Mnu("mnuFileSaveAs").UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_NE(box.Last().prompt.find(Path("folder.ovx") + " is a folder"), std::string::npos) << box.Last().prompt;
  // The low four bits of the style hold the buttons. The mask drops the icon, so this checks that
  // the message offers OK alone.
  EXPECT_EQ(box.Last().style & 0xF, vb::vbOKOnly);
  EXPECT_TRUE(std::filesystem::is_directory(Path("folder.ovx")));
  EXPECT_TRUE(std::filesystem::is_empty(Path("folder.ovx")));
  EXPECT_EQ(ws->FilePathName(), written);
  // Cancelling the dialog changes nothing.
  files.Cancel();
  box.Reset();
  ws->Mnu("mnuFileSaveAs").UserClick();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(ws->FilePathName(), written);
}

// A Save As to another program's format says what that format cannot hold, writes the file and
// leaves the worksheet on its own file: a later Save writes the own format, unasked.
TEST_F(DataSheetFile, SaveAsToAnExchangeFormatWarnsAndKeepsTheOwnFile) {
  // listed holds phrases the warning has to contain, one for each thing the format cannot keep.
  // filterIndex is the place of the format in the Save As filter, counted from 1.
  struct Case {
    const char* ext;
    int filterIndex;
    const char* title;
    std::vector<const char*> listed;
  };
  const Case cases[] = {
      {".tsv", 6, "Saving data to Orient TSV file",
       {"data formats", "slip senses", "kinds of planes", "confidence levels, activation types", "subset indexes",
        "solutions"}},
      {".rgf", 7, "Saving data to SG2PS file",
       {"pairing of planes", "solutions", "working subset indexes", "confidence", "weight", "activation",
        "site properties other than"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ext);
    // The case's extension is part of the name, as in own.tsv.ovx, so each case has its own file,
    // which is still of the own format.
    const std::string own = Path(std::string("own") + c.ext + ".ovx");
    WriteFile(own, FaultRows(3));
    auto ws = Open(own);
    ws->Show();
    const std::string before = ReadAll(own);
    const std::string exported = Path(std::string("exported") + c.ext);
    // Cancel: nothing written.
    box.Reset();
    // Cancel is tried first, while the exported file does not exist yet; after the OK run its
    // absence could no longer be checked.
    box.Answer(vb::vbCancel);
    files.Choose(exported, c.filterIndex);
    ws->Mnu("mnuFileSaveAs").UserClick();
    // The checks below call front(), which needs at least one call in the list.
    ASSERT_GE(box.Count(), 1);
    EXPECT_EQ(box.Calls().front().title, c.title);
    for (const char* item : c.listed)
      EXPECT_NE(box.Calls().front().prompt.find(item), std::string::npos) << item << " not listed";
    EXPECT_FALSE(std::filesystem::exists(exported));
    // OK: written, and the worksheet stays on its own file.
    box.Reset();
    box.Responder([](const FakeMessageBox::Call&) { return vb::vbOK; });
    files.Choose(exported, c.filterIndex);
    ws->Mnu("mnuFileSaveAs").UserClick();
    EXPECT_TRUE(std::filesystem::exists(exported));
    // The path must not move to the exported file: a later Save would then go on writing the
    // format that loses data.
    EXPECT_EQ(ws->FilePathName(), own);
    EXPECT_EQ(ws->Tag(), own);
    EXPECT_EQ(ws->Caption(), "Data Worksheet - [" + std::string("own") + c.ext + ".ovx]");
    // A plain Save writes the own file, with no question about the exchange format.
    std::filesystem::remove(exported);
    box.Reset();
    ws->Mnu("mnuFileSave").UserClick();
    EXPECT_FALSE(std::filesystem::exists(exported)) << "Save wrote the exchange format again";
    // Only the first 40 bytes are compared, which shows that the file still begins as it did
    // before the export.
    EXPECT_EQ(ReadAll(own).substr(0, 40), before.substr(0, 40));
    for (const auto& call : box.Calls()) EXPECT_EQ(call.prompt.find("holds only part"), std::string::npos);
    ws.reset();
  }
}

// A worksheet whose own file is of an exchange format is warned at every Save.
TEST_F(DataSheetFile, EverySaveToAnExchangeFileIsWarned) {
  const std::string src = Path("src.ovx");
  WriteFile(src, FaultRows(3));
  auto first = Open(src);
  const std::string tsv = Path("own.tsv");
  // The first save to this format warns as well. OK is given to whatever is asked, so that the
  // file gets written.
  box.Responder([](const FakeMessageBox::Call&) { return vb::vbOK; });
  ASSERT_TRUE(first->SaveData(tsv));
  first.reset();
  auto ws = Open(tsv);
  ws->Show();
  // The second round shows that the warning comes again and is not given just once for each
  // worksheet.
  for (int k = 0; k < 2; ++k) {
    box.Reset();
    box.Answer(vb::vbCancel);
    // The time of the last write is taken before the click. If it is unchanged after the Cancel,
    // the file was not written.
    const auto stamp = std::filesystem::last_write_time(tsv);
    ws->Mnu("mnuFileSave").UserClick();
    ASSERT_GE(box.Count(), 1);
    EXPECT_NE(box.Calls().front().prompt.find("holds only part"), std::string::npos) << k;
    EXPECT_EQ(std::filesystem::last_write_time(tsv), stamp);
  }
}

TEST_F(DataSheetFile, AWorksheetWithoutAFileSavesThroughSaveAs) {
  auto ws = NewSheet();
  // The path is set although no such file exists, so the flag on the next line is what sends Save
  // to the dialog.
  ws->FilePathName(Path("Datasheet_1.ovx"));
  ws->HasNoFileOfItsOwn(true);
  ws->DefaultProperties(1, "XX");
  ws->InitialiseProperties();
  ws->Show();
  // Differs both from the default XX and from Datasheet_1 in the path, so the name proposed in the
  // dialog can only have come from this box.
  ws->txtProperties(1).Text("BR12");
  files.Choose(Path("BR12"), 1);
  ws->Mnu("mnuFileSave").UserClick();
  ASSERT_EQ(files.Count(), 1);
  EXPECT_EQ(files.Last().request.fileName, "BR12") << "the site identifier is proposed";
  EXPECT_TRUE(std::filesystem::exists(Path("BR12.ovx")));
  // Once written, the worksheet has a file of its own, and the flag must fall or the next Save
  // would open the dialog again.
  EXPECT_FALSE(ws->HasNoFileOfItsOwn());
  EXPECT_EQ(ws->Caption(), "Data Worksheet - [BR12.ovx]");
}

TEST_F(DataSheetFile, DosFileSavedAsOwnFileAfterAsking) {
  const std::string dat = Path("old.dat");
  {
    // The lambda is called on the spot: it writes the source file and hands its path to Open. The
    // block ends this worksheet before the .dat file is opened in another.
    auto ws = Open([&] {
      const std::string p = Path("src.ovx");
      WriteFile(p, FaultRows(3));
      return p;
    }());
    ASSERT_TRUE(ws->SaveData(dat));
  }
  auto ws = Open(dat);
  ws->Show();
  // Put there beforehand so that converting old.dat to old.ovx meets an existing file and has to
  // ask.
  std::ofstream(Path("old.ovx")) << "older\n";
  box.Reset();
  box.Script({vb::vbYes, vb::vbNo});  // accept the own format, refuse replacing old.ovx
  ws->Mnu("mnuFileSave").UserClick();
  ASSERT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Calls()[0].prompt,
            "Saving file in .DAT format will result in the loose of information\nDo you accept to save it into .OVX format?");
  EXPECT_EQ(box.Calls()[0].title, "Converting .DAT file into .OVX");
  EXPECT_EQ(box.Calls()[1].prompt, Path("old.ovx") + "  already exists.\nDo you want to replace it?");
  // Refusing the replacement calls off the conversion too, so the worksheet stays on the .dat
  // file.
  EXPECT_EQ(ws->FilePathName(), dat);
  box.Reset();
  // With Yes to both questions old.ovx is replaced, and the worksheet belongs to it from then on.
  box.Script({vb::vbYes, vb::vbYes});
  ws->Mnu("mnuFileSave").UserClick();
  EXPECT_EQ(ws->FilePathName(), Path("old.ovx"));
  EXPECT_EQ(ws->Tag(), Path("old.ovx"));
  EXPECT_EQ(ws->Caption(), "Data Worksheet - [old.ovx]");
  // The file held one line of other text before, so three rows read back show that it was really
  // replaced.
  auto again = Open(Path("old.ovx"));
  EXPECT_EQ(again->DataCount(), 3);
}

// A file of more rows than the worksheet reads at once: the opening counts and keys every row,
// and a save writes every row not deleted, on both sides of each block's edge.
TEST_F(DataSheetFile, AnOpeningAndASaveGoThroughEveryRowAcrossTheBlocks) {
  // Two full blocks and 50 rows give two inner edges and a last block that is only partly filled.
  const int n = 2 * DataGridColumns::kRowBlock + 50;
  const std::string path = Path("many.ovx");
  WriteFile(path, FaultRows(n));
  auto ws = Open(path);
  ASSERT_EQ(ws->DataCount(), n);
  EXPECT_EQ(ws->sbrDataSheet().PanelText(3), "Data:  " + std::to_string(n));
  EXPECT_EQ(ws->fgData().ColWidth(0), 400);
  const Grid& g = ws->fgData();
  for (int r = 3; r <= ws->LastDataRow(); ++r)
    ASSERT_EQ(g.TextMatrix(r, colIdSortKey), IdSortKey("F" + std::to_string(r - 2))) << r;
  // Rows deleted on each side of the first block's edge and the last row.
  const int first = g.FixedRows();
  const std::vector<int> deleted = {first + DataGridColumns::kRowBlock - 1, first + DataGridColumns::kRowBlock,
                                    ws->LastDataRow()};
  // Deleting puts a mark in the number column and leaves the row in the grid. The save has to skip
  // it, and row numbers do not shift while the marks are set.
  for (int r : deleted) ws->fgData().TextMatrix(r, colNumber, IsDeleted);
  const std::string saved = Path("fewer.ovx");
  ASSERT_TRUE(ws->SaveData(saved));
  auto again = Open(saved);
  ASSERT_EQ(again->DataCount(), n - 3);
  std::vector<std::string> kept;
  // The identifiers are collected in grid order from the rows not deleted, so comparing with what
  // was read shows a lost, doubled or misplaced row, which the count alone could miss.
  for (int r = 3; r <= ws->LastDataRow(); ++r)
    if (std::find(deleted.begin(), deleted.end(), r) == deleted.end()) kept.push_back(g.TextMatrix(r, colId));
  std::vector<std::string> read;
  for (int r = 3; r <= again->LastDataRow(); ++r) read.push_back(again->fgData().TextMatrix(r, colId));
  EXPECT_EQ(read, kept);
}

TEST_F(DataSheetFile, AppendAddsTheRowsAtTheBottomOrInsertsThem) {
  const std::string mine = Path("mine.ovx"), other = Path("other.ovx");
  // The identifiers run F1 to F4 in one file and F50 and F51 in the other, so each row's origin
  // can be seen after the merge.
  WriteFile(mine, FaultRows(4, 1));
  WriteFile(other, FaultRows(2, 50));
  auto ws = Open(mine);
  // A group and a node are named first, so the checks further down can tell whether the appended
  // file has overwritten them.
  ws->ProcessingSheet()->SubsetTree().SubsetLabel(2, "own group");
  ws->ProcessingState().PrimaryNodeLabel(1, "own node");
  ws->Show();
  // Insert with the current row on the first data row: to the bottom.
  ws->fgData().Row(3);
  files.Choose(other);
  ws->Mnu("mnuEditInsertDataFromFile").UserClick();
  ASSERT_EQ(files.Count(), 1);
  EXPECT_EQ(files.Last().request.title, "Appending Orvane file to existing data");
  // The four own rows keep grid rows 3 to 6, and the two new ones follow on 7 and 8.
  EXPECT_EQ(ws->DataCount(), 6);
  EXPECT_EQ(ws->fgData().TextMatrix(7, colId), "F50");
  EXPECT_EQ(ws->fgData().TextMatrix(8, colId), "F51");
  EXPECT_EQ(ws->Caption(), "Data Worksheet - [mine.ovx][other.ovx]");
  // The caption shows both names, but the path stays on mine.ovx, so a Save does not go to the
  // appended file.
  EXPECT_EQ(ws->FilePathName(), mine);
  EXPECT_TRUE(ws->FileAppended());
  EXPECT_EQ(ws->UndoRecord().FileStep(), "InsertRow");
  // The undo record holds the two inserted rows as one file step, and the Undo menu becomes
  // visible with it.
  EXPECT_EQ(ws->UndoRecord().InsertedCount(), 2);
  EXPECT_TRUE(ws->Mnu("mnuEditUndo").Visible());
  EXPECT_TRUE(ws->FlexGridInterface()->DataAppend());
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastSave());
  EXPECT_TRUE(ws->FlexGridInterface()->DataModifiedSinceLastTransfer());
  EXPECT_EQ(ws->Ctl<TextBox>("txtValidData", 1).Text(), "6");
  // The worksheet keeps its own groups and nodes.
  EXPECT_EQ(ws->ProcessingSheet()->SubsetTree().SubsetLabel(2), "own group");
  EXPECT_EQ(ws->ProcessingState().PrimaryNodeLabel(1), "own node");
  // Insert at row 5: the rows go there.
  ws->fgData().Row(5);
  files.Choose(other);
  ws->Mnu("mnuEditInsertDataFromFile").UserClick();
  // The two rows take 5 and 6 and push F3 from row 5 to row 7.
  EXPECT_EQ(ws->fgData().TextMatrix(5, colId), "F50");
  EXPECT_EQ(ws->fgData().TextMatrix(7, colId), "F3");
  // Append Data from the File menu: after the last row; a cancelled dialog changes nothing.
  files.Cancel();
  ws->Mnu("mnuFileAppend").UserClick();
  // 4 + 2 + 2 rows: the cancelled dialog has added none.
  EXPECT_EQ(ws->DataCount(), 8);
}

TEST_F(DataSheetFile, DosFileWithoutFormatAsksForOne) {
  // A .dat file whose format box is empty.
  const std::string src = Path("src.ovx");
  WriteFile(src, FaultRows(2), "");
  const std::string dat = Path("nofmt.dat");
  {
    auto ws = Open(src);
    ASSERT_TRUE(ws->SaveData(dat));
  }
  // The worksheet writes its rows' format as the file's input mode; a DOS-era file lost it: the
  // value of its sixteenth line (from column 29) reads "X".
  {
    std::ifstream in(dat, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Passing fifteen line ends brings at to the start of the sixteenth line. Column 29 is then at
    // + 28, and the value runs to the carriage return.
    std::size_t at = 0;
    for (int line = 0; line < 15; ++line) at = text.find('\n', at) + 1;
    const std::size_t end = text.find('\r', at);
    ASSERT_NE(end, std::string::npos);
    // The line must reach past column 28, or the replacement below would not fall on the value.
    ASSERT_GT(end - at, 28u) << text.substr(at, end - at);
    // If the value were X already, the replacement would change nothing and the test would not
    // show that it hits the right place.
    ASSERT_NE(text.substr(at + 28, end - at - 28), "X");
    text.replace(at + 28, end - at - 28, "X");
    // Written in binary, so the carriage returns and line feeds stay as they were.
    std::ofstream(dat, std::ios::binary) << text;
  }
  // yesNo answers the question about the default format, typed holds the entries given to the
  // input box, and asked is how many times that box has to appear.
  struct Case {
    int yesNo;
    std::vector<std::string> typed;
    int asked;
    bool validated;
  };
  // Yes takes format 11 and asks for nothing more. After No, 5 lies outside 11 to 44 and brings a
  // second question, 34 is taken at the first, and an empty entry ends the asking with the formats
  // undefined.
  const Case cases[] = {
      {vb::vbYes, {}, 0, true},
      {vb::vbNo, {"5", "2"}, 2, true},
      {vb::vbNo, {"34"}, 1, true},
      {vb::vbNo, {""}, 1, false},
  };
  for (const Case& c : cases) {
    box.Reset();
    box.Answer(c.yesNo);
    // A new input box for each case starts its count at zero. The guard puts it in place for this
    // pass of the loop only.
    FakeInputBox fresh;
    ScopedService<InputBox> guard(fresh);
    for (const auto& t : c.typed) fresh.Answer(t);
    auto ws = NewSheet();
    ws->LoadData(dat, false, 0);
    ASSERT_FALSE(box.Calls().empty()) << "no question about the lost format";
    EXPECT_EQ(box.Calls()[0].prompt, "Data format is undefined or has been lost !\nUse default data format (11) ?");
    EXPECT_EQ(box.Calls()[0].title, "Error during data import");
    EXPECT_EQ(fresh.Count(), c.asked);
    // The first call is read only when one is expected, as the list is empty after a Yes.
    if (c.asked) {
      EXPECT_EQ(fresh.Calls()[0].prompt, "Enter a valid data format (from 11 to 44)");
      EXPECT_EQ(fresh.Calls()[0].title, "Define new data format");
    }
    if (!c.validated) {
      EXPECT_EQ(ws->txtMsg().Text(), "Data formats undefined !");
      EXPECT_EQ(ws->txtMsg().ForeColor(), 0xFFu);
    }
  }
}

}  // namespace

// The fake printer stands in for the service while the guard lives. Both clicks use the same one,
// so its counts run on from the cancelled print to the confirmed one.
TEST_F(DataSheetFile, PrintShowsThePrinterDialogAndPrintsTheWindowOnce) {
  FakePrinter printer;
  ScopedService<Printer> printerGuard{printer};
  WriteFile(Path("site.ovx"), {datasheet_test::FaultRow("1")});
  auto ws = Open(Path("site.ovx"));
  ws->Show();
  // Cancelled: nothing printed, nothing said.
  printer.SetupAnswer(false);
  ws->mnuFilePrint_Click();
  // The dialog did come up, so the empty job list is due to the cancel and not to a print command
  // that did nothing.
  EXPECT_EQ(printer.Setups(), 1);
  EXPECT_TRUE(printer.Jobs().empty());
  EXPECT_EQ(box.Count(), 0);
  EXPECT_FALSE(frame.cdl.CancelError());
  // Confirmed: the window printed in one job (copies and orientation are the printer's).
  printer.SetupAnswer(true);
  ws->mnuFilePrint_Click();
  EXPECT_EQ(frame.cdl.Flags(), vb::cdlPDReturnDC);
  // One job in all, so the cancelled attempt has left none behind and the confirmed one has not
  // printed twice.
  ASSERT_EQ(printer.Jobs().size(), 1u);
  EXPECT_EQ(printer.Jobs()[0].formName, ws->Name());
  EXPECT_EQ(box.Count(), 0);
}
