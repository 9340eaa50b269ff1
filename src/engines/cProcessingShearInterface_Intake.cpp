// Data intake: the selected rows of the processing grid become the engine's data; the counts,
// commands and menus of the optimisation tab follow them.
#include "engines/cProcessingRows.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/ShearLabels.h"
#include "datamodel/GridColumns.h"
#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "engines/TakenRows.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/Services.h"

#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace pg = ProcessingGridColumns;

namespace {

// Turns the chosen grid rows into the one-based per-datum arrays of mState, then sets counts,
// commands and messages from them. TransferData drives the work: it counts the initial data, lets
// GetdataFromTable clear the state and pass the taken rows to TakeDatum, and afterwards decides
// whether optimisation may run. GetdataFromTable ends in ShowIntakeCounts, which starts the
// processing or marks it pending. GridRowDatum and DatumGridRow link rows and data in both
// directions, and RefreshDataRowIndex rebuilds these links once rows have moved. A cancelled
// reading returns before the intake is recorded as current.
std::string Text(int n) { return std::to_string(n); }

// A whole number from a grid text, when it is numeric.
bool WholeNumber(std::string_view text, int& value) {
  // Text that is not numeric leaves value untouched, so the caller chooses its own fallback from
  // the result.
  if (!mOrvaneMain::IsNumericText(text)) return false;
  // Halves go to the even neighbour: "2.5" becomes 2 and "3.5" becomes 4.
  value = static_cast<int>(
      mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(text)), 0));
  return true;
}

// TakeDatum counts a row with one of these codes, or with no code, as selected but gives it no
// datum slot: it raises nSelectedData and not ne.
bool IsPlaneOnlyCode(std::string_view code) {
  return code.empty() || code == "XJ" || code == "BJ" || code == "FJ" || code == "FA" ||
         code == "BA" || code == "XA" || code == "CD";
}

int ErrorNumber(const std::exception& e) {
  // The two types tested are siblings under std::logic_error, so the order of the tests does not
  // matter.
  if (dynamic_cast<const std::out_of_range*>(&e)) return 9;
  if (dynamic_cast<const std::invalid_argument*>(&e)) return 13;
  return 5;
}

}  // namespace

