// The stereonet of the Mohr tab: the data coloured like their Mohr points (or by Frohlich class or
// palette), the principal stress axes and the horizontal-stress arrows.
#include "engines/cProcessingMohrInterface.h"

#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

#include <cmath>

// Evaluate() runs before the drawing because the data colours are read from mResult. Without a
// picture nothing is evaluated or drawn.
void cProcessingMohrInterface::MohrDrawStereonet() {
  forms::PictureBox* pct = mSurfaces.Net;
  if (!pct) return;
  Evaluate();
  mSurfaces.Progress.Start(mData.Count);
  cStereonet& d = *oNetDrawer;
  d.SetExports(mExports);
  ::Picture& pic = pct->Surface();
  d.TransferPicture(&pic);
  // The scale varies inversely with the height: 2700 gives a factor of 2. The test keeps a picture
  // of no height from dividing by 0.
  if (pct->Height() > 0) d.PCTHeightScale(5400.0f / static_cast<float>(pct->Height()));
  d.DisplayTextSize(mSettings.Net.DisplayTextSize);
  pic.AutoRedraw(true);
  InitialiseStereoPicture(*pct);
  d.DrawNetBorder(true, false);
  d.NetDisplayPoles(mSettings.Net.DisplayPoles);
  d.NetDisplayGreatCircles(mSettings.Net.DisplayGreatCircles);
  d.NetDisplaySlipDirections(mSettings.Net.DisplaySlipDirections);
  d.SymbolSize(d.NetRadius() / 30.0f);

  if (mData.Count > 0) {
    d.GraphicGroupOpening(mSettings.Net.TangentLineation ? "Tangent_lineations" : "Angelier_Plot");
    float ts = 0;
    for (int i = 1; i <= mData.Count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      mSurfaces.Progress.Step(i);
      // The progress step comes before this test, so data of weight 0 still move the bar although
      // they are not drawn.
      if (mInput.Weight[k] == 0) continue;
      int c = 0;
      // The first setting that is on decides the colour, in the order slip tendency, dilation
      // tendency, Frohlich class, palette. With none on, the colour stays 0.
      if (mSettings.Method.SlipTendency) {
        if (mResult.SlipRatioValid[k]) ts = mResult.SlipRatio[k];
        // The ratio is divided by the largest one on the outer circle: 0.447 against 0.894 gives
        // 0.5. A maximum of 0 would make the division meaningless, so the colour is then 0.
        c = sngMohrTsMax > 0 ? oFunctions.SlipTendencyColor(ts / sngMohrTsMax) : 0;
      } else if (mSettings.Method.DilationTendency) {
        c = mResult.DilationValid ? oFunctions.SlipTendencyColor(mResult.DilationTendency[k])
                                  : 0xFFFF;
      } else if (mSettings.Subsets.ColorByFrohlich) {
        // A plunge of -1 marks a missing axis, and one missing axis is enough to leave the datum
        // without a class.
        if (mData.Ppl[k] == -1 || mData.Bpl[k] == -1 || mData.Tpl[k] == -1) {
          c = 0;
        } else {
          // This is the squared cosine of the plunge: 1 for a horizontal axis, 0.25 at 60 degrees
          // and 0 for a vertical one.
          const auto f = [this](float pl) {
            const double s = std::sin(oFunctions.RAD(pl));
            return static_cast<float>(1.0 - s * s);
          };
          cStereonet::FrohlichColor(f(mData.Ppl[k]), f(mData.Bpl[k]), f(mData.Tpl[k]), c);
        }
      } else if (mSettings.Net.DataColorPalette) {
        c = mData.Color[k];
      }
      const std::string id = DatumIdentifier(i);
      if (mData.Type[k] < 8 && mSettings.Net.TangentLineation) {
        d.GraphicGroupOpening("TL_" + id);
        int type = 1;
        d.plotTangent(mData.Dip[k], mData.DipDir[k], mData.Plunge[k], mData.Azimuth[k], mData.Sense[k], type, c);
      } else {
        d.GraphicGroupOpening("AP_" + id);
        d.NetPlotData(mData.Type[k], mData.Dip[k], mData.DipDir[k], mData.Plunge[k], mData.Azimuth[k],
                      mData.Sense[k], c);
      }
      // Closes the group of this datum, whichever branch opened it. The group around all data
      // stays open until after the loop.
      d.GraphicGroupClosing();
    }
    d.GraphicGroupClosing();
  }

  if (mSettings.Stress.DrawStressAxis) {
    d.GraphicGroupOpening("Stress_axes");
    // The axis arrays are read from element 1, and sigma 1, 2 and 3 are plotted with symbol codes
    // 7, 8 and 9.
    for (int k = 1; k <= 3; ++k)
      d.PlotData("L", sngAxisPlunge[static_cast<std::size_t>(k)],
                 sngAxisAzimuth[static_cast<std::size_t>(k)], 6 + k, 0xFF);
    d.GraphicGroupClosing();
  }
  // These values go from the tensor classification to the arrows, so StressTensorType has to run
  // before DrawStressArrowsLund.
  float S1m = 0, S2m = 0, S3m = 0;
  int tensorType = 0;
  std::string tensorName;
  cStereonet::StressTensorType(sngAxisPlunge[1], sngAxisPlunge[2], sngAxisPlunge[3],
                               sngStressRatio, S1m, S2m, S3m, tensorType, tensorName);
  if (mSettings.Stress.DrawStressArrows) {
    d.GraphicGroupOpening("SH_arrows");
    float scm = 0;
    d.DrawStressArrowsLund(sngSHmax, sngShmin, S1m, S2m, S3m, false, tensorType, 0xFF0000, scm,
                           false);
    d.GraphicGroupClosing();
  }
  pic.AutoRedraw(false);
  // The export is stored after the last group is closed, so the axes and arrows come before it
  // too.
  StoreExport(d, 1);
  mSurfaces.Progress.Finish();
}
