/*
 * Connects the statistics engine to the worksheet's controls in two directions. StatTabSurfaces
 * collects what the engine works on (rows, two pictures, progress callbacks), and BindStatEngine
 * hands that over, then installs the callbacks through which the engine reports counts, enabled
 * states, texts and rose maxima. The callbacks reach into the sheet's controls, so the sheet must
 * outlive the engine's use of them.
 */
#include "processing/StatTabBinding.h"

#include <string>

#include "engines/cProcessingRowsView.h"
#include "processing/TabLabels.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/mOrvaneMain.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cStatTabView.h"

StatSurfaces StatTabSurfaces(forms::Form& sheet) {
  const cProcessingSheetView view(sheet);
  const cStatTabView stat(sheet);
  StatSurfaces s;
  s.Rows = cProcessingRowsView::RowsOf(view.DataNew());
  for (int k = 0; k <= 1; ++k) s.Pictures[static_cast<std::size_t>(k)] = &stat.pctStat(k);
  // The progress callbacks keep this address rather than looking the bar up at each step.
  forms::ProgressBar* bar = &view.pgbProgress(3);
  s.Progress.OnStart = [bar](int count) {
    bar->Visible(true);
    bar->Min(0);
    bar->Max(static_cast<float>(count));
  };
  s.Progress.OnStep = [bar](int done) { bar->Value(static_cast<float>(done)); };
  s.Progress.OnFinish = [bar] { bar->Visible(false); };
  return s;
}

void BindStatEngine(cProcessingStatInterface& engine, forms::Form& sheet, cProcessingSheetLink& link) {
  engine.TransferForm(StatTabSurfaces(sheet), link);
  const cProcessingSheetView view(sheet);
  const cStatTabView stat(sheet);

  // The counts, the switches that apply to the data taken, and the lineament switch ticked as the
  // intake decided (its click shows the planes' pane again); the planes' list is open to the
  // lineaments only while they are shown.
  engine.DataTaken = [view, stat](const StatInput& in, bool lineamentMode) {
    const int planes = in.Planes.Count(), lines = in.Lines.Count(), lineaments = in.Lineaments.Count();
    forms::CheckBox& planeFromLines = stat.chkStat(0);
    forms::CheckBox& lineamentSwitch = stat.chkStat(1);
    // Three outcomes: SHmax lines hide the box, other planes or lines show it, and an intake with
    // neither leaves its visibility as it was.
    if (in.LinesAreSHmax()) planeFromLines.Visible(false);
    else if (planes > 0 || lines > 0) planeFromLines.Visible(true);
    lineamentSwitch.Visible(lineaments > 0);
    // Paired by position with kStatCountLabels, so the order planes, lines, lineaments must match
    // that table.
    const std::array<int, 3> counts{planes, lines, lineaments};
    for (std::size_t k = 0; k < kStatCountLabels.size(); ++k)
      GroupLabel(&view.Window(), kStatCountLabels[k])->Caption(std::to_string(counts[k]));
    view.cmbStatSubsets(0).Enabled(planes >= 1);
    view.cmbStatSubsets(1).Enabled(lines >= 1);
    // Set before the last line of this callback, because the click it can run shows the planes'
    // pane again, and the list's final state is decided there.
    lineamentSwitch.Value(lineamentMode ? 1 : 0);
    // Hidden only for lineaments without planes: 0 planes and 4 lineaments hide it, 2 planes and 4
    // lineaments keep it.
    view.chkWeighting(3).Visible(lineaments == 0 || planes != 0);
    GroupLabel(&view.Window(), StatCountLabel::Lineaments)->Visible(lineaments > 0);
    // Overrides the plane rule above. With 5 planes, 3 lineaments and the mode off, the list is
    // enabled first and disabled here; with 0 planes and the mode on it ends enabled.
    if (lineaments > 0) view.cmbStatSubsets(0).Enabled(lineamentMode);
  };
  engine.LimitControlsEnabled = [view, stat](bool enabled) {
    stat.lblStat(2).Enabled(enabled);
    view.txtStatLimitingConeAngle(0).Enabled(enabled);
    view.VscLimitConeAngle(0).Enabled(enabled);
    view.chkAutoLimitConeAngle(0).Enabled(enabled);
  };
  engine.PaneEnabled = [view, stat](int pane, bool enabled) {
    stat.lblStatNucleus(pane).Enabled(enabled);
    stat.pctStat(pane).Enabled(enabled);
    view.txtStatResults(pane).Enabled(enabled);
  };
  engine.ResultsShown = [view](int pane, const std::string& text) { view.txtStatResults(pane).Text(text); };
  // The largest class of a background rose (percent, two decimals), planes or lineaments.
  engine.RoseMaximumShown = [view](bool planes, float freqMax) {
    // The stereonet binding writes the same two boxes, so on a shared sheet the latest report is
    // the one seen.
    view.txtRose(planes ? 6 : 7).Text(mOrvaneMain::RoundedToLocaleString(freqMax, 2));
  };
  engine.SeparationProcessed = [view](int pane) {
    // Enabling one pane's button disables the other's; a pane other than 0 or 1 disables both.
    for (int k : {0, 1}) view.cmdStatSubsets(k).Enabled(k == pane);
  };
}
