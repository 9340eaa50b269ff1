// The menu bar of the processing worksheet.
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "processing/ProcessingSheetControls.h"

namespace {

// One row of the menu table. A row doesn't name its parent: CreateProcessingSheetMenus works it
// out from the level and from the rows before it, so moving a row can move it to another menu.
struct MenuSpec {
  // The level also indexes the three-entry parents array while the menus are built, so it has to
  // stay within 0 to 2.
  int level;  // 0 menu title, 1 item, 2 sub-item
  // The key by which the wiring finds the menu, as in Ctl<forms::Menu>("mnuEditCopy"). A name
  // changed here has to be changed in each place that looks it up, and odd spellings count.
  const char* name;
  // -1 for a menu that stands alone; otherwise the element number in an array of menus sharing one
  // name, as with mnuToolsTab 1 to 9.
  int index;
  // A single & marks the access key and && shows one ampersand, so "Save Results && Graphics"
  // reads "Save Results & Graphics". A lone "-" makes a separator line.
  const char* caption;
  // Empty means that no shortcut is set here; one can still be given later, as WireResults does
  // for mnuEditCopy. The pointer itself must not be null, because its first character is read.
  const char* shortcut;
  // The state at creation only. Separators carry their own flag, so a hidden group needs its
  // separator hidden too, as mnuFileSep2 is together with the two print items.
  bool visible;
  bool enabled;
};

// The order of the rows carries the structure: each title is followed by its items, and a sub-item
// by its siblings under the same item. mnuOptimize, mnuReject, mnuPrevious and mnuNext have no
// items and stand on the bar as plain titles.
const MenuSpec kMenus[] = {
    {0, "mnuFile", -1, "&File", "", true, true},
    {1, "mnuFileNew", -1, "&New", "Ctrl+N", true, true},
    {1, "mnuFileOpen", -1, "&Open", "", true, true},
    {1, "mnuFileClose", -1, "&Close", "", true, true},
    {1, "mnuFileCloseAll", -1, "Close &All", "", true, true},
    {1, "mnuFileSep1", -1, "-", "", true, true},
    {1, "mnuFileSave", -1, "&Save", "Ctrl+S", true, true},
    {1, "mnuFileSaveAs", -1, "Sa&ve As", "", true, true},
    {1, "mnuFileExportResults", -1, "Export Results", "", true, true},
    {1, "mnuFileExportDataSelected", -1, "Export Selected Data", "", true, true},
    {1, "mnuFileSaveResults", -1, "Save &Results to .txt file", "", true, true},
    {1, "mnuFileSaveResultsGraphics", -1, "Save Results && Graphics", "Ctrl+T", true, true},
    {1, "mnuFileSep2", -1, "-", "", false, true},
    {1, "mnuFilePrintSetup", -1, "Print Set&up", "", false, true},
    {1, "mnuFilePrint", -1, "&Print", "", false, true},
    {1, "mnuFileSep3", -1, "-", "", true, true},
    {1, "mnuRecentFiles", 0, "", "", true, true},
    {1, "mnuFileSep4", -1, "-", "", true, true},
    {1, "mnuFileExit", -1, "E&xit Orvane", "Ctrl+X", true, true},

    {0, "mnuEdit", -1, "&Edit", "", true, true},
    {1, "mnuEditUndo", -1, "&Undo", "Ctrl+U", true, true},
    {1, "mnuEditSep0", -1, "-", "", true, true},
    {1, "mnuEditCopy", -1, "&Copy", "", true, true},
    {1, "mnuEditPaste", -1, "&Paste Working Indexes", "Shift+Ins", true, true},
    {1, "mnuEditPasteStressParameters", -1, "&Paste stress parameters ", "", true, true},
    {1, "mnuEditSep1", -1, "-", "", true, true},
    {1, "mnuEditDisplayResults", -1, "&Display Results", "", true, true},
    {1, "mnuEditCopyResults", -1, "Copy Results to Clipboard", "", true, true},
    {2, "mnuEditCopyResultsHeader", -1, "&With Header", "", true, true},
    {2, "mnuEditCopyResultsNoHeader", -1, "&No Header", "", true, true},
    {1, "mnuEditHideCol", -1, "&Hide Column(s)", "", true, true},
    {1, "mnuEditUnhideCols", -1, "Unhide &All Columns", "", true, true},
    {1, "mnuEditSwapNodeLabel", -1, "Short/Long subset &Label", "", false, true},
    {1, "mnuEditSep2", -1, "-", "", true, true},
    {1, "mnuEdittvwNode", -1, "&Subset Properties", "", true, true},

    {0, "mnuView", -1, "&View", "", true, true},
    {1, "mnuViewShowNonSelectedSubsets", -1, "&Show non-selected subsets", "Ctrl+V", true, true},
    {1, "mnuViewHighlightSelectedSubsets", -1, "&Highlight selected subsets", "Ctrl+H", true, true},
    {1, "mnuViewSep1", -1, "-", "", true, true},
    {1, "munViewSortResults", -1, "Sort Data according to &Results", "", true, true},
    {1, "mnuViewSortResultsAscending", -1, "Sort order &Ascending", "", true, true},

    {0, "mnuData", -1, "&Data", "", true, true},
    {1, "mnuDataChangeSubsetIndex", -1, "Change/&Assess Subset Indexes", "Ctrl+J", true, true},
    {1, "mnuDataTransferSubsetIndex", -1, "&Transfer Subset Indexes", "Ctrl+I", true, true},
    {1, "mnuDataIndexRejectedData", -1, "Set Minor &Index for Rejected Data", "Ctrl+M", true, true},
    {1, "mnuDataSetMinorIndexTo9", -1, "&Reject current data (->9)", "Shift+Del", true, true},
    {1, "mnuDataExtractToFile", -1, "&Extract to new data file", "", true, true},
    {1, "mnuDataSeparator2", -1, "-", "", true, true},
    {1, "mnuDataCopyData", -1, "&Copy Data to Clipboard", "", true, true},
    {1, "mnuDataSeparateFocalPlanes", -1, "Process && Separate Focal &Mechanisms", "Ctrl+F", true, true},
    {1, "mnuDataSeparateFSD", -1, "Process && Separate &Fault-slip Data", "Ctrl+E", true, true},
    {1, "mnuToolsSelectMinorSubsets", -1, "&Select Subsets", "Ctrl+F7", true, true},
    {1, "mnuToolsSolutionManagement", -1, "Manage So&lutions", "Ctrl+F8", true, true},
    {1, "mnuDataSeparator5", -1, "-", "", true, true},
    {1, "mnuDataProcessingOptions", -1, "Processing &Options", "", true, true},

    {0, "mnuGraphics", -1, "&Graphics", "", true, true},
    {1, "mnuGraphicsSetMinorIndexTo9", -1, "&Reject Current Data", "", true, true},
    {1, "mnuGraphicsCopyToClipboard", -1, "&Copy Graphic to Clipboard", "Ctrl+C", true, true},
    {1, "mnuGraphicsCopyResultsNoHeader", -1, "Copy &Results to Clipboard", "", true, true},
    {1, "mnuGraphicsExport", -1, "Export &Graphic", "Ctrl+G", true, true},
    {1, "mnuGraphicsExportGraphicResults", -1, "Export Graphic && Results", "Ctrl+R", true, true},
    {1, "mnuGraphicsExportAll", -1, "Export &All Graphics", "Ctrl+A", true, true},
    {1, "mnuGraphicsSaveOrvaneGraphics", -1, "Export All Graphics && Res&ults", "Ctrl+Q", true, true},
    {1, "mnuGraphicsSep1", -1, "-", "", true, true},
    {1, "mnuGraphicsAsFullSize", -1, "Graphics as &Default Size", "Ctrl+Y", true, true},
    {1, "mnuGraphicAsCustomSize", -1, "Graphic as Custo&m Size", "Ctrl+Z", true, true},
    {1, "mnuGraphicOptions", -1, "Graphic &Options", "Ctrl+O", true, true},
    {1, "mnuGraphicProperties", -1, "Graphic Properties", "Ctrl+P", true, true},

    {0, "mnuOptimize", -1, "&Optimize", "", true, true},
    {0, "mnuReject", -1, "&Reject", "", true, true},
    {0, "mnuPrevious", -1, "&Previous", "", true, true},
    {0, "mnuNext", -1, "&Next", "", true, true},

    {0, "mnuTools", -1, "&Tools", "", true, true},
    {1, "mnuToolsDataWorksheet", -1, "Data &Worksheet", "Ctrl+W", true, true},
    {1, "mnuToolsSep1", -1, "-", "", true, true},
    {1, "mnuToolsTab", 1, "Stereo&net", "F1", true, true},
    {1, "mnuToolsTab", 2, "&Rose diagrams", "F2", true, true},
    {1, "mnuToolsTab", 3, "&Statistics", "F3", true, true},
    {1, "mnuToolsTab", 4, "&P B T Analysis", "F4", true, true},
    {1, "mnuToolsTab", 5, "Right &Dieder", "F5", true, true},
    {1, "mnuToolsTab", 6, "Rotational &Optimization", "F6", true, true},
    {1, "mnuToolsTab", 7, "Sta&bility Curves", "F7", true, true},
    {1, "mnuToolsTab", 8, "&Mohr Circle", "F8", true, true},
    {1, "mnuToolsTab", 9, "Ro&tations", "F9", true, true},
    {1, "mnuToolsSep2", -1, "-", "", true, true},
    {1, "mnuToolsOptions", -1, "&General Options", "", true, true},

    {0, "mnuWindow", -1, "&Window", "", true, true},
    {1, "mnuWindowsAdjust", -1, "&Adjust", "", true, true},
    {1, "mnuWindowCascade", -1, "&Cascade", "", true, true},
    {1, "mnuWindowTileHorizontal", -1, "Tile &Horizontal", "", true, true},
    {1, "mnuWindowTileVertical", -1, "Tile &Vertical", "", true, true},
    {1, "mnuWindowMinimizeAll", -1, "&Minimize All", "", true, true},
    {1, "mnuWindowMaximizeAll", -1, "Ma&ximize All", "", true, true},

    {0, "mnuHelp", -1, "&Help", "", true, true},
    {1, "mnuHelpTopics", -1, "Help &Topics", "Ctrl+F1", false, false},
    {1, "mnuHelpSep1", -1, "-", "", false, true},
    {1, "mnuHelpUserGuides", -1, "&User Guides and Support", "", false, false},
    {1, "mnuHelpReferences", -1, "&References", "", false, false},
    {1, "mnuHelpSep2", -1, "-", "", false, true},
    {1, "mnuHelpAboutOrvane", -1, "&About Orvane", "", true, true},
};

}  // namespace

