// The main frame: its menus, the settings it reads and writes, the quit question, the
// recent-files list, the roads by which files open, the window commands and the file names of
// graphic exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "AppFixture.h"
#include "app/frmDialog_About.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/StatusBar.h"
#include "datasheet/cFlexGridInterface.h"

using forms::Menu;

namespace {

// The frame is loaded on the first call of Frame(), not in the constructor, so a test can put
// settings into the store before the load reads them. As a member of the derived class, the frame
// is destroyed before the AppFixture part it was built on.
class MainFrameTest : public AppFixture {
 protected:
  // A frame loaded as the program loads it.
  frmMDIOrvane& Frame() {
    // Later calls return the same loaded frame. After frame.reset() the next call loads a new one,
    // which is how a test restarts the program.
    if (!frame) {
      frame = std::make_unique<frmMDIOrvane>();
      frame->LoadForm();
    }
    return *frame;
  }
  // Reads the frame directly, as the two helpers below do, so Frame() must have been called first;
  // the pointer is null until then.
  std::vector<std::string> Captions(const std::string& menu) const {
    std::vector<std::string> out;
    for (const Menu* m : frame->Menus(&frame->Mnu(menu))) out.push_back(m->Caption());
    return out;
  }
  // The tag of a recent entry is the full path and the caption is the shown name, so comparing
  // tags tells apart files of the same name in different folders.
  std::vector<std::string> RecentTags() const {
    std::vector<std::string> out;
    for (const auto& [caption, tag] : frame->RecentFiles()) out.push_back(tag);
    return out;
  }
  std::vector<std::string> SheetCaptions() const {
    std::vector<std::string> out;
    for (frmOrvaneDataSheet* d : frame->DataSheets()) out.push_back(d->Caption());
    return out;
  }

