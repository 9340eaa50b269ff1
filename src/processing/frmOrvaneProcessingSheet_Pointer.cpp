// The worksheet's handlers of its pictures' mouse and the read-out: the wiring, and each handler
// forwarding to the pointer part (cProcessingPointer).
#include "platform/forms/PictureBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingPointer.h"

void frmOrvaneProcessingSheet::WirePBTPictures() {
  for (int i = 0; i <= 4; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctPBT", i);
    p.GotFocus = [this, i] { pctPBT_GotFocus(i); };
    p.LostFocus = [this, i] { pctPBT_LostFocus(i); };
    p.MouseDown = [this, i](int b, int s, float x, float y) { pctPBT_MouseDown(i, b, s, x, y); };
    p.MouseMove = [this, i](int b, int s, float x, float y) { pctPBT_MouseMove(i, b, s, x, y); };
    p.MouseUp = [this, i](int b, int s, float x, float y) { pctPBT_MouseUp(i, b, s, x, y); };
  }
  WirePbtControls();
  WireStatControls();
  WireLimitAngleControls();
  WireStereoRotationPictures();
  WireRoseControls();
}

void frmOrvaneProcessingSheet::WireStereoRotationPictures() {
  for (int i = 0; i <= 2; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctStereonet", i);
    p.DragOver = [this, i](forms::Control&, float, float, int) { pctStereonet_DragOver(i); };
    p.LostFocus = [this, i] { pctStereonet_LostFocus(i); };
    p.MouseDown = [this, i](int b, int s, float x, float y) { pctStereonet_MouseDown(i, b, s, x, y); };
    p.MouseMove = [this, i](int b, int s, float x, float y) { pctStereonet_MouseMove(i, b, s, x, y); };
    p.MouseUp = [this, i](int b, int s, float x, float y) { pctStereonet_MouseUp(i, b, s, x, y); };
  }
  for (int i = 0; i <= 3; ++i) {
    auto& p = Ctl<forms::PictureBox>("PctRotation", i);
    p.LostFocus = [this, i] { PctRotation_LostFocus(i); };
    p.MouseDown = [this, i](int b, int s, float x, float y) { PctRotation_MouseDown(i, b, s, x, y); };
    p.MouseMove = [this, i](int b, int s, float x, float y) { PctRotation_MouseMove(i, b, s, x, y); };
    p.MouseUp = [this, i](int b, int s, float x, float y) { PctRotation_MouseUp(i, b, s, x, y); };
  }
}

void frmOrvaneProcessingSheet::WireShearNetMouse() {
  for (int i = 0; i <= 2; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctShearStereonet", i);
    p.GotFocus = [this, i] { pctShearStereonet_GotFocus(i); };
    p.LostFocus = [this, i] { pctShearStereonet_LostFocus(i); };
    p.MouseDown = [this, i](int b, int s, float x, float y) { pctShearStereonet_MouseDown(i, b, s, x, y); };
    p.MouseMove = [this, i](int b, int s, float x, float y) { pctShearStereonet_MouseMove(i, b, s, x, y); };
    p.MouseUp = [this, i](int b, int s, float x, float y) { pctShearStereonet_MouseUp(i, b, s, x, y); };
  }
  auto& mohr = Ctl<forms::PictureBox>("pctMohr");
  mohr.LostFocus = [this] { pctMohr_LostFocus(); };
  mohr.MouseDown = [this](int b, int s, float x, float y) { pctMohr_MouseDown(b, s, x, y); };
  mohr.MouseMove = [this](int b, int s, float x, float y) { pctMohr_MouseMove(b, s, x, y); };
  mohr.MouseUp = [this](int b, int s, float x, float y) { pctMohr_MouseUp(b, s, x, y); };
}

void frmOrvaneProcessingSheet::DisplayCursorPosition(forms::PictureBox& pct, int Index, float X, float Y) {
  pointer_.DisplayCursorPosition(pct, Index, X, Y);
}

void frmOrvaneProcessingSheet::pctPBT_GotFocus(int Index) { pointer_.pctPBT_GotFocus(Index); }
void frmOrvaneProcessingSheet::pctPBT_LostFocus(int Index) { pointer_.pctPBT_LostFocus(Index); }
void frmOrvaneProcessingSheet::pctPBT_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctPBT_MouseDown(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctPBT_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctPBT_MouseMove(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctPBT_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctPBT_MouseUp(Index, Button, Shift, X, Y);
}

void frmOrvaneProcessingSheet::pctStereonet_DragOver(int Index) { pointer_.pctStereonet_DragOver(Index); }
void frmOrvaneProcessingSheet::pctStereonet_LostFocus(int Index) { pointer_.pctStereonet_LostFocus(Index); }
void frmOrvaneProcessingSheet::pctStereonet_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctStereonet_MouseDown(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctStereonet_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctStereonet_MouseMove(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctStereonet_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctStereonet_MouseUp(Index, Button, Shift, X, Y);
}

void frmOrvaneProcessingSheet::PctRotation_LostFocus(int Index) { pointer_.PctRotation_LostFocus(Index); }
void frmOrvaneProcessingSheet::PctRotation_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  pointer_.PctRotation_MouseDown(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::PctRotation_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  pointer_.PctRotation_MouseMove(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::PctRotation_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  pointer_.PctRotation_MouseUp(Index, Button, Shift, X, Y);
}

void frmOrvaneProcessingSheet::pctStat_LostFocus(int Index) { pointer_.pctStat_LostFocus(Index); }
void frmOrvaneProcessingSheet::pctStat_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctStat_MouseDown(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctStat_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctStat_MouseMove(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctStat_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctStat_MouseUp(Index, Button, Shift, X, Y);
}

void frmOrvaneProcessingSheet::pctRose_MouseDown(int Index, int Button) { pointer_.pctRose_MouseDown(Index, Button); }
void frmOrvaneProcessingSheet::pctRose_LostFocus(int Index) { pointer_.pctRose_LostFocus(Index); }

void frmOrvaneProcessingSheet::pctShearStereonet_GotFocus(int Index) { pointer_.pctShearStereonet_GotFocus(Index); }
void frmOrvaneProcessingSheet::pctShearStereonet_LostFocus(int Index) { pointer_.pctShearStereonet_LostFocus(Index); }
void frmOrvaneProcessingSheet::pctShearStereonet_MouseDown(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctShearStereonet_MouseDown(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctShearStereonet_MouseMove(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctShearStereonet_MouseMove(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctShearStereonet_MouseUp(int Index, int Button, int Shift, float X, float Y) {
  pointer_.pctShearStereonet_MouseUp(Index, Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctMohr_LostFocus() { pointer_.pctMohr_LostFocus(); }
void frmOrvaneProcessingSheet::pctMohr_MouseDown(int Button, int Shift, float X, float Y) {
  pointer_.pctMohr_MouseDown(Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctMohr_MouseMove(int Button, int Shift, float X, float Y) {
  pointer_.pctMohr_MouseMove(Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::pctMohr_MouseUp(int Button, int Shift, float X, float Y) {
  pointer_.pctMohr_MouseUp(Button, Shift, X, Y);
}
