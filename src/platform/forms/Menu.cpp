/*
 * Builds menu items and decides whether one can be chosen. Every item registers with the runtime
 * through the window's constructor, and sub-items are linked into their parent's list.
 */
#include "platform/forms/Menu.h"

#include "platform/forms/Runtime.h"

namespace forms {

Menu::Menu(Form& form, std::string name, std::string caption, Shortcut shortcut, const Props& props)
    : form_(form),
      parent_(nullptr),
      name_(std::move(name)),
      caption_(std::move(caption)),
      shortcut_(shortcut),
      enabled_(props.Enabled),
      visible_(props.Visible) {
  Runtime::Register(form, *this);
}

Menu::Menu(Menu& parent, std::string name, std::string caption, Shortcut shortcut, const Props& props)
    : Menu(parent.form_, std::move(name), std::move(caption), shortcut, props) {
  // Registration happens in the delegated constructor; items are then appended in construction
  // order.
  parent_ = &parent;
  parent.items_.push_back(this);
}

bool Menu::Available() const {
  // Walks up to the menu bar: any ancestor that is disabled or hidden makes the item unavailable.
  for (const Menu* m = this; m; m = m->parent_) {
    if (!m->enabled_ || !m->visible_) return false;
  }
  return true;
}

}  // namespace forms
