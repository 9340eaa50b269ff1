// The Qt backend: a form rendered as widgets, driven with Qt mouse and key events, raises the
// same model events as the same form driven through the model alone.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTabBar>
#include <QTreeWidget>
#include <QTimer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridCorner.h"
#include "platform/qt/QtGridModel.h"
#include "platform/qt/QtGridView.h"
#include "platform/qt/QtPrinter.h"
#include "support/CaptionFit.h"
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <sys/mman.h>
#include <unistd.h>

#include <new>

using namespace forms;

namespace {

using Log = std::vector<std::string>;

// A small dialog with one control of each common kind; every event is logged.
struct SmallForm : Form {
  // The controls are created in the order of these members, as each reference is bound by its own
  // Add call.
  Label& lblName = Add<Label>("lblName");
  TextBox& txtName = Add<TextBox>("txtName");
  CheckBox& chkKeep = Add<CheckBox>("chkKeep");
  // The two option buttons share a name and differ by index, which the log shows as "optMode(0)"
  // and "optMode(1)".
  OptionButton& optA = Add<OptionButton>("optMode", 0);
  OptionButton& optB = Add<OptionButton>("optMode", 1);
  ListBox& lstItems = Add<ListBox>("lstItems");
  CommandButton& cmdOK = Add<CommandButton>("cmdOK");
  Log log;

  SmallForm() : Form("frmSmall") {
    Caption("Small");
    Move(0, 0, 6000, 5000);
    lblName.Move(120, 120, 1200, 300);
    lblName.Caption("Name");
    txtName.Move(1440, 120, 2400, 330);
    chkKeep.Move(120, 600, 2000, 300);
    chkKeep.Caption("Keep");
    optA.Move(120, 1000, 1500, 300);
    optB.Move(1800, 1000, 1500, 300);
    lstItems.Move(120, 1500, 2400, 1500);
    for (const char* s : {"one", "two", "three"}) lstItems.AddItem(s);
    cmdOK.Move(3000, 3500, 1200, 400);
    cmdOK.Caption("OK");
    // A Return pressed in the text box goes to the default button, which the scenario relies on.
    cmdOK.Default(true);
    // Wires the handlers last, so filling and placing the controls leaves no trace in the log.
    for (Control* c : Controls()) Wire(*c);
  }

