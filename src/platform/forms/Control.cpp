/*
 * Carries out what the controls share: property changes, focus, dragging, drawing order and user
 * input. Setters built on SetField store a value and tell the peer only when it differs. Mouse and
 * key input passes AcceptsInput first, then becomes events; key handlers receive a modifiable
 * copy, and the Default hooks run on what they leave in it. Focus changes end in the form's
 * FocusTo, and the running drag is held by Application, not by the control.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/TabStrip.h"

namespace forms {

// The fallback for a peer that does not track cell ranges: the four bounds are dropped and the
// whole cell content is reported as changed.
void ControlPeer::CellsChanged(Control& control, int, int, int, int) { Changed(control, Prop::Cells); }

// A copy starts outside any form and without a peer, while still pointing at the original's
// container. The events are not in the list, so they start out default-constructed and the
// original's handlers are not carried over.
Control::Control(const Control& o)
    : name_(o.name_),
      index_(o.index_),
      form_(nullptr),
      container_(o.container_),
      containerTab_(o.containerTab_),
      left_(o.left_),
      top_(o.top_),
      width_(o.width_),
      height_(o.height_),
      visible_(o.visible_),
      enabled_(o.enabled_),
      foreColor_(o.foreColor_),
      backColor_(o.backColor_),
      font_(o.font_),
      toolTip_(o.toolTip_),
      tag_(o.tag_),
      tabIndex_(o.tabIndex_),
      tabStop_(o.tabStop_),
      mousePointer_(o.mousePointer_),
      dragMode_(o.dragMode_),
      peer_(nullptr) {}

Control::~Control() {
  Application::ControlGone(this);
  if (peer_) peer_->Detached(*this);
}

void Control::Notify(Prop what) {
  if (peer_) peer_->Changed(*this, what);
}

void Control::Container(Control* container, int tab) {
  container_ = container;
  containerTab_ = tab;
  Notify(Prop::Geometry);
}

void Control::Left(int v) { Move(v, top_, width_, height_); }
void Control::Top(int v) { Move(left_, v, width_, height_); }
void Control::Width(int v) { Move(left_, top_, v, height_); }
void Control::Height(int v) { Move(left_, top_, width_, v); }

// The four single setters come through here too, so one call gives at most one notification. With
// a size of 1215 by 495, Move(100, 200) passes -1 for both sizes and keeps 1215 by 495.
void Control::Move(int left, int top, int width, int height) {
  if (width < 0) width = width_;
  if (height < 0) height = height_;
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // The derived class adjusts itself first, so the peer finds it already consistent with the new
  // geometry.
  GeometryChanged();
  Notify(Prop::Geometry);
}

void Control::Visible(bool v) { SetField(visible_, v, Prop::Visible); }
void Control::Enabled(bool v) { SetField(enabled_, v, Prop::Enabled); }
void Control::ForeColor(Color c) { SetField(foreColor_, c, Prop::Colors); }
// Written out instead of using SetField because BackColorChanged has to run between the store and
// the notification.
void Control::BackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  BackColorChanged();
  Notify(Prop::Colors);
}
void Control::Font(const forms::Font& f) { SetField(font_, f, Prop::Font); }
void Control::FontName(const std::string& v) { SetField(font_.Name, v, Prop::Font); }
void Control::FontSize(float v) { SetField(font_.Size, v, Prop::Font); }
void Control::FontBold(bool v) { SetField(font_.Bold, v, Prop::Font); }
void Control::FontItalic(bool v) { SetField(font_.Italic, v, Prop::Font); }
void Control::ToolTipText(const std::string& v) { SetField(toolTip_, v, Prop::ToolTip); }
void Control::MousePointer(int v) { SetField(mousePointer_, v, Prop::State); }

bool Control::HasFocus() const { return form_ && form_->ActiveControl() == this; }

bool Control::CanSetFocus() const {
  return form_ && CanFocus() && AcceptsInput() && form_->Visible();
}

void Control::SetFocus() {
  if (!CanSetFocus())
    throw RuntimeError(RuntimeError::kInvalidCall, "Invalid procedure call or argument");
  form_->FocusTo(this);
}

void Control::TakeFocus() {
  if (form_) form_->FocusTo(this);
}

void Control::Refresh() {
  if (peer_) peer_->Repaint(*this);
}

void Control::Drag(int action) {
  if (action == vbBeginDrag)
    Application::BeginDrag(*this);
  else if (Application::DragSource() == this)
    Application::EndDrag();
}

void Control::UserDragDrop(float x, float y) {
  Control* source = Application::DragSource();
  if (!source) return;
  // The source is fetched before the drag ends, and the drag ends before the event, so a DragDrop
  // handler can begin a new drag without having it ended here.
  Application::EndDrag();
  DragDrop(*source, x, y);
}

void Control::UserDragOver(float x, float y, int state) {
  if (Control* source = Application::DragSource()) DragOver(*source, x, y, state);
}

void Control::ZOrder(int position) {
  if (!form_) return;
  auto& order = form_->order_;
  auto it = std::find(order.begin(), order.end(), this);
  if (it == order.end()) return;
  order.erase(it);
  // The front is drawn last: position 0 moves the control to the end of the drawing order.
  if (position == 0)
    order.push_back(this);
  else
    order.insert(order.begin(), this);
  Notify(Prop::ZOrder);
}

// A disabled or hidden container at any depth blocks input, so the whole chain is walked. A
// control without a form skips the form checks and can still accept input.
bool Control::AcceptsInput() const {
  if (!enabled_ || !visible_) return false;
  for (const Control* c = container_; c; c = c->container_)
    if (!c->enabled_ || !c->visible_) return false;
  if (auto* tabs = dynamic_cast<const TabStrip*>(container_); tabs && !tabs->IsShown(*this))
    return false;
  if (form_ && (!form_->IsLoaded() || !form_->Enabled())) return false;
  return true;
}

void Control::UserFocus() {
  if (AcceptsInput() && CanFocus()) TakeFocus();
}

void Control::UserClick() {
  if (!AcceptsInput()) return;
  // A control with TabStop off still gets its click, but the focus stays where it was.
  if (CanFocus() && tabStop_) TakeFocus();
  MouseDown(vbLeftButton, 0, 0.0f, 0.0f);
  MouseUp(vbLeftButton, 0, 0.0f, 0.0f);
  // Runs before Click so that handlers read the new state: a check box at 0 already reports 1 when
  // its Click is raised.
  DefaultClick();
  Click();
}

void Control::UserDblClick() {
  if (!AcceptsInput()) return;
  DblClick();
  MouseUp(vbLeftButton, 0, 0.0f, 0.0f);
}

void Control::UserKeyDown(int keyCode, int shift) {
  if (!AcceptsInput()) return;
  Form* f = form_;
  if (keyCode == vbKeyTab && f) {
    f->UserTab((shift & vbShiftMask) != 0);
    return;
  }
  // Enter and Escape press the form's Default and Cancel buttons. Escape does so from any control;
  // Enter on a button presses that button through its own key handling.
  const bool onButton = dynamic_cast<CommandButton*>(this) != nullptr;
  if (f && ((keyCode == vbKeyReturn && !onButton) || keyCode == vbKeyEscape)) {
    // The first matching button that accepts input wins, in the order of Controls(). The key is
    // then used up: neither the form nor this control raises KeyDown for it. With no such button
    // the key goes on below.
    for (Control* c : f->Controls()) {
      auto* b = dynamic_cast<CommandButton*>(c);
      if (!b || !b->AcceptsInput()) continue;
      if ((keyCode == vbKeyReturn && b->Default()) || (keyCode == vbKeyEscape && b->Cancel())) {
        b->Value(true);
        return;
      }
    }
  }
  // Handlers get this copy by reference. A form handler that sets it to 0 keeps the key from the
  // control; one that changes it to another code makes the control see that code.
  int k = keyCode;
  if (f && f->KeyPreview()) {
    f->KeyDown(k, shift);
    if (k == 0) return;
  }
  KeyDown(k, shift);
  if (k == 0) return;
  DefaultKeyDown(k, shift);
}

void Control::UserKeyPress(int keyAscii) {
  if (!AcceptsInput()) return;
  int a = keyAscii;
  if (form_ && form_->KeyPreview()) {
    form_->KeyPress(a);
    if (a == 0) return;
  }
  KeyPress(a);
  if (a == 0) return;
  DefaultKeyPress(a);
}

void Control::UserKeyUp(int keyCode, int shift) {
  if (!AcceptsInput()) return;
  int k = keyCode;
  if (form_ && form_->KeyPreview()) {
    form_->KeyUp(k, shift);
    if (k == 0) return;
  }
  KeyUp(k, shift);
}

// The three steps are independent: a KeyDown cancelled with 0 does not hold back KeyPress or
// KeyUp. Each step checks AcceptsInput again, so a handler that disables the control stops the
// remaining ones.
void Control::UserKey(int keyCode, int shift, int keyAscii) {
  UserKeyDown(keyCode, shift);
  if (keyAscii != 0) UserKeyPress(keyAscii);
  UserKeyUp(keyCode, shift);
}

void Control::UserMouseDown(int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  // The press is consumed by the drag, so the focus does not move and MouseDown is not raised.
  if (dragMode_ == vbAutomatic && button == vbLeftButton) {
    Application::BeginDrag(*this);
    return;
  }
  if (CanFocus() && tabStop_ && button == vbLeftButton) TakeFocus();
  MouseDown(button, shift, x, y);
}

void Control::UserMouseMove(int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  MouseMove(button, shift, x, y);
}

void Control::UserMouseUp(int button, int shift, float x, float y) {
  if (!AcceptsInput()) return;
  MouseUp(button, shift, x, y);
}

void Control::DefaultKeyDown(int, int) {}

void Control::DefaultKeyPress(int) {}

}  // namespace forms
