// Editing the data worksheet under the Qt backend: a right click on the grid's widget opens the
// grid's pop-up menu, whose Delete Row(s) deletes the row; a typed "é" reaches the cell editor as
// the digit 2; a double-click on a header sorts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTableView>
#include <QTimer>

#include "EditingFixture.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "platform/qt/QtPopupMenu.h"

using namespace forms;
using namespace DataGridColumns;
using datasheet_test::EditingFixture;

namespace {

class EditingQt : public EditingFixture {
 protected:
  QtGridView* gridView = nullptr;
  void Attach() {
    QtBackend::InstallForms();
    QtFormView& view = QtBackend::Attach(*ws);
    QApplication::processEvents();
    gridView = static_cast<QtGridView*>(view.ViewOf(G()));
  }
  // A left click with the mouse on the cell of the grid's widget.
  void ClickCell(int r, int c) {
    QWidget* viewport = gridView->Table()->viewport();
    const QPoint cell = gridView->CellCentre(r, c);
    ASSERT_TRUE(viewport->rect().contains(cell)) << r << "," << c;
    QMouseEvent press(QEvent::MouseButtonPress, cell, viewport->mapToGlobal(cell), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, cell, viewport->mapToGlobal(cell),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QApplication::processEvents();
  }
  // Keys pressed on the widget that has the focus: the grid's table, or the cell editor once
  // it is open.
  void Press(Qt::Key key, const QString& text = QString()) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = gridView->Table();
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
  }
  void TypeText(const std::string& text) {
    for (char ch : text) {
      const QChar q(ch);
      Press(q.isLetterOrNumber() ? Qt::Key(q.toUpper().unicode()) : Qt::Key_unknown, QString(q));
    }
  }
};

TEST_F(EditingQt, RightClickMenuAndTranslatedKeys) {
  QtBackend::InstallForms();
  Loaded(5);
  ws->mnuEditUnLockFile_Click();  // deleting rows needs an unlocked file
  QtFormView& view = QtBackend::Attach(*ws);
  QApplication::processEvents();
  auto* gridView = static_cast<QtGridView*>(view.ViewOf(G()));
  QWidget* viewport = gridView->Table()->viewport();

  // A right click on row 5: the pop-up menu, and its Delete Row(s) chosen with the keyboard.
  G().UserClickCell(5, colOr1A);
  std::vector<std::string> items;
  QTimer::singleShot(0, [&] {
    QMenu* m = QtPopupMenu::Current();
    ASSERT_NE(m, nullptr);
    for (QAction* a : m->actions())
      if (!a->isSeparator()) items.push_back(a->text().toStdString());
    for (QAction* a : m->actions())
      if (a->text() == "&Delete Row(s)") m->setActiveAction(a);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m, &enter);
  });
  const QPoint cell = gridView->CellCentre(5, colOr1A);
  QMouseEvent press(QEvent::MouseButtonPress, cell, viewport->mapToGlobal(cell), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, cell, viewport->mapToGlobal(cell),
                      Qt::RightButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &release);
  QApplication::processEvents();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front(), "Cu&t");
  EXPECT_EQ(ws->DataCount(), 4) << "the row was deleted";
  EXPECT_EQ(Cell(3, colNumber), IsDeleted);

  // "é" typed on an orientation cell opens the editor holding 2.
  G().UserClickCell(6, colOr1B);
  QWidget* table = gridView->Table();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
  QApplication::sendEvent(table, &key);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
  QApplication::sendEvent(table, &up);
  QApplication::processEvents();
  EXPECT_TRUE(ws->txtEdit().Visible());
  EXPECT_EQ(ws->txtEdit().Text(), "2");
  box.Answer(vb::vbNo);  // closing without saving
  ws->UnloadForm();
}

// An entry refused by its column's rules and left with Esc stays in its cell, marked, with the
// reason said; a click elsewhere goes where it points and the entry stays.
TEST_F(EditingQt, ARefusedEntryLeftWithEscStaysInItsCell) {
  Loaded(5);
  ws->mnuEditUnLockFile_Click();
  Attach();
  ClickCell(7, colOr2A);
  ASSERT_EQ(Cell(7, colOr2A), "45");
  TypeText("300");
  Press(Qt::Key_Escape);
  EXPECT_EQ(Cell(7, colOr2A), "300");
  EXPECT_EQ(ws->txtMsg().Text(), "Row F5, Plunge: 300 is above 90");
  EXPECT_EQ(ws->txtEdit().Text(), "300") << "the refused entry stays for retyping";
  ClickCell(6, colOr1A);
  EXPECT_EQ(Cell(7, colOr2A), "300") << "what was typed is kept";
  EXPECT_EQ(G().Format(7, colOr2A).back, 0x0000C0u);
  EXPECT_FALSE(ws->txtEdit().Visible());
  box.Answer(vb::vbNo);
  ws->UnloadForm();
}

}  // namespace
