// The digitiser's net definition (step 3) and the dispatch of the picture's mouse events.
#include <cmath>

#include "datasheet/frmDialog_DataDigitize.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"

using namespace forms;

namespace {
// Rounds before the cast, which alone would cut 12.7 to 12 instead of giving 13.
std::string Whole(float v) { return std::to_string(static_cast<long>(mOrvaneMain::RoundHalfEven(v))); }

// Mode 0 starts the net from its centre, the other two from a point on the outer circle. With no
// button selected the centre mode applies.
int NetMode(const Form& f) {
  for (int i = 0; i < 3; ++i)
    if (f.Ctl<OptionButton>("optNetDefinitionMode", i).Value()) return i;
  return 0;
}
}  // namespace

void frmDialog_DataDigitize::cmdStep3Start_Click() {
  // Taken before anything of the net is drawn; this is the picture that Reset puts back.
  TakeCleanCopy();
  DigitizeStep = 1;
  // PointIndex is 1 while the first press is awaited, 2 during the drag and 3 once the outline is
  // drawn.
  PointIndex = 1;
  // Clears the radius of an earlier net, so that NetMouseUp keeps Validate disabled until a drag
  // gives a new one.
  net.r = 0;
  Ctl<CommandButton>("cmdStep3Start").Enabled(false);
  Ctl<CommandButton>("cmdStep3Reset").Enabled(true);
  for (const char* off : {"fraProperties", "cmdDefaultValues", "chkSymbolSize", "txtSymbolSize", "VScSymbolSize"})
    Ctl<Control>(off).Enabled(false);
  for (int i = 0; i < 4; ++i) Ctl<CommandButton>("cmdColor", i).Enabled(false);
  Ctl<Menu>("mnuImageChange").Visible(true);
  Ctl<CommandButton>("cmdDataChangeImage").Enabled(true);
  // The picture stays as it is under the net until the net is re-initialised.
  bPictureLocked = true;
  // ZoomButtons reads bPictureLocked, so it has to follow the line that sets it.
  ZoomButtons();
}

void frmDialog_DataDigitize::cmdStep3Reset_Click() {
  // A false result means the re-initialisation did not go ahead, and the picture is then left as
  // it is.
  if (!cmdInitializeDigitalisation_Click()) return;
  RestoreCleanCopy();
}

void frmDialog_DataDigitize::cmdStep3Validate_Click() {
  TakeCleanCopy();
  for (int i = 0; i < 3; ++i) Ctl<OptionButton>("optNetDefinitionMode", i).Enabled(false);
  Ctl<forms::Frame>("fraStep3").Enabled(false);
  Ctl<forms::Frame>("fraStep4").Enabled(true);
  Ctl<CommandButton>("cmdDefaultValues").Visible(false);
  Ctl<Label>("lblDataFormat").Visible(true);
  Ctl<Label>("lblDataFormatValue").Visible(true);
  for (const char* off : {"cmdStep3Start", "cmdStep3Reset", "cmdStep3Validate", "cmdLoad", "cmdPaste", "cmdZoomIn",
                          "cmdZoomOut"})
    Ctl<CommandButton>(off).Enabled(false);
  for (const char* on : {"cmdEndDigitalisation", "cmdInitializeDigitalisation", "cmdInitializeRefresh",
                         "cmdRestartDigitalisation", "cmdDataChangeImage", "cmdDataDelete"})
    Ctl<CommandButton>(on).Enabled(true);
  for (const char* on : {"mnuDataEndDigitalisation", "mnuDataInitializeDigitalisation",
                         "mnuDataInitializeRefreshDigitalisation", "mnuDataRestartDigitalisation"})
    Ctl<Menu>(on).Enabled(true);
  // The size from the text box is set first and replaced by 0 when the box is ticked, the same
  // rule as in chkSymbolSize_Click.
  oStereonet->SymbolSize(float(SymbolSizeText()));
  if (Ctl<CheckBox>("chkSymbolSize").Value() == vbChecked) oStereonet->SymbolSize(0);
  // From here on the mouse events of the picture go to the Capture methods instead of the Net
  // methods.
  DigitizeStep = 2;
  PointIndex = 1;
  SetStatus("Ready to digitize data");
  // The stereonet takes over the centre and radius found by the drag, so that data and picture
  // share one net. The picture is still locked against zooming, which keeps the two aligned.
  oStereonet->NetCx(net.cx);
  oStereonet->NetCy(float(net.cy));
  oStereonet->NetRadius(net.r);
  oStereonet->MagneticDeclination(0);
}

void frmDialog_DataDigitize::PicCtl_MouseDown(int Button, int, float X, float Y) {
  if (Button == vbRightButton) {
    PopupMenu(Ctl<Menu>("MnuImage"));
    return;
  }
  if (Button != vbLeftButton) return;
  // NetMouseDown leaves DigitizeStep alone, so one press cannot run both branches.
  if (DigitizeStep == 1) NetMouseDown(X, Y);
  if (DigitizeStep == 2) CaptureMouseDown(X, Y);
}

void frmDialog_DataDigitize::PicCtl_MouseMove(int, int, float X, float Y) {
  // Returns before the Cls below, leaving the drawing during capture to CaptureMouseMove.
  if (DigitizeStep == 2) {
    CaptureMouseMove(X, Y);
    return;
  }
  ::Picture& s = PicCtl().Surface();
  // Wipes the hairs and circles of the previous move. They are drawn with AutoRedraw off, so the
  // marks drawn with it on stay.
  s.Cls();
  PicCtl().MousePointer(vbCrosshair);
  s.DrawWidth(1);
  if (DigitizeStep == 0) {
    SetStatus("Hit START to define center of Net");
    return;
  }
  if (DigitizeStep == 1) NetMouseMove(X, Y);
}

