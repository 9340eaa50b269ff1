// The subset node edition dialog, opened from the subset tree as a user opens it, driven through
// its controls, and opened on screen.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/GraphicDialogTestSupport.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_NodeEdition.h"
#include "processing/cProcessingSubsetTreeLink.h"

using namespace processing_test;

namespace {

// Opens the subset node dialog by right-clicking a set in the worksheet's tree, works its controls
// from inside the modal loop, and then looks at what reached the tree or the settings store. Apply
// carries labels and colours to the nodes, while Cancel leaves them alone. Fakes stand in for the
// message box, the colour chooser and the settings, so each test decides what the user answers.
// The last test attaches the Qt view and measures the real widgets.
TEST(NodeEditionText, DataCountIsWhatTheParenthesesHold) {
  // The first pair of parentheses counts, so "(3) (4)" gives 3. A missing closing one still yields
  // what follows, as in "(7", but no parentheses, or nothing after the opening one, gives "0".
  const std::pair<const char*, const char*> cases[] = {
      {"1,0 Faults", "0"}, {"1 Set one (12/30)", "12/30"}, {"1,2 x (7", "7"}, {"1,2 x (", "0"}, {"(3) (4)", "3"}};
  for (const auto& [text, count] : cases) EXPECT_EQ(frmDialog_NodeEdition::DataCount(text), count) << text;
}

// Member order matters: each fake precedes the guard that installs it, and all guards precede the
// sheet, so the services are in place while the sheet is built and outlive it on the way down.
class NodeEdition : public ::testing::Test {
 protected:
  // The subset numbers in the fault data, such as "2,3", are written with a decimal comma.
  ScopedDecimalSeparator comma{","};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  FakeColorDialog colours;
  ScopedService<ColorDialog> colourGuard{colours};
  ProcessingSheetFixture fx;
  // Refers to a control owned by the sheet, so it has to follow fx.
  forms::TreeView& tree = fx.sheet.Ctl<forms::TreeView>("tvwSubsetManager");

