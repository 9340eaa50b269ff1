#pragma once
// Process-wide state of the forms platform: the loaded forms in load order, the active form,
// and the modal loop hook.
//
// The modal loop: Form::Show(vbModal) calls the installed loop with the form and expects it to
// return once the form is hidden or unloaded. The Qt backend installs a loop that runs a local
// event loop until then; a test installs a callback that acts as the user does (clicks OK, types
// a value) and so closes the form. Showing a form modally with no loop installed throws
// std::logic_error: there is nobody to answer it.
#include <functional>
#include <vector>

namespace forms {

class Form;

class Application {
public:
  using ModalLoop = std::function<void(Form&)>;

  // Installs the modal loop; returns the previous one. An empty function removes it.
  static ModalLoop SetModalLoop(ModalLoop loop);
  static bool HasModalLoop();
  // Number of modal forms shown now (nested).
  static int ModalDepth();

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

private:
  friend class Form;
  static void Loaded(Form* f);
  static void Unloaded(Form* f);
  static void Activated(Form* f);
  static void Hidden(Form* f);
  static void RunModal(Form& f);
};

}  // namespace forms
