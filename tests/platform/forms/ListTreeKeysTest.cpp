// Keys on lists, combos and trees move the selection with the platform's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/ComboBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/TreeView.h"

using namespace forms;

namespace {
using Log = std::vector<std::string>;
}  // namespace

// Builds a fresh form for each case, so no selection or click count carries over. Twenty entries
// give indexes 0 to 19, and a start of -1 leaves the list with nothing selected.
TEST(ListKeys, ArrowsPagesHomeAndEndMoveTheEntryWithClick) {
  struct Case {
    const char* what;
    bool combo;
    int comboStyle;
    int start;
    std::vector<int> keys;
    int index;
    // Counts entry changes, not keys: Up at index 0 leaves the entry where it is and expects 0
    // clicks.
    int clicks;
  };
  // In the last case Home leaves the entry at 5 because it belongs to the text, then Down moves it
  // to 6, so two keys give one Click.
  const std::vector<Case> cases = {
      {"Down from none takes the first", false, 0, -1, {vbKeyDown}, 0, 1},
      {"Down twice", false, 0, 0, {vbKeyDown, vbKeyDown}, 2, 2},
      {"Up at the top stays without Click", false, 0, 0, {vbKeyUp}, 0, 0},
      {"End then Home", false, 0, 3, {vbKeyEnd, vbKeyHome}, 0, 2},
      {"Page Down by the rows shown", false, 0, 0, {vbKeyPageDown}, 4, 1},
      {"Page Down stops at the end", false, 0, 17, {vbKeyPageDown}, 19, 1},
      {"Page Up stops at the top", false, 0, 2, {vbKeyPageUp}, 0, 1},
      {"drop-down list: End", true, 2, 1, {vbKeyEnd}, 19, 1},
      {"drop-down list: Page Down by 8", true, 2, 0, {vbKeyPageDown}, 8, 1},
      {"editable combo keeps Home for its text", true, 0, 5, {vbKeyHome, vbKeyDown}, 6, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Form f("frmLists");
    ListBase* list;
    if (c.combo) {
      auto& cb = f.Add<ComboBox>("cbo");
      cb.Style(c.comboStyle);
      list = &cb;
    } else {
      auto& lb = f.Add<ListBox>("lst");
      // The height decides the page step. With five rows shown, Page Down from 0 is expected at 4,
      // so the old entry stays in view; changing this height changes that case's result.
      lb.Height(5 * 195 + 60);  // five entries shown
      list = &lb;
    }
    for (int i = 0; i < 20; ++i) list->AddItem("entry " + std::to_string(i));
    if (c.start >= 0) list->ListIndex(c.start);
    int clicks = 0;
    // Attached after the start entry is set, so the count holds just what the keys cause.
    list->Click = [&] { ++clicks; };
    f.Show();
    for (int k : c.keys) list->UserKey(k);
    EXPECT_EQ(list->ListIndex(), c.index);
    EXPECT_EQ(clicks, c.clicks);
    f.UnloadForm();
  }
}

TEST(ListKeys, KeyDownHandlerThatCancelsKeepsTheEntry) {
  Form f("frmLists");
  auto& lb = f.Add<ListBox>("lst");
  lb.AddItem("a");
  lb.AddItem("b");
  lb.ListIndex(0);
  // The key code comes by reference; setting it to 0 tells the list to drop the key before its own
  // move from "a" to "b".
  lb.KeyDown = [](int& k, int) { k = 0; };
  f.Show();
  lb.UserKey(vbKeyDown);
  EXPECT_EQ(lb.ListIndex(), 0);
  f.UnloadForm();
}

namespace {

// Subsets as the processing worksheet's tree holds them: two majors with minors, checkable.
struct TreeForm : Form {
  // The Form base is built before this member, so Add can already be called here and the reference
  // stays bound for the form's life.
  TreeView& tv = Add<TreeView>("tvwSubsets");
  Log log;
  TreeForm() : Form("frmTree") {
    tv.Checkboxes(true);
    tv.AddRoot("M1", "Major 1");
    tv.Add("M1", tvwChild, "m11", "Minor 1.1");
    tv.Add("M1", tvwChild, "m12", "Minor 1.2");
    tv.AddRoot("M2", "Major 2");
    tv.Add("M2", tvwChild, "m21", "Minor 2.1");
    // The handlers are set once the tree is filled, so the log starts empty of set-up events.
    tv.NodeClick = [this](TreeNode& n) { log.push_back("NodeClick " + n.Key()); };
    tv.NodeCheck = [this](TreeNode& n) { log.push_back("NodeCheck " + n.Key() + (n.Checked() ? " on" : " off")); };
    tv.Expand = [this](TreeNode& n) { log.push_back("Expand " + n.Key()); };
    tv.Collapse = [this](TreeNode& n) { log.push_back("Collapse " + n.Key()); };
    Show();
  }
  // Unloads while log still exists, because the handlers write to it through this.
  ~TreeForm() override { UnloadForm(); }
};

}  // namespace

TEST(TreeKeys, KeysMoveExpandCollapseAndCheckWithTheirEvents) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string selected;
    Log log;
  };
  // The log must match in full, so silent keys count too: the second keypad minus meets a
  // collapsed M1 and adds nothing. End lands on M2 rather than m21, as its minor is hidden under
  // the collapsed major.
  const std::vector<Case> cases = {
      {"Down from none, Down over a collapsed major", {vbKeyDown, vbKeyDown}, "M2", {"NodeClick M1", "NodeClick M2"}},
      {"Right expands, Right again enters",
       {vbKeyDown, vbKeyRight, vbKeyRight, vbKeyDown},
       "m12",
       {"NodeClick M1", "Expand M1", "NodeClick m11", "NodeClick m12"}},
      {"Left goes to the parent, then collapses",
       {vbKeyDown, vbKeyRight, vbKeyRight, vbKeyLeft, vbKeyLeft},
       "M1",
       {"NodeClick M1", "Expand M1", "NodeClick m11", "NodeClick M1", "Collapse M1"}},
      {"keypad plus and minus", {vbKeyHome, vbKeyAdd, vbKeySubtract, vbKeySubtract}, "M1",
       {"NodeClick M1", "Expand M1", "Collapse M1"}},
      {"End and Up", {vbKeyEnd, vbKeyUp, vbKeyUp}, "M1", {"NodeClick M2", "NodeClick M1"}},
      {"Space toggles the check", {vbKeyDown, vbKeySpace, vbKeySpace}, "M1",
       {"NodeClick M1", "NodeCheck M1 on", "NodeCheck M1 off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TreeForm f;
    for (int k : c.keys) f.tv.UserKey(k);
    // Stops the case here on a null selection, which the next line would dereference.
    ASSERT_NE(f.tv.SelectedItem(), nullptr);
    EXPECT_EQ(f.tv.SelectedItem()->Key(), c.selected);
    EXPECT_EQ(f.log, c.log);
  }
}

TEST(TreeNodes, APropertyChangeReachesThePeerAsOneNodeAndAnAddAsStructure) {
  TreeForm f;
  struct Peer : ControlPeer {
    Log seen;
    // Any property other than Items is logged as "other", so an unexpected notice breaks the
    // comparison below.
    void Changed(Control&, Prop p) override { seen.push_back(p == Prop::Items ? "Items" : "other"); }
    void NodeChanged(Control&, TreeNode& n) override { seen.push_back("Node " + n.Key()); }
  } peer;
  f.tv.Peer(&peer);
  const int v = f.tv.StructureVersion();
  f.tv.Node("m21")->ForeColor(0xFF);
  f.tv.Node("M1")->Checked(true);
  EXPECT_EQ(f.tv.StructureVersion(), v);
  // One added node raises the structure version by one and arrives as Items, where the colour and
  // check changes above arrived as single nodes.
  f.tv.Add("M2", tvwChild, "m22", "Minor 2.2");
  EXPECT_EQ(f.tv.StructureVersion(), v + 1);
  EXPECT_EQ(peer.seen, (Log{"Node m21", "Node M1", "Items"}));
  // The peer is declared after the form and so is destroyed first; detaching it keeps the form's
  // unload from calling a dead object.
  f.tv.Peer(nullptr);
}
