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
  // Counts and vectors are cleared before the switches are tested, so turning both tendencies off
  // also removes the domains of the previous drawing. One zero entry stays in each vector because
  // domains are numbered from 1.
  intSlipDomainCount = 0;
  intDilationDomainCount = 0;
  for (auto* v : {&sngDomainAzimuth, &sngDomainPlunge, &sngDomainTmag, &sngDomainNmag,
                  &sngDomainSlipTendency, &sngDomainDilationTendency})
    v->assign(1, 0.0f);
  if (!mView.SlipTendency && !mView.DilationTendency) return;
  cStereonet& net = NetStereonet();
  DirectionCosines S[4] = {{}, mView.Tensor.Sigma1, mView.Tensor.Sigma2, mView.Tensor.Sigma3};
  // Samples a square grid in steps of 5, 37 by 37 points, so there can be at most 1369 domains.
  for (int Y = 0; Y <= 180; Y += 5) {
    for (int X = 0; X <= 180; X += 5) {
      float pl = 0, az = 0;
      net.LineOrientation(90, 90, 90, static_cast<float>(X), static_cast<float>(Y), pl, az);
      // A plunge and azimuth that are both zero are taken to mean that there is no line under this
      // point, and no domain is made for it.
      if (pl == 0 && az == 0) continue;
      DirectionCosines fp{}, sl{}, D{};
      mSub.FaultDataToDirectionCosines(pl, az, 0, 0, "X", fp, sl);
      mSub.polevec(fp, D);
      DirectionCosines t{};
      float T = 0, N = 0;
      mSearch.Shear(D, S[1], S[2], S[3], mView.Tensor.S1mag, mView.Tensor.S2mag, mView.Tensor.S3mag, t, T, N);
      // Slip tendency wins when both switches are on, and just one counter advances. All six
      // vectors grow together to n + 1 entries, so the same index is valid in each of them, and
      // the tendency that is not computed stays 0.
      const int n = (mView.SlipTendency ? ++intSlipDomainCount : ++intDilationDomainCount);
      for (auto* v : {&sngDomainAzimuth, &sngDomainPlunge, &sngDomainTmag, &sngDomainNmag,
                      &sngDomainSlipTendency, &sngDomainDilationTendency})
        v->resize(static_cast<std::size_t>(n) + 1, 0.0f);
      const auto k = static_cast<std::size_t>(n);
      sngDomainAzimuth[k] = az;
      sngDomainPlunge[k] = pl;
      sngDomainTmag[k] = T;
      sngDomainNmag[k] = N;
      // A largest ratio of 0 leaves the tendency at 0 rather than dividing by it.
      if (mView.SlipTendency) {
        // The ratio of shear to normal stress is scaled by the largest ratio: T = 30, N = 50 and a
        // maximum of 0.75 give 0.6 / 0.75 = 0.8. A normal stress of zero or less leaves the entry
        // at 0.
        if (N > 0 && TsmaxValue > 0) sngDomainSlipTendency[k] = T / N / TsmaxValue;
      } else if (mView.Tensor.S1mag - mView.Tensor.S3mag > 0) {
        // Runs from 0 when the normal stress equals S1 to 1 when it equals S3: with S1 = 100, S3 =
        // 20 and N = 40 it is 60 / 80 = 0.75. Equal S1 and S3 never reach this division.
        sngDomainDilationTendency[k] = (mView.Tensor.S1mag - N) / (mView.Tensor.S1mag - mView.Tensor.S3mag);
      }
    }
  }
}

// ---- Uncertainties ------------------------------------------------------------------------------------

