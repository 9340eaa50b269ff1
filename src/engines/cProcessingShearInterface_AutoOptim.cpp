// Automatic optimisation: the tensor rotated about each principal axis and its ratio searched,
// level by level, with the run log on the worksheet and the optimised tensor applied at the end.
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"

#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

float Round2(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)); }
float Round3(float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 3)); }

// The functions with an angular part: the ratio search applies.
bool SearchesRatio(MisfitFunction function) { return FunctionInfo(function).angularPart != AngularPart::None; }

// First and last precision level of each entry of the mode list.
constexpr int kLevels[10][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 2},
                                {2, 3}, {2, 4}, {3, 3}, {3, 4}, {4, 4}};

// The report of a run to its feedback: started with the run's count, finished by End or, failing
// that (a cancel), at the end of the scope.
class ReportedRun {
 public:
  ReportedRun(const ProgressFeedback& feedback, int count) : feedback_(feedback) { feedback_.Start(count); }
  ~ReportedRun() { End(); }
  ReportedRun(const ReportedRun&) = delete;
  ReportedRun& operator=(const ReportedRun&) = delete;
  void End() {
    if (std::exchange(open_, false)) feedback_.Finish();
  }

 private:
  const ProgressFeedback& feedback_;
  bool open_ = true;
};

}  // namespace

