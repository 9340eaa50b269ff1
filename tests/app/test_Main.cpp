// The program entry: its rules, and the whole program started through it as a user starts it,
// opening the example file by File > Open or from the command line.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "app/frmSplash.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/App.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"

namespace {

TEST(MainRules, DecimalSeparatorSessionAndCommandLine) {
  const std::pair<const char*, const char*> signs[] = {
      {"1.1", "."}, {"1,1", ","}, {"1\xD9\xAB" "1", ","}, {"1", ","}, {"", ","}};
  for (const auto& [text, sign] : signs) EXPECT_EQ(mOrvaneMain::DecimalSeparatorOf(text), sign) << text;

  const std::pair<double, int> ids[] = {{0.0, 1}, {0.5, 16384}, {0.99999999, 32767}};
  for (const auto& [r, id] : ids) EXPECT_EQ(mOrvaneMain::SessionIdOf(r), id) << r;

  const std::pair<const char*, const char*> commands[] = {
      {"\"/d/Site 1.ovx\"", "/d/Site 1.ovx"}, {"\"\"/d/S.ovx\"\"", "/d/S.ovx"}, {"/d/Site.ovx", "/d/Site.ovx"}, {"ab", ""}, {"", ""}};
  for (const auto& [command, path] : commands) EXPECT_EQ(mOrvaneMain::CommandLinePath(command), path) << command;
}

class ProgramTest : public AppFixture {
 protected:
  ProgramTest() { previousSeparator = mOrvaneMain::DecimalSeparator; }
  ~ProgramTest() override {
    mOrvaneMain::EndMain();
    forms::App::Command("");
    mOrvaneMain::DecimalSeparator = previousSeparator;
  }
  std::string previousSeparator;

  // The sheet a user sees after the example file opened, checked as the user would.
  void ExpectSampleOpen(const std::string& path) {
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();
    ASSERT_NE(frame, nullptr);
    const auto sheets = frame->DataSheets();
    ASSERT_EQ(sheets.size(), 1u);
    frmOrvaneDataSheet& sheet = *sheets[0];
    EXPECT_TRUE(sheet.Visible());
    EXPECT_EQ(sheet.Caption(), "Data Worksheet - [sample.ovx]");
    EXPECT_EQ(sheet.Tag(), path);
    const forms::Grid& grid = sheet.fgData();
    const int firstData = 3, lastData = grid.Rows() - 6;
    ASSERT_GE(lastData, firstData + 10);  // the example holds tens of rows
    for (int r = firstData; r <= lastData; ++r)
      EXPECT_EQ(grid.TextMatrix(r, DataGridColumns::colRowState), DataGridColumns::RowStateValid) << "row " << r;
    EXPECT_EQ(sheet.txtMsg().Text(), "All data validated");
    EXPECT_EQ(sheet.sbrDataSheet().PanelText(1), "Locked");
    EXPECT_EQ(frame->Mnu("mnuRecentFiles", 0).Caption(), "sample.ovx");
    EXPECT_EQ(frame->Mnu("mnuRecentFiles", 0).Tag(), path);
    EXPECT_TRUE(sheet.Mnu("mnuFileSep4").Visible());
    EXPECT_EQ(sheet.Mnu("mnuRecentFiles", 0).Caption(), "sample.ovx");
    // No compilation question was asked.
    for (const auto& call : box.Calls()) ADD_FAILURE() << "asked: " << call.prompt;
    EXPECT_EQ(mOrvaneMain::Splash(), nullptr);  // the first worksheet closed the welcome window
  }
};

TEST_F(ProgramTest, StartsAndOpensTheExampleThroughFileOpen) {
  Store("Startup", "OrvanePath", "/somewhere/");
  const std::string sample = Sample("sample.ovx");
  forms::App::Command("");
  mOrvaneMain::Main("1,1");
  EXPECT_EQ(mOrvaneMain::DecimalSeparator, ",");
  EXPECT_GE(mOrvaneMain::SessionId, 1);
  EXPECT_LE(mOrvaneMain::SessionId, 32767);
  frmMDIOrvane* frame = mOrvaneMain::MainFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->Visible());
  EXPECT_EQ(frame->Caption().substr(0, 18), "Orvane  Version : ");
  frmSplash* splash = mOrvaneMain::Splash();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->Visible());
  EXPECT_EQ(splash->lblSessionID().Caption(), "Session ID          : " + std::to_string(mOrvaneMain::SessionId));
  EXPECT_EQ(splash->Ctl<forms::Label>("lblUserName").Caption(), "User Name        : " + forms::App::UserName());

  dialog.Choose(sample);
  frame->Mnu("mnuFileOpen").UserClick();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(dialog.Last().request.title, "Opening Orvane data file");
  ExpectSampleOpen(sample);
}

