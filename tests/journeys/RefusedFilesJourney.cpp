// Files the program cannot read, opened as a user opens them (File > Open): nothing is left
// behind, no empty worksheet named after the file, and the user reads one message.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <fstream>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"

namespace {


class RefusedFilesJourney : public Journey {
 protected:
  // The path chosen as the dialog's own list chooses it, with its type picked first.
  void AnswerOpen(const std::string& path) {
    OnModal("", [path](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
      const QFileInfo file(QString::fromStdString(path));
      for (const QString& f : d->nameFilters())
        if (f.contains("*." + file.suffix())) {
          d->selectNameFilter(f);
          break;
        }
      // The file's folder opened (the dialog may start in the folder of an earlier open), and the
      // folder listed again for the type: the file is chosen once it is listed.
      d->setDirectory(file.absolutePath());
      WaitForFolderListed(*d, file.absolutePath(), file.fileName());
      d->selectFile(QString::fromStdString(path));
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&') == "Open") {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no Open button";
    });
  }
  std::string Write(const std::string& name, const std::string& content) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
};

}  // namespace

TEST_F(RefusedFilesJourney, ARefusedFileLeavesNoWorksheetAndOneMessage) {
  std::string png = "\x89PNG\r\n\x1a\n";
  png += std::string("\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x02\0\0\0", 21);
  const struct {
    const char* name;
    std::string content;
  } files[] = {
      {"random.tsv", "some words\r\nand more words\r\nno column header here\r\n"},
      {"picture.ovx", png},
      {"laughs.kml", "<?xml version=\"1.0\"?>\n<kml><Document><name>ha</name></Document></kml>\n"},
      {"lithology.rgf",
       "DATA_ID\tGROUP_CODE\tCOLOR_CODE\tLOCATION\tLOC_X\tLOC_Y\tFORMATION\tDATATYPE\tDIP_DIR\tDIP\t"
       "L_DIP_DIR\tL_DIP\tSENSE\tPALEONORTH\tCOMMENT\r\n"
       "L1\tA\tA\tSite\t\t\t\tLITHOLOGY\t\t\t\t\t\t\tlimestone\r\n"
       "L2\tA\tA\tSite\t\t\t\tLITHOLOGY\t\t\t\t\t\t\tmarl\r\n"},
  };
  // The files are there before the program starts, as the user's are.
  for (const auto& f : files) Write(f.name, f.content);
  const std::string sample = Sample();
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start();
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const std::string path = Path(f.name);
    const auto seen = ModalsSeen().size();
    QStringList messages;
    OnEveryModal("Reading data from file", [&messages, this](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr) << "not a message: " << w->windowTitle().toStdString();
      messages << box->text();
      ClickButton(w, "OK");
    });
    AnswerOpen(path);
    ChooseMenu({"File", "Open"});
    Settle();
    StopAnswering("Reading data from file");
    EXPECT_EQ(PendingModals(), 0u);
    // The open dialog and one message, nothing more.
    EXPECT_EQ(messages.size(), 1) << messages.join(" | ").toStdString();
    EXPECT_EQ(ModalsSeen().size(), seen + 2) << ModalsSeen().mid(static_cast<int>(seen)).join(" | ").toStdString();
    EXPECT_TRUE(DataSheets().empty()) << "a worksheet was left for a refused file";
    EXPECT_EQ(FindForm("frmOrvaneProcessingSheet"), nullptr);
  }
  // A file that reads opens as before.
  AnswerOpen(sample);
  ChooseMenu({"File", "Open"});
  ASSERT_EQ(DataSheets().size(), 1u);
  EXPECT_EQ(Window(*DataSheets().front())->windowTitle(), "Data Worksheet - [sample.ovx]");
}
