// Results output of the processing worksheet: the results text of the shown tab, the site and
// subset dialog, the results and data copies to the clipboard.
#include "processing/cProcessingResultsOutput.h"

#include <algorithm>

#include "engines/MisfitFunction.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRows.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Clipboard.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ResultsLine.h"
#include "processing/cProcessingDataSheet.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmDialog_Results.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSelection.h"
#include "processing/cProcessingWorksheetLink.h"

namespace pg = ProcessingGridColumns;

cProcessingResultsOutput::cProcessingResultsOutput(
    const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet, cProcessingSheetLink& sheet,
    cProcessingResultsOutputSheetLink& window, ProcessingEngines& engines, ProcessingOptionValues& options,
    ProcessingRunState& run, ProcessingPictureFocus& focus, cProcessingSolutionsLink& solutions,
    cProcessingGridEditorLink& gridEditor, cProcessingPointerLink& pointer,
    const ProcessingDocument& document, const cProcessingSelection& selection)
    : views_(views), worksheet_(worksheet), sheet_(sheet), window_(window), engines_(engines), options_(options),
      run_(run), focus_(focus), solutions_(solutions), gridEditor_(gridEditor), pointer_(pointer),
      document_(document), selection_(selection) {}
// Defaulted here, where the dialog headers are included, because a unique_ptr needs the complete
// type of what it deletes.
cProcessingResultsOutput::~cProcessingResultsOutput() = default;

// Must run before ShowResultComments, ResultCommentsOK or a CopyData that asks through its dialog,
// since these dereference the pointers without a test. The constructor leaves the dialogs
// uncreated. A second call replaces the dialogs and destroys the earlier ones, with whatever was
// typed in them.
void cProcessingResultsOutput::CreateDialogs() {
  fDialog_ResultComments = std::make_unique<frmDialog_ResultComments>();
  fDialog_CopyDataToClipboard = std::make_unique<frmDialog_CopyDataToClipboard>();
  fDialog_Results = std::make_unique<frmDialog_Results>();
}

// ---- Results text ---------------------------------------------------------------------------------

