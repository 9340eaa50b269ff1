/*
 * Carries a form through loading, showing, hiding and unloading, and keeps its controls. LoadForm,
 * Show, Hide and UnloadForm change the state flags, raise the events and keep Application and the
 * MDI frame informed; FinishUnload is the common end of each unload. Property setters store the
 * value first and then tell the peer through Notify, which does nothing without a peer. owned_
 * holds the controls, while order_, byName_ and activeControl_ are plain pointers into it, so
 * Adopt and ControlGone must keep them in step. Handlers may show, hide or unload the form while
 * an event runs, so flags are set before events and checked again after them.
 */
#include "platform/forms/Form.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/Application.h"
#include "platform/forms/TabStrip.h"

namespace forms {

Form::Form(std::string name) : name_(std::move(name)) { caption_ = name_; }

// The frame and the children hold plain pointers to this form, so both sides are unlinked here.
// The children live on without a frame.
Form::~Form() {
  if (loaded_) Application::Unloaded(this);
  if (mdiParent_) {
    auto& v = mdiParent_->mdiChildren_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (mdiParent_->activeChild_ == this) mdiParent_->activeChild_ = nullptr;
  }
  for (Form* child : mdiChildren_) child->mdiParent_ = nullptr;
  // Controls go before the peer hears that the form goes.
  for (auto& o : owned_) o.control->form_ = nullptr;
  owned_.clear();
  if (peer_) peer_->Detached(*this);
}

// Folds a name to lower case byte by byte, so "txtName" and "TXTNAME" give one key. The cast to
// unsigned char is needed because tolower is undefined for negative char values.
std::string Form::Key(const std::string& name) {
  std::string k = name;
  for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return k;
}

void Form::Notify(Prop what) {
  if (peer_) peer_->Changed(*this, what);
}

// --- properties ------------------------------------------------------------------------------

void Form::Caption(const std::string& v) {
  if (caption_ == v) return;
  caption_ = v;
  Notify(Prop::Caption);
}

void Form::Left(int v) { Move(v, top_, width_, height_); }
void Form::Top(int v) { Move(left_, v, width_, height_); }
void Form::Width(int v) { Move(left_, top_, v, height_); }
void Form::Height(int v) { Move(left_, top_, width_, v); }

// A negative width or height keeps the present one, so Move(100, 200) with its defaults of -1
// leaves 4800 x 3600 as it is. Left and top may be negative. Resize is raised for a new size only,
// and after the peer has the new geometry.
void Form::Move(int left, int top, int width, int height) {
  if (width < 0) width = width_;
  if (height < 0) height = height_;
  const bool sized = width != width_ || height != height_;
  if (!sized && left == left_ && top == top_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Prop::Geometry);
  if (sized) SizeChanged(true);
}

// The inner size is the outer size less the frame: 4800 - 240 = 4560 at the start. A new frame
// size therefore raises Resize although width_ and height_ stay the same.
void Form::FrameSize(int width, int height) {
  if (width == frameWidth_ && height == frameHeight_) return;
  frameWidth_ = width;
  frameHeight_ = height;
  Notify(Prop::Geometry);
  SizeChanged(true);
}

void Form::SizeChanged(bool raise) {
  if (raise && loaded_) Resize();
}

void Form::Visible(bool v) {
  if (v)
    Show(vbModeless);
  else
    Hide();
}

void Form::WindowState(int v) {
  if (windowState_ == v) return;
  windowState_ = v;
  Notify(Prop::State);
  if (loaded_) Resize();
}

void Form::Enabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Notify(Prop::Enabled);
}

void Form::BackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  Notify(Prop::Colors);
}

void Form::ForeColor(Color c) {
  if (foreColor_ == c) return;
  foreColor_ = c;
  Notify(Prop::Colors);
}

void Form::Font(const forms::Font& f) {
  if (font_ == f) return;
  font_ = f;
  Notify(Prop::Font);
}

void Form::BorderStyle(int v) {
  if (borderStyle_ == v) return;
  borderStyle_ = v;
  Notify(Prop::State);
}

void Form::MousePointer(int v) {
  if (mousePointer_ == v) return;
  mousePointer_ = v;
  Notify(Prop::State);
}

// --- MDI -------------------------------------------------------------------------------------

void Form::MDIParent(Form* frame) {
  if (mdiParent_ == frame) return;
  // LoadForm enters the form in its frame's mdiChildren_; a frame changed later would leave the
  // form in the old frame's list.
  if (loaded_) throw std::logic_error("the MDI frame of form " + name_ + " is set before it loads");
  if (frame && !frame->isMDIForm_) throw std::invalid_argument("form " + frame->name_ + " is not an MDI form");
  mdiParent_ = frame;
}

