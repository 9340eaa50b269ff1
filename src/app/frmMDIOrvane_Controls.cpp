// The menus of the main frame: File, Tools, Window and Help.
#include "app/frmMDIOrvane.h"
#include "platform/forms/Menu.h"

using forms::Menu;

namespace {
// Builds the frame's menu bar from one ordered table, each row giving a menu or an item.
// CreateControls walks the rows once and hangs each item under the nearest level 0 row above it,
// so moving a row can move its item to another menu.
struct MenuSpec {
  const char* name;
  const char* caption;
  bool visible;
  int level;  // 0 top menu, 1 item
  int index;  // control-array index, -1 for none
};

// Captions as shown; "&" marks the access key.
constexpr MenuSpec kMenus[] = {
    {"mnuFile", "&File", true, 0, -1},
    {"mnuFileNew", "&New", true, 1, -1},
    {"mnuFileOpen", "&Open", true, 1, -1},
    {"mnuFilePrintSetup", "Print Set&up", false, 1, -1},
    {"mnuFileSep1", "-", true, 1, -1},
    {"mnuRecentFiles", "", false, 1, 0},
    {"mnuFileSep4", "-", false, 1, -1},
    {"mnuFileExit", "E&xit Orvane", true, 1, -1},
    {"mnuTools", "&Tools", true, 0, -1},
    {"mnuToolsOptions", "&Options", true, 1, -1},
    {"mnuWindow", "&Window", true, 0, -1},
    {"mnuWindowCascade", "&Cascade", true, 1, -1},
    {"mnuWindowTileHorizontal", "Tile &Horizontal", true, 1, -1},
    {"mnuWindowTileVertical", "Tile &Vertical", true, 1, -1},
    {"mnuWindowMinimizeAll", "&Minimize All", true, 1, -1},
    {"mnuWindowMaximizeAll", "Ma&ximize All", true, 1, -1},
    {"mnuHelp", "&Help", true, 0, -1},
    {"mnuHelpAboutOrvane", "&About Orvane", true, 1, -1},
};
}  // namespace

void frmMDIOrvane::CreateControls() {
  IsMDIForm(true);
  Menu* top = nullptr;
  for (const MenuSpec& m : kMenus) {
    // The first row has to be a top menu: top is null until one is added, and a null parent is
    // what makes a menu a top one.
    Menu& added = AddMenu(m.name, m.caption, m.level == 0 ? nullptr : top, m.index);
    added.Visible(m.visible);
    if (m.level == 0) top = &added;
  }
  Mnu("mnuWindow").WindowList(true);
}
