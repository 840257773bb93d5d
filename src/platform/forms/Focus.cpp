// Focus and tab order, shared by every backend.
#include <algorithm>
#include <vector>

#include "platform/forms/ComboBox.h"
#include "platform/forms/Events.h"
#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "platform/forms/TextBox.h"

namespace forms {

namespace {

// A control takes part in tabbing only when it is a tab stop and can take the focus now.
bool isTabStop(const Control* control) { return control->TabStop() && control->CanTakeFocus(); }

// Clears the flag of a focus move even when a handler throws.
struct MoveInProgress {
  explicit MoveInProgress(bool& flag) : flag(flag) { flag = true; }
  ~MoveInProgress() { flag = false; }
  bool& flag;
};

}  // namespace

// A copy of the window's controls sorted by TabIndex. The sort is stable, so controls with equal
// TabIndex keep the window's order: A, B, C with indices 2, 1, 1 give B, C, A.
std::vector<Control*> Runtime::TabOrder(const Form& form) {
  std::vector<Control*> order = form.Controls();
  std::stable_sort(order.begin(), order.end(),
                   [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
  return order;
}

// Raises LostFocus on the old control and then GotFocus on the target, or on the control that
// LostFocus redirected to. Returns true only if the focus ended on the requested target and the
// window is still loaded.
bool Runtime::MoveFocus(Form& form, Control& target) {
  if (!target.CanTakeFocus()) return false;
  // While a LostFocus handler runs, a nested call only records its target as the redirect.
  if (form.movingFocus_) {
    // A LostFocus handler chose where the focus goes (itself: a refused entry).
    form.redirect_ = &target;
    return false;
  }
  Control* old = form.active_;
  // The control already has the focus: no events are raised, and this counts as success.
  if (old == &target) return true;
  EventScope scope(form);
  Control* next = &target;
  if (old) {
    // Any stale redirect is cleared, so only a choice made by this LostFocus counts.
    form.redirect_ = nullptr;
    {
      MoveInProgress moving(form.movingFocus_);
      Raise(form, old->LostFocus);
    }
    // The handler unloaded or hid the window: no control gets the focus.
    if (!form.Loaded() || !form.visible_) return false;
    if (form.redirect_) next = form.redirect_;
    form.redirect_ = nullptr;
    // A handler that focused the old control itself keeps the focus there, and active_ is
    // unchanged.
    if (next == old || !next->CanTakeFocus()) return false;
  }
  // active_ is set before GotFocus, so the handler already sees the new ActiveControl.
  form.active_ = next;
  Raise(form, next->GotFocus);
  return next == &target && form.active_ == &target && form.Loaded();
}

void Runtime::MarkFocus(Form& form, Control& target) { form.active_ = &target; }

// On a later showing, an active control that can still take the focus is kept and no event is
// raised. Otherwise the first tab stop in tab order is chosen.
void Runtime::FocusOnShow(Form& form, bool firstShow) {
  Control* target = form.active_;
  if (!firstShow && target && target->CanTakeFocus()) return;
  if (!target || !target->CanTakeFocus()) {
    auto order = TabOrder(form);
    auto first = std::find_if(order.begin(), order.end(), isTabStop);
    target = first == order.end() ? nullptr : *first;
  }
  // Cleared so that MoveFocus sees no old control. It then raises no LostFocus and skips its
  // same-control return, so GotFocus is raised even for the control that was already marked.
  form.active_ = nullptr;
  if (target) MoveFocus(form, *target);
}

bool Runtime::Tab(Form& form, bool backwards) {
  auto order = TabOrder(form);
  if (order.empty()) return false;
  int count = static_cast<int>(order.size());
  auto at = std::find(order.begin(), order.end(), form.active_);
  // With no active control, forward starts before index 0 and backward starts at 0, so the first
  // backward step wraps to the last control.
  int start = at == order.end() ? (backwards ? 0 : -1) : static_cast<int>(at - order.begin());
  for (int step = 1; step <= count; ++step) {
    // The double modulo keeps i inside 0..count-1 for negative sums: with count 3, start 0,
    // backwards step 1 gives ((-1 % 3) + 3) % 3 = 2.
    int i = ((start + (backwards ? -step : step)) % count + count) % count;
    Control* candidate = order[i];
    // Coming round to the active control means there is no other tab stop.
    if (candidate == form.active_) return false;
    if (!isTabStop(candidate)) continue;
    if (!MoveFocus(form, *candidate)) return false;
    SelectAll(*candidate);
    return true;
  }
  return false;
}

void Runtime::SelectAll(Control& control) {
  if (auto* box = dynamic_cast<TextBox*>(&control)) box->edit_.SelectAll();
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) combo->edit_.SelectAll();
}

void Runtime::SelectWord(Control& control) {
  if (auto* box = dynamic_cast<TextBox*>(&control)) box->edit_.SelectWord();
  // A combo box in drop-down list style gets no word selection.
  if (auto* combo = dynamic_cast<ComboBox*>(&control); combo && combo->Style() != vbComboDropdownList) {
    combo->edit_.SelectWord();
  }
}

}  // namespace forms
