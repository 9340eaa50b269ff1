// The uncertainties of the optimised tensor and their plots, the tendency domains and the
// interactive rotation of the tensor on the result net.
#include "engines/cProcessingShearInterface.h"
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

// A control that Reach does not find on the sheet is skipped, so the calculation runs to its end
// even when a label is absent.
void SetCaption(forms::Form* sheet, const char* name, int index, const std::string& text) {
  if (auto* l = Reach<forms::Label>(sheet, name, index)) l->Caption(text);
}

std::string Plain(float v) { return mOrvaneMain::SingleToLocaleString(v); }

// Rounds half to even in double and narrows afterwards. The narrowing can bring back a tiny binary
// error, which is why sums of rounded values are rounded once more where they become text.
float Round(double v, int decimals) {
  return static_cast<float>(mOrvaneMain::RoundHalfEven(v, decimals));
}

// Grades a deviation d against a reference angle C through falling thresholds, so the order of the
// tests matters. With C = 12 the limits are 12, 6, 4 and 3, and d = 5 stops at the third test.
// With C = 0, a positive d takes the first colour and d = 0 the last.
int QualityColour(float d, float C) {
  if (d > C) return 0x8080FF;
  if (d > C / 2) return 0x80C0FF;
  if (d > C / 3) return 0x80FFFF;
  if (d > C / 4) return 0x80FF80;
  return 0xFFFF80;
}

}  // namespace

// ---- Tendency domains -------------------------------------------------------------------------------

void cProcessingShearInterface::TendencyDomains(float TsmaxValue) {
  // Counts and arrays are emptied before the early return, so switching both tendencies off leaves
  // no domains from an earlier call. Element 0 is an unused filler because the domains are
  // numbered from 1.
  intSlipDomainCount = 0;
  intDilationDomainCount = 0;
  for (auto* v : {&sngDomainAzimuth, &sngDomainPlunge, &sngDomainTmag, &sngDomainNmag,
                  &sngDomainSlipTendency, &sngDomainDilationTendency})
    v->assign(1, 0.0f);
  if (!SlipTendency && !DilationTendency) return;
  cStereonet& net = NetStereonet();
  DirectionCosines S[4] = {{}, Sigma1, Sigma2, Sigma3};
  // Scans a 37 by 37 grid in steps of 5 over a net of centre (90, 90) and radius 90. Each accepted
  // grid point is read as a line orientation, turned into a plane and its pole, and given the
  // shear and normal stress the tensor puts on that plane.
  for (int Y = 0; Y <= 180; Y += 5) {
    for (int X = 0; X <= 180; X += 5) {
      float pl = 0, az = 0;
      net.LineOrientation(90, 90, 90, static_cast<float>(X), static_cast<float>(Y), pl, az);
      // Both angles start at 0, so a grid point for which LineOrientation leaves them at 0 yields
      // no domain.
      if (pl == 0 && az == 0) continue;
      DirectionCosines fp{}, sl{}, D{};
      oSub.FaultDataToDirectionCosines(pl, az, 0, 0, "X", fp, sl);
      oSub.polevec(fp, D);
      DirectionCosines t{};
      float T = 0, N = 0;
      Shear(D, S[1], S[2], S[3], S1mag, S2mag, S3mag, t, T, N);
      // Slip tendency takes precedence: with both options on, only the slip counter rises and only
      // slip values are computed.
      const int n = (SlipTendency ? ++intSlipDomainCount : ++intDilationDomainCount);
      // All six arrays grow together, so one index k addresses the same domain in each of them and
      // k stays below their size.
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
        // The ratio of shear to normal stress is scaled by the largest ratio: T = 30, N = 60 and a
        // largest ratio of 0.8 give 0.625. A normal stress of 0 or less also leaves the tendency
        // at 0.
        if (N > 0 && TsmaxValue > 0) sngDomainSlipTendency[k] = T / N / TsmaxValue;
      } else if (S1mag - S3mag > 0) {
        // Runs from 0 where N equals sigma1 to 1 where N equals sigma3. With magnitudes 100 and 20
        // and N = 40 it is 60 / 80 = 0.75.
        sngDomainDilationTendency[k] = (S1mag - N) / (S1mag - S3mag);
      }
    }
  }
}

// ---- Uncertainties ------------------------------------------------------------------------------------

