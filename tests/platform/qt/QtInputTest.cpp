// Real mouse and key events (QTest) on the widgets of the Qt backend reach the model as the same
// events, in the same order, as a model-only test of the same actions; one table of key
// sequences per kind of control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QDropEvent>
#include <QTreeWidget>
#include <QUrl>

#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Line.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "platform/qt/QtPopupMenu.h"
#include "platform/qt/QtTreeView.h"

using namespace forms;

namespace {

using Log = std::vector<std::string>;

// Both look-ups are dereferenced unchecked, so the control needs a parent whose view already
// exists; the tests call this after QtBackend::Attach.
QWidget* W(Control& c) { return QtBackend::ViewOf(*c.Parent())->ViewOf(c)->Widget(); }

// The handlers hold a reference to the log, which must therefore outlive their last call. Entries
// carry no control name, so a log shared by several controls tells them apart only if a single one
// gets keys. KeyUp leaves its Shift argument out, so a difference there goes unnoticed.
void LogKeys(Control& c, Log& log) {
  c.KeyDown = [&log](int& k, int s) { log.push_back("KeyDown " + std::to_string(k) + "," + std::to_string(s)); };
  c.KeyPress = [&log](int& a) { log.push_back("KeyPress " + std::to_string(a)); };
  c.KeyUp = [&log](int& k, int) { log.push_back("KeyUp " + std::to_string(k)); };
}

// One key of a sequence: the Qt key and modifiers QTest sends, the platform's key code, Shift
// argument and KeyAscii the model-only run uses.
struct KeyStroke {
  Qt::Key qt;
  Qt::KeyboardModifiers mods;
  // ascii is 0 for keys that type nothing and 1 to 26 for Ctrl with a letter; from 32 up it is the
  // typed character, and SendQt then sends it as the event's text.
  int code, shift, ascii;
};
KeyStroke Plain(Qt::Key k, int code) { return {k, Qt::NoModifier, code, 0, 0}; }
KeyStroke Shifted(Qt::Key k, int code) { return {k, Qt::ShiftModifier, code, vbShiftMask, 0}; }
// The letter must be a capital, since all three values are offsets from 'A': 'C' gives Qt::Key_C,
// code 67 and ascii 3. A small 'c' would give a wrong Qt key and an ascii of 35.
KeyStroke Ctrl(char letter) {
  return {Qt::Key(Qt::Key_A + (letter - 'A')), Qt::ControlModifier, letter, vbCtrlMask, letter - 'A' + 1};
}
// Builds the stroke that types one character. 'x' becomes code 88 with ascii 120, 'X' the same
// code with Shift and ascii 88, and '7' code 55 with ascii 55. A character other than a letter or
// digit gets code 0 and Qt::Key_unknown, so it suits neither punctuation nor key-code tests.
KeyStroke Char(char c) {
  const bool upper = c >= 'A' && c <= 'Z';
  const int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : (upper || (c >= '0' && c <= '9') ? c : 0);
  // The code can be cast straight to Qt::Key because Qt numbers its letter and digit keys by their
  // capital ASCII values.
  return {Qt::Key(code ? code : Qt::Key_unknown), upper ? Qt::ShiftModifier : Qt::NoModifier, code,
          upper ? vbShiftMask : 0, c};
}

// Sends press and release straight to the widget. For Shift and Ctrl, QTest adds key events of
// their own around the stroke, which is why SendModel has to do the same for the logs to match.
void SendQt(QWidget* w, const KeyStroke& k) {
  // Control codes such as 3 for Ctrl+C go without text; the modifier alone tells the widget what
  // they are.
  const QString text = k.ascii >= 32 ? QString(QChar(k.ascii)) : QString();
  QTest::sendKeyEvent(QTest::Press, w, k.qt, text, k.mods);
  QTest::sendKeyEvent(QTest::Release, w, k.qt, text, k.mods);
}

// The model-only run presses Shift and Ctrl as keys of their own, as a keyboard does.
void SendModel(Control& c, const KeyStroke& k) {
  // Modifiers go down before the key and come up after it in reverse order. Each mask describes
  // the state after the change: Ctrl down already includes its own bit, Ctrl up keeps just the
  // Shift bit, and Shift up passes 0.
  if (k.shift & vbShiftMask) c.UserKeyDown(vbKeyShift, vbShiftMask);
  if (k.shift & vbCtrlMask) c.UserKeyDown(vbKeyControl, k.shift);
  c.UserKey(k.code, k.shift, k.ascii);
  if (k.shift & vbCtrlMask) c.UserKeyUp(vbKeyControl, k.shift & vbShiftMask);
  if (k.shift & vbShiftMask) c.UserKeyUp(vbKeyShift, 0);
}

class QtInputTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so InstallForms is called many times in one process.
  void SetUp() override { QtBackend::InstallForms(); }
};

}  // namespace

// --- text boxes ----------------------------------------------------------------------------

namespace {
// A form with one logged text box. Each instance has its own log, so two of them can take the same
// keys side by side and be compared afterwards.
struct TextForm : Form {
  TextBox& txt = Add<TextBox>("txtFormula");
  Log log;
  TextForm() : Form("frmText") {
    Move(0, 0, 5000, 2000);
    txt.Move(120, 120, 4000, 330);
    LogKeys(txt, log);
    // Reads the text at the moment of the event, so a Change raised before the model holds the new
    // text would log the old one and fail the comparison.
    txt.Change = [this] { log.push_back("Change " + txt.Text()); };
    Show();
  }
  // Unloading here, while the members still exist, lets a handler raised by the unload write to
  // log; by the time the Form base is destroyed, log is gone.
  ~TextForm() override { UnloadForm(); }
};
}  // namespace

