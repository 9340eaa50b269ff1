// The site-property boxes of a data worksheet on screen: what the user types is an edit of the
// site (the data count as modified); the properties the worksheet shows itself (read from a file,
// a new sheet's defaults, the format its format lists compose) are no edit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>

#include "DataSheetFixture.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"

using namespace forms;
using datasheet_test::DataSheetFixture;

namespace {

// Shows a data worksheet in real Qt widgets and checks, after each action, the modified flag, the
// form's text and the text on screen. The actions run in order on one sheet, each starting from a
// cleared flag, so a set flag comes from that action alone. The Qt backend is installed in SetUp,
// before a test opens its worksheet.
class SitePropertiesOnScreen : public DataSheetFixture {
 protected:
  void SetUp() override {
    DataSheetFixture::SetUp();
    QtBackend::InstallForms();
  }
};

TEST_F(SitePropertiesOnScreen, TheUsersEditsCountAndTheWorksheetsShowingDoesNot) {
  // The last two texts are the ones to look for in boxes 15 and 6: the second file's "21" and "2E"
  // are expected there once it is read.
  WriteFile(Path("site.txt"), FaultRows(2), "11", "5W");
  auto ws = Open(Path("site.txt"));
  ws->Show();
  QtFormView& view = QtBackend::Attach(*ws);
  // The view is synchronised and pending events are handled before the widget is fetched, so a
  // text read through it reflects the latest change to the form.
  auto widget = [&](const Control& c) {
    view.Sync();
    QApplication::processEvents();
    return view.ViewOf(c)->Widget();
  };
  auto shown = [&](int i) { return static_cast<QLineEdit*>(widget(ws->txtProperties(i)))->text().toStdString(); };
  auto modified = [&] { return ws->FlexGridInterface()->DataModifiedSinceLastSave(); };
  ASSERT_FALSE(modified()) << "reading the file is no edit";
  ASSERT_EQ(shown(1), "SITE");

  WriteFile(Path("other.txt"), FaultRows(3), "21", "2E");
  // box is the index of the property box to look at, and shows is the text expected in it after
  // act has run.
  struct Case {
    const char* what;
    std::function<void()> act;
    bool modified;
    int box;
    std::string shows;
  };
  const Case cases[] = {
      {"the user types a location",
       [&] {
         QTest::keyClicks(static_cast<QLineEdit*>(widget(ws->txtProperties(2))), "Ab");
         QApplication::processEvents();
       },
       true, 2, "Ab"},
      {"the worksheet reads another file", [&] { ws->LoadData(Path("other.txt"), false, 0); }, false, 15, "21"},
      {"the worksheet reads it again", [&] { ws->LoadData(Path("other.txt"), false, 0); }, false, 6, "2E"},
      {"the worksheet shows a new sheet's defaults",
       [&] {
         ws->DefaultProperties(1, "DEF");
         ws->DefaultProperties(2, "");
         ws->InitialiseProperties();
       },
       false, 1, "DEF"},
      {"the user types a location again",
       [&] {
         // The expected text is "c", not "Abc": what was typed in the first case must be gone by
         // now.
         QTest::keyClicks(static_cast<QLineEdit*>(widget(ws->txtProperties(2))), "c");
         QApplication::processEvents();
       },
       true, 2, "c"},
      {"the worksheet shows another plane format in its format lists",
       [&] { ws->Ctl<ComboBox>("cboPlanes").ListIndex(2); }, false, 15, "31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the flag set by a typed location would carry over into the next case, which
    // expects false.
    ws->FlexGridInterface()->DataModifiedSinceLastSave(false);
    c.act();
    EXPECT_EQ(modified(), c.modified);
    EXPECT_EQ(ws->txtProperties(c.box).Text(), c.shows);
    // The form's text and the widget's are compared separately, because either could be right
    // while the other is stale.
    EXPECT_EQ(shown(c.box), c.shows);
  }
  ws->UnloadForm();
}

}  // namespace
