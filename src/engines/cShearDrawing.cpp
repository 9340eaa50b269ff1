// The optimisation result net: set-up, background roses, resolved shear, data, kinematic and
// stress axes, insert, stress symbol, legends, texts, tendency scale and misfit histogram; the
// highlight of one datum, the read-out and picking on the net, the stress arrows and the
// Frohlich triangle.
#include "engines/cShearDrawing.h"
#include "engines/NetCrowding.h"
#include "engines/ShearLabels.h"
#include "engines/mNetColourScale.h"

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"

#include <cmath>

namespace pg = ProcessingGridColumns;

namespace {

// Colours are red + 256 green + 65536 blue, so red sits in the lowest byte and blue in the third.
constexpr int kRed = 0xFF;
constexpr int kBlue = 0xFF0000;

}  // namespace

// The drawer is made at first use and then kept. It holds its picture, sizes and settings from one
// call to the next, which is why a highlight or the stress arrows can draw on the net that
// ShearDrawPlot set up earlier.
cStereonet& cShearDrawing::NetStereonet() {
  if (!oNetStereonet) oNetStereonet = std::make_shared<cStereonet>();
  return *oNetStereonet;
}
cStereonet& cShearDrawing::InsertStereonet() {
  if (!oInsertStereonet) oInsertStereonet = std::make_shared<cStereonet>();
  return *oInsertStereonet;
}
cStereonet& cShearDrawing::CurveStereonet() {
  if (!oCurveStereonet) oCurveStereonet = std::make_shared<cStereonet>();
  return *oCurveStereonet;
}

std::string cShearDrawing::DatumIdentifier(int i) const {
  // The label taken in with the datum; it moves with the datum when the grid is sorted.
  const auto k = static_cast<std::size_t>(i);
  return k < mView.Data.DatumId.size() ? mView.Data.DatumId[k] : std::string();
}

// The kinematic axes of a datum are shown for unactivated and neoformed data (activation 0 or
// 1), or for every datum with "use all structures" on; never for an undefined regime.
bool cShearDrawing::AxesShown(int i) const {
  const auto k = static_cast<std::size_t>(i);
  // A weight of 0 hides the axes whatever the other settings say. A datum with activation code 2
  // shows them only under UseAllData.
  return mView.Data.DatumWeight[k] != 0.0f &&
         (mView.Data.ActivationCode[k] == 0 || mView.Data.ActivationCode[k] == 1 ||
          mView.Settings.Net.UseAllData) &&
         mView.Data.RegimeClass[k] != "U";
}

// The first choice that applies wins: slip tendency, dilation tendency, the triangle colouring,
// then the datum's own palette colour. With none of them the datum is drawn in 0, black.
int cShearDrawing::DatumDrawColour(int i) {
  const auto k = static_cast<std::size_t>(i);
  if (mView.SlipTendency) return mFunctions.SlipTendencyColor(mView.Data.DatumSlipTendency[k]);
  if (mView.DilationTendency)
    return mFunctions.SlipTendencyColor(mView.Data.DatumDilationTendency[k]);
  if (mView.Settings.Subsets.ColorByFrohlich) {
    // A plunge of -1 on any axis rules out the triangle colour, so the datum falls back to black.
    if (mView.Data.PAxisPlunge[k] == -1 || mView.Data.BAxisPlunge[k] == -1 || mView.Data.TAxisPlunge[k] == -1)
      return 0;
    // One minus the squared sine of the plunge: a horizontal axis gives 1, a plunge of 30 gives
    // 0.75 and a vertical one 0.
    const auto part = [this](int pl) {
      const double s = std::sin(mFunctions.RAD(static_cast<float>(pl)));
      return static_cast<float>(1.0 - s * s);
    };
    int colour = 0;
    cStereonet::FrohlichColor(part(mView.Data.PAxisPlunge[k]), part(mView.Data.BAxisPlunge[k]),
                              part(mView.Data.TAxisPlunge[k]), colour);
    return colour;
  }
  return mView.Settings.Net.DataColorPalette ? mView.Data.DatumColor[k] : 0;
}

// ---- Picture set-up ---------------------------------------------------------------------------------

void cShearDrawing::InitialiseShearPicture(forms::PictureBox& pctNet, bool bInsert) {
  ::Picture& pic = pctNet.Surface();
  // On screen the pixel scale is set before the width and height are read below, because centre
  // and radius are derived from them. For an export the scale is left as it stands.
  if (!mView.Exports.Any()) {
    pic.AutoRedraw(true);
    pctNet.BackColor(
        static_cast<forms::Color>(mView.GraphicBooleans(0) ? mView.GraphicLongs(0) : 0xFFFFFF));
    pic.ScaleMode(vb::vbPixels);
  }
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
  // A square picture is centred; any other has its net moved right by a tenth of the width. At 700
  // by 490 the centre is (420, 245) and the main net's radius 0.74 * 245 = 181.3.
  sngNetCx = W == H ? W / 2.0f : W / 2.0f + W * 0.1f;
  sngNetCy = H / 2.0f;
  cStereonet& d = bInsert ? InsertStereonet() : NetStereonet();
  // These three members are shared by both pictures, so setting up the insert overwrites the net's
  // values; ShearDrawPlot copies them back from the net's drawer afterwards.
  sngNetRadius = bInsert ? sngNetCy * 0.85f : 0.74f * std::min(sngNetCx, sngNetCy);
  d.TransferPicture(&pic);
  d.NetCx(sngNetCx);
  d.NetCy(sngNetCy);
  d.NetRadius(sngNetRadius);
  d.MagneticDeclination(mView.Settings.Net.Declination);
  d.Hemisphere(mView.Settings.Net.Hemisphere);
  d.PROJECTION(mView.Settings.Net.PROJECTION);
  d.DisplayMagNorth(mView.Settings.Net.DisplayMagNorth);
  d.S1ArrowColor(mView.Settings.Stress.S1ArrowColor);
  d.S2ArrowColor(mView.Settings.Stress.S2ArrowColor);
  d.S3ArrowColor(mView.Settings.Stress.S3ArrowColor);
  d.DefaultColor(mView.Settings.Stress.DefaultColor);
  d.RoseProjection(mView.Settings.Rose.RoseProjection);
  d.RoseType(mView.Settings.Rose.RoseType);
  d.RoseMovingAverageWeighting(mView.Settings.Rose.RoseMovingAverageWeighting);
  d.RoseBinSize(mView.Settings.Rose.RoseBinSize);
  d.RoseAperture(mView.Settings.Rose.RoseAperture);
  d.RoseWeightingFactor(mView.Settings.Rose.RoseWeightingFactor);
  d.Insert(bInsert);
  d.DisplayTextSize(mView.Settings.Net.DisplayTextSize);
  d.ColorByFrohlich(mView.Settings.Subsets.ColorByFrohlich);
  d.FrohlichBackColor(mView.Settings.Net.FrohlichBackColor);
  mView.HandGraphicSlots(d);
  // Comes after all settings and graphic slots are handed over, and before DrawNet puts the grid
  // on the picture.
  d.InitialiseNetGraphic();
  if (!bInsert) {
    if (pctNet.Height() > 0) d.PCTHeightScale(5400.0f / static_cast<float>(pctNet.Height()));
    d.SlipTendency(mView.SlipTendency);
    d.DilationTendency(mView.DilationTendency);
    d.DrawNet(true, mView.Settings.Net.NetGrid, mView.Settings.Net.NetGridColor);
  }
  // A twenty-fifth of the radius, about 7.25 for a radius of 181.3. ShearDrawPlot reads it back as
  // the stored size from which crowded symbols shrink.
  d.SymbolSize(d.NetRadius() * 8.0f / 200.0f);
}

