// The rotation tab's entry: the axes of both rotations and the reference plane typed as
// plunge/azimuth, and the angles typed or set with their bars. Each change runs its rotation.
#include "engines/cProcessingRotationInterface.h"
#include "geometry/AzertyDigit.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

constexpr int kBackspace = 8, kEnter = 13;

bool IsDigit(int k) { return k >= '0' && k <= '9'; }

void SelectAll(forms::TextBox& box) {
  box.SelStart(0);
  box.SelLength(static_cast<int>(box.Text().size()));
}

// The whole number a text reads as; 0 when it is no number.
int WholeNumber(const std::string& text) {
  if (!mOrvaneMain::IsNumericText(text)) return 0;
  // Rounds half to even, so 2.5 gives 2 and 0.4 gives 0. Callers that test for 0 therefore treat a
  // small fraction, or a text that is no number, as no rotation.
  return static_cast<int>(mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(text)), 0));
}

}  // namespace

// Axis boxes 0 and 1 belong to the two rotations, box 2 to the reference plane. There are only two
// angle boxes and bars, since the plane has no angle.
void frmOrvaneProcessingSheet::WireRotationControls() {
  for (int i = 0; i <= 2; ++i) {
    auto& axis = Ctl<forms::TextBox>("txtRotationAxis", i);
    axis.GotFocus = [&axis] { SelectAll(axis); };
    axis.KeyPress = [this, i](int& key) { txtRotationAxis_KeyPress(i, key); };
  }
  for (int i = 0; i <= 1; ++i) {
    auto& angle = Ctl<forms::TextBox>("txtRotationAngle", i);
    angle.GotFocus = [this, i] { txtRotationAngle_GotFocus(i); };
    angle.KeyPress = [this, i](int& key) { txtRotationAngle_KeyPress(i, key); };
    auto& bar = Ctl<forms::HScrollBar>("hscRotationAngle", i);
    bar.SmallChange(5);
    bar.LargeChange(10);
    bar.Change = [this, i] { hscRotationAngle_Change(i); };
    // Scroll runs the same handler as Change, so the rotation follows the bar while it is dragged
    // and not just on release.
    bar.Scroll = [this, i] { hscRotationAngle_Change(i); };
  }
}

// Filters what may be typed in an orientation; on Enter it rewrites the text in standard form and
// runs the rotations that depend on it.
void frmOrvaneProcessingSheet::txtRotationAxis_KeyPress(int Index, int& KeyAscii) {
  KeyAscii = AzertyDigit(KeyAscii);
  if (KeyAscii == kEnter) {
    KeyAscii = 0;
    auto& box = Ctl<forms::TextBox>("txtRotationAxis", Index);
    float pl = 0, az = 0;
    cOrvaneSub().StdOrient(box.Text(), pl, az);
    box.Text(FormattedOrientation(pl, az));
    cProcessingRotationInterface& e = *oProcessingRotationInterface;
    // The reference plane feeds both rotations: the plot is redrawn, the first one runs, and the
    // second follows only if its angle is not 0.
    if (Index == 2) {
      e.RotationDrawPlot(0, 0, Ctl<forms::PictureBox>("PctRotation", 0), false);
      e.ProcessRotation(0, true);
      if (WholeNumber(Ctl<forms::TextBox>("txtRotationAngle", 1).Text()) != 0) e.ProcessRotation(1, true);
    } else {
      // Going through the bar's handler means that a new first axis also resets the second
      // rotation.
      hscRotationAngle_Change(Index);
    }
    return;
  }
  if (KeyAscii == kBackspace || KeyAscii == '/' || IsDigit(KeyAscii)) return;
  if (KeyAscii == '.' || KeyAscii == ',') {
    // Point and comma both become the separator the program uses. The cast keeps the key code from
    // turning negative.
    KeyAscii = static_cast<unsigned char>(mOrvaneMain::DecimalSeparator[0]);
    return;
  }
  KeyAscii = 0;
}

// Filters the angle keys, with a minus allowed, and on Enter passes the angle to the bar, whose
// limits decide what is accepted.
void frmOrvaneProcessingSheet::txtRotationAngle_KeyPress(int Index, int& KeyAscii) {
  KeyAscii = AzertyDigit(KeyAscii);
  if (KeyAscii == kEnter) {
    KeyAscii = 0;
    auto& box = Ctl<forms::TextBox>("txtRotationAngle", Index);
    auto& bar = Ctl<forms::HScrollBar>("hscRotationAngle", Index);
    if (!mOrvaneMain::IsNumericText(box.Text())) return;
    const int angle = WholeNumber(box.Text());
    if (angle >= bar.Min() && angle <= bar.Max()) {
      // A new value raises the bar's Change, which runs the rotation. An equal value would raise
      // nothing, so only the text is tidied: 030 becomes 30.
      if (angle != bar.Value()) bar.Value(angle);
      else box.Text(std::to_string(angle));
    } else {
      // Out of range: the bar keeps its angle, and the box shows it again.
      box.Text(std::to_string(bar.Value()));
    }
    return;
  }
  if (KeyAscii == kBackspace || KeyAscii == '-' || KeyAscii == '/' || IsDigit(KeyAscii)) return;
  KeyAscii = 0;
}

// Entering the box runs the rotation at once, before anything is typed; for box 0 this includes
// the reset of the second rotation.
void frmOrvaneProcessingSheet::txtRotationAngle_GotFocus(int Index) {
  SelectAll(Ctl<forms::TextBox>("txtRotationAngle", Index));
  hscRotationAngle_Change(Index);
}

// The common path for bars, axis boxes and angle boxes. The flag stops it while the code itself
// sets the second bar.
void frmOrvaneProcessingSheet::hscRotationAngle_Change(int Index) {
  if (flags.bDesactivateAxisRotationAngleChange) return;
  oProcessingRotationInterface->ProcessRotation(Index, true);
  if (Index != 0) return;
  auto& second = Ctl<forms::TextBox>("txtRotationAngle", 1);
  if (WholeNumber(second.Text()) == 0) return;
  // A new first rotation starts the second one again from 0, without running it.
  forms::QuietGuard quiet(flags.bDesactivateAxisRotationAngleChange);
  // Moving the bar would otherwise run rotation 1. With the second angle at 45, a change to the
  // first leaves bar and box at 0; the text is set separately because the silenced handler does
  // nothing.
  Ctl<forms::HScrollBar>("hscRotationAngle", 1).Value(0);
  second.Text("0");
}
