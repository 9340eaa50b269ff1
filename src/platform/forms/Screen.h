#pragma once
// The screen (the platform's Screen object): its size in twips and the application-wide mouse
// pointer. The backend tells the size at start-up and shows the pointer; without a backend the
// screen is 1920 × 1080 pixels (28800 × 16200 twips) and the pointer is only remembered.
#include <functional>

namespace forms {

class Screen {
public:
  static int Width();   // twips
  static int Height();  // twips
  static void Size(int widthTwips, int heightTwips);
  static int TwipsPerPixelX();
  static int TwipsPerPixelY();

  // vbDefault, vbHourglass, vbSizeWE, ...: shown over every window of the program while it is
  // not vbDefault.
  static int MousePointer();
  static void MousePointer(int pointer);
  // The backend's way to show the pointer; returns the previous one.
  static std::function<void(int)> OnMousePointer(std::function<void(int)> show);
};

}  // namespace forms
