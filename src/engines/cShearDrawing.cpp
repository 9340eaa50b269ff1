// The optimisation result net: set-up, background roses, resolved shear, data, kinematic and
// stress axes, insert, stress symbol, legends, texts, tendency scale and misfit histogram; the
// highlight of one datum, the read-out and picking on the net, the stress arrows and the
// Frohlich triangle.
#include "engines/cShearDrawing.h"
#include "engines/ShearLabels.h"
#include "engines/mEngineControls.h"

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

forms::PictureBox* cShearDrawing::SheetPicture(const char* name, int index) const {
  if (!Sheet) return nullptr;
  return mEngineControls::Reach<forms::PictureBox>(Sheet, name, index);
}

std::string cShearDrawing::DatumIdentifier(int i) const {
  // The label taken in with the datum; it moves with the datum when the grid is sorted.
  const auto k = static_cast<std::size_t>(i);
  return k < DatumId.size() ? DatumId[k] : std::string();
}

// The kinematic axes of a datum are shown for unactivated and neoformed data (activation 0 or
// 1), or for every datum with "use all structures" on; never for an undefined regime.
bool cShearDrawing::AxesShown(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return DatumWeight[k] != 0.0f &&
         (ActivationCode[k] == 0 || ActivationCode[k] == 1 || Settings().Net.UseAllData) &&
         RegimeClass[k] != "U";
}

int cShearDrawing::DatumDrawColour(int i) {
  const auto k = static_cast<std::size_t>(i);
  if (SlipTendency) return oFunctions.SlipTendencyColor(DatumSlipTendency[k]);
  if (DilationTendency) return oFunctions.SlipTendencyColor(DatumDilationTendency[k]);
  if (Settings().Subsets.ColorByFrohlich) {
    if (PAxisPlunge[k] == -1 || BAxisPlunge[k] == -1 || TAxisPlunge[k] == -1) return 0;
    const auto part = [this](int pl) {
      const double s = std::sin(oFunctions.RAD(static_cast<float>(pl)));
      return static_cast<float>(1.0 - s * s);
    };
    int colour = 0;
    cStereonet::FrohlichColor(part(PAxisPlunge[k]), part(BAxisPlunge[k]), part(TAxisPlunge[k]),
                              colour);
    return colour;
  }
  return Settings().Net.DataColorPalette ? DatumColor[k] : 0;
}

// ---- Picture set-up ---------------------------------------------------------------------------------