// Runs each sequence on two forms, one through the model's User calls and one through the attached
// widget, then compares events, text and selection. In the first case the caret starts after
// "12,5", Shift+Left twice selects ",5", and the x replaces it, leaving "12x".
TEST_F(QtInputTest, TextBoxKeySequencesSelectEditAndUndoAsInTheModel) {
  struct Case {
    const char* what;
    std::vector<KeyStroke> keys;
  };
  const std::vector<Case> cases = {
      {"Shift+Left twice then typing", {Shifted(Qt::Key_Left, vbKeyLeft), Shifted(Qt::Key_Left, vbKeyLeft), Char('x')}},
      {"Shift+Home then Delete", {Shifted(Qt::Key_Home, vbKeyHome), Plain(Qt::Key_Delete, vbKeyDelete)}},
      {"Home, Shift+End, typing", {Plain(Qt::Key_Home, vbKeyHome), Shifted(Qt::Key_End, vbKeyEnd), Char('7')}},
      {"Ctrl+A then typing replaces all", {Ctrl('A'), Char('5')}},
      {"Ctrl+A, Ctrl+C, End, Ctrl+V", {Ctrl('A'), Ctrl('C'), Plain(Qt::Key_End, vbKeyEnd), Ctrl('V')}},
      {"Ctrl+X then Ctrl+Z twice", {Ctrl('A'), Ctrl('X'), Ctrl('Z'), Ctrl('Z')}},
      {"typing, Ctrl+Z", {Char('a'), Char('b'), Ctrl('Z')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New forms for each case keep the text, selection and undo steps of one sequence out of the
    // next.
    TextForm model, shown;
    for (TextForm* f : {&model, &shown}) {
      // Text and caret are set before the log is cleared, so the Change of this set-up is not
      // compared, and before Attach, so the widget has to take over a state the model already
      // holds.
      f->txt.Text("12,5");
      f->txt.SelStart(4);
      f->log.clear();
    }
    QtBackend::Attach(shown);
    QWidget* w = W(shown.txt);
    for (const KeyStroke& k : c.keys) {
      SendModel(model.txt, k);
      SendQt(w, k);
    }
    // The log comes first because equal final texts could hide a missing or doubled event on the
    // way.
    EXPECT_EQ(shown.log, model.log);
    EXPECT_EQ(shown.txt.Text(), model.txt.Text());
    EXPECT_EQ(shown.txt.SelStart(), model.txt.SelStart());
    EXPECT_EQ(shown.txt.SelLength(), model.txt.SelLength());
    auto* le = static_cast<QLineEdit*>(w);  // the widget shows the model's state
    EXPECT_EQ(le->text().toStdString(), model.txt.Text());
    EXPECT_EQ(le->selectedText().toStdString(), model.txt.SelText());
  }
}

TEST_F(QtInputTest, TextBoxSelectionMadeWithTheMouseReachesTheModel) {
  TextForm f;
  f.txt.Text("abcdefgh");
  QtBackend::Attach(f);
  auto* le = static_cast<QLineEdit*>(W(f.txt));
  const QRect r = le->rect();
  // The press lands far to the right of eight short letters, which puts the caret at the end of
  // the text. Dragging leftwards makes the start the moving end of the selection, and the
  // Shift+Right below depends on that.
  QTest::mousePress(le, Qt::LeftButton, Qt::NoModifier, QPoint(r.right() - 2, r.center().y()));
  QTest::mouseMove(le, QPoint(r.left() + 2, r.center().y()));
  QTest::mouseRelease(le, Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 2, r.center().y()));
  // Delivers what is still queued before the model is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(f.txt.SelStart(), 0);
  EXPECT_EQ(f.txt.SelLength(), 8);
  // With the caret at 0 and the anchor at 8, one step right drops the "a". Had the model taken the
  // caret to be at the end, the selection could not shrink from the left.
  SendQt(le, Shifted(Qt::Key_Right, vbKeyRight));  // the caret is at the start: the selection shrinks
  EXPECT_EQ(f.txt.SelText(), "bcdefgh");
}

// --- scroll bars ---------------------------------------------------------------------------

TEST_F(QtInputTest, ScrollBarThumbDragRaisesScrollsThenOneChange) {
  Form f("frmBar");
  f.Move(0, 0, 6000, 1500);
  auto& bar = f.Add<HScrollBar>("hsbZoom");
  bar.Move(0, 0, 4500, 255);
  bar.Max(100);
  bar.LargeChange(10);
  Log log;
  bar.Scroll = [&] { log.push_back("Scroll"); };
  bar.Change = [&] { log.push_back("Change " + std::to_string(bar.Value())); };
  f.Show();
  QtBackend::Attach(f);
  auto* q = static_cast<QScrollBar*>(W(bar));
  // The option is filled by hand because QScrollBar's own initStyleOption is protected. The range,
  // value and page step decide where the style puts the thumb, so they are copied from the live
  // widget.
  QStyleOptionSlider opt;
  opt.initFrom(q);
  opt.orientation = Qt::Horizontal;
  opt.minimum = q->minimum();
  opt.maximum = q->maximum();
  opt.sliderPosition = q->sliderPosition();
  opt.sliderValue = q->value();
  opt.singleStep = q->singleStep();
  opt.pageStep = q->pageStep();
  opt.upsideDown = q->invertedAppearance();
  opt.rect = q->rect();
  // Asking the style for the thumb's rectangle makes the press hit it whatever the style's
  // metrics; a press beside it would page instead of drag.
  const QRect thumb = q->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, q);
  const QPoint start = thumb.center();
  QTest::mousePress(q, Qt::LeftButton, Qt::NoModifier, start);
  // Positions are relative to the press point, and the release repeats the last one, so it adds no
  // movement of its own.
  for (int dx : {20, 40, 60}) QTest::mouseMove(q, start + QPoint(dx, 0));
  QTest::mouseRelease(q, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
  // At least one Scroll and the final Change. How many Scrolls the three moves raise is left open;
  // what counts is that nothing but Scroll comes before the last entry. The size check also guards
  // back() and the i + 1 bound.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.back(), "Change " + std::to_string(bar.Value()));
  for (size_t i = 0; i + 1 < log.size(); ++i) EXPECT_EQ(log[i], "Scroll") << i;
  EXPECT_GT(bar.Value(), 0);
  EXPECT_EQ(q->value(), bar.Value());
  // Keys and page clicks: Change only.
  log.clear();
  // Remembered before the key, which should move the bar by one step from wherever the drag left
  // it.
  const int v = bar.Value();
  QTest::keyClick(q, Qt::Key_Right);
  // Aims near the right end, beyond the thumb, where a click pages. The new value is not checked,
  // just that the entry starts with "Change ": rfind with position 0 matches at the very start or
  // not at all.
  QTest::mouseClick(q, Qt::LeftButton, Qt::NoModifier, QPoint(q->width() - 25, q->height() / 2));
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "Change " + std::to_string(v + 1));
  EXPECT_EQ(log[1].rfind("Change ", 0), 0u);
  f.UnloadForm();
}

