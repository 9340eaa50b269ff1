/*
 * Keeps the screen's size and the application-wide mouse pointer in one function-local static that
 * the static methods share. A new pointer is stored first and then handed to the installed hook,
 * if there is one.
 */
#include "platform/forms/Screen.h"

#include "platform/forms/Constants.h"

namespace forms {

namespace {
struct State {
  int width = 1920 * TwipsPerPixel, height = 1080 * TwipsPerPixel;
  int pointer = vbDefault;
  std::function<void(int)> show;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
void Screen::Size(int widthTwips, int heightTwips) {
  S().width = widthTwips;
  S().height = heightTwips;
}
int Screen::TwipsPerPixelX() { return TwipsPerPixel; }
int Screen::TwipsPerPixelY() { return TwipsPerPixel; }

int Screen::MousePointer() { return S().pointer; }
void Screen::MousePointer(int pointer) {
  if (S().pointer == pointer) return;
  S().pointer = pointer;
  if (S().show) {
    // Calling a copy keeps the running function alive even if it installs another hook through
    // OnMousePointer.
    auto show = S().show;
    show(pointer);
  }
}

std::function<void(int)> Screen::OnMousePointer(std::function<void(int)> show) {
  std::function<void(int)> previous = std::move(S().show);
  S().show = std::move(show);
  return previous;
}

}  // namespace forms
