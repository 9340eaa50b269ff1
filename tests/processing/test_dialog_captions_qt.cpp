// The stereonet options, graphic properties, optimisation box and uncertainties dialogs as the Qt
// backend shows them: every caption whole with no exception let through, nothing cut or laid over
// another, and the controls whose captions were cut before answer a user's clicks and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Label.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmDialog_Uncertainties.h"
#include "support/CaptionFit.h"

namespace {

QWidget* WidgetOf(forms::Form& f, const char* name, int index = -1) {
  forms::Control* c = f.Find(name, index);
  if (!c) return nullptr;
  QtControlView* v = QtBackend::ViewOf(f)->ViewOf(*c);
  return v ? v->Widget() : nullptr;
}

TEST(DialogCaptions, TheFormerlyCutCaptionsShowWholeAndTheirControlsAnswerTheUser) {
  QtBackend::InstallForms();
  struct Case {
    const char* form;
    std::function<std::unique_ptr<forms::Form>()> make;
    const char* check;  // a check box whose caption was cut, clicked by the user; "" for none
    int index;
  };
  const Case cases[] = {
      {"frmDialog_StereoOptions", [] { return std::make_unique<frmDialog_StereoOptions>(); }, "chkSnet", 0},
      {"frmDialog_StereoProperties", [] { return std::make_unique<frmDialog_StereoProperties>(); }, "", -1},
      {"frmDialog_ShearOptimisationSeparation", [] { return std::make_unique<frmDialog_ShearOptimisationSeparation>(); },
       "chkRemove1by1", -1},
      {"frmDialog_Uncertainties", [] { return std::make_unique<frmDialog_Uncertainties>(); }, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    std::unique_ptr<forms::Form> f = c.make();
    if (!f->IsLoaded()) f->LoadForm();
    f->Show();
    QtBackend::Attach(*f);
    QApplication::processEvents();
    EXPECT_EQ(caption_fit::Misfits(*f), std::vector<std::string>{});
    EXPECT_EQ(caption_fit::Unreachable(*f), std::vector<std::string>{});
    EXPECT_EQ(caption_fit::Overlaps(*f), std::vector<std::string>{});
    if (*c.check) {
      auto* box = qobject_cast<QCheckBox*>(WidgetOf(*f, c.check, c.index));
      ASSERT_NE(box, nullptr);
      auto& model = c.index < 0 ? f->Ctl<forms::CheckBox>(c.check) : f->Ctl<forms::CheckBox>(c.check, c.index);
      const int before = model.Value();
      // A click on the end of the caption, where the text was cut before, ticks the box.
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 3, box->height() / 2));
      QApplication::processEvents();
      EXPECT_NE(model.Value(), before);
    }
    f->UnloadForm();
  }
}

// The optimisation box's mode list: every mode whole in the field, chosen with the keys.
TEST(DialogCaptions, TheOptimisationBoxShowsEveryModeWholeWhenChosen) {
  QtBackend::InstallForms();
  frmDialog_ShearOptimisationSeparation box;
  box.Show();
  QtFormView& view = QtBackend::Attach(box);
  QApplication::processEvents();
  auto* list = qobject_cast<QComboBox*>(WidgetOf(box, "cmbAutoOptimMode"));
  ASSERT_NE(list, nullptr);
  list->setFocus();
  for (int i = box.cmbAutoOptimMode.ListIndex(); i + 1 < box.cmbAutoOptimMode.ListCount(); ++i) {
    QTest::keyClick(list, Qt::Key_Down);
    view.Sync();
    QApplication::processEvents();
    EXPECT_EQ(box.cmbAutoOptimMode.ListIndex(), i + 1);
    EXPECT_EQ(caption_fit::Misfits(box), std::vector<std::string>{}) << box.cmbAutoOptimMode.Text();
  }
  EXPECT_EQ(box.cmbAutoOptimMode.Text(), "4     (Rotation +/-05\xc2\xb0, R +/- 0.10)");
  box.UnloadForm();
}

}  // namespace
