#pragma once
// Base class of every control of a Form.
//
// Properties follow the platform: a getter and a setter under one name (Left() / Left(1200)).
// Geometry is in twips relative to the control's container. Setting a property notifies the
// peer (see Peer.h); setting the properties that the platform reports through an event raises
// that event synchronously (documented on each control).
//
// User input enters through the User...() members, which raise the events in platform order:
//   UserClick():          focus moves to the control (LostFocus on the old one, GotFocus),
//                         MouseDown, MouseUp, then the control's own click behaviour and Click.
//   UserKeyDown(k, s):    the form's KeyDown first when the form's KeyPreview is on (a handler
//                         that sets KeyCode to 0 cancels the key), then the control's KeyDown,
//                         then the control's built-in handling of the key.
//   UserKeyPress(a):      the same for KeyPress (KeyAscii 0 cancels), then the built-in handling
//                         of the character.
//   UserKeyUp(k, s):      form (KeyPreview) then control KeyUp.
//   UserKey(k, s, a):     KeyDown, KeyPress (when a is not 0), KeyUp: one key stroke.
//   UserMouseDown/Move/Up(button, shift, x, y): coordinates in twips inside the control.
//   UserFocus():          the control gets the focus as if the user had tabbed or clicked to it.
//
// Focus: SetFocus moves the focus at once (LostFocus of the old control, GotFocus of the new one,
// both before SetFocus returns), so the order the original produced by letting pending messages
// run after a SetFocus is the order here. SetFocus on a control that is hidden or disabled (or
// whose container or form is) raises RuntimeError 5, as the platform did; callers may catch it.
//
// Dragging: with DragMode vbAutomatic a left press on the control starts a drag (the control
// raises no mouse event of its own); Drag(vbBeginDrag) starts one from code. While a drag runs,
// the control or form under the pointer raises DragOver(Source, X, Y, State) and, where the
// button is released, DragDrop(Source, X, Y), X and Y in its own coordinates (twips from its
// top-left corner). The backend reports these through UserDragOver and UserDragDrop.
#include <string>

#include "platform/forms/Constants.h"
#include "platform/forms/Event.h"
#include "platform/forms/Font.h"
#include "platform/forms/Peer.h"

namespace forms {

class Form;

class Control {
public:
  virtual ~Control();

  // Kind of control, e.g. "TextBox"; used by backends and diagnostics.
  virtual const char* TypeName() const = 0;

  const std::string& Name() const { return name_; }
  // Index within a control array; -1 for a control that is not part of an array.
  int Index() const { return index_; }
  bool IsArrayElement() const { return index_ >= 0; }
  Form* Parent() const { return form_; }

  // The container the control sits in (a Frame, PictureBox or TabStrip); nullptr for the form.
  // On a TabStrip the control belongs to the tab ContainerTab() (-1: always shown).
  Control* Container() const { return container_; }
  int ContainerTab() const { return containerTab_; }
  void Container(Control* container, int tab = -1);

  int Left() const { return left_; }
  void Left(int v);
  int Top() const { return top_; }
  void Top(int v);
  int Width() const { return width_; }
  void Width(int v);
  int Height() const { return height_; }
  void Height(int v);
  // Left, Top, Width, Height in one step; negative width or height keep the current value.
  void Move(int left, int top, int width = -1, int height = -1);

  bool Visible() const { return visible_; }
  void Visible(bool v);
  bool Enabled() const { return enabled_; }
  void Enabled(bool v);

  Color ForeColor() const { return foreColor_; }
  void ForeColor(Color c);
  Color BackColor() const { return backColor_; }
  void BackColor(Color c);

  const forms::Font& Font() const { return font_; }
  void Font(const forms::Font& f);
  const std::string& FontName() const { return font_.Name; }
  void FontName(const std::string& v);
  float FontSize() const { return font_.Size; }
  void FontSize(float v);
  bool FontBold() const { return font_.Bold; }
  void FontBold(bool v);
  bool FontItalic() const { return font_.Italic; }
  void FontItalic(bool v);

  const std::string& ToolTipText() const { return toolTip_; }
  void ToolTipText(const std::string& v);
  const std::string& Tag() const { return tag_; }
  void Tag(const std::string& v) { tag_ = v; }
  int TabIndex() const { return tabIndex_; }
  void TabIndex(int v) { tabIndex_ = v; }
  bool TabStop() const { return tabStop_; }
  void TabStop(bool v) { tabStop_ = v; }
  int MousePointer() const { return mousePointer_; }
  void MousePointer(int v);