void frmDialog_DataDigitize::PicCtl_MouseUp(int Button, int, float X, float Y) {
  if (DigitizeStep == 1) NetMouseUp();
  if (DigitizeStep == 2 && Button == vbLeftButton) CaptureMouseUp(X, Y);
}

// Follows the pointer without changing the picture for good. With PointIndex 3 neither branch
// applies, so a finished net no longer follows the mouse.
void frmDialog_DataDigitize::NetMouseMove(float X, float Y) {
  ::Picture& s = PicCtl().Surface();
  s.DrawStyle(vb::vbDot);
  s.FillStyle(vb::vbFSTransparent);
  const int graticule = Colour(0);
  const int mode = NetMode(*this);
  auto hairs = [&] {
    s.Line(0, Y, s.ScaleWidth(), Y, graticule);
    s.Line(X, 0, X, s.ScaleHeight(), graticule);
  };
  if (PointIndex == 1) {
    SetStatus((mode == 0 ? "Center X,Y: " : "Ext. Circle X,Y: ") + Whole(X) + " / " + Whole(Y));
    hairs();
    if (mode == 0) {
      // Six guide circles, with radii from 25 to 150, help to centre the pointer on the printed
      // net.
      for (int r = 25; r <= 150; r += 25) s.Circle(X, Y, float(r), graticule);
    } else {
      s.DrawWidth(3);
      s.PSet(X, Y, graticule);
      s.DrawWidth(1);
    }
  } else if (PointIndex == 2) {
    // The press point stays fixed in sngBorderX and intBorderY while X and Y move. The result goes
    // straight into net, so the last move before the release decides the final net.
    net = mDigitizer::NetFromDrag(mode, sngBorderX, intBorderY, X, Y, net);
    s.DrawWidth(1);
    s.Circle(net.cx, float(net.cy), net.r, graticule);
    SetStatus("Radius: " + mOrvaneMain::SingleToLocaleString(net.r));
  }
  s.Refresh();
}

void frmDialog_DataDigitize::NetMouseDown(float X, float Y) {
  ::Picture& s = PicCtl().Surface();
  bNetPressed = true;
  s.Cls();
  // Drawn with AutoRedraw on, the mark of the press survives the Cls at the next mouse move.
  s.AutoRedraw(true);
  // Just the first press sets a point. With PointIndex at 2 or 3 another press leaves net and
  // border point alone.
  if (PointIndex == 1) {
    PointIndex = 2;
    const int border = Colour(1);
    if (NetMode(*this) == 0) {
      s.DrawStyle(vb::vbSolid);
      s.DrawWidth(1);
      s.Line(X, Y - 10, X, Y + 10, border);
      s.Line(X - 10, Y, X + 10, Y, border);
      // In mode 0 the press is the centre itself; in the other modes the centre comes from
      // NetFromDrag during the drag.
      net.cx = X;
      net.cy = mDigitizer::WholePixel(Y);
      sngBorderX = X;
      intBorderY = net.cy;
    } else {
      s.DrawWidth(3);
      s.DrawStyle(vb::vbDot);
      s.PSet(X, Y, border);
      sngBorderX = X;
      intBorderY = mDigitizer::WholePixel(Y);
    }
  }
  s.AutoRedraw(false);
  s.Refresh();
}

void frmDialog_DataDigitize::NetMouseUp() {
  ::Picture& s = PicCtl().Surface();
  if (bNetPressed) {
    s.Cls();
    // A press and release with no move between them also ends here, with net.r still 0, so
    // Validate stays disabled.
    if (PointIndex == 2) {
      PointIndex = 3;
      DrawNetOutline();
    }
    bNetPressed = false;
  }
  // A net of no radius holds no datum: Validate waits for a drag.
  Ctl<CommandButton>("cmdStep3Validate").Enabled(net.r > 0);
  s.Refresh();
}

// Draws with AutoRedraw on, so the outline outlasts later calls of Cls made with it off.
void frmDialog_DataDigitize::DrawNetOutline() {
  ::Picture& s = PicCtl().Surface();
  s.AutoRedraw(true);
  s.DrawWidth(2);
  s.DrawStyle(vb::vbSolid);
  s.FillColor(s.BackColor());
  // The outline only: the picture stays visible inside the net.
  s.FillStyle(vb::vbFSTransparent);
  const int border = Colour(1);
  const float cx = net.cx, cy = float(net.cy), r = net.r;
  s.Circle(cx, cy, r, border);
  s.Line(cx, cy - 10, cx, cy + 10, border);
  s.Line(cx - 10, cy, cx + 10, cy, border);
  // Four ticks of 10 point outward from the circle: with cx = 200 and r = 100 the right one runs
  // from 300 to 310.
  s.Line(cx, cy + r, cx, cy + r + 10, border);
  s.Line(cx, cy - r, cx, cy - r - 10, border);
  s.Line(cx + r, cy, cx + r + 10, cy, border);
  s.Line(cx - r, cy, cx - r - 10, cy, border);
  // Switched off again so that what is drawn while the mouse moves remains temporary.
  s.AutoRedraw(false);
  s.Refresh();
}