bool cProcessingShearInterface::AutoOptim(OptimObject what, OptimLevels levels, const ProgressFeedback& feedback) {
  const int mode = static_cast<int>(levels), object = static_cast<int>(what);
  if (!OptimLevelsOf(mode) || !OptimObjectOf(object)) return false;
  cShearTabDisplay* display = mDisplay;
  auto addLine = [&](const std::string& text, int index) {
    if (display) display->AddRunLogLine(text, index);
  };
  auto whiten = [&](int picture) {
    if (display) display->WhitenCurve(picture);
  };

  // What a cancel gives back: the run log, the axes as numbers and the rotation curves'
  // pictures with their back colours.
  if (display) display->KeepRunDisplay();
  const int keptLogLine = mStability.intOptimResultsLine;
  const auto keptPlunge = mState.SigmaPlunge;
  const auto keptAzimuth = mState.SigmaAzimuth;
  const auto cancel = [&] {
    if (display) display->RestoreRunDisplay();
    mStability.intOptimResultsLine = keptLogLine;
    mState.SigmaPlunge = keptPlunge;
    mState.SigmaAzimuth = keptAzimuth;
    Busy(false);
    return false;
  };

  // Start of the run.
  mStability.intOptimResultsLine = 0;
  Busy(true);
  if (display) display->ClearRunLog();
  addLine("Rotation    <Sigma1 Sigma2 Sigma3 R> Fct " + MisfitFunctionName(mState.OptimFct), 0);

  DirectionCosines S[4];
  const std::array<StressAxis, 3> startAxes = mState.Axes();
  for (size_t i = 1; i <= 3; ++i) {
    mState.SigmaPlunge[i] = startAxes[i - 1].StdPlunge();
    mState.SigmaAzimuth[i] = startAxes[i - 1].StdAzimuth();
    mState.oSub.cart(mState.SigmaPlunge[i], mState.SigmaAzimuth[i], S[i]);
  }
  float Phi = 0.0f, R = 0.0f;
  if (mState.Given.Phi.Value) Phi = Round3(*mState.Given.Phi.Value);
  if (mState.Given.R.Value) R = Round3(*mState.Given.R.Value);

  const std::array<bool, 3> startAxisGiven = mState.AxisGiven;
  const StressRatio startRatio = mState.Given.R;
  const float startR = R;

  // The axes searched, 1 to 3 (none for the ratio alone).
  const bool all = what == OptimObject::All, ratioAlone = what == OptimObject::Ratio;
  const int firstAxis = all ? 1 : object;
  const int lastAxis = all ? 3 : (ratioAlone ? 0 : object);
  const int firstLevel = kLevels[mode][0], lastLevel = kLevels[mode][1];

  float F = 0.0f, angle = 0.0f;
  float meanChange[5] = {0, 0, 0, 0, 0}, changeOfR[5] = {0, 0, 0, 0, 0};
  std::string sign;  // the sign text of the last logged step
  // The value of a tensor over all selected data as the processing scores it. Every step and the
  // end of the run are judged by it: the ratio search of some functions scores only their
  // angular part, and a fitted optimum need not be a value that was met.
  const bool maximised = IsMaximised(mState.OptimFct);
  auto valueOf = [&](const DirectionCosines (&axes)[4], float ratio) {
    DirectionCosines a = axes[1], b = axes[2], c = axes[3];
    float value = 0.0f;
    mSearch.PrepareTrials(mState.Data(), SearchMethod());
    mSearch.TrialValue(a, b, c, ratio, Phi, 1, value);
    return value;
  };
  auto worse = [&](float a, float b) { return maximised ? a < b : a > b; };
  struct Tensor {
    DirectionCosines S[4];
    float R = 0.0f, value = 0.0f;
  };
  auto tensorNow = [&](float value) {
    Tensor t;
    for (size_t i = 1; i <= 3; ++i) t.S[i] = S[i];
    t.R = R;
    t.value = value;
    return t;
  };
  float current = valueOf(S, R);  // the value of the tensor S, R
  Tensor best = tensorNow(current);
  auto keepIfBest = [&] {
    if (worse(best.value, current)) best = tensorNow(current);
  };

  auto refreshAxes = [&] {
    for (size_t i = 1; i <= 3; ++i)
      mState.oSub.circ(S[i], mState.SigmaPlunge[i], mState.SigmaAzimuth[i]);
  };
  auto signOf = [&](float v) {
    if (v > 0.0f)
      sign = "+";
    else if (v < 0.0f)
      sign = "-";
    return sign;
  };
  // A log line: its head cut to 15 characters, the axes, R, Phi and F.
  auto logLine = [&](const std::string& head) {
    std::string line = (head + std::string(10, ' ')).substr(0, 15);
    for (size_t i = 1; i <= 3; ++i)
      line += "  " + mState.oFunctions.OUTDATA(0, 0, mState.SigmaPlunge[i], mState.SigmaAzimuth[i],
                                               11, 2, 0);
    line += "  " + mState.oFunctions.StringFormatDecimalFromSng(R, 1, 2);
    line += "  " + stress_text::Ratio(mState.Given.Phi);
    line += " " + mOrvaneMain::SingleToLocaleString(Round2(F));
    ++mStability.intOptimResultsLine;
    addLine(line, mStability.intOptimResultsLine);
  };

  // Each level counts as three passes of four searches; a level that ends sooner jumps on. The
  // feedback is told the searches done and asked whether to go on.
  const int searchesPerLevel = 12, allSearches = (lastLevel - firstLevel + 1) * searchesPerLevel;
  int searchesDone = 0;
  ReportedRun run(feedback, allSearches);
  const auto going = [&](int done) {
    feedback.Step(done);
    return !feedback.CancelAsked();
  };
  const auto searched = [&] {
    ++searchesDone;
    return going(searchesDone);
  };

  for (int L = firstLevel; L <= lastLevel; ++L) {
    searchesDone = (L - firstLevel) * searchesPerLevel;
    if (!going(searchesDone)) return cancel();
    ++mStability.intOptimResultsLine;
    addLine("Run " + std::to_string(L), mStability.intOptimResultsLine);
    if (L == 1 && FunctionInfo(mState.OptimFct).startsAtHalfRatio) {
      R = 0.5f;
      current = valueOf(S, R);
    }
    mSearch.SearchPass(mSearch.FinalSearchPass(), L == lastLevel);
    int passes = 0;
    const size_t l = static_cast<size_t>(L);
    do {
      float changeSum = 0.0f;
      ++passes;
      if (!ratioAlone) {
        for (int i = firstAxis; i <= lastAxis; ++i) {
          DirectionCosines Rax = S[static_cast<size_t>(i)];
          whiten(i - 1);
          mSearch.RotationSearch(mState.Data(), SearchMethod(), S[1], S[2], S[3], R, Phi, Rax, L, F,
                                 angle, i, false);
          if (!searched()) return cancel();
          if (F == 0.0f) continue;
          DirectionCosines r[4]{};
          mState.oSub.AxisRotation(S[1], S[2], S[3], Rax, angle, r[1], r[2], r[3]);
          const float rotatedValue = valueOf(r, Round2(R));
          if (worse(rotatedValue, current)) {
            // No trial beat the start: the axes stay.
            angle = 0.0f;
            F = current;
          } else {
            for (size_t k = 1; k <= 3; ++k) S[k] = r[k];
            R = Round2(R);
            current = rotatedValue;
            keepIfBest();
          }
          const float rounded = Round2(angle);
          F = Round2(F);
          refreshAxes();
          const std::string s = signOf(angle);
          logLine("Rot. S" + std::to_string(i) + ": " + s +
                  mState.oFunctions.SVALUE(std::fabs(rounded)));
          changeSum += std::fabs(rounded);
          if (F == 0.0f) break;
        }
      }
      if ((all || ratioAlone) && SearchesRatio(mState.OptimFct)) {
        whiten(3);
        const float oldR = R;
        float found = 0.0f;
        mSearch.RatioSearch(mState.Data(), SearchMethod(), S[1], S[2], S[3], R, Phi, L, F, found,
                            false);
        if (!searched()) return cancel();
        if (F == 0.0f) {
          R = oldR;
        } else {
          DirectionCosines start[4];
          for (size_t k = 1; k <= 3; ++k) start[k] = S[k];
          const float startChange = changeOfR[l], startSum = changeSum;
          if (L == 1) {
            // The axes reordered from the current regime to the regime of the new R'.
            const float currentRprime = mState.oSub.RprimeCalculation(S[1], S[2], S[3], oldR);
            const int from = currentRprime > 2.0f ? 2 : (currentRprime > 1.0f ? 1 : 0);
            const int to = found >= 2.0f ? 2 : (found >= 1.0f ? 1 : 0);
            if (from == 2 && to == 1) {
              std::swap(S[2], S[3]);
            } else if (from == 2 && to == 0) {
              std::swap(S[2], S[3]);
              std::swap(S[1], S[2]);
            } else if (from == 1 && to == 2) {
              std::swap(S[2], S[3]);
            } else if (from == 1 && to == 0) {
              std::swap(S[1], S[2]);
            } else if (from == 0 && to == 2) {
              std::swap(S[1], S[2]);
              std::swap(S[2], S[3]);
            } else if (from == 0 && to == 1) {
              std::swap(S[1], S[2]);
            }
            R = to == 2 ? found - 2.0f : (to == 1 ? 2.0f - found : found);
          } else if (found < 0.0f) {
            changeSum += 100.0f;
            R = std::fabs(found);
            std::swap(S[2], S[3]);
          } else if (found > 1.0f) {
            changeSum += 100.0f;
            R = 2.0f - found;
            std::swap(S[1], S[2]);
          } else {
            changeOfR[l] = found - oldR;
            changeSum += 100.0f * std::fabs(changeOfR[l]);
            R = found;
          }
          const float ratioValue = valueOf(S, Round2(R));
          const bool kept = worse(ratioValue, current);
          if (kept) {
            // No trial beat the start: the axes and R stay.
            for (size_t k = 1; k <= 3; ++k) S[k] = start[k];
            R = oldR;
            changeOfR[l] = L == 1 ? startChange : 0.0f;
            changeSum = startSum;
            F = current;
          } else {
            current = ratioValue;
          }
          meanChange[l] = changeSum / 4.0f;
          const std::string s = signOf(changeOfR[l]);
          changeOfR[l] = Round2(changeOfR[l]);
          R = Round2(R);
          F = Round2(F);
          if (R != oldR && kept) current = valueOf(S, R);
          keepIfBest();
          refreshAxes();
          logLine("Ratio R: " + s + mState.oFunctions.SVALUE(std::fabs(changeOfR[l])));
        }
      }
    } while (meanChange[l] > 20.0f / static_cast<float>(L) && passes != 3 && F != 0.0f);
  }

  if (!going(allSearches)) return cancel();
  // The run's report ends: what follows applies and draws the tensor found.
  run.End();

  // End of the run: the best tensor met is applied.
  if (worse(current, best.value)) {
    for (size_t i = 1; i <= 3; ++i) S[i] = best.S[i];
    R = best.R;
  }
  refreshAxes();
  {
    // The axes found in three decimals, as their texts read back; R in two.
    for (size_t i = 1; i <= 3; ++i)
      mState.GiveAxis(i - 1, StressAxis::Written(mState.SigmaPlunge[i], mState.SigmaAzimuth[i], 3), 3);
    mState.Given.R = StressRatio::FromValue(Round2(R));
    std::array<StressAxis, 3> axes = mState.Axes();
    if (mState.oSub.AxisOrthog(axes, 1)) mState.GiveAxes(axes);
  }
  // The tensor is what the processing reads: written with three decimals and made orthogonal,
  // it must not score worse than the start's own axes, orthogonal as the processing makes them.
  {
    auto vectorsOf = [&](const std::array<StressAxis, 3>& given, DirectionCosines (&axes)[4]) {
      for (size_t i = 1; i <= 3; ++i)
        mState.oSub.cart(given[i - 1].StdPlunge(), given[i - 1].StdAzimuth(), axes[i]);
    };
    std::array<StressAxis, 3> start = startAxes;
    const bool startMadeOrthogonal = mState.oSub.AxisOrthog(start, 1);
    DirectionCosines written[4], kept[4];
    vectorsOf(mState.Axes(), written);
    vectorsOf(start, kept);
    if (worse(valueOf(written, Round2(R)), valueOf(kept, startR))) {
      for (size_t i = 1; i <= 3; ++i) S[i] = kept[i];
      if (startMadeOrthogonal) {
        mState.GiveAxes(start);
      } else {
        for (size_t i = 0; i < 3; ++i) mState.GiveAxis(i, start[i], 0);
        mState.AxisGiven = startAxisGiven;
      }
      mState.Given.R = startRatio;
      R = startR;
      refreshAxes();
    }
  }
  mState.sngR = R;

  if (!all && !ratioAlone) {
    if (display) display->ShowRotationAngle(object, Round2(angle));
  } else if (ratioAlone) {
    if (display) display->ShowRatio(R);
    ProcessShear();
  }
  UpdateStresses(mState.Tensor(), R);

  {
    const float s4 = mState.Given.Magnitude[0].value_or(0.0f);
    const float s6 = mState.Given.Magnitude[2].value_or(0.0f);
    mState.Given.Magnitude[1] = s6 + (s4 - s6) * R;
    if (display) display->ShowSigma2Magnitude(stress_text::Magnitude(mState.Given.Magnitude[1]));
  }
  {
    const float Rprime = mState.oSub.RprimeCalculation(S[1], S[2], S[3], R);
    // R' of the tensor found in the bar's own precision, as its box shows it.
    const std::string text = mOrvaneMain::RoundedToLocaleString(Rprime, 2);
    mState.Given.RPrime = stress_text::ParseRegimeIndex(text);
    if (display) display->ShowRPrime(text, static_cast<int>(std::nearbyint(Rprime * 100.0f)));
  }

  AssignStressRegime();
  mState.SkipNextStabilityRefresh = true;
  if (all) ProcessShear();

  UncertaintiesOutOfDate(true);
  ShearDrawPlot();
  DrawFrohlich();

  Busy(false);
  SaveTensor("", "");
  return true;
}

