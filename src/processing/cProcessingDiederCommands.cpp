// The right dihedron tab's commands: the threshold bar, the enabling that follows the count of
// non-compatible data, the separation commands Next, Previous and Auto Reject, the initial data
// count, the shared one-by-one and tendency switches, the nets and the floating box.
#include "processing/cProcessingDiederCommands.h"
#include "engines/PendingWork.h"

#include <array>
#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/LongRun.h"
#include "processing/RoseBoxKeys.h"
#include "processing/TendencyKeys.h"
#include "processing/SeparationRefusal.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmDialog_DiederOptimisationSeparation.h"
#include "engines/EngineSettings.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cIndexColumnUndo.h"
#include "processing/cSelectionUpdateCommand.h"
#include "processing/ReadoutLabels.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

}  // namespace

frmDialog_DiederOptimisationSeparation* cProcessingDiederCommands::DiederOptimisationBox() const {
  if (!dialogs_.bDialogLoaded[ProcessingDialogInFront::dlgDiederOptimisationSeparation]) return nullptr;
  return dynamic_cast<frmDialog_DiederOptimisationSeparation*>(
      dialogs_.fDialogs[ProcessingDialogInFront::dlgDiederOptimisationSeparation]);
}

// ---- Threshold and enabling -------------------------------------------------------------------

void cProcessingDiederCommands::vscCDTreshold_Change() {
  if (!flags_.bDiedervscTreshold_ChangeDesactivate) {
    const auto& bar = views_.dieder.vscCDTreshold();
    const double t = static_cast<double>(bar.Max()) / 10.0 - static_cast<double>(bar.Value()) / 10.0;
    views_.dieder.txtCDTreshold().Text(Shown(t, 1));
    engines_.oProcessingDiederInterface->DiederCountSeparateData(false, false);
  }
  worksheet_.RepositionLoadedFormsInFront();
}

int cProcessingDiederCommands::DiederNonCompatibleCount() const {
  return engines_.oProcessingDiederInterface->NonCompatibleCount();
}

void cProcessingDiederCommands::lblDiederNonCompatibleData_Change() {
  const bool any = DiederNonCompatibleCount() > 0;
  views_.dieder.cmdDiederNextSeparation().Enabled(any);
  views_.sheet.mnuNext().Enabled(any);
  if (!any) {
    views_.dieder.cmdDiederAutomaticSeparation().Enabled(false);
    views_.sheet.mnuReject().Enabled(false);
  }
}

// ---- The three separation commands --------------------------------------------------------------

void cProcessingDiederCommands::BusyPointers(int pointer) {
  views_.sheet.MousePointer(pointer);
  views_.sheet.sstProcessing().MousePointer(pointer);
  views_.sheet.DataNew().MousePointer(pointer);
  views_.sheet.tvwSubsetManager().MousePointer(pointer);
}

void cProcessingDiederCommands::ShowCoordReadout(bool visible) {
  if (const std::optional<CoordReadout> block = CoordReadoutOf(ProcessingTab::RightDihedron))
    for (int i = block->First; i <= block->Last; ++i) views_.sheet.lblCoord(i).Visible(visible);
}

void cProcessingDiederCommands::RunDiederSeparation(const char* title, const std::function<void()>& command) {
  views_.sheet.Repaint();
  BusyPointers(forms::vbHourglass);
  flags_.bDiedervscTreshold_ChangeDesactivate = true;
  try {
    // The countings of a separation report to one progress window without Cancel: a separation
    // stopped between its rejection and its re-processing would leave data rejected for a
    // tensor that was never computed.
    LongRun run(title, false);
    command();
  } catch (const std::exception& e) {
    // The command ends here; the pointers, the guard and the grid's drawing are given back all
    // the same.
    flags_.bDiedervscTreshold_ChangeDesactivate = false;
    BusyPointers(forms::vbDefault);
    views_.sheet.DataNew().Redraw(true);
    SeparationRefusal::ReportFailure(title, e);
    return;
  }
  views_.sheet.Repaint();
  BusyPointers(forms::vbDefault);
  flags_.bDiedervscTreshold_ChangeDesactivate = false;
  switches_.bIndexChanged = true;
  stepEnded_.Tell();
}

