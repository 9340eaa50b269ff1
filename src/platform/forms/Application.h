#pragma once
// Process-wide state of the forms platform: the loaded forms in load order, the active form,
// and the modal loop hook.
//
// The modal loop: Form::Show(vbModal) calls the installed loop with the form and expects it to
// return once the form is hidden or unloaded. The Qt backend installs a loop that runs a local
// event loop until then; a test installs a callback that acts as the user does (clicks OK, types
// a value) and so closes the form. Showing a form modally with no loop installed throws
// std::logic_error: there is nobody to answer it.
//
// Pop-up menus: Form::PopupMenu asks the installed popup handler which item of the menu the user
// chose (nullptr: the menu was dismissed). The Qt backend shows the menu and waits for the
// choice; a test installs a handler that chooses as the user would. With none installed every
// pop-up menu is dismissed.
//
// DoEvents: repaints what changed (progress bars, labels, pictures, the pointer) at once without
// taking user input: no handler of a control ever runs from inside DoEvents (there is no nested
// event loop; see Control.h on focus). The backend installs the painter; with none it does
// nothing.
//
// Dragging: the drag under way (DragSource) is started by a control with automatic DragMode or
// by Control::Drag, and ends with a drop (Control/Form::UserDragDrop) or EndDrag.
#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Control;
class Form;
class Menu;

class Application {
public:
  using ModalLoop = std::function<void(Form&)>;

  // Installs the modal loop; returns the previous one. An empty function removes it.
  static ModalLoop SetModalLoop(ModalLoop loop);
  static bool HasModalLoop();
  // Number of modal forms shown now (nested).
  static int ModalDepth();

  using PopupHandler =
      std::function<Menu*(Form& form, Menu& menu, int flags, std::optional<float> x, std::optional<float> y)>;
  // Installs the popup handler; returns the previous one. An empty function removes it.
  static PopupHandler SetPopupHandler(PopupHandler handler);
  // Whether a pop-up menu is being shown now (a second one is not shown meanwhile).
  static bool InPopupMenu();

  static std::function<void()> SetRepaintHook(std::function<void()> hook);
  // Repaints without taking input (see above).
  static void DoEvents();

  static Control* DragSource();
  static void BeginDrag(Control& source);
  static void EndDrag();

  // Loaded forms in load order (the platform's Forms collection).
  static std::vector<Form*> Forms();
  // The active top-level form (an MDI frame, or a window of its own), or nullptr.
  static Form* ActiveForm();

  // RAII installation of a modal loop for a test or a backend.
  class ScopedModalLoop {
  public:
    explicit ScopedModalLoop(ModalLoop loop) : previous_(SetModalLoop(std::move(loop))) {}
    ~ScopedModalLoop() { SetModalLoop(std::move(previous_)); }
    ScopedModalLoop(const ScopedModalLoop&) = delete;
    ScopedModalLoop& operator=(const ScopedModalLoop&) = delete;

  private:
    ModalLoop previous_;
  };
  class ScopedPopupHandler {
  public:
    explicit ScopedPopupHandler(PopupHandler h) : previous_(SetPopupHandler(std::move(h))) {}
    ~ScopedPopupHandler() { SetPopupHandler(std::move(previous_)); }
    ScopedPopupHandler(const ScopedPopupHandler&) = delete;
    ScopedPopupHandler& operator=(const ScopedPopupHandler&) = delete;

  private:
    PopupHandler previous_;
  };

private:
  friend class Form;
  friend class Control;
  static Menu* RunPopup(Form& form, Menu& menu, int flags, std::optional<float> x, std::optional<float> y);
  static void ControlGone(Control* c);
  static void Loaded(Form* f);
  static void Unloaded(Form* f);
  static void Activated(Form* f);
  static void Hidden(Form* f);
  static void RunModal(Form& f);
};

}  // namespace forms
