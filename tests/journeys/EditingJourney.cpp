// Editing the sample in its data worksheet through the real grid: unlock, click a cell, type,
// Enter and Esc, an entry its column refuses, a row made invalid and a click on another row,
// validation, Undo, Save As into another folder and the saved file opened again.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

#include <cstdlib>
#include <filesystem>

#include "Journey.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"

namespace {

using namespace DataGridColumns;

// Grid rows of the sample's data "001", "003", "004" and "005".
constexpr int kRow001 = 3, kRow003 = 5, kRow004 = 6, kRow005 = 7;

class EditingJourney : public Journey {
 protected:
  frmOrvaneDataSheet& StartOnSample(const std::string& path) {
    OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
    Start(path);
    if (DataSheets().size() != 1) throw std::runtime_error("the sample did not open");
    return *DataSheets().front();
  }
  // The value the worksheet holds, beside what the view shows.
  static std::string Held(const frmOrvaneDataSheet& s, int row, int col) {
    return s.Ctl<forms::Grid>("fgData").TextMatrix(row, col);
  }
  // Types into the cell at (row, col): a click on it, the text, then the key that ends the entry.
  void Enter(frmOrvaneDataSheet& s, int row, int col, const QString& text, Qt::Key end) {
    ClickCell(s, "fgData", row, col);
    Type(text);
    Key(end);
  }
  // A file dialog answered with a path and its Save or Open button.
  void AnswerFileDialog(const std::string& path) {
    OnModal("", [path](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
      // The path chosen as the dialog's own list would choose it (Qt's completion of typed
      // paths is not the program's), then the dialog's button clicked. selectFile leaves the
      // file name box alone while it has the focus, which it gets or not by the window
      // manager's timing: the focus moves off it first.
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
      d->selectFile(QString::fromStdString(path));
      ASSERT_EQ(d->selectedFiles().value(0).toStdString(), path);
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->text().remove('&') == "Save" || b->text().remove('&') == "Open")) {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no Save or Open button";
    });
  }
};

}  // namespace