void cProcessingShearInterface::TransferData(bool bUpdateInitialDataNumber, bool bRecompute) {
  cProcessingRows* rows = mState.Rows();
  if (!rows) return;
  // A failing step is reported and the intake goes on with the next one.
  auto step = [](auto&& work) {
    try {
      work();
    } catch (const std::exception& e) {
      Services::MsgBox("Error when Transferring data\r\nError " +
                           std::to_string(ErrorNumber(e)) + " : " + e.what(),
                       vb::vbExclamation, "Module Sear, Transfer data");
    }
  };

  // Declared outside the steps because the steps hand values on through them: ni goes to the
  // counts, Rm and coneAngle to the dispersion test.
  int ni = 0;
  float Rm = 0, coneAngle = 0;
  // A new initial count is counted whenever one is asked, also by an intake that does not
  // re-process (a tab entered after its data changed): the box then never keeps a stale count.
  // A box that never held a count (-1, a worksheet just opened) is written by this intake: it
  // takes the selection's count too, never 0 (which the rows read would then raise to n).
  const bool neverCounted = mState.InitialCount() == -1.0f;
  // Read before any step runs, since ShowIntakeCounts may replace the -1. An absent count does not
  // equal -1 and so is not taken for a new worksheet.
  step([&] {
    if ((bRecompute || bUpdateInitialDataNumber || neverCounted) && mState.Link) {
      ni = mState.Link->CountInitialData(false);
      mState.nInitialData = ni;
    }
  });
  // The rows in grid numbering, the footer's included.
  step([&] { mState.GridRowDatum.assign(static_cast<size_t>(std::max(0, rows->LastRow() + 1)), 0); });
  // Needs GridRowDatum already sized, because a row beyond its end gets no link to its datum.
  step([&] { GetdataFromTable(bUpdateInitialDataNumber, bRecompute, ni); });
  // A cancelled reading of the tab: what was read is dropped as the reading ends.
  if (TabReadStopped()) return;
  step([&] {
    DirectionCosines mean{};
    float kappa = 0;
    mState.oSub.axisMean(mState.ne, "P", std::span<const float>(mState.PlaneDip),
                         std::span<const float>(mState.PlaneDipDirection),
                         std::span<const float>(mState.DatumWeight), mean, Rm, kappa, coneAngle);
  });

  // Starts false, so a step that throws before deciding leaves optimisation disabled.
  bool available = false;
  // Why Optimize is disabled, said by its tool tip; empty while it is enabled.
  std::string unavailable;
  step([&] {
    const std::string title = "Transferring data to Rotational Optimisation";
    const std::string N = Text(mState.nSelectedData);
    const bool warn = mState.AllowWarningMessages;
    // The cases run from no selected row, through no valid datum and fewer than four, to planes
    // too much alike. The test on Rm is therefore reached only with at least four valid data.
    if (mState.nSelectedData < 1) {
      available = false;
      unavailable = "Tick a subset in the tree: no data are selected to optimise.";
    } else if (mState.ne == 0) {
      unavailable = "No valid data selected: the optimisation needs faults with their slip lines.";
      // The tool tip text is already set, whether or not a message is allowed. Cancel clears the
      // flag of this one message, so the others can still appear.
      if (warn && mState.bMsg_NoValidData && cNoValidDataWarnings::First(*rows) &&
          Services::MsgBox("No valid data selected out of " + N +
                               " selected.\r\nTo deactivate this message, press Cancel",
                           vb::vbOKCancel, title) == vb::vbCancel)
        mState.bMsg_NoValidData = false;
    } else if (mState.ne < 4) {
      unavailable = "Less than 4 valid data selected: the optimisation needs at least 4.";
      if (warn && mState.bMsgLess4ValidData &&
          Services::MsgBox("Less than 4 valid data out of " + N +
                               " selected.\r\nOptimisation functions will be deactivated.\r\n"
                               "To deactivate this message, press Cancel",
                           vb::vbOKCancel, title) == vb::vbCancel)
        mState.bMsgLess4ValidData = false;
    } else if (Rm <= 0.99f) {
      // The limit is inclusive: 0.99 still enables optimisation, while 0.995 leads to the question
      // below or, with messages silenced, leaves it off.
      available = true;
    } else if (warn && mState.bMsgDispersionTooSmall) {
      const std::string prompt =
          "Dispersion of planes is too small\r\nPlen= " +
          mOrvaneMain::SingleToLocaleString(
              static_cast<float>(mOrvaneMain::RoundHalfEven(Rm, 3))) +
          "\r\nCone angle= " +
          mOrvaneMain::SingleToLocaleString(
              static_cast<float>(mOrvaneMain::RoundHalfEven(coneAngle, 2))) +
          "\r\nAll selected data belong to the same family.\r\n<Yes> to proceed anyway\r\n"
          "<No> to deactivate Optimisation functions\r\n<Cancel> to deactivate this message";
      const int answer = Services::MsgBox(prompt, vb::vbYesNoCancel, title);
      // Only Yes enables optimisation. Cancel leaves it off too and, as the question is then no
      // longer asked, later intakes with planes this alike are switched off without a box while
      // the flag stays cleared.
      available = answer == vb::vbYes;
      if (answer == vb::vbCancel) mState.bMsgDispersionTooSmall = false;
    }
    if (!available && unavailable.empty())
      unavailable = "The selected planes are too much alike (one family): the optimisation is off.";
  });
  step([&] {
    if (mDisplay)
      mDisplay->ShowOptimisationTip(available ? "Optimize the Tensor by Rotational Optimisation using the selected optimisation function"
                                              : unavailable);
  });

  step([&] {
    // ShowIntakeCounts has already enabled the command for any ne above 0. This step comes after
    // it and has the last word, for instance turning the command off again with 3 data.
    if (available) {
      if (mDisplay) mDisplay->EnableOptimisation(true);
      return;
    }
    if (mDisplay) {
      mDisplay->EnableOptimisation(false);
      mDisplay->ClearOptimisationCurves();
      mDisplay->ShowNoRanks();
    }
    // The stored texts are emptied along with the display, so the state keeps no quality values
    // from an earlier run.
    for (ShearQRLabel q : {ShearQRLabel::CLw, ShearQRLabel::DTw, ShearQRLabel::QRw, ShearQRLabel::QRt})
      mState.mShownTexts.Quality[QualitySlot(q)].clear();
    if (mState.ne == 0 && mDisplay) mDisplay->ClearMohr();
  });
  // EndIntake zeroed the vectors, and ProcessShear, which makes this same call, is skipped when
  // the update is left pending; hence the call here.
  step([&] { mState.ComputeDataVectors(); });
  mState.bDataTransferred = true;
  // Recorded last: a cancelled reading has returned by now, so it does not pass for the current
  // intake in IntakeCurrent.
  mIntake.Take(*rows);
}