// ---- The result net ---------------------------------------------------------------------------------

std::optional<ShearBoxColours> cShearDrawing::ShearDrawPlot() {
  mStopped = false;
  // Stays empty when there is no picture, no datum or no R' to show, so the caller gets colours
  // for the box only with a valid R'.
  std::optional<ShearBoxColours> boxColours;
  forms::PictureBox* pct = mControls.Net;
  if (!pct) return boxColours;
  cStereonet& net = NetStereonet();
  cStereonet& ins = InsertStereonet();
  for (cStereonet* d : {&net, &ins}) {
    // Both drawers learn of the exports before either picture is set up.
    d->SetExports(mView.Exports);
  }
  ins.Insert(true);
  net.FilePathName(mView.FilePathName);
  net.GraphicFileName(mView.GraphicFileName);
  ins.GraphicFileName(mView.GraphicFileName);

  if (mView.Settings.Net.LateralProjection) {
    const float rPrime = mView.Tensor.Given.RPrime.ShownValue();
    // R' decides the direction of view: below 1.5 it is taken from Shmin, from 1.5 on from SHmax.
    // DrawStressArrowsOnNet splits at the same value, so the two have to change together.
    const float az = rPrime < 1.5f ? mView.StressShmin : mView.StressSHmax;
    const auto whole = [](double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); };
    net.LateralProjection(true);
    // The four rotations are numbered by their last argument. Numbers 3 and 4 repeat the axes of 2
    // and 1 with the opposite angle: an azimuth of 30 gives 60, -90, 90 and -60.
    net.RotationData(90, 0, whole(90.0 - az), 1);
    net.RotationData(0, 90, -90, 2);
    net.RotationData(0, 90, 90, 3);
    net.RotationData(90, 0, whole(az - 90.0), 4);
    // The two ends of the section are labelled half a turn apart: an azimuth of 35 gives N35°E on
    // the right and N215°E on the left.
    strLateralRight = "N" + mOrvaneMain::SingleToLocaleString(az) + "°E";
    strLateralLeft = "N" + mOrvaneMain::SingleToLocaleString(az + 180.0f) + "°E";
  } else {
    net.LateralProjection(false);
  }

  const ShearProgressBars& bars = mControls.Bars;
  for (auto* b : bars) {
    b->Visible(true);
    b->Min(0);
    // Without data the upper end of the bars is left alone, so it is not set to 0.
    if (mView.Data.ne > 0) b->Max(static_cast<float>(mView.Data.ne));
  }
  const auto progress = [&](float v) {
    for (auto* b : bars) b->Value(v);
  };

  // The lateral rotations have to be in place by now, because this call already draws the grid.
  InitialiseShearPicture(*pct, false);
  ::Picture& pic = pct->Surface();
  const auto border = [&] {
    net.GraphicLineColor(mView.GraphicLongs(3));
    net.GraphicDrawWidth(mView.GraphicSingles(3));
    net.DrawNetBorder(true, false);
  };
  // With no data the net keeps only its grid and border. The bars are put away here as well, since
  // the method leaves before its usual end.
  if (mView.Data.ne == 0) {
    border();
    pic.AutoRedraw(false);
    for (auto* b : bars) {
      b->Value(0);
      b->Visible(false);
    }
    return boxColours;
  }

  // Background roses.
  if (!mView.Settings.Net.LateralProjection) {
    float freqMax = 1.0f;
    const auto planeRose = [&] {
      net.GraphicGroupOpening("RoseBG_plane-strike");
      freqMax = 1.0f;
      net.DrawRose(mView.Data.ne, mView.Data.PlaneStrike, mView.Data.DatumWeight,
                   mView.Settings.Rose.NetRoseColor, false, 1, freqMax);
      net.GraphicGroupClosing();
    };
    // Order 2 draws the plane strikes below the lineaments and order 1 above them; any other value
    // leaves the plane rose out.
    if (mView.Settings.Rose.NetRoseOrder == 2 && mView.Data.ne >= 1 &&
        mView.Settings.Rose.NetRoseBG)
      planeRose();
    const int lineaments = static_cast<int>(mOrvaneMain::RoundHalfEven(mView.Data.nLineaments));
    // The lists are counted from 1, so 5 lineaments need at least 6 entries; a shorter list draws
    // no rose.
    if (lineaments > 0 && mView.Settings.Rose.NetRoseLineament &&
        static_cast<int>(mView.Data.LineamentAzimuth.size()) > lineaments) {
      net.GraphicGroupOpening("RoseBG_lineaments");
      freqMax = 1.0f;
      net.DrawRose(lineaments, mView.Data.LineamentAzimuth, mView.Data.LineamentLength,
                   mView.Settings.Rose.NetRoseLineamentColor, false, 1, freqMax);
      net.GraphicGroupClosing();
    }
    if (mView.Settings.Rose.NetRoseOrder == 1 && mView.Data.ne >= 1 &&
        mView.Settings.Rose.NetRoseBG)
      planeRose();
  }
  // Drawn after the roses so that the rim stays visible over them.
  border();

  // Resolved shear.
  // The loops over the data report to the progress set, each its share of the drawing.
  const auto going = [&](EveryHundredth& part, int i) {
    // Once the progress has refused, mStopped stays set and the progress is not asked again: later
    // loops end before their first datum and the sections that test it are skipped.
    mStopped = mStopped || !part(i);
    return !mStopped;
  };
  const bool shear = mView.PlotShear, data = mView.Settings.Net.PlotData;
  // On the screen the symbols of a crowded net shrink so that each kind (the resolved shear among
  // them) keeps its part of the disc, the slip arrows and the SHmax and Shmin bars theirs, and its
  // great circles take a light tint counted on the data alone; an export keeps the stored sizes.
  const bool screen = !mView.Exports.Any();
  const NetDisplaySettings& shownNet = mView.Settings.Net;
  // Two counts feed the crowding: the data with a weight, and the data whose axes are shown. They
  // differ, so the data symbols and the axis symbols may get different sizes.
  int drawn = 0, axesDrawn = 0;
  for (int i = 1; i <= mView.Data.ne; ++i) {
    drawn += mView.Data.DatumWeight[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    axesDrawn += AxesShown(i) ? 1 : 0;
  }
  const int kinds = net_crowding::InkKinds(shownNet) + (shear ? 1 : 0);
  // Taken before any section changes the size, and put back after the axes.
  const float storedSymbol = net.SymbolSize();
  const auto symbolSize = [&](int count) {
    return screen ? net_crowding::CrowdedSymbolSize(storedSymbol, net.NetRadius(), count, kinds) : storedSymbol;
  };
  if (screen) net_crowding::BoundSlipArrows(net, mView.Settings.Graphics, drawn, kinds);
  // With shear and data both on, the shear reports from 0 to 0.3 and the data from 0.3 to 0.8.
  // Either one alone runs from 0 to 0.8, and the two axis loops halve what remains, 0.8 to 0.9 and
  // 0.9 to 1.
  const double shearEnd = shear ? (data ? 0.3 : 0.8) : 0.0, dataEnd = data ? 0.8 : shearEnd;
  if (mView.PlotShear) {
    net.GraphicGroupOpening("Resolved_shear");
    net.GraphicDrawWidth(0.75f);
    EveryHundredth part(mProgress, mView.Data.ne, 0.0, shearEnd);
    for (int i = 1; i <= mView.Data.ne && going(part, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      progress(static_cast<float>(i));
      // No shear is drawn for data without weight, for type 8 or for a fracture type code of 0.
      if (mView.Data.DatumWeight[k] == 0 || mView.Data.DatumType[k] == 8 || mView.Data.FractureTypeCode[k] == 0)
        continue;
      std::string sense = mView.Data.ModelledSenseCode[k];
      if (mView.Settings.Net.TangentLineation) {
        int type = 1;
        net.plotTangent(mView.Data.PlaneDip[k], mView.Data.PlaneDipDirection[k],
                        mView.Data.ResolvedShearPlunge[k], mView.Data.ResolvedShearAzimuth[k], sense, type,
                        mView.ModelledShearColor);
        continue;
      }
      net.GraphicComment("Resolved shear stress: " + DatumIdentifier(i) + " " +
                         mOrvaneMain::SingleToLocaleString(mView.Data.ResolvedShearPlunge[k]) + "/" +
                         mOrvaneMain::SingleToLocaleString(mView.Data.ResolvedShearAzimuth[k]));
      const std::string& code = mView.Data.SenseCode[k];
      // A sense ending in J counts here only with N, I, D or S in front: NJ passes, FJ does not.
      // The empty test guards the reads of the last and first characters.
      const bool shearJoint = !code.empty() && code.back() == 'J' &&
                              (code[0] == 'N' || code[0] == 'I' || code[0] == 'D' || code[0] == 'S');
      // Data of type 4 get a modelled arrow only with such a sense; the other types get it in any
      // case.
      if (mView.Data.DatumType[k] != 4 || shearJoint) {
        int symbol = 3;
        net.plotStriae(mView.Data.PlaneDip[k], mView.Data.PlaneDipDirection[k],
                       mView.Data.ResolvedShearPlunge[k], mView.Data.ResolvedShearAzimuth[k], sense, symbol,
                       mView.ModelledShearColor);
      }
    }
    net.GraphicGroupClosing();
  }

  // Data.
  if (mView.Settings.Net.PlotData && !mStopped) {
    net.GraphicGroupOpening(mView.Settings.Net.TangentLineation ? "Tangent_lineations"
                                                                   : "Angelier_Plot");
    // Sized by the data actually drawn, since those of weight 0 take no room on the net.
    net.SymbolSize(symbolSize(drawn));
    // The great circles of a crowded net are drawn first, in a light tint of each datum's colour
    // that lightens as they crowd further, below the poles, slip arrows and axes.
    float crowding = 0.0f;
    if (screen && !shownNet.TangentLineation && shownNet.DisplayGreatCircles)
      crowding = net_crowding::Crowding(drawn, mView.GraphicSingles(10));
    const bool tinted = crowding > 1.0f;
    if (tinted) {
      // For the tinted pass only great circles are let through. The switches go back to the
      // settings before the second pass, which leaves the circles out because they are already
      // there.
      net.NetDisplayPoles(false);
      net.NetDisplayGreatCircles(true);
      net.NetDisplaySlipDirections(false);
      for (int i = 1; i <= mView.Data.ne; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (mView.Data.DatumWeight[k] == 0) continue;
        const std::string& sense = mView.Data.SenseCode[k];
        // These senses get no tinted circle: CD, and any that ends in A, such as XA or FA.
        if (sense == "CD" || (!sense.empty() && sense.back() == 'A')) continue;
        net.NetPlotData(mView.FaultsAsNISDJoint ? 4 : mView.Data.DatumType[k], mView.Data.PlaneDip[k],
                        mView.Data.PlaneDipDirection[k], mView.Data.LinePlunge[k], mView.Data.LineAzimuth[k], sense,
                        net_crowding::Tint(DatumDrawColour(i), crowding));
      }
    }
    net.NetDisplayPoles(shownNet.DisplayPoles);
    net.NetDisplayGreatCircles(shownNet.DisplayGreatCircles && !tinted);
    net.NetDisplaySlipDirections(shownNet.DisplaySlipDirections);
    EveryHundredth part(mProgress, mView.Data.ne, shearEnd, dataEnd);
    for (int i = 1; i <= mView.Data.ne && going(part, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      progress(static_cast<float>(i));
      if (mView.Data.DatumWeight[k] == 0) continue;
      const int colour = DatumDrawColour(i);
      const std::string id = DatumIdentifier(i);
      // Type 8 goes to NetPlotData even with tangent lineations on. Under FaultsAsNISDJoint the
      // tangent is drawn with the sense XX in place of the datum's own, and the other branch draws
      // the datum as type 4.
      if (mView.Data.DatumType[k] < 8 && mView.Settings.Net.TangentLineation) {
        net.GraphicGroupOpening("TL_" + id);
        int type = 1;
        net.plotTangent(mView.Data.PlaneDip[k], mView.Data.PlaneDipDirection[k], mView.Data.LinePlunge[k],
                        mView.Data.LineAzimuth[k],
                        mView.FaultsAsNISDJoint ? std::string("XX") : mView.Data.SenseCode[k],
                        type, colour);
      } else {
        net.GraphicGroupOpening("AP_" + id);
        net.NetPlotData(mView.FaultsAsNISDJoint ? 4 : mView.Data.DatumType[k], mView.Data.PlaneDip[k],
                        mView.Data.PlaneDipDirection[k], mView.Data.LinePlunge[k], mView.Data.LineAzimuth[k],
                        mView.Data.SenseCode[k], colour);
      }
      net.GraphicGroupClosing();
    }
    net.GraphicGroupClosing();
  }

  // Kinematic and horizontal-stress axes of the data.
  if (mView.Settings.Net.DisplayPBTaxes && !mView.FaultsAsNISDJoint && !mStopped) {
    net.GraphicGroupOpening("PBT_axes");
    pic.FillStyle(1);
    net.GraphicDrawWidth(mView.GraphicSingles(7));
    // From here the size follows the number of data with axes, not the number of data drawn.
    net.SymbolSize(symbolSize(axesDrawn));
    EveryHundredth axesPart(mProgress, mView.Data.ne, dataEnd, (dataEnd + 1.0) / 2.0);
    for (int i = 1; i <= mView.Data.ne && going(axesPart, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!AxesShown(i)) continue;
      progress(static_cast<float>(i));
      net.GraphicGroupOpening("PBT_" + DatumIdentifier(i));
      // One row for each axis: its switch, the ending of its object name, its orientation and its
      // symbol type. The object name is set even for a hidden axis, and the symbols share the
      // colour of slot 7, while the SH bars below take the colour of their datum.
      const struct {
        bool shown;
        const char* suffix;
        int pl, az, type;
      } axes[] = {{mView.Settings.Net.DisplayPaxis, "_p-axis", mView.Data.PAxisPlunge[k],
                   mView.Data.PAxisAzimuth[k], 4},
                  {mView.Settings.Net.DisplayBaxis, "_b-axis", mView.Data.BAxisPlunge[k],
                   mView.Data.BAxisAzimuth[k], 5},
                  {mView.Settings.Net.DisplayTaxis, "_t-axis", mView.Data.TAxisPlunge[k],
                   mView.Data.TAxisAzimuth[k], 6}};
      for (const auto& a : axes) {
        net.ObjectID(net.GroupID() + a.suffix);
        if (a.shown)
          net.PlotData("L", static_cast<float>(a.pl), static_cast<float>(a.az), a.type,
                       mView.GraphicLongs(7));
      }
      net.GraphicGroupClosing();
    }
    net.GraphicGroupClosing();
    net.GraphicGroupOpening("SH_axes");
    // The bars of a crowded net keep within their share of the ring, each bar counted at both
    // its ends.
    if (screen)
      net_crowding::BoundShBars(net, mView.Settings.Graphics,
                                2 * axesDrawn * ((shownNet.DisplaySHmax ? 1 : 0) + (shownNet.DisplayShmin ? 1 : 0)));
    EveryHundredth shPart(mProgress, mView.Data.ne, (dataEnd + 1.0) / 2.0, 1.0);
    for (int i = 1; i <= mView.Data.ne && going(shPart, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!AxesShown(i)) continue;
      progress(static_cast<float>(i));
      net.GraphicGroupOpening("SH-" + DatumIdentifier(i));
      const int colour = DatumDrawColour(i);
      if (mView.Settings.Net.DisplaySHmax)
        net.plotSH("max", static_cast<float>(mView.Data.SHmaxAzimuth[k]), colour);
      if (mView.Settings.Net.DisplayShmin)
        net.plotSH("min", static_cast<float>(mView.Data.ShminAzimuth[k]), colour);
      net.GraphicGroupClosing();
    }
    // Undoes the bound set before the loop, so that later drawings such as the red highlight start
    // from the stored bar settings.
    if (screen) net_crowding::RestoreShBars(net, mView.Settings.Graphics);
    pic.DrawWidth(1);
    net.GraphicGroupClosing();
  }
  // The remaining symbols, the stress axes first, are drawn at the stored size however crowded the
  // data were.
  net.SymbolSize(storedSymbol);
  for (auto* b : bars) {
    // The bars have counted data so far; for the rest of the drawing they run in percent, from 10
    // after the stress axes to 100 after the texts.
    b->Max(100);
    b->Value(0);
  }

  // Principal stress axes.
  if (mView.Settings.Stress.DrawStressAxis) {
    net.GraphicGroupOpening("Stress_axes");
    // Axes 1, 2 and 3 use the symbol types 7, 8 and 9, following on from the 4, 5 and 6 of the
    // data's P, B and T axes.
    for (std::size_t k = 1; k <= 3; ++k)
      net.PlotData("L", mView.Tensor.SigmaPlunge[k], mView.Tensor.SigmaAzimuth[k], 6 + static_cast<int>(k), 0);
    net.GraphicGroupClosing();
  }
  progress(10);
  std::string tensorName;
  // Fills the three magnitudes and the tensor type kept as members. The stress symbols below use
  // them, and so does DrawStressArrowsOnNet, which has to be called after this drawing.
  cStereonet::StressTensorType(mView.Tensor.SigmaPlunge[1], mView.Tensor.SigmaPlunge[2], mView.Tensor.SigmaPlunge[3],
                               mView.Tensor.sngR, sngS1M, sngS2M, sngS3M, intTensorType, tensorName);
  progress(20);

  // Insert.
  const bool rPrimeValid = mView.Tensor.Given.RPrime.Shown();
  const float rPrime = mView.Tensor.Given.RPrime.ShownValue();
  if (forms::PictureBox* insert = mControls.Insert) {
    // Sets up the smaller picture with its own drawer; from here to the copy below, the shared
    // centre and radius are those of the insert.
    InitialiseShearPicture(*insert, true);
    if (insert->Height() > 0) ins.PCTHeightScale(2000.0f / static_cast<float>(insert->Height()));
    ins.GraphicGroupOpening("Stress_symbol");
    // 1 draws the stress symbol, 2 the focal mechanism, and 3 to 5 the SH forms, which also need a
    // valid R'. Any other choice leaves the insert's group empty.
    if (mView.Settings.Stress.InsertStressSymbol == 1) {
      ins.DrawStressSymbol(mView.StressSHmax, mView.StressShmin, sngS1M, sngS2M, sngS3M, true,
                           intTensorType, kBlue, sngSCM, true);
    } else if (mView.Settings.Stress.InsertStressSymbol == 2) {
      ins.DrawFocalMechanism(mView.Tensor.SigmaPlunge, mView.Tensor.SigmaAzimuth, true);
    } else if (mView.Settings.Stress.InsertStressSymbol >= 3 &&
               mView.Settings.Stress.InsertStressSymbol <= 5 && rPrimeValid) {
      ins.DrawStressSH(mView.Settings.Stress.InsertStressSymbol, mView.StressSHmax, rPrime,
                       true);
    }
    ins.GraphicGroupClosing();
  }
  progress(30);
  // The pointer methods measure from these members. Without this copy they would test the cursor
  // against the circle of the insert.
  sngNetCx = net.NetCx();
  sngNetCy = net.NetCy();
  sngNetRadius = net.NetRadius();
  progress(40);

  // R' box colours.
  if (rPrimeValid) {
    // The text turns white where the back colour calls for it: in colour below 0.75 and above
    // 2.25, in grey below 1.5. An R' of 1 thus gives black text in colour and white text in grey.
    if (mView.Settings.Stress.DefaultColor)
      boxColours = ShearBoxColours{
          static_cast<unsigned>(mFunctions.RprimeColor(rPrime)),
          rPrime * 100.0f < 75.0f || rPrime * 100.0f > 225.0f ? 0xFFFFFFu : 0u};
    else
      boxColours = ShearBoxColours{static_cast<unsigned>(mFunctions.RprimeGrey(rPrime)),
                                   rPrime * 100.0f < 150.0f ? 0xFFFFFFu : 0u};
  }
  progress(50);

  // Subset legend and stress symbol.
  if (mView.Settings.Stress.DrawStressSymbol) {
    // The subset legend is tied to the stress symbol: with that switched off it is not drawn,
    // whatever its own setting.
    if (mView.Settings.Net.DrawSubsetlegend) {
      net.GraphicGroupOpening("Subset_legend");
      if (mView.Link)
        mView.Link->DrawSubsetlegend(*pct, mView.Settings.Stress.SubsetLegendHeightPercent());
      net.GraphicGroupClosing();
    }
    net.GraphicGroupOpening("Stress_symbol");
    pic.DrawWidth(1);
    // The symbol is drawn without the lateral rotation, and the setting is put back at once
    // because later drawings on this net need it.
    net.LateralProjection(false);
    net.DrawStressSymbol(mView.StressSHmax, mView.StressShmin, sngS1M, sngS2M, sngS3M, true,
                         intTensorType, kBlue, sngSCM, false);
    net.LateralProjection(mView.Settings.Net.LateralProjection);
    net.GraphicGroupClosing();
  }
  progress(60);

  // Stress-axis legend.
  if (mView.Settings.Stress.DrawAxisLegend) {
    net.GraphicGroupOpening("Stress-axis_legend");
    net.DrawStressAxisLegend(FunctionInfo(mView.Function).name, mView.Settings.Net.LegendFull,
                             mView.Data.bFocalMechanisms, mView.Tensor.Value(), mView.Texts.FunctionMean,
                             mView.Texts.Quality[QualitySlot(ShearQRLabel::QRw)],
                             mView.Texts.Quality[QualitySlot(ShearQRLabel::QRt)]);
    net.GraphicGroupClosing();
  }
  progress(70);

  // Title, details and lateral labels.
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight(), u = H / 490.0f;
  if (mView.Settings.Net.DisplayTitle) {
    net.ObjectID("Diagram_title");
    net.GraphicDrawText(W - 485.0f * u, 0.0f, "R. Optim. " + MisfitFunctionName(mView.Function),
                        H / 30.0f, 0, 20);
  }
  progress(80);
  if (mView.Settings.Net.DisplayDetails) {
    net.GraphicGroupOpening("Diagram_details");
    std::string line1 = mView.Settings.Net.PROJECTION ? "Wulf" : "Schmidt";
    line1 += mView.Settings.Net.LateralProjection
                 ? " Lateral"
                 : (mView.Settings.Net.Hemisphere ? " Upper" : " Lower");
    // The lines keep the spacing of their text at every size of the picture.
    // On screen each line ends inside the picture.
    const float t = net.TextUnit(u);
    // An export starts its lines at a fixed distance from the right edge. On screen the start also
    // depends on the text's length, which must end 2 units before the edge.
    const auto start = [&](const std::string& text) {
      return mView.Exports.Any() ? W - 130.0f * u : net.TextStartBefore(W - 130.0f * t, W - 2.0f * t, text, H / 40.0f);
    };
    // The weighting mode is stored from 0 and shown from 1, so mode 0 reads "Weight Mode 1".
    const std::string line2 = mView.Weighting ? "Weight Mode " + std::to_string(mView.WeightingMode + 1)
                                                : std::string("No Weighting");
    net.GraphicDrawText(start(line1), 0.0f, line1, H / 40.0f, 0, 20);
    net.GraphicDrawText(start(line2), 20.0f * t, line2, H / 40.0f, 0, 20);
    // The counts grow to the left: the text ends inside the picture at any count.
    const std::optional<float> nT = mView.InitialCount;
    // With 25 data out of 40 the line reads "n/nt: 25/40"; without an initial count nothing
    // follows the slash.
    const std::string counts =
        "n/nt: " + std::to_string(mView.Data.ne) + "/" +
        (nT ? std::to_string(static_cast<int>(mOrvaneMain::RoundHalfEven(double(*nT), 0))) : std::string());
    net.GraphicDrawText(net.TextStartBefore(W - 120.0f * t, W - 2.0f * t, counts, H / 40.0f), 40.0f * t,
                        counts, H / 40.0f, 0, 20);
    if (mView.Symmetry)
      net.GraphicDrawText(W - 105.0f * t, 45.0f * t, "Virt. Symm.", H / 40.0f, 0, 20);
    net.GraphicGroupClosing();
  }
  progress(90);
  if (mView.Settings.Net.LateralProjection) {
    net.GraphicDrawText(W - 155.0f * u, 465.0f * u, "Lateral Projection", H / 40.0f, 0, 20);
    net.GraphicDrawText(0.23f * W, 55.0f * u, strLateralLeft, H / 25.0f, 0, 20);
    net.GraphicDrawText(W - 100.0f * u, 55.0f * u, strLateralRight, H / 25.0f, 0, 20);
  }
  progress(100);

  // Tendency colour scale and misfit histogram.
  if (mView.Settings.Stress.PlotHistogram) {
    // The colour scale comes only together with the histogram. If both tendencies are set, the
    // scale is named after the slip tendency, which also wins in DatumDrawColour.
    if (mView.SlipTendency || mView.DilationTendency) {
      net.GraphicGroupOpening(mView.SlipTendency ? "Slip Tendency color scale"
                                                  : "Dilation color scale");
      mNetColourScale::DrawRedToBlue(net, mFunctions, u, 1.0f,
                                     mView.SlipTendency ? "Slip Tendency" : "Dilation Tendency", H / 40.0f);
      net.GraphicGroupClosing();
    }
    net.GraphicGroupOpening("Misfit_histogram");
    if (mView.ShearHistoFunction)
      net.AngleHist(mView.Data.ne, mView.Data.DatumFunctionValue, mView.Data.DatumWeight,
                    "Function " + MisfitFunctionName(mView.Function), mView.Weighting);
    else
      net.AngleHist(mView.Data.ne, mView.Data.DatumMisfit, mView.Data.DatumWeight, "SlipDev ",
                    mView.Weighting);
    net.GraphicGroupClosing();
  }

  pic.AutoRedraw(false);
  for (auto* b : bars) {
    b->Value(0);
    b->Visible(false);
  }
  return boxColours;
}

// ---- Highlight of one datum -------------------------------------------------------------------------

void cShearDrawing::NetHighlightData(forms::PictureBox& pctNet, int HighlightedDataRow) {
  // A row outside the table has no datum. The table is indexed by grid row, so both ends are
  // checked before it is read.
  if (HighlightedDataRow < 0 ||
      static_cast<std::size_t>(HighlightedDataRow) >= mView.Data.GridRowDatum.size())
    return;
  const int a = mView.Data.GridRowDatum[static_cast<std::size_t>(HighlightedDataRow)];
  // Redrawing and symbol size are set before the next test, so they change even when no datum is
  // marked.
  pctNet.AutoRedraw(false);
  cStereonet& net = NetStereonet();
  net.SymbolSize(net.NetRadius() / 30.0f);
  if (mView.Exports.EPS || mView.Exports.DXF || a < 1 || a > mView.Data.ne) return;
  const auto k = static_cast<std::size_t>(a);
  const std::string& code = mView.Data.SenseCode[k];
  // A datum with one of these senses gets no mark at all, neither on the net nor on the Mohr
  // circle, because the method leaves here.
  for (const char* skip : {"BJ", "FJ", "XJ", "XA", "FA", "IA", "BA", "MA", "CD", ""})
    if (code == skip) return;
  // Both widths are raised for the highlight and set back from slots 8 and 10 once the arrows are
  // drawn.
  net.GreatCircle_LineWidth = 2;
  net.SlipArrow_LineWidth(2);
  const std::string& modelled = mView.Data.ModelledSenseCode[k];
  if (mView.Data.DatumType[k] < 8 && mView.Settings.Net.TangentLineation) {
    int type = 1;
    // The modelled shear goes first and the measured line second, so the red mark lies on top
    // where they meet.
    net.plotTangent(mView.Data.PlaneDip[k], mView.Data.PlaneDipDirection[k], mView.Data.ResolvedShearPlunge[k],
                    mView.Data.ResolvedShearAzimuth[k], modelled, type, mView.ModelledShearColor);
    type = 1;
    net.plotTangent(mView.Data.PlaneDip[k], mView.Data.PlaneDipDirection[k], mView.Data.LinePlunge[k],
                    mView.Data.LineAzimuth[k], code, type, kRed);
  }
  // The modelled arrow needs a known sense, and for type 4 one that starts with N, I, D or S. The
  // empty test stands first because the first character is read after it.
  if (!modelled.empty() && modelled != "XX" && mView.Data.DatumType[k] < 8 &&
      (mView.Data.DatumType[k] != 4 || modelled[0] == 'N' || modelled[0] == 'I' || modelled[0] == 'D' ||
       modelled[0] == 'S'))
    net.NetPlotData(1, mView.Data.PlaneDip[k], mView.Data.PlaneDipDirection[k],
                    mView.Data.ResolvedShearPlunge[k], mView.Data.ResolvedShearAzimuth[k], modelled,
                    mView.ModelledShearColor);
  net.NetPlotData(mView.FaultsAsNISDJoint ? 4 : mView.Data.DatumType[k], mView.Data.PlaneDip[k],
                  mView.Data.PlaneDipDirection[k], mView.Data.LinePlunge[k], mView.Data.LineAzimuth[k], code,
                  kRed);
  net.SlipArrow_LineWidth(mView.GraphicSingles(8));
  net.GreatCircle_LineWidth = mView.GraphicSingles(10);
  // Only axes that the plot itself shows are marked, by the same AxesShown test. The bar width
  // goes back to slot 12 afterwards.
  if (mView.Settings.Net.DisplayPBTaxes && !mView.FaultsAsNISDJoint && AxesShown(a)) {
    net.GraphicDrawWidth(2);
    net.SH_LineWidth(2);
    net.SymbolSize(net.NetRadius() / 30.0f);
    if (mView.Settings.Net.DisplayPaxis)
      net.PlotData("L", static_cast<float>(mView.Data.PAxisPlunge[k]),
                   static_cast<float>(mView.Data.PAxisAzimuth[k]), 4, kRed);
    if (mView.Settings.Net.DisplayBaxis)
      net.PlotData("L", static_cast<float>(mView.Data.BAxisPlunge[k]),
                   static_cast<float>(mView.Data.BAxisAzimuth[k]), 5, kRed);
    if (mView.Settings.Net.DisplayTaxis)
      net.PlotData("L", static_cast<float>(mView.Data.TAxisPlunge[k]),
                   static_cast<float>(mView.Data.TAxisAzimuth[k]), 6, kRed);
    if (mView.Settings.Net.DisplaySHmax)
      net.plotSH("max", static_cast<float>(mView.Data.SHmaxAzimuth[k]), kRed);
    if (mView.Settings.Net.DisplayShmin)
      net.plotSH("min", static_cast<float>(mView.Data.ShminAzimuth[k]), kRed);
    net.SH_LineWidth(mView.GraphicSingles(12));
  }
  if (mView.Settings.Net.DisplayFrohlichTriangle && mView.Data.DatumWeight[k] != 0)
    net.PlotFrohlich(static_cast<float>(mView.Data.PAxisPlunge[k]),
                     static_cast<float>(mView.Data.BAxisPlunge[k]),
                     static_cast<float>(mView.Data.TAxisPlunge[k]), kRed, false, true, false);
  // Takes the grid row, not the datum number, just as this method does.
  HighlightDataOnMohrCircle(HighlightedDataRow);
}

// ---- Read-out and picking ---------------------------------------------------------------------------

void cShearDrawing::NetCoordinates(float Xcoord, float Ycoord, float& Pl, float& Az) {
  // Uses the centre and radius kept by the last ShearDrawPlot, so the reading fits the net only
  // after that drawing.
  NetStereonet().LineOrientation(sngNetCx, sngNetCy, sngNetRadius, Xcoord, Ycoord, Pl, Az);
}

// Turns a picture position into a direction. Outside the circle, or with no radius yet, it returns
// false and leaves V as it was, so the caller has to test the result.
bool cShearDrawing::NetDirection(float Xcoord, float Ycoord, DirectionCosines& V) {
  if (sngNetRadius <= 0 || std::hypot(Xcoord - sngNetCx, Ycoord - sngNetCy) > sngNetRadius)
    return false;
  float p = 0, a = 0;
  NetCoordinates(Xcoord, Ycoord, p, a);
  mSub.cart(p, a, V);
  return true;
}

// Returns -1 to -3 for a principal stress axis, the grid row for a datum and 0 for nothing. A hit
// is also drawn: an axis by great circles, a datum by NetHighlightData.
int cShearDrawing::ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance) {
  DirectionCosines V{};
  if (!NetDirection(Xcoord, Ycoord, V)) return 0;
  const auto angleTo = [&](float pl, float az) {
    DirectionCosines v{};
    mSub.cart(pl, az, v);
    float g = 0;
    mSub.AngleVector(V, v, g);
    return std::fabs(g);
  };
  // The stress axes are tried before the data, with their own limit of 3 degrees in place of the
  // caller's, and the first one near enough wins over any closer datum.
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k);
    if (angleTo(mView.Tensor.SigmaPlunge[s], mView.Tensor.SigmaAzimuth[s]) >= 3.0f) continue;
    cStereonet& net = NetStereonet();
    forms::PictureBox* pct = mControls.Net;
    if (pct) pct->Surface().DrawStyle(vb::vbDot);
    net.GraphicDrawWidth(1.0f);
    net.GraphicDrawStyle(1);
    // Draws the circles lying 90 degrees from the two other axes. As principal axes are
    // perpendicular to each other, both circles pass through the axis under the cursor.
    for (int j = 1; j <= 3; ++j)
      if (j != k)
        net.DrawGreatCircle("L", mView.Tensor.SigmaPlunge[static_cast<std::size_t>(j)],
                            mView.Tensor.SigmaAzimuth[static_cast<std::size_t>(j)], kRed, 90);
    if (pct) pct->Surface().DrawStyle(vb::vbSolid);
    return -k;
  }
  float best = 90.0f;
  int found = 0;
  for (int i = 1; i <= mView.Data.ne; ++i) {
    const auto k = static_cast<std::size_t>(i);
    float d = 180.0f;
    if (mView.Data.DatumType[k] == 8) {
      // A line of 0/0 is passed over as holding no measurement, and so is a plane of 0/0 below.
      if (mView.Data.LinePlunge[k] == 0 && mView.Data.LineAzimuth[k] == 0) continue;
      d = angleTo(mView.Data.LinePlunge[k], mView.Data.LineAzimuth[k]);
    } else {
      if (!mView.Settings.Net.PlotData) continue;
      if (mView.Data.PlaneDip[k] == 0 && mView.Data.PlaneDipDirection[k] == 0) continue;
      DirectionCosines P{};
      mSub.cart(mView.Data.PlaneDip[k], mView.Data.PlaneDipDirection[k], P);
      // The plane's dip vector is replaced by its pole in place, so g is the angle from the cursor
      // to the pole.
      mSub.polevec(P, P);
      float g = 0;
      mSub.AngleVector(V, P, g);
      // A point on the plane is 90 degrees from its pole, so g = 85 means 5 degrees from the great
      // circle. With tangent lineations the distance to the pole itself counts.
      if (mView.Settings.Net.DisplayGreatCircles)
        d = std::min(d,
                     mView.Settings.Net.TangentLineation ? std::fabs(g) : std::fabs(90.0f - g));
      if (mView.Settings.Net.DisplayPoles) d = std::min(d, std::fabs(g));
      if (mView.Settings.Net.DisplayPBTaxes) {
        // A negative plunge or azimuth leaves the axis out, so the -1 of a missing axis does not
        // attract the cursor.
        const auto axis = [&](bool shown, int pl, int az) {
          if (shown && pl >= 0 && az >= 0)
            d = std::min(d, angleTo(static_cast<float>(pl), static_cast<float>(az)));
        };
        axis(mView.Settings.Net.DisplayPaxis, mView.Data.PAxisPlunge[k], mView.Data.PAxisAzimuth[k]);
        axis(mView.Settings.Net.DisplayBaxis, mView.Data.BAxisPlunge[k], mView.Data.BAxisAzimuth[k]);
        axis(mView.Settings.Net.DisplayTaxis, mView.Data.TAxisPlunge[k], mView.Data.TAxisAzimuth[k]);
      }
    }
    // Both tests are strict: with a limit of 5, distances of 4 and 4 keep the earlier datum, and a
    // distance of 5 is refused.
    if (d < TresholdDistance && d < best) {
      best = d;
      found = i;
    }
  }
  if (found == 0) return 0;
  const int row = mView.Data.DatumGridRow[static_cast<std::size_t>(found)];
  if (forms::PictureBox* pct = mControls.Net) NetHighlightData(*pct, row);
  return row;
}

