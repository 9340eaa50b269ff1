// The rotation tab's data intake (the adapter that reads the selected rows), its rotations, and
// the one writer of the grid's columns 15 to 23 and of the tab's labels.
#include <algorithm>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingRows.h"

#include <optional>
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/services/Services.h"

namespace pg = ProcessingGridColumns;

namespace {

// Reads the taken rows into the builder, one row value at a time.
void ReadRows(const cProcessingRows& rows, unsigned plainColour, RotationInputBuilder& builder) {
  EachTakenRow(rows, [&](TakenRow&& row) {
    // A number the marking left uncoloured is drawn in the colour the worksheet shows it in.
    if (row.ForeColor == 0) row.ForeColor = static_cast<int>(plainColour);
    builder.Add(row);
    return true;
  });
}

// Text that is no number counts as 0, and so does a number that rounds to 0, such as "0.4".
int WholeAngle(const std::string& text) {
  if (!mOrvaneMain::IsNumericText(text)) return 0;
  return static_cast<int>(mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(text)), 0));
}

}  // namespace

// Resets the tab to a fresh intake. The sets are the stages of the work: 0 as read, 1 after the
// first rotation, 2 after the second. Set 1 starts as a copy of set 0, so the second rotation has
// data to turn even before the first has run; set 2 starts with as many default data.
void cProcessingRotationInterface::TakeInput(RotationInput in) {
  Data = std::move(in.Rows);
  in.Rows.Clear();
  mInput = std::move(in);
  mSets[0] = mInput.Data;
  mSets[1] = mInput.Data;
  mSets[2].assign(mInput.Data.size(), RotationDatum{});
  RefreshPickVectors(0);
  // Sets 0 and 1 are equal here, so the vectors are copied instead of being refreshed again.
  mPickVectors[1] = mPickVectors[0];
  RefreshPickVectors(2);
  intRotationIndex = 0;
}

void cProcessingRotationInterface::TransferData(bool bProcess) {
  if (mLink) mLink->Refresh();
  cProcessingRows* rows = Rows();
  if (!rows) return;
  // Held in an optional so that the scope can be ended by hand once the rows are read, before the
  // sound, the labels and the drawing; a throw on the way still ends it.
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the intake once
  mEngineCommon::TakeOffBold(rows, pg::colPlane1, pg::colLine2);

  RotationIntakeOptions options;
  options.Weighting = mMethodOptions.Weighting;  // off: every datum weighs 1
  options.ColorBySubset = mSettings.Subsets.ColorBySubset;
  for (int k = 0; k <= 9; ++k) options.SubsetColor[static_cast<std::size_t>(k)] = mSettings.Subsets.Color(k);
  // The rows and the footer.
  RotationInputBuilder builder(options, static_cast<std::size_t>(rows->Count() + 1));
  ReadRows(*rows, mSurfaces.PlainNumberColour, builder);
  RotationInput in = builder.Take();
  update.reset();
  if (in.Failures > 0) Services::beep().Sound();
  mShown.Counted = true;
  mShown.Count = in.SelectedCount;
  if (mDisplay) mDisplay->ShowLabel(RotationLabel::SelectedCount, RotationTexts(mShown).Count);
  TakeInput(std::move(in));

  if (forms::PictureBox* before = Picture(0)) RotationDrawPlot(0, 0, *before, false);
  forms::PictureBox* after = Picture(1);
  if (after && mAngleBoxes[0] == "0") RotationDrawPlot(1, 0, *after, false);
  if (after) {
    after->AutoRedraw(true);
    after->AutoRedraw(false);
  }
  intRotationIndex = 0;
  // The results on show belong to the rows taken in before, so they go even when no rotation
  // follows.
  rows->ClearResults(pg::colFirstResult, pg::colLastResult);
  if (!bProcess) return;
  ProcessRotation(0, false);
  // The second rotation comes after the first because it starts from the set, tensor and reference
  // plane the first leaves at place 1.
  if (WholeAngle(mAngleBoxes[1]) != 0) ProcessRotation(1, false);
}