bool cProcessingShearInterface::IntakeCurrent() const {
  const cProcessingRows* rows = mState.Rows();
  return rows && mIntake.Current(*rows);
}

bool cProcessingShearInterface::TakeDatum(const ProcessingRow& v, int r, forms::Color rowColour) {
  const std::string_view typeText = v.Type;
  // A row without a numeric type is passed over altogether and raises neither the selected nor the
  // valid count.
  if (!mOrvaneMain::IsNumericText(typeText)) return false;
  int type = 0;
  WholeNumber(typeText, type);
  // Lineaments go to arrays of their own and return before nSelectedData is raised, so they are
  // not part of the selected count.
  if (type == 11 || type == 12) {
    mState.nLineaments += 1;
    auto number = [](std::string_view t) {
      return mOrvaneMain::IsNumericText(t) ? mOrvaneMain::SingleFromString(t) : 0.0f;
    };
    // For these rows Plane holds the azimuth and Line the length. Text that is not numeric is
    // stored as 0, which keeps both arrays in step with nLineaments.
    mState.LineamentAzimuth.push_back(number(v.Plane));
    mState.LineamentLength.push_back(number(v.Line));
    return false;
  }
  ++mState.nSelectedData;
  const std::string_view code = v.Sense;
  if (IsPlaneOnlyCode(code)) return false;

  // ne is raised before the arrays are resized, so that index ne exists when the fields below are
  // written.
  ++mState.ne;
  mState.ResizeData(mState.ne);
  const size_t k = static_cast<size_t>(mState.ne);
  mState.DatumRowKey[k] = v.Key;
  mState.DatumGridRow[k] = r;
  mState.DatumId[k] = v.Id;
  mState.DatumType[k] = type;
  mState.PlaneDip[k] = mState.PlaneDipDirection[k] = mState.LinePlunge[k] = mState.LineAzimuth[k] = 0.0f;
  mEngineCommon::GridOrientation(v.Plane, mState.PlaneDip[k], mState.PlaneDipDirection[k]);
  mEngineCommon::GridOrientation(v.Line, mState.LinePlunge[k], mState.LineAzimuth[k]);
  // A strike has no sense of direction, so it is folded below 180: a dip direction of 300 gives
  // 390, then 30, and 120 gives 210, then also 30.
  float strike = mState.PlaneDipDirection[k] + 90.0f;
  if (strike >= 360.0f) strike -= 360.0f;
  if (strike >= 180.0f) strike -= 180.0f;
  mState.PlaneStrike[k] = strike;
  mState.SenseCode[k] = code;
  mState.ConfidenceCode[k] = v.Confidence;
  mState.WeightFactor[k] = mOrvaneMain::SingleFromString(v.Weight);
  int activation = 0;
  mState.ActivationCode[k] = WholeNumber(v.Activation, activation) ? activation : 0;
  auto axis = [&](int col, int& plunge, int& azimuth) {
    // A plunge of -1 marks an axis without a numeric value, since 0 is a valid horizontal axis.
    // The azimuth falls back to 0, so test the plunge to tell whether the axis is known.
    if (!WholeNumber(v.CompiledAt(col), plunge)) plunge = -1;
    if (!WholeNumber(v.CompiledAt(col + 1), azimuth)) azimuth = 0;
  };
  axis(25, mState.PAxisPlunge[k], mState.PAxisAzimuth[k]);
  axis(27, mState.BAxisPlunge[k], mState.BAxisAzimuth[k]);
  axis(29, mState.TAxisPlunge[k], mState.TAxisAzimuth[k]);
  // Here the azimuth itself carries the mark -1, because 0 is a valid direction.
  if (!WholeNumber(v.CompiledAt(pg::colSHmax), mState.SHmaxAzimuth[k])) mState.SHmaxAzimuth[k] = -1;
  if (!WholeNumber(v.CompiledAt(pg::colShmin), mState.ShminAzimuth[k])) mState.ShminAzimuth[k] = -1;
  mState.RegimeClass[k] = v.CompiledAt(pg::colRegimeCode);
  forms::Color colour = rowColour;
  if (mState.Settings().Subsets.ColorBySubset) {
    const std::string_view index = v.WorkingIndex;
    // Only the last character counts: an index ending in 3 takes Colors[3], while an empty one or
    // one ending in a non-digit takes Colors[0].
    const char minor = index.empty() ? '0' : index.back();
    colour = static_cast<forms::Color>((minor >= '0' && minor <= '9')
                                           ? mState.Settings().Subsets.Colors[static_cast<size_t>(minor - '0')]
                                           : mState.Settings().Subsets.Colors[0]);
  }
  // A colour with its top bit set is stored as 0; the others fit a non-negative int.
  mState.DatumColor[k] = (colour & 0x80000000u) ? 0 : static_cast<int>(colour);
  if (type == 5 || type == 6 || type == 7) mState.bFocalMechanisms = true;
  return true;
}

