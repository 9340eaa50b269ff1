// The interactive rotation of the tensor on the result net: one drag step of the axis grabbed.
#include "engines/cProcessingShearInterface.h"

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

#include <cmath>

// Turns the tensor about one of its own axes so that the grabbed axis follows the cursor.
// RotationAxis and RotationAngle belong to the caller and keep their values when the cursor gives
// no net direction.
void cProcessingShearInterface::RotationAxisDrag(float Xcoord, float Ycoord, float AxisToRotate,
                                                 int& RotationAxis, float& RotationAngle) {
  DirectionCosines V{};
  if (!mDrawing.NetDirection(Xcoord, Ycoord, V)) return;
  const auto angleTo = [&](float pl, float az) {
    DirectionCosines v{};
    mState.oSub.cart(pl, az, v);
    float g = 0;
    mState.oSub.AngleVector(V, v, g);
    return g;
  };
  const int grabbed = static_cast<int>(AxisToRotate);
  float largest = 0;
  int guiding = 0;
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k);
    if (k != grabbed) {
      const float ak = angleTo(mDrawing.sngRotAxisPlunge[s], mDrawing.sngRotAxisAzimuth[s]);
      // The grabbed axis should end up perpendicular to the other two, so the one further from 90
      // degrees to the cursor sets the angle. With 70 and 85 degrees the first guides and the
      // angle is 20.
      if (std::fabs(ak - 90.0f) > largest) {
        guiding = k;
        largest = std::fabs(ak - 90.0f);
        RotationAngle = 90.0f - ak;
      }
    }
    if (mDrawing.sngRotAxisPlunge[s] == 0) mDrawing.sngRotAxisPlunge[s] = 0.1f;
  }
  std::array<std::string, 4> axes = mDrawing.strRotationAxes;
  std::array<float, 4> npl{}, naz{};
  const auto rotate = [&] {
    // The rotation is applied in whole degrees, although RotationAngle keeps its fraction.
    const int angle = static_cast<int>(mOrvaneMain::RoundHalfEven(RotationAngle));
    mState.oSub.AxisRotation_Orthog(mDrawing.strRotationAxes, RotationAxis, angle, axes);
    for (std::size_t k = 1; k <= 3; ++k) mState.oSub.StdOrient(axes[k], npl[k], naz[k]);
  };
  if (RotationAngle != 0) {
    // The tensor turns about the axis that is neither grabbed nor guiding: grabbing 1 with 2
    // guiding turns about 3.
    if (grabbed == 1) RotationAxis = guiding == 2 ? 3 : 2;
    if (grabbed == 2) RotationAxis = guiding == 1 ? 3 : 1;
    if (grabbed == 3) RotationAxis = guiding == 1 ? 2 : 1;
    rotate();
    const auto g = static_cast<std::size_t>(grabbed);
    const float a1 = angleTo(mDrawing.sngRotAxisPlunge[g], mDrawing.sngRotAxisAzimuth[g]);
    const float a2 = angleTo(npl[g], naz[g]);
    // The sign of the angle is found by trial. If the grabbed axis went from 20 to 40 degrees off
    // the cursor, the ratio is 0.5 and the turn is repeated the other way, again from the stored
    // axes. A distance of 0 is a direct hit and needs no second try.
    if (a2 != 0 && a1 / a2 < 1) {
      RotationAngle = -RotationAngle;
      rotate();
    }
  }
  cStereonet& net = mDrawing.NetStereonet();
  net.SymbolSize(net.NetRadius() / 30.0f);
  if (RotationAxis >= 1 && RotationAxis <= 3) {
    const auto r = static_cast<std::size_t>(RotationAxis);
    forms::PictureBox* pct = mControls.Net;
    net.GraphicDrawWidth(3);
    net.DrawSmallCircle("L", mDrawing.sngRotAxisPlunge[r], mDrawing.sngRotAxisAzimuth[r], 0xFF, 10);
    if (pct) pct->Surface().DrawStyle(vb::vbDot);
    net.GraphicDrawWidth(1);
    net.GraphicDrawStyle(1);
    net.DrawGreatCircle("L", mDrawing.sngRotAxisPlunge[r], mDrawing.sngRotAxisAzimuth[r], 0xFF, 90);
    if (pct) pct->Surface().DrawStyle(vb::vbSolid);
  }
  // Without a rotation npl and naz were never filled, so going on would overwrite the tensor with
  // zeros.
  if (RotationAngle == 0) return;
  for (std::size_t k = 1; k <= 3; ++k) {
    GiveAxis(k - 1, StressAxis::Written(npl[k], naz[k], 3), 3);
    if (mDisplay)
      mDisplay->ShowAxis(static_cast<int>(k), mState.oFunctions.OUTDATA(0, 0, npl[k], naz[k], 11, 2, 0));
  }
  // R of the engine's own tensor, shown with two decimals as R' when Sigma 1 stays the steepest.
  const float R = mState.Given.R.Value.value_or(0.0f);
  // The steepest axis decides the form of R', with ties going to the lower number. For R = 0.4 it
  // is 0.4, 1.6 or 2.4 when axis 1, 2 or 3 is steepest.
  std::string rPrime;
  if (npl[1] >= npl[2] && npl[1] >= npl[3])
    rPrime = mOrvaneMain::RoundedToLocaleString(R, 2);
  else if (npl[2] >= npl[1] && npl[2] >= npl[3])
    rPrime = mOrvaneMain::RoundedToLocaleString(2 - R, 2);
  else
    rPrime = mOrvaneMain::RoundedToLocaleString(R + 2, 2);
  // Pads the text to two decimals, so 0.5 becomes 0.50 and 2 becomes 2.00.
  if (rPrime.size() == 3) rPrime += "0";
  else if (rPrime.size() == 1) rPrime += mOrvaneMain::DecimalSeparator + std::string("00");
  // R' is read back from the shown text, so the engine works with the same two decimals the user
  // sees.
  mState.Given.RPrime = stress_text::ParseRegimeIndex(rPrime);
  if (mDisplay)
    mDisplay->ShowRPrime(rPrime, static_cast<int>(mOrvaneMain::RoundHalfEven(
                                     mOrvaneMain::SingleFromString(rPrime) * 100.0)));
  ProcessShear();
  ShearDrawPlot();
  DrawFrohlich();
}
