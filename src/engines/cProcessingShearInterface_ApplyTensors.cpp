// Applied tensors: the function value of every datum under up to five stored tensors, and the
// tensor that fits each datum best.
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingRows.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"

#include <algorithm>

namespace pg = ProcessingGridColumns;

namespace {

// Scores each usable datum under up to five given tensors and picks the tensor with the lowest
// function value. Each tensor is first reduced to three direction cosines, two relative magnitudes
// and a Tsmax; every datum then runs through all of them. Values go both to the grid rows and to a
// local ShearResult, which replaces the stored one only at the end. The evaluation works on shared
// state, so the current Tsmax is set aside before the data loop and put back after it.
struct AppliedTensor {
  DirectionCosines S1{}, S2{}, S3{};
  float S2mag = 0, S3mag = 0, Tsmax = 0;
};

// A ratio as its label shows it, to two decimals.
float Rounded2(const StressRatio& ratio) {
  // The label's own rounding comes first, then the one to two decimals; a Computed ratio has only
  // the second. The value is dereferenced unchecked, so callers test it beforehand.
  const float shown = ratio.Decimals == StressRatio::Computed ? *ratio.Value : stress_text::Rounded(*ratio.Value, ratio.Decimals);
  return static_cast<float>(mOrvaneMain::RoundHalfEven(double(shown), 2));
}

}  // namespace

