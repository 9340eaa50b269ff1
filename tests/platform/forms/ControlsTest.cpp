// Controls: properties set from code raise the platform's events once, quiet flags silence the
// handlers, user input raises events in order, and lists, trees, tabs and toolbars keep state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/TreeView.h"

using namespace forms;

namespace {

// A form with a quiet flag, as the worksheets keep one for their control handlers.
struct QuietForm : Form {
  bool bControlInitializing = false;
  int handled = 0;
  QuietForm() : Form("frmQuiet") {}
  // Counts the events that get past the flag, so a count of 0 means either that no event was
  // raised or that the flag held it back.
  void Handler() {
    if (bControlInitializing) return;
    ++handled;
  }
};

// Keeps the kind of change but not the control, so a log can be read only when it is attached to a
// single control.
struct PeerLog : ControlPeer {
  std::vector<Prop> seen;
  void Changed(Control&, Prop p) override { seen.push_back(p); }
};

}  // namespace

TEST(CodeSetEvents, EachKindRaisesItsEventOnceAndOnlyOnChange) {
  QuietForm f;
  auto& txt = f.Add<TextBox>("txt");
  auto& chk = f.Add<CheckBox>("chk");
  auto& hsc = f.Add<HScrollBar>("hsc");
  auto& cbo = f.Add<ComboBox>("cbo");
  auto& lst = f.Add<ListBox>("lst");
  txt.Change = [&] { f.Handler(); };
  chk.Click = [&] { f.Handler(); };
  hsc.Change = [&] { f.Handler(); };
  cbo.Click = [&] { f.Handler(); };
  lst.Click = [&] { f.Handler(); };
  // The entries must exist before the cases below choose among them. The count starts from 0 for
  // each case, so whatever filling the lists raises is not counted.
  for (auto* l : std::vector<ListBase*>{&cbo, &lst}) {
    l->AddItem("a");
    l->AddItem("b");
  }
  // Max has to be set before the scroll cases, as the value 99 is cut to it.
  hsc.Max(10);

  struct Case {
    const char* what;
    std::function<void()> set;
    int events;
  };
  // The cases run in this order on the same controls. Each "same" case expects the value left by
  // the one before it, and the scroll case beyond Max still counts one event because the value
  // moves from 4 to 10.
  const std::vector<Case> cases = {
      {"text set", [&] { txt.Text("12W"); }, 1},
      {"same text again", [&] { txt.Text("12W"); }, 0},
      {"check value", [&] { chk.Value(vbChecked); }, 1},
      {"same check value", [&] { chk.Value(vbChecked); }, 0},
      {"scroll value", [&] { hsc.Value(4); }, 1},
      {"scroll value beyond Max is kept at Max", [&] { hsc.Value(99); }, 1},
      {"combo index", [&] { cbo.ListIndex(1); }, 1},
      {"same combo index", [&] { cbo.ListIndex(1); }, 0},
      {"list index", [&] { lst.ListIndex(0); }, 1},
  };
  for (const auto& c : cases) {
    f.handled = 0;
    c.set();
    EXPECT_EQ(f.handled, c.events) << c.what;
  }
  EXPECT_EQ(hsc.Value(), 10);
  EXPECT_EQ(cbo.Text(), "b");  // the combo shows the chosen entry

  // With the quiet flag up the handlers return at once; the guard puts the flag back.
  f.handled = 0;
  {
    QuietGuard quiet(f.bControlInitializing);
    // Each of these five lines is a real change, for example 10 to 2 on the scroll bar. Repeating
    // a current value would raise no event and prove nothing about the flag.
    txt.Text("5E");
    chk.Value(vbUnchecked);
    hsc.Value(2);
    cbo.ListIndex(0);
    lst.ListIndex(1);
    {
      // The inner guard finds the flag already up and must put back that value. If it simply
      // lowered the flag, the rest of the outer scope would no longer be quiet.
      QuietGuard nested(f.bControlInitializing);
    }
    EXPECT_TRUE(f.bControlInitializing);
  }
  EXPECT_FALSE(f.bControlInitializing);
  EXPECT_EQ(f.handled, 0);
  EXPECT_EQ(txt.Text(), "5E");
  txt.Text("");
  // The count is still 0 from the quiet part, so this one event shows that the handlers work
  // again.
  EXPECT_EQ(f.handled, 1);
}

