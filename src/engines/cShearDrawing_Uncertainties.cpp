// The plots of the uncertainties of the optimised tensor, the tendency domains and the grab of an
// axis for the interactive rotation on the result net.
#include "engines/cShearDrawing.h"
#include "engines/ShearLabels.h"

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


std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

}  // namespace

// ---- Tendency domains -------------------------------------------------------------------------------

void cShearDrawing::TendencyDomains(float TsmaxValue) {
  intSlipDomainCount = 0;
  intDilationDomainCount = 0;
  for (auto* v : {&sngDomainAzimuth, &sngDomainPlunge, &sngDomainTmag, &sngDomainNmag,
                  &sngDomainSlipTendency, &sngDomainDilationTendency})
    v->assign(1, 0.0f);
  if (!mState.SlipTendency && !mState.DilationTendency) return;
  cStereonet& net = NetStereonet();
  DirectionCosines S[4] = {{}, mState.Sigma1, mState.Sigma2, mState.Sigma3};
  for (int Y = 0; Y <= 180; Y += 5) {
    for (int X = 0; X <= 180; X += 5) {
      float pl = 0, az = 0;
      net.LineOrientation(90, 90, 90, static_cast<float>(X), static_cast<float>(Y), pl, az);
      if (pl == 0 && az == 0) continue;
      DirectionCosines fp{}, sl{}, D{};
      mState.oSub.FaultDataToDirectionCosines(pl, az, 0, 0, "X", fp, sl);
      mState.oSub.polevec(fp, D);
      DirectionCosines t{};
      float T = 0, N = 0;
      mSearch.Shear(D, S[1], S[2], S[3], mState.S1mag, mState.S2mag, mState.S3mag, t, T, N);
      const int n = (mState.SlipTendency ? ++intSlipDomainCount : ++intDilationDomainCount);
      for (auto* v : {&sngDomainAzimuth, &sngDomainPlunge, &sngDomainTmag, &sngDomainNmag,
                      &sngDomainSlipTendency, &sngDomainDilationTendency})
        v->resize(static_cast<std::size_t>(n) + 1, 0.0f);
      const auto k = static_cast<std::size_t>(n);
      sngDomainAzimuth[k] = az;
      sngDomainPlunge[k] = pl;
      sngDomainTmag[k] = T;
      sngDomainNmag[k] = N;
      // A largest ratio of 0 leaves the tendency at 0 rather than dividing by it.
      if (mState.SlipTendency) {
        if (N > 0 && TsmaxValue > 0) sngDomainSlipTendency[k] = T / N / TsmaxValue;
      } else if (mState.S1mag - mState.S3mag > 0) {
        sngDomainDilationTendency[k] = (mState.S1mag - N) / (mState.S1mag - mState.S3mag);
      }
    }
  }
}

// ---- Uncertainties ------------------------------------------------------------------------------------

void cShearDrawing::Uncertainties(const ShearUncertainties& u) {
  sngUncAxisPlunge = u.AxisPlunge;
  sngUncAxisAzimuth = u.AxisAzimuth;
  intSHmaxSamples = u.SHmaxSamples;
  intSHClassNumber = u.SHClassNumber;
  sngSHClassInterval = u.SHClassInterval;
  sngSHFrequency = u.SHFrequency;
  sngSHmaxMean = u.SHmaxMean;
  sngSHmaxSD = u.SHmaxSD;
  sngUncMeanPlunge = u.MeanPlunge;
  sngUncMeanAzimuth = u.MeanAzimuth;
  sngUncConeAngle = u.ConeAngle;
  mUncertaintiesCurrent = true;
}

// ---- Uncertainty plots ------------------------------------------------------------------------------

