/*
 * Declares a control that never takes the focus and holds its panels by value, in order. Callers
 * read a panel through a const reference and change it through the per-panel setters, which check
 * the index. An index is a position, so it shifts when a panel is added or removed before it;
 * PanelIndex finds the present position from a Key.
 */
#pragma once
// A status bar of panels numbered from 1, or one SimpleText when Style is sbrSimple.
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

inline constexpr int sbrNormal = 0, sbrSimple = 1;

struct StatusPanel {
  std::string Key, Text, ToolTipText;
  int Width = 1440;  // twips
  int AutoSize = 0;  // 0 none, 1 spring, 2 contents
  int Alignment = vbLeftJustify;
  bool Visible = true;
};

class StatusBar : public Control {
public:
  const char* TypeName() const override { return "StatusBar"; }
  bool CanFocus() const override { return false; }

  int Style() const { return style_; }
  void Style(int v);
  const std::string& SimpleText() const { return simpleText_; }
  void SimpleText(const std::string& v);

  int PanelCount() const { return static_cast<int>(panels_.size()); }
  int AddPanel(const StatusPanel& p, int index = -1);
  void RemovePanel(int index);
  // The reference points into panels_, so do not keep it across AddPanel or RemovePanel.
  const StatusPanel& Panel(int index) const;  // 1-based; std::out_of_range when absent
  int PanelIndex(const std::string& key) const;  // 0 when absent
  const std::string& PanelText(int index) const { return Panel(index).Text; }
  void PanelText(int index, const std::string& v);
  void PanelWidth(int index, int twips);
  void PanelVisible(int index, bool v);

  Event<int> PanelClick;

  void UserClickPanel(int index);

private:
  StatusPanel& At(int index);
  std::vector<StatusPanel> panels_;
  int style_ = sbrNormal;
  std::string simpleText_;
};

}  // namespace forms
