#pragma once
// A working copy of the places, sizes, visibility and captions of the processing worksheet's
// controls, on which the layout rules run as plain arithmetic.
//
// A box is read from its control the first time a rule names it; the rules then read and write
// the copy only, so each rule sees the values the earlier rules left, as the controls would show
// them. Apply writes the changed boxes back to their controls in one step.
//
// Values are twips, stored as whole numbers (rounded to the nearest, halves to even). The
// toolkit's refusals are kept: a negative width or height, or a value beyond the range of a
// position, is not stored and the box keeps its value.
#include <map>
#include <string>
#include <utility>

namespace forms {
class Form;
class Control;
}

class ProcessingLayoutGeometry {
 public:
  class Box {
   public:
    int L() const { return left_; }
    int T() const { return top_; }
    int W() const { return width_; }
    int H() const { return height_; }
    void L(double v) { Store(left_, v, kPlace); }
    void T(double v) { Store(top_, v, kPlace); }
    void W(double v) {
      if (v >= 0) Store(width_, v, kPlace);
    }
    void H(double v) {
      if (v >= 0) Store(height_, v, kPlace);
    }
    bool Visible() const { return visible_; }
    void Visible(bool v);
    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& v);
    // Ends of a line.
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void X1(double v) { Store(x1_, v, kLine); }
    void Y1(double v) { Store(y1_, v, kLine); }
    void X2(double v) { Store(x2_, v, kLine); }
    void Y2(double v) { Store(y2_, v, kLine); }
    // Brought to the front of its siblings when applied.
    void ZOrder() { changed_ |= kFront; }

   private:
    friend class ProcessingLayoutGeometry;
    enum : unsigned { kPlace = 1, kVisible = 2, kCaption = 4, kLine = 8, kFront = 16 };
    void Store(int& field, double v, unsigned what);
    forms::Control* control_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
    std::string caption_;
    unsigned changed_ = 0;
  };

  explicit ProcessingLayoutGeometry(const forms::Form& form) : form_(form) {}

  // The box of a control; std::out_of_range when the worksheet has no such control.
  Box& operator()(const char* name, int index = -1);
  bool Has(const char* name, int index = -1) const;

  // Writes the changed boxes to their controls (places, lines, visibility, captions, order).
  void Apply() const;

  // Rounds as the layout stores a value: to the nearest whole number, halves to even.
  static int Round(double v);

 private:
  const forms::Form& form_;
  std::map<std::pair<std::string, int>, Box> boxes_;
};
