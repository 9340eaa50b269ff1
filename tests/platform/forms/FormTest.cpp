// Forms: lifecycle order, cancellable closing, modal answers, MDI closing, control arrays, focus.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {

// Handlers keep a reference to the log, so it has to live as long as they can still be called.
struct Log {
  std::vector<std::string> v;
  void operator()(const std::string& s) { v.push_back(s); }
};

// Sets a logging handler for eight form events and replaces those already there; a test that wants
// a QueryUnload of its own must assign it after this call. The name prefix is copied into each
// handler, the log is held by reference. The cancel arguments are left alone, so a recorded form
// does not refuse to close.
void Record(Form& f, Log& log) {
  const std::string n = f.Name() + ".";
  f.Initialize = [&log, n] { log(n + "Initialize"); };
  f.Load = [&log, n] { log(n + "Load"); };
  f.Activate = [&log, n] { log(n + "Activate"); };
  f.Deactivate = [&log, n] { log(n + "Deactivate"); };
  f.Resize = [&log, n] { log(n + "Resize"); };
  f.QueryUnload = [&log, n](int&, int mode) { log(n + "QueryUnload " + std::to_string(mode)); };
  f.Unload = [&log, n](int&) { log(n + "Unload"); };
  f.Terminate = [&log, n] { log(n + "Terminate"); };
}

// A small dialog: a text box and OK/Cancel, the answer read after Show returns.
struct AskDialog : Form {
  TextBox& txtValue = Add<TextBox>("txtValue");
  CommandButton& cmdOK = Add<CommandButton>("cmdOK");
  CommandButton& cmdCancel = Add<CommandButton>("cmdCancel");
  std::string answer;
  // Starts as true and is cleared by the OK click alone, so Cancel and Escape need not set it.
  bool cancelled = true;
  AskDialog() : Form("frmAsk") {
    cmdOK.Default(true);
    cmdCancel.Cancel(true);
    // The answer is stored before Hide, which ends the modal display but leaves the form loaded
    // for the caller to read.
    cmdOK.Click = [this] {
      answer = txtValue.Text();
      cancelled = false;
      Hide();
    };
    // Cancel unloads the form where OK hides it, so IsLoaded also tells the caller which way the
    // dialog ended.
    cmdCancel.Click = [this] { UnloadForm(); };
  }
};

}  // namespace

TEST(FormLifecycle, EventsComeInPlatformOrder) {
  Log log;
  Form f("frmA");
  Record(f, log);
  f.LoadForm();
  EXPECT_EQ(log.v, (std::vector<std::string>{"frmA.Initialize", "frmA.Load"}));
  EXPECT_FALSE(f.Visible());
  log.v.clear();
  f.Show();
  // The first Show raises Resize before Activate; Initialize and Load do not come again, as
  // LoadForm has already run them.
  EXPECT_EQ(log.v, (std::vector<std::string>{"frmA.Resize", "frmA.Activate"}));
  log.v.clear();
  f.Width(6000);
  EXPECT_EQ(log.v, (std::vector<std::string>{"frmA.Resize"}));
  log.v.clear();
  // Release asks with mode 1 and ends with Terminate, an event that UserClose does not raise in
  // the closing test below.
  EXPECT_TRUE(f.Release());
  EXPECT_EQ(log.v, (std::vector<std::string>{"frmA.QueryUnload 1", "frmA.Unload", "frmA.Terminate"}));
  EXPECT_FALSE(f.IsLoaded());
  // Loading again initialises again after a terminate.
  log.v.clear();
  f.LoadForm();
  EXPECT_EQ(log.v, (std::vector<std::string>{"frmA.Initialize", "frmA.Load"}));
  f.UnloadForm();
}

TEST(FormLifecycle, ScaleSizeIsTheInnerSize) {
  Form f("frmS");
  // The frame takes its share from the outer size: 9000 - 240 = 8760 wide and 6000 - 585 = 5415
  // high.
  f.FrameSize(240, 585);
  f.Move(0, 0, 9000, 6000);
  EXPECT_EQ(f.ScaleWidth(), 8760);
  EXPECT_EQ(f.ScaleHeight(), 5415);
}

