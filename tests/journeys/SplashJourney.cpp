// The welcome window at start: shown over the main frame once the frame has loaded (after the
// first-start options on a fresh machine, at once on later starts), kept until the user clicks the
// frame or a data worksheet opens.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <fstream>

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

// Every type File > Open reads opens from the command line too, and the welcome window goes;
// a file that cannot be read says so once, opens nothing, and the welcome window goes all the
// same.
TEST_F(SplashJourney, EveryDataFileOfTheCommandLineOpensAndAnUnreadableOneSaysWhy) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start();
  const std::string tsv = Path("site.tsv");
  std::ofstream(tsv, std::ios::binary)
      << "\r\n//\r\n//\r\nStation\tStrike\tDip\tTrend\tPlunge\tSense\tRake\tType\tWeight\tComment\r\n"
         "F1\t30\t60\t110\t55\tReverse\t80\tSL\t2\tfirst\r\n"
         "P1\t120\t40\t\t\t\t\tF\t1\tplane\r\n";
  const std::string rgf = Path("site.rgf");
  std::ofstream(rgf, std::ios::binary)
      << "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\tDIP_DIR\tDIP\t"
         "L_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT\r\n"
         "F12\tB\tC\tSite\t4.5\t50.25\tLias\tSTRIAE\t120\t60\t95\t58\tnormal\t\t_\r\n";
  const std::string bln = Path("roads.bln");
  std::ofstream(bln, std::ios::binary) << "3,1,,road\r\n0,0\r\n0,100\r\n100,200\r\n";
  for (const std::string& path : {tsv, rgf, bln}) {
    SCOPED_TRACE(path);
    Restart(path);
    ASSERT_EQ(DataSheets().size(), 1u) << "the file of the command line was not opened";
    EXPECT_EQ(mOrvaneMain::Splash(), nullptr) << "the welcome window outlived the start";
  }

  // A file that cannot be read: its message, no worksheet, no welcome window left.
  const std::string junk = Path("junk.tsv");
  std::ofstream(junk, std::ios::binary) << "nothing an Orient file holds\r\n";
  QStringList messages;
  OnEveryModal("Reading data from file", [&messages, this](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << "not a message: " << w->windowTitle().toStdString();
    messages << box->text();
    ClickButton(w, "OK");
  });
  Restart(junk);
  Settle();
  StopAnswering("Reading data from file");
  ASSERT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
  EXPECT_TRUE(messages.front().contains("junk.tsv")) << messages.front().toStdString();
  EXPECT_TRUE(DataSheets().empty());
  EXPECT_EQ(mOrvaneMain::Splash(), nullptr) << "the welcome window outlived the start";
}

TEST_F(SplashJourney, ReturnClosesIt) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start();
  ExpectWelcomeShown();
  Key(Qt::Key_Return, Qt::NoModifier, Window(*mOrvaneMain::Splash()));
  Settle();
  EXPECT_EQ(mOrvaneMain::Splash(), nullptr) << "Return left the welcome window up";
}