  std::unique_ptr<frmMDIOrvane> frame;
};

TEST_F(MainFrameTest, MenusInOrder) {
  Frame();
  std::vector<std::string> top;
  for (const Menu* m : frame->Menus()) top.push_back(m->Caption());
  EXPECT_EQ(top, (std::vector<std::string>{"&File", "&Tools", "&Window", "&Help"}));
  // Captions lists hidden items as well: "Print Set&up" is expected here although the check below
  // finds it invisible.
  EXPECT_EQ(Captions("mnuFile"), (std::vector<std::string>{"&New", "&Open", "Print Set&up", "-", "", "-",
                                                           "E&xit Orvane"}));
  EXPECT_FALSE(frame->Mnu("mnuFilePrintSetup").Visible());
  EXPECT_EQ(Captions("mnuWindow"), (std::vector<std::string>{"&Cascade", "Tile &Horizontal", "Tile &Vertical",
                                                             "&Minimize All", "Ma&ximize All"}));
  EXPECT_TRUE(frame->Mnu("mnuWindow").WindowList());
  EXPECT_EQ(Captions("mnuHelp"), (std::vector<std::string>{"&About Orvane"}));
  EXPECT_EQ(Captions("mnuTools"), (std::vector<std::string>{"&Options"}));
  EXPECT_TRUE(frame->IsMDIForm());
  EXPECT_TRUE(frame->Visible());
}

TEST_F(MainFrameTest, FirstRunTakesTheDefaults) {
  Frame();
  EXPECT_TRUE(frame->bFirstRun);
  EXPECT_EQ(frame->strCurrentFilePath, "/home/user/Documents");
  EXPECT_EQ(frame->strDefaultFilePath, "/home/user/Documents");
  EXPECT_EQ(frame->strCurrentFileName, "");
  // The values are counted from 1, so element 0 is skipped. In the list below "11" is therefore
  // DefaultValues[2], "X" is DefaultValues[8] and "2,0" is DefaultValues[10].
  const std::vector<std::string> values(frame->DefaultValues.begin() + 1, frame->DefaultValues.end());
  EXPECT_EQ(values, (std::vector<std::string>{"", "11", "1", "", "", "", "", "X", "S", "2,0", "2", "2", "1,0", ""}));
  EXPECT_EQ(frame->DefaultProperties[6], "0");
  EXPECT_EQ(frame->DefaultProperties[15], "11");
  EXPECT_EQ(frame->GeneralOptions.AutoRefreshLimit, 500);
  EXPECT_EQ(frame->GeneralOptions.HalfDiederAngleNeof, 30);
  EXPECT_TRUE(frame->GeneralOptions.FilesInSubdirectory);
  EXPECT_TRUE(frame->GeneralOptions.FaultIDConstruction);
  EXPECT_TRUE(frame->GeneralOptions.NodeLabelDisplayDataSelected);
  EXPECT_FALSE(frame->GeneralOptions.AllowFloatingFrames);
  EXPECT_TRUE(frame->GeneralOptions.AllowWarningMessages);
  EXPECT_TRUE(frame->GeneralOptions.AllowWarningMessages2);
  EXPECT_TRUE(frame->GeneralOptions.UncertaintiesAfterOptim);
  EXPECT_FALSE(frame->GeneralOptions.ShowDialogCopyDataToClipboard);
  EXPECT_EQ(frame->GeneralOptions.DisplayTextSize, 0);
  EXPECT_FALSE(frame->Mnu("mnuFileSep4").Visible());
  EXPECT_FALSE(frame->Mnu("mnuRecentFiles", 0).Visible());
}

// Everything is stored before Frame(), because the load is what reads the settings. Values that
// cannot be used leave their option at its default without stopping the load: "many" gives 500 and
// "maybe" gives True, while "25" and the lower-case "true" are taken.
TEST_F(MainFrameTest, StoredSettingsAreRead) {
  Store("Startup", "OrvanePath", "/data/");
  Store("Startup", "Filename", "Site.ovx");
  Store("Startup", "AutoRefreshLimit", "many");  // not a number: the option's default
  Store("Startup", "HalfDiederAngleNeof", "25");
  Store("GeneralOptions", "FilesInSubdirectory", "False");
  Store("GeneralOptions", "AllowFloatingFrames", "true");
  Store("GeneralOptions", "UncertaintiesAfterOptim", "maybe");  // no switch: the default
  Store("GeneralOptions", "DisplayTextSize", "2");
  Store("GeneralOptions", "MagneticN", "5W");
  Store("DefaultValues", "Value2", "23");
  Store("DefaultValues", "Value5", "123");  // written, never read
  Store("DefaultValues", "Value8", "N");
  Frame();
  EXPECT_FALSE(frame->bFirstRun);
  EXPECT_EQ(frame->strCurrentFilePath, "/data/");
  EXPECT_EQ(frame->strCurrentFileName, "Site.ovx");
  EXPECT_EQ(frame->GeneralOptions.AutoRefreshLimit, 500);
  EXPECT_EQ(frame->GeneralOptions.HalfDiederAngleNeof, 25);
  EXPECT_FALSE(frame->GeneralOptions.FilesInSubdirectory);
  EXPECT_TRUE(frame->GeneralOptions.AllowFloatingFrames);
  EXPECT_TRUE(frame->GeneralOptions.UncertaintiesAfterOptim);
  EXPECT_EQ(frame->GeneralOptions.DisplayTextSize, 2);
  EXPECT_EQ(frame->DefaultProperties[6], "5W");
  EXPECT_EQ(frame->DefaultValues[2], "23");
  EXPECT_EQ(frame->DefaultValues[5], "");
  // The stored "N" is not taken over: value 8 is still the "X" of a first run, whereas value 2
  // above follows the store.
  EXPECT_EQ(frame->DefaultValues[8], "X");
}

// "Init" in place of a folder counts as no folder at all, so the load takes the documents folder
// just as it does with an empty store.
TEST_F(MainFrameTest, InitStoredIsAFirstRun) {
  Store("Startup", "OrvanePath", "Init");
  Frame();
  EXPECT_TRUE(frame->bFirstRun);
  EXPECT_EQ(frame->strCurrentFilePath, "/home/user/Documents");
}

// The general options open once per settings folder: the first run stores its folder while it
// loads, so a program killed later (or whose first file named no folder) is not a first run again.
TEST_F(MainFrameTest, AFirstRunStoresItsFolderAtOnce) {
  for (const char* stored : {"", "Init"}) {
    SCOPED_TRACE(stored);
    if (*stored) Store("Startup", "OrvanePath", stored);
    Frame();
    EXPECT_TRUE(frame->bFirstRun);
    // Read while the program runs: a killed program stores nothing more.
    EXPECT_EQ(Stored("Startup", "OrvanePath"), "/home/user/Documents");
    // Destroying the frame and releasing the instance lock does in one process what ending the
    // program would do, so the next Frame() is a second start on the same settings.
    frame.reset();
    forms::App::ReleaseInstanceLock();
    Frame();
    EXPECT_FALSE(frame->bFirstRun);
    frame.reset();
    forms::App::ReleaseInstanceLock();
    // Removes the folder this pass has stored, so that the next pass does not begin with a store
    // that already names one.
    settings.DeleteSetting("Orvane", "Startup", "OrvanePath");
  }
}

TEST_F(MainFrameTest, QuitQuestionAndWhatUnloadingStores) {
  Frame();
  // The load has already written, since a first run stores its folder, so the cancelled quit is
  // measured against this count and not against zero.
  const std::size_t writesOfTheLoad = settings.Writes().size();
  frame->mnuFileNew_Click();
  // The answer is queued before the command, because the question is asked and answered inside the
  // click.
  box.Answer(vb::vbCancel);
  frame->mnuFileExit_Click();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "Are you sure you want to quit Orvane ? ");
  EXPECT_EQ(box.Last().title, "Closing Orvane");
  EXPECT_EQ(box.Last().style, vb::vbOKCancel + vb::vbQuestion + vb::vbDefaultButton2);
  EXPECT_TRUE(frame->IsLoaded());
  EXPECT_EQ(frame->DataSheets().size(), 1u);
  EXPECT_EQ(settings.Writes().size(), writesOfTheLoad);  // a cancelled quit stores nothing