TEST(CodeSetEvents, OptionGroupClicksOnlyTheChosenButton) {
  Form f("frmO");
  auto& fra = f.Add<Frame>("fraRose");
  std::vector<std::string> clicks;
  for (int i = 0; i < 3; ++i) {
    auto& o = f.Add<OptionButton>("optRose", i);
    // The container makes the group: the three buttons in the frame switch each other off, while
    // the one on the form is left alone.
    o.Container(&fra);
    // The index is captured by value because the loop variable is gone by the time the handler
    // runs.
    o.Click = [&clicks, i] { clicks.push_back("optRose(" + std::to_string(i) + ")"); };
  }
  auto& other = f.Add<OptionButton>("optOther");  // another group: on the form itself
  other.Value(true);
  clicks.clear();
  f.Ctl<OptionButton>("optRose", 0).Value(true);
  f.Ctl<OptionButton>("optRose", 2).Value(true);
  // Choosing button 2 turns button 0 off without a Click for button 0, so there are two entries
  // and not three.
  EXPECT_EQ(clicks, (std::vector<std::string>{"optRose(0)", "optRose(2)"}));
  EXPECT_FALSE(f.Ctl<OptionButton>("optRose", 0).Value());
  EXPECT_TRUE(other.Value());
  // The form is shown before the first User call, since a form that is not loaded takes no input.
  // Values set from code, as above, do not need it.
  f.Show();
  clicks.clear();
  f.Ctl<OptionButton>("optRose", 1).UserClick();
  EXPECT_EQ(clicks, (std::vector<std::string>{"optRose(1)"}));  // one Click for one user click
  EXPECT_FALSE(f.Ctl<OptionButton>("optRose", 2).Value());
  f.UnloadForm();
}

TEST(UserInput, ClickOrderAndDisabledControlsIgnoreInput) {
  Form f("frmI");
  auto& chk = f.Add<CheckBox>("chk");
  std::vector<std::string> log;
  chk.MouseDown = [&](int, int, float, float) { log.push_back("MouseDown"); };
  chk.MouseUp = [&](int, int, float, float) { log.push_back("MouseUp"); };
  // The value is read inside the handler, so "Click 1" shows that the box is already checked when
  // Click is raised.
  chk.Click = [&] { log.push_back("Click " + std::to_string(chk.Value())); };
  chk.GotFocus = [&] { log.push_back("GotFocus"); };
  f.Show();
  chk.UserClick();
  EXPECT_EQ(log, (std::vector<std::string>{"GotFocus", "MouseDown", "MouseUp", "Click 1"}));
  log.clear();
  chk.Enabled(false);
  chk.UserClick();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(chk.Value(), vbChecked);
  f.UnloadForm();
  // Enabled again so that the unloaded form is the only reason left for the click to be ignored.
  chk.Enabled(true);
  chk.UserClick();  // an unloaded form takes no input
  EXPECT_TRUE(log.empty());
}

