/*
 * Holds the process-wide state behind the forms: installed hooks, the drag source, loaded forms
 * and the order in which top-level forms were active. Loaded, Activated, Hidden and Unloaded keep
 * that state in step with each form, and activation passes on when the active form goes away.
 * Activation has two levels: a frame remembers its active child, and the application remembers the
 * active top-level form. RunModal and RunPopup hand control to installed callbacks and restore
 * their own counters afterwards.
 */
#include "platform/forms/Application.h"

#include <algorithm>
#include <stdexcept>

#include "platform/forms/Form.h"

namespace forms {

namespace {
struct State {
  Application::ModalLoop loop;
  Application::PopupHandler popup;
  bool inPopup = false;
  std::function<void()> repaint;
  Control* dragSource = nullptr;
  int modalDepth = 0;
  std::vector<Form*> forms;  // load order
  Form* activeTop = nullptr;
  std::vector<Form*> activation;  // shown top-level forms, most recently active last
};
State& S() {
  static State s;
  return s;
}
Form* TopLevel(Form* f) { return f && f->MDIParent() ? f->MDIParent() : f; }
}  // namespace

Application::ModalLoop Application::SetModalLoop(ModalLoop loop) {
  // The old loop is handed back so that nested installations, as in ScopedModalLoop, can restore
  // it in reverse order.
  ModalLoop previous = std::move(S().loop);
  S().loop = std::move(loop);
  return previous;
}

Application::PopupHandler Application::SetPopupHandler(PopupHandler handler) {
  PopupHandler previous = std::move(S().popup);
  S().popup = std::move(handler);
  return previous;
}

bool Application::InPopupMenu() { return S().inPopup; }

Menu* Application::RunPopup(Form& form, Menu& menu, int flags, std::optional<float> x, std::optional<float> y) {
  State& s = S();
  if (!s.popup || s.inPopup) return nullptr;
  // A copy is called, so a handler that installs another one does not destroy itself while it
  // runs.
  PopupHandler h = s.popup;
  s.inPopup = true;
  // Clears the flag on every way out; after an exception it would otherwise block all later pop-up
  // menus.
  struct Reset {
    bool& b;
    ~Reset() { b = false; }
  } reset{s.inPopup};
  return h(form, menu, flags, x, y);
}

std::function<void()> Application::SetRepaintHook(std::function<void()> hook) {
  std::function<void()> previous = std::move(S().repaint);
  S().repaint = std::move(hook);
  return previous;
}

void Application::DoEvents() {
  if (S().repaint) {
    std::function<void()> h = S().repaint;
    h();
  }
}

Control* Application::DragSource() { return S().dragSource; }
void Application::BeginDrag(Control& source) { S().dragSource = &source; }
void Application::EndDrag() { S().dragSource = nullptr; }
void Application::ControlGone(Control* c) {
  // Only the source's own end clears the drag, so no pointer to a destroyed control is left
  // behind.
  if (S().dragSource == c) S().dragSource = nullptr;
}

bool Application::HasModalLoop() { return static_cast<bool>(S().loop); }
int Application::ModalDepth() { return S().modalDepth; }
std::vector<Form*> Application::Forms() { return S().forms; }
Form* Application::ActiveForm() { return S().activeTop; }

void Application::Loaded(Form* f) {
  auto& v = S().forms;
  if (std::find(v.begin(), v.end(), f) == v.end()) v.push_back(f);
}

void Application::Unloaded(Form* f) {
  auto& v = S().forms;
  v.erase(std::remove(v.begin(), v.end(), f), v.end());
  // Hidden also takes the form out of the activation order, so that no later search there meets an
  // unloaded form.
  Hidden(f);
}

// An MDI child first becomes its frame's active child, then the frame is activated in its place.
// In a frame not yet visible the child is only remembered. The new state is stored before
// Deactivate and Activate run, so their handlers already see it.
void Application::Activated(Form* f) {
  State& s = S();
  if (Form* frame = f->MDIParent()) {
    if (frame->activeChild_ != f) {
      Form* old = frame->activeChild_;
      frame->activeChild_ = f;
      if (old) old->Deactivate();
      f->Activate();
    }
    f = frame;
    if (!f->Visible()) return;
  }
  auto& a = s.activation;
  // Taking the form out before adding it at the end keeps each form listed once.
  a.erase(std::remove(a.begin(), a.end(), f), a.end());
  a.push_back(f);
  if (s.activeTop == f) return;
  Form* old = s.activeTop;
  s.activeTop = f;
  if (old) old->Deactivate();
  f->Activate();
}

// A hidden child hands over to a sibling and leaves the frame's own activation alone. A hidden
// top-level form hands over to the visible form active most recently: with A, B, C activated in
// that order, hiding C activates B. The hidden form itself gets no Deactivate here.
void Application::Hidden(Form* f) {
  State& s = S();
  if (Form* frame = f->MDIParent()) {
    if (frame->activeChild_ == f) {
      frame->activeChild_ = nullptr;
      // The most recently loaded visible child that remains takes over.
      for (auto it = frame->mdiChildren_.rbegin(); it != frame->mdiChildren_.rend(); ++it)
        if (*it != f && (*it)->Visible()) {
          frame->activeChild_ = *it;
          (*it)->Activate();
          break;
        }
    }
    return;
  }
  auto& a = s.activation;
  a.erase(std::remove(a.begin(), a.end(), f), a.end());
  if (s.activeTop != f) return;
  s.activeTop = nullptr;
  for (auto it = a.rbegin(); it != a.rend(); ++it)
    if ((*it)->Visible()) {
      s.activeTop = *it;
      (*it)->Activate();
      break;
    }
  (void)TopLevel;
}

void Application::RunModal(Form& f) {
  State& s = S();
  if (!s.loop) throw std::logic_error("form " + f.Name() + " shown modally with no modal loop installed");
  ModalLoop loop = s.loop;
  {
    // The depth goes back on every way out of the loop, an exception included.
    struct Depth {
      // Nested dialogs add up: a second one opened from the first makes the depth 2, and closing
      // it returns to 1.
      int& depth;
      explicit Depth(int& d) : depth(d) { ++depth; }
      ~Depth() { --depth; }
    } depth(s.modalDepth);
    loop(f);
  }
  // A loop that returns early would let the caller go on as if the dialog had been answered.
  if (f.IsLoaded() && f.Visible())
    throw std::logic_error("modal loop returned while form " + f.Name() + " is still shown");
}

}  // namespace forms
