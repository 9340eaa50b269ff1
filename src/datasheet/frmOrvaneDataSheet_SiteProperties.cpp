// The data worksheet's site-property boxes txtProperties(0..15) and the declination spinner
// VScroll1: what the boxes accept, what a change of each sets off, and the spinner that writes
// the declination and compiles every row again with it.
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingResultsOutputLink.h"

using namespace forms;
using namespace DataGridColumns;

void frmOrvaneDataSheet::txtProperties_GotFocus(int Index) {
  if (Index < 0 || Index > 15) return;
  bTxtPropertiesHasFocus[static_cast<size_t>(Index)] = true;
  Mnu("mnuEditUndo").Caption("Undo");
  Mnu("mnuEditUndo").Visible(true);
  Mnu("mnuEditSep1").Visible(true);
  clipboard_.ActiveControl("Properties " + std::to_string(Index));
  Mnu("mnuEditCopyAllProperties").Visible(true);
}

void frmOrvaneDataSheet::txtProperties_LostFocus(int Index) {
  if (Index < 0 || Index > 15) return;
  TextBox& box = txtProperties(Index);
  box.SelStart(0);
  box.SelLength(0);
  bTxtPropertiesHasFocus[static_cast<size_t>(Index)] = false;
  Mnu("mnuEditUndo").Visible(false);
  Mnu("mnuEditSep1").Visible(false);
  Mnu("mnuEditCopyAllProperties").Visible(false);
}

void frmOrvaneDataSheet::txtProperties_MouseDown(int /*Index*/) { RepositionLoadedFormsOnTop(); }

void frmOrvaneDataSheet::txtProperties_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii != vbKeyReturn && KeyAscii != vbKeyEscape) {
    if (Index == 7 || Index == 8) {
      // Longitude and latitude: digits (also from the top row of a French keyboard), a blank,
      // a minus sign, the capitals of the compass points, and the decimal sign.
      static constexpr int azerty[10] = {'&', 233, '"', '\'', '(', 167, 232, '!', 231, 224};
      for (int d = 0; d < 10; ++d)
        if (KeyAscii == azerty[d]) {
          KeyAscii = d == 9 ? '0' : '1' + d;
          break;
        }
      if (KeyAscii == '.' || KeyAscii == ';' || KeyAscii == ',')
        KeyAscii = static_cast<unsigned char>(mOrvaneMain::DecimalSeparator[0]);
      const bool passes = (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == ' ' ||
                          KeyAscii == '-' || KeyAscii == 'E' || KeyAscii == 'N' ||
                          KeyAscii == 'S' || KeyAscii == 'W' || KeyAscii == vbKeyBack ||
                          KeyAscii == static_cast<unsigned char>(mOrvaneMain::DecimalSeparator[0]);
      if (!passes) KeyAscii = 0;
    }
    oFlexGridInterface->DataModifiedSinceLastSave(true);
    oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  }
  // A key typed in a box gives up the undo of pasted site properties.
  undo_.ClearPropertiesPaste();
}

void frmOrvaneDataSheet::ShowSiteProperty(int i, const std::string& text) {
  sitePropertiesInForce_.at(static_cast<std::size_t>(i)) = text;
  txtProperties(i).Text(text);
}

void frmOrvaneDataSheet::txtProperties_Change(int Index) {
  const std::string text = txtProperties(Index).Text();
  std::string& inForce = sitePropertiesInForce_.at(static_cast<std::size_t>(Index));
  if (text == inForce) return;
  inForce = text;
  if (!oFlexGridInterface) return;
  if (Index == 15 && text.size() == 2) {
    auto select = [](ComboBox& list, char digit) {
      const int n = digit - '0';
      if (n >= 1 && n <= list.ListCount()) list.ListIndex(n - 1);
    };
    select(Ctl<ComboBox>("cboPlanes"), text[0]);
    select(Ctl<ComboBox>("cboLines"), text[1]);
  }
  if (frmOrvaneProcessingSheet* sheet = processing_.Sheet()) {
    frmOrvaneProcessingSheet& ps = *sheet;
    switch (Index) {
      case 1: ps.ResultsOutput().SiteId(text); break;
      case 2: ps.ResultsOutput().SiteLocation(text); break;
      case 7: ps.ResultsOutput().SiteLong(text); break;
      case 8: ps.ResultsOutput().SiteLat(text); break;
      case 10: ps.ResultsOutput().SiteContext(text); break;
      case 12: ps.ResultsOutput().SiteStructureFromSite(text); break;
      default: break;
    }
  }
  oFlexGridInterface->DataModifiedSinceLastSave(true);
}

void frmOrvaneDataSheet::txtProperties_Validate(int Index) {
  if (!oFlexGridInterface) return;
  if (Index == 6) {
    oFlexGridInterface->Declination(txtProperties(6).Text());
    oFlexGridInterface->DataModifiedSinceLastSave(true);
  } else if (Index == 15) {
    DefaultValues(2, txtProperties(15).Text());
    oFlexGridInterface->DataModifiedSinceLastSave(true);
  }
}

std::string frmOrvaneDataSheet::DeclinationText(int v) {
  if (v > 0) return std::to_string(v) + "W";
  if (v < 0) return std::to_string(-v) + "E";
  return "0";
}

void frmOrvaneDataSheet::VScroll1_Change() {
  if (bLoadingData || !oFlexGridInterface) return;
  // The spinner holds the declination with west positive: its bottom arrow steps west.
  const std::string text = DeclinationText(Ctl<VScrollBar>("VScroll1").Value());
  txtProperties(6).Text(text);
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
  Grid& grid = fgData();
  const int last = LastDataRow();
  for (int r = grid.FixedRows(); r <= last; ++r) grid.TextMatrix(r, colRowState, "4");
  oFlexGridInterface->Declination(text);
  bDataValid = false;
  ValidateDataRows(grid.FixedRows(), last);
  int row = grid.Row();
  oFlexGridInterface_RefreshNet1(row);
  oFlexGridInterface_RefreshNet2();
  if (frmOrvaneProcessingSheet* ps = processing_.Sheet()) ps->MethodSettings().MagneticDeclination(text);
}
