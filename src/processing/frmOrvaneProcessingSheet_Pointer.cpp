// The wiring of the pictures' mouse and focus to the pointer part (cProcessingPointer), which
// handles them and the read-out.
#include "platform/forms/PictureBox.h"
#include "processing/cProcessingPointer.h"
#include "processing/frmOrvaneProcessingSheet.h"

// Handlers take pointer_ by reference and the index by value: the part has to live as long as the
// pictures can raise events, while the loop variable ends with the loop. The calls after the loop
// wire the other tabs, so this is the entry point for more than the P-B-T pictures.
void frmOrvaneProcessingSheet::WirePBTPictures() {
  for (int i = 0; i <= 4; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctPBT", i);
    p.GotFocus = [&pointer = pointer_, i] { pointer.pctPBT_GotFocus(i); };
    p.LostFocus = [&pointer = pointer_, i] { pointer.pctPBT_LostFocus(i); };
    p.MouseDown = [&pointer = pointer_, i](int b, int s, float x, float y) { pointer.pctPBT_MouseDown(i, b, s, x, y); };
    p.MouseMove = [&pointer = pointer_, i](int b, int s, float x, float y) { pointer.pctPBT_MouseMove(i, b, s, x, y); };
    p.MouseUp = [&pointer = pointer_, i](int b, int s, float x, float y) { pointer.pctPBT_MouseUp(i, b, s, x, y); };
  }
  // These five calls set up the controls of the other tabs; leaving one out would leave its
  // controls without handlers from here.
  WirePbtControls();
  WireStatControls();
  WireLimitAngleControls();
  WireStereoRotationPictures();
  WireRoseControls();
}

// The pictures of the stereonet, statistics, rose and rotation tabs.
void frmOrvaneProcessingSheet::WireStereoRotationPictures() {
  // The two statistics nets report no GotFocus, so becoming active has to be dealt with in
  // pctStat_MouseDown.
  for (int p = 0; p <= 1; ++p) {
    auto& net = Ctl<forms::PictureBox>("pctStat", p);
    net.LostFocus = [&pointer = pointer_, p] { pointer.pctStat_LostFocus(p); };
    net.MouseDown = [&pointer = pointer_, p](int b, int s, float x, float y) {
      pointer.pctStat_MouseDown(p, b, s, x, y);
    };
    net.MouseMove = [&pointer = pointer_, p](int b, int s, float x, float y) {
      pointer.pctStat_MouseMove(p, b, s, x, y);
    };
    net.MouseUp = [&pointer = pointer_, p](int b, int s, float x, float y) { pointer.pctStat_MouseUp(p, b, s, x, y); };
  }
  // The rose pictures need only the index and the button. Shift state and position are dropped,
  // and no MouseMove is set because no read-out follows the pointer here.
  for (int i = 0; i <= 5; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctRose", i);
    p.MouseDown = [&pointer = pointer_, i](int b, int, float, float) { pointer.pctRose_MouseDown(i, b); };
    p.LostFocus = [&pointer = pointer_, i] { pointer.pctRose_LostFocus(i); };
  }
  for (int i = 0; i <= 2; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctStereonet", i);
    // The dragged control, its position and the drag state are dropped; the pointer part learns
    // only which net is being dragged over.
    p.DragOver = [&pointer = pointer_, i](forms::Control&, float, float, int) { pointer.pctStereonet_DragOver(i); };
    p.LostFocus = [&pointer = pointer_, i] { pointer.pctStereonet_LostFocus(i); };
    p.MouseDown = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.pctStereonet_MouseDown(i, b, s, x, y);
    };
    p.MouseMove = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.pctStereonet_MouseMove(i, b, s, x, y);
    };
    p.MouseUp = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.pctStereonet_MouseUp(i, b, s, x, y);
    };
  }
  // The four rotation pictures get the same set as the stereonets without DragOver. The control
  // name starts with a capital P, and the lookup string has to match the name the control was
  // created with.
  for (int i = 0; i <= 3; ++i) {
    auto& p = Ctl<forms::PictureBox>("PctRotation", i);
    p.LostFocus = [&pointer = pointer_, i] { pointer.PctRotation_LostFocus(i); };
    p.MouseDown = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.PctRotation_MouseDown(i, b, s, x, y);
    };
    p.MouseMove = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.PctRotation_MouseMove(i, b, s, x, y);
    };
    p.MouseUp = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.PctRotation_MouseUp(i, b, s, x, y);
    };
  }
}

// Wires the shear nets and the Mohr diagram. WirePBTPictures does not call this directly, so it
// needs its own call during setup.
void frmOrvaneProcessingSheet::WireShearNetMouse() {
  for (int i = 0; i <= 2; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctShearStereonet", i);
    // Unlike the stereonet and rotation pictures, the shear nets also report GotFocus, so they can
    // react when reached by keyboard as well as by mouse.
    p.GotFocus = [&pointer = pointer_, i] { pointer.pctShearStereonet_GotFocus(i); };
    p.LostFocus = [&pointer = pointer_, i] { pointer.pctShearStereonet_LostFocus(i); };
    p.MouseDown = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.pctShearStereonet_MouseDown(i, b, s, x, y);
    };
    p.MouseMove = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.pctShearStereonet_MouseMove(i, b, s, x, y);
    };
    p.MouseUp = [&pointer = pointer_, i](int b, int s, float x, float y) {
      pointer.pctShearStereonet_MouseUp(i, b, s, x, y);
    };
  }
  // pctMohr is a single control and not an array, so it is looked up without an index and its
  // handlers pass none.
  auto& mohr = Ctl<forms::PictureBox>("pctMohr");
  mohr.LostFocus = [&pointer = pointer_] { pointer.pctMohr_LostFocus(); };
  mohr.MouseDown = [&pointer = pointer_](int b, int s, float x, float y) { pointer.pctMohr_MouseDown(b, s, x, y); };
  mohr.MouseMove = [&pointer = pointer_](int b, int s, float x, float y) { pointer.pctMohr_MouseMove(b, s, x, y); };
  mohr.MouseUp = [&pointer = pointer_](int b, int s, float x, float y) { pointer.pctMohr_MouseUp(b, s, x, y); };
}