void cShearDrawing::InitialiseShearPicture(forms::PictureBox& pctNet, bool bInsert) {
  ::Picture& pic = pctNet.Surface();
  if (!mExports.Any()) {
    pic.AutoRedraw(true);
    pctNet.BackColor(static_cast<forms::Color>(GraphicBooleans(0) ? GraphicLongs(0) : 0xFFFFFF));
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
  d.MagneticDeclination(Settings().Net.Declination);
  d.Hemisphere(Settings().Net.Hemisphere);
  d.PROJECTION(Settings().Net.PROJECTION);
  d.DisplayMagNorth(Settings().Net.DisplayMagNorth);
  d.S1ArrowColor(Settings().Stress.S1ArrowColor);
  d.S2ArrowColor(Settings().Stress.S2ArrowColor);
  d.S3ArrowColor(Settings().Stress.S3ArrowColor);
  d.DefaultColor(Settings().Stress.DefaultColor);
  d.RoseProjection(Settings().Rose.RoseProjection);
  d.RoseType(Settings().Rose.RoseType);
  d.RoseMovingAverageWeighting(Settings().Rose.RoseMovingAverageWeighting);
  d.RoseBinSize(Settings().Rose.RoseBinSize);
  d.RoseAperture(Settings().Rose.RoseAperture);
  d.RoseWeightingFactor(Settings().Rose.RoseWeightingFactor);
  d.Insert(bInsert);
  d.DisplayTextSize(Settings().Net.DisplayTextSize);
  d.ColorByFrohlich(Settings().Subsets.ColorByFrohlich);
  d.FrohlichBackColor(Settings().Net.FrohlichBackColor);
  for (int k = 0; k <= 31; ++k) {
    d.GraphicBooleans(k, GraphicBooleans(k) ? -1 : 0);
    d.GraphicIntegers(k, GraphicIntegers(k));
    d.GraphicSingles(k, GraphicSingles(k));
    d.GraphicLongs(k, GraphicLongs(k));
  }
  d.InitialiseNetGraphic();
  if (!bInsert) {
    if (pctNet.Height() > 0) d.PCTHeightScale(5400.0f / static_cast<float>(pctNet.Height()));
    d.SlipTendency(SlipTendency);
    d.DilationTendency(DilationTendency);
    d.DrawNet(true, Settings().Net.NetGrid, Settings().Net.NetGridColor);
  }
  d.SymbolSize(d.NetRadius() * 8.0f / 200.0f);
}

// ---- The result net ---------------------------------------------------------------------------------

void cShearDrawing::ShearDrawPlot() {
  forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0);
  if (!pct) return;
  cStereonet& net = NetStereonet();
  cStereonet& ins = InsertStereonet();
  for (cStereonet* d : {&net, &ins}) {
    d->SetExports(mExports);
  }
  ins.Insert(true);
  net.FilePathName(FilePathName);
  net.GraphicFileName(GraphicFileName);
  ins.GraphicFileName(GraphicFileName);

  if (Settings().Net.LateralProjection) {
    const float rPrime = mOrvaneMain::SingleFromString(ShownTensor().RPrime);
    const float az = rPrime < 1.5f ? StressShmin : StressSHmax;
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

  std::vector<forms::ProgressBar*> bars;
  for (int b = 6; b <= 8; ++b)
    if (auto* p = mEngineControls::Reach<forms::ProgressBar>(Sheet, "pgbProgress", b))
      bars.push_back(p);
  for (auto* b : bars) {
    b->Visible(true);
    b->Min(0);
    if (ne > 0) b->Max(static_cast<float>(ne));
  }
  const auto progress = [&](float v) {
    for (auto* b : bars) b->Value(v);
  };

  InitialiseShearPicture(*pct, false);
  ::Picture& pic = pct->Surface();
  const auto border = [&] {
    net.GraphicLineColor(GraphicLongs(3));
    net.GraphicDrawWidth(GraphicSingles(3));
    net.DrawNetBorder(true, false);
  };
  if (ne == 0) {
    border();
    pic.AutoRedraw(false);
    for (auto* b : bars) {
      b->Value(0);
      b->Visible(false);
    }
    return;
  }

  // Background roses.
  if (!Settings().Net.LateralProjection) {
    float freqMax = 1.0f;
    const auto planeRose = [&] {
      net.GraphicGroupOpening("RoseBG_plane-strike");
      freqMax = 1.0f;
      net.DrawRose(ne, PlaneStrike, DatumWeight, Settings().Rose.NetRoseColor, false, 1, freqMax);
      net.GraphicGroupClosing();
    };
    if (Settings().Rose.NetRoseOrder == 2 && ne >= 1 && Settings().Rose.NetRoseBG) planeRose();
    const int lineaments = static_cast<int>(mOrvaneMain::RoundHalfEven(nLineaments));
    if (lineaments > 0 && Settings().Rose.NetRoseLineament &&
        static_cast<int>(LineamentAzimuth.size()) > lineaments) {
      net.GraphicGroupOpening("RoseBG_lineaments");
      freqMax = 1.0f;
      net.DrawRose(lineaments, LineamentAzimuth, LineamentLength, Settings().Rose.NetRoseLineamentColor, false, 1,
                   freqMax);
      net.GraphicGroupClosing();
    }
    if (Settings().Rose.NetRoseOrder == 1 && ne >= 1 && Settings().Rose.NetRoseBG) planeRose();
  }
  border();

  // Resolved shear.
  if (PlotShear) {
    net.GraphicGroupOpening("Resolved_shear");
    net.GraphicDrawWidth(0.75f);
    for (int i = 1; i <= ne; ++i) {
      const auto k = static_cast<std::size_t>(i);
      progress(static_cast<float>(i));
      if (DatumWeight[k] == 0 || DatumType[k] == 8 || FractureTypeCode[k] == 0) continue;
      std::string sense = ModelledSenseCode[k];
      if (Settings().Net.TangentLineation) {
        int type = 1;
        net.plotTangent(PlaneDip[k], PlaneDipDirection[k], ResolvedShearPlunge[k],
                        ResolvedShearAzimuth[k], sense, type, ModelledShearColor);
        continue;
      }
      net.GraphicComment("Resolved shear stress: " + DatumIdentifier(i) + " " +
                         mOrvaneMain::SingleToLocaleString(ResolvedShearPlunge[k]) + "/" +
                         mOrvaneMain::SingleToLocaleString(ResolvedShearAzimuth[k]));
      const std::string& code = SenseCode[k];
      const bool shearJoint = !code.empty() && code.back() == 'J' &&
                              (code[0] == 'N' || code[0] == 'I' || code[0] == 'D' || code[0] == 'S');
      if (DatumType[k] != 4 || shearJoint) {
        int symbol = 3;
        net.plotStriae(PlaneDip[k], PlaneDipDirection[k], ResolvedShearPlunge[k],
                       ResolvedShearAzimuth[k], sense, symbol, ModelledShearColor);
      }
    }
    net.GraphicGroupClosing();
  }

  // Data.
  if (Settings().Net.PlotData) {
    net.GraphicGroupOpening(Settings().Net.TangentLineation ? "Tangent_lineations" : "Angelier_Plot");
    net.NetDisplayPoles(Settings().Net.DisplayPoles);
    net.NetDisplayGreatCircles(Settings().Net.DisplayGreatCircles);
    net.NetDisplaySlipDirections(Settings().Net.DisplaySlipDirections);
    for (int i = 1; i <= ne; ++i) {
      const auto k = static_cast<std::size_t>(i);
      progress(static_cast<float>(i));
      if (DatumWeight[k] == 0) continue;
      const int colour = DatumDrawColour(i);
      const std::string id = DatumIdentifier(i);
      if (DatumType[k] < 8 && Settings().Net.TangentLineation) {
        net.GraphicGroupOpening("TL_" + id);
        int type = 1;
        net.plotTangent(PlaneDip[k], PlaneDipDirection[k], LinePlunge[k], LineAzimuth[k],
                        GetFaultsAsNISDJoint() ? std::string("XX") : SenseCode[k], type, colour);
      } else {
        net.GraphicGroupOpening("AP_" + id);
        net.NetPlotData(GetFaultsAsNISDJoint() ? 4 : DatumType[k], PlaneDip[k],
                        PlaneDipDirection[k], LinePlunge[k], LineAzimuth[k], SenseCode[k], colour);
      }
      net.GraphicGroupClosing();
    }
    net.GraphicGroupClosing();
  }

  // Kinematic and horizontal-stress axes of the data.
  if (Settings().Net.DisplayPBTaxes && !GetFaultsAsNISDJoint()) {
    net.GraphicGroupOpening("PBT_axes");
    pic.FillStyle(1);
    net.GraphicDrawWidth(GraphicSingles(7));
    for (int i = 1; i <= ne; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!AxesShown(i)) continue;
      progress(static_cast<float>(i));
      net.GraphicGroupOpening("PBT_" + DatumIdentifier(i));
      const struct {
        bool shown;
        const char* suffix;
        int pl, az, type;
      } axes[] = {{Settings().Net.DisplayPaxis, "_p-axis", PAxisPlunge[k], PAxisAzimuth[k], 4},
                  {Settings().Net.DisplayBaxis, "_b-axis", BAxisPlunge[k], BAxisAzimuth[k], 5},
                  {Settings().Net.DisplayTaxis, "_t-axis", TAxisPlunge[k], TAxisAzimuth[k], 6}};
      for (const auto& a : axes) {
        net.ObjectID(net.GroupID() + a.suffix);
        if (a.shown)
          net.PlotData("L", static_cast<float>(a.pl), static_cast<float>(a.az), a.type,
                       GraphicLongs(7));
      }
      net.GraphicGroupClosing();
    }
    net.GraphicGroupClosing();
    net.GraphicGroupOpening("SH_axes");
    for (int i = 1; i <= ne; ++i) {
      const auto k = static_cast<std::size_t>(i);
      if (!AxesShown(i)) continue;
      progress(static_cast<float>(i));
      net.GraphicGroupOpening("SH-" + DatumIdentifier(i));
      const int colour = DatumDrawColour(i);
      if (Settings().Net.DisplaySHmax) net.plotSH("max", static_cast<float>(SHmaxAzimuth[k]), colour);
      if (Settings().Net.DisplayShmin) net.plotSH("min", static_cast<float>(ShminAzimuth[k]), colour);
      net.GraphicGroupClosing();
    }
    pic.DrawWidth(1);
    net.GraphicGroupClosing();
  }
  for (auto* b : bars) {
    b->Max(100);
    b->Value(0);
  }

  // Principal stress axes.
  if (Settings().Stress.DrawStressAxis) {
    net.GraphicGroupOpening("Stress_axes");
    for (std::size_t k = 1; k <= 3; ++k)
      net.PlotData("L", SigmaPlunge[k], SigmaAzimuth[k], 6 + static_cast<int>(k), 0);
    net.GraphicGroupClosing();
  }
  progress(10);
  std::string tensorName;
  cStereonet::StressTensorType(SigmaPlunge[1], SigmaPlunge[2], SigmaPlunge[3], sngR, sngS1M,
                               sngS2M, sngS3M, intTensorType, tensorName);
  progress(20);

  // Insert.
  const ShearShownTensor shown = ShownTensor();
  const std::string& rPrimeText = shown.RPrime;
  const bool rPrimeValid = mOrvaneMain::IsNumericText(rPrimeText);
  const float rPrime = mOrvaneMain::SingleFromString(rPrimeText);
  if (forms::PictureBox* insert = SheetPicture("pctShearStereonet", 1)) {
    InitialiseShearPicture(*insert, true);
    if (insert->Height() > 0) ins.PCTHeightScale(2000.0f / static_cast<float>(insert->Height()));
    ins.GraphicGroupOpening("Stress_symbol");
    if (Settings().Stress.InsertStressSymbol == 1) {
      ins.DrawStressSymbol(StressSHmax, StressShmin, sngS1M, sngS2M, sngS3M, true, intTensorType,
                           kBlue, sngSCM, true);
    } else if (Settings().Stress.InsertStressSymbol == 2) {
      ins.DrawFocalMechanism(SigmaPlunge, SigmaAzimuth, true);
    } else if (Settings().Stress.InsertStressSymbol >= 3 && Settings().Stress.InsertStressSymbol <= 5 && rPrimeValid) {
      ins.DrawStressSH(Settings().Stress.InsertStressSymbol, StressSHmax, rPrime, true);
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
    if (auto* box = mEngineControls::Reach<forms::TextBox>(Sheet, "txtShearRPrimeValue")) {
      if (Settings().Stress.DefaultColor) {
        box->BackColor(static_cast<forms::Color>(oFunctions.RprimeColor(rPrime)));
        box->ForeColor(rPrime * 100.0f < 75.0f || rPrime * 100.0f > 225.0f ? 0xFFFFFFu : 0u);
      } else {
        box->BackColor(static_cast<forms::Color>(oFunctions.RprimeGrey(rPrime)));
        box->ForeColor(rPrime * 100.0f < 150.0f ? 0xFFFFFFu : 0u);
      }
    }
  }
  progress(50);

  // Subset legend and stress symbol.
  if (Settings().Stress.DrawStressSymbol) {
    if (Settings().Net.DrawSubsetlegend) {
      net.GraphicGroupOpening("Subset_legend");
      if (Link) Link->DrawSubsetlegend(*pct, Settings().Stress.DrawAxisLegend ? 32 : Settings().Stress.PlotHistogram ? 60 : 100);
      net.GraphicGroupClosing();
    }
    net.GraphicGroupOpening("Stress_symbol");
    pic.DrawWidth(1);
    net.LateralProjection(false);
    net.DrawStressSymbol(StressSHmax, StressShmin, sngS1M, sngS2M, sngS3M, true, intTensorType,
                         kBlue, sngSCM, false);
    net.LateralProjection(Settings().Net.LateralProjection);
    net.GraphicGroupClosing();
  }
  progress(60);

  // Stress-axis legend.
  if (Settings().Stress.DrawAxisLegend) {
    net.GraphicGroupOpening("Stress-axis_legend");
    int method = 6;
    net.DrawStressAxisLegend(method, Settings().Net.LegendFull, bFocalMechanisms, ne, Value(),
                             MisfitFunctionCode(OptimFct), mShownTexts.FunctionMean, mShownTexts.Quality[QualitySlot(ShearQRLabel::QRw)],
                             mShownTexts.Quality[QualitySlot(ShearQRLabel::QRt)]);
    net.GraphicGroupClosing();
  }
  progress(70);

  // Title, details and lateral labels.
  const float W = pic.ScaleWidth(), H = pic.ScaleHeight(), u = H / 490.0f;
  if (Settings().Net.DisplayTitle) {
    net.ObjectID("Diagram_title");
    net.GraphicDrawText(W - 485.0f * u, 0.0f, "R. Optim. " + MisfitFunctionName(OptimFct),
                        H / 30.0f, 0, 20);
  }
  progress(80);
  if (Settings().Net.DisplayDetails) {
    net.GraphicGroupOpening("Diagram_details");
    std::string line1 = Settings().Net.PROJECTION ? "Wulf" : "Schmidt";
    line1 += Settings().Net.LateralProjection ? " Lateral" : (Settings().Net.Hemisphere ? " Upper" : " Lower");
    net.GraphicDrawText(W - 130.0f * u, 0.0f, line1, H / 40.0f, 0, 20);
    net.GraphicDrawText(W - 130.0f * u, 20.0f * u,
                        bWeighting ? "Weight Mode " + std::to_string(WeightingMode + 1)
                                   : std::string("No Weighting"),
                        H / 40.0f, 0, 20);
    net.GraphicDrawText(W - 120.0f * u, 40.0f * u,
                        "n/nt: " + shown.DataCount + "/" + shown.InitialCount,
                        H / 40.0f, 0, 20);
    if (bSymmetry) net.GraphicDrawText(W - 105.0f * u, 45.0f * u, "Virt. Symm.", H / 40.0f, 0, 20);
    net.GraphicGroupClosing();
  }
  progress(90);
  if (Settings().Net.LateralProjection) {
    net.GraphicDrawText(W - 155.0f * u, 465.0f * u, "Lateral Projection", H / 40.0f, 0, 20);
    net.GraphicDrawText(0.23f * W, 55.0f * u, strLateralLeft, H / 25.0f, 0, 20);
    net.GraphicDrawText(W - 100.0f * u, 55.0f * u, strLateralRight, H / 25.0f, 0, 20);
  }
  progress(100);

  // Tendency colour scale and misfit histogram.
  if (Settings().Stress.PlotHistogram) {
    if (SlipTendency || DilationTendency) {
      net.GraphicGroupOpening(SlipTendency ? "Slip Tendency color scale" : "Dilation color scale");
      net.GraphicDrawWidth(1.0f);
      for (int k = 0; k <= 150; ++k) {
        const int c = oFunctions.RedToBlueColor(static_cast<float>(k) / 150.0f);
        net.ObjectID(oFunctions.strRedToBlueColorRGB);
        net.GraphicLineColor(c);
        net.GraphicDrawLine(15.0f * u, (320.0f + k) * u, 35.0f * u, (320.0f + k) * u);
      }
      net.GraphicLineColor(0);
      net.GraphicGroupOpening("Frame");
      net.ObjectID("Frame-Border");
      const std::array<float, 5> fx{0, 15.0f * u, 35.0f * u, 35.0f * u, 15.0f * u};
      const std::array<float, 5> fy{0, 320.0f * u, 320.0f * u, 470.0f * u, 470.0f * u};
      net.GraphicDrawPolyLine(fx, fy, 4, 1, true);
      net.GraphicDrawText(15.0f * u, 290.0f * u, SlipTendency ? "Slip Tendency" : "Dilation Tendency",
                          H / 40.0f, 0, 20);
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
    if (ShearHistoFunction)
      net.AngleHist(ne, DatumFunctionValue, DatumWeight,
                    "Function " + MisfitFunctionName(OptimFct), bWeighting);
    else
      net.AngleHist(ne, DatumMisfit, DatumWeight, "SlipDev ", bWeighting);
    net.GraphicGroupClosing();
  }

  pic.AutoRedraw(false);
  for (auto* b : bars) {
    b->Value(0);
    b->Visible(false);
  }
}

// ---- Highlight of one datum -------------------------------------------------------------------------

void cShearDrawing::NetHighlightData(forms::PictureBox& pctNet, int HighlightedDataRow) {
  if (HighlightedDataRow < 0 || static_cast<std::size_t>(HighlightedDataRow) >= GridRowDatum.size())
    return;
  const int a = GridRowDatum[static_cast<std::size_t>(HighlightedDataRow)];
  pctNet.AutoRedraw(false);
  cStereonet& net = NetStereonet();
  net.SymbolSize(net.NetRadius() / 30.0f);
  if (mExports.EPS || mExports.DXF || a < 1 || a > ne) return;
  const auto k = static_cast<std::size_t>(a);
  const std::string& code = SenseCode[k];
  for (const char* skip : {"BJ", "FJ", "XJ", "XA", "FA", "IA", "BA", "MA", "CD", ""})
    if (code == skip) return;
  net.GreatCircle_LineWidth = 2;
  net.SlipArrow_LineWidth(2);
  const std::string& modelled = ModelledSenseCode[k];
  if (DatumType[k] < 8 && Settings().Net.TangentLineation) {
    int type = 1;
    net.plotTangent(PlaneDip[k], PlaneDipDirection[k], ResolvedShearPlunge[k],
                    ResolvedShearAzimuth[k], modelled, type, ModelledShearColor);
    type = 1;
    net.plotTangent(PlaneDip[k], PlaneDipDirection[k], LinePlunge[k], LineAzimuth[k], code, type,
                    kRed);
  }
  if (!modelled.empty() && modelled != "XX" && DatumType[k] < 8 &&
      (DatumType[k] != 4 || modelled[0] == 'N' || modelled[0] == 'I' || modelled[0] == 'D' ||
       modelled[0] == 'S'))
    net.NetPlotData(1, PlaneDip[k], PlaneDipDirection[k], ResolvedShearPlunge[k],
                    ResolvedShearAzimuth[k], modelled, ModelledShearColor);
  net.NetPlotData(GetFaultsAsNISDJoint() ? 4 : DatumType[k], PlaneDip[k], PlaneDipDirection[k],
                  LinePlunge[k], LineAzimuth[k], code, kRed);
  net.SlipArrow_LineWidth(GraphicSingles(8));
  net.GreatCircle_LineWidth = GraphicSingles(10);
  if (Settings().Net.DisplayPBTaxes && !GetFaultsAsNISDJoint() && AxesShown(a)) {
    net.GraphicDrawWidth(2);
    net.SH_LineWidth(2);
    net.SymbolSize(net.NetRadius() / 30.0f);
    if (Settings().Net.DisplayPaxis)
      net.PlotData("L", static_cast<float>(PAxisPlunge[k]), static_cast<float>(PAxisAzimuth[k]), 4,
                   kRed);
    if (Settings().Net.DisplayBaxis)
      net.PlotData("L", static_cast<float>(BAxisPlunge[k]), static_cast<float>(BAxisAzimuth[k]), 5,
                   kRed);
    if (Settings().Net.DisplayTaxis)
      net.PlotData("L", static_cast<float>(TAxisPlunge[k]), static_cast<float>(TAxisAzimuth[k]), 6,
                   kRed);
    if (Settings().Net.DisplaySHmax) net.plotSH("max", static_cast<float>(SHmaxAzimuth[k]), kRed);
    if (Settings().Net.DisplayShmin) net.plotSH("min", static_cast<float>(ShminAzimuth[k]), kRed);
    net.SH_LineWidth(GraphicSingles(12));
  }
  if (Settings().Net.DisplayFrohlichTriangle && DatumWeight[k] != 0)
    net.PlotFrohlich(static_cast<float>(PAxisPlunge[k]), static_cast<float>(BAxisPlunge[k]),
                     static_cast<float>(TAxisPlunge[k]), kRed, false, true, false);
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
  oSub.cart(p, a, V);
  return true;
}

int cShearDrawing::ClosestDataRow(float Xcoord, float Ycoord, float TresholdDistance) {
  DirectionCosines V{};
  if (!NetDirection(Xcoord, Ycoord, V)) return 0;
  const auto angleTo = [&](float pl, float az) {
    DirectionCosines v{};
    oSub.cart(pl, az, v);
    float g = 0;
    oSub.AngleVector(V, v, g);
    return std::fabs(g);
  };
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k);
    if (angleTo(SigmaPlunge[s], SigmaAzimuth[s]) >= 3.0f) continue;
    cStereonet& net = NetStereonet();
    forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0);
    if (pct) pct->Surface().DrawStyle(vb::vbDot);
    net.GraphicDrawWidth(1.0f);
    net.GraphicDrawStyle(1);
    for (int j = 1; j <= 3; ++j)
      if (j != k)
        net.DrawGreatCircle("L", SigmaPlunge[static_cast<std::size_t>(j)],
                            SigmaAzimuth[static_cast<std::size_t>(j)], kRed, 90);
    if (pct) pct->Surface().DrawStyle(vb::vbSolid);
    return -k;
  }
  float best = 90.0f;
  int found = 0;
  for (int i = 1; i <= ne; ++i) {
    const auto k = static_cast<std::size_t>(i);
    float d = 180.0f;
    if (DatumType[k] == 8) {
      if (LinePlunge[k] == 0 && LineAzimuth[k] == 0) continue;
      d = angleTo(LinePlunge[k], LineAzimuth[k]);
    } else {
      if (!Settings().Net.PlotData) continue;
      if (PlaneDip[k] == 0 && PlaneDipDirection[k] == 0) continue;
      DirectionCosines P{};
      oSub.cart(PlaneDip[k], PlaneDipDirection[k], P);
      oSub.polevec(P, P);
      float g = 0;
      oSub.AngleVector(V, P, g);
      if (Settings().Net.DisplayGreatCircles) d = std::min(d, Settings().Net.TangentLineation ? std::fabs(g) : std::fabs(90.0f - g));
      if (Settings().Net.DisplayPoles) d = std::min(d, std::fabs(g));
      if (Settings().Net.DisplayPBTaxes) {
        const auto axis = [&](bool shown, int pl, int az) {
          if (shown && pl >= 0 && az >= 0)
            d = std::min(d, angleTo(static_cast<float>(pl), static_cast<float>(az)));
        };
        axis(Settings().Net.DisplayPaxis, PAxisPlunge[k], PAxisAzimuth[k]);
        axis(Settings().Net.DisplayBaxis, BAxisPlunge[k], BAxisAzimuth[k]);
        axis(Settings().Net.DisplayTaxis, TAxisPlunge[k], TAxisAzimuth[k]);
      }
    }
    if (d < TresholdDistance && d < best) {
      best = d;
      found = i;
    }
  }
  if (found == 0) return 0;
  const int row = DatumGridRow[static_cast<std::size_t>(found)];
  if (forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0)) NetHighlightData(*pct, row);
  return row;
}