std::string cProcessingResultsOutput::ResultsClipData(bool bclipHeader) {
  // The stability check of the optimised tensor first, when it is out of date.
  if (sheet_.Flags().bUncertaintiesOutOfDate) run_.StabilityCheckAsked.Tell();
  // A longitude or latitude that holds only its unit is blanked for good.
  if (strSiteLong == "°E") strSiteLong.clear();
  if (strSiteLat == "°N") strSiteLat.clear();

  // Everything the line prints is gathered in v first: tab and site for any tab, then the block of
  // the shown tab. ResultsText alone turns it into text.
  ResultsLine::Values v;
  v.Tab = worksheet_.ActiveTab();
  std::string solution;
  solution = solutions_.Solution(solutions_.Selected()).name;
  // Filled by position, so the order must stay that of the site fields in ResultsLine; the
  // solution's name and the subsets used come last.
  v.site = {strSiteId,        strSiteLong,    strSiteLat, strSiteLocation, strSiteContext,
            strSiteStructure, strSiteComment, solution,   sheet_.SubsetUsed(false)};

  // A reference into v: what the cases below write to m is what ResultsText receives.
  ResultsLine::Inversion& m = v.inversion;
  // The tensor and its regime as the P-B-T and right dihedron engines show them.
  auto TakeTensor = [](ResultsLine::Inversion& m, const auto& r) {
    // The parameter r is generic, so the P-B-T and right dihedron texts must both keep these
    // member names. The optimisation fills the same fields by hand, since its texts have other
    // names and indexes.
    m.Axes = {r.Sigma[0], r.Sigma[1], r.Sigma[2]};
    m.R = r.R;
    m.RPrime = r.RPrime;
    m.SHmax = r.SHmax;
    m.Shmin = r.Shmin;
    m.AxisSD = {r.AxisSD[0], r.AxisSD[1], r.AxisSD[2]};
    m.RPrimeSD = r.RPrimeSD;
    m.SHmaxSD = r.SHmaxSD;
    m.Regime = r.Regime;
    m.RegimeWords = r.RegimeWords;
  };
  // A tab outside these four adds nothing, and its line rests on the site values alone.
  switch (v.Tab) {
    case ProcessingTab::PbtAxes: {
      const PbtShownTexts r = engines_.oProcessingPBTInterface->ShownResults().Texts();
      m.n = r.n;
      // n counts the data valid in the run, while nt counts the tab's initial data. The first
      // comes from the engine's texts, the second from the selection, asked with the tab strip's
      // own index.
      m.nt = std::to_string(selection_.InitialData(views_.sheet.sstProcessing().Tab()));
      TakeTensor(m, r);
      m.Statistics = {r.DevMean, r.DevSD, r.DevMax};
      for (std::size_t k = 0; k < 7; ++k) m.Quality[k] = r.Quality[k];
      m.Options = run_.strProcessingOptionsPBT;
      break;
    }
    case ProcessingTab::RightDihedron: {
      const DiederShownTexts r = engines_.oProcessingDiederInterface->ShownResults().Texts();
      m.n = r.ValidData;
      m.nt = std::to_string(selection_.InitialData(views_.sheet.sstProcessing().Tab()));
      TakeTensor(m, r);
      // Statistics are read by position. The empty fourth text holds the place where the
      // optimisation puts its misfit function's name, so the point counts stay in the fifth and
      // sixth. With NbrPoints[0] "12" and CV[0] "50" the fifth reads "12 x 50".
      m.Statistics = {r.CDmean, r.CDSD, r.CDmax, "", r.NbrPoints[0] + " x " + r.CV[0], r.NbrPoints[2] + " x " + r.CV[2]};
      for (std::size_t k = 0; k < 7; ++k) m.Quality[k] = r.Quality[k];
      m.Options = run_.strProcessingOptionsDieder;
      break;
    }
    case ProcessingTab::Optimisation: {
      cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
      const ShearResultTexts& r = e.ShownTexts();
      cOrvaneFunctions f;
      m.n = r.ValidCount;
      m.nt = std::to_string(selection_.InitialData(views_.sheet.sstProcessing().Tab()));
      // The tensor is optional. Without one, the ratio is formatted from a default StressRatio and
      // R' is left empty, so nothing here dereferences a missing tensor.
      const std::optional<StressTensor> tensor = e.Tensor().Value();
      for (std::size_t k = 0; k < 3; ++k) m.Axes[k] = f.StringFormatORD(stress_text::Axis(tensor, k), 0);
      m.R = stress_text::Ratio(tensor ? tensor->R : StressRatio{});
      m.RPrime = tensor ? tensor->RPrime.Text() : std::string();
      m.SHmax = r.SHmax;
      m.Shmin = r.Shmin;
      // These texts count from 1 and the results line from 0: cones 1, 2, 3 go to places 0, 1, 2.
      m.AxisSD = {r.AxisCone[1], r.AxisCone[2], r.AxisCone[3]};
      m.RPrimeSD = r.RPrimeDeviation;
      m.SHmaxSD = r.SHmaxDeviation;
      m.Regime = r.Regime;
      m.RegimeWords = r.RegimeWords;
      m.Statistics = {r.MisfitMean, r.MisfitSD,  r.MisfitMax, MisfitFunctionName(options_.OptimFct),
                      r.FunctionMean, r.FunctionSD, r.FunctionMax, r.PhiMean, r.NmagMean, r.TmagMean,
                      r.MohrDistanceMean};
      // The same shift by one as for the cones: Quality[1] goes to place 0 and Quality[7] to place
      // 6.
      for (int k = 0; k < 7; ++k) m.Quality[static_cast<std::size_t>(k)] = r.Quality[static_cast<std::size_t>(k + 1)];
      m.Options = run_.strProcessingOptionsOptim;
      break;
    }
    case ProcessingTab::Rotations: {
      cProcessingRotationInterface& e = *engines_.oProcessingRotationInterface;
      const RotationResultTexts r = RotationTexts(e.ShownResult());
      ResultsLine::Rotation& t = v.rotation;
      t.Count = r.Count;
      for (int k = 1; k <= 3; ++k) {
        // Each original axis takes two neighbouring places, plunge then azimuth: k = 1 fills 0 and
        // 1, k = 2 fills 2 and 3, k = 3 fills 4 and 5. A rotated axis is a single text at k - 1.
        t.OriginalAxes[static_cast<std::size_t>(2 * k - 2)] = e.OriginalPl(k);
        t.OriginalAxes[static_cast<std::size_t>(2 * k - 1)] = e.OriginalAz(k);
        t.RotatedAxes[static_cast<std::size_t>(k - 1)] = r.Axes[static_cast<std::size_t>(k - 1)];
      }
      // One R serves the tensor before and after the rotation, because turning the axes leaves the
      // ratio of the stress magnitudes unchanged. It is taken from the run's given tensor, not
      // from the rotation engine.
      t.R = stress_text::Ratio(run_.CurrentTensor.Given().Given.R);
      t.OriginalSHmax = e.OriginalSHmax();
      t.OriginalShmin = e.OriginalShmin();
      t.OriginalRPrime = e.OriginalRegimeIndex();
      t.OriginalRegime = e.OriginalRegimeWSM();
      t.OriginalRegimeWords = e.OriginalRegimeDetails();
      t.RotatedSHmax = r.SHmax;
      t.RotatedShmin = r.Shmin;
      t.RotatedRPrime = r.RPrime;
      t.RotatedRegime = r.Regime;
      t.RotatedRegimeWords = r.RegimeWords;
      cOrvaneSub sub;
      float pl = 0, az = 0;
      // StdOrient gives its answer through pl and az, which both rotations share, so the first
      // pair is turned into text before the second call overwrites it.
      sub.StdOrient(e.AxisBox(0), pl, az);
      t.R1Plunge = mOrvaneMain::SingleToLocaleString(pl);
      t.R1Azimuth = mOrvaneMain::SingleToLocaleString(az);
      t.R1Angle = e.AngleBox(0);
      sub.StdOrient(e.AxisBox(1), pl, az);
      t.R2Plunge = mOrvaneMain::SingleToLocaleString(pl);
      t.R2Azimuth = mOrvaneMain::SingleToLocaleString(az);
      t.R2Angle = e.AngleBox(1);
      break;
    }
    default:
      break;
  }
  // A run without a valid datum has no tensor: its line carries the counts and options alone,
  // never the axes a previous run left on the tab.
  if (TabInfo(v.Tab).results == TabResults::Inversion && m.n == "0") {
    // Starting from an empty Inversion blanks every field not copied here, also any added later.
    // With n "0" and nt "25", the line keeps "0", "25" and the options, and has no axes,
    // statistics or quality.
    ResultsLine::Inversion counts;
    counts.n = m.n;
    counts.nt = m.nt;
    counts.Options = m.Options;
    m = counts;
  }
  return ResultsLine::ResultsText(v, bclipHeader);
}

