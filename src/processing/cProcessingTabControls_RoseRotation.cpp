// The rose and rotation tabs' own controls: the rose tab's view list and section plane (boxes,
// bars and buttons); the rotation tab's axes of both rotations and reference plane typed as
// plunge/azimuth, and its angles typed or set with their bars. Each change runs its rotation.
#include "processing/cProcessingTabControls.h"

#include <string>

#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "geometry/AzertyDigit.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "engines/cProcessingSheetLink.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingLayoutStepsLink.h"

namespace {

constexpr int kBackspace = 8, kEnter = 13;

bool IsDigit(int k) { return k >= '0' && k <= '9'; }

// The whole number a text reads as; 0 when it is no number.
int WholeNumber(const std::string& text) {
  if (!mOrvaneMain::IsNumericText(text)) return 0;
  return static_cast<int>(mOrvaneMain::RoundHalfEven(double(mOrvaneMain::SingleFromString(text)), 0));
}

}  // namespace

void cProcessingTabControls::SelectAll(forms::TextBox& box) {
  box.SelStart(0);
  box.SelLength(static_cast<int>(box.Text().size()));
}

// ---- Rose tab -----------------------------------------------------------------------------------

void cProcessingTabControls::cmbRosesView_Click() {
  // The list shows the view the layout holds: a view shown from code (ShowRoseView) is found in
  // force and draws nothing; another one is taken and drawn.
  const auto view = RoseViewOf(views_.rose.cmbRosesView().ListIndex());
  if (!view || *view == layout_.ShownRoseView()) return;
  layout_.TakeRoseView(*view);
  cProcessingRosesInterface& e = *engines_.oProcessingRosesInterface;
  e.RoseView = layout_.ShownRoseView();
  layout_.ResizeTabInterior(false);
  e.ProcessRoses(false, true, -1);
  views_.sheet.pgbProgress(2).Visible(false);
  worksheet_.RepositionLoadedFormsInFront();
}

bool cProcessingTabControls::SectionBarFromText(int Index) {
  const std::string text = views_.rose.txtRosesPlaneSection(Index).Text();
  auto& bar = views_.rose.hscPlaneSection(Index);
  if (!mOrvaneMain::IsNumericText(text)) return false;
  const double v = mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(text));
  if (v < bar.Min() || v > bar.Max()) return false;
  // The bar, finding the section the box holds, draws nothing more.
  bar.Value(static_cast<int>(v));
  return true;
}

void cProcessingTabControls::txtRosesPlaneSection_KeyPress(int Index, int& KeyAscii) {
  cOrvaneSub sub;
  KeyAscii = sub.ManageKeyAsciiForSingles(KeyAscii);
  if (KeyAscii != 13) return;
  cProcessingRosesInterface& e = *engines_.oProcessingRosesInterface;
  e.RoseView = RoseView::ApparentDip;
  e.ProcessRoses(false, false, -1);
  // A text that is no number, or outside the bar's range, leaves the bar where it is.
  SectionBarFromText(Index);
}

void cProcessingTabControls::hscPlaneSection_Change(int Index) {
  // The layout puts the bars back at dip 90 and strike 0 and leaves the section as it is.
  if (flags_.bControlInitializing) return;
  cProcessingRosesInterface& e = *engines_.oProcessingRosesInterface;
  const int at = views_.rose.hscPlaneSection(Index).Value();
  // A bar at the section in force (the box's number, shown from code) draws nothing.
  if (const std::string& held = e.SectionBox(Index);
      mOrvaneMain::IsNumericText(held) && mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(held)) == at)
    return;
  views_.rose.txtRosesPlaneSection(Index).Text(std::to_string(at));
  e.RoseView = RoseView::ApparentDip;
  e.ProcessRoses(false, true, -1);
}

