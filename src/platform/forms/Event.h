#pragma once
// A single-handler event, as the forms platform has one handler per event of an object.
// Handlers receive their arguments as declared: an argument declared as a reference (int& Cancel,
// int& KeyCode) lets the handler answer through it. Raising an event without a handler does
// nothing.
#include <functional>
#include <utility>

namespace forms {

template <class... Args>
class Event {
public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event& operator=(Handler h) {
    handler_ = std::move(h);
    return *this;
  }
  void Connect(Handler h) { handler_ = std::move(h); }
  void Disconnect() { handler_ = nullptr; }
  explicit operator bool() const { return static_cast<bool>(handler_); }

  // Raises the event. The handler is copied first so that it may replace itself while it runs.
  template <class... A>
  void operator()(A&&... a) const {
    if (!handler_) return;
    Handler h = handler_;
    h(std::forward<A>(a)...);
  }

private:
  Handler handler_;
};

}  // namespace forms
