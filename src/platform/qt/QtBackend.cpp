/*
 * Connects the forms library to Qt. Installation registers the hooks for modal loops, pictures,
 * popup menus, repainting, the mouse pointer and the clipboard. A map holds one view per form, and
 * a view counts as current only while it is also the form's peer; Attach replaces one that is not.
 * The remaining functions translate twips, keys, modifiers, cursors and mouse buttons between Qt
 * and the forms library, and hold no state.
 */
#include "platform/qt/QtBackend.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>
#include <map>
#include <memory>

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtPopupMenu.h"
#include "platform/qt/QtServices.h"
#include "platform/qt/RasterPicture.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {

// Never destroyed: at exit the Qt objects of the views may already be gone.
std::map<const Form*, std::unique_ptr<QtFormView>>& Views() {
  static auto* views = new std::map<const Form*, std::unique_ptr<QtFormView>>;
  return *views;
}

// The modal loop: the form's window is shown application-modal and a local event loop runs
// until the form hides or unloads.
void RunModal(Form& form) {
  QtFormView& view = QtBackend::Attach(form);
  view.Sync();
  // Checked before the loop starts, because a form that is already hidden or unloaded might never
  // call onHidden and the loop would not end.
  if (!form.Visible() || !form.IsLoaded()) return;
  QEventLoop loop;
  view.onHidden = [&loop] { loop.quit(); };
  loop.exec(QEventLoop::DialogExec);
  // The view is looked up again, since it may have been replaced or forgotten while the loop ran.
  // The handler must be cleared because it refers to the local loop.
  if (QtFormView* still = QtBackend::ViewOf(form)) still->onHidden = nullptr;
}

}  // namespace

namespace QtBackend {

void Install() {
  QtApplication::Ensure();
  QtServices::Install();
  InstallForms();
}

void InstallForms() {
  // Repeated here because this function can be called without Install; Ensure does nothing new the
  // second time.
  QtApplication::Ensure();
  Application::SetModalLoop(RunModal);
  SetPictureFactory(CreateRasterPicture);
  SetPictureLoader(LoadRasterPicture);
  Application::SetPopupHandler(QtPopupMenu::Run);
  // DoEvents: every shown window paints what changed now; no input is taken.
  Application::SetRepaintHook([] {
    // repaint draws at once, whereas update would wait for the event loop.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->repaint();
  });
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect g = screen->geometry();
    // Forms measure in twips: at 96 dpi a width of 1920 pixels is stored as 28800.
    Screen::Size(ToTwips(g.width()), ToTwips(g.height()));
  }
  Screen::OnMousePointer([](int pointer) {
    // Qt stacks override cursors. The flag records whether one was pushed here, so the old one is
    // popped before the next is pushed and the stack never grows by more than one from this
    // handler.
    static bool overridden = false;
    if (overridden) QGuiApplication::restoreOverrideCursor();
    overridden = pointer != vbDefault;
    if (overridden) QGuiApplication::setOverrideCursor(QCursor(CursorOf(pointer)));
  });
  TextBox::SetClipboard({[] { return Services::clipboard().GetText(); },
                         [](const std::string& t) { Services::clipboard().SetText(t); }});
  // Before the event loop waits, every loaded form gets its window.
  static bool watching = false;
  // The other hooks are simply set again on a second call, but a second connection would run the
  // handler twice.
  if (!watching) {
    watching = true;
    QObject::connect(QAbstractEventDispatcher::instance(qApp->thread()),
                     &QAbstractEventDispatcher::aboutToBlock, qApp, [] { AttachLoadedForms(); });
  }
}

// Returns the form's current view or makes a new one. An entry whose view is no longer the form's
// peer is stale and is replaced.
QtFormView& Attach(Form& form) {
  auto& views = Views();
  auto it = views.find(&form);
  if (it != views.end() && form.Peer() == it->second.get()) return *it->second;
  if (it != views.end()) {
    // The view is released from the map and deleted later by the event loop, since one of its own
    // event handlers may still be running. Forget does the same.
    it->second.release()->deleteLater();
    views.erase(it);
  }
  auto view = std::make_unique<QtFormView>(form);
  QtFormView& ref = *view;
  views[&form] = std::move(view);
  return ref;
}

QtFormView* ViewOf(const Form& form) {
  auto& views = Views();
  auto it = views.find(&form);
  // Applies the same peer test as Attach, so a stale entry counts as no view.
  return it == views.end() || form.Peer() != it->second.get() ? nullptr : it->second.get();
}

void Forget(const Form& form) {
  auto& views = Views();
  auto it = views.find(&form);
  if (it == views.end()) return;
  it->second.release()->deleteLater();
  views.erase(it);
}

void AttachLoadedForms() {
  // Takes only forms without a current view that are visible or are MDI forms; a loaded but hidden
  // ordinary form is passed over until it is shown.
  for (Form* f : Application::Forms())
    if (!ViewOf(*f) && (f->Visible() || f->IsMDIForm())) Attach(*f);
}

