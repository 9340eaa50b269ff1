// The right dihedron tab's own controls: the threshold bar, the enabling that follows the count
// of non-compatible data, the separation commands Next, Previous and Auto Reject, the initial
// data count, the shared one-by-one and tendency switches, the nets and the floating box.
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmDialog_DiederOptimisationSeparation.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace pg = ProcessingGridColumns;

namespace {

// The platform's number of a failure: its own when it carries one, else the nearest of the
// platform's (subscript out of range, out of memory, invalid call).
int ErrorNumber(const std::exception& e) {
  if (const auto* r = dynamic_cast<const forms::RuntimeError*>(&e)) return r->Number();
  if (dynamic_cast<const std::out_of_range*>(&e)) return 9;
  if (dynamic_cast<const std::bad_alloc*>(&e)) return 7;
  return 5;
}

constexpr auto& Shown = mOrvaneMain::RoundedToLocaleString;

int IntegerOf(const std::string& text) {
  return static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(text)));
}

}  // namespace

frmDialog_DiederOptimisationSeparation* frmOrvaneProcessingSheet::fDialog_DiederOptimisationSeparation() const {
  if (!bDialogLoaded[dlgDiederOptimisationSeparation]) return nullptr;
  return dynamic_cast<frmDialog_DiederOptimisationSeparation*>(fDialogs[dlgDiederOptimisationSeparation]);
}

void frmOrvaneProcessingSheet::WireDiederControls() {
  auto front = [this] { RepositionLoadedFormsInFront(); };
  auto frontMouse = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  auto selectAll = [](forms::TextBox& box) {
    box.SelStart(0);
    box.SelLength(static_cast<int>(box.Text().size()));
  };

  Ctl<forms::VScrollBar>("vscCDTreshold").Change = [this] { vscCDTreshold_Change(); };
  Ctl<forms::Label>("lblDiederNonCompatibleData").Change = [this] { lblDiederNonCompatibleData_Change(); };
  auto& next = Ctl<forms::CommandButton>("cmdDiederNextSeparation");
  next.Click = [this] { cmdDiederNextSeparation_Click(); };
  next.MouseUp = frontMouse;
  auto& previous = Ctl<forms::CommandButton>("cmdDiederPreviousSeparation");
  previous.Click = [this] { cmdDiederPreviousSeparation_Click(); };
  previous.MouseUp = frontMouse;
  auto& automatic = Ctl<forms::CommandButton>("cmdDiederAutomaticSeparation");
  automatic.Click = [this] { cmdDiederAutomaticSeparation_Click(); };
  automatic.MouseUp = frontMouse;
  auto& threshold = Ctl<forms::TextBox>("txtCDTreshold");
  threshold.Locked(true);
  threshold.GotFocus = [&threshold, selectAll] { selectAll(threshold); };
  threshold.MouseUp = frontMouse;
  auto& initial = Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue");
  initial.GotFocus = [&initial, selectAll] { selectAll(initial); };
  initial.MouseUp = frontMouse;
  initial.KeyPress = [this](int& key) { txtDiederDataInitialSubsetValue_KeyPress(key); };
  auto& results = Ctl<forms::Frame>("fraDiederResults");
  results.Click = front;
  results.MouseUp = [this](int, int, float, float) {
    if (auto* box = fDialog_DiederOptimisationSeparation()) box->ZOrder(0);
  };
  for (int i : {0, 1, 2, 3, 5, 6, 7})
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkSmoothing", i))) box->Click = [this, i] { chkSmoothing_Click(i); };
  for (int i = 0; i <= 1; ++i) {
    auto& net = Ctl<forms::PictureBox>("pctDiederStereonet", i);
    net.MouseDown = [this, i](int button, int, float X, float Y) { pctDiederStereonet_MouseDown(i, button, X, Y); };
    net.MouseMove = [this, i](int button, int, float X, float Y) { pctDiederStereonet_MouseMove(i, button, X, Y); };
    net.MouseUp = [this, i](int button, int, float X, float Y) { pctDiederStereonet_MouseUp(i, button, X, Y); };
    net.LostFocus = [this, i] { pctDiederStereonet_LostFocus(i); };
    auto& sel = Ctl<forms::PictureBox>("pctDiederSelNet", i);
    sel.MouseDown = [this, i](int button, int, float, float) { pctDiederSelNet_MouseDown(i, button); };
    sel.MouseUp = [this, i](int button, int, float, float) { pctDiederSelNet_MouseUp(i, button); };
    sel.LostFocus = [this, i] { pctDiederSelNet_LostFocus(i); };
  }

  // The floating right dihedron box is made here, filled from this worksheet; other boxes are
  // left to the maker installed before.
  auto previousMaker = CreateFloatingBox;
  CreateFloatingBox = [this, previousMaker](ProcessingSheetLayout::Box box) -> std::unique_ptr<forms::Form> {
    if (box != ProcessingSheetLayout::Box::Dieder) return previousMaker ? previousMaker(box) : nullptr;
    auto dialog = std::make_unique<frmDialog_DiederOptimisationSeparation>();
    dialog->TransferForm(*this);
    return dialog;
  };
}

