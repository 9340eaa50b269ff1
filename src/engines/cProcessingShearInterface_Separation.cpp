// Separation of the data the current tensor does not explain: the threshold of mean + k
// standard deviations, the count of the data beyond it, their move into the rejected-data
// subset and the undo of the last move.
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/ShearLabels.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/Services.h"

#include <optional>
#include <algorithm>
#include <vector>

namespace pg = ProcessingGridColumns;

namespace {

// Row key of row r, -1 when it holds none.
int RowKey(const cProcessingRows& rows, int r) {
  // Keys start at 1, so -1 cannot be mistaken for a real one.
  return rows.Holds(r) && rows.Row(r).Key >= 1 ? rows.Row(r).Key : -1;
}

void SetBold(cProcessingRows& rows, int r, int c, bool bold) {
  if (rows.Holds(r)) rows.Bold(r, c, bold);
}

}  // namespace

// Finds how many standard deviations reach just below the largest value. Taking off 0.05 before
// rounding keeps the threshold from passing the maximum: with mean 10, SD 5 and maximum 27.3, one
// by one, 3.46 becomes 3.4 and the threshold 27. Plain rounding would give 3.5 and 27.5, beyond
// every datum.
float cProcessingShearInterface::SeparationFactor(float mean, float SD, float maximum,
                                                  bool oneByOne) {
  // Without spread there is nothing to divide by; a factor of 0 puts the threshold at the mean.
  if (SD <= 0.0f) return 0.0f;
  const double k = (double(maximum) - mean) / (oneByOne ? double(SD) : 2.0 * SD);
  return static_cast<float>(mOrvaneMain::RoundHalfEven(k - 0.05, 1));
}

cProcessingShearInterface::SeparationStatistics
cProcessingShearInterface::SeparationStatisticsOf(const ShearResult& run, bool function) {
  // The statistics are rounded to one decimal first, so the threshold follows from the figures as
  // they are displayed.
  auto shown = [](float v) { return static_cast<float>(mOrvaneMain::RoundHalfEven(v, 1)); };
  SeparationStatistics s;
  if (function) {
    s.Mean = shown(run.FunctionStats[0]);
    s.SD = shown(run.FunctionStats[5]);
    s.Maximum = shown(run.FunctionStats[6]);
  } else {
    s.Mean = shown(run.AlphaStats[0]);
    s.SD = shown(run.AlphaStats[5]);
    s.Maximum = shown(run.MaxAlpha);
  }
  return s;
}

// A missing, unused or already separated datum counts as 0, so it does not exceed a threshold of 0
// or more.
float cProcessingShearInterface::SeparationValueOf(const ShearDatumResult* d, bool function) {
  if (!d || !d->Used || d->Separated) return 0.0f;
  if (function) return d->FunctionValue;
  // The misfit is compared as rounded to one decimal, whereas the function value above is taken in
  // full.
  return d->MisfitShown ? static_cast<float>(mOrvaneMain::RoundHalfEven(d->Alpha, 1)) : 0.0f;
}

float cProcessingShearInterface::SeparationThresholdOf(const SeparationStatistics& stats, float k) {
  return static_cast<float>(mOrvaneMain::RoundHalfEven(double(stats.SD) * k + stats.Mean, 2));
}

cProcessingShearInterface::SeparationState cProcessingShearInterface::Separation() const {
  return {mState.mSeparationStepFactor, mState.mSeparationThreshold, mState.mNonCompatibleCount, SeparationStep,
          mState.bMsg_DataSeparation};
}

