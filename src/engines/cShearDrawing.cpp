// The optimisation result net: set-up, background roses, resolved shear, data, kinematic and
// stress axes, insert, stress symbol, legends, texts, tendency scale and misfit histogram; the
// highlight of one datum, the read-out and picking on the net, the stress arrows and the
// Frohlich triangle.
#include "engines/cShearDrawing.h"
#include "engines/NetCrowding.h"
#include "engines/ShearLabels.h"

#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TextBox.h"

#include <cmath>

namespace pg = ProcessingGridColumns;

namespace {

constexpr int kRed = 0xFF;
constexpr int kBlue = 0xFF0000;

}  // namespace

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
  return k < mState.DatumId.size() ? mState.DatumId[k] : std::string();
}

// The kinematic axes of a datum are shown for unactivated and neoformed data (activation 0 or
// 1), or for every datum with "use all structures" on; never for an undefined regime.
bool cShearDrawing::AxesShown(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return mState.DatumWeight[k] != 0.0f &&
         (mState.ActivationCode[k] == 0 || mState.ActivationCode[k] == 1 ||
          mState.Settings().Net.UseAllData) &&
         mState.RegimeClass[k] != "U";
}

int cShearDrawing::DatumDrawColour(int i) {
  const auto k = static_cast<std::size_t>(i);
  if (mState.SlipTendency) return mState.oFunctions.SlipTendencyColor(mState.DatumSlipTendency[k]);
  if (mState.DilationTendency)
    return mState.oFunctions.SlipTendencyColor(mState.DatumDilationTendency[k]);
  if (mState.Settings().Subsets.ColorByFrohlich) {
    if (mState.PAxisPlunge[k] == -1 || mState.BAxisPlunge[k] == -1 || mState.TAxisPlunge[k] == -1)
      return 0;
    const auto part = [this](int pl) {
      const double s = std::sin(mState.oFunctions.RAD(static_cast<float>(pl)));
      return static_cast<float>(1.0 - s * s);
    };
    int colour = 0;
    cStereonet::FrohlichColor(part(mState.PAxisPlunge[k]), part(mState.BAxisPlunge[k]),
                              part(mState.TAxisPlunge[k]), colour);
    return colour;
  }
  return mState.Settings().Net.DataColorPalette ? mState.DatumColor[k] : 0;
}

// ---- Picture set-up ---------------------------------------------------------------------------------

void cShearDrawing::InitialiseShearPicture(forms::PictureBox& pctNet, bool bInsert) {
  ::Picture& pic = pctNet.Surface();
  if (!mState.mExports.Any()) {
    pic.AutoRedraw(true);
    pctNet.BackColor(
        static_cast<forms::Color>(mState.GraphicBooleans(0) ? mState.GraphicLongs(0) : 0xFFFFFF));
    pic.ScaleMode(vb::vbPixels);
  }
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight();
  sngNetCx = W == H ? W / 2.0f : W / 2.0f + W * 0.1f;
  sngNetCy = H / 2.0f;
  cStereonet& d = bInsert ? InsertStereonet() : NetStereonet();
  sngNetRadius = bInsert ? sngNetCy * 0.85f : 0.74f * std::min(sngNetCx, sngNetCy);
  d.TransferPicture(&pic);
  d.NetCx(sngNetCx);
  d.NetCy(sngNetCy);
  d.NetRadius(sngNetRadius);
  d.MagneticDeclination(mState.Settings().Net.Declination);
  d.Hemisphere(mState.Settings().Net.Hemisphere);
  d.PROJECTION(mState.Settings().Net.PROJECTION);
  d.DisplayMagNorth(mState.Settings().Net.DisplayMagNorth);
  d.S1ArrowColor(mState.Settings().Stress.S1ArrowColor);
  d.S2ArrowColor(mState.Settings().Stress.S2ArrowColor);
  d.S3ArrowColor(mState.Settings().Stress.S3ArrowColor);
  d.DefaultColor(mState.Settings().Stress.DefaultColor);
  d.RoseProjection(mState.Settings().Rose.RoseProjection);
  d.RoseType(mState.Settings().Rose.RoseType);
  d.RoseMovingAverageWeighting(mState.Settings().Rose.RoseMovingAverageWeighting);
  d.RoseBinSize(mState.Settings().Rose.RoseBinSize);
  d.RoseAperture(mState.Settings().Rose.RoseAperture);
  d.RoseWeightingFactor(mState.Settings().Rose.RoseWeightingFactor);
  d.Insert(bInsert);
  d.DisplayTextSize(mState.Settings().Net.DisplayTextSize);
  d.ColorByFrohlich(mState.Settings().Subsets.ColorByFrohlich);
  d.FrohlichBackColor(mState.Settings().Net.FrohlichBackColor);
  for (int k = 0; k <= 31; ++k) {
    d.GraphicBooleans(k, mState.GraphicBooleans(k) ? -1 : 0);
    d.GraphicIntegers(k, mState.GraphicIntegers(k));
    d.GraphicSingles(k, mState.GraphicSingles(k));
    d.GraphicLongs(k, mState.GraphicLongs(k));
  }
  d.InitialiseNetGraphic();
  if (!bInsert) {
    if (pctNet.Height() > 0) d.PCTHeightScale(5400.0f / static_cast<float>(pctNet.Height()));
    d.SlipTendency(mState.SlipTendency);
    d.DilationTendency(mState.DilationTendency);
    d.DrawNet(true, mState.Settings().Net.NetGrid, mState.Settings().Net.NetGridColor);
  }
  d.SymbolSize(d.NetRadius() * 8.0f / 200.0f);
}