// --- lists and combos ----------------------------------------------------------------------

TEST_F(QtInputTest, ListAndComboKeysMoveTheEntryWithClickAsInTheModel) {
  // Both controls sit on one form and write to one log, but a run sends keys to one of them, so
  // the unnamed key entries stay unambiguous. The lists are filled before the handlers are set,
  // which keeps the filling out of the log.
  struct ListForm : Form {
    ListBox& lst = Add<ListBox>("lstFiles");
    ComboBox& cbo = Add<ComboBox>("cboFormat");
    Log log;
    ListForm() : Form("frmLists") {
      Move(0, 0, 6000, 4000);
      lst.Move(120, 120, 2400, 5 * 195 + 60);
      cbo.Move(3000, 120, 2400, 315);
      cbo.Style(2);
      for (int i = 0; i < 12; ++i) {
        lst.AddItem("file " + std::to_string(i));
        cbo.AddItem("format " + std::to_string(i));
      }
      // The casts give both elements one type, without which the braced list would not compile.
      // The handler below copies the pointer l, since the loop variable is gone when a Click
      // arrives.
      for (ListBase* l : {static_cast<ListBase*>(&lst), static_cast<ListBase*>(&cbo)}) {
        LogKeys(*l, log);
        l->Click = [this, l] { log.push_back(l->Name() + " Click " + std::to_string(l->ListIndex())); };
      }
      Show();
    }
    ~ListForm() override { UnloadForm(); }
  };
  // Covers single steps, pages and both ends. Up after Home tries to leave the first entry, where
  // the index has nowhere to go; the model and the widget must agree on which events that still
  // raises.
  const std::vector<KeyStroke> keys = {Plain(Qt::Key_Down, vbKeyDown),     Plain(Qt::Key_Down, vbKeyDown),
                                       Plain(Qt::Key_Up, vbKeyUp),         Plain(Qt::Key_PageDown, vbKeyPageDown),
                                       Plain(Qt::Key_End, vbKeyEnd),       Plain(Qt::Key_PageUp, vbKeyPageUp),
                                       Plain(Qt::Key_Home, vbKeyHome),     Plain(Qt::Key_Up, vbKeyUp)};
  for (bool combo : {false, true}) {
    SCOPED_TRACE(combo ? "combo" : "list");
    ListForm model, shown;
    QtBackend::Attach(shown);
    // One arm is cast to Control& so that both arms of the choice have the same type and the
    // result is a reference to the control itself.
    Control& m = combo ? static_cast<Control&>(model.cbo) : model.lst;
    Control& s = combo ? static_cast<Control&>(shown.cbo) : shown.lst;
    QWidget* w = W(s);
    w->setFocus();
    for (const KeyStroke& k : keys) {
      SendModel(m, k);
      SendQt(w, k);
    }
    EXPECT_EQ(shown.log, model.log);
    // Guards against two equal logs that lack clicks: eight keys give 16 KeyDown and KeyUp
    // entries, so more than 16 means something else, such as a Click, was logged too.
    EXPECT_GT(model.log.size(), keys.size() * 2);
    if (combo)
      EXPECT_EQ(static_cast<QComboBox*>(w)->currentIndex(), shown.cbo.ListIndex());
    else
      EXPECT_EQ(static_cast<QListWidget*>(w)->currentRow(), shown.lst.ListIndex());
  }
}

// --- trees ---------------------------------------------------------------------------------

namespace {
// A tree of majors * (minors + 1) nodes with keys such as "M2" and "M2.1"; the default is 2 * 3 =
// 6. The handlers are set after the nodes are added, so the log starts with what the test itself
// does.
struct TreeForm : Form {
  TreeView& tv = Add<TreeView>("tvwSubsetManager");
  Log log;
  explicit TreeForm(int majors = 2, int minors = 2) : Form("frmTree") {
    Move(0, 0, 6000, 6000);
    tv.Move(0, 0, 4000, 4000);
    tv.Checkboxes(true);
    for (int i = 1; i <= majors; ++i) {
      const std::string k = "M" + std::to_string(i);
      tv.AddRoot(k, "Major " + std::to_string(i));
      for (int j = 1; j <= minors; ++j) tv.Add(k, tvwChild, k + "." + std::to_string(j), "Minor " + std::to_string(j));
    }
    LogKeys(tv, log);
    tv.NodeClick = [this](TreeNode& n) { log.push_back("NodeClick " + n.Key()); };
    tv.NodeCheck = [this](TreeNode& n) { log.push_back("NodeCheck " + n.Key() + (n.Checked() ? " on" : " off")); };
    tv.Expand = [this](TreeNode& n) { log.push_back("Expand " + n.Key()); };
    tv.Collapse = [this](TreeNode& n) { log.push_back("Collapse " + n.Key()); };
    // Coordinates are left out, so the model run may pass 0, 0 while the widget run clicks at a
    // real position.
    tv.MouseDown = [this](int b, int, float, float) { log.push_back("MouseDown " + std::to_string(b)); };
    tv.MouseUp = [this](int b, int, float, float) { log.push_back("MouseUp " + std::to_string(b)); };
    tv.Click = [this] { log.push_back("Click"); };
    tv.DblClick = [this] { log.push_back("DblClick"); };
    Show();
  }
  ~TreeForm() override { UnloadForm(); }
  // Attaches the form and returns the tree's view. The downcast is unchecked and holds because tv
  // is a TreeView.
  QtTreeView& View() { return *static_cast<QtTreeView*>(QtBackend::Attach(*this).ViewOf(tv)); }
};

// The centre of a node's text (right of its check box).
QPoint TextOf(QtTreeView& v, TreeNode& n) {
  // visualItemRect answers in the viewport's coordinates, so clicks at this point must be sent to
  // Tree()->viewport(), not to the tree. The item has to be laid out and in view, or the point
  // means nothing.
  const QRect r = v.Tree()->visualItemRect(v.ItemOf(n));
  return QPoint(r.left() + r.width() / 2, r.center().y());
}
}  // namespace

