// The statistics tab's own controls: the subset counts of the two panes (distribution analysis or
// separation around picked nuclei), the two nets with their read-out and the picking of nuclei,
// and the "Plane from lines" and "Lineaments" switches.
#include <string>

#include "engines/cProcessingStatInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Step.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// Hands a std::exception from f to forms::SkipStepFailure; when that returns, the caller goes on
// with its next step. Exceptions of other types pass straight through. Statements grouped in one
// step are abandoned together at the first failure.
template <class F>
void Step(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);
  }
}

// A negative index turns into a huge value, which .at() rejects by throwing; plain [] on an array
// has no such check.
std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void frmOrvaneProcessingSheet::WireStatControls() {
  // The pane number is captured by value, so each handler keeps its own after the loop ends.
  for (int p = 0; p <= 1; ++p) {
    Ctl<forms::ComboBox>("cmbStatSubsets", p).Click = [this, p] { cmbStatSubsets_Click(p); };
    auto& net = Ctl<forms::PictureBox>("pctStat", p);
    net.LostFocus = [this, p] { pctStat_LostFocus(p); };
    net.MouseDown = [this, p](int b, int s, float x, float y) { pctStat_MouseDown(p, b, s, x, y); };
    net.MouseMove = [this, p](int b, int s, float x, float y) { pctStat_MouseMove(p, b, s, x, y); };
    net.MouseUp = [this, p](int b, int s, float x, float y) { pctStat_MouseUp(p, b, s, x, y); };
    Ctl<forms::CheckBox>("chkStat", p).Click = [this, p] { chkStat_Click(p); };
  }
}

// Switches a pane between its two modes. The first list entry, or no selection at all (-1), gives
// the distribution analysis; a later entry clears the net and starts the picking of nuclei.
void frmOrvaneProcessingSheet::cmbStatSubsets_PaneClick(int Index) {
  if (Index < 0 || Index > 1) return;
  cProcessingStatInterface& e = *oProcessingStatInterface;
  auto& caption = Ctl<forms::Label>("lblStat", 2);
  auto& nucleus = Ctl<forms::Label>("lblStatNucleus", Index);
  auto& assess = Ctl<forms::CommandButton>("cmdStatSubsets", Index);
  auto& picking = StatPicking[Slot(Index)];
  if (Ctl<forms::ComboBox>("cmbStatSubsets", Index).ListIndex() <= 0) {
    // Only pane 1 shows or hides this box, because its click reprocesses pane 1.
    if (Index == 1) Step([&] { Ctl<forms::CheckBox>("chkStat", 0).Visible(true); });
    Step([&] {
      caption.Caption("Lim. intersect. angle");
      caption.ToolTipText("Limiting intersection angle");
    });
    Step([&] {
      nucleus.Enabled(false);
      assess.Enabled(false);
    });
    // Picking ends before the net is processed again, so mouse moves return to the coordinate
    // read-out.
    picking.bPicking = false;
    Step([&] { e.ProcessStat(Index, true); });
    return;
  }
  if (Index == 1) Step([&] { Ctl<forms::CheckBox>("chkStat", 0).Visible(false); });
  // Start of the result text. Each picked nucleus adds its line to it, and the preview shows it
  // above the line for the cursor.
  strStatSeparationText[Slot(Index)] = "Data separation into Subsets";
  Step([&] {
    caption.Caption("Limiting cone angle");
    caption.ToolTipText("Limiting intersection angle");
  });
  auto& net = Ctl<forms::PictureBox>("pctStat", Index);
  Step([&] {
    net.Surface().ClearPicture();
    net.AutoRedraw(true);
    net.Surface().Cls();
  });
  Step([&] {
    nucleus.Enabled(true);
    assess.Enabled(false);
  });
  Step([&] { e.Subsets(Index, 0); });
  Step([&] { e.ProcessStat(Index, true); });
  // Nuclei are counted from 1 and slot 0 of Pl and Az stays unused. Picking is switched on only
  // after the net has been processed.
  picking.intCount = 1;
  picking.bPicking = true;
  Step([&] { net.SetFocus(); });
  Step([&] {
    net.Surface().DrawWidth(1);
    net.Surface().DrawStyle(vb::vbDot);
  });
}

// ---- The nets ---------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::pctStat_LostFocus(int Index) {
  bStatHasFocus.at(Slot(Index)) = false;
  Ctl<forms::PictureBox>("pctStat", Index).Appearance(forms::vbFlat);
  for (int i = 16; i <= 19; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
}