void cShearDrawing::ShearPlotUncertainties() {
  if (mState.ne == 0) return;
  forms::PictureBox* pct = mControls.Net;
  cStereonet& net = NetStereonet();
  cStereonet& ins = InsertStereonet();
  const int colour = mState.Settings().Stress.DefaultColor ? mState.GraphicLongs(13) : 0;
  const bool vector = mState.mExports.Any();
  if (mUncertaintiesCurrent && !sngUncAxisPlunge.empty()) {
    if (pct) pct->AutoRedraw(true);
    // The R' of the insert's rose and error arcs is the tensor's, as the result net's drawing
    // takes it.
    const float rPrime = mState.Given.RPrime.ShownValue();
    const ShearProgressBars& bars = mControls.Bars;
    if (mState.Settings().Net.Uncertainties) {
      for (auto* b : bars) {
        b->Visible(true);
        b->Min(0);
      }
      if (mState.Settings().Net.AxisUncertainties) {
        for (auto* b : bars) b->Max(343);
        net.GraphicGroupOpening("Uncertainty-axes");
        net.SymbolSize(2);
        net.GraphicDrawWidth(vector ? mState.GraphicSingles(15) : mState.GraphicSingles(15) - 0.4f);
        const int colours[] = {0, static_cast<int>(mState.Settings().Stress.S1ArrowColor),
                               static_cast<int>(mState.Settings().Stress.S2ArrowColor),
                               static_cast<int>(mState.Settings().Stress.S3ArrowColor)};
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
      if (mState.Settings().Net.DistributionUncertainties) {
        net.SymbolSize(pct ? static_cast<float>(pct->Height()) / 1500.0f : 1.0f);
        net.GraphicDrawWidth(mState.GraphicSingles(30));
        net.GraphicGroupOpening("Uncertainties_stress_axes");
        const int symbol =
            20 + static_cast<int>(mOrvaneMain::RoundHalfEven(mState.GraphicSingles(31)));
        for (std::size_t k = 1; k <= 3; ++k) {
          net.DrawSmallCircle("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k],
                              mState.GraphicLongs(30), sngUncConeAngle[k]);
          net.PlotData("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k], symbol,
                       mState.GraphicLongs(31));
        }
        net.SymbolSize(1);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(80);
      if (mState.Settings().Net.FrequencyBars && !mState.Settings().Net.LateralProjection) {
        net.GraphicGroupOpening("SH_uncertainties_histogram");
        net.DrawSHFreq(2 * intSHClassNumber, sngSHClassInterval, sngSHFrequency, colour);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(100);
      if (mState.Settings().Net.StandardDeviation) {
        net.GraphicGroupOpening("SHmax_error-bars");
        net.plotSH("maxErr", sngSHmaxMean - sngSHmaxSD, colour);
        net.plotSH("maxErr", sngSHmaxMean + sngSHmaxSD, colour);
        SetGroupCaption(mState.Sheet, ShearUncertaintyLabel::SHmaxMean, Plain(sngSHmaxMean));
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
    if (mState.Settings().Stress.InsertStressSymbol == 6 ||
        mState.Settings().Stress.InsertStressSymbol == 7)
      ins.DrawStressRose(mState.Settings().Stress.InsertStressSymbol, mState.StressSHmax, rPrime,
                         2 * intSHClassNumber, sngSHClassInterval, freq,
                         mState.Settings().Stress.InsertStressSymbol == 7, false);
    ins.GraphicGroupClosing();
    ins.RoseType(mState.Settings().Rose.RoseType);
    ins.RoseBinSize(mState.Settings().Rose.RoseBinSize);
    ins.RoseProjection(mState.Settings().Rose.RoseProjection);
    if (mState.Settings().Stress.InsertStandardDeviation) {
      ins.GraphicGroupOpening("SH_error_arcs");
      const int s = mState.Settings().Stress.InsertStressSymbol;
      if ((100 * rPrime > 100 && s == 5) || s == 3)
        ins.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD,
                           mState.GraphicLongs(13));
      else if ((100 * rPrime < 200 && s == 5) || s == 4)
        ins.DrawSHerrorArc(sngSHmaxMean + 90 - sngSHmaxSD, sngSHmaxMean + 90 + sngSHmaxSD,
                           mState.GraphicLongs(13));
      else
        ins.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD,
                           mState.GraphicLongs(13));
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
  if (mState.mExports.EPS) {
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] =
          drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EndDocument";
    for (cStereonet* d : drawers) d->EPS(false);
  } else if (mState.mExports.EPS2) {
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] =
          drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EOF";
    for (cStereonet* d : drawers) d->EPS2(false);
  } else if (mState.mExports.DXF || mState.mExports.DXF2) {
    for (std::size_t e = 0; e <= 1; ++e)
      strDXFgraphic[e] =
          drawers[e]->NetDXFString() + nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
    for (cStereonet* d : drawers) {
      if (mState.mExports.DXF)
        d->DXF(false);
      else
        d->DXF2(false);
    }
  } else if (mState.mExports.SVG) {
    for (std::size_t e = 0; e <= 1; ++e)
      strSVGgraphic[e] = drawers[e]->NetSVGString() + nl + "  </g>" + nl + "</svg>";
    for (cStereonet* d : drawers) d->SVG(false);
  }
}

// ---- Interactive rotation ---------------------------------------------------------------------------

void cShearDrawing::RotationAxisSet() {
  for (std::size_t k = 1; k <= 3; ++k) {
    strRotationAxes[k] = mState.AxisText(k - 1);
    mState.oSub.StdOrient(strRotationAxes[k], sngRotAxisPlunge[k], sngRotAxisAzimuth[k]);
  }
}