  // The same command with the other answer: now the frame unloads, and the name and folder of the
  // last worksheet are stored together with the recent-files list.
  box.Answer(vb::vbOK);
  frame->mnuFileExit_Click();
  EXPECT_FALSE(frame->IsLoaded());
  EXPECT_EQ(Stored("Startup", "Filename"), "Datasheet_1.ovx");
  EXPECT_EQ(Stored("Startup", "OrvanePath"), "/home/user/Documents");
  EXPECT_EQ(Stored("Startup", "DefaultDataPath"), "/home/user/Documents");
  EXPECT_EQ(Stored("RecentFile", "MaxNumber"), "10");
  EXPECT_EQ(Stored("RecentFile", "Caption0"), "");
  EXPECT_EQ(Stored("GeneralOptions", "FilesInSubdirectory"), "<none>");  // options only by Apply
}

TEST_F(MainFrameTest, RecentFilesAddMoveAndBound) {
  Frame();
  frame->MenuItem_AddRecentFile("/d/A.ovx");
  EXPECT_TRUE(frame->Mnu("mnuFileSep4").Visible());
  EXPECT_EQ(frame->Mnu("mnuRecentFiles", 0).Caption(), "A.ovx");
  for (const char* p : {"/d/B.ovx", "/d/C.txt"}) frame->MenuItem_AddRecentFile(p);
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{"/d/C.txt", "/d/B.ovx", "/d/A.ovx"}));
  // Reopening moves the entry up with its old caption.
  frame->Mnu("mnuRecentFiles", 2).Caption("old caption");
  // The entry is found by its path, moved from position 2 to 0 and not rebuilt. The caption
  // changed just above shows this: a new entry would read "A.ovx" again.
  frame->MenuItem_AddRecentFile("/d/A.ovx");
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{"/d/A.ovx", "/d/C.txt", "/d/B.ovx"}));
  EXPECT_EQ(frame->Mnu("mnuRecentFiles", 0).Caption(), "old caption");
  // Paths compare exactly: another letter case is another entry.
  frame->MenuItem_AddRecentFile("/d/a.ovx");
  EXPECT_EQ(RecentTags().size(), 4u);
  // Four entries and eight new ones make twelve, but the list holds ten. F7 down to F0 take
  // positions 0 to 7, and a.ovx and A.ovx keep the last two.
  for (int i = 0; i < 8; ++i) frame->MenuItem_AddRecentFile("/e/F" + std::to_string(i) + ".ovx");
  const auto tags = RecentTags();
  ASSERT_EQ(tags.size(), 10u);
  EXPECT_EQ(tags.front(), "/e/F7.ovx");
  EXPECT_EQ(tags.back(), "/d/A.ovx");  // the oldest two, /d/C.txt and /d/B.ovx, were pushed out
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(frame->Mnu("mnuRecentFiles", i).Visible());
}

TEST_F(MainFrameTest, RecentFilesMirroredIntoWorksheets) {
  Frame();
  frame->mnuFileNew_Click();
  // The worksheet is open before the first entry is added, so the checks below hold only if the
  // frame passes each change on to worksheets already open, and not just to those it creates
  // later.
  frmOrvaneDataSheet& sheet = *frame->DataSheets().front();
  EXPECT_FALSE(sheet.Mnu("mnuFileSep4").Visible());
  frame->MenuItem_AddRecentFile("/d/A.ovx");
  frame->MenuItem_AddRecentFile("/d/B.ovx");
  EXPECT_TRUE(sheet.Mnu("mnuFileSep4").Visible());
  EXPECT_EQ(sheet.Mnu("mnuRecentFiles", 0).Caption(), "B.ovx");
  EXPECT_EQ(sheet.Mnu("mnuRecentFiles", 1).Tag(), "/d/A.ovx");
  EXPECT_TRUE(sheet.Mnu("mnuRecentFiles", 1).Visible());
}

