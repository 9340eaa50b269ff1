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

TEST_F(MenuCommandsOfWorksheets, OnlyTheCommandsTheReadmeNamesDoNothing) {
  OpenSampleInProcessing();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Idle(*ws), (std::set<std::string>{"mnuDataDigitize"})) << "data worksheet";
  // The processing worksheet's own File, Window, Tools and Help items replace the frame's while it
  // is active, but have no handlers yet; its exports, copies and results come later.
  EXPECT_EQ(Idle(*ps),
            (std::set<std::string>{
                "mnuDataChangeSubsetIndex", "mnuDataCopyData", "mnuDataExtractToFile", "mnuDataIndexRejectedData",
                "mnuDataProcessingOptions", "mnuDataSetMinorIndexTo9", "mnuDataTransferSubsetIndex", "mnuEditCopy",
                "mnuFileCloseAll", "mnuFileExit", "mnuFileNew", "mnuFileOpen", "mnuGraphicsCopyResultsNoHeader",
                "mnuGraphicsCopyToClipboard", "mnuGraphicsExport", "mnuGraphicsExportAll",
                "mnuGraphicsExportGraphicResults", "mnuGraphicsSaveOrvaneGraphics", "mnuGraphicsSetMinorIndexTo9",
                "mnuHelpAboutOrvane", "mnuRecentFiles", "mnuToolsOptions", "mnuWindowCascade", "mnuWindowMaximizeAll",
                "mnuWindowMinimizeAll", "mnuWindowTileHorizontal", "mnuWindowTileVertical", "mnuWindowsAdjust"}))
      << "processing worksheet";
}

class MenuCommandsOfTheFrame : public AppFixture {};

TEST_F(MenuCommandsOfTheFrame, OnlyTheCommandsTheReadmeNamesDoNothing) {
  Store("Startup", "OrvanePath", "/somewhere/");
  frmMDIOrvane frame;
  frame.LoadForm();
  EXPECT_EQ(Idle(frame), (std::set<std::string>{}));
  frame.UnloadForm();
}

}  // namespace
