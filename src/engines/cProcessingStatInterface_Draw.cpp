// The statistics panes drawn from the engine's lists and result: the distribution net (data,
// great circles, intersections, the cluster or girdle found, title and details) and the
// separation net (data by subset, subset means and cones, legend, nuclei, details), on the
// pane's picture or as vector text.
#include "engines/cProcessingStatInterface.h"

#include <cmath>

#include "geometry/AxialSums.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Label.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"

namespace {
// Colours hold red in the lowest byte, so 255 is pure red; 33023 is hex 80FF, full red with green
// at 128.
constexpr int kRed = 255;
constexpr int kOrange = 33023;
}  // namespace

// The Frohlich setting takes precedence over the palette. A datum missing one of its three plunges
// is drawn in colour 0, black, as is any datum when both settings are off.
int cProcessingStatInterface::DataColour(const StatDatum& x) const {
  if (mSettings.Subsets.ColorByFrohlich) {
    if (x.Ppl == -1 || x.Bpl == -1 || x.Tpl == -1) return 0;
    // The value is the squared cosine of the plunge: a horizontal axis gives 1, a plunge of 30
    // gives 0.75 and a vertical axis 0.
    auto f = [&](float pl) {
      const double s = std::sin(oFunctions->RAD(pl));
      return static_cast<float>(1.0 - s * s);
    };
    int colour = 0;
    cStereonet::FrohlichColor(f(x.Ppl), f(x.Bpl), f(x.Tpl), colour);
    return colour;
  }
  return mSettings.Net.DataColorPalette ? x.Color : 0;
}

// Planes enter the rose by strike and list weight, lineaments by azimuth and length. DrawRose
// hands back the maximum through freqMax, which is passed on for display when writeMax is set and
// mSurfaces.Rows is available.
void cProcessingStatInterface::DrawBackgroundRose(cStereonet& d, bool planes, bool writeMax) {
  const StatList& list = planes ? mData.Planes : mData.Lineaments;
  const auto values = list.Values([planes](const StatDatum& x) { return planes ? x.Strike : x.Az; });
  const auto weights =
      planes ? list.W.Value : list.Values([](const StatDatum& x) { return x.Length; });
  float freqMax = 0;
  d.GraphicGroupOpening(planes ? "RoseBG_plane-strike" : "RoseBG_lineaments");
  d.DrawRose(list.Count(), values, weights,
             static_cast<int>(planes ? mSettings.Rose.NetRoseColor : mSettings.Rose.NetRoseLineamentColor), false, 1,
             freqMax);
  d.GraphicGroupClosing();
  if (writeMax && mSurfaces.Rows) RoseMaximumShown(planes, freqMax);
}