void cProcessingShearInterface::BeginIntake() {
  mState.nSelectedData = 0;
  mState.ne = 0;
  mState.nLineaments = 0;
  mState.bFocalMechanisms = false;
  // The placeholder at index 0 puts the first lineament that TakeDatum appends at index 1,
  // matching nLineaments.
  mState.LineamentAzimuth.assign(1, 0.0f);
  mState.LineamentLength.assign(1, 0.0f);
}

void cProcessingShearInterface::EndIntake() {
  // One more than ne because data are numbered from 1; with no data, slot 0 still exists.
  const size_t size = static_cast<size_t>(mState.ne) + 1;
  mState.PoleVector.assign(size, DirectionCosines{});
  mState.SlipVector.assign(size, DirectionCosines{});
  mState.SlipCode.assign(size, 0.0f);
  mState.mShownTexts.SelectedCount = Text(mState.nSelectedData);
  mState.mShownTexts.ValidCount = Text(mState.ne);
}

void cProcessingShearInterface::GetdataFromTable(bool bUpdateInitialDataNumber, bool bRecompute,
                                                 int ni) {
  cProcessingRows* rows = mState.Rows();
  if (!rows) return;

  BeginIntake();
  // Held in an optional so that it can end before the method does; on an early return its
  // destructor ends it.
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the intake once

  // The resolved stress columns lose their bold marks.
  for (int r = rows->FirstRow(); r <= rows->LastRow(); ++r)
    for (int c = pg::colResolvedShear; c <= pg::colMohrDistance; ++c) rows->Bold(r, c, false);

  const StepProgress progress = TabReadPart(0.0, 0.15);
  EveryHundredth going(progress, rows->LastRow() + 2);
  // Returning from this lambda leaves the loop and skips the weights when the reading is stopped;
  // the test after it then ends the method before any count is shown.
  [&] {
    mState.ResizeData(0);
    for (const int r : TakenRows(*rows)) {
      if (!going(r)) return;
      const ProcessingRow& v = rows->Row(r);
      forms::Color colour = 0;
      // With colouring by subset TakeDatum picks the colour itself, so this one stays 0.
      if (!mState.Settings().Subsets.ColorBySubset) colour = v.NumberLook.Fore;
      // TakeDatum must stand first: the datum is taken even if its row lies outside GridRowDatum,
      // and ne is then already the new datum's number.
      if (TakeDatum(v, r, colour) && r < static_cast<int>(mState.GridRowDatum.size()))
        mState.GridRowDatum[static_cast<size_t>(r)] = mState.ne;
    }
    mState.ComputeWeights();
  }();
  if (going.Stopped()) return;
  update.reset();  // before the counts: they may run the optimisation, which sorts the rows

  if (mDisplay) mDisplay->ShowFocalMechanisms(mState.bFocalMechanisms);
  // Comes before ShowIntakeCounts, because the processing started there works with arrays sized to
  // the new ne.
  EndIntake();
  if (mDisplay) mDisplay->ShowIntakeCounts(mState.nSelectedData, mState.ne);
  ShowIntakeCounts(bUpdateInitialDataNumber, bRecompute, ni);
}