  // Attaches logging handlers that write to the one log of the form, so the order of events across
  // controls is kept and two forms can be compared by their logs alone.
  void Wire(Control& c) {
    // Controls outside an array have a negative index and get the bare name, as in "cmdOK ". The
    // handlers copy this string because it ends with the call.
    const std::string n = c.Name() + (c.Index() >= 0 ? "(" + std::to_string(c.Index()) + ")" : "") + " ";
    c.GotFocus = [this, n] { log.push_back(n + "GotFocus"); };
    c.LostFocus = [this, n] { log.push_back(n + "LostFocus"); };
    c.MouseDown = [this, n](int b, int, float, float) { log.push_back(n + "MouseDown " + std::to_string(b)); };
    c.MouseUp = [this, n](int b, int, float, float) { log.push_back(n + "MouseUp " + std::to_string(b)); };
    c.KeyDown = [this, n](int& k, int s) { log.push_back(n + "KeyDown " + std::to_string(k) + "," + std::to_string(s)); };
    c.KeyPress = [this, n](int& a) { log.push_back(n + "KeyPress " + std::to_string(a)); };
    c.KeyUp = [this, n](int& k, int) { log.push_back(n + "KeyUp " + std::to_string(k)); };
    // Reads the state while the handler runs, so the log also shows whether the value had changed
    // before Click was raised. Controls without such a state log a plain "Click".
    c.Click = [this, n, &c] {
      std::string v;
      if (auto* chk = dynamic_cast<CheckBox*>(&c)) v = " " + std::to_string(chk->Value());
      if (auto* opt = dynamic_cast<OptionButton*>(&c)) v = opt->Value() ? " on" : " off";
      if (auto* lst = dynamic_cast<ListBox*>(&c)) v = " " + std::to_string(lst->ListIndex());
      log.push_back(n + "Click" + v);
    };
    if (auto* t = dynamic_cast<TextBox*>(&c)) t->Change = [this, t] { log.push_back("Change " + t->Text()); };
  }
};

// How a person acts on a form: through the model, or through the widgets.
struct Driver {
  virtual ~Driver() = default;
  virtual void Click(Control& c) = 0;
  virtual void ClickItem(ListBox& l, int i) = 0;
  virtual void Type(TextBox& t, const std::string& text) = 0;
  // Carries the same key twice: as a key code with its character for the model, and as a Qt key
  // with its text for the widgets. Each driver uses its own half, so both must name the same key,
  // as vbKeyBack with 8 and Key_Backspace with "\b" do.
  virtual void Key(Control& c, int vbKey, Qt::Key qtKey, int ascii, const QString& text) = 0;
};

// Calls the model's user actions directly, without a view; its log is what the widgets are
// measured against.
struct ModelDriver : Driver {
  void Click(Control& c) override {
    if (dynamic_cast<TextBox*>(&c)) {  // a text box keeps the press and release apart
      c.UserMouseDown(vbLeftButton, 0, 10, 10);
      c.UserMouseUp(vbLeftButton, 0, 10, 10);
      // Calls the Click handler by hand after the press and release, so that the log has the same
      // three mouse events as a click on the widget.
      c.Click();
      return;
    }
    c.UserClick();
  }
  void ClickItem(ListBox& l, int i) override { l.UserSelect(i); }
  void Type(TextBox& t, const std::string& text) override { t.UserType(text); }
  void Key(Control& c, int vbKey, Qt::Key, int ascii, const QString&) override { c.UserKey(vbKey, 0, ascii); }
};

// Sends events with sendEvent, which returns after the widget has handled them. The model's log is
// therefore up to date after each step without running an event loop.
struct QtDriver : Driver {
  // Goes from the control to its form, from there to the form's view and on to the widget. The
  // form must have a view by then, since neither result is checked for null.
  static QWidget* W(Control& c) {
    QtFormView* v = QtBackend::ViewOf(*c.Parent());
    return v->ViewOf(c)->Widget();
  }
  static void Press(QWidget* w, QPoint p) {
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The release names the left button as its cause but reports no buttons held, as Qt does once
    // the last button is up.
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
  void Click(Control& c) override {
    QWidget* w = W(c);
    Press(w, w->rect().center());
  }
  void ClickItem(ListBox& l, int i) override {
    auto* list = static_cast<QListWidget*>(W(l));
    // A list widget takes mouse events on its viewport, and visualItemRect is given in the
    // viewport's coordinates, so both must be used together.
    Press(list->viewport(), list->visualItemRect(list->item(i)).center());
  }
  void Type(TextBox& t, const std::string& text) override {
    for (QChar ch : QString::fromStdString(text)) {
      // Qt's key codes for A to Z equal the capital letters' codes, so "a" is sent as Key_A with
      // the text "a". A letter such as "é" goes out as an unknown key and is carried by its text
      // alone.
      const Qt::Key k = ch.isLetter() && ch.unicode() < 128 ? Qt::Key(ch.toUpper().unicode()) : Qt::Key_unknown;
      Send(W(t), k, QString(ch));
    }
  }
  void Key(Control& c, int, Qt::Key qtKey, int, const QString& text) override { Send(W(c), qtKey, text); }
  static void Send(QWidget* w, Qt::Key k, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
  }
};

// Acts on each kind of control, in the same order for both drivers. The check box is clicked twice
// and ends unchecked; the text goes "ab", "a", "aé". Return is sent to the text box after the
// check box was clicked, so the scenario also covers focus moving back and forth.
void Scenario(SmallForm& f, Driver& d) {
  d.Click(f.chkKeep);
  d.Click(f.optB);
  d.Click(f.lblName);
  d.Click(f.txtName);
  d.Type(f.txtName, "ab");
  d.Key(f.txtName, vbKeyBack, Qt::Key_Backspace, 8, "\b");
  d.Type(f.txtName, "é");
  d.ClickItem(f.lstItems, 2);
  d.Click(f.chkKeep);
  d.Key(f.txtName, vbKeyReturn, Qt::Key_Return, 13, "\r");
  d.Click(f.cmdOK);
}

class QtBackendTest : public ::testing::Test {
 protected:
  // Runs before each test, so the forms that are shown there already have Qt behind them.
  void SetUp() override { QtBackend::InstallForms(); }
};

// Plays one scenario on two equal forms, first through the model and then through real widget
// events, and requires identical logs. The final values are checked as well, since equal logs
// alone would not show that the state is right.
TEST_F(QtBackendTest, WidgetsDrivenByTheUserRaiseTheSameEventsAsTheModel) {
  SmallForm model;
  model.Show();
  ModelDriver md;
  Scenario(model, md);

  SmallForm shown;
  shown.Show();
  QtBackend::Attach(shown);
  QtDriver qd;
  Scenario(shown, qd);

  EXPECT_EQ(shown.log, model.log);
  // Guards against a pass by two empty or very short logs, which would also be equal.
  EXPECT_GT(model.log.size(), 20u);
  EXPECT_EQ(shown.txtName.Text(), "aé");
  EXPECT_EQ(shown.chkKeep.Value(), vbUnchecked);
  EXPECT_TRUE(shown.optB.Value());
  EXPECT_EQ(shown.lstItems.ListIndex(), 2);
  model.UnloadForm();
  shown.UnloadForm();
}

TEST_F(QtBackendTest, WidgetsSitAtTheirTwipsPositionsAndMirrorCodeChangesQuietly) {
  SmallForm f;
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  QWidget* txt = view.ViewOf(f.txtName)->Widget();
  // Positions are in twips and widgets in pixels. At 15 twips a pixel, left 1440 becomes 96 and
  // height 330 becomes 22; reading the factor keeps the test valid at other resolutions.
  const double tpp = QtBackend::TwipsPerPixel();
  EXPECT_EQ(txt->geometry(), QRect(std::lround(1440 / tpp), std::lround(120 / tpp), std::lround(2400 / tpp),
                                   std::lround(330 / tpp)));
  EXPECT_TRUE(view.Window()->isVisible());
  EXPECT_EQ(view.Window()->windowTitle(), "Small");

  // Removes what showing the form logged, so the comparison below sees just the four changes from
  // code.
  f.log.clear();
  f.txtName.Text("set by code");
  f.chkKeep.Value(vbChecked);
  f.optA.Value(true);
  f.lstItems.ListIndex(1);
  // Each code change raised its one model event and nothing came back from the widgets.
  EXPECT_EQ(f.log, (Log{"Change set by code", "chkKeep Click 1", "optMode(0) Click on", "lstItems Click 1"}));
  EXPECT_EQ(static_cast<QLineEdit*>(txt)->text(), "set by code");
  EXPECT_EQ(static_cast<QCheckBox*>(view.ViewOf(f.chkKeep)->Widget())->checkState(), Qt::Checked);
  EXPECT_EQ(static_cast<QListWidget*>(view.ViewOf(f.lstItems)->Widget())->currentRow(), 1);

  f.cmdOK.Caption("Apply");
  f.txtName.Visible(false);
  f.cmdOK.Enabled(false);
  EXPECT_EQ(static_cast<QPushButton*>(view.ViewOf(f.cmdOK)->Widget())->text(), "Apply");
  EXPECT_FALSE(txt->isVisible());
  EXPECT_FALSE(view.ViewOf(f.cmdOK)->Widget()->isEnabled());
  // A disabled button takes no click from the screen either.
  f.log.clear();
  // The event goes straight to the widget, so it is the disabled widget itself that has to ignore
  // it.
  QtDriver().Click(f.cmdOK);
  EXPECT_TRUE(f.log.empty());
  f.UnloadForm();
  // The view can still be asked after the unload; its window is hidden by then.
  EXPECT_FALSE(view.Window()->isVisible());
}

// A progress bar shows its value as a share of its range, whichever of value, minimum and maximum
// code sets, and a value set back in steps too small to show leaves the bar as it was.
TEST_F(QtBackendTest, AProgressBarShowsItsValueInItsRange) {
  struct ProgressForm : Form {
    forms::ProgressBar& pgb = Add<forms::ProgressBar>("pgbProgress", 6);
    ProgressForm() : Form("frmProgress") {
      Move(0, 0, 4000, 2000);
      pgb.Move(120, 120, 3000, 300);
    }
  } f;
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  auto* bar = qobject_cast<QProgressBar*>(view.ViewOf(f.pgb)->Widget());
  ASSERT_NE(bar, nullptr);
  // The expected positions are fractions of the bar's own maximum, so the test does not depend on
  // how finely the bar divides its range.
  const int full = bar->maximum();
  ASSERT_GT(full, 0);
  // The range has not been set yet and runs from 0 to 100, so 25 is a quarter of it.
  f.pgb.Value(25);
  EXPECT_EQ(bar->value(), full / 4);
  f.pgb.Max(50);  // the same value is half the new range
  EXPECT_EQ(bar->value(), full / 2);
  f.pgb.Min(40);
  // With the range now 40 to 50, the value 45 is (45 - 40) / 10, one half.
  f.pgb.Value(45);
  EXPECT_EQ(bar->value(), full / 2);
  f.pgb.Value(50);
  EXPECT_EQ(bar->value(), full);
  // Goes down in 40 steps of 0.00001 to about 49.9996. In a range of 10 that is 0.004 percent, too
  // little to show, so the bar has to stay full even after many such steps.
  for (int i = 1; i <= 40; ++i) f.pgb.Value(50.0f - static_cast<float>(i) * 1e-5f);
  EXPECT_EQ(bar->value(), full);
  // Here (49 - 40) / 10 gives nine tenths: a step large enough to show does move the bar.
  f.pgb.Value(49);
  EXPECT_EQ(bar->value(), full * 9 / 10);
  f.pgb.Value(0);  // below the range: its start
  EXPECT_EQ(bar->value(), 0);
  f.UnloadForm();
}

TEST_F(QtBackendTest, TheCloseBoxAsksQueryUnloadWhichCanCancel) {
  Form f("frmClose");
  int asked = 0;
  bool cancel = true;
  // The handler answers through its first argument: nonzero keeps the form loaded. The mode tells
  // it that the window's close box asked, not code.
  f.QueryUnload = [&](int& c, int mode) {
    ++asked;
    EXPECT_EQ(mode, vbFormControlMenu);
    c = cancel ? 1 : 0;
  };
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  // close() delivers its event before it returns, so the count and the form's state can be checked
  // on the next lines without running a loop.
  view.Window()->close();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_TRUE(view.Window()->isVisible());
  cancel = false;
  // The same window is closed again, which shows that the refusal left it working.
  view.Window()->close();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_FALSE(view.Window()->isVisible());
}

TEST_F(QtBackendTest, AModalFormRunsItsOwnLoopAndReturnsItsAnswer) {
  struct Ask : Form {
    TextBox& txt = Add<TextBox>("txtValue");
    CommandButton& ok = Add<CommandButton>("cmdOK");
    std::string answer;
    Ask() : Form("frmAsk") {
      ok.Default(true);
      // The answer is copied before Hide, which ends the modal loop and lets Show return to the
      // caller.
      ok.Click = [this] {
        answer = txt.Text();
        Hide();
      };
    }
  } dlg;
  // Must be queued before the modal Show, which does not return until the form is hidden. The
  // timer fires inside that loop and plays the user; without its Return key nothing would press OK
  // and the test would wait forever.
  QTimer::singleShot(0, [&] {
    QtDriver d;
    EXPECT_TRUE(dlg.IsModal());
    d.Type(dlg.txt, "42");
    d.Key(dlg.txt, vbKeyReturn, Qt::Key_Return, 13, "\r");
  });
  // Attach is not called for this form; the driver in the timer finds its view because the modal
  // Show has made one.
  dlg.Show(vbModal);
  EXPECT_EQ(dlg.answer, "42");
  EXPECT_FALSE(dlg.Visible());
  dlg.UnloadForm();
}

TEST_F(QtBackendTest, GridClicksAndArrowKeysMatchTheModel) {
  struct GridForm : Form {
    Grid& grd = Add<Grid>("grdData");
    Log log;
    GridForm() : Form("frmGrid") {
      Move(0, 0, 9000, 6000);
      grd.Move(0, 0, 8000, 5000);
      grd.Rows(40);
      grd.Cols(6);
      // Each text names its own cell, as in "2:3", so a wrong row or column shows up directly in a
      // failed comparison.
      for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 6; ++c) grd.TextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
      grd.RowHeight(3, 0);  // hidden
      grd.EnterCell = [this] { log.push_back("EnterCell " + Pos()); };
      grd.LeaveCell = [this] { log.push_back("LeaveCell " + Pos()); };
      grd.RowColChange = [this] { log.push_back("RowColChange"); };
      grd.SelChange = [this] { log.push_back("SelChange " + std::to_string(grd.RowSel()) + "," + std::to_string(grd.ColSel())); };
      grd.MouseDown = [this](int, int, float, float) { log.push_back("MouseDown"); };
      grd.MouseUp = [this](int, int, float, float) { log.push_back("MouseUp"); };
      grd.Click = [this] { log.push_back("Click"); };
      grd.KeyDown = [this](int& k, int) { log.push_back("KeyDown " + std::to_string(k) + " at " + Pos()); };
      grd.KeyUp = [this](int& k, int) { log.push_back("KeyUp " + std::to_string(k)); };
    }
    // Read when an event is raised, so the log also records whether the current cell had already
    // moved at that moment.
    std::string Pos() const { return std::to_string(grd.Row()) + "," + std::to_string(grd.Col()); }
  };
  GridForm model;
  model.Show();
  // Produces the expected log: a click on 2,3, then Down to 4,3 past the hidden row, then Right to
  // 4,4.
  model.grd.UserClickCell(2, 3);
  model.grd.UserKey(vbKeyDown);  // skips the hidden row 3
  model.grd.UserKey(vbKeyRight);

