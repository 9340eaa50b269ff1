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
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"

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

}  // namespace
