// The statistics tab's processing: each pane's distribution or separation computed into the
// result, and the one writer of its reports, its enabled controls and its grid columns.
#include "engines/cProcessingStatInterface.h"


#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/mEngineCommon.h"
#include "geometry/cOrvaneStat.h"
#include "geometry/cOrvaneSub.h"
#include "engines/cProcessingRows.h"
#include <optional>
#include "platform/forms/PictureBox.h"
#include "platform/services/LongRun.h"

namespace {
namespace pg = ProcessingGridColumns;
}  // namespace

void cProcessingStatInterface::SetPaneEnabled(int pane, bool enabled) {
  if (!mSurfaces.Rows) return;
  PaneEnabled(pane, enabled);
}

void cProcessingStatInterface::ShowProgress(int max) {
  if (!mSurfaces.Rows) return;
  mSurfaces.Progress.Start(max);
}

// Runs in two passes: the distributions are computed into local results, then each pane is
// presented, drawn or emptied. With bReprocess false the first pass is skipped and the panes are
// redrawn from the results already held.
void cProcessingStatInterface::ProcessStatInitial(bool bReprocess) {
  mRunCancelled = false;
  const auto has = [this](int p) {
    return p == 0 ? mData.Lineaments.Count() > 0 || mData.Planes.Count() > 0 : mData.Lines.Count() > 0;
  };
  // The pair loops of both panes run before anything is shown, so a cancel changes nothing.
  std::array<std::optional<StatPaneResult>, 2> computed;
  if (bReprocess) {
    LongRun run("Statistics");
    for (int p : {0, 1}) {
      // Panes showing a separation and lineament data are left to ProcessStat in the second pass.
      if (!has(p) || ListIndex(p) != 0 || LineamentMode()) continue;
      StatPaneResult r = mResult.Panes.at(Pane(p));
      if (!ComputeDistribution(p, r, run)) {
        mRunCancelled = true;
        // TransferData has already replaced the data and emptied the results by the time a run can
        // be cancelled, so the last shown run has to be put back as a whole.
        RestoreShownRun();
        return;
      }
      computed[Pane(p)] = r;
    }
  }
  for (int p : {0, 1}) {
    if (has(p)) {
      if (computed[Pane(p)]) {
        intCurrentIndex = p;
        mResult.Panes.at(Pane(p)) = *computed[Pane(p)];
        PresentDistribution(p);
      } else {
        ProcessStat(p, bReprocess);
      }
      SetPaneEnabled(p, true);
      continue;
    }
    // A pane without data still gets an empty net and closed vector text, so that an export finds
    // a complete figure for it.
    SetResults(p, "");
    SetPaneEnabled(p, false);
    forms::PictureBox* picture = Picture(p);
    if (!picture) continue;
    cStereonet& d = StatNet(p);
    HandSwitches(d);
    InitialiseStatNet(p, *picture);
    CloseVectorText(p, d, false);
  }
  // The snapshot is taken once both panes stand. From here the new run is the shown one, so the
  // old bold marks must not come back and their list is emptied.
  KeepShown();
  mBoldCells.clear();
}

// Data, results, subsets and limits are kept together because the nets are drawn from all of them;
// a snapshot of the results alone would not match after a new intake.
void cProcessingStatInterface::KeepShown() {
  mShown = ShownRun{mData, mResult, intSubsets, bSeparationDone, sngLimitAnglePlanes, sngLimitAngleLines};
}

// The bold marks return even when no run has been shown yet. The members are restored before the
// nets are redrawn, since the drawing reads them.
void cProcessingStatInterface::RestoreShownRun() {
  if (cProcessingRows* rows = Rows())
    for (const auto& [row, col] : mBoldCells) mEngineCommon::SetCellBold(rows, row, col, true);
  if (!mShown) return;
  mData = mShown->Data;
  mResult = mShown->Result;
  intSubsets = mShown->Subsets;
  bSeparationDone = mShown->SeparationDone;
  sngLimitAnglePlanes = mShown->LimitPlanes;
  sngLimitAngleLines = mShown->LimitLines;
  for (int p : {0, 1}) {
    if (ListIndex(p) == 0) DrawStatisticsNet(p);
    else DrawSeparationNet(p);
  }
}