void frmOrvaneProcessingSheet::pctStat_MouseDown(int Index, int Button, int, float X, float Y) {
  bStatHasFocus.at(Slot(Index)) = true;
  auto& net = Ctl<forms::PictureBox>("pctStat", Index);
  net.Appearance(forms::vb3D);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  // While picking, a press of any button takes a nucleus and returns, so neither the mouse-down
  // flag nor the Graphics menu is reached. The press position is not passed on: the pick uses what
  // the last mouse move stored.
  if (StatPicking[Slot(Index)].bPicking) {
    StatNucleusPick(Index);
    return;
  }
  bStatMouseDown.at(Slot(Index)) = true;
  for (int i = 16; i <= 19; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
  if (Button == forms::vbRightButton) {
    DisplayCursorPosition(net, Index, X, Y);
    // Row 0 stands for no closest data row, so the entry is then disabled.
    Ctl<forms::Menu>("mnuGraphicsSetMinorIndexTo9").Enabled(IntClosestDataRow != 0);
    PopupMenu(Ctl<forms::Menu>("mnuGraphics"));
  }
}

void frmOrvaneProcessingSheet::pctStat_MouseMove(int Index, int, int, float X, float Y) {
  if (StatPicking[Slot(Index)].bPicking) {
    StatNucleusPreview(Index, X, Y);
    return;
  }
  auto& net = Ctl<forms::PictureBox>("pctStat", Index);
  if (net.Enabled()) DisplayCursorPosition(net, Index, X, Y);
  for (int i = 16; i <= 19; ++i) Ctl<forms::Label>("lblCoord", i).Visible(true);
}

void frmOrvaneProcessingSheet::pctStat_MouseUp(int Index, int Button, int, float, float) {
  bStatMouseDown.at(Slot(Index)) = false;
  // Both nets are cleared, whichever one the button was released on.
  for (int i = 0; i <= 1; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctStat", i);
    p.AutoRedraw(false);
    p.Surface().Cls();
  }
  Ctl<forms::PictureBox>("pctStat", Index).Appearance(forms::vbFlat);
  if (Button == forms::vbLeftButton) RepositionLoadedFormsInFront();
  for (int i = 16; i <= 19; ++i) Ctl<forms::Label>("lblCoord", i).Visible(false);
}

// ---- Nucleus picking --------------------------------------------------------------------------

bool frmOrvaneProcessingSheet::StatPaneOfPlanes(int Index) {
  // Pane 0 works on planes unless box 1 is checked; pane 1 never does.
  return Index == 0 && Ctl<forms::CheckBox>("chkStat", 1).Value() != forms::vbChecked;
}

void frmOrvaneProcessingSheet::StatNucleusPreview(int Index, float X, float Y) {
  cProcessingStatInterface& e = *oProcessingStatInterface;
  auto& picking = StatPicking[Slot(Index)];
  const auto c = Slot(picking.intCount);
  // Slot 0 is unused and a count past the array is ignored, so a stray count cannot write outside
  // Pl and Az.
  if (c < 1 || c >= picking.Pl.size()) return;
  float pl = 0, az = 0;
  e.StatNetCoordinates(Index, X, Y, pl, az);
  // On the planes the nucleus is the plane whose pole lies under the cursor.
  float nucleusPl = pl, nucleusAz = az;
  if (StatPaneOfPlanes(Index)) {
    // A pole at plunge 30, azimuth 250 gives a plane of dip 60 and azimuth 430, brought back to
    // 70. An azimuth of exactly 360 is left as it is.
    nucleusPl = 90.0f - pl;
    nucleusAz = az + 180.0f;
    if (nucleusAz > 360.0f) nucleusAz -= 360.0f;
  }
  // Overwritten on every move; StatNucleusPick reads these values when the button is pressed.
  picking.Pl[c] = nucleusPl;
  picking.Az[c] = nucleusAz;
  auto& net = Ctl<forms::PictureBox>("pctStat", Index);
  Picture& p = net.Surface();
  net.AutoRedraw(false);
  p.Cls();
  p.DrawWidth(1);
  p.Line(p.ScaleLeft(), Y, p.ScaleLeft() + p.ScaleWidth(), Y, 0xFFFF);
  p.Line(X, p.ScaleTop(), X, p.ScaleTop() + p.ScaleHeight(), 0xFFFF);
  // Built from the kept text each time, so moving the mouse replaces the last line instead of
  // adding more.
  Ctl<forms::TextBox>("txtStatResults", Index)
      .Text(strStatSeparationText[Slot(Index)] + "\r\n" + NucleusLine(picking.intCount, nucleusPl, nucleusAz));
  p.DrawWidth(2);
  p.DrawStyle(vb::vbDot);
  // The cone is drawn around the position under the cursor (pl, az), not around the converted
  // plane.
  e.DrawLimitingCone(Index, "L", pl, az, 0xFF0000);
  p.DrawWidth(1);
}

void frmOrvaneProcessingSheet::StatNucleusPick(int Index) {
  cProcessingStatInterface& e = *oProcessingStatInterface;
  auto& picking = StatPicking[Slot(Index)];
  const int c = picking.intCount;
  if (c < 1 || c > 5) return;
  e.Subsets(Index, c);
  e.StatPlotNucleus(Index, c, picking.Pl[Slot(c)], picking.Az[Slot(c)]);
  // Reading the box back keeps the previewed line for good, and the next nucleus is listed below
  // it.
  strStatSeparationText[Slot(Index)] = Ctl<forms::TextBox>("txtStatResults", Index).Text();
  // List entry k asks for k + 1 nuclei. For entry 1 the first pick has 1 < 2 and moves on to
  // nucleus 2; the second has 2 < 2, so picking ends and the separation runs.
  if (c < Ctl<forms::ComboBox>("cmbStatSubsets", Index).ListIndex() + 1) {
    ++picking.intCount;
    return;
  }
  picking.bPicking = false;
  Ctl<forms::Label>("lblStatNucleus", Index).Enabled(false);
  e.ProcessSeparation(Index);
}

// ---- Switches ---------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::chkStat_Click(int Index) {
  cProcessingStatInterface& e = *oProcessingStatInterface;
  // The boxes act crosswise: box 0 reprocesses pane 1, while box 1 redoes the distribution of pane
  // 0 and frees that pane's subset list only when checked.
  if (Index == 0) {
    e.ProcessStat(1, true);
  } else if (Index == 1) {
    e.ProcessDistribution(0);
    Ctl<forms::ComboBox>("cmbStatSubsets", 0).Enabled(Ctl<forms::CheckBox>("chkStat", 1).Value() == forms::vbChecked);
  }
}
