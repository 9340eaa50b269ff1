// Picking on the rotation nets: the orientation under the cursor, the datum nearest to it, and the
// red mark of a datum on both nets. Each net is read with the centre and radius it was drawn with
// and with the version of the data it shows.
#include <algorithm>
#include <cmath>

#include "engines/cProcessingRotationInterface.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

namespace {

// Angle between two lines, 0 to 90 degrees.
float LineAngle(cOrvaneSub& sub, const DirectionCosines& a, const DirectionCosines& b) {
  float angle = 0;
  sub.AngleVector(a, b, angle);
  return angle > 90.0f ? 180.0f - angle : angle;
}

}  // namespace

void cProcessingRotationInterface::NetCoordinates(int index, float Xcoord, float Ycoord, float& pl, float& az) const {
  const NetGeometry& g = mGeometry.at(Slot(index));
  const float dx = Xcoord - g.Cx, dy = Ycoord - g.Cy;
  if (g.Radius <= 0 || dx * dx + dy * dy > g.Radius * g.Radius) {
    // Outside the net nothing lies under the cursor.
    pl = -1;
    az = 0;
    return;
  }
  oNets.at(Slot(index))->LineOrientation(g.Cx, g.Cy, g.Radius, Xcoord, Ycoord, pl, az);
}

void cProcessingRotationInterface::RefreshPickVectors(int v) {
  const std::vector<RotationDatum>& set = mSets.at(Slot(v));
  std::vector<PickVectors>& out = mPickVectors.at(Slot(v));
  const int n = std::min(mInput.Count(), static_cast<int>(set.size()) - 1);
  out.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, PickVectors{});
  cOrvaneSub sub;
  for (int i = 1; i <= n; ++i) {
    const RotationDatum& x = set[static_cast<std::size_t>(i)];
    std::array<DirectionCosines, 4>& a = out[static_cast<std::size_t>(i)].Axis;
    if (mInput.Info[static_cast<std::size_t>(i)].Type == 8) {
      sub.cart(x.Plunge, x.Azimuth, a[0]);
    } else {
      DirectionCosines dipLine{};
      sub.cart(x.Dip, x.DipDir, dipLine);
      sub.polevec(dipLine, a[0]);
    }
    const float axes[3][2] = {{x.Ppl, x.Paz}, {x.Bpl, x.Baz}, {x.Tpl, x.Taz}};
    for (std::size_t k = 0; k < 3; ++k)
      if (axes[k][0] >= 0) sub.cart(axes[k][0], axes[k][1], a[k + 1]);
  }
}

int cProcessingRotationInterface::ClosestDataRow(int index, float Xcoord, float Ycoord, float TresholdDistance) {
  float pl = 0, az = 0;
  NetCoordinates(index, Xcoord, Ycoord, pl, az);
  if (pl < 0) return 0;
  cOrvaneSub sub;
  DirectionCosines cursor{};
  sub.cart(pl, az, cursor);
  const NetDisplaySettings& s = mSettings.Net;
  const std::size_t v = index == 0 ? 0 : static_cast<std::size_t>(intRotationIndex);
  const std::vector<RotationDatum>& set = mSets[v];
  const std::vector<PickVectors>& vectors = mPickVectors[v];
  const int n = std::min({mInput.Count(), static_cast<int>(set.size()) - 1, static_cast<int>(vectors.size()) - 1});
  float best = 90;
  int found = 0;

  // A datum can only win when one of its measures comes under the limit (the threshold, then the
  // best distance so far). A cosine against the cursor tells which data stand far from it: only
  // the others are measured exactly, with a margin far above the rounding of either reckoning.
  constexpr double kMargin = 1.0;
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  double nearCos = 0, farSin = 1;  // |cos| above nearCos: near as a line; below farSin: near as a great circle
  float limit = -1;
  auto setLimit = [&] {
    limit = std::min(TresholdDistance, best);
    const double reach = static_cast<double>(limit) + kMargin;
    nearCos = reach >= 90 ? -1.0 : std::cos(reach * kRad);
    farSin = reach >= 90 ? 2.0 : std::sin(reach * kRad);
  };
  setLimit();
  const double cx = cursor[1], cy = cursor[2], cz = cursor[3];
  auto cosine = [&](const DirectionCosines& u) { return std::fabs(u[1] * cx + u[2] * cy + u[3] * cz); };

  for (int i = 1; i <= n; ++i) {
    const RotationDatum& x = set[static_cast<std::size_t>(i)];
    const std::array<DirectionCosines, 4>& u = vectors[static_cast<std::size_t>(i)].Axis;
    const int type = mInput.Info[static_cast<std::size_t>(i)].Type;
    bool nearby = false;
    if (type == 8) {
      if (x.Plunge == 0 && x.Azimuth == 0) continue;
      nearby = cosine(u[0]) > nearCos;
    } else {
      if (!s.PlotData) continue;
      if (x.Dip == 0 && x.DipDir == 0) continue;
      const double c = cosine(u[0]);
      if (s.TangentLineation) nearby = (s.DisplayGreatCircles || s.DisplayPoles) && c > nearCos;
      else nearby = (s.DisplayGreatCircles && c < farSin) || (s.DisplayPoles && c > nearCos);
      if (!nearby && s.DisplayPBTaxes) {
        const bool on[3] = {s.DisplayPaxis, s.DisplayBaxis, s.DisplayTaxis};
        const float axisPl[3] = {x.Ppl, x.Bpl, x.Tpl};
        for (std::size_t k = 0; k < 3 && !nearby; ++k) nearby = on[k] && axisPl[k] >= 0 && cosine(u[k + 1]) > nearCos;
      }
    }
    if (!nearby) continue;

    float d = 180;
    if (type == 8) {
      d = LineAngle(sub, u[0], cursor);
    } else {
      const float a = LineAngle(sub, u[0], cursor);
      if (s.TangentLineation) {
        // The tangent lineation stands at the pole.
        if (s.DisplayGreatCircles || s.DisplayPoles) d = a;
      } else {
        if (s.DisplayGreatCircles) d = std::fabs(90 - a);
        if (s.DisplayPoles) d = std::min(d, a);
      }
      if (s.DisplayPBTaxes) {
        struct Ax { bool on; float pl; const DirectionCosines& v; };
        for (const Ax& k : {Ax{s.DisplayPaxis, x.Ppl, u[1]}, Ax{s.DisplayBaxis, x.Bpl, u[2]}, Ax{s.DisplayTaxis, x.Tpl, u[3]}}) {
          if (!k.on || k.pl < 0) continue;  // no axis is never measured
          d = std::min(d, LineAngle(sub, k.v, cursor));
        }
      }
    }
    if (d < TresholdDistance && d < best) {
      best = d;
      found = i;
      setLimit();
    }
  }
  if (found == 0) return 0;
  const int row = Data.RowOfDatum(found);
  NetHighlightData(index, row);
  return row;
}

