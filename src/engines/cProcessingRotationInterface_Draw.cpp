// The nets of the rotation tab: the net before rotation and the net after it, with their roses,
// the rotation axis and the reference plane, the data, their kinematic axes and SH ticks, the
// tensor's axes and arrows, the inserts, the Frohlich triangle, title and details.
#include <cmath>

#include "engines/DrawerSettings.h"
#include "engines/cProcessingRotationInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"

namespace {

// Sets the progress bar only when its shown value moves (a hundredth of the run).
struct Progress {
  // Stays null when there is no bar or nothing to count, and then At and the destructor do
  // nothing.
  forms::ProgressBar* bar = nullptr;
  int n = 0, step = 1, next = 0;
  Progress(forms::ProgressBar* b, int count) : bar(b), n(count) {
    if (!bar || n < 1) {
      bar = nullptr;
      return;
    }
    bar->Visible(true);
    bar->Min(1);
    bar->Max(static_cast<float>(n));
    // With 1250 data the step is 12, so the bar moves at 1, 13, 25 and so on; below 200 data it is
    // 1 and each call moves it.
    step = n / 100 > 0 ? n / 100 : 1;
  }
  void At(int i) {
    if (!bar || i < next) return;
    bar->Value(static_cast<float>(i));
    next = i + step;
  }
  // Hides the bar when the scope ends, so a drawing loop needs no closing call, even when its last
  // data were skipped.
  ~Progress() {
    if (bar) bar->Visible(false);
  }
};

}  // namespace

// Prepares a drawer for one picture: surface, centre, radius, settings, then the empty net. The
// small net goes through the one insert drawer, so index picks a drawer only for the large nets,
// yet it must be 0 or 1 for both. Settings are handed over before InitialiseNetGraphic, and
// drawing on the net comes after this call.
void cProcessingRotationInterface::InitialiseNetPicture(int index, forms::PictureBox& box, bool bSmallNet) {
  if (index != 0 && index != 1) return;
  ::Picture& pic = box.Surface();
  const bool exporting = mExports.Any();
  // During an export the surface is neither cleared nor switched to AutoRedraw, so what it shows
  // is not wiped by this step.
  if (!exporting) {
    pic.AutoRedraw(true);
    pic.Cls();
  }
  pic.ScaleMode(vb::vbPixels);
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
  // On a surface that is not square the centre moves right by a tenth of the width: 400 by 300
  // pixels gives centre 240, 150 and a large net radius of 0.74 * 150 = 111.
  const float cx = W == H ? W / 2 : W / 2 + 0.1f * W;
  const float cy = H / 2;
  cStereonet& d = bSmallNet ? *oInsertNet : *oNets[static_cast<std::size_t>(index)];
  const float radius = bSmallNet ? 0.85f * cy : 0.74f * std::min(cx, cy);
  // NetCoordinates turns a cursor position into an orientation with the stored centre and radius,
  // so they must be the very values handed to the drawer below.
  if (bSmallNet) mInsertGeometry = {cx, cy, radius};
  else mGeometry[static_cast<std::size_t>(index)] = {cx, cy, radius};

  const EngineSettings& s = mSettings;
  d.TransferPicture(&pic);
  d.NetCx(cx);
  d.NetCy(cy);
  d.NetRadius(radius);
  HandNetSettings(d, s);
  HandRoseSettings(d, s);
  d.FrohlichBackColor(static_cast<int>(s.Net.FrohlichBackColor));
  HandGraphicSlots(d, s.Graphics, 29);
  d.InitialiseNetGraphic();
  if (!bSmallNet) d.DrawNet(true, s.Net.NetGrid, static_cast<int>(s.Net.NetGridColor));
  d.SymbolSize(d.NetRadius() / 200 * 8);
}