TEST_F(MainFrameTest, RecentListStoredAndReadBack) {
  // Five entries are read and written although more are shown; a gap is closed on load.
  Store("Startup", "OrvanePath", "/data/");
  // With a maximum of 5, positions 0 to 4 are read. Position 1 is not stored, so C.ovx moves up
  // from 2 to 1, and G.ovx at 6 is out of range.
  Store("RecentFile", "MaxNumber", "5");
  Store("RecentFile", "Caption0", "A.ovx");
  Store("RecentFile", "Tag0", "/d/A.ovx");
  Store("RecentFile", "Caption2", "C.ovx");
  Store("RecentFile", "Tag2", "/d/C.ovx");
  Store("RecentFile", "Caption6", "G.ovx");
  Store("RecentFile", "Tag6", "/d/G.ovx");
  Frame();
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{"/d/A.ovx", "/d/C.ovx"}));
  EXPECT_TRUE(frame->Mnu("mnuFileSep4").Visible());
  // Two entries read and six added make eight shown: the stored maximum of 5 limits reading and
  // writing, not the list on screen.
  for (int i = 0; i < 6; ++i) frame->MenuItem_AddRecentFile("/n/N" + std::to_string(i) + ".ovx");
  EXPECT_EQ(RecentTags().size(), 8u);
  // The list is now N5 to N0, then A and C. Positions 0 to 4 are written, N5 down to N1. N0 at
  // position 5 is left out, and A at position 6 does not overwrite the stored G.ovx.
  frame->SaveRecentFilesSettings();
  EXPECT_EQ(Stored("RecentFile", "MaxNumber"), "5");
  EXPECT_EQ(Stored("RecentFile", "Tag0"), "/n/N5.ovx");
  EXPECT_EQ(Stored("RecentFile", "Tag4"), "/n/N1.ovx");
  EXPECT_EQ(Stored("RecentFile", "Tag6"), "/d/G.ovx");  // beyond MaxNumber: left as it was
  EXPECT_EQ(Stored("RecentFile", "Tag5"), "<none>");
}

// One counter serves both commands: New takes 1, the export takes 2 and the second New takes 3. If
// each had its own counter, the names would be Site12_1 and Datasheet_2.
TEST_F(MainFrameTest, NewWorksheetsAndExportsShareTheCounter) {
  Store("Startup", "OrvanePath", "/field");
  Frame();
  frame->mnuFileNew_Click();
  // The export builds its name from the current file name, so this stands for an opened
  // Site12.ovx; otherwise the name would come from Datasheet_1.ovx, left by the New before it.
  frame->strCurrentFileName = "Site12.ovx";
  frame->ExportSelection(false, 0);
  frame->mnuFileNew_Click();
  EXPECT_EQ(SheetCaptions(), (std::vector<std::string>{"Data Worksheet - [Datasheet_1.ovx]",
                                                        "Data Worksheet - [Site12_2.ovx]",
                                                        "Data Worksheet - [Datasheet_3.ovx]"}));
  const auto sheets = frame->DataSheets();
  EXPECT_EQ(sheets[0]->Tag(), "/field/Datasheet_1.ovx");  // joined with a separator
  EXPECT_EQ(sheets[1]->Tag(), "/field/Site12_2.ovx");
  for (frmOrvaneDataSheet* d : sheets) {
    EXPECT_TRUE(d->HasNoFileOfItsOwn());
    EXPECT_FALSE(d->Mnu("mnuFileSave").Visible());
    EXPECT_TRUE(d->Visible());
    // The worksheets take over the frame's settings: these two values are the first-run defaults,
    // since the store holds nothing but the folder.
    EXPECT_EQ(d->DefaultValues(10), "2,0");
    EXPECT_EQ(d->HalfDiederAngleNeof(), 30);
    // A new worksheet and an export are open for typing at once.
    EXPECT_TRUE(d->FlexGridInterface()->FileUnlocked()) << d->Caption();
    EXPECT_TRUE(d->Mnu("mnuEditUnLockFile").Checked()) << d->Caption();
    EXPECT_EQ(d->Ctl<forms::StatusBar>("sbrDataSheet").PanelText(1), "File UnLocked") << d->Caption();
  }
  EXPECT_EQ(frame->fOrvaneDataSheet, sheets[2]);  // an export never becomes the last worksheet
  EXPECT_EQ(frame->strCurrentFileName, "Datasheet_3.ovx");
  // A worksheet with no file of its own is never "open" under its proposed path.
  EXPECT_FALSE(frame->IsFileOpen("/field/Datasheet_1.ovx"));
}