TEST_F(QtInputTest, TreeKeysMoveExpandAndCheckAsInTheModel) {
  // The path is: Down to M1, Right expands it, Right steps to M1.1, Space ticks that, Down to
  // M1.2, Left back to M1, Left collapses it, End to M2, keypad plus expands and minus collapses
  // M2, Home back to M1.
  const std::vector<KeyStroke> keys = {
      Plain(Qt::Key_Down, vbKeyDown),   Plain(Qt::Key_Right, vbKeyRight), Plain(Qt::Key_Right, vbKeyRight),
      Plain(Qt::Key_Space, vbKeySpace), Plain(Qt::Key_Down, vbKeyDown),   Plain(Qt::Key_Left, vbKeyLeft),
      Plain(Qt::Key_Left, vbKeyLeft),   Plain(Qt::Key_End, vbKeyEnd),     {Qt::Key_Plus, Qt::KeypadModifier, vbKeyAdd, 0, '+'},
      {Qt::Key_Minus, Qt::KeypadModifier, vbKeySubtract, 0, '-'}, Plain(Qt::Key_Home, vbKeyHome)};
  TreeForm model, shown;
  QtTreeView& v = shown.View();
  for (const KeyStroke& k : keys) {
    SendModel(model.tv, k);
    SendQt(v.Tree(), k);
  }
  EXPECT_EQ(shown.log, model.log);
  // Two logs could agree and still both miss these events, so one tick and one collapse are looked
  // for by name.
  EXPECT_NE(std::find(model.log.begin(), model.log.end(), "NodeCheck M1.1 on"), model.log.end());
  EXPECT_NE(std::find(model.log.begin(), model.log.end(), "Collapse M2"), model.log.end());
  // Items are compared through ItemOf, which shows that the widget's current row and the model's
  // selected node are the same node and not merely alike.
  EXPECT_EQ(v.Tree()->currentItem(), v.ItemOf(*shown.tv.SelectedItem()));
  EXPECT_EQ(v.ItemOf(*shown.tv.Node("M1.1"))->checkState(0), Qt::Checked);
}

TEST_F(QtInputTest, TreeRightPressAndDoubleClickReachTheModel) {
  TreeForm model, shown;
  QtTreeView& v = shown.View();
  // The model run needs just the right-button pair and the double click. Its first two log entries
  // are that pair, which the loop from index 2 further down relies on.
  model.tv.UserMouseDown(vbRightButton, 0, 0, 0);
  model.tv.UserMouseUp(vbRightButton, 0, 0, 0);
  model.tv.UserDblClickNode(*model.tv.Node("M2"));
  // A handler that recolours nodes on every click must not break the double click.
  shown.tv.NodeClick = [&](TreeNode& n) {
    shown.log.push_back("NodeClick " + n.Key());
    for (TreeNode* x : shown.tv.Nodes()) x->ForeColor(x == &n ? 0xFF : 0);
  };
  const QPoint p = TextOf(v, *shown.tv.Node("M2"));
  // A right click first, then the left click that begins the double click, the double click, and a
  // separate release that ends its second press.
  QTest::mouseClick(v.Tree()->viewport(), Qt::RightButton, Qt::NoModifier, p);
  QTest::mouseClick(v.Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseDClick(v.Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(v.Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  Log expected = {"MouseDown 2", "MouseUp 2"};
  // The first click of the double click, then the double click itself as the model raises it.
  for (const char* e : {"MouseDown 1", "NodeClick M2", "MouseUp 1", "Click"}) expected.push_back(e);
  // Skips the model's "MouseDown 2" and "MouseUp 2", already at the head of expected, and appends
  // what the model raised for the double click.
  for (size_t i = 2; i < model.log.size(); ++i) expected.push_back(model.log[i]);
  EXPECT_EQ(shown.log, expected);
  EXPECT_EQ(shown.tv.SelectedItem(), shown.tv.Node("M2"));
}

TEST_F(QtInputTest, ThousandNodeTreeKeepsExpansionAndScrollWhileCodeRecolours) {
  // 50 majors with 19 minors each: 50 * (1 + 19) = 1000.
  TreeForm f(50, 19);  // 1,000 nodes
  ASSERT_EQ(f.tv.Count(), 1000);
  QtTreeView& v = f.View();
  QTreeWidget* tree = v.Tree();
  // The user expands two majors and scrolls down.
  for (const char* k : {"M3", "M40"}) {
    QTreeWidgetItem* item = v.ItemOf(*f.tv.Node(k));
    // M40 may lie below the visible part, and a click reaches only what is in view, so the item is
    // scrolled to before its rectangle is taken.
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(r.left() - tree->indentation() / 2, r.center().y()));  // the branch arrow
  }
  QCoreApplication::processEvents();  // the model hears of an expansion once Qt is done with the item
  EXPECT_TRUE(f.tv.Node("M3")->Expanded());
  EXPECT_TRUE(f.tv.Node("M40")->Expanded());
  // The middle of the range, so that a jump to the top or to the end would both show up in the
  // comparison.
  tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum() / 2);
  const int scroll = tree->verticalScrollBar()->value();
  // Taken before the tick and the recolouring: the count staying equal proves that these change
  // existing items in place instead of building them anew.
  const int rebuilds = v.Rebuilds();
  // The user ticks a node; code re-colours 100 nodes.
  QTreeWidgetItem* minor = v.ItemOf(*f.tv.Node("M40.5"));
  // Set on the Qt item and not on the node, so the change has to travel from the widget to the
  // model.
  minor->setCheckState(0, Qt::Checked);
  // Nodes 10, 20 and so on up to 1000, the last index being the tree's Count. Many of them sit
  // under collapsed majors, so colours must reach items that are not on view too.
  for (int i = 1; i <= 100; ++i) f.tv.Node(i * 10)->ForeColor(vb::vbRed);
  // Work that the recolouring may have queued runs now, so a late rebuild would be counted by the
  // check below.
  QCoreApplication::processEvents();
  EXPECT_TRUE(f.tv.Node("M40.5")->Checked());
  EXPECT_EQ(v.Rebuilds(), rebuilds);
  EXPECT_EQ(tree->verticalScrollBar()->value(), scroll);
  EXPECT_TRUE(v.ItemOf(*f.tv.Node("M3"))->isExpanded());
  EXPECT_TRUE(v.ItemOf(*f.tv.Node("M40"))->isExpanded());
  EXPECT_EQ(v.ItemOf(*f.tv.Node(10))->foreground(0).color(), QColor(Qt::red));
  // A node added from code rebuilds the items, still keeping expansion and scroll.
  f.tv.Add("M45", tvwChild, "M45.new", "New");
  // Exactly one rebuild for one added node. The item is looked up again afterwards, because
  // pointers taken before a rebuild, such as minor, must not be relied on.
  EXPECT_EQ(v.Rebuilds(), rebuilds + 1);
  EXPECT_EQ(tree->verticalScrollBar()->value(), scroll);
  EXPECT_TRUE(v.ItemOf(*f.tv.Node("M40"))->isExpanded());
}

// --- key codes -----------------------------------------------------------------------------

TEST_F(QtInputTest, PunctuationAndKeypadKeysArriveWithThePlatformsKeyCodes) {
  // The same Qt key stands for two physical keys, and the keypad modifier decides between them: 7
  // is 55 on the main row and 96 + 7 = 103 on the keypad, a period 190 or 110. Keypad comma and
  // period share 110.
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* text;
    int code;
  };
  const std::vector<Case> cases = {
      {Qt::Key_Comma, Qt::NoModifier, ",", 188},       {Qt::Key_Period, Qt::NoModifier, ".", 190},
      {Qt::Key_Minus, Qt::NoModifier, "-", 189},       {Qt::Key_Slash, Qt::NoModifier, "/", 191},
      {Qt::Key_0, Qt::KeypadModifier, "0", 96},        {Qt::Key_7, Qt::KeypadModifier, "7", 103},
      {Qt::Key_Period, Qt::KeypadModifier, ".", 110},  {Qt::Key_Comma, Qt::KeypadModifier, ",", 110},
      {Qt::Key_Slash, Qt::KeypadModifier, "/", 111},   {Qt::Key_Asterisk, Qt::KeypadModifier, "*", 106},
      {Qt::Key_Plus, Qt::KeypadModifier, "+", 107},    {Qt::Key_Minus, Qt::KeypadModifier, "-", 109},
      {Qt::Key_7, Qt::NoModifier, "7", 55},
  };
  TextForm f;
  QtBackend::Attach(f);
  QWidget* w = W(f.txt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    f.log.clear();
    // A press alone is enough, since KeyDown is what carries the code. The typed text piles up in
    // the box from case to case without harm, as the log is cleared each time.
    QTest::sendKeyEvent(QTest::Press, w, c.key, QString(c.text), c.mods);
    // Stops the test before front() is called on an empty log.
    ASSERT_FALSE(f.log.empty());
    // KeyDown has to come before KeyPress and Change, hence the first entry. The ",0" shows that
    // the keypad modifier does not leak into the Shift argument.
    EXPECT_EQ(f.log.front(), "KeyDown " + std::to_string(c.code) + ",0");
  }
}