// Steps of the intake after the row loop: the initial data count, the ratio n/nT, the commands
// and the processing the update mode asks for.
void cProcessingShearInterface::ShowIntakeCounts(bool bUpdateInitialDataNumber, bool bRecompute,
                                                 int ni) {
  cShearTabDisplay* display = mDisplay;
  // nT as the worksheet holds it (again after each write).
  auto shownCount = [&]() { return mState.InitialCount().value_or(0.0f); };
  // Without a display, or with no count stored, this gives 0, and the test on nT below then avoids
  // a division by zero.
  auto boxValue = [&]() {
    return display ? static_cast<int>(mOrvaneMain::RoundHalfEven(double(shownCount()), 0)) : 0;
  };
  if (display && (bUpdateInitialDataNumber || shownCount() == -1.0f)) {
    // nT is the selection's count by this tab's rule, focal mechanisms or not: each of their
    // rows is a datum of the selection as on every other tab and in the results.
    ShowInitialCount(ni, true);
    mState.ResetInitialDataNumber = mState.ne;
    // The rows in grid numbering, the footer's included.
    if (const cProcessingRows* rows = mState.Rows())
      mState.SeparationHistory.resize(static_cast<size_t>(std::max(0, rows->LastRow() + 2)));
  }
  const int nT = boxValue();
  if (nT != 0 && display) {
    // With 45 valid data out of 60 the share is 75; 2 out of 3 give 66.7.
    const std::string ratio =
        mOrvaneMain::SingleToLocaleString(static_cast<float>(
            mOrvaneMain::RoundHalfEven(double(mState.ne) / double(nT) * 100.0, 1))) +
        " %";
    display->ShowUsedDataShare(ratio);
  }
  if (display) display->ShowDataLeft(mState.ne);

  auto setCommands = [&](bool separate, bool next, bool optimise) {
    if (!display) return;
    display->EnableSeparation(separate, next);
    display->EnableOptimisation(optimise);
  };
  if (mState.ne > 0) {
    // The initial count may not lie below the valid data: with 10 in the box and 12 valid data it
    // is raised to 12.
    if (display && mState.ne > boxValue()) {
      ShowInitialCount(mState.ne, false);
      mState.ResetInitialDataNumber = mState.ne;
      display->ShowSeparationShare("100");
    }
    setCommands(true, mState.ne > 1, true);
    if (!bRecompute) {
      if (display) display->ShowPicturesReady();
    } else {
      ProcessByUpdateMode();
    }
    return;
  }

  // With no data ProcessShear still clears the result labels and updates axes and regime, then
  // returns before evaluating, so the drawings that follow show the tensor alone.
  if (display) {
    display->ShowNoData();
    display->ShowUsedDataShare("0");
    display->ShowDataLeft(0);
  }
  setCommands(false, false, false);
  if (display) display->HoldNets(true);
  ProcessShear();
  ShearDrawPlot();
  DrawFrohlich();
  if (display) {
    display->HoldNets(false);
    display->ClearOptimisationCurves();
  }
  DrawMohr();
  if (display) display->ClearRunLog();
}

