// The P-B-T tab's own controls: the threshold bar and its factor, the initial data count, the
// enabling that follows the mean deviation and the count of non-compatible data, the separation
// commands Previous, Next and Auto Reject, and the subset-count combo that arms the picking of
// nuclei on an axis net (the picking itself runs in the pictures' mouse handlers).
#include "processing/cProcessingTabControls.h"

#include <string>

#include "engines/cProcessingPBTInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/cProcessingDiederCommandsLink.h"
#include "processing/cSelectionUpdateCommand.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;


}  // namespace

// ---- Threshold, counts and enabling -------------------------------------------------------------

void cProcessingTabControls::VScPBT_Change() {
  if (!flags_.bPBTvscTreshold_ChangeDesactivate) {
    const auto& bar = views_.pbt.VScPBT();
    const double factor = (bar.Max() - bar.Value()) / 10.0;
    views_.pbt.TxtPBT(0).Text(Shown(factor, 1));
    engines_.oProcessingPBTInterface->ThresholdFactor(static_cast<float>(mOrvaneMain::RoundHalfEven(factor, 1)));
    engines_.oProcessingPBTInterface->PBTCountSeparateData(false, false);
  }
  worksheet_.RepositionLoadedFormsInFront();
}

float cProcessingTabControls::PbtMeanDeviationShown() const {
  const cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  return e.DeviationShown() ? static_cast<float>(mOrvaneMain::RoundHalfEven(e.Result().DevMean, 1)) : -1.0f;
}

void cProcessingTabControls::lblPBTValue_Change(int) {
  const float mean = PbtMeanDeviationShown();
  if (mean < 0.0f) return;
  const bool on = mOrvaneMain::RoundHalfEven(mean) >= sngPBTMinMeanDeviation;
  views_.pbt.CmdPbt(0).Enabled(on);
  views_.sheet.mnuReject().Enabled(on);
}

void cProcessingTabControls::lblPBTValue_Click(int Index) {
  if (Index != LabelIndex(PbtValueLabel::AtOrAboveThreshold)) return;
  const bool any = engines_.oProcessingPBTInterface->NonCompatibleCount() > 0;
  views_.pbt.CmdPbt(2).Enabled(any);
  views_.sheet.mnuNext().Enabled(any);
  if (!any) {
    views_.pbt.CmdPbt(0).Enabled(false);
    views_.sheet.mnuReject().Enabled(false);
  }
}

// ---- Initial data count -------------------------------------------------------------------------