// ---- Stress arrows and Frohlich triangle ------------------------------------------------------------

void cShearDrawing::DrawStressArrowsOnNet() {
  if (!Settings().Stress.DrawStressArrows) return;
  forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0);
  if (!pct) return;
  cStereonet& net = NetStereonet();
  pct->AutoRedraw(true);
  if (!Settings().Net.LateralProjection) {
    net.DrawStressArrowsLund(StressSHmax, StressShmin, sngS1M, sngS2M, sngS3M, false,
                             intTensorType, kBlue, sngSCM, false);
  } else {
    net.SHLateralProjection(SigmaPlunge[1], SigmaAzimuth[1], SigmaPlunge[2], SigmaAzimuth[2],
                            SigmaPlunge[3], SigmaAzimuth[3], stress_text::Ratio(Given.R),
                            sngSHmaxLateral, sngShminLateral);
    const float rPrime = mOrvaneMain::SingleFromString(ShownTensor().RPrime);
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
  if (!Settings().Net.DisplayFrohlichTriangle) return;
  forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0);
  if (!pct) return;
  cStereonet& net = NetStereonet();
  net.GraphicGroupOpening("Frohlich_Trigangle");
  pct->AutoRedraw(true);
  net.DrawFrohlichTriangle();
  if (Settings().Net.PlotData) {
    for (int i = 1; i <= ne; ++i) {
      const auto k = static_cast<std::size_t>(i);
      int colour = DatumColor[k];
      if (SlipTendency)
        colour = oFunctions.SlipTendencyColor(DatumSlipTendency[k]);
      else if (DilationTendency)
        colour = oFunctions.SlipTendencyColor(DatumDilationTendency[k]);
      if (DatumWeight[k] == 0) continue;
      net.PlotFrohlich(static_cast<float>(PAxisPlunge[k]), static_cast<float>(BAxisPlunge[k]),
                       static_cast<float>(TAxisPlunge[k]), colour, Settings().Subsets.ColorByFrohlich,
                       Settings().Net.DataColorPalette, false);
    }
  }
  net.PlotFrohlich(SigmaPlunge[1], SigmaPlunge[2], SigmaPlunge[3], 0, true, false, true);
  pct->AutoRedraw(false);
  net.GraphicGroupClosing();
}