// ---- Site and subset dialog -------------------------------------------------------------------

void cProcessingResultsOutput::ShowResultComments(const std::string& action) {
  // Cleared before the dialog opens and set by ResultCommentsOK, so it tells an accepted dialog
  // from one closed otherwise. It says nothing about an earlier showing.
  bResultCommentsAccepted = false;
  frmDialog_ResultComments& d = *fDialog_ResultComments;
  d.LoadForm();
  d.txtSiteID.Text(strSiteId);
  d.txtLongitude.Text(strSiteLong);
  d.txtLatitude.Text(strSiteLat);
  d.txtLocation.Text(strSiteLocation);
  d.txtContext.Text(strSiteContext);
  d.txtStructure.Text(strSiteStructure);
  d.txtComments.Text(strSiteComment);
  d.Caption(action + " :  Site and subset description");
  d.ZOrder(0);
  d.Show(forms::vbModal);
}

void cProcessingResultsOutput::ResultCommentsOK() {
  frmDialog_ResultComments& d = *fDialog_ResultComments;
  strSiteId = d.txtSiteID.Text();
  strSiteLong = d.txtLongitude.Text();
  strSiteLat = d.txtLatitude.Text();
  strSiteLocation = d.txtLocation.Text();
  strSiteContext = d.txtContext.Text();
  // Must come before strSiteStructure is overwritten, as it compares the new text with the old. If
  // the site's own structure is "A", typing "B" sets the flag and typing "A" again clears it; a
  // text left untouched keeps the flag as it was.
  if (d.txtStructure.Text() != strSiteStructure)
    bSiteStructureTyped = d.txtStructure.Text() != strSiteStructureOfSite;
  strSiteStructure = d.txtStructure.Text();
  strSiteComment = d.txtComments.Text();
  bResultCommentsAccepted = true;
}

// ---- Results to the clipboard -------------------------------------------------------------------

void cProcessingResultsOutput::CopyResultsWithHeader() {
  // The dialog is modal and comes first, because ResultsClipData reads the site fields that its OK
  // changes.
  ShowResultComments("Copy Tensor parameters to Clipboard with Header");
  Services::clipboard().Clear();
  Services::clipboard().SetText(ResultsClipData(true));
}