// --- z-order -------------------------------------------------------------------------------

TEST_F(QtInputTest, ZOrderBringsAControlOrAFormToTheFront) {
  Form f("frmZ");
  f.Move(0, 0, 6000, 4000);
  auto& fraA = f.Add<Frame>("fraFormula");
  auto& fraB = f.Add<Frame>("fraStereonets");
  fraA.Move(0, 0, 3000, 2000);
  fraB.Move(1500, 1000, 3000, 2000);  // created later: in front where they overlap
  f.Show();
  QtFormView& view = QtBackend::Attach(f);
  // The frames share the area from 1500 to 3000 across and 1000 to 2000 down, in twips; the point
  // 2000, 1500 lies inside it.
  const QPoint overlap(QtBackend::ToPixels(2000), QtBackend::ToPixels(1500));
  // childAt returns the innermost widget, possibly a child of a frame, so the loop climbs to the
  // one directly on the canvas. The result is null when nothing lies there.
  const auto front = [&] {
    QWidget* w = view.Canvas()->childAt(overlap);
    while (w && w->parentWidget() != view.Canvas()) w = w->parentWidget();
    return w;
  };
  EXPECT_EQ(front(), W(fraB));
  // 0 moves the control to the front and 1 to the back.
  fraA.ZOrder(0);
  EXPECT_EQ(front(), W(fraA));
  fraA.ZOrder(1);
  EXPECT_EQ(front(), W(fraB));

  f.UnloadForm();

  // Forms: MDI children stack in the frame as ZOrder puts them.
  Form frame("frmMDI");
  // The frame is made an MDI form before the children name it as their parent, and it is attached
  // before them, so that its area exists when their windows are created.
  frame.IsMDIForm(true);
  Form c1("frmChild1"), c2("frmChild2");
  c1.MDIParent(&frame);
  c2.MDIParent(&frame);
  c1.Show();
  c2.Show();
  QtFormView& fv = QtBackend::Attach(frame);
  QtBackend::Attach(c1);
  QtBackend::Attach(c2);
  QWidget* w1 = QtBackend::ViewOf(c1)->Window();
  QWidget* w2 = QtBackend::ViewOf(c2)->Window();
  // Qt lists the stacking order from bottom to top, so back() is the window in front and front()
  // the rearmost one.
  const auto top = [&] { return fv.MdiArea()->subWindowList(QMdiArea::StackingOrder).back(); };
  c1.ZOrder(0);
  EXPECT_EQ(top(), w1);
  c1.ZOrder(1);
  EXPECT_EQ(top(), w2);
  EXPECT_EQ(fv.MdiArea()->subWindowList(QMdiArea::StackingOrder).front(), w1);
  frame.UnloadForm();
}

// --- grid ----------------------------------------------------------------------------------

