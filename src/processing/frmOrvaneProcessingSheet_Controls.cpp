// The control inventory of the processing worksheet: every control and menu item, with its kind,
// name, index, container, tab page, caption and design placement. Everything that builds a
// processing worksheet (the program, the layout, the engines' tests, the window tests) goes
// through CreateProcessingSheetControls.
#include <algorithm>
#include <vector>
#include <string>
#include <stdexcept>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingTab.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "processing/ProcessingSheetControls.h"

namespace {

using K = ProcessingControlKind;

// A container written "name" or "name(index)"; nullptr is the form itself.
// page: the tab page of sstProcessing for controls placed on the tab control, -1 otherwise.
// w < 0: no design placement given; the control is placed in the next free slot of its
// container (a column flow), so no two design positions overlap.
struct Spec {
  // Chooses the forms class that Create builds and, for a row without a size of its own, the size
  // that DefaultSize gives. It also travels with a pending control, since Flow cannot tell the
  // kind from the base reference it receives.
  K kind;
  // Together with the index this is the key by which Find, Ctl and Array reach the control
  // afterwards. Rows with one name and different indexes form one control array, which may spread
  // over several containers: cmdSigmaOptimize has members on the optimisation tab and on the Mohr
  // tab, and in the subset pane.
  const char* name;
  // Both ends are included, so 0, 26 makes 27 controls. One row gives its whole range the same
  // caption and the same four numbers, so a range wider than one index must use P, A or the
  // all-zero placement; a real rectangle would stack its controls on one spot.
  int lo, hi;  // index range; lo = -1 for a single control
  // Must name a control from an earlier row, because the container is looked up while the rows are
  // still being worked through. A frame that is a member of an array needs its index in
  // parentheses, as in "FraRose(2)"; without one the name is looked up as a single control.
  const char* in;
  // Handed on with the container, so it has an effect only where a container is given. Controls
  // inside a frame that lies on a page carry -1 and belong to the page through that frame.
  int page;
  // An empty text leaves the control as it was created. The sigma captions are written as two
  // adjoining literals, "\xcf\x83" "1", because a hexadecimal escape takes in every hex digit
  // after it: in one literal the digit would become part of the escape and not of the caption.
  const char* caption;
  // Left, top, width and height for an ordinary control, but the two end points for a Line: 2380,
  // -120, 2380, 7320 is a vertical line and not a box 2380 wide. Four zeros mean created but
  // hidden, and A or P in the left place hands the placing to another step.
  int l, t, w, h;
};

// A row filled with A has a negative width, and this is what sends it past the tests for a design
// rectangle and for the all-zero placement to the list that Flow works through at the end.
constexpr int A = -1;  // auto placement
// Only the left value is compared with P. It must stay different from A and from any real left
// position, otherwise a results label would be taken for a flowed control or a real control for a
// results label.
constexpr int P = -2;  // placed by a results panel's table (kOptimisationPanel, kPBTPanel, kDiederPanel)

// Tab pages of sstProcessing.
constexpr int T1 = 1, T2 = 2, T3 = 3, T4 = 4, T5 = 5, T6 = 6, T7 = 7, T8 = 8, T9 = 9;
// Rows placed straight on the tab control use this name as their container and carry one of T1 to
// T9 as their page. The tab control's own row stands before all of them, as the container lookup
// requires.
constexpr const char* SST = "sstProcessing";

// The order of the rows is part of their meaning. A container must come before its contents,
// results labels are handed to the panel placement in this order, and flowed controls take their
// slots in it. The section titles follow the tabs only loosely: cboFct(0) is listed with the Mohr
// tab but lives in fraStressTensorParameters of the optimisation tab, which works because that
// frame was created further up.
const Spec kSpecs[] = {
    // --- panes ------------------------------------------------------------------------------
    {K::Frame, "fraSolutionManager", -1, -1, nullptr, -1, "Solution Manager", 120, 0, 2415, 1215},
    {K::ComboBox, "cboSolutions", -1, -1, "fraSolutionManager", -1, "Define a new solution", 60, 240, 2320, 315},
    {K::ProgressBar, "PgbSolutionProcessing", -1, -1, "fraSolutionManager", -1, "", 30, 240, 2295, 315},
    {K::TextBox, "txtSolutionProcessing", -1, -1, "fraSolutionManager", -1, "", 0, 840, 2175, 285},
    {K::CommandButton, "cmdSolution", 0, 0, "fraSolutionManager", -1, "Record", 40, 600, 760, 300},
    {K::CommandButton, "cmdSolution", 1, 1, "fraSolutionManager", -1, "Update", 840, 600, 760, 300},
    {K::CommandButton, "cmdSolution", 2, 2, "fraSolutionManager", -1, "Apply", 1600, 600, 735, 300},

    {K::Frame, "fraSubsetManager", -1, -1, nullptr, -1, " Subset Manager ", 120, 1440, 2415, 5415},
    {K::TreeView, "tvwSubsetManager", -1, -1, "fraSubsetManager", -1, "", 120, 240, 2055, 4455},
    {K::CommandButton, "cmdUpdate", -1, -1, "fraSubsetManager", -1, "Update", 360, 5160, 1575, 300},
    {K::CommandButton, "cmdAutoUpdate", -1, -1, "fraSubsetManager", -1, "Auto update", 360, 5520, 1575, 300},
    {K::Line, "LnLine", 1, 1, "fraSubsetManager", -1, "", 2380, -120, 2380, 7320},

    {K::Frame, "fraProcessing", 0, 0, nullptr, -1, "", 2640, 0, 12495, 6855},
    {K::TabStrip, "sstProcessing", -1, -1, "fraProcessing(0)", -1, "", 120, 120, 11775, 6735},

    {K::Frame, "fraData", -1, -1, nullptr, -1, "", 120, 6960, 12975, 3975},
    {K::Grid, "DataNew", -1, -1, "fraData", -1, "", 240, 360, 12615, 1455},
    {K::TextBox, "TxtEdit", -1, -1, "fraData", -1, "", 2520, 1200, 1095, 375},
    {K::Line, "LnLine", 0, 0, "fraData", -1, "", 0, 0, 12960, 0},

    // --- tab 1: stereonet ---------------------------------------------------------------------
    {K::Frame, "fraStereonet", -1, -1, SST, T1, "Stereonet", 120, 360, 4095, 6615},
    {K::Label, "lblStereo", 0, 0, "fraStereonet", -1, "Selected Data", 120, 300, 1500, 255},
    {K::Label, "lblStereo", 1, 1, "fraStereonet", -1, "", 1680, 300, 1000, 255},
    {K::CheckBox, "chkRose", 2, 2, "fraStereonet", -1, "Display rose diagram as background", 120, 660, 3800, 255},
    {K::CheckBox, "chkRose", 5, 5, "fraStereonet", -1, "Display rose diagram of lineaments", 120, 960, 3800, 255},
    {K::CheckBox, "chkRose", 6, 6, "fraStereonet", -1, "Data color by Subset Group", 120, 1260, 3800, 255},
    {K::CheckBox, "chkRose", 7, 7, "fraStereonet", -1, "Data color by Frohlich type", 120, 1560, 3800, 255},
    {K::CheckBox, "chkWeighting", 1, 1, "fraStereonet", -1, "Weighting", 120, 1860, 3800, 255},
    {K::Frame, "FraRose", 5, 5, "fraStereonet", -1, "Rose parameters", 120, 2280, 3855, 1215},
    {K::Label, "lblRoses", 11, 11, "FraRose(5)", -1, "Max. frequency (planes) % :  ", 120, 300, 2700, 255},
    {K::TextBox, "txtRose", 6, 6, "FraRose(5)", -1, "", 2880, 300, 735, 285},
    {K::Label, "lblRoses", 12, 12, "FraRose(5)", -1, "Max. frequency (lineaments) %: ", 120, 720, 2700, 255},
    {K::TextBox, "txtRose", 7, 7, "FraRose(5)", -1, "", 2880, 720, 735, 285},
    {K::PictureBox, "pctStereonet", 0, 0, SST, T1, "", 4200, 720, 4935, 5415},
    {K::PictureBox, "pctStereonet", 1, 1, SST, T1, "", 10080, 360, 1335, 3015},
    {K::PictureBox, "pctStereonet", 2, 2, SST, T1, "", 10080, 3480, 1335, 3135},
    {K::Frame, "fraProcessing", 1, 1, SST, T1, "", 9960, 360, 100, 6615},
    {K::Line, "ProcessingVLine", 1, 1, "fraProcessing(1)", -1, "", 0, 0, 0, 6615},
    {K::ProgressBar, "pgbProgress", 1, 1, SST, T1, "", 4320, 420, 1575, 255},
    {K::Label, "lblCoord", 12, 12, SST, T1, " Coord.", 4320, 6720, 735, 195},
    {K::Label, "lblCoord", 13, 13, SST, T1, "", 5100, 6720, 1500, 195},
    {K::Label, "lblCoord", 14, 14, SST, T1, "Selected data:", 6640, 6720, 1150, 195},
    {K::Label, "lblCoord", 15, 15, SST, T1, "", 7840, 6720, 1595, 195},
    {K::Label, "lblDataDetail", 1, 1, SST, T1, "", 4320, 6510, 4800, 195},

    // --- tab 2: rose diagrams -----------------------------------------------------------------
    {K::Frame, "FraRose", 0, 0, SST, T2, "Rose orientation diagrams", 120, 360, 4095, 6615},
    {K::ComboBox, "cmbRosesView", -1, -1, "FraRose(0)", -1, "", 540, 600, 3480, 315},
    {K::Frame, "FraRose", 1, 1, "FraRose(0)", -1, "Apparent dip along a section plane", 120, 960, 3855, 1695},
    {K::Label, "lblRoses", 0, 0, "FraRose(1)", -1, "Dip angle", 120, 300, 1500, 255},
    {K::TextBox, "txtRosesPlaneSection", 0, 0, "FraRose(1)", -1, "90", 1680, 300, 615, 285},
    {K::HScrollBar, "hscPlaneSection", 0, 0, "FraRose(1)", -1, "", 2400, 300, 1335, 255},
    {K::Label, "lblRoses", 1, 1, "FraRose(1)", -1, "Strike direction", 120, 720, 1500, 255},
    {K::TextBox, "txtRosesPlaneSection", 1, 1, "FraRose(1)", -1, "0", 1680, 720, 615, 285},
    {K::HScrollBar, "hscPlaneSection", 1, 1, "FraRose(1)", -1, "", 2400, 720, 1335, 255},
    {K::CommandButton, "cmdRoses_Section", 0, 0, "FraRose(1)", -1, "Go", 120, 1200, 735, 315},
    {K::CommandButton, "cmdRoses_Section", 1, 1, "FraRose(1)", -1, "Adjust to dip-direction", 960, 1200, 2775, 315},
    {K::Frame, "FraRose", 2, 2, "FraRose(0)", -1, "Rose parameters", 120, 2760, 3855, 3735},
    {K::Frame, "FraRose", 3, 3, "FraRose(2)", -1, "Plot", 120, 240, 1815, 795},
    {K::OptionButton, "optRose", 0, 0, "FraRose(3)", -1, "Linear", 60, 240, 1695, 225},
    {K::OptionButton, "optRose", 1, 1, "FraRose(3)", -1, "Equal area", 60, 500, 1695, 225},
    {K::Frame, "FraRose", 4, 4, "FraRose(2)", -1, "Type", 1980, 240, 1815, 795},
    {K::OptionButton, "optRose", 2, 2, "FraRose(4)", -1, "Binned", 60, 240, 1695, 225},
    {K::OptionButton, "optRose", 3, 3, "FraRose(4)", -1, "Moving average", 60, 500, 1695, 225},
    {K::Label, "lblRoses", 2, 2, "FraRose(2)", -1, "Aperture", 120, 1140, 1500, 255},
    {K::TextBox, "txtRose", 0, 0, "FraRose(2)", -1, "", 1680, 1140, 735, 285},
    {K::VScrollBar, "vscRoseStep", 0, 0, "FraRose(2)", -1, "", 2460, 1140, 255, 285},
    {K::Label, "lblRoses", 3, 3, "FraRose(2)", -1, "Weighting factor", 120, 1500, 1500, 255},
    {K::TextBox, "txtRose", 1, 1, "FraRose(2)", -1, "", 1680, 1500, 735, 285},
    {K::VScrollBar, "vscRoseStep", 1, 1, "FraRose(2)", -1, "", 2460, 1500, 255, 285},
    {K::Label, "lblRoses", 4, 4, "FraRose(2)", -1, "Bin size", 120, 1860, 1500, 255},
    {K::TextBox, "txtRose", 4, 4, "FraRose(2)", -1, "2.5 / 5", 1680, 1860, 735, 285},
    {K::VScrollBar, "vscRoseStep", 4, 4, "FraRose(2)", -1, "", 2460, 1860, 255, 285},
    {K::CheckBox, "chkRose", 0, 0, "FraRose(2)", -1, "Frequency circles", 120, 2280, 1815, 255},
    {K::CheckBox, "chkRose", 1, 1, "FraRose(2)", -1, "Neighbour Weighting", 1980, 2280, 1845, 255},
    {K::CheckBox, "chkRose", 3, 3, "FraRose(2)", -1, "Rose by Subset", 120, 2580, 1815, 255},
    {K::CheckBox, "chkRose", 4, 4, "FraRose(2)", -1, "Order reverse", 1980, 2580, 1815, 255},
    {K::CheckBox, "chkWeighting", 2, 2, "FraRose(2)", -1, "Weighting", 120, 2880, 1155, 255},
    {K::CommandButton, "cmdRoses_Section", 2, 2, "FraRose(2)", -1, "Subset selection && color", 1380, 2850, 2415, 315},
    {K::Label, "lblRoses", 5, 5, "FraRose(2)", -1, "Selected Data", 120, 3240, 1500, 255},
    {K::Label, "lblRosesSelectedDataValue", -1, -1, "FraRose(2)", -1, "", 1680, 3240, 1000, 255},
    {K::PictureBox, "pctRose", 0, 0, SST, T2, "", 4320, 840, 1935, 1935},
    {K::PictureBox, "pctRose", 1, 1, SST, T2, "", 6480, 840, 1935, 1935},
    {K::PictureBox, "pctRose", 2, 2, SST, T2, "", 8640, 840, 1935, 1935},
    {K::PictureBox, "pctRose", 3, 3, SST, T2, "", 4320, 2880, 1935, 2055},
    {K::PictureBox, "pctRose", 4, 4, SST, T2, "", 6480, 2880, 1935, 2055},
    {K::PictureBox, "pctRose", 5, 5, SST, T2, "", 8640, 2880, 1935, 2055},
    {K::Frame, "fraProcessing", 2, 2, SST, T2, "", 10680, 360, 100, 6615},
    {K::Line, "ProcessingVLine", 2, 2, "fraProcessing(2)", -1, "", 0, 0, 0, 6615},
    {K::ProgressBar, "pgbProgress", 2, 2, SST, T2, "", 4320, 480, 1575, 255},
    {K::Label, "lblDataDetail", 2, 2, SST, T2, "", 4320, 6270, 6000, 195},
    // Rose steps 2, 3 and 5 (the lineament roses' bars): 2 and 5 beside the plane roses' aperture
    // and bin size, shown with them; the others hidden.
    {K::Label, "lblRoses", 6, 6, "FraRose(2)", -1, "", 0, 0, 0, 0},
    {K::TextBox, "txtRose", 2, 2, "FraRose(2)", -1, "", 2760, 1140, 735, 285},
    {K::VScrollBar, "vscRoseStep", 2, 2, "FraRose(2)", -1, "", 3540, 1140, 255, 285},
    {K::Label, "lblRoses", 7, 7, "FraRose(2)", -1, "", 0, 0, 0, 0},
    {K::TextBox, "txtRose", 3, 3, "FraRose(2)", -1, "", 0, 0, 0, 0},
    {K::VScrollBar, "vscRoseStep", 3, 3, "FraRose(2)", -1, "", 0, 0, 0, 0},
    {K::Label, "lblRoses", 8, 10, "FraRose(2)", -1, "", 0, 0, 0, 0},
    {K::TextBox, "txtRose", 5, 5, "FraRose(2)", -1, "5", 2760, 1860, 735, 285},
    {K::VScrollBar, "vscRoseStep", 5, 5, "FraRose(2)", -1, "", 3540, 1860, 255, 285},
    {K::OptionButton, "optRose", 4, 4, "FraRose(2)", -1, "Linear", 0, 0, 0, 0},
    {K::OptionButton, "optRose", 5, 5, "FraRose(2)", -1, "Equal area", 0, 0, 0, 0},
    {K::OptionButton, "optRose", 6, 6, "FraRose(2)", -1, "Binned", 0, 0, 0, 0},
    {K::OptionButton, "optRose", 7, 7, "FraRose(2)", -1, "Moving average", 0, 0, 0, 0},

    // --- tab 3: statistics --------------------------------------------------------------------
    {K::Frame, "fraStatistics", -1, -1, SST, T3,
     "Statistics of orientation data : distribution analysis and separation into subsets", 120, 480, 11175, 2295},
    {K::PictureBox, "pctStat", 0, 0, SST, T3, "", 120, 2820, 5535, 3975},
    {K::PictureBox, "pctStat", 1, 1, SST, T3, "", 5760, 2820, 5535, 3975},
    {K::ComboBox, "cmbStatSubsets", 0, 0, "fraStatistics", -1, "", 120, 300, 735, 315},
    {K::ComboBox, "cmbStatSubsets", 1, 1, "fraStatistics", -1, "", 5640, 300, 735, 315},
    {K::Label, "lblStatNucleus", 0, 0, "fraStatistics", -1, "Define Nucleus", 960, 330, 1335, 255},
    {K::Label, "lblStatNucleus", 1, 1, "fraStatistics", -1, "Define Nucleus", 6480, 330, 1335, 255},
    {K::CommandButton, "cmdStatSubsets", 0, 0, "fraStatistics", -1, "Assess Subset Id's", 2400, 300, 1575, 315},
    {K::CommandButton, "cmdStatSubsets", 1, 1, "fraStatistics", -1, "Assess Subset Id's", 7920, 300, 1575, 315},
    {K::TextBox, "txtStatResults", 0, 0, "fraStatistics", -1, "", 120, 720, 5415, 1215},
    {K::TextBox, "txtStatResults", 1, 1, "fraStatistics", -1, "", 5640, 720, 5415, 1215},
    {K::Label, "lblStatSelectedDataValue", 0, 0, "fraStatistics", -1, "", 4080, 330, 1335, 255},
    {K::Label, "lblStatSelectedDataValue", 1, 1, "fraStatistics", -1, "", 9600, 330, 735, 255},
    {K::Label, "lblStatSelectedDataValue", 2, 2, "fraStatistics", -1, "", 10380, 330, 735, 255},
    // The row under the two result texts: the pane switches on the left, the limiting angle with
    // its caption before its box on the right.
    {K::CheckBox, "chkStat", 0, 0, "fraStatistics", -1, "Plane from lines", 120, 1980, 1500, 225},
    {K::CheckBox, "chkStat", 1, 1, "fraStatistics", -1, "Lineaments", 1740, 1980, 1200, 225},
    {K::CheckBox, "chkWeighting", 3, 3, "fraStatistics", -1, "Weighting", 3060, 1980, 1200, 225},
    {K::Label, "lblStat", 2, 2, "fraStatistics", -1, "Lim. intersect. angle", 5280, 2010, 1935, 195},
    {K::TextBox, "txtStatLimitingConeAngle", 0, 0, "fraStatistics", -1, "30", 7260, 1965, 450, 255},
    {K::VScrollBar, "VscLimitConeAngle", 0, 0, "fraStatistics", -1, "", 7710, 1965, 240, 255},
    {K::CheckBox, "chkAutoLimitConeAngle", 0, 0, "fraStatistics", -1, "Mean cone angle ", 8070, 1980, 1650, 225},
    {K::ProgressBar, "pgbProgress", 3, 3, "fraStatistics", -1, "", 9780, 1995, 1275, 195},
    {K::Label, "lblCoord", 16, 16, SST, T3, " Coord.", 120, 6720, 735, 195},
    {K::Label, "lblCoord", 17, 17, SST, T3, "", 900, 6720, 1500, 195},
    {K::Label, "lblCoord", 18, 18, SST, T3, " Selected data:", 2440, 6720, 1150, 195},
    {K::Label, "lblCoord", 19, 19, SST, T3, "", 3640, 6720, 2600, 195},
    {K::Label, "lblDataDetail", 3, 3, SST, T3, "", 120, 6720, 6000, 195},

    // --- tab 4: P-B-T axes --------------------------------------------------------------------
    {K::Frame, "fraPBT", 0, 0, SST, T4, " P B T kinematic axes method", 120, 360, 4095, 6615},
    // The P-B-T panel's values: placed by kPBTPanel below.
    {K::Label, "lblPBTValue", 0, 26, "fraPBT(0)", -1, "", P, P, P, P},
    {K::Label, "lblPBTValue", 31, 39, "fraPBT(0)", -1, "", P, P, P, P},
    {K::Frame, "fraPBT", 1, 1, "fraPBT(0)", -1, "Data Separation", 60, 4560, 3975, 1935},
    {K::CommandButton, "CmdPbt", 0, 0, "fraPBT(1)", -1, "Auto Reject", 120, 240, 1215, 300},
    {K::CommandButton, "CmdPbt", 1, 1, "fraPBT(1)", -1, "Previous", 1380, 240, 1215, 300},
    {K::CommandButton, "CmdPbt", 2, 2, "fraPBT(1)", -1, "Next", 2640, 240, 1215, 300},
    {K::TextBox, "TxtPBT", 0, 0, "fraPBT(1)", -1, "1", 120, 600, 615, 285},
    {K::VScrollBar, "VScPBT", -1, -1, "fraPBT(1)", -1, "", 780, 600, 255, 285},
    {K::CheckBox, "chkSmoothing", 7, 7, "fraPBT(1)", -1, "1 by 1", 1140, 630, 1000, 225},
    {K::TextBox, "TxtPBT", 1, 1, "fraPBT(1)", -1, "-1", 2640, 600, 735, 285},
    {K::Label, "lblPBTValue", 27, 30, "fraPBT(1)", -1, "", P, P, P, P},
    {K::PictureBox, "pctPBT", 0, 0, SST, T4, "", 4320, 2640, 5055, 3735},
    {K::PictureBox, "pctPBT", 4, 4, SST, T4, "", 4320, 840, 1695, 1695},
    {K::Frame, "fraProcessing", 4, 4, SST, T4, "Kinematic axes", 9480, 360, 2175, 6615},
    {K::Line, "ProcessingVLine", 4, 4, "fraProcessing(4)", -1, "", 0, 0, 0, 6615},
    {K::PictureBox, "pctPBT", 1, 1, "fraProcessing(4)", -1, "", 120, 360, 1935, 1815},
    {K::PictureBox, "pctPBT", 2, 2, "fraProcessing(4)", -1, "", 120, 2280, 1935, 1935},
    {K::PictureBox, "pctPBT", 3, 3, "fraProcessing(4)", -1, "", 120, 4320, 1935, 2055},
    {K::CommandButton, "cmdPBTMode", -1, -1, SST, T4, "Separation Mode", 4320, 360, 1455, 315},
    {K::ProgressBar, "pgbProgress", 4, 4, SST, T4, "", 6100, 6540, 1575, 195},
    {K::TextBox, "txtPBTLimAngle", -1, -1, SST, T4, "Limit. cone angle", 4320, 6420, 1515, 255},
    {K::TextBox, "txtStatLimitingConeAngle", 1, 1, SST, T4, "30", 5880, 6450, 375, 285},
    {K::VScrollBar, "VscLimitConeAngle", 1, 1, SST, T4, "", 6240, 6450, 300, 280},
    {K::CheckBox, "chkAutoLimitConeAngle", 1, 1, SST, T4, "Use mean cone angle", 6600, 6500, 2640, 210},
    {K::TextBox, "txtStatResults", 2, 2, SST, T4, "", 4320, 1200, 4095, 1455},
    {K::Label, "lblPBTan", 32, 32, SST, T4, "p axis", 5880, 360, 1455, 375},
    {K::ComboBox, "cmbStatSubsets", 2, 2, SST, T4, "", 7440, 360, 735, 315},
    {K::CommandButton, "cmdStatSubsets", 2, 2, SST, T4, "Assess Subsets", 8220, 360, 1215, 315},
    {K::Label, "lblCoord", 20, 20, SST, T4, " Coord.", 4320, 6720, 735, 195},
    {K::Label, "lblCoord", 21, 21, SST, T4, "", 5100, 6720, 1500, 195},
    {K::Label, "lblCoord", 22, 22, SST, T4, " Selected data:", 6640, 6720, 1150, 195},
    {K::Label, "lblCoord", 23, 23, SST, T4, "", 7840, 6720, 1595, 195},
    {K::Label, "lblDataDetail", 4, 4, SST, T4, "", 4320, 6030, 4800, 195},

    // --- tab 5: right dihedron ----------------------------------------------------------------
    {K::Frame, "fraDiederResults", -1, -1, SST, T5, " Right Dihedron Method", 120, 360, 4095, 6615},
    // The counts head the panel, each after its title; the results below take the free slots.
    {K::Label, "lblDieder", 0, 0, "fraDiederResults", -1, "Data Selected", 120, 300, 1095, 195},
    {K::Label, "lblDiederSelectedDataValue", -1, -1, "fraDiederResults", -1, "0", 1245, 300, 615, 195},
    {K::Label, "lblDieder", 1, 1, "fraDiederResults", -1, "Valid", 1905, 300, 480, 195},
    {K::Label, "lblDiederValidDataValue", -1, -1, "fraDiederResults", -1, "0", 2415, 300, 615, 195},
    // The results below the counts: placed by kDiederPanel below.
    {K::Label, "lblRawSigma", 1, 3, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblCV", 1, 3, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblOrthogSigma", 1, 3, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblNbrPoints", 1, 1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblNbrPoints", 3, 3, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblCA", 1, 1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblCA", 3, 3, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederRvalue", -1, -1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederRPrimeValue", 0, 1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederStressTensorType", -1, -1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederCDmean", -1, -1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederCDSD", -1, -1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederCDmax", -1, -1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederWSMRegimeValue", -1, -1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederSHmaxValue", 0, 1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederShminValue", -1, -1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederQRValue", 1, 1, "fraDiederResults", -1, "", P, P, P, P},
    {K::Label, "lblDiederQRValue", 2, 2, "fraDiederResults", -1, "CLw", P, P, P, P},
    {K::Label, "lblDiederQRValue", 3, 3, "fraDiederResults", -1, "DTw", P, P, P, P},
    {K::Label, "lblDiederQRValue", 4, 4, "fraDiederResults", -1, "QRw", P, P, P, P},
    {K::Label, "lblDiederQRValue", 5, 5, "fraDiederResults", -1, "Plen", P, P, P, P},
    {K::Label, "lblDiederQRValue", 6, 6, "fraDiederResults", -1, "Slen", P, P, P, P},
    {K::Label, "lblDiederQRValue", 7, 7, "fraDiederResults", -1, "QRt", P, P, P, P},
    {K::Label, "lblDiederUncValue", 1, 15, "fraDiederResults", -1, "", P, P, P, P},
    {K::Frame, "fraDiederDataOptimSep", -1, -1, "fraDiederResults", -1, "Data Separation && Dieder processing", 60, 4380,
     3975, 1815},
    {K::CommandButton, "cmdDiederAutomaticSeparation", -1, -1, "fraDiederDataOptimSep", -1, "Auto Reject", 120, 210, 1215,
     300},
    {K::CommandButton, "cmdDiederPreviousSeparation", -1, -1, "fraDiederDataOptimSep", -1, "Previous", 1380, 210, 1215,
     300},
    {K::CommandButton, "cmdDiederNextSeparation", -1, -1, "fraDiederDataOptimSep", -1, "Next", 2640, 210, 1215, 300},
    {K::TextBox, "txtCDTreshold", -1, -1, "fraDiederDataOptimSep", -1, "", 120, 540, 615, 285},
    {K::VScrollBar, "vscCDTreshold", -1, -1, "fraDiederDataOptimSep", -1, "", 780, 540, 255, 285},
    {K::CheckBox, "chkSmoothing", 5, 5, "fraDiederDataOptimSep", -1, "1 by 1", 1140, 570, 1000, 225},
    // Below the commands: the threshold, the two counts and the subset sizes, each after its title.
    {K::Label, "lblDieder", 25, 25, "fraDiederDataOptimSep", -1, "Final subset", 2220, 585, 900, 195},
    {K::Label, "lblDiederDataAfterSeparationValue", -1, -1, "fraDiederDataOptimSep", -1, "0", 3180, 585, 555, 195},
    {K::Label, "lblDieder", 18, 18, "fraDiederDataOptimSep", -1, "Threshold for rejecting data", 120, 855, 3735, 195},
    {K::Label, "lblDieder", 19, 19, "fraDiederDataOptimSep", -1, "Mean C.D. +", 120, 1065, 960, 195},
    {K::Label, "lblDieder", 20, 20, "fraDiederDataOptimSep", -1, "\xcf\x83 = ", 1080, 1065, 300, 195},
    {K::Label, "lblDiederTresholdValue", -1, -1, "fraDiederDataOptimSep", -1, "", 1440, 1065, 735, 195},
    {K::Label, "lblDieder", 21, 21, "fraDiederDataOptimSep", -1, " Compatible", 120, 1275, 900, 195},
    {K::Label, "lblDiederCompatibleData", -1, -1, "fraDiederDataOptimSep", -1, "", 1080, 1275, 495, 195},
    {K::Label, "lblDieder", 22, 22, "fraDiederDataOptimSep", -1, "Non compatible", 1785, 1275, 1200, 195},
    {K::Label, "lblDiederNonCompatibleData", -1, -1, "fraDiederDataOptimSep", -1, "", 3000, 1275, 495, 195},
    {K::Label, "lblDieder", 23, 23, "fraDiederDataOptimSep", -1, "Initial subset", 120, 1530, 975, 195},
    {K::TextBox, "txtDiederDataInitialSubsetValue", -1, -1, "fraDiederDataOptimSep", -1, "-1", 1140, 1485, 615, 285},
    {K::Label, "lblDieder", 24, 24, "fraDiederDataOptimSep", -1, "Used data", 1860, 1530, 855, 195},
    {K::Label, "lblDiederUsedDataRatio", -1, -1, "fraDiederDataOptimSep", -1, "0", 2760, 1530, 735, 195},
    {K::PictureBox, "pctDiederStereonet", 0, 0, SST, T5, "", 4320, 720, 4695, 5415},
    {K::PictureBox, "pctDiederStereonet", 1, 1, SST, T5, "", 4320, 960, 1695, 1695},
    {K::Frame, "fraProcessing", 5, 5, SST, T5, "Click a datum", 9480, 360, 2145, 6615},
    {K::Line, "ProcessingVLine", 5, 5, "fraProcessing(5)", -1, "", 0, 0, 0, 6615},
    {K::PictureBox, "pctDiederSelNet", 0, 0, "fraProcessing(5)", -1, "", 120, 840, 1935, 1935},
    {K::PictureBox, "pctDiederSelNet", 1, 1, "fraProcessing(5)", -1, "", 120, 3360, 1935, 1935},
    {K::ProgressBar, "pgbProgress", 5, 5, SST, T5, "", 6120, 420, 1575, 195},
    {K::Label, "lblCoord", 4, 4, SST, T5, " Coord.", 4320, 6720, 735, 195},
    {K::Label, "lblCoord", 5, 5, SST, T5, "", 5100, 6720, 1500, 195},
    {K::Label, "lblCoord", 6, 6, SST, T5, " Selected data:", 6640, 6720, 1150, 195},
    {K::Label, "lblCoord", 7, 7, SST, T5, "", 7840, 6720, 1595, 195},
    {K::Label, "lblDataDetail", 5, 5, SST, T5, "", 4320, 6510, 4800, 195},

    // --- tab 6: rotational optimisation -------------------------------------------------------
    {K::Frame, "fraRotationalOptimisation", -1, -1, SST, T6, "Rotational Optimization method", 120, 360, 4095, 6615},
    {K::CheckBox, "chkSymmetry", -1, -1, "fraRotationalOptimisation", -1, "VS", 3360, 0, 615, 225},
    {K::Frame, "fraStressTensorParameters", -1, -1, "fraRotationalOptimisation", -1, "Stress tensor", 60, 240, 3975,
     1695},
    {K::CommandButton, "cmdSigmaOptimize", 0, 0, "fraStressTensorParameters", -1, "Optimize", 120, 240, 855, 255},
    // One row per axis: its optimise button, orientation, magnitude, rotation bar and angle;
    // then R' and R. Each box is wide enough for its longest value ("00/000", "100", "0.50", "-90").
    {K::CommandButton, "cmdSigmaOptimize", 1, 1, "fraStressTensorParameters", -1, "\xcf\x83" "1", 90, 555, 345, 225},
    {K::CommandButton, "cmdSigmaOptimize", 2, 2, "fraStressTensorParameters", -1, "\xcf\x83" "2", 90, 825, 345, 225},
    {K::CommandButton, "cmdSigmaOptimize", 3, 3, "fraStressTensorParameters", -1, "\xcf\x83" "3", 90, 1095, 345, 225},
    {K::CommandButton, "cmdSigmaOptimize", 4, 4, "fraStressTensorParameters", -1, "R'", 90, 1365, 345, 225},
    {K::TextBox, "txtShearSigmaOrient", 1, 1, "fraStressTensorParameters", -1, "", 480, 555, 645, 225},
    {K::TextBox, "txtShearSigmaOrient", 2, 2, "fraStressTensorParameters", -1, "", 480, 825, 645, 225},
    {K::TextBox, "txtShearSigmaOrient", 3, 3, "fraStressTensorParameters", -1, "", 480, 1095, 645, 225},
    {K::TextBox, "txtShearSigmaMag", 1, 1, "fraStressTensorParameters", -1, "", 1170, 555, 405, 225},
    {K::TextBox, "txtShearSigmaMag", 2, 2, "fraStressTensorParameters", -1, "", 1170, 825, 405, 225},
    {K::TextBox, "txtShearSigmaMag", 3, 3, "fraStressTensorParameters", -1, "", 1170, 1095, 405, 225},
    {K::HScrollBar, "hscShearAxisRotationAngle", 1, 1, "fraStressTensorParameters", -1, "", 1620, 570, 900, 195},
    {K::HScrollBar, "hscShearAxisRotationAngle", 2, 2, "fraStressTensorParameters", -1, "", 1620, 840, 900, 195},
    {K::HScrollBar, "hscShearAxisRotationAngle", 3, 3, "fraStressTensorParameters", -1, "", 1620, 1110, 900, 195},
    {K::TextBox, "txtShearSigmaRotAngle", 1, 1, "fraStressTensorParameters", -1, "", 2565, 555, 405, 225},
    {K::TextBox, "txtShearSigmaRotAngle", 2, 2, "fraStressTensorParameters", -1, "", 2565, 825, 405, 225},
    {K::TextBox, "txtShearSigmaRotAngle", 3, 3, "fraStressTensorParameters", -1, "", 2565, 1095, 405, 225},
    {K::HScrollBar, "hscShearRPrime", -1, -1, "fraStressTensorParameters", -1, "", 480, 1380, 645, 195},
    {K::TextBox, "txtShearRPrimeValue", -1, -1, "fraStressTensorParameters", -1, "", 1170, 1365, 450, 225},
    {K::HScrollBar, "hscShearR", -1, -1, "fraStressTensorParameters", -1, "", 1665, 1380, 855, 195},
    {K::TextBox, "txtShearRvalue", -1, -1, "fraStressTensorParameters", -1, "", 2565, 1365, 450, 225},
    // Phi under the tensor commands (its twin and the friction and cohesion bars are the Mohr tab's).
    {K::HScrollBar, "hscShearPhi", 0, 0, "fraStressTensorParameters", -1, "", 3240, 1140, 615, 195},
    {K::TextBox, "txtShearPhiValue", 0, 0, "fraStressTensorParameters", -1, "", 3240, 1365, 615, 225},
    // The tensor commands in a column at the frame's right edge.
    {K::CommandButton, "cmdRotOptim_ApplyTensor", -1, -1, "fraStressTensorParameters", -1, "Apply", 3240, 240, 615, 255},
    {K::CommandButton, "cmdRotOptim_LoadTensor", -1, -1, "fraStressTensorParameters", -1, "Load", 3240, 540, 615, 255},
    {K::CommandButton, "cmdRotOptim_MarkTensor", -1, -1, "fraStressTensorParameters", -1, "Mark", 3240, 840, 615, 255},
    // The optimisation panel's labels: placed by kOptimisationPanel below.
    {K::Label, "lblShear", 0, 63, "fraRotationalOptimisation", -1, "", P, P, P, P},
    {K::Frame, "fraShearDataOptimSep", 0, 0, "fraRotationalOptimisation", -1, "Data Separation", 60, 3960, 3975, 1815},
    {K::Label, "lblShearAlpha", 0, 5, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearQRValue", 1, 7, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearSHmaxValue", 0, 1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearShminValue", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearWSMRegimeValue", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearSelectedDataValue", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearValidDataValue", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::ComboBox, "cmbAutoOptimMode", -1, -1, "fraShearDataOptimSep(0)", -1, "", 120, 240, 2085, 315},
    {K::TextBox, "txtShear", 0, 0, "fraShearDataOptimSep(0)", -1, "-1", 2250, 240, 645, 285},
    {K::CommandButton, "cmdShearSeparate", -1, -1, "fraShearDataOptimSep(0)", -1, "Reject", 120, 600, 1215, 300},
    {K::CommandButton, "cmdShearPreviousSeparation", 0, 0, "fraShearDataOptimSep(0)", -1, "Previous", 1380, 600, 1215,
     300},
    {K::CommandButton, "cmdShearNextSeparation", 0, 0, "fraShearDataOptimSep(0)", -1, "Next", 2640, 600, 1215, 300},
    {K::TextBox, "txtFunctionStep", 0, 0, "fraShearDataOptimSep(0)", -1, "", 120, 960, 615, 285},
    {K::VScrollBar, "vscFunctionStep", 0, 0, "fraShearDataOptimSep(0)", -1, "", 780, 960, 255, 285},
    {K::CheckBox, "chkSmoothing", 6, 6, "fraShearDataOptimSep(0)", -1, "1 by 1", 1140, 990, 1000, 225},
    {K::Label, "lblFunctionTreshold", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearCompatibleData", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearNonCompatibleData", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearUsedDataRatio", 0, 1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    {K::Label, "lblShearDataAfterSeparationValue", -1, -1, "fraShearDataOptimSep(0)", -1, "", P, P, P, P},
    // Low in the frame: on a tab too short for its rows, the "Top" button in its caption row
    // lifts it over the separation frame (the layout places it).
    {K::Frame, "fraUncertainties", -1, -1, "fraRotationalOptimisation", -1, "Uncertainties", 60, 5760, 3975, 1785},
    {K::Label, "lblShearUncValue", 0, 10, "fraUncertainties", -1, "", P, P, P, P},
    {K::Label, "lblShearUncValue", 12, 18, "fraUncertainties", -1, "", P, P, P, P},
    {K::Label, "lblShearUncValue", 20, 20, "fraUncertainties", -1, "", P, P, P, P},
    {K::CommandButton, "cmdSigmaOptimize", 5, 5, "fraUncertainties", -1, "Top", 3135, 0, 750, 225},
    {K::PictureBox, "pctShearStereonet", 0, 0, SST, T6, "", 4320, 720, 4695, 5415},
    {K::PictureBox, "pctShearStereonet", 1, 1, SST, T6, "", 4320, 960, 1695, 1695},
    {K::Frame, "fraProcessing", 6, 6, SST, T6, "Stability", 9480, 360, 2145, 6615},
    {K::Line, "ProcessingVLine", 6, 6, "fraProcessing(6)", -1, "", 0, 0, 0, 6615},
    {K::CommandButton, "cmdShearRegressionCurvesUpdate", 0, 0, "fraProcessing(6)", -1, "Uncertainties", 120, 240, 1815,
     255},
    {K::PictureBox, "pctRegression", 0, 4, "fraProcessing(6)", -1, "", A, A, A, A},
    {K::CheckBox, "chkSmoothing", 0, 0, SST, T6, "TsN", 6120, 360, 700, 255},
    {K::CheckBox, "chkSmoothing", 2, 2, SST, T6, "TdN", 6840, 360, 700, 255},
    {K::CheckBox, "chkRose", 10, 10, SST, T6, "Sub", 7560, 360, 765, 255},
    {K::CheckBox, "chkRose", 13, 13, SST, T6, "Fro", 8400, 360, 650, 255},
    {K::CommandButton, "cmdShearRegressionCurvesUpdate", 1, 1, SST, T6, "Uncertainties", 6120, 6510, 1600, 255},
    {K::ProgressBar, "pgbProgress", 6, 6, SST, T6, "", 4320, 420, 1575, 195},
    {K::ProgressBar, "pgbProgress", 7, 7, SST, T6, "", 6000, 420, 1575, 195},
    {K::Label, "lblCoord", 0, 0, SST, T6, " Coord.", 4320, 6720, 735, 195},
    {K::Label, "lblCoord", 1, 1, SST, T6, "", 5100, 6720, 1500, 195},
    {K::Label, "lblCoord", 2, 2, SST, T6, " Selected data:", 6640, 6720, 1150, 195},
    {K::Label, "lblCoord", 3, 3, SST, T6, "", 7840, 6720, 1595, 195},
    {K::Label, "lblDataDetail", 6, 6, SST, T6, "", 4320, 6045, 4800, 195},

    // --- tab 7: stability curves --------------------------------------------------------------
    {K::Frame, "fraOptimisation", -1, -1, SST, T7, "Stability curves && analysis", 120, 360, 4095, 6615},
    {K::ListBox, "lstOptimResults", -1, -1, "fraOptimisation", -1, "", 120, 720, 3855, 4935},
    {K::CommandButton, "cmdRegressionApplyTensor", -1, -1, "fraOptimisation", -1, "ApplyTensor", 120, 5880, 1815, 315},
    // Shown while no curves are drawn: the tab computes them on arrival once the optimisation has
    // a result; before that the data must be ticked, or the command on the optimisation tab pressed.
    {K::Label, "lblStabilityHint", -1, -1, "fraOptimisation", -1,
     "No curves yet: tick data in the subset tree, or press \"Uncertainties\" on the R. Optim. tab.", 120, 270,
     3855, 390},
    {K::Frame, "fraProcessing", 7, 7, SST, T7, "", 9480, 360, 100, 6615},
    {K::Line, "ProcessingVLine", 7, 7, "fraProcessing(7)", -1, "", 0, 0, 0, 6615},
    {K::PictureBox, "pctRegressionCurve", 0, 0, SST, T7, "", 4320, 480, 2475, 1815},
    {K::PictureBox, "pctRegressionCurve", 1, 1, SST, T7, "", 6915, 480, 2475, 1815},
    {K::PictureBox, "pctRegressionCurve", 2, 2, SST, T7, "", 4320, 2415, 2475, 1815},
    {K::PictureBox, "pctRegressionCurve", 3, 3, SST, T7, "", 6915, 2415, 2475, 1815},
    {K::ProgressBar, "pgbProgress", 8, 8, SST, T7, "", 4320, 4440, 1575, 195},
    {K::Label, "lblDataDetail", 9, 9, SST, T7, "", 4320, 6480, 4800, 195},

    // --- tab 8: Mohr circle -------------------------------------------------------------------
    {K::Frame, "fraMohr", -1, -1, SST, T8, "Mohr diagram for resolved stress", 120, 360, 4095, 6615},
    {K::ComboBox, "cboFct", 0, 0, "fraStressTensorParameters", -1, "", 1035, 240, 2085, 255},
    {K::ComboBox, "cboFct", 1, 1, "fraMohr", -1, "", 120, 300, 3855, 315},
    // The frame's controls, a row each under the function list, each with its caption (lblMohr
    // the captions beside the bars and counts): the optimisation of the whole tensor, of the
    // rotations about each axis and of R; Phi, the friction angle and the cohesion; the data
    // counts; the separation's commands; the weighting of each method.
    {K::Label, "lblMohr", 0, 0, "fraMohr", -1, "Optimise tensor:", 120, 720, 3855, 195},
    {K::CommandButton, "cmdSigmaOptimize", 6, 6, "fraMohr", -1, "All", 120, 960, 720, 300},
    {K::CommandButton, "cmdSigmaOptimize", 7, 7, "fraMohr", -1, "\xcf\x83" "1", 900, 960, 600, 300},
    {K::CommandButton, "cmdSigmaOptimize", 8, 8, "fraMohr", -1, "\xcf\x83" "2", 1560, 960, 600, 300},
    {K::CommandButton, "cmdSigmaOptimize", 9, 9, "fraMohr", -1, "\xcf\x83" "3", 2220, 960, 600, 300},
    {K::CommandButton, "cmdSigmaOptimize", 10, 10, "fraMohr", -1, "R", 2880, 960, 600, 300},
    {K::Label, "lblMohr", 1, 1, "fraMohr", -1, "Phi", 120, 1440, 1260, 195},
    {K::HScrollBar, "hscShearPhi", 1, 1, "fraMohr", -1, "", 1440, 1440, 1620, 225},
    {K::TextBox, "txtShearPhiValue", 1, 1, "fraMohr", -1, "", 3120, 1425, 735, 255},
    {K::Label, "lblMohr", 2, 2, "fraMohr", -1, "Friction angle", 120, 1800, 1260, 195},
    {K::HScrollBar, "hscShearPhi", 2, 2, "fraMohr", -1, "", 1440, 1800, 1620, 225},
    {K::TextBox, "txtShear", 1, 1, "fraMohr", -1, "16.7", 3120, 1785, 735, 255},
    {K::Label, "lblMohr", 3, 3, "fraMohr", -1, "Cohesion", 120, 2160, 1260, 195},
    {K::HScrollBar, "hscShearPhi", 3, 3, "fraMohr", -1, "", 1440, 2160, 1620, 225},
    {K::TextBox, "txtShear", 2, 2, "fraMohr", -1, "0", 3120, 2145, 735, 255},
    {K::Label, "lblMohr", 4, 4, "fraMohr", -1, "Data", 120, 2520, 1260, 195},
    {K::Label, "lblMohrSelectedDataValue", -1, -1, "fraMohr", -1, "", 1440, 2520, 735, 195},
    {K::Label, "lblMohr", 5, 5, "fraMohr", -1, "Initial", 2280, 2520, 780, 195},
    {K::Label, "lblMohrInitialDataValue", -1, -1, "fraMohr", -1, "", 3120, 2520, 735, 195},
    {K::Label, "lblMohr", 6, 6, "fraMohr", -1, "Data separation:", 120, 2880, 3855, 195},
    {K::CommandButton, "cmdSigmaOptimize", 11, 11, "fraMohr", -1, "Optimize", 120, 3120, 1155, 300},
    {K::CommandButton, "cmdShearPreviousSeparation", 1, 1, "fraMohr", -1, "Previous", 1335, 3120, 1155, 300},
    {K::CommandButton, "cmdShearNextSeparation", 1, 1, "fraMohr", -1, "Next", 2550, 3120, 1155, 300},
    {K::CheckBox, "chkWeighting", 6, 6, "fraMohr", -1, "Weighting (R. Optim. && Mohr)", 120, 3600, 3735, 255},
    {K::CheckBox, "chkWeighting", 4, 4, "fraMohr", -1, "Weighting (P B T)", 120, 3900, 3735, 255},
    {K::CheckBox, "chkWeighting", 5, 5, "fraMohr", -1, "Weighting (R. Dihedra)", 120, 4200, 3735, 255},
    // The colour switches of the P-B-T and right dihedron tabs, twins of this tab's "SG" and
    // "Fro" beside the diagram: created for the mirroring, not shown here.
    {K::CheckBox, "chkRose", 8, 9, "fraMohr", -1, "", 0, 0, 0, 0},
    {K::CheckBox, "chkRose", 11, 12, "fraMohr", -1, "", 0, 0, 0, 0},
    {K::PictureBox, "pctMohr", -1, -1, SST, T8, "", 4320, 960, 5055, 5655},
    // The tendency switches and the extra "Uncertainties" button of the Mohr tab, twins of the
    // optimisation tab's; the layout moves them with the room beside the diagram.
    {K::CheckBox, "chkSmoothing", 1, 1, SST, T8, "TsN", 6000, 360, 700, 255},
    {K::CheckBox, "chkSmoothing", 3, 3, SST, T8, "TdN", 6000, 600, 700, 255},
    {K::CheckBox, "chkRose", 14, 14, SST, T8, "SG", 6720, 360, 765, 255},
    {K::CheckBox, "chkRose", 15, 15, SST, T8, "Fro", 6720, 600, 650, 255},
    {K::CommandButton, "cmdShearRegressionCurvesUpdate", 2, 2, SST, T8, "Uncertainties", 7560, 360, 1600, 255},
    {K::Frame, "fraProcessing", 8, 8, SST, T8, "Stereogram", 9480, 360, 1185, 6615},
    {K::Line, "ProcessingVLine", 8, 8, "fraProcessing(8)", -1, "", 0, 0, 0, 6615},
    {K::PictureBox, "pctShearStereonet", 2, 2, "fraProcessing(8)", -1, "", 120, 1920, 945, 2655},
    {K::Label, "lblCoord", 8, 8, SST, T8, " Coord.", 4320, 6720, 735, 195},
    {K::Label, "lblCoord", 9, 9, SST, T8, "", 5100, 6720, 1500, 195},
    {K::Label, "lblCoord", 10, 10, SST, T8, "Data:", 6640, 6720, 1630, 195},
    {K::Label, "lblCoord", 11, 11, SST, T8, "", 8320, 6720, 1115, 195},
    {K::Label, "lblDataDetail", 7, 7, SST, T8, "", 4320, 6480, 5055, 195},

    // --- tab 9: rotations ---------------------------------------------------------------------
    {K::PictureBox, "PctRotation", 0, 0, SST, T9, "", 120, 720, 4215, 4215},
    {K::PictureBox, "PctRotation", 1, 1, SST, T9, "", 6600, 720, 4215, 4215},
    {K::PictureBox, "PctRotation", 2, 2, SST, T9, "", 120, 840, 1335, 1335},
    {K::PictureBox, "PctRotation", 3, 3, SST, T9, "", 6600, 840, 1335, 1335},
    {K::Frame, "fraRotation", 0, 0, SST, T9, "Rotation 1", 4440, 620, 2055, 2055},
    {K::TextBox, "txtRotationAxis", 0, 0, "fraRotation(0)", -1, "00/000", 960, 300, 975, 285},
    {K::TextBox, "txtRotationAngle", 0, 0, "fraRotation(0)", -1, "0", 960, 720, 615, 285},
    {K::HScrollBar, "hscRotationAngle", 0, 0, "fraRotation(0)", -1, "", 120, 1140, 1815, 255},
    {K::Label, "lblRotationCaption", 0, 0, "fraRotation(0)", -1, "Axis", 120, 330, 795, 255},
    {K::Label, "lblRotationCaption", 1, 1, "fraRotation(0)", -1, "Angle", 120, 750, 795, 255},
    {K::Label, "lblRotationCaption", 2, 2, "fraRotation(0)", -1, "Plane", 120, 1500, 795, 255},
    {K::Label, "lblRotation", 6, 6, "fraRotation(0)", -1, "Rotated", 120, 1800, 795, 195},
    {K::Label, "lblRotation", 7, 7, "fraRotation(0)", -1, "", 960, 1800, 975, 195},
    {K::TextBox, "txtRotationAxis", 2, 2, "fraRotation(0)", -1, "00/000", 960, 1500, 975, 285},
    {K::Frame, "fraRotation", 1, 1, SST, T9, "Rotation 2", 4440, 2760, 2055, 2055},
    {K::TextBox, "txtRotationAxis", 1, 1, "fraRotation(1)", -1, "00/000", 960, 300, 975, 285},
    {K::TextBox, "txtRotationAngle", 1, 1, "fraRotation(1)", -1, "0", 960, 720, 615, 285},
    {K::HScrollBar, "hscRotationAngle", 1, 1, "fraRotation(1)", -1, "", 120, 1140, 1815, 255},
    {K::Label, "lblRotationCaption", 3, 3, "fraRotation(1)", -1, "Axis", 120, 330, 795, 255},
    {K::Label, "lblRotationCaption", 4, 4, "fraRotation(1)", -1, "Angle", 120, 750, 795, 255},
    {K::Label, "lblRotation", 12, 12, "fraRotation(1)", -1, "Original", 120, 1500, 795, 195},
    {K::Label, "lblRotation", 13, 13, "fraRotation(1)", -1, "", 960, 1500, 975, 195},
    {K::Label, "lblRotation", 11, 11, "fraRotation(1)", -1, "Rotated", 120, 1800, 795, 195},
    {K::Label, "lblRotation", 14, 14, "fraRotation(1)", -1, "", 960, 1800, 975, 195},
    {K::Label, "lblRotation", 0, 0, SST, T9, "Selected Data", 120, 420, 1095, 195},
    {K::Label, "lblRotation", 1, 1, SST, T9, "", 1260, 420, 600, 195},
    // Unused places of the array.
    {K::Label, "lblRotation", 2, 5, SST, T9, "", 0, 0, 0, 0},
    {K::Label, "lblRotation", 8, 10, SST, T9, "", 0, 0, 0, 0},
    // The rotated tensor, one row under the nets (placed by the layout).
    {K::Label, "lblRotation", 15, 15, SST, T9, "Rotated tensor", 120, 5640, 1200, 195},
    {K::Label, "lblRotation", 16, 16, SST, T9, "\xcf\x83" "1", 1380, 5640, 600, 195},
    {K::Label, "lblRotation", 17, 17, SST, T9, "", 1980, 5640, 700, 195},
    {K::Label, "lblRotation", 18, 18, SST, T9, "\xcf\x83" "2", 2680, 5640, 600, 195},
    {K::Label, "lblRotation", 19, 19, SST, T9, "", 3280, 5640, 700, 195},
    {K::Label, "lblRotation", 20, 20, SST, T9, "\xcf\x83" "3", 3980, 5640, 600, 195},
    {K::Label, "lblRotation", 21, 21, SST, T9, "", 4580, 5640, 700, 195},
    {K::Label, "lblRotation", 22, 22, SST, T9, "R'", 5280, 5640, 600, 195},
    {K::Label, "lblRotation", 23, 23, SST, T9, "", 5880, 5640, 700, 195},
    {K::Label, "lblRotation", 24, 24, SST, T9, "SHmax", 6580, 5640, 600, 195},
    {K::Label, "lblRotation", 25, 25, SST, T9, "", 7180, 5640, 700, 195},
    {K::Label, "lblRotation", 26, 26, SST, T9, "Shmin", 7880, 5640, 600, 195},
    {K::Label, "lblRotation", 27, 27, SST, T9, "", 8480, 5640, 700, 195},
    {K::Label, "lblRotation", 28, 28, SST, T9, "Reg.", 9180, 5640, 600, 195},
    {K::Label, "lblRotation", 29, 29, SST, T9, "", 9780, 5640, 700, 195},
    {K::CheckBox, "chkRose", 17, 17, SST, T9, "Subset color", 4680, 4800, 1695, 195},
    {K::CheckBox, "chkRose", 16, 16, SST, T9, "Frohlich color", 4680, 5040, 1695, 195},
    {K::Frame, "fraProcessing", 9, 9, SST, T9, "", 10800, 600, 100, 6375},
    {K::Line, "ProcessingVLine", 9, 9, "fraProcessing(9)", -1, "", 0, 0, 0, 6375},
    {K::ProgressBar, "pgbProgress", 9, 9, SST, T9, "", 4440, 420, 1575, 195},
    {K::Label, "lblCoord", 24, 24, SST, T9, " Coord.", 120, 5160, 600, 195},
    {K::Label, "lblCoord", 25, 25, SST, T9, "", 780, 5160, 1100, 195},
    {K::Label, "lblCoord", 26, 26, SST, T9, "Id:", 1920, 5160, 300, 195},
    {K::Label, "lblCoord", 27, 27, SST, T9, "None", 2280, 5160, 1200, 195},
    {K::Label, "lblCoord", 28, 28, SST, T9, "Orig.:", 3520, 5160, 500, 195},
    {K::Label, "lblCoord", 29, 29, SST, T9, "", 4060, 5160, 555, 195},
    {K::Label, "lblCoord", 30, 30, SST, T9, "Rotated :", 6420, 5160, 700, 195},
    {K::Label, "lblCoord", 31, 31, SST, T9, "", 7560, 5160, 3000, 195},
    {K::Label, "lblDataDetail", 8, 8, SST, T9, "", 120, 5400, 10600, 195},

    // --- the minor-subset buttons and the group headers -----------------------------------------
    {K::TextBox, "txtFGHeader", 0, 6, "fraData", -1, "", A, A, A, A},
};

// The minor-subset buttons sit in a row of their own; their design is explicit.
void AddMinorSubsetButtons(forms::Form& f) {
  // The frame comes from the table, so this function can run only after the rows have been
  // created.
  auto& box = f.Ctl<forms::Frame>("fraSubsetManager");
  // Indexes 0 to 11 of cmdSigmaOptimize are taken by the table; these ten buttons continue the
  // array at 12. A new optimise button in the table must not use an index from 12 to 21.
  for (int i = 12; i <= 21; ++i) {
    auto& b = f.Add<forms::CommandButton>("cmdSigmaOptimize", i);
    b.Container(&box);
    // The caption is the index less 12, so button 12 shows "0" and button 21 shows "9". Code that
    // receives the index has to take off the same 12 to get the digit on the button.
    b.Caption(std::to_string(i - 12));
    // The buttons are 255 wide but only 240 apart, so neighbours share a strip of 15 and the row
    // looks joined. Index 12 starts at 120 and index 21 at 120 + 9 * 240 = 2280. The top of 4680
    // puts the row at the lower edge of the tree, which ends at 240 + 4455 = 4695, and above
    // cmdUpdate at 5160.
    b.Move(120 + (i - 12) * 240, 4680, 255, 255);
  }
}

// Declared ahead because Flow needs it before its definition. Both sizes are passed by reference
// and overwritten together, so a caller cannot keep a height of its own and ask for a default
// width.
void DefaultSize(K kind, int& w, int& h);

// A control whose place is found only after everything with a known place has been set. Placing it
// at once in the creation loop would let a later row with a design rectangle land on top of it.
struct Pending {
  // Refers to a control that f.Add created on the form; this record does not own it and is dropped
  // when the creation function returns.
  forms::Control* control;
  // Kept from the row because the default size depends on the kind, and Flow is the one that asks
  // for it.
  K kind;
  // A width of 0 is the signal: Flow then replaces the width and the height together.
  int w, h;  // the size it is given; 0: the kind's default
};

// Tests whether two rectangles share an area, given that both use the coordinates of the same
// container.
bool Overlaps(const forms::Control& a, int l, int t, int w, int h) {
  // The comparisons are strict, so rectangles that only touch do not overlap: a control from 0 to
  // 100 and one that starts at 100 can stand side by side. Any gap wanted between controls has to
  // be added by the caller, as Flow does.
  return l < a.Left() + a.Width() && a.Left() < l + w && t < a.Top() + a.Height() && a.Top() < t + h;
}

// Places a control without a design position in the first free slot of its container, column
// by column from the top left, clear of every sibling already placed and shown at design time.
void Flow(forms::Form& f, forms::Control& c, K kind, int w, int h) {
  // Only the width is tested; a height given with a width of 0 or less is thrown away.
  if (w <= 0) DefaultSize(kind, w, h);
  // A null container means the control lies on the form itself, and the form's inner size then
  // sets the limits.
  forms::Control* box = c.Container();
  // Inside a container, 60 twips stay free at the right edge, and the next line keeps the same at
  // the bottom, so that a placed control does not touch the frame's border.
  const int right = box ? box->Width() - 60 : f.ScaleWidth();
  const int bottom = box ? box->Height() - 60 : f.ScaleHeight();
  // Collected once per placed control, before the search, so that the many slots tried below are
  // compared with a short list and not with the whole form.
  std::vector<const forms::Control*> siblings;
  // The whole form is scanned because the relation is read from the child's side: each control
  // knows its container and its page. With only twelve flowed controls in the table, five pictures
  // and seven text boxes, the repeated scan costs little.
  for (forms::Control* o : f.Controls()) {
    // The page has to match as well as the container. Controls on different pages of the tab
    // control have the same container and the same coordinates but are not seen together, so
    // without the page test one tab's controls would block slots on another.
    if (o == &c || o->Container() != box || o->ContainerTab() != c.ContainerTab()) continue;
    // Hidden controls do not take up a slot, which keeps the design-hidden companions at 0, 0 out
    // of the way. Controls that are hidden only under the design states at the end of the creation
    // function still count here, because that part runs after the placing. Menus and lines are
    // left out as they are no boxes to keep clear of.
    if (!o->Visible() || dynamic_cast<forms::Menu*>(o) || dynamic_cast<forms::Line*>(o)) continue;
    siblings.push_back(o);
  }
  // Tells whether the control fits with its corner at l, t without coming too near any sibling.
  auto free = [&](int l, int t) {
    // The tested box is 15 larger on each side than the control, which forces a gap of at least
    // 15. A sibling that ends at 495 allows a top of 510, since 510 - 15 = 495 only touches it,
    // but not a top of 480.
    for (const forms::Control* o : siblings)
      if (Overlaps(*o, l - 15, t - 15, w + 30, h + 30)) return false;
    // With no siblings the very first slot is free.
    return true;
  };
  // Columns are one control width plus 45 apart, and rows are tried every 30. For the 915 square
  // regression pictures in fraProcessing(6), the button that ends at 240 + 255 = 495 pushes the
  // first free top to 510. With nothing else in the way the next picture goes to 510 + 915 + 15 =
  // 1440, so the five stand 930 apart and the last ends at 5145, above the limit of 6615 - 60 =
  // 6555.
  for (int l = 90; l + w <= right; l += w + 45)
    for (int t = 240; t + h <= bottom; t += 30)
      if (free(l, t)) {
        // The first fit wins, so the result depends on what was placed before. For txtFGHeader the
        // grid in fraData ends at 360 + 1455 = 1815, which gives the first header a top of 1830
        // and the next 1830 + 225 + 15 = 2070.
        c.Move(l, t, w, h);
        return;
      }
  // Also reached when the control is larger than its container allows, because then neither loop
  // runs even once. The control may lie over others here, but it keeps a valid size and position.
  c.Move(90, 240, w, h);  // no room left: the layout places it
}

// Turns the kind of a row into a concrete control on the form, since a template argument cannot be
// chosen at run time. An index of -1 stands for a single control that belongs to no array. The
// reference has the base type, so callers that need a feature of one class have to cast.
forms::Control& Create(forms::Form& f, K kind, const std::string& name, int index) {
  // There is no default branch, so that compilers which check switches over enumerations can point
  // out a kind that was added but has no case here.
  switch (kind) {
    case K::Label: return f.Add<forms::Label>(name, index);
    case K::TextBox: return f.Add<forms::TextBox>(name, index);
    case K::CommandButton: return f.Add<forms::CommandButton>(name, index);
    case K::CheckBox: return f.Add<forms::CheckBox>(name, index);
    case K::OptionButton: return f.Add<forms::OptionButton>(name, index);
    case K::ComboBox: return f.Add<forms::ComboBox>(name, index);
    case K::ListBox: return f.Add<forms::ListBox>(name, index);
    case K::Frame: return f.Add<forms::Frame>(name, index);
    // The two directions are separate classes; the code that sets ranges later reaches both
    // through their common type forms::ScrollBar.
    case K::HScrollBar: return f.Add<forms::HScrollBar>(name, index);
    case K::VScrollBar: return f.Add<forms::VScrollBar>(name, index);
    case K::PictureBox: return f.Add<forms::PictureBox>(name, index);
    case K::ProgressBar: return f.Add<forms::ProgressBar>(name, index);
    case K::TreeView: return f.Add<forms::TreeView>(name, index);
    case K::TabStrip: return f.Add<forms::TabStrip>(name, index);
    case K::Grid: return f.Add<forms::Grid>(name, index);
    case K::Line: return f.Add<forms::Line>(name, index);
  }
  // Reached for a kind with no case above. Throwing stops the building of the worksheet at once,
  // where a skipped control would only show up later as a failed lookup.
  throw std::logic_error("unknown control kind");
}

// Puts a row's text where its class keeps it: text boxes and combo boxes have a Text, the others
// in the chain a Caption. For a text box the table's caption is therefore its starting content,
// such as the "90" of txtRosesPlaneSection(0).
void SetCaption(forms::Control& c, const std::string& text) {
  // A class missing from this chain, such as a picture or a progress bar, ignores the text without
  // an error. A new kind that shows text needs a branch of its own, or its caption in the table
  // has no effect.
  if (auto* l = dynamic_cast<forms::Label*>(&c)) l->Caption(text);
  else if (auto* t = dynamic_cast<forms::TextBox*>(&c)) t->Text(text);
  else if (auto* b = dynamic_cast<forms::CommandButton*>(&c)) b->Caption(text);
  else if (auto* k = dynamic_cast<forms::CheckBox*>(&c)) k->Caption(text);
  else if (auto* o = dynamic_cast<forms::OptionButton*>(&c)) o->Caption(text);
  else if (auto* r = dynamic_cast<forms::Frame*>(&c)) r->Caption(text);
  else if (auto* cb = dynamic_cast<forms::ComboBox*>(&c)) cb->Text(text);
}

// Default size of a control without a design placement.
void DefaultSize(K kind, int& w, int& h) {
  // Serves two callers: Flow, for controls without a size, and the creation loop, for hidden
  // companions. The latter get a usable size too, so that they are not empty boxes if they are
  // shown later.
  switch (kind) {
    // Room for an axis ("84/123"), a number or a short title, and for a check box's one word,
    // in the program's font.
    case K::Label: w = 735; h = 195; break;
    // Also the size of the group headers txtFGHeader, which Flow stacks in fraData.
    case K::TextBox: w = 345; h = 225; break;
    case K::CommandButton: w = 345; h = 225; break;
    // The bars keep the thin side at 195 and have the long side along their direction; the
    // vertical one below has the two the other way round in proportion.
    case K::HScrollBar: w = 345; h = 195; break;
    case K::VScrollBar: w = 195; h = 225; break;
    // Wider than the other small controls because the caption stands beside the box, inside the
    // same width.
    case K::CheckBox: w = 1215; h = 225; break;
    // Sized so that the five regression pictures fit above one another in their side frame, whose
    // height is 6615.
    case K::PictureBox: w = 915; h = 915; break;
    // Option buttons take this branch: the hidden optRose(4) to optRose(7) get 345 by 225 from
    // here. A kind added later gets the same size until it has a case of its own.
    default: w = 345; h = 225; break;
  }
}


}  // namespace

// Builds the worksheet in a fixed order: create every row and place those with a rectangle, add
// the minor-subset buttons, let the results panels place their labels, flow the rest into the free
// slots, then set captions of tabs, tool tips, starting states, ranges and values, and at last the
// menus. The later steps look controls up by name and index, so a row that is renamed or removed
// must be followed there too. It expects a form that does not yet hold these controls.
void CreateProcessingSheetControls(forms::Form& f) {
  f.Caption("Processing Worksheet");
  // Gives a window of 15600 by 10545. The size is set before the placing because Flow takes the
  // form's inner size as its limit for a control without a container.
  f.Move(0, 0, 15360 + 240, 9960 + 585);

  // Controls that wait for Flow. They are worked off only after the loop, the minor-subset buttons
  // and the results panels, when the obstacles in their containers stand where they belong.
  std::vector<Pending> pending;
  // The labels marked P, in the order of the table, for the panel placement after the loop. Until
  // then they have no position from here.
  std::vector<forms::Control*> panel;
  // A row is tried against the placements in a fixed order, and the first that fits ends its
  // handling: line, results panel, flowed with a size, design rectangle, hidden companion, and
  // flowed with the default size for what is left.
  for (const Spec& s : kSpecs) {
    // For a single control both ends become -1, so the loop runs once with the index -1 that
    // Create and Find use for controls outside an array, whatever the row has as its upper end.
    int lo = s.lo, hi = s.lo < 0 ? -1 : s.hi;
    // Each index gives a full control with its own container, caption and placement. The row for
    // lblShear, 0 to 63, creates 64 labels this way.
    for (int i = lo; i <= hi; ++i) {
      // Created before its container is known, because the container is a property set on the
      // existing control.
      forms::Control& c = Create(f, s.kind, s.name, i);
      // Without a container the control stays on the form itself, as the outer panes do, and the
      // page number of the row is not used.
      if (s.in) {
        // A copy, as the text is cut at the parenthesis below while the message of a failed lookup
        // still needs the full original.
        std::string in = s.in;
        // Stays -1 when the text has no parenthesis, which looks up a single control such as
        // "fraData".
        int ci = -1;
        // For "fraProcessing(4)" the parenthesis is at position 13: the number is read from what
        // follows it, and the name is what stands before it.
        if (auto p = in.find('('); p != std::string::npos) {
          // Reading starts at "4)" and stops at the closing parenthesis, so that needs no cutting
          // off. A text without a number there would throw std::invalid_argument.
          ci = std::stoi(in.substr(p + 1));
          in = in.substr(0, p);
        }
        // Looks only among the controls created so far, which is why the order of the table
        // matters.
        forms::Control* box = f.Find(in, ci);
        // Names the container as the table writes it, with its index, and the control that asked
        // for it. The usual cause is a row moved above its container or a wrong index in the
        // parentheses.
        if (!box) throw std::logic_error("container " + std::string(s.in) + " of " + s.name + " not created yet");
        // The page goes along with the container, so that a control on the tab control is tied to
        // its tab from the start; frames get the -1 of the row.
        c.Container(box, s.page);
      }
      // Done before any of the placement branches, because each of them leaves the loop body.
      // Results labels with a fixed text, such as "CLw", and the hidden option buttons get their
      // captions only thanks to this order.
      if (s.caption && *s.caption) SetCaption(c, s.caption);
      // Must be tested before the rectangle branches: the 0, 0, 0, 6615 of a divider would pass as
      // a design rectangle with no width.
      if (auto* ln = dynamic_cast<forms::Line*>(&c)) {
        // The last two numbers are the second end point here, not a width and a height.
        ln->Points(s.l, s.t, s.w, s.h);
        // Dividers start hidden, which also keeps them out of the way when Flow looks for free
        // slots.
        ln->Visible(false);
        continue;
      }
      // Has to come before the later tests, as the negative width of such a row would otherwise
      // send it to Flow and a results label would end up in some free slot.
      if (s.l == P) {  // placed by PlaceProcessingResultsPanels
        // The pointer goes into the list and the label keeps its container, so the panel placement
        // can work with positions inside that frame.
        panel.push_back(&c);
        continue;
      }
      if (s.l == A && s.w > 0) {  // a size of its own, placed in the next free slot
        pending.push_back({&c, s.kind, s.w, s.h});
        continue;
      }
      // Takes any rectangle with a width or a height above zero. The A rows fail on the negative
      // width, the hidden companions on the sum of 0.
      if (s.w >= 0 && s.w + s.h > 0) {
        // The numbers are relative to the container set above, not to the form, so moving a frame
        // takes its contents along.
        c.Move(s.l, s.t, s.w, s.h);
        // Records the height from the table separately from the current one, which may change when
        // the picture is resized. Pictures that Flow places do not pass here.
        if (auto* picture = dynamic_cast<forms::PictureBox*>(&c)) picture->DesignHeight(s.h);
        continue;
      }
      // The left and top have to be zero as well, so that a row with a position but no size is not
      // mistaken for a hidden companion.
      if (s.w == 0 && s.h == 0 && s.l == 0 && s.t == 0) {
        // Design-hidden companions (the lineament roses' steps): created, not shown.
        c.Visible(false);
        // Left without a value on purpose: DefaultSize assigns both in each of its branches.
        int w, h;
        DefaultSize(s.kind, w, h);
        // The position does not matter while the control is hidden, and Flow skips hidden
        // siblings, so several of these may lie on the same spot.
        c.Move(0, 0, w, h);
        continue;
      }
      // The two zeros ask Flow for the default size of the kind. The rows that end here are those
      // written with A in all four places.
      pending.push_back({&c, s.kind, 0, 0});
    }
  }
  // Runs before the flowing, so that these buttons count as occupied space in their frame like the
  // controls of the table.
  AddMinorSubsetButtons(f);
  // Also before the flowing: a flowed control must avoid the results labels at their final places.
  // The list holds exactly the controls whose rows are marked P.
  PlaceProcessingResultsPanels(f, panel);
  // In table order, so each control placed becomes an obstacle for the next one, and arrays fill
  // their column in the order of their indexes.
  for (const Pending& p : pending) Flow(f, *p.control, p.kind, p.w, p.h);


  // The tab control: ten pages, tab 0 returns to the data worksheet.
  auto& sst = f.Ctl<forms::TabStrip>("sstProcessing");
  // The pages are numbered from 0 and the table uses pages 1 to 9, so the count must be at least
  // ten or the last tab's controls would have no page.
  sst.Tabs(kProcessingTabCount);
  // As many tabs per row as there are pages keeps them in a single row.
  sst.TabsPerRow(kProcessingTabCount);
  // The caption is set by the page number of the entry and not by its place in the list, so the
  // list may be reordered without moving a caption to the wrong tab.
  for (const ProcessingTabInfo& t : kProcessingTabs) sst.TabCaption(TabIndex(t.tab), t.caption);

  // Tool tips: what each command and switch sets, for those whose caption is a word or a sign.
  struct Tip { const char* name; int index; const char* text; };
  // An index of -1 means a single control, as in the table. The entries for cmdSigmaOptimize also
  // document what the buttons of that array do: 1 to 3 and 7 to 9 are the rotations about the same
  // three axes on two tabs. The ranges quoted for hscShearPhi(2) and (3) have to follow the limits
  // set further down.
  static const Tip kTips[] = {
      {"cmdUpdate", -1, "Update processing after change in data selection"},
      {"cmdAutoUpdate", -1, "Enable / disable immediate processing after change in data selection"},
      {"cboSolutions", -1, "Define solutions"},
      {"cmdSolution", 0, "Start recording current solution"},
      {"cmdSolution", 2, "Apply current solution"},
      {"cmdSigmaOptimize", 1, "Rotational optimisation  around sigma 1"},
      {"cmdSigmaOptimize", 2, "Rotational optimisation  around sigma 2"},
      {"cmdSigmaOptimize", 3, "Rotational optimisation  around sigma 3"},
      {"cmdSigmaOptimize", 4, "Optimisation of R' (combining R and stress regime type)"},
      {"cmdSigmaOptimize", 6, "Optimize the Tensor by Rotational Optimisation using the selected optimisation mode"},
      {"cmdSigmaOptimize", 7, "Rotational optimisation  around sigma 1"},
      {"cmdSigmaOptimize", 8, "Rotational optimisation  around sigma 2"},
      {"cmdSigmaOptimize", 9, "Rotational optimisation  around sigma 3"},
      {"cmdSigmaOptimize", 10, "Optimisation of R  (ratio or relative stress magnitude)"},
      {"cmdSigmaOptimize", 11, "Optimize the Tensor by Rotational Optimisation using the selected optimisation function"},
      {"cmdSigmaOptimize", 5, "Lift the uncertainty table over the data separation frame, or lower it back"},
      {"cmdShearPreviousSeparation", 1, "Go back to the previous selection"},
      {"cmdShearNextSeparation", 1, "Optimize the tensor then remove the non-compatible data"},
      {"cboFct", 1, "Optimisation function"},
      {"hscShearPhi", 1, "Phi: the stress ratio of the Mohr diagram"},
      {"txtShearPhiValue", 1, "Phi: the stress ratio of the Mohr diagram"},
      {"hscShearPhi", 2, "Initial friction angle of the Mohr diagram, in degrees (0 to 60)"},
      {"hscShearPhi", 3, "Cohesion of the Mohr diagram (0 to 50)"},
      {"txtShear", 0, "Initial number of valid data (determined as the number of data belonging to the selected major subsets)"},
      {"txtShear", 1, "Initial Friction Angle (degree)"},
      {"txtShear", 2, "Cohesion"},
      {"lblMohrSelectedDataValue", -1, "Number of data in the Mohr diagram"},
      {"lblMohrInitialDataValue", -1, "Number of data before the separation"},
      {"chkWeighting", 4, "Weigh the data of the P B T method (Processing Options' weighting mode)"},
      {"chkWeighting", 5, "Weigh the data of the right dihedron method (Processing Options' weighting mode)"},
      {"chkWeighting", 6, "Weigh the data of the rotational optimisation and of the Mohr diagram (Processing Options' weighting mode)"},
  };
  // The result of Find is used directly, so each entry must match a control created above.
  // Removing or renumbering a row of the table means changing its entry here as well.
  for (const Tip& t : kTips) f.Find(t.name, t.index)->ToolTipText(t.text);

  // Design states.
  f.Ctl<forms::CommandButton>("cmdUpdate").Enabled(false);
  // The bar lies on the same strip as cboSolutions, both at top 240 and 315 high, so only one of
  // the two can be seen at a time; the list is the one to start with.
  f.Ctl<forms::ProgressBar>("PgbSolutionProcessing").Visible(false);
  // The same indexes that the table lists as unused places with four zeros; the two lists have to
  // be kept in step if one of these labels gets a use.
  for (int i : {2, 3, 4, 5, 8, 9, 10}) f.Ctl<forms::Label>("lblRotation", i).Visible(false);
  // The text starts at 840 while the Record, Update and Apply buttons reach down to 900, so
  // showing it covers their lower edge.
  f.Ctl<forms::TextBox>("txtSolutionProcessing").Visible(false);
  // The edit box has its design place over the grid, from 1200 to 1575 inside the grid's 360 to
  // 1815, and would hide cells if it were shown from the start.
  f.Ctl<forms::TextBox>("TxtEdit").Visible(false);
  // The datum-detail line shares the read-out row and shows after a pick.
  for (auto* detail : f.Array<forms::Label>("lblDataDetail")) detail->Visible(false);
  // All nine bars exist, but their numbers follow the tabs only up to 5: the optimisation tab has
  // 6 and 7, the stability curves 8, the rotations 9, and the Mohr tab none.
  for (int i = 1; i <= 9; ++i) f.Ctl<forms::ProgressBar>("pgbProgress", i).Visible(false);
  // Every picture of the worksheet is drawn in pixels: the engines size their texts and symbols
  // from the scale height, so a picture left in twips would print its labels fifteen times too big.
  for (forms::Control* c : f.Controls())
    if (auto* pic = dynamic_cast<forms::PictureBox*>(c)) pic->StartScaleMode(vb::vbPixels);
  // The sentence is longer than one line of the label, whose height of 390 leaves room for two
  // lines of 195.
  f.Ctl<forms::Label>("lblStabilityHint").WordWrap(true);
  // The check boxes are how data are ticked in the subset tree, which the hint on the stability
  // tab refers to.
  f.Ctl<forms::TreeView>("tvwSubsetManager").Checkboxes(true);
  f.Ctl<forms::TreeView>("tvwSubsetManager").LabelEdit(1);
  // Only the middle one of the three "Uncertainties" buttons starts hidden; the one in the side
  // frame of the optimisation tab and the one on the Mohr tab stay visible.
  f.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 1).Visible(false);
  // This report box shares its area with pictures of the P-B-T tab: it begins at 4320, 1200,
  // inside pctPBT(4), which covers 4320 to 6015 and 840 to 2535. Shown from the start it would lie
  // across the net.
  f.Ctl<forms::TextBox>("txtStatResults", 2).Visible(false);
  // The statistics reports and the optimisation's log are lines of columns made of spaces: a
  // fixed-pitch font keeps each value under its title.
  for (int i = 0; i <= 2; ++i) {
    // Boxes 0 and 1 belong to the statistics tab, box 2 to the P-B-T tab; all three show column
    // reports and so get the same settings.
    auto& report = f.Ctl<forms::TextBox>("txtStatResults", i);
    // Without it the line breaks of a report would not give separate lines in the box.
    report.MultiLine(true);
    // What the engines report; the results file and the clipboard take their own copy of it.
    report.Locked(true);
    // The columns rely on equal character widths, so a replacement has to be a fixed-pitch font
    // too.
    report.FontName("Courier New");
    report.FontSize(7.5f);
  }
  // Only the font name is set here; the list keeps its own font size, unlike the three report
  // boxes.
  f.Ctl<forms::ListBox>("lstOptimResults").FontName("Courier New");
  // The limiting angle's caption ends at its box.
  f.Ctl<forms::Label>("lblStat", 2).Alignment(forms::vbRightJustify);

