// The data worksheet opened under the Qt backend: it renders without error, every shown control
// gets a widget at its place, and no two shown widgets of one parent overlap (apart from the
// overlays the worksheet means: focus traps under the grid, row buttons on the status bar).
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <QWidget>

#include "DataSheetTestSupport.h"
#include "datasheet/DataSheetFixture.h"
#include "FakeDataSheetFrame.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {

bool Overlay(const Control& a, const Control& b) { return datasheet_test::DataSheetOverlay(a, b); }

TEST(DataSheetQt, OpensUnderTheBackendWithoutOverlaps) {
  QtBackend::InstallForms();
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  FakeDataSheetFrame frame;
  frmOrvaneDataSheet ws(&frame);
  ASSERT_NO_THROW(ws.Show());
  QtFormView& view = QtBackend::Attach(ws);
  QApplication::processEvents();
  ws.UserResize(15000, 9600);
  QApplication::processEvents();

  // The model's layout is free of overlaps at the frame size the backend measured.
  EXPECT_EQ(datasheet_test::Overlaps(ws, Overlay), std::vector<std::string>{});

  // Every shown control has its widget, shown, at its place; shown widgets of one parent do not
  // overlap.
  std::vector<std::pair<const Control*, QWidget*>> shown;
  for (const Control* c : ws.Controls()) {
    if (dynamic_cast<const Menu*>(c) || !datasheet_test::Shown(*c)) continue;
    QtControlView* cv = view.ViewOf(*c);
    ASSERT_NE(cv, nullptr) << c->Name();
    QWidget* w = cv->Widget();
    ASSERT_NE(w, nullptr) << c->Name();
    EXPECT_TRUE(w->isVisibleTo(view.Canvas())) << c->Name();
    EXPECT_EQ(w->geometry().x(), QtBackend::ToPixels(c->Left())) << c->Name();
    EXPECT_EQ(w->geometry().width(), std::max(0, QtBackend::ToPixels(c->Width()))) << c->Name();
    if (c->Width() > 0 && c->Height() > 0) shown.push_back({c, w});
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      auto [a, wa] = shown[i];
      auto [b, wb] = shown[j];
      if (wa->parentWidget() != wb->parentWidget()) continue;
      if (Overlay(*a, *b) || Overlay(*b, *a)) continue;
      EXPECT_FALSE(wa->geometry().intersects(wb->geometry()))
          << a->Name() << "(" << a->Index() << ") / " << b->Name() << "(" << b->Index() << ")";
    }
  // Hiding the site properties floats the two frames over the grid: the result renders too.
  ws.Mnu("mnuViewSiteProperties").UserClick();
  QApplication::processEvents();
  EXPECT_TRUE(view.ViewOf(ws.fraFormula())->Widget()->isVisibleTo(view.Canvas()));
  EXPECT_FALSE(view.ViewOf(ws.fraProperties())->Widget()->isVisibleTo(view.Canvas()));
  ws.UnloadForm();
}

}  // namespace

namespace {

class DataSheetOnSample : public datasheet_test::DataSheetFixture {};

// With the site properties hidden the grid rises to the top of the window: nothing it moved
// away from stays shown over its rows (the row numbers and Ids of the first screen).
TEST_F(DataSheetOnSample, HidingTheSitePropertiesLeavesNothingOverTheGridsRows) {
  QtBackend::InstallForms();
  const std::string path = Path("sample.ovx");
  std::string sample = ORVANE_EXAMPLES;
  sample += "/sample.ovx";
  std::filesystem::copy_file(sample, path);
  std::unique_ptr<frmOrvaneDataSheet> ws = Open(path);
  ws->Show();
  QtFormView& view = QtBackend::Attach(*ws);
  ws->UserResize(15000, 9600);
  ws->Mnu("mnuViewSiteProperties").UserClick();
  QApplication::processEvents();
  QWidget* grid = view.ViewOf(ws->fgData())->Widget();
  const QRect rows = grid->geometry();
  std::vector<std::string> over;
  for (const Control* c : ws->Controls()) {
    if (dynamic_cast<const Menu*>(c) || c == &ws->fgData()) continue;
    QtControlView* cv = view.ViewOf(*c);
    QWidget* w = cv ? cv->Widget() : nullptr;
    if (!w || !w->isVisibleTo(view.Canvas()) || w->parentWidget() != grid->parentWidget()) continue;
    if (c->Name() == "txtFGHeader" || c->Name() == "fraFormula" || c->Name() == "fraStereonets") continue;
    if (!w->geometry().intersects(rows)) continue;
    // Shown over the grid: a widget stacked after it among their siblings.
    const auto siblings = grid->parentWidget()->children();
    if (siblings.indexOf(w) > siblings.indexOf(grid)) over.push_back(c->Name());
  }
  EXPECT_EQ(over, std::vector<std::string>{});
  ws->UnloadForm();
}

}  // namespace
