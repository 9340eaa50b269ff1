// The rose tab's own controls: the view list, the section plane's boxes, bars and buttons, and
// the pictures' copy target and Graphics menu.
#include <string>

#include "engines/cProcessingRosesInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {
std::size_t Slot(int i) { return static_cast<std::size_t>(i); }
}  // namespace

// Connects the view list, the two section boxes with their bars, the three buttons and the six
// pictures. Box i and bar i form a pair that the handlers keep in step.
void frmOrvaneProcessingSheet::WireRoseControls() {
  Ctl<forms::ComboBox>("cmbRosesView").Click = [this] { cmbRosesView_Click(); };
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::TextBox>("txtRosesPlaneSection", i);
    // A click selects the whole text, so the next key typed replaces it. The captured box refers
    // to the control itself and stays valid after the loop.
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    box.KeyPress = [this, i](int& key) { txtRosesPlaneSection_KeyPress(i, key); };
    Ctl<forms::HScrollBar>("hscPlaneSection", i).Change = [this, i] { hscPlaneSection_Change(i); };
  }
  for (int i = 0; i <= 2; ++i)
    Ctl<forms::CommandButton>("cmdRoses_Section", i).Click = [this, i] { cmdRoses_Section_Click(i); };
  for (int i = 0; i <= 5; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctRose", i);
    p.MouseDown = [this, i](int b, int, float, float) { pctRose_MouseDown(i, b); };
    p.MouseUp = [this](int b, int, float, float) {
      if (b == forms::vbLeftButton) RepositionLoadedFormsInFront();
    };
    p.LostFocus = [this, i] { pctRose_LostFocus(i); };
  }
}

void frmOrvaneProcessingSheet::cmbRosesView_Click() {
  // The view is the list's index (intRoseView), kept even while the controls are being set.
  if (flags.bControlInitializing) return;
  cProcessingRosesInterface& e = *oProcessingRosesInterface;
  e.RoseView = intRoseView();
  // The tab is laid out for the new view before the roses are processed, so the drawing meets the
  // pictures at their new size.
  ResizeTabInterior(false);
  e.ProcessRoses(false, true, -1);
  Ctl<forms::ProgressBar>("pgbProgress", 2).Visible(false);
  RepositionLoadedFormsInFront();
}

// Moves a section bar to the value typed in its box and tells whether it did. The value is rounded
// half to even, so 12.5 gives 12 and 13.5 gives 14. The bar moves with bControlInitializing set,
// which keeps hscPlaneSection_Change from rewriting the text and drawing again.
bool frmOrvaneProcessingSheet::SectionBarFromText(int Index) {
  const std::string text = Ctl<forms::TextBox>("txtRosesPlaneSection", Index).Text();
  auto& bar = Ctl<forms::HScrollBar>("hscPlaneSection", Index);
  if (!mOrvaneMain::IsNumericText(text)) return false;
  const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(text));
  // The range is tested before the cast, so a very large number is refused and never overflows the
  // int.
  if (v < bar.Min() || v > bar.Max()) return false;
  forms::QuietGuard quiet(flags.bControlInitializing);
  bar.Value(static_cast<int>(v));
  return true;
}

// Each key passes the number filter, and the result goes back through the reference. Only Enter
// goes further: it draws the section and then brings the bar into line.
void frmOrvaneProcessingSheet::txtRosesPlaneSection_KeyPress(int Index, int& KeyAscii) {
  cOrvaneSub sub;
  KeyAscii = sub.ManageKeyAsciiForSingles(KeyAscii);
  if (KeyAscii != 13) return;
  cProcessingRosesInterface& e = *oProcessingRosesInterface;
  e.RoseView = 6;
  e.ProcessRoses(false, false, -1);
  // A text that is no number, or outside the bar's range, leaves the bar where it is.
  SectionBarFromText(Index);
  flags.bControlInitializing = false;
}

// The bar's counterpart to the typed entry: it writes its value to the box and redraws. Setting
// the text does not lead back here, as the box is wired only for MouseDown and KeyPress.
void frmOrvaneProcessingSheet::hscPlaneSection_Change(int Index) {
  if (flags.bControlInitializing) return;
  Ctl<forms::TextBox>("txtRosesPlaneSection", Index)
      .Text(std::to_string(Ctl<forms::HScrollBar>("hscPlaneSection", Index).Value()));
  cProcessingRosesInterface& e = *oProcessingRosesInterface;
  // The engine is switched to the section view, 6, whatever the view list shows.
  e.RoseView = 6;
  e.ProcessRoses(false, true, -1);
}

// Button 0 draws the section, button 1 first takes the typed strike and passes true as the first
// argument, and button 2 hands over to the subset selection.
void frmOrvaneProcessingSheet::cmdRoses_Section_Click(int Index) {
  cProcessingRosesInterface& e = *oProcessingRosesInterface;
  switch (Index) {
    case 0:
      e.RoseView = 6;
      e.ProcessRoses(false, false, -1);
      break;
    case 1: {
      // A strike that is no direction of 0 to 360 ends the command before anything is drawn.
      const bool ok = SectionBarFromText(1);
      flags.bControlInitializing = false;
      if (!ok) return;
      e.RoseView = 6;
      e.ProcessRoses(true, false, -1);
      break;
    }
    case 2:
      mnuToolsSelectMinorSubsets_Click();
      break;
    default:
      break;
  }
}

// Makes the rose the active graphic and copy target. The menu caption and focus flag are set
// before the popup opens, so the commands chosen from it find them in place.
void frmOrvaneProcessingSheet::pctRose_MouseDown(int Index, int Button) {
  bRoseHasFocus.at(Slot(Index)) = true;
  Ctl<forms::PictureBox>("pctRose", Index).Appearance(forms::vb3D);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (Button == forms::vbRightButton) PopupMenu(Ctl<forms::Menu>("mnuGraphics"));
}

// Undoes the flag and the raised look set by pctRose_MouseDown; the Copy menu keeps its caption.
void frmOrvaneProcessingSheet::pctRose_LostFocus(int Index) {
  bRoseHasFocus.at(Slot(Index)) = false;
  Ctl<forms::PictureBox>("pctRose", Index).Appearance(forms::vbFlat);
}
