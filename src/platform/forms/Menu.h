#pragma once
// Menu items of a window's menu bar: captions with "&" access keys, Enabled
// and Visible, an optional Ctrl shortcut, and sub-menus. An item is chosen
// only when it and every menu above it are enabled and visible; the
// shortcut of an item that cannot be chosen does nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Keys.h"

namespace forms {

struct Shortcut {
  int16_t KeyCode = 0;  // 0: none
  int16_t Shift = 0;
};

// Ctrl with a letter: Ctrl('S').
constexpr Shortcut Ctrl(char letter) {
  return {static_cast<int16_t>(letter >= 'a' && letter <= 'z' ? letter - 32 : letter), vbCtrlMask};
}

class Menu {
 public:
  // A menu of the menu bar.
  Menu(Form& form, std::string name, std::string caption, Shortcut shortcut = {}, const Props& props = {});
  Menu(Form& form, std::string name, std::string caption, const Props& props)
      : Menu(form, std::move(name), std::move(caption), {}, props) {}
  // An item of a menu.
  Menu(Menu& parent, std::string name, std::string caption, Shortcut shortcut = {}, const Props& props = {});
  Menu(Menu& parent, std::string name, std::string caption, const Props& props)
      : Menu(parent, std::move(name), std::move(caption), {}, props) {}
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  Form& Parent() const { return form_; }
  Menu* ParentMenu() const { return parent_; }
  const std::vector<Menu*>& Items() const { return items_; }
  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption) { caption_ = caption; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  const Shortcut& Keys() const { return shortcut_; }

  // This item and every menu above it are enabled and visible.
  bool Available() const;

  std::function<void()> Click;

 private:
  Form& form_;
  Menu* parent_;
  std::vector<Menu*> items_;
  std::string name_;
  std::string caption_;
  Shortcut shortcut_;
  bool enabled_;
  bool visible_;
};

}  // namespace forms
