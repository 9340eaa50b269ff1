#pragma once
// The data worksheet's two stereonets as the worksheet holds them: the drawer of both nets, their
// display options, the options and properties windows with whether each is loaded, which net has
// the focus, the zoom of the stereonet frame, the graphic properties and what the global net was
// last asked to show; the two pictures the nets are drawn on; and what the nets' commands and
// redraws do. The nets are drawn on the pictures held here, at the size of the places the
// worksheet gives them, and handed to the worksheet to show once drawn. The places, the frame
// and the handlers stay the worksheet's: its handlers forward here.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "datasheet/StereoOptionValues.h"
#include "datasheet/StereoPropertyValues.h"
#include "datasheet/cDataSheetNetsLink.h"
#include "geometry/cOrvaneFileName.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/LongRun.h"

class cStereoDataSheet;
class frmDialog_StereoOptions;
class frmDialog_StereoProperties;

class cDataSheetNets {
 public:
  explicit cDataSheetNets(cDataSheetNetsLink& ws);
  ~cDataSheetNets();
  cDataSheetNets(const cDataSheetNets&) = delete;
  cDataSheetNets& operator=(const cDataSheetNets&) = delete;

  // The drawer of both nets: none until the worksheet's load makes it.
  cStereoDataSheet* Drawer() const { return drawer_.get(); }
  cStereoDataSheet& MakeDrawer();

  // The options and properties windows: none until the load makes them, wired once by wire.
  frmDialog_StereoOptions* OptionsDialog() const { return options_.get(); }
  frmDialog_StereoProperties* PropertiesDialog() const { return properties_.get(); }
  void MakeOptionsDialog(const std::function<void(frmDialog_StereoOptions&)>& wire);
  void MakePropertiesDialog(const std::function<void(frmDialog_StereoProperties&)>& wire);
  // Whether each window is loaded for this worksheet.
  bool OptionsLoaded() const { return optionsLoaded_; }
  void OptionsLoaded(bool v) { optionsLoaded_ = v; }
  bool PropertiesLoaded() const { return propertiesLoaded_; }
  void PropertiesLoaded(bool v) { propertiesLoaded_ = v; }
  // Unloads both windows when loaded; neither counts as loaded after.
  void UnloadDialogs();

  // Net 1 (the current datum) or net 2 (the global net) holds the focus.
  bool HasFocus(int net) const { return net == 1 ? net1HasFocus_ : net2HasFocus_; }
  void HasFocus(int net, bool v) { (net == 1 ? net1HasFocus_ : net2HasFocus_) = v; }

  // The stereonet frame's zoom factor (1 + 0.2 x steps; 0 before the load) and its steps.
  float Zoom() const { return zoom_; }
  void Zoom(float v) { zoom_ = v; }
  int ZoomSteps() const { return zoomSteps_; }
  void ZoomSteps(int v) { zoomSteps_ = v; }

  // What the global net was last asked to show: nothing yet, the rows plotted, or the
  // too-many-data notice; and the rows it was asked for.
  enum class Net2Drawing { None, Plotted, TooManyData };
  Net2Drawing LastGlobalDrawing() const { return net2Drawing_; }
  int GlobalFirstRow() const { return net2First_; }
  int GlobalLastRow() const { return net2Last_; }
  void GlobalRows(int first, int last) {
    net2First_ = first;
    net2Last_ = last;
  }
  void LastGlobalDrawing(Net2Drawing d) { net2Drawing_ = d; }

  // Whether the stereonet frame is shown (View > Stereonets).
  bool FrameVisible() const { return frameVisible_; }
  void FrameVisible(bool v) { frameVisible_ = v; }
  // The graphic properties of both nets (slots 0 to 21 of the four arrays).
  const StereoPropertyValues& Properties() const { return graphicProperties_; }
  // The 26 display options of both nets. The load reads them from the settings store and the
  // options window's Apply changes them; a value set here is not handed to the drawer.
  const StereoOptionValues& Options() const { return displayOptions_; }
  void Options(const StereoOptionValues& v) { displayOptions_ = v; }