TEST(UserInput, TypingRaisesKeyEventsAndChangePerCharacter) {
  Form f("frmType");
  auto& txt = f.Add<TextBox>("txtEdit");
  std::vector<std::string> log;
  txt.KeyDown = [&](int& k, int) { log.push_back("KeyDown " + std::to_string(k)); };
  // The character is passed by reference, and what the handler leaves in it is what goes into the
  // text.
  txt.KeyPress = [&](int& a) {
    log.push_back("KeyPress " + std::to_string(a));
    if (a == 233) a = '2';  // the key filter of the grid editors: AZERTY "é" is the digit 2
  };
  txt.KeyUp = [&](int& k, int) { log.push_back("KeyUp " + std::to_string(k)); };
  txt.Change = [&] { log.push_back("Change " + txt.Text()); };
  f.Show();
  txt.UserType("aé");
  // The letter "a" has key code 65, that of the capital, and character code 97. "é" comes with key
  // code 0 and character 233. Change follows KeyPress, so it already shows the replaced "2", and
  // KeyUp comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"KeyDown 65", "KeyPress 97", "Change a", "KeyUp 65", "KeyDown 0",
                                           "KeyPress 233", "Change a2", "KeyUp 0"}));
  EXPECT_EQ(txt.SelStart(), 2);

  // Selection replaced, Backspace and Delete, characters counted not bytes.
  txt.Text("45°30'N");
  // Setting the text from code puts the caret back to the start.
  EXPECT_EQ(txt.SelStart(), 0);
  // Position 2 and length 1 select the degree sign, which takes two bytes in UTF-8; counting bytes
  // would cut it in half.
  txt.SelStart(2);
  txt.SelLength(1);
  EXPECT_EQ(txt.SelText(), "°");
  txt.UserType("d");
  EXPECT_EQ(txt.Text(), "45d30'N");
  // 8 is Backspace. The caret stands after the typed "d", so that is the character removed, and
  // the caret is back at 2.
  txt.UserKeyPress(8);
  EXPECT_EQ(txt.Text(), "4530'N");
  // Delete takes the character after the caret, here the "3", and leaves the caret at 2.
  txt.UserKeyDown(vbKeyDelete);
  EXPECT_EQ(txt.Text(), "450'N");
  txt.MaxLength(6);
  // The text has 5 characters and room for one more: "x" goes in at the caret, "y" and "z" are
  // dropped.
  txt.UserType("xyz");
  EXPECT_EQ(txt.Text(), "45x0'N");
  txt.Locked(true);
  txt.UserType("q");
  EXPECT_EQ(txt.Text(), "45x0'N");
  f.UnloadForm();
}

TEST(Lists, EntriesIndexesAndMultiSelect) {
  Form f("frmL");
  auto& lst = f.Add<ListBox>("lst");
  lst.Sorted(true);
  for (const char* s : {"pear", "Apple", "fig"}) lst.AddItem(s);
  EXPECT_EQ(lst.List(0), "Apple");
  EXPECT_EQ(lst.List(2), "pear");
  // NewIndex is the place the last added entry took after sorting: "fig" came last but went
  // between "Apple" and "pear".
  EXPECT_EQ(lst.NewIndex(), 1);  // "fig"
  lst.ListIndex(2);
  lst.RemoveItem(0);
  // "pear" was entry 2 and moves up to 1 when "Apple" goes; the next removal takes "pear" itself
  // and leaves nothing current.
  EXPECT_EQ(lst.ListIndex(), 1);  // the current entry follows its text
  lst.RemoveItem(1);
  EXPECT_EQ(lst.ListIndex(), -1);
  EXPECT_THROW(lst.ListIndex(5), std::out_of_range);
  EXPECT_THROW(lst.List(3), std::out_of_range);

  auto& multi = f.Add<ListBox>("lstMulti");
  multi.MultiSelect(1);
  for (const char* s : {"1,0", "1,9", "3,2"}) multi.AddItem(s);
  int clicks = 0;
  multi.Click = [&] { ++clicks; };
  multi.Selected(0, true);
  multi.Selected(2, true);
  multi.Selected(2, true);
  // Selecting from code raises Click just as a user would, but the repeated selection of entry 2
  // changes nothing and is not counted.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(multi.SelCount(), 2);
  f.Show();
  multi.UserSelect(0);  // a simple multi-select click toggles
  EXPECT_FALSE(multi.Selected(0));
  EXPECT_EQ(clicks, 3);
  f.UnloadForm();
}

