// The plots of the uncertainties of the optimised tensor, the tendency domains and the grab of an
// axis for the interactive rotation on the result net.
#include "engines/cShearDrawing.h"
#include "engines/ShearLabels.h"
#include "engines/mEngineControls.h"

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/TextBox.h"
#include "engines/cProcessingSheetLink.h"

#include <cmath>

namespace {

using mEngineControls::Reach;

std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

}  // namespace

// ---- Tendency domains -------------------------------------------------------------------------------

void cShearDrawing::TendencyDomains(float TsmaxValue) {
  intSlipDomainCount = 0;
  intDilationDomainCount = 0;
  for (auto* v : {&sngDomainAzimuth, &sngDomainPlunge, &sngDomainTmag, &sngDomainNmag,
                  &sngDomainSlipTendency, &sngDomainDilationTendency})
    v->assign(1, 0.0f);
  if (!SlipTendency && !DilationTendency) return;
  cStereonet& net = NetStereonet();
  DirectionCosines S[4] = {{}, Sigma1, Sigma2, Sigma3};
  for (int Y = 0; Y <= 180; Y += 5) {
    for (int X = 0; X <= 180; X += 5) {
      float pl = 0, az = 0;
      net.LineOrientation(90, 90, 90, static_cast<float>(X), static_cast<float>(Y), pl, az);
      if (pl == 0 && az == 0) continue;
      DirectionCosines fp{}, sl{}, D{};
      oSub.FaultDataToDirectionCosines(pl, az, 0, 0, "X", fp, sl);
      oSub.polevec(fp, D);
      DirectionCosines t{};
      float T = 0, N = 0;
      Shear(D, S[1], S[2], S[3], S1mag, S2mag, S3mag, t, T, N);
      const int n = (SlipTendency ? ++intSlipDomainCount : ++intDilationDomainCount);
      for (auto* v : {&sngDomainAzimuth, &sngDomainPlunge, &sngDomainTmag, &sngDomainNmag,
                      &sngDomainSlipTendency, &sngDomainDilationTendency})
        v->resize(static_cast<std::size_t>(n) + 1, 0.0f);
      const auto k = static_cast<std::size_t>(n);
      sngDomainAzimuth[k] = az;
      sngDomainPlunge[k] = pl;
      sngDomainTmag[k] = T;
      sngDomainNmag[k] = N;
      // A largest ratio of 0 leaves the tendency at 0 rather than dividing by it.
      if (SlipTendency) {
        if (N > 0 && TsmaxValue > 0) sngDomainSlipTendency[k] = T / N / TsmaxValue;
      } else if (S1mag - S3mag > 0) {
        sngDomainDilationTendency[k] = (S1mag - N) / (S1mag - S3mag);
      }
    }
  }
}

// ---- Uncertainties ------------------------------------------------------------------------------------

void cShearDrawing::ClearUncertainties() {
  mUncertaintiesCurrent = false;
  mShownTexts.SHmaxDeviation.clear();
  mShownTexts.RPrimeDeviation.clear();
  SetGroupCaption(Sheet, ShearSHmaxLabel::Deviation, "");
  SetGroupCaption(Sheet, ShearLabel::RPrimeDeviation, "");
}

// ---- Uncertainty plots ------------------------------------------------------------------------------