void cProcessingRotationInterface::NetHighlightData(int index, int HighlightedDataRow) {
  if (mExports.EPS || mExports.DXF || !Bound()) return;
  // Only the data the intake took in are marked: a lineament's row holds none.
  const int datum = Data.DatumOfRow(HighlightedDataRow);
  if (datum <= 0 || datum > mInput.Count()) return;
  MarkDatum(index, datum);
  bDataHighlighted = true;
  mHighlightedRow = HighlightedDataRow;
}

void cProcessingRotationInterface::MarkDatum(int index, int datum) {
  const EngineSettings& s = mSettings;
  const RotationDatumInfo& info = mInput.Info[static_cast<std::size_t>(datum)];
  constexpr int red = 255;
  const float radius = oNets.at(Slot(index))->NetRadius();
  for (int net = 0; net <= 1; ++net) {
    forms::PictureBox* box = Picture(net);
    if (!box) continue;
    cStereonet& d = *oNets[static_cast<std::size_t>(net)];
    const std::vector<RotationDatum>& set = mSets[net == 0 ? 0 : static_cast<std::size_t>(intRotationIndex)];
    if (static_cast<std::size_t>(datum) >= set.size()) continue;
    const RotationDatum& x = set[static_cast<std::size_t>(datum)];
    d.TransferPicture(&box->Surface());
    if (s.Net.PlotData) {
      box->AutoRedraw(false);
      d.GreatCircle_LineWidth = 2;
      if (info.Weight != 0) {
        if (info.Type < 8 && s.Net.TangentLineation) {
          int symbol = 1;
          d.plotTangent(x.Dip, x.DipDir, x.Plunge, x.Azimuth, x.Sense, symbol, red);
        } else {
          d.NetPlotData(info.Type, x.Dip, x.DipDir, x.Plunge, x.Azimuth, x.Sense, red);
        }
      }
      d.GreatCircle_LineWidth = s.Graphics.Single(10);
    }
    // The axes of the data the net draws axes for.
    if (s.Net.DisplayPBTaxes && info.Weight != 0 && (info.Activation <= 1 || s.Net.UseAllData) && info.Regime != "U") {
      d.SymbolSize(4);
      d.GraphicDrawWidth(2);
      d.SH_LineWidth(2);
      d.SymbolSize(radius / 30);
      if (s.Net.DisplayPaxis && x.Ppl >= 0) d.PlotData("L", x.Ppl, x.Paz, 4, red);
      if (s.Net.DisplayBaxis && x.Bpl >= 0) d.PlotData("L", x.Bpl, x.Baz, 5, red);
      if (s.Net.DisplayTaxis && x.Tpl >= 0) d.PlotData("L", x.Tpl, x.Taz, 6, red);
      if (s.Net.DisplaySHmax && x.SHmax >= 0) d.plotSH("max", x.SHmax, red);
      if (s.Net.DisplayShmin && x.Shmin >= 0) d.plotSH("min", x.Shmin, red);
      d.SH_LineWidth(s.Graphics.Single(8));
    }
    if (s.Net.DisplayFrohlichTriangle && x.HasAxes()) d.PlotFrohlich(x.Ppl, x.Bpl, x.Tpl, red, false, true, false);
  }
}
