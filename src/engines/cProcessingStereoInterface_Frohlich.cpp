// The Frohlich triangle of the stereonet tab: the ternary diagram of the plunges of the P, B and
// T axes, with its regime labels and domains and a dot for each datum with all three axes.
#include <cmath>

#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/PictureBox.h"

// The offsets depend on the geometry held by the drawer, which DrawFrohlich hands over before it
// places its first point.
void cProcessingStereoInterface::FrohlichProjection(float pPl, float bPl, float tPl, float& Hpr, float& Vpr) const {
  oNetFrohlich->FrohlichProjection(pPl, bPl, tPl, Hpr, Vpr);
}

void cProcessingStereoInterface::DrawFrohlich() {
  if (bFormInitialize) {
    EmptyFigure(2);
    return;
  }
  forms::PictureBox* picture = Picture(2);
  if (!picture) return;
  cStereonet& d = *oNetFrohlich;
  ::Picture& pic = picture->Surface();
  InitialiseStereoNet(*picture, 2);
  d.GraphicGroupOpening("Frohlich_triangle");
  pic.AutoRedraw(true);

  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
  const float u = H / 50.0f;
  // A picture height far above its scale height means the two are in different units, and the
  // lettering is then enlarged 15 times. With height 4500, scale height 300 and factor 0.8, u is 6
  // and s about 10.3.
  const bool pixels = static_cast<float>(picture->Height()) - H > 100.0f;
  const float s = pixels ? u / 7 * 15 * sngTextSizeFactor : u / 7 * sngTextSizeFactor;
  const int textSize = mSettings.Net.DisplayTextSize;
  if (mSettings.Net.DisplayTitle) {
    d.DisplayTextSize(textSize);
    d.ObjectID("Title");
    d.GraphicDrawText(2 * u, u, "Frohlich", s, 0, 21);
  }
  d.GraphicLineColor(0);
  d.GraphicDrawWidth(mSettings.Graphics.Single(3));

  const FrohlichTriangle t = MakeFrohlichTriangle(W, H);
  mResult.Triangle = t;
  d.NetCx(t.Cx);
  d.NetCy(t.Cy);
  // Has to precede the calls of place, whose projection takes no geometry of its own.
  d.FrohlichGeometry(t.Cx, t.Cy, t.Height);
  const float f = mExports.DXF ? 1.5f : 0.5f;
  const int back = static_cast<int>(mSettings.Net.FrohlichBackColor);
  d.GraphicFillColor(back);
  d.GraphicDrawPolyLine(t.VertexX, t.VertexY, 3, 0, true);

  const float X1 = t.VertexX[1], Y1 = t.VertexY[1], X2 = t.VertexX[2], Y2 = t.VertexY[2];
  const float X3 = t.VertexX[3], Y3 = t.VertexY[3];
  d.ObjectID("Labels");
  auto label = [&](const char* text, float x, float y) { d.GraphicDrawText(x, y, text, s, 0, 21); };
  label("NF", X1 - 2 * u, Y1 + f * u);
  label("SS", X2 - 2 * u, Y2 - 4 * u);
  label("TF", X3 - 2 * u, Y3 + f * u);
  // X1 is 4u, so half the side plus 2u equals the centre less 2u: the same shift to the left as
  // the corner labels have.
  label("UF", (X3 - X1) / 2 + 2 * u, Y1 + f * u);
  label("NS", (X3 - X1) / 6 + 2 * u, Y1 - Y3 / 2);
  label("TS", t.Side - (X3 - X1) / 6 + 2 * u, Y1 - Y3 / 2);

  // On screen the fill spreads from the centroid until it meets the black outline, so it must
  // follow the outline and precede the domain curves, which would stop it early. The style then
  // returns to transparent so that later shapes are not filled.
  if (!mExports.Any()) {
    pic.FillStyle(vb::vbFSSolid);
    pic.FillColor(back);
    pic.FloodFill(std::nearbyint(t.Cx), std::nearbyint(t.Cy), 0);
    pic.FillStyle(vb::vbFSTransparent);
  }

  auto place = [&](float p, float b, float tp, float& x, float& y) {
    float h = 0, v = 0;
    FrohlichProjection(p, b, tp, h, v);
    x = t.Cx + h;
    // The vertical offset counts upwards and picture coordinates downwards, hence the minus.
    y = t.Cy - v;
  };
  d.GraphicGroupOpening("Domain_circles");
  for (int curve = 1; curve <= 4; ++curve) {
    // The fourth curve is a closed figure of three points; the others are open lines of ten. Index
    // 0 of the arrays is unused, so ten points need eleven places.
    const int points = curve == 4 ? 3 : 10;
    std::array<float, 11> X{}, Y{};
    for (int k = 1; k <= points; ++k) {
      float p = 0, b = 0, tp = 0;
      cStereonet::FrohlichDomainPoint(curve, k, p, b, tp);
      place(p, b, tp, X[static_cast<std::size_t>(k)], Y[static_cast<std::size_t>(k)]);
    }
    d.GraphicDrawPolyLine(X, Y, points, 0, curve == 4);
  }
  d.GraphicGroupClosing();

  d.GraphicGroupOpening("Frohlich_data");
  cOrvaneFunctions fn;
  auto fraction = [&fn](float plunge) {
    const double sn = std::sin(fn.RAD(plunge));
    return static_cast<float>(1 - sn * sn);
  };
  int plotted = 0;
  for (int i = 1; i <= mIn.DataCount(); ++i) {
    const StereoDatum& x = mIn.Data[static_cast<std::size_t>(i)];
    if (x.PPl == -1.0f || x.BPl == -1.0f || x.TPl == -1.0f) continue;
    // Class "XF" keeps this grey, matching StereoDatumColour; other classes get the mixture of
    // their three fractions.
    int colour = 0x646464;
    if (x.Regime != "XF") d.FrohlichColor(fraction(x.PPl), fraction(x.BPl), fraction(x.TPl), colour);
    float px = 0, py = 0;
    place(x.PPl, x.BPl, x.TPl, px, py);
    d.PlotSymbol(px, py, 2, 14, colour);
    ++plotted;
  }
  mResult.FrohlichPlotted = plotted;
  if (mSettings.Net.DisplayDetails) {
    d.DisplayTextSize(textSize);
    d.ObjectID("Data");
    // Shows the count of dots placed, which is below the data count when some lack an axis.
    d.GraphicDrawText(35 * u, u, "Data: " + std::to_string(plotted), 0.8f * s, 0, 20);
  }
  d.GraphicGroupClosing();
  pic.AutoRedraw(false);
  // Closes the outer triangle group after the data group, before the vector text is ended.
  d.GraphicGroupClosing();
  CloseVectorText(2);
}