TEST_F(MainFrameTest, OpenDialogFilterAndPresets) {
  const std::string filter = frmMDIOrvane::OpenDialogFilter();
  const auto entries = FileDialog::ParseFilter(filter);
  ASSERT_EQ(entries.size(), 12u);
  // The parsed entries count from 0, but the dialog's filterIndex counts from 1: Excel is
  // entries[2] here and index 3 in the presets below, and Orient is entries[6] and index 7.
  EXPECT_EQ(entries[2].description, "Excel (*.xlsx;*.xls)");
  EXPECT_EQ(entries[6].description, "Orient (*.tsv)");
  EXPECT_NE(filter.find(";*.kml) |*.ovx"), std::string::npos);  // the blank before entry 11's "|"
  EXPECT_EQ(filter.substr(filter.size() - 19), "All files (*.*)|*.*");
  // The extension is compared without regard to letter case. One with no entry of its own, like
  // ".zip", gets index 11, the combined entry of all Orvane formats, and not 12, which is "All
  // files".
  const std::pair<const char*, int> presets[] = {{".ovx", 1}, {".DAT", 2}, {".xls", 3}, {".xlsx", 3},
                                                 {".kml", 10}, {".tsv", 7}, {".zip", 11}, {"", 11}};
  for (const auto& [ext, index] : presets) EXPECT_EQ(frmMDIOrvane::OpenFilterIndexOf(ext), index) << ext;

  Store("Startup", "OrvanePath", "/data/");
  // The stored name sets two things in the dialog: its extension chooses the filter, .kml giving
  // index 10, and the rest, "Old", is proposed as the file name.
  Store("Startup", "Filename", "Old.kml");
  Frame();
  dialog.Cancel();
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(dialog.Last().request.title, "Opening Orvane data file");
  EXPECT_EQ(dialog.Last().request.filterIndex, 10);
  EXPECT_EQ(dialog.Last().request.fileName, "Old");
  EXPECT_EQ(dialog.Last().request.initDir, "/data/");
  EXPECT_TRUE(dialog.Last().request.multiSelect);
  EXPECT_TRUE(frame->DataSheets().empty());
}

TEST_F(MainFrameTest, ThreeFilesChosenOpenInOrderAndNeverTwice) {
  const std::string a = Sample("A.ovx"), b = Sample("B.ovx"), c = Sample("C.ovx");
  Frame();
  dialog.ChooseMany({a, b, c});
  frame->mnuFileOpen_Click();
  EXPECT_EQ(frame->DataSheets().size(), 3u);
  EXPECT_EQ(frame->DataSheets()[0]->Tag(), a);
  EXPECT_EQ(frame->DataSheets()[2]->Tag(), c);
  // Each file opened goes to the top of the list, so the list is the reverse of the order in which
  // the files were opened.
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{c, b, a}));
  EXPECT_EQ(frame->strCurrentFileName, "C.ovx");
  EXPECT_EQ(frame->strCurrentFilePath, dir.string() + "/");
  // B again: no second worksheet, but it moves to the top of the list.
  dialog.Choose(b);
  frame->mnuFileOpen_Click();
  EXPECT_EQ(frame->DataSheets().size(), 3u);
  EXPECT_EQ(RecentTags().front(), b);
}

TEST_F(MainFrameTest, DroppedFiles) {
  const std::string data = Sample("S.ovx"), ovs = File("S.ovs");
  const std::string picture = File("P.png");
  Frame();
  // The solution file leads to the data file of the same base name: S.ovs is dropped, but the
  // worksheet and the recent entry carry S.ovx. The picture opens no worksheet.
  frame->UserDropFiles({ovs, picture});
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  EXPECT_EQ(frame->DataSheets()[0]->Tag(), data);
  EXPECT_EQ(RecentTags(), (std::vector<std::string>{data}));  // not the picture
  // A solution file whose data file is missing: the file-not-found box, then the open dialog.
  const std::string lone = File("L.ovs");
  dialog.Cancel();
  frame->MDIForm_OLEDragDrop({lone});
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().title, "Opening Orvane .Ovs file");
  // The first 16 characters are exactly "File not found !"; what follows them in the prompt is
  // left open here.
  EXPECT_EQ(box.Last().prompt.substr(0, 16), "File not found !");
  EXPECT_EQ(dialog.Count(), 1);
}