// ---- The result net ---------------------------------------------------------------------------------

std::optional<ShearBoxColours> cShearDrawing::ShearDrawPlot() {
  mStopped = false;
  std::optional<ShearBoxColours> boxColours;
  forms::PictureBox* pct = mControls.Net;
  if (!pct) return boxColours;
  cStereonet& net = NetStereonet();
  cStereonet& ins = InsertStereonet();
  for (cStereonet* d : {&net, &ins}) {
    d->SetExports(mState.mExports);
  }
  ins.Insert(true);
  net.FilePathName(mState.FilePathName);
  net.GraphicFileName(mState.GraphicFileName);
  ins.GraphicFileName(mState.GraphicFileName);

  if (mState.Settings().Net.LateralProjection) {
    const float rPrime = mState.Given.RPrime.ShownValue();
    const float az = rPrime < 1.5f ? mState.StressShmin : mState.StressSHmax;
    const auto whole = [](double v) { return static_cast<int>(mOrvaneMain::RoundHalfEven(v)); };
    net.LateralProjection(true);
    net.RotationData(90, 0, whole(90.0 - az), 1);
    net.RotationData(0, 90, -90, 2);
    net.RotationData(0, 90, 90, 3);
    net.RotationData(90, 0, whole(az - 90.0), 4);
    strLateralRight = "N" + mOrvaneMain::SingleToLocaleString(az) + "°E";
    strLateralLeft = "N" + mOrvaneMain::SingleToLocaleString(az + 180.0f) + "°E";
  } else {
    net.LateralProjection(false);
  }

  const ShearProgressBars& bars = mControls.Bars;
  for (auto* b : bars) {
    b->Visible(true);
    b->Min(0);
    if (mState.ne > 0) b->Max(static_cast<float>(mState.ne));
  }
  const auto progress = [&](float v) {
    for (auto* b : bars) b->Value(v);
  };

  InitialiseShearPicture(*pct, false);
  ::Picture& pic = pct->Surface();
  const auto border = [&] {
    net.GraphicLineColor(mState.GraphicLongs(3));
    net.GraphicDrawWidth(mState.GraphicSingles(3));
    net.DrawNetBorder(true, false);
  };
  if (mState.ne == 0) {
    border();
    pic.AutoRedraw(false);
    for (auto* b : bars) {
      b->Value(0);
      b->Visible(false);
    }
    return boxColours;
  }

  // Background roses.
  if (!mState.Settings().Net.LateralProjection) {
    float freqMax = 1.0f;
    const auto planeRose = [&] {
      net.GraphicGroupOpening("RoseBG_plane-strike");
      freqMax = 1.0f;
      net.DrawRose(mState.ne, mState.PlaneStrike, mState.DatumWeight,
                   mState.Settings().Rose.NetRoseColor, false, 1, freqMax);
      net.GraphicGroupClosing();
    };
    if (mState.Settings().Rose.NetRoseOrder == 2 && mState.ne >= 1 &&
        mState.Settings().Rose.NetRoseBG)
      planeRose();
    const int lineaments = static_cast<int>(mOrvaneMain::RoundHalfEven(mState.nLineaments));
    if (lineaments > 0 && mState.Settings().Rose.NetRoseLineament &&
        static_cast<int>(mState.LineamentAzimuth.size()) > lineaments) {
      net.GraphicGroupOpening("RoseBG_lineaments");
      freqMax = 1.0f;
      net.DrawRose(lineaments, mState.LineamentAzimuth, mState.LineamentLength,
                   mState.Settings().Rose.NetRoseLineamentColor, false, 1, freqMax);
      net.GraphicGroupClosing();
    }
    if (mState.Settings().Rose.NetRoseOrder == 1 && mState.ne >= 1 &&
        mState.Settings().Rose.NetRoseBG)
      planeRose();
  }
  border();

  // Resolved shear.
  // The loops over the data report to the progress set, each its share of the drawing.
  const auto going = [&](EveryHundredth& part, int i) {
    mStopped = mStopped || !part(i);
    return !mStopped;
  };
  const bool shear = mState.PlotShear, data = mState.Settings().Net.PlotData;
  // On the screen the symbols of a crowded net shrink so that each kind (the resolved shear among
  // them) keeps its part of the disc, the slip arrows and the SHmax and Shmin bars theirs, and its
  // great circles take a light tint counted on the data alone; an export keeps the stored sizes.
  const bool screen = !mState.mExports.Any();
  const NetDisplaySettings& shownNet = mState.Settings().Net;
  int drawn = 0, axesDrawn = 0;
  for (int i = 1; i <= mState.ne; ++i) {
    drawn += mState.DatumWeight[static_cast<std::size_t>(i)] != 0 ? 1 : 0;
    axesDrawn += AxesShown(i) ? 1 : 0;
  }
  const int kinds = net_crowding::InkKinds(shownNet) + (shear ? 1 : 0);
  const float storedSymbol = net.SymbolSize();
  const auto symbolSize = [&](int count) {
    return screen ? net_crowding::CrowdedSymbolSize(storedSymbol, net.NetRadius(), count, kinds) : storedSymbol;
  };
  if (screen) net_crowding::BoundSlipArrows(net, mState.Settings().Graphics, drawn, kinds);
  const double shearEnd = shear ? (data ? 0.3 : 0.8) : 0.0, dataEnd = data ? 0.8 : shearEnd;
  if (mState.PlotShear) {
    net.GraphicGroupOpening("Resolved_shear");
    net.GraphicDrawWidth(0.75f);
    EveryHundredth part(mProgress, mState.ne, 0.0, shearEnd);
    for (int i = 1; i <= mState.ne && going(part, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      progress(static_cast<float>(i));
      if (mState.DatumWeight[k] == 0 || mState.DatumType[k] == 8 || mState.FractureTypeCode[k] == 0)
        continue;
      std::string sense = mState.ModelledSenseCode[k];
      if (mState.Settings().Net.TangentLineation) {
        int type = 1;
        net.plotTangent(mState.PlaneDip[k], mState.PlaneDipDirection[k],
                        mState.ResolvedShearPlunge[k], mState.ResolvedShearAzimuth[k], sense, type,
                        mState.ModelledShearColor);
        continue;
      }
      net.GraphicComment("Resolved shear stress: " + DatumIdentifier(i) + " " +
                         mOrvaneMain::SingleToLocaleString(mState.ResolvedShearPlunge[k]) + "/" +
                         mOrvaneMain::SingleToLocaleString(mState.ResolvedShearAzimuth[k]));
      const std::string& code = mState.SenseCode[k];
      const bool shearJoint = !code.empty() && code.back() == 'J' &&
                              (code[0] == 'N' || code[0] == 'I' || code[0] == 'D' || code[0] == 'S');
      if (mState.DatumType[k] != 4 || shearJoint) {
        int symbol = 3;
        net.plotStriae(mState.PlaneDip[k], mState.PlaneDipDirection[k],
                       mState.ResolvedShearPlunge[k], mState.ResolvedShearAzimuth[k], sense, symbol,
                       mState.ModelledShearColor);
      }
    }
    net.GraphicGroupClosing();
  }

  // Data.
  if (mState.Settings().Net.PlotData && !mStopped) {
    net.GraphicGroupOpening(mState.Settings().Net.TangentLineation ? "Tangent_lineations"
                                                                   : "Angelier_Plot");
    net.SymbolSize(symbolSize(drawn));
    // The great circles of a crowded net are drawn first, in a light tint of each datum's colour
    // that lightens as they crowd further, below the poles, slip arrows and axes.
    float crowding = 0.0f;
    if (screen && !shownNet.TangentLineation && shownNet.DisplayGreatCircles)
      crowding = net_crowding::Crowding(drawn, mState.GraphicSingles(10));
    const bool tinted = crowding > 1.0f;
    if (tinted) {
      net.NetDisplayPoles(false);
      net.NetDisplayGreatCircles(true);
      net.NetDisplaySlipDirections(false);
      for (int i = 1; i <= mState.ne; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (mState.DatumWeight[k] == 0) continue;
        const std::string& sense = mState.SenseCode[k];
        if (sense == "CD" || (!sense.empty() && sense.back() == 'A')) continue;
        net.NetPlotData(mState.GetFaultsAsNISDJoint() ? 4 : mState.DatumType[k], mState.PlaneDip[k],
                        mState.PlaneDipDirection[k], mState.LinePlunge[k], mState.LineAzimuth[k], sense,
                        net_crowding::Tint(DatumDrawColour(i), crowding));
      }
    }
    net.NetDisplayPoles(shownNet.DisplayPoles);
    net.NetDisplayGreatCircles(shownNet.DisplayGreatCircles && !tinted);
    net.NetDisplaySlipDirections(shownNet.DisplaySlipDirections);
    EveryHundredth part(mProgress, mState.ne, shearEnd, dataEnd);
    for (int i = 1; i <= mState.ne && going(part, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      progress(static_cast<float>(i));
      if (mState.DatumWeight[k] == 0) continue;
      const int colour = DatumDrawColour(i);
      const std::string id = DatumIdentifier(i);
      if (mState.DatumType[k] < 8 && mState.Settings().Net.TangentLineation) {
        net.GraphicGroupOpening("TL_" + id);
        int type = 1;
        net.plotTangent(mState.PlaneDip[k], mState.PlaneDipDirection[k], mState.LinePlunge[k],
                        mState.LineAzimuth[k],
                        mState.GetFaultsAsNISDJoint() ? std::string("XX") : mState.SenseCode[k],
                        type, colour);
      } else {
        net.GraphicGroupOpening("AP_" + id);
        net.NetPlotData(mState.GetFaultsAsNISDJoint() ? 4 : mState.DatumType[k], mState.PlaneDip[k],
                        mState.PlaneDipDirection[k], mState.LinePlunge[k], mState.LineAzimuth[k],
                        mState.SenseCode[k], colour);
      }
      net.GraphicGroupClosing();
    }
    net.GraphicGroupClosing();
  }

  // Kinematic and horizontal-stress axes of the data.
  if (mState.Settings().Net.DisplayPBTaxes && !mState.GetFaultsAsNISDJoint() && !mStopped) {
    net.GraphicGroupOpening("PBT_axes");
    pic.FillStyle(1);
    net.GraphicDrawWidth(mState.GraphicSingles(7));
    net.SymbolSize(symbolSize(axesDrawn));
    EveryHundredth axesPart(mProgress, mState.ne, dataEnd, (dataEnd + 1.0) / 2.0);
    for (int i = 1; i <= mState.ne && going(axesPart, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!AxesShown(i)) continue;
      progress(static_cast<float>(i));
      net.GraphicGroupOpening("PBT_" + DatumIdentifier(i));
      const struct {
        bool shown;
        const char* suffix;
        int pl, az, type;
      } axes[] = {{mState.Settings().Net.DisplayPaxis, "_p-axis", mState.PAxisPlunge[k],
                   mState.PAxisAzimuth[k], 4},
                  {mState.Settings().Net.DisplayBaxis, "_b-axis", mState.BAxisPlunge[k],
                   mState.BAxisAzimuth[k], 5},
                  {mState.Settings().Net.DisplayTaxis, "_t-axis", mState.TAxisPlunge[k],
                   mState.TAxisAzimuth[k], 6}};
      for (const auto& a : axes) {
        net.ObjectID(net.GroupID() + a.suffix);
        if (a.shown)
          net.PlotData("L", static_cast<float>(a.pl), static_cast<float>(a.az), a.type,
                       mState.GraphicLongs(7));
      }
      net.GraphicGroupClosing();
    }
    net.GraphicGroupClosing();
    net.GraphicGroupOpening("SH_axes");
    // The bars of a crowded net keep within their share of the ring, each bar counted at both
    // its ends.
    if (screen)
      net_crowding::BoundShBars(net, mState.Settings().Graphics,
                                2 * axesDrawn * ((shownNet.DisplaySHmax ? 1 : 0) + (shownNet.DisplayShmin ? 1 : 0)));
    EveryHundredth shPart(mProgress, mState.ne, (dataEnd + 1.0) / 2.0, 1.0);
    for (int i = 1; i <= mState.ne && going(shPart, i); ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!AxesShown(i)) continue;
      progress(static_cast<float>(i));
      net.GraphicGroupOpening("SH-" + DatumIdentifier(i));
      const int colour = DatumDrawColour(i);
      if (mState.Settings().Net.DisplaySHmax)
        net.plotSH("max", static_cast<float>(mState.SHmaxAzimuth[k]), colour);
      if (mState.Settings().Net.DisplayShmin)
        net.plotSH("min", static_cast<float>(mState.ShminAzimuth[k]), colour);
      net.GraphicGroupClosing();
    }
    if (screen) net_crowding::RestoreShBars(net, mState.Settings().Graphics);
    pic.DrawWidth(1);
    net.GraphicGroupClosing();
  }
  net.SymbolSize(storedSymbol);
  for (auto* b : bars) {
    b->Max(100);
    b->Value(0);
  }

  // Principal stress axes.
  if (mState.Settings().Stress.DrawStressAxis) {
    net.GraphicGroupOpening("Stress_axes");
    for (std::size_t k = 1; k <= 3; ++k)
      net.PlotData("L", mState.SigmaPlunge[k], mState.SigmaAzimuth[k], 6 + static_cast<int>(k), 0);
    net.GraphicGroupClosing();
  }
  progress(10);
  std::string tensorName;
  cStereonet::StressTensorType(mState.SigmaPlunge[1], mState.SigmaPlunge[2], mState.SigmaPlunge[3],
                               mState.sngR, sngS1M, sngS2M, sngS3M, intTensorType, tensorName);
  progress(20);

  // Insert.
  const bool rPrimeValid = mState.Given.RPrime.Shown();
  const float rPrime = mState.Given.RPrime.ShownValue();
  if (forms::PictureBox* insert = mControls.Insert) {
    InitialiseShearPicture(*insert, true);
    if (insert->Height() > 0) ins.PCTHeightScale(2000.0f / static_cast<float>(insert->Height()));
    ins.GraphicGroupOpening("Stress_symbol");
    if (mState.Settings().Stress.InsertStressSymbol == 1) {
      ins.DrawStressSymbol(mState.StressSHmax, mState.StressShmin, sngS1M, sngS2M, sngS3M, true,
                           intTensorType, kBlue, sngSCM, true);
    } else if (mState.Settings().Stress.InsertStressSymbol == 2) {
      ins.DrawFocalMechanism(mState.SigmaPlunge, mState.SigmaAzimuth, true);
    } else if (mState.Settings().Stress.InsertStressSymbol >= 3 &&
               mState.Settings().Stress.InsertStressSymbol <= 5 && rPrimeValid) {
      ins.DrawStressSH(mState.Settings().Stress.InsertStressSymbol, mState.StressSHmax, rPrime,
                       true);
    }
    ins.GraphicGroupClosing();
  }
  progress(30);
  sngNetCx = net.NetCx();
  sngNetCy = net.NetCy();
  sngNetRadius = net.NetRadius();
  progress(40);

  // R' box colours.
  if (rPrimeValid) {
    if (mState.Settings().Stress.DefaultColor)
      boxColours = ShearBoxColours{
          static_cast<unsigned>(mState.oFunctions.RprimeColor(rPrime)),
          rPrime * 100.0f < 75.0f || rPrime * 100.0f > 225.0f ? 0xFFFFFFu : 0u};
    else
      boxColours = ShearBoxColours{static_cast<unsigned>(mState.oFunctions.RprimeGrey(rPrime)),
                                   rPrime * 100.0f < 150.0f ? 0xFFFFFFu : 0u};
  }
  progress(50);

  // Subset legend and stress symbol.
  if (mState.Settings().Stress.DrawStressSymbol) {
    if (mState.Settings().Net.DrawSubsetlegend) {
      net.GraphicGroupOpening("Subset_legend");
      if (mState.Link)
        mState.Link->DrawSubsetlegend(*pct, mState.Settings().Stress.DrawAxisLegend  ? 32
                                            : mState.Settings().Stress.PlotHistogram ? 60
                                                                                     : 100);
      net.GraphicGroupClosing();
    }
    net.GraphicGroupOpening("Stress_symbol");
    pic.DrawWidth(1);
    net.LateralProjection(false);
    net.DrawStressSymbol(mState.StressSHmax, mState.StressShmin, sngS1M, sngS2M, sngS3M, true,
                         intTensorType, kBlue, sngSCM, false);
    net.LateralProjection(mState.Settings().Net.LateralProjection);
    net.GraphicGroupClosing();
  }
  progress(60);

  // Stress-axis legend.
  if (mState.Settings().Stress.DrawAxisLegend) {
    net.GraphicGroupOpening("Stress-axis_legend");
    net.DrawStressAxisLegend(FunctionInfo(mState.OptimFct).name, mState.Settings().Net.LegendFull,
                             mState.bFocalMechanisms, mState.Value(), mState.mShownTexts.FunctionMean,
                             mState.mShownTexts.Quality[QualitySlot(ShearQRLabel::QRw)],
                             mState.mShownTexts.Quality[QualitySlot(ShearQRLabel::QRt)]);
    net.GraphicGroupClosing();
  }
  progress(70);

  // Title, details and lateral labels.
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight(), u = H / 490.0f;
  if (mState.Settings().Net.DisplayTitle) {
    net.ObjectID("Diagram_title");
    net.GraphicDrawText(W - 485.0f * u, 0.0f, "R. Optim. " + MisfitFunctionName(mState.OptimFct),
                        H / 30.0f, 0, 20);
  }
  progress(80);
  if (mState.Settings().Net.DisplayDetails) {
    net.GraphicGroupOpening("Diagram_details");
    std::string line1 = mState.Settings().Net.PROJECTION ? "Wulf" : "Schmidt";
    line1 += mState.Settings().Net.LateralProjection
                 ? " Lateral"
                 : (mState.Settings().Net.Hemisphere ? " Upper" : " Lower");
    // The lines keep the spacing of their text at every size of the picture.
    // On screen each line ends inside the picture.
    const float t = net.TextUnit(u);
    const auto start = [&](const std::string& text) {
      return mState.mExports.Any() ? W - 130.0f * u : net.TextStartBefore(W - 130.0f * t, W - 2.0f * t, text, H / 40.0f);
    };
    const std::string line2 = mState.WeightingOn() ? "Weight Mode " + std::to_string(mState.WeightingModeInForce() + 1)
                                                : std::string("No Weighting");
    net.GraphicDrawText(start(line1), 0.0f, line1, H / 40.0f, 0, 20);
    net.GraphicDrawText(start(line2), 20.0f * t, line2, H / 40.0f, 0, 20);
    // The counts grow to the left: the text ends inside the picture at any count.
    const std::optional<float> nT = mState.InitialCount();
    const std::string counts =
        "n/nt: " + std::to_string(mState.ne) + "/" +
        (nT ? std::to_string(static_cast<int>(mOrvaneMain::RoundHalfEven(double(*nT), 0))) : std::string());
    net.GraphicDrawText(net.TextStartBefore(W - 120.0f * t, W - 2.0f * t, counts, H / 40.0f), 40.0f * t,
                        counts, H / 40.0f, 0, 20);
    if (mState.bSymmetry)
      net.GraphicDrawText(W - 105.0f * t, 45.0f * t, "Virt. Symm.", H / 40.0f, 0, 20);
    net.GraphicGroupClosing();
  }
  progress(90);
  if (mState.Settings().Net.LateralProjection) {
    net.GraphicDrawText(W - 155.0f * u, 465.0f * u, "Lateral Projection", H / 40.0f, 0, 20);
    net.GraphicDrawText(0.23f * W, 55.0f * u, strLateralLeft, H / 25.0f, 0, 20);
    net.GraphicDrawText(W - 100.0f * u, 55.0f * u, strLateralRight, H / 25.0f, 0, 20);
  }
  progress(100);

  // Tendency colour scale and misfit histogram.
  if (mState.Settings().Stress.PlotHistogram) {
    if (mState.SlipTendency || mState.DilationTendency) {
      net.GraphicGroupOpening(mState.SlipTendency ? "Slip Tendency color scale"
                                                  : "Dilation color scale");
      net.GraphicDrawWidth(1.0f);
      for (int k = 0; k <= 150; ++k) {
        const int c = mState.oFunctions.RedToBlueColor(static_cast<float>(k) / 150.0f);
        net.ObjectID(mState.oFunctions.strRedToBlueColorRGB);
        net.GraphicLineColor(c);
        net.GraphicDrawLine(15.0f * u, (320.0f + k) * u, 35.0f * u, (320.0f + k) * u);
      }
      net.GraphicLineColor(0);
      net.GraphicGroupOpening("Frame");
      net.ObjectID("Frame-Border");
      const std::array<float, 5> fx{0, 15.0f * u, 35.0f * u, 35.0f * u, 15.0f * u};
      const std::array<float, 5> fy{0, 320.0f * u, 320.0f * u, 470.0f * u, 470.0f * u};
      net.GraphicDrawPolyLine(fx, fy, 4, 1, true);
      net.GraphicDrawText(15.0f * u, 290.0f * u,
                          mState.SlipTendency ? "Slip Tendency" : "Dilation Tendency", H / 40.0f, 0,
                          20);
      for (int k = 0; k <= 150; k += 30) {
        const std::string p =
            std::to_string(static_cast<int>(mOrvaneMain::RoundHalfEven(k / 1.5))) + "%";
        net.ObjectID("Frame-tick-" + p);
        net.GraphicDrawLine(35.0f * u, (320.0f + k) * u, 40.0f * u, (320.0f + k) * u);
        net.GraphicDrawText(45.0f * u, (310.0f + k) * u, p, H / 40.0f, 0, 20);
      }
      net.GraphicGroupClosing();
      net.GraphicGroupClosing();
    }
    net.GraphicGroupOpening("Misfit_histogram");
    if (mState.ShearHistoFunction)
      net.AngleHist(mState.ne, mState.DatumFunctionValue, mState.DatumWeight,
                    "Function " + MisfitFunctionName(mState.OptimFct), mState.WeightingOn());
    else
      net.AngleHist(mState.ne, mState.DatumMisfit, mState.DatumWeight, "SlipDev ",
                    mState.WeightingOn());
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
  if (HighlightedDataRow < 0 ||
      static_cast<std::size_t>(HighlightedDataRow) >= mState.GridRowDatum.size())
    return;
  const int a = mState.GridRowDatum[static_cast<std::size_t>(HighlightedDataRow)];
  pctNet.AutoRedraw(false);
  cStereonet& net = NetStereonet();
  net.SymbolSize(net.NetRadius() / 30.0f);
  if (mState.mExports.EPS || mState.mExports.DXF || a < 1 || a > mState.ne) return;
  const auto k = static_cast<std::size_t>(a);
  const std::string& code = mState.SenseCode[k];
  for (const char* skip : {"BJ", "FJ", "XJ", "XA", "FA", "IA", "BA", "MA", "CD", ""})
    if (code == skip) return;
  net.GreatCircle_LineWidth = 2;
  net.SlipArrow_LineWidth(2);
  const std::string& modelled = mState.ModelledSenseCode[k];
  if (mState.DatumType[k] < 8 && mState.Settings().Net.TangentLineation) {
    int type = 1;
    net.plotTangent(mState.PlaneDip[k], mState.PlaneDipDirection[k], mState.ResolvedShearPlunge[k],
                    mState.ResolvedShearAzimuth[k], modelled, type, mState.ModelledShearColor);
    type = 1;
    net.plotTangent(mState.PlaneDip[k], mState.PlaneDipDirection[k], mState.LinePlunge[k],
                    mState.LineAzimuth[k], code, type, kRed);
  }
  if (!modelled.empty() && modelled != "XX" && mState.DatumType[k] < 8 &&
      (mState.DatumType[k] != 4 || modelled[0] == 'N' || modelled[0] == 'I' || modelled[0] == 'D' ||
       modelled[0] == 'S'))
    net.NetPlotData(1, mState.PlaneDip[k], mState.PlaneDipDirection[k],
                    mState.ResolvedShearPlunge[k], mState.ResolvedShearAzimuth[k], modelled,
                    mState.ModelledShearColor);
  net.NetPlotData(mState.GetFaultsAsNISDJoint() ? 4 : mState.DatumType[k], mState.PlaneDip[k],
                  mState.PlaneDipDirection[k], mState.LinePlunge[k], mState.LineAzimuth[k], code,
                  kRed);
  net.SlipArrow_LineWidth(mState.GraphicSingles(8));
  net.GreatCircle_LineWidth = mState.GraphicSingles(10);
  if (mState.Settings().Net.DisplayPBTaxes && !mState.GetFaultsAsNISDJoint() && AxesShown(a)) {
    net.GraphicDrawWidth(2);
    net.SH_LineWidth(2);
    net.SymbolSize(net.NetRadius() / 30.0f);
    if (mState.Settings().Net.DisplayPaxis)
      net.PlotData("L", static_cast<float>(mState.PAxisPlunge[k]),
                   static_cast<float>(mState.PAxisAzimuth[k]), 4, kRed);
    if (mState.Settings().Net.DisplayBaxis)
      net.PlotData("L", static_cast<float>(mState.BAxisPlunge[k]),
                   static_cast<float>(mState.BAxisAzimuth[k]), 5, kRed);
    if (mState.Settings().Net.DisplayTaxis)
      net.PlotData("L", static_cast<float>(mState.TAxisPlunge[k]),
                   static_cast<float>(mState.TAxisAzimuth[k]), 6, kRed);
    if (mState.Settings().Net.DisplaySHmax)
      net.plotSH("max", static_cast<float>(mState.SHmaxAzimuth[k]), kRed);
    if (mState.Settings().Net.DisplayShmin)
      net.plotSH("min", static_cast<float>(mState.ShminAzimuth[k]), kRed);
    net.SH_LineWidth(mState.GraphicSingles(12));
  }
  if (mState.Settings().Net.DisplayFrohlichTriangle && mState.DatumWeight[k] != 0)
    net.PlotFrohlich(static_cast<float>(mState.PAxisPlunge[k]),
                     static_cast<float>(mState.BAxisPlunge[k]),
                     static_cast<float>(mState.TAxisPlunge[k]), kRed, false, true, false);
  HighlightDataOnMohrCircle(HighlightedDataRow);
}

// ---- Read-out and picking ---------------------------------------------------------------------------

void cShearDrawing::NetCoordinates(float Xcoord, float Ycoord, float& Pl, float& Az) {
  NetStereonet().LineOrientation(sngNetCx, sngNetCy, sngNetRadius, Xcoord, Ycoord, Pl, Az);
}

bool cShearDrawing::NetDirection(float Xcoord, float Ycoord, DirectionCosines& V) {
  if (sngNetRadius <= 0 || std::hypot(Xcoord - sngNetCx, Ycoord - sngNetCy) > sngNetRadius)
    return false;
  float p = 0, a = 0;
  NetCoordinates(Xcoord, Ycoord, p, a);
  mState.oSub.cart(p, a, V);
  return true;
}

int cShearDrawing::ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance) {
  DirectionCosines V{};
  if (!NetDirection(Xcoord, Ycoord, V)) return 0;
  const auto angleTo = [&](float pl, float az) {
    DirectionCosines v{};
    mState.oSub.cart(pl, az, v);
    float g = 0;
    mState.oSub.AngleVector(V, v, g);
    return std::fabs(g);
  };
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k);
    if (angleTo(mState.SigmaPlunge[s], mState.SigmaAzimuth[s]) >= 3.0f) continue;
    cStereonet& net = NetStereonet();
    forms::PictureBox* pct = mControls.Net;
    if (pct) pct->Surface().DrawStyle(vb::vbDot);
    net.GraphicDrawWidth(1.0f);
    net.GraphicDrawStyle(1);
    for (int j = 1; j <= 3; ++j)
      if (j != k)
        net.DrawGreatCircle("L", mState.SigmaPlunge[static_cast<std::size_t>(j)],
                            mState.SigmaAzimuth[static_cast<std::size_t>(j)], kRed, 90);
    if (pct) pct->Surface().DrawStyle(vb::vbSolid);
    return -k;
  }
  float best = 90.0f;
  int found = 0;
  for (int i = 1; i <= mState.ne; ++i) {
    const auto k = static_cast<std::size_t>(i);
    float d = 180.0f;
    if (mState.DatumType[k] == 8) {
      if (mState.LinePlunge[k] == 0 && mState.LineAzimuth[k] == 0) continue;
      d = angleTo(mState.LinePlunge[k], mState.LineAzimuth[k]);
    } else {
      if (!mState.Settings().Net.PlotData) continue;
      if (mState.PlaneDip[k] == 0 && mState.PlaneDipDirection[k] == 0) continue;
      DirectionCosines P{};
      mState.oSub.cart(mState.PlaneDip[k], mState.PlaneDipDirection[k], P);
      mState.oSub.polevec(P, P);
      float g = 0;
      mState.oSub.AngleVector(V, P, g);
      if (mState.Settings().Net.DisplayGreatCircles)
        d = std::min(d,
                     mState.Settings().Net.TangentLineation ? std::fabs(g) : std::fabs(90.0f - g));
      if (mState.Settings().Net.DisplayPoles) d = std::min(d, std::fabs(g));
      if (mState.Settings().Net.DisplayPBTaxes) {
        const auto axis = [&](bool shown, int pl, int az) {
          if (shown && pl >= 0 && az >= 0)
            d = std::min(d, angleTo(static_cast<float>(pl), static_cast<float>(az)));
        };
        axis(mState.Settings().Net.DisplayPaxis, mState.PAxisPlunge[k], mState.PAxisAzimuth[k]);
        axis(mState.Settings().Net.DisplayBaxis, mState.BAxisPlunge[k], mState.BAxisAzimuth[k]);
        axis(mState.Settings().Net.DisplayTaxis, mState.TAxisPlunge[k], mState.TAxisAzimuth[k]);
      }
    }
    if (d < TresholdDistance && d < best) {
      best = d;
      found = i;
    }
  }
  if (found == 0) return 0;
  const int row = mState.DatumGridRow[static_cast<std::size_t>(found)];
  if (forms::PictureBox* pct = mControls.Net) NetHighlightData(*pct, row);
  return row;
}

