// The data worksheet's grid handlers under the Qt backend: a row typed with real key events on
// the grid's and the cell editor's widgets gives the same cells and cursor as the same keys given
// to the control model alone; the editor's widget lies over its cell; Tab and Shift+Tab on the
// grid's widget reach the focus-trap boxes, which move the cursor and hand the focus back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QWidget>

#include <cctype>
#include <string>
#include <vector>

#include "FakeDataSheetFrame.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

namespace {

// The worksheet loaded as the main frame loads it, and the grid controller its load wired.
cFlexGridInterface& LoadedController(frmOrvaneDataSheet& ws) {
  forms::Load(ws);
  return *ws.FlexGridInterface();
}

using namespace DataGridColumns;

// The entries of a fault, typed from column 1 of the first row, each ended with Right.
const std::vector<std::string> kFaultEntries = {"F1", "11", "1", "60", "005", "60", "005", "N"};

struct Worksheet {
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings{store};
  ScopedDecimalSeparator sep{","};
  FakeDataSheetFrame frame;
  frmOrvaneDataSheet ws{&frame};
  cFlexGridInterface& fi = LoadedController(ws);
  forms::Grid& g = ws.fgData();

  Worksheet() {
    fi.FooterRows(kFooterRows);
    fi.FileUnlocked(true);
    fi.DataRowValidation(true);
    fi.HalfDiederAngleNeof(30);
    for (int i = 1; i <= 14; ++i) {
      fi.DefaultValues(i, FactoryDefaultValue(i));
      ws.DefaultValues(i, FactoryDefaultValue(i));
    }
    forms::Toolbar& bar = ws.tbrDataSheet();
    bar.ButtonValue(bar.ButtonIndex("UnlockFile"), 1);
  }
  std::vector<std::string> Row3() const {
    std::vector<std::string> cells;
    for (int c = 0; c < g.Cols(); ++c) cells.push_back(g.TextMatrix(3, c));
    return cells;
  }
};

QWidget* WidgetOf(forms::Control& c) { return QtBackend::ViewOf(*c.Parent())->ViewOf(c)->Widget(); }

void SendKey(QWidget* w, Qt::Key key, const QString& text = QString(),
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
  QApplication::processEvents();
}

Qt::Key KeyOf(QChar ch) {
  return ch.isLetterOrNumber() ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
}

TEST(DataSheetGridQt, ARowTypedWithKeyEventsMatchesTheModelRun) {
  // The model alone.
  Worksheet model;
  model.ws.Visible(true);
  model.g.SetFocus();
  model.g.Col(1);
  for (const std::string& entry : kFaultEntries) {
    const unsigned char first = static_cast<unsigned char>(entry[0]);
    model.g.UserKey(std::toupper(first), 0, first);
    model.ws.txtEdit().UserType(entry.substr(1));
    model.ws.txtEdit().UserKeyDown(forms::vbKeyRight);
  }
  ASSERT_EQ(model.g.TextMatrix(3, colRowState), RowStateValid);

  // The same keys as Qt key events on the widgets.
  QtBackend::InstallForms();
  Worksheet s;
  s.ws.Show();
  QtFormView& view = QtBackend::Attach(s.ws);
  QApplication::processEvents();
  s.g.SetFocus();
  s.g.Col(1);
  QWidget* grid = WidgetOf(s.g);
  QWidget* editor = WidgetOf(s.ws.txtEdit());
  auto* gridView = static_cast<QtGridView*>(view.ViewOf(s.g));
  bool checkedPlace = false;
  for (const std::string& entry : kFaultEntries) {
    const QString text = QString::fromStdString(entry);
    SendKey(grid, KeyOf(text[0]), text.left(1));
    ASSERT_TRUE(s.ws.txtEdit().Visible()) << entry;
    if (!checkedPlace) {
      // The editor's widget is shown over the current cell of the grid's widget.
      ASSERT_TRUE(editor->isVisibleTo(view.Canvas()));
      const QPoint centre = gridView->Table()->viewport()->mapTo(
          view.Canvas(), gridView->CellCentre(s.g.Row(), s.g.Col()));
      EXPECT_TRUE(editor->geometry().contains(centre))
          << "editor at " << editor->geometry().x() << "," << editor->geometry().y()
          << " cell centre at " << centre.x() << "," << centre.y();
      checkedPlace = true;
    }
    for (int i = 1; i < text.size(); ++i) SendKey(editor, KeyOf(text[i]), text.mid(i, 1));
    SendKey(editor, Qt::Key_Right);
  }
  EXPECT_EQ(s.Row3(), model.Row3());
  EXPECT_EQ(s.g.Row(), model.g.Row());
  EXPECT_EQ(s.g.Col(), model.g.Col());
  EXPECT_FALSE(editor->isVisibleTo(view.Canvas()));

  // Tab on the grid reaches the trap after it: one cell right, the focus back on the grid;
  // Shift+Tab reaches the trap before it: one cell back.
  std::vector<std::string> traps;
  for (const char* name : {"txtAfterFgData", "txtBeforeFgData"}) {
    auto& box = s.ws.Ctl<forms::TextBox>(name);
    auto handler = box.GotFocus;
    box.GotFocus = [&traps, name, handler] {
      traps.push_back(name);
      if (handler) handler();
    };
  }
  const int col = s.g.Col();
  SendKey(grid, Qt::Key_Tab);
  EXPECT_EQ(traps, std::vector<std::string>{"txtAfterFgData"});
  EXPECT_EQ(s.g.Col(), col + 1);
  EXPECT_EQ(s.ws.ActiveControl(), &static_cast<forms::Control&>(s.g));
  SendKey(grid, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
  EXPECT_EQ(traps, (std::vector<std::string>{"txtAfterFgData", "txtBeforeFgData"}));
  EXPECT_EQ(s.g.Col(), col);
  EXPECT_EQ(s.ws.ActiveControl(), &static_cast<forms::Control&>(s.g));
  s.ws.UnloadForm();
}

}  // namespace
