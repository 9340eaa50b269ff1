// The stereonet image digitiser driven as a user drives it, through its controls: the picture
// loaded, the net defined, data digitised on pictures drawn by the project's own net drawer and
// read back within a degree, the results grid, the defaults dialog and the hand-over of the rows
// to the data worksheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>

#include "DataSheetFixture.h"
#include "DigitizerSupport.h"
#include "datasheet/frmDialog_DataDigitize_DefaultValues.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeColorDialog.h"

namespace {
using namespace digitizer_test;
using namespace forms;
using datasheet_test::DataSheetFixture;

// Drives a digitiser window through its controls with the clipboard and the colour dialog faked.
// Most tests go the same way: Window opens the form, Load fills the viewport, DefineNet fixes
// centre and radius, Type picks the kind of data, and a Hand makes the mouse gestures. Results are
// read off the grid, where rows 0 and 1 are headings, row 2 holds the newest datum, and the
// columns run identifier, type code, four angles, slip code, comment.
class Digitizer : public DataSheetFixture {
 protected:
  // Each fake stands before the guard that installs it. Members are destroyed in reverse order, so
  // the guard goes first and the service is never left pointing at a dead fake.
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  FakeColorDialog colours;
  ScopedService<ColorDialog> colourGuard{colours};
  // Declared after the guards so that the window is destroyed before them, while the fake services
  // are still installed.
  std::unique_ptr<frmDialog_DataDigitize> own;