TEST_F(EditingJourney, TypeEnterEscInvalidRowValidateUndoSaveAsAndReopen) {
  frmOrvaneDataSheet& s = StartOnSample(Sample());
  ChooseMenu({"Edit", "UnLock File"});
  ASSERT_EQ(CellText(s, "fgData", kRow003, colOr2A), "49");

  // Enter commits a typed value; Esc commits like Enter.
  Enter(s, kRow001, colWeight, "3", Qt::Key_Return);
  EXPECT_EQ(Held(s, kRow001, colWeight).substr(0, 1), "3");
  EXPECT_EQ(CellText(s, "fgData", kRow001, colWeight).toStdString(), Held(s, kRow001, colWeight));
  Enter(s, kRow004, colWeight, "1", Qt::Key_Escape);
  EXPECT_EQ(Held(s, kRow004, colWeight).substr(0, 1), "1") << "Esc did not commit";
  EXPECT_EQ(CellText(s, "fgData", kRow004, colWeight).toStdString(), Held(s, kRow004, colWeight));

  // 300 is no plunge: what was typed stays in its cell, marked, through a click elsewhere too,
  // and the message says which row, which cell and why; the user then corrects it there.
  Enter(s, kRow003, colOr2A, "300", Qt::Key_Escape);
  EXPECT_EQ(CellText(s, "fgData", kRow003, colOr2A), "300");
  EXPECT_EQ(Text(s, "txtMsg"), "Row 003, Plunge: 300 is above 90");
  ClickCell(s, "fgData", kRow004, colOr1A);
  EXPECT_EQ(CellText(s, "fgData", kRow003, colOr2A), "300") << "the typed value was lost";
  EXPECT_EQ(Held(s, kRow003, colOr2A), "300");
  Enter(s, kRow003, colOr2A, "49", Qt::Key_Return);
  EXPECT_EQ(Held(s, kRow003, colOr2A), "49");
  EXPECT_EQ(CellText(s, "fgData", kRow003, colOr2A), "49");

  // Row 003 made invalid: its slip line turned 16 degrees off its plane, and "Retype" chosen in
  // the question the worksheet asks.
  OnEveryModal("Data Group validation", [this](QWidget* d) { ClickButton(d, "Retype"); });
  const auto& grid = s.Ctl<forms::Grid>("fgData");
  auto asked = ModalsSeen().size();
  Enter(s, kRow003, colOr2B, "200", Qt::Key_Return);
  ASSERT_EQ(Held(s, kRow003, colOr2B), "200");
  EXPECT_GT(ModalsSeen().size(), asked) << "a slip line 16 degrees off its plane was taken without a question";
  // A click on a row below: the worksheet either moves there or stays and says why.
  asked = ModalsSeen().size();
  ClickCell(s, "fgData", kRow005, colWeight);
  const int on = grid.Row();
  if (on == kRow003)
    EXPECT_TRUE(!Text(s, "txtMsg").isEmpty() || ModalsSeen().size() > asked) << "the move was refused without a reason";
  else
    EXPECT_EQ(on, kRow005);
  // Keys change the row the user is on, never another.
  const int other = on == kRow003 ? kRow005 : kRow003;
  auto inputs = [&](int row) {
    std::vector<std::string> v;
    for (int c = colId; c <= colComments; ++c) v.push_back(Held(s, row, c));
    return v;
  };
  const std::vector<std::string> untouched = inputs(other);
  const int typedOn = grid.Row();
  Type("5");
  Key(Qt::Key_Return);
  EXPECT_EQ(typedOn, on);
  EXPECT_EQ(inputs(other), untouched) << "a key reached row " << other << ", which the user is not on";
  Shot(s, "invalid-row");

  // The row mended: back on it, its cells passed with Enter, and the slip line projected on
  // the plane as the question offers.
  StopAnswering("Data Group validation");
  OnEveryModal("Data Group validation", [this](QWidget* d) { ClickButton(d, "Project slip line on plane"); });
  ClickCell(s, "fgData", kRow003, colOr2B);
  ASSERT_EQ(grid.Row(), kRow003);
  for (int i = 0; i < 4 && s.Ctl<forms::Grid>("fgData").TextMatrix(kRow003, colRowState) != RowStateValid; ++i)
    Key(Qt::Key_Return);
  const std::string projected = Held(s, kRow003, colOr2B);
  EXPECT_NE(projected, "200");
  EXPECT_EQ(s.Ctl<forms::Grid>("fgData").TextMatrix(kRow003, colRowState), RowStateValid);
  EXPECT_EQ(Held(s, kRow003, colId), "003");
  StopAnswering("Data Group validation");
  ChooseMenu({"Data", "Validate data"});
  EXPECT_EQ(Text(s, "txtMsg"), "All data validated");

  // Undo takes the last change back.
  Enter(s, kRow001, colOr1B, "100", Qt::Key_Return);
  ASSERT_EQ(Held(s, kRow001, colOr1B), "100");
  ChooseMenu({"Edit", "Undo"});
  EXPECT_EQ(Held(s, kRow001, colOr1B), "096");
  EXPECT_EQ(CellText(s, "fgData", kRow001, colOr1B), "096");

  // Save As into another folder, close, and open the saved file again.
  const std::string weight001 = Held(s, kRow001, colWeight), weight004 = Held(s, kRow004, colWeight);
  const std::string plunge003 = Held(s, kRow003, colOr2A), weight005 = Held(s, kRow005, colWeight);
  std::filesystem::create_directories(Path("saved"));
  const std::string saved = Path("saved/edited.ovx");
  AnswerFileDialog(saved);
  ChooseMenu({"File", "Save As"});
  ASSERT_TRUE(std::filesystem::exists(saved)) << "Save As wrote nothing";
  ChooseMenu({"File", "Close"});
  ASSERT_TRUE(DataSheets().empty());
  AnswerFileDialog(saved);
  ChooseMenu({"File", "Open"});
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& again = *DataSheets().front();
  EXPECT_EQ(Held(again, kRow001, colWeight), weight001);
  EXPECT_EQ(Held(again, kRow004, colWeight), weight004);
  EXPECT_EQ(CellText(again, "fgData", kRow003, colOr2A).toStdString(), plunge003);
  EXPECT_EQ(Held(again, kRow005, colWeight), weight005);
  EXPECT_EQ(CellText(again, "fgData", kRow003, colOr2B).toStdString(), projected);
  EXPECT_EQ(CellText(again, "fgData", kRow001, colOr1B), "096");
  EXPECT_EQ(Window(again)->windowTitle(), "Data Worksheet - [edited.ovx]");
}

