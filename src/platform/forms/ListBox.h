#pragma once
// A list box. MultiSelect 0 (single), 1 (simple) or 2 (extended) lets several entries be
// Selected at once; ListIndex is then the entry with the focus rectangle.
// Selected(i, v) set from code raises Click when the state changes; ListIndex set from code
// raises Click when it changes (and, single-select, selects only that entry).
// UserSelect(i) picks one entry as a plain click does (multi-select 1 toggles it, 2 selects only
// it), then Click. UserDblClick raises DblClick after the pick's Click.
#include <algorithm>
#include <vector>

#include "platform/forms/ListBase.h"

namespace forms {

class ListBox : public ListBase {
public:
  const char* TypeName() const override { return "ListBox"; }

  int MultiSelect() const { return multiSelect_; }
  void MultiSelect(int v);
  bool Selected(int i) const;
  void Selected(int i, bool v);
  int SelCount() const;
  int TopIndex() const { return topIndex_; }
  void TopIndex(int v);
  int Style() const { return style_; }  // 0 standard, 1 check boxes
  void Style(int v);

  Event<> Scroll;

  void UserSelect(int i) override;

protected:
  // A page is the entries the box shows less one; a multi-selection list moves no selection by
  // keys.
  int PageRows() const override { return std::max(1, (Height() - 60) / 195 - 1); }
  bool KeyMoves(int) const override { return multiSelect_ == 0; }
  void ListIndexChanged() override;
  void EntryInserted(int at) override;
  void EntryRemoved(int at) override;

private:
  std::vector<char> selected_;
  int multiSelect_ = 0;
  int topIndex_ = 0;
  int style_ = 0;
};

}  // namespace forms
