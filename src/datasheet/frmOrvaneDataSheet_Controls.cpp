// The control inventory of the data worksheet: every control and menu item of the window, with
// its kind, name, index, container and design values.
#include "datasheet/DataGridColumns.h"
#include "datasheet/DataSheetLayout.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/VScrollBar.h"

using namespace forms;

namespace {

// Builds the data worksheet's window from fixed tables and straight-line code. CreateControls adds
// the toolbar, the site properties, the stereonet frame, the active-cell frame, the grid with its
// helper boxes, the status bar and the menus, then hands the filled form to
// DataSheetLayout::PlaceDesign. The constexpr tables supply the repeated parts: a MenuSpec row
// becomes one menu entry and a ButtonSpec row one toolbar button, in table order. The form's other
// methods find these controls again by name and index, through calls such as Ctl and Mnu, so the
// strings and indexes here are a contract with that code.
struct MenuSpec {
  const char* name;
  const char* caption;
  const char* shortcut;
  // Starting state of this entry alone, not of the entries below it: MnuFlexGrid is hidden while
  // its items are marked visible. Code may change it later, as UndoRecordAllRows does when it
  // shows mnuEditUndo.
  bool visible;
  int level;  // 0 top-level, 1 item, 2 item of a submenu
  // Handed to AddMenu unchanged. Only mnuRecentFiles has an index, 0, which makes it an element of
  // a control array.
  int index;  // control-array index, -1 for none
};

// Menus in menu order. A level-1 item belongs to the last top-level menu above it, a level-2
// item to the last level-1 item above it.
constexpr MenuSpec kMenus[] = {
    {"mnuFile", "&File", "", true, 0, -1},
    {"mnuFileNew", "&New", "Ctrl+N", true, 1, -1},
    {"mnuFileOpen", "&Open", "Ctrl+F", true, 1, -1},
    {"mnuFileAppend", "Append &Data", "Ctrl+A", true, 1, -1},
    {"mnuFileClose", "&Close", "", true, 1, -1},
    {"mnuFileCloseAll", "Close &All", "", true, 1, -1},
    {"mnuFileSep0", "-", "", true, 1, -1},
    {"mnuFileSave", "&Save", "Ctrl+S", true, 1, -1},
    {"mnuFileSaveAs", "Sa&ve As", "", true, 1, -1},
    {"mnuFileSep1", "-", "", false, 1, -1},
    {"mnuFilePrintSetup", "Print Set&up", "", false, 1, -1},
    {"mnuFilePrint", "&Print", "", false, 1, -1},
    {"mnuFileSep3", "-", "", true, 1, -1},
    {"mnuRecentFiles", "", "", true, 1, 0},
    {"mnuFileSep4", "-", "", true, 1, -1},
    {"mnuFileExit", "E&xit Orvane", "Ctrl+X", true, 1, -1},

    {"mnuEdit", "&Edit", "", true, 0, -1},
    {"mnuEditUndo", "&Undo", "Ctrl+U", true, 1, -1},
    {"mnuEditRedo", "&Redo", "", false, 1, -1},
    {"mnuEditSep1", "-", "", true, 1, -1},
    {"mnuEditCut", "Cu&t", "Shift+Del", true, 1, -1},
    {"mnuEditCopy", "&Copy", "Ctrl+Ins", true, 1, -1},
    {"mnuEditCopyAllProperties", "Copy &All Properties", "", false, 1, -1},
    {"mnuEditPaste", "&Paste", "Shift+Ins", true, 1, -1},
    {"mnuEditSep2", "-", "", true, 1, -1},
    {"mnuEditInsert", "&Insert", "", true, 1, -1},
    {"mnuEditInsertRow", "&Row", "Ctrl+I", true, 2, -1},
    {"mnuEditInsertRows", "Row&s", "Ctrl+J", true, 2, -1},
    {"mnuEditInsertRowsAtBottom", "Rows at &Bottom", "Ctrl+B", true, 2, -1},
    {"mnuEditInsertDataFromFile", "&File (Data)", "", true, 2, -1},
    {"mnuEditDeleteRow", "&Delete Row(s)", "", true, 1, -1},
    {"mnuEditSep3", "-", "", true, 1, -1},
    {"mnuEditHideCol", "&Hide Column(s)", "", true, 1, -1},
    {"mnuEditUnhideCols", "Unhide &All Columns", "", true, 1, -1},
    {"mnuEditSep4", "-", "", true, 1, -1},
    {"mnuEditUnLockFile", "&UnLock File", "", true, 1, -1},
    {"mnuEditDataValidation", "&Data Validation", "", true, 1, -1},
    {"mnuEditSep5", "-", "", true, 1, -1},
    {"mnuEditRefreshNet2", "&Refresh Net", "", true, 1, -1},

    {"mnuView", "&View", "", true, 0, -1},
    {"mnuViewSiteProperties", "&Properties", "", true, 1, -1},
    {"mnuViewComments", "&Comments", "", true, 1, -1},
    {"mnuViewFormula", "&Formula", "", true, 1, -1},
    {"mnuViewStereonets", "&Stereonets", "", true, 1, -1},
    {"mnuViewSep0", "-", "", true, 1, -1},
    {"mnuViewHideColumns", "Hide Column(s)", "", true, 1, -1},
    {"mnuViewUnhideColumns", "Unhide All Columns", "", true, 1, -1},

    {"mnuData", "&Data", "", true, 0, -1},
    {"mnuDataValidateData", "&Validate data", "", true, 1, -1},
    {"mnuDataFormatConversion", "&Change Format", "", true, 1, -1},
    {"mnuDataResetDataId", "Reset &Id", "", true, 1, -1},
    {"mnuDataSeparator0", "-", "", true, 1, -1},
    {"mnuDataDigitize", "&Digitize from Stereonet", "Ctrl+D", true, 1, -1},

    {"mnuTools", "&Tools", "", true, 0, -1},
    {"mnuToolsOptions", "&General Options", "", true, 1, -1},
    {"mnuToolsProcessingWorksheet", "&Processing Worksheet", "", true, 1, -1},
    {"mnuToolsSep0", "-", "", false, 1, -1},
    {"mnuToolsStereonet", "&Stereonet", "F1", false, 1, -1},
    {"mnuToolsRoses", "&Roses", "F2", false, 1, -1},
    {"mnuToolsStat", "S&tatistics", "F3", false, 1, -1},
    {"mnuToolsPBT", "PBT &Analysis", "F4", false, 1, -1},
    {"mnuToolsRightDieder", "Right &Dihedron", "F5", false, 1, -1},
    {"mnuToolsRotationalOptimisation", "Rotational &Optimisation", "F6", false, 1, -1},
    {"mnuToolsRotations", "Rotations", "F9", false, 1, -1},

    {"mnuGraphicS", "&Graphics", "", true, 0, -1},
    {"mnuGraphicsCopyToClopboard", "&Copy Graphic to Clipboard", "Ctrl+C", true, 1, -1},
    {"mnuGraphicsExport", "&Export Graphic", "Ctrl+G", true, 1, -1},
    {"mnuGraphicsExportAll", "Export &All Graphics", "", true, 1, -1},
    {"mnuGraphicsRefreshNet2", "&Refresh Stereonets", "Ctrl+R", true, 1, -1},
    {"mnuGraphicsSep0", "-", "", true, 1, -1},
    {"mnuGraphicsOptions", "Graphic &Options", "Ctrl+O", true, 1, -1},
    {"mnuGraphicProperties", "Graphic &Properties", "Ctrl+P", true, 1, -1},

    {"mnuWindow", "&Window", "", true, 0, -1},
    {"mnuViewAdjust", "&Adjust", "", true, 1, -1},
    {"mnuWindowCascade", "&Cascade", "", true, 1, -1},
    {"mnuWindowTileHorizontal", "Tile &Horizontal", "", true, 1, -1},
    {"mnuWindowTileVertical", "Tile &Vertical", "", true, 1, -1},
    {"mnuWindowMinimizeAll", "&Minimize All", "", true, 1, -1},
    {"mnuWindowMaximizeAll", "Ma&ximize All", "", true, 1, -1},

    {"mnuHelp", "&Help", "", true, 0, -1},
    {"mnuHelpAboutOrvane", "&About Orvane", "Ctrl+T", true, 1, -1},

    {"MnuFlexGrid", "&FlexGrid", "", false, 0, -1},
    {"mnuFlexGridCut", "Cu&t", "", true, 1, -1},
    {"mnuFlexGridCopy", "&Copy", "", true, 1, -1},
    {"mnuFlexGridPaste", "&Paste", "", true, 1, -1},
    {"mnuFlexGridInsert", "&Insert", "", true, 1, -1},
    {"mnuFlexGridInsertRow", "Row", "", true, 2, -1},
    {"mnuFlexGridInsertRows", "Rows", "", true, 2, -1},
    {"mnuFlexGridInsertRowsAtBottom", "Rows at Bottom", "", true, 2, -1},
    {"mnuFlexGridDeleteRows", "&Delete Row(s)", "", true, 1, -1},
    {"mnuFlexGridSep0", "-", "", true, 1, -1},
    {"mnuFlexGridValidateData", "&Validate data", "Ctrl+V", true, 1, -1},
    {"mnuFlexGridFormatConversion", "Change &Format", "", true, 1, -1},
    {"mnuFlexGridResetDataId", "Reset &Id", "", true, 1, -1},
    {"mnuFlexGridSep1", "-", "", true, 1, -1},
    {"mnuFlexGridExportSeriesAsBMP", "Save as &Series of BMP", "", true, 1, -1},
    {"mnuFlexGridRefreshNet2", "&Refresh Stereonets", "", true, 1, -1},
};

// One toolbar button. The key serves twice in CreateControls, as the button's Key and as the name
// of its Image, so changing a key also asks for a different picture.
struct ButtonSpec {
  const char* key;
  const char* caption;
  const char* tip;
};
// The order matters as well as the keys: mnuEditDataValidation_Click presses and releases the
// validation button by its number, 2, so a button inserted ahead of RowValidation would make that
// call act on the wrong one.
constexpr ButtonSpec kButtons[7] = {
    {"UnlockFile", "Unlock &File", "Allows to insert a new row of data"},
    {"RowValidation", "&Validation", "Enable/Disable data validation"},
    {"Properties", "&Properties", "Show/Hide Site Properties"},
    {"ShowComments", "&Comments", "Expand/Collapse Comments"},
    {"ShowFormula", "&Formula", "Show/Hide Formula area"},
    {"ShowStereonets", "&Stereonets", "Show/Hide Stereonets"},
    {"ProcessingSheet", "&Processing", "Swap to the Processing Worksheet"},
};

// Position in the array is the index of both the label and its text box. The blank entry at 14 is
// never read, because the loop makes no label there, but it must stay to keep "Data format" at 15.
constexpr const char* kPropertyLabels[16] = {
    "Project",       "Site ID",      "Area name", "Geologist(s)", "Field date", "Encoding date",
    "Magnetic N",    "Longitude (°E)", "Latitude (°N)", "Outcrop style", "Stratigraphy",
    "Lithology",     "Structure",    "Timing",    "",             "Data format"};

}  // namespace