void cProcessingShearInterface::ProcessUncertainties() {
  // Samples the neighbourhood of the optimised tensor: seven rotations about each of three axes
  // give 343 axis sets, and seven R' values for each set give 2401 SHmax directions. The
  // statistics, the result lines, the table and finally the plots are all derived from these
  // samples. Without data nothing is touched.
  if (ne == 0) return;
  cWSMRegimeAssignment regime;
  DirectionCosines S[4];
  for (std::size_t k = 1; k <= 3; ++k) {
    oSub.StdOrient(strStressParameter[k], SigmaPlunge[k], SigmaAzimuth[k]);
    oSub.cart(SigmaPlunge[k], SigmaAzimuth[k], S[k]);
  }
  // Works on a copy, so the limits below do not alter the stored range. The samples under the
  // centre are kept at 0.01 or more and those above it at 2.99 or less, which stops them from
  // running past the ends of the R' scale from 0 to 3.
  std::array<float, 8> r = sngRPrimeRange;
  for (int i = 1; i <= 3; ++i) r[static_cast<std::size_t>(i)] = std::max(r[static_cast<std::size_t>(i)], 0.01f);
  r[4] = Round(r[4], 2);
  for (int i = 5; i <= 7; ++i) r[static_cast<std::size_t>(i)] = std::min(r[static_cast<std::size_t>(i)], 2.99f);

  std::vector<forms::ProgressBar*> bars;
  for (int b = 6; b <= 8; ++b)
    if (auto* p = Reach<forms::ProgressBar>(Sheet, "pgbProgress", b)) bars.push_back(p);
  for (auto* b : bars) {
    b->Visible(true);
    b->Min(0);
    b->Max(343);
  }

  // Sized one above the sample counts because m runs from 1 to 343 and n from 1 to 2401. Index 0
  // stays unused.
  sngUncAxisPlunge.assign(344, {});
  sngUncAxisAzimuth.assign(344, {});
  intSHmaxSamples.assign(2402, 0);
  int m = 0, n = 0;
  float c = 0;
  for (int i1 = 1; i1 <= 7; ++i1)
    for (int i2 = 1; i2 <= 7; ++i2)
      for (int i3 = 1; i3 <= 7; ++i3) {
        ++m;
        for (auto* b : bars) b->Value(static_cast<float>(i1 * i2 * i3));
        DirectionCosines A[4], B[4], C[4];
        // The three rotations are chained: the first turns the optimised axes about sigma1, the
        // second turns that result about its own sigma2, the third about the sigma3 that follows.
        // The whole triad turns each time, so the axes keep their mutual right angles. Changing
        // the order would give different samples.
        oSub.AxisRotation(S[1], S[2], S[3], S[1], sngS1RotationRange[static_cast<std::size_t>(i1)],
                          A[1], A[2], A[3]);
        oSub.AxisRotation(A[1], A[2], A[3], A[2], sngS2RotationRange[static_cast<std::size_t>(i2)],
                          B[1], B[2], B[3]);
        oSub.AxisRotation(B[1], B[2], B[3], B[3], sngS3RotationRange[static_cast<std::size_t>(i3)],
                          C[1], C[2], C[3]);
        std::array<float, 4> p{}, a{};
        for (std::size_t k = 1; k <= 3; ++k) oSub.circ(C[k], p[k], a[k]);
        sngUncAxisPlunge[static_cast<std::size_t>(m)] = p;
        sngUncAxisAzimuth[static_cast<std::size_t>(m)] = a;
        // Records which axis plunges most steeply, as 0.5, 1.5 or 2.5 for sigma1, sigma2 or
        // sigma3. The conversion from R' to R below tests this value.
        if (p[1] > p[2] && p[1] > p[3])
          c = 0.5f;
        else if (p[2] > p[1] && p[2] > p[3])
          c = 1.5f;
        else if (p[3] > p[1] && p[3] > p[2])
          c = 2.5f;
        // The orientations are handed over once for each axis set. The seven passes of the inner
        // loop change only R and reuse them.
        regime.Axes(p, a, AxisNotation::WholeDegrees);
        for (int i4 = 1; i4 <= 7; ++i4) {
          ++n;
          const float rv = r[static_cast<std::size_t>(i4)];
          float R = rv;
          // Folds R' back to a ratio R: below 1 it is used as it is, 1.3 becomes 0.7, and 2.4
          // becomes 0.4 when sigma2 is not the steepest axis.
          if (rv >= 1 && rv < 2)
            R = 2 - rv;
          else if (rv >= 2)
            R = (c >= 1 && c < 2) ? 2 - rv : rv - 2;
          // R has to be set before the regime is assigned, and the assignment has to run before
          // SHmax is read.
          regime.R(mOrvaneMain::SingleToDotString(R));
          regime.AssignRegimeFrohlich();
          const std::string sh = regime.SHmax();
          // The sample is stored in whole degrees. The index n has already advanced, so a text
          // that is not numeric leaves its own slot at 0 and does not shift the later samples.
          if (mOrvaneMain::IsNumericText(sh))
            intSHmaxSamples[static_cast<std::size_t>(n)] =
                static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(sh)));
        }
      }

  // SHmax histogram, mode, mean and deviation.
  intSHClassNumber = 36;
  sngSHClassInterval = 5;
  std::vector<float> folded(2402, 0.0f), ones(2402, 1.0f);
  for (int i = 1; i <= 2401; ++i) {
    float v = static_cast<float>(intSHmaxSamples[static_cast<std::size_t>(i)]);
    // A direction and its opposite are the same SHmax, so 190 is counted as 10 and 180 as 0. The
    // 36 classes of 5 degrees then cover the whole half circle.
    if (v >= 180) v -= 180;
    folded[static_cast<std::size_t>(i)] = v;
  }
  std::vector<float> counts(37, 0.0f), norm(37, 0.0f);
  for (int k = 1; k <= 36; ++k) norm[static_cast<std::size_t>(k)] = sngSHFrequency[static_cast<std::size_t>(k)];
  oSub.FrequencyDistribution(2401, folded, ones, 36, 5.0f, counts);
  float freqMax = 0;
  oSub.FrequencyNormalisation(36, counts, norm, freqMax);
  // The half circle is written twice to give a full rose of 72 classes: class 3, from 10 to 15
  // degrees, appears again as class 39, from 190 to 195.
  for (int k = 1; k <= 36; ++k) {
    sngSHFrequency[static_cast<std::size_t>(k)] = norm[static_cast<std::size_t>(k)];
    sngSHFrequency[static_cast<std::size_t>(k + 36)] = norm[static_cast<std::size_t>(k)];
  }
  float best = 0, mode = 0;
  // Finds the fullest class and takes its midpoint as the mode, so class 7 gives 32.5. The
  // comparison is strict, hence the lowest class wins a tie.
  for (int k = 1; k <= 36; ++k)
    if (sngSHFrequency[static_cast<std::size_t>(k)] > best) {
      best = sngSHFrequency[static_cast<std::size_t>(k)];
      mode = 5.0f * static_cast<float>(k) - 2.5f;
    }
  std::vector<float> around(2402, 0.0f);
  // Moves each raw sample to within 90 degrees of the mode before averaging, since axial data wrap
  // at 180. With a mode of 2.5, a sample of 178 becomes -2 and averages with 2 to 0; left alone,
  // the pair would average to 90, at right angles to both.
  for (int i = 1; i <= 2401; ++i) {
    float v = static_cast<float>(intSHmaxSamples[static_cast<std::size_t>(i)]);
    if (v >= mode + 90) v -= 180;
    else if (v < mode - 90) v += 180;
    around[static_cast<std::size_t>(i)] = v;
  }
  float mean = 0, sd = 0;
  oFunctions.StandartDev(2401, false, around, ones, mean, sd);
  sngSHmaxMean = Round(mean, 1);
  sngSHmaxSD = Round(sd, 1);
  // Undoes the shift for the mean: a value of 183 returns as 3, and one of -2 as 178.
  if (sngSHmaxMean > 180) sngSHmaxMean -= 180;
  // SHmax is axial: the mean is kept in 0 to 180 for every text and label.
  if (sngSHmaxMean < 0) sngSHmaxMean += 180;
  mRun.SHmaxDeviation = sngSHmaxSD;
  mShownTexts.SHmaxDeviation = Plain(mRun.SHmaxDeviation);
  SetCaption(Sheet, "lblShearSHmaxValue", 1, mShownTexts.SHmaxDeviation);
  // Has to be set before ShearPlotUncertainties is called at the end, because that method draws
  // the sampled axes and error arcs only while this flag is on.
  mUncertaintiesCurrent = true;

  // R' deviation over all seven samples.
  float rMean = 0, dR = 0;
  // Uses the limited samples, so the deviation reflects the 0.01 and 2.99 bounds. The mean is not
  // used further: the result line is centred on r[4].
  oFunctions.StandartDev(7, false, r, ones, rMean, dR);
  dR = Round(dR, 2);
  mRun.RPrimeDeviation = dR;
  mShownTexts.RPrimeDeviation = Plain(mRun.RPrimeDeviation);
  SetCaption(Sheet, "lblShear", 26, mShownTexts.RPrimeDeviation);

  if (auto* list = Reach<forms::ListBox>(Sheet, "lstOptimResults")) {
    // Inserts at the current result line only if that position exists or is the one just past the
    // end of the list. A larger index is skipped.
    const auto insert = [&](const std::string& line) {
      if (intOptimResultsLine <= list->ListCount()) list->AddItem(line, intOptimResultsLine);
    };
    // Moves past the line last written; an index of 0 stays, so that the first text goes to the
    // top of the list.
    if (intOptimResultsLine > 0) ++intOptimResultsLine;
    // Sums of rounded values are rounded again: 0.25 - 0.18 is 0.07000001 as a Single.
    const auto one = [](double v) { return mOrvaneMain::RoundedToLocaleString(v, 1); };
    const auto two = [](double v) { return mOrvaneMain::RoundedToLocaleString(v, 2); };
    insert("SHmax = N" + Plain(sngSHmaxMean) + "°E ±" + Plain(sngSHmaxSD) + "  (" +
           one(sngSHmaxMean - sngSHmaxSD) + " to " + one(sngSHmaxMean + sngSHmaxSD) + ")");
    ++intOptimResultsLine;
    insert("R' = " + two(r[4]) + " ±" + Plain(dR) + "  (" + two(r[4] - dR) + " to " +
           two(dR + r[4]) + ")");
  }

  // Mean axes and the uncertainty table.
  const ShearShownTensor shown = ShownTensor();
  std::vector<float> pl(344), az(344), w(344, 1.0f);
  // For each axis, copies its column of the 343 samples into plain arrays numbered from 1, as
  // axisMean is given a count and not a range. All weights are 1.
  for (std::size_t k = 1; k <= 3; ++k) {
    for (std::size_t i = 1; i <= 343; ++i) {
      pl[i] = sngUncAxisPlunge[i][k];
      az[i] = sngUncAxisAzimuth[i][k];
    }
    DirectionCosines Vm{};
    float len = 0, ka = 0, cone = 0;
    // Averages the samples as axes and not as numbers, so azimuths on either side of north do not
    // cancel out. The mean vector is then turned back into plunge and azimuth, and the cone angle
    // is kept for the plot.
    oSub.axisMean(343, "L", pl, az, w, Vm, len, ka, cone);
    oSub.circ(Vm, sngUncMeanPlunge[k], sngUncMeanAzimuth[k]);
    sngUncConeAngle[k] = cone;
    float opl = 0, oaz = 0;
    oSub.StdOrient(strStressParameter[k], opl, oaz);
    // Angle between the mean axis and the optimised one, taken from the tensor's own text and not
    // from the box.
    const float dk = Round(oSub.AngleOrientationData("A", sngUncMeanPlunge[k], sngUncMeanAzimuth[k],
                                                     "A", opl, oaz), 1);
    // Each axis owns three consecutive labels and one in the group from 16: for sigma2 they are 4,
    // 5, 6 and 17.
    const int row = static_cast<int>(k);
    // The table names each axis as its box shows it. The box is the user's: a typed orientation
    // not yet applied with Enter, or the whole-degree text a drag of the axis leaves, may differ
    // from the tensor's own text, and the table shows what the box holds.
    SetCaption(Sheet, "lblShearUncValue", 3 * row - 2, shown.Orientation[k]);
    SetCaption(Sheet, "lblShearUncValue", 3 * row - 1,
               oFunctions.StringFormatDecimalFromSng(sngUncMeanPlunge[k], 2, 0) + "/" +
                   oFunctions.StringFormatDecimalFromSng(sngUncMeanAzimuth[k], 3, 0));
    mShownTexts.AxisCone[k] = Plain(Round(cone, 1));
    SetCaption(Sheet, "lblShearUncValue", 3 * row, mShownTexts.AxisCone[k]);
    SetCaption(Sheet, "lblShearUncValue", 15 + row, Plain(dk));
    // The shift of the mean axis is graded against its own cone angle, so the same shift looks
    // worse for a tightly clustered axis.
    if (auto* l = Reach<forms::Label>(Sheet, "lblShearUncValue", 15 + row))
      l->BackColor(static_cast<forms::Color>(QualityColour(dk, cone)));
  }
  // R' as its box holds it (typed and not yet applied, it is not the tensor's R' yet).
  SetCaption(Sheet, "lblShearUncValue", 10, shown.RPrime);
  // The deviations and the optimum's SHmax are those of the run of the optimised tensor.
  const ShearResult& run = LastRun();
  SetCaption(Sheet, "lblShearUncValue", 12, Plain(run.RPrimeDeviation));
  SetCaption(Sheet, "lblShearUncValue", 13, run.SHmax);
  SetCaption(Sheet, "lblShearUncValue", 14, Plain(sngSHmaxMean));
  SetCaption(Sheet, "lblShearUncValue", 15, Plain(run.SHmaxDeviation));
  // SHmax is axial: the difference of two directions in 0 to 180 is at most 90.
  float optimum = mOrvaneMain::SingleFromString(run.SHmax);
  // Two fmod calls bring any value into 0 to 180, negative ones included: -10 becomes 170 and 190
  // becomes 10.
  optimum = std::fmod(std::fmod(optimum, 180.0f) + 180.0f, 180.0f);
  // Takes the shorter way round the half circle: 175 and 5 differ by 170, which gives 10.
  const float diff = std::fabs(optimum - sngSHmaxMean);
  const float e = Round(std::min(diff, 180.0f - diff), 1);
  SetCaption(Sheet, "lblShearUncValue", 20, Plain(e));
  if (auto* l = Reach<forms::Label>(Sheet, "lblShearUncValue", 20))
    l->BackColor(static_cast<forms::Color>(QualityColour(e, sngSHmaxSD)));

  // Comes last because the plot reads the sampled axes, the mean axes, the cones and the SHmax
  // statistics filled above.
  ShearPlotUncertainties();
  for (auto* b : bars) b->Visible(false);
}

