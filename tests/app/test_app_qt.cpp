// The program started through its entry under the Qt backend: the main frame renders with its
// menu bar and its area of child windows, and the example file opened from the command line
// shows as a child window holding the worksheet's grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMainWindow>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/InstanceHandOver.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtHandOverListener.h"

#include <QElapsedTimer>

#include <future>

namespace {

class ProgramQtTest : public AppFixture {
 protected:
  ~ProgramQtTest() override {
    mOrvaneMain::EndMain();
    forms::App::Command("");
    QApplication::processEvents();
  }
};

TEST_F(ProgramQtTest, FrameAndExampleWorksheetRender) {
  QtBackend::InstallForms();
  Store("Startup", "OrvanePath", "/somewhere/");
  forms::App::Command("\"" + Sample("sample.ovx") + "\"");
  ASSERT_NO_THROW(mOrvaneMain::Main("1.1"));
  QApplication::processEvents();
  frmMDIOrvane* frame = mOrvaneMain::MainFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(box.Count(), 0);
  QtBackend::AttachLoadedForms();
  QApplication::processEvents();
  QtFormView* view = QtBackend::ViewOf(*frame);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->MdiArea(), nullptr);
  EXPECT_TRUE(view->Window()->isVisible());
  EXPECT_EQ(view->Window()->windowTitle().left(18).toStdString(), "Orvane  Version : ");
  // The worksheet is a child window of the frame's area, shown with its caption.
  const auto subs = view->MdiArea()->subWindowList();
  ASSERT_EQ(subs.size(), 1);
  EXPECT_EQ(subs.front()->windowTitle().toStdString(), "Data Worksheet - [sample.ovx]");
  EXPECT_TRUE(subs.front()->isVisible());
  frmOrvaneDataSheet& sheet = *frame->DataSheets().front();
  QtFormView* sheetView = QtBackend::ViewOf(sheet);
  ASSERT_NE(sheetView, nullptr);
  EXPECT_TRUE(sheetView->Window()->isVisible());
}

// A second start hands its file to the running copy: the path sent on the frame's socket opens
// in the running frame as a worksheet, and the sender learns that it was taken.
TEST_F(ProgramQtTest, AFileHandedOverOpensInTheRunningFrame) {
  QtBackend::InstallForms();
  Store("Startup", "OrvanePath", "/somewhere/");
  ASSERT_NO_THROW(mOrvaneMain::Main("1.1"));
  frmMDIOrvane* frame = mOrvaneMain::MainFrame();
  ASSERT_NE(frame, nullptr);
  const std::string socket = frmMDIOrvane::HandOverSocketPath();
  EXPECT_EQ(socket, Path("instance.socket"));
  QtHandOverListener listener(socket, [](const std::string& path) {
    if (frmMDIOrvane* f = mOrvaneMain::MainFrame()) f->OpenHandedOverFile(path);
  });
  ASSERT_TRUE(listener.Listening());
  const std::string sample = Sample("sample.ovx");
  auto sent = std::async(std::launch::async, [&] { return forms::InstanceHandOver::Send(socket, sample); });
  QElapsedTimer waited;
  waited.start();
  while (frame->DataSheets().empty() && waited.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_EQ(frame->DataSheets().size(), 1u);
  EXPECT_EQ(frame->DataSheets().front()->Caption(), "Data Worksheet - [sample.ovx]");
  EXPECT_EQ(frame->DataSheets().front()->Tag(), sample);
  EXPECT_EQ(frame->Mnu("mnuRecentFiles", 0).Tag(), sample);
  EXPECT_TRUE(sent.get());
  EXPECT_EQ(box.Count(), 0);
}

}  // namespace