// List index 0 stands for the distribution, a higher one for a separation. Choosing a separation
// only clears the report and draws the net; the data are divided later, in ProcessSeparation.
void cProcessingStatInterface::ProcessStat(int Index, bool bReprocess) {
  intCurrentIndex = Index;
  if (ListIndex(Index) == 0) {
    if (bReprocess) ProcessDistribution(Index);
    else DrawStatisticsNet(Index);
    return;
  }
  SetResults(Index, "");
  DrawSeparationNet(Index);
}

// Returns false when the run was cancelled. The result may then be incomplete, so both callers
// pass a copy and store it only on true.
bool cProcessingStatInterface::ComputeDistribution(int p, StatPaneResult& r, LongRun& run) {
  const StatList& list = p == 0 ? mData.Planes : mData.Lines;
  const int n = list.Count();
  cOrvaneSub::IntersectionVisit visit;
  if (mSurfaces.Rows) {
    ShowProgress(n);
    visit.Progress = [this](int i) { mSurfaces.Progress.Step(i); };
  }
  // The loop stops when Step returns false. It is given the data already finished: at i = 1 of 50
  // that is 0 of 50.
  visit.Stop = [&run, n](int i) { return !run.Step(i - 1, n); };
  const float limit = p == 0 ? sngLimitAnglePlanes : sngLimitAngleLines;
  StatDistribution(list, p == 0, limit, mSettings.Stat.AutoLimitAngle, *oStat, visit, r);
  return !run.Cancelled();
}

// Recomputes one pane. The data have not changed here, so a cancel needs no restoring: the member
// result was never touched.
void cProcessingStatInterface::ProcessDistribution(int Index) {
  const int p = Index;
  mRunCancelled = false;
  // Lineaments have no pair loop to run; PresentDistribution works out their statistics itself.
  if (!LineamentMode()) {
    StatPaneResult r = mResult.Panes.at(Pane(p));
    LongRun run("Statistics");
    if (!ComputeDistribution(p, r, run)) {
      mRunCancelled = true;
      return;
    }
    mResult.Panes.at(Pane(p)) = r;
  }
  PresentDistribution(p);
  KeepShown();
}

// Writes the report first, then the net, then the grid column, all from the stored result, which
// must therefore be in place before the call.
void cProcessingStatInterface::PresentDistribution(int p) {
  StatPaneResult& r = mResult.Panes.at(Pane(p));
  const bool planeFromLines = mTab.PlaneFromLines;
  if (LineamentMode()) {
    if (p == 0) {
      SetResults(0, "");
      mResult.LineamentLength = StatLineamentStatistics(mData.Lineaments, *oSub, r);
      SetResults(0, StatLineamentReport(r, mData.Lineaments.Count(), mResult.LineamentLength));
    }
  } else {
    const StatList& list = p == 0 ? mData.Planes : mData.Lines;
    const int n = list.Count();
    SetResults(p, "");
    // Both panes are marked, not just the one presented: with no intersection or a single one,
    // Cluster is set before the report is made.
    for (StatPaneResult& q : mResult.Panes)
      if (q.IntersectionCount <= 1) q.Cluster = true;
    if (n > 0) {
      // When a plane is derived from lines, only the lines' pane gets a report; the planes' report
      // stays empty.
      if (!planeFromLines) SetResults(p, StatPaneReport(p, r, n, mData.LinesAreSHmax(), r.IntersectionLimit));
      else if (p == 1) SetResults(1, StatPlaneFromLinesReport(r, n, *oSub));
    }
  }
  DrawStatisticsNet(p);
  WriteAngularDistances(p);
}

