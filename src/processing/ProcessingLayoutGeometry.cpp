/*
 * Runs layout rules on copies of the controls' geometry and writes back just what changed. A box
 * is filled from its control on first access, the setters update the copy and raise a flag for the
 * kind of change, and Apply turns the flags into control calls. The boxes hold plain pointers to
 * the form's controls, so the form and its controls must outlive this object.
 */
#include "processing/ProcessingLayoutGeometry.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/forms/OptionButton.h"

namespace {

// Positions a control can hold (the toolkit refuses values beyond them).
constexpr double kLimit = 2147483647.0 / 16;

// Controls of other types give nullptr, and their box then keeps an empty caption; SetCaption
// covers the same five types, so extend both together.
const std::string* CaptionOf(const forms::Control& c) {
  if (auto* b = dynamic_cast<const forms::CommandButton*>(&c)) return &b->Caption();
  if (auto* f = dynamic_cast<const forms::Frame*>(&c)) return &f->Caption();
  if (auto* l = dynamic_cast<const forms::Label*>(&c)) return &l->Caption();
  if (auto* k = dynamic_cast<const forms::CheckBox*>(&c)) return &k->Caption();
  if (auto* o = dynamic_cast<const forms::OptionButton*>(&c)) return &o->Caption();
  return nullptr;
}

void SetCaption(forms::Control& c, const std::string& v) {
  if (auto* b = dynamic_cast<forms::CommandButton*>(&c)) b->Caption(v);
  else if (auto* f = dynamic_cast<forms::Frame*>(&c)) f->Caption(v);
  else if (auto* l = dynamic_cast<forms::Label*>(&c)) l->Caption(v);
  else if (auto* k = dynamic_cast<forms::CheckBox*>(&c)) k->Caption(v);
  else if (auto* o = dynamic_cast<forms::OptionButton*>(&c)) o->Caption(v);
}

}  // namespace

int ProcessingLayoutGeometry::Round(double v) { return static_cast<int>(std::nearbyint(v)); }

void ProcessingLayoutGeometry::Box::Store(int& field, double v, unsigned what) {
  // The range test comes before Round, whose cast to int would be undefined for infinite, NaN or
  // very large values.
  if (!std::isfinite(v) || v > kLimit || v < -kLimit) return;
  const int r = Round(v);
  // A value that rounds to the stored one raises no flag: with 100 stored, 100.4 causes no write
  // to the control.
  if (r == field) return;
  field = r;
  changed_ |= what;
}

void ProcessingLayoutGeometry::Box::Visible(bool v) {
  if (v == visible_) return;
  visible_ = v;
  changed_ |= kVisible;
}

void ProcessingLayoutGeometry::Box::Caption(const std::string& v) {
  if (v == caption_) return;
  caption_ = v;
  changed_ |= kCaption;
}

ProcessingLayoutGeometry::Box& ProcessingLayoutGeometry::operator()(const char* name, int index) {
  auto key = std::make_pair(std::string(name), index);
  auto it = boxes_.find(key);
  if (it != boxes_.end()) return it->second;
  forms::Control* c = form_.Find(name, index);
  if (!c)
    throw std::out_of_range(std::string("no control ") + name +
                            (index >= 0 ? "(" + std::to_string(index) + ")" : ""));
  Box b;
  b.control_ = c;
  b.left_ = c->Left();
  b.top_ = c->Top();
  b.width_ = c->Width();
  b.height_ = c->Height();
  b.visible_ = c->Visible();
  if (auto* line = dynamic_cast<const forms::Line*>(c)) {
    b.x1_ = line->X1();
    b.y1_ = line->Y1();
    b.x2_ = line->X2();
    b.y2_ = line->Y2();
  }
  if (const std::string* caption = CaptionOf(*c)) b.caption_ = *caption;
  // A std::map does not move its elements on insertion, so a reference a rule holds to one box
  // survives the reading of others.
  return boxes_.emplace(std::move(key), std::move(b)).first->second;
}

bool ProcessingLayoutGeometry::Has(const char* name, int index) const {
  return form_.Find(name, index) != nullptr;
}

void ProcessingLayoutGeometry::Apply() const {
  // Boxes go in key order, name first and then index, not in the order the rules touched them.
  // Where several siblings are brought to the front, the last in key order ends on top.
  for (const auto& [key, b] : boxes_) {
    if (!b.changed_) continue;
    forms::Control& c = *b.control_;
    // A line is placed by its end points, so once these have changed, any change to the box's
    // place is passed over.
    if (b.changed_ & Box::kLine) {
      if (auto* line = dynamic_cast<forms::Line*>(&c)) line->Points(b.x1_, b.y1_, b.x2_, b.y2_);
    } else if (b.changed_ & Box::kPlace) {
      c.Move(b.left_, b.top_, b.width_, b.height_);
    }
    if (b.changed_ & Box::kCaption) SetCaption(c, b.caption_);
    if (b.changed_ & Box::kVisible) c.Visible(b.visible_);
    if (b.changed_ & Box::kFront) c.ZOrder(0);
  }
}