  GridForm shown;
  shown.Show();
  QtFormView& view = QtBackend::Attach(shown);
  auto* gv = static_cast<QtGridView*>(view.ViewOf(shown.grd));
  QTableView* table = gv->Table();
  // The table holds only the scrolling cells, and this grid has one fixed row and one fixed
  // column. Grid row 3 is therefore table row 2, and table cell 1,2 is grid cell 2,3; row 0 of the
  // grid appears as the horizontal header.
  EXPECT_TRUE(table->isRowHidden(3 - 1));
  EXPECT_EQ(table->model()->data(table->model()->index(1, 2)).toString(), "2:3");
  EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString(), "0:3");
  // The press goes to the viewport, where the cells are, but the keys go to the table, which takes
  // the keyboard.
  QtDriver::Press(table->viewport(), gv->CellCentre(2, 3));
  QtDriver::Send(table, Qt::Key_Down, "");
  QtDriver::Send(table, Qt::Key_Right, "");
  EXPECT_EQ(shown.log, model.log);
  EXPECT_EQ(shown.grd.Row(), 4);
  EXPECT_EQ(shown.grd.Col(), 4);
  // The current selection is drawn by the model's colours; a text set from code shows at once.
  shown.grd.TextMatrix(4, 4, "new");
  EXPECT_EQ(table->model()->data(table->model()->index(3, 3)).toString(), "new");
  // Scrolling from code moves the view, and the view's scroll moves the grid.
  shown.grd.TopRow(20);
  // rowAt(0) gives the first table row in view; adding the one fixed row turns it into a grid row.
  EXPECT_EQ(table->rowAt(0) + 1, 20);
  shown.log.clear();
  // The scroll bar counts in rows here, so five less moves the top row from 20 to 15.
  table->verticalScrollBar()->setValue(table->verticalScrollBar()->value() - 5);
  EXPECT_EQ(shown.grd.TopRow(), 15);
  model.UnloadForm();
  shown.UnloadForm();
}