  // A digitiser of its own (no worksheet), opened with format "11".
  frmDialog_DataDigitize& Window(NetKind k = {false, false}) {
    // A second call replaces the window and destroys the former one, so references from an earlier
    // call must not be used afterwards. The hemisphere and projection are set before Show, so the
    // form opens with them.
    own = std::make_unique<frmDialog_DataDigitize>(dir.string());
    own->Hemisphere(k.upper);
    own->PROJECTION(k.wulff);
    own->DataFormat("11");
    own->Show();
    return *own;
  }
  // Index -1 stands for a control on its own; members of a control array, such as cmdColor or
  // cmdTransferData, need their index.
  static CommandButton& Btn(frmDialog_DataDigitize& w, const char* name, int index = -1) {
    return w.Ctl<CommandButton>(name, index);
  }
  // Loads the picture at path through the Load button and its open dialog.
  void Load(frmDialog_DataDigitize& w, const std::string& path) {
    // The answer has to be queued before the click, because the click opens the dialog and takes
    // its path before it returns.
    files.Choose(path);
    Btn(w, "cmdLoad").UserClick();
  }
  // Start, the net dragged from its centre to its rim, Validate.
  void DefineNet(frmDialog_DataDigitize& w) {
    Btn(w, "cmdStep3Start").UserClick();
    // This gesture fits the definition mode in which the press gives the centre and the cursor the
    // border. A test that selects another mode has to make its own gesture instead of calling
    // DefineNet.
    Hand{w}.PressDragRelease({kCentre, kCentre}, {kCentre + kRadius, kCentre});
    Btn(w, "cmdStep3Validate").UserClick();
  }
  void Type(frmDialog_DataDigitize& w, int index, int sub = -1) {
    // A user's click needs the step-4 frame enabled, which happens at Validate, so DefineNet comes
    // first. With sub at -1 the great-circle sub-mode stays as it was; it has a meaning for type
    // 0.
    w.Ctl<OptionButton>("optStep4", index).UserClick();
    if (sub >= 0) w.Ctl<OptionButton>("optStep4GreatCircleMode", sub).UserClick();
  }
  static std::string Cell(frmDialog_DataDigitize& w, int r, int c) { return w.Results().TextMatrix(r, c); }
  static float Num(frmDialog_DataDigitize& w, int r, int c) { return mOrvaneMain::SingleFromString(Cell(w, r, c)); }
  // Whether the pixels of the colour around p (a hollow symbol) are centred within 2 pixels of it.
  static bool CentredNear(frmDialog_DataDigitize& w, Pixel p, int colour) {
    const ::Picture& s = w.PicCtl().Surface();
    // The mean position of the matching pixels in a 13 x 13 square stands for the symbol's centre.
    // A hollow symbol leaves its centre pixel uncoloured, yet matches at x 98 and 102 still
    // average to 100.
    double sx = 0, sy = 0;
    int n = 0;
    for (int dy = -6; dy <= 6; ++dy)
      for (int dx = -6; dx <= 6; ++dx) {
        const float x = std::round(p.x) + float(dx), y = std::round(p.y) + float(dy);
        if (s.Point(x, y) == colour) sx += x, sy += y, ++n;
      }
    // The test for n == 0 comes first so that no division by zero takes place. The figures go to
    // the error stream because the caller's expectation sees a bare true or false.
    if (n == 0 || std::hypot(sx / n - p.x, sy / n - p.y) > 2)
      std::cerr << "at " << p.x << "," << p.y << ": " << n << " pixels centred at " << sx / std::max(n, 1) << ","
                << sy / std::max(n, 1) << "\n";
    return n > 0 && std::hypot(sx / n - p.x, sy / n - p.y) <= 2;
  }
  // Whether a pixel of the colour lies within 2 pixels of p.
  static bool ColourNear(frmDialog_DataDigitize& w, Pixel p, int colour) {
    const ::Picture& s = w.PicCtl().Surface();
    // The 25 pixels tried form a square, not a disc: one that is two across and two down, about
    // 2.8 pixels away, still counts.
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (s.Point(std::round(p.x) + float(dx), std::round(p.y) + float(dy)) == colour) return true;
    return false;
  }
};

// ---- window, workflow, settings ------------------------------------------------------------------

TEST_F(Digitizer, AFirstOpeningSelectsGreatCircleWithSlipLineAndTheChoiceIsKept) {
  frmDialog_DataDigitize& w = Window();
  EXPECT_EQ(w.Caption(), "Digitize (Orvane)");
  EXPECT_TRUE(w.Ctl<OptionButton>("optStep4", 0).Value());
  EXPECT_TRUE(w.Ctl<OptionButton>("optStep4GreatCircleMode", 2).Value());
  EXPECT_EQ(w.strSelectedDataType, "1");
  // Each list serves one kind of data: plane types go with planes alone or as poles, axis types
  // with lines. Type "1", a plane with its lineation, uses neither, so both are disabled.
  EXPECT_FALSE(w.Ctl<ComboBox>("cmbPlaneType").Enabled());
  EXPECT_FALSE(w.Ctl<ComboBox>("cmbAxisType").Enabled());
  EXPECT_TRUE(w.Ctl<ComboBox>("cmbAxisType").Visible());
  EXPECT_EQ(w.Ctl<ComboBox>("cmbPlaneType").List(0), "TJ - Tension     plane");
  EXPECT_EQ(w.Ctl<ComboBox>("cmbPlaneType").ListCount(), 7);
  // Plane as pole (chosen from code: the step-4 frame waits for a net): stored, and selected
  // again at the next opening.
  w.Ctl<OptionButton>("optStep4", 1).Value(true);
  // The stored text is the index of the option button, not the type code: index 1 is stored while
  // strSelectedDataType reads "4P". It is written as soon as the option changes, before the form
  // closes.
  EXPECT_EQ(store.GetSetting("Orvane", "DataDigitize", "DigitType", ""), "1");
  EXPECT_EQ(w.strSelectedDataType, "4P");
  EXPECT_TRUE(w.Ctl<ComboBox>("cmbPlaneType").Enabled());
  EXPECT_EQ(w.Ctl<ComboBox>("cmbPlaneType").Top(), 1920);
  w.Ctl<OptionButton>("optStep4", 2).Value(true);
  EXPECT_TRUE(w.Ctl<ComboBox>("cmbAxisType").Enabled());
  EXPECT_FALSE(w.Ctl<ComboBox>("cmbPlaneType").Enabled());
  EXPECT_EQ(w.Ctl<ComboBox>("cmbPlaneType").Top(), 1920);
  // Back to option 1 before unloading: a first opening selects option 0, so finding 1 again after
  // Show can come from the stored setting and not from the default.
  w.Ctl<OptionButton>("optStep4", 1).Value(true);
  w.UnloadForm();
  w.Show();
  EXPECT_TRUE(w.Ctl<OptionButton>("optStep4", 1).Value());
  EXPECT_EQ(w.strSelectedDataType, "4P");
  // Sub-mode "alone" gives a plane.
  w.Ctl<OptionButton>("optStep4", 0).Value(true);
  // Setting Value from code has the same effect on the type code and the lists as a click, so the
  // sub-modes can be tried without a net.
  w.Ctl<OptionButton>("optStep4GreatCircleMode", 0).Value(true);
  EXPECT_EQ(w.strSelectedDataType, "4");
  EXPECT_TRUE(w.Ctl<ComboBox>("cmbPlaneType").Enabled());
  w.Ctl<OptionButton>("optStep4GreatCircleMode", 1).Value(true);
  EXPECT_EQ(w.strSelectedDataType, "1");
}

TEST_F(Digitizer, OpenersSettingsDeclinationFormatAndAMaximiseRequest) {
  frmDialog_DataDigitize& w = Window();
  // West counts as negative and east as positive; a bare number is taken as east, and an empty
  // text as no declination. So "12W" becomes -12 and "5" becomes 5.
  const std::pair<const char*, int> north[] = {{"", 0}, {"12W", -12}, {"3E", 3}, {"5", 5}};
  for (const auto& [text, deg] : north) {
    w.MagneticDeclination(text);
    EXPECT_EQ(w.intDeclination, deg) << text;
  }
  w.DataFormat("");
  EXPECT_EQ(w.DataFormat(), "11");
  EXPECT_EQ(w.Ctl<Label>("lblDataFormatValue").Caption(), "11");
  // Resized in its normal state, the window keeps its design size.
  w.UserResize(9000, 8000);
  EXPECT_EQ(w.WindowState(), vbNormal);
  EXPECT_EQ(w.Width(), frmDialog_DataDigitize::kDesignWidth);
  EXPECT_EQ(w.Height(), frmDialog_DataDigitize::kDesignHeight);
}

// Maximised, the window stays maximised and its extra room goes to the picture's viewport: a
// picture of 634 x 682 pixels shows whole without zooming out; restored, the design returns.
TEST_F(Digitizer, AMaximisedWindowGivesItsRoomToThePicture) {
  // Sizes on the form are in twips, 15 to a pixel, so this picture needs a frame of 634 * 15 =
  // 9510 by 682 * 15 = 10230. That is more than the design size offers and less than the maximised
  // window below.
  std::unique_ptr<Picture> img = CreatePicture(634, 682);
  img->ScaleMode(vb::vbPixels);
  img->AutoRedraw(true);
  img->BackColor(vb::vbWhite);
  const std::string path = Path("net.bmp");
  ASSERT_TRUE(img->SaveBMP(path));
  frmDialog_DataDigitize& w = Window();
  Load(w, path);
  auto& frame = w.Ctl<forms::Frame>("fraPicCtl");
  EXPECT_TRUE(w.Ctl<HScrollBar>("HCtl").Visible()) << "at the design size the picture needs the bars";
  // These places and margins are measured before maximising, as the later checks compare against
  // them. The right margin can be negative, since the design lets the steps frame run past the
  // edge.
  const int gridTop = w.Ctl<Grid>("Results").Top(), stepsLeft = w.Ctl<forms::Frame>("fraStep4").Left();
  const int rightMargin = w.ScaleWidth() - stepsLeft - w.Ctl<forms::Frame>("fraStep4").Width();
  const int bottomMargin = w.ScaleHeight() - gridTop - w.Ctl<Grid>("Results").Height();
  // The state is set before the resize because the form treats a resize according to its state: in
  // the normal state it goes back to its design size, and when maximised it hands the room out.
  w.UserWindowState(vbMaximized);
  w.UserResize(28800, 17000);
  EXPECT_EQ(w.WindowState(), vbMaximized);
  EXPECT_EQ(w.Width(), 28800);
  EXPECT_EQ(frame.Width(), 634 * 15) << "the whole width shows";
  EXPECT_EQ(frame.Height(), 682 * 15) << "the whole height shows";
  EXPECT_FALSE(w.Ctl<HScrollBar>("HCtl").Visible());
  EXPECT_FALSE(w.Ctl<VScrollBar>("VCtl").Visible());
  // The steps and the results table moved with the edges, clear of the viewport and inside the
  // window's right edge (the design places run a little past it).
  const auto& steps = w.Ctl<forms::Frame>("fraStep4");
  const auto& results = w.Ctl<Grid>("Results");
  EXPECT_GT(steps.Left(), frame.Left() + frame.Width());
  // The design margin is kept if it is at least 60 twips and raised to 60 otherwise: a margin of
  // 200 stays 200, one of -30 becomes 60.
  EXPECT_EQ(w.ScaleWidth() - steps.Left() - steps.Width(), std::max(rightMargin, 60));
  EXPECT_GT(w.ScaleWidth() - results.Left() - results.Width(), 0);
  EXPECT_GT(results.Top(), frame.Top() + frame.Height());
  EXPECT_EQ(w.ScaleHeight() - results.Top() - results.Height(), bottomMargin);
  w.UserWindowState(vbNormal);
  w.UserResize(frmDialog_DataDigitize::kDesignWidth, frmDialog_DataDigitize::kDesignHeight);
  // Coming back to the exact design places shows that the moves are worked out from the design and
  // do not add up over repeated resizes.
  EXPECT_EQ(results.Top(), gridTop);
  EXPECT_EQ(steps.Left(), stepsLeft);
  EXPECT_TRUE(w.Ctl<HScrollBar>("HCtl").Visible());
}

TEST_F(Digitizer, NetDefinitionValidatesOnlyANetWithARadius) {
  const std::string path = Path("net.bmp");
  ASSERT_TRUE(DrawNetPicture(path, {false, false}, {}));
  frmDialog_DataDigitize& w = Window();
  Hand hand{w};
  Load(w, path);
  hand.Move({10, 10});
  EXPECT_EQ(w.txtCoordonnees().Text(), "Hit START to define center of Net");
  Btn(w, "cmdStep3Start").UserClick();
  // From Start on, whatever could change the picture is locked. The net is kept in picture pixels,
  // so a zoom of 1.5 after defining a radius of 250 would leave it at 250 on a circle that now
  // measures 375.
  EXPECT_FALSE(w.Ctl<forms::Frame>("fraProperties").Enabled());
  EXPECT_FALSE(Btn(w, "cmdZoomIn").Enabled()) << "the picture stays put under the net";
  EXPECT_FALSE(w.Ctl<Menu>("mnuImageFlipH").Enabled());
  hand.Move({120, 87});
  EXPECT_EQ(w.txtCoordonnees().Text(), "Center X,Y: 120 / 87");
  // A click without a drag makes no net.
  hand.Click({300, 300});
  EXPECT_FALSE(Btn(w, "cmdStep3Validate").Enabled());
  Btn(w, "cmdStep3Reset").UserClick();
  EXPECT_EQ(w.txtCoordonnees().Text(), "Reinitializing Net");
  // Mode 3: two opposite border points.
  w.Ctl<OptionButton>("optNetDefinitionMode", 2).UserClick();
  Btn(w, "cmdStep3Start").UserClick();
  hand.PressDragRelease({50, 300}, {550, 300});
  EXPECT_EQ(w.net.cx, 300);
  EXPECT_EQ(w.net.cy, 300);
  EXPECT_FLOAT_EQ(w.net.r, 250);
  ASSERT_TRUE(Btn(w, "cmdStep3Validate").Enabled());
  // A second gesture leaves the net.
  hand.PressDragRelease({100, 100}, {120, 120});
  EXPECT_FLOAT_EQ(w.net.r, 250);
  // The size is typed before Validate, since the drawer checked below is the one that serves the
  // digitising step and has to carry this size along with the net's radius.
  w.Ctl<TextBox>("txtSymbolSize").Text("3");
  Btn(w, "cmdStep3Validate").UserClick();
  EXPECT_EQ(w.txtCoordonnees().Text(), "Ready to digitize data");
  EXPECT_EQ(w.Drawer()->SymbolSize(), 3);
  EXPECT_EQ(w.Drawer()->NetRadius(), 250);
  EXPECT_TRUE(w.Ctl<forms::Frame>("fraStep4").Enabled());
  EXPECT_FALSE(w.Ctl<CommandButton>("cmdDefaultValues").Visible());
}

// ---- physics: data drawn by the net drawer read back off the picture -----------------------------

struct Recovered {
  float a, b;
};

TEST_F(Digitizer, DataDrawnOnEveryKindOfNetAreReadBackWithinADegree) {
  // Each pair gives the projection first (true for Wulff) and the hemisphere second (true for
  // upper). The four together cover the combinations, because a mix-up of either flag would move
  // the points read back.
  const NetKind kinds[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  // Colour numbers hold blue in the highest byte and red in the lowest, so this value is pure
  // blue.
  const int blue = 0xFF0000;
  for (const NetKind k : kinds) {
    SCOPED_TRACE(std::string(k.wulff ? "Wulff" : "Schmidt") + (k.upper ? " upper" : " lower"));
    // What is drawn: a plane 40/120, the pole of a plane 60/200, a line 35/250, P and T axes,
    // a beach ball of planes 45/090 and 45/270.
    float l1p, l1a, l2p, l2a;
    // Two lines lying in the plane are enough to fix it. They are taken far apart, at 30 and 150,
    // so that an error of a pixel at either end tilts the plane very little.
    LineInPlane(40, 120, 30, l1p, l1a);
    LineInPlane(40, 120, 150, l2p, l2a);
    cOrvaneSub sub;
    const mDigitizer::Orientation P{20, 100};
    DirectionCosines p{}, b{}, t{};
    sub.cart(P.a, P.b, p);
    sub.cart(60, 300, b);
    // P and T axes have to be at right angles, or the datum could not come back as drawn. The
    // vector product of P with any direction not parallel to it gives such an axis; with 60/300 it
    // lies near 9/193 when pointed downward.
    sub.vec(p, b, t);  // normal to P
    float tPl, tAz;
    sub.circ(t, tPl, tAz);
    // One file name per kind of net, so that no pass of the loop reads the picture of another.
    const std::string path = Path(std::string("net") + (k.wulff ? "W" : "S") + (k.upper ? "U" : "L") + ".bmp");
    ASSERT_TRUE(DrawNetPicture(path, k, [&](cStereonet& st) {
      st.DrawGreatCircle("P", 40, 120, 0, 90);
      st.PlotData("P", 60, 200, 1, 0);
      st.PlotData("L", 35, 250, 4, 0);
      st.PlotData("L", P.a, P.b, 4, 0);
      st.PlotData("L", tPl, tAz, 6, 0);
      st.DrawGreatCircle("P", 45, 90, 0, 90);
      st.DrawGreatCircle("P", 45, 270, 0, 90);
    }));
    frmDialog_DataDigitize& w = Window(k);
    Load(w, path);
    DefineNet(w);
    Hand hand{w};
    // The plane from two of its points.
    Type(w, 0, 0);
    // The press gives the first point and the release the second; in the plane-alone sub-mode that
    // release completes the datum, so one drag adds one row.
    hand.PressDragRelease(Project(k, l1p, l1a), Project(k, l2p, l2a));
    // The pole.
    Type(w, 1);
    // The pole of plane 60/200 plunges 90 - 60 = 30 towards 200 - 180 = 20, which is where the
    // click has to land.
    hand.Click(Project(k, 30, 20));
    EXPECT_TRUE(ColourNear(w, Project(k, 30, 20), blue)) << "pole";
    // The line.
    Type(w, 2);
    hand.Click(Project(k, 35, 250));
    EXPECT_TRUE(ColourNear(w, Project(k, 35, 250), blue)) << "line";
    // P and T axes.
    Type(w, 5);
    hand.PressDragRelease(Project(k, P.a, P.b), Project(k, tPl, tAz));
    hand.Move({5, 5});  // the rubber bands go
    EXPECT_TRUE(ColourNear(w, Project(k, P.a, P.b), blue)) << "P";
    EXPECT_TRUE(CentredNear(w, Project(k, tPl, tAz), blue)) << "T";
    // A beach ball: focal plane 1 from two points, plane 2 through a point of it, the quadrant
    // near the east rim.
    Type(w, 3);
    float a1p, a1a, a2p, a2a, bp, ba;
    LineInPlane(45, 90, 40, a1p, a1a);
    LineInPlane(45, 90, 140, a2p, a2a);
    LineInPlane(45, 270, 60, bp, ba);
    hand.PressDragRelease(Project(k, a1p, a1a), Project(k, a2p, a2a));
    hand.PressDragRelease(Project(k, bp, ba), Project(k, 5, 90), 6);
    std::string rows;
    for (int r = 2; r < w.Results().Rows(); ++r) rows += w.Results().RowText(r) + "\n";
    // Two heading rows and five data. The assertion stops the test here if a gesture recorded
    // nothing or too much, since the checks below address rows by number; the collected rows then
    // show what was recorded.
    ASSERT_EQ(w.Results().Rows(), 2 + 5) << rows;
    // Newest first: beach ball, P-T, line, pole, plane.
    auto near = [&](int row, int col, float expected, const char* what) {
      float got = Num(w, row, col);
      float d = std::fabs(got - expected);
      // Columns 3 and 5 hold directions, which wrap at 360. For 359.6 against an expected 0.3 the
      // plain difference is 359.3, and 360 - 359.3 = 0.7 is the true one.
      if (col == 3 || col == 5) d = std::min(d, 360 - d);
      EXPECT_LE(d, 1.0f) << what << " row " << row << " col " << col << " got " << got << " want " << expected;
    };
    near(6, 2, 40, "plane dip");
    near(6, 3, 120, "plane dip direction");
    EXPECT_EQ(Cell(w, 6, 1), "4");
    EXPECT_EQ(Cell(w, 6, 6), "XJ");
    near(5, 2, 60, "pole's plane dip");
    near(5, 3, 200, "pole's plane dip direction");
    EXPECT_EQ(Cell(w, 5, 1), "4P");
    near(4, 4, 35, "line plunge");
    near(4, 5, 250, "line azimuth");
    EXPECT_EQ(Cell(w, 4, 6), "XA");
    near(3, 2, P.a, "P plunge");
    near(3, 3, P.b, "P azimuth");
    near(3, 4, tPl, "T plunge");
    // The azimuth of a nearly vertical line says little, as a pixel's shift can swing it by many
    // degrees, so it is compared for plunges up to 80.
    if (tPl <= 80) near(3, 5, tAz, "T azimuth");
    EXPECT_EQ(Cell(w, 3, 6), "");
    near(2, 2, 45, "focal plane 1 dip");
    near(2, 3, 90, "focal plane 1 dip direction");
    near(2, 4, 45, "focal plane 2 dip");
    near(2, 5, 270, "focal plane 2 dip direction");
    EXPECT_EQ(Cell(w, 2, 6), "E") << "the quadrant near the east rim is extensional";
    w.UnloadForm();
  }
}

TEST_F(Digitizer, GreatCircleSlipSenseByTheSideOfTheRelease) {
  const std::string path = Path("n.bmp");
  ASSERT_TRUE(DrawNetPicture(path, {false, false}, {}));
  frmDialog_DataDigitize& w = Window();
  Load(w, path);
  DefineNet(w);
  Hand hand{w};
  Type(w, 0, 2);
  const NetKind k{false, false};
  float ap, aa, bp, ba;
  LineInPlane(50, 90, 20, ap, aa);
  LineInPlane(50, 90, 160, bp, ba);
  struct Case {
    Pixel release;
    char first;
  };
  // Away from the pole (east, the dip side) normal; on the pole's side reverse.
  const Case cases[] = {{Project(k, 5, 90), 'N'}, {Project(k, 5, 270), 'I'}};
  for (const Case& c : cases) {
    hand.PressDragRelease(Project(k, ap, aa), Project(k, bp, ba));
    hand.Click(Project(k, 50, 90));  // the line, down the dip
    hand.PressDragRelease(Project(k, 50, 90), c.release);
    EXPECT_EQ(Cell(w, 2, 1), "1");
    EXPECT_EQ(Cell(w, 2, 6).substr(0, 1), std::string(1, c.first)) << Cell(w, 2, 6);
  }
  // Pole on the rim: a vertical plane.
  Type(w, 1);
  // A line on the rim has no plunge, so as a pole it belongs to a plane dipping 90 - 0 = 90. The
  // point sits exactly at the radius, which InsideNet still counts as inside.
  hand.Click({kCentre + kRadius, kCentre});
  EXPECT_EQ(Cell(w, 2, 2), "90");
  // T axis read-out in whole degrees.
  Type(w, 5);
  // The two directions are at right angles: their azimuths are 180 apart and 77.6 + 12.4 = 90. The
  // decimals lie on either side of a half, so rounding shows as 12 / 88, where cutting them off
  // would show 87.
  hand.Press(Project(k, 77.6f, 267.6f));  // P normal to the T axis below
  hand.Drag(Project(k, 12.4f, 87.6f));
  EXPECT_EQ(w.txtCoordonnees().Text().substr(0, 15), "T axis: 12 / 88");
}

// The read-outs under the cursor of the steps the kinds of data share: the first point of a plane
// or an axis, the plane through it, the pole of a plane, the plane through the first one's pole.
TEST_F(Digitizer, TheSharedStepsReadOutAlikeForEveryKind) {
  const std::string path = Path("n.bmp");
  ASSERT_TRUE(DrawNetPicture(path, {false, false}, {}));
  frmDialog_DataDigitize& w = Window();
  Load(w, path);
  DefineNet(w);
  const NetKind k{false, false};
  struct Case {
    int type, sub;
    const char* moving;    // over the net before the first press
    const char* dragging;  // dragging from the first press
  };
  // The pole of a plane has no dragging text because its first press already records the datum.
  // For the other kinds the first press leaves a second point to be given.
  const Case cases[] = {
      {0, 2, "Point: ", "Plane: "},
      {3, -1, "Point: ", "Focal Plane 1: "},
      {1, -1, "Pole of plane: ", nullptr},
      {4, -1, "Pole of plane: ", "Slip line : "},
      {5, -1, "P axis: ", "T axis: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moving);
    // Some cases end with a datum half taken, such as a great circle still waiting for its line.
    // Choosing the next type drops it, so each case starts again from the first point.
    Type(w, c.type, c.sub);
    Hand hand{w};
    hand.Move(Project(k, 40, 120));
    const std::string moving = w.txtCoordonnees().Text();
    // The figures after the words depend on the cursor, so the comparison takes as many characters
    // as the expected words have.
    EXPECT_EQ(moving.substr(0, std::string(c.moving).size()), c.moving) << moving;
    // This has to come before the comparison below, because building a std::string from a null
    // pointer is undefined.
    if (!c.dragging) continue;
    hand.Press(Project(k, 40, 120));
    hand.Drag(Project(k, 20, 200));
    const std::string dragging = w.txtCoordonnees().Text();
    EXPECT_EQ(dragging.substr(0, std::string(c.dragging).size()), c.dragging) << dragging;
    hand.Release(Project(k, 20, 200));
  }
}

TEST_F(Digitizer, ChangingTheTypeMidDatumDropsTheDatum) {
  const std::string path = Path("n.bmp");
  ASSERT_TRUE(DrawNetPicture(path, {false, false}, {}));
  frmDialog_DataDigitize& w = Window();
  Load(w, path);
  DefineNet(w);
  Hand hand{w};
  Type(w, 5);
  hand.Press({300, 200});
  // PointIndex is the number of the point awaited: 1 with no datum begun, 2 after the first press.
  // Back at 1, the click that follows is a whole line and not the end of the dropped axes.
  EXPECT_EQ(w.PointIndex, 2);
  Type(w, 2);
  EXPECT_EQ(w.PointIndex, 1);
  hand.Click({300, 200});
  EXPECT_EQ(Cell(w, 2, 1), "8");
  EXPECT_EQ(w.Results().Rows(), 3);
}

// ---- results grid ----------------------------------------------------------------------------------

TEST_F(Digitizer, ResultsRowsIdsCommentsDeletionAndInversion) {
  const std::string path = Path("n.bmp");
  ASSERT_TRUE(DrawNetPicture(path, {false, false}, {}));
  frmDialog_DataDigitize& w = Window();
  w.FaultIDConstruction(true);
  w.OutcropCode("BR");
  // The number given is the last one in use, so the first datum becomes BR-42. The prefix is the
  // outcrop code because FaultIDConstruction is on.
  w.InitId(41);
  w.DefaultValues(14, "dflt");
  Load(w, path);
  DefineNet(w);
  Hand hand{w};
  Grid& g = w.Results();
  // The headings go by a type code. While the single row is blank they are those for an empty
  // code, Plane and Line; once a line is recorded they follow its code "8" and read Axis.
  EXPECT_EQ(g.TextMatrix(0, 2), "Plane");
  EXPECT_EQ(g.TextMatrix(0, 5), "Line");
  Type(w, 2);
  hand.Click({300, 200});
  EXPECT_EQ(g.Rows(), 3) << "the first datum fills the blank row";
  EXPECT_EQ(Cell(w, 2, 0), "BR-42");
  EXPECT_EQ(Cell(w, 2, 7), "dflt");
  EXPECT_EQ(g.TextMatrix(0, 4), "Axis");
  Type(w, 1);
  hand.Click({300, 400});
  EXPECT_EQ(g.Rows(), 4) << "the next goes above";
  EXPECT_EQ(Cell(w, 2, 0), "BR-43");
  EXPECT_EQ(Cell(w, 3, 0), "BR-42");
  EXPECT_EQ(g.Format(2, 1).back, 0xFFC0C0u) << "the newest row is current";
  // Comment editing: a typed letter opens the editor, Enter keeps the text.
  g.UserClickCell(2, 7);
  // The letter replaces the cell's text: the cell held "dflt" and the editor opens on "a" alone.
  g.UserKey(vbKeyA, 0, 'a');
  TextBox& edit = w.Ctl<TextBox>("txtEdit");
  ASSERT_TRUE(edit.Visible());
  EXPECT_EQ(edit.Text(), "a");
  edit.UserType("bc");
  edit.UserKeyDown(vbKeyReturn);
  EXPECT_FALSE(edit.Visible());
  EXPECT_EQ(Cell(w, 2, 7), "abc");
  // Space opens it on the whole comment; Escape drops what was typed.
  g.UserKey(vbKeySpace, 0, ' ');
  // The whole comment is selected, so typing here would replace all three characters. Escape must
  // therefore bring back the text of the cell and not that of the editor.
  EXPECT_EQ(edit.SelLength(), 3);
  edit.UserType("zz");
  edit.UserKeyDown(vbKeyEscape);
  EXPECT_EQ(Cell(w, 2, 7), "abc");
  // Double click, Cancel: the comment goes.
  input.Cancel();
  // Cancel in this box empties the comment, unlike Escape in the cell editor, which leaves it
  // alone. The box's title carries the identifier of the datum.
  g.UserDblClickCell(2, 7);
  EXPECT_EQ(Cell(w, 2, 7), "");
  EXPECT_EQ(input.Calls().back().title, "Comments for data N\u00b0 BR-43");
  // Inversion of the line's code (XA stays), then deletions: the Id of the last one stays.
  g.UserClickCell(2, 6);
  // Row 2 is the pole recorded last, with code XJ. It has no opposite sense, so it comes through
  // the inversion unchanged, as TJ does in InvertedSlipCode.
  Btn(w, "cmdInvertSlipSense").UserClick();
  EXPECT_EQ(Cell(w, 2, 6), "XJ");
  g.UserKeyDown(vbKeyDelete);
  EXPECT_EQ(g.Rows(), 3);
  // The grid keeps one data row at least. Deleting the last datum clears its type but leaves the
  // row and its identifier, which is why the count stays at 3.
  Btn(w, "cmdDataDelete").UserClick();
  EXPECT_EQ(g.Rows(), 3);
  EXPECT_EQ(Cell(w, 2, 0), "BR-42");
  EXPECT_EQ(Cell(w, 2, 1), "");
  hand.Click({300, 400});
  EXPECT_EQ(g.Rows(), 3) << "the blanked row is filled again";
  EXPECT_EQ(Cell(w, 2, 0), "BR-44") << "deleting does not give numbers back";
  // Initialize net asks while data wait, and Cancel changes nothing.
  box.Answer(vb::vbCancel);
  // The message box runs inside the click, so its answer is queued beforehand. The datum in row 2
  // is what makes the form ask at all.
  Btn(w, "cmdInitializeDigitalisation").UserClick();
  ASSERT_EQ(box.Calls().size(), 1u);
  EXPECT_EQ(box.Calls()[0].title, "Re-initializing the Net definition");
  EXPECT_EQ(Cell(w, 2, 1), "4P");
  box.Answer(vb::vbCancel);
  Btn(w, "cmdInitializeRefresh").UserClick();
  EXPECT_EQ(Cell(w, 2, 1), "4P") << "Cancel cancels the refresh whole";
  // Neither cancelled command may move the form out of the digitising step, or the net would have
  // to be defined again with data still waiting.
  EXPECT_EQ(w.DigitizeStep, 2);
}

TEST_F(Digitizer, ABeachBallRecordsTheQuadrantUnderItsRelease) {
  const std::string path = Path("n.bmp");
  ASSERT_TRUE(DrawNetPicture(path, {false, false}, {}));
  frmDialog_DataDigitize& w = Window();
  Load(w, path);
  DefineNet(w);
  Hand hand{w};
  const NetKind k{false, false};
  Type(w, 3);
  float a1p, a1a, a2p, a2a, bp, ba;
  LineInPlane(45, 90, 40, a1p, a1a);
  LineInPlane(45, 90, 140, a2p, a2a);
  LineInPlane(45, 270, 60, bp, ba);
  const std::pair<Pixel, const char*> releases[] = {{Project(k, 5, 90), "E"}, {{kCentre + 1, kCentre + 1}, "C"}};
  for (const auto& [at, letter] : releases) {
    hand.PressDragRelease(Project(k, a1p, a1a), Project(k, a2p, a2a));
    // Plane 2 pressed, the quadrant pointed at on release, whatever the moves before.
    hand.Press(Project(k, bp, ba));
    hand.Release(at);
    EXPECT_EQ(Cell(w, 2, 6), letter);
  }
}

// ---- viewport --------------------------------------------------------------------------------------

TEST_F(Digitizer, ViewportZoomsMirrorsInvertsAndPastes) {
  std::unique_ptr<Picture> img = CreatePicture(300, 300);
  img->ScaleMode(vb::vbPixels);
  img->AutoRedraw(true);
  img->BackColor(vb::vbWhite);
  // The red square marks the top left corner, so that each mirror can be told from the others by
  // where the red turns up.
  img->Line(0, 0, 9, 9, vb::vbRed, true, true);
  const std::string path = Path("small.bmp");
  ASSERT_TRUE(img->SaveBMP(path));
  frmDialog_DataDigitize& w = Window();
  Load(w, path);
  EXPECT_FALSE(Btn(w, "cmdCenter").Enabled());
  EXPECT_FALSE(Btn(w, "cmdZoomOut").Enabled());
  EXPECT_FALSE(w.Ctl<HScrollBar>("HCtl").Visible());
  // 300 pixels at 15 twips each: a picture this small gets a frame of its own size and needs no
  // bars.
  EXPECT_EQ(w.Ctl<forms::Frame>("fraPicCtl").Width(), 4500);
  Btn(w, "cmdZoomIn").UserClick();
  EXPECT_EQ(w.PicCtl().Surface().Width(), 450);
  EXPECT_TRUE(Btn(w, "cmdCenter").Enabled());
  EXPECT_TRUE(w.Ctl<HScrollBar>("HCtl").Visible());
  EXPECT_TRUE(w.Ctl<VScrollBar>("VCtl").Visible());
  EXPECT_TRUE(Btn(w, "CornerCtl").Visible());
  // The widths run 450, 675, 450, 300. Each step out divides by the 1.5 of the step in, so the
  // picture ends at its original size, where zooming out is disabled again.
  Btn(w, "cmdZoomIn").UserClick();
  Btn(w, "cmdZoomOut").UserClick();
  Btn(w, "cmdZoomOut").UserClick();
  EXPECT_EQ(w.PicCtl().Surface().Width(), 300);
  EXPECT_FALSE(Btn(w, "cmdZoomOut").Enabled());
  // The surface is read through this one reference after each menu command, so the mirrors and the
  // inversion have to work on the surface in place.
  const ::Picture& s = w.PicCtl().Surface();
  EXPECT_EQ(s.Point(2, 2), vb::vbRed);
  w.Ctl<Menu>("mnuImageFlipH").Click();
  // FlipH exchanges top and bottom: in 300 rows, row 2 goes to 299 - 2 = 297. A second flip undoes
  // it, so FlipV starts from the original picture.
  EXPECT_EQ(s.Point(2, 297), vb::vbRed) << "upside down";
  w.Ctl<Menu>("mnuImageFlipH").Click();
  w.Ctl<Menu>("mnuImageFlipV").Click();
  EXPECT_EQ(s.Point(297, 2), vb::vbRed) << "left to right";
  w.Ctl<Menu>("mnuImageFlipV").Click();
  w.Ctl<Menu>("mnuImageInvert").Click();
  EXPECT_EQ(s.Point(150, 150), vb::vbBlack);
  w.Ctl<Menu>("mnuImageInvert").Click();
  EXPECT_EQ(s.Point(150, 150), vb::vbWhite);
  // Two inversions have to give back the exact colours, the red corner as well as the white
  // ground.
  EXPECT_EQ(s.Point(2, 2), vb::vbRed);
  // Change image, then a paste of a text: the message, the viewport empty as it was.
  w.Ctl<Menu>("mnuImageChange").Click();
  EXPECT_TRUE(Btn(w, "cmdPaste").Enabled());
  clip.SetText("not a picture");
  Btn(w, "cmdPaste").UserClick();
  ASSERT_FALSE(box.Calls().empty());
  EXPECT_EQ(box.Calls().back().prompt, "No image to be pasted !");
  EXPECT_FALSE(w.PicCtl().Visible());
  clip.SetImage(*img);
  Btn(w, "cmdPaste").UserClick();
  EXPECT_TRUE(w.PicCtl().Visible());
  EXPECT_EQ(w.PicCtl().Surface().Point(2, 2), vb::vbRed);
  // Symbol size bar: top 9, bottom 2.
  auto& bar = w.Ctl<VScrollBar>("VScSymbolSize");
  // The bar runs against the size, as the top of a vertical bar is its lowest value: the size is
  // 10 less the bar's value, so 1 gives 9 and 8 gives 2.
  bar.UserScrollTo(1);
  EXPECT_EQ(w.Ctl<TextBox>("txtSymbolSize").Text(), "9");
  bar.UserScrollTo(8);
  EXPECT_EQ(w.Ctl<TextBox>("txtSymbolSize").Text(), "2");
  // A colour chosen becomes the button's face; a cancel keeps it.
  colours.Choose(0x123456);
  Btn(w, "cmdColor", 2).UserClick();
  EXPECT_EQ(Btn(w, "cmdColor", 2).BackColor(), 0x123456u);
  colours.Cancel();
  Btn(w, "cmdColor", 2).UserClick();
  EXPECT_EQ(Btn(w, "cmdColor", 2).BackColor(), 0x123456u);
}

TEST_F(Digitizer, HostilePicturesAreRefusedQuicklyAndTheViewportKept) {
  const std::string good = Path("good.bmp");
  ASSERT_TRUE(DrawNetPicture(good, {false, false}, {}));
  // A PNG header claiming 60,000 x 60,000 pixels, and a PNG cut short.
  const unsigned char huge[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60, 8, 2, 0, 0, 0, 0, 0, 0, 0};
  const std::string hugePath = Path("huge.png");
  // The file has a header and no pixels. At four bytes a pixel the size it claims would take 14.4
  // GB, so it has to be refused on the header, before memory is asked for.
  std::ofstream(hugePath, std::ios::binary).write(reinterpret_cast<const char*>(huge), sizeof huge);
  std::unique_ptr<Picture> img = CreatePicture(64, 64);
  const std::string whole = Path("whole.bmp");
  ASSERT_TRUE(img->SaveBMP(whole));
  const std::string cut = Path("cut.png");
  std::ofstream(cut, std::ios::binary).write(reinterpret_cast<const char*>(huge), 20);
  frmDialog_DataDigitize& w = Window();
  for (const std::string& bad : {hugePath, cut}) {
    // The fake box is cleared for each file so that the count of one message below belongs to that
    // file alone.
    box.Reset();
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_FALSE(w.LoadImageFile(bad));
    // The time limit tells an early refusal from an attempt to allocate or decode the claimed
    // picture, which could also end in an error but far later.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
    ASSERT_EQ(box.Calls().size(), 1u) << bad;
    EXPECT_EQ(box.Calls()[0].prompt.substr(0, 25), "Error while opening file ");
    EXPECT_EQ(box.Calls()[0].title, "Menu File Open");
    EXPECT_FALSE(w.PicCtl().Visible()) << "the viewport is kept as it was";
  }
  // A good picture still loads after the two refusals, so a failed load leaves the form in working
  // order.
  Load(w, good);
  EXPECT_EQ(w.PicCtl().Surface().Width(), 600);
}

// ---- defaults dialog ---------------------------------------------------------------------------------

TEST_F(Digitizer, DefaultsDialogShowsAndReturnsTheCodes) {
  // Numbers are written and read with the locale's decimal sign, so the comma has to be in force
  // for the whole test; "2,0" and "12,5" depend on it.
  ScopedDecimalSeparator comma(",");
  frmDialog_DataDigitize_DefaultValues d;
  d.LoadForm();
  const std::pair<int, const char*> given[] = {{2, "31"}, {9, "S"}, {10, "2,0"}, {11, "2"}, {12, "2"}, {13, "1,0"}};
  for (const auto& [slot, value] : given) d.DefaultValues(slot, value);
  EXPECT_EQ(d.Ctl<Label>("lblCL").Caption(), "S");
  EXPECT_EQ(d.Ctl<Label>("lblWF").Caption(), "2,0");
  EXPECT_EQ(d.Ctl<Label>("lblAT").Caption(), "2");
  EXPECT_EQ(d.Ctl<Label>("lblSI").Caption(), "2");
  EXPECT_EQ(d.Ctl<Label>("lblIndex").Caption(), "1,0");
  EXPECT_EQ(d.Ctl<Label>("lblFormat").Caption(), "31");
  // The format splits into its digits: the first picks the plane notation and the second the line
  // notation, each list counting from 0. So "31" selects entry 2 and entry 0.
  EXPECT_EQ(d.Ctl<ComboBox>("cboPlanes").ListIndex(), 2);
  EXPECT_EQ(d.Ctl<ComboBox>("cboLines").ListIndex(), 0);
  d.Ctl<ComboBox>("cboIndexTens").UserSelect(1);
  d.Ctl<ComboBox>("cboIndexUnits").UserSelect(2);
  d.Ctl<ComboBox>("cboIndexDecimals").UserSelect(5);
  // The index is put together from the three lists: 1 for the tens, 2 for the units and 5 after
  // the decimal sign.
  EXPECT_EQ(d.DefaultValues(13), "12,5");
  for (int slot = 3; slot <= 8; ++slot) EXPECT_EQ(d.DefaultValues(slot), "");
  EXPECT_EQ(d.DefaultValues(9 - 9), "");
  // A long code is shown by its first eight letters and two tildes, while one of exactly eight is
  // shown whole.
  d.OutcropCode("ABCDEFGHIJ");
  EXPECT_EQ(d.Ctl<CheckBox>("chkFaultIDConstruction").Caption(), "Use Outcrop code (ABCDEFGH~~)");
  d.OutcropCode("ABCDEFGH");
  EXPECT_EQ(d.Ctl<CheckBox>("chkFaultIDConstruction").Caption(), "Use Outcrop code (ABCDEFGH)");
  // A default that the lists cannot show comes back unchanged.
  d.DefaultValues(11, "7");
  EXPECT_EQ(d.DefaultValues(11), "7");
  // The unlisted value is held until the user picks from the list; from then on the list's choice
  // is returned.
  d.Ctl<ComboBox>("cboAT").UserSelect(1);
  EXPECT_EQ(d.DefaultValues(11), "1");
}

TEST_F(Digitizer, SetPropertiesOkTakesTheDialogsValuesAndCancelNone) {
  frmDialog_DataDigitize& w = Window();
  w.DefaultValues(9, "C");
  w.DefaultValues(5, "left");
  int round = 0;
  // The function stands in for the user each time a form is shown modally. It has to close the
  // dialog itself, by Cancel on the first round and OK on the second, or the menu click would not
  // finish.
  Application::ScopedModalLoop loop([&](Form& f) {
    auto* d = dynamic_cast<frmDialog_DataDigitize_DefaultValues*>(&f);
    ASSERT_NE(d, nullptr);
    // Finding C again on the second round shows that the choice made before Cancel did not reach
    // the window's own defaults.
    EXPECT_EQ(d->Ctl<Label>("lblCL").Caption(), "C");
    d->Ctl<ComboBox>("cboCL").UserSelect(1);
    d->Ctl<CommandButton>(round++ == 0 ? "cmdCancel" : "cmdOK").UserClick();
  });
  w.Ctl<Menu>("mnuDataSetProperties").Click();
  EXPECT_EQ(w.DefaultValues(9), "C");
  EXPECT_EQ(w.DefaultValues(5), "left");
  w.Ctl<Menu>("mnuDataSetProperties").Click();
  EXPECT_EQ(w.DefaultValues(9), "P");
  // OK takes over the whole set and not just the changed value: the dialog returns an empty text
  // for slots 3 to 8, so the "left" in slot 5 goes.
  EXPECT_EQ(w.DefaultValues(5), "");
}

// ---- the whole road, from the worksheet ----------------------------------------------------------------

TEST_F(Digitizer, FromTheSampleThroughThePictureBackToValidRowsInTheWorksheet) {
  auto ws = Open(std::string(ORVANE_EXAMPLES) + "/sample.ovx");
  ws->Show();
  // Count and last identifier are read before the digitiser opens, since both grow with the
  // transfer and the checks below count from them.
  const int before = ws->DataCount();
  const int lastId = ws->DigitizeInitId();
  ws->Mnu("mnuDataDigitize").Click();
  ASSERT_TRUE(frame.digitizer);
  frmDialog_DataDigitize& w = *frame.digitizer;
  EXPECT_TRUE(w.Visible());
  EXPECT_EQ(w.Opener(), ws.get());
  EXPECT_EQ(w.InitId(), lastId);
  const std::string path = Path("road.bmp");
  // The net is drawn with the worksheet's own projection and hemisphere, so that the picture
  // agrees with the options of the sheet it is digitised for.
  ASSERT_TRUE(DrawNetPicture(path, {ws->StereoOptions().bProjection, ws->StereoOptions().bHemisphere}, {}));
  Load(w, path);
  DefineNet(w);
  Hand hand{w};
  Type(w, 1);
  hand.Click({300, 150});
  Type(w, 2);
  hand.Click({400, 300});
  Type(w, 0, 0);
  hand.PressDragRelease({300, 80}, {300, 520});
  ASSERT_EQ(w.Results().Rows(), 5);
  // New data go in at the top, so row 4, the lowest of the three, is the pole recorded first. Its
  // comment should turn up in the first of the appended rows.
  w.Results().UserClickCell(4, 7);
  // The editor's text comes from the character, not from the key code, so the comment begins with
  // n.
  w.Results().UserKey(vbKeyA, 0, 'n');
  w.Ctl<TextBox>("txtEdit").UserType("ote");
  w.Ctl<TextBox>("txtEdit").UserKeyDown(vbKeyReturn);
  Btn(w, "cmdTransferData", 0).UserClick();
  EXPECT_EQ(ws->DataCount(), before + 3);
  EXPECT_EQ(w.txtCoordonnees().Text(), "Data transferred to worksheet");
  EXPECT_FALSE(Btn(w, "cmdTransferData", 0).Enabled());
  const Grid& g = ws->fgData();
  const int last = ws->LastDataRow();
  // The prefix has the same two sources as the digitiser's identifiers: the outcrop code if that
  // option is on, otherwise default value 1. An empty prefix leaves the bare number without a
  // dash.
  const std::string prefix = w.FaultIDConstruction() ? ws->txtProperties(1).Text() : ws->DefaultValues(1);
  auto id = [&](int n) { return (prefix.empty() ? "" : prefix + "-") + std::to_string(n); };
  // Recorded order: pole (with the comment), line, plane.
  EXPECT_EQ(g.TextMatrix(last - 2, 1), id(lastId + 1));
  EXPECT_EQ(g.TextMatrix(last - 1, 1), id(lastId + 2));
  EXPECT_EQ(g.TextMatrix(last, 1), id(lastId + 3));
  // The worksheet has no separate type for a plane given by its pole: "4P" is written as "4", with
  // the plane's angles already worked out.
  EXPECT_EQ(g.TextMatrix(last - 2, 3), "4");
  EXPECT_EQ(g.TextMatrix(last - 2, 14), "note");
  EXPECT_EQ(g.TextMatrix(last - 1, 3), "8");
  EXPECT_EQ(g.TextMatrix(last - 1, 11), "0");
  for (int r = last - 2; r <= last; ++r) {
    EXPECT_EQ(g.TextMatrix(r, DataGridColumns::colRowState), DataGridColumns::RowStateValid) << "row " << r << " validated";
  }
  // Closing the worksheet with nothing waiting closes the digitiser with it.
  box.Responder([](const FakeMessageBox::Call&) { return vb::vbNo; });
  ws->UnloadForm();
  EXPECT_FALSE(w.IsLoaded());
}

// The rows written into a worksheet's grid, by type, and where they go.
TEST_F(Digitizer, TransferWritesInputRowsByTypeAndFillsABlankRowFirst) {
  frmDialog_DataDigitize& w = Window();
  w.DataFormat("12");
  // Tells the transfer how many rows at the foot of the worksheet's grid are not data and have to
  // stay last.
  w.FooterRows(2);
  const std::pair<int, const char*> defaults[] = {{9, "C"}, {10, "2,0"}, {11, "1"}, {12, "3"}, {13, "1,0"}};
  for (const auto& [i, v] : defaults) w.DefaultValues(i, v);
  // Results rows, oldest at the bottom: type, code.
  const std::pair<const char*, const char*> data[] = {{"1", "XD"}, {"1", "ND"}, {"1", "XX"}, {"4", "TJ"},
                                                      {"8", "FA"}, {"5", "E"},  {"7", ""},   {"4P", "XJ"}};
  Grid& r = w.Results();
  const int n = static_cast<int>(std::size(data));
  r.Rows(2 + n);
  for (int i = 0; i < n; ++i) {
    // Filled from the bottom up, as gestures would leave it: with 8 data, the first lands in row 2
    // + 8 - 1 - 0 = 9 and the last in row 2.
    const int row = 2 + n - 1 - i;
    r.TextMatrix(row, 0, "D" + std::to_string(i + 1));
    r.TextMatrix(row, 1, data[i].first);
    for (int c = 2; c <= 5; ++c) r.TextMatrix(row, c, std::to_string(10 * c));
    r.TextMatrix(row, 6, data[i].second);
    r.TextMatrix(row, 7, "c" + std::to_string(i + 1));
    r.TextMatrix(row, 18, "0");
  }
  // A worksheet grid: 3 header rows, one data row, one blank row, 2 footer rows.
  Grid g;
  g.Cols(49);
  g.Rows(3 + 2 + 2);
  g.FixedRows(3);
  g.TextMatrix(3, 0, "1");
  // The cells of the first row are filled so that it counts as data; row 4 is left empty and is
  // the blank row to be used first.
  for (int c = 1; c <= 7; ++c) g.TextMatrix(3, c, "x");
  g.TextMatrix(5, 0, "F1");
  g.TextMatrix(6, 0, "F2");
  w.TransferDigitizedDataToDataSheet(g, true);
  // One datum takes the blank row and the other seven are inserted, so the 7 rows become 14: 3
  // headings, 1 old row, 8 data and 2 footers.
  ASSERT_EQ(g.Rows(), 3 + 1 + n + 2);
  // Activation is the default except for lines, type 8, which get 0; the striae default goes to
  // faults, type 1, and the rest get 0. The sense is the code's first letter, but XD on a fault
  // gives D because its X says nothing.
  const struct {
    const char *type, *sense, *activation, *striae;
  } want[] = {{"1", "D", "1", "3"}, {"1", "N", "1", "3"}, {"1", "X", "1", "3"}, {"4", "T", "1", "0"},
              {"8", "F", "0", "0"}, {"5", "E", "1", "0"}, {"7", "", "1", "0"},  {"4", "X", "1", "0"}};
  for (int i = 0; i < n; ++i) {
    const int row = 4 + i;
    SCOPED_TRACE(row);
    EXPECT_EQ(g.TextMatrix(row, 1), "D" + std::to_string(i + 1));
    EXPECT_EQ(g.TextMatrix(row, 2), "12");
    EXPECT_EQ(g.TextMatrix(row, 3), want[i].type);
    EXPECT_EQ(g.TextMatrix(row, 8), want[i].sense);
    EXPECT_EQ(g.TextMatrix(row, 9), "C");
    EXPECT_EQ(g.TextMatrix(row, 11), want[i].activation);
    EXPECT_EQ(g.TextMatrix(row, 12), want[i].striae);
    EXPECT_EQ(g.TextMatrix(row, 14), "c" + std::to_string(i + 1));
    EXPECT_EQ(g.Format(row, 15).back, 0xE0E0E0u);
  }
  EXPECT_EQ(g.TextMatrix(4, 0), "") << "the blank row keeps its number";
  // Numbers count from the first data row, which is row 3, so the inserted row 5 is the third.
  EXPECT_EQ(g.TextMatrix(5, 0), "3") << "inserted rows are numbered";
  EXPECT_EQ(g.TextMatrix(g.Rows() - 2, 0), "F1") << "the footers stay below";
  // A finished transfer leaves the results as at the start: two headings and one blank row, ready
  // for the next datum.
  EXPECT_EQ(w.Results().Rows(), 3);
  EXPECT_EQ(w.Results().TextMatrix(2, 1), "");
  // An insert anchored in a footer row goes above the footers.
  r.TextMatrix(2, 1, "8");
  r.TextMatrix(2, 4, "10");
  r.TextMatrix(2, 18, "2");
  // With false the place comes from the grid's current row, here the last footer. The plunge from
  // results column 4 has to appear in worksheet column 6, just above the two footers.
  g.Row(g.Rows() - 1);
  w.TransferDigitizedDataToDataSheet(g, false);
  EXPECT_EQ(g.TextMatrix(g.Rows() - 3, 6), "10");
  EXPECT_EQ(g.TextMatrix(g.Rows() - 2, 0), "F1");
}

TEST_F(Digitizer, ClosingWhileDataWaitAsksFirst) {
  auto ws = Sheet(FaultRows(2));
  ws->Mnu("mnuDataDigitize").Click();
  frmDialog_DataDigitize& w = *frame.digitizer;
  const std::string path = Path("c.bmp");
  ASSERT_TRUE(DrawNetPicture(path, {false, false}, {}));
  Load(w, path);
  DefineNet(w);
  Type(w, 2);
  Hand{w}.Click({300, 200});
  // Cancel has to keep the form loaded with its datum, because the same close is tried again below
  // with Yes and must still find one to transfer.
  box.Answer(vb::vbCancel);
  EXPECT_FALSE(w.UserClose());
  EXPECT_TRUE(w.IsLoaded());
  const int before = ws->DataCount();
  box.Answer(vb::vbYes);
  EXPECT_TRUE(w.UserClose());
  EXPECT_EQ(ws->DataCount(), before + 1) << "Yes appends the waiting datum";
  // The worksheet has to forget the closed form as well, or it would go on taking it for an open
  // digitiser.
  EXPECT_FALSE(ws->DataDigitizeLoaded());
}

}  // namespace