void cShearDrawing::Uncertainties(const ShearUncertainties& u) {
  // The results are copied into the members, so the drawing does not depend on the caller's object
  // afterwards. The flag set at the end is what lets ShearPlotUncertainties draw them.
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

std::optional<std::string> cShearDrawing::ShearPlotUncertainties() {
  std::optional<std::string> meanShown;
  // Without data nothing is drawn, and the exported texts are left as they stand.
  if (mView.Data.ne == 0) return meanShown;
  forms::PictureBox* pct = mControls.Net;
  cStereonet& net = NetStereonet();
  cStereonet& ins = InsertStereonet();
  const int colour = mView.Settings.Stress.DefaultColor ? mView.GraphicLongs(13) : 0;
  const bool vector = mView.Exports.Any();
  // Both conditions guard only the uncertainty layers; the arrows, the triangle and the closing of
  // the texts below run without them. The axis loop reads rows 1 to 343 unchecked, so a filled
  // array needs 344 rows, row 0 being unused.
  if (mUncertaintiesCurrent && !sngUncAxisPlunge.empty()) {
    if (pct) pct->AutoRedraw(true);
    // The R' of the insert's rose and error arcs is the tensor's, as the result net's drawing
    // takes it.
    const float rPrime = mView.Tensor.Given.RPrime.ShownValue();
    const ShearProgressBars& bars = mControls.Bars;
    if (mView.Settings.Net.Uncertainties) {
      for (auto* b : bars) {
        b->Visible(true);
        b->Min(0);
      }
      if (mView.Settings.Net.AxisUncertainties) {
        for (auto* b : bars) b->Max(343);
        net.GraphicGroupOpening("Uncertainty-axes");
        net.SymbolSize(2);
        net.GraphicDrawWidth(vector ? mView.GraphicSingles(15) : mView.GraphicSingles(15) - 0.4f);
        const int colours[] = {0, static_cast<int>(mView.Settings.Stress.S1ArrowColor),
                               static_cast<int>(mView.Settings.Stress.S2ArrowColor),
                               static_cast<int>(mView.Settings.Stress.S3ArrowColor)};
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
        // The drawer outlives this call, so the width used for the axes is set back before other
        // layers are drawn.
        net.GraphicDrawWidth(1);
        net.GraphicGroupClosing();
      }
      // The bars go from counting tensors back to a scale of 100. The marks 60, 80 and 100 are
      // fixed and are passed even when the layers between them are switched off.
      for (auto* b : bars) {
        b->Max(100);
        b->Value(60);
      }
      if (mView.Settings.Net.DistributionUncertainties) {
        // The symbols follow the picture's height: 5400 gives a size of 3.6. Without a picture the
        // size is 1.
        net.SymbolSize(pct ? static_cast<float>(pct->Height()) / 1500.0f : 1.0f);
        net.GraphicDrawWidth(mView.GraphicSingles(30));
        net.GraphicGroupOpening("Uncertainties_stress_axes");
        // The setting is an offset from symbol 20, so a value of 3 selects symbol 23.
        const int symbol =
            20 + static_cast<int>(mOrvaneMain::RoundHalfEven(mView.GraphicSingles(31)));
        for (std::size_t k = 1; k <= 3; ++k) {
          net.DrawSmallCircle("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k],
                              mView.GraphicLongs(30), sngUncConeAngle[k]);
          net.PlotData("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k], symbol,
                       mView.GraphicLongs(31));
        }
        net.SymbolSize(1);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(80);
      if (mView.Settings.Net.FrequencyBars && !mView.Settings.Net.LateralProjection) {
        net.GraphicGroupOpening("SH_uncertainties_histogram");
        net.DrawSHFreq(2 * intSHClassNumber, sngSHClassInterval, sngSHFrequency, colour);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(100);
      if (mView.Settings.Net.StandardDeviation) {
        net.GraphicGroupOpening("SHmax_error-bars");
        net.plotSH("maxErr", sngSHmaxMean - sngSHmaxSD, colour);
        net.plotSH("maxErr", sngSHmaxMean + sngSHmaxSD, colour);
        // The text is taken before the wrap below, so a mean of -10 is returned as -10.
        meanShown = Plain(sngSHmaxMean);
        // This changes the member itself, so a mean of -10 becomes 350 for the error arc here and
        // for the arcs of the insert further down.
        if (sngSHmaxMean < 0) sngSHmaxMean += 360;
        if (sngSHmaxSD > 0)
          net.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD, 0xFF);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Visible(false);
    }
    // The uncertainty rose needs its own type, bin size and projection. The values from the
    // settings are put back right after it, so that other roses drawn with the insert's drawer do
    // not inherit these.
    ins.RoseType(false);
    ins.RoseBinSize(2);
    ins.RoseProjection(true);
    ins.GraphicGroupOpening("SH_uncertainties");
    // The rose is given a copy, so the stored histogram cannot be altered by the drawing.
    std::array<float, 73> freq = sngSHFrequency;
    if (mView.Settings.Stress.InsertStressSymbol == 6 ||
        mView.Settings.Stress.InsertStressSymbol == 7)
      ins.DrawStressRose(mView.Settings.Stress.InsertStressSymbol, mView.StressSHmax, rPrime,
                         2 * intSHClassNumber, sngSHClassInterval, freq,
                         mView.Settings.Stress.InsertStressSymbol == 7, false);
    ins.GraphicGroupClosing();
    ins.RoseType(mView.Settings.Rose.RoseType);
    ins.RoseBinSize(mView.Settings.Rose.RoseBinSize);
    ins.RoseProjection(mView.Settings.Rose.RoseProjection);
    if (mView.Settings.Stress.InsertStandardDeviation) {
      ins.GraphicGroupOpening("SH_error_arcs");
      const int s = mView.Settings.Stress.InsertStressSymbol;
      // The order of the tests matters for symbol 5, where an R' between 1 and 2 satisfies both.
      // With a mean of 30 and a deviation of 10, an R' of 1.5 gives an arc from 20 to 40 here,
      // while 0.5 falls to the next branch and gives 110 to 130, at right angles.
      if ((100 * rPrime > 100 && s == 5) || s == 3)
        ins.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD,
                           mView.GraphicLongs(13));
      else if ((100 * rPrime < 200 && s == 5) || s == 4)
        ins.DrawSHerrorArc(sngSHmaxMean + 90 - sngSHmaxSD, sngSHmaxMean + 90 + sngSHmaxSD,
                           mView.GraphicLongs(13));
      else
        ins.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD,
                           mView.GraphicLongs(13));
      ins.GraphicGroupClosing();
    }
  }
  net.GraphicGroupOpening("SH_arrows");
  DrawStressArrowsOnNet();
  net.GraphicGroupClosing();
  if (pct) pct->AutoRedraw(false);
  DrawFrohlich();
  // Closing comes after all drawing, because it takes the recorded texts and then stops the
  // recording.
  CloseResultTexts();
  return meanShown;
}

void cShearDrawing::CloseResultTexts() {
  // The order of the drawers must match the text slots: 0 for the net and 1 for the insert. In
  // each branch both texts are read before the format is switched off, and nothing is stored when
  // no export is on.
  cStereonet* drawers[] = {&NetStereonet(), &InsertStereonet()};
  const std::string nl = "\r\n";
  if (mView.Exports.EPS) {
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] =
          drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EndDocument";
    for (cStereonet* d : drawers) d->EPS(false);
  } else if (mView.Exports.EPS2) {
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] =
          drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EOF";
    for (cStereonet* d : drawers) d->EPS2(false);
  } else if (mView.Exports.DXF || mView.Exports.DXF2) {
    for (std::size_t e = 0; e <= 1; ++e)
      strDXFgraphic[e] =
          drawers[e]->NetDXFString() + nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
    for (cStereonet* d : drawers) {
      if (mView.Exports.DXF)
        d->DXF(false);
      else
        d->DXF2(false);
    }
  } else if (mView.Exports.SVG) {
    for (std::size_t e = 0; e <= 1; ++e)
      strSVGgraphic[e] = drawers[e]->NetSVGString() + nl + "  </g>" + nl + "</svg>";
    for (cStereonet* d : drawers) d->SVG(false);
  }
}

// ---- Interactive rotation ---------------------------------------------------------------------------

void cShearDrawing::RotationAxisSet() {
  // The arrays count the axes from 1 while AxisText counts from 0, hence k - 1. Each axis is kept
  // both as text and as the plunge and azimuth read from it, and the next grab overwrites them.
  for (std::size_t k = 1; k <= 3; ++k) {
    strRotationAxes[k] = mView.Tensor.AxisText(k - 1);
    mSub.StdOrient(strRotationAxes[k], sngRotAxisPlunge[k], sngRotAxisAzimuth[k]);
  }
}
