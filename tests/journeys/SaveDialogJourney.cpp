// The save dialogs through the real widgets: the type chosen in the dialog's list and the name
// typed in its box give the file written, and the question before replacing a file names that
// file and comes whenever it exists (graphic export of the data worksheet, data Save As).
#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/TextBox.h"

namespace {

// A file dialog answered as a user does: the type of the file picked in its list, its folder
// opened, the name typed over the box's text, then Open.
inline void TypeIntoOpenDialog(QWidget* w, const std::string& path) {
  auto* d = qobject_cast<QFileDialog*>(w);
  ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
  const QFileInfo file(QString::fromStdString(path));
  for (const QString& f : d->nameFilters())
    if (f.contains("*." + file.suffix())) {
      d->selectNameFilter(f);
      break;
    }
  d->setDirectory(file.absolutePath());
  WaitForFolderListed(*d, file.absolutePath(), file.fileName());
  auto* box = d->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  for (const QChar ch : file.fileName()) {
    QCompleter* c = box->completer();
    QWidget* to = c && c->popup() && c->popup()->isVisible() ? static_cast<QWidget*>(c->popup()) : box;
    QTest::keyClick(to, ch.toLatin1());
  }
  if (QCompleter* c = box->completer(); c && c->popup() && c->popup()->isVisible())
    QTest::keyClick(c->popup(), Qt::Key_Escape);
  for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
    if (b->isVisible() && b->text().remove('&') == "Open") {
      ASSERT_TRUE(b->isEnabled()) << "Open is disabled with " << box->text().toStdString();
      QTest::mouseClick(b, Qt::LeftButton);
      return;
    }
  ADD_FAILURE() << "no Open button";
}

class SaveDialogJourney : public Journey {
 protected:
  // The dialog answered as a user does: the type picked in its list (by keys in the closed
  // list), the folder of `name` opened and its file name typed over the box's text, then Save.
  void AnswerSave(const QString& type, const QString& name, QString* shownAfterType = nullptr) {
    OnModal("", [type, name, shownAfterType](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
      auto* types = d->findChild<QComboBox*>("fileTypeCombo");
      auto* box = d->findChild<QLineEdit*>("fileNameEdit");
      ASSERT_TRUE(types && box);
      const int want = types->findText(type, Qt::MatchStartsWith);
      ASSERT_GE(want, 0) << type.toStdString();
      types->setFocus();
      while (types->currentIndex() < want) QTest::keyClick(types, Qt::Key_Down);
      while (types->currentIndex() > want) QTest::keyClick(types, Qt::Key_Up);
      // The list's choice as the dialog takes a pick from its open list.
      emit types->activated(types->currentIndex());
      if (shownAfterType) *shownAfterType = box->text();
      // The folder as the user reaches it, then the name typed over the box's text.
      d->setDirectory(QFileInfo(name).absolutePath());
      // The dialog is the active window, its box has the keyboard focus as the user's has.
      d->activateWindow();
      QApplication::setActiveWindow(d);
      box->setFocus();
      EXPECT_TRUE(box->hasFocus());
      box->selectAll();
      // Each key goes where the keyboard is: to the list of completions while it is open (it
      // hands the key on to the box), else to the box.
      for (const QChar ch : QFileInfo(name).fileName()) {
        QCompleter* c = box->completer();
        QWidget* to = c && c->popup() && c->popup()->isVisible() ? static_cast<QWidget*>(c->popup()) : box;
        QTest::keyClick(to, ch.toLatin1());
      }
      // A name that begins like a file of the folder opens the box's list of completions,
      // which would take an Enter: the list is closed as a user does with Escape, and the
      // dialog's Save button is clicked.
      if (QCompleter* c = box->completer(); c && c->popup() && c->popup()->isVisible())
        QTest::keyClick(c->popup(), Qt::Key_Escape);
      auto* buttons = d->findChild<QDialogButtonBox*>("buttonBox");
      ASSERT_NE(buttons, nullptr);
      QPushButton* save = buttons->button(QDialogButtonBox::Save);
      if (!save) save = buttons->button(QDialogButtonBox::Open);
      ASSERT_NE(save, nullptr);
      ASSERT_TRUE(save->isEnabled()) << "Save is disabled with " << box->text().toStdString();
      QTest::mouseClick(save, Qt::LeftButton);
    });
  }
  // The next question: its text kept, answered with the button.
  void AnswerQuestion(QString* text, const QString& button) {
    OnModal("", [this, text, button](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr) << "not a question: " << w->windowTitle().toStdString();
      *text = box->text();
      ClickButton(w, button);
    });
  }
  static void Touch(const std::string& path) { std::ofstream(path) << "old\n"; }
  static std::string Content(const std::string& path) {
    std::ifstream in(path);
    std::string s;
    std::getline(in, s);
    return s;
  }
};

}  // namespace

