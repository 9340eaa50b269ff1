// The digitiser and its defaults dialog as the Qt backend shows them: no control over another
// (but the viewport's bars and corner, which lie over the picture by design), every caption
// whole in the program's font, every control inside the window; and the picture's pixels under
// the widget's own mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTest>

#include "DataSheetTestSupport.h"
#include "support/NetPicture.h"
#include "datasheet/frmDialog_DataDigitize.h"
#include "datasheet/frmDialog_DataDigitize_DefaultValues.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/FakeFileDialog.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "support/CaptionFit.h"
#include "support/TempFolder.h"

namespace {
using namespace forms;

// The lists of plane and axis kinds are narrower than their entries.
const caption_fit::Exception kLongOptions[] = {
    {"frmDialog_DataDigitize", "cmbPlaneType", -1, "the plane kinds' list is as narrow as the option panel; its entries to be laid out again"},
    {"frmDialog_DataDigitize", "cmbAxisType", -1, "the axis kinds' list is as narrow as the option panel; its entries to be laid out again"},
};

// The viewport's scroll bars and corner button lie over the picture; the data-format labels
// take the place of the Set Properties button, never shown together.
bool ByDesign(const Control& a, const Control& b) {
  const std::string n = a.Name(), m = b.Name();
  auto is = [](const std::string& x, std::initializer_list<const char*> names) {
    for (const char* s : names)
      if (x == s) return true;
    return false;
  };
  return is(n, {"HCtl", "VCtl", "CornerCtl"}) && is(m, {"PicCtl", "HCtl", "VCtl", "CornerCtl"});
}

TEST(DigitizerQt, BothWindowsOpenWithoutOverlapsAndWithTheirCaptionsWhole) {
  QtBackend::InstallForms();
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  frmDialog_DataDigitize w;
  frmDialog_DataDigitize_DefaultValues d;
  for (Form* f : std::initializer_list<Form*>{&w, &d}) {
    SCOPED_TRACE(f->Name());
    ASSERT_NO_THROW(f->Show());
    QtBackend::Attach(*f);
    QApplication::processEvents();
    EXPECT_EQ(datasheet_test::Overlaps(*f, ByDesign), std::vector<std::string>{});
    EXPECT_EQ(caption_fit::Misfits(*f, kLongOptions), std::vector<std::string>{});
    for (const Control* c : f->Controls()) {
      if (c->Container() || !datasheet_test::Shown(*c) || dynamic_cast<const Menu*>(c)) continue;
      EXPECT_LE(c->Left() + c->Width(), f->ScaleWidth() + 30) << c->Name();
      EXPECT_LE(c->Top() + c->Height(), f->ScaleHeight()) << c->Name();
    }
  }
  // The step-4 frame with its labels shown as after a validation.
  w.Ctl<Control>("cmdDefaultValues").Visible(false);
  w.Ctl<Control>("lblDataFormat").Visible(true);
  w.Ctl<Control>("lblDataFormatValue").Visible(true);
  QApplication::processEvents();
  EXPECT_EQ(datasheet_test::Overlaps(w, ByDesign), std::vector<std::string>{});
  EXPECT_EQ(caption_fit::Misfits(w, kLongOptions), std::vector<std::string>{});
  d.UnloadForm();
  w.UnloadForm();
}

// The net picture (testsupport::NetPicture) saved as net.png in dir.
std::string NetImage(const std::filesystem::path& dir) {
  const QImage img = testsupport::NetPicture();
  const std::string path = (dir / "net.png").string();
  img.save(QString::fromStdString(path));
  return path;
}

TEST(DigitizerQt, RealMouseEventsOnThePictureDefineTheNetAndDigitise) {
  QtBackend::InstallForms();
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  FakeFileDialog files;
  ScopedService<FileDialog> filesGuard(files);
  const std::filesystem::path dir = testsupport::MakeTempFolder("orvane_dig_");
  files.Choose(NetImage(dir));
  frmDialog_DataDigitize w;
  w.DataFormat("11");
  w.Show();
  QtFormView& view = QtBackend::Attach(w);
  QApplication::processEvents();
  auto widget = [&](const char* name, int index = -1) { return view.ViewOf(w.Ctl<Control>(name, index))->Widget(); };
  QTest::mouseClick(widget("cmdLoad"), Qt::LeftButton);
  QApplication::processEvents();
  QWidget* pic = widget("PicCtl");
  ASSERT_TRUE(pic->isVisible());
  QTest::mouseClick(widget("cmdStep3Start"), Qt::LeftButton);
  QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(170, 170));
  for (int x = 180; x <= 320; x += 20) QTest::mouseMove(pic, QPoint(x, 170));
  QTest::mouseRelease(pic, Qt::LeftButton, {}, QPoint(320, 170));
  QApplication::processEvents();
  EXPECT_EQ(w.net.cx, 170);
  EXPECT_EQ(w.net.cy, 170);
  EXPECT_FLOAT_EQ(w.net.r, 150);
  QTest::mouseClick(widget("cmdStep3Validate"), Qt::LeftButton);
  QTest::mouseClick(widget("optStep4", 2), Qt::LeftButton);
  QTest::mouseMove(pic, QPoint(170, 170));
  QTest::mouseClick(pic, Qt::LeftButton, {}, QPoint(170, 170));
  QApplication::processEvents();
  // The line at the centre is vertical; the grid's view shows it.
  auto* table = qobject_cast<QTableView*>(widget("Results"));
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(w.Results().TextMatrix(2, 4), "90");
  EXPECT_EQ(table->model()->index(0, 3).data().toString(), "90");
  // The recorded line is drawn in the Data colour on the picture.
  const QImage shown = pic->grab().toImage();
  int blue = 0;
  for (int y = 160; y <= 180; ++y)
    for (int x = 160; x <= 180; ++x)
      if (shown.pixel(x, y) == qRgb(0, 0, 255)) ++blue;
  EXPECT_GT(blue, 0);
  w.UnloadForm();
  std::filesystem::remove_all(dir);
}

}  // namespace