void cProcessingShearInterface::ApplyTensors(int Subsets,
                                             const std::vector<std::optional<StressTensor>>& StressPar) {
  // Filled before the early returns, so no choice from an earlier run survives. 0 stands for a
  // datum that was not evaluated.
  AppliedTensorBest.assign(static_cast<size_t>(mState.ne) + 1, 0);
  if (mState.ne == 0) return;
  cProcessingRows* rows = mState.Rows();
  if (!rows) return;
  // Entry 0 of StressPar is not used, so four entries allow three tensors even if Subsets is 5. An
  // empty vector gives N = 0.
  const int N =
      std::clamp(Subsets, 0, std::max(0, std::min(5, static_cast<int>(StressPar.size()) - 1)));

  ColumnLayout layout;
  auto prepare = [&](int col, const std::string& title, int width) {
    layout.Width(col, width);
    rows->Title(col, title);
    rows->ClearResults(col, col);
  };
  prepare(pg::colSelectedSolution, "Selection.", 850);
  for (int k = 1; k <= N; ++k) prepare(pg::colSelectedSolution + k, "Solution " + std::to_string(k), 900);
  for (int k = N + 1; k <= pg::kMaxSolutionColumns; ++k) layout.Hide(pg::colSelectedSolution + k);
  rows->Lay(layout);
  if (mState.Link) {
    mState.Link->ActiveTitle("Function values");
    mState.Link->ColumnHeaders();
  }

  ShearResult applied;
  applied.Kind = ShearResultKind::AppliedTensors;
  // This list starts at 0, so tensor k sits at k - 1, while TensorValues below is indexed by k
  // itself.
  for (int k = 1; k <= N; ++k) applied.AppliedTensors.push_back(StressPar[static_cast<size_t>(k)]);
  applied.Data.assign(static_cast<size_t>(mState.ne) + 1, ShearDatumResult{});
  std::vector<AppliedTensor> tensors(static_cast<size_t>(N) + 1);
  // Both are kept across the loop: a tensor without a ratio value takes the last one given before
  // it, or 0 if there was none.
  float phi = 0, R = 0;
  for (int k = 1; k <= N; ++k) {
    const std::optional<StressTensor>& given = StressPar[static_cast<size_t>(k)];
    AppliedTensor& t = tensors[static_cast<size_t>(k)];
    DirectionCosines* axes[3] = {&t.S1, &t.S2, &t.S3};
    for (std::size_t a = 0; a < 3; ++a) {
      // The axis as its label gives it, plunge held to 0..90 and an azimuth outside 0..360 as 0.
      float plunge = 0, azimuth = 0;
      if (given) {
        plunge = std::clamp(stress_text::Rounded(given->Axes[a].Plunge, given->AxisDecimals), 0.0f, 90.0f);
        azimuth = stress_text::Rounded(given->Axes[a].Azimuth, given->AxisDecimals);
        // Tested after rounding, so 359.96 shown to one decimal becomes 360.0 and then 0.
        if (azimuth >= 360.0f || azimuth < 0.0f) azimuth = 0.0f;
      }
      mState.oSub.cart(plunge, azimuth, *axes[a]);
    }
    if (given && given->Phi.Value) phi = Rounded2(given->Phi);
    if (given && given->R.Value) R = Rounded2(given->R);
    // Magnitudes are relative to S1 = 100. With phi = 0.2 and R = 0.5, S3 is 20 and S2 is 20 + 80
    // * 0.5 = 60.
    t.S3mag = 100.0f * phi;
    t.S2mag = t.S3mag + (100.0f - t.S3mag) * R;
    t.Tsmax = cShearSearch::TsmaxOf(100.0f, t.S3mag);
  }

  const float currentTsmax = mState.Tsmax;
  for (int i = 1; i <= mState.ne; ++i) {
    const size_t d = static_cast<size_t>(i);
    const int c = mState.oFunctions.CODESLIP(mState.SenseCode[d]);
    // Stored before the skip test, so data left out below get their slip code too.
    mState.SlipCode[d] = static_cast<float>(c);
    if (mState.DatumWeight[d] == 0.0f || c == 20 || c == 21 || c == 22 || c == 30) continue;
    const int r = mState.DatumGridRow[d];
    if (r < rows->FirstRow() || r > rows->LastRow() + 1) continue;  // the rows and the footer
    ShearDatumResult& datum = applied.Data[d];
    datum.GridRow = r;
    datum.RowKey = mState.DatumRowKey[d];
    datum.Used = true;
    datum.Weight = mState.DatumWeight[d];
    datum.TensorValues.assign(static_cast<size_t>(N) + 1, 0.0f);

    // 6 means that no tensor fits, one more than the highest solution number. It stays if no value
    // falls below 400.
    float best = 400.0f;
    int bestTensor = 6;
    for (int k = 1; k <= N; ++k) {
      AppliedTensor& t = tensors[static_cast<size_t>(k)];
      // The tendency of each datum is taken under this tensor.
      mState.Tsmax = t.Tsmax;
      const ShearSearchMethod method{mState.Options(), t.Tsmax};
      float F = cShearSearch::EvaluateTrialDatum(mState.Data(), method, i, c, mState.PoleVector[d],
                                                 mState.SlipVector[d], t.S1, t.S2, t.S3, t.S2mag,
                                                 t.S3mag, 1);
      if (mState.bSymmetry) {
        // The turned datum works on copies; its fracture type and failure point are not kept.
        const int type = mState.FractureTypeCode[d];
        const float failN = mState.FailureNmag[d], failT = mState.FailureTmag[d];
        DirectionCosines pole = mState.PoleVector[d], slip = mState.SlipVector[d];
        for (int comp = 1; comp <= 2; ++comp) {
          pole[comp] = -pole[comp];
          slip[comp] = -slip[comp];
        }
        const float Fturned =
            cShearSearch::EvaluateTrialDatum(mState.Data(), method, i, c, pole, slip, t.S1, t.S2,
                                             t.S3, t.S2mag, t.S3mag, 1);
        mState.FractureTypeCode[d] = type;
        mState.FailureNmag[d] = failN;
        mState.FailureTmag[d] = failT;
        F = (F + Fturned) / 2.0f;
      }
      datum.TensorValues[static_cast<size_t>(k)] = F;
      // Rounded for the grid only. The comparison below uses the full value, so 20.001 beats
      // 20.004 though both show the same; on an exact tie the lower tensor number stays.
      const float shown = static_cast<float>(mOrvaneMain::RoundHalfEven(F, 2));
      if (rows->Holds(r)) rows->Result(r, pg::colSelectedSolution + k, {mOrvaneMain::SingleToLocaleString(shown), shown});
      if (F < best) {
        best = F;
        bestTensor = k;
      }
      // Rejecting here does not block a later tensor, since best keeps its value. With a limit of
      // 50, a first value of 70 gives 6, and a following 40 is lower than 70 and selects tensor 2.
      if (best > mState.shearFctMax) bestTensor = 6;
    }
    if (rows->Holds(r)) rows->Result(r, pg::colSelectedSolution, {std::to_string(bestTensor), bestTensor});
    datum.BestTensor = bestTensor;
    datum.FunctionValue = best;
    datum.FractureType = mState.FractureTypeCode[d];
    datum.FailureNmag = mState.FailureNmag[d];
    datum.FailureTmag = mState.FailureTmag[d];
    AppliedTensorBest[d] = bestTensor;
  }
  // Data skipped above still carry their row and key, so each entry of the result can be traced to
  // its grid row.
  for (int i = 1; i <= mState.ne; ++i) {
    ShearDatumResult& datum = applied.Data[static_cast<size_t>(i)];
    if (datum.GridRow != 0) continue;
    datum.GridRow = mState.DatumGridRow[static_cast<size_t>(i)];
    datum.RowKey = mState.DatumRowKey[static_cast<size_t>(i)];
  }
  mState.Tsmax = currentTsmax;
  mState.mApplied = std::move(applied);
  mState.mLastApplied = true;
}
