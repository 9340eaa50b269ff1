// QtBackend: renders the forms of the control model with Qt Widgets.
//
// Install() wires the backend in: the Qt services, the modal loop (a local event loop that runs
// until the modal form hides or unloads), and a watch that gives every loaded form its window
// before the event loop next waits. InstallForms() also installs the raster pictures
// (CreatePicture, LoadPicture), the pop-up menus, DoEvents (a repaint of every shown window),
// the screen's size and pointer, and the clipboard of text boxes. Attach() renders one form at
// once (idempotent).
//
// Geometry in twips becomes pixels at the primary screen's logical resolution
// (1440 twips per inch: 15 per pixel at 96 dots per inch).
#pragma once

#include <Qt>

class QKeyEvent;

namespace forms {
class Form;
}
class QtFormView;

namespace QtBackend {

void Install();
// The forms part of Install() alone (no services): the modal loop and the watch.
void InstallForms();
// The view of a form, created when it has none.
QtFormView& Attach(forms::Form& form);
// The view of a form, nullptr when it has none.
QtFormView* ViewOf(const forms::Form& form);
// Gives every loaded, shown form (and every MDI frame) a window; called by the watch.
void AttachLoadedForms();
// Drops the view of a form that is being destroyed (the view is deleted later).
void Forget(const forms::Form& form);

double TwipsPerPixel();
int ToPixels(double twips);
int ToTwips(double pixels);

// The platform's key code of a key event (0 for keys without one), its Shift argument, and the
// KeyAscii it types (0 when it types nothing).
int KeyCode(const QKeyEvent& e);
int ShiftOf(Qt::KeyboardModifiers m);
int KeyAscii(const QKeyEvent& e);
int ButtonOf(Qt::MouseButtons b);
// The Qt cursor of a MousePointer value (vbDefault: Qt::ArrowCursor).
Qt::CursorShape CursorOf(int pointer);

}  // namespace QtBackend