// ---- Stress arrows and Frohlich triangle ------------------------------------------------------------

void cShearDrawing::DrawStressArrowsOnNet() {
  if (!mState.Settings().Stress.DrawStressArrows) return;
  forms::PictureBox* pct = mControls.Net;
  if (!pct) return;
  cStereonet& net = NetStereonet();
  pct->AutoRedraw(true);
  if (!mState.Settings().Net.LateralProjection) {
    net.DrawStressArrowsLund(mState.StressSHmax, mState.StressShmin, sngS1M, sngS2M, sngS3M, false,
                             intTensorType, kBlue, sngSCM, false);
  } else {
    net.SHLateralProjection(mState.SigmaPlunge[1], mState.SigmaAzimuth[1], mState.SigmaPlunge[2],
                            mState.SigmaAzimuth[2], mState.SigmaPlunge[3], mState.SigmaAzimuth[3],
                            stress_text::Ratio(mState.Given.R), sngSHmaxLateral, sngShminLateral);
    const float rPrime = mState.Given.RPrime.ShownValue();
    if (rPrime < 1.5f)
      net.DrawStressArrowsLund(sngSHmaxLateral, sngShminLateral, sngS2M, sngS1M, sngS3M, false,
                               intTensorType, kBlue, sngSCM, false);
    else
      net.DrawStressArrowsLund(sngSHmaxLateral, sngShminLateral, sngS1M, sngS3M, sngS2M, false,
                               intTensorType, kBlue, sngSCM, false);
  }
  pct->AutoRedraw(false);
}