void cProcessingTabControls::TxtPBT_KeyPress(int Index, int& KeyAscii) {
  if (Index == 1) {
    cOrvaneSub sub;
    KeyAscii = sub.ManageKeyAsciiForSingles(KeyAscii);
    if (KeyAscii == 13) {
      KeyAscii = 0;
      cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
      auto& box = views_.pbt.TxtPBT(1);
      const int count = e.DataCount();
      // A text that is no number, or no count on either side, gives no ratio: nothing changes.
      if (mOrvaneMain::IsNumericText(box.Text()) && !(count == 0 && mOrvaneMain::IntegerFromString(box.Text()) == 0)) {
        if (mOrvaneMain::IntegerFromString(box.Text()) < count) box.Text(std::to_string(count));
        const int initial = mOrvaneMain::IntegerFromString(box.Text());
        views_.pbt.lblPBTValue(LabelIndex(PbtValueLabel::DataRatio))
            .Caption(Shown(static_cast<double>(count) / initial * 100.0, 1) + " %");
        if (count > 0) {
          e.ResetInitialDataNumber(initial);
          e.ProcessPBT();
          e.PBTDrawPlot();
          e.PBTDrawPBT(-1);
          e.SaveTensor();
        }
      }
    }
  }
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- Separation commands ------------------------------------------------------------------------

void cProcessingTabControls::PbtApplyPendingUpdate() {
  if (flags_.bAutoUpdate || !flags_.bUpdatePending) return;
  cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  e.DesactivatePBTProcessPlot(true);
  struct Plot {
    cProcessingPBTInterface& e;
    ~Plot() { e.DesactivatePBTProcessPlot(false); }
  } plot{e};
  update_.cmdUpdate_Click();
  // The processing the update ran ended with the engine's threshold update, which leaves the bar
  // counting again.
  flags_.bPBTvscTreshold_ChangeDesactivate = false;
}

bool cProcessingTabControls::PbtScanForNonCompatible() {
  auto& bar = views_.pbt.VScPBT();
  // The first position from the top that leaves a datum above the threshold. While the guard is
  // set the bar does not recount, so the count shown decides.
  for (int p = 0; p <= 15; ++p) {
    if (p > bar.Max()) continue;
    bar.Value(p);
    if (engines_.oProcessingPBTInterface->NonCompatibleCount() > 0) return true;
  }
  return false;
}

void cProcessingTabControls::CmdPbt_Click(int Index) {
  cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  if (Index == 0 && e.SeparateOneByOne() &&
      e.ShownValidCount() > switches_.intAutoRefreshLimit) {
    const int answer = Services::MsgBox(
        "Large number of data and Removal 1 by 1 checked: This will be a (very) long process\r\n"
        "Do you really want to continue? ",
        vb::vbYesNo, "Automatic separation using PBT method");
    if (answer == vb::vbNo) return;
  }
  static const char* const kTitles[] = {"PBT Automatic Separation ", "PBT Previous Separation ",
                                        "PBT Next Separation "};
  if (Index < 0 || Index > 2) return;
  if (Index != 1 && diederCommands_.SeparationRefused(kTitles[Index], [&e] { return e.RefusesSeparation(); })) return;
  diederCommands_.RunDiederSeparation(kTitles[Index], [this, Index, &e] {
    // The threshold bar counts nothing while the command moves it; the guard is given back on
    // every way out.
    flags_.bPBTvscTreshold_ChangeDesactivate = true;
    struct Clear {
      bool& flag;
      ~Clear() { flag = false; }
    } clear{flags_.bPBTvscTreshold_ChangeDesactivate};
    auto redrawAndSave = [&e] {
      e.PBTDrawPlot();
      e.PBTDrawPBT(-1);
      e.SaveTensor();
    };
    switch (Index) {
      case 1:
        e.PBTPreviousSeparation();
        e.ProcessPBT();
        redrawAndSave();
        break;
      case 2:
        PbtApplyPendingUpdate();
        // The data above the threshold the factor shows (the one the user set) are separated.
        if (PbtScanForNonCompatible()) e.PBTCountSeparateData(true, false);
        e.ProcessPBT();
        redrawAndSave();
        e.PBTCountSeparateData(false, true);
        break;
      case 0: {
        indexUndo_.Take(pg::RowsOf(views_.sheet.DataNew()), pg::colWorkingIndex, "Undo Reject data");
        PbtApplyPendingUpdate();
        auto& grid = views_.sheet.DataNew();
        struct Quiet {
          cProcessingPBTInterface& e;
          forms::Grid& grid;
          Quiet(cProcessingPBTInterface& engine, forms::Grid& g) : e(engine), grid(g) {
            grid.Redraw(false);
            e.AutomaticSeparation(true);
          }
          ~Quiet() {
            e.AutomaticSeparation(false);
            grid.Redraw(true);
          }
        };
        {
          Quiet quiet(e, grid);
          // At most 11 passes; none once 4 data are left or the mean deviation is below the
          // minimum. Each pass recomputes the threshold.
          for (int pass = 0; pass <= 10; ++pass) {
            if (e.DataCount() == 4 || PbtMeanDeviationShown() < sngPBTMinMeanDeviation) break;
            if (!PbtScanForNonCompatible()) break;
            e.PBTCountSeparateData(true, true);
            e.ProcessPBT();
            flags_.bPBTvscTreshold_ChangeDesactivate = false;
          }
          redrawAndSave();
          e.PBTCountSeparateData(false, true);
          sheetLink_.ShowNonSelectedSubsets();
          sheetLink_.HighlightSelectedSubsets();
        }
        views_.pbt.CmdPbt(0).Enabled(false);
        views_.sheet.mnuReject().Enabled(false);
        break;
      }
      default:
        break;
    }
  });
}

// ---- Subset count of the axis nets ----------------------------------------------------------------

void cProcessingTabControls::cmbStatSubsets_Click(int Index) {
  if (Index != 2) {
    cmbStatSubsets_PaneClick(Index);
    return;
  }
  cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  const int item = e.AxisSubsets() - 1;
  const int set = currentPbtPicture_;
  auto& caption = views_.pbt.txtPBTLimAngle();
  if (item <= 0) {
    caption.Text("Limit. intersect. angle");
    if (set >= 1 && set <= 3) PBTPickings[static_cast<std::size_t>(set)].bPicking = false;
    e.PlotSeparation(false);
    e.PBTDrawPBT(-1);
    e.ShowStatisticsReport("");
    return;
  }
  if (set >= 1 && set <= 3) {
    static const char* const kHeaders[] = {"", "Separation of p axes, limiting angle : ",
                                           "Separation of b axes, limiting angle : ",
                                           "Separation of t axes, limiting angle : "};
    e.ShowStatisticsReport("");
    {
      strStatSeparationText[0] = kHeaders[set] + mOrvaneMain::SingleToLocaleString(e.ActiveLimitAngle(set)) + "\xc2\xb0";
    }
    caption.Text("Limiting cone angle");
    auto& net = views_.pbt.pctPBT(set);
    // The drawn net stays as the background; the picking draws over it and is wiped at each move.
    {
      net.Surface().SetPictureToImage();
      net.AutoRedraw(false);
    }
    e.Subsets(set, 0);
    auto& picking = PBTPickings[static_cast<std::size_t>(set)];
    picking.intCount = 1;
    picking.bPicking = true;
    // A net that cannot take the focus now (hidden, its worksheet not shown) is not given it.
    if (net.CanSetFocus()) net.SetFocus();
    net.Surface().DrawWidth(1);
    net.Surface().DrawStyle(vb::vbDot);
  } else if (set == 4) {
    e.ShowStatisticsReport("");
    caption.Text("Limiting cone angle");
    if (auto& net4 = views_.pbt.pctPBT(4); net4.CanSetFocus()) net4.SetFocus();
  }
}

// ---- Nucleus picking on the axis nets ----------------------------------------------------------

std::string cProcessingTabControls::NucleusLine(int count, float plunge, float azimuth) {
  cOrvaneFunctions f;
  return "Nucleus " + std::to_string(count) + "  Plunge: " + f.StringFormatDecimalFromSng(plunge, 2, 1) +
         "  Azim.: " + f.StringFormatDecimalFromSng(azimuth, 3, 1);
}

void cProcessingTabControls::PbtNucleusPreview(int set, float X, float Y) {
  cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  auto& picking = PBTPickings[static_cast<std::size_t>(set)];
  const auto c = static_cast<std::size_t>(picking.intCount);
  if (c < 1 || c >= picking.Pl.size()) return;
  float pl = 0, az = 0;
  e.NetCoordinates(set, X, Y, pl, az);
  picking.Pl[c] = pl;
  picking.Az[c] = az;
  auto& net = views_.pbt.pctPBT(set);
  Picture& p = net.Surface();
  net.AutoRedraw(false);
  p.Cls();
  p.DrawWidth(1);
  p.Line(p.ScaleLeft(), Y, p.ScaleLeft() + p.ScaleWidth(), Y, 0xFFFF);
  p.Line(X, p.ScaleTop(), X, p.ScaleTop() + p.ScaleHeight(), 0xFFFF);
  e.ShowStatisticsReport(strStatSeparationText[0] + "\r\n" + NucleusLine(picking.intCount, pl, az));
  p.DrawWidth(2);
  p.DrawStyle(vb::vbDot);
  e.DrawLimitingCone(set, "L", pl, az, 0xFF0000);
  p.DrawWidth(1);
}

void cProcessingTabControls::PbtNucleusPick(int set) {
  cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
  auto& picking = PBTPickings[static_cast<std::size_t>(set)];
  const int c = picking.intCount;
  if (c < 1 || c > 5) return;
  const auto k = static_cast<std::size_t>(c);
  e.Subsets(set, c);
  e.PBTPlotNucleus(set, c, picking.Pl[k], picking.Az[k]);
  strStatSeparationText[0] = e.StatisticsReport();
  if (c < e.AxisSubsets()) {
    ++picking.intCount;
    return;
  }
  picking.bPicking = false;
  e.ProcessSeparation(set);
  switches_.bPBTNucleiSeparationDone = true;
  views_.sheet.cmdStatSubsets(2).Visible(true);
}