// ---- Stress arrows and Frohlich triangle ------------------------------------------------------------

void cShearDrawing::DrawStressArrowsOnNet() {
  // Draws on the net that ShearDrawPlot prepared, using the magnitudes and tensor type it left in
  // the members; that method has to run first.
  if (!mView.Settings.Stress.DrawStressArrows) return;
  forms::PictureBox* pct = mControls.Net;
  if (!pct) return;
  cStereonet& net = NetStereonet();
  pct->AutoRedraw(true);
  if (!mView.Settings.Net.LateralProjection) {
    net.DrawStressArrowsLund(mView.StressSHmax, mView.StressShmin, sngS1M, sngS2M, sngS3M, false,
                             intTensorType, kBlue, sngSCM, false);
  } else {
    // For the side view the directions are worked out anew from the three axes and R, and the two
    // lateral azimuths replace SHmax and Shmin in the calls below.
    net.SHLateralProjection(mView.Tensor.SigmaPlunge[1], mView.Tensor.SigmaAzimuth[1], mView.Tensor.SigmaPlunge[2],
                            mView.Tensor.SigmaAzimuth[2], mView.Tensor.SigmaPlunge[3], mView.Tensor.SigmaAzimuth[3],
                            stress_text::Ratio(mView.Tensor.Given.R), sngSHmaxLateral, sngShminLateral);
    const float rPrime = mView.Tensor.Given.RPrime.ShownValue();
    // The order in which the magnitudes are passed follows the direction of view chosen in
    // ShearDrawPlot: S2, S1, S3 below 1.5 and S1, S3, S2 from there on.
    if (rPrime < 1.5f)
      net.DrawStressArrowsLund(sngSHmaxLateral, sngShminLateral, sngS2M, sngS1M, sngS3M, false,
                               intTensorType, kBlue, sngSCM, false);
    else
      net.DrawStressArrowsLund(sngSHmaxLateral, sngShminLateral, sngS1M, sngS3M, sngS2M, false,
                               intTensorType, kBlue, sngSCM, false);
  }
  pct->AutoRedraw(false);
}