TEST(Lists, ComboStyles) {
  Form f("frmC");
  auto& list = f.Add<ComboBox>("cboList");
  list.Style(2);
  list.AddItem("Current solution");
  list.AddItem("New solution");
  int clicks = 0, changes = 0;
  list.Click = [&] { ++clicks; };
  list.Change = [&] { ++changes; };
  // On a drop-down list, setting the text picks the entry with that text, so it raises Click. A
  // text that matches no entry throws.
  list.Text("New solution");
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(changes, 0);  // a drop-down list has no editable text
  EXPECT_THROW(list.Text("other"), std::invalid_argument);

  auto& edit = f.Add<ComboBox>("cboEdit");
  edit.AddItem("1 - 3 ");
  edit.Change = [&] { ++changes; };
  edit.Click = [&] { ++clicks; };
  clicks = changes = 0;
  // In an editable combo the same call raises Change and no Click, though the index still moves to
  // the entry that matches, trailing space included.
  edit.Text("1 - 3 ");
  EXPECT_EQ(edit.ListIndex(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 0);
  f.Show();
  edit.UserType("x");
  EXPECT_EQ(edit.Text(), "1 - 3 x");
  // The typed text no longer equals an entry, so none is current.
  EXPECT_EQ(edit.ListIndex(), -1);
  f.UnloadForm();
}

TEST(TreeViewNodes, StructureSortingChecksAndUserEvents) {
  Form f("frmTree");
  auto& tvw = f.Add<TreeView>("tvwSubsetManager");
  tvw.Checkboxes(true);
  // This reference and the one to Set1 are used after more nodes are added, so nodes must keep
  // their address while the tree grows.
  TreeNode& root = tvw.AddRoot("Root", "Subsets");
  root.Sorted(true);
  tvw.Add("Root", tvwChild, "Set3", "3");
  tvw.Add("Root", tvwChild, "Set1", "1");
  TreeNode& s1 = *tvw.Node("Set1");
  tvw.Add("Set1", tvwChild, "Subset1,0", "1,0");
  tvw.Add("Set1", tvwNext, "Set5", "5");  // sorted parent: goes by text
  // The children are Set1, Set3 and Set5, in the order of their texts. "Subset1,0" lies one level
  // lower and is not counted.
  ASSERT_EQ(root.Children(), 3);
  EXPECT_EQ(root.Child()->Key(), "Set1");
  EXPECT_EQ(root.Child()->Next()->Key(), "Set3");
  EXPECT_EQ(root.Child()->LastSibling()->Key(), "Set5");
  EXPECT_EQ(tvw.Node("Subset1,0")->Parent(), &s1);
  // The path is built from the texts of the nodes, not from their keys.
  EXPECT_EQ(tvw.Node("Subset1,0")->FullPath(), "Subsets\\1\\1,0");
  // Nodes are numbered from 1 as they were added: the root is 1 and Set3 is 2, wherever sorting
  // puts them.
  EXPECT_EQ(tvw.Node(2)->Key(), "Set3");  // creation order
  EXPECT_THROW(tvw.Add("Root", tvwChild, "Set1", "again"), std::invalid_argument);
  EXPECT_THROW(tvw.Add("Nope", tvwChild, "x", "x"), std::invalid_argument);

  std::vector<std::string> log;
  tvw.NodeCheck = [&](TreeNode& n) { log.push_back("NodeCheck " + n.Key() + (n.Checked() ? " on" : " off")); };
  tvw.NodeClick = [&](TreeNode& n) { log.push_back("NodeClick " + n.Key()); };
  tvw.Click = [&] { log.push_back("Click"); };
  s1.Checked(true);  // from code: no event
  EXPECT_TRUE(log.empty());
  f.Show();
  // The node was checked from code just above, so the user's toggle switches it off.
  tvw.UserToggleCheck(s1);
  tvw.UserClickNode(*tvw.Node("Set3"));
  EXPECT_EQ(log, (std::vector<std::string>{"NodeCheck Set1 off", "NodeClick Set3", "Click"}));
  EXPECT_EQ(tvw.SelectedItem(), tvw.Node("Set3"));

  tvw.Remove("Set1");
  // Removing a node takes its children along: of the five nodes, Set1 and "Subset1,0" go and three
  // stay. The reference s1 must not be used from here on.
  EXPECT_EQ(tvw.Count(), 3);
  EXPECT_FALSE(tvw.Exists("Subset1,0"));
  EXPECT_EQ(root.Children(), 2);
  f.UnloadForm();
}

TEST(TabsAndBars, TabClickCarriesThePreviousTabAndHidesOtherPages) {
  Form f("frmTabs");
  auto& sst = f.Add<TabStrip>("sstProcessing");
  sst.Tabs(10);
  auto& txt = f.Add<TextBox>("txtOnTab3");
  // The text box belongs to page 3, and whether it is shown and takes input depends on the current
  // tab.
  txt.Container(&sst, 3);
  std::vector<int> previous;
  sst.Click = [&](int p) { previous.push_back(p); };
  sst.Tab(1);
  sst.Tab(1);
  sst.Tab(3);
  // Click gets the tab being left: 0 on the way to 1, then 1 on the way to 3. The second call with
  // 1 changes nothing and raises nothing.
  EXPECT_EQ(previous, (std::vector<int>{0, 1}));
  EXPECT_TRUE(sst.IsShown(txt));
  sst.TabEnabled(5, false);
  f.Show();
  // A disabled tab cannot be chosen by the user, so page 3 stays current.
  sst.UserSelectTab(5);
  EXPECT_EQ(sst.Tab(), 3);
  sst.UserSelectTab(1);
  EXPECT_FALSE(sst.IsShown(txt));
  txt.UserType("x");  // a control on a page not shown takes no input
  EXPECT_EQ(txt.Text(), "");
  // Ten tabs are numbered 0 to 9, so 10 is the first index out of range.
  EXPECT_THROW(sst.Tab(10), std::out_of_range);
  f.UnloadForm();
}

TEST(TabsAndBars, ToolbarCheckButtonsToggleOnUserClickOnly) {
  Form f("frmBar");
  auto& tbr = f.Add<Toolbar>("tbrDataSheet");
  auto button = [](const std::string& key, int style) {
    ToolbarButton b;
    b.Key = key;
    b.Style = style;
    return b;
  };
  tbr.AddButton(button("UnlockFile", tbrCheck));
  tbr.AddButton(button("RowValidation", tbrCheck));
  tbr.AddButton(button("ProcessingSheet", tbrDefault));
  std::vector<int> clicks;
  // Button and value go into one number: 11 is button 1 pressed and 20 is button 2 released. The
  // value is read in the handler, so the toggle must come before the event.
  tbr.ButtonClick = [&](int i) { clicks.push_back(i * 10 + tbr.Button(i).Value); };
  // Pressed from code without an event, so that the user's click on it below has to release it.
  tbr.ButtonValue(2, tbrPressed);
  EXPECT_TRUE(clicks.empty());
  f.Show();
  tbr.UserClickButton("UnlockFile");
  tbr.UserClickButton(2);
  tbr.ButtonEnabled(3, false);
  tbr.UserClickButton("ProcessingSheet");
  EXPECT_EQ(clicks, (std::vector<int>{11, 20}));
  // Buttons count from 1, which leaves 0 free to mean that no button has the key.
  EXPECT_EQ(tbr.ButtonIndex("nope"), 0);
  f.UnloadForm();
}

TEST(Peers, ChangesAreReportedOncePerChange) {
  Form f("frmPeer");
  auto& pgb = f.Add<ProgressBar>("pgb");
  PeerLog peer;
  pgb.Peer(&peer);
  pgb.Value(50);
  pgb.Value(50);
  pgb.Value(150);  // kept at Max
  pgb.Visible(false);
  EXPECT_EQ(pgb.Value(), 100);
  // Four settings of which three are changes: 50, then 150 kept at 100, then the visibility. The
  // second 50 is not reported.
  EXPECT_EQ(peer.seen, (std::vector<Prop>{Prop::Value, Prop::Value, Prop::Visible}));
  // The log is destroyed before the form that owns the bar, so it is detached first.
  pgb.Peer(nullptr);
}