// The order of drawing decides what lies on top: background roses, border, data, great circles,
// intersections, the distribution found and last the texts. The statistics come from mResult, so
// they must have been calculated before; without a picture for the pane nothing is done.
void cProcessingStatInterface::DrawStatisticsNet(int pane) {
  forms::PictureBox* box = Picture(pane);
  if (!box) return;
  ::Picture& pic = box->Surface();
  cStereonet& d = StatNet(pane);
  const StatDisplaySettings& st = mSettings.Stat;
  const RoseSettings& rose = mSettings.Rose;
  const StatPaneResult& r = mResult.Panes.at(Pane(pane));
  const bool lineamentMode = LineamentMode();
  const int planes = mData.Planes.Count(), lines = mData.Lines.Count(), nLineaments = mData.Lineaments.Count();
  const int n = pane == 0 ? planes : lines;
  const float R = sngNetRadius;
  const ProgressFeedback& progress = mSurfaces.Progress;

  // 1. Set-up.
  HandSwitches(d);
  InitialiseStatNet(pane, *box);
  // The radius is read after the set-up so that the symbol sizes below follow the net as it has
  // just been initialised.
  const float Rn = sngNetRadius;
  (void)R;

  // 2. Background of pane 0.
  if (pane == 0) {
    if (lineamentMode) {
      // In lineament mode the rose, the single azimuths and their mean with its cone take the
      // whole of pane 0. The mean values in r are then those that StatLineamentStatistics stores.
      if (nLineaments > 0) [&] {
          d.SymbolSize(4);
          d.GraphicGroupOpening("RoseBG_lineaments");
          const auto az = mData.Lineaments.Values([](const StatDatum& x) { return x.Az; });
          const auto len = mData.Lineaments.Values([](const StatDatum& x) { return x.Length; });
          float freqMax = 0;
          d.DrawRose(nLineaments, az, len, static_cast<int>(rose.NetRoseLineamentColor), false, 1, freqMax);
          for (int i = 1; i <= nLineaments; ++i) {
            const StatDatum& x = mData.Lineaments[i];
            d.GroupID("Lineament_azimuth-" + mData.Lineaments.Id(i));
            d.PlotData("L", x.Pl, x.Az, 4, static_cast<int>(rose.NetRoseColor));
          }
          d.GraphicDrawWidth(3);
          d.SymbolSize(Rn / 20.0f);
          d.GroupID("Lineament_mean-orientation");
          d.PlotData("L", r.MeanPl, r.MeanAz, 11, kRed);
          d.GraphicDrawWidth(1);
          d.GroupID("Lineament_cone_small-circle");
          d.DrawSmallCircle("L", r.MeanPl, r.MeanAz, kRed, r.MeanCone);
          d.GraphicGroupClosing();
        }();
    } else {
      // With order 2 the planes' rose is drawn first and the lineaments' rose over it, both
      // reporting their maximum. With order 1 the planes' rose comes last and does not report, so
      // the maximum of the lineaments stays the one shown.
      if (rose.NetRoseOrder == 2 && planes >= 1 && rose.NetRoseBG) DrawBackgroundRose(d, true, true);
      if (nLineaments > 0 && rose.NetRoseLineament) DrawBackgroundRose(d, false, true);
      if (rose.NetRoseOrder == 1 && planes > 0 && rose.NetRoseBG) DrawBackgroundRose(d, true, false);
    }
  }

  // 3. Border.
  d.DrawNetBorder(true, false);

  // In lineament mode, or for an empty list, the net ends with its background and border. The
  // closing steps at the end of the method still run.
  if (!lineamentMode && n >= 1) {
    // 5. Progress over both panes' data.
    progress.Start(planes + lines);
    const StatList& list = pane == 0 ? mData.Planes : mData.Lines;
    const std::string type = pane == 0 ? "P" : "L";
    const int offset = pane == 0 ? 0 : planes;
    // 6. Data.
    if (st.PlotStatData) {
        d.GraphicGroupOpening("Data");
        d.SymbolSize(Rn / 30.0f);
        for (int i = 1; i <= n; ++i) {
          // A datum of weight 0 takes no part in the statistics and is not shown as a point.
          if (list.Weight(i) == 0) continue;
          progress.Step(offset + i);
          d.ObjectID((pane == 0 ? "Pole-" : "Line-") + list.Id(i));
          d.PlotData(type, list[i].Pl, list[i].Az, 12, DataColour(list[i]));
        }
        d.GraphicGroupClosing();
      }
    // 7. Great circles.
    if (st.PlotGreatCircles) {
        d.GraphicGroupOpening("Great-circles");
        d.GraphicDrawWidth(mSettings.Graphics.Single(8));
        for (int i = 1; i <= n; ++i) {
          progress.Step(offset + i);
          d.ObjectID((pane == 0 ? "Plane_great-circle-" : "Line_great-circle-") + list.Id(i));
          d.DrawGreatCircle(type, list[i].Pl, list[i].Az, DataColour(list[i]), 90);
        }
        d.GraphicGroupClosing();
      }
    // 8. Intersections, counted again in pair order with the limit of the last distribution.
    if (st.PlotIntersections) [&] {
        d.SymbolSize(2);
        d.GraphicDrawWidth(mExports.Any() ? 0.1f : 0.5f);
        // The result holds the number of intersections but not their positions. They are found
        // again by running IntersectionMean with the same list, type and stored limit, and drawn
        // from the Accepted callback; the mean it computes is discarded.
        if (r.IntersectionCount > 0) {
          const int planeCount = mResult.Panes[0].IntersectionCount, lineCount = mResult.Panes[1].IntersectionCount;
          // The progress scale changes from data to intersections here, again shared by both
          // panes: those of the lines continue after planeCount.
          progress.Start(planeCount + lineCount);
          d.GraphicGroupOpening(pane == 0 ? "Plane_great-circle_intersections" : "Line_great-circle_intersections");
          // The running number becomes part of the object's name, so the names follow the order in
          // which the pairs are visited.
          long long j = 0;
          cOrvaneSub::IntersectionVisit visit;
          visit.Accepted = [&](const DirectionCosines& v) {
            ++j;
            d.ObjectID((pane == 0 ? "Plane_Intersection-" : "Line_Intersection-") + std::to_string(j));
            float a = 0, b = 0;
            // Two planes meet in a line, which is plotted as it is. For two lines the vector is
            // the pole of the plane holding both, so it is first turned into that plane's dip line
            // and then plotted as a plane.
            if (pane == 0) {
              oSub->circ(v, a, b);
              d.PlotData("L", a, b, 1, kOrange);
            } else {
              DirectionCosines dipLine{};
              oSub->polevec(v, dipLine);
              dipLine = axial::VerticalPlaneKeepsItsDirection(v, dipLine);
              oSub->circ(dipLine, a, b);
              d.PlotData("P", a, b, 1, kOrange);
            }
            progress.Step(static_cast<int>(j) + (pane == 0 ? 0 : planeCount));
          };
          const auto pl = list.Values([](const StatDatum& x) { return x.Pl; });
          const auto az = list.Values([](const StatDatum& x) { return x.Az; });
          DirectionCosines mean{};
          float len = 0, ka = 0, cone = 0;
          int count = 0;
          oSub->IntersectionMean(n, type, r.IntersectionLimit, pl, az, list.W.Value, mean, len, ka, cone, count, visit);
          d.GraphicGroupClosing();
        }
        // The thin line is set even when there was no intersection to draw, so the following steps
        // start from the same width in both cases.
        d.GraphicDrawWidth(0.1f);
      }();
    // 9. Distribution.
    if (st.PlotMeanAxis) [&] {
        d.SymbolSize(4);
        const bool planeFromLines = mTab.PlaneFromLines;
        // The picture and the net each hold a line style. Both are switched for this circle and
        // set back to 0 afterwards, otherwise the cones and symbols that follow would take the
        // style over.
        auto dottedCircle = [&](const std::string& id, const std::string& t, float a, float b) {
          pic.DrawStyle(2);
          d.GraphicDrawStyle(1);
          d.GraphicDrawWidth(1);
          d.ObjectID(id);
          d.DrawGreatCircle(t, a, b, kRed, 90);
          pic.DrawStyle(0);
          d.GraphicDrawStyle(0);
        };
        // The mean intersection of the lines is the pole of their common plane, so the circle at
        // 90 degrees around it is that plane. This view replaces the cluster and girdle drawing,
        // hence the return at its end.
        if (pane == 1 && planeFromLines) {
          // The plane of the lines: no point, its great circle whatever the switch.
          if (r.IntersectionCount < 1) return;
          d.GraphicGroupOpening("Planes_defined_by_lines");
          d.GraphicDrawWidth(2);
          pic.DrawStyle(2);
          d.GraphicDrawStyle(1);
          d.ObjectID("Plane_great-circle");
          d.DrawGreatCircle("L", r.InterPl, r.InterAz, kRed, 90);
          pic.DrawStyle(0);
          d.GraphicDrawStyle(0);
          d.GraphicDrawWidth(1);
          d.GraphicGroupOpening("Cone_small-circle");
          d.DrawSmallCircle("L", r.InterPl, r.InterAz, kRed, r.InterCone);
          // Two groups are open at this point, the cone's inside the plane's, so two closings are
          // needed.
          d.GraphicGroupClosing();
          d.GraphicGroupClosing();
          return;
        }
        // A single datum has no distribution to show.
        if (n < 2) return;
        struct Row {
          const char *group, *point, *cone, *circle;
          float width, size;  // 0: keep what is in force
          std::string pointType, coneType;
          int symbol;
          float pl, az, angle;
        };
        const bool p0 = pane == 0;
        // The two tables hold what differs between the cases so that draw can serve all four. The
        // mean of planes is a dip and dip direction, type P, while a mean intersection is a line
        // in either pane, type L.
        const Row cluster{p0 ? "Planes_cluster-distribution" : "Lines_cluster-distribution",
                          p0 ? "Plane_mean_pole" : "Line_mean_orientation",
                          p0 ? "Plane_cone_small-circle" : "Line_cone_small-circle",
                          p0 ? "Plane_mean_great-circle" : "Line_Mean_great-circle",
                          p0 ? 3.0f : 0.0f, Rn / 20.0f, p0 ? "P" : "L", p0 ? "P" : "L", 11,
                          r.MeanPl, r.MeanAz, r.MeanCone};
        const Row girdle{p0 ? "Planes_girdle-distribution" : "Lines_girdle-distribution",
                         p0 ? "Plane_mean_intersection" : "Line_mean_intersection",
                         p0 ? "Plane_cone_small-circle" : "Line_cone_small-circle",
                         p0 ? "Plane_Mean_great-circle" : "Line_mean_great-circle",
                         3.0f, p0 ? Rn / 20.0f : 0.0f, "L", "L", 81, r.InterPl, r.InterAz, r.InterCone};
        // A width or size of 0 leaves the current setting alone, so the result depends on what was
        // drawn before; the cluster therefore has to come before the girdle. The cone is a group
        // nested in the distribution's group.
        auto draw = [&](const Row& w) {
          d.GraphicGroupOpening(w.group);
          if (w.width > 0) d.GraphicDrawWidth(w.width);
          if (w.size > 0) d.SymbolSize(w.size);
          d.ObjectID(w.point);
          d.PlotData(w.pointType, w.pl, w.az, w.symbol, kRed);
          d.GraphicDrawWidth(1);
          d.GraphicGroupOpening(w.cone);
          d.DrawSmallCircle(w.coneType, w.pl, w.az, kRed, w.angle);
          d.GraphicGroupClosing();
          if (st.PlotDistributionGreatCircles) dottedCircle(w.circle, w.coneType, w.pl, w.az);
          d.GraphicGroupClosing();
        };
        // Without PlotSelectedDistribution both conditions hold and both are drawn. With it,
        // Cluster true leaves the cluster alone and Cluster false the girdle alone.
        if (!(st.PlotSelectedDistribution && !r.Cluster)) draw(cluster);
        if (!(st.PlotSelectedDistribution && r.Cluster)) draw(girdle);
      }();
    // 10. Title and details.
    [&] {
      const NetDisplaySettings& net = mSettings.Net;
      if (!net.DisplayTitle && !net.DisplayDetails) return;
      const float H = pic.ScaleHeight(), W = pic.ScaleWidth();
      // Text height and offsets grow with the picture: at a height of 430 u is 1 and T about 12.3,
      // at 860 both double. A height of 0 falls back to 1.
      const float T = H == 0 ? 1.0f : H / 35.0f, u = H == 0 ? 1.0f : H / 430.0f;
      d.GraphicGroupOpening("Diagram_details");
      auto text = [&](const char* id, float x, float y, const std::string& s) {
        d.ObjectID(id);
        d.GraphicDrawText(x, y, s, T, 0, 20);
      };
      if (net.DisplayTitle)
        text("Title", 10 * u, 0, pane == 0 ? "Planes as poles" : mData.LinesAreSHmax() ? "SHmax" : "Lines");
      if (net.DisplayDetails) {
        text("Projection", W - 140 * u, 0,
             std::string(net.PROJECTION ? "Wulf" : "Schmidt") + (net.Hemisphere ? " Upper" : " Lower"));
        // The mode is stored from 0 and shown from 1, so mode 2 reads (3). This line takes the
        // place at 20 u, which moves the number of data down to 40 u.
        if (bWeighting)
          text("Weighting", W - 110 * u, 20 * u, "Weight. (" + std::to_string(intWeightingMode + 1) + ")");
        const std::string& count = mShownCounts.at(Pane(pane));
        text("Number of data", W - 80 * u, bWeighting ? 40 * u : 20 * u, "n: " + count);
      }
      d.GraphicGroupClosing();
    }();
  }

  // 11. End.
  pic.AutoRedraw(false);
  // These steps stand outside the data block so that an empty net also closes its vector text and
  // finishes the progress.
  CloseVectorText(pane, d, false);
  progress.Finish();
}

