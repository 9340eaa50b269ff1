#pragma once
// The data worksheet's two stereonets as the worksheet holds them: the drawer of both nets, the
// options and properties windows with whether each is loaded, which net has the focus, the
// zoom of the stereonet frame and what the global net was last asked to show. The worksheet's
// handlers draw through it; the pictures and the frame stay the worksheet's controls.
#include <functional>
#include <memory>

class cStereoDataSheet;
class frmDialog_StereoOptions;
class frmDialog_StereoProperties;

class cDataSheetNets {
 public:
  cDataSheetNets();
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

 private:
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
