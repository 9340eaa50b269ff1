#pragma once
// Helpers of the data worksheet tests: the rectangle of a control, and the check that visible
// controls of one container do not overlap.
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"

namespace datasheet_test {

inline bool Overlap(const forms::Control& a, const forms::Control& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
         a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height();
}

inline bool Shown(const forms::Control& c) {
  for (const forms::Control* p = &c; p; p = p->Container())
    if (!p->Visible()) return false;
  return true;
}

// Pairs of shown, non-menu controls of one container that overlap, as "a / b" texts; a pair is
// skipped when allowed(a, b) says the overlap is by design.
template <class Allowed>
std::vector<std::string> Overlaps(const forms::Form& f, Allowed allowed) {
  std::vector<const forms::Control*> shown;
  for (const forms::Control* c : f.Controls())
    if (!dynamic_cast<const forms::Menu*>(c) && Shown(*c) && c->Width() > 0 && c->Height() > 0)
      shown.push_back(c);
  auto label = [](const forms::Control* c) {
    return c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
  };
  std::vector<std::string> out;
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const forms::Control* a = shown[i];
      const forms::Control* b = shown[j];
      if (a->Container() != b->Container() || !Overlap(*a, *b)) continue;
      if (allowed(*a, *b) || allowed(*b, *a)) continue;
      out.push_back(label(a) + " / " + label(b));
    }
  return out;
}

// The overlays the data worksheet means: the focus traps lie under the grid, the header caption
// boxes float over the grid's header rows (and so over the traps), the row buttons stand on the
// status bar's free end.
inline bool DataSheetOverlay(const forms::Control& a, const forms::Control& b) {
  const std::string n = a.Name(), m = b.Name();
  const bool trap = n.rfind("txtBefore", 0) == 0 || n.rfind("txtAfter", 0) == 0;
  if (m == "fgData" && (trap || n == "txtFGHeader")) return true;
  if (trap && m == "txtFGHeader") return true;
  if (m == "sbrDataSheet" && (n == "cmdUp" || n == "cmdDown")) return true;
  return false;
}

}  // namespace datasheet_test
