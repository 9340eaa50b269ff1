/*
 * Stores the panels in a vector and turns the 1-based indexes of callers into its 0-based
 * positions. Changes to a panel go through At, which checks the index, and then through SetField
 * or Notify.
 */
#include "platform/forms/StatusBar.h"

#include <stdexcept>

namespace forms {

StatusPanel& StatusBar::At(int index) {
  if (index < 1 || index > PanelCount()) throw std::out_of_range("status panel " + std::to_string(index));
  return panels_[static_cast<size_t>(index - 1)];
}

const StatusPanel& StatusBar::Panel(int index) const {
  if (index < 1 || index > PanelCount()) throw std::out_of_range("status panel " + std::to_string(index));
  return panels_[static_cast<size_t>(index - 1)];
}

void StatusBar::Style(int v) { SetField(style_, v, Prop::State); }
void StatusBar::SimpleText(const std::string& v) { SetField(simpleText_, v, Prop::Text); }

int StatusBar::AddPanel(const StatusPanel& p, int index) {
  // A negative index appends: with two panels, -1 becomes 3, the highest position the next check
  // allows.
  if (index < 0) index = PanelCount() + 1;
  if (index < 1 || index > PanelCount() + 1) throw std::out_of_range("status panel " + std::to_string(index));
  panels_.insert(panels_.begin() + (index - 1), p);
  Notify(Prop::Items);
  return index;
}

void StatusBar::RemovePanel(int index) {
  // Called only for its range check, since erasing at an invalid position is undefined.
  At(index);
  panels_.erase(panels_.begin() + (index - 1));
  Notify(Prop::Items);
}

// AddPanel accepts duplicate keys, and the first panel with the key is the one found.
int StatusBar::PanelIndex(const std::string& key) const {
  for (size_t i = 0; i < panels_.size(); ++i)
    if (panels_[i].Key == key) return static_cast<int>(i) + 1;
  return 0;
}

void StatusBar::PanelText(int index, const std::string& v) { SetField(At(index).Text, v, Prop::Text); }
void StatusBar::PanelWidth(int index, int twips) { SetField(At(index).Width, twips, Prop::Items); }
void StatusBar::PanelVisible(int index, bool v) { SetField(At(index).Visible, v, Prop::Items); }

void StatusBar::UserClickPanel(int index) {
  if (!AcceptsInput()) return;
  // A bad index throws here, before either event is raised.
  At(index);
  PanelClick(index);
  Click();
}

}  // namespace forms