  // --- what the worksheet's handlers forward to ----------------------------------------------
  // The load: the options read from the settings store, the drawer, the two windows wired to the
  // worksheet, the options and the stored properties handed to the drawer.
  void Load();
  // Hands the 26 options to a net object.
  static void HandOptions(const StereoOptionValues& v, cStereoDataSheet& nets);
  // Redraws on grid events: net 1 of a row (not while loading or validating; the compiler's
  // redraw always), the global net of the selection.
  void RefreshNet1(int& ActiveRow);
  void CompilationRefreshNet1(int& ActiveRow);
  void RefreshNet2();
  // The global net of rows first..last, as a validation pass asks it.
  // Draws the rows first to last on the global net, reporting them to `progress` (none: nowhere);
  // a false answer stops the drawing.
  void PlotGlobal(int first, int last, const StepProgress& progress = {});
  // Refresh Stereonets: the global net of the selected rows, or of all rows.
  void RefreshGlobal();
  // A press on net 1 or 2 (selects it; the right button opens the pop-up menu); its focus lost.
  void SelectNet(int net, int button);
  void NetLostFocus(int net);
  // View > Stereonets: the frame shown or hidden, the site property boxes widened to match.
  void ShowOrHideFrame();
  void ZoomIn();
  void ZoomOut();
  // Lays the stereonet frame out at a zoom factor and redraws both nets.
  void ResizeFrame(float factor);
  // Both nets drawn again at their size when the layout changed it since they were last drawn;
  // the global net not when it is current.
  void RedrawIfResized();
  // Whether the global net shows a whole drawing, at its present size, of the rows Refresh
  // Stereonets would draw now (the selection's or every row), made since its rows last changed.
  bool GlobalNetCurrent() const;
  // The global net drawn again unless it is current (rows read into the worksheet).
  void RefreshGlobalUnlessCurrent();
  // The Graphics menu: export of the selected net, of every row's net and the global net, copy.
  void Export();
  void ExportAll();
  void CopyToClipboard();
  // The options and properties windows shown; their Apply on every open worksheet.
  void ShowOptions();
  void ApplyOptions();
  void ShowProperties();
  void ApplyProperties();

 private:
  void LoadProperties();
  void HandProperties();
  // Draws rows first..last on the global net; false when `progress` stopped the drawing.
  bool DrawGlobalRows(int first, int last, const StepProgress& progress = {});
  // The rows Refresh Stereonets draws: the selection's, or every row.
  std::pair<int, int> GlobalRange() const;
  // Keeps the global net's size and rows as drawn whole (none during an export's drawing).
  void NoteGlobalDrawn(int first, int last);
  void Redraw();
  // Keeps the nets' present sizes as drawn; true when they differ from those kept before.
  bool NoteDrawnSizes();
  void BringDialogsToFront(const cDataSheetNets& target);
  int FreeHeight() const;
  std::string FileNameForCaption() const;
  // The cells of a grid row (none outside the grid), of the cursor's row.
  std::vector<std::string> RowCells(int row) const;
  std::vector<std::string> CursorRowCells() const;
  // The picture net 1 or 2 is drawn on, at the size of the net's place; the worksheet shows it.
  forms::PictureBox& Picture(int net);
  void Shown(int net);
  // Net 1 drawn for the cursor's row (prepared first, with prepare) and shown.
  void DrawNet1(bool prepare);

  cDataSheetNetsLink& ws_;
  cOrvaneFileName fileName_;
  std::array<forms::PictureBox, 2> pictures_;
  bool frameVisible_ = false;
  int drawnSizes_[4] = {};  // the nets' widths and heights when last laid out and drawn
  // The global net's last whole drawing: its box's size and its rows (width -1: none).
  struct GlobalDrawn {
    int width = -1, height = -1, first = 0, last = -1;
  } globalDrawn_;
  StereoOptionValues displayOptions_;
  StereoPropertyValues graphicProperties_;
  std::unique_ptr<cStereoDataSheet> drawer_;
  std::unique_ptr<frmDialog_StereoOptions> options_;
  std::unique_ptr<frmDialog_StereoProperties> properties_;
  bool optionsLoaded_ = false, propertiesLoaded_ = false;
  bool net1HasFocus_ = false, net2HasFocus_ = false;
  float zoom_ = 0.0f;
  int zoomSteps_ = 0;
  Net2Drawing net2Drawing_ = Net2Drawing::None;
  int net2First_ = 0, net2Last_ = 0;
};
