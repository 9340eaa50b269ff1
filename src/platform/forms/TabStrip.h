#pragma once
// The tabbed-dialog control: Tabs pages, the shown page Tab (0-based), a caption per page.
// Controls placed on it with Control::Container(tabStrip, page) are shown only while their page
// is the current one (a backend shows Control::Visible && page current).
// Tab set from code raises Click(PreviousTab) when it changes; a user click on another page
// (UserSelectTab) does the same. Hidden or disabled pages cannot be chosen by the user.
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

class TabStrip : public Control {
public:
  TabStrip();
  const char* TypeName() const override { return "TabStrip"; }

  int Tabs() const { return static_cast<int>(pages_.size()); }
  void Tabs(int n);  // at least 1
  int Tab() const { return tab_; }
  void Tab(int t);  // 0..Tabs-1, else std::out_of_range
  const std::string& TabCaption(int t) const;
  void TabCaption(int t, const std::string& v);
  bool TabVisible(int t) const;
  void TabVisible(int t, bool v);
  bool TabEnabled(int t) const;
  void TabEnabled(int t, bool v);
  int TabsPerRow() const { return tabsPerRow_; }
  void TabsPerRow(int v);

  // Whether a control placed on this strip is on the shown page.
  bool IsShown(const Control& c) const;

  Event<int> Click;  // PreviousTab; hides Control::Click, which a tab strip never raises

  void UserSelectTab(int t);

private:
  struct Page {
    std::string caption;
    bool visible = true, enabled = true;
  };
  const Page& At(int t) const;
  Page& At(int t);
  std::vector<Page> pages_;
  int tab_ = 0;
  int tabsPerRow_ = 3;
};

}  // namespace forms