// RotationIndex is 0 for rotation 1 and 1 for rotation 2, one less than the version number v of
// RotationDrawPlot. The axis goes to the drawer of the net after rotation.
void cProcessingRotationInterface::DrawRotationAxis(int RotationIndex, forms::PictureBox& box) {
  if (RotationIndex != 0 && RotationIndex != 1) return;
  const int colour = mSettings.Stress.DefaultColor ? 0xFF0000 : 0x808080;
  if (!PlotRotationAxis) return;
  cStereonet& d = *oNets[1];
  const auto k = static_cast<std::size_t>(RotationIndex);
  d.SymbolSize(d.NetRadius() / 20);
  d.GraphicDrawWidth(1.5f);
  d.PlotData("L", sngAxisPlunges[k], sngAxisAzimuths[k], 11, colour);
  box.Surface().DrawStyle(2);
  d.GraphicDrawStyle(2);
  d.GraphicDrawWidth(0.5f);
  // Turning a line about the axis moves it along a small circle around that axis, so these circles
  // show the paths the data follow.
  for (float apical : {30.0f, 60.0f, 90.0f, 120.0f, 150.0f})
    d.DrawSmallCircle("L", sngAxisPlunges[k], sngAxisAzimuths[k], colour, apical);
  // The line style is put back on both the surface and the drawer; otherwise the lines drawn next
  // would keep the pattern of the small circles.
  box.Surface().DrawStyle(0);
  d.GraphicDrawStyle(0);
  d.GraphicDrawWidth(0);
}

void cProcessingRotationInterface::DrawReferencePlane(int index, int RotationIndex, forms::PictureBox& box) {
  // Here RotationIndex is the version, 0 to 2, not the rotation's own index as in
  // DrawRotationAxis.
  if (!PlotReferencePlane || RotationIndex < 0 || RotationIndex > 2) return;
  // The plane goes through the drawer of the net being drawn.
  cStereonet& d = *oNets[static_cast<std::size_t>(index)];
  box.Surface().DrawWidth(2);
  lngReferencePlaneColor = mSettings.Stress.DefaultColor ? 0xFF00FF : 0x808080;
  d.GraphicDrawWidth(1.5f);
  d.GraphicLineColor(0xFF00FF);
  // The original plane is read from its input box on each drawing, while versions 1 and 2 take the
  // text kept for that version.
  const std::string& text = RotationIndex == 0 ? mAxisBoxes[2]
                                               : mReferencePlanes[static_cast<std::size_t>(RotationIndex)];
  float dip = 0, dir = 0;
  cOrvaneSub().StdOrient(text, dip, dir);
  if (mSettings.Net.TangentLineation) d.PlotData("L", dip, dir, 5, lngReferencePlaneColor);
  else d.DrawGreatCircle("P", dip, dir, lngReferencePlaneColor, 90);
  box.Surface().DrawWidth(1);
}

