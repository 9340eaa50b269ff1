#pragma once
// Entries shared by ComboBox and ListBox: texts with an ItemData number each, the current entry
// ListIndex (-1: none) and the index of the entry added last (NewIndex).
//
// ListIndex set from code raises Click when it changes. AddItem, RemoveItem and Clear raise no
// event; removing the current entry (or Clear) leaves ListIndex at -1 without an event.
// Indexes outside the list throw std::out_of_range, as the platform raised its invalid-argument
// error.
//
// Keys move the current entry as the platform's lists do, raising Click when it changes: Up and
// Down by one, Page Up and Page Down by a page (PageRows), Home and End to the ends (KeyMoves
// says which keys a kind of list takes).
#include <string>
#include <vector>

#include "platform/forms/Control.h"

namespace forms {

class ListBase : public Control {
public:
  int ListCount() const { return static_cast<int>(items_.size()); }
  const std::string& List(int i) const;
  void List(int i, const std::string& text);
  long ItemData(int i) const;
  void ItemData(int i, long v);
  int NewIndex() const { return newIndex_; }

  // Adds an entry at the end (or at index, 0..ListCount), or in text order when Sorted.
  void AddItem(const std::string& text, int index = -1);
  void RemoveItem(int index);
  void Clear();

  bool Sorted() const { return sorted_; }
  void Sorted(bool v) { sorted_ = v; }

  int ListIndex() const { return listIndex_; }
  void ListIndex(int i);  // -1..ListCount-1

  // User picks entry i (a click in the list): the entry becomes current, then Click.
  virtual void UserSelect(int i);

protected:
  ListBase() = default;
  // Called after the current entry changed, before Click: lets a ComboBox follow with its text.
  virtual void ListIndexChanged() {}
  // Called after entries were inserted (at) or removed (at), so that selections can follow.
  virtual void EntryInserted(int at) { (void)at; }
  virtual void EntryRemoved(int at) { (void)at; }
  void SetListIndexQuietly(int i);
  void DefaultKeyDown(int keyCode, int shift) override;
  // Entries one Page key moves over.
  virtual int PageRows() const { return 8; }
  // Whether the key moves the current entry in this kind of list.
  virtual bool KeyMoves(int keyCode) const { (void)keyCode; return true; }

  struct Entry {
    std::string text;
    long data = 0;
  };
  std::vector<Entry> items_;

private:
  void CheckIndex(int i) const;
  int listIndex_ = -1;
  int newIndex_ = -1;
  bool sorted_ = false;
};

}  // namespace forms