void cShearDrawing::DrawFrohlich() {
  if (!mState.Settings().Net.DisplayFrohlichTriangle) return;
  forms::PictureBox* pct = mControls.Net;
  if (!pct) return;
  cStereonet& net = NetStereonet();
  net.GraphicGroupOpening("Frohlich_Trigangle");
  pct->AutoRedraw(true);
  net.DrawFrohlichTriangle();
  if (mState.Settings().Net.PlotData) {
    for (int i = 1; i <= mState.ne; ++i) {
      const auto k = static_cast<std::size_t>(i);
      int colour = mState.DatumColor[k];
      if (mState.SlipTendency)
        colour = mState.oFunctions.SlipTendencyColor(mState.DatumSlipTendency[k]);
      else if (mState.DilationTendency)
        colour = mState.oFunctions.SlipTendencyColor(mState.DatumDilationTendency[k]);
      if (mState.DatumWeight[k] == 0) continue;
      net.PlotFrohlich(
          static_cast<float>(mState.PAxisPlunge[k]), static_cast<float>(mState.BAxisPlunge[k]),
          static_cast<float>(mState.TAxisPlunge[k]), colour,
          mState.Settings().Subsets.ColorByFrohlich, mState.Settings().Net.DataColorPalette, false);
    }
  }
  // With nothing selected no tensor of the selection is placed in the triangle.
  if (mState.nSelectedData > 0)
    net.PlotFrohlich(mState.SigmaPlunge[1], mState.SigmaPlunge[2], mState.SigmaPlunge[3], 0, true,
                     false, true);
  pct->AutoRedraw(false);
  net.GraphicGroupClosing();
}
