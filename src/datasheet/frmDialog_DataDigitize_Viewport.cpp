// The digitiser's viewport: the picture loaded, pasted or dropped, its zoom, scrolling, mirroring
// and inversion, the drawing colours and the symbol size.
#include <algorithm>

#include "datasheet/frmDialog_DataDigitize.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/App.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Hourglass.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {
constexpr int kTwips = 15;  // twips per picture pixel
}

// The file is read before the control is touched, so a failure leaves the current picture in place
// and returns false.
bool frmDialog_DataDigitize::LoadImageFile(const std::string& path) {
  std::unique_ptr<::Picture> image;
  try {
    image = ::LoadPicture(path);
  } catch (const RuntimeError& e) {
    Services::MsgBox("Error while opening file \nError number " + std::to_string(e.Number()) + "\nDescription " +
                         e.Description(),
                     vb::vbExclamation, "Menu File Open");
    return false;
  }
  PictureBox& pic = PicCtl();
  // The control is measured in twips and the image in pixels: 400 pixels give 400 * 15 = 6000.
  pic.Move(pic.Left(), pic.Top(), image->Width() * kTwips, image->Height() * kTwips);
  pic.Surface().LoadBackground(*image);
  PictureLoaded();
  return true;
}

void frmDialog_DataDigitize::cmdLoad_Click() {
  FileDialogRequest request;
  request.title = "Opening Picture";
  // Without a default folder the string stays empty; adding the slash regardless would point to
  // the root.
  request.initDir = strDefaultFolder.empty() ? std::string() : strDefaultFolder + "/";
  const FileDialogResult result = Services::fileDialog().ShowOpen(request);
  if (result.cancelled || result.fileName().empty()) return;
  LoadImageFile(result.fileName());
}

void frmDialog_DataDigitize::cmdPaste_Click() {
  std::unique_ptr<::Picture> image = Services::clipboard().GetImage();
  // Covers both a clipboard without an image and an image without any area.
  if (!image || image->Width() <= 0 || image->Height() <= 0) {
    Services::MsgBox("No image to be pasted !", vb::vbOKOnly, App::Title());
    return;
  }
  PictureBox& pic = PicCtl();
  pic.Move(pic.Left(), pic.Top(), image->Width() * kTwips, image->Height() * kTwips);
  pic.Surface().LoadBackground(*image);
  PictureLoaded();
}

void frmDialog_DataDigitize::PictureLoaded() {
  // Set first, because ResizePictureFrame, ZoomButtons and TakeCleanCopy all test it.
  bHasPicture = true;
  ResizePictureFrame();
  DigitizeStep = 0;
  PointIndex = 0;
  Ctl<CommandButton>("cmdStep3Start").Enabled(true);
  ZoomButtons();
  Ctl<Menu>("mnuImageChange").Visible(true);
  Ctl<CommandButton>("cmdDataChangeImage").Enabled(true);
  Ctl<Menu>("mnuImageLoad").Visible(false);
  Ctl<Menu>("mnuImagePaste").Visible(false);
  Ctl<CommandButton>("cmdLoad").Enabled(false);
  Ctl<CommandButton>("cmdPaste").Enabled(false);
  // Replaces the copy of the previous picture, so that a later restore cannot bring that one back.
  TakeCleanCopy();
}

