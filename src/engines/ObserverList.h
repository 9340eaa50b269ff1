#pragma once
// The observers of a value: each added with an id that forgets it, told in the order they came.
// An observer may add or forget observers (itself included) while it hears; one forgotten
// meanwhile is not told.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class ObserverList {
 public:
  using Observer = std::function<void(Args...)>;

  int Add(Observer observer) {
    list_.emplace_back(nextId_, std::move(observer));
    return nextId_++;
  }
  void Forget(int id) {
    std::erase_if(list_, [id](const auto& p) { return p.first == id; });
  }
  void Tell(Args... args) const {
    const auto told = list_;
    for (const auto& [id, observer] : told)
      if (std::any_of(list_.begin(), list_.end(), [id = id](const auto& p) { return p.first == id; }))
        observer(args...);
  }

 private:
  std::vector<std::pair<int, Observer>> list_;
  int nextId_ = 1;
};
