/*
 * Keeps the pages in a vector and the shown one as the index tab_, which must stay inside it. Tab
 * is the one place where tab_ changes, so code, user clicks and a shrinking page count all raise
 * Click the same way.
 */
#include "platform/forms/TabStrip.h"

#include <stdexcept>

namespace forms {

TabStrip::TabStrip() : pages_(3) {}

const TabStrip::Page& TabStrip::At(int t) const {
  if (t < 0 || t >= Tabs()) throw std::out_of_range("tab " + std::to_string(t));
  return pages_[static_cast<size_t>(t)];
}

TabStrip::Page& TabStrip::At(int t) {
  if (t < 0 || t >= Tabs()) throw std::out_of_range("tab " + std::to_string(t));
  return pages_[static_cast<size_t>(t)];
}

void TabStrip::Tabs(int n) {
  if (n < 1) throw std::out_of_range("a tab strip has at least one tab");
  pages_.resize(static_cast<size_t>(n));
  Notify(Prop::Items);
  // If the shown page was cut off, the last one left is chosen: going from 5 pages to 2 with page
  // 4 shown calls Tab(1) and raises Click(4).
  if (tab_ >= n) Tab(n - 1);
}

void TabStrip::Tab(int t) {
  At(t);
  const int previous = tab_;
  if (SetField(tab_, t, Prop::Value)) Click(previous);
}

const std::string& TabStrip::TabCaption(int t) const { return At(t).caption; }

void TabStrip::TabCaption(int t, const std::string& v) {
  if (SetField(At(t).caption, v, Prop::Items)) return;
}

bool TabStrip::TabVisible(int t) const { return At(t).visible; }
void TabStrip::TabVisible(int t, bool v) { SetField(At(t).visible, v, Prop::Items); }
bool TabStrip::TabEnabled(int t) const { return At(t).enabled; }
void TabStrip::TabEnabled(int t, bool v) { SetField(At(t).enabled, v, Prop::Items); }
void TabStrip::TabsPerRow(int v) { SetField(tabsPerRow_, v, Prop::Items); }

// A negative ContainerTab belongs to no single page, so such a control shows on all of them.
bool TabStrip::IsShown(const Control& c) const { return c.ContainerTab() < 0 || c.ContainerTab() == tab_; }

void TabStrip::UserSelectTab(int t) {
  if (!AcceptsInput()) return;
  const Page& p = At(t);
  if (!p.visible || !p.enabled) return;
  Tab(t);
}

}  // namespace forms