// Without bSeparate the pass only counts and marks in bold the data beyond the threshold; with it,
// they are moved to the rejected subset and the data are transferred again. When bUpdateTreshold
// is false the stored factor is kept, but the threshold is still rebuilt from the current
// statistics.
void cProcessingShearInterface::ShearCountSeparateData(bool bSeparate, bool bUpdateTreshold) {
  cProcessingRows* rows = mState.Rows();
  if (!rows) return;

  // The threshold is built from the statistics of the column it is compared with.
  const SeparationStatistics stats = SeparationStatisticsOf(mState.mRun, mState.ShearHistoFunction);
  const float mean = stats.Mean, SD = stats.SD, maximum = stats.Maximum;
  if (bUpdateTreshold)
    {
      const float k = SeparationFactor(mean, SD, maximum, mSeparateOneByOne);
      mState.mSeparationStepFactor = k;
      if (mDisplay) mDisplay->ShowSeparationFactor(k);
    }
    mState.mSeparationThreshold = SeparationThresholdOf(stats, mState.mSeparationStepFactor);
    if (mDisplay) mDisplay->ShowSeparationThreshold(mState.mSeparationThreshold);
    bool warningAllowed = true;
    const std::string rejected = mState.strIndexRejectedData;
    if (bSeparate) {
      if (mDisplay) mDisplay->UntickRejectedSubsets(rejected);
      // The step number rises before the loop because each record written there is stamped with
      // it, and the undo looks for that stamp.
      ++SeparationStep;
    }

  int count = 0;
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the pass once
  const float threshold = mState.mSeparationThreshold;
  // The rows in grid numbering, the footer's included.
  const int gridRows = rows->LastRow() + 2;
  // The datum of each grid row, taken once (rows without one compare as 0, as their empty cells).
  std::vector<ShearDatumResult*> atRow(static_cast<size_t>(std::max(0, gridRows)), nullptr);
  // Data are numbered from 1, so slot 0 is skipped. If two data name the same row, the first one
  // keeps it.
  for (size_t k = 1; k < mState.mRun.Data.size(); ++k) {
    const int r = mState.mRun.Data[k].GridRow;
    if (r >= 0 && r < gridRows && !atRow[static_cast<size_t>(r)])
      atRow[static_cast<size_t>(r)] = &mState.mRun.Data[k];
  }
  for (int r = rows->FirstRow(); r < gridRows; ++r) {
    // The lambda lets a return end the work on one row while the loop goes on.
    [&] {
      ShearDatumResult* datum = atRow[static_cast<size_t>(r)];
      const float value = SeparationValueOf(datum, mState.ShearHistoFunction);
      // A value equal to the threshold still counts as explained; only a larger one is separated.
      if (value <= threshold) {
        SetBold(*rows, r, pg::colMisfit, false);
        SetBold(*rows, r, pg::colFunctionValue, false);
        return;
      }
      if (!bSeparate) {
        ++count;
        SetBold(*rows, r, pg::colMisfit, true);
        SetBold(*rows, r, pg::colFunctionValue, true);
        return;
      }
      const int key = RowKey(*rows, r);
      const std::string index = rows->Holds(r) ? rows->Row(r).WorkingIndex : std::string();
      // The working index is saved before it is changed below, since ShearPreviousSeparation
      // restores it from here. A row whose key lies outside the history gets no record.
      if (key >= 0 && key < static_cast<int>(mState.SeparationHistory.size())) {
        mState.SeparationHistory[static_cast<size_t>(key)][1] = index;
        mState.SeparationHistory[static_cast<size_t>(key)][2] = std::to_string(SeparationStep);
      }
      if (index.size() > 2) {
        // Only the last character is exchanged: 1.0 with 9 as the rejected index becomes 1.9.
        // Indexes of one or two characters are left alone.
        const std::string moved = index.substr(0, index.size() - 1) + rejected;
        if (index == moved) {
          // The message appears at most once per pass, and Cancel silences it for later passes
          // too.
          if (warningAllowed && mState.bMsg_DataSeparation) {
            warningAllowed = false;
            if (Services::MsgBox("Minor Index for rejected data is the same as for the data "
                                 "selected !\r\nNo separation will be performed.\r\n"
                                 "To deactivate this message, press Cancel",
                                 vb::vbOKCancel, "Data separation") == vb::vbCancel)
              mState.bMsg_DataSeparation = false;
          }
        } else {
          rows->Text(r, pg::colWorkingIndex, moved);
        }
      }
      SetBold(*rows, r, pg::colMisfit, false);
      SetBold(*rows, r, pg::colFunctionValue, false);
      if (rows->Holds(r)) {
        rows->Result(r, pg::colMisfit, {});
        rows->Result(r, pg::colFunctionValue, {});
      }
      // From here on SeparationValueOf reads this datum as 0, so another pass over the same run
      // does not pick it again.
      if (datum) datum->Separated = true;
    }();
  }
  // The grid update is closed before the display, the sheet link and the transfer take their turn.
  update.reset();

  if (!bSeparate) {
    mState.mNonCompatibleCount = count;
    if (mDisplay) mDisplay->ShowSeparationCounts(count, mState.ne - count);
    return;
  }
  if (mDisplay) mDisplay->EnablePreviousSeparation(true);
  [&] {
    if (!mState.Link) return;
    mState.Link->MarkSelectedData(false);
    mState.Link->ShowNonSelectedSubsets();
    mState.Link->HighlightSelectedSubsets();
  }();
  // Keeps the number of data from before the first separation; further separations find it filled
  // and leave it.
  if (mState.ResetInitialDataNumber == 0) mState.ResetInitialDataNumber = mState.ne;
  TransferData(false, false);
}

// Undoes the latest step by writing back the saved index of each row stamped with its number. As
// the step number then falls by one, repeated calls walk back through earlier separations.
void cProcessingShearInterface::ShearPreviousSeparation() {
  cProcessingRows* rows = mState.Rows();
  if (!rows) return;
  try {
    const std::string step = std::to_string(SeparationStep);
    for (int r = rows->FirstRow(); r <= rows->LastRow(); ++r) {
      const int key = RowKey(*rows, r);
      if (key < 0 || key >= static_cast<int>(mState.SeparationHistory.size())) continue;
      auto& record = mState.SeparationHistory[static_cast<size_t>(key)];
      // Rows that were never separated, or whose record was cleared, hold an empty stamp and
      // cannot equal a number.
      if (record[2] != step) continue;
      std::string index = record[1];
      // A saved index of one character gets its minor part back, so 1 is written as 1.0 with the
      // decimal separator in use.
      if (index.size() == 1) index += mOrvaneMain::DecimalSeparator + "0";
      rows->Text(r, pg::colWorkingIndex, index);
      // The records of the undone step go, so a later step of the same number starts clean.
      record[1].clear();
      record[2].clear();
    }
    if (mState.Link) {
      mState.Link->MarkSelectedData(false);
      mState.Link->ShowNonSelectedSubsets();
      mState.Link->HighlightSelectedSubsets();
    }
    // The intake writes the share of used data from the same nT as n/nT.
    TransferData(false, false);
    // The count drops only after the transfer has succeeded: an exception leads to the message
    // below with the step number unchanged.
    if (SeparationStep > 0) --SeparationStep;
    if (SeparationStep == 0 && mDisplay) mDisplay->EnablePreviousSeparation(false);
  } catch (const std::exception&) {
    Services::MsgBox("ShearPreviousSeparation");
  }
}
