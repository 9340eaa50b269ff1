#pragma once
// The observer contract between the control model and a rendering backend.
//
// Every Form and Control carries one optional peer pointer. The model calls its peer after each
// change of a property from code or from user input, synchronously, once per change (a Grid with
// Redraw off collects its changes and reports them when Redraw is switched on again). The model
// never reads anything back from its peer: the model is the truth, the peer mirrors it.
//
// User input flows the other way: the backend calls the public User...() members of the model
// objects (Control::UserClick, TextBox::UserType, Grid::UserKeyDown, Form::UserClose, ...), which
// raise the model's events in the order the original platform raised them. A backend that updates
// its widgets from peer notifications must block its own widget signals while doing so, so that
// a change made by code is not reported back as user input.
#include <memory>

class Picture;

namespace forms {

class Control;
class Form;
class TreeNode;

// What changed. Peers may refresh coarsely (the whole control) for any of these.
enum class Prop {
  Caption,    // Caption of forms, labels, buttons, frames, menus
  Text,       // Text of text boxes and combo boxes, SelStart/SelLength
  Value,      // Value of check boxes, option buttons, scroll bars, progress bars, tab index
  Geometry,   // Left, Top, Width, Height (twips), and a form's ScaleWidth/ScaleHeight
  Visible,
  Enabled,
  Colors,     // ForeColor, BackColor
  Font,
  ToolTip,
  Items,      // list entries, tree nodes, tabs, toolbar buttons, status panels
  Selection,  // ListIndex, selected list entries, selected tree node, grid selection
  Cells,      // grid cell texts or formats
  Structure,  // grid rows, columns, fixed counts (everything else of the grid with them)
  Sizes,      // grid column widths and row heights (0 hides), nothing else
  Scroll,     // grid TopRow/LeftCol
  Picture,    // a picture's content changed
  State,      // a form's WindowState, a menu's Checked, Locked and other flags
  Focus,      // the form's active control changed
  ZOrder,     // the control or form was brought to the front or sent to the back
};

class ControlPeer {
public:
  virtual ~ControlPeer() = default;
  virtual void Changed(Control& control, Prop what) = 0;
  // Grid cells (r1..r2, c1..c2) changed; the default treats it as a whole-grid Cells change.
  virtual void CellsChanged(Control& control, int r1, int c1, int r2, int c2);
  // The control is being destroyed or removed from its form; the peer must drop it.
  virtual void Detached(Control& control) { (void)control; }
  // Refresh: paint the control now, without waiting for the event loop.
  virtual void Repaint(Control& control) { (void)control; }
  // One node of a tree changed (text, colours, bold, check, expansion) and nothing else; the
  // default treats it as an Items change.
  virtual void NodeChanged(Control& control, TreeNode& node) { (void)node, Changed(control, Prop::Items); }
};

class FormPeer {
public:
  virtual ~FormPeer() = default;
  virtual void Changed(Form& form, Prop what) = 0;
  virtual void ControlAdded(Form& form, Control& control) { (void)form, (void)control; }
  virtual void ControlRemoved(Form& form, Control& control) { (void)form, (void)control; }
  // An MDI form's children are to be arranged (vbCascade, vbTileHorizontal, vbTileVertical,
  // vbArrangeIcons); the children's new sizes come back as user resizes.
  virtual void Arrange(Form& form, int how) { (void)form, (void)how; }
  virtual void Detached(Form& form) { (void)form; }
  // Refresh: paint the window now, without waiting for the event loop.
  virtual void Repaint(Form& form) { (void)form; }
  // The window's image as shown on screen (client area with its controls); nullptr when the
  // peer cannot take one.
  virtual std::unique_ptr<::Picture> Image(Form& form) { (void)form; return nullptr; }
};

}  // namespace forms
