// The focal-plane separation dialog, driven as a user drives it, and opened on screen.
#include "processing/frmDialog_FocalPlanes.h"

#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Opens the dialog modally with the given rejected-data index; `user` acts while it is shown.
struct Opened {
  // Members are built in this order and destroyed in reverse, so the guard and the dialog are gone
  // before the message box they may use.
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  // Kept as a member so that its answer fields and boxes can still be read once Show has returned.
  frmDialog_FocalPlanes dialog;

  // The modal loop's handler has to be in place before the dialog is shown, since `user` runs from
  // inside it; Show then returns when `user` has closed the dialog.
  void Show(const std::string& rejected, std::function<void(frmDialog_FocalPlanes&)> user) {
    forms::Application::ScopedModalLoop loop([&](forms::Form&) { user(dialog); });
    // Handed over before showing, because the exclusion box opens on this index.
    dialog.IndexRejectedData(rejected);
    dialog.Show(forms::vbModal);
  }
};

// Expected when the movement plane's box is refused. The three texts are compared whole, so their
// spelling has to match the dialog's.
const char* const kMovWarning =
    "Exclusion Index should be different from both Exclusion and Auxilliary plane indexes";
const char* const kAuxWarning =
    "Exclusion Index should be different from both Exclusion and Movement plane indexes";
const char* const kExclusionWarning =
    "Exclusion Index should be different from both Auxilliary plane and Movement plane indexes";

}  // namespace

TEST(FocalPlanesDialog, OpensWithItsTextsAndHandsBackTheDefaults) {
  Opened o;
  o.Show("9", [](frmDialog_FocalPlanes& d) {
    EXPECT_EQ(d.Caption(), "Process & separate Focal Mechanisms");
    EXPECT_EQ(d.Frame1.Caption(), "Focal plane discrimination");
    EXPECT_EQ(d.Frame2.Caption(), "Focal mechanism exclusion");
    EXPECT_EQ(d.cboSeparation.Text(), "Misfit function");
    EXPECT_EQ(d.cboSeparation.List(1), "Friction Angle");
    EXPECT_EQ(d.cmbMovPlane.Text(), "1");
    EXPECT_EQ(d.cmbAuxPlane.Text(), "2");
    EXPECT_EQ(d.cmbMechanismExclusion.Text(), "9");
    EXPECT_EQ(d.txtFunctionLimit.Text(), "30");
    d.OKButton.UserClick();
  });
  EXPECT_EQ(o.dialog.Response, "OK");
  // The separation comes back as a position in the list, 0 for "Misfit function", while the plane
  // indexes come back as text.
  EXPECT_EQ(o.dialog.intSeparationParameter, 0);
  EXPECT_EQ(o.dialog.strIndexMovPlane, "1");
  EXPECT_EQ(o.dialog.strIndexAuxPlane, "2");
  EXPECT_EQ(o.dialog.strIndexExclusion, "9");
  EXPECT_FLOAT_EQ(o.dialog.sngFunctionLimit, 30);
  EXPECT_EQ(o.box.Count(), 0);
  // OK unloads the form, yet the answers above are still there to read.
  EXPECT_FALSE(o.dialog.IsLoaded());
}

TEST(FocalPlanesDialog, ChoicesAreHandedBack) {
  Opened o;
  o.Show("8", [](frmDialog_FocalPlanes& d) {
    d.cboSeparation.UserSelect(1);
    // Entry n of an index box reads "n". Taken in this order, no choice meets an index held by
    // another box: 3 against 2 and 8, 4 against 3 and 8, 7 against 3 and 4.
    d.cmbMovPlane.UserSelect(3);
    d.cmbAuxPlane.UserSelect(4);
    d.cmbMechanismExclusion.UserSelect(7);
    d.txtFunctionLimit.UserFocus();
    d.txtFunctionLimit.UserMouseDown(1, 0, 10, 10);  // selects the whole text
    d.txtFunctionLimit.UserType("25");
    d.OKButton.UserClick();
  });
  EXPECT_EQ(o.dialog.Response, "OK");
  EXPECT_EQ(o.dialog.intSeparationParameter, 1);
  EXPECT_EQ(o.dialog.strIndexMovPlane, "3");
  EXPECT_EQ(o.dialog.strIndexAuxPlane, "4");
  EXPECT_EQ(o.dialog.strIndexExclusion, "7");
  EXPECT_FLOAT_EQ(o.dialog.sngFunctionLimit, 25);
}