void cProcessingResultsOutput::CopyResultsWithoutHeader() {
  ShowResultComments("Copy Tensor parameters to Clipboard");
  Services::clipboard().Clear();
  Services::clipboard().SetText(ResultsClipData(false));
}

// ---- Copy of data -------------------------------------------------------------------------------

void cProcessingResultsOutput::CopyData() {
  auto& g = views_.sheet.DataNew();
  // A single current cell does not count as a selection: the range must span at least two cells.
  const bool data = g.ColSel() != g.Col() || g.RowSel() != g.Row();
  // While the grid hides the non-selected subsets, the copy leaves them out too.
  const bool subsets = !views_.sheet.mnuViewShowNonSelectedSubsets().Checked();
  if (bShowDialogCopyDataToClipboard) {
    frmDialog_CopyDataToClipboard& d = *fDialog_CopyDataToClipboard;
    d.ApplyToDataSelection(data);
    d.ApplyToSubsetSelection(subsets);
    d.Show(forms::vbModal);
  } else {
    ApplyCopyData(data, subsets);
  }
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingResultsOutput::ApplyCopyData(bool bApplyToDataSelection, bool bApplyToSubsetSelection) {
  auto& g = views_.sheet.DataNew();
  int firstCol = g.Col(), firstRow = g.Row(), lastCol = g.ColSel(), lastRow = g.RowSel();
  std::string text;
  // A range of one cell is treated as no selection, even when the caller asks for the selection:
  // all rows from 1 on are copied, under a heading line. A real selection gets no heading.
  if (!bApplyToDataSelection || (lastCol == firstCol && lastRow == firstRow)) {
    firstCol = 0;
    lastCol = pg::colComments;
    firstRow = 1;
    lastRow = g.Rows() - 1;
    text = "Data Id\t\tCompiled fault-slip data\t\t\t\t\t\t\t\tSubsets\t\t\tResults\r\n";
  }
  // A range dragged upwards or to the left ends before it starts: rows 9 to 4 become 4 to 9. The
  // loops below only count upwards.
  if (lastRow < firstRow) std::swap(firstRow, lastRow);
  if (lastCol < firstCol) std::swap(firstCol, lastCol);
  // Both ends are limited, so a range lying wholly past column 36 shrinks to that column instead
  // of running backwards.
  firstCol = std::min(firstCol, 36);
  lastCol = std::min(lastCol, 36);
  // One block of text: rows end with CR LF (a lone CR pastes as one line outside Windows), the
  // last one without.
  // The texts are the rows' own, as the grid shows them.
  const cProcessingRows& rows = pg::RowsOf(g);
  std::string scratch;
  // Measured first so that the text grows in one allocation. Two characters per cell cover the
  // separators: a row of three cells counts 6 and needs at most two tabs and one CR LF, which is
  // 4. Cells skipped below are counted too, so this is an upper bound.
  std::size_t size = text.size();
  for (int r = firstRow; r <= lastRow; ++r)
    for (int c = firstCol; c <= lastCol; ++c) size += rows.ShownView(r, c, scratch).size() + 2;
  text.reserve(size);
  bool anyRow = false;
  for (int r = firstRow; r <= lastRow; ++r) {
    // Holds is asked before Row, so the mark is read only for a row that exists in the store. A
    // row not held is copied, not skipped.
    if (bApplyToSubsetSelection && rows.Holds(r) && rows.Row(r).Mark == RowMark::Unselected) continue;
    // The break goes before each copied row except the first, so skipped rows leave no blank lines
    // and the text ends without one. The heading already carries its own.
    if (anyRow) text += "\r\n";
    anyRow = true;
    bool anyCell = false;
    for (int c = firstCol; c <= lastCol; ++c) {
      // These two columns are left out even inside a selection. Since anyCell, not the column
      // number, decides on the tab, leaving out the first column does not start the row with a
      // tab.
      if (c == pg::colRowKey || c == pg::colSelected) continue;
      if (anyCell) text += '\t';
      anyCell = true;
      text += rows.ShownView(r, c, scratch);
    }
  }
  Services::clipboard().Clear();
  Services::clipboard().SetText(text);
}

void cProcessingResultsOutput::ExtractToFile() {
  Services::MsgBox("Function to be developed", vb::vbOKOnly, "Orvane");
}