  // Ranges of the bars.
  struct Range { const char* name; int index, min, max, value; };
  // Each entry gives name, index, lowest value, highest value and starting value. The rose steps
  // come in pairs with equal numbers, 0 with 2, 1 with 3 and 4 with 5, one for the planes and one
  // for the lineaments. The two hscShearPhi entries appear again among the tensor bars below,
  // where the later values win, so a change of range belongs in both places.
  for (Range r : {Range{"hscShearPhi", 2, 0, 60, 17}, {"hscShearPhi", 3, 0, 50, 0}, {"vscRoseStep", 0, 1, 35, 31},
                  {"vscRoseStep", 2, 1, 35, 31}, {"vscRoseStep", 1, 70, 100, 80}, {"vscRoseStep", 3, 70, 100, 80},
                  {"vscRoseStep", 4, 1, 3, 3}, {"vscRoseStep", 5, 1, 3, 3}, {"hscRotationAngle", 0, -180, 180, 0},
                  {"hscRotationAngle", 1, -180, 180, 0}}) {
    // Looked up by the common bar type, because the list mixes horizontal and vertical bars.
    auto& bar = f.Ctl<forms::ScrollBar>(r.name, r.index);
    bar.Min(r.min);
    bar.Max(r.max);
    // Set last, when both limits are in place: the 80 of vscRoseStep(1) makes sense only once its
    // range is 70 to 100.
    bar.Value(r.value);
  }
  // The limiting cone angle: a spinner whose top end is the larger angle, so that its up arrow
  // counts up; it starts at the angle its box shows, and the box takes two digits.
  for (int i = 0; i <= 1; ++i) {
    // One spinner belongs to the statistics tab and one to the P-B-T tab; they get the same range
    // and start value.
    auto& bar = f.Ctl<forms::ScrollBar>("VscLimitConeAngle", i);
    // The reversed limits are intended, so code that reads them must not assume that Min is the
    // smaller one.
    bar.Min(89);
    bar.Max(0);
    bar.SmallChange(1);
    bar.LargeChange(1);
    // Has to agree with the "30" that the table gives both text boxes, as nothing here copies the
    // one into the other.
    bar.Value(30);
    // Two characters are enough for the whole range, whose largest value is 89.
    f.Ctl<forms::TextBox>("txtStatLimitingConeAngle", i).MaxLength(2);
  }
  // Design values of the stress tensor controls of the optimisation tab.
  {
    // The numbers written into the boxes below use the program's decimal sign, so it must have its
    // value before the worksheet is built. With a comma the R box starts as "0,50", with a point
    // as "0.50".
    const std::string& sep = mOrvaneMain::DecimalSeparator;
    // The empty first entry lets the control index 1 to 3 be used directly. The three axes must
    // stay at right angles to one another: sigma 1 lies flat towards 000, sigma 2 is vertical, and
    // sigma 3 lies flat towards 090.
    static const char* const kAxes[] = {"", "00/000", "90/000", "00/090"};
    // Gives each axis its row of starting values: orientation, rotation angle and rotation bar,
    // all with the same index.
    for (int i = 1; i <= 3; ++i) {
      auto& orient = f.Ctl<forms::TextBox>("txtShearSigmaOrient", i);
      // Inclination before direction, the format the tool tip below explains to the user.
      orient.Text(kAxes[i]);
      orient.MaxLength(10);
      orient.Alignment(forms::vbCenter);
      orient.ToolTipText("Orientation of Sigma " + std::to_string(i) + " axis : Inclination/Direction");
      auto& angle = f.Ctl<forms::TextBox>("txtShearSigmaRotAngle", i);
      angle.Text("0");
      // Room for a sign and two digits, as the longest angle on the bar is "-90".
      angle.MaxLength(3);
      auto& bar = f.Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", i);
      // A rotation of 90 degrees either way reaches every position of an axis, because turning
      // further only repeats orientations already passed: +90 and -90 give the same line.
      bar.Min(-90);
      bar.Max(90);
      bar.SmallChange(5);
      bar.LargeChange(10);
      // In step with the "0" in the angle box; the axes start unrotated.
      bar.Value(0);
    }
    // Again with an empty entry for index 0. The values match the R below: (50 - 0) / (100 - 0) =
    // 0.50. A change of one of them has to go along with R, its bar and R'.
    static const char* const kMagnitudes[] = {"", "100", "50", "0"};
    for (int i = 1; i <= 3; ++i) f.Ctl<forms::TextBox>("txtShearSigmaMag", i).Text(kMagnitudes[i]);
    // The text for the position 50 on hscShearR, whose range of 0 to 100 counts hundredths.
    f.Ctl<forms::TextBox>("txtShearRvalue").Text("0" + sep + "50");
    // Agrees with the other starting values: sigma 2 is the vertical axis, for which R' is 2 - R =
    // 2 - 0.50 = 1.50. Its bar stands at 150 of 300.
    f.Ctl<forms::TextBox>("txtShearRPrimeValue").Text("1" + sep + "50");
    // Both boxes, on the optimisation tab and on the Mohr tab, show the same quantity and start
    // equal, at the 10 of 100 of their bars.
    for (int i = 0; i <= 1; ++i) f.Ctl<forms::TextBox>("txtShearPhiValue", i).Text("0" + sep + "1");
    // No lower limit is listed because these bars start at 0 without exception.
    struct Bar { const char* name; int index, max, value, small, large; };
    // The positions have to match the texts of the boxes beside them: 50 for "0.50", 150 for
    // "1.50" and 10 for "0.1". The bar for the friction angle holds whole degrees and stands at
    // 17, the rounded form of the "16.7" in txtShear(1). The cohesion bar starts at 0 like its
    // box.
    for (Bar b : {Bar{"hscShearR", -1, 100, 50, 5, 10}, {"hscShearRPrime", -1, 300, 150, 5, 10},
                  {"hscShearPhi", 0, 100, 10, 5, 10}, {"hscShearPhi", 1, 100, 10, 5, 10},
                  {"hscShearPhi", 2, 60, 17, 1, 5}, {"hscShearPhi", 3, 50, 0, 1, 5}}) {
      // An index of -1 reaches the single bars hscShearR and hscShearRPrime, the others are
      // members of the hscShearPhi array.
      auto& bar = f.Ctl<forms::ScrollBar>(b.name, b.index);
      bar.Min(0);
      bar.Max(b.max);
      // Follows the limits, so that the 150 of hscShearRPrime falls within its range of 0 to 300
      // when it is set.
      bar.Value(b.value);
      bar.SmallChange(b.small);
      // The large step is twice the small one for the ratios and five times for the two Mohr bars
      // in whole units.
      bar.LargeChange(b.large);
    }
    // Hidden at the start, with its place at the top of the column above Load and Mark left free
    // for it.
    f.Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Visible(false);
    // Four characters hold a value of two digits and one decimal, such as the starting "16.7".
    f.Ctl<forms::TextBox>("txtShear", 1).MaxLength(4);
    f.Ctl<forms::TextBox>("txtShear", 2).MaxLength(4);
  }
  // The list mixes single combo boxes with the array cboFct. For a single one ArrayElements is
  // empty, so the control from Find is wrapped in a list of one and the same loop body serves
  // both. A name that matches nothing gives a null pointer, which the cast below turns into a
  // skip.
  for (const char* name : {"cmbAutoOptimMode", "cmbRosesView", "cboFct"})
    for (forms::Control* c : f.ArrayElements(name).empty() ? std::vector<forms::Control*>{f.Find(name)} : f.ArrayElements(name))
      if (auto* box = dynamic_cast<forms::ComboBox*>(c)) box->Style(2);
  // All three subset lists, two on the statistics tab and one on the P-B-T tab, get the style of
  // the lists above; as they are an array of one known type, no cast is needed.
  for (auto* box : f.Array<forms::ComboBox>("cmbStatSubsets")) box->Style(2);
  // The side frames that hold only their divider's line are the divider itself: they draw no
  // frame of their own, their line shows while the pointer is on them.
  for (const int k : {1, 2, 7, 9}) f.Ctl<forms::Frame>("fraProcessing", k).BorderStyle(0);

  // Called last, so the loops over the form's controls above run before this call adds the menu
  // items.
  CreateProcessingSheetMenus(f);
}