// Unlike the statistics net, this one can be drawn before its calculation: without a finished
// separation it shows the plain data, and nuclei, details and border follow in both cases.
// Redrawing is switched on at the start and off at the end.
void cProcessingStatInterface::DrawSeparationNet(int pane) {
  forms::PictureBox* box = Picture(pane);
  if (!box) return;
  ::Picture& pic = box->Surface();
  cStereonet& d = StatNet(pane);
  // The lineaments take the planes' pane; the lines' pane keeps its lines.
  const bool lineaments = pane == 0 && LineamentMode();
  const auto p = Pane(pane);
  const StatPaneResult& r = mResult.Panes.at(p);
  const StatList& list = pane == 0 ? mData.Planes : mData.Lines;
  const std::string type = pane == 0 ? "P" : "L";
  // The two types differ in lineament mode: list and type still refer to the planes, while means,
  // cones and nuclei must be plotted as lines.
  const std::string shown = lineaments ? "L" : type;
  const int roseColour = static_cast<int>(mSettings.Rose.NetRoseColor);

  HandSwitches(d);
  InitialiseStatNet(pane, *box);
  const float Rn = sngNetRadius;
  pic.AutoRedraw(true);
  d.SymbolSize(Rn / 30.0f);
  const float H = pic.ScaleHeight(), W = pic.ScaleWidth();
  const float u = H / 430.0f, h = H / 35.0f, s = H / 84.0f;
  // Subset results exist for 1 to 5, so a larger setting is cut to 5 before it serves as an index.
  const int nuclei = std::min(intSubsets[p], 5);

  if (bSeparationDone[p]) {
    // 5. Data by subset.
    [&] {
      if (lineaments) {
        const StatList& L = mData.Lineaments;
        d.GraphicGroupOpening("RoseBG_RoseBG_plane-strike");
        float freqMax = 1.0f;
        d.DrawRose(L.Count(), L.Values([](const StatDatum& x) { return x.Az; }),
                   L.Values([](const StatDatum& x) { return x.Length; }),
                   static_cast<int>(mSettings.Rose.NetRoseLineamentColor), false, 1, freqMax);
        d.GraphicGroupClosing();
        for (int i = 1; i <= L.Count(); ++i) {
          // Subset k is drawn with symbol k + 1, so subset 3 gets symbol 4, the marker its legend
          // entry uses. Subset 0 would give 1 and is drawn with 12 instead.
          const int symbol = L[i].Subset + 1 == 1 ? 12 : L[i].Subset + 1;
          d.PlotData("L", L[i].Pl, L[i].Az, symbol, roseColour);
        }
        return;
      }
      d.GraphicGroupOpening("RoseBG_RoseBG_plane-strike");
      for (int i = 1; i <= list.Count(); ++i) {
        if (list.Weight(i) == 0) continue;
        // The numbering is the same as for lineaments, but non-attributed poles and lines get
        // symbol 14.
        const int symbol = list[i].Subset + 1 == 1 ? 14 : list[i].Subset + 1;
        d.ObjectID((pane == 0 ? "Pole-" : "Line-") + list.Id(i));
        d.PlotData(type, list[i].Pl, list[i].Az, symbol, list[i].Color);
      }
      d.GraphicGroupClosing();
    }();
    // 6. Subset means, cones and limiting circles.
    for (int k = 1; k <= nuclei; ++k) [&] {
        const StatSubsetResult& o = r.Subsets.at(static_cast<std::size_t>(k));
        // A nucleus without data has no mean, so a mark drawn from its zero values would be
        // misleading.
        if (!(o.N > 0)) return;
        const std::string sk = std::to_string(k);
        pic.DrawWidth(3);
        d.GraphicDrawWidth(2);
        d.ObjectID("Subset-" + sk + "_mean-orientation");
        d.PlotData(shown, o.Pl, o.Az, 11, kRed);
        pic.DrawWidth(1);
        d.GraphicDrawWidth(1);
        d.GraphicGroupOpening("Subset-" + sk + "_cone_small-circle");
        d.DrawSmallCircle(shown, o.Pl, o.Az, kRed, o.Cone);
        d.GraphicGroupClosing();
        pic.DrawWidth(1);
        pic.DrawStyle(2);
        d.GraphicDrawStyle(1);
        // With the automatic limit the circle takes the pane's mean cone angle, otherwise the
        // angle set for planes or lines. It is centred on the subset's mean, and an angle of 0
        // draws no circle.
        const float limit = mSettings.Stat.AutoLimitAngle ? r.MeanCone : pane == 1 ? sngLimitAngleLines
                                                                                    : sngLimitAnglePlanes;
        d.GraphicGroupOpening("Subset-" + sk + "_limiting_small-circle");
        if (limit != 0) d.DrawSmallCircle(shown, o.Pl, o.Az, kRed, limit);
        d.GraphicGroupClosing();
        pic.DrawStyle(0);
        d.GraphicDrawStyle(0);
      }();
    // 7. Legend.
    {
      d.GraphicGroupOpening("Legend");
      pic.DrawWidth(1);
      d.GroupID("Subset_type");
      d.GraphicDrawText(10 * u, 0, lineaments ? "Lineaments Subsets" : pane == 0 ? "Planes Subsets" : "Lines Subsets", h,
                        0, 20);
      // Entries are 19 u apart, with the label starting 13 u above the marker's position: entry 2
      // has its marker at 52 u and its label at 39 u.
      auto entry = [&](int k, int marker, const std::string& label) {
        const std::string sk = std::to_string(k);
        d.GroupID("Subset-" + sk + "_symbol");
        float x = 10 * u, y = static_cast<float>(19 * k + 14) * u;
        d.PlotSymbol(x, y, s, marker, 0);
        d.GroupID("Subset-" + sk + "_label");
        d.GraphicDrawText(25 * u, static_cast<float>(19 * k + 1) * u, label, h, 0, 20);
      };
      for (int k = 1; k <= nuclei; ++k) {
        d.GraphicGroupOpening("Subset-" + std::to_string(k) + "_legend");
        entry(k, k + 1, std::to_string(k));
        d.GraphicGroupClosing();
      }
      const int count = lineaments ? mData.Lineaments.Count() : list.Count();
      // Non-attributed data get a line of their own below the last nucleus: with 3 nuclei it is
      // entry 4, labelled 0. It is left out when every datum was attributed.
      if (count - r.AttributedCount > 0) entry(nuclei + 1, 1, "0");
      d.GraphicGroupClosing();
    }
  } else {
    // 9. Data of a pane not separated.
    {
      d.GraphicGroupOpening("Orignial_data");
      if (lineaments) {
        const StatList& L = mData.Lineaments;
        for (int i = 1; i <= L.Count(); ++i) d.PlotData("L", L[i].Pl, L[i].Az, 4, roseColour);
      } else {
        for (int i = 1; i <= list.Count(); ++i) {
          if (list.Weight(i) == 0) continue;
          d.ObjectID((pane == 0 ? "Pole-" : "Line-") + list.Id(i));
          d.PlotData(type, list[i].Pl, list[i].Az, 12, list[i].Color);
        }
      }
      d.GraphicGroupClosing();
    }
  }
  // 10. Nuclei.
  {
    // The nuclei are drawn whether or not the separation was done, so the chosen starting points
    // can be seen beforehand.
    d.SymbolSize(0);
    d.GraphicGroupOpening("Subset-nuclei");
    for (int k = 1; k <= nuclei; ++k) {
      pic.DrawStyle(2);
      d.GraphicDrawWidth(1);
      d.GraphicDrawStyle(2);
      d.GroupID("Nucleus-" + std::to_string(k));
      // Nuclei use symbol 11 like the subset means, so the colour tells them apart: hex FF0000 is
      // blue in this byte order, the means are red.
      d.PlotData(shown, sngNucleusPl[p][static_cast<std::size_t>(k)], sngNucleusAz[p][static_cast<std::size_t>(k)],
                 11, 0xFF0000);
      pic.DrawStyle(0);
      d.GraphicDrawStyle(0);
    }
    d.GraphicGroupClosing();
  }
  // 11. Details.
  if (mSettings.Net.DisplayDetails) {
      const NetDisplaySettings& net = mSettings.Net;
      d.GraphicGroupOpening("Diagram_details");
      auto text = [&](const char* id, float x, float y, const std::string& t) {
        d.ObjectID(id);
        d.GraphicDrawText(x, y, t, h, 0, 20);
      };
      text("Projection", W - 140 * u, 0,
           std::string(net.PROJECTION ? "Wulf" : "Schmidt") + (net.Hemisphere ? " Upper" : " Lower"));
      if (bWeighting) text("Weighting", W - 110 * u, 20 * u, "Weight. (" + std::to_string(intWeightingMode + 1) + ")");
      // The pane's own data: the lineaments when they took the planes' pane.
      const std::string& count = mShownCounts.at(lineaments ? 2 : Pane(pane));
      text("Data_number", W - 80 * u, bWeighting ? 40 * u : 20 * u, "n: " + count);
      d.GraphicGroupClosing();
    }
  // 12, 13. Border, end.
  d.DrawNetBorder(true, false);
  pic.AutoRedraw(false);
  CloseVectorText(pane, d, true);
}