TEST_F(SaveDialogJourney, GraphicExportWritesAndAsksAboutTheFileOfTheTypeChosen) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& s = *DataSheets().front();
  Click(s, "pctNet2");
  const std::string stereo = Path("stereo"), stereo2 = Path("stereo2");

  // EPS first, then the same name as BMP: no question (stereo.bmp does not exist), BMP written.
  AnswerSave("EPS", QString::fromStdString(stereo));
  ChooseMenu({"Graphics", "Export Graphic"});
  ASSERT_EQ(PendingModals(), 0u);
  ASSERT_TRUE(std::filesystem::exists(stereo + ".eps"));
  QString shown;
  AnswerSave("BMP", QString::fromStdString(stereo), &shown);
  const auto seen = ModalsSeen().size();
  ChooseMenu({"Graphics", "Export Graphic"});
  EXPECT_EQ(PendingModals(), 0u);
  EXPECT_EQ(ModalsSeen().size(), seen + 1) << "a question about a file that is not written: "
                                           << ModalsSeen().join(" | ").toStdString();
  EXPECT_TRUE(std::filesystem::exists(stereo + ".bmp"));
  EXPECT_TRUE(shown.endsWith(".bmp")) << "the name shown keeps another type's extension: " << shown.toStdString();

  // BMP last, then EPS over an existing stereo2.eps: the question names stereo2.eps; No keeps it.
  Touch(stereo2 + ".eps");
  QString question;
  AnswerSave("EPS", QString::fromStdString(stereo2));
  AnswerQuestion(&question, "No");
  // No leaves the dialog open for another name: the user cancels it.
  OnModal("", [this](QWidget* w) {
    ASSERT_NE(qobject_cast<QFileDialog*>(w), nullptr);
    ClickButton(w, "Cancel");
  });
  ChooseMenu({"Graphics", "Export Graphic"});
  EXPECT_EQ(PendingModals(), 0u);
  EXPECT_TRUE(question.contains("stereo2.eps")) << question.toStdString();
  EXPECT_EQ(Content(stereo2 + ".eps"), "old") << "stereo2.eps replaced without a question";

  // A typed extension of another type is honoured: "resgr.bmp" with SVG chosen writes a BMP.
  AnswerSave("SVG", QString::fromStdString(Path("resgr.bmp")));
  ChooseMenu({"Graphics", "Export Graphic"});
  EXPECT_TRUE(std::filesystem::exists(Path("resgr.bmp")));
  EXPECT_FALSE(std::filesystem::exists(Path("resgr.svg")));
}

TEST_F(SaveDialogJourney, DataSaveAsAsksAboutTheFileItWrites) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample("samp.ovx"));
  ASSERT_EQ(DataSheets().size(), 1u);
  // A graphic export first leaves its flags in the shared dialog.
  Click(*DataSheets().front(), "pctNet2");
  AnswerSave("BMP", QString::fromStdString(Path("net")));
  ChooseMenu({"Graphics", "Export Graphic"});
  Touch(Path("samp.rgf"));
  Touch(Path("samp.tsv"));
  // TSV chosen: the one question before the exchange warning names samp.tsv.
  QString question;
  AnswerSave("TSV", QString::fromStdString(Path("samp")));
  AnswerQuestion(&question, "No");
  ChooseMenu({"File", "Save As"});
  ForgetModalSteps();
  EXPECT_TRUE(question.contains("samp.tsv")) << question.toStdString();
  EXPECT_FALSE(question.contains("samp.rgf")) << question.toStdString();
  EXPECT_EQ(Content(Path("samp.tsv")), "old");
  EXPECT_EQ(Content(Path("samp.rgf")), "old");
}

