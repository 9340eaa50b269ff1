// The statistics tab's own controls: the subset counts of the two panes (distribution analysis or
// separation around picked nuclei), the picking of nuclei on the two nets, and the "Plane from
// lines" and "Lineaments" switches.
#include "processing/cProcessingTabControls.h"

#include <string>

#include "engines/cProcessingStatInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingTab.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingWorksheetLink.h"

namespace {

std::size_t Slot(int i) { return static_cast<std::size_t>(i); }

}  // namespace

void cProcessingTabControls::cmbStatSubsets_PaneClick(int Index) {
  if (Index < 0 || Index > 1) return;
  cProcessingStatInterface& e = *engines_.oProcessingStatInterface;
  auto& caption = views_.stat.lblStat(2);
  auto& nucleus = views_.stat.lblStatNucleus(Index);
  auto& assess = views_.sheet.cmdStatSubsets(Index);
  auto& picking = StatPickings[Slot(Index)];
  if (e.TabChoices().SubsetList[Slot(Index)] <= 0) {
    if (Index == 1) views_.stat.chkStat(0).Visible(true);
    {
      caption.Caption("Lim. intersect. angle");
      caption.ToolTipText("Limiting intersection angle");
    }
    {
      nucleus.Enabled(false);
      assess.Enabled(false);
    }
    picking.bPicking = false;
    // The pane is processed where it is shown: a reset made from another tab (a change of the
    // selection marks) leaves that tab's grid columns alone; the statistics tab processes both
    // panes when it is shown again.
    if (worksheet_.ActiveTab() == ProcessingTab::Statistics) e.ProcessStat(Index, true);
    return;
  }
  if (Index == 1) views_.stat.chkStat(0).Visible(false);
  strStatSeparationText[Slot(Index)] = "Data separation into Subsets";
  {
    caption.Caption("Limiting cone angle");
    caption.ToolTipText("Limiting intersection angle");
  }
  auto& net = views_.stat.pctStat(Index);
  {
    net.Surface().ClearPicture();
    net.AutoRedraw(true);
    net.Surface().Cls();
  }
  {
    nucleus.Enabled(true);
    assess.Enabled(false);
  }
  e.Subsets(Index, 0);
  e.ProcessStat(Index, true);
  picking.intCount = 1;
  picking.bPicking = true;
  // A net that cannot take the focus now (hidden, its worksheet not shown) is not given it.
  if (net.CanSetFocus()) net.SetFocus();
  {
    net.Surface().DrawWidth(1);
    net.Surface().DrawStyle(vb::vbDot);
  }
}

// ---- Nucleus picking --------------------------------------------------------------------------

bool cProcessingTabControls::StatPaneOfPlanes(int Index) {
  return Index == 0 && !engines_.oProcessingStatInterface->TabChoices().Lineaments;
}

void cProcessingTabControls::StatNucleusPreview(int Index, float X, float Y) {
  cProcessingStatInterface& e = *engines_.oProcessingStatInterface;
  auto& picking = StatPickings[Slot(Index)];
  const auto c = Slot(picking.intCount);
  if (c < 1 || c >= picking.Pl.size()) return;
  float pl = 0, az = 0;
  e.StatNetCoordinates(Index, X, Y, pl, az);
  // On the planes the nucleus is the plane whose pole lies under the cursor.
  float nucleusPl = pl, nucleusAz = az;
  if (StatPaneOfPlanes(Index)) {
    nucleusPl = 90.0f - pl;
    nucleusAz = az + 180.0f;
    if (nucleusAz > 360.0f) nucleusAz -= 360.0f;
  }
  picking.Pl[c] = nucleusPl;
  picking.Az[c] = nucleusAz;
  auto& net = views_.stat.pctStat(Index);
  Picture& p = net.Surface();
  net.AutoRedraw(false);
  p.Cls();
  p.DrawWidth(1);
  p.Line(p.ScaleLeft(), Y, p.ScaleLeft() + p.ScaleWidth(), Y, 0xFFFF);
  p.Line(X, p.ScaleTop(), X, p.ScaleTop() + p.ScaleHeight(), 0xFFFF);
  e.SetResults(Index, strStatSeparationText[Slot(Index)] + "\r\n" + NucleusLine(picking.intCount, nucleusPl, nucleusAz));
  p.DrawWidth(2);
  p.DrawStyle(vb::vbDot);
  e.DrawLimitingCone(Index, "L", pl, az, 0xFF0000);
  p.DrawWidth(1);
}

void cProcessingTabControls::StatNucleusPick(int Index) {
  cProcessingStatInterface& e = *engines_.oProcessingStatInterface;
  auto& picking = StatPickings[Slot(Index)];
  const int c = picking.intCount;
  if (c < 1 || c > 5) return;
  e.Subsets(Index, c);
  e.StatPlotNucleus(Index, c, picking.Pl[Slot(c)], picking.Az[Slot(c)]);
  strStatSeparationText[Slot(Index)] = e.ResultsText(Index);
  if (c < e.TabChoices().SubsetList[Slot(Index)] + 1) {
    ++picking.intCount;
    return;
  }
  picking.bPicking = false;
  views_.stat.lblStatNucleus(Index).Enabled(false);
  e.ProcessSeparation(Index);
}

// ---- Switches ---------------------------------------------------------------------------------

void cProcessingTabControls::chkStat_Click(int Index) {
  cProcessingStatInterface& e = *engines_.oProcessingStatInterface;
  if (Index == 0) {
    e.ProcessStat(1, true);
  } else if (Index == 1) {
    e.ProcessDistribution(0);
    views_.sheet.cmbStatSubsets(0).Enabled(e.TabChoices().Lineaments);
  }
}