  // Whether the control can take the keyboard focus at all (labels, frames and menus cannot).
  virtual bool CanFocus() const { return true; }
  bool HasFocus() const;
  // Gives the control the focus: LostFocus of the control that had it, then GotFocus.
  // RuntimeError 5 when the control cannot take the focus now (hidden, disabled, form not shown).
  void SetFocus();
  // Whether SetFocus would succeed now: callers that may run while the form is hidden ask first.
  bool CanSetFocus() const;
  // Paints the control now (the backend repaints it without waiting for the event loop).
  void Refresh();
  // Brings the control to the front of its siblings (position 0) or sends it to the back (1).
  void ZOrder(int position = 0);

  int DragMode() const { return dragMode_; }
  void DragMode(int v) { dragMode_ = v; }
  // vbBeginDrag starts a drag of this control, vbEndDrag drops it where nothing handles it,
  // 0 cancels it.
  void Drag(int action = vbBeginDrag);

  ControlPeer* Peer() const { return peer_; }
  void Peer(ControlPeer* p) { peer_ = p; }

  // Events common to all controls.
  Event<> Click;
  Event<> DblClick;
  Event<> GotFocus;
  Event<> LostFocus;
  Event<int&, int> KeyDown;  // KeyCode (0 cancels), Shift
  Event<int&> KeyPress;      // KeyAscii (0 cancels; may be replaced)
  Event<int&, int> KeyUp;
  Event<int, int, float, float> MouseDown;  // Button, Shift, X, Y (twips)
  Event<int, int, float, float> MouseMove;
  Event<int, int, float, float> MouseUp;
  Event<Control&, float, float> DragDrop;       // Source, X, Y (twips in this control)
  Event<Control&, float, float, int> DragOver;  // Source, X, Y, State (vbEnter, vbLeave, vbOver)

  // User input (see the header comment). Input to a disabled or hidden control is ignored.
  virtual void UserClick();
  virtual void UserDblClick();
  virtual void UserKeyDown(int keyCode, int shift = 0);
  virtual void UserKeyPress(int keyAscii);
  virtual void UserKeyUp(int keyCode, int shift = 0);
  void UserKey(int keyCode, int shift = 0, int keyAscii = 0);
  virtual void UserMouseDown(int button, int shift, float x, float y);
  virtual void UserMouseMove(int button, int shift, float x, float y);
  virtual void UserMouseUp(int button, int shift, float x, float y);
  void UserFocus();
  // The drag under way is dropped on, or passes over, this control (no effect without a drag).
  void UserDragDrop(float x, float y);
  void UserDragOver(float x, float y, int state = vbOver);

protected:
  Control() = default;
  Control(const Control&);
  Control& operator=(const Control&) = delete;

  // Whether the control takes user input now: enabled and visible, and so is its form.
  bool AcceptsInput() const;
  // Moves the focus here without the checks of SetFocus (user input that was already accepted).
  void TakeFocus();
  // Built-in behaviour after the events were raised (the base does nothing).
  virtual void DefaultKeyDown(int keyCode, int shift);
  virtual void DefaultKeyPress(int keyAscii);
  virtual void DefaultClick() {}
  // Called after Left, Top, Width or Height changed (before the peer hears of it).
  virtual void GeometryChanged() {}
  // Called after BackColor changed (before the peer hears of it).
  virtual void BackColorChanged() {}

  void Notify(Prop what);
  template <class T>
  bool SetField(T& field, const T& value, Prop what) {
    if (field == value) return false;
    field = value;
    Notify(what);
    return true;
  }

private:
  friend class Form;
  std::string name_;
  int index_ = -1;
  Form* form_ = nullptr;
  Control* container_ = nullptr;
  int containerTab_ = -1;
  int left_ = 0, top_ = 0, width_ = 1215, height_ = 495;
  bool visible_ = true, enabled_ = true;
  Color foreColor_ = vbButtonText, backColor_ = vbButtonFace;
  forms::Font font_;
  std::string toolTip_, tag_;
  int tabIndex_ = 0;
  bool tabStop_ = true;
  int mousePointer_ = vbDefault;
  int dragMode_ = vbManual;
  ControlPeer* peer_ = nullptr;
};

}  // namespace forms
