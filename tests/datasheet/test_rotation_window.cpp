// The rotation tab as a new user meets it: the sample opened, its processing worksheet, F9, an
// axis and an angle typed, the second bar dragged, a column sorted and a row clicked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DataSheetFixture.h"
#include "engines/cProcessingRotationInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

using namespace forms;
namespace pg = ProcessingGridColumns;

namespace datasheet_test {
namespace {

// Drives the rotation tab through simulated user input and checks what follows in the grid, the
// labels and the two nets. Open comes first in a test, because the accessors go through ws and its
// processing sheet. Type then enters an axis or an angle, and the engine's RotationIndex tells how
// many rotations are in force. Red and Inked count pixels, so a change in a drawing can be tested
// without a reference image.
class RotationWindow : public DataSheetFixture {
 protected:
  std::unique_ptr<frmOrvaneDataSheet> ws;

  frmOrvaneProcessingSheet& Ps() { return *ws->ProcessingSheet(); }
  Grid& DataNew() { return Ps().Ctl<Grid>("DataNew"); }
  TextBox& Box(const char* name, int i) { return Ps().Ctl<TextBox>(name, i); }
  std::string Label(int i) { return Ps().Ctl<forms::Label>("lblRotation", i).Caption(); }
  // The box is emptied before the keys are sent, so the new text replaces the old one instead of
  // joining it. Character 13 is Enter, which commits the entry.
  void Type(TextBox& box, const std::string& text) {
    box.UserClick();
    box.Text("");
    for (char c : text) box.UserKeyPress(static_cast<unsigned char>(c));
    box.UserKeyPress(13);
  }
  // Colours hold red in the low byte, so 0x0000FF is full red; the mask drops anything above the
  // three colour bytes. Blended or darker reds do not count.
  int Red(int k) {
    ::Picture& p = Ps().Ctl<PictureBox>("PctRotation", k).Surface();
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); ++x)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); ++y) n += (p.Point(x, y) & 0xFFFFFF) == 0x0000FF;
    return n;
  }
  // Only every second pixel is looked at in both directions, about a quarter of the picture. The
  // limits of 500 in the test are therefore sampled points: a 200 by 200 picture would give 10000
  // of them.
  int Inked(int k) {
    ::Picture& p = Ps().Ctl<PictureBox>("PctRotation", k).Surface();
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); x += 2)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); y += 2) n += (p.Point(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  // Works on a copy in the scratch folder, so the shared example file is not touched. The return
  // type must stay void, as the ASSERT macros need it.
  void Open() {
    const std::string path = Path("sample.ovx");
    std::filesystem::copy_file(std::filesystem::path(ORVANE_EXAMPLES) / "sample.ovx", path);
    ws = NewSheet();
    ws->LoadData(path, false, 0);
    ws->Show();
    // Cleared here so that the count below covers only messages raised while the processing
    // worksheet opens.
    box.Reset();
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    ASSERT_EQ(box.Count(), 0);
    Ps().Ctl<Menu>("mnuToolsTab", 9).UserClick();  // F9
    ASSERT_EQ(Ps().Ctl<TabStrip>("sstProcessing").Tab(), 9);
  }
};

TEST_F(RotationWindow, BackTiltingTheSampleThroughTheTabsControls) {
  Open();
  const int first = pg::kFirstDataRow;
  EXPECT_EQ(DataNew().TextMatrix(first - 1, pg::colPlane1), "Plane-1");
  EXPECT_EQ(Label(1), "46");
  EXPECT_EQ(Ps().Ctl<Menu>("mnuFileExportResults").Caption(), "Export Rotated Data");
  EXPECT_TRUE(Ps().Ctl<Menu>("mnuFileExportResults").Visible());
  const int original = Inked(0);
  EXPECT_GT(original, 500) << "the net of the data as taken in";

  // Axis 00/030 and -40 typed with Enter: the data are back-tilted.
  Type(Box("txtRotationAxis", 0), "0/30");
  // "0/30" comes back padded to two and three digits, which shows that the entry was parsed and
  // written back.
  EXPECT_EQ(Box("txtRotationAxis", 0).Text(), "00/030");
  Type(Box("txtRotationAngle", 0), "-40");
  EXPECT_EQ(Ps().Ctl<HScrollBar>("hscRotationAngle", 0).Value(), -40);
  const cProcessingRotationInterface& e = Ps().RotationEngine();
  EXPECT_EQ(e.RotationIndex(), 1);
  int filled = 0;
  for (int r = first; r <= pg::LastDataRow(DataNew()); ++r) {
    if (DataNew().TextMatrix(r, pg::colSelected) != "True") continue;
    // Rows of type 8 get their first result in colLine1, the others in colPlane1. Either way it
    // has six characters, like "00/030".
    const bool line = DataNew().TextMatrix(r, pg::colType) == "8";
    EXPECT_EQ(DataNew().TextMatrix(r, line ? pg::colLine1 : pg::colPlane1).size(), 6u) << r;
    EXPECT_FALSE(DataNew().TextMatrix(r, pg::colSlip1).empty());
    // The second rotation has not run yet, so its column must still be empty.
    EXPECT_EQ(DataNew().TextMatrix(r, pg::colPlane2), "");
    // Counted over the rows instead of required in each, since a row may have no regime.
    filled += !DataNew().TextMatrix(r, pg::colRotatedRPrime).empty();
  }
  EXPECT_GT(filled, 0) << "data with kinematic axes get a regime";
  for (int i : {17, 19, 21}) EXPECT_EQ(Label(i).size(), 6u) << i;
  EXPECT_FALSE(Label(29).empty());
  EXPECT_GT(Inked(1), 500);

  // An angle out of range leaves the bar; the box shows its angle again.
  Type(Box("txtRotationAngle", 0), "200");
  EXPECT_EQ(Ps().Ctl<HScrollBar>("hscRotationAngle", 0).Value(), -40);
  EXPECT_EQ(Box("txtRotationAngle", 0).Text(), "-40");

  // The second bar dragged to 30 about the vertical: columns 18 to 20 follow.
  Type(Box("txtRotationAxis", 1), "90/0");
  auto& second = Ps().Ctl<HScrollBar>("hscRotationAngle", 1);
  // Two drag steps before the release imitate a moving thumb; the box must end on the last one,
  // 30, not on 20.
  second.UserDragThumb(20);
  second.UserDragThumb(30);
  second.UserReleaseThumb();
  EXPECT_EQ(Box("txtRotationAngle", 1).Text(), "30");
  EXPECT_EQ(e.RotationIndex(), 2);
  EXPECT_EQ(DataNew().TextMatrix(first, pg::colPlane2).size(), 6u);
  // A new first rotation zeroes the second without running it.
  Type(Box("txtRotationAngle", 0), "-30");
  EXPECT_EQ(second.Value(), 0);
  EXPECT_EQ(Box("txtRotationAngle", 1).Text(), "0");
  EXPECT_EQ(e.RotationIndex(), 1);
  EXPECT_EQ(DataNew().TextMatrix(first, pg::colPlane2), "");

  // A sorted column and a clicked row: the datum's mark on both nets.
  Ps().DataColSort(pg::colId);
  // Starts a few rows down and goes on to the next selected row. The loop has no end test of its
  // own, so a selected row must exist from there on.
  int row = first + 3;
  while (DataNew().TextMatrix(row, pg::colSelected) != "True") ++row;
  // Sorting moves the rows, so the datum is looked up from the row. It must be above 0 before it
  // serves as an index into Info.
  const int datum = e.Data.DatumOfRow(row);
  ASSERT_GT(datum, 0);
  EXPECT_EQ(e.Input().Info[static_cast<std::size_t>(datum)].Id, DataNew().TextMatrix(row, pg::colId))
      << "the datum found its row again";
  // Counted after the sort and just before the click. The nets may already hold red, so only a
  // rise proves that the mark was drawn.
  const int red0 = Red(0), red1 = Red(1);
  DataNew().TopRow(row);  // scrolled to it
  DataNew().UserClickCell(row, pg::colPlane);
  EXPECT_GT(Red(0), red0);
  EXPECT_GT(Red(1), red1);
}

}  // namespace
}  // namespace datasheet_test
