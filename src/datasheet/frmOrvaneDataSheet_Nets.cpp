// The data worksheet's two stereonets: the pictures, their wiring and the handlers of the frame,
// the Graphics menu and the two dialogs, which forward to the nets part.
#include "datasheet/cDataSheetNets.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"

using namespace forms;

// Ties the two net pictures, their menu items and the frame's buttons to nets_, which does the
// work. WireNets connects the controls to handlers on this form, and nearly all of these pass
// straight on to nets_. In the other direction, nets_ can have a finished picture put on screen
// through ShowNet and the boxes placed or marked through the small methods beside it. Events of
// the two dialogs and of the grid interface take the same road.
PictureBox& frmOrvaneDataSheet::pctNet1() const { return Ctl<PictureBox>("pctNet1"); }
PictureBox& frmOrvaneDataSheet::pctNet2() const { return Ctl<PictureBox>("pctNet2"); }

// Net 1 is the first box and any other number means the second; the methods below follow the same
// rule.
StereonetFrameLayout::Rect frmOrvaneDataSheet::NetPlace(int net) const {
  const PictureBox& box = net == 1 ? pctNet1() : pctNet2();
  return {box.Left(), box.Top(), box.Width(), box.Height()};
}

void frmOrvaneDataSheet::PlaceNet(int net, const StereonetFrameLayout::Rect& place) {
  (net == 1 ? pctNet1() : pctNet2()).Move(place.left, place.top, place.width, place.height);
}

void frmOrvaneDataSheet::ShowNet(int net, const ::Picture& picture, forms::Color background) {
  PictureBox& box = net == 1 ? pctNet1() : pctNet2();
  // The box is made square by letting the width follow the height: 3000 by 2800 becomes 2800 by
  // 2800.
  if (box.Width() != box.Height()) box.Width(box.Height());
  box.BackColor(background);
  ::Picture& shown = box.Surface();
  // With AutoRedraw on, the drawing is kept in memory and comes back after the box has been
  // covered. It has to be on before the picture is painted.
  shown.AutoRedraw(true);
  shown.ScaleMode(vb::vbPixels);
  shown.PaintPicture(picture, 0, 0);
}

void frmOrvaneDataSheet::NetLooksSelected(int net, bool selected) {
  (net == 1 ? pctNet1() : pctNet2()).Appearance(selected ? vb3D : vbFlat);
}

// Must run before the user can reach these controls, since until then their events lead nowhere.
void frmOrvaneDataSheet::WireNets() {
  for (int net = 1; net <= 2; ++net) {
    PictureBox& p = net == 1 ? pctNet1() : pctNet2();
    // The lambda takes net by value, because the loop variable is gone by the time the event
    // fires. Shift state and position are dropped: only the box and the button count.
    p.MouseDown = [this, net](int button, int, float, float) { pctNet_MouseDown(net, button); };
    p.LostFocus = [this, net] { pctNet_LostFocus(net); };
  }
  Mnu("mnuViewStereonets").Click = [this] { mnuViewStereonets_Click(); };
  // The frame's close button shares the View item's handler, so the menu check and the frame stay
  // in step whichever is used.
  Ctl<CommandButton>("cmdStereonetClose").Click = [this] { mnuViewStereonets_Click(); };
  Ctl<CommandButton>("cmdStereonetZoomIn").Click = [this] { cmdStereonetZoomIn_Click(); };
  Ctl<CommandButton>("cmdStereonetZoomOut").Click = [this] { cmdStereonetZoomOut_Click(); };
  // Edit > Refresh Stereonets and the grid's pop-up item forward to this one.
  Mnu("mnuGraphicsRefreshNet2").Click = [this] { mnuGraphicsRefreshNet2_Click(); };
  Mnu("mnuGraphicsExport").Click = [this] { mnuGraphicsExport_Click(); };
  Mnu("mnuGraphicsExportAll").Click = [this] { mnuGraphicsExportAll_Click(); };
  Mnu("mnuGraphicsCopyToClopboard").Click = [this] { mnuGraphicsCopyToClopboard_Click(); };
  Mnu("mnuGraphicsOptions").Click = [this] { mnuGraphicsOptions_Click(); };
  Mnu("mnuGraphicProperties").Click = [this] { mnuGraphicProperties_Click(); };
}

void frmOrvaneDataSheet::UnloadNetDialogs() { nets_.UnloadDialogs(); }

// The row is passed on by reference, so the caller's variable stays open to change by the nets
// part.
void frmOrvaneDataSheet::oFlexGridInterface_RefreshNet1(int& ActiveRow) { nets_.RefreshNet1(ActiveRow); }
void frmOrvaneDataSheet::oFlexGridInterface_DataCompilationRefreshNet1(int& ActiveRow) {
  nets_.CompilationRefreshNet1(ActiveRow);
}
void frmOrvaneDataSheet::oFlexGridInterface_RefreshNet2() { nets_.RefreshNet2(); }
void frmOrvaneDataSheet::mnuGraphicsRefreshNet2_Click() { nets_.RefreshGlobal(); }
void frmOrvaneDataSheet::pctNet_MouseDown(int net, int button) { nets_.SelectNet(net, button); }
void frmOrvaneDataSheet::pctNet_LostFocus(int net) { nets_.NetLostFocus(net); }
void frmOrvaneDataSheet::mnuViewStereonets_Click() { nets_.ShowOrHideFrame(); }
void frmOrvaneDataSheet::cmdStereonetZoomIn_Click() { nets_.ZoomIn(); }
void frmOrvaneDataSheet::cmdStereonetZoomOut_Click() { nets_.ZoomOut(); }
void frmOrvaneDataSheet::ResizeStereonetFrame(float factor) { nets_.ResizeFrame(factor); }
void frmOrvaneDataSheet::mnuGraphicsExport_Click() { nets_.Export(); }
void frmOrvaneDataSheet::mnuGraphicsExportAll_Click() { nets_.ExportAll(); }
void frmOrvaneDataSheet::mnuGraphicsCopyToClopboard_Click() { nets_.CopyToClipboard(); }
void frmOrvaneDataSheet::mnuGraphicsOptions_Click() { nets_.ShowOptions(); }
void frmOrvaneDataSheet::fDialog_GraphicOptions_Apply() { nets_.ApplyOptions(); }
// OK only hands the focus back to the grid; the settings are taken over in the Apply handler.
void frmOrvaneDataSheet::fDialog_GraphicOptions_OK() {
  if (fgData().CanSetFocus()) fgData().SetFocus();
}
// Tells the nets part that the dialog is gone, so that it no longer counts it as loaded.
void frmOrvaneDataSheet::fDialog_GraphicOptions_FormUnloaded() { nets_.OptionsLoaded(false); }
void frmOrvaneDataSheet::fDialog_GraphicOptions_GraphicProperties() { mnuGraphicProperties_Click(); }
void frmOrvaneDataSheet::mnuGraphicProperties_Click() { nets_.ShowProperties(); }
void frmOrvaneDataSheet::fDialog_GraphicProperties_Apply() { nets_.ApplyProperties(); }
void frmOrvaneDataSheet::fDialog_GraphicProperties_FormUnloaded() { nets_.PropertiesLoaded(false); }
// A change in the dialog's size runs the worksheet's own resize, so its layout is worked out
// again.
void frmOrvaneDataSheet::fDialog_GraphicProperties_FormResize() { Form_Resize(); }