namespace {

// The buttons a dialog shows, '&' removed.
QStringList ShownButtons(QWidget* dialog) {
  QStringList shown;
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->isVisible()) shown << b->text().remove('&');
  return shown;
}

class SentBackRowJourney : public EditingJourney, public ::testing::WithParamInterface<const char*> {};

}  // namespace

// A slip line turned far off its plane (100 against a plane dipping towards 2xx) can only be
// retyped or cancelled. Either way the user reaches the cell to retype by a click on it, typing
// there changes that cell and no other (the Id stays), and a fit value then mends the row.
TEST_P(SentBackRowJourney, TheCellToRetypeIsReachedByAClick) {
  const QString answer = GetParam();
  frmOrvaneDataSheet& s = StartOnSample(Sample());
  ChooseMenu({"Edit", "UnLock File"});
  const auto& grid = s.Ctl<forms::Grid>("fgData");
  QStringList offered;
  OnModal("Data Group validation", [&](QWidget* d) {
    offered = ShownButtons(d);
    ClickButton(d, answer);
  });
  Enter(s, kRow003, colOr2B, "100", Qt::Key_Return);
  ASSERT_EQ(PendingModals(), 0u) << "no question about a slip line far off its plane";
  EXPECT_TRUE(offered.contains("Retype") && offered.contains("Cancel") &&
              !offered.contains("Project slip line on plane"))
      << offered.join(", ").toStdString();
  ASSERT_NE(grid.TextMatrix(kRow003, colRowState), RowStateValid);

  // The click lands on the azimuth, and typing goes there.
  ClickCell(s, "fgData", kRow003, colOr2B);
  EXPECT_EQ(grid.Row(), kRow003);
  EXPECT_EQ(grid.Col(), colOr2B) << "the click on the azimuth was sent to column " << grid.Col();
  OnModal("Data Group validation", [this](QWidget* d) { ClickButton(d, "Project slip line on plane"); });
  Type("200");
  Key(Qt::Key_Return);
  EXPECT_EQ(PendingModals(), 0u) << "the retyped azimuth was never checked";
  ForgetModalSteps();
  EXPECT_EQ(Held(s, kRow003, colId), "003");
  EXPECT_EQ(CellText(s, "fgData", kRow003, colId), "003");
  EXPECT_EQ(grid.TextMatrix(kRow003, colRowState), RowStateValid);
  const std::string azimuth = Held(s, kRow003, colOr2B);
  EXPECT_NE(azimuth, "100");
  EXPECT_NE(azimuth, "200") << "the slip line was not projected on its plane";
  EXPECT_EQ(CellText(s, "fgData", kRow003, colOr2B).toStdString(), azimuth);

  // The plunge is reachable as well.
  ClickCell(s, "fgData", kRow003, colOr2A);
  EXPECT_EQ(grid.Col(), colOr2A);
}

INSTANTIATE_TEST_SUITE_P(Answers, SentBackRowJourney, ::testing::Values("Retype", "Cancel"),
                         [](const auto& info) { return std::string(info.param); });