TEST_F(QtBackendTest, GridKeepsEveryFixedRowAndColumnInPlaceWhileScrolling) {
  Form f("frmSheet");
  Grid& grd = f.Add<Grid>("grdSheet");
  f.Move(0, 0, 9000, 6000);
  grd.Move(0, 0, 8000, 5000);
  grd.Rows(60);
  grd.Cols(12);
  // Three fixed rows and two fixed columns leave 57 of the 60 rows and 10 of the 12 columns as
  // table cells; the first of them is grid cell 3:2.
  grd.FixedRows(3);
  grd.FixedCols(2);
  // An uneven height and width make the bands differ in size, so a hit test that assumed equal
  // bands would pick the wrong one.
  grd.RowHeight(1, 400);  // header rows of their own heights
  grd.ColWidth(1, 600);
  for (int r = 0; r < 60; ++r)
    for (int c = 0; c < 12; ++c) grd.TextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  auto* gv = static_cast<QtGridView*>(view.ViewOf(grd));
  QTableView* table = gv->Table();
  QAbstractItemModel* m = table->model();
  ASSERT_EQ(m->rowCount(), 57);  // only the scrolling rows and columns are cells
  ASSERT_EQ(m->columnCount(), 10);
  EXPECT_EQ(m->data(m->index(0, 0)).toString(), "3:2");

  grd.TopRow(20);
  grd.LeftCol(5);
  // The table's rows and columns no longer match the grid's numbers, so the model translates them:
  // the first table row in view has to be grid row 20, and the first column grid column 5.
  ASSERT_EQ(gv->Model()->GridRow(table->rowAt(0)), 20);
  ASSERT_EQ(gv->Model()->GridCol(table->columnAt(0)), 5);
  QHeaderView* hh = table->horizontalHeader();
  QHeaderView* vh = table->verticalHeader();
  const int px0 = QtBackend::ToPixels(Grid::kDefaultRowHeight), px1 = QtBackend::ToPixels(400);
  // The header is as tall as its three fixed rows together: the default height, the 400 twips of
  // row 1, and the default again.
  EXPECT_EQ(hh->height(), px0 + px1 + px0);
  EXPECT_EQ(vh->width(), QtBackend::ToPixels(grd.ColWidth(0)) + QtBackend::ToPixels(600));

  // A press on each band of the headers reaches the grid as that fixed row or column, next to
  // the scrolled cells.
  enum Where { kColumnHeader, kRowHeader, kCorner };
  struct Case {
    const char* what;
    Where where;
    QPoint at;  // in the header's (or corner's) viewport
    int row, col;
  };
  // Three pixels inside the section, clear of its border with the neighbour.
  const int colX = hh->sectionViewportPosition(table->columnAt(0)) + 3;  // grid column 5
  const int rowY = vh->sectionViewportPosition(table->rowAt(0)) + 3;     // grid row 20
  const int w0 = QtBackend::ToPixels(grd.ColWidth(0));
  // A press two pixels into a band must hit that band: row 1 starts at px0 and row 2 at px0 + px1,
  // while column 1 starts at w0. The scrolling direction stays at grid row 20 or column 5.
  const Case cases[] = {
      {"fixed row 0", kColumnHeader, {colX, 2}, 0, 5},
      {"fixed row 1", kColumnHeader, {colX, px0 + 2}, 1, 5},
      {"fixed row 2", kColumnHeader, {colX, px0 + px1 + 2}, 2, 5},
      {"fixed column 0", kRowHeader, {2, rowY}, 20, 0},
      {"fixed column 1", kRowHeader, {w0 + 2, rowY}, 20, 1},
      {"corner 0,0", kCorner, {2, 2}, 0, 0},
      {"corner 2,1", kCorner, {w0 + 2, px0 + px1 + 2}, 2, 1},
  };
  ASSERT_TRUE(gv->Corner()->isVisible());
  // The corner fills the space where the two headers meet, so its size must follow from both.
  EXPECT_EQ(gv->Corner()->size(), QSize(vh->width(), hh->height()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case's point is relative to its own target, so the target has to be chosen before the
    // point is mapped to the screen.
    QWidget* target = c.where == kColumnHeader ? hh->viewport() : c.where == kRowHeader ? vh->viewport() : gv->Corner();
    const QPoint at = c.at;
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    EXPECT_EQ(grd.MouseRow(), c.row);
    EXPECT_EQ(grd.MouseCol(), c.col);
  }
  // Each band shows its own fixed row's (or column's) texts.
  for (int band = 0; band < 3; ++band) {
    // Selects which fixed row the model's headerData answers for. The choice stays in the model
    // until it is changed, which is why the band is set back to 0 after the checks.
    gv->Model()->HeaderBand(Qt::Horizontal, band);
    EXPECT_EQ(m->headerData(table->columnAt(0), Qt::Horizontal).toString().toStdString(), std::to_string(band) + ":5");
  }
  gv->Model()->HeaderBand(Qt::Horizontal, 0);
  // The same for the fixed columns: band 1 of grid row 20 is the text "20:1".
  gv->Model()->HeaderBand(Qt::Vertical, 1);
  EXPECT_EQ(m->headerData(table->rowAt(0), Qt::Vertical).toString(), "20:1");
  gv->Model()->HeaderBand(Qt::Vertical, 0);
  // A text set in a fixed row from code reaches its band.
  grd.TextMatrix(2, 5, "units");
  gv->Model()->HeaderBand(Qt::Horizontal, 2);
  EXPECT_EQ(m->headerData(table->columnAt(0), Qt::Horizontal).toString(), "units");
  gv->Model()->HeaderBand(Qt::Horizontal, 0);
  f.UnloadForm();
}

TEST_F(QtBackendTest, ArrangeLaysOutTheMdiChildrenOnScreen) {
  Form frame("frmMain");
  frame.IsMDIForm(true);
  frame.Move(0, 0, 12000, 9000);
  Form a("frmA"), b("frmB"), c("frmC");
  int resized = 0;
  // The children get their parent before they are shown, and their Resize handlers count into one
  // shared counter.
  for (Form* child : {&a, &b, &c}) {
    child->MDIParent(&frame);
    child->Move(0, 0, 3000, 2000);
    child->Resize = [&] { ++resized; };
  }
  frame.Show();
  QtFormView& fv = QtBackend::Attach(frame);
  for (Form* child : {&a, &b, &c}) {
    child->Show();
    QtBackend::Attach(*child).Sync();
  }
  QCoreApplication::processEvents();
  QMdiArea* area = fv.MdiArea();
  ASSERT_NE(area, nullptr);
  const QRect r = area->viewport()->rect();
  // Makes sure that the area is large enough for the thirds below to be real sizes.
  ASSERT_GT(r.width(), 300);
  ASSERT_GT(r.height(), 300);
  // Reads the child's geometry within the area, which is what the expected rectangles are built
  // from.
  auto geo = [](Form& f) { return QtBackend::ViewOf(f)->Window()->geometry(); };
  // Each child shows at its model's size, the active one too.
  for (Form* f : {&a, &b, &c})
    EXPECT_EQ(geo(*f).size(), QSize(QtBackend::ToPixels(f->Width()), QtBackend::ToPixels(f->Height()))) << f->Name();

  // Tiled vertically the children stand side by side over the whole height, tiled horizontally
  // they are stacked over the whole width.
  resized = 0;
  frame.Arrange(vbTileVertical);
  for (auto [f, i] : {std::pair<Form*, int>{&a, 0}, {&b, 1}, {&c, 2}}) {
    SCOPED_TRACE(f->Name());
    // Each width is the difference of two rounded edges, so the tiles meet without a gap and fill
    // the area. For a width of 1000 the edges are 0, 333, 666 and 1000, which gives 333, 333 and
    // 334.
    EXPECT_EQ(geo(*f), QRect(r.width() * i / 3, 0, r.width() * (i + 1) / 3 - r.width() * i / 3, r.height()));
  }
  EXPECT_GT(resized, 0);  // the children hear of their new sizes
  frame.Arrange(vbTileHorizontal);
  for (auto [f, i] : {std::pair<Form*, int>{&a, 0}, {&b, 1}, {&c, 2}}) {
    SCOPED_TRACE(f->Name());
    // The same division applied to the height, from top to bottom in the order a, b, c.
    EXPECT_EQ(geo(*f), QRect(0, r.height() * i / 3, r.width(), r.height() * (i + 1) / 3 - r.height() * i / 3));
  }
  // Cascaded, each child sits lower and further right than the one before.
  frame.Arrange(vbCascade);
  EXPECT_LT(geo(a).top(), geo(b).top());
  EXPECT_LT(geo(b).top(), geo(c).top());
  EXPECT_LT(geo(a).left(), geo(b).left());
  EXPECT_LT(geo(b).left(), geo(c).left());
  // A minimized child goes to the bottom of the area.
  c.WindowState(vbMinimized);
  frame.Arrange(vbArrangeIcons);
  EXPECT_EQ(geo(c).left(), 0);
  // QRect::bottom() is the last pixel row inside a rectangle, so equal values mean that the child
  // touches the lower edge.
  EXPECT_EQ(geo(c).bottom(), r.bottom());
  // The children are unloaded before the frame that holds them.
  for (Form* child : {&a, &b, &c}) child->UnloadForm();
  frame.UnloadForm();
}

TEST_F(QtBackendTest, MdiFrameShowsTheActiveChildsMenus) {
  Form frame("frmMain");
  frame.IsMDIForm(true);
  Menu& fileMenu = frame.AddMenu("mnuFile", "&File");
  frame.AddMenu("mnuFileExit", "E&xit", &fileMenu);
  Form doc("frmDoc");
  doc.MDIParent(&frame);
  Menu& dataMenu = doc.AddMenu("mnuData", "&Data");
  Menu& sortItem = doc.AddMenu("mnuDataSort", "&Sort", &dataMenu);
  int sorted = 0;
  sortItem.Click = [&] { ++sorted; };
  Form plain("frmPlain");
  plain.MDIParent(&frame);
  frame.Show();
  QtFormView& fv = QtBackend::Attach(frame);
  ASSERT_NE(fv.MdiArea(), nullptr);
  // Reads the menu bar afresh on each call, because its actions change with the active child.
  auto titles = [&] {
    QStringList t;
    for (QAction* a : static_cast<QMainWindow*>(fv.Window())->menuBar()->actions()) t << a->text();
    return t;
  };
  EXPECT_EQ(titles(), QStringList{"&File"});
  doc.Show();
  QtFormView& dv = QtBackend::Attach(doc);
  dv.Sync();
  EXPECT_EQ(fv.MdiArea()->subWindowList().size(), 1);
  // The child's menus take the place of the frame's own and are not added to them.
  EXPECT_EQ(titles(), QStringList{"&Data"});
  plain.Show();
  QtBackend::Attach(plain).Sync();
  EXPECT_EQ(titles(), QStringList{"&File"});  // a child without menus shows the frame's
  // Choosing a menu item reaches the model.
  dv.ActionOf(sortItem)->trigger();
  // Runs what the trigger may have queued before the count is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(sorted, 1);
  sortItem.Checked(true);
  EXPECT_TRUE(dv.ActionOf(sortItem)->isChecked());
  // The Window menu lists the children; choosing one activates it.
  doc.Caption("Site A");
  plain.Caption("Site B");
  Menu& windowMenu = frame.AddMenu("mnuWindow", "&Window");
  windowMenu.WindowList(true);
  QCoreApplication::processEvents();  // the menus are rebuilt once the change is handled
  QAction* windowAction = fv.ActionOf(windowMenu);
  // The menu was added after the frame was attached, so its action exists only once the rebuild
  // above has run.
  ASSERT_NE(windowAction, nullptr);
  QMenu* list = windowAction->menu();
  ASSERT_NE(list, nullptr);
  // The entries are read after this signal, which Qt sends just before a menu opens; emitting it
  // by hand avoids opening a real popup.
  emit list->aboutToShow();
  QStringList entries;
  for (QAction* a : list->actions()) entries << a->text();
  EXPECT_EQ(entries, (QStringList{"&1 Site A", "&2 Site B"}));
  // Site B was shown last and is the active child, so the second entry carries the mark.
  EXPECT_TRUE(list->actions()[1]->isChecked());
  list->actions()[0]->trigger();
  EXPECT_EQ(frame.ActiveForm(), &doc);
  frame.UnloadForm();
}

// Room for one form on pages of its own that become unreadable once the form is destroyed: a
// later read of the form faults at once instead of reading freed memory unseen.
class UnreadableOnceGone {
 public:
  // The size is rounded up to whole pages because mprotect works on pages; a form sharing its page
  // with other data would take that data down with it.
  UnreadableOnceGone() : size_(Round(sizeof(Form))) {
    memory_ = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  }
  // Gives back the pages but does not run the form's destructor; Destroy has to be called first
  // for a form that was made.
  ~UnreadableOnceGone() {
    if (memory_ != MAP_FAILED) ::munmap(memory_, size_);
  }
  // Builds the form in the mapped pages, or gives null if the mapping failed. There is room for
  // one form, so a second call would build over the first.
  Form* Make(const std::string& name) { return memory_ == MAP_FAILED ? nullptr : new (memory_) Form(name); }
  void Destroy(Form* f) {
    // The destructor is called by hand because delete would try to free memory that did not come
    // from new. The pages are locked only after it has finished, as it still uses them.
    f->~Form();
    ::mprotect(memory_, size_, PROT_NONE);
  }

 private:
  // With pages of 4096 bytes, 5000 becomes (5000 + 4095) / 4096 = 2 pages, or 8192 bytes; an exact
  // multiple stays as it is.
  static std::size_t Round(std::size_t n) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (n + page - 1) / page * page;
  }
  std::size_t size_;
  void* memory_;
};