bool cProcessingDiederCommands::SeparationRefused(const char* title, const std::function<bool()>& refuses) {
  return SeparationRefusal::Refused(title, refuses);
}

void cProcessingDiederCommands::cmdDiederNextSeparation_Click() {
  if (SeparationRefused("Dieder Next Separation ", [this] { return engines_.oProcessingDiederInterface->RefusesSeparation(); }))
    return;
  RunDiederSeparation("Dieder Next Separation ", [this] {
    cProcessingDiederInterface& e = *engines_.oProcessingDiederInterface;
    auto& bar = views_.dieder.vscCDTreshold();
    // A pending subset selection is applied first, without drawing.
    if (!flags_.bAutoUpdate && flags_.bUpdatePending) {
      e.DesactivateDiederProcessPlot(true);
      struct Plot {
        cProcessingDiederInterface& e;
        ~Plot() { e.DesactivateDiederProcessPlot(false); }
      } plot{e};
      update_.cmdUpdate_Click();
    }
    // The first position from the top that leaves a datum above the threshold. While the guard
    // is still set the bar does not recount, so the count shown when the command began decides.
    auto scan = [&] {
      const int last = bar.Max();
      for (int p = 0; p <= last; ++p) {
        if (p > bar.Max()) continue;
        bar.Value(p);
        if (DiederNonCompatibleCount() > 0) return true;
      }
      return false;
    };
    if (scan()) {
      // The data above the threshold the box shows (the one the user set) are separated; the
      // re-processing that follows resets the scale.
      e.DiederCountSeparateData(true, false);
      scan();
    }
    e.DiederDrawPlot();
    e.SaveTensor();
  });
}

void cProcessingDiederCommands::cmdDiederPreviousSeparation_Click() {
  RunDiederSeparation("Dieder Previous Separation ", [this] {
    cProcessingDiederInterface& e = *engines_.oProcessingDiederInterface;
    e.DiederPreviousSeparation();
    e.DiederDrawPlot();
    e.SaveTensor();
  });
}

void cProcessingDiederCommands::cmdDiederAutomaticSeparation_Click() {
  if (SeparationRefused("Dieder Automatic Separation ",
                        [this] { return engines_.oProcessingDiederInterface->RefusesSeparation(); }))
    return;
  if (engines_.oProcessingDiederInterface->SeparateOneByOne() &&
      engines_.oProcessingDiederInterface->ValidCount() > switches_.intAutoRefreshLimit) {
    const int answer = Services::MsgBox(
        "Large number of data and Removal 1 by 1 checked : This will be a (very) long process\r\n"
        "Do you really want to continue? ",
        vb::vbYesNo, "Automatic separation using Dieder method");
    if (answer == vb::vbNo) return;
  }
  RunDiederSeparation("Dieder Automatic Separation ", [this] {
    cProcessingDiederInterface& e = *engines_.oProcessingDiederInterface;
    auto& grid = views_.sheet.DataNew();
    auto& bar = views_.dieder.vscCDTreshold();
    indexUndo_.Take(pg::RowsOf(views_.sheet.DataNew()), pg::colWorkingIndex, "Undo Reject data");
    // Every way out, a failure included, gives the grid and the engine back their drawing.
    struct Quiet {
      cProcessingDiederInterface& e;
      forms::Grid& grid;
      Quiet(cProcessingDiederInterface& engine, forms::Grid& g) : e(engine), grid(g) {
        grid.Redraw(false);
        e.AutomaticSeparation(true);
        e.DesactivateDiederProcessPlot(true);
      }
      ~Quiet() {
        e.DesactivateDiederProcessPlot(false);
        e.AutomaticSeparation(false);
        grid.Redraw(true);
      }
    };
    {
      Quiet quiet(e, grid);
      // At most 11 rounds; none once the counting grid spans the whole range or when 4 data or
      // fewer are left.
      for (int round = 0; round <= 10; ++round) {
        if ((e.Result().CountMax == 100.0f && e.Result().CountMin == 0.0f) || e.DataCount() <= 4) break;
        bool found = false;
        for (int p = 0; p <= 15 && p <= bar.Max(); ++p) {
          bar.Value(p);
          if (e.NonCompatibleCount() > 0) {
            found = true;
            break;
          }
        }
        if (!found) break;
        e.DiederCountSeparateData(true, true);
      }
    }
    e.DiederDrawPlot();
    e.DiederCountSeparateData(false, true);
    sheetLink_.ShowNonSelectedSubsets();
    sheetLink_.HighlightSelectedSubsets();
    views_.dieder.cmdDiederAutomaticSeparation().Enabled(false);
    views_.sheet.mnuReject().Enabled(false);
    e.SaveTensor();
  });
}