// Every data format File > Open reads opens by a drop too: one list for both.
TEST_F(MainFrameTest, EveryFormatTheOpenDialogReadsOpensByADrop) {
  const std::string filter = frmMDIOrvane::OpenDialogFilter();
  const std::string all = "All Orvane files (";
  const auto from = filter.find(all) + all.size();
  // The patterns stand between the bracket and the next ")". The added ";" ends the last pattern
  // like the others, so the loop below does not lose it.
  const std::string patterns = filter.substr(from, filter.find(')', from) - from) + ";";
  std::vector<std::string> extensions;  // "*.ovx;*.dat;..." gives ".ovx", ".dat", ...
  // Each pass starts at a "*", which at + 1 skips. For "*.ovx;" at is 0 and end is 5, so four
  // characters from position 1 give ".ovx", and the next pass starts at 6.
  for (std::size_t at = 0, end; (end = patterns.find(';', at)) != std::string::npos; at = end + 1)
    extensions.push_back(patterns.substr(at + 1, end - at - 1));
  ASSERT_EQ(extensions.size(), 11u) << patterns;
  for (const std::string& ext : extensions) {
    EXPECT_TRUE(frmMDIOrvane::OpensAsDataFile(ext)) << ext;
    std::string upper = ext;
    // toupper is undefined for negative values, and a plain char may be negative, hence the cast
    // to unsigned char first.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(frmMDIOrvane::OpensAsDataFile(upper)) << upper;
  }
  // ".ovs" is refused here although it can be dropped: it is no data file itself, and the drop
  // turns it into its data file before opening.
  for (const char* other : {".ovs", ".png", ".eps", ""}) EXPECT_FALSE(frmMDIOrvane::OpensAsDataFile(other)) << other;

  // Dropped, the exchange files open each in a worksheet of its own, as File > Open opens them.
  const std::filesystem::path data = std::filesystem::path(ORVANE_EXAMPLES) / ".." / "tests" / "fileformats" / "data";
  std::vector<std::string> dropped;
  for (const char* name : {"faults.tsv", "polylines.kml", "faults.rgf", "polylines.bln", "seed_entities.dxf"}) {
    const auto to = dir / name;
    // The files are copied into the test's own folder, so the worksheets work on copies and the
    // shared test data stay as they are.
    std::filesystem::copy_file(data / name, to);
    dropped.push_back(to.string());
  }
  dropped.push_back(Sample("S.txt"));
  Frame();
  frame->UserDropFiles(dropped);
  std::vector<std::string> opened;
  for (frmOrvaneDataSheet* d : frame->DataSheets()) opened.push_back(d->Tag());
  // Comparing the whole lists checks three things at once: each dropped file opened, none opened
  // twice, and the worksheets stand in the order of the drop.
  EXPECT_EQ(opened, dropped);
}

TEST_F(MainFrameTest, RecentEntryOpensOrReports) {
  const std::string a = Sample("A.ovx");
  Frame();
  // The newest entry comes first, so after these three calls A.ovx is at 0, Missing.ovx at 1 and
  // gone/X.ovx at 2. Opening A.ovx leaves it at 0, so the indexes in the cases below stay right.
  frame->MenuItem_AddRecentFile(Path("gone/X.ovx"));
  frame->MenuItem_AddRecentFile(Path("Missing.ovx"));
  frame->MenuItem_AddRecentFile(a);
  frame->Mnu("mnuRecentFiles", 0).UserClick();
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  EXPECT_EQ(frame->DataSheets()[0]->Caption(), "Data Worksheet - [A.ovx]");
  frame->Mnu("mnuRecentFiles", 0).UserClick();  // already open: nothing
  EXPECT_EQ(frame->DataSheets().size(), 1u);
  EXPECT_EQ(box.Count(), 0);

  struct Case {
    int index;
    const char* prompt;
  };
  // The message depends on what is missing. Missing.ovx lies in a folder that exists, so the file
  // is reported; the folder "gone" does not exist, so the path is reported.
  const Case cases[] = {{1, "File not found !\r\nThe file might have been shifted to another location or removed"},
                        {2, "Path not found !\r\nThe path might have been shifted to another location or removed"}};
  for (const Case& k : cases) {
    box.Reset();
    dialog.Cancel();
    // box.Reset() clears the message boxes but not the dialog's calls, so the File > Open that
    // follows is counted from here.
    const int before = dialog.Count();
    frame->mnuRecentFiles_Click(k.index);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, k.prompt);
    EXPECT_EQ(box.Last().title, "Opening file from the recent files list");
    EXPECT_EQ(dialog.Count(), before + 1);  // File > Open follows
  }
  EXPECT_EQ(RecentTags().size(), 3u);  // the entries stay
}