// Zoom, centring and the bars by the picture's size; all wait while the net is being defined or
// used (a zoom would move the picture under the net).
void frmDialog_DataDigitize::ZoomButtons() {
  const bool has = bHasPicture && !bPictureLocked;
  const ::Picture& s = PicCtl().Surface();
  const bool large = has && mDigitizer::LargePicture(s.Width(), s.Height());
  const bool zoomIn = has && mDigitizer::CanZoomIn(s.Width(), s.Height());
  Ctl<CommandButton>("cmdZoomIn").Enabled(zoomIn);
  Ctl<Menu>("mnuImageZoomIn").Enabled(zoomIn);
  Ctl<CommandButton>("cmdZoomOut").Enabled(large);
  Ctl<Menu>("mnuImageZoomOut").Enabled(large);
  Ctl<CommandButton>("cmdCenter").Enabled(large);
  Ctl<Menu>("mnuImageCenter").Enabled(large);
  // Leaves the lock out on purpose of the test: scrolling moves the whole control inside its
  // frame, and the net drawn on it moves along.
  const bool scroll = bHasPicture && mDigitizer::LargePicture(s.Width(), s.Height());
  Ctl<HScrollBar>("HCtl").Enabled(scroll);
  Ctl<VScrollBar>("VCtl").Enabled(scroll);
  Ctl<CommandButton>("CornerCtl").Enabled(scroll);
  // These depend on the lock alone; hMirror, vMirror and Invert check for a picture themselves.
  for (const char* m : {"mnuImageInvert", "mnuImageFlipH", "mnuImageFlipV"})
    Ctl<Menu>(m).Enabled(!bPictureLocked);
}

void frmDialog_DataDigitize::cmdDataChangeImage_Click() {
  // The net re-initialisation first; Cancel there cancels the change.
  if (!cmdInitializeDigitalisation_Click()) return;
  SetStatus("Changing image");
  PictureBox& pic = PicCtl();
  pic.Surface().ClearPicture();
  // The old copy has to go with its picture, or RestoreCleanCopy could lay it over the next one.
  PicBuffer2.reset();
  bHasPicture = false;
  Ctl<Menu>("mnuImageLoad").Visible(true);
  Ctl<Menu>("mnuImagePaste").Visible(true);
  Ctl<CommandButton>("cmdLoad").Enabled(true);
  Ctl<CommandButton>("cmdPaste").Enabled(true);
  Ctl<CommandButton>("cmdDataChangeImage").Enabled(false);
  Ctl<CommandButton>("cmdStep3Start").Enabled(false);
  ResizePictureFrame();
  ZoomButtons();
  ZOrder(0);
}

void frmDialog_DataDigitize::ResizePictureFrame() {
  // The bars' maxima are set here, which can move their values: their Change must not lay the
  // frame out again from inside this pass.
  if (bQuiet) return;
  QuietGuard quiet(bQuiet);
  auto& h = Ctl<HScrollBar>("HCtl");
  auto& v = Ctl<VScrollBar>("VCtl");
  auto& frame = Ctl<forms::Frame>("fraPicCtl");
  auto& corner = Ctl<CommandButton>("CornerCtl");
  PictureBox& pic = PicCtl();
  // Without a picture the layout is worked out for size 0, whatever size the control still has.
  const int w = bHasPicture ? pic.Width() : 0, hh = bHasPicture ? pic.Height() : 0;
  // Reads the positions of the bars before their maxima change, and gives every measure used
  // below.
  const mDigitizer::ViewportLayout l = mDigitizer::LayoutViewport(w, hh, h.Value(), v.Value(), intViewportWidth, intViewportHeight);
  frame.Move(frame.Left(), frame.Top(), l.frameWidth, l.frameHeight);
  corner.Visible(false);
  if (!bHasPicture) {
    h.Visible(false);
    v.Visible(false);
    pic.Visible(false);
    return;
  }
  pic.Visible(true);
  h.Max(l.hMax);
  h.SmallChange(20);
  // A page step of zero or less is not handed to the bar, which then keeps its former step.
  if (l.hLarge > 0) h.LargeChange(l.hLarge);
  v.Max(l.vMax);
  v.SmallChange(20);
  if (l.vLarge > 0) v.LargeChange(l.vLarge);
  pic.Move(l.picLeft, l.picTop);
  h.Visible(l.hBar);
  if (l.hBar) h.Move(l.hLeft, l.hTop, l.hWidth, mDigitizer::kBar);
  v.Visible(l.vBar);
  if (l.vBar) v.Move(l.vLeft, l.vTop, mDigitizer::kBar, l.vHeight);
  if (l.corner) {
    corner.Move(l.frameWidth - mDigitizer::kBar, l.frameHeight - mDigitizer::kBar);
    corner.Visible(true);
    corner.ZOrder(0);
  }
}

