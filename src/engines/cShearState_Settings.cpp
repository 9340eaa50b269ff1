// Settings of the optimisation engine that carry logic: weights, subset colours and the graphic
// property arrays.
#include "engines/cShearState.h"

#include <cmath>
#include <string>
#include <stdexcept>

namespace {

// Range check shared by the indexed getters below. last is the highest valid index itself, not a
// count, and a negative i is refused before the cast, which would otherwise turn it into a huge
// size_t.
size_t Checked(int i, int last, const char* what) {
  if (i < 0 || i > last) throw std::out_of_range(what);
  return static_cast<size_t>(i);
}

}  // namespace

// Takes the options that need no recalculation. The weighting switch, its mode and the
// rejected-data index also travel in o but are left to Parameters, since a change of weighting has
// to recompute the weights.
void cShearState::Options(const ProcessingOptionValues& o) {
  ShearCOH = o.ShearCOH;
  ShearIFA = o.ShearIFA;
  shearFctMax = o.ShearFctMax;
  FctVariabilityPercent = o.FctVariabilityPercent;
  Smoothing = o.Smoothing;
  OptimFct = o.OptimFct;
  FctMax = o.FctMax;
  FctExp = static_cast<float>(o.FctExp);
  SetFctRatio(o.FctRatio);
  SetFaultsAsNISDJoint(o.FaultsAsNISDJoint);
  SetFaultsAsMJoint(o.FaultsAsMJoint);
  for (int i = 0; i <= 3; ++i) SetUseSlipSense(i, o.UseSlipSense[static_cast<size_t>(i)]);
}

// The weighting is compared last, against the values still in force, because Options does not
// touch them. With focal mechanisms the mode in force is 2, so handing in mode 0 again counts as a
// change and the weights are computed anew.
void cShearState::Parameters(const ShearRunParameters& p) {
  Settings(p.Settings);
  MethodDisplay(p.Settings.Method);
  Options(p.Options);
  Context(p.Context);
  strIndexRejectedData = std::to_string(p.Options.IndexRejectedData);
  bSymmetry = p.Symmetry;
  bUncertaintiesAfterOptim = p.UncertaintiesAfterOptim;
  // The weights follow a change of the weighting; the weights of an unchanged one are those the
  // intake computed (or a caller wrote).
  if (p.Options.Weighting != bWeighting || p.Options.WeightingMode != WeightingMode)
    Weighting(p.Options.WeightingMode, p.Options.Weighting);
}

// Gathers the values in force, not those last handed in: the method display is rebuilt from the
// engine's own fields, and WeightingMode may be the 2 that ComputeWeights imposed. Only a single
// digit is read back as the rejected-data index.
ShearRunParameters cShearState::Parameters() const {
  ShearRunParameters p;
  p.Settings = mSettings;
  p.Settings.Method = MethodDisplay();
  p.Options = OptionsInForce();
  p.Options.Weighting = bWeighting;
  p.Options.WeightingMode = WeightingMode;
  // An engine never handed an index rejects to the options' own default.
  if (strIndexRejectedData.size() == 1 && strIndexRejectedData[0] >= '0' && strIndexRejectedData[0] <= '9')
    p.Options.IndexRejectedData = strIndexRejectedData[0] - '0';
  p.Context = Context();
  p.Symmetry = bSymmetry;
  p.UncertaintiesAfterOptim = bUncertaintiesAfterOptim;
  return p;
}

void cShearState::Context(const EngineRunContext& c) {
  AutoRefreshLimit = c.AutoRefreshLimit;
  AllowWarningMessages = c.AllowWarningMessages;
  FilePathName = c.FilePathName;
  GraphicFileName = c.GraphicFileName;
}

void cShearState::MethodDisplay(const MethodDisplaySettings& d) {
  ModelledShearColor = static_cast<int>(d.ModelledShearColor);
  PlotShear = d.PlotShear;
  ShearHistoFunction = d.ShearHistoFunction;
  SlipTendency = d.SlipTendency;
  DilationTendency = d.DilationTendency;
}

// Both fields must be set before ComputeWeights, which reads them and may replace the mode just
// given.
void cShearState::Weighting(int mode, bool v) {
  bWeighting = v;
  WeightingMode = mode;
  ComputeWeights();
}

// Data are numbered from 1 to ne. The types need a pass of their own because one datum of type 5,
// 6 or 7 switches every weight to mode 2, including those of data before it. The mode stays at 2
// afterwards, even when weighting is off.
void cShearState::ComputeWeights() {
  for (int i = 1; i <= ne; ++i) {
    const int type = DatumType[static_cast<size_t>(i)];
    if (type == 5 || type == 6 || type == 7) WeightingMode = 2;
  }
  for (int i = 1; i <= ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (!bWeighting) {
      DatumWeight[k] = 1.0f;
      continue;
    }
    const double factor = WeightFactor[k];
    // A factor of 0.5 weighs 0.5 in mode 0, 0.25 in mode 1 and about 3.16 in mode 2; a factor of 0
    // still weighs 1 in mode 2. Another mode leaves the weight as it was.
    switch (WeightingMode) {
      case 0: DatumWeight[k] = static_cast<float>(factor); break;
      case 1: DatumWeight[k] = static_cast<float>(factor * factor); break;
      case 2: DatumWeight[k] = static_cast<float>(std::pow(10.0, factor)); break;
      default: break;
    }
  }
}

int cShearState::SubsetColor(int i) const {
  return static_cast<int>(mSettings.Subsets.Colors[Checked(i, 9, "SubsetColor index")]);
}

bool cShearState::GraphicBooleans(int i) const { return ShearDrawingView::BooleanOf(mSettings, i); }
int cShearState::GraphicIntegers(int i) const { return ShearDrawingView::IntegerOf(mSettings, i); }
float cShearState::GraphicSingles(int i) const { return ShearDrawingView::SingleOf(mSettings, i); }
int cShearState::GraphicLongs(int i) const { return ShearDrawingView::LongOf(mSettings, i); }

bool ShearDrawingView::BooleanOf(const EngineSettings& s, int i) {
  return s.Graphics.Booleans[Checked(i, 31, "GraphicBooleans index")];
}
int ShearDrawingView::IntegerOf(const EngineSettings& s, int i) {
  // The cast to short keeps the result within 16 bits before it widens to int again.
  return static_cast<short>(s.Graphics.Integers[Checked(i, 31, "GraphicIntegers index")]);
}
float ShearDrawingView::SingleOf(const EngineSettings& s, int i) {
  return s.Graphics.Singles[Checked(i, 31, "GraphicSingles index")];
}
int ShearDrawingView::LongOf(const EngineSettings& s, int i) {
  return static_cast<int>(s.Graphics.Longs[Checked(i, 31, "GraphicLongs index")]);
}

ShearDrawingView cShearState::DrawingView() const {
  // These values are matched by position, so their order must follow ShearDrawingView; two
  // neighbours of the same type could be swapped without a compile error.
  return {mSettings,          Data(),         Tensor(),          mShownTexts,  mInitialCount,
          mExports,           FilePathName,   GraphicFileName,   OptimFct,     bFaultsAsNISDJoint,
          bWeighting,         WeightingMode,  bSymmetry,         SlipTendency, DilationTendency,
          PlotShear,          ModelledShearColor, ShearHistoFunction, StressSHmax, StressShmin,
          Link};
}