// Builds the whole tree in one pass over kMenus, adding each parent before its children. No click
// handlers are set here; the wiring methods attach them later by menu name.
void CreateProcessingSheetMenus(forms::Form& f) {
  // parents[n] is the menu added last at level n, and null until there has been one.
  forms::Menu* parents[3] = {nullptr, nullptr, nullptr};
  for (const MenuSpec& m : kMenus) {
    // A row hangs under the latest menu one level up. For mnuEditCopyResultsHeader, level 2, that
    // is parents[1], which then holds mnuEditCopyResults. Titles take null, which also keeps the
    // index from becoming -1.
    forms::Menu* parent = m.level == 0 ? nullptr : parents[m.level - 1];
    // The address of the returned menu is used again after later AddMenu calls, so the form has to
    // keep its menus at fixed addresses.
    forms::Menu& item = f.AddMenu(m.name, m.caption, parent, m.index);
    if (*m.shortcut) item.Shortcut(m.shortcut);
    item.Visible(m.visible);
    item.Enabled(m.enabled);
    // Deeper entries are not cleared when a new title starts. A level 2 row placed directly after
    // mnuView would therefore hang under mnuEdittvwNode, the last item of the Edit menu, so a
    // sub-item has to follow an item of its own title.
    parents[m.level] = &item;
  }
  // Set after the loop because the table has no column for it and the menu has to exist first.
  f.Ctl<forms::Menu>("mnuWindow").WindowList(true);
}