TEST_F(QtBackendTest, AFrameDestroyedWithAMenuUpdateOnItsWayIsNeverReadAgain) {
  UnreadableOnceGone room;
  Form* frame = room.Make("frmMain");
  // A failed mapping ends the test here, before the null pointer is used.
  ASSERT_NE(frame, nullptr);
  frame->IsMDIForm(true);
  Menu& fileMenu = frame->AddMenu("mnuFile", "&File");
  frame->AddMenu("mnuFileExit", "E&xit", &fileMenu);
  Form doc("frmDoc");
  doc.MDIParent(frame);
  Menu& dataMenu = doc.AddMenu("mnuData", "&Data");
  doc.AddMenu("mnuDataSort", "&Sort", &dataMenu);
  frame->Show();
  QtFormView& fv = QtBackend::Attach(*frame);
  // A QPointer turns null when its widget is deleted, which lets the test see the window go
  // without touching it.
  QPointer<QWidget> frameWindow = fv.Window();
  doc.Show();
  QtBackend::Attach(doc).Sync();
  // Clears the updates queued so far, so what is pending later comes from hiding the child.
  QCoreApplication::processEvents();
  // Hiding the child queues the frame's menu update; the frame goes before it arrives.
  doc.Hide();
  // Must come before the next run of the event loop; otherwise the update would be handled while
  // the frame still lived and the test would prove nothing.
  room.Destroy(frame);
  // The surviving child must have lost its link to the frame, and its own view must still work.
  EXPECT_EQ(QtBackend::ViewOf(doc)->Model().MDIParent(), nullptr);
  // Delivers the queued update. If it still read the frame, the locked pages would end the program
  // here.
  QCoreApplication::processEvents();
  // processEvents leaves deferred deletions alone, so these are sent explicitly before the window
  // is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frameWindow.isNull()) << "the destroyed frame's window stayed";
  doc.UnloadForm();
}