TEST(FocalPlanesDialog, EqualIndexesWarnOnceAndReturnTheBox) {
  // Each pick equals one of the other two boxes' opening indexes (1, 2 and 9), and shownAfter is
  // the box's own opening index.
  struct Case {
    const char* box;
    int pick;
    const char* warning;
    const char* shownAfter;
  } cases[] = {
      {"cmbMovPlane", 2, kMovWarning, "1"},
      {"cmbMovPlane", 9, kMovWarning, "1"},
      {"cmbAuxPlane", 1, kAuxWarning, "2"},
      {"cmbMechanismExclusion", 1, kExclusionWarning, "9"},
      {"cmbMechanismExclusion", 2, kExclusionWarning, "9"},
  };
  for (const Case& c : cases) {
    // A fresh dialog and message box for each row, so the count of one warning is that row's
    // alone.
    Opened o;
    o.Show("9", [&](frmDialog_FocalPlanes& d) {
      auto& combo = d.Ctl<forms::ComboBox>(c.box);
      combo.UserSelect(c.pick);
      // Read before OK is clicked: the box goes back during the selection itself, not at closing.
      EXPECT_EQ(combo.Text(), c.shownAfter) << c.box << " " << c.pick;
      d.OKButton.UserClick();
    });
    // One message also shows that putting the old index back raises no second warning. Last()
    // needs a message to exist, hence the assertion that stops the test.
    ASSERT_EQ(o.box.Count(), 1) << c.box << " " << c.pick;
    EXPECT_EQ(o.box.Last().prompt, c.warning);
    EXPECT_EQ(o.box.Last().title, "Separation of focal planes");
    EXPECT_EQ(o.box.Last().style, vb::vbExclamation);
    EXPECT_EQ(o.dialog.strIndexMovPlane, "1");
    EXPECT_EQ(o.dialog.strIndexAuxPlane, "2");
    EXPECT_EQ(o.dialog.strIndexExclusion, "9");
  }
}

TEST(FocalPlanesDialog, AcceptedIndexThatConflictsTooIsNotCheckedAgain) {
  Opened o;
  // Each step relies on the one before: the second conflicts only because 7 was accepted, the
  // third only because the exclusion is back at 5. The movement plane then returns to 7, its last
  // accepted index, not to the opening 1.
  o.Show("5", [](frmDialog_FocalPlanes& d) {
    d.cmbMovPlane.UserSelect(7);           // accepted: 7
    d.cmbMechanismExclusion.UserSelect(7); // back to 5, the index given at opening
    d.cmbMovPlane.UserSelect(5);           // conflicts: back to 7
    d.CancelButton.UserClick();
  });
  EXPECT_EQ(o.box.Count(), 2);
  EXPECT_EQ(o.dialog.cmbMechanismExclusion.Text(), "5");
  EXPECT_EQ(o.dialog.cmbMovPlane.Text(), "7");
  EXPECT_EQ(o.dialog.Response, "Cancel");
}

TEST(FocalPlanesDialog, NegativeRejectedIndexPreselectsAndHandsBackNine) {
  Opened o;
  o.Show("-1", [](frmDialog_FocalPlanes& d) {
    EXPECT_EQ(d.cmbMechanismExclusion.Text(), "9");
    d.OKButton.UserClick();
  });
  EXPECT_EQ(o.dialog.strIndexExclusion, "9");
}

TEST(FocalPlanesDialog, LimitTextKeysAndEmptyText) {
  for (const char* separator : {".", ","}) {
    // Set before the dialog is built and held until the answer has been checked, so typing and
    // reading the number use the same separator.
    ScopedDecimalSeparator s(separator);
    Opened o;
    o.Show("9", [&](frmDialog_FocalPlanes& d) {
      auto& limit = d.txtFunctionLimit;
      limit.UserFocus();
      limit.UserMouseDown(1, 0, 10, 10);
      limit.UserKey(forms::vbKeyDelete);
      EXPECT_EQ(limit.Text(), "30");  // an empty text is put back at once
      limit.UserMouseDown(1, 0, 10, 10);
      // The letter and the minus sign are dropped and the comma becomes the separator in force,
      // giving "2.5" or "2,5".
      limit.UserType("2a-,5");
      EXPECT_EQ(limit.Text(), std::string("2") + separator + "5");
      limit.UserKey(forms::vbKeyReturn, 0, 13);  // Enter presses OK; it types nothing
    });
    // No button was clicked here, so this response can only come from the Enter key.
    EXPECT_EQ(o.dialog.Response, "OK");
    EXPECT_FLOAT_EQ(o.dialog.sngFunctionLimit, 2.5f);
  }
}

TEST(FocalPlanesDialog, ClosedByTheCloseBoxGivesNoResponse) {
  Opened o;
  o.Show("9", [](frmDialog_FocalPlanes& d) { d.UserClose(); });
  // Differs from the Cancel button, which answers "Cancel".
  EXPECT_EQ(o.dialog.Response, "");
}

