// Picking on the rotation nets: the orientation under the cursor, the datum nearest to it, and the
// red mark of a datum on both nets. Each net is read with the centre and radius it was drawn with
// and with the version of the data it shows.
#include <cmath>

#include "engines/cProcessingRotationInterface.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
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

int cProcessingRotationInterface::ClosestDataRow(int index, float Xcoord, float Ycoord, float TresholdDistance) {
  float pl = 0, az = 0;
  NetCoordinates(index, Xcoord, Ycoord, pl, az);
  if (pl < 0) return 0;
  cOrvaneSub sub;
  DirectionCosines cursor{};
  sub.cart(pl, az, cursor);
  const NetDisplaySettings& s = mSettings.Net;
  const std::vector<RotationDatum>& set = mSets[index == 0 ? 0 : static_cast<std::size_t>(intRotationIndex)];
  const int n = std::min(mInput.Count(), static_cast<int>(set.size()) - 1);
  float best = 90;
  int found = 0;
  for (int i = 1; i <= n; ++i) {
    const RotationDatum& x = set[static_cast<std::size_t>(i)];
    const int type = mInput.Info[static_cast<std::size_t>(i)].Type;
    float d = 180;
    if (type == 8) {
      if (x.Plunge == 0 && x.Azimuth == 0) continue;
      DirectionCosines line{};
      sub.cart(x.Plunge, x.Azimuth, line);
      d = LineAngle(sub, line, cursor);
    } else {
      if (!s.PlotData) continue;
      if (x.Dip == 0 && x.DipDir == 0) continue;
      DirectionCosines dipLine{}, pole{};
      sub.cart(x.Dip, x.DipDir, dipLine);
      sub.polevec(dipLine, pole);
      const float a = LineAngle(sub, pole, cursor);
      if (s.TangentLineation) {
        // The tangent lineation stands at the pole.
        if (s.DisplayGreatCircles || s.DisplayPoles) d = a;
      } else {
        if (s.DisplayGreatCircles) d = std::fabs(90 - a);
        if (s.DisplayPoles) d = std::min(d, a);
      }
      if (s.DisplayPBTaxes) {
        struct Ax { bool on; float pl, az; };
        for (const Ax& k : {Ax{s.DisplayPaxis, x.Ppl, x.Paz}, Ax{s.DisplayBaxis, x.Bpl, x.Baz}, Ax{s.DisplayTaxis, x.Tpl, x.Taz}}) {
          if (!k.on || k.pl < 0) continue;  // no axis is never measured
          DirectionCosines v{};
          sub.cart(k.pl, k.az, v);
          d = std::min(d, LineAngle(sub, v, cursor));
        }
      }
    }
    if (d < TresholdDistance && d < best) {
      best = d;
      found = i;
    }
  }
  if (found == 0) return 0;
  const int row = Data.RowOfDatum(found);
  NetHighlightData(index, row);
  return row;
}

void cProcessingRotationInterface::NetHighlightData(int index, int HighlightedDataRow) {
  if (EPS || DXF || !fProcessingSheet) return;
  forms::Grid* g = Grid();
  if (!g || HighlightedDataRow < 0 || HighlightedDataRow >= g->Rows()) return;
  const std::string& type = g->TextMatrix(HighlightedDataRow, 4);
  if (type == "11" || type == "12") return;
  const int datum = Data.DatumOfRow(HighlightedDataRow);
  if (datum <= 0 || datum > mInput.Count()) return;
  MarkDatum(index, datum);
  DataHighlighted = true;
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