TEST_F(QtBackendTest, PictureBoxShowsItsSurfaceAndReportsMouseInScaleUnits) {
  Form f("frmPic");
  f.Move(0, 0, 6000, 6000);
  auto& pic = f.Add<PictureBox>("pctNet");
  pic.Move(0, 0, 1500, 1500);  // 100 x 100 pixels
  // Without a border, the widget's pixels are the surface's pixels, and the positions below need
  // no offset.
  pic.BorderStyle(0);
  std::vector<std::pair<float, float>> downs;
  pic.MouseDown = [&](int, int, float x, float y) { downs.emplace_back(x, y); };
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  // The scale runs from -1 to 1 across 100 pixels with y upwards, so a pixel is 0.02 units and the
  // line at y = 0 falls on pixel row 50.
  pic.Surface().Scale(-1, 1, 1, -1);
  pic.Surface().AutoRedraw(true);
  pic.Surface().Line(-1, 0, 1, 0, vb::vbRed);
  QWidget* w = view.ViewOf(pic)->Widget();
  const QImage shot = w->grab().toImage();
  EXPECT_EQ(shot.pixelColor(50, 50), QColor(Qt::red));
  EXPECT_NE(shot.pixelColor(50, 20), QColor(Qt::red));
  // Pixel 75,25 becomes x = -1 + 75 * 0.02 = 0.5 and y = 1 - 25 * 0.02 = 0.5. The unequal pixel
  // values would give a different y if the axis were not turned round.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(75, 25), w->mapToGlobal(QPointF(75, 25)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_FLOAT_EQ(downs[0].first, 0.5f);
  EXPECT_FLOAT_EQ(downs[0].second, 0.5f);
  f.UnloadForm();
}