// On screen: an index the user chooses in a list is taken, one that meets another index warns
// once and the box goes back, handing back what it shows; opening shows the indexes handed back
// (a rejected-data index equal to the movement plane's, too) and warns of nothing.
TEST(FocalPlanesDialog, OnScreenTheUsersChoicesAreCheckedAndTheOpeningChecksNothing) {
  QtBackend::InstallForms();
  struct Case {
    const char* what;
    const char* rejected;
    std::vector<std::pair<const char*, int>> picks;  // box and entry, stepped to in the real list
    int warnings;
    const char *mov, *aux, *exclusion;
  };
  // The auxiliary plane moves first, to 5, because the movement plane passes 2 on its way from 1
  // to 3 and would otherwise warn there. In the last row the exclusion steps from 9 to 5, then
  // through 4 and 3 to 2, where it warns and returns to 9, the opening index, not to the last one
  // taken.
  const Case cases[] = {
      {"opening with the rejected index 1", "1", {}, 0, "1", "2", "1"},
      {"opening with the rejected index 9", "9", {}, 0, "1", "2", "9"},
      {"the user chooses the planes", "9", {{"cmbAuxPlane", 5}, {"cmbMovPlane", 3}}, 0, "3", "5", "9"},
      {"the movement plane meets the auxiliary", "9", {{"cmbMovPlane", 2}}, 1, "1", "2", "9"},
      {"an exclusion taken, then one meeting a plane", "9",
       {{"cmbMechanismExclusion", 5}, {"cmbMechanismExclusion", 2}}, 1, "1", "2", "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Opened o;
    o.Show(c.rejected, [&](frmDialog_FocalPlanes& d) {
      QtFormView& view = QtBackend::Attach(d);
      for (const auto& [name, entry] : c.picks) {
        // Brings the real list up to date with the form before its current entry is read as the
        // starting point.
        view.Sync();
        QApplication::processEvents();
        auto* box = qobject_cast<QComboBox*>(view.ViewOf(d.Ctl<forms::ComboBox>(name))->Widget());
        ASSERT_NE(box, nullptr) << name;
        // Stepped to with the arrow keys, each entry on the way chosen in turn.
        const int from = box->currentIndex();
        // Only one of the two loops runs; from 9 to 5 it is four presses of Up. The count is fixed
        // beforehand, so a box going back does not add presses.
        for (int i = from; i < entry; ++i) QTest::keyClick(box, Qt::Key_Down);
        for (int i = from; i > entry; --i) QTest::keyClick(box, Qt::Key_Up);
        QApplication::processEvents();
      }
      // An index put back by the dialog must reach the widgets before their text is compared.
      view.Sync();
      QApplication::processEvents();
      for (const auto& [name, shown] : {std::pair{"cmbMovPlane", c.mov}, std::pair{"cmbAuxPlane", c.aux},
                                        std::pair{"cmbMechanismExclusion", c.exclusion}}) {
        auto* box = qobject_cast<QComboBox*>(view.ViewOf(d.Ctl<forms::ComboBox>(name))->Widget());
        EXPECT_EQ(box->currentText().toStdString(), shown) << name;
      }
      d.OKButton.UserClick();
    });
    EXPECT_EQ(o.box.Count(), c.warnings);
    EXPECT_EQ(o.dialog.strIndexMovPlane, c.mov);
    EXPECT_EQ(o.dialog.strIndexAuxPlane, c.aux);
    EXPECT_EQ(o.dialog.strIndexExclusion, c.exclusion);
  }
}

TEST(FocalPlanesDialog, OpensOnScreenWithoutOverlappingControls) {
  QtBackend::InstallForms();
  Opened o;
  o.Show("9", [](frmDialog_FocalPlanes& d) {
    QtFormView& view = QtBackend::Attach(d);
    view.Sync();
    std::vector<forms::Control*> shown;
    for (forms::Control* c : d.Controls())
      if (c->Visible()) shown.push_back(c);
    // Keeps the checks below from passing on an empty or partial list.
    EXPECT_EQ(shown.size(), 15u);
    for (size_t i = 0; i < shown.size(); ++i) {
      QtControlView* vi = view.ViewOf(*shown[i]);
      ASSERT_NE(vi, nullptr) << shown[i]->Name();
      const QRect ri = vi->Widget()->geometry();
      // Every control lies inside its container.
      const QWidget* parent = vi->Widget()->parentWidget();
      ASSERT_NE(parent, nullptr);
      EXPECT_TRUE(QRect(QPoint(0, 0), parent->size()).contains(ri)) << shown[i]->Name();
      for (size_t j = i + 1; j < shown.size(); ++j) {
        // Geometry is relative to the parent widget, so rectangles from different containers
        // cannot be compared.
        if (shown[i]->Container() != shown[j]->Container()) continue;
        const QRect rj = view.ViewOf(*shown[j])->Widget()->geometry();
        // Controls may touch: rectangles 10 wide at x 0 and x 10 share no pixel and do not
        // intersect.
        EXPECT_FALSE(ri.intersects(rj)) << shown[i]->Name() << " / " << shown[j]->Name();
      }
    }
    d.CancelButton.UserClick();
  });
  EXPECT_EQ(o.dialog.Response, "Cancel");
}