// Draws the triangle on the picture of the main net, then the data and the tensor over it. It
// relies on the drawer having been set up by ShearDrawPlot.
void cShearDrawing::DrawFrohlich() {
  if (!mView.Settings.Net.DisplayFrohlichTriangle) return;
  forms::PictureBox* pct = mControls.Net;
  if (!pct) return;
  cStereonet& net = NetStereonet();
  net.GraphicGroupOpening("Frohlich_Trigangle");
  pct->AutoRedraw(true);
  net.DrawFrohlichTriangle();
  if (mView.Settings.Net.PlotData) {
    for (int i = 1; i <= mView.Data.ne; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // Starts from the datum's own colour and lets a tendency replace it. The triangle colouring
      // and the palette switch are passed on to PlotFrohlich as flags, not resolved here as
      // DatumDrawColour does.
      int colour = mView.Data.DatumColor[k];
      if (mView.SlipTendency)
        colour = mFunctions.SlipTendencyColor(mView.Data.DatumSlipTendency[k]);
      else if (mView.DilationTendency)
        colour = mFunctions.SlipTendencyColor(mView.Data.DatumDilationTendency[k]);
      // Data of weight 0 get no point, in keeping with the net.
      if (mView.Data.DatumWeight[k] == 0) continue;
      net.PlotFrohlich(
          static_cast<float>(mView.Data.PAxisPlunge[k]), static_cast<float>(mView.Data.BAxisPlunge[k]),
          static_cast<float>(mView.Data.TAxisPlunge[k]), colour,
          mView.Settings.Subsets.ColorByFrohlich, mView.Settings.Net.DataColorPalette, false);
    }
  }
  // With nothing selected no tensor of the selection is placed in the triangle.
  if (mView.Data.nSelectedData > 0)
    net.PlotFrohlich(mView.Tensor.SigmaPlunge[1], mView.Tensor.SigmaPlunge[2], mView.Tensor.SigmaPlunge[3], 0, true,
                     false, true);
  pct->AutoRedraw(false);
  net.GraphicGroupClosing();
}