void cShearDrawing::ShearPlotUncertainties() {
  if (ne == 0) return;
  forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0);
  cStereonet& net = NetStereonet();
  cStereonet& ins = InsertStereonet();
  const int colour = Settings().Stress.DefaultColor ? GraphicLongs(13) : 0;
  const bool vector = mExports.Any();
  if (mUncertaintiesCurrent && !sngUncAxisPlunge.empty()) {
    if (pct) pct->AutoRedraw(true);
    // The R' of the insert's rose and error arcs is the box's, as the result net's drawing takes
    // it: a value typed and not yet applied with Enter is not the tensor's R' yet.
    const float rPrime = mOrvaneMain::SingleFromString(ShownTensor().RPrime);
    std::vector<forms::ProgressBar*> bars;
    for (int b = 6; b <= 8; ++b)
      if (auto* p = Reach<forms::ProgressBar>(Sheet, "pgbProgress", b)) bars.push_back(p);
    if (Settings().Net.Uncertainties) {
      for (auto* b : bars) {
        b->Visible(true);
        b->Min(0);
      }
      if (Settings().Net.AxisUncertainties) {
        for (auto* b : bars) b->Max(343);
        net.GraphicGroupOpening("Uncertainty-axes");
        net.SymbolSize(2);
        net.GraphicDrawWidth(vector ? GraphicSingles(15) : GraphicSingles(15) - 0.4f);
        const int colours[] = {0, static_cast<int>(Settings().Stress.S1ArrowColor), static_cast<int>(Settings().Stress.S2ArrowColor),
                               static_cast<int>(Settings().Stress.S3ArrowColor)};
        for (int m = 1; m <= 343; ++m) {
          for (auto* b : bars) b->Value(static_cast<float>(m));
          const std::string unc = "Unc_" + std::to_string(m);
          net.GraphicGroupOpening(unc);
          for (int k = 1; k <= 3; ++k) {
            net.GroupID("S" + std::to_string(k) + "-Unc_" + std::to_string(m));
            net.PlotData("L", sngUncAxisPlunge[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)],
                         sngUncAxisAzimuth[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)],
                         1, colours[k]);
          }
          net.GraphicGroupClosing();
        }
        net.GraphicDrawWidth(1);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) {
        b->Max(100);
        b->Value(60);
      }
      if (Settings().Net.DistributionUncertainties) {
        net.SymbolSize(pct ? static_cast<float>(pct->Height()) / 1500.0f : 1.0f);
        net.GraphicDrawWidth(GraphicSingles(30));
        net.GraphicGroupOpening("Uncertainties_stress_axes");
        const int symbol =
            20 + static_cast<int>(mOrvaneMain::RoundHalfEven(GraphicSingles(31)));
        for (std::size_t k = 1; k <= 3; ++k) {
          net.DrawSmallCircle("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k], GraphicLongs(30),
                              sngUncConeAngle[k]);
          net.PlotData("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k], symbol, GraphicLongs(31));
        }
        net.SymbolSize(1);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(80);
      if (Settings().Net.FrequencyBars && !Settings().Net.LateralProjection) {
        net.GraphicGroupOpening("SH_uncertainties_histogram");
        net.DrawSHFreq(2 * intSHClassNumber, sngSHClassInterval, sngSHFrequency, colour);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(100);
      if (Settings().Net.StandardDeviation) {
        net.GraphicGroupOpening("SHmax_error-bars");
        net.plotSH("maxErr", sngSHmaxMean - sngSHmaxSD, colour);
        net.plotSH("maxErr", sngSHmaxMean + sngSHmaxSD, colour);
        SetGroupCaption(Sheet, ShearUncertaintyLabel::SHmaxMean, Plain(sngSHmaxMean));
        if (sngSHmaxMean < 0) sngSHmaxMean += 360;
        if (sngSHmaxSD > 0)
          net.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD, 0xFF);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Visible(false);
    }
    ins.RoseType(false);
    ins.RoseBinSize(2);
    ins.RoseProjection(true);
    ins.GraphicGroupOpening("SH_uncertainties");
    std::array<float, 73> freq = sngSHFrequency;
    if (Settings().Stress.InsertStressSymbol == 6 || Settings().Stress.InsertStressSymbol == 7)
      ins.DrawStressRose(Settings().Stress.InsertStressSymbol, StressSHmax, rPrime, 2 * intSHClassNumber,
                         sngSHClassInterval, freq, Settings().Stress.InsertStressSymbol == 7, false);
    ins.GraphicGroupClosing();
    ins.RoseType(Settings().Rose.RoseType);
    ins.RoseBinSize(Settings().Rose.RoseBinSize);
    ins.RoseProjection(Settings().Rose.RoseProjection);
    if (Settings().Stress.InsertStandardDeviation) {
      ins.GraphicGroupOpening("SH_error_arcs");
      const int s = Settings().Stress.InsertStressSymbol;
      if ((100 * rPrime > 100 && s == 5) || s == 3)
        ins.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD, GraphicLongs(13));
      else if ((100 * rPrime < 200 && s == 5) || s == 4)
        ins.DrawSHerrorArc(sngSHmaxMean + 90 - sngSHmaxSD, sngSHmaxMean + 90 + sngSHmaxSD,
                           GraphicLongs(13));
      else
        ins.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD, GraphicLongs(13));
      ins.GraphicGroupClosing();
    }
  }
  net.GraphicGroupOpening("SH_arrows");
  DrawStressArrowsOnNet();
  net.GraphicGroupClosing();
  if (pct) pct->AutoRedraw(false);
  DrawFrohlich();
  CloseResultTexts();
}

void cShearDrawing::CloseResultTexts() {
  cStereonet* drawers[] = {&NetStereonet(), &InsertStereonet()};
  const std::string nl = "\r\n";
  if (mExports.EPS) {
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] =
          drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EndDocument";
    for (cStereonet* d : drawers) d->EPS(false);
  } else if (mExports.EPS2) {
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] = drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EOF";
    for (cStereonet* d : drawers) d->EPS2(false);
  } else if (mExports.DXF || mExports.DXF2) {
    for (std::size_t e = 0; e <= 1; ++e)
      strDXFgraphic[e] =
          drawers[e]->NetDXFString() + nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
    for (cStereonet* d : drawers) {
      if (mExports.DXF)
        d->DXF(false);
      else
        d->DXF2(false);
    }
  } else if (mExports.SVG) {
    for (std::size_t e = 0; e <= 1; ++e)
      strSVGgraphic[e] = drawers[e]->NetSVGString() + nl + "  </g>" + nl + "</svg>";
    for (cStereonet* d : drawers) d->SVG(false);
  }
}

// ---- Interactive rotation ---------------------------------------------------------------------------

void cShearDrawing::RotationAxisSet() {
  for (std::size_t k = 1; k <= 3; ++k) {
    strRotationAxes[k] = FieldText(static_cast<int>(k));
    oSub.StdOrient(strRotationAxes[k], sngRotAxisPlunge[k], sngRotAxisAzimuth[k]);
  }
}