TEST_F(ProgramTest, OpensTheQuotedPathOfTheCommandLine) {
  Store("Startup", "OrvanePath", "/somewhere/");
  const std::string sample = Sample("sample.ovx");
  forms::App::Command("\"" + sample + "\"");
  mOrvaneMain::Main("1.1");
  EXPECT_EQ(mOrvaneMain::DecimalSeparator, ".");
  ExpectSampleOpen(sample);
  EXPECT_EQ(mOrvaneMain::MainFrame()->strCurrentFilePath, dir.string() + "/");
}

// A file of the command line that cannot be read (an empty DOS file, a solution file without
// its data file, a file of no type the program reads) opens nothing and says why, once; the
// welcome window goes with the start.
TEST_F(ProgramTest, AnUnreadableFileOfTheCommandLineSaysWhyOnce) {
  Store("Startup", "OrvanePath", "/somewhere/");
  const struct {
    const char* name;
    const char* says;
  } cases[] = {{"S.dat", "Invalid data format"}, {"S.ovs", "File not found"}, {"S", "cannot be opened"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box.Reset();
    forms::App::Command("\"" + File(c.name) + "\"");
    mOrvaneMain::Main("1.1");
    ASSERT_NE(mOrvaneMain::MainFrame(), nullptr);
    EXPECT_TRUE(mOrvaneMain::MainFrame()->DataSheets().empty());
    ASSERT_EQ(box.Count(), 1);
    EXPECT_NE(box.Last().prompt.find(c.says), std::string::npos) << box.Last().prompt;
    EXPECT_EQ(mOrvaneMain::Splash(), nullptr);
    mOrvaneMain::EndMain();
  }
}

// Every type File > Open reads opens from the command line as well.
TEST_F(ProgramTest, OtherDataFilesOfTheCommandLineOpen) {
  Store("Startup", "OrvanePath", "/somewhere/");
  const std::string tsv =
      File("S.tsv", "\r\n//\r\nStation\tStrike\tDip\tTrend\tPlunge\tSense\tRake\tType\tWeight\tComment\r\n"
                    "F1\t30\t60\t110\t55\tReverse\t80\tSL\t2\tfirst\r\n");
  forms::App::Command("\"" + tsv + "\"");
  mOrvaneMain::Main("1.1");
  ASSERT_NE(mOrvaneMain::MainFrame(), nullptr);
  ASSERT_EQ(mOrvaneMain::MainFrame()->DataSheets().size(), 1u);
  EXPECT_EQ(mOrvaneMain::MainFrame()->DataSheets()[0]->FilePathName(), tsv);
  EXPECT_EQ(mOrvaneMain::Splash(), nullptr);
  EXPECT_EQ(box.Count(), 0);
}

TEST_F(ProgramTest, ASecondCopyEndsAtOnce) {
  Store("Startup", "OrvanePath", "/somewhere/");
  // Another copy holds the lock.
  const int fd = ::open(frmMDIOrvane::strInstanceLockPath.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  const std::string sample = Sample("sample.ovx");
  forms::App::Command("\"" + sample + "\"");
  mOrvaneMain::Main("1.1");
  EXPECT_EQ(mOrvaneMain::MainFrame(), nullptr);
  EXPECT_EQ(mOrvaneMain::Splash(), nullptr);
  // The copy that holds the lock does not listen: the user is told why nothing opens, and how.
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt,
            "Orvane is already running and did not take the file\r\n" + sample + "\r\nOpen it there with File > Open.");
  EXPECT_EQ(box.Last().title, "Orvane");
  EXPECT_TRUE(settings.Writes().size() == 1u);  // only the test's own setting
  ::close(fd);
}

// Whether another process could take the lock now.
bool LockIsFree(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0600);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// File > Exit and closing the main window end the program: the event loop is told to end and
// the lock is released, whatever windows stay hidden. Cancelling the question ends nothing.
TEST_F(ProgramTest, ExitAndClosingTheMainWindowEndTheProgramAndFreeTheLock) {
  Store("Startup", "OrvanePath", "/somewhere/");
  int ends = 0;
  forms::App::OnEnd([&ends] { ++ends; });
  const std::string& lock = frmMDIOrvane::strInstanceLockPath;
  for (const bool byMenu : {true, false}) {
    SCOPED_TRACE(byMenu ? "File > Exit" : "closing the window");
    ends = 0;
    forms::App::Command("\"" + Sample("sample.ovx") + "\"");
    mOrvaneMain::Main("1.1");
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(LockIsFree(lock));
    auto quit = [&] {
      if (byMenu) frame->Mnu("mnuFileExit").UserClick();
      else frame->UnloadForm(forms::vbFormControlMenu);
    };
    box.Answer(vb::vbCancel);
    quit();
    EXPECT_TRUE(frame->IsLoaded());
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(LockIsFree(lock));
    box.Answer(vb::vbOK);
    quit();
    EXPECT_FALSE(frame->IsLoaded());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(LockIsFree(lock));
    mOrvaneMain::EndMain();
  }
  forms::App::OnEnd(nullptr);
}

}  // namespace
