// The data worksheet's way to its processing worksheet: the Tools commands and the handlers of
// the processing worksheet's events forward to the processing part.
#include "datasheet/cDataSheetProcessingState.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Toolbar.h"

// Passes the Tools commands and the processing worksheet's events on to processing_, which opens
// the tabs and acts on the changes. This form keeps no processing state here; it only switches the
// command's two controls, the menu item and the toolbar button.
void frmOrvaneDataSheet::mnuToolsProcessingWorksheet_Click() { processing_.ProcessingWorksheet(); }

// Menu item and button change together, and while they are disabled both tooltips give the reason.
void frmOrvaneDataSheet::ProcessingCommandEnabled(bool enabled) {
  forms::Menu& item = Mnu("mnuToolsProcessingWorksheet");
  item.Enabled(enabled);
  item.ToolTipText(enabled ? "" : kProcessingWaitsForData);
  forms::Toolbar& bar = tbrDataSheet();
  // Found by key, so the button's place on the toolbar does not matter.
  const int button = bar.ButtonIndex("ProcessingSheet");
  bar.ButtonEnabled(button, enabled);
  bar.ButtonToolTipText(button, enabled ? "Swap to the Processing Worksheet" : kProcessingWaitsForData);
}
// The only tab opened with false as the second argument.
void frmOrvaneDataSheet::mnuToolsStereonet_Click() { processing_.OpenProcessingTab(1, false); }
void frmOrvaneDataSheet::mnuToolsRoses_Click() { processing_.OpenProcessingTab(2, true); }
void frmOrvaneDataSheet::mnuToolsStat_Click() { processing_.OpenProcessingTab(3, true); }
void frmOrvaneDataSheet::mnuToolsPBT_Click() { processing_.OpenProcessingTab(4, true); }
void frmOrvaneDataSheet::mnuToolsRightDieder_Click() { processing_.OpenProcessingTab(5, true); }
void frmOrvaneDataSheet::mnuToolsRotationalOptimisation_Click() { processing_.OpenProcessingTab(6, true); }
// The number names the tab, not the command's place in the menu, hence the step from 6 to 9.
void frmOrvaneDataSheet::mnuToolsRotations_Click() { processing_.OpenProcessingTab(9, true); }

// The flag goes through by reference, so what processing_ writes into it reaches the sheet that
// raised the event.
void frmOrvaneDataSheet::fOrvaneProcessingSheet_IndexModified(bool& bIndexChanged) {
  processing_.IndexModified(bIndexChanged);
}
void frmOrvaneDataSheet::fOrvaneProcessingSheet_SubsetpropertiesChanged() { processing_.SubsetpropertiesChanged(); }
void frmOrvaneDataSheet::fOrvaneProcessingSheet_UpdateNodeProperties() { processing_.UpdateNodeProperties(); }

void frmOrvaneDataSheet::NodeLabelDisplayDataSelected(bool v) { processing_.NodeLabelDisplayDataSelected(v); }
void frmOrvaneDataSheet::AllowFloatingFrames(bool v) { processing_.AllowFloatingFrames(v); }
void frmOrvaneDataSheet::AllowWarningMessages(bool v) { processing_.AllowWarningMessages(v); }
void frmOrvaneDataSheet::AllowWarningMessages2(bool v) { processing_.AllowWarningMessages2(v); }