TEST_F(QtBackendTest, TreeChecksFromTheUserRaiseNodeCheckAndCodeChecksDoNot) {
  Form f("frmTree");
  f.Move(0, 0, 6000, 6000);
  auto& tvw = f.Add<TreeView>("tvwSubsetManager");
  tvw.Move(0, 0, 4000, 4000);
  tvw.Checkboxes(true);
  tvw.AddRoot("Set1", "Set 1");
  tvw.Add("Set1", tvwChild, "Subset1,1", "Subset 1.1").Checked(true);
  tvw.Add("Set1", tvwChild, "Subset1,2", "Subset 1.2");
  tvw.Node("Set1")->Expanded(true);
  Log log;
  // Attached after the first node was checked, so the log holds later checks alone.
  tvw.NodeCheck = [&](TreeNode& n) { log.push_back("NodeCheck " + n.Key() + (n.Checked() ? " on" : " off")); };
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  auto* tree = static_cast<QTreeWidget*>(view.ViewOf(tvw)->Widget());
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  QTreeWidgetItem* second = tree->topLevelItem(0)->child(1);
  EXPECT_EQ(second->text(0), "Subset 1.2");
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Checked);
  second->setCheckState(0, Qt::Checked);  // as the user's click on the box does
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (Log{"NodeCheck Subset1,2 on"}));
  EXPECT_TRUE(tvw.Node("Subset1,2")->Checked());
  // The log must stay at its one entry while the widget follows, so a change from code must not
  // come back as if the user had made it.
  tvw.Node("Subset1,1")->Checked(false);  // from code: shown, no event
  QCoreApplication::processEvents();
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
  f.UnloadForm();
}

// A checked node marked partly checked shows Qt's third state, drawn unlike a checked box; code
// moves it between the three looks without an event, and a click on the partly checked box
// unchecks the node, as the model's toggle does.
TEST_F(QtBackendTest, APartlyCheckedNodeShowsTheThirdStateAndAClickUnchecksIt) {
  Form f("frmTree");
  f.Move(0, 0, 6000, 6000);
  auto& tvw = f.Add<TreeView>("tvwSubsetManager");
  tvw.Move(0, 0, 4000, 4000);
  tvw.Checkboxes(true);
  TreeNode& set = tvw.AddRoot("Set1", "Set 1");
  tvw.Add("Set1", tvwChild, "Subset1,1", "Subset 1.1").Checked(true);
  tvw.Add("Set1", tvwChild, "Subset1,2", "Subset 1.2");
  TreeNode& full = tvw.AddRoot("Set2", "Set 2");
  // Both flags are needed for the third state: the node is checked, and marked partly checked on
  // top of that. Set 2 is plainly checked and serves for comparison.
  set.Checked(true);
  set.PartlyChecked(true);
  full.Checked(true);
  Log log;
  tvw.NodeCheck = [&](TreeNode& n) { log.push_back("NodeCheck " + n.Key() + (n.Checked() ? " on" : " off")); };
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  auto* tree = static_cast<QTreeWidget*>(view.ViewOf(tvw)->Widget());
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  QTreeWidgetItem* item = tree->topLevelItem(0);
  EXPECT_EQ(item->checkState(0), Qt::PartiallyChecked);
  EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Checked);
  // The style draws the two looks differently.
  auto boxOf = [tree](QTreeWidgetItem* it) {
    QStyleOptionViewItem opt;
    opt.initFrom(tree);
    opt.rect = tree->visualItemRect(it);
    // The style reserves room for the check box only if the option says that there is one; without
    // this flag the rectangle would not locate it.
    opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = it->text(0);
    opt.widget = tree;
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, tree);
  };
  // One picture of the whole viewport is taken, and both boxes are cut from it, so they are
  // compared as drawn in the same state.
  const QImage shot = tree->viewport()->grab().toImage();
  const QRect partBox = boxOf(item), fullBox = boxOf(tree->topLevelItem(1));
  ASSERT_FALSE(partBox.isEmpty());
  // The second box is moved to the first one's left edge, so the two cuts cover the same columns
  // and differ by what is drawn in them.
  EXPECT_NE(shot.copy(partBox), shot.copy(fullBox.translated(partBox.left() - fullBox.left(), 0)))
      << "the partly checked box is drawn as a checked one";
  // Code: partly off shows checked, on again partly; an unchecked node shows unchecked.
  set.PartlyChecked(false);
  EXPECT_EQ(item->checkState(0), Qt::Checked);
  set.PartlyChecked(true);
  EXPECT_EQ(item->checkState(0), Qt::PartiallyChecked);
  // The partly mark stays set while the node is unchecked, and the unchecked look wins over it.
  full.PartlyChecked(true);
  full.Checked(false);
  EXPECT_EQ(tree->topLevelItem(1)->checkState(0), Qt::Unchecked);
  EXPECT_TRUE(log.empty());
  // The user's click on the partly checked box.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, partBox.center());
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (Log{"NodeCheck Set1 off"}));
  EXPECT_FALSE(set.Checked());
  EXPECT_EQ(item->checkState(0), Qt::Unchecked);
  f.UnloadForm();
}