// Only the flag and the shown texts are reset. The sample arrays keep their contents, and it is
// the lowered flag that keeps ShearPlotUncertainties from drawing them.
void cProcessingShearInterface::ClearUncertainties() {
  mUncertaintiesCurrent = false;
  mShownTexts.SHmaxDeviation.clear();
  mShownTexts.RPrimeDeviation.clear();
  SetCaption(Sheet, "lblShearSHmaxValue", 1, "");
  SetCaption(Sheet, "lblShear", 26, "");
}

// ---- Uncertainty plots ------------------------------------------------------------------------------

void cProcessingShearInterface::ShearPlotUncertainties() {
  // Draws the uncertainty layers only while they are current, but the stress arrows, the Frohlich
  // diagram and the closing of the export texts follow in either case. The closing has to stay
  // last: it appends the trailers, after which nothing more may be added to the texts.
  if (ne == 0) return;
  forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0);
  cStereonet& net = NetStereonet();
  cStereonet& ins = InsertStereonet();
  const int colour = DefaultColor ? GraphicLongs(13) : 0;
  const bool vector = bEPS || bEPS2 || bDXF || bDXF2 || bSVG;
  if (mUncertaintiesCurrent && !sngUncAxisPlunge.empty()) {
    if (pct) pct->AutoRedraw(true);
    // The R' of the insert's rose and error arcs is the box's, as the result net's drawing takes
    // it: a value typed and not yet applied with Enter is not the tensor's R' yet.
    const float rPrime = mOrvaneMain::SingleFromString(ShownTensor().RPrime);
    std::vector<forms::ProgressBar*> bars;
    for (int b = 6; b <= 8; ++b)
      if (auto* p = Reach<forms::ProgressBar>(Sheet, "pgbProgress", b)) bars.push_back(p);
    if (Uncertainties) {
      for (auto* b : bars) {
        b->Visible(true);
        b->Min(0);
      }
      if (AxisUncertainties) {
        for (auto* b : bars) b->Max(343);
        net.GraphicGroupOpening("Uncertainty-axes");
        net.SymbolSize(2);
        // On the screen the pen is 0.4 thinner than in an export.
        net.GraphicDrawWidth(vector ? GraphicSingles(15) : GraphicSingles(15) - 0.4f);
        const int colours[] = {0, static_cast<int>(S1ArrowColor), static_cast<int>(S2ArrowColor),
                               static_cast<int>(S3ArrowColor)};
        for (int m = 1; m <= 343; ++m) {
          for (auto* b : bars) b->Value(static_cast<float>(m));
          // Each axis set gets a group of its own, closed within the same pass, and each symbol an
          // identifier: sigma2 of set 17 is "S2-Unc_17".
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
      // From here the bars count in per cent, with fixed marks of 60, 80 and 100 after the stages.
      for (auto* b : bars) {
        b->Max(100);
        b->Value(60);
      }
      if (DistributionUncertainties) {
        // Scales the symbols with the picture, so a height of 6000 gives size 4. Without a picture
        // the size is 1.
        net.SymbolSize(pct ? static_cast<float>(pct->Height()) / 1500.0f : 1.0f);
        net.GraphicDrawWidth(GraphicSingles(30));
        net.GraphicGroupOpening("Uncertainties_stress_axes");
        const int symbol =
            20 + static_cast<int>(mOrvaneMain::RoundHalfEven(GraphicSingles(31)));
        for (std::size_t k = 1; k <= 3; ++k) {
          // The small circle is centred on the mean axis and has the cone angle as its radius, so
          // it shows the spread of that axis.
          net.DrawSmallCircle("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k], GraphicLongs(30),
                              sngUncConeAngle[k]);
          net.PlotData("L", sngUncMeanPlunge[k], sngUncMeanAzimuth[k], symbol, GraphicLongs(31));
        }
        net.SymbolSize(1);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(80);
      if (FrequencyBars && !LateralProjection) {
        net.GraphicGroupOpening("SH_uncertainties_histogram");
        // The class count is doubled because the frequencies are stored for the full circle, the
        // second half repeating the first.
        net.DrawSHFreq(2 * intSHClassNumber, sngSHClassInterval, sngSHFrequency, colour);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Value(100);
      if (StandardDeviation) {
        net.GraphicGroupOpening("SHmax_error-bars");
        // Marks the two ends of the deviation: a mean of 30 with a deviation of 12 gives 18 and
        // 42.
        net.plotSH("maxErr", sngSHmaxMean - sngSHmaxSD, colour);
        net.plotSH("maxErr", sngSHmaxMean + sngSHmaxSD, colour);
        SetCaption(Sheet, "lblShearUncValue", 14, Plain(sngSHmaxMean));
        if (sngSHmaxMean < 0) sngSHmaxMean += 360;
        // With a deviation of 0 both ends coincide and no arc is drawn.
        if (sngSHmaxSD > 0)
          net.DrawSHerrorArc(sngSHmaxMean - sngSHmaxSD, sngSHmaxMean + sngSHmaxSD, 0xFF);
        net.GraphicGroupClosing();
      }
      for (auto* b : bars) b->Visible(false);
    }
    // These rose settings apply to the uncertainty rose only. The insert's drawer keeps its
    // settings between drawings, so they are put back to the user's values right after the rose.
    ins.RoseType(false);
    ins.RoseBinSize(2);
    ins.RoseProjection(true);
    ins.GraphicGroupOpening("SH_uncertainties");
    // The rose is given a local copy, which keeps the stored frequencies as they are for the next
    // plot.
    std::array<float, 73> freq = sngSHFrequency;
    if (InsertStressSymbol == 6 || InsertStressSymbol == 7)
      ins.DrawStressRose(InsertStressSymbol, StressSHmax, rPrime, 2 * intSHClassNumber,
                         sngSHClassInterval, freq, InsertStressSymbol == 7, false);
    ins.GraphicGroupClosing();
    ins.RoseType(RoseType);
    ins.RoseBinSize(RoseBinSize);
    ins.RoseProjection(RoseProjection);
    if (InsertStandardDeviation) {
      ins.GraphicGroupOpening("SH_error_arcs");
      const int s = InsertStressSymbol;
      // For symbol 5 the first test settles every R' above 1, so the second branch receives only
      // values up to 1. An R' of 1.5 draws the arc about the mean, while 0.8 draws it 90 degrees
      // away: a mean of 30 with a deviation of 10 then spans 110 to 130.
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

// Completes the export text of the net (index 0) and the insert (index 1) with the ending its
// format needs. One format is closed per call, in the order of the tests. The text is read from
// each drawer before its export mode is switched off.
void cProcessingShearInterface::CloseResultTexts() {
  cStereonet* drawers[] = {&NetStereonet(), &InsertStereonet()};
  const std::string nl = "\r\n";
  if (bEPS) {
    // This variant ends with the marker of an embedded document, the next one with the end of a
    // file of its own.
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] =
          drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EndDocument";
    for (cStereonet* d : drawers) d->EPS(false);
  } else if (bEPS2) {
    for (std::size_t e = 0; e <= 1; ++e)
      strEPSgraphic[e] = drawers[e]->NetEpsString() + nl + "grestore" + nl + "showpage" + nl + "%%EOF";
    for (cStereonet* d : drawers) d->EPS2(false);
  } else if (bDXF || bDXF2) {
    // A DXF text is made of pairs of group code and value, so each closing word follows a line
    // with code 0: first the section ends, then the file.
    for (std::size_t e = 0; e <= 1; ++e)
      strDXFgraphic[e] =
          drawers[e]->NetDXFString() + nl + "  0" + nl + "ENDSEC" + nl + "  0" + nl + "EOF";
    for (cStereonet* d : drawers) {
      if (bDXF)
        d->DXF(false);
      else
        d->DXF2(false);
    }
  } else if (bSVG) {
    for (std::size_t e = 0; e <= 1; ++e)
      strSVGgraphic[e] = drawers[e]->NetSVGString() + nl + "  </g>" + nl + "</svg>";
    for (cStereonet* d : drawers) d->SVG(false);
  }
}

// ---- Interactive rotation ---------------------------------------------------------------------------

void cProcessingShearInterface::RotationAxisSet() {
  // Takes a snapshot of the axes, as text and as angles, from which RotationAxisDrag computes. It
  // must be called before a drag begins.
  for (std::size_t k = 1; k <= 3; ++k) {
    strRotationAxes[k] = strStressParameter[k];
    oSub.StdOrient(strRotationAxes[k], sngRotAxisPlunge[k], sngRotAxisAzimuth[k]);
  }
}

// Turns the tensor so that the grabbed axis follows the pointer. Each call starts from the
// snapshot of RotationAxisSet and not from the last position, so rounding does not build up during
// a drag. A pointer outside the net returns at once and leaves RotationAxis and RotationAngle as
// passed in.
void cProcessingShearInterface::RotationAxisDrag(float Xcoord, float Ycoord, float AxisToRotate,
                                                 int& RotationAxis, float& RotationAngle) {
  if (sngNetRadius <= 0 || std::hypot(Xcoord - sngNetCx, Ycoord - sngNetCy) > sngNetRadius)
    return;
  float p = 0, a = 0;
  NetCoordinates(Xcoord, Ycoord, p, a);
  DirectionCosines V{};
  oSub.cart(p, a, V);
  const auto angleTo = [&](float pl, float az) {
    DirectionCosines v{};
    oSub.cart(pl, az, v);
    float g = 0;
    oSub.AngleVector(V, v, g);
    return g;
  };
  const int grabbed = static_cast<int>(AxisToRotate);
  float largest = 0;
  int guiding = 0;
  for (int k = 1; k <= 3; ++k) {
    const auto s = static_cast<std::size_t>(k);
    // Of the two axes not grabbed, the one whose angle to the pointer is furthest from 90 degrees
    // guides the turn. The grabbed axis should lie at right angles to it, so the departure from 90
    // is the angle to turn: 70 degrees gives 20.
    if (k != grabbed) {
      const float ak = angleTo(sngRotAxisPlunge[s], sngRotAxisAzimuth[s]);
      if (std::fabs(ak - 90.0f) > largest) {
        guiding = k;
        largest = std::fabs(ak - 90.0f);
        RotationAngle = 90.0f - ak;
      }
    }
    // Changes only the numeric plunge used for the later angles and drawing. The text in
    // strRotationAxes, from which the rotation is computed, is unaffected.
    if (sngRotAxisPlunge[s] == 0) sngRotAxisPlunge[s] = 0.1f;
  }
  std::array<std::string, 4> axes = strRotationAxes;
  std::array<float, 4> npl{}, naz{};
  // Turns by whole degrees and always from the snapshot, so a second call replaces the first
  // result and does not add to it.
  const auto rotate = [&] {
    const int angle = static_cast<int>(mOrvaneMain::RoundHalfEven(RotationAngle));
    oSub.AxisRotation_Orthog(strRotationAxes, RotationAxis, angle, axes);
    for (std::size_t k = 1; k <= 3; ++k) oSub.StdOrient(axes[k], npl[k], naz[k]);
  };
  if (RotationAngle != 0) {
    // The turn is made about the remaining third axis, which moves the grabbed and the guiding
    // axis within their common plane. With sigma1 grabbed and sigma2 guiding, that is sigma3.
    if (grabbed == 1) RotationAxis = guiding == 2 ? 3 : 2;
    if (grabbed == 2) RotationAxis = guiding == 1 ? 3 : 1;
    if (grabbed == 3) RotationAxis = guiding == 1 ? 2 : 1;
    rotate();
    const auto g = static_cast<std::size_t>(grabbed);
    const float a1 = angleTo(sngRotAxisPlunge[g], sngRotAxisAzimuth[g]);
    const float a2 = angleTo(npl[g], naz[g]);
    // Checks the sense of the turn: if the grabbed axis ended further from the pointer than it
    // began, say 30 degrees instead of 10, the angle is reversed and the rotation repeated. An a2
    // of 0 means that the pointer was met exactly, and testing it first avoids the division.
    if (a2 != 0 && a1 / a2 < 1) {
      RotationAngle = -RotationAngle;
      rotate();
    }
  }
  cStereonet& net = NetStereonet();
  net.SymbolSize(net.NetRadius() / 30.0f);
  if (RotationAxis >= 1 && RotationAxis <= 3) {
    const auto r = static_cast<std::size_t>(RotationAxis);
    forms::PictureBox* pct = SheetPicture("pctShearStereonet", 0);
    net.GraphicDrawWidth(3);
    // Marks the rotation axis with a circle of 10 degrees, and the plane at right angles to it,
    // along which the other two axes move, with a dotted great circle.
    net.DrawSmallCircle("L", sngRotAxisPlunge[r], sngRotAxisAzimuth[r], 0xFF, 10);
    if (pct) pct->Surface().DrawStyle(vb::vbDot);
    net.GraphicDrawWidth(1);
    net.GraphicDrawStyle(1);
    net.DrawGreatCircle("L", sngRotAxisPlunge[r], sngRotAxisAzimuth[r], 0xFF, 90);
    if (pct) pct->Surface().DrawStyle(vb::vbSolid);
  }
  // The new orientations are filled in only by a rotation. Going on without one would overwrite
  // the tensor with zeros.
  if (RotationAngle == 0) return;
  for (std::size_t k = 1; k <= 3; ++k) {
    // Two texts are made from the same angles: the tensor receives the finer one, the box the one
    // in whole degrees.
    std::string text = oFunctions.OUTDATA(0, 0, npl[k], naz[k], 11, 2, 3);
    StressParameter(static_cast<int>(k), text);
    if (auto* t = Reach<forms::TextBox>(Sheet, "txtShearSigmaOrient", static_cast<int>(k)))
      t->Text(oFunctions.OUTDATA(0, 0, npl[k], naz[k], 11, 2, 0));
  }
  const std::string rText = ShownTensor().R;
  const float R = mOrvaneMain::SingleFromString(rText);
  std::string rPrime;
  // Rebuilds R' from the ratio R and the axis that is now steepest: with R = 0.4, sigma1 gives
  // 0.4, sigma2 gives 1.6 and sigma3 gives 2.4. Equal plunges go to the lower axis number.
  if (npl[1] >= npl[2] && npl[1] >= npl[3])
    rPrime = rText;
  else if (npl[2] >= npl[1] && npl[2] >= npl[3])
    rPrime = mOrvaneMain::RoundedToLocaleString(2 - R, 2);
  else
    rPrime = mOrvaneMain::RoundedToLocaleString(R + 2, 2);
  // Pads to two decimals, so "1.6" becomes "1.60" and "2" becomes "2.00" with the local separator.
  if (rPrime.size() == 3) rPrime += "0";
  else if (rPrime.size() == 1) rPrime += mOrvaneMain::DecimalSeparator + std::string("00");
  if (auto* t = Reach<forms::TextBox>(Sheet, "txtShearRPrimeValue")) t->Text(rPrime);
  if (Link) {
    // Holds the scroll bar's change handling back while its value is set, since the bar only
    // follows the text here. The bar works in hundredths: 1.60 is 160.
    forms::QuietGuard quiet(Link->Flags().bDesactivatehscShearRPrime_Change);
    if (auto* h = Reach<forms::HScrollBar>(Sheet, "hscShearRPrime"))
      h->Value(static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(rPrime) * 100.0)));
  }
  // The shear results must be recomputed for the turned tensor before the two drawings that show
  // them.
  ProcessShear();
  ShearDrawPlot();
  DrawFrohlich();
}
