/*
 * The base of every control: the constructor copies the declaration's options and registers the
 * control with its window. The focus and state queries walk the chain of containers, so a hidden
 * or disabled frame hides or disables what it holds.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Backend.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "platform/runtime/Text.h"

namespace forms {

Control::Control(Form& form, std::string name, const Rect& rect, const Props& props)
    : form_(form),
      name_(std::move(name)),
      rect_(rect),
      enabled_(props.Enabled),
      visible_(props.Visible),
      tabIndex_(props.TabIndex),
      tabStop_(props.TabStop),
      alignment_(props.Alignment),
      backColor_(props.BackColor),
      borderStyle_(props.BorderStyle),
      fontName_(props.FontName),
      fontSize_(props.FontSize),
      fontBold_(props.Bold),
      container_(props.Container),
      order_(static_cast<int>(form.Controls().size())) {
  // The window's control count is read before Register adds this one, so the first declared
  // control has order 0, and a TabIndex left at -1 takes that place in declaration order.
  if (tabIndex_ < 0) tabIndex_ = order_;
  Runtime::Register(form, *this);
}

std::string Control::FullName() const { return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")"; }

bool Control::Shown() const {
  for (const Control* c = this; c; c = c->container_) {
    if (!c->visible_) return false;
  }
  return true;
}

bool Control::Usable() const {
  for (const Control* c = this; c; c = c->container_) {
    if (!c->enabled_) return false;
  }
  return true;
}

bool Control::CanTakeFocus() const { return Focusable() && Shown() && Usable() && form_.Loaded(); }

bool Control::HasFocus() const { return form_.ActiveControl() == this && form_.Visible(); }

void Control::SetFocus() {
  if (!CanTakeFocus()) return;
  if (!form_.Visible()) {
    Runtime::MarkFocus(form_, *this);
    return;
  }
  Runtime::MoveFocus(form_, *this);
}

void Control::Refresh() { CurrentBackend().Repaint(form_, this); }

void Control::DefaultKey(int16_t, int16_t) {}
void Control::DefaultChar(int16_t) {}
void Control::UserClick() { Raise(form_, Click); }

char AccessKey(const std::string& caption) {
  // The loop stops one before the end, so a trailing "&" marks nothing; "&&" is stepped over as a
  // shown ampersand, e.g. "Save && &Quit" gives 'Q'.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return rt::UCaseChar(caption[i + 1]);
  }
  return 0;
}

}  // namespace forms