TEST(FormClosing, QueryUnloadCanCancelAndTheFormStays) {
  Log log;
  Form f("frmQ");
  Record(f, log);
  // The handler holds this by reference, so setting it to true later lets the same handler agree
  // to the close.
  bool allow = false;
  f.QueryUnload = [&](int& cancel, int mode) {
    log("QueryUnload " + std::to_string(mode));
    if (!allow) cancel = 1;
  };
  f.Show();
  log.v.clear();
  EXPECT_FALSE(f.UserClose());
  EXPECT_TRUE(f.IsLoaded());
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(log.v, (std::vector<std::string>{"QueryUnload 0"}));  // vbFormControlMenu, no Unload
  EXPECT_NE(std::find(Application::Forms().begin(), Application::Forms().end(), &f), Application::Forms().end());
  allow = true;
  log.v.clear();
  EXPECT_TRUE(f.UserClose());
  EXPECT_EQ(log.v, (std::vector<std::string>{"QueryUnload 0", "frmQ.Unload"}));
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_FALSE(f.Visible());
  auto forms = Application::Forms();
  EXPECT_EQ(std::find(forms.begin(), forms.end(), &f), forms.end());
}

TEST(FormClosing, UnloadEventCanCancelToo) {
  Form f("frmU");
  f.Unload = [](int& cancel) { cancel = 1; };
  f.Show();
  // The cancel set in the Unload event makes the call return false and leaves the form loaded. The
  // handler is then replaced, or the form could not be unloaded at the end.
  EXPECT_FALSE(forms::Unload(f));
  EXPECT_TRUE(f.IsLoaded());
  f.Unload = [](int&) {};
  EXPECT_TRUE(forms::Unload(f));
}

TEST(FormClosing, MdiFrameAsksEveryChildFirstAndAnyChildCanCancel) {
  Log log;
  Form frame("frmMain");
  frame.IsMDIForm(true);
  Form a("docA"), b("docB");
  a.MDIParent(&frame);
  b.MDIParent(&frame);
  Record(frame, log);
  Record(a, log);
  Record(b, log);
  a.Show();
  b.Show();
  EXPECT_TRUE(frame.Visible());  // a child shows its frame
  EXPECT_EQ(frame.MDIChildren(), (std::vector<Form*>{&a, &b}));
  EXPECT_EQ(frame.ActiveForm(), &b);

  // Assigned after Record, whose handler it replaces. docB is asked last, so docA has already
  // agreed when the refusal comes.
  b.QueryUnload = [&](int& cancel, int mode) {
    log("docB.QueryUnload " + std::to_string(mode));
    cancel = 1;
  };
  log.v.clear();
  EXPECT_FALSE(frame.UserClose());
  // No Unload appears: the questions are all asked before a form is unloaded, so docA stays loaded
  // although it agreed. The frame sees mode 0 and the children see mode 4.
  EXPECT_EQ(log.v, (std::vector<std::string>{"frmMain.QueryUnload 0", "docA.QueryUnload 4", "docB.QueryUnload 4"}));
  EXPECT_TRUE(a.IsLoaded());
  EXPECT_TRUE(frame.IsLoaded());

  b.QueryUnload = [&](int&, int mode) { log("docB.QueryUnload " + std::to_string(mode)); };
  log.v.clear();
  EXPECT_TRUE(frame.UserClose());
  // Once nobody refuses, the children unload in the order they were shown and the frame goes last.
  EXPECT_EQ(log.v, (std::vector<std::string>{"frmMain.QueryUnload 0", "docA.QueryUnload 4", "docB.QueryUnload 4",
                                             "docA.Unload", "docB.Unload", "frmMain.Unload"}));
  EXPECT_FALSE(a.IsLoaded());
  EXPECT_FALSE(b.IsLoaded());
  EXPECT_FALSE(frame.IsLoaded());
}

