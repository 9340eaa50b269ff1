// Closing worksheets: what a closed worksheet leaves behind (nothing: no menus, no command that
// could write its file) and which menus the frame shows after each way of closing.
#include <QApplication>
#include <QFileDialog>
#include <QMdiSubWindow>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "platform/forms/App.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

const QStringList kFrameMenus{"File", "Tools", "Window", "Help"};

class ClosingJourney : public Journey {
 protected:
  void StartOn(const std::string& path) {
    OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
    Start(path);
  }
  // Unlocks the worksheet and types into its project box: the worksheet is modified.
  void EditProject(frmOrvaneDataSheet& sheet) {
    ChooseMenu({"Edit", "UnLock File"});
    QWidget* box = Widget(sheet, "txtProperties", 0);
    Click(box);
    Key(Qt::Key_End, Qt::NoModifier, box);
    Type("X", box);
    Key(Qt::Key_Tab, Qt::NoModifier, box);
  }
  // A data worksheet's own menus on the bar.
  bool DataSheetMenusShown() {
    const QStringList bar = MenuBarEntries();
    for (const char* m : {"Edit", "View", "Data", "Graphics"})
      if (!bar.contains(m)) return false;
    const QStringList file = MenuEntries({"File"});
    return (file.contains("Save") || file.contains("Save As")) && file.contains("Close");
  }
};

}  // namespace

TEST_F(ClosingJourney, CloseAnsweredNoLeavesNoMenuThatCouldWriteTheFile) {
  const std::string path = Sample();
  const std::string before = ReadFile(path);
  StartOn(path);
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  EditProject(sheet);
  EXPECT_TRUE(Text(sheet, "txtProperties", 0).endsWith("X"));
  OnModal("", [this](QWidget* box) { ClickButton(box, "No"); });
  ChooseMenu({"File", "Close"});
  EXPECT_EQ(PendingModals(), 0u) << "Close asked nothing";
  EXPECT_TRUE(DataSheets().empty());
  // Only the frame's menus are left, and none of them writes a file.
  EXPECT_EQ(MenuBarEntries(), kFrameMenus);
  EXPECT_FALSE(MenuEntries({"File"}).contains("Save"));
  EXPECT_FALSE(MenuEntries({"File"}).contains("Close"));
  // Every File command of the frame: New opens an empty worksheet, Open is cancelled, the new
  // worksheet closes again.
  ChooseMenu({"File", "New"});
  ASSERT_EQ(DataSheets().size(), 1u);
  EXPECT_TRUE(DataSheetMenusShown()) << MenuEntries({"File"}).join(",").toStdString();
  OnModal("", [this](QWidget* d) { ClickButton(d, "Cancel"); });
  ChooseMenu({"File", "Open"});
  ChooseMenu({"File", "Close"});
  EXPECT_TRUE(DataSheets().empty());
  EXPECT_EQ(MenuBarEntries(), kFrameMenus);
  OnModal("General Options", [this](QWidget* d) { ClickButton(d, "Cancel"); });
  ChooseMenu({"Tools", "Options"});
  EXPECT_EQ(ReadFile(path), before) << "the rejected edit reached the file";
}

TEST_F(ClosingJourney, CloseAllKeepsTheFramesMenus) {
  StartOn(Sample("a.ovx"));
  EXPECT_TRUE(DataSheetMenusShown());
  ChooseMenu({"Tools", "Processing Worksheet"});
  ASSERT_NE(ProcessingSheet(), nullptr);
  EXPECT_TRUE(MenuEntries({"File"}).contains("Close All")) << MenuBarEntries().join(",").toStdString();
  ChooseMenu({"File", "Close All"});
  EXPECT_TRUE(DataSheets().empty());
  EXPECT_EQ(ProcessingSheet(), nullptr);
  EXPECT_EQ(MenuBarEntries(), kFrameMenus);
  // The frame's own commands still work.
  ChooseMenu({"File", "New"});
  EXPECT_EQ(DataSheets().size(), 1u);
  EXPECT_TRUE(DataSheetMenusShown());
}

TEST_F(ClosingJourney, DataSheetMenusComeBackThroughTheDataSheetTab) {
  StartOn(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickNode(*p, "tvwSubsetManager", "Subset1,0");
  ClickTab(*p, "sstProcessing", 0);
  Settle(50);
  EXPECT_TRUE(DataSheetMenusShown()) << MenuBarEntries().join(",").toStdString() << " / "
                                     << MenuEntries({"File"}).join(",").toStdString();
  // Closing the processing worksheet by its close box, answering No to any question.
  ChooseMenu({"Tools", "Processing Worksheet"});
  ASSERT_NE(ProcessingSheet(), nullptr);
  const auto questions = ModalsSeen().size();
  OnModal("", [this](QWidget* box) { ClickButton(box, "No"); });
  Window(*ProcessingSheet())->close();
  Settle(50);
  if (ModalsSeen().size() == questions) ForgetModalSteps();  // it asked nothing
  EXPECT_EQ(ProcessingSheet(), nullptr);
  // The pair closes together: the frame's own menus are left, and they work.
  EXPECT_TRUE(DataSheets().empty());
  EXPECT_EQ(MenuBarEntries(), kFrameMenus);
  ChooseMenu({"File", "New"});
  EXPECT_TRUE(DataSheetMenusShown()) << MenuBarEntries().join(",").toStdString();
}

// File > Exit chosen through the real menus ends the program (the program's entry quits its event
// loop when the end is reached; the process test checks that the process then ends). A
// question comes first, and Cancel keeps the program running; a worksheet with changes asks too.
TEST_F(ClosingJourney, ExitThroughTheMenuEndsTheProgramUnlessCancelled) {
  bool ended = false;
  forms::App::OnEnd([&ended] { ended = true; });
  StartOn(Sample());
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  EditProject(sheet);
  OnModal("Closing Orvane", [this](QWidget* box) { ClickButton(box, "Cancel"); });
  ChooseMenu({"File", "Exit Orvane"});
  EXPECT_FALSE(ended) << "Cancel did not keep the program running";
  ASSERT_EQ(DataSheets().size(), 1u);
  EXPECT_TRUE(Window(Frame())->isVisible());
  OnModal("Closing Orvane", [this](QWidget* box) { ClickButton(box, "OK"); });
  OnModal("", [this](QWidget* box) { ClickButton(box, "No"); });
  ChooseMenu({"File", "Exit Orvane"});
  EXPECT_EQ(PendingModals(), 0u) << "Exit asked nothing about the changed worksheet";
  EXPECT_TRUE(ended) << "Exit did not end the program";
  if (mOrvaneMain::MainFrame()) {
    EXPECT_TRUE(DataSheets().empty());
    EXPECT_FALSE(Window(Frame())->isVisible());
  }
  forms::App::OnEnd(nullptr);
}
