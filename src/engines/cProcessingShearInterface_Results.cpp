// Results of the current tensor on the worksheet: the result columns of the grid and the
// statistics, criteria and quality ranks of the optimisation tab.
#include "engines/cProcessingShearInterface.h"

#include <optional>

#include "engines/cProcessingRows.h"
#include "engines/ShearLabels.h"
#include "datamodel/GridColumns.h"
#include "geometry/mOrvaneMain.h"

#include <algorithm>
#include <utility>

namespace pg = ProcessingGridColumns;

namespace {

float Rounded(float value, int decimals) {
  return static_cast<float>(mOrvaneMain::RoundHalfEven(value, decimals));
}

std::string Number(float value, int decimals) {
  return cShearSearch::ResultNumberText(value, decimals);
}

// The five back colours of the quality labels, best first.
constexpr forms::Color kQualityColourScale[6] = {0,        0xFFFF80, 0x80FF80,
                                                 0x80FFFF, 0x80C0FF, 0x8080FF};


}  // namespace

namespace {

constexpr forms::Color kMatchColour[4] = {0, 0x8000, 0x80FF, 0xFF};

// Class 1-5 of a value that is better the larger it is (at least the limit of the class).
int ClassAtLeast(float value, const float (&limits)[4]) {
  for (int c = 0; c < 4; ++c)
    if (value >= limits[c]) return c + 1;
  return 5;
}
// Class 1-5 of a value that is better the smaller it is (at most the limit of the class).
int ClassAtMost(float value, const float (&limits)[4]) {
  for (int c = 0; c < 4; ++c)
    if (value <= limits[c]) return c + 1;
  return 5;
}
int RankClass(const std::string& rank) {
  if (rank == "A") return 1;
  if (rank == "B") return 2;
  if (rank == "C") return 3;
  if (rank == "D") return 4;
  return 5;
}

}  // namespace

void cProcessingShearInterface::WriteResultColumns() { WriteResultColumns(mState.mRun); }

void cProcessingShearInterface::PresentRun(ShearResult run) {
  mState.mRun = std::move(run);
  mState.mLastApplied = false;
  WriteResultColumns();
  mState.mRun.SumTypeMatch = mState.SumTypeMatch;
  WriteResultLabels();
}

void cProcessingShearInterface::WriteResultColumns(const ShearResult& result, const StepProgress& progress) {
  FormatGrid();
  cProcessingRows* rows = mState.Rows();
  if (!rows) return;
  // The grid shows the result columns once, then the failure columns once.
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);
  mState.SumTypeMatch = 0.0f;

  // A result cell of row r: its text, and the number it shows.
  auto put = [rows](int r, int c, const std::string& text, std::optional<double> value = std::nullopt) {
    if (c >= pg::colFirstResult && c <= pg::colLastResult)
      rows->Result(r, c, {text, value});
    else
      rows->Text(r, c, text);
  };
  const int count = std::min(mState.ne, result.Count());
  // The rows are written whole even when a Cancel is asked meanwhile: the reading that reports
  // here puts the columns back as they were.
  EveryHundredth tick(progress, count);
  for (int i = 1; i <= count; ++i) {
    tick(i);
    const size_t k = static_cast<size_t>(i);
    const ShearDatumResult& d = result.Data[k];
    const int r = d.GridRow;
    if (!rows->Holds(r)) continue;
    const bool used = d.Used;
    const std::string& code = mState.SenseCode[k];

    if (mState.DatumType[k] == 8 || !used)
      put(r, pg::colResolvedShear, "");
    else
      put(r, pg::colResolvedShear,
          mState.oFunctions.OUTDATA(0, 0, d.ResolvedShearPlunge, d.ResolvedShearAzimuth, 11, 2, 0));
    put(r, pg::colModelledSense, used ? d.ModelledSense : "");

    // A misfit over 30 degrees shows bold.
    const bool misfit = used && cShearSearch::ShowsMisfit(rows->Row(r).Type == "4" ? 4 : 0, code);
    put(r, pg::colMisfit, misfit ? Number(d.Alpha, 1) : std::string(),
        misfit ? std::optional<double>(d.Alpha) : std::nullopt);
    rows->Look(r, pg::colMisfit, {0, misfit && d.Alpha > 30.0f});

    // The tendency in its colour; the friction angle bold below the initial friction angle.
    if (used) {
      if (mState.SlipTendency || mState.DilationTendency) {
        const float t = mState.SlipTendency ? d.SlipTendency : d.DilationTendency;
        put(r, pg::colTendency, Number(t, 2), t);
        rows->Look(r, pg::colTendency, {static_cast<std::uint32_t>(mState.oFunctions.SlipTendencyColor(t)), false});
      } else {
        put(r, pg::colTendency, Number(d.Phi, 2), d.Phi);
        rows->Look(r, pg::colTendency, {0, d.Phi < mState.ShearIFA});
      }
    } else {
      put(r, pg::colTendency, "");
      rows->Bold(r, pg::colTendency, false);
    }

    if (used) {
      put(r, pg::colMohrDistance, Number(d.MohrDistance, 1), d.MohrDistance);
    } else {
      put(r, pg::colMohrDistance, "");
      rows->Bold(r, pg::colMohrDistance, false);
    }

    if (used) {
      put(r, pg::colNmag, Number(d.Nmag, 1), d.Nmag);
      put(r, pg::colTmag, Number(d.Tmag, 1), d.Tmag);
      put(r, pg::colFunctionValue, mOrvaneMain::SingleToLocaleString(d.FunctionValue), d.FunctionValue);
      put(r, pg::colFractureType, ShearFractureText(d.FractureType));
      // The fracture type bold, in the colour of its match with the datum's type.
      const int match = cShearSearch::DataTypeMatch(code, mState.ActivationCode[k], d.FractureType);
      rows->Look(r, pg::colFractureType, {static_cast<std::uint32_t>(kMatchColour[match]), true});
      mState.SumTypeMatch += d.Weight * static_cast<float>(match);
    } else {
      for (int c : {pg::colNmag, pg::colTmag, pg::colFunctionValue, pg::colFractureType})
        put(r, c, "");
    }
  }
  update.reset();
  update.emplace(*rows);
  for (int i = 1; i <= count; ++i) {
    const ShearDatumResult& d = result.Data[static_cast<size_t>(i)];
    if (!rows->Holds(d.GridRow)) continue;
    put(d.GridRow, pg::colNfailure, Number(d.FailureNmag, 1));
    put(d.GridRow, pg::colTfailure, Number(d.FailureTmag, 1));
  }
}