// Export All Graphics of the data worksheet into files that exist: the question names the
// format written, and No keeps the files that exist while the others of the series are written.
TEST_F(SaveDialogJourney, ExportAllGraphicsAsksInItsFormatAndNoKeepsThoseFilesOnly) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ASSERT_EQ(DataSheets().size(), 1u);
  const std::string base = Path("series");
  Touch(base + "_001.svg");
  AnswerSave("SVG", QString::fromStdString(base));
  QString title, text;
  OnModal("", [&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << "not a question: " << w->windowTitle().toStdString();
    title = box->windowTitle();
    text = box->text();
    ClickButton(w, "No");
  });
  OnModal("", [this](QWidget* w) { ClickButton(w, "OK"); });  // how many were written
  ChooseMenu({"Graphics", "Export All Graphics"});
  EXPECT_EQ(PendingModals(), 0u);
  ForgetModalSteps();
  EXPECT_EQ(title, "Saving Graphic to SVG File");
  EXPECT_TRUE(text.contains("series_001.svg")) << text.toStdString();
  EXPECT_TRUE(text.contains("Do you want to replace it?")) << text.toStdString();
  EXPECT_EQ(Content(base + "_001.svg"), "old") << "No replaced the file";
  EXPECT_TRUE(std::filesystem::exists(base + "_002.svg")) << "No cancelled the whole series";
  EXPECT_TRUE(std::filesystem::exists(base + "_AllData.svg"));
}

// A worksheet opened from an Orient file exported as a DOS data file: its input mode is its
// rows' format, so every row is written, after the DOS question and the list of what the DOS
// file cannot hold, and nothing else.
TEST_F(SaveDialogJourney, DosExportOfAnOrientWorksheetWritesEveryRow) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  const std::string tsv = Path("site.tsv");
  std::ofstream(tsv, std::ios::binary)
      << "\r\n//\r\n// Magnetic North\t0\t\r\n//\r\nStation\tStrike\tDip\tTrend\tPlunge\tSense\tRake\tType\tWeight\tComment\r\n"
         "F1\t30\t60\t110\t55\tReverse\t80\tSL\t2\tfirst\r\n"
         "F2\t200\t50\t250\t45\t\t70\tSL\t1\t\r\n"
         "P1\t120\t40\t\t\t\t\tF\t1\tplane\r\n";
  Start(Sample());
  // The Orient file opened through File > Open.
  OnModal("", [tsv](QWidget* w) { TypeIntoOpenDialog(w, tsv); });
  ChooseMenu({"File", "Open"});
  ASSERT_EQ(DataSheets().size(), 2u);
  frmOrvaneDataSheet& s = *DataSheets().back();
  EXPECT_EQ(s.txtProperties(15).Text(), "42") << "the Orient worksheet's input mode is not known";

  const auto seen = ModalsSeen().size();
  AnswerSave("Dat", QString::fromStdString(Path("site")));
  QStringList titles;
  OnEveryModal("Saving data", [&titles](QWidget* w) {
    titles << w->windowTitle();
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) return;
    for (const QString b : {"Yes", "OK", "Apply"})
      for (QAbstractButton* button : box->buttons())
        if (button->text().remove('&') == b) {
          QTest::mouseClick(button, Qt::LeftButton);
          return;
        }
  });
  ChooseMenu({"File", "Save As"});
  Settle();
  StopAnswering("Saving data");
  EXPECT_EQ(PendingModals(), 0u);
  // The save dialog, the DOS question, what the file cannot hold (the input subset indexes).
  EXPECT_LE(ModalsSeen().size(), seen + 3) << ModalsSeen().mid(static_cast<int>(seen)).join(" | ").toStdString();
  EXPECT_FALSE(titles.join("|").contains("Converting .DAT file into .OVX")) << titles.join(" | ").toStdString();
  EXPECT_FALSE(titles.join("|").contains("Non compatible")) << titles.join(" | ").toStdString();
  // Every datum written: 20 header lines, then one line each.
  std::ifstream in(Path("site.dat"), std::ios::binary);
  ASSERT_TRUE(in.good()) << "no DOS file written";
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) ++lines;
  EXPECT_EQ(lines, 23);
}
