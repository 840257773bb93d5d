#pragma once
// One default instance per window class, as the windows' code expects:
// forms::get<ToonPersoon>() loads the window on first use (running its Load)
// and answers the loaded instance; Unload destroys it, so that the next use
// loads a fresh one. A window may unload itself in any of its handlers, Load
// included: it is destroyed once none of its handlers is running any more.
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "platform/forms/Form.h"

namespace forms {

namespace detail {
Form* Instance(std::type_index type);
Form& Load(std::type_index type, std::unique_ptr<Form> form);
}  // namespace detail

// The loaded instance of the window class, loading it first when needed.
template <class Window>
Window& get() {
  if (Form* form = detail::Instance(typeid(Window))) return static_cast<Window&>(*form);
  return static_cast<Window&>(detail::Load(typeid(Window), std::make_unique<Window>()));
}

// Whether the window class has a loaded instance; loads nothing.
template <class Window>
bool isLoaded() {
  return detail::Instance(typeid(Window)) != nullptr;
}

// Runs the window's Unload event (which may cancel), then hides the window
// and lets it go. Unloading a window that is not loaded does nothing.
void Unload(Form& form);

// The window the user works in: the last one shown that is still shown.
Form* ActiveWindow();

}  // namespace forms