// Runs one rotation: place Index of the sets, tensors and reference planes is the source, and the
// result goes to place Index + 1, so rotation 1 builds on rotation 0. An index other than 0 or 1
// is noted in intRotIndex and turns nothing.
void cProcessingRotationInterface::ProcessRotation(int Index, bool bRotChange) {
  if (!Bound()) return;
  if (mDisplay) mDisplay->OfferResultsExport();
  intRotIndex = Index;
  if (Index != 0 && Index != 1) return;

  // The rotation turns by its bar's angle, which its box shows.
  mAngleBoxes[static_cast<std::size_t>(Index)] = std::to_string(mAngleBars[static_cast<std::size_t>(Index)]);
  if (mDisplay) mDisplay->ShowAngle(Index, mAngleBoxes[static_cast<std::size_t>(Index)]);

  RotationStep step;
  step.Index = Index;
  cOrvaneSub().StdOrient(mAxisBoxes[static_cast<std::size_t>(Index)], step.AxisPl, step.AxisAz);
  step.Angle = mOrvaneMain::SingleFromString(mAngleBoxes[static_cast<std::size_t>(Index)]);
  sngAxisPlunges[static_cast<std::size_t>(Index)] = step.AxisPl;
  sngAxisAzimuths[static_cast<std::size_t>(Index)] = step.AxisAz;
  sngRotationAngle = step.Angle;
  // The first rotation takes its reference plane from the third axis box; the second uses the
  // plane the first one left at place 1.
  if (Index == 0) mReferencePlanes[0] = mAxisBoxes[2];

  forms::ProgressBar* progress = mSurfaces.Progress;
  // With no data the maximum would be 0, under the minimum of 1, so the range is not set.
  if (progress && mInput.Count() > 0) {
    progress->Visible(true);
    progress->Min(1);
    progress->Max(static_cast<float>(mInput.Count()));
  }
  const auto source = static_cast<std::size_t>(Index);
  RotationResult result = RotateSet(mInput, mSets[source], mTensors[source], mReferencePlanes[source], step);
  if (progress) {
    progress->Value(progress->Max());
    progress->Visible(false);
  }
  WriteResult(result, Index);
  const auto target = static_cast<std::size_t>(Index + 1);
  mSets[target] = std::move(result.Set);
  RefreshPickVectors(Index + 1);
  mTensors[target] = result.Tensor;
  mRegimes[target] = result.Regime;
  mReferencePlanes[target] = result.ReferencePlane;
  if (Index == 0) mReferencePlanes[2] = result.ReferencePlane;

  if (forms::PictureBox* after = Picture(1)) {
    // The second rotation redraws the picture either way, with 2 for a changed rotation and 1
    // otherwise; the first draws only for a change. From TransferData, which passes false,
    // rotation 0 draws nothing here and rotation 1 draws with 1.
    if (Index == 1) RotationDrawPlot(1, bRotChange ? 2 : 1, *after, false);
    else if (bRotChange) RotationDrawPlot(1, 1, *after, false);
  }
  // Counts the rotations applied: 0 after an intake, then 1 or 2.
  intRotationIndex = Index + 1;
}

// Puts a rotation's cells and labels on show. Each rotation has three columns of its own, while
// SHmax, Shmin and R' are shared and hold the latest rotation. Blanking compiled axes also moves
// the rows' IntakeRevision, since an intake reads those columns.
void cProcessingRotationInterface::WriteResult(const RotationResult& r, int Index) {
  if (cProcessingRows* rows = Rows()) {
    const cProcessingRows::Update update(*rows);  // the grid shows the rotated data once
    const int first = Index == 0 ? pg::colPlane1 : pg::colPlane2;
    for (int i = 1; i < static_cast<int>(r.Cells.size()); ++i) {
      const int row = Data.RowOfDatum(i);
      // Result and Text throw for a row that is not there, so a datum without a row is skipped.
      if (!rows->Holds(row)) continue;
      const RotatedCells& c = r.Cells[static_cast<std::size_t>(i)];
      rows->Result(row, first, {c.Plane, std::nullopt});
      rows->Result(row, first + 1, {c.Line, std::nullopt});
      rows->Result(row, first + 2, {c.Slip, std::nullopt});
      // The second rotation's cells came from the earlier first rotation, so a new first one
      // blanks them; their look stays.
      if (Index == 0)
        for (int k = pg::colPlane2; k <= pg::colSlip2; ++k) rows->Result(row, k, {});
      rows->Result(row, pg::colRotatedSHmax, {c.SHmax, std::nullopt});
      rows->Result(row, pg::colRotatedShmin, {c.Shmin, std::nullopt});
      rows->Result(row, pg::colRotatedRPrime, {c.RPrime, std::nullopt});
      // The rotated datum's compiled axes no longer hold.
      if (c.ClearAxes)
        for (int k = pg::colPPlunge; k <= pg::colRegimeCode; ++k) rows->Text(row, k, "");
    }
  }
  auto caption = [this](RotationLabel l, const std::string& text) {
    if (mDisplay) mDisplay->ShowLabel(l, text);
  };
  // The plane left by the first rotation is where the second starts, and stands as the final plane
  // until the second runs, so it fills three labels.
  if (Index == 0) {
    caption(RotationLabel::FirstRotatedPlane, r.ReferencePlane);
    caption(RotationLabel::SecondOriginalPlane, r.ReferencePlane);
    caption(RotationLabel::SecondRotatedPlane, r.ReferencePlane);
  } else {
    caption(RotationLabel::SecondRotatedPlane, r.ReferencePlane);
  }
  mShown.Rotated = true;
  mShown.Tensor = r.Tensor;
  mShown.Regime = r.Regime;
  const RotationResultTexts t = RotationTexts(mShown);
  for (std::size_t k = 0; k < kRotationSigmaLabels.size(); ++k) caption(kRotationSigmaLabels[k], t.Axes[k]);
  caption(RotationLabel::RPrime, t.RPrime);
  caption(RotationLabel::SHmax, t.SHmax);
  caption(RotationLabel::Shmin, t.Shmin);
  caption(RotationLabel::Regime, t.Regime);
  if (mDisplay) mDisplay->ShowRegimeWords(t.RegimeWords);
}