void frmDialog_DataDigitize::cmdCenter_Click() {
  auto& h = Ctl<HScrollBar>("HCtl");
  auto& v = Ctl<VScrollBar>("VCtl");
  {
    // The frame is laid out once, from both bars: not from the first bar moved alone.
    QuietGuard quiet(bQuiet);
    // Half the range is rounded to a whole position, since a bar holds integers: a range of 300
    // gives 150.
    h.Value(static_cast<int>(mOrvaneMain::RoundHalfEven((h.Max() - h.Min()) / 2.0)));
    v.Value(static_cast<int>(mOrvaneMain::RoundHalfEven((v.Max() - v.Min()) / 2.0)));
  }
  // Called after the guard has gone out of scope, because ResizePictureFrame returns at once while
  // bQuiet is set.
  ResizePictureFrame();
}

void frmDialog_DataDigitize::CornerCtl_Click() {
  {
    // The frame is laid out once, from both bars: not from the first bar moved alone.
    QuietGuard quiet(bQuiet);
    Ctl<HScrollBar>("HCtl").Value(0);
    Ctl<VScrollBar>("VCtl").Value(0);
  }
  // Outside the guard's block for the same reason as in cmdCenter_Click.
  ResizePictureFrame();
}

// A positive factor enlarges and is refused once CanZoomIn says no; zero does nothing. A locked
// picture is not resized, as the net would no longer fit it.
void frmDialog_DataDigitize::Zoom(float FacteurZoom) {
  if (FacteurZoom == 0 || !bHasPicture || bPictureLocked) return;
  Hourglass busy;
  PictureBox& pic = PicCtl();
  ::Picture& s = pic.Surface();
  const int w0 = s.Width(), h0 = s.Height();
  if (FacteurZoom > 0 && !mDigitizer::CanZoomIn(w0, h0)) return;
  const auto [w1, h1] = mDigitizer::ZoomedSize(w0, h0, FacteurZoom);
  // A reduction that would leave no width or no height is dropped before anything changes.
  if (w1 <= 0 || h1 <= 0) return;
  if (w1 != w0 || h1 != h0) {
    // The displayed image (picture and persistent drawings) stretched to the new size.
    std::unique_ptr<::Picture> shown = s.Clone();
    shown->ScaleMode(vb::vbPixels);
    // Stretched on a separate picture, so the displayed one is replaced in a single step once the
    // result is complete.
    std::unique_ptr<::Picture> scaled = CreatePicture(w1, h1);
    scaled->ScaleMode(vb::vbPixels);
    scaled->AutoRedraw(true);
    scaled->PaintPicture(*shown, 0, 0, float(w1), float(h1), 0, 0, float(w0), float(h0));
    pic.Move(pic.Left(), pic.Top(), w1 * kTwips, h1 * kTwips);
    s.LoadBackground(*scaled);
  } else {
    // With the size unchanged the drawings still become part of the picture, as they do in the
    // stretched case.
    s.SetPictureToImage();
  }
  // PicBuffer2 still has the old size at this point; cmdStep3Start_Click takes a new copy before
  // the net is drawn.
  ResizePictureFrame();
  ZoomButtons();
}

namespace {
// Paints the picture onto itself according to how: 0 turns it upside down, 1 swaps left and right,
// and other values invert the colours.
void MirrorOrInvert(::Picture& s, int how) {
  const bool autoRedraw = s.AutoRedraw();
  const int mode = s.ScaleMode();
  // Needed for the painting to become persistent, and pixels are needed because w and h are pixel
  // counts. Both settings are restored at the end.
  s.AutoRedraw(true);
  s.ScaleMode(vb::vbPixels);
  const float w = float(s.Width()), h = float(s.Height());
  // A negative source size reads backward: with h = 100 the source starts at 100 and runs -100, so
  // its last line is painted first.
  if (how == 0)  // upside down: the source read from the bottom edge upward
    s.PaintPicture(s, 0, 0, w, h, 0, h, w, -h);
  else if (how == 1)  // left to right: from the right edge leftward
    s.PaintPicture(s, 0, 0, w, h, w, 0, -w, h);
  else
    s.PaintPicture(s, 0, 0, w, h, 0, 0, w, h, vb::vbDstInvert);
  // Makes the result the new background, so that a later Cls cannot bring the former picture back.
  s.SetPictureToImage();
  s.ScaleMode(mode);
  s.AutoRedraw(autoRedraw);
  s.Refresh();
}
}  // namespace