std::optional<ShearResult> cProcessingShearInterface::Optimize(const cProcessingRows& rows,
                                                               const ShearRunParameters& parameters,
                                                               const StressTensor& start, OptimObject what,
                                                               OptimLevels levels, const ProgressFeedback& feedback) {
  // A run on its own writes no file: the stress-solution line belongs to the worksheet's runs.
  ShearRunParameters own = parameters;
  own.Context.FilePathName.clear();
  cProcessingShearInterface engine;
  engine.Parameters(own);
  engine.mState.Tensor().GiveTensor(start);
  return engine.OptimizeRows(rows, what, levels, feedback);
}

std::optional<ShearResult> cProcessingShearInterface::OptimizeRows(const cProcessingRows& rows, OptimObject what,
                                                                   OptimLevels levels,
                                                                   const ProgressFeedback& feedback) {
  BeginIntake();
  mState.ResizeData(0);
  for (const int r : rows.SelectedRows()) TakeDatum(rows.Row(r), r, 0);
  mState.ComputeWeights();
  EndIntake();
  mState.ComputeDataVectors();
  mState.bDataTransferred = true;
  if (mState.ne < 4) return std::nullopt;
  ProcessShear();
  if (!AutoOptim(what, levels, feedback)) return std::nullopt;
  return LastRun();
}