TEST(ModalForm, ReturnsTheAnswerTypedWhileItWasShown) {
  AskDialog dlg;
  // The callback stands in for the user while Show(vbModal) waits. It has to hide or unload the
  // form before it returns, otherwise Show throws. The cast holds because the one form shown here
  // is an AskDialog.
  Application::ScopedModalLoop loop([](Form& f) {
    auto& d = static_cast<AskDialog&>(f);
    EXPECT_TRUE(d.Visible());
    EXPECT_TRUE(d.IsModal());
    EXPECT_EQ(Application::ModalDepth(), 1);
    d.txtValue.UserType("42");
    d.txtValue.UserKeyDown(vbKeyReturn);  // Enter presses the Default button
  });
  dlg.Show(vbModal);
  EXPECT_FALSE(dlg.cancelled);
  EXPECT_EQ(dlg.answer, "42");
  EXPECT_TRUE(dlg.IsLoaded());  // hidden, still loaded: its fields can be read
  EXPECT_FALSE(dlg.Visible());
  EXPECT_FALSE(dlg.IsModal());
  EXPECT_EQ(Application::ModalDepth(), 0);
  dlg.UnloadForm();
}

TEST(ModalForm, EscapePressesCancelWhichUnloads) {
  AskDialog dlg;
  Application::ScopedModalLoop loop([](Form& f) { static_cast<AskDialog&>(f).txtValue.UserKeyDown(vbKeyEscape); });
  dlg.Show(vbModal);
  // Unloading ends the form's loaded state, not the C++ object, so the field can still be read.
  EXPECT_TRUE(dlg.cancelled);
  EXPECT_FALSE(dlg.IsLoaded());
}

// Escape presses the Cancel button whichever control has the focus, a button included; Enter on
// a button presses that button rather than the Default one.
TEST(ModalForm, EscapePressesCancelWhicheverControlHasTheFocus) {
  struct Case {
    const char* control;
    int key;
    bool cancelled;
  };
  const Case cases[] = {
      {"txtValue", vbKeyEscape, true},
      {"cmdOK", vbKeyEscape, true},
      {"cmdCancel", vbKeyEscape, true},
      {"cmdCancel", vbKeyReturn, true},
      {"cmdOK", vbKeyReturn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.control) + " key " + std::to_string(c.key));
    AskDialog dlg;
    Application::ScopedModalLoop loop([&c](Form& f) {
      // Typed in each case, so an empty answer shows that OK was not pressed, not that there was
      // nothing to read.
      static_cast<AskDialog&>(f).txtValue.UserType("7");
      // Looked up as the base type Control, so one line serves the text box and both buttons.
      f.Ctl<Control>(c.control).UserKeyDown(c.key);
    });
    dlg.Show(vbModal);
    EXPECT_EQ(dlg.cancelled, c.cancelled);
    EXPECT_EQ(dlg.IsLoaded(), !c.cancelled);
    EXPECT_EQ(dlg.answer, c.cancelled ? "" : "7");
    if (dlg.IsLoaded()) dlg.UnloadForm();
  }
}

TEST(ModalForm, ProgrammingErrorsAreReportedNotIgnored) {
  AskDialog dlg;
  {
    // Nobody to answer: no loop installed.
    Application::ScopedModalLoop none(nullptr);
    EXPECT_THROW(dlg.Show(vbModal), std::logic_error);
    // The same dialog serves the next block, so it is unloaded after the failed Show.
    dlg.UnloadForm();
  }
  {
    // A loop that returns while the form is still shown.
    Application::ScopedModalLoop idle([](Form&) {});
    EXPECT_THROW(dlg.Show(vbModal), std::logic_error);
    // The depth must return to 0 even though Show left by an exception, or later dialogs would
    // count from the wrong level.
    EXPECT_EQ(Application::ModalDepth(), 0);
    dlg.UnloadForm();
  }
  dlg.Show();
  Application::ScopedModalLoop loop([](Form& f) { f.Hide(); });
  EXPECT_THROW(dlg.Show(vbModal), std::logic_error);  // already shown modelessly
  dlg.UnloadForm();
}