// A container has to be added before the controls placed in it, since each of them takes the
// container's address. Names are plain strings, so a renamed control still compiles while lookups
// elsewhere, such as Ctl<TextBox>("txtValidData", 1), keep asking for the old name.
void frmOrvaneDataSheet::CreateControls() {
  Caption("Data Worksheet");
  Move(0, 0, DataSheetLayout::kDesignWidth, DataSheetLayout::kDesignHeight);

  // Toolbar and its data-count box.
  auto& tbr = Add<Toolbar>("tbrDataSheet");
  for (const ButtonSpec& b : kButtons) {
    ToolbarButton button;
    button.Key = b.key;
    button.Caption = b.caption;
    button.ToolTipText = b.tip;
    button.Image = b.key;
    tbr.AddButton(button);
  }
  // ValidateDataRows writes DataCount() into this box by name and index 1. It does so before it
  // looks at the validation switch, so the count is refreshed even when row validation is off. The
  // box is locked because only code should fill it.
  auto& valid = Add<TextBox>("txtValidData", 1);
  valid.Container(&tbr);
  valid.Locked(true);
  valid.Alignment(vbCenter);
  valid.TabStop(false);

  // Site properties.
  auto& props = Add<forms::Frame>("fraProperties");
  props.Caption("Site properties");
  props.ToolTipText("Common site properties");
  // Indexes 0 to 13 get a visible label and box. Index 14 gets a hidden box and no label, so the
  // boxes run from 0 to 15 without a gap while lblProperties has none at 14. Index 15 gets both,
  // hidden.
  for (int i = 0; i < 16; ++i) {
    if (i != 14) {
      auto& l = Add<Label>("lblProperties", i);
      l.Container(&props);
      l.Caption(kPropertyLabels[i]);
      l.Visible(i != 15);
    }
    auto& t = Add<TextBox>("txtProperties", i);
    t.Container(&props);
    t.Visible(i != 14 && i != 15);
  }
  // ValidateDataRows passes this text to the grid interface as the declination, so the box starts
  // with a value instead of being blank. Locking it keeps typed text out, while code can still set
  // it.
  Ctl<TextBox>("txtProperties", 6).Text("0W");
  Ctl<TextBox>("txtProperties", 6).Locked(true);
  Ctl<TextBox>("txtProperties", 15).Locked(true);
  Ctl<TextBox>("txtProperties", 15).BackColor(0xC0C0C0);
  auto& spin = Add<VScrollBar>("VScroll1");
  spin.Container(&props);
  // Both steps are 1, so a click on an arrow and a click on the track move the value by the same
  // amount. The range is not set in this method.
  spin.SmallChange(1);
  spin.LargeChange(1);
  auto& propsClose = Add<CommandButton>("cmdPropertiesClose");
  propsClose.Container(&props);
  propsClose.Caption("x");
  // This list and cboLines start hidden, and no items are added to them here.
  auto& planes = Add<ComboBox>("cboPlanes");
  planes.Container(&props);
  planes.Style(2);
  planes.ToolTipText("Format for planes");
  planes.Visible(false);
  auto& lines = Add<ComboBox>("cboLines");
  lines.Container(&props);
  lines.Style(2);
  lines.ToolTipText("Format for lines");
  lines.Visible(false);

  // Stereonets.
  auto& stereo = Add<forms::Frame>("fraStereonets");
  stereo.Caption("Stereonets");
  stereo.ToolTipText("Stereographic projections");
  auto& net1 = Add<PictureBox>("pctNet1");
  net1.Container(&stereo);
  net1.ToolTipText("Stereonet for current data");
  net1.BackColor(0xFFFFFF);
  auto& net2 = Add<PictureBox>("pctNet2");
  net2.Container(&stereo);
  net2.ToolTipText("Stereonet for all/selected data");
  net2.BackColor(0xFFFFFF);
  auto& stClose = Add<CommandButton>("cmdStereonetClose");
  stClose.Container(&stereo);
  stClose.Caption("x");
  auto& zoomIn = Add<CommandButton>("cmdStereonetZoomIn");
  zoomIn.Container(&stereo);
  zoomIn.Caption("+");
  auto& zoomOut = Add<CommandButton>("cmdStereonetZoomOut");
  zoomOut.Container(&stereo);
  zoomOut.Caption("-");

  // Active Cell.
  auto& formula = Add<forms::Frame>("fraFormula");
  formula.Caption("Active Cell");
  const char* labelNames[] = {"lblValue", "lblFSDType", "lblObject", "lblFormat"};
  const char* labelCaptions[] = {"Value", "Type", "Object", "Format"};
  const char* boxNames[] = {"txtFormula", "txtDataType", "txtDataObject", "txtDataFormat"};
  // The three arrays run in parallel: i picks a label, its caption and its box together, so i = 2
  // gives lblObject, "Object" and txtDataObject. A new entry needs a string in all three arrays
  // and a higher loop limit.
  for (int i = 0; i < 4; ++i) {
    auto& l = Add<Label>(labelNames[i]);
    l.Container(&formula);
    l.Caption(labelCaptions[i]);
    auto& t = Add<TextBox>(boxNames[i]);
    t.Container(&formula);
    // Box 0, txtFormula, is left out, so it is not locked here and keeps its place in the tab
    // order. The other three only display text.
    if (i > 0) {
      // The descriptions wrap, and scroll to what their boxes cannot show.
      t.MultiLine(true);
      t.Locked(true);
      t.TabStop(false);
    }
  }
  // The validation pass reports here, and hands this box to RowIsValid for each row it checks. It
  // sits inside fraFormula, so hiding that frame hides the messages too.
  auto& msg = Add<TextBox>("txtMsg");
  msg.Container(&formula);
  msg.MultiLine(true);
  msg.Locked(true);
  msg.TabStop(false);
  auto& progress = Add<ProgressBar>("pgbDataProgress");
  progress.Container(&formula);
  // Hidden between passes: ValidateDataRows sets the range to the rows it will check, shows the
  // bar, and hides it again at the end.
  progress.Visible(false);
  auto& fClose = Add<CommandButton>("cmdFormulaClose");
  fClose.Container(&formula);
  fClose.Caption("x");

  // The grid, its floating editor and header captions, the focus traps, the row buttons.
  auto& grid = Add<Grid>("fgData");
  // The value must stay between those of txtBeforeFgData (32) and txtAfterFgData (34), set further
  // down.
  grid.TabIndex(33);
  grid.Cols(DataGridColumns::kCols);
  // Leaves a single row below the fixed ones. The totals are set before the fixed counts, so the
  // fixed part never exceeds the grid while it is being set up.
  grid.Rows(DataGridColumns::kFixedRows + 1);
  grid.FixedRows(DataGridColumns::kFixedRows);
  grid.FixedCols(DataGridColumns::kFixedCols);
  auto& edit = Add<TextBox>("txtEdit");
  edit.BorderStyle(0);
  edit.Visible(false);
  edit.TabIndex(41);
  // Each pair encloses one control in the tab order: 32 and 34 around the grid at 33, 40 and 42
  // around txtEdit at 41. Tab or Shift+Tab out of either control therefore lands on a trap first,
  // which lets code see the focus leaving.
  const std::pair<const char*, int> traps[] = {
      {"txtBeforeFgData", 32}, {"txtAfterFgData", 34}, {"txtBeforeEdt", 40}, {"txtAfterEdt", 42}};
  for (const auto& [name, tab] : traps) Add<TextBox>(name).TabIndex(tab);
  // The limit is inclusive, so this makes 22 boxes, 0 to 21. They are locked, out of the tab order
  // and coloured like a button face, so they act as captions and not as input, and they start
  // hidden.
  for (int i = 0; i <= 21; ++i) {
    auto& h = Add<TextBox>("txtFGHeader", i);
    h.BorderStyle(0);
    h.Locked(true);
    h.TabStop(false);
    h.Alignment(vbCenter);
    h.BackColor(vbButtonFace);
    h.Visible(false);
  }
  auto& up = Add<CommandButton>("cmdUp");
  up.ToolTipText("Move selected row up one position");
  auto& down = Add<CommandButton>("cmdDown");
  down.ToolTipText("Move the selected row down one position");

  auto& sbr = Add<StatusBar>("sbrDataSheet");
  // Panels are addressed by number, not by name: mnuEditDataValidation_Click writes its on or off
  // text to panel 2. Adding or reordering widths shifts those numbers.
  const int panelWidths[4] = {1440, 2000, 1440, 1440};
  for (int w : panelWidths) {
    StatusPanel p;
    p.Width = w;
    sbr.AddPanel(p);
  }

  // Menus.
  Menu* top = nullptr;
  Menu* item = nullptr;
  for (const MenuSpec& m : kMenus) {
    // For mnuEditInsertRow, level 2, item is mnuEditInsert, so it goes into that submenu. The next
    // level-1 row, mnuEditDeleteRow, attaches to top, which is still mnuEdit.
    Menu* parent = m.level == 0 ? nullptr : m.level == 1 ? top : item;
    Menu& added = AddMenu(m.name, m.caption, parent, m.index);
    added.Shortcut(m.shortcut);
    added.Visible(m.visible);
    // A new top-level menu does not clear item. A level-2 row placed directly after a level-0 row
    // would therefore join the last submenu of the previous menu, so a level-1 row must come
    // between them. The pointers also rely on AddMenu's references staying valid while more menus
    // are added.
    if (m.level == 0) top = &added;
    if (m.level == 1) item = &added;
  }
  Mnu("mnuWindow").WindowList(true);
  // Of the View entries only this one and mnuViewStereonets start ticked. The tick of
  // mnuEditDataValidation is not set here; its click handler sets it from the switch.
  Mnu("mnuViewSiteProperties").Checked(true);
  Mnu("mnuViewStereonets").Checked(true);

  // Runs last because no control above was given a position, and by now all of them exist to be
  // placed.
  DataSheetLayout::PlaceDesign(*this);
}