TEST_F(MainFrameTest, WindowCommandsLeaveTheFrameAndGraphicOptionsAlone) {
  Frame();
  frame->mnuFileNew_Click();
  frame->mnuFileNew_Click();
  // This form belongs to no worksheet and is loaded while the commands run, to show that
  // minimizing passes over it.
  forms::Form options("frmDialog_ProcessingGraphicOptions");
  options.LoadForm();
  frame->Mnu("mnuWindowMinimizeAll").UserClick();
  for (frmOrvaneDataSheet* d : frame->DataSheets()) EXPECT_EQ(d->WindowState(), forms::vbMinimized);
  EXPECT_EQ(options.WindowState(), forms::vbNormal);
  EXPECT_EQ(frame->WindowState(), forms::vbNormal);
  frame->Mnu("mnuWindowMaximizeAll").UserClick();
  // Cascade follows Maximize All directly, so the normal state checked below comes from Cascade,
  // which has to restore maximized worksheets before it arranges them.
  frame->Mnu("mnuWindowCascade").UserClick();
  for (frmOrvaneDataSheet* d : frame->DataSheets()) EXPECT_EQ(d->WindowState(), forms::vbNormal);
  options.UnloadForm();
}

TEST_F(MainFrameTest, GraphicExportFileNames) {
  Frame();
  const std::string data = Path("A.ovx");
  frame->GeneralOptions.FilesInSubdirectory = true;
  // With the subdirectory option on, the export goes into a folder named after the data file,
  // which the call creates: A.ovx with "_AllData" gives A/A_AllData.bmp. With the option off, the
  // name stays beside the data file and no folder is made.
  EXPECT_EQ(frame->FileNameForGraphicExport(data, "_AllData", false), Path("A/A_AllData.bmp"));
  EXPECT_TRUE(std::filesystem::is_directory(Path("A")));
  frame->GeneralOptions.FilesInSubdirectory = false;
  EXPECT_EQ(frame->FileNameForGraphicExport(Path("B.ovx"), "_AllData", false), Path("B_AllData.bmp"));
  EXPECT_FALSE(std::filesystem::exists(Path("B")));

  // The chosen filter decides the format; SVG is preselected the next time.
  dialog.Choose(Path("x.svg"), 1);
  EXPECT_EQ(frame->FileNameForGraphicExport(data, "_Mohr", true), Path("x.bmp"));
  dialog.Choose(Path("A_Mohr"), 4);
  EXPECT_EQ(frame->FileNameForGraphicExport(data, "_Mohr", true), Path("A_Mohr.svg"));
  dialog.Cancel();
  // A cancelled dialog gives an empty name, which callers have to take as no export. The request
  // still shows filter 4, remembered from the choice before.
  EXPECT_EQ(frame->FileNameForGraphicExport(data, "_Mohr", true), "");
  EXPECT_EQ(dialog.Last().request.filterIndex, 4);
  EXPECT_EQ(dialog.Last().request.title, "Save selected graphic(s) As");
  EXPECT_TRUE(dialog.Last().request.overwritePrompt);
  dialog.Cancel();
  // Without a label the dialog offers a list of two formats, and its preselection is 2, not the
  // remembered 4, which that list does not have.
  frame->FileNameForGraphicExport(data, "", true);
  EXPECT_EQ(dialog.Last().request.filterIndex, 2);
  EXPECT_EQ(FileDialog::ParseFilter(dialog.Last().request.filter).size(), 2u);

  // Only a graphic extension is taken off: subsets 1.0 and 1.5 stay apart.
  for (const char* label : {"_Subset1.0", "_Subset1.5"}) {
    dialog.Choose(Path(std::string("A") + label), 1);
    // If ".0" and ".5" were taken for extensions, both subsets would end up as A_Subset1.bmp, and
    // the second export would replace the first.
    EXPECT_EQ(frame->FileNameForGraphicExport(data, label, true), Path(std::string("A") + label + ".bmp"));
    EXPECT_EQ(dialog.Last().request.fileName, Path(std::string("A") + label));
  }
  // An identifier with reserved characters is made safe for a file name.
  EXPECT_EQ(frame->FileNameForGraphicExport(data, "_F/1:a?", false), Path("A_F_1_a_.bmp"));
  // An index outside the list in use gives no name.
  dialog.Choose(Path("y"), 3);
  EXPECT_EQ(frame->FileNameForGraphicExport(data, "", true), "");
}

}  // namespace