TEST(ModalForm, NestedModalsReturnInTurnAndReactivateTheOwner) {
  Log log;
  AskDialog outer, inner;
  Record(outer, log);
  Record(inner, log);
  // One callback serves both dialogs and tells them apart by address. Showing the inner one calls
  // it a second time from within the first call: depth 1 for outer, 2 for inner, and 1 again once
  // inner has gone.
  Application::ScopedModalLoop loop([&](Form& f) {
    if (&f == &outer) {
      inner.Show(vbModal, &outer);
      EXPECT_EQ(Application::ModalDepth(), 1);
      outer.cmdOK.UserClick();
    } else {
      EXPECT_EQ(Application::ModalDepth(), 2);
      inner.cmdCancel.UserClick();
    }
  });
  outer.Show(vbModal);
  EXPECT_FALSE(inner.IsLoaded());
  EXPECT_FALSE(outer.cancelled);
  // The outer dialog was activated again when the inner one went away.
  auto it = std::find(log.v.begin(), log.v.end(), "frmAsk.Unload");
  // Both dialogs are named frmAsk, so the log cannot tell them apart. The first Unload is the
  // inner one's, since outer is hidden by OK and unloaded at the end of the test. The check also
  // guards the iterator used next.
  ASSERT_NE(it, log.v.end());
  EXPECT_EQ(*(it + 1), "frmAsk.Activate");
  outer.UnloadForm();
}

TEST(ControlArrays, ElementsByNameAndIndexAndWiringReachesLoadedElements) {
  Form f("frmSite");
  // The texts are set before the array is wired, so these assignments leave no entries in changed.
  for (int i = 1; i <= 3; ++i) f.Add<TextBox>("txtProperties", i).Text("p" + std::to_string(i));
  std::vector<int> changed;
  // The parameter t is a reference to the control itself, so capturing it by reference stays valid
  // after the wiring function returns.
  f.WireArray<TextBox>("txtProperties", [&](TextBox& t) { t.Change = [&changed, &t] { changed.push_back(t.Index()); }; });
  EXPECT_EQ(f.Ctl<TextBox>("TXTPROPERTIES", 2).Text(), "p2");  // names without regard to case
  EXPECT_EQ(f.LBound("txtProperties"), 1);
  EXPECT_EQ(f.UBound("txtProperties"), 3);

  // Index 6 leaves 4 and 5 empty. UBound then gives the highest index, 6, and not the number of
  // elements, which is 4.
  TextBox& added = f.LoadControl<TextBox>("txtProperties", 6);
  EXPECT_EQ(added.Text(), "p1");  // copied from the lowest element
  EXPECT_FALSE(added.Visible());
  EXPECT_EQ(f.UBound("txtProperties"), 6);
  f.Ctl<TextBox>("txtProperties", 6).Text("six");
  f.Ctl<TextBox>("txtProperties", 2).Text("two");
  // Element 6 was loaded after WireArray ran and still reports its change, so the wiring reaches
  // elements added later.
  EXPECT_EQ(changed, (std::vector<int>{6, 2}));

  // The five refusals in turn: an index in the gap, a wrong control type, an index already taken,
  // a name without an index where an array exists, and unloading an element that was not loaded at
  // run time.
  EXPECT_THROW(f.Ctl<TextBox>("txtProperties", 4), UnknownControl);
  EXPECT_THROW(f.Ctl<CommandButton>("txtProperties", 1), std::logic_error);
  EXPECT_THROW(f.LoadControl<TextBox>("txtProperties", 6), std::invalid_argument);
  EXPECT_THROW(f.Add<TextBox>("txtProperties"), std::invalid_argument);
  EXPECT_THROW(f.UnloadControl("txtProperties", 1), std::logic_error);  // a design-time element

  // Unloading the form drops the elements loaded at run time.
  f.Show();
  f.UnloadForm();
  EXPECT_EQ(f.Find("txtProperties", 6), nullptr);
  EXPECT_EQ(f.UBound("txtProperties"), 3);
}

TEST(ControlArrays, MenuArrayGrowsInPlace) {
  Form f("frmMain");
  Menu& file = f.AddMenu("mnuFile", "&File");
  f.AddMenu("mnuFileOpen", "&Open", &file);
  f.AddMenu("mnuRecentFile", "-", &file, 0);
  f.AddMenu("mnuFileExit", "E&xit", &file);
  // The new element goes right after element 0 and not to the end of the menu, so it stands before
  // Exit. It also takes over the parent menu.
  Menu& r1 = f.LoadControl<Menu>("mnuRecentFile", 1);
  r1.Caption("1 a.ovx");
  std::vector<std::string> captions;
  for (Menu* m : f.Menus(&file)) captions.push_back(m->Caption());
  EXPECT_EQ(captions, (std::vector<std::string>{"&Open", "-", "1 a.ovx", "E&xit"}));
  EXPECT_EQ(r1.ParentMenu(), &file);
}

