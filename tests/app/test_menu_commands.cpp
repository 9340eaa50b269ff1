// The menu commands a user can reach that still do nothing (no handler behind them): exactly those
// the README names as not built yet. A command that gains its handler, or one that loses it,
// fails here until the list and the README say so.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "platform/forms/Menu.h"
#include "processing/SampleProcessingWindow.h"

namespace {

// Leaf items shown in the menu bar (themselves and their parents visible) with no Click handler.
std::set<std::string> Idle(const forms::Form& f) {
  std::set<std::string> parents;
  for (const forms::Control* c : f.Controls())
    if (auto* m = dynamic_cast<const forms::Menu*>(c); m && m->ParentMenu()) parents.insert(m->ParentMenu()->Name());
  std::set<std::string> idle;
  for (const forms::Control* c : f.Controls()) {
    auto* m = dynamic_cast<const forms::Menu*>(c);
    if (!m || m->IsSeparator() || parents.count(m->Name()) || m->Click) continue;
    bool shown = true;
    for (const forms::Menu* p = m; p; p = p->ParentMenu()) shown = shown && p->Visible();
    if (shown) idle.insert(m->Name());
  }
  return idle;
}

class MenuCommandsOfWorksheets : public datasheet_test::SampleProcessingWindow {};

TEST_F(MenuCommandsOfWorksheets, EveryShownCommandDoesSomething) {
  OpenSampleInProcessing();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Idle(*ws), std::set<std::string>{}) << "data worksheet";
  EXPECT_EQ(Idle(*ps), std::set<std::string>{})
      << "processing worksheet";
}

// The processing worksheet's File, Tools, Window and Help items stand in the menu bar in place of
// the frame's while it is active: each reaches the frame's own command.
TEST_F(MenuCommandsOfWorksheets, TheProcessingWorksheetsFrameCommandsReachTheFrame) {
  frame.recent = {{"1 a.ovx", "/d/a.ovx"}, {"2 b.ovx", "/d/b.ovx"}};
  OpenSampleInProcessing();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(ps->Ctl<forms::Menu>("mnuRecentFiles", 1).Caption(), "2 b.ovx");
  EXPECT_TRUE(ps->Ctl<forms::Menu>("mnuRecentFiles", 1).Visible());
  const std::pair<const char*, const char*> items[] = {
      {"mnuFileNew", "FileNew"},
      {"mnuFileOpen", "FileOpen"},
      {"mnuToolsOptions", "ToolsOptions"},
      {"mnuWindowCascade", "WindowArrange 0"},
      {"mnuWindowTileHorizontal", "WindowArrange 1"},
      {"mnuWindowTileVertical", "WindowArrange 2"},
      {"mnuWindowMinimizeAll", "WindowMinimizeAll"},
      {"mnuWindowMaximizeAll", "WindowMaximizeAll"},
      {"mnuHelpAboutOrvane", "HelpAbout"},
      {"mnuFileCloseAll", "FileCloseAll"},
      {"mnuFileExit", "FileExit"},
  };
  for (const auto& [item, call] : items) {
    frame.log.clear();
    ps->Ctl<forms::Menu>(item).UserClick();
    EXPECT_EQ(frame.log, std::vector<std::string>{call}) << item;
  }
  frame.log.clear();
  ps->Ctl<forms::Menu>("mnuRecentFiles", 1).UserClick();
  EXPECT_EQ(frame.log, std::vector<std::string>{"RecentFileClick 1"});

  // Adjust fills the frame's area for child windows.
  frame.innerWidth = 12000;
  frame.innerHeight = 7000;
  ps->Move(300, 200, 5000, 4000);
  ps->Ctl<forms::Menu>("mnuWindowsAdjust").UserClick();
  EXPECT_EQ(std::vector<int>({ps->Left(), ps->Top(), ps->Width(), ps->Height()}), std::vector<int>({0, 0, 12000, 7000}));
}

class MenuCommandsOfTheFrame : public AppFixture {};

TEST_F(MenuCommandsOfTheFrame, EveryShownCommandDoesSomething) {
  Store("Startup", "OrvanePath", "/somewhere/");
  frmMDIOrvane frame;
  frame.LoadForm();
  EXPECT_EQ(Idle(frame), (std::set<std::string>{}));
  frame.UnloadForm();
}

}  // namespace