// Returns a copy, so a caller can walk it while unloading takes forms out of mdiChildren_.
std::vector<Form*> Form::MDIChildren() const {
  std::vector<Form*> out;
  for (Form* f : mdiChildren_)
    if (f->loaded_) out.push_back(f);
  return out;
}

void Form::Arrange(int how) {
  if (peer_) peer_->Arrange(*this, how);
}

// --- lifecycle -------------------------------------------------------------------------------

void Form::LoadForm() {
  if (loaded_) return;
  // The frame loads first, so its Load event has run before the child's Initialize and Load.
  if (mdiParent_ && !mdiParent_->loaded_) mdiParent_->LoadForm();
  if (!initialized_) {
    // Set before the event, so a handler that comes back to LoadForm does not raise Initialize
    // twice. Release clears it, and the next load then raises Initialize again.
    initialized_ = true;
    terminated_ = false;
    Initialize();
  }
  // Set before Load is raised: a handler that calls Show or Hide on this form must find it loaded,
  // or it would load it again without end.
  loaded_ = true;
  shownSinceLoad_ = false;
  Application::Loaded(this);
  if (mdiParent_) {
    auto& v = mdiParent_->mdiChildren_;
    if (std::find(v.begin(), v.end(), this) == v.end()) v.push_back(this);
  }
  Load();
}

void Form::Show(int modal, Form* owner) {
  // Both refusals come before LoadForm, so a refused call raises no event and loads nothing.
  if (modal == vbModal && visible_ && loaded_ && !modal_)
    throw std::logic_error("form " + name_ + " is already shown and cannot be shown modally");
  if (modal == vbModal && mdiParent_) throw std::logic_error("an MDI child cannot be shown modally");
  LoadForm();
  if (!loaded_) return;  // the Load handler unloaded it
  if (mdiParent_ && !mdiParent_->visible_) mdiParent_->Show();
  if (modal == vbModal) {
    modal_ = true;
    owner_ = owner;
  } else if (!modal_) {
    // A modeless Show made while the modal loop runs must not replace the owner given to the modal
    // call.
    owner_ = owner;
  }
  if (!visible_) {
    visible_ = true;
    Notify(Prop::Visible);
  }
  if (!shownSinceLoad_) {
    // Set before Resize, so a handler that calls Show does not raise the first Resize again.
    shownSinceLoad_ = true;
    Resize();
  }
  if (!loaded_ || !visible_) return;
  Application::Activated(this);
  if (modal == vbModal) {
    // Clears modal_ on leaving the scope, also when RunModal throws; otherwise the form would
    // still count as modal afterwards.
    struct ModalEnd {
      Form* f;
      ~ModalEnd() { f->modal_ = false; }
    } end{this};
    Application::RunModal(*this);
  }
}

void Form::Hide() {
  if (!loaded_) LoadForm();  // the platform loads a form that is hidden before it was loaded
  if (!visible_) return;
  visible_ = false;
  Notify(Prop::Visible);
  Application::Hidden(this);
}

// Any non-zero Cancel refuses, negative values too. Without a handler cancel stays 0 and the
// unload goes on.
bool Form::RunQueryUnload(int mode) {
  int cancel = 0;
  QueryUnload(cancel, mode);
  return cancel == 0;
}

// Returns true when the form ends up unloaded, which includes a form that was not loaded at all.
bool Form::UnloadForm(int unloadMode) {
  if (!loaded_) return true;
  // A handler of QueryUnload or Unload that unloads the form again gets false here, instead of
  // starting a second round of questions.
  if (unloading_) return false;
  unloading_ = true;
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{unloading_};

  if (isMDIForm_) {
    if (!RunQueryUnload(unloadMode)) return false;
    // A copy is needed: FinishUnload takes each child out of mdiChildren_ while the loops below
    // run.
    const std::vector<Form*> children = MDIChildren();
    // The children are being unloaded by their frame: a handler of one (a worksheet closing its
    // partner) cannot start a second unload of another, which would ask its question again.
    std::vector<Form*> guarded;
    for (Form* child : children)
      if (!child->unloading_) {
        // Only the flags set here are reset at the end. A child already in its own unload keeps
        // its flag until its own UnloadForm returns.
        child->unloading_ = true;
        guarded.push_back(child);
      }
    struct ResetChildren {
      std::vector<Form*>& forms;
      ~ResetChildren() {
        for (Form* f : forms) f->unloading_ = false;
      }
    } resetChildren{guarded};
    for (Form* child : children)
      if (!child->RunQueryUnload(vbFormMDIForm)) return false;
    for (Form* child : children) {
      // Handlers run between the children, so a child may have finished its unload since the list
      // was taken.
      if (!child->loaded_) continue;
      int cancel = 0;
      child->Unload(cancel);
      // QueryUnload was put to every child before the first one went, but Unload is asked one by
      // one: a Cancel here leaves the children before this one unloaded.
      if (cancel != 0) return false;
      child->FinishUnload();
    }
    int cancel = 0;
    Unload(cancel);
    if (cancel != 0) return false;
    FinishUnload();
    return true;
  }
  if (!RunQueryUnload(unloadMode)) return false;
  int cancel = 0;
  Unload(cancel);
  if (cancel != 0) return false;
  FinishUnload();
  return true;
}

