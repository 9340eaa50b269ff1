#pragma once
// The processing worksheet's layout as plain arithmetic on a working copy of its controls'
// geometry (ProcessingLayoutGeometry): the four panes, the nine tab interiors, the floating
// option boxes' decision, the dividers' hover test and drag step, the graphic sizes, the column
// widths of Unhide All Columns and the order of the dialogs kept in front.
//
// Nothing here touches a window: the worksheet reads a geometry, runs these rules, applies the
// geometry and then does what the outcome asks (redraws, boxes, headers, dialogs).
// Sizes are twips. The window's width and height are its outer size (Window).
#include <array>
#include <vector>

#include "engines/RoseView.h"
#include "processing/ProcessingLayoutGeometry.h"

namespace ProcessingSheetLayout {

using Geometry = ProcessingLayoutGeometry;

// The worksheet's display options that the layout reads.
struct Options {
  bool bDrawStressSymbol = false;
  bool bDrawAxisLegend = true;
  bool bPlotHistogram = true;
  bool bDrawStressInsert = true;
  bool bDisplayTitle = true;
};

// The worksheet's layout state: kept between passes, changed by the rules.
struct State {
  std::array<int, 10> intGraphicMargin{0, 500, 500, 500, 500, 500, 500, 500, 500, 500};
  int intMinOptionFrameLeft = 6380;
  bool bGraphicSidePanel = false;
  bool bFormResized = false;
  bool bStabilityTwoColumns = false;
  bool bPBTModeSeparate = false;
  bool bAutoUpdate = false;
  bool FormInitialize = false;
  int intFormHeight = 0, intFormWidth = 0;
  // How far the data divider stands below the place chosen for it (by a drag or a graphic size):
  // a window taller than its design height gives the upper panes their share of the extra height.
  int intDataTopGrowth = 0;
  // The last pane layout moved the divider by that growth: the tab pages changed with the height.
  bool bTabAreaGrew = false;
  // The height (twips) the stereonet tab's subset legend needs for its rows, as last drawn; 0
  // before it is drawn: the legend then takes the page's room.
  int intSubsetLegendHeight = 0;
};

// The window: outer width and height, window state (forms::vbNormal, vbMinimized, ...).
struct Window {
  int width = 0, height = 0;
  int state = 0;
};

// The window's design height (the worksheet opens at its data worksheet's design size): the
// least the upper panes' layout is made for.
inline constexpr int kDesignWindowHeight = 9360;
// How far the data divider chosen at `chosenTop` moves down in a window `windowHeight` high: the
// upper panes keep their share of the room above the status margin, so a taller window lets the
// tab pages and their pictures grow with the data pane.
int DataTopGrowth(int chosenTop, int windowHeight);

// The side-panel ratio of tabs 4 to 6: the stress symbol, the axis legend or the histogram.
bool SidePanel(const Options& o);

// ---- Panes -----------------------------------------------------------------------------------
enum class PaneOutcome {
  Minimised,     // nothing done, not even the size stored
  SizeStored,    // FormInitialize: the size only
  NoTabInterior, // laid out; the tab area is too short: main pictures collapsed
  TabInterior,   // laid out; the tab interiors are to be laid out next
};
// The pane layout up to the tab interiors: data pane, subset manager, processing pane, tab
// control and the two left frames of tabs 5 and 6.
PaneOutcome Panes(Geometry& g, State& s, const Window& w);
// The pane layout after the tab interiors: the grid, the solution manager and its buttons.
void PanesAfterTabs(Geometry& g);
// The three solution buttons from the solution manager's width, with their short captions
// ("Rec.", "Updt.") below 800.
void SolutionButtons(Geometry& g);
// Stores the window size as the last laid-out size.
void StoreSize(State& s, const Window& w);

// ---- Tab interiors ------------------------------------------------------------------------------
enum class Box { Dieder = 0, ShearOptim = 1, Uncertainties = 2 };
struct BoxAction {
  enum Kind { Close, Raise, Open } kind;
  Box box;
  bool operator==(const BoxAction& o) const { return kind == o.kind && box == o.box; }
};

struct TabPass {
  bool endedEarly = false;  // only the window's height changed: no redraw, no dialogs raised
  bool redraw = false;      // the shown tab's engine is to redraw
  std::vector<BoxAction> boxes;
};

// What the floating step reads besides the geometry.
struct Floating {
  bool allow = false;
  std::array<bool, 3> loaded{};  // by Box
};

// One pass of the tab-interior layout with tab shown (0 to 9) and the rose view.
TabPass TabInterior(Geometry& g, State& s, const Options& o, int tab, RoseView roseView, bool bRedraw,
                    const Window& w, const Floating& f);

// The sections, in the order the pass runs them (exposed for the drag step and the tests).
void StereonetTab(Geometry& g, State& s);
void RoseTab(Geometry& g, State& s, const Options& o, RoseView roseView);
void StatisticsTab(Geometry& g);
void PBTTab(Geometry& g, State& s, const Options& o, int tab);
void DiederTab(Geometry& g, State& s, const Options& o, int tab);
// Returns the redraw request, which a resize on tab 6 may replace.
bool OptimTab(Geometry& g, State& s, const Options& o, int tab, bool bRedraw);
// The four switches (TsN, TdN, subset and Frohlich colours) and the second Uncertainties button
// of the optimisation tab (6) or of the Mohr tab (8), placed for the divider of their own tab;
// whether they show is the tab's business.
void MethodTabSwitches(Geometry& g, int tab);
void StabilityTab(Geometry& g, State& s);
void MohrTab(Geometry& g, State& s);
void SideFrameVisibility(Geometry& g, int tab);
// The optimisation tab's uncertainty table: under the separation frame where the tab is tall
// enough for its rows; on a shorter tab it stays there (only its caption row shown) until lifted
// over the separation frame, and its button in the caption row (shown only then) lifts and
// lowers it. The place is the frame's top inside the optimisation frame.
constexpr int kUncertaintiesBottom = 5760;   // under the separation frame
constexpr int kUncertaintiesLifted = 3960;   // over the separation frame
constexpr int kResultsBandTop = 1935;        // under the stress frame: never higher
bool UncertaintiesFit(int optimHeight, int frameHeight);
// The optimisation frame's height on a tab `tabHeight` high: down to the tab's bottom, and never
// shorter than its rows with the uncertainty table under the separation frame; on a lower tab it
// reaches past the page, whose scroll bar brings the table on screen.
int OptimisationFrameHeight(Geometry& g, int tabHeight);
int UncertaintiesTop(int optimHeight, int frameHeight, bool lifted);
void UncertaintiesTable(Geometry& g);
void RotationTab(Geometry& g, State& s, const Options& o);
// The rotation tab's two nets beside the rotations' frames, left of its side frame, and under the
// nets and that column the read-out rows: the datum under the cursor (its coordinates, Id, the
// datum as measured and as rotated, each value as wide as its longest text) and the rotated
// tensor. A caption and its value stay together; what does not fit before the side frame goes to
// the next line, and the nets shrink so that the rows stay above the data-detail line.
void RotationPictures(Geometry& g, double frameLeft);
// The stability tab's four curves in two rows: the other three take the first one's size and stand
// beside and below it, 120 apart.
void CurveGrid(Geometry& g);
void RotationReadoutRows(Geometry& g, double top, double right);  // right: where the rows must end
void ReadoutLabels(Geometry& g);

// The floating step: which boxes close, come to the front or open, in order.
std::vector<BoxAction> FloatingStep(const Floating& f, int tab, int pbtHeight, int diederHeight,
                                    int optimHeight);
// Where an opened box goes in normal window state.
struct Point {
  int x = 0, y = 0;
};
Point BoxPlace(Box box, int mainLeft, int mainTop, int sheetLeft, int boxHeight);

// Captions by width: the optimisation tab's button and stability frame.
const char* UncertaintiesCaption(int width);
const char* StabilityCaption(int width);

// ---- Graphic size ----------------------------------------------------------------------------------
struct GraphicSize {
  int dataTop, margin;
};
// Presets 0 to 4 ("Very small" to "Very Large"); false for any other index.
bool GraphicSizePreset(int index, GraphicSize& out);
inline constexpr int kDefaultGraphicSize = 3;

// ---- Grid columns ------------------------------------------------------------------------------------
// Widths of columns 0 to 35 after Unhide All Columns on tab.
std::array<int, 36> UnhiddenColumnWidths(int tab);

// ---- Dividers ---------------------------------------------------------------------------------------
enum Border { None = 0, SideFrame = 1, DataDivider = 2, SubsetManagerDivider = 3 };
// The frame whose mouse event is handled: fraData, fraSubsetManager or fraProcessing(index).
struct Frame {
  const char* name;
  int index = -1;
};
struct Hover {
  int border = None;
  int pointer = 0;  // forms::vbDefault, vbSizeNS or vbSizeWE
};
// The hover test on frame (its width for the subset manager's band).
Hover DetectFrameBorder(const Frame& frame, int frameWidth, double X, double Y);

// One drag step of divider kind border with the pointer at (X, Y) in frame; true when the divider
// moved. tab is the shown tab.
bool DragFrameBorder(Geometry& g, State& s, const Frame& frame, double X, double Y, int border,
                     int tab);

// The panes re-laid out after a data-divider step, and after a subset-manager step (windowWidth
// the window's outer width).
void DataDividerPanes(Geometry& g);
void SubsetManagerPanes(Geometry& g, int windowWidth);
// The end of every subset-manager step: the tree's width and the marker line follow the edge.
void SubsetManagerEdge(Geometry& g);

// ---- Dialogs in front -----------------------------------------------------------------------------------
// Page of the graphic options dialog and of the processing options dialog for a tab; -1 leaves
// the processing options' page as it is.
int GraphicOptionsPage(int tab);
int ProcessingOptionsPage(int tab);

}  // namespace ProcessingSheetLayout
