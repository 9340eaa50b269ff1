#pragma once
// The step bars and number boxes of the graphic property dialogs: each number of the graphic
// property arrays that a dialog edits has a vertical bar beside its box whose position p maps to
// the value v = lo + hi - p (tenths for the widths), so that the bar's up arrow raises the value.
// The same lo and hi bound what may be typed in the box. Both the data worksheet's and the
// processing worksheet's dialogs use these rules.
#include <string>

namespace GraphicStepBars {

struct Bar {
  int lo = 0, hi = 0;        // bar positions
  int small = 1, large = 1;  // arrow and page steps

  // Whole numbers: the value at a position and the position of a value.
  int Value(int p) const { return lo + hi - p; }
  int Position(int v) const { return lo + hi - v; }
  bool Holds(int p) const { return p >= lo && p <= hi; }
  // Widths: the value in tenths at a position, and the position of a value (halves to even).
  float Tenths(int p) const;
  int TenthsPosition(float v) const;
  // What a box may hold: a whole number clamped to lo..hi, a width to lo/10..hi/10.
  int Clamp(int v) const;
  float ClampTenths(float v) const;
};

// The bar of an Integer slot (7, 8, 10, 11, 12) and of a Single slot of the arrays.
Bar IntegerBar(int slot);
Bar SingleBar(int slot);

// The box text of a width: its shortest decimal text with DecimalSeparator, then the separator
// and "0", cut to three characters (2 shows "2.0", 0.7 "0.7", 10 "10.").
std::string WidthText(float v);

}  // namespace GraphicStepBars
