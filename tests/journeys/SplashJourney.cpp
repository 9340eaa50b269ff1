// The welcome window at start: shown over the main frame once the frame has loaded (after the
// first-start options on a fresh machine, at once on later starts), kept until the user clicks the
// frame or a data worksheet opens.
#include <QApplication>
#include <QLabel>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "app/frmSplash.h"
#include "app/mOrvaneMain_Main.h"
#include "platform/forms/App.h"

namespace {

class SplashJourney : public Journey {
 protected:
  // The welcome window as the screen shows it: loaded, its window visible, over the frame.
  void ExpectWelcomeShown() {
    frmSplash* splash = mOrvaneMain::Splash();
    ASSERT_NE(splash, nullptr) << "the welcome window is not loaded";
    QWidget* w = Window(*splash);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible()) << "the welcome window is not on the screen";
    EXPECT_EQ(w->windowTitle(), "Welcome");
    EXPECT_EQ(QApplication::activeWindow(), w) << "the welcome window does not have the focus";
    EXPECT_TRUE(w->frameGeometry().intersects(Window(Frame())->frameGeometry()));
    EXPECT_EQ(Text(*splash, "lblSessionID"), "Session ID          : " + QString::number(mOrvaneMain::SessionId));
    EXPECT_EQ(Text(*splash, "lblUserName"),
              "User Name        : " + QString::fromStdString(forms::App::UserName()));
    EXPECT_EQ(Text(*splash, "lblCorvel"), "Welcome to Orvane");
  }
  // A second start of the program in the same settings folder, once the first one has ended
  // through File > Exit (which writes the settings).
  void Restart(const std::string& path = "") {
    OnModal("Closing Orvane", [this](QWidget* w) { ClickButton(w, "OK"); });
    ChooseMenu({"File", "Exit Orvane"});
    ASSERT_EQ(mOrvaneMain::MainFrame(), nullptr) << "Exit left the main frame loaded";
    mOrvaneMain::EndMain();
    forms::App::ReleaseInstanceLock();
    Settle();
    Start(path);
  }
};

}  // namespace

TEST_F(SplashJourney, ShowsAfterTheFirstStartOptionsAndAtOnceOnALaterStart) {
  OnModal("General Options", [this](QWidget* w) {
    // The options come first; the welcome window waits for them.
    EXPECT_EQ(mOrvaneMain::Splash(), nullptr);
    ClickButton(w, "OK");
  });
  Start();
  ExpectWelcomeShown();
  Shot(*mOrvaneMain::Splash(), "first-start");
  // It stays while the program waits for the user.
  Settle(300);
  ExpectWelcomeShown();

  Restart();
  EXPECT_EQ(ModalsSeen().filter("General Options").size(), 1) << "a later start asked for the options again";
  ExpectWelcomeShown();
}

TEST_F(SplashJourney, AClickOnTheFrameClosesIt) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start();
  ExpectWelcomeShown();
  // The offscreen platform has no window manager: the activation a click brings is asked for.
  QWidget* frame = Window(Frame());
  Click(frame);
  frame->activateWindow();
  Settle();
  EXPECT_EQ(mOrvaneMain::Splash(), nullptr) << "the welcome window stayed after a click on the frame";
}

TEST_F(SplashJourney, TheWorksheetOfTheCommandLineFileClosesIt) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start();
  Restart(Sample());
  ASSERT_EQ(DataSheets().size(), 1u);
  EXPECT_EQ(mOrvaneMain::Splash(), nullptr);
}