// The question about a datum's group opens centred over the worksheet it is about, inside the
// frame below its menu bar, not at the screen's top-left.
TEST_F(EditingJourney, TheGroupQuestionOpensCentredOverItsWorksheet) {
  frmOrvaneDataSheet& s = StartOnSample(Sample());
  ChooseMenu({"Edit", "UnLock File"});
  QRect seen, owner;
  OnModal("Data Group validation", [&](QWidget* d) {
    QApplication::processEvents();
    seen = d->frameGeometry();
    const QWidget* sub = Window(s);
    owner = QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    ClickButton(d, "Cancel");
  });
  Enter(s, kRow003, colOr2B, "100", Qt::Key_Return);
  ASSERT_EQ(PendingModals(), 0u) << "no question about a slip line far off its plane";
  ASSERT_TRUE(seen.isValid());
  const QMenuBar* bar = MenuBar();
  const int barBottom = bar->mapToGlobal(QPoint(0, bar->height())).y();
  EXPECT_GE(seen.top(), barBottom) << "the question covers the frame's menu bar";
  EXPECT_LE(std::abs(seen.center().x() - owner.center().x()), 4) << "not centred across its worksheet";
  EXPECT_GT(seen.left(), 20) << "at the screen's left edge";
}

namespace {

struct RefusedMove {
  int from, to;  // grid rows: the row whose Dip is refused, the row whose Plunge is clicked
};

class RefusedEntryJourney : public EditingJourney, public ::testing::WithParamInterface<RefusedMove> {};

}  // namespace

// A Dip the column refuses (99), then a click on a Plunge further down and "7" typed: the worksheet
// either moves to the Plunge or keeps the cursor on the refused Dip and says why; the 7 lands on
// the cell the cursor shows, and no other cell changes without the user seeing it.
TEST_P(RefusedEntryJourney, KeysAfterAClickGoWhereTheCursorIs) {
  const RefusedMove m = GetParam();
  frmOrvaneDataSheet& s = StartOnSample(Sample());
  ChooseMenu({"Edit", "UnLock File"});
  const auto& grid = s.Ctl<forms::Grid>("fgData");
  auto inputs = [&] {
    std::vector<std::vector<std::string>> v;
    for (int r = grid.FixedRows(); r <= s.LastDataRow(); ++r) {
      v.emplace_back();
      for (int c = colId; c <= colComments; ++c) v.back().push_back(Held(s, r, c));
    }
    return v;
  };
  Enter(s, m.from, colOr1A, "99", Qt::Key_Return);
  const QString why = QString("Row %1, Dip: 99 is above 90").arg(m.from - 2, 3, 10, QChar('0'));
  ASSERT_EQ(Text(s, "txtMsg"), why);
  const auto before = inputs();

  ClickCell(s, "fgData", m.to, colOr2A);
  Settle(20);
  const int row = grid.Row(), col = grid.Col();
  if (row == m.to) {
    EXPECT_EQ(col, colOr2A) << "the click moved to another cell";
  } else {
    EXPECT_EQ(row, m.from);
    EXPECT_EQ(col, colOr1A) << "the cursor left the refused cell for another one of its row";
    EXPECT_FALSE(Text(s, "txtMsg").isEmpty()) << "the refused move says nothing";
  }
  // The 7 may make the row the user is on ask about its slip line: that row is the user's.
  OnEveryModal("Data Group validation", [this](QWidget* d) { ClickButton(d, "Retype"); });
  Type("7");
  Key(Qt::Key_Return);
  Settle(20);
  const auto after = inputs();
  for (std::size_t r = 0; r < before.size(); ++r)
    for (std::size_t c = 0; c < before[r].size(); ++c) {
      const int gr = grid.FixedRows() + static_cast<int>(r), gc = colId + static_cast<int>(c);
      if (gr == row && gc == col) {
        EXPECT_EQ(std::atoi(after[r][c].c_str()), 7) << "the 7 did not land on the cell the cursor showed";
        continue;
      }
      if (gr == row) continue;  // the row the user is on: its question may rewrite it
      // Moved on: the refused Dip may stay in its cell, marked.
      if (gr == m.from && gc == colOr1A && row == m.to && after[r][c] == "99") continue;
      EXPECT_EQ(after[r][c], before[r][c]) << "row " << gr << " column " << gc << " changed unseen";
    }
  Shot(s, "refused-entry");
}