// Draws version v of the data (0 original, 1 and 2 after that rotation) on net Index. The same v
// picks the set, the tensor and the regime, so the three belong together. Later steps paint over
// earlier ones: roses lie at the back, the border covers the data layer, and axes and arrows come
// on top. The vector texts are collected last, once both drawers are complete.
void cProcessingRotationInterface::RotationDrawPlot(int Index, int v, forms::PictureBox& box, bool bSmallNet) {
  if (!Bound() || (Index != 0 && Index != 1) || v < 0 || v > 2) return;
  // Only a drawing on the net's own picture and outside an export changes which rotation counts as
  // shown.
  if (Index == 1 && &box == Picture(1) && !mExports.Any()) intShownRotationIndex = v;
  const EngineSettings& s = mSettings;
  cStereonet& d = *oNets[static_cast<std::size_t>(Index)];
  cStereonet& ins = *oInsertNet;
  // Both drawers get the export switches before anything is drawn, since their output is collected
  // as text in step 15; the switches are cleared again after that.
  for (cStereonet* n : {&d, &ins}) {
    n->SetExports(mExports);
    n->GraphicFileName(mContext.GraphicFileName);
  }
  d.ColorByFrohlich(s.Subsets.ColorByFrohlich);
  ins.Insert(true);
  ins.FilePathName(mContext.FilePathName);

  InitialiseNetPicture(Index, box, bSmallNet);
  ::Picture& pic = box.Surface();
  const auto vi = static_cast<std::size_t>(v);
  const std::vector<RotationDatum>& set = mSets[vi];
  const RotationTensor& tensor = mTensors[vi];
  const TensorRegime& regime = mRegimes[vi];
  // Index 0 of a set is a filler, hence the minus 1. A set that holds only the filler gives n = 0,
  // and the loops below draw nothing.
  const int n = std::min(mInput.Count(), static_cast<int>(set.size()) - 1);
  auto datumId = [&](int i) { return mInput.Info[static_cast<std::size_t>(i)].Id; };

  // 3. Background roses.
  float freq = 0;
  auto strikeRose = [&](const std::vector<RotationDatum>& of) {
    // RoseStrikes fills the lists from index 1, so the count handed to DrawRose is the size less
    // one.
    std::vector<float> strikes, weights;
    RoseStrikes(mInput, of, strikes, weights);
    d.GraphicGroupOpening("RoseBG_plane-strike");
    d.DrawRose(static_cast<int>(strikes.size()) - 1, strikes, weights, static_cast<int>(s.Rose.NetRoseColor), false,
               1, freq);
    d.GraphicGroupClosing();
  };
  // The lineaments belong to the unrotated data only, so their rose is drawn just for version 0.
  // NetRoseOrder decides what lies on top: 2 draws the strikes first and the lineaments over them,
  // 1 the reverse.
  if (v == 0 && (Index == 0 || intRotationIndex == 0)) {
    if (s.Rose.NetRoseOrder == 2 && s.Rose.NetRoseBG) strikeRose(mSets[0]);
    const int lineaments = static_cast<int>(mInput.LineamentAzimuths.size());
    if (lineaments > 0 && s.Rose.NetRoseLineament) {
      // The lineament lists start at 0 but DrawRose is given lists from 1, so a filler goes in
      // front: azimuths 30 and 75 become 0, 30, 75 with a count of 2.
      std::vector<float> az(1, 0.0f), len(1, 0.0f);
      az.insert(az.end(), mInput.LineamentAzimuths.begin(), mInput.LineamentAzimuths.end());
      len.insert(len.end(), mInput.LineamentLengths.begin(), mInput.LineamentLengths.end());
      d.GraphicGroupOpening("RoseBG_lineaments");
      d.DrawRose(lineaments, az, len, static_cast<int>(s.Rose.NetRoseLineamentColor), false, 1, freq);
      d.GraphicGroupClosing();
    }
    if (s.Rose.NetRoseOrder == 1 && s.Rose.NetRoseBG) strikeRose(mSets[0]);
  } else if (v > 0 && s.Rose.NetRoseBG) {
    strikeRose(set);
  }

  // 4. Rotation axis and reference plane.
  if (v > 0) DrawRotationAxis(v - 1, box);
  DrawReferencePlane(Index, v, box);

  forms::ProgressBar* bar = mSurfaces.Progress;
  d.SymbolSize(d.NetRadius() / 30);
  // The colour comes from the original set whatever version is drawn, so a datum keeps its colour
  // through the rotations although its axis plunges change.
  auto colourOf = [&](int i) {
    const RotationDatum& o = mSets[0][static_cast<std::size_t>(i)];
    if (s.Subsets.ColorByFrohlich) {
      // A datum lacking one of its axes has no place in the Frohlich scheme and is drawn black.
      if (o.Ppl < 0 || o.Bpl < 0 || o.Tpl < 0) return 0;
      cOrvaneFunctions f;
      auto c2 = [&](float pl) {
        const double sn = std::sin(f.RAD(pl));
        // This is the squared cosine of the plunge: 0 degrees gives 1, 30 gives 0.75 and 90 gives
        // 0.
        return static_cast<float>(1.0 - sn * sn);
      };
      int colour = 0;
      cStereonet::FrohlichColor(c2(o.Ppl), c2(o.Bpl), c2(o.Tpl), colour);
      return colour;
    }
    return s.Net.DataColorPalette ? mInput.Info[static_cast<std::size_t>(i)].Color : 0;
  };

  // 6. Data layer. The dips are rounded for the test only: drawing changes no stored value.
  if (s.Net.PlotData) {
    Progress progress(bar, n);
    d.GraphicGroupOpening(s.Net.TangentLineation ? "Tangent_lineations" : "Angelier_Plot");
    d.NetDisplayPoles(s.Net.DisplayPoles);
    d.NetDisplayGreatCircles(s.Net.DisplayGreatCircles);
    d.NetDisplaySlipDirections(s.Net.DisplaySlipDirections);
    for (int i = 1; i <= n; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const RotationDatumInfo& info = mInput.Info[k];
      const auto rounded = [](const std::vector<RotationDatum>& of, std::size_t j) {
        // A set that does not reach this datum, as before its rotation is made, counts as dip 0.
        return j < of.size() ? mOrvaneMain::RoundHalfEven(double(of[j].Dip), 0) : 0.0;
      };
      // Weight 0 alone does not drop a datum: its dip must also round to 0 in both rotated sets.
      // Halves go to even, so 0.5 counts as 0 and 0.6 as 1.
      if (info.Weight == 0 && rounded(mSets[1], k) == 0 && rounded(mSets[2], k) == 0) continue;
      d.GraphicComment("Data ID: " + info.Id);
      progress.At(i);
      const RotationDatum& x = set[k];
      const int colour = colourOf(i);
      if (info.Type < 8 && s.Net.TangentLineation) {
        d.GraphicGroupOpening("TL_" + datumId(i));
        int symbol = 1;
        d.plotTangent(x.Dip, x.DipDir, x.Plunge, x.Azimuth, x.Sense, symbol, colour);
      } else {
        d.GraphicGroupOpening("AP_" + datumId(i));
        d.NetPlotData(info.Type, x.Dip, x.DipDir, x.Plunge, x.Azimuth, x.Sense, colour);
      }
      d.GraphicGroupClosing();
    }
    d.GraphicGroupClosing();
  }

  // 7. Border.
  d.DrawNetBorder(true, false);

  // 8. Kinematic axes and SH ticks.
  if (s.Net.DisplayPBTaxes) {
    // MarkDatum applies the same three conditions before it marks axes; change both together, or a
    // mark could appear for axes the net does not show.
    auto skip = [&](int i) {
      const RotationDatumInfo& info = mInput.Info[static_cast<std::size_t>(i)];
      return info.Weight == 0 || (info.Activation > 1 && !s.Net.UseAllData) || info.Regime == "U";
    };
    {
      // The inner braces end this object, and so hide the bar, before the second loop starts its
      // own run on the same bar.
      Progress progress(bar, n);
      d.GraphicGroupOpening("PBT_axes");
      d.SymbolSize(4);
      pic.FillStyle(1);
      d.GraphicDrawWidth(s.Graphics.Single(7));
      for (int i = 1; i <= n; ++i) {
        if (skip(i)) continue;
        const RotationDatum& x = set[static_cast<std::size_t>(i)];
        d.GraphicGroupOpening("PBT_" + datumId(i));
        progress.At(i);
        d.SymbolSize(d.NetRadius() / 30);
        const std::string group = "PBT_" + datumId(i);
        struct A { bool on; const char* suffix; float pl, az; int symbol; };
        // Symbols 4, 5 and 6 stand for P, B and T here and in MarkDatum, so a red mark has the
        // shape of the axis it covers.
        for (const A& a : {A{s.Net.DisplayPaxis, "_p-axis", x.Ppl, x.Paz, 4}, A{s.Net.DisplayBaxis, "_b-axis", x.Bpl, x.Baz, 5},
                           A{s.Net.DisplayTaxis, "_t-axis", x.Tpl, x.Taz, 6}}) {
          if (!a.on || a.pl < 0) continue;
          d.ObjectID(group + a.suffix);
          d.PlotData("L", a.pl, a.az, a.symbol, s.Graphics.Long(7));
        }
        d.GraphicGroupClosing();
      }
      d.GraphicGroupClosing();
    }
    Progress progress(bar, n);
    d.GraphicGroupOpening("SH-axes");
    for (int i = 1; i <= n; ++i) {
      if (skip(i)) continue;
      const RotationDatum& x = set[static_cast<std::size_t>(i)];
      d.GraphicGroupOpening("SH-" + datumId(i));
      progress.At(i);
      d.SymbolSize(d.NetRadius() / 30);
      const int colour = colourOf(i);
      // Azimuth 0 is a valid direction and -1 means none, hence the test for 0 or more.
      if (s.Net.DisplaySHmax && x.SHmax >= 0) d.plotSH("max", x.SHmax, colour);
      if (s.Net.DisplayShmin && x.Shmin >= 0) d.plotSH("min", x.Shmin, colour);
      d.GraphicGroupClosing();
    }
    pic.DrawWidth(2);
    d.GraphicGroupClosing();
    d.SymbolSize(d.NetRadius() / 30);
  }

  // 9. Stress colours and widths.
  for (cStereonet* x : {&d, &ins}) {
    x->S1ArrowColor(static_cast<int>(s.Stress.S1ArrowColor));
    x->S2ArrowColor(static_cast<int>(s.Stress.S2ArrowColor));
    x->S3ArrowColor(static_cast<int>(s.Stress.S3ArrowColor));
    x->DefaultColor(s.Stress.DefaultColor);
  }
  pic.DrawWidth(2);
  d.GraphicDrawWidth(1.5f);

  // 10. The tensor of the version.
  const int axisColour = s.Stress.DefaultColor ? 255 : 0;
  if (s.Stress.DrawStressAxis) {
    d.GraphicGroupOpening("Stress_axes");
    d.GraphicDrawWidth(1.5f);
    for (int k = 1; k <= 3; ++k)
      d.PlotData("L", tensor.Pl[static_cast<std::size_t>(k)], tensor.Az[static_cast<std::size_t>(k)], 6 + k, axisColour);
    d.GraphicGroupClosing();
  }
  float mags[3] = {0, 0, 0};
  int tensorType = 0;
  std::string tensorText;
  // The plunges are those of the version drawn, but R comes from the original tensor: a rotation
  // turns the axes and leaves the ratio of the magnitudes unchanged. A missing R is taken as 0.
  cStereonet::StressTensorType(tensor.Pl[1], tensor.Pl[2], tensor.Pl[3], mTensors[0].R.value_or(0.0f),
                               mags[0], mags[1], mags[2], tensorType, tensorText);
  float scale = 0;
  // Without SHmax the regime holds only default azimuths of 0, which would draw arrows in a
  // direction that means nothing. With the arrows left out, scale goes to DrawInserts as 0.
  if (s.Stress.DrawStressArrows && regime.HasSHmax) {
    d.GraphicGroupOpening("Stress-arrows");
    d.DrawStressArrowsLund(regime.SHmax, regime.Shmin, mags[0], mags[1], mags[2], false, tensorType, 0xFF0000, scale,
                           false);
    d.GraphicGroupClosing();
  }
  // Must run before the vector texts are collected, because it draws the inserts and may fill
  // mInsertText.
  DrawInserts(Index, v, mags, tensorType, scale);

  if (s.Net.DisplayFrohlichTriangle) {
    d.GraphicGroupOpening("Frohlich_Trigangle");
    d.DrawFrohlichTriangle();
    if (v > 0 || s.Net.PlotData)
      for (int i = 1; i <= n; ++i) {
        const RotationDatum& x = set[static_cast<std::size_t>(i)];
        // The triangle needs all three plunges, so a datum lacking one is left out.
        if (!x.HasAxes()) continue;
        d.PlotFrohlich(x.Ppl, x.Bpl, x.Tpl, mInput.Info[static_cast<std::size_t>(i)].Color, s.Subsets.ColorByFrohlich,
                       s.Net.DataColorPalette, false);
      }
    d.PlotFrohlich(tensor.Pl[1], tensor.Pl[2], tensor.Pl[3], 0, true, false, true);
    d.GraphicGroupClosing();
  }

  // 11-12. Title and details.
  d.SymbolSize(d.NetRadius() / 200 * 8);
  // Horizontal text positions are laid out for a height of 360 and scaled with the surface: at 720
  // pixels u is 2 and the title starts at 490.
  const float u = pic.ScaleHeight() / 360;
  if (s.Net.DisplayTitle) {
    d.ObjectID("Diagram_title");
    d.GraphicDrawText(245 * u, 0, v != 0 ? "Rotated data" : "0riginal data", pic.ScaleHeight() / 30, 0, 20);
  }
  if (s.Net.DisplayDetails) {
    d.GraphicGroupOpening("Diagram_details");
    const std::string text = std::string(s.Net.PROJECTION ? "Wulf" : "Schmidt") + (s.Net.Hemisphere ? " Upper" : " Lower");
    d.GraphicDrawText(250 * u, s.Net.DisplayTitle ? 17.0f : 5.0f, text, pic.ScaleHeight() / 40, 0, 20);
    d.GraphicGroupClosing();
  }
  pic.AutoRedraw(false);

  // 14. The label of the rotated R'.
  if (mDisplay) {
    // This is the index of the last rotation made, not of version v, so redrawing the original net
    // leaves the label in the colour of the rotated result.
    const std::string& rText = mShown.Regime.RegimeIndex;
    if (!rText.empty()) {
      const float r = mOrvaneMain::SingleFromString(rText);
      cOrvaneFunctions f;
      // The text colour is chosen to stand out from the background. An index of 1.20 gives 120:
      // white text on the grey scale (below 150), black on the colour scale (between 75 and 225).
      const float x = 100 * r;
      if (!s.Stress.DefaultColor)
        mDisplay->ColourRPrime(static_cast<forms::Color>(f.RprimeGrey(r)), x < 150 ? 0xFFFFFF : 0);
      else
        mDisplay->ColourRPrime(static_cast<forms::Color>(f.RprimeColor(r)), x < 75 || x > 225 ? 0xFFFFFF : 0);
    }
  }

  // 15. Vector texts: the net's into slot Index, the insert's into Index + 2.
  const std::string nl = "\r\n";
  const auto net = static_cast<std::size_t>(Index), insert = static_cast<std::size_t>(Index + 2);
  if (mExports.EPS || mExports.EPS2) {
    // EPS and EPS2 differ only in how the text is closed: the first ends as an embedded document,
    // the second as a file of its own.
    const std::string tail = mExports.EPS ? nl + "grestore" + nl + "showpage" + nl + "%%EndDocument" : nl + "showpage" + nl + "%%EOF";
    EPSText[net] = d.NetEpsString() + tail;
    // The kept text of the insert before rotation goes first; when there is none, the drawer still
    // holds the insert it drew last.
    EPSText[insert] = mInsertText.empty() ? ins.NetEpsString() + tail : mInsertText + tail;
  } else if (mExports.DXF || mExports.DXF2) {
    const std::string tail = nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
    DXFText[net] = d.NetDXFString() + tail;
    DXFText[insert] = (mInsertText.empty() ? ins.NetDXFString() : mInsertText) + tail;
  } else if (mExports.SVG) {
    const std::string tail = nl + "  </g>" + nl + "</svg>";
    SVGText[net] = d.NetSVGString() + tail;
    SVGText[insert] = (mInsertText.empty() ? ins.NetSVGString() : mInsertText) + tail;
  }
  // Later drawing with the same drawers, such as the marks of MarkDatum, must not run with the
  // export switches of this call.
  for (cStereonet* x : {&d, &ins}) x->SetExports(ExportSwitches{});
  // Left in place, the text would be taken as the insert of the next call.
  mInsertText.clear();

  // 16. The mark of the datum highlighted last.
  if (bDataHighlighted) NetHighlightData(0, mHighlightedRow);
}