namespace {
// A grid between two text boxes in tab order, plus a hidden edit box. txtEdit is added before
// txtAfter but has the last TabIndex, so the order of creation and the order of tabbing differ.
struct GridForm : Form {
  TextBox& txtBefore = Add<TextBox>("txtBefore");
  Grid& fgData = Add<Grid>("fgData");
  TextBox& txtEdit = Add<TextBox>("txtEdit");
  TextBox& txtAfter = Add<TextBox>("txtAfter");
  Log log;
  GridForm() : Form("frmGrid") {
    Move(0, 0, 9000, 6000);
    txtBefore.Move(0, 0, 1000, 300);
    fgData.Move(0, 400, 8000, 4000);
    txtAfter.Move(0, 4500, 1000, 300);
    txtBefore.TabIndex(0);
    fgData.TabIndex(1);
    txtAfter.TabIndex(2);
    txtEdit.TabIndex(3);
    txtEdit.Visible(false);
    fgData.Rows(30);
    fgData.Cols(6);
    fgData.FixedRows(1);
    fgData.FixedCols(1);
    for (int r = 0; r < 30; ++r)
      for (int c = 0; c < 6; ++c) fgData.TextMatrix(r, c, std::to_string(r) + ":" + std::to_string(c));
    // txtEdit has no focus handlers; the focus log covers the three visible stops.
    for (Control* c : {static_cast<Control*>(&txtBefore), static_cast<Control*>(&fgData), static_cast<Control*>(&txtAfter)}) {
      c->GotFocus = [this, c] { log.push_back(c->Name() + " GotFocus"); };
      c->LostFocus = [this, c] { log.push_back(c->Name() + " LostFocus"); };
    }
    Show();
  }
  ~GridForm() override { UnloadForm(); }
};

// Pixels of the cell's inner top rows that differ from the cell's background: the focus frame.
int FramePixels(QtGridView& gv, int row, int col) {
  QTableView* t = gv.Table();
  const QImage img = t->viewport()->grab().toImage();
  // The table's model leaves out the one fixed row and one fixed column of GridForm, so grid cell
  // 3, 3 is index 2, 2. Another number of fixed rows or columns would need another offset.
  const QModelIndex idx = t->model()->index(row - 1, col - 1);
  const QRect r = t->visualRect(idx);
  // Sampled near the right edge at half height, which the short "r:c" texts do not reach if they
  // start at the left; text at this spot would make the whole count wrong.
  const QColor back = img.pixelColor(r.right() - 3, r.center().y());
  int n = 0;
  for (int y : {r.top(), r.top() + 1})
    for (int x = r.left() + 2; x < r.right() - 2; ++x) n += img.pixelColor(x, y) != back;
  return n;
}
}  // namespace

TEST_F(QtInputTest, GridDrawsOneFocusFrameOnItsCurrentCell) {
  GridForm f;
  auto& gv = *static_cast<QtGridView*>(QtBackend::Attach(f).ViewOf(f.fgData));
  gv.Table()->resize(gv.Table()->size());
  QTest::mouseClick(gv.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, gv.CellCentre(3, 2));
  QTest::keyClick(gv.Table(), Qt::Key_Right);
  // Asserted, because the pixel counts below look at fixed cells and would mislead if the current
  // cell were elsewhere.
  ASSERT_EQ(f.fgData.Row(), 3);
  ASSERT_EQ(f.fgData.Col(), 3);
  EXPECT_GT(FramePixels(gv, 3, 3), 10);
  // Cell 3, 2 was current after the click and before the Right key, so a count of 0 there shows
  // that the old frame was erased.
  for (auto [r, c] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{5, 4}}) EXPECT_EQ(FramePixels(gv, r, c), 0) << r << "," << c;
  f.fgData.Row(8);  // moved from code: the frame follows
  EXPECT_GT(FramePixels(gv, 8, 3), 10);
  EXPECT_EQ(FramePixels(gv, 3, 3), 0);
}