// Turns the picture upside down, that is, mirrors it about a horizontal axis. Like zooming, this
// is refused once the net is tied to the picture.
void frmDialog_DataDigitize::hMirror() {
  if (!bHasPicture || bPictureLocked) return;
  Hourglass busy;
  MirrorOrInvert(PicCtl().Surface(), 0);
}

// Swaps left and right, that is, mirrors about a vertical axis.
void frmDialog_DataDigitize::vMirror() {
  if (!bHasPicture || bPictureLocked) return;
  Hourglass busy;
  MirrorOrInvert(PicCtl().Surface(), 1);
}

void frmDialog_DataDigitize::Invert() {
  if (!bHasPicture || bPictureLocked) return;
  MirrorOrInvert(PicCtl().Surface(), 2);
}

void frmDialog_DataDigitize::TakeCleanCopy() {
  if (!bHasPicture) return;
  // The background alone, without the drawings over it.
  ::Picture& s = PicCtl().Surface();
  // Works on a clone, so clearing the drawings does not touch what the user sees.
  std::unique_ptr<::Picture> copy = s.Clone();
  const bool autoRedraw = copy->AutoRedraw();
  // Cls removes the persistent drawings just when AutoRedraw is on; the former setting is then put
  // back.
  copy->AutoRedraw(true);
  copy->Cls();
  copy->AutoRedraw(autoRedraw);
  PicBuffer2 = std::move(copy);
}

void frmDialog_DataDigitize::RestoreCleanCopy() {
  if (!PicBuffer2 || !bHasPicture) return;
  ::Picture& s = PicCtl().Surface();
  // PicBuffer2 is not given up here, so the same copy can be restored again.
  s.LoadBackground(*PicBuffer2);
  s.Refresh();
}

void frmDialog_DataDigitize::cmdColor_Click(int index) {
  const std::optional<int> chosen = Services::colorDialog().Show(lngRememberedColour[static_cast<size_t>(index)]);
  if (chosen) {
    lngRememberedColour[static_cast<size_t>(index)] = *chosen;
    Ctl<CommandButton>("cmdColor", index).BackColor(static_cast<Color>(*chosen));
    return;
  }
  const int fallback[] = {0x0000FF, 0x00FF00, 0xFF0000};
  // When the colour dialog gives no choice, colours 0 to 2 take these fixed values and colour 3
  // keeps its own, since the table has three entries.
  if (index < 3) lngRememberedColour[static_cast<size_t>(index)] = fallback[index];
}

void frmDialog_DataDigitize::VScSymbolSize_Change() {
  // The bar runs opposite to the size: position 3 gives 7 and position 0 gives 10, so moving it up
  // enlarges the symbols.
  const int size = 10 - Ctl<VScrollBar>("VScSymbolSize").Value();
  Ctl<TextBox>("txtSymbolSize").Text(std::to_string(size));
  // The stereonet may not exist yet. The size is not lost then, as cmdStep3Validate_Click reads it
  // from the text box again.
  if (oStereonet) oStereonet->SymbolSize(float(size));
}

void frmDialog_DataDigitize::chkSymbolSize_Click() {
  const bool automatic = Ctl<CheckBox>("chkSymbolSize").Value() == vbChecked;
  Ctl<TextBox>("txtSymbolSize").Enabled(!automatic);
  Ctl<VScrollBar>("VScSymbolSize").Enabled(!automatic);
  // Size 0 stands for automatic sizing. Clearing the tick brings back the number still held in the
  // text box.
  if (oStereonet) oStereonet->SymbolSize(automatic ? 0.0f : float(SymbolSizeText()));
}