INSTANTIATE_TEST_SUITE_P(Rows, RefusedEntryJourney, ::testing::Values(RefusedMove{5, 12}, RefusedMove{8, 14}),
                         [](const auto& info) {
                           return "Row" + std::to_string(info.param.from - 2) + "To" + std::to_string(info.param.to - 2);
                         });

namespace {

// Every cell and row height below the header, as the worksheet holds them.
std::vector<std::vector<std::string>> WholeGrid(const frmOrvaneDataSheet& s) {
  const auto& g = s.Ctl<forms::Grid>("fgData");
  std::vector<std::vector<std::string>> v;
  for (int r = g.FixedRows(); r < g.Rows(); ++r) {
    v.emplace_back();
    for (int c = 0; c < g.Cols(); ++c) v.back().push_back(g.TextMatrix(r, c));
    v.back().push_back(std::to_string(g.RowHeight(r)));
  }
  return v;
}

}  // namespace

// Delete Row(s) on the opened (locked) sample is refused with a word why; unlocked, it deletes,
// the count box and the status bar agree, and Edit > Undo or Ctrl+U gives back exactly the rows
// deleted. Undo is not offered before there is something to undo.
TEST_F(EditingJourney, DeletedRowsComeBackWholeWithUndo) {
  frmOrvaneDataSheet& s = StartOnSample(Sample());
  EXPECT_FALSE(MenuEntries({"Edit"}).contains("Undo")) << "Undo offered right after opening";
  const auto opened = WholeGrid(s);
  ClickCell(s, "fgData", kRow003, colId);
  QString refusal;
  OnModal("Delete Row(s)", [&](QWidget* w) {
    refusal = w->findChild<QLabel*>("qt_msgbox_label") ? w->findChild<QLabel*>("qt_msgbox_label")->text() : "?";
    ClickButton(w, "OK");
  });
  ChooseMenu({"Edit", "Delete Row(s)"});
  EXPECT_EQ(PendingModals(), 0u) << "the locked file deleted without a word";
  EXPECT_TRUE(refusal.contains("locked")) << refusal.toStdString();
  EXPECT_EQ(WholeGrid(s), opened) << "a locked file lost a row";
  EXPECT_EQ(Text(s, "txtValidData", 1), "38");
  EXPECT_FALSE(MenuEntries({"Edit"}).contains("Undo"));

  ChooseMenu({"Edit", "UnLock File"});
  const auto unlocked = WholeGrid(s);
  for (const bool shortcut : {false, true}) {
    SCOPED_TRACE(shortcut ? "Ctrl+U" : "Edit > Undo");
    ClickCell(s, "fgData", kRow003, colId);
    ChooseMenu({"Edit", "Delete Row(s)"});
    ASSERT_EQ(Text(s, "txtValidData", 1), "37");
    EXPECT_EQ(s.sbrDataSheet().PanelText(3), "Data:  37");
    EXPECT_NE(CellText(s, "fgData", kRow003, colId), "003");
    ASSERT_TRUE(MenuEntries({"Edit"}).contains("Undo"));
    if (shortcut) {
      // The key goes to the frame's window, active as the user's click left it.
      QWidget* top = Table(s, "fgData")->window();
      top->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(top));
      Key(Qt::Key_U, Qt::ControlModifier, Table(s, "fgData"));
    }
    else
      ChooseMenu({"Edit", "Undo"});
    EXPECT_EQ(WholeGrid(s), unlocked) << "Undo did not give back exactly the deleted row";
    EXPECT_EQ(CellText(s, "fgData", kRow003, colId), "003");
    EXPECT_EQ(CellText(s, "fgData", kRow004, colId), "004");
    EXPECT_EQ(Text(s, "txtValidData", 1), "38");
    EXPECT_EQ(s.sbrDataSheet().PanelText(3), "Data:  38");
    EXPECT_FALSE(MenuEntries({"Edit"}).contains("Undo"));
  }
}