// ---- Threshold and enabling -------------------------------------------------------------------

void frmOrvaneProcessingSheet::vscCDTreshold_Change() {
  if (!flags.bDiedervscTreshold_ChangeDesactivate) {
    const auto& bar = Ctl<forms::VScrollBar>("vscCDTreshold");
    const double t = static_cast<double>(bar.Max()) / 10.0 - static_cast<double>(bar.Value()) / 10.0;
    Ctl<forms::TextBox>("txtCDTreshold").Text(Shown(t, 1));
    oProcessingDiederInterface->DiederCountSeparateData(false, false);
  }
  RepositionLoadedFormsInFront();
}

int frmOrvaneProcessingSheet::DiederNonCompatibleCount() const {
  return oProcessingDiederInterface->NonCompatibleCount();
}

void frmOrvaneProcessingSheet::lblDiederNonCompatibleData_Change() {
  const bool any = DiederNonCompatibleCount() > 0;
  Ctl<forms::CommandButton>("cmdDiederNextSeparation").Enabled(any);
  Ctl<forms::Menu>("mnuNext").Enabled(any);
  if (!any) {
    Ctl<forms::CommandButton>("cmdDiederAutomaticSeparation").Enabled(false);
    Ctl<forms::Menu>("mnuReject").Enabled(false);
  }
}

// ---- The three separation commands --------------------------------------------------------------

void frmOrvaneProcessingSheet::RunDiederSeparation(const char* title, const std::function<void()>& command) {
  static const char* const kBusy[] = {"sstProcessing", "DataNew", "tvwSubsetManager"};
  auto pointers = [this](int pointer) {
    MousePointer(pointer);
    for (const char* name : kBusy)
      if (forms::Control* c = Find(name)) c->MousePointer(pointer);
  };
  forms::Form::Refresh();
  pointers(forms::vbHourglass);
  flags.bDiedervscTreshold_ChangeDesactivate = true;
  try {
    command();
  } catch (const std::exception& e) {
    // The command ends here; the pointers, the guard and the grid's drawing are given back all
    // the same.
    flags.bDiedervscTreshold_ChangeDesactivate = false;
    pointers(forms::vbDefault);
    Ctl<forms::Grid>("DataNew").Redraw(true);
    Services::MsgBox("Error when processing separation\r\nError N\xc2\xb0 " + std::to_string(ErrorNumber(e)) +
                         ":  " + e.what(),
                     vb::vbExclamation, title);
    return;
  }
  forms::Form::Refresh();
  pointers(forms::vbDefault);
  flags.bDiedervscTreshold_ChangeDesactivate = false;
  bIndexChanged = true;
  SolutionRecording();
}