  NodeEdition() {
    fx.sheet.SubsetTree().NodeLabelDisplayDataSelected(true);
    // Two faults go to subset 2,0 and one to 2,3, which gives the counts 3/3, 2 and 1 that the
    // tests expect.
    fx.Fill({Fault("F1", "30", "090", "20", "120", "N", "2,0"), Fault("F2", "30", "090", "20", "120", "N", "2,0"),
             Fault("F3", "30", "090", "20", "120", "N", "2,3")});
    fx.sheet.SubsetTree().Fill();
    fx.sheet.MarkSelectedData(true);
    fx.sheet.Show();
  }
  // Right-clicks the set node; `user` acts in the dialog while it is shown.
  void EditSet(const std::string& key, const std::function<void(frmDialog_NodeEdition&)>& user) {
    // Installed before the click, because the dialog is modal and the click does not return until
    // it closes. The callbacks passed in therefore end with Apply or Cancel.
    forms::Application::ScopedModalLoop loop([&](forms::Form& f) {
      auto* d = dynamic_cast<frmDialog_NodeEdition*>(&f);
      // A failed ASSERT leaves only this lambda, not the test, and keeps a null dialog from
      // reaching `user`.
      ASSERT_NE(d, nullptr);
      user(*d);
    });
    forms::TreeNode* node = tree.Node(key);
    ASSERT_NE(node, nullptr);
    // A right-click arrives as two events: the button press at a point, then the click on the node
    // with the same button.
    tree.UserMouseDown(forms::vbRightButton, 0, 10, 10);
    tree.UserClickNode(*node, forms::vbRightButton);
  }
};

TEST_F(NodeEdition, ShowsTheSetAndItsSubsetsAndAppliesTheEditsToTheTree) {
  EditSet("Set2", [&](frmDialog_NodeEdition& d) {
    EXPECT_EQ(d.Caption(), "Edition of Subset properties");
    EXPECT_EQ(d.lblNodeIndex.Caption(), "2");
    EXPECT_EQ(d.lblNodeData.Caption(), "3/3");
    // The array position is the subset's number within the set: element 3 stands for Subset2,3.
    EXPECT_EQ(d.lblSubNodeIndex[0]->Caption(), "2,0");
    EXPECT_EQ(d.lblSubNodeData[0]->Caption(), "2");
    EXPECT_EQ(d.lblSubNodeData[3]->Caption(), "1");
    EXPECT_EQ(d.lblSubNodeData[5]->Caption(), "0");
    d.txtNodeEdit.UserFocus();
    d.txtNodeEdit.UserType("Main phase");
    d.txtSubNodeEdit[3]->UserFocus();
    d.txtSubNodeEdit[3]->UserType("Late faults with a very long name");
    // The fake's answer is set before the button that asks for it, and changed to a cancel before
    // the next one.
    colours.Choose(0x00FF00);
    d.cmdSubNodeColor[3]->UserClick();
    colours.Cancel();
    d.cmdNodeColor.UserClick();  // cancelled: the colour stays
    d.cmdApply.UserClick();
  });
  EXPECT_EQ(tree.Node("Set2")->Tag(), "Main phase");
  // The typed name has 33 characters; the cut at 25 falls just after the "l" of "long".
  EXPECT_EQ(tree.Node("Subset2,3")->Tag(), "Late faults with a very l") << "25 characters at most";
  EXPECT_EQ(tree.Node("Subset2,3")->ForeColor(), 0x00FF00u);
  EXPECT_EQ(tree.Node("Set2")->ForeColor(), 0u);
  // The cancelled chooser counts as a call too.
  EXPECT_EQ(colours.Calls().size(), 2u);
  auto& update = fx.sheet.Ctl<forms::CommandButton>("cmdUpdate");
  EXPECT_TRUE(update.Enabled()) << "manual update: the refresh waits";
  update.Visible(true);
  update.UserClick();
  // Apply stored the label in Tag; the visible text, made of number, label and count, follows once
  // the update button is clicked.
  EXPECT_EQ(tree.Node("Set2")->Text(), "2 Main phase (3/3)");
}

// A colour chooser that fails is said, and the button keeps its colour as on cancel: it never
// turns black, nor does the node once the edits are applied.
TEST_F(NodeEdition, AColourChooserThatFailsIsSaidAndTheColourKept) {
  EditSet("Set2", [&](frmDialog_NodeEdition& d) {
    // A colour other than black is chosen first, so that keeping it can be told from falling back
    // to 0.
    colours.Choose(0x00FF00);
    d.cmdSubNodeColor[3]->UserClick();
    FailingColorDialog failing;
    // Takes the place of the fixture's chooser until the lambda ends.
    ScopedService<ColorDialog> guard(failing);
    d.cmdSubNodeColor[3]->UserClick();
    EXPECT_EQ(d.cmdSubNodeColor[3]->BackColor(), 0x00FF00u);
    // ASSERT rather than EXPECT, since Last() below needs a message to exist.
    ASSERT_EQ(box.Count(), 1);
    EXPECT_NE(box.Last().prompt.find("no colour dialog"), std::string::npos) << box.Last().prompt;
    d.cmdApply.UserClick();
  });
  EXPECT_EQ(tree.Node("Subset2,3")->ForeColor(), 0x00FF00u);
}

// Edit > Subset Properties, after a click on a node: a set node opens the node-edition dialog
// for that set, a subset node the colour dialog for that subset.
TEST_F(NodeEdition, TheEditMenuEditsTheNodeLastClicked) {
  struct Case {
    const char* key;
    const char* caption;  // of the menu item after the click
    int dialogs;          // node-edition dialogs shown
    std::size_t colourCalls;
  };
  const Case cases[] = {{"Set2", "Primary Subset Properties", 1, 0}, {"Subset2,3", "Secondary Subset Color", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The fake keeps its calls across both cases, so each case counts from where it began.
    const std::size_t callsBefore = colours.Calls().size();
    int shown = 0;
    std::string index;
    forms::Application::ScopedModalLoop loop([&](forms::Form& f) {
      if (auto* d = dynamic_cast<frmDialog_NodeEdition*>(&f)) {
        ++shown;
        index = d->lblNodeIndex.Caption();
        // Cancelling closes the dialog without touching the tree, so the next case starts from the
        // same nodes.
        d->cmdCancel.UserClick();
      }
    });
    forms::TreeNode* node = tree.Node(c.key);
    ASSERT_NE(node, nullptr);
    // A plain click only selects the node; the dialog or the chooser opens from the menu item
    // below.
    tree.UserClickNode(*node);
    auto& item = fx.sheet.Ctl<forms::Menu>("mnuEdittvwNode");
    EXPECT_TRUE(item.Visible());
    EXPECT_EQ(item.Caption(), c.caption);
    colours.Choose(0x0000FF);
    item.UserClick();
    EXPECT_EQ(shown, c.dialogs);
    if (c.dialogs > 0) {
      EXPECT_EQ(index, "2");
    }
    EXPECT_EQ(colours.Calls().size() - callsBefore, c.colourCalls);
    if (c.colourCalls > 0) {
      EXPECT_EQ(tree.Node(c.key)->ForeColor(), 0x0000FFu);
    }
  }
}

// A label dragged out of its box and dropped on another box replaces that box's label; a move
// that stays inside the box starts no drag, and a drop on a colour button changes nothing.
TEST_F(NodeEdition, ALabelDraggedOntoAnotherBoxReplacesItsLabel) {
  EditSet("Set2", [&](frmDialog_NodeEdition& d) {
    d.txtSubNodeEdit[1]->Text("Reactivated");
    // Pressed at (30, 30), the pointer first moves to (60, 40), still inside the box, then to y =
    // -200, above its top edge, and only that second move starts the drag.
    d.txtSubNodeEdit[1]->UserMouseDown(forms::vbLeftButton, 0, 30, 30);
    d.txtSubNodeEdit[1]->UserMouseMove(forms::vbLeftButton, 0, 60, 40);
    EXPECT_EQ(forms::Application::DragSource(), nullptr);
    d.txtSubNodeEdit[1]->UserMouseMove(forms::vbLeftButton, 0, 60, -200);
    ASSERT_EQ(forms::Application::DragSource(), d.txtSubNodeEdit[1]);
    d.txtSubNodeEdit[4]->UserDragDrop(20, 20);
    EXPECT_EQ(d.txtSubNodeEdit[4]->Text(), "Reactivated");
    // The drop ends the drag, so the next one starts from a clean state.
    EXPECT_EQ(forms::Application::DragSource(), nullptr);
    // The major label takes a minor one too; a drop on a colour button does nothing.
    d.txtSubNodeEdit[4]->UserMouseMove(forms::vbLeftButton, 0, -10, 20);
    d.txtNodeEdit.UserDragDrop(5, 5);
    EXPECT_EQ(d.txtNodeEdit.Text(), "Reactivated");
    const std::string before = d.txtSubNodeEdit[2]->Text();
    // The move to x = -10 leaves the box on its left side.
    d.txtSubNodeEdit[2]->UserMouseMove(forms::vbLeftButton, 0, -10, 20);
    d.cmdSubNodeColor[2]->UserDragDrop(5, 5);
    EXPECT_EQ(d.txtSubNodeEdit[2]->Text(), before);
    // The button still shows the colour the dialog took from the node.
    EXPECT_EQ(d.cmdSubNodeColor[2]->BackColor(), tree.Node("Subset2,2")->ForeColor());
    d.cmdApply.UserClick();
  });
  EXPECT_EQ(tree.Node("Subset2,4")->Tag(), "Reactivated");
  EXPECT_EQ(tree.Node("Set2")->Tag(), "Reactivated");
}

TEST_F(NodeEdition, APaletteChangesOnlyTheDialogAndCancelLeavesTheTree) {
  // A label set beforehand lets the last check tell an untouched node from one the palette has
  // overwritten.
  tree.Node("Subset2,0")->Tag("Old");
  EditSet("Set2", [&](frmDialog_NodeEdition& d) {
    d.cmbPalettes.UserSelect(3);  // "4 - Focal mechanism data"
    EXPECT_EQ(d.txtSubNodeEdit[0]->Text(), "Raw data");
    EXPECT_EQ(d.txtSubNodeEdit[9]->Text(), "Rejected data");
    EXPECT_EQ(d.cmdSubNodeColor[9]->BackColor(), 255u);
    // This palette has no entries at 5 to 8, so those rows must end up blank and black instead of
    // keeping earlier values.
    for (int k = 5; k <= 8; ++k) {
      EXPECT_EQ(d.txtSubNodeEdit[static_cast<size_t>(k)]->Text(), "");
      EXPECT_EQ(d.cmdSubNodeColor[static_cast<size_t>(k)]->BackColor(), 0u);
    }
    EXPECT_EQ(d.cmdNodeColor.BackColor(), 0u);
    d.cmdCancel.UserClick();
  });
  EXPECT_EQ(tree.Node("Subset2,0")->Tag(), "Old");
}

TEST_F(NodeEdition, TheUserPaletteIsSavedAndLoadedAgain) {
  EditSet("Set2", [&](frmDialog_NodeEdition& d) {
    // Entry 0 is the user's own palette; with an empty store it falls back to numbered labels.
    d.cmbPalettes.UserSelect(0);  // nothing stored yet
    EXPECT_EQ(d.txtSubNodeEdit[0]->Text(), "Subset 0");
    EXPECT_EQ(d.txtSubNodeEdit[9]->Text(), "Subset 9");
    d.cmbPalettes.UserSelect(4);  // "5 - Kinematic type"
    d.cmdSave.UserClick();
    EXPECT_TRUE(d.Visible()) << "Save keeps the dialog open";
    // The dialog is cancelled after saving, so the stored palette must not depend on Apply.
    d.cmdCancel.UserClick();
  });
  EXPECT_EQ(store.GetSetting("Orvane", "NodeProperties", "subsetlabel_4", ""), "NF Normal faults");
  // Colours are stored as decimal text: 0x0000FF becomes "255".
  EXPECT_EQ(store.GetSetting("Orvane", "NodeProperties", "SubSetColor_4", ""), "255");
  EditSet("Set2", [&](frmDialog_NodeEdition& d) {
    // Emptying the rows first proves that the labels seen after the next selection come from the
    // store.
    d.cmbPalettes.UserSelect(5);  // reset
    EXPECT_EQ(d.txtSubNodeEdit[4]->Text(), "");
    d.cmbPalettes.UserSelect(0);
    EXPECT_EQ(d.txtSubNodeEdit[4]->Text(), "NF Normal faults");
    EXPECT_EQ(d.cmdSubNodeColor[4]->BackColor(), 255u);
    d.cmdApply.UserClick();
  });
  // A second row, which was not looked at in the dialog, shows that Apply carries the loaded
  // palette beyond row 4.
  EXPECT_EQ(tree.Node("Subset2,6")->Tag(), "SS Strike-slip faults");
  EXPECT_EQ(tree.Node("Subset2,6")->ForeColor(), 0x00FF00u);
}

TEST_F(NodeEdition, OpensOnScreenWithoutOverlappingControls) {
  // Has to come before the dialog opens, so that Attach finds the Qt side ready.
  QtBackend::InstallForms();
  EditSet("Set2", [&](frmDialog_NodeEdition& d) {
    QtFormView& view = QtBackend::Attach(d);
    // Brings the widgets up to date with the controls before any geometry is read.
    view.Sync();
    std::vector<forms::Control*> shown;
    for (forms::Control* c : d.Controls())
      if (c->Visible()) shown.push_back(c);
    // The total is 58; a control added to or hidden in the dialog changes it and must be counted
    // here.
    EXPECT_EQ(shown.size(), 2u + 8u + 4u + 40u + 4u);
    for (size_t i = 0; i < shown.size(); ++i) {
      QtControlView* vi = view.ViewOf(*shown[i]);
      ASSERT_NE(vi, nullptr) << shown[i]->Name();
      // The geometry is relative to the parent widget, hence the comparison with a parent
      // rectangle starting at (0, 0).
      const QRect ri = vi->Widget()->geometry();
      const QWidget* parent = vi->Widget()->parentWidget();
      ASSERT_NE(parent, nullptr);
      EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(ri)) << shown[i]->Name() << shown[i]->Index() << " " << ri.x() << "," << ri.y() << " " << ri.width() << "x" << ri.height() << " in " << parent->width() << "x" << parent->height();
      // Starting at i + 1 tests each pair once and never a control against itself.
      for (size_t j = i + 1; j < shown.size(); ++j) {
        // Positions in different containers have different origins and cannot be compared.
        if (shown[i]->Container() != shown[j]->Container()) continue;
        const QRect rj = view.ViewOf(*shown[j])->Widget()->geometry();
        // Neighbours may touch: a widget 10 wide at x = 0 covers pixels 0 to 9, so one starting at
        // x = 10 does not intersect it.
        EXPECT_FALSE(ri.intersects(rj)) << shown[i]->Name() << shown[i]->Index() << " / " << shown[j]->Name()
                                        << shown[j]->Index();
      }
    }
    d.cmdCancel.UserClick();
  });
}

}  // namespace