// Does the part of an unload that can no longer be cancelled. The caller has raised QueryUnload
// and Unload; here the form is hidden, marked unloaded and taken off the lists, with no further
// form event.
void Form::FinishUnload() {
  if (!loaded_) return;
  if (visible_) {
    visible_ = false;
    Notify(Prop::Visible);
  }
  loaded_ = false;
  shownSinceLoad_ = false;
  activeControl_ = nullptr;
  // Control-array elements added at run time go with the form.
  for (size_t i = owned_.size(); i-- > 0;)
    if (owned_[i].dynamic) {
      Control* c = owned_[i].control.get();
      // Runs while the control still exists, because ControlGone reads its name and index and
      // hands it to the peer. The loop counts down so that an erase does not shift elements still
      // to be visited.
      ControlGone(c);
      owned_.erase(owned_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  Application::Unloaded(this);
  if (mdiParent_) {
    auto& v = mdiParent_->mdiChildren_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

bool Form::Release() {
  if (loaded_ && !UnloadForm(vbFormCode)) return false;
  if (initialized_ && !terminated_) {
    // Both flags change before Terminate, so a Release from within the handler does not raise it
    // again.
    terminated_ = true;
    initialized_ = false;
    Terminate();
  }
  return true;
}

// --- controls --------------------------------------------------------------------------------

void Form::Adopt(std::unique_ptr<Control> c, const std::string& name, int index, int loaded) {
  // A control outside an array has index -1. The checks below run before anything is changed, so a
  // refused name leaves the form as it was.
  const auto key = std::make_pair(Key(name), index);
  if (byName_.count(key))
    throw std::invalid_argument("control " + name + (index >= 0 ? "(" + std::to_string(index) + ")" : "") +
                                " already exists");
  // A name belongs either to one plain control or to an array, never to both; this check and the
  // next keep the two apart.
  if (index < 0 && !ArrayElements(name).empty())
    throw std::invalid_argument("control " + name + " is a control array");
  if (index >= 0 && byName_.count(std::make_pair(Key(name), -1)))
    throw std::invalid_argument("control " + name + " is not a control array");
  Control* raw = c.get();
  raw->name_ = name;
  raw->index_ = index;
  raw->form_ = this;
  // LoadControl passes 1 and Add passes -1. A loaded element starts hidden whatever its model
  // shows.
  if (loaded > 0) {
    raw->visible_ = false;
    // After the array's last element in the order (a menu array grows in place).
    auto last = order_.end();
    for (auto it = order_.begin(); it != order_.end(); ++it)
      if (Key((*it)->name_) == key.first) last = it;
    // With the order item(0), item(1), other, a new item(2) goes before other.
    order_.insert(last == order_.end() ? order_.end() : last + 1, raw);
  } else {
    order_.push_back(raw);
  }
  byName_[key] = raw;
  owned_.push_back({std::move(c), loaded > 0});
  if (peer_) peer_->ControlAdded(*this, *raw);
  // WireArray has wired the elements that existed when it was called; a later one gets its
  // handlers here, once it is named and listed.
  if (loaded > 0) {
    auto w = wiring_.find(key.first);
    if (w != wiring_.end()) w->second(*raw);
  }
}

Menu& Form::AddMenu(const std::string& name, const std::string& caption, Menu* parent, int index) {
  Menu& m = Add<Menu>(name, index);
  m.ParentMenu(parent);
  m.Caption(caption);
  return m;
}

Control* Form::Find(const std::string& name, int index) const {
  auto it = byName_.find(std::make_pair(Key(name), index));
  return it == byName_.end() ? nullptr : it->second;
}

// The map is sorted by name and then index, so starting at index 0 skips a plain control (-1) and
// yields the elements in index order.
std::vector<Control*> Form::ArrayElements(const std::string& name) const {
  std::vector<Control*> out;
  const std::string k = Key(name);
  for (auto it = byName_.lower_bound(std::make_pair(k, 0)); it != byName_.end() && it->first.first == k; ++it)
    out.push_back(it->second);
  return out;
}

Control* Form::LowestElement(const std::string& name) const {
  auto v = ArrayElements(name);
  return v.empty() ? nullptr : v.front();
}

int Form::LBound(const std::string& name) const {
  auto v = ArrayElements(name);
  return v.empty() ? -1 : v.front()->Index();
}

// Gives the highest index, not a count: elements 0 and 5 give 5.
int Form::UBound(const std::string& name) const {
  auto v = ArrayElements(name);
  return v.empty() ? -1 : v.back()->Index();
}

void Form::UnloadControl(const std::string& name, int index) {
  Control* c = Find(name, index);
  if (!c) throw UnknownControl(name, index);
  auto it = std::find_if(owned_.begin(), owned_.end(), [c](const Owned& o) { return o.control.get() == c; });
  if (!it->dynamic) throw std::logic_error("control " + name + " was not loaded at run time");
  ControlGone(c);
  owned_.erase(it);
}

// Removes the pointers to c from the form's lists and from controls placed in it, and tells the
// peer. The owned_ entry is left to the caller, who must erase it afterwards, since c is still
// read here.
void Form::ControlGone(Control* c) {
  if (activeControl_ == c) activeControl_ = nullptr;
  order_.erase(std::remove(order_.begin(), order_.end(), c), order_.end());
  byName_.erase(std::make_pair(Key(c->name_), c->index_));
  for (Control* other : order_)
    if (other->container_ == c) other->container_ = nullptr;
  if (peer_) peer_->ControlRemoved(*this, *c);
}

std::vector<Menu*> Form::Menus(const Menu* parent) const {
  std::vector<Menu*> out;
  for (Control* c : order_)
    if (auto* m = dynamic_cast<Menu*>(c); m && m->ParentMenu() == parent) out.push_back(m);
  return out;
}

// The new control is active before either event is raised, so handlers see it in ActiveControl. If
// the LostFocus handler moves the focus on, c is no longer active and gets no GotFocus.
void Form::FocusTo(Control* c) {
  if (activeControl_ == c) return;
  Control* old = activeControl_;
  activeControl_ = c;
  Notify(Prop::Focus);
  if (old) old->LostFocus();
  if (c && activeControl_ == c) c->GotFocus();
}

// --- user input ------------------------------------------------------------------------------

bool Form::UserClose() { return UnloadForm(vbFormControlMenu); }

void Form::UserResize(int width, int height) { Move(left_, top_, width, height); }

void Form::UserMove(int left, int top) { Move(left, top, width_, height_); }

void Form::UserWindowState(int state) { WindowState(state); }

void Form::UserActivate() {
  if (loaded_ && visible_) Application::Activated(this);
}

void Form::UserDropFiles(const std::vector<std::string>& paths) {
  if (!loaded_ || oleDropMode_ != vbOLEDropManual) return;
  OLEDragDrop(paths);
}

void Form::UserDragDrop(float x, float y) {
  Control* source = Application::DragSource();
  if (!source) return;
  // The source is fetched first and the drag ended before the event, so the handler runs with no
  // drag pending.
  Application::EndDrag();
  DragDrop(*source, x, y);
}

void Form::UserDragOver(float x, float y, int state) {
  if (Control* source = Application::DragSource()) DragOver(*source, x, y, state);
}

void Form::PopupMenu(Menu& menu, int flags, std::optional<float> x, std::optional<float> y) {
  if (!loaded_) return;
  Menu* chosen = Application::RunPopup(*this, menu, flags, x, y);
  if (chosen) chosen->UserChooseIn(menu);
}

// Notifies even when the position is the same as last time, because other windows may have come in
// front since.
void Form::ZOrder(int position) {
  lastZOrder_ = position == 0 ? 0 : 1;
  Notify(Prop::ZOrder);
}

void Form::Refresh() {
  if (peer_) peer_->Repaint(*this);
}

std::unique_ptr<::Picture> Form::Image() { return peer_ ? peer_->Image(*this) : nullptr; }

// Moves through the controls that can take the focus and wraps at both ends: with TabIndex 0, 1, 2
// and the focus on 2, Tab goes to 0. If the active control is not among them, it starts at the
// first, or at the last when going backwards.
void Form::UserTab(bool backwards) {
  std::vector<Control*> stops;
  for (Control* c : order_)
    if (c->CanFocus() && c->TabStop() && c->AcceptsInput()) stops.push_back(c);
  if (stops.empty()) return;
  // A stable sort leaves controls of equal TabIndex in creation order.
  std::stable_sort(stops.begin(), stops.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  auto it = std::find(stops.begin(), stops.end(), activeControl_);
  Control* next;
  if (it == stops.end())
    next = backwards ? stops.back() : stops.front();
  else if (backwards)
    next = it == stops.begin() ? stops.back() : *(it - 1);
  else
    next = (it + 1) == stops.end() ? stops.front() : *(it + 1);
  FocusTo(next);
}

}  // namespace forms