void cProcessingTabControls::cmdRoses_Section_Click(int Index) {
  // The rose engine is reached only by the buttons that draw a section.
  switch (Index) {
    case 0: {
      cProcessingRosesInterface& e = *engines_.oProcessingRosesInterface;
      e.RoseView = RoseView::ApparentDip;
      e.ProcessRoses(false, false, -1);
      break;
    }
    case 1: {
      // A strike that is no direction of 0 to 360 ends the command before anything is drawn.
      const bool ok = SectionBarFromText(1);
      if (!ok) return;
      cProcessingRosesInterface& e = *engines_.oProcessingRosesInterface;
      e.RoseView = RoseView::ApparentDip;
      e.ProcessRoses(true, false, -1);
      break;
    }
    case 2:
      subsetSelectionAsked_.Tell();
      break;
    default:
      break;
  }
}

// ---- Rotation tab -------------------------------------------------------------------------------

void cProcessingTabControls::txtRotationAxis_KeyPress(int Index, int& KeyAscii) {
  KeyAscii = AzertyDigit(KeyAscii);
  if (KeyAscii == kEnter) {
    KeyAscii = 0;
    auto& box = views_.rotation.txtRotationAxis(Index);
    float pl = 0, az = 0;
    cOrvaneSub().StdOrient(box.Text(), pl, az);
    box.Text(FormattedOrientation(pl, az));
    cProcessingRotationInterface& e = *engines_.oProcessingRotationInterface;
    if (Index == 2) {
      e.RotationDrawPlot(0, 0, views_.rotation.PctRotation(0), false);
      e.ProcessRotation(0, true);
      if (WholeNumber(views_.rotation.txtRotationAngle(1).Text()) != 0) e.ProcessRotation(1, true);
    } else {
      hscRotationAngle_Change(Index);
    }
    return;
  }
  if (KeyAscii == kBackspace || KeyAscii == '/' || IsDigit(KeyAscii)) return;
  if (KeyAscii == '.' || KeyAscii == ',') {
    KeyAscii = static_cast<unsigned char>(mOrvaneMain::DecimalSeparator[0]);
    return;
  }
  KeyAscii = 0;
}

void cProcessingTabControls::txtRotationAngle_KeyPress(int Index, int& KeyAscii) {
  KeyAscii = AzertyDigit(KeyAscii);
  if (KeyAscii == kEnter) {
    KeyAscii = 0;
    auto& box = views_.rotation.txtRotationAngle(Index);
    auto& bar = views_.rotation.hscRotationAngle(Index);
    if (!mOrvaneMain::IsNumericText(box.Text())) return;
    const int angle = WholeNumber(box.Text());
    if (angle >= bar.Min() && angle <= bar.Max()) {
      if (angle != bar.Value()) bar.Value(angle);
      else box.Text(std::to_string(angle));
    } else {
      // Out of range: the bar keeps its angle, and the box shows it again.
      box.Text(std::to_string(bar.Value()));
    }
    return;
  }
  if (KeyAscii == kBackspace || KeyAscii == '-' || KeyAscii == '/' || IsDigit(KeyAscii)) return;
  KeyAscii = 0;
}

void cProcessingTabControls::txtRotationAngle_GotFocus(int Index) {
  SelectAll(views_.rotation.txtRotationAngle(Index));
  hscRotationAngle_Change(Index);
}

void cProcessingTabControls::hscRotationAngle_Change(int Index) {
  if (flags_.bDesactivateAxisRotationAngleChange) return;
  engines_.oProcessingRotationInterface->ProcessRotation(Index, true);
  if (Index != 0) return;
  auto& second = views_.rotation.txtRotationAngle(1);
  if (WholeNumber(second.Text()) == 0) return;
  // A new first rotation starts the second one again from 0, without running it.
  // The second bar is set from this handler: its own Change must not run the second rotation.
  forms::QuietGuard quiet(flags_.bDesactivateAxisRotationAngleChange);
  views_.rotation.hscRotationAngle(1).Value(0);
  second.Text("0");
}