void cProcessingShearInterface::ShowInitialCount(int nT, bool newCount) {
  mState.InitialCount(static_cast<float>(nT));
  if (mDisplay) mDisplay->ShowInitialCount(nT, newCount);
}

void cProcessingShearInterface::RefreshDataRowIndex() {
  const cProcessingRows* rows = mState.Rows();
  if (!rows) return;
  // Every row is unlinked first, so a row that holds no datum after the sort maps to none.
  std::fill(mState.GridRowDatum.begin(), mState.GridRowDatum.end(), 0);
  const std::unordered_map<int, int> rowOfKey = rows->FirstRowOfKey();
  for (int i = 1; i <= mState.ne; ++i) {
    const auto found = rowOfKey.find(mState.DatumRowKey[static_cast<size_t>(i)]);
    // A datum whose key is no longer in the grid keeps its old DatumGridRow, but no row points to
    // it.
    if (found == rowOfKey.end()) continue;
    const int r = found->second;
    // GridRowDatum is not resized here, so a row beyond its end gets no link, while DatumGridRow
    // is set all the same.
    if (r < static_cast<int>(mState.GridRowDatum.size()))
      mState.GridRowDatum[static_cast<size_t>(r)] = i;
    mState.DatumGridRow[static_cast<size_t>(i)] = r;
  }
  // The results follow their data, by row key, to their new rows.
  for (ShearResult* result : {&mState.mRun, &mState.mApplied})
    for (size_t k = 1; k < result->Data.size(); ++k) {
      ShearDatumResult& d = result->Data[k];
      const auto found = rowOfKey.find(d.RowKey);
      // A result whose key has no row gets row 0.
      d.GridRow = found == rowOfKey.end() ? 0 : found->second;
    }
}

void cProcessingShearInterface::ProcessByUpdateMode() {
  if (mState.ne <= 0) return;
  cProcessingSheetFlags* flags = mState.Link ? &mState.Link->Flags() : nullptr;
  // Automatic update takes precedence and leaves bUpdate as it was.
  if (flags && flags->bAutoUpdate) {
    ProcessShear();
    ShearDrawPlot();
    DrawFrohlich();
    Busy(true);
    OptimCheck(-1, false);
    Busy(false);
  } else if (flags && flags->bUpdate) {
    ProcessShear();
    if (!mState.bDesactivateShearProcessPlot) {
      ShearDrawPlot();
      DrawFrohlich();
    }
    // A set above the limit only has its uncertainties marked out of date and the command enabled;
    // one exactly at the limit is still refreshed.
    if (mState.ne > mState.AutoRefreshLimit) {
      UncertaintiesOutOfDate(true);
    } else {
      RefreshStabilityCurves();
    }
    // The request is used up, so without automatic update the next intake is left pending. It is
    // cleared last, so an exception above keeps it.
    flags->bUpdate = false;
  } else {
    UpdatePending();
  }
}

void cProcessingShearInterface::UpdatePending() {
  // Without a link there is no flag to set, and only the command is enabled.
  if (mState.Link) mState.Link->Flags().bUpdatePending = true;
  if (mDisplay) mDisplay->EnableUpdate(true);
}

void cProcessingShearInterface::UncertaintiesOutOfDate(bool outOfDate) {
  if (mState.Link) mState.Link->Flags().bUncertaintiesOutOfDate = outOfDate;
  if (mDisplay) mDisplay->EnableUncertainties(outOfDate);
}