namespace {

TEST_F(MainFrameTest, AboutWindowOnceWithVersionDateAndNoSystemTool) {
  // The date is set before the window opens, because the label is filled when the window loads; a
  // later change shows only after it is closed and opened again.
  folders.executableDate = "07/03/2026";
  Frame();
  frame->Mnu("mnuHelpAboutOrvane").UserClick();
  frmDialog_About* about = frame->AboutWindow();
  ASSERT_NE(about, nullptr);
  EXPECT_TRUE(about->Visible());
  EXPECT_EQ(about->Caption(), "About Orvane");
  EXPECT_EQ(about->Ctl<forms::Label>("lblTitle").Caption(), "Program name : Orvane");
  EXPECT_EQ(about->Ctl<forms::Label>("lblVersion").Caption(),
            "Version : " + std::to_string(forms::App::Major()) + "." + std::to_string(forms::App::Minor()) + "." +
                std::to_string(forms::App::Revision()));
  EXPECT_EQ(about->Ctl<forms::Label>("lblLastUpdated").Caption(), "Last Updated on : 07/03/2026");
  frame->mnuHelpAboutOrvane_Click();  // the same window, not a second one
  EXPECT_EQ(frame->AboutWindow(), about);
  about->Ctl<forms::CommandButton>("cmdSysInfo").UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "System Information Is Unavailable At This Time");
  EXPECT_EQ(box.Last().style, vb::vbOKOnly);
  EXPECT_EQ(box.Last().title, "Orvane");
  // OK unloads the window but the frame keeps the object, so the pointer can still be used below
  // to ask IsLoaded() and to read the labels after reopening.
  about->Ctl<forms::CommandButton>("cmdOK").UserClick();
  EXPECT_FALSE(about->IsLoaded());
  // Reopened after OK: filled anew; an unknown date shows "?".
  folders.executableDate = "";
  frame->mnuHelpAboutOrvane_Click();
  EXPECT_EQ(about->Ctl<forms::Label>("lblLastUpdated").Caption(), "Last Updated on : ?");
}

}  // namespace

// A settings store that fails every read once armed: a worksheet that reads its stereonet options
// while it loads then fails part-way, as an unforeseen failure does.
class FailingStore : public MemorySettingsStore {
 public:
  // Starts false so that the frame itself loads from a working store; the test sets it just before
  // the action that has to fail.
  bool armed = false;
  std::string GetSetting(const std::string& app, const std::string& section, const std::string& key,
                         const std::string& def) const override {
    // The number and text thrown here must come back unchanged in each message box, which is how
    // the test knows that the original error was reported.
    if (armed) throw forms::RuntimeError(7, "Out of memory");
    return MemorySettingsStore::GetSetting(app, section, key, def);
  }
};

TEST_F(MainFrameTest, UnforeseenFailuresAreReportedWithTheirNumber) {
  FailingStore failing;
  // The failing store has to be in place before Frame(), since the frame reads its settings during
  // the load.
  ScopedService<SettingsStore> guard(failing);
  failing.SaveSetting("Orvane", "Startup", "OrvanePath", "/somewhere/");
  Frame();
  const std::string sample = Sample("Site12.ovx");
  struct Case {
    const char* name;
    std::function<void()> act;
    const char* text;
    int icon;
    const char* title;
  } cases[] = {
      {"New", [&] { frame->mnuFileNew_Click(); }, "An unexpected error occurred while creating a new file!",
       vb::vbCritical, "Creating a new file"},
      {"command line", [&] { frame->LaunchFileName(sample); }, "An unexpected error occurred while opening file!",
       vb::vbCritical, "Opening file from the recent files list"},
      {"drop", [&] { frame->MDIForm_OLEDragDrop({sample}); }, "An unexpected error occurred while opening file!",
       vb::vbExclamation, "Opening file"},
      {"export", [&] { frame->ExportSelection(false, 0); },
       "An unexpected error occurred while saving data selection!", vb::vbCritical, "Creating a new file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.Reset();
    // Worksheets left by the case before are closed while the store still works, so the one
    // failure in each case comes from its own action.
    frame->mnuFileCloseAll_Click();
    failing.armed = true;
    c.act();
    // Disarmed at once, so that the checks below and the closing at the start of the next case can
    // read settings again.
    failing.armed = false;
    ASSERT_EQ(box.Count(), 1);
    // The two bytes are the degree sign in UTF-8. The space after them matters: a hex digit there
    // would be read as part of the escape.
    EXPECT_EQ(box.Last().prompt, std::string(c.text) + "\r\nError n\xC2\xB0 7 Out of memory");
    // The style also holds the buttons; the mask 0x70 keeps just the icon bits. The drop shows an
    // exclamation mark where the other three show the critical icon.
    EXPECT_EQ(box.Last().style & 0x70, c.icon);
    EXPECT_EQ(box.Last().title, c.title);
  }
  // The failed export raised the counter all the same: the next New skips its number.
  box.Reset();
  frame->mnuFileCloseAll_Click();
  frame->mnuFileNew_Click();
  // The number also shows that the failed New used none: had it raised the counter like the
  // export, this worksheet would be Datasheet_3.
  EXPECT_EQ(frame->DataSheets().back()->Caption(), "Data Worksheet - [Datasheet_2.ovx]");
}
