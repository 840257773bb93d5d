#pragma once
// Raising an event of a window or of one of its controls. While a handler
// runs, its window is not destroyed (an unload waits until every handler of
// the window has returned), and a window that was unloaded raises no events,
// so code that goes on after unloading its own window reloads nothing.
#include <utility>

namespace forms {

class Form;

class EventScope {
 public:
  explicit EventScope(Form& form);
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;

  // The window is loading or loaded: its events may run.
  bool Live() const;

 private:
  Form& form_;
};

template <class Handler, class... Args>
void Raise(Form& form, const Handler& handler, Args&&... args) {
  if (!handler) return;
  EventScope scope(form);
  if (scope.Live()) handler(std::forward<Args>(args)...);
}

}  // namespace forms