// An inch has 1440 twips, so 96 dpi gives 15 twips to the pixel. A missing screen or a resolution
// of zero counts as 96 dpi, which keeps the divisor positive.
double TwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// Rounds to the nearest pixel, so converting there and back can change a value: at 15 twips to the
// pixel, 100 twips become 7 pixels, and those become 105 twips.
int ToPixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }
int ToTwips(double pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel())); }

// Gives the key code for KeyDown and KeyUp style events, or 0 for a key without one. It describes
// the key pressed, not the character typed; KeyAscii gives that.
int KeyCode(const QKeyEvent& e) {
  const int k = e.key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // Qt's codes are the platform's
  if (k >= Qt::Key_0 && k <= Qt::Key_9)
    return (e.modifiers() & Qt::KeypadModifier) ? vbKeyNumpad0 + (k - Qt::Key_0) : k;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is Tab, and the Shift state comes from
    // ShiftOf.
    case Qt::Key_Backtab: return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vbKeyReturn;
    case Qt::Key_Shift: return vbKeyShift;
    case Qt::Key_Control: return vbKeyControl;
    case Qt::Key_Alt: return vbKeyMenu;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Space: return vbKeySpace;
    case Qt::Key_PageUp: return vbKeyPageUp;
    case Qt::Key_PageDown: return vbKeyPageDown;
    case Qt::Key_End: return vbKeyEnd;
    case Qt::Key_Home: return vbKeyHome;
    case Qt::Key_Left: return vbKeyLeft;
    case Qt::Key_Up: return vbKeyUp;
    case Qt::Key_Right: return vbKeyRight;
    case Qt::Key_Down: return vbKeyDown;
    case Qt::Key_Insert: return vbKeyInsert;
    case Qt::Key_Delete: return vbKeyDelete;
    default: break;
  }
  // The keypad's operators and decimal key have codes of their own; on the main keyboard the
  // comma, period, minus and slash keys have the reference layout's codes.
  const bool keypad = (e.modifiers() & Qt::KeypadModifier) != 0;
  switch (k) {
    case Qt::Key_Period:
    case Qt::Key_Comma:
      if (keypad) return vbKeyDecimal;
      return k == Qt::Key_Comma ? vbKeyComma : vbKeyPeriod;
    case Qt::Key_Slash: return keypad ? vbKeyDivide : vbKeySlash;
    case Qt::Key_Minus: return keypad ? vbKeySubtract : vbKeyMinus;
    case Qt::Key_Plus: return keypad ? vbKeyAdd : 187;  // the main keyboard's "=" / "+" key
    case Qt::Key_Asterisk: return keypad ? vbKeyMultiply : vbKey0 + 8;  // Shift+8 on the main keyboard
    // Qt names the shifted character, so it is led back to the key that carries it, giving the
    // same code with and without Shift.
    case Qt::Key_Less: return vbKeyComma;      // Shift+comma
    case Qt::Key_Greater: return vbKeyPeriod;  // Shift+period
    case Qt::Key_Underscore: return vbKeyMinus;
    case Qt::Key_Question: return vbKeySlash;
    case Qt::Key_Equal: return 187;
    default: return 0;
  }
}

// Combines the masks, so Ctrl+Shift sets two bits. Other modifiers, such as Meta and the keypad
// flag, are dropped.
int ShiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

// Gives the character code a key press types, or 0 when it types none. Keys with a fixed answer
// come first, then Ctrl with a letter, then the text Qt supplies.
int KeyAscii(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    // Qt may supply a control character as text for these keys, so they are answered before the
    // text is read.
    case Qt::Key_Delete: return 0;
    default: break;
  }
  // Ctrl with a letter types the control character (Ctrl+A 1, Ctrl+C 3, Ctrl+V 22, ...).
  if ((e.modifiers() & Qt::ControlModifier) && !(e.modifiers() & Qt::AltModifier) && e.key() >= Qt::Key_A &&
      e.key() <= Qt::Key_Z)
    return e.key() - Qt::Key_A + 1;
  const QString text = e.text();
  if (text.isEmpty()) return 0;
  // Converting to UCS-4 joins a surrogate pair into one code point. Only the first character of
  // the text counts.
  const char32_t cp = text.toUcs4().value(0);
  // Ctrl combinations other than letters, which were answered above, type nothing even if Qt
  // supplies a control character.
  if (cp < 32 || cp == 127) return (e.modifiers() & Qt::ControlModifier) ? 0 : static_cast<int>(cp);
  return TextBox::KeyAsciiForCodePoint(cp);
}

Qt::CursorShape CursorOf(int pointer) {
  switch (pointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    // vbDefault and pointer numbers not listed above show the arrow.
    default: return Qt::ArrowCursor;
  }
}

// Takes a set of buttons, so several held at once are combined: left and right together set both
// bits. Buttons beyond these three add nothing.
int ButtonOf(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= vbLeftButton;
  if (b & Qt::RightButton) r |= vbRightButton;
  if (b & Qt::MiddleButton) r |= vbMiddleButton;
  return r;
}

}  // namespace QtBackend
