// Focus errors, pop-up menus, DoEvents, dragging of controls, files dropped on a window and the
// z-order, as the worksheets and the main frame use them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {

using Log = std::vector<std::string>;

// A form with two text boxes at the top level, a third inside a frame, and a label. The three text
// boxes write their focus events to log, so a test can compare their order with entries of its
// own. The handlers keep this, so the form has to stay at its address.
struct FocusForm : Form {
  TextBox& txtA = Add<TextBox>("txtA");
  TextBox& txtB = Add<TextBox>("txtB");
  Frame& fra = Add<Frame>("fra");
  TextBox& txtIn = Add<TextBox>("txtIn");
  Label& lbl = Add<Label>("lbl");
  Log log;
  FocusForm() : Form("frmFocus") {
    // Puts txtIn inside the frame; the cases that hide or disable the container reach the text box
    // through this link.
    txtIn.Container(&fra);
    // Each handler copies the pointer t, so it goes on naming its own text box after the loop has
    // ended.
    for (TextBox* t : {&txtA, &txtB, &txtIn}) {
      t->GotFocus = [this, t] { log.push_back(t->Name() + ".GotFocus"); };
      t->LostFocus = [this, t] { log.push_back(t->Name() + ".LostFocus"); };
    }
  }
};

// Turns the outcome of SetFocus into a number that a test can compare: the number of the
// RuntimeError, or 0 when the call returns normally. An exception of another type is not caught
// and fails the test.
int FocusError(Control& c) {
  try {
    c.SetFocus();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace

TEST(SetFocus, FocusEventsRunBeforeSetFocusReturns) {
  FocusForm f;
  f.Show();
  f.txtA.SetFocus();
  // This replaces the logging handler set by the constructor, so it has to write the log entry
  // itself.
  f.txtA.LostFocus = [&] {
    f.log.push_back("txtA.LostFocus");
    EXPECT_EQ(f.ActiveControl(), &f.txtB);  // the focus has moved when LostFocus runs
  };
  f.txtB.SetFocus();
  f.log.push_back("returned");
  // "returned" comes last, which shows that both events ran inside SetFocus and were not queued
  // for later.
  EXPECT_EQ(f.log, (Log{"txtA.GotFocus", "txtA.LostFocus", "txtB.GotFocus", "returned"}));
  f.UnloadForm();
}

TEST(SetFocus, HiddenOrDisabledControlRaisesError5AndKeepsTheFocus) {
  struct Case {
    const char* what;
    std::function<void(FocusForm&)> make;
    // The lambdas spell out Control& as their return type, since a deduced one would be a copy and
    // not the control on the form.
    std::function<Control&(FocusForm&)> target;
  };
  const std::vector<Case> cases = {
      {"hidden control", [](FocusForm& f) { f.txtB.Visible(false); }, [](FocusForm& f) -> Control& { return f.txtB; }},
      {"disabled control", [](FocusForm& f) { f.txtB.Enabled(false); }, [](FocusForm& f) -> Control& { return f.txtB; }},
      {"hidden container", [](FocusForm& f) { f.fra.Visible(false); }, [](FocusForm& f) -> Control& { return f.txtIn; }},
      {"disabled container", [](FocusForm& f) { f.fra.Enabled(false); }, [](FocusForm& f) -> Control& { return f.txtIn; }},
      {"hidden form", [](FocusForm& f) { f.Hide(); }, [](FocusForm& f) -> Control& { return f.txtB; }},
      {"label", [](FocusForm&) {}, [](FocusForm& f) -> Control& { return f.lbl; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new form for each case, so that what one case hides or disables cannot reach the next.
    // This is why make and target take the form as an argument.
    FocusForm f;
    f.Show();
    // Gives the focus to txtA while everything is still usable, so there is a focus to keep. The
    // GotFocus this logs is cleared before the refused call.
    f.txtA.SetFocus();
    c.make(f);
    f.log.clear();
    EXPECT_FALSE(c.target(f).CanSetFocus());  // callers that guard ask this first
    EXPECT_EQ(FocusError(c.target(f)), RuntimeError::kInvalidCall);
    EXPECT_EQ(f.ActiveControl(), &f.txtA);
    EXPECT_TRUE(f.log.empty());
    f.UnloadForm();
  }
  FocusForm f;  // the same controls shown and enabled take the focus
  f.Show();
  EXPECT_TRUE(f.txtIn.CanSetFocus());
  EXPECT_EQ(FocusError(f.txtIn), 0);
  EXPECT_EQ(f.ActiveControl(), &f.txtIn);
  f.UnloadForm();
}

TEST(SetFocus, UserClickOnAControlStillFocusesWithoutRaising) {
  FocusForm f;
  f.Show();
  f.txtB.UserClick();
  EXPECT_EQ(f.ActiveControl(), &f.txtB);
  f.txtA.Enabled(false);
  f.txtA.UserClick();  // ignored, no error
  EXPECT_EQ(f.ActiveControl(), &f.txtB);
  f.UnloadForm();
}

// --- pop-up menus --------------------------------------------------------------------------

namespace {

// The menu tree is mnuPop over Copy, a separator and More, with Deep under More. A parent has to
// be declared before its children, because members are initialised in order of declaration and the
// children take the parent's address. Of the items, Copy and Deep log their clicks.
struct PopupForm : Form {
  Menu& mnuFile = AddMenu("mnuFile", "&File");
  Menu& mnuPop = AddMenu("MnuFlexGrid", "&FlexGrid");
  Menu& mnuCopy = AddMenu("mnuFlexGridCopy", "&Copy", &mnuPop);
  Menu& mnuSep = AddMenu("mnuFlexGridSep", "-", &mnuPop);
  Menu& mnuMore = AddMenu("mnuFlexGridMore", "&More", &mnuPop);
  Menu& mnuDeep = AddMenu("mnuFlexGridDeep", "&Deep", &mnuMore);
  Log log;
  PopupForm() : Form("frmPopup") {
    mnuPop.Visible(false);  // a hidden top-level menu, as the grid's pop-up menu is
    for (Menu* m : {&mnuCopy, &mnuDeep}) m->Click = [this, m] { log.push_back(m->Name() + ".Click"); };
  }
};

}  // namespace

TEST(PopupMenu, ChosenItemsClickRunsBeforePopupMenuReturns) {
  PopupForm f;
  f.Show();
  Menu* offered = nullptr;
  std::optional<float> atX, atY;
  // The handler plays the user: it receives the menu on offer and returns the item chosen. Here
  // that item lies two levels down, under mnuMore, so the choice need not be a direct child of the
  // menu offered.
  Application::ScopedPopupHandler h([&](Form& form, Menu& menu, int, std::optional<float> x, std::optional<float> y) -> Menu* {
    EXPECT_EQ(&form, &f);
    offered = &menu;
    atX = x;
    atY = y;
    f.log.push_back("shown");
    return &f.mnuDeep;
  });
  f.PopupMenu(f.mnuPop);
  f.log.push_back("returned");
  EXPECT_EQ(offered, &f.mnuPop);
  EXPECT_FALSE(atX.has_value());  // at the pointer
  EXPECT_EQ(f.log, (Log{"shown", "mnuFlexGridDeep.Click", "returned"}));
  // With a position given, the handler gets it unchanged. This call adds entries to the log too,
  // so the log is compared before it.
  f.PopupMenu(f.mnuPop, vbPopupMenuRightButton, 300.0f, 450.0f);
  EXPECT_EQ(atX, 300.0f);
  EXPECT_EQ(atY, 450.0f);
  f.UnloadForm();
}

TEST(PopupMenu, DismissedDisabledOrSeparatorChoicesRaiseNothing) {
  struct Case {
    const char* what;
    // Runs inside the pop-up handler, so an item can be disabled while the menu is already open.
    // In the submenu case Deep itself stays enabled and its disabled parent is enough to stop the
    // click.
    std::function<Menu*(PopupForm&)> choose;
  };
  const std::vector<Case> cases = {
      {"dismissed", [](PopupForm&) -> Menu* { return nullptr; }},
      {"disabled item", [](PopupForm& f) -> Menu* { f.mnuCopy.Enabled(false); return &f.mnuCopy; }},
      {"disabled submenu", [](PopupForm& f) -> Menu* { f.mnuMore.Enabled(false); return &f.mnuDeep; }},
      {"separator", [](PopupForm& f) -> Menu* { return &f.mnuSep; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PopupForm f;
    f.Show();
    Application::ScopedPopupHandler h([&](Form&, Menu&, int, auto, auto) { return c.choose(f); });
    f.PopupMenu(f.mnuPop);
    EXPECT_TRUE(f.log.empty());
    f.UnloadForm();
  }
}

TEST(PopupMenu, WithoutAHandlerOrInsideAnotherPopupNothingIsShown) {
  PopupForm f;
  f.Show();
  Application::SetPopupHandler(nullptr);
  f.PopupMenu(f.mnuPop);  // dismissed at once
  EXPECT_TRUE(f.log.empty());
  int shown = 0;
  Application::ScopedPopupHandler h([&](Form&, Menu&, int, auto, auto) -> Menu* {
    ++shown;
    EXPECT_TRUE(Application::InPopupMenu());
    // If this inner call reached the handler, the handler would call itself without end; the count
    // of 1 below shows that it does not.
    f.PopupMenu(f.mnuPop);  // asked again while the menu is open: not shown
    return &f.mnuCopy;
  });
  f.PopupMenu(f.mnuPop);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(f.log, (Log{"mnuFlexGridCopy.Click"}));
  EXPECT_FALSE(Application::InPopupMenu());
  f.UnloadForm();
}

// --- DoEvents --------------------------------------------------------------------------------

TEST(DoEvents, RunsTheRepaintHookOnlyAndNoHandler) {
  FocusForm f;
  f.Show();
  int repaints = 0;
  // The hook refers to the local counter, so the previous hook is put back before the test ends.
  auto previous = Application::SetRepaintHook([&] { ++repaints; });
  f.txtA.SetFocus();
  f.log.clear();
  Application::DoEvents();
  Application::DoEvents();
  EXPECT_EQ(repaints, 2);
  EXPECT_TRUE(f.log.empty());
  Application::SetRepaintHook(previous);
  f.UnloadForm();
}

// --- dragging --------------------------------------------------------------------------------

namespace {

// Two frames serve as drag sources, and the form and the grid as targets. The targets log who was
// dropped and where, so one log shows both the order and the receiver of the events.
struct DragForm : Form {
  Frame& fraFormula = Add<Frame>("fraFormula");
  Frame& fraProperties = Add<Frame>("fraProperties");
  Grid& fgData = Add<Grid>("fgData");
  Log log;
  DragForm() : Form("frmDrag") {
    fraFormula.Caption("Active Cell");
    fraFormula.MouseDown = [this](int, int, float, float) { log.push_back("fraFormula.MouseDown"); };
    DragDrop = [this](Control& src, float x, float y) {
      // The position is cut to whole numbers, because std::to_string on a float would give
      // "300.000000" and not "300".
      log.push_back("form.DragDrop " + src.Name() + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    };
    fgData.DragDrop = [this](Control& src, float x, float y) {
      log.push_back("fgData.DragDrop " + src.Name() + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    };
    fgData.DragOver = [this](Control& src, float, float, int state) {
      log.push_back("fgData.DragOver " + src.Name() + " " + std::to_string(state));
    };
  }
};

}  // namespace

TEST(Drag, AutomaticDragModeStartsADragInsteadOfMouseDown) {
  DragForm f;
  f.Show();
  f.fraFormula.UserMouseDown(vbLeftButton, 0, 10, 10);
  EXPECT_EQ(f.log, (Log{"fraFormula.MouseDown"}));  // manual: a plain press
  EXPECT_EQ(Application::DragSource(), nullptr);
  f.log.clear();

  // The same press as before now starts a drag, and the expected log below has no MouseDown in it.
  f.fraFormula.DragMode(vbAutomatic);
  f.fraFormula.UserMouseDown(vbLeftButton, 0, 10, 10);
  EXPECT_EQ(Application::DragSource(), &f.fraFormula);
  f.fgData.UserDragOver(100, 200, vbEnter);
  f.fgData.UserDragDrop(1500, 2400);
  EXPECT_EQ(Application::DragSource(), nullptr);
  f.UserDragDrop(50, 60);  // no drag any more: nothing
  EXPECT_EQ(f.log, (Log{"fgData.DragOver fraFormula 0", "fgData.DragDrop fraFormula 1500 2400"}));
  f.UnloadForm();
}

TEST(Drag, DragFromCodeDropsOnTheFormAndCancelEndsIt) {
  DragForm f;
  f.Show();
  f.fraProperties.Drag(vbBeginDrag);
  f.UserDragDrop(300, 400);
  // The drop has ended the first drag, so a second one must begin before there is anything to
  // cancel.
  f.fraProperties.Drag(vbBeginDrag);
  f.fraProperties.Drag(0);  // cancelled
  f.UserDragDrop(1, 1);
  EXPECT_EQ(f.log, (Log{"form.DragDrop fraProperties 300 400"}));
  f.UnloadForm();
}

TEST(Drag, ASourceThatGoesAwayEndsTheDrag) {
  DragForm f;
  f.Show();
  f.fraFormula.DragMode(vbAutomatic);
  f.fraFormula.UserMouseDown(vbLeftButton, 0, 0, 0);
  {
    // The closing brace destroys this form together with the text box that began the last drag.
    // The source must then be null: neither a pointer to a destroyed control nor fraFormula, whose
    // drag began earlier.
    Form other("frmOther");
    auto& t = other.Add<TextBox>("txt");
    t.Drag(vbBeginDrag);
  }
  EXPECT_EQ(Application::DragSource(), nullptr);
  f.UnloadForm();
}

TEST(DroppedFiles, RaiseOLEDragDropWithThePathsWhenTheFormAcceptsDrops) {
  Form frame("frmMDI");
  frame.IsMDIForm(true);
  std::vector<std::vector<std::string>> drops;
  frame.OLEDragDrop = [&](const std::vector<std::string>& paths) { drops.push_back(paths); };
  frame.Show();
  frame.UserDropFiles({"/d/a.ovx"});  // OLEDropMode none: ignored
  frame.OLEDropMode(vbOLEDropManual);
  frame.UserDropFiles({"/d/a.ovx", "/d/b.ovs"});
  frame.UserDropFiles({});
  // Two drops out of three calls: the first came before drops were accepted, while the empty list
  // still raises the event. ASSERT stops here on a wrong size, since both elements are indexed
  // below.
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0], (std::vector<std::string>{"/d/a.ovx", "/d/b.ovs"}));
  EXPECT_TRUE(drops[1].empty());
  frame.UnloadForm();
}

// --- z-order ---------------------------------------------------------------------------------

TEST(ZOrder, ControlsMoveInTheDrawingOrderAndThePeerHears) {
  DragForm f;
  struct Peer : ControlPeer {
    int zorders = 0;
    // The comparison adds 1 for a z-order change and 0 for another property.
    void Changed(Control&, Prop p) override { zorders += p == Prop::ZOrder; }
  } peer;
  f.fraFormula.Peer(&peer);
  f.fraFormula.ZOrder(0);
  EXPECT_EQ(f.Controls().back(), &f.fraFormula);  // front: painted last
  f.fraFormula.ZOrder(1);
  EXPECT_EQ(f.Controls().front(), &f.fraFormula);
  EXPECT_EQ(peer.zorders, 2);
  // The peer is declared after the form and so is destroyed before it; detaching it keeps the form
  // from holding a pointer to a dead object.
  f.fraFormula.Peer(nullptr);

  struct FormPeerLog : FormPeer {
    std::vector<int> seen;
    Form* form = nullptr;
    void Changed(Form& fm, Prop p) override {
      // Reads the position at the moment of the call, so the list shows that the value is already
      // set when the peer hears. ZOrder without an argument counts as 0, the front.
      if (p == Prop::ZOrder) seen.push_back(fm.LastZOrder());
    }
  } fp;
  f.Peer(&fp);
  f.ZOrder(1);
  f.ZOrder();
  EXPECT_EQ(fp.seen, (std::vector<int>{1, 0}));
  f.Peer(nullptr);
}