TEST(Focus, TabOrderAndFocusEvents) {
  Form f("frmT");
  Log log;
  auto& a = f.Add<TextBox>("txtA");
  auto& b = f.Add<TextBox>("txtB");
  auto& c = f.Add<TextBox>("txtC");
  // The tab order differs from the order of creation: txtB (0), txtC (1), txtA (2). With txtC
  // disabled, Tab from txtB lands on txtA, and the backward Tab skips txtC in the same way.
  a.TabIndex(2);
  b.TabIndex(0);
  c.TabIndex(1);
  c.Enabled(false);
  for (TextBox* t : {&a, &b, &c}) {
    t->GotFocus = [&log, t] { log(t->Name() + ".GotFocus"); };
    t->LostFocus = [&log, t] { log(t->Name() + ".LostFocus"); };
  }
  f.Show();
  b.SetFocus();
  f.UserTab();
  EXPECT_EQ(f.ActiveControl(), &a);  // txtC is disabled
  f.UserTab(true);
  EXPECT_EQ(f.ActiveControl(), &b);
  EXPECT_EQ(log.v, (std::vector<std::string>{"txtB.GotFocus", "txtB.LostFocus", "txtA.GotFocus", "txtA.LostFocus",
                                             "txtB.GotFocus"}));
  f.UnloadForm();
}

TEST(Focus, KeyPreviewLetsTheFormSeeAndCancelKeys) {
  Form f("frmK");
  auto& t = f.Add<TextBox>("txt");
  f.KeyPreview(true);
  // The form gets the key code by reference before the text box does: 0 drops the key and another
  // value replaces it. Typing "axc" therefore leaves "bc".
  f.KeyPress = [](int& a) {
    if (a == 'x') a = 0;
    if (a == 'a') a = 'b';
  };
  f.Show();
  t.UserType("axc");
  EXPECT_EQ(t.Text(), "bc");
  f.UnloadForm();
}

// A step routine passes over the platform's numbered errors only: a cell outside the grid, a
// refused value, a control the form does not have go up to the command's own error message.
TEST(StepFailures, AStepPassesOverPlatformErrorsOnly) {
  Form f("frmSteps");
  f.Add<TextBox>("txtValue");
  f.Add<TextBox>("txtProperties", 1);
  Grid& fg = f.Add<Grid>("fgData");
  // Two rows and two columns, so row 5 in the first case lies outside the grid.
  fg.Rows(2);
  fg.Cols(2);
  struct Case {
    const char* what;
    std::function<void()> step;
    bool passedOver;
  };
  const std::vector<Case> cases = {
      {"a cell outside the grid", [&] { fg.TextMatrix(5, 0); }, false},
      {"a refused value", [] { throw std::invalid_argument("not a number"); }, false},
      {"a platform error", [] { throw RuntimeError(RuntimeError::kInvalidCall, "hidden"); }, true},
      {"an unknown name", [&] { f.Ctl<TextBox>("txtValeu").Text("1"); }, false},
      {"an element the array lacks", [&] { f.Ctl<TextBox>("txtProperties", 2).Text("1"); }, false},
      {"a control of another kind", [&] { f.Ctl<Grid>("txtValue"); }, false},
      {"any other failure", [] { throw std::runtime_error("disk full"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.passedOver) {
      // A platform error is swallowed and reported as false; the other failures leave TryStep as
      // exceptions.
      EXPECT_FALSE(TryStep(c.step));
    } else {
      EXPECT_ANY_THROW(TryStep(c.step));
    }
  }
  // A step that runs through gives true, and its effect stays.
  EXPECT_TRUE(TryStep([&] { f.Ctl<TextBox>("txtValue").Text("2"); }));
  EXPECT_EQ(f.Ctl<TextBox>("txtValue").Text(), "2");
}