// Draws the stress symbol inserts, both through the one insert drawer. The insert before rotation
// is redrawn only with version 0, the one after rotation with each version. The magnitudes, tensor
// type and scale are those RotationDrawPlot worked out for version v.
void cProcessingRotationInterface::DrawInserts(int Index, int v, float mags[3], int tensorType, float scale) {
  cStereonet& d = *oNets[static_cast<std::size_t>(Index)];
  cStereonet& ins = *oInsertNet;
  const int kind = mSettings.Stress.InsertStressSymbol;
  const auto vi = static_cast<std::size_t>(v);
  auto draw = [&](forms::PictureBox& box, const RotationTensor& t, const TensorRegime& r) {
    InitialiseNetPicture(Index, box, true);
    box.Surface().DrawWidth(1);
    // Scales against a height of 5400, so a box 2700 high gives 2; a box of height 0 would divide
    // by zero and leaves the scale as it was.
    if (box.Height() != 0) ins.PCTHeightScale(5400.0f / static_cast<float>(box.Height()));
    d.GraphicGroupOpening("Stress_symbol");
    // Kind 2 needs only the three axes, while the other kinds need SHmax and draw nothing without
    // it. A kind outside 1 to 5 leaves the prepared insert empty.
    if (kind == 1 && r.HasSHmax)
      ins.DrawStressSymbol(r.SHmax, r.Shmin, mags[0], mags[1], mags[2], true, tensorType, 0xFF0000, scale, true);
    else if (kind == 2)
      ins.DrawFocalMechanism(t.Pl, t.Az, true);
    else if (kind >= 3 && kind <= 5 && r.HasSHmax)
      ins.DrawStressSH(kind, r.SHmax, mOrvaneMain::SingleFromString(r.RegimeIndex), true);
    d.GraphicGroupClosing();
  };
  forms::PictureBox* before = Picture(2);
  forms::PictureBox* after = Picture(3);
  // Before rotation: kept as the insert text of the call, so slot 2 holds it.
  if (v == 0 && before) {
    draw(*before, mTensors[0], mRegimes[0]);
    // With Index 1 the insert text goes to slot 3, which belongs to the insert after rotation, so
    // nothing is kept here. With Index 0 the text must be copied now, because the next draw uses
    // the same drawer.
    if (Index != 0) {
    } else if (ins.EPS() || ins.EPS2()) mInsertText = ins.NetEpsString();
    else if (ins.DXF() || ins.DXF2()) mInsertText = ins.NetDXFString();
    else if (ins.SVG()) mInsertText = ins.NetSVGString();
  }
  // After rotation: the tensor of the version drawn, its axes in the beach ball too.
  if (after) draw(*after, mTensors[vi], mRegimes[vi]);
}