TEST_F(QtInputTest, GridPassesTabOnAndEditsNothingInPlace) {
  GridForm model, shown;
  // The model run goes Tab, Tab, Shift+Tab, Shift+Tab: from txtBefore over the grid to txtAfter
  // and back again the same way.
  model.txtBefore.SetFocus();
  model.txtBefore.UserKey(vbKeyTab);
  model.fgData.UserKey(vbKeyTab);
  model.txtAfter.UserKey(vbKeyTab, vbShiftMask);
  model.fgData.UserKey(vbKeyTab, vbShiftMask);

  auto& gv = *static_cast<QtGridView*>(QtBackend::Attach(shown).ViewOf(shown.fgData));
  shown.txtBefore.SetFocus();
  shown.log.clear();
  // Needs SetFocus to have logged one entry, as erasing from an empty log is undefined. It matches
  // the clear() on the shown form, so both logs begin when the first Tab is pressed.
  model.log.erase(model.log.begin());  // txtBefore's first GotFocus
  QTest::keyClick(W(shown.txtBefore), Qt::Key_Tab);
  QTest::keyClick(gv.Table(), Qt::Key_Tab);
  // Qt reports Shift+Tab as a key of its own, Key_Backtab, while the model takes vbKeyTab with the
  // Shift mask.
  QTest::keyClick(W(shown.txtAfter), Qt::Key_Backtab, Qt::ShiftModifier);
  QTest::keyClick(gv.Table(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(shown.log, model.log);
  EXPECT_EQ(shown.ActiveControl(), &shown.txtBefore);
  // Typing and F2 on the grid open no editor of Qt's own.
  gv.Table()->setFocus();
  QTest::keyClick(gv.Table(), Qt::Key_F2);
  QTest::keyClick(gv.Table(), Qt::Key_X);
  QTest::mouseDClick(gv.Table()->viewport(), Qt::LeftButton, Qt::NoModifier, gv.CellCentre(2, 2));
  // An editor opened by Qt would appear as the index's widget or as a QLineEdit somewhere below
  // the table, so both are looked for; the cell text then shows that the X was not written.
  EXPECT_EQ(gv.Table()->indexWidget(gv.Table()->currentIndex()), nullptr);
  EXPECT_EQ(gv.Table()->findChild<QLineEdit*>(), nullptr);  // no editor was opened
  EXPECT_EQ(shown.fgData.TextMatrix(2, 2), "2:2");
}

TEST_F(QtInputTest, ATextBoxOverAGridCellIsShownAtItsGeometryInFront) {
  GridForm f;
  QtFormView& view = QtBackend::Attach(f);
  // ColPos and RowPos count from the grid's own corner, whereas the edit box is placed on the
  // form, so the grid's Left and Top are added.
  const int left = f.fgData.Left() + f.fgData.ColPos(2), top = f.fgData.Top() + f.fgData.RowPos(3);
  f.txtEdit.Move(left, top, f.fgData.ColWidth(2), f.fgData.RowHeight(3));
  f.txtEdit.Visible(true);
  QWidget* e = W(f.txtEdit);
  // Left, top, width and height are each converted to pixels on their own, as a conversion of the
  // right edge could round to a different width.
  EXPECT_EQ(e->geometry(), QRect(QtBackend::ToPixels(left), QtBackend::ToPixels(top),
                                 QtBackend::ToPixels(f.fgData.ColWidth(2)), QtBackend::ToPixels(f.fgData.RowHeight(3))));
  QWidget* atCentre = view.Canvas()->childAt(e->geometry().center());
  while (atCentre && atCentre->parentWidget() != view.Canvas()) atCentre = atCentre->parentWidget();
  EXPECT_EQ(atCentre, e);
}

// --- pop-up menus, dropped files, dragging -------------------------------------------------

TEST_F(QtInputTest, PopupMenuReturnsAfterTheChosenItemsClick) {
  Form f("frmPopup");
  f.Move(0, 0, 5000, 4000);
  Menu& pop = f.AddMenu("MnuFlexGrid", "&FlexGrid");
  // Hidden as a top-level menu, yet PopupMenu must still show its items.
  pop.Visible(false);
  Menu& a = f.AddMenu("mnuFlexGridCopy", "&Copy", &pop);
  Menu& b = f.AddMenu("mnuFlexGridValidateData", "&Validate data", &pop);
  Log log;
  a.Click = [&] { log.push_back("Copy"); };
  b.Click = [&] { log.push_back("Validate"); };
  f.Show();
  QtBackend::Attach(f);
  int shown = 0;
  // PopupMenu does not return until the menu closes, so the keys have to be queued beforehand; the
  // timer fires within the menu's own event loop.
  QTimer::singleShot(0, [&] {
    QMenu* m = QtPopupMenu::Current();
    // A failed assertion here leaves the lambda and not the test, so the count in shown is checked
    // again after PopupMenu returns.
    ASSERT_NE(m, nullptr);
    ++shown;
    EXPECT_EQ(m->actions().size(), 2);
    // The first Down goes to Copy, the second to Validate data, and Return chooses it.
    QTest::keyClick(m, Qt::Key_Down);
    QTest::keyClick(m, Qt::Key_Down);
    QTest::keyClick(m, Qt::Key_Return);
  });
  f.PopupMenu(pop, 0, 600.0f, 600.0f);
  log.push_back("returned");
  EXPECT_EQ(shown, 1);
  // The item's Click must have run before PopupMenu returns, because code after the call may
  // depend on what the handler did.
  EXPECT_EQ(log, (Log{"Validate", "returned"}));
  // Escape closes the second menu without a choice, so the log keeps its two entries.
  QTimer::singleShot(0, [&] { QTest::keyClick(QtPopupMenu::Current(), Qt::Key_Escape); });
  f.PopupMenu(pop);
  EXPECT_EQ(log.size(), 2u);
  f.UnloadForm();
}

TEST_F(QtInputTest, FilesDroppedOnTheMdiFrameRaiseOLEDragDrop) {
  Form frame("frmMDIOrvane");
  frame.IsMDIForm(true);
  frame.OLEDropMode(vbOLEDropManual);
  std::vector<std::string> got;
  int drops = 0;
  frame.OLEDragDrop = [&](const std::vector<std::string>& p) {
    got = p;
    ++drops;
  };
  frame.Show();
  QtFormView& fv = QtBackend::Attach(frame);
  // The MDI area covers the frame, so files dropped on it arrive at the area's viewport and must
  // still end up at the frame's event.
  QWidget* target = fv.MdiArea()->viewport();
  ASSERT_TRUE(fv.Window()->acceptDrops());
  QMimeData mime;
  // The space in the second name would show up as an escape if paths were passed on in URL form.
  // mime has to outlive both events, which merely point to it.
  mime.setUrls({QUrl::fromLocalFile("/data/a.ovx"), QUrl::fromLocalFile("/data/b c.ovs")});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  // Sent after the accepted enter, in the order Qt itself uses during a drag.
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
  QCoreApplication::processEvents();  // the worksheets open once the drop has returned
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(got, (std::vector<std::string>{"/data/a.ovx", "/data/b c.ovs"}));
  frame.UnloadForm();
}

TEST_F(QtInputTest, AFrameWithAutomaticDragModeIsDroppedWhereTheButtonIsReleased) {
  GridForm f;
  auto& fra = f.Add<Frame>("fraFormula");
  // Lies below the grid, which ends at 400 + 4000 = 4400, so it covers neither of the two drop
  // points.
  fra.Move(6000, 4500, 2000, 800);
  fra.Caption("Active Cell");
  // With automatic drag mode the press on the frame starts the drag without a call from code.
  fra.DragMode(vbAutomatic);
  Log drops;
  f.fgData.DragDrop = [&](Control& src, float x, float y) {
    drops.push_back("fgData " + src.Name() + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  };
  f.DragDrop = [&](Control& src, float x, float y) {
    drops.push_back("form " + src.Name() + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  };
  QtFormView& view = QtBackend::Attach(f);
  QWidget* fw = W(fra);
  QTest::mousePress(fw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // Released over the grid, 30 and 40 pixels into it.
  const QPoint overGrid = W(f.fgData)->mapTo(fw->window(), QPoint(30, 40));
  // Move and release are sent to the pressed frame, as Qt does while a button is held, so the
  // target has to be found from the position. Going through window coordinates turns a point over
  // the grid into the frame's own coordinates, which may be negative.
  QTest::mouseMove(fw, fw->mapFrom(fw->window(), overGrid));
  QTest::mouseRelease(fw, Qt::LeftButton, Qt::NoModifier, fw->mapFrom(fw->window(), overGrid));
  ASSERT_EQ(drops.size(), 1u);
  // The coordinates count from the grid's corner, in twips, and not from the frame or the form.
  EXPECT_EQ(drops[0], "fgData fraFormula " + std::to_string(QtBackend::ToTwips(30)) + "," + std::to_string(QtBackend::ToTwips(40)));
  // Released on the bare form.
  QTest::mousePress(fw, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // 8500 is to the right of the grid, which ends at 8000, and 300 is above its top at 400, so no
  // control lies under the point. No move is sent this time; the release position alone must
  // decide the target.
  const QPoint bare = view.Canvas()->mapTo(fw->window(), QPoint(QtBackend::ToPixels(8500), QtBackend::ToPixels(300)));
  QTest::mouseRelease(fw, Qt::LeftButton, Qt::NoModifier, fw->mapFrom(fw->window(), bare));
  ASSERT_EQ(drops.size(), 2u);
  // The expected values take the same way from twips to pixels and back, since the rounding to
  // whole pixels need not return exactly 8500 and 300.
  EXPECT_EQ(drops[1], "form fraFormula " + std::to_string(QtBackend::ToTwips(QtBackend::ToPixels(8500))) + "," +
                          std::to_string(QtBackend::ToTwips(QtBackend::ToPixels(300))));
  EXPECT_EQ(Application::DragSource(), nullptr);
}

// --- painting, pointers and the smaller controls --------------------------------------------

TEST_F(QtInputTest, FormImageDoEventsPointersLinesAppearanceAndToolbarImages) {
  Form f("frmShow");
  f.Move(0, 0, 6000, 4000);
  auto& lbl = f.Add<Label>("lblTitle");
  lbl.Move(0, 0, 1500, 600);
  lbl.BackColor(vb::vbRed);
  auto& ln = f.Add<forms::Line>("LnLine", 1);
  // An upright line at 3000 from 300 to 2700; the image is sampled at 1500, well away from both
  // ends.
  ln.Points(3000, 300, 3000, 2700);
  ln.BorderColor(vb::vbBlue);
  ln.BorderWidth(3);
  auto& pct = f.Add<PictureBox>("pctNet");
  pct.Move(3600, 300, 1500, 1500);
  auto& images = f.Add<ImageList>("imlTools");
  auto& tbr = f.Add<Toolbar>("tbrDataSheet");
  tbr.Move(0, 3000, 6000, 400);
  auto icon = std::shared_ptr<::Picture>(CreatePicture(16, 16));
  icon->AutoRedraw(true);
  icon->ScaleMode(vb::vbPixels);
  // A filled green square over the whole 16 by 16 picture, so its centre can be checked later on
  // the button.
  icon->Line(0, 0, 15, 15, vb::vbGreen, true, true);
  images.Add("Lock", icon);
  tbr.ImageList(&images);
  // The last field names the image by the key it was added under, which ties the button to the
  // icon through the assigned ImageList.
  tbr.AddButton({"UnlockFile", "Unlock &File", "", "", "Lock"});
  f.Show();
  QtFormView& view = QtBackend::Attach(f);

  // The form's image as shown: the label's red, the blue line.
  std::unique_ptr<::Picture> img = f.Image();
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(img->Width(), view.Canvas()->width());
  // Point then takes pixels, matching the positions converted with ToPixels.
  img->ScaleMode(vb::vbPixels);
  EXPECT_EQ(img->Point(5, 5), vb::vbRed);
  EXPECT_EQ(img->Point(float(QtBackend::ToPixels(3000)), float(QtBackend::ToPixels(1500))), vb::vbBlue);
  // Ten pixels to the right is clear of a line of width 3, so blue there would mean that the line
  // was drawn too wide.
  EXPECT_NE(img->Point(float(QtBackend::ToPixels(3000) + 10), float(QtBackend::ToPixels(1500))), vb::vbBlue);

  // DoEvents paints at once, with no event loop.
  int paints = 0;
  struct PaintCounter : QObject {
    int& n;
    explicit PaintCounter(int& c) : n(c) {}
    // Counts paint events and returns false, so the label still receives them and paints itself.
    bool eventFilter(QObject*, QEvent* e) override {
      n += e->type() == QEvent::Paint;
      return false;
    }
  } counter(paints);
  // The first paints of the new window are used up before the filter is installed; otherwise they
  // could be counted in place of the one the new caption causes.
  QCoreApplication::processEvents();  // the window is on screen
  W(lbl)->installEventFilter(&counter);
  lbl.Caption("Working...");
  Application::DoEvents();
  EXPECT_GT(paints, 0);
  W(lbl)->removeEventFilter(&counter);

  // Pointers of controls and the sizing arrows.
  lbl.MousePointer(vbSizeWE);
  EXPECT_EQ(W(lbl)->cursor().shape(), Qt::SizeHorCursor);
  // Going back to the default must also undo the sizing arrows set just before.
  lbl.MousePointer(vbDefault);
  EXPECT_EQ(W(lbl)->cursor().shape(), Qt::ArrowCursor);
  f.MousePointer(vbHourglass);
  EXPECT_EQ(view.Canvas()->cursor().shape(), Qt::WaitCursor);

  // A flat picture box has a plain frame, a 3-D one a sunken panel.
  auto* frame = static_cast<QFrame*>(W(pct));
  // Checked before Appearance is changed, so the sunken panel is shown to be what a new picture
  // box starts with.
  EXPECT_EQ(frame->frameShadow(), QFrame::Sunken);
  pct.Appearance(vbFlat);
  EXPECT_EQ(frame->frameShadow(), QFrame::Plain);

  // The toolbar button shows its image.
  auto* bar = static_cast<QToolBar*>(W(tbr));
  // Asserted because front() on an empty list of actions is undefined.
  ASSERT_FALSE(bar->actions().isEmpty());
  const QIcon ic = bar->actions().front()->icon();
  ASSERT_FALSE(ic.isNull());
  EXPECT_EQ(ic.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
  f.UnloadForm();
}
