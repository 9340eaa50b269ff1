// The data worksheet's column visibility (View and Edit menus), the edit lock and the Edit
// menu's Refresh Net.
#include <algorithm>

#include "datasheet/cFlexGridEdit.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Toolbar.h"

using namespace forms;

void frmOrvaneDataSheet::mnuViewHideColumns_Click() {
  Grid& grid = fgData();
  const int a = std::min(grid.Col(), grid.ColSel()), b = std::max(grid.Col(), grid.ColSel());
  const int target = a >= 2 ? a - 1 : (b + 1 < grid.Cols() ? b + 1 : 0);
  for (int c = a; c <= b; ++c) grid.ColWidth(c, 0);
  grid.RowSel(grid.Row());
  grid.Col(target);
  oFlexGridInitialize->ColumnHeaders(*this);
}

void frmOrvaneDataSheet::mnuViewUnhideColumns_Click() {
  oFlexGridInitialize->GridHeader(fgData(), false, bShowComments);
  oFlexGridInitialize->ColumnHeaders(*this);
}

void frmOrvaneDataSheet::mnuEditHideCol_Click() {
  cFlexGridEdit edit;
  edit.FooterRows(intFooterRows);
  edit.GridHideCol(fgData());
}

void frmOrvaneDataSheet::mnuEditUnhideCols_Click() {
  cFlexGridInitialize init;
  init.FooterRows(intFooterRows);
  init.GridHeader(fgData(), false, bShowComments);
  // The header goes back to the current row's captions (units of its data type and format),
  // and the boxes over the header follow the widths.
  if (oFlexGridInitialize) {
    oFlexGridInitialize->GridDataLabel(fgData());
    oFlexGridInitialize->ColumnHeaders(*this);
  }
}

void frmOrvaneDataSheet::mnuEditUnLockFile_Click() {
  Menu& item = Mnu("mnuEditUnLockFile");
  Toolbar& bar = tbrDataSheet();
  const int button = bar.ButtonIndex("UnlockFile");
  if (item.Checked()) {
    item.Checked(false);
    bar.ButtonCaption(button, "Unlock &File");
    bar.ButtonValue(button, tbrUnpressed);
    sbrDataSheet().PanelText(1, "File Locked");
    oFlexGridInterface->FileUnlocked(false);
    PaintNewRowSlot();
    if (bShowComments) mnuViewComments_Click();
  } else {
    item.Checked(true);
    bar.ButtonValue(button, tbrPressed);
    bar.ButtonCaption(button, "Lock &File");
    sbrDataSheet().PanelText(1, "File UnLocked");
    oFlexGridInterface->FileUnlocked(true);
    PaintNewRowSlot();
    // The comments keep the width the user gave them: expanded, they would push the compiled
    // columns off the screen.
    mnuEditUnhideCols_Click();
  }
}

void frmOrvaneDataSheet::mnuEditRefreshNet2_Click() { Mnu("mnuFlexGridRefreshNet2").Click(); }