void frmOrvaneProcessingSheet::cmdDiederNextSeparation_Click() {
  RunDiederSeparation("Dieder Next Separation ", [this] {
    cProcessingDiederInterface& e = *oProcessingDiederInterface;
    auto& bar = Ctl<forms::VScrollBar>("vscCDTreshold");
    // A pending subset selection is applied first, without drawing.
    if (!flags.bAutoUpdate && Ctl<forms::CommandButton>("cmdUpdate").Enabled()) {
      e.DesactivateDiederProcessPlot(true);
      struct Plot {
        cProcessingDiederInterface& e;
        ~Plot() { e.DesactivateDiederProcessPlot(false); }
      } plot{e};
      cmdUpdate_Click();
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

void frmOrvaneProcessingSheet::cmdDiederPreviousSeparation_Click() {
  RunDiederSeparation("Dieder Previous Separation ", [this] {
    cProcessingDiederInterface& e = *oProcessingDiederInterface;
    e.DiederPreviousSeparation();
    e.DiederDrawPlot();
    e.SaveTensor();
  });
}

void frmOrvaneProcessingSheet::cmdDiederAutomaticSeparation_Click() {
  if (Ctl<forms::CheckBox>("chkSmoothing", 5).Value() == forms::vbChecked &&
      oProcessingDiederInterface->ValidCount() > intAutoRefreshLimit) {
    const int answer = Services::MsgBox(
        "Large number of data and Removal 1 by 1 checked : This will be a (very) long process\r\n"
        "Do you really want to continue? ",
        vb::vbYesNo, "Automatic separation using Dieder method");
    if (answer == vb::vbNo) return;
  }
  RunDiederSeparation("Dieder Automatic Separation ", [this] {
    cProcessingDiederInterface& e = *oProcessingDiederInterface;
    auto& grid = Ctl<forms::Grid>("DataNew");
    auto& bar = Ctl<forms::VScrollBar>("vscCDTreshold");
    TakeIndexUndoCopy(pg::colWorkingIndex, "Undo Reject data");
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
        if ((e.CountMax == 100.0f && e.CountMin == 0.0f) || e.ne <= 4) break;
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
    ShowNonSelectedSubsets();
    HighlightSelectedSubsets();
    Ctl<forms::CommandButton>("cmdDiederAutomaticSeparation").Enabled(false);
    Ctl<forms::Menu>("mnuReject").Enabled(false);
    e.SaveTensor();
  });
}

// ---- Initial data count -------------------------------------------------------------------------

void frmOrvaneProcessingSheet::txtDiederDataInitialSubsetValue_KeyPress(int& KeyAscii) {
  cOrvaneSub sub;
  KeyAscii = sub.ManageKeyAsciiForSingles(KeyAscii);
  if (KeyAscii == 13) {
    KeyAscii = 0;
    auto& box = Ctl<forms::TextBox>("txtDiederDataInitialSubsetValue");
    // A count that is no number, or not above 0, gives no ratio: it is refused.
    if (!mOrvaneMain::IsNumericText(box.Text()) || IntegerOf(box.Text()) <= 0) {
      Services::MsgBox("The initial data count must be a whole number above 0.", vb::vbExclamation,
                       "Initial data");
      RepositionLoadedFormsInFront();
      return;
    }
    // The data left after the separations (the count the tab shows).
    const int after = oProcessingDiederInterface->ne;
    if (IntegerOf(box.Text()) < after) box.Text(std::to_string(after));
    const int initial = IntegerOf(box.Text());
    Ctl<forms::Label>("lblDiederUsedDataRatio")
        .Caption(Shown(static_cast<double>(after) / initial * 100.0, 1) + " %");
    if (after > 0) {
      cProcessingDiederInterface& e = *oProcessingDiederInterface;
      e.ResetInitialDataNumber(IntegerOf(box.Text()));
      e.ProcessDieder();
      e.DiederDrawPlot();
      e.SaveTensor();
    }
  }
  RepositionLoadedFormsInFront();
}

// ---- The shared switches ------------------------------------------------------------------------

void frmOrvaneProcessingSheet::chkSmoothing_Click(int Index) {
  if (flags.bDesactivatechkSmoothing_Click) return;
  auto check = [this](int i) -> forms::CheckBox& { return Ctl<forms::CheckBox>("chkSmoothing", i); };
  auto& stereogram = Ctl<forms::Frame>("fraProcessing", 8);
  switch (Index) {
    case 0:
    case 1:
    case 2:
    case 3: {
      const bool slip = Index <= 1;
      const int twin = slip ? 1 - Index : 5 - Index;
      const int state = check(Index).Value();
      bool& own = slip ? bSlipTendency : bDilationTendency;
      bool& other = slip ? bDilationTendency : bSlipTendency;
      own = state == forms::vbChecked;
      {
        forms::QuietGuard quiet(flags.bDesactivatechkSmoothing_Click);
        check(twin).Value(state);
        for (int i : slip ? std::array<int, 2>{2, 3} : std::array<int, 2>{0, 1}) check(i).Value(forms::vbUnchecked);
        forms::QuietGuard initializing(flags.bControlInitializing);
        for (int i = 8; i <= 17; ++i)
          if (auto* rose = dynamic_cast<forms::CheckBox*>(Find("chkRose", i))) rose->Value(forms::vbUnchecked);
      }
      other = false;
      stereogram.Caption(own ? (slip ? "Slip Tendency" : "Dilation Tendency") : "Stereogram");
      RunTabCommand(-5);
      flags.bControlInitializing = false;
      break;
    }
    case 5:
      oProcessingDiederInterface->DiederCountSeparateData(false, true);
      if (auto* box = fDialog_DiederOptimisationSeparation()) box->RefreshThresholdFromSheet();
      break;
    case 6:
      oProcessingShearInterface->ShearCountSeparateData(false, true);
      if (auto* box = fDialog_ShearOptimisationSeparation()) box->RefreshScaleFromSheet();
      RepositionLoadedFormsInFront();
      break;
    case 7:
      oProcessingPBTInterface->PBTCountSeparateData(false, true);
      break;
    default:
      return;
  }
  for (int i = 0; i <= 2; ++i) Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled(true);
  auto& net = Ctl<forms::PictureBox>("pctShearStereonet", 0);
  net.AutoRedraw(true);
  oProcessingShearInterface->DrawStressArrowsOnNet();
  net.AutoRedraw(false);
  stereogram.Caption(bSlipTendency ? "Slip Tendency" : bDilationTendency ? "Dilation Tendency" : "Stereogram");
  RepositionLoadedFormsInFront();
}

// ---- Nets -----------------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::pctDiederStereonet_MouseDown(int Index, int Button, float, float) {
  bDiederStereonetHasFocus.at(static_cast<std::size_t>(Index)) = true;
  oProcessingDiederInterface->DiederStereonetHasFocus(Index, true);
  Ctl<forms::PictureBox>("pctDiederStereonet", Index).Appearance(forms::vb3D);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  bDiederStereonetMouseDown = true;
  if (Button == forms::vbLeftButton && Index == 0) {
    Ctl<forms::Label>("lblDataDetail", 5).Visible(false);
    for (int i = 4; i <= 7; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
  } else if (Button == forms::vbRightButton) {
    Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Enabled(IntClosestDataRow != 0);
    auto& results = Ctl<forms::Menu>("mnuGraphicsCopyResultsNoHeader");
    results.Visible(true);
    PopupMenu(Ctl<forms::Menu>("mnuGraphics"));
    results.Visible(false);
  }
}

void frmOrvaneProcessingSheet::pctDiederStereonet_MouseMove(int Index, int, float X, float Y) {
  if (Index == 0) DisplayCursorPosition(Ctl<forms::PictureBox>("pctDiederStereonet", 0), 0, X, Y);
}

void frmOrvaneProcessingSheet::pctDiederStereonet_MouseUp(int Index, int Button, float, float) {
  bDiederStereonetMouseDown = false;
  // What the read-out drew over the net goes; the net stays.
  auto& resultNet = Ctl<forms::PictureBox>("pctDiederStereonet", 0);
  resultNet.AutoRedraw(false);
  resultNet.Surface().Cls();
  Ctl<forms::PictureBox>("pctDiederStereonet", Index).Appearance(forms::vbFlat);
  if (Button != forms::vbLeftButton) return;
  RepositionLoadedFormsInFront();
  for (int i = 4; i <= 7; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
  auto& grid = Ctl<forms::Grid>("DataNew");
  if (IntClosestDataRow > 0 && IntClosestDataRow < grid.Rows()) grid.Row(IntClosestDataRow);
  const int r = grid.Row();
  const std::string detail =
      grid.TextMatrix(r, pg::colRowKey) + "/ " + grid.TextMatrix(r, pg::colId) + ": " + grid.TextMatrix(r, pg::colComments);
  auto& line = Ctl<forms::Label>("lblDataDetail", 5);
  line.Caption(detail);
  line.ToolTipText(detail);
  line.Visible(true);
}

void frmOrvaneProcessingSheet::pctDiederStereonet_LostFocus(int Index) {
  bDiederStereonetHasFocus.at(static_cast<std::size_t>(Index)) = false;
  oProcessingDiederInterface->DiederStereonetHasFocus(Index, false);
  auto& net = Ctl<forms::PictureBox>("pctDiederStereonet", Index);
  net.Appearance(forms::vbFlat);
  net.Refresh();
  for (int i = 4; i <= 7; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
  Ctl<forms::Label>("lblDataDetail", 5).Visible(true);
}

void frmOrvaneProcessingSheet::pctDiederSelNet_MouseDown(int Index, int Button) {
  bDiederSelNetHasFocus.at(static_cast<std::size_t>(Index)) = true;
  oProcessingDiederInterface->DiederSelNetHasFocus(Index, true);
  Ctl<forms::PictureBox>("pctDiederSelNet", Index).Appearance(forms::vb3D);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (Button == forms::vbRightButton) {
    auto& results = Ctl<forms::Menu>("mnuGraphicsCopyResultsNoHeader");
    results.Visible(true);
    PopupMenu(Ctl<forms::Menu>("mnuGraphics"));
    results.Visible(false);
  }
}

void frmOrvaneProcessingSheet::pctDiederSelNet_MouseUp(int, int Button) {
  if (Button == forms::vbLeftButton) RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::pctDiederSelNet_LostFocus(int Index) {
  bDiederSelNetHasFocus.at(static_cast<std::size_t>(Index)) = false;
  oProcessingDiederInterface->DiederSelNetHasFocus(Index, false);
  auto& net = Ctl<forms::PictureBox>("pctDiederSelNet", Index);
  net.Appearance(forms::vbFlat);
  net.Refresh();
}