void cProcessingShearInterface::ClearResultLabels() {
  // No result: the statistics, ranks, regime and deviations are emptied (the regime of the
  // tensor is written again by the run that follows).
  ShearResultTexts& t = mState.mShownTexts;
  for (std::string* v : {&t.MisfitMean, &t.MisfitSD, &t.MisfitMax, &t.PhiMean, &t.FunctionMean, &t.FunctionSD,
                         &t.FunctionMax, &t.RPrimeDeviation, &t.SHmax, &t.SHmaxDeviation, &t.Regime, &t.RegimeWords})
    v->clear();
  for (ShearQRLabel q : kShearQRLabels) t.Quality[QualitySlot(q)].clear();
  mDrawing.mUncertaintiesCurrent = false;
  // The uncertainty table holds no value of an earlier run, nor its quality colours.
  for (std::string& cone : t.AxisCone) cone.clear();
  if (mDisplay) mDisplay->ShowNoResult();
  mState.mSeparationThreshold = 0;
  mState.mNonCompatibleCount = 0;
}

ShearResultTexts cProcessingShearInterface::Texts(const ShearResult& result) {
  ShearResultTexts t;
  const float W = result.SumWeight;
  if (W > 0.0f) {
    t.TypeMatchMean = Number(result.SumTypeMatch / W, 2);
    t.MohrDistanceMean = Number(result.SumMohrDistance / W, 2);
  }
  t.MisfitMean = Number(result.AlphaStats[0], 1);
  t.MisfitSD = Number(result.AlphaStats[5], 1);
  t.MisfitMax = Number(result.MaxAlpha, 1);
  t.PhiMean = Number(result.PhiStats[0], 1);
  t.NmagMean = Number(result.NmagStats[0], 1);
  t.TmagMean = Number(result.TmagStats[0], 1);
  t.FunctionMean = Number(result.FunctionStats[0], 1);
  t.FunctionSD = Number(result.FunctionStats[5], 1);
  t.FunctionMax = Number(result.FunctionStats[6], 1);
  const int nT = result.InitialCount;
  auto quality = [&t](ShearQRLabel label) -> std::string& { return t.Quality[QualitySlot(label)]; };
  quality(ShearQRLabel::DataShare) =
      mOrvaneMain::SingleToLocaleString(nT != 0 ? std::min(1.0f, Rounded(result.DataShare, 2)) : 0.0f);
  quality(ShearQRLabel::CLw) = Number(result.CLw, 2);
  quality(ShearQRLabel::DTw) = Number(result.DTw, 2);
  quality(ShearQRLabel::Plen) = Number(result.Plen, 2);
  quality(ShearQRLabel::Slen) = Number(result.Slen, 2);
  if (result.FocalMechanisms) {
    t.QualityTitle4 = "QRfmf";
    quality(ShearQRLabel::QRw) = result.QRfm;
  } else {
    t.QualityTitle4 = "QRwsm";
    quality(ShearQRLabel::QRw) = result.QRw;
    t.QualityTitle7 = "QRt";
    quality(ShearQRLabel::QRt) = result.QRt;
  }
  t.Regime = StressRegimeCode(result.Regime);
  t.SHmax = RegimeAzimuthText(result.SHmax);
  t.Shmin = RegimeAzimuthText(result.Shmin);
  t.RegimeWords = result.RegimeWords;
  return t;
}