// ---- Initial data count -------------------------------------------------------------------------

void cProcessingDiederCommands::txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii) {
  cOrvaneSub sub;
  KeyAscii = sub.ManageKeyAsciiForSingles(KeyAscii);
  if (KeyAscii == 13) {
    KeyAscii = 0;
    auto& box = views_.dieder.txtDiederDataInitialSubsetValue();
    // A count that is no number, or not above 0, gives no ratio: it is refused.
    if (!mOrvaneMain::IsNumericText(box.Text()) || mOrvaneMain::IntegerFromString(box.Text()) <= 0) {
      Services::MsgBox("The initial data count must be a whole number above 0.", vb::vbExclamation,
                       "Initial data");
      worksheet_.RepositionLoadedFormsInFront();
      return;
    }
    // The data left after the separations (the count the tab shows).
    const int after = engines_.oProcessingDiederInterface->DataCount();
    if (mOrvaneMain::IntegerFromString(box.Text()) < after) box.Text(std::to_string(after));
    const int initial = mOrvaneMain::IntegerFromString(box.Text());
    views_.dieder.lblDiederUsedDataRatio()
        .Caption(Shown(static_cast<double>(after) / initial * 100.0, 1) + " %");
    if (after > 0) {
      cProcessingDiederInterface& e = *engines_.oProcessingDiederInterface;
      e.ResetInitialDataNumber(mOrvaneMain::IntegerFromString(box.Text()));
      e.ProcessDieder();
      e.DiederDrawPlot();
      e.SaveTensor();
    }
  }
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- The shared switches ------------------------------------------------------------------------

void cProcessingDiederCommands::chkSmoothing_Click(int Index) {
  auto check = [this](int i) -> forms::CheckBox& { return views_.sheet.chkSmoothing(i); };
  auto& stereogram = views_.sheet.fraProcessing(8);
  switch (Index) {
    case 0:
    case 1:
    case 2:
    case 3: {
      // The boxes show the tendencies as declared (TendencyKeys), two boxes each, and one tendency
      // at most is drawn: the value changes first, then every box shows its tendency, and a box
      // that finds the value it shows does nothing.
      const TendencyKeys::Tendency& shown = *TendencyKeys::OfBox(Index);
      const bool ticked = check(Index).Value() == forms::vbChecked;
      if (TendencyKeys::Value(display_, shown) == ticked) return;
      for (const TendencyKeys::Tendency& t : TendencyKeys::Tendencies()) t.field(display_) = &t == &shown && ticked;
      for (const TendencyKeys::Tendency& t : TendencyKeys::Tendencies())
        for (int i = t.firstBox; i <= t.lastBox; ++i)
          check(i).Value(mOrvaneMain::BooleanToCheckValue(TendencyKeys::Value(display_, t)));
      // The tabs' data-colour boxes show the colouring only while no tendency takes its place:
      // they find what they show and do nothing more.
      for (int i = RoseBoxKeys::kFirstTabColourBox; i <= 17; ++i)
        if (forms::CheckBox* rose = views_.sheet.chkRoseIfPresent(i))
          rose->Value(mOrvaneMain::BooleanToCheckValue(RoseBoxKeys::Shows(display_, i)));
      stereogram.Caption(TendencyKeys::Caption(display_));
      runTabCommand_(-5);
      break;
    }
    case 5:
      engines_.oProcessingDiederInterface->DiederCountSeparateData(false, true);
      if (auto* box = DiederOptimisationBox()) box->RefreshThresholdFromSheet();
      break;
    case 6:
      engines_.oProcessingShearInterface->ShearCountSeparateData(false, true);
      shearSeparationRecounted_.Tell();
      worksheet_.RepositionLoadedFormsInFront();
      break;
    case 7:
      engines_.oProcessingPBTInterface->PBTCountSeparateData(false, true);
      break;
    default:
      return;
  }
  ShowUncertaintiesOutOfDate(flags_, {&views_.shear.cmdShearRegressionCurvesUpdate(0), &views_.shear.cmdShearRegressionCurvesUpdate(1), &views_.shear.cmdShearRegressionCurvesUpdate(2)}, true);
  auto& net = views_.shear.pctShearStereonet(0);
  net.AutoRedraw(true);
  engines_.oProcessingShearInterface->DrawStressArrowsOnNet();
  net.AutoRedraw(false);
  stereogram.Caption(TendencyKeys::Caption(display_));
  worksheet_.RepositionLoadedFormsInFront();
}

// ---- Nets -----------------------------------------------------------------------------------------

void cProcessingDiederCommands::pctDiederStereonet_MouseDown(int Index, int Button, float, float) {
  focus_.bDiederStereonetHasFocus.at(static_cast<std::size_t>(Index)) = true;
  engines_.oProcessingDiederInterface->DiederStereonetHasFocus(Index, true);
  views_.dieder.pctDiederStereonet(Index).Appearance(forms::vb3D);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  focus_.bDiederStereonetMouseDown = true;
  if (Button == forms::vbLeftButton && Index == 0) {
    views_.sheet.lblDataDetail(DataDetailIndex(ProcessingTab::RightDihedron)).Visible(false);
    ShowCoordReadout(true);
  } else if (Button == forms::vbRightButton) {
    views_.sheet.mnuGraphicsSetMinorIndexTo9().Enabled(focus_.closestDataRow != 0);
    views_.sheet.PopupGraphicsMenuWithResults();
  }
}

void cProcessingDiederCommands::pctDiederStereonet_MouseUp(int Index, int Button, float, float) {
  focus_.bDiederStereonetMouseDown = false;
  // What the read-out drew over the net goes; the net stays.
  auto& resultNet = views_.dieder.pctDiederStereonet(0);
  resultNet.AutoRedraw(false);
  resultNet.Surface().Cls();
  views_.dieder.pctDiederStereonet(Index).Appearance(forms::vbFlat);
  if (Button != forms::vbLeftButton) return;
  worksheet_.RepositionLoadedFormsInFront();
  ShowCoordReadout(false);
  auto& grid = views_.sheet.DataNew();
  const int closest = focus_.closestDataRow;
  if (closest > 0 && closest < grid.Rows()) grid.Row(closest);
  const int r = grid.Row();
  const std::string detail = pg::DatumDetail(grid, r);
  auto& line = views_.sheet.lblDataDetail(DataDetailIndex(ProcessingTab::RightDihedron));
  line.Caption(detail);
  line.ToolTipText(detail);
  line.Visible(true);
}

void cProcessingDiederCommands::pctDiederStereonet_LostFocus(int Index) {
  focus_.bDiederStereonetHasFocus.at(static_cast<std::size_t>(Index)) = false;
  engines_.oProcessingDiederInterface->DiederStereonetHasFocus(Index, false);
  auto& net = views_.dieder.pctDiederStereonet(Index);
  net.Appearance(forms::vbFlat);
  net.Refresh();
  ShowCoordReadout(false);
  views_.sheet.lblDataDetail(DataDetailIndex(ProcessingTab::RightDihedron)).Visible(true);
}

void cProcessingDiederCommands::pctDiederSelNet_MouseDown(int Index, int Button) {
  focus_.bDiederSelNetHasFocus.at(static_cast<std::size_t>(Index)) = true;
  engines_.oProcessingDiederInterface->DiederSelNetHasFocus(Index, true);
  views_.dieder.pctDiederSelNet(Index).Appearance(forms::vb3D);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (Button == forms::vbRightButton) {
    views_.sheet.PopupGraphicsMenuWithResults();
  }
}

void cProcessingDiederCommands::pctDiederSelNet_MouseUp(int, int Button) {
  if (Button == forms::vbLeftButton) worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingDiederCommands::pctDiederSelNet_LostFocus(int Index) {
  focus_.bDiederSelNetHasFocus.at(static_cast<std::size_t>(Index)) = false;
  engines_.oProcessingDiederInterface->DiederSelNetHasFocus(Index, false);
  auto& net = views_.dieder.pctDiederSelNet(Index);
  net.Appearance(forms::vbFlat);
  net.Refresh();
}