void cProcessingStatInterface::ProcessSeparation(int index) {
  const bool lineaments = index == 0 && LineamentMode();
  StatList& list = PaneList(index);
  const bool planes = PanePlanes(index);
  // Lineaments are shown in the planes' pane but are limited by the lines' angle.
  const float limit = index == 0 && !lineaments ? sngLimitAnglePlanes : sngLimitAngleLines;
  // The separation works directly on the stored result, without a copy, as it has no cancel.
  StatPaneResult& r = mResult.Panes.at(Pane(index));
  StatSeparate(list, planes, lineaments, intSubsets.at(Pane(index)), sngNucleusPl.at(Pane(index)),
               sngNucleusAz.at(Pane(index)), limit, *oStat, r);
  SetResults(index, StatSeparationReport(r, sngNucleusPl.at(Pane(index)), sngNucleusAz.at(Pane(index)), list.Count(),
                                         lineaments));
  // The mark is set before the snapshot, so that a restored run still counts as separated.
  bSeparationDone.at(Pane(index)) = true;
  KeepShown();
  DrawSeparationNet(index);
  WriteAngularDistances(index);
  if (!mSurfaces.Rows) return;
  SeparationProcessed(index);
}

void cProcessingStatInterface::WriteCells(const std::vector<StatCell>& cells) {
  cProcessingRows* rows = Rows();
  if (!rows) return;
  // Rows the grid no longer holds are skipped.
  for (const StatCell& c : cells)
    if (rows->Holds(c.Row)) rows->Result(c.Row, c.Col, {c.Text, std::nullopt});
}

// Lays out and fills the result columns for one pane. A separation takes over the whole range; a
// distribution writes its own column and leaves the other pane's distances standing, unless they
// are left from a separation.
void cProcessingStatInterface::WriteAngularDistances(int index) {
  cProcessingRows* rows = Rows();
  if (!rows) return;
  const int L = ListIndex(index);
  ColumnLayout layout;
  auto title = [&](int c, const std::string& t, int width) {
    rows->Title(c, t);
    layout.Width(c, width);
  };
  auto empty = [&](int from, int to) { rows->ClearResults(from, to); };
  // The old titles are read before any is changed, because they alone tell below whether the
  // columns still hold a separation's values.
  const std::string headerOf15 = rows->Title(pg::colStatPlaneDistance);
  const std::string headerOf16 = rows->Title(pg::colStatLineDistance);
  std::optional<cProcessingRows::Update> update(std::in_place, *rows);  // the grid shows the columns once
  if (L > 0) {
    empty(pg::colFirstResult, pg::colAttributedSubset);
    // L + 1 is the number of subsets: L = 1 titles Nucl.1 and Nucl.2 at width 650 and gives the
    // remaining columns an empty title and width 0.
    for (int k = 1; k <= pg::kMaxDistanceSubsets; ++k)
      title(pg::colSubsetDistanceBefore + k, k <= L + 1 ? "Nucl." + std::to_string(k) : "", k <= L + 1 ? 650 : 0);
    title(pg::colAttributedSubset, "Assigned Subset", 1500);
  } else {
    const int own = index == 0 ? pg::colStatPlaneDistance : pg::colStatLineDistance;
    empty(own, own);
    empty(pg::colStatLineDistance + 1, pg::colAttributedSubset);
    // A title of Nucl.2 means the lines' column holds distances to a nucleus, so it is cleared and
    // titled anew.
    if (index == 0 && headerOf16 == "Nucl.2") {
      empty(pg::colStatLineDistance, pg::colStatLineDistance);
      title(pg::colStatLineDistance, "    Lines", 1000);
    }
    if (index == 1 && headerOf15 == "Nucl.1") {
      empty(pg::colStatPlaneDistance, pg::colStatPlaneDistance);
      title(pg::colStatPlaneDistance, "   Planes", 1000);
    }
    title(own, index == 0 ? "    Planes" : "    Lines", 1000);
    layout.Hide(pg::colStatLineDistance + 1, pg::colAttributedSubset);
  }
  rows->Lay(layout);
  const bool lineaments = index == 0 && LineamentMode();
  // A subset count of 0 asks for the distribution's distances.
  WriteCells(StatAngularDistances(PaneList(index), index, PanePlanes(index), lineaments, L > 0 ? L + 1 : 0,
                                  mResult.Panes.at(Pane(index)), *oSub));
  update.reset();
  if (mLink) {
    // The title names what the grid shows: lineaments are read as lines on the map, not planes.
    mLink->ActiveTitle(L == 0          ? "Angular Distances"
                       : lineaments    ? "Angular Distances (Lineaments)"
                       : index == 0    ? "Angular Distances (Planes)"
                                       : "Angular Distances (Lines)");
    mLink->ColumnHeaders();
  }
}