void cProcessingShearInterface::WriteResultLabels() { WriteResultLabels(mState.mRun); }

void cProcessingShearInterface::WriteResultLabels(const ShearResult& result) {
  // The result's own texts; the counts, the regime shown and the uncertainties stay as written.
  const ShearResultTexts t = Texts(result);
  ShearResultTexts& shown = mState.mShownTexts;
  shown.TypeMatchMean = t.TypeMatchMean;
  shown.MohrDistanceMean = t.MohrDistanceMean;
  shown.MisfitMean = t.MisfitMean;
  shown.MisfitSD = t.MisfitSD;
  shown.MisfitMax = t.MisfitMax;
  shown.PhiMean = t.PhiMean;
  shown.NmagMean = t.NmagMean;
  shown.TmagMean = t.TmagMean;
  shown.FunctionMean = t.FunctionMean;
  shown.FunctionSD = t.FunctionSD;
  shown.FunctionMax = t.FunctionMax;
  shown.Quality = t.Quality;
  shown.QualityTitle4 = t.QualityTitle4;
  shown.QualityTitle7 = t.QualityTitle7;
  if (!mDisplay) return;
  mDisplay->ShowResultTexts(t);

  // The colours of the quality ranks and their criteria.
  auto colour = [](int cls) { return cls == 0 ? forms::vbButtonFace : kQualityColourScale[cls]; };
  const float CLw = result.CLw, DTw = result.DTw, Plen = result.Plen, Slen = result.Slen;
  const float ratio = result.DataShare;
  const int nT = result.InitialCount, n = result.Count();
  ShearResultColours c;
  c.DataShare = colour(nT == 0 ? 0 : ClassAtLeast(ratio, {0.6f, 0.4f, 0.3f, 0.15f}));
  c.CLw = colour(ClassAtLeast(CLw, {0.7f, 0.55f, 0.4f, 0.25f}));
  c.DTw = colour(ClassAtLeast(DTw, {0.9f, 0.75f, 0.5f, 0.25f}));
  c.Plen = colour(ClassAtMost(Plen, {0.75f, 0.85f, 0.92f, 0.95f}));
  c.Slen = colour(ClassAtMost(Slen, {0.75f, 0.85f, 0.92f, 0.95f}));

  const float meanMisfit = Rounded(result.AlphaStats[0], 1);
  if (result.FocalMechanisms) {
    const std::string& QRfm = result.QRfm;
    c.QRw = colour(QRfm == "A" ? 1 : QRfm == "B" ? 2 : 3);
    c.QRtShown = false;
    c.QRt = colour(0);
    c.MisfitMean = colour(meanMisfit <= 12.0f ? 1 : meanMisfit <= 20.0f ? 2 : 3);
    c.DataCount = colour(n >= 15 ? 1 : n >= 8 ? 2 : 3);
  } else {
    c.QRtShown = true;
    c.QRw = colour(RankClass(result.QRw));
    c.QRt = colour(RankClass(result.QRt));
    c.MisfitMean = colour(ClassAtMost(meanMisfit, {9.0f, 12.0f, 15.0f, 18.0f}));
    c.DataCount = colour(n >= 25 ? 1 : n >= 15 ? 2 : n >= 10 ? 3 : n >= 6 ? 4 : 5);
  }
  mDisplay->ShowResultColours(c);
}