TEST_F(QtBackendTest, TabClicksShowOnlyThePagesControls) {
  Form f("frmTabs");
  f.Move(0, 0, 8000, 6000);
  auto& sst = f.Add<TabStrip>("sstProcessing");
  sst.Move(0, 0, 7000, 5000);
  sst.Tabs(3);
  for (int i = 0; i < 3; ++i) sst.TabCaption(i, "Tab " + std::to_string(i));
  auto& onFirst = f.Add<CommandButton>("cmdFirst");
  // Puts the button on page 0 of the strip; its position is then counted from the strip, not from
  // the form.
  onFirst.Container(&sst, 0);
  onFirst.Move(200, 600, 1200, 400);
  auto& onThird = f.Add<CommandButton>("cmdThird");
  onThird.Container(&sst, 2);
  onThird.Move(200, 600, 1200, 400);
  Log log;
  // The event passes the tab that was left, while Tab() already gives the new one.
  sst.Click = [&](int previous) { log.push_back("Click from " + std::to_string(previous) + " to " + std::to_string(sst.Tab())); };
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  QWidget* first = view.ViewOf(onFirst)->Widget();
  QWidget* third = view.ViewOf(onThird)->Widget();
  // A page's control sits in the tab strip at its place in the tab strip's coordinates.
  QWidget* strip = view.ViewOf(sst)->Widget();
  EXPECT_EQ(first->parentWidget(), view.ViewOf(sst)->ContainerWidget());
  EXPECT_TRUE(strip->isAncestorOf(first));
  EXPECT_EQ(first->mapTo(strip, QPoint(0, 0)), QPoint(QtBackend::ToPixels(200), QtBackend::ToPixels(600)));
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(third->isVisible());
  // The strip's widget contains the tab bar as a child, and the clicks have to go to that bar.
  auto* bar = view.ViewOf(sst)->Widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  const QPoint p = bar->tabRect(2).center();
  QMouseEvent press(QEvent::MouseButtonPress, p, bar->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, bar->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &release);
  EXPECT_EQ(log, (Log{"Click from 0 to 2"}));
  EXPECT_FALSE(first->isVisible());
  EXPECT_TRUE(third->isVisible());
  // The change from code moves the bar and hides the third page's button, as a click would.
  sst.Tab(1);  // from code
  EXPECT_EQ(bar->currentIndex(), 1);
  EXPECT_FALSE(third->isVisible());
  f.UnloadForm();
}

// A page whose controls reach past the tab strip scrolls them into view; one whose controls fit
// shows no scroll bar.
TEST_F(QtBackendTest, ATabPageScrollsWhatReachesPastItAndOnlyThen) {
  Form f("frmTabs");
  f.Move(0, 0, 8000, 6000);
  auto& sst = f.Add<TabStrip>("sstProcessing");
  sst.Move(0, 0, 6000, 4500);
  sst.Tabs(2);
  for (int i = 0; i < 2; ++i) sst.TabCaption(i, "Tab " + std::to_string(i));
  auto& inside = f.Add<CommandButton>("cmdInside");
  inside.Container(&sst, 0);
  inside.Move(200, 600, 1200, 400);
  auto& far = f.Add<CommandButton>("cmdFar");
  far.Container(&sst, 1);
  // The right edge is at 7000 + 1200 = 8200 twips in a strip 6000 wide and the bottom edge at 5900
  // in a height of 4500, so both bars are needed.
  far.Move(7000, 5500, 1200, 400);  // past the right and bottom edges
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  QCoreApplication::processEvents();
  // The container sits in the scroll area's viewport, so its grandparent is the scroll area; the
  // checked cast catches a change in that nesting.
  auto* page = qobject_cast<QAbstractScrollArea*>(view.ViewOf(sst)->ContainerWidget()->parentWidget()->parentWidget());
  ASSERT_NE(page, nullptr);
  // Everything on the first page fits: no bar, nothing moved.
  EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(page->verticalScrollBar()->isVisible());
  EXPECT_EQ(caption_fit::Unreachable(f), std::vector<std::string>{});

  sst.Tab(1);
  // The page takes its new ranges, then shows its bars (queued by the scroll area).
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(page->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(page->verticalScrollBar()->isVisible());
  QWidget* button = view.ViewOf(far)->Widget();
  // The whole button has to lie within the viewport; a button partly in view does not count.
  const auto onScreen = [&] {
    const QRect r(button->mapTo(page->viewport(), QPoint(0, 0)), button->size());
    return page->viewport()->rect().contains(r);
  };
  EXPECT_FALSE(onScreen());
  // The bars at their ends bring the whole button on screen.
  page->horizontalScrollBar()->setValue(page->horizontalScrollBar()->maximum());
  page->verticalScrollBar()->setValue(page->verticalScrollBar()->maximum());
  EXPECT_TRUE(onScreen());
  EXPECT_EQ(caption_fit::Unreachable(f), std::vector<std::string>{});

  // The layout check finds a control the bars cannot bring on screen.
  page->horizontalScrollBar()->setValue(0);
  page->verticalScrollBar()->setValue(0);
  page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QCoreApplication::processEvents();
  // The vertical bar can still be used, but with the horizontal one switched off the right edge at
  // 8200 twips stays out of reach, so exactly this button is reported.
  const std::vector<std::string> cut = caption_fit::Unreachable(f);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_NE(cut[0].find("cmdFar"), std::string::npos) << cut[0];

  // Back on a page that fits, the bars go.
  page->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Gives the choice back to the scroll area, so the bars vanish because the page fits and not
  // because they are switched off.
  sst.Tab(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(page->verticalScrollBar()->isVisible());
  f.UnloadForm();
}

TEST_F(QtBackendTest, PrintingAFormWritesItsImageOnlyWhenItIsShown) {
  QTemporaryDir dir;
  QtPrinter printer;
  printer.OutputFileName((dir.path() + "/form.pdf").toStdString());
  SmallForm f;
  // A form that is not shown has no image to print, so the call reports false.
  EXPECT_FALSE(printer.PrintForm(f));  // not on screen
  f.Show();
  QtBackend::Attach(f);
  EXPECT_TRUE(printer.PrintForm(f));
  QFile pdf(dir.path() + "/form.pdf");
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // A PDF file starts with these five characters, which shows that a document was written and not
  // just an empty file.
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  f.UnloadForm();
}

}  // namespace
